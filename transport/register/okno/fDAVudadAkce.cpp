// The register's actions: the catalogue, where each action is placed, the rules that
// show and enable them, and the keys of the grids.
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "ActionList.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fDAVudad.h"
#include "fDAVudadParams.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uVudadTisk.h"
#include "uGlobalEventHandler.h"

namespace {

// One row of the static action table. vytvorAkce reads the name and category as Latin-1 and the
// caption as UTF-8, so accented letters belong in titulek only.
struct TDefiniceAkce {
    // Becomes the object name of the action and its key in FAkce, so it must be unique: a second
    // row of the same name would replace the first in the hash, and the first could no longer be
    // found by name.
    const char* jmeno;
    const char* titulek;
    int klavesa;  // Qt key combination, 0 none
    int obrazek;  // index of imgList16, -1 none
    // Also steers the keys: the search at the end of klavesa passes over the categories OdpNakl,
    // Nakladky, Odpady and Dopravci, so a shortcut given to a row of one of these is not reached
    // that way.
    const char* kategorie;
};

// Plain integers, so that a modifier can be or-ed with a key in the constant table, as in S |
// Qt::Key_F4.
constexpr int S = int(Qt::SHIFT), C = int(Qt::CTRL);

// The order of the rows has no effect on the keys, because klavesa searches a hash whose order is
// unspecified. Two visible actions outside the detail categories must therefore not share a
// shortcut, or which one runs would be left to chance.
const TDefiniceAkce cAkce[] = {
    {"aHlavickaIns", "Nová přeprava", Qt::Key_Insert, 0, "Hlavicka"},
    {"aHlavickaUpd", "Upravit přepravu", Qt::Key_F4, 1, "Hlavicka"},
    {"aHlavickaUpdBezKon", "Upravit přepravu (bez kontroly)", S | Qt::Key_F4, 1, "Hlavicka"},
    {"aUpravitInterniCislo", "Upravit interní číslo", 0, -1, "Hlavicka"},
    {"aHlavickaDel", "Smazat přepravu", Qt::Key_Delete, 2, "Hlavicka"},
    {"aHlavickaCopy", "Kopie záznamu", Qt::Key_F2, 3, "Hlavicka"},
    {"aSablonaZVurev", "Šablona z VUREV", S | Qt::Key_F2, -1, "Hlavicka"},
    {"aVurevZeSablony", "VUREV ze šablony", 0, -1, "Hlavicka"},
    {"aVurevZeSablonyHrom", "Hromadné generování VUREV", C | Qt::Key_F2, -1, "Hlavicka"},
    {"aRefr", "Obnova dat", Qt::Key_F5, 5, "Hlavicka"},
    {"aFiltr", "Filtr", Qt::Key_F10, 12, ""},
    {"aPrilohy", "Přílohy", 0, 13, "Hlavicka"},
    {"aParametryProgramu", "Parametry VUREV", C | Qt::Key_O, 11, ""},
    {"aSepnoSynchroNovy", "Synchronizace nového záznamu ze SEPNO dle IČOL", S | Qt::Key_F3, 7, "Sepno"},
    {"aSepnoOhlaseni", "Ohlášení přepravy", S | Qt::Key_F8, 93, "Sepno"},
    {"aSepnoZruseni", "Zrušení přepravy", 0, -1, "Sepno"},
    {"aSepnoOprava", "Oprava přepravy", S | Qt::Key_F9, -1, "Sepno"},
    {"aSepnoPotvrzeni", "Potvrzení přepravy", S | Qt::Key_F12, -1, "Sepno"},
    {"aSepnoStorno", "Stornování přepravy", 0, -1, "Sepno"},
    {"aPorovnaniVurevSepno", "Porovnání záznamů VUREV vs SEPNO", 0, 270, "Sepno"},
    {"aHromadnePorovnani", "Hromadné porovnání ohlášených přeprav", 0, 271, "Sepno"},
    {"aPorovnaniSubjektu", "Kontrola shody účastníků přepravy s propojenými subjekty", 0, 62, "Sepno"},
    {"aPorovnaniSubjektuHromadne", "Hromadná kontrola shody účastníků přepravy s propojenými subjekty", 0, 62,
     "Sepno"},
    {"aKontrolaZmenenychSubjektu", "Kontrola změněných subjektů s vazbou na VUREV", 0, 62, "Sepno"},
    {"aKontrolaTerminu", "Kontrola termínů", 0, 220, "Sepno"},
    {"aOsetreniTestDat", "Servisní funkce - ošetření záznamů z období testovacího provozu SEPNO", 0, 9,
     "Sepno"},
    {"aSendPDF", "Odeslat Ohlašovací list jako PDF", 0, 18, "Tisk"},
    {"aGenEvidenceOlm", "Generování evidence", 0, 95, "Hlavicka"},
    {"aGenEvidenceOlmHrom", "Hromadné generování evidence", 0, 95, "Hlavicka"},
    {"aPrehledOdpevi", "Evidenční dávky s vazbou na VUREV", 0, 262, "Hlavicka"},
    {"aGenSklPohyb", "Generovat skladový pohyb", 0, 95, "Hlavicka"},
    {"aGotoSklPohyb", "Přejít na skladový pohyb", 0, 94, "Hlavicka"},
    {"aVazbyZrusStor", "Zrušená/stornovaná VUREV s vazbou do evidenčních dávek (OLM/BRASA)", 0, 344,
     "Hlavicka"},
    {"aStaraPreprava", "Vstup do agendy původní přepravy NO v OLM (modul EPNO)", 0, 126, ""},
    {"aNavod", "Návod", 0, 24, ""},
    {"aExit", "Zavřít", 0, 20, ""},
    {"aOdstavky", "Plánované odstávky", 0, 24, ""},
    {"aTiskOhlasovaciList", "Ohlašovací list", Qt::Key_F7, 8, "Tisk"},
    {"aTiskPrepravniDoklad", "ADR Přepravní doklad", C | Qt::Key_F7, 8, "Tisk"},
    {"aTiskPrazdnyKontejner", "ADR pro prázdný kontejner / cisternu", 0, 8, "Tisk"},
    {"aTiskDodaciList", "Dodací list (za všechny odpady)", S | Qt::Key_F7, 8, "Tisk"},
    {"aTiskPrepravniDokladSarnik", "SARNIK přepravní doklad", 0, 8, "Tisk"},
    {"aTiskSeznamPreListu", "Seznam ohlašovacích listů", 0, 8, "Tisk"},
    {"aTiskSeznamPreListuOdp", "Seznam ohlašovacích listů s odpady", 0, 8, "Tisk"},
    {"aTiskOdpPreNakl", "Přehled odpadů za místo nakládky", 0, 8, "Tisk"},
    {"aPokynyADR", "Pokyny pro případ nehody podle ADR", 0, 8, "Tisk"},
    {"aPrnPreshranicniPreprava", "Doklad o přeshraniční přepravě dle zeleného seznamu", 0, 8, "Tisk"},
    {"aPrnPreshranicniPrepravaEN", "Doklad o přeshraniční přepravě dle zeleného seznamu  (Anglicky)", 0, 8,
     "Tisk"},
    {"aPrnPreshranicniPrepravaDE", "Doklad o přeshraniční přepravě dle zeleného seznamu  (Německy)", 0, 8,
     "Tisk"},
    {"aTiskDodaciListNakl", "Dodací list za místo nakládky", 0, 8, "Tisk"},
    {"aTiskDodaciListNaklHrom", "Tisk dodacích listů všech míst nakládky", 0, 8, "Tisk"},
    {"aTiskILNO1", "Tisk identifikačního listu (na 1 stranu)", 0, 8, "Tisk"},
    {"aTiskILNO2", "Tisk identifikačního listu (na 2 strany)", 0, 8, "Tisk"},
    {"aExportExcel", "Export zobrazených dat do programu MS Excel", 0, 15, "Export"},
    {"aExportExcelAll", "Export všech dat do programu MS Excel", 0, 15, "Export"},
    {"aExportCalc", "Export zobrazených dat do formátu OpenDocument", 0, 17, "Export"},
    {"aExportCalcAll", "Export všech dat do formátu OpenDocument", 0, 17, "Export"},
    {"aMoveUp", "Nahoru", 0, 214, "Nakladky"},
    {"aMoveDown", "Dolů", 0, 215, "Nakladky"},
    {"aVypocetPodlimitnihoMnozstvi", "Výpočet podlimitního množství", 0, 127, "Dopravci"},
    {"aNoAction1", "aNoAction1", S | Qt::Key_Insert, -1, ""},
    {"aNoAction2", "aNoAction2", S | Qt::Key_Delete, -1, ""},
};

// The detail families: prefix, category, captions of insert, edit and delete, refresh.
struct TRodina {
    // The start of the action names: klavesa, rozmistiAkce and NastavAkceZaznamu put the same
    // prefixes together with Ins, Upd, Del and BezKon, so a change here has to be made there too.
    const char* predpona;
    const char* kategorie;
    const char *ins, *upd, *del;
    // Stored in full because it does not follow from the prefix: aNakl goes with aRefrNakladka,
    // aDop with aRefrDopravci.
    const char* refr;
};
// Each row yields seven actions: insert, edit and delete, each plain and as BezKon, plus the
// refresh. The row aDop gives aDopIns, aDopInsBezKon, aDopUpd, aDopUpdBezKon, aDopDel,
// aDopDelBezKon and aRefrDopravci.
const TRodina cRodiny[] = {
    {"aOdpNakl", "OdpNakl", "Přidat odpad", "Upravit odpad", "Smazat odpad", "aRefrOdpNakl"},
    {"aNakl", "Nakladky", "Nová nakládka", "Změna nakládky", "Smazání nakládky", "aRefrNakladka"},
    {"aOdp", "Odpady", "Nový odpad", "Změna odpadu", "Smazání odpadu", "aRefrOdp"},
    {"aDop", "Dopravci", "Přidat dopravce", "Upravit dopravce", "Smazat dopravce", "aRefrDopravci"},
};

// For the captions, whose Czech letters are UTF-8 in the source and would come out garbled through
// fromLatin1.
QString s(const char* p) {
    return QString::fromUtf8(p);
}

}  // namespace

