// The sheet list window: construction, the data set, settings, rights and mode, the
// count, the filter and the commands on sheets. The detail pages live in fIdLDetail.cpp.
#include "fIdL.h"

#include "DACisla.h"
#include "uOknoNaObrazovku.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ADBGridAddons20.h"
#include "ActionGuard.h"
#include "ActionList.h"
#include "DAdbtlm.h"
#include "DAinet.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fDAInfo.h"
#include "fDAVudadParams.h"
#include "fIdLF.h"
#include "fIdlHromOs.h"
#include "uDAIdList.h"
#include "uGlobalEventHandler.h"
#include "uIdLTisk.h"
#include "uKontakty.h"
#include "uTiskIdL.h"

// Shared by the whole class: it selects the catalogue edition in p_Otevri and is handed to the
// editor, the filter and the label prints. An invalid date means none was given.
QDate TfrmIdL::gvIdLDateFrom;

namespace {

// The one window that VytvorForm creates and hands out again; the destructor resets it, so
// Instance does not return a deleted window.
TfrmIdL* g_frmIdL = nullptr;

const char* const kInfoSablony =
    "Šablony identifikačních listů nejsou určeny pro úpravy a přímý tisk! Vždy je nutné nejprve zkopírovat "
    "šablonu do vaší evidence identifikačních listů (klávesa F2) a poté ji upravit podle potřeb dané "
    "provozovny a aktuální legislativy.";

// One row of the command table. The name is the key in FAkce and the object name of the action, a
// shortcut of 0 means none, and a picture of -1 means no icon. The category groups the print
// commands for p_AccessRegDesign.
struct TDefiniceAkce {
    const char* jmeno;
    const char* titulek;
    int klavesa;
    int obrazek;
    const char* kategorie;
};

// The names tie this table to the handlers in p_VytvorAkce, the menus in p_VytvorMenu and the
// rights in p_AccessRegDesign. A renamed row has to be renamed there too, since looking up an
// unknown name gives a null action.
const TDefiniceAkce cAkce[] = {
    {"aIns", "Nový záznam", Qt::Key_Insert, 0, ""},
    {"aUpd", "Změnit záznam", Qt::Key_F4, 1, ""},
    {"aDel", "Smazat záznam", Qt::Key_Delete, 2, ""},
    {"aRefr", "Obnovit přehled", Qt::Key_F5, 3, ""},
    {"aFind", "Hledat záznam", Qt::Key_F3, 4, ""},
    {"aExit", "Zavřít", 0, -1, ""},
    {"aKopie", "Kopie id. listu", Qt::Key_F2, 5, ""},
    {"aCopySabl", "Kopie identifikačních listů z označených šablon", (Qt::CTRL | Qt::Key_F2).toCombined(), -1, ""},
    {"aDelAll", "Smazat všechny zobrazené listy", (Qt::CTRL | Qt::Key_Delete).toCombined(), -1, ""},
    {"aFiltr", "Filtr identifikačních listů", Qt::Key_F10, 6, ""},
    {"aRezimSabl", "Režim šablon (přepnout)", 0, -1, ""},
    {"aParams", "Nastavení parametrů programu", (Qt::CTRL | Qt::ALT | Qt::Key_P).toCombined(), 10, ""},
    {"aHelp", "Nápověda", 0, -1, ""},
    {"aNavod", "Návod", 0, -1, ""},
    {"aHromOsoSet", "Doplnění údaje 4. Původce nebo oprávněné osoba", 0, -1, ""},
    {"aHromZpracovalSet", "Doplnění údaje 10. Datum vyhotovení a Identifikační list zpracoval", 0, -1, ""},
    // Printing: the sheet prints, the marked prints, the template editing and the UN
    // overview, and the nine container labels.
    {"aTiskGr1s_n", "Tisk identifikačního listu", 0, -1, "Tisk"},
    {"aTiskGr2s_n", "Tisk identifikačního listu na 2 strany", 0, -1, "Tisk"},
    {"aTiskOznacGr1", "Tisk označených identifikačních listů ", 0, -1, "Tisk"},
    {"aTiskOznacGr2", "Tisk označených identifikačních listů na 2 strany", 0, -1, "Tisk"},
    {"aEditSym1s", "Editace tiskové sestavy identifikačního listu", 0, -1, "TiskEdit"},
    {"aEditSym2s", "Editace tiskové sestavy identifikačního listu na 2 strany", 0, -1, "TiskEdit"},
    {"aPrnUnCis", "Tisk přehledu katalogových čísel a souvisejících UN kódů", 0, -1, "Tisk"},
    {"aTiskSber_3_A7", "Označení sběrového prostředku: do 3 litrů (A7, 2x4)", 0, -1, "Tisk"},
    {"aTiskSber_3_A8", "Označení sběrového prostředku: do 3 litrů (A8, 2x5)", 0, -1, "Tisk"},
    {"aTiskSber_3_50_A6", "Označení sběrového prostředku: 3 - 50 litrů (A6, 2x2)", 0, -1, "Tisk"},
    {"aTiskSber_3_50_A7", "Označení sběrového prostředku: 3 - 50 litrů (A7, 2x2)", 0, -1, "Tisk"},
    {"aTiskSber_50_500_A5", "Označení sběrového prostředku: 50 - 500 litrů (A5, 1x2)", 0, -1, "Tisk"},
    {"aTiskSber_50_500_A6", "Označení sběrového prostředku: 50 - 500 litrů (A6, 1x2)", 0, -1, "Tisk"},
    {"aTiskSber_500_A4_v", "Označení sběrového prostředku: nad 500 litrů (A4, na výšku)", 0, -1, "Tisk"},
    {"aTiskSber_500_A4_s", "Označení sběrového prostředku: nad 500 litrů (A4, na šířku)", 0, -1, "Tisk"},
    {"aTiskSber_500_A5", "Označení sběrového prostředku: nad 500 litrů (A5, 1x1)", 0, -1, "Tisk"},
};

struct TSloupec {
    const char* pole;
    const char* titulek;
};

// Grid columns in display order. The fields beginning with a small c are not in the database;
// p_PripravDataSet declares them and onCalcFields fills them.
const TSloupec cSloupce[] = {{"KOD_ODP", "Kód odp."},           {"UNCISLO", "UN číslo"},
                             {"cSkupenstvi", "Skupenství"},     {"cKtg", "Ktg."},
                             {"NAZEV", "Název odpadu"},         {"POPIS", "Popis identifikačního listu"},
                             {"SV_NAZEV", "Přidělený subjekt"}, {"cSubVIczIcp", "IČZ/IČP"}};

// Reads a setting of the current user and program. Without a database the default is returned, so
// the window can still be built.
bool nastaveni(const char* pSekce, const char* pNazev, bool pVychozi) {
    db::Database* d = TGeh::Database(false);
    if (!d) return pVychozi;
    return DAdbtlm::DA_ReadDbParamBool(d, TGeh::UserLogin(false), TGeh::KodProg(false), QLatin1String(pSekce),
                                       QLatin1String(pNazev), pVychozi);
}

}  // namespace

