/*
 * Lists one evident's cancelled and voided transports that are still referenced from ODPEVI or
 * ZMENA, and lets the user delete the linked records or jump to the transport in the caller's
 * list. The dialog has its own dataset, FSet, while FSetVurev belongs to the caller and is only
 * repositioned. aRefreshExecute() sets the parameters and opens FSet, both at construction and
 * after a successful deletion. Closing by the jump button goes through done(), which may refuse to
 * close.
 */
#include "fDAKontrolaZrusStorno.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAVudadSmazaniZruseni.h"
#include "uDAVudadStav.h"

TfrmDAKontrolaZrusStorno::TfrmDAKontrolaZrusStorno(qint64 pIdEvident, db::DataSet* pSetVurev, QWidget* pParent)
    : QDialog(pParent), FIdEvident(pIdEvident), FSetVurev(pSetVurev) {
    setObjectName(QStringLiteral("frmDAKontrolaZrusStorno"));
    setWindowTitle(QStringLiteral("Zrušená/stornovaná VUREV s vazbou do evidenčních dávek (OLM/BRASA)"));
    // The set reads in the default transaction of the caller's database, so no transaction is
    // created here.
    FSet = std::make_unique<db::DataSet>(pSetVurev->database()->defaultTransaction());
    FSet->setName(QStringLiteral("setVurev"));
    // The where clause demands a row in ODPEVI or in ZMENA, which is why the case for VAZBA can
    // treat everything without an ODPEVI row as BRASA. A transport linked to both shows OLM. The
    // left joins keep transports whose sender or receiver row is missing, and coalesce takes the
    // ELP_DATCAS_ZRUSENI time first, the ELP_DATCAS_STORNOVANI time only when the former is null.
    FSet->setSelectSql(QStringLiteral(
        "select P.ELP_ID, P.ELP_EVIDENT, P.ELP_STAV, P.ELP_ICOL, P.ELP_DATUM_PREDANI, P.ELP_DATUM_PREVZETI, "
        "coalesce(P.ELP_DATCAS_ZRUSENI, P.ELP_DATCAS_STORNOVANI) as DATUM_ZS, "
        // What the state's picture reads besides the state: the flags of the text (a
        // record, for SEPNO) and the mark of a transport to be synchronised.
        "cast(0 as smallint) as ELP_SABLONA, cast(0 as smallint) as ELP_SEPNO_NE, P.ELP_K_SYNCHRONIZACI, "
        "O.ELU_NAZEV as ODES_NAZEV, "
        "R.ELU_NAZEV as PRIJ_NAZEV, "
        "cast(trim(case when exists (select 1 from ODPEVI D where D.VUDAD_ID = P.ELP_ID) then 'OLM' else 'BRASA' "
        "end) as varchar(5)) as VAZBA "
        "from ELP_PREPRAVA P left join ELP_UCASTNIK O on O.ELU_ID = P.ELP_ODESILATEL "
        "left join ELP_UCASTNIK R on R.ELU_ID = P.ELP_PRIJEMCE "
        "where P.ELP_EVIDENT = :EVIDENT and P.ELP_STAV in (:STORNO, :ZRUSENO) and "
        "(exists (select 1 from ODPEVI D where D.VUDAD_ID = P.ELP_ID) or exists (select 1 from ZMENA Z where "
        "Z.VUDAD_ID = P.ELP_ID or Z.VUDAD_ID_NAKLADKA = P.ELP_ID)) "
        "order by P.ELP_DATUM_PREDANI, P.ELP_ID"));
    FSet->addCalculatedField(QStringLiteral("cStav"), db::FieldType::VarChar, 100);
    // cStav is not in the select; it is worked out for each row from ELP_STAV and serves both as
    // the column's value and as its hint.
    FSet->onCalcFields = [](db::DataSet& s) {
        s.setValue(QStringLiteral("cStav"),
                   TVudadStav::StavVurevZobrazeni(int(s.asInt64(QStringLiteral("ELP_STAV"))), false, false, false,
                                                  false)
                       .Text);
    };

    auto* lay = new QVBoxLayout(this);
    tbr = new QToolBar(this);
    aRefresh = tbr->addAction(QStringLiteral("Obnovit"));
    aRefresh->setShortcut(Qt::Key_F5);
    aDelete = tbr->addAction(QStringLiteral("Smazat navázané záznamy"));
    aDelete->setShortcut(Qt::Key_Delete);
    guard::connect(DAlog::lcTransport(), aRefresh, &QAction::triggered, this,
                   &TfrmDAKontrolaZrusStorno::aRefreshExecute);
    guard::connect(DAlog::lcTransport(), aDelete, &QAction::triggered, this,
                   &TfrmDAKontrolaZrusStorno::aDeleteExecute);
    lay->addWidget(tbr);

    grdVurev = new TADBGrid20(this);
    grdVurev->setObjectName(QStringLiteral("grdVurev"));
    grdVurev->ReadOnly = true;
    grdVurev->dgRowSelect = true;
    grdVurev->ColumnsSort = true;
    grdVurev->NastaveniSloupcuPovoleno = false;
    const struct {
        const char *pole, *titulek;
    } sloupce[] = {{"ELP_ICOL", "IČOL"},
                   {"ELP_DATUM_PREDANI", "Datum zahájení"},
                   {"ELP_DATUM_PREVZETI", "Datum ukončení"},
                   {"cStav", "Stav"},
                   {"DATUM_ZS", "Datum zrušení / stornování"},
                   {"ODES_NAZEV", "Odesílatel Název"},
                   {"PRIJ_NAZEV", "Příjemce Název"},
                   {"VAZBA", "Vazba"}};
    // The field names are plain ASCII, but the titles hold Czech letters and must be decoded as
    // UTF-8.
    for (const auto& c : sloupce) grdVurev->Columns().Add(QString::fromLatin1(c.pole), QString::fromUtf8(c.titulek));
    grdVurev->Loaded();
    grdVurev->setMinimumSize(450, 250);
    // The state shows as the register shows it: its picture (with the warning mark),
    // its text as the hint.
    grdVurev->OnDrawText = [](TADBGrid20& g, QPainter& pCanvas, const QRect& pRect, TAColumn* pColumn,
                              TGridDrawState, bool& pProvedDefault) {
        // Other columns leave before pProvedDefault is touched and keep the grid's own drawing.
        // For cStav it is cleared, otherwise the text would be painted as well as the picture.
        if (!pColumn || pColumn->FieldName() != QLatin1String("cStav")) return;
        pProvedDefault = false;
        // The handler gets no row number, so the row is found from the vertical middle of the cell
        // being painted.
        TVudadStav::IkonaStavu(pCanvas, pColumn, &g, pRect, false, false, true, g.rowAt(pRect.center().y()));
    };
    grdVurev->CustomHintColumnsAdd(QStringLiteral("cStav"));
    grdVurev->OnCustomHint = [](TATlmDbGrid& g, const QString& pPole, QString& pHint) {
        db::DataSet* ds = g.DataSet();
        // The hint reads the current row of the set, so it has to be open and hold a row first.
        if (pPole == QLatin1String("cStav") && ds && ds->active() && !ds->isEmpty())
            pHint = ds->asString(QStringLiteral("cStav"));
    };
    // The button is created further down; the lambda reads the member only on a double click, when
    // it is already set. Going through click() gives a double click the same checks in done() as
    // the button.
    grdVurev->OnDblClick = [this](TADBGrid20&) {
        if (btnPrejit->isVisible()) btnPrejit->click();
    };
    lay->addWidget(grdVurev, 1);

    auto* tl = new QHBoxLayout;
    btnPrejit = new QPushButton(QStringLiteral("Přejít na VUREV"), this);
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    tl->addStretch();
    tl->addWidget(btnPrejit);
    tl->addWidget(btnZavrit);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnPrejit, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnZavrit, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 420);
    // The set is opened before it is handed to the grid, and the loop below looks up its fields
    // after that.
    aRefreshExecute();
    grdVurev->SetDataSet(FSet.get());
    const struct {
        const char *pole, *format;
    } formaty[] = {{"ELP_DATUM_PREDANI", "dd.mm.yyyy"}, {"ELP_DATUM_PREVZETI", "dd.mm.yyyy"},
                   {"DATUM_ZS", "dd.mm.yyyy hh:nn"}};
    for (const auto& f : formaty) {
        const int i = FSet->fieldIndex(QLatin1String(f.pole));
        // A field the set does not know has a negative index and is passed over.
        if (i >= 0) FSet->field(i).displayFormat = QLatin1String(f.format);
    }
}

