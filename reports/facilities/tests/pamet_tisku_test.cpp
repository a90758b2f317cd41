// The memory of the reader's print of a facility report: each form's generated report of
// some megabytes printed as the programs print it, in a forked child, may grow the child at
// most four times its file beyond what the print of a small report of the same form takes.
#include <gtest/gtest.h>

#include "../../reader/tests/PametTiskuTestUtil.h"
#include "fixtures/VelkeZarizeni.h"
#include "fixtures/VelkyKompost.h"
#include "uCteckaHlaseniRoky.h"
#include "uZarizeniInstall.h"

namespace {

// A quantity of n.25 t as the form prints it ("20 000,250000").
QString mnozstviRadku(int n) {
    return (n < 1000 ? QString::number(n) : QStringLiteral("%1 %2").arg(n / 1000).arg(n % 1000, 3, 10, QLatin1Char('0'))) +
           QStringLiteral(",250000");
}

// The catalogue's last waste as its table prints it.
QString odpadRadku(int n) {
    return QStringLiteral("Odpad číslo %1").arg(n);
}

qint64 zarizeni2024(const QString& pSoubor, int pRadku) {
    return fixtures::velkeZarizeni(pSoubor, pRadku);
}

const pamettisku::TFormularTisku kFormulare[] = {
    // 4,000 rows (740 kB) and 20,000 (3.7 MB, some 420 pages); each partner serves four rows.
    {"kompost", &fixtures::velkyKompost, 4000, 20000, 3 << 20, &mnozstviRadku},
    // 2,000 wastes of the catalogue (370 kB) and 20,000 (3.7 MB) with a tenth as many handling
    // codes: the facility form walks both lists in the file.
    {"zarizeni", &zarizeni2024, 2000, 20000, 3 << 20, &odpadRadku},
    // The same of the 2015 design: its catalogue and codes are walked in the file alike.
    {"zarizeni 2015", &fixtures::velkeZarizeni2015, 2000, 20000, 3 << 20, &odpadRadku},
};

}  // namespace

TEST(PametTiskuZarizeni, AReportsPrintTakesAtMostFourTimesItsFileBeyondWhatASmallOnesTakes) {
    DS_InstalujFormulareZarizeni();
    for (const pamettisku::TFormularTisku& f : kFormulare) pamettisku::ocekavejPametTisku(f);
    TCteckaHlaseniRok::p_OdinstalujFormulare();
}

// The operators' one page reads no list: the report is bound in one pass as its head, so that
// 90,000 elements the form does not read (9 MB) print within the goal, as the report does,
// and 400,000 (40 MB) are refused in Czech before they are built.
TEST(PametTiskuZarizeni, AnOperatorsReportOfManyElementsItDoesNotReadPrintsWithinTheGoal) {
    DS_InstalujFormulareZarizeni();
    const QByteArray xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODP_OZD version=\"2024\" revision=\"1\"><sekce1>"
        "<radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>2024</rok><overovatel><kod>CZ010</kod></overovatel>"
        "<identifikaceOhlasovatele><obchodnik><icob>OB123</icob></obchodnik><zprostredkovatel/><dopravce/>"
        "</identifikaceOhlasovatele><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Žluťoučký kůň s.r.o."
        "</nazev><ic>12345678</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr>"
        "<ulice>Hlavní</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni><psc>19000</psc>"
        "<zujNazev>Praha</zujNazev><iczujKod>554782</iczujKod></adresaCr></adresaNonIszr></adresaVyber></adresa>"
        "</ohlasovatel><hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt><email>jan@example.cz"
        "</email></kontakt><datumVyplneni>2024-03-05</datumVyplneni></hlaseniVyplnil></sekce1><sekce2><datumVyber>"
        "<datumUkonceniProvozu><datum>2024-06-30</datum></datumUkonceniProvozu></datumVyber></sekce2></F_ODP_OZD>")
                               .toUtf8();
    const qsizetype konec = xml.indexOf("</sekce2>");
    pamettisku::ocekavejPametBezSeznamu("operator", xml.left(konec), xml.mid(konec),
                                        {QStringLiteral("12345678"), QStringLiteral("30.06.2024")});
    TCteckaHlaseniRok::p_OdinstalujFormulare();
}
