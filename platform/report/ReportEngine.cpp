#include "ReportEngine.h"

#include <limits>

#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QTextLayout>
#include <QSet>
#include <QPainter>
#include <algorithm>
#include <deque>
#include <map>

#include "ReportData.h"
#include "ReportExpr.h"
#include "ReportPaint.h"

namespace report {

void PreparedReport::clear() {
    pages.clear();
    m_unpacked.clear();
    m_shown = -1;
    lastY = 0;
}

QStringList PreparedReport::pageTexts(int index) const {
    QStringList out;
    if (index < 0 || index >= int(pages.size())) return out;
    std::vector<const DrawItem*> texts;
    for (const DrawItem& it : page(index).items)
        if (it.kind == DrawItem::Text && !it.text.isEmpty()) texts.push_back(&it);
    std::stable_sort(texts.begin(), texts.end(), [](const DrawItem* a, const DrawItem* b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 0.5) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    for (const DrawItem* t : texts) out << plainText(*t);
    return out;
}

namespace {
const QImage& measureDevice() {
    static QImage device = [] {
        QImage img(4, 4, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    return device;
}

// The font a memo's text is laid out in, bound to the measuring device. The last one
// is kept: the memos of a report share a few fonts, and a font kept keeps the font
// engine it found (a new QFont looks it up in the font database again).
const QFont& measureFont(const Font& font) {
    thread_local struct {
        bool valid = false;
        Font key;
        QFont font;
    } last;
    if (!last.valid || !(last.key == font)) {
        last.font = QFont(toQFont(font, 1.0), &measureDevice());
        last.key = font;
        last.valid = true;
    }
    return last.font;
}
}  // namespace

TextRuns splitBoldRuns(const QString& text, qsizetype maxPlain) {
    TextRuns r;
    const qsizetype most = maxPlain < 0 ? text.size() : qMin(text.size(), maxPlain);
    r.plain.reserve(most);
    r.rawIndex.reserve(size_t(most) + 1);
    const QStringView raw(text);
    int boldStart = -1;
    int i = 0;
    for (; i < text.size() && r.plain.size() < most;) {
        if (text[i] == QLatin1Char('<')) {
            if (raw.mid(i, 3).compare(QLatin1String("<b>"), Qt::CaseInsensitive) == 0) {
                if (boldStart < 0) boldStart = int(r.plain.size());
                i += 3;
                continue;
            }
            if (raw.mid(i, 4).compare(QLatin1String("</b>"), Qt::CaseInsensitive) == 0) {
                if (boldStart >= 0 && r.plain.size() > boldStart) r.bold.emplace_back(boldStart, int(r.plain.size()) - boldStart);
                boldStart = -1;
                i += 4;
                continue;
            }
        }
        r.rawIndex.push_back(i);
        r.plain += text[i];
        ++i;
    }
    r.rawIndex.push_back(i < text.size() ? i : int(text.size()));
    if (boldStart >= 0 && r.plain.size() > boldStart) r.bold.emplace_back(boldStart, int(r.plain.size()) - boldStart);
    return r;
}

QString plainText(const DrawItem& item) { return item.boldTags ? splitBoldRuns(item.text).plain : item.text; }

namespace {
// The fewest units a line takes and the most characters a line shows at their narrowest (a
// tenth of the font's size: no script's letters and spaces are narrower, marks that take
// no width ride on a letter), and how many lines a height holds at most.
struct MemoLines {
    qsizetype lines, perLine;
};
MemoLines memoLines(const Font& font, double width, double height) {
    const QFontMetricsF fm(measureFont(font), &measureDevice());
    const double lineHeight = qMax(0.5, fm.ascent() + fm.descent());
    const double narrowest = qMax(0.1, fm.height() / 10);
    const double lines = qMax(0.0, height) / lineHeight + 2;
    const double perLine = qMax(0.0, width) / narrowest + 16;
    const double most = double(std::numeric_limits<int>::max());
    return {qsizetype(qMin(lines, most)), qsizetype(qMin(perLine, most))};
}
}  // namespace

qsizetype memoCharsAtMost(const Font& font, double width, double height) {
    if (!(height < std::numeric_limits<double>::infinity())) return std::numeric_limits<qsizetype>::max();
    const MemoLines m = memoLines(font, width, height);
    // A line of a memo that does not wrap shows its width's worth and ends at its break.
    return qMax(kMemoLayoutChunk, m.lines * (m.perLine + 1)) + 1;
}

qsizetype memoShowable(const QString& plain, const Font& font, double width, double height, bool wordWrap) {
    if (plain.size() <= kMemoLayoutChunk) return plain.size();
    const MemoLines m = memoLines(font, width, height);
    const qsizetype lines = m.lines, perLine = m.perLine;
    if (wordWrap) return qMin(plain.size(), lines * perLine);
    // Without wrapping a line shows what its width holds and ends at its line break: the
    // first lines that fit, up to the break after the last of them.
    qsizetype at = 0;
    for (qsizetype n = 0; n < lines && at < plain.size(); ++n) {
        const qsizetype brk = plain.indexOf(QLatin1Char('\n'), at);
        if (brk < 0 || brk - at > perLine) return qMin(plain.size(), at + perLine);
        at = brk + 1;
    }
    return at;
}

namespace {

// The text with every blank that groups a number's thousands ("123 456 789,5", also a
// no-break or a narrow no-break space) made a no-break space: the same characters at the
// same places, none of them a place to break a line. Empty when the text holds no
// grouped number.
QString numbersKeptWhole(const QString& text) {
    const auto digit = [&text](qsizetype i) { return i >= 0 && i < text.size() && text[i].isDigit(); };
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F); };
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The start of a number: a digit after no digit, one to three digits before a group.
        if (!digit(i) || digit(i - 1)) continue;
        qsizetype at = i;
        while (digit(at)) ++at;
        if (at - i > 3) {
            i = at - 1;
            continue;
        }
        // Each group: a blank and exactly three digits.
        while (at + 3 < text.size() && blank(text[at]) && digit(at + 1) && digit(at + 2) && digit(at + 3) &&
               !digit(at + 4)) {
            if (kept.isEmpty()) kept = text;
            kept[at] = QChar(0x00A0);
            at += 4;
        }
        i = at - 1;
    }
    return kept;
}

}  // namespace

namespace {

// What lays a memo's text out: its font, bold runs, wrapping and alignment, the lines'
// width and the leading between them.
class MemoLayouter {
  public:
    MemoLayouter(const QString& plain, const std::vector<std::pair<int, int>>& bold, const Font& font, double width,
                 bool wordWrap, bool boldTags, HAlign align)
        : m_font(measureFont(font)),
          m_leading(QFontMetricsF(m_font, &measureDevice()).leading()),
          m_lineWidth(qMax(1.0, width)) {
        for (const auto& b : bold) {
            if (b.first >= plain.size()) continue;  // past a text cut to what its memo shows
            QTextLayout::FormatRange fr;
            fr.start = b.first;
            fr.length = int(qMin<qsizetype>(b.second, plain.size() - b.first));
            fr.format.setFontWeight(QFont::Bold);
            m_formats << fr;
        }
        if (!wordWrap)
            m_option.setWrapMode(QTextOption::ManualWrap);
        else
            m_option.setWrapMode(boldTags ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
        Qt::Alignment h = Qt::AlignLeft;
        if (align == HAlign::Center) h = Qt::AlignHCenter;
        else if (align == HAlign::Right) h = Qt::AlignRight;
        else if (align == HAlign::Justify) h = Qt::AlignJustify;
        m_option.setAlignment(h);
    }

    // Lines as QPainter::drawText stacks them: each as high as its ascent and descent
    // (unrounded), the font's leading between them. With pColumns a line takes that many
    // characters (the lines of another layout of the same text).
    std::unique_ptr<QTextLayout> lay(const QString& pText, const QList<int>& pColumns, double* pHeight) const {
        auto layout = std::make_unique<QTextLayout>(pText, m_font, const_cast<QImage*>(&measureDevice()));
        // The glyphs stay after endLayout: drawing the layout would otherwise itemize and
        // shape every line a second time.
        layout->setCacheEnabled(true);
        layout->setFormats(m_formats);
        layout->setTextOption(m_option);
        double y = 0;
        bool first = true;
        layout->beginLayout();
        for (int n = 0;; ++n) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            if (n < pColumns.size())
                line.setNumColumns(pColumns[n], m_lineWidth);
            else
                line.setLineWidth(m_lineWidth);
            if (!first) y += m_leading;
            first = false;
            line.setPosition(QPointF(0, y));
            y += line.ascent() + line.descent();
        }
        layout->endLayout();
        if (pHeight) *pHeight = y;
        return layout;
    }

