// Every printed value of the facility report (F_ODP_ZARIZENI, editions 2016 to 2024) found
// where its form puts it: a report file in which each printed field holds a value of its
// own, printed through the reader into a PDF, each value looked up beside its label on its
// page (the words and their boxes as pdftotext gives them), the tables' rows by their
// first cell. The expected texts are the form's rules applied by hand to the fixture.
#include <gtest/gtest.h>

#include "FacilitiesPdfTest.h"
#include "PdfText.h"

#include "../../../platform/db/testing/QtPrinters.h"

using namespace factest;
using nerta::testing::PdfPage;

namespace {

// Builds the opening children of sekce3 or sekce3b; the callers add souradnice, tabulky and the
// rest after it and write the enclosing tags themselves. The parameters come in a different order
// from the placeholders (prvni is the ninth parameter but fills %1), so a new field has to be put
// right in both lists. The texts with Czech letters go through fromUtf8; the codes and house
// numbers go through fromLatin1 and must stay plain ASCII.
QString misto(const char* nazev, const char* ulice, const char* cp, const char* co, const char* obec,
              const char* psc, const char* zuj, const char* icz, const char* prvni, const QString& data) {
    // The nine texts go in with one arg call, which replaces every marker in a single pass, so
    // nothing inside an inserted text is taken for a marker. The tenth value, zuj, has a literal
    // and an arg of its own, and the two halves join only after both are filled. They must stay in
    // this order, since the second half closes the address elements that the first one opens.
    return QStringLiteral(
               "<jePrvniOhlaseni>%1</jePrvniOhlaseni><icz>%2</icz><datumVyber>%3</datumVyber><nazev>%4</nazev>"
               "<adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><ulice>%5</ulice><cisloPopisne>%6"
               "</cisloPopisne><cisloOrientacni>%7</cisloOrientacni><zujNazev>%8</zujNazev><psc>%9</psc>")
               .arg(QString::fromLatin1(prvni), QString::fromLatin1(icz), data, QString::fromUtf8(nazev),
                    QString::fromUtf8(ulice), QString::fromLatin1(cp), QString::fromLatin1(co),
                    QString::fromUtf8(obec), QString::fromLatin1(psc)) +
           QStringLiteral("<zujKod>%1</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>")
               .arg(QString::fromLatin1(zuj));
}

// Gives the content of datumVyber: start, interruption, resumption and end, in that order. The
// callers pass year-month-day and the tests expect day.month.year, so "2024-03-04" has to come out
// as "04.03.2024". Days and months are chosen to differ, which makes a swap of the two visible.
QString data(const char* zahajeni, const char* preruseni, const char* obnoveni, const char* ukonceni) {
    return QStringLiteral(
               "<datumZahajeniProvozu><datum>%1</datum></datumZahajeniProvozu><datumPreruseniProvozu><datum>%2"
               "</datum></datumPreruseniProvozu><datumObnoveniProvozu><datum>%3</datum></datumObnoveniProvozu>"
               "<datumUkonceniProvozu><datum>%4</datum></datumUkonceniProvozu>")
        .arg(QString::fromLatin1(zahajeni), QString::fromLatin1(preruseni), QString::fromLatin1(obnoveni),
             QString::fromLatin1(ukonceni));
}

// Each argument is degrees, minutes and seconds separated by single spaces: "50 1 2.5" becomes
// degrees 50, minutes 1, seconds 2.5, and the form is expected to print 50° 1' 2.5''. The seconds
// stay text from end to end, so their decimals are compared exactly as written.
QString souradnice(const char* n, const char* e) {
    const auto s = [](const char* jmeno, const char* hodnota) {
        // The three parts are read by index without a check, so the text must hold two spaces at
        // least. A doubled space would yield an empty part and shift the rest by one.
        const QStringList c = QString::fromLatin1(hodnota).split(QLatin1Char(' '));
        // The %1 marker stands in both the opening and the closing tag, and arg fills both from
        // the one name, so the tags can't drift apart.
        return QStringLiteral("<%1><degrees>%2</degrees><minutes>%3</minutes><seconds>%4</seconds></%1>")
            .arg(QString::fromLatin1(jmeno), c[0], c[1], c[2]);
    };
    return QStringLiteral("<souradnice>%1%2</souradnice>").arg(s("souradniceN", n), s("souradniceE", e));
}

// One waste and one handling code, enough for one row in each table. In the file the waste's name
// precedes its category, while the tests expect the category first in the printed row, with "O_N"
// turned into "O/N".
QString tabulky(const char* kod, const char* nazev, const char* kategorie, const char* zpusob, const char* popis) {
    return QStringLiteral(
               "<katalogOdpadu><odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>%2</nazev>"
               "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>%3</kategorieOdpaduVyberVycet></odpadSeq>"
               "</katalogOdpadu><kodyZpusobuNakladani><kodySeq><kod>%4</kod><nazev>%5</nazev></kodySeq>"
               "</kodyZpusobuNakladani>")
        .arg(QString::fromLatin1(kod), QString::fromUtf8(nazev), QString::fromLatin1(kategorie),
             QString::fromLatin1(zpusob), QString::fromUtf8(popis));
}

// The first list, shared by the 3a and 3b reports; its printed values are held in list1, so the
// two must change together. The IČO is given as 4567 to show the padding to eight digits
// (00004567), and the missing cisloOrientacni shows a street with one number ("Nádražní 8"). The
// fax has another prefix and number than the telephone, so a mix-up of the two would show beside
// "Telefon:".
QString sekce1(const QString& version) {
    return QStringLiteral(
               "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok><overovatel><kod>CZ063"
               "</kod></overovatel><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Sběrna Kolín s.r.o.</nazev>"
               "<ic>4567</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr>"
               "<ulice>Nádražní</ulice><cisloPopisne>8</cisloPopisne><psc>28001</psc><zujNazev>Kolín</zujNazev>"
               "<zujKod>533165</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt><email>jan@example.cz</email>"
               "<telefon><predvolba>+420</predvolba><cislo>321000111</cislo></telefon>"
               "<fax><predvolba>+421</predvolba><cislo>555000111</cislo></fax></kontakt>"
               "<datumVyplneni>2025-02-10</datumVyplneni></hlaseniVyplnil><zarizeni><par14Odst2/></zarizeni>"
               "</sekce1>")
        .arg(version);
}

// Lists 1, 2 and 3a (list 3b empty): pages 1, 2, 3 and the tables.
QString zarizeni3a(const QString& version) {
    // Each arg call binds to the literal just before it and runs before the pieces are joined, so
    // the version fills only the root's attribute here and the dates only sekce2. The dates of
    // sekce2 lie in 2024 and those of sekce3 in 2023, so a page that took the other section's
    // dates would fail. The daily capacity is written "40,25" with a comma, beside "12000.5" with
    // a point, because both are expected back unchanged.
    return QStringLiteral("<F_ODP_ZARIZENI version=\"%1\" revision=\"1\">").arg(version) + sekce1(version) +
           QStringLiteral("<sekce2><icz>CZB00002</icz><datumVyber>%1</datumVyber></sekce2>")
               .arg(data("2024-01-02", "2024-03-04", "2024-05-06", "2024-12-31")) +
           QStringLiteral("<sekce3>") +
           misto("Sběrný dvůr", "Hlavní", "12", "3a", "Pečky", "28911", "537675", "CZA00001", "false",
                 data("2023-01-07", "2023-02-08", "2023-03-09", "2023-04-10")) +
           souradnice("50 1 2.5", "15 12 30") +
           QStringLiteral(
               "<integrovanePovoleni><pid>MZPR123</pid></integrovanePovoleni><mobilniZarizeni>1</mobilniZarizeni>"
               "<technologie><nazev>Drtič XL</nazev><vyrobce>Stroje a.s.</vyrobce><popis>Mobilní drcení</popis>"
               "</technologie><kapacita><rocniProjektovanaKapacita>12000.5</rocniProjektovanaKapacita>"
               "<rocniProjektovanaZpracovatelskaKapacita>10000</rocniProjektovanaZpracovatelskaKapacita>"
               "<projektovanaDenniZpracovatelskaKapacita>40,25</projektovanaDenniZpracovatelskaKapacita>"
               "<maximalniOkamzitaKapacita>300</maximalniOkamzitaKapacita></kapacita>") +
           tabulky("150101", "Papírové obaly", "O_N", "R3", "Recyklace organických látek") +
           QStringLiteral("</sekce3><sekce3b/></F_ODP_ZARIZENI>");
}

// List 3b alone: page 1, page 4 and the tables.
QString zarizeni3b(const QString& version) {
    // Here sekce2 and sekce3 are present but empty, and the test expects no page for either. Each
    // place value differs from its counterpart in the 3a report: the first-report flag is "true"
    // instead of "false", and the house numbers 4 and 7b are expected as "4, 7b" where list 3a
    // prints "12/3a".
    return QStringLiteral("<F_ODP_ZARIZENI version=\"%1\" revision=\"1\">").arg(version) + sekce1(version) +
           QStringLiteral("<sekce2/><sekce3/><sekce3b>") +
           misto("Pole u Zásmuk", "Polní", "4", "7b", "Zásmuky", "28144", "533998", "CZA00009", "true",
                 data("2022-06-01", "2022-07-02", "2022-08-03", "2022-09-04")) +
           souradnice("49 58 7", "14 59 1.25") +
           QStringLiteral("<pouzivaniUpravenychKalu><sJejichDocasnymUlozenim/></pouzivaniUpravenychKalu>") +
           tabulky("190805", "Kaly z čistíren", "O", "R10", "Aplikace do půdy") +
           QStringLiteral("</sekce3b></F_ODP_ZARIZENI>");
}

// One expected line of a printed page. The label is UTF-8 text and the value is compared whole, so
// an expected empty field would be an empty string and not a missing row.
struct Beside {
    // Counted from 1 and not the number of the form's list: list 3b alone is on page 2, as the
    // pages of the empty lists drop out.
    int page;  // of the PDF
    const char* label;
    // Which occurrence of the label on the page is meant, counted from 0, for a label that is
    // printed more than once.
    int nth;
    QString value;
};

// The expected print of what sekce1 writes, the same for each edition: the date of filling in is
// fixed at 2025-02-10 and doesn't follow the version. The name comes from two elements (jmeno and
// prijmeni) joined by a space, and the telephone from prefix and number, also with a space.
QList<Beside> list1(int page) {
    return {{page, "Hlášení určeno pro krajský úřad:", 0, QStringLiteral("CZ063")},
            {page, "IČO:", 0, QStringLiteral("00004567")},
            {page, "Obchodní firma/název/jméno a příjmení:", 0, QStringLiteral("Sběrna Kolín s.r.o.")},
            {page, "Ulice, č.p. :", 0, QStringLiteral("Nádražní 8")},
            {page, "Obec:", 0, QStringLiteral("Kolín")},
            {page, "PSČ:", 0, QStringLiteral("28001")},
            {page, "IČZÚJ:", 0, QStringLiteral("533165")},
            {page, "Hlášení vyplnil:", 0, QStringLiteral("Jan Novák")},
            {page, "Telefon:", 0, QStringLiteral("+420 321000111")},
            {page, "Mail:", 0, QStringLiteral("jan@example.cz")},
            {page, "Datum vyhotovení hlášení:", 0, QStringLiteral("10.02.2025")}};
}

// Adds a table-driven check to the printing fixture. Since over is a void function, a failed
// ASSERT inside it leaves only over, and the test goes on with its next step.
class UmisteniZarizeni : public TiskPdfTest {
  protected:
    // Looks up each expected row on its page and reports every mismatch with page, label and
    // occurrence, so that one run shows all the wrong fields of a report.
    void over(const QString& pdf, const QList<Beside>& rows) {
        QList<PdfPage> pages;
        // Every page is read once up front, because many rows share a page. Pages are numbered
        // from 1 and the list from 0, hence the b.page - 1 below.
        for (int p = 1; p <= nerta::testing::pdfPages(pdf); ++p) pages.append(PdfPage(pdf, p));
        for (const Beside& b : rows) {
            // Stops before the list is indexed past its end if the report has fewer pages than the
            // row asks for.
            ASSERT_LE(b.page, pages.size());
            EXPECT_EQ(pages[b.page - 1].beside(QString::fromUtf8(b.label), b.nth), b.value)
                << "page " << b.page << ", beside " << b.label << " (" << b.nth << ")";
        }
    }
};

}  // namespace

