// Helpers of the producers' print-form tests: report files built from full fixtures with
// one element removed, emptied or replaced; the fill as the reader runs it; boxes caught.
#pragma once

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "RIdiro.h"
#include "ReportData.h"
#include "dReporty.h"
#include "uHlaseniOdpProd.h"
#include "uTiskyPuvodcuInstall.h"
#include "PdfText.h"
#include "TestRoot.h"
#include "uCteckaHlaseni.h"

// GoogleTest finds PrintTo through argument-dependent lookup, so the overload must sit in the
// namespace of QString, which these two macros open and close when Qt is built with its own.
// Without it a failed comparison would print the string as a container of characters instead of
// quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace prodtest {

// Picks the root element, the report template, the fixture and the form class. The helpers below
// test for Prod and Av and let what remains fall to El, so a fourth value would silently be
// handled as El until each of those chains is extended.
enum class Form { Prod, Av, El };

// The root name goes into the fixture's XML, where the form's binding checks it: a file with the
// root of one form raises an error when another form is bound to it. The tests also use it as a
// trace label.
inline const char* koren(Form f) {
    return f == Form::Prod ? "F_ODP_PROD" : f == Form::Av ? "F_ODP_PROD_AV" : "F_ODP_PROD_EL";
}
// The result is passed to TdmReporty::Report, so it has to match a report name in the data module
// of the chosen edition.
inline QString sablona(Form f) {
    return QString::fromLatin1(f == Form::Prod ? "repOdpProd"
                               : f == Form::Av ? "repOdpProdAv"
                                               : "repOdpProdEl");
}
// There is no 2022 here: the 2021 edition is the one whose fixture carries version 2022 in its
// root. A year added to this list also needs its own case in vytvor, otherwise it would be run by
// the 2024 edition through the default branch.
inline const int kRoky[] = {2016, 2017, 2018, 2019, 2020, 2021, 2023, 2024};

// The arguments of one message box call as the hook received them; flags keeps the button and icon
// bits together, so the tests compare it with the combined value.
struct Box {
    QString text, caption;
    int flags;
};

// Catches every message box of the framework while it lives.
class Boxes {
  public:
    // The hook is a process-wide variable, so the previous one is kept and put back later. The
    // lambda holds this, which means the object must stay where it was built for as long as the
    // hook is installed. Returning IDOK answers the box at once, so a fill under test does not
    // wait for a user.
    Boxes() {
        m_saved = RIdiro::DA_MessageBoxHook;
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int f) {
            shown.append(Box{t, c, f});
            return RIdiro::IDOK;
        };
    }
    // Two instances may be alive together, as in the repeated-index test: the later one catches
    // the boxes, and destruction in reverse order hands the hook back to the earlier one and then
    // to the original. Ending them in another order would leave a hook pointing to a dead object.
    ~Boxes() { RIdiro::DA_MessageBoxHook = m_saved; }
    QList<Box> shown;

  private:
    RIdiro::TDAMessageBoxHook m_saved;
};

// --- Fixtures ------------------------------------------------------------------------