    // The characters of each line of pLayout; false when a line is wider than the memo.
    bool columns(const QTextLayout& pLayout, QList<int>& pColumns) const {
        for (int i = 0; i < pLayout.lineCount(); ++i) {
            const QTextLine line = pLayout.lineAt(i);
            if (line.naturalTextWidth() > m_lineWidth + 0.01) return false;
            pColumns << line.textLength();
        }
        return true;
    }

  private:
    QFont m_font;
    QList<QTextLayout::FormatRange> m_formats;
    QTextOption m_option;
    double m_leading;
    double m_lineWidth;
};

// Whether a line of pLayout (of pShown) but the last ends at a blank that pKept, the same
// text with its numbers' group blanks unbreakable, keeps.
bool endsAtGroupBlank(const QTextLayout& pLayout, const QString& pShown, const QString& pKept) {
    for (int i = 0; i + 1 < pLayout.lineCount(); ++i) {
        const QTextLine line = pLayout.lineAt(i);
        const int end = line.textStart() + line.textLength();
        if (end > 0 && end <= pShown.size() && pKept[end - 1] != pShown[end - 1]) return true;
    }
    return false;
}

// The lines of texts just measured whose lines were found with their numbers' group
// blanks unbreakable: a page is drawn right after it is measured, and its drawing lays
// such a text out once in those lines instead of finding them again. Kept on the thread
// that measured them, only short texts and only the last few hundred.
class KeptLines {
  public:
    struct Key {
        QString text;
        Font font;
        double width;
        bool boldTags;
        std::vector<std::pair<int, int>> bold;
        bool operator==(const Key&) const = default;
    };
    static constexpr qsizetype kMaxText = 4096;
    static constexpr size_t kMaxTexts = 512;

    static KeptLines& ofThread() {
        thread_local KeptLines lines;
        return lines;
    }
    // A text's lines, one set a text (the last measured).
    void keep(Key pKey, QList<int> pColumns) {
        if (pKey.text.size() > kMaxText) return;
        const auto it = m_lines.find(pKey.text);
        if (it != m_lines.end()) {
            it->key = std::move(pKey);
            it->columns = std::move(pColumns);
            return;
        }
        if (m_order.size() >= kMaxTexts) {
            m_lines.remove(m_order.front());
            m_order.pop_front();
        }
        m_order.push_back(pKey.text);
        const QString text = pKey.text;
        m_lines.insert(text, {std::move(pKey), std::move(pColumns)});
    }
    const QList<int>* find(const Key& pKey) const {
        const auto it = m_lines.constFind(pKey.text);
        return it != m_lines.constEnd() && it->key == pKey ? &it->columns : nullptr;
    }

  private:
    struct Lines {
        Key key;
        QList<int> columns;
    };
    QHash<QString, Lines> m_lines;
    std::deque<QString> m_order;  // the texts kept, the oldest first
};

// The height of the lines layoutMemoText gives the text, from one layout: the lines with
// the group blanks unbreakable where they fit (the text drawn in them is as high), else
// the text's own.
double memoTextHeight(const QString& plain, bool boldTags, const std::vector<std::pair<int, int>>& bold,
                      const Font& font, double width, bool wordWrap) {
    const MemoLayouter m(plain, bold, font, width, wordWrap, boldTags, HAlign::Left);
    const QString shown = layoutText(plain);
    double h = 0;
    if (wordWrap) {
        if (const QString kept = numbersKeptWhole(shown); !kept.isEmpty()) {
            const auto whole = m.lay(kept, {}, &h);
            QList<int> columns;
            if (m.columns(*whole, columns)) {
                if (columns.size() > 1)
                    KeptLines::ofThread().keep({plain, font, width, boldTags, bold}, std::move(columns));
                return h;
            }
        }
    }
    m.lay(shown, {}, &h);
    return h;
}

}  // namespace

std::unique_ptr<QTextLayout> layoutMemoText(const QString& plain, bool boldTags,
                                            const std::vector<std::pair<int, int>>& bold, const Font& font,
                                            double width, bool wordWrap, HAlign align, double* height) {
    const MemoLayouter m(plain, bold, font, width, wordWrap, boldTags, align);
    const QString shown = layoutText(plain);
    if (wordWrap)
        if (const QList<int>* columns = KeptLines::ofThread().find({plain, font, width, boldTags, bold}))
            return m.lay(shown, *columns, height);
    auto single = m.lay(shown, {}, height);
    // A number never breaks inside: the lines are found with its group blanks unbreakable
    // and the text itself (its ordinary blanks, as a PDF's text gives them back) is laid
    // out in those lines. A number wider than its line on its own breaks at its groups
    // all the same: better over two lines than cut at the memo's edge. Lines that end at
    // no group blank are already those lines (a line ends at the last break that fits,
    // and every break they end at is one of the fewer breaks kept): most memos, a
    // number's cell above all, are laid out once.
    if (!wordWrap || single->lineCount() <= 1) return single;
    const QString kept = numbersKeptWhole(shown);
    if (kept.isEmpty() || !endsAtGroupBlank(*single, shown, kept)) return single;
    const auto whole = m.lay(kept, {}, nullptr);
    QList<int> columns;
    if (!m.columns(*whole, columns)) return single;
    return m.lay(shown, columns, height);
}

double measureTextHeight(const QString& text, const Font& font, double width, bool wordWrap, const TextRuns* runs,
                         double atMost) {
    if (text.size() > kMemoLayoutChunk) {
        // A long text measured a part at a time, each ended at a line break or a space
        // near its end (a line ends there in the whole text as well, within a line or
        // so), the bold runs of a marked-up text cut to each part: no layout holds more
        // than a part's glyphs.
        const double leading = QFontMetricsF(measureFont(font), &measureDevice()).leading();
        double total = 0;
        bool first = true;
        size_t run = 0;  // the first bold run not ended before the part
        for (qsizetype at = 0; at < text.size();) {
            qsizetype end = qMin(text.size(), at + kMemoLayoutChunk);
            if (end < text.size()) {
                const qsizetype brk = text.lastIndexOf(QLatin1Char('\n'), end - 1);
                const qsizetype space = text.lastIndexOf(QLatin1Char(' '), end - 1);
                const qsizetype best = qMax(brk, space);
                if (best > at + kMemoLayoutChunk / 2) end = best + 1;
            }
            std::vector<std::pair<int, int>> bold;
            if (runs) {
                while (run < runs->bold.size() && runs->bold[run].first + runs->bold[run].second <= at) ++run;
                for (size_t i = run; i < runs->bold.size() && runs->bold[i].first < end; ++i) {
                    const qsizetype from = qMax<qsizetype>(runs->bold[i].first, at);
                    const qsizetype to = qMin<qsizetype>(runs->bold[i].first + runs->bold[i].second, end);
                    if (to > from) bold.emplace_back(int(from - at), int(to - from));
                }
            }
            const double h =
                memoTextHeight(text.mid(at, end - at), runs != nullptr, bold, font, width - 2 * kTextPadding, wordWrap);
            if (!first) total += leading;
            first = false;
            total += h;
            at = end;
            if (total > atMost) break;  // the caller needs no more than that
        }
        return total + 2 * kTextPadding;
    }
    const double h = memoTextHeight(text.isEmpty() ? QStringLiteral(" ") : text, runs != nullptr,
                                    runs && !text.isEmpty() ? runs->bold : std::vector<std::pair<int, int>>{}, font,
                                    width - 2 * kTextPadding, wordWrap);
    return h + 2 * kTextPadding;
}

QString layoutText(QString text) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

void splitTextAt(const QString& text, bool boldTags, const Font& font, double width, bool wordWrap, double height,
                 QString& first, QString& rest) {
    // Only what the height can show is laid out (and of a marked-up text only so much is
    // parted from its tags): a text of millions of characters is cut after its first lines.
    const TextRuns runs =
        boldTags ? splitBoldRuns(text, memoCharsAtMost(font, width - 2 * kTextPadding, height)) : TextRuns{};
    const QString& plain = boldTags ? runs.plain : text;
    const qsizetype showable = memoShowable(plain, font, width - 2 * kTextPadding, height, wordWrap);
    const auto layout = layoutMemoText(showable < plain.size() ? plain.left(showable) : plain, boldTags, runs.bold,
                                       font, width - 2 * kTextPadding, wordWrap, HAlign::Left);
    const double room = height - 2 * kTextPadding;
    int cut = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (line.y() + line.ascent() + line.descent() > room + 0.01) break;
        cut = line.textStart() + line.textLength();
    }
    if (cut >= plain.size()) {
        first = text;
        rest.clear();
        return;
    }
    // The line break itself stays with the first part.
    int restStart = cut;
    if (!boldTags) {
        first = text.left(cut);
        while (first.endsWith(QLatin1Char('\n')) || first.endsWith(QLatin1Char(' '))) first.chop(1);
        rest = text.mid(restStart);
        return;
    }
    const int raw = runs.rawIndex[size_t(cut)];
    bool inBold = false;
    for (const auto& b : runs.bold)
        if (b.first < cut && b.first + b.second > cut) inBold = true;
    first = text.left(raw);
    while (first.endsWith(QLatin1Char('\n')) || first.endsWith(QLatin1Char(' '))) first.chop(1);
    if (inBold) first += QStringLiteral("</b>");
    rest = (inBold ? QStringLiteral("<b>") : QString()) + text.mid(raw);
}

