/*
 * Asks for the reason, agenda and activity role of a register query and keeps the answers in the
 * shared state that DAiszr::Stav() returns. The constructor loads the agenda list once, and
 * p_NaplnRole rebuilds the role box from it whenever an agenda is picked and again on closing.
 * Agenda and role are stored as the user picks them and the reason in done(), so cancelling takes
 * none of them back. The caller learns from Zeptej only whether the dialog was accepted.
 */
#include "fIszrParamsRequest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "fIszrDialogs.h"

TfrmIszrParamsRequest::TfrmIszrParamsRequest(db::Database* pDb, TIszrVolani* pVolani, const QString& pProgram,
                                             const QString& pRoleDefault, QWidget* pParent)
    : QDialog(pParent), m_roleDefault(pRoleDefault) {
    setWindowTitle(QStringLiteral("Zadejte parametry dotazu"));
    auto* form = new QFormLayout(this);
    edtDuvod = new QLineEdit(QStringLiteral("Ověření existence."), this);
    edtDuvod->setObjectName(QStringLiteral("edtDuvod"));
    edtDuvod->setFixedWidth(400);
    cmbAgenda = new QComboBox(this);
    cmbAgenda->setObjectName(QStringLiteral("cmbAgenda"));
    cmbAgenda->setMaxVisibleItems(16);
    cmbRole = new QComboBox(this);
    cmbRole->setObjectName(QStringLiteral("cmbRole"));
    cmbRole->setMaxVisibleItems(16);
    cmbRole->view()->setMinimumWidth(800);
    form->addRow(QStringLiteral("Důvod a účel"), edtDuvod);
    form->addRow(QStringLiteral("Agenda"), cmbAgenda);
    form->addRow(QStringLiteral("Agendová činnostní role"), cmbRole);
    form->addRow(IszrDialogy::OkStornoButtons(this));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto& s = DAiszr::Stav();
    // The administration program has its own list; the others the stored catalogue.
    m_agendy = pProgram == QLatin1String("FALKENTOR") ? DAiszr::IszrSeznamAgendFalkentor()
                                                        : DAiszr::IszrKatalogAgend(pProgram, false, pDb);
    QStringList seen;
    for (const auto& a : m_agendy) {
        // The list holds agenda and role pairs, so one agenda can recur. The positions in seen
        // match those of the combo, which the index lookup below relies on.
        if (seen.contains(a.AgendaKod)) continue;
        seen << a.AgendaKod;
        cmbAgenda->addItem(QStringLiteral("[%1] %2").arg(a.AgendaKod, a.AgendaPopis));
    }
    // An agenda that is not in the list gives -1: nothing is selected, the role box stays empty
    // and the stored agenda is left as it was.
    cmbAgenda->setCurrentIndex(static_cast<int>(seen.indexOf(s.Agenda)));
    p_NaplnRole();
    if (pVolani && s.Hlavicka && !s.DuvodUcel.isEmpty()) edtDuvod->setText(s.DuvodUcel);
    // The activated signal comes only from the user, not from setCurrentIndex, so filling the
    // boxes in code does not overwrite the stored role.
    guard::connect(DAlog::lcStateClients(), cmbAgenda, &QComboBox::activated, this,
                   [this]() { p_NaplnRole(); });
    guard::connect(DAlog::lcStateClients(), cmbRole, &QComboBox::activated, this,
                   [this]() { DAiszr::Stav().Role = KodZTextu(cmbRole->currentText()); });
}

// For "[A12] Popis" the brackets are at 0 and 4, so mid(1, 3) gives "A12". A missing or reversed
// bracket gives an empty string.
QString TfrmIszrParamsRequest::KodZTextu(const QString& pText) {
    const qsizetype a = pText.indexOf(u'[');
    const qsizetype b = pText.indexOf(u']');
    if (a < 0 || b < a) return {};
    return pText.mid(a + 1, b - a - 1);
}

void TfrmIszrParamsRequest::p_NaplnRole() {
    cmbRole->clear();
    if (cmbAgenda->currentIndex() < 0) return;
    auto& s = DAiszr::Stav();
    const QString agenda = KodZTextu(cmbAgenda->currentText());
    const QString wanted = m_roleDefault.isEmpty() ? s.Role : m_roleDefault;
    int select = -1;
    for (const auto& a : m_agendy) {
        if (a.AgendaKod != agenda) continue;
        // The count before the item is added is the index the item will get. The first match wins.
        if (a.AgendaRoleKod == wanted && select < 0) select = cmbRole->count();
        cmbRole->addItem(QStringLiteral("[%1] %2").arg(a.AgendaRoleKod, a.AgendaRolePopis));
    }
    cmbRole->setCurrentIndex(select >= 0 ? select : (cmbRole->count() > 0 ? 0 : -1));
    s.Agenda = agenda;
}

// Runs for OK and for cancel alike, so the reason is stored either way.
void TfrmIszrParamsRequest::done(int pResult) {
    DAiszr::Stav().DuvodUcel = edtDuvod->text();
    p_NaplnRole();
    QDialog::done(pResult);
}

void TfrmIszrParamsRequest::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmIszrParamsRequest::Zeptej(db::Database* pDb, TIszrVolani* pVolani, const QString& pProgram,
                                   const QString& pRoleDefault) {
    if (RIdiro::DA_IsHeadless()) return false;
    TfrmIszrParamsRequest dlg(pDb, pVolani, pProgram, pRoleDefault);
    return dlg.exec() == QDialog::Accepted;
}
