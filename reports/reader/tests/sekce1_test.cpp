// Section 1 of the reports: the section classes, the year bases' fillers and the 2015
// section.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QTemporaryDir>

#include "DAerror.h"
#include "ReaderTestUtil.h"
#include "ReportEngine.h"
#include "ReportTemplate.h"

using namespace readertest;

namespace {

// Parses with namespace processing on. A failure is only recorded by EXPECT, as ASSERT cannot be
// used in a function that returns a value, and the test then goes on with the element of an empty
// document.
TXmlElement parse(QDomDocument& doc, const QString& xml) {
    EXPECT_TRUE(doc.setContent(xml, true)) << xml.toStdString();
    return TXmlElement(doc.documentElement());
}

// A form object of year Y on a report with that section 1; the print form filled.
template <class Form>
struct Filled {
    // Declared first and so destroyed last: the form and the print form are gone before the folder
    // with the report file is removed.
    QTemporaryDir dir;
    std::unique_ptr<Form> form;
    report::Report rep;
    // Goes as far as the import: writes the report to a file, makes the form from it, loads the
    // template and reads the data. Filling is left to fill(), so a test can expect an exception
    // from it or look at the state before it.
    explicit Filled(const QString& root, const QString& version, const QString& sekce1) {
        const QString path = dir.filePath(QStringLiteral("r.xml"));
        writeFile(path, reportXml(root, version, sekce1));
        form = THlaseniBasic::Vytvor<Form>(path);
        report::loadTemplate(rep, testTemplate(QStringLiteral("Test")));
        form->p_ImportDat();
    }
    void fill() { form->p_VyplnSekci1(&rep); }
    // Gives the variable as the expression stored in the print form. Text values therefore carry
    // their own apostrophes, as in '2019' with the quotes, and numbers have none.
    QString var(const char* name) const { return rep.variableValue(QString::fromLatin1(name)); }
    bool has(const char* name) const { return rep.hasVariable(QString::fromLatin1(name)); }
    // Gives null when the template has no such object or it is no memo. The tests use the result
    // directly, so the name must exist in the test template.
    report::MemoView* memo(const char* name) const {
        return dynamic_cast<report::MemoView*>(rep.findObject(QString::fromLatin1(name)));
    }
};

// Fills only %1 here, since arg() replaces the lowest marker present. The year (%2) and the
// content of the address choice (%3) stay open, and the caller must supply both with a second
// arg().
QString osoba(const QString& inner) {
    return QStringLiteral(
               "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%2</rok>"
               "<ohlasovatel><spolecnostVyber>%1</spolecnostVyber><adresa><adresaVyber>%3</adresaVyber>"
               "</adresa></ohlasovatel></sekce1>")
        .arg(inner);
}

}  // namespace

