// The producers' print forms filled from report files: variables, tables and pages as the
// reader leaves them before it prepares the report.
#include <gtest/gtest.h>

#include <QTextStream>

#include "../../../cmake/testmain/ChildRun.h"
#include "DAerror.h"
#include "ProdTestUtil.h"
#include "uPartnerText.h"
#include "uVyplnOdpProd.h"

using namespace prodtest;

namespace {

// The underscore keeps the suite apart from prodtest::Fill, which the using directive makes
// visible here. The folder is new for each test, and the fills within one test share it.
class Fill_ : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { instaluj(); }
    QTemporaryDir dir;
};

// Compared as a whole, so the pieces must join into the exact sentence, including the blank at the
// end of the first one.
const QString kInformace = QStringLiteral(
    "Při zpracování dat ohlašovatele došlo k chybě. Doporučujeme data zkontrolovat např. otevřením souboru "
    "hlášení v aplikaci Internet Explorer");

}  // namespace

// --- Frame ----------------------------------------------------------------------------

TEST_F(Fill_, ASection1FaultOfTheProducerFormShowsOneBoxAndTheListsStillFill) {
    // These are the editions whose fixture contains nuloveHlaseni; for an earlier year there would
    // be nothing to empty.
    for (int y : {2021, 2023, 2024}) {
        SCOPED_TRACE(y);
        Boxes boxes;
        Fill f = vypln(Form::Prod, y,
                       Fixture(Form::Prod, y).prazdny(QStringLiteral("sekce1/provozovna/nuloveHlaseni")).xml(), dir);
        // Stops the test if the number of boxes is wrong, because the lines below read the first
        // one.
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].text, kInformace);
        EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Informace"));
        EXPECT_EQ(boxes.shown[0].flags, RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
        // What section 1 set before the fault stays; lists 2 to 5 are filled.
        EXPECT_EQ(f.var("puvIc"), q(QStringLiteral("25596641")));
        // The counts equal those of an undamaged report, and one variable each from sekce4 and
        // sekce5 is checked too. So the fault must end only the work on section 1, and the later
        // sections must be filled after the box is answered.
        EXPECT_EQ(f.table("frxsetOdpProd")->rowCount(), 5);
        EXPECT_EQ(f.table("frxSetOdpProd_Kaly")->rowCount(), 2);
        EXPECT_EQ(f.var("skaJedVybrana"), q(QStringLiteral("Ano")));
        EXPECT_EQ(f.var("list5PocetPuvodcu"), q(QStringLiteral("12")));
        for (int p = 1; p <= 5; ++p) EXPECT_TRUE(f.visible(p)) << p;
    }
}

