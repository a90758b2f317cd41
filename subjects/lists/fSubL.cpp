/*
 * Shows the subjects of table SUBJEKT in a grid and lets the user pick, insert, change, delete,
 * filter and find them. Install registers a factory; the adapter it makes owns one form and passes
 * the picker's settings, filter and search column to it. The adapter's Nastav gives the form its
 * access mode and database before it is shown, and the first showEvent then reads the program
 * settings through that database. Editing puts the shared data set into insert or edit state and
 * hands it to TfrmSubLU, which posts or cancels; the grid, the adapter and the edit form all work
 * on this one setSubjekt.
 */
#include "fSubL.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "ADBGrid.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fSubLU.h"

std::function<void(TfrmSubL&)> TfrmSubL::OnShown;

namespace {

// Shared by the declaration of the calculated field and by the routine that fills it; the grid
// column repeats the same name as a literal.
const QString kIcoRc = QStringLiteral("c_ICORC");

// The columns of SUBJEKT that the list's data set writes.
const char* const cSloupce[] = {
    "ID_SUB",  "ID_SUBSID", "ID_SUBNAD", "KOD_PRO",  "TYPSUB",    "TYPZAR",    "NAZEV1",  "NAZEV2",
    "PRIJMENI", "JMENO",    "TITULP",    "TITULZ",   "ULICE",     "OBEC",      "PSC",     "NUTS2",
    "NUTS3",   "NUTS4",     "NUTS5",     "KOD_STAT", "KOD_OKEC",  "ICO",       "DIC",     "SIPO",
    "KOD_BAN", "UCET",      "NAZBAN",    "RC1",      "RC2",       "OBCANKA",   "TEL",     "FAX",
    "MAIL",    "WEB",       "POZN",      "NAZEV1F",  "NAZEV2F",   "ULICEF",    "OBECF",   "PSCF",
    "ZNAK",    "POCETPROV", "SBERKOMUN", "KOD_INTER", "DAT_ZMEN", "ZMENIL",    "UCETOSNODB", "OZNEVID"};

// Builds both lists from cSloupce in one pass, so a column and its parameter keep the same place:
// "(ID_SUB, ID_SUBSID, ...)" goes with "(:ID_SUB, :ID_SUBSID, ...)".
QString insertSql() {
    QStringList cols, vals;
    for (const char* c : cSloupce) {
        cols << QString::fromLatin1(c);
        vals << QLatin1Char(':') + QString::fromLatin1(c);
    }
    return QStringLiteral("insert into SUBJEKT (%1)\r\nvalues (%2)").arg(cols.join(QStringLiteral(", ")),
                                                                         vals.join(QStringLiteral(", ")));
}

// ID_SUB is itself among the assigned columns, so :ID_SUB carries the value to be written and the
// row is located by the separate :OLD_ID_SUB.
QString updateSql() {
    QStringList sets;
    for (const char* c : cSloupce) sets << QStringLiteral("%1 = :%1").arg(QString::fromLatin1(c));
    return QStringLiteral("update SUBJEKT set\r\n%1\r\nwhere ID_SUB = :OLD_ID_SUB").arg(sets.join(QStringLiteral(", ")));
}

// Pictures of the kinds in the shared 16-pixel image list.
int obrazekTypu(const QString& pTypSub, const QVariant& pIdSub, const QVariant& pIdSubSid) {
    // For "F" the picture depends on whether the subject is its own seat: ID_SUB 12 with ID_SUBSID
    // 5 gives 63, while 5 with 5, or a null on either side, gives 62. An unknown kind gives -1,
    // which the drawing code takes as no picture.
    if (pTypSub == QLatin1String("M")) return 64;
    if (pTypSub == QLatin1String("O")) return 69;
    if (pTypSub == QLatin1String("F"))
        return !pIdSub.isNull() && !pIdSubSid.isNull() && pIdSub.toLongLong() != pIdSubSid.toLongLong() ? 63 : 62;
    return -1;
}

// The list as the framework's simple subject picker drives it.
class TSubLAdapter : public DAdbtlm::TDASubjektList {
  public:
    // The adapter owns the form and deletes it itself; the parent is whichever window is active at
    // the time.
    TSubLAdapter() : m_form(new TfrmSubL(QApplication::activeWindow())) {}
    ~TSubLAdapter() override { delete m_form; }
    db::DataSet& Subjekty() override { return *m_form->setSubjekt; }
    void Nastav(db::Database* pDb, bool pReadOnly, bool pInterKod) override {
        // The flag has to be set before p_NastavAkce, which derives the enabled state of the
        // actions from it.
        m_form->fvReadOnly = pReadOnly;
        m_form->p_NastavAkce();
        m_form->p_NastavDatabazi(pDb);
        m_form->fvInterKodL = pInterKod;
        m_form->ADBGrid->p_ColumnVisible(QStringLiteral("KOD_INTER"), pInterKod);
        m_form->ADBGrid->StretchColumns();
    }
    void SetCaption(const QString& pCaption) override { m_form->setWindowTitle(pCaption); }
    void SetFiltrovano(bool pTicked, bool pEnabled) override {
        // Ticking the box from here must not start a query, so its signals are held back; the
        // query belongs to a click of the user.
        const QSignalBlocker b(m_form->boxFilter);
        m_form->boxFilter->setChecked(pTicked);
        m_form->boxFilter->setEnabled(pEnabled);
    }
    void SetFiltr(const QString& pQry, const QString& pWhere, const QVariantMap& pParams) override {
        // Only stores the three parts. They take effect when boxFilterClick builds the statement
        // from them.
        m_form->fvQry = pQry;
        m_form->fvWhere = pWhere;
        m_form->fvWhereParams = pParams;
    }
    void SetFindColumn(int pColumn) override {
        TADBGrid* g = m_form->ADBGrid;
        TColumn* c = g->ColumnAt(pColumn);
        // A column index the grid does not know leaves the search settings as they were.
        if (!c) return;
        g->ColorTitle(c);
        g->SetFindField(c->FieldName());
        db::DataSet* ds = m_form->setSubjekt;
        // The grid also gets the field's origin from the data set, or an empty text if the data
        // set has no such field at the moment.
        const int fi = ds->fieldIndex(c->FieldName());
        g->SetFindOrigin(fi >= 0 ? ds->field(fi).origin : QString());
    }
    // True after OK, F12 or a double click on the grid, since these end in accept; the chosen row
    // is then the current row of setSubjekt.
    bool ShowModal() override { return m_form->exec() == QDialog::Accepted; }

