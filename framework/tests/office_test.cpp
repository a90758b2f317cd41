// Office exports read back: the written XLSX workbook or OpenDocument spreadsheet is
// unzipped and its sheet XML parsed for texts, numbers, dates, formats and the
// absence of formulas.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include "DADBGrid.h"
#include "DAoffice.h"
#include "DAwait.h"
#include "DAinet.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fixtures/XlsxSheet.h"

using db::testing::TestDatabase;
using namespace DAoffice;

namespace {

using fixtures::Sheet;
using fixtures::zipEntry;

const char* const kFixture =
    "CREATE TABLE ODPAD (ID INTEGER NOT NULL PRIMARY KEY, KOD VARCHAR(20), NAZEV VARCHAR(60), MNOZSTVI NUMERIC(12,3),"
    " DATUM DATE);"
    "INSERT INTO ODPAD VALUES (1, '150101', 'Papírové obaly', 12.5, '2025-03-28');"
    "INSERT INTO ODPAD VALUES (2, '=1+2', '+420 123', 0.125, NULL);"
    "INSERT INTO ODPAD VALUES (3, '@SUM(A1)', '-x', NULL, '2024-12-31');"
    "INSERT INTO ODPAD VALUES (4, '''=x', '', 7, NULL)";

struct Boxes {
    QStringList texts;
    int answer;
    explicit Boxes(int a = RIdiro::IDOK) : answer(a) {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            texts << t;
            return answer;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

class Office : public ::testing::Test {
  protected:
    void SetUp() override {
        db.exec(kFixture);
        db.transaction().start();
        ds = std::make_unique<db::DataSet>(&db.transaction());
        ds->setSelectSql("SELECT ID, KOD, NAZEV, MNOZSTVI, DATUM FROM ODPAD ORDER BY ID");
        ds->open();
        ds->field(2).displayName = QString::fromUtf8("Název");
    }
    TestDatabase db;
    std::unique_ptr<db::DataSet> ds;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(Office, DataSetToExcelCells) {
    const QString file = dir.filePath("a.xlsx");
    ASSERT_TRUE(DA_ExportDataSetToExcel(ds.get(), file, false, false));
    const Sheet s(file);
    EXPECT_FALSE(s.hasFormula);
    // Titles in the first row: the display name where it is set.
    EXPECT_EQ(s.text("A1"), "ID");
    EXPECT_EQ(s.text("C1"), QString::fromUtf8("Název"));
    EXPECT_EQ(s.text("A2"), "1");
    EXPECT_FALSE(s.cells["A2"].isString);
    EXPECT_EQ(s.text("B2"), "150101");
    EXPECT_TRUE(s.cells["B2"].isString);  // a code stays a text
    EXPECT_EQ(s.text("C2"), QString::fromUtf8("Papírové obaly"));
    EXPECT_EQ(s.text("D2"), "12.5");
    EXPECT_EQ(s.text("D3"), "0.125");
    // 28 March 2025 is the Excel day number 45744.
    EXPECT_EQ(s.text("E2"), "45744");
    EXPECT_EQ(s.cells["E2"].format, "d.m.yyyy");
    EXPECT_FALSE(s.cells.contains("E3"));  // NULL: no cell
    // Texts that a spreadsheet would take for formulas are text cells.
    EXPECT_EQ(s.text("B3"), "=1+2");
    EXPECT_TRUE(s.cells["B3"].isString);
    EXPECT_EQ(s.text("C3"), "+420 123");
    EXPECT_EQ(s.text("B4"), "@SUM(A1)");
    EXPECT_EQ(s.text("C4"), "-x");
    EXPECT_TRUE(s.cells["C4"].isString);
    EXPECT_EQ(s.text("B5"), "'=x");  // an apostrophe of the data stays

    // An existing file is refused before anything is written.
    Boxes boxes;
    EXPECT_FALSE(DA_ExportDataSetToExcel(ds.get(), file, false, false));
    EXPECT_EQ(boxes.texts, QStringList{QString::fromUtf8("Chyba při exportu dat do programu MS Excel!\r\nSoubor '%1' již existuje.").arg(file)});
}

TEST_F(Office, TextFormatFieldListAndCellTexts) {
    const QString file = dir.filePath("t.xlsx");
    const QStringList names{"NAZEV", "MNOZSTVI", "DATUM", "CHYBI"};
    ASSERT_TRUE(DA_ExportDataSetToExcel(ds.get(), file, true, false, &names));
    const Sheet s(file);
    EXPECT_EQ(s.text("A1"), QString::fromUtf8("Název"));
    EXPECT_EQ(s.text("D1"), "CHYBI");  // a missing field keeps its column, empty
    EXPECT_EQ(s.cells["A2"].format, "@");
    EXPECT_EQ(s.text("C2"), "28.03.2025");  // with the text format a date is a text
    EXPECT_TRUE(s.cells["C2"].isString);
    EXPECT_EQ(s.text("B2"), "12.5");       // numbers stay numbers
    EXPECT_FALSE(s.cells["B2"].isString);
    EXPECT_FALSE(s.cells.contains("D2"));

    // The cell formatter itself.
    ds->first();
    EXPECT_EQ(DA_CellText(*ds, 3, true).Text, "12.5");
    EXPECT_EQ(DA_CellText(*ds, 3, false).Text, "12,5");
    DA_FieldHintsHandler = [](const db::DataSet&, int f) {
        TDAFieldHints h;
        h.Currency = f == 3;
        return h;
    };
    EXPECT_EQ(DA_CellText(*ds, 3, false).Text, "12,50");
    EXPECT_EQ(DA_CellText(*ds, 3, true).Text, "12.50");
    ds->next();
    EXPECT_EQ(DA_CellText(*ds, 1, true).Text, "'=1+2");
    EXPECT_FALSE(DA_CellText(*ds, 1, true).Numeric);
    const QString money = dir.filePath("m.xlsx");
    ASSERT_TRUE(DA_ExportDataSetToExcel(ds.get(), money, false, false));
    DA_FieldHintsHandler = nullptr;
    EXPECT_EQ(Sheet(money).cells["D2"].format, "0.00");
}

TEST_F(Office, GridWithTitleHeaderAndSummary) {
    TDBGrid grid;
    grid.SetDataSet(ds.get());
    grid.AddColumn("KOD", QString::fromUtf8("Kód"));
    grid.AddColumn("ID", "Skryto")->SetVisible(false);
    grid.AddColumn("MNOZSTVI", QString::fromUtf8("Množství"));

    db::DataSet sum(&db.transaction());
    sum.setSelectSql("SELECT SUM(MNOZSTVI) AS CELKEM FROM ODPAD");
    sum.open();
    TDBGrid summary;
    summary.SetDataSet(&sum);
    summary.AddColumn("CELKEM", "Celkem");

    QStringList locked;
    DA_EnableDisableFormHandler = [&](QObject* o, bool on) { locked << QString("%1:%2").arg(o == &grid).arg(on); };
    const QString file = dir.filePath("g.xlsx");
    ASSERT_TRUE(DA_ExportGridToExcel(&grid, file, false, false, 1, &summary, QString::fromUtf8("Přehled odpadů")));
    DA_EnableDisableFormHandler = nullptr;
    EXPECT_FALSE(locked.isEmpty());
    EXPECT_EQ(locked.first(), "1:0");
    EXPECT_EQ(locked.last(), "1:1");
    const Sheet s(file);
    // The summary block on top (three rows), then the title, the header block, the
    // titles, an empty row and the data.
    EXPECT_EQ(s.text("A2"), "Celkem");
    EXPECT_EQ(s.text("A3"), "19.625");
    EXPECT_EQ(s.text("A4"), QString::fromUtf8("Přehled odpadů"));
    EXPECT_EQ(s.text("A5"), "Datum exportu:");
    EXPECT_EQ(s.text("A7"), QString::fromUtf8("Čas exportu:"));
    EXPECT_EQ(s.text("A9"), QString::fromUtf8("Záznamů:"));
    EXPECT_EQ(s.text("B9"), "4");
    EXPECT_EQ(s.text("A11"), QString::fromUtf8("Kód"));
    EXPECT_EQ(s.text("B11"), QString::fromUtf8("Množství"));  // the hidden column is left out
    EXPECT_FALSE(s.cells.contains("A12"));
    EXPECT_EQ(s.text("A13"), "150101");
    EXPECT_EQ(s.text("B15"), "");
    EXPECT_EQ(s.text("A15"), "@SUM(A1)");
}

TEST_F(Office, EmptyDataAndCancel) {
    db::DataSet empty(&db.transaction());
    empty.setSelectSql("SELECT * FROM ODPAD WHERE ID < 0");
    empty.open();
    TDBGrid grid;
    grid.SetDataSet(&empty);
    try {
        DA_ExportGridToExcel(&grid, dir.filePath("e.xlsx"), false, false, 0);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8("Chyba při exportu dat do programu MS Excel!\r\nNejsou zadána žádná data pro přenos do programu MS Excel."));
    }
    // With a summary grid an empty data set is exported.
    TDBGrid summary;
    EXPECT_TRUE(DA_ExportGridToExcel(&grid, dir.filePath("e2.xlsx"), false, false, 0, &summary));
    try {
        DA_ExportDataSetToCalc(&empty, dir.filePath("e.xlsx"), false, false);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8("Chyba při exportu dat do formátu OpenDocument!\r\nNejsou zadána žádná data pro přenos."));
    }

    // The user cancels while the second record is written (Yes): the rows written
    // so far stay.
    Boxes yes(RIdiro::IDYES);
    const int id = ds->addListener([&](db::DataSet::Change c, int row) {
        if (c == db::DataSet::Change::ScrollPosition && row == 2 && DAwait::DA_WaitWindow())
            DAwait::DA_WaitWindow()->btnStornoClick();
    });
    const QString file = dir.filePath("c.xlsx");
    ASSERT_TRUE(DA_ExportDataSetToExcel(ds.get(), file, false, false));
    ds->removeListener(id);
    EXPECT_EQ(yes.texts, QStringList{QString::fromUtf8("Opravdu si přejete přerušit prováděnou akci?")});
    const Sheet s(file);
    EXPECT_EQ(s.text("A2"), "1");
    EXPECT_EQ(s.text("A3"), "2");
    EXPECT_FALSE(s.cells.contains("A4"));
}

TEST_F(Office, CalcFormatsAndLeaveOpen) {
    TDBGrid grid;
    grid.SetDataSet(ds.get());
    grid.AddColumn("NAZEV", QString::fromUtf8("Název"));
    grid.AddColumn("MNOZSTVI", QString::fromUtf8("Množství"));
    QStringList opened;
    DAinet::DA_ShellOpenHook = [&](const QUrl& u) {
        opened << u.toLocalFile();
        return true;
    };
    ASSERT_TRUE(DA_ExportGridToCalc(&grid, QString(), false, true));
    DAinet::DA_ShellOpenHook = nullptr;
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().contains("TOLMARK_TEMP_")) << opened.first().toStdString();
    EXPECT_TRUE(opened.first().endsWith(".ods")) << opened.first().toStdString();
    const Sheet s(opened.first());
    EXPECT_TRUE(s.openDocument);
    EXPECT_EQ(s.text("A1"), QString::fromUtf8("Název"));
    EXPECT_EQ(s.text("B3"), "0.125");
    EXPECT_EQ(s.cells["B3"].format, "0.000");  // three digits after the comma
    EXPECT_EQ(s.cells["B2"].format, "0.0");
    EXPECT_EQ(s.text("A3"), "+420 123");
    EXPECT_TRUE(s.cells["A3"].isString);
    EXPECT_FALSE(s.hasFormula);
}

TEST_F(Office, ViewOfAnItemModel) {
    QStandardItemModel model(0, 4);
    model.setHorizontalHeaderLabels({"Datum", "Klíč", "Množství", "Název"});
    const auto row = [&](const QString& pDatum, const QVariant& pDatumHodnota, const QString& pMnozstvi,
                         const QVariant& pMnozstviHodnota, const QString& pNazev) {
        QList<QStandardItem*> r{new QStandardItem(pDatum), new QStandardItem("k"), new QStandardItem(pMnozstvi),
                                new QStandardItem(pNazev)};
        if (pDatumHodnota.isValid()) r[0]->setData(pDatumHodnota, DA_ExportValueRole);
        if (pMnozstviHodnota.isValid()) r[2]->setData(pMnozstviHodnota, DA_ExportValueRole);
        model.appendRow(r);
    };
    row("28.03.2025", QDate(2025, 3, 28), "2.500", 2.5, "=1+2");
    row("skrytý", QVariant(), "", QVariant(), "skrytý");
    row("", QVariant(), "x", QVariant(), "00012");
    QTableView view;
    view.setModel(&model);
    view.setColumnHidden(1, true);
    view.setRowHidden(1, true);
    view.horizontalHeader()->moveSection(3, 0);  // shown first

    const QString excel = dir.filePath("m.xlsx");
    ASSERT_TRUE(DA_ExportViewToExcel(&view, excel, false, false));
    const Sheet s(excel);
    EXPECT_FALSE(s.hasFormula);
    // Titles in row 2 as the grid export puts them, in the shown order, without the hidden column.
    EXPECT_EQ(s.text("A2"), QString::fromUtf8("Název"));
    EXPECT_EQ(s.text("B2"), "Datum");
    EXPECT_EQ(s.text("C2"), QString::fromUtf8("Množství"));
    EXPECT_TRUE(s.cells["A2"].bold);
    EXPECT_FALSE(s.cells.contains("D2"));
    EXPECT_EQ(s.text("A3"), "=1+2");
    EXPECT_TRUE(s.cells["A3"].isString);
    EXPECT_EQ(s.cells["B3"].format, "d.m.yyyy");
    EXPECT_EQ(s.text("B3"), QString::number(QDate(1899, 12, 30).daysTo(QDate(2025, 3, 28))));
    EXPECT_EQ(s.text("C3"), "2.5");
    EXPECT_FALSE(s.cells["C3"].isString);
    // The hidden row is left out; a text without a value stays a text.
    EXPECT_EQ(s.text("A4"), "00012");
    EXPECT_TRUE(s.cells["C4"].isString);
    EXPECT_FALSE(s.cells.contains("B4"));
    EXPECT_FALSE(s.cells.contains("A5"));

    // Text format: every cell as shown; the spreadsheet export puts the titles in row 1.
    const QString calc = dir.filePath("m2.ods");
    ASSERT_TRUE(DA_ExportViewToCalc(&view, calc, true, false));
    const Sheet c(calc);
    EXPECT_TRUE(c.openDocument);
    EXPECT_EQ(c.text("A1"), QString::fromUtf8("Název"));
    EXPECT_EQ(c.text("B2"), "28.03.2025");
    EXPECT_EQ(c.cells["B2"].format, "@");
    EXPECT_EQ(c.text("C2"), "2.500");

    // An existing file and an empty model are refused with the export's texts.
    try {
        DA_ExportViewToExcel(&view, excel, false, false);
        ADD_FAILURE() << "an existing file is overwritten";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8("již existuje"))) << e.what();
    }
    model.removeRows(0, model.rowCount());
    try {
        DA_ExportViewToCalc(&view, dir.filePath("m3.ods"), false, false);
        ADD_FAILURE() << "an empty model is exported";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8("Chyba při exportu dat do formátu OpenDocument!\r\nNejsou zadána žádná data pro přenos."));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("m3.ods")));
}