// --- creation ---------------------------------------------------------------------------

TfrmIdL::TfrmIdL(QWidget* pParent) : QWidget(pParent), FIlnoVlastnosti(std::make_unique<TILNOVlastnosti>()) {
    setObjectName(QStringLiteral("frmIdL"));
    setWindowTitle(QStringLiteral("Ident. listy"));
    // Clears the date left by an earlier window; VytvorForm assigns the new one after
    // construction.
    gvIdLDateFrom = QDate();
    FFormDesignParams.Init();
    FFormDesignParams.GridColumns = true;
    p_Vytvor();
}

TfrmIdL::~TfrmIdL() {
    // The data set is a member and is destroyed before QWidget deletes the grid, its child.
    // Detaching first keeps the grid from holding a pointer to a data set that is gone.
    if (grdIdL) grdIdL->SetDataSet(nullptr);
    if (g_frmIdL == this) g_frmIdL = nullptr;
}

TfrmIdL* TfrmIdL::VytvorForm(qint64 pIdSub, const QString& pUzivTiskPath, const QString& pTiskPathTemp,
                             const QDate& pDate) {
    // The window is built once and reused. The subject, the paths and the date are overwritten on
    // every call, and showEvent then reloads the list for them.
    if (!g_frmIdL) {
        g_frmIdL = new TfrmIdL();
        // Closing just hides the window, so g_frmIdL stays valid until UvolniForm deletes it.
        g_frmIdL->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    g_frmIdL->FIdSub = pIdSub;
    g_frmIdL->FUzivTiskPath = pUzivTiskPath;
    g_frmIdL->FTiskPathTemp = pTiskPathTemp;
    gvIdLDateFrom = pDate;
    return g_frmIdL;
}

TfrmIdL* TfrmIdL::Instance() {
    return g_frmIdL;
}

void TfrmIdL::UvolniForm() {
    delete g_frmIdL;
    g_frmIdL = nullptr;
}

void TfrmIdL::p_Vytvor() {
    // As high as the screen allows: the detail pages below the list show their memos whole.
    resize(QSize(1340, uOknoNaObrazovku::cNejvetsiOkno.height()).boundedTo(uOknoNaObrazovku::DA_NejvetsiOkno(this)));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    mnuMain = new QMenuBar(this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    mnuMain->setNativeMenuBar(false);
    l->addWidget(mnuMain);

    pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    auto* lh = new QHBoxLayout(pnlMain);
    lh->setContentsMargins(6, 3, 6, 3);
    auto* titulek = new QLabel(QStringLiteral("Identifikační listy"), pnlMain);
    QFont f = titulek->font();
    f.setBold(true);
    titulek->setFont(f);
    lh->addWidget(titulek);
    labFiltrovano = new QLabel(QStringLiteral("FILTROVÁNO"), pnlMain);
    labFiltrovano->setObjectName(QStringLiteral("labFiltrovano"));
    labFiltrovano->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    labFiltrovano->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the mouse release is caught in eventFilter.
    labFiltrovano->installEventFilter(this);
    labFiltrovano->setVisible(false);
    lh->addWidget(labFiltrovano);
    lh->addStretch(1);
    btnNavod = new QPushButton(QStringLiteral("Návod"), pnlMain);
    btnNavod->setObjectName(QStringLiteral("btnNavod"));
    lh->addWidget(btnNavod);
    boxRezimSablon = new QCheckBox(QStringLiteral("Režim šablon"), pnlMain);
    boxRezimSablon->setObjectName(QStringLiteral("boxRezimSablon"));
    lh->addWidget(boxRezimSablon);
    pnlOznaceno = new QLabel(QStringLiteral("Označených:"), pnlMain);
    pnlOznaceno->setObjectName(QStringLiteral("pnlOznaceno"));
    pnlOznaceno->setVisible(false);
    lh->addWidget(pnlOznaceno);
    labRecIdL = new QLabel(QStringLiteral("Počet id.listů: ?"), pnlMain);
    labRecIdL->setObjectName(QStringLiteral("labRecIdL"));
    lh->addWidget(labRecIdL);
    btnExit = new QPushButton(QStringLiteral("Zavřít"), pnlMain);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    lh->addWidget(btnExit);

    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    l->addWidget(tbMain);
    l->addWidget(pnlMain);

    pnlInfo = new QWidget(this);
    pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
    pnlInfo->setStyleSheet(QStringLiteral("background: #ffffe1;"));
    auto* li = new QHBoxLayout(pnlInfo);
    li->setContentsMargins(6, 3, 6, 3);
    auto* up = new QLabel(QStringLiteral("Upozornění:"), pnlInfo);
    up->setFont(f);
    li->addWidget(up, 0, Qt::AlignTop);
    auto* txt = new QLabel(QString::fromUtf8(kInfoSablony), pnlInfo);
    txt->setObjectName(QStringLiteral("txtInfo"));
    txt->setWordWrap(true);
    li->addWidget(txt, 1);
    pnlInfo->setVisible(false);
    l->addWidget(pnlInfo);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("splitIdL"));
    split->setChildrenCollapsible(false);
    grdIdL = new TADBGrid20(split);
    grdIdL->setObjectName(QStringLiteral("grdIdL"));
    grdIdL->ReadOnly = true;
    grdIdL->dgRowSelect = true;
    grdIdL->dgTitleClick = true;
    grdIdL->setMinimumHeight(150);
    split->addWidget(grdIdL);
    split->addWidget(p_VytvorDetail());
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    l->addWidget(split, 1);

    for (const TSloupec& s : cSloupce)
        grdIdL->Columns().Add(QLatin1String(s.pole), QString::fromUtf8(s.titulek));
    // The settings show and hide the assigned subject's columns.
    for (const char* p : {"SV_NAZEV", "cSubVIczIcp"})
        if (TAColumn* c = grdIdL->p_GetColumn(QLatin1String(p))) c->UserVisible = true;
    // The grid keeps the user's marks in IDLIST_VYBER by sheet key. KopieZeSablon and
    // HromadneDoplneni read the same table, so its name and key must stay in step with their
    // queries.
    grdIdL->TlmSelection().Pouzij = true;
    grdIdL->TlmSelection().TabulkaVyberu = QStringLiteral("IDLIST_VYBER");
    grdIdL->TlmSelection().SloupecOznacujiciVyber = QStringLiteral("VYBER_LISTU");
    grdIdL->TlmSelection().SloupecPrimarnihoKlice = QStringLiteral("ID_IDL");

    // The order matters: the menus look up actions in FAkce, and the data set's callbacks use the
    // check box and the grid made above.
    p_VytvorAkce();
    p_VytvorMenu();
    p_PripravDataSet();

    // Connected last, so no signal can start a reload before the data set exists.
    guard::connect(DAlog::lcTransport(), boxRezimSablon, &QCheckBox::toggled, this,
                   [this](bool) { p_RezimZmenen(); });
    guard::connect(DAlog::lcTransport(), btnNavod, &QPushButton::clicked, this,
                   [this] { Spust(QStringLiteral("aNavod")); });
    guard::connect(DAlog::lcTransport(), btnExit, &QPushButton::clicked, this,
                   [this] { Spust(QStringLiteral("aExit")); });
    guard::connect(DAlog::lcTransport(), grdIdL, &QAbstractItemView::doubleClicked, this,
                   [this] { Spust(QStringLiteral("aUpd")); });
}

void TfrmIdL::p_VytvorAkce() {
    actIdL = new TActionList(this, QStringLiteral("actIdL"));
    // The commands are independent of one another; an exclusive group would allow just one checked
    // action at a time.
    actIdL->setExclusive(false);
    TImageList* img = dTlmImgList::dmTlmImgList()->imgList16;
    for (const TDefiniceAkce& d : cAkce) {
        auto* a = new QAction(QString::fromUtf8(d.titulek), this);
        a->setObjectName(QLatin1String(d.jmeno));
        a->setToolTip(a->text());
        a->setProperty("Category", QLatin1String(d.kategorie));
        if (d.klavesa) a->setShortcut(QKeySequence(d.klavesa));
        // The shortcut works while the focus is in this window or one of its children, so keys
        // such as F2 or Delete do not act on other open windows. It requires the action to be
        // added to this widget, done just below.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (d.obrazek >= 0 && img && img->ValidIndex(d.obrazek)) a->setIcon(img->GetIcon(d.obrazek));
        actIdL->addAction(a);
        addAction(a);
        FAkce.insert(a->objectName(), a);
    }
    // Binds a handler to an action by name. The guarded connection takes the transport log
    // category, as the other connections of the window do.
    auto spoj = [this](const char* pJmeno, std::function<void()> pCo) {
        guard::connect(DAlog::lcTransport(), FAkce.value(QLatin1String(pJmeno)), &QAction::triggered, this,
                       std::move(pCo));
    };
    spoj("aIns", [this] { TIdLOperace::Nova(p_Seznam()); });
    spoj("aUpd", [this] { TIdLOperace::Uprav(p_Seznam()); });
    // The detail pages are updated by hand after the deletion, whether or not the cursor reported
    // a move.
    spoj("aDel", [this] {
        TIdLOperace::Smaz(p_Seznam());
        p_PoPosunu();
    });
    spoj("aRefr", [this] { p_RefreshData(); });
    spoj("aFind", [this] { grdIdL->DoFind(false); });
    spoj("aExit", [this] { close(); });
    spoj("aKopie", [this] { TIdLOperace::Kopie(p_Seznam()); });
    spoj("aCopySabl", [this] { TIdLOperace::KopieZeSablon(p_Seznam()); });
    spoj("aDelAll", [this] {
        TIdLOperace::SmazVse(p_Seznam());
        p_PoPosunu();
    });
    spoj("aFiltr", [this] { p_Filtr(); });
    // The check box alone holds the mode. Its toggled signal runs p_RezimZmenen, which ends up
    // setting the action's own check mark from the box, so the two cannot drift apart.
    spoj("aRezimSabl", [this] { boxRezimSablon->setChecked(!boxRezimSablon->isChecked()); });
    spoj("aParams", [this] {
        if (FOpenParamsIdL) FOpenParamsIdL();
        // The setting is read again at once, so a change made in the dialog shows without
        // reopening the window.
        pc_IDListy->setVisible(Param_IlnoZobrazDetail());
    });
    spoj("aHelp", [this] {
        if (FShowHelp) FShowHelp();
    });
    spoj("aNavod", [this] { p_Navod(); });
    // Each print is a run of its own: it asks for the date of issue and shows the
    // long-text notice once; the help menu is set again after it.
    auto spojTisk = [spoj, this](const char* pJmeno, std::function<void()> pTisk) {
        spoj(pJmeno, [this, pTisk = std::move(pTisk)] {
            pTisk();
            NastavHelpMenu();
        });
    };
    // Returns a ready handler with the two switches captured by value, as they end with this call.
    // The paths are read from the window when the print runs, so the values of the latest
    // VytvorForm apply.
    const auto list = [this](bool pDveStrany, bool pEditace) {
        return [this, pDveStrany, pEditace] {
            TIdLTisk::TiskIdL(FSetIdL.get(), pDveStrany, pEditace, FUzivTiskPath, FTiskPathTemp);
        };
    };
    spojTisk("aTiskGr1s_n", list(false, false));
    spojTisk("aTiskGr2s_n", list(true, false));
    spojTisk("aEditSym1s", list(false, true));
    spojTisk("aEditSym2s", list(true, true));
    const auto oznacene = [this](bool pDveStrany) {
        return [this, pDveStrany] {
            TIdLTisk::TiskOznacenych(FSetIdL.get(), pDveStrany, FUzivTiskPath, FTiskPathTemp);
        };
    };
    spojTisk("aTiskOznacGr1", oznacene(false));
    spojTisk("aTiskOznacGr2", oznacene(true));
    spojTisk("aPrnUnCis", [this] { TIdLTisk::TiskUnCisel(gvIdLDateFrom, FUzivTiskPath, FTiskPathTemp); });
    // The label prints share one signature, so a plain function pointer is enough to tell them
    // apart.
    const auto stitky = [this](void (*pTisk)(db::DataSet*, const QDate&, QWidget*)) {
        return [this, pTisk] { pTisk(FSetIdL.get(), gvIdLDateFrom, grdIdL); };
    };
    spojTisk("aTiskSber_3_A7", stitky(&TTiskIdL_OznaceniZP_3_A7::p_Tisk));
    spojTisk("aTiskSber_3_A8", stitky(&TTiskIdL_OznaceniZP_3_A8::p_Tisk));
    spojTisk("aTiskSber_3_50_A6", stitky(&TTiskIdL_OznaceniZP_3_50_A6::p_Tisk));
    spojTisk("aTiskSber_3_50_A7", stitky(&TTiskIdL_OznaceniZP_3_50_A7::p_Tisk));
    spojTisk("aTiskSber_50_500_A5", stitky(&TTiskIdL_OznaceniZP_50_500_A5::p_Tisk));
    spojTisk("aTiskSber_50_500_A6", stitky(&TTiskIdL_OznaceniZP_50_500_A6::p_Tisk));
    spojTisk("aTiskSber_500_A4_v", stitky(&TTiskIdL_OznaceniZP_500_A4_v::p_Tisk));
    spojTisk("aTiskSber_500_A4_s", stitky(&TTiskIdL_OznaceniZP_500_A4_s::p_Tisk));
    spojTisk("aTiskSber_500_A5", stitky(&TTiskIdL_OznaceniZP_500_A5::p_Tisk));
    // The flag chooses the dialog: true leads to the one for the producer, false to the one for
    // the person who filled the sheets in.
    spoj("aHromOsoSet", [this] { TIdLOperace::HromadneDoplneni(p_Seznam(), true); });
    spoj("aHromZpracovalSet", [this] { TIdLOperace::HromadneDoplneni(p_Seznam(), false); });
    // Clicking a checkable action flips its mark; setting the mark from code does not emit
    // triggered, so p_AccessRegDesign can correct it without starting the handler again.
    FAkce.value(QStringLiteral("aRezimSabl"))->setCheckable(true);
}

void TfrmIdL::p_VytvorMenu() {
    // Menus and toolbar share the same action objects, so enabling, renaming or hiding one in
    // p_AccessRegDesign shows in every place at once.
    auto a = [this](const char* p) { return FAkce.value(QLatin1String(p)); };
    QMenu* m = mnuMain->addMenu(QStringLiteral("Identifikační list"));
    m->addAction(a("aIns"));
    m->addAction(a("aUpd"));
    m->addAction(a("aDel"));
    m->addSeparator();
    m->addAction(a("aKopie"));
    m->addAction(a("aCopySabl"));
    m->addAction(a("aDelAll"));
    m->addAction(a("aFind"));
    // Fills both the print submenu of the main menu and the menu of the toolbar button, which
    // keeps their content the same apart from the title of the inner submenu.
    auto tisk = [&](QMenu* pMenu, const char* pPovinne) {
        pMenu->addAction(a("aTiskGr1s_n"));
        pMenu->addAction(a("aTiskGr2s_n"));
        pMenu->addSeparator();
        for (const char* p : {"aTiskSber_3_A7", "aTiskSber_3_50_A6", "aTiskSber_50_500_A5", "aTiskSber_500_A4_v",
                              "aTiskSber_500_A4_s"})
            pMenu->addAction(a(p));
        QMenu* povinne = pMenu->addMenu(QString::fromUtf8(pPovinne));
        for (const char* p : {"aTiskSber_3_A8", "aTiskSber_3_50_A7", "aTiskSber_50_500_A6", "aTiskSber_500_A5"})
            povinne->addAction(a(p));
        pMenu->addSeparator();
        pMenu->addAction(a("aPrnUnCis"));
    };
    miTisk = m->addMenu(QStringLiteral("Tisk"));
    miTisk->setObjectName(QStringLiteral("miTisk"));
    tisk(miTisk, "Označení sběrových prostředků - jen poviné údaje");
    miEditTisk = m->addMenu(QStringLiteral("Editace tiskových sestav"));
    miEditTisk->setObjectName(QStringLiteral("miEditTisk"));
    miEditTisk->addAction(a("aEditSym1s"));
    miEditTisk->addAction(a("aEditSym2s"));
    miTiskOznacenych = m->addMenu(QStringLiteral("Tisk označených listů"));
    miTiskOznacenych->setObjectName(QStringLiteral("miTiskOznacenych"));
    miTiskOznacenych->addAction(a("aTiskOznacGr1"));
    miTiskOznacenych->addAction(a("aTiskOznacGr2"));
    QMenu* oznaceni = m->addMenu(QStringLiteral("Označení listů"));
    m->addSeparator();
    m->addAction(a("aRefr"));
    m->addAction(a("aFiltr"));
    m->addAction(a("aRezimSabl"));
    m->addSeparator();
    miHromadneOperace = m->addMenu(QStringLiteral("Hromadné operace"));
    miHromadneOperace->setObjectName(QStringLiteral("miHromadneOperace"));
    miHromadneOperace->addAction(a("aHromOsoSet"));
    miHromadneOperace->addAction(a("aHromZpracovalSet"));
    m->addAction(a("aNavod"));

    for (const char* p : {"aIns", "aUpd", "aDel", "aRefr", "aFind"}) tbMain->addAction(a(p));
    auto* btnTisk = new QToolButton(tbMain);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    btnTisk->setText(QStringLiteral("Tisk"));
    btnTisk->setPopupMode(QToolButton::InstantPopup);
    auto* pmTisk = new QMenu(btnTisk);
    tisk(pmTisk, "Označení sběrových prostředků - jen povinné údaje");
    pmTisk->addSeparator();
    pmTisk->addAction(a("aTiskOznacGr1"));
    pmTisk->addAction(a("aTiskOznacGr2"));
    btnTisk->setMenu(pmTisk);
    tbMain->addWidget(btnTisk);
    tbMain->addAction(a("aKopie"));
    auto* btnSelectRecord = new QToolButton(tbMain);
    btnSelectRecord->setObjectName(QStringLiteral("btnSelectRecord"));
    btnSelectRecord->setPopupMode(QToolButton::InstantPopup);
    btnSelectRecord->setText(QStringLiteral("Označení listů"));
    btnSelectRecord->setToolTip(QStringLiteral("Označení listů"));
    tbMain->addWidget(btnSelectRecord);
    // The toolbar button and the menu entry are handed over before AddMenuControls, which takes no
    // reference to them itself.
    grdIdL->TlmSelection().ToolButton = btnSelectRecord;
    grdIdL->TlmSelection().PolozkaMenu = oznaceni->menuAction();
    grdIdL->TlmSelection().AddMenuControls(true, true);
    tbMain->addAction(a("aParams"));
    tbMain->addAction(a("aFiltr"));
    // The record-change information of the grid under the bulk operations.
    grdIdL->CreateMenu(nullptr, nullptr, miHromadneOperace, nullptr, actIdL, 24);
}

// --- data ---------------------------------------------------------------------------

QString TfrmIdL::KategorieText(const db::DataSet& pData) {
    // The catalogue's category: KTG1, or the second KTG of a select that does not name it.
    int katalogovy = pData.fieldIndex(QStringLiteral("KTG1"));
    // The loop runs just while KTG1 was not found, and stops at the second column named KTG; the
    // first one is taken as the sheet's own.
    for (int i = 0, n = 0; katalogovy < 0 && i < pData.fieldCount(); ++i)
        if (pData.field(i).name.compare(QLatin1String("KTG"), Qt::CaseInsensitive) == 0 && ++n == 2)
            katalogovy = i;
    if (pData.fieldIndex(QStringLiteral("KTG")) < 0 || katalogovy < 0) return QString();
    const QString ktg = pData.asString(QStringLiteral("KTG"));
    // During editing just the sheet's own category is shown, without the comparison with the
    // catalogue.
    if (pData.state() == db::DataSetState::Edit || pData.state() == db::DataSetState::Insert) return ktg;
    const QString katalog = pData.value(katalogovy).toString();
    // With O in the catalogue and N on the sheet the result is "O/N"; when both are N it is just
    // "N".
    return katalog != ktg ? QStringLiteral("%1/%2").arg(katalog, ktg) : ktg;
}

void TfrmIdL::p_PripravDataSet() {
    db::Database* d = TGeh::Database(false);
    // Without a database the data set is still created, with no transaction. The rest of the
    // window can then use it, and p_Otevri returns before opening.
    FSetIdL = std::make_unique<db::DataSet>(d ? d->defaultTransaction() : nullptr);
    db::DataSet& s = *FSetIdL;
    // Templates with one placeholder for the catalogue edition.
    // The catalogue's category, named apart from the sheet's, is KTG1.
    const QString zaklad = TIdList::GetZakladniSql(QDate())
                               .replace(QStringLiteral("KTL.NAZEV,"), QStringLiteral("KTL.NAZEV%1,"))
                               .replace(QStringLiteral("KTL.*,"), QStringLiteral("KTL.*, KTL.KTG as KTG1,"));
    // The line break before "order by" is part of the contract: p_Otevri looks for exactly this
    // text to replace the sort order.
    fvSetIdLSelectSQL = zaklad + QStringLiteral("\r\nwhere IDL.SABLONA = :SABLONA\r\norder by IDL.KOD_ODP");
    fvSetIdLRefreshSQL = zaklad + QStringLiteral("\r\nwhere IDL.ID_IDL = :ID_IDL");
    // One list serves both the update and the insert, so a column added here is written by both.
    // ID_IDL is left out because an update must not change the key, and the insert adds it on its
    // own.
    static const char* const sloupce[] = {
        "KOD_ODP",     "KTG",       "UPRES",      "POPIS",    "ID_SUBO",   "ID_KONO",   "ID_SUBP",
        "ID_KONP",     "ID_KONJ",   "ID_SUBV",    "UNCISLO",  "CISLICE",   "TRIDA",     "POZNADR",
        "TEXT1",       "TEXT2",     "TEXT3",      "TEXT4",    "TEXT5",     "TEXT6",     "TEXT7",
        "TEXT8",       "TEXT9",     "TEXT10",     "TEXT11",   "OCHR1",     "OCHR2",     "OCHR3",
        "OCHR4",       "MUZEOBSAH", "NESMIOBSAH", "VYMAZ",    "SYMBOL",    "SABLONA",   "ID_ADR32A",
        "IMPORT",      "UMISTENI",  "ZMENIL",     "DAT_ZMEN", "INFO_ZMEN", "PROG_ZMEN", "VYHOTOVENI",
        "DOPLN_UDAJE", "ID_SAB",    "KAP5_1A",    "KAP5_1B",  "KAP5_2",    "KAP5_3",    "KAP5_4",
        "KAP6_2",      "KAP6_3",    "KAP7_1A",    "KAP7_1B"};
    QStringList set, cols, vals;
    for (const char* c : sloupce) {
        const QString n = QLatin1String(c);
        // For KTG this adds "KTG = :KTG" to the update, KTG to the column list and ":KTG" to the
        // values, all three in the same order.
        set << n + QStringLiteral(" = :") + n;
        cols << n;
        vals << QLatin1Char(':') + n;
    }
    s.setUpdateSql(QStringLiteral("update IDLIST set ") + set.join(QStringLiteral(", ")) +
                   QStringLiteral(" where ID_IDL = :OLD_ID_IDL"));
    // TIdLOperace takes this text for its copies and fills each parameter from the source row. A
    // column missing here would be lost in a copied sheet.
    s.setInsertSql(QStringLiteral("insert into IDLIST (ID_IDL, ") + cols.join(QStringLiteral(", ")) +
                   QStringLiteral(") values (:ID_IDL, ") + vals.join(QStringLiteral(", ")) +
                   QLatin1Char(')'));
    // The OLD_ parameter stands for the key as it was read, so the row is found by its stored
    // value.
    s.setDeleteSql(QStringLiteral("delete from IDLIST where ID_IDL = :OLD_ID_IDL"));
    s.addCalculatedField(QStringLiteral("cKonP"), db::FieldType::VarChar, 80, QStringLiteral("Osoba pověřená"));
    s.addCalculatedField(QStringLiteral("cKonO"), db::FieldType::VarChar, 80, QStringLiteral("Osoba odpovědná"));
    s.addCalculatedField(QStringLiteral("cKonJ"), db::FieldType::VarChar, 80);
    s.addCalculatedField(QStringLiteral("cKtg"), db::FieldType::VarChar, 3, QStringLiteral("Ktg."));
    s.addCalculatedField(QStringLiteral("cSubVIczIcp"), db::FieldType::VarChar, 15, QStringLiteral("IČZ/IČP"));
    s.addCalculatedField(QStringLiteral("cSkupenstvi"), db::FieldType::VarChar, 200);
    s.addCalculatedField(QStringLiteral("cOzn"), db::FieldType::Boolean);
    // Runs for each row and works from fields of that row alone. The names come from the joined
    // contact columns with the prefixes KP, KO and KJ.
    s.onCalcFields = [](db::DataSet& d) {
        d.setValue(QStringLiteral("cKonP"), TIdList::KontaktCeleJmeno(d, QStringLiteral("KP")));
        d.setValue(QStringLiteral("cKonO"), TIdList::KontaktCeleJmeno(d, QStringLiteral("KO")));
        d.setValue(QStringLiteral("cKonJ"), TIdList::KontaktCeleJmeno(d, QStringLiteral("KJ")));
        d.setValue(QStringLiteral("cKtg"), KategorieText(d));
        d.setValue(QStringLiteral("cSubVIczIcp"),
                   DAdbtlm::TDAOznaceniProvozovny::GetOznaceni(
                       d.asString(QStringLiteral("SV_ICZ")), d.asString(QStringLiteral("SV_ICP")),
                       d.asString(QStringLiteral("SV_INTICP")), QString(), QString(),
                       d.asString(QStringLiteral("SV_KODPRO")), true));
        d.setValue(QStringLiteral("cSkupenstvi"), d.asString(QStringLiteral("KAP5_1A")));
        // A row without a mark has null in VYBER_LISTU, so null is tested before the number and
        // counts as not marked.
        d.setValue(QStringLiteral("cOzn"), !d.isNull(QStringLiteral("VYBER_LISTU")) &&
                                               d.value(QStringLiteral("VYBER_LISTU")).toLongLong() > 0);
    };
    // The detail pages follow the cursor through this handler; the commands below call p_PoPosunu
    // themselves where a reload may not move it.
    s.afterScroll = [this](db::DataSet&) { p_PoPosunu(); };
    s.afterOpen = [](db::DataSet& d) {
        // Only the sheet's key is required: the joined tables' columns are not the sheet's.
        for (int i = 0; i < d.fieldCount(); ++i)
            if (d.field(i).kind == db::FieldKind::Data)
                d.field(i).required = i == 0 && d.field(i).name == QStringLiteral("ID_IDL");
    };
    // The operations get the data set as a plain pointer; the window owns it. These callbacks are
    // set once, while the changing values are filled in by p_Seznam before each command.
    FSeznam.setIdL = &s;
    FSeznam.RezimSablon = [this] { return RezimSablon(); };
    // Unticking the box is enough: its toggled signal reopens the list with own sheets.
    FSeznam.VypniSablony = [this] { boxRezimSablon->setChecked(false); };
    FSeznam.Obnov = [this] { p_RefreshData(); };
    FSeznam.PrepocitejPocet = [this] { p_GetIdLCount(); };
    FSeznam.HromadneDoplneni = [](bool pPuvodce, qint64 pIdSub) {
        if (pPuvodce)
            TfrmIdlHromOs::OpenForm_Puvodce(pIdSub);
        else
            TfrmIdlHromOs::OpenForm_Zpracoval(pIdSub);
    };
    // Attached before the first opening, so no post from the editor can go round the stamping and
    // the refusal of templates.
    TIdLOperace::Pripoj(FSeznam);
    if (d) grdIdL->SetDataSet(FSetIdL.get());
}

bool TfrmIdL::RezimSablon() const {
    return boxRezimSablon->isChecked();
}

void TfrmIdL::p_Otevri() {
    db::DataSet& s = *FSetIdL;
    if (!s.transaction()) return;  // no database in the environment
    QString verze;
    // The edition follows the date of the list, so it is worked out at each opening and put into
    // both statements.
    RIdiro::DA_KatalogVerze(verze, gvIdLDateFrom);
    s.setRefreshSql(fvSetIdLRefreshSQL.arg(verze));
    // While a filter is on, the select statement belongs to the filter dialog and is not
    // overwritten; the parameters below are set in both cases.
    if (!m_filtrNastavilDotaz) {
        // The grid's sort order stays.
        const QString razeni = s.selectSql().isEmpty() ? QString() : s.orderBy();
        QString sql = fvSetIdLSelectSQL.arg(verze);
        if (!razeni.isEmpty()) {
            // Cuts the default order and adds the current one: "order by IDL.KOD_ODP" becomes
            // "order by IDL.POPIS" if the grid was sorted by that column.
            sql = sql.left(sql.lastIndexOf(QStringLiteral("\r\norder by "))) +
                  QStringLiteral("\r\norder by ") + razeni;
        }
        s.setSelectSql(sql);
    }
    s.setParam(QStringLiteral("SABLONA"), RezimSablon() ? 1 : 0);
    // The user name is passed just when the statement asks for it, as the text may come from the
    // filter.
    if (s.paramNames().contains(QStringLiteral("PUZIV")))
        s.setParam(QStringLiteral("pUziv"), TGeh::UserLogin(false));
    s.open();
}

void TfrmIdL::p_RefreshData() {
    db::DataSet& s = *FSetIdL;
    qint64 id = 0;
    // An id of 0 means there is no row to return to. The key has to be read before close, which
    // drops the rows.
    if (s.active() && !s.eof() && !s.isNull(QStringLiteral("ID_IDL")))
        id = s.value(QStringLiteral("ID_IDL")).toLongLong();
    s.close();
    p_Otevri();
    // If the sheet no longer belongs to the list, it is not found and the reload simply does not
    // restore the position.
    if (id > 0) s.locate(QStringLiteral("ID_IDL"), id);
    p_PoPosunu();
}

void TfrmIdL::p_GetIdLCount() {
    db::DataSet& s = *FSetIdL;
    const QString sql = s.selectSql().trimmed();
    int pocet = 0;
    if (!sql.isEmpty()) {
        // The list's own statement as a derived table: every condition and parameter stays.
        QString vnitrni = sql;
        // The order has no effect on a count, so everything from the last "order by" on is cut
        // off.
        const int order = vnitrni.lastIndexOf(QStringLiteral("order by"), -1, Qt::CaseInsensitive);
        if (order > 0) vnitrni = vnitrni.left(order);
        DIdedi::TDASqlParams p;
        // Starts from the list's current parameters, then sets the mode and the user afresh, so
        // the count matches the mode even if those values are out of date.
        for (const QString& n : s.paramNames()) p.insert(n, s.param(n));
        p.insert(QStringLiteral("SABLONA"), RezimSablon() ? 1 : 0);
        p.insert(QStringLiteral("PUZIV"), TGeh::UserLogin(false));
        QVariantMap pouzite;
        // Just the parameters still named in the shortened statement are passed on; the names are
        // compared without regard to case.
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            if (vnitrni.contains(QLatin1Char(':') + it.key(), Qt::CaseInsensitive))
                pouzite.insert(it.key(), it.value());
        try {
            // The joined tables repeat column names: the derived table names its own.
            QStringList nazvy;
            // Calculated fields are not columns of the select and must not be counted, or the name
            // list would be longer than the derived table. Three data fields give "(C1,C2,C3)". A
            // list never opened has no fields and gets no names.
            for (int i = 0; i < s.fieldCount(); ++i)
                if (s.field(i).kind == db::FieldKind::Data) nazvy << QStringLiteral("C%1").arg(i + 1);
            const QString seznam =
                nazvy.isEmpty() ? QString()
                                : QStringLiteral(" (") + nazvy.join(QLatin1Char(',')) + QLatin1Char(')');
            pocet = int(DIdedi::DA_SqlGetInt64(
                QStringLiteral("select count(*) as POCET from (") + vnitrni + QStringLiteral(") X") + seznam,
                s.database(), s.transaction(), 0, pouzite));
        } catch (const std::exception& e) {
            // A failed count is shown as a message and as 0; the list itself stays usable.
            RIdiro::DA_MessageBox(QString::fromUtf8(e.what()), QString(), 0);
            pocet = 0;
        }
    }
    // The red check box and the other caption tell the user that the rows shown are templates.
    if (RezimSablon()) {
        labRecIdL->setText(QStringLiteral("Počet šablon: %1").arg(DAFormatSettings::FormatCount(pocet)));
        boxRezimSablon->setStyleSheet(QStringLiteral("color: red;"));
    } else {
        labRecIdL->setText(QStringLiteral("Počet id. listů: %1").arg(DAFormatSettings::FormatCount(pocet)));
        boxRezimSablon->setStyleSheet(QString());
    }
}

// --- settings and rights ---------------------------------------------------------------

bool TfrmIdL::Param_IlnoTiskBezNahledu() {
    // The settings are read from the database at each call and not kept, so a change takes effect
    // at the next use.
    return nastaveni("IDLIST", "IlnoTiskBezNahledu", false);
}
bool TfrmIdL::Param_IlnoViceStitku() {
    return nastaveni("IDLIST", "IlnoViceStitku", true);
}
bool TfrmIdL::Param_IlnoDatumDnes() {
    return nastaveni("IDLIST", "IlnoDatumDnes", false);
}
bool TfrmIdL::Param_IlnoDatumForm() {
    return nastaveni("IDLIST", "IlnoDatumForm", true);
}
bool TfrmIdL::Param_IlnoPresSablonu() {
    return nastaveni("IDLIST", "IlnoPresSablonu", true);
}
bool TfrmIdL::Param_IlnoZobrazDetail() {
    return nastaveni("IDLIST", "IlnoZobrazDetail", true);
}
bool TfrmIdL::Param_IlnoPridelSub() {
    // This setting is stored as PridelSub, without the prefix the neighbouring names have.
    return nastaveni("IDLIST", "PridelSub", true);
}
bool TfrmIdL::Param_IlnoRazitka() {
    return nastaveni("IDLIST", "IlnoRazitka", false);
}

int TfrmIdL::Param_PrnZoom() {
    db::Database* d = TGeh::Database(false);
    // Without a database the zoom falls back to 100, the same default as for a user who has not
    // set it.
    if (!d) return 100;
    return DAdbtlm::DA_ReadDbParamInt(d, TGeh::UserLogin(false), TGeh::KodProg(false), QStringLiteral("TISK"),
                                      QStringLiteral("PrnZoom"), 100);
}

QString TfrmIdL::Param_UzivTiskPath() {
    db::Database* d = TGeh::Database(false);
    if (!d) return QString();
    return DAdbtlm::DA_ReadDbParamString(d, TGeh::UserLogin(false), TGeh::KodProg(false),
                                         QStringLiteral("TISK"), QStringLiteral("UzivTiskPath"), QString());
}

QString TfrmIdL::NavodHost() {
    // No guide unless the installation names its host.
    return TfrmDAVudadParams::NavodHost();
}

bool TfrmIdL::p_Zakaz(const QString& pPravo) const {
    // The right expresses a ban, so a missing database forbids nothing.
    db::Database* d = TGeh::Database(false);
    return d && DAdbtlm::DA_MaZakaz(d, TGeh::UserLogin(false), pPravo);
}

bool TfrmIdL::p_IsFormAvailable() {
    db::Database* d = TGeh::Database(false);
    // Can be asked before a window exists, as it depends on the user's rights alone.
    return !(d && DAdbtlm::DA_MaZakaz(d, TGeh::UserLogin(false), QStringLiteral("OLM_IDLCTENI")));
}

void TfrmIdL::p_AccessRegDesign() {
    // Sets all that depends on the mode and the rights in one pass, so it can be run again after
    // each switch of mode. It expects the actions, the menus and the detail pages to exist.
    const bool sabl = RezimSablon();
    const QString prog = TGeh::KodProg(false).toUpper();
    auto a = [this](const char* p) { return FAkce.value(QLatin1String(p)); };
    pc_IDListy->setVisible(Param_IlnoZobrazDetail());
    pc_IDListy->setCurrentIndex(0);
    a("aIns")->setEnabled(!p_Zakaz(QStringLiteral("OLM_IDLINS")) && !sabl);
    a("aUpd")->setEnabled(!p_Zakaz(QStringLiteral("OLM_IDLEDIT")));
    a("aDel")->setEnabled(!p_Zakaz(QStringLiteral("OLM_IDLDEL")) && !sabl);
    // Copying stays available in template mode, since it is the way to turn a template into an own
    // sheet; inserting and deleting are switched off there.
    a("aKopie")->setEnabled(!p_Zakaz(QStringLiteral("OLM_IDLINS")));
    // Follows aIns, so it has to come after that line.
    a("aCopySabl")->setEnabled(a("aIns")->isEnabled());
    // The name of the right depends on the program. For other programs it is empty and the command
    // is not restricted.
    const QString pravoParams = prog == QLatin1String("OLM")     ? QStringLiteral("OLM_PARAMSZMENA")
                                : prog == QLatin1String("BRASA") ? QStringLiteral("BRASA_PARAMSZMENA")
                                                                 : QString();
    a("aParams")->setEnabled(pravoParams.isEmpty() || !p_Zakaz(pravoParams));
    a("aFiltr")->setEnabled(true);
    const QString pravoHrom = prog == QLatin1String("OLM")     ? QStringLiteral("OLM_HROMOP")
                              : prog == QLatin1String("BRASA") ? QStringLiteral("BRASA_HROMOP")
                                                               : QString();
    const bool hrom = !sabl && (pravoHrom.isEmpty() || !p_Zakaz(pravoHrom));
    for (const char* p : {"aHromOsoSet", "aHromZpracovalSet"}) {
        a(p)->setVisible(true);
        a(p)->setEnabled(hrom);
    }
    a("aDelAll")->setVisible(true);
    // Deleting all needs both the right to bulk operations and the right to delete; hrom also
    // rules out template mode.
    a("aDelAll")->setEnabled(hrom && !p_Zakaz(QStringLiteral("OLM_IDLDEL")));
    miTisk->setEnabled(!sabl);
    miTiskOznacenych->setEnabled(!sabl);
    // The category reaches every print action, including those on the toolbar. The two menus above
    // are disabled separately, because a menu has an action of its own.
    for (QAction* x : FAkce) {
        const QString k = x->property("Category").toString();
        if (k.compare(QLatin1String("Tisk"), Qt::CaseInsensitive) == 0 ||
            k.compare(QLatin1String("TiskEdit"), Qt::CaseInsensitive) == 0)
            x->setEnabled(!sabl);
    }
    miEditTisk->menuAction()->setVisible(prog == QLatin1String("OLM") &&
                                         !p_Zakaz(QStringLiteral("OLM_TISKEDIT")));
    pnlInfo->setVisible(sabl);
    a("aRezimSabl")->setChecked(sabl);
    // In template mode the same command just shows the sheet, so it is renamed to match.
    a("aUpd")->setText(sabl ? QStringLiteral("Náhled listu") : QStringLiteral("Změnit záznam"));
    a("aUpd")->setToolTip(a("aUpd")->text());
    a("aKopie")->setText(sabl ? QStringLiteral("Kopie šablony id. listu do evidence")
                              : QStringLiteral("Kopie id. listu"));
    a("aKopie")->setToolTip(a("aKopie")->text());
    const bool pridel = Param_IlnoPridelSub();
    grdIdL->p_SetColumnVisible(QStringLiteral("SV_NAZEV"), pridel);
    grdIdL->p_SetColumnVisible(QStringLiteral("cSubVIczIcp"), pridel);
}

void TfrmIdL::p_UpravAParams() {
    QAction* a = FAkce.value(QStringLiteral("aParams"));
    TImageList* img = dTlmImgList::dmTlmImgList()->imgList16;
    const bool olm = TGeh::ProgIsOlm8();
    // The same command has another picture, text and shortcut depending on the program: picture 10
    // with Ctrl+Alt+P, or 11 with Ctrl+O. These replace the values from cAkce.
    const int obr = olm ? 10 : 11;
    if (img && img->ValidIndex(obr)) a->setIcon(img->GetIcon(obr));
    a->setText(olm ? QStringLiteral("Nastavení parametrů programu") : QStringLiteral("Možnosti programu"));
    a->setToolTip(a->text());
    a->setShortcut(olm ? QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P) : QKeySequence(Qt::CTRL | Qt::Key_O));
}

