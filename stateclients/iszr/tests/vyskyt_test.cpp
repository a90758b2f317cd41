#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "ADBGrid20.h"
#include "IszrFixture.h"
#include "TestDatabase.h"
#include "fVyskyt.h"

namespace {

// The product database with the subject examined (1), its partners (2, 3) and the run of
// one window over 2024 to 2026.
struct Vyskyt {
    db::testing::TestDatabase t{fixtures::productDbScript()};
    std::unique_ptr<db::Query> qry;
    Vyskyt() {
        t.transaction().start();
        t.exec(QStringLiteral(
            "INSERT INTO SUBJEKT (ID_SUB, NAZEV1, ICO, KOD_PRO, NUTS5, ULICE, OBEC, PSC, ICZ)"
            " VALUES (1, 'Partner s.r.o.', 4567, '001', '582786', 'Dlouhá 1', 'Brno', '60200', 'CZB00001');"
            "INSERT INTO SUBJEKT (ID_SUB, NAZEV1, ICO, KOD_PRO) VALUES (2, 'Evident a.s.', 12345678, '002');"
            "INSERT INTO SUBJEKT (ID_SUB, NAZEV1, ICO, KOD_PRO) VALUES (3, 'Jiný evident', 87654321, '003')"));
        qry = std::make_unique<db::Query>(&t.transaction());
    }
    std::unique_ptr<TfrmVyskyt> open(const QString& icoReg = QString(), const QDate& od = QDate(2024, 1, 1),
                                     const QDate& doo = QDate(2026, 12, 31)) {
        return std::make_unique<TfrmVyskyt>(nullptr, 1, od, doo, qry.get(), nullptr, icoReg, THromGenEvent());
    }
};

QStringList children(QTreeWidgetItem* pItem) {
    QStringList out;
    if (!pItem) return out;
    for (int i = 0; i < pItem->childCount(); ++i) out << pItem->child(i)->text(0);
    return out;
}

QStringList topLevel(const TfrmVyskyt& f) {
    QStringList out;
    for (int i = 0; i < f.treeTab->topLevelItemCount(); ++i) out << f.treeTab->topLevelItem(i)->text(0);
    return out;
}

TEST(OdberSkup, GroupsByYear) {
    EXPECT_TRUE(TOdberSkup::VratPoleSkupin(0).isEmpty());
    EXPECT_EQ(TOdberSkup::VratPoleSkupin(2003).size(), 6);
    EXPECT_EQ(TOdberSkup::SkupinaPodleZnaku(QStringLiteral("f"), 2004),
              QStringLiteral("f) chladničky, mrazící zařízení a jejich kombinace, určené pro použití v domácnostech"));
    EXPECT_EQ(TOdberSkup::SkupinaPodleZnaku(QStringLiteral("F"), 2014), QString()) << "from 2014 the groups end with E";
    EXPECT_EQ(TOdberSkup::SkupinaPodleZnaku(QStringLiteral("e"), 2014),
              QStringLiteral("elektrické akumulátory a baterie [§ 31]"));
    EXPECT_EQ(TOdberSkup::SkupinaPodleZnaku(QStringLiteral("f"), 2010),
              QStringLiteral("f) elektrozařízení pocházející z domácností [§ 37g písm. f)]"));
    QComboBox combo;
    TOdberSkup::FillComboSkupinami(2014, &combo);
    ASSERT_EQ(combo.count(), 5);
    QString znak;
    combo.setCurrentIndex(-1);
    EXPECT_FALSE(TOdberSkup::ZnakVybraneSkupiny(&combo, znak));
    EXPECT_FALSE(TOdberSkup::ZnakVybraneSkupiny(nullptr, znak));
    TOdberSkup::NastavSkupinuVCombuPodleZnaku(&combo, QStringLiteral("c"));
    EXPECT_EQ(combo.currentIndex(), 2);
    TOdberSkup::NastavSkupinuVCombuPodleZnaku(&combo, QStringLiteral("x"));
    EXPECT_EQ(combo.currentIndex(), 2) << "no match leaves the selection";
    ASSERT_TRUE(TOdberSkup::ZnakVybraneSkupiny(&combo, znak));
    EXPECT_EQ(znak, QStringLiteral("C"));
}

TEST(VyskytKody, CodeTablesAndCountStatements) {
    EXPECT_EQ(VyskytKody::NakladaniElektro(QVariant(0)), QStringLiteral("Zůstatek na skladu"));
    EXPECT_EQ(VyskytKody::PuvodElektro(QVariant()), QString());
    EXPECT_EQ(VyskytKody::PuvodElektro(QVariant(3)), QString()) << "outside its table";
    EXPECT_EQ(VyskytKody::PohybElektro(QVariant(7)), QStringLiteral("Počáteční stav"));
    EXPECT_EQ(VyskytKody::NakladaniVyrobku(QStringLiteral("SPAL")), QStringLiteral("odstranění spalováním (D10)"));
    EXPECT_EQ(VyskytKody::PuvodVyrobku(QStringLiteral("XXXX")), QString());
    const std::pair<const char*, const char*> cases[] = {
        {"select distinct A, B from T where X = 1", "select count(*) from T where X = 1"},
        {"SELECT a FROM T1 join (select b from T2) x on 1=1", "select count(*) from T2) x on 1=1"},
        {"select A from T", "select count(*) from T"},
    };
    for (auto [sql, expected] : cases)
        EXPECT_EQ(VyskytKody::PocetSql(QString::fromLatin1(sql)), QString::fromLatin1(expected)) << sql;
}

TEST(VyskytStav, TransportStateTextFromTheInstalledHandler) {
    SetVyskytStavPrepravy(nullptr);
    EXPECT_EQ(VyskytStavPrepravy(QVariant(3), QVariant(0), QVariant(), QVariant(), QVariant()), QStringLiteral("3"));
    EXPECT_EQ(VyskytStavPrepravy(QVariant(), QVariant(), QVariant(), QVariant(), QVariant()), QString());
    SetVyskytStavPrepravy([](const QVariant& stav, const QVariant& sablona, const QVariant&, const QVariant&,
                             const QVariant&) { return QStringLiteral("stav %1/%2").arg(stav.toInt()).arg(sablona.toInt()); });
    EXPECT_EQ(VyskytStavPrepravy(QVariant(3), QVariant(1), QVariant(), QVariant(), QVariant()), QStringLiteral("stav 3/1"));
    SetVyskytStavPrepravy(nullptr);
}

TEST(VyskytSubjektu, OnlyTheWarehouseInvoices) {
    Vyskyt v;
    v.t.exec(QStringLiteral(
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (1, 2, 1, 'BRASA', 'F1', '2025-02-01');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (2, 3, 1, 'BRASA', 'F2', '2025-03-01');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (3, 2, 1, 'BRASA', 'F3', '2020-01-01')"));
    auto f = v.open();
    EXPECT_TRUE(f->fvZobraz);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Přehled výskytu subjektu: Partner s.r.o. (IČO: 00004567, "
                                               "Identifikátor: CZB00001, Provoz: 001, ZÚJ: 582786)"));
    EXPECT_EQ(f->fvAdresa, QStringLiteral("Dlouhá 1, Brno, 60200"));
    const QStringList groups = topLevel(*f);
    EXPECT_FALSE(groups.contains(QStringLiteral("OLM"))) << groups.join(u',').toStdString();
    EXPECT_FALSE(groups.contains(QStringLiteral("VARG")));
    EXPECT_FALSE(groups.contains(QStringLiteral("KIMO")));
    ASSERT_TRUE(groups.contains(QStringLiteral("BRASA")));
    EXPECT_EQ(children(f->NodeByCaption(QStringLiteral("BRASA"))), QStringList{QStringLiteral("Faktury (2)")});
    for (const QString& g : groups) EXPECT_FALSE(g.contains(QStringLiteral("(-)")));
}

TEST(VyskytSubjektu, NothingFoundIsAWarning) {
    Vyskyt v;
    iszrtest::Boxes boxes;
    bool called = false;
    VyskytSubjektu(1, QDate(2024, 1, 1), QDate(2026, 12, 31), v.qry.get(), nullptr, QString(), THromGenEvent(),
                   TGridDblClickEvent(), [&](qint64, const QString&) { called = true; });
    // The transport sections need their own tables; without them only those can show.
    auto f = v.open();
    if (!f->fvZobraz) {
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].text,
                  QStringLiteral("K vybranému subjektu nebyly v daném období nalezeny žádné záznamy výskytu. Subjekt "
                                 "však může být využitý jako evident."));
    } else {
        for (const QString& g : topLevel(*f)) EXPECT_EQ(g, QStringLiteral("VUREV"));
    }
    EXPECT_FALSE(called);
}

