// The facility and landfill reports of the data standard of 2012 to 2014 printed through
// the reader's conversion into the work tables of the old envelopes: fixtures in which each
// printed field holds a value of its own, each value found beside its label (and the
// facility's permitted wastes in their rows) on the PDF, the empty cells checked too.
//
// The store form of the old envelopes has no counterpart here: the data standard has no
// store report, so the conversion never fills the store table and never prints that form.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../../../platform/db/testing/QtPrinters.h"
#include "PdfText.h"
#include "RIdiro.h"
#include "fixtures/RozpoznaniTest.h"
#include "uCteckaHlaseni2012.h"

using nerta::testing::PdfPage;

namespace {

// Section 1 of a facility or landfill report (root %1, version and year %3) of premises %2
// away from the seat, every item of the premises and its contacts a value of its own; the
// premises' ZÚJ is one of the built-in table (Trojanovice, ORP 8105).
const char* kSekce1Provozovny =
    "<%1 version=\"%3\" revision=\"2\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
    "<rok>%3</rok><ohlasovatel><cznace>38210</cznace><ohlasovatel><ohlasovatelIdentifikatorVyber><ic>4711</ic>"
    "</ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel><provozovna><provozovna><nazev>Drtírna Sever"
    "</nazev><icp>%2</icp></provozovna><umisteni><neniVSidle><adresaProvozovna><adresa><adresaVyber><adresaNonIszr>"
    "<adresaCr><zujKod>599999</zujKod><zujNazev>Trojanovice</zujNazev><ulice>Polní</ulice>"
    "<cisloDomovni>12</cisloDomovni><cisloOrientacni>5</cisloOrientacni><psc>74401</psc></adresaCr>"
    "</adresaNonIszr></adresaVyber></adresa></adresaProvozovna></neniVSidle></umisteni></provozovna>"
    "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt><email>eva@drtirna.cz</email><telefon>"
    "<predvolba>+420</predvolba><cislo>777888999</cislo></telefon><fax><predvolba>+421</predvolba>"
    "<cislo>541333444</cislo></fax></kontakt><datumVyplneni>2014-02-10</datumVyplneni></hlaseniVyplnil>"
    "</sekce1>";

QString sekce1(const QString& pKoren, const char* pIcp, int pRok) {
    return QString::fromUtf8(kSekce1Provozovny).arg(pKoren, QLatin1String(pIcp), QString::number(pRok));
}

// The editions of the data standard that the reader prints through the conversion: the
// facility's two roots, each version from 2012 to 2014.
struct Vydani {
    const char* koren;
    int rok;
};
const Vydani kZarizeni[] = {
    {"F_ODP_ZAR", 2012}, {"F_ODP_ZAR", 2013}, {"F_ODP_ZAR", 2014}, {"F_ODP_ZARIZENI", 2014}};
const Vydani kSkladky[] = {{"F_ODP_SKL", 2012}, {"F_ODP_SKL", 2013}, {"F_ODP_SKL", 2014}};

// The site (section 2) and the owner's IČO (section 3) of a facility (pMisto
// "mistoUmisteniZarizeni") or landfill ("mistoUmisteniSkladky"): pZuj 536491 is a site of
// the built-in ZÚJ table (Předměřice nad Jizerou), for which the file gives the name
// shortened; the table holds no row of any other.
QString sekce23(const char* pMisto, const char* pMajitel, const char* pZuj = "536491") {
    const bool vestavena = QLatin1String(pZuj) == QLatin1String("536491");
    return QStringLiteral(
               "<sekce2><%1><obec>%3</obec><iczuj>%4</iczuj></%1></sekce2>"
               "<sekce3><majitel><majitel><ic>%2</ic></majitel></majitel></sekce3>")
        .arg(QLatin1String(pMisto), QLatin1String(pMajitel),
             vestavena ? QStringLiteral("Předměřice n. J.") : QStringLiteral("Dolní Ves"),
             QLatin1String(pZuj));
}

struct Vedle {
    const char* label;
    const char* value;
};

// The lines of list 1 that the facility and landfill forms share: a report of premises 5
// (pSidlo false) gives the premises' row and a seat the report does not describe (its IČO
// alone), its site that of the built-in ZÚJ table; a report of the seat (premises "0")
// gives the seat's row in both blocks, its site one the table does not know, whose name is
// the one the file gives.
std::vector<Vedle> spolecne(bool pSidlo, const char* pRok) {
    std::vector<Vedle> v = {{"Rok:", pRok},
                            {"Číslo provozovny:", pSidlo ? "0" : "5"},
                            {"Název provozovny:", "Drtírna Sever"},
                            {"Ulice:", "Polní 12/5"},
                            {"Obec:", "Trojanovice"},
                            {"PSČ:", "74401"},
                            {"ORP:", "8105"},
                            {"ZÚJ:", "599999"},
                            {"Vyplnil:", "Eva Malá"},
                            {"Telefon:", "777888999"},
                            {"Fax:", "+421 541333444"},
                            {"E-mail:", "eva@drtirna.cz"},
                            {"Obec zařízení:", pSidlo ? "Dolní Ves" : "Předměřice nad Jizerou"},
                            {"ZÚJ zařízení:", pSidlo ? "500011" : "536491"},
                            {"IČ původce:", "00004711"},
                            {"OKEČ:", pSidlo ? "38210" : ""},
                            {"Datum:", "10.02.2014"}};
    const Vedle sidlo[] = {{"Původce:", "Drtírna Sever"},  {"Ulice sídla:", "Polní 12/5"},
                           {"Obec sídla:", "Trojanovice"}, {"PSČ sídla:", "74401"},
                           {"ORP sídla:", "8105"},         {"ZÚJ sídla:", "599999"}};
    for (const Vedle& s : sidlo) v.push_back({s.label, pSidlo ? s.value : ""});
    return v;
}

class CteckaPrevodZarizeni : public TRozpoznaniTest {
  protected:
    // The report printed through the reader into a PDF of pPages pages; its path.
    QString tisk(const QString& pXml, const char* pNazev, const QStringList& pBoxy, int pStran) {
        boxes.clear();
        const QString pdf = dir.filePath(QString::fromLatin1(pNazev) + QStringLiteral(".pdf"));
        TCteckaHlaseni2012 r(write(pXml.toUtf8()), pdf, TDSFormat::frmtPdf, true);
        EXPECT_TRUE(r.p_ShowFile(true)) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(boxes, pBoxy) << pNazev;
        EXPECT_EQ(nerta::testing::pdfPages(pdf), pStran) << pNazev;
        return pdf;
    }
    static void over(const PdfPage& p, const std::vector<Vedle>& pVedle, const char* pNazev) {
        for (const Vedle& v : pVedle)
            EXPECT_EQ(p.beside(QString::fromUtf8(v.label)), QString::fromUtf8(v.value))
                << pNazev << ", beside " << v.label;
    }
    static QString bezSidla(const char* pTyp) {
        return QStringLiteral(
                   "Datový standard od roku 2012 pro hlášení typu '%1' neobsahuje informace o sídle "
                   "subjektu!")
            .arg(QString::fromUtf8(pTyp));
    }
};

}  // namespace

