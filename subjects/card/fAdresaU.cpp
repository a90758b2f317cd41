/*
 * Builds the address dialog in code and runs it modally over a plain address value. Edituj drives
 * the whole path: it sets the database, fills the edits through Nastav, runs exec and takes the
 * values back through Adresa only after acceptance. The database serves the post-code look-up
 * alone, so it has to be set before the user can reach VyberPsc.
 */
#include "fAdresaU.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "AEdit.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "uAKomponenty.h"
#include "uDelkaPole.h"
#include "uOknoNaObrazovku.h"

std::function<int(TfrmAdresaU&)> TfrmAdresaU::OnExecModal;

TfrmAdresaU::TfrmAdresaU(QWidget* pParent) : TADialog(pParent) {
    setObjectName(QStringLiteral("frmAdresaU"));
    setWindowTitle(QStringLiteral("Editace adresy"));
    auto* lay = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    lay->addLayout(grid);
    auto edit = [this, grid](const QString& pPopis, const QString& pName) {
        // Read before the widgets are added, so each call opens a new row below the last one. The
        // edit spans columns 1 and 2.
        const int row = grid->rowCount();
        auto* e = new TAEdit(this);
        e->setObjectName(pName);
        auto* l = new QLabel(pPopis, this);
        l->setBuddy(e);
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1, 1, 2);
        return e;
    };
    edtNazev1 = edit(QStringLiteral("Název 1"), QStringLiteral("edtNazev1"));
    edtNazev2 = edit(QStringLiteral("Název 2"), QStringLiteral("edtNazev2"));
    edtPsc = edit(QStringLiteral("PSČ"), QStringLiteral("edtPsc"));
    edtPsc->setMaxLength(5);
    edtPsc->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtPsc));
    // Enter opens the look-up in this edit (see eventFilter), so it must not act as Tab here.
    edtPsc->SetEnterIsTab(false);
    edtPsc->installEventFilter(this);
    // The post-code button sits beside its edit.
    grid->removeWidget(edtPsc);
    // Taking a widget out does not lower rowCount(), so the last row is still the post code's. The
    // edit now fills column 1 only and leaves column 2 to the button.
    grid->addWidget(edtPsc, grid->rowCount() - 1, 1);
    btnPsc = new QToolButton(this);
    btnPsc->setText(QStringLiteral("..."));
    btnPsc->setToolTip(QStringLiteral("Číselník PSČ"));
    grid->addWidget(btnPsc, grid->rowCount() - 1, 2);
    guard::connect(DAlog::lcSubjects(), btnPsc, &QToolButton::clicked, this, [this] { VyberPsc(); });
    edtObec = edit(QStringLiteral("Obec"), QStringLiteral("edtObec"));
    edtUlice = edit(QStringLiteral("Ulice"), QStringLiteral("edtUlice"));
    // The invoice address of a subject: each value no longer than its column.
    uAKomponenty::SetMaxLength(edtNazev1, 100, QStringLiteral("SUBJEKT.NAZEV1F"));
    uAKomponenty::SetMaxLength(edtNazev2, 100, QStringLiteral("SUBJEKT.NAZEV2F"));
    uAKomponenty::SetMaxLength(edtUlice, 100, QStringLiteral("SUBJEKT.ULICEF"));
    uAKomponenty::SetMaxLength(edtObec, 60, QStringLiteral("SUBJEKT.OBECF"));

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    PridejOkStorno(this, buttons, btnOk, btnStorno);
    lay->addLayout(buttons);
    guard::connect(DAlog::lcSubjects(), btnOk, &QPushButton::clicked, this, [this] { done(Accepted); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, [this] { done(Rejected); });
    setMinimumWidth(420);
    adjustSize();
}

void TfrmAdresaU::Nastav(const DAdbtlm::TDAAdresa& pAdresa) {
    edtNazev1->setText(pAdresa.Nazev1);
    edtNazev2->setText(pAdresa.Nazev2);
    edtUlice->setText(pAdresa.Ulice);
    edtObec->setText(pAdresa.Obec);
    edtPsc->setText(pAdresa.Psc);
    // Long names shown whole as far as the screen allows; the window takes their width.
    for (TAEdit* e : {edtNazev1, edtNazev2, edtUlice, edtObec}) {
        uAKomponenty::FitEditToText(e, 300, uOknoNaObrazovku::DA_NejvetsiOkno(this).width() - 160);
        // setText leaves the cursor at the end, which would show the tail of a long name.
        e->setCursorPosition(0);
    }
    // Makes the layout take in the new edit widths now; otherwise minimumSizeHint() below could
    // still be the old one. The qMax calls let the window grow but never shrink.
    layout()->activate();
    resize(qMax(width(), minimumSizeHint().width()), qMax(height(), minimumSizeHint().height()));
}

DAdbtlm::TDAAdresa TfrmAdresaU::Adresa() const {
    // The values are matched by position, so their order must follow the members of TDAAdresa; two
    // swapped texts would still compile.
    return {edtNazev1->text(), edtNazev2->text(), edtUlice->text(), edtObec->text(), edtPsc->text()};
}

void TfrmAdresaU::VyberPsc() {
    QString psc = edtPsc->text(), obec = edtObec->text(), obec2, obec1;
    // Without a chosen row both edits keep their text. The last two arguments serve the call only
    // and are not read afterwards.
    if (!DAdbtlm::DA_GetLovPsc(fvDb, psc, obec, QString(), obec2, obec1)) return;
    edtPsc->setText(psc.left(5));
    edtObec->setText(obec);
}

bool TfrmAdresaU::Edituj(db::Database* pDb, DAdbtlm::TDAAdresa& pAdresa) {
    TfrmAdresaU f;
    f.fvDb = pDb;
    f.Nastav(pAdresa);
    // After a cancel pAdresa keeps the values the caller passed in.
    if (f.exec() != Accepted) return false;
    pAdresa = f.Adresa();
    return true;
}

void TfrmAdresaU::Zobrazeni() {
    // With the whole text selected, typing replaces the first name line at once.
    edtNazev1->setFocus();
    edtNazev1->selectAll();
}

void TfrmAdresaU::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaOkStorno(pEvent, [this] { done(Accepted); })) QDialog::keyPressEvent(pEvent);
}

bool TfrmAdresaU::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pObject == edtPsc && pEvent->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(pEvent);
        if (k->key() == Qt::Key_F9 || JeEnter(k)) {
            VyberPsc();
            // The key ends here; passed on, Enter could go up to the dialog and confirm it.
            return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

int TfrmAdresaU::exec() { return ModalniBeh(OnExecModal, "TfrmAdresaU: no display, the dialog is not shown"); }
