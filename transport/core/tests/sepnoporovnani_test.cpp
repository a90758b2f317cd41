// The comparison engine of a local transport record with its SEPNO detail: pairing,
// equality and manual linking. The SEPNO side is handed in (nothing is downloaded).
#include <gtest/gtest.h>

#include <algorithm>

#include "DIdedi.h"
#include "SepnoFixture.h"
#include "SepnoPorovnaniFixture.h"
#include "uDAVudadPorovnaniZaznamu.h"

namespace {

using sepnotest::Sheet;
using sepnotest::ucastnik;
using sepnotest::sepnoZ;
using sepnotest::nastavIcol;
using sepnotest::pridejNakladku;

// Owns the engine and runs the comparison in its constructor, so a test starts with the pairs
// already made. idPre 0 stands for the fixture's sheet; another value, such as -1 for no local
// record, is passed on as it is.
struct Porovnani {
    std::unique_ptr<TPorovnaniZaznamuSepno> e;
    Porovnani(Sheet& s, const TPrepravaStruct& sepno, qint64 idPre = 0) {
        e = std::make_unique<TPorovnaniZaznamuSepno>(s.d.db(), idPre ? idPre : s.idPre, 1, QString(), sepno);
        EXPECT_TRUE(e->PorovnaniSeSepnem());
    }
    TPorovnaniZaznamuSepno* operator->() { return e.get(); }
};

// The SEPNO side is built from the stored sheet itself, so everything has to pair without help:
// one loading place, its two wastes and one carrier.
TEST(SepnoPorovnani, TwinOfTheStoredSheetIsEqualAndFullyPairedAutomatically) {
    Sheet s;
    nastavIcol(s);
    Porovnani p(s, sepnoZ(s.d.db(), s.idPre));
    EXPECT_EQ(p->FParyNakl.Count(), 1);
    EXPECT_EQ(p->FParyOdp.Count(), 2);
    EXPECT_EQ(p->FParyDopr.Count(), 1);
    for (const TPary* pary : {&p->FParyNakl, &p->FParyOdp, &p->FParyDopr})
        for (const TPar& par : pary->FPary) EXPECT_TRUE(par.FAuto);
    EXPECT_TRUE(p->JsouShodne());
    EXPECT_FALSE(p->NesparovaneNakladky(false));
    // The fixture's 0.1 + 0.2 against 0.3 is one quantity.
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    (*(*ws.Nakladky)[0].Odpady)[0].MNOZSTVI = 0.3;
    Porovnani q(s, ws);
    EXPECT_TRUE(q->JsouShodne());
}

TEST(SepnoPorovnani, DifferencesOutsideTheComparedValuesKeepTheSidesEqual) {
    Sheet s;
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    ws.PREPRAVA.KOD_ORP = QStringLiteral("9999");
    ws.ODESILATEL.NAZEV = QStringLiteral("Jiný odesílatel");
    ws.PREPRAVA.TYP_ODESILATELE = 3;
    Porovnani p(s, ws);
    EXPECT_TRUE(p->JsouShodne());
    // The sheet still carries the three differences from above, which left the sides equal, so
    // this fourth one alone makes them differ.
    ws.PREPRAVA.KYVADLO_POCET = 4;
    Porovnani q(s, ws);
    EXPECT_FALSE(q->JsouShodne());
}

TEST(SepnoPorovnani, LoadingPlacesPairByAllTheirValuesWhateverTheirOrder) {
    Sheet s;
    nastavIcol(s);
    TUcastnik b = ucastnik(QStringLiteral("4711"), QStringLiteral("Provozovna"));
    b.OBEC = QStringLiteral("Praha");
    // The same wastes and quantities as at the fixture's loading place. They cannot tell the two
    // places apart, so the pairing has to rest on the participants.
    const qint64 idB = pridejNakladku(s, b, {{QStringLiteral("150110"), 0.1 + 0.2}, {QStringLiteral("160104"), 1.5}});
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    std::reverse(ws.Nakladky->begin(), ws.Nakladky->end());  // B', A'
    Porovnani p(s, ws);
    ASSERT_EQ(p->FParyNakl.Count(), 2);
    const qint64 idA = (*p->FPrepravaDB.Nakladky)[0].NAKLADKA.ID;
    // A'  is the second SEPNO loading place now, B' the first.
    EXPECT_TRUE(p->FParyNakl.Contains(idA, (*ws.Nakladky)[1].NAKLADKA.ID));
    EXPECT_TRUE(p->FParyNakl.Contains(idB, (*ws.Nakladky)[0].NAKLADKA.ID));
    EXPECT_TRUE(p->JsouShodne());
}

TEST(SepnoPorovnani, WastesOfTheSameCodePairByQuantityAndAPieceCountDifferenceShows) {
    Sheet s;
    nastavIcol(s);
    // Two wastes with one code, so the code alone does not say which belongs to which.
    const qint64 idN = pridejNakladku(s, ucastnik(QStringLiteral("5"), QStringLiteral("Druhá")),
                                      {{QStringLiteral("150110"), 1.5}, {QStringLiteral("150110"), 2.5}});
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    auto& druha = (*ws.Nakladky)[1];
    ASSERT_EQ(druha.Odpady->size(), 2);
    // Pairing by position would now put 1.5 against 2.5. The rows below must instead match by
    // quantity, each equal to its counterpart.
    std::swap((*druha.Odpady)[0].MNOZSTVI, (*druha.Odpady)[1].MNOZSTVI);  // 2.5, 1.5
    (*(*ws.Nakladky)[0].Odpady)[1].POCET_KUSU = 3;                     // the first place: pieces differ
    Porovnani p(s, ws);
    ASSERT_EQ(p->FParyNakl.Count(), 2);
    const auto odpady = p->SdruzeneOdpady(idN, druha.NAKLADKA.ID);
    ASSERT_TRUE(odpady);
    ASSERT_EQ(odpady->size(), 2);
    for (const TSdruzeneOdpady& r : *odpady) {
        EXPECT_DOUBLE_EQ(r.OdpO.MNOZSTVI, r.OdpS.MNOZSTVI);
        EXPECT_EQ(r.StavPorovnani, TStavPorovnani::spSparovanoShodne);
    }
    // The first loading place is paired in spite of the pieces; its waste pair differs.
    const qint64 idA = (*p->FPrepravaDB.Nakladky)[0].NAKLADKA.ID;
    const auto prvni = p->SdruzeneOdpady(idA, (*ws.Nakladky)[0].NAKLADKA.ID);
    ASSERT_TRUE(prvni);
    ASSERT_EQ(prvni->size(), 2);
    EXPECT_EQ((*prvni)[0].StavPorovnani, TStavPorovnani::spSparovanoShodne);
    // The second waste, 160104, is paired by its code and quantity although SEPNO has 3 pieces.
    // The pair is kept and marked as different, and that one row makes the whole sheet differ.
    EXPECT_EQ((*prvni)[1].StavPorovnani, TStavPorovnani::spSparovanoNeshodne);
    EXPECT_FALSE((*prvni)[1].OdpO.KategorieText.isEmpty());
    EXPECT_FALSE(p->JsouShodne());
}

TEST(SepnoPorovnani, LoadingPlacesWithAnotherNumberOfWastesPairOnlyWithoutComparingWastes) {
    Sheet s;
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    TUcastnikOdpady& n = (*ws.Nakladky)[0];
    // A copy with an id of its own, giving three wastes on the SEPNO side against two local ones.
    TPreOdpad navic = (*n.Odpady)[0];
    navic.ID = 7777;
    n.Odpady->append(navic);  // the same code once more
    n.Ucastnik.TEL = QStringLiteral("123");  // pass 4 compares the phone: it must not pair there
    Porovnani p(s, ws);
    EXPECT_EQ(p->FParyNakl.Count(), 1);  // pass 5, without the phone and the wastes
    EXPECT_EQ(p->FParyOdp.Count(), 2);
    // The argument picks the side: false asks about SEPNO, where the added waste is left over,
    // true about the local record, where both wastes found a partner.
    EXPECT_TRUE(p->NesparovaneOdpady(false));
    EXPECT_FALSE(p->NesparovaneOdpady(true));
    EXPECT_FALSE(p->JsouShodne());
}

TEST(SepnoPorovnani, IcoWithLeadingZerosPairsButTheLoadingPlaceDiffers) {
    Sheet s;
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    (*ws.Nakladky)[0].Ucastnik.ICO = QStringLiteral("00004711");
    Porovnani p(s, ws);
    // For pairing, 00004711 and 4711 are one company. The comparison of the values that follows is
    // stricter and reports the paired place as different.
    ASSERT_EQ(p->FParyNakl.Count(), 1);
    const auto r = p->SdruzeneNakladky();
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[0].StavPorovnani, TStavPorovnani::spSparovanoNeshodne);
    EXPECT_FALSE(p->JsouShodne());
}

