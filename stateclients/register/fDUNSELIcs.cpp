/*
 * Turns the facility window into one for stores by changing its captions, hiding what does not
 * apply and overriding a few of its methods. Opening goes through the inherited OpenFormZ, which
 * creates the window with the factory method given here. The identifier is still read from the
 * field ICZ; only its titles say IČS.
 */
#include "fDUNSELIcs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "ADBGrid20.h"
#include "Db.h"

TfrmDUNSELIcs::TfrmDUNSELIcs() {
    setObjectName(QStringLiteral("frmDUNSELIcs"));
    setWindowTitle(QStringLiteral("Vyhledávání IČS v databázi DUNSEL"));
    pnlTitle->setText(QStringLiteral("DUNSEL databáze skladů (IČS)"));
    pnlInfo->setText(InfoText(QStringLiteral("Databáze skladů (IČS)")));
    btnZuzuZar->setText(QStringLiteral("Detail skladu v ZUZU"));
    grdMaster->p_SetColumnTitle(QStringLiteral("ICZ"), QStringLiteral("IČS"));
    SloupecViditelny(QStringLiteral("cTyp"), false);
    // Both pages are looked up by their widget and not by a fixed number, so the order of the tabs
    // does not matter.
    pcDetail->setTabVisible(pcDetail->indexOf(tsCinnost), false);
    pcDetail->setTabVisible(pcDetail->indexOf(tsOdp), false);
}

TfrmDUNSELIczIcpBase* TfrmDUNSELIcs::VytvorFormular() {
    auto* w = new TfrmDUNSELIcs;
    w->boxHistorie->hide();
    return w;
}

bool TfrmDUNSELIcs::OpenForm(const QString& pIco, quint16 pRok, db::Database* pDbDunsel, db::Database* pDbMain,
                             TDUNSELAdresa& pVyber, TDunselIczOtevreni pOtevreni, const QString& pNazev,
                             const QString& pKraj) {
    return OpenFormZ(&TfrmDUNSELIcs::VytvorFormular, pIco, pRok, pDbDunsel, pDbMain, pVyber, pOtevreni, pNazev,
                     pKraj);
}

QString TfrmDUNSELIcs::HlavickaIdentifikatoru() const {
    return QStringLiteral("IČS skladu: %1").arg(fvPresetId);
}

void TfrmDUNSELIcs::PopisyPoli() {
    TfrmDUNSELIcz::PopisyPoli();
    // A data set without the field gives -1, and the title is then left alone.
    const int i = pSetMaster->fieldIndex(QStringLiteral("ICZ"));
    if (i >= 0) pSetMaster->field(i).displayName = QStringLiteral("IČS");
}

QWidget* TfrmDUNSELIcs::VychoziStranka() const {
    // The activity and waste pages are hidden in this window, so it starts on the history page.
    return tsHist;
}

QString TfrmDUNSELIcs::OdkazZuzu() const {
    // An empty text means no link, as there is no current store to show.
    if (!pSetMaster->active() || pSetMaster->isEmpty()) return QString();
    return ZuzuAdresa + QStringLiteral("/RegistrSkladu/Main/SkladDetail?icz=") +
           QString::fromLatin1(QUrl::toPercentEncoding(pSetMaster->asString(QStringLiteral("ID_ZRZ"))));
}