// Prints two reports for each edition, as lists 3a and 3b need separate files to be seen each on
// its own. Together they cover the pages 1, 2, 3 and 4 of the form and the tables under both
// variants.
TEST_F(UmisteniZarizeni, EveryValueOfEveryEditionStandsBesideItsLabel) {
    // The expected values are the same for all nine editions, so an edition whose form differs in
    // any of the checked fields fails here. The version is written into the file as the root's
    // attribute and as the year, and it ends the PDF's name, so no edition takes another's name.
    for (const char* v : {"2016", "2017", "2018", "2019", "2020", "2021", "2022", "2023", "2024"}) {
        const QString version = QString::fromLatin1(v);
        SCOPED_TRACE(v);
        // Lists 1, 2, 3a and the tables.
        const QString a = tisk(Fixture(zarizeni3a(version)), QStringLiteral("umisteni3a_") + version);
        // One page each for list 1, sekce2, sekce3 and the tables. This ASSERT stands in the test
        // body, so a wrong count ends the whole test with the remaining editions unprinted; the
        // page numbers in the rows below would mean nothing then.
        ASSERT_EQ(nerta::testing::pdfPages(a), 4);
        // The rows of the first list come first and those of pages 2 and 3 are added to them, so
        // that one call of over checks the report. The labels of the number and of the four dates
        // occur on both pages 2 and 3, which is why each row must name its page.
        QList<Beside> rows = list1(1);
        rows += QList<Beside>{
            {2, "Identifikační číslo zařízení (IČZ)", 0, QStringLiteral("CZB00002")},
            {2, "Datum zahájení provozu zařízení", 0, QStringLiteral("02.01.2024")},
            {2, "Datum přerušení provozu zařízení (odstávky)", 0, QStringLiteral("04.03.2024")},
            {2, "Datum obnovení provozu zařízení", 0, QStringLiteral("06.05.2024")},
            {2, "Datum ukončení provozu zařízení", 0, QStringLiteral("31.12.2024")},
            {3, "První ohlášení za účelem získání IČZ", 0, QStringLiteral("NE")},
            {3, "Identifikační číslo zařízení (IČZ)", 0, QStringLiteral("CZA00001")},
            {3, "Integerované povolení", 0, QStringLiteral("ANO")},
            {3, "PID (IPPC kód zařízení)", 0, QStringLiteral("MZPR123")},
            {3, "Datum zahájení provozu zařízení", 0, QStringLiteral("07.01.2023")},
            {3, "Datum přerušení provozu zařízení (odstávky)", 0, QStringLiteral("08.02.2023")},
            {3, "Datum obnovení provozu zařízení", 0, QStringLiteral("09.03.2023")},
            {3, "Datum ukončení provozu zařízení", 0, QStringLiteral("10.04.2023")},
            {3, "Místní název (název provozovny):", 0, QStringLiteral("Sběrný dvůr")},
            {3, "Ulice, č.p. :", 0, QStringLiteral("Hlavní 12/3a")},
            {3, "Obec:", 0, QStringLiteral("Pečky")},
            {3, "PSČ:", 0, QStringLiteral("28911")},
            {3, "IČZÚJ:", 0, QStringLiteral("537675")},
            {3, "Zeměpisná šířka - N:", 0, QStringLiteral("50° 1' 2.5''")},
            {3, "Zeměpisná délka - E:", 0, QStringLiteral("15° 12' 30''")},
            {3, "Mobilní zařízení:", 0, QStringLiteral("ANO")},
            {3, "Technologie:", 0, QStringLiteral("Drtič XL")},
            {3, "Výrobce:", 0, QStringLiteral("Stroje a.s.")},
            {3, "Popis:", 0, QStringLiteral("Mobilní drcení")},
            {3, "Roční projektovaná kapacita zařízení (t/rok):", 0, QStringLiteral("12000.5")},
            {3, "Roční projektovaná zpracovatelská kapacita zařízení (t/rok):", 0, QStringLiteral("10000")},
            {3, "Projektovaná denní zpracovatelská kapacita zařízení (t/den):", 0, QStringLiteral("40,25")},
            {3, "Maximální okamžitá kapacita zařízení (t):", 0, QStringLiteral("300")},
        };
        // The sludge, table and fax values are not among these rows: the tables are read by row
        // below, as their cells have no label of their own beside them.
        over(a, rows);
        // The tables: each row read from its first cell on.
        const PdfPage t(a, 4);
        // The result of row leaves out the key cell, so the list starts with the second column. A
        // missing or an extra cell fails as well, since the whole lists are compared.
        EXPECT_EQ(t.row(QStringLiteral("150101")), (QStringList{"O/N", "Papírové obaly"}));
        EXPECT_EQ(t.row(QStringLiteral("R3")), (QStringList{"Recyklace organických látek"}));

        // List 3b alone: its house number joined by a comma.
        const QString b = tisk(Fixture(zarizeni3b(version)), QStringLiteral("umisteni3b_") + version);
        // List 1, list 3b and its tables; the empty sekce2 and sekce3 must not leave blank pages
        // behind.
        ASSERT_EQ(nerta::testing::pdfPages(b), 3);
        // The same first list is expected again, followed by the values of misto and souradnice as
        // zarizeni3b passes them. The lone flag "true" must come out as "ANO" here, where "false"
        // gave "NE" in the other report.
        over(b, list1(1) + QList<Beside>{
                               {2, "První ohlášení za účelem získání IČZ", 0, QStringLiteral("ANO")},
                               {2, "Identifikační číslo zařízení (IČZ)", 0, QStringLiteral("CZA00009")},
                               {2, "Datum zahájení provozu zařízení", 0, QStringLiteral("01.06.2022")},
                               {2, "Datum přerušení provozu zařízení (odstávky)", 0, QStringLiteral("02.07.2022")},
                               {2, "Datum obnovení provozu zařízení", 0, QStringLiteral("03.08.2022")},
                               {2, "Datum ukončení provozu zařízení", 0, QStringLiteral("04.09.2022")},
                               {2, "Místní název (název provozovny):", 0, QStringLiteral("Pole u Zásmuk")},
                               {2, "Ulice, č.p. :", 0, QStringLiteral("Polní 4, 7b")},
                               {2, "Obec:", 0, QStringLiteral("Zásmuky")},
                               {2, "PSČ:", 0, QStringLiteral("28144")},
                               {2, "IČZÚJ:", 0, QStringLiteral("533998")},
                               {2, "Zeměpisná šířka - N:", 0, QStringLiteral("49° 58' 7''")},
                               {2, "Zeměpisná délka - E:", 0, QStringLiteral("14° 59' 1.25''")},
                           });
        const PdfPage t3b(b, 3);
        // These codes occur in no other table of the fixtures for this form, so the rows can only
        // come from sekce3b's own lists.
        EXPECT_EQ(t3b.row(QStringLiteral("190805")), (QStringList{"O", "Kaly z čistíren"}));
        EXPECT_EQ(t3b.row(QStringLiteral("R10")), (QStringList{"Aplikace do půdy"}));
    }
}

