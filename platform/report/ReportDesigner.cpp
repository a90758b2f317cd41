/*
 * Shows a report template as a tree of objects, a drawn page and a table of properties, and lets
 * the user edit it. A choice in the tree or a press on the page goes through select(), which sets
 * the one object that the table, the mouse and the keys then work on. An edit takes a copy of the
 * pages for undo, changes the model, refreshes the views that show it and ends in changed(), which
 * marks the report modified and repaints. While m_filling is set, the tree and the table are being
 * filled by the program, and their signal handlers do nothing.
 */
#include "ReportDesigner.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QFontDialog>
#include <QHash>
#include <QMenu>
#include <QToolButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ActionGuard.h"
#include "ReportEngine.h"
#include "ReportModel.h"
#include "ReportPaint.h"
#include "ReportPreview.h"
#include "ReportTemplate.h"

namespace report {

// When set, exec() calls this in place of the modal loop and showError() opens no message box, so
// nothing waits for a click.
std::function<void(DesignerWindow&)> DesignerWindow::OnExec;
std::function<void(DesignerWindow&)> DesignerWindow::OnPreview;
// Returns the chosen path, or an empty text when the user cancels, which ownSaveAs() reports as
// not saved. The hook must hold a function: ownSaveAs() calls it without a test.
std::function<QString(QWidget*, const QString&)> DesignerWindow::SaveAsDialog = [](QWidget* parent, const QString& dir) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Uložit šablonu jako"), dir,
                                        QStringLiteral("Tiskové šablony (*.fr3 *.pts)"));
};

// Changes f only when the dialog is accepted, so a cancel leaves the caller's font as it was. The
// colour is not part of a QFont and stays untouched either way.
std::function<bool(QWidget*, Font&)> DesignerWindow::FontDialog = [](QWidget* parent, Font& f) {
    QFont q(f.Name);
    // QFont takes only a positive point size; a font with no size yet opens the dialog at 10.
    q.setPointSizeF(f.Size > 0 ? f.Size : 10);
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, q, parent, QStringLiteral("Písmo"));
    if (!ok) return false;
    f.Name = chosen.family();
    f.Size = chosen.pointSizeF();
    f.Bold = chosen.bold();
    f.Italic = chosen.italic();
    f.Underline = chosen.underline();
    return true;
};

namespace {
Q_LOGGING_CATEGORY(lcDesigner, "nerta.report")

QString captionOf(const QString& name);  // the Czech caption of a property row, below
// In page units, before the zoom. layout() leaves this much room above each band's area; the
// painting and the hit test subtract it from area.top() to find the strip.
constexpr double kStrip = 16.0;  // caption strip of a band
// Each step holds a clone of every page, so the limit also bounds the memory; pushUndo() drops the
// oldest step beyond it.
constexpr size_t kUndoSteps = 100;

// The bands the designer offers, in the order of its menu.
const BandKind kBandKinds[] = {BandKind::ReportTitle, BandKind::ReportSummary, BandKind::PageHeader,
                               BandKind::PageFooter,  BandKind::Header,        BandKind::Footer,
                               BandKind::MasterData,  BandKind::DetailData,    BandKind::SubdetailData,
                               BandKind::GroupHeader, BandKind::GroupFooter,   BandKind::Child,
                               BandKind::Overlay};
}  // namespace

// The page with its bands and views.
class DesignerCanvas : public QWidget {
  public:
    explicit DesignerCanvas(DesignerWindow* w) : QWidget(w), m_w(w) {
        // A click or Tab gives the canvas the keyboard, so the arrows and Delete reach
        // keyPressEvent().
        setFocusPolicy(Qt::StrongFocus);
        // Move events are wanted only while a button is held, that is during a drag.
        setMouseTracking(false);
    }

    // Looked up by index at each call, because undo() replaces the page objects and a kept pointer
    // would be left hanging. Callers test for nullptr.
    Page* page() const { return m_w->report().page(m_w->currentPage()); }

    // One band as placed on the canvas, in unscaled page units. The band is borrowed from the
    // page, so the entry is good only until the page's bands change.
    struct BandRect {
        Band* band;
        QRectF area;  // the band's content
    };
    // Stacks the bands under one another with a strip above each; a band's Top decides the order
    // only, not the place. With no top margin, bands of height 20 and 30 get the areas 16 to 36
    // and 56 to 86: after the first come a gap of 4 and the next strip of 16. Painting, hit
    // testing and the canvas size all rest on this result, so they agree with each other.
    std::vector<BandRect> layout() const {
        std::vector<BandRect> out;
        Page* p = page();
        if (!p) return out;
        QList<Band*> bands = p->bands();
        // Sorts a local list, so the order in the page is kept. Being stable, it leaves bands with
        // an equal Top in the page's order and they do not swap places between repaints.
        std::stable_sort(bands.begin(), bands.end(), [](Band* a, Band* b) { return a->Top < b->Top; });
        double y = p->TopMargin * kUnitsPerMm;
        const double x = p->LeftMargin * kUnitsPerMm;
        const double w = p->widthUnits() - (p->LeftMargin + p->RightMargin) * kUnitsPerMm;
        for (Band* b : bands) {
            y += kStrip;
            // A band lower than 4 units is drawn 4 high so that it can be seen and hit; its Height
            // in the model does not change.
            out.push_back({b, QRectF(x, y, w, std::max(4.0, b->Height))});
            y += std::max(4.0, b->Height) + 4;
        }
        return out;
    }

    // The canvas size in pixels at the current zoom. Nothing applies it by itself: whoever changes
    // the zoom, the page or the bands must call resize(sizeHint()) afterwards.
    QSize sizeHint() const override {
        Page* p = page();
        const double z = m_w->zoom();
        if (!p) return QSize(400, 400);
        const auto l = layout();
        // The strips and gaps take room that the printed page does not have, so the bands may run
        // below the paper. With paper 1000 high and the last band ending at 1100 the height is
        // 1120, which at zoom 0.5 gives 561 pixels.
        const double h = l.empty() ? p->heightUnits() : std::max(p->heightUnits(), l.back().area.bottom() + 20);
        return QSize(int(p->widthUnits() * z) + 1, int(h * z) + 1);
    }

