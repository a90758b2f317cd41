/*
 * Decides whether the sender, recipient and loading places of a transport may be saved, stopping
 * at the first rule that fails. The first check compares sender and recipient with each other,
 * with their stored originals and with the keeper of the record, then applies the rules of the
 * sender type. The second sets the loading places against the sender; it loads from the database
 * whichever side the caller did not pass in. Neither check writes anything: a wish to adapt the
 * loading places goes back to the caller through pOpravit. Questions to the user are part of the
 * flow, so a refusal can also be the user's own answer.
 */
#include "uDAVudadKontrolaUcastniku.h"

#include "DAdbtlm.h"
#include "RIdiro.h"
#include "uDAVudadTridy.h"

namespace {

// The IČO must agree first; then the first argument picks the identifier. If a has an IČZ, only
// the IČZ is compared, otherwise only the IČP. The order of the arguments therefore matters, and
// the callers pass the stored original first.
bool stejnaIdentita(const TUcastnik& a, const TUcastnik& b) {
    if (a.IcoAsInt() != b.IcoAsInt()) return false;
    return !a.ICZ.isEmpty() ? a.ICZ == b.ICZ : a.ICP == b.ICP;
}

// Returns false so that a check can show its message and refuse in one return statement; varovani
// does the same with a warning box.
bool chyba(const QString& pText) {
    RIdiro::DA_BoxError(pText);
    return false;
}

bool varovani(const QString& pText) {
    RIdiro::DA_BoxWarn(pText);
    return false;
}

// Trimming comes first, so an IČZ made of blanks counts as missing and surrounding blanks do not
// spoil the format test.
bool maSpravneIcz(const TUcastnik& u) {
    const QString icz = u.ICZ.trimmed();
    return !icz.isEmpty() && RIdiro::DA_IsIczFormat(icz);
}

// The stored loading places' participants, and for a loading place being edited that
// one too (for a stationary source only when it is not among them already).
TUcastnikList seznamNakladek(db::Database* pDB, qint64 pIdPrepravy, const TUcastnik* pNavic, bool pJenNovy = false,
                             int* pUlozenych = nullptr) {
    TUcastnikList out;
    const auto nakladky = TNakladkaClass::NakladkyPrepravy(pDB, pIdPrepravy, false);
    // Counts the stored loading places before pNavic is added, so the caller can tell stored
    // places from the one being edited.
    if (pUlozenych) *pUlozenych = nakladky ? int(nakladky->size()) : 0;
    if (const auto u = TNakladkaClass::UcastniciNakladek(pDB, nakladky.get())) out = *u;
    // With pJenNovy a place found by subject ID or by key data is not added twice. Without it the
    // edited place is appended in any case, and the caller tests it beside its stored form.
    if (pNavic && (!pJenNovy || (!pNavic->JeVListu_ByIdSub(&out) && !pNavic->JeVListu_ByKlicoveUdaje(&out))))
        out << *pNavic;
    return out;
}

}  // namespace

