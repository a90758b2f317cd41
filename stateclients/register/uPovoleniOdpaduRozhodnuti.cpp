// uPovoleniOdpadu: the decision itself: the entry point, the check of one side and the
// two rules sets (standard, customer variant).
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"
#include "uPovoleniOdpadu.h"

namespace {

const QString cOlm = QStringLiteral("OLM");
const QString cEverybody = QStringLiteral("EVERYBODY");
const QString cSotrel = QStringLiteral("SOTREL");

// The customer variant's settings, replaced at each of its decisions.
struct TSotrelNastaveni {
    // 0 adds the waste to the partner's list without checking it. 1 checks the partner only when
    // its IČO is in Ica. 2 checks it unless the handling code has the PLUS flag and the IČO is not
    // in Ica. Any other value leaves the partner alone.
    int TypKontroly = 0;
    // 0 asks before adding, 1 does not add, any other value adds without asking; sotrelVyjimka can
    // soften 0 and 1 for the waste itself.
    int Chovani = 0;
    // Holds positive numbers only, so the 0 that icoSubjektu gives for a failed lookup never
    // matches.
    QList<qint64> Ica;
};
// The virtual rules receive only the data, so the settings reach them through this object.
// Rozhodni must fill it before IsOdpPovol runs; until the first decision the zeros above apply.
TSotrelNastaveni gSotrel;

bool subjektExistuje(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub) {
    if (pIdSub <= 0) return false;
    DIdedi::TDASqlQry q(pDb, QStringLiteral("SELECT 1 FROM SUBJEKT WHERE ID_SUB = :ID_SUB"), pTransaction,
                        {{QStringLiteral("ID_SUB"), pIdSub}});
    const bool found = !q.fvQry->eof();
    q.Free();
    return found;
}

// Gives 0 without a database or when the lookup fails, which the callers treat as an IČO outside
// the list.
qint32 icoSubjektu(db::Database* pDb, qint64 pIdSub) {
    qint32 ico = 0;
    QString kodPro, obec, nazev;
    if (!pDb || !DAdbtlm::DA_GetSubjektIcoNazevObec(pDb, ico, kodPro, obec, nazev, pIdSub)) return 0;
    return ico;
}

void varujOdpad(const QString& pKodOdp, const QString& pPopis) {
    RIdiro::DA_BoxWarn(QStringLiteral("Odpad %1 není v seznamu povolených odpadů subjektu\r\n%2!").arg(pKodOdp, pPopis));
}

void varujOdpadPartnera(const QString& pKodOdp, const QString& pPopis) {
    RIdiro::DA_BoxWarn(QStringLiteral("Odpad %1 není v seznamu povolených odpadů subjektu %2,\r\nnebo jeho platnost "
                                      "vypršela!")
                           .arg(pKodOdp, pPopis));
}

void varujNakladani(const QString& pKodNakl, const QString& pKodOdp, const QString& pPopis) {
    RIdiro::DA_BoxWarn(QStringLiteral("Kód nakládání %1 není u odpadu %2 povolen, nebo platnost povolení odpadu "
                                      "vypršela!\r\n%3")
                           .arg(pKodNakl, pKodOdp, pPopis));
}

// Restores the evidence subject's permission ID when the partner check ends.
struct TZachovejIdUpres {
    TPovoleniOdpaduData& data;
    qint64 puvodni;
    // The ID is zeroed so the partner check starts clean, and the destructor puts the old one back
    // on every way out, exceptions included. The caller thus gets the row of IdSubE, never the
    // partner's. The data must outlive this object.
    explicit TZachovejIdUpres(TPovoleniOdpaduData& pData) : data(pData), puvodni(pData.IdUpres) { data.IdUpres = 0; }
    ~TZachovejIdUpres() { data.IdUpres = puvodni; }
};

// Adds the waste to the partner's list without a question; the partner's ID is not kept.
bool doplnPartnerovi(db::Database* pDb, db::Transaction* pTransaction, const TPovoleniOdpaduData& pData) {
    // Goes straight to the procedure with the add flag on, so neither the question nor the
    // missing-right message of IsOdpPovol appears. The returned ID lands in this local and
    // pData.IdUpres stays as it was.
    qint64 id = 0;
    return TPovoleniOdpadu::IsOdpPovolProcedure(pDb, pTransaction, pData.IdSubP, pData.KodOdp, pData.Ktg,
                                                pData.Upres, id, true);
}

// Decides whether a waste may be added without a question although Chovani says to ask (0) or not
// to add (1). Without a transport role there is no exception. Rozhodni returns early for
// spPrijemce and spOdesilatel, so within a decision only spVykladka and spNakladka get past the
// first test.
bool sotrelVyjimka(const TPovoleniOdpaduData& pData) {
    if (pData.SubjektPrepravy == TSubjektPrepravy::spNull) return false;
    if (gSotrel.TypKontroly == 0) return true;
    if (gSotrel.TypKontroly == 1 || gSotrel.TypKontroly == 2)
        return !gSotrel.Ica.contains(icoSubjektu(TGeh::Database(false), pData.IdSubE));
    return false;
}

}  // namespace

