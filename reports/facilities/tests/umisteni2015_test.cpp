// Every printed value of the facility report of the 2015 design (F_ODP_ZARIZENI, edition
// 2015) found where its form puts it: a report file in which each printed field holds a
// value of its own, printed through the reader into a PDF, each value looked up beside its
// label, the marks of the paragraphs left of their texts and the rows of the two lists
// under their headings (the words and their boxes as pdftotext gives them). Dates
// day.month.year; capacities and coordinates as written.
#include <gtest/gtest.h>

#include <cmath>

#include "FacilitiesPdfTest.h"
#include "PdfText.h"

#include "../../../platform/db/testing/QtPrinters.h"

using namespace factest;
using nerta::testing::PdfPage;

namespace {

QString zarizeni2015() {
    return QStringLiteral(
        "<F_ODP_ZARIZENI version=\"2015\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
        "</radneDoplneneHlaseni><rok>2015</rok><overovatel><kod>CZ064</kod></overovatel>"
        "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Kovošrot Brno s.r.o.</nazev><ic>25512345</ic>"
        "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Hlavní</ulice>"
        "<cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni><psc>60200</psc>"
        "<zujNazev>Brno</zujNazev><zujKod>582786</zujKod><iczujKod>500011</iczujKod></adresaCr></adresaNonIszr>"
        "</adresaVyber></adresa></ohlasovatel>"
        "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Dvořák</prijmeni><kontakt><email>jan@example.cz</email>"
        "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon></kontakt>"
        "<datumVyplneni>2016-02-10</datumVyplneni></hlaseniVyplnil>"
        "<zarizeni><par14Odst1/><par33bOdst1/></zarizeni></sekce1>"
        "<sekce2><icz>CZB00007</icz><datumVyber><datumZahajeniProvozu><datum>2015-03-01</datum>"
        "</datumZahajeniProvozu><datumPreruseniProvozu><datum>2015-04-02</datum></datumPreruseniProvozu>"
        "<datumObnoveniProvozu><datum>2015-05-03</datum></datumObnoveniProvozu><datumUkonceniProvozu><datum>"
        "2015-06-04</datum></datumUkonceniProvozu></datumVyber></sekce2>"
        "<sekce3><jePrvniOhlaseni>true</jePrvniOhlaseni><icz>CZB00008</icz><nazev>Výkupna Polní</nazev>"
        "<integrovanePovoleni><pid>IPPC1</pid></integrovanePovoleni>"
        "<datumVyber><datumZahajeniProvozu><datum>2014-07-05</datum></datumZahajeniProvozu>"
        "<datumPreruseniProvozu><datum>2014-08-06</datum></datumPreruseniProvozu>"
        "<datumObnoveniProvozu><datum>2014-09-07</datum></datumObnoveniProvozu>"
        "<datumUkonceniProvozu><datum>2014-10-08</datum></datumUkonceniProvozu></datumVyber>"
        "<adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne>"
        "<cisloOrientacni>2</cisloOrientacni><zujNazev>Blansko</zujNazev><psc>67801</psc><zujKod>581283</zujKod>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>"
        "<souradnice><souradniceN><degrees>49</degrees><minutes>21</minutes><seconds>5</seconds></souradniceN>"
        "<souradniceE><degrees>16</degrees><minutes>38</minutes><seconds>44.5</seconds></souradniceE></souradnice>"
        "<mobilniZarizeni>1</mobilniZarizeni><technologie><nazev>Lis</nazev><vyrobce>Stroje Hranice</vyrobce>"
        "<popis>Lisování plechů</popis></technologie><kapacita><rocniProjektovanaKapacita>5000.25"
        "</rocniProjektovanaKapacita><rocniProjektovanaZpracovatelskaKapacita>4100"
        "</rocniProjektovanaZpracovatelskaKapacita><projektovanaDenniZpracovatelskaKapacita>16.5"
        "</projektovanaDenniZpracovatelskaKapacita><maximalniOkamzitaKapacita>230"
        "</maximalniOkamzitaKapacita></kapacita>"
        "<katalogOdpadu><odpadSeq><katalogoveCisloOdpadu><kod>170405</kod><nazev>Železo a ocel</nazev>"
        "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet></odpadSeq>"
        "<odpadSeq><katalogoveCisloOdpadu><kod>160601</kod><nazev>Olověné akumulátory</nazev>"
        "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N_O</kategorieOdpaduVyberVycet></odpadSeq>"
        "</katalogOdpadu>"
        "<kodyZpusobuNakladani><kodySeq><kod>R4</kod><nazev>Recyklace kovů</nazev></kodySeq>"
        "<kodySeq><kod>R13</kod><nazev>Skladování</nazev></kodySeq>"
        "</kodyZpusobuNakladani></sekce3></F_ODP_ZARIZENI>");
}

// Whether a mark ("ANO") stands left of a label (its nth on the page) on its line.
bool oznaceno(const PdfPage& p, const char* pLabel, int nth = 0) {
    const QList<int> l = p.label(QString::fromUtf8(pLabel), nth);
    if (l.isEmpty()) {
        ADD_FAILURE() << "no label " << pLabel;
        return false;
    }
    const nerta::testing::PdfWord& w = p.words()[l.first()];
    for (const auto& x : p.words())
        if (x.text == QLatin1String("ANO") && std::abs(x.yc() - w.yc()) < 2 && x.x1 <= w.x0) return true;
    return false;
}

// A list's row (found by the text of its first column) with each further cell under the
// heading that its words start at: the cells left to right, each beginning within a few
// points of the left edge of the heading's first word.
void overRadek(const PdfPage& p, const char* pKlic, const QList<std::pair<const char*, const char*>>& pBunky) {
    SCOPED_TRACE(pKlic);
    const QStringList cells = p.row(QString::fromUtf8(pKlic));
    ASSERT_EQ(cells.size(), pBunky.size());
    const QList<int> k = p.label(QString::fromUtf8(pKlic));
    ASSERT_FALSE(k.isEmpty());
    const double y = p.words()[k.first()].yc();
    for (int i = 0; i < pBunky.size(); ++i) {
        EXPECT_EQ(cells[i], QString::fromUtf8(pBunky[i].second));
        const QList<int> h = p.label(QString::fromUtf8(pBunky[i].first));
        ASSERT_FALSE(h.isEmpty()) << pBunky[i].first;
        const double x = p.words()[h.first()].x0;
        bool pod = false;
        for (const auto& w : p.words())
            if (std::abs(w.yc() - y) < 2 && std::abs(w.x0 - x) < 3 &&
                QString::fromUtf8(pBunky[i].second).startsWith(w.text))
                pod = true;
        EXPECT_TRUE(pod) << pBunky[i].second << " under " << pBunky[i].first;
    }
}

class Umisteni2015 : public TiskPdfTest {};

}  // namespace