namespace {

struct DataNode {
    Band* band = nullptr;
    Band* header = nullptr;
    Band* footer = nullptr;
    std::vector<Band*> groups;        // outer first
    std::vector<Band*> groupFooters;  // parallel to groups (may hold nils)
    std::vector<DataNode*> children;
};

// The bands of one page as they print.
struct Structure {
    std::vector<std::unique_ptr<DataNode>> nodes;
    std::vector<DataNode*> roots;
    Band *title = nullptr, *summary = nullptr, *pageHeader = nullptr, *pageFooter = nullptr;
    std::vector<Band*> overlays;
};

// Page numbers of one page: within its run and the run's page count.
struct RunNumbers {
    int page = 0;
    int total = 0;
};

const QString kCancelled = QStringLiteral("Příprava sestavy byla přerušena.");

class Engine {
  public:
    Engine(Report& r, PreparedReport& out, int totalPages, const std::vector<RunNumbers>* known, const PrepareOptions& o,
           int pass)
        : m_report(r), m_out(out), m_known(known), m_options(o), m_pass(pass) {
        m_ctx.report = &r;
        m_ctx.totalPages = totalPages;
        m_ctx.date = QDate::currentDate();
        m_ctx.time = QTime::currentTime();
        for (Object* obj : r.allObjects())
            if (obj->type() == ObjectType::SubReport) m_subPages.insert(static_cast<SubReportView*>(obj)->Page.toLower());
    }

    // Page numbers within their runs of the pages prepared (those of an earlier
    // preparation appended to count as one run).
    std::vector<RunNumbers> runNumbers() const {
        std::vector<RunNumbers> out(m_runOf.size());
        std::vector<int> totals;
        for (size_t i = 0; i < m_runOf.size(); ++i) {
            const int run = m_runOf[i];
            if (run >= int(totals.size())) totals.resize(size_t(run) + 1, 0);
            out[i].page = ++totals[size_t(run)];
        }
        for (size_t i = 0; i < m_runOf.size(); ++i) out[i].total = totals[size_t(m_runOf[i])];
        return out;
    }

    void run(bool append) {
        m_append = append;
        m_runOf.assign(m_out.pages.size(), 0);
        m_handed = m_out.pages.size();
        // The page the preparation before held for this one goes on with it.
        if (append && m_options.takeHeldPage && m_handed > 0) --m_handed;
        bool firstRun = true;
        for (int i = 0; i < m_report.pageCount(); ++i) {
            Page* page = m_report.page(i);
            if (!page->Visible || page->DataPage) continue;
            if (m_subPages.contains(page->Name.toLower())) continue;  // prints inside its sub-report
            if (!page->DataSet.isEmpty()) {
                DataSource* ds = m_report.dataSource(page->DataSet);
                if (!ds) throw Error(QStringLiteral("Neznámá datová sada stránky sestavy."), page->DataSet);
                ds->startRange();
                while (!ds->eof()) {
                    runPage(page, firstRun);
                    firstRun = false;
                    ds->next();
                }
            } else {
                runPage(page, firstRun);
                firstRun = false;
            }
        }
        m_out.lastY = m_curY;
        handOver(m_out.pages.size() - (m_options.holdLastPage && !m_out.pages.empty() ? 1 : 0));
    }

  private:
    // --- Page layout -----------------------------------------------------------
    void runPage(Page* page, bool firstRunOfReport) {
        m_page = page;
        buildStructure(page, m_s);
        m_reprint.clear();
        m_pageFirstOfRun = true;
        if (page->ResetPageNumbers) m_resetPending = true;
        if (page->PrintOnPreviousPage && !m_out.pages.empty() && (firstRunOfReport ? m_append : true)) {
            // Continue below what the previous run left on its last page.
            m_curY = m_out.lastY;
            m_pageIndex = int(m_out.pages.size()) - 1;
            setPageNumbers();
            computeFooterTop();
            m_contentTop = m_curY;
            m_pageOpen = true;
            m_pageFirstOfRun = false;
            m_noFooterPage = m_pageIndex;  // its footer is already there
        } else {
            if (m_pageOpen) endPage();
            newPage();
        }
        m_lastRow = {};
        if (m_s.title) printBand(m_s.title);
        for (DataNode* n : m_s.roots) printDataNode(n);
        if (m_s.summary) printBand(m_s.summary);
        endPage();
    }

