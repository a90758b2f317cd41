// A PDF read back in the tests: its text as pdftotext gives it (UTF-8, the page's layout
// kept), of one page or of all, its pages as pdfinfo counts them, and the words of a page
// with their boxes, with which a test finds a value where its form puts it: beside its
// label, below it, or in a table's column.
//
//     const nerta::testing::PdfPage p(pdf, 1);
//     EXPECT_EQ(p.beside("Telefon:"), "+420 123456789");     // the words right of the label
//     const nerta::testing::PdfTable t = p.table(9);           // the columns numbered 1 to 9
//     EXPECT_EQ(t.cell("2", 7), "R12");                        // row "2" (column 1), column 7
//
// What is drawn and not written (a check box's cross) is read from the page's picture,
// one pixel a point, so that the words' boxes give its places: pdfPicture, inked, and
// crossedBoxLeftOf for a choice's box before its text.
#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace nerta::testing {

// The text of one page (from 1), or of all pages (page 0), their ends marked by form feeds.
inline QString pdfText(const QString& file, int page = 0) {
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout")};
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << file << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(120000);  // the text of some thousand pages
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Pages of a PDF as pdfinfo counts them; -1 when it cannot be read.
inline int pdfPages(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// A page (from 1) as a grey picture of one pixel a point (pdftoppm at 72 dpi), so that a
// word's box in points is its box in pixels; a null picture when it cannot be made.
inline QImage pdfPicture(const QString& file, int page) {
    QTemporaryDir dir;
    const QString base = QDir(dir.path()).filePath(QStringLiteral("strana"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"),
                                         QStringLiteral("72"), QStringLiteral("-f"), QString::number(page),
                                         QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                                         file, base});
    p.waitForFinished(60000);
    return QImage(base + QStringLiteral(".png"));
}

// Whether a picture of pdfPicture is inked at a point (in points): one of the pixels within
// a point and a half of it darker than mid grey.
inline bool inked(const QImage& img, double x, double y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = int(std::lround(x)) + dx, py = int(std::lround(y)) + dy;
            if (img.valid(px, py) && qGray(img.pixel(px, py)) < 128) return true;
        }
    return false;
}

// A word of a page with its box, in points from the page's top left corner.
struct PdfWord {
    QString text;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double xc() const { return (x0 + x1) / 2; }
    double yc() const { return (y0 + y1) / 2; }
};

// The words of one page (from 1) as pdftotext -bbox gives them, in its reading order.
inline QList<PdfWord> pdfWords(const QString& file, int page) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), file, QStringLiteral("-")});
    p.waitForFinished(120000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"([^\"]+)\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    QList<PdfWord> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString t = m.captured(5);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // The fonts' ligatures as the letters they join.
        t.replace(QChar(0xFB00), QStringLiteral("ff"))
            .replace(QChar(0xFB01), QStringLiteral("fi"))
            .replace(QChar(0xFB02), QStringLiteral("fl"))
            .replace(QChar(0xFB03), QStringLiteral("ffi"))
            .replace(QChar(0xFB04), QStringLiteral("ffl"));
        out << PdfWord{t, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble()};
    }
    return out;
}

// A table of a page: its columns, from the line that numbers them 1 to n (the forms' row
// of column numbers under the headings, each number in the middle of its cell, the cells
// side by side from the table's left edge), and its rows below that line, each named by
// the text of its first column. A word belongs to the column its middle falls in and to
// the row between whose borders it stands: the border of two rows is the widest gap
// between the lines of words from the one's first-column text to the other's (the lines
// of one cell stand closer than those of two rows, whether the cells align their text
// to the top or to the middle).
struct PdfTable {
    QList<double> columns;  // x of the middle of column 1 ... n
    QList<double> edges;    // x of the left edge of column 1 ... n, and of the right edge of n
    double top = 0;         // y of the numbering line
    double bottom = 0;      // y below which the table's rows end
    QList<std::pair<QString, double>> rows;  // first-column text, y of its middle
    QList<double> borders;  // y of the border below row 0 ... n-2
    QList<PdfWord> words;   // the words below the numbering line

