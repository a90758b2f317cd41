/*
 * Loads section 1 of the 2021 statement into fields and fills the printed pages. The fill does not
 * use those fields but reads the elements again from the root. Page 1 comes from sekce1; pages 2
 * to 7 are shown and filled according to which parts of sekce2 have children. The two material
 * blocks are laid out by a grid description loaded once, while the annual and quarterly parts set
 * their variables one by one.
 */
#include "uHlaseni_OBL_AOS_2021_1.h"

#include <QLocale>

#include "uHlaseni.h"
#include "uObalySekce1_2021.h"

namespace {

TXmlElement c(const TXmlElement& e, const char* n) { return e.Child(QString::fromLatin1(n)); }

QString q(const QString& s) { return THlaseni::QuotedStr(s); }

void set(report::Report* r, const char* name, const QString& value) { r->setVariable(QString::fromLatin1(name), value); }

// Only shows a page and never hides one; a page number the template lacks is skipped.
void ukaz(report::Report* r, int page) {
    if (report::Page* p = r->page(page)) p->Visible = true;
}

// The first filled period element in the fixed order, with its text.
TXmlElement obdobi(const TXmlElement& pObdobi, QString* pText) {
    static const std::pair<const char*, const char*> druhy[] = {
        {"rocni", "Roční"}, {"q1", "Q1"}, {"q2", "Q2"}, {"q3", "Q3"}, {"q4", "Q4"}};
    // An element without children is passed over: with an empty rocni and a filled q2 the result
    // is q2 and the text "Q2". When none is filled, pText keeps what the caller put in.
    for (const auto& [prvek, text] : druhy) {
        const TXmlElement e = c(pObdobi, prvek);
        if (e.HasChildNodes()) {
            // The texts need UTF-8 because of "Roční"; the element names are plain ASCII.
            if (pText) *pText = QString::fromUtf8(text);
            return e;
        }
    }
    return TXmlElement();
}

QString datum(const TXmlElement& e) { return THlaseni::p_PrevratDatum(e.Text(), true); }

QString souborPrilohy(const TXmlElement& priloha) { return q(c(c(priloha, "soubor"), "fileName").Text()); }

// A weight of the bags: a number goes in as a number, any other text quoted.
QString hmotnost(const TXmlElement& e) {
    const QString t = e.Text();
    bool ok = false;
    // The C locale keeps the test independent of the user's regional settings. "12.5" goes in
    // bare; "12.5 kg" and an empty text fail the conversion and are quoted.
    QLocale::c().toDouble(t, &ok);
    return ok ? t : q(t);
}

// A block always takes two neighbouring pages: 4 shows 4 and 5. Its element name also selects the
// list in the grid, so both must be spelled alike.
void vyplnBlok(report::Report* r, const TXmlElement& blok, const char* nazev, int strana) {
    ukaz(r, strana);
    ukaz(r, strana + 1);
    const TObalyRVMrizka& m = DS_MrizkaAOS2021();
    DS_VyplnListRV(m, 2021, 4, r, blok, TPrilohaRV::P2, m.List(QString::fromLatin1(nazev)));
}

void vyplnRocni(report::Report* r, const TXmlElement& sekce2) {
    ukaz(r, 6);
    const TXmlElement rocni = c(sekce2, "mnozstviObaluRocni");
    // The three counts are read strictly, so a missing or non-numeric one raises the conversion
    // error and ends the fill. The weights accept any text.
    const TXmlElement tasky = c(rocni, "lehkePlastoveTasky");
    set(r, "p6_PocetLehkychPlastovychTasek", QString::number(c(tasky, "pocetTasekCelkem").IntValue()));
    set(r, "p6_ZTohoTaskyMensi15Mikronu", QString::number(c(tasky, "pocetTasekDo15Mikronu").IntValue()));
    set(r, "p6_ZTohoTaskyMezi15A20Mikronu", QString::number(c(tasky, "pocetTasekOd15Do50Mikronu").IntValue()));
    set(r, "p6_HmotnostLehkyPlastovychTasek", hmotnost(c(tasky, "hmotnostTasekCelkem")));
    set(r, "p6_HmotnostZTohoTaskyMensi15Mikronu", hmotnost(c(tasky, "hmotnostTasekDo15Mikronu")));
    set(r, "p6_HmotnostZTohoTaskyMezi15A20Mikronu", hmotnost(c(tasky, "hmotnostTasekOd15Do50Mikronu")));
    const TXmlElement projekty = c(rocni, "poradenskaCinnostAVyzkumneProjekty");
    set(r, "p6_NazevProjektu", q(c(projekty, "nazevProjektu").Text()));
    set(r, "p6_CelkoveNakladyProjektu", q(c(projekty, "celkoveNakladyProjektu").Text()));
    // This attachment gives a file name and a date, the one for pismD only a file name.
    const TXmlElement pismC = c(rocni, "prilohaSeznamOsobPismC");
    set(r, "p6_SeznamOsobC", souborPrilohy(pismC));
    set(r, "p6_SeznamOsobCDatum", datum(c(pismC, "datum")));
    set(r, "p6_SeznamOsobCVykaz", souborPrilohy(c(rocni, "prilohaSeznamOsobPismD")));
    set(r, "p6_Poznamka", q(c(sekce2, "poznamka").Text()));
}

// Takes the whole sekce2 because the note is its direct child. A statement with both an annual and
// a quarterly part prints the same note on pages 6 and 7.
void vyplnKvartalni(report::Report* r, const TXmlElement& sekce2) {
    ukaz(r, 7);
    const TXmlElement pismA = c(c(sekce2, "mnozstviObaluKvartalni"), "prilohaSeznamOsobPismA");
    set(r, "p7_SeznamOsobA", souborPrilohy(pismA));
    set(r, "p7_SeznamOsobADatum", datum(c(pismA, "datum")));
    set(r, "p7_Poznamka", q(c(sekce2, "poznamka").Text()));
}

}  // namespace

