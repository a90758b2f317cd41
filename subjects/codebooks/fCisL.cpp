/*
 * Carries a code-book look-up from the request to the chosen row, with the editing of rows on the
 * way. CisLovProved drives a form through the TCisLovForm calls: LovVstupy prepares and opens the
 * list, the form runs modally, and OK copies the current record out. Inside the list, editace puts
 * the data set into insert or edit state and lends it to a TfrmCisLU, whose close query saves or
 * cancels the row; an accepted edit ends in Obnov, which reopens the list. The list owns the data
 * set, so grid and edits must let go of it first.
 */
#include "fCisL.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "ADBEdit.h"
#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "ActionList.h"
#include "DARodivReport.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "StringExtended.h"

using namespace DAdbtlm;

// --- The common course of a look-up -----------------------------------------------

TCisLovForm::~TCisLovForm() = default;

// Does nothing for a grid that is not a TADBGrid20 or for a column number outside the grid, so a
// request for a missing column leaves the titles as they are.
void TCisLovForm::LovRazeni(int pSloupec) {
    auto* grid = dynamic_cast<TADBGrid20*>(LovMrizka());
    if (!grid || pSloupec < 0 || pSloupec >= grid->ColumnCount()) return;
    grid->p_InitTitle(grid->Column(pSloupec)->FieldName(), TADBGrid20::saAsc);
}

