#pragma once
// The one column fitting of both grid generations (TADBGrid::StretchColumns and
// TADBGrid20's fitting to the window). A grid describes its visible columns, the
// fitting returns their widths for the room the grid has:
//
//   std::vector<ADBGridFit::TColumnFit> cols = ...;   // one per visible column
//   const std::vector<int> widths = ADBGridFit::Fit(cols, room, 15 * digit + 6);
//
// A column starts from the width given to it (a stored layout, the user's drag, the
// form), else from what the values of the rows shown need (no more than its field's
// usual width), else from its field's usual width; never below its title. A column of
// icons or one- or two-character codes stays at that width. Growing, what is left
// goes first to the columns whose values are cut (they rise to one level, so the one
// that needs less is whole first), then to the other columns in
// proportion to their widths. Shrinking, the widest columns give first (one cap for
// all: a column narrower than it keeps its width, so a short text stays whole while a
// long one gives), none below 15 characters while that fits, none below its title;
// when even the titles do not fit the columns keep them (the grid scrolls sideways).
#include <QFontMetrics>
#include <QString>
#include <functional>
#include <vector>

namespace db {
struct DataSetField;
}

namespace ADBGridFit {

// The cell's text lies 2 px inside each edge, and the column line takes one more.
constexpr int CellMargins = 6;
// Values of at most this many characters are codes: their column stays narrow.
constexpr int CodeChars = 2;

struct TColumnFit {
    bool fixed = false;  // keeps its current width (not resized automatically)
    int current = 0;     // its width now
    int given = -1;      // a width given to it from outside the fitting; -1: none
    int usual = 0;       // its field's usual width (where no rows are there to measure)
    int title = 0;       // never below: its title with the sort arrow, or MinWidth
    int least = 0;       // a shrunk column keeps at least this (the grid's least column width)
    int values = -1;     // what the widest value of the rows shown needs; -1: no rows measured
    int valueChars = 0;  // characters of the longest value of the rows shown
    bool codeField = false;  // its field holds a code of at most CodeChars characters (or a Boolean)
};

// The widths of the columns (in their order) for pRoom pixels; pShortField is the
// width of a short field (the least a shrunk column keeps while that fits).
std::vector<int> Fit(const std::vector<TColumnFit>& pColumns, int pRoom, int pShortField);

// Whether the column counts as narrow (icons, one-character codes): it takes no share.
bool IsNarrow(const TColumnFit& pColumn);

// The sample of rows a fitting measures: from the first row shown, as many as the
// viewport shows (at least pLeast), never past pRowCount.
struct TSample {
    int first = 0;
    int count = 0;
};
TSample RowsShown(int pTopRow, int pViewportHeight, int pRowHeight, int pRowCount, int pLeast = 40);

// Measures the texts of one column over the sample into pColumn.values and
// valueChars; pText gives a row's text, pFont the row's font metrics.
void MeasureValues(TColumnFit& pColumn, const TSample& pSample, const std::function<QString(int)>& pText,
                   const std::function<QFontMetrics(int)>& pFont);

// Whether a field holds short codes only (a Boolean, a text of at most CodeChars).
bool IsCodeField(const db::DataSetField& pField);

}  // namespace ADBGridFit
