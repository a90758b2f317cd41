/*
 * Decides whether a waste and its handling are permitted for one subject and, for partner
 * handlings, for a second one, adding missing permissions on the way. The longest OdpadPovolen
 * runs the checks in a fixed order: waste, handling of that waste, handling code of the subject,
 * then the partner; the first refusal ends it. IsOdpPovol and IsOdpPovolNakl hold the choice
 * between asking and adding silently, while the actual tests and writes are delegated to
 * TPovoleniOdpadu. Nothing here commits or rolls back, so what an earlier step added stays in the
 * caller's transaction even when a later step refuses.
 */
#include "uDAPovoleniOdpadu.h"

#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uPovoleniOdpadu.h"

namespace {

// The database is consulted just for an empty description, so a caller that already has the text
// saves the lookup.
QString popis(db::Database* pDb, qint64 pIdSub, const QString& pPopisSubjektu) {
    return pPopisSubjektu.isEmpty() ? TPovoleniOdpadu::PopisSubjektuZDb(pDb, pIdSub) : pPopisSubjektu;
}

void varujNakladani(const QString& pKodNakl, const QString& pKodOdp) {
    RIdiro::DA_BoxWarn(QStringLiteral("Kód nakládání %1 není u odpadu %2 povolen,\r\nnebo platnost povolení odpadu "
                                      "vypršela!")
                           .arg(pKodNakl, pKodOdp));
}

// An unknown code gives no row and therefore false, the same as a PARTNER other than 1. The value
// is trimmed first, so a padded "1 " still counts. It is read before Free ends the query.
bool partnerskeNakladani(db::Database* pDb, db::Transaction* pTransaction, const QString& pKodNakl) {
    DIdedi::TDASqlQry q(pDb, QStringLiteral("SELECT PARTNER FROM NAKLODP WHERE KOD_NAKL = :KOD_NAKL"), pTransaction,
                        {{QStringLiteral("KOD_NAKL"), pKodNakl}});
    const bool partner = !q.fvQry->eof() && q.fvQry->asString(0).trimmed() == QLatin1String("1");
    q.Free();
    return partner;
}

}  // namespace

// The argument order changes on the way: pDopln comes before pUserLogin in the call below, after
// it in this signature.
bool TDAPovoleniOdpadu::IsOdpPovolProcedure(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                            const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                                            qint64& pIdUpres, const QString& pUserLogin, bool pDopln) {
    return TPovoleniOdpadu::VolejSubIsOdpPovol(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pUpres, pIdUpres, pDopln,
                                               pUserLogin, false);
}

bool TDAPovoleniOdpadu::IsOdpPovolProcedure(db::Database* pDb, qint64 pIdSub, const QString& pKodOdp,
                                            const QString& pKtg, const QString& pUpres, qint64& pIdUpres,
                                            const QString& pUserLogin, bool pDopln) {
    // A null database is passed on with a null transaction instead of being dereferenced here; the
    // other overload then handles both.
    return IsOdpPovolProcedure(pDb, pDb ? pDb->defaultTransaction() : nullptr, pIdSub, pKodOdp, pKtg, pUpres,
                               pIdUpres, pUserLogin, pDopln);
}

bool TDAPovoleniOdpadu::PovolenoNakladaniVPovolOdp(db::Database* pDb, db::Transaction* pTransaction,
                                                   qint64 pIdSub, const QString& pKodOdp, const QString& pKtg,
                                                   const QString& pKodNakl, const QDate& pDatum, bool pDopln) {
    return TPovoleniOdpadu::PovolenoNakladaniVPovolOdp(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pKodNakl, pDatum,
                                                       pDopln);
}

bool TDAPovoleniOdpadu::IsKodNaklPovol(db::Database* pDb, qint64 pIdSub, const QString& pKodNakl,
                                       bool pPovNaklDotaz, bool pPovNaklDopln, bool pSilent,
                                       const QString& pPopisSubjektu) {
    return TPovoleniOdpadu::IsKodNaklPovol(pDb, pIdSub, pKodNakl, pPovNaklDotaz, pPovNaklDopln, pSilent,
                                           popis(pDb, pIdSub, pPopisSubjektu));
}

bool TDAPovoleniOdpadu::TestPovolOdpBezUpresCopyInsert(db::Database* pDb, db::Transaction* pTransaction,
                                                       qint64 pIdSub, const QString& pKodOdp, const QString& pKtg,
                                                       const QString& pUpres, qint64& pIdUpres, const QString&) {
    return TPovoleniOdpadu::TestPovolOdpBezUpresCopyInsert(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pUpres,
                                                           pIdUpres);
}

