// The transporter row of a 2012 transporter report whose establishment lies away from
// its seat: the seat half of the row (DOP_*) carries what the report gives of the
// establishment (the form itemizes no seat address) with the report's CZ-NACE, and
// differs from the establishment half (PRO_*) only in that it stands for the seat; the
// whole row read back column by column, with and without a register that knows another
// seat, and for a report of the seat itself.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "../../../framework/tests/fixtures/DunselDb.h"
#include "UlozeneTestUtil.h"
#include "ZarSklTestUtil.h"
#include "fixtures/DopravceDb.h"
#include "uDS2012_do.h"

using namespace zarskltest;
using ulozenetest::TRadek;
using ulozenetest::TTabulka;

namespace {

// %1 the establishment code (empty: the seat's report).
const char* kZprava =
    "<F_ODP_DO version=\"2014\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
    "<zmenaHlasenaKeDni>2014-05-01</zmenaHlasenaKeDni><rok>2014</rok><overovatel><orpSop><orpSopKod>1000"
    "</orpSopKod><orpSopText>Praha</orpSopText></orpSop></overovatel><ohlasovatel><cznace>49410</cznace>"
    "<ohlasovatel><ispopNazev>Odvoz s.r.o.</ispopNazev><ispopAdresa>Dlouhá 1, Praha</ispopAdresa>"
    "<ohlasovatelIdentifikatorVyber><ic>25596641</ic></ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel>"
    "<provozovna><provozovna><nazev>Garáže Polní</nazev><icp>%1</icp></provozovna><umisteni><neniVSidle>"
    "<orpSop><orpSopKod>1000</orpSopKod></orpSop><adresaProvozovna><adresa><adresaVyber><adresaNonIszr><adresaCr>"
    "<zujKod>500054</zujKod><zujNazev>Praha 1</zujNazev><ulice>Polní</ulice><cisloDomovni>12</cisloDomovni>"
    "<cisloOrientacni>3</cisloOrientacni><psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa>"
    "</adresaProvozovna></neniVSidle></umisteni></provozovna><provozovnaOstatni>"
    "<celkovyPocetVozidelProvozovnyPrepravujiciOdpady>5</celkovyPocetVozidelProvozovnyPrepravujiciOdpady>"
    "</provozovnaOstatni><hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><datumVyplneni>2015-02-10"
    "</datumVyplneni><kontakt><email>jan@example.cz</email><telefon><predvolba>+420</predvolba><cislo>123456789"
    "</cislo></telefon><fax><predvolba>+421</predvolba><cislo>987654321</cislo></fax></kontakt></hlaseniVyplnil>"
    "</sekce1><sekce2><celkovyPocetVozidelPrepravujiciOdpady>12</celkovyPocetVozidelPrepravujiciOdpady></sekce2>"
    "</F_ODP_DO>";

// The row: pKodPro the imported subject's code; the seat half the establishment's name,
// address, districts and the report's CZ-NACE.
TTabulka radek(const char* pKodPro) {
    return {QStringLiteral("DOPRAVCE"),
            QStringLiteral("ICO"),
            {{{"ID_DOP", "@dop:1"},          {"ICO", "25596641"},           {"KOD_PRO", pKodPro},
              {"DATUM", "2014-05-01"},       {"DOP_NAZEV", "Garáže Polní"}, {"DOP_ULICE", "Polní 12/3"},
              {"DOP_OBEC", "Praha 1"},       {"DOP_PSC", "11000"},          {"DOP_ORP", "1000"},
              {"DOP_NUTS5", "500054"},       {"DOP_OKEC", "49410"},         {"PRO_NAZEV", "Garáže Polní"},
              {"PRO_ULICE", "Polní 12/3"},   {"PRO_OBEC", "Praha 1"},       {"PRO_PSC", "11000"},
              {"PRO_ORP", "1000"},           {"PRO_NUTS5", "500054"},       {"VYPLNIL", "Jan Novák"},
              {"MAIL", "jan@example.cz"},    {"TEL", "(+420) 123456789"},   {"FAX", "(+421) 987654321"},
              {"POZN", ""},                  {"POCVOZ", "5"},               {"DOP_POCVOZ", "12"},
              {"INFO_ZMEN", "IMPORT_DS2012"}}}};
}

TEST(SidloDopravce, TheSeatHalfIsTheEstablishmentsNameAndAddressWithTheReportsCzNace) {
    const struct {
        const char* nazev;
        const char* icp;
        bool registr;  // the register knows the seat at another address
        const char* kodPro;
    } pripady[] = {
        {"provozovna mimo sídlo", "1000000001", false, "1000000001"},
        {"provozovna mimo sídlo, registr zná sídlo jinde", "1000000001", true, "1000000001"},
        {"hlášení sídla", "", false, "0"},
    };
    QTemporaryDir dir;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Boxy boxy;
        NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
        tlm.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('1000', 'Praha')"));
        tlm.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('2000', 'Lhota')"));
        tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha 1', 'CZ010', '1000')"));
        tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500011', 'Lhota', 'CZ020', '2000')"));
        NamedTestDb dunsel(QStringLiteral("dunsel.fdb"), fixtures::dunselDbScript());
        dunsel.exec(QStringLiteral("INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ, OKEC6A, FORMA) VALUES "
                                   "('25596641', 'Odvoz s.r.o.', 'Náves 1', 'Lhota', '12345', '500011', '494100', '112')"));
        program(&tlm.db());
        const QString f = dir.filePath(QStringLiteral("do.xml"));
        zapis(f, QString::fromUtf8(kZprava).arg(QLatin1String(p.icp)).toUtf8());
        TDS2012::GetHlaseniType(f);
        TDS2012_do ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        if (p.registr) ds.DbDunselSet(&dunsel.db());
        ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
        EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
        EXPECT_TRUE(ulozenetest::porovnej(tlm.db(), {radek(p.kodPro)}));
        TGeh::p_Clear();
    }
}

}  // namespace