    void computeFooterTop() {
        const double h = m_page->heightUnits();
        m_footerTop = h - m_page->BottomMargin * kUnitsPerMm;
        if (m_s.pageFooter && m_s.pageFooter->Visible) m_footerTop -= m_s.pageFooter->Height;
    }

    void setPageNumbers() {
        m_ctx.page = m_pageIndex + 1;
        const size_t i = size_t(m_pageIndex);
        if (m_known && i < m_known->size()) {
            m_ctx.runPage = (*m_known)[i].page;
            m_ctx.runTotalPages = (*m_known)[i].total;
        } else {
            m_ctx.runPage = m_pageIndex - m_runStart + 1;
            m_ctx.runTotalPages = 0;
        }
    }

    void newPage() {
        if (int(m_out.pages.size()) >= m_options.maxPages)
            throw TooManyPages(
                QStringLiteral("více než %1").arg(QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(m_options.maxPages)));
        reportProgress();
        if (!m_out.pages.empty()) m_lastItems = m_out.pages.back().items.size();
        handOver(m_out.pages.size());
        PreparedPage p;
        // Pages of a report hold much the same number of objects.
        if (!m_out.pages.empty()) p.items.reserve(m_lastItems + 16);
        p.width = m_page->widthUnits();
        p.height = m_page->heightUnits();
        if (m_page->PrintBackground) p.background = m_page->Background;
        m_out.pages.push_back(std::move(p));
        m_pageIndex = int(m_out.pages.size()) - 1;
        if (m_resetPending && !m_runOf.empty()) {
            ++m_run;
            m_runStart = m_pageIndex;
        }
        m_resetPending = false;
        m_runOf.push_back(m_run);
        setPageNumbers();
        m_pageOpen = true;
        m_curY = m_page->TopMargin * kUnitsPerMm;
        computeFooterTop();
        if (m_s.pageHeader && (!m_pageFirstOfRun || m_s.pageHeader->PrintOnFirstPage)) placeBand(m_s.pageHeader);
        for (Band* b : m_reprint) placeBand(b);
        m_contentTop = m_curY;
    }

    // A new run of page numbers from the current page on, when nothing but its headers
    // printed on it yet; otherwise from the next page.
    void restartNumbering() {
        if (m_pageOpen && m_curY <= m_contentTop + 0.01 && m_pageIndex >= 0 && size_t(m_pageIndex) < m_runOf.size()) {
            m_runOf[size_t(m_pageIndex)] = ++m_run;
            m_runStart = m_pageIndex;
            setPageNumbers();
        } else {
            m_resetPending = true;
        }
    }

    // The pages before `end` are complete: to the page output, if there is one, and no
    // longer kept.
    void handOver(size_t end) {
        if (!m_options.pageDone && !m_options.packPages) return;
        for (; m_handed < end; ++m_handed) {
            PreparedPage& page = m_out.pages[m_handed];
            if (m_pass == 2 && m_options.pageDone) m_options.pageDone(page, int(m_handed));
            if (m_pass == 2 && m_options.packPages && !m_options.pageDone) {
                m_out.pack(int(m_handed));
                continue;
            }
            std::vector<DrawItem>().swap(page.items);
            page.background = QImage();
        }
    }

    void reportProgress() {
        if (m_options.progress && !m_options.progress(int(m_out.pages.size()), m_pass)) throw Error(kCancelled);
    }

    void endPage() {
        if (!m_pageOpen) return;
        if (m_pageIndex == m_noFooterPage) {
            m_pageOpen = false;
            m_pageFirstOfRun = false;
            return;
        }
        const double savedX = m_xOffset;
        m_xOffset = 0;
        if (m_s.pageFooter && m_s.pageFooter->Visible && (!m_pageFirstOfRun || m_s.pageFooter->PrintOnFirstPage)) {
            const double y = m_curY;
            m_curY = m_footerTop;
            placeBand(m_s.pageFooter);
            m_curY = y;
        }
        for (Band* o : m_s.overlays) {
            const double y = m_curY;
            m_curY = m_page->TopMargin * kUnitsPerMm + o->Top;
            placeBand(o);
            m_curY = y;
        }
        m_xOffset = savedX;
        m_pageOpen = false;
        m_pageFirstOfRun = false;
    }

    void breakPage() {
        endPage();
        const double savedX = m_xOffset;
        m_xOffset = 0;
        newPage();
        m_xOffset = savedX;
    }

    // --- Structure -----------------------------------------------------------------
    void buildStructure(Page* page, Structure& st) {
        st = Structure();
        QList<Band*> bands = page->bands();
        std::stable_sort(bands.begin(), bands.end(), [](Band* a, Band* b) { return a->Top < b->Top; });
        // Bands that are somebody's child print only through their parent.
        QSet<QString> childNames;
        for (Band* b : bands)
            if (!b->ChildBand.isEmpty()) childNames.insert(b->ChildBand.toLower());

        Band* pendingHeader = nullptr;
        std::vector<Band*> pendingGroups;
        std::vector<DataNode*> stack;
        std::vector<Band*> explicitLinks;
        DataNode* lastGroupOwner = nullptr;
        for (Band* b : bands) {
            if (childNames.contains(b->Name.toLower()) && b->Kind == BandKind::Child) continue;
            DataNode* groupOwnerBefore = lastGroupOwner;
            lastGroupOwner = nullptr;
            if (!b->DataBand.isEmpty() && !isDataBand(b->Kind)) {
                explicitLinks.push_back(b);
                continue;
            }
            switch (b->Kind) {
                case BandKind::ReportTitle: st.title = b; break;
                case BandKind::ReportSummary: st.summary = b; break;
                case BandKind::PageHeader: st.pageHeader = b; break;
                case BandKind::PageFooter: st.pageFooter = b; break;
                case BandKind::Overlay: st.overlays.push_back(b); break;
                case BandKind::Header: pendingHeader = b; break;
                case BandKind::GroupHeader: pendingGroups.push_back(b); break;
                case BandKind::MasterData:
                case BandKind::DetailData:
                case BandKind::SubdetailData: {
                    st.nodes.push_back(std::make_unique<DataNode>());
                    DataNode* n = st.nodes.back().get();
                    n->band = b;
                    n->header = pendingHeader;
                    n->groups = pendingGroups;
                    n->groupFooters.assign(n->groups.size(), nullptr);
                    pendingHeader = nullptr;
                    pendingGroups.clear();
                    const int level = dataLevel(b->Kind);
                    while (!stack.empty() && dataLevel(stack.back()->band->Kind) >= level) stack.pop_back();
                    if (stack.empty())
                        st.roots.push_back(n);
                    else
                        stack.back()->children.push_back(n);
                    stack.push_back(n);
                    break;
                }
                case BandKind::Footer: {
                    // Right after a group footer: the footer of that group's data band.
                    if (groupOwnerBefore && !groupOwnerBefore->footer) {
                        groupOwnerBefore->footer = b;
                        break;
                    }
                    for (auto it = st.nodes.rbegin(); it != st.nodes.rend(); ++it) {
                        if (!(*it)->footer) {
                            (*it)->footer = b;
                            break;
                        }
                    }
                    break;
                }
                case BandKind::GroupFooter: {
                    DataNode* owner = nullptr;
                    for (auto it = st.nodes.rbegin(); it != st.nodes.rend(); ++it) {
                        DataNode* n = it->get();
                        bool placed = false;
                        for (int k = int(n->groups.size()) - 1; k >= 0; --k) {
                            if (!n->groupFooters[size_t(k)]) {
                                n->groupFooters[size_t(k)] = b;
                                placed = true;
                                break;
                            }
                        }
                        if (placed) {
                            owner = n;
                            break;
                        }
                    }
                    lastGroupOwner = owner;
                    break;
                }
                case BandKind::Child: break;
            }
        }
        for (Band* b : explicitLinks) {
            DataNode* target = nullptr;
            for (auto& n : st.nodes)
                if (n->band->Name.compare(b->DataBand, Qt::CaseInsensitive) == 0) target = n.get();
            if (!target) throw Error(QStringLiteral("Pás sestavy odkazuje na neexistující datový pás."), b->Name);
            if (b->Kind == BandKind::Header)
                target->header = b;
            else if (b->Kind == BandKind::Footer)
                target->footer = b;
            else if (b->Kind == BandKind::GroupHeader) {
                target->groups.push_back(b);
                target->groupFooters.push_back(nullptr);
            } else if (b->Kind == BandKind::GroupFooter) {
                for (int k = int(target->groups.size()) - 1; k >= 0; --k)
                    if (!target->groupFooters[size_t(k)]) {
                        target->groupFooters[size_t(k)] = b;
                        break;
                    }
            }
        }
    }

