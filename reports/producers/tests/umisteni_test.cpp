// Every printed value of the producers' three forms found where its form puts it: a report
// file in which each printed field holds a value of its own, saved as PDF through the
// reader, and each value looked up beside its label, below it or in its table column on
// the page (the words and their boxes as pdftotext gives them). The expected texts are
// the rules of the forms applied by hand to the fixture: a quantity with decimals in six
// places (the vehicle form three), a whole one grouped, a date day.month.year, the
// partners in the texts of their kinds.
#include <gtest/gtest.h>

#include <QDir>

#include "ProdTestUtil.h"
#include "TestRoot.h"
#include "uCteckaHlaseni.h"

using prodtest::Boxes;
using prodtest::Fixture;
using prodtest::Form;
using prodtest::instaluj;
using prodtest::koren;
using prodtest::kRoky;
using prodtest::pdfPages;
using nerta::testing::PdfPage;
using nerta::testing::PdfTable;

namespace {

// --- The fixture: each field a value of its own ----------------------------------------

QString adresaCr(const char* ulice, const char* cp, const char* co, const char* psc, const char* obec,
                 const char* zuj) {
    // The orientation number goes in as a whole element or not at all: *co tests the first
    // character, so an address without one passes an empty string and must not pass a null
    // pointer. "Dlouhá", "12", "3" is expected in print as "Dlouhá 12/3", while "Krátká", "7", ""
    // leaves the element out and is expected as "Krátká 7".
    return QStringLiteral(
               "<adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>%1</ulice><cisloPopisne>%2</cisloPopisne>%3"
               "<psc>%4</psc><zujNazev>%5</zujNazev><zujKod>%6</zujKod></adresaCr></adresaNonIszr></adresaVyber>"
               "</adresa>")
        .arg(QString::fromUtf8(ulice), QString::fromUtf8(cp),
             *co ? QStringLiteral("<cisloOrientacni>%1</cisloOrientacni>").arg(QString::fromUtf8(co)) : QString(),
             QString::fromUtf8(psc), QString::fromUtf8(obec), QString::fromUtf8(zuj));
}

// Section 1: the originator in Praha, the establishment (producer form) in Brno, the
// facility (vehicle and equipment forms) in Žďár, the authority Blansko.
QString prvniSekce(Form f, int y) {
    // From 2021 the establishment carries the zero report flag. It is written as 0, and list1
    // expects the matching "NE" from the same year on, so the two conditions have to change
    // together.
    const bool nulove = y >= 2021;
    // The form decides which number identifies the place: an icp for the producer form, an icz for
    // the other two. The two addresses also differ, one without and one with an orientation
    // number, so both ways of printing a street are met.
    QString provozovna;
    if (f == Form::Prod)
        provozovna = QStringLiteral("<provozovna>%1<icp><icp>CZP0001</icp></icp><nazev>Provozovna Jih</nazev>%2"
                                    "<orp>6203</orp></provozovna>")
                         .arg(nulove ? QStringLiteral("<nuloveHlaseni>0</nuloveHlaseni>") : QString(),
                              adresaCr("Krátká", "7", "", "60200", "Brno", "582786"));
    else
        provozovna = QStringLiteral("<provozovna>%1<icz><icz>CZA00123</icz></icz><nazev>Vrakoviště Sever</nazev>%2"
                                    "<orp>6114</orp></provozovna>")
                         .arg(nulove ? QStringLiteral("<nuloveHlaseni>0</nuloveHlaseni>") : QString(),
                              adresaCr("Hlavní", "12", "5", "59101", "Žďár nad Sázavou", "595209"));
    // The placeholders are filled in three calls, and each call takes the lowest numbers still
    // left: the year is %1, the address and the establishment are %2 and %3, and the year of
    // filling in is %4. The texts put in by the second call must hold no percent number of their
    // own, or the third call would fill that as well. The report for 2021 gets the date
    // 2022-02-10, printed as 10.02.2022.
    return QStringLiteral(
               "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok>"
               "<overovatel><orpSop><orpSopKod>3701</orpSopKod><orpSopText>Blansko</orpSopText></orpSop></overovatel>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Alfa Čistírny a.s.</nazev><ic>25596641</ic>"
               "</pravnickaOsoba></spolecnostVyber>%2</ohlasovatel>"
               "<ohlasovatelOstatni><orp>1100</orp></ohlasovatelOstatni>%3"
               "<provozovnaOstatni><integrovanePovoleni><pid>CZ123456</pid></integrovanePovoleni>"
               "<zapojeniDoSystemuSberuKomunOdpadu><odpady><odpadySeq><kod>200301</kod></odpadySeq>"
               "<odpadySeq><kod>200307</kod></odpadySeq><odpadySeq><kod>150101</kod></odpadySeq></odpady>"
               "</zapojeniDoSystemuSberuKomunOdpadu></provozovnaOstatni>"
               "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt><email>jan@example.cz</email>"
               "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon>"
               "<fax><predvolba>+421</predvolba><cislo>987654321</cislo></fax></kontakt>"
               "<datumVyplneni>%4-02-10</datumVyplneni></hlaseniVyplnil><poznamka>Bez poznámky</poznamka></sekce1>")
        .arg(y)
        .arg(adresaCr("Dlouhá", "12", "3", "11000", "Praha", "554782"), provozovna)
        .arg(y + 1);
}

// The partners: 1 a firm, 2 the citizens of a municipality, 3 a foreign subject.
QString partneri(int y) {
    // The partner's establishment number is a plain element in 2016 and a nested one in the other
    // editions. The value 1000111 is the same in both, so partner() needs no distinction for it.
    const QString cislo = y == 2016 ? QStringLiteral("<cisloProvozu>1000111</cisloProvozu>")
                                    : QStringLiteral("<icp><icp>1000111</icp></icp>");
    // The indexes 1 to 3 are what the partnerIndex of a bilance row points to, and partner() holds
    // the printed text for the same three numbers. A new entry here needs its text there.
    return QStringLiteral(
               "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>11122233</ic>%1<nazev>Beta</nazev>"
               "<ulice>Polní</ulice><cisloPopisne>4</cisloPopisne><obecNazev>Kolín</obecNazev><psc>28002</psc>"
               "<iczuj>533165</iczuj></subjekt></partner></partnerSeq>"
               "<partnerSeq><partnerIndex>2</partnerIndex><partner><obcanObce><obecNazev>Louny</obecNazev>"
               "<iczuj>565971</iczuj></obcanObce></partner></partnerSeq>"
               "<partnerSeq><partnerIndex>3</partnerIndex><partner><zahranicniSubjekt><statKod>DE</statKod>"
               "<statNazev>Německo</statNazev></zahranicniSubjekt></partner></partnerSeq>")
        .arg(cislo);
}

// The partner texts of the three entries in the edition's variant.
QString partner(int y, int index) {
    // The edition of 2016 prints the partner without its kind in brackets. For the citizens the
    // words stay and just the brackets go: "Občané obce Louny, 565971" against "(Občané obce)
    // Louny, 565971".
    const bool bez = y == 2016;  // no kind prefix
    // Index 3 falls to the default, and so would an index outside 1 to 3, which would quietly get
    // the text of the foreign subject.
    switch (index) {
        case 1:
            return (bez ? QString() : QStringLiteral("(Firma) ")) +
                   QStringLiteral("11122233, 1000111, Beta, Polní 4, Kolín, 28002, 533165");
        case 2:
            return bez ? QStringLiteral("Občané obce Louny, 565971") : QStringLiteral("(Občané obce) Louny, 565971");
        default:
            return bez ? QStringLiteral("DE Německo") : QStringLiteral("(Zahraniční subjekt) DE Německo");
    }
}

// One handling row of a waste. The quantity comes as a finished element because its name, not its
// value, chooses the printed column: celkem or plus is expected in the first quantity column,
// zTohoDleSloupce7, zTohoPodleSloupce8 or minus in the second. What differs by form, the
// certificate and the number of vehicles, is appended through the last parameter, which may be
// empty.
QString bilance(const QString& mnozstvi, const char* kod, int partner, const QString& dalsi) {
    return QStringLiteral(
               "<bilanceSeq><mnozstviOdpadu>%1</mnozstviOdpadu><kodZpusobuNakladani><kod>%2</kod>"
               "</kodZpusobuNakladani><partnerIndex>%3</partnerIndex>%4</bilanceSeq>")
        .arg(mnozstvi, QString::fromLatin1(kod))
        .arg(partner)
        .arg(dalsi);
}
// A certificate has two element names, one for those from 1 January 2016 on and one for those
// before it. Both are expected in the same last column of the waste table, so the fixtures mix
// this function with pred() to have both read.
QString po(const char* cislo) {
    return QStringLiteral("<osvedceniPo01012016><cisloOsvedceni>%1</cisloOsvedceni></osvedceniPo01012016>")
        .arg(QString::fromLatin1(cislo));
}
QString pred(const char* cislo) {
    return QStringLiteral("<osvedceniPred01012016><cisloOsvedceni>%1</cisloOsvedceni></osvedceniPred01012016>")
        .arg(QString::fromLatin1(cislo));
}
// The element's name is a parameter since the forms call their waste rows differently, and the
// vehicle form uses two names to send a waste to list 2 or list 3. The placeholder %1 stands in
// the opening and the closing tag, and one argument fills both. The extra elements (brand or
// group) go between the category and the handling rows.
QString odpad(const char* element, const char* kod, const char* nazev, const char* kategorie, const QString& dalsi,
              const QString& radky) {
    return QStringLiteral(
               "<%1><katalogoveCisloOdpadu><kod>%2</kod><nazev>%3</nazev></katalogoveCisloOdpadu>"
               "<kategorieOdpaduVyberVycet>%4</kategorieOdpaduVyberVycet>%5%6</%1>")
        .arg(QString::fromLatin1(element), QString::fromLatin1(kod), QString::fromUtf8(nazev),
             QString::fromLatin1(kategorie), dalsi, radky);
}

// The sludge: to 2016 the values of one sludge, from 2017 a table of one sludge.
QString kaly(int y) {
    // The twelve indicators that both shapes of the section share. The PAU is not among them,
    // because just the table from 2017 on gets it.
    const QString prvky = QStringLiteral(
        "<susina>35.5</susina><ph>7.2</ph><cd>1.1</cd><cu>2.2</cu><hg>3.3</hg><pb>4.4</pb><zn>5.5</zn><as>6.6</as>"
        "<cr>7.7</cr><ni>8.8</ni><aox>9.9</aox><pcb>0.12</pcb>");
    // The bacteria with a minimum and a maximum, then the salmonella with its positive and
    // negative counts. The four numbers differ from one another and from the 11 and 12 used below,
    // so a swapped pair shows.
    const QString mikro = QStringLiteral(
        "<termotolerantniKoliformnBakterie><minHodnota>13</minHodnota><maxHodnota>19</maxHodnota>"
        "</termotolerantniKoliformnBakterie><salmonellaSP><pozitivni>14</pozitivni><negativni>15</negativni>"
        "</salmonellaSP>");
    // In 2016 the values stand directly in the section, with no waste code and no type of subject,
    // and the enterococci have an element at that level.
    if (y == 2016)
        return QStringLiteral("<sekce3>%1<enterokoky><minHodnota>11</minHodnota><maxHodnota>12</maxHodnota>"
                              "</enterokoky>%2</sekce3>")
            .arg(prvky, mikro);
    // From 2017 the sludge is a row of a table with its waste code and the type of subject, which
    // the file holds as a constant and the page as a sentence. The third microbiological indicator
    // becomes a choice, filled here with Escherichia coli and the same 11 and 12 that the
    // enterococci have in 2016.
    return QStringLiteral(
               "<sekce3><tabulkySekce3><tabulkaSekce3Seq><uvedenyKod>190805</uvedenyKod><typSubjektu>"
               "PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU</typSubjektu>%1<pau>0.25</pau><mikrobiologickeUkazateleKalu>"
               "<escherichiaColi><minHodnota>11</minHodnota><maxHodnota>12</maxHodnota></escherichiaColi>"
               "</mikrobiologickeUkazateleKalu>%2</tabulkaSekce3Seq></tabulkySekce3></sekce3>")
        .arg(prvky, mikro);
}

// A full producer report of five lists. EveryFlagInBothStatesAndEverySludgeSheetWithItsOwnValues
// edits this text by searching for exact pieces of it, such as the pid, the odpady element and the
// three flags of section 5. Changing how one of them is written here makes that replacement find
// nothing and the flag keep its old state.
QString plnyProd(int y) {
    // Section 2 gives three printed rows out of two wastes, since the first waste has two handling
    // rows. In section 4 the fees paid stand in table 1 from 2021, and the fees table exists to
    // 2020. Some of that table's totals are not the sums of their parts: 303 stands beside 32, 265
    // and 8.5, which add up to 305.5, so a total worked out while printing would differ from the
    // one expected. The flags of section 5 use both spellings of a truth value, true as well as 0
    // and 1.
    return prvniSekce(Form::Prod, y) +
           QStringLiteral("<sekce2>%1%2%3</sekce2>")
               .arg(odpad("odpadSeq", "190805", "Kaly čistíren", "O_N", QString(),
                          bilance(QStringLiteral("<celkem>12.5</celkem>"), "R12", 1, po("OSV-1")) +
                              bilance(QStringLiteral("<zTohoDleSloupce7>5.25</zTohoDleSloupce7>"), "D10", 2,
                                      pred("OSV-2"))),
                    odpad("odpadSeq", "200301", "Směsný odpad", "O", QString(),
                          bilance(QStringLiteral("<celkem>1234.5</celkem>"), "R1", 3, po("OSV-3"))),
                    partneri(y)) +
           kaly(y) +
           QStringLiteral(
               "<sekce4><tabulka1><skladky><skladkaOdpVyber><standardni><skladkaStandardniVyberVycet>S-OO3"
               "</skladkaStandardniVyberVycet><skladkaOdpKapacita><volnaKapacitaM3>1234</volnaKapacitaM3>"
               "<volnaKapacitaT>0.5</volnaKapacitaT></skladkaOdpKapacita></standardni></skladkaOdpVyber></skladky>"
               "<stavFinancniRezervy>2500000</stavFinancniRezervy><kopieVypisu><fileName>vypis.pdf</fileName>"
               "<data>QUJD</data></kopieVypisu>%1</tabulka1>%2</sekce4>")
               .arg(y >= 2021 ? QStringLiteral("<zaplacenePoplatky>2500.75</zaplacenePoplatky>") : QString(),
                    y <= 2020 ? QStringLiteral(
                                    "<tabulka2><mnozstviUlozenychOdpadu><celkem>101</celkem><nebezpecnych>12"
                                    "</nebezpecnych><ostatnich>83</ostatnich><komunalnich>6</komunalnich>"
                                    "</mnozstviUlozenychOdpadu><zspMnozstviZpoplatnenychOdpadu><celkem>202</celkem>"
                                    "<nebezpecnych>22</nebezpecnych><ostatnich>174</ostatnich><komunalnich>7"
                                    "</komunalnich></zspMnozstviZpoplatnenychOdpadu><zspPoplatkyPredepsane><celkem>303"
                                    "</celkem><nebezpecnych>32</nebezpecnych><ostatnich>265</ostatnich><komunalnich>"
                                    "8.5</komunalnich></zspPoplatkyPredepsane><zspUhrazenePoplatky><celkem>404"
                                    "</celkem><nebezpecnych>42</nebezpecnych><ostatnich>356</ostatnich><komunalnich>"
                                    "9.5</komunalnich></zspUhrazenePoplatky><rspMnozstviZpoplatnenychOdpadu><celkem>"
                                    "505</celkem><nebezpecnych>52</nebezpecnych></rspMnozstviZpoplatnenychOdpadu>"
                                    "<rspPoplatkyPredepsane><celkem>606</celkem><nebezpecnych>62</nebezpecnych>"
                                    "</rspPoplatkyPredepsane><rspUhrazenePoplatky><celkem>707</celkem><nebezpecnych>72"
                                    "</nebezpecnych></rspUhrazenePoplatky></tabulka2>")
                              : QString()) +
           QStringLiteral(
               "<sekce5><systemNakladaniSOdpadyVObci><pocetPuvodcu>12</pocetPuvodcu><platbaObcanuPodleMnozstvi>true"
               "</platbaObcanuPodleMnozstvi><nastavenSystemNakladani>0</nastavenSystemNakladani><sberTextilu>1"
               "</sberTextilu></systemNakladaniSOdpadyVObci></sekce5>");
}

// A handling row of the vehicle form: material, energy, disposal.
QString nakladani(const char* element, const char* a, const char* b, const char* c) {
    // The three amounts are positional and must follow the printed columns of list 5. As in
    // odpad(), one argument fills both the opening and the closing tag.
    return QStringLiteral("<%1><materialoveVyuziti>%2</materialoveVyuziti><energetickeVyuziti>%3</energetickeVyuziti>"
                          "<odstraneni>%4</odstraneni></%1>")
        .arg(QString::fromLatin1(element), QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c));
}

