/*
 * Shows an address received as one text beside the address found in the database and lets the user
 * fill in the four parts of the result. Zeptej prepares the dialog, either with the found address
 * through FillResAdresa or with a note through p_Nenalezen, and copies the result fields out after
 * acceptance. Every acceptance passes through done(), which keeps the window open until p_Kontrola
 * agrees. The two optional handlers given to the constructor decide whether postcode and ZÚJ are
 * typed or picked with a button.
 */
#include "fIszrParseAddress.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fIszrDialogs.h"

namespace {

QLineEdit* edit(QWidget* parent, const char* name, bool readOnly = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    return e;
}

}  // namespace

TfrmIszrParseAddress::TfrmIszrParseAddress(TEditZujEvent pEditZujHandler, TEditPscEvent pEditPscHandler,
                                           db::Database* pDbZuzu)
    : m_zuj(std::move(pEditZujHandler)), m_psc(std::move(pEditPscHandler)), m_db(pDbZuzu) {
    setWindowTitle(QStringLiteral("Adresa byla přijata v textovém formátu, prosím rozepište ji "));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Adresa textem"), this));
    edtText = edit(this, "edtText", true);
    lay->addWidget(edtText);

    pnlRes = new QGroupBox(QStringLiteral("Adresa podle DUNSEL"), this);
    auto* res = new QFormLayout(pnlRes);
    edtResUlice = edit(pnlRes, "edtResUlice", true);
    edtResObec = edit(pnlRes, "edtResObec", true);
    edtResPsc = edit(pnlRes, "edtResPsc", true);
    edtResZuj = edit(pnlRes, "edtResZuj", true);
    res->addRow(QStringLiteral("Ulice"), edtResUlice);
    res->addRow(QStringLiteral("Obec"), edtResObec);
    res->addRow(QStringLiteral("PSČ"), edtResPsc);
    res->addRow(QStringLiteral("ZÚJ"), edtResZuj);
    btnPrevzit = new QPushButton(QStringLiteral("Převzít adresu z DUNSEL"), pnlRes);
    res->addRow(btnPrevzit);
    lay->addWidget(pnlRes);
    lblNenalezen = new QLabel(this);
    lblNenalezen->setWordWrap(true);
    lblNenalezen->hide();
    lay->addWidget(lblNenalezen);

    auto* vys = new QGroupBox(QStringLiteral("Výsledná adresa"), this);
    auto* form = new QFormLayout(vys);
    edtUlice = edit(vys, "edtUlice");
    edtObec = edit(vys, "edtObec");
    edtPsc = edit(vys, "edtPsc");
    edtZuj = edit(vys, "edtZuj");
    edtZuj->setMaxLength(6);
    // Puts an edit and its picker button into one form row. The button is passed by reference to
    // the pointer, so the call also sets the member, and adding the edit to the row's layout moves
    // it from the group box to the row.
    auto withButton = [&](QLineEdit* e, QPushButton*& b, const char* name) {
        auto* row = new QWidget(vys);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(e, 1);
        b = new QPushButton(row);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(dTlmImgList::dmTlmImgList()->imgList16->GetIcon(19));
        h->addWidget(b);
        return row;
    };
    form->addRow(QStringLiteral("Ulice"), edtUlice);
    form->addRow(QStringLiteral("Obec"), edtObec);
    form->addRow(QStringLiteral("PSČ"), withButton(edtPsc, btnPsc, "btnPsc"));
    form->addRow(QStringLiteral("ZÚJ"), withButton(edtZuj, btnZuj, "btnZuj"));
    lay->addWidget(vys);
    QWidget* buttons = IszrDialogy::OkStornoButtons(this);
    // The button is found by its object name inside the shared button row. If that name changed,
    // the result would be null and the setEnabled call below would crash.
    btnOK = buttons->findChild<QPushButton*>(QStringLiteral("btnOK"));
    lay->addWidget(buttons);

    btnOK->setEnabled(false);
    // With a handler the edit is read-only and gets its value from the handler or from the
    // take-over button. Without one the button is hidden and the user types the value. The
    // postcode below follows the same rule.
    btnZuj->setVisible(static_cast<bool>(m_zuj));
    edtZuj->setReadOnly(static_cast<bool>(m_zuj));
    btnPsc->setVisible(static_cast<bool>(m_psc));
    edtPsc->setReadOnly(static_cast<bool>(m_psc));

    // Each setText that changes a field emits textChanged, so taking the address over also enables
    // OK through the connection below.
    guard::connect(DAlog::lcStateClients(), btnPrevzit, &QPushButton::clicked, this, [this]() {
        edtUlice->setText(edtResUlice->text());
        edtObec->setText(edtResObec->text());
        edtZuj->setText(edtResZuj->text());
        edtPsc->setText(edtResPsc->text());
    });
    guard::connect(DAlog::lcStateClients(), btnZuj, &QPushButton::clicked, this, [this]() {
        QString kod = edtZuj->text(), nazev;
        // The handler gets copies of the texts, and the edit changes only when it returns true, so
        // a cancelled choice keeps the old code.
        if (m_zuj && m_zuj(kod, nazev)) edtZuj->setText(kod);
    });
    guard::connect(DAlog::lcStateClients(), btnPsc, &QPushButton::clicked, this, [this]() {
        QString kod = edtPsc->text();
        if (m_psc && m_psc(kod)) edtPsc->setText(kod);
    });
    // OK needs text in just one of the four fields. The stricter rules wait for p_Kontrola, which
    // can explain a refusal.
    for (QLineEdit* e : {edtUlice, edtObec, edtPsc, edtZuj})
        guard::connect(DAlog::lcStateClients(), e, &QLineEdit::textChanged, this, [this]() {
            btnOK->setEnabled(!edtUlice->text().isEmpty() || !edtObec->text().isEmpty() || !edtPsc->text().isEmpty() ||
                              !edtZuj->text().isEmpty());
        });
}