    // --- Sums of footers -------------------------------------------------------------
    // The fields a band's memos sum (parsed once per band).
    const std::vector<std::pair<QString, QString>>& sumFields(Band* b) {
        auto it = m_sumFields.find(b);
        if (it != m_sumFields.end()) return it->second;
        std::vector<std::pair<QString, QString>> fields;
        for (View* v : b->views()) {
            if (v->type() != ObjectType::Memo) continue;
            auto* m = static_cast<MemoView*>(v);
            if (m->Literal || m->isDataBound() || !m->Text.contains(QLatin1String("SUM"), Qt::CaseInsensitive)) continue;
            try {
                for (auto& f : CompiledText::compile(m->Text).sums()) fields.push_back(f);
            } catch (const Error&) {
                // The fault shows when the memo prints.
            }
        }
        return m_sumFields.emplace(b, std::move(fields)).first->second;
    }

    void resetSums(Band* b) {
        if (b) m_sums[b].clear();
    }

    void addToSums(Band* b) {
        if (!b) return;
        const auto& fields = sumFields(b);
        if (fields.empty()) return;
        QHash<QString, double>& acc = m_sums[b];
        for (const auto& f : fields) {
            DataSource* ds = m_report.dataSource(f.first);
            if (!ds || ds->eof()) continue;
            double d = 0;
            if (expr::toNumber(ds->value(f.second), d)) acc[sumKey(f.first, f.second)] += d;
        }
    }

    // Prints a footer with its sums in the context.
    void printFooter(Band* b) {
        const auto* saved = m_ctx.sums;
        m_ctx.sums = &m_sums[b];
        printBand(b);
        m_ctx.sums = saved;
    }

    // --- Data bands ------------------------------------------------------------------
    void printDataNode(DataNode* node) {
        Band* band = node->band;
        if (!band->Visible) return;
        if (m_report.OnBeforeDataBand && !m_report.OnBeforeDataBand(band)) return;
        DataSource* ds = nullptr;
        if (!band->DataSet.isEmpty()) {
            ds = m_report.dataSource(band->DataSet);
            if (!ds) throw Error(QStringLiteral("Neznámá datová sada pásu sestavy."), band->Name + QStringLiteral(": ") + band->DataSet);
            if (dataLevel(band->Kind) == 1)
                ds->startRange();
            else
                ds->first();
            if (ds->eof()) return;
        } else if (band->RowCount <= 0) {
            return;
        }
        resetSums(node->footer);
        for (Band* gf : node->groupFooters) resetSums(gf);
        if (node->header) {
            if (node->header->StartNewPage && m_curY > m_contentTop + 0.01) breakPage();
            printBand(node->header);
            if (node->header->ReprintOnNewPage) m_reprint.push_back(node->header);
        }
        std::vector<QString> groupValues(node->groups.size());
        std::vector<bool> groupReprint(node->groups.size(), false);
        // Columns: the rows of a band without detail bands print side by side; a row of
        // columns starts where its first cell printed and ends below its tallest cell.
        const int columns = band->Columns > 1 && node->children.empty() ? band->Columns : 1;
        const double baseX = m_xOffset;
        const double columnWidth =
            band->ColumnWidth > 0 ? band->ColumnWidth
                                  : (m_page->widthUnits() - (m_page->LeftMargin + m_page->RightMargin) * kUnitsPerMm) / columns;
        double rowTop = 0, rowBottom = 0;
        int column = 0;
        int line = 0;
        bool firstGroupHeader = true;
        for (;;) {
            if (ds ? ds->eof() : line >= band->RowCount) break;
            if ((++m_rowsSinceProgress % 1000) == 0) reportProgress();
            m_ctx.line = line + 1;
            // Groups: the outermost group whose value changed and all inside it restart.
            int changed = -1;
            std::vector<QString> values(node->groups.size());
            for (size_t k = 0; k < node->groups.size(); ++k) {
                values[k] = expr::format(expr::evaluateText(node->groups[k]->Condition, m_ctx));
                if (changed < 0 && (line == 0 || values[k] != groupValues[k])) changed = int(k);
            }
            if (columns > 1 && column > 0 && changed >= 0) {  // a group starts a new row of columns
                m_curY = rowBottom;
                m_xOffset = baseX;
                column = 0;
            }
            if (changed >= 0) {
                if (line > 0) closeGroups(node, changed, groupReprint);
                for (size_t k = size_t(changed); k < node->groups.size(); ++k) {
                    Band* gh = node->groups[k];
                    resetSums(node->groupFooters[k]);
                    if (gh->StartNewPage && !firstGroupHeader && m_curY > m_contentTop) {
                        if (gh->ResetPageNumbers) m_resetPending = true;
                        breakPage();
                    } else if (gh->ResetPageNumbers && gh->Visible) {
                        restartNumbering();
                    }
                    firstGroupHeader = false;
                    printBand(gh);
                    if (gh->ReprintOnNewPage && gh->Visible) {
                        m_reprint.push_back(gh);
                        groupReprint[k] = true;
                    }
                    groupValues[k] = values[k];
                }
            }
            if (column == 0 && band->StartNewPage && line > 0 && m_curY > m_contentTop) breakPage();
            if (column > 0) {
                m_curY = rowTop;
                m_xOffset = baseX + column * columnWidth;
            }
            const int pageBefore = m_pageIndex;
            const size_t itemsBefore = m_out.pages[size_t(m_pageIndex)].items.size();
            const double yBefore = m_curY;
            m_splitHappened = false;
            if (printBand(band)) {
                addToSums(node->footer);
                for (Band* gf : node->groupFooters) addToSums(gf);
                if (columns == 1 && m_pageIndex == pageBefore && !m_splitHappened && node->children.empty() &&
                    yBefore > m_contentTop + 0.01)
                    m_lastRow = {pageBefore, itemsBefore, m_out.pages[size_t(m_pageIndex)].items.size(), yBefore, m_curY};
                else
                    m_lastRow = {};
                if (columns > 1) {
                    if (column == 0) {
                        rowTop = m_pageIndex == pageBefore ? yBefore : m_curY - band->Height;
                        rowBottom = m_curY;
                    } else {
                        rowBottom = std::max(rowBottom, m_curY);
                    }
                    if (++column >= columns) {
                        column = 0;
                        m_curY = rowBottom;
                        m_xOffset = baseX;
                    }
                }
            }
            for (DataNode* child : node->children) {
                const int savedLine = m_ctx.line;
                printDataNode(child);
                m_ctx.line = savedLine;
            }
            ++line;
            if (ds) ds->next();
        }
        if (columns > 1 && column > 0) {
            m_curY = rowBottom;
            m_xOffset = baseX;
        }
        if (!node->groups.empty()) closeGroups(node, 0, groupReprint);
        if (node->header && node->header->ReprintOnNewPage) removeReprint(node->header);
        if (node->footer) {
            keepLastRowWith(node->footer);
            printFooter(node->footer);
        }
        m_lastRow = {};
    }

