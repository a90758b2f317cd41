#include "ReportDesigner.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QMenu>
#include <QToolButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ReportEngine.h"
#include "ReportModel.h"
#include "ReportPaint.h"
#include "ReportPreview.h"
#include "ReportTemplate.h"

namespace report {

std::function<void(DesignerWindow&)> DesignerWindow::OnExec;
std::function<void(DesignerWindow&)> DesignerWindow::OnPreview;
std::function<QString(QWidget*, const QString&)> DesignerWindow::SaveAsDialog = [](QWidget* parent, const QString& dir) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Uložit šablonu jako"), dir,
                                        QStringLiteral("Tiskové šablony (*.fr3 *.pts)"));
};

std::function<bool(QWidget*, Font&)> DesignerWindow::FontDialog = [](QWidget* parent, Font& f) {
    QFont q(f.Name);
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
constexpr double kStrip = 16.0;  // caption strip of a band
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
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(false);
    }

    Page* page() const { return m_w->report().page(m_w->currentPage()); }

    struct BandRect {
        Band* band;
        QRectF area;  // the band's content
    };
    std::vector<BandRect> layout() const {
        std::vector<BandRect> out;
        Page* p = page();
        if (!p) return out;
        QList<Band*> bands = p->bands();
        std::stable_sort(bands.begin(), bands.end(), [](Band* a, Band* b) { return a->Top < b->Top; });
        double y = p->TopMargin * kUnitsPerMm;
        const double x = p->LeftMargin * kUnitsPerMm;
        const double w = p->widthUnits() - (p->LeftMargin + p->RightMargin) * kUnitsPerMm;
        for (Band* b : bands) {
            y += kStrip;
            out.push_back({b, QRectF(x, y, w, std::max(4.0, b->Height))});
            y += std::max(4.0, b->Height) + 4;
        }
        return out;
    }

    QSize sizeHint() const override {
        Page* p = page();
        if (!p) return QSize(400, 400);
        const auto l = layout();
        const double h = l.empty() ? p->heightUnits() : std::max(p->heightUnits(), l.back().area.bottom() + 20);
        return QSize(int(p->widthUnits()) + 1, int(h) + 1);
    }

    QRectF viewRect(const View* v) const {
        for (const BandRect& br : layout())
            if (br.band == v->parent()) return QRectF(br.area.left() + v->Left, br.area.top() + v->Top, v->Width, v->Height);
        return QRectF();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const Object* sel = m_w->selected();
        for (const BandRect& br : layout()) {
            const QRectF strip(br.area.left(), br.area.top() - kStrip, br.area.width(), kStrip);
            p.fillRect(strip, br.band == sel ? QColor(160, 190, 240) : QColor(220, 220, 220));
            p.setPen(Qt::black);
            p.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
            p.drawText(strip.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       br.band->Name + QStringLiteral(": ") + bandKindName(br.band->Kind) +
                           (br.band->DataSet.isEmpty() ? QString() : QStringLiteral(" (") + br.band->DataSet + QLatin1Char(')')));
            p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
            p.drawRect(br.area);
            // The views as they would print, texts unevaluated.
            PreparedPage pg;
            pg.width = width();
            pg.height = height();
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
                        it.text = m->isDataBound() ? QStringLiteral("[%1.\"%2\"]").arg(m->DataSet, m->DataField) : m->Text;
                        it.hAlign = m->hAlign;
                        it.vAlign = m->vAlign;
                        it.wordWrap = m->WordWrap;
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
                    default: break;
                }
                pg.items.push_back(it);
            }
            paintPage(p, pg, 1.0, logicalDpiX(), false);
            for (View* v : br.band->views()) {
                if (!v->Visible) {
                    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
                    p.drawRect(viewRect(v));
                }
            }
        }
        if (sel && sel->isView()) {
            const QRectF r = viewRect(static_cast<const View*>(sel));
            p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
            p.drawRect(r);
            p.fillRect(QRectF(r.right() - 3, r.bottom() - 3, 6, 6), Qt::blue);
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        setFocus();
        const QPointF pos = e->position();
        Object* hit = nullptr;
        for (const BandRect& br : layout()) {
            const auto views = br.band->views();
            for (auto it = views.rbegin(); it != views.rend(); ++it) {
                const QRectF r = viewRect(*it).adjusted(-3, -3, 3, 3);
                if (r.contains(pos)) {
                    hit = *it;
                    break;
                }
            }
            if (!hit && QRectF(br.area.left(), br.area.top() - kStrip, br.area.width(), br.area.height() + kStrip).contains(pos))
                hit = br.band;
            if (hit) break;
        }
        m_w->select(hit);
        m_w->beginDrag();
        m_dragStart = pos;
        m_resizing = false;
        if (hit && hit->isView()) {
            const QRectF r = viewRect(static_cast<View*>(hit));
            m_resizing = QRectF(r.right() - 4, r.bottom() - 4, 8, 8).contains(pos);
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        Object* sel = m_w->selected();
        if (!sel || !sel->isView() || !(e->buttons() & Qt::LeftButton)) return;
        const QPointF d = e->position() - m_dragStart;
        m_dragStart = e->position();
        if (m_resizing)
            m_w->resizeSelected(d.x(), d.y());
        else
            m_w->moveSelected(d.x(), d.y());
    }

    void mouseReleaseEvent(QMouseEvent*) override { m_w->endDrag(); }

    void keyPressEvent(QKeyEvent* e) override {
        if (!m_w->handleKey(e)) QWidget::keyPressEvent(e);
    }

  private:
    DesignerWindow* m_w;
    QPointF m_dragStart;
    bool m_resizing = false;
};