namespace {

// The composting report (F_ODP_KOMPOST, editions 2021 to 2024): every printed field a value
// of its own. The operator in Lhota, the site in Dubí, three quantity rows (partners 1, 2
// and one no partner has), two partners, three served municipalities.
QString kompostUplny(const QString& version) {
    // The single arg fills every %1, that is the root's version and the year, so the expected year
    // in the test is the version itself. The three ORP codes (3701, 2101, 2102) and the two
    // addresses differ, so a field that reads the wrong element is caught. Partner index 9 has no
    // partnerSeq, and the second partner has no cisloOrientacni: both are cases the test relies
    // on, so keep them when the data changes.
    return QStringLiteral(
               "<F_ODP_KOMPOST version=\"%1\" revision=\"1\"><sekceZakladniUdaje>"
               "<radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok>"
               "<overovatel><orpSop><orpSopKod>3701</orpSopKod><orpSopText>Blansko</orpSopText></orpSop></overovatel>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Obec Lhota</nazev><ic>123</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr>"
               "<ulice>Návesní</ulice><cisloPopisne>1</cisloPopisne><cisloOrientacni>9</cisloOrientacni>"
               "<psc>25001</psc><zujNazev>Lhota</zujNazev><zujKod>500001</zujKod></adresaCr></adresaNonIszr>"
               "</adresaVyber></adresa></ohlasovatel>"
               "<ohlasovatelOstatni><orp>2101</orp></ohlasovatelOstatni>"
               "<provozovna><icp><icp>CZK00123</icp></icp><nazev>Kompostárna U Lesa</nazev><adresa><adresaVyber>"
               "<adresaNonIszr><adresaCr><ulice>Polní</ulice><cisloPopisne>5</cisloPopisne>"
               "<cisloOrientacni>2</cisloOrientacni><psc>25002</psc><zujNazev>Dubí</zujNazev>"
               "<zujKod>500002</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa><orp>2102</orp>"
               "</provozovna>"
               "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Černá</prijmeni><kontakt><email>eva@example.cz</email>"
               "<telefon><predvolba>+420</predvolba><cislo>777111222</cislo></telefon>"
               "<fax><predvolba>+421</predvolba><cislo>555333444</cislo></fax></kontakt>"
               "<datumVyplneni>2024-02-01</datumVyplneni></hlaseniVyplnil><poznamka>Poznámka ke kompostu</poznamka>"
               "<proObce><obec><zujKod>500011</zujKod><zujNazev>Horní Ves</zujNazev><ic>00000211</ic></obec>"
               "<obec><zujKod>500012</zujKod><zujNazev>Dolní Újezd</zujNazev><ic>00000212</ic></obec>"
               "<obec><zujKod>500013</zujKod><zujNazev>Střední Lhotka</zujNazev><ic>00000213</ic></obec></proObce>"
               "</sekceZakladniUdaje><sekceHlaseniMnozstvi>"
               "<mnozstviSeq><poradoveCislo>1</poradoveCislo><mnozstvi>1234567.25</mnozstvi>"
               "<partnerIndex>1</partnerIndex></mnozstviSeq>"
               "<mnozstviSeq><poradoveCislo>2</poradoveCislo><mnozstvi>2.5</mnozstvi>"
               "<partnerIndex>2</partnerIndex></mnozstviSeq>"
               "<mnozstviSeq><poradoveCislo>3</poradoveCislo><mnozstvi>7</mnozstvi>"
               "<partnerIndex>9</partnerIndex></mnozstviSeq>"
               "<partnerSeq><partnerIndex>1</partnerIndex><partner><obec><ic>00000311</ic><nazev>Obec Horní Ves</nazev>"
               "<ulice>Hlavní</ulice><cisloPopisne>31</cisloPopisne><cisloOrientacni>4</cisloOrientacni>"
               "<obecNazev>Horní Ves</obecNazev><psc>25011</psc><iczuj>500011</iczuj></obec></partner></partnerSeq>"
               "<partnerSeq><partnerIndex>2</partnerIndex><partner><obec><ic>00000312</ic><nazev>Obec Dolní Újezd"
               "</nazev><ulice>Školní</ulice><cisloPopisne>32</cisloPopisne><obecNazev>Dolní Újezd</obecNazev>"
               "<psc>25012</psc><iczuj>500012</iczuj></obec></partner></partnerSeq>"
               "</sekceHlaseniMnozstvi></F_ODP_KOMPOST>")
        .arg(version);
}

// Adds nothing to the base; it gives the composting tests a suite name of their own while they use
// the same tisk.
class UmisteniKompost : public TiskPdfTest {};

}  // namespace

