/*
 * Lists the subjects named in a caller's table of IČO numbers and cease dates, with names and
 * addresses looked up in SUBJEKT. Construction builds the widgets and an unopened data set on the
 * main database's default transaction; the query runs when the window is shown. Ending the dialog
 * detaches the grid and closes the set, so the next showing reads the table again.
 */
#include "fEvidPartZanik.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "DAoffice.h"
#include "Db.h"
#include "RIdiro.h"

// The table name is checked here because Otevrit pastes it into the SQL text, where a parameter
// cannot stand for a table. pMainDb must not be null, since its transaction is fetched at once.
TfrmEvidPartZanik::TfrmEvidPartZanik(db::Database* pMainDb, db::Database* pDunselDb, const QString& pTabulka,
                                     QWidget* pParent)
    : QDialog(pParent), m_dunselDb(pDunselDb), m_tabulka(db::checkIdentifier(pTabulka)) {
    setWindowTitle(QStringLiteral("Zaniklé subjekty uvedené v evidenci odpadů jako evident nebo partner"));
    setSizeGripEnabled(true);
    m_dataSet = std::make_unique<db::DataSet>(pMainDb->defaultTransaction());
    auto* lay = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("Zavřít"));
    close->setToolTip(QStringLiteral("Zavřít"));
    guard::connect(DAlog::lcStateClients(), close, &QToolButton::clicked, this, &QDialog::reject);
    top->addWidget(close);

    aExportExcel = new QAction(QStringLiteral("Exportovat do MS Excel"), this);
    aExportCalc = new QAction(QStringLiteral("Exportovat do formátu OpenDocument"), this);
    popExport = new QMenu(this);
    popExport->addAction(aExportExcel);
    popExport->addAction(aExportCalc);
    btnExport = new QToolButton(this);
    btnExport->setText(QStringLiteral("Exportovat do MS Excel"));
    btnExport->setToolTip(QStringLiteral("Exportovat do MS Excel"));
    btnExport->setMenu(popExport);
    btnExport->setPopupMode(QToolButton::MenuButtonPopup);
    guard::connect(DAlog::lcStateClients(), btnExport, &QToolButton::clicked, aExportExcel,
                   &QAction::trigger);
    // The lambdas read grdZanik when triggered, so the grid may be created after these
    // connections.
    guard::connect(DAlog::lcStateClients(), aExportExcel, &QAction::triggered, this,
                   [this] { DAoffice::DA_ExportGridToExcel(grdZanik, QString(), false, true, 0); });
    guard::connect(DAlog::lcStateClients(), aExportCalc, &QAction::triggered, this,
                   [this] { DAoffice::DA_ExportGridToCalc(grdZanik, QString(), false, true); });
    top->addWidget(btnExport);
    top->addStretch();
    lay->addLayout(top);

    grdZanik = new TADBGrid20(this);
    grdZanik->setObjectName(QStringLiteral("grdZanik"));
    grdZanik->ReadOnly = true;
    grdZanik->dgRowSelect = true;
    grdZanik->ColumnsSort = true;
    grdZanik->dgColumnResize = true;
    grdZanik->NastaveniSloupcuPovoleno = true;
    // The field names must match the columns of the SELECT in Otevrit.
    grdZanik->Columns().Add(QStringLiteral("ICO_TEXT"), QStringLiteral("IČO"));
    grdZanik->Columns().Add(QStringLiteral("NUTS5"), QStringLiteral("ZÚJ"));
    grdZanik->Columns().Add(QStringLiteral("NAZEV1"), QStringLiteral("Název"));
    grdZanik->Columns().Add(QStringLiteral("ULICE"), QStringLiteral("Ulice"));
    grdZanik->Columns().Add(QStringLiteral("OBEC"), QStringLiteral("Obec"));
    grdZanik->Columns().Add(QStringLiteral("DATZANIK"), QStringLiteral("Datum zániku"))->SetAlignment(Qt::AlignHCenter);
    grdZanik->Loaded();
    lay->addWidget(grdZanik);
    resize(900, 500);
}

TfrmEvidPartZanik::~TfrmEvidPartZanik() {
    // The member m_dataSet is destroyed before QWidget deletes the child grid, so the grid has to
    // let go of it first.
    grdZanik->SetDataSet(nullptr);
    if (m_dataSet->active()) m_dataSet->close();
}

void TfrmEvidPartZanik::Otevrit() {
    if (m_dataSet->active()) m_dataSet->close();
    db::Transaction* t = m_dataSet->transaction();
    // Left open for the window's data set.
    if (!t->active()) t->start();
    // The IČO is shown with eight digits, leading zeros.
    m_dataSet->setSelectSql(QStringLiteral(
        "SELECT TMP.ICO, LPAD(CAST(TMP.ICO AS VARCHAR(8)), 8, '0') AS ICO_TEXT, SUB.NAZEV1, SUB.NUTS5, SUB.ULICE,"
        " SUB.OBEC, TMP.DATZANIK FROM %1 TMP LEFT JOIN SUBJEKT SUB ON SUB.ICO = TMP.ICO AND SUB.KOD_PRO = '0'"
        " ORDER BY TMP.ICO").arg(m_tabulka));
    // The KOD_PRO condition stands in the join, not in a WHERE, so a number without such a SUBJEKT
    // row is still listed, with its name and address null.
    m_dataSet->open();
    grdZanik->SetDataSet(m_dataSet.get());
}

void TfrmEvidPartZanik::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // A show event also comes when a hidden window returns; a set still open is then kept and not
    // read again.
    if (!m_dataSet->active()) Otevrit();
}

void TfrmEvidPartZanik::done(int pResult) {
    // Accepting and rejecting the dialog both end here. The grid is detached before the set
    // closes; the transaction is left as it is.
    grdZanik->SetDataSet(nullptr);
    if (m_dataSet->active()) m_dataSet->close();
    QDialog::done(pResult);
}
