// The facility report under act 541/2020: the template, the fill of every edition and the
// report printed through the reader.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "DAerror.h"
#include "FacilitiesPdfTest.h"
#include "FacilitiesTestUtil.h"
#include "ZarizeniEdiceTest.h"
#include "ZarizeniTestUtil.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseni_F_ODP_ZARIZENI_541_2020_2020_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_541_2020_2021_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_541_2020_2023_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_541_2020_2024_1.h"

using namespace factest;

namespace {

// Names of the twelve memos on page 1 that mark the kind of facility. They have to match the
// object names in the template exactly. The fill is expected to put ANO into at most one of them,
// so the tests walk the whole list to catch a stray mark as well as a missing one.
const char* const kDruhy[] = {"memVyrobaPapiruLepenky",      "memVyrobaSkla",
                              "memVyrobaKovu",               "memBioplynovaStanice",
                              "memUpravKalyZemedelskaPuda",  "memZasypavaniZeminouKamenim",
                              "memVyuzitiSedimentu",         "memVyrobaChemickychLatek",
                              "memVyrobaPlastuKaucukuVlaken", "memZpracovaniOdpElektrozarizeni",
                              "memZpracovaniOdpPneumatik",   "memSkladOdpadu"};

// The version fills both the version attribute and rok, so each edition reports its own year, and
// opzp is the raw text of the support flag. arg() with two arguments replaces both markers in one
// pass, so any other percent sign followed by a digit in this text would be taken for a marker
// too. Some values are awkward on purpose of the checks: blanks around CZ080, a closing date
// without leading zeros, and a technology name with quotes, brackets and a plus sign that must
// come out as plain text.
QString xml541(const QString& version, const QString& opzp) {
    return QStringLiteral(
               "<F_ODP_ZARIZENI_541_2020 version=\"%1\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
               "</radneDoplneneHlaseni><rok>%1</rok><overovatel><kod> CZ080 </kod></overovatel>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Recyklace Ostrava a.s.</nazev><ic>11223344</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Průmyslová"
               "</ulice><cisloPopisne>1</cisloPopisne><psc>70030</psc><zujNazev>Ostrava</zujNazev><zujKod>554821"
               "</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Petra</jmeno><prijmeni>Šťastná</prijmeni><kontakt><email>p@example.cz</email>"
               "</kontakt><datumVyplneni>2024-01-15</datumVyplneni></hlaseniVyplnil>"
               "<zarizeni><par21Odst2ZOIP/><par21Odst3><podidentifikace>vyroba_skla</podidentifikace></par21Odst3>"
               "</zarizeni><zarizeniPodporeneOpzp>%2</zarizeniPodporeneOpzp></sekce1>"
               "<sekce2><icz>CZT00001</icz><mobilniZarizeni>true</mobilniZarizeni><integrovanePovoleni><pid>MZPR9"
               "</pid></integrovanePovoleni><datumVyber><datumZahajeniProvozu><datum>2024-03-05</datum>"
               "</datumZahajeniProvozu></datumVyber></sekce2>"
               "<sekce3><jePrvniOhlaseni>1</jePrvniOhlaseni><ohlaseniZmeny>false</ohlaseniZmeny><icz>CZT00002</icz>"
               "<datumVyber><datumUkonceniProvozu><datum>2024-3-5</datum></datumUkonceniProvozu></datumVyber>"
               "<orpSouhlas>8105</orpSouhlas><cisloJednaci>MMO/1/2024</cisloJednaci>"
               "<adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><ulice>Dlouhá</ulice>"
               "<cisloOrientacni>5</cisloOrientacni><zujNazev>Ostrava</zujNazev><psc>70200</psc><zujKod>554821"
               "</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>"
               "<souradnice><souradniceN><degrees>49</degrees></souradniceN></souradnice>"
               "<technologie><bat>1</bat><nazev>O'Neil [p1_Rok] ' + 'x</nazev><vyrobce>Drtiče s.r.o.</vyrobce>"
               "<popis>Třídění</popis></technologie><pouzivaniUpravenychKalu><bezJejichDocasnehoUlozeni/>"
               "</pouzivaniUpravenychKalu><rozhodnutiStavebnihoUradu><oznaceni>SÚ Ostrava</oznaceni><cisloJednaci>"
               "SU/5</cisloJednaci><datumVydani>2023-05-01</datumVydani><dobaPlatnosti>2030-12-31</dobaPlatnosti>"
               "</rozhodnutiStavebnihoUradu><zaverZjistovacihoRizeni><oznaceni>KÚ MSK</oznaceni><cisloJednaci>"
               "KU/7</cisloJednaci><datumVydani>2022-02-02</datumVydani></zaverZjistovacihoRizeni>"
               "<kapacita><rocniProjektovanaKapacita>12000.5</rocniProjektovanaKapacita>"
               "<maximalniOkamzitaKapacitaVcetneVyrobku>1000</maximalniOkamzitaKapacitaVcetneVyrobku></kapacita>"
               "<katalogOdpadu><odpadSeq><katalogoveCisloOdpadu><kod>170405</kod><nazev>Železo a ocel</nazev>"
               "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet></odpadSeq>"
               "</katalogOdpadu><kodyZpusobuNakladani><kodySeq><kod>R4</kod><nazev>Recyklace kovů</nazev></kodySeq>"
               "</kodyZpusobuNakladani></sekce3></F_ODP_ZARIZENI_541_2020>")
        .arg(version, opzp);
}

using Beh = TBehZarizeni;

// The editions differ only in the reader class. The template is requested for 2020 whatever the
// edition, and kVydani takes the address of each instance as its fill function.
template <class T>
bool vypln(Beh& b, const Fixture& f) {
    return vyplnZarizeni<T>(b, f, 2020, QStringLiteral("repZarizeni541"));
}

// Ties an edition to its reader and to the way it writes a yes in the support flag.
struct Edice {
    const char* version;
    bool (*fill)(Beh&, const Fixture&);
    // The spelling is not interchangeable: 2020 and 2024 use "true", the editions between them
    // "1". Giving "true" to the 2021 reader raises a conversion error.
    const char* opzpAno;
};
// 2022 has no reader class of its own here and runs through the one for 2021. The tests pick rows
// by index, for example 1 for 2021 and 4 for 2024, so a new edition belongs at the end.
const Edice kVydani[] = {
    {"2020", &vypln<THlaseniF_ODP_ZARIZENI_541_2020_2020_1>, "true"},
    {"2021", &vypln<THlaseniF_ODP_ZARIZENI_541_2020_2021_1>, "1"},
    {"2022", &vypln<THlaseniF_ODP_ZARIZENI_541_2020_2021_1>, "1"},
    {"2023", &vypln<THlaseniF_ODP_ZARIZENI_541_2020_2023_1>, "1"},
    {"2024", &vypln<THlaseniF_ODP_ZARIZENI_541_2020_2024_1>, "true"},
};

// Builds a new fixture on each call, so a test can edit its document without touching another's.
Fixture plna(const Edice& e) {
    return Fixture(xml541(QString::fromLatin1(e.version), QString::fromLatin1(e.opzpAno)));
}

// Both years name the same report, so the year is what tells the two rows apart.
const TZarizeniSablona kSablony[] = {{2020, "repZarizeni541", 4, false}, {2024, "repZarizeni541", 4, false}};

// What every edition's full report fills besides the plain values: the marks of page 1.
void oznaceni(Beh& b) {
    // Compared with the quotes of the stored expression, to show that the blanks around the code
    // are kept.
    EXPECT_EQ(b.rep->variableValue(QStringLiteral("p1_koduradu")), QStringLiteral("' CZ080 '"));
    // The document has par21Odst2ZOIP and par21Odst3, which tick the first and third mark; the
    // second stays empty.
    EXPECT_EQ(b.text("memZarIdent1"), QStringLiteral("ANO"));
    EXPECT_EQ(b.text("memZarIdent2"), QString());
    EXPECT_EQ(b.text("memZarIdent3"), QStringLiteral("ANO"));
    // This mark is switched by visibility, not by its text as the others are, so the check looks
    // at Visible.
    EXPECT_TRUE(b.rep->findObject(QStringLiteral("memZarOpzp"))->Visible);
    // podidentifikace is vyroba_skla, so memVyrobaSkla alone holds ANO and the other eleven must
    // be empty.
    for (const char* d : kDruhy)
        EXPECT_EQ(b.text(d), QString::fromLatin1(d) == QLatin1String("memVyrobaSkla") ? QStringLiteral("ANO") : QString())
            << d;
}

// Turns an edition into a row for the shared suite. The expected values are the same for all five;
// only the version, the reader and the spelling of the support flag vary. The opening date
// 2024-03-05 becomes 05.03.2024, the closing date 2024-3-5 gives an empty text, and the dates of
// the two decisions stay as written, such as 2023-05-01. Missing minutes and seconds count as 0.
// The two closing ones agree with the single odpadSeq and the single kodySeq.
TZarizeniEdice edice(const Edice& e) {
    return {e.version, e.fill, xml541(QString::fromLatin1(e.version), QString::fromLatin1(e.opzpAno)),
            {true, true, true, true},
            {{"p1_VyrobceNazev", "Recyklace Ostrava a.s."},
             {"p2_icz", "CZT00001"},
             {"p2_mobilnizarizeni", "ANO"},
             {"p2_integrovanepovoleni", "ANO"},
             {"p2_PID", "MZPR9"},
             {"p2_datumzahajeni", "05.03.2024"},
             {"p3_prvniohlaseni", "ANO"},
             {"p3_zmena", ""},
             {"p3_datumukonceni", ""},
             {"p3_provozovnaUlice", "Dlouhá 5"},
             {"p3_SOP", "8105"},
             {"p3_provozovnaGPSn", "49° 0' 0''"},
             {"p3_BAT", "ANO"},
             {"p3_technologieNazev", "O'Neil [p1_Rok] ' + 'x"},
             {"p3_kalyBezUlozeni", "ANO"},
             {"p3_kalySUlozenim", ""},
             {"p3_suDatumVydani", "2023-05-01"},
             {"p3_puDatumVydani", "2022-02-02"},
             {"p3_kapacita1", "12000.5"},
             {"p3_kapacita6", "1000"}},
            1, 1, &oznaceni};
}
// The rows are listed by hand, so an edition added to kVydani is not tested by this suite until it
// is added here too.
const TZarizeniEdice kEdice[] = {edice(kVydani[0]), edice(kVydani[1]), edice(kVydani[2]), edice(kVydani[3]),
                                 edice(kVydani[4])};

}  // namespace

