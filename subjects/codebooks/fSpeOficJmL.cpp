/*
 * Lists the rows of SPE_POPIS joined with their catalogue category and ADR row, and lets the user
 * pick, insert, change, delete and print them. LovVstupy stores the opener's waste code and box
 * state and opens the list through boxFiltrClick, which also serves the user's clicks. Grid, edit
 * form and report share one data set, so whatever closes or walks it has to restore the current
 * row. Accepted inserts and changes go through Obnovit, which reopens the list and seeks the row
 * by ID_SPE.
 */
#include "fSpeOficJmL.h"

#include <QAction>
#include <QCheckBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAerror.h"
#include "DARodivReport.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "fSpeOficJmLU1.h"

namespace {
// Background of the rows for which NeplatnyRadek returns true.
const QColor kNeplatny(254, 218, 216);
}

TfrmSpeOficJmL::TfrmSpeOficJmL(db::Database* pDb, QWidget* pParent) : TfrmCisLovBase(pParent) {
    setWindowTitle(QStringLiteral("Oficiální pojmenování dle ADR"));
    resize(980, 520);
    auto* l = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    l->addWidget(tools);
    boxFiltr = new QCheckBox(QStringLiteral("Filtrovat podle kódu odpadu"), this);
    l->addWidget(boxFiltr);

    setSpeOficJmL = std::make_unique<db::DataSet>();
    setSpeOficJmL->setName(QStringLiteral("setSpeOficJmL"));
    setSpeOficJmL->setSelectSql(SeznamSql());
    // ID_SPE is missing from the column list because the database assigns it; RETURNING hands it
    // back.
    setSpeOficJmL->setInsertSql(QStringLiteral(
        "INSERT INTO SPE_POPIS (KOD_ODP, POPIS, CIS_BEZP, CIS_BEZP2, ID_ADR32A, NAZEV, KLASIFIKACE, OBAL_SKUP, LQ, "
        "TRIDA, UPRES, PODLE_21355, TISK_VLASTNI_POPIS) VALUES (:KOD_ODP, :POPIS, :CIS_BEZP, :CIS_BEZP2, "
        ":ID_ADR32A, :NAZEV, :KLASIFIKACE, :OBAL_SKUP, :LQ, :TRIDA, :UPRES, :PODLE_21355, :TISK_VLASTNI_POPIS) "
        "RETURNING ID_SPE"));
    // Writes the columns of SPE_POPIS only. The joined ones from KATALOG and ADR32A, such as KTG
    // or NAZEV1, are for display and must stay out of these statements.
    setSpeOficJmL->setUpdateSql(QStringLiteral(
        "UPDATE SPE_POPIS SET KOD_ODP = :KOD_ODP, POPIS = :POPIS, CIS_BEZP = :CIS_BEZP, CIS_BEZP2 = :CIS_BEZP2, "
        "ID_ADR32A = :ID_ADR32A, NAZEV = :NAZEV, KLASIFIKACE = :KLASIFIKACE, OBAL_SKUP = :OBAL_SKUP, LQ = :LQ, "
        "TRIDA = :TRIDA, UPRES = :UPRES, PODLE_21355 = :PODLE_21355, TISK_VLASTNI_POPIS = :TISK_VLASTNI_POPIS "
        "WHERE ID_SPE = :OLD_ID_SPE"));
    setSpeOficJmL->setDeleteSql(QStringLiteral("DELETE FROM SPE_POPIS WHERE ID_SPE = :OLD_ID_SPE"));

    grdSpeOficJmL = new TADBGrid20(this);
    NastavSloupce(grdSpeOficJmL, {{QStringLiteral("KOD_ODP"), QStringLiteral("Kód odpadu")},
                                  {QStringLiteral("KTG"), QStringLiteral("Ktg.")},
                                  {QStringLiteral("NAZEV"), QStringLiteral("Oficiální název odpadu dle tabulky 3.2.A")},
                                  {QStringLiteral("POPIS"), QStringLiteral("Vlastní popis odpadu")},
                                  {QStringLiteral("UNCISLO"), QStringLiteral("UN číslo")},
                                  {QStringLiteral("IDC_NEBEZP"), QStringLiteral("Id. č. nebezp.")},
                                  {QStringLiteral("TRIDA"), QStringLiteral("Třída")},
                                  {QStringLiteral("OBAL_SKUP"), QStringLiteral("Obal.skup.")},
                                  {QStringLiteral("KLASIFIKACE"), QStringLiteral("Klasif.kód")},
                                  {QStringLiteral("TUNEL_KOD"), QStringLiteral("Omez.tunelu")}});
    grdSpeOficJmL->SetDataSet(setSpeOficJmL.get());
    grdSpeOficJmL->OnDrawChangeColor = [this](TADBGrid20& g, TAColumn*, TGridDrawState pState, TCellColors& c) {
        // A selected cell keeps its selection colours, even in a row that would be highlighted.
        if (pState.testFlag(gdSelected)) return;
        const int row = g.DrawDataRow();
        if (NeplatnyRadek(row)) c.Brush = kNeplatny;
    };
    l->addWidget(grdSpeOficJmL);
    // A double-click and F12 choose.
    ChooseBy(grdSpeOficJmL, {}, false);
    l->addWidget(CreateButtons());

    aIns = new QAction(QStringLiteral("Nový záznam"), this);
    aIns->setShortcut(Qt::Key_Insert);
    aUpd = new QAction(QStringLiteral("Změnit záznam"), this);
    aUpd->setShortcut(Qt::Key_F4);
    aDel = new QAction(QStringLiteral("Smazat záznam"), this);
    aDel->setShortcut(Qt::Key_Delete);
    aRefr = new QAction(QStringLiteral("Obnovit přehled"), this);
    aRefr->setShortcut(Qt::Key_F5);
    aFind = new QAction(QStringLiteral("Hledání"), this);
    aFind->setShortcut(Qt::Key_F3);
    aTisk = new QAction(QStringLiteral("Tisk seznamu"), this);
    aTisk->setShortcut(Qt::Key_F7);
    // Has no text and is added to the form alone, not to the toolbar: it exists only for its
    // shortcut.
    aEsc = new QAction(this);
    aEsc->setShortcut(Qt::Key_Escape);
    for (QAction* a : {aIns, aUpd, aDel, aRefr, aFind, aTisk}) {
        tools->addAction(a);
        addAction(a);
    }
    addAction(aEsc);
    guard::connect(DAlog::lcSubjects(), aIns, &QAction::triggered, this, [this] { Novy(); });
    guard::connect(DAlog::lcSubjects(), aUpd, &QAction::triggered, this, [this] { Zmenit(); });
    guard::connect(DAlog::lcSubjects(), aDel, &QAction::triggered, this, [this] { Smazat(); });
    guard::connect(DAlog::lcSubjects(), aRefr, &QAction::triggered, this, [this] { Obnovit(); });
    guard::connect(DAlog::lcSubjects(), aFind, &QAction::triggered, this,
                   [this] { grdSpeOficJmL->DoFind(false); });
    guard::connect(DAlog::lcSubjects(), aTisk, &QAction::triggered, this, [this] { Tisk(); });
    guard::connect(DAlog::lcSubjects(), aEsc, &QAction::triggered, this, &QDialog::reject);
    guard::connect(DAlog::lcSubjects(), boxFiltr, &QCheckBox::clicked, this, [this] { boxFiltrClick(); });
    // These rights are read once, at construction, whereas the print action waits for Zobrazeni
    // because it depends on the folder from LovVstupy. Novy, Zmenit and Smazat test the enabled
    // state again.
    aIns->setVisible(DAdbtlm::CisPovolenoVlozit);
    aIns->setEnabled(DAdbtlm::CisPovolenoVlozit);
    aUpd->setVisible(DAdbtlm::CisPovolenoZmenit);
    aUpd->setEnabled(DAdbtlm::CisPovolenoZmenit);
    aDel->setVisible(DAdbtlm::CisPovolenoSmazat);
    aDel->setEnabled(DAdbtlm::CisPovolenoSmazat);
    SetDb(pDb);
}

