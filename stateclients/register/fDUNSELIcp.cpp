/*
 * Shows the establishments of one subject in the upper grid and the activities of the current one
 * in a second grid below. The base class runs the window and calls the overridden steps; this
 * class supplies the query, links the second data set once the first is open, and copies the
 * chosen row into the result. The look-up of a single address is separate: it is static, needs no
 * window and queries the register directly.
 */
#include "fDUNSELIcp.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "DAdunsel.h"
#include "Db.h"
#include "RIdiro.h"

TfrmDUNSELIcp::TfrmDUNSELIcp() {
    setObjectName(QStringLiteral("frmDUNSELIcp"));
    setWindowTitle(QStringLiteral("Vyhledání IČP v databázi DUNSEL"));
    pnlTitle->setText(QStringLiteral("DUNSEL databáze provozoven (IČP)"));
    NastavSloupce({{QStringLiteral("ICZ"), QStringLiteral("IČZ")},
                   {QStringLiteral("ICP"), QStringLiteral("IČP")},
                   {QStringLiteral("ULICE"), QStringLiteral("Ulice")},
                   {QStringLiteral("OBEC"), QStringLiteral("Obec")},
                   {QStringLiteral("PSC"), QStringLiteral("PSČ")},
                   {QStringLiteral("ZUJ"), QStringLiteral("ZÚJ")},
                   {QStringLiteral("PLATNOST_OD"), QStringLiteral("Platnost od")},
                   {QStringLiteral("PLATNOST_DO"), QStringLiteral("Platnost do")}});
    // Works in the base window's transaction pTr. The :ID parameter has no value yet;
    // PoOtevreniMasteru sets it before the set is opened. The left join keeps an activity whose
    // name is not in CINNOSTI.
    pSetCinnost = std::make_unique<db::DataSet>(pTr.get());
    pSetCinnost->setName(QStringLiteral("pSetCinnost"));
    pSetCinnost->setSelectSql(QStringLiteral(
        "SELECT CINNOSTI.POPIS, RZP_CINNOST.PLATNOST_OD, RZP_CINNOST.PLATNOST_DO FROM RZP_CINNOST"
        " LEFT JOIN CINNOSTI ON CINNOSTI.ID_CINNOST = RZP_CINNOST.ID_CINNOST"
        " WHERE RZP_CINNOST.ID_PROVOZ = :ID"));
    // The grid belongs to its parent pnlBottom, as usual in Qt, while its data set belongs to the
    // unique_ptr of this class.
    grdCinnost = new TADBGrid20(pnlBottom);
    grdCinnost->setObjectName(QStringLiteral("grdCinnost"));
    grdCinnost->ReadOnly = true;
    grdCinnost->Columns().Add(QStringLiteral("POPIS"), QStringLiteral("Název činnosti"));
    grdCinnost->Columns().Add(QStringLiteral("PLATNOST_OD"), QStringLiteral("Zahájení"));
    grdCinnost->Columns().Add(QStringLiteral("PLATNOST_DO"), QStringLiteral("Ukončení"));
    grdCinnost->Loaded();
    pnlBottom->layout()->addWidget(grdCinnost);
    resize(width(), 488 + 60);
}

TfrmDUNSELIcp::~TfrmDUNSELIcp() {
    // The data set is destroyed with the members of this class, but the grid lives on until the
    // base part deletes its widgets. It is detached first so that it does not hold a pointer to a
    // destroyed data set.
    grdCinnost->SetDataSet(nullptr);
    if (pSetCinnost->active()) pSetCinnost->close();
}

TfrmDUNSELIczIcpBase* TfrmDUNSELIcp::VytvorFormular() {
    return new TfrmDUNSELIcp;
}

bool TfrmDUNSELIcp::OpenForm(const QString& pIco, quint16 pRok, db::Database* pDbDunsel, db::Database* pDbMain,
                             TDUNSELAdresa& pVyber, TDunselIczOtevreni pOtevreni, const QString& pNazev,
                             const QString& pKraj) {
    return OpenFormZ(&TfrmDUNSELIcp::VytvorFormular, pIco, pRok, pDbDunsel, pDbMain, pVyber, pOtevreni, pNazev,
                     pKraj);
}

// The columns ICZ, ID_ZRZ and both validity dates are typed nulls, which keeps the field names
// that the column list set in the constructor refers to. ID is the establishment's key and drives
// the activity query.
QString TfrmDUNSELIcp::GetMasterSql() {
    return QStringLiteral(
        "SELECT CAST(NULL AS VARCHAR(8)) AS ICZ, ID_PROVOZ AS ID, CAST(NULL AS NUMERIC(12, 0)) AS ID_ZRZ, ICO, ICP,"
        " ULICE, OBEC, PSC, ZUJ, CAST(NULL AS DATE) AS PLATNOST_OD, CAST(NULL AS DATE) AS PLATNOST_DO"
        " FROM RZP_PROVOZ WHERE ICO = :ICO");
}

