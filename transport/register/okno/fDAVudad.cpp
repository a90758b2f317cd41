/*
 * Builds and runs the transport register window: a header grid of transports above tabs with
 * wastes, carriers and a detail page. The grids show data sets owned by FData; scrolling or
 * opening a set updates the indicators, the commands and the detail page through callbacks. User
 * actions mostly run as named commands through Spust, and a change of mode or period is first
 * written to FData and then followed by Refresh. The constructor builds layout, grids, commands
 * and data links in a fixed order, and showing the window loads the data and the saved layout. The
 * last function lets other code reach the open window through hooks.
 */
#include "fDAVudad.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "ActionList.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAVudadProblemoveSubjekty.h"
#include "uDAVudad.h"
#include "uDAVudadOperaceInstall.h"
#include "uDAVudadTerminy.h"
#include "uGlobalEventHandler.h"

// A QPointer turns null by itself when the window is destroyed, which the hooks and RefreshAll
// rely on when they test it.
QPointer<TfrmDAVudad> frmDAVudad;

namespace {

// Makes only a button that stays pressed; that just one of a pair is pressed comes from the
// QButtonGroup the caller puts them in.
QToolButton* prepinac(QWidget* pParent, const QString& pJmeno, const QString& pText) {
    auto* b = new QToolButton(pParent);
    b->setObjectName(pJmeno);
    b->setText(pText);
    b->setCheckable(true);
    b->setAutoRaise(false);
    return b;
}

// Gives the register's grids their common behaviour: read only, whole rows selected, sorting by
// title. pParent may be null when the grid is handed to panelSMrizkou afterwards, which gives it a
// parent.
TADBGrid20* mrizka(QWidget* pParent, const QString& pJmeno) {
    auto* g = new TADBGrid20(pParent);
    g->setObjectName(pJmeno);
    g->ReadOnly = true;
    g->dgRowSelect = true;
    g->ColumnsSort = true;
    g->DoLocate = true;
    g->SetColorFocus(true);
    // Tab leaves the grid for the next widget instead of walking through its cells, which the tab
    // order set in vytvorMrizky needs.
    g->setTabKeyNavigation(false);
    g->setFocusPolicy(Qt::StrongFocus);
    // The columns fill the grid beside the room of its vertical scroll bar from the start:
    // the bar that comes with the rows cuts off no column's end.
    g->AllowCallWithVerticalBar = true;
    return g;
}

// One column of a grid: field name in Latin-1, title in UTF-8 and design width in pixels. An empty
// title makes the field name the measure of the width, and a width of 0 leaves the width to the
// title alone.
struct TSloupec {
    const char* pole;
    const char* titulek;
    int sirka;
};

// What a title needs besides its text: the cell's edges and the text's indent.
constexpr int cOkrajTitulku = 10;

// The columns with their starting widths: the design width, or more where the title
// (the field name when there is none) would not fit; the attachments column shows a
// picture instead of its title.
void pridejSloupce(TADBGrid20* pGrid, std::initializer_list<TSloupec> pSloupce) {
    // Measured with the font of the header, since the titles are drawn there. A title 90 pixels
    // wide over a design width of 80 gives a column of 100, while one 50 pixels wide leaves it at
    // 80.
    const QFontMetrics fm(pGrid->horizontalHeader()->font());
    for (const TSloupec& s : pSloupce) {
        const QString pole = QString::fromLatin1(s.pole), titulek = QString::fromUtf8(s.titulek);
        TAColumn* c = pGrid->Columns().Add(pole, titulek);
        int sirka = s.sirka;
        // The attachments column skips the measuring; otherwise its empty title would widen it to
        // the length of its field name.
        if (pole != QLatin1String("c_Prilohy"))
            sirka = std::max(sirka, fm.horizontalAdvance(titulek.isEmpty() ? pole : titulek) + cOkrajTitulku);
        if (sirka > 0) c->SetWidth(sirka);
    }
    pGrid->Loaded();
}

// Puts a tool bar above the grid in a new panel. The tool bar is handed back through pToolBar, so
// the caller's member is set by this call, and the panel becomes the parent of the grid, which
// takes all the remaining height.
QWidget* panelSMrizkou(QWidget* pParent, QToolBar*& pToolBar, const QString& pJmenoTb, TADBGrid20* pGrid) {
    auto* w = new QWidget(pParent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    pToolBar = new QToolBar(w);
    pToolBar->setObjectName(pJmenoTb);
    pToolBar->setIconSize(QSize(16, 16));
    l->addWidget(pToolBar);
    pGrid->setParent(w);
    l->addWidget(pGrid, 1);
    return w;
}

}  // namespace

// The steps depend on each other: the data object comes first because later steps use it,
// vytvorRozvrzeni creates the splitter that vytvorMrizky fills, and navazDataSety needs both the
// grids and the data sets.
TfrmDAVudad::TfrmDAVudad(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("frmDAVudad"));
    setWindowTitle(QStringLiteral("VUDAD"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);
    FFormDesignParams.FormDesign = false;
    FFormDesignParams.GridColumns = true;
    FData = std::make_unique<TVudadRegistrData>(TGeh::Database(false));
    FTerminy = std::make_unique<TVudadTerminy>(TGeh::Database(false));
    // The subject is read when the callback runs, not when it is set, so a later SetIdSubEvid is
    // taken into account.
    FData->PredObnovou = [this] { FTerminy->NajdiProEvidenta(FData->IdSubEvid); };
    FData->PoObnove = [this] { aktualizujIndikatory(); };
    vytvorRozvrzeni();
    vytvorMrizky();
    vytvorAkce();
    rozmistiAkce();
    pripravPole();
    navazDataSety();
    // The module parameters form; the rules follow what it changed.
    NastavObsluhu(QStringLiteral("aParametryProgramu"), [this] {
        // The parameters may change what the commands depend on, so NastavAkce has to follow the
        // form, not precede it.
        TVudadRegistr::OtevriParametry(QString(), false, -1);
        NastavAkce();
    });
    // The commands built as units of their own.
    TVudadOperace::Pripoj(this);
}

// The grids are child widgets and are deleted by the base class only after the members are gone.
// They are therefore detached here, while the data sets they show still exist.
TfrmDAVudad::~TfrmDAVudad() {
    for (TADBGrid20* g : {grdHlavicka, grdOdpNakl, grdNakladka, grdOdpady, grdDopravci})
        if (g) g->SetDataSet(nullptr);
    // A negative number means that no listener was registered.
    if (FListenerDopravci >= 0) FData->setDopravci()->removeListener(FListenerDopravci);
    if (FListenerHlavicka >= 0) FData->setHlavicka()->removeListener(FListenerHlavicka);
}

// Stacks the strips of the window from top to bottom: problem bar, menu, tool bar, mode row,
// filter and outage notices, and the splitter. The notices start hidden and take no room until
// shown.
void TfrmDAVudad::vytvorRozvrzeni() {
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    hlavni->setSpacing(0);

    pnlUrlProblem = new QFrame(this);
    pnlUrlProblem->setObjectName(QStringLiteral("pnlUrlProblem"));
    pnlUrlProblem->setStyleSheet(QStringLiteral("background: red; color: white; font-weight: bold;"));
    pnlUrlProblem->setCursor(Qt::PointingHandCursor);
    auto* lu = new QHBoxLayout(pnlUrlProblem);
    lu->setContentsMargins(4, 2, 4, 2);
    lblUrlProblem = new QLabel(pnlUrlProblem);
    lblUrlProblem->setAlignment(Qt::AlignCenter);
    lu->addWidget(lblUrlProblem);
    pnlUrlProblem->hide();
    // A frame has no click signal, so the window watches its events through a filter; the filter
    // and outage labels are watched in the same way.
    pnlUrlProblem->installEventFilter(this);
    hlavni->addWidget(pnlUrlProblem);

    mnuMain = new QMenuBar(this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    hlavni->addWidget(mnuMain);

    pnlMenu = new QWidget(this);
    pnlMenu->setObjectName(QStringLiteral("pnlMenu"));
    auto* lm = new QHBoxLayout(pnlMenu);
    lm->setContentsMargins(0, 0, 2, 0);
    lm->setSpacing(2);
    tbMain = new QToolBar(pnlMenu);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setIconSize(QSize(16, 16));
    lm->addWidget(tbMain, 1);
    // A child of the window itself and in no layout, because it floats over the middle of the menu
    // strip; resizeEvent places it.
    labFiltr = new QLabel(QStringLiteral("FILTROVÁNO"), this);
    labFiltr->setObjectName(QStringLiteral("labFiltr"));
    labFiltr->setStyleSheet(QStringLiteral("color: navy; font-weight: bold; font-size: 10pt;"));
    labFiltr->setCursor(Qt::PointingHandCursor);
    labFiltr->hide();
    labFiltr->installEventFilter(this);
    btnNavod = new QToolButton(pnlMenu);
    btnNavod->setObjectName(QStringLiteral("btnNavod"));
    lm->addWidget(btnNavod);
    btnExit = new QToolButton(pnlMenu);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    lm->addWidget(btnExit);
    hlavni->addWidget(pnlMenu);

    auto* panel3 = new QWidget(this);
    panel3->setObjectName(QStringLiteral("Panel3"));
    auto* l3 = new QHBoxLayout(panel3);
    l3->setContentsMargins(4, 2, 4, 2);
    l3->addWidget(new QLabel(QStringLiteral("Režim"), panel3));
    btnRezimVUREV = prepinac(panel3, QStringLiteral("btnRezimVUREV"), QStringLiteral("VUREV"));
    btnRezimSablony = prepinac(panel3, QStringLiteral("btnRezimSablony"), QStringLiteral("Šablony"));
    auto* rezim = new QButtonGroup(this);
    // Exactly one of the two modes is pressed, so RezimSablony needs to ask only one button.
    rezim->setExclusive(true);
    rezim->addButton(btnRezimVUREV);
    rezim->addButton(btnRezimSablony);
    btnRezimVUREV->setChecked(true);
    l3->addWidget(btnRezimVUREV);
    l3->addWidget(btnRezimSablony);
    l3->addSpacing(16);
    lblFiltrDatum = new QLabel(QStringLiteral("Filtrovat podle data"), panel3);
    lblFiltrDatum->setObjectName(QStringLiteral("lblFiltrDatum"));
    lblFiltrDatum->setStyleSheet(QStringLiteral("font-weight: bold;"));
    l3->addWidget(lblFiltrDatum);
    cmbFiltrDatum = new QComboBox(panel3);
    cmbFiltrDatum->setObjectName(QStringLiteral("cmbFiltrDatum"));
    // The second argument is the code stored with the item. It goes to KodFiltrDatum, and
    // NastavFiltrDatum looks items up by it, so the visible text can change without affecting
    // either.
    cmbFiltrDatum->addItem(QStringLiteral("zahájení"), QStringLiteral("Z"));
    cmbFiltrDatum->addItem(QStringLiteral("ukončení"), QStringLiteral("U"));
    cmbFiltrDatum->setCurrentIndex(0);
    l3->addWidget(cmbFiltrDatum);
    l3->addStretch(1);
    btnOdstavky = new QToolButton(panel3);
    btnOdstavky->setObjectName(QStringLiteral("btnOdstavky"));
    l3->addWidget(btnOdstavky);
    hlavni->addWidget(panel3);
    // Connected to clicked, which setChecked does not emit. Code that switches the mode must call
    // prepniRezim itself, as NastavRezimSablony does.
    guard::connect(DAlog::lcTransport(), btnRezimVUREV, &QToolButton::clicked, this,
                   [this] { prepniRezim(); });
    guard::connect(DAlog::lcTransport(), btnRezimSablony, &QToolButton::clicked, this,
                   [this] { prepniRezim(); });
    // Connected after the items were added, so filling the box runs nothing. Unlike the buttons,
    // this signal also comes when code changes the index, which is what NastavFiltrDatum uses.
    guard::connect(DAlog::lcTransport(), cmbFiltrDatum, &QComboBox::currentIndexChanged, this, [this] {
        FData->KodFiltrDatum = cmbFiltrDatum->currentData().toString();
        // In a hidden window only the code is remembered; the data are loaded by showEvent anyway.
        if (!isVisible()) return;
        NastavAkce();
        Refresh();
        RIdiro::DA_SafeSetFocus(grdHlavicka);
    });

    pnlFiltr = new QLabel(this);
    pnlFiltr->setObjectName(QStringLiteral("pnlFiltr"));
    pnlFiltr->setCursor(Qt::PointingHandCursor);
    pnlFiltr->hide();
    pnlFiltr->installEventFilter(this);
    hlavni->addWidget(pnlFiltr);

    pnlOdstavka = new QLabel(QStringLiteral("Plánovaná odstávka SEPNO"), this);
    pnlOdstavka->setObjectName(QStringLiteral("pnlOdstavka"));
    pnlOdstavka->setStyleSheet(QStringLiteral("background: #ffffe1; padding: 2px;"));
    pnlOdstavka->setCursor(Qt::PointingHandCursor);
    pnlOdstavka->hide();
    pnlOdstavka->installEventFilter(this);
    hlavni->addWidget(pnlOdstavka);

    splitMasterDetail = new QSplitter(Qt::Vertical, this);
    splitMasterDetail->setObjectName(QStringLiteral("splitMasterDetail"));
    splitMasterDetail->setChildrenCollapsible(false);
    // The splitter is the one item with a stretch factor, so it takes the height that the strips
    // above leave.
    hlavni->addWidget(splitMasterDetail, 1);
}

// Creates the grids, pages and columns and connects their events. The signals of the page switches
// are connected only after the pages are in place and the starting page is chosen, so building the
// window starts no refresh.
void TfrmDAVudad::vytvorMrizky() {
    grdHlavicka = mrizka(splitMasterDetail, QStringLiteral("grdHlavicka"));
    grdHlavicka->setMinimumHeight(120);
    splitMasterDetail->addWidget(grdHlavicka);
    pridejSloupce(grdHlavicka, {{"c_Prilohy", "", 19},
                                {"ELP_SABLONA_NAZEV", "Název šablony", 95},
                                {"ELP_ICOL", "IČOL", 80},
                                {"ELP_INTERNI_CISLO", "int. číslo", 87},
                                {"ELP_DATUM_PREDANI", "Datum zahájení", 95},
                                {"ELP_DATUM_PREVZETI", "Datum ukončení", 92},
                                {"cStav", "Stav", 41},
                                {"ELP_DATCAS_OHLASENI", "Datum ohlášení", 100},
                                {"cDatumPotvrzeniZruseni", "Datum potvrzení / zrušení", 143},
                                {"ODES_NAZEV", "Odesílatel Název", 68},
                                {"cOdesIco", "Odesílatel IČO", 81},
                                {"cOdesIczIcp", "Odesílatel Identifikátor", 98},
                                {"PRIJ_NAZEV", "Příjemce Název", 56},
                                {"cPrijIco", "Příjemce IČO", 74},
                                {"cPrijIczIcp", "Příjemce Identifikátor", 95},
                                {"OLM", "", 29},
                                {"BRASA", "", 40},
                                {"cVystraha", "Výstraha", 53}});
    // The user cannot drag the width of these narrow columns. A column the grid does not find is
    // passed over, here and in the loop below.
    for (const char* p : {"c_Prilohy", "cStav", "OLM", "BRASA", "cVystraha"})
        if (TAColumn* c = grdHlavicka->p_GetColumn(QString::fromLatin1(p))) c->AllowResize = false;
    // The columns the mode and the settings show and hide.
    for (const char* p :
         {"ELP_DATUM_PREDANI", "ELP_DATUM_PREVZETI", "ELP_ICOL", "ELP_DATCAS_OHLASENI",
          "cDatumPotvrzeniZruseni", "OLM", "BRASA", "cVystraha", "ELP_SABLONA_NAZEV", "ELP_INTERNI_CISLO"})
        if (TAColumn* c = grdHlavicka->p_GetColumn(QString::fromLatin1(p))) c->UserVisible = true;
    // Marking of records: the user's rows of the marks table.
    grdHlavicka->TlmSelection().Pouzij = true;
    grdHlavicka->TlmSelection().TabulkaVyberu = QStringLiteral("ELP_PREPRAVA_VYBER");
    grdHlavicka->TlmSelection().SloupecOznacujiciVyber = QStringLiteral("VYBRANO");
    grdHlavicka->TlmSelection().SloupecPrimarnihoKlice = QStringLiteral("ELP_ID");
    grdHlavicka->TlmSelection().KontrolujHromadneOperace = false;  // no bulk confirmation

    pnlMainBottom = new QWidget(splitMasterDetail);
    pnlMainBottom->setObjectName(QStringLiteral("pnlMainBottom"));
    pnlMainBottom->setMinimumHeight(230);
    splitMasterDetail->addWidget(pnlMainBottom);
    // Equal factors make both halves share a change of height; the minimum heights of 120 and 230
    // hold even when the user drags the divider.
    splitMasterDetail->setStretchFactor(0, 1);
    splitMasterDetail->setStretchFactor(1, 1);
    auto* lb = new QVBoxLayout(pnlMainBottom);
    lb->setContentsMargins(0, 0, 0, 0);
    pcDetail = new QTabWidget(pnlMainBottom);
    pcDetail->setObjectName(QStringLiteral("pcDetail"));
    lb->addWidget(pcDetail);

    tsOdpady = new QWidget(pcDetail);
    tsOdpady->setObjectName(QStringLiteral("tsOdpady"));
    pcDetail->addTab(tsOdpady, QStringLiteral("Odpady"));
    auto* lo = new QVBoxLayout(tsOdpady);
    lo->setContentsMargins(0, 0, 0, 0);
    lo->setSpacing(0);
    auto* radek = new QWidget(tsOdpady);
    auto* lr = new QHBoxLayout(radek);
    lr->setContentsMargins(4, 2, 4, 2);
    lr->addWidget(new QLabel(QStringLiteral("Režim zobrazení"), radek));
    btnRezimOdpNakl =
        prepinac(radek, QStringLiteral("btnRezimOdpNakl"), QStringLiteral("Místa nakládky / Odpady"));
    btnRezimOdpady = prepinac(radek, QStringLiteral("btnRezimOdpady"), QStringLiteral("Odpady"));
    // A new QButtonGroup is exclusive by default, so these two buttons also release each other.
    auto* rezimOdp = new QButtonGroup(this);
    rezimOdp->addButton(btnRezimOdpNakl);
    rezimOdp->addButton(btnRezimOdpady);
    btnRezimOdpady->setChecked(true);
    lr->addWidget(btnRezimOdpNakl);
    lr->addWidget(btnRezimOdpady);
    lr->addStretch(1);
    lo->addWidget(radek);
    guard::connect(DAlog::lcTransport(), btnRezimOdpNakl, &QToolButton::clicked, this,
                   [this] { NastavAkce(); });
    guard::connect(DAlog::lcTransport(), btnRezimOdpady, &QToolButton::clicked, this,
                   [this] { NastavAkce(); });

    pcOdpPrepinac = new QStackedWidget(tsOdpady);
    pcOdpPrepinac->setObjectName(QStringLiteral("pcOdpPrepinac"));
    lo->addWidget(pcOdpPrepinac, 1);
    tsOdpZvlast = new QWidget(pcOdpPrepinac);
    tsOdpZvlast->setObjectName(QStringLiteral("tsOdpZvlast"));
    auto* lz = new QHBoxLayout(tsOdpZvlast);
    lz->setContentsMargins(0, 0, 0, 0);
    splitOdpady = new QSplitter(Qt::Horizontal, tsOdpZvlast);
    splitOdpady->setObjectName(QStringLiteral("splitOdpady"));
    splitOdpady->setChildrenCollapsible(false);
    lz->addWidget(splitOdpady);
    // Created without a parent, because panelSMrizkou makes the panel that takes the grid over in
    // the next step. The other grids below the header are made in the same way.
    grdNakladka = mrizka(nullptr, QStringLiteral("grdNakladka"));
    splitOdpady->addWidget(panelSMrizkou(splitOdpady, tbNakladka, QStringLiteral("tbNakladka"), grdNakladka));
    grdOdpady = mrizka(nullptr, QStringLiteral("grdOdpady"));
    pnlOdpady = panelSMrizkou(splitOdpady, tbOdpady, QStringLiteral("tbOdpady"), grdOdpady);
    pnlOdpady->setObjectName(QStringLiteral("pnlOdpady"));
    // Keeps the waste grid usable while the divider is dragged, as the splitter does not go below
    // a child's minimum width.
    pnlOdpady->setMinimumWidth(400);
    splitOdpady->addWidget(pnlOdpady);
    pcOdpPrepinac->addWidget(tsOdpZvlast);
    grdOdpNakl = mrizka(nullptr, QStringLiteral("grdOdpNakl"));
    tsOdpVse = panelSMrizkou(pcOdpPrepinac, tbOdpNakl, QStringLiteral("tbOdpNakl"), grdOdpNakl);
    tsOdpVse->setObjectName(QStringLiteral("tsOdpVse"));
    pcOdpPrepinac->addWidget(tsOdpVse);
    pcOdpPrepinac->setCurrentWidget(tsOdpVse);
    // Changing the page runs the refresh command of the page now shown, so that page does not show
    // old rows. Setting the page that is already current emits no signal and loads nothing.
    guard::connect(DAlog::lcTransport(), pcOdpPrepinac, &QStackedWidget::currentChanged, this, [this](int) {
        Spust(pcOdpPrepinac->currentWidget() == tsOdpVse ? QStringLiteral("aRefrOdpNakl")
                                                         : QStringLiteral("aRefrNakladka"));
    });

    grdDopravci = mrizka(nullptr, QStringLiteral("grdDopravci"));
    tsDopravci = panelSMrizkou(pcDetail, tbDopravci, QStringLiteral("tbDopravci"), grdDopravci);
    tsDopravci->setObjectName(QStringLiteral("tsDopravci"));
    pcDetail->addTab(tsDopravci, QStringLiteral("Dopravci"));

    tsDetail = new QWidget(pcDetail);
    tsDetail->setObjectName(QStringLiteral("tsDetail"));
    vytvorDetail();
    pcDetail->addTab(tsDetail, QStringLiteral("Detail VUREV"));
    pcDetail->setCurrentWidget(tsOdpady);
    // Connected last, after the tabs were added and the first one chosen, so obnovDetail does not
    // run during the building.
    guard::connect(DAlog::lcTransport(), pcDetail, &QTabWidget::currentChanged, this,
                   [this](int) { obnovDetail(); });

    pridejSloupce(grdOdpNakl, {{"ELO_KOD_ODP", "Katalog.č.", 78},
                               {"ELO_ADR_UNCISLO", "UN č.", 79},
                               {"cKtg", "KTG", 53},
                               {"KTL_NAZEV", "Název", 236},
                               {"ELO_UPRESNENI", "Upřesnění", 225},
                               {"ELO_MNOZSTVI", "Množství (t)", 88},
                               {"ELO_POCET_KUSU", "Počet kusů", 68},
                               {"ELU_NAZEV", "Místo nakládky Název", 265},
                               {"cIcoNakladka", "Místo nakládky (IČO)", 116},
                               {"cIczIcp", "Místo nakládky (Identifikátor)", 130}});
    pridejSloupce(grdNakladka, {{"ELN_PORADOVE_CISLO", "Poř.č.", 61},
                                {"cIcoNakladka", "IČO", 79},
                                {"cIczIcpNakladka", "Identifikátor", 82},
                                {"ELU_NAZEV", "Název", 193},
                                {"ELU_ULICE", "Ulice", 168},
                                {"ELU_OBEC", "Obec", 152},
                                {"ELU_ZUJ", "ZÚJ", 72}});
    // A width of 0 means as wide as the title; only the name column asks for a fixed start, 400
    // pixels or more.
    pridejSloupce(grdOdpady, {{"ELO_PORADOVE_CISLO", "Poř.č.", 0},
                              {"ELO_KOD_ODP", "Katalog.č.", 0},
                              {"ELO_ADR_UNCISLO", "UN č.", 0},
                              {"cKtg", "KTG", 0},
                              {"KTL_NAZEV", "Název", 400},
                              {"ELO_MNOZSTVI", "Množství (t)", 0},
                              {"ELO_POCET_KUSU", "Počet kusů", 0}});
    pridejSloupce(grdDopravci, {{"ELD_PORADI_DOPRAVCE", "Poř. č.", 75},
                                {"ELU_NAZEV", "Název", 281},
                                {"cDruhDopravy", "Druh dopravy", 120},
                                {"ELD_REG_ZNAC_TAZ_VOZU", "RZ taž. vozu", 291},
                                {"ELD_CIS_ZEL_VAGONU", "Č. želez. vagónu", 279},
                                {"ELD_CIS_VOD_LET_ZASILKY", "Č. vodní / letecké zásilky", 0}});

    // Lets the window see the events of the grids before the grids handle them.
    for (TADBGrid20* g : {grdHlavicka, grdOdpNakl, grdNakladka, grdOdpady, grdDopravci})
        g->installEventFilter(this);
    // A double click runs the same named command as the menus and tool bars would, so its rules
    // stay in one place. The other grids follow the same pattern with their own commands.
    grdHlavicka->OnDblClick = [this](TADBGrid20&) { Spust(QStringLiteral("aHlavickaUpd")); };
    // The sort the user chose by a title click is kept for every later statement.
    grdHlavicka->OnTitleClick = [this](TADBGrid20& g, TAColumn*) {
        // A grid without a data set has no order to take over, and the previous sort stays.
        if (g.DataSet()) FData->Razeni = g.DataSet()->orderBy();
    };
    grdOdpNakl->OnDblClick = [this](TADBGrid20&) { Spust(QStringLiteral("aOdpNaklUpd")); };
    grdNakladka->OnDblClick = [this](TADBGrid20&) { Spust(QStringLiteral("aNaklUpd")); };
    grdOdpady->OnDblClick = [this](TADBGrid20&) { Spust(QStringLiteral("aOdpUpd")); };
    grdDopravci->OnDblClick = [this](TADBGrid20&) { Spust(QStringLiteral("aDopUpd")); };
    // Set at the end because Qt orders only widgets of one window, and the grids made without a
    // parent belong to it only since their panels took them.
    setTabOrder(grdHlavicka, grdOdpNakl);
    setTabOrder(grdOdpNakl, grdNakladka);
    setTabOrder(grdNakladka, grdOdpady);
    setTabOrder(grdOdpady, grdDopravci);
}

// Sets the subject whose transports are shown and looks up its number. It loads nothing into the
// grids; the caller has to call Refresh, as RefreshData does.
void TfrmDAVudad::SetIdSubEvid(qint64 pId) {
    FData->IdSubEvid = pId;
    // Cleared first, so the number stays empty when pId is not positive, there is no database, the
    // subject is not found or its number is 0, and never remains from the previous subject.
    FIcoEvidenta.clear();
    DAdbtlm::TSubjekt s;
    if (pId > 0 && FData->DB() && DAdbtlm::DA_NactiSubjekt(FData->DB(), s, pId) && s.uICO > 0)
        FIcoEvidenta = QString::number(s.uICO);
}

// Callable at any time: without a window or with a hidden one it does nothing, since showEvent
// reloads the data on the next showing.
void TfrmDAVudad::RefreshAll() {
    if (frmDAVudad && frmDAVudad->isVisible()) frmDAVudad->Refresh();
}

// Goes through the named command, so a reload from code and one asked for by the user take the
// same path.
void TfrmDAVudad::Refresh() {
    Spust(QStringLiteral("aRefr"));
}

// The period and the subject are all set before the single Refresh, so no reload runs with a mix
// of old and new values.
void TfrmDAVudad::RefreshData(const QDate& pDatumOd, const QDate& pDatumDo, qint64 pIdSub) {
    FData->DatumOd = pDatumOd;
    FData->DatumDo = pDatumDo;
    SetIdSubEvid(pIdSub);
    Refresh();
}

// Moves the header to the given transport within the rows now loaded, so a transport outside the
// period or the filter is not found. The result is returned either way; pWarn only adds the
// message for the user.
bool TfrmDAVudad::Locate(qint64 pIdPre, bool pWarn) {
    const bool ok = FData->Locate(pIdPre);
    if (!ok && pWarn)
        RIdiro::DA_BoxError(
            QStringLiteral("Nepodařilo se nastavit kurzor na daný záznam!\r\nDůvodem může být špatně "
                           "nastavené období nebo filtr."));
    return ok;
}

void TfrmDAVudad::OznacitPodleIdPre(const QList<qint64>* pIdPre) {
    FData->OznacitPodleIdPre(pIdPre);
}

bool TfrmDAVudad::JeFiltrovano() const {
    // Asks whether a label would be visible if the window were, so the answer is also right while
    // the window itself is hidden; isVisible would then give false.
    return pnlFiltr->isVisibleTo(this) || labFiltr->isVisibleTo(this);
}

// Forgets what was remembered between edits. showEvent calls it, so each showing of the window
// starts anew; the shared flag FMemoryKontrolaShody is also read and set through the hooks.
void TfrmDAVudad::ResetPametiEditace() {
    FMemoryIdPre = 0;
    FMemoryKontrolaShody = false;
    FMemoryUpozorneni = false;
}

bool TfrmDAVudad::RezimSablony() const {
    return btnRezimSablony->isChecked();
}

void TfrmDAVudad::NastavRezimSablony(bool pSablony) {
    (pSablony ? btnRezimSablony : btnRezimVUREV)->setChecked(true);
    // Needed because setChecked emits no clicked signal. It runs even when the mode was already
    // set, so the call always ends with a reload.
    prepniRezim();
}

// The codes are stored in upper case, so "u" finds the item "U". An unknown code leaves the choice
// as it is, and a code already chosen causes no reload, because the index does not change.
void TfrmDAVudad::NastavFiltrDatum(const QString& pKod) {
    const int i = cmbFiltrDatum->findData(pKod.toUpper());
    if (i >= 0) cmbFiltrDatum->setCurrentIndex(i);
}

void TfrmDAVudad::NastavRezimOdpNakl(bool pMistaNakladky) {
    (pMistaNakladky ? btnRezimOdpNakl : btnRezimOdpady)->setChecked(true);
    // As with the main mode, the change made from code emits no clicked signal, so the commands
    // are brought up to date by hand.
    NastavAkce();
}

// Applies the mode of the pressed button. FData gets it first, since both the command rules and
// the reload that follow must work with the new mode.
void TfrmDAVudad::prepniRezim() {
    FData->Sablony = RezimSablony();
    NastavAkce();
    Refresh();
    // Only the VUREV mode gets fixed starting widths here. They are set before the final
    // stretching, which works from them.
    if (!RezimSablony()) {
        const struct {
            const char* pole;
            int sirka;
        } sirky[] = {{"ELP_ICOL", 120},
                     {"ELP_DATUM_PREVZETI", 90},
                     {"ELP_DATUM_PREDANI", 90},
                     {"ELP_DATCAS_OHLASENI", 90},
                     {"cDatumPotvrzeniZruseni", 90}};
        for (const auto& s : sirky)
            if (TAColumn* c = grdHlavicka->p_GetColumn(QString::fromLatin1(s.pole))) c->SetWidth(s.sirka);
        // One fifth of the grid, so a grid 1000 pixels wide gives this column 200.
        if (TAColumn* c = grdHlavicka->p_GetColumn(QStringLiteral("ELP_SABLONA_NAZEV")))
            c->SetWidth(grdHlavicka->width() / 5);
    }
    // Shift+F2 belongs to one of two opposite commands according to the mode. Qt triggers neither
    // when two active actions share a shortcut, so the other one must lose it. Both commands have
    // to exist, as the results of Akce are used without a test.
    Akce(QStringLiteral("aSablonaZVurev"))
        ->setShortcut(RezimSablony() ? QKeySequence() : QKeySequence(Qt::SHIFT | Qt::Key_F2));
    Akce(QStringLiteral("aVurevZeSablony"))
        ->setShortcut(RezimSablony() ? QKeySequence(Qt::SHIFT | Qt::Key_F2) : QKeySequence());
    grdHlavicka->p_RoztahniSloupcePodleTextuDoOkna();
}

// Runs on every showing, not only the first. The parts under prvni set the starting state once;
// the rest renews the user, the commands and the data each time.
void TfrmDAVudad::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    TDAVudad::FixToolBarButtons({tbOdpNakl, tbNakladka, tbOdpady, tbDopravci});
    // The grids' own commands (marks, layouts) work for the logged-in user of the host.
    for (TADBGrid20* g : {grdHlavicka, grdOdpNakl, grdNakladka, grdOdpady, grdDopravci}) {
        g->TlmGlobal().UserLogin = TGeh::UserLogin(false);
        g->TlmGlobal().KodProg = TGeh::KodProg(false);
    }
    ResetPametiEditace();
    // Taken at the start, because the flag is cleared only near the end of this method and several
    // steps in between depend on it.
    const bool prvni = FPrvniZobrazeni;
    if (prvni) {
        grdHlavicka->CustomHintColumnsAdd(QStringLiteral("cStav"));
        grdHlavicka->CustomHintColumnsAdd(QStringLiteral("cVystraha"));
        pcDetail->setCurrentWidget(tsOdpady);
        pcOdpPrepinac->setCurrentWidget(tsOdpVse);
        btnRezimVUREV->setChecked(true);
        btnRezimOdpady->setChecked(true);
        // Two equal halves, for example 400 and 400 for a panel 800 pixels wide; the minimum width
        // of the waste panel still applies.
        QList<int> sirky{pnlMainBottom->width() / 2, pnlMainBottom->width() / 2};
        splitOdpady->setSizes(sirky);
        grdHlavicka->TlmSelection().AddMenuControls(true, true);
    }
    // The overview of changed subjects used in transports opens once the showing is over.
    if (TfrmDAVudadProblemoveSubjekty::p_MemoryChange(prvni)) {
        // The call is queued and runs only after this event is over, when the window may already
        // be gone; the pointer is then null.
        QPointer<TfrmDAVudad> ja(this);
        QMetaObject::invokeMethod(this,
                                  guard::wrap(this, DAlog::lcTransport(),
                                              [ja] {
                                                  // A window closed in the meantime opens no overview.
                                                  if (ja && ja->isVisible())
                                                      TfrmDAVudadProblemoveSubjekty::p_Open(
                                                          ja->FData->DB(), ja->FData->IdSubEvid, true);
                                              }),
                                  Qt::QueuedConnection);
    }
    NastavAkcePriStartu();
    NastavAkce();
    if (MenuMerge) try {
            // The menu of the host is an addition: when it fails, the failure is logged and the
            // window still loads its data.
            MenuMerge();
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Nabídku hostitele nelze připojit"));
        }
    Refresh();
    // Only the first showing puts the cursor on the first record; later ones do not move it here.
    // An inactive set, left by a load that opened nothing, is not touched.
    if (prvni && FData->setHlavicka()->active()) FData->setHlavicka()->first();
    // The header's columns start as wide as their titles and texts need (as after a
    // mode switch); a saved layout loaded next overrides them.
    if (prvni) grdHlavicka->p_RoztahniSloupcePodleTextu();
    // Comes after the automatic widths so that the layout the user saved wins over them.
    // closeEvent stores it with the same parameters, which cover the grid columns but not the form
    // itself.
    if (FData->DB()) TFormDesign::p_LoadDesign(this, FFormDesignParams, QString());
    RIdiro::DA_SafeSetFocus(grdHlavicka);
    FPrvniZobrazeni = false;
    // Fits the columns to the grid last, once the saved widths are known; done earlier, it would
    // be undone by the loading of the layout.
    for (TADBGrid20* g : {grdHlavicka, grdOdpNakl, grdNakladka, grdOdpady, grdDopravci})
        g->p_RoztahniSloupceDoOkna();
    // An optional hook of the host, called when the window is filled and has its focus.
    if (SpustitKontroluOdstavek) SpustitKontroluOdstavek();
}

// Saves the layout that showEvent loads next time, then tells the host. The order ensures that the
// widths are stored before the host reacts to the closing.
void TfrmDAVudad::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (FData->DB()) TFormDesign::p_SaveDesign(this, FFormDesignParams, QString());
    if (OnFormClose) OnFormClose();
}

