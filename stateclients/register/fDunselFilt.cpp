/*
 * Collects the search texts in a modal dialog and lets OK through when at least one of them is
 * long enough to narrow the search. The OK button, F12 and Return in the lower three fields lead
 * to the overridden accept(), which asks FormCloseQuery before it closes; cancelling skips that
 * check. Input to the IČO field passes two gates, the key filter in eventFilter and the field's
 * own validator.
 */
#include "fDunselFilt.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"

TfrmRFiltr::TfrmRFiltr(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("DUNSEL"));
    auto* lay = new QVBoxLayout(this);
    for (const QString& t : {QStringLiteral("Zvolte část IČO nebo názvu hledaného subjektu. "),
                             QStringLiteral("Vytříděním se výrazně urychlí práce s databází DUNSEL.")}) {
        auto* l = new QLabel(t, this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        lay->addWidget(l);
    }
    auto* box = new QGroupBox(this);
    auto* form = new QFormLayout(box);
    edtIco = new QLineEdit(box);
    edtIco->setMaxLength(8);
    // The validator also covers text that arrives without single key presses: pasting "12a" is
    // refused as a whole, since a letter does not match the pattern.
    edtIco->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*]*")), edtIco));
    edtIco->installEventFilter(this);
    chbFulltext = new QCheckBox(QStringLiteral("Vyhledávat &fulltextově"), box);
    auto* icoRow = new QHBoxLayout;
    icoRow->addWidget(edtIco);
    icoRow->addWidget(chbFulltext);
    form->addRow(QStringLiteral("IČO:"), icoRow);
    edtNazev = new QLineEdit(box);
    edtObec = new QLineEdit(box);
    edtUlice = new QLineEdit(box);
    form->addRow(QStringLiteral("Název:"), edtNazev);
    form->addRow(QStringLiteral("Obec:"), edtObec);
    form->addRow(QStringLiteral("Ulice:"), edtUlice);
    lay->addWidget(box);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK (F12)"), this);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(storno);
    lay->addLayout(buttons);
    guard::connect(DAlog::lcStateClients(), ok, &QPushButton::clicked, this, &TfrmRFiltr::accept);
    guard::connect(DAlog::lcStateClients(), storno, &QPushButton::clicked, this, &TfrmRFiltr::reject);
    for (QLineEdit* e : {edtNazev, edtObec, edtUlice})
        guard::connect(DAlog::lcStateClients(), e, &QLineEdit::returnPressed, this, &TfrmRFiltr::accept);
    guard::connect(DAlog::lcStateClients(), edtIco, &QLineEdit::returnPressed, this,
                   [this] { edtNazev->setFocus(); });
    setTabOrder(edtIco, edtNazev);
    setTabOrder(edtNazev, edtObec);
    setTabOrder(edtObec, edtUlice);
    // The check box stands beside the IČO field but comes after the street, so tabbing runs
    // through the four texts first.
    setTabOrder(edtUlice, chbFulltext);
    setTabOrder(chbFulltext, ok);
    setTabOrder(ok, storno);
}

// Each text is measured alone and lengths are not added up: "12" as IČO with "Br" as municipality
// is refused, while "Brn" by itself passes. An asterisk counts as a character.
bool TfrmRFiltr::FormCloseQuery() {
    for (const QLineEdit* e : {edtIco, edtNazev, edtObec, edtUlice})
        if (e->text().size() >= 3) return true;
    RIdiro::DA_MessageBox(QStringLiteral("Zadejte do IČO, názvu, obce nebo ulice alespoň 3 znaky."), RIdiro::rsInformace(),
                          RIdiro::MB_OK);
    return false;
}

// When the check fails, the base accept() is not called, so the window stays open with its
// entries.
void TfrmRFiltr::accept() {
    if (FormCloseQuery()) QDialog::accept();
}

void TfrmRFiltr::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// Returning true swallows the key before the line edit sees it. Keys without text, such as the
// arrows or F12, must pass, or moving the cursor and the dialog's F12 would stop working in this
// field.
bool TfrmRFiltr::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pObject == edtIco && pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        const QString t = k->text();
        const bool digit = t.size() == 1 && ((t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9')) || t[0] == QLatin1Char('*'));
        const bool allowed = digit || k->key() == Qt::Key_Backspace || k->matches(QKeySequence::Paste) ||
                             t.isEmpty() || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                             k->key() == Qt::Key_Escape || k->key() == Qt::Key_Tab;
        if (!allowed) return true;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void TfrmRFiltr::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    edtIco->setFocus();
}