void TfrmIszrParseAddress::FillResAdresa(const QString& vObec, const QString& vUlice, const QString& vZuj,
                                         const QString& vPsc) {
    edtResObec->setText(vObec);
    edtResUlice->setText(vUlice);
    edtResZuj->setText(vZuj);
    edtResPsc->setText(vPsc);
}

void TfrmIszrParseAddress::p_Nenalezen(const QString& pIco) {
    pnlRes->hide();
    lblNenalezen->setText(
        QStringLiteral("Subjekt s uvedeným IČ %1 nebyl nalezen v databázi DUNSEL, prosím, rozepište adresu ručně.").arg(pIco));
    lblNenalezen->show();
}

// Three checks in order: a ZÚJ must be entered, it must exist if a database was given, and the
// user must confirm when street, municipality or postcode is blank. Only the first two refuse
// outright.
bool TfrmIszrParseAddress::p_Kontrola() {
    if (edtZuj->text().trimmed().isEmpty()) {
        RIdiro::DA_BoxInfo(QStringLiteral("Bez zadaného ZÚJ nelze adresu uložit, zadejte prosím hodnotu ZÚJ."));
        return false;
    }
    if (m_db) {
        // The transaction ends before any message box opens, so it is not held while the user
        // reads. Archived codes count as not existing.
        db::Transaction t(m_db);
        t.start();
        db::Query q(&t);
        q.setSql(QStringLiteral("SELECT ZUJ_KOD FROM ZUJ WHERE ZUJ_KOD = :ZUJ AND ZUJ_ARCHIV = 0"));
        q.setParam(QStringLiteral("ZUJ"), edtZuj->text());
        q.execQuery();
        const bool exists = !q.eof();
        t.commit();
        if (!exists) {
            RIdiro::DA_BoxWarn(QStringLiteral("Není zadána platná ZÚJ."));
            return false;
        }
    }
    if (!edtUlice->text().trimmed().isEmpty() && !edtObec->text().trimmed().isEmpty() &&
        !edtPsc->text().trimmed().isEmpty())
        return true;
    return RIdiro::DA_BoxQuestYesNo(
               QStringLiteral("Nejsou vyplněny všechny adresní údaje, chcete adresu přesto uložit?")) == RIdiro::IDYES;
}

// A failed check returns without calling the base class, so the dialog stays open with its
// entries. Cancelling skips the check.
void TfrmIszrParseAddress::done(int pResult) {
    if (pResult == QDialog::Accepted && !p_Kontrola()) return;
    QDialog::done(pResult);
}

void TfrmIszrParseAddress::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        // This path does not look at the state of the OK button. With all fields empty it is
        // p_Kontrola that stops it, at the missing ZÚJ.
        done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void TfrmIszrParseAddress::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    edtUlice->setFocus();
}

bool TfrmIszrParseAddress::Zeptej(const QString& pText, const DAiszr::TIszrAdresaCasti* pRegistr, const QString& pIco,
                                  DAiszr::TIszrAdresaCasti& pVysledek) {
    if (RIdiro::DA_IsHeadless()) return false;
    // No handlers and no database are passed: postcode and ZÚJ are typed by hand, and p_Kontrola
    // tests only that a ZÚJ is present.
    TfrmIszrParseAddress dlg(nullptr, nullptr, nullptr);
    dlg.edtText->setText(pText);
    if (pRegistr) dlg.FillResAdresa(pRegistr->Obec, pRegistr->Ulice, pRegistr->Zuj, pRegistr->Psc);
    else dlg.p_Nenalezen(pIco);
    if (dlg.exec() != QDialog::Accepted) return false;
    // The order is municipality, street, ZÚJ, postcode and must match the member order of the
    // structure. All four are strings, so a swap would compile unnoticed. On a false return
    // pVysledek is untouched.
    pVysledek = {dlg.edtObec->text(), dlg.edtUlice->text(), dlg.edtZuj->text(), dlg.edtPsc->text()};
    return true;
}