// Two modes that do not mix. With pPovOdpDotaz the user decides, and neither pPovOdpDopln nor
// pPovOdpBezUpres has any effect. Without it nobody is asked, and those two flags alone decide
// what may be written.
bool TDAPovoleniOdpadu::IsOdpPovol(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                   const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                                   qint64& pIdUpres, bool pPovOdpDotaz, bool pPovOdpDopln, bool,
                                   bool pPovOdpBezUpres, const QString& pUserLogin, const QString& pPopisSubjektu) {
    if (pPovOdpDotaz) {
        // The last argument false makes this a pure test, so nothing is added before the user has
        // agreed. The same call with true follows the consent.
        if (IsOdpPovolProcedure(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pUpres, pIdUpres, pUserLogin, false))
            return true;
        const QString otazka = QStringLiteral("Odpad %1 není v seznamu povolených odpadů subjektu %2!\r\n\r\n"
                                              "Přejete si odpad doplnit do seznamu povolených odpadů?")
                                   .arg(pKodOdp, popis(pDb, pIdSub, pPopisSubjektu));
        // Any answer other than yes refuses. OdpadPovolen then still shows its own warning, so the
        // user sees a box after declining.
        if (RIdiro::DA_MessageBox(otazka, RIdiro::rsUpozorneni(), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) !=
            RIdiro::IDYES)
            return false;
        return IsOdpPovolProcedure(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pUpres, pIdUpres, pUserLogin, true);
    }
    if (IsOdpPovolProcedure(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pUpres, pIdUpres, pUserLogin, pPovOdpDopln))
        return true;
    // Tried last, because the copy is wanted just when the refined waste was neither found nor
    // added. Its result is the final answer, and pIdUpres then refers to the copy.
    if (pPovOdpBezUpres)
        return TestPovolOdpBezUpresCopyInsert(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pUpres, pIdUpres,
                                              pUserLogin);
    return false;
}

bool TDAPovoleniOdpadu::IsOdpPovolNakl(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                       const QString& pKodOdp, const QString& pKtg, const QString& pKodNakl,
                                       const QDate& pDatum, bool pPovOdpDotaz, bool pPovOdpDopln,
                                       const QString&) {
    // Without a question a single call both tests and, if pPovOdpDopln allows it, adds. In
    // question mode the call is split in two, with false before the question and true after
    // consent, and pPovOdpDopln is not used.
    if (!pPovOdpDotaz)
        return PovolenoNakladaniVPovolOdp(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pKodNakl, pDatum, pPovOdpDopln);
    if (PovolenoNakladaniVPovolOdp(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pKodNakl, pDatum, false)) return true;
    const QString otazka = QStringLiteral("Kód nakládání %1 není u odpadu %2 povolen,\r\nnebo platnost povolení "
                                          "odpadu vypršela!\r\nPřejete si nakládání a platnost povolit?")
                               .arg(pKodNakl, pKodOdp);
    if (RIdiro::DA_MessageBox(otazka, RIdiro::rsDotaz(), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) != RIdiro::IDYES)
        return false;
    return PovolenoNakladaniVPovolOdp(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pKodNakl, pDatum, true);
}