void TfrmDAVudad::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    try {
        // The label is in no layout, so its size and place are worked out here. In a window 1000
        // wide a label 120 wide starts at 440; with the strip at 24, 30 high, and a label 16 high,
        // the top is 24 + 7 = 31.
        labFiltr->adjustSize();
        labFiltr->move((width() - labFiltr->width()) / 2,
                       pnlMenu->y() + (pnlMenu->height() - labFiltr->height()) / 2);
        // Without this the menu strip, created earlier or not, could cover the label, as both are
        // children of the window.
        labFiltr->raise();
    } catch (...) {
        // Caught here because Qt does not support exceptions leaving an event handler; a misplaced
        // label is no reason to stop the resizing.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Popisek filtru nelze umístit"));
    }
}

// One call both shows and hides the notice: an empty text hides it.
void TfrmDAVudad::ZobrazOdstavku(const QString& pText) {
    pnlOdstavka->setText(pText);
    pnlOdstavka->setVisible(!pText.isEmpty());
}

// Links the grids to their sets and hangs the window's updates on the movement in them. Must run
// after vytvorMrizky, and the destructor undoes the links to the grids.
void TfrmDAVudad::navazDataSety() {
    grdHlavicka->SetDataSet(FData->setHlavicka());
    grdOdpNakl->SetDataSet(FData->setOdpNakl());
    grdNakladka->SetDataSet(FData->setNakladka());
    grdOdpady->SetDataSet(FData->setOdpady());
    grdDopravci->SetDataSet(FData->setDopravci());
    // Moving in the header changes the current transport, so the indicators, the commands that
    // depend on the record and the detail page are renewed together.
    FData->setHlavicka()->afterScroll = [this](db::DataSet&) {
        aktualizujIndikatory();
        NastavAkceZaznamu();
        obnovDetail();
    };
    // aktualizujDopravce also renews the commands, so they are not called for here.
    FData->setDopravci()->afterScroll = [this](db::DataSet&) {
        aktualizujDopravce();
        obnovDetail();
    };
    FData->setOdpNakl()->afterScroll = [this](db::DataSet&) { obnovDetail(); };
    // The details follow the header after its scroll: the indicators and the detail
    // page are brought up to date when they have opened.
    auto otevreno = FData->setDopravci()->afterOpen;
    // Assigning afterOpen replaces the handler that was there, so the earlier one is kept by value
    // and called first. Dropping that call would switch off what the data object had hung on the
    // opening.
    FData->setDopravci()->afterOpen = [this, otevreno](db::DataSet& s) {
        if (otevreno) otevreno(s);
        aktualizujDopravce();
        aktualizujIndikatory();
        obnovDetail();
    };
    auto otevrenoOdp = FData->setOdpNakl()->afterOpen;
    FData->setOdpNakl()->afterOpen = [this, otevrenoOdp](db::DataSet& s) {
        if (otevrenoOdp) otevrenoOdp(s);
        aktualizujIndikatory();
        obnovDetail();
    };
}