TEST(Sekce1, RegularAndSupplementaryReports) {
    struct Case {
        const char* radneDoplnene;
        bool doplnene;
        const char* cislo;
    };
    // A report counts as supplementary only when the number of the regular report is there. An
    // empty doplnene element, an empty parent or no element at all gives a regular report with an
    // empty number, and the section still loads.
    const Case cases[] = {
        {"<radneDoplneneHlaseni><radne>1</radne></radneDoplneneHlaseni>", false, ""},
        {"<radneDoplneneHlaseni><doplnene><evidencniCislo>E-123</evidencniCislo></doplnene></"
         "radneDoplneneHlaseni>",
         true, "E-123"},
        {"<radneDoplneneHlaseni><doplnene/></radneDoplneneHlaseni>", false, ""},
        {"<radneDoplneneHlaseni typ=\"d\"/>", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        QDomDocument doc;
        const TXmlElement s = parse(
            doc,
            QStringLiteral("<sekce1>%1<rok>2019</rok></sekce1>").arg(QString::fromLatin1(c.radneDoplnene)));
        const auto sekce = TSekce1Zaklad::Vytvor<TTestSekce1ODPRZ<2019>>(s);
        EXPECT_TRUE(sekce->Sekce1Nactena());
        EXPECT_EQ(sekce->Rok(), 2019u);
        EXPECT_EQ(sekce->DoplneneHlaseni(), c.doplnene) << c.radneDoplnene;
        EXPECT_EQ(sekce->EvidCisloRadnehoHlaseni(), QString::fromLatin1(c.cislo)) << c.radneDoplnene;
    }
    // A year that is no number: the loader fails, the object stays.
    QDomDocument doc;
    // The factory returns an object even when loading fails, so callers must ask Sekce1Nactena()
    // instead of testing the pointer. The year then reads 0.
    const auto bad =
        TSekce1Zaklad::Vytvor<TTestSekce1ODPRZ<2019>>(parse(doc, QStringLiteral("<sekce1><rok/></sekce1>")));
    EXPECT_FALSE(bad->Sekce1Nactena());
    EXPECT_EQ(bad->Rok(), 0u);
}

TEST(Sekce1, ProducerSectionsLoadTwiceAndTheReducedEstablishmentHides) {
    QDomDocument doc;
    const TXmlElement s =
        parse(doc, QStringLiteral("<sekce1><rok>2017</rok><provozovna><icz>CZA001</icz></provozovna>"
                                  "<poznamka>pozn.</poznamka></sekce1>"));
    const auto odp = TSekce1Zaklad::Vytvor<TTestSekce1Odp<2017>>(s);
    // Creation runs the loader twice for this class, so loading has to be repeatable: the second
    // pass must leave the same values as the first.
    EXPECT_EQ(odp->loads, 2);
    EXPECT_TRUE(odp->Sekce1Nactena());
    EXPECT_EQ(odp->Poznamka(), QStringLiteral("pozn."));
    EXPECT_EQ(odp->Provozovna().Child(QStringLiteral("icz")).Text(), QStringLiteral("CZA001"));

    const auto avel = TSekce1Zaklad::Vytvor<TTestSekce1AvEl<2017>>(s);
    EXPECT_EQ(avel->Provozovna().Child(QStringLiteral("icz")).Text(), QStringLiteral("CZA001"));
    // The same object gives a different answer through its base type. Provozovna() is hidden in
    // the reduced section, not overridden, so code that works with the base class sees no
    // establishment. The vehicle form test further down relies on this.
    const TSekce1_ODP_2017& asOdp = *avel;
    EXPECT_TRUE(asOdp.Provozovna().isNull());
}

TEST(Sekce1, TakeBackSectionVariables) {
    using Form19 = TTestFormODPRZ<2019>;
    {
        Filled<Form19> f(QStringLiteral("F_ODPRZ_EL"), QStringLiteral("2019"),
                         sekce1Xml(QStringLiteral("2019")));
        // Up to here only the template and the data are loaded; the p1_ variables below come from
        // this call.
        f.fill();
        EXPECT_EQ(f.var("p1_Rok"), QStringLiteral("'2019'"));
        EXPECT_EQ(f.var("p1_VyrobceIco"), QStringLiteral("'00012345'"));
        EXPECT_EQ(f.var("p1_VyrobceNazev"), QStringLiteral("'Alfa a.s.'"));
        // With both house numbers given they are joined by a slash after the street.
        EXPECT_EQ(f.var("p1_VyrobceUlice"), QStringLiteral("'Dlouhá 12/3'"));
        EXPECT_EQ(f.var("p1_VyrobceObec"), QStringLiteral("'Praha'"));
        EXPECT_EQ(f.var("p1_VyrobcePsc"), QStringLiteral("'11000'"));
        EXPECT_EQ(f.var("p1_VyrobceZuj"), QStringLiteral("'554782'"));
        EXPECT_EQ(f.var("p1_ZpracovatelVyplnil"), QStringLiteral("'Jan Novák'"));
        EXPECT_EQ(f.var("p1_ZpracovatelTel"), QStringLiteral("'+420 123456789'"));
        // A missing fax is not an empty text but one blank between the quotes.
        EXPECT_EQ(f.var("p1_ZpracovatelFax"), QStringLiteral("' '"));
        EXPECT_EQ(f.var("p1_ZpracovatelMail"), QStringLiteral("'jan@example.cz'"));
        EXPECT_EQ(f.var("p1_DatumVyhotoveni"), QStringLiteral("'05.03.2021'"));
        // A Czech address from 2019 hides the foreign boxes.
        EXPECT_FALSE(f.memo("memStatOhlasovatel")->Visible);
        EXPECT_FALSE(f.memo("memZipOhlasovatel")->Visible);
        EXPECT_TRUE(f.memo("memZuj1")->Visible);
    }
    struct Ulice {
        const char* popisne;
        const char* orientacni;
        const char* expected;
    };
    // The street as written, the numbers after a blank; the street alone trimmed.
    const Ulice ulice[] = {{"12", "", "' Dlouhá  12'"}, {"", "3", "' Dlouhá  3'"}, {"", "", "'Dlouhá'"}};
    for (const Ulice& u : ulice) {
        const QString a = QStringLiteral(
                              "<adresaCr><ulice> Dlouhá </ulice><cisloPopisne>%1</cisloPopisne>"
                              "<cisloOrientacni>%2</cisloOrientacni></adresaCr>")
                              .arg(QString::fromLatin1(u.popisne), QString::fromLatin1(u.orientacni));
        Filled<Form19> f(QStringLiteral("F_ODPRZ_EL"), QStringLiteral("2019"),
                         sekce1Xml(QStringLiteral("2019"), QStringLiteral("A"), QStringLiteral("1"), a));
        f.fill();
        EXPECT_EQ(f.var("p1_VyrobceUlice"), QString::fromUtf8(u.expected))
            << u.popisne << "/" << u.orientacni;
    }
    // The kinds of reporter.
    struct Kind {
        const char* osoba;
        const char* ico;
        const char* nazev;
    };
    // An IČO of nine digits does not fit the eight places and prints as eight blanks. The
    // entrepreneur's four-digit number stays as written. Foreign persons and those without an IČO
    // print their identification number instead, and an empty pravnickaOsoba is passed over in
    // favour of the filled element after it.
    const Kind kinds[] = {
        {"<pravnickaOsoba><nazev>P</nazev><ic>123456789</ic></pravnickaOsoba>", "'        '", "'P'"},
        {"<fyzickaOsobaPodnikajici><osoba><jmeno>J</jmeno></osoba><nazev>F</nazev><ic>0123</ic></"
         "fyzickaOsobaPodnikajici>",
         "'0123'", "'F'"},
        {"<zahranicniOsoba><nazev>Z</nazev><identifikacniCislo>DE1</identifikacniCislo></zahranicniOsoba>",
         "'DE1'", "'Z'"},
        {"<pravnickaOsoba/><pravnickaOsobaBezIc><nazev>B</nazev><identifikacniCislo>ID9</identifikacniCislo>"
         "</pravnickaOsobaBezIc>",
         "'ID9'", "'B'"},
    };
    for (const Kind& k : kinds) {
        // The second argument leaves the address choice empty, so just the person is filled in.
        Filled<Form19> f(QStringLiteral("F_ODPRZ_EL"), QStringLiteral("2019"),
                         osoba(QString::fromLatin1(k.osoba)).arg(QStringLiteral("2019"), QString()));
        f.fill();
        EXPECT_EQ(f.var("p1_VyrobceIco"), QString::fromLatin1(k.ico)) << k.osoba;
        EXPECT_EQ(f.var("p1_VyrobceNazev"), QString::fromLatin1(k.nazev)) << k.osoba;
        // No address given: the address variables stay as the template has them.
        EXPECT_FALSE(f.has("p1_VyrobceUlice"));
    }
}

TEST(Sekce1, NamesAndForeignAddressesFollowTheEdition) {
    // Longer than the 93 characters to which the 2017 edition cuts the name. The take-back forms
    // print it whole from 2018, the producer forms only from 2019, so the two limits must be
    // changed separately.
    const QString dlouhy(100, QLatin1Char('N'));
    Filled<TTestFormODPRZ<2017>> f17(QStringLiteral("F_OBL_RV"), QStringLiteral("2017"),
                                     sekce1Xml(QStringLiteral("2017"), dlouhy));
    f17.fill();
    EXPECT_EQ(f17.var("p1_VyrobceNazev"), THlaseni::QuotedStr(dlouhy.left(93)));
    Filled<TTestFormODPRZ<2018>> f18(QStringLiteral("F_OBL_RV"), QStringLiteral("2018"),
                                     sekce1Xml(QStringLiteral("2018"), dlouhy));
    f18.fill();
    EXPECT_EQ(f18.var("p1_VyrobceNazev"), THlaseni::QuotedStr(dlouhy));

    const QString ciziAdresa = QStringLiteral(
        "<addressNonCr><countryCode>DE</countryCode><countryName>Německo</countryName>"
        "<addressLine1>Hauptstraße "
        "1</addressLine1><addressLine2>Dresden</addressLine2><zipCode>01067</zipCode>"
        "</addressNonCr>");
    Filled<TTestFormODPRZ<2019>> f19(
        QStringLiteral("F_ODPRZ_BAT"), QStringLiteral("2019"),
        sekce1Xml(QStringLiteral("2019"), QStringLiteral("Cizí GmbH"), QStringLiteral("1"), ciziAdresa));
    f19.fill();
    EXPECT_EQ(f19.var("p1_VyrobceUlice"), QStringLiteral("'Hauptstraße 1'"));
    EXPECT_EQ(f19.var("p1_VyrobceObec"), QStringLiteral("'Dresden'"));
    EXPECT_EQ(f19.var("p1_VyrobcePsc"), QStringLiteral("'01067'"));
    EXPECT_EQ(f19.var("p1_VyrobceZuj"), QStringLiteral("'Německo'"));
    // The Czech boxes give way to the foreign ones, because the shared variables now hold a zip
    // code and a country.
    EXPECT_FALSE(f19.memo("memZuj1")->Visible);
    EXPECT_FALSE(f19.memo("memPsc1")->Visible);
    EXPECT_TRUE(f19.memo("memStatOhlasovatel")->Visible);
    EXPECT_TRUE(f19.memo("memZipOhlasovatel")->Visible);
    // What the template prints.
    report::PreparedReport out;
    // Visibility is checked on the finished page too, where the Czech label must be missing and
    // the foreign labels and values present.
    report::prepare(f19.rep, out);
    const QString page = out.pageTexts(0).join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(QStringLiteral("ZIP kód:"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Název státu:")));
    EXPECT_TRUE(page.contains(QStringLiteral("Stát: Německo")));
    EXPECT_TRUE(page.contains(QStringLiteral("ZIP: 01067")));
    EXPECT_FALSE(page.contains(QStringLiteral("PSČ:")));

    // The same address in the 2018 edition sets no address variable at all, and the boxes and
    // labels stay as the template has them.
    Filled<TTestFormODPRZ<2018>> f18c(
        QStringLiteral("F_ODPRZ_BAT"), QStringLiteral("2018"),
        sekce1Xml(QStringLiteral("2018"), QStringLiteral("Cizí GmbH"), QStringLiteral("1"), ciziAdresa));
    f18c.fill();
    EXPECT_FALSE(f18c.has("p1_VyrobceUlice"));
    EXPECT_FALSE(f18c.has("p1_VyrobceZuj"));
    EXPECT_TRUE(f18c.memo("memZuj1")->Visible);
    EXPECT_EQ(f18c.memo("memPscOhlasovatel")->Text, QStringLiteral("PSČ:"));

    // An address of the base registers prints nothing.
    Filled<TTestFormODPRZ<2021>> iszr(
        QStringLiteral("F_ODPRZ_BAT"), QStringLiteral("2021"),
        osoba(QStringLiteral("<pravnickaOsoba><nazev>I</nazev><ic>1</ic></pravnickaOsoba>"))
            .arg(QStringLiteral("2021"),
                 QStringLiteral("<adresaIszr><adresniMisto>1</adresniMisto></adresaIszr>")));
    iszr.fill();
    for (const char* v : {"p1_VyrobceUlice", "p1_VyrobceObec", "p1_VyrobcePsc", "p1_VyrobceZuj"})
        EXPECT_FALSE(iszr.has(v));
}

TEST(Sekce1, FillingWithoutASectionIsAnError) {
    // With an empty section text the report has no sekce1 element, so the import leaves the form's
    // section null.
    Filled<TTestFormODPRZ<2020>> f(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"), QString());
    EXPECT_EQ(f.form->Sekce1(), nullptr);
    EXPECT_THROW(f.fill(), DAerror::Exception);
    // The print form is tested before the section. In the other order this call would throw,
    // because the section is still null.
    f.form->p_VyplnSekci1(nullptr);  // no print form: nothing to do
    // The producer forms have a filler of their own that must refuse a missing section in the same
    // way.
    Filled<TTestFormProd<2020>> p(QStringLiteral("F_ODP_PROD"), QStringLiteral("2020"), QString());
    EXPECT_THROW(p.fill(), DAerror::Exception);
}

TEST(Sekce1, GpsAndQuantities) {
    QDomDocument doc;
    // Minutes are empty and seconds are missing; both count as 0.
    const TXmlElement g = parse(doc, QStringLiteral("<gps><degrees>49</degrees><minutes/></gps>"));
    // The value is a quoted literal, so each apostrophe inside is doubled. The minute mark becomes
    // two, the second mark made of two apostrophes becomes four, and the fifth at the end closes
    // the literal.
    EXPECT_EQ(THlaseni2020::p_NaformatujGps(g), QStringLiteral("'49° 0'' 0'''''"));
    const TXmlElement m = parse(doc, QStringLiteral("<r><mnozstvi>1234.56789</mnozstvi></r>"));
    // The two editions format the same number differently. This call rounds 1234.56789 to four
    // places, groups the thousands with a blank and adds quotes; the 2016 call below gives three
    // places, no grouping and no quotes. Both use a decimal comma.
    EXPECT_EQ(THlaseni2017::p_VratMnozstviText(m, QStringLiteral("mnozstvi"), true, QString(), true),
              QStringLiteral("'1 234,5679'"));
    EXPECT_EQ(THlaseni2016_ODPRZ::p_VratMnozstviText(m, QStringLiteral("mnozstvi"), false, QString(), false),
              QStringLiteral("1234,568"));
}

TEST(Sekce1, ProducerSectionVariables) {
    // The markers are the year, the reporter, the content of the establishment and the note. The
    // contact and the date are left out on purpose of the checks for blank values, and all four
    // markers must be filled in one arg() call.
    const QString s21 = QStringLiteral(
        "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok>"
        "<ohlasovatel><spolecnostVyber>%2</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr>"
        "<ulice>Krátká</ulice><cisloPopisne>5</cisloPopisne><psc>60200</psc><zujNazev>Brno</zujNazev>"
        "<zujKod>582786</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
        "<ohlasovatelOstatni><orp>6203</orp></ohlasovatelOstatni>"
        "<overovatel><orpSop><orpSopKod>6203</orpSopKod><orpSopText>Brno</orpSopText></orpSop></overovatel>"
        "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni></hlaseniVyplnil>"
        "<provozovna>%3</provozovna><poznamka>%4</poznamka></sekce1>");
    const QString pravnicka =
        QStringLiteral("<pravnickaOsoba><nazev>Výroba s.r.o.</nazev><ic>12345</ic></pravnickaOsoba>");
    {
        Filled<TTestFormProd<2024>> f(
            QStringLiteral("F_ODP_PROD"), QStringLiteral("2024"),
            s21.arg(QStringLiteral("2024"), pravnicka,
                    QStringLiteral("<nuloveHlaseni>1</nuloveHlaseni><icp>1001</icp><icob>OB77</icob>"
                                   "<nazev>Dílna</nazev><orp>6203</orp>"),
                    QStringLiteral("řádek\tdva")));
        f.fill();
        // Unlike p1_Rok of the take-back forms, this year is stored without quotes, as a number.
        EXPECT_EQ(f.var("Rok"), QStringLiteral("2024"));
        // The five digits of 12345 are padded with zeros to the eight of an IČO.
        EXPECT_EQ(f.var("puvIc"), QStringLiteral("'00012345'"));
        EXPECT_EQ(f.var("puvNazev"), QStringLiteral("'Výroba s.r.o.'"));
        EXPECT_EQ(f.var("puvUlice"), QStringLiteral("'Krátká 5'"));
        EXPECT_EQ(f.var("puvObec"), QStringLiteral("'Brno'"));
        EXPECT_EQ(f.var("puvOrp"), QStringLiteral("'6203'"));
        EXPECT_EQ(f.var("proVyplnil"), QStringLiteral("'Eva Malá'"));
        // Prefix and number are joined by a blank, so with both missing just the blank remains.
        // The e-mail and the date are single values and come out truly empty.
        EXPECT_EQ(f.var("proTel"), QStringLiteral("' '"));
        EXPECT_EQ(f.var("proMail"), QStringLiteral("''"));
        EXPECT_EQ(f.var("puvDatum"), QStringLiteral("''"));
        // The office comes from the overovatel element, while puvOrp comes from ohlasovatelOstatni
        // and proOrp from the establishment. All three hold 6203 here.
        EXPECT_EQ(f.var("OrpKod"), QStringLiteral("'6203'"));
        EXPECT_EQ(f.var("OrpNazev"), QStringLiteral("'Brno'"));
        EXPECT_EQ(f.var("proNuloveHlaseni"), QStringLiteral("'ANO'"));
        // The establishment has both an icp and an icob, and in this edition the icob wins. The
        // description has to follow the number that was chosen.
        EXPECT_EQ(f.var("proCislo"), QStringLiteral("'OB77'"));
        EXPECT_EQ(f.var("proCisloPopis"), QStringLiteral("'Identifikační číslo obchodníka (IČOB)'"));
        EXPECT_EQ(f.var("proNazev"), QStringLiteral("'Dílna'"));
        EXPECT_EQ(f.var("proOrp"), QStringLiteral("'6203'"));
        // The establishment gives no address, so its address variables are not created.
        EXPECT_FALSE(f.has("proUlice"));
        // The tab in the note becomes a blank, which keeps control characters out of the quoted
        // text.
        EXPECT_EQ(f.var("proPozn"), QStringLiteral("'řádek dva'"));
        // "Rok" prints as the number.
        report::PreparedReport out;
        report::prepare(f.rep, out);
        EXPECT_TRUE(out.pageTexts(0).join(QLatin1Char('\n')).contains(QStringLiteral("Test 2024")));
    }
    {
        Filled<TTestFormProd<2021>> f(
            QStringLiteral("F_ODP_PROD"), QStringLiteral("2021"),
            s21.arg(QStringLiteral("2021"), pravnicka,
                    QStringLiteral("<nuloveHlaseni>0</nuloveHlaseni><ics>S1</ics>"), QString()));
        f.fill();
        // A zero report given as 0 prints NE; the flag must be present, as the 2023 case below
        // shows.
        EXPECT_EQ(f.var("proNuloveHlaseni"), QStringLiteral("'NE'"));
        EXPECT_EQ(f.var("proCislo"), QStringLiteral("'S1'"));
        EXPECT_EQ(f.var("proCisloPopis"), QStringLiteral("'Identifikační číslo skladu u původce (IČS)'"));
        EXPECT_EQ(f.var("proPozn"), QStringLiteral("''"));
    }
    {
        Filled<TTestFormProd<2020>> f(
            QStringLiteral("F_ODP_PROD"), QStringLiteral("2020"),
            s21.arg(QStringLiteral("2020"), pravnicka,
                    QStringLiteral("<icp>1001</icp><icz>CZA</icz><icob>X</icob>"), QString()));
        f.fill();
        // In the 2020 edition the order is the other way round: the icp is taken even though an
        // icz and an icob are present. The description and the zero report flag do not exist yet
        // in this edition.
        EXPECT_EQ(f.var("proCislo"), QStringLiteral("'1001'"));
        EXPECT_FALSE(f.has("proCisloPopis"));
        EXPECT_FALSE(f.has("proNuloveHlaseni"));
    }
    {
        // 2021 on, an establishment without a number of zero report is an error.
        Filled<TTestFormProd<2023>> f(
            QStringLiteral("F_ODP_PROD"), QStringLiteral("2023"),
            s21.arg(QStringLiteral("2023"), pravnicka, QStringLiteral("<icp>1</icp>"), QString()));
        EXPECT_THROW(f.fill(), DAerror::Exception);
        // The reporter is filled in before the establishment is read, so the exception leaves a
        // partly filled print form behind. A caller that catches it must not print that form.
        EXPECT_EQ(f.var("puvIc"), QStringLiteral("'00012345'"));
    }
    const QString cizi = QStringLiteral(
        "<zahranicniOsoba><nazev>Foreign Ltd</nazev><identifikacniCislo>GB9</identifikacniCislo>"
        "</zahranicniOsoba>");
    {
        Filled<TTestFormProd<2016>> f(QStringLiteral("F_ODP_PROD"), QStringLiteral("2016"),
                                      s21.arg(QStringLiteral("2016"), cizi, QString(), QString()));
        f.fill();
        EXPECT_EQ(f.var("puvNazev"), QStringLiteral("'Foreign Ltd'"));
        // In 2016 a foreign reporter gets a name but no number; from the 2017 case on, the foreign
        // number goes to the same variable as the IČO.
        EXPECT_FALSE(f.has("puvIc"));
    }
    {
        Filled<TTestFormProd<2017>> f(QStringLiteral("F_ODP_PROD"), QStringLiteral("2017"),
                                      s21.arg(QStringLiteral("2017"), cizi, QString(), QString()));
        f.fill();
        EXPECT_EQ(f.var("puvIc"), QStringLiteral("'GB9'"));
    }
    {
        // A 2018 legal person's name is cut to 93 characters; from 2019 it is whole.
        const QString dlouhy(100, QLatin1Char('V'));
        // One hundred characters against the cut at 93, so seven are lost in 2018 and none in
        // 2019.
        const QString p =
            QStringLiteral("<pravnickaOsoba><nazev>%1</nazev><ic>1</ic></pravnickaOsoba>").arg(dlouhy);
        Filled<TTestFormProd<2018>> f18(QStringLiteral("F_ODP_PROD"), QStringLiteral("2018"),
                                        s21.arg(QStringLiteral("2018"), p, QString(), QString()));
        f18.fill();
        EXPECT_EQ(f18.var("puvNazev"), THlaseni::QuotedStr(dlouhy.left(93)));
        Filled<TTestFormProd<2019>> f19(QStringLiteral("F_ODP_PROD"), QStringLiteral("2019"),
                                        s21.arg(QStringLiteral("2019"), p, QString(), QString()));
        f19.fill();
        EXPECT_EQ(f19.var("puvNazev"), THlaseni::QuotedStr(dlouhy));
    }
}

// A producer form whose section is the reduced one of the vehicle forms.
class TTestFormAv2017 : public THlaseni2017_ODP_PROD {
  public:
    using THlaseni2017_ODP_PROD::THlaseni2017_ODP_PROD;
    // Builds the section directly from the XML, so the form holds the reduced section where the
    // filler of its base expects the full producer section. This compiles and runs because the
    // reduced section derives from TSekce1_ODP_2017.
    bool p_ImportDat() override {
        FSekce1 = TSekce1Zaklad::Vytvor<TTestSekce1AvEl<2017>>(FXmlObjekt.Child(QStringLiteral("sekce1")));
        return true;
    }
    void p_VyplnReport(report::Report* pReport) override { p_VyplnSekci1(pReport); }
};

// A producer form that made a section of another class.
class TTestFormZlaSekce : public THlaseni2019_ODP_PROD {
  public:
    using THlaseni2019_ODP_PROD::THlaseni2019_ODP_PROD;
    bool p_ImportDat() override {
        // This section class belongs to the take-back forms and is no producer section, which the
        // filler can find out only at run time.
        FSekce1 = TSekce1Zaklad::Vytvor<TTestSekce1ODPRZ<2019>>(FXmlObjekt.Child(QStringLiteral("sekce1")));
        return true;
    }
    void p_VyplnReport(report::Report* pReport) override { p_VyplnSekci1(pReport); }
};

TEST(Sekce1, VehicleProducersPrintNoEstablishmentOfTheBase) {
    // The XML does have an establishment with a number and a name. The filler reads the section as
    // its base class, gets a null element and leaves those variables out without an error.
    Filled<TTestFormAv2017> f(
        QStringLiteral("F_ODP_PROD_AV"), QStringLiteral("2017"),
        QStringLiteral("<sekce1><rok>2017</rok><provozovna><icz>CZA</icz><nazev>Vrakoviště</nazev>"
                       "</provozovna></sekce1>"));
    f.fill();
    EXPECT_EQ(f.var("Rok"), QStringLiteral("2017"));
    EXPECT_FALSE(f.has("proCislo"));
    EXPECT_FALSE(f.has("proNazev"));
    // The note does not belong to the establishment, so it is still set, to an empty text.
    EXPECT_EQ(f.var("proPozn"), QStringLiteral("''"));

    Filled<TTestFormZlaSekce> z(QStringLiteral("F_ODP_PROD"), QStringLiteral("2019"),
                                QStringLiteral("<sekce1><rok>2019</rok></sekce1>"));
    // A section of an unrelated class is refused with an exception, just like a missing one,
    // although its XML is valid.
    EXPECT_THROW(z.fill(), DAerror::Exception);
}

TEST(Sekce1_2015, LoadsTheRecords) {
    // The five markers are the kind of report, the year, the reporter, the address and the e-mail.
    // Each block below changes one or two of them and keeps the rest valid, so the result can be
    // put down to that change.
    const QString base = QStringLiteral(
        "<sekce1>%1<rok>%2</rok><ohlasovatel><spolecnostVyber>%3</spolecnostVyber><adresa><adresaVyber>%4"
        "</adresaVyber></adresa></ohlasovatel><hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni>"
        "<kontakt><email>%5</email><telefon><predvolba>+420</predvolba><cislo>111</cislo></telefon>"
        "<fax><predvolba>+420</predvolba><cislo>222</cislo></fax></kontakt>"
        "<datumVyplneni>2016-02-10</datumVyplneni></hlaseniVyplnil></sekce1>");
    const QString radne = QStringLiteral("<radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>");
    const QString bezIc = QStringLiteral(
        "<pravnickaOsobaBezIc><nazev>Spolek</nazev><identifikacniCislo>ID_5</identifikacniCislo>"
        "</pravnickaOsobaBezIc>");
    const QString cr = QStringLiteral(
        "<adresaNonIszr><adresaCr><ulice>Nová</ulice><psc>50002</psc></adresaCr></adresaNonIszr>");
    {
        QDomDocument doc;
        TSekce1 s;
        EXPECT_TRUE(s.p_LoadSekce1(parse(
            doc, base.arg(radne, QStringLiteral("2015"), bezIc, cr, QStringLiteral("jan@example.cz")))));
        EXPECT_FALSE(s.DoplneneHlaseni());
        EXPECT_EQ(s.Rok(), 2015);
        EXPECT_EQ(s.Ohlasovatel().Nazev, QStringLiteral("Spolek"));
        EXPECT_EQ(s.Ohlasovatel().IdISPOP, QStringLiteral("ID_5"));
        EXPECT_TRUE(s.Ohlasovatel().AdresaJeTypCR);
        EXPECT_EQ(s.Ohlasovatel().AdresaCR.Ulice, QStringLiteral("Nová"));
        // DatumVyplneni carries a time as well, so only its date part is compared.
        EXPECT_EQ(s.Zpracovatel().DatumVyplneni.date(), QDate(2016, 2, 10));
        EXPECT_EQ(s.Zpracovatel().Kontakt.TelCislo, QStringLiteral("111"));
        EXPECT_EQ(s.Zpracovatel().Kontakt.FaxCislo, QStringLiteral("222"));
        // The XML has no mobile phone; a missing number is left empty and does not fail the
        // loading.
        EXPECT_EQ(s.Zpracovatel().Kontakt.MobCislo, QString());
    }
    {
        // No valid e-mail: false, the names and the e-mail text kept, no date or numbers.
        QDomDocument doc;
        TSekce1 s;
        // The loader stores as it goes and stops at the e-mail. What is read before it stays in
        // the records, and the date and the phones that follow are never reached. A result of
        // false therefore does not mean an empty section.
        EXPECT_FALSE(s.p_LoadSekce1(
            parse(doc, base.arg(radne, QStringLiteral("2015"), bezIc, cr, QStringLiteral("jan@")))));
        EXPECT_EQ(s.Rok(), 2015);
        EXPECT_EQ(s.Ohlasovatel().Nazev, QStringLiteral("Spolek"));
        EXPECT_EQ(s.Zpracovatel().Jmeno, QStringLiteral("Jan"));
        EXPECT_EQ(s.Zpracovatel().Prijmeni, QStringLiteral("Novák"));
        EXPECT_EQ(s.Zpracovatel().Kontakt.Email, QStringLiteral("jan@"));
        EXPECT_FALSE(s.Zpracovatel().DatumVyplneni.isValid());
        EXPECT_EQ(s.Zpracovatel().Kontakt.TelCislo, QString());
    }
    {
        // A supplementary report.
        QDomDocument doc;
        TSekce1 s;
        EXPECT_TRUE(s.p_LoadSekce1(parse(
            doc, base.arg(QStringLiteral(
                              "<radneDoplneneHlaseni><doplnene><evidencniCislo>R1</evidencniCislo></doplnene>"
                              "</radneDoplneneHlaseni>"),
                          QStringLiteral("2015"), bezIc, cr, QStringLiteral("jan@example.cz")))));
        // The number R1 is what makes the report supplementary; without it the section is refused,
        // as the third broken case shows.
        EXPECT_TRUE(s.DoplneneHlaseni());
        EXPECT_EQ(s.EvidCisloRadnehoHlaseni(), QStringLiteral("R1"));
    }
    // Missing parts leave the section empty.
    const QString broken[] = {
        base.arg(QString(), QStringLiteral("2015"), bezIc, cr, QStringLiteral("jan@example.cz")),
        base.arg(radne, QString(), bezIc, cr, QStringLiteral("jan@example.cz")),
        base.arg(QStringLiteral("<radneDoplneneHlaseni><doplnene><x/></doplnene></radneDoplneneHlaseni>"),
                 QStringLiteral("2015"), bezIc, cr, QStringLiteral("jan@example.cz")),
    };
    for (const QString& b : broken) {
        QDomDocument doc;
        TSekce1 s;
        EXPECT_FALSE(s.p_LoadSekce1(parse(doc, b)));
        // The year stays 0 even in the two cases where the XML says 2015, so the kind of report is
        // checked before the year is stored.
        EXPECT_EQ(s.Rok(), 0);
        EXPECT_EQ(s.Ohlasovatel().Nazev, QString());
    }
    {
        // An address of the base registers: loaded, the address records empty.
        QDomDocument doc;
        TSekce1 s;
        // Both kinds of address are given and the register one decides: the Czech address after it
        // is not read. The loading still succeeds, so a caller must look at AdresaJeTypCR before
        // using AdresaCR.
        EXPECT_TRUE(s.p_LoadSekce1(parse(
            doc, base.arg(radne, QStringLiteral("2015"),
                          QStringLiteral("<pravnickaOsoba><nazev>R</nazev><ic>1</ic></pravnickaOsoba>"),
                          QStringLiteral("<adresaIszr><adresniMisto>7</adresniMisto></adresaIszr>") + cr,
                          QStringLiteral("jan@example.cz")))));
        EXPECT_EQ(s.Ohlasovatel().Ico, QStringLiteral("1"));
        EXPECT_FALSE(s.Ohlasovatel().AdresaJeTypCR);
        EXPECT_EQ(s.Ohlasovatel().AdresaCR.Ulice, QString());
    }
}