// Page 1 is checked by labels, the municipalities and the quantities by rows under a heading,
// since short texts such as "1" or a municipality's name could also be found elsewhere on the
// page.
TEST_F(UmisteniKompost, EveryValueOfEveryEditionStandsBesideItsLabelOrInItsColumn) {
    // The loop variable is a plain C string; each use turns it into a QString or appends it to
    // one, and the same text serves as the trace, the file's year and the PDF's name.
    for (const char* version : {"2021", "2022", "2023", "2024"}) {
        SCOPED_TRACE(version);
        const QString pdf = tisk(Fixture(kompostUplny(QString::fromLatin1(version))), QStringLiteral("kompost_") + version);
        // The page objects below are made for pages 1 and 2, so the count is settled first. Three
        // quantity rows fit on the second page without a further one.
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 2);
        // List 1: the operator, the site, the contact, the note; the IČO in eight digits,
        // the street with both house numbers, the date day.month.year.
        const PdfPage p1(pdf, 1);
        // A null value stands for the edition's year, the one expected text that changes within
        // the loop; the comparison below puts the version in its place. The operator's fields and
        // the site's have labels that differ by a word ("Obec:" and "Obec kompostárny:"), and
        // their values differ too, so a label matched in the wrong place gives a wrong value.
        const struct {
            const char* label;
            const char* value;
        } vedle[] = {
            {"Ohlašovací rok:", nullptr},
            {"Obecní úřad obce s rozšířenou působností:", "3701 Blansko"},
            {"IČO:", "00000123"},
            {"Obchodní firma / název:", "Obec Lhota"},
            {"Ulice, č.p.:", "Návesní 1/9"},
            {"Obec:", "Lhota"},
            {"PSČ:", "25001"},
            {"ZÚJ:", "500001"},
            {"ORP:", "2101"},
            {"IČP:", "CZK00123"},
            {"Název kompostárny:", "Kompostárna U Lesa"},
            {"Ulice kompostárny:", "Polní 5/2"},
            {"Obec kompostárny:", "Dubí"},
            {"PSČ kompostárny:", "25002"},
            {"ZÚJ kompostárny:", "500002"},
            {"ORP kompostárny:", "2102"},
            {"Hlášení vyplnil:", "Eva Černá"},
            {"Telefon:", "+420 777111222"},
            {"Fax:", "+421 555333444"},
            {"E-mail:", "eva@example.cz"},
            {"Datum vyplnění:", "01.02.2024"},
            {"Poznámka:", "Poznámka ke kompostu"},
        };
        // The null check must come before fromUtf8, which would turn a null pointer into an empty
        // string and so ask for a blank year.
        for (const auto& b : vedle)
            EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)),
                      b.value ? QString::fromUtf8(b.value) : QString::fromLatin1(version))
                << "list 1, beside " << b.label;
        // The served municipalities under their label, each name with its ZÚJ and IČO.
        const double obce = p1.words().value(p1.label(QStringLiteral("Komunitní kompostárna pro obce:")).value(0)).y0;
        // This is the upper edge of the label's first word, the line that the municipalities must
        // stand below. The coordinates grow down the page, so below means a greater y0.
        ASSERT_GT(obce, 0);
        // The municipalities as proObce lists them. Their codes and identification numbers run in
        // step (500011 with 00000211, 500012 with 00000212), which makes a name paired with its
        // neighbour's numbers easy to see in a failure.
        const struct {
            const char* obec;
            const char* zuj;
            const char* ico;
        } sloupce[] = {{"Horní Ves", "500011", "00000211"},
                       {"Dolní Újezd", "500012", "00000212"},
                       {"Střední Lhotka", "500013", "00000213"}};
        // Each name is checked for its place and then for its row; the order of the three among
        // themselves is not compared.
        for (const auto& o : sloupce) {
            const QList<int> l = p1.label(QString::fromUtf8(o.obec));
            // The list is indexed by first() just after, which needs at least one element.
            ASSERT_FALSE(l.isEmpty()) << o.obec;
            EXPECT_GT(p1.words()[l.first()].y0, obce);
            // The name is the key, so only the cells after it are compared: the code and then the
            // IČO, though the file writes the code before the name.
            EXPECT_EQ(p1.row(QString::fromUtf8(o.obec)), (QStringList{QLatin1String(o.zuj), QLatin1String(o.ico)}))
                << o.obec;
        }
        // List 2: each quantity row's number, quantity (six decimals, grouped) and partner;
        // the row whose partner no entry names without one; no further row.
        const PdfPage p2(pdf, 2);
        // The top of the table's heading, handed to rowBelow so that the short keys "1", "2" and
        // "3" are looked for in the table and not in the text above it.
        const double hlavicka = p2.words().value(p2.label(QStringLiteral("Pořadové")).value(0)).y0;
        ASSERT_GT(hlavicka, 0);
        // Unlike the lists that row gives, those of rowBelow include the key cell, hence the
        // leading "1". The quantity 1234567.25 is expected as "1 234 567,250000": groups of three,
        // a decimal comma, six decimals. The partner's cell joins IČO, name, street with numbers,
        // municipality, postal code and code by commas, and it is compared as one cell.
        EXPECT_EQ(p2.rowBelow(QStringLiteral("1"), hlavicka),
                  (QStringList{"1", "1 234 567,250000",
                               "00000311, Obec Horní Ves, Hlavní 31/4, Horní Ves, 25011, 500011"}));
        // The partner without cisloOrientacni must give "Školní 32" with no slash after it.
        EXPECT_EQ(p2.rowBelow(QStringLiteral("2"), hlavicka),
                  (QStringList{"2", "2,500000", "00000312, Obec Dolní Újezd, Školní 32, Dolní Újezd, 25012, 500012"}));
        // Exactly two cells: the partner's column stays empty when its index matches no entry. The
        // quantity of this row is expected as the bare "7", not with the six decimals of the two
        // rows above.
        EXPECT_EQ(p2.rowBelow(QStringLiteral("3"), hlavicka), (QStringList{"3", "7"}));
        // For a key without a row, rowBelow gives a list whose first text begins with "<no row",
        // which is the expected outcome here as the file holds three quantities. The list must not
        // be empty for first() to be valid.
        EXPECT_TRUE(p2.rowBelow(QStringLiteral("4"), hlavicka).first().startsWith(QStringLiteral("<no row")));
    }
}

namespace {

// The operators' reports: the trader, broker and transporter report (F_ODP_OZD, editions
// 2020 to 2024) and the transporter report (F_ODP_DO, 2015 to 2020), every printed field a
// value of its own. pOsoba: the reporter's kind element with its identification; pAdresa:
// the content of adresaNonIszr; pRole: the content of identifikaceOhlasovatele.
QString operator_(const char* pKoren, const QString& pVersion, const QString& pOsoba, const QString& pAdresa,
                  const QString& pRole) {
    // The arguments are handed over in the order root, version, role, person, address, not in the
    // order of the parameters; the markers %3 to %5 depend on that. All five go in with one call,
    // so the inserted XML is not searched for markers. The root's name fills its opening and
    // closing tags, and the version also fills the year. The underscore in the function's name is
    // needed because operator is a C++ keyword.
    return QStringLiteral(
               "<%1 version=\"%2\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
               "<rok>%2</rok><overovatel><kod>CZ064</kod></overovatel>"
               "<identifikaceOhlasovatele>%3</identifikaceOhlasovatele>"
               "<ohlasovatel><spolecnostVyber>%4</spolecnostVyber><adresa><adresaVyber><adresaNonIszr>%5"
               "</adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Petra</jmeno><prijmeni>Malá</prijmeni><kontakt><email>petra@example.cz</email>"
               "<telefon><predvolba>+421</predvolba><cislo>604111222</cislo></telefon></kontakt>"
               "<datumVyplneni>2024-03-05</datumVyplneni></hlaseniVyplnil></sekce1>"
               "<sekce2><datumVyber><datumZahajeniProvozu><datum>2024-01-11</datum></datumZahajeniProvozu>"
               "<datumPreruseniProvozu><datum>2024-02-12</datum></datumPreruseniProvozu>"
               "<datumObnoveniProvozu><datum>2024-04-13</datum></datumObnoveniProvozu>"
               "<datumUkonceniProvozu><datum>2024-06-14</datum></datumUkonceniProvozu></datumVyber></sekce2></%1>")
        .arg(QLatin1String(pKoren), pVersion, pRole, pOsoba, pAdresa);
}
// The reporter's kinds: the kind element with its identification and name.
struct Osoba {
    // Goes into spolecnostVyber as it stands. The transporter test also compares this pointer to
    // recognise the kind, so a copy of an Osoba must keep the same pointer and not an equal text
    // elsewhere.
    const char* xml;
    // The expected identification. It is read with fromLatin1, unlike the name, so it must stay
    // plain ASCII. It repeats by hand what stands in the XML.
    const char* id;
    const char* nazev;
};
// The first two kinds carry their number in an ic element, the last two in identifikacniCislo. The
// forms print them differently by that, so a test that has both sorts covers both branches.
const Osoba kPravnicka{"<pravnickaOsoba><nazev>Odvoz Brno s.r.o.</nazev><ic>27654321</ic></pravnickaOsoba>",
                       "27654321", "Odvoz Brno s.r.o."};
const Osoba kFyzicka{"<fyzickaOsobaPodnikajici><nazev>Jan Dvořák - doprava</nazev><ic>87654321</ic>"
                     "</fyzickaOsobaPodnikajici>",
                     "87654321", "Jan Dvořák - doprava"};
const Osoba kBezIc{"<pravnickaOsobaBezIc><nazev>Spolek Zelená</nazev><identifikacniCislo>SP-4411</identifikacniCislo>"
                   "</pravnickaOsobaBezIc>",
                   "SP-4411", "Spolek Zelená"};
// A letter prefix in the number shows that it is printed as text, without the padding to digits
// that an IČO gets.
const Osoba kZahranicni{"<zahranicniOsoba><nazev>Transport GmbH</nazev><identifikacniCislo>ATU998877"
                        "</identifikacniCislo></zahranicniOsoba>",
                        "ATU998877", "Transport GmbH"};
// The code of the municipality is in iczujKod here, where the facility fixtures in this file write
// zujKod. The house numbers 42 and 7b are expected as "42/7b" or, in the transporter editions 2015
// to 2018, not at all.
const QString kAdresaCr = QStringLiteral(
    "<adresaCr><ulice>Cejl</ulice><cisloPopisne>42</cisloPopisne><cisloOrientacni>7b</cisloOrientacni>"
    "<psc>60200</psc><zujNazev>Brno</zujNazev><iczujKod>582786</iczujKod></adresaCr>");
// Has no separate elements for street and municipality: the tests expect the first line beside
// "Ulice, č.p. :" and the second beside "Obec:". Only the trader's form has a field for the
// country code AT.
const QString kAdresaCizi = QStringLiteral(
    "<addressNonCr><addressLine1>Ringstraße 5</addressLine1><addressLine2>Wien</addressLine2><zipCode>A-1010"
    "</zipCode><countryName>Rakousko</countryName><countryCode>AT</countryCode></addressNonCr>");

// Like Beside but for a form of one page, so it names no page. The default values let most rows
// give only a label and a value.
struct Vedle {
    const char* label;
    QString value;
    // When set, the value and nth are ignored and the label must not occur at all. That is a
    // stricter demand than an empty value, which needs the label to be there with nothing beside
    // it.
    bool chybi = false;  // the label is not on the page
    // Counted from 0. It is needed where a box's title repeats the text of a field's label.
    int nth = 0;         // the label's occurrence
};

// The lines of a one-page operator's form: each value beside its label.
void ocekavejVedle(const QString& pPdf, const QList<Vedle>& pVedle) {
    // This leaves only the helper, so the caller's loops go on with the next case, and the
    // caller's SCOPED_TRACE says which report had the wrong number of pages.
    ASSERT_EQ(nerta::testing::pdfPages(pPdf), 1);
    const PdfPage p(pPdf, 1);
    for (const Vedle& v : pVedle) {
        // The absence is settled before beside is called, since there is no place on the page to
        // read a value from.
        if (v.chybi) {
            EXPECT_TRUE(p.label(QString::fromUtf8(v.label)).isEmpty()) << "no label " << v.label;
            continue;
        }
        // The failure message names the label but not its occurrence; a row with nth 1 shows up
        // under the same label as one with nth 0.
        EXPECT_EQ(p.beside(QString::fromUtf8(v.label), v.nth), v.value) << "beside " << v.label;
    }
}

// The contact and the four dates, the same in both forms (the 2015 transporter form joins
// the telephone's two parts).
QList<Vedle> kontaktADatumy(bool pTelefonBezMezery) {
    // These mirror the fixed texts of operator_ and hold for each edition, as the dates there stay
    // in 2024 whatever the version. The four dates differ in both day and month (11.01., 12.02.,
    // 13.04., 14.06.), so two swapped fields can't pass.
    return {{"Hlášení určeno pro krajský úřad:", QStringLiteral("CZ064")},
            {"Hlášení vyplnil:", QStringLiteral("Petra Malá")},
            {"Datum vyhotovení hlášení:", QStringLiteral("05.03.2024")},
            {"Mail:", QStringLiteral("petra@example.cz")},
            {"Telefon:", pTelefonBezMezery ? QStringLiteral("+421604111222") : QStringLiteral("+421 604111222")},
            {"Datum zahájení činnosti", QStringLiteral("11.01.2024")},
            {"Datum přerušení činnosti", QStringLiteral("12.02.2024")},
            {"Datum obnovení činnosti", QStringLiteral("13.04.2024")},
            {"Datum ukončení činnosti", QStringLiteral("14.06.2024")}};
}

// One fixture class for both operators' reports; it only names the suite, and the checks are in
// the free function ocekavejVedle.
class UmisteniOperatori : public TiskPdfTest {};

}  // namespace