TEST(VyskytSubjektu, TwoInvoiceNodesShareOneDataSet) {
    Vyskyt v;
    v.t.exec(QStringLiteral(
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (1, 2, 1, 'BRASA', 'B1', '2025-02-01');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (2, 3, 1, 'OLM', 'O1', '2025-03-01');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (3, 3, 1, 'OLM', 'O2', '2025-04-01')"));
    auto f = v.open();
    QTreeWidgetItem* olm = nullptr;
    QTreeWidgetItem* brasa = nullptr;
    for (QTreeWidgetItemIterator it(f->treeTab); *it; ++it) {
        if ((*it)->text(0) == QLatin1String("Faktury (2)")) olm = *it;
        if ((*it)->text(0) == QLatin1String("Faktury (1)")) brasa = *it;
    }
    ASSERT_TRUE(olm && brasa);
    EXPECT_EQ(TfrmVyskyt::Zaznam(olm)->_DataSet, TfrmVyskyt::Zaznam(brasa)->_DataSet);
    f->treeTab->setCurrentItem(olm);
    db::DataSet* ds = f->fvOldDataSet;
    ASSERT_TRUE(ds && ds->active());
    EXPECT_EQ(f->fvParent, QStringLiteral("OLM"));
    EXPECT_EQ(ds->recordCount(), 2);
    EXPECT_TRUE(f->aPrint->isEnabled());
    f->treeTab->setCurrentItem(brasa);
    EXPECT_EQ(f->fvOldDataSet, ds);
    EXPECT_EQ(f->fvParent, QStringLiteral("BRASA"));
    ASSERT_TRUE(ds->active());
    EXPECT_EQ(ds->recordCount(), 1);
    ds->first();
    EXPECT_EQ(ds->asString(QStringLiteral("CIS_FAK")), QStringLiteral("B1"));
    // A group node hides the grid and disables printing and the bulk action.
    f->treeTab->setCurrentItem(f->NodeByCaption(QStringLiteral("BRASA")));
    EXPECT_FALSE(f->grd->isVisibleTo(f.get()));
    EXPECT_FALSE(f->aPrint->isEnabled());
    EXPECT_FALSE(f->aGenHrom->isEnabled());
    EXPECT_FALSE(ds->active()) << "only one section data set is open";
}

TEST(VyskytSubjektu, FacilitiesQueryTheirOwnTables) {
    Vyskyt v;
    v.t.exec(QStringLiteral(
        "INSERT INTO ZARSKLAD (KOD_SKLAD, ID_SUB, ID_SUBMAJ) VALUES ('S1', 2, 1);"
        "INSERT INTO ZARIZENI (KOD_ZARIZ, ID_SUB, ID_SUBMAJ) VALUES ('Z1', 1, 1)"));  // owner is the operator
    auto f = v.open();
    QTreeWidgetItem* sub = f->NodeByCaption(QStringLiteral("Zařízení"));
    ASSERT_TRUE(sub);
    EXPECT_EQ(children(sub), QStringList{QStringLiteral("Sklad (1)")});
    f->treeTab->setCurrentItem(sub->child(0));
    ASSERT_TRUE(f->fvOldDataSet && f->fvOldDataSet->active());
    f->fvOldDataSet->first();
    EXPECT_EQ(f->fvOldDataSet->asString(QStringLiteral("KOD")), QStringLiteral("S1"));
    EXPECT_EQ(f->fvOldDataSet->asString(QStringLiteral("NAZEV1")), QStringLiteral("Evident a.s."));

    // Without any facility row the subgroup is not there.
    Vyskyt w;
    w.t.exec(QStringLiteral("INSERT INTO ZARIZENI (KOD_ZARIZ, ID_SUB, ID_SUBMAJ) VALUES ('Z1', 1, 1)"));
    auto g = w.open();
    EXPECT_FALSE(g->NodeByCaption(QStringLiteral("Zařízení")));
}

TEST(VyskytSubjektu, WasteRecordsAndTheMergedListing) {
    Vyskyt v;
    v.t.exec(QStringLiteral(
        "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('150101', 'Papír', 'O');"
        // the subject only as ID_SUBMA, the partner differs from the evident: listed
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, ID_SUBMA, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS, MN_MINUS)"
        " VALUES (1, 2, 3, 1, '150101', 'O', '2025-01-10', 'AN3', 1.5, 0);"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS, MN_MINUS)"
        " VALUES (2, 2, 1, '150101', 'O', '2025-02-10', 'AN3', 2, 0);"
        // the partner is the evident itself: not listed
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, ID_SUBMA, KOD_ODP, KTG, DATUM, MN_PLUS, MN_MINUS)"
        " VALUES (3, 2, 2, 1, '150101', 'O', '2025-02-10', 7, 0)"));
    auto f = v.open();
    QTreeWidgetItem* odpady = f->NodeByCaption(QStringLiteral("Odpady (2)"));
    ASSERT_TRUE(odpady) << children(f->NodeByCaption(QStringLiteral("OLM"))).join(u',').toStdString();
    f->treeTab->setCurrentItem(odpady);
    EXPECT_TRUE(f->chkSloucitKodyOdpadu->isVisibleTo(f.get()));
    ASSERT_EQ(f->fvOldDataSet->recordCount(), 2);
    f->fvOldDataSet->first();
    EXPECT_EQ(f->fvOldDataSet->displayText(QStringLiteral("cIczIcp")), QString());
    // Merged: one row per evident and code, the quantities summed over the period.
    f->chkSloucitKodyOdpadu->setChecked(true);
    f->chkSloucitKodyOdpaduClick();
    ASSERT_TRUE(f->fvOldDataSet->active());
    ASSERT_EQ(f->fvOldDataSet->recordCount(), 1);
    EXPECT_DOUBLE_EQ(f->fvOldDataSet->value(QStringLiteral("MN_P")).toDouble(), 3.5);
    EXPECT_TRUE(f->fvOldDataSet->value(QStringLiteral("DATUM")).isNull());
}

