#include "ReportEngine.h"

#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QPainter>
#include <algorithm>
#include <map>

#include "ReportData.h"
#include "ReportExpr.h"
#include "ReportPaint.h"

namespace report {

void PreparedReport::clear() {
    pages.clear();
    lastY = 0;
}

QStringList PreparedReport::pageTexts(int page) const {
    QStringList out;
    if (page < 0 || page >= int(pages.size())) return out;
    std::vector<const DrawItem*> texts;
    for (const DrawItem& it : pages[page].items)
        if (it.kind == DrawItem::Text && !it.text.isEmpty()) texts.push_back(&it);
    std::stable_sort(texts.begin(), texts.end(), [](const DrawItem* a, const DrawItem* b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 0.5) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    for (const DrawItem* t : texts) out << t->text;
    return out;
}

double measureTextHeight(const QString& text, const Font& font, double width, bool wordWrap) {
    static QImage device = [] {
        QImage img(4, 4, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    const QFontMetricsF fm(toQFont(font, 1.0), &device);
    const double w = qMax(1.0, width - 2 * kTextPadding);
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (wordWrap) flags |= Qt::TextWordWrap;
    const QRectF r = fm.boundingRect(QRectF(0, 0, w, 1e6), flags, text.isEmpty() ? QStringLiteral(" ") : text);
    return r.height() + 2 * kTextPadding;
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

class Engine {
  public:
    Engine(Report& r, PreparedReport& out, int totalPages) : m_report(r), m_out(out), m_totalPages(totalPages) {
        m_ctx.report = &r;
        m_ctx.totalPages = totalPages;
        m_ctx.date = QDate::currentDate();
        m_ctx.time = QTime::currentTime();
    }

    void run(bool append) {
        m_append = append;
        bool firstRun = true;
        for (int i = 0; i < m_report.pageCount(); ++i) {
            Page* page = m_report.page(i);
            if (!page->Visible || page->DataPage) continue;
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
    }

  private:
    // --- Page layout -----------------------------------------------------------
    void runPage(Page* page, bool firstRunOfReport) {
        m_page = page;
        buildStructure(page);
        m_pageFirstOfRun = true;
        if (page->PrintOnPreviousPage && !m_out.pages.empty() && (firstRunOfReport ? m_append : true)) {
            // Continue below what the previous run left on its last page.
            m_curY = m_out.lastY;
            m_pageIndex = int(m_out.pages.size()) - 1;
            m_ctx.page = m_pageIndex + 1;
            computeFooterTop();
            m_contentTop = m_curY;
            m_pageOpen = true;
            m_pageFirstOfRun = false;
            m_noFooterPage = m_pageIndex;  // its footer is already there
        } else {
            if (m_pageOpen) endPage();
            newPage();
        }
        if (m_title) printBand(m_title);
        for (DataNode* n : m_roots) printDataNode(n);
        if (m_summary) printBand(m_summary);
        endPage();
    }

    void computeFooterTop() {
        const double h = m_page->heightUnits();
        m_footerTop = h - m_page->BottomMargin * kUnitsPerMm;
        if (m_pageFooter && m_pageFooter->Visible) m_footerTop -= m_pageFooter->Height;
    }

    void newPage() {
        PreparedPage p;
        // Pages of a report hold much the same number of objects.
        if (!m_out.pages.empty()) p.items.reserve(m_out.pages.back().items.size() + 16);
        p.width = m_page->widthUnits();
        p.height = m_page->heightUnits();
        if (m_page->PrintBackground) p.background = m_page->Background;
        m_out.pages.push_back(std::move(p));
        m_pageIndex = int(m_out.pages.size()) - 1;
        m_ctx.page = m_pageIndex + 1;
        m_pageOpen = true;
        m_curY = m_page->TopMargin * kUnitsPerMm;
        computeFooterTop();
        if (m_pageHeader && (!m_pageFirstOfRun || m_pageHeader->PrintOnFirstPage)) placeBand(m_pageHeader, true);
        for (Band* b : m_reprint) placeBand(b, true);
        m_contentTop = m_curY;
    }

    void endPage() {
        if (!m_pageOpen) return;
        if (m_pageIndex == m_noFooterPage) {
            m_pageOpen = false;
            m_pageFirstOfRun = false;
            return;
        }
        if (m_pageFooter && m_pageFooter->Visible && (!m_pageFirstOfRun || m_pageFooter->PrintOnFirstPage)) {
            const double y = m_curY;
            m_curY = m_footerTop;
            placeBand(m_pageFooter, true);
            m_curY = y;
        }
        for (Band* o : m_overlays) {
            const double y = m_curY;
            m_curY = m_page->TopMargin * kUnitsPerMm + o->Top;
            placeBand(o, true);
            m_curY = y;
        }
        m_pageOpen = false;
        m_pageFirstOfRun = false;
    }

    void breakPage() {
        endPage();
        newPage();
    }

    // --- Structure -----------------------------------------------------------------
    void buildStructure(Page* page) {
        m_nodes.clear();
        m_roots.clear();
        m_title = m_summary = m_pageHeader = m_pageFooter = nullptr;
        m_overlays.clear();
        m_reprint.clear();
        QList<Band*> bands = page->bands();
        std::stable_sort(bands.begin(), bands.end(), [](Band* a, Band* b) { return a->Top < b->Top; });
        // Bands that are somebody's child print only through their parent.
        QSet<QString> childNames;
        for (Band* b : bands)
            if (!b->ChildBand.isEmpty()) childNames.insert(b->ChildBand.toLower());

        Band* pendingHeader = nullptr;
        std::vector<Band*> pendingGroups;
        std::vector<DataNode*> stack;
        std::vector<std::pair<Band*, Band*>> explicitLinks;  // (band, data band)
        DataNode* lastGroupOwner = nullptr;
        for (Band* b : bands) {
            if (childNames.contains(b->Name.toLower()) && b->Kind == BandKind::Child) continue;
            DataNode* groupOwnerBefore = lastGroupOwner;
            lastGroupOwner = nullptr;
            if (!b->DataBand.isEmpty() && !isDataBand(b->Kind)) {
                explicitLinks.push_back({b, nullptr});
                continue;
            }
            switch (b->Kind) {
                case BandKind::ReportTitle: m_title = b; break;
                case BandKind::ReportSummary: m_summary = b; break;
                case BandKind::PageHeader: m_pageHeader = b; break;
                case BandKind::PageFooter: m_pageFooter = b; break;
                case BandKind::Overlay: m_overlays.push_back(b); break;
                case BandKind::Header: pendingHeader = b; break;
                case BandKind::GroupHeader: pendingGroups.push_back(b); break;
                case BandKind::MasterData:
                case BandKind::DetailData:
                case BandKind::SubdetailData: {
                    m_nodes.push_back(std::make_unique<DataNode>());
                    DataNode* n = m_nodes.back().get();
                    n->band = b;
                    n->header = pendingHeader;
                    n->groups = pendingGroups;
                    n->groupFooters.assign(n->groups.size(), nullptr);
                    pendingHeader = nullptr;
                    pendingGroups.clear();
                    const int level = dataLevel(b->Kind);
                    while (!stack.empty() && dataLevel(stack.back()->band->Kind) >= level) stack.pop_back();
                    if (stack.empty())
                        m_roots.push_back(n);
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
                    for (auto it = m_nodes.rbegin(); it != m_nodes.rend(); ++it) {
                        if (!(*it)->footer) {
                            (*it)->footer = b;
                            break;
                        }
                    }
                    break;
                }
                case BandKind::GroupFooter: {
                    DataNode* owner = nullptr;
                    for (auto it = m_nodes.rbegin(); it != m_nodes.rend(); ++it) {
                        DataNode* n = it->get();
                        bool placed = false;
                        for (int k = int(n->groups.size()) - 1; k >= 0; --k) {
                            if (!n->groupFooters[k]) {
                                n->groupFooters[k] = b;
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
        for (auto& link : explicitLinks) {
            Band* b = link.first;
            DataNode* target = nullptr;
            for (auto& n : m_nodes)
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
                    if (!target->groupFooters[k]) {
                        target->groupFooters[k] = b;
                        break;
                    }
            }
        }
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
        if (node->header) {
            printBand(node->header);
            if (node->header->ReprintOnNewPage) m_reprint.push_back(node->header);
        }
        std::vector<QString> groupValues(node->groups.size());
        std::vector<bool> groupReprint(node->groups.size(), false);
        int line = 0;
        bool firstGroupHeader = true;
        for (;;) {
            if (ds ? ds->eof() : line >= band->RowCount) break;
            m_ctx.line = line + 1;
            // Groups: the outermost group whose value changed and all inside it restart.
            int changed = -1;
            std::vector<QString> values(node->groups.size());
            for (size_t k = 0; k < node->groups.size(); ++k) {
                values[k] = expr::format(expr::evaluateText(node->groups[k]->Condition, m_ctx));
                if (changed < 0 && (line == 0 || values[k] != groupValues[k])) changed = int(k);
            }
            if (changed >= 0) {
                if (line > 0) closeGroups(node, changed, groupReprint);
                for (size_t k = size_t(changed); k < node->groups.size(); ++k) {
                    Band* gh = node->groups[k];
                    if (gh->StartNewPage && !firstGroupHeader && m_curY > m_contentTop) breakPage();
                    firstGroupHeader = false;
                    printBand(gh);
                    if (gh->ReprintOnNewPage && gh->Visible) {
                        m_reprint.push_back(gh);
                        groupReprint[k] = true;
                    }
                    groupValues[k] = values[k];
                }
            }
            if (band->StartNewPage && line > 0 && m_curY > m_contentTop) breakPage();
            printBand(band);
            for (DataNode* child : node->children) {
                const int savedLine = m_ctx.line;
                printDataNode(child);
                m_ctx.line = savedLine;
            }
            ++line;
            if (ds) ds->next();
        }
        if (!node->groups.empty()) closeGroups(node, 0, groupReprint);
        if (node->header && node->header->ReprintOnNewPage) removeReprint(node->header);
        if (node->footer) printBand(node->footer);
    }

    void closeGroups(DataNode* node, int from, std::vector<bool>& reprint) {
        for (int k = int(node->groups.size()) - 1; k >= from; --k) {
            if (reprint[k]) {
                removeReprint(node->groups[k]);
                reprint[k] = false;
            }
            if (node->groupFooters[k]) printBand(node->groupFooters[k]);
        }
    }

    void removeReprint(Band* b) {
        auto it = std::find(m_reprint.begin(), m_reprint.end(), b);
        if (it != m_reprint.end()) m_reprint.erase(it);
    }

    // --- One band --------------------------------------------------------------------
    // Prints a band at the current position, breaking the page first when it does not
    // fit; then its child band.
    void printBand(Band* band) {
        if (!band) return;
        if (m_report.OnBeforePrint) m_report.OnBeforePrint(band);
        if (!band->Visible) return;
        std::vector<DrawItem> items;
        const double height = layoutBand(band, items);
        if (m_curY + height > m_footerTop + 0.01 && m_curY > m_contentTop + 0.01) breakPage();
        emitItems(items, m_curY);
        m_curY += height;
        printChild(band);
    }

    void printChild(Band* band) {
        if (band->ChildBand.isEmpty()) return;
        Object* o = m_report.findObject(band->ChildBand);
        if (!o || o->type() != ObjectType::Band || o == band) return;
        if (++m_childDepth > 32) throw Error(QStringLiteral("Pásy sestavy tvoří kruh."), band->Name);
        printBand(static_cast<Band*>(o));
        --m_childDepth;
    }

    // Page header, footer and overlay: at the current position, never breaking.
    void placeBand(Band* band, bool) {
        if (m_report.OnBeforePrint) m_report.OnBeforePrint(band);
        if (!band->Visible) return;
        std::vector<DrawItem> items;
        const double height = layoutBand(band, items);
        emitItems(items, m_curY);
        m_curY += height;
    }

    void emitItems(std::vector<DrawItem>& items, double y) {
        const double x = m_page->LeftMargin * kUnitsPerMm;
        PreparedPage& p = m_out.pages[size_t(m_pageIndex)];
        for (DrawItem& it : items) {
            it.rect.translate(x, y);
            p.items.push_back(std::move(it));
        }
    }

    const CompiledText& compiled(const MemoView* m) {
        auto it = m_compiled.find(m);
        if (it != m_compiled.end() && it->second.first == m->Text) return it->second.second;
        try {
            auto& slot = m_compiled[m];
            slot.first = m->Text;
            slot.second = CompiledText::compile(m->Text);
            return slot.second;
        } catch (const Error& e) {
            m_compiled.erase(m);
            throw Error(e.message(), m->Name + QStringLiteral(": ") + e.detail());
        }
    }

    QString memoText(const MemoView* m) {
        try {
            if (m->isDataBound()) {
                DataSource* ds = m_report.dataSource(m->DataSet);
                if (!ds) throw Error(QStringLiteral("Neznámá datová sada ve výrazu sestavy."), m->DataSet);
                if (!ds->hasField(m->DataField))
                    throw Error(QStringLiteral("Neznámé pole datové sady ve výrazu sestavy."),
                                m->DataSet + QStringLiteral(".\"") + m->DataField + QLatin1Char('"'));
                return expr::format(ds->value(m->DataField));
            }
            return compiled(m).evaluate(m_ctx);
        } catch (const Error& e) {
            if (e.detail().startsWith(m->Name + QStringLiteral(": "))) throw;
            throw Error(e.message(), m->Name + QStringLiteral(": ") + e.detail());
        }
    }

    // Items of the band relative to its top-left corner; returns the band's height.
    double layoutBand(Band* band, std::vector<DrawItem>& items) {
        struct Placed {
            View* view;
            QString text;
            double grow = 0;
        };
        std::vector<Placed> placed;
        const auto& children = band->children();
        placed.reserve(children.size());
        for (const auto& c : children) {
            if (!c->isView()) continue;
            View* v = static_cast<View*>(c.get());
            if (m_report.OnBeforePrint) m_report.OnBeforePrint(v);
            if (!v->Visible) continue;
            Placed p{v, QString(), 0};
            if (v->type() == ObjectType::Memo) {
                auto* m = static_cast<MemoView*>(v);
                p.text = memoText(m);
                if (m->Stretch) {
                    const double need = measureTextHeight(p.text, m->font, m->Width, m->WordWrap);
                    if (need > m->Height) p.grow = need - m->Height;
                }
            }
            placed.push_back(std::move(p));
        }
        double height = band->Height;
        bool anyGrow = false;
        for (const Placed& p : placed) anyGrow = anyGrow || p.grow > 0;
        items.reserve(items.size() + placed.size());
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
        return height;
    }

    Report& m_report;
    PreparedReport& m_out;
    int m_totalPages;
    ExprContext m_ctx;
    bool m_append = false;
    Page* m_page = nullptr;
    int m_pageIndex = -1;
    bool m_pageOpen = false;
    bool m_pageFirstOfRun = true;
    double m_curY = 0, m_footerTop = 0, m_contentTop = 0;
    int m_childDepth = 0;
    int m_noFooterPage = -1;
    Band *m_title = nullptr, *m_summary = nullptr, *m_pageHeader = nullptr, *m_pageFooter = nullptr;
    std::vector<Band*> m_overlays;
    std::vector<Band*> m_reprint;
    std::vector<std::unique_ptr<DataNode>> m_nodes;
    std::vector<DataNode*> m_roots;
    std::map<const MemoView*, std::pair<QString, CompiledText>> m_compiled;
};

struct Positions {
    explicit Positions(const Report& r) {
        for (DataSource* s : r.dataSources()) saved.push_back({s, s->position()});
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
    if (options.append) result = out;
    const PreparedReport base = result;
    try {
        int total = 0;
        if (usesTotalPages(report)) {
            PreparedReport count = base;
            Engine(report, count, 0).run(options.append);
            total = count.pageCount();
            positions.restore();
        }
        Engine(report, result, total).run(options.append);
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
