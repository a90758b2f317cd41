/*
 * Keeps the fixed table of danger labels and loads pictures from two resource sets compiled into
 * the program. Both list fillers walk the table and store a picture name as the code of each row,
 * and that code is what NactiObrazek() later expects. The two loaders each register their own
 * resource set on first use and give false when no usable picture came back.
 */
#include "uDAAdrZnacky.h"

#include <QComboBox>
#include <QPixmap>

#include "RIdiro.h"
#include "uComboHelper.h"

// Q_INIT_RESOURCE must not be expanded inside a namespace, so each set has its own free function
// here.
static void initAdrZnackyResources() { Q_INIT_RESOURCE(adrznacky); }
static void initVozidlaResources() { Q_INIT_RESOURCE(vozidla); }

const std::array<TAdrZnacka, TAdrZnacky::Pocet>& TAdrZnacky::Tabulka() {
    // Built on the first call and handed out by reference. Row order is list order. Pocet must
    // change together with the rows: one row too many does not compile, one too few leaves a last
    // entry of null pointers.
    static const std::array<TAdrZnacka, Pocet> t{{
        {u"1", u"1.1,2,3 - výbušné látky a předměty", u"ZN1123"},
        {u"1.4", u"1.4 - výbušné látky a předměty", u"ZN14"},
        {u"1.5", u"1.5 - výbušné látky a předměty", u"ZN15"},
        {u"1.6", u"1.6 - výbušné látky a předměty", u"ZN16"},
        {u"2.1", u"2.1 - bílý - hořlavé plyny", u"ZN21B"},
        {u"2.1", u"2.1 - černý - hořlavé plyny", u"ZN21C"},
        {u"2.2", u"2.2 - bílý - nehořlavé plyny", u"ZN22B"},
        {u"2.2", u"2.2 - černý - nehořlavé plyny", u"ZN22C"},
        {u"2.3", u"2.3 - jedovaté plyny", u"ZN23"},
        {u"3", u"3 - bílý - hořlavé kapaliny", u"ZN3B"},
        {u"4.1", u"4.1 - hořlavé tuhé látky ...", u"ZN41"},
        {u"4.2", u"4.2 - samozápalné látky ...", u"ZN42"},
        {u"4.3", u"4.3 - bílý - látky, které ve styku s vodou  ...", u"ZN43B"},
        {u"4.3", u"4.3 - černý - látky, které ve styku s vodou  ...", u"ZN43C"},
        {u"5.1", u"5.1 - látky podporující hoření", u"ZN51"},
        {u"5.2", u"5.2 - organické peroxidy", u"ZN52"},
        {u"6.1", u"6.1 - jedovaté látky", u"ZN61"},
        {u"6.2", u"6.2 - infekční látky", u"ZN62"},
        {u"7X", u"7A - kategorie I - radioaktivní látky", u"ZN7A"},
        {u"7X", u"7B - kategorie II - radioaktivní látky", u"ZN7B"},
        {u"7X", u"7C - kategorie III - radioaktivní látky", u"ZN7C"},
        {u"7E", u"7E - štěpné látky třídy 7", u"ZN7E"},
        {u"8", u"8 - žíravé látky", u"ZN8"},
        {u"9", u"9 - různé nebezpečné látky a předměty", u"ZN9"},
    }};
    return t;
}

QString TAdrZnacky::SadaObrazku() { return QStringLiteral("ADRznacky"); }

void TAdrZnacky::PridejDoKomba(const QString& pZn, QComboBox* pCombo) {
    if (!pCombo) return;
    // Numbers repeat in the table, so one call may add several rows: "2.1" adds two and "7X"
    // three, while "2" adds none. Rows already in the combo stay, so calls for several numbers add
    // up.
    for (const TAdrZnacka& z : Tabulka())
        if (pZn == QStringView(z.Cislo))
            TComboHelper::p_AddItem(pCombo, QString::fromUtf16(z.Popis), QString::fromUtf16(z.Obrazek));
}

void TAdrZnacky::NaplnKombo(QComboBox* pCombo) {
    if (!pCombo) return;
    // Clearing and refilling can change the current index, so a caller that reacts to that signal
    // should block it meanwhile.
    pCombo->clear();
    for (const TAdrZnacka& z : Tabulka())
        TComboHelper::p_AddItem(pCombo, QString::fromUtf16(z.Popis), QString::fromUtf16(z.Obrazek));
}

bool TAdrZnacky::NactiObrazek(const QString& pObrazek, QPixmap& pPicture) {
    // The comma expression registers the set and yields true; as a static initialiser it runs
    // once, before the first load.
    static const bool init = (initAdrZnackyResources(), true);
    (void)init;
    pPicture = QPixmap();
    // A load that reports success but leaves a null picture also counts as a failure.
    return RIdiro::DA_LoadPictureFromResource(pPicture, pObrazek, SadaObrazku()) && !pPicture.isNull();
}

QString TAdrZnacky::SadaObrazkuVozidel() { return QStringLiteral("Vozidla"); }

bool TAdrZnacky::NactiObrazekVozidla(const QString& pNazev, QPixmap& pPicture) {
    // Separate from the labels' flag, so each set is registered when first asked for.
    static const bool init = (initVozidlaResources(), true);
    (void)init;
    pPicture = QPixmap();
    if (RIdiro::DA_LoadPictureFromResource(pPicture, pNazev, SadaObrazkuVozidel()) && !pPicture.isNull()) return true;
    // Cleared again, because the failed attempt may have touched the picture and the caller is
    // promised an empty one.
    pPicture = QPixmap();
    return false;
}