// The grid is a child widget, deleted by the QObject base only after the member FSet is gone.
// Detaching it here keeps it from holding a pointer to a destroyed dataset.
TfrmDAKontrolaZrusStorno::~TfrmDAKontrolaZrusStorno() { grdVurev->SetDataSet(nullptr); }

void TfrmDAKontrolaZrusStorno::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // The columns are fitted on show, since the window takes its real size only then.
    grdVurev->p_RoztahniSloupceDoOkna();
}

void TfrmDAKontrolaZrusStorno::aRefreshExecute() {
    // The current id is read before the set is closed, as the position is lost with it. Zero means
    // there was no row to return to.
    const qint64 id = FSet->active() && !FSet->isEmpty() ? FSet->asInt64(QStringLiteral("ELP_ID")) : 0;
    if (FSet->active()) FSet->close();
    FSet->setParam(QStringLiteral("EVIDENT"), FIdEvident);
    // The states are passed as the numbers VurevIndex() gives for them, the form in which ELP_STAV
    // is compared in the query.
    FSet->setParam(QStringLiteral("STORNO"), int(TVudadStav::VurevIndex(TStavVUREVTyp::szStornovano)));
    FSet->setParam(QStringLiteral("ZRUSENO"), int(TVudadStav::VurevIndex(TStavVUREVTyp::szZruseno)));
    FSet->open();
    // After a deletion the transport may no longer meet the condition; the search then finds
    // nothing, and that is not treated as an error.
    if (id > 0) FSet->locate(QStringLiteral("ELP_ID"), id);
}