// The vehicle report. Its section 2 feeds two printed lists: the odpadList2Seq wastes go to list 2
// and the odpadList3Seq ones to list 3, all in one section with shared partners.
QString plnyAv(int y) {
    const auto znacka = [](const char* z) {
        return QStringLiteral("<tovarniZnackaAutovraku>%1</tovarniZnackaAutovraku>").arg(QString::fromUtf8(z));
    };
    // The number of vehicles is left out of one row and stands together with a certificate in
    // another, so that the last printed column is met with the count alone, the certificate alone
    // and both at once.
    const auto kusy = [](int n) {
        return QStringLiteral("<pocetKusuSesbiranychAutovraku>%1</pocetKusuSesbiranychAutovraku>").arg(n);
    };
    // The rows are chosen for the cases of the printed table. An empty brand must give way to the
    // waste's name, the brand of a list 3 waste must not print, and a row with both a certificate
    // and a count must show the certificate. In section 5 the totals are not the sums of the
    // fractions: 6.1, 7.1, 8.4 and 9.1 add up to 30.7 while the file says 30.1, so the printed
    // total has to be the file's own.
    return prvniSekce(Form::Av, y) +
           QStringLiteral("<sekce2>%1%2%3%4</sekce2>")
               .arg(odpad("odpadList2Seq", "160104", "Autovraky", "N", znacka("Škoda"),
                          bilance(QStringLiteral("<plus>12.5</plus>"), "AN1", 1, kusy(17)) +
                              bilance(QStringLiteral("<minus>5.25</minus>"), "R4", 2, po("OSV-2") + kusy(8))),
                    odpad("odpadList2Seq", "160106", "Vraky bez kapalin", "O_N", znacka(""),
                          bilance(QStringLiteral("<plus>3</plus>"), "R12", 3, kusy(9))),
                    odpad("odpadList3Seq", "160103", "Pneumatiky", "O", znacka("Nečtená"),
                          bilance(QStringLiteral("<plus>1234.5</plus>"), "R3", 1, pred("OSV-7")) +
                              bilance(QStringLiteral("<minus>4.5</minus>"), "D1", 3, kusy(5))),
                    partneri(y)) +
           QStringLiteral(
               "<sekce4><pocetAHmotnost><pocetVybranychAutovraku>1500</pocetVybranychAutovraku><celkovaHmotnost>12.5"
               "</celkovaHmotnost><skutecnaCelkovaHmotnost>1234.5678</skutecnaCelkovaHmotnost><primeOpetovnePouziti>4"
               "</primeOpetovnePouziti><opetovnePouziti>5.25</opetovnePouziti><prevodZeSkladu>6</prevodZeSkladu>"
               "<zustatekNaSkladu>7.75</zustatekNaSkladu></pocetAHmotnost><zpusobNakladani>") +
           nakladani("naSredru", "8.1", "9.2", "10.3") + nakladani("mimoSredr", "11.1", "12.2", "13.3") +
           QStringLiteral(
               "</zpusobNakladani><plneniCilu><opetovnePouzitiAVyuziti>95.5</opetovnePouzitiAVyuziti>"
               "<opetovnePouzitiARecyklace>85</opetovnePouzitiARecyklace></plneniCilu></sekce4>"
               "<sekce5><hmotnostOdpadu><celkovaHmotnost>100.5</celkovaHmotnost><zelezneKovy>70</zelezneKovy>"
               "<nezelezneKovy>5.5</nezelezneKovy><lehkaFrakce>20.25</lehkaFrakce><tezkaFrakce>4</tezkaFrakce>"
               "</hmotnostOdpadu><zpusobNakladani>") +
           nakladani("zelezneKovy", "6.1", "6.2", "6.3") + nakladani("nezelezneKovy", "7.1", "7.2", "7.3") +
           nakladani("lehkaFrakce", "8.4", "8.5", "8.6") + nakladani("tezkaFrakce", "9.1", "9.2", "9.3") +
           nakladani("celkem", "30.1", "30.2", "30.3") + QStringLiteral("</zpusobNakladani></sekce5>");
}