bool KontrolaOdesilateleAPrijemce(bool pSablona, const TUcastnik& pOdesilatel, const TUcastnik& pOdesilatelPuvodni,
                                  const TUcastnik& pPrijemce, const TUcastnik& pPrijemcePuvodni, TStavVUREVTyp pStav,
                                  TTypOdesilatele pTypOdesilatele, qint64 pEvident, const QDate& pDatumPredani,
                                  const QString& pKodOrp, bool pSpec, bool pSepnoNe, db::Database* pDB) {
    // A template skips the date rules and the lock on reported transports; the checks further down
    // still run for it.
    if (!pSablona) {
        // The handover date picks the rule: 31.12.2022 takes this branch, 1.1.2023 the other. A
        // missing or invalid date also takes the other one, so undated transports follow the newer
        // rule.
        if (pDatumPredani.isValid() && pDatumPredani.year() < 2023) {
            // Under the older rule a recipient without IČZ passes when it has the same IČO as the
            // sender.
            if (pOdesilatel.IcoAsInt() != pPrijemce.IcoAsInt() && pPrijemce.ICZ.isEmpty())
                return chyba(QStringLiteral(
                    "Příjemce musí být subjekt s IČZ, tedy zařízení k využívání, odstraňování, sběru nebo výkupu "
                    "odpadů podle §14 nebo §33b \"odpadového\" zákona 185/2001 Sb."));
        } else {
            if (pPrijemce._Loaded && pPrijemce.ICZ.isEmpty())
                return chyba(QStringLiteral("Od 1.1.2023 musí být příjemcem subjekt s IČZ (případně IČS pro přepravu "
                                            "neupravených kalů do vlastního skladu)"));
            if (!pSepnoNe && !pSpec && pPrijemce._Loaded && pPrijemce.MaVyplneneIcs() && pOdesilatel._Loaded &&
                pOdesilatel.Ico8() != pPrijemce.Ico8())
                return chyba(QStringLiteral("Do skladu s IČS je možné přijímat odpady pouze ze stejného IČO."));
        }
        // Only a loaded original is compared, so a party that had none before can still be filled
        // in on a reported transport.
        if (pStav == TStavVUREVTyp::szOhlaseno &&
            ((pOdesilatelPuvodni._Loaded && !stejnaIdentita(pOdesilatelPuvodni, pOdesilatel)) ||
             (pPrijemcePuvodni._Loaded && !stejnaIdentita(pPrijemcePuvodni, pPrijemce))))
            return chyba(QStringLiteral("U ohlášené přepravy nelze měnit IČO a Identifikátor odesílatele a příjemce."));
    }
    if (!pSpec) {
        if (pOdesilatel._Loaded && !TDAVudad::KontrolaIcaUcastnika(pOdesilatel.NAZEV, pOdesilatel.IcoAsInt()))
            return false;
        if (pPrijemce._Loaded && !TDAVudad::KontrolaIcaUcastnika(pPrijemce.NAZEV, pPrijemce.IcoAsInt())) return false;
    }
    if (pOdesilatel.IDSUB != pEvident && pPrijemce.IDSUB != pEvident)
        return chyba(QStringLiteral("Evident přepravy musí figurovat v roli Odesílatele nebo Příjemce!"));
    // Requires a positive ID, because two parties without a linked subject would otherwise count
    // as identical.
    if (pPrijemce.IDSUB > 0 && pPrijemce.IDSUB == pOdesilatel.IDSUB)
        return chyba(QStringLiteral("Záznam nelze uložit. Odesílatel a Příjemce nesmějí být definováni identickým "
                                    "subjektem."));
    if (!TDAVudad::DUNSELValidace(pOdesilatel, pPrijemce, TUcastnik(), pDatumPredani, pSablona, pTypOdesilatele))
        return false;
    switch (pTypOdesilatele) {
        case TTypOdesilatele::toStac:
            // The question comes up only when the IČP is an ORP code; any answer but Yes refuses
            // the save.
            if (pOdesilatel._Loaded && TDAVudad::StringJeKodOrp(pDB, pOdesilatel.ICP) &&
                RIdiro::DA_BoxQuestYesNo(QStringLiteral(
                    "IČP odesílatele odpovídá kódu ORP/SOP, který se v IČP používá při ohlašování za činnost v rámci "
                    "dané ORP/SOP. Opravdu si přejete uložit záznam s Typem odesílatele = Původce / Stacionární "
                    "zařízení?")) != RIdiro::IDYES)
                return false;
            break;
        // Needs the ORP code and also a valid IČZ, hence the fall into the next case.
        case TTypOdesilatele::toMobZprac:
            if (pKodOrp.trimmed().isEmpty()) return chyba(QStringLiteral("Vyplňte ORP/SOP!"));
            [[fallthrough]];
        case TTypOdesilatele::toMobSber:
            if (pOdesilatel._Loaded && !maSpravneIcz(pOdesilatel))
                return chyba(QStringLiteral("Odesílatel nemá správně vyplněné IČZ!"));
            break;
        case TTypOdesilatele::toCinnostORP:
            if (pKodOrp.trimmed().isEmpty()) return chyba(QStringLiteral("Vyplňte ORP/SOP!"));
            if (pOdesilatel._Loaded && pOdesilatel.ICP != pKodOrp)
                return chyba(QStringLiteral("IČP odesílatele se neshoduje s ORP/SOP."));
            break;
        case TTypOdesilatele::toNil: break;
    }
    return true;
}