// The base step runs first. The parameter is then set by hand for the row that is current now, and
// an open activity set is closed before that, so that it is read again with the new value. The
// link and the grid are connected only if they are not already.
void TfrmDUNSELIcp::PoOtevreniMasteru() {
    TfrmDUNSELIczIcpBase::PoOtevreniMasteru();
    // The activities follow the current establishment (reopened at every move).
    if (pSetCinnost->master() != pSetMaster.get())
        pSetCinnost->setMaster(pSetMaster.get(), {{QStringLiteral("ID"), QStringLiteral("ID")}});
    if (pSetCinnost->active()) pSetCinnost->close();
    pSetCinnost->setParam(QStringLiteral("ID"), pSetMaster->value(QStringLiteral("ID")));
    pSetCinnost->open();
    if (grdCinnost->DataSet() != pSetCinnost.get()) grdCinnost->SetDataSet(pSetCinnost.get());
}

// The columns hidden here are those the query fills with nulls. Sorting comes before the search
// for the preset row, so the position chosen last is the one that stays.
void TfrmDUNSELIcp::Zobrazeni() {
    TfrmDUNSELIczIcpBase::Zobrazeni();
    SloupecViditelny(QStringLiteral("ICZ"), false);
    SloupecViditelny(QStringLiteral("PLATNOST_OD"), false);
    SloupecViditelny(QStringLiteral("PLATNOST_DO"), false);
    grdMaster->p_RoztahniSloupceDoOkna();
    grdCinnost->p_RoztahniSloupceDoOkna();
    grdMaster->p_Sort(QStringLiteral("ICP"), true);
    grdCinnost->p_Sort(QStringLiteral("POPIS"), true);
    // A preset IČP that is found stays the current row; with none, or one that is not in the list,
    // the first row is taken.
    if (fvPresetIcp.isEmpty() || !pSetMaster->locate(QStringLiteral("ICP"), fvPresetIcp)) pSetMaster->first();
    grdMaster->setFocus();
}

// The subject number comes from fvIco and is handed over even when no row can be chosen; the
// address fields are then left as they were.
void TfrmDUNSELIcp::PrevezmiVyber() {
    fvVyber.ICO = fvIco;
    if (!pSetMaster->active() || pSetMaster->isEmpty()) return;
    fvVyber.ICP = pSetMaster->asString(QStringLiteral("ICP"));
    fvVyber.Ulice = pSetMaster->asString(QStringLiteral("ULICE"));
    fvVyber.Obec = pSetMaster->asString(QStringLiteral("OBEC"));
    fvVyber.PSC = pSetMaster->asString(QStringLiteral("PSC"));
    fvVyber.ZUJ = pSetMaster->asString(QStringLiteral("ZUJ"));
}

// Takes the trimmed ICP as its only key and returns false on an empty one. The fields of pSubjekt
// are written only after a row was found, so a false result leaves them unchanged.
bool TfrmDUNSELIcp::GetSubjekt(db::Database* pDbDunsel, TDUNSELAdresa& pSubjekt) {
    if (pSubjekt.ICP.trimmed().isEmpty() || !pDbDunsel) return false;
    QString error;
    // The connection has to be open before the register's content is checked, and that check has
    // to pass before RZP_PROVOZ is queried. Only a failed opening shows a message.
    if (!DAdunsel::DunselOtevrit(pDbDunsel, error)) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při připojení databáze DUNSEL\r\n") + error);
        return false;
    }
    if (!DAdunsel::DunselObsahujeIczIcp(pDbDunsel, true)) return false;
    db::Query q(pDbDunsel->defaultTransaction());
    q.setSql(QStringLiteral("SELECT FIRST 1 ICO, ICP, ULICE, OBEC, PSC, ZUJ FROM RZP_PROVOZ WHERE ICP = :ICP"));
    q.setParam(QStringLiteral("ICP"), pSubjekt.ICP.trimmed());
    q.execQuery();
    if (q.eof()) return false;
    pSubjekt.ICO = q.asString(QStringLiteral("ICO"));
    pSubjekt.Ulice = q.asString(QStringLiteral("ULICE"));
    pSubjekt.Obec = q.asString(QStringLiteral("OBEC"));
    pSubjekt.PSC = q.asString(QStringLiteral("PSC"));
    pSubjekt.ZUJ = q.asString(QStringLiteral("ZUJ"));
    return true;
}