// Each side has a single carrier, and the two share no company number, name, place, kind of
// transport or registration. They are still paired as the last ones left, and the row is marked as
// different.
TEST(SepnoPorovnani, CarriersWithoutIcoAndNothingInCommonPairLast) {
    Sheet s;
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    TDopravaUcastnik& d = (*ws.Dopravy)[0];
    // Removes the number from the local carrier in the database. The SEPNO side was built before
    // this and loses its number by the new participant assigned below.
    DIdedi::DA_SqlExec(QStringLiteral("update ELP_UCASTNIK set ELU_ICO = null where ELU_ID = :ID"), s.d.db(),
                       {{QStringLiteral("ID"), d.Doprava.UCASTNIK_PREPRAVY}});
    s.d.commit();
    d.Ucastnik = TUcastnik();
    d.Ucastnik.NAZEV = QStringLiteral("Úplně jiný");
    d.Ucastnik.ZUJ = QStringLiteral("500011");
    d.Doprava.DRUH_DOPRAVY = 2;
    d.Doprava.REG_ZNAC_TAZ_VOZU = QStringLiteral("1A2 3456");
    Porovnani p(s, ws);
    ASSERT_EQ(p->FParyDopr.Count(), 1);
    const auto r = p->SdruzeneDopravy();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 1);
    EXPECT_EQ((*r)[0].StavPorovnani, TStavPorovnani::spSparovanoNeshodne);
}

