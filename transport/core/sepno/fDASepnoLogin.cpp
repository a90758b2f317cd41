/*
 * Lists the SEPNO accounts of one program user in a grid and lets them be added, edited, deleted
 * or, in choosing mode, picked. The constructor builds the widgets and the query but reads
 * nothing; p_Nastav sets user and mode and opens the data set through p_Obnovit, so it has to run
 * before exec(). Adding and editing are left to TfrmDASepnoLoginU and deleting to TSepnoUcty, and
 * the list is read again only when they report success. The static OpenForm and Open wrap this
 * sequence for callers.
 */
#include "fDASepnoLogin.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "fDASepnoLoginU.h"
#include "uDAVudad.h"
#include "uGlobalEventHandler.h"
#include "uSepnoUcty.h"

// Without a database passed in, the one from TGeh is used. Should that be null too, the data set
// gets no transaction and p_Obnovit does nothing.
TfrmDASepnoLogin::TfrmDASepnoLogin(db::Database* pDb, QWidget* pParent)
    : QDialog(pParent), FDb(pDb ? pDb : TGeh::Database(false)) {
    setObjectName(QStringLiteral("frmDASepnoLogin"));
    setWindowTitle(QStringLiteral("Správa účtů SEPNO"));
    resize(560, 380);

    m_set = std::make_unique<db::DataSet>(FDb ? FDb->defaultTransaction() : nullptr);
    m_set->setName(QStringLiteral("setUcty"));
    // The LOGIN parameter limits the list to one program user; p_Obnovit fills it before each
    // opening.
    m_set->setSelectSql(QStringLiteral(
        "select ID, LOGIN, SEPNO_LOGIN, SEPNO_HESLO, POPIS from ELP_SEPNO_LOGIN where LOGIN = :LOGIN order by SEPNO_LOGIN"));
    m_set->addCalculatedField(QStringLiteral("cHesloMask"), db::FieldType::VarChar, 100);
    // As many stars as the password has characters; the password itself is never shown.
    m_set->onCalcFields = [](db::DataSet& s) {
        // The password has to be decrypted just to count it, because the stored form is longer
        // than the password.
        const QString heslo = ZIRiraz::DA_Decrypt(s.asString(QStringLiteral("SEPNO_HESLO")), TDAVudad::KlicUctuSepno);
        s.setValue(QStringLiteral("cHesloMask"), QString(heslo.size(), QLatin1Char('*')));
    };

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    btnUzivatel = new QPushButton(this);
    btnUzivatel->setObjectName(QStringLiteral("btnUzivatel"));
    // Works as a label: it shows the user's login and can't be pressed.
    btnUzivatel->setEnabled(false);
    top->addWidget(btnUzivatel);
    const auto tlacitko = [this, top](const char* pName, const QString& pText) {
        auto* b = new QPushButton(pText, this);
        b->setObjectName(QString::fromLatin1(pName));
        // In a QDialog, buttons are auto-default, so Enter in the grid could otherwise press one
        // of them.
        b->setAutoDefault(false);
        top->addWidget(b);
        return b;
    };
    btnNovy = tlacitko("btnNovy", QStringLiteral("Nový účet"));
    btnUpravit = tlacitko("btnUpravit", QStringLiteral("Upravit účet"));
    btnSmazat = tlacitko("btnSmazat", QStringLiteral("Smazat účet"));
    btnObnovit = tlacitko("btnObnovit", QStringLiteral("Obnovit"));
    top->addStretch(1);
    layout->addLayout(top);

    grdUcty = new TADBGrid20(this);
    grdUcty->setObjectName(QStringLiteral("grdUcty"));
    grdUcty->ReadOnly = true;
    grdUcty->ColumnsSort = true;
    grdUcty->dgTitleClick = true;
    layout->addWidget(grdUcty, 1);

    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
    for (QPushButton* b : {btnOk, btnStorno, btnZavrit}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    layout->addLayout(bottom);

    guard::connect(DAlog::lcTransport(), btnNovy, &QPushButton::clicked, this, [this] { p_Novy(); });
    guard::connect(DAlog::lcTransport(), btnUpravit, &QPushButton::clicked, this, [this] { p_Upravit(); });
    guard::connect(DAlog::lcTransport(), btnSmazat, &QPushButton::clicked, this, [this] { p_Smazat(); });
    guard::connect(DAlog::lcTransport(), btnObnovit, &QPushButton::clicked, this, [this] { p_Obnovit(); });
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), btnZavrit, &QPushButton::clicked, this,
                   &QDialog::accept);  // management mode closes with OK
    // A double click picks the row in choosing mode; in management mode it does nothing.
    grdUcty->OnDblClick = [this](TADBGrid20&) {
        if (FLov) accept();
    };
}

TfrmDASepnoLogin::~TfrmDASepnoLogin() {
    // The grid is a child widget and is destroyed by the base class, after the member m_set is
    // gone. Detaching it here keeps it from holding a pointer to a deleted data set.
    grdUcty->SetDataSet(nullptr);
}