// Builds the whole catalogue and fills FAkce. It must run before rozmistiAkce and before the
// enabling rules, since these look actions up by name and in places use the result without a null
// test.
void TfrmDAVudad::vytvorAkce() {
    alMain = new TActionList(this, QStringLiteral("alMain"));
    alMain->setExclusive(false);
    TImageList* img = dTlmImgList::dmTlmImgList()->imgList16;
    // The single way into the catalogue: it creates the action, registers it in alMain and FAkce
    // and joins its trigger to spustAkci. The handler is looked up only when the action runs, so
    // it may be set or replaced long after this.
    auto nova = [&](const QString& pJmeno, const QString& pTitulek, int pKlavesa, int pObrazek,
                    const QString& pKategorie) {
        auto* a = new QAction(pTitulek, this);
        // spustAkci finds the handler by this object name, so it has to stay equal to the key in
        // FAkce.
        a->setObjectName(pJmeno);
        a->setToolTip(pTitulek);
        a->setProperty("Category", pKategorie);
        if (pKlavesa) a->setShortcut(QKeySequence(pKlavesa));
        // Keys reach the actions through the form's key rules, never by Qt's routing.
        a->setShortcutContext(Qt::WidgetShortcut);
        // The image number stays with the action (-1: none).
        a->setProperty("ImageIndex", pObrazek);
        // A number without a picture in the list leaves the action with no icon, while the
        // ImageIndex property still holds the number.
        if (pObrazek >= 0 && img && img->ValidIndex(pObrazek)) a->setIcon(img->GetIcon(pObrazek));
        alMain->addAction(a);
        FAkce.insert(pJmeno, a);
        // Menus, tool bars and buttons all arrive here through triggered; keys and clicks on
        // labels come through Spust instead. Both ways meet in spustAkci.
        guard::connect(DAlog::lcTransport(), a, &QAction::triggered, this, [this, a] { spustAkci(a); });
        return a;
    };
    for (const TDefiniceAkce& d : cAkce)
        nova(QString::fromLatin1(d.jmeno), s(d.titulek), d.klavesa, d.obrazek,
             QString::fromLatin1(d.kategorie));
    // The four families reuse the same keys: Insert, F4, Delete and F5 occur in each. This works
    // because klavesa picks the family by the focused grid and not by the shortcut.
    for (const TRodina& r : cRodiny) {
        const QString p = QString::fromLatin1(r.predpona), k = QString::fromLatin1(r.kategorie);
        const struct {
            const char* pripona;
            const char* titulek;
            int klavesa, obrazek;
        } cleny[] = {{"Ins", r.ins, Qt::Key_Insert, 0},
                     {"Upd", r.upd, Qt::Key_F4, 1},
                     {"Del", r.del, Qt::Key_Delete, 2}};
        // Every command is made twice. The second carries the suffix BezKon and the same key with
        // Shift, so aNakl with Upd gives aNaklUpd on F4 and aNaklUpdBezKon on Shift+F4.
        for (const auto& c : cleny) {
            nova(p + QLatin1String(c.pripona), s(c.titulek), c.klavesa, c.obrazek, k);
            nova(p + QLatin1String(c.pripona) + QStringLiteral("BezKon"),
                 s(c.titulek) + QStringLiteral(" (bez kontroly)"), S | c.klavesa, c.obrazek, k);
        }
        nova(QString::fromLatin1(r.refr), QStringLiteral("Obnova dat"), Qt::Key_F5, 5, k);
    }
    // Being hidden also keeps these two out of the shortcut search at the end of klavesa, which
    // skips invisible actions.
    for (const char* n : {"aNoAction1", "aNoAction2"}) {
        QAction* a = FAkce.value(QString::fromLatin1(n));
        a->setVisible(false);
        a->setToolTip(QStringLiteral("Je to tu aby se nespousteli na dane klavesove zkratky nejake akce"));
    }
    FAkce.value(QStringLiteral("aOdstavky"))->setToolTip(QString());
    // Hidden and disabled until NastavAkcePriStartu decides by SEE-ID whether the document is
    // offered.
    FAkce.value(QStringLiteral("aTiskPrepravniDokladSarnik"))->setVisible(false);
    FAkce.value(QStringLiteral("aTiskPrepravniDokladSarnik"))->setEnabled(false);
    // A separate action with the caption of aSepnoOhlaseni but an enabled state of its own, which
    // NastavAkceZaznamu sets by stricter rules. It is not entered in FAkce, so Akce and Spust do
    // not find it by name.
    FPmOhlaseni = new QAction(FAkce.value(QStringLiteral("aSepnoOhlaseni"))->text(), this);
    FPmOhlaseni->setObjectName(QStringLiteral("pmOhlaseni"));
    // Goes through Spust, so the announcement runs only if aSepnoOhlaseni is enabled as well as
    // this item.
    guard::connect(DAlog::lcTransport(), FPmOhlaseni, &QAction::triggered, this,
                   [this] { Spust(QStringLiteral("aSepnoOhlaseni")); });

    // The commands this window carries itself.
    NastavObsluhu(QStringLiteral("aRefr"), [this] { FData->Obnova(); });
    NastavObsluhu(QStringLiteral("aRefrOdpNakl"), [this] { FData->ObnovaOdpNakl(); });
    NastavObsluhu(QStringLiteral("aRefrOdp"), [this] { FData->ObnovaOdpady(); });
    NastavObsluhu(QStringLiteral("aRefrDopravci"), [this] { FData->ObnovaDopravci(); });
    NastavObsluhu(QStringLiteral("aRefrNakladka"), [this] { FData->ObnovaNakladka(); });
    // spustAkci calls vratFokus after this handler too; the visibility test there ends the call
    // once the window has closed.
    NastavObsluhu(QStringLiteral("aExit"), [this] { close(); });
    // The callback works on copies of the fragment and its parameters. FData takes them over only
    // when it returns true, so a refused dialog leaves the stored filter as it was.
    NastavObsluhu(QStringLiteral("aFiltr"), [this] {
        if (!Filtr) return;
        // The host program decides which of the two labels is handed to the dialog as its
        // component: pnlFiltr in BRASA, labFiltr otherwise.
        QWidget* indikator = TGeh::ProgIsBrasa8(false) ? static_cast<QWidget*>(pnlFiltr) : labFiltr;
        QString fragment = FData->FiltrSql;
        QVariantMap params = FData->FiltrParams;
        // The first true tells the dialog that the default SQL already has a WHERE, which a
        // fragment beginning with "and" relies on; the second asks it to reopen the data set.
        if (Filtr(this, FData->setHlavicka(), FData->DefaultSql(), true, indikator, fragment, params, true,
                  QString())) {
            // Fragment and parameters are stored together, because the one is of no use with the
            // values of another filter.
            FData->FiltrSql = fragment;
            FData->FiltrParams = params;
        }
    });
}

