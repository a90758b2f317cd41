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
#include "fixtures/DatasetyDb.h"
#include "uDS2012_prod.h"
#include "uGlobalEventHandler.h"

namespace {

using ulozenetest::TTabulka;

// The production report of 2021 with every field the import reads.
const char* kProdukce =
    "<F_ODP_PROD version=\"2021\" revision=\"1\"><sekce1><rok>2021</rok>"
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
    "<poznamka>Poznámka hlášení</poznamka></sekce1>"
    "<sekce2>"
    "<odpadSeq><katalogoveCisloOdpadu><kod>200399</kod><nazev>Jiný komunální odpad / z kanceláří</nazev>"
    "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
    "<bilanceSeq><partnerIndex>1</partnerIndex><kodZpusobuNakladani><kod>BN30</kod></kodZpusobuNakladani>"
    "<mnozstviOdpadu><celkem>12.5</celkem><zTohoDleSloupce7>2.5</zTohoDleSloupce7></mnozstviOdpadu>"
    "<osvedceniPo01012016><cisloOsvedceni>OSV-1</cisloOsvedceni></osvedceniPo01012016></bilanceSeq></odpadSeq>"
    "<odpadSeq><katalogoveCisloOdpadu><kod>200101</kod><nazev>Papír a lepenka</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet>"
    "<bilanceSeq><partnerIndex>1</partnerIndex><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
    "<mnozstviOdpadu><zTohoDleSloupce7>4.25</zTohoDleSloupce7></mnozstviOdpadu>"
    "<osvedceniPred01012016><cisloOsvedceni>OSV-2</cisloOsvedceni></osvedceniPred01012016></bilanceSeq></odpadSeq>"
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>12345678</ic><icz><icz>CZA00077</icz></icz>"
    "<nazev>Svoz a.s.</nazev><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne><cisloOrientacni>2</cisloOrientacni>"
    "<obecNazev>Praha</obecNazev><psc>11800</psc><iczuj>500054</iczuj></subjekt></partner></partnerSeq>"
    "</sekce2></F_ODP_PROD>";

// --- The main program database ------------------------------------------------------

// The reporter's seat and establishment (the establishment takes its seat's kind), the
// partner (an establishment by its IČZ) and the seat the import adds for it.
const TTabulka kProdSubjekty{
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
     {{"ID_SUB", "@sub:partner"}, {"ID_SUBSID", "@sub:partnerSidlo"}, {"KOD_PRO", "CZA00077"}, {"ICZ", "CZA00077"},
      {"TYPSUB", "F"}, {"NAZEV1", "Svoz a.s."}, {"ULICE", "Polní 7/2"}, {"OBEC", "Praha"}, {"PSC", "11800"},
      {"NUTS5", "500054"}, {"ICO", "12345678"}, {"INFO_ZMEN", "IMPORT_DS2012"}},
     {{"ID_SUB", "@sub:partnerSidlo"}, {"ID_SUBSID", "@sub:partnerSidlo"}, {"KOD_PRO", "0"}, {"TYPSUB", "F"},
      {"NAZEV1", "Svoz a.s. - sídlo (doplněno importem)"}, {"NUTS5", "000000"}, {"ICO", "12345678"},
      {"INFO_ZMEN", "IMPORT_DS2012"}}}};

// The balance lines: the "+" quantity of the first (above 0, so its "-" is not stored),
// the "-" of the second; the refinement of the "99" waste through its permit row.
const TTabulka kProdOdpady{
    QStringLiteral("ODPEVI"),
    QStringLiteral("KOD_ODP"),
    {{{"ID_ODPEVI", "@odp:1"}, {"ID_SUB", "@sub:provoz"}, {"ID_SUBP", "@sub:partner"}, {"KOD_ODP", "200399"},
      {"KTG", "O"}, {"KOD_NAKL", "BN30"}, {"MN_PLUS", "12.500000"}, {"DATUM", "2021-12-31T23:59:59.999"},
      {"ID_UPRES", "@upres:1"}, {"INFO_ZMEN", "IMPORT_DS2012"}},
     {{"ID_ODPEVI", "@odp:2"}, {"ID_SUB", "@sub:provoz"}, {"ID_SUBP", "@sub:partner"}, {"KOD_ODP", "200101"},
      {"KTG", "N"}, {"KOD_NAKL", "AN3"}, {"MN_MINUS", "4.250000"}, {"DATUM", "2021-12-31T23:59:59.999"},
      {"ID_UPRES", "0"}, {"INFO_ZMEN", "IMPORT_DS2012"}}}};