// --- Entry point ----------------------------------------------------------------------

const TPovoleniOdpadu& TPovoleniOdpadu::Standard() {
    static const TPovoleniOdpaduDefault v;
    return v;
}

const TPovoleniOdpadu& TPovoleniOdpadu::Zakaznicka() {
    static const TPovoleniOdpaduSotrel v;
    return v;
}

bool TPovoleniOdpadu::OdpadPovolen(db::Database* pDb, db::Transaction* pTransaction, TPovoleniOdpaduData& pData) {
    // On this path pData.IdUpres keeps the caller's value, because only Rozhodni resets it.
    if (!subjektExistuje(pDb, pTransaction, pData.IdSubE)) return true;  // nothing to check
    const bool zakaznicka = DAdbtlm::DA_ReadDbParamBool(pDb, cEverybody, cOlm, cSotrel,
                                                        QStringLiteral("PovOdpOverride"), false);
    return (zakaznicka ? Zakaznicka() : Standard()).Rozhodni(pDb, pTransaction, pData);
}

bool TPovoleniOdpadu::OdpadPovolen(db::Database* pDb, TPovoleniOdpaduData& pData) {
    return OdpadPovolen(pDb, pDb ? pDb->defaultTransaction() : nullptr, pData);
}

bool TPovoleniOdpadu::OdpadPovolen(db::Transaction* pTransaction, TPovoleniOdpaduData& pData) {
    return OdpadPovolen(pTransaction ? pTransaction->defaultDatabase() : nullptr, pTransaction, pData);
}

// --- One side ------------------------------------------------------------------------------