bool TDAPovoleniOdpadu::OdpadPovolen(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSubE,
                                     qint64 pIdSubP, const QString& pKodOdp, const QString& pKtg,
                                     const QString& pUpres, qint64& pIdUpres, const QDate& pDatum,
                                     const QString& pKodNakl, bool pPovOdpDotaz, bool pPovOdpDopln,
                                     bool pPovOdpEvidOnly, bool pPovNaklDotaz, bool pPovNaklDopln,
                                     bool pPovOdpBezUpres, const QString& pUserLogin,
                                     const QString& pPopisSubjektu) {
    // Resolved once and handed to the checks below, which then find a non-empty text and need not
    // look it up again.
    const QString d = popis(pDb, pIdSubE, pPopisSubjektu);
    // Cleared before the first check so that an old value of the caller cannot pass for a result.
    // A concurrent addition counts as permitted but leaves the ID unchanged, so it yields true
    // with 0 here.
    pIdUpres = 0;
    if (!IsOdpPovol(pDb, pTransaction, pIdSubE, pKodOdp, pKtg, pUpres, pIdUpres, pPovOdpDotaz, pPovOdpDopln,
                    pPovOdpEvidOnly, pPovOdpBezUpres, pUserLogin, d)) {
        RIdiro::DA_BoxWarn(QStringLiteral("Odpad %1 není v seznamu povolených odpadů subjektu %2!").arg(pKodOdp, d));
        return false;
    }
    // Must follow the waste check, which may have just added the permission that this one looks
    // into. It runs for an empty handling code too, and it obeys the pPovOdp flags, not the
    // pPovNakl ones.
    if (!IsOdpPovolNakl(pDb, pTransaction, pIdSubE, pKodOdp, pKtg, pKodNakl, pDatum, pPovOdpDotaz, pPovOdpDopln, d)) {
        varujNakladani(pKodNakl, pKodOdp);
        return false;
    }
    // No warning is raised here: with pSilent false the message is left to the called check. This
    // is the step governed by the pPovNakl flags.
    if (!pKodNakl.isEmpty() && !IsKodNaklPovol(pDb, pIdSubE, pKodNakl, pPovNaklDotaz, pPovNaklDopln, false, d))
        return false;
    // The cheap conditions come first, so NAKLODP is queried just when a different, real partner
    // is given. With pIdSubE 7 and pIdSubP 7 the checks above already cover both roles, and the
    // answer is true without a query.
    if (pKodNakl.isEmpty() || pIdSubP <= 0 || pIdSubP == pIdSubE ||
        !partnerskeNakladani(pDb, pTransaction, pKodNakl))
        return true;

    // The partner takes the waste over; its own permission ID is not returned.
    qint64 idPartnera = 0;
    // The result is ignored on purpose of the flag: the waste is added to the partner if missing,
    // but the partner can no longer cause a refusal. Date and handling are not checked for it
    // either.
    if (pPovOdpEvidOnly) {
        IsOdpPovolProcedure(pDb, pTransaction, pIdSubP, pKodOdp, pKtg, pUpres, idPartnera, pUserLogin, true);
        return true;
    }
    const QString d2 = popis(pDb, pIdSubP, QString());
    // Normalised for the comparisons below, so " bn30" is treated as BN30.
    const QString kod = pKodNakl.trimmed().toUpper();
    bool ok;
    // In these cases the waste is added to the partner at once, without a question and whatever
    // the flags say. BN30 qualifies by itself; B00 just when RuznaSidla answers true, and
    // otherwise it takes the ordinary path through IsOdpPovol. RuznaSidla is not called for other
    // codes.
    if (kod == QLatin1String("BN30") ||
        (kod == QLatin1String("B00") && TPovoleniOdpadu::RuznaSidla(pDb, pTransaction, pIdSubE, pIdSubP)))
        ok = IsOdpPovolProcedure(pDb, pTransaction, pIdSubP, pKodOdp, pKtg, pUpres, idPartnera, pUserLogin, true);
    else
        ok = IsOdpPovol(pDb, pTransaction, pIdSubP, pKodOdp, pKtg, pUpres, idPartnera, pPovOdpDotaz, pPovOdpDopln,
                        pPovOdpEvidOnly, pPovOdpBezUpres, pUserLogin, d2);
    if (!ok) {
        RIdiro::DA_BoxWarn(QStringLiteral("Odpad %1 není v seznamu povolených odpadů subjektu %2,\r\nnebo jeho "
                                          "platnost vypršela!")
                               .arg(pKodOdp, d2));
        return false;
    }
    // The handling code is left empty for the partner, so its permission is tested for the waste
    // and the date without naming a handling. The warning below still names the code the caller
    // asked for.
    if (IsOdpPovolNakl(pDb, pTransaction, pIdSubP, pKodOdp, pKtg, QString(), pDatum, pPovOdpDotaz, pPovOdpDopln, d2))
        return true;
    varujNakladani(pKodNakl, pKodOdp);
    return false;
}

bool TDAPovoleniOdpadu::OdpadPovolen(db::Database* pDb, qint64 pIdSubE, qint64 pIdSubP, const QString& pKodOdp,
                                     const QString& pKtg, const QString& pUpres, qint64& pIdUpres,
                                     const QDate& pDatum, const QString& pKodNakl, bool pPovOdpDotaz,
                                     bool pPovOdpDopln, bool pPovOdpEvidOnly, bool pPovNaklDotaz,
                                     bool pPovNaklDopln, bool pPovOdpBezUpres, const QString& pUserLogin,
                                     const QString& pPopisSubjektu) {
    return OdpadPovolen(pDb, pDb ? pDb->defaultTransaction() : nullptr, pIdSubE, pIdSubP, pKodOdp, pKtg, pUpres,
                        pIdUpres, pDatum, pKodNakl, pPovOdpDotaz, pPovOdpDopln, pPovOdpEvidOnly, pPovNaklDotaz,
                        pPovNaklDopln, pPovOdpBezUpres, pUserLogin, pPopisSubjektu);
}

bool TDAPovoleniOdpadu::OdpadPovolen(db::Transaction* pTransaction, qint64 pIdSubE, qint64 pIdSubP,
                                     const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                                     qint64& pIdUpres, const QDate& pDatum, const QString& pKodNakl,
                                     bool pPovOdpDotaz, bool pPovOdpDopln, bool pPovOdpEvidOnly,
                                     bool pPovNaklDotaz, bool pPovNaklDopln, bool pPovOdpBezUpres,
                                     const QString& pUserLogin, const QString& pPopisSubjektu) {
    // The database comes from the transaction; a null transaction gives a null database as well,
    // and both are passed on.
    return OdpadPovolen(pTransaction ? pTransaction->defaultDatabase() : nullptr, pTransaction, pIdSubE, pIdSubP,
                        pKodOdp, pKtg, pUpres, pIdUpres, pDatum, pKodNakl, pPovOdpDotaz, pPovOdpDopln,
                        pPovOdpEvidOnly, pPovNaklDotaz, pPovNaklDopln, pPovOdpBezUpres, pUserLogin, pPopisSubjektu);
}