// Puts the finished actions into menus, tool bars and pop-ups. One QAction stands in several
// places, so enabling or hiding it once shows everywhere. The widgets and grids must exist and
// vytvorAkce must have run.
void TfrmDAVudad::rozmistiAkce() {
    auto a = [this](const char* n) { return FAkce.value(QString::fromLatin1(n)); };
    // Adds actions by name to a menu or tool bar; a nullptr in the list stands for a separator.
    // Each separator is a new QAction owned by the window, as it belongs to one place only.
    auto pridej = [&](QWidget* pKam, std::initializer_list<const char*> pJmena) {
        for (const char* n : pJmena) {
            if (!n)
                pKam->addAction(new QAction(this)), pKam->actions().last()->setSeparator(true);
            else
                pKam->addAction(a(n));
        }
    };
    // Main menu "VUREV".
    QMenu* m = mnuMain->addMenu(QStringLiteral("&VUREV"));
    m->setObjectName(QStringLiteral("miVUREV"));
    pridej(m, {"aHlavickaIns", "aHlavickaUpd", "aHlavickaUpdBezKon", "aUpravitInterniCislo", "aHlavickaDel",
               "aHlavickaCopy", "aSablonaZVurev", "aVurevZeSablonyHrom"});
    m->addSeparator();
    pridej(m, {"aRefr", "aPrilohy"});
    // Gets no entries here; its menu action is handed to the selection of grdHlavicka further
    // down, together with the tool button of the same purpose.
    QMenu* miSelect = m->addMenu(QStringLiteral("Označení záznamů"));
    miSelect->setObjectName(QStringLiteral("miSelect"));
    m->addSeparator();
    pridej(m, {"aParametryProgramu"});
    m->addSeparator();
    pridej(m, {"aSepnoSynchroNovy"});
    // The announce entry here is the catalogue action, whose state depends on the announcing party
    // alone. FPmOhlaseni, with its further conditions, stands only in the drop-down of the tool
    // bar.
    QMenu* sepno = m->addMenu(QStringLiteral("SEPNO komunikace"));
    pridej(sepno, {"aSepnoOhlaseni", "aSepnoZruseni", "aSepnoOprava", "aSepnoPotvrzeni", "aSepnoStorno"});
    pridej(m, {"aPorovnaniVurevSepno", "aHromadnePorovnani", "aPorovnaniSubjektu",
               "aPorovnaniSubjektuHromadne", "aKontrolaZmenenychSubjektu"});
    m->addSeparator();
    QMenu* tisk = m->addMenu(QStringLiteral("Tisk"));
    pridej(tisk, {"aTiskOhlasovaciList", "aTiskPrepravniDoklad", "aTiskPrazdnyKontejner", "aTiskDodaciList",
                  "aTiskPrepravniDokladSarnik", nullptr, "aTiskSeznamPreListu", "aTiskSeznamPreListuOdp",
                  "aTiskOdpPreNakl", nullptr, "aPokynyADR", nullptr, "aPrnPreshranicniPreprava",
                  "aPrnPreshranicniPrepravaEN", "aPrnPreshranicniPrepravaDE"});
    pridej(m, {"aSendPDF", nullptr, "aKontrolaTerminu", "aGenEvidenceOlm", "aGenEvidenceOlmHrom",
               "aPrehledOdpevi", "aGenSklPohyb", "aGotoSklPohyb", nullptr, "aFiltr", nullptr,
               "aVazbyZrusStor", "aOsetreniTestDat", "aStaraPreprava", "aNavod"});

    // Main tool bar; a drop-down button carries its menu.
    auto rozbal = [&](QToolBar* pTb, const char* pHlavni, std::initializer_list<const char*> pPolozky) {
        // The tool bar owns the drop-down, so each tool bar that offers the same main action gets
        // a menu of its own.
        auto* menu = new QMenu(pTb);
        pridej(menu, pPolozky);
        // The menu hangs on the button and not on the action. An action with a menu would turn
        // into a submenu wherever else it is placed, and several main actions are also entries of
        // their own drop-down.
        a(pHlavni)->setMenu(nullptr);
        pTb->addAction(a(pHlavni));
        // The button exists only after addAction has put the action on the tool bar, so this
        // look-up cannot come earlier.
        if (auto* b = qobject_cast<QToolButton*>(pTb->widgetForAction(a(pHlavni)))) {
            b->setMenu(menu);
            // The body of the button runs the main action, only the arrow opens the menu.
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        // Returned so that the caller can add entries that are not in the catalogue, as is done
        // with FPmOhlaseni.
        return menu;
    };
    tbMain->addAction(a("aHlavickaIns"));
    rozbal(tbMain, "aHlavickaUpd", {"aHlavickaUpd", "aHlavickaUpdBezKon", "aUpravitInterniCislo"});
    tbMain->addAction(a("aHlavickaDel"));
    rozbal(tbMain, "aHlavickaCopy",
           {"aHlavickaCopy", "aSablonaZVurev", "aVurevZeSablony", "aVurevZeSablonyHrom"});
    tbMain->addSeparator();
    pridej(tbMain, {"aRefr", "aPrilohy", nullptr, "aParametryProgramu", nullptr, "aSepnoSynchroNovy"});
    // The list leaves out the announcement, since FPmOhlaseni takes its place at the top.
    QMenu* ohl = rozbal(tbMain, "aSepnoOhlaseni",
                        {"aSepnoZruseni", "aSepnoOprava", "aSepnoPotvrzeni", "aSepnoStorno"});
    // Inserted before the present first entry, aSepnoZruseni, so the announcement comes first in
    // the drop-down.
    ohl->insertAction(ohl->actions().value(0), FPmOhlaseni);
    pridej(tbMain, {"aPorovnaniVurevSepno", "aHromadnePorovnani"});
    rozbal(tbMain, "aPorovnaniSubjektu",
           {"aPorovnaniSubjektu", "aPorovnaniSubjektuHromadne", "aKontrolaZmenenychSubjektu"});
    tbMain->addSeparator();
    // A plain button with no action behind it, so the rules in NastavAkce do not reach it.
    // InstantPopup lets a click anywhere on it open the menu.
    auto* btnSelectRecord = new QToolButton(tbMain);
    btnSelectRecord->setObjectName(QStringLiteral("btnSelectRecord"));
    btnSelectRecord->setPopupMode(QToolButton::InstantPopup);
    btnSelectRecord->setProperty("ImageIndex", 110);
    if (dTlmImgList::dmTlmImgList()->imgList16->ValidIndex(110))
        btnSelectRecord->setIcon(dTlmImgList::dmTlmImgList()->imgList16->GetIcon(110));
    btnSelectRecord->setToolTip(QStringLiteral("Označení záznamů"));
    tbMain->addWidget(btnSelectRecord);
    // The grid receives both the button and the menu entry, so the two ways to the record
    // selection are tied to the same grid.
    grdHlavicka->TlmSelection().ToolButton = btnSelectRecord;
    grdHlavicka->TlmSelection().PolozkaMenu = miSelect->menuAction();
    rozbal(tbMain, "aTiskOhlasovaciList",
           {"aTiskOhlasovaciList", "aTiskPrepravniDoklad", "aTiskPrazdnyKontejner", "aTiskDodaciList",
            "aTiskPrepravniDokladSarnik", nullptr, "aTiskSeznamPreListu", "aTiskSeznamPreListuOdp",
            "aTiskOdpPreNakl", nullptr, "aPokynyADR", nullptr, "aPrnPreshranicniPreprava",
            "aPrnPreshranicniPrepravaEN", "aPrnPreshranicniPrepravaDE"});
    pridej(tbMain, {"aSendPDF", nullptr, "aKontrolaTerminu"});
    rozbal(tbMain, "aGenEvidenceOlm", {"aGenEvidenceOlm", "aGenEvidenceOlmHrom"});
    pridej(tbMain, {"aPrehledOdpevi", "aGenSklPohyb", "aGotoSklPohyb", nullptr, "aStaraPreprava", "aFiltr"});
    rozbal(tbMain, "aExportExcel", {"aExportExcel", "aExportExcelAll", "aExportCalc", "aExportCalcAll"});
    // As default actions they lend the three buttons caption, icon and enabled state, and a click
    // runs through spustAkci like any other command.
    btnNavod->setDefaultAction(a("aNavod"));
    btnExit->setDefaultAction(a("aExit"));
    btnOdstavky->setDefaultAction(a("aOdstavky"));

    // Pop-up menus of the grids.
    auto* pmHlavicka = new QMenu(grdHlavicka);
    QMenu* ps = pmHlavicka->addMenu(QStringLiteral("SEPNO komunikace"));
    pridej(ps, {"aSepnoOhlaseni", "aSepnoZruseni", "aSepnoOprava", "aSepnoPotvrzeni", "aSepnoStorno"});
    QMenu* pt = pmHlavicka->addMenu(QStringLiteral("Tisk"));
    pridej(pt, {"aTiskOhlasovaciList", "aTiskPrepravniDoklad", "aTiskPrazdnyKontejner", "aTiskDodaciList",
                "aTiskPrepravniDokladSarnik"});
    pridej(pmHlavicka,
           {"aSendPDF", "aHlavickaUpd", "aHlavickaUpdBezKon", "aUpravitInterniCislo", "aHlavickaDel",
            "aHlavickaCopy", "aSablonaZVurev", "aVurevZeSablony", "aVurevZeSablonyHrom", "aGenEvidenceOlm",
            "aGenEvidenceOlmHrom", "aGenSklPohyb", "aRefr", "aNoAction1", "aNoAction2"});
    // Without this policy Qt does not emit customContextMenuRequested, and the pop-up would not
    // open.
    grdHlavicka->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in coordinates of its viewport, so it is the viewport
    // that maps it to the screen; mapping by the grid would shift the menu by the frame and
    // headers.
    guard::connect(
        DAlog::lcTransport(), grdHlavicka, &QWidget::customContextMenuRequested, this,
        [this, pmHlavicka](const QPoint& p) { pmHlavicka->popup(grdHlavicka->viewport()->mapToGlobal(p)); });

    // Pairs each detail grid with its tool bar and its action family. Prefix and refresh name must
    // match the row in cRodiny, because the names built from them are looked up in FAkce.
    const struct {
        TADBGrid20* grid;
        QToolBar* tb;
        const char* predpona;
        const char* refr;
    } detaily[] = {{grdOdpNakl, tbOdpNakl, "aOdpNakl", "aRefrOdpNakl"},
                   {grdNakladka, tbNakladka, "aNakl", "aRefrNakladka"},
                   {grdOdpady, tbOdpady, "aOdp", "aRefrOdp"},
                   {grdDopravci, tbDopravci, "aDop", "aRefrDopravci"}};
    for (const auto& d : detaily) {
        const QString p = QString::fromLatin1(d.predpona);
        auto* pm = new QMenu(d.grid);
        // Each command goes to the pop-up as two entries, plain and BezKon, and to the tool bar as
        // one button whose drop-down holds the same two.
        for (const char* c : {"Ins", "Upd", "Del"}) {
            pm->addAction(FAkce.value(p + QLatin1String(c)));
            pm->addAction(FAkce.value(p + QLatin1String(c) + QStringLiteral("BezKon")));
            auto* menu = new QMenu(d.tb);
            menu->addAction(FAkce.value(p + QLatin1String(c)));
            menu->addAction(FAkce.value(p + QLatin1String(c) + QStringLiteral("BezKon")));
            d.tb->addAction(FAkce.value(p + QLatin1String(c)));
            // Found only once the action is on the tool bar; a result that is not a tool button is
            // left without a drop-down.
            if (auto* b =
                    qobject_cast<QToolButton*>(d.tb->widgetForAction(FAkce.value(p + QLatin1String(c))))) {
                b->setMenu(menu);
                b->setPopupMode(QToolButton::MenuButtonPopup);
            }
        }
        pm->addAction(FAkce.value(QString::fromLatin1(d.refr)));
        d.grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // Copied out so that the lambda captures plain pointers. The array and the loop variable
        // are gone by the time a pop-up is asked for.
        TADBGrid20* g = d.grid;
        guard::connect(DAlog::lcTransport(), g, &QWidget::customContextMenuRequested, this,
                       [g, pm](const QPoint& pos) { pm->popup(g->viewport()->mapToGlobal(pos)); });
        d.tb->addSeparator();
        d.tb->addAction(FAkce.value(QString::fromLatin1(d.refr)));
    }
    // Runs after the loop above, so the print button lands behind the refresh. Both tool bars show
    // the same action, each with a drop-down of its own.
    for (QToolBar* tb : {tbOdpNakl, tbNakladka}) {
        tb->addSeparator();
        rozbal(tb, "aTiskDodaciListNakl",
               {"aTiskDodaciListNakl", "aTiskDodaciListNaklHrom", nullptr, "aTiskILNO1", "aTiskILNO2"});
    }
    // Only the tool bar of grdNakladka gets the two moves; tbOdpNakl, which shares the print
    // button, does not.
    pridej(tbNakladka, {nullptr, "aMoveUp", "aMoveDown"});
    pridej(tbDopravci, {nullptr, "aVypocetPodlimitnihoMnozstvi"});
}

QAction* TfrmDAVudad::Akce(const QString& pJmeno) const {
    return FAkce.value(pJmeno);
}

// Sorted because the key order of a QHash is unspecified and may differ between runs.
QStringList TfrmDAVudad::JmenaAkci() const {
    QStringList j = FAkce.keys();
    j.sort();
    return j;
}

// The name is not checked against the catalogue: a handler under an unknown name is kept but never
// runs. An empty function counts as no handler, so passing one switches a command off without
// disabling its action.
void TfrmDAVudad::NastavObsluhu(const QString& pAkce, std::function<void()> pObsluha) {
    FObsluhy.insert(pAkce, std::move(pObsluha));
}

// True means that the action was enabled and has been run, not that it succeeded: a missing
// handler or one that ended in the error box also gives true. Visibility is not tested, which is
// why zobraz disables what it hides.
bool TfrmDAVudad::Spust(const QString& pAkce) {
    QAction* a = FAkce.value(pAkce);
    if (!a || !a->isEnabled()) return false;
    spustAkci(a);
    return true;
}

// The common end of every command. The enabled state is tested again because the triggered signal
// comes here directly, without Spust.
void TfrmDAVudad::spustAkci(QAction* pAkce) {
    if (!pAkce->isEnabled()) return;
    const auto it = FObsluhy.constFind(pAkce->objectName());
    // Every action of the register passes here: what it throws ends in the error box,
    // and the register stays usable.
    if (it != FObsluhy.cend() && it.value()) guard::run(pAkce, DAlog::lcTransport(), it.value());
    // Reached with or without a handler, so keys work in the grid again after each command; only a
    // disabled action leaves the focus alone.
    vratFokus();
}

// Gives the focus to the grid that had it last, as noted by eventFilter, or to grdHlavicka if
// there was none or it no longer exists.
void TfrmDAVudad::vratFokus() {
    if (!isVisible()) return;
    TADBGrid20* g = FPosledniMrizka ? FPosledniMrizka.data() : grdHlavicka;
    // A grid on a hidden page is passed over with no replacement, and the focus stays where it is.
    if (g->isVisible()) RIdiro::DA_SafeSetFocus(g);
}

// Keeps the rule that a hidden action is also disabled: with pVisible false and pEnabled true the
// action ends up disabled. Without it Spust could still run a command the user cannot see.
void TfrmDAVudad::zobraz(const QString& pAkce, bool pVisible, bool pEnabled) {
    if (QAction* a = FAkce.value(pAkce)) {
        a->setVisible(pVisible);
        a->setEnabled(pVisible && pEnabled);
    }
}

// Leaves the visibility as it is. An unknown name is ignored without a message here and in zobraz,
// so a misspelt one shows only by the rule having no effect.
void TfrmDAVudad::enable(const QString& pAkce, bool pEnabled) {
    if (QAction* a = FAkce.value(pAkce)) a->setEnabled(pEnabled);
}

// Sets what depends on the user and the installation. NastavAkce does not touch these actions, so
// a change in rights or in SEE-ID takes effect only when this method runs again.
void TfrmDAVudad::NastavAkcePriStartu() {
    enable(QStringLiteral("aOsetreniTestDat"), TGeh::UserHasAdminRights());
    QAction* par = FAkce.value(QStringLiteral("aParametryProgramu"));
    // A user who may not enter the parameters does not get the command.
    bool zakazParametru = true;
    // The ban is assumed beforehand, so a failed enquiry is logged and leaves the command disabled
    // while the rest of the set-up goes on.
    try {
        zakazParametru = TfrmDAVudadParams::ZakazVstupu();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Zákaz vstupu do parametrů nelze zjistit"));
    }
    par->setEnabled(!zakazParametru);
    TImageList* img = dTlmImgList::dmTlmImgList()->imgList16;
    const bool olm = TGeh::ProgIsOlm8();
    // klavesa compares with the shortcut the action has at that moment, so the change from Ctrl+O
    // to Ctrl+Alt+P in OLM needs no second entry there.
    par->setShortcut(olm ? QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P) : QKeySequence(Qt::CTRL | Qt::Key_O));
    // Property and icon change together, so that the number kept with the action still names the
    // picture it shows.
    par->setProperty("ImageIndex", olm ? 10 : 11);
    if (img && img->ValidIndex(olm ? 10 : 11)) par->setIcon(img->GetIcon(olm ? 10 : 11));
    for (const char* n :
         {"aExportExcel", "aExportExcelAll", "aExportCalc", "aExportCalcAll", "aTiskILNO1", "aTiskILNO2"})
        zobraz(QString::fromLatin1(n), true, true);
    // The fixed customer's ADR document exists only in the installation with SEE-ID on.
    const bool seeId = TVudadTisk::SeeId();
    // Replaces the hidden state set in vytvorAkce; with SEE-ID off the action stays hidden and
    // disabled.
    zobraz(QStringLiteral("aTiskPrepravniDokladSarnik"), seeId, seeId);
}