// Five cases in each of five editions, so twenty-five prints. Every case checks the full page,
// because an unmarked role or an empty address field is as much a part of the form as a filled
// one.
TEST_F(UmisteniOperatori, EveryValueOfTheTraderBrokerAndTransporterReportStandsBesideItsLabel) {
    // The roles in every combination that tells each from the others, each kind of
    // reporter, a Czech and a foreign address.
    struct Pripad {
        // The XML that goes into identifikaceOhlasovatele. The three flags after it say the same
        // for the expected print and are kept in step by hand: an element added here needs its
        // flag set.
        const char* role;
        bool obchodnik, zprostredkovatel, dopravce;
        Osoba osoba;
        // The text expected beside "Typ ohlašovatele:", which goes by the kind element in osoba
        // and not by the address.
        const char* typ;
        // Picks the address for the file and also the branch of expected address lines, so the two
        // can't disagree.
        bool cizi;
    };
    // Over the five cases the trader's flags read 1,0,0,0,1, the broker's 1,0,0,1,0 and the
    // transporter's 1,0,1,0,0; no two rows agree, so a field bound to the wrong role fails in some
    // case. The person without IČO has the foreign address too, which parts the reporter's kind
    // from the address.
    const Pripad pripady[] = {
        {"<obchodnik><icob>OB-55</icob></obchodnik><zprostredkovatel/><dopravce/>", true, true, true, kPravnicka,
         "Právnická osoba", false},
        {"", false, false, false, kZahranicni, "Zahraniční osoba", true},
        {"<dopravce/>", false, false, true, kFyzicka, "Fyzická osoba podnikající", false},
        {"<zprostredkovatel/>", false, true, false, kBezIc, "Právnická osoba bez IČO", true},
        {"<obchodnik><icob>OB-56</icob></obchodnik>", true, false, false, kPravnicka, "Právnická osoba", false},
    };
    // An unset role is expected as an empty field, not as "NE". A null QString compares equal to
    // an empty one, so it doesn't matter which of the two the page gives.
    const auto ano = [](bool b) { return b ? QStringLiteral("ANO") : QString(); };
    for (const char* version : {"2020", "2021", "2022", "2023", "2024"})
        for (const Pripad& c : pripady) {
            // The loop takes the cases by reference, so the difference of the addresses is the
            // case's index, 0 to 4. With a copy the subtraction would be meaningless; the PDF's
            // name below uses it as well.
            SCOPED_TRACE(std::string(version) + " case " + std::to_string(&c - pripady));
            const QString pdf = tisk(Fixture(operator_("F_ODP_OZD", QString::fromLatin1(version),
                                                       QString::fromUtf8(c.osoba.xml), c.cizi ? kAdresaCizi : kAdresaCr,
                                                       QString::fromLatin1(c.role))),
                                     QStringLiteral("ozd_%1_%2").arg(QLatin1String(version)).arg(&c - pripady));
            // These forms keep the space between the telephone's prefix and number.
            QList<Vedle> v = kontaktADatumy(false);
            // Cuts the expected number out of the role's XML: the part after "<icob>" is
            // "OB-55</icob>…", and its part before the next "<" is "OB-55". A role without that
            // tag has no second section, so the result is empty, which is what the field must show
            // then.
            const QString icob = QString::fromLatin1(c.role).section(QStringLiteral("<icob>"), 1).section(QLatin1Char('<'), 0, 0);
            // The role lines come with each case, set or not, and the labels are expected on the
            // page even where nothing is beside them.
            v << Vedle{"Obchodník s odpady", ano(c.obchodnik)} << Vedle{"IČOB:", icob}
              << Vedle{"Zprostředkovatel nakládání s odpady", ano(c.zprostredkovatel)}
              // The first "Dopravce odpadů" is the box's title.
              << Vedle{"Dopravce odpadů", ano(c.dopravce), false, 1} << Vedle{"Typ ohlašovatele:", QString::fromUtf8(c.typ)}
              << Vedle{"IČO / Identifikační číslo:", QString::fromLatin1(c.osoba.id)}
              << Vedle{"Obchodní firma/název/jméno a příjmení:", QString::fromUtf8(c.osoba.nazev)};
            // Country and code are expected empty for a Czech address and the municipality's code
            // for a foreign one, yet all six labels must be printed in both cases. That differs
            // from the transporter's form, where one label takes the place of another.
            if (c.cizi)
                v << Vedle{"Ulice, č.p. :", QStringLiteral("Ringstraße 5")} << Vedle{"Obec:", QStringLiteral("Wien")}
                  << Vedle{"PSČ / ZIP:", QStringLiteral("A-1010")} << Vedle{"IČZÚJ:", QString()}
                  << Vedle{"Stát:", QStringLiteral("Rakousko")} << Vedle{"Kód státu:", QStringLiteral("AT")};
            else
                v << Vedle{"Ulice, č.p. :", QStringLiteral("Cejl 42/7b")} << Vedle{"Obec:", QStringLiteral("Brno")}
                  << Vedle{"PSČ / ZIP:", QStringLiteral("60200")} << Vedle{"IČZÚJ:", QStringLiteral("582786")}
                  << Vedle{"Stát:", QString()} << Vedle{"Kód státu:", QString()};
            ocekavejVedle(pdf, v);
        }
}