    bool found() const { return !columns.isEmpty(); }
    // The column of a word, from 1; 0 outside the table.
    int columnOf(const PdfWord& w) const {
        for (int i = 0; i + 1 < edges.size(); ++i)
            if (w.xc() >= edges[i] && w.xc() < edges[i + 1]) return i + 1;
        return 0;
    }
    // The row a word of that height stands in: -1 above the first, beyond the last's reach.
    int rowOf(const PdfWord& w) const {
        if (rows.isEmpty() || w.yc() < top || w.yc() > bottom) return -1;
        for (int i = 0; i < borders.size(); ++i)
            if (w.yc() < borders[i]) return i;
        return int(rows.size()) - 1;
    }
    // The text of a cell (its words in lines, top down, left to right, joined by blanks);
    // "<no row KEY>" when no row has that first-column text.
    QString cell(const QString& rowKey, int column) const {
        int row = -1;
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].first == rowKey) row = i;
        if (row < 0) return QStringLiteral("<no row %1>").arg(rowKey);
        QList<PdfWord> in;
        for (const PdfWord& w : words)
            if (columnOf(w) == column && rowOf(w) == row) in << w;
        std::stable_sort(in.begin(), in.end(), [](const PdfWord& a, const PdfWord& b) {
            if (std::abs(a.yc() - b.yc()) > 2) return a.yc() < b.yc();
            return a.x0 < b.x0;
        });
        QStringList t;
        for (const PdfWord& w : in) t << w.text;
        return t.join(QLatin1Char(' '));
    }
    QStringList rowKeys() const {
        QStringList k;
        for (const auto& r : rows) k << r.first;
        return k;
    }
};

// The words of a page and the places of a form on it.
class PdfPage {
  public:
    PdfPage(const QString& file, int page) : m_words(pdfWords(file, page)) {}
    explicit PdfPage(QList<PdfWord> words) : m_words(std::move(words)) {}
    const QList<PdfWord>& words() const { return m_words; }