void TfrmDAKontrolaZrusStorno::aDeleteExecute() {
    if (!FSet->active() || FSet->isEmpty()) return;
    const qint64 id = FSet->asInt64(QStringLiteral("ELP_ID"));
    if (id <= 0) return;
    // The list is read again only when the deletion form reports success, so a cancelled deletion
    // leaves the rows as they are.
    if (TfrmSmazaniZruseni::p_Open(id, FSet->database())) aRefreshExecute();
}

// QDialog::accept() and reject() both end here, which makes it the one place that can stop the
// dialog from closing. Only the accepted result is checked.
void TfrmDAKontrolaZrusStorno::done(int pResult) {
    if (pResult == QDialog::Accepted) {
        const qint64 id = FSet->active() && !FSet->isEmpty() ? FSet->asInt64(QStringLiteral("ELP_ID")) : 0;
        // The locate() in this condition is also the jump itself: it moves the caller's set to the
        // chosen transport. It runs last, after a row and an open caller's set are confirmed.
        if (id <= 0 || !FSetVurev->active() || !FSetVurev->locate(QStringLiteral("ELP_ID"), id)) {
            RIdiro::DA_BoxError(QStringLiteral("Nepodařilo se nastavit zvolené VUREV!\r\nPravděpodobně z důvodu "
                                               "nastaveného období nebo filtrování!"));
            // Leaving without QDialog::done() keeps the dialog open, so another row can be chosen.
            return;
        }
    }
    QDialog::done(pResult);
}

void TfrmDAKontrolaZrusStorno::p_Open(qint64 pIdEvident, db::DataSet* pSetVurev) {
    TfrmDAKontrolaZrusStorno f(pIdEvident, pSetVurev);
    f.exec();
}
