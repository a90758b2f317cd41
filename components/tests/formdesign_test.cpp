// Per-user form layouts: the layout text, and a sample form with a splitter, both
// database grids and a string grid saved to and restored from a real TLM$PARAMS.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "../../framework/tests/fixtures/ProductDb.h"
#include "ADBGrid.h"
#include "ADBGrid20.h"
#include "ComponentsTestUtil.h"
#include "DAdbtlm.h"
#include "TestDatabase.h"
#include "uFormDesign.h"
#include "uGlobalEventHandler.h"

namespace {

QStringList fixture() {
    QStringList s = db::testing::splitStatements(fixtures::settingsDbScript());
    s << QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(40), POCET INTEGER)")
      << QStringLiteral("INSERT INTO T VALUES (1, 'Bříza', 42)") << QStringLiteral("INSERT INTO T VALUES (2, 'Akát', 7)")
      << QStringLiteral("INSERT INTO T VALUES (3, 'Dub', 420)");
    return s;
}

const char* kSelect = "SELECT A.ID, A.NAZEV, A.POCET\nFROM T A";

// The environment of the programs: database, user and program code.
struct TEnvironment {
    explicit TEnvironment(const QString& pUser = QStringLiteral("NOVAK")) : t(fixture()) {
        t.transaction().start();
        db::Database* d = &t.db();
        TGeh::p_InicializationMini(QStringLiteral("VARG"), [d](db::Database*& pDb) { pDb = d; },
                                   [pUser](QString& pLogin) { pLogin = pUser; });
    }
    ~TEnvironment() { TGeh::p_Clear(); }
    QString stored(const QString& pName) {
        return DAdbtlm::DA_ReadDbParam(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                       QStringLiteral("DESIGN"), pName, QString(), false, true);
    }
    void store(const QString& pName, const QString& pText) {
        DAdbtlm::DA_WriteDbParamMemo(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                     QStringLiteral("DESIGN"), pName, pText, false, true);
    }
    db::testing::TestDatabase t;
};

// The sample form: a splitter with the older grid over the newer one, a string grid.
struct TSampleForm {
    explicit TSampleForm(TEnvironment& e) {
        for (db::DataSet* ds : {&dsOld, &dsNew}) {
            ds->setTransaction(&e.t.transaction());
            ds->setSelectSql(QString::fromLatin1(kSelect));
            ds->open();
        }
        form.setObjectName(QStringLiteral("frmVzor"));
        auto* layout = new QVBoxLayout(&form);
        splitter = new QSplitter(Qt::Vertical, &form);
        splitter->setObjectName(QStringLiteral("spl"));
        oldGrid = new TADBGrid(splitter);
        oldGrid->setObjectName(QStringLiteral("grdS"));
        oldGrid->SetDataSet(&dsOld);
        newGrid = new TADBGrid20(splitter);
        newGrid->setObjectName(QStringLiteral("grdN"));
        newGrid->SetDataSet(&dsNew);
        splitter->addWidget(oldGrid);
        splitter->addWidget(newGrid);
        layout->addWidget(splitter);
        strings = new QTableWidget(2, 3, &form);
        strings->setObjectName(QStringLiteral("sgr"));
        layout->addWidget(strings);
        form.setGeometry(40, 50, 500, 420);
        comptest::showActive(&form);
    }
    ~TSampleForm() {
        delete oldGrid;
        delete newGrid;
    }
    db::DataSet dsOld;
    db::DataSet dsNew;
    QWidget form;
    QSplitter* splitter;
    TADBGrid* oldGrid;
    TADBGrid20* newGrid;
    QTableWidget* strings;
};

TFormParams allParams() {
    TFormParams p;
    p.Init();
    p.FormDesign = true;
    p.GridColumns = true;
    return p;
}

}  // namespace

// --- The layout text ------------------------------------------------------------------------