// Brings columns, pages and actions into line with the mode, the host program, the user's bans and
// the callbacks. Callbacks are only looked at here, so one that is set later shows its command
// after the next call. The rules for the current row follow at the end and build on the result.
void TfrmDAVudad::NastavAkce() {
    const bool zaznamy = !RezimSablony();
    const bool olm = TGeh::ProgIsOlm8();
    const bool brasa = TGeh::ProgIsBrasa8(false);
    // An enquiry that throws counts as a ban. The command is then disabled, the cause goes to the
    // log and the remaining rules are still applied.
    auto zakaz = [](TVudadZakazy z) {
        try {
            return TDAVudad::Zakaz(z);
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Zákaz akce nelze zjistit"));
            return true;
        }
    };
    // 1. Test environment.
    const bool test = gVudadParams && gVudadParams->TestovaciProstredi.Value();
    lblUrlProblem->setText(QStringLiteral("JE NASTAVENO PŘIPOJENÍ K TESTOVACÍMU EVIDENČNÍMU SYSTÉMU SEPNO!"));
    pnlUrlProblem->setVisible(test);
    // 2. and 3. Header columns.
    TAColumn* predani = grdHlavicka->p_GetColumn(QStringLiteral("ELP_DATUM_PREDANI"));
    TAColumn* prevzeti = grdHlavicka->p_GetColumn(QStringLiteral("ELP_DATUM_PREVZETI"));
    // A layout may lack either column, and then no width is carried over.
    if (predani && prevzeti) {
        // The two date columns take turns in the same place, so the hidden one takes the width of
        // the shown one: with ELP_DATUM_PREDANI visible at 120, ELP_DATUM_PREVZETI becomes 120 as
        // well. This has to happen before the visibility changes below, or the width would be
        // copied the wrong way round.
        if (predani->Visible())
            prevzeti->SetWidth(predani->Width());
        else
            predani->SetWidth(prevzeti->Width());
    }
    // "Z" shows ELP_DATUM_PREDANI and "U" shows ELP_DATUM_PREVZETI, never both at once. Another
    // code, or the template mode, hides the two.
    const QString kod = cmbFiltrDatum->currentData().toString().toUpper();
    grdHlavicka->p_SetColumnVisible(QStringLiteral("ELP_DATUM_PREDANI"),
                                    zaznamy && kod == QLatin1String("Z"));
    grdHlavicka->p_SetColumnVisible(QStringLiteral("ELP_DATUM_PREVZETI"),
                                    zaznamy && kod == QLatin1String("U"));
    // These columns belong to transports only; ELP_SABLONA_NAZEV below is their counterpart and
    // appears only with templates.
    for (const char* p :
         {"ELP_ICOL", "ELP_DATCAS_OHLASENI", "cDatumPotvrzeniZruseni", "OLM", "BRASA", "cVystraha"})
        grdHlavicka->p_SetColumnVisible(QString::fromLatin1(p), zaznamy);
    grdHlavicka->p_SetColumnVisible(QStringLiteral("ELP_SABLONA_NAZEV"), !zaznamy);
    // Without loaded parameters the internal number counts as wanted and is shown for transports.
    grdHlavicka->p_SetColumnVisible(QStringLiteral("ELP_INTERNI_CISLO"),
                                    zaznamy && (!gVudadParams || gVudadParams->InterCisloVGridu.Value()));
    // 4. Lower half.
    pcOdpPrepinac->setCurrentWidget(btnRezimOdpNakl->isChecked() ? tsOdpZvlast : tsOdpVse);
    // 5.
    enable(QStringLiteral("aHlavickaIns"), !zaznamy || !zakaz(TVudadZakazy::zcPorizeni));
    // The bans hold for transports only. With templates the first half is already true, the ban is
    // not even asked for and the command stays enabled.
    enable(QStringLiteral("aHlavickaCopy"), !zaznamy || !zakaz(TVudadZakazy::zcPorizeni));
    // More than the header depends on this state: NastavAkceZaznamu reads it back as the right to
    // edit the wastes, loading places and carriers too.
    enable(QStringLiteral("aHlavickaUpd"), !zaznamy || !zakaz(TVudadZakazy::zcEditace));
    // Unlike the commands above, this one keeps the ban in the template mode as well.
    enable(QStringLiteral("aUpravitInterniCislo"), !zakaz(TVudadZakazy::zcEditace));
    // 6.
    zobraz(QStringLiteral("aSepnoSynchroNovy"), zaznamy, !zakaz(TVudadZakazy::zcStazeni));
    zobraz(QStringLiteral("aHromadnePorovnani"), zaznamy, !zakaz(TVudadZakazy::zcHromPorovnani));
    // Creating a transport from a template makes sense only among templates, the reverse command
    // in the next line only among transports, so just one of them is visible.
    zobraz(QStringLiteral("aVurevZeSablony"), !zaznamy, !zakaz(TVudadZakazy::zcPorizeni));
    zobraz(QStringLiteral("aSablonaZVurev"), zaznamy, true);
    zobraz(QStringLiteral("aStaraPreprava"), olm, olm);
    zobraz(QStringLiteral("aTiskDodaciListNaklHrom"), true, true);
    // 7. to 9.
    zobraz(QStringLiteral("aGenEvidenceOlm"), zaznamy && olm && !TDAVudad::OlmZakaz_OdpIns(false),
           zaznamy && !zakaz(TVudadZakazy::zcGenEvidenceOdpadu));
    // The conditions are tested from left to right, so the ban of OLM is asked for only when that
    // program is the host and transports are listed.
    zobraz(QStringLiteral("aPrehledOdpevi"), zaznamy && olm && !TDAVudad::OlmZakaz_OdpVstup(false),
           zaznamy && olm);
    zobraz(QStringLiteral("aKontrolaTerminu"), zaznamy, zaznamy);
    // 10. Bulk commands by the host's right.
    if (olm || brasa) {
        // Starts as banned, so a failed enquiry below leaves the bulk commands disabled.
        bool hromZakaz = true;
        try {
            // The right has a name of its own in each host; the block is entered only in OLM or
            // BRASA, so not being OLM means BRASA here.
            hromZakaz =
                DAdbtlm::DA_MaZakaz(TGeh::Database(false), TGeh::UserLogin(false),
                                    olm ? QStringLiteral("OLM_HROMOP") : QStringLiteral("BRASA_HROMOP"));
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcTransport(),
                                QStringLiteral("Zákaz hromadných operací nelze zjistit"));
        }
        // Visible in both hosts and both modes, while the bulk generation of evidence below is
        // shown in OLM only and also needs the transport mode.
        zobraz(QStringLiteral("aVurevZeSablonyHrom"), true, !hromZakaz);
        zobraz(QStringLiteral("aGenEvidenceOlmHrom"), olm,
               !hromZakaz && zaznamy && !TDAVudad::OlmZakaz_OdpIns(false) &&
                   !zakaz(TVudadZakazy::zcGenEvidenceOdpadu));
    }
    // 11. Host callbacks.
    zobraz(QStringLiteral("aGenSklPohyb"), zaznamy && bool(GenerujSkladovyPohyb),
           !zakaz(TVudadZakazy::zcGenSklPohybu));
    // An unset callback hides the command, so its handler is not reached without something to
    // call.
    zobraz(QStringLiteral("aGotoSklPohyb"), zaznamy && bool(GotoSkladovyPohyb), true);
    // When hidden it is disabled too, so a click on the filter label, which goes through Spust,
    // then does nothing.
    zobraz(QStringLiteral("aFiltr"), bool(Filtr), true);
    // 12.
    lblFiltrDatum->setVisible(zaznamy);
    cmbFiltrDatum->setVisible(zaznamy);
    // 13. Below-limit quantity by the current carrier.
    bool podlimitni = false;
    db::DataSet* d = FData->setDopravci();
    // The data set is tested for being open before it is asked whether it is empty and before a
    // field is read. A carrier with kind "1" and way "k " passes, as blanks and case are ignored;
    // kind "2" fails whatever the way.
    if (gVudadParams && gVudadParams->PocitatPodlimitni.Value() && d->active() && !d->isEmpty())
        podlimitni = d->asString(QStringLiteral("ELD_DRUH_DOPRAVY")).trimmed() == QLatin1String("1") &&
                     d->asString(QStringLiteral("ELD_ZPUSOB_PREPRAVY"))
                             .trimmed()
                             .compare(QLatin1String("K"), Qt::CaseInsensitive) == 0;
    zobraz(QStringLiteral("aVypocetPodlimitnihoMnozstvi"), podlimitni, podlimitni);
    // 14. No two separators side by side once hidden buttons are gone.
    RIdiro::DA_ToolBarHideDoubleSeparators(tbMain);
    // Has to come last, because it reads the enabled state of aHlavickaUpd set above.
    NastavAkceZaznamu();
}