inline QString sekce1(Form f, int y) {
    // The nuloveHlaseni element belongs to the fixture from 2021 on. For earlier years the marker
    // is replaced by an empty string, so a test that empties or removes this element can run only
    // with 2021 or later.
    const bool od2021 = y >= 2021;
    QString provozovna;
    if (f == Form::Prod) {
        // The name carries an apostrophe, a variable name in brackets and a piece that looks like
        // string concatenation. If the value were evaluated as an expression instead of being
        // printed, the result would differ, and the test of proNazev would notice. The zero-report
        // flag is false here, which prints as NE.
        provozovna = QStringLiteral(
                         "<provozovna>%1<icp>CZP0001</icp><nazev>Provozovna O'Neil [puvIc] ' + 'x</nazev>"
                         "<adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Krátká</ulice>"
                         "<cisloPopisne>7</cisloPopisne><psc>60200</psc><zujNazev>Brno</zujNazev>"
                         "<zujKod>582786</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa>"
                         "<orp>6203</orp></provozovna>")
                         .arg(od2021 ? QStringLiteral("<nuloveHlaseni>false</nuloveHlaseni>") : QString());
    } else {
        // The vehicle and equipment forms identify the establishment by icz instead of icp. With
        // both house numbers given, the street prints as "Hlavní 12/5", and the zero-report flag
        // is true here, which prints as ANO, the opposite of the producer form.
        provozovna = QStringLiteral(
                         "<provozovna>%1<icz><icz>CZA00123</icz></icz><nazev>Vrakoviště Žďár</nazev>"
                         "<adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Hlavní</ulice>"
                         "<cisloPopisne>12</cisloPopisne><cisloOrientacni>5</cisloOrientacni>"
                         "<psc>59101</psc><zujNazev>Žďár nad Sázavou</zujNazev><zujKod>595209</zujKod>"
                         "</adresaCr></adresaNonIszr></adresaVyber></adresa><orp>6114</orp></provozovna>")
                         .arg(od2021 ? QStringLiteral("<nuloveHlaseni>true</nuloveHlaseni>") : QString());
    }
    // Chained arg calls fill the lowest marker left in the whole text, including text inserted
    // before, so the establishment fragment must not contain a percent marker of its own. For 2024
    // the result has rok 2024, then the establishment, then a completion date in 2025.
    return QStringLiteral(
               "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok>"
               "<overovatel><orpSop><orpSopKod>6203</orpSopKod><orpSopText>Brno</orpSopText></orpSop></"
               "overovatel>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Alfa Čistírny "
               "a.s.</nazev><ic>25596641</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr>"
               "<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni>"
               "<psc>11000</psc><zujNazev>Praha</zujNazev><zujKod>554782</zujKod></adresaCr></adresaNonIszr>"
               "</adresaVyber></adresa></ohlasovatel>"
               "<ohlasovatelOstatni><orp>1000</orp></ohlasovatelOstatni>%2"
               "<provozovnaOstatni><integrovanePovoleni><pid>CZ123456</pid></integrovanePovoleni>"
               "<zapojeniDoSystemuSberuKomunOdpadu><odpady><odpadySeq><kod>200301</kod></odpadySeq>"
               "<odpadySeq><kod>200307</kod></odpadySeq><odpadySeq><kod>150101</kod></odpadySeq></odpady>"
               "</zapojeniDoSystemuSberuKomunOdpadu></provozovnaOstatni>"
               "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt><email>jan@example.cz</"
               "email>"
               "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon></kontakt>"
               "<datumVyplneni>%3-02-10</datumVyplneni></hlaseniVyplnil><poznamka>Bez "
               "poznámky</poznamka></sekce1>")
        .arg(y)
        .arg(provozovna)
        .arg(y + 1);
}

// The partner list of the balance tables: 1 a firm with every part, 2 a subject
// without IČO, 3 the citizens of a municipality with no parts, 4 a firm with ics only.
inline QString partneri() {
    // Entry 5 has only ic, nazev and obecNazev, with the same hostile name as the producer
    // establishment, and shows what the text looks like when the address parts are missing. Each
    // index equals the place of its entry, so entries that a test appends start at place 6, which
    // the expected warnings rely on.
    return QStringLiteral(
        "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>111</ic><icp><icp>222</icp></icp>"
        "<nazev>Alfa</nazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3</"
        "cisloOrientacni>"
        "<obecNazev>Obec</obecNazev><psc>333</psc><iczuj>444</iczuj></subjekt></partner></partnerSeq>"
        "<partnerSeq><partnerIndex>2</partnerIndex><partner><subjektBezIc><statKod>CZ</statKod>"
        "<statNazev>Česko</statNazev><icp><icp>222</icp></icp><nazev>Alfa</nazev><ulice>Dlouhá</ulice>"
        "<cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni><psc>333</psc>"
        "<obecNazev>Obec</obecNazev><iczuj>444</iczuj></subjektBezIc></partner></partnerSeq>"
        "<partnerSeq><partnerIndex>3</partnerIndex><partner><obcanObce/></partner></partnerSeq>"
        "<partnerSeq><partnerIndex>4</partnerIndex><partner><subjekt><ic>111</ic><ics><ics>S55</ics></ics>"
        "<nazev>Alfa</nazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3</"
        "cisloOrientacni>"
        "<obecNazev>Obec</obecNazev><psc>333</psc><iczuj>444</iczuj></subjekt></partner></partnerSeq>"
        "<partnerSeq><partnerIndex>5</partnerIndex><partner><subjekt><ic>111</ic>"
        "<nazev>O'Neil [puvIc] ' + 'x</nazev><obecNazev>Obec</obecNazev></subjekt></partner></partnerSeq>");
}