bool TSekce1_OBL_AOS_2021::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    if (!pXmlSekce1Node) return false;
    FRadneDoplneneHlaseni = c(pXmlSekce1Node, "radneDoplneneHlaseni");
    FOhlasovatel = c(pXmlSekce1Node, "ohlasovatel");
    FHlaseniVyplnil = c(pXmlSekce1Node, "hlaseniVyplnil");
    FIdentifikatorAOS = c(pXmlSekce1Node, "identifikatorAOS").Text();
    // Only the field holds the normalised text; page 1 prints the element's text as it stands.
    FZaSpravnostOdpovida = THlaseni::p_NormalizovatRetezec(c(pXmlSekce1Node, "zaSpravnostOdpovida").Text());
    // Writes into the two fields only when the period has children. Otherwise the kind stays
    // thCelorocni as p_Vytvor set it.
    DS_NactiObdobiAOS(c(pXmlSekce1Node, "ohlasovaneObdobi"), FOhlasovaneObdobi, FRok);
    return true;
}

const TObalyRVMrizka& DS_MrizkaAOS2021() {
    // Loaded on the first call and kept until the program ends, so callers may hold the reference.
    // If loading throws, the next call tries again.
    static const TObalyRVMrizka m = DS_NactiMrizkuObalu(QStringLiteral(":/obaly/obaly_aos2021.json"));
    return m;
}

void DS_VyplnAOS2021Sekci1(const TXmlElement& pKoren, report::Report* pReport) {
    report::Report* r = pReport;
    const TXmlElement sekce1 = c(pKoren, "sekce1");
    DS_VyplnRadneDoplnene2021(r, c(sekce1, "radneDoplneneHlaseni"));
    QString text;
    // Year and period text come from the same element, so they match. Without a filled period both
    // are printed empty; a filled one without a numeric rok raises the conversion error.
    const TXmlElement o = obdobi(c(sekce1, "ohlasovaneObdobi"), &text);
    set(r, "p1_ZaRok", q(o ? QString::number(c(o, "rok").IntValue()) : QString()));
    DS_VyplnOhlasovatele2021(r, c(sekce1, "ohlasovatel"));
    DS_VyplnHlaseniVyplnil2021(r, c(sekce1, "hlaseniVyplnil"));
    set(r, "p1_ZaSpravnostOdpovida", q(c(sekce1, "zaSpravnostOdpovida").Text()));
    set(r, "p1_IdentifikatorAOS", q(c(sekce1, "identifikatorAOS").Text()));
    set(r, "p1_OhlasovaneObdobi", q(text));
}

void DS_VyplnAOS2021Sekci2(const TXmlElement& pKoren, report::Report* pReport) {
    report::Report* r = pReport;
    const TXmlElement sekce2 = c(pKoren, "sekce2");
    // The four parts are independent, and their order here does not matter for the print, since
    // each has fixed pages: 4 and 5, then 7, 6, and 2 with 3.
    if (const TXmlElement b = c(sekce2, "mnozstviObalu"); b.HasChildNodes()) vyplnBlok(r, b, "mnozstviObalu", 4);
    if (c(sekce2, "mnozstviObaluKvartalni").HasChildNodes()) vyplnKvartalni(r, sekce2);
    if (c(sekce2, "mnozstviObaluRocni").HasChildNodes()) vyplnRocni(r, sekce2);
    if (const TXmlElement b = c(sekce2, "mnozstviSpotrebiteli"); b.HasChildNodes())
        vyplnBlok(r, b, "mnozstviSpotrebiteli", 2);
}
