// fDASubL: controls, showing and closing, the list statement and the display.
#include "fDASubL.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <iostream>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "ActionList.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DAserver.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "StringExtended.h"
#include "fDASubUInterni.h"
#include "uGlobalEventHandler.h"

// While this is empty, exec runs the real dialog or, without a display, answers Rejected.
std::function<int(TfrmDASubL&)> TfrmDASubL::OnExecModal;

namespace {

// Two texts for one place in the statement, exchanged by p_UpravSqlPodlePredavajici. The marker is
// an SQL comment and restricts nothing; the condition drops the rows with PREDAVAJICI = 1 and
// keeps those where it is null, which count as 0.
const QString cMarkerPredavajici = QStringLiteral("/*i predavajici*/");
const QString cPodminkaPredavajici = QStringLiteral("and (coalesce(PREDAVAJICI,0) <> 1)");

// The count columns of the grid, in display order. A field added here also needs a title in
// cTitulky and a branch in p_NastavAkce that shows it.
const char* const cPocty[] = {"POCODP", "POCPRE", "POCVRK", "POCDIL",  "POCODB", "POCODBEL",
                              "POCFAK", "POCSPI", "POCZAR", "POCTAM", "POCZPE"};

// Titles of the fields of setLov.
const struct {
    const char* field;
    const char* title;
} cTitulky[] = {{"TYPSUB", "Typ"},          {"ICO", "IČO"},         {"KOD_PRO", "Provoz"},
                {"NAZEV1", "Název"},        {"NAZEV2", "Doplňující název"}, {"OBEC", "Obec"},
                {"ULICE", "Ulice"},         {"NUTS5", "ZÚJ"},       {"TYPZAR", "Zař."},
                {"ZNAK", "Znak"},           {"ID_SAPSUBJEKT", "ID SAP"}, {"ICZ", "IČZ"},
                {"ICS", "IČS"},             {"ICOB", "IČOB"},       {"IDENTIFIKATOR", "Identifikátor"},
                {"POCODP", "Odp."},         {"POCPRE", "Pře."},     {"POCVRK", "Vrk."},
                {"POCDIL", "Díl."},         {"POCODB", "Výr."},     {"POCODBEL", "Ele."},
                {"POCFAK", "Fak."},         {"POCSPI", "Spis"},     {"POCZAR", "Zař."},
                {"POCTAM", "Tam."},         {"POCZPE", "Zpět"},     {"cSidlo", "Provoz"},
                {"cIco", "IČO"},            {"cIczIcp", "Identifikátor"}};

// Serves the grid columns and the data set fields alike, so both carry the same caption. A field
// without an entry keeps its own name as the title.
QString titulek(const QString& pField) {
    for (const auto& t : cTitulky)
        if (pField.compare(QLatin1String(t.field), Qt::CaseInsensitive) == 0) return QString::fromUtf8(t.title);
    return pField;
}

// Takes the program code from TGeh and ignores letter case. p_NastavAkce chooses the columns by
// fvParamInsSub.pKodProg instead, compared exactly.
bool jeOlm() { return TGeh::KodProg(false).compare(QLatin1String("OLM"), Qt::CaseInsensitive) == 0; }

// The statement with the blank lines removed.
QString bezPrazdnychRadku(const QString& pSql) {
    // Lines are told apart by CR LF alone, which is why the texts added to the statement in this
    // class use it too.
    QStringList l = pSql.split(QStringLiteral("\r\n"));
    StringExtended::RemoveEmptyLines(l);
    return l.join(QStringLiteral("\r\n"));
}

}  // namespace