    // A view's Left and Top count from its band's area: with the area at (40, 56), a view at (10,
    // 5) lies at (50, 61). A view whose band is not on the current page gives an empty rectangle.
    QRectF viewRect(const View* v) const {
        for (const BandRect& br : layout())
            if (br.band == v->parent()) return QRectF(br.area.left() + v->Left, br.area.top() + v->Top, v->Width, v->Height);
        return QRectF();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // From here on everything is drawn in page units, the units of layout() and viewRect();
        // the mouse handlers divide by the zoom to come back to them.
        p.scale(m_w->zoom(), m_w->zoom());
        const Object* sel = m_w->selected();
        for (const BandRect& br : layout()) {
            const QRectF strip(br.area.left(), br.area.top() - kStrip, br.area.width(), kStrip);
            p.fillRect(strip, br.band == sel ? QColor(160, 190, 240) : QColor(220, 220, 220));
            p.setPen(Qt::black);
            p.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
            p.drawText(strip.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       br.band->Name + QStringLiteral(": ") + bandKindCaption(br.band->Kind) +
                           (br.band->DataSet.isEmpty() ? QString() : QStringLiteral(" (") + br.band->DataSet + QLatin1Char(')')));
            p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
            p.drawRect(br.area);
            // The views as they would print, texts unevaluated.
            PreparedPage pg;
            // The widget's size brought back to page units, since the painter scales already: 800
            // pixels at zoom 2 are 400 units.
            pg.width = width() / m_w->zoom();
            pg.height = height() / m_w->zoom();
            for (View* v : br.band->views()) {
                DrawItem it;
                it.rect = QRectF(br.area.left() + v->Left, br.area.top() + v->Top, v->Width, v->Height);
                it.font = v->font;
                it.frame = v->frame;
                it.fill = v->Fill;
                switch (v->type()) {
                    case ObjectType::Memo: {
                        auto* m = static_cast<MemoView*>(v);
                        it.kind = DrawItem::Text;
                        // No data are read while designing, so a bound memo shows its source and
                        // field in brackets instead of a value.
                        it.text = m->isDataBound() ? QStringLiteral("[%1.\"%2\"]").arg(m->DataSet, m->DataField) : m->Text;
                        it.hAlign = m->hAlign;
                        it.vAlign = m->vAlign;
                        it.wordWrap = m->WordWrap;
                        // A memo without a frame gets a pale one to make its extent visible. It is
                        // set on the draw item, a copy, so the view's own frame stays off.
                        if (!it.frame.any()) {
                            it.frame.Left = it.frame.Top = it.frame.Right = it.frame.Bottom = true;
                            it.frame.Color = QColor(200, 200, 255);
                        }
                        break;
                    }
                    case ObjectType::Shape: it.kind = DrawItem::Shape; it.shape = static_cast<ShapeView*>(v)->Kind; break;
                    case ObjectType::Line: it.kind = DrawItem::Line; break;
                    case ObjectType::Picture: it.kind = DrawItem::Picture; it.image = static_cast<PictureView*>(v)->Picture; break;
                    case ObjectType::CheckBox: it.kind = DrawItem::CheckBox; it.checked = static_cast<CheckBoxView*>(v)->Checked; break;
                    // A subreport is drawn as a framed box naming its page; the content of that
                    // page is not drawn here.
                    case ObjectType::SubReport:
                        it.kind = DrawItem::Text;
                        it.text = QStringLiteral("Podsestava: ") + static_cast<SubReportView*>(v)->Page;
                        it.fill = QColor(235, 240, 250);
                        it.frame.Left = it.frame.Top = it.frame.Right = it.frame.Bottom = true;
                        it.frame.Color = QColor(120, 140, 200);
                        break;
                    default: break;
                }
                pg.items.push_back(it);
            }
            paintPage(p, pg, 1.0, logicalDpiX(), false);
            // Invisible views are drawn like the others and then outlined in dashed grey, so that
            // they can still be found and selected.
            for (View* v : br.band->views()) {
                if (!v->Visible) {
                    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
                    p.drawRect(viewRect(v));
                }
            }
        }
        // Done after the loop over the bands, so that no later band paints over the selection.
        if (sel && sel->isView()) {
            const QRectF r = viewRect(static_cast<const View*>(sel));
            p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
            p.drawRect(r);
            // The resize handle, 6 units wide and centred on the lower right corner.
            // mousePressEvent() takes a slightly larger square of 8 there, which makes it easier
            // to catch.
            p.fillRect(QRectF(r.right() - 3, r.bottom() - 3, 6, 6), Qt::blue);
        }
    }

    // Finds what lies under the mouse, selects it and prepares a drag. Bands are tried from the
    // top down and the first hit ends the search, so a view reaching over the next band is still
    // found through its own band. A press beside all bands clears the selection.
    void mousePressEvent(QMouseEvent* e) override {
        setFocus();
        const QPointF pos = e->position() / m_w->zoom();
        Object* hit = nullptr;
        for (const BandRect& br : layout()) {
            const auto views = br.band->views();
            // Views are painted in list order, so the last one lies on top and has to be tried
            // first.
            for (auto it = views.rbegin(); it != views.rend(); ++it) {
                // The margin of 3 units makes thin views reachable: a line with Height 0 at 50 is
                // hit from 47 to 53.
                const QRectF r = viewRect(*it).adjusted(-3, -3, 3, 3);
                if (r.contains(pos)) {
                    hit = *it;
                    break;
                }
            }
            // The band itself is taken only when none of its views was hit; its caption strip
            // counts as part of it.
            if (!hit && QRectF(br.area.left(), br.area.top() - kStrip, br.area.width(), br.area.height() + kStrip).contains(pos))
                hit = br.band;
            if (hit) break;
        }
        m_w->select(hit);
        // Paired with endDrag() at the release. In between, saveUndoForMove() can tell a drag from
        // single key steps.
        m_w->beginDrag();
        m_dragStart = pos;
        m_resizing = false;
        if (hit && hit->isView()) {
            const QRectF r = viewRect(static_cast<View*>(hit));
            // Whether the drag moves or resizes is settled at the press and holds until the next
            // one, even when the mouse leaves the corner.
            m_resizing = QRectF(r.right() - 4, r.bottom() - 4, 8, 8).contains(pos);
        }
    }

    // Passes on the distance since the previous event, in page units: 10 pixels at zoom 2 move the
    // view by 5. Only views can be dragged; a selected band or page stays where it is.
    void mouseMoveEvent(QMouseEvent* e) override {
        Object* sel = m_w->selected();
        if (!sel || !sel->isView() || !(e->buttons() & Qt::LeftButton)) return;
        const QPointF here = e->position() / m_w->zoom();
        const QPointF d = here - m_dragStart;
        // The start follows the mouse because moveSelected() and resizeSelected() add to the
        // present values; measured from the press, the distance already covered would be added
        // again with each event.
        m_dragStart = here;
        if (m_resizing)
            m_w->resizeSelected(d.x(), d.y());
        else
            m_w->moveSelected(d.x(), d.y());
    }

    void mouseReleaseEvent(QMouseEvent*) override { m_w->endDrag(); }

    void keyPressEvent(QKeyEvent* e) override {
        // A key that was not used goes to QWidget, which ignores it and so lets it travel on to
        // the parent widgets.
        if (!m_w->handleKey(e)) QWidget::keyPressEvent(e);
    }

  private:
    DesignerWindow* m_w;
    // The mouse position at the last event, in page units.
    QPointF m_dragStart;
    bool m_resizing = false;
};

// The title of the report comes first and the bare file name follows in brackets: Title "Faktura"
// in f.fr3 gives "Návrh sestavy - Faktura (f.fr3)". Without a title the file name stands alone,
// and with neither the report is shown as new.
QString DesignerWindow::titleFor(const Report& report) {
    const QString file = QFileInfo(report.FileName).fileName();
    QString name = report.Title.trimmed();
    if (name.isEmpty())
        name = file.isEmpty() ? QStringLiteral("nová sestava") : file;
    else if (!file.isEmpty())
        name += QStringLiteral(" (") + file + QLatin1Char(')');
    return QStringLiteral("Návrh sestavy - ") + name;
}

// Picks the page to open with: the first printed page that has a view in some band, or else the
// first printed page. For a data page, an empty page and a filled page the answer is 2; without
// the filled page it is 1.
int DesignerWindow::firstVisualPage(const Report& report) {
    int firstPrinted = -1;
    for (int i = 0; i < report.pageCount(); ++i) {
        const Page* p = report.page(i);
        if (p->DataPage) continue;
        if (firstPrinted < 0) firstPrinted = i;
        for (const Band* b : p->bands())
            if (!b->views().isEmpty()) return i;
    }
    // With data pages only, or no pages at all, firstPrinted is still -1 and the answer becomes 0.
    return qMax(0, firstPrinted);
}