void TfrmIdL::NastavHelpMenu() {
    // The check prevents a second copy of the help menu, since this runs at every showing and
    // after every print.
    if (FHelpMenu && !mnuMain->actions().contains(FHelpMenu->menuAction())) mnuMain->addMenu(FHelpMenu);
}

// --- showing -------------------------------------------------------------------------

void TfrmIdL::showEvent(QShowEvent* pEvent) {
    QWidget::showEvent(pEvent);
    p_AccessRegDesign();
    // The window is reused, so at each showing the old rows are dropped and the list is opened for
    // the date and subject given last.
    FSetIdL->close();
    p_Otevri();
    p_PoPosunu();
    p_UpravAParams();
    NastavHelpMenu();
    // The question mark stands until p_GetIdLCount replaces it, which needs the open list for its
    // statement and fields.
    labRecIdL->setText(QStringLiteral("Počet id.listů: ?"));
    pnlOznaceno->setVisible(false);
    p_GetIdLCount();
    grdIdL->setFocus();
}

void TfrmIdL::closeEvent(QCloseEvent* pEvent) {
    // The rows are released before the owner is told, so OnFormClose finds the list closed.
    FSetIdL->close();
    if (OnFormClose) OnFormClose(this);
    QWidget::closeEvent(pEvent);
}