// The facility form, in each edition: list 1 with the premises, the facility's site (the
// built-in table's name of its ZÚJ, the file's where the table has none), the owner, the
// originator and the facility's own fields; list 2 with each permitted waste in its row
// (code, the category with "/" for "_", the name the file gives). A report of premises 5
// owned by the reporter: the owner is the seat row the conversion makes (its IČO alone); a
// report of the seat owned by a subject the report does not describe: the owner's IČO
// alone, the facility neither mobile nor limited in time nor shut down, no permitted
// waste (and no list 2).
TEST_F(CteckaPrevodZarizeni, TheFacilityFormPrintsEveryValueBesideItsLabelOrInItsRow) {
    for (const Vydani& e : kZarizeni) {
        SCOPED_TRACE(std::string(e.koren) + " " + std::to_string(e.rok));
        const QString koren = QString::fromLatin1(e.koren), konec = QStringLiteral("</%1>").arg(koren);
        const QByteArray rok = QByteArray::number(e.rok);
        const QString provozovna =
            sekce1(koren, "5", e.rok) + sekce23("mistoUmisteniZarizeni", "4711") +
            QStringLiteral(
                "<sekce4><druhZarizeni>3.2</druhZarizeni><identifikacniKodZrizeni>CZA00777</identifikacniKodZrizeni>"
                "<mobilniZarizeni>true</mobilniZarizeni><popisTechnologie>Drcení stavební suti</popisTechnologie>"
                "<nazevVyrobceTechnologie>Stroje a.s.</nazevVyrobceTechnologie>"
                "<datumPovoleniProvozu>2010-05-01</datumPovoleniProvozu><datumZahajeniProvozu>2010-06-03"
                "</datumZahajeniProvozu><ukonceniProvozu><rokPredpokladanehoUkonceniProvozu>2030"
                "</rokPredpokladanehoUkonceniProvozu></ukonceniProvozu><projektovaKapacitaTunyZaRok>12500.75"
                "</projektovaKapacitaTunyZaRok><docasneOdstavena><jeDocasneOdstavena><datumPredpokladanehoZahajeni>"
                "2014-09-08</datumPredpokladanehoZahajeni></jeDocasneOdstavena></docasneOdstavena><katalogOdpadu>"
                "<odpadSeq><katalogoveCisloOdpadu><kod>170101</kod><nazev>Beton</nazev></katalogoveCisloOdpadu>"
                "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet></odpadSeq><odpadSeq><katalogoveCisloOdpadu>"
                "<kod>170106</kod><nazev>Směsi s nebezpečnými látkami</nazev></katalogoveCisloOdpadu>"
                "<kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet></odpadSeq></katalogOdpadu></sekce4>") +
            konec;
        {
            const QString pdf = tisk(provozovna, "zarizeni", {bezSidla("zařízení")}, 2);
            std::vector<Vedle> v = spolecne(false, rok.constData());
            v.insert(v.end(), {{"Majitel:", "00004711"},
                               {"Kód zařízení:", "3.2"},
                               {"Identifikační číslo:", "CZA00777"},
                               {"Mobilní - ano:", "X"},
                               {"Mobilní - ne:", ""},
                               {"Popis technologie:", "Drcení stavební suti"},
                               {"Výrobce technologie:", "Stroje a.s."},
                               {"Povolení provozu:", "01.05.2010"},
                               {"Zahájení provozu:", "03.06.2010"},
                               {"Předpokládané ukončení:", "2030"},
                               {"Projektovaná kapacita:", "12500,75"},
                               {"Dočasné odstavení:", "08.09.2014"}});
            over(PdfPage(pdf, 1), v, "premises");
            const PdfPage p2(pdf, 2);
            EXPECT_EQ(p2.row(QStringLiteral("170101")),
                      (QStringList{QStringLiteral("O"), QStringLiteral("Beton")}));
            EXPECT_EQ(p2.row(QStringLiteral("170106")),
                      (QStringList{QStringLiteral("O/N"), QStringLiteral("Směsi s nebezpečnými látkami")}));
        }
        {
            const QString sidlo =
                sekce1(koren, "0", e.rok) + sekce23("mistoUmisteniZarizeni", "9876", "500011") +
                QStringLiteral(
                    "<sekce4><druhZarizeni>1.1</druhZarizeni><identifikacniKodZrizeni>CZA00778"
                    "</identifikacniKodZrizeni><mobilniZarizeni>false</mobilniZarizeni><ukonceniProvozu>"
                    "<bezOmezeni/></ukonceniProvozu><docasneOdstavena><neniDocasneOdstavena/>"
                    "</docasneOdstavena></sekce4>") +
                konec;
            const QString pdf = tisk(sidlo, "zarizeni-sidla", {}, 1);
            std::vector<Vedle> v = spolecne(true, rok.constData());
            v.insert(v.end(), {{"Majitel:", "00009876"},
                               {"Kód zařízení:", "1.1"},
                               {"Identifikační číslo:", "CZA00778"},
                               {"Mobilní - ano:", ""},
                               {"Mobilní - ne:", "X"},
                               {"Popis technologie:", ""},
                               {"Výrobce technologie:", ""},
                               {"Povolení provozu:", ""},
                               {"Zahájení provozu:", ""},
                               {"Předpokládané ukončení:", "bez omezení"},
                               {"Projektovaná kapacita:", ""},
                               {"Dočasné odstavení:", ""}});
            over(PdfPage(pdf, 1), v, "seat");
        }
    }
}

