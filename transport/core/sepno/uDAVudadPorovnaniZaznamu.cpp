// The comparison engine: both sides, the automatic and manual pairing, the equality of
// pairs and the grouped rows. The entry points that show the form or synchronise are in
// uDAVudadPorovnaniZaznamuVstupy.cpp.
#include "uDAVudadPorovnaniZaznamu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "DIdedi.h"
#include "RIdiro.h"
#include "uDAVudadTridy.h"
#include "uVudadMapovani.h"
#include "uVudadOperace.h"

// Process-wide flags, not members of an engine: a value set during one comparison stays visible to
// the next until it is reset.
bool NovePridaneVraky = false;
bool NovePridaneOdpZVraku = false;

// --- TPary -------------------------------------------------------------------------------

void TPary::Add(qint64 pIndexVurev, qint64 pIndexSepno, bool pAuto) {
    // Duplicates are not checked here. The callers keep each id in at most one pair per side:
    // pruchod skips paired items, the Propoj methods delete the old pairs first.
    FPary.append(TPar{pIndexVurev, pIndexSepno, pAuto});
}

bool TPary::Contains(qint64 pIndexVurev, qint64 pIndexSepno) const {
    for (const TPar& p : FPary)
        if (p.FIndexVurev == pIndexVurev && p.FIndexSepno == pIndexSepno) return true;
    return false;
}

bool TPary::ContainsVVurev(qint64 pId) const {
    for (const TPar& p : FPary)
        if (p.FIndexVurev == pId) return true;
    return false;
}

bool TPary::ContainsVSepno(qint64 pId) const {
    for (const TPar& p : FPary)
        if (p.FIndexSepno == pId) return true;
    return false;
}

// An index out of range gives a default pair instead of failing.
TPar TPary::Par(int pIndex) const { return pIndex >= 0 && pIndex < FPary.size() ? FPary[pIndex] : TPar(); }

void TPary::Delete(int pIndex) {
    if (pIndex >= 0 && pIndex < FPary.size()) FPary.removeAt(pIndex);
}

// Removing the first hit is enough because an id occurs in one pair at most; the return also keeps
// the loop from going on with shifted positions.
void TPary::DeleteVurev(qint64 pId) {
    for (int i = 0; i < FPary.size(); ++i)
        if (FPary[i].FIndexVurev == pId) {
            FPary.removeAt(i);
            return;
        }
}

void TPary::DeleteSepno(qint64 pId) {
    for (int i = 0; i < FPary.size(); ++i)
        if (FPary[i].FIndexSepno == pId) {
            FPary.removeAt(i);
            return;
        }
}

// --- TPorovnaniDatumCas ------------------------------------------------------------------