// Decides from the type and IČO of one side only, the one that the first argument selects. With
// "1" a sender of empty type and IČO "12345678" qualifies, whatever the recipient's data are.
bool TfrmDAVudad::OhlasovatelVyhovuje(const QVariant& pOhlasovatel, const QString& pOdesTypSub,
                                      const QString& pOdesIco, const QString& pPrijTypSub,
                                      const QString& pPrijIco) {
    // A null value must be caught before the conversion, which could turn it into 0 and so into
    // the recipient.
    if (!pOhlasovatel.isValid() || pOhlasovatel.isNull()) return false;
    bool ok = false;
    const int o = pOhlasovatel.toInt(&ok);
    // Text that is not a number and numbers such as 2 are refused alike.
    if (!ok || (o != 0 && o != 1)) return false;
    const QString typ = (o == 1 ? pOdesTypSub : pPrijTypSub).trimmed();
    const QString ico = (o == 1 ? pOdesIco : pPrijIco).trimmed();
    // For these two types the IČO plays no part and may even be empty.
    if (typ == QLatin1String("F") || typ == QLatin1String("M")) return true;
    // Any other filled type is refused. An empty type needs exactly eight characters, so "1234567"
    // without its leading zero fails.
    if (!typ.isEmpty() || ico.size() != 8) return false;
    bool cislo = false;
    // The length alone is not enough: "12a45678" does not convert and "00000000" gives zero, so
    // both are refused.
    const qint64 n = ico.toLongLong(&cislo);
    return cislo && n != 0;
}