TEST(VyskytSubjektu, TakeBackGroupsAndCodes) {
    Vyskyt v;
    v.t.exec(QStringLiteral(
        "INSERT INTO ODBER (ID_ODBER, ID_SUB, ID_SUBP, ELEKTRO, SKUPINA, PUVOD, NAKL, DATUM, MNOZ)"
        " VALUES (1, 2, 1, 0, 'f', 'PRUM', 'MATE', '2004-05-01', 1);"
        "INSERT INTO ODBER (ID_ODBER, ID_SUB, ID_SUBP, ELEKTRO, SKUPINA, DATUM, MNOZ)"
        " VALUES (2, 2, 1, 0, 'f', '2014-05-01', 1);"
        "INSERT INTO ODBER (ID_ODBER, ID_SUB, ID_SUBP, ELEKTRO, NAKL, PUVOD, POHYB, DATUM, MNOZ)"
        " VALUES (3, 3, 1, 1, '0', NULL, 2, '2014-06-01', 4)"));
    // A row of 2004 with the letter f: the first 50 characters of the group of that year.
    {
        auto f = v.open(QString(), QDate(2004, 1, 1), QDate(2004, 12, 31));
        QTreeWidgetItem* vyrobky = f->NodeByCaption(QStringLiteral("Použité výrobky (1)"));
        ASSERT_TRUE(vyrobky);
        f->treeTab->setCurrentItem(vyrobky);
        db::DataSet* ds = f->fvOldDataSet;
        ASSERT_TRUE(ds && !ds->isEmpty());
        ds->first();
        EXPECT_EQ(ds->asString(QStringLiteral("cSkup")),
                  QStringLiteral("f) chladničky, mrazící zařízení a jejich kombinace, určené pro použití v domácnostech")
                      .left(50));
        EXPECT_EQ(ds->asString(QStringLiteral("cPuvod")), QStringLiteral("z průmyslu (CZ-NACE 15-37)").left(12));
        EXPECT_EQ(ds->asString(QStringLiteral("cNakl")),
                  QStringLiteral("materiálové využití (R3, R4, R5, R6, R9, N11, N16)").left(30));
    }
    // The same letter in 2014: no group, since the groups from 2014 end with E.
    auto f = v.open(QString(), QDate(2014, 1, 1), QDate(2014, 12, 31));
    QTreeWidgetItem* vyrobky = f->NodeByCaption(QStringLiteral("Použité výrobky (1)"));
    ASSERT_TRUE(vyrobky);
    f->treeTab->setCurrentItem(vyrobky);
    f->fvOldDataSet->first();
    EXPECT_EQ(f->fvOldDataSet->asString(QStringLiteral("cSkup")), QString());
    EXPECT_EQ(f->fvOldDataSet->asString(QStringLiteral("cPuvod")), QString());
    QTreeWidgetItem* elektro = f->NodeByCaption(QStringLiteral("Elektrozařízení (1)"));
    ASSERT_TRUE(elektro);
    f->treeTab->setCurrentItem(elektro);
    db::DataSet* ds = f->fvOldDataSet;
    ds->first();
    EXPECT_EQ(ds->asString(QStringLiteral("cNakl")), QStringLiteral("Zůstatek na skladu"));
    EXPECT_EQ(ds->asString(QStringLiteral("cPuvod")), QString()) << "a NULL origin stays empty";
    EXPECT_EQ(ds->asString(QStringLiteral("cPohyb")), QStringLiteral("Výdej"));
}