// The quantity is raw XML and not a number, so the caller decides which quantity element the line
// has, or gives none at all. The index is inserted as text too, which lets a test write a letter,
// a number beyond 32 bits or nothing.
inline QString bilance(const QString& mnozstvi, const QString& index,
                       const QString& kod = QStringLiteral("R12")) {
    // One arg call with three strings replaces by marker number in a single pass, so it does not
    // matter that marker 3 stands before marker 2, and inserted XML is not searched for markers
    // again.
    return QStringLiteral(
               "<bilanceSeq><mnozstviOdpadu>%1</mnozstviOdpadu><kodZpusobuNakladani><kod>%3</kod>"
               "</kodZpusobuNakladani><partnerIndex>%2</partnerIndex><osvedceniPo01012016>"
               "<cisloOsvedceni>OSV-1</cisloOsvedceni></osvedceniPo01012016></bilanceSeq>")
        .arg(mnozstvi, index, kod);
}

inline QString plnyProd(int y) {
    // Two wastes give five table rows in document order: the first waste has rows 1 and 2, the
    // second rows 3 to 5. The quantities are 12.5, 1234.5, 1500, a text that is no number, and a
    // line without celkem; row 4 has the letter A as its partner index. Tests address these rows
    // by position, so a new balance line belongs at the end or shifts their expectations.
    const QString sekce2 =
        QStringLiteral(
            "<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>190805</kod><nazev>Kaly z čištění "
            "komunálních odpadních vod</nazev></katalogoveCisloOdpadu>"
            "<kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>%1%2</odpadSeq>"
            "<odpadSeq><katalogoveCisloOdpadu><kod>200301</kod><nazev>Směsný komunální odpad</nazev>"
            "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>%3%4%5"
            "</odpadSeq>%6</sekce2>")
            .arg(bilance(QStringLiteral("<celkem>12.5</celkem>"), QStringLiteral("1")),
                 bilance(QStringLiteral("<celkem>1234.5</celkem>"), QStringLiteral("2")),
                 bilance(QStringLiteral("<celkem>1500</celkem>"), QStringLiteral("3")),
                 bilance(QStringLiteral("<celkem>abc</celkem>"), QStringLiteral("A")),
                 bilance(QStringLiteral("<zTohoDleSloupce7>5</zTohoDleSloupce7>"), QStringLiteral("5")),
                 partneri());
    // The 2016 edition has one flat set of sludge values in sekce3, which the fill puts into
    // report variables. Later editions have a sequence of sheets that becomes the rows of a table,
    // so the two shapes cannot share a fragment.
    QString sekce3;
    if (y == 2016) {
        sekce3 = QStringLiteral(
            "<sekce3><susina>35</susina><ph>7.2</ph><cd>1.5</cd><enterokoky><minHodnota>10"
            "</minHodnota><maxHodnota>20</maxHodnota></enterokoky><salmonellaSP><pozitivni>1"
            "</pozitivni><negativni>4</negativni></salmonellaSP></sekce3>");
    } else {
        // Builds one sludge sheet; the second argument is raw XML with the microbiological
        // indicators, the part in which the two sheets differ. Both arguments are read as Latin-1,
        // so they have to stay plain ASCII.
        const auto kal = [](const char* kod, const char* mikro) {
            return QStringLiteral(
                       "<tabulkaSekce3Seq><uvedenyKod>%1</uvedenyKod><typSubjektu>"
                       "PROVOZOVATEL_ZARIZENI_PROVADI_UPRAVU_KALU</typSubjektu><susina>35</susina>"
                       "<ph>7.2</ph><cd>1234.5</cd><pau>0.25</pau><mikrobiologickeUkazateleKalu>%2"
                       "</mikrobiologickeUkazateleKalu><termotolerantniKoliformnBakterie><minHodnota>3"
                       "</minHodnota><maxHodnota>9</maxHodnota></termotolerantniKoliformnBakterie>"
                       "<salmonellaSP><pozitivni>1</pozitivni><negativni>4</negativni></salmonellaSP>"
                       "</tabulkaSekce3Seq>")
                .arg(QString::fromLatin1(kod), QString::fromLatin1(mikro));
        };
        // The first sheet gives both indicators and the second only Escherichia coli. That pair
        // shows the choice the fill makes: with both present the row prints Enterokoky and its
        // maximum 20, with one present it prints that one.
        sekce3 = QStringLiteral("<sekce3><tabulkySekce3>%1%2</tabulkySekce3></sekce3>")
                     .arg(kal("190805",
                              "<escherichiaColi><minHodnota>1</minHodnota><maxHodnota>2</maxHodnota>"
                              "</escherichiaColi><enterokoky><minHodnota>10</minHodnota><maxHodnota>20"
                              "</maxHodnota></enterokoky>"),
                          kal("190812",
                              "<escherichiaColi><minHodnota>5</minHodnota><maxHodnota>6</maxHodnota>"
                              "</escherichiaColi>"));
    }
    // The table of deposited amounts and fees exists up to the 2020 edition. It leaves out some
    // fee elements on purpose of the tests, which expect an empty quoted value for a missing one
    // and "2,500000" for the 2.5 that is given.
    const QString t2 = y <= 2020 ? QStringLiteral(
                                       "<tabulka2><mnozstviUlozenychOdpadu><celkem>100</celkem>"
                                       "<nebezpecnych>10</nebezpecnych><ostatnich>80</ostatnich>"
                                       "<komunalnich>10</komunalnich></mnozstviUlozenychOdpadu>"
                                       "<rspUhrazenePoplatky><celkem>2.5</celkem><nebezpecnych>1"
                                       "</nebezpecnych></rspUhrazenePoplatky></tabulka2>")
                                 : QString();
    // The reserve of 3000000000 is above 2147483647, the largest signed 32-bit number, and has to
    // print as the error mark. The landfill mark contains an apostrophe, which the fill doubles
    // inside the quoted variable value.
    const QString sekce4 =
        QStringLiteral(
            "<sekce4><tabulka1><skladky><skladkaOdpVyber><standardni><skladkaStandardniVyberVycet>"
            "S-OO3 O'Hara</skladkaStandardniVyberVycet><skladkaOdpKapacita><volnaKapacitaM3>1234"
            "</volnaKapacitaM3><volnaKapacitaT>0.5</volnaKapacitaT></skladkaOdpKapacita></standardni>"
            "</skladkaOdpVyber></skladky><stavFinancniRezervy>3000000000</stavFinancniRezervy>"
            "<kopieVypisu><fileName>vypis.pdf</fileName><data>QUJD</data></kopieVypisu>"
            "<zaplacenePoplatky>2500.75</zaplacenePoplatky></tabulka1>%1</sekce4>")
            .arg(t2);
    // The count has blanks around it and must print as 12. The two logical values are written in
    // different notations, the word true and the digit 0, so both ways of reading them are
    // exercised.
    const QString sekce5 = QStringLiteral(
        "<sekce5><systemNakladaniSOdpadyVObci><pocetPuvodcu> 12 "
        "</pocetPuvodcu><platbaObcanuPodleMnozstvi>true"
        "</platbaObcanuPodleMnozstvi><nastavenSystemNakladani>0</nastavenSystemNakladani>"
        "</systemNakladaniSOdpadyVObci></sekce5>");
    return sekce1(Form::Prod, y) + sekce2 + sekce3 + sekce4 + sekce5;
}

