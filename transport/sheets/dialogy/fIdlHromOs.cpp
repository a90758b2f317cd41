#include "fIdlHromOs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ADateEdit.h"
#include "ADialog.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fSubK.h"
#include "TransactionGuard.h"
#include "uDAIdList.h"
#include "uGlobalEventHandler.h"
#include "uKontakty.h"

std::function<int(TfrmIdlHromOs& pOkno)> TfrmIdlHromOs::OnExecModal;

namespace {

QToolButton* tlacitko(QWidget* pRodic, const char* pJmeno, const char* pText) {
    auto* b = new QToolButton(pRodic);
    b->setObjectName(QLatin1String(pJmeno));
    b->setText(QString::fromUtf8(pText));
    b->setToolTip(b->text());
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QLineEdit* pole(QWidget* pRodic, const char* pJmeno, bool pReadOnly) {
    auto* e = new QLineEdit(pRodic);
    e->setObjectName(QLatin1String(pJmeno));
    e->setReadOnly(pReadOnly);
    return e;
}

// A person's row of pForm: the name, read-only, with the buttons of the contact list and
// of deleting the person.
void radekOsoby(QWidget* pRodic, QFormLayout* pForm, const QString& pPopis, const char* pEdit,
                const char* pSeznam, const char* pSmazat, QLineEdit*& pJmeno, QToolButton*& pVyber,
                QToolButton*& pSmaz) {
    pJmeno = pole(pRodic, pEdit, true);
    pVyber = tlacitko(pRodic, pSeznam, "Seznam kontaktů");
    pSmaz = tlacitko(pRodic, pSmazat, "Smazat osobu");
    auto* r = new QHBoxLayout;
    r->addWidget(pJmeno, 1);
    r->addWidget(pVyber);
    r->addWidget(pSmaz);
    pForm->addRow(pPopis, r);
}

QString jmenoKontaktu(qint64 pIdKon) {
    TKontaktniOsoba k;
    return pIdKon > 0 && TKontakty::GetKontakt(pIdKon, k) ? k.CeleJmenoSTituly() : QString();
}

}  // namespace

TfrmIdlHromOs::TfrmIdlHromOs(bool pPuvodce, QWidget* pParent) : QDialog(pParent), FPuvodce(pPuvodce) {
    setObjectName(QStringLiteral("frmIdlHromOs"));
    setWindowTitle(pPuvodce ? QStringLiteral("Doplnění údaje 4. Původce nebo oprávněné osoba")
                            : QStringLiteral("Doplnění údaje 10. Identifikační list zpracoval"));
    auto* l = new QVBoxLayout(this);

    boxSubP = new QGroupBox(QStringLiteral("Původce odpadu nebo oprávněná osoba"), this);
    boxSubP->setObjectName(QStringLiteral("boxSubP"));
    auto* fs = new QFormLayout(boxSubP);
    edtSubPIco = pole(boxSubP, "edtSubPIco", false);
    edtSubPIco->setMaxLength(8);
    edtSubPNazev = pole(boxSubP, "edtSubPNazev", false);
    btnSubP = tlacitko(boxSubP, "btnSubP", "Seznam subjektů");
    btnSubDelP = tlacitko(boxSubP, "btnSubDelP", "Smazat subjekt");
    auto* r1 = new QHBoxLayout;
    r1->addWidget(edtSubPIco);
    r1->addWidget(btnSubP);
    r1->addWidget(btnSubDelP);
    fs->addRow(QStringLiteral("IČO"), r1);
    fs->addRow(QStringLiteral("Název"), edtSubPNazev);
    radekOsoby(boxSubP, fs, QStringLiteral("Osoba oprávněná jednat"), "edtOpravnenaP", "btnKonP",
               "btnOprOsoDelP", edtOpravnenaP, btnKonP, btnOprOsoDelP);
    l->addWidget(boxSubP);

    pnlZpracoval = new QWidget(this);
    pnlZpracoval->setObjectName(QStringLiteral("pnlZpracoval"));
    auto* fz = new QFormLayout(pnlZpracoval);
    radekOsoby(pnlZpracoval, fz, QStringLiteral("Zpracoval"), "edtZpracoval", "btnZpracovalVyber",
               "btnZpracovalDel", edtZpracoval, btnZpracovalVyber, btnZpracovalDel);
    edtVyhotoveni = new TADateEdit(pnlZpracoval);
    edtVyhotoveni->setObjectName(QStringLiteral("edtVyhotoveni"));
    fz->addRow(QStringLiteral("Datum vyhotovení"), edtVyhotoveni);
    l->addWidget(pnlZpracoval);

    PridejRadekOkStorno(this, l, btnOk, btnStorno, true);
    btnOk->setDefault(true);

    boxSubP->setVisible(pPuvodce);
    pnlZpracoval->setVisible(!pPuvodce);
    resize(560, sizeHint().height());

    edtSubPIco->installEventFilter(this);
    edtSubPNazev->installEventFilter(this);
    guard::connect(DAlog::lcTransport(), btnSubP, &QToolButton::clicked, this, [this] { p_LovSub(); });
    guard::connect(DAlog::lcTransport(), btnSubDelP, &QToolButton::clicked, this,
                   [this] { p_NastavSubjekt(0); });
    guard::connect(DAlog::lcTransport(), btnKonP, &QToolButton::clicked, this, [this] {
        TKontaktniOsoba k;
        if (TfrmSubK::LovSubKontakt(TGeh::Database(false), fvIdSubP, FIdSub, k) && k.IdKon > 0)
            p_NastavOsobuP(k.IdKon);
    });
    guard::connect(DAlog::lcTransport(), btnOprOsoDelP, &QToolButton::clicked, this,
                   [this] { p_NastavOsobuP(0); });
    guard::connect(DAlog::lcTransport(), btnZpracovalVyber, &QToolButton::clicked, this, [this] {
        TKontaktniOsoba k;
        if (TfrmSubK::LovSubKontakt(TGeh::Database(false), FIdSub, FIdSub, k) && k.IdKon > 0)
            p_NastavZpracoval(k.IdKon);
    });
    guard::connect(DAlog::lcTransport(), btnZpracovalDel, &QToolButton::clicked, this,
                   [this] { p_NastavZpracoval(0); });
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    (pPuvodce ? static_cast<QWidget*>(edtSubPIco) : edtZpracoval)->setFocus();
}

void TfrmIdlHromOs::p_LovSub() {
    qint64 id = fvIdSubP;
    if (!TIdList::GetLovSub(id) || id <= 0) return;
    DAdbtlm::TSubjekt s;
    if (!DAdbtlm::DA_NactiSubjekt(TGeh::Database(false), s, id)) return;
    fvIdSubP = id;
    edtSubPIco->setText(QStringLiteral("%1").arg(s.uICO, 8, 10, QLatin1Char('0')));
    edtSubPNazev->setText(s.uNazev1);
    focusNextChild();
}

void TfrmIdlHromOs::p_NastavSubjekt(qint64 pIdSub) {
    if (pIdSub <= 0) {
        fvIdSubP = 0;
        edtSubPIco->clear();
        edtSubPNazev->clear();
        return;
    }
    DAdbtlm::TSubjekt s;
    if (!DAdbtlm::DA_NactiSubjekt(TGeh::Database(false), s, pIdSub)) return;
    fvIdSubP = pIdSub;
    edtSubPIco->setText(QStringLiteral("%1").arg(s.uICO, 8, 10, QLatin1Char('0')));
    edtSubPNazev->setText(s.uNazev1);
}

void TfrmIdlHromOs::p_NastavOsobuP(qint64 pIdKon) {
    fvIdKonP = pIdKon > 0 ? pIdKon : 0;
    edtOpravnenaP->setText(jmenoKontaktu(fvIdKonP));
}

void TfrmIdlHromOs::p_NastavZpracoval(qint64 pIdKon) {
    fvIdZpracoval = pIdKon > 0 ? pIdKon : 0;
    edtZpracoval->setText(jmenoKontaktu(fvIdZpracoval));
}

int TfrmIdlHromOs::p_Uloz() {
    QStringList sloupce;
    DIdedi::TDASqlParams p;
    if (FPuvodce) {
        if (fvIdSubP > 0) {
            sloupce << QStringLiteral("ID_SUBP = :ID_SUBP");
            p.insert(QStringLiteral("ID_SUBP"), fvIdSubP);
        }
        if (fvIdKonP > 0) {
            sloupce << QStringLiteral("ID_KONP = :ID_KONP");
            p.insert(QStringLiteral("ID_KONP"), fvIdKonP);
        }
    } else {
        if (fvIdZpracoval > 0) {
            sloupce << QStringLiteral("ID_KONJ = :ID_KONJ");
            p.insert(QStringLiteral("ID_KONJ"), fvIdZpracoval);
        }
        const QDate datum = edtVyhotoveni->Date();
        if (datum.isValid() && datum > QDate(1899, 12, 30)) {
            sloupce << QStringLiteral("VYHOTOVENI = :VYHOTOVENI");
            p.insert(QStringLiteral("VYHOTOVENI"), datum);
        }
    }
    if (sloupce.isEmpty()) return 0;
    p.insert(QStringLiteral("UZIV"), TGeh::UserLogin(false));
    db::Database* d = TGeh::Database(true);
    db::Transaction* t = d->defaultTransaction();
    db::TransactionGuard guard(t);
    // Own sheets only: templates stay as the maker made them.
    const qint64 n = DIdedi::DA_SqlExec(
        QStringLiteral("update IDLIST set ") + sloupce.join(QStringLiteral(", ")) +
            QStringLiteral(
                " where SABLONA = 0 and ID_IDL in (select V.ID_IDL from IDLIST_VYBER V where V.UZIV = "
                ":UZIV)"),
        d, p);
    guard.commitRetaining();
    return int(n);
}

void TfrmIdlHromOs::done(int pResult) {
    if (pResult == QDialog::Accepted) {
        if (FPuvodce && fvIdSubP <= 0 && fvIdKonP <= 0) {
            RIdiro::DA_BoxWarn(QStringLiteral("Není zadán žádný subjekt!"));
            edtSubPIco->setFocus();
            return;
        }
        const QDate datum = edtVyhotoveni->Date();
        if (!FPuvodce && fvIdZpracoval <= 0 && !(datum.isValid() && datum > QDate(1899, 12, 30))) {
            RIdiro::DA_BoxWarn(QStringLiteral("Není zadán žádný údaj!"));
            edtZpracoval->setFocus();
            return;
        }
        p_Uloz();
    }
    QDialog::done(pResult);
}

void TfrmIdlHromOs::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnOk, btnStorno)) QDialog::keyPressEvent(pEvent);
}

bool TfrmIdlHromOs::eventFilter(QObject* pObject, QEvent* pEvent) {
    if ((pObject == edtSubPIco || pObject == edtSubPNazev) && pEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_F9) {
        p_LovSub();
        return true;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

int TfrmIdlHromOs::exec() {
    DAapp::CenterOnMainForm(this);
    return ZobrazenyModalniBeh(*this, OnExecModal);
}

bool TfrmIdlHromOs::OpenForm_Puvodce(qint64 pIdSub) {
    TfrmIdlHromOs f(true);
    f.FIdSub = pIdSub;
    return f.exec() == QDialog::Accepted;
}

bool TfrmIdlHromOs::OpenForm_Zpracoval(qint64 pIdSub) {
    TfrmIdlHromOs f(false);
    f.FIdSub = pIdSub;
    return f.exec() == QDialog::Accepted;
}
