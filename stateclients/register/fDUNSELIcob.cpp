/*
 * Turns the facility window into one for traders by changing its captions, hiding what does not
 * apply and overriding a few of its methods. Opening goes through the inherited OpenFormZ, which
 * is given the factory method of this class. In the data the identifier keeps the field name ICZ;
 * only the texts shown to the user say IČOB.
 */
#include "fDUNSELIcob.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "ADBGrid20.h"
#include "Db.h"

TfrmDUNSELIcob::TfrmDUNSELIcob() {
    setObjectName(QStringLiteral("frmDUNSELIcob"));
    setWindowTitle(QStringLiteral("Vyhledávání IČOB v databázi DUNSEL"));
    pnlTitle->setText(QStringLiteral("DUNSEL databáze obchodníků (IČOB)"));
    pnlInfo->setText(InfoText(QStringLiteral("Databáze obchodníků (IČOB)")));
    btnZuzuZar->setText(QStringLiteral("Detail obchodníka v ZUZU"));
    grdMaster->p_SetColumnTitle(QStringLiteral("ICZ"), QStringLiteral("IČOB"));
    SloupecViditelny(QStringLiteral("cTyp"), false);
    pcDetail->setTabVisible(pcDetail->indexOf(tsCinnost), false);
}

TfrmDUNSELIczIcpBase* TfrmDUNSELIcob::VytvorFormular() {
    auto* w = new TfrmDUNSELIcob;
    w->boxHistorie->hide();
    return w;
}

bool TfrmDUNSELIcob::OpenForm(const QString& pIco, quint16 pRok, db::Database* pDbDunsel, db::Database* pDbMain,
                             TDUNSELAdresa& pVyber, TDunselIczOtevreni pOtevreni, const QString& pNazev,
                             const QString& pKraj) {
    return OpenFormZ(&TfrmDUNSELIcob::VytvorFormular, pIco, pRok, pDbDunsel, pDbMain, pVyber, pOtevreni, pNazev,
                     pKraj);
}

QString TfrmDUNSELIcob::HlavickaIdentifikatoru() const {
    return QStringLiteral("IČOB obchodníka: %1").arg(fvPresetId);
}

void TfrmDUNSELIcob::PopisyPoli() {
    // The inherited names are set first, so that the one for ICZ can then be replaced.
    TfrmDUNSELIcz::PopisyPoli();
    const int i = pSetMaster->fieldIndex(QStringLiteral("ICZ"));
    if (i >= 0) pSetMaster->field(i).displayName = QStringLiteral("IČOB");
}

QWidget* TfrmDUNSELIcob::VychoziStranka() const {
    // The activity page is hidden in this window, so the start page has to be another one.
    return tsOdp;
}

QString TfrmDUNSELIcob::OdkazZuzu() const {
    // Without a current row there is no link. The key is percent-encoded because it goes into a
    // query string.
    if (!pSetMaster->active() || pSetMaster->isEmpty()) return QString();
    return ZuzuAdresa + QStringLiteral("/RegistrZarizeni/Obchodnik/ObchodnikDetail?icob=") +
           QString::fromLatin1(QUrl::toPercentEncoding(pSetMaster->asString(QStringLiteral("ID_ZRZ"))));
}