TEST(FormDesignText, EntriesWithAndWithoutAppendix) {
    QString text;
    TFormDesign::WriteEntry(text, QStringLiteral("g.Width"), QString(), QStringLiteral("10"));
    TFormDesign::WriteEntry(text, QStringLiteral("g.Width"), QStringLiteral("A"), QStringLiteral("20"));
    EXPECT_EQ(text, QStringLiteral("(g.Width-10)(g.Width-<A>20)"));
    // The plain entry is found past the appendix entry; an old entry moves to the end.
    text = QStringLiteral("(g.Width-<A>20)(g.Width-10)(x-1)");
    EXPECT_EQ(TFormDesign::ReadEntry(text, QStringLiteral("g.Width"), QString()), QStringLiteral("10"));
    TFormDesign::WriteEntry(text, QStringLiteral("g.Width"), QString(), QStringLiteral("11"));
    EXPECT_EQ(text, QStringLiteral("(g.Width-<A>20)(x-1)(g.Width-11)"));
    EXPECT_EQ(TFormDesign::ReadEntry(text, QStringLiteral("g.Width"), QStringLiteral("A")), QStringLiteral("20"));
    EXPECT_EQ(TFormDesign::ReadEntry(text, QStringLiteral("g.Width"), QStringLiteral("B")), QString());
    // An empty value changes nothing.
    TFormDesign::WriteEntry(text, QStringLiteral("x"), QString(), QString());
    EXPECT_EQ(TFormDesign::ReadEntry(text, QStringLiteral("x"), QString()), QStringLiteral("1"));
}

TEST(FormDesignText, NullIsNeverReplacedAndReadsEmpty) {
    QString text = QStringLiteral("(self.Height-NULL)(self.Width-300)");
    TFormDesign::WriteEntry(text, QStringLiteral("self.Height"), QString(), QStringLiteral("500"));
    EXPECT_EQ(text, QStringLiteral("(self.Height-NULL)(self.Width-300)"));
    EXPECT_EQ(TFormDesign::ReadEntry(text, QStringLiteral("self.Height"), QString()), QString());
}

TEST(FormDesignText, CutNeverEndsInsideAnEntry) {
    QString text;
    for (int i = 0; i < 40; ++i) TFormDesign::WriteEntry(text, QStringLiteral("key%1").arg(i), QString(), "12345");
    const QString cut = TFormDesign::CutText(text);
    EXPECT_LE(cut.size(), 300);
    EXPECT_GT(cut.size(), 280);
    EXPECT_TRUE(cut.endsWith(QLatin1Char(')')));
    EXPECT_TRUE(text.startsWith(cut));
    EXPECT_EQ(TFormDesign::CutText(QStringLiteral("(a-1)")), QStringLiteral("(a-1)"));
}

TEST(FormDesignText, ShorteningDropsDesignEntriesFirstThenLogsTheOldest) {
    // Design of the form "frmP" in the appendix A: the state and the height.
    TFormDesign::ForgetDesigns();
    QWidget form;
    form.setObjectName(QStringLiteral("frmP"));
    form.setGeometry(10, 20, 300, 200);
    TFormParams p;
    p.Init();
    TFormDesign::RememberDesign(&form, p, QStringLiteral("A"));
    QString text;
    for (const char* key : {"self.WindowsState", "self.Height", "self.Width", "self.Left", "self.Top"}) {
        QString value;
        for (const auto& e : TFormDesign::CollectEntries(&form, p))
            if (e.first == QLatin1String(key)) value = e.second;
        TFormDesign::WriteEntry(text, QString::fromLatin1(key), QStringLiteral("A"),
                                QLatin1String(key) == QLatin1String("self.Width") ? QStringLiteral("450") : value);
    }
    const QString designA = text;
    for (int i = 0; i < 20; ++i)
        TFormDesign::WriteEntry(text, QStringLiteral("grdMaster%1.Columns").arg(i), QStringLiteral("B"),
                                QStringLiteral("10,20"));
    const struct {
        int max;
        bool widthKept;    // the width of A, which differs from the design
        int logged;        // entries dropped that were not the design
    } cases[] = {
        {int(text.size()), true, 0},
        {int(text.size()) - 1, true, 0},                      // one design entry suffices
        {int(text.size() - designA.size()) + 24, true, 0},    // every design entry of A goes, the width stays
        {int(text.size() - designA.size()) + 10, false, 1},   // then the oldest other one, logged
    };
    for (const auto& c : cases) {
        QStringList logged;
        static QStringList* sink = nullptr;
        sink = &logged;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& ctx, const QString& msg) {
                if (sink && QString::fromLatin1(ctx.category) == QLatin1String("nerta.components")) *sink << msg;
            });
        const QString shortened = TFormDesign::ShortenText(text, QStringLiteral("frmP"), c.max);
        qInstallMessageHandler(previous);
        sink = nullptr;
        EXPECT_LE(shortened.size(), c.max) << c.max;
        // The newest entries (appendix B) are all kept.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(TFormDesign::ReadEntry(shortened, QStringLiteral("grdMaster%1.Columns").arg(i),
                                             QStringLiteral("B")),
                      QStringLiteral("10,20"))
                << c.max;
        EXPECT_EQ(TFormDesign::ReadEntry(shortened, QStringLiteral("self.Width"), QStringLiteral("A")) == "450",
                  c.widthKept)
            << c.max;
        EXPECT_EQ(logged.size(), c.logged) << c.max;
        if (c.logged) { EXPECT_TRUE(logged[0].contains(QStringLiteral("(self.Width-<A>450)"))) << logged[0].toStdString(); }
    }
    TFormDesign::ForgetDesigns();
}