// The equipment report, with three rows that differ in their certificates: the first has one of
// each kind, the second a newer one, the third none. The name of the second quantity's element
// ends in PodleSloupce8 here and in DleSloupce7 in the producer form, so the rows of the two forms
// cannot be exchanged.
QString plnyEl(int y) {
    const auto skupina = [](const char* s) {
        return QStringLiteral("<oznaceniSkupiny>%1</oznaceniSkupiny>").arg(QString::fromLatin1(s));
    };
    return prvniSekce(Form::El, y) +
           QStringLiteral("<sekce2>%1%2%3</sekce2>")
               .arg(odpad("odpadSeq", "200135", "Elektrozařízení", "N_O", skupina("SK1"),
                          bilance(QStringLiteral("<celkem>1234.5</celkem>"), "R4", 1, pred("P-7") + po("N-8")) +
                              bilance(QStringLiteral("<zTohoPodleSloupce8>0.25</zTohoPodleSloupce8>"), "R5", 2,
                                      po("N-9"))),
                    odpad("odpadSeq", "200136", "Lednice", "O", skupina("SK4"),
                          bilance(QStringLiteral("<celkem>12000</celkem>"), "D10", 3, QString())),
                    partneri(y));
}

// --- What each page must show ----------------------------------------------------------

// A value beside its label (the nth label of that text on the page), or below it.
struct Beside {
    // Pages count from 1 as in the PDF, and the test takes one off to index its list of pages.
    int page;
    QString label;
    // Counts from 0. It is needed where a label stands on the page more than once, as "Obec:" does
    // for the originator (0) and for the establishment (1).
    int nth;
    QString value;
    // Set for a value printed under its label; the test then calls below() of the page in place of
    // beside().
    bool below = false;
};