// The prefix separates these instances from those of the 2015 report, which uses the same two
// suites.
INSTANTIATE_TEST_SUITE_P(Zarizeni541, ZarizeniSablona, ::testing::ValuesIn(kSablony), jmenoSablony);
INSTANTIATE_TEST_SUITE_P(Zarizeni541, ZarizeniEdice, ::testing::ValuesIn(kEdice), jmenoEdice);

// The marks of page 1 print "ANO" where they show.
TEST(Zarizeni541Sablona, ThePage1MarksPrintAno) {
    for (int rok : {2020, 2024}) {
        SCOPED_TRACE(rok);
        auto r = sablona(rok, QStringLiteral("repZarizeni541"));
        // There are five pages for four lists. The marks sit on index 1, and the edge cases below
        // likewise use 3 and 4 for lists 3 and 4, so list numbers serve directly as page indexes.
        ASSERT_EQ(r->pageCount(), 5);
        QStringList memos{"memZarIdent1", "memZarIdent2", "memZarIdent3", "memZarOpzp"};
        for (const char* d : kDruhy) memos << QString::fromLatin1(d);
        for (const QString& m : memos) {
            report::MemoView* v = TFastReportTisk::MemoByName(r.get(), m);
            // Fatal, because the next lines dereference the pointer; the message names the memo
            // that was not found.
            ASSERT_NE(v, nullptr) << m.toStdString();
            EXPECT_EQ(v->Text, QStringLiteral("ANO"));
            // The memo is not a direct child of the page: its parent is an object on the page, and
            // that object's parent is the page.
            EXPECT_EQ(v->parent()->parent(), r->page(1));
        }
    }
}