    // The words of a label (its text split at blanks) as they follow in reading order,
    // the nth occurrence from 0; their indexes, empty when not found.
    QList<int> label(const QString& text, int nth = 0) const {
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.isEmpty()) return {};
        for (int i = 0; i + parts.size() <= m_words.size(); ++i) {
            bool same = true;
            for (int k = 0; k < parts.size() && same; ++k) same = m_words[i + k].text == parts[k];
            if (same && nth-- == 0) {
                QList<int> r;
                for (int k = 0; k < parts.size(); ++k) r << i + k;
                return r;
            }
        }
        return {};
    }

    // What stands right of a label on its line(s): the cells of the line, left to right,
    // each the words up to a gap wider than a blank; the line is the one of the first word
    // right of the label whose middle lies within the label's height. One cell "<no label
    // ...>" when the label is not on the page; none when nothing stands beside it.
    QStringList row(const QString& labelText, int nth = 0) const {
        const QList<int> l = label(labelText, nth);
        if (l.isEmpty()) return {QStringLiteral("<no label %1>").arg(labelText)};
        double top = 1e9, bottom = -1e9, right = -1e9;
        for (int i : l) {
            top = std::min(top, m_words[i].y0);
            bottom = std::max(bottom, m_words[i].y1);
            right = std::max(right, m_words[i].x1);
        }
        int first = -1;
        for (int i = 0; i < m_words.size(); ++i) {
            const PdfWord& w = m_words[i];
            if (l.contains(i) || w.x0 < right - 0.5 || w.yc() < top - 2 || w.yc() > bottom + 2) continue;
            if (first < 0 || w.x0 < m_words[first].x0 ||
                (std::abs(w.x0 - m_words[first].x0) < 0.5 && w.y0 < m_words[first].y0))
                first = i;
        }
        QStringList cells;
        while (first >= 0) {
            int last = first;
            cells << run(first, &last);
            first = nextOnLine(last, 1e9);
        }
        return cells;
    }

    // The cells of the table row whose first word is key: the leftmost word of that text
    // below y (a heading's), the key first; one cell "<no row ...>" when there is none.
    QStringList rowBelow(const QString& key, double y) const {
        int best = -1;
        for (int i = 0; i < m_words.size(); ++i) {
            const PdfWord& w = m_words[i];
            if (w.text == key && w.y0 > y && (best < 0 || w.x0 < m_words[best].x0)) best = i;
        }
        if (best < 0) return {QStringLiteral("<no row %1>").arg(key)};
        int nth = 0;
        for (int i = 0; i < best; ++i) nth += m_words[i].text == key;
        return QStringList{key} + row(key, nth);
    }

    // The first cell right of a label (row(labelText, nth)'s first); empty when none.
    QString beside(const QString& labelText, int nth = 0) const { return row(labelText, nth).value(0); }

    // The words left of a label on its line (their middle within the label's height), left
    // to right, joined by blanks; "<no label ...>" when the label is not on the page.
    QString left(const QString& labelText, int nth = 0) const {
        const QList<int> l = label(labelText, nth);
        if (l.isEmpty()) return QStringLiteral("<no label %1>").arg(labelText);
        const PdfWord& first = m_words[l.first()];
        QList<PdfWord> out;
        for (const PdfWord& w : m_words)
            if (w.x1 < first.x0 + 0.5 && w.yc() > first.y0 - 2 && w.yc() < first.y1 + 2) out << w;
        std::sort(out.begin(), out.end(), [](const PdfWord& a, const PdfWord& b) { return a.x0 < b.x0; });
        QStringList t;
        for (const PdfWord& w : out) t << w.text;
        return t.join(QLatin1Char(' '));
    }

    // What stands below a label: the words of the first line under the label's last line
    // whose first word starts within the label's width, up to a gap wider than a blank.
    QString below(const QString& labelText, int nth = 0) const {
        const QList<int> l = label(labelText, nth);
        if (l.isEmpty()) return QStringLiteral("<no label %1>").arg(labelText);
        double left = 1e9, right = -1e9, bottom = -1e9;
        for (int i : l) {
            left = std::min(left, m_words[i].x0);
            right = std::max(right, m_words[i].x1);
            bottom = std::max(bottom, m_words[i].y1);
        }
        int first = -1;
        for (int i = 0; i < m_words.size(); ++i) {
            const PdfWord& w = m_words[i];
            if (l.contains(i) || w.y0 < bottom - 1 || w.x0 < left - 2 || w.x0 > right) continue;
            if (first < 0 || w.y0 < m_words[first].y0 - 1 ||
                (std::abs(w.y0 - m_words[first].y0) <= 1 && w.x0 < m_words[first].x0))
                first = i;
        }
        if (first < 0) return QString();
        return run(first);
    }

    // The table whose columns are numbered 1 to n on one line; its rows are the lines
    // below with a word in column 1, down to the first line of another kind after them
    // (a footer, a sum) or the page's end.
    PdfTable table(int n, int nth = 0) const {
        PdfTable t;
        QStringList numbers;
        for (int i = 1; i <= n; ++i) numbers << QString::number(i);
        // The numbering line: the words 1 ... n on one line, left to right.
        for (int i = 0; i < m_words.size(); ++i) {
            if (m_words[i].text != QLatin1String("1")) continue;
            QList<double> cols{m_words[i].xc()};
            double x = m_words[i].x1;
            for (int k = 2; k <= n; ++k) {
                int next = -1;
                for (int j = 0; j < m_words.size(); ++j) {
                    const PdfWord& w = m_words[j];
                    if (std::abs(w.yc() - m_words[i].yc()) > 2 || w.x0 < x) continue;
                    if (next < 0 || w.x0 < m_words[next].x0) next = j;
                }
                if (next < 0 || m_words[next].text != numbers[k - 1]) break;
                cols << m_words[next].xc();
                x = m_words[next].x1;
            }
            if (cols.size() != n || nth-- > 0) continue;
            t.columns = cols;
            t.top = m_words[i].y1;
            break;
        }
        if (!t.found()) return t;
        // The cells stand side by side from the table's left edge, the page's leftmost text
        // less the cell's inner margin; each number stands in the middle of its cell.
        double left = t.columns[0];
        for (const PdfWord& w : m_words) left = std::min(left, w.x0 - 2);
        t.edges << left;
        for (double c : t.columns) t.edges << 2 * c - t.edges.last();
        for (const PdfWord& w : m_words)
            if (w.yc() > t.top) t.words << w;
        // Rows: the first-column words below the numbering line, one a line.
        QList<PdfWord> firsts;
        for (const PdfWord& w : t.words)
            if (t.columnOf(w) == 1) firsts << w;
        std::sort(firsts.begin(), firsts.end(), [](const PdfWord& a, const PdfWord& b) { return a.y0 < b.y0; });
        for (const PdfWord& w : firsts) {
            if (!t.rows.isEmpty() && std::abs(w.yc() - t.rows.last().second) < 2) {
                t.rows.last().first += QLatin1Char(' ') + w.text;
                continue;
            }
            t.rows.append({w.text, w.yc()});
        }
        // The lines of words below the numbering line: bands of height, top down.
        QList<std::pair<double, double>> bands;
        QList<PdfWord> sorted = t.words;
        std::sort(sorted.begin(), sorted.end(), [](const PdfWord& a, const PdfWord& b) { return a.y0 < b.y0; });
        for (const PdfWord& w : sorted) {
            if (!bands.isEmpty() && w.y0 < bands.last().second - 1) {
                bands.last().second = std::max(bands.last().second, w.y1);
                continue;
            }
            bands.append({w.y0, w.y1});
        }
        // The border of two rows: the middle of the widest gap between the bands from the
        // one's key to the other's.
        for (int i = 0; i + 1 < t.rows.size(); ++i) {
            double border = (t.rows[i].second + t.rows[i + 1].second) / 2, widest = -1;
            for (int b = 0; b + 1 < bands.size(); ++b) {
                if (bands[b].second < t.rows[i].second || bands[b + 1].first > t.rows[i + 1].second) continue;
                const double gap = bands[b + 1].first - bands[b].second;
                if (gap > widest) {
                    widest = gap;
                    border = (bands[b].second + bands[b + 1].first) / 2;
                }
            }
            t.borders << border;
        }
        // The last row ends at the first gap below its key wider than that between the
        // lines of one cell.
        t.bottom = t.top;
        if (!t.rows.isEmpty()) {
            t.bottom = t.rows.last().second + 6;
            for (int b = 0; b < bands.size(); ++b) {
                if (bands[b].second < t.rows.last().second) continue;
                t.bottom = std::max(t.bottom, bands[b].second + 1);
                if (b + 1 >= bands.size() || bands[b + 1].first - bands[b].second > 3) break;
            }
        }
        return t;
    }

  private:
    // The nearest word right of word i on its line, within maxGap of it; -1 when none.
    int nextOnLine(int i, double maxGap) const {
        const PdfWord& at = m_words[i];
        int next = -1;
        for (int j = 0; j < m_words.size(); ++j) {
            const PdfWord& w = m_words[j];
            if (j == i || std::abs(w.yc() - at.yc()) > 2 || w.x0 < at.x1 - 0.5) continue;
            if (next < 0 || w.x0 < m_words[next].x0) next = j;
        }
        if (next >= 0 && m_words[next].x0 - at.x1 > maxGap) return -1;
        return next;
    }
    // The words of a line from a word on, to the right, while the gap stays a blank's
    // (under 0.6 of the word's height); the index of the last in *pLast.
    QString run(int first, int* pLast = nullptr) const {
        QStringList out{m_words[first].text};
        int at = first;
        for (;;) {
            const int next = nextOnLine(at, (m_words[at].y1 - m_words[at].y0) * 0.6);
            if (next < 0) break;
            out << m_words[next].text;
            at = next;
        }
        if (pLast) *pLast = at;
        return out.join(QLatin1Char(' '));
    }

    QList<PdfWord> m_words;
};

