// The product database of the demo as its script creates it: the settings table holds
// every form's stored layouts, a layout is saved and saved again, and texts sort in
// the Czech order, as they do in the test fixtures of the product database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "ADBGrid20.h"
#include "DAdbtlm.h"
#include "RIdiro.h"
#include "TestDatabase.h"

namespace {

// Checks database scripts by running them, with a separate TestDatabase for each script under
// test. The longest names are collected from the program's sources by text search and compared
// with the column lengths in the system tables, then written through the same functions and grid
// code the programs use. The sort test runs one list of names through both the demo script and the
// fixture script. All paths start at the source root compiled in here, so the tests need the
// source tree at run time.
QString sourceRoot() {
    return QStringLiteral(NERTA_SOURCE_ROOT);
}

// The demo script as the demo runs it (the script's own COMMIT is the test's).
QString demoScript() {
    QFile f(sourceRoot() + QStringLiteral("/apps/halvern/demo/dbvargo_1.0.3.sql"));
    // An unreadable script comes back as an empty string; the first test asserts against that
    // before it creates a database.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QString text = QString::fromUtf8(f.readAll());
    // With the multiline option ^ and $ match at each line, so a COMMIT; goes only where it starts
    // its line and nothing but white space follows it.
    text.remove(QRegularExpression(QStringLiteral("^COMMIT;\\s*$"), QRegularExpression::MultilineOption));
    return text;
}

// The longest names the program's sources give forms and frames, grids and any
// control, and the longest expansion name of a stored layout.
struct TNames {
    // Empty means that the search found no such name. The first test requires a form and a grid;
    // the expansion may stay empty.
    QString form, grid, control, expansion;
};

// Searches the source text with patterns, so only names written as literals count. Each maximum is
// taken by itself: the longest form and the longest grid may never occur together, which makes the
// combined key an upper bound for the names found.
TNames longestNames() {
    TNames n;
    // The quotes are matched but not captured: "frmMain" gives frmMain, 7 characters. At least one
    // character must follow the prefix, while a grid may be called just "grd".
    static const QRegularExpression formName(QStringLiteral("\"((?:frm|fra)[A-Za-z0-9_]+)\""));
    static const QRegularExpression gridName(QStringLiteral("\"(grd[A-Za-z0-9_]*)\""));
    static const QRegularExpression controlName(QStringLiteral("setObjectName\\(QStringLiteral\\(\"([A-Za-z0-9_]+)\"\\)"));
    // The first argument may hold no comma or parenthesis, and a second one with a literal must
    // follow; a call with one argument gives no expansion.
    static const QRegularExpression expansion(
        QStringLiteral("p_LoadOrSaveColumnParams\\([^,()]+,\\s*QStringLiteral\\(\"([^\"]+)\"\\)"));
    const auto longer = [](QString& kept, const QString& found) {
        if (found.size() > kept.size()) kept = found;
    };
    // A folder that does not exist is passed over without an error, so a new top-level source
    // folder has to be added here or its names are not measured.
    for (const char* dir : {"framework", "components", "stateclients", "subjects", "reports", "transport", "update",
                            "launcher", "apps"}) {
        QDirIterator it(sourceRoot() + QLatin1Char('/') + QLatin1String(dir), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Names used only by tests must not raise the length required of the columns.
            if (path.contains(QLatin1String("/tests/"))) continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = formName.globalMatch(text); m.hasNext();) longer(n.form, m.next().captured(1));
            for (auto m = gridName.globalMatch(text); m.hasNext();) longer(n.grid, m.next().captured(1));
            for (auto m = controlName.globalMatch(text); m.hasNext();) longer(n.control, m.next().captured(1));
            for (auto m = expansion.globalMatch(text); m.hasNext();) longer(n.expansion, m.next().captured(1));
        }
    }
    return n;
}

// Firebird keeps a column's type in RDB$FIELDS, reached through the column's RDB$FIELD_SOURCE. The
// length is in characters, not bytes, so it compares directly with QString::size(). Table and
// column are passed in upper case, as the catalog stores unquoted names.
int columnLength(db::testing::TestDatabase& t, const char* table, const char* column) {
    return t
        .scalar(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F"
                               " ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = '%1'"
                               " AND R.RDB$FIELD_NAME = '%2'")
                    .arg(QLatin1String(table), QLatin1String(column)))
        .toInt();
}

}  // namespace

TEST(DemoDatabase, TheSettingsTableHoldsEveryFormsLayoutKeys) {
    const QString script = demoScript();
    ASSERT_FALSE(script.isEmpty());
    db::testing::TestDatabase t(script);
    const TNames n = longestNames();
    ASSERT_FALSE(n.form.isEmpty());
    ASSERT_FALSE(n.grid.isEmpty());
    // The layout key of a grid, the section and names of a form's single controls.
    QString layoutKey = n.form + QLatin1Char('_') + n.grid;
    if (!n.expansion.isEmpty()) layoutKey += QLatin1Char('_') + n.expansion;
    const QString controlSection = QStringLiteral("DESIGN_") + n.form;
    // The longer of the two names plus the 7 characters of _HEIGHT: a control of 20 characters and
    // a grid of 12 give a key of 27.
    const QString controlKey = std::max(n.control, n.grid, [](const QString& a, const QString& b) {
                                   return a.size() < b.size();
                               }) + QStringLiteral("_HEIGHT");
    const int nazev = columnLength(t, "TLM$PARAMS", "NAZEV");
    const int sekce = columnLength(t, "TLM$PARAMS", "SEKCE");
    EXPECT_GE(nazev, layoutKey.size()) << layoutKey.toStdString();
    EXPECT_GE(nazev, controlKey.size()) << controlKey.toStdString();
    // A form's name also stands alone as a setting's name, as in the memo written below under the
    // section DESIGN.
    EXPECT_GE(nazev, n.form.size());
    EXPECT_GE(sekce, controlSection.size()) << controlSection.toStdString();
    // The fixtures of the tests hold them as well.
    db::testing::TestDatabase f(fixtures::tlmParamsScript());
    EXPECT_GE(columnLength(f, "TLM$PARAMS", "NAZEV"), layoutKey.size());
    EXPECT_GE(columnLength(f, "TLM$PARAMS", "SEKCE"), controlSection.size());

    // The values written as the programs write them.
    t.transaction().start();
    EXPECT_NO_THROW(DAdbtlm::DA_WriteDbParamInt(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                                controlSection, controlKey, 42, false, true));
    EXPECT_NO_THROW(DAdbtlm::DA_WriteDbParamMemo(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                                 QStringLiteral("DESIGN"), n.form, QStringLiteral("(self.Width-500)"),
                                                 false, true));
    // The default is 0, so 42 can only come from the stored row.
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamInt(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"), controlSection,
                                         controlKey, 0, false, true),
              42);
}

