/*
 * Lists the waste batches linked to one transport in a modal grid, lets the user delete them and
 * tells the caller where to go next. OpenForm is the entry: it checks the right, builds the
 * dialog, whose constructor already runs the query, and shows it only when there are rows. The
 * jump actions store a key or a flag and accept; OpenForm copies these out after exec returns.
 * Deletions are committed at once, however the dialog is closed later. Grid and actions share
 * FSet, and its current row is the record the actions work on.
 */
#include "fDAZobrazeniOdpEvi.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"
#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"

TfrmDAZobrazeniOdpEvi::TfrmDAZobrazeniOdpEvi(db::Database* pDB, qint64 pIdVudad, bool pZakazPrejitNaDavku,
                                             bool pPovolPrejitNaVurev, QWidget* pParent)
    : QDialog(pParent),
      FIdVudad(pIdVudad),
      FDb(pDB),
      FZakazPrejitNaDavku(pZakazPrejitNaDavku),
      FPovolPrejitNaVurev(pPovolPrejitNaVurev) {
    setObjectName(QStringLiteral("frmDAZobrazeniOdpEvi"));
    setWindowTitle(QStringLiteral("Navázané dávky odpadů"));
    // Reads through the default transaction, the same one the deletes below use, so a reopened
    // query sees their effect.
    FSet = std::make_unique<db::DataSet>(pDB->defaultTransaction());
    FSet->setName(QStringLiteral("setOdp"));
    // MNOZSTVI is signed: MN_PLUS 1.5 gives 1.5, and a row with only MN_MINUS 0.25 gives -0.25.
    // The left join skips a partner equal to the batch's own subject, so such a row stays in the
    // list with empty partner columns.
    FSet->setSelectSql(QStringLiteral(
        "select O.ID_ODPEVI, O.DATUM, O.KOD_ODP, O.KOD_NAKL, O.MN_PLUS, O.MN_MINUS, "
        "cast(coalesce(O.MN_PLUS, -O.MN_MINUS) as numeric(18, 6)) as MNOZSTVI, K.NAZEV, "
        "P.ICO as PART_ICO, P.ICZ as PART_ICZ, P.ICP as PART_ICP, P.INTERNI_ICP as PART_INTERNI_ICP, "
        "P.KOD_PRO as PART_KOD_PRO, P.NAZEV1 as PART_NAZEV "
        "from ODPEVI O join KATALOG K on K.KOD_ODP = O.KOD_ODP "
        "left join SUBJEKT P on P.ID_SUB = O.ID_SUBP and O.ID_SUBP <> O.ID_SUB "
        "where O.VUDAD_ID = :VUDAD_ID order by O.DATUM, O.ID_ODPEVI"));
    FSet->addCalculatedField(QStringLiteral("cPartIco"), db::FieldType::VarChar, 10);
    FSet->addCalculatedField(QStringLiteral("cPartIczIcp"), db::FieldType::VarChar, 60);
    FSet->onCalcFields = [](db::DataSet& s) {
        const QString ico = s.asString(QStringLiteral("PART_ICO")).trimmed();
        // Pads the number to eight digits, 1234567 becoming 01234567. An empty one is left empty,
        // as padding it would show eight zeros for a batch without a partner.
        s.setValue(QStringLiteral("cPartIco"), ico.isEmpty() ? QString() : RIdiro::DA_PadLeft(QLatin1Char('0'), ico, 8));
        s.setValue(QStringLiteral("cPartIczIcp"),
                   DAdbtlm::TDAOznaceniProvozovny::GetOznaceni(
                       s.asString(QStringLiteral("PART_ICZ")), s.asString(QStringLiteral("PART_ICP")),
                       s.asString(QStringLiteral("PART_INTERNI_ICP")), QString(), QString(),
                       s.asString(QStringLiteral("PART_KOD_PRO")), false));
    };

    auto* lay = new QVBoxLayout(this);
    lblIcol = new QLabel(this);
    lay->addWidget(lblIcol);
    tbr = new QToolBar(this);
    aNaZaznam = new QAction(QStringLiteral("Přejít na dávku odpadu"), this);
    aNaVurev = new QAction(QStringLiteral("Přejít na VUREV"), this);
    aDel = new QAction(QStringLiteral("Smazat záznam"), this);
    aDelVse = new QAction(QStringLiteral("Smazat všechny záznamy"), this);
    tbr->addAction(aNaZaznam);
    tbr->addAction(aNaVurev);
    tbr->addSeparator();
    auto* menu = new QMenu(this);
    menu->addAction(aDel);
    menu->addAction(aDelVse);
    tbr->addAction(aDel);
    // The toolbar creates the button for the action itself, so it has to be looked up.
    // MenuButtonPopup keeps a plain click as the single delete and opens the menu from the arrow.
    if (auto* b = qobject_cast<QToolButton*>(tbr->widgetForAction(aDel))) {
        b->setMenu(menu);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    lay->addWidget(tbr);
    guard::connect(DAlog::lcTransport(), aNaZaznam, &QAction::triggered, this,
                   &TfrmDAZobrazeniOdpEvi::aNaZaznamExecute);
    guard::connect(DAlog::lcTransport(), aNaVurev, &QAction::triggered, this,
                   &TfrmDAZobrazeniOdpEvi::aNaVurevExecute);
    guard::connect(DAlog::lcTransport(), aDel, &QAction::triggered, this,
                   &TfrmDAZobrazeniOdpEvi::aDelExecute);
    guard::connect(DAlog::lcTransport(), aDelVse, &QAction::triggered, this,
                   &TfrmDAZobrazeniOdpEvi::aDelVseExecute);

    grdOdp = new TADBGrid20(this);
    grdOdp->setObjectName(QStringLiteral("grdOdp"));
    grdOdp->ReadOnly = true;
    grdOdp->dgRowSelect = true;
    grdOdp->ColumnsSort = true;
    grdOdp->NastaveniSloupcuPovoleno = false;
    const struct {
        const char *pole, *titulek;
    } sloupce[] = {{"DATUM", "Datum"},         {"KOD_ODP", "Kód odpadu"},        {"NAZEV", "Název odpadu"},
                   {"MNOZSTVI", "Hmotnost (t)"}, {"KOD_NAKL", "Nakl."},           {"cPartIco", "Partner IČO"},
                   {"cPartIczIcp", "Partner Identifikátor"}, {"PART_NAZEV", "Partner název"}};
    // Field names are plain ASCII, while the titles hold Czech letters in UTF-8 and need the other
    // conversion.
    for (const auto& c : sloupce) grdOdp->Columns().Add(QString::fromLatin1(c.pole), QString::fromUtf8(c.titulek));
    grdOdp->Loaded();
    grdOdp->setMinimumSize(640, 240);
    // A double click calls the method directly and would get round a disabled action, hence the
    // test of isEnabled.
    grdOdp->OnDblClick = [this](TADBGrid20&) {
        if (aNaZaznam->isEnabled()) aNaZaznamExecute();
    };
    lay->addWidget(grdOdp, 1);
    auto* tl = new QHBoxLayout;
    btnClose = new QPushButton(QStringLiteral("Zavřít"), this);
    tl->addStretch();
    tl->addWidget(btnClose);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnClose, &QPushButton::clicked, this, &QDialog::reject);

    // The actions by the rights and the caller's flags (enabled and visible together).
    const bool naDavku = !FZakazPrejitNaDavku && !TDAVudad::OlmZakaz_OdpVstup(false);
    const bool mazat = !TDAVudad::OlmZakaz_OdpDel();
    // Both deletes hang on the same right. The way to the transport depends on the caller's flag
    // alone.
    for (auto [a, ok] : {std::pair{aNaZaznam, naDavku}, std::pair{aDel, mazat}, std::pair{aDelVse, mazat},
                         std::pair{aNaVurev, FPovolPrejitNaVurev}}) {
        a->setEnabled(ok);
        a->setVisible(ok);
    }
    TPreprava p;
    p.Load(FDb, FIdVudad);
    lblIcol->setText(QStringLiteral("IČOL: ") + p.ICOL);
    Otevri();
    // The query is opened before the grid is attached, and the formats come last because they need
    // the fields to be found; an index below zero skips the format.
    grdOdp->SetDataSet(FSet.get());
    const int i = FSet->fieldIndex(QStringLiteral("DATUM"));
    if (i >= 0) FSet->field(i).displayFormat = QStringLiteral("dd.mm.yyyy");
    const int m = FSet->fieldIndex(QStringLiteral("MNOZSTVI"));
    if (m >= 0) FSet->field(m).displayFormat = QStringLiteral("0.000000");
}