TEST(FormDesignText, OnlyTheGridsOwnNamesMayBeAStoredOrder) {
    TEnvironment e;
    db::DataSet ds(&e.t.transaction());
    ds.setSelectSql(QString::fromLatin1(kSelect));
    ds.open();
    TADBGrid20 g;
    g.SetDataSet(&ds);
    for (const char* ok : {"A.NAZEV DESC", "a.nazev desc, ID", "POCET NULLS LAST", "A.POCET DESC NULLS FIRST, 2"})
        EXPECT_TRUE(TFormDesign::OrderByAllowed(&g, QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"A.NAZEV; DELETE FROM T", "(SELECT 1 FROM RDB$DATABASE)", "NEZNAMY", "A.NAZEV DESC DESC",
                            "A.NAZEV COLLATE X", "", "A.NAZEV,"})
        EXPECT_FALSE(TFormDesign::OrderByAllowed(&g, QString::fromLatin1(bad))) << bad;
}

// --- The sample form ------------------------------------------------------------------------

TEST(FormDesign, FirstSaveWithTwoAppendicesKeepsBoth) {
    TEnvironment e;
    TSampleForm f(e);
    TFormParams p;
    p.Init();
    ASSERT_TRUE(TFormDesign::p_SaveDesign(&f.form, p, QStringLiteral("A")));
    const QString a = e.stored(QStringLiteral("frmVzor"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("(self.WindowsState-<A>0)(self.Height-<A>"))) << a.toStdString();
    f.form.setGeometry(60, 70, 450, 400);
    ASSERT_TRUE(TFormDesign::p_SaveDesign(&f.form, p, QStringLiteral("B")));
    const QString both = e.stored(QStringLiteral("frmVzor"));
    EXPECT_TRUE(both.startsWith(a.left(a.indexOf(QLatin1String("(spl")))));
    EXPECT_EQ(TFormDesign::ReadEntry(both, QStringLiteral("self.Width"), QStringLiteral("A")), QStringLiteral("500"));
    EXPECT_EQ(TFormDesign::ReadEntry(both, QStringLiteral("self.Width"), QStringLiteral("B")), QStringLiteral("450"));
    // Each appendix restores its own layout.
    p.FormDesign = true;
    ASSERT_TRUE(TFormDesign::p_LoadDesign(&f.form, p, QStringLiteral("A")));
    EXPECT_EQ(f.form.geometry(), QRect(40, 50, 500, 420));
    ASSERT_TRUE(TFormDesign::p_LoadDesign(&f.form, p, QStringLiteral("B")));
    EXPECT_EQ(f.form.geometry(), QRect(60, 70, 450, 400));
}