TEST(SepnoPorovnani, ManualLinkPairsTheWastesAndItsCancellationUnpairsThem) {
    Sheet s;
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    // The SEPNO loading place has another company and a third waste: nothing pairs.
    TUcastnikOdpady& n = (*ws.Nakladky)[0];
    // Another company keeps the places apart, and the third waste makes the number of wastes
    // differ too.
    n.Ucastnik.ICO = QStringLiteral("999");
    TPreOdpad treti = (*n.Odpady)[0];
    treti.ID = 5000000000LL;  // beyond 32 bits
    treti.KOD_ODP = QStringLiteral("170101");
    n.Odpady->append(treti);
    Porovnani p(s, ws);
    EXPECT_EQ(p->FParyNakl.Count(), 0);
    // The wastes have equal counterparts, but they are paired only within paired loading places.
    EXPECT_EQ(p->FParyOdp.Count(), 0);
    EXPECT_TRUE(p->NesparovaneNakladky(true));
    const qint64 idO = (*p->FPrepravaDB.Nakladky)[0].NAKLADKA.ID;
    const auto radky = p->SdruzeneNakladky();
    ASSERT_TRUE(radky);
    // One row for each unpaired place; the side without a counterpart carries the id -1.
    ASSERT_EQ(radky->size(), 2);
    EXPECT_EQ((*radky)[0].NakS.NAKLADKA.ID, -1);
    EXPECT_EQ((*radky)[1].NakO.NAKLADKA.ID, -1);

    // An id of 0 or -1 names no loading place, so both calls must leave the pairs as they are.
    p->PropojNakladky(idO, 0);
    p->PropojNakladky(-1, n.NAKLADKA.ID);
    EXPECT_EQ(p->FParyNakl.Count(), 0);

    p->PropojNakladky(idO, n.NAKLADKA.ID);
    ASSERT_EQ(p->FParyNakl.Count(), 1);
    EXPECT_FALSE(p->FParyNakl.Par(0).FAuto);
    // Linking the places by hand also pairs their wastes automatically, two of the three.
    EXPECT_EQ(p->FParyOdp.Count(), 2);
    EXPECT_FALSE(p->NesparovaneOdpady(true));
    EXPECT_TRUE(p->NesparovaneOdpady(false));  // the third SEPNO waste

    const qint64 idOdpO = (*(*p->FPrepravaDB.Nakladky)[0].Odpady)[0].ID;
    // A waste belongs to one pair at most: the automatic pair is dissolved and the manual one
    // added, so the count stays at 2.
    p->PropojOdpady(idOdpO, treti.ID);  // takes the waste from its automatic pair
    EXPECT_TRUE(p->FParyOdp.Contains(idOdpO, treti.ID));
    EXPECT_EQ(p->FParyOdp.Count(), 2);
    EXPECT_TRUE(p->SparovanSpatnyOdpadSUnCislem() == false);  // the local waste has no UN number

    // Takes away the linked places and the waste pair made automatically with them, which brings
    // the wastes from 2 to 1. The manual waste pair has to be cancelled separately.
    p->ZrusRucniSparovaniNakladek();
    EXPECT_EQ(p->FParyNakl.Count(), 0);
    EXPECT_EQ(p->FParyOdp.Count(), 1);  // the manual waste pair stays
    p->ZrusRucniSparovaniOdpadu();
    EXPECT_EQ(p->FParyOdp.Count(), 0);
}

