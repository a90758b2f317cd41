// Electrical-equipment groups, equipment codes and the seat-or-establishment choice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>

#include "AEdit.h"
#include "TransportDb.h"
#include "fDAVudadSidloProvoz.h"
#include "uElOdber.h"

namespace {
// The two dates are neighbouring days on either side of the change of editions, so a pair of cases
// that differs just in the date shows the switch itself.
const QDate d2018(2018, 12, 31), d2019(2019, 1, 1);
}

TEST(ElOdber, CodesOfTheYearsSet) {
    // The lookup minds the case of letters, trims blanks and depends on the date: "4a" holds from
    // 2019 but "4A" does not, " 5 " passes, and "Z" is a group of 2018 while "z" is not.
    struct {
        const char* pismeno;
        QDate datum;
        bool platne;
    } pripady[] = {{"4a", d2019, true},  {"4a", d2018, false}, {"S", d2019, false}, {"S", d2018, true},
                   {"4A", d2019, false}, {"4A", d2018, false}, {" 5 ", d2019, true}, {"Z", d2018, true},
                   {"z", d2018, false}};
    for (const auto& p : pripady)
        EXPECT_EQ(TElOdber::PlatnePismeno(QString::fromLatin1(p.pismeno), p.datum), p.platne)
            << p.pismeno << " " << p.datum.year();
    EXPECT_EQ(TElOdber::CiselnikElektroSkupin(d2018).size(), 12);
    EXPECT_EQ(TElOdber::CiselnikElektroSkupin(d2019).size(), 7);
    TElektroSkupina s;
    // Unlike PlatnePismeno above, this lookup takes the lower-case "z" and still finds the group
    // of 2018.
    ASSERT_TRUE(TElOdber::ElektroskupinaByPismeno(QStringLiteral("z"), d2018, s));
    EXPECT_EQ(s.Nazev, QStringLiteral("Výbojky a zářivky"));
    // The name is overwritten with a marker so that the next call can show that a failed lookup
    // leaves the caller's structure as it was.
    s.Nazev = QStringLiteral("beze změny");
    EXPECT_FALSE(TElOdber::ElektroskupinaByPismeno(QStringLiteral("Z"), d2019, s));
    EXPECT_EQ(s.Nazev, QStringLiteral("beze změny"));
}

TEST(ElOdber, MappingAndLists) {
    for (const char* v : {"4", "4a"})
        EXPECT_EQ(TElOdber::ElektroSkupinaPodleVazby(QString::fromLatin1(v), d2019).Nazev,
                  QStringLiteral("Velká zařízení kromě solárních panelů"));
    // "5a" is a group of 2018 alone. Asked for in 2019 it gives an empty structure, so callers
    // have to test Cislo or Nazev for emptiness.
    const TElektroSkupina zadna = TElOdber::ElektroSkupinaPodleVazby(QStringLiteral("5a"), d2019);
    EXPECT_TRUE(zadna.Cislo.isEmpty());
    EXPECT_TRUE(zadna.Nazev.isEmpty());
    // The list comes already quoted and separated for use in SQL. It has 7 items for 2019 and 12
    // for 2018, the same sizes as CiselnikElektroSkupin gives.
    EXPECT_EQ(TElOdber::ElektroskupinyForSQL(2019), QStringLiteral("'1', '2', '3', '4a', '4b', '5', '6'"));
    EXPECT_EQ(TElOdber::ElektroskupinyForSQL(2018),
              QStringLiteral("'1', '2', '3', '4a', '4b', '5', '5a', '6', '7', '8', '9', '10'"));
    EXPECT_EQ(TElOdber::ElektrozarPlatnost(2018), 2000);
    EXPECT_EQ(TElOdber::ElektrozarPlatnost(2019), 2019);
}