// Builds the data set, the actions, the menus, the grid and the buttons and joins them by
// handlers, but opens nothing; the list is read in FormShow. The caller can still set the switches
// and the multiple selection between construction and exec.
TfrmDASubL::TfrmDASubL(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDASubL"));
    setWindowTitle(QStringLiteral("Subjekty"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    setLov = std::make_unique<db::DataSet>();
    setLov->setName(QStringLiteral("setLov"));
    setLov->setSelectSql(BaseSelect());
    // Reads one subject again by its key. OZNAC comes from the left join on SUB_VYBER for the user
    // in :UZIV, so a subject which that user has not marked still returns a row, with OZNAC null.
    setLov->setRefreshSql(QStringLiteral(
        "select SUB.ID_SUB, ICO, KOD_PRO, NUTS5, TYPSUB, NAZEV1, NAZEV2, OBEC, ULICE, KOD_STAT, TYPZAR, ZNAK, "
        "ID_SAPSUBJEKT, POCODP, POCPRE, POCVRK, POCDIL, POCODB, POCODBEL, POCFAK, POCSPI, POCZAR, POCTAM, POCZPE, "
        "VYBER.ID_SUB OZNAC\r\nFROM SUBJEKT SUB\r\n"
        "LEFT JOIN SUB_POCZAZ SUBZ ON SUBZ.ID_SUB = SUB.ID_SUB\r\n"
        "LEFT JOIN SUB_VYBER VYBER ON ((VYBER.ID_SUB = SUB.ID_SUB) AND (VYBER.UZIV = :UZIV))\r\n"
        "WHERE SUB.ID_SUB = :ID_SUB"));
    setLov->setDeleteSql(QStringLiteral("delete from SUBJEKT where ID_SUB = :OLD_ID_SUB"));
    setLov->addCalculatedField(QStringLiteral("cSidlo"), db::FieldType::VarChar, 12);
    setLov->addCalculatedField(QStringLiteral("cIco"), db::FieldType::VarChar, 12);
    setLov->addCalculatedField(QStringLiteral("cIczIcp"), db::FieldType::VarChar, 40);
    setLov->onCalcFields = [this](db::DataSet& s) { spocitej(s); };
    // Runs after each opening, so captions, formats and hidden fields are set again whenever a
    // switch or a removed filter has reopened the list.
    setLov->afterOpen = [this](db::DataSet& s) { nastavPole(s); };
    // FormShow sets fvZobrazeno as its last step. Until then the record moves caused by opening,
    // sorting and locating do not touch the controls.
    setLov->afterScroll = [this](db::DataSet&) {
        if (fvZobrazeno) p_NastavZobrazeni();
    };
    setLov->beforePost = [this](db::DataSet& s) {
        // The time and the user of the change are stamped when the statement has these columns; a
        // statement without them is posted as it is.
        if (s.fieldIndex(QStringLiteral("DAT_ZMEN")) >= 0)
            s.setValue(QStringLiteral("DAT_ZMEN"), QDateTime::currentDateTime());
        if (s.fieldIndex(QStringLiteral("ZMENIL")) >= 0) s.setValue(QStringLiteral("ZMENIL"), fvUserLogin);
    };

    // The menu and tool bar loops below use the action pointers, so the actions must exist first.
    vytvorAkce();

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    mnuHlavni = new QMenuBar(this);
    mnuSubjekty = mnuHlavni->addMenu(QStringLiteral("&Subjekty"));
    for (QAction* a : {aIns, aUpd, aDel, aCopy, aRefr, aFind, aFaktAdr, aSubVyb, aSubOznVse, aSubOdOzn, aShowZarizVarg})
        mnuSubjekty->addAction(a);
    mnuDunsel = mnuHlavni->addMenu(QStringLiteral("DUNSEL"));
    mnuDunsel->addAction(aDunselFind);
    lay->setMenuBar(mnuHlavni);

    auto* nastroje = new QHBoxLayout;
    for (QAction* a : {aIns, aUpd, aDel, aCopy, aRefr, aFind}) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setAutoRaise(true);
        nastroje->addWidget(b);
    }
    btnFaktAdr = new QToolButton(this);
    btnFaktAdr->setDefaultAction(aFaktAdr);
    btnShowZarizVarg = new QToolButton(this);
    btnShowZarizVarg->setDefaultAction(aShowZarizVarg);
    nastroje->addWidget(btnFaktAdr);
    nastroje->addWidget(btnShowZarizVarg);
    nastroje->addStretch(1);
    lay->addLayout(nastroje);
    // The switches of the list on a row of their own: beside the tool buttons the list
    // could not be narrower than a small screen.
    auto* prepinace = new QHBoxLayout;
    chkFiltr = new QCheckBox(QStringLiteral("&Filtrováno"), this);
    chkNeSidla = new QCheckBox(QStringLiteral("Nezobrazovat sídla bez Identifikátoru"), this);
    chkShowSkryteSub = new QCheckBox(QStringLiteral("Zobrazit skryté subjekty"), this);
    prepinace->addWidget(chkFiltr);
    prepinace->addWidget(chkNeSidla);
    prepinace->addWidget(chkShowSkryteSub);
    prepinace->addStretch(1);
    lay->addLayout(prepinace);

    grdSub = new TADBGrid20(this);
    grdSub->setObjectName(QStringLiteral("grdSub"));
    grdSub->ReadOnly = true;
    grdSub->dgRowSelect = true;
    grdSub->ColumnsSort = true;
    grdSub->DoLocate = true;
    vytvorSloupce();
    grdSub->SetDataSet(setLov.get());
    // Double-click, Enter in the grid, F12 and the OK button all end in done(Accepted).
    grdSub->OnDblClick = [this](TADBGrid20&) { done(Accepted); };
    grdSub->OnDrawText = [this](TADBGrid20& g, QPainter& canvas, const QRect& rect, TAColumn* column,
                                TGridDrawState state, bool& provedDefault) {
        const int row = g.rowAt(rect.center().y());
        if (row < 0 || !column || !setLov->active()) return;
        // The current row is reported by gdSelected; further rows of a multiple selection are
        // known to the selection model, hence the second test.
        const bool vybrany = state.testFlag(gdSelected) ||
                             (g.dgMultiSelect && g.selectionModel() && g.selectionModel()->isRowSelected(row, {}));
        const TVzhledRadku v = VzhledRadku(row, vybrany);
        // A row without marks, highlight or bold goes back to the grid's default drawing, as does
        // a column whose field is not in the data set.
        if (!v.ZlutePozadi && !v.ZlutyText && !v.Zvyrazneni && !v.Tucne) return;
        const int fi = setLov->fieldIndex(column->FieldName());
        if (fi < 0) return;
        // From here on this handler owes the whole cell, background, pen and text, because the
        // grid no longer draws it.
        provedDefault = false;
        canvas.save();
        // The rectangle is one pixel smaller on the right and at the bottom, so that edge of the
        // cell is not painted over.
        if (v.ZlutePozadi) canvas.fillRect(rect.adjusted(0, 0, -1, -1), Qt::yellow);
        if (v.Zvyrazneni) canvas.fillRect(rect.adjusted(0, 0, -1, -1), g.palette().color(QPalette::Highlight));
        if (v.ZlutyText) canvas.setPen(Qt::yellow);
        else if (v.Zvyrazneni) canvas.setPen(g.palette().color(QPalette::HighlightedText));
        // The canvas has the row's font already (bold for an operating unit).
        g.p_DrawText(canvas, g.CellText(row, fi), rect, column);
        canvas.restore();
    };
    // Subjects of an operating unit are bold: drawn and measured so.
    grdSub->OnRowFont = [this](const TADBGrid20& g, int row) {
        QFont f = g.font();
        // The index stays -1 while the list is closed, which also keeps valueAt from being asked.
        // The test for bold must match the one in VzhledRadku, or the text would be drawn in one
        // font and the legend would speak of another.
        const int skup = setLov->active() ? setLov->fieldIndex(QStringLiteral("ID_SKUP")) : -1;
        if (jeOlm() && skup >= 0 && row >= 0 && !setLov->valueAt(row, skup).isNull()) f.setBold(true);
        return f;
    };
    grdSub->OnMouseDown = [this](TATlmDbGrid& g, Qt::MouseButton button, Qt::KeyboardModifiers shift, int, int y) {
        if (button != Qt::LeftButton) return;
        // A click outside the data rows gives a negative row and leaves the anchor of the range
        // selection as it was.
        const int row = g.DataRowAt(y);
        if (row >= 0) GridClick(row, shift);
    };
    grdSub->installEventFilter(this);
    lay->addWidget(grdSub, 1);

    auto* spodek = new QHBoxLayout;
    pnlInfoMultiselect = new QLabel(QStringLiteral("Více subjektů najednou lze zadat označením (Ctrl + myš)"), this);
    pnlPcInfo = new QLabel(QStringLiteral("<b>Tučně</b> = patří do provozního celku"), this);
    pnlInfoMultiselect->setVisible(false);
    pnlPcInfo->setVisible(false);
    spodek->addWidget(pnlInfoMultiselect);
    spodek->addWidget(pnlPcInfo);
    spodek->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    // Qt makes buttons in a dialog auto-default, and Enter could then press one of them. Here
    // Enter chooses a row through eventFilter, while the focus is in the grid.
    btnOk->setAutoDefault(false);
    btnStorno->setAutoDefault(false);
    spodek->addWidget(btnOk);
    spodek->addWidget(btnStorno);
    lay->addLayout(spodek);
    guard::connect(DAlog::lcSubjects(), btnOk, &QPushButton::clicked, this, [this]() { done(Accepted); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, [this]() { done(Rejected); });
    // An action with no menu entry, there to carry F12; the window context makes it work from
    // whichever control of the form has the focus.
    auto* ok = new QAction(this);
    ok->setShortcuts({QKeySequence(Qt::Key_F12)});
    ok->setShortcutContext(Qt::WindowShortcut);
    addAction(ok);
    guard::connect(DAlog::lcSubjects(), ok, &QAction::triggered, this, [this]() { done(Accepted); });

    // The signal is clicked and not toggled, so setChecked from SetFiltr, SetNeSidla, p_LoadSave
    // or p_FiltrZrus changes a box without reloading the list. Switching this one on by hand does
    // nothing, as a click here can only remove a filter.
    guard::connect(DAlog::lcSubjects(), chkFiltr, &QCheckBox::clicked, this, [this](bool on) {
        if (fvZobrazeno && !on) p_FiltrZrus();
    });
    guard::connect(DAlog::lcSubjects(), chkNeSidla, &QCheckBox::clicked, this, [this]() {
        if (fvZobrazeno) aRefrExecute();
    });
    guard::connect(DAlog::lcSubjects(), chkShowSkryteSub, &QCheckBox::clicked, this, [this]() {
        if (fvZobrazeno) aRefrExecute();
    });
    resize(1000, 600);

    // FormCreate.
    fvHideColumnProvoz = false;
    fvHideColumnZarizeni = false;
    FBylProvedenLocate = false;
    FZobrazeneTucne = false;
    FLocateProcedure = nullptr;
    FLocateSubjekt.Clear();
    fvFormDesign.Init();
    fvFormDesign.FormDesign = true;
    fvFormDesign.GridColumns = true;
    // No anchor row yet: a Shift-click before the first plain click selects nothing.
    fvStart = -1;
}

// Members are destroyed before the child widgets, so the grid outlives setLov. Without the
// detaching it would be left with a pointer to a deleted data set.
TfrmDASubL::~TfrmDASubL() { grdSub->SetDataSet(nullptr); }

// Hands DAdbtlm a factory, so that code there can open the list without knowing this class. Each
// call makes a new form, owned by the caller through the unique_ptr. It must run before the first
// request for the list.
void TfrmDASubL::Install() {
    DAdbtlm::DA_SubLFormHandler = []() -> std::unique_ptr<DAdbtlm::TDASubLForm> {
        return std::make_unique<TfrmDASubL>();
    };
}

void TfrmDASubL::vytvorAkce() {
    actList = new TActionList(this, QStringLiteral("actList"));
    actList->setExclusive(false);
    auto akce = [this](const char* text, const QKeySequence& key) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        a->setToolTip(QString::fromUtf8(text));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        actList->addAction(a);
        // Qt fires a shortcut through the widgets an action has been added to. Adding it to the
        // form itself makes the key independent of the menu and the tool bar.
        addAction(a);
        return a;
    };
    aIns = akce("Nový záznam subjektu", QKeySequence(Qt::Key_Insert));
    aUpd = akce("Změnit záznam subjektu", QKeySequence(Qt::Key_F4));
    aDel = akce("Smazat záznam subjektu", QKeySequence(Qt::Key_Delete));
    aRefr = akce("Obnovit přehled subjektů", QKeySequence(Qt::Key_F5));
    aFind = akce("Hledat subjekt", QKeySequence(Qt::Key_F3));
    aCopy = akce("Kopie subjektu", QKeySequence(Qt::Key_F2));
    aFaktAdr = akce("Fakturační adresa", QKeySequence());
    aSubVyb = akce("Označení subjektu", QKeySequence(Qt::Key_F11));
    aSubOznVse = akce("Označení zobrazených subjektů", QKeySequence(Qt::CTRL | Qt::Key_F11));
    aSubOdOzn = akce("Odznačení všech subjektů", QKeySequence(Qt::SHIFT | Qt::Key_F11));
    aDunselFind = akce("Databáze DUNSEL", QKeySequence());
    aDunselFind->setToolTip(QStringLiteral("Vyhledávání v databázi DUNSEL"));
    aShowZarizVarg = akce("Zobrazit detail zařízení", QKeySequence(Qt::CTRL | Qt::Key_F6));
    aSidlo = akce("Sídlo", QKeySequence());
    aProvoz = akce("Provozovna", QKeySequence());
    aObcan = akce("Občan", QKeySequence());
    guard::connect(DAlog::lcSubjects(), aIns, &QAction::triggered, this, &TfrmDASubL::aInsExecute);
    guard::connect(DAlog::lcSubjects(), aUpd, &QAction::triggered, this, &TfrmDASubL::aUpdExecute);
    guard::connect(DAlog::lcSubjects(), aDel, &QAction::triggered, this, &TfrmDASubL::aDelExecute);
    guard::connect(DAlog::lcSubjects(), aRefr, &QAction::triggered, this, &TfrmDASubL::aRefrExecute);
    guard::connect(DAlog::lcSubjects(), aFind, &QAction::triggered, this,
                   [this]() { grdSub->DoFind(false); });
    guard::connect(DAlog::lcSubjects(), aCopy, &QAction::triggered, this, &TfrmDASubL::aCopyExecute);
    guard::connect(DAlog::lcSubjects(), aFaktAdr, &QAction::triggered, this, &TfrmDASubL::aFaktAdrExecute);
    guard::connect(DAlog::lcSubjects(), aSubVyb, &QAction::triggered, this, &TfrmDASubL::aSubVybExecute);
    guard::connect(DAlog::lcSubjects(), aSubOznVse, &QAction::triggered, this,
                   &TfrmDASubL::aSubOznVseExecute);
    guard::connect(DAlog::lcSubjects(), aSubOdOzn, &QAction::triggered, this, &TfrmDASubL::aSubOdOznExecute);
    guard::connect(DAlog::lcSubjects(), aDunselFind, &QAction::triggered, this, [this]() { p_DunselFind(); });
    guard::connect(DAlog::lcSubjects(), aShowZarizVarg, &QAction::triggered, this,
                   &TfrmDASubL::aShowZarizVargExecute);
}

// The order of the names is the order of the columns, with the counts between TYPZAR and ZNAK. The
// three calculated fields are listed under their own names, like the stored ones.
void TfrmDASubL::vytvorSloupce() {
    QStringList pole = {QStringLiteral("TYPSUB"), QStringLiteral("cIco"),   QStringLiteral("NUTS5"),
                        QStringLiteral("IDENTIFIKATOR"), QStringLiteral("cSidlo"), QStringLiteral("NAZEV1"),
                        QStringLiteral("NAZEV2"), QStringLiteral("OBEC"),   QStringLiteral("ULICE"),
                        QStringLiteral("TYPZAR")};
    for (const char* p : cPocty) pole << QString::fromLatin1(p);
    pole << QStringLiteral("ZNAK") << QStringLiteral("ID_SAPSUBJEKT");
    for (const QString& f : pole) {
        TAColumn* c = grdSub->Columns().Add(f, titulek(f));
        // Count columns start hidden; p_NastavAkce shows those that belong to the program and that
        // the user's settings allow.
        if (f.startsWith(QLatin1String("POC"))) c->SetVisible(false);
    }
    grdSub->Loaded();
}

// Ends inside the WHERE clause with no ORDER BY after it, so a further condition beginning with
// "and" can simply be appended. p_FiltrZrus returns to this text when it drops a filter.
QString TfrmDASubL::BaseSelect() {
    return DAdbtlm::DA_SubLSelect() + QStringLiteral("\r\nWHERE\r\n(SUB.ID_SUBNAD = SUB.ID_SUBSID)");
}

// Leaves out a row of type F or M that is its own seat (ID_SUB = ID_SUBSID) and has all five
// identifier columns null or empty. One filled ICS is enough to keep it. The text is also what
// p_UpravSqlPodleFiltruNaSidla searches for, so it must be the same at each call and must hold no
// blank line, which bezPrazdnychRadku would remove from the statement.
QString TfrmDASubL::PodminkaSidel() {
    return QStringLiteral(
        "and\r\n (\r\n   (not SUB.TYPSUB in ('F', 'M')) or\r\n   (SUB.ID_SUB <> SUB.ID_SUBSID) or\r\n   (\r\n"
        "     (Coalesce(SUB.ICZ, '') <> '') or\r\n     (Coalesce(SUB.ICP, '') <> '') or\r\n"
        "     (Coalesce(SUB.INTERNI_ICP, '') <> '') or\r\n     (Coalesce(SUB.ICS, '') <> '') or\r\n"
        "     (Coalesce(SUB.ICOB, '') <> '')\r\n   )\r\n )");
}

// --- Fields and calculated values ------------------------------------------------

void TfrmDASubL::nastavPole(db::DataSet& pSet) {
    for (int i = 0; i < pSet.fieldCount(); ++i) {
        db::DataSetField& f = pSet.field(i);
        f.displayName = titulek(f.name);
        // Shows the number with leading zeros, 123456 as 00123456, the same form that spocitej
        // gives cIco.
        if (f.name == QLatin1String("ICO")) f.displayFormat = QStringLiteral("00000000");
        if (fvHideColumnZarizeni && (f.name == QLatin1String("TYPZAR") || f.name == QLatin1String("POCZAR")))
            f.visible = false;
    }
}

// Fills the three calculated columns from the record being calculated. It reads through pSet, not
// through the grid or a current row, and sets each column on every path, so no value of a previous
// record remains.
void TfrmDASubL::spocitej(db::DataSet& pSet) {
    const QString kodPro = pSet.asString(QStringLiteral("KOD_PRO")).trimmed();
    pSet.setValue(QStringLiteral("cSidlo"), kodPro == QLatin1String("0") ? QStringLiteral("sídlo") : kodPro);
    QString ico;
    // The test for null keeps a missing ICO empty; otherwise it would show as 00000000.
    if (!pSet.isNull(QStringLiteral("ICO")))
        ico = QStringLiteral("%1").arg(pSet.asInt64(QStringLiteral("ICO")), 8, 10, QLatin1Char('0'));
    // The state code replaces the number: ICO 123456 with KOD_STAT "SK" shows "SK". Without a
    // state code, type X shows "CZ", and the other types keep 00123456.
    if (!pSet.isNull(QStringLiteral("KOD_STAT")))
        ico = pSet.asString(QStringLiteral("KOD_STAT")).trimmed();
    else if (pSet.asString(QStringLiteral("TYPSUB")).trimmed() == QLatin1String("X"))
        ico = QStringLiteral("CZ");
    pSet.setValue(QStringLiteral("cIco"), ico);
    // The values of the record being calculated (the data set may still be opening).
    pSet.setValue(QStringLiteral("cIczIcp"), DAdbtlm::TDAOznaceniProvozovny::GetIdentifikator(
                                                 pSet.asString(QStringLiteral("ICZ")), pSet.asString(QStringLiteral("ICP")),
                                                 pSet.asString(QStringLiteral("INTERNI_ICP")),
                                                 pSet.asString(QStringLiteral("ICS")), pSet.asString(QStringLiteral("ICOB"))));
}

// Decides the look of one row from its data and its selection; OnDrawText only carries it out. A
// closed list or a negative row gives the plain look.
TfrmDASubL::TVzhledRadku TfrmDASubL::VzhledRadku(int pRow, bool pVybrany) const {
    TVzhledRadku v;
    if (!setLov->active() || pRow < 0) return v;
    const QVariant oznac = setLov->valueAt(pRow, setLov->fieldIndex(QStringLiteral("OZNAC")));
    const bool oznaceny = !oznac.isNull() && oznac.toLongLong() > 0;
    // The user's mark comes before the highlight. A marked row is yellow, and when it is also
    // selected the yellow moves to the text so that both states can be seen.
    if (oznaceny) {
        if (pVybrany)
            v.ZlutyText = true;
        else
            v.ZlutePozadi = true;
    } else if (pVybrany && grdSub->dgMultiSelect && grdSub->selectionModel() &&
               grdSub->selectionModel()->isRowSelected(pRow, {})) {
        v.Zvyrazneni = true;
    }
    const int skup = setLov->fieldIndex(QStringLiteral("ID_SKUP"));
    if (jeOlm() && skup >= 0 && !setLov->valueAt(pRow, skup).isNull()) {
        v.Tucne = true;
        // The first bold row met while drawing switches on the legend below the grid. The flag is
        // set before the call because p_NastavZobrazeni reads it, and it keeps later rows from
        // repeating the call at each repaint. The casts are needed because drawing asks for the
        // look through a const method.
        if (!FZobrazeneTucne) {
            const_cast<TfrmDASubL*>(this)->FZobrazeneTucne = true;
            const_cast<TfrmDASubL*>(this)->p_NastavZobrazeni();
        }
    }
    return v;
}

// Selects a range of rows in multiple selection. A click without Shift stores the anchor; a
// Shift-click selects from the anchor to the clicked row. With the anchor at row 2, a Shift-click
// on row 5 selects rows 2 to 5, and another on row 0 then selects 0 to 2, since the anchor stays.
void TfrmDASubL::GridClick(int pRow, Qt::KeyboardModifiers pShift) {
    if (!grdSub->dgMultiSelect || !setLov->active()) return;
    if (!(pShift & Qt::ShiftModifier)) {
        fvStart = pRow;
        return;
    }
    // Ctrl with Shift is left alone, and so is Shift without an anchor.
    if ((pShift & Qt::ControlModifier) || fvStart == -1) return;
    QItemSelectionModel* sm = grdSub->selectionModel();
    if (!sm) return;
    sm->clearSelection();
    const int od = std::min(fvStart, pRow);
    const int po = std::max(fvStart, pRow);
    const int sloupce = grdSub->model() ? grdSub->model()->columnCount() : 1;
    // Spans the first to the last column, because SelectedIds asks for selectedRows, which returns
    // rows selected in full.
    QItemSelection sel(grdSub->model()->index(od, 0), grdSub->model()->index(po, std::max(0, sloupce - 1)));
    sm->select(sel, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Grid rows count from 0 and records from 1, hence the + 1. The current record goes to the
    // anchor, not to the clicked row.
    setLov->setRecNo(fvStart + 1);
}

// --- Showing and closing ---------------------------------------------------------

int TfrmDASubL::exec() {
    FormShow();
    int r = Rejected;
    if (OnExecModal) {
        // Clears the result of an earlier showing, so a handler that reads it starts from Cancel.
        setResult(Rejected);
        r = OnExecModal(*this);
    } else if (RIdiro::DA_IsHeadless()) {
        std::cerr << "TfrmDASubL: no display, the window is not shown" << std::endl;
    } else {
        r = QDialog::exec();
    }
    // FormShow clears fvZavreno and FormClose sets it, so the closing steps are not run a second
    // time for one showing.
    if (!fvZavreno) FormClose();
    return r;
}

bool TfrmDASubL::ShowModal() { return exec() == Accepted; }

// Takes Enter before the grid handles it; returning true ends the event here, so the grid does not
// also act on the key.
bool TfrmDASubL::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pObject == grdSub && pEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(pEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            done(Accepted);
            return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

// The order matters: the list is opened first, since the later steps work on its fields and rows;
// rights and settings come next, then the stored layout, the sort, and last the row to stand on.
void TfrmDASubL::FormShow() {
    fvZavreno = false;
    // 1.
    if (!setLov->active()) aRefrExecute();
    // 2.
    grdSub->viewport()->update();
    p_NastavAkce();
    p_NastavZobrazeni();
    p_LoadSave(true);
    RIdiro::DA_SafeSetFocus(grdSub);
    // 3. The layout closes the gap of a hidden billing-address button by itself.
    // 4.
    fvQry = std::make_unique<db::Query>(setLov->transaction());
    // 5.
    TFormDesign::p_LoadDesign(this, fvFormDesign, QString());
    // 6.
    if (fvHideColumnZarizeni) {
        // Repeats the hiding after the settings and the stored layout, either of which could have
        // shown these columns again. The field and the grid column have separate flags, so both
        // are cleared.
        for (const QString& f : {QStringLiteral("TYPZAR"), QStringLiteral("POCZAR")}) {
            const int i = setLov->fieldIndex(f);
            if (i >= 0) setLov->field(i).visible = false;
            for (int c = 0; c < grdSub->ColumnCount(); ++c)
                if (grdSub->Column(c)->FieldName().compare(f, Qt::CaseInsensitive) == 0)
                    grdSub->Column(c)->SetVisible(false);
        }
    }
    // 7.
    try {
        QString sloupec;
        bool vzestupne = true;
        // A sort that the grid already has is kept; NAZEV1 ascending is the fallback. A failing
        // sort is logged and the form still opens, with the rows in the order they were read.
        grdSub->p_GetColumnSort(sloupec, vzestupne);
        if (sloupec.isEmpty()) grdSub->p_Sort(QStringLiteral("NAZEV1"), true);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Seznam subjektů nelze setřídit"));
    }
    // 8.
    if (FLocateProcedure) FLocateProcedure(*this, FLocateSubjekt);
    // Falls back to the first record unless FBylProvedenLocate says that a row has been located.
    // It stands after the sort, so that "first" refers to the sorted list.
    if (!FBylProvedenLocate && setLov->active()) setLov->first();
    // 9.
    grdSub->p_RoztahniSloupceDoOkna();
    // From here on moving to another row refreshes the controls, and clicks on the switches reload
    // the list.
    fvZobrazeno = true;
}

// fvZobrazeno is cleared first, so record moves from now on no longer refresh the controls. The
// layout and the switch for the hidden subjects are stored whether the answer was OK or Cancel.
void TfrmDASubL::FormClose() {
    fvZavreno = true;
    fvZobrazeno = false;
    TFormDesign::p_SaveDesign(this, fvFormDesign, QString());
    p_LoadSave(false);
}

// --- The statement ----------------------------------------------------------------

void TfrmDASubL::p_LoadSave(bool pLoad) {
    try {
        // The switch is kept per user and program in the database that TGeh gives, and it is off
        // when nothing is stored. Without a database the box stays as it is.
        db::Database* d = TGeh::Database(false);
        if (!d) return;
        if (pLoad)
            chkShowSkryteSub->setChecked(DAdbtlm::DA_ReadDbParamBool(d, TGeh::UserLogin(false), TGeh::KodProg(false),
                                                                     QStringLiteral("Design"),
                                                                     QStringLiteral("SubLPredavajici"), false));
        else
            DAdbtlm::DA_WriteDbParamBool(d, TGeh::UserLogin(false), TGeh::KodProg(false), QStringLiteral("Design"),
                                         QStringLiteral("SubLPredavajici"), chkShowSkryteSub->isChecked());
    } catch (const std::exception&) {
        // The choice is a convenience: a failure is logged and must not stop the form from opening
        // or closing.
        DAlog::DA_LogCaught(DAlog::lcSubjects(),
                            QStringLiteral("Volbu zobrazení předávajících subjektů nelze načíst ani uložit"));
    }
}

// Exchanges the condition and the marker according to the switch. It changes the text of a closed
// data set alone, so a caller closes the list first and opens it afterwards, as p_FiltrZrus does.
// When the statement holds neither text, or already the wanted one, it is left alone.
void TfrmDASubL::p_UpravSqlPodlePredavajici() {
    if (!fvSkryteSubViditelne || setLov->active()) return;
    QString sql = setLov->selectSql();
    if (chkShowSkryteSub->isChecked()) {
        if (!sql.contains(cPodminkaPredavajici, Qt::CaseInsensitive)) return;
        const int i = sql.indexOf(cPodminkaPredavajici);
        if (i < 0) return;
        sql.replace(i, cPodminkaPredavajici.size(), cMarkerPredavajici);
    } else {
        if (!sql.contains(cMarkerPredavajici, Qt::CaseInsensitive)) return;
        const int i = sql.indexOf(cMarkerPredavajici);
        if (i < 0) return;
        sql.replace(i, cMarkerPredavajici.size(), cPodminkaPredavajici);
    }
    setLov->setSelectSql(bezPrazdnychRadku(sql));
}

// Adds or removes the condition on seats so that the statement agrees with the switch. Unlike
// p_UpravSqlPodlePredavajici it may be called on an open list, which it closes and opens again
// around the change.
void TfrmDASubL::p_UpravSqlPodleFiltruNaSidla() {
    QString sql = setLov->selectSql();
    const QString podm = PodminkaSidel();
    const bool ma = sql.contains(podm, Qt::CaseInsensitive);
    if (chkNeSidla->isChecked() && !ma) {
        // The condition has to stand before the sorting: "... ORDER BY NAZEV1" gets it in front of
        // ORDER BY. The last occurrence is taken, because an earlier one may belong to a
        // subselect.
        const int order = sql.toUpper().lastIndexOf(QLatin1String("ORDER BY"));
        if (order >= 0)
            sql.insert(order, QStringLiteral("\r\n") + podm + QStringLiteral("\r\n"));
        else
            sql += QStringLiteral("\r\n") + podm;
    } else if (!chkNeSidla->isChecked() && ma) {
        const int i = sql.indexOf(podm);
        if (i < 0) return;
        sql.remove(i, podm.size());
    } else {
        // The statement already agrees with the switch, so the list is not read again and the
        // current row stays.
        return;
    }
    const bool otevreno = setLov->active();
    if (otevreno) setLov->close();
    setLov->setSelectSql(bezPrazdnychRadku(sql));
    if (otevreno) setLov->open();
}

// Replaces a filtered statement by the base one and puts back what the user had: the two switches,
// the sort and the current subject. On a closed list it does nothing.
void TfrmDASubL::p_FiltrZrus() {
    if (!setLov->active()) return;
    // Key and sort are read before the closing, because afterwards there is no current record to
    // ask.
    const qint64 id = aktualniId();
    // Gives the grid a current cell when it has none, in NAZEV1 on the current record. Records
    // count from 1, and the lower bound 0 covers a list without a current one.
    if (grdSub->currentIndex().column() < 0) {
        int c = -1;
        if (grdSub->p_GetColumn(QStringLiteral("NAZEV1"), c) && grdSub->model())
            grdSub->setCurrentIndex(grdSub->model()->index(std::max(0, setLov->recNo() - 1), c));
    }
    QString sloupec;
    bool vzestupne = true;
    grdSub->p_GetColumnSort(sloupec, vzestupne);
    // The closing must come before p_UpravSqlPodlePredavajici, which ignores an open list.
    setLov->close();
    setLov->setSelectSql(BaseSelect());
    p_UpravSqlPodlePredavajici();
    p_UpravSqlPodleFiltruNaSidla();
    // The user is set once the statement has its final text, just before the opening that needs
    // it.
    setLov->setParam(QStringLiteral("UZIV"), fvUserLogin);
    setLov->open();
    if (!sloupec.isEmpty()) {
        try {
            grdSub->p_Sort(sloupec, vzestupne);
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Seznam subjektů nelze setřídit"));
        }
    }
    najdiId(id);
    chkFiltr->setChecked(false);
    // With the filter gone there is nothing left to remove, so the box is disabled until SetFiltr
    // or SetFiltrEnabled enables it again.
    chkFiltr->setEnabled(false);
    RIdiro::DA_SafeSetFocus(grdSub);
}

// --- Actions and display ----------------------------------------------------------

void TfrmDASubL::p_NastavAkce() {
    // 1.
    pnlInfoMultiselect->setVisible(grdSub->dgMultiSelect);
    // 2.
    mnuDunsel->menuAction()->setVisible(true);
    aDunselFind->setVisible(true);
    // Reads the DUNSEL connection from the INI file when the given database is neither connected
    // nor named yet; one that the caller has set up is left alone. A failure is logged and the
    // rest of the set-up goes on.
    try {
        if (fvDbDunsel && !fvDbDunsel->connected() && fvDbDunsel->databaseName().isEmpty() &&
            fvParamInsSub.pIniFile)
            DAserver::DA_ReadDbParamsIni(fvParamInsSub.pIniFile, QStringLiteral("DUNSEL"), fvDbDunsel);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcSubjects(),
                            QStringLiteral("Připojení k DUNSEL nelze načíst z INI souboru"));
    }
    // 3.
    db::Database* d = setLov->database();
    // A user's ban hides an action, while a read-only or blocked form leaves it visible but
    // disabled. A user barred from OLM_SUBDEL does not see the delete action at all.
    const bool zakaz = fvZakazAkce || fvReadOnly;
    const bool ins = !DAdbtlm::DA_MaZakaz(d, fvUserLogin, QStringLiteral("OLM_SUBINS"));
    const bool upd = !DAdbtlm::DA_MaZakaz(d, fvUserLogin, QStringLiteral("OLM_SUBEDIT"));
    const bool del = !DAdbtlm::DA_MaZakaz(d, fvUserLogin, QStringLiteral("OLM_SUBDEL"));
    aIns->setVisible(ins);
    aIns->setEnabled(ins && !zakaz);
    aUpd->setVisible(upd);
    aUpd->setEnabled(upd && !zakaz);
    aDel->setVisible(del);
    aDel->setEnabled(del && !zakaz);
    // A copy creates a new subject, so it follows the insert action in both respects.
    aCopy->setVisible(aIns->isVisible());
    aCopy->setEnabled(aIns->isEnabled());
    // Depends on the right to insert, but of the two form flags it heeds fvZakazAkce alone; a
    // read-only list leaves it enabled.
    aDunselFind->setEnabled(ins && !fvZakazAkce);
    // 4.
    bool predavajici = false;
    // The switch for hidden subjects is offered when at least one exists; "first 1" stops at the
    // first row found. If the query fails, the switch stays hidden and p_UpravSqlPodlePredavajici
    // leaves the statement unchanged.
    try {
        predavajici = d && DIdedi::DA_SqlExists(
                               QStringLiteral("select first 1 1 from SUBJEKT where coalesce(PREDAVAJICI,0) = 1"), d);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Předávající subjekty nelze zjistit"));
    }
    fvSkryteSubViditelne = predavajici;
    chkShowSkryteSub->setVisible(predavajici);
    // 5.
    const QString kod = fvParamInsSub.pKodProg;
    const bool olm = kod == QLatin1String("OLM");
    // Reads one display setting of the user for this program; the second argument applies when
    // none is stored.
    auto nastaveni = [&](const char* nazev, bool def) {
        return DAdbtlm::DA_ReadDbParamBool(d, fvUserLogin, kod, QStringLiteral("Subjekt"), QString::fromLatin1(nazev),
                                           def);
    };
    RIdiro::DA_GridColumnSetVisible(grdSub, QStringLiteral("TYPSUB"), nastaveni("TypSubjektu", true));
    RIdiro::DA_GridColumnSetVisible(grdSub, QStringLiteral("cSidlo"), !fvHideColumnProvoz);
    if (olm) {
        RIdiro::DA_GridColumnSetVisible(grdSub, QStringLiteral("NAZEV2"), nastaveni("SubNazev2", true));
        const struct {
            const char *field, *setting;
            bool def;
        } pocty[] = {{"POCODP", "OdpPoc", true},  {"POCPRE", "PrePoc", true},     {"POCVRK", "VrkPoc", false},
                     {"POCDIL", "NahrPoc", false}, {"POCODB", "OdbPoc", false},   {"POCODBEL", "ElOdbPoc", false},
                     {"POCFAK", "FakPoc", false}};
        // Each entry joins a column with its setting and default: without stored settings POCODP
        // and POCPRE are shown and the other five stay hidden. In other programs this loop does
        // not run, so these columns keep the hidden state from vytvorSloupce.
        for (const auto& p : pocty) {
            RIdiro::DA_GridColumnSetVisible(grdSub, QString::fromLatin1(p.field), nastaveni(p.setting, p.def));
            RIdiro::DA_GridColumnSetWidth(grdSub, QString::fromLatin1(p.field), 25);
        }
    }
    // These two counts are shared by OLM and VARG. POCZAR is skipped when the caller hides the
    // facility columns, so that a setting cannot bring it back.
    if (olm || kod == QLatin1String("VARG")) {
        RIdiro::DA_GridColumnSetVisible(grdSub, QStringLiteral("POCSPI"), nastaveni("SpiPoc", true));
        if (!fvHideColumnZarizeni)
            RIdiro::DA_GridColumnSetVisible(grdSub, QStringLiteral("POCZAR"), nastaveni("ZarPoc", true));
    }
    if (kod == QLatin1String("KIMO")) {
        RIdiro::DA_GridColumnSetVisible(grdSub, QStringLiteral("POCTAM"), nastaveni("TamPoc", true));
        RIdiro::DA_GridColumnSetVisible(grdSub, QStringLiteral("POCZPE"), nastaveni("ZpetPoc", true));
    }
    // The test for 0 keeps an unset customer number from matching an unset pRegIco, which would
    // show the column when both are 0.
    RIdiro::DA_GridColumnSetVisible(grdSub, QStringLiteral("ID_SAPSUBJEKT"),
                                    olm && SubUInterni::IcoZakaznikaSap != 0 &&
                                        fvParamInsSub.pRegIco == SubUInterni::IcoZakaznikaSap);
    // 6.
    grdSub->p_RoztahniSloupceDoOkna();
}

// Brings the controls that depend on the current row up to date; afterScroll calls it at each
// move. The facility detail needs a subject with an ICO, so an empty list or a null ICO hides the
// action and disables its shortcut.
void TfrmDASubL::p_NastavZobrazeni() {
    const bool ico = maRadek() && !setLov->isNull(QStringLiteral("ICO"));
    const bool zariz = fvParamInsSub.pKodProg == QLatin1String("OLM") && ico;
    aShowZarizVarg->setVisible(zariz);
    aShowZarizVarg->setEnabled(zariz);
    // The legend appears once VzhledRadku has met a bold row, so a list without operating units
    // does not explain a style it does not use.
    pnlPcInfo->setVisible(jeOlm() && FZobrazeneTucne);
    const QString kod = TGeh::KodProg(false);
    chkNeSidla->setVisible(kod.compare(QLatin1String("OLM"), Qt::CaseInsensitive) == 0 ||
                           kod.compare(QLatin1String("BRASA"), Qt::CaseInsensitive) == 0);
}

void TfrmDASubL::SetFiltr(bool pChecked, bool pEnabled) {
    chkFiltr->setChecked(pChecked);
    chkFiltr->setEnabled(pEnabled);
}

void TfrmDASubL::SetFiltrEnabled(bool pEnabled) { chkFiltr->setEnabled(pEnabled); }

void TfrmDASubL::SetNeSidla(bool pChecked) { chkNeSidla->setChecked(pChecked); }

void TfrmDASubL::SetFaktAdr(bool pOn) {
    aFaktAdr->setVisible(pOn);
    aFaktAdr->setEnabled(pOn);
}

// Both settings must change together: Qt's mode lets the user select several rows, while the
// grid's own flag is what GridClick, SelectedIds and the drawing ask.
void TfrmDASubL::SetMultiSelect(bool pMulti) {
    grdSub->dgMultiSelect = pMulti;
    grdSub->setSelectionMode(pMulti ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// Gives the keys of the selected rows. The result is empty in single selection, on a closed list
// or with nothing selected, so a caller then has to use the current record.
DAdbtlm::TSubArray TfrmDASubL::SelectedIds() const {
    DAdbtlm::TSubArray ids;
    if (!grdSub->dgMultiSelect || !setLov->active() || !grdSub->selectionModel()) return ids;
    const int fi = setLov->fieldIndex(QStringLiteral("ID_SUB"));
    // Reads the keys by row index without moving the current record, so no scroll handler runs
    // meanwhile.
    for (const QModelIndex& i : grdSub->selectionModel()->selectedRows())
        ids << setLov->valueAt(i.row(), fi).toLongLong();
    return ids;
}

// --- Helpers ----------------------------------------------------------------------

bool TfrmDASubL::maRadek() const { return setLov->active() && !setLov->isEmpty(); }

// Gives 0 when there is no record or its key is null; najdiId ignores 0, so the pair can be used
// around a reopening without a check in between.
qint64 TfrmDASubL::aktualniId() const {
    if (!maRadek() || setLov->isNull(QStringLiteral("ID_SUB"))) return 0;
    return setLov->asInt64(QStringLiteral("ID_SUB"));
}

void TfrmDASubL::najdiId(qint64 pId) {
    if (pId > 0 && setLov->active()) setLov->locate(QStringLiteral("ID_SUB"), pId);
}