  private:
    TfrmSubL* m_form;
};

}  // namespace

TfrmSubL::TfrmSubL(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmSubL"));
    setWindowTitle(QStringLiteral("Subjekty"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    auto mk = [this](const QString& pCaption, const QKeySequence& pKey) {
        auto* a = new QAction(pCaption, this);
        a->setToolTip(pCaption);
        a->setShortcut(pKey);
        a->setShortcutContext(Qt::WindowShortcut);
        // Adding the action to the dialog makes its shortcut work without a toolbar button, which
        // aOk does not have.
        addAction(a);
        return a;
    };
    aIns = mk(QStringLiteral("Nový záznam subjektu"), QKeySequence(Qt::Key_Insert));
    aUpd = mk(QStringLiteral("Změnit záznam subjektu"), QKeySequence(Qt::Key_F4));
    aDel = mk(QStringLiteral("Smazat záznam subjektu"), QKeySequence(Qt::Key_Delete));
    aRefr = mk(QStringLiteral("Obnovit přehled subjektů"), QKeySequence(Qt::Key_F5));
    aFind = mk(QStringLiteral("Vyhledat subjekt"), QKeySequence(Qt::Key_F3));
    aOk = mk(QStringLiteral("OK"), QKeySequence(Qt::Key_F12));
    guard::connect(DAlog::lcSubjects(), aIns, &QAction::triggered, this, &TfrmSubL::aInsExecute);
    guard::connect(DAlog::lcSubjects(), aUpd, &QAction::triggered, this, &TfrmSubL::aUpdExecute);
    guard::connect(DAlog::lcSubjects(), aDel, &QAction::triggered, this, &TfrmSubL::aDelExecute);
    guard::connect(DAlog::lcSubjects(), aRefr, &QAction::triggered, this, &TfrmSubL::aRefrExecute);
    guard::connect(DAlog::lcSubjects(), aFind, &QAction::triggered, this, &TfrmSubL::aFindExecute);
    guard::connect(DAlog::lcSubjects(), aOk, &QAction::triggered, this, &QDialog::accept);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    for (QAction* a : {aIns, aUpd, aDel, aRefr, aFind}) bar->addAction(a);
    boxFilter = new QCheckBox(QStringLiteral("Filtrováno"), bar);
    bar->addSeparator();
    bar->addWidget(boxFilter);
    guard::connect(DAlog::lcSubjects(), boxFilter, &QCheckBox::clicked, this, [this] {
        // Clicks before the first show are ignored, so no statement is opened while the list is
        // still being set up.
        if (m_shown) boxFilterClick();
    });
    lay->addWidget(bar);

    setSubjekt = new db::DataSet();
    setSubjekt->setName(QStringLiteral("setSubjekt"));
    // The field has to exist before the data set is opened; onCalcFields below fills it from
    // TYPSUB, ICO, RC1 and RC2 of the same row.
    setSubjekt->addCalculatedField(kIcoRc, db::FieldType::VarChar, 20);
    setSubjekt->onCalcFields = [](db::DataSet& ds) {
        ds.setValue(kIcoRc, IcoRcText(ds.asString(QStringLiteral("TYPSUB")), ds.value(QStringLiteral("ICO")),
                                      ds.asString(QStringLiteral("RC1")), ds.asString(QStringLiteral("RC2"))));
    };

    ADBGrid = new TADBGrid(this);
    ADBGrid->setObjectName(QStringLiteral("ADBGrid"));
    ADBGrid->dgRowSelect = true;
    ADBGrid->ColumnsSort = true;
    ADBGrid->Find = true;
    ADBGrid->DoLocate = true;
    ADBGrid->AllowColumnManager = true;
    // The order matters: showEvent retitles column 0 as the internal code and the alignment below
    // addresses column 3 as the kind.
    const struct {
        const char *field, *title;
    } cols[] = {{"KOD_INTER", "Interní kód"}, {"c_ICORC", "IČO/RČ"}, {"KOD_PRO", "kód provozu"},
                {"TYPSUB", "f/o"},          {"NAZEV1", "název"},   {"OBEC", "obec"}};
    for (const auto& c : cols) ADBGrid->AddColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
    if (TColumn* c = ADBGrid->ColumnAt(3)) c->Alignment = Qt::AlignHCenter;
    ADBGrid->Loaded();
    // The kind column shows the kind's picture, centred at the top of the cell.
    ADBGrid->OnDrawColumnCell = [](TADBGrid& g, QPainter& canvas, const QRect& rect, int dataCol, TColumn* column,
                                   TGridDrawState state) {
        // Other columns are drawn as text, with the selection colour filled in first for a
        // selected cell.
        if (!column || column->FieldName() != QLatin1String("TYPSUB")) {
            if (state.testFlag(gdSelected)) g.p_FillRect(canvas, rect, column, state);
            g.p_DrawFont(canvas, rect, dataCol, column, state);
            return;
        }
        // The background is painted before the checks below, so a cell without a usable row, field
        // or picture ends up blank instead of showing old content.
        g.p_DrawBrush(canvas, rect, column, state);
        canvas.fillRect(rect, canvas.brush());
        db::DataSet* ds = g.DataSet();
        const int row = g.DrawDataRow();
        if (!ds || row < 0) return;
        const int typ = ds->fieldIndex(QStringLiteral("TYPSUB"));
        const int id = ds->fieldIndex(QStringLiteral("ID_SUB"));
        const int sid = ds->fieldIndex(QStringLiteral("ID_SUBSID"));
        if (typ < 0 || id < 0 || sid < 0) return;
        // The values come from the row being painted and not from the current record, which stays
        // where it is during painting. In a cell 40 pixels wide the 16-pixel picture starts 12
        // pixels from the left edge.
        const int index = obrazekTypu(ds->valueAt(row, typ).toString().trimmed(), ds->valueAt(row, id),
                                      ds->valueAt(row, sid));
        if (index < 0) return;
        dTlmImgList::dmTlmImgList()->imgList16->Draw(canvas, rect.left() + (rect.width() - 16) / 2, rect.top(), index);
    };
    ADBGrid->OnDblClick = [this](TADBGrid&) { accept(); };
    lay->addWidget(ADBGrid, 1);

    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    guard::connect(DAlog::lcSubjects(), btnOK, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnStorno);
    lay->addLayout(bottom);

    // Created with every action visible and enabled.
    for (QAction* a : {aIns, aUpd, aDel}) {
        a->setVisible(true);
        a->setEnabled(true);
    }
    resize(800, 500);
}

TfrmSubL::~TfrmSubL() {
    // The grid is a child widget and is destroyed after this body, so it has to let go of the data
    // set before that is deleted. The data set has no parent and is released here.
    ADBGrid->SetDataSet(nullptr);
    delete setSubjekt;
}

void TfrmSubL::Install() {
    // The handler makes a new adapter, and with it a new form, for each request; deleting the
    // adapter deletes the form.
    DAdbtlm::DA_SubjektListHandler = []() -> std::unique_ptr<DAdbtlm::TDASubjektList> {
        return std::make_unique<TSubLAdapter>();
    };
}

QString TfrmSubL::IcoRcText(const QString& pTypSub, const QVariant& pIco, const QString& pRc1, const QString& pRc2) {
    const QString typ = pTypSub.trimmed();
    // A null IČO gives an empty text, while a stored number is filled up with zeros, so 123456
    // becomes "00123456".
    if (typ == QLatin1String("F") || typ == QLatin1String("M"))
        return pIco.isNull() ? QString() : RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(pIco.toLongLong()), 8);
    // Both parts must be present; a person with one half of the number shows nothing.
    if (typ == QLatin1String("O") && !pRc1.trimmed().isEmpty() && !pRc2.trimmed().isEmpty())
        return pRc1.trimmed() + QLatin1Char('/') + pRc2.trimmed();
    return QString();
}

void TfrmSubL::p_CtiNastaveni(db::Database* pDb, const QString& pSekce, const QString& pNazev, QString& pValue,
                              const QString& pDefault, const QString& pUser) {
    if (pSekce.isEmpty() || pNazev.isEmpty() || pUser.isEmpty()) return;
    // The default is assigned before the connection is checked, so a missing or closed database
    // still leaves a usable value. After the early return above, pValue keeps what the caller had
    // in it.
    pValue = pDefault;
    if (!pDb || !pDb->connected()) return;
    const QString v = DIdedi::DA_SqlGetString(
        QStringLiteral("select VALUE_S from TLM$PARAMS where KOD_PROG = 'BRASA' and upper(SEKCE) = upper(:SEKCE) "
                       "and upper(NAZEV) = upper(:NAZEV) and UZIV = :UZIV"),
        pDb, QString(), nullptr,
        {{QStringLiteral("SEKCE"), pSekce}, {QStringLiteral("NAZEV"), pNazev}, {QStringLiteral("UZIV"), pUser.toUpper()}});
    if (!v.isEmpty()) pValue = v;
}

void TfrmSubL::p_NastavDatabazi(db::Database* pDb) {
    // Closed first because the transaction and the statements are about to change. A null database
    // leaves the data set without a transaction, and showEvent then falls back to the default
    // settings.
    setSubjekt->close();
    setSubjekt->setTransaction(pDb ? pDb->defaultTransaction() : nullptr);
    setSubjekt->setInsertSql(insertSql());
    setSubjekt->setUpdateSql(updateSql());
    setSubjekt->setDeleteSql(QStringLiteral("delete from SUBJEKT where ID_SUB = :OLD_ID_SUB"));
    ADBGrid->SetDataSet(setSubjekt);
}

void TfrmSubL::p_NastavAkce() {
    // Refreshing, finding and OK stay available in a read-only list.
    for (QAction* a : {aIns, aUpd, aDel}) a->setEnabled(!fvReadOnly);
}

void TfrmSubL::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // The settings are read at the first show and not in the constructor, because the database
    // arrives in between through p_NastavDatabazi.
    if (!m_shown) {
        m_shown = true;
        p_NastavAkce();
        db::Database* d = setSubjekt->database();
        QString dic;
        p_CtiNastaveni(d, QStringLiteral("Main"), QStringLiteral("DICNotNull"), dic, QStringLiteral("0"),
                       QStringLiteral("EVERYBODY"));
        // Both spellings of a set switch count, "1" and "true" in upper or lower case; other texts
        // mean that the DIČ may stay empty.
        fvDICNotNullL = dic == QLatin1String("1") || dic.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        p_CtiNastaveni(d, QStringLiteral("Main"), QStringLiteral("FirstKodPro"), fvFirstKodProL, QStringLiteral("0"),
                       QStringLiteral("EVERYBODY"));
        p_CtiNastaveni(d, QStringLiteral("Main"), QStringLiteral("InterKodName"), fvInterKodNameL,
                       QStringLiteral("Interní kód"), QStringLiteral("EVERYBODY"));
        if (TColumn* c = ADBGrid->ColumnAt(0)) c->SetTitle(fvInterKodNameL);
        ADBGrid->setFocus();
    }
    // Queued with a zero delay so that the hook runs from the event loop, after this show event
    // has returned. The second test covers a hook that was emptied in the meantime.
    if (OnShown)
        QTimer::singleShot(0, this, guard::wrap(this, DAlog::lcSubjects(), [this] {
                               if (OnShown) OnShown(*this);
                           }));
}