// Two sets of editions with different rules share the same four cases. The files are built in the
// same way for both, so each difference in the expected lines comes from the form that the version
// picks.
TEST_F(UmisteniOperatori, EveryValueOfTheTransporterReportStandsBesideItsLabel) {
    // 2019 and 2020: the labels of the identification follow the reporter's kind; a foreign
    // address prints its country in the field of the ZÚJ.
    struct Pripad {
        // Copied from the constants above by value, which keeps the xml pointer that the tests
        // below compare.
        Osoba osoba;
        bool cizi;
    };
    // Each combination of having an IČO or not with a Czech or a foreign address occurs once:
    // (IČO, Czech), (none, foreign), (IČO, foreign), (none, Czech). The last two matter most, as
    // they show which of the two properties decides a label and which decides a value.
    const Pripad pripady[] = {{kPravnicka, false}, {kZahranicni, true}, {kFyzicka, true}, {kBezIc, false}};
    for (const char* version : {"2019", "2020"})
        for (const Pripad& c : pripady) {
            // The name tells the case as well as an index would, since each kind occurs once in
            // the table.
            SCOPED_TRACE(std::string(version) + " " + c.osoba.nazev);
            // The empty role leaves identifikaceOhlasovatele without content, and no line below
            // expects anything of the roles.
            const QString pdf = tisk(Fixture(operator_("F_ODP_DO", QString::fromLatin1(version),
                                                       QString::fromUtf8(c.osoba.xml), c.cizi ? kAdresaCizi : kAdresaCr,
                                                       QString())),
                                     QStringLiteral("do_%1_%2").arg(QLatin1String(version)).arg(&c - pripady));
            // Compares addresses, not texts. It holds because the cases were copied from these
            // very constants; a case built with a literal of its own could fall into the branch
            // without IČO even with the same XML.
            const bool sIc = c.osoba.xml == kPravnicka.xml || c.osoba.xml == kFyzicka.xml;
            QList<Vedle> v = kontaktADatumy(false);
            // The type and the label of the number depend on the same flag, so a natural person in
            // business with a foreign address still has "IČO" and "IČO:".
            v << Vedle{"Typ ohlašovatele:", sIc ? QStringLiteral("IČO") : QStringLiteral("Zahraniční osoba/Práv. os. bez IČO")}
              << Vedle{sIc ? "IČO:" : "Identifikační číslo:", QString::fromLatin1(c.osoba.id)}
              << Vedle{"Obchodní firma/název/jméno a příjmení:", QString::fromUtf8(c.osoba.nazev)};
            // The last identification label: "Stát:" for a reporter without IČO whatever the
            // address, "IČZÚJ:" otherwise.
            const char* posledni = sIc ? "IČZÚJ:" : "Stát:";
            // The label that doesn't apply must be missing from the page altogether, and not just
            // be empty.
            v << Vedle{sIc ? "Stát:" : "IČZÚJ:", QString(), true};
            // The value follows the address while the label follows the kind, so they can cross:
            // the natural person with the foreign address is expected to have "Rakousko" beside
            // "IČZÚJ:", and the person without IČO with the Czech one "582786" beside "Stát:".
            if (c.cizi)
                v << Vedle{"Ulice, č.p. :", QStringLiteral("Ringstraße 5")} << Vedle{"Obec:", QStringLiteral("Wien")}
                  << Vedle{"PSČ:", QStringLiteral("A-1010")} << Vedle{posledni, QStringLiteral("Rakousko")};
            else
                v << Vedle{"Ulice, č.p. :", QStringLiteral("Cejl 42/7b")} << Vedle{"Obec:", QStringLiteral("Brno")}
                  << Vedle{"PSČ:", QStringLiteral("60200")} << Vedle{posledni, QStringLiteral("582786")};
            ocekavejVedle(pdf, v);
        }
    // 2015 (the files of 2015 to 2018): no reporter kind; the street without its house
    // numbers, the telephone's parts joined; the IČO of a legal person or a natural person
    // in business only (a foreign person or a legal person without IČO prints its name
    // alone); a foreign address prints no address.
    for (const char* version : {"2015", "2016", "2017", "2018"})
        for (const Pripad& c : pripady) {
            SCOPED_TRACE(std::string(version) + " " + c.osoba.nazev);
            // The file is the same as for 2019 and 2020 apart from the version, with the house
            // numbers and both telephone parts still in it, so what the page leaves out is the
            // form's choice and not a gap in the data.
            const QString pdf = tisk(Fixture(operator_("F_ODP_DO", QString::fromLatin1(version),
                                                       QString::fromUtf8(c.osoba.xml), c.cizi ? kAdresaCizi : kAdresaCr,
                                                       QString())),
                                     QStringLiteral("do2015_%1_%2").arg(QLatin1String(version)).arg(&c - pripady));
            const bool sIc = c.osoba.xml == kPravnicka.xml || c.osoba.xml == kFyzicka.xml;
            // Asks for the telephone without the space, "+421604111222".
            QList<Vedle> v = kontaktADatumy(true);
            // The type's label must be absent, but "IČO:" must be there for each kind, with
            // nothing beside it for the two kinds that have no ic element.
            v << Vedle{"Typ ohlašovatele:", QString(), true}
              << Vedle{"IČO:", sIc ? QString::fromLatin1(c.osoba.id) : QString()}
              << Vedle{"Obchodní firma/název/jméno a příjmení:", QString::fromUtf8(c.osoba.nazev)};
            // All four labels stay on the page for a foreign address with empty fields. For the
            // Czech one the street is expected as "Cejl" alone, though the file gives 42 and 7b.
            if (c.cizi)
                v << Vedle{"Ulice, č.p. :", QString()} << Vedle{"Obec:", QString()}
                  << Vedle{"PSČ:", QString()} << Vedle{"IČZÚJ:", QString()};
            else
                v << Vedle{"Ulice, č.p. :", QStringLiteral("Cejl")} << Vedle{"Obec:", QStringLiteral("Brno")}
                  << Vedle{"PSČ:", QStringLiteral("60200")} << Vedle{"IČZÚJ:", QStringLiteral("582786")};
            ocekavejVedle(pdf, v);
        }
}