DesignerWindow::DesignerWindow(Report& report, QWidget* parent) : QDialog(parent), m_report(report) {
    setWindowTitle(QStringLiteral("Návrh sestavy - ") + report.FileName);
    resize(1100, 720);  // within the smallest supported screen (1366 × 740 without the title bar)
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    bar->addAction(QStringLiteral("Uložit"), this, [this] { save(false); });
    bar->addAction(QStringLiteral("Uložit jako"), this, [this] { save(true); });
    bar->addSeparator();
    QAction* undoAction = bar->addAction(QStringLiteral("Zpět"), this, [this] { undo(); });
    undoAction->setShortcut(QKeySequence::Undo);
    bar->addSeparator();
    bar->addAction(QStringLiteral("Přidat text"), this, [this] { addMemo(); });
    auto* bandMenu = new QMenu(this);
    for (BandKind k : kBandKinds) bandMenu->addAction(bandKindName(k), this, [this, k] { addBand(k); });
    auto* bandButton = new QToolButton(bar);
    bandButton->setText(QStringLiteral("Přidat pás"));
    bandButton->setMenu(bandMenu);
    bandButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(bandButton);
    bar->addAction(QStringLiteral("Písmo"), this, [this] { chooseFont(); });
    bar->addAction(QStringLiteral("Smazat"), this, [this] { deleteSelected(); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Náhled"), this, [this] { preview(); });
    bar->addAction(QStringLiteral("<"), this, [this] { setCurrentPage(m_page - 1); });
    bar->addAction(QStringLiteral(">"), this, [this] { setCurrentPage(m_page + 1); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Zavřít"), this, [this] { accept(); });

    auto* split = new QSplitter(this);
    layout->addWidget(split, 1);
    m_tree = new QTreeWidget(split);
    m_tree->setHeaderLabels({QStringLiteral("Objekt"), QStringLiteral("Druh")});
    auto* scroll = new QScrollArea(split);
    m_canvas = new DesignerCanvas(this);
    scroll->setWidget(m_canvas);
    scroll->setBackgroundRole(QPalette::Dark);
    m_props = new QTableWidget(0, 2, split);
    m_props->setHorizontalHeaderLabels({QStringLiteral("Vlastnost"), QStringLiteral("Hodnota")});
    m_props->horizontalHeader()->setStretchLastSection(true);
    m_props->verticalHeader()->hide();
    split->setSizes({220, 640, 240});

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_filling || !item) return;
        select(m_report.findObjectExact(item->text(0)));
    });
    connect(m_props, &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (m_filling || col != 1) return;
        const QString name = m_props->item(row, 0)->text();
        if (!setProperty(name, m_props->item(row, 1)->text())) {
            showError(QStringLiteral("Hodnota vlastnosti %1 není platná.").arg(name));
            fillProperties();
        }
    });
    rebuildTree();
    m_canvas->resize(m_canvas->sizeHint());
    fillProperties();
}

void DesignerWindow::showError(const QString& text) {
    if (OnExec) return;
    QMessageBox::critical(this, QStringLiteral("Chyba!"), text);
}