// Each case changes one full document and looks at what the fill makes of it. A case is a name for
// the failure trace, an edition, a change and a check, so a new one needs no code outside the
// table.
TEST(Zarizeni541, EdgeCases) {
    // Holds the path of the kind inside section 1, not of the section itself. The lambdas capture
    // it by reference, which works because the table is used up within this function.
    const QString sekce1 = QStringLiteral("sekce1/zarizeni/par21Odst3/podidentifikace");
    struct Pripad {
        const char* nazev;
        const Edice* edice;
        std::function<void(Fixture&)> zmena;
        std::function<void(Beh&)> over;
    };
    const Edice* e2021 = &kVydani[1];
    const Edice* e2024 = &kVydani[4];
    const Pripad pripady[] = {
        {"kind with a trailing blank", e2024, [&](Fixture& f) { f.set(sekce1, QStringLiteral("VYROBA_SKLA ")); },
         [](Beh& b) {
             // "VYROBA_SKLA " differs from vyroba_skla in case and by a blank at the end. It
             // matches no kind, and the fill leaves all marks empty instead of failing.
             for (const char* d : kDruhy) EXPECT_EQ(b.text(d), QString()) << d;
         }},
        {"par21Odst3 without a kind", e2024, [&](Fixture& f) { f.remove(sekce1); },
         [](Beh& b) {
             // The third mark depends on the par21Odst3 element alone; the kind below it only
             // decides which of the twelve marks is set.
             EXPECT_EQ(b.text("memZarIdent3"), QStringLiteral("ANO"));
             for (const char* d : kDruhy) EXPECT_EQ(b.text(d), QString()) << d;
         }},
        {"not supported 2024", e2024, [](Fixture& f) { f.set(QStringLiteral("sekce1/zarizeniPodporeneOpzp"), QStringLiteral("false")); },
         [](Beh& b) { EXPECT_FALSE(b.rep->findObject(QStringLiteral("memZarOpzp"))->Visible); }},
        {"2021 value 2", e2021, [](Fixture& f) { f.set(QStringLiteral("sekce1/zarizeniPodporeneOpzp"), QStringLiteral("2")); },
         [](Beh& b) { EXPECT_FALSE(b.rep->findObject(QStringLiteral("memZarOpzp"))->Visible); }},
        {"no lists 2 and 3", e2024,
         [](Fixture& f) {
             f.remove(QStringLiteral("sekce2"));
             // Section 2 is removed as an element, while section 3 stays and loses its content.
             // Both ways must hide the lists, including the fourth, whose rows come from section
             // 3.
             f.set(QStringLiteral("sekce3"), QString());
         },
         [](Beh& b) {
             EXPECT_EQ(b.strany(), (QList<bool>{true, false, false, false}));
             EXPECT_EQ(b.odpady.RecordCount(), 0);
         }},
        {"handling codes only", e2024, [](Fixture& f) { f.remove(QStringLiteral("sekce3/katalogOdpadu")); },
         [](Beh& b) {
             // The fourth page carries both tables, so handling codes alone keep it visible
             // although the waste table has no record.
             EXPECT_TRUE(b.rep->page(4)->Visible);
             EXPECT_EQ(b.odpady.RecordCount(), 0);
         }},
        {"neither table", e2024,
         [](Fixture& f) {
             f.remove(QStringLiteral("sekce3/katalogOdpadu"));
             f.remove(QStringLiteral("sekce3/kodyZpusobuNakladani"));
         },
         [](Beh& b) {
             EXPECT_TRUE(b.rep->page(3)->Visible);
             // Without rows for either table the fourth page is hidden, while the third, filled
             // from the same section, stays.
             EXPECT_FALSE(b.rep->page(4)->Visible);
         }},
        {"yes/no and flags of other texts", e2024,
         [](Fixture& f) {
             // The full document shows that "true" and "1" count as yes. Here "ano" and "yes" do
             // not and give an empty text without an error, unlike the support flag, where "ano"
             // is an error. "TRUE" is accepted for the change flag despite its case.
             f.set(QStringLiteral("sekce2/mobilniZarizeni"), QStringLiteral("ano"));
             f.set(QStringLiteral("sekce3/jePrvniOhlaseni"), QStringLiteral("yes"));
             f.set(QStringLiteral("sekce3/ohlaseniZmeny"), QStringLiteral("TRUE"));
         },
         [](Beh& b) {
             // Two quotes mean that the variable exists and holds an empty text, which is not the
             // same as a variable that was never set.
             EXPECT_EQ(b.rep->variableValue(QStringLiteral("p2_mobilnizarizeni")), QStringLiteral("''"));
             EXPECT_EQ(b.rep->variableValue(QStringLiteral("p3_prvniohlaseni")), QStringLiteral("''"));
             EXPECT_EQ(hodnota(*b.rep, "p3_zmena"), QStringLiteral("Změna"));
         }},
        {"presence is exact, look-ups are not", e2024,
         [](Fixture& f) {
             // The renamed element differs only in its first letter, yet it no longer counts as
             // present. Reading the text of icz from an element called ICZ still works, so the
             // case of a name matters for one kind of access and not for the other.
             f.replace(QStringLiteral("sekce2/integrovanePovoleni"),
                       QStringLiteral("<IntegrovanePovoleni><pid>X</pid></IntegrovanePovoleni>"));
             f.replace(QStringLiteral("sekce2/icz"), QStringLiteral("<ICZ>CZT9</ICZ>"));
         },
         [](Beh& b) {
             EXPECT_EQ(b.rep->variableValue(QStringLiteral("p2_integrovanepovoleni")), QStringLiteral("''"));
             EXPECT_EQ(hodnota(*b.rep, "p2_icz"), QStringLiteral("CZT9"));
         }},
        {"no street, house number 12; register address", e2024,
         [](Fixture& f) {
             // The blank between street and number is written even when there is no street, hence
             // " 12" with a leading blank.
             f.replace(QStringLiteral("sekce3/adresaUmisteni/adresaVyber/adresaNonIszr/adresaCr"),
                       QStringLiteral("<adresaCr><cisloPopisne>12</cisloPopisne></adresaCr>"));
         },
         [](Beh& b) { EXPECT_EQ(hodnota(*b.rep, "p3_provozovnaUlice"), QStringLiteral(" 12")); }},
        {"address by register reference", e2024,
         [](Fixture& f) {
             // An address given by reference has no adresaNonIszr to read. The four variables are
             // then set to an empty text.
             f.replace(QStringLiteral("sekce3/adresaUmisteni/adresaVyber/adresaNonIszr"),
                       QStringLiteral("<adresaIszr><kod>1</kod></adresaIszr>"));
         },
         [](Beh& b) {
             for (const char* n : {"p3_provozovnaUlice", "p3_provozovnaObec", "p3_provozovnaPsc", "p3_provozovnaIczuj"})
                 EXPECT_EQ(b.rep->variableValue(QString::fromLatin1(n)), QStringLiteral("''")) << n;
         }},
    };
    // The change has to come before the fill, because the fill reads the document as it is at that
    // moment. Fixture and Beh are new in each round, so nothing is carried over between cases. The
    // result of the fill is not looked at, only the report it leaves behind.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Fixture f = plna(*p.edice);
        p.zmena(f);
        Beh b;
        p.edice->fill(b, f);
        p.over(b);
    }
}