// A row of a table: the texts of its columns 1 to n, in order.
struct Row {
    int page;
    // The number of columns by which the test asks the page for its table: 9 in the producer and
    // vehicle forms, 10 in the equipment form, which has a column for the group.
    int columns;
    // The first cell is the row's printed number and serves as the key by which the test finds the
    // row, so it must be unique within its page.
    QStringList cells;
};

// The cells of a label's line right of it, in order.
struct Cells {
    int page;
    QString label;
    int nth;
    // The whole rest of the line in order, units and other printed words included. A missing cell
    // fails the comparison, and so does one too many.
    QStringList cells;
};

// What one form in one edition must show. The test goes through the three lists separately, so the
// order in which ocekavane() fills them does not matter for the checks, except that the rows of
// one page must be in printed order for the comparison of row keys.
struct Expected {
    int pages = 0;
    QList<Beside> beside;
    QList<Row> rows;
    QList<Cells> lines;
};

// List 1 as the three forms print it: the originator, the establishment or facility, who
// filled the report in. Page 1.
void list1(Form f, int y, int pages, Expected& e) {
    // A shorthand for page 1, which holds all of list 1. The number of the label comes last and is
    // 0 unless given, so the originator's values need none.
    const auto b = [&](const char* label, const QString& value, int nth = 0) {
        e.beside.append({1, QString::fromUtf8(label), nth, value});
    };
    b("Celkový počet stran hlášení", QString::number(pages));
    b("Za rok:", QString::number(y));
    b("IČO:", QStringLiteral("25596641"));
    b("Název:", QStringLiteral("Alfa Čistírny a.s."));
    // The originator stands first on the page, so its labels are number 0. The same labels further
    // down, for the establishment or facility, are number 1.
    b("Ulice, č.p.:", QStringLiteral("Dlouhá 12/3"));
    b("Obec:", QStringLiteral("Praha"));
    b("PSČ:", QStringLiteral("11000"));
    b("IČZÚJ:", QStringLiteral("554782"));
    b("Kód ORP:", QStringLiteral("1100"));
    if (f == Form::Prod) {
        // The label changes with the edition of 2021, when the facility's number drops out of its
        // wording; the value beside it stays the same.
        b(y >= 2021 ? "Identifikační číslo provozovny (IČP)"
                    : "Identifikační číslo zařízení nebo provozovny (IČZ / IČP)",
          QStringLiteral("CZP0001"));
        b("Název provozovny:", QStringLiteral("Provozovna Jih"));
        b("Ulice, č.p.:", QStringLiteral("Krátká 7"), 1);
        b("Obec:", QStringLiteral("Brno"), 1);
        b("PSČ:", QStringLiteral("60200"), 1);
        b("IČZÚJ:", QStringLiteral("582786"), 1);
        b("Kód ORP (SOP):", QStringLiteral("6203"));
        b("Pro zařízení bylo vydáno integrované povolení:", QStringLiteral("ANO"));
        b("PID (IPPC kód zařízení)", QStringLiteral("CZ123456"));
        b("Provozovna je smluvně zapojena do obecního systému nakládání s komunálními odpady",
          QStringLiteral("ANO"));
        // The codes print under their label and not beside it, which the shorthand cannot say, so
        // the entry is added directly. The three codes are joined by a comma and a space in the
        // file's order, which is not a sorted one.
        e.beside.append({1,
                         QStringLiteral("Katalogová čísla odpadů, s nimiž je zapojena do obecního systému nakládání "
                                        "s komunálními odpady"),
                         0, QStringLiteral("200301, 200307, 150101"), true});
    } else {
        b("Identifikační číslo zařízení (IČZ)", QStringLiteral("CZA00123"));
        b(f == Form::Av ? "Označení provozovny:" : "Název provozovny:", QStringLiteral("Vrakoviště Sever"));
        // The vehicle form words the facility's street label as it does the originator's, so the
        // facility's is the second on the page. The equipment form has a wording of its own for
        // it, which makes it the first of that text.
        b(f == Form::Av ? "Ulice, č.p.:" : "Ulice, č.p. č.o.:", QStringLiteral("Hlavní 12/5"), f == Form::Av ? 1 : 0);
        b("Obec:", QStringLiteral("Žďár nad Sázavou"), 1);
        b("PSČ:", QStringLiteral("59101"), 1);
        b("IČZÚJ:", QStringLiteral("595209"), 1);
        b("Kód ORP (SOP):", QStringLiteral("6114"));
        // The equipment form gets no check of the permit here, although prvniSekce() writes one
        // into its report too.
        if (f == Form::Av) {
            b("Pro zařízení bylo vydáno integrované povolení", QStringLiteral("ANO"));
            b("PID (IPPC kód zařízení)", QStringLiteral("CZ123456"));
        }
        if (f == Form::El) b("Počet provozoven:", QString());  // set by no routine
    }
    // Goes with the flag that prvniSekce() writes from 2021 on.
    if (y >= 2021) b("Nulové hlášení", QStringLiteral("NE"));
    b("Jméno a příjmení:", QStringLiteral("Jan Novák"));
    b("Telefon:", QStringLiteral("+420 123456789"));
    b("Fax:", QStringLiteral("+421 987654321"));
    b("E-mail:", QStringLiteral("jan@example.cz"));
    // The report is filled in during February of the year after the reported one, and the file's
    // 2022-02-10 is expected as 10.02.2022.
    b("Datum vyplnění:", QStringLiteral("10.02.%1").arg(y + 1));
    b("Obecní úřad obce s rozšířenou působností:", QStringLiteral("3701 Blansko"));
    b("Poznámka:", QStringLiteral("Bez poznámky"));
}

// The identification header of a list page: the originator's IČO, the establishment's
// ZÚJ and number, the page's number and count within its list.
void hlavicka(int page, const char* zuj, const char* cisloPopis, const QString& cislo, const QString& zujKod,
              int list, Expected& e) {
    // On the list pages the label has no colon, unlike "IČO:" on page 1.
    e.beside.append({page, QStringLiteral("IČO"), 0, QStringLiteral("25596641")});
    e.beside.append({page, QString::fromUtf8(zuj), 0, zujKod});
    e.beside.append({page, QString::fromUtf8(cisloPopis), 0, cislo});
    // Both the page's number and the number of pages are "1", as the fixtures have so few rows
    // that a list fits one page. A fixture grown beyond that needs other values here and other
    // page numbers in ocekavane().
    e.beside.append({page, QStringLiteral("Číslo strany listu č. %1").arg(list), 0, QStringLiteral("1")});
    e.beside.append({page, QStringLiteral("Počet stran listu č. %1").arg(list), 0, QStringLiteral("1")});
}