void TfrmDASepnoLogin::p_Nastav(bool pLov, const QString& pUserLogin) {
    // The mode decides the closing buttons: OK and Storno for choosing, Zavřít alone for
    // management. keyPressEvent later reads the mode from their visibility.
    FLov = pLov;
    FUserLogin = pUserLogin;
    btnUzivatel->setText(pUserLogin);
    btnZavrit->setVisible(!pLov);
    btnOk->setVisible(pLov);
    btnStorno->setVisible(pLov);
    // Has to be read before p_Obnovit, which opens the set. The grid is bound and its columns are
    // built on the first call, and later calls just read the rows again.
    const bool prvni = !m_set->active();
    p_Obnovit();
    if (prvni) {
        grdUcty->SetDataSet(m_set.get());
        auto cols = grdUcty->Columns();
        cols.Clear();
        cols.Add(QStringLiteral("SEPNO_LOGIN"), QStringLiteral("Login"))->SetWidth(220);
        cols.Add(QStringLiteral("POPIS"), QStringLiteral("Popis"))->SetWidth(280);
        grdUcty->Loaded();
    }
}

void TfrmDASepnoLogin::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    grdUcty->setFocus();
}

qint64 TfrmDASepnoLogin::p_IdAktualni() const {
    // A closed or empty set gives -1, so callers test for an id above zero before they touch the
    // row.
    if (!m_set->active() || m_set->isEmpty()) return -1;
    return m_set->asInt64(QStringLiteral("ID"));
}

void TfrmDASepnoLogin::p_Obnovit() {
    if (!FDb) return;
    QString aktualni;
    // Closing the set loses the position, so the login is remembered first. After p_Novy this
    // leads back to the account that was current before, not to the new one; after a change of
    // login the old one is no longer there to be found.
    if (m_set->active() && !m_set->isEmpty()) aktualni = m_set->asString(QStringLiteral("SEPNO_LOGIN"));
    db::Transaction* t = FDb->defaultTransaction();
    // Left open for the data set.
    if (t && !t->active()) t->start();
    m_set->close();
    // Set while the set is closed, so that the following open() reads the accounts of the current
    // user.
    m_set->setParam(QStringLiteral("LOGIN"), FUserLogin);
    m_set->open();
    if (!aktualni.isEmpty()) m_set->locate(QStringLiteral("SEPNO_LOGIN"), aktualni);
}

void TfrmDASepnoLogin::p_Novy() {
    if (TfrmDASepnoLoginU::OpenFormInsert(m_set.get(), FUserLogin, FDb)) p_Obnovit();
    grdUcty->setFocus();
}

void TfrmDASepnoLogin::p_Upravit() {
    // F4 arrives here even with an empty list, so the row is checked and not just assumed.
    if (p_IdAktualni() <= 0) return;
    if (TfrmDASepnoLoginU::OpenFormEdit(m_set.get(), FUserLogin, FDb)) p_Obnovit();
    grdUcty->setFocus();
}

void TfrmDASepnoLogin::p_Smazat() {
    // The id is taken before the question, so the account deleted is the one that was current when
    // the user asked for it.
    const qint64 id = p_IdAktualni();
    if (id <= 0) return;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Smazat záznam?")) != RIdiro::IDYES) return;
    if (TSepnoUcty::SmazUcet(FDb, id)) p_Obnovit();
}

void TfrmDASepnoLogin::keyPressEvent(QKeyEvent* pEvent) {
    // Insert and Delete act only without a modifier; Ctrl+Insert, for example, goes on to QDialog.
    // F4, F5, F12 and Escape work with modifiers too.
    const bool bezModifikatoru = pEvent->modifiers() == Qt::NoModifier;
    switch (pEvent->key()) {
        case Qt::Key_F12:
            (btnZavrit->isVisible() ? btnZavrit : btnOk)->click();
            return;
        // In management mode Escape presses Zavřít, so the form closes as accepted; in choosing
        // mode it presses Storno and the choice is dropped.
        case Qt::Key_Escape:
            (btnZavrit->isVisible() ? btnZavrit : btnStorno)->click();
            return;
        case Qt::Key_Insert:
            if (bezModifikatoru) {
                p_Novy();
                return;
            }
            break;
        case Qt::Key_F4:
            p_Upravit();
            return;
        case Qt::Key_Delete:
            if (bezModifikatoru) {
                p_Smazat();
                return;
            }
            break;
        case Qt::Key_F5:
            p_Obnovit();
            return;
        default:
            break;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmDASepnoLogin::OpenForm(const QString& pUserLogin, db::Database* pDb) {
    TfrmDASepnoLogin f(pDb);
    f.p_Nastav(false, pUserLogin);
    return f.exec() == QDialog::Accepted;
}

bool TfrmDASepnoLogin::Open(bool pLov, const QString& pUserLogin, QString& pLogin, QString& pHeslo, QString& pPopis,
                            db::Database* pDb) {
    pLogin.clear();
    pHeslo.clear();
    pPopis.clear();
    TfrmDASepnoLogin f(pDb);
    f.p_Nastav(pLov, pUserLogin);
    const bool ok = f.exec() == QDialog::Accepted;
    // The row is read while f, which owns the data set, still exists. OK on an empty list returns
    // true with empty outputs, so a caller in choosing mode has to look at pLogin as well.
    if (ok && pLov && f.p_IdAktualni() > 0) {
        pLogin = f.m_set->asString(QStringLiteral("SEPNO_LOGIN"));
        // The password leaves here in readable form, not as stored.
        pHeslo = ZIRiraz::DA_Decrypt(f.m_set->asString(QStringLiteral("SEPNO_HESLO")), TDAVudad::KlicUctuSepno);
        pPopis = f.m_set->asString(QStringLiteral("POPIS"));
    }
    return ok;
}