TEST_F(Umisteni2015, EveryValueOfEveryPageStandsBesideItsLabelOrInItsColumn) {
    const QString pdf = tisk(Fixture(zarizeni2015()), QStringLiteral("umisteniZarizeni2015"));
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 4);
    const struct {
        int strana;
        const char* label;
        const char* value;
    } vedle[] = {
        {1, "Hlášení určeno pro krajský úřad:", "CZ064"},
        {1, "IČO:", "25512345"},
        {1, "Obchodní firma/název/jméno a příjmení:", "Kovošrot Brno s.r.o."},
        {1, "Ulice, č.p. :", "Hlavní"},
        {1, "Obec:", "Brno"},
        {1, "PSČ:", "60200"},
        {1, "IČZÚJ:", "500011"},
        {1, "Hlášení vyplnil:", "Jan Dvořák"},
        {1, "Telefon:", "+420123456789"},
        {1, "Mail:", "jan@example.cz"},
        {1, "Datum vyhotovení hlášení:", "10.02.2016"},
        {2, "Identifikační číslo zařízení (IČZ)", "CZB00007"},
        {2, "Datum zahájení provozu zařízení", "01.03.2015"},
        {2, "Datum přerušení provozu zařízení (odstávky)", "02.04.2015"},
        {2, "Datum obnovení provozu zařízení", "03.05.2015"},
        {2, "Datum ukončení provozu zařízení", "04.06.2015"},
        {3, "První ohlášení za účelem získání IČZ", "true"},
        {3, "Identifikační číslo zařízení (IČZ)", "CZB00008"},
        {3, "Integerované povolení", "ANO"},
        {3, "PID (IPPC kód zařízení)", "IPPC1"},
        {3, "Datum zahájení provozu zařízení", "05.07.2014"},
        {3, "Datum přerušení provozu zařízení (odstávky)", "06.08.2014"},
        {3, "Datum obnovení provozu zařízení", "07.09.2014"},
        {3, "Datum ukončení provozu zařízení", "08.10.2014"},
        {3, "Místní název (název provozovny):", "Výkupna Polní"},
        {3, "Ulice, č.p. :", "Polní 7, 2"},
        {3, "Obec:", "Blansko"},
        {3, "PSČ:", "67801"},
        {3, "IČZÚJ:", "581283"},
        {3, "Zeměpisná šířka - N:", "49° 21' 5''"},
        {3, "Zeměpisná délka - E:", "16° 38' 44.5''"},
        {3, "Mobilní zařízení:", "ANO"},
        {3, "Technologie:", "Lis"},
        {3, "Výrobce:", "Stroje Hranice"},
        {3, "Popis:", "Lisování plechů"},
        {3, "Roční projektovaná kapacita zařízení (t/rok):", "5000.25"},
        {3, "Roční projektovaná zpracovatelská kapacita zařízení (t/rok):", "4100"},
        {3, "Projektovaná denní zpracovatelská kapacita zařízení (t/den):", "16.5"},
        {3, "Maximální okamžitá kapacita zařízení (t):", "230"},
    };
    QList<PdfPage> strany;
    for (int i = 1; i <= 4; ++i) strany.append(PdfPage(pdf, i));
    for (const auto& b : vedle)
        EXPECT_EQ(strany[b.strana - 1].beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.value))
            << "page " << b.strana << ", beside " << b.label;
    // The paragraphs the facility is run under, each marked left of its text (the last two
    // texts stand in the title first).
    EXPECT_TRUE(oznaceno(strany[0], "§ 14 odst. 1 zákona nebo integrovaného povolení"));
    EXPECT_FALSE(oznaceno(strany[0], "§ 14 odst. 2 zákona", 1));
    EXPECT_TRUE(oznaceno(strany[0], "§ 33b odst. 1 zákona", 1));
    // Page 4: the received wastes (the category with "/" for "_") and the handling codes,
    // in the order of the report, each cell under its heading.
    overRadek(strany[3], "170405", {{"Kategorie", "O"}, {"Název odpadu", "Železo a ocel"}});
    overRadek(strany[3], "160601", {{"Kategorie", "N/O"}, {"Název odpadu", "Olověné akumulátory"}});
    overRadek(strany[3], "R4", {{"Název způsobu nakládání", "Recyklace kovů"}});
    overRadek(strany[3], "R13", {{"Název způsobu nakládání", "Skladování"}});
    const QString p4 = nerta::testing::pdfText(pdf, 4);
    EXPECT_LT(p4.indexOf(QStringLiteral("170405")), p4.indexOf(QStringLiteral("160601")));
    EXPECT_LT(p4.indexOf(QStringLiteral("R4 ")), p4.indexOf(QStringLiteral("R13")));
}

