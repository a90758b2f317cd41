// Filling the transport records from the part types of a SEPNO detail response.
#include "uDAVudadTridy.h"
#include "uSepnoDetail.h"

// Copies the parts of a SEPNO response into the transport records, without touching the database.
// Each FillFromWSResponse clears its record first and returns false for a null part, so no values
// from an earlier use survive. Loading places and carriers are composite: one response part fills
// both a participant and the record of its role, and a loading place also brings its list of
// wastes. The list loaders build on these methods and return a null pointer for a missing or empty
// list, so callers must test the pointer before using it.
bool TUcastnik::FillFromWSResponse(const UcastnikPrepravyModel8* pUcastnik) {
    Clear();
    if (!pUcastnik) return false;
    ID = pUcastnik->Identita();
    ICO = pUcastnik->Ico.trimmed();
    ICP = pUcastnik->Icp.trimmed();
    ICZ = pUcastnik->Icz.trimmed();
    NAZEV = pUcastnik->Nazev.trimmed();
    OBEC = pUcastnik->Obec.trimmed();
    ULICE = pUcastnik->Ulice.trimmed();
    PSC = pUcastnik->Psc.trimmed();
    ZUJ = pUcastnik->Zuj.trimmed();
    TEL = pUcastnik->Telefon.trimmed();
    // Set only after all fields are copied; the early return for a null part leaves the flag as
    // Clear made it.
    _Loaded = true;
    return true;
}

// A carrier part supplies no ICP or ICZ here, so those two fields stay as Clear left them.
bool TUcastnik::FillFromWSResponse(const Dopravce8* pDoprava) {
    Clear();
    if (!pDoprava) return false;
    ID = pDoprava->Identita();
    ICO = pDoprava->Ico.trimmed();
    NAZEV = pDoprava->Nazev.trimmed();
    OBEC = pDoprava->Obec.trimmed();
    ULICE = pDoprava->Ulice.trimmed();
    PSC = pDoprava->Psc.trimmed();
    ZUJ = pDoprava->Zuj.trimmed();
    TEL = pDoprava->Telefon.trimmed();
    _Loaded = true;
    return true;
}

// The telephone is not taken from a loading place, so TEL stays as Clear left it.
bool TUcastnik::FillFromWSResponse(const MistoNakladky8* pNakladka) {
    Clear();
    if (!pNakladka) return false;
    ID = pNakladka->Identita();
    ICO = pNakladka->Ico.trimmed();
    ICP = pNakladka->Icp.trimmed();
    ICZ = pNakladka->Icz.trimmed();
    NAZEV = pNakladka->Nazev.trimmed();
    OBEC = pNakladka->Obec.trimmed();
    ULICE = pNakladka->Ulice.trimmed();
    PSC = pNakladka->Psc.trimmed();
    ZUJ = pNakladka->Zuj.trimmed();
    _Loaded = true;
    return true;
}

// Takes only the identity and the order number; the name and address of the same part go into a
// TUcastnik, and TUcastnikOdpady keeps the two together.
bool TNakladka::FillFromWSResponse(const MistoNakladky8* pNakladka) {
    Clear();
    if (!pNakladka) return false;
    ID = pNakladka->Identita();
    PORADOVE_CISLO = pNakladka->PoradoveCislo;
    return true;
}

bool TDoprava::FillFromWSResponse(const Dopravce8* pDoprava) {
    Clear();
    if (!pDoprava) return false;
    ID = pDoprava->Identita();
    PORADI_DOPRAVCE = pDoprava->PoradoveCislo;
    // The vehicle, wagon and consignment marks are copied as received, without the trimming used
    // for participants.
    REG_ZNAC_TAZ_VOZU = pDoprava->RZTaznehoVozu;
    REG_CIS_NAVESU = pDoprava->RCNavesu;
    REG_ZNAC_PRIVESU = pDoprava->RZPrivesu;
    CIS_ZEL_VAGONU = pDoprava->CisloZelezVagonu;
    CIS_VOD_LET_ZASILKY = pDoprava->CisloVodniLeteckeZasilky;
    DRUH_DOPRAVY = TDopravaClass::DruhFromWS(pDoprava->DruhDopravy);
    return true;
}