inline QString plnyAv(int y) {
    // The brand is read as UTF-8 because it may contain Czech letters; the balance lines come in
    // as ready XML. An empty brand is a case of its own: the row then prints the name of the waste
    // instead.
    const auto polozka2 = [](const char* znacka, const QString& rows) {
        return QStringLiteral(
                   "<odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod><nazev>Autovraky</nazev>"
                   "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet>"
                   "<tovarniZnackaAutovraku>%1</tovarniZnackaAutovraku>%2</odpadList2Seq>")
            .arg(QString::fromUtf8(znacka), rows);
    };
    // A line with a piece count and without a certificate. Column 9 of list 2 then shows the
    // count, 17, where the other lines show their certificate number.
    const QString kusy = QStringLiteral(
        "<bilanceSeq><mnozstviOdpadu><plus>2.25</plus></mnozstviOdpadu>"
        "<kodZpusobuNakladani><kod>N13</kod></kodZpusobuNakladani>"
        "<partnerIndex>3</partnerIndex><pocetKusuSesbiranychAutovraku>17"
        "</pocetKusuSesbiranychAutovraku></bilanceSeq>");
    // List 2 gets five rows, two from the branded waste and three from the one without a brand;
    // list 3 gets two. Among them are an index beyond 32 bits, a line with both plus and minus,
    // and a line with everything empty. The brand and the piece count in list 3 are there to prove
    // that this list does not print them.
    const QString sekce2 =
        QStringLiteral(
            "<sekce2>%1%2<odpadList3Seq><katalogoveCisloOdpadu><kod>160103</kod><nazev>Pneumatiky</nazev>"
            "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
            "<tovarniZnackaAutovraku>Nečtená</tovarniZnackaAutovraku>%3%4</odpadList3Seq>%5</sekce2>")
            .arg(
                polozka2("Škoda", bilance(QStringLiteral("<plus>1234.5</plus>"), QStringLiteral("1")) + kusy),
                polozka2("",
                         bilance(QStringLiteral("<minus>12</minus>"), QStringLiteral("99999999999")) +
                             bilance(QStringLiteral("<plus>1</plus><minus>2</minus>"), QStringLiteral("2")) +
                             bilance(QString(), QString())),
                bilance(QStringLiteral("<plus>3</plus>"), QStringLiteral("4")),
                QStringLiteral(
                    "<bilanceSeq><mnozstviOdpadu><minus>4.5</minus></mnozstviOdpadu>"
                    "<pocetKusuSesbiranychAutovraku>9</pocetKusuSesbiranychAutovraku></bilanceSeq>"),
                partneri());
    // The values fill the variables p4_radek1 to p4_radek15. 1234.5678 has four decimals to show
    // the rounding to "1 234,568", and the letters in opetovnePouziti must give the error mark in
    // that one variable without stopping the rest.
    const QString sekce4 = QStringLiteral(
        "<sekce4><pocetAHmotnost><pocetVybranychAutovraku>1500</pocetVybranychAutovraku><celkovaHmotnost>12.5"
        "</celkovaHmotnost><skutecnaCelkovaHmotnost>1234.5678</"
        "skutecnaCelkovaHmotnost><primeOpetovnePouziti>12"
        "</primeOpetovnePouziti><opetovnePouziti>abc</opetovnePouziti><prevodZeSkladu>1</prevodZeSkladu>"
        "<zustatekNaSkladu>2</zustatekNaSkladu></"
        "pocetAHmotnost><zpusobNakladani><naSredru><materialoveVyuziti>8"
        "</materialoveVyuziti><energetickeVyuziti>9</energetickeVyuziti><odstraneni>10</odstraneni></"
        "naSredru>"
        "<mimoSredr><materialoveVyuziti>11</materialoveVyuziti><energetickeVyuziti>12</energetickeVyuziti>"
        "<odstraneni>13</odstraneni></mimoSredr></zpusobNakladani><plneniCilu><opetovnePouzitiAVyuziti>95.5"
        "</opetovnePouzitiAVyuziti><opetovnePouzitiARecyklace>85</opetovnePouzitiARecyklace></plneniCilu></"
        "sekce4>");
    // Each value names its own cell: the row number, a dot and the column. The numbers run 6 and 7
    // for the first two elements, skip 8, and continue with 9 and 10. So 7.3 must appear in
    // p5_radek7_3 as "7,300", a swapped cell is visible at once, and p5_radek8_1 stays empty.
    QString radky;
    int n = 6;
    for (const char* r : {"zelezneKovy", "nezelezneKovy", "tezkaFrakce", "celkem"}) {
        if (n == 8) ++n;  // no lehkaFrakce
        radky += QStringLiteral(
                     "<%1><materialoveVyuziti>%2.1</materialoveVyuziti><energetickeVyuziti>%2.2"
                     "</energetickeVyuziti><odstraneni>%2.3</odstraneni></%1>")
                     .arg(QString::fromLatin1(r))
                     .arg(n++);
    }
    const QString sekce5 =
        QStringLiteral(
            "<sekce5><hmotnostOdpadu><celkovaHmotnost>100</celkovaHmotnost><zelezneKovy>70"
            "</zelezneKovy><nezelezneKovy>5</nezelezneKovy><lehkaFrakce>20</lehkaFrakce>"
            "<tezkaFrakce>5</tezkaFrakce></hmotnostOdpadu><zpusobNakladani>%1</zpusobNakladani>"
            "</sekce5>")
            .arg(radky);
    return sekce1(Form::Av, y) + sekce2 + sekce4 + sekce5;
}

