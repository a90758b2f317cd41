// The one column fitting of both grid generations, seen in real grids of a fixed
// width over a data set in memory: the long text gets the room, the columns of icons
// and one-character codes stay narrow, no column is below its title, and the values of
// the rows shown are whole when the width suffices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <memory>
#include <type_traits>

#include "ADBGrid.h"
#include "ADBGrid20.h"
#include "ADBGridFit.h"
#include "ComponentsTestUtil.h"
#include "Db.h"

namespace {

struct TCol {
    const char* field;
    const char* title;
    db::FieldType type;
    int size;
    bool narrow;  // icons or one-character codes, or nothing at all in the rows
};

// The columns of the subject look-up: internal code, IČO, establishment code ("0"),
// kind (drawn as an icon from a one-letter code), name, municipality, and a mark that
// is empty in every row.
const TCol kCols[] = {
    {"KOD_PRO", "kód provozu", db::FieldType::VarChar, 3, true},
    {"TYPSUB", "f/o", db::FieldType::Char, 1, true},
    {"ICO", "IČO/RČ", db::FieldType::VarChar, 20, false},
    {"NAZEV1", "název", db::FieldType::VarChar, 100, false},
    {"OBEC", "obec", db::FieldType::VarChar, 40, false},
    {"ZNAK", "Znak", db::FieldType::VarChar, 80, true},
};
constexpr int kNazev = 3;

const char* const kNazvy[] = {"Autoservis Šťastný, Benešov u Prahy",
                              "Zemědělské družstvo Vysočina, Žďár nad Sázavou",
                              "Obec Lhota",
                              "Stavební firma Novák a synové s.r.o.",
                              "Technické služby města Ústí nad Labem",
                              "Jan Dvořák",
                              "Pekárna U Svatého Václava, spol. s r.o.",
                              "Kovošrot Hradec Králové a. s."};
const char* const kObce[] = {"Benešov", "Žďár nad Sázavou", "Lhota", "Brno", "Ústí nad Labem", "Kolín", "Praha",
                             "Hradec Králové"};

void fill(db::DataSet& ds, int pRows) {
    for (const TCol& c : kCols) ds.addField(c.field, c.type, c.size).displayName = QString::fromUtf8(c.title);
    ds.createDataSet();
    for (int i = 0; i < pRows; ++i)
        ds.appendRecord({QStringLiteral("0"), i % 3 == 0 ? QStringLiteral("O") : QStringLiteral("F"),
                         QStringLiteral("%1").arg(12345670 + i, 8, 10, QLatin1Char('0')), QString::fromUtf8(kNazvy[i % 8]),
                         QString::fromUtf8(kObce[i % 8]), QString()});
}

// The widths and texts of a grid as the user sees them.
struct TShown {
    QList<int> widths;
    QStringList titles;
    QList<QStringList> rows;  // the texts of the rows shown, column after column
    QFont font, headerFont;
    int client = 0;
};

// pLater: the grid is shown (and fitted) before it gets its data set, as a window that
// opens its data in its own showing does; then fitted again.
template <class TGrid>
TShown show(db::DataSet& ds, int pWidth, bool pLater) {
    QWidget window;
    window.resize(pWidth + 40, 420);
    auto* g = new TGrid(&window);
    g->setGeometry(10, 10, pWidth, 400);
    for (const TCol& c : kCols) g->AddColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
    if (!pLater) g->SetDataSet(&ds);
    comptest::showActive(&window);
    QApplication::processEvents();
    if (pLater) {
        // Each generation's own call of the fitting, as such a window makes it.
        const auto fit = [g] {
            if constexpr (std::is_same_v<TGrid, TADBGrid>) g->StretchColumns();
            else g->p_RoztahniSloupceDoOkna();
        };
        fit();
        g->SetDataSet(&ds);
        fit();
        QApplication::processEvents();
    }
    TShown s;
    s.font = g->font();
    s.headerFont = g->horizontalHeader()->font();
    s.client = g->viewport()->width();
    for (int i = 0; i < g->ColumnCount(); ++i) {
        s.widths << g->Column(i)->Width();
        s.titles << g->Column(i)->Title();
    }
    const int first = std::max(0, g->rowAt(0));
    int last = g->rowAt(g->viewport()->height() - 1);
    if (last < 0) last = ds.recordCount() - 1;
    for (int r = first; r <= last; ++r) {
        QStringList texts;
        for (const TCol& c : kCols) texts << g->CellText(r, ds.fieldIndex(c.field));
        s.rows << texts;
    }
    delete g;
    return s;
}

struct TCase {
    const char* what;
    int width;
    int rows;
    bool valuesFit;  // the width suffices for every value of the rows shown
    bool later = false;  // the data set comes after the grid was shown
};

const TCase kCases[] = {
    {"a wide grid: every value whole", 1000, 8, true},
    {"a grid too narrow for the longest names", 560, 8, false},
    {"no rows: the fields' usual widths", 800, 0, false},
    // The widths of the fitting without data are the grid's own, not widths given.
    {"the data set given after the grid was shown", 1000, 8, true, true},
};

template <class TGrid>
void checkGeneration(const char* pGeneration) {
    for (const TCase& k : kCases) {
        SCOPED_TRACE(std::string(pGeneration) + ": " + k.what);
        db::DataSet ds;
        fill(ds, k.rows);
        const TShown s = show<TGrid>(ds, k.width, k.later);
        const QFontMetrics fm(s.font), hfm(s.headerFont);
        int sum = 0;
        for (int i = 0; i < s.widths.size(); ++i) {
            SCOPED_TRACE(s.titles[i].toStdString());
            const int w = s.widths[i];
            sum += w;
            const int title = std::max(fm.horizontalAdvance(s.titles[i]), hfm.horizontalAdvance(s.titles[i]));
            // The title whole with its margins.
            EXPECT_GE(w, title + 8);
            // A narrow column keeps the width of its title and the sort arrow.
            if (kCols[i].narrow && (k.rows > 0 || kCols[i].size <= ADBGridFit::CodeChars)) {
                EXPECT_LE(w, title + 8 + SipkaWidth + 3 + 2) << "a column of codes or icons takes a share";
            }
            // With rows the name gets the room; without, no field's usual width is above its own.
            if (i != kNazev && k.rows > 0) {
                EXPECT_LT(w, s.widths[kNazev]) << "the name gets the room";
            }
            if (i != kNazev) {
                EXPECT_LE(w, s.widths[kNazev] + 1) << "the name gets the room";
            }
        }
        // The columns fill the grid.
        EXPECT_LE(sum, s.client + 1);
        EXPECT_GE(sum, s.client - 20);
        if (k.valuesFit) {
            ASSERT_EQ(s.rows.size(), k.rows);
            for (const QStringList& row : s.rows)
                for (int i = 0; i < row.size(); ++i)
                    EXPECT_LE(fm.horizontalAdvance(row[i]) + 4, s.widths[i])
                        << "cut: \"" << row[i].toStdString() << "\" in " << s.titles[i].toStdString();
        }
    }
}

}  // namespace