// Builds the widgets, fills them, and only then measures and divides the width. The order matters:
// the canvas asks for the current page as soon as its size is wanted, and the column widths come
// from texts that must already be there.
DesignerWindow::DesignerWindow(Report& report, QWidget* parent) : QDialog(parent), m_report(report) {
    setWindowTitle(titleFor(report));
    m_page = firstVisualPage(report);
    // As large as the screen allows, within the smallest supported one (1366 × 740
    // without the title bar); the page fits the canvas's width when it is shown.
    QSize size(1366, 740);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    bar->addAction(QStringLiteral("Uložit"), this, guard::wrap(this, lcDesigner(), [this] { save(false); }));
    bar->addAction(QStringLiteral("Uložit jako"), this,
                   guard::wrap(this, lcDesigner(), [this] { save(true); }));
    bar->addSeparator();
    QAction* undoAction =
        bar->addAction(QStringLiteral("Zpět"), this, guard::wrap(this, lcDesigner(), [this] { undo(); }));
    undoAction->setShortcut(QKeySequence::Undo);
    bar->addSeparator();
    bar->addAction(QStringLiteral("Přidat text"), this,
                   guard::wrap(this, lcDesigner(), [this] { addMemo(); }));
    auto* viewMenu = new QMenu(this);
    const std::pair<const char*, ObjectType> viewKinds[] = {
        {"Text", ObjectType::Memo},          {"Tvar", ObjectType::Shape},           {"Čára", ObjectType::Line},
        {"Obrázek", ObjectType::Picture},    {"Zaškrtávací pole", ObjectType::CheckBox}, {"Podsestava", ObjectType::SubReport}};
    for (const auto& k : viewKinds) {
        // The action runs long after viewKinds is gone, so the lambda takes the kind by value.
        const ObjectType t = k.second;
        viewMenu->addAction(QString::fromUtf8(k.first), this,
                            guard::wrap(this, lcDesigner(), [this, t] { addView(t); }));
    }
    auto* viewButton = new QToolButton(bar);
    viewButton->setText(QStringLiteral("Přidat objekt"));
    viewButton->setMenu(viewMenu);
    // The button has no action of its own; a click opens the menu at once.
    viewButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(viewButton);
    auto* bandMenu = new QMenu(this);
    for (BandKind k : kBandKinds)
        bandMenu->addAction(bandKindCaption(k), this,
                            guard::wrap(this, lcDesigner(), [this, k] { addBand(k); }));
    auto* bandButton = new QToolButton(bar);
    bandButton->setText(QStringLiteral("Přidat pás"));
    bandButton->setMenu(bandMenu);
    bandButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(bandButton);
    bar->addAction(QStringLiteral("Písmo"), this, guard::wrap(this, lcDesigner(), [this] { chooseFont(); }));
    bar->addAction(QStringLiteral("Smazat"), this,
                   guard::wrap(this, lcDesigner(), [this] { deleteSelected(); }));
    bar->addSeparator();
    bar->addAction(QStringLiteral("Náhled"), this, guard::wrap(this, lcDesigner(), [this] { preview(); }));
    // Enlarging multiplies by 1.25 and reducing divides by the same, so one undoes the other (1 to
    // 1.25 and back) until setZoom() meets one of its limits.
    bar->addAction(QStringLiteral("Zvětšit"), this,
                   guard::wrap(this, lcDesigner(), [this] { setZoom(m_zoom * 1.25); }));
    bar->addAction(QStringLiteral("Zmenšit"), this,
                   guard::wrap(this, lcDesigner(), [this] { setZoom(m_zoom / 1.25); }));
    // No check is needed at the first or last page, as setCurrentPage() ignores an index outside
    // the report.
    bar->addAction(QStringLiteral("<"), this,
                   guard::wrap(this, lcDesigner(), [this] { setCurrentPage(m_page - 1); }));
    bar->addAction(QStringLiteral(">"), this,
                   guard::wrap(this, lcDesigner(), [this] { setCurrentPage(m_page + 1); }));
    bar->addSeparator();
    bar->addAction(QStringLiteral("Zavřít"), this, guard::wrap(this, lcDesigner(), [this] { accept(); }));

    auto* split = new QSplitter(this);
    layout->addWidget(split, 1);
    m_tree = new QTreeWidget(split);
    m_tree->setHeaderLabels({QStringLiteral("Objekt"), QStringLiteral("Druh")});
    // The columns are as wide as the texts of all the rows (rebuildTree), not of those
    // the tree happens to show.
    m_tree->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_tree->header()->setStretchLastSection(false);
    auto* scroll = new QScrollArea(split);
    m_scroll = scroll;
    m_canvas = new DesignerCanvas(this);
    // The scroll area becomes the canvas's parent, which is why the canvas keeps its window in
    // m_w. The area is not told to resize its widget, so the canvas keeps the size given by
    // resize().
    scroll->setWidget(m_canvas);
    scroll->setBackgroundRole(QPalette::Dark);
    m_props = new QTableWidget(0, 2, split);
    m_props->setHorizontalHeaderLabels({QStringLiteral("Vlastnost"), QStringLiteral("Hodnota")});
    m_props->horizontalHeader()->setStretchLastSection(true);
    m_props->verticalHeader()->hide();
    m_props->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    // Tree rows carry names, not pointers, so no row can point at a page that undo() has replaced.
    // In return each name must be unique, or a click could select another object.
    guard::connect(lcDesigner(), m_tree, &QTreeWidget::currentItemChanged, this,
                   [this](QTreeWidgetItem* item) {
                       // The current item also changes while rebuildTree() and select() work on
                       // the tree, and it is null once the tree is emptied; neither is a choice of
                       // the user.
                       if (m_filling || !item) return;
                       select(m_report.findObjectExact(item->text(0)));
                   });
    // Runs for a finished text edit and for a click on a check box. The signal also comes while
    // fillProperties() writes the cells, hence the test of m_filling; column 0 holds only
    // captions.
    guard::connect(lcDesigner(), m_props, &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (m_filling || col != 1) return;
        const QString name = propertyNameAt(row);
        if (!setProperty(name, propertyTextAt(row))) {
            showError(QStringLiteral("Hodnota vlastnosti %1 není platná.").arg(captionOf(name)));
            // The refused text is still in the cell, so the table is filled again from the model
            // to bring the old value back.
            fillProperties();
        }
    });
    rebuildTree();
    m_canvas->resize(m_canvas->sizeHint());
    fillProperties();
    // The tree as wide as its columns, the table as wide as its captions and values
    // (with room for a longer value), the page the rest.
    const auto sirkaStromu = [this] {
        // Room for the vertical scroll bar is counted even when it is hidden; otherwise its
        // appearance would cover part of the columns.
        const int bar = m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
        return m_tree->header()->length() + 2 * m_tree->frameWidth() + bar;
    };
    int tabulka = 0;
    for (int c = 0; c < 2; ++c) {
        // Starts from the width of the header's own caption, then grows to the widest cell, with
        // 12 pixels of padding and 20 more where a colour swatch stands before the text.
        int w = m_props->horizontalHeader()->sectionSizeHint(c);
        for (int r = 0; r < m_props->rowCount(); ++r)
            if (const QTableWidgetItem* i = m_props->item(r, c))
                w = std::max(w, m_props->fontMetrics().horizontalAdvance(i->text()) + 12 +
                                    (i->data(Qt::DecorationRole).isValid() ? 20 : 0));
        tabulka += w;
    }
    tabulka = std::max(tabulka, 260) + 2 * m_props->frameWidth() +
              m_props->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_props);
    const int strom = sirkaStromu();
    const QMargins okraje = layout->contentsMargins();
    // The canvas gets what the other two leave, but at least 200. A window of 1366 with margins of
    // 9, handles of 5, a tree of 300 and a table of 280 leaves 1366 - 18 - 10 - 300 - 280 = 758.
    const int stred = std::max(200, width() - okraje.left() - okraje.right() - 2 * split->handleWidth() - strom - tabulka);
    split->setSizes({strom, stred, tabulka});
    // The page whole in the canvas's width (less its frame and the vertical scroll bar
    // of a page taller than the canvas): a smaller zoom where the page is wider.
    const int lista = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    const int mista = stred - 2 * scroll->frameWidth() - lista;
    const int stranka = m_canvas->sizeHint().width();
    // The page is only ever made smaller here, never enlarged to fill the room. A page 1000 pixels
    // wide with 752 available gets the zoom 750 / 1000 = 0.75; the 2 pixels spare cover the
    // rounding in sizeHint().
    if (stranka > mista) setZoom(std::max(0.25, double(mista - 2) / stranka));
}