inline QString plnyEl(int y) {
    // Every line made here has a certificate from before 2016 and one from after, so that the
    // choice between them can be tested: the older number, P-7, is the one that prints. All lines
    // name partner 1.
    const auto el = [](const char* q) {
        return QStringLiteral(
                   "<bilanceSeq><mnozstviOdpadu>%1</mnozstviOdpadu><kodZpusobuNakladani><kod>R4</kod>"
                   "</kodZpusobuNakladani><partnerIndex>1</partnerIndex><osvedceniPred01012016>"
                   "<cisloOsvedceni>P-7</cisloOsvedceni></osvedceniPred01012016><osvedceniPo01012016>"
                   "<cisloOsvedceni>N-8</cisloOsvedceni></osvedceniPo01012016></bilanceSeq>")
            .arg(QString::fromLatin1(q));
    };
    // Three rows: the first has both quantities and prints only celkem, the second has only the
    // partial one, and the third belongs to a waste without a catalogue number, whose ODP_KATALOG
    // cell must stay empty.
    return sekce1(Form::El, y) +
           QStringLiteral(
               "<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>200135</kod><nazev>Vyřazené elektrické "
               "zařízení</nazev></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N_O"
               "</kategorieOdpaduVyberVycet><oznaceniSkupiny>SK1</oznaceniSkupiny>%1%2</odpadSeq>"
               "<odpadSeq><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
               "<oznaceniSkupiny>SK4</oznaceniSkupiny>%3</odpadSeq>%4</sekce2>")
               .arg(el("<celkem>1234.5</celkem><zTohoPodleSloupce8>1</zTohoPodleSloupce8>"),
                    el("<zTohoPodleSloupce8>0.25</zTohoPodleSloupce8>"), el("<celkem>12000</celkem>"),
                    partneri());
}