TEST(DemoDatabase, AGridLayoutIsSavedAndSavedAgain) {
    // The leading semicolon separates the added table from the script's last statement.
    db::testing::TestDatabase t(demoScript() + QStringLiteral(";CREATE TABLE T (ID INTEGER, NAZEV VARCHAR(40));"));
    t.transaction().start();
    db::DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT ID, NAZEV FROM T");
    ds.open();
    const TNames n = longestNames();
    QWidget form;
    form.setObjectName(n.form);
    auto* layout = new QVBoxLayout(&form);
    auto* grid = new TADBGrid20(&form);
    grid->setObjectName(n.grid);
    layout->addWidget(grid);
    grid->SetDataSet(&ds);
    grid->TlmGlobal().UserLogin = QStringLiteral("novak");
    grid->TlmGlobal().KodProg = QStringLiteral("VARG");
    grid->TlmGlobal().Database = &t.db();
    QStringList boxes;
    // Collects message boxes instead of showing them and answers OK, so an error the grid reports
    // becomes a test failure below. The hook refers to the local list and must be reset before the
    // test ends.
    RIdiro::DA_MessageBoxHook = [&boxes](const QString& text, const QString&, int) {
        boxes << text;
        return RIdiro::IDOK;
    };
    grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    grid->TlmColManager().p_LoadOrSaveColumnParams(true);
    // The changed width gives the second save something different to store; the count of 1 below
    // shows that it replaced the row and did not add another.
    grid->AColumn(0)->SetWidth(66);
    grid->TlmColManager().p_LoadOrSaveColumnParams(true);
    RIdiro::DA_MessageBoxHook = nullptr;
    EXPECT_TRUE(boxes.isEmpty()) << (boxes.isEmpty() ? "" : boxes[0].toStdString());
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM TLM$PARAMS WHERE SEKCE = 'GRIDCOLUMN' AND NAZEV = '%1'")
                           .arg(n.form + QLatin1Char('_') + n.grid))
                  .toInt(),
              1);
    // The key allows one row per setting only.
    EXPECT_ANY_THROW(t.exec(QStringLiteral("INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP)"
                                           " VALUES ('novak', 'VARG', 'GRIDCOLUMN', '%1', 'M')")
                                .arg(n.form + QLatin1Char('_') + n.grid)));
}

TEST(DemoDatabase, TextsSortInTheCzechOrder) {
    // Č, Š and Ž are letters of their own after C, S and Z. Občané comes before Obec because č
    // sorts before e; by code point č (U+010D) would come after it.
    const QStringList expected = {QString::fromUtf8("Cukr"),   QString::fromUtf8("Čáp"),   QString::fromUtf8("Hrad"),
                                  QString::fromUtf8("Občané"), QString::fromUtf8("Obec"),  QString::fromUtf8("Sůl"),
                                  QString::fromUtf8("Šiška"),  QString::fromUtf8("Zebra"), QString::fromUtf8("Žába")};
    const struct {
        const char* what;
        QString script;
        // Numbers from 100 up keep the test's rows apart from rows of the script with lower
        // numbers, which the select leaves out.
        const char* insert;  // %1 the number, %2 the name
        const char* select;
    } cases[] = {
        {"demo", demoScript(), "INSERT INTO SUBJEKT (ID, NAZEV) VALUES (%1 + 100, '%2')",
         "SELECT NAZEV FROM SUBJEKT WHERE ID >= 100 ORDER BY NAZEV"},
        {"fixture", fixtures::productDbScript(), "INSERT INTO SUBJEKT (ID_SUB, NAZEV1) VALUES (%1 + 100, '%2')",
         "SELECT NAZEV1 FROM SUBJEKT WHERE ID_SUB >= 100 ORDER BY NAZEV1"},
    };
    for (const auto& c : cases) {
        db::testing::TestDatabase t(c.script);
        QStringList inserts;
        // Inserts in reverse: i = 0 stores Žába as 100 and i = 8 stores Cukr as 108. Rows returned
        // in the order of insertion or number would be exactly backwards and fail.
        for (int i = 0; i < expected.size(); ++i)
            inserts << QString::fromLatin1(c.insert).arg(i).arg(expected[expected.size() - 1 - i]);
        t.exec(inserts);
        t.transaction().start();
        db::Query q(&t.transaction());
        q.setSql(QString::fromLatin1(c.select));
        QStringList names;
        for (q.execQuery(); !q.eof(); q.next()) names << q.asString(0);
        // Whole lists are compared, so a missing or extra row fails as well as a wrong order.
        EXPECT_EQ(names, expected) << c.what;
    }
}