// Separates a flag that means no from one that cannot be read. For 2021 a "2" is still a number
// and merely hides the mark, as an edge case above shows, but "true" is not a number and throws.
// For 2024 an empty text and "ano" are no truth values and throw as well.
TEST(Zarizeni541, ASupportFlagThatIsNoValueOfItsKindFailsTheReport) {
    struct Pripad {
        const Edice* e;
        const char* hodnota;
    };
    for (const Pripad& p :
         {Pripad{&kVydani[4], ""}, Pripad{&kVydani[4], "ano"}, Pripad{&kVydani[1], "true"}}) {
        SCOPED_TRACE(std::string(p.e->version) + " '" + p.hodnota + "'");
        Fixture f = plna(*p.e);
        f.set(QStringLiteral("sekce1/zarizeniPodporeneOpzp"), QString::fromLatin1(p.hodnota));
        Beh b;
        EXPECT_THROW(p.e->fill(b, f), DAerror::EConvertError);
    }
}

// An empty class that gives the printing tests of this act their own suite name.
class Zarizeni541Pdf : public TiskPdfTest {};

TEST_F(Zarizeni541Pdf, TheReportReadsBack) {
    // Three of the five editions are printed. 2022 stands in for the reader it shares with 2021;
    // the 2023 reader is covered by the fill tests alone.
    for (const Edice* e : {&kVydani[0], &kVydani[2], &kVydani[4]}) {
        SCOPED_TRACE(e->version);
        // The version is part of the file name, so each round prints to its own file.
        const QString pdf = tisk(plna(*e), QStringLiteral("z541_") + QString::fromLatin1(e->version));
        ASSERT_EQ(pdfStran(pdf), 4);
        const QString t1 = pdfStrana(pdf, 1);
        const QString s1 = t1.simplified();
        EXPECT_TRUE(s1.contains(QStringLiteral("Hlášení údajů o zařízení pro nakládání s odpady a údajů o zahájení, ukončení, "
                                               "přerušení nebo obnovení provozu zařízení")))
            << t1.toStdString();
        EXPECT_TRUE(s1.contains(QStringLiteral("List č. 1: Identifikace")));
        // The variable keeps the blanks around CZ080, but the line read back from the page has
        // single spaces only.
        EXPECT_EQ(radek(t1, QStringLiteral("krajský úřad")), QStringLiteral("Hlášení určeno pro krajský úřad: CZ080"));
        EXPECT_EQ(radek(t1, QStringLiteral("OPŽP")), QStringLiteral("ANO Zařízení podpořené z OPŽP"));
        EXPECT_EQ(radek(t1, QStringLiteral("2. Zařízení na výrobu skla")), QStringLiteral("ANO 2. Zařízení na výrobu skla"));
        // The counterpart of the line before: a kind that was not chosen prints its label with no
        // ANO in front.
        EXPECT_EQ(radek(t1, QStringLiteral("3. Zařízení na výrobu kovů")), QStringLiteral("3. Zařízení na výrobu kovů"));
        EXPECT_TRUE(s1.contains(QStringLiteral("1. Zařízení na výrobu papíru nebo lepenky")));
        EXPECT_TRUE(s1.contains(QStringLiteral("a syntetických vláken")));
        const QString t2 = pdfStrana(pdf, 2);
        EXPECT_TRUE(t2.simplified().contains(QStringLiteral(
            "List 2: Ohlášení údajů o provozu zařízení ke skladování, sběru, úpravě, využití nebo odstranění odpadu")))
            << t2.toStdString();
        EXPECT_TRUE(t2.simplified().contains(QStringLiteral(
            "Hlášení o zařízení provozovaném podle povolení podle § 21 odst. 2 zákona nebo integrovaného povolení")));
        EXPECT_EQ(radek(t2, QStringLiteral("Mobilní zařízení")), QStringLiteral("Mobilní zařízení ANO"));
        EXPECT_EQ(radek(t2, QStringLiteral("Integrované povolení")), QStringLiteral("Integrované povolení ANO"));
        EXPECT_EQ(radek(t2, QStringLiteral("Datum zahájení")), QStringLiteral("Datum zahájení provozu zařízení 05.03.2024"));
        const QString t3 = pdfStrana(pdf, 3);
        const QString s3 = t3.simplified();
        EXPECT_TRUE(s3.contains(QStringLiteral(
            "List 3: Ohlášení údajů o provozu zařízení vymezeném v příloze č. 4 k zákonu a o provozu malého zařízení")))
            << t3.toStdString();
        EXPECT_TRUE(s3.contains(QStringLiteral("Hlášení o zařízení provozovaném podle § 21 odst. 3 zákona a vymezeném v "
                                               "příloze č.4 k zákonu a hlášení o malém zařízení provozovaném na základě "
                                               "souhlasu podle § 64 odst. 2 zákona")));
        // Section 3 has no integrovanePovoleni, so the label stands alone here, while the same
        // item on page 2 reads ANO.
        EXPECT_EQ(radek(t3, QStringLiteral("Integerované povolení")), QStringLiteral("Integerované povolení"));
        EXPECT_EQ(radek(t3, QStringLiteral("SO ORP / SOP:")), QStringLiteral("SO ORP / SOP: 8105"));
        // The brackets and quotes reach the paper unchanged: [p1_Rok] is not replaced by the year,
        // and the quotes do not end the stored text early.
        EXPECT_EQ(radek(t3, QStringLiteral("Technologie:")), QStringLiteral("Technologie: O'Neil [p1_Rok] ' + 'x"));
        EXPECT_EQ(radek(t3, QStringLiteral("bez jejich dočasného")),
                  QStringLiteral("Používání upravených kalů bez jejich dočasného uložení ANO"));
        EXPECT_EQ(radek(t3, QStringLiteral("Doba platnosti:")), QStringLiteral("Doba platnosti: 2030-12-31"));
        EXPECT_EQ(radek(t3, QStringLiteral("včetně výrobků")),
                  QStringLiteral("Maximální okamžitá kapacita zařízení včetně výrobků z odpadu (t) 1000"));
        const QString t4 = pdfStrana(pdf, 4);
        EXPECT_TRUE(t4.contains(QStringLiteral("Odpady příjmané do zařízení"))) << t4.toStdString();
        EXPECT_TRUE(t4.contains(QStringLiteral("Kód nakládání")));
        // The category O_N of the document is printed as O/N, between the code and the name of the
        // waste.
        EXPECT_EQ(radek(t4, QStringLiteral("170405")), QStringLiteral("170405 O/N Železo a ocel"));
        EXPECT_EQ(radek(t4, QStringLiteral("R4")), QStringLiteral("R4 Recyklace kovů"));
    }
    // Without lists 2 and 3 the identification alone prints.
    Fixture f = plna(kVydani[4]);
    // The hidden lists take no page at all, not even a blank one, so the count falls from four to
    // one.
    f.remove(QStringLiteral("sekce2"));
    f.remove(QStringLiteral("sekce3"));
    EXPECT_EQ(pdfStran(tisk(f, QStringLiteral("z541_jen1"))), 1);
    // A support flag that is no truth value: the reader's error, no file.
    Fixture g = plna(kVydani[4]);
    // The same empty flag makes a direct fill throw. When printing, the failure must instead reach
    // the user as a message, and no file may be left behind.
    g.set(QStringLiteral("sekce1/zarizeniPodporeneOpzp"), QString());
    QList<Box> shown;
    const QString pdf = tiskSHlasenimi(g, QStringLiteral("z541_chyba"), shown);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
}

// Removing rok leaves no text to convert. The fill throws instead of going on with a year of zero
// or an empty one.
TEST(Zarizeni541, AYearThatIsNoIntegerFailsTheReport) {
    Fixture f = plna(kVydani[4]);
    f.remove(QStringLiteral("sekce1/rok"));
    Beh b;
    EXPECT_THROW(kVydani[4].fill(b, f), DAerror::EConvertError);
}