inline QString plny(Form f, int y) {
    return f == Form::Prod ? plnyProd(y) : f == Form::Av ? plnyAv(y) : plnyEl(y);
}

// A report file in the making: one element of the full fixture removed, emptied,
// replaced or added; paths run below the root ("sekce1/provozovna/nuloveHlaseni").
class Fixture {
  public:
    // A null inner text means the full fixture, while an empty but not null string gives a root
    // without content. The inner text is inserted by the last arg call, so nothing in it can be
    // taken for a marker. A parse failure is reported with EXPECT because the ASSERT macros return
    // from the function and cannot be used in a constructor.
    Fixture(Form f, int y, const QString& inner = QString()) {
        const QString xml = QStringLiteral(
                                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"%2\" "
                                "revision=\"3\">%3</%1>")
                                .arg(QString::fromLatin1(koren(f)))
                                .arg(y == 2021 ? 2022 : y)
                                .arg(inner.isNull() ? plny(f, y) : inner);
        EXPECT_TRUE(m_doc.setContent(xml));
    }
    // This and the next three methods change the document in place and return the fixture, so that
    // calls can be chained; a path in a later call is resolved in the already changed document.
    Fixture& bez(const QString& path) {
        QDomElement e = najdi(path);
        e.parentNode().removeChild(e);
        return *this;
    }
    // The element itself stays and is written as an empty tag. That is a different case from bez:
    // for several elements the fill treats a missing one and an empty one in different ways.
    Fixture& prazdny(const QString& path) {
        QDomElement e = najdi(path);
        while (e.hasChildNodes()) e.removeChild(e.firstChild());
        return *this;
    }
    // The new element takes the exact place of the old one, so the order of the siblings is kept.
    // The fragment may have another name than the element it replaces.
    Fixture& nahrad(const QString& path, const QString& fragment) {
        QDomElement e = najdi(path);
        e.parentNode().replaceChild(fragmentEl(fragment), e);
        return *this;
    }
    // The fragment becomes the last child, after the same-named elements of the fixture. Tests
    // rely on this when they expect an added waste in the last row or an added partner at place 6.
    // An empty path appends directly under the root.
    Fixture& pridej(const QString& path, const QString& fragment) {
        najdi(path).appendChild(fragmentEl(fragment));
        return *this;
    }
    // With -1 Qt writes no line breaks or indentation at all, so tests can search the bytes for a
    // run such as a tag with its value. With 2 the document is laid out over lines, which is how a
    // white-space-only section is produced.
    QByteArray xml(bool odsazeny = false) const { return m_doc.toByteArray(odsazeny ? 2 : -1); }

