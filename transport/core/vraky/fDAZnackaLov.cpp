#include "fDAZnackaLov.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAZnackaVyber.h"

bool TfrmDAZnackaLov::FiltrZapnut = true;

TfrmDAZnackaLov::TfrmDAZnackaLov(db::Database* pDb, QWidget* pOwner) : QDialog(pOwner), FDb(pDb) {
    setWindowTitle(QStringLiteral("Tovární značky"));
    db::Transaction* t = pDb->defaultTransaction();
    // Left open for the data set.
    if (!t->active()) t->start();
    FSet = std::make_unique<db::DataSet>(t);
    FSet->setName(QStringLiteral("setZnacky"));
    FSet->setSelectSql(QStringLiteral("select * from VRAK_ZNACKAMAISOH where ZOBRAZ = 1 order by NAZEV"));
    FSet->addCondition(QStringLiteral("FILTR"), QStringLiteral("ZOBRAZ_LOKALNI = 1"));
    if (FiltrZapnut) FSet->applyConditions();
    FSet->open();

    auto* lay = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    btnVyber = new QPushButton(QStringLiteral("Výběr značek "), this);
    btnVyber->setToolTip(QStringLiteral("Nastavit vlastní výběr značek"));
    chkFiltr = new QCheckBox(QStringLiteral("Aktivovat filtr"), this);
    chkFiltr->setToolTip(QStringLiteral("Filtrovat značky podle výběru"));
    chkFiltr->setChecked(FiltrZapnut);
    horni->addWidget(btnVyber);
    horni->addWidget(chkFiltr);
    horni->addStretch();
    lay->addLayout(horni);
    auto* panel = new QGroupBox(QStringLiteral("Značky"), this);
    auto* pl = new QVBoxLayout(panel);
    grdZnacky = new TADBGrid20(panel);
    grdZnacky->setObjectName(QStringLiteral("grdZnacky"));
    grdZnacky->ReadOnly = true;
    grdZnacky->dgRowSelect = true;
    grdZnacky->NastaveniSloupcuPovoleno = false;
    grdZnacky->Columns().Add(QStringLiteral("NAZEV"), QStringLiteral("Název"));
    grdZnacky->Loaded();
    grdZnacky->SetDataSet(FSet.get());
    grdZnacky->setMinimumSize(320, 320);
    grdZnacky->OnDblClick = [this](TADBGrid20&) { Potvrd(); };
    pl->addWidget(grdZnacky);
    lay->addWidget(panel, 1);
    PridejRadekOkStorno(this, lay, btnOk, btnStorno, true);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, [this] { Potvrd(); });
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), chkFiltr, &QCheckBox::toggled, this,
                   [this](bool on) { NastavFiltr(on); });
    guard::connect(DAlog::lcTransport(), btnVyber, &QPushButton::clicked, this, [this] {
        TfrmDAZnackaVyber f(this, FDb);
        if (f.exec() == QDialog::Accepted) Obnov();
    });
}

TfrmDAZnackaLov::~TfrmDAZnackaLov() {
    grdZnacky->SetDataSet(nullptr);
}

void TfrmDAZnackaLov::Obnov() {
    const QString kod = FSet->isEmpty() ? QString() : FSet->asString(QStringLiteral("KOD"));
    FSet->close();
    FSet->open();
    if (!kod.isEmpty()) FSet->locate(QStringLiteral("KOD"), kod);
}

void TfrmDAZnackaLov::NastavFiltr(bool pZapnut) {
    FiltrZapnut = pZapnut;
    if (chkFiltr->isChecked() != pZapnut) {
        const QSignalBlocker b(chkFiltr);
        chkFiltr->setChecked(pZapnut);
    }
    if (pZapnut)
        FSet->applyConditions();
    else
        FSet->cancelConditions();
    Obnov();
}

bool TfrmDAZnackaLov::Najdi(const QString& pNazev, const QString& pKod) {
    const db::LocateOptions o = db::LocateCaseInsensitive | db::LocatePartialKey;
    if (!pNazev.isEmpty() && FSet->locate(QStringLiteral("NAZEV"), pNazev.toUpper(), o)) return true;
    if (!pKod.isEmpty())
        return FSet->locate(QStringLiteral("KOD"), RIdiro::DA_RemoveDiacritics(pKod.toUpper()), o);
    return false;
}

void TfrmDAZnackaLov::Potvrd() {
    if (!FSet->isEmpty()) accept();
}

void TfrmDAZnackaLov::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnOk)) QDialog::keyPressEvent(pEvent);
}

bool TfrmDAZnackaLov::ZnackaLov(QWidget* pOwner, db::Database* pDb, QString& pNazev, QString& pKod) {
    TfrmDAZnackaLov f(pDb, pOwner);
    f.Najdi(pNazev, pKod);
    if (f.exec() != QDialog::Accepted || f.DataSet()->isEmpty()) return false;
    pKod = f.DataSet()->asString(QStringLiteral("KOD"));
    pNazev = f.DataSet()->asString(QStringLiteral("NAZEV"));
    return true;
}