void TfrmSubL::p_Otevri(const QString& pWhere, const QVariantMap& pParams) {
    setSubjekt->close();
    // The WHERE text takes the place of "%1"; an empty one leaves the statement unfiltered. The
    // parameters are set after the statement that names them and before the data set opens.
    setSubjekt->setSelectSql(fvQry.arg(pWhere));
    for (auto it = pParams.cbegin(); it != pParams.cend(); ++it) setSubjekt->setParam(it.key(), it.value());
    setSubjekt->open();
    // Loads the whole result at once instead of leaving the rest to be fetched while the user
    // scrolls.
    setSubjekt->fetchAll();
}

void TfrmSubL::boxFilterClick() {
    // Without a statement from the caller there is nothing to rebuild, so the click has no effect
    // on the data.
    if (fvQry.isEmpty()) return;
    try {
        if (boxFilter->isChecked())
            p_Otevri(fvWhere, fvWhereParams);
        else
            p_Otevri(QString(), {});
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_GetExceptionText(e));
    }
}

void TfrmSubL::p_Edituj(bool pNovy) {
    // Checked here as well as through the disabled actions, so a direct call cannot edit a
    // read-only or closed list.
    if (fvReadOnly || !setSubjekt->active()) return;
    // A change needs a current record; an insert also works in an empty list.
    if (!pNovy && setSubjekt->isEmpty()) return;
    TfrmSubLU f(this);
    f.fvInterKod = fvInterKodL;
    f.fvFirstKodPro = fvFirstKodProL;
    f.fvInterKodName = fvInterKodNameL;
    f.fvDICNotNull = fvDICNotNullL;
    // The form gets the data set itself and not a copy, so what it posts appears in this list.
    f.PSubjekt = setSubjekt;
    // The state has to be set before exec, because the form tells a new record from an existing
    // one by it when it loads its fields.
    if (pNovy)
        setSubjekt->insert();
    else
        setSubjekt->edit();
    f.exec();
    // A form closed in another way than its own leaves no record half edited.
    if (setSubjekt->state() == db::DataSetState::Insert || setSubjekt->state() == db::DataSetState::Edit)
        setSubjekt->cancel();
}