// Applies the rules that follow from the state and fields of the current row. It relies on
// NastavAkce having set aHlavickaUpd before, and changes no columns or pages.
void TfrmDAVudad::NastavAkceZaznamu() {
    const bool zaznamy = !RezimSablony();
    const TStavVUREVTyp st = FData->AktualniStav();
    const bool ohlaseno = st == TStavVUREVTyp::szOhlaseno;
    // In these three states nothing may be added any more, while editing stays open to those who
    // may edit the header.
    const bool uzavreno = st == TStavVUREVTyp::szZruseno || st == TStavVUREVTyp::szPotvrzeno ||
                          st == TStavVUREVTyp::szStornovano;
    // Takes over the right to edit from the header action, including the exemption of templates
    // from the ban.
    const bool u = FAkce.value(QStringLiteral("aHlavickaUpd"))->isEnabled();
    db::DataSet* h = FData->setHlavicka();
    const bool radek = h->active() && !h->isEmpty();
    // Gives an empty text when there is no row, so callers need not test the data set before each
    // field.
    auto text = [&](const char* p) { return radek ? h->asString(QLatin1String(p)).trimmed() : QString(); };
    // The row is tested here on its own: without one both texts are empty, hence not "1", and an
    // empty register would count as fit for SEPNO.
    const bool proSepno =
        radek && text("ELP_SEPNO_NE") != QLatin1String("1") && text("ELP_SPEC") != QLatin1String("1");
    // As in NastavAkce, a failed enquiry counts as a ban.
    auto zakaz = [](TVudadZakazy z) {
        try {
            return TDAVudad::Zakaz(z);
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Zákaz akce nelze zjistit"));
            return true;
        }
    };
    // Editing without the check is offered only for an announced transport; in any other state the
    // plain command is the only one.
    enable(QStringLiteral("aHlavickaUpdBezKon"), u && ohlaseno);
    // Needs the edit right and a transport that is not closed. Deleting a carrier is not in this
    // group but in the next.
    for (const char* n :
         {"aOdpNaklIns", "aOdpNaklDel", "aOdpIns", "aOdpDel", "aNaklIns", "aNaklDel", "aDopIns"})
        enable(QString::fromLatin1(n), u && !uzavreno);
    // These depend on the edit right alone, so they stay enabled for a cancelled or confirmed
    // transport too.
    for (const char* n : {"aOdpNaklUpd", "aNaklUpd", "aOdpUpd", "aDopUpd", "aDopDel", "aMoveUp", "aMoveDown"})
        enable(QString::fromLatin1(n), u);
    // Must follow the two loops above, as each BezKon action starts from the state just given to
    // its plain one. When confirmed, aDopUpd is enabled but aDopUpdBezKon is not, because the
    // transport is no longer in the announced state.
    for (const char* p : {"aOdpNakl", "aNakl", "aOdp", "aDop"})
        for (const char* c : {"Ins", "Upd", "Del"}) {
            const QString zaklad = QString::fromLatin1(p) + QLatin1String(c);
            enable(zaklad + QStringLiteral("BezKon"), FAkce.value(zaklad)->isEnabled() && ohlaseno);
        }
    // Without a row the result is false before any field is read.
    const bool vyhovuje =
        radek && OhlasovatelVyhovuje(h->value(QStringLiteral("ELP_OHLASOVATEL")), text("ODES_TYPSUB"),
                                     text("ODES_ICO"), text("PRIJ_TYPSUB"), text("PRIJ_ICO"));
    // Only the announcing party counts here, because this action is also the tool button that
    // carries the other SEPNO commands; disabling it closes its drop-down as well. The ban and the
    // state are left to FPmOhlaseni.
    zobraz(QStringLiteral("aSepnoOhlaseni"), zaznamy, vyhovuje);
    // Only a transport not announced so far can be announced, so after a successful announcement
    // the item goes grey once the row's state has changed.
    FPmOhlaseni->setEnabled(!zakaz(TVudadZakazy::zcOhlaseni) && proSepno &&
                            st == TStavVUREVTyp::szNeohlaseno);
    zobraz(QStringLiteral("aSepnoOprava"), zaznamy, !zakaz(TVudadZakazy::zcOprava) && proSepno && ohlaseno);
    zobraz(QStringLiteral("aSepnoPotvrzeni"), zaznamy,
           !zakaz(TVudadZakazy::zcPotvrzeni) && proSepno && ohlaseno);
    // Shares its ban with aSepnoStorno below. The state separates them: this one is for an
    // announced transport, the other for a confirmed one.
    zobraz(QStringLiteral("aSepnoZruseni"), zaznamy, !zakaz(TVudadZakazy::zcStorno) && proSepno && ohlaseno);
    zobraz(QStringLiteral("aSepnoStorno"), zaznamy,
           !zakaz(TVudadZakazy::zcStorno) && proSepno && st == TStavVUREVTyp::szPotvrzeno);
    // No ban is asked for. Any state after the announcement will do, the closed ones included,
    // since there must be something in SEPNO to compare with.
    zobraz(QStringLiteral("aPorovnaniVurevSepno"), zaznamy,
           proSepno && st != TStavVUREVTyp::szNil && st != TStavVUREVTyp::szNeohlaseno);
}