bool TfrmIdL::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pObject == labFiltrovano && pEvent->type() == QEvent::MouseButtonRelease) {
        // Goes through Spust, so a click on the label obeys the same enabled state as the menu
        // command.
        Spust(QStringLiteral("aFiltr"));
        return true;
    }
    return QWidget::eventFilter(pObject, pEvent);
}

QAction* TfrmIdL::Akce(const QString& pJmeno) const {
    return FAkce.value(pJmeno);
}

// Runs a command by name. An unknown or disabled one is not run and gives false, so callers need
// not check the rights themselves.
bool TfrmIdL::Spust(const QString& pJmeno) {
    QAction* a = FAkce.value(pJmeno);
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    return true;
}

void TfrmIdL::p_RezimZmenen() {
    db::DataSet& s = *FSetIdL;
    // Reopens with the SABLONA parameter of the new mode before the rights and texts are adjusted.
    // The count comes last, as it reads the statement now in use.
    s.close();
    p_Otevri();
    p_AccessRegDesign();
    p_RefreshData();
    p_GetIdLCount();
    if (RezimSablon()) {
        bool nezobrazovat = false;
        // The notice appears on entering template mode, not on leaving it; the last argument is
        // the name it goes by.
        TfrmDAInfo::Show(QString::fromUtf8(kInfoSablony), nezobrazovat, QStringLiteral("IDLSABLONY"));
    }
}