void DesignerWindow::showError(const QString& text) {
    if (OnExec) return;
    QMessageBox::critical(this, QStringLiteral("Chyba!"), text);
}

// Builds the tree anew from the model, needed whenever an object is added, removed or renamed. The
// flag is held throughout, since clearing and filling move the current item and would otherwise
// reach select(). The current row is lost, so a caller that wants one calls select() afterwards.
void DesignerWindow::rebuildTree() {
    m_filling = true;
    m_tree->clear();
    for (int i = 0; i < m_report.pageCount(); ++i) {
        Page* p = m_report.page(i);
        auto* pi = new QTreeWidgetItem(m_tree, {p->Name, p->typeCaption()});
        pi->setToolTip(0, p->Name);
        for (Band* b : p->bands()) {
            auto* bi = new QTreeWidgetItem(pi, {b->Name, b->typeCaption()});
            bi->setToolTip(0, b->Name);
            for (View* v : b->views()) {
                auto* vi = new QTreeWidgetItem(bi, {v->Name, v->typeCaption()});
                vi->setToolTip(0, v->Name);
            }
        }
    }
    m_tree->expandAll();
    // Each column as wide as the widest text of its rows (a row's depth indents the first).
    for (int c = 0; c < 2; ++c) {
        int w = m_tree->header()->sectionSizeHint(c);
        // Visits a row and all rows below it. It is a std::function because a lambda cannot call
        // itself by name.
        std::function<void(QTreeWidgetItem*, int)> zmer = [&](QTreeWidgetItem* i, int hloubka) {
            // Only the first column is indented. With an indentation of 20 and a decorated root, a
            // view at depth 2 starts at (2 + 1) * 20 = 60.
            const int odsazeni = c == 0 ? (hloubka + (m_tree->rootIsDecorated() ? 1 : 0)) * m_tree->indentation() : 0;
            w = std::max(w, odsazeni + m_tree->fontMetrics().horizontalAdvance(i->text(c)) + 12);
            for (int k = 0; k < i->childCount(); ++k) zmer(i->child(k), hloubka + 1);
        };
        for (int k = 0; k < m_tree->topLevelItemCount(); ++k) zmer(m_tree->topLevelItem(k), 0);
        m_tree->header()->resizeSection(c, w);
    }
    m_filling = false;
}

namespace {

QString boolText(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
// Takes the numbers, the English words and the Czech ones in any case; an empty text counts as
// false. Anything else returns false and leaves out alone. The returns set out first and then
// yield true through the comma operator.
bool readBool(const QString& v, bool& out) {
    const QString t = v.trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("ano")) return out = true, true;
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("ne") || t.isEmpty()) return out = false, true;
    return false;
}
// Takes a decimal comma or point: "12,5" and "12.5" both give 12.5. "1.200,5" becomes "1.200.5"
// and is refused. The work is done on a copy, as replace() changes the string it is called on.
bool readNumber(const QString& v, double& out) {
    bool ok = false;
    const double d = QString(v).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return false;
    out = d;
    return true;
}
// Whole numbers only: "12,5" or a value too large for an int is refused, and out keeps its value.
bool readInt(const QString& v, int& out) {
    bool ok = false;
    const int i = v.trimmed().toInt(&ok);
    if (ok) out = i;
    return ok;
}
// The colours a user knows by name, in Czech; others by their value ("#1a2b3c").
const std::pair<const char*, QRgb> kColorNames[] = {
    {"černá", 0x000000},    {"bílá", 0xffffff},     {"červená", 0xff0000},    {"zelená", 0x008000},
    {"limetková", 0x00ff00}, {"modrá", 0x0000ff},   {"žlutá", 0xffff00},      {"šedá", 0x808080},
    {"stříbrná", 0xc0c0c0}, {"tmavě modrá", 0x000080}, {"kaštanová", 0x800000}, {"olivová", 0x808000},
    {"fialová", 0x800080},  {"modrozelená", 0x008080}, {"purpurová", 0xff00ff}, {"azurová", 0x00ffff},
};
QString colorText(const QColor& c) {
    // No colour is shown as an empty text, which readColor() turns back into no colour.
    if (!c.isValid()) return QString();
    for (const auto& n : kColorNames)
        if (c.alpha() == 255 && c.rgb() == (n.second | 0xff000000u)) return QString::fromUtf8(n.first);
    return c.name();
}
// Tries the Czech names first, ignoring case, and then whatever QColor understands, such as
// "#1a2b3c" or "red". An empty text or "none" is a valid answer meaning no colour. On false, out
// is unchanged.
bool readColor(const QString& v, QColor& out) {
    const QString t = v.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) return out = QColor(), true;
    for (const auto& n : kColorNames)
        if (t.compare(QString::fromUtf8(n.first), Qt::CaseInsensitive) == 0) return out = QColor(n.second), true;
    const QColor c(t);
    if (!c.isValid()) return false;
    out = c;
    return true;
}
// The sides of a frame in Czech ("Vlevo Dole", "Vše"); the English words of the file
// ("Left Bottom", "All") are taken as well.
QString frameText(const Frame& f) {
    if (f.Left && f.Top && f.Right && f.Bottom) return QStringLiteral("Vše");
    QStringList s;
    if (f.Left) s << QStringLiteral("Vlevo");
    if (f.Top) s << QStringLiteral("Nahoře");
    if (f.Right) s << QStringLiteral("Vpravo");
    if (f.Bottom) s << QStringLiteral("Dole");
    return s.join(QLatin1Char(' '));
}
// Reads the sides from words separated by spaces, Czech and English mixed as they come: "vlevo
// Bottom" gives left and bottom. An empty text switches all sides off.
bool readFrame(const QString& v, Frame& f) {
    // The work is done on a copy that also carries the width and the colour, so an unknown word
    // late in the text leaves the whole frame as it was.
    Frame n = f;
    n.Left = n.Top = n.Right = n.Bottom = false;
    const auto is = [](const QString& p, const char* czech, const char* file) {
        return p.compare(QString::fromUtf8(czech), Qt::CaseInsensitive) == 0 ||
               p.compare(QLatin1String(file), Qt::CaseInsensitive) == 0;
    };
    for (const QString& p : v.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (is(p, "Vše", "All")) n.Left = n.Top = n.Right = n.Bottom = true;
        else if (is(p, "Vlevo", "Left")) n.Left = true;
        else if (is(p, "Nahoře", "Top")) n.Top = true;
        else if (is(p, "Vpravo", "Right")) n.Right = true;
        else if (is(p, "Dole", "Bottom")) n.Bottom = true;
        else return false;
    }
    f = n;
    return true;
}
// A choice among named values: the table shows the Czech name; the Czech name and the
// value's name in the file are both taken.
struct Choice {
    // Position i in both lists stands for the enum value i. A new value must be added to both at
    // the place it has in the enum, because text() and readEnum() convert by index alone.
    QStringList czech;
    QStringList file;
    // An index outside the list gives an empty text instead of a failure.
    QString text(int i) const { return czech.value(i); }
};
// Finds the text in either list, ignoring case, and turns its position into the enum value: "na
// střed" with kHAligns is found at 1 and gives E(1). Returns false without touching out when there
// is no match.
template <typename E>
bool readEnum(const QString& v, const Choice& names, E& out) {
    const QString t = v.trimmed();
    for (int i = 0; i < names.file.size(); ++i)
        if (t.compare(names.czech[i], Qt::CaseInsensitive) == 0 || t.compare(names.file[i], Qt::CaseInsensitive) == 0)
            return out = E(i), true;
    return false;
}
const Choice kHAligns = {{QStringLiteral("Vlevo"), QStringLiteral("Na střed"), QStringLiteral("Vpravo"),
                          QStringLiteral("Do bloku")},
                         {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right"),
                          QStringLiteral("Justify")}};
