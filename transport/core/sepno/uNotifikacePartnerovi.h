// uNotifikacePartnerovi: the subject and body of the e-mail that tells the partner of a
// transport which SEPNO action was performed on which sheet and when.
#pragma once

#include <QDateTime>
#include <QString>

#include "uDAVudadZaznamy.h"

namespace db {
class Database;
}

class TNotifikacePartnerovi {
  public:
    // The own participant of the record: the sender when the evident is the sender,
    // else the recipient; the partner the other one.
    static void Ucastnici(db::Database* pDb, const TPreprava& pPreprava, TUcastnik& pVlastni, TUcastnik& pPartner);
    // "Notifikace modulu VUREV <IČO of 8 digits>/<IČZ or IČP>".
    static QString Predmet(const TUcastnik& pVlastni);
    // The body; with pVraky the rows of the end-of-life vehicles (code 160104) follow.
    static QString Telo(db::Database* pDb, qint64 pIdPre, const TUcastnik& pVlastni, const QString& pAkce,
                        const QDateTime& pCas, bool pVraky);
};
