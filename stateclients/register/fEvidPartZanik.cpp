#include "fEvidPartZanik.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "Db.h"
#include "RIdiro.h"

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
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    top->addWidget(close);
    top->addStretch();
    lay->addLayout(top);
    grdZanik = new TDBGrid(this);
    grdZanik->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdZanik->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdZanik->setSortingEnabled(false);
    grdZanik->AddColumn(QStringLiteral("ICO_TEXT"), QStringLiteral("IČO"));
    grdZanik->AddColumn(QStringLiteral("NUTS5"), QStringLiteral("ZÚJ"));
    grdZanik->AddColumn(QStringLiteral("NAZEV1"), QStringLiteral("Název"));
    grdZanik->AddColumn(QStringLiteral("ULICE"), QStringLiteral("Ulice"));
    grdZanik->AddColumn(QStringLiteral("OBEC"), QStringLiteral("Obec"));
    grdZanik->AddColumn(QStringLiteral("DATZANIK"), QStringLiteral("Datum zániku"));
    lay->addWidget(grdZanik);
    resize(900, 500);
}

TfrmEvidPartZanik::~TfrmEvidPartZanik() {
    grdZanik->SetDataSet(nullptr);
    if (m_dataSet->active()) m_dataSet->close();
}

void TfrmEvidPartZanik::Otevrit() {
    if (m_dataSet->active()) m_dataSet->close();
    db::Transaction* t = m_dataSet->transaction();
    if (!t->active()) t->start();
    // The IČO is shown with eight digits, leading zeros.
    m_dataSet->setSelectSql(QStringLiteral(
        "SELECT TMP.ICO, LPAD(CAST(TMP.ICO AS VARCHAR(8)), 8, '0') AS ICO_TEXT, SUB.NAZEV1, SUB.NUTS5, SUB.ULICE,"
        " SUB.OBEC, TMP.DATZANIK FROM %1 TMP LEFT JOIN SUBJEKT SUB ON SUB.ICO = TMP.ICO AND SUB.KOD_PRO = '0'"
        " ORDER BY TMP.ICO").arg(m_tabulka));
    m_dataSet->open();
    grdZanik->SetDataSet(m_dataSet.get());
}

void TfrmEvidPartZanik::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    if (!m_dataSet->active()) Otevrit();
}

void TfrmEvidPartZanik::done(int pResult) {
    grdZanik->SetDataSet(nullptr);
    if (m_dataSet->active()) m_dataSet->close();
    QDialog::done(pResult);
}