const Choice kVAligns = {{QStringLiteral("Nahoru"), QStringLiteral("Na střed"), QStringLiteral("Dolů")},
                         {QStringLiteral("Top"), QStringLiteral("Center"), QStringLiteral("Bottom")}};
const Choice kShapes = {{QStringLiteral("Obdélník"), QStringLiteral("Zaoblený obdélník"), QStringLiteral("Elipsa"),
                         QStringLiteral("Trojúhelník"), QStringLiteral("Kosočtverec")},
                        {QStringLiteral("Rectangle"), QStringLiteral("RoundRectangle"), QStringLiteral("Ellipse"),
                         QStringLiteral("Triangle"), QStringLiteral("Diamond")}};
const Choice kOrientations = {{QStringLiteral("Na výšku"), QStringLiteral("Na šířku")},
                              {QStringLiteral("Portrait"), QStringLiteral("Landscape")}};

// The Czech caption of a property row; the attribute's own name (kept in the row, and
// written to the file) where the table has none.
QString captionOf(const QString& name) {
    // Built once, at the first call, and shared by all later ones.
    static const QHash<QString, QString> captions = {
        {QStringLiteral("Name"), QStringLiteral("Název")},
        {QStringLiteral("Left"), QStringLiteral("Vlevo")},
        {QStringLiteral("Top"), QStringLiteral("Nahoře")},
        {QStringLiteral("Width"), QStringLiteral("Šířka")},
        {QStringLiteral("Height"), QStringLiteral("Výška")},
        {QStringLiteral("Visible"), QStringLiteral("Viditelný")},
        {QStringLiteral("Tag"), QStringLiteral("Značka")},
        {QStringLiteral("Printable"), QStringLiteral("Tisknout")},
        {QStringLiteral("FontName"), QStringLiteral("Písmo")},
        {QStringLiteral("FontSize"), QStringLiteral("Velikost písma")},
        {QStringLiteral("Bold"), QStringLiteral("Tučné")},
        {QStringLiteral("Italic"), QStringLiteral("Kurzíva")},
        {QStringLiteral("Underline"), QStringLiteral("Podtržené")},
        {QStringLiteral("FontColor"), QStringLiteral("Barva písma")},
        {QStringLiteral("Frame"), QStringLiteral("Rámeček")},
        {QStringLiteral("FrameWidth"), QStringLiteral("Šířka rámečku")},
        {QStringLiteral("FrameColor"), QStringLiteral("Barva rámečku")},
        {QStringLiteral("Fill"), QStringLiteral("Výplň")},
        {QStringLiteral("Text"), QStringLiteral("Text")},
        {QStringLiteral("DataSet"), QStringLiteral("Datová sada")},
        {QStringLiteral("DataField"), QStringLiteral("Datové pole")},
        {QStringLiteral("HAlign"), QStringLiteral("Vodorovné zarovnání")},
        {QStringLiteral("VAlign"), QStringLiteral("Svislé zarovnání")},
        {QStringLiteral("WordWrap"), QStringLiteral("Zalamovat řádky")},
        {QStringLiteral("Stretch"), QStringLiteral("Roztáhnout")},
        {QStringLiteral("Literal"), QStringLiteral("Text bez výrazů")},
        {QStringLiteral("CharIndex"), QStringLiteral("Pořadí znaku")},
        {QStringLiteral("DisplayFormat"), QStringLiteral("Formát zobrazení")},
        {QStringLiteral("HideZeros"), QStringLiteral("Skrýt nuly")},
        {QStringLiteral("BoldTags"), QStringLiteral("Značky tučného písma")},
        {QStringLiteral("Kind"), QStringLiteral("Tvar")},
        {QStringLiteral("KeepAspect"), QStringLiteral("Zachovat poměr stran")},
        {QStringLiteral("Center"), QStringLiteral("Na střed")},
        {QStringLiteral("Checked"), QStringLiteral("Zaškrtnuto")},
        {QStringLiteral("Expression"), QStringLiteral("Výraz")},
        {QStringLiteral("Page"), QStringLiteral("Stránka")},
        {QStringLiteral("RowCount"), QStringLiteral("Počet řádků")},
        {QStringLiteral("StartNewPage"), QStringLiteral("Na novou stránku")},
        {QStringLiteral("Condition"), QStringLiteral("Podmínka")},
        {QStringLiteral("ChildBand"), QStringLiteral("Podřízený pruh")},
        {QStringLiteral("DataBand"), QStringLiteral("Datový pruh")},
        {QStringLiteral("PrintOnFirstPage"), QStringLiteral("Tisknout na první stránce")},
        {QStringLiteral("ReprintOnNewPage"), QStringLiteral("Opakovat na nové stránce")},
        {QStringLiteral("ResetPageNumbers"), QStringLiteral("Číslovat stránky znovu")},
        {QStringLiteral("StretchRow"), QStringLiteral("Roztáhnout řádek")},
        {QStringLiteral("PaperWidth"), QStringLiteral("Šířka papíru")},
        {QStringLiteral("PaperHeight"), QStringLiteral("Výška papíru")},
        {QStringLiteral("Orientation"), QStringLiteral("Orientace")},
        {QStringLiteral("LeftMargin"), QStringLiteral("Levý okraj")},
        {QStringLiteral("TopMargin"), QStringLiteral("Horní okraj")},
        {QStringLiteral("RightMargin"), QStringLiteral("Pravý okraj")},
        {QStringLiteral("BottomMargin"), QStringLiteral("Dolní okraj")},
        {QStringLiteral("DataPage"), QStringLiteral("Datová stránka")},
        {QStringLiteral("PrintOnPreviousPage"), QStringLiteral("Tisknout na předchozí stránku")},
        {QStringLiteral("PrintBackground"), QStringLiteral("Tisknout pozadí")},
    };
    // A name without an entry is its own caption; "Druh", already Czech, is shown this way.
    return captions.value(name, name);
}

// One row of the property table: its text and how a new text is taken (false: the
// value does not fit).
struct Property {
    QString name;  // the attribute's name in the file; the table shows captionOf(name)
    QString value;
    std::function<bool(const QString&)> set;  // empty: read only
    bool flag = false;                        // a Boolean ("1"/"0"): a check box in the table
    QColor swatch = QColor();                 // a colour: shown as a swatch beside its name
};

