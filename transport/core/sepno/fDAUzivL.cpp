/*
 * Shows the rows of UZIVATEL in a read-only grid and returns the LOGIN of the current one. The
 * constructor builds the query, adds a calculated full name and opens the set; OpenForm runs the
 * dialog and reads p_Login before it is destroyed.
 */
#include "fDAUzivL.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"

TfrmDAUzivL::TfrmDAUzivL(db::Database* pDb, QWidget* pParent) : QDialog(pParent), FDb(pDb) {
    setObjectName(QStringLiteral("frmDAUzivL"));
    setWindowTitle(QStringLiteral("Výběr uživatele"));
    resize(560, 420);

    // Without a database the set gets no transaction and is never opened below, so the dialog
    // shows an empty list.
    m_set = std::make_unique<db::DataSet>(FDb ? FDb->defaultTransaction() : nullptr);
    m_set->setName(QStringLiteral("setUziv"));
    m_set->setSelectSql(
        QStringLiteral("select LOGIN, PRIJMENI, JMENO, TITULP, TITULZ from UZIVATEL order by LOGIN"));
    m_set->addCalculatedField(QStringLiteral("cJmPriTit"), db::FieldType::VarChar, 200);
    // Computes the name for each row from the four selected columns, so all of them must stay in
    // the select even though the grid shows only LOGIN and the result.
    m_set->onCalcFields = [](db::DataSet& s) {
        s.setValue(QStringLiteral("cJmPriTit"),
                   JmPriTit(s.asString(QStringLiteral("TITULP")), s.asString(QStringLiteral("JMENO")),
                            s.asString(QStringLiteral("PRIJMENI")), s.asString(QStringLiteral("TITULZ"))));
    };

    auto* layout = new QVBoxLayout(this);
    grdUziv = new TADBGrid20(this);
    grdUziv->setObjectName(QStringLiteral("grdUziv"));
    grdUziv->ReadOnly = true;
    grdUziv->ColumnsSort = true;
    grdUziv->dgTitleClick = true;
    grdUziv->NastaveniSloupcuPovoleno = true;
    grdUziv->SetRychlaAkce(TADBGrid20::raZastrel);
    layout->addWidget(grdUziv, 1);
    PridejRadekOkStorno(this, layout, btnOk, btnStorno);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    grdUziv->OnDblClick = [this](TADBGrid20&) { accept(); };

    if (FDb) {
        db::Transaction* t = FDb->defaultTransaction();
        // Left open for the data set.
        if (t && !t->active()) t->start();
        m_set->open();
    }
    grdUziv->SetDataSet(m_set.get());
    auto cols = grdUziv->Columns();
    cols.Clear();
    cols.Add(QStringLiteral("LOGIN"), QStringLiteral("Přihlašovací jméno"))->SetWidth(160);
    cols.Add(QStringLiteral("cJmPriTit"), QStringLiteral("Uživatel"))->SetWidth(340);
    grdUziv->Loaded();
}

TfrmDAUzivL::~TfrmDAUzivL() {
    // The grid is a child widget, destroyed by the base class after m_set is gone; detaching it
    // here keeps it from reaching a deleted data set.
    grdUziv->SetDataSet(nullptr);
}

// Each title brings its own space, so a missing one leaves no stray blank: "Ing." goes in front as
// "Ing. ", and a trailing title follows the surname after a space, without a comma.
QString TfrmDAUzivL::JmPriTit(const QString& pTitulP, const QString& pJmeno, const QString& pPrijmeni,
                              const QString& pTitulZ) {
    QString s;
    if (!pTitulP.isEmpty()) s = pTitulP + QLatin1Char(' ');
    s += pJmeno + QLatin1Char(' ') + pPrijmeni;
    if (!pTitulZ.isEmpty()) s += QLatin1Char(' ') + pTitulZ;
    return s;
}

QString TfrmDAUzivL::p_Login() const {
    if (!m_set->active() || m_set->isEmpty()) return QString();
    return m_set->asString(QStringLiteral("LOGIN"));
}

void TfrmDAUzivL::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        accept();
        return;
    }
    if (pEvent->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmDAUzivL::OpenForm(db::Database* pDb, QString& pLogin) {
    // Emptied first, so a cancelled dialog never leaves an old login behind. OK on an empty list
    // still returns true with an empty pLogin, which the caller has to test.
    pLogin.clear();
    TfrmDAUzivL f(pDb);
    if (f.exec() != QDialog::Accepted) return false;
    pLogin = f.p_Login();
    return true;
}