TEST(GridFit, OlderGridGivesTheRoomToTheCutValues) {
    checkGeneration<TADBGrid>("TADBGrid");
}

TEST(GridFit, NewerGridGivesTheRoomToTheCutValues) {
    checkGeneration<TADBGrid20>("TADBGrid20");
}

// A width given to a column (a stored layout, the user's drag) wins over its values.
TEST(GridFit, AGivenWidthWins) {
    db::DataSet ds;
    fill(ds, 8);
    QWidget window;
    window.resize(1040, 420);
    auto* g = new TADBGrid(&window);
    g->setGeometry(10, 10, 1000, 400);
    for (const TCol& c : kCols) g->AddColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
    g->SetDataSet(&ds);
    comptest::showActive(&window);
    const int before = g->ColumnAt(kNazev)->Width();
    // The layout gives the name a third of what it had, the municipality three times more.
    g->ColumnAt(kNazev)->SetWidth(before / 3);
    g->ColumnAt(4)->SetWidth(g->ColumnAt(4)->Width() * 3);
    g->StretchColumns();
    EXPECT_LT(g->ColumnAt(kNazev)->Width(), before);
    EXPECT_GT(g->ColumnAt(4)->Width(), g->ColumnAt(kNazev)->Width());
    // Fitted again (the window resized), the given widths still lead.
    g->resize(900, 400);
    QApplication::processEvents();
    EXPECT_GT(g->ColumnAt(4)->Width(), g->ColumnAt(kNazev)->Width());
}

// The fitting itself: the cut column first (cut ones rise to one level, the smaller need
// whole first), then the others by their widths; a narrow column takes no share;
// shrinking, the widest give first.
TEST(GridFit, TheRoomGoesFirstToTheCutColumns) {
    using ADBGridFit::TColumnFit;
    auto col = [](int values, int chars, int usual, int title) {
        TColumnFit c;
        c.values = values;
        c.valueChars = chars;
        c.usual = usual;
        c.title = title;
        c.least = 22;
        return c;
    };
    struct {
        const char* what;
        std::vector<TColumnFit> cols;
        int room;
        std::vector<int> expected;
    } cases[] = {
        // Starts: 40 (title), 200 (usual caps the values), 60. Room left 100 goes to the cut
        // column up to its 300; what remains (0) nowhere.
        {"the cut column takes what is left", {col(10, 1, 50, 40), col(300, 40, 200, 50), col(60, 8, 100, 40)}, 400,
         {40, 300, 60}},
        // Room 500: 100 to the cut column, 100 more spread over the two wide ones by
        // their widths (300 : 60), the code column keeps its title.
        {"then the wide ones by their widths", {col(10, 1, 50, 40), col(300, 40, 200, 50), col(60, 8, 100, 40)}, 500,
         {40, 383, 77}},
        // Less room than the cut column needs: it gets all there is.
        {"too little for the cut column", {col(10, 1, 50, 40), col(300, 40, 200, 50), col(60, 8, 100, 40)}, 350,
         {40, 250, 60}},
        // Two cut columns rise to one level (130 each, both still cut).
        {"two cut columns rise to one level", {col(300, 40, 100, 40), col(200, 30, 100, 40)}, 260, {130, 130}},
        // The one that lacks less is whole first: a description lacking 36 px beside a
        // name lacking 1000 in 300 px more than their starts.
        {"the smaller lack is met first", {col(1400, 250, 400, 60), col(372, 60, 336, 80)}, 1036, {664, 372}},
        // Shrinking: a long name (starts at its usual 1000), a description whose 60
        // characters need 400 and a code column at its title in 900 px: the name gives
        // alone, the description stays whole (460 + 400 + 40).
        {"shrinking: the widest gives first", {col(1700, 250, 1000, 60), col(400, 60, 450, 80), col(30, 1, 50, 40)},
         900, {460, 400, 40}},
        // Both wider than the room's share: they end equally wide.
        {"shrinking: two wide ones to one width", {col(1700, 250, 1000, 60), col(900, 120, 800, 60)}, 1000,
         {500, 500}},
        // The floor of 15 characters (111 px) holds while it fits: a title wider than the
        // cap keeps the column at its title.
        {"shrinking: a title above the cap", {col(1700, 250, 1000, 60), col(900, 120, 800, 300), col(500, 80, 600, 40)},
         700, {200, 300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ADBGridFit::Fit(c.cols, c.room, 111), c.expected);
    }
}