// FSet is destroyed right after this body, but the grid, a child widget, lives until the QDialog
// base is torn down. Detaching it here keeps it from holding a dangling pointer in between.
TfrmDAZobrazeniOdpEvi::~TfrmDAZobrazeniOdpEvi() { grdOdp->SetDataSet(nullptr); }

void TfrmDAZobrazeniOdpEvi::Otevri() {
    // Remembers the current row by key, because reopening loses the position. Zero stands for a
    // closed or empty set and skips the locate.
    const qint64 id = FSet->active() && !FSet->isEmpty() ? FSet->asInt64(QStringLiteral("ID_ODPEVI")) : 0;
    if (FSet->active()) FSet->close();
    FSet->setParam(QStringLiteral("VUDAD_ID"), FIdVudad);
    FSet->open();
    if (id > 0) FSet->locate(QStringLiteral("ID_ODPEVI"), id);
}

void TfrmDAZobrazeniOdpEvi::aNaZaznamExecute() {
    if (FSet->isEmpty()) return;
    FPrejitNaZaznam = FSet->asInt64(QStringLiteral("ID_ODPEVI"));
    accept();
}

void TfrmDAZobrazeniOdpEvi::aNaVurevExecute() {
    FPrejitNaVurev = true;
    accept();
}

void TfrmDAZobrazeniOdpEvi::aDelExecute() {
    if (FSet->isEmpty()) return;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Opravdu smazat dávku odpadu?")) != RIdiro::IDYES) return;
    const qint64 id = FSet->asInt64(QStringLiteral("ID_ODPEVI"));
    // The next row keeps the position once the deleted one is gone.
    FSet->next();
    // Read before the delete, while the row can still be reached. With rows 1, 2, 3, deleting 2
    // leaves the position on 3; deleting 3 hits the end, gives 0 and ends on the last remaining
    // row, 2.
    const qint64 dalsi = FSet->eof() ? 0 : FSet->asInt64(QStringLiteral("ID_ODPEVI"));
    db::Transaction* tr = FDb->defaultTransaction();
    db::TransactionGuard guard(tr);
    DIdedi::DA_SqlExec(QStringLiteral("delete from ODPEVI where ID_ODPEVI = :ID"), FDb, {{QStringLiteral("ID"), id}});
    guard.commitRetaining();
    // Set only after the commit call has returned, so an exception on the way leaves it unchanged.
    FMazano = true;
    // Reopened here and not through Otevri, because the row to return to is the one kept in dalsi.
    FSet->close();
    FSet->setParam(QStringLiteral("VUDAD_ID"), FIdVudad);
    FSet->open();
    if (dalsi > 0)
        FSet->locate(QStringLiteral("ID_ODPEVI"), dalsi);
    else if (!FSet->isEmpty())
        FSet->last();
}

