#include "fDunselView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "Db.h"
#include "RIdiro.h"

TfrmDunselView::TfrmDunselView(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Prohlížeč databáze DUNSEL"));
    auto* lay = new QVBoxLayout(this);
    grdRes = new TDBGrid(this);
    grdRes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    struct Col {
        const char *field, *title;
    } cols[] = {{"ICO", "IČO"},       {"NAZEV", "Název"},   {"ULICE", "Ulice"},          {"OBEC", "Obec"},
                {"PSC", "PSČ"},       {"ZUJ", "ZÚJ"},       {"FORMA", "Právní forma"},   {"OKEC6A", "OKEČ"},
                {"DATVZN", "Vznik"}, {"DATZAN", "Zánik"}};
    for (const Col& c : cols) grdRes->AddColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
    lay->addWidget(grdRes);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Přijmout"), this);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(storno);
    lay->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TfrmDunselView::prijmout);
    connect(storno, &QPushButton::clicked, this, &TfrmDunselView::reject);
    connect(grdRes, &QAbstractItemView::doubleClicked, this, &TfrmDunselView::prijmout);
    resize(900, 500);
}

void TfrmDunselView::prijmout() {
    bCancel = false;
    accept();
}

void TfrmDunselView::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        prijmout();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmDunselView::Vyber(db::DataSet& pHits) {
    bCancel = true;
    grdRes->SetDataSet(&pHits);
    if (!RIdiro::DA_IsHeadless()) exec();
    grdRes->SetDataSet(nullptr);
    return !bCancel;
}

TfrmDunselView* TfrmDunselView::Instance() {
    static TfrmDunselView* w = nullptr;
    if (!w) w = new TfrmDunselView;
    return w;
}