TEST(VyskytSubjektu, GoToSubjectOnTheIrzSection) {
    Vyskyt v;
    v.t.exec(QStringLiteral(
        "INSERT INTO IRZ_PROVOZ (ID_IRZ_PROVOZ, IC, ICP, NAZEV_PROVOZ) VALUES (1, '12345678', '1', 'Provoz');"
        "INSERT INTO IRZ_ODPADY (ID_IRZ_PROVOZ, ID_SUB_PARTNER, ROK) VALUES (1, 1, 2025);"
        "INSERT INTO IRZ_ODPADY (ID_IRZ_PROVOZ, ID_SUB_PARTNER, ROK) VALUES (1, 1, 2023)"));
    auto f = v.open();
    QTreeWidgetItem* irz = f->NodeByCaption(QStringLiteral("IRZ (1)"));
    ASSERT_TRUE(irz) << "only the years of the period count";
    f->fvPrejitNaSubjektEvent = [](qint64, const QString&) {};
    f->treeTab->setCurrentItem(irz);
    f->aPrejitNaSubjektExecute();
    EXPECT_TRUE(f->fvPrejitNaSubjekt.Prejit);
    EXPECT_EQ(f->fvPrejitNaSubjekt.IdSub, 0);
    EXPECT_EQ(f->fvPrejitNaSubjekt.Evidence, QStringLiteral("IRZ (1)"));
    // Without a go-to handler nothing is chosen.
    auto g = v.open();
    g->treeTab->setCurrentItem(g->NodeByCaption(QStringLiteral("IRZ (1)")));
    g->aPrejitNaSubjektExecute();
    EXPECT_FALSE(g->fvPrejitNaSubjekt.Prejit);
}

TEST(VyskytSubjektu, CapitalCityCaptionOfTheFirstGroup) {
    Vyskyt v;
    v.t.exec(QStringLiteral(
        "INSERT INTO SPIS (ID_SPIS, ZDROJ, DATUM, CISJED) VALUES (1, 'A', '2025-01-01', 'CJ 1');"
        "INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB, ID_SPIS, ZDROJ) VALUES (1, 1, 1, 'A')"));
    EXPECT_TRUE(topLevel(*v.open()).contains(QStringLiteral("VARG")));
    EXPECT_TRUE(topLevel(*v.open(QStringLiteral("00064581"))).contains(QStringLiteral("Corvane")));
    EXPECT_TRUE(topLevel(*v.open(QStringLiteral("není číslo"))).contains(QStringLiteral("VARG")));
}

}  // namespace