// Whether the drawn check box just left of a label (as a form puts a choice's box before
// its text) holds a cross, read from the page's picture of pdfPicture: along the label's
// middle line, the box's right side is the first ink left of the label (within reach
// points), its left side the farthest ink within reach of that; the box is crossed when
// its middle is inked. -1 when the label is not on the page or no box stands there.
inline int crossedBoxLeftOf(const QImage& img, const PdfPage& page, const QString& labelText, int nth = 0,
                            double reach = 20) {
    const QList<int> l = page.label(labelText, nth);
    if (l.isEmpty() || img.isNull()) return -1;
    const PdfWord& w = page.words()[l.first()];
    const int y = int(std::lround(w.yc()));
    const auto dark = [&](int x) { return img.valid(x, y) && qGray(img.pixel(x, y)) < 128; };
    const int from = int(std::floor(w.x0)) - 1, span = int(std::lround(reach));
    int right = -1;
    for (int x = from; x > from - span && right < 0; --x)
        if (dark(x)) right = x;
    if (right < 0) return -1;
    int left = -1;
    for (int x = right - 1; x > right - span; --x)
        if (dark(x)) left = x;
    if (left < 0 || right - left < 4) return -1;
    return inked(img, (left + right) / 2.0, w.yc()) ? 1 : 0;
}

}  // namespace nerta::testing