  private:
    // Goes down one name at a time and takes the first child element of that name, so of repeated
    // elements only the first can be reached: "sekce2/partnerSeq/partner/subjekt/nazev" is the
    // name of partner 1.
    QDomElement najdi(const QString& path) {
        QDomElement e = m_doc.documentElement();
        // Splitting an empty path gives one empty name, and firstChildElement with an empty name
        // returns the first child of any name. Without this exit an empty path would lead to
        // sekce1 instead of the root.
        if (path.isEmpty()) return e;
        for (const QString& n : path.split(QLatin1Char('/'))) {
            e = e.firstChildElement(n);
            // A path that does not match fails the test and names the path, so a fixture change
            // cannot turn a test into one that modifies nothing.
            EXPECT_FALSE(e.isNull()) << path.toStdString();
        }
        return e;
    }
    // The fragment is parsed as a document of its own, so it must have exactly one root element;
    // several siblings have to be added one by one. The node belongs to that other document until
    // importNode makes a copy for this one, and the true argument takes its children along.
    QDomNode fragmentEl(const QString& fragment) {
        QDomDocument d;
        EXPECT_TRUE(d.setContent(fragment)) << fragment.toStdString();
        return m_doc.importNode(d.documentElement(), true);
    }
    QDomDocument m_doc;
};

// --- The fill as the reader runs it -----------------------------------------------------

struct Fill {
    // The order of these members matters: they are destroyed from the last to the first, so the
    // form goes before the data module from which it got its datasets. The report pointer also
    // comes from the data module and is not deleted here; it is valid as long as dm is.
    std::unique_ptr<TdmReporty> dm;
    std::unique_ptr<THlaseni> form;
    report::Report* rep = nullptr;

    // Returns the stored text of the variable, which for a string is an expression with its
    // apostrophes. Expected values therefore go through q(), and a variable that was set to an
    // empty string reads as two apostrophes, not as an empty text.
    QString var(const char* n) const { return rep->variableValue(QString::fromLatin1(n)); }
    // A page number without a page counts as not visible, so a wrong number fails an expectation
    // of visibility instead of crashing the test.
    bool visible(int page) const { return rep->page(page) && rep->page(page)->Visible; }
    // Gives null in three cases: no such component, a component with no data set attached, or a
    // data set of another type. Tests that use the result directly assume the fill has attached
    // the table.
    report::MemTable* table(const char* component) const {
        TfrxDBDataset* d = dm->Dataset(QString::fromLatin1(component));
        return d ? dynamic_cast<report::MemTable*>(d->DataSet()) : nullptr;
    }
    QString cell(const char* component, int row, const char* field) const {
        report::MemTable* t = table(component);
        return t ? t->cell(row, QString::fromLatin1(field)).toString() : QStringLiteral("<none>");
    }
};

// The edition is a template argument of the form classes and must be known when compiling, so the
// running year is translated to it by the switch in vytvor below.
template <int Y>
std::unique_ptr<THlaseni> vytvorY(Form f, const QString& path, TdmReporty& dm) {
    // The balance table of all three forms goes to this one component. The producer form takes the
    // sludge component as well, and the vehicle form the one for list 2, while the equipment form
    // needs no second one.
    TfrxDBDataset* set = dm.Dataset(QStringLiteral("frxsetOdpProd"));
    if (f == Form::Prod)
        return THlaseniF_ODP_PRODEdice<Y>::Create(path, set,
                                                  dm.Dataset(QStringLiteral("frxSetOdpProd_Kaly")));
    if (f == Form::Av)
        return THlaseniF_ODP_PROD_AVEdice<Y>::Create(path, set,
                                                     dm.Dataset(QStringLiteral("frxsetOdpProdAv")));
    return THlaseniF_ODP_PROD_ELEdice<Y>::Create(path, set);
}

inline std::unique_ptr<THlaseni> vytvor(Form f, int y, const QString& path, TdmReporty& dm) {
    // Each case instantiates all three form classes for its year, so a year works only if all of
    // them exist for it.
    switch (y) {
        case 2016:
            return vytvorY<2016>(f, path, dm);
        case 2017:
            return vytvorY<2017>(f, path, dm);
        case 2018:
            return vytvorY<2018>(f, path, dm);
        case 2019:
            return vytvorY<2019>(f, path, dm);
        case 2020:
            return vytvorY<2020>(f, path, dm);
        case 2021:
            return vytvorY<2021>(f, path, dm);
        case 2023:
            return vytvorY<2023>(f, path, dm);
        // The default serves 2024 and also any year without a case of its own.
        default:
            return vytvorY<2024>(f, path, dm);
    }
}

