/*
 * Offers the evident's transports in a grid and returns the id of the one confirmed. The
 * constructor sets up the dataset and the columns, calls FormShow() to build and open the query,
 * and only then connects the grid to the set. The OK button, F12 and a double click all end in the
 * same accept. OpenForm() then reads the id from the row on which the set was left, so the current
 * row of FSet is the selection.
 */
#include "fDAVudadL.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAVudad.h"
#include "uDAVudadRegistrData.h"
#include "uGlobalEventHandler.h"

namespace {
// Pads the IČO to eight characters, so "1234567" becomes "01234567". An empty one is returned
// empty, otherwise the padding would show a row of zeros for a party without an IČO.
QString ico8(const QString& pIco) {
    const QString t = pIco.trimmed();
    return t.isEmpty() ? QString() : RIdiro::DA_PadLeft(QLatin1Char('0'), t, 8);
}
}  // namespace

TfrmDAVudadL::TfrmDAVudadL(db::Database* pDB, qint64 pIdEvident, const QString& pFiltr, QWidget* pParent)
    : QDialog(pParent), FIdEvident(pIdEvident), FFiltr(pFiltr) {
    setObjectName(QStringLiteral("frmDAVudadL"));
    setWindowTitle(QStringLiteral("VUREV"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setMinimumSize(400, 400);
    FSet = std::make_unique<db::DataSet>(pDB->defaultTransaction());
    FSet->setName(QStringLiteral("setHlavicka"));
    // These four fields are not in the query. They must be added before the set is opened, and
    // onCalcFields below fills them for each row from the party columns of the select.
    for (const char* f : {"cOdesIco", "cPrijIco"}) FSet->addCalculatedField(QLatin1String(f), db::FieldType::VarChar, 10);
    for (const char* f : {"cOdesIczIcp", "cPrijIczIcp"})
        FSet->addCalculatedField(QLatin1String(f), db::FieldType::VarChar, 100);
    FSet->onCalcFields = [](db::DataSet& s) {
        s.setValue(QStringLiteral("cOdesIco"), ico8(s.asString(QStringLiteral("ODES_ICO"))));
        s.setValue(QStringLiteral("cPrijIco"), ico8(s.asString(QStringLiteral("PRIJ_ICO"))));
        s.setValue(QStringLiteral("cOdesIczIcp"), TDAVudad::ShowIczNeboIcp(s.asString(QStringLiteral("ODES_ICZ")),
                                                                           s.asString(QStringLiteral("ODES_ICP"))));
        s.setValue(QStringLiteral("cPrijIczIcp"), TDAVudad::ShowIczNeboIcp(s.asString(QStringLiteral("PRIJ_ICZ")),
                                                                           s.asString(QStringLiteral("PRIJ_ICP"))));
    };

    auto* lay = new QVBoxLayout(this);
    grdHlavicka = new TADBGrid20(this);
    grdHlavicka->setObjectName(QStringLiteral("grdHlavicka"));
    grdHlavicka->ReadOnly = true;
    grdHlavicka->dgRowSelect = true;
    grdHlavicka->ColumnsSort = true;
    grdHlavicka->NastaveniSloupcuPovoleno = false;
    const struct {
        const char *pole, *titulek;
    } sloupce[] = {{"ELP_INTERNI_CISLO", "int. číslo"}, {"ELP_DATUM_PREDANI", "Datum zahájení"},
                   {"ODES_NAZEV", "Odesílatel Název"}, {"cOdesIco", "Odesílatel IČO"},
                   {"cOdesIczIcp", "Odesílatel Identifikátor"}, {"PRIJ_NAZEV", "Příjemce Název"},
                   {"cPrijIco", "Příjemce IČO"},       {"cPrijIczIcp", "Příjemce Identifikátor"}};
    for (const auto& c : sloupce)
        grdHlavicka->Columns().Add(QString::fromLatin1(c.pole), QString::fromUtf8(c.titulek));
    grdHlavicka->Loaded();
    // btnOK is created only below; the lambda reads the member at the time of the double click, so
    // the order does no harm.
    grdHlavicka->OnDblClick = [this](TADBGrid20&) { btnOK->click(); };
    lay->addWidget(grdHlavicka, 1);
    auto* tl = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("OK (F12)"), this);
    tl->addStretch();
    tl->addWidget(btnOK);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnOK, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 500);
    FormShow();
    grdHlavicka->SetDataSet(FSet.get());
}

// FSet is destroyed before the base class deletes the child grid, so the grid has to let go of it
// first.
TfrmDAVudadL::~TfrmDAVudadL() { grdHlavicka->SetDataSet(nullptr); }

void TfrmDAVudadL::FormShow() {
    // The set is closed before its SQL is replaced, which lets this method be called again to
    // reload the list.
    if (FSet->active()) FSet->close();
    // coalesce makes a null ELP_SABLONA count as 0, so records without the mark are listed and not
    // lost in the comparison.
    QString sql = TVudadRegistrData::ZakladniSql() +
                  QStringLiteral("\nwhere P.ELP_EVIDENT = :pID_SUB and coalesce(P.ELP_SABLONA, 0) = 0");
    // The brackets hold the caller's condition together. Without them a filter "A or B" would bind
    // as "evident and A, or B" and let in records of other evidents. A blank filter adds nothing,
    // since empty brackets would be invalid SQL.
    if (!FFiltr.trimmed().isEmpty()) sql += QStringLiteral(" and\n(") + FFiltr + QLatin1Char(')');
    // The newest transports come first, and ELP_ID settles the order of those with the same date.
    FSet->setSelectSql(sql + QStringLiteral("\norder by P.ELP_DATUM_PREDANI desc, P.ELP_ID desc"));
    FSet->setParam(QStringLiteral("pID_SUB"), FIdEvident);
    // This parameter does not appear in the text added here, unlike pID_SUB.
    FSet->setParam(QStringLiteral("pUserLogin"), TGeh::UserLogin(false));
    FSet->open();
}

void TfrmDAVudadL::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        // click() takes the same path as the mouse, and the return keeps the key from being
        // handled a second time by QDialog.
        btnOK->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmDAVudadL::OpenForm(db::Database* pDB, qint64 pIdEvident, qint64& pIdPre, const QString& pFiltr) {
    // Cleared first, so every unsuccessful way out leaves 0 with the caller.
    pIdPre = 0;
    TfrmDAVudadL f(pDB, pIdEvident, pFiltr);
    // exec() has to run before the emptiness test. OK pressed on an empty list counts as no
    // choice, as there is no row to read the id from.
    if (f.exec() != QDialog::Accepted || f.setHlavicka()->isEmpty()) return false;
    // The dialog object still exists after exec(), and with it the open set and its position.
    pIdPre = f.setHlavicka()->asInt64(QStringLiteral("ELP_ID"));
    return pIdPre != 0;
}
