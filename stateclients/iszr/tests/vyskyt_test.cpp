/*
 * Drives the occurrence window TfrmVyskyt and its helper tables with gtest, on a product database
 * that a test fills for itself. The usual path is to insert rows through the Vyskyt fixture, call
 * open(), find a tree node by a caption such as "Faktury (2)", and select it. The selection opens
 * the section's data set, which the test then reads directly, through the drawn grid or through a
 * print. Rows have to be inserted before open(), because the counts in the captions are already
 * there when it returns. Prints end in Nahledy, which takes the prepared report from a static hook
 * of the preview window, and modal windows are answered by a timer started beforehand.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "ADBGrid20.h"
#include "DAFormatSettings.h"
#include "IszrFixture.h"
#include "ReportModel.h"
#include "ReportPreview.h"
#include "ReportTemplate.h"
#include "dTlmImgList.h"
#include "TestDatabase.h"
#include "fVyskyt.h"

// The program's print templates (held in the library).
static void initIszrResources() { Q_INIT_RESOURCE(iszr); }

namespace {

// The product database with the subject examined (1), its partners (2, 3) and the run of
// one window over 2024 to 2026.
struct Vyskyt {
    // Declared before qry so that it is destroyed after it: the query holds a pointer to this
    // database's transaction.
    db::testing::TestDatabase t{fixtures::productDbScript()};
    std::unique_ptr<db::Query> qry;
    Vyskyt() {
        // The query made at the end of the constructor works in this same transaction, so it is
        // started before the first insert.
        t.transaction().start();
        // Subject 1 has the full set of address and code columns because the window title and
        // address are built from them. Its ICO is stored as the number 4567, which the title has
        // to show padded to eight digits as 00004567. Subjects 2 and 3 get no ICZ here; tests that
        // group by it set it themselves.
        t.exec(QStringLiteral(
            "INSERT INTO SUBJEKT (ID_SUB, NAZEV1, ICO, KOD_PRO, NUTS5, ULICE, OBEC, PSC, ICZ)"
            " VALUES (1, 'Partner s.r.o.', 4567, '001', '582786', 'Dlouhá 1', 'Brno', '60200', 'CZB00001');"
            "INSERT INTO SUBJEKT (ID_SUB, NAZEV1, ICO, KOD_PRO) VALUES (2, 'Evident a.s.', 12345678, '002');"
            "INSERT INTO SUBJEKT (ID_SUB, NAZEV1, ICO, KOD_PRO) VALUES (3, 'Jiný evident', 87654321, '003')"));
        qry = std::make_unique<db::Query>(&t.transaction());
    }
    // Opens the window for subject 1. The query goes in as a raw pointer and stays owned by the
    // fixture, so the window must be destroyed before the fixture; declaring the window after the
    // fixture gives that order. Tests with data of other years pass their own period.
    std::unique_ptr<TfrmVyskyt> open(const QString& icoReg = QString(), const QDate& od = QDate(2024, 1, 1),
                                     const QDate& doo = QDate(2026, 12, 31)) {
        return std::make_unique<TfrmVyskyt>(nullptr, 1, od, doo, qry.get(), nullptr, icoReg, THromGenEvent());
    }
};

// Captions of the direct children, without deeper levels. A null item gives an empty list, so a
// caption that was not found shows up as a failed comparison instead of a crash.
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

// The letter alone does not identify a group: the year picks the table first. The letter f gives
// one text in 2004, another in 2010 and none in 2014. Year 0 has no table and gives an empty list.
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
    // Index -1 means no selection. That and a null combo are both answered with false, so callers
    // have to test the result before they use the letter.
    combo.setCurrentIndex(-1);
    EXPECT_FALSE(TOdberSkup::ZnakVybraneSkupiny(&combo, znak));
    EXPECT_FALSE(TOdberSkup::ZnakVybraneSkupiny(nullptr, znak));
    // The letters stand in the combo in table order, so c is the third entry, index 2. Reading it
    // back gives the capital C, although the selection was made with the small letter.
    TOdberSkup::NastavSkupinuVCombuPodleZnaku(&combo, QStringLiteral("c"));
    EXPECT_EQ(combo.currentIndex(), 2);
    TOdberSkup::NastavSkupinuVCombuPodleZnaku(&combo, QStringLiteral("x"));
    EXPECT_EQ(combo.currentIndex(), 2) << "no match leaves the selection";
    ASSERT_TRUE(TOdberSkup::ZnakVybraneSkupiny(&combo, znak));
    EXPECT_EQ(znak, QStringLiteral("C"));
}

// The electrical equipment tables are looked up by number and the product tables by a text code. A
// null, a number outside the table and an unknown text give an empty string, not an error.
TEST(VyskytKody, CodeTablesAndCountStatements) {
    EXPECT_EQ(VyskytKody::NakladaniElektro(QVariant(0)), QStringLiteral("Zůstatek na skladu"));
    EXPECT_EQ(VyskytKody::PuvodElektro(QVariant()), QString());
    EXPECT_EQ(VyskytKody::PuvodElektro(QVariant(3)), QString()) << "outside its table";
    EXPECT_EQ(VyskytKody::PohybElektro(QVariant(7)), QStringLiteral("Počáteční stav"));
    EXPECT_EQ(VyskytKody::NakladaniVyrobku(QStringLiteral("SPAL")), QStringLiteral("odstranění spalováním (D10)"));
    EXPECT_EQ(VyskytKody::PuvodVyrobku(QStringLiteral("XXXX")), QString());
    // The count statement drops the column list together with distinct and keeps the text from the
    // last "from" on, so the where part of the first case survives unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"select distinct A, B from T where X = 1", "select count(*) from T where X = 1"},
        {"SELECT a FROM T1 join (select b from T2) x on 1=1", "select count(*) from T2) x on 1=1"},
        {"select A from T", "select count(*) from T"},
    };
    for (auto [sql, expected] : cases)
        EXPECT_EQ(VyskytKody::PocetSql(QString::fromLatin1(sql)), QString::fromLatin1(expected)) << sql;
}

// The handler is one setting for the whole process. It is cleared at the start so that the
// fallback can be tested whatever ran before, and again at the end so that later tests do not get
// the lambda. The checks are EXPECT, which does not leave the test, so the last line is reached
// even after a failure.
TEST(VyskytStav, TransportStateTextFromTheInstalledHandler) {
    SetVyskytStavPrepravy(nullptr);
    // With no handler the state number itself becomes the text, and a null state gives an empty
    // string.
    EXPECT_EQ(VyskytStavPrepravy(QVariant(3), QVariant(0), QVariant(), QVariant(), QVariant()), QStringLiteral("3"));
    EXPECT_EQ(VyskytStavPrepravy(QVariant(), QVariant(), QVariant(), QVariant(), QVariant()), QString());
    SetVyskytStavPrepravy([](const QVariant& stav, const QVariant& sablona, const QVariant&, const QVariant&,
                             const QVariant&) { return QStringLiteral("stav %1/%2").arg(stav.toInt()).arg(sablona.toInt()); });
    EXPECT_EQ(VyskytStavPrepravy(QVariant(3), QVariant(1), QVariant(), QVariant(), QVariant()), QStringLiteral("stav 3/1"));
    SetVyskytStavPrepravy(nullptr);
}

TEST(VyskytSubjektu, OnlyTheWarehouseInvoices) {
    Vyskyt v;
    // The subject is the customer (O_IDODB = 1) of three invoices issued by two different
    // evidents. F3 is dated 2020, before the period starts on 1 January 2024, so the node has to
    // count 2 and not 3.
    v.t.exec(QStringLiteral(
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (1, 2, 1, 'BRASA', 'F1', '2025-02-01');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (2, 3, 1, 'BRASA', 'F2', '2025-03-01');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (3, 2, 1, 'BRASA', 'F3', '2020-01-01')"));
    auto f = v.open();
    EXPECT_TRUE(f->fvZobraz);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Přehled výskytu subjektu: Partner s.r.o. (IČO: 00004567, "
                                               "Identifikátor: CZB00001, Provoz: 001, ZÚJ: 582786)"));
    EXPECT_EQ(f->fvAdresa, QStringLiteral("Dlouhá 1, Brno, 60200"));
    // Groups without a single row must be missing from the tree altogether. The loop at the end
    // also makes sure that no top caption carries the placeholder count "(-)".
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
    // Created before the first call that can show a message, so that the message is collected in
    // boxes.shown.
    iszrtest::Boxes boxes;
    bool called = false;
    // The last argument is the go-to callback. Nothing is chosen here, so it must not run, which
    // the flag checks at the end.
    VyskytSubjektu(1, QDate(2024, 1, 1), QDate(2026, 12, 31), v.qry.get(), nullptr, QString(), THromGenEvent(),
                   TGridDblClickEvent(), [&](qint64, const QString&) { called = true; });
    // The transport sections need their own tables; without them only those can show.
    auto f = v.open();
    // Two outcomes are accepted. If the window has nothing to show, the entry function and the
    // constructor together may have produced just one message. Otherwise the top level may hold
    // nothing but VUREV.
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
    // One BRASA invoice against two OLM invoices. The different counts are what tells the nodes
    // apart, since both captions begin with "Faktury".
    v.t.exec(QStringLiteral(
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (1, 2, 1, 'BRASA', 'B1', '2025-02-01');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (2, 3, 1, 'OLM', 'O1', '2025-03-01');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (3, 3, 1, 'OLM', 'O2', '2025-04-01')"));
    auto f = v.open();
    QTreeWidgetItem* olm = nullptr;
    QTreeWidgetItem* brasa = nullptr;
    // Walks the whole tree instead of using NodeByCaption, because the two nodes hang under
    // different groups.
    for (QTreeWidgetItemIterator it(f->treeTab); *it; ++it) {
        if ((*it)->text(0) == QLatin1String("Faktury (2)")) olm = *it;
        if ((*it)->text(0) == QLatin1String("Faktury (1)")) brasa = *it;
    }
    ASSERT_TRUE(olm && brasa);
    // Both nodes point to the same data set object, so its content depends on the node selected
    // last.
    EXPECT_EQ(TfrmVyskyt::Zaznam(olm)->_DataSet, TfrmVyskyt::Zaznam(brasa)->_DataSet);
    // Changing the current item is what opens the section: the data set is active right after this
    // call and fvParent names the group above the node.
    f->treeTab->setCurrentItem(olm);
    db::DataSet* ds = f->fvOldDataSet;
    ASSERT_TRUE(ds && ds->active());
    EXPECT_EQ(f->fvParent, QStringLiteral("OLM"));
    EXPECT_EQ(ds->recordCount(), 2);
    EXPECT_TRUE(f->aPrint->isEnabled());
    // Same object, other parameters. The set has to be queried again for BRASA; if it were left
    // open as it was, it would still hold the two OLM rows instead of B1.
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
    // S1 lists the subject as owner (ID_SUBMAJ) and subject 2 as operator, so it counts. Z1 has
    // the subject in both columns and is left out, which leaves the storage node as the single
    // child.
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
    // Evident 2 was inserted without an ICZ, so the calculated column stays empty.
    EXPECT_EQ(f->fvOldDataSet->displayText(QStringLiteral("cIczIcp")), QString());
    // Merged: one row per evident and code, the quantities summed over the period.
    f->chkSloucitKodyOdpadu->setChecked(true);
    f->chkSloucitKodyOdpaduClick();
    ASSERT_TRUE(f->fvOldDataSet->active());
    ASSERT_EQ(f->fvOldDataSet->recordCount(), 1);
    // 1.5 from January plus 2 from February gives 3.5. The 7 of the third row must not be in it,
    // because that row is not listed in the detail either.
    EXPECT_DOUBLE_EQ(f->fvOldDataSet->value(QStringLiteral("MN_P")).toDouble(), 3.5);
    // The merged row covers two dates and therefore carries none.
    EXPECT_TRUE(f->fvOldDataSet->value(QStringLiteral("DATUM")).isNull());
}

TEST(VyskytSubjektu, TakeBackGroupsAndCodes) {
    Vyskyt v;
    // ELEKTRO splits the rows between the product section (0) and the electrical equipment section
    // (1), and the dates split them between the two periods opened below. Each node therefore
    // counts exactly one row.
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
        // The calculated text columns are cut to a fixed length, so the expected texts are cut in
        // the same way.
        EXPECT_EQ(ds->asString(QStringLiteral("cSkup")),
                  QStringLiteral("f) chladničky, mrazící zařízení a jejich kombinace, určené pro použití v domácnostech")
                      .left(50));
        // Twelve characters leave "z průmyslu (" of the full text.
        EXPECT_EQ(ds->asString(QStringLiteral("cPuvod")), QStringLiteral("z průmyslu (CZ-NACE 15-37)").left(12));
        // Thirty characters leave "materiálové využití (R3, R4, R".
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
    // The 2014 row was inserted without PUVOD, so the origin is empty for lack of a code. The
    // group beside it is empty although its code f is there.
    EXPECT_EQ(f->fvOldDataSet->asString(QStringLiteral("cPuvod")), QString());
    QTreeWidgetItem* elektro = f->NodeByCaption(QStringLiteral("Elektrozařízení (1)"));
    ASSERT_TRUE(elektro);
    f->treeTab->setCurrentItem(elektro);
    db::DataSet* ds = f->fvOldDataSet;
    ds->first();
    // NAKL is stored as the text '0' and still finds entry 0 of the numeric table. Zero is a valid
    // code here, unlike the NULL of the origin checked next.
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
    // The handler only has to exist for the choice to be recorded. An empty one is enough, since
    // the test reads the choice from fvPrejitNaSubjekt.
    f->fvPrejitNaSubjektEvent = [](qint64, const QString&) {};
    f->treeTab->setCurrentItem(irz);
    f->aPrejitNaSubjektExecute();
    EXPECT_TRUE(f->fvPrejitNaSubjekt.Prejit);
    // The facility row identifies its subject by IC and ICP and has no subject id, so the recorded
    // id is 0 and the node caption says which section the choice came from.
    EXPECT_EQ(f->fvPrejitNaSubjekt.IdSub, 0);
    EXPECT_EQ(f->fvPrejitNaSubjekt.Evidence, QStringLiteral("IRZ (1)"));
    // Without a go-to handler nothing is chosen.
    auto g = v.open();
    g->treeTab->setCurrentItem(g->NodeByCaption(QStringLiteral("IRZ (1)")));
    g->aPrejitNaSubjektExecute();
    EXPECT_FALSE(g->fvPrejitNaSubjekt.Prejit);
}

// The previews of the window's prints, collected instead of shown.
struct Nahledy {
    // The reports are stored by value, so they can still be read after the preview window is gone.
    std::vector<report::PreparedReport> tisky;
    Nahledy() {
        // The hook is static and captures this. The object must therefore stay in place and not be
        // copied, and a second one alive at the same time would take over the previews of the
        // first. The destructor clears the hook so that it does not point to a dead object.
        report::PreviewWindow::OnExec = [this](report::PreviewWindow& w) { tisky.push_back(w.prepared()); };
    }
    ~Nahledy() { report::PreviewWindow::OnExec = nullptr; }
    // The texts of the pages one after another, in page order. at() throws for a print that did
    // not take place instead of reading past the end.
    QStringList texty(size_t i) const {
        QStringList out;
        for (int p = 0; p < tisky.at(i).pageCount(); ++p) out << tisky.at(i).pageTexts(p);
        return out;
    }
};

// Two evidents with their own establishment numbers; the subject is the partner of
// four waste rows: two dates of one code and another code at the first, one at the second.
void odpadyDvouEvidentu(Vyskyt& v) {
    v.t.exec(QStringLiteral(
        "UPDATE SUBJEKT SET ICZ = 'CZA00002' WHERE ID_SUB = 2;"
        "UPDATE SUBJEKT SET ICZ = 'CZA00003' WHERE ID_SUB = 3;"
        "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('150101', 'Papír', 'O');"
        "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('200301', 'Směsný odpad', 'O');"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS, MN_MINUS)"
        " VALUES (1, 2, 1, '150101', 'O', '2025-01-10', 'AN3', 1.5, 0);"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS, MN_MINUS)"
        " VALUES (2, 2, 1, '150101', 'O', '2025-02-10', 'AN3', 2, 0.25);"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS, MN_MINUS)"
        " VALUES (3, 2, 1, '200301', 'O', '2025-03-10', 'AN3', 4, 0);"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS, MN_MINUS)"
        " VALUES (4, 3, 1, '150101', 'O', '2025-01-15', 'AN3', 8, 1)"));
}

// Expected quantities pass through the program's own formatter, so the tests compare printed text
// without fixing the number format in literals.
QString mn(double pHodnota) { return DAFormatSettings::FormatFloat(pHodnota, 6, true); }

// The two quantities printed after each sum line with the given label.
QList<QStringList> soucty(const QStringList& pTexty, const QString& pPopis) {
    QList<QStringList> out;
    for (int i = 0; i + 2 < pTexty.size(); ++i)
        if (pTexty[i] == pPopis) out << QStringList{pTexty[i + 1], pTexty[i + 2]};
    return out;
}

TEST(VyskytTisk, WasteBandChoiceAndTheSumsOfEachBand) {
    Vyskyt v;
    odpadyDvouEvidentu(v);
    iszrtest::Boxes boxes;
    Nahledy nahledy;
    auto f = v.open();
    QTreeWidgetItem* odpady = f->NodeByCaption(QStringLiteral("Odpady (4)"));
    ASSERT_TRUE(odpady);
    f->treeTab->setCurrentItem(odpady);
    // A disabled action ignores trigger(), so without this check the missing print further down
    // would be harder to explain.
    ASSERT_TRUE(f->aPrint->isEnabled());
    EXPECT_TRUE(f->aPrintSumarizace->isEnabled());
    EXPECT_EQ(f->btnTisk->menu(), f->mnuTisk) << "the waste section offers the summary";

    // Plain print: the waste band with its total only.
    f->aPrint->trigger();
    // If the print was refused with a message, that message is shown as the reason of the failure.
    ASSERT_EQ(nahledy.tisky.size(), 1u) << (boxes.shown.isEmpty() ? "" : boxes.shown[0].text.toStdString());
    EXPECT_EQ(f->fvTiskDetail, QStringLiteral("Odpad"));
    QStringList t = nahledy.texty(0);
    EXPECT_EQ(soucty(t, QStringLiteral("celkem:")), (QList<QStringList>{{mn(15.5), mn(1.25)}}));
    EXPECT_TRUE(soucty(t, QStringLiteral("celkem za Identifikátor")).isEmpty());
    // The name of the evident is printed on each detail row, so three and one match the four waste
    // rows.
    EXPECT_EQ(t.count(QStringLiteral("Evident a.s.")), 3);
    EXPECT_EQ(t.count(QStringLiteral("Jiný evident")), 1);

    // The summary once: by identifier and within it by waste code.
    f->aPrintSumarizace->trigger();
    ASSERT_EQ(nahledy.tisky.size(), 2u);
    EXPECT_EQ(f->fvTiskDetail, QStringLiteral("OdpadSum1"));
    EXPECT_FALSE(f->chkSumarizovat->isChecked()) << "a summary is printed once per request";
    t = nahledy.texty(1);
    // Code 150101 appears twice, as 1.5 + 2 = 3.5 for the first identifier and as 8 for the
    // second. The sums start again when the identifier changes, even though the code is the same.
    EXPECT_EQ(soucty(t, QStringLiteral("celkem za kód odpadu")),
              (QList<QStringList>{{mn(3.5), mn(0.25)}, {mn(4), mn(0)}, {mn(8), mn(1)}}));
    // The first line is the sum of its two codes, 3.5 + 4 = 7.5. The grand total below has to
    // equal the plain print.
    EXPECT_EQ(soucty(t, QStringLiteral("celkem za Identifikátor")),
              (QList<QStringList>{{mn(7.5), mn(0.25)}, {mn(8), mn(1)}}));
    EXPECT_EQ(soucty(t, QStringLiteral("celkem:")), (QList<QStringList>{{mn(15.5), mn(1.25)}}));

    // The next plain print is the ordinary waste band again.
    f->aPrint->trigger();
    ASSERT_EQ(nahledy.tisky.size(), 3u);
    EXPECT_EQ(f->fvTiskDetail, QStringLiteral("Odpad"));
    EXPECT_TRUE(soucty(nahledy.texty(2), QStringLiteral("celkem za kód odpadu")).isEmpty());

    // Merged codes and the summary: by identifier only.
    f->chkSloucitKodyOdpadu->setChecked(true);
    f->chkSloucitKodyOdpaduClick();
    f->aPrintSumarizace->trigger();
    ASSERT_EQ(nahledy.tisky.size(), 4u);
    EXPECT_EQ(f->fvTiskDetail, QStringLiteral("OdpadSum2"));
    t = nahledy.texty(3);
    EXPECT_TRUE(soucty(t, QStringLiteral("celkem za kód odpadu")).isEmpty());
    // Merging joins the two dates of 150101 into one row but must not change the sums per
    // identifier, so the figures equal those of the first summary.
    EXPECT_EQ(soucty(t, QStringLiteral("celkem za Identifikátor")),
              (QList<QStringList>{{mn(7.5), mn(0.25)}, {mn(8), mn(1)}}));
    EXPECT_TRUE(boxes.shown.isEmpty()) << (boxes.shown.isEmpty() ? "" : boxes.shown[0].text.toStdString());
}

TEST(VyskytTisk, HeadlineAddressAndTheRowsOfTheChosenBandOnly) {
    Vyskyt v;
    // The vehicle belongs to the subject itself and gives another section some data. Its plate
    // must not appear in a print of the invoices, which is checked below.
    v.t.exec(QStringLiteral(
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, POPIS, DATVYST)"
        " VALUES (1, 2, 1, 'BRASA', 'F-2025-1', 'Svoz', '2025-02-01');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, POPIS, DATVYST)"
        " VALUES (2, 3, 1, 'BRASA', 'F-2025-2', 'Nádoby', '2025-03-01');"
        "INSERT INTO VUZ (ID_SUB, KOD_SPZ, POPIS) VALUES (1, '1B2 3456', 'Nosič kontejnerů')"));
    iszrtest::Boxes boxes;
    Nahledy nahledy;
    auto f = v.open();
    QTreeWidgetItem* faktury = f->NodeByCaption(QStringLiteral("Faktury (2)"));
    ASSERT_TRUE(faktury);
    f->treeTab->setCurrentItem(faktury);
    EXPECT_EQ(f->btnTisk->menu(), nullptr) << "no summary outside the waste section";
    EXPECT_FALSE(f->chkSloucitKodyOdpadu->isVisibleTo(f.get()));
    f->aPrint->trigger();
    ASSERT_EQ(nahledy.tisky.size(), 1u) << (boxes.shown.isEmpty() ? "" : boxes.shown[0].text.toStdString());
    EXPECT_EQ(f->fvTiskDetail, QStringLiteral("Faktura"));
    const QStringList t = nahledy.texty(0);
    ASSERT_GE(t.size(), 3);
    // The page starts with the heading and the two template variables, filled from the window's
    // company and address texts.
    EXPECT_EQ(t.mid(0, 3), (QStringList{QStringLiteral("Přehled výskytu subjektu"), f->fvFirma, f->fvAdresa}));
    EXPECT_TRUE(t.contains(QStringLiteral("F-2025-1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Nádoby")));
    EXPECT_TRUE(t.contains(QStringLiteral("vystavení"))) << "the heading row of the band";
    // Nothing of the other bands: neither their headings nor the vehicle of this subject.
    for (const char* cizi : {"RZ", "číslo smlouvy", "množ. [t] +", "celkem:", "1B2 3456"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(cizi))) << cizi;
    // The grid's data set is back on its row and shows again.
    EXPECT_EQ(f->fvOldDataSet->recNo(), 1);
    EXPECT_FALSE(f->fvOldDataSet->controlsDisabled());
}

TEST(VyskytTisk, PhaseAndTypePicturesOfTheStockMovements) {
    Vyskyt v;
    // P1 has a type and a phase with a picture each, P2 has neither.
    v.t.exec(QStringLiteral(
        "INSERT INTO ZMENA (ID_ZMENA, ID_ZME, ID_SUB, ID_SUBP, CISLO, TYP, FAZE, DATUMCAS)"
        " VALUES (1, 1, 2, 1, 'P1', 'I', 'A', '2025-02-01 10:00:00');"
        "INSERT INTO ZMENA (ID_ZMENA, ID_ZME, ID_SUB, ID_SUBP, CISLO, TYP, FAZE, DATUMCAS)"
        " VALUES (2, 2, 2, 1, 'P2', 'O', 'Q', '2025-02-02 10:00:00')"));
    Nahledy nahledy;
    auto f = v.open();
    QTreeWidgetItem* pohyby = f->NodeByCaption(QStringLiteral("Skladové pohyby (2)"));
    ASSERT_TRUE(pohyby);
    f->treeTab->setCurrentItem(pohyby);
    db::DataSet* ds = f->fvOldDataSet;
    // The picture loader takes its values from the current row, so the data set has to stand on
    // the right one first.
    ASSERT_TRUE(ds && ds->locate(QStringLiteral("CISLO"), QStringLiteral("P1")));
    QImage obraz;
    f->repVyskytNactiObraz(QStringLiteral("FAZE"), obraz);
    EXPECT_EQ(obraz, dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(82).toImage());
    f->repVyskytNactiObraz(QStringLiteral("TYP"), obraz);
    EXPECT_EQ(obraz, dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(88).toImage());
    // A phase without an icon gives no picture.
    ASSERT_TRUE(ds->locate(QStringLiteral("CISLO"), QStringLiteral("P2")));
    // The variable still holds the type picture of P1, so a null image here proves that the loader
    // clears it and does not just leave it alone.
    f->repVyskytNactiObraz(QStringLiteral("FAZE"), obraz);
    EXPECT_TRUE(obraz.isNull());
    f->repVyskytNactiObraz(QStringLiteral("TYP"), obraz);
    EXPECT_TRUE(obraz.isNull());
    // The printed band carries a picture for the first row and none for the second.
    f->aPrint->trigger();
    ASSERT_EQ(nahledy.tisky.size(), 1u);
    EXPECT_EQ(f->fvTiskDetail, QStringLiteral("Zmena"));
    // Picture items without an image are not counted, since an empty one draws nothing. P1
    // contributes two and P2 none.
    int obrazku = 0;
    for (const report::DrawItem& it : nahledy.tisky[0].page(0).items)
        if (it.kind == report::DrawItem::Picture && !it.image.isNull()) ++obrazku;
    EXPECT_EQ(obrazku, 2) << "type and phase of the first row";
}

// Checks the template against the section catalogue without printing: for each section it collects
// the field names its band uses and looks them up in the opened data set. No section rows are
// needed, because an empty result still has its fields. A renamed column or a mistyped field in
// the template fails here with band and field named.
TEST(VyskytTisk, EveryBandOfTheTemplatePrintsFieldsItsSectionHas) {
    // Registers the library's resources; the ":/" path below can be opened only after that.
    initIszrResources();
    QFile soubor(QStringLiteral(":/Sestavy/SubVyskyt.pts"));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    report::Report r;
    report::loadOlderTemplate(r, soubor.readAll());
    ASSERT_GE(r.variables().size(), 2);
    EXPECT_EQ(r.variables()[0].Name, QStringLiteral("nadpis"));
    EXPECT_EQ(r.variables()[1].Name, QStringLiteral("adresa"));
    Vyskyt v;
    auto f = v.open();
    // Matches a field reference such as [Vyskyt."CIS_FAK"] and captures the name between the
    // quotes.
    const QRegularExpression pole(QStringLiteral("\\[Vyskyt\\.\"([^\"]+)\"\\]"));
    // The fields a band and the bands that belong to it name.
    auto jmena = [&](const QString& pPas) {
        QStringList out;
        for (report::Object* o : r.allObjects()) {
            QString text;
            // A band stands for itself, another object for the band it lies on. Objects without a
            // band are skipped.
            const report::Object* pas = o->type() == report::ObjectType::Band ? o : o->parent();
            if (!pas || pas->type() != report::ObjectType::Band) continue;
            const auto* b = static_cast<const report::Band*>(pas);
            // Bands tied to the data band through DataBand count as well, so headings and group
            // bands are checked together with the rows they belong to.
            if (b->Name != pPas && b->DataBand != pPas) continue;
            if (o->type() == report::ObjectType::Memo) text = static_cast<report::MemoView*>(o)->Text;
            // The condition of a band can name fields too, and a wrong name there would break the
            // grouping rather than a printed text.
            if (o->type() == report::ObjectType::Band) text = static_cast<report::Band*>(o)->Condition;
            // A picture has no text to search; its field is the part of the object name after the
            // last underscore, so a name ending in "_FAZE" gives FAZE. Without an underscore
            // lastIndexOf gives -1 and the whole name is taken.
            if (o->type() == report::ObjectType::Picture) out << o->Name.mid(o->Name.lastIndexOf(u'_') + 1);
            for (const auto& m : pole.globalMatch(text)) out << m.captured(1);
        }
        return out;
    };
    int pasu = 0;
    for (const TfrmVyskyt::TSekce& s : TfrmVyskyt::Katalog()) {
        ASSERT_TRUE(s.Pas) << s.Caption;
        QStringList pasy{QString::fromUtf8(s.Pas)};
        // Waste is printed by three bands, the plain one and two summaries, and they all read the
        // same section query.
        if (pasy[0] == QLatin1String("Odpad")) pasy << QStringLiteral("OdpadSum1") << QStringLiteral("OdpadSum2");
        // at() throws if the catalogue names a data set that the window does not have.
        db::DataSet* ds = f->fvDataSets.at(QString::fromLatin1(s.DataSet)).get();
        // Sections can share a data set, so it is closed before it gets the next statement. After
        // that the order matters: set the SQL, bind its parameters, then open.
        ds->close();
        TZaznam z;
        z._Temp = s.Tabulka ? QString::fromLatin1(s.Tabulka) : QString();
        z._DataSet = ds;
        // A section without a table of its own uses its fixed statement; for the others the window
        // builds the SQL from the record prepared above.
        ds->setSelectSql(z._Temp.isEmpty() ? s.Sql : f->SqlSekce(z));
        f->BindParams(*ds);
        ASSERT_NO_THROW(ds->open()) << s.Caption;
        for (const QString& p : pasy) {
            report::Object* o = r.findObjectExact(p);
            ASSERT_TRUE(o && o->type() == report::ObjectType::Band) << p.toStdString();
            const auto* b = static_cast<report::Band*>(o);
            EXPECT_EQ(b->Kind, report::BandKind::DetailData) << p.toStdString();
            EXPECT_EQ(b->DataSet, QStringLiteral("Vyskyt")) << p.toStdString();
            const QStringList fields = jmena(p);
            // An empty list would let the loop below pass without checking a single field.
            EXPECT_FALSE(fields.isEmpty()) << p.toStdString();
            for (const QString& n : fields) EXPECT_GE(ds->fieldIndex(n), 0) << p.toStdString() << ": " << n.toStdString();
            ++pasu;
        }
        ds->close();
    }
    // Guards against sections dropping out unnoticed. A new section raises the number by one, or
    // by three if it uses the waste band.
    EXPECT_EQ(pasu, 27) << "every band of the table once per section, the waste bands three";
}

TEST(VyskytTisk, EmptySectionOrGroupPrintsNothing) {
    Vyskyt v;
    odpadyDvouEvidentu(v);
    iszrtest::Boxes boxes;
    Nahledy nahledy;
    auto f = v.open();
    // A group node.
    f->treeTab->setCurrentItem(f->NodeByCaption(QStringLiteral("OLM")));
    // Called directly, because the print action is disabled on a group node and trigger() would
    // not reach the code under test.
    f->aPrintExecute();
    f->aPrintSumarizaceExecute();
    EXPECT_TRUE(nahledy.tisky.empty());
    // A section whose rows are gone since it was counted.
    QTreeWidgetItem* odpady = f->NodeByCaption(QStringLiteral("Odpady (4)"));
    ASSERT_TRUE(odpady);
    f->treeTab->setCurrentItem(odpady);
    // The caption still says 4 while the table is already empty. Closing, binding and opening
    // again brings the window's data set up to date without selecting the node anew.
    v.t.exec(QStringLiteral("DELETE FROM ODPEVI"));
    f->fvOldDataSet->close();
    f->BindParams(*f->fvOldDataSet);
    f->fvOldDataSet->open();
    ASSERT_TRUE(f->fvOldDataSet->isEmpty());
    f->aPrintExecute();
    EXPECT_TRUE(nahledy.tisky.empty());
    EXPECT_TRUE(boxes.shown.isEmpty());
    // The early exit for an empty set must not leave the controls disabled, or the grid would stop
    // following the data.
    EXPECT_FALSE(f->fvOldDataSet->controlsDisabled());
}

// The colour of a cell's text as drawn: the darkest pixel of the cell.
QColor tmavyBod(const QImage& pObraz, const QRect& pBunka) {
    QColor best(255, 255, 255);
    for (int y = pBunka.top() + 1; y < pBunka.bottom(); ++y)
        for (int x = pBunka.left() + 1; x < pBunka.right(); ++x) {
            const QColor c = pObraz.pixelColor(x, y);
            if (c.lightness() < best.lightness()) best = c;
        }
    return best;
}

TEST(VyskytGrid, InvoiceTextColoursAsDrawn) {
    Vyskyt v;
    // One row per colour case: F1 is ordinary, D1 has DRUH 'D' and is expected in red, Z1 has a
    // CIS_FAKZUCT different from its own number and is expected in grey, and F2 is ordinary but
    // will be the selected row.
    v.t.exec(QStringLiteral(
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, CIS_FAKZUCT, DRUH, DATVYST)"
        " VALUES (1, 2, 1, 'OLM', 'F1', 'F1', 'F', '2025-02-01');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, CIS_FAKZUCT, DRUH, DATVYST)"
        " VALUES (2, 2, 1, 'OLM', 'D1', 'D1', 'D', '2025-02-02');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, CIS_FAKZUCT, DRUH, DATVYST)"
        " VALUES (3, 2, 1, 'OLM', 'Z1', 'Z9', 'F', '2025-02-03');"
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, CIS_FAKZUCT, DRUH, DATVYST)"
        " VALUES (4, 2, 1, 'OLM', 'F2', 'F2', 'F', '2025-02-04')"));
    auto f = v.open();
    f->resize(1000, 500);
    // The colours are read from a grab of the viewport, so the grid needs a real size and has to
    // be laid out; processEvents() below lets the pending layout and repaint happen.
    f->show();
    QTreeWidgetItem* faktury = f->NodeByCaption(QStringLiteral("Faktury (4)"));
    ASSERT_TRUE(faktury);
    f->treeTab->setCurrentItem(faktury);
    db::DataSet* ds = f->fvOldDataSet;
    // Moves the selection to F2, so that the other three rows are drawn in their own colours and
    // not in the selection's.
    ASSERT_TRUE(ds->locate(QStringLiteral("CIS_FAK"), QStringLiteral("F2")));
    QApplication::processEvents();
    const int sloupec = [&] {
        int i = -1;
        return f->grd->p_GetColumn(QStringLiteral("CIS_FAK"), i) ? i : -1;
    }();
    ASSERT_GE(sloupec, 0);
    const QImage obraz = f->grd->viewport()->grab().toImage();
    const int fi = ds->fieldIndex(QStringLiteral("CIS_FAK"));
    QMap<QString, QColor> barvy;
    // Row n of the grid's model is record n of the data set. The colours are stored by invoice
    // number, so the checks do not depend on the sort order.
    for (int row = 0; row < ds->recordCount(); ++row) {
        const QRect r = f->grd->visualRect(f->grd->model()->index(row, sloupec));
        barvy[ds->valueAt(row, fi).toString()] = tmavyBod(obraz, r);
    }
    ASSERT_EQ(barvy.size(), 4);
    const QColor cervena = barvy.value(QStringLiteral("D1"));
    // Ranges instead of exact values, because smoothed glyphs may not reach the pure pen colour.
    EXPECT_GT(cervena.red(), 200);
    EXPECT_LT(cervena.green(), 60);
    EXPECT_LT(cervena.blue(), 60);
    const QColor seda = barvy.value(QStringLiteral("Z1"));
    EXPECT_NEAR(seda.red(), 128, 12);
    EXPECT_NEAR(seda.green(), 128, 12);
    EXPECT_NEAR(seda.blue(), 128, 12);
    EXPECT_LT(barvy.value(QStringLiteral("F1")).lightness(), 60) << "window text elsewhere";
    // The selected row's text takes the window colour: nothing as dark as the text elsewhere.
    EXPECT_GT(barvy.value(QStringLiteral("F2")).lightness(), 60);
}

TEST(VyskytGrid, PhaseIconOfTheServicesAndTextWhereThePainterDoesNotDraw) {
    Vyskyt v;
    // S3 is there to take the selection, so that S1 and S2 are drawn on the normal background.
    v.t.exec(QStringLiteral(
        "INSERT INTO SLUZBA (ID_SUB, ID_SUBP, CISLO, KOD_SLUSKL, FAZE, DATUMCAS) VALUES (2, 1, 'S1', 'ODV', 'A', '2025-02-01 08:00:00');"
        "INSERT INTO SLUZBA (ID_SUB, ID_SUBP, CISLO, KOD_SLUSKL, FAZE, DATUMCAS) VALUES (2, 1, 'S2', 'ODV', 'Q', '2025-02-02 08:00:00');"
        "INSERT INTO SLUZBA (ID_SUB, ID_SUBP, CISLO, KOD_SLUSKL, FAZE, DATUMCAS) VALUES (2, 1, 'S3', 'ODV', 'S', '2025-02-03 08:00:00')"));
    auto f = v.open();
    f->resize(1000, 500);
    f->show();
    QTreeWidgetItem* sluzby = f->NodeByCaption(QStringLiteral("Služby (3)"));
    ASSERT_TRUE(sluzby);
    f->treeTab->setCurrentItem(sluzby);
    db::DataSet* ds = f->fvOldDataSet;
    ASSERT_TRUE(ds->locate(QStringLiteral("CISLO"), QStringLiteral("S3")));
    QApplication::processEvents();
    int sloupec = -1;
    ASSERT_TRUE(f->grd->p_GetColumn(QStringLiteral("FAZE"), sloupec));
    TAColumn* faze = f->grd->AColumn(sloupec);
    const QImage obraz = f->grd->viewport()->grab().toImage();
    const int fi = ds->fieldIndex(QStringLiteral("CISLO"));
    // The icon of the phase over the cell's background, where the painter puts it.
    auto ikonaVBunce = [&](int pRadek, int pIndex) {
        const QRect r = f->grd->visualRect(f->grd->model()->index(pRadek, sloupec));
        // Half the column width less 8, half of the icon's 16 pixels, centres the icon
        // horizontally; vertically it starts at the top of the cell.
        const QPoint kde(r.left() + dTlmImgList::HalfWidth(faze) - 8, r.top());
        QImage cekam(16, 16, QImage::Format_RGB32);
        cekam.fill(obraz.pixelColor(r.left() + 1, r.top() + 1));
        QPainter p(&cekam);
        p.drawPixmap(0, 0, dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(pIndex));
        // Painting has to be finished before the image is compared.
        p.end();
        // Both images are brought to RGB32, because images in different formats may compare as
        // different.
        return obraz.copy(QRect(kde, QSize(16, 16))).convertToFormat(QImage::Format_RGB32) == cekam;
    };
    for (int row = 0; row < ds->recordCount(); ++row) {
        const QString cislo = ds->valueAt(row, fi).toString();
        if (cislo == QLatin1String("S1")) { EXPECT_TRUE(ikonaVBunce(row, 82)) << "phase A"; }
        if (cislo == QLatin1String("S2")) {
            // No icon for Q: the cell holds its text, drawn in the text colour.
            EXPECT_FALSE(ikonaVBunce(row, 82));
            const QRect r = f->grd->visualRect(f->grd->model()->index(row, sloupec));
            EXPECT_LT(tmavyBod(obraz, r).lightness(), 60);
        }
    }
}

// Answers the next modal window with `pAkce`; gives up after a few hundred event loops.
void priModalnim(std::function<void(QWidget*)> pAkce) {
    auto* timer = new QTimer;
    // Shared, because the lambda is const and could not change a counter captured by value.
    auto kol = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, kol, pAkce]() {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before the action, so that events handled while the action runs do not start
            // it a second time. deleteLater() is used because the timer is still emitting its
            // signal.
            timer->stop();
            timer->deleteLater();
            pAkce(w);
        } else if (++*kol > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(0);
}

TEST(VyskytGrid, FieldListOfTheShownSection) {
    Vyskyt v;
    v.t.exec(QStringLiteral(
        "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB, KOD_PROG, CIS_FAK, DATVYST) VALUES (1, 2, 1, 'BRASA', 'F1', '2025-02-01')"));
    auto f = v.open();
    EXPECT_EQ(f->SeznamPoli(), QString()) << "nothing shown yet";
    QTreeWidgetItem* faktury = f->NodeByCaption(QStringLiteral("Faktury (1)"));
    ASSERT_TRUE(faktury);
    f->treeTab->setCurrentItem(faktury);
    // One line per visible column, caption and width, each closed by CRLF including the last.
    // Comparing the whole string also fixes the column order.
    const QString seznam = QStringLiteral(
        "čislo : 15\r\npopis : 30\r\nvystavení : 15\r\nsplatnost : 15\r\nplnění : 15\r\ncelková cena : 10\r\n"
        "název subjektu : 30\r\nIČO : 10\r\nprovoz : 8\r\nIČZ/IČP : 15\r\n");
    EXPECT_EQ(f->SeznamPoli(), seznam);
    // Ctrl+Alt+Shift+C shows it in the grid's SQL window.
    QString shown;
    priModalnim([&shown](QWidget* w) {
        // If the text field is not found, shown stays empty and the checks fail; the window is
        // closed either way, so the test does not hang.
        if (auto* mem = w->findChild<QPlainTextEdit*>(QStringLiteral("mem"))) shown = mem->toPlainText();
        w->close();
    });
    QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // sendEvent() delivers the key at once and returns after the modal window has been closed, so
    // shown is already filled for the checks below.
    QApplication::sendEvent(f->grd, &klavesa);
    EXPECT_TRUE(shown.contains(QStringLiteral("čislo : 15"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("IČZ/IČP : 15")));
    EXPECT_FALSE(shown.contains(QStringLiteral("DRUH"))) << "hidden fields are not listed";
}

TEST(VyskytSubjektu, CapitalCityCaptionOfTheFirstGroup) {
    Vyskyt v;
    // The file record reaches the subject through SUBSPIS. The row is needed because a group
    // without rows does not appear in the tree, and there would be no caption to check.
    v.t.exec(QStringLiteral(
        "INSERT INTO SPIS (ID_SPIS, ZDROJ, DATUM, CISJED) VALUES (1, 'A', '2025-01-01', 'CJ 1');"
        "INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB, ID_SPIS, ZDROJ) VALUES (1, 1, 1, 'A')"));
    // The three windows differ only in the number passed as icoReg: none, one that switches the
    // caption of the group, and a text that is no number and is treated like none. Each window is
    // destroyed at the end of its statement.
    EXPECT_TRUE(topLevel(*v.open()).contains(QStringLiteral("VARG")));
    EXPECT_TRUE(topLevel(*v.open(QStringLiteral("00064581"))).contains(QStringLiteral("Corvane")));
    EXPECT_TRUE(topLevel(*v.open(QStringLiteral("není číslo"))).contains(QStringLiteral("VARG")));
}

}  // namespace