// Names the carrier's label after the kind of transport and then renews the commands, even when
// there is no carrier.
void TfrmDAVudad::aktualizujDopravce() {
    db::DataSet* d = FData->setDopravci();
    if (d->active() && !d->isEmpty() && !d->isNull(QStringLiteral("ELD_DRUH_DOPRAVY"))) {
        static const char* const popisy[] = {"RZ", "Číslo vagónu", "Číslo vodní zásilky",
                                             "Číslo letecké zásilky", "Komb. doprava"};
        const qint64 druh = d->asInt64(QStringLiteral("ELD_DRUH_DOPRAVY"));
        // The kinds run from 1 and the array from 0: kind 3 takes popisy[2], "Číslo vodní
        // zásilky". A missing, null or out-of-range kind leaves the previous label in place.
        if (druh >= 1 && druh <= 5) lblDopravci->setText(QString::fromUtf8(popisy[druh - 1]));
    }
    NastavAkce();
}

// Shows how many further wastes and carriers the transport has besides the one on the detail page.
// It runs from several callbacks, so it must cope with sets that are not open yet.
void TfrmDAVudad::aktualizujIndikatory() {
    auto pocet = [](db::DataSet* s) -> int {
        try {
            return (s->active() && !s->isEmpty()) ? s->recordCount() : 0;
        } catch (...) {
            // A failed count is logged and taken as 0, which hides the indicator instead of
            // breaking off the scroll or refresh that asked for it.
            DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Počet záznamů nelze zjistit"));
            return 0;
        }
    };
    const int o = pocet(FData->setOdpNakl()), d = pocet(FData->setDopravci());
    // Shown from two records up: three wastes give "+ 2 další...". With one or none the panel is
    // hidden, so the text set below is not seen.
    pnlOdpScroll->setVisible(o > 1);
    lblOdpadyPocet->setText(QStringLiteral("+ %1 další...").arg(o - 1));
    pnlDopravaScroll->setVisible(d > 1);
    lblDopravciPocet->setText(QStringLiteral("+ %1 další...").arg(d - 1));
}