// Writes the file, builds the form as the reader does (construction, the second binding,
// the import) and fills the edition's template. An error leaves it.
inline Fill vypln(Form f, int y, const QByteArray& xml, QTemporaryDir& dir) {
    // The name is fixed, so repeated calls in one test overwrite the same file. A caller that
    // wants to read the file again, as the comparison with the whole document does, must do it
    // before the next call.
    const QString path = dir.filePath(QStringLiteral("hlaseni.xml"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml);
    // Closing writes the buffered bytes out; the form opens the file by its path right after this
    // and must find it complete.
    file.close();
    Fill r;
    // The order is fixed: the data module first, since the report and the datasets come from it,
    // then the form bound to the path, and the fill last. If a step throws, the unique pointers in
    // r release what was already built, and the caller sees only the exception.
    r.dm = DS_VytvorDmReporty(y);
    r.rep = r.dm->Report(sablona(f));
    r.form = vytvor(f, y, path, *r.dm);
    EXPECT_TRUE(r.form->p_LoadXmlObject(path));
    r.form->p_ImportDat();
    r.form->p_VyplnReport(r.rep);
    return r;
}

// Builds the expected variable value: O'Hara becomes 'O''Hara', and a null string becomes two
// apostrophes. Expected values of string variables pass through here, while table cells are
// compared as plain text.
inline QString q(const QString& s) {
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// The flag is static in an inline function and so is shared by all sources of the test program:
// the installation runs once even when several suites ask for it. If it throws, the flag stays
// false and the next call tries again.
inline void instaluj() {
    static bool done = false;
    if (!done) DS_InstalujTiskyPuvodcu();
    done = true;
}

// A suite that prints report files to PDF through the reader, as the user's "save as PDF"
// does: the work folders under a temporary folder of the suite's own, the report file
// written to `in`, the PDF saved to `out`.
class TiskDoPdf : public ::testing::Test {
  protected:
    // The temporary folder comes first because its path goes into the environment guard, and
    // TMPDIR is set before the installation, so whatever looks up the temporary folder from then
    // on gets the one of this suite.
    static void SetUpTestSuite() {
        s_tmp = new QTemporaryDir();
        s_env = new nerta::testing::EnvGuard("TMPDIR", QFile::encodeName(s_tmp->path()));
        instaluj();
    }
    static void TearDownTestSuite() {
        // The last lambda stored by pdf() holds the address of a test object that is already gone,
        // so it is removed before anything else could call it.
        TCteckaHlaseni::VyberSlozkyDialog = nullptr;
        // Released in the reverse order of the set-up: first the guard that was given the folder's
        // path, then the folder, which deletes its content. Resetting the pointers lets the suite
        // be set up again.
        delete s_env;
        s_env = nullptr;
        delete s_tmp;
        s_tmp = nullptr;
    }

    // The report file opened through the reader and saved as PDF; the PDF's path.
    QString pdf(const QByteArray& xml, const QString& name) {
        // The name is used for both files: the reader is expected to save "x.xml" as "x.pdf" in
        // the chosen folder. The returned path is built from that rule, not reported by the
        // reader.
        const QString f = in.filePath(name + QStringLiteral(".xml"));
        QFile file(f);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        file.close();
        // Stands in for the folder dialog, so that saving needs no user. It holds this and is set
        // anew in each call, since each test has its own output folder.
        TCteckaHlaseni::VyberSlozkyDialog = [this](const QString&, const QString&) { return out.path(); };
        QString dir;
        EXPECT_TRUE(TCteckaHlaseni::p_SaveToSelectedDir(f, TDSFormat::frmtPdf, dir));
        return out.filePath(name + QStringLiteral(".pdf"));
    }

    // Shared by the tests of the suite and built in SetUpTestSuite, not at program start, so that
    // the folder and the guard live only while the suite runs.
    static inline QTemporaryDir* s_tmp = nullptr;
    static inline nerta::testing::EnvGuard* s_env = nullptr;
    // Each test gets a new fixture object and with it two new empty folders, so a PDF left by one
    // test cannot satisfy another.
    QTemporaryDir in, out;
};

using nerta::testing::pdfPages;
using nerta::testing::pdfText;

}  // namespace prodtest