    // A footer that no longer fits takes the last row along to the next page.
    void keepLastRowWith(Band* footer) {
        const LastRow row = m_lastRow;
        m_lastRow = {};
        if (row.page < 0 || row.page != m_pageIndex || !footer->Visible) return;
        if (std::abs(row.yEnd - m_curY) > 0.01) return;  // something printed after the row
        std::vector<DrawItem> probe;
        const double h = layoutBand(footer, probe, false);
        if (m_curY + h <= m_footerTop + 0.01) return;
        if ((row.yEnd - row.yStart) + h > m_footerTop - m_contentTop) return;  // not together on any page
        auto& items = m_out.pages[size_t(row.page)].items;
        std::vector<DrawItem> moved(std::make_move_iterator(items.begin() + long(row.first)),
                                    std::make_move_iterator(items.begin() + long(row.last)));
        items.erase(items.begin() + long(row.first), items.begin() + long(row.last));
        m_curY = row.yStart;
        breakPage();
        const double dy = m_curY - row.yStart;
        PreparedPage& p = m_out.pages[size_t(m_pageIndex)];
        for (DrawItem& it : moved) {
            it.rect.translate(0, dy);
            p.items.push_back(std::move(it));
        }
        m_curY += row.yEnd - row.yStart;
    }

    void closeGroups(DataNode* node, int from, std::vector<bool>& reprint) {
        for (int k = int(node->groups.size()) - 1; k >= from; --k) {
            if (reprint[size_t(k)]) {
                removeReprint(node->groups[size_t(k)]);
                reprint[size_t(k)] = false;
            }
            if (node->groupFooters[size_t(k)]) printFooter(node->groupFooters[size_t(k)]);
        }
    }

    void removeReprint(Band* b) {
        auto it = std::find(m_reprint.begin(), m_reprint.end(), b);
        if (it != m_reprint.end()) m_reprint.erase(it);
    }

    // --- One band --------------------------------------------------------------------
    // Prints a band at the current position, breaking the page first when it does not
    // fit and splitting it when it is taller than the rest of a page; then its
    // sub-reports and its child band. False when the band did not print.
    bool printBand(Band* band) {
        if (!band) return false;
        if (m_report.OnBeforePrint) m_report.OnBeforePrint(band);
        if (!band->Visible) return false;
        const bool breaksBefore = band->StartNewPage && (band->Kind == BandKind::Header || band->Kind == BandKind::Footer ||
                                                         band->Kind == BandKind::ReportSummary || band->Kind == BandKind::Child);
        if (breaksBefore && m_curY > m_contentTop + 0.01) breakPage();
        std::vector<DrawItem> items;
        m_layoutUsesPages = false;
        double height = layoutBand(band, items, true);
        // A band that a fresh page holds moves there whole; a taller one splits from here.
        if (m_curY + height > m_footerTop + 0.01 && m_curY > m_contentTop + 0.01 &&
            height <= m_footerTop - m_contentTop + 0.01) {
            breakPage();
            if (m_layoutUsesPages) {  // its page numbers are those of the new page
                items.clear();
                height = layoutBand(band, items, false);
            }
        }
        const double top = m_curY;
        const int topPage = m_pageIndex;
        placeItems(items, height);
        printSubReports(band, topPage == m_pageIndex ? top : m_contentTop);
        printChild(band);
        return true;
    }

    // Emits a band's items, continuing on new pages while they do not fit.
    void placeItems(std::vector<DrawItem>& items, double height) {
        for (int guard = 0;; ++guard) {
            const double room = m_footerTop - m_curY;
            if (height <= room + 0.01 || guard > m_options.maxPages) {
                emitItems(items, m_curY);
                m_curY += height;
                return;
            }
            if (room < 4) {
                if (m_curY <= m_contentTop + 0.01) {  // the page has no room at all for content
                    emitItems(items, m_curY);
                    m_curY += height;
                    return;
                }
                breakPage();
                continue;
            }
            m_splitHappened = true;
            std::vector<DrawItem> now, later;
            double laterHeight = 0;
            for (DrawItem& it : items) {
                if (it.rect.bottom() <= room + 0.01) {
                    now.push_back(std::move(it));
                } else if (it.rect.top() >= room - 0.01) {
                    it.rect.translate(0, -room);
                    laterHeight = std::max(laterHeight, it.rect.bottom());
                    later.push_back(std::move(it));
                } else {
                    splitItem(it, room, now, later, laterHeight);
                }
            }
            emitItems(now, m_curY);
            m_curY = m_footerTop;
            breakPage();
            items = std::move(later);
            height = std::max(height - room, laterHeight);
            if (items.empty()) {
                m_curY += std::max(0.0, height);
                return;
            }
        }
    }

    // An item that crosses the cut: texts split between their lines, frames and shapes
    // are cut, pictures and check boxes move on whole.
    // How high a stretched memo's text need be measured at most: past two pages' room it
    // is cut at the page's end and its rest measured again on the next one.
    double memoHeightNeeded() const {
        const double room = m_footerTop - m_contentTop;
        return room > 0 ? 2 * room + 1 : std::numeric_limits<double>::infinity();
    }

    void splitItem(DrawItem& it, double cut, std::vector<DrawItem>& now, std::vector<DrawItem>& later, double& laterHeight) {
        const double top = it.rect.top();
        const double bottom = it.rect.bottom();
        if (it.kind == DrawItem::Picture || it.kind == DrawItem::CheckBox) {
            if (it.rect.height() <= m_footerTop - m_contentTop) {
                it.rect.moveTop(0);
                laterHeight = std::max(laterHeight, it.rect.bottom());
                later.push_back(std::move(it));
            } else {
                now.push_back(std::move(it));
            }
            return;
        }
        DrawItem head = it;
        DrawItem tail = std::move(it);
        head.rect.setBottom(cut);
        tail.rect.setTop(0);
        tail.rect.setHeight(bottom - cut);
        if (head.kind == DrawItem::Text && !head.text.isEmpty()) {
            QString first, rest;
            splitTextAt(head.text, head.boldTags, head.font, head.rect.width(), head.wordWrap, cut - top, first, rest);
            head.text = first;
            tail.text = rest;
            if (!rest.isEmpty()) {
                // The rest takes the height it needs (the whole text's growth no longer applies).
                // Measured no further than it is needed (of a marked-up text only that much
                // parted from its tags).
                const double atMost = memoHeightNeeded();
                const TextRuns runs =
                    tail.boldTags ? splitBoldRuns(rest, memoCharsAtMost(tail.font, tail.rect.width(), atMost)) : TextRuns{};
                const double need = measureTextHeight(tail.boldTags ? runs.plain : rest, tail.font,
                                                      tail.rect.width(), tail.wordWrap,
                                                      tail.boldTags ? &runs : nullptr, atMost);
                tail.rect.setHeight(need);
            }
        }
        if (head.kind == DrawItem::Line) {
            // A line keeps its direction: both parts lie on it.
            const double f = (cut - top) / qMax(0.01, bottom - top);
            const double x = head.rect.left() + head.rect.width() * f;
            head.rect.setRight(x);
            tail.rect.setLeft(x);
        }
        laterHeight = std::max(laterHeight, tail.rect.bottom());
        now.push_back(std::move(head));
        later.push_back(std::move(tail));
    }