namespace {

// The marks and flags of the report under act 541/2020, each on or off.
struct Znaky541 {
    // The cases fill this struct by position, so two swapped bools compile without a word; a new
    // field has to be added at the same place in every case. The first two marks become empty
    // elements, and the third may also hold the kind.
    bool ident1, ident2, ident3;  // par21Odst2ZOIP, par64Odst2, par21Odst3
    // Written to the file only when ident3 is set, because it is a child of par21Odst3. A kind
    // given without ident3 would be lost from the file while the test still expected its row
    // marked.
    const char* druh;             // podidentifikace of par21Odst3; nullptr: none
    // Kept as a bool here because its text depends on the edition; the test picks that text and
    // passes it apart as pOpzp.
    bool opzp;
    // The first is written "true" or "0" and printed as "ANO" or "NE"; the second adds or leaves
    // out a whole element with the number MZPR9, so both the mark and the number go with it.
    bool mobilni, povoleni2;                          // page 2
    // The spellings are mixed on purpose of coverage: prvni is "1" or "0", bat is "1" or "false".
    // The two sludge flags are separate elements and may be set together. None of the five prints
    // "NE" when off; the field is expected empty.
    bool prvni, povoleni3, bat, kalyBez, kalyS;       // page 3
};

// The facility report under act 541/2020 (F_ODP_ZARIZENI_541_2020, editions 2020 to 2024):
// every printed field a value of its own, the four dates of page 2 and of page 3 each their
// own, two wastes and two handling codes, the marks and flags as pZnaky says; pOpzp: the
// support flag as the edition writes it.
QString zarizeni541Uplny(const QString& pVersion, const QString& pOpzp, const Znaky541& z) {
    // Four dates in one month, the days 01 to 04 in the order start, interruption, resumption,
    // end. The month is padded to two digits, so datumy(2) gives 2024-02-01 to 2024-02-04 for
    // sekce2 and datumy(3) those of March for sekce3; day and month together tell which section
    // and which field a printed date came from.
    const auto datumy = [](int m) {
        return QStringLiteral(
                   "<datumVyber><datumZahajeniProvozu><datum>2024-%1-01</datum></datumZahajeniProvozu>"
                   "<datumPreruseniProvozu><datum>2024-%1-02</datum></datumPreruseniProvozu>"
                   "<datumObnoveniProvozu><datum>2024-%1-03</datum></datumObnoveniProvozu>"
                   "<datumUkonceniProvozu><datum>2024-%1-04</datum></datumUkonceniProvozu></datumVyber>")
            .arg(m, 2, 10, QLatin1Char('0'));
    };
    // Built in three parts, each with its own markers. In this one %3 stands before %2 in the
    // text, which is fine as the number picks the argument. The first mark is wrapped in a QString
    // so that the plus signs join strings; two bare literals can't be added. ohlaseniZmeny is
    // "true" in every report, so the line about the change is expected as "Změna" whatever prvni
    // says.
    return QStringLiteral(
               "<F_ODP_ZARIZENI_541_2020 version=\"%1\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
               "</radneDoplneneHlaseni><rok>%1</rok><overovatel><kod>CZ080</kod></overovatel>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Recyklace Ostrava a.s.</nazev><ic>11223344</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Průmyslová"
               "</ulice><cisloPopisne>1</cisloPopisne><cisloOrientacni>8</cisloOrientacni><psc>70030</psc>"
               "<zujNazev>Ostrava</zujNazev><zujKod>554821</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa>"
               "</ohlasovatel><hlaseniVyplnil><jmeno>Petra</jmeno><prijmeni>Šťastná</prijmeni><kontakt><email>"
               "p@example.cz</email><telefon><predvolba>+420</predvolba><cislo>596111222</cislo></telefon>"
               "<fax><predvolba>+421</predvolba><cislo>596333444</cislo></fax></kontakt>"
               "<datumVyplneni>2024-01-15</datumVyplneni></hlaseniVyplnil>"
               "<zarizeni>%3</zarizeni><zarizeniPodporeneOpzp>%2</zarizeniPodporeneOpzp></sekce1>")
               .arg(pVersion, pOpzp,
                    QString(z.ident1 ? "<par21Odst2ZOIP/>" : "") + (z.ident2 ? "<par64Odst2/>" : "") +
                        (z.ident3 ? QStringLiteral("<par21Odst3>%1</par21Odst3>")
                                        .arg(z.druh ? QStringLiteral("<podidentifikace>%1</podidentifikace>")
                                                          .arg(QLatin1String(z.druh))
                                                    : QString())
                                  : QString())) +
           QStringLiteral("<sekce2><icz>CZT00001</icz><mobilniZarizeni>%1</mobilniZarizeni>%2%3</sekce2>")
               .arg(z.mobilni ? "true" : "0",
                    z.povoleni2 ? "<integrovanePovoleni><pid>MZPR9</pid></integrovanePovoleni>" : "", datumy(2)) +
           QStringLiteral(
               "<sekce3><jePrvniOhlaseni>%2</jePrvniOhlaseni><ohlaseniZmeny>true</ohlaseniZmeny><icz>CZT00002</icz>"
               "%3%1"
               "<orpSouhlas>8105</orpSouhlas><cisloJednaci>MMO/1/2024</cisloJednaci>"
               "<adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><ulice>Dlouhá</ulice><cisloPopisne>17"
               "</cisloPopisne><cisloOrientacni>5</cisloOrientacni><zujNazev>Poruba</zujNazev><psc>70800</psc>"
               "<zujKod>554822</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>"
               "<souradnice><souradniceN><degrees>49</degrees><minutes>50</minutes><seconds>12.5</seconds>"
               "</souradniceN><souradniceE><degrees>18</degrees><minutes>10</minutes><seconds>7</seconds>"
               "</souradniceE></souradnice>"
               "<technologie><bat>%4</bat><nazev>Drtící linka</nazev><vyrobce>Drtiče s.r.o.</vyrobce>"
               "<popis>Třídění a drcení</popis></technologie><pouzivaniUpravenychKalu>%5%6"
               "</pouzivaniUpravenychKalu><rozhodnutiStavebnihoUradu><oznaceni>SÚ Ostrava"
               "</oznaceni><cisloJednaci>SU/5</cisloJednaci><datumVydani>2023-05-01</datumVydani><dobaPlatnosti>"
               "2030-12-31</dobaPlatnosti></rozhodnutiStavebnihoUradu><zaverZjistovacihoRizeni><oznaceni>KÚ MSK"
               "</oznaceni><cisloJednaci>KU/7</cisloJednaci><datumVydani>2022-02-02</datumVydani>"
               "</zaverZjistovacihoRizeni><kapacita><rocniProjektovanaKapacita>12000.5</rocniProjektovanaKapacita>"
               "<rocniProjektovanaZpracovatelskaKapacita>11000</rocniProjektovanaZpracovatelskaKapacita>"
               "<rocniProjektovanaZpracovatelskaKapacitaPovoleneCinnosti>10500"
               "</rocniProjektovanaZpracovatelskaKapacitaPovoleneCinnosti>"
               "<projektovanaDenniZpracovatelskaKapacita>45.25</projektovanaDenniZpracovatelskaKapacita>"
               "<maximalniOkamzitaKapacita>900</maximalniOkamzitaKapacita>"
               "<maximalniOkamzitaKapacitaVcetneVyrobku>1000</maximalniOkamzitaKapacitaVcetneVyrobku></kapacita>"
               "<katalogOdpadu><odpadSeq><katalogoveCisloOdpadu><kod>170405</kod><nazev>Železo a ocel</nazev>"
               "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet></odpadSeq>"
               "<odpadSeq><katalogoveCisloOdpadu><kod>170402</kod><nazev>Hliník</nazev></katalogoveCisloOdpadu>"
               "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet></odpadSeq></katalogOdpadu>"
               "<kodyZpusobuNakladani><kodySeq><kod>R4</kod><nazev>Recyklace kovů</nazev></kodySeq>"
               "<kodySeq><kod>R12</kod><nazev>Úprava před využitím</nazev></kodySeq></kodyZpusobuNakladani>"
               "</sekce3></F_ODP_ZARIZENI_541_2020>")
               .arg(datumy(3), z.prvni ? "1" : "0",
                    z.povoleni3 ? "<integrovanePovoleni><pid>MZPR10</pid></integrovanePovoleni>" : "",
                    z.bat ? "1" : "false", z.kalyBez ? "<bezJejichDocasnehoUlozeni/>" : "",
                    z.kalyS ? "<sJejichDocasnymUlozenim/>" : "");
}

// Serves only to name the suite; the variety lies in the table of cases within the test.
class Umisteni541 : public TiskPdfTest {};

}  // namespace