bool TPovoleniOdpadu::IsOdpPovol(db::Database* pDb, db::Transaction* pTransaction, bool pKontrolujPartnera,
                                 TPovoleniOdpaduData& pData) const {
    const qint64 s = pKontrolujPartnera ? pData.IdSubP : pData.IdSubE;
    const QString popis = PopisSubjektu(pDb, s);
    // A pure probe: the add flag is off, so nothing is inserted yet. Its answer decides below
    // whether the right is needed, whether to ask and whether an addition is reported.
    const bool a = IsOdpPovolProcedure(pDb, pTransaction, s, pData.KodOdp, pData.Ktg, pData.Upres, pData.IdUpres,
                                       false);
    // The right matters only for a missing waste; a user without it can still record a waste that
    // is already permitted. Rozhodni shows its own warning after this one.
    if (!a && PovolOdpZakazano(pDb)) {
        RIdiro::DA_BoxWarn(QStringLiteral("Nemáte právo na zadávání povolených odpadů."));
        return false;
    }
    // In the asking branch the user's answer alone decides: neither DoplnitBezDotazu nor the copy
    // of an unrefined permission is consulted.
    if (DotazNaDoplneni(pData)) {
        if (a) return true;
        const QString otazka = QStringLiteral("Odpad %1 není v seznamu povolených odpadů subjektu\r\n%2!\r\n\r\n"
                                              "Přejete si odpad doplnit do seznamu povolených odpadů?")
                                   .arg(pData.KodOdp, popis);
        if (RIdiro::DA_MessageBox(otazka, RIdiro::rsUpozorneni(), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) !=
            RIdiro::IDYES)
            return false;
        return IsOdpPovolProcedure(pDb, pTransaction, s, pData.KodOdp, pData.Ktg, pData.Upres, pData.IdUpres, true);
    }
    // The second call repeats the probe with the variant's add flag. For a missing waste it
    // inserts the row when the flag is on, and otherwise fails again and falls through to the
    // copy.
    if (IsOdpPovolProcedure(pDb, pTransaction, s, pData.KodOdp, pData.Ktg, pData.Upres, pData.IdUpres,
                            DoplnitBezDotazu(pData))) {
        // A failed probe followed by success means the row was added just now. Both rule sets
        // below answer false to OznamitDoplneni, so with them no message appears.
        if (OznamitDoplneni(pData) && !a)
            RIdiro::DA_BoxInfo(
                QStringLiteral("Odpad %1 byl vložen do povolených odpadů subjektu\r\n%2").arg(pData.KodOdp, popis));
        return true;
    }
    // Last resort when no question is asked and the waste is still not permitted; a successful
    // copy puts its new ID into pData.IdUpres.
    if (pData.DefaultParams.PovOdpBezUpres.Get())
        return TestPovolOdpBezUpresCopyInsert(pDb, pTransaction, s, pData.KodOdp, pData.Ktg, pData.Upres,
                                              pData.IdUpres);
    return false;
}

bool TPovoleniOdpadu::IsOdpPovolStd(db::Database* pDb, db::Transaction* pTransaction, bool pKontrolujPartnera,
                                    TPovoleniOdpaduData& pData) {
    return Standard().IsOdpPovol(pDb, pTransaction, pKontrolujPartnera, pData);
}

// --- Standard rules -------------------------------------------------------------------------

bool TPovoleniOdpaduDefault::DotazNaDoplneni(const TPovoleniOdpaduData& pData) const {
    return pData.DefaultParams.PovOdpDotaz.Get();
}

bool TPovoleniOdpaduDefault::DoplnitBezDotazu(const TPovoleniOdpaduData& pData) const {
    return pData.DefaultParams.PovOdpDopln.Get();
}

bool TPovoleniOdpaduDefault::OznamitDoplneni(const TPovoleniOdpaduData&) const { return false; }