    void printChild(Band* band) {
        if (band->ChildBand.isEmpty()) return;
        Object* o = m_report.findObject(band->ChildBand);
        if (!o || o->type() != ObjectType::Band || o == band) return;
        if (++m_childDepth > 32) throw Error(QStringLiteral("Pásy sestavy tvoří kruh."), band->Name);
        printBand(static_cast<Band*>(o));
        --m_childDepth;
    }

    // The pages of the band's sub-reports, each below the band's content above it.
    void printSubReports(Band* band, double bandTop) {
        std::vector<SubReportView*> subs;
        for (View* v : band->views())
            if (v->type() == ObjectType::SubReport && v->Visible) subs.push_back(static_cast<SubReportView*>(v));
        if (subs.empty()) return;
        std::stable_sort(subs.begin(), subs.end(), [](SubReportView* a, SubReportView* b) { return a->Top < b->Top; });
        const double bandBottom = m_curY;
        const int bandPage = m_pageIndex;
        double end = bandBottom;
        int endPage = m_pageIndex;
        for (SubReportView* sub : subs) {
            Page* page = nullptr;
            for (int i = 0; i < m_report.pageCount(); ++i)
                if (m_report.page(i)->Name.compare(sub->Page, Qt::CaseInsensitive) == 0) page = m_report.page(i);
            if (!page) throw Error(QStringLiteral("Podsestava odkazuje na neexistující stránku."), sub->Name + QStringLiteral(": ") + sub->Page);
            if (++m_subDepth > 8) throw Error(QStringLiteral("Podsestavy tvoří kruh."), sub->Name);
            if (m_pageIndex == bandPage) m_curY = std::max(m_contentTop, std::min(bandBottom, bandTop + sub->Top));
            Structure st;
            buildStructure(page, st);
            const double savedX = m_xOffset;
            m_xOffset += sub->Left;
            const LastRow savedRow = m_lastRow;
            if (st.title) printBand(st.title);
            for (DataNode* n : st.roots) printDataNode(n);
            if (st.summary) printBand(st.summary);
            m_lastRow = savedRow;
            m_xOffset = savedX;
            --m_subDepth;
            if (m_pageIndex > endPage || (m_pageIndex == endPage && m_curY > end)) {
                endPage = m_pageIndex;
                end = m_curY;
            }
        }
        m_curY = end;
    }

    // Page header, footer and overlay: at the current position, never breaking.
    void placeBand(Band* band) {
        if (m_report.OnBeforePrint) m_report.OnBeforePrint(band);
        if (!band->Visible) return;
        std::vector<DrawItem> items;
        const double height = layoutBand(band, items, true);
        emitItems(items, m_curY);
        m_curY += height;
    }

    void emitItems(std::vector<DrawItem>& items, double y) {
        const double x = m_page->LeftMargin * kUnitsPerMm + m_xOffset;
        PreparedPage& p = m_out.pages[size_t(m_pageIndex)];
        for (DrawItem& it : items) {
            it.rect.translate(x, y);
            p.items.push_back(std::move(it));
        }
    }

    const CompiledText& compiled(const MemoView* m, const QString& text) {
        auto it = m_compiled.find(m);
        if (it != m_compiled.end() && it->second.first == text) return it->second.second;
        try {
            auto& slot = m_compiled[m];
            slot.first = text;
            slot.second = CompiledText::compile(text);
            return slot.second;
        } catch (const Error& e) {
            m_compiled.erase(m);
            throw Error(e.message(), m->Name + QStringLiteral(": ") + e.detail());
        }
    }

    QString memoText(const MemoView* m) {
        QString text;
        try {
            DisplayOptions display{m->DisplayFormat, m->HideZeros};
            const bool formatted = !display.format.isEmpty() || display.hideZeros;
            if (m->isDataBound()) {
                DataSource* ds = m_report.dataSource(m->DataSet);
                if (!ds) throw Error(QStringLiteral("Neznámá datová sada ve výrazu sestavy."), m->DataSet);
                if (!ds->hasField(m->DataField))
                    throw Error(QStringLiteral("Neznámé pole datové sady ve výrazu sestavy."),
                                m->DataSet + QStringLiteral(".\"") + m->DataField + QLatin1Char('"'));
                text = formatted ? expr::formatDisplay(ds->value(m->DataField), display) : expr::format(ds->value(m->DataField));
            } else {
                const QString source = m_report.TranslateText ? m_report.TranslateText(m, m->Text) : m->Text;
                if (m->Literal) {
                    text = source;
                } else {
                    const CompiledText& c = compiled(m, source);
                    if (c.usesPageNumbers()) m_layoutUsesPages = true;
                    text = c.evaluate(m_ctx, formatted ? &display : nullptr);
                }
            }
        } catch (const Error& e) {
            if (e.detail().startsWith(m->Name + QStringLiteral(": "))) throw;
            throw Error(e.message(), m->Name + QStringLiteral(": ") + e.detail());
        }
        if (m->CharIndex > 0) {
            const QString plain = m->BoldTags ? splitBoldRuns(text, m->CharIndex).plain : text;
            return m->CharIndex <= plain.size() ? QString(plain[m->CharIndex - 1]) : QString();
        }
        return text;
    }

