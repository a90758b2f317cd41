/*
 * Checks the ADR label texts, the stored rows of table A and of the waste templates, and the
 * points that decide whether a transport falls under the small-quantity exemption. The helper
 * below writes a transport with one loading place and its wastes and commits it. The calculator or
 * the result form then gets the database and the transport's id and reads the wastes back from
 * there. A calculator has results after Vypocitat, which the tests call first. Quantities go in as
 * tonnes and come out as kilograms and points in Czech number format.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

#include "RIdiro.h"
#include "TransportDb.h"
#include "fDAPodlimitniPreprava.h"
#include "uDAADR.h"
#include "uDAPodlimitniPreprava.h"
#include "uDAVudadZaznamy.h"

namespace {

// One waste row as the calculation reads it. The mass is in tonnes, while litres are per package
// and count together with the number of packages. A row with tisk false is left out of the points
// but can still report category 0.
struct Odpad {
    const char* ktg;
    const char* un;
    double tuny;
    double litry;
    int kusy;
    bool tisk;
};

// One transport with one loading place holding the wastes.
qint64 preprava(TransportDb& d, const std::vector<Odpad>& odpady) {
    TPreprava p;
    const qint64 id = p.Insert(d.db());
    TUcastnik u;
    u.NAZEV = QStringLiteral("Místo");
    TNakladka n;
    n.PORADOVE_CISLO = 1;
    n.ID_PREPRAVA = id;
    // The participant is inserted first because the loading place stores its id.
    n.ID_UCASTNIK = u.Insert(d.db());
    n.Insert(d.db());
    int poradi = 1;
    for (const Odpad& x : odpady) {
        TPreOdpad o;
        o.PORADOVE_CISLO = poradi++;
        // The wastes hang on the loading place and not on the transport, so the loading place must
        // have been inserted and have its ID before this loop.
        o.NAKLADKA = n.ID;
        o.KOD_ODP = QStringLiteral("130205");
        o.ADR_PREP_KTG = QString::fromLatin1(x.ktg);
        o.ADR_UNCISLO = QString::fromLatin1(x.un);
        o.MNOZSTVI = x.tuny;
        o.POCET_LT = x.litry;
        o.ADR_POCET_KUSU = x.kusy;
        o.ADR_TISK = x.tisk;
        o.Insert(d.db());
    }
    // The records above were written in the default transaction; committing here gives the
    // calculation finished rows to start from.
    d.commit();
    return id;
}

}  // namespace

// The part before the first plus is the main label and all the rest is secondary, so 2.1+5.1+8
// splits into 2.1 and 5.1+8. In print the secondary part stands in brackets.
TEST(AdrData, LabelTexts) {
    QString h, v;
    TDaADR::BezpZnacADR32ToHlavniVedlejsi(QStringLiteral("2.1+5.1+8"), h, v);
    EXPECT_EQ(h, QStringLiteral("2.1"));
    EXPECT_EQ(v, QStringLiteral("5.1+8"));
    EXPECT_EQ(TDaADR::BezpZnacHlavniVedlejsiToTisk(h, v), QStringLiteral("2.1 (5.1+8)"));
    // Both strings still hold the previous result, so this also proves that a single label clears
    // the secondary part and does not leave 5.1+8 in it.
    TDaADR::BezpZnacADR32ToHlavniVedlejsi(QStringLiteral("8"), h, v);
    EXPECT_EQ(h, QStringLiteral("8"));
    EXPECT_TRUE(v.isEmpty());
    EXPECT_EQ(TDaADR::BezpZnacADR32ToTisk(QStringLiteral("3+6.1")), QStringLiteral("3 (6.1)"));
    EXPECT_EQ(TDaADR::BezpZnacADR32ToTisk(QStringLiteral("8")), QStringLiteral("8"));
    // The way back must not leave a trailing plus when there is no secondary label.
    EXPECT_EQ(TDaADR::BezpZnacToADR32(QStringLiteral("3"), QString()), QStringLiteral("3"));
    EXPECT_EQ(TDaADR::BezpZnacToADR32(QStringLiteral("3"), QStringLiteral("6.1")), QStringLiteral("3+6.1"));
}

TEST(AdrData, RowsOfTableA) {
    TransportDb d;
    // Row 1 has no DATUM and counts as valid, row 2 is the same substance with a DATUM and does
    // not, and row 3 leaves most columns NULL.
    d.t.exec(QStringLiteral(
        "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, TRIDA, PREP_KTG, "
        "TUNEL_KOD, IDC_NEBEZP) VALUES (1, '1203', 'BENZIN', 'F1', 'II', '3', '3', '2', 'D/E', '33');"
        "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, TRIDA, DATUM) "
        "VALUES (2, '1203', 'BENZIN staré', 'F1', 'II', '3', '3', '2010-01-01');"
        "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, KLASIFIKACE, OBAL_SKUP, TRIDA) VALUES (3, '1993', 'F1', 'III', '3');"));
    TAdr32A a;
    a.LoadFromDB(d.db(), 1);
    EXPECT_EQ(a.ID_TAB32A, 1);
    EXPECT_EQ(a.NAZEV, QStringLiteral("BENZIN"));
    EXPECT_EQ(a.TUNEL_KOD, QStringLiteral("D/E"));
    EXPECT_EQ(a.IDC_NEBEZP, QStringLiteral("33"));
    EXPECT_FALSE(a.DATUM.isValid());
    a.LoadFromDB(d.db(), 2);
    EXPECT_EQ(a.DATUM, QDate(2010, 1, 1));
    // The record still holds row 2 here. A missing id must wipe it and set the id to -1, or the
    // old substance would pass for the one asked for.
    a.LoadFromDB(d.db(), 99);
    EXPECT_TRUE(a.UNCISLO.isEmpty());
    EXPECT_EQ(a.ID_TAB32A, -1);
    EXPECT_THROW(a.LoadFromQueryDataset(d.db()), std::runtime_error);

    EXPECT_EQ(TDaADR::PocetUnCislaVTabulce(d.db(), QStringLiteral("1203")), 1);  // only valid rows
    EXPECT_EQ(TDaADR::PocetUnCislaVTabulce(d.db(), QStringLiteral("9999")), 0);
    // Searches by packing group, class and classification code, and unlike the count above it
    // returns dated rows too, here rows 1 and 2.
    auto l = TDaADR::LoadAdrData(d.db(), QStringLiteral("II"), QStringLiteral("3"), QStringLiteral("F1"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->size(), 2);  // valid or not
    // No match gives a result that tests false, not an empty list, so callers must test it before
    // they dereference it.
    EXPECT_FALSE(TDaADR::LoadAdrData(d.db(), QStringLiteral("I"), QStringLiteral("3"), QStringLiteral("F1")));
    auto l2 = TDaADR::LoadAdrData2(d.db(), QStringLiteral("1993"), QStringLiteral("III"), QStringLiteral("3"));
    ASSERT_TRUE(l2);
    EXPECT_EQ(l2->first().ID_TAB32A, 3);
}

TEST(AdrData, TemplateStorage) {
    TransportDb d;
    d.t.exec(QStringLiteral("INSERT INTO SPE_POPIS (ID_SPE, KOD_ODP, CIS_BEZP, CIS_BEZP2, ID_ADR32A, PODLE_21355) "
                            "VALUES (5, '130205', '3', '6.1', 1, 1)"));
    TSpePopis s;
    ASSERT_TRUE(s.LoadFromDB(d.db(), 5));
    EXPECT_EQ(s.BezpZnackaAdr(), QStringLiteral("3+6.1"));
    EXPECT_TRUE(s.PODLE_21355);
    EXPECT_FALSE(s.TISK_VLASTNI_POPIS);
    EXPECT_EQ(s.ID_ADR32A, 1);
    // Blank text, an empty second label and the id 0 all have to reach the database as NULL. The
    // query below then joins NULL, NULL, -1 for the missing id and 1 for the flag into
    // NULLNULL-11.
    s.POPIS = QStringLiteral("   ");
    s.CIS_BEZP2.clear();
    s.ID_ADR32A = 0;
    s.TISK_VLASTNI_POPIS = true;
    s.UpdateInDb(d.db());
    d.commit();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select coalesce(POPIS, 'NULL') || coalesce(CIS_BEZP2, 'NULL') || "
                                        "coalesce(ID_ADR32A, -1) || TISK_VLASTNI_POPIS from SPE_POPIS")),
              "NULLNULL-11");
    // A failed load also resets the key, so the record no longer points at template 5.
    EXPECT_FALSE(s.LoadFromDB(d.db(), 6));
    EXPECT_EQ(s.ID_SPE, -1);
}

TEST(AdrData, SmallQuantityExemption) {
    struct Case {
        std::vector<Odpad> odpady;
        double body;
        const char* ano;
    };
    // Points are kilograms times a factor: 50 for category 1 (20 for UN 1005), 3 for category 2, 1
    // for category 3 and 0 for category 4. The first case is 200 kg x 3 + 300 kg x 1 = 900.
    // Exactly 1000 points are still exempt, 1000.01 are not. With litres and packages given, 20 x
    // 10 = 200 replaces the 500 kg.
    const Case cases[] = {
        {{{"2", "1203", 0.1, 0, 0, true}, {"2", "1203", 0.1, 0, 0, true}, {"3", "1993", 0.3, 0, 0, true}}, 900, "ANO"},
        {{{"1", "1005", 0.04, 0, 0, true}}, 800, "ANO"},
        {{{"1", "1203", 0.04, 0, 0, true}}, 2000, "NE"},
        {{{"3", "1993", 1.0, 0, 0, true}}, 1000, "ANO"},
        {{{"3", "1993", 1.00001, 0, 0, true}}, 1000.01, "NE"},
        {{{"3", "1993", 5.0, 0, 0, false}}, 0, "ANO"},          // not printed: not counted
        {{{"3", "1993", 0.5, 20, 10, true}}, 200, "ANO"},       // litres per package count
        {{{"0", "", 9.0, 0, 0, true}, {"3", "1993", 0.1, 0, 0, true}}, 100, "ANO"},  // category 0 without UN
        {{{"4", "3077", 2.0, 0, 0, true}}, 0, "ANO"},
    };
    // All cases share one database, so the transports of earlier cases are still there and must
    // not leak into a later total.
    TransportDb d;
    for (const Case& c : cases) {
        const qint64 id = preprava(d, c.odpady);
        TPodlimitniPreprava v(d.db(), id);
        v.Vypocitat();
        SCOPED_TRACE(c.body);
        EXPECT_NEAR(v.CelkemBodu(), c.body, 1e-6);
        EXPECT_EQ(v.PodlimitniAnoNe(), QString::fromLatin1(c.ano));
        EXPECT_FALSE(v.ObsahujeKategorii0);
    }
}

TEST(AdrData, CategoryZeroAndEmptyTransport) {
    TransportDb d;
    // The category 0 waste is not marked for printing, yet it rules out the exemption. The total
    // then reads 0, although the 100 kg of category 3 would give 100 points by themselves.
    const qint64 nula = preprava(d, {{"0", "1203", 0.01, 0, 0, false}, {"3", "1993", 0.1, 0, 0, true}});
    TPodlimitniPreprava v(d.db(), nula);
    v.Vypocitat();
    EXPECT_TRUE(v.ObsahujeKategorii0);
    EXPECT_FALSE(v.JePodlimitni);
    EXPECT_EQ(v.CelkemBoduAsString(), QStringLiteral("0"));

    TPreprava prazdna;
    // A transport without wastes is not exempt, whereas one whose wastes give 0 points is, as the
    // cases above show.
    TPodlimitniPreprava w(d.db(), prazdna.Insert(d.db()));
    d.commit();
    w.Vypocitat();
    EXPECT_FALSE(w.JePodlimitni);
    EXPECT_EQ(w.PodlimitniAnoNe(), QStringLiteral("NE"));

    // 2.5 t of category 4 show as 2 500 kg but give 0 points; 1.5 kg of category 2 give 1.5 x 3 =
    // 4.5.
    const qint64 ctyri = preprava(d, {{"4", "3077", 2.5, 0, 0, true}, {"2", "1203", 0.0015, 0, 0, true}});
    TPodlimitniPreprava k(d.db(), ctyri);
    k.Vypocitat();
    EXPECT_EQ(k.Ktg4.KtgLtAsString(), QStringLiteral("2 500"));  // the Czech thousands space
    EXPECT_EQ(k.Ktg4.BodyAsString(), QStringLiteral("0"));
    EXPECT_EQ(k.Ktg2.BodyAsString(), QStringLiteral("4,5"));  // the Czech decimal comma whatever the locale
}

// A tonne of category 2: "1 000" kg and "3 000" points, with the Czech thousands space.
TEST(AdrData, ResultFormShowsThousandsWithTheCzechSpace) {
    TransportDb d;
    const qint64 id = preprava(d, {{"2", "1203", 1.0, 0, 0, true}});
    TfrmDAPodlimitniPreprava f(d.db(), id);
    ASSERT_TRUE(f.p_Vypocitat());
    // Row 0 of the grid holds the quantities and row 1 the points; columns 0 to 3 are the
    // categories 1 to 4.
    EXPECT_EQ(f.grdKategorie->item(0, 1)->text(), QStringLiteral("1 000"));
    EXPECT_EQ(f.grdKategorie->item(1, 1)->text(), QStringLiteral("3 000"));
    EXPECT_EQ(f.edtCelkem->text(), QStringLiteral("3 000"));
    EXPECT_EQ(f.edtPodlimit->text(), QStringLiteral("NE"));
}

TEST(AdrData, ResultForm) {
    TransportDb d;
    const qint64 id = preprava(d, {{"2", "1203", 0.1, 0, 0, true}, {"4", "3077", 2.0, 0, 0, true}});
    TfrmDAPodlimitniPreprava f(d.db(), id);
    ASSERT_TRUE(f.p_Vypocitat());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Výpočet podlimitního množství"));
    EXPECT_EQ(f.grdKategorie->item(0, 1)->text(), QStringLiteral("100"));
    EXPECT_EQ(f.grdKategorie->item(1, 1)->text(), QStringLiteral("300"));
    EXPECT_EQ(f.grdKategorie->item(0, 3)->text(), QStringLiteral("2 000"));
    EXPECT_EQ(f.grdKategorie->item(1, 3)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.edtCelkem->text(), QStringLiteral("300"));
    EXPECT_EQ(f.edtPodlimit->text(), QStringLiteral("ANO"));

    QStringList boxes;
    // The hook stands in for the message box, which would otherwise wait for a user. It refers to
    // the local list, so it has to be removed before the test ends.
    RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString& c, int) {
        boxes << c + QLatin1Char('|') + t;
        return RIdiro::IDOK;
    };
    // The button picks its text by what edtPodlimit shows, here ANO. After the field is changed to
    // a question mark the second click adds no box, hence one in the list.
    f.btnInfoClick();
    f.edtPodlimit->setText(QStringLiteral("?"));
    f.btnInfoClick();  // any other answer shows nothing
    RIdiro::DA_MessageBoxHook = nullptr;
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Informace|PODLIMITNÍ PŘEPRAVA (přeprava dle 1.1.3.6 ADR)\r\n\r\n")));
    EXPECT_TRUE(TfrmDAPodlimitniPreprava::TextInformace(QStringLiteral("NE"))
                    .startsWith(QStringLiteral("NADLIMITNÍ PŘEPRAVA (přeprava plně dle ADR)")));
    EXPECT_TRUE(TfrmDAPodlimitniPreprava::TextInformace(QString()).isEmpty());
}

// The result window opens showing all four categories and both rows whole, with no
// scroll bar, within the smallest screen; the largest quantities too.
TEST(AdrData, ResultFormShowsEveryCategoryWhole) {
    TransportDb d;
    const qint64 id = preprava(d, {{"1", "1203", 0.1, 0, 0, true},
                                   {"2", "1203", 0.2, 0, 0, true},
                                   {"3", "1203", 1234.567, 0, 0, true},
                                   {"4", "3077", 2.0, 0, 0, true}});
    TfrmDAPodlimitniPreprava f(d.db(), id);
    // p_Vypocitat is not called here: showing the window has to fill the grid by itself. The
    // second round of events handles what the first one posted, so sizes are measured after the
    // layout has settled.
    f.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_LE(f.width(), 1366);
    EXPECT_LE(f.height(), 740);
    QTableWidget* t = f.grdKategorie;
    EXPECT_FALSE(t->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(t->verticalScrollBar()->isVisible());
    // 1234.567 t are 1 234 567 kg, the widest text the columns have to hold in this test.
    EXPECT_EQ(t->item(0, 2)->text(), QStringLiteral("1 234 567"));
    const QFontMetrics fm(t->font());
    for (int c = 0; c < t->columnCount(); ++c) {
        SCOPED_TRACE(c + 1);
        EXPECT_LE(t->columnViewportPosition(c) + t->columnWidth(c), t->viewport()->width());
        for (int r = 0; r < t->rowCount(); ++r) {
            EXPECT_LE(t->rowViewportPosition(r) + t->rowHeight(r), t->viewport()->height());
            // The text needs its own width plus 6 pixels; an item view would shorten a wider one
            // with an ellipsis.
            EXPECT_LE(fm.horizontalAdvance(t->item(r, c)->text()) + 6, t->columnWidth(c)) << t->item(r, c)->text().toStdString();
        }
    }
}