// The expected print of a full report, written out by hand and not worked out from the fixture, so
// that an error in converting values cannot repeat itself in the expectation. A changed value in
// plnyProd(), plnyAv() or plnyEl() has to be changed here as well, in its printed form.
Expected ocekavane(Form f, int y) {
    Expected e;
    const QString p1 = partner(y, 1), p2 = partner(y, 2), p3 = partner(y, 3);
    // Adds a line to the expected ones, by default for the first label of that text on the page.
    // The list of cells is taken by value and moved in, as it is not needed afterwards.
    const auto radek = [&e](int page, const char* label, QStringList cells, int nth = 0) {
        e.lines.append({page, QString::fromUtf8(label), nth, std::move(cells)});
    };
    if (f == Form::Prod) {
        e.pages = 5;
        list1(f, y, e.pages, e);
        // List 3 (PDF page 3): the sludge, each value in its indicator's row after the unit.
        hlavicka(3, "IČZÚJ provozovny",
                 y >= 2021 ? "Identifikační číslo provozovny (IČP)"
                           : "Identifikační číslo zařízení nebo provozovny (IČZ / IČP)",
                 QStringLiteral("CZP0001"), QStringLiteral("582786"), 3, e);
        const QString mg = QStringLiteral("mg/kg sušiny kalu"), ktj = QStringLiteral("KTJ/g sušiny kalu");
        // The unit is printed between the label and the value, so it is the first cell of the
        // line. The pH has no unit, and its line holds just the value.
        radek(3, "sušina kalu", {"%", "35,500000"});
        radek(3, "pH", {"7,200000"});
        radek(3, "Cd", {mg, "1,100000"});
        radek(3, "Cu", {mg, "2,200000"});
        radek(3, "Hg", {mg, "3,300000"});
        radek(3, "Pb", {mg, "4,400000"});
        radek(3, "Zn", {mg, "5,500000"});
        radek(3, "As", {mg, "6,600000"});
        radek(3, "Cr", {mg, "7,700000"});
        radek(3, "Ni", {mg, "8,800000"});
        radek(3, "AOX", {mg, "9,900000"});
        // The long label is broken over lines at a different place in each layout, and a line is
        // looked up by the text that stands on it. From 2017 the first line ends after "52,".
        radek(3, y == 2016 ? "PCB (součet kongenerů 28, 52, 101, 138," : "PCB (součet kongenerů 28, 52,",
              {mg, "0,120000"});
        radek(3, "Termotolerantní koliformní bakterie", {ktj, "13", "19"});
        radek(3, "Salmonella sp.", {"14", "15"});
        if (y == 2016) {
            radek(3, "Enterokoky", {ktj, "11", "12"});
        } else {
            e.beside.append({3, QStringLiteral("Typ subjektu:"), 0,
                             QStringLiteral("Provozovatel ČOV, který provádí úpravu kalů ve smyslu § 32 písm. b) zákona")});
            // The PAU row's label runs over seven lines; the middle one stands beside the value.
            radek(3, "pyrenu, benzo(ghi) perylenu,", {mg, "0,250000"});
            radek(3, "Volba pro mikrobiologické ukazatele:", {"Escherichia coli"});
            // The second occurrence is meant: the first "Escherichia coli" on the page is the
            // answer to the choice in the line above, the second is the label of the indicator's
            // row.
            radek(3, "Escherichia coli", {ktj, "11", "12"}, 1);
        }
        // List 4 (PDF page 4): the landfill, a single-group one; to 2020 the fees table.
        hlavicka(4, "IČZÚJ provozovny",
                 y >= 2021 ? "Identifikační číslo provozovny (IČP)"
                           : "Identifikační číslo zařízení nebo provozovny (IČZ / IČP)",
                 QStringLiteral("CZP0001"), QStringLiteral("582786"), 4, e);
        // A whole number is grouped and a decimal one gets six places: 1234 becomes "1 234" and
        // 0.5 becomes "0,500000". The mark "Ano" comes before the designation and the two
        // capacities.
        radek(4, "Jednoskupinová", {"Ano", "S-OO3", "1 234", "0,500000"});
        // "Z toho" is no value of the report but printed text of the form on the same line, and it
        // is listed because the whole line is compared.
        radek(4, "Víceskupinová", {"Ne", "Z toho"});
        radek(4, "Stav finanční rezervy k 31. prosinci vykazovaného roku", {"(Kč)", "2 500 000"});
        radek(4, "Kopie výpisu z bankovního účtu s finanční rezervou", {"vypis.pdf"});
        // One of the two is on the page, never both: the single line of the fees paid from 2021,
        // or the table of fees to 2020, just as plnyProd() writes them.
        if (y >= 2021) {
            radek(4, "Zaplacené poplatky za uložení odpadů na skládku", {"(Kč)", "2 500,750000"});
        } else {
            // Rows by their labels' first or middle line; columns total, hazardous,
            // other, municipal.
            radek(4, "Množství uložených", {"(t)", "101", "12", "83", "6"});
            radek(4, "zpoplatněných", {"(t)", "202", "22", "174", "7"});
            radek(4, "Poplatky", {"(tis. Kč)", "303", "32", "265", "8,500000"});
            radek(4, "Uhrazené", {"(tis. Kč)", "404", "42", "356", "9,500000"});
            // The lower part of the table repeats the labels of the upper one, hence number 1 in
            // this line and the two after it. It has just a total and a hazardous amount, so the
            // lines end after two values.
            radek(4, "zpoplatněných", {"(t)", "505", "52"}, 1);
            radek(4, "Poplatky", {"(tis. Kč)", "606", "62"}, 1);
            radek(4, "Uhrazené", {"(tis. Kč)", "707", "72"}, 1);
        }
        // List 5 (PDF page 5): the municipal system.
        e.beside.append({5, QStringLiteral("Číslo strany listu č. 5"), 0, QStringLiteral("1")});
        e.beside.append({5, QStringLiteral("Počet stran listu č. 5"), 0, QStringLiteral("1")});
        radek(5, "Počet původců (IČO) smluvně zapojených do", {"12"});
        radek(5, "Platba občanů za komunální odpady je nastavena podle", {"ANO"});
        radek(5, "V obci je nastaven systém nakládání", {"NE"});
        radek(5, "Sběr textilu od občanů v obci", {"ANO"});
        hlavicka(2, "IČZÚJ provozovny",
                 y >= 2021 ? "Identifikační číslo provozovny (IČP)"
                           : "Identifikační číslo zařízení nebo provozovny (IČZ / IČP)",
                 QStringLiteral("CZP0001"), QStringLiteral("582786"), 2, e);
        // The category O_N of the file prints as "O/N". The quantity stands in the first of two
        // columns and the other one stays empty, which the empty text checks.
        e.rows.append({2, 9, {"1", "190805", "O/N", "Kaly čistíren", "12,500000", "", "R12", p1, "OSV-1"}});
        // The second handling row of the same waste repeats its code, category and name under a
        // number of its own, and its quantity moves to the other column.
        e.rows.append({2, 9, {"2", "190805", "O/N", "Kaly čistíren", "", "5,250000", "D10", p2, "OSV-2"}});
        // The numbering runs on over the wastes, so the second waste starts with 3 and not with 1.
        e.rows.append({2, 9, {"3", "200301", "O", "Směsný odpad", "1 234,500000", "", "R1", p3, "OSV-3"}});
    } else if (f == Form::Av) {
        e.pages = 5;
        list1(f, y, e.pages, e);
        // List 4 (PDF page 4): counts, weights, handling at and outside a shredder, targets.
        radek(4, "Počet vybraných autovraků převzatých a evidovaných v ohlašovacím roce v systému", {"(ks)", "1 500"});
        // The vehicle form prints three decimals where the producer form prints six: 12.5 becomes
        // "12,500".
        radek(4, "Celková hmotnost vybraných autovraků převzatých a evidovaných v ohlašovacím roce", {"(t)", "12,500"});
        // The file's 1234.5678 has more places than the form prints and is rounded to "1 234,568",
        // not cut to 1 234,567.
        radek(4, "Skutečná celková hmotnost vybraných autovraků převzatých a evidovaných", {"1 234,568"});
        radek(4, "Přímé opětovné použití", {"4"});
        radek(4, "Opětovné použití (N8)", {"5,250"});
        radek(4, "Převod ze skladu ke 31. prosinci předchozího roku", {"6"});
        radek(4, "Zůstatek na skladu ke 31. prosinci vykazovaného roku", {"7,750"});
        // The amounts at a shredder, from the naSredru element. The same three labels come back
        // further down for the handling outside a shredder, which the lines with number 1 look up.
        radek(4, "Materiálové využití (R2, R3, R4, R5, R6, R7, R8, R9, R11, N10, N15)", {"8,100"});
        radek(4, "Energetické využití (R1)", {"9,200"});
        radek(4, "Odstranění (D1, D5, D10, D12)", {"10,300"});
        radek(4, "Materiálové využití (R2, R3, R4, R5, R6, R7, R8, R9, R11, N10, N15)", {"11,100"}, 1);
        radek(4, "Energetické využití (R1)", {"12,200"}, 1);
        radek(4, "Odstranění (D1, D5, D10, D12)", {"13,300"}, 1);
        radek(4, "Opětovné použití a využití", {"(%)", "95,500"});
        radek(4, "Opětovné použití a recyklace", {"(%)", "85"});
        // List 5 (PDF page 5): the fractions' weights, then their handling in three columns.
        radek(5, "Celková hmotnost odpadů vzniklých z vybraných autovraků zpracovaných na šrédru", {"(t)", "100,500"});
        // The names of the fractions stand on the page twice, first with the weight alone and then
        // with the three ways of handling, so the lines below that expect three amounts ask for
        // number 1.
        radek(5, "Železné kovy", {"70"});
        radek(5, "Neželezné kovy", {"5,500"});
        radek(5, "Lehká frakce", {"20,250"});
        radek(5, "Těžká frakce", {"4"});
        radek(5, "Železné kovy", {"6,100", "6,200", "6,300"}, 1);
        radek(5, "Neželezné kovy", {"7,100", "7,200", "7,300"}, 1);
        radek(5, "Lehká frakce", {"8,400", "8,500", "8,600"}, 1);
        radek(5, "Těžká frakce", {"9,100", "9,200", "9,300"}, 1);
        // The totals as the file gives them; the printed fractions above would add up to 30,700,
        // 31,100 and 31,500.
        radek(5, "Celkem", {"30,100", "30,200", "30,300"});
        for (int list : {2, 3})
            hlavicka(list, "IČZÚJ Provozovny", "Identifikační číslo", QStringLiteral("CZA00123"),
                     QStringLiteral("595209"), list, e);
        // List 2: the brand, or the waste's name without one; the number of vehicles
        // where the row has no certificate.
        e.rows.append({2, 9, {"1", "160104", "N", "Škoda", "12,500", "", "AN1", p1, "17"}});
        // This row has the certificate OSV-2 as well as 8 vehicles, and the certificate wins the
        // shared last column.
        e.rows.append({2, 9, {"2", "160104", "N", "Škoda", "", "5,250", "R4", p2, "OSV-2"}});
        // The brand is empty in the file, so the waste's name takes its place. The whole quantity
        // 3 prints without decimals.
        e.rows.append({2, 9, {"3", "160106", "O/N", "Vraky bez kapalin", "3", "", "R12", p3, "9"}});
        // List 3: the waste's name; no vehicles.
        e.rows.append({3, 9, {"1", "160103", "O", "Pneumatiky", "1 234,500", "", "R3", p1, "OSV-7"}});
        // The file gives this row 5 vehicles and no certificate, and in list 3 the last column
        // stays empty all the same.
        e.rows.append({3, 9, {"2", "160103", "O", "Pneumatiky", "", "4,500", "D1", p3, ""}});
    } else {
        e.pages = 2;
        list1(f, y, e.pages, e);
        hlavicka(2, "IČZÚJ provozovny", "IČZ", QStringLiteral("CZA00123"), QStringLiteral("595209"), 2, e);
        // The first waste row has a certificate of each kind, P-7 and N-8, and the older kind,
        // P-7, is the one expected. The group SK1 takes a column of its own, which makes ten.
        e.rows.append({2, 10, {"1", "200135", "N/O", "Elektrozařízení", "SK1", "1 234,500000", "", "R4", p1, "P-7"}});
        e.rows.append({2, 10, {"2", "200135", "N/O", "Elektrozařízení", "SK1", "", "0,250000", "R5", p2, "N-9"}});
        // No certificate in the file gives an empty last cell. The whole quantity is grouped and
        // has no decimals: 12000 becomes "12 000".
        e.rows.append({2, 10, {"3", "200136", "O", "Lednice", "SK4", "12 000", "", "D10", p3, ""}});
    }
    return e;
}