TEST(ElOdber, EquipmentCodes) {
    TransportDb d;
    d.t.exec(QStringLiteral("INSERT INTO ELEKTROZAR (KOD_ELEK, PLATI_OD, POPIS) VALUES ('4a1', 2019, 'Pračky');"
                            "INSERT INTO ELEKTROZAR (KOD_ELEK, PLATI_OD, POPIS) VALUES ('4a', 2019, 'Velká');"
                            "INSERT INTO ELEKTROZAR (KOD_ELEK, PLATI_OD, POPIS) VALUES ('10', 2019, 'Deset');"
                            "INSERT INTO ELEKTROZAR (KOD_ELEK, PLATI_OD, POPIS) VALUES ('V1', 2000, 'Lednice')"));
    // The result is true for a wrong code, so EXPECT_FALSE means that the code is accepted.
    EXPECT_FALSE(TElOdber::ChybnyKodElektro(d.db(), QStringLiteral("4a1"), d2019));
    EXPECT_FALSE(TElOdber::ChybnyKodElektro(d.db(), QStringLiteral("4a"), d2019));
    // A stored row is not enough: '10' has one for 2019 and is still wrong, as 10 is missing from
    // that year's groups, while '4a' is among them and passes.
    EXPECT_TRUE(TElOdber::ChybnyKodElektro(d.db(), QStringLiteral("10"), d2019));
    EXPECT_TRUE(TElOdber::ChybnyKodElektro(d.db(), QStringLiteral("777"), d2019));
    EXPECT_TRUE(TElOdber::ChybnyKodElektro(d.db(), QStringLiteral("4a1"), d2018));  // another edition
    // The last argument is the first year of the edition (PLATI_OD), not the year of a transport.
    // A transport of 2018 has to go through ElektrozarPlatnost first, which turns 2018 into 2000.
    const TElektrozar z = TElOdber::GetElektrozar(d.db(), QStringLiteral("V1"), 2000);
    EXPECT_TRUE(z.JeVyplneno());
    EXPECT_EQ(z.FPopis, QStringLiteral("Lednice"));
    EXPECT_EQ(z.TextPlatnosti(), QStringLiteral("platnost do roku 2018"));
    EXPECT_FALSE(TElOdber::GetElektrozar(d.db(), QStringLiteral("V1"), 2019).JeVyplneno());
}

TEST(SidloProvoz, SeatOrEstablishment) {
    TransportDb d;
    d.t.exec(QStringLiteral(
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, KOD_PRO, NAZEV1) VALUES (1, 1, 'P', 123, '0', 'Sídlo a.s.');"
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, KOD_PRO, ICZ, NAZEV1) VALUES (2, 1, 'P', 123, '7', "
        "'CZA00007', 'Provoz Jih');"
        "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, NAZEV1) VALUES (3, 'P', 'Bez sídla')"));
    // Its own seat: no form.
    EXPECT_EQ(TfrmDAVudadSidloProvoz::p_Open(1, d.db()), 1);
    {
        // Subject 2 is an establishment under seat 1. The form starts on the establishment, pads
        // the number 123 to eight digits and adds KOD_PRO after a dot, but leaves the dot out for
        // the seat.
        TfrmDAVudadSidloProvoz f(d.db(), 2, 1);
        EXPECT_TRUE(f.rbProvoz->isChecked());
        EXPECT_EQ(f.edtProvozIco->text(), QStringLiteral("00000123.7"));
        EXPECT_EQ(f.edtProvozIdent->text(), QStringLiteral("CZA00007"));
        EXPECT_EQ(f.edtSidloIco->text(), QStringLiteral("00000123"));
        EXPECT_EQ(f.edtSidloNazev->text(), QStringLiteral("Sídlo a.s."));
    }
    // p_Open blocks in a modal loop, so the clicks must be queued before the call; the timer then
    // fires inside that loop. ASSERT_NE leaves just the lambda, not the test.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<TfrmDAVudadSidloProvoz*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->rbSidlo->setChecked(true);
        f->btnOk->click();
    });
    EXPECT_EQ(TfrmDAVudadSidloProvoz::p_Open(2, d.db()), 1);
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<TfrmDAVudadSidloProvoz*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->edtSidloNazev->text().isEmpty());
        f->rbSidlo->setChecked(true);
        f->btnOk->click();
    });
    // Subject 3 has no superior subject, so choosing the seat gives -1. That differs from 0, the
    // result of Storno below.
    EXPECT_EQ(TfrmDAVudadSidloProvoz::p_Open(3, d.db()), -1);
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<TfrmDAVudadSidloProvoz*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->btnStorno->click();
    });
    EXPECT_EQ(TfrmDAVudadSidloProvoz::p_Open(2, d.db()), 0);
}