// Lists the editable attributes of an object: those common to all, then those of views, then those
// of its own type. The setters hold references into the object, so the list must not outlive it;
// callers build it afresh each time. Name is not here: setProperty() treats it apart, as it has to
// be unique and is shown in the tree.
std::vector<Property> propertiesOf(Object* o) {
    std::vector<Property> out;
    auto text = [&](const QString& n, QString& field) {
        // Any text is accepted; the comma operator assigns it and then yields true.
        out.push_back({n, field, [&field](const QString& v) { return field = v, true; }});
    };
    // Ten significant digits keep binary remainders out of the table: 0.1 + 0.2 is shown as 0,3.
    auto number = [&](const QString& n, double& field) {
        // The decimal comma, as the user writes it (a point is taken too).
        out.push_back({n, QString::number(field, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(',')),
                       [&field](const QString& v) { return readNumber(v, field); }});
    };
    auto integer = [&](const QString& n, int& field) {
        out.push_back({n, QString::number(field), [&field](const QString& v) { return readInt(v, field); }});
    };
    auto boolean = [&](const QString& n, bool& field) {
        out.push_back({n, boolText(field), [&field](const QString& v) { return readBool(v, field); }, true});
    };
    auto color = [&](const QString& n, QColor& field) {
        out.push_back({n, colorText(field), [&field](const QString& v) { return readColor(v, field); }, false, field});
    };
    // An empty setter marks the row as read only: fillProperties() makes it uneditable and
    // setProperty() passes over it.
    out.push_back({QStringLiteral("Druh"), o->typeCaption(), {}});
    number(QStringLiteral("Left"), o->Left);
    number(QStringLiteral("Top"), o->Top);
    number(QStringLiteral("Width"), o->Width);
    number(QStringLiteral("Height"), o->Height);
    boolean(QStringLiteral("Visible"), o->Visible);
    integer(QStringLiteral("Tag"), o->Tag);
    if (o->isView()) {
        auto* v = static_cast<View*>(o);
        boolean(QStringLiteral("Printable"), v->Printable);
        text(QStringLiteral("FontName"), v->font.Name);
        number(QStringLiteral("FontSize"), v->font.Size);
        boolean(QStringLiteral("Bold"), v->font.Bold);
        boolean(QStringLiteral("Italic"), v->font.Italic);
        boolean(QStringLiteral("Underline"), v->font.Underline);
        color(QStringLiteral("FontColor"), v->font.Color);
        out.push_back({QStringLiteral("Frame"), frameText(v->frame), [v](const QString& s) { return readFrame(s, v->frame); }});
        number(QStringLiteral("FrameWidth"), v->frame.Width);
        color(QStringLiteral("FrameColor"), v->frame.Color);
        color(QStringLiteral("Fill"), v->Fill);
    }
    switch (o->type()) {
        case ObjectType::Memo: {
            auto* m = static_cast<MemoView*>(o);
            text(QStringLiteral("Text"), m->Text);
            text(QStringLiteral("DataSet"), m->DataSet);
            text(QStringLiteral("DataField"), m->DataField);
            out.push_back({QStringLiteral("HAlign"), kHAligns.text(int(m->hAlign)), [m](const QString& s) { return readEnum(s, kHAligns, m->hAlign); }});
            out.push_back({QStringLiteral("VAlign"), kVAligns.text(int(m->vAlign)), [m](const QString& s) { return readEnum(s, kVAligns, m->vAlign); }});
            boolean(QStringLiteral("WordWrap"), m->WordWrap);
            boolean(QStringLiteral("Stretch"), m->Stretch);
            boolean(QStringLiteral("Literal"), m->Literal);
            integer(QStringLiteral("CharIndex"), m->CharIndex);
            text(QStringLiteral("DisplayFormat"), m->DisplayFormat);
            boolean(QStringLiteral("HideZeros"), m->HideZeros);
            boolean(QStringLiteral("BoldTags"), m->BoldTags);
            break;
        }
        case ObjectType::Shape: {
            auto* sh = static_cast<ShapeView*>(o);
            out.push_back({QStringLiteral("Kind"), kShapes.text(int(sh->Kind)), [sh](const QString& s) { return readEnum(s, kShapes, sh->Kind); }});
            break;
        }
        case ObjectType::Picture: {
            auto* pic = static_cast<PictureView*>(o);
            boolean(QStringLiteral("Stretch"), pic->Stretch);
            boolean(QStringLiteral("KeepAspect"), pic->KeepAspect);
            boolean(QStringLiteral("Center"), pic->Center);
            break;
        }
        case ObjectType::CheckBox: {
            auto* cb = static_cast<CheckBoxView*>(o);
            boolean(QStringLiteral("Checked"), cb->Checked);
            text(QStringLiteral("Expression"), cb->Expression);
            break;
        }
        case ObjectType::SubReport: text(QStringLiteral("Page"), static_cast<SubReportView*>(o)->Page); break;
        case ObjectType::Band: {
            auto* b = static_cast<Band*>(o);
            text(QStringLiteral("DataSet"), b->DataSet);
            integer(QStringLiteral("RowCount"), b->RowCount);
            boolean(QStringLiteral("StartNewPage"), b->StartNewPage);
            text(QStringLiteral("Condition"), b->Condition);
            text(QStringLiteral("ChildBand"), b->ChildBand);
            text(QStringLiteral("DataBand"), b->DataBand);
            boolean(QStringLiteral("PrintOnFirstPage"), b->PrintOnFirstPage);
            boolean(QStringLiteral("ReprintOnNewPage"), b->ReprintOnNewPage);
            boolean(QStringLiteral("ResetPageNumbers"), b->ResetPageNumbers);
            boolean(QStringLiteral("StretchRow"), b->StretchRow);
            break;
        }
        case ObjectType::Page: {
            auto* pg = static_cast<Page*>(o);
            number(QStringLiteral("PaperWidth"), pg->PaperWidth);
            number(QStringLiteral("PaperHeight"), pg->PaperHeight);
            out.push_back({QStringLiteral("Orientation"), kOrientations.text(int(pg->orientation)),
                           [pg](const QString& s) { return readEnum(s, kOrientations, pg->orientation); }});
            number(QStringLiteral("LeftMargin"), pg->LeftMargin);
            number(QStringLiteral("TopMargin"), pg->TopMargin);
            number(QStringLiteral("RightMargin"), pg->RightMargin);
            number(QStringLiteral("BottomMargin"), pg->BottomMargin);
            text(QStringLiteral("DataSet"), pg->DataSet);
            boolean(QStringLiteral("DataPage"), pg->DataPage);
            boolean(QStringLiteral("PrintOnPreviousPage"), pg->PrintOnPreviousPage);
            boolean(QStringLiteral("PrintBackground"), pg->PrintBackground);
            boolean(QStringLiteral("ResetPageNumbers"), pg->ResetPageNumbers);
            break;
        }
        default: break;
    }
    return out;
}

}  // namespace

// Read from the table, not from the model, so the names come in the order shown, and there are
// none while nothing is selected.
QStringList DesignerWindow::propertyNames() const {
    QStringList out;
    for (int r = 0; r < m_props->rowCount(); ++r) out << propertyNameAt(r);
    return out;
}

// The cell's text is the Czech caption; the attribute name that setProperty() compares with is
// kept in the user role.
QString DesignerWindow::propertyNameAt(int row) const {
    const QTableWidgetItem* i = m_props->item(row, 0);
    return i ? i->data(Qt::UserRole).toString() : QString();
}

QString DesignerWindow::propertyTextAt(int row) const {
    const QTableWidgetItem* i = m_props->item(row, 1);
    if (!i) return QString();
    // Only flag rows have a check state, and their text is empty. The state is returned as "1" or
    // "0", the form readBool() takes, so all rows can be passed on alike.
    if (i->data(Qt::CheckStateRole).isValid())
        return i->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    return i->text();
}

// An empty answer means either that the value is empty or that there is no such row.
QString DesignerWindow::propertyValue(const QString& name) const {
    for (int r = 0; r < m_props->rowCount(); ++r)
        if (propertyNameAt(r) == name) return propertyTextAt(r);
    return QString();
}

