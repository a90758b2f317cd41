// What the import of a report stores, column by column: a report that fills every field
// the import reads, imported into both database layouts (the main program database and
// the shared user database), and every stored row of every table the import writes
// compared with the values the report gives and the mapping rules of the import (the
// identifiers of a subject as the report's IČO, ZÚJ and establishment code; a street with
// its house numbers; the quantity "+" when it is above 0, else the "-"; a refinement only
// for a waste of a "99" code; the parameters of the reporter's establishment and seat).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "../../../framework/tests/NamedTestDb.h"
#include "BoxyTestUtil.h"
#include "UlozeneTestUtil.h"
#include "fixtures/DatasetyVrakyDb.h"
#include "fixtures/DopravceDb.h"
#include "fixtures/KompostDb.h"
#include "fixtures/Zarizeni2015Db.h"
#include "fixtures/ZarizeniDb.h"
#include "uDS2012.h"
#include "uGlobalEventHandler.h"

namespace {

using ulozenetest::TTabulka;

// The reporter of the three producer forms with every field their imports read; %1 the
// root element, %2 section 2.
const char* kZpravaProducenta =
    "<%1 version=\"2021\" revision=\"1\"><sekce1><rok>2021</rok>"
    "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Alfa Odpady s.r.o.</nazev><ic>25596641</ic>"
    "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
    "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>"
    "<cisloOrientacni>3</cisloOrientacni><psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa>"
    "</ohlasovatel><ohlasovatelOstatni><cznace>38110</cznace></ohlasovatelOstatni>"
    "<provozovna><nazev>Dílna Jih</nazev><nuloveHlaseni>false</nuloveHlaseni><icz><icz>CZA00001</icz></icz>"
    "<adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev>"
    "<ulice>Krátká</ulice><cisloPopisne>5</cisloPopisne><psc>11150</psc></adresaCr></adresaNonIszr>"
    "</adresaVyber></adresa></provozovna>"
    "<provozovnaOstatni><integrovanePovoleni><pid>CZ123456</pid></integrovanePovoleni>"
    "<zapojeniDoSystemuSberuKomunOdpadu><odpady><odpadySeq><kod>200301</kod></odpadySeq></odpady>"
    "</zapojeniDoSystemuSberuKomunOdpadu></provozovnaOstatni>"
    "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt><email>jan@example.cz</email>"
    "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon>"
    "<fax><predvolba>+420</predvolba><cislo>987654321</cislo></fax>"
    "<mobil><predvolba>+421</predvolba><cislo>700100200</cislo></mobil></kontakt></hlaseniVyplnil>"
    "<poznamka>Poznámka hlášení</poznamka></sekce1><sekce2>%2</sekce2></%1>";

// The partner of every line (a firm's establishment by its IČZ) and, in the forms that
// import every partner, the citizens of a municipality that no line names.
const char* kPartner =
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>12345678</ic><icz><icz>CZA00077</icz></icz>"
    "<nazev>Svoz a.s.</nazev><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne><cisloOrientacni>2</cisloOrientacni>"
    "<obecNazev>Praha</obecNazev><psc>11800</psc><iczuj>500054</iczuj></subjekt></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>2</partnerIndex><partner><obcanObce><obecNazev>Praha</obecNazev><iczuj>500054"
    "</iczuj></obcanObce></partner></partnerSeq>";

QString zprava(const char* pKoren, const char* pSekce2) {
    return QString::fromUtf8(kZpravaProducenta)
        .arg(QLatin1String(pKoren), QString::fromUtf8(pSekce2) + QString::fromUtf8(kPartner));
}

// The production report: a "99" waste with a refinement, both quantities and a
// certificate of 2016 on, and a waste of the "-" quantity with a certificate before 2016.
QString produkce() {
    return zprava("F_ODP_PROD",
                  "<odpadSeq><katalogoveCisloOdpadu><kod>200399</kod><nazev>Jiný komunální odpad / z kanceláří</nazev>"
                  "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
                  "<bilanceSeq><partnerIndex>1</partnerIndex><kodZpusobuNakladani><kod>BN30</kod></kodZpusobuNakladani>"
                  "<mnozstviOdpadu><celkem>12.5</celkem><zTohoDleSloupce7>2.5</zTohoDleSloupce7></mnozstviOdpadu>"
                  "<osvedceniPo01012016><cisloOsvedceni>OSV-1</cisloOsvedceni></osvedceniPo01012016></bilanceSeq>"
                  "</odpadSeq><odpadSeq><katalogoveCisloOdpadu><kod>200101</kod><nazev>Papír a lepenka</nazev>"
                  "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet>"
                  "<bilanceSeq><partnerIndex>1</partnerIndex><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
                  "<mnozstviOdpadu><zTohoDleSloupce7>4.25</zTohoDleSloupce7></mnozstviOdpadu>"
                  "<osvedceniPred01012016><cisloOsvedceni>OSV-2</cisloOsvedceni></osvedceniPred01012016>"
                  "</bilanceSeq></odpadSeq>");
}

// The production report above with the lists it stores beyond its wastes: a second
// municipal waste, two sludge analyses (one with every element, one with a few) and the
// landfill table with the copy of the bank statement, of a standard landfill or, with
// pVice, of a multi-group one; every field a value of its own.
QString produkceUplna(bool pVice) {
    QString z = produkce();
    z.replace(QStringLiteral("<odpady><odpadySeq><kod>200301</kod></odpadySeq></odpady>"),
              QStringLiteral("<odpady><odpadySeq><kod>200301</kod></odpadySeq><odpadySeq><kod>200201</kod></odpadySeq>"
                             "</odpady>"));
    const auto kapacita = [](const char* pM3, const char* pT) {
        return QStringLiteral("<kapacita><volnaKapacitaM3>%1</volnaKapacitaM3><volnaKapacitaT>%2</volnaKapacitaT>"
                              "</kapacita>")
            .arg(QLatin1String(pM3), QLatin1String(pT));
    };
    const QString skupiny =
        pVice ? QStringLiteral("<viceskupinova><sio><je>%1</je></sio><soo><je>%2</je></soo><sno><je>%3</je></sno>"
                               "</viceskupinova>")
                    .arg(kapacita("4100", "4200.9"), kapacita("4300", "4400"), kapacita("4500,5", "4600"))
              : QStringLiteral("<standardni><skladkaStandardniVyberVycet>S_NO</skladkaStandardniVyberVycet>"
                               "<skladkaOdpKapacita><volnaKapacitaM3>1200.7</volnaKapacitaM3><volnaKapacitaT>830"
                               "</volnaKapacitaT></skladkaOdpKapacita></standardni>");
    z.replace(QStringLiteral("</F_ODP_PROD>"),
              QStringLiteral(
                  "<sekce3><tabulkySekce3><tabulkaSekce3Seq><ph>7.2</ph><susina>25.5</susina><cd>0.8</cd><cu>210</cu>"
                  "<hg>0.4</hg><pb>45</pb><zn>900</zn><as>3.1</as><cr>55</cr><ni>21</ni><aox>120</aox><pcb>0.05</pcb>"
                  "<pau>1.7</pau><uvedenyKod>190805</uvedenyKod><typSubjektu>COV</typSubjektu>"
                  "<mikrobiologickeUkazateleKalu><enterokoky><minHodnota>10</minHodnota><maxHodnota>100</maxHodnota>"
                  "</enterokoky><escherichiaColi><minHodnota>20</minHodnota><maxHodnota>200</maxHodnota>"
                  "</escherichiaColi></mikrobiologickeUkazateleKalu><termotolerantniKoliformnBakterie><minHodnota>30"
                  "</minHodnota><maxHodnota>300</maxHodnota></termotolerantniKoliformnBakterie><salmonellaSP>"
                  "<pozitivni>1</pozitivni><negativni>4</negativni></salmonellaSP>"
                  "<volbaProMikrobiologickeUkazatele>PRILOHA_4</volbaProMikrobiologickeUkazatele></tabulkaSekce3Seq>"
                  "<tabulkaSekce3Seq><ph>6.9</ph><pau></pau><uvedenyKod>190814</uvedenyKod><typSubjektu>ZPRACOVATEL"
                  "</typSubjektu><salmonellaSP><negativni>5</negativni></salmonellaSP></tabulkaSekce3Seq>"
                  "</tabulkySekce3></sekce3>"
                  "<sekce4><tabulka1><stavFinancniRezervy>1500.25</stavFinancniRezervy><zaplacenePoplatky>320.5"
                  "</zaplacenePoplatky><kopieVypisu><fileName>C:\\doklady\\vypis.pdf</fileName>"
                  "<data>VllQSVMtMjAyMQ==</data></kopieVypisu><skladky><skladkaOdpVyber>") +
                  skupiny + QStringLiteral("</skladkaOdpVyber></skladky></tabulka1></sekce4></F_ODP_PROD>"));
    return z;
}
QString produkceUplnaStandardni() { return produkceUplna(false); }
// The zero report of the landfill: its table in "sekce4Nulove" (no reserve nor fees), the
// copy's name and content given.
QString produkceNulovaSkladka() {
    return produkce().replace(
        QStringLiteral("</F_ODP_PROD>"),
        QStringLiteral("<sekce4Nulove><tabulka1><kopieVypisu><fileName>doklady/nula.pdf</fileName><data>TlVMQQ==</data>"
                       "</kopieVypisu><skladky><skladkaOdpVyber><standardni><skladkaStandardniVyberVycet>S_IO"
                       "</skladkaStandardniVyberVycet><skladkaOdpKapacita><volnaKapacitaM3>70.9</volnaKapacitaM3>"
                       "<volnaKapacitaT>65</volnaKapacitaT></skladkaOdpKapacita></standardni></skladkaOdpVyber>"
                       "</skladky></tabulka1></sekce4Nulove></F_ODP_PROD>"));
}
QString produkceUplnaViceskupinova() { return produkceUplna(true); }

// The vehicle-wreck report: a line of list 2 with its make and number of wrecks, one of
// list 3 of a vehicle code.
QString vraky() {
    return zprava("F_ODP_PROD_AV",
                  "<odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod><nazev>Autovraky / osobní</nazev>"
                  "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet>"
                  "<tovarniZnackaAutovraku>SKODA</tovarniZnackaAutovraku><bilanceSeq><mnozstviOdpadu><plus>2.5</plus>"
                  "<minus>1</minus></mnozstviOdpadu><kodZpusobuNakladani><kod>BN30</kod></kodZpusobuNakladani>"
                  "<partnerIndex>1</partnerIndex><pocetKusuSesbiranychAutovraku>3</pocetKusuSesbiranychAutovraku>"
                  "<osvedceniPred01012016><cisloOsvedceni>OSV-3</cisloOsvedceni></osvedceniPred01012016>"
                  "</bilanceSeq></odpadList2Seq>"
                  "<odpadList3Seq><katalogoveCisloOdpadu><kod>160106</kod><nazev>Vraky bez kapalin</nazev>"
                  "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet><bilanceSeq>"
                  "<mnozstviOdpadu><minus>0,75</minus></mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod>"
                  "</kodZpusobuNakladani><partnerIndex>1</partnerIndex><osvedceniPo01012016><cisloOsvedceni>OSV-4"
                  "</cisloOsvedceni></osvedceniPo01012016></bilanceSeq></odpadList3Seq>");
}

// The vehicle-wreck report above with lists 4 and 5, every field a value of its own (the
// masses with more decimals than are stored, in both decimal marks), in a file of the
// 2024 schema that carries the report of 2021.
QString vrakySeznamy() {
    QString z = vraky();
    z.replace(QStringLiteral("version=\"2021\""), QStringLiteral("version=\"2024\""));
    z.replace(QStringLiteral("</F_ODP_PROD_AV>"),
              QStringLiteral(
                  "<sekce4><pocetAHmotnost><pocetVybranychAutovraku>17</pocetVybranychAutovraku>"
                  "<celkovaHmotnost>20.1234</celkovaHmotnost><skutecnaCelkovaHmotnost>21.2346</skutecnaCelkovaHmotnost>"
                  "<primeOpetovnePouziti>2.5</primeOpetovnePouziti><opetovnePouziti>3.25</opetovnePouziti>"
                  "<prevodZeSkladu>4.25</prevodZeSkladu><zustatekNaSkladu>5.125</zustatekNaSkladu></pocetAHmotnost>"
                  "<zpusobNakladani><naSredru><materialoveVyuziti>6.1</materialoveVyuziti><energetickeVyuziti>7.2"
                  "</energetickeVyuziti><odstraneni>8.3</odstraneni></naSredru><mimoSredr><materialoveVyuziti>9.4"
                  "</materialoveVyuziti><energetickeVyuziti>10.5</energetickeVyuziti><odstraneni>11,6</odstraneni>"
                  "</mimoSredr></zpusobNakladani><plneniCilu><opetovnePouzitiAVyuziti>85.456</opetovnePouzitiAVyuziti>"
                  "<opetovnePouzitiARecyklace>80.444</opetovnePouzitiARecyklace></plneniCilu></sekce4>"
                  "<sekce5><hmotnostOdpadu><celkovaHmotnost>30.9876</celkovaHmotnost><zelezneKovy>61.234</zelezneKovy>"
                  "<nezelezneKovy>12.347</nezelezneKovy><lehkaFrakce>14.561</lehkaFrakce><tezkaFrakce>11.858"
                  "</tezkaFrakce></hmotnostOdpadu><zpusobNakladani>"
                  "<zelezneKovy><materialoveVyuziti>15.1</materialoveVyuziti><energetickeVyuziti>15.2"
                  "</energetickeVyuziti><odstraneni>15.3</odstraneni></zelezneKovy>"
                  "<nezelezneKovy><materialoveVyuziti>16.1</materialoveVyuziti><energetickeVyuziti>16.2"
                  "</energetickeVyuziti><odstraneni>16,3</odstraneni></nezelezneKovy>"
                  "<lehkaFrakce><materialoveVyuziti>17.1</materialoveVyuziti><energetickeVyuziti>17.2"
                  "</energetickeVyuziti><odstraneni>17.3</odstraneni></lehkaFrakce>"
                  "<tezkaFrakce><materialoveVyuziti>18.1</materialoveVyuziti><energetickeVyuziti>18.2"
                  "</energetickeVyuziti><odstraneni>18.3</odstraneni></tezkaFrakce>"
                  "<celkem><materialoveVyuziti>19.1</materialoveVyuziti><energetickeVyuziti>19.2"
                  "</energetickeVyuziti><odstraneni>19.3</odstraneni></celkem></zpusobNakladani></sekce5>"
                  "</F_ODP_PROD_AV>"));
    return z;
}

// The electrical-equipment report: two wastes of two equipment groups.
QString elektro() {
    return zprava("F_ODP_PROD_EL",
                  "<odpadSeq><katalogoveCisloOdpadu><kod>200135</kod><nazev>Vyřazená zařízení / monitory</nazev>"
                  "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet>"
                  "<oznaceniSkupiny>4</oznaceniSkupiny><bilanceSeq><mnozstviOdpadu><celkem>2.5</celkem>"
                  "<zTohoPodleSloupce8>1</zTohoPodleSloupce8></mnozstviOdpadu><kodZpusobuNakladani><kod>BN30</kod>"
                  "</kodZpusobuNakladani><partnerIndex>1</partnerIndex><osvedceniPo01012016><cisloOsvedceni>OSV-5"
                  "</cisloOsvedceni></osvedceniPo01012016></bilanceSeq></odpadSeq>"
                  "<odpadSeq><katalogoveCisloOdpadu><kod>200136</kod><nazev>Jiná zařízení</nazev>"
                  "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
                  "<oznaceniSkupiny>5</oznaceniSkupiny><bilanceSeq><mnozstviOdpadu><zTohoPodleSloupce8>1.5"
                  "</zTohoPodleSloupce8></mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
                  "<partnerIndex>1</partnerIndex><osvedceniPred01012016><cisloOsvedceni>OSV-6</cisloOsvedceni>"
                  "</osvedceniPred01012016></bilanceSeq></odpadSeq>");
}

// The composting report of 2021: the reporter by its establishment (an IČP), two
// municipalities served (one whose IČO is no number), two quantities of one partner, a
// municipality.
QString kompost() {
    const auto adresa = [](const char* pUlice, const char* pCisla, const char* pPsc) {
        return QStringLiteral("<adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha"
                              "</zujNazev><ulice>%1</ulice>%2<psc>%3</psc></adresaCr></adresaNonIszr></adresaVyber>"
                              "</adresa>")
            .arg(QString::fromUtf8(pUlice), QString::fromLatin1(pCisla), QString::fromLatin1(pPsc));
    };
    return QStringLiteral("<F_ODP_KOMPOST version=\"2021\"><sekceZakladniUdaje><radneDoplneneHlaseni><radne/>"
                          "</radneDoplneneHlaseni><rok>2021</rok><overovatel><orpSop><orpSopKod>1000</orpSopKod>"
                          "<orpSopText>Praha</orpSopText></orpSop></overovatel><ohlasovatel><spolecnostVyber>"
                          "<pravnickaOsoba><nazev>Kompost s.r.o.</nazev><ic>25596641</ic></pravnickaOsoba>"
                          "</spolecnostVyber>") +
           adresa("Polní", "<cisloPopisne>7</cisloPopisne>", "11000") +
           QStringLiteral("</ohlasovatel><provozovna><icp><icp>1000000001</icp></icp><nazev>Kompostárna Polní</nazev>") +
           adresa("Lesní", "<cisloPopisne>9</cisloPopisne><cisloOrientacni>1</cisloOrientacni>", "11800") +
           QStringLiteral(
               "</provozovna><hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt><email>eva@example.cz"
               "</email><telefon><predvolba>+420</predvolba><cislo>222333444</cislo></telefon><fax><predvolba>+420"
               "</predvolba><cislo>222333445</cislo></fax><mobil><predvolba>+421</predvolba><cislo>777888999</cislo>"
               "</mobil></kontakt><datumVyplneni>2022-02-01</datumVyplneni></hlaseniVyplnil>"
               "<poznamka>Poznámka kompostárny</poznamka><proObce><obec><zujKod>500054</zujKod><zujNazev>Praha"
               "</zujNazev><ic>201</ic></obec><obec><zujKod>500011</zujKod><zujNazev>Lhota</zujNazev><ic>x</ic></obec>"
               "</proObce></sekceZakladniUdaje><sekceHlaseniMnozstvi><mnozstviSeq><poradoveCislo>1</poradoveCislo>"
               "<mnozstvi>12.5</mnozstvi><partnerIndex>1</partnerIndex></mnozstviSeq><mnozstviSeq><poradoveCislo>2"
               "</poradoveCislo><mnozstvi>3.25</mnozstvi><partnerIndex>1</partnerIndex></mnozstviSeq><partnerSeq>"
               "<partnerIndex>1</partnerIndex><partner><obec><ic>202</ic><nazev>Obec Praha</nazev><ulice>Náměstí"
               "</ulice><iczuj>500054</iczuj><obecNazev>Praha</obecNazev><psc>11000</psc></obec></partner>"
               "</partnerSeq></sekceHlaseniMnozstvi></F_ODP_KOMPOST>");
}

// The composting report of 2021 in the later editions (postcodes as texts): the 2022
// schema, and the 2024 schema of the 2023 edition's class; the report's year is still
// 2021.
QString kompostVerze(const char* pVerze) {
    return kompost().replace(QStringLiteral("version=\"2021\""),
                             QStringLiteral("version=\"%1\"").arg(QLatin1String(pVerze)));
}
QString kompost2022() { return kompostVerze("2022"); }
QString kompost2024() { return kompostVerze("2024"); }

// The transporter report of 2014 (the 2012 schema): an establishment away from its seat,
// with its IČP, CZ-NACE, address, contacts and both vehicle counts.
QString dopravce() {
    return QStringLiteral(
        "<F_ODP_DO version=\"2014\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
        "<zmenaHlasenaKeDni>2014-05-01</zmenaHlasenaKeDni><rok>2014</rok><overovatel><orpSop><orpSopKod>1000"
        "</orpSopKod><orpSopText>Praha</orpSopText></orpSop></overovatel><ohlasovatel><cznace>49410</cznace>"
        "<ohlasovatel><ispopNazev>Odvoz s.r.o.</ispopNazev><ispopAdresa>Dlouhá 1, Praha</ispopAdresa>"
        "<ohlasovatelIdentifikatorVyber><ic>25596641</ic></ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel>"
        "<provozovna><provozovna><nazev>Garáže Polní</nazev><icp>1000000001</icp></provozovna><umisteni><neniVSidle>"
        "<orpSop><orpSopKod>1000</orpSopKod></orpSop><adresaProvozovna><adresa><adresaVyber><adresaNonIszr><adresaCr>"
        "<zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Polní</ulice><cisloDomovni>12</cisloDomovni>"
        "<cisloOrientacni>3</cisloOrientacni><psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa>"
        "</adresaProvozovna></neniVSidle></umisteni></provozovna><provozovnaOstatni>"
        "<celkovyPocetVozidelProvozovnyPrepravujiciOdpady>5</celkovyPocetVozidelProvozovnyPrepravujiciOdpady>"
        "</provozovnaOstatni><hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><datumVyplneni>2015-02-10"
        "</datumVyplneni><kontakt><email>jan@example.cz</email><telefon><predvolba>+420</predvolba><cislo>123456789"
        "</cislo></telefon><fax><predvolba>+420</predvolba><cislo>987654321</cislo></fax><mobil><predvolba>+421"
        "</predvolba><cislo>700100200</cislo></mobil></kontakt></hlaseniVyplnil><poznamka>Bez změn</poznamka>"
        "</sekce1><sekce2><celkovyPocetVozidelPrepravujiciOdpady>12</celkovyPocetVozidelPrepravujiciOdpady></sekce2>"
        "</F_ODP_DO>");
}

// --- The main program database ------------------------------------------------------

// The reporter's seat and establishment (the establishment takes its seat's kind), the
// partner of the lines (an establishment by its IČZ) and the seat the import adds for it;
// with pObcane the citizens of the municipality, which no line names.
TTabulka subjekty(bool pObcane) {
    TTabulka t{
        QStringLiteral("SUBJEKT"),
        QStringLiteral("NAZEV1"),
        {{{"ID_SUB", "@sub:sidlo"}, {"ID_SUBSID", "@sub:sidlo"}, {"KOD_PRO", "0"}, {"TYPSUB", "F"},
          {"NAZEV1", "Alfa Odpady s.r.o."}, {"ULICE", "Dlouhá 12/3"}, {"OBEC", "Praha"}, {"PSC", "11000"},
          {"NUTS5", "500054"}, {"ICO", "25596641"}, {"KOD_OKEC", "38110"}, {"POZN", "Poznámka hlášení"},
          {"INFO_ZMEN", "IMPORT_DS2012"}},
         {{"ID_SUB", "@sub:provoz"}, {"ID_SUBSID", "@sub:sidlo"}, {"KOD_PRO", "CZA00001"}, {"ICZ", "CZA00001"},
          {"TYPSUB", "F"}, {"NAZEV1", "Dílna Jih"}, {"ULICE", "Krátká 5"}, {"OBEC", "Praha"}, {"PSC", "11150"},
          {"NUTS5", "500054"}, {"ICO", "25596641"}, {"KOD_OKEC", "38110"}, {"POZN", "Poznámka hlášení"},
          {"INFO_ZMEN", "IMPORT_DS2012"}},
         {{"ID_SUB", "@sub:partner"}, {"ID_SUBSID", "@sub:partnerSidlo"}, {"KOD_PRO", "CZA00077"},
          {"ICZ", "CZA00077"}, {"TYPSUB", "F"}, {"NAZEV1", "Svoz a.s."}, {"ULICE", "Polní 7/2"}, {"OBEC", "Praha"},
          {"PSC", "11800"}, {"NUTS5", "500054"}, {"ICO", "12345678"}, {"INFO_ZMEN", "IMPORT_DS2012"}},
         {{"ID_SUB", "@sub:partnerSidlo"}, {"ID_SUBSID", "@sub:partnerSidlo"}, {"KOD_PRO", "0"}, {"TYPSUB", "F"},
          {"NAZEV1", "Svoz a.s. - sídlo (doplněno importem)"}, {"NUTS5", "000000"}, {"ICO", "12345678"},
          {"INFO_ZMEN", "IMPORT_DS2012"}}}};
    if (pObcane)
        t.radky.push_back({{"ID_SUB", "@sub:obcane"}, {"ID_SUBSID", "@sub:obcane"}, {"KOD_PRO", "0"}, {"TYPSUB", "B"},
                           {"NAZEV1", "Občané obce Praha"}, {"OBEC", "Praha"}, {"NUTS5", "500054"},
                           {"INFO_ZMEN", "IMPORT_DS2012"}});
    return t;
}

// A balance line of the reporter's establishment with the partner, on the last day of
// the year; the "+" quantity when it is above 0, else the "-" one.
ulozenetest::TRadek odpad(const char* pId, const char* pKod, const char* pKtg, const char* pNakl, const char* pPlus,
                          const char* pMinus, std::initializer_list<std::pair<const char*, const char*>> pDalsi) {
    ulozenetest::TRadek r{{"ID_ODPEVI", pId},     {"ID_SUB", "@sub:provoz"},
                          {"ID_SUBP", "@sub:partner"}, {"KOD_ODP", pKod},
                          {"KTG", pKtg},          {"KOD_NAKL", pNakl},
                          {"DATUM", "2021-12-31T23:59:59.999"}, {"ID_UPRES", "0"},
                          {"INFO_ZMEN", "IMPORT_DS2012"}};
    if (pPlus) r["MN_PLUS"] = QString::fromLatin1(pPlus);
    if (pMinus) r["MN_MINUS"] = QString::fromLatin1(pMinus);
    for (const auto& [k, v] : pDalsi) r[QString::fromLatin1(k)] = QString::fromUtf8(v);
    return r;
}

TTabulka odpady(std::vector<ulozenetest::TRadek> pRadky) {
    return {QStringLiteral("ODPEVI"), QStringLiteral("KOD_ODP"), std::move(pRadky)};
}

// The refinement and certificate of each line in the reporter's permit row of the waste
// (a refinement only for a "99" waste; a row of a certificate alone has no ID_UPRES).
ulozenetest::TRadek povoleni(const char* pKod, const char* pKtg, const char* pOsvedceni, const char* pUpres = nullptr) {
    ulozenetest::TRadek r{{"ID_SUB", "@sub:provoz"}, {"KOD_ODP", pKod}, {"KTG", pKtg}, {"OSVED", pOsvedceni}};
    if (pUpres) {
        r["UPRES"] = QString::fromUtf8(pUpres);
        r["ID_UPRES"] = QStringLiteral("@upres:1");
    }
    return r;
}

TTabulka povolene(std::vector<ulozenetest::TRadek> pRadky) {
    return {QStringLiteral("POVOLODP"), QStringLiteral("KOD_ODP"), std::move(pRadky)};
}

// The report parameters: the establishment's, and the kind of subject under the seat;
// empty values are not written, flags always. pSystem: a municipal waste is listed (the
// production form reads it; the other forms leave it false).
TTabulka parametry(const char* pTypHlaseni, bool pSystem) {
    TTabulka t{QStringLiteral("SUB_PARAMS"), QStringLiteral("SEKCE,NAZEV"), {}};
    const auto p = [&t](const char* pId, const char* pSekce, const char* pNazev, const char* pHodnota,
                        const char* pPozn = nullptr) {
        ulozenetest::TRadek r{{"ID_SUB", pId}, {"KOD_PROG", "OLM"}, {"SEKCE", pSekce}, {"NAZEV", pNazev}};
        if (pHodnota) r["HODNOTA"] = QString::fromUtf8(pHodnota);
        if (pPozn) r["POZN"] = QString::fromUtf8(pPozn);
        t.radky.push_back(r);
    };
    const char* tisk = "TISK 20";
    p("@sub:provoz", tisk, "VYPLNIL", "Jan Novák");
    p("@sub:provoz", tisk, "JMENO", "Jan");
    p("@sub:provoz", tisk, "PRIJMENI", "Novák");
    p("@sub:provoz", tisk, "MAIL", "jan@example.cz");
    p("@sub:provoz", tisk, "TELEFONPREDVOLBA", "+420");
    p("@sub:provoz", tisk, "TELEFON", "123456789");
    p("@sub:provoz", tisk, "FAX", "987654321");
    p("@sub:provoz", tisk, "MOBILPREDVOLBA", "+421");
    p("@sub:provoz", tisk, "MOBIL", "700100200");
    p("@sub:provoz", tisk, "POZNAMKA", nullptr, "Poznámka hlášení");
    p("@sub:provoz", tisk, "SYSTEM OBCE", pSystem ? "1" : "0");
    p("@sub:provoz", tisk, "TYPHLASENI", pTypHlaseni);
    p("@sub:provoz", tisk, "PID", "CZ123456");
    p("@sub:provoz", tisk, "NULOVE HLASENI", "0");
    p("@sub:provoz", tisk, "ZARIZENI313", "0");  // no register database
    // Without section 5 and without the answer of the municipal system: no system.
    for (const char* n : {"OBEC_KOMUNAL", "KOMUNAL", "STAVEBNI", "TEXTIL"}) p("@sub:provoz", "LIST5_2021", n, "0");
    p("@sub:sidlo", tisk, "TYPSUBJEKTU", "PRAVNICKA_OSOBA");
    return t;
}

// The report has no landfill section: the landfill record is stored cleared (amounts 0,
// texts empty, not a multi-group landfill) for the reporter's establishment and year.
TTabulka prodSkladka() {
    ulozenetest::TRadek r{{"ID_SUB", "@sub:provoz"}, {"ROK", "2021"}, {"FIN_REZERVA", "0.0000"},
                          {"ZAPLACENE_POPLATKY", "0.0000"}, {"JS_OZNACENI", ""}, {"VICESKUPINOVA", "0"}};
    for (const char* k : {"JS_VK", "VS_SIO_VK", "VS_SOO_VK", "VS_SNO_VK"})
        for (const char* j : {"_M3", "_T"}) r[QLatin1String(k) + QLatin1String(j)] = QStringLiteral("0");
    return {QStringLiteral("SKLADKA_TAB1"), QStringLiteral("ROK"), {r}};
}

TTabulka prazdna(const char* pTabulka) { return {QString::fromLatin1(pTabulka), QString(), {}}; }

// The landfill's second table: the report gives none of its amounts, they are stored 0.
TTabulka prodSkladka2() {
    ulozenetest::TRadek r{{"ID_SUB", "@sub:provoz"}, {"ROK", "2021"}};
    for (const char* k : {"NEB_ULOZENYCH", "NEB_ZAK_ZPOPLATNENYCH", "NEB_ZAK_PREDEPSANE", "NEB_ZAK_UHRAZENE",
                          "NEB_RIZ_ZPOPLATNENYCH", "NEB_RIZ_PREDEPSANE", "NEB_RIZ_UHRAZENE", "OST_ULOZENYCH",
                          "OST_ZAK_ZPOPLATNENYCH", "OST_ZAK_PREDEPSANE", "OST_ZAK_UHRAZENE", "KOM_ULOZENYCH",
                          "KOM_ZAK_ZPOPLATNENYCH", "KOM_ZAK_PREDEPSANE", "KOM_ZAK_UHRAZENE"})
        r[QLatin1String(k)] = QStringLiteral("0");
    return {QStringLiteral("SKLADKA_TAB2"), QStringLiteral("ROK"), {r}};
}

// The lists of the whole production report in the main database: the municipal wastes,
// the sludge analyses (a text only when the element has one, the counts as integers, the
// annex's choice also when empty) and the landfill: the reserve and fees, the base name
// of the statement's copy with its decoded content, the group code in its hyphen form,
// the free capacities truncated to whole numbers.
std::vector<TTabulka> prodListy(bool pVice) {
    TTabulka kom{QStringLiteral("SUB_ODP_KOMUNAL"),
                 QStringLiteral("KOD_ODP"),
                 {{{"ID_SUB", "@sub:provoz"}, {"KOD_ODP", "200301"}}, {{"ID_SUB", "@sub:provoz"}, {"KOD_ODP", "200201"}}}};
    TTabulka cov{QStringLiteral("HLAS_COV"),
                 QStringLiteral("KOD_ODP"),
                 {{{"ID_SUB", "@sub:provoz"}, {"ROK", "2021"}, {"PH", "7.2"}, {"SUSINA", "25.5"}, {"CD", "0.8"},
                   {"CU", "210"}, {"HG", "0.4"}, {"PB", "45"}, {"ZN", "900"}, {"AST", "3.1"}, {"CR", "55"}, {"NI", "21"},
                   {"AOX", "120"}, {"PCB", "0.05"}, {"PAU", "1.7"}, {"KOD_ODP", "190805"}, {"TYPSUBJEKTU", "COV"},
                   {"PRILOHA", "PRILOHA_4"}, {"ENTEROKOK_MIN", "10"}, {"ENTEROKOK_MAX", "100"},
                   {"ESCHERICHIACOLI_MIN", "20"}, {"ESCHERICHIACOLI_MAX", "200"}, {"TERMOBAK_MIN", "30"},
                   {"TERMOBAK_MAX", "300"}, {"SALMONELLA_MIN", "1"}, {"SALMONELLA_MAX", "4"}},
                  {{"ID_SUB", "@sub:provoz"}, {"ROK", "2021"}, {"PH", "6.9"}, {"KOD_ODP", "190814"},
                   {"TYPSUBJEKTU", "ZPRACOVATEL"}, {"PRILOHA", ""}, {"SALMONELLA_MAX", "5"}}}};
    ulozenetest::TRadek t1{{"ID_SUB", "@sub:provoz"},  {"ROK", "2021"},
                           {"FIN_REZERVA", "1500.2500"}, {"ZAPLACENE_POPLATKY", "320.5000"},
                           {"PRILOHA", "VYPIS-2021"},   {"PRILOHA_NAZEV_SOUBORU", "vypis.pdf"},
                           {"VICESKUPINOVA", pVice ? "1" : "0"}, {"JS_OZNACENI", pVice ? "" : "S-NO"}};
    const std::vector<std::pair<const char*, const char*>> volne =
        pVice ? std::vector<std::pair<const char*, const char*>>{{"JS_VK_M3", "0"},       {"JS_VK_T", "0"},
                                                                 {"VS_SIO_VK_M3", "4100"}, {"VS_SIO_VK_T", "4200"},
                                                                 {"VS_SOO_VK_M3", "4300"}, {"VS_SOO_VK_T", "4400"},
                                                                 {"VS_SNO_VK_M3", "4500"}, {"VS_SNO_VK_T", "4600"}}
              : std::vector<std::pair<const char*, const char*>>{{"JS_VK_M3", "1200"},  {"JS_VK_T", "830"},
                                                                 {"VS_SIO_VK_M3", "0"}, {"VS_SIO_VK_T", "0"},
                                                                 {"VS_SOO_VK_M3", "0"}, {"VS_SOO_VK_T", "0"},
                                                                 {"VS_SNO_VK_M3", "0"}, {"VS_SNO_VK_T", "0"}};
    for (const auto& [k, v] : volne) t1[QLatin1String(k)] = QLatin1String(v);
    return {kom, cov, {QStringLiteral("SKLADKA_TAB1"), QStringLiteral("ROK"), {t1}}, prodSkladka2()};
}

// The sludge analyses in the shared user database, under the reporter's identification;
// the note not written.
TTabulka kaly() {
    return {QStringLiteral("KAL"),
            QStringLiteral("KAL_PH"),
            {{{"KAL_FIRKOD", "25596641"}, {"KAL_FIRZUJ", "500054"}, {"KAL_FIRPRO", "CZA00001"}, {"KAL_ROK", "2021"},
              {"KAL_PH", "7.2"}, {"KAL_SUSINA", "25.5"}, {"KAL_CD", "0.8"}, {"KAL_CU", "210"}, {"KAL_HG", "0.4"},
              {"KAL_PB", "45"}, {"KAL_ZN", "900"}, {"KAL_AS", "3.1"}, {"KAL_CR", "55"}, {"KAL_NI", "21"},
              {"KAL_AOX", "120"}, {"KAL_PCB", "0.05"}, {"KAL_ENTMIN", "10"}, {"KAL_ENTMAX", "100"},
              {"KAL_TKBMIN", "30"}, {"KAL_TKBMAX", "300"}, {"KAL_SALPOZITIV", "1"}, {"KAL_SALNEGATIV", "4"}},
             {{"KAL_FIRKOD", "25596641"}, {"KAL_FIRZUJ", "500054"}, {"KAL_FIRPRO", "CZA00001"}, {"KAL_ROK", "2021"},
              {"KAL_PH", "6.9"}, {"KAL_SALNEGATIV", "5"}}}};
}

// The composting import: the establishment (its IČP its code), the seat the import adds
// for it (the report gives none), the partner municipality (its own seat); the reporter's
// parameters of the filled-in section (the note is not read) and its flags; the
// municipalities with their IČO (0 for one that is no number) and the quantities with
// the partner.
std::vector<TTabulka> kompostTabulky() {
    TTabulka sub{
        QStringLiteral("SUBJEKT"),
        QStringLiteral("NAZEV1"),
        {{{"ID_SUB", "@sub:provoz"}, {"ID_SUBSID", "@sub:sidlo"}, {"KOD_PRO", "1000000001"}, {"ICP", "1000000001"},
          {"TYPSUB", "F"}, {"NAZEV1", "Kompostárna Polní"}, {"ULICE", "Lesní 9/1"}, {"OBEC", "Praha"},
          {"PSC", "11800"}, {"NUTS5", "500054"}, {"ICO", "25596641"}, {"POZN", "Poznámka kompostárny"},
          {"INFO_ZMEN", "IMPORT_DS2012"}},
         {{"ID_SUB", "@sub:sidlo"}, {"ID_SUBSID", "@sub:sidlo"}, {"KOD_PRO", "0"}, {"TYPSUB", "F"},
          {"NAZEV1", "Kompostárna Polní - sídlo (doplněno importem)"}, {"NUTS5", "000000"}, {"ICO", "25596641"},
          {"INFO_ZMEN", "IMPORT_DS2012"}},
         {{"ID_SUB", "@sub:obec"}, {"ID_SUBSID", "@sub:obec"}, {"KOD_PRO", "0"}, {"TYPSUB", "M"},
          {"NAZEV1", "Obec Praha"}, {"ULICE", "Náměstí"}, {"OBEC", "Praha"}, {"PSC", "11000"}, {"NUTS5", "500054"},
          {"ICO", "202"}, {"INFO_ZMEN", "IMPORT_DS2012"}}}};
    TTabulka par{QStringLiteral("SUB_PARAMS"), QStringLiteral("SEKCE,NAZEV"), {}};
    const auto p = [&par](const char* pSekce, const char* pNazev, const char* pHodnota) {
        par.radky.push_back({{"ID_SUB", "@sub:provoz"}, {"KOD_PROG", "OLM"}, {"SEKCE", pSekce}, {"NAZEV", pNazev},
                             {"HODNOTA", QString::fromUtf8(pHodnota)}});
    };
    for (const auto& [n, h] : {std::pair{"VYPLNIL", "Eva Malá"}, {"JMENO", "Eva"}, {"PRIJMENI", "Malá"},
                               {"MAIL", "eva@example.cz"}, {"TELEFONPREDVOLBA", "+420"}, {"TELEFON", "222333444"},
                               {"FAX", "222333445"}, {"MOBILPREDVOLBA", "+421"}, {"MOBIL", "777888999"},
                               {"SYSTEM OBCE", "0"}, {"TYPHLASENI", "35_273/2021"}, {"NULOVE HLASENI", "0"},
                               {"ZARIZENI313", "0"}})
        p("TISK 20", n, h);
    for (const char* n : {"OBEC_KOMUNAL", "KOMUNAL", "STAVEBNI", "TEXTIL"}) p("LIST5_2021", n, "0");
    TTabulka obce{QStringLiteral("KOMPOST_OBCE"),
                  QStringLiteral("KOB_ZUJ"),
                  {{{"KOB_ID", "@kob:1"}, {"KOB_IDSUB", "@sub:provoz"}, {"KOB_ICO", "201"}, {"KOB_ZUJ", "500054"},
                    {"KOB_ZUJ_NAZEV", "Praha"}},
                   {{"KOB_ID", "@kob:2"}, {"KOB_IDSUB", "@sub:provoz"}, {"KOB_ICO", "0"}, {"KOB_ZUJ", "500011"},
                    {"KOB_ZUJ_NAZEV", "Lhota"}}}};
    TTabulka prijem{QStringLiteral("KOMPOST_PRIJEM"),
                    QStringLiteral("KPR_PORADI"),
                    {{{"KPR_ID", "@kpr:1"}, {"KPR_DATUM", "2021-12-31"}, {"KPR_IDSUB", "@sub:provoz"},
                      {"KPR_IDSUBP", "@sub:obec"}, {"KPR_PORADI", "1"}, {"KPR_MNOZ", "12.5000"}},
                     {{"KPR_ID", "@kpr:2"}, {"KPR_DATUM", "2021-12-31"}, {"KPR_IDSUB", "@sub:provoz"},
                      {"KPR_IDSUBP", "@sub:obec"}, {"KPR_PORADI", "2"}, {"KPR_MNOZ", "3.2500"}}}};
    return {sub, par, obce, prijem, prazdna("ODPEVI"), prazdna("POVOLODP")};
}

// The transporter import stores its one subject as the checks leave it, with the seat
// the seat check adds (the form gives no seat of its own); the parameters with both
// vehicle counts (the total under the seat); the transporter row of the seat as the
// report gives it (the establishment's name and address with the report's CZ-NACE) and
// of the establishment, the ORP of each one's ZÚJ, and the contacts.
std::vector<TTabulka> dopravceTabulky() {
    TTabulka sub{QStringLiteral("SUBJEKT"),
                 QStringLiteral("NAZEV1"),
                 {{{"ID_SUB", "@sub:sidlo"}, {"ID_SUBSID", "@sub:sidlo"}, {"KOD_PRO", "0"}, {"TYPSUB", "F"},
                   {"NAZEV1", "Garáže Polní - sídlo (doplněno importem)"}, {"NUTS5", "000000"}, {"ICO", "25596641"},
                   {"INFO_ZMEN", "IMPORT_DS2012"}},
                  {{"ID_SUB", "@sub:provoz"}, {"ID_SUBSID", "@sub:sidlo"}, {"KOD_PRO", "1000000001"}, {"TYPSUB", "F"},
                   {"NAZEV1", "Garáže Polní"}, {"ULICE", "Polní 12/3"}, {"OBEC", "Praha"}, {"PSC", "11000"},
                   {"NUTS5", "500054"}, {"ICO", "25596641"}, {"KOD_OKEC", "49410"}, {"INFO_ZMEN", "IMPORT_DS2012"}}}};
    TTabulka par{QStringLiteral("SUB_PARAMS"), QStringLiteral("SEKCE,NAZEV"), {}};
    const auto p = [&par](const char* pId, const char* pSekce, const char* pNazev, const char* pHodnota) {
        par.radky.push_back({{"ID_SUB", pId}, {"KOD_PROG", "OLM"}, {"SEKCE", pSekce}, {"NAZEV", pNazev},
                             {"HODNOTA", QString::fromUtf8(pHodnota)}});
    };
    for (const auto& [n, h] : {std::pair{"VYPLNIL", "Jan Novák"}, {"JMENO", "Jan"}, {"PRIJMENI", "Novák"},
                               {"MAIL", "jan@example.cz"}, {"TELEFONPREDVOLBA", "+420"}, {"TELEFON", "123456789"},
                               {"FAX", "987654321"}, {"MOBILPREDVOLBA", "+421"}, {"MOBIL", "700100200"},
                               {"SYSTEM OBCE", "0"}, {"NULOVE HLASENI", "0"}, {"ZARIZENI313", "0"}})
        p("@sub:provoz", "TISK 20", n, h);
    for (const char* n : {"OBEC_KOMUNAL", "KOMUNAL", "STAVEBNI", "TEXTIL"}) p("@sub:provoz", "LIST5_2014", n, "0");
    p("@sub:provoz", "TISK 27", "POCVOZPRO", "5");
    p("@sub:sidlo", "TISK 27", "POCVOZ", "12");
    TTabulka dop{QStringLiteral("DOPRAVCE"),
                 QStringLiteral("ICO"),
                 {{{"ID_DOP", "@dop:1"}, {"ICO", "25596641"}, {"KOD_PRO", "1000000001"}, {"DATUM", "2014-05-01"},
                   {"DOP_NAZEV", "Garáže Polní"}, {"DOP_ULICE", "Polní 12/3"}, {"DOP_OBEC", "Praha"},
                   {"DOP_PSC", "11000"}, {"DOP_ORP", "1000"}, {"DOP_NUTS5", "500054"}, {"DOP_OKEC", "49410"},
                   {"PRO_NAZEV", "Garáže Polní"}, {"PRO_ULICE", "Polní 12/3"}, {"PRO_OBEC", "Praha"},
                   {"PRO_PSC", "11000"}, {"PRO_ORP", "1000"}, {"PRO_NUTS5", "500054"}, {"VYPLNIL", "Jan Novák"},
                   {"MAIL", "jan@example.cz"}, {"TEL", "(+420) 123456789"}, {"FAX", "(+420) 987654321"},
                   {"POZN", ""}, {"POCVOZ", "5"}, {"DOP_POCVOZ", "12"}, {"INFO_ZMEN", "IMPORT_DS2012"}}}};
    return {sub, par, dop, prazdna("ODPEVI")};
}

// In the shared user database: the firms of the seat the check adds and of the
// establishment, the establishment with its vehicle count.
TTabulka dopravceFirmy() {
    return {QStringLiteral("FIRMA"),
            QStringLiteral("FIR_NAZEV"),
            {{{"FIR_KOD", "25596641"}, {"FIR_ZUJ", "000000"}, {"FIR_PRO", "0"},
              {"FIR_NAZEV", "Garáže Polní - sídlo (doplněno importem)"}, {"FIR_TYP", "1"}, {"FIR_OSOBA", " "}},
             {{"FIR_KOD", "25596641"}, {"FIR_ZUJ", "500054"}, {"FIR_PRO", "1000000001"}, {"FIR_NAZEV", "Garáže Polní"},
              {"FIR_TYP", "1"}, {"FIR_ULICE", "Polní 12/3"}, {"FIR_OBEC", "Praha"}, {"FIR_PSC", "11000"},
              {"FIR_OKEC", "49410"}, {"FIR_OSOBA", " "}, {"FIR_POCVOZ", "5"}}}};
}

// Lists 4 and 5 of the vehicle-wreck report, one row each for the reporter's establishment
// and the report's year: the count as an integer, the masses rounded to three decimals,
// the shares to two (halves away from zero), each column from its element.
std::vector<TTabulka> vrakySeznamyTabulky() {
    TTabulka l4{QStringLiteral("VRAK_LIST4_IMPORT"),
                QStringLiteral("ROK"),
                {{{"ID_SUB", "@sub:provoz"}, {"ROK", "2021"}, {"POCET_AUTOVRAKU", "17"}, {"HMOTNOST_CELKEM", "20.123"},
                  {"HMOTNOST_CELKEM_SKUT", "21.235"}, {"OPETOVNE_POUZITI_PRIME", "2.500"}, {"OPETOVNE_POUZITI", "3.250"},
                  {"PREVOD_SKLAD", "4.250"}, {"ZUSTATEK_SKLAD", "5.125"}, {"SREDR_MAT", "6.100"}, {"SREDR_ENG", "7.200"},
                  {"SREDR_ODT", "8.300"}, {"MAT", "9.400"}, {"ENG", "10.500"}, {"ODT", "11.600"},
                  {"OPETOVNE_VYUZITI", "85.46"}, {"OPETOVNA_RECYKLACE", "80.44"}}}};
    TTabulka l5{QStringLiteral("VRAK_LIST5_IMPORT"),
                QStringLiteral("ROK"),
                {{{"ID_SUB", "@sub:provoz"}, {"ROK", "2021"}, {"HMOTNOST_CELKEM", "30.988"}, {"SREDR_ZELEZO", "61.23"},
                  {"SREDR_NEZELEZO", "12.35"}, {"SREDR_LEHKA_FRAKCE", "14.56"}, {"SREDR_TEZKA_FRAKCE", "11.86"},
                  {"ZELEZO_MAT", "15.100"}, {"ZELEZO_ENG", "15.200"}, {"ZELEZO_ODT", "15.300"},
                  {"NEZELEZO_MAT", "16.100"}, {"NEZELEZO_ENG", "16.200"}, {"NEZELEZO_ODT", "16.300"},
                  {"LEHKAFRAKCE_MAT", "17.100"}, {"LEHKAFRAKCE_ENG", "17.200"}, {"LEHKAFRAKCE_ODT", "17.300"},
                  {"TEZKAFRAKCE_MAT", "18.100"}, {"TEZKAFRAKCE_ENG", "18.200"}, {"TEZKAFRAKCE_ODT", "18.300"},
                  {"CELKEM_MAT", "19.100"}, {"CELKEM_ENG", "19.200"}, {"CELKEM_ODT", "19.300"}}}};
    return {l4, l5};
}

// --- The shared user database -------------------------------------------------------

// Firms by their identification (IČO as 8 digits, ZÚJ, establishment code; the citizens
// of a municipality by its ZÚJ three times); the person "%s %s" of the surname and first
// name, which the report does not give.
TTabulka firmy(bool pObcane) {
    TTabulka t{
        QStringLiteral("FIRMA"),
        QStringLiteral("FIR_NAZEV"),
        {{{"FIR_KOD", "25596641"}, {"FIR_ZUJ", "500054"}, {"FIR_PRO", "0"}, {"FIR_NAZEV", "Alfa Odpady s.r.o."},
          {"FIR_TYP", "1"}, {"FIR_ULICE", "Dlouhá 12/3"}, {"FIR_OBEC", "Praha"}, {"FIR_PSC", "11000"},
          {"FIR_OKEC", "38110"}, {"FIR_OSOBA", " "}, {"FIR_POZN", "Poznámka hlášení"}},
         {{"FIR_KOD", "25596641"}, {"FIR_ZUJ", "500054"}, {"FIR_PRO", "CZA00001"}, {"FIR_NAZEV", "Dílna Jih"},
          {"FIR_TYP", "1"}, {"FIR_ULICE", "Krátká 5"}, {"FIR_OBEC", "Praha"}, {"FIR_PSC", "11150"},
          {"FIR_OKEC", "38110"}, {"FIR_OSOBA", " "}, {"FIR_POZN", "Poznámka hlášení"}},
         {{"FIR_KOD", "12345678"}, {"FIR_ZUJ", "500054"}, {"FIR_PRO", "CZA00077"}, {"FIR_NAZEV", "Svoz a.s."},
          {"FIR_TYP", "1"}, {"FIR_ULICE", "Polní 7/2"}, {"FIR_OBEC", "Praha"}, {"FIR_PSC", "11800"},
          {"FIR_OSOBA", " "}},
         {{"FIR_KOD", "12345678"}, {"FIR_ZUJ", "000000"}, {"FIR_PRO", "0"},
          {"FIR_NAZEV", "Svoz a.s. - sídlo (doplněno importem)"}, {"FIR_TYP", "1"}, {"FIR_OSOBA", " "}}}};
    if (pObcane)
        t.radky.push_back({{"FIR_KOD", "500054"}, {"FIR_ZUJ", "500054"}, {"FIR_PRO", "500054"},
                           {"FIR_NAZEV", "Občané obce Praha"}, {"FIR_TYP", "3"}, {"FIR_OBEC", "Praha"},
                           {"FIR_OSOBA", " "}});
    return t;
}

// A line of the reporter's establishment and the partner by their identification.
ulozenetest::TRadek odpadFirmy(const char* pPoradi, const char* pKod, const char* pKtg, const char* pNakl,
                               const char* pPlus, const char* pMinus,
                               std::initializer_list<std::pair<const char*, const char*>> pDalsi) {
    ulozenetest::TRadek r{{"ODP_ROK", "2021"},         {"ODP_EVIDKOD", "25596641"}, {"ODP_EVIDZUJ", "500054"},
                          {"ODP_EVIDPRO", "CZA00001"}, {"ODP_PORADI", pPoradi},     {"ODP_PARTKOD", "12345678"},
                          {"ODP_PARTZUJ", "500054"},   {"ODP_PARTPRO", "CZA00077"},
                          {"ODP_DATUM", "2021-12-31T23:59:59.999"},
                          {"ODP_KOD", pKod},           {"ODP_KTG", pKtg},           {"ODP_ZPNAKL", pNakl},
                          {"ODP_POZN", "IMPORT_DS2012"}};
    if (pPlus) r["ODP_MNPLUS"] = QString::fromLatin1(pPlus);
    if (pMinus) r["ODP_MNMINUS"] = QString::fromLatin1(pMinus);
    for (const auto& [k, v] : pDalsi) r[QString::fromLatin1(k)] = QString::fromUtf8(v);
    return r;
}

TTabulka odpadyFirem(std::vector<ulozenetest::TRadek> pRadky) {
    return {QStringLiteral("ODPAD"), QStringLiteral("ODP_KOD"), std::move(pRadky)};
}

// --- The landfill and the facility of 2012 ------------------------------------------

// Section 1 of the landfill, facility and transporter forms of 2012: the reporter's
// establishment away from its seat, with every field their imports read; %1 the root.
const char* kSekce1ZarSkl =
    "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>2012</rok><overovatel><orpSop><orpSopKod>1000"
    "</orpSopKod><orpSopText>Praha</orpSopText></orpSop></overovatel><ohlasovatel><cznace>38210</cznace><ohlasovatel>"
    "<ispopNazev>Skládka a.s.</ispopNazev><ispopAdresa>Dlouhá 1, Praha</ispopAdresa><ohlasovatelIdentifikatorVyber>"
    "<ic>25596641</ic></ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel><provozovna><provozovna>"
    "<nazev>Areál Dolní</nazev><icp>1000000002</icp></provozovna><umisteni><neniVSidle><orpSop><orpSopKod>1000"
    "</orpSopKod><orpSopText>Praha</orpSopText></orpSop><adresaProvozovna><adresa><adresaVyber><adresaNonIszr>"
    "<adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Polní</ulice><cisloDomovni>12</cisloDomovni>"
    "<cisloOrientacni>3</cisloOrientacni><psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa>"
    "</adresaProvozovna></neniVSidle></umisteni></provozovna><hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák"
    "</prijmeni><datumVyplneni>2013-02-10</datumVyplneni><kontakt><email>jan@example.cz</email><telefon><predvolba>"
    "+420</predvolba><cislo>123456789</cislo></telefon><fax><predvolba>+420</predvolba><cislo>987654321</cislo></fax>"
    "<mobil><predvolba>+421</predvolba><cislo>700100200</cislo></mobil></kontakt></hlaseniVyplnil></sekce1>";

// The landfill: its site, an owner of another IČO (no subject yet), section 4 with gas
// pumped and used, reclamation, a temporary closure, other capacities and either the
// three groups of a multi-group landfill or the one group of a standard one.
QString skladka(bool pVice) {
    const auto kapacita = [](const char* pProv, const char* pVoln, const char* pPlan) {
        return QStringLiteral("<provozovanaKapacitaM3>%1</provozovanaKapacitaM3><volnaKapacitaM3>%2</volnaKapacitaM3>"
                              "<planovanaKapacitaM3>%3</planovanaKapacitaM3>")
            .arg(QLatin1String(pProv), QLatin1String(pVoln), QLatin1String(pPlan));
    };
    const QString skupiny =
        pVice ? QStringLiteral("<viceskupinova><sio><je><kapacita>%1</kapacita></je></sio><soo><je><kapacita>%2"
                               "</kapacita></je></soo><sno><je><kapacita>%3</kapacita></je></sno></viceskupinova>")
                    .arg(kapacita("1000.5", "200", "3000"), kapacita("1100", "210.25", "3100"),
                         kapacita("1200", "220", "3200.75"))
              : QStringLiteral("<standardni><skladkaStandardniVyberVycet>S_OO</skladkaStandardniVyberVycet>"
                               "<skladkaOdpKapacita>%1</skladkaOdpKapacita></standardni>")
                    .arg(kapacita("1300.5", "230", "3300"));
    return QStringLiteral("<F_ODP_SKL version=\"2012\" revision=\"2\">") + QString::fromUtf8(kSekce1ZarSkl) +
           QStringLiteral("<sekce2><mistoUmisteniSkladky><obec>Dolní Ves</obec><iczuj>500054</iczuj>"
                          "</mistoUmisteniSkladky></sekce2><sekce3><majitel><majitel><ic>12345678</ic></majitel>"
                          "</majitel></sekce3><sekce4><kodSkladky>SK01</kodSkladky><identifikacniKodSkladky>CZA00123"
                          "</identifikacniKodSkladky><rokPredpokladanehoZahajeniProvozu>1995"
                          "</rokPredpokladanehoZahajeniProvozu><ukonceniProvozu><rokPredpokladanehoUkonceniProvozu>2030"
                          "</rokPredpokladanehoUkonceniProvozu></ukonceniProvozu><mistniNazevSkladky>Dolní skládka"
                          "</mistniNazevSkladky><skladkovyPlyn><jeOdcerpavan><jeVyuzivan>"
                          "<skladkovyPlynZpusobVyuzivanVyberVycet>KOGENERACE</skladkovyPlynZpusobVyuzivanVyberVycet>"
                          "<skladkovyPlynZpusobVyuzivanJiny>Vytápění skleníku</skladkovyPlynZpusobVyuzivanJiny>"
                          "</jeVyuzivan></jeOdcerpavan></skladkovyPlyn><rekultivace><probihaRekultivace>"
                          "<predpokladanyTerminUkonceni>2024-06-30</predpokladanyTerminUkonceni></probihaRekultivace>"
                          "</rekultivace><skladkaDocasneUzavrena><skladkaJeDocasneUzavrena><predpokladaneOpetovneZahajeni>"
                          "2025-03-01</predpokladaneOpetovneZahajeni></skladkaJeDocasneUzavrena></skladkaDocasneUzavrena>"
                          "<skladky><skladkaOdpVyber>") +
           skupiny +
           QStringLiteral("</skladkaOdpVyber></skladky><skladkyOstatni><skladkaOdpKapacita>") +
           kapacita("50", "5.5", "60") +
           QStringLiteral("</skladkaOdpKapacita></skladkyOstatni><stavFinancniRezervy>1000.5</stavFinancniRezervy>"
                          "</sekce4></F_ODP_SKL>");
}
QString skladkaVice() { return skladka(true); }
QString skladkaStandard() { return skladka(false); }

// The facility of 2012: its site, the owner of the reporter's IČO, section 4 with every
// field and two approved wastes (a category "O_N" is "N").
QString zarizeni2012() {
    return QStringLiteral("<F_ODP_ZAR version=\"2012\" revision=\"1\">") + QString::fromUtf8(kSekce1ZarSkl) +
           QStringLiteral(
               "<sekce2><mistoUmisteniZarizeni><obec>Horní Ves</obec><iczuj>500054</iczuj></mistoUmisteniZarizeni>"
               "</sekce2><sekce3><majitel><majitel><ic>25596641</ic></majitel></majitel></sekce3><sekce4>"
               "<druhZarizeni>ZAR1</druhZarizeni><identifikacniKodZrizeni>CZA00456</identifikacniKodZrizeni>"
               "<mobilniZarizeni>true</mobilniZarizeni><popisTechnologie>Drtič stavebních odpadů</popisTechnologie>"
               "<nazevVyrobceTechnologie>Stroje a.s.</nazevVyrobceTechnologie><datumPovoleniProvozu>2010-04-01"
               "</datumPovoleniProvozu><datumZahajeniProvozu>2010-05-15</datumZahajeniProvozu><ukonceniProvozu>"
               "<rokPredpokladanehoUkonceniProvozu>2028</rokPredpokladanehoUkonceniProvozu></ukonceniProvozu>"
               "<projektovaKapacitaTunyZaRok>1500,5</projektovaKapacitaTunyZaRok><docasneOdstavena><jeDocasneOdstavena>"
               "<datumPredpokladanehoZahajeni>2013-09-01</datumPredpokladanehoZahajeni></jeDocasneOdstavena>"
               "</docasneOdstavena><katalogOdpadu><odpadSeq><katalogoveCisloOdpadu><kod>170101</kod>"
               "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet></odpadSeq><odpadSeq>"
               "<katalogoveCisloOdpadu><kod>170106</kod></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N"
               "</kategorieOdpaduVyberVycet></odpadSeq></katalogOdpadu></sekce4></F_ODP_ZAR>");
}

// The report parameters of a reporter of the 2012 forms of section 1 above: whom the
// report names as filling it in, and the flags (none set); pList5 the year's section.
TTabulka parametryVyplnil(const char* pId, const char* pList5) {
    TTabulka t{QStringLiteral("SUB_PARAMS"), QStringLiteral("SEKCE,NAZEV"), {}};
    const auto p = [&t, pId](const char* pSekce, const char* pNazev, const char* pHodnota) {
        t.radky.push_back({{"ID_SUB", pId}, {"KOD_PROG", "OLM"}, {"SEKCE", pSekce}, {"NAZEV", pNazev},
                           {"HODNOTA", QString::fromUtf8(pHodnota)}});
    };
    for (const auto& [n, h] : {std::pair{"VYPLNIL", "Jan Novák"}, {"JMENO", "Jan"}, {"PRIJMENI", "Novák"},
                               {"MAIL", "jan@example.cz"}, {"TELEFONPREDVOLBA", "+420"}, {"TELEFON", "123456789"},
                               {"FAX", "987654321"}, {"MOBILPREDVOLBA", "+421"}, {"MOBIL", "700100200"},
                               {"SYSTEM OBCE", "0"}, {"NULOVE HLASENI", "0"}, {"ZARIZENI313", "0"}})
        p("TISK 20", n, h);
    for (const char* n : {"OBEC_KOMUNAL", "KOMUNAL", "STAVEBNI", "TEXTIL"}) p(pList5, n, "0");
    return t;
}

// The reporter's establishment (its IČP its code), the seat the seat check adds for it
// (the form gives no seat of its own) and, with pMajitel, the owner of another IČO as
// the import creates it: a seat of placeholders, as when the register does not know it,
// stored on its own (no change note).
TTabulka subjektyZarSkl(bool pMajitel) {
    TTabulka t{QStringLiteral("SUBJEKT"),
               QStringLiteral("NAZEV1"),
               {{{"ID_SUB", "@sub:provoz"}, {"ID_SUBSID", "@sub:sidlo"}, {"KOD_PRO", "1000000002"}, {"TYPSUB", "F"},
                 {"NAZEV1", "Areál Dolní"}, {"ULICE", "Polní 12/3"}, {"OBEC", "Praha"}, {"PSC", "11000"},
                 {"NUTS5", "500054"}, {"ICO", "25596641"}, {"KOD_OKEC", "38210"}, {"INFO_ZMEN", "IMPORT_DS2012"}},
                {{"ID_SUB", "@sub:sidlo"}, {"ID_SUBSID", "@sub:sidlo"}, {"KOD_PRO", "0"}, {"TYPSUB", "F"},
                 {"NAZEV1", "Areál Dolní - sídlo (doplněno importem)"}, {"NUTS5", "000000"}, {"ICO", "25596641"},
                 {"INFO_ZMEN", "IMPORT_DS2012"}}}};
    if (pMajitel)
        t.radky.push_back({{"ID_SUB", "@sub:majitel"}, {"ID_SUBSID", "@sub:majitel"}, {"KOD_PRO", "0"}, {"TYPSUB", "F"},
                           {"NAZEV1", "Sídlo firmy"}, {"NUTS5", "000000"}, {"ICO", "12345678"},
                           {"POZN", "doplněno podle DUNSEL"}});
    return t;
}

TTabulka firmyZarSkl(bool pMajitel) {
    TTabulka t{QStringLiteral("FIRMA"),
               QStringLiteral("FIR_NAZEV"),
               {{{"FIR_KOD", "25596641"}, {"FIR_ZUJ", "500054"}, {"FIR_PRO", "1000000002"}, {"FIR_NAZEV", "Areál Dolní"},
                 {"FIR_TYP", "1"}, {"FIR_ULICE", "Polní 12/3"}, {"FIR_OBEC", "Praha"}, {"FIR_PSC", "11000"},
                 {"FIR_OKEC", "38210"}, {"FIR_OSOBA", " "}},
                {{"FIR_KOD", "25596641"}, {"FIR_ZUJ", "000000"}, {"FIR_PRO", "0"},
                 {"FIR_NAZEV", "Areál Dolní - sídlo (doplněno importem)"}, {"FIR_TYP", "1"}, {"FIR_OSOBA", " "}}}};
    if (pMajitel)
        t.radky.push_back({{"FIR_KOD", "12345678"}, {"FIR_ZUJ", "000000"}, {"FIR_PRO", "0"}, {"FIR_NAZEV", "Sídlo firmy"},
                           {"FIR_TYP", "1"}, {"FIR_OSOBA", " "}, {"FIR_POZN", "doplněno podle DUNSEL"}});
    return t;
}

// The capacity groups of the landfill row: pKody the group code columns with their
// codes, each followed by its three capacities (operated, free, planned) as the report
// gives them; the column names as pSloupec of the group's suffix.
void kapacity(ulozenetest::TRadek& r, const QString& pPre, const char* pKodSloupec, const char* pKod,
              const char* pSuffix, const char* pProv, const char* pVoln, const char* pPlan) {
    r[QLatin1String(pKodSloupec)] = QLatin1String(pKod);
    r[pPre + QLatin1String("KAPPROJ") + QLatin1String(pSuffix)] = QLatin1String(pProv);
    r[pPre + QLatin1String("KAPVOLN") + QLatin1String(pSuffix)] = QLatin1String(pVoln);
    r[pPre + QLatin1String("KAPPLAN") + QLatin1String(pSuffix)] = QLatin1String(pPlan);
}

// The landfill row of the main database: the reporter's establishment, the owner, the
// codes, the site with its cadastral area and municipality, the years, gas pumped and
// its chosen use, reclamation by its date, the groups (the standard code in its hyphen
// form), other capacities as "OST" and the reserve.
std::vector<TTabulka> skladkaTabulky(bool pVice) {
    ulozenetest::TRadek r{{"ID_SUB", "@sub:provoz"},       {"PORADCIS", "1"},         {"ID_SUBMAJ", "@sub:majitel"},
                          {"KOD_SKLADKA", "SK01"},         {"KOD_IDENT", "CZA00123"}, {"NUTS5", "500054"},
                          {"KOD_KATAS", "727001"},         {"OBEC", "Dolní Ves"},    {"MISTNAZEV", "Dolní skládka"},
                          {"ROKZAHAJ", "1995"},            {"ROKUKONC", "2030"},      {"PLYNCERP", "1"},
                          {"PLYNVYUZ", "KOGENERACE"},      {"REKPROB", "1"},          {"REKUKONC", "2024-06-30"},
                          {"DATZNOVU", "2025-03-01"},      {"SKUPVICE", pVice ? "1" : "0"},
                          {"FINREZ", "1000.5"},            {"INFO_ZMEN", "IMPORT_DS2012"}};
    if (pVice) {
        kapacity(r, QString(), "SKUPOZN1", "S-IO", "1", "1000.5", "200", "3000");
        kapacity(r, QString(), "SKUPOZN2", "S-OO", "2", "1100", "210.25", "3100");
        kapacity(r, QString(), "SKUPOZN3", "S-NO", "3", "1200", "220", "3200.75");
    } else {
        kapacity(r, QString(), "SKUPOZN", "S-OO", "", "1300.5", "230", "3300");
    }
    kapacity(r, QString(), "SKUPOZNO", "OST", "O", "50", "5.5", "60");
    return {subjektyZarSkl(true), parametryVyplnil("@sub:provoz", "LIST5_2012"),
            {QStringLiteral("ZARSKLADKA"), QStringLiteral("ID_SUB"), {r}}, prazdna("ODPEVI")};
}

// In the shared user database: the reporter's and the owner's firm codes, the standard
// group code as the report gives it, reclamation by its element.
std::vector<TTabulka> skladkaFiremTabulky(bool pVice) {
    ulozenetest::TRadek r{{"SKA_KTS", "727001"},          {"SKA_PORADI", "1"},           {"SKA_IDENT", "CZA00123"},
                          {"SKA_FIRKOD", "25596641"},      {"SKA_FIRZUJ", "500054"},      {"SKA_FIRPRO", "1000000002"},
                          {"SKA_MAJKOD", "12345678"},      {"SKA_MAJZUJ", "000000"},      {"SKA_MAJPRO", "0"},
                          {"SKA_ZUJ", "500054"},           {"SKA_KOD", "SK01"},           {"SKA_NAZEV", "Dolní skládka"},
                          {"SKA_ROKZAHAJ", "1995"},        {"SKA_ROKUKONC", "2030"},      {"SKA_PLYNCERP", "1"},
                          {"SKA_PLYNVYUZ", "KOGENERACE"},  {"SKA_REKPROB", "1"},          {"SKA_DATUKONCREK", "2024-06-30"},
                          {"SKA_DATZNOVA", "2025-03-01"},  {"SKA_SKUPVICE", pVice ? "1" : "0"},
                          {"SKA_FINREZ", "1000.5"}};
    const QString pre = QStringLiteral("SKA_");
    if (pVice) {
        kapacity(r, pre, "SKA_SKUP1", "S-IO", "1", "1000.5", "200", "3000");
        kapacity(r, pre, "SKA_SKUP2", "S-OO", "2", "1100", "210.25", "3100");
        kapacity(r, pre, "SKA_SKUP3", "S-NO", "3", "1200", "220", "3200.75");
    } else {
        kapacity(r, pre, "SKA_SKUP1", "S_OO", "1", "1300.5", "230", "3300");
    }
    kapacity(r, pre, "SKA_SKUPO", "OST", "O", "50", "5.5", "60");
    return {firmyZarSkl(true), {QStringLiteral("SKLADKA"), QStringLiteral("SKA_PORADI"), {r}}, prazdna("ODPAD")};
}

// The facility of 2012 in the main database: the owner of the reporter's IČO is the
// reporter's seat; the capacity as its text gives it; the approved wastes of kind "Z".
std::vector<TTabulka> zarizeniTabulky() {
    TTabulka zar{QStringLiteral("ZARIZENI"),
                 QStringLiteral("ID_SUB"),
                 {{{"ID_SUB", "@sub:provoz"}, {"PORADCIS", "1"}, {"ID_SUBMAJ", "@sub:sidlo"}, {"KOD_ZARIZ", "ZAR1"},
                   {"KOD_IDENT", "CZA00456"}, {"NUTS5", "500054"}, {"OBEC", "Horní Ves"}, {"MOBILNI", "1"},
                   {"TECHNAZ", "Drtič stavebních odpadů"}, {"TECHVYR", "Stroje a.s."}, {"KAPPROJ", "1500.5"},
                   {"DATPOVOL", "2010-04-01"}, {"DATZAHAJ", "2010-05-15"}, {"ROKUKONC", "2028"},
                   {"DATZNOVU", "2013-09-01"}}}};
    TTabulka schval{QStringLiteral("SCHVALODP"), QStringLiteral("KOD_ODP"), {}};
    for (const auto& [kod, ktg] : {std::pair{"170101", "O"}, {"170106", "N"}})
        schval.radky.push_back({{"ID_SUB", "@sub:provoz"}, {"PORADCIS", "1"}, {"TYPZAR", "Z"}, {"KOD_ODP", kod},
                                {"KTG", ktg}, {"SCHVALENO", "1"}});
    return {subjektyZarSkl(false), parametryVyplnil("@sub:provoz", "LIST5_2012"), zar, schval, prazdna("ODPEVI")};
}

// In the shared user database: the ORP of the reporter's ZÚJ on the facility and on its
// wastes, the owner's codes the reporter's; the municipality's name is not stored.
std::vector<TTabulka> zarizeniFiremTabulky() {
    TTabulka zar{QStringLiteral("ZARIZENI"),
                 QStringLiteral("ZAR_PORADI"),
                 {{{"ZAR_ORP", "1000"}, {"ZAR_PORADI", "1"}, {"ZAR_IDENT", "CZA00456"}, {"ZAR_FIRKOD", "25596641"},
                   {"ZAR_FIRZUJ", "500054"}, {"ZAR_FIRPRO", "1000000002"}, {"ZAR_MAJKOD", "25596641"},
                   {"ZAR_MAJZUJ", "500054"}, {"ZAR_MAJPRO", "1000000002"}, {"ZAR_ZUJ", "500054"}, {"ZAR_KOD", "ZAR1"},
                   {"ZAR_KAPACITA", "1500.5"}, {"ZAR_TECHPOP", "Drtič stavebních odpadů"},
                   {"ZAR_TECHVYR", "Stroje a.s."}, {"ZAR_MOBILNI", "1"}, {"ZAR_DATPOVOL", "2010-04-01"},
                   {"ZAR_DATZAHAJ", "2010-05-15"}, {"ZAR_DATZNOVA", "2013-09-01"}, {"ZAR_ROKUKONC", "2028"}}}};
    TTabulka pov{QStringLiteral("POVODPZAR"), QStringLiteral("POZ_KOD"), {}};
    for (const auto& [kod, ktg] : {std::pair{"170101", "O"}, {"170106", "N"}})
        pov.radky.push_back({{"POZ_ORP", "1000"}, {"POZ_PORADI", "1"}, {"POZ_KOD", kod}, {"POZ_KTG", ktg}});
    return {firmyZarSkl(false), zar, pov, prazdna("ODPAD")};
}

// --- The forms of the 2015 edition: the facility and the transporter ---------------

// A company at its seat, with every field of the seat address the import reads (the
// three house numbers, region and district) and whom the report names as filling it
// in; %1 the root, %2 section 2. The ZÚJ's name in the report is not the code-book's.
QString zprava2015(const char* pKoren, const char* pSekce2) {
    return QStringLiteral(
               "<%1 version=\"2015\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
               "<rok>2016</rok><overovatel><kod>CZ010</kod></overovatel><ohlasovatel><spolecnostVyber><pravnickaOsoba>"
               "<nazev>Recyklace s.r.o.</nazev><ic>25596641</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber>"
               "<adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha 1</zujNazev><ulice>Dlouhá</ulice>"
               "<cisloPopisne>12</cisloPopisne><cisloDomovni>7</cisloDomovni><cisloOrientacni>3</cisloOrientacni>"
               "<psc>11000</psc><krajKod>19</krajKod><krajNazev>Hlavní město Praha</krajNazev><okresKod>3100</okresKod>"
               "<okresNazev>Praha</okresNazev></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><datumVyplneni>2016-02-10</datumVyplneni>"
               "<kontakt><email>eva@example.cz</email><telefon><predvolba>+420</predvolba><cislo>222333444</cislo>"
               "</telefon><fax><predvolba>+420</predvolba><cislo>222333445</cislo></fax><mobil><predvolba>+421"
               "</predvolba><cislo>777888999</cislo></mobil></kontakt></hlaseniVyplnil></sekce1>%2</%1>")
        .arg(QLatin1String(pKoren), QLatin1String(pSekce2));
}

// The facility report of 2015 with the sections the import does not store.
QString zarizeni2015() {
    return zprava2015("F_ODP_ZARIZENI", "<sekce2><icz>CZA00777</icz></sekce2>");
}

// The transporter's notification of 2015 with its event.
QString dopravce2015() {
    return zprava2015("F_ODP_DO",
                      "<sekce2><datumVyber><datumZahajeniProvozu><datum>2016-02-01</datum></datumZahajeniProvozu>"
                      "</datumVyber></sekce2>");
}

// The company stored at its seat: its name, the street with the house numbers in their
// order, the report's municipality name; no economic activity, no note.
TTabulka subjekt2015() {
    return {QStringLiteral("SUBJEKT"),
            QStringLiteral("NAZEV1"),
            {{{"ID_SUB", "@sub:sidlo"}, {"ID_SUBSID", "@sub:sidlo"}, {"KOD_PRO", "0"}, {"TYPSUB", "F"},
              {"NAZEV1", "Recyklace s.r.o."}, {"ULICE", "Dlouhá 12/7/3"}, {"OBEC", "Praha 1"}, {"PSC", "11000"},
              {"NUTS5", "500054"}, {"ICO", "25596641"}, {"INFO_ZMEN", "IMPORT_DS2012"}}}};
}

TTabulka firma2015() {
    return {QStringLiteral("FIRMA"),
            QStringLiteral("FIR_NAZEV"),
            {{{"FIR_KOD", "25596641"}, {"FIR_ZUJ", "500054"}, {"FIR_PRO", "0"}, {"FIR_NAZEV", "Recyklace s.r.o."},
              {"FIR_TYP", "1"}, {"FIR_ULICE", "Dlouhá 12/7/3"}, {"FIR_OBEC", "Praha 1"}, {"FIR_PSC", "11000"},
              {"FIR_OSOBA", " "}}}};
}

// The report parameters under the seat: with pVyplnil whom the report names (the
// facility form reads it, the transporter's takes none), the flags always.
TTabulka parametry2015(bool pVyplnil) {
    TTabulka t{QStringLiteral("SUB_PARAMS"), QStringLiteral("SEKCE,NAZEV"), {}};
    const auto p = [&t](const char* pSekce, const char* pNazev, const char* pHodnota) {
        t.radky.push_back({{"ID_SUB", "@sub:sidlo"}, {"KOD_PROG", "OLM"}, {"SEKCE", pSekce}, {"NAZEV", pNazev},
                           {"HODNOTA", QString::fromUtf8(pHodnota)}});
    };
    if (pVyplnil)
        for (const auto& [n, h] : {std::pair{"VYPLNIL", "Eva Malá"}, {"JMENO", "Eva"}, {"PRIJMENI", "Malá"},
                                   {"MAIL", "eva@example.cz"}, {"TELEFONPREDVOLBA", "+420"}, {"TELEFON", "222333444"},
                                   {"FAX", "222333445"}, {"MOBILPREDVOLBA", "+421"}, {"MOBIL", "777888999"}})
            p("TISK 20", n, h);
    for (const char* n : {"SYSTEM OBCE", "NULOVE HLASENI", "ZARIZENI313"}) p("TISK 20", n, "0");
    for (const char* n : {"OBEC_KOMUNAL", "KOMUNAL", "STAVEBNI", "TEXTIL"}) p("LIST5_2016", n, "0");
    return t;
}

// The transporter row of the seat, which is its own seat: no date, no vehicle counts
// nor person (the form carries none), "()" for the telephone and the fax.
TTabulka dopravce2015Radek() {
    return {QStringLiteral("DOPRAVCE"),
            QStringLiteral("ICO"),
            {{{"ID_DOP", "@dop:1"}, {"ICO", "25596641"}, {"KOD_PRO", "0"}, {"DOP_NAZEV", "Recyklace s.r.o."},
              {"DOP_ULICE", "Dlouhá 12/7/3"}, {"DOP_OBEC", "Praha 1"}, {"DOP_PSC", "11000"}, {"DOP_ORP", "1000"},
              {"DOP_NUTS5", "500054"}, {"DOP_OKEC", ""}, {"PRO_NAZEV", "Recyklace s.r.o."},
              {"PRO_ULICE", "Dlouhá 12/7/3"}, {"PRO_OBEC", "Praha 1"}, {"PRO_PSC", "11000"}, {"PRO_ORP", "1000"},
              {"PRO_NUTS5", "500054"}, {"VYPLNIL", ""}, {"MAIL", ""}, {"TEL", "()"}, {"FAX", "()"}, {"POZN", ""},
              {"DOP_POCVOZ", ""}, {"INFO_ZMEN", "IMPORT_DS2012"}}}};
}

// One kind of report in one layout: its database, what the import is given, and the
// tables it must leave.
struct TPripad {
    const char* nazev;
    const char* soubor;  // the database file, whose name tells the layout
    QString (*skript)();
    QString (*zprava)();
    std::vector<TTabulka> tabulky;
    int typEvi = -1;  // the caller's kind of evidence (4: the vehicle lists are stored)
};

std::vector<TPripad> pripady() {
    const char* hlavni = "dbtlm.fdb";
    const char* sdilena = "vazivir.fdb";
    return {
        {"produkce, hlavní databáze", hlavni, fixtures::datasetyDbScript, produkce,
         {subjekty(false),
          odpady({odpad("@odp:1", "200399", "O", "BN30", "12.500000", nullptr, {{"ID_UPRES", "@upres:1"}}),
                  odpad("@odp:2", "200101", "N", "AN3", nullptr, "4.250000", {})}),
          povolene({povoleni("200399", "O", "OSV-1", "z kanceláří"), povoleni("200101", "N", "OSV-2")}),
          parametry("20_383/2001", true),
          {QStringLiteral("SUB_ODP_KOMUNAL"), QStringLiteral("KOD_ODP"), {{{"ID_SUB", "@sub:provoz"}, {"KOD_ODP", "200301"}}}},
          prazdna("HLAS_COV"), prodSkladka(), prodSkladka2()}},
        {"produkce se všemi seznamy, standardní skládka, hlavní databáze", hlavni, fixtures::datasetyDbScript,
         produkceUplnaStandardni,
         [] {
             std::vector<TTabulka> t{
                 subjekty(false),
                 odpady({odpad("@odp:1", "200399", "O", "BN30", "12.500000", nullptr, {{"ID_UPRES", "@upres:1"}}),
                         odpad("@odp:2", "200101", "N", "AN3", nullptr, "4.250000", {})}),
                 povolene({povoleni("200399", "O", "OSV-1", "z kanceláří"), povoleni("200101", "N", "OSV-2")}),
                 parametry("20_383/2001", true)};
             for (TTabulka& l : prodListy(false)) t.push_back(std::move(l));
             return t;
         }()},
        {"produkce se všemi seznamy, víceskupinová skládka, hlavní databáze", hlavni, fixtures::datasetyDbScript,
         produkceUplnaViceskupinova,
         [] {
             std::vector<TTabulka> t{
                 subjekty(false),
                 odpady({odpad("@odp:1", "200399", "O", "BN30", "12.500000", nullptr, {{"ID_UPRES", "@upres:1"}}),
                         odpad("@odp:2", "200101", "N", "AN3", nullptr, "4.250000", {})}),
                 povolene({povoleni("200399", "O", "OSV-1", "z kanceláří"), povoleni("200101", "N", "OSV-2")}),
                 parametry("20_383/2001", true)};
             for (TTabulka& l : prodListy(true)) t.push_back(std::move(l));
             return t;
         }()},
        // A zero report's landfill table: its values and the copy's base name, not the
        // content (that only a report's own landfill table carries).
        {"produkce s nulovým hlášením skládky, hlavní databáze", hlavni, fixtures::datasetyDbScript,
         produkceNulovaSkladka,
         [] {
             ulozenetest::TRadek t1{{"ID_SUB", "@sub:provoz"}, {"ROK", "2021"}, {"FIN_REZERVA", "0.0000"},
                                    {"ZAPLACENE_POPLATKY", "0.0000"}, {"PRILOHA_NAZEV_SOUBORU", "nula.pdf"},
                                    {"VICESKUPINOVA", "0"}, {"JS_OZNACENI", "S-IO"}, {"JS_VK_M3", "70"},
                                    {"JS_VK_T", "65"}};
             for (const char* k : {"VS_SIO_VK", "VS_SOO_VK", "VS_SNO_VK"})
                 for (const char* j : {"_M3", "_T"}) t1[QLatin1String(k) + QLatin1String(j)] = QStringLiteral("0");
             return std::vector<TTabulka>{
                 subjekty(false),
                 odpady({odpad("@odp:1", "200399", "O", "BN30", "12.500000", nullptr, {{"ID_UPRES", "@upres:1"}}),
                         odpad("@odp:2", "200101", "N", "AN3", nullptr, "4.250000", {})}),
                 povolene({povoleni("200399", "O", "OSV-1", "z kanceláří"), povoleni("200101", "N", "OSV-2")}),
                 parametry("20_383/2001", true),
                 {QStringLiteral("SUB_ODP_KOMUNAL"), QStringLiteral("KOD_ODP"),
                  {{{"ID_SUB", "@sub:provoz"}, {"KOD_ODP", "200301"}}}},
                 prazdna("HLAS_COV"),
                 {QStringLiteral("SKLADKA_TAB1"), QStringLiteral("ROK"), {t1}},
                 prodSkladka2()};
         }()},
        // The shared user database keeps the sludge of the lists; no municipal wastes nor
        // landfill.
        {"produkce se všemi seznamy, sdílená databáze", sdilena, fixtures::vazivirDatasetyScript,
         produkceUplnaStandardni,
         {firmy(false),
          odpadyFirem({odpadFirmy("@odp:1", "200399", "O", "BN30", "12.5", nullptr, {{"ODP_UPRES", "z kanceláří"}}),
                       odpadFirmy("@odp:2", "200101", "N", "AN3", nullptr, "4.25", {})}),
          kaly()}},
        {"produkce, sdílená databáze", sdilena, fixtures::vazivirDatasetyScript, produkce,
         {firmy(false),
          odpadyFirem({odpadFirmy("@odp:1", "200399", "O", "BN30", "12.5", nullptr, {{"ODP_UPRES", "z kanceláří"}}),
                       odpadFirmy("@odp:2", "200101", "N", "AN3", nullptr, "4.25", {})}),
          prazdna("KAL")}},
        {"autovraky, hlavní databáze", hlavni, fixtures::datasetyVrakyDbScript, vraky,
         {subjekty(true),
          odpady({odpad("@odp:1", "160104", "N", "BN30", "2.500000", nullptr,
                        {{"VRAK_ZNACKA", "Škoda"}, {"MN_KUS", "3"}, {"VRAK_DRUH", "V"}}),
                  odpad("@odp:2", "160106", "O", "AN3", nullptr, "0.750000", {{"VRAK_DRUH", "O"}})}),
          povolene({povoleni("160104", "N", "OSV-3"), povoleni("160106", "O", "OSV-4")}),
          parametry("4_352/2008", false), prazdna("SUB_ODP_KOMUNAL"), prazdna("HLAS_COV"), prazdna("SKLADKA_TAB1"),
          prazdna("VRAK_LIST4_IMPORT"), prazdna("VRAK_LIST5_IMPORT")}},
        {"autovraky, sdílená databáze", sdilena, fixtures::vazivirDatasetyScript, vraky,
         {firmy(true),
          odpadyFirem({odpadFirmy("@odp:1", "160104", "N", "BN30", "2.5", nullptr,
                                  {{"ODP_VRKZNACKA", "Škoda"}, {"ODP_VRKPOCET", "3"}, {"ODP_VRKKTG", "V"}}),
                       odpadFirmy("@odp:2", "160106", "O", "AN3", nullptr, "0.75", {{"ODP_VRKKTG", "O"}})})}},
        // Lists 4 and 5 are stored for the vehicle evidence (4) of the main database; the
        // year of the lines and lists is the report's (section 1), not the schema's.
        {"autovraky se seznamy 4 a 5, hlavní databáze", hlavni, fixtures::datasetyVrakyDbScript, vrakySeznamy,
         [] {
             std::vector<TTabulka> t{
                 subjekty(true),
                 odpady({odpad("@odp:1", "160104", "N", "BN30", "2.500000", nullptr,
                               {{"VRAK_ZNACKA", "Škoda"}, {"MN_KUS", "3"}, {"VRAK_DRUH", "V"}}),
                         odpad("@odp:2", "160106", "O", "AN3", nullptr, "0.750000", {{"VRAK_DRUH", "O"}})}),
                 povolene({povoleni("160104", "N", "OSV-3"), povoleni("160106", "O", "OSV-4")}),
                 parametry("4_352/2008", false), prazdna("SUB_ODP_KOMUNAL"), prazdna("HLAS_COV"),
                 prazdna("SKLADKA_TAB1")};
             for (TTabulka& l : vrakySeznamyTabulky()) t.push_back(std::move(l));
             return t;
         }(),
         4},
        // The shared user database has no vehicle lists: the evidence of 4 stores the lines.
        {"autovraky se seznamy 4 a 5, sdílená databáze", sdilena, fixtures::vazivirDatasetyScript, vrakySeznamy,
         {firmy(true),
          odpadyFirem({odpadFirmy("@odp:1", "160104", "N", "BN30", "2.5", nullptr,
                                  {{"ODP_VRKZNACKA", "Škoda"}, {"ODP_VRKPOCET", "3"}, {"ODP_VRKKTG", "V"}}),
                       odpadFirmy("@odp:2", "160106", "O", "AN3", nullptr, "0.75", {{"ODP_VRKKTG", "O"}})})},
         4},
        {"elektrozařízení, hlavní databáze", hlavni, fixtures::datasetyVrakyDbScript, elektro,
         {subjekty(true),
          odpady({odpad("@odp:1", "200135", "N", "BN30", "2.500000", nullptr, {{"ELEKTROSKUP", "4"}}),
                  odpad("@odp:2", "200136", "O", "AN3", nullptr, "1.500000", {{"ELEKTROSKUP", "5"}})}),
          povolene({povoleni("200135", "N", "OSV-5"), povoleni("200136", "O", "OSV-6")}),
          parametry("8_352/2005", false), prazdna("SUB_ODP_KOMUNAL"), prazdna("HLAS_COV"), prazdna("SKLADKA_TAB1")}},
        {"elektrozařízení, sdílená databáze", sdilena, fixtures::vazivirDatasetyScript, elektro,
         {firmy(true),
          odpadyFirem({odpadFirmy("@odp:1", "200135", "N", "BN30", "2.5", nullptr, {{"ODP_ELSKUP", "4"}}),
                       odpadFirmy("@odp:2", "200136", "O", "AN3", nullptr, "1.5", {{"ODP_ELSKUP", "5"}})})}},
        // The shared user database holds no municipalities nor quantities: the composting
        // import refuses it (kompost_test).
        {"kompostárna, hlavní databáze", hlavni, fixtures::kompostDbScript, kompost, kompostTabulky()},
        {"kompostárna 2022, hlavní databáze", hlavni, fixtures::kompostDbScript, kompost2022, kompostTabulky()},
        {"kompostárna 2023 (schéma 2024), hlavní databáze", hlavni, fixtures::kompostDbScript, kompost2024,
         kompostTabulky()},
        {"dopravce 2012, hlavní databáze", hlavni, fixtures::dopravceDbScript, dopravce, dopravceTabulky()},
        {"dopravce 2012, sdílená databáze", sdilena, fixtures::vazivirDopravceScript, dopravce,
         {dopravceFirmy(), prazdna("ODPAD")}},
        {"skládka víceskupinová, hlavní databáze", hlavni, fixtures::zarizeniDbScript, skladkaVice, skladkaTabulky(true)},
        {"skládka víceskupinová, sdílená databáze", sdilena, fixtures::vazivirZarizeniScript, skladkaVice,
         skladkaFiremTabulky(true)},
        {"skládka standardní, hlavní databáze", hlavni, fixtures::zarizeniDbScript, skladkaStandard,
         skladkaTabulky(false)},
        {"skládka standardní, sdílená databáze", sdilena, fixtures::vazivirZarizeniScript, skladkaStandard,
         skladkaFiremTabulky(false)},
        {"zařízení 2012, hlavní databáze", hlavni, fixtures::zarizeniDbScript, zarizeni2012, zarizeniTabulky()},
        {"zařízení 2012, sdílená databáze", sdilena, fixtures::vazivirZarizeniScript, zarizeni2012,
         zarizeniFiremTabulky()},
        // The facility report of 2015 stores the reporter and its parameters only.
        {"zařízení 2015, hlavní databáze", hlavni, fixtures::zarizeni2015DbScript, zarizeni2015,
         {subjekt2015(), parametry2015(true), prazdna("ZARIZENI"), prazdna("SCHVALODP"), prazdna("ODPEVI")}},
        {"zařízení 2015, sdílená databáze", sdilena, fixtures::vazivirZarizeniScript, zarizeni2015,
         {firma2015(), prazdna("ZARIZENI"), prazdna("POVODPZAR"), prazdna("ODPAD")}},
        {"dopravce 2015, hlavní databáze", hlavni, fixtures::dopravceDbScript, dopravce2015,
         {subjekt2015(), parametry2015(false), dopravce2015Radek(), prazdna("ODPEVI")}},
        // The shared database keeps nothing of the notification beyond the firm: no
        // vehicle count.
        {"dopravce 2015, sdílená databáze", sdilena, fixtures::vazivirDopravceScript, dopravce2015,
         {firma2015(), prazdna("ODPAD")}},
    };
}

void ciselniky(NamedTestDb& d, bool pHlavni) {
    if (pHlavni) {
        d.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('1000', 'Praha')"));
        d.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        d.exec(QStringLiteral("insert into KATASTR (KOD_KATAS, NUTS5, NAZEV) values ('727001', '500054', 'Staré Město')"));
        return;
    }
    d.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha', '1000')"));
    d.exec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('38110', 'Shromažďování odpadů')"));
    d.exec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('49410', 'Silniční nákladní doprava')"));
    d.exec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('38210', 'Odstraňování odpadů')"));
    d.exec(QStringLiteral("insert into KATASTR (KTS_KOD, KTS_ZUJ) values ('727001', '500054')"));
}

TEST(Ulozene, EveryColumnTheImportWritesHoldsWhatTheReportGives) {
    QTemporaryDir dir;
    datasetytest::BoxyOk boxy;
    for (const TPripad& p : pripady()) {
        SCOPED_TRACE(p.nazev);
        NamedTestDb d(QString::fromLatin1(p.soubor), p.skript());
        ciselniky(d, QLatin1String(p.soubor) == QLatin1String("dbtlm.fdb"));
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [&d](db::Database*& x) { x = &d.db(); },
            [](QString& u) { u = QStringLiteral("novak"); });
        const QString f = dir.filePath(QStringLiteral("zprava.xml"));
        {
            QFile s(f);
            ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
            s.write(p.zprava().toUtf8());
        }
        // Through the class choice, as a caller creates the data set.
        const std::unique_ptr<TDS2012> ds = TDS2012::GetStandard(f);
        ASSERT_NE(ds, nullptr);
        ds->SetDb(&d.db());
        ds->TypEvi = qint16(p.typEvi);
        boxy.texty.clear();
        const auto pred = ulozenetest::obsahTabulek(d.db());
        ASSERT_TRUE(ds->ImportData(&d.db(), nullptr)) << boxy.vse().toStdString();
        EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
        EXPECT_TRUE(ulozenetest::porovnej(d.db(), p.tabulky));
        // Nothing is written where the table of the form does not look.
        EXPECT_TRUE(ulozenetest::jenJmenovane(pred, ulozenetest::obsahTabulek(d.db()), p.tabulky));
        TGeh::p_Clear();
    }
}

}  // namespace