// The OpenDocument writer itself: every kind of cell, the texts a spreadsheet would
// read otherwise (runs of spaces, tabs, line ends, markup characters, control
// characters), gaps between rows and columns, and the package's parts.
TEST(OfficeOpenDocument, SheetReadBack) {
    QTemporaryDir dir;
    TDASheet sheet;
    sheet.SetText(1, 1, QString::fromUtf8("Název"), true);
    sheet.SetText(1, 3, "  dva  mezery \tx\r\ndruhý řádek ");
    sheet.SetText(2, 1, "<a & b> \"c\"");
    sheet.SetText(2, 2, QString("a") + QChar(1) + "b");
    sheet.SetText(2, 3, "a\t \tb");
    sheet.SetText(2, 28, "AB", false, "@");
    sheet.SetNumber(4, 1, 12.5, "0.000");
    sheet.SetNumber(4, 2, -0.1);
    sheet.SetNumber(4, 3, 1234567.25, "0");
    sheet.SetDate(5, 1, QDateTime(QDate(2025, 3, 28), QTime(0, 0)), true);
    sheet.SetDate(5, 2, QDateTime(QDate(2024, 12, 31), QTime(23, 5, 9)), false);
    const QString file = dir.filePath("list.ods");
    sheet.SaveAsOpenDocument(file);

    const Sheet s(file);
    EXPECT_TRUE(s.openDocument);
    EXPECT_FALSE(s.hasFormula);
    struct Expected {
        const char* ref;
        QString value;
        bool isString;
        QString format;
        bool bold;
    };
    const Expected expected[] = {
        {"A1", QString::fromUtf8("Název"), true, "", true},
        {"C1", QString::fromUtf8("  dva  mezery \tx\ndruhý řádek "), true, "", false},
        {"A2", "<a & b> \"c\"", true, "", false},
        {"B2", "ab", true, "", false},
        {"C2", "a\t \tb", true, "", false},
        {"AB2", "AB", true, "@", false},
        {"A4", "12.5", false, "0.000", false},
        {"B4", "-0.1", false, "", false},
        {"C4", "1234567.25", false, "0", false},
        {"A5", "2025-03-28", false, "d.m.yyyy", false},
        {"B5", "2024-12-31T23:05:09", false, "d.m.yyyy h:mm:ss", false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.ref);
        ASSERT_TRUE(s.cells.contains(e.ref));
        EXPECT_EQ(s.text(e.ref), e.value);
        EXPECT_EQ(s.cells[e.ref].isString, e.isString);
        EXPECT_EQ(s.cells[e.ref].format, e.format);
        EXPECT_EQ(s.cells[e.ref].bold, e.bold);
    }
    EXPECT_EQ(s.cells.size(), int(std::size(expected)));  // the gaps stay empty
    const QString manifest = QString::fromUtf8(zipEntry(file, "META-INF/manifest.xml"));
    for (const char* part : {"content.xml", "styles.xml", "meta.xml"}) {
        EXPECT_TRUE(manifest.contains(QString("manifest:full-path=\"%1\"").arg(part))) << part;
        EXPECT_FALSE(zipEntry(file, part).isEmpty()) << part;
    }
    EXPECT_TRUE(manifest.contains("application/vnd.oasis.opendocument.spreadsheet"));

    // An empty sheet is still a valid spreadsheet; a file that cannot be written is said.
    const QString empty = dir.filePath("empty.ods");
    TDASheet().SaveAsOpenDocument(empty);
    const Sheet e(empty);
    EXPECT_TRUE(e.openDocument);
    EXPECT_TRUE(e.cells.isEmpty());
    EXPECT_THROW(sheet.SaveAsOpenDocument(dir.filePath("chybi/list.ods")), std::exception);
    EXPECT_FALSE(QFile::exists(dir.filePath("chybi/list.ods")));
}