// Fills the table anew from the selected object. A value just typed thus comes back in its usual
// form: "12.50" is stored as 12.5 and shown as 12,5. Without m_filling, each cell set here would
// be taken for an edit and written back into the model.
void DesignerWindow::fillProperties() {
    m_filling = true;
    m_props->setRowCount(0);
    auto add = [this](const QString& n, const QString& v, bool editable = true, bool flag = false,
                      const QColor& swatch = QColor()) {
        const int r = m_props->rowCount();
        m_props->insertRow(r);
        auto* ni = new QTableWidgetItem(captionOf(n));
        ni->setData(Qt::UserRole, n);
        ni->setToolTip(n);
        // Enabled only, so the caption cannot be edited.
        ni->setFlags(Qt::ItemIsEnabled);
        m_props->setItem(r, 0, ni);
        QTableWidgetItem* vi = nullptr;
        if (flag) {
            // A check box in place of "1"/"0": a click changes the value.
            vi = new QTableWidgetItem();
            // Without the editable flag no text editor opens over the check box; a read-only flag
            // cannot be toggled either.
            vi->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
            vi->setCheckState(v == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
        } else {
            vi = new QTableWidgetItem(v);
            if (!editable) vi->setFlags(Qt::ItemIsEnabled);
            if (swatch.isValid()) vi->setData(Qt::DecorationRole, swatch);
        }
        m_props->setItem(r, 1, vi);
    };
    if (Object* o = m_selected) {
        add(QStringLiteral("Name"), o->Name);
        for (const Property& p : propertiesOf(o)) add(p.name, p.value, bool(p.set), p.flag, p.swatch);
    }
    m_filling = false;
}

// Makes o the selected object, or none for nullptr, and brings the tree, the table and the canvas
// into line. The tree row is found by name, so after a change of the model rebuildTree() has to
// come first.
void DesignerWindow::select(Object* o) {
    m_selected = o;
    // Setting the current item makes the tree report a change, which would call select() again
    // from inside itself.
    m_filling = true;
    if (o) {
        const auto items = m_tree->findItems(o->Name, Qt::MatchExactly | Qt::MatchRecursive);
        if (!items.isEmpty()) m_tree->setCurrentItem(items.first());
    }
    m_filling = false;
    fillProperties();
    m_canvas->update();
}

// An index outside the report is ignored: with three pages only 0 to 2 are taken. The selection
// does not change.
void DesignerWindow::setCurrentPage(int page) {
    if (page < 0 || page >= m_report.pageCount()) return;
    m_page = page;
    // Pages may differ in paper size and in the height of their bands.
    m_canvas->resize(m_canvas->sizeHint());
    m_canvas->update();
}

// The last step of the edits. It refreshes neither the tree nor the table, which the callers do
// themselves. As undo() ends here too, going back to the saved state still counts as modified.
void DesignerWindow::changed() {
    m_modified = true;
    m_canvas->update();
}

// The cast holds because addView() makes a MemoView for this type or returns nullptr.
MemoView* DesignerWindow::addMemo(Band* band) { return static_cast<MemoView*>(addView(ObjectType::Memo, band)); }

// Without a given band the view goes into the selected band, or the band of the selected view, or
// the first band of the current page. It returns nullptr when the page has no band or the type is
// not a view.
View* DesignerWindow::addView(ObjectType type, Band* band) {
    if (!band && m_selected) {
        if (m_selected->type() == ObjectType::Band)
            band = static_cast<Band*>(m_selected);
        else if (m_selected->parent() && m_selected->parent()->type() == ObjectType::Band)
            band = static_cast<Band*>(m_selected->parent());
    }
    if (!band) {
        Page* p = m_report.page(m_page);
        if (!p || p->bands().isEmpty()) return nullptr;
        band = p->bands().first();
    }
    std::unique_ptr<View> v;
    QString base;
    switch (type) {
        case ObjectType::Memo: {
            auto m = std::make_unique<MemoView>();
            m->Text = QStringLiteral("Text");
            v = std::move(m);
            base = QStringLiteral("Memo");
            break;
        }
        case ObjectType::Shape: v = std::make_unique<ShapeView>(); base = QStringLiteral("Shape"); break;
        case ObjectType::Line: v = std::make_unique<LineView>(); base = QStringLiteral("Line"); break;
        case ObjectType::Picture: v = std::make_unique<PictureView>(); base = QStringLiteral("Picture"); break;
        case ObjectType::CheckBox: v = std::make_unique<CheckBoxView>(); base = QStringLiteral("CheckBox"); break;
        case ObjectType::SubReport: {
            auto sr = std::make_unique<SubReportView>();
            // Proposes the first page other than the one shown: with pages A and B and A shown,
            // the subreport gets B. With a single page the field keeps its initial value.
            for (int i = 0; i < m_report.pageCount(); ++i)
                if (i != m_page) {
                    sr->Page = m_report.page(i)->Name;
                    break;
                }
            v = std::move(sr);
            base = QStringLiteral("Subreport");
            break;
        }
        default: return nullptr;
    }
    // All ways to fail are behind, so a refused call leaves no empty step on the undo stack.
    saveUndo();
    v->Name = m_report.uniqueName(base);
    // A line starts flat, 100 wide and 0 high.
    v->Width = type == ObjectType::Line ? 100 : type == ObjectType::CheckBox ? 16 : 100;
    // The height follows the band within 10 to 20: a band of 8 gives 10, one of 15 gives 15, one
    // of 50 gives 20.
    v->Height = type == ObjectType::Line ? 0 : std::min(20.0, std::max(10.0, band->Height));
    // The band takes over the view and v is empty afterwards, so the returned pointer is the one
    // to go on with.
    auto* raw = static_cast<View*>(band->addChild(std::move(v)));
    rebuildTree();
    select(raw);
    changed();
    return raw;
}

// Keeps the zoom between 0.25 and 4, then gives the canvas its new size, without which the scroll
// bars would still follow the old one.
void DesignerWindow::setZoom(double zoom) {
    m_zoom = std::clamp(zoom, 0.25, 4.0);
    m_canvas->resize(m_canvas->sizeHint());
    m_canvas->update();
}

// Removes a view or a band together with its views; pages cannot be deleted here. Returns false
// when there is nothing suitable to remove.
bool DesignerWindow::deleteSelected() {
    if (!m_selected || (!m_selected->isView() && m_selected->type() != ObjectType::Band)) return false;
    saveUndo();
    Object* parent = m_selected->parent();
    Object* victim = m_selected;
    // Cleared before the removal, so that nothing called below meets the removed object through
    // the selection.
    m_selected = nullptr;
    if (victim->type() == ObjectType::Band) {
        // Other bands must not point at a band that is gone.
        const QString name = victim->Name;
        // Bands refer to each other by name, compared without case. The links are cleared after
        // saveUndo(), in the same step, so one undo brings back both the band and the links to it.
        for (Object* o : m_report.allObjects()) {
            if (o->type() != ObjectType::Band || o == victim) continue;
            auto* b = static_cast<Band*>(o);
            if (b->ChildBand.compare(name, Qt::CaseInsensitive) == 0) b->ChildBand.clear();
            if (b->DataBand.compare(name, Qt::CaseInsensitive) == 0) b->DataBand.clear();
        }
    }
    parent->removeChild(victim);
    rebuildTree();
    select(nullptr);
    changed();
    // Without the band the stack is shorter, and the canvas may be too.
    m_canvas->resize(m_canvas->sizeHint());
    return true;
}

Band* DesignerWindow::addBand(BandKind kind) {
    Page* p = m_report.page(m_page);
    if (!p) return nullptr;
    saveUndo();
    double top = 0;
    // The new band starts at the lowest end of the others: bands at 0 with height 30 and at 40
    // with height 25 give 65. As layout() sorts by Top, it appears last.
    for (Band* b : p->bands()) top = std::max(top, b->Top + b->Height);
    auto b = std::make_unique<Band>();
    b->Kind = kind;
    b->Name = m_report.uniqueName(bandKindName(kind));
    b->Top = top;
    b->Height = 20;
    auto* raw = static_cast<Band*>(p->addChild(std::move(b)));
    rebuildTree();
    select(raw);
    changed();
    m_canvas->resize(m_canvas->sizeHint());
    return raw;
}

// Returns true when the dialog was accepted, even if the font is the same; in that case no undo
// step is added and the report is not marked modified. The dialog works on a copy, so a cancel
// cannot alter the view.
bool DesignerWindow::chooseFont() {
    if (!m_selected || !m_selected->isView()) return false;
    auto* v = static_cast<View*>(m_selected);
    Font f = v->font;
    if (!FontDialog || !FontDialog(this, f)) return false;
    if (f == v->font) return true;
    saveUndo();
    v->font = f;
    fillProperties();
    changed();
    return true;
}

// Copies all pages, with the number of the current one. The selection is kept as a name, because a
// pointer would belong to pages that undo() throws away. The report's other fields, such as Title,
// are not in it.
DesignerWindow::Snapshot DesignerWindow::snapshot() const {
    Snapshot s;
    for (int i = 0; i < m_report.pageCount(); ++i) s.pages.push_back(m_report.page(i)->clone());
    s.selected = m_selected ? m_selected->Name : QString();
    s.page = m_page;
    return s;
}

// Takes the snapshot by value and moves it in, since it owns its pages. The 101st step pushes out
// the oldest.
void DesignerWindow::pushUndo(Snapshot s) {
    m_undo.push_back(std::move(s));
    if (m_undo.size() > kUndoSteps) m_undo.erase(m_undo.begin());
}

void DesignerWindow::saveUndoForMove() {
    // A drag is one step: only its first move saves.
    if (m_dragging) {
        if (m_dragSaved) return;
        m_dragSaved = true;
    }
    // Outside a drag each call saves, so every press of an arrow key is a step of its own.
    saveUndo();
}

// Puts the pages of the last snapshot in place of the present ones, which are not kept, so an
// undone step cannot be repeated. Returns false when there is nothing to undo.
bool DesignerWindow::undo() {
    if (m_undo.empty()) return false;
    Snapshot s = std::move(m_undo.back());
    m_undo.pop_back();
    // The selected object belongs to the pages about to be removed.
    m_selected = nullptr;
    while (m_report.pageCount() > 0) m_report.removePage(m_report.page(0));
    // clone() hands out the base type; the snapshot was made from pages only, so the cast back
    // holds. Ownership passes from the snapshot to the report.
    for (auto& p : s.pages) m_report.addPage(std::unique_ptr<Page>(static_cast<Page*>(p.release())));
    // The inner maximum keeps the upper bound at 0 for a report without pages; std::clamp needs a
    // lower bound not above the upper one.
    m_page = std::clamp(s.page, 0, std::max(0, m_report.pageCount() - 1));
    rebuildTree();
    // The name was stored before the edit, so after undoing a rename the old name is found again.
    select(s.selected.isEmpty() ? nullptr : m_report.findObjectExact(s.selected));
    changed();
    m_canvas->resize(m_canvas->sizeHint());
    return true;
}

// Moves the selected view, by mouse or arrow keys. Left and Top count from the band and stop at 0:
// a view at 3 moved by -5 ends at 0. There is no limit to the right or below.
void DesignerWindow::moveSelected(double dx, double dy) {
    if (!m_selected || !m_selected->isView()) return;
    // Must come before the change, since the snapshot is taken from the model as it stands.
    saveUndoForMove();
    m_selected->Left = std::max(0.0, m_selected->Left + dx);
    m_selected->Top = std::max(0.0, m_selected->Top + dy);
    fillProperties();
    changed();
}

void DesignerWindow::resizeSelected(double dw, double dh) {
    if (!m_selected || !m_selected->isView()) return;
    saveUndoForMove();
    // Neither side goes below 1: a width of 3 changed by -5 gives 1, so the view cannot turn
    // inside out.
    m_selected->Width = std::max(1.0, m_selected->Width + dw);
    m_selected->Height = std::max(1.0, m_selected->Height + dh);
    fillProperties();
    changed();
}

// Sets one attribute of the selected object from text, in the forms the table shows. Returns
// false, with the model and the undo stack unchanged, when nothing is selected, the name is
// unknown or read only, or the value does not fit.
bool DesignerWindow::setProperty(const QString& name, const QString& value) {
    Object* o = m_selected;
    if (!o) return false;
    // Saved first, kept only when the value is taken.
    Snapshot before = snapshot();
    if (name == QLatin1String("Name")) {
        const QString n = value.trimmed();
        Object* other = m_report.findObject(n);
        // An empty name or one borne by another object is refused; the object's own name is
        // accepted.
        if (n.isEmpty() || (other && other != o)) return false;
        o->Name = n;
        // The tree finds objects by the names in its rows, so a rename has to reach it.
        rebuildTree();
    } else {
        bool found = false, ok = false;
        for (Property& p : propertiesOf(o)) {
            if (p.name != name || !p.set) continue;
            found = true;
            ok = p.set(value);
            break;
        }
        // The setters write only when they accept the text, so there is nothing to take back here;
        // the snapshot is simply dropped.
        if (!found || !ok) return false;
    }
    pushUndo(std::move(before));
    fillProperties();
    changed();
    return true;
}

// A report::Error raised while the preview is made becomes a message, and the designer stays open.
void DesignerWindow::preview() {
    if (OnPreview) {
        OnPreview(*this);
        return;
    }
    try {
        showPreview(m_report);
    } catch (const Error& e) {
        showError(e.fullText());
    }
}

// The modified mark is cleared only after the file was written without an error. Returns false
// after showing the message otherwise.
bool DesignerWindow::saveTo(const QString& fileName) {
    try {
        saveTemplateFile(m_report, fileName);
        m_modified = false;
        setWindowTitle(titleFor(m_report));
        return true;
    } catch (const Error& e) {
        showError(e.fullText());
        return false;
    }
}

// A cancelled dialog counts as not saved and leaves the modified mark as it is.
bool DesignerWindow::ownSaveAs() {
    const QString name = SaveAsDialog(this, OpenSaveDir);
    if (name.isEmpty()) return false;
    return saveTo(name);
}

// OnSave, when set, takes over the saving completely and its answer is passed on. Otherwise a
// report without a file name asks for one, even on a plain save.
bool DesignerWindow::save(bool saveAs) {
    if (OnSave) return OnSave(*this, saveAs);
    if (saveAs || m_report.FileName.isEmpty()) return ownSaveAs();
    return saveTo(m_report.FileName);
}

void DesignerWindow::keyPressEvent(QKeyEvent* e) {
    // While the table or the tree has the focus, arrows and Delete belong to it: handleKey() is
    // then not called at all, and a Delete there does not remove the selected object.
    if (m_props->hasFocus() || m_tree->hasFocus() || !handleKey(e)) QDialog::keyPressEvent(e);
}

// Tells whether the key was used, so that the caller can pass on the rest. Arrows move the
// selected view by one page unit whatever the zoom; with Shift they change its size, so
// Shift+Right makes it 1 wider.
bool DesignerWindow::handleKey(QKeyEvent* e) {
    // With an empty undo stack the answer is false and the key goes on to the parent.
    if (e->matches(QKeySequence::Undo)) return undo();
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    double dx = 0, dy = 0;
    switch (e->key()) {
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        case Qt::Key_Delete: return deleteSelected();
        default: return false;
    }
    if (!m_selected || !m_selected->isView()) return false;
    if (shift)
        resizeSelected(dx, dy);
    else
        moveSelected(dx, dy);
    return true;
}

// With OnExec set the dialog is not shown; the answer is the result code that the hook left, for
// example through accept().
int DesignerWindow::exec() {
    if (OnExec) {
        OnExec(*this);
        return result();
    }
    return QDialog::exec();
}

}  // namespace report

namespace report {
// Defined here because DesignerCanvas is declared only in this source file; elsewhere the compiler
// could not know that it is a QWidget.
QWidget* DesignerWindow::canvas() const { return m_canvas; }
}  // namespace report