TEST(FormDesign, TheSecondOpeningModeKeepsItsLayoutPastThreeHundredCharacters) {
    // A pick window opened in two modes, each with a layout of its own: together more
    // than fits. The mode saved last comes back whole.
    TFormDesign::ForgetDesigns();
    TEnvironment e;
    TFormParams p = allParams();
    QString whole;  // both layouts uncut
    for (const QString& mode : {QStringLiteral("ICZ"), QStringLiteral("ICP")}) {
        TSampleForm f(e);  // each opening makes the window anew
        TFormDesign::p_LoadDesign(&f.form, p, mode);
        f.form.setGeometry(mode == QLatin1String("ICZ") ? QRect(40, 50, 520, 430) : QRect(70, 80, 480, 410));
        for (int i = 0; i < f.newGrid->ColumnCount(); ++i)
            f.newGrid->AColumn(i)->SetWidth(mode == QLatin1String("ICZ") ? 101 + i : 151 + i);
        f.strings->setColumnWidth(0, mode == QLatin1String("ICZ") ? 61 : 71);
        for (const auto& entry : TFormDesign::CollectEntries(&f.form, p))
            TFormDesign::WriteEntry(whole, entry.first, mode, entry.second);
        ASSERT_TRUE(TFormDesign::p_SaveDesign(&f.form, p, mode));
    }
    ASSERT_GT(whole.size(), 300);
    const QString stored = e.stored(QStringLiteral("frmVzor"));
    EXPECT_LE(stored.size(), 300);
    for (const char* key : {"self.Width", "self.Height", "grdN.Columns", "sgr.Columns"})
        EXPECT_FALSE(TFormDesign::ReadEntry(stored, QString::fromLatin1(key), QStringLiteral("ICP")).isEmpty())
            << key << " " << stored.toStdString();
    TSampleForm f(e);
    ASSERT_TRUE(TFormDesign::p_LoadDesign(&f.form, p, QStringLiteral("ICP")));
    EXPECT_EQ(f.form.geometry(), QRect(70, 80, 480, 410));
    EXPECT_EQ(f.newGrid->AColumn(0)->Width(), 151);
    EXPECT_EQ(f.strings->columnWidth(0), 71);
    TFormDesign::ForgetDesigns();
}

TEST(FormDesign, GridsSplitterAndStringGridComeBack) {
    TEnvironment e;
    int splitTop = 0;
    {
        TSampleForm f(e);
        f.splitter->setSizes({40, 400});
        splitTop = f.splitter->sizes().value(0);
        f.oldGrid->SetColumnsResize(false);
        const QList<int> widths{60, 150, 70};
        for (int i = 0; i < 3; ++i) f.oldGrid->ColumnAt(i)->SetWidth(widths[i]);
        f.oldGrid->ColumnWidthChangedByUser = true;
        ASSERT_TRUE(f.oldGrid->SortColumns(f.oldGrid->ColumnAt(2), 1));
        for (int i = 0; i < 3; ++i) f.newGrid->Column(i)->SetWidth(80 + i * 10);
        ASSERT_TRUE(f.newGrid->p_Sort(QStringLiteral("NAZEV"), false));
        f.strings->setColumnWidth(0, 33);
        f.strings->setColumnWidth(2, 44);
        ASSERT_TRUE(TFormDesign::p_SaveDesign(&f.form, allParams(), QString()));
    }
    const QString text = e.stored(QStringLiteral("frmVzor"));
    EXPECT_EQ(TFormDesign::ReadEntry(text, QStringLiteral("grdS.Columns"), QString()), QStringLiteral("60,150,70"));
    EXPECT_EQ(TFormDesign::ReadEntry(text, QStringLiteral("grdS.FindFieldOrder"), QString()), QStringLiteral("1"));
    EXPECT_EQ(TFormDesign::ReadEntry(text, QStringLiteral("grdN.OrderBy"), QString()), QStringLiteral("A.NAZEV DESC"));
    EXPECT_EQ(TFormDesign::ReadEntry(text, QStringLiteral("spl.Height"), QString()), QString::number(splitTop));
    EXPECT_LE(text.size(), 300);
    TSampleForm g(e);
    ASSERT_NE(g.splitter->sizes().value(0), splitTop);
    g.oldGrid->SetColumnsResize(false);
    ASSERT_TRUE(TFormDesign::p_LoadDesign(&g.form, allParams(), QString()));
    EXPECT_EQ(g.splitter->sizes().value(0), splitTop);
    EXPECT_EQ(g.oldGrid->ColumnAt(0)->Width(), 60);
    EXPECT_EQ(g.oldGrid->ColumnAt(1)->Width(), 150);
    EXPECT_EQ(g.oldGrid->FindField(), QStringLiteral("POCET"));
    EXPECT_FALSE(g.oldGrid->SortAZ());
    EXPECT_EQ(g.dsOld.displayTextAt(0, 0), QStringLiteral("3"));  // 420 first
    const QStringList newWidths =
        TFormDesign::ReadEntry(text, QStringLiteral("grdN.Columns"), QString()).split(QLatin1Char(','));
    ASSERT_EQ(newWidths.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.newGrid->Column(i)->Width(), newWidths[i].toInt()) << i;
    QString column;
    bool asc = true;
    g.newGrid->p_GetColumnSort(column, asc);
    EXPECT_EQ(column, QStringLiteral("NAZEV"));
    EXPECT_FALSE(asc);
    EXPECT_EQ(g.dsNew.orderBy().trimmed(), QStringLiteral("A.NAZEV DESC"));
    EXPECT_EQ(g.strings->columnWidth(0), 33);
    EXPECT_EQ(g.strings->columnWidth(2), 44);
}

