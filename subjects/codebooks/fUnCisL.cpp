/*
 * Shows the UN numbers of the ADR table as a look-up list, with the transport category turned into
 * words by a calculated field. The constructor prepares a default query, which LovVstupy may
 * replace with the one from the request before it opens the list.
 */
#include "fUnCisL.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ADBGrid.h"
#include "Db.h"

TfrmUnCisL::TfrmUnCisL(db::Database* pDb, QWidget* pParent) : TfrmCisLovBase(pParent) {
    setWindowTitle(QStringLiteral("UN kódy dle ADR"));
    resize(820, 500);
    auto* l = new QVBoxLayout(this);
    Panel1 = new QLabel(this);
    Panel1->setAlignment(Qt::AlignCenter);
    l->addWidget(Panel1);
    setUnCis = std::make_unique<db::DataSet>();
    setUnCis->setName(QStringLiteral("setUnCis"));
    setUnCis->setSelectSql(SeznamSql());
    setUnCis->addCalculatedField(QStringLiteral("cPrepKtg"), db::FieldType::VarChar, 40);
    // Runs for each row and fills a field that exists in the data set alone, so the grid can show
    // the text without a column in the table.
    setUnCis->onCalcFields = [](db::DataSet& d) {
        d.setValue(QStringLiteral("cPrepKtg"), PrepKtgText(d.value(QStringLiteral("PREP_KTG"))));
    };
    grdUnCis = new TADBGrid(this);
    NastavSloupce(grdUnCis, {{QStringLiteral("UNCISLO"), QStringLiteral("UN číslo")},
                             {QStringLiteral("NAZEV"), QStringLiteral("Oficiální jméno")},
                             {QStringLiteral("TRIDA"), QStringLiteral("Třída")},
                             {QStringLiteral("KLASIFIKACE"), QStringLiteral("Klasif.kód")},
                             {QStringLiteral("OBAL_SKUP"), QStringLiteral("Obal.skup.")},
                             {QStringLiteral("LQ"), QStringLiteral("LQ")},
                             {QStringLiteral("TUNEL_KOD"), QStringLiteral("Omez.tunelu")},
                             {QStringLiteral("cPrepKtg"), QStringLiteral("Přepravní kategorie")}});
    // Columns count from 0, so this hides LQ. A column inserted before it would need a new index
    // here.
    grdUnCis->Column(5)->SetVisible(false);
    grdUnCis->SetDataSet(setUnCis.get());
    l->addWidget(grdUnCis);
    ChooseBy(grdUnCis, {}, false);
    l->addWidget(CreateButtons());
    SetDb(pDb);
}

void TfrmUnCisL::SetDb(db::Database* pDb) {
    TfrmCisLovBase::SetDb(pDb);
    setUnCis->setTransaction(pDb ? pDb->defaultTransaction() : nullptr);
}

TDBGrid* TfrmUnCisL::LovMrizka() { return grdUnCis; }

void TfrmUnCisL::LovVstupy(const TDALovRequest& r) {
    SetDb(r.Db);
    if (!r.Caption.isEmpty()) setWindowTitle(r.Caption);
    if (r.Inputs.contains(QStringLiteral("pnlTop"))) Panel1->setText(r.Inputs.value(QStringLiteral("pnlTop")).toString());
    // The request's statement goes in before its parameters, and both before opening. Without one,
    // the default from SeznamSql stays.
    if (!r.Sql.isEmpty()) setUnCis->setSelectSql(r.Sql);
    for (auto it = r.SqlParams.cbegin(); it != r.SqlParams.cend(); ++it) setUnCis->setParam(it.key(), it.value());
    if (!setUnCis->active()) setUnCis->open();
    PopisyPoli(grdUnCis);
    // Done while no search field is set, so a later call keeps the one in use. UNCISLO serves when
    // the request names none, and the first column's title is coloured.
    if (grdUnCis->FindField().isEmpty()) {
        grdUnCis->SetFindField(r.Inputs.value(QStringLiteral("FindField"), QStringLiteral("UNCISLO")).toString());
        if (grdUnCis->ColumnCount() > 0) {
            grdUnCis->SetFindOrigin(grdUnCis->Column(0)->FieldName());
            grdUnCis->ColorTitle(grdUnCis->ColumnAt(0));
        }
    }
}

// The data set goes before the child grid is deleted, so the grid must let go of it first.
TfrmUnCisL::~TfrmUnCisL() { grdUnCis->SetDataSet(nullptr); }

QString TfrmUnCisL::SeznamSql() {
    return QStringLiteral("select * from ADR32A\r\nwhere DATUM is null\r\norder by UNCISLO");
}

// NULL, blank and "-1" have texts of their own; another value is shown trimmed, so " 2 " gives
// "2".
QString TfrmUnCisL::PrepKtgText(const QVariant& pPrepKtg) {
    if (pPrepKtg.isNull() || !pPrepKtg.isValid() || db::valueText(pPrepKtg).trimmed().isEmpty())
        return QStringLiteral("Není předmětem pro ADR");
    const QString t = db::valueText(pPrepKtg).trimmed();
    if (t == QLatin1String("-1")) return QStringLiteral("Přeprava zakázána");
    return t;
}

void TfrmUnCisL::Zobrazeni() { grdUnCis->setFocus(); }