// The refinement and certificate of each line in the reporter's permit row of the waste.
const TTabulka kProdPovoleni{
    QStringLiteral("POVOLODP"),
    QStringLiteral("KOD_ODP"),
    {{{"ID_SUB", "@sub:provoz"}, {"KOD_ODP", "200399"}, {"KTG", "O"}, {"ID_UPRES", "@upres:1"},
      {"UPRES", "z kanceláří"}, {"OSVED", "OSV-1"}},
     {{"ID_SUB", "@sub:provoz"}, {"KOD_ODP", "200101"}, {"KTG", "N"}, {"OSVED", "OSV-2"}}}};

// The report parameters: the establishment's, and the kind of subject under the seat;
// empty values are not written, flags always.
TTabulka prodParametry() {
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
    p("@sub:provoz", tisk, "SYSTEM OBCE", "1");  // a municipal waste is listed
    p("@sub:provoz", tisk, "TYPHLASENI", "20_383/2001");
    p("@sub:provoz", tisk, "PID", "CZ123456");
    p("@sub:provoz", tisk, "NULOVE HLASENI", "0");
    p("@sub:provoz", tisk, "ZARIZENI313", "0");  // no register database
    // Without section 5 and without the answer of the municipal system: no system.
    for (const char* n : {"OBEC_KOMUNAL", "KOMUNAL", "STAVEBNI", "TEXTIL"}) p("@sub:provoz", "LIST5_2021", n, "0");
    p("@sub:sidlo", tisk, "TYPSUBJEKTU", "PRAVNICKA_OSOBA");
    return t;
}

const TTabulka kProdKomunalni{QStringLiteral("SUB_ODP_KOMUNAL"),
                              QStringLiteral("KOD_ODP"),
                              {{{"ID_SUB", "@sub:provoz"}, {"KOD_ODP", "200301"}}}};

// The report has no landfill section: the landfill record is stored cleared (amounts 0,
// texts empty, not a multi-group landfill) for the reporter's establishment and year.
TTabulka prodSkladka() {
    ulozenetest::TRadek r{{"ID_SUB", "@sub:provoz"}, {"ROK", "2021"}, {"FIN_REZERVA", "0.0000"},
                          {"ZAPLACENE_POPLATKY", "0.0000"}, {"JS_OZNACENI", ""}, {"VICESKUPINOVA", "0"}};
    for (const char* k : {"JS_VK", "VS_SIO_VK", "VS_SOO_VK", "VS_SNO_VK"})
        for (const char* j : {"_M3", "_T"}) r[QLatin1String(k) + QLatin1String(j)] = QStringLiteral("0");
    return {QStringLiteral("SKLADKA_TAB1"), QStringLiteral("ROK"), {r}};
}

// --- The shared user database -------------------------------------------------------