// A text that reads as a number is a number in the Calc exports, unless it begins with
// a zero before a digit (an identification number keeps its zeros); a field marked as
// holding numbers follows the same rule.
TEST_F(Office, CalcKeepsLeadingZerosOfNumberTexts) {
    struct Case {
        const char* text;
        bool isString;
        const char* value;
    };
    const Case cases[] = {
        {"00012345", true, "00012345"}, {"0123", true, "0123"}, {"-012", true, "-012"},  {"00,5", true, "00,5"},
        {"0", false, "0"},              {"0,5", false, "0.5"},  {"120", false, "120"},   {"-12,25", false, "-12.25"},
        {"12a", true, "12a"},
    };
    QStringList selects;
    for (const Case& c : cases)
        selects << QString("SELECT CAST('%1' AS VARCHAR(20)) AS ICO FROM RDB$DATABASE").arg(c.text);
    db::DataSet texts(&db.transaction());
    texts.setSelectSql(selects.join(" UNION ALL "));
    texts.open();
    for (const bool markedNumeric : {false, true}) {
        SCOPED_TRACE(markedNumeric);
        if (markedNumeric)
            DA_FieldHintsHandler = [](const db::DataSet&, int) {
                TDAFieldHints h;
                h.Tag = 666;
                return h;
            };
        const QString file = dir.filePath(QString("ico%1.ods").arg(markedNumeric));
        ASSERT_TRUE(DA_ExportDataSetToCalc(&texts, file, false, false));
        DA_FieldHintsHandler = nullptr;
        const Sheet s(file);
        ASSERT_TRUE(s.openDocument);
        EXPECT_EQ(s.text("A1"), "ICO");
        // The union keeps no order: the rows are looked up by their value.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            bool found = false;
            for (int r = 2; r < 2 + int(std::size(cases)); ++r) {
                const Sheet::Cell cell = s.cells.value("A" + QString::number(r));
                if (cell.value != c.value) continue;
                found = true;
                EXPECT_EQ(cell.isString, c.isString);
            }
            EXPECT_TRUE(found);
        }
    }
}
