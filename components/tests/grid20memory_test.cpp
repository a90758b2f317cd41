// The newer grid over a data set in memory: sorting by a title click (Czech order,
// ascending and descending, the current record kept), quick search, the find dialog,
// the quick filter, and the stored column layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QVBoxLayout>

#include "ABitBtn.h"
#include "ADBGrid20.h"
#include "ComponentsTestUtil.h"
#include "TestDatabase.h"
#include "fVyhledavani.h"
#include "../../framework/tests/fixtures/ProductDb.h"

using comptest::BoxCatcher;
using comptest::whenModal;

namespace {

// A form with a grid over a memory set of municipalities.
struct MemGrid {
    db::DataSet ds;
    QWidget form;
    TADBGrid20* grid;
    MemGrid() {
        ds.addField("ID", db::FieldType::Integer).displayName = "Číslo";
        ds.addField("NAZEV", db::FieldType::VarChar, 30).displayName = "Název";
        ds.addField("MNOZ", db::FieldType::Double).displayFormat = "0.000";
        ds.createDataSet();
        const QStringList obce{"Obec", "Občané", "Chrudim", "Hodonín", "Žatec", "Šumperk", "Sokolov", "cheb"};
        for (int i = 0; i < obce.size(); ++i) ds.appendRecord({i + 1, obce[i], 4.2 * (i + 1)});
        form.setObjectName("frmObce");
        form.resize(600, 300);
        auto* l = new QVBoxLayout(&form);
        grid = new TADBGrid20(&form);
        grid->setObjectName("grdObce");
        l->addWidget(grid);
        grid->SetDataSet(&ds);
        form.show();
        QApplication::processEvents();
    }
    // The texts the grid shows for a field, row after row.
    QStringList shown(const char* field) const {
        QStringList out;
        for (int r = 0; r < ds.recordCount(); ++r) out << grid->CellText(r, ds.fieldIndex(field));
        return out;
    }
    void clickTitle(const QString& field) {
        int i = -1;
        ASSERT_TRUE(grid->p_GetColumn(field, i));
        QHeaderView* h = grid->horizontalHeader();
        const QPoint p(h->sectionViewportPosition(i) + h->sectionSize(i) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QApplication::processEvents();
    }
};

}  // namespace

TEST(Grid20Memory, TitleClicksSortInCzechOrderAndKeepTheRecord) {
    MemGrid g;
    int nazev = -1;
    ASSERT_TRUE(g.grid->p_GetColumn("NAZEV", nazev));
    EXPECT_EQ(g.grid->AColumn(nazev)->Title(), "Název");
    // Numbers through the field's format and the Czech decimal comma.
    EXPECT_EQ(g.shown("MNOZ").first(), "4,200");
    ASSERT_TRUE(g.ds.locate("NAZEV", QVariant("Žatec"), db::LocateOptions(0)));
    g.clickTitle("NAZEV");
    EXPECT_EQ(g.shown("NAZEV"),
              (QStringList{"Hodonín", "cheb", "Chrudim", "Občané", "Obec", "Sokolov", "Šumperk", "Žatec"}));
    EXPECT_TRUE(g.grid->SortAscending());
    EXPECT_EQ(g.ds.indexName(), "NAZEV__IdxA");
    EXPECT_EQ(g.ds.asString("NAZEV"), "Žatec");
    g.clickTitle("NAZEV");
    EXPECT_FALSE(g.grid->SortAscending());
    EXPECT_EQ(g.ds.indexName(), "NAZEV__IdxD");
    EXPECT_EQ(g.shown("NAZEV").first(), "Žatec");
    EXPECT_EQ(g.shown("NAZEV").last(), "Hodonín");
    EXPECT_EQ(g.ds.recNo(), 1);
    g.clickTitle("NAZEV");
    EXPECT_EQ(g.ds.indexName(), "NAZEV__IdxA");
    // The title is read back from the index.
    EXPECT_TRUE(g.grid->p_InitTitle(QString(), TADBGrid20::saAsc));
    EXPECT_EQ(g.grid->AktivColumn(), "NAZEV");
}

TEST(Grid20Memory, QuickSearchFindAndQuickFilter) {
    MemGrid g;
    BoxCatcher boxes;
    g.clickTitle("NAZEV");
    g.ds.first();
    EXPECT_TRUE(g.grid->QuickSearchKey(QLatin1Char('o')));
    EXPECT_TRUE(g.grid->QuickSearchKey(QLatin1Char('b')));
    EXPECT_TRUE(g.grid->QuickSearchKey(QLatin1Char('e')));
    EXPECT_EQ(g.ds.asString("NAZEV"), "Obec");
    g.grid->ClearQuickText(TADBGrid20::raZastrel);
    {
        auto answer = whenModal([](QWidget* w) {
            auto* d = qobject_cast<TfrmVyhledavani*>(w);
            ASSERT_TRUE(d);
            d->edtHledanaHodnota->setText("ump");
            d->btnOK->click();
        });
        EXPECT_TRUE(g.grid->DoFind(false));
    }
    EXPECT_EQ(g.ds.asString("NAZEV"), "Šumperk");
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // A memory set takes the quick filter without being filtered first.
    g.grid->SetRychlaAkce(TADBGrid20::raFiltr);
    g.grid->p_InitTitle("NAZEV", TADBGrid20::saAsc);
    g.grid->ClearQuickText(TADBGrid20::raFiltr);
    EXPECT_TRUE(g.grid->QuickFilterKey(QLatin1Char('C')));
    EXPECT_EQ(g.ds.recordCount(), 1);
    EXPECT_EQ(g.ds.asString("NAZEV"), "Chrudim");
    g.grid->ClearQuickText(TADBGrid20::raFiltr);
    EXPECT_EQ(g.ds.recordCount(), 8);
}

TEST(Grid20Memory, TheStoredLayoutComesBack) {
    db::testing::TestDatabase t(fixtures::tlmParamsScript());
    auto prepare = [&](MemGrid& g) {
        g.grid->TlmGlobal().UserLogin = "novak";
        g.grid->TlmGlobal().KodProg = "VARG";
        g.grid->TlmGlobal().Database = &t.db();
        g.grid->SetPrizpusobitSirceOkna(false);
        g.grid->Loaded();
        // As a form opening: its stored layout, none the first time.
        g.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    };
    {
        MemGrid g;
        prepare(g);
        auto cols = g.grid->Columns();
        cols.Clear();
        cols.Add("NAZEV", "Obec")->SetWidth(140);
        cols.Add("ID", "Č.")->SetWidth(40);
        g.grid->TlmColManager().p_LoadOrSaveColumnParams(true);
    }
    MemGrid g;
    prepare(g);
    // The stored columns first, in their order (a field the layout lacks follows them).
    ASSERT_GE(g.grid->ColumnCount(), 2);
    EXPECT_EQ(g.grid->AColumn(0)->FieldName(), "NAZEV");
    EXPECT_EQ(g.grid->AColumn(0)->Title(), "Obec");
    EXPECT_EQ(g.grid->AColumn(0)->Width(), 140);
    EXPECT_EQ(g.grid->AColumn(1)->Title(), "Č.");
    // Sorting still works on the loaded columns.
    g.clickTitle("NAZEV");
    EXPECT_EQ(g.shown("NAZEV").first(), "Hodonín");
    EXPECT_EQ(g.ds.asString("NAZEV"), "Obec");
}