// The report of a form by the same choice as in ocekavane(): a form that is neither Prod nor Av is
// taken for the equipment form in both.
QString uplnaZprava(Form f, int y) { return f == Form::Prod ? plnyProd(y) : f == Form::Av ? plnyAv(y) : plnyEl(y); }

// Adds nothing to its base; it gives the tests below a suite name of their own.
class Umisteni : public prodtest::TiskDoPdf {
};

}  // namespace

// Prints each form in each edition once, reads its pages once, and then goes through the expected
// values. Most checks are EXPECT, so one run reports every misplaced value of a report with its
// page and label.
TEST_F(Umisteni, EveryValueOfEveryFormAndEditionStandsBesideItsLabelOrInItsColumn) {
    for (Form form : {Form::Prod, Form::Av, Form::El})
        for (int y : kRoky) {
            const std::string name = std::string(koren(form)) + " " + std::to_string(y);
            SCOPED_TRACE(name);
            // Created before the printing so that it is there while the report is read and saved.
            // The check below wants its list of shown boxes empty, that is, a full report must
            // print without a message.
            Boxes boxes;
            const QString f = pdf(Fixture(form, y, uplnaZprava(form, y)).xml(),
                                  QStringLiteral("%1_%2").arg(QString::fromLatin1(koren(form))).arg(y));
            const Expected e = ocekavane(form, y);
            // This has to stop the test and not just record a failure, because the page numbers of
            // the expected values index the list built from this count. The return leaves the
            // remaining forms and editions unchecked.
            ASSERT_EQ(pdfPages(f), e.pages);
            EXPECT_TRUE(boxes.shown.isEmpty());
            QList<PdfPage> pages;
            // The pages are read once and kept, as dozens of values are looked up on the same
            // page. Page 1 is at index 0.
            for (int p = 1; p <= e.pages; ++p) pages.append(PdfPage(f, p));
            for (const Beside& b : e.beside) {
                const PdfPage& p = pages[b.page - 1];
                EXPECT_EQ(b.below ? p.below(b.label, b.nth) : p.beside(b.label, b.nth), b.value)
                    << "page " << b.page << ", " << (b.below ? "below " : "beside ") << b.label.toStdString()
                    << " (" << b.nth << ")";
            }
            for (const Cells& c : e.lines) {
                const PdfPage& p = pages[c.page - 1];
                // The lists are compared as wholes, so a value printed in the neighbouring cell or
                // one that strayed into the line fails too.
                EXPECT_EQ(p.row(c.label, c.nth), c.cells)
                    << "page " << c.page << ", the line of " << c.label.toStdString() << " (" << c.nth << ")";
            }
            for (const Row& r : e.rows) {
                const PdfTable t = pages[r.page - 1].table(r.columns);
                // Without the table every cell lookup below would fail with a misleading
                // difference, so the test ends here instead.
                ASSERT_TRUE(t.found()) << "page " << r.page;
                // Columns count from 1 and the list from 0, hence the shift. The row is found by
                // its own first cell, so column 1 merely confirms the key, and the other columns
                // are the real check.
                for (int c = 1; c <= r.cells.size(); ++c)
                    EXPECT_EQ(t.cell(r.cells[0], c), r.cells[c - 1])
                        << "page " << r.page << ", row " << r.cells[0].toStdString() << ", column " << c;
            }
            // No row beyond those the report holds.
            for (int page = 2; page <= 3; ++page) {
                QStringList keys;
                for (const Row& r : e.rows)
                    if (r.page == page) keys << r.cells[0];
                // Pages without expected rows are passed over: page 3 of the producer form is the
                // sludge sheet, and the equipment form has just two pages, so going on would index
                // past the end of the list.
                if (keys.isEmpty()) continue;
                // The first row's column count serves for both pages, since the rows of one form
                // share it. Comparing the list of keys finds a surplus row, a missing one and a
                // changed order.
                EXPECT_EQ(pages[page - 1].table(e.rows[0].columns).rowKeys(), keys) << "page " << page;
            }
        }
}