// Firms by their identification (IČO as 8 digits, ZÚJ, establishment code); the person
// "%s %s" of the surname and first name, which the report does not give.
const TTabulka kProdFirmy{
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

// The lines with the reporter's establishment and the partner by their identification.
const TTabulka kProdOdpadyFirem{
    QStringLiteral("ODPAD"),
    QStringLiteral("ODP_KOD"),
    {{{"ODP_ROK", "2021"}, {"ODP_EVIDKOD", "25596641"}, {"ODP_EVIDZUJ", "500054"}, {"ODP_EVIDPRO", "CZA00001"},
      {"ODP_PORADI", "@odp:1"}, {"ODP_PARTKOD", "12345678"}, {"ODP_PARTZUJ", "500054"}, {"ODP_PARTPRO", "CZA00077"},
      {"ODP_DATUM", "2021-12-31T23:59:59.999"}, {"ODP_KOD", "200399"}, {"ODP_KTG", "O"}, {"ODP_UPRES", "z kanceláří"},
      {"ODP_ZPNAKL", "BN30"}, {"ODP_MNPLUS", "12.5"}, {"ODP_POZN", "IMPORT_DS2012"}},
     {{"ODP_ROK", "2021"}, {"ODP_EVIDKOD", "25596641"}, {"ODP_EVIDZUJ", "500054"}, {"ODP_EVIDPRO", "CZA00001"},
      {"ODP_PORADI", "@odp:2"}, {"ODP_PARTKOD", "12345678"}, {"ODP_PARTZUJ", "500054"}, {"ODP_PARTPRO", "CZA00077"},
      {"ODP_DATUM", "2021-12-31T23:59:59.999"}, {"ODP_KOD", "200101"}, {"ODP_KTG", "N"}, {"ODP_ZPNAKL", "AN3"},
      {"ODP_MNMINUS", "4.25"}, {"ODP_POZN", "IMPORT_DS2012"}}}};

// One kind of report in one layout: its database, what the import is given, and the
// tables it must leave.
struct TPripad {
    const char* nazev;
    const char* soubor;  // the database file, whose name tells the layout
    QString (*skript)();
    std::function<void(NamedTestDb&)> ciselniky;
    const char* zprava;
    std::function<std::unique_ptr<TDS2012>(const QString&, db::Database*)> trida;
    std::vector<TTabulka> tabulky;
};

const auto hlavniCiselniky = [](NamedTestDb& d) {
    d.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
};
const auto sdileneCiselniky = [](NamedTestDb& d) {
    d.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha', '1000')"));
    d.exec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('38110', 'Shromažďování odpadů')"));
};

template <class T>
std::unique_ptr<TDS2012> trida(const QString& f, db::Database* d) {
    return std::make_unique<T>(f, d, QStringLiteral("novak"), nullptr);
}

std::vector<TPripad> pripady() {
    return {
        {"produkce, hlavní databáze", "dbtlm.fdb", fixtures::datasetyDbScript, hlavniCiselniky, kProdukce, trida<TDS2012_prod>,
         {kProdSubjekty, kProdOdpady, kProdPovoleni, prodParametry(), kProdKomunalni,
          TTabulka{QStringLiteral("HLAS_COV"), QString(), {}}, prodSkladka()}},
        {"produkce, sdílená databáze", "vazivir.fdb", fixtures::vazivirDatasetyScript, sdileneCiselniky, kProdukce,
         trida<TDS2012_prod>,
         {kProdFirmy, kProdOdpadyFirem, TTabulka{QStringLiteral("KAL"), QString(), {}}}},
    };
}

TEST(Ulozene, EveryColumnTheImportWritesHoldsWhatTheReportGives) {
    QTemporaryDir dir;
    datasetytest::BoxyOk boxy;
    for (const TPripad& p : pripady()) {
        SCOPED_TRACE(p.nazev);
        NamedTestDb d(QString::fromLatin1(p.soubor), p.skript());
        p.ciselniky(d);
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [&d](db::Database*& x) { x = &d.db(); },
            [](QString& u) { u = QStringLiteral("novak"); });
        const QString f = dir.filePath(QStringLiteral("zprava.xml"));
        {
            QFile s(f);
            ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
            s.write(p.zprava);
        }
        TDS2012::GetHlaseniType(f);
        boxy.texty.clear();
        const std::unique_ptr<TDS2012> ds = p.trida(f, &d.db());
        ASSERT_TRUE(ds->ImportData(&d.db(), nullptr)) << boxy.vse().toStdString();
        EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
        EXPECT_TRUE(ulozenetest::porovnej(d.db(), p.tabulky));
        TGeh::p_Clear();
    }
}

}  // namespace
