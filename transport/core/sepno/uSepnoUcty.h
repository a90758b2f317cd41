// uSepnoUcty: the SEPNO accounts of program users (ELP_SEPNO_LOGIN): saving, deleting
// and reading one account, the password scrambled under the module's key.
#pragma once

#include <QString>

namespace db {
class Database;
}

class TSepnoUcty {
  public:
    // The longest password the column SEPNO_HESLO holds scrambled (three digits a
    // character): a third of its length, 33 when it cannot be read.
    static int MaxDelkaHesla(db::Database* pDb);
    // Saves the account (a new one when pId is 0 or less): login and password trimmed
    // and required, the password scrambled, committed retaining. A refusal or failure
    // is a warning box; false then, and the transaction rolled back retaining.
    static bool UlozUcet(db::Database* pDb, const QString& pUzivatel, const QString& pLogin, const QString& pHeslo,
                         const QString& pPopis, qint64 pId = -1);
    // Deletes the account, committed retaining; a failure is a warning box and false.
    static bool SmazUcet(db::Database* pDb, qint64 pId);
    // The account's login, unscrambled password and description; false when none.
    static bool NactiUcet(db::Database* pDb, qint64 pId, QString& pLogin, QString& pHeslo, QString& pPopis);
};