bool TPreOdpad::FillFromWSResponse(const Odpad8* pOdpad) {
    Clear();
    if (!pOdpad) return false;
    ID = pOdpad->Identita();
    PORADOVE_CISLO = pOdpad->PoradoveCislo;
    KOD_ODP = pOdpad->KatalogoveCislo;
    KTG = pOdpad->Kategorie == QLatin1String("O") ? pOdpad->Kategorie : QString();
    MNOZSTVI = FromXSDecimal(pOdpad->Mnozstvi);
    // A missing piece count is stored as 0, so afterwards it cannot be told from a reported zero.
    POCET_KUSU = pOdpad->PocetKusu.value_or(0);
    return true;
}

// Spreads one loading place over three members, so the participant and the loading record carry
// the same ID. The results of the inner calls need no test, because the null case has already
// returned.
bool TUcastnikOdpady::FillFromWSResponse(const MistoNakladky8* pNakladka) {
    Clear();
    if (!pNakladka) return false;
    Ucastnik.FillFromWSResponse(pNakladka);
    NAKLADKA.FillFromWSResponse(pNakladka);
    // Stays null when the place lists no wastes, so test Odpady before going through it.
    Odpady = TPreOdpadClass::LoadFromWsResponse(pNakladka->Odpady.get());
    return true;
}

// Both halves are filled from the same part and share its ID, which ties the transport data to the
// carrier's address.
bool TDopravaUcastnik::FillFromWSResponse(const Dopravce8* pDoprava) {
    Clear();
    if (!pDoprava) return false;
    Doprava.FillFromWSResponse(pDoprava);
    Ucastnik.FillFromWSResponse(pDoprava);
    return true;
}

// Maps the service's kinds of transport to the numbers 1 to 5 kept in DRUH_DOPRAVY, for example
// Vodni to 3. Zero means that no kind was given or that the value is none of those listed.
quint16 TDopravaClass::DruhFromWS(std::optional<TDruhDopravyKod> pDruh) {
    if (!pDruh) return 0;
    // With no default branch, a compiler can warn when the enumeration gains a kind that has no
    // number here.
    switch (*pDruh) {
        case TDruhDopravyKod::Silnicni: return 1;
        case TDruhDopravyKod::Zeleznicni: return 2;
        case TDruhDopravyKod::Vodni: return 3;
        case TDruhDopravyKod::Letecka: return 4;
        case TDruhDopravyKod::Kombinovana: return 5;
    }
    return 0;
}

std::shared_ptr<TDopravaUcastnikList> TDopravaClass::LoadFromWsResponse(
    const QList<std::shared_ptr<Dopravce8>>* pDopravci) {
    if (!pDopravci || pDopravci->isEmpty()) return nullptr;
    auto out = std::make_shared<TDopravaUcastnikList>();
    for (const auto& d : *pDopravci) {
        TDopravaUcastnik du;
        // The result is not tested: a null element is appended as a cleared record, so the output
        // has as many items as the input, in the same order. The loaders of loading places and
        // wastes behave alike.
        du.FillFromWSResponse(d.get());
        out->append(du);
    }
    return out;
}

std::shared_ptr<TUcastnikOdpadyList> TNakladkaClass::LoadFromWsResponse(
    const QList<std::shared_ptr<MistoNakladky8>>* pNakladky) {
    if (!pNakladky || pNakladky->isEmpty()) return nullptr;
    auto out = std::make_shared<TUcastnikOdpadyList>();
    for (const auto& n : *pNakladky) {
        TUcastnikOdpady uo;
        uo.FillFromWSResponse(n.get());
        out->append(uo);
    }
    return out;
}

// Called for each loading place, so every place owns a separate list of wastes.
std::shared_ptr<TPreOdpadList> TPreOdpadClass::LoadFromWsResponse(const QList<std::shared_ptr<Odpad8>>* pOdpady) {
    if (!pOdpady || pOdpady->isEmpty()) return nullptr;
    auto out = std::make_shared<TPreOdpadList>();
    for (const auto& o : *pOdpady) {
        TPreOdpad r;
        r.FillFromWSResponse(o.get());
        out->append(r);
    }
    return out;
}

std::shared_ptr<TPripojenyDokladList> TPripojeneDokladyClass::LoadFromWSResponse(const QStringList* pDoklady) {
    if (!pDoklady || pDoklady->isEmpty()) return nullptr;
    auto out = std::make_shared<TPripojenyDokladList>();
    for (const QString& t : *pDoklady) {
        TPripojenyDoklad d;
        // Only TEXT is set, exactly as received; blank texts are kept as items too.
        d.TEXT = t;
        out->append(d);
    }
    return out;
}