// The id -1 leaves the local side empty. Nothing is then unpaired locally, while on the SEPNO side
// the loading place and its two wastes are, and the sides do not count as equal.
TEST(SepnoPorovnani, WithoutALocalRecordEverySepnoItemIsUnpaired) {
    Sheet s;
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    Porovnani p(s, ws, -1);
    EXPECT_EQ(p->FParyNakl.Count() + p->FParyOdp.Count() + p->FParyDopr.Count(), 0);
    EXPECT_FALSE(p->NesparovaneNakladky(true));
    EXPECT_TRUE(p->NesparovaneNakladky(false));
    EXPECT_FALSE(p->JsouShodne());
    const auto n = p->SdruzeneNakladky();
    ASSERT_TRUE(n);
    ASSERT_EQ(n->size(), 1);
    EXPECT_EQ((*n)[0].StavPorovnani, TStavPorovnani::spNesparovano);
    EXPECT_EQ((*n)[0].NakO.NAKLADKA.ID, -1);
    // With -1 for the local place the rows list the wastes of the SEPNO place alone.
    const auto o = p->SdruzeneOdpady(-1, (*n)[0].NakS.NAKLADKA.ID);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->size(), 2);
    EXPECT_TRUE(p->NesparovaneOdpadySepno_Vraky());  // 160104
}

// The loading places and transports hold the id of their sheet themselves. If one of them kept the
// old id, it would no longer belong to the renumbered record.
TEST(SepnoPorovnani, NewIdReachesEveryLocalPart) {
    Sheet s;
    nastavIcol(s);
    Porovnani p(s, sepnoZ(s.d.db(), s.idPre));
    p->NastavNoveIdPrepravy(77);
    EXPECT_EQ(p->FIdPre, 77);
    EXPECT_EQ(p->FPrepravaDB.PREPRAVA.ID, 77);
    EXPECT_EQ((*p->FPrepravaDB.Nakladky)[0].NAKLADKA.ID_PREPRAVA, 77);
    EXPECT_EQ((*p->FPrepravaDB.Dopravy)[0].Doprava.PREPRAVA, 77);
}