TEST(FormDesign, AStoredOrderOfForeignTextFallsBackToTheStoredColumn) {
    TEnvironment e;
    // Foreign text, an unknown name, and an order the server rejects (no ninth column).
    for (const char* order : {"A.NAZEV; DELETE FROM T", "A.NEEXISTUJE DESC", "9 DESC"}) {
        e.store(QStringLiteral("frmVzor"), QStringLiteral("(grdN.FindField-2)(grdN.FindFieldOrder-1)"
                                                          "(grdN.OrderBy-%1)")
                                               .arg(QString::fromLatin1(order)));
        TSampleForm f(e);
        ASSERT_TRUE(TFormDesign::p_LoadDesign(&f.form, allParams(), QString())) << order;
        EXPECT_EQ(f.dsNew.orderBy().trimmed(), QStringLiteral("A.POCET")) << order;
        EXPECT_TRUE(f.dsNew.active());
        EXPECT_EQ(e.t.scalar(QStringLiteral("SELECT COUNT(*) FROM T")), QStringLiteral("3"));
    }
}

TEST(FormDesign, TheUsersDefaultSortingWinsAndRaisesTheEvent) {
    TEnvironment e;
    DAdbtlm::DA_WriteDbParamBool(&e.t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                 QStringLiteral("SORT_T"), QStringLiteral("USER_FILTR_DEF"), true);
    DAdbtlm::DA_WriteDbParamString(&e.t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                   QStringLiteral("SORT_T"), QStringLiteral("USER_FILTR_ALL_DEF"),
                                   QStringLiteral("A.POCET DESC"), false, true);
    e.store(QStringLiteral("frmVzor"), QStringLiteral("(grdN.FindField-1)(grdN.FindFieldOrder-1)"
                                                      "(grdN.OrderBy-A.NAZEV)"));
    TSampleForm f(e);
    ASSERT_TRUE(f.dsNew.locate(QStringLiteral("ID"), 2));
    int events = 0;
    TFormParams p = allParams();
    p.SetUserSorting(QStringLiteral("SORT_T"), [&events](QObject* sender) {
        EXPECT_EQ(sender, nullptr);
        ++events;
    });
    ASSERT_TRUE(TFormDesign::p_LoadDesign(&f.form, p, QString()));
    EXPECT_EQ(f.dsNew.orderBy().trimmed(), QStringLiteral("A.POCET DESC"));
    EXPECT_EQ(f.dsNew.asString("ID"), QStringLiteral("2"));  // the same record again
    EXPECT_EQ(events, 1);
}

TEST(FormDesign, MaximisedFormReopensMaximisedWithItsNormalPlacement) {
    TEnvironment e;
    for (int state : {Qt::WindowMaximized, Qt::WindowMinimized}) {
        {
            TSampleForm f(e);
            f.form.setGeometry(70, 80, 480, 360);
            f.form.setWindowState(Qt::WindowState(state));
            QApplication::processEvents();
            ASSERT_TRUE(TFormDesign::p_SaveDesign(&f.form, allParams(), QString()));
        }
        const QString text = e.stored(QStringLiteral("frmVzor"));
        EXPECT_EQ(TFormDesign::ReadEntry(text, QStringLiteral("self.WindowsState"), QString()),
                  QString::number(state == Qt::WindowMaximized ? 2 : 1));
        EXPECT_EQ(TFormDesign::ReadEntry(text, QStringLiteral("self.Width"), QString()), QStringLiteral("480"));
        TSampleForm g(e);
        ASSERT_TRUE(TFormDesign::p_LoadDesign(&g.form, allParams(), QString()));
        QApplication::processEvents();
        EXPECT_TRUE(g.form.isMaximized());
        EXPECT_EQ(g.form.normalGeometry(), QRect(70, 80, 480, 360));
    }
}