// ---------------------------------------------------------------------------
// The register's hooks in the transport services.

void VudadRegistrInstall() {
    // Connects the register to the shared hooks in gVudadRegistr, so that other code can use the
    // window without including it.
    TVudadOperace::Instaluj();
    // Reads the global pointer at each call instead of keeping its value. The hooks can therefore
    // be set before the window exists, and they keep working after it is destroyed and created
    // again.
    auto okno = [] { return frmDAVudad.data(); };
    gVudadRegistr.OknoOtevreno = [okno] { return okno() != nullptr; };
    // Without a window the answer is -1, a value SetIdSubEvid treats as no subject.
    gVudadRegistr.IdSubEvid = [okno] { return okno() ? okno()->IdSubEvid() : qint64(-1); };
    gVudadRegistr.MemoryKontrolaShody = [okno] { return okno() && okno()->FMemoryKontrolaShody; };
    gVudadRegistr.NastavMemoryKontrolaShody = [okno](bool p) {
        if (okno()) okno()->FMemoryKontrolaShody = p;
    };
    gVudadRegistr.ObnovaDat = [okno] {
        if (okno()) okno()->Refresh();
    };
    // The hooks that return a set or a grid give null without a window, so their callers must test
    // the result. The pointers belong to the window and must not be kept beyond its life.
    gVudadRegistr.Hlavicka = [okno]() -> db::DataSet* { return okno() ? okno()->setHlavicka() : nullptr; };
    gVudadRegistr.Dopravci = [okno]() -> db::DataSet* { return okno() ? okno()->setDopravci() : nullptr; };
    gVudadRegistr.GridOdpady = [okno]() -> QWidget* { return okno() ? okno()->grdOdpady : nullptr; };
    gVudadRegistr.GridNakladka = [okno]() -> QWidget* { return okno() ? okno()->grdNakladka : nullptr; };
    gVudadRegistr.VurevSql = [okno] { return okno() ? okno()->VurevSql() : TVurevSql(); };
    gVudadRegistr.Archivy = [okno] { return okno() ? okno()->Archivy : QList<int>(); };
    gVudadRegistr.OznacitPodleIdPre = [okno](const QList<qint64>* p) {
        if (okno()) okno()->OznacitPodleIdPre(p);
    };
    // Works without the window, on the database passed in and with a deadline object of its own,
    // so the deadlines held by an open window stay as they are.
    gVudadRegistr.BliziciSeOpravy = [](db::Database* pDb, qint64 pId) {
        TVudadTerminy t(pDb);
        t.NajdiProPrepravu(pId);
        auto l = t.BliziciSe({TDruhTerminu::dtOprava});
        // No result is turned into an empty list, so the caller need not tell the two apart.
        return l ? *l : QList<qint64>();
    };
    gVudadRegistr.VyjmoutZKontrolyProOpravu = [](db::Database* pDb, qint64 pId) {
        TVudadTerminy::VyjmoutZKontrolyProOpravu(pDb, pId);
    };
}
