// uNotifikacePartnerovi: the e-mail that tells the partner of a transport which SEPNO
// action was performed on which sheet and when: its subject, body and sending.
#pragma once

#include <QDateTime>
#include <QString>

#include "uDAVudadZaznamy.h"

namespace db {
class Database;
}

class TVudadKomunikace;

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
    // After SEPNO accepted the action ("Ohlášení", "Oprava", "Potvrzení", "Zrušení",
    // "Stornování") on the operation's record: mails the partner when the module
    // parameters ask for it, with the sheet's PDF when wanted. Never changes the
    // outcome of the action; the record changes only by the partner address stored
    // on the user's request.
    static void Odesli(db::Database* pDb, qint64 pIdPre, const QString& pAkce, const QDateTime& pCas);
    static void Odesli(TVudadKomunikace* pAkce, const QString& pNazevAkce, const QDateTime& pCas);
    // Whether the parameters send a notification of that action at all.
    static bool Zasilat(const QString& pAkce);
};