void TfrmSpeOficJmL::SetDb(db::Database* pDb) {
    TfrmCisLovBase::SetDb(pDb);
    setSpeOficJmL->setTransaction(pDb ? pDb->defaultTransaction() : nullptr);
}

TDBGrid* TfrmSpeOficJmL::LovMrizka() { return grdSpeOficJmL; }

// The database, the waste code and the box must be set before boxFiltrClick, which opens the list
// from them. It is called directly because setChecked does not emit clicked. Missing inputs read
// as false, so without them the box is unticked and hidden and the whole list is opened.
void TfrmSpeOficJmL::LovVstupy(const TDALovRequest& r) {
    SetDb(r.Db);
    const QVariantMap& v = r.Inputs;
    fvPathPrn = v.value(QStringLiteral("fvPathPrn")).toString();
    fvkodOdpVstup = v.value(QStringLiteral("fvkodOdpVstup")).toString();
    boxFiltr->setChecked(v.value(QStringLiteral("boxFiltr")).toBool());
    boxFiltr->setVisible(v.value(QStringLiteral("boxFiltrVisible")).toBool());
    boxFiltrClick();
}

void TfrmSpeOficJmL::LovRazeni(int pSloupec) { grdSpeOficJmL->p_Sort(pSloupec, TADBGrid20::saAsc, true); }