// Times are compared to the whole second: 30.200 and 30.900 are the same, 30 and 31 are not. Two
// empty values are equal, an empty one and midnight are not.
TEST(SepnoPorovnaniDatumCas, SecondsCountMillisecondsDoNot) {
    using D = TPorovnaniDatumCas;
    const QDate den(2025, 7, 15);
    struct {
        QDateTime a, b;
        bool shodne;
    } pripady[] = {
        {QDateTime(den, QTime(10, 15, 30, 200)), QDateTime(den, QTime(10, 15, 30, 900)), true},
        {QDateTime(den, QTime(10, 15, 30)), QDateTime(den, QTime(10, 15, 31)), false},
        {QDateTime(den, QTime(10, 15, 30)), QDateTime(den.addDays(1), QTime(10, 15, 30)), false},
        {QDateTime(), QDateTime(), true},
        {QDateTime(), QDateTime(den, QTime(0, 0)), false},
    };
    for (const auto& c : pripady) EXPECT_EQ(D::ShodneDatumCas(c.a, c.b), c.shodne) << c.a.toString().toStdString() << " / " << c.b.toString().toStdString();
    EXPECT_TRUE(D::ShodnyCas(QTime(10, 15, 30, 200), QTime(10, 15, 30, 900)));
    EXPECT_FALSE(D::ShodnyCas(QTime(10, 15, 30), QTime(10, 15, 31)));
    // Unlike a date with time, a bare empty time equals midnight.
    EXPECT_TRUE(D::ShodnyCas(QTime(), QTime(0, 0)));
    EXPECT_TRUE(D::ShodneDatum(QDate(), QDate()));
    EXPECT_FALSE(D::ShodneDatum(QDate(), den));
    // A SEPNO text in another offset is the Prague time it stands for.
    EXPECT_TRUE(D::ShodneDatumCas(QStringLiteral("2025-07-15T08:00:00Z"), QDateTime(den, QTime(10, 0))));
    // An empty text and an empty variant both mean no value, so they match.
    EXPECT_TRUE(D::ShodneDatumCas(QString(), QVariant()));
    // The time of day is dropped after the conversion to Prague time: 23:30 at +02:00 is still 15
    // July there.
    EXPECT_TRUE(D::ShodneDatum(QStringLiteral("2025-07-15T23:30:00+02:00"), QVariant(den)));
}

// 0.1 + 0.2 misses 0.3 by about 5.6e-17 and counts as equal, while 1.5 against 1.5000001 is a real
// difference. Next to zero a purely relative limit would shrink to nothing, yet 0 and 1e-13 have
// to be equal.
TEST(SepnoPorovnani, QuantitiesAreEqualWithinARelativeTolerance) {
    EXPECT_TRUE(TPorovnaniZaznamuSepno::ShodneMnozstvi(0.1 + 0.2, 0.3));
    EXPECT_TRUE(TPorovnaniZaznamuSepno::ShodneMnozstvi(0, 1e-13));
    EXPECT_FALSE(TPorovnaniZaznamuSepno::ShodneMnozstvi(1.5, 1.5000001));
    EXPECT_FALSE(TPorovnaniZaznamuSepno::ShodneMnozstvi(0, 0.001));
}

// A pair holds the local id first, then the SEPNO id, then the automatic flag. Delete takes a
// position, the other two removals take an id of one side.
TEST(SepnoPorovnani, PairListRemovesByIdAndIgnoresABadPosition) {
    TPary p;
    p.Add(1, 5000000000LL, true);
    p.Add(2, 3, false);
    // With two pairs the positions are 0 and 1, so 7 and -1 must be ignored without touching the
    // list.
    p.Delete(7);
    p.Delete(-1);
    EXPECT_EQ(p.Count(), 2);
    EXPECT_TRUE(p.ContainsVSepno(5000000000LL));
    // Removing by the SEPNO id takes the whole pair, so its local id 1 is gone as well. The id
    // needs 64 bits; cut to 32 it would become 705032704.
    p.DeleteSepno(5000000000LL);
    EXPECT_FALSE(p.ContainsVVurev(1));
    p.DeleteVurev(2);
    EXPECT_EQ(p.Count(), 0);
}

}  // namespace
