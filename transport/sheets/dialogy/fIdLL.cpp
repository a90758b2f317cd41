#include "fIdLL.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "ADBGrid.h"
#include "ADialog.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAerror.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAVudadRegistr.h"
#include "uGlobalEventHandler.h"

std::function<int(TfrmIdLL&)> TfrmIdLL::OnExecModal;

TfrmIdLL::TfrmIdLL(db::Database* pDb, bool pSablony, QWidget* pParent)
    : QDialog(pParent), FSablony(pSablony), FDb(pDb) {
    setObjectName(QStringLiteral("frmIdLL"));
    setWindowTitle(QStringLiteral("Identifikační listy nebezpečných odpadů"));
    FIdList.Init();
    FIdListFiltr.Init();
    FFormParams.Init();
    FFormParams.FormDesign = true;
    FFormParams.GridColumns = true;

    FSet = std::make_unique<db::DataSet>(FDb ? FDb->defaultTransaction() : nullptr);
    FSet->setName(QStringLiteral("setIdLL"));
    FSet->addCalculatedField(QStringLiteral("cKtg"), db::FieldType::VarChar, 3);
    // Whether the sheet is a template: a Boolean, drawn by the grid as a check box.
    FSet->addCalculatedField(QStringLiteral("cSablona"), db::FieldType::Boolean, 0);
    FSet->onCalcFields = [this](db::DataSet& s) {
        // A sheet whose catalogue category differs from its own shows both, e.g. O/N.
        const QString ktg = s.asString(QStringLiteral("KTG")).trimmed();
        const QString katalog = FKtgKatalogu >= 0 ? s.value(FKtgKatalogu).toString().trimmed() : QString();
        s.setValue(QStringLiteral("cKtg"),
                   !katalog.isEmpty() && katalog != ktg ? katalog + QLatin1Char('/') + ktg : ktg);
        s.setValue(QStringLiteral("cSablona"), s.asInt64(QStringLiteral("SABLONA")) != 0);
    };

    auto* lay = new QVBoxLayout(this);
    auto* tl = new QHBoxLayout;
    btnRefresh = new QPushButton(QStringLiteral("Obnova dat"), this);
    btnRefresh->setObjectName(QStringLiteral("aRefresh"));
    btnRefresh->setShortcut(Qt::Key_F5);
    btnFind = new QPushButton(QStringLiteral("Hledat"), this);
    btnFind->setObjectName(QStringLiteral("aFind"));
    btnFind->setShortcut(Qt::Key_F3);
    btnKonec = new QPushButton(QStringLiteral("Zavřít"), this);
    btnKonec->setObjectName(QStringLiteral("aKonec"));
    for (QPushButton* b : {btnRefresh, btnFind}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    tl->addStretch();
    btnKonec->setAutoDefault(false);
    tl->addWidget(btnKonec);
    lay->addLayout(tl);

    grdIdLL = new TADBGrid(this);
    grdIdLL->setObjectName(QStringLiteral("grdIdLL"));
    grdIdLL->dgRowSelect = true;
    grdIdLL->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdIdLL->AddColumn(QStringLiteral("KOD_ODP"), QStringLiteral("Kód odpadu"));
    grdIdLL->AddColumn(QStringLiteral("UNCISLO"), QStringLiteral("UN číslo"));
    grdIdLL->AddColumn(QStringLiteral("cKtg"), QStringLiteral("Ktg."));
    grdIdLL->AddColumn(QStringLiteral("NAZEV"), QStringLiteral("Název odpadu"));
    if (FSablony) grdIdLL->AddColumn(QStringLiteral("cSablona"), QStringLiteral("Šablona"));
    grdIdLL->AddColumn(QStringLiteral("POPIS"), QStringLiteral("Popis identifikačního listu"));
    grdIdLL->SetFindField(QStringLiteral("KOD_ODP"));
    grdIdLL->setMinimumSize(760, 320);
    grdIdLL->OnDblClick = [this](TADBGrid&) { accept(); };
    lay->addWidget(grdIdLL, 1);

    auto* dl = new QHBoxLayout;
    chkFiltr = new QCheckBox(QStringLiteral("Filtrovat"), this);
    chkFiltr->setObjectName(QStringLiteral("chkFiltr"));
    dl->addWidget(chkFiltr);
    dl->addStretch();
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->setAutoDefault(false);
    dl->addWidget(btnOk);
    dl->addWidget(btnStorno);
    lay->addLayout(dl);
    // Room for the catalogue's long waste names beside the codes and the description.
    resize(1240, 520);

    guard::connect(DAlog::lcTransport(), btnRefresh, &QPushButton::clicked, this, [this] { p_Obnov(); });
    guard::connect(DAlog::lcTransport(), btnFind, &QPushButton::clicked, this, [this] { grdIdLL->DoFind(); });
    guard::connect(DAlog::lcTransport(), btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), chkFiltr, &QCheckBox::clicked, this, [this] {
        if (m_zobrazen) p_Obnov();
    });
}

TfrmIdLL::~TfrmIdLL() {
    grdIdLL->SetDataSet(nullptr);
}

bool TfrmIdLL::p_FiltrMaKod() const {
    return !FIdListFiltr.KOD_ODP.trimmed().isEmpty();
}