// --- commands ------------------------------------------------------------------------

void TfrmIdL::p_Filtr() {
    // The dialog is made at the first use and kept as a child of the window, so its entries
    // survive between openings. It asks for the mode, the date and the sort column through
    // callbacks and so sees their current values.
    if (!FFiltr) {
        TIdLFSeznam seznam;
        seznam.Data = FSetIdL.get();
        seznam.Sablony = [this] { return RezimSablon(); };
        seznam.DatumOd = [] { return gvIdLDateFrom; };
        seznam.SortColumn = [this] {
            QString sloupec;
            bool vzestupne = true;
            grdIdL->p_GetColumnSort(sloupec, vzestupne);
            return sloupec;
        };
        // Decided when the dialog is created, so FLovUpresneni has to be set before the filter is
        // opened for the first time.
        if (FLovUpresneni) {
            seznam.LovUpresneni = [this](QString& pUpres, const QString& pKodOdp) {
                // The picker gets copies of the code and category, so the caller's code stays as
                // it was and just pUpres can carry a result back.
                QString kod = pKodOdp, ktg;
                return FLovUpresneni(pUpres, kod, ktg, false, false);
            };
        }
        FFiltr = new TfrmIdLF(seznam, this);
    }
    if (FFiltr->exec() == QDialog::Accepted) {
        // With the filter on, p_Otevri leaves the dialog's statement alone. Switching it off
        // clears the flag first, so the refresh builds the standard statement again.
        m_filtrNastavilDotaz = FFiltr->boxFiltr->isChecked();
        if (!m_filtrNastavilDotaz) p_RefreshData();
        labFiltrovano->setVisible(FFiltr->boxFiltr->isChecked());
        p_PoPosunu();
        p_GetIdLCount();
    }
}

void TfrmIdL::p_Navod() {
    const QString cesta = TGeh::KodProg(false).compare(QLatin1String("BRASA"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("/x/C448AQ")
                              : QStringLiteral("/x/04o8AQ");
    // Slashes at the end of the host are removed because the path begins with one. An empty host
    // means that no guide is available and the command does nothing.
    QString host = NavodHost().trimmed();
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    if (host.isEmpty()) return;
    DAinet::DA_ShellOpen(host + cesta);
}

// Brings the values that may have changed since the last command up to date and returns the member
// itself, not a copy. Commands should fetch it anew each time and not keep the earlier state.
TIdLSeznam& TfrmIdL::p_Seznam() {
    FSeznam.DatumOd = gvIdLDateFrom;
    FSeznam.IdSub = FIdSub;
    FSeznam.PresSablonu = Param_IlnoPresSablonu();
    FSeznam.PridelSub = Param_IlnoPridelSub();
    FSeznam.Napoveda = FShowHelp;
    FSeznam.LovUpresneni = FLovUpresneni;
    FSeznam.ValidaceOdpadu = FValidaceOdpadu;
    return FSeznam;
}
