/*
 * Gives look-up dialogs a shared way to confirm, cancel and choose a row. The OK button, F12 and
 * the default row choice all end in Potvrdit, while Storno and Esc reject. ChooseBy records one
 * handler per grid in m_choose, and both the double-click hooks and eventFilter look it up there
 * when the event comes. NastavSloupce sets a grid's columns before use, and PopisyPoli copies
 * their titles to the fields once the data set is open.
 */
#include "fCisLovBase.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "ADBGrid.h"
#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"

std::function<int(TfrmCisLovBase&)> TfrmCisLovBase::OnExecModal;

TfrmCisLovBase::TfrmCisLovBase(QWidget* pParent) : TADialog(pParent) {}

TfrmCisLovBase::~TfrmCisLovBase() = default;

QWidget* TfrmCisLovBase::CreateButtons() {
    auto* panel = new QWidget(this);
    auto* l = new QHBoxLayout(panel);
    l->addStretch();
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), panel);
    btnOk->setDefault(true);
    btnStorno = new QPushButton(QStringLiteral("Storno"), panel);
    l->addWidget(btnOk);
    l->addWidget(btnStorno);
    guard::connect(DAlog::lcSubjects(), btnOk, &QPushButton::clicked, this, [this] { Potvrdit(); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    return panel;
}

void TfrmCisLovBase::ChooseBy(TDBGrid* pGrid, std::function<void()> pHandler, bool pEnter) {
    // Vyber is virtual, so the default handler runs the override of the derived form.
    if (!pHandler) pHandler = [this] { Vyber(); };
    m_choose.insert(pGrid, pHandler);
    if (pEnter) pGrid->installEventFilter(this);
    if (auto* g20 = qobject_cast<TADBGrid20*>(pGrid)) {
        g20->OnDblClick = [this, pGrid](TADBGrid20&) {
            if (const auto h = m_choose.value(pGrid)) h();
        };
    } else if (auto* g = qobject_cast<TADBGrid*>(pGrid)) {
        g->OnDblClick = [this, pGrid](TADBGrid&) {
            if (const auto h = m_choose.value(pGrid)) h();
        };
    } else {
        guard::connect(DAlog::lcSubjects(), pGrid, &QAbstractItemView::doubleClicked, this, [this, pGrid] {
            if (const auto h = m_choose.value(pGrid)) h();
        });
    }
}

void TfrmCisLovBase::Potvrdit() {
    // F12 and a row choice do not pass through the button, so its enabled state is checked here;
    // without a button the form simply accepts.
    if (btnOk && !btnOk->isEnabled()) return;
    accept();
}

void TfrmCisLovBase::Vyber() { Potvrdit(); }

int TfrmCisLovBase::exec() { return ModalniBeh(OnExecModal, "TfrmCisLovBase: no display, the form is not shown"); }

void TfrmCisLovBase::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12 && pEvent->modifiers() == Qt::NoModifier) {
        Potvrdit();
        return;
    }
    if (pEvent->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmCisLovBase::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        if (JeEnter(k) && k->modifiers() == Qt::NoModifier) {
            if (const auto h = m_choose.value(pObject)) {
                h();
                // Consuming Enter keeps it from also reaching the dialog, where it would press the
                // default OK button.
                return true;
            }
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void TfrmCisLovBase::NastavSloupce(TDBGrid* pGrid, const QList<QPair<QString, QString>>& pSloupce) {
    // Clearing first lets the method be called again without doubling the columns.
    pGrid->ClearColumns();
    for (const auto& [field, title] : pSloupce) pGrid->AddColumn(field, title);
}

void TfrmCisLovBase::PopisyPoli(TDBGrid* pGrid) {
    db::DataSet* ds = pGrid ? pGrid->DataSet() : nullptr;
    if (!ds || !ds->active()) return;
    for (int i = 0; i < pGrid->ColumnCount(); ++i) {
        TDBGridColumn* c = pGrid->Column(i);
        const int f = ds->fieldIndex(c->FieldName());
        // A column titled "Kód" over KOD renames the field; an empty title, or one equal to the
        // field name, leaves the caption alone.
        if (f >= 0 && !c->Title().isEmpty() && c->Title() != c->FieldName()) ds->field(f).displayName = c->Title();
    }
}