// The grid is deleted later, by the QWidget base, than the set, which is a member; it must drop
// the set before that.
TfrmSpeOficJmL::~TfrmSpeOficJmL() { grdSpeOficJmL->SetDataSet(nullptr); }

// Left joins keep a template whose waste code is not in KATALOG or which has no ADR row; the
// joined columns are then NULL, and NeplatnyRadek relies on that. The statement has no order of
// its own.
QString TfrmSpeOficJmL::SeznamSql() {
    return QStringLiteral(
        "select SPE_POPIS.*, KATALOG.KTG, ADR32A.ID_TAB32A, ADR32A.UNCISLO, ADR32A.NAZEV AS NAZEV1,\r\n"
        "  ADR32A.KLASIFIKACE AS KLASIFIKACE1, ADR32A.OBAL_SKUP AS OBAL_SKUP1, ADR32A.BEZP_ZNACKA,\r\n"
        "  ADR32A.IDC_NEBEZP, ADR32A.LQ AS LQ1, ADR32A.TRIDA AS TRIDA1, ADR32A.TUNEL_KOD, ADR32A.PREP_KTG,\r\n"
        "  ADR32A.DATUM\r\n"
        "from SPE_POPIS\r\n"
        "left join KATALOG on KATALOG.KOD_ODP = SPE_POPIS.KOD_ODP\r\n"
        "left join ADR32A on SPE_POPIS.ID_ADR32A = ADR32A.id_tab32a");
}

// With the code 170503 and the box ticked, only the templates of 170503 are listed; unticked, all
// are listed and the cursor goes to one of that code. The condition is added and removed under the
// same key, "KOD_ODP", so the two calls must keep it equal.
void TfrmSpeOficJmL::boxFiltrClick() {
    setSpeOficJmL->close();
    if (boxFiltr->isChecked()) {
        // The column needs its table name, because KATALOG has a KOD_ODP as well.
        setSpeOficJmL->addCondition(QStringLiteral("KOD_ODP"), QStringLiteral("SPE_POPIS.KOD_ODP = :FILTR_KOD_ODP"),
                                    {{QStringLiteral("FILTR_KOD_ODP"), fvkodOdpVstup}});
        setSpeOficJmL->applyConditions();
    } else {
        setSpeOficJmL->removeCondition(QStringLiteral("KOD_ODP"));
    }
    setSpeOficJmL->open();
    PopisyPoli(grdSpeOficJmL);
    // Only the full list needs positioning: in the filtered one each row has the code. Without a
    // code from the opener there is nothing to seek.
    if (!boxFiltr->isChecked() && !fvkodOdpVstup.isEmpty())
        setSpeOficJmL->locate(QStringLiteral("KOD_ODP"), fvkodOdpVstup);
}

// A row counts as out of force when it has an ADR row and that row's DATUM is filled: ID_TAB32A 12
// with a DATUM gives true, 12 with NULL gives false, and a template without an ADR row gives
// false. In an archive database the answer is false for each row. Values are read by row number,
// so drawing does not move the current row.
bool TfrmSpeOficJmL::NeplatnyRadek(int pRow) const {
    if (fvArchiv || pRow < 0 || !setSpeOficJmL->active()) return false;
    const int id = setSpeOficJmL->fieldIndex(QStringLiteral("ID_TAB32A"));
    const int datum = setSpeOficJmL->fieldIndex(QStringLiteral("DATUM"));
    if (id < 0 || datum < 0) return false;
    return !setSpeOficJmL->valueAt(pRow, id).isNull() && !setSpeOficJmL->valueAt(pRow, datum).isNull();
}