// Without sheet 2 and without both lists: pages 1 and 3; the facility's street with the
// orientation number alone, no coordinates, a mobility other than "1" as "NE".
TEST_F(Umisteni2015, MissingPartsLeaveTheirPagesAndFieldsEmpty) {
    Fixture f(zarizeni2015());
    f.remove(QStringLiteral("sekce2"))
        .remove(QStringLiteral("sekce3/katalogOdpadu"))
        .remove(QStringLiteral("sekce3/kodyZpusobuNakladani"))
        .remove(QStringLiteral("sekce3/souradnice"))
        .remove(QStringLiteral("sekce3/adresaUmisteni/adresaVyber/adresaNonIszr/adresaCr/cisloPopisne"))
        .set(QStringLiteral("sekce3/mobilniZarizeni"), QStringLiteral("true"));
    const QString pdf = tisk(f, QStringLiteral("umisteniZarizeni2015Bez"));
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 2);
    const PdfPage p3(pdf, 2);
    EXPECT_EQ(p3.beside(QStringLiteral("Ulice, č.p. :")), QStringLiteral("Polní 2"));
    EXPECT_EQ(p3.beside(QStringLiteral("Zeměpisná šířka - N:")), QString());
    EXPECT_EQ(p3.beside(QStringLiteral("Zeměpisná délka - E:")), QString());
    EXPECT_EQ(p3.beside(QStringLiteral("Mobilní zařízení:")), QStringLiteral("NE"));
    EXPECT_EQ(p3.beside(QStringLiteral("Identifikační číslo zařízení (IČZ)")), QStringLiteral("CZB00008"));
}
