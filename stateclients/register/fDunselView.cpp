/*
 * Shows the hits of a register search in a read-only grid and reports whether the user accepted.
 * Vyber binds the caller's dataset to the grid and the two edits, runs exec() and unbinds them
 * again. The answer travels in bCancel, not in the dialog's result: it is set to true at each
 * start, and prijmout() alone clears it. F12, a double click and Enter in the grid lead to
 * prijmout(), Escape to storno(). Instance() keeps one window for reuse, so nothing of a previous
 * call may remain bound.
 */
#include "fDunselView.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <iostream>

#include "ADBEdit.h"
#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "ActionList.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"

std::function<int(TfrmDunselView&)> TfrmDunselView::OnExecModal;

namespace {
// Must equal the field name in the column list of the constructor; the centring and the painting
// of the mark both find the column by it.
const QString kZanik = QStringLiteral("cZanik");
}

TfrmDunselView::TfrmDunselView(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDunselView"));
    setWindowTitle(QStringLiteral("Prohlížeč databáze DUNSEL"));
    // Only the maximise icon on the border.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);

    actProhl = new TActionList(this, QStringLiteral("actProhl"));
    actProhl->setExclusive(false);
    aOk = new QAction(QStringLiteral("Přijmout"), this);
    aOk->setToolTip(QStringLiteral("Přijmout"));
    aOk->setShortcut(Qt::Key_F12);
    aCancel = new QAction(QStringLiteral("Storno"), this);
    aCancel->setToolTip(QStringLiteral("Storno"));
    aCancel->setShortcut(Qt::Key_Escape);
    aFind = new QAction(QStringLiteral("Hledej"), this);
    aFind->setToolTip(QStringLiteral("Hledej"));
    aFind->setShortcut(Qt::Key_F3);
    for (QAction* a : {aOk, aCancel, aFind}) {
        actProhl->addAction(a);
        a->setShortcutContext(Qt::WindowShortcut);
        // A shortcut fires only if its action belongs to a widget of the window, so the actions
        // are added to the dialog as well as to the list.
        addAction(a);
    }
    guard::connect(DAlog::lcStateClients(), aOk, &QAction::triggered, this, &TfrmDunselView::prijmout);
    guard::connect(DAlog::lcStateClients(), aCancel, &QAction::triggered, this, &TfrmDunselView::storno);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(this);
    auto* topLay = new QHBoxLayout(top);
    pnlTop = new QLabel(QStringLiteral("Prohlížeč databáze DUNSEL"), top);
    QFont bold = pnlTop->font();
    bold.setBold(true);
    pnlTop->setFont(bold);
    topLay->addWidget(pnlTop, 1);
    for (QAction* a : {aCancel, aOk}) {
        auto* b = new QToolButton(top);
        b->setAutoRaise(true);
        b->setDefaultAction(a);
        topLay->addWidget(b);
    }
    lay->addWidget(top);

    grdDUNSEL = new TADBGrid20(this);
    grdDUNSEL->setObjectName(QStringLiteral("grdDUNSEL"));
    grdDUNSEL->ReadOnly = true;
    grdDUNSEL->dgRowSelect = true;
    grdDUNSEL->ColumnsSort = true;
    grdDUNSEL->DoLocate = true;
    grdDUNSEL->NastaveniSloupcuPovoleno = false;
    const struct {
        const char *field, *title;
    } cols[] = {{"ICO", "IČO"}, {"NAZEV", "Název"}, {"OBEC", "Obec"},    {"ULICE", "Ulice"},  {"PSC", "PSČ"},
                {"ZUJ", "ZÚJ"}, {"cZanik", "Zánik"}, {"DATVZN", "Vznik"}, {"DATZAN", "Zánik"}};
    // Titles go through fromUtf8 because they hold Czech letters; the field names are plain ASCII.
    // Two columns are titled "Zánik": one shows the mark, the other the date.
    for (const auto& c : cols) grdDUNSEL->Columns().Add(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
    if (TAColumn* c = grdDUNSEL->p_GetColumn(kZanik)) c->SetAlignment(Qt::AlignHCenter);
    grdDUNSEL->Loaded();
    // "!" in bold red for a subject that has ceased (its DATZAN is set).
    grdDUNSEL->OnDrawText = [](TADBGrid20& g, QPainter& canvas, const QRect& rect, TAColumn* column, TGridDrawState,
                               bool& provedDefault) {
        if (!column || column->FieldName() != kZanik || !g.DataSet()) return;
        // Cleared before the text is tested, so cells with and without a mark both hand back
        // false.
        provedDefault = false;
        // The callback gets no row number, so the row is found from the vertical middle of the
        // cell's rectangle.
        const QString text = ZanikText(*g.DataSet(), g.rowAt(rect.center().y()));
        if (text.isEmpty()) return;
        QFont f = canvas.font();
        f.setBold(true);
        // The save and restore pair keeps the bold font and red pen from carrying over to whatever
        // is painted next.
        canvas.save();
        canvas.setFont(f);
        canvas.setPen(Qt::red);
        canvas.drawText(rect, Qt::AlignCenter, text);
        canvas.restore();
    };
    grdDUNSEL->OnDblClick = [this](TADBGrid20&) { prijmout(); };
    grdDUNSEL->installEventFilter(this);
    lay->addWidget(grdDUNSEL, 1);

    auto* bottom = new QWidget(this);
    auto* bottomLay = new QGridLayout(bottom);
    edtObec = new TADBEdit(bottom);
    edtObec->SetDataField(QStringLiteral("OBEC"));
    edtObec->SetReadOnly(true);
    edtUlice = new TADBEdit(bottom);
    edtUlice->SetDataField(QStringLiteral("ULICE"));
    edtUlice->SetReadOnly(true);
    bottomLay->addWidget(new QLabel(QStringLiteral("Obec:"), bottom), 0, 0);
    bottomLay->addWidget(edtObec, 0, 1);
    bottomLay->addWidget(new QLabel(QStringLiteral("Ulice:"), bottom), 1, 0);
    bottomLay->addWidget(edtUlice, 1, 1);
    lay->addWidget(bottom);
    resize(900, 500);
}

// The child widgets still exist here, as QWidget deletes them after this body; they are unbound
// first so that they go without a dataset.
TfrmDunselView::~TfrmDunselView() {
    grdDUNSEL->SetDataSet(nullptr);
    edtObec->SetDataSource(nullptr);
    edtUlice->SetDataSource(nullptr);
}

// Reads the given row without moving the dataset's current record, which matters because it runs
// during painting. A negative row, a dataset without DATZAN and a null date all give an empty
// text.
QString TfrmDunselView::ZanikText(const db::DataSet& pHits, int pRow) {
    const int fi = pHits.fieldIndex(QStringLiteral("DATZAN"));
    if (pRow < 0 || fi < 0 || pHits.valueAt(pRow, fi).isNull()) return QString();
    return QStringLiteral("!");
}

// The flag is set before done(), since Vyber reads it as soon as the modal loop ends.
void TfrmDunselView::prijmout() {
    bCancel = false;
    done(Accepted);
}

void TfrmDunselView::storno() {
    bCancel = true;
    done(Rejected);
}

// Coming back to the window resets the answer to cancelled; losing activation leaves it alone.
void TfrmDunselView::changeEvent(QEvent* pEvent) {
    if (pEvent->type() == QEvent::ActivationChange && isActiveWindow()) bCancel = true;
    QDialog::changeEvent(pEvent);
}

void TfrmDunselView::showEvent(QShowEvent* pEvent) {
    bCancel = true;
    QDialog::showEvent(pEvent);
    // The window made by Instance() has no parent and skips this centring.
    if (QWidget* p = parentWidget()) move(p->geometry().center() - rect().center());
    grdDUNSEL->setFocus();
}

bool TfrmDunselView::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pObject == grdDUNSEL && pEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(pEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            prijmout();
            // Enter ends here; passed on, it would reach the grid after the window had already
            // been accepted.
            return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

// The handler is asked before the display check, so it can answer without a display too. It has to
// reach prijmout() for Vyber to return true; returning Accepted is not enough.
int TfrmDunselView::exec() {
    bCancel = true;
    if (OnExecModal) {
        setResult(Rejected);
        return OnExecModal(*this);
    }
    if (RIdiro::DA_IsHeadless()) {
        std::cerr << "TfrmDunselView: no display, the window is not shown" << std::endl;
        return Rejected;
    }
    return QDialog::exec();
}

bool TfrmDunselView::Vyber(db::DataSet& pHits) {
    bCancel = true;
    grdDUNSEL->SetDataSet(&pHits);
    edtObec->SetDataSource(&pHits);
    edtUlice->SetDataSource(&pHits);
    exec();
    // The hits belong to the caller and may be gone after this call, while the shared window lives
    // on, so the bindings are removed before returning.
    grdDUNSEL->SetDataSet(nullptr);
    edtObec->SetDataSource(nullptr);
    edtUlice->SetDataSource(nullptr);
    return !bCancel;
}

// Created on first use, when a QApplication must already exist, and kept until the program ends.
TfrmDunselView* TfrmDunselView::Instance() {
    static TfrmDunselView* w = nullptr;
    if (!w) w = new TfrmDunselView;
    return w;
}