void TfrmSpeOficJmL::Zobrazeni() {
    // Only receives the year from DA_IsArchiveDb; it is not used further.
    quint16 rok = 0;
    fvArchiv = fvDb && RIdiro::DA_IsArchiveDb(fvDb->databaseFile(), rok);
    const bool tisk = !fvPathPrn.isEmpty();
    aTisk->setVisible(tisk);
    aTisk->setEnabled(tisk);
    grdSpeOficJmL->setFocus();
}

// A given ID wins; the default, an invalid QVariant, means staying on the current row, whose
// ID_SPE must be read before the set is closed.
void TfrmSpeOficJmL::Obnovit(const QVariant& pIdSpe) {
    QVariant id = pIdSpe;
    if (!id.isValid() && setSpeOficJmL->active() && !setSpeOficJmL->isEmpty())
        id = setSpeOficJmL->value(QStringLiteral("ID_SPE"));
    setSpeOficJmL->close();
    setSpeOficJmL->open();
    PopisyPoli(grdSpeOficJmL);
    if (id.isValid() && !id.isNull()) setSpeOficJmL->locate(QStringLiteral("ID_SPE"), id);
}

void TfrmSpeOficJmL::Novy() {
    if (!aIns->isEnabled()) return;
    // A row can be inserted only into an open set.
    if (!setSpeOficJmL->active()) setSpeOficJmL->open();
    TfrmSpeOficJmLU1 f(fvDb, this);
    setSpeOficJmL->insert();
    setSpeOficJmL->setValue(QStringLiteral("PODLE_21355"), 0);
    f.NastavDataSet(setSpeOficJmL.get());
    if (f.exec() != QDialog::Accepted) return;
    // The commit comes before the query for the new ID and the reopening, so the row is already
    // stored when they run. It acts on the database's default transaction and therefore covers
    // everything pending there; the retaining form keeps that transaction usable.
    if (db::Transaction* t = setSpeOficJmL->transaction(); t && t->active()) t->commitRetaining();
    qint64 id = -1;
    {
        // The highest ID_SPE is taken as that of the new row, which relies on the database
        // assigning rising numbers.
        DIdedi::TDASqlQry q(fvDb, QStringLiteral("select max(ID_SPE) from SPE_POPIS"));
        // max() over an empty table still returns one row, holding NULL, so the test for the end
        // is not enough; id then stays -1.
        if (!q.fvQry->eof() && !q.fvQry->isNull(0)) id = q.fvQry->asInt64(0);
        q.Free();
    }
    Obnovit(id);
}

void TfrmSpeOficJmL::Zmenit() {
    if (!aUpd->isEnabled() || !setSpeOficJmL->active() || setSpeOficJmL->isEmpty()) return;
    TfrmSpeOficJmLU1 f(fvDb, this);
    setSpeOficJmL->edit();
    f.NastavDataSet(setSpeOficJmL.get());
    // No ID is passed: the changed row is still the current one and Obnovit takes ID_SPE from it.
    if (f.exec() == QDialog::Accepted) Obnovit();
}

void TfrmSpeOficJmL::Smazat() {
    if (!aDel->isEnabled() || !setSpeOficJmL->active() || setSpeOficJmL->isEmpty()) return;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Opravdu si přejete smazat vybraný záznam ?")) != RIdiro::IDYES) return;
    try {
        setSpeOficJmL->remove();
        if (db::Transaction* t = setSpeOficJmL->transaction(); t && t->active()) t->commitRetaining();
    } catch (const std::exception&) {
        // A failed delete is rolled back, again for all that is pending in the shared transaction,
        // and the list is reread afterwards so that it shows what the table holds. The message is
        // the same for each failure; the exception's own text is not shown.
        if (db::Transaction* t = setSpeOficJmL->transaction(); t && t->active()) t->rollbackRetaining();
        RIdiro::DA_BoxError(QStringLiteral("Záznam se nepodařilo odstranit.\r\nPravděpodobně má podřízené záznamy."));
        Obnovit();
    }
}

void TfrmSpeOficJmL::Tisk() {
    if (!aTisk->isEnabled()) return;
    try {
        TRodivReport r;
        report::DataSetSource data(setSpeOficJmL.get(), QStringLiteral("setSpeOficJmL"));
        r.Folder = fvPathPrn;
        r.RepName = QStringLiteral("SpePopissezn.pts");
        r.DataSource = &data;
        // The preview moves through the set behind the grid, so the user's row is remembered and
        // set again afterwards.
        const int pos = setSpeOficJmL->recNo();
        r.Preview(QRect(), 100);
        setSpeOficJmL->setRecNo(pos);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
}