namespace {

// A null value becomes an invalid date-time, which the comparisons take as "not filled". A pure
// date becomes midnight of that day.
QDateTime zPole(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QDateTime();
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

// Blank text means "not filled" and does not reach the parser.
QDateTime zXs(const QString& s) {
    if (s.trimmed().isEmpty()) return QDateTime();
    return TVudadKomunikace::FromXSDateTime(s.trimmed());
}

}  // namespace

// The text and field overloads only convert and then end here, so date-times are judged by one
// rule whatever their source.
bool TPorovnaniDatumCas::ShodneDatumCas(const QDateTime& pD1, const QDateTime& pD2) {
    return SepnoStejnyCas(pD1, pD2);
}

bool TPorovnaniDatumCas::ShodneDatumCas(const QString& pXs1, const QDateTime& pD2) {
    return ShodneDatumCas(zXs(pXs1), pD2);
}

bool TPorovnaniDatumCas::ShodneDatumCas(const QString& pXs1, const QVariant& pField2) {
    return ShodneDatumCas(zXs(pXs1), zPole(pField2));
}

// Two missing dates are equal, one missing date is a difference. Without the first test an
// unfilled date on both sides would depend on how invalid dates compare.
bool TPorovnaniDatumCas::ShodneDatum(const QDate& pD1, const QDate& pD2) {
    if (!pD1.isValid() || !pD2.isValid()) return pD1.isValid() == pD2.isValid();
    return pD1 == pD2;
}

// The time of day is dropped after parsing, so 3 May 14:30 equals the local date 3 May.
bool TPorovnaniDatumCas::ShodneDatum(const QString& pXs1, const QDate& pD2) {
    return ShodneDatum(zXs(pXs1).date(), pD2);
}

bool TPorovnaniDatumCas::ShodneDatum(const QString& pXs1, const QVariant& pField2) {
    return ShodneDatum(zXs(pXs1).date(), zPole(pField2).date());
}

bool TPorovnaniDatumCas::ShodnyCas(const QTime& pT1, const QTime& pT2) {
    // No time counts as midnight (the records store midnight as none).
    const QTime a = pT1.isValid() ? pT1 : QTime(0, 0), b = pT2.isValid() ? pT2 : QTime(0, 0);
    // Milliseconds are ignored: 08:15:30.000 equals 08:15:30.750.
    return a.hour() == b.hour() && a.minute() == b.minute() && a.second() == b.second();
}

// --- The engine --------------------------------------------------------------------------

namespace {

// A copy of a transport whose lists are its own.
TPrepravaStruct hlubokaKopie(const TPrepravaStruct& p) {
    // Plain assignment copies only the shared pointers, so both structures would go on pointing to
    // the same lists and a change through one would show in the other. Each list is therefore
    // replaced by a copy; a null list stays null.
    TPrepravaStruct k = p;
    if (p.Doklady) k.Doklady = std::make_shared<TPripojenyDokladList>(*p.Doklady);
    if (p.Dopravy) k.Dopravy = std::make_shared<TDopravaUcastnikList>(*p.Dopravy);
    if (p.Nakladky) {
        k.Nakladky = std::make_shared<TUcastnikOdpadyList>(*p.Nakladky);
        // The copied loadings still point to the original waste lists, so these have to be copied
        // one level deeper.
        for (auto& n : *k.Nakladky)
            if (n.Odpady) n.Odpady = std::make_shared<TPreOdpadList>(*n.Odpady);
    }
    return k;
}

// A null list and an empty one mean the same: no wastes.
bool prazdny(const std::shared_ptr<TPreOdpadList>& l) { return !l || l->isEmpty(); }

QString tr(const QString& s) { return s.trimmed(); }

// The compared fields of the match test, in the order the passes drop them.
enum Prepinac {
    // pPocet must stay last, since it gives the number of switches and sizes Prepinace; a new
    // switch goes before it. Which switches a pairing uses, and in what order, is set by the
    // poradi vector of the pairing method.
    pIczIcp, pZuj, pObec, pUlice, pPsc, pNazev, pTel, pOdpKod, pOdpMnoz, pOdpKusy,
    pDruh, pRegTaz, pRegNav, pRegPriv, pZelVag, pVodLet, pPocet
};
using Prepinace = std::array<bool, pPocet>;

// Collects the results of single tests. The whole matches only if each test did: 11 tests with 10
// hits is no match, while no tests at all is a match.
struct Pocitadlo {
    int kontrol = 0, shod = 0;
    void operator()(bool pShoda) {
        ++kontrol;
        if (pShoda) ++shod;
    }
    bool shoda() const { return kontrol == shod; }
};

void porovnejUcastniky(const TUcastnik& o, const TUcastnik& s, const Prepinace& p, Pocitadlo& c) {
    // The IČO is tested whatever the switches say, so no automatic pass can join participants with
    // a different IČO.
    c(o.IcoAsInt() == s.IcoAsInt());
    if (p[pIczIcp]) {
        c(o.ICZ == s.ICZ);
        c(o.ICP == s.ICP);
    }
    if (p[pZuj]) c(o.ZUJ == s.ZUJ);
    if (p[pObec]) c(tr(o.OBEC) == tr(s.OBEC));
    if (p[pUlice]) c(tr(o.ULICE) == tr(s.ULICE));
    if (p[pPsc]) c(tr(o.PSC) == tr(s.PSC));
    if (p[pNazev]) c(tr(o.NAZEV) == tr(s.NAZEV));
    if (p[pTel]) c(tr(o.TEL) == tr(s.TEL));
}

// Adds a failed test when the two waste lists cannot be matched one to one under the active
// switches. Success adds nothing, which leaves the verdict to the other tests.
void porovnejOdpady(const std::shared_ptr<TPreOdpadList>& o, const std::shared_ptr<TPreOdpadList>& s,
                    const Prepinace& p, Pocitadlo& c) {
    // With the three waste switches off, even a different number of wastes does not prevent the
    // match.
    if (!p[pOdpKod] && !p[pOdpMnoz] && !p[pOdpKusy]) return;
    if (prazdny(o) && prazdny(s)) return;
    if (prazdny(o) || prazdny(s) || o->size() != s->size()) {
        c(false);
        return;
    }
    // Marks the SEPNO wastes already used, so that one of them cannot answer for two local ones.
    // With local amounts 5 and 5 against 5 and 7 under the same code, the first 5 takes the only
    // partner, the second finds none and the test fails.
    QList<bool> vzaty(s->size(), false);
    for (const TPreOdpad& a : *o) {
        bool nasel = false;
        for (int i = 0; i < s->size() && !nasel; ++i) {
            if (vzaty[i]) continue;
            const TPreOdpad& b = (*s)[i];
            if (p[pOdpKod] && a.KOD_ODP != b.KOD_ODP) continue;
            if (p[pOdpMnoz] && !TPorovnaniZaznamuSepno::ShodneMnozstvi(a.MNOZSTVI, b.MNOZSTVI)) continue;
            if (p[pOdpKusy] && a.POCET_KUSU != b.POCET_KUSU) continue;
            vzaty[i] = true;
            nasel = true;
        }
        if (!nasel) c(false);
    }
}

bool shodaNakladek(const TUcastnikOdpady& o, const TUcastnikOdpady& s, const Prepinace& p) {
    Pocitadlo c;
    porovnejUcastniky(o.Ucastnik, s.Ucastnik, p, c);
    porovnejOdpady(o.Odpady, s.Odpady, p, c);
    return c.shoda();
}

bool shodaDoprav(const TDopravaUcastnik& o, const TDopravaUcastnik& s, const Prepinace& p) {
    Pocitadlo c;
    porovnejUcastniky(o.Ucastnik, s.Ucastnik, p, c);
    const TDoprava &a = o.Doprava, &b = s.Doprava;
    if (p[pDruh]) c(a.DRUH_DOPRAVY == b.DRUH_DOPRAVY);
    if (p[pRegTaz]) c(tr(a.REG_ZNAC_TAZ_VOZU) == tr(b.REG_ZNAC_TAZ_VOZU));
    if (p[pRegNav]) c(tr(a.REG_CIS_NAVESU) == tr(b.REG_CIS_NAVESU));
    if (p[pRegPriv]) c(tr(a.REG_ZNAC_PRIVESU) == tr(b.REG_ZNAC_PRIVESU));
    if (p[pZelVag]) c(tr(a.CIS_ZEL_VAGONU) == tr(b.CIS_ZEL_VAGONU));
    if (p[pVodLet]) c(tr(a.CIS_VOD_LET_ZASILKY) == tr(b.CIS_VOD_LET_ZASILKY));
    return c.shoda();
}

// The switches of a pass: the first pPocetZapnutych of the order are on.
Prepinace prepinace(const std::vector<Prepinac>& pPoradi, size_t pPocetZapnutych) {
    // The initialisation turns everything off, so a switch absent from pPoradi stays off in each
    // pass. The carrier order has no pIczIcp, for example, and ICZ and ICP therefore play no part
    // in pairing carriers.
    Prepinace p{};
    for (size_t i = 0; i < pPocetZapnutych && i < pPoradi.size(); ++i) p[pPoradi[i]] = true;
    return p;
}

// One greedy pass: each unpaired local item takes the first unpaired SEPNO item that matches.
template <class T, class Id, class Shoda>
void pruchod(const QList<T>& pO, const QList<T>& pS, TPary& pPary, Id pId, Shoda pShoda) {
    // Pairs already in the list are respected, manual ones included. That lets the callers run
    // ever weaker passes over the same list: a later pass only adds pairs and cannot take a
    // partner away from an earlier one. Since pairing is tracked by id, ids must be unique within
    // each side.
    for (const T& o : pO) {
        if (pPary.ContainsVVurev(pId(o))) continue;
        for (const T& s : pS) {
            if (pPary.ContainsVSepno(pId(s))) continue;
            if (pShoda(o, s)) {
                pPary.Add(pId(o), pId(s), true);
                // The item has its partner; going on would pair it a second time.
                break;
            }
        }
    }
}

}  // namespace

// Absorbs rounding of floating-point amounts. The tolerance is 1e-12 of the smaller amount, but at
// least 1e-12, so it also works around zero. For 1000 and 1000.0000000005 it is 1e-9 against a
// difference of 5e-10: equal. For 1000 and 1000.001 it is the same 1e-9: different.
bool TPorovnaniZaznamuSepno::ShodneMnozstvi(double pA, double pB) {
    const double tol = std::max(std::min(std::fabs(pA), std::fabs(pB)) * 1e-12, 1e-12);
    return std::fabs(pA - pB) <= tol;
}

TPorovnaniZaznamuSepno::TPorovnaniZaznamuSepno(db::Database* pDb, qint64 pIdPre, qint64 pIdEvid,
                                               const QString& pIcol)
    : TPorovnaniZaznamuSepno(pDb, pIdPre, pIdEvid, pIcol, TPrepravaStruct()) {}

// A detail with a filled ICOL is used as the SEPNO side and saves the download. It is copied in
// depth, so the caller's lists and the engine's do not influence each other. The local side stays
// empty until PorovnaniSeSepnem loads it.
TPorovnaniZaznamuSepno::TPorovnaniZaznamuSepno(db::Database* pDb, qint64 pIdPre, qint64 pIdEvid,
                                               const QString& pIcol, const TPrepravaStruct& pPrepravaDetail)
    : FIdPre(pIdPre), FIdEvid(pIdEvid), FIcol(pIcol), FDB(pDb) {
    FPrepravaDB.Clear();
    FPrepravaWS = hlubokaKopie(pPrepravaDetail);
}

TPorovnaniZaznamuSepno::~TPorovnaniZaznamuSepno() = default;

// Stores a copy, so the caller keeps ownership of its object; null drops the settings held so far.
void TPorovnaniZaznamuSepno::NastavParametry(const TParametryPripojeni* pParametry) {
    FParametryPripojeni.reset(pParametry ? new TParametryPripojeni(*pParametry) : nullptr);
}

bool TPorovnaniZaznamuSepno::ZjistitPrepravuVSepno() {
    // A filled ICOL is the sign that the detail is already here. Repeated comparisons on one
    // engine therefore work with the same SEPNO data and do not download it again.
    if (!FPrepravaWS.PREPRAVA.ICOL.trimmed().isEmpty()) return true;
    TDetailPrepravy d(FDB, FIdPre, FIcol, FParametryPripojeni.get());
    d.FSilent = FSilent;
    const TResultRun r = d.Run();
    bool ok = false;
    if (r != TResultRun::rrTrue) {
        // On failure FPrepravaWS stays as it was and the reason is passed on in FError.
        FError = d.FError;
    } else {
        TPrepravaStruct st;
        d.GetDetailPrepravy(st);
        FPrepravaWS = hlubokaKopie(st);
        ok = true;
    }
    // The settings are taken over from the download after a failure too, so the next download on
    // this engine starts from them. The engine becomes the owner of the returned object.
    FParametryPripojeni.reset(d.ParametryPripojeni());
    return ok;
}

// Brings in both sides and pairs them from scratch. Manual pairs are lost on a repeated call,
// because the three lists are cleared. False means only that the SEPNO detail could not be
// obtained.
bool TPorovnaniZaznamuSepno::PorovnaniSeSepnem() {
    if (!ZjistitPrepravuVSepno()) return false;
    FPrepravaDB.Clear();
    // A record without a positive id, or one that fails to load, leaves the local side empty. The
    // comparison still goes on, and what SEPNO holds then comes out as unpaired.
    if (FIdPre > 0 && !FPrepravaDB.LoadFromDB(FDB, FIdPre)) FPrepravaDB.Clear();
    FParyNakl.FPary.clear();
    FParyOdp.FPary.clear();
    FParyDopr.FPary.clear();
    SparujNakladky();
    // Must follow SparujNakladky, since wastes are looked for only within paired loadings.
    SparujOdpady();
    SparujDopravy();
    return true;
}

// Starts with all ten switches and drops them from the end of the order: first pieces, amount and
// waste code, then phone, name and the address parts. The strict passes go first so that exact
// counterparts find each other before a weaker test could give one of them away. Loadings that
// differ only in phone are joined in the fifth pass, where six switches are left.
void TPorovnaniZaznamuSepno::SparujNakladky() {
    if (!FPrepravaDB.Nakladky || !FPrepravaWS.Nakladky) return;
    static const std::vector<Prepinac> poradi{pIczIcp, pZuj, pObec, pUlice, pPsc, pNazev, pTel, pOdpKod, pOdpMnoz, pOdpKusy};
    // The last pass keeps two switches, so IČO, ICZ, ICP and ZUJ must agree in any automatic pair.
    for (size_t zapnuto = poradi.size(); zapnuto >= 2; --zapnuto) {
        const Prepinace p = prepinace(poradi, zapnuto);
        pruchod(*FPrepravaDB.Nakladky, *FPrepravaWS.Nakladky, FParyNakl,
                [](const TUcastnikOdpady& n) { return n.NAKLADKA.ID; },
                [&p](const TUcastnikOdpady& o, const TUcastnikOdpady& s) { return shodaNakladek(o, s, p); });
    }
}

// Pairs wastes inside each loading pair in four steps: code, category, amount and pieces; then
// without pieces; then without amount; finally by code alone. Wastes with the same code and
// category but amounts 5 and 6 are joined in step 3. Wastes already paired are skipped, so the
// method can run again after a manual change.
void TPorovnaniZaznamuSepno::SparujOdpady() {
    for (const TPar& par : FParyNakl.FPary) {
        const TUcastnikOdpady o = FPrepravaDB.NakladkaByID(par.FIndexVurev);
        const TUcastnikOdpady s = FPrepravaWS.NakladkaByID(par.FIndexSepno);
        if (!o.Odpady || !s.Odpady) continue;
        for (int krok = 1; krok <= 4; ++krok) {
            pruchod(*o.Odpady, *s.Odpady, FParyOdp, [](const TPreOdpad& x) { return x.ID; },
                    [krok](const TPreOdpad& a, const TPreOdpad& b) {
                        if (a.KOD_ODP != b.KOD_ODP) return false;
                        if (krok <= 3 && a.KTG != b.KTG) return false;
                        if (krok <= 2 && !ShodneMnozstvi(a.MNOZSTVI, b.MNOZSTVI)) return false;
                        if (krok <= 1 && a.POCET_KUSU != b.POCET_KUSU) return false;
                        return true;
                    });
        }
    }
}

// Same principle as for loadings, but the weakening goes down to no switches at all: the last pass
// joins carriers by IČO alone.
void TPorovnaniZaznamuSepno::SparujDopravy() {
    if (!FPrepravaDB.Dopravy || !FPrepravaWS.Dopravy) return;
    static const std::vector<Prepinac> poradi{pZuj, pObec, pUlice, pPsc, pNazev, pTel,
                                              pDruh, pRegTaz, pRegNav, pRegPriv, pZelVag, pVodLet};
    // The counter is unsigned, so it is tested before it is lowered: the body sees 12 down to 0,
    // and a condition of the form >= 0 would not end the loop.
    for (size_t zapnuto = poradi.size() + 1; zapnuto-- > 0;) {
        const Prepinace p = prepinace(poradi, zapnuto);
        pruchod(*FPrepravaDB.Dopravy, *FPrepravaWS.Dopravy, FParyDopr,
                [](const TDopravaUcastnik& d) { return d.Doprava.ID; },
                [&p](const TDopravaUcastnik& o, const TDopravaUcastnik& s) { return shodaDoprav(o, s, p); });
    }
}

// --- Equality ----------------------------------------------------------------------------

bool TPorovnaniZaznamuSepno::ShodnaHlavicka(const TPreprava& o, const TPreprava& s) {
    using D = TPorovnaniDatumCas;
    // Handover and takeover are compared as separate days and times, where a missing time equals
    // midnight; the other moments are compared as whole date-times.
    return o.ICOL == s.ICOL && o.KYVADLO == s.KYVADLO && o.KYVADLO_POCET == s.KYVADLO_POCET && o.STAV == s.STAV &&
           D::ShodneDatum(o.DATUM_PREDANI, s.DATUM_PREDANI) && D::ShodneDatum(o.DATUM_PREVZETI, s.DATUM_PREVZETI) &&
           D::ShodnyCas(o.CAS_PREDANI, s.CAS_PREDANI) && D::ShodnyCas(o.CAS_PREVZETI, s.CAS_PREVZETI) &&
           D::ShodneDatumCas(o.DATCAS_OHLASENI, s.DATCAS_OHLASENI) &&
           D::ShodneDatumCas(o.DATCAS_ZRUSENI, s.DATCAS_ZRUSENI) &&
           D::ShodneDatumCas(o.DATCAS_OPRAVY, s.DATCAS_OPRAVY) &&
           D::ShodneDatumCas(o.DATCAS_POTVRZENI, s.DATCAS_POTVRZENI) &&
           D::ShodneDatumCas(o.DATCAS_STORNOVANI, s.DATCAS_STORNOVANI);
}

bool TPorovnaniZaznamuSepno::ShodnaNakladka(const TUcastnik& o, const TUcastnik& s) {
    // The phone is not judged here, although pairing uses it to pick the better partner. Loadings
    // joined only after the phone was dropped can therefore still be equal.
    return o.ICO == s.ICO && o.ICZ == s.ICZ && o.ICP == s.ICP && tr(o.NAZEV) == tr(s.NAZEV) &&
           tr(o.ULICE) == tr(s.ULICE) && tr(o.OBEC) == tr(s.OBEC) && o.PSC == s.PSC && o.ZUJ == s.ZUJ;
}

// These are the conditions of step 1 in SparujOdpady. An automatic pair from a later step differs
// in at least one of them and is reported as unequal.
bool TPorovnaniZaznamuSepno::ShodnyOdpad(const TPreOdpad& o, const TPreOdpad& s) {
    return o.KOD_ODP == s.KOD_ODP && o.KTG == s.KTG && ShodneMnozstvi(o.MNOZSTVI, s.MNOZSTVI) &&
           o.POCET_KUSU == s.POCET_KUSU;
}

bool TPorovnaniZaznamuSepno::ShodnaDoprava(const TDopravaUcastnik& o, const TDopravaUcastnik& s) {
    const TUcastnik &a = o.Ucastnik, &b = s.Ucastnik;
    const TDoprava &x = o.Doprava, &y = s.Doprava;
    // Unlike for a loading, the phone counts here, while ICZ and ICP do not, which agrees with the
    // switches used for pairing carriers.
    return a.ICO == b.ICO && tr(a.NAZEV) == tr(b.NAZEV) && tr(a.ULICE) == tr(b.ULICE) && tr(a.OBEC) == tr(b.OBEC) &&
           a.PSC == b.PSC && a.ZUJ == b.ZUJ && a.TEL == b.TEL && x.DRUH_DOPRAVY == y.DRUH_DOPRAVY &&
           tr(x.REG_ZNAC_TAZ_VOZU) == tr(y.REG_ZNAC_TAZ_VOZU) && tr(x.REG_CIS_NAVESU) == tr(y.REG_CIS_NAVESU) &&
           tr(x.REG_ZNAC_PRIVESU) == tr(y.REG_ZNAC_PRIVESU) && tr(x.CIS_ZEL_VAGONU) == tr(y.CIS_ZEL_VAGONU) &&
           tr(x.CIS_VOD_LET_ZASILKY) == tr(y.CIS_VOD_LET_ZASILKY);
}

// Relies on the pairs made by PorovnaniSeSepnem. Anything unpaired on either side decides at once;
// only then are the header, the pairs and the attached documents compared. Pairing alone is not
// enough, because the weaker passes also join items that differ.
bool TPorovnaniZaznamuSepno::JsouShodne() const {
    if (NesparovaneNakladky(false) || NesparovaneOdpady(false) || NesparovaneDopravy(false)) return false;
    if (!ShodnaHlavicka(FPrepravaDB.PREPRAVA, FPrepravaWS.PREPRAVA)) return false;
    for (const TPar& p : FParyNakl.FPary)
        if (!ShodnaNakladka(FPrepravaDB.NakladkaByID(p.FIndexVurev).Ucastnik,
                            FPrepravaWS.NakladkaByID(p.FIndexSepno).Ucastnik))
            return false;
    for (const TPar& p : FParyOdp.FPary)
        if (!ShodnyOdpad(FPrepravaDB.OdpadByID(p.FIndexVurev), FPrepravaWS.OdpadByID(p.FIndexSepno))) return false;
    for (const TPar& p : FParyDopr.FPary)
        if (!ShodnaDoprava(FPrepravaDB.DopravaByID(p.FIndexVurev), FPrepravaWS.DopravaByID(p.FIndexSepno)))
            return false;
    // Documents are not paired; each list is turned into one text and the texts must be identical.
    return TPripojeneDokladyClass::AsStringProPorovnani(FPrepravaDB.Doklady.get()) ==
           TPripojeneDokladyClass::AsStringProPorovnani(FPrepravaWS.Doklady.get());
}

// --- Unpaired items ----------------------------------------------------------------------

namespace {

// Walks the wastes through their loadings and stops at the first one that satisfies f. Missing
// lists count as empty.
template <class F>
bool nejakyOdpad(const TPrepravaStruct& p, F f) {
    if (!p.Nakladky) return false;
    for (const auto& n : *p.Nakladky)
        if (n.Odpady)
            for (const auto& o : *n.Odpady)
                if (f(o)) return true;
    return false;
}

}  // namespace

// With pJenNaStraneVUREV only local loadings without a partner matter; otherwise one left on
// either side is enough.
bool TPorovnaniZaznamuSepno::NesparovaneNakladky(bool pJenNaStraneVUREV) const {
    if (FPrepravaDB.Nakladky)
        for (const auto& n : *FPrepravaDB.Nakladky)
            if (!FParyNakl.ContainsVVurev(n.NAKLADKA.ID)) return true;
    if (!pJenNaStraneVUREV && FPrepravaWS.Nakladky)
        for (const auto& n : *FPrepravaWS.Nakladky)
            if (!FParyNakl.ContainsVSepno(n.NAKLADKA.ID)) return true;
    return false;
}

bool TPorovnaniZaznamuSepno::NesparovaneOdpady(bool pJenNaStraneVUREV) const {
    if (nejakyOdpad(FPrepravaDB, [this](const TPreOdpad& o) { return !FParyOdp.ContainsVVurev(o.ID); })) return true;
    return !pJenNaStraneVUREV &&
           nejakyOdpad(FPrepravaWS, [this](const TPreOdpad& o) { return !FParyOdp.ContainsVSepno(o.ID); });
}

bool TPorovnaniZaznamuSepno::NesparovaneDopravy(bool pJenNaStraneVUREV) const {
    if (FPrepravaDB.Dopravy)
        for (const auto& d : *FPrepravaDB.Dopravy)
            if (!FParyDopr.ContainsVVurev(d.Doprava.ID)) return true;
    if (!pJenNaStraneVUREV && FPrepravaWS.Dopravy)
        for (const auto& d : *FPrepravaWS.Dopravy)
            if (!FParyDopr.ContainsVSepno(d.Doprava.ID)) return true;
    return false;
}

// Looks only at SEPNO wastes without a local partner; once a waste is paired, its code no longer
// matters here.
bool TPorovnaniZaznamuSepno::NesparovaneOdpadySepno_Vraky() const {
    return nejakyOdpad(FPrepravaWS, [this](const TPreOdpad& o) {
        return !FParyOdp.ContainsVSepno(o.ID) && TPreOdpadClass::OdpadJeVrak(o.KOD_ODP);
    });
}

bool TPorovnaniZaznamuSepno::NesparovaneOdpadySepno_ZVraku() const {
    return nejakyOdpad(FPrepravaWS, [this](const TPreOdpad& o) {
        return !FParyOdp.ContainsVSepno(o.ID) && RIdiro::DA_OdpadZVraku(o.KOD_ODP);
    });
}

// Different codes within a pair can come only from manual pairing, since each step of SparujOdpady
// requires the same code. The UN number is taken from the local waste.
bool TPorovnaniZaznamuSepno::SparovanSpatnyOdpadSUnCislem() const {
    for (const TPar& p : FParyOdp.FPary) {
        const TPreOdpad o = FPrepravaDB.OdpadByID(p.FIndexVurev);
        const TPreOdpad s = FPrepravaWS.OdpadByID(p.FIndexSepno);
        if (o.KOD_ODP != s.KOD_ODP && !o.ADR_UNCISLO.trimmed().isEmpty()) return true;
    }
    return false;
}

// Moves the local side in memory under another record id, together with its carriers, loadings and
// documents; nothing is written to the database. The pairs stay valid, because they hold the ids
// of the items and not of the transport.
void TPorovnaniZaznamuSepno::NastavNoveIdPrepravy(qint64 pIdPre) {
    FIdPre = pIdPre;
    FPrepravaDB.PREPRAVA.ID = pIdPre;
    if (FPrepravaDB.Dopravy)
        for (auto& d : *FPrepravaDB.Dopravy) d.Doprava.PREPRAVA = pIdPre;
    if (FPrepravaDB.Nakladky)
        for (auto& n : *FPrepravaDB.Nakladky) n.NAKLADKA.ID_PREPRAVA = pIdPre;
    if (FPrepravaDB.Doklady)
        for (auto& k : *FPrepravaDB.Doklady) k.ID_PREPRAVA = pIdPre;
}

// --- Manual pairing ----------------------------------------------------------------------

void TPorovnaniZaznamuSepno::PropojNakladky(qint64 pIdO, qint64 pIdS) {
    // Nothing changes unless both ids are positive.
    if (pIdO <= 0 || pIdS <= 0) return;
    // Both items must be released first, or one of them would end up in two pairs. With pairs 1-11
    // and 2-12, joining 1 with 12 removes both and adds 1-12, which leaves 2 and 11 unpaired.
    FParyNakl.DeleteVurev(pIdO);
    FParyNakl.DeleteSepno(pIdS);
    FParyNakl.Add(pIdO, pIdS, false);
    // The new loading pair opens its wastes to automatic pairing. This only adds pairs; wastes
    // that already have a partner keep it.
    SparujOdpady();
}

void TPorovnaniZaznamuSepno::PropojOdpady(qint64 pIdO, qint64 pIdS) {
    if (pIdO <= 0 || pIdS <= 0) return;
    FParyOdp.DeleteVurev(pIdO);
    FParyOdp.DeleteSepno(pIdS);
    // The false marks the pair as manual. ZrusRucniSparovaniOdpadu finds it by this mark and
    // ZrusAutoSparovaniOdpadu leaves it alone.
    FParyOdp.Add(pIdO, pIdS, false);
}

void TPorovnaniZaznamuSepno::PropojDopravy(qint64 pIdO, qint64 pIdS) {
    if (pIdO <= 0 || pIdS <= 0) return;
    FParyDopr.DeleteVurev(pIdO);
    FParyDopr.DeleteSepno(pIdS);
    FParyDopr.Add(pIdO, pIdS, false);
}

void TPorovnaniZaznamuSepno::ZrusAutoSparovaniOdpadu(qint64 pIdNaklO, qint64 pIdNaklS) {
    // Goes from the end, because a deletion shifts the pairs behind it.
    for (int i = FParyOdp.Count() - 1; i >= 0; --i) {
        const TPar p = FParyOdp.Par(i);
        if (!p.FAuto) continue;
        // One end on either loading is enough, so a pair whose other waste lies on a different
        // loading is dropped too.
        if (FPrepravaDB.OdpadJeNaNakladce(p.FIndexVurev, pIdNaklO) ||
            FPrepravaWS.OdpadJeNaNakladce(p.FIndexSepno, pIdNaklS))
            FParyOdp.Delete(i);
    }
}

// Searches from the start again after each deletion, as the positions have shifted. Each round
// removes one manual pair, so the loop ends. The released loadings stay unpaired; no new pairing
// is started.
void TPorovnaniZaznamuSepno::ZrusRucniSparovaniNakladek() {
    for (;;) {
        int i = 0;
        while (i < FParyNakl.Count() && FParyNakl.Par(i).FAuto) ++i;
        if (i >= FParyNakl.Count()) return;
        const TPar p = FParyNakl.Par(i);
        // The automatic waste pairs rested on this loading pair and go with it; manual waste pairs
        // remain.
        ZrusAutoSparovaniOdpadu(p.FIndexVurev, p.FIndexSepno);
        FParyNakl.Delete(i);
    }
}

void TPorovnaniZaznamuSepno::ZrusRucniSparovaniOdpadu() {
    for (int i = FParyOdp.Count() - 1; i >= 0; --i)
        if (!FParyOdp.Par(i).FAuto) FParyOdp.Delete(i);
}

void TPorovnaniZaznamuSepno::ZrusRucniSparovaniDopravy() {
    for (int i = FParyDopr.Count() - 1; i >= 0; --i)
        if (!FParyDopr.Par(i).FAuto) FParyDopr.Delete(i);
}

// --- Grouped rows ------------------------------------------------------------------------

std::unique_ptr<TSdruzeneNakladkyList> TPorovnaniZaznamuSepno::SdruzeneNakladky() const {
    // The rows come in a fixed sequence: pairs in the order they were made, then loadings found
    // only locally, then those found only in SEPNO.
    auto l = std::make_unique<TSdruzeneNakladkyList>();
    for (const TPar& p : FParyNakl.FPary) {
        TSdruzeneNakladky r;
        r.NakO = FPrepravaDB.NakladkaByID(p.FIndexVurev);
        r.NakS = FPrepravaWS.NakladkaByID(p.FIndexSepno);
        // The state speaks of the loading's participant only; differences in its wastes show in
        // the rows of SdruzeneOdpady.
        r.StavPorovnani = ShodnaNakladka(r.NakO.Ucastnik, r.NakS.Ucastnik) ? TStavPorovnani::spSparovanoShodne
                                                                          : TStavPorovnani::spSparovanoNeshodne;
        l->append(r);
    }
    if (FPrepravaDB.Nakladky)
        for (const auto& n : *FPrepravaDB.Nakladky)
            if (!FParyNakl.ContainsVVurev(n.NAKLADKA.ID)) {
                // A one-sided row keeps the default StavPorovnani, since there is nothing to
                // compare it with.
                TSdruzeneNakladky r;
                r.NakO = n;
                r.NakS.Clear();
                l->append(r);
            }
    if (FPrepravaWS.Nakladky)
        for (const auto& n : *FPrepravaWS.Nakladky)
            if (!FParyNakl.ContainsVSepno(n.NAKLADKA.ID)) {
                TSdruzeneNakladky r;
                r.NakO.Clear();
                r.NakS = n;
                l->append(r);
            }
    // No rows means null, not an empty list, so the caller has to test the result.
    if (l->isEmpty()) return nullptr;
    return l;
}

std::unique_ptr<TSdruzeneOdpadyList> TPorovnaniZaznamuSepno::SdruzeneOdpady(qint64 pIdNaklO, qint64 pIdNaklS) const {
    auto l = std::make_unique<TSdruzeneOdpadyList>();
    for (const TPar& p : FParyOdp.FPary) {
        // Both ends must lie on the two given loadings. A waste paired with one on another loading
        // is in no row here, because the parts below take only unpaired wastes.
        if (!FPrepravaDB.OdpadJeNaNakladce(p.FIndexVurev, pIdNaklO) ||
            !FPrepravaWS.OdpadJeNaNakladce(p.FIndexSepno, pIdNaklS))
            continue;
        TSdruzeneOdpady r;
        r.OdpO = GetVurevOdpadById(p.FIndexVurev);
        r.OdpS = GetSepnoOdpadById(p.FIndexSepno);
        r.StavPorovnani =
            ShodnyOdpad(r.OdpO, r.OdpS) ? TStavPorovnani::spSparovanoShodne : TStavPorovnani::spSparovanoNeshodne;
        l->append(r);
    }
    const TUcastnikOdpady o = FPrepravaDB.NakladkaByID(pIdNaklO);
    // An id that is not positive stands for a missing loading on that side, so a one-sided loading
    // row lists just its own wastes.
    if (pIdNaklO > 0 && o.Odpady)
        for (const TPreOdpad& x : *o.Odpady)
            if (!FParyOdp.ContainsVVurev(x.ID)) {
                TSdruzeneOdpady r;
                r.OdpO = x;
                // The category text is worked out with the header of the waste's own side;
                // GetVurevOdpadById and GetSepnoOdpadById do the same for the paired rows.
                r.OdpO.KategorieText = KategorieText(x, FPrepravaDB);
                l->append(r);
            }
    const TUcastnikOdpady s = FPrepravaWS.NakladkaByID(pIdNaklS);
    if (pIdNaklS > 0 && s.Odpady)
        for (const TPreOdpad& x : *s.Odpady)
            if (!FParyOdp.ContainsVSepno(x.ID)) {
                TSdruzeneOdpady r;
                r.OdpS = x;
                r.OdpS.KategorieText = KategorieText(x, FPrepravaWS);
                l->append(r);
            }
    if (l->isEmpty()) return nullptr;
    return l;
}

// Builds the rows in the same sequence as SdruzeneNakladky and likewise returns null when there
// are none.
std::unique_ptr<TSdruzeneDopravyList> TPorovnaniZaznamuSepno::SdruzeneDopravy() const {
    auto l = std::make_unique<TSdruzeneDopravyList>();
    for (const TPar& p : FParyDopr.FPary) {
        TSdruzeneDopravy r;
        r.DopO = FPrepravaDB.DopravaByID(p.FIndexVurev);
        r.DopS = FPrepravaWS.DopravaByID(p.FIndexSepno);
        r.StavPorovnani =
            ShodnaDoprava(r.DopO, r.DopS) ? TStavPorovnani::spSparovanoShodne : TStavPorovnani::spSparovanoNeshodne;
        l->append(r);
    }
    if (FPrepravaDB.Dopravy)
        for (const auto& d : *FPrepravaDB.Dopravy)
            if (!FParyDopr.ContainsVVurev(d.Doprava.ID)) {
                TSdruzeneDopravy r;
                r.DopO = d;
                r.DopS.Clear();
                l->append(r);
            }
    if (FPrepravaWS.Dopravy)
        for (const auto& d : *FPrepravaWS.Dopravy)
            if (!FParyDopr.ContainsVSepno(d.Doprava.ID)) {
                TSdruzeneDopravy r;
                r.DopO.Clear();
                r.DopS = d;
                l->append(r);
            }
    if (l->isEmpty()) return nullptr;
    return l;
}

// The catalogue category is read once per waste code and kept for the life of the engine, so a
// later change in KATALOG is not seen. An empty answer is kept as well, which saves repeated
// queries for an unknown code. The final text is not cached, because it also depends on the
// waste's own category and on the transport's SEPNO_NE and handover date.
QString TPorovnaniZaznamuSepno::KategorieText(const TPreOdpad& pOdpad, const TPrepravaStruct& pStrana) const {
    if (!FKatalogKtg) FKatalogKtg = std::make_unique<QHash<QString, QString>>();
    auto it = FKatalogKtg->find(pOdpad.KOD_ODP);
    if (it == FKatalogKtg->end()) {
        const QString ktg = FDB ? DIdedi::DA_SqlGetString(QStringLiteral("select KTG from KATALOG where KOD_ODP = :KOD"),
                                                          FDB, QString(), nullptr,
                                                          {{QStringLiteral("KOD"), pOdpad.KOD_ODP}})
                                : QString();
        // The iterator must be replaced by the inserted one; the old one is end() and cannot be
        // read below.
        it = FKatalogKtg->insert(pOdpad.KOD_ODP, ktg);
    }
    return TPreOdpadClass::Ktg(FDB, pOdpad.KOD_ODP, it.value(), pOdpad.KTG, pStrana.PREPRAVA.SEPNO_NE,
                               pStrana.PREPRAVA.DATUM_PREDANI);
}

// The text is filled in the returned copy only; the stored waste stays as loaded.
TPreOdpad TPorovnaniZaznamuSepno::GetVurevOdpadById(qint64 pId) const {
    TPreOdpad o = FPrepravaDB.OdpadByID(pId);
    o.KategorieText = KategorieText(o, FPrepravaDB);
    return o;
}

TPreOdpad TPorovnaniZaznamuSepno::GetSepnoOdpadById(qint64 pId) const {
    TPreOdpad o = FPrepravaWS.OdpadByID(pId);
    o.KategorieText = KategorieText(o, FPrepravaWS);
    return o;
}

// --- Comparison only -------------------------------------------------------------------

bool TPorovnaniZaznamuSepno::PorovnaniProste(db::Database* pDb, qint64 pIdPre, qint64 pIdEvid,
                                             const TParametryPripojeni* pParametryPripojeni, bool pSilent,
                                             bool& pShodne) {
    // Set before anything can fail, so after a return of false the caller does not read a stale
    // verdict. The return value says whether the comparison took place, pShodne how it ended.
    pShodne = false;
    TPreprava h;
    h.Load(pDb, pIdPre);
    // The ICOL of the local record tells the engine which SEPNO entry to fetch.
    TPorovnaniZaznamuSepno e(pDb, pIdPre, pIdEvid, h.ICOL);
    // Settings and silence must be in place before the comparison, since the download inside it
    // uses both.
    e.NastavParametry(pParametryPripojeni);
    e.FSilent = pSilent;
    if (!e.PorovnaniSeSepnem()) return false;
    pShodne = e.JsouShodne();
    return true;
}