void TfrmDAZobrazeniOdpEvi::aDelVseExecute() {
    if (FSet->isEmpty()) return;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Opravdu smazat všechny dávky odpadů?")) != RIdiro::IDYES) return;
    db::Transaction* tr = FDb->defaultTransaction();
    db::TransactionGuard guard(tr);
    // Deletes by the transport's key, not by walking the rows of the grid, so the current position
    // plays no part.
    DIdedi::DA_SqlExec(QStringLiteral("delete from ODPEVI where VUDAD_ID = :ID"), FDb,
                       {{QStringLiteral("ID"), FIdVudad}});
    guard.commitRetaining();
    FMazano = true;
    Otevri();
}

void TfrmDAZobrazeniOdpEvi::OpenForm(db::Database* pDB, qint64 pIdVudad, qint64& pPrejitNaZaznam, bool& pMazano,
                                     bool& pPrejitNaVurev, qint64 pZastrelIdOdp, bool pZakazPrejitNaDavku,
                                     bool pPovolPrejitNaVurev) {
    // The first two outputs are reset before any early return: a missing right or an empty list
    // then reads as no batch chosen and nothing deleted. pPrejitNaVurev is written only after the
    // dialog has run, so its initial value is up to the caller.
    pPrejitNaZaznam = -1;
    pMazano = false;
    if (TDAVudad::OlmZakaz_OdpVstup(true)) return;
    TfrmDAZobrazeniOdpEvi f(pDB, pIdVudad, pZakazPrejitNaDavku, pPovolPrejitNaVurev);
    f.FZastrelIdOdp = pZastrelIdOdp;
    if (f.setOdp()->isEmpty()) {
        RIdiro::DA_BoxInfo(QStringLiteral("Přepravní list nemá žádné navázané dávky odpadů."));
        return;
    }
    // The position is set after the constructor has opened the query. A key not above zero leaves
    // the cursor where the open put it.
    if (pZastrelIdOdp > 0) f.setOdp()->locate(QStringLiteral("ID_ODPEVI"), pZastrelIdOdp);
    f.exec();
    pPrejitNaZaznam = f.FPrejitNaZaznam;
    pMazano = f.FMazano;
    pPrejitNaVurev = f.FPrejitNaVurev;
}