TEST_F(Fill_, ASection1FaultOfOtherFormsEndsTheFillWithoutABox) {
    struct Case {
        Form form;
        int year;
        const char* emptied;
        const char* removed;
    };
    // Each case either empties or removes one element, and the null pointer marks the change that
    // is not made. The years matter: the vehicle form needs its establishment in 2023 but not in
    // 2019, and the producer form accepts a missing municipal system from 2017 but not in 2016;
    // later tests cover the accepted side.
    const Case cases[] = {
        {Form::Av, 2024, "sekce1/provozovna/nuloveHlaseni", nullptr},
        {Form::El, 2021, "sekce1/provozovna/nuloveHlaseni", nullptr},
        {Form::Av, 2023, nullptr, "sekce1/provozovna"},
        {Form::Prod, 2016, nullptr, "sekce1/provozovnaOstatni/zapojeniDoSystemuSberuKomunOdpadu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(koren(c.form)) + " " + std::to_string(c.year));
        Boxes boxes;
        Fixture fx(c.form, c.year);
        if (c.emptied) fx.prazdny(QString::fromLatin1(c.emptied));
        if (c.removed) fx.bez(QString::fromLatin1(c.removed));
        // The exception leaves vypln, so there is no Fill to look at. EXPECT_THROW also accepts
        // classes derived from the one named. That no box was shown matters, because the producer
        // form reports a similar fault with one.
        EXPECT_THROW(vypln(c.form, c.year, fx.xml(), dir), DAerror::Exception);
        EXPECT_TRUE(boxes.shown.isEmpty());
    }
}

TEST_F(Fill_, AYearThatIsNoNumberFailsTheConstruction) {
    for (Form f : {Form::Prod, Form::Av, Form::El}) {
        // A missing year and one with a letter in it end with the same conversion error: an absent
        // element is not taken as year 0 or as the year of the edition.
        EXPECT_THROW(vypln(f, 2024, Fixture(f, 2024).bez(QStringLiteral("sekce1/rok")).xml(), dir),
                     DAerror::EConvertError);
        EXPECT_THROW(
            vypln(
                f, 2018,
                Fixture(f, 2018).nahrad(QStringLiteral("sekce1/rok"), QStringLiteral("<rok>20x</rok>")).xml(),
                dir),
            DAerror::EConvertError);
    }
}

TEST_F(Fill_, AnUnboundFormFillsNothingAndRaisesNothing) {
    for (int y : kRoky)
        for (Form f : {Form::Prod, Form::Av, Form::El}) {
            auto dm = DS_VytvorDmReporty(y);
            report::Report* rep = dm->Report(sablona(f));
            // A value set in advance proves that the fill wrote nothing: if it ran in part, Rok
            // would no longer be 'stav'.
            rep->setVariable(QStringLiteral("Rok"), QStringLiteral("'stav'"));
            auto form = vytvor(f, y, QString(), *dm);
            EXPECT_FALSE(form->XmlObjektNacten());
            EXPECT_EQ(form->Verze(), QString());
            EXPECT_EQ(form->Revize(), QString());
            // Loading an empty path reports failure by its return value, not by an exception, and
            // the fill after it must be a quiet no-op.
            EXPECT_FALSE(form->p_LoadXmlObject(QString()));
            EXPECT_NO_THROW(form->p_VyplnReport(rep));
            EXPECT_EQ(rep->variableValue(QStringLiteral("Rok")), QStringLiteral("'stav'"));
            // No data set is attached to the component at all. This differs from a bound form with
            // an empty section, which attaches a table with fields and no rows.
            EXPECT_EQ(dm->Dataset(QStringLiteral("frxsetOdpProd"))->DataSet(), nullptr);
        }
}

TEST_F(Fill_, TheRootOfAnotherFormIsAnErrorOfTheBinding) {
    const QString path = dir.filePath(QStringLiteral("jiny.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written by hand because Fixture chooses the root to match its form. The year is there so
    // that the root is the one thing that stops the producer form.
    file.write(
        "<F_ODP_PROD_EL version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok></sekce1></F_ODP_PROD_EL>");
    file.close();
    auto dm = DS_VytvorDmReporty(2024);
    EXPECT_THROW(vytvor(Form::Prod, 2024, path, *dm), DAerror::Exception);
    // The same file is accepted by the form it belongs to, so the error above comes from the root
    // name and not from the file. Version and revision are read from the attributes of the root.
    auto el = vytvor(Form::El, 2024, path, *dm);
    EXPECT_EQ(el->Verze(), QStringLiteral("2024"));
    EXPECT_EQ(el->Revize(), QStringLiteral("1"));
}

// --- Section 1 -------------------------------------------------------------------------

TEST_F(Fill_, PermitAndMunicipalSystemOfTheProducerForm) {
    for (int y : kRoky) {
        SCOPED_TRACE(y);
        Fill f = vypln(Form::Prod, y, Fixture(Form::Prod, y).xml(), dir);
        EXPECT_EQ(f.var("proPovoleni"), q(QStringLiteral("ANO")));
        EXPECT_EQ(f.var("proIPPC"), q(QStringLiteral("CZ123456")));
        EXPECT_EQ(f.var("proZapojeni"), q(QStringLiteral("ANO")));
        EXPECT_EQ(f.var("proKody"), q(QStringLiteral("200301, 200307, 150101")));
        // Before 2021 the variable is expected to be without any value, which reads as an empty
        // text; a variable set to an empty string would read as two apostrophes.
        EXPECT_EQ(f.var("proNuloveHlaseni"), y >= 2021 ? q(QStringLiteral("NE")) : QString());
        // The name prints exactly as written.
        EXPECT_EQ(f.var("proNazev"), q(QStringLiteral("Provozovna O'Neil [puvIc] ' + 'x")));

        // Both parents are still there and only their content is empty. The printed answer
        // therefore follows from the value and not from the mere presence of integrovanePovoleni
        // or zapojeniDoSystemuSberuKomunOdpadu.
        Fill b = vypln(
            Form::Prod, y,
            Fixture(Form::Prod, y)
                .prazdny(QStringLiteral("sekce1/provozovnaOstatni/integrovanePovoleni/pid"))
                .prazdny(QStringLiteral("sekce1/provozovnaOstatni/zapojeniDoSystemuSberuKomunOdpadu/odpady"))
                .xml(),
            dir);
        EXPECT_EQ(b.var("proPovoleni"), q(QStringLiteral("NE")));
        EXPECT_EQ(b.var("proIPPC"), q(QString()));
        EXPECT_EQ(b.var("proZapojeni"), q(QStringLiteral("NE")));
        EXPECT_EQ(b.var("proKody"), q(QString()));

        // A PID of blanks is a permit given without its code; the same blanks laid out
        // over lines are no value.
        QByteArray blank = Fixture(Form::Prod, y).xml();
        // The replacements below would change nothing if the text were not found, and the test
        // would then check the full fixture.
        ASSERT_TRUE(blank.contains("<pid>CZ123456</pid>"));
        // The replacement works on a copy, since QByteArray::replace changes the array it is
        // called on and the original text is needed once more below.
        Fill c = vypln(Form::Prod, y, QByteArray(blank).replace("<pid>CZ123456</pid>", "<pid>   </pid>"), dir);
        EXPECT_EQ(c.var("proPovoleni"), q(QStringLiteral("ANO")));
        EXPECT_EQ(c.var("proIPPC"), q(QString()));
        // The one difference from the case before is the line break among the blanks, and it turns
        // ANO into NE.
        Fill d = vypln(Form::Prod, y, blank.replace("<pid>CZ123456</pid>", "<pid>\n  </pid>"), dir);
        EXPECT_EQ(d.var("proPovoleni"), q(QStringLiteral("NE")));
    }
}

TEST_F(Fill_, MissingPermitOrMunicipalSystemFrom2017) {
    // The year 2016 is missing because the producer form of that edition ends with an error when
    // the municipal system is absent. Here the same absence prints NE and an empty list of codes.
    for (int y : {2017, 2020, 2024}) {
        Fill f = vypln(Form::Prod, y,
                       Fixture(Form::Prod, y)
                           .bez(QStringLiteral("sekce1/provozovnaOstatni/integrovanePovoleni"))
                           .bez(QStringLiteral("sekce1/provozovnaOstatni/zapojeniDoSystemuSberuKomunOdpadu"))
                           .xml(),
                       dir);
        EXPECT_EQ(f.var("proPovoleni"), q(QStringLiteral("NE")));
        EXPECT_EQ(f.var("proIPPC"), q(QString()));
        EXPECT_EQ(f.var("proZapojeni"), q(QStringLiteral("NE")));
        EXPECT_EQ(f.var("proKody"), q(QString()));
        // A code element without its code ends the group after the codes before it.
        Fill g = vypln(
            Form::Prod, y,
            Fixture(Form::Prod, y)
                .pridej(QStringLiteral("sekce1/provozovnaOstatni/zapojeniDoSystemuSberuKomunOdpadu/odpady"),
                        QStringLiteral("<odpadySeq/>"))
                .xml(),
            dir);
        // The group is reported as present, yet the three valid codes before the bare element are
        // not printed: proKody stays an empty string. The fill nevertheless goes on and raises
        // nothing.
        EXPECT_EQ(g.var("proZapojeni"), q(QStringLiteral("ANO")));
        EXPECT_EQ(g.var("proKody"), q(QString()));
    }
}

TEST_F(Fill_, TheEstablishmentOfTheVehicleAndEquipmentForms) {
    for (int y : kRoky)
        for (Form form : {Form::Av, Form::El}) {
            SCOPED_TRACE(std::string(koren(form)) + " " + std::to_string(y));
            Fill f = vypln(form, y, Fixture(form, y).xml(), dir);
            // Street, house number and orientation number 5 are joined as "Hlavní 12/5"; the
            // variant without a street further down shows which of the separators stay.
            EXPECT_EQ(f.var("proUlice"), q(QStringLiteral("Hlavní 12/5")));
            EXPECT_EQ(f.var("proNazev"), q(QStringLiteral("Vrakoviště Žďár")));
            EXPECT_EQ(f.var("proMisto"), q(QStringLiteral("Žďár nad Sázavou")));
            EXPECT_EQ(f.var("proZuj"), q(QStringLiteral("595209")));
            EXPECT_EQ(f.var("proOrp"), q(QStringLiteral("6114")));
            if (y >= 2021) {
                EXPECT_EQ(f.var("proNuloveHlaseni"), q(QStringLiteral("ANO")));
            }
            // 2016 takes it from the common section 1, later editions from the form's own.
            EXPECT_EQ(f.var("proCislo"), q(QStringLiteral("CZA00123")));
            if (form == Form::Av) {
                EXPECT_EQ(f.var("proPovoleni"), q(QStringLiteral("ANO")));
                EXPECT_EQ(f.var("proIPPC"), q(QStringLiteral("CZ123456")));
            } else {
                // The equipment form prints no permit.
                EXPECT_FALSE(f.rep->hasVariable(QStringLiteral("proPovoleni")));
                EXPECT_FALSE(f.rep->hasVariable(QStringLiteral("proIPPC")));
            }
            if (y < 2017) continue;  // the establishment comes from the common section 1
            // Without the street its separator remains, so the text starts with a blank: " 12/5".
            // Of the identification number only the inner icz is removed and the outer one stays,
            // and proCislo must become an empty string without an error.
            Fill s = vypln(
                form, y,
                Fixture(form, y)
                    .bez(QStringLiteral("sekce1/provozovna/adresa/adresaVyber/adresaNonIszr/adresaCr/ulice"))
                    .bez(QStringLiteral("sekce1/provozovna/icz/icz"))
                    .xml(),
                dir);
            EXPECT_EQ(s.var("proUlice"), q(QStringLiteral(" 12/5")));
            EXPECT_EQ(s.var("proCislo"), q(QString()));
        }
}

TEST_F(Fill_, AVehicleReportWithoutEstablishmentBefore2021) {
    // The establishment variables become empty strings, while the permit still prints, because it
    // is read from provozovnaOstatni, a sibling of the removed element. In the 2023 edition the
    // same removal ends the fill with an error.
    Fill f =
        vypln(Form::Av, 2019, Fixture(Form::Av, 2019).bez(QStringLiteral("sekce1/provozovna")).xml(), dir);
    EXPECT_EQ(f.var("proNazev"), q(QString()));
    EXPECT_EQ(f.var("proUlice"), q(QString()));
    EXPECT_EQ(f.var("proPovoleni"), q(QStringLiteral("ANO")));
}

// --- Partner texts ----------------------------------------------------------------------

TEST(PartnerText, KindsAndVariants) {
    QDomDocument d;
    ASSERT_TRUE(d.setContent(QStringLiteral("<sekce2>%1</sekce2>").arg(partneri())));
    const QList<TXmlElement> list = DS_Prvky(TXmlElement(d.documentElement()), QStringLiteral("partnerSeq"));
    struct Case {
        int index;
        TPartnerVarianta v;
        const char* expected;
    };
    // The variants differ in details: V2016 has no kind in brackets and leaves a gap with two
    // commas after the ic, V2017 leaves out the S55 of partner 4, and V2021 prints it. Partner 5
    // shows that missing parts are skipped without extra commas, but the separator after the town
    // stays. Index 6 is not in the list and gives an empty text.
    const Case cases[] = {
        {1, TPartnerVarianta::V2021, "(Firma) 111, 222, Alfa, Dlouhá 12/3, Obec, 333, 444"},
        {2, TPartnerVarianta::V2021, "(Subjekt bez IČO) CZ, Česko, 222, Alfa, Dlouhá 12/3, 333, Obec, 444"},
        {3, TPartnerVarianta::V2021, ""},  // an empty kind describes nobody
        {4, TPartnerVarianta::V2021, "(Firma) 111, S55, Alfa, Dlouhá 12/3, Obec, 333, 444"},
        {4, TPartnerVarianta::V2017, "(Firma) 111, Alfa, Dlouhá 12/3, Obec, 333, 444"},
        {1, TPartnerVarianta::V2016, "111,, Alfa, Dlouhá 12/3, Obec, 333, 444"},
        {5, TPartnerVarianta::V2021, "(Firma) 111, O'Neil [puvIc] ' + 'x, Obec, "},
        {6, TPartnerVarianta::V2021, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatPartnerText(c.index, list, c.v), QString::fromUtf8(c.expected)) << c.index;

    // Here obcanObce has a child, although an unknown one, and so counts as a filled kind: the
    // label prints with nothing after it. The empty obcanObce of partner 3 above gave no text at
    // all. The blanks and commas at the ends are part of the expected result.
    QDomDocument o;
    ASSERT_TRUE(o.setContent(QStringLiteral(
        "<sekce2><partnerSeq><partnerIndex>7</partnerIndex><partner><obcanObce><x/></obcanObce></partner>"
        "</partnerSeq><partnerSeq><partnerIndex>x</partnerIndex></partnerSeq><partnerSeq><partnerIndex>8"
        "</partnerIndex><partner><zahranicniSubjekt><statKod>DE</statKod></zahranicniSubjekt></partner>"
        "</partnerSeq></sekce2>")));
    const QList<TXmlElement> l2 = DS_Prvky(TXmlElement(o.documentElement()), QStringLiteral("partnerSeq"));
    EXPECT_EQ(FormatPartnerText(7, l2, TPartnerVarianta::V2021), QStringLiteral("(Občané obce), "));
    EXPECT_EQ(FormatPartnerText(7, l2, TPartnerVarianta::V2016), QStringLiteral("Občané obce, "));
    // An entry whose index is no number is passed over: a later entry is still found.
    EXPECT_EQ(FormatPartnerText(8, l2, TPartnerVarianta::V2021), QStringLiteral("(Zahraniční subjekt) DE "));
    // DS_PartnerRadku takes the index as text from the table row, so it also has to cope with what
    // is no 32-bit number: 99999999999 and a letter both mean no partner and raise nothing.
    EXPECT_EQ(DS_PartnerRadku(QStringLiteral("99999999999"), list, TPartnerVarianta::V2021), QString());
    EXPECT_EQ(DS_PartnerRadku(QStringLiteral("A"), list, TPartnerVarianta::V2021), QString());
}

// The list looked up by index, as the balance tables use it for each of their lines: the
// same partner asked again in another variant gets that variant's text (a text kept for
// one variant is not given for another), the first entry of a repeated index counts, and
// an entry whose index is no number is passed over (the entries after it are found).
TEST(PartnerText, TheListLookedUpByIndexAnswersAsTheWalkOfTheList) {
    // Places in this list: 1 to 5 are the fixture's partners, 6 repeats index 1, 7 has the
    // unreadable index, and 8 has index 9. The warning checked below names entries by these
    // places.
    QDomDocument d;
    ASSERT_TRUE(d.setContent(QStringLiteral(
        "<sekce2>%1<partnerSeq><partnerIndex>1</partnerIndex><partner><obcanObce><obecNazev>Druhá"
        "</obecNazev></obcanObce></partner></partnerSeq><partnerSeq><partnerIndex>x</partnerIndex></partnerSeq>"
        "<partnerSeq><partnerIndex>9</partnerIndex><partner><obcanObce><obecNazev>Za koncem</obecNazev>"
        "</obcanObce></partner></partnerSeq></sekce2>")
                                .arg(partneri())));
    const QList<TXmlElement> list = DS_Prvky(TXmlElement(d.documentElement()), QStringLiteral("partnerSeq"));
    // From here on the name partneri means this object and hides the fixture function of the same
    // name, which the text above still had to call.
    const TPartneriHlaseni partneri(list);
    // The first three lines ask for partner 1 as V2021, V2016 and V2021 again, so a text
    // remembered without its variant would show up in the second or the third. The index " 4 " has
    // blanks around it and still finds partner 4.
    const struct {
        const char* index;
        TPartnerVarianta v;
        const char* expected;
    } lines[] = {
        {"1", TPartnerVarianta::V2021, "(Firma) 111, 222, Alfa, Dlouhá 12/3, Obec, 333, 444"},
        {"1", TPartnerVarianta::V2016, "111,, Alfa, Dlouhá 12/3, Obec, 333, 444"},
        {"1", TPartnerVarianta::V2021, "(Firma) 111, 222, Alfa, Dlouhá 12/3, Obec, 333, 444"},
        {" 4 ", TPartnerVarianta::V2017, "(Firma) 111, Alfa, Dlouhá 12/3, Obec, 333, 444"},
        {"4", TPartnerVarianta::V2021, "(Firma) 111, S55, Alfa, Dlouhá 12/3, Obec, 333, 444"},
        {"9", TPartnerVarianta::V2021, "(Občané obce) Za koncem, "},
        {"6", TPartnerVarianta::V2021, ""},
        {"", TPartnerVarianta::V2021, ""},
        {"A", TPartnerVarianta::V2021, ""},
    };
    for (const auto& l : lines) {
        const QString index = QString::fromLatin1(l.index);
        const QString expected = QString::fromUtf8(l.expected);
        EXPECT_EQ(DS_PartnerRadku(index, partneri, l.v), expected) << l.index << " " << int(l.v);
        // The same as a walk of the list for that one line.
        EXPECT_EQ(DS_PartnerRadku(index, list, l.v), expected) << l.index << " " << int(l.v);
        // The same from the texts made as the list is read one entry at a time; the entry
        // whose index is no number (the 7th) is passed over and named by the warning, with
        // the row that finds no partner; the repeated index 1 (entries 1 and 6) is named too.
        TTextyPartneru texty(l.v);
        int prectenych = 0;
        for (const TXmlElement& p : list) {
            // A false result would mean that the rest need not be read. The count below demands
            // all eight entries, so neither the unreadable index nor the repeated one may end the
            // reading early.
            if (!texty.Pridej(p)) break;
            ++prectenych;
        }
        EXPECT_EQ(prectenych, list.size()) << l.index;
        // The second argument is the label under which the warning names the row, here 12. It is
        // noted only if the row finds no partner, which is what the next lines check.
        EXPECT_EQ(texty.Radku(index, QStringLiteral("12")), expected) << l.index << " " << int(l.v);
        // The empty index is left out on purpose of the expected text: a row that names no partner
        // is not one that lost its partner, so only 6 and A put row 12 into the warning.
        const bool bezPartnera = !index.isEmpty() && (index == QLatin1String("6") || index == QLatin1String("A"));
        EXPECT_EQ(texty.Upozorneni(),
                  QStringLiteral("Seznam partnerů hlášení má položku, jejíž index partnera nelze přečíst: položka 7 "
                                 "(„x“). Tato položka nepatří žádnému řádku; partneři ostatních položek se tisknou.") +
                      (bezPartnera ? QStringLiteral(" Bez partnera se tisknou řádky: 12.")
                                   : QStringLiteral(" Každý řádek se tiskne se svým partnerem.")) +
                      QStringLiteral(" Seznam partnerů hlášení má více položek s indexem partnera 1: položky 1, 6. "
                                     "Řádky s tímto indexem se tisknou s partnerem první z nich."))
            << l.index;
    }
}

// The balance tables of the three forms filled from a report file, whose lists the form's
// load left out of its document and walked in the file one element at a time, are cell for
// cell those filled from the whole document of the file: values of blanks, CDATA, a
// partner list before the wastes, a repeated partner index and one that ends the list.
TEST_F(Fill_, TheListsWalkedInTheFileFillTheTablesAsTheWholeDocument) {
    // Three entries for the end of the list: a repeated index 1, an index made of a blank, and
    // index 7, which stands after the blank one and is the partner of some of the added balance
    // lines.
    const QString kraje = QStringLiteral(
        "<partnerSeq><partnerIndex>1</partnerIndex><partner><obcanObce><obecNazev>Opakovaný</obecNazev>"
        "</obcanObce></partner></partnerSeq><partnerSeq><partnerIndex> </partnerIndex></partnerSeq>"
        "<partnerSeq><partnerIndex>7</partnerIndex><partner><obcanObce><obecNazev>Za koncem</obecNazev>"
        "</obcanObce></partner></partnerSeq>");
    // The added lines carry values that two ways of reading could treat differently: blanks alone,
    // CDATA, and blanks inside CDATA. The cells are compared with each other and not with fixed
    // texts, so the test does not state what such a value should print.
    const struct {
        Form form;
        int rok;
        const char* seznam;     // the waste list of the form
        const char* bilance;    // a balance line with a value of blanks, CDATA and partner 7
    } pripady[] = {
        {Form::Prod, 2024, "odpadSeq",
         "<bilanceSeq><mnozstviOdpadu><celkem> </celkem></mnozstviOdpadu><kodZpusobuNakladani><kod><![CDATA[R1]]>"
         "</kod></kodZpusobuNakladani><partnerIndex>7</partnerIndex></bilanceSeq>"},
        {Form::Prod, 2016, "odpadSeq",
         "<bilanceSeq><mnozstviOdpadu><zTohoDleSloupce7>  </zTohoDleSloupce7></mnozstviOdpadu><partnerIndex>1"
         "</partnerIndex></bilanceSeq>"},
        {Form::Av, 2024, "odpadList3Seq",
         "<bilanceSeq><mnozstviOdpadu><plus> </plus></mnozstviOdpadu><partnerIndex>7</partnerIndex></bilanceSeq>"},
        {Form::El, 2021, "odpadSeq",
         "<bilanceSeq><mnozstviOdpadu><celkem><![CDATA[ 5 ]]></celkem></mnozstviOdpadu><partnerIndex>2"
         "</partnerIndex></bilanceSeq>"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(koren(p.form)) + " " + std::to_string(p.rok));
        Fixture fx(p.form, p.rok);
        // The new waste is appended to sekce2 under the list name of its form. The name of the
        // waste is a single blank, one more value on which the two readings could differ.
        fx.pridej(QStringLiteral("sekce2"),
                  QStringLiteral("<%1><katalogoveCisloOdpadu><kod>170504</kod><nazev> </nazev></katalogoveCisloOdpadu>"
                                 "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>%2</%1>")
                      .arg(QString::fromLatin1(p.seznam), QString::fromUtf8(p.bilance)));
        // The partners' end: after the fixture's list; a second list before the wastes.
        for (const QString& k : kraje.split(QStringLiteral("</partnerSeq>"), Qt::SkipEmptyParts))
            fx.pridej(QStringLiteral("sekce2"), k + QStringLiteral("</partnerSeq>"));
        // The loop above cuts the text at the closing tag and puts the tag back on each piece,
        // because pridej accepts one element at a time. From here on the work is done on bytes, as
        // pridej can only append and the next entry has to be the first child of sekce2.
        QByteArray xml = fx.xml();
        // This entry has index 2 like the second partner of the fixture, so index 2 now occurs
        // twice, and the entry standing before the wastes is the first of the two.
        xml.replace("<sekce2>", "<sekce2><partnerSeq><partnerIndex>2</partnerIndex><partner><obcanObce><obecNazev>"
                                "Napřed</obecNazev></obcanObce></partner></partnerSeq>");
        Fill f = vypln(p.form, p.rok, xml, dir);
        // The form's document holds no list: the tables came from the walk.
        const TXmlElement sekce2 = f.form->XmlObjekt().FindChild(QStringLiteral("sekce2"));
        EXPECT_TRUE(DS_Prvky(sekce2, QStringLiteral("partnerSeq")).isEmpty());
        EXPECT_TRUE(DS_Prvky(sekce2, QString::fromLatin1(p.seznam)).isEmpty());

        // The same lists from the whole document of the same file.
        const QDomDocument cely = DA_LoadXmlDocument(dir.filePath(QStringLiteral("hlaseni.xml")));
        const TXmlElement celaSekce2 = TXmlElement(cely.documentElement()).Child(QStringLiteral("sekce2"));
        // A second data module gives separate components; filling the first one again would
        // overwrite the tables that are to be compared.
        std::unique_ptr<TdmReporty> dm = DS_VytvorDmReporty(p.rok);
        report::Report* rep = dm->Report(sablona(p.form));
        TfrxDBDataset* set = dm->Dataset(QStringLiteral("frxsetOdpProd"));
        TfrxDBDataset* av = dm->Dataset(QStringLiteral("frxsetOdpProdAv"));
        // Calls the fill of section 2 directly with the element from the complete document,
        // bypassing the form and its loading, and with the same edition and component names.
        if (p.form == Form::Prod)
            DS_VyplnSekci2OdpProd(DS_EdiceOdpProd(p.rok), rep, celaSekce2, set, {set});
        else if (p.form == Form::Av)
            DS_VyplnSekci2OdpProdAv(DS_EdiceOdpProdAv(p.rok), rep, celaSekce2, set, av, {set, av});
        else
            DS_VyplnSekci2OdpProdEl(DS_EdiceOdpProdEl(p.rok), rep, celaSekce2, set, {set});
        for (const char* komponenta : {"frxsetOdpProd", "frxsetOdpProdAv"}) {
            // The list 2 component is filled only by the vehicle form; for the other two there is
            // no such table to compare.
            if (p.form != Form::Av && QByteArray(komponenta) == "frxsetOdpProdAv") continue;
            const report::MemTable* chodem = f.table(komponenta);
            const auto* dokumentem = dynamic_cast<report::MemTable*>(dm->Dataset(QString::fromLatin1(komponenta))->DataSet());
            ASSERT_TRUE(chodem && dokumentem) << komponenta;
            ASSERT_EQ(chodem->rowCount(), dokumentem->rowCount()) << komponenta;
            // Guards against two equally empty tables. The producer form has 5 + 1 rows and the
            // equipment form 3 + 1, so both exceed 3, while list 3 of the vehicle form has exactly
            // 2 + 1 and gets the lower limit.
            EXPECT_GT(chodem->rowCount(), p.form == Form::Av ? 0 : 3) << komponenta;
            // The field names come from the table filled from the document, and both tables are
            // read by name, so the order of the columns plays no role.
            for (int r = 0; r < chodem->rowCount(); ++r)
                for (const QString& pole : dokumentem->fieldNames())
                    EXPECT_EQ(chodem->cell(r, pole).toString(), dokumentem->cell(r, pole).toString())
                        << komponenta << " row " << r << " " << pole.toStdString();
        }
        // The added waste's line is the last one, with its partner from the list's start.
        const report::MemTable* t = f.table(p.form == Form::Av ? "frxsetOdpProd" : "frxsetOdpProd");
        // The vehicle form got its added waste in odpadList3Seq, whose rows go to frxsetOdpProd as
        // well, so the same component holds the new last row for all three forms.
        EXPECT_EQ(t->cell(t->rowCount() - 1, QStringLiteral("ODP_KATALOG")).toString(), QStringLiteral("170504"));
    }
}

// An entry of the partner list whose index cannot be read: the partners after it still
// print, and one warning box says which entry it is and which rows print without a partner.
TEST_F(Fill_, AnUnreadablePartnerEntryIsPassedOverAndToldOnce) {
    // The common beginning of the warning: it gives the place of the entry, 2, and the text that
    // stands in its index. The end depends on the rows of each form.
    const QString uvod = QStringLiteral(
        "Seznam partnerů hlášení má položku, jejíž index partnera nelze přečíst: položka 2 („x“). Tato položka "
        "nepatří žádnému řádku; partneři ostatních položek se tisknou.");
    // radek counts from 0, while the rows named in the warning count from 1, so 4 here is the
    // fifth printed row. For the vehicle form the warning adds the list to the row number, since
    // both lists count from 1. Rows without any index are not named, such as the last one of its
    // list 2.
    const struct {
        Form form;
        const char* komponenta;  // the table with the row of a partner after the entry
        int radek;
        const char* partner;     // that row's partner
        const char* konec;       // the end of the warning
    } pripady[] = {
        // Row 2 names the entry's partner, row 4 an index of letters; row 5 partner 5.
        {Form::Prod, "frxsetOdpProd", 4, "(Firma) 111, O'Neil [puvIc] ' + 'x, Obec, ",
         " Bez partnera se tisknou řádky: 2, 4."},
        // List 2: row 3 an index beyond 32 bits, row 4 the entry's partner; list 3 row 1 partner 4.
        {Form::Av, "frxsetOdpProd", 0, "(Firma) 111, S55, Alfa, Dlouhá 12/3, Obec, 333, 444",
         " Bez partnera se tisknou řádky: 3 (list č. 2), 4 (list č. 2)."},
        // Every row names partner 1.
        {Form::El, "frxsetOdpProd", 0, "(Firma) 111, 222, Alfa, Dlouhá 12/3, Obec, 333, 444",
         " Každý řádek se tiskne se svým partnerem."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(koren(p.form));
        Fixture fx(p.form, 2021);
        QByteArray xml = fx.xml();
        // The opening tag of the entry is part of the searched text, because balance lines hold
        // the same partnerIndex element and must keep their 2. The check for exactly one match
        // ensures that the replacement changes the entry and nothing else.
        const QByteArray druhy = "<partnerSeq><partnerIndex>2</partnerIndex>";
        ASSERT_EQ(xml.count(druhy), 1);
        xml.replace(druhy, "<partnerSeq><partnerIndex>x</partnerIndex>");
        Boxes boxy;
        Fill f = vypln(p.form, 2021, xml, dir);
        EXPECT_EQ(f.cell(p.komponenta, p.radek, "PARTNER"), QString::fromUtf8(p.partner));
        // One box is expected for the whole fill, even for the vehicle form, whose two lists use
        // the same partners.
        ASSERT_EQ(boxy.shown.size(), 1);
        EXPECT_EQ(boxy.shown[0].text, uvod + QString::fromUtf8(p.konec));
        EXPECT_EQ(boxy.shown[0].caption, QStringLiteral("Upozornění"));
    }
    // A list whose every index reads: no box.
    Boxes boxy;
    Fill f = vypln(Form::Prod, 2021, Fixture(Form::Prod, 2021).xml(), dir);
    EXPECT_TRUE(boxy.shown.isEmpty());
}

// Entries of the partner list that repeat an index (the fixture's list holds the indexes
// 1 to 5, in this order): the rows of that index print the first entry's partner, as
// without the repeats, and one warning box names each index and the places of its entries.
TEST_F(Fill_, APartnerIndexThatComesTwiceIsToldOnceAndItsFirstEntryPrints) {
    // The town "Druhý" does not occur in the fixture, so it serves as a mark: if it turns up in a
    // PARTNER cell, a repeated entry was printed. The marker is filled with the index in each case
    // below.
    const QString druhy = QStringLiteral(
        "<partnerSeq><partnerIndex>%1</partnerIndex><partner><obcanObce><obecNazev>Druhý</obecNazev>"
        "<iczuj>999999</iczuj></obcanObce></partner></partnerSeq>");
    // Added entries take the places from 6 on. For the vehicle form the indexes 1, 4 and 1 become
    // places 6, 7 and 8, hence "1 (položky 1, 6, 8), 4 (položky 4, 7)". For the equipment form the
    // unreadable entry is at 6 and the repeat at 7. One repeated index and several have
    // differently worded sentences.
    const struct {
        Form form;
        int rok;
        QList<QString> pridane;  // the entries after the fixture's list
        const char* text;
    } pripady[] = {
        {Form::Prod, 2024, {druhy.arg(3)},
         "Seznam partnerů hlášení má více položek s indexem partnera 3: položky 3, 6. Řádky s tímto indexem se tisknou "
         "s partnerem první z nich."},
        {Form::Av, 2021, {druhy.arg(1), druhy.arg(4), druhy.arg(1)},
         "Seznam partnerů hlášení má více položek s týmž indexem partnera: indexy 1 (položky 1, 6, 8), 4 (položky 4, "
         "7). Řádky s takovým indexem se tisknou s partnerem první z jeho položek."},
        // With an entry whose index cannot be read, both are told in the one box.
        {Form::El, 2017,
         {QStringLiteral("<partnerSeq><partnerIndex>x</partnerIndex></partnerSeq>"), druhy.arg(1)},
         "Seznam partnerů hlášení má položku, jejíž index partnera nelze přečíst: položka 6 („x“). Tato položka "
         "nepatří žádnému řádku; partneři ostatních položek se tisknou. Každý řádek se tiskne se svým partnerem. "
         "Seznam partnerů hlášení má více položek s indexem partnera 1: položky 1, 7. Řádky s tímto indexem se "
         "tisknou s partnerem první z nich."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(koren(p.form)) + " " + std::to_string(p.rok));
        // This catcher stays alive while the one below takes over the hook, and it is asked only
        // about the first fill.
        Boxes bez;
        // The reference without repeated entries. Its tables belong to its own data module, so the
        // second fill, which overwrites the file, leaves them as they are.
        Fill jednou = vypln(p.form, p.rok, Fixture(p.form, p.rok).xml(), dir);
        EXPECT_TRUE(bez.shown.isEmpty());
        Fixture fx(p.form, p.rok);
        for (const QString& e : p.pridane) fx.pridej(QStringLiteral("sekce2"), e);
        Boxes boxy;
        Fill f = vypln(p.form, p.rok, fx.xml(), dir);
        ASSERT_EQ(boxy.shown.size(), 1);
        EXPECT_EQ(boxy.shown[0].text, QString::fromUtf8(p.text));
        EXPECT_EQ(boxy.shown[0].caption, QStringLiteral("Upozornění"));
        EXPECT_EQ(boxy.shown[0].flags, RIdiro::MB_ICONWARNING);
        for (const char* komponenta : {"frxsetOdpProd", "frxsetOdpProdAv"}) {
            if (p.form != Form::Av && QByteArray(komponenta) == "frxsetOdpProdAv") continue;
            const report::MemTable* t = f.table(komponenta);
            // Checked before the cells are read: a repeated entry may neither add nor remove a
            // row.
            ASSERT_EQ(t->rowCount(), jednou.table(komponenta)->rowCount()) << komponenta;
            for (int r = 0; r < t->rowCount(); ++r) {
                // Compared with the reference and not with fixed texts, so the check covers all
                // rows of the three editions, including those with no partner.
                EXPECT_EQ(f.cell(komponenta, r, "PARTNER"), jednou.cell(komponenta, r, "PARTNER")) << komponenta << r;
                EXPECT_FALSE(f.cell(komponenta, r, "PARTNER").contains(QStringLiteral("Druhý"))) << komponenta << r;
            }
        }
    }
}

// --- Producer lists ---------------------------------------------------------------------

TEST_F(Fill_, TheWasteBalanceTable) {
    for (int y : kRoky) {
        SCOPED_TRACE(y);
        Fill f = vypln(Form::Prod, y, Fixture(Form::Prod, y).xml(), dir);
        report::MemTable* t = f.table("frxsetOdpProd");
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->rowCount(), 5);
        // The numbering runs through the whole table and does not start again with the second
        // waste at row 3.
        for (int r = 0; r < 5; ++r) EXPECT_EQ(f.cell("frxsetOdpProd", r, "TAB2_ID"), QString::number(r + 1));
        // A number with a fraction prints with six decimals, 12.5 as "12,500000", and one without
        // prints none, 1500 as "1 500"; thousands are separated. A text that is no number prints
        // the error mark, and a missing element leaves the cell empty.
        EXPECT_EQ(f.cell("frxsetOdpProd", 0, "MNOZSTVI_CELKEM"), QStringLiteral("12,500000"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 1, "MNOZSTVI_CELKEM"), QStringLiteral("1 234,500000"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 2, "MNOZSTVI_CELKEM"), QStringLiteral("1 500"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 3, "MNOZSTVI_CELKEM"), QStringLiteral("#CHYBA"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 4, "MNOZSTVI_CELKEM"), QString());
        // The row has only the partial quantity zTohoDleSloupce7, which goes to its own column
        // while the total stays empty.
        EXPECT_EQ(f.cell("frxsetOdpProd", 4, "MNOZSTVI_MINUS"), QStringLiteral("5"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 0, "ODP_KATEGORIE"), QStringLiteral("O/N"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 2, "ODP_KATALOG"), QStringLiteral("200301"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 1, "CISLO_OSVEDCENI"), QStringLiteral("OSV-1"));
        // A partner index of letters: no partner, the row printed.
        EXPECT_EQ(f.cell("frxsetOdpProd", 3, "PARTNER"), QString());
        // The name must come out unchanged here too. In the 2016 text the missing parts leave
        // doubled commas, whereas the later form leaves them out together with their separators.
        EXPECT_EQ(f.cell("frxsetOdpProd", 4, "PARTNER"),
                  y == 2016 ? QStringLiteral("111,, O'Neil [puvIc] ' + 'x,, Obec,, ")
                            : QStringLiteral("(Firma) 111, O'Neil [puvIc] ' + 'x, Obec, "));
        EXPECT_EQ(f.cell("frxsetOdpProd", 1, "PARTNER"),
                  y == 2016 ? QStringLiteral("CZ, Česko,, Alfa, Dlouhá 12/3, 333, Obec, 444")
                            : QStringLiteral(
                                  "(Subjekt bez IČO) CZ, Česko, 222, Alfa, Dlouhá 12/3, 333, Obec, 444"));
        EXPECT_TRUE(f.visible(2));
    }
}

TEST_F(Fill_, LongPartnerTextsAreCutToTheEditionsLength) {
    // The name alone is longer than both limits, so the text is cut whatever stands before it. The
    // path below reaches the first partner, which is the one of row 0.
    const QString dlouhy(600, QLatin1Char('x'));
    for (int y : {2016, 2024}) {
        Fill f = vypln(Form::Prod, y,
                       Fixture(Form::Prod, y)
                           .nahrad(QStringLiteral("sekce2/partnerSeq/partner/subjekt/nazev"),
                                   QStringLiteral("<nazev>%1</nazev>").arg(dlouhy))
                           .xml(),
                       dir);
        EXPECT_EQ(f.cell("frxsetOdpProd", 0, "PARTNER").size(), y == 2016 ? 200 : 500);
    }
}

TEST_F(Fill_, EmptySectionsHideTheirPages) {
    for (int y : kRoky) {
        SCOPED_TRACE(y);
        // A pretty-printed empty section counts as empty.
        Fixture fx(Form::Prod, y);
        // Three ways for a section to have nothing to print: sekce2 and sekce4 stay as empty
        // elements, sekce3 and sekce5 are missing. All of them must hide their page.
        fx.prazdny(QStringLiteral("sekce2")).bez(QStringLiteral("sekce3")).prazdny(QStringLiteral("sekce4"));
        QByteArray xml = fx.bez(QStringLiteral("sekce5")).xml(true);
        // Puts a line break and blanks between the tags of sekce2, so that the element has a text
        // node and no child elements.
        xml.replace("<sekce2/>", "<sekce2>\n    \n  </sekce2>");
        Fill f = vypln(Form::Prod, y, xml, dir);
        EXPECT_TRUE(f.visible(1));
        for (int p = 2; p <= 5; ++p) EXPECT_FALSE(f.visible(p)) << p;
        // Even for an empty section the component gets a table with its nine fields, so whatever
        // reads the fields by name finds them. The variable of list 5 is likewise set to an empty
        // string and not left undefined.
        ASSERT_NE(f.table("frxsetOdpProd"), nullptr);
        EXPECT_EQ(f.table("frxsetOdpProd")->rowCount(), 0);
        EXPECT_EQ(f.table("frxsetOdpProd")->fieldNames().size(), 9);
        EXPECT_EQ(f.var("list5PocetPuvodcu"), q(QString()));

        // Section 2 of the vehicle form feeds two lists, so its absence hides pages 2 and 3
        // together. Page 4 stays, because sekce4 is untouched.
        Fill av = vypln(
            Form::Av, y,
            Fixture(Form::Av, y).bez(QStringLiteral("sekce2")).bez(QStringLiteral("sekce5")).xml(), dir);
        EXPECT_FALSE(av.visible(2));
        EXPECT_FALSE(av.visible(3));
        EXPECT_TRUE(av.visible(4));
        EXPECT_FALSE(av.visible(5));
        Fill el = vypln(Form::El, y, Fixture(Form::El, y).prazdny(QStringLiteral("sekce2")).xml(), dir);
        EXPECT_FALSE(el.visible(2));
    }
}

TEST_F(Fill_, TheSludgeSheets) {
    for (int y : kRoky) {
        SCOPED_TRACE(y);
        Fill f = vypln(Form::Prod, y, Fixture(Form::Prod, y).xml(), dir);
        EXPECT_TRUE(f.visible(3));
        // The oldest edition has a single sheet in variables and no table rows to count, so its
        // checks stand alone. The fixture leaves out the termotolerant bacteria for this year, and
        // kalTermoMin must be an empty string.
        if (y == 2016) {
            EXPECT_EQ(f.var("kalpH"), q(QStringLiteral("7,200000")));
            EXPECT_EQ(f.var("kalSusina"), q(QStringLiteral("35")));
            EXPECT_EQ(f.var("kalEnterMax"), q(QStringLiteral("20")));
            EXPECT_EQ(f.var("kalSalmNeg"), q(QStringLiteral("4")));
            EXPECT_EQ(f.var("kalTermoMin"), q(QString()));
            continue;
        }
        ASSERT_EQ(f.table("frxSetOdpProd_Kaly")->rowCount(), 2);
        EXPECT_EQ(f.cell("frxSetOdpProd_Kaly", 0, "KodOdp"), QStringLiteral("190805"));
        EXPECT_EQ(f.cell("frxSetOdpProd_Kaly", 1, "KodOdp"), QStringLiteral("190812"));
        // The first sheet has Escherichia coli with maximum 2 and enterococci with maximum 20.
        // Type and value must come from the same indicator, so the name and the 20 are checked
        // together.
        EXPECT_EQ(f.cell("frxSetOdpProd_Kaly", 0, "typMikroBioUkazatelu"), QStringLiteral("Enterokoky"));
        EXPECT_EQ(f.cell("frxSetOdpProd_Kaly", 0, "kalMikroBioMax"), QStringLiteral("20"));
        EXPECT_EQ(f.cell("frxSetOdpProd_Kaly", 1, "typMikroBioUkazatelu"),
                  QStringLiteral("Escherichia coli"));
        EXPECT_EQ(f.cell("frxSetOdpProd_Kaly", 0, "kalPh"), QStringLiteral("7,200000"));
        EXPECT_EQ(f.cell("frxSetOdpProd_Kaly", 0, "kalCd"), QStringLiteral("1 234,500000"));
        EXPECT_EQ(f.cell("frxSetOdpProd_Kaly", 0, "kalPau"), QStringLiteral("0,250000"));
        EXPECT_EQ(f.cell("frxSetOdpProd_Kaly", 0, "kalTermoMax"), QStringLiteral("9"));
        EXPECT_EQ(f.cell("frxSetOdpProd_Kaly", 0, "typSubjektu"),
                  QStringLiteral("Provozovatel zařízení na úpravu kalů ve smyslu § 32 písm. b)zákona"));
    }
    // The function returns an empty text for an empty input and gives back unchanged a text it has
    // no translation for, so an unknown kind is printed as written instead of being lost.
    EXPECT_EQ(p_VratTextTypuSubjektu(QString()), QString());
    EXPECT_EQ(p_VratTextTypuSubjektu(QStringLiteral("provozovatel_cov_provadi_upravu_kalu")),
              QStringLiteral("provozovatel_cov_provadi_upravu_kalu"));
}

TEST_F(Fill_, TheLandfill) {
    for (int y : kRoky) {
        SCOPED_TRACE(y);
        Fill f = vypln(Form::Prod, y, Fixture(Form::Prod, y).xml(), dir);
        // The fixture has the standardni element, which selects the single-group landfill: one
        // answer is Ano, the other Ne, and the variables of the multi-group kind, such as
        // skaSIOKapM3, are empty strings.
        EXPECT_EQ(f.var("skaJedVybrana"), q(QStringLiteral("Ano")));
        EXPECT_EQ(f.var("skaViceVybrana"), q(QStringLiteral("Ne")));
        EXPECT_EQ(f.var("skaOzn"), q(QStringLiteral("S-OO3 O'Hara")));
        EXPECT_EQ(f.var("skaJedKapM3"), q(QStringLiteral("1 234")));
        EXPECT_EQ(f.var("skaJedKapT"), q(QStringLiteral("0,500000")));
        // A whole number beyond the signed 32-bit range is no number of the report.
        EXPECT_EQ(f.var("skaFinRez"), q(QStringLiteral("#CHYBA")));
        EXPECT_EQ(f.var("skaKopieVypisu"), q(QStringLiteral("vypis.pdf")));
        EXPECT_EQ(f.var("skaSIOKapM3"), q(QString()));
        // The fixture gives zaplacenePoplatky in every edition, but its variable is checked only
        // from 2021. The older editions take their amounts from tabulka2, where a missing fee
        // element leaves an empty string.
        if (y >= 2021) {
            EXPECT_EQ(f.var("skaPoplatky"), q(QStringLiteral("2 500,750000")));
        } else {
            EXPECT_EQ(f.var("skaUlozCelkem"), q(QStringLiteral("100")));
            EXPECT_EQ(f.var("skaRizUhraCelkem"), q(QStringLiteral("2,500000")));
            EXPECT_EQ(f.var("skaZPoplCelkem"), q(QString()));
        }
    }
}

TEST_F(Fill_, AZeroLandfillReportWinsFrom2023) {
    // A multi-group landfill with three situations: a group with both capacities, a group marked
    // as absent, and a group with the volume only. The reserve is 0, which has to print as 0 and
    // not as a missing value.
    const QString nulove = QStringLiteral(
        "<sekce4Nulove><tabulka1><skladky><skladkaOdpVyber><viceskupinova><sio><je><kapacita><"
        "volnaKapacitaM3>"
        "1234.5</volnaKapacitaM3><volnaKapacitaT>7</volnaKapacitaT></kapacita></je></sio><sno><neni/></sno>"
        "<soo><je><kapacita><volnaKapacitaM3>5</volnaKapacitaM3></kapacita></je></soo></viceskupinova>"
        "</skladkaOdpVyber></skladky><stavFinancniRezervy>0</stavFinancniRezervy></tabulka1></sekce4Nulove>");
    for (int y : {2021, 2023, 2024}) {
        SCOPED_TRACE(y);
        // An empty path adds the section under the root, next to the sekce4 of the fixture, so the
        // edition has to choose between the two.
        Fill f = vypln(Form::Prod, y, Fixture(Form::Prod, y).pridej(QString(), nulove).xml(), dir);
        if (y == 2021) {
            EXPECT_EQ(f.var("skaJedVybrana"), q(QStringLiteral("Ano")));
            continue;
        }
        // The chosen section replaces the other one completely. The landfill mark and the name of
        // the attached file exist only in sekce4, and they must be empty here, not mixed in from
        // there.
        EXPECT_EQ(f.var("skaJedVybrana"), q(QStringLiteral("Ne")));
        EXPECT_EQ(f.var("skaViceVybrana"), q(QStringLiteral("Ano")));
        EXPECT_EQ(f.var("skaOzn"), q(QString()));
        EXPECT_EQ(f.var("skaSIOKapM3"), q(QStringLiteral("1 234,500000")));
        EXPECT_EQ(f.var("skaSNOKapM3"), q(QString()));
        EXPECT_EQ(f.var("skaSOOKapM3"), q(QStringLiteral("5")));
        EXPECT_EQ(f.var("skaFinRez"), q(QStringLiteral("0")));
        EXPECT_EQ(f.var("skaKopieVypisu"), q(QString()));
        // The zero report alone also prints the page.
        Fill n =
            vypln(Form::Prod, y,
                  Fixture(Form::Prod, y).bez(QStringLiteral("sekce4")).pridej(QString(), nulove).xml(), dir);
        // The page depends on either of the two sections being present, so a report without sekce4
        // does not lose it.
        EXPECT_TRUE(n.visible(4));
        EXPECT_EQ(n.var("skaViceVybrana"), q(QStringLiteral("Ano")));
    }
}

TEST_F(Fill_, ListFiveOfTheProducerReport) {
    Fill f = vypln(Form::Prod, 2024, Fixture(Form::Prod, 2024).xml(), dir);
    EXPECT_EQ(f.var("list5PocetPuvodcu"), q(QStringLiteral("12")));
    EXPECT_EQ(f.var("list5PlatbaObcanu"), q(QStringLiteral("ANO")));
    EXPECT_EQ(f.var("list5StavebniOdpady"), q(QStringLiteral("NE")));
    EXPECT_EQ(f.var("list5SberTextilu"), q(QString()));
    EXPECT_TRUE(f.visible(5));
    // A word that is neither of the known logical values leaves the variable empty. It is not
    // printed as NE, which would state something that the report does not say.
    Fill y = vypln(Form::Prod, 2024,
                   Fixture(Form::Prod, 2024)
                       .nahrad(QStringLiteral("sekce5/systemNakladaniSOdpadyVObci/platbaObcanuPodleMnozstvi"),
                               QStringLiteral("<platbaObcanuPodleMnozstvi>yes</platbaObcanuPodleMnozstvi>"))
                       .xml(),
                   dir);
    EXPECT_EQ(y.var("list5PlatbaObcanu"), q(QString()));
}

// --- Vehicle and equipment lists ---------------------------------------------------------

TEST_F(Fill_, TheVehicleLists) {
    for (int y : kRoky) {
        SCOPED_TRACE(y);
        Fill f = vypln(Form::Av, y, Fixture(Form::Av, y).xml(), dir);
        // Of the two components, frxsetOdpProdAv holds list 2 with five rows and frxsetOdpProd
        // holds list 3 with two. Each list has its own numbering from 1.
        ASSERT_EQ(f.table("frxsetOdpProdAv")->rowCount(), 5);
        for (int r = 0; r < 5; ++r) EXPECT_EQ(f.cell("frxsetOdpProdAv", r, "ID"), QString::number(r + 1));
        ASSERT_EQ(f.table("frxsetOdpProd")->rowCount(), 2);
        EXPECT_EQ(f.cell("frxsetOdpProd", 0, "ID"), QStringLiteral("1"));
        // Quantities of the vehicle form have three decimals, "1 234,500", where the producer and
        // equipment forms print six.
        EXPECT_EQ(f.cell("frxsetOdpProdAv", 0, "MNOZSTVI_PLUS"), QStringLiteral("1 234,500"));
        EXPECT_EQ(f.cell("frxsetOdpProdAv", 0, "ODP_NAZEV"), QStringLiteral("Škoda"));
        EXPECT_EQ(f.cell("frxsetOdpProdAv", 2, "ODP_NAZEV"), QStringLiteral("Autovraky"));
        EXPECT_EQ(f.cell("frxsetOdpProdAv", 2, "MNOZSTVI_MINUS"), QStringLiteral("12"));
        // An index beyond the 32-bit range: no partner, the row printed.
        EXPECT_EQ(f.cell("frxsetOdpProdAv", 2, "PARTNER"), QString());
        // The line gives plus 1 and minus 2 at once; the plus is printed and the minus cell stays
        // empty.
        EXPECT_EQ(f.cell("frxsetOdpProdAv", 3, "MNOZSTVI_PLUS"), QStringLiteral("1"));
        EXPECT_EQ(f.cell("frxsetOdpProdAv", 3, "MNOZSTVI_MINUS"), QString());
        // Column 9 has two sources: the certificate number in row 0 and, when there is none, the
        // piece count in row 1. List 3 does not use the count, so its line with 9 pieces leaves
        // the cell empty.
        EXPECT_EQ(f.cell("frxsetOdpProdAv", 0, "SLOUPEC9"), QStringLiteral("OSV-1"));
        EXPECT_EQ(f.cell("frxsetOdpProdAv", 1, "SLOUPEC9"), QStringLiteral("17"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 1, "SLOUPEC9"), QString());
        EXPECT_EQ(f.cell("frxsetOdpProd", 0, "ODP_NAZEV"), QStringLiteral("Pneumatiky"));
        // Partner 4 has only an ics, which makes it the one that tells the three texts apart:
        // 2016, 2017 to 2020 without S55, and from 2021 with it.
        EXPECT_EQ(f.cell("frxsetOdpProd", 0, "PARTNER"),
                  y == 2016   ? QStringLiteral("111,, Alfa, Dlouhá 12/3, Obec, 333, 444")
                  : y <= 2020 ? QStringLiteral("(Firma) 111, Alfa, Dlouhá 12/3, Obec, 333, 444")
                              : QStringLiteral("(Firma) 111, S55, Alfa, Dlouhá 12/3, Obec, 333, 444"));

        EXPECT_EQ(f.var("p4_radek1"), q(QStringLiteral("1 500")));
        EXPECT_EQ(f.var("p4_radek2"), q(QStringLiteral("12,500")));
        // The source value 1234.5678 is rounded, not cut: cutting would give 1 234,567.
        EXPECT_EQ(f.var("p4_radek3"), q(QStringLiteral("1 234,568")));
        EXPECT_EQ(f.var("p4_radek4"), q(QStringLiteral("12")));
        EXPECT_EQ(f.var("p4_radek5"), q(QStringLiteral("#CHYBA")));
        EXPECT_EQ(f.var("p5_radek1"), q(QStringLiteral("100")));
        // The fixture numbers its values by row and column, so 7.3 here confirms row 7, column 3.
        // Row 8 has no element in the fixture and must be an empty string, and the rows after it
        // must not move up.
        EXPECT_EQ(f.var("p5_radek7_3"), q(QStringLiteral("7,300")));
        EXPECT_EQ(f.var("p5_radek8_1"), q(QString()));
        EXPECT_EQ(f.var("p5_radek10_2"), q(QStringLiteral("10,200")));
    }
}

TEST_F(Fill_, AVehicleListFourWithOnlyTheTargets) {
    Fill f = vypln(Form::Av, 2024,
                   Fixture(Form::Av, 2024)
                       .bez(QStringLiteral("sekce4/pocetAHmotnost"))
                       .bez(QStringLiteral("sekce4/zpusobNakladani"))
                       .bez(QStringLiteral("sekce5"))
                       .xml(),
                   dir);
    // The variables of the removed parts are still set, each to an empty string. The two targets
    // in rows 14 and 15 are enough to keep the page, while the missing sekce5 hides page 5.
    for (int r = 1; r <= 13; ++r)
        EXPECT_EQ(f.rep->variableValue(QStringLiteral("p4_radek%1").arg(r)), q(QString())) << r;
    EXPECT_EQ(f.var("p4_radek14"), q(QStringLiteral("95,500")));
    EXPECT_EQ(f.var("p4_radek15"), q(QStringLiteral("85")));
    EXPECT_TRUE(f.visible(4));
    EXPECT_FALSE(f.visible(5));
}

TEST_F(Fill_, TheEquipmentBalance) {
    for (int y : kRoky) {
        SCOPED_TRACE(y);
        Fill f = vypln(Form::El, y, Fixture(Form::El, y).xml(), dir);
        ASSERT_EQ(f.table("frxsetOdpProd")->rowCount(), 3);
        EXPECT_EQ(f.cell("frxsetOdpProd", 0, "MNOZSTVI_PLUS"), QStringLiteral("1 234,500000"));
        // The first line has 1 in the partial quantity beside the total, and only the total
        // prints. The second line has no total, so its partial quantity appears in the minus
        // column.
        EXPECT_EQ(f.cell("frxsetOdpProd", 0, "MNOZSTVI_MINUS"), QString());
        EXPECT_EQ(f.cell("frxsetOdpProd", 1, "MNOZSTVI_MINUS"), QStringLiteral("0,250000"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 2, "MNOZSTVI_PLUS"), QStringLiteral("12 000"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 0, "ODP_KATEGORIE"), QStringLiteral("N/O"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 2, "ODP_KATALOG"), QString());
        EXPECT_EQ(f.cell("frxsetOdpProd", 2, "ODP_ELSKUP"), QStringLiteral("SK4"));
        // Each line carries P-7 from before 2016 and N-8 from after; the older certificate is the
        // one printed.
        EXPECT_EQ(f.cell("frxsetOdpProd", 0, "CISLO_OSVEDCENI"), QStringLiteral("P-7"));
        EXPECT_EQ(f.cell("frxsetOdpProd", 2, "ID"), QStringLiteral("3"));
    }
    // The path reaches only the first balance line of the first waste. The row after it still
    // prints its partner, so an index of letters affects its own row alone.
    Fill a = vypln(Form::El, 2024,
                   Fixture(Form::El, 2024)
                       .nahrad(QStringLiteral("sekce2/odpadSeq/bilanceSeq/partnerIndex"),
                               QStringLiteral("<partnerIndex>A</partnerIndex>"))
                       .xml(),
                   dir);
    EXPECT_EQ(a.cell("frxsetOdpProd", 0, "PARTNER"), QString());
    EXPECT_EQ(a.cell("frxsetOdpProd", 1, "PARTNER"),
              QStringLiteral("(Firma) 111, 222, Alfa, Dlouhá 12/3, Obec, 333, 444"));
}

TEST(Tabulka, BlankingTouchesOnlyTheRowBeingInserted) {
    // Each field is given with its name and its length. Writing "abcdef" to a field of length 3
    // keeps "abc", which is how long partner texts are cut in the forms.
    TTabulkaOdp t({{"A", 3}, {"B", 5}});
    t.Append();
    t.SetString("A", QStringLiteral("abcdef"));
    EXPECT_EQ(t.cell(0, QStringLiteral("A")).toString(), QStringLiteral("abc"));
    t.Post();
    // After Post no row is being inserted, so the call must leave the stored row as it is. Between
    // Append and Post, as in the second part, it clears the new row.
    p_VymazHodnotyZaznamu(&t);
    EXPECT_EQ(t.cell(0, QStringLiteral("A")).toString(), QStringLiteral("abc"));
    t.Append();
    t.SetString("B", QStringLiteral("x"));
    p_VymazHodnotyZaznamu(&t);
    EXPECT_EQ(t.cell(1, QStringLiteral("B")).toString(), QString());
    // The second row has not been posted yet, so it can be read by its position but is not
    // counted.
    EXPECT_EQ(t.RecordCount(), 1);
    // A null table is accepted and ignored; the test passes if the call returns.
    p_VymazHodnotyZaznamu(nullptr);
}

TEST_F(Fill_, FormsBuiltWithoutSomeOfTheirComponents) {
    const QString path = dir.filePath(QStringLiteral("bez.xml"));
    {
        // The braces end the life of the QFile, which closes it and writes its buffer out before
        // the form opens the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Fixture(Form::Av, 2024).xml());
    }
    auto dm = DS_VytvorDmReporty(2024);
    report::Report* rep = dm->Report(QStringLiteral("repOdpProdAv"));
    // Without the list-2 component lists 2 and 3 are skipped; the list-3 table keeps its empty data.
    auto av =
        THlaseniF_ODP_PROD_AVEdice<2024>::Create(path, dm->Dataset(QStringLiteral("frxsetOdpProd")), nullptr);
    // The fill is called right after Create, without the second binding and the import that vypln
    // adds, so the construction alone is enough for it.
    av->p_VyplnReport(rep);
    auto* empty = dynamic_cast<report::MemTable*>(dm->Dataset(QStringLiteral("frxsetOdpProd"))->DataSet());
    // The component that was given has a table even though its list was skipped, so what prints
    // from it finds an empty table and no null pointer. The variables of lists 4 and 5 are filled
    // as usual.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->rowCount(), 0);
    EXPECT_EQ(rep->variableValue(QStringLiteral("p4_radek1")), q(QStringLiteral("1 500")));
    EXPECT_EQ(rep->variableValue(QStringLiteral("p5_radek1")), q(QStringLiteral("100")));

    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Fixture(Form::Prod, 2019).xml());
    }
    // The file now holds a producer report of 2019, so a new data module of that edition is
    // needed.
    auto dm2 = DS_VytvorDmReporty(2019);
    report::Report* rep2 = dm2->Report(QStringLiteral("repOdpProd"));
    auto prod =
        THlaseniF_ODP_PRODEdice<2019>::Create(path, dm2->Dataset(QStringLiteral("frxsetOdpProd")), nullptr);
    prod->p_VyplnReport(rep2);
    EXPECT_FALSE(rep2->page(3)->Visible);  // no sludge component: no sludge sheets
    EXPECT_TRUE(rep2->page(2)->Visible);
    // The year is read from rok in section 1, while version and revision come from the attributes
    // of the root.
    EXPECT_EQ(prod->GetSekce1()->Rok(), 2019u);
    EXPECT_EQ(prod->Verze(), QStringLiteral("2019"));
    EXPECT_EQ(prod->Revize(), QStringLiteral("3"));
}

TEST_F(Fill_, BalanceEdgeCases) {
    // The first waste has no balance line at all. The second has a category with an unknown third
    // part, one line with both quantities and both certificates, and one line that is completely
    // empty.
    const QString extra = QStringLiteral(
        "<odpadSeq><katalogoveCisloOdpadu><kod>999999</kod></katalogoveCisloOdpadu></odpadSeq>"
        "<odpadSeq><katalogoveCisloOdpadu><kod>170504</kod><nazev>Zemina</nazev></katalogoveCisloOdpadu>"
        "<kategorieOdpaduVyberVycet>O_N_X</kategorieOdpaduVyberVycet><bilanceSeq><mnozstviOdpadu><celkem>1"
        "</celkem><zTohoDleSloupce7>2</zTohoDleSloupce7></"
        "mnozstviOdpadu><osvedceniPred01012016><cisloOsvedceni>"
        "A1</cisloOsvedceni></osvedceniPred01012016><osvedceniPo01012016><cisloOsvedceni>B2</cisloOsvedceni>"
        "</osvedceniPo01012016></bilanceSeq><bilanceSeq/></odpadSeq>");
    // Wrapped in another element, the same wastes are not direct children of sekce2 and must not
    // be found, so a search through all descendants would fail here.
    Fill f = vypln(Form::Prod, 2024,
                   Fixture(Form::Prod, 2024)
                       .pridej(QStringLiteral("sekce2"), QStringLiteral("<x>%1</x>").arg(extra))
                       .xml(),
                   dir);
    // The wrapper element is no waste: only the five rows of the fixture.
    EXPECT_EQ(f.table("frxsetOdpProd")->rowCount(), 5);
    Fixture fx(Form::Prod, 2024);
    QDomDocument d;
    ASSERT_TRUE(d.setContent(QStringLiteral("<x>%1</x>").arg(extra)));
    // Adds the two wastes one at a time as direct children, each written back to text, because
    // pridej parses a fragment with a single root element.
    for (QDomElement e = d.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QString s;
        QTextStream ts(&s);
        e.save(ts, -1);
        fx.pridej(QStringLiteral("sekce2"), s);
    }
    Fill g = vypln(Form::Prod, 2024, fx.xml(), dir);
    // The fixture's five rows and the two lines of the second added waste.
    ASSERT_EQ(g.table("frxsetOdpProd")->rowCount(), 7);  // the waste without balance adds no row
    EXPECT_EQ(g.cell("frxsetOdpProd", 5, "ODP_KATALOG"), QStringLiteral("170504"));
    // O_N_X prints as O/N, so the unknown third part is dropped and raises no error.
    EXPECT_EQ(g.cell("frxsetOdpProd", 5, "ODP_KATEGORIE"), QStringLiteral("O/N"));
    EXPECT_EQ(g.cell("frxsetOdpProd", 5, "MNOZSTVI_CELKEM"), QStringLiteral("1"));
    EXPECT_EQ(g.cell("frxsetOdpProd", 5, "MNOZSTVI_MINUS"), QString());
    EXPECT_EQ(g.cell("frxsetOdpProd", 5, "CISLO_OSVEDCENI"), QStringLiteral("A1"));
    // An empty balance line still makes a row with its number 7, unlike a waste without any
    // balance line.
    EXPECT_EQ(g.cell("frxsetOdpProd", 6, "MNOZSTVI_CELKEM"), QString());
    EXPECT_EQ(g.cell("frxsetOdpProd", 6, "TAB2_ID"), QStringLiteral("7"));

    // A section with partners only prints both vehicle lists without rows.
    QString partneriOnly = QStringLiteral("<sekce2>%1</sekce2>").arg(partneri());
    Fill a = vypln(Form::Av, 2024,
                   Fixture(Form::Av, 2024).nahrad(QStringLiteral("sekce2"), partneriOnly).xml(), dir);
    // The section is not empty, since it has partners, so both pages print. Their tables have no
    // rows but keep the nine fields.
    EXPECT_TRUE(a.visible(2));
    EXPECT_TRUE(a.visible(3));
    EXPECT_EQ(a.table("frxsetOdpProdAv")->rowCount(), 0);
    EXPECT_EQ(a.table("frxsetOdpProd")->rowCount(), 0);
    EXPECT_EQ(a.table("frxsetOdpProd")->fieldNames().size(), 9);
}

// The partners of a long list found by their index as the walk of the list finds them (the
// first entry of an index; those after an index that is no number too), each
// without reading the list again: 20,000 partners in reverse order, every one of them
// looked up, within a budget of processor time that a walk of the list per row (200
// million entries read) is far past.
TEST(PartnerText, ALongListIsReadOnceAndEveryPartnerFoundByItsIndex) {
    // In reverse order partner i stands at place 20001 - i. A walk of the list for each of them
    // would read about 10,000 entries on average, which is the 200 million in total.
    const int partneru = 20000;
    QString xml;
    for (int i = partneru; i >= 1; --i)
        xml += QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner><subjekt><ic>%2</ic>"
                              "<nazev>Partner %1</nazev></subjekt></partner></partnerSeq>")
                   .arg(i)
                   .arg(100000 + i);
    // A second entry of index 1 (not found: the first one is), one whose index is no
    // number and one after it (found).
    xml += QStringLiteral("<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>9</ic><nazev>Druhý</nazev>"
                          "</subjekt></partner></partnerSeq><partnerSeq><partnerIndex>?</partnerIndex></partnerSeq>"
                          "<partnerSeq><partnerIndex>%1</partnerIndex><partner><subjekt><ic>9</ic><nazev>Za koncem"
                          "</nazev></subjekt></partner></partnerSeq>")
               .arg(partneru + 1);
    // The text is parsed here, before the measured function, which then works on the finished
    // document.
    QDomDocument d;
    ASSERT_TRUE(d.setContent(QStringLiteral("<sekce2>%1</sekce2>").arg(xml)));
    // The function runs in a child, so its processor time can be measured apart from the other
    // tests. It reports through its exit code and the text in said, which the checks below print
    // on failure.
    const nerta::testing::ChildResult r = nerta::testing::runInChild(
        [&](QString& said) {
            const TPartneriHlaseni partneri(DS_Prvky(TXmlElement(d.documentElement()), QStringLiteral("partnerSeq")));
            int spatne = 0;
            for (int i = 1; i <= partneru; ++i) {
                const QString t = DS_PartnerRadku(QString::number(i), partneri, TPartnerVarianta::V2021);
                // The ic is derived from the index, so a wrong partner cannot pass: for index 5
                // the text must begin with "(Firma) 100005, Partner 5,". For index 1 this also
                // shows that the first entry was taken and not the later one with ic 9.
                if (!t.startsWith(QStringLiteral("(Firma) %1, Partner %2,").arg(100000 + i).arg(i))) {
                    // Only the first three wrong answers are written out, to keep the message
                    // readable when all of them fail.
                    if (++spatne <= 3) said += QStringLiteral("%1: %2; ").arg(i).arg(t);
                }
            }
            // This partner stands behind the entry with a question mark as its index, so it is
            // found only if the reading goes on past that entry.
            if (!DS_PartnerRadku(QString::number(partneru + 1), partneri, TPartnerVarianta::V2021)
                     .startsWith(QStringLiteral("(Firma) 9, Za koncem"))) {
                said += QStringLiteral("the partner after an unreadable index was not found; ");
                ++spatne;
            }
            return spatne == 0 ? 0 : 1;
        },
        120000);
    // Checked before the time, since a child that ended early would use little time and would
    // otherwise look fast.
    EXPECT_TRUE(r.exited && r.code == 0) << r.describe().toStdString();
    printf("partner look-ups: %lld ms of processor\n", qlonglong(r.cpuMs));
    // The limit is on processor time and not on elapsed time, so waiting for a busy machine does
    // not count against it.
    EXPECT_LE(r.cpuMs, 3000) << r.describe().toStdString();
}