// Returns nullptr when the focus is outside the five grids, and also when a child of a grid, such
// as a cell editor, holds it.
TADBGrid20* TfrmDAVudad::aktivniMrizka() const {
    for (TADBGrid20* g : {grdHlavicka, grdOdpNakl, grdNakladka, grdOdpady, grdDopravci})
        if (g->hasFocus()) return g;
    return nullptr;
}

// Turns a key pressed in a grid into an action. True means the key is used up, even if its action
// was disabled and nothing ran, so the grid does not act on it by itself. The fixed rules come
// first because their keys are shared by several actions; the rest is searched by shortcut.
bool TfrmDAVudad::klavesa(TADBGrid20* pGrid, int pKey, Qt::KeyboardModifiers pMod) {
    const bool shift = pMod & Qt::ShiftModifier;
    const bool ctrl = pMod & Qt::ControlModifier;
    const bool alt = pMod & Qt::AltModifier;
    // Stays empty for the header grid and for a grid that is none of the four; the names built
    // from it then match no action and Spust does nothing.
    QString rodina;
    if (pGrid == grdOdpNakl) rodina = QStringLiteral("aOdpNakl");
    if (pGrid == grdNakladka) rodina = QStringLiteral("aNakl");
    if (pGrid == grdOdpady) rodina = QStringLiteral("aOdp");
    if (pGrid == grdDopravci) rodina = QStringLiteral("aDop");
    const bool hlavicka = pGrid == grdHlavicka;
    // 1. Insert, F4, Delete.
    if (!ctrl && !alt && (pKey == Qt::Key_Insert || pKey == Qt::Key_F4 || pKey == Qt::Key_Delete)) {
        const QString c = pKey == Qt::Key_Insert ? QStringLiteral("Ins")
                          : pKey == Qt::Key_F4   ? QStringLiteral("Upd")
                                                 : QStringLiteral("Del");
        if (hlavicka) {
            if (shift && pKey != Qt::Key_F4) return true;  // Shift+Insert and Shift+Delete do nothing here
            // The suffix is added to the second name only. Shift can occur here only with F4, as
            // the line above has ended the other two cases.
            Spust(shift ? QStringLiteral("aHlavickaUpdBezKon") : QStringLiteral("aHlavicka") + c);
        } else {
            // Shift+F4 in grdNakladka gives aNakl, Upd and BezKon, that is aNaklUpdBezKon; Delete
            // in grdDopravci gives aDopDel.
            Spust(rodina + c + (shift ? QStringLiteral("BezKon") : QString()));
        }
        return true;
    }
    // 2. F2 in the header grid.
    if (hlavicka && pKey == Qt::Key_F2 && !shift && !ctrl && !alt) {
        Spust(QStringLiteral("aHlavickaCopy"));
        return true;
    }
    // 3. F7 and Ctrl+F7 wherever the focus is.
    if (pKey == Qt::Key_F7 && !shift && !alt) {
        // Shift+F7 is kept out of this rule and reaches aTiskDodaciList through the search below.
        Spust(ctrl ? QStringLiteral("aTiskPrepravniDoklad") : QStringLiteral("aTiskOhlasovaciList"));
        return true;
    }
    // 4. F5 refreshes the focused grid's data.
    if (pKey == Qt::Key_F5 && !shift && !ctrl && !alt) {
        // A table is needed because the refresh names cannot be built from the prefix; it has to
        // agree with cRodiny.
        static const QHash<QString, QString> refr{
            {QStringLiteral("aOdpNakl"), QStringLiteral("aRefrOdpNakl")},
            {QStringLiteral("aNakl"), QStringLiteral("aRefrNakladka")},
            {QStringLiteral("aOdp"), QStringLiteral("aRefrOdp")},
            {QStringLiteral("aDop"), QStringLiteral("aRefrDopravci")}};
        Spust(hlavicka ? QStringLiteral("aRefr") : refr.value(rodina));
        return true;
    }
    // Every other shortcut of the tables runs its action.
    const QKeySequence k(int(pKey) | int(pMod));
    // Commands of the header work from the detail grids too: Shift+F2 in grdOdpady runs
    // aSablonaZVurev. The first visible match ends the search, even when it is disabled.
    for (auto it = FAkce.cbegin(); it != FAkce.cend(); ++it) {
        QAction* a = it.value();
        if (a->shortcut() != k || !a->isVisible()) continue;
        const QString kat = a->property("Category").toString();
        const bool detail = kat == QLatin1String("OdpNakl") || kat == QLatin1String("Nakladky") ||
                            kat == QLatin1String("Odpady") || kat == QLatin1String("Dopravci");
        // The detail families repeat the same keys, so a match here could belong to another grid
        // than the focused one; the rules above have already chosen by grid.
        if (detail) continue;
        Spust(it.key());
        return true;
    }
    // The key was not used and goes on to the grid, so arrows, letters and the like keep their
    // usual effect.
    return false;
}

