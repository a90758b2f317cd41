// The memory of the reader's print of a packaging statement: its grids read no list, so the
// statement is bound in one pass as its head: one of 90,000 elements the form does not read
// (some 9 MB) prints within the goal of every road, as the statement does, one of 400,000
// (40 MB) is refused in Czech before they are built.
#include <gtest/gtest.h>

#include "../../reader/tests/PametTiskuTestUtil.h"
#include "uCteckaHlaseniRoky.h"
#include "uObalyInstall.h"

TEST(PametTiskuObalu, AStatementOfManyElementsItDoesNotReadPrintsWithinTheGoal) {
    DS_InstalujFormulareObalu();
    const QByteArray xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_OBL_RV version=\"2021\" revision=\"1\"><sekce1>"
        "<radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>2021</rok><ohlasovatel><spolecnostVyber>"
        "<pravnickaOsoba><nazev>Obalovna Plzeň a.s.</nazev><ic>24681357</ic></pravnickaOsoba></spolecnostVyber>"
        "<adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Na Pankráci</ulice><cisloPopisne>1</cisloPopisne>"
        "<psc>14000</psc><iczujNazev>Praha</iczujNazev><iczujKod>554782</iczujKod></adresaCr></adresaNonIszr>"
        "</adresaVyber></adresa></ohlasovatel><hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt>"
        "<email>eva@example.cz</email></kontakt><datumVyplneni>2022-02-15</datumVyplneni></hlaseniVyplnil>"
        "<identifikacniCisloDleSeznamuOsob>SO-0042</identifikacniCisloDleSeznamuOsob></sekce1><sekce2><prilohyVyber>"
        "<jednocestneObaly><priloha3><sklo><celkem>12.5</celkem></sklo></priloha3><poznamkaP3>Žádné zvláštnosti."
        "</poznamkaP3></jednocestneObaly></prilohyVyber></sekce2></F_OBL_RV>")
                               .toUtf8();
    const qsizetype konec = xml.indexOf("</sekce2>");
    ASSERT_GT(konec, 0);
    pamettisku::ocekavejPametBezSeznamu("obaly", xml.left(konec), xml.mid(konec),
                                        {QStringLiteral("24681357"), QStringLiteral("Žádné zvláštnosti.")});
    TCteckaHlaseniRok::p_OdinstalujFormulare();
}
