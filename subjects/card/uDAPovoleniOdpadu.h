// uDAPovoleniOdpadu: the permitted wastes of a subject (table POVOLODP) and its
// permitted handling codes (table POVOLNAKL).
//
// TDAPovoleniOdpadu answers whether a waste, optionally with a handling code on a date,
// is permitted for a subject and, as the caller's flags allow, adds what is missing,
// asking the user first or not. The record keeper of a waste record is the "evidence"
// subject (pIdSubE); a handling code done with a partner (NAKLODP.PARTNER = '1') must
// be permitted at the partner (pIdSubP) too.
//
// The database decides the permission itself through the procedures SUB_ISODPPOVOL
// and SUB_ISODPPOVOLNAKL; the calls of those procedures, the handling-code list and the
// copy of an unrefined permission are the ones of the permitted-waste decision
// (stateclients/register, uPovoleniOdpadu). Everything works in the caller's database
// and transaction, on the user-interface thread.
//
// Class operations only; no instances.
//
// Flags: pPovOdpDotaz / pPovNaklDotaz ask before a missing item is added;
// pPovOdpDopln / pPovNaklDopln add a missing item without asking; pPovOdpEvidOnly for
// a partner handling only makes sure the waste is in the partner's list;
// pPovOdpBezUpres accepts a waste permitted without a refinement by copying that
// permission with the wanted refinement.
//
// pPopisSubjektu: the subject's description for the messages; empty: built from the
// subject's IČO, facility code and name.
#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace db {
class Database;
class Transaction;
}  // namespace db

class TDAPovoleniOdpadu {
  public:
    TDAPovoleniOdpadu() = delete;

    // The waste with the handling is permitted for the evidence subject and, for a
    // partner handling, for the partner. Every refusal ends with one warning box.
    // pIdUpres returns the evidence subject's permission ID (0 when none). A null
    // pDatum means no date.
    static bool OdpadPovolen(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSubE, qint64 pIdSubP,
                             const QString& pKodOdp, const QString& pKtg, const QString& pUpres, qint64& pIdUpres,
                             const QDate& pDatum, const QString& pKodNakl, bool pPovOdpDotaz, bool pPovOdpDopln,
                             bool pPovOdpEvidOnly, bool pPovNaklDotaz, bool pPovNaklDopln, bool pPovOdpBezUpres,
                             const QString& pUserLogin, const QString& pPopisSubjektu);
    // The same in the database's default transaction.
    static bool OdpadPovolen(db::Database* pDb, qint64 pIdSubE, qint64 pIdSubP, const QString& pKodOdp,
                             const QString& pKtg, const QString& pUpres, qint64& pIdUpres, const QDate& pDatum,
                             const QString& pKodNakl, bool pPovOdpDotaz, bool pPovOdpDopln, bool pPovOdpEvidOnly,
                             bool pPovNaklDotaz, bool pPovNaklDopln, bool pPovOdpBezUpres,
                             const QString& pUserLogin, const QString& pPopisSubjektu);
    // The same in the transaction's default database.
    static bool OdpadPovolen(db::Transaction* pTransaction, qint64 pIdSubE, qint64 pIdSubP,
                             const QString& pKodOdp, const QString& pKtg, const QString& pUpres, qint64& pIdUpres,
                             const QDate& pDatum, const QString& pKodNakl, bool pPovOdpDotaz, bool pPovOdpDopln,
                             bool pPovOdpEvidOnly, bool pPovNaklDotaz, bool pPovNaklDopln, bool pPovOdpBezUpres,
                             const QString& pUserLogin, const QString& pPopisSubjektu);

    // The waste is permitted for the subject (possibly after adding it).
    static bool IsOdpPovol(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub, const QString& pKodOdp,
                           const QString& pKtg, const QString& pUpres, qint64& pIdUpres, bool pPovOdpDotaz,
                           bool pPovOdpDopln, bool pPovOdpEvidOnly, bool pPovOdpBezUpres, const QString& pUserLogin,
                           const QString& pPopisSubjektu);

    // The handling of the permitted waste is allowed on the date (possibly after
    // allowing it).
    static bool IsOdpPovolNakl(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                               const QString& pKodOdp, const QString& pKtg, const QString& pKodNakl,
                               const QDate& pDatum, bool pPovOdpDotaz, bool pPovOdpDopln,
                               const QString& pPopisSubjektu);

    // One call of SUB_ISODPPOVOL: true with pIdUpres set when the waste is permitted
    // (with pDopln after adding it); false when not, or when the database is not
    // connected or the transaction not active. A concurrent addition
    // (E_POVOLODP_DUPL) counts as true with pIdUpres unchanged; other database errors
    // propagate. The merge of subjects carries permitted wastes over with it.
    static bool IsOdpPovolProcedure(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                    const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                                    qint64& pIdUpres, const QString& pUserLogin, bool pDopln);
    // The same in the database's default transaction.
    static bool IsOdpPovolProcedure(db::Database* pDb, qint64 pIdSub, const QString& pKodOdp, const QString& pKtg,
                                    const QString& pUpres, qint64& pIdUpres, const QString& pUserLogin,
                                    bool pDopln);

    // One call of SUB_ISODPPOVOLNAKL: true exactly when it answers 1; an error gives
    // false.
    static bool PovolenoNakladaniVPovolOdp(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                           const QString& pKodOdp, const QString& pKtg, const QString& pKodNakl,
                                           const QDate& pDatum, bool pDopln);

    // The handling code is in the subject's list POVOLNAKL (possibly after adding it).
    static bool IsKodNaklPovol(db::Database* pDb, qint64 pIdSub, const QString& pKodNakl, bool pPovNaklDotaz,
                               bool pPovNaklDopln, bool pSilent, const QString& pPopisSubjektu);

    // A refined copy of the subject's unrefined permission of the waste was made;
    // pIdUpres gets its ID.
    static bool TestPovolOdpBezUpresCopyInsert(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                               const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                                               qint64& pIdUpres, const QString& pUserLogin);
};