bool TPovoleniOdpaduDefault::Rozhodni(db::Database* pDb, db::Transaction* pTransaction,
                                      TPovoleniOdpaduData& pData) const {
    const TPovoleniOdpaduDefaultParams& p = pData.DefaultParams;
    QString popis = pData.PopisSub.isEmpty() ? PopisSubjektu(pDb, pData.IdSubE) : pData.PopisSub;
    pData.IdUpres = 0;

    // The checks go from the waste to its handling on the date and then to the subject's handling
    // codes. The first failure ends the decision, but rows added by earlier steps are not taken
    // back here.
    if (!IsOdpPovol(pDb, pTransaction, false, pData)) {
        varujOdpad(pData.KodOdp, popis);
        return false;
    }
    if (!IsOdpPovolNakl(pDb, pTransaction, pData.IdSubE, pData.KodOdp, pData.Ktg, pData.KodNakl, pData.Datum,
                        p.PovOdpDotaz.Get(), p.PovOdpDopln.Get(), popis)) {
        varujNakladani(pData.KodNakl, pData.KodOdp, popis);
        return false;
    }
    // No warning follows a refusal here, because pSilent is false and the message is left to
    // IsKodNaklPovol.
    if (!pData.KodNakl.isEmpty() &&
        !IsKodNaklPovol(pDb, pData.IdSubE, pData.KodNakl, p.NaklDotaz.Get(), p.NaklDopln.Get(), false, popis))
        return false;
    // The partner counts only when the code has the PARTNER flag and the partner is another,
    // existing subject. The empty code is tested first so that NaklPartner is not asked about it,
    // and the query for the subject comes last.
    if (pData.KodNakl.isEmpty() || !NaklPartner(pDb, pData.KodNakl) || pData.IdSubP <= 0 ||
        pData.IdSubP == pData.IdSubE || !subjektExistuje(pDb, pTransaction, pData.IdSubP))
        return true;

    // The partner takes the waste over.
    TZachovejIdUpres zachovej(pData);
    // The result of the addition is not looked at: with this setting a partner that cannot be
    // given the waste does not refuse the record.
    if (p.PovOdpEvidOnly.Get()) {
        doplnPartnerovi(pDb, pTransaction, pData);
        return true;
    }
    // From here on the messages must name the partner, so the description of IdSubE is replaced.
    popis = PopisSubjektu(pDb, pData.IdSubP);
    const QString kod = pData.KodNakl.trimmed().toUpper();
    bool ok;
    // BN30 is added to the partner silently, whatever the settings. Codes other than B00 are
    // checked. B00 is checked when PovOdpPartPred is on or both subjects share a seat; between
    // different seats it is added. For example, B00 with the setting off and seats 5 and 7 adds,
    // with seats 5 and 5 it checks.
    if (kod == QLatin1String("BN30"))
        ok = doplnPartnerovi(pDb, pTransaction, pData);
    else if (p.PovOdpPartPred.Get() || kod != QLatin1String("B00"))
        ok = IsOdpPovol(pDb, pTransaction, true, pData);
    else if (TPovoleniOdpadu::RuznaSidla(pDb, pTransaction, pData.IdSubE, pData.IdSubP))
        ok = doplnPartnerovi(pDb, pTransaction, pData);
    else
        ok = IsOdpPovol(pDb, pTransaction, true, pData);
    if (!ok) {
        varujOdpadPartnera(pData.KodOdp, popis);
        return false;
    }
    // The handling code is passed empty, so the partner is judged by the waste and the date, not
    // by the code. The warning below still names the code of the record.
    if (IsOdpPovolNakl(pDb, pTransaction, pData.IdSubP, pData.KodOdp, pData.Ktg, QString(), pData.Datum,
                       p.PovOdpDotaz.Get(), p.PovOdpDopln.Get(), popis))
        return true;
    varujNakladani(pData.KodNakl, pData.KodOdp, popis);
    return false;
}

// --- Customer variant --------------------------------------------------------------------

bool TPovoleniOdpaduSotrel::DotazNaDoplneni(const TPovoleniOdpaduData& pData) const {
    // With Chovani 0 and an exception this gives false, and DoplnitBezDotazu then gives true, so
    // the waste is added without a question.
    return gSotrel.Chovani == 0 && !sotrelVyjimka(pData);
}

bool TPovoleniOdpaduSotrel::DoplnitBezDotazu(const TPovoleniOdpaduData& pData) const {
    // With Chovani 1 a missing waste is added only under the exception; otherwise it is refused.
    return gSotrel.Chovani == 1 ? sotrelVyjimka(pData) : true;
}

bool TPovoleniOdpaduSotrel::OznamitDoplneni(const TPovoleniOdpaduData&) const { return false; }