// The landfill form (one list), in each edition: the shared lines as the facility's, then
// the landfill's own. A multi-group landfill of premises 5 owned by the reporter, its gas
// pumped off and used, under reclamation, closed for a time, with the other capacities of
// section 4 as group "O" ("OST"); the capacities and the reserve in the Czech number
// format. A standard landfill of the seat owned by a subject the report does not describe (its IČO
// alone), whose gas is not pumped off, not under reclamation and not closed, without an
// end year: its one group beside the single-group labels, the other group lines empty
// (the other capacities print only with the groups of a multi-group landfill).
TEST_F(CteckaPrevodZarizeni, TheLandfillFormPrintsEveryValueBesideItsLabel) {
    const QString kapacita = QStringLiteral(
        "<provozovanaKapacitaM3>%1</provozovanaKapacitaM3><volnaKapacitaM3>%2</volnaKapacitaM3>"
        "<planovanaKapacitaM3>%3</planovanaKapacitaM3>");
    const QString ostatni = QStringLiteral(
                                "<skladkyOstatni><skladkaOdpKapacita>%1</skladkaOdpKapacita>"
                                "</skladkyOstatni>")
                                .arg(kapacita.arg(QStringLiteral("8100.5"), QStringLiteral("8300.25"),
                                                  QStringLiteral("8200.75")));
    const auto skupina = [&](const char* prvek, const char* a, const char* b, const char* c) {
        return QStringLiteral("<%1><je><kapacita>%2</kapacita></je></%1>")
            .arg(QLatin1String(prvek), kapacita.arg(QLatin1String(a), QLatin1String(b), QLatin1String(c)));
    };
    for (const Vydani& e : kSkladky) {
        SCOPED_TRACE(std::string(e.koren) + " " + std::to_string(e.rok));
        const QString koren = QString::fromLatin1(e.koren), konec = QStringLiteral("</%1>").arg(koren);
        const QByteArray rok = QByteArray::number(e.rok);
        {
            const QString xml =
                sekce1(koren, "5", e.rok) + sekce23("mistoUmisteniSkladky", "4711") +
                QStringLiteral(
                    "<sekce4><kodSkladky>S3A</kodSkladky><identifikacniKodSkladky>CZA00123</identifikacniKodSkladky>"
                    "<rokPredpokladanehoZahajeniProvozu>1995</rokPredpokladanehoZahajeniProvozu><ukonceniProvozu>"
                    "<rokPredpokladanehoUkonceniProvozu>2040</rokPredpokladanehoUkonceniProvozu></ukonceniProvozu>"
                    "<mistniNazevSkladky>Pod Lesem</mistniNazevSkladky><skladkovyPlyn><jeOdcerpavan><jeVyuzivan>"
                    "<skladkovyPlynZpusobVyuzivanVyberVycet>KOGENERACE</skladkovyPlynZpusobVyuzivanVyberVycet>"
                    "</jeVyuzivan></jeOdcerpavan></skladkovyPlyn><rekultivace><probihaRekultivace>"
                    "<predpokladanyTerminUkonceni>2030-12-31</predpokladanyTerminUkonceni></probihaRekultivace>"
                    "</rekultivace><skladkaDocasneUzavrena><skladkaJeDocasneUzavrena><predpokladaneOpetovneZahajeni>"
                    "2015-03-02</predpokladaneOpetovneZahajeni></skladkaJeDocasneUzavrena></skladkaDocasneUzavrena>"
                    "<skladky><skladkaOdpVyber><viceskupinova>%1%2%3</viceskupinova></skladkaOdpVyber></skladky>%4"
                    "<stavFinancniRezervy>150000.5</stavFinancniRezervy></sekce4>")
                    .arg(skupina("sio", "5100.5", "1200.25", "5200.75"), skupina("soo", "6100.5", "2300.25", "6200.75"),
                         skupina("sno", "7100.5", "3400.25", "7200.75"), ostatni) +
                konec;
            const QString pdf = tisk(xml, "skladka", {bezSidla("skládka")}, 1);
            std::vector<Vedle> v = spolecne(false, rok.constData());
            v.insert(v.end(), {{"Majitel:", "00004711"},
                               {"Kód skládky:", "S3A"},
                               {"Identifikační číslo:", "CZA00123"},
                               {"Rok zahájení:", "1995"},
                               {"Rok ukončení:", "2040"},
                               {"Místní název:", "Pod Lesem"},
                               {"Odčerpávání plynu:", "ano"},
                               {"Využití plynu:", "KOGENERACE"},
                               {"Probíhá rekultivace:",
                                "ANO (předpokládaný termín ukončení rekultivace je 31.12.2030)"},
                               {"Dočasné uzavření:", "02.03.2015"},
                               {"Finanční rezerva:", "150000,5"},
                               {"Více skupin:", "ANO"},
                               {"Skupina:", ""},
                               {"Projektovaná kapacita:", ""},
                               {"Volná kapacita:", ""},
                               {"Plánovaná kapacita:", ""},
                               {"Skupina 1:", "S-IO"},
                               {"Projektovaná kapacita 1:", "5100,5"},
                               {"Volná kapacita 1:", "1200,25"},
                               {"Plánovaná kapacita 1:", "5200,75"},
                               {"Skupina 2:", "S-OO"},
                               {"Projektovaná kapacita 2:", "6100,5"},
                               {"Volná kapacita 2:", "2300,25"},
                               {"Plánovaná kapacita 2:", "6200,75"},
                               {"Skupina 3:", "S-NO"},
                               {"Projektovaná kapacita 3:", "7100,5"},
                               {"Volná kapacita 3:", "3400,25"},
                               {"Plánovaná kapacita 3:", "7200,75"},
                               {"Skupina O:", "OST"},
                               {"Projektovaná kapacita O:", "8100,5"},
                               {"Volná kapacita O:", "8300,25"},
                               {"Plánovaná kapacita O:", "8200,75"}});
            over(PdfPage(pdf, 1), v, "multi-group");
        }
        {
            const QString xml =
                sekce1(koren, "0", e.rok) + sekce23("mistoUmisteniSkladky", "9876", "500011") +
                QStringLiteral(
                    "<sekce4><kodSkladky>S2B</kodSkladky><identifikacniKodSkladky>CZA00124</identifikacniKodSkladky>"
                    "<ukonceniProvozu><bezOmezeni/></ukonceniProvozu><mistniNazevSkladky>Na Vršku</mistniNazevSkladky>"
                    "<skladkovyPlyn><neniOdcerpavan/></skladkovyPlyn><rekultivace><neprobihaRekultivace/>"
                    "</rekultivace><skladkaDocasneUzavrena><skladkaNeniDocasneUzavrena/></skladkaDocasneUzavrena>"
                    "<skladky><skladkaOdpVyber><standardni><skladkaStandardniVyberVycet>S_OO"
                    "</skladkaStandardniVyberVycet><skladkaOdpKapacita>%1</skladkaOdpKapacita></standardni>"
                    "</skladkaOdpVyber></skladky>%2<stavFinancniRezervy>2500.25</stavFinancniRezervy></sekce4>")
                    .arg(kapacita.arg(QStringLiteral("910.5"), QStringLiteral("920.25"), QStringLiteral("930.75")),
                         ostatni) +
                konec;
            const QString pdf = tisk(xml, "skladka-sidla", {}, 1);
            std::vector<Vedle> v = spolecne(true, rok.constData());
            v.insert(v.end(), {{"Majitel:", "00009876"},
                               {"Kód skládky:", "S2B"},
                               {"Identifikační číslo:", "CZA00124"},
                               {"Rok zahájení:", ""},
                               {"Rok ukončení:", "bez omezení"},
                               {"Místní název:", "Na Vršku"},
                               {"Odčerpávání plynu:", "ne"},
                               {"Využití plynu:", ""},
                               {"Probíhá rekultivace:", "NE"},
                               {"Dočasné uzavření:", ""},
                               {"Finanční rezerva:", "2500,25"},
                               {"Více skupin:", ""},
                               {"Skupina:", "S-OO"},
                               {"Projektovaná kapacita:", "910,5"},
                               {"Volná kapacita:", "920,25"},
                               {"Plánovaná kapacita:", "930,75"}});
            const PdfPage p1(pdf, 1);
            for (const char* g : {"1", "2", "3", "O"})
                for (const char* l : {"Skupina %1:", "Projektovaná kapacita %1:", "Volná kapacita %1:",
                                      "Plánovaná kapacita %1:"}) {
                    const QString label = QString::fromUtf8(l).arg(QLatin1String(g));
                    EXPECT_EQ(p1.beside(label), QString()) << "standard, beside " << label.toStdString();
                }
            over(p1, v, "standard");
        }
    }
}