TEST(FormDesign, APositionOffTheScreenMovesOntoIt) {
    TEnvironment e;
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    e.store(QStringLiteral("frmVzor"),
            QStringLiteral("(self.WindowsState-0)(self.Height-300)(self.Width-400)(self.Left-%1)(self.Top--5000)")
                .arg(desk.right() + 3000));
    TSampleForm f(e);
    ASSERT_TRUE(TFormDesign::p_LoadDesign(&f.form, allParams(), QString()));
    EXPECT_EQ(f.form.geometry().right(), desk.right());
    EXPECT_EQ(f.form.geometry().top(), desk.top());
    EXPECT_EQ(f.form.size(), QSize(400, 300));
}

TEST(FormDesign, AnUnreadableLayoutLeavesTheDesign) {
    TEnvironment e;
    e.store(QStringLiteral("frmVzor"), QStringLiteral("(self.Width-abc)(self.Height-)(grdS.Columns-1,x,3)((("));
    TSampleForm f(e);
    const QRect design = f.form.geometry();
    f.oldGrid->SetColumnsResize(false);
    const int w1 = f.oldGrid->ColumnAt(1)->Width();
    TFormDesign::p_LoadDesign(&f.form, allParams(), QString());
    EXPECT_EQ(f.form.geometry(), design);
    // A width that is no number becomes 1, as the layouts always had it; the others stay.
    EXPECT_EQ(f.oldGrid->ColumnAt(1)->Width(), 1);
    EXPECT_NE(w1, 1);
}

TEST(FormDesign, WithoutAUserNothingIsSaved) {
    TEnvironment e{QString()};
    TSampleForm f(e);
    EXPECT_FALSE(TFormDesign::p_SaveDesign(&f.form, allParams(), QString()));
    EXPECT_FALSE(TFormDesign::p_SaveDesign(nullptr, allParams(), QString()));
    EXPECT_EQ(e.t.scalar(QStringLiteral("SELECT COUNT(*) FROM TLM$PARAMS")), QStringLiteral("0"));
    EXPECT_EQ(e.t.scalar(QStringLiteral("SELECT COUNT(*) FROM DB$PARAM")), QStringLiteral("0"));
    EXPECT_FALSE(TFormDesign::p_LoadDesign(&f.form, allParams(), QString()));
}

TEST(FormDesign, SingleControlCoordinates) {
    TEnvironment e;
    {
        TSampleForm f(e);
        f.strings->setGeometry(5, 6, 170, 80);
        TFormDesign::p_SaveControlDesign(f.strings, TControlSaveParams(cspLeft | cspWidth));
    }
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamInt(&e.t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                         QStringLiteral("DESIGN_frmVzor"), QStringLiteral("sgr_WIDTH"), -1,
                                         false, true),
              170);
    TSampleForm g(e);
    g.strings->setGeometry(50, 60, 100, 90);
    TFormDesign::p_LoadControlDesign(g.strings, TControlSaveParams(cspLeft | cspTop | cspWidth | cspHeight));
    EXPECT_EQ(g.strings->geometry(), QRect(5, 60, 170, 90));
}

TEST(FormDesign, AGridWhoseColumnCountChangedKeepsItsDesignedWidths) {
    TEnvironment e;
    e.store(QStringLiteral("frmVzor"), QStringLiteral("(grdS.Columns-10,20)(grdN.Columns-15,25,35,45)"));
    TSampleForm f(e);
    f.oldGrid->SetColumnsResize(false);
    QList<int> oldWidths, newWidths;
    for (int i = 0; i < 3; ++i) {
        oldWidths << f.oldGrid->ColumnAt(i)->Width();
        newWidths << f.newGrid->Column(i)->Width();
    }
    ASSERT_TRUE(TFormDesign::p_LoadDesign(&f.form, allParams(), QString()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.oldGrid->ColumnAt(i)->Width(), oldWidths[i]) << i;
        EXPECT_EQ(f.newGrid->Column(i)->Width(), newWidths[i]) << i;
    }
    ASSERT_NE(oldWidths[0], 10);
}