bool TfrmIdLL::p_Obnov() {
    QStringList kde;
    QVariantMap params;
    if (chkFiltr->isChecked() && p_FiltrMaKod()) {
        const TIdentifikacniList& f = FIdListFiltr;
        if (RIdiro::DA_IsKodOdpLength(f.KOD_ODP)) {
            kde << QStringLiteral("IDL.KOD_ODP = :F_KOD");
            params.insert(QStringLiteral("F_KOD"), f.KOD_ODP.trimmed());
        }
        if (!f.KTG.isEmpty()) {
            kde << QStringLiteral("IDL.KTG = :F_KTG");
            params.insert(QStringLiteral("F_KTG"), f.KTG);
        }
        if (!f.UPRES.isEmpty()) {
            kde << QStringLiteral("IDL.UPRES = :F_UPRES");
            params.insert(QStringLiteral("F_UPRES"), f.UPRES);
        }
        if (!f.UNCISLO.isEmpty()) {
            kde << QStringLiteral("IDL.UNCISLO = :F_UN");
            params.insert(QStringLiteral("F_UN"), f.UNCISLO);
        }
        if (f.ID_SUBV > 0) {
            kde << QStringLiteral("(IDL.ID_SUBV = :F_SUBV or IDL.ID_SUBV is null)");
            params.insert(QStringLiteral("F_SUBV"), f.ID_SUBV);
        }
    }
    if (!FSablony) kde << QStringLiteral("(IDL.SABLONA is not null and IDL.SABLONA = 0)");
    QString sql = TIdList::GetZakladniSql(fvDateFrom);
    if (!kde.isEmpty()) sql += QStringLiteral("\r\nwhere ") + kde.join(QStringLiteral(" and "));
    qint64 klic = 0;
    if (FSet->active()) {
        // The order the grid set is kept.
        static const QRegularExpression razeni(QStringLiteral("\\border\\s+by\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
        const QString stary = FSet->selectSql();
        const qsizetype i = stary.lastIndexOf(razeni);
        if (i >= 0) sql += QStringLiteral("\r\n") + stary.mid(i);
        if (!FSet->isEmpty()) klic = FSet->asInt64(QStringLiteral("ID_IDL"));
    }
    const bool grid = grdIdLL->DataSet() != nullptr;
    if (grid) grdIdLL->SetDataSet(nullptr);
    try {
        FSet->close();
        FSet->setSelectSql(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it) FSet->setParam(it.key(), it.value());
        FSet->setParam(QStringLiteral("pUziv"), TGeh::UserLogin(false));
        FSet->open();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při zobrazení přehledu došlo k chybě!\r\n") +
                            DAerror::DA_GetExceptionText(e));
        return false;
    }
    FKtgKatalogu = -1;
    bool prvni = true;
    for (int i = 0; i < FSet->fieldCount(); ++i)
        if (FSet->field(i).name.compare(QLatin1String("KTG"), Qt::CaseInsensitive) == 0) {
            if (!prvni) {
                FKtgKatalogu = i;
                break;
            }
            prvni = false;
        }
    grdIdLL->SetDataSet(FSet.get());
    if (!grid) grdIdLL->Loaded();
    if (klic > 0) FSet->locate(QStringLiteral("ID_IDL"), klic);
    return true;
}

void TfrmIdLL::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    if (m_zobrazen) return;
    chkFiltr->setVisible(p_FiltrMaKod());
    chkFiltr->setChecked(p_FiltrMaKod());
    p_Obnov();
    grdIdLL->StretchColumns();
    TFormDesign::p_LoadDesign(this, FFormParams, QString());
    if (!FSet->selectSql().contains(QStringLiteral("order by"), Qt::CaseInsensitive))
        grdIdLL->SortInicialize(0, false);
    grdIdLL->setFocus();
    m_zobrazen = true;
}

void TfrmIdLL::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->modifiers() == Qt::NoModifier && pEvent->key() == Qt::Key_F12) {
        accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);  // Esc cancels
}

void TfrmIdLL::done(int pResult) {
    if (pResult == QDialog::Accepted) {
        FIdList.Init();
        if (FSet->active() && !FSet->isEmpty()) FIdList.ByIdL(FSet->asInt64(QStringLiteral("ID_IDL")));
    }
    TFormDesign::p_SaveDesign(this, FFormParams, QString());
    QDialog::done(pResult);
}

int TfrmIdLL::exec() {
    return ZobrazenyModalniBeh(*this, OnExecModal);
}

bool TfrmIdLL::OpenForm(db::Database* pDb, bool pSablony, TIdentifikacniList& pIdList, const QDate& pDate) {
    TfrmIdLL f(pDb, pSablony);
    f.fvDateFrom = pDate;
    f.FIdListFiltr = pIdList;
    pIdList.Init();
    if (!pDb) return false;
    DAapp::CenterOnMainForm(&f);
    if (f.exec() != QDialog::Accepted) return false;
    pIdList = f.FIdList;
    return true;
}

void TfrmIdLL::Install() {
    gVudadRegistr.VyberIdentifikacniList = [](db::Database* pDb, bool pSablony, const QDate& pDatum,
                                              TIdentifikacniList& pList) {
        return TfrmIdLL::OpenForm(pDb, pSablony, pList, pDatum);
    };
}