void TfrmSubL::aInsExecute() { p_Edituj(true); }
void TfrmSubL::aUpdExecute() { p_Edituj(false); }

void TfrmSubL::aDelExecute() {
    if (fvReadOnly || !setSubjekt->active() || setSubjekt->isEmpty()) return;
    // Read before the removal, since the messages need the name of the record in both the question
    // and the failure.
    const QString nazev = setSubjekt->asString(QStringLiteral("NAZEV1"));
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Opravdu si přejete smazat záznam subjektu \"%1\"?").arg(nazev)) !=
        RIdiro::IDYES)
        return;
    try {
        setSubjekt->remove();
    } catch (const std::exception& e) {
        // The constraint name is looked for in upper case, so its spelling in the server's message
        // does not matter. This one cause gets its own explanation; other failures get the general
        // text about dependent records.
        if (DAerror::DA_ExceptionMessage(e).toUpper().contains(QLatin1String("FK_SUBSPIS_SUB")))
            RIdiro::DA_BoxWarn(QStringLiteral(
                "Chyba při mazání subjektu!\r\nSubjekt je uveden jako účastník na spisech v programu VARG8!"));
        else
            RIdiro::DA_BoxError(
                QStringLiteral("Záznam subjektu \"%1\" se nepodařilo odstranit.\r\nPravděpodobně má podřízené záznamy.")
                    .arg(nazev));
    }
}

void TfrmSubL::aRefrExecute() {
    try {
        // Runs the statement already in the data set again, with the filter state it was opened
        // with; the filter box is not consulted.
        setSubjekt->close();
        setSubjekt->open();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_GetExceptionText(e));
    }
}

void TfrmSubL::aFindExecute() { ADBGrid->DoFind(); }