bool TPovoleniOdpaduSotrel::Rozhodni(db::Database* pDb, db::Transaction* pTransaction,
                                     TPovoleniOdpaduData& pData) const {
    TSotrelNastaveni n;
    // A setting that cannot be read is logged and counts as 0, so the decision goes on with the
    // behaviour of 0. The string read below is outside this guard and its errors propagate.
    auto ctiInt = [&](const char* pNazev) {
        try {
            return int(DAdbtlm::DA_ReadDbParamInt(pDb, cEverybody, cOlm, cSotrel, QString::fromUtf8(pNazev), 0));
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcStateClients(),
                                QStringLiteral("Nastavení kontroly povolení nelze načíst"));
            return 0;
        }
    };
    n.TypKontroly = ctiInt("TypKontrolyPovOdp");
    n.Chovani = ctiInt("ChovaniKontrolyPovOdp");
    const QString ica =
        DAdbtlm::DA_ReadDbParamString(pDb, cEverybody, cOlm, cSotrel, QStringLiteral("PovOdpPartIca"), QString());
    // Pieces that are not positive numbers are skipped: "12,x,,-5" leaves only 12, and an empty
    // setting leaves an empty list.
    for (const QString& s : ica.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 v = s.toLongLong(&ok);
        if (ok && v > 0) n.Ica.append(v);
    }
    // Must come before IsOdpPovol, whose virtual calls read gSotrel. The rest of this method uses
    // the local copy.
    gSotrel = n;

    // Receiver and sender are accepted without any check, and pData.IdUpres is left untouched.
    if (pData.SubjektPrepravy == TSubjektPrepravy::spPrijemce ||
        pData.SubjektPrepravy == TSubjektPrepravy::spOdesilatel)
        return true;
    if (pData.PopisSub.isEmpty()) pData.PopisSub = PopisSubjektu(pDb, pData.IdSubE);
    pData.IdUpres = 0;
    const TPovoleniOdpaduDefaultParams& p = pData.DefaultParams;
    // These flags serve the handling permission and ignore sotrelVyjimka: Chovani 0 asks, 1
    // neither asks nor adds, 2 adds without asking.
    const bool ptat = n.Chovani == 0;
    const bool doplnit = n.Chovani != 1;

    if (!IsOdpPovol(pDb, pTransaction, false, pData)) {
        varujOdpad(pData.KodOdp, pData.PopisSub);
        return false;
    }
    if (!IsOdpPovolNakl(pDb, pTransaction, pData.IdSubE, pData.KodOdp, pData.Ktg, pData.KodNakl, pData.Datum, ptat,
                        doplnit, pData.PopisSub)) {
        varujNakladani(pData.KodNakl, pData.KodOdp, pData.PopisSub);
        return false;
    }
    if (!pData.KodNakl.isEmpty() &&
        !IsKodNaklPovol(pDb, pData.IdSubE, pData.KodNakl, p.NaklDotaz.Get(), p.NaklDopln.Get(), false,
                        pData.PopisSub))
        return false;
    if (pData.KodNakl.isEmpty() || !NaklPartner(pDb, pData.KodNakl) || pData.IdSubP <= 0) return true;
    if (pData.IdSubP == pData.IdSubE || !subjektExistuje(pDb, pTransaction, pData.IdSubP)) return true;

    const qint64 icoPartnera = icoSubjektu(pDb, pData.IdSubP);
    const bool vSeznamu = n.Ica.contains(icoPartnera);
    // The full partner check, returning false only after its warning was shown. The ID guard lives
    // inside the lambda, so the permission ID of IdSubE is back as soon as it returns.
    auto kontrola = [&]() {
        pData.PopisSub = PopisSubjektu(pDb, pData.IdSubP);
        TZachovejIdUpres zachovej(pData);
        if (!IsOdpPovol(pDb, pTransaction, true, pData)) {
            varujOdpadPartnera(pData.KodOdp, pData.PopisSub);
            return false;
        }
        if (IsOdpPovolNakl(pDb, pTransaction, pData.IdSubP, pData.KodOdp, pData.Ktg, QString(), pData.Datum, ptat,
                           doplnit, pData.PopisSub))
            return true;
        varujNakladani(pData.KodNakl, pData.KodOdp, pData.PopisSub);
        return false;
    };
    // With the list 123 and kind 1, partner 123 is checked and partner 456 just gets the waste
    // added. With kind 2, partner 456 is also checked unless the code has the PLUS flag. Results
    // of the silent additions are ignored, so those branches always accept.
    switch (n.TypKontroly) {
        case 0:
            doplnPartnerovi(pDb, pTransaction, pData);
            return true;
        case 1:
            if (!vSeznamu) {
                doplnPartnerovi(pDb, pTransaction, pData);
                return true;
            }
            return kontrola();
        case 2:
            if (NaklPlus(pDb, pData.KodNakl) && !vSeznamu) {
                doplnPartnerovi(pDb, pTransaction, pData);
                return true;
            }
            return kontrola();
        default:
            return true;
    }
}