// Serves the clickable labels and the keys of the grids; it sees only objects on which the window
// has been installed as event filter. True stops the event, false or the base class lets it go on.
bool TfrmDAVudad::eventFilter(QObject* pObj, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseButtonRelease) {
        if (pObj == labFiltr || pObj == pnlFiltr) {
            // The click is used up even if the action is disabled.
            Spust(QStringLiteral("aFiltr"));
            return true;
        }
        if (pObj == lblOdpadyPocet || pObj == lblDopravciPocet) {
            pcDetail->setCurrentWidget(pObj == lblOdpadyPocet ? tsOdpady : tsDopravci);
            return true;
        }
        if (pObj == pnlOdstavka) {
            Spust(QStringLiteral("aOdstavky"));
            return true;
        }
        // The rules are applied again after the dialog, so the banner goes away as soon as the
        // test environment has been switched off there.
        if (pObj == pnlUrlProblem) {
            TVudadRegistr::OtevriParametry(QStringLiteral("Přihlášení do SEPNO"), false, -1);
            NastavAkce();
            return true;
        }
    }
    // Null for the labels and any other watched object, which skips everything below.
    auto* g = qobject_cast<TADBGrid20*>(pObj);
    // Noted for vratFokus and not used up, so the grid still handles its focus.
    if (g && pEvent->type() == QEvent::FocusIn) FPosledniMrizka = g;
    // Alt pressed and released alone opens the menu "VUREV".
    if (g && pEvent->type() == QEvent::KeyPress)
        FAltSamotny = static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Alt;
    // Every key press in a grid rewrites the flag. Alt followed by F7 leaves it false, so letting
    // Alt go opens nothing; Alt pressed and released with no key between them does.
    if (g && pEvent->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Alt) {
        if (FAltSamotny && !mnuMain->actions().isEmpty()) {
            mnuMain->setFocus(Qt::ShortcutFocusReason);
            mnuMain->setActiveAction(mnuMain->actions().first());
        }
        // Cleared whether or not the menu opened, so a later release without its own press has no
        // effect.
        FAltSamotny = false;
    }
    // Qt sends ShortcutOverride ahead of the KeyPress for the same stroke, so both arrive here and
    // only one of them may act.
    if (g && (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::ShortcutOverride)) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        // Other modifiers, such as the one for the numeric keypad, are dropped, because klavesa
        // compares key and modifiers with the shortcuts for equality.
        const Qt::KeyboardModifiers mod =
            k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // Turns to the next detail page and from the last back to the first: with three pages,
        // index 2 gives (2 + 1) % 3 = 0. The page changes on KeyPress only, otherwise one stroke
        // would move two pages.
        if (k->key() == Qt::Key_Tab && mod == Qt::ControlModifier) {
            if (pEvent->type() == QEvent::KeyPress)
                pcDetail->setCurrentIndex((pcDetail->currentIndex() + 1) % pcDetail->count());
            // Accepting the ShortcutOverride makes Qt deliver the stroke as a KeyPress to the grid
            // and not start a shortcut with it.
            k->accept();
            return true;
        }
        // Leaves before klavesa, so that an action does not run twice for one stroke.
        if (pEvent->type() == QEvent::ShortcutOverride) return false;
        if (klavesa(g, k->key(), mod)) {
            k->accept();
            return true;
        }
    }
    return QWidget::eventFilter(pObj, pEvent);
}