bool KontrolaNakladekDleOdesilatele(const QString& pOrp, const TUcastnik& pUcastnik, TUcastnikPrepravy pRole,
                                    db::Database* pDB, bool& pOpravit, bool pOpravaMozna,
                                    TTypOdesilatele pTypOdesilatele, qint64 pIdPrepravy) {
    // Reset first, so that pOpravit is true on return only after the user has agreed to the
    // change.
    pOpravit = false;
    const bool jeOdesilatel = pRole == TUcastnikPrepravy::upOdesilatel;
    const bool jeNakladka = pRole == TUcastnikPrepravy::upNakladka;
    // Gives the sender being edited, or the stored one when the call comes for another role.
    auto odesilatel = [&]() {
        if (jeOdesilatel) return pUcastnik;
        TUcastnik u;
        TPrepravaClass::OdesilatelPrepravy(pDB, u, pIdPrepravy);
        return u;
    };
    switch (pTypOdesilatele) {
        case TTypOdesilatele::toStac: {
            // A transport not yet stored has no loading places to compare.
            if (pIdPrepravy <= 0) return true;
            const TUcastnik odes = odesilatel();
            int ulozenych = 0;
            const TUcastnikList seznam = seznamNakladek(pDB, pIdPrepravy, jeNakladka ? &pUcastnik : nullptr, true, &ulozenych);
            if (seznam.isEmpty()) return true;
            // Passes with no place or with one identical to the sender. One stored identical place
            // plus a new different one makes two and leads to the question below.
            if (seznam.size() == 1 && seznam.first().IdentickyJako(odes)) return true;
            if (!pOpravaMozna)
                return varovani(QStringLiteral("%1 může mít nejvýše jedno místo nakládky identické s Odesílatelem.")
                                    .arg(TTypOdesilateleClass::TypOdesilateleText(TTypOdesilatele::toStac)));
            if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Místo nakládky nesouhlasí s Odesílatelem.\r\nChcete "
                                                        "pokračovat a změnit místo nakládky podle Odesílatele?")) !=
                RIdiro::IDYES)
                return false;
            pOpravit = true;
            // Asked only when several stored places would be overwritten; one stored and one new
            // place do not trigger it. A refusal here takes back the consent given above.
            if (ulozenych > 1 &&
                RIdiro::DA_BoxQuestYesNo(QStringLiteral("Záznam přepravy obsahuje více míst nakládky, všechny budou "
                                                        "změněny podle Odesílatele.\r\nOpravdu chcete pokračovat?")) !=
                    RIdiro::IDYES) {
                pOpravit = false;
                return false;
            }
            return true;
        }
        case TTypOdesilatele::toMobSber: {
            if (!jeOdesilatel && !jeNakladka) return true;
            const TUcastnik odes = odesilatel();
            // Both IČO and IČZ must match to refuse, so another facility of the same company is
            // accepted as a loading place.
            for (const TUcastnik& n : seznamNakladek(pDB, pIdPrepravy, jeNakladka ? &pUcastnik : nullptr))
                if (n.IcoAsInt() == odes.IcoAsInt() && n.ICZ == odes.ICZ)
                    return varovani(QStringLiteral("Odesílatel se nesmí shodovat s místem nakládky."));
            return true;
        }
        case TTypOdesilatele::toMobZprac:
        case TTypOdesilatele::toCinnostORP: {
            if (!jeOdesilatel && !jeNakladka) return true;
            const TUcastnik odes = odesilatel();
            if (jeOdesilatel && DAdbtlm::DA_GetKodOrpZuj(odes.ZUJ, pDB) != pOrp)
                return varovani(QStringLiteral("ZÚJ odesílatele (%1) nespadá pod ORP (%2) přepravy.").arg(odes.ZUJ, pOrp));
            TPreprava p;
            p.Load(pDB, pIdPrepravy);
            // The code entered on the form counts only for a toMobZprac sender; otherwise the
            // stored code of the transport is used, since the loading-place editor passes pOrp
            // empty.
            const QString orp = pTypOdesilatele == TTypOdesilatele::toMobZprac && jeOdesilatel ? pOrp : p.KOD_ORP;
            // Without loading places the loop does not run and the check passes; otherwise the
            // first mismatch ends it.
            for (const TUcastnik& n : seznamNakladek(pDB, pIdPrepravy, jeNakladka ? &pUcastnik : nullptr)) {
                if (n.IcoAsInt() != odes.IcoAsInt())
                    return varovani(QStringLiteral("IČO odesílatele a místa nakládky se musí shodovat."));
                if (pTypOdesilatele == TTypOdesilatele::toMobZprac && n.ICZ != odes.ICZ)
                    return varovani(QStringLiteral("IČZ odesílatele a místa nakládky se musí shodovat."));
                if (pTypOdesilatele == TTypOdesilatele::toCinnostORP && n.ICP != odes.ICP)
                    return varovani(QStringLiteral("IČP odesílatele a místa nakládky se musí shodovat."));
                if (DAdbtlm::DA_GetKodOrpZuj(n.ZUJ, pDB) != orp)
                    return varovani(QStringLiteral("ZÚJ nakládky (%1) nespadá pod ORP (%2) přepravy.").arg(n.ZUJ, orp));
            }
            return true;
        }
        case TTypOdesilatele::toNil: break;
    }
    return true;
}