// The kinds are listed once with their code and the start of their printed row: the code goes into
// the file, and the row's text is then looked up on page 1. The index in this table is what ties
// the two together.
TEST_F(Umisteni541, EveryValueOfEveryEditionStandsBesideItsLabel) {
    // The facility kinds: code, the start of the row's label.
    const char* const druhy[][2] = {{"VYROBA_PAPIRU_LEPENKY", "1. Zařízení na výrobu papíru"},
                                    {"VYROBA_SKLA", "2. Zařízení na výrobu skla"},
                                    {"VYROBA_KOVU", "3. Zařízení na výrobu kovů"},
                                    {"BIOPLYNOVA_STANICE", "4. Bioplynová stanice"},
                                    {"UPRAV_KALY_ZEMEDELSKA_PUDA", "5. používání upravených kalů"},
                                    {"ZASYPAVANI_ZEMINOU_KAMENIM", "6. Zasypávání zeminou"},
                                    {"VYUZITI_SEDIMENTU", "7. Využití sedimentů"},
                                    {"VYROBA_CHEMICKYCH_LATEK", "8. Zařízení na výrobu chemických"},
                                    {"VYROBA_PLASTU_KAUCUKU_VLAKEN", "9. Zařízení na výrobu a zpracování plastů,"},
                                    {"ZPRACOVANI_ODP_ELEKTROZARIZENI", "10. Zařízení ke zpracování odpadních elektrozařízení"},
                                    {"ZPRACOVANI_ODP_PNEUMATIK", "11. Zařízení ke zpracování odpadních pneumatik"},
                                    {"SKLAD_ODPADU", "12. Sklad odpadů,"}};
    // The support flag's two spellings for one edition, beside the version they belong to.
    struct Edice {
        const char* version;
        const char* opzpAno;
        const char* opzpNe;
    };
    // In 2021 and 2022 the flag is written as the digits 1 and 2, in the other editions as true
    // and false. The no of the digit form is thus 2, not 0.
    const Edice edice[] = {{"2020", "true", "false"}, {"2021", "1", "2"}, {"2022", "1", "2"},
                           {"2023", "true", "false"}, {"2024", "true", "false"}};
    // For marks that leave their place empty when off; the flag printed as "NE", mobilni, is not
    // expected through this function.
    const auto ano = [](bool b) { return b ? QStringLiteral("ANO") : QString(); };
    for (const Edice& e : edice) {
        // The marks and flags in three cases in which no two of one page agree throughout:
        // the first with a kind (every kind in 2024, one in each other edition), the third
        // with par21Odst3 but no kind.
        QList<Znaky541> pripady;
        // The 2024 edition gets all twelve kinds. Any other gets the one at twice its index plus
        // one: 2020 has 1, 2021 has 3, 2022 has 5 and 2023 has 7, counted from 0. With the two
        // cases added below that makes 14 reports for 2024 and 3 for each of the other four.
        for (int k = 0; k < 12; ++k)
            if (QLatin1String(e.version) == QLatin1String("2024") || k == int(&e - edice) * 2 + 1)
                pripady << Znaky541{true, true, true, druhy[k][0], false, true, true, true, true, true, false, false};
        // Over the three sorts of cases page 3's flags read: prvni 1,0,0; povoleni3 1,1,0; bat
        // 1,0,1; kalyBez 0,1,0; kalyS 0,1,1. Each pattern is its own, so a field bound to a
        // neighbour's flag fails somewhere. Change one value only after checking this again,
        // together with ident1 to ident3 and opzp for page 1.
        pripady << Znaky541{false, true, false, nullptr, true, false, true, false, true, false, true, true}
                << Znaky541{false, false, true, nullptr, true, true, false, false, false, true, false, true};
        for (const Znaky541& z : pripady) {
            // True for the two cases without a kind, which need something else to tell them apart
            // in the PDF's name.
            const bool dalsi = !z.druh;
            SCOPED_TRACE(std::string(e.version) + " " + (z.druh ? z.druh : z.ident2 ? "case 2" : "case 3"));
            // Stays -1 when the case has no kind, and then no row of the twelve is expected to be
            // marked. The codes are compared as texts, so it doesn't matter where the string is
            // stored.
            int kind = -1;
            for (int k = 0; k < 12; ++k)
                if (z.druh && QLatin1String(z.druh) == QLatin1String(druhy[k][0])) kind = k;
            const QString x = zarizeni541Uplny(QString::fromLatin1(e.version),
                                               QString::fromLatin1(z.opzp ? e.opzpAno : e.opzpNe), z);
            // Both cases without a kind have -1 as the second part, so the third one separates
            // them: 1 for case 2, 0 for case 3, and 9 for a case with a kind. Without it the two
            // would ask for the same name within an edition.
            const QString pdf = tisk(Fixture(x), QStringLiteral("z541_%1_%2_%3")
                                                     .arg(QLatin1String(e.version))
                                                     .arg(kind)
                                                     .arg(dalsi ? int(z.ident2) : 9));
            // Four pages are expected in every case, however few marks are set.
            ASSERT_EQ(nerta::testing::pdfPages(pdf), 4);
            // Page 1: the authority, the reporter and who filled the report in; the marks
            // "ANO" left of their labels.
            const PdfPage p1(pdf, 1);
            const struct {
                const char* label;
                const char* value;
            } vedle1[] = {{"Hlášení určeno pro krajský úřad:", "CZ080"},
                          {"IČO:", "11223344"},
                          {"Obchodní firma/název/jméno a příjmení:", "Recyklace Ostrava a.s."},
                          {"Ulice, č.p. :", "Průmyslová 1/8"},
                          {"Obec:", "Ostrava"},
                          {"PSČ:", "70030"},
                          {"IČZÚJ:", "554821"},
                          {"Hlášení vyplnil:", "Petra Šťastná"},
                          {"Telefon:", "+420 596111222"},
                          {"Mail:", "p@example.cz"},
                          {"Datum vyhotovení hlášení:", "15.01.2024"}};
            for (const auto& b : vedle1)
                EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.value)) << "page 1, " << b.label;
            // On this page the marks stand before their texts, so they are read with left and not
            // beside. The labels are only the beginnings of the printed texts, long enough to tell
            // the rows apart.
            EXPECT_EQ(p1.left(QStringLiteral("Zařízení ke skladování, sběru,")), ano(z.ident1));
            EXPECT_EQ(p1.left(QStringLiteral("Malé zařízení provozované")), ano(z.ident2));
            EXPECT_EQ(p1.left(QStringLiteral("Zařízení k využití odpadu provozované")), ano(z.ident3));
            EXPECT_EQ(p1.left(QStringLiteral("Zařízení podpořené z OPŽP")), ano(z.opzp));
            // All twelve rows are looked at each time, so a second marked row fails as well as a
            // missing mark. In the third case par21Odst3 is marked while all twelve must be blank.
            for (int k = 0; k < 12; ++k)
                EXPECT_EQ(p1.left(QString::fromUtf8(druhy[k][1])), ano(k == kind)) << druhy[k][1];

            // Page 2: the facility under a permit; the dates of February.
            const PdfPage p2(pdf, 2);
            // The permit's mark and its number come from the same flag, since the file has the
            // element with both or not at all. The number differs from page 3's (MZPR9 and
            // MZPR10), as do the facility numbers.
            const struct {
                const char* label;
                QString value;
            } vedle2[] = {{"Identifikační číslo zařízení (IČZ)", QStringLiteral("CZT00001")},
                          {"Mobilní zařízení", z.mobilni ? QStringLiteral("ANO") : QStringLiteral("NE")},
                          {"Integrované povolení", ano(z.povoleni2)},
                          {"PID (IPPC kód zařízení)", z.povoleni2 ? QStringLiteral("MZPR9") : QString()},
                          {"Datum zahájení provozu zařízení", QStringLiteral("01.02.2024")},
                          {"Datum přerušení provozu zařízení (odstávky)", QStringLiteral("02.02.2024")},
                          {"Datum obnovení provozu zařízení", QStringLiteral("03.02.2024")},
                          {"Datum ukončení provozu zařízení", QStringLiteral("04.02.2024")}};
            for (const auto& b : vedle2)
                EXPECT_EQ(p2.beside(QString::fromUtf8(b.label)), b.value) << "page 2, " << b.label;

            // Page 3: the facility of annex 4 or the small one; the dates of March, the
            // capacities and the authorities' dates as the report writes them.
            const PdfPage p3(pdf, 3);
            // The dates of operation are expected turned to day.month.year, but the authorities'
            // dates as the file has them, "2023-05-01". The label "Datum vydání:" is printed
            // twice, for the building authority and then for the screening conclusion, hence the
            // one row with nth 1. The six capacities are all different, because their labels share
            // long parts.
            const struct {
                const char* label;
                QString value;
                int nth;
            } vedle3[] = {
                {"První ohlášení za účelem získání IČZ", ano(z.prvni), 0},
                {"První ohlášení nebo změna", QStringLiteral("Změna"), 0},
                {"Identifikační číslo zařízení (IČZ)", QStringLiteral("CZT00002"), 0},
                {"Integerované povolení", ano(z.povoleni3), 0},
                {"PID (IPPC kód zařízení)", z.povoleni3 ? QStringLiteral("MZPR10") : QString(), 0},
                {"Datum zahájení provozu zařízení", QStringLiteral("01.03.2024"), 0},
                {"Datum přerušení provozu zařízení (odstávky)", QStringLiteral("02.03.2024"), 0},
                {"Datum obnovení provozu zařízení", QStringLiteral("03.03.2024"), 0},
                {"Datum ukončení provozu zařízení", QStringLiteral("04.03.2024"), 0},
                {"Ulice, č.p. :", QStringLiteral("Dlouhá 17/5"), 0},
                {"Obec:", QStringLiteral("Poruba"), 0},
                {"PSČ:", QStringLiteral("70800"), 0},
                {"IČZÚJ:", QStringLiteral("554822"), 0},
                {"SO ORP / SOP:", QStringLiteral("8105"), 0},
                {"Č.j. souhlasu ORP", QStringLiteral("MMO/1/2024"), 0},
                {"Zeměpisná šířka - N:", QStringLiteral("49° 50' 12.5''"), 0},
                {"Zeměpisná délka - E:", QStringLiteral("18° 10' 7''"), 0},
                {"BAT", ano(z.bat), 0},
                {"Technologie:", QStringLiteral("Drtící linka"), 0},
                {"Výrobce technologie:", QStringLiteral("Drtiče s.r.o."), 0},
                {"Popis technologie:", QStringLiteral("Třídění a drcení"), 0},
                {"Používání upravených kalů bez jejich dočasného uložení", ano(z.kalyBez), 0},
                {"Používání upravených kalů s jejich dočasným uložením", ano(z.kalyS), 0},
                {"Označení stavebního úřadu:", QStringLiteral("SÚ Ostrava"), 0},
                {"Č.j. rozhodnutí:", QStringLiteral("SU/5"), 0},
                {"Datum vydání:", QStringLiteral("2023-05-01"), 0},
                {"Doba platnosti:", QStringLiteral("2030-12-31"), 0},
                {"Označení příslušného úřadu:", QStringLiteral("KÚ MSK"), 0},
                {"Č.j.:", QStringLiteral("KU/7"), 0},
                {"Datum vydání:", QStringLiteral("2022-02-02"), 1},
                {"Roční projektovaná kapacita zařízení (t/rok):", QStringLiteral("12000.5"), 0},
                {"Roční projektovaná zpracovatelská kapacita zařízení (t/rok):", QStringLiteral("11000"), 0},
                {"Roční projektovaná zpracovatelská kapacita povolené činnosti (t/rok)", QStringLiteral("10500"), 0},
                {"Projektovaná denní zpracovatelská kapacita (t/den):", QStringLiteral("45.25"), 0},
                {"Maximální okamžitá kapacita zařízení (t):", QStringLiteral("900"), 0},
                {"Maximální okamžitá kapacita zařízení včetně výrobků z odpadu (t)", QStringLiteral("1000"), 0},
            };
            // The occurrence is passed on to beside; with 0 for each row the second date of issue
            // would be compared with the first.
            for (const auto& b : vedle3)
                EXPECT_EQ(p3.beside(QString::fromUtf8(b.label), b.nth), b.value) << "page 3, " << b.label;

            // Page 4: the wastes accepted and the handling codes, each row by its code.
            const PdfPage p4(pdf, 4);
            // The two wastes differ in category, "O_N" printed as "O/N" and "O" as it is, so a
            // column that repeats the first row's value fails. The rows are found by code, and
            // their order in the table is not checked.
            EXPECT_EQ(p4.row(QStringLiteral("170405")), (QStringList{"O/N", "Železo a ocel"}));
            EXPECT_EQ(p4.row(QStringLiteral("170402")), (QStringList{"O", "Hliník"}));
            // The single expected cell is put into the list as a QString; the comparison also
            // fails if a further cell follows the name.
            EXPECT_EQ(p4.row(QStringLiteral("R4")), QStringList{QStringLiteral("Recyklace kovů")});
            EXPECT_EQ(p4.row(QStringLiteral("R12")), QStringList{QStringLiteral("Úprava před využitím")});
        }
    }
}