// The landfill gas as list 1 prints it: pumped off or not, and its use as the report
// chooses it from the enumeration; where the report chooses "JINY" (another use, the
// choice the programs' own export writes for the use a user typed in) the text it gives
// for that use, which the enumeration value alone would leave out.
TEST_F(CteckaPrevodZarizeni, TheLandfillGasPrintsItsUseAsTheReportDescribesIt) {
    const struct {
        const char* nazev;
        const char* plyn;
        const char* odcerpavan;
        const char* vyuziti;
    } pripady[] = {
        {"výčet", "<jeOdcerpavan><jeVyuzivan><skladkovyPlynZpusobVyuzivanVyberVycet>KOGENERACE"
                  "</skladkovyPlynZpusobVyuzivanVyberVycet></jeVyuzivan></jeOdcerpavan>",
         "ano", "KOGENERACE"},
        {"jiný", "<jeOdcerpavan><jeVyuzivan><skladkovyPlynZpusobVyuzivanVyberVycet>JINY"
                 "</skladkovyPlynZpusobVyuzivanVyberVycet><skladkovyPlynZpusobVyuzivanJiny>Vytápění skleníků"
                 "</skladkovyPlynZpusobVyuzivanJiny></jeVyuzivan></jeOdcerpavan>",
         "ano", "Vytápění skleníků"},
        {"nevyužívaný", "<jeOdcerpavan><neniVyuzivan/></jeOdcerpavan>", "ano", ""},
        {"neodčerpávaný", "<neniOdcerpavan/>", "ne", ""},
    };
    for (const auto& p : pripady) {
        const QString xml = sekce1(QStringLiteral("F_ODP_SKL"), "0", 2013) + sekce23("mistoUmisteniSkladky", "4711") +
                            QStringLiteral("<sekce4><kodSkladky>S2B</kodSkladky><skladkovyPlyn>%1</skladkovyPlyn>"
                                           "</sekce4></F_ODP_SKL>")
                                .arg(QString::fromUtf8(p.plyn));
        const PdfPage p1(tisk(xml, "plyn", {}, 1), 1);
        EXPECT_EQ(p1.beside(QStringLiteral("Odčerpávání plynu:")), QString::fromUtf8(p.odcerpavan)) << p.nazev;
        EXPECT_EQ(p1.beside(QStringLiteral("Využití plynu:")), QString::fromUtf8(p.vyuziti)) << p.nazev;
    }
}