namespace {

// A sludge of the table from 2017 on: each value of its own. The elements in the order of
// the indicator rows, the values as the file writes them and as the form prints them (six
// decimals, whole numbers grouped).
struct Kal {
    const char* kod;
    const char* typ;
    const char* typText;
    // Runs parallel to the printed texts below, to kKalPrvky and to kKalRadky: index 2 is the
    // cadmium in all four. Moving an indicator means moving it in each of them.
    const char* hodnoty[13];  // susina ... pau
    // Written by hand beside the file's values rather than converted from them, so the expected
    // text does not depend on a conversion in the test.
    const char* tisk[13];
    const char* mikro;  // "enterokoky" or "escherichiaColi"
    const char* mikroText;
    // The minimum comes first, then the maximum, in the file's form; the test groups them with
    // skupinyTisicu().
    const char* mikroMinMax[2];
    const char* termo[2];
    // The positive count first, then the negative one.
    const char* salmonella[2];
};
// The element names in the order of the file. The size 13 is repeated in the struct and in the
// loops, so a new indicator has to be added in those places as well.
const char* const kKalPrvky[] = {"susina", "ph", "cd", "cu", "hg", "pb", "zn", "as", "cr", "ni", "aox", "pcb", "pau"};
// The indicator rows by a line of their labels (the PCB's first line, the PAU's middle one).
const char* const kKalRadky[] = {"sušina kalu", "pH", "Cd", "Cu", "Hg", "Pb", "Zn", "As", "Cr", "Ni", "AOX",
                                 "PCB (součet kongenerů 28, 52,", "pyrenu, benzo(ghi) perylenu,"};
// No value occurs twice within a sludge or in both, so one printed in a wrong row or on the other
// sheet is noticed. The two sludges also take the two different microbiological choices, and 2001
// and 2002 are long enough to need grouping.
const Kal kKaly[] = {
    {"190805", "PROVOZOVATEL_COV_NEPROVADI_UPRAVU_KALU",
     "Provozovatel ČOV, který neprovádí úpravu kalů ve smyslu § 32 písm. b) zákona",
     {"31.5", "6.5", "1.01", "1.02", "1.03", "1.04", "1.05", "1.06", "1.07", "1.08", "1.09", "1.1", "1.11"},
     {"31,500000", "6,500000", "1,010000", "1,020000", "1,030000", "1,040000", "1,050000", "1,060000", "1,070000",
      "1,080000", "1,090000", "1,100000", "1,110000"},
     "escherichiaColi", "Escherichia coli", {"101", "102"}, {"103", "104"}, {"105", "106"}},
    {"190899", "PROVOZOVATEL_ZARIZENI_NA_POUZITI_UPRAVENYCH_KALU",
     "Provozovatel zařízení na použití upravených kalů (zemědělec)",
     {"1234.5", "8.25", "2.01", "2.02", "2.03", "2.04", "2.05", "2.06", "2.07", "2.08", "2.09", "2.1", "2.11"},
     {"1 234,500000", "8,250000", "2,010000", "2,020000", "2,030000", "2,040000", "2,050000", "2,060000", "2,070000",
      "2,080000", "2,090000", "2,100000", "2,110000"},
     "enterokoky", "Enterokoky", {"2001", "2002"}, {"203", "204"}, {"205", "206"}},
};

// Builds one row of the sludge table in the same order of elements as kaly() does, from the values
// of the given sludge.
QString kalXml(const Kal& k) {
    QString x = QStringLiteral("<tabulkaSekce3Seq><uvedenyKod>%1</uvedenyKod><typSubjektu>%2</typSubjektu>")
                    .arg(QString::fromLatin1(k.kod), QString::fromLatin1(k.typ));
    // The two arrays are read at the same index: for the first sludge, index 2 gives the element
    // cd with 1.01.
    for (int i = 0; i < 13; ++i) x += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(kKalPrvky[i]), QLatin1String(k.hodnoty[i]));
    // Used for the chosen microbiological indicator, whose element name comes from the sludge, and
    // for the bacteria with a fixed name. The array parameter is a plain pointer, so the compiler
    // does not check that two texts are passed.
    const auto minMax = [](const char* e, const char* const v[2]) {
        return QStringLiteral("<%1><minHodnota>%2</minHodnota><maxHodnota>%3</maxHodnota></%1>")
            .arg(QLatin1String(e), QLatin1String(v[0]), QLatin1String(v[1]));
    };
    return x +
           QStringLiteral("<mikrobiologickeUkazateleKalu>%1</mikrobiologickeUkazateleKalu>%2<salmonellaSP><pozitivni>%3"
                          "</pozitivni><negativni>%4</negativni></salmonellaSP></tabulkaSekce3Seq>")
               .arg(minMax(k.mikro, k.mikroMinMax), minMax("termotolerantniKoliformnBakterie", k.termo),
                    QLatin1String(k.salmonella[0]), QLatin1String(k.salmonella[1]));
}

// A whole number of the file as the form groups it.
QString skupinyTisicu(const char* pCislo) {
    QString t = QString::fromLatin1(pCislo);
    // Goes from the right, so an inserted space does not shift the places still to come: "2001"
    // gets one at 1 and becomes "2 001", "1234567" gets one at 4 and then at 1. With three digits
    // or fewer the loop does not run. It counts characters, so the text must be digits alone,
    // without a sign or decimals.
    for (int i = int(t.size()) - 3; i > 0; i -= 3) t.insert(i, QLatin1Char(' '));
    return t;
}

}  // namespace