    // Items of the band relative to its top-left corner; returns the band's height.
    // `notify`: the report's before-print event runs for each view.
    double layoutBand(Band* band, std::vector<DrawItem>& items, bool notify) {
        struct Placed {
            View* view;
            QString text;
            double grow = 0;
        };
        std::vector<Placed> placed;
        const auto& children = band->children();
        placed.reserve(children.size());
        for (const auto& c : children) {
            if (!c->isView() || c->type() == ObjectType::SubReport) continue;
            View* v = static_cast<View*>(c.get());
            if (notify && m_report.OnBeforePrint) m_report.OnBeforePrint(v);
            if (!v->Visible) continue;
            Placed p{v, QString(), 0};
            if (v->type() == ObjectType::Memo) {
                auto* m = static_cast<MemoView*>(v);
                p.text = memoText(m);
                if (m->Stretch) {
                    const double atMost = memoHeightNeeded();
                    const TextRuns runs =
                        m->BoldTags ? splitBoldRuns(p.text, memoCharsAtMost(m->font, m->Width, atMost)) : TextRuns{};
                    const double need = measureTextHeight(m->BoldTags ? runs.plain : p.text, m->font, m->Width,
                                                          m->WordWrap, m->BoldTags ? &runs : nullptr, atMost);
                    if (need > m->Height) p.grow = need - m->Height;
                }
            }
            placed.push_back(std::move(p));
        }
        double height = band->Height;
        bool anyGrow = false;
        for (const Placed& p : placed) anyGrow = anyGrow || p.grow > 0;
        items.reserve(items.size() + placed.size());
        const size_t firstItem = items.size();
        double rowBottom = 0;
        for (const Placed& p : placed) {
            View* v = p.view;
            double shift = 0;
            if (anyGrow) {
                for (const Placed& q : placed) {
                    if (q.grow > 0 && q.view != v && q.view->Top + q.view->Height <= v->Top + 0.01)
                        shift = std::max(shift, q.grow);
                }
            }
            DrawItem it;
            it.name = v->Name;
            it.rect = QRectF(v->Left, v->Top + shift, v->Width, v->Height + p.grow);
            it.font = v->font;
            it.frame = v->frame;
            it.fill = v->Fill;
            it.printable = v->Printable;
            switch (v->type()) {
                case ObjectType::Memo: {
                    auto* m = static_cast<MemoView*>(v);
                    it.kind = DrawItem::Text;
                    it.text = p.text;
                    it.hAlign = m->hAlign;
                    it.vAlign = m->vAlign;
                    it.wordWrap = m->WordWrap;
                    it.boldTags = m->BoldTags && m->CharIndex == 0;
                    rowBottom = std::max(rowBottom, it.rect.bottom());
                    break;
                }
                case ObjectType::Shape:
                    it.kind = DrawItem::Shape;
                    it.shape = static_cast<ShapeView*>(v)->Kind;
                    break;
                case ObjectType::Line: it.kind = DrawItem::Line; break;
                case ObjectType::Picture: {
                    auto* pic = static_cast<PictureView*>(v);
                    it.kind = DrawItem::Picture;
                    it.image = pic->Picture;
                    it.stretch = pic->Stretch;
                    it.keepAspect = pic->KeepAspect;
                    it.center = pic->Center;
                    break;
                }
                case ObjectType::CheckBox: {
                    auto* cb = static_cast<CheckBoxView*>(v);
                    it.kind = DrawItem::CheckBox;
                    it.checked = cb->Expression.trimmed().isEmpty()
                                     ? cb->Checked
                                     : expr::truth(expr::evaluateText(cb->Expression, m_ctx));
                    break;
                }
                default: break;
            }
            height = std::max(height, it.rect.bottom());
            items.push_back(std::move(it));
        }
        if (band->StretchRow && anyGrow) {
            // One row: framed and filled cells reach down to the tallest cell, vertical
            // lines that ran the band's height run the row's.
            for (size_t i = firstItem; i < items.size(); ++i) {
                DrawItem& it = items[i];
                if (it.kind == DrawItem::Line) {
                    if (qAbs(it.rect.width()) < 0.01 && it.rect.bottom() >= band->Height - 0.01) it.rect.setBottom(rowBottom);
                } else if ((it.frame.any() || it.fill.isValid()) && it.kind != DrawItem::CheckBox && it.kind != DrawItem::Picture &&
                           it.rect.bottom() < rowBottom) {
                    it.rect.setBottom(rowBottom);
                }
            }
            height = std::max(height, rowBottom);
        }
        return height;
    }

    struct LastRow {
        int page = -1;
        size_t first = 0, last = 0;
        double yStart = 0, yEnd = 0;
    };

    Report& m_report;
    PreparedReport& m_out;
    const std::vector<RunNumbers>* m_known;
    const PrepareOptions& m_options;
    int m_pass;
    size_t m_handed = 0;     // pages handed to the page output
    size_t m_lastItems = 0;  // objects of the page before
    ExprContext m_ctx;
    bool m_append = false;
    Page* m_page = nullptr;
    int m_pageIndex = -1;
    bool m_pageOpen = false;
    bool m_pageFirstOfRun = true;
    double m_curY = 0, m_footerTop = 0, m_contentTop = 0;
    double m_xOffset = 0;
    int m_childDepth = 0;
    int m_subDepth = 0;
    int m_noFooterPage = -1;
    int m_run = 0;
    int m_runStart = 0;  // first page of the current run
    bool m_resetPending = false;
    std::vector<int> m_runOf;  // run of each page
    long long m_rowsSinceProgress = 0;
    bool m_layoutUsesPages = false;
    bool m_splitHappened = false;
    LastRow m_lastRow;
    Structure m_s;
    std::vector<Band*> m_reprint;
    QSet<QString> m_subPages;
    std::map<const MemoView*, std::pair<QString, CompiledText>> m_compiled;
    std::map<Band*, std::vector<std::pair<QString, QString>>> m_sumFields;
    std::map<Band*, QHash<QString, double>> m_sums;
};

// The sources' positions, restored after the preparation; meanwhile the sources find
// their detail rows through their index. A source that another one passes on is reached
// through it (once, however many pass it on): a detail table behind a link would
// otherwise search its rows from the first for every row of its master.
struct Positions {
    explicit Positions(const Report& r) {
        QSet<DataSource*> seen;
        for (DataSource* s : r.dataSources())
            for (DataSource* d = s; d && !seen.contains(d); d = d->forwardsTo()) {
                seen.insert(d);
                saved.push_back({d, d->position()});
                d->beginPrint();
            }
    }
    ~Positions() {
        for (auto& p : saved) p.first->endPrint();
    }
    void restore() {
        for (auto& p : saved) p.first->setPosition(p.second);
    }
    std::vector<std::pair<DataSource*, int>> saved;
};

}  // namespace

bool usesTotalPages(const Report& report) {
    for (Object* o : report.allObjects()) {
        if (o->type() == ObjectType::Memo && expr::mentionsTotalPages(static_cast<MemoView*>(o)->Text)) return true;
        if (o->type() == ObjectType::CheckBox && expr::mentionsTotalPages(static_cast<CheckBoxView*>(o)->Expression))
            return true;
        if (o->type() == ObjectType::Band && expr::mentionsTotalPages(static_cast<Band*>(o)->Condition)) return true;
    }
    for (const Variable& v : report.variables())
        if (expr::mentionsTotalPages(v.Value)) return true;
    return false;
}

void prepare(Report& report, PreparedReport& out, const PrepareOptions& options) {
    Positions positions(report);
    PreparedReport result;
    struct Done {
        const PrepareOptions& o;
        const PreparedReport& r;
        ~Done() {
            if (o.progress) o.progress(r.pageCount(), 0);
        }
    } done{options, result};
    if (options.append) result = out;
    try {
        int total = 0;
        std::vector<RunNumbers> runs;
        const bool twoPasses = usesTotalPages(report);
        if (twoPasses) {
            PreparedReport count;
            if (options.append) count = out;
            if (report.OnBeginDoc) report.OnBeginDoc(report);
            Engine first(report, count, 0, nullptr, options, 1);
            first.run(options.append);
            total = count.pageCount();
            runs = first.runNumbers();
            positions.restore();
        }
        if (report.OnBeginDoc) report.OnBeginDoc(report);
        Engine(report, result, total, twoPasses ? &runs : nullptr, options, 2).run(options.append);
    } catch (const std::bad_alloc&) {
        positions.restore();
        throw Error(QStringLiteral("Pro přípravu sestavy není dost paměti."));
    } catch (...) {
        positions.restore();
        throw;
    }
    positions.restore();
    result.title = report.Title;
    result.author = report.Author;
    result.subject = report.Subject;
    result.creator = report.Creator;
    out = std::move(result);
}

}  // namespace report
