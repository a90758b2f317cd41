// A report whose CZ-NACE code the shared user database's code-book does not hold: the
// firm is stored without the code, on every road that writes FIRMA (the reporter and
// the partners written together, and the owner of a landfill or facility written on
// its own), and the import goes on. Each road's firms read back column by column.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "../../../framework/tests/fixtures/DunselDb.h"
#include "BoxyTestUtil.h"
#include "UlozeneTestUtil.h"
#include "fixtures/DopravceDb.h"
#include "fixtures/ZarizeniDb.h"
#include "uDS2012.h"
#include "uGlobalEventHandler.h"

namespace {

using ulozenetest::TRadek;
using ulozenetest::TTabulka;

// The reporter of the three producer forms (a seat and its establishment, CZ-NACE
// 38110) with no lines; %1 the root element.
const char* kProducent =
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
    "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni></hlaseniVyplnil>"
    "<poznamka>Poznámka hlášení</poznamka></sekce1><sekce2/></%1>";

// Section 1 of the landfill, facility and transporter forms of 2012: an establishment
// away from its seat, CZ-NACE 38210.
const char* kSekce1 =
    "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>2012</rok><overovatel><orpSop><orpSopKod>1000"
    "</orpSopKod><orpSopText>Praha</orpSopText></orpSop></overovatel><ohlasovatel><cznace>38210</cznace><ohlasovatel>"
    "<ispopNazev>Skládka a.s.</ispopNazev><ispopAdresa>Dlouhá 1, Praha</ispopAdresa><ohlasovatelIdentifikatorVyber>"
    "<ic>25596641</ic></ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel><provozovna><provozovna>"
    "<nazev>Areál Dolní</nazev><icp>1000000002</icp></provozovna><umisteni><neniVSidle><orpSop><orpSopKod>1000"
    "</orpSopKod><orpSopText>Praha</orpSopText></orpSop><adresaProvozovna><adresa><adresaVyber><adresaNonIszr>"
    "<adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Polní</ulice><cisloDomovni>12</cisloDomovni>"
    "<cisloOrientacni>3</cisloOrientacni><psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa>"
    "</adresaProvozovna></neniVSidle></umisteni></provozovna>%1<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák"
    "</prijmeni><datumVyplneni>2013-02-10</datumVyplneni></hlaseniVyplnil></sekce1>";

// The place %1 stands in the opening and in the closing tag, and arg() replaces both, so the three
// producer forms differ in their root element alone.
QString producent(const char* pKoren) { return QString::fromUtf8(kProducent).arg(QLatin1String(pKoren)); }
// The extra elements go between the establishment and the person who filled in the report, where
// the transporter form has its provozovnaOstatni. With the default empty text the section is
// complete as it stands.
QString sekce1(const char* pDalsi = "") { return QString::fromUtf8(kSekce1).arg(QString::fromUtf8(pDalsi)); }

// The landfill with an owner of another IČO, whom the register knows (CZ-NACE 701000,
// not in the code-book either).
QString skladka() {
    // The owner has nothing but an IČO here, 12345678 against the reporter's 25596641. The name
    // and address expected for the owner in firmyZarSkl can therefore come from the register
    // alone.
    return QStringLiteral("<F_ODP_SKL version=\"2012\" revision=\"2\">") + sekce1() +
           QStringLiteral("<sekce2><mistoUmisteniSkladky><obec>Dolní Ves</obec><iczuj>500054</iczuj>"
                          "</mistoUmisteniSkladky></sekce2><sekce3><majitel><majitel><ic>12345678</ic></majitel>"
                          "</majitel></sekce3><sekce4><kodSkladky>SK01</kodSkladky><identifikacniKodSkladky>CZA00123"
                          "</identifikacniKodSkladky><mistniNazevSkladky>Dolní skládka</mistniNazevSkladky><skladky>"
                          "<skladkaOdpVyber><standardni><skladkaStandardniVyberVycet>S_OO</skladkaStandardniVyberVycet>"
                          "<skladkaOdpKapacita><provozovanaKapacitaM3>1300.5</provozovanaKapacitaM3></skladkaOdpKapacita>"
                          "</standardni></skladkaOdpVyber></skladky></sekce4></F_ODP_SKL>");
}

// The facility of an owner of another IČO, whom the register knows.
QString zarizeni() {
    // Differs from the landfill in its root element and in sections 2 and 4; the owner in section
    // 3 is the same, so both roads can share one expected table.
    return QStringLiteral("<F_ODP_ZAR version=\"2012\" revision=\"1\">") + sekce1() +
           QStringLiteral("<sekce2><mistoUmisteniZarizeni><obec>Horní Ves</obec><iczuj>500054</iczuj>"
                          "</mistoUmisteniZarizeni></sekce2><sekce3><majitel><majitel><ic>12345678</ic></majitel>"
                          "</majitel></sekce3><sekce4><druhZarizeni>ZAR1</druhZarizeni><identifikacniKodZrizeni>"
                          "CZA00456</identifikacniKodZrizeni><mobilniZarizeni>false</mobilniZarizeni></sekce4>"
                          "</F_ODP_ZAR>");
}

// The transporter of 2012 with the establishment's vehicle count.
QString dopravce() {
    // Section 1 is written for 2012, so its year is replaced to agree with version 2014. Two
    // vehicle counts are given, 5 for the establishment and 12 for the whole firm, so that a
    // mix-up would show: the establishment's row expects 5.
    return QStringLiteral("<F_ODP_DO version=\"2014\" revision=\"1\">") +
           sekce1("<provozovnaOstatni><celkovyPocetVozidelProvozovnyPrepravujiciOdpady>5"
                  "</celkovyPocetVozidelProvozovnyPrepravujiciOdpady></provozovnaOstatni>")
               .replace(QStringLiteral("<rok>2012</rok>"), QStringLiteral("<rok>2014</rok>")) +
           QStringLiteral("<sekce2><celkovyPocetVozidelPrepravujiciOdpady>12</celkovyPocetVozidelPrepravujiciOdpady>"
                          "</sekce2></F_ODP_DO>");
}

// The producer's seat and establishment, without their CZ-NACE.
TTabulka firmyProducenta() {
    // Both rows have the same FIR_KOD, so FIR_PRO tells them apart: "0" for the seat and the IČZ
    // for the establishment. The street is put together from its parts, 12 and 3 giving "Dlouhá
    // 12/3", and a missing second number leaves out the slash as in "Krátká 5". The note of the
    // report is expected on both rows.
    return {QStringLiteral("FIRMA"),
            QStringLiteral("FIR_PRO"),
            {{{"FIR_KOD", "25596641"}, {"FIR_ZUJ", "500054"}, {"FIR_PRO", "0"}, {"FIR_NAZEV", "Alfa Odpady s.r.o."},
              {"FIR_TYP", "1"}, {"FIR_ULICE", "Dlouhá 12/3"}, {"FIR_OBEC", "Praha"}, {"FIR_PSC", "11000"},
              {"FIR_OSOBA", " "}, {"FIR_POZN", "Poznámka hlášení"}},
             {{"FIR_KOD", "25596641"}, {"FIR_ZUJ", "500054"}, {"FIR_PRO", "CZA00001"}, {"FIR_NAZEV", "Dílna Jih"},
              {"FIR_TYP", "1"}, {"FIR_ULICE", "Krátká 5"}, {"FIR_OBEC", "Praha"}, {"FIR_PSC", "11150"},
              {"FIR_OSOBA", " "}, {"FIR_POZN", "Poznámka hlášení"}}}};
}

// The establishment without its CZ-NACE and the seat the seat check adds; with
// pMajitel the owner the register completes, without its CZ-NACE; pDalsi more columns
// of the establishment.
TTabulka firmyZarSkl(bool pMajitel, std::initializer_list<std::pair<const char*, const char*>> pDalsi = {}) {
    // Two columns are needed to tell these rows apart, since the added seat and the owner both
    // have FIR_PRO "0". The seat takes the establishment's name with a suffix, the ZÚJ 000000 and
    // no address, as this form gives the seat's address in a single text that is not taken over.
    TTabulka t{QStringLiteral("FIRMA"),
               QStringLiteral("FIR_KOD,FIR_PRO"),
               {{{"FIR_KOD", "25596641"}, {"FIR_ZUJ", "500054"}, {"FIR_PRO", "1000000002"}, {"FIR_NAZEV", "Areál Dolní"},
                 {"FIR_TYP", "1"}, {"FIR_ULICE", "Polní 12/3"}, {"FIR_OBEC", "Praha"}, {"FIR_PSC", "11000"},
                 {"FIR_OSOBA", " "}},
                {{"FIR_KOD", "25596641"}, {"FIR_ZUJ", "000000"}, {"FIR_PRO", "0"},
                 {"FIR_NAZEV", "Areál Dolní - sídlo (doplněno importem)"}, {"FIR_TYP", "1"}, {"FIR_OSOBA", " "}}}};
    // Index 0 is the establishment, so that row has to stay first in the list above. A column that
    // is already there would be overwritten.
    for (const auto& [k, v] : pDalsi) t.radky[0][QString::fromLatin1(k)] = QString::fromUtf8(v);
    // These values repeat the row that the test inserts into DUNSEL and have to be changed
    // together with it. The note marks the firm as completed from the register.
    if (pMajitel)
        t.radky.push_back({{"FIR_KOD", "12345678"}, {"FIR_ZUJ", "500011"}, {"FIR_PRO", "0"},
                           {"FIR_NAZEV", "Majitel a.s."}, {"FIR_TYP", "1"}, {"FIR_ULICE", "Náves 1"},
                           {"FIR_OBEC", "Lhota"}, {"FIR_PSC", "12345"}, {"FIR_OSOBA", " "},
                           {"FIR_POZN", "doplněno podle DUNSEL"}});
    return t;
}

// Runs six forms through the same steps and compares the rows of FIRMA. A form passes when the
// import returns true, no box came up and the firms are stored with no CZ-NACE among their
// columns.
TEST(FirmaBezCzNace, EveryRoadThatWritesAFirmStoresItWithoutTheUnknownCode) {
    // The reports and database scripts are plain function pointers, called once per round; the
    // lambdas capture nothing and so convert to them. The expected table is built with the case,
    // because the landfill and facility add an owner and the transporter a vehicle count.
    const struct {
        const char* nazev;
        QString (*zprava)();
        QString (*skript)();
        bool registr;  // the register knows the owner
        TTabulka firmy;
    } pripady[] = {
        {"produkce", [] { return producent("F_ODP_PROD"); }, fixtures::vazivirDatasetyScript, false,
         firmyProducenta()},
        {"autovraky", [] { return producent("F_ODP_PROD_AV"); }, fixtures::vazivirDatasetyScript, false,
         firmyProducenta()},
        {"elektrozařízení", [] { return producent("F_ODP_PROD_EL"); }, fixtures::vazivirDatasetyScript, false,
         firmyProducenta()},
        {"skládka s majitelem z registru", skladka, fixtures::vazivirZarizeniScript, true, firmyZarSkl(true)},
        {"zařízení s majitelem z registru", zarizeni, fixtures::vazivirZarizeniScript, true, firmyZarSkl(true)},
        {"dopravce 2012", dopravce, fixtures::vazivirDopravceScript, false,
         firmyZarSkl(false, {{"FIR_POCVOZ", "5"}})},
    };
    QTemporaryDir dir;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Lives for one round, so the boxes checked below are those of the current form.
        datasetytest::BoxyOk boxy;
        // The code-book of CZ-NACE holds none of the report's codes.
        NamedTestDb d(QStringLiteral("vazivir.fdb"), p.skript());
        // Two municipalities are needed: 500054 for the addresses in the reports and 500011 for
        // the owner, whose address comes from the register.
        d.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha', '1000')"));
        d.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500011', 'Lhota', '2000')"));
        d.exec(QStringLiteral("insert into KATASTR (KTS_KOD, KTS_ZUJ) values ('727001', '500054')"));
        // The code-book is deliberately not empty. It has one other code, so 38110 and 38210 of
        // the reports and 701000 of the register are unknown codes in a filled list, which is the
        // case tested here.
        d.exec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('01110', 'Pěstování obilovin')"));
        // Set up in each round but handed to the import just for the landfill and the facility,
        // the two reports that name another owner.
        NamedTestDb dunsel(QStringLiteral("dunsel.fdb"), fixtures::dunselDbScript());
        dunsel.exec(QStringLiteral("INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ, OKEC6A, FORMA) VALUES "
                                   "('12345678', 'Majitel a.s.', 'Náves 1', 'Lhota', '12345', '500011', '701000', "
                                   "'121')"));
        // Both the object and TGeh need the database: the object gets it through SetDb below, and
        // this callback gives the same one to code that asks TGeh.
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [&d](db::Database*& x) { x = &d.db(); },
            [](QString& u) { u = QStringLiteral("novak"); });
        const QString f = dir.filePath(QStringLiteral("zprava.xml"));
        {
            // The inner block closes the file before it is read. Without it the last bytes could
            // still be in the buffer of QFile and the parser would see a cut report.
            QFile s(f);
            ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
            s.write(p.zprava().toUtf8());
        }
        // The class is chosen by the root element, which lets one loop serve all the forms. A null
        // result means an unknown form and ends the test, as nothing further could run.
        const std::unique_ptr<TDS2012> ds = TDS2012::GetStandard(f);
        ASSERT_NE(ds, nullptr);
        ds->SetDb(&d.db());
        // Without the register the owner would have no name or address to be completed from, and
        // the table with pMajitel set could not match.
        if (p.registr) ds->DbDunselSet(&dunsel.db());
        // A refusal of one road is told and the next road runs.
        bool ok = false;
        // Keeps the text of an exception, so that the check below can print it next to the boxes.
        // After an exception ok is still false and that check fails with the reason.
        QString chyba;
        try {
            ok = ds->ImportData(&d.db(), nullptr);
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(ok) << chyba.toStdString() << " " << boxy.vse().toStdString();
        // The unknown code has to be dropped silently; a warning would fail the test even if the
        // rows were right.
        EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
        EXPECT_TRUE(ulozenetest::porovnej(d.db(), {p.firmy}));
        // Drops the callback before d goes out of scope at the end of the round, so the next form
        // cannot reach a closed database.
        TGeh::p_Clear();
    }
}

}  // namespace