// The producer report's flags in both states of each, every edition: the permit (list 1)
// with the municipal system the other way, and the three of list 5 each set in one case
// only; from 2017 on two sludges, each sheet of list 3 with every value of its own.
TEST_F(Umisteni, EveryFlagInBothStatesAndEverySludgeSheetWithItsOwnValues) {
    struct Pripad {
        // The first two belong to list 1 and the other three to list 5.
        bool povoleni, zapojeni, platba, system, textil;
    };
    // Each flag of list 5 set in one case only, so that no two of them agree throughout.
    const Pripad pripady[] = {
        {true, false, true, false, false}, {false, true, false, true, false}, {true, false, false, false, true}};
    // The form's words for a flag in capitals, unlike the "Ano" and "Ne" of the landfill table.
    const auto ano = [](bool b) { return b ? QStringLiteral("ANO") : QStringLiteral("NE"); };
    for (int y : kRoky)
        for (const Pripad& c : pripady) {
            // The case number is the distance of c from the start of the array, which works
            // because c is a reference to the element and not a copy.
            SCOPED_TRACE(std::to_string(y) + " case " + std::to_string(&c - pripady));
            // A fresh report for each case, since the replacements below look for the original
            // values and would not find them in a text already changed.
            QString x = plnyProd(y);
            // There is no flag for the permit in the file: an empty pid is what makes the form
            // print "NE".
            if (!c.povoleni) x.replace(QStringLiteral("<pid>CZ123456</pid>"), QStringLiteral("<pid></pid>"));
            if (!c.zapojeni) {
                // Cuts from the start of the opening tag to the end of the closing one, whose
                // length is the 9, and puts back an empty element. The search ends its match with
                // the bracket, so it does not stop at an odpadySeq. A municipal system without
                // codes is expected to print as "NE".
                const qsizetype od = x.indexOf(QStringLiteral("<odpady>"));
                x.replace(od, x.indexOf(QStringLiteral("</odpady>")) + 9 - od, QStringLiteral("<odpady></odpady>"));
            }
            // The three flags are replaced by their exact text in plnyProd(). The first keeps its
            // true or false and the other two their 1 or 0, so the spelling in the file stays the
            // same in both states.
            x.replace(QStringLiteral("<platbaObcanuPodleMnozstvi>true</platbaObcanuPodleMnozstvi>"),
                      QStringLiteral("<platbaObcanuPodleMnozstvi>%1</platbaObcanuPodleMnozstvi>")
                          .arg(c.platba ? "true" : "false"))
                .replace(QStringLiteral("<nastavenSystemNakladani>0</nastavenSystemNakladani>"),
                         QStringLiteral("<nastavenSystemNakladani>%1</nastavenSystemNakladani>").arg(c.system ? 1 : 0))
                .replace(QStringLiteral("<sberTextilu>1</sberTextilu>"),
                         QStringLiteral("<sberTextilu>%1</sberTextilu>").arg(c.textil ? 1 : 0));
            const bool tabulka = y >= 2017;
            if (tabulka) {
                // The 15 is the length of the opening tag, so the place found is right behind it.
                // What lies between the tags, the single sludge of the fixture, gives way to the
                // two of kKaly.
                const qsizetype od = x.indexOf(QStringLiteral("<tabulkySekce3>")) + 15;
                x.replace(od, x.indexOf(QStringLiteral("</tabulkySekce3>")) - od, kalXml(kKaly[0]) + kalXml(kKaly[1]));
            }
            Boxes boxes;
            const QString f = pdf(Fixture(Form::Prod, y, x).xml(), QStringLiteral("priznaky_%1").arg(y));
            // The second sludge adds a sheet, which moves lists 4 and 5 one page on: list 5 is
            // page 6 with the table and page 5 without it.
            const int stran = tabulka ? 6 : 5;
            ASSERT_EQ(pdfPages(f), stran);
            EXPECT_TRUE(boxes.shown.isEmpty());
            const PdfPage p1(f, 1);
            EXPECT_EQ(p1.beside(QStringLiteral("Pro zařízení bylo vydáno integrované povolení:")), ano(c.povoleni));
            // Without a permit the label still stands there and the place beside it must be empty.
            EXPECT_EQ(p1.beside(QStringLiteral("PID (IPPC kód zařízení)")),
                      c.povoleni ? QStringLiteral("CZ123456") : QString());
            EXPECT_EQ(p1.beside(QStringLiteral(
                          "Provozovna je smluvně zapojena do obecního systému nakládání s komunálními odpady")),
                      ano(c.zapojeni));
            if (c.zapojeni) {
                EXPECT_EQ(p1.below(QStringLiteral("Katalogová čísla odpadů, s nimiž je zapojena do obecního systému "
                                                  "nakládání s komunálními odpady")),
                          QStringLiteral("200301, 200307, 150101"));
            } else {
                // The comma belongs to the printed list of codes, where 200301 is the first of
                // three, so this asks that no trace of the list is left on page 1.
                EXPECT_TRUE(p1.label(QStringLiteral("200301,")).isEmpty());
            }
            // List 5 is the last page in either case, whatever the number of sludge sheets before
            // it.
            const PdfPage p5(f, stran);
            EXPECT_EQ(p5.row(QStringLiteral("Platba občanů za komunální odpady je nastavena podle")),
                      QStringList{ano(c.platba)});
            EXPECT_EQ(p5.row(QStringLiteral("V obci je nastaven systém nakládání")), QStringList{ano(c.system)});
            EXPECT_EQ(p5.row(QStringLiteral("Sběr textilu od občanů v obci")), QStringList{ano(c.textil)});
            // The edition of 2016 has one sludge without a table, whose values the test above
            // checks.
            if (!tabulka) continue;
            // List 3: a sheet for each sludge in the file's order.
            const QString mg = QStringLiteral("mg/kg sušiny kalu"), ktj = QStringLiteral("KTJ/g sušiny kalu");
            for (int k = 0; k < 2; ++k) {
                SCOPED_TRACE(kKaly[k].kod);
                const Kal& kal = kKaly[k];
                // List 3 starts on page 3, so the first sludge is there and the second on page 4.
                const PdfPage p(f, 3 + k);
                EXPECT_FALSE(p.label(QStringLiteral("List č. 3 - Údaje o složení kalu (katalogové číslo odpadu %1)")
                                         .arg(QLatin1String(kal.kod)))
                                 .isEmpty());
                // With two sludges, 1 - k is the other one; its code in this heading would mean
                // that the sheets were mixed.
                EXPECT_TRUE(p.label(QStringLiteral("(katalogové číslo odpadu %1)").arg(QLatin1String(kKaly[1 - k].kod)))
                                .isEmpty());
                EXPECT_EQ(p.beside(QStringLiteral("Typ subjektu:")), QString::fromUtf8(kal.typText));
                // The unit depends on the place in the list: index 0, the dry matter, has a
                // percent sign, index 1, the pH, has none, and from index 2 on it is mg/kg. The
                // cadmium of the first sludge so gives the unit and then "1,010000".
                for (int i = 0; i < 13; ++i) {
                    QStringList bunky;
                    if (i == 0) bunky << QStringLiteral("%");
                    if (i >= 2) bunky << mg;
                    bunky << QString::fromUtf8(kal.tisk[i]);
                    EXPECT_EQ(p.row(QString::fromUtf8(kKalRadky[i])), bunky) << kKalRadky[i];
                }
                const QString mikro = QString::fromUtf8(kal.mikroText);
                EXPECT_EQ(p.row(QStringLiteral("Volba pro mikrobiologické ukazatele:")), QStringList{mikro});
                // Number 1, because the indicator's name stands first as the answer to the choice
                // and then as the label of its row. For the second sludge the values 2001 and 2002
                // are expected as "2 001" and "2 002".
                EXPECT_EQ(p.row(mikro, 1), (QStringList{ktj, skupinyTisicu(kal.mikroMinMax[0]),
                                                        skupinyTisicu(kal.mikroMinMax[1])}));
                // These limits and the salmonella counts below have three digits in both sludges,
                // so they are compared as the file writes them, without grouping. Longer numbers
                // in kKaly would need skupinyTisicu() here too.
                EXPECT_EQ(p.row(QStringLiteral("Termotolerantní koliformní bakterie")),
                          (QStringList{ktj, QLatin1String(kal.termo[0]), QLatin1String(kal.termo[1])}));
                EXPECT_EQ(p.row(QStringLiteral("Salmonella sp.")),
                          (QStringList{QLatin1String(kal.salmonella[0]), QLatin1String(kal.salmonella[1])}));
            }
        }
}