void DesignerWindow::rebuildTree() {
    m_filling = true;
    m_tree->clear();
    for (int i = 0; i < m_report.pageCount(); ++i) {
        Page* p = m_report.page(i);
        auto* pi = new QTreeWidgetItem(m_tree, {p->Name, p->typeName()});
        for (Band* b : p->bands()) {
            auto* bi = new QTreeWidgetItem(pi, {b->Name, bandKindName(b->Kind)});
            for (View* v : b->views()) new QTreeWidgetItem(bi, {v->Name, v->typeName()});
        }
    }
    m_tree->expandAll();
    m_filling = false;
}

void DesignerWindow::fillProperties() {
    m_filling = true;
    m_props->setRowCount(0);
    auto add = [this](const QString& n, const QString& v, bool editable = true) {
        const int r = m_props->rowCount();
        m_props->insertRow(r);
        auto* ni = new QTableWidgetItem(n);
        ni->setFlags(Qt::ItemIsEnabled);
        m_props->setItem(r, 0, ni);
        auto* vi = new QTableWidgetItem(v);
        if (!editable) vi->setFlags(Qt::ItemIsEnabled);
        m_props->setItem(r, 1, vi);
    };
    if (Object* o = m_selected) {
        add(QStringLiteral("Name"), o->Name);
        add(QStringLiteral("Druh"), o->type() == ObjectType::Band ? bandKindName(static_cast<Band*>(o)->Kind) : o->typeName(), false);
        if (o->type() == ObjectType::Memo) add(QStringLiteral("Text"), static_cast<MemoView*>(o)->Text);
        add(QStringLiteral("Left"), QString::number(o->Left, 'g', 10));
        add(QStringLiteral("Top"), QString::number(o->Top, 'g', 10));
        add(QStringLiteral("Width"), QString::number(o->Width, 'g', 10));
        add(QStringLiteral("Height"), QString::number(o->Height, 'g', 10));
        if (o->isView()) {
            auto* v = static_cast<View*>(o);
            add(QStringLiteral("FontName"), v->font.Name);
            add(QStringLiteral("FontSize"), QString::number(v->font.Size, 'g', 10));
            add(QStringLiteral("Bold"), v->font.Bold ? QStringLiteral("1") : QStringLiteral("0"));
        }
        add(QStringLiteral("Visible"), o->Visible ? QStringLiteral("1") : QStringLiteral("0"));
    }
    m_filling = false;
}

void DesignerWindow::select(Object* o) {
    m_selected = o;
    m_filling = true;
    if (o) {
        const auto items = m_tree->findItems(o->Name, Qt::MatchExactly | Qt::MatchRecursive);
        if (!items.isEmpty()) m_tree->setCurrentItem(items.first());
    }
    m_filling = false;
    fillProperties();
    m_canvas->update();
}

void DesignerWindow::setCurrentPage(int page) {
    if (page < 0 || page >= m_report.pageCount()) return;
    m_page = page;
    m_canvas->resize(m_canvas->sizeHint());
    m_canvas->update();
}

void DesignerWindow::changed() {
    m_modified = true;
    m_canvas->update();
}

MemoView* DesignerWindow::addMemo(Band* band) {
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
    saveUndo();
    auto m = std::make_unique<MemoView>();
    m->Name = m_report.uniqueName(QStringLiteral("Memo"));
    m->Text = QStringLiteral("Text");
    m->Left = 0;
    m->Top = 0;
    m->Width = 100;
    m->Height = std::min(20.0, std::max(10.0, band->Height));
    auto* raw = static_cast<MemoView*>(band->addChild(std::move(m)));
    rebuildTree();
    select(raw);
    changed();
    return raw;
}

