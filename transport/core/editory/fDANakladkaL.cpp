/*
 * Lets the user pick one loading place of a transport from a grid and hands the chosen row back to
 * the caller. The constructor opens a separate connection with the caller's database name and
 * parameters and reads the places, joined to their participants, in a read-only transaction.
 * OpenForm moves to the caller's current participant, runs the dialog and loads the result from
 * the row under the cursor, so the read has to happen while the dialog and its data set still
 * exist.
 */
#include "fDANakladkaL.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "uDAVudad.h"

TfrmDANakladkaL::TfrmDANakladkaL(db::Database* pDB, qint64 pIdPrepravy, QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Místo nakládky"));
    FDB = std::make_unique<db::Database>();
    FDB->setDatabaseName(pDB->databaseName());
    FDB->setParams(pDB->params());
    FDB->open();
    FTransakce = std::make_unique<db::Transaction>(FDB.get());
    FTransakce->setKind(db::TransactionKind::ReadOnly);
    FTransakce->start();
    FSet = std::make_unique<db::DataSet>(FTransakce.get());
    FSet->setName(QStringLiteral("setNakladky"));
    // The inner join leaves out a place without a participant row. ICO8 restores leading zeros:
    // "123456" is shown as "00123456".
    FSet->setSelectSql(QStringLiteral(
        "select N.ELN_ID, N.ELN_PORADOVE_CISLO, N.ELN_ID_UCASTNIK, N.ELN_ID_PREPRAVA, "
        "lpad(trim(U.ELU_ICO), 8, '0') as ICO8, U.ELU_ICZ, U.ELU_ICP, U.ELU_NAZEV, U.ELU_ULICE, U.ELU_OBEC, "
        "U.ELU_ZUJ from ELP_NAKLADKA N join ELP_UCASTNIK U on U.ELU_ID = N.ELN_ID_UCASTNIK "
        "where N.ELN_ID_PREPRAVA = :ID_PREPRAVA order by N.ELN_PORADOVE_CISLO"));
    FSet->setParam(QStringLiteral("ID_PREPRAVA"), pIdPrepravy);
    // IDENTIFIKATOR is not in the select; the handler below works it out from the row's ICZ and
    // ICP.
    FSet->addCalculatedField(QStringLiteral("IDENTIFIKATOR"), db::FieldType::VarChar, 20);
    FSet->onCalcFields = [](db::DataSet& s) {
        s.setValue(QStringLiteral("IDENTIFIKATOR"),
                   TDAVudad::ShowIczNeboIcp(s.asString(QStringLiteral("ELU_ICZ")), s.asString(QStringLiteral("ELU_ICP"))));
    };
    FSet->open();

    auto* lay = new QVBoxLayout(this);
    grdNakladky = new TADBGrid20(this);
    grdNakladky->setObjectName(QStringLiteral("grdNakladky"));
    grdNakladky->ReadOnly = true;
    grdNakladky->dgRowSelect = true;
    grdNakladky->ColumnsSort = true;
    grdNakladky->NastaveniSloupcuPovoleno = false;
    const struct {
        const char *pole, *titulek;
    } sloupce[] = {{"ELN_PORADOVE_CISLO", "Poř.č."}, {"ICO8", "IČO"},       {"IDENTIFIKATOR", "Identifikátor"},
                   {"ELU_NAZEV", "Název"},           {"ELU_ULICE", "Ulice"}, {"ELU_OBEC", "Obec"},
                   {"ELU_ZUJ", "ZÚJ"}};
    for (const auto& c : sloupce) grdNakladky->Columns().Add(QString::fromLatin1(c.pole), QString::fromUtf8(c.titulek));
    grdNakladky->Loaded();
    grdNakladky->SetDataSet(FSet.get());
    grdNakladky->setMinimumSize(640, 240);
    // Double click accepts under the same condition as OK: with no rows the dialog stays open, so
    // an accepted result has a row behind it.
    grdNakladky->OnDblClick = [this](TADBGrid20&) {
        if (!FSet->isEmpty()) accept();
    };
    lay->addWidget(grdNakladky, 1);
    PridejRadekOkStorno(this, lay, btnOk, btnStorno, true);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, [this] {
        if (!FSet->isEmpty()) accept();
    });
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmDANakladkaL::~TfrmDANakladkaL() {
    // The grid is a child widget, destroyed by the base class after the data set is gone, so it
    // must let go of it first.
    grdNakladky->SetDataSet(nullptr);
    // Released from the dependent to its base: data set, transaction, connection.
    FSet.reset();
    if (FTransakce && FTransakce->active()) FTransakce->rollback();
    FTransakce.reset();
    if (FDB && FDB->connected()) FDB->close();
}

bool TfrmDANakladkaL::Vyber(qint64 pIdUcastnik) {
    return FSet->locate(QStringLiteral("ELN_ID_UCASTNIK"), pIdUcastnik);
}

void TfrmDANakladkaL::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnOk)) QDialog::keyPressEvent(pEvent);
}

bool TfrmDANakladkaL::OpenForm(db::Database* pDB, qint64 pIdPrepravy, TNakladka& pNakladka) {
    // pNakladka is both input and output, so the id is saved before Clear wipes it. After a cancel
    // the caller is left with the cleared record, not the former one.
    const qint64 idUcastnik = pNakladka.ID_UCASTNIK;
    pNakladka.Clear();
    TfrmDANakladkaL f(pDB, pIdPrepravy);
    f.Vyber(idUcastnik);
    if (f.exec() != QDialog::Accepted) return false;
    return pNakladka.LoadFromDataset(f.DataSet());
}