void TCisLovForm::LovVicenasobny(bool pMulti) {
    TDBGrid* grid = LovMrizka();
    if (!grid) return;
    // Marking is the form's own (TCisOznaceni): the view changes no selection itself.
    grid->setSelectionMode(pMulti ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
    if (auto* g20 = dynamic_cast<TADBGrid20*>(grid)) g20->dgMultiSelect = pMulti;
}

void TCisLovForm::LovVystupy(TDALovResult&) {}

// --- Marks

void TCisOznaceni::Oznac(int pRow, bool pOn) {
    db::DataSet* ds = fvGrid->DataSet();
    QItemSelectionModel* sm = fvGrid->selectionModel();
    if (!ds || !ds->active() || !sm || pRow < 0) return;
    // The mark is kept by bookmark because a row number changes its meaning when the list is
    // reopened in another order; a negative bookmark is taken as no such row.
    const qint64 b = ds->bookmarkAt(pRow);
    if (b < 0) return;
    const QModelIndex i = fvGrid->model()->index(pRow, 0);
    if (pOn) {
        // A row marked again keeps its first place: marking rows 5, 2 and 5 leaves the order 5, 2.
        // The selection in the view is set either way, so it follows the list of marks.
        if (!fvPoradi.contains(b)) fvPoradi << b;
        sm->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    } else {
        fvPoradi.removeAll(b);
        sm->select(i, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
}

void TCisOznaceni::Prepni(int pRow) { Oznac(pRow, !JeOznacen(pRow)); }

// Marks from the lower row up whichever end comes first: OznacRozsah(7, 4) adds 4, 5, 6, 7 in that
// order, and rows marked before keep their earlier place.
void TCisOznaceni::OznacRozsah(int pOd, int pDo) {
    for (int r = qMin(pOd, pDo); r <= qMax(pOd, pDo); ++r) Oznac(r, true);
}

void TCisOznaceni::Zrus() {
    fvPoradi.clear();
    if (fvGrid->selectionModel()) fvGrid->selectionModel()->clearSelection();
}

bool TCisOznaceni::JeOznacen(int pRow) const {
    db::DataSet* ds = fvGrid->DataSet();
    if (!ds || !ds->active()) return false;
    return fvPoradi.contains(ds->bookmarkAt(pRow));
}

QList<int> TCisOznaceni::Radky() const {
    QList<int> rows;
    db::DataSet* ds = fvGrid->DataSet();
    if (!ds || !ds->active()) return rows;
    // Row numbers are worked out anew on each call, since only the bookmarks last; the result
    // follows the marking order, not the order of the list.
    for (qint64 b : fvPoradi) {
        const int r = ds->rowOfBookmark(b);
        if (r >= 0) rows << r;
    }
    return rows;
}

QList<QVariantMap> TCisOznaceni::Zaznamy() const {
    QList<QVariantMap> out;
    db::DataSet* ds = fvGrid->DataSet();
    if (!ds) return out;
    // Values are read by row number, not through the current record. With the data set closed
    // Radky gives no rows, so the result is empty.
    for (int r : Radky()) {
        QVariantMap row;
        for (int i = 0; i < ds->fieldCount(); ++i) row.insert(ds->field(i).name, ds->valueAt(r, i));
        out << row;
    }
    return out;
}

QVariantMap CisLovRadek(const db::DataSet& pSet) {
    QVariantMap row;
    // A closed or empty list gives an empty map, so OK on an empty list still counts as accepted
    // in CisLovProved but returns a Row without fields.
    if (!pSet.active() || pSet.isEmpty()) return row;
    for (int i = 0; i < pSet.fieldCount(); ++i) row.insert(pSet.field(i).name, pSet.value(i));
    return row;
}

bool CisLovUmisti(db::DataSet& pSet, const TDALovLocate& pLocate) {
    if (!pSet.active() || pLocate.Fields.isEmpty()) return false;
    // A partial search uses the first field and the first value alone and ignores the rest;
    // value(0) gives a default value when the request carries none, where indexing would be out of
    // range.
    if (pLocate.Partial)
        return pSet.locate(pLocate.Fields.first(), pLocate.Values.value(0),
                           db::LocateCaseInsensitive | db::LocatePartialKey);
    return pSet.locate(pLocate.Fields, pLocate.Values, false);
}

// The widgets belong to pOwner and are handed back through the reference parameters. The tip takes
// the spare width, which keeps the buttons at the right edge.
QHBoxLayout* CisLovSpodniLista(QWidget* pOwner, const QString& pTip, QLabel*& pImgTip, QLabel*& pTxtTip,
                               QPushButton*& pBtnOk, QPushButton*& pBtnStorno) {
    auto* bottom = new QHBoxLayout();
    pImgTip = new QLabel(pOwner);
    pImgTip->setPixmap(pOwner->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    pTxtTip = new QLabel(pTip, pOwner);
    pTxtTip->setWordWrap(true);
    bottom->addWidget(pImgTip);
    bottom->addWidget(pTxtTip, 1);
    PridejOkStorno(pOwner, bottom, pBtnOk, pBtnStorno);
    return bottom;
}

bool CisLovProved(TCisLovForm& pForm, const TDALovRequest& pRequest, TDALovResult& pResult) {
    pForm.LovVstupy(pRequest);
    db::DataSet* set = pForm.LovSeznam();
    // TfrmCisL has opened its list in LovVstupy already; this serves the forms that leave the
    // opening to the course.
    if (set && !set->active()) set->open();
    TDBGrid* grid = pForm.LovMrizka();
    if (grid && pRequest.GridCaptions) DA_SetGridCaptions(grid);
    if (pRequest.SortColumn >= 0) pForm.LovRazeni(pRequest.SortColumn);
    // Comes after the opening, as there must be rows to search, and before the showing. The result
    // is not used: without a match the form shows with the list where it stands.
    if (set && pRequest.Locate) CisLovUmisti(*set, *pRequest.Locate);
    pForm.LovVicenasobny(pRequest.Multi);
    if (pForm.LovZobraz() != QDialog::Accepted) return false;
    // Read after the form has closed, so a form must keep its list open and on the chosen row
    // until then. On Cancel pResult is left untouched.
    if (set) pResult.Row = CisLovRadek(*set);
    pForm.LovVystupy(pResult);
    return true;
}

// --- The edit form of one row -----------------------------------------------------

std::function<int(TfrmCisLU&)> TfrmCisLU::OnExecModal;

TfrmCisLU::TfrmCisLU(const QString& pCaption, QWidget* pParent) : TADialog(pParent) {
    setWindowTitle(pCaption);
    auto* lay = new QVBoxLayout(this);
    fvMrizka = new QGridLayout();
    lay->addLayout(fvMrizka);
    lay->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    PridejOkStorno(this, buttons, btnOk, btnStorno);
    lay->addLayout(buttons);
    guard::connect(DAlog::lcSubjects(), btnOk, &QPushButton::clicked, this, [this] { Potvrd(); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, [this] { Zrus(); });
}

TfrmCisLU::~TfrmCisLU() {
    // The edits are child widgets, destroyed only in the QWidget destructor after this body; they
    // are unbound here so that none still refers to the list's data set in between.
    for (TADBEdit* e : fvEdity) e->SetDataSource(nullptr);
}

TADBEdit* TfrmCisLU::PridejEdit(const QString& pPopis, const QString& pPole, TCharType pZnaky, int pMaxDelka) {
    // A fresh QGridLayout already reports one row, so the first edit lands in row 1, the next in
    // row 2, and so on.
    const int row = fvMrizka->rowCount();
    auto* label = new QLabel(pPopis, this);
    auto* e = new TADBEdit(this);
    e->setObjectName(QStringLiteral("edt") + pPole);
    e->SetDataField(pPole);
    e->SetCharType(pZnaky);
    if (pMaxDelka > 0) e->setMaxLength(pMaxDelka);
    label->setBuddy(e);
    fvMrizka->addWidget(label, row, 0);
    fvMrizka->addWidget(e, row, 1);
    // Qt sends textEdited for the user's typing but not for setText, so filling the edits from the
    // data set does not mark the form as modified.
    guard::connect(DAlog::lcSubjects(), e, &QLineEdit::textEdited, this, [this] { fvModi = true; });
    fvEdity << e;
    return e;
}

void TfrmCisLU::NastavDataSet(db::DataSet* pSet) {
    fvDataSet = pSet;
    // Only edits already made are bound, so a member creates them in its constructor, before the
    // list calls this.
    for (TADBEdit* e : fvEdity) e->SetDataSource(pSet);
}

int TfrmCisLU::DotazUlozeni() { return RIdiro::DA_BoxQuestYesNoCancel(QStringLiteral("Přejete si uložit změny?")); }

bool TfrmCisLU::Varovani(const QString& pText, TADBEdit* pEdit) {
    RIdiro::DA_BoxWarn(pText);
    if (pEdit) pEdit->setFocus();
    return false;
}

void TfrmCisLU::Zobrazeni() {
    setWindowState(Qt::WindowNoState);
    if (!fvEdity.isEmpty()) fvEdity.first()->setFocus();
    // The form starts as unmodified; closing it with Cancel straight away then drops the insert or
    // edit without a question.
    fvModi = false;
}

void TfrmCisLU::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaOkStorno(pEvent, [this] { Potvrd(); }, [this] { Zrus(); })) QDialog::keyPressEvent(pEvent);
}

bool TfrmCisLU::Potvrd() {
    // The close query in done may refuse, so the answer comes from Zavreno and not from the call
    // itself.
    done(Accepted);
    return Zavreno();
}

bool TfrmCisLU::Zrus() {
    done(Rejected);
    return Zavreno();
}

// Every way of closing passes here. OK needs a passed KontrolaUlozeni; Cancel drops an unmodified
// row at once and otherwise asks first. The base done, which really closes, is reached only when
// canClose is true.
void TfrmCisLU::done(int pResult) {
    // A second call on a form already closed must not run the save check or cancel the data set
    // again.
    if (Zavreno()) return;
    if (fvFokusNaOk) {
        // A value still being typed is written to its field.
        btnOk->setFocus();
        for (TADBEdit* e : fvEdity)
            if (e->Modified()) e->UpdateRecord();
    }
    bool canClose = false;
    auto zahod = [this] {
        // Cancels only an insert or edit in progress; in any other state there is nothing to drop
        // and the form may close.
        if (fvDataSet && (fvDataSet->state() == db::DataSetState::Edit ||
                          fvDataSet->state() == db::DataSetState::Insert))
            fvDataSet->cancel();
        return true;
    };
    try {
        if (pResult == Accepted) {
            canClose = KontrolaUlozeni();
        } else if (!fvModi) {
            canClose = zahod();
        } else {
            switch (DotazUlozeni()) {
                case RIdiro::IDYES:
                    canClose = KontrolaUlozeni();
                    // A Cancel answered with Yes has saved the row, so it must end as Accepted:
                    // editace refreshes the list only on that result.
                    if (canClose) pResult = Accepted;
                    break;
                case RIdiro::IDNO: canClose = zahod(); break;
                default: canClose = false; break;
            }
        }
    } catch (const DAerror::EAbort&) {
        // The save step told the user already; the form stays open.
        canClose = false;
    } catch (const std::exception& e) {
        // Other errors of the save are shown here and the form stays open with the typed values,
        // so the user can correct them and try again.
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
        canClose = false;
    }
    if (!canClose) return;
    TADialog::done(pResult);
}

void TfrmCisLU::ZrusZmenyDat() {
    // Asks nothing and ignores fvModi: it serves the runs that end without the close query.
    if (fvDataSet && fvDataSet->state() != db::DataSetState::Browse && fvDataSet->state() != db::DataSetState::Inactive)
        fvDataSet->cancel();
}

// The list has put the data set into insert or edit state before this call, so a run that ends
// without done must cancel it, or the list would be left in the middle of an edit.
int TfrmCisLU::exec() {
    return ModalniBeh(
        bool(OnExecModal),
        [this] {
            OnExecModal(*this);
            if (Zavreno()) return result();
            // The handler left the form open: it goes as a plain cancel would leave it.
            ZrusZmenyDat();
            return int(Rejected);
        },
        "TfrmCisLU: no display, the form is not shown", [this] { ZrusZmenyDat(); });
}

// --- The list form of a small code-book --------------------------------------------

std::function<int(TfrmCisL&)> TfrmCisL::OnExecModal;

TfrmCisL::TfrmCisL(const QString& pCaption, const QString& pTable, QWidget* pParent)
    : TADialog(pParent), fvTabulka(pTable) {
    setWindowTitle(pCaption);
    setSizeGripEnabled(true);
    // Made here so that the member's constructor can already give its statement; the grid is
    // attached later, in Otevri.
    fvSet = std::make_unique<db::DataSet>();
    fvAkce = new TActionList(this, QStringLiteral("alCis"));

    auto akce = [this](const QString& pText, const QString& pHint, const QKeySequence& pKey) {
        auto* a = new QAction(pText, this);
        a->setToolTip(pHint);
        a->setStatusTip(pHint);
        a->setShortcut(pKey);
        a->setShortcutContext(Qt::WindowShortcut);
        fvAkce->addAction(a);
        // A Qt shortcut works only for an action that belongs to a widget; adding it to the form
        // makes it work in the whole window, apart from the menu and the tool bar.
        addAction(a);
        return a;
    };
    aIns = akce(QStringLiteral("Přidat záznam"), QStringLiteral("Nový záznam"), QKeySequence(Qt::Key_Insert));
    aUpd = akce(QStringLiteral("Změna záznamu"), QStringLiteral("Změna záznamu"), QKeySequence(Qt::Key_F4));
    aDel = akce(QStringLiteral("Zrušit záznam"), QStringLiteral("Smazání záznamu"), QKeySequence(Qt::Key_Delete));
    aRefr = akce(QStringLiteral("Obnovit seznam"), QStringLiteral("Obnovit seznam"), QKeySequence(Qt::Key_F5));
    aFind = akce(QStringLiteral("Najít"), QStringLiteral("Najít záznam"), QKeySequence(Qt::Key_F3));
    aTisk = akce(QStringLiteral("Tisk seznamu"), QStringLiteral("Tisk seznamu"), QKeySequence(Qt::Key_F7));
    aExit = akce(QStringLiteral("Zpět"), QStringLiteral("Zpět"), QKeySequence());
    // Left out of the menu and the tool bar as well; triggering it cancels the form.
    aExit->setVisible(false);
    guard::connect(DAlog::lcSubjects(), aIns, &QAction::triggered, this, [this] { Vloz(); });
    guard::connect(DAlog::lcSubjects(), aUpd, &QAction::triggered, this, [this] { Zmen(); });
    guard::connect(DAlog::lcSubjects(), aDel, &QAction::triggered, this, [this] { Smaz(); });
    guard::connect(DAlog::lcSubjects(), aRefr, &QAction::triggered, this, [this] { Obnov(); });
    guard::connect(DAlog::lcSubjects(), aFind, &QAction::triggered, this, [this] { Najdi(); });
    guard::connect(DAlog::lcSubjects(), aTisk, &QAction::triggered, this, [this] { Tiskni(); });
    guard::connect(DAlog::lcSubjects(), aExit, &QAction::triggered, this, [this] { Zrus(); });

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    mnuHlavni = new QMenuBar(this);
    mnuMoznosti = mnuHlavni->addMenu(QStringLiteral("Možnosti"));
    for (QAction* a : {aIns, aUpd, aDel, aRefr, aFind, aTisk}) mnuMoznosti->addAction(a);
    lay->setMenuBar(mnuHlavni);
    tlbHlavni = new QToolBar(this);
    for (QAction* a : {aIns, aUpd, aDel, aRefr, aFind, aTisk}) tlbHlavni->addAction(a);
    lay->addWidget(tlbHlavni);

    fvObsah = new QVBoxLayout();
    fvObsah->setContentsMargins(4, 0, 4, 0);
    fvGrid = new TADBGrid20(this);
    fvGrid->setObjectName(QStringLiteral("grdCis"));
    fvGrid->ReadOnly = true;
    fvGrid->dgRowSelect = true;
    // The form must see Enter before the grid handles it; see eventFilter.
    fvGrid->installEventFilter(this);
    fvGrid->OnDblClick = [this](TADBGrid20&) { Potvrd(); };
    fvObsah->addWidget(fvGrid, 1);
    lay->addLayout(fvObsah, 1);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(6, 4, 6, 6);
    buttons->addStretch();
    PridejOkStorno(this, buttons, btnOk, btnStorno);
    lay->addLayout(buttons);
    guard::connect(DAlog::lcSubjects(), btnOk, &QPushButton::clicked, this, [this] { Potvrd(); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, [this] { Zrus(); });
    resize(620, 460);
}

TfrmCisL::~TfrmCisL() {
    // fvSet is a member and is destroyed before the child widgets, which go in the base
    // destructor. The grid must let go of it here, or it would hold a dangling pointer meanwhile.
    fvGrid->SetDataSet(nullptr);
    if (fvSet->active()) fvSet->close();
}

TDBGrid* TfrmCisL::LovMrizka() { return fvGrid; }

void TfrmCisL::LovRazeni(int pSloupec) {
    // Columns count from 0 in the order given to NastavSloupce: in the bank list 1 is NAZEV.
    if (pSloupec < 0 || pSloupec >= fvGrid->ColumnCount()) return;
    fvGrid->p_InitTitle(fvGrid->Column(pSloupec)->FieldName(), TADBGrid20::saAsc);
}

void TfrmCisL::NastavSloupce(const QList<QPair<QString, QString>>& pSloupce) {
    // Columns are added to those already there, so a second call extends the grid and does not
    // replace its columns.
    for (const auto& c : pSloupce) fvGrid->Columns().Add(c.first, c.second);
    fvGrid->Loaded();
}

void TfrmCisL::NastavEditaci(bool pPovolit) {
    // Each action needs both the member's consent and its own switch: with pPovolit true and only
    // CisPovolenoSmazat off, insert and change stay and delete disappears. The switches are read
    // at this call, so a later change does not reach a form already built.
    const bool flags[] = {pPovolit && CisPovolenoVlozit, pPovolit && CisPovolenoZmenit,
                          pPovolit && CisPovolenoSmazat};
    QAction* actions[] = {aIns, aUpd, aDel};
    for (int i = 0; i < 3; ++i) {
        actions[i]->setVisible(flags[i]);
        actions[i]->setEnabled(flags[i]);
    }
}

void TfrmCisL::NastavSql(const QString& pSelect) { fvSet->setSelectSql(pSelect); }

namespace {

// The writes of the code-book table keyed by its key column, made from the list's
// columns of that table.
void generujZapisy(db::DataSet& pSet, const QString& pTable, const QString& pKey) {
    // Statements set by the member, or made at an earlier opening, are kept; a refresh therefore
    // does not build them again.
    if (pTable.isEmpty() || pKey.isEmpty() || !pSet.insertSql().isEmpty()) return;
    const QString table = db::checkIdentifier(pTable);
    const QString key = db::checkIdentifier(pKey);
    QStringList cols;
    for (int i = 0; i < pSet.fieldCount(); ++i) {
        const db::DataSetField& f = pSet.field(i);
        // Calculated fields and columns joined from other tables cannot be written to this table,
        // so they stay out of the statements.
        if (f.calculated || f.relation.compare(table, Qt::CaseInsensitive) != 0) continue;
        // A column renamed in the list is written under its name in the table; the list's name
        // serves when that is not known.
        cols << db::checkIdentifier(f.fieldName.isEmpty() ? f.name : f.fieldName);
    }
    if (cols.isEmpty()) return;
    QStringList values, sets;
    for (const QString& c : cols) {
        values << QLatin1Char(':') + c;
        sets << c + QStringLiteral(" = :") + c;
    }
    pSet.setInsertSql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QStringLiteral(", ")),
                                                                          values.join(QStringLiteral(", "))));
    // The key is itself among the SET columns, so the row is sought by a separate parameter: for
    // BANKA the statement ends in WHERE KOD_BAN = :OLD_KOD_BAN. Both %3 marks are filled by the
    // one key argument.
    pSet.setUpdateSql(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :OLD_%3").arg(table, sets.join(QStringLiteral(", ")), key));
    pSet.setDeleteSql(QStringLiteral("DELETE FROM %1 WHERE %2 = :OLD_%2").arg(table, key));
    pSet.setRefreshSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = :OLD_%2").arg(table, key));
}

}  // namespace

void TfrmCisL::Otevri() {
    if (fvSet->active()) return;
    // The opening comes first because the generated writes and the captions below need the fields,
    // which are read from the open set.
    fvSet->open();
    generujZapisy(*fvSet, fvTabulka, fvKlic);
    // The fields are captioned as the columns are titled (the look-up's captions then
    // leave them).
    for (int i = 0; i < fvGrid->ColumnCount(); ++i) {
        TDBGridColumn* c = fvGrid->Column(i);
        const int f = fvSet->fieldIndex(c->FieldName());
        // A display name equal to the field name counts as not set yet; any other caption is kept.
        if (f >= 0 && fvSet->field(f).displayName == fvSet->field(f).name) fvSet->field(f).displayName = c->Title();
    }
    if (fvGrid->DataSet() != fvSet.get()) fvGrid->SetDataSet(fvSet.get());
}

bool TfrmCisL::NastavVstup(const QString&, const QVariant&) { return false; }

void TfrmCisL::LovVstupy(const TDALovRequest& pRequest) {
    fvDb = pRequest.Db;
    // Must precede Otevri, which reads through this transaction; without a database the data set
    // gets none.
    fvSet->setTransaction(fvDb ? fvDb->defaultTransaction() : nullptr);
    for (auto it = pRequest.Inputs.constBegin(); it != pRequest.Inputs.constEnd(); ++it) {
        // The print folder is taken here for every list; other inputs go to the member, before the
        // opening, so that its Otevri can build a statement from them.
        if (it.key() == QLatin1String("fvPathPrn"))
            fvPathPrn = it.value().toString();
        else
            NastavVstup(it.key(), it.value());
    }
    // The request's statement replaces the member's own. SqlParams are applied only along with it
    // and are ignored when Sql is empty.
    if (!pRequest.Sql.isEmpty()) {
        fvSet->setSelectSql(pRequest.Sql);
        for (auto it = pRequest.SqlParams.constBegin(); it != pRequest.SqlParams.constEnd(); ++it)
            fvSet->setParam(it.key(), it.value());
    }
    Otevri();
}

// --- Actions

void TfrmCisL::editace(bool pNovy) {
    if (!fvSet->active()) return;
    if (!pNovy && fvSet->isEmpty()) return;
    // Made before the data set changes state, so a member without an edit form leaves the list in
    // browsing. An insert is allowed on an empty list, a change is not.
    std::unique_ptr<TfrmCisLU> f = VytvorEditaci();
    if (!f) return;
    if (pNovy)
        fvSet->insert();
    else
        fvSet->edit();
    f->NastavDataSet(fvSet.get());
    const int r = f->exec();
    // The edit form goes first, which unbinds its edits, because Obnov closes and reopens the data
    // set they were bound to.
    f.reset();
    if (r == Accepted) Obnov();
}

void TfrmCisL::Vloz() {
    // The actions' methods are public, so the switch is checked here too and not only by the
    // disabled action.
    if (aIns->isEnabled()) editace(true);
}

void TfrmCisL::Zmen() {
    if (aUpd->isEnabled()) editace(false);
}

void TfrmCisL::Smaz() {
    if (!aDel->isEnabled() || !fvSet->active() || fvSet->isEmpty()) return;
    try {
        DIdedi::DA_DeleteRecord(*fvSet, QString(), true);
    } catch (const DAerror::EAbort&) {
        // DA_DeleteRecord told the user; the row stays.
    }
}

void TfrmCisL::Obnov() {
    QVariant key;
    // The key must be read before the close. After the reopening the list returns to the row with
    // that value; if the row is gone, or the list was empty, it stays where it opened.
    if (fvSet->active() && !fvKlic.isEmpty() && !fvSet->isEmpty()) key = fvSet->value(fvKlic);
    if (fvSet->active()) fvSet->close();
    // Done between the close and the reopening; a retaining commit keeps the transaction active,
    // so the list can be read again in it.
    if (fvObnovaCommit && fvSet->transaction() && fvSet->transaction()->active())
        fvSet->transaction()->commitRetaining();
    Otevri();
    if (key.isValid() && !key.isNull()) fvSet->locate(fvKlic, key);
}

void TfrmCisL::Najdi() { fvGrid->DoFind(false); }

QString TfrmCisL::TiskSlozkaProgramu() {
    // The closing slash is needed because TiskSlozka's callers and the existence test join the
    // folder and the template name directly; a program in /opt/app gives /opt/app/Tisk/.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Tisk")) + QLatin1Char('/');
}

QString TfrmCisL::TiskSlozka() const {
    // An empty fvPathPrn turns printing off even where the member allows the folder beside the
    // program.
    if (fvSablona.isEmpty() || fvPathPrn.isEmpty()) return QString();
    const QString folder = StringExtended::WithTrailingSlash(fvPathPrn, StringExtended::PathEnd::SlashOrBackslash);
    if (!fvTiskZaloha || QFileInfo::exists(folder + fvSablona)) return folder;
    return TiskSlozkaProgramu();
}

void TfrmCisL::Tiskni() {
    if (!aTisk->isEnabled() || !fvSet->active()) return;
    const QString folder = TiskSlozka();
    if (folder.isEmpty()) return;
    // The report reads through the list's own data set, so the position is noted here and put back
    // afterwards, after a failed print as well.
    const int pos = fvSet->recNo();
    try {
        // Declared before the job so that it outlives it: locals are destroyed in reverse order
        // and the job holds a pointer to the source.
        report::DataSetSource source(fvSet.get(), QStringLiteral("Seznam"));
        TRodivReport job;
        job.Folder = folder;
        job.RepName = fvSablona;
        job.DataSource = &source;
        job.Preview(QRect(), 100);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Chyba při tisku!\r\n") + DAerror::DA_ExceptionMessage(e));
    }
    if (fvSet->active() && pos > 0) fvSet->setRecNo(pos);
}

bool TfrmCisL::Potvrd() {
    done(Accepted);
    return Zavreno();
}

void TfrmCisL::Zrus() { done(Rejected); }

// --- Showing and keys

void TfrmCisL::Zobrazeni() {
    fvGrid->setFocus();
    // Decided at show time because fvPathPrn arrives with the request, after the constructor has
    // run.
    const bool tisk = CisPovolenoTisk && !fvPathPrn.isEmpty() && !fvSablona.isEmpty();
    aTisk->setVisible(tisk);
    aTisk->setEnabled(tisk);
}

void TfrmCisL::keyPressEvent(QKeyEvent* pEvent) {
    // Keys not taken here go to QDialog, which rejects the dialog on Esc.
    if (!KlavesaOkStorno(pEvent, [this] { Potvrd(); })) QDialog::keyPressEvent(pEvent);
}

bool TfrmCisL::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pObject == fvGrid && pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        // Enter with Ctrl or Alt passes on to the grid, while Shift does not prevent the choice.
        // Returning true keeps the key from the grid once it has chosen the row.
        if (fvEnterVybira && JeEnter(k) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            Potvrd();
            return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

int TfrmCisL::exec() {
    // CisLovProved comes here through LovZobraz; anything but Accepted ends the look-up without a
    // row.
    return ModalniBehZavrenim(OnExecModal, "TfrmCisL: no display, the form is not shown");
}