bool DesignerWindow::deleteSelected() {
    if (!m_selected || (!m_selected->isView() && m_selected->type() != ObjectType::Band)) return false;
    saveUndo();
    Object* parent = m_selected->parent();
    Object* victim = m_selected;
    m_selected = nullptr;
    if (victim->type() == ObjectType::Band) {
        // Other bands must not point at a band that is gone.
        const QString name = victim->Name;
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
    m_canvas->resize(m_canvas->sizeHint());
    return true;
}

Band* DesignerWindow::addBand(BandKind kind) {
    Page* p = m_report.page(m_page);
    if (!p) return nullptr;
    saveUndo();
    double top = 0;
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

DesignerWindow::Snapshot DesignerWindow::snapshot() const {
    Snapshot s;
    for (int i = 0; i < m_report.pageCount(); ++i) s.pages.push_back(m_report.page(i)->clone());
    s.selected = m_selected ? m_selected->Name : QString();
    s.page = m_page;
    return s;
}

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
    saveUndo();
}

bool DesignerWindow::undo() {
    if (m_undo.empty()) return false;
    Snapshot s = std::move(m_undo.back());
    m_undo.pop_back();
    m_selected = nullptr;
    while (m_report.pageCount() > 0) m_report.removePage(m_report.page(0));
    for (auto& p : s.pages) m_report.addPage(std::unique_ptr<Page>(static_cast<Page*>(p.release())));
    m_page = std::clamp(s.page, 0, std::max(0, m_report.pageCount() - 1));
    rebuildTree();
    select(s.selected.isEmpty() ? nullptr : m_report.findObjectExact(s.selected));
    changed();
    m_canvas->resize(m_canvas->sizeHint());
    return true;
}

void DesignerWindow::moveSelected(double dx, double dy) {
    if (!m_selected || !m_selected->isView()) return;
    saveUndoForMove();
    m_selected->Left = std::max(0.0, m_selected->Left + dx);
    m_selected->Top = std::max(0.0, m_selected->Top + dy);
    fillProperties();
    changed();
}

void DesignerWindow::resizeSelected(double dw, double dh) {
    if (!m_selected || !m_selected->isView()) return;
    saveUndoForMove();
    m_selected->Width = std::max(1.0, m_selected->Width + dw);
    m_selected->Height = std::max(1.0, m_selected->Height + dh);
    fillProperties();
    changed();
}

bool DesignerWindow::setProperty(const QString& name, const QString& value) {
    Object* o = m_selected;
    if (!o) return false;
    // Saved first, kept only when the value is taken.
    Snapshot before = snapshot();
    bool ok = true;
    auto number = [&](double& target) {
        const double v = QString(value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok) target = v;
    };
    if (name == QLatin1String("Name")) {
        const QString n = value.trimmed();
        Object* other = m_report.findObject(n);
        if (n.isEmpty() || (other && other != o)) return false;
        o->Name = n;
        rebuildTree();
    } else if (name == QLatin1String("Text") && o->type() == ObjectType::Memo) {
        static_cast<MemoView*>(o)->Text = value;
    } else if (name == QLatin1String("Left")) {
        number(o->Left);
    } else if (name == QLatin1String("Top")) {
        number(o->Top);
    } else if (name == QLatin1String("Width")) {
        number(o->Width);
    } else if (name == QLatin1String("Height")) {
        number(o->Height);
    } else if (name == QLatin1String("Visible")) {
        o->Visible = value.trimmed() == QLatin1String("1");
    } else if (o->isView() && name == QLatin1String("FontName")) {
        static_cast<View*>(o)->font.Name = value;
    } else if (o->isView() && name == QLatin1String("FontSize")) {
        number(static_cast<View*>(o)->font.Size);
    } else if (o->isView() && name == QLatin1String("Bold")) {
        static_cast<View*>(o)->font.Bold = value.trimmed() == QLatin1String("1");
    } else {
        return false;
    }
    if (ok) {
        pushUndo(std::move(before));
        changed();
    }
    return ok;
}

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

bool DesignerWindow::saveTo(const QString& fileName) {
    try {
        saveTemplateFile(m_report, fileName);
        m_modified = false;
        setWindowTitle(QStringLiteral("Návrh sestavy - ") + fileName);
        return true;
    } catch (const Error& e) {
        showError(e.fullText());
        return false;
    }
}

bool DesignerWindow::ownSaveAs() {
    const QString name = SaveAsDialog(this, OpenSaveDir);
    if (name.isEmpty()) return false;
    return saveTo(name);
}

bool DesignerWindow::save(bool saveAs) {
    if (OnSave) return OnSave(*this, saveAs);
    if (saveAs || m_report.FileName.isEmpty()) return ownSaveAs();
    return saveTo(m_report.FileName);
}

void DesignerWindow::keyPressEvent(QKeyEvent* e) {
    if (m_props->hasFocus() || m_tree->hasFocus() || !handleKey(e)) QDialog::keyPressEvent(e);
}

bool DesignerWindow::handleKey(QKeyEvent* e) {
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

int DesignerWindow::exec() {
    if (OnExec) {
        OnExec(*this);
        return result();
    }
    return QDialog::exec();
}

}  // namespace report

namespace report {
QWidget* DesignerWindow::canvas() const { return m_canvas; }
}  // namespace report
