// The report helpers, the element view and the code lists.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "DAerror.h"
#include "../../../platform/report/tests/ReportTestUtil.h"
#include "ReaderTestUtil.h"
#include "ReportModel.h"
#include "ReportTemplate.h"
#include "dReporty.h"
#include "uCteckaTypy.h"
#include "uHlaseni.h"

namespace {

// One row of the number table below: the arguments of p_NaformatujCislo in their order, then the
// text they must give. The texts are narrow UTF-8 strings, so both go through fromUtf8 before they
// are used.
struct CisloCase {
    const char* input;
    bool group;
    // Digits wanted after the comma. The value -1 keeps the digits as they came: "1.23456" gives
    // "1,23456".
    int decimals;
    bool quoted;
    const char* expected;
};

}  // namespace

TEST(ReportHelpers, NaformatujCislo) {
    // Input takes a comma or a point, output uses a comma. Without a separator the input counts as
    // a whole number and gets no decimals, so "007" with 2 gives "7" while "000.5" gives "0,50". A
    // whole number as large as 12345678901 is refused, yet the same value written with ".0"
    // passes. Halves round away from zero: 2.125 gives 2,13 and -2.125 gives -2,13. Empty input
    // stays empty, and a refused one gives #CHYBA; quoting wraps both of these too.
    const CisloCase cases[] = {
        {"1234,5", true, 2, false, "1 234,50"},
        {"9.5", false, 0, false, "10"},
        {"0012", false, 3, true, "'12'"},
        {"12345678901", false, 2, false, "#CHYBA"},
        {"12345678901.0", true, 2, false, "12 345 678 901,00"},
        {"12345678901.0", false, 0, false, "12345678901"},
        {"", true, 2, false, ""},
        {"", true, 2, true, "''"},
        {"abc", false, 2, false, "#CHYBA"},
        {"abc", false, 2, true, "'#CHYBA'"},
        {"000.5", false, 2, false, "0,50"},
        {".5", false, 1, false, "0,5"},
        {"007", false, 2, false, "7"},
        {"000", false, 2, false, "0"},
        {"1 234 567", true, 0, false, "1 234 567"},
        {"1234567", false, 0, false, "1234567"},
        {"2.125", false, 2, false, "2,13"},
        {"-2.125", false, 2, false, "-2,13"},
        {"-1234.5", true, 1, false, "-1 234,5"},
        {"1.23456", false, -1, false, "1,23456"},
        {"1.5.5", false, 2, false, "#CHYBA"},
    };
    // A failed row does not stop the loop, so the streamed input and decimals tell which row it
    // was. Rows that differ just in quoting are told apart by their expected text.
    for (const CisloCase& c : cases)
        EXPECT_EQ(THlaseni::p_NaformatujCislo(QString::fromUtf8(c.input), c.group, c.decimals, c.quoted),
                  QString::fromUtf8(c.expected))
            << c.input << " " << c.decimals;
}

TEST(ReportHelpers, VratHodnotuProReport) {
    QDomDocument doc;
    // The &#13; has to be a character reference, because an XML parser turns a plain CR LF into a
    // single LF. In <q> the parser resolves &amp; first, which leaves &#34^ in the text for the
    // helper to turn into a quotation mark.
    ASSERT_TRUE(
        doc.setContent(QStringLiteral("<r><a>ABCDEF</a><t>x\ty&#13;\nz</t><q>  it's &amp;#34^ok&amp;#34^ </q>"
                                      "<e/><n><m>1</m></n><A2>velka</A2></r>")));
    const TXmlElement r(doc.documentElement());
    // The last two arguments cut the text: a length, then true to count from the start or false to
    // count from the end.
    EXPECT_EQ(THlaseni::p_VratHodnotuProReport(r, QStringLiteral("a"), false, QString(), 3, true),
              QStringLiteral("ABC"));
    EXPECT_EQ(THlaseni::p_VratHodnotuProReport(r, QStringLiteral("a"), false, QString(), 3, false),
              QStringLiteral("DEF"));
    // A length beyond the text gives the whole text. This also shows that false means the last
    // characters, not what remains after skipping that many: skipping 10 of 6 would leave nothing.
    EXPECT_EQ(THlaseni::p_VratHodnotuProReport(r, QStringLiteral("a"), false, QString(), 10, false),
              QStringLiteral("ABCDEF"));
    // Tab, CR and LF each become one space and runs are not merged, so the CR LF pair leaves two
    // spaces.
    EXPECT_EQ(THlaseni::p_VratHodnotuProReport(r, QStringLiteral("t"), false, QString()),
              QStringLiteral("x y  z"));
    // Three steps meet here: the outer spaces are trimmed, &#34^ becomes a quotation mark, and the
    // apostrophe is doubled because the result stands between apostrophes.
    EXPECT_EQ(THlaseni::p_VratHodnotuProReport(r, QStringLiteral("q"), true, QString()),
              QStringLiteral("'it''s \"ok\"'"));
    // Missing, empty and element-holding children give the default.
    EXPECT_EQ(THlaseni::p_VratHodnotuProReport(r, QStringLiteral("chybi"), false, QStringLiteral("d\tx")),
              QStringLiteral("d x"));
    EXPECT_EQ(THlaseni::p_VratHodnotuProReport(r, QStringLiteral("e"), true, QStringLiteral("d")),
              QStringLiteral("'d'"));
    EXPECT_EQ(THlaseni::p_VratHodnotuProReport(r, QStringLiteral("n"), false, QStringLiteral("d")),
              QStringLiteral("d"));
    // A null element is accepted like a missing child. The default is empty, so quoting leaves
    // just the two apostrophes.
    EXPECT_EQ(THlaseni::p_VratHodnotuProReport(TXmlElement(), QStringLiteral("a"), true, QString()),
              QStringLiteral("''"));
    // Names ignore the letter case of A to Z.
    EXPECT_EQ(THlaseni::p_VratHodnotuProReport(r, QStringLiteral("a2"), false, QString()),
              QStringLiteral("velka"));
    // Reading never creates what it looks for.
    EXPECT_FALSE(THlaseni::p_ChildElementExists(r, QStringLiteral("chybi")));
    EXPECT_TRUE(THlaseni::p_ChildElementExists(r, QStringLiteral("E")));
    // The default of a missing number is formatted like a value that was read: "1234.5" is
    // grouped, filled up to two decimals and quoted.
    EXPECT_EQ(THlaseni::p_VratCisloText(r, QStringLiteral("chybi"), true, QStringLiteral("1234.5"), true, 2),
              QStringLiteral("'1 234,50'"));
}

TEST(ReportHelpers, ElementViewCreatesMissingChildrenInTheDocument) {
    QDomDocument doc;
    // The second argument turns on namespace processing; without it the parsed elements would
    // carry no namespace URI to compare below.
    ASSERT_TRUE(doc.setContent(QStringLiteral("<r xmlns=\"urn:x\"><a>1</a></r>"), true));
    // The view is a handle on the document's node, so Child can add elements to the document even
    // through a const view.
    const TXmlElement r(doc.documentElement());
    // Child never returns a null view here: <b> is added under the root, then <c> under <b>. Code
    // that must leave the document as it is has to use FindChild or p_ChildElementExists instead.
    const TXmlElement missing = r.Child(QStringLiteral("b")).Child(QStringLiteral("c"));
    EXPECT_FALSE(missing.isNull());
    EXPECT_FALSE(missing.HasChildNodes());
    EXPECT_EQ(missing.Text(), QString());
    // Created once, found afterwards, in the parent's namespace.
    EXPECT_TRUE(THlaseni::p_ChildElementExists(r, QStringLiteral("b")));
    EXPECT_EQ(r.FindChild(QStringLiteral("b")).dom().namespaceURI(), QStringLiteral("urn:x"));
    // Two children, <a> and the created <b>: neither looking <b> up again nor asking whether it
    // exists added another one.
    EXPECT_EQ(r.ChildElements().size(), 2);
    // Had "A" not matched <a>, Child would have created a new element and the text would be empty.
    EXPECT_EQ(r.Child(QStringLiteral("A")).Text(), QStringLiteral("1"));
}

TEST(ReportHelpers, BooleanValuesOfElements) {
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(
        QStringLiteral("<r><a>true</a><b>FALSE</b><c>1</c><d>0</d><e>2</e><f/><g>ano</g></r>")));
    const TXmlElement r(doc.documentElement());
    // BoolValue takes true and false as words, with capitals allowed, and numbers, where anything
    // but zero counts as true, as the 2 in <e> shows. An empty element or another word, such as
    // "ano", throws instead of counting as false.
    EXPECT_TRUE(r.Child(QStringLiteral("a")).BoolValue());
    EXPECT_FALSE(r.Child(QStringLiteral("b")).BoolValue());
    EXPECT_TRUE(r.Child(QStringLiteral("c")).BoolValue());
    EXPECT_FALSE(r.Child(QStringLiteral("d")).BoolValue());
    EXPECT_TRUE(r.Child(QStringLiteral("e")).BoolValue());
    EXPECT_THROW(r.Child(QStringLiteral("f")).BoolValue(), DAerror::EConvertError);
    EXPECT_THROW(r.Child(QStringLiteral("g")).BoolValue(), DAerror::EConvertError);
}

TEST(ReportHelpers, TextsDatesAndNumbers) {
    // Shorter numbers are filled with zeros from the left to eight characters. Longer or empty
    // ones give eight spaces, so the result keeps its fixed width in either case.
    EXPECT_EQ(THlaseni::p_NormalizujIco(QStringLiteral("123")), QStringLiteral("00000123"));
    EXPECT_EQ(THlaseni::p_NormalizujIco(QStringLiteral("12345678")), QStringLiteral("12345678"));
    EXPECT_EQ(THlaseni::p_NormalizujIco(QStringLiteral("123456789")), QString(8, QLatin1Char(' ')));
    EXPECT_EQ(THlaseni::p_NormalizujIco(QString()), QString(8, QLatin1Char(' ')));

    EXPECT_EQ(THlaseni::p_PrevratDatum(QStringLiteral("2024-01-05"), false), QStringLiteral("05.01.2024"));
    // Month and day need two digits each; a date in another form gives an empty text, not an
    // error.
    EXPECT_EQ(THlaseni::p_PrevratDatum(QStringLiteral("2024-1-5"), false), QString());
    // The flag of p_PrevratDatum asks for quotes, while the flag of p_NormalizujDatum further down
    // drops the dots. The two must not be mixed up.
    EXPECT_EQ(THlaseni::p_PrevratDatum(QStringLiteral("2024-1-5"), true), QStringLiteral("''"));
    EXPECT_EQ(THlaseni::p_NormalizujDatum(QDateTime(QDate(2024, 3, 7), QTime(9, 5)), false),
              QStringLiteral("07.03.2024"));
    EXPECT_EQ(THlaseni::p_NormalizujDatum(QDateTime(QDate(2024, 3, 7), QTime(9, 5)), true),
              QStringLiteral("07032024"));
    EXPECT_EQ(THlaseni::p_NormalizujDatum(QDateTime(), false), QString());

    EXPECT_EQ(THlaseni::p_NaformatujBoolean(QStringLiteral("TRUE"), QStringLiteral("ano"),
                                            QStringLiteral("ne"), false),
              QStringLiteral("ano"));
    EXPECT_EQ(
        THlaseni::p_NaformatujBoolean(QStringLiteral("0"), QStringLiteral("ano"), QStringLiteral("ne"), true),
        QStringLiteral("'ne'"));
    // A text that is neither a true nor a false value gives an empty result, not the word for
    // false.
    EXPECT_EQ(THlaseni::p_NaformatujBoolean(QStringLiteral("yes"), QStringLiteral("ano"),
                                            QStringLiteral("ne"), false),
              QString());

    // Both parts are trimmed first, and the slash is written just when both still hold something.
    // A part of spaces alone counts as empty.
    EXPECT_EQ(THlaseni::SlozCisloPopisne(QStringLiteral(" 12 "), QStringLiteral("3 ")),
              QStringLiteral("12/3"));
    EXPECT_EQ(THlaseni::SlozCisloPopisne(QString(), QStringLiteral("3")), QStringLiteral("3"));
    EXPECT_EQ(THlaseni::SlozCisloPopisne(QStringLiteral(" "), QString()), QString());
    // Four line ends shrink to one, four spaces to one, and the space before the comma goes.
    EXPECT_EQ(THlaseni::p_NormalizovatRetezec(QStringLiteral("a\r\n\r\n\r\n\r\nb    c , d")),
              QStringLiteral("a\r\nb c, d"));
    // The line end becomes a space and the inner apostrophe is doubled, so the result ends in
    // three: two for the text and one that closes it.
    EXPECT_EQ(THlaseni::StripString(QStringLiteral("a\nb'"), true), QStringLiteral("'a b'''"));

    EXPECT_EQ(THlaseni::p_VratPocetStran(10, 2.5f, 4), 2);
    // No rows still take one page, whereas a null dataset, tested next, takes none.
    EXPECT_EQ(THlaseni::p_VratPocetStran(0, 2.5f, 28), 1);
    EXPECT_EQ(THlaseni::p_VratPocetStranDatasetu(nullptr, 2.5f, 4), 0);
}

TEST(ReportHelpers, VariablesPagesAndDatasets) {
    report::Report rep;
    report::loadTemplate(rep,
                         QByteArray("<Report><Variables><Variable Name=\"Volna\" Value=\"'x'\"/>"
                                    "<Category Name=\"Page 1\"><Variable Name=\"p1_Rok\" Value=\"'2019'\"/>"
                                    "<Variable Name=\"Cislo\" Value=\"12\"/></Category></Variables>"
                                    "<Page Name=\"Page1\"/><Page Name=\"Page2\"/></Report>"));
    // Variables inside a category are set to a quoted empty text, even Cislo, which held a bare
    // number. Volna stands outside the categories and keeps its value.
    THlaseni::p_VymazPromenneReportu(&rep);
    EXPECT_EQ(rep.variableValue(QStringLiteral("p1_Rok")), QStringLiteral("''"));
    EXPECT_EQ(rep.variableValue(QStringLiteral("Cislo")), QStringLiteral("''"));
    EXPECT_EQ(rep.variableValue(QStringLiteral("Volna")), QStringLiteral("'x'"));
    THlaseni::p_SkryjVsechnyStranyReportu(&rep);
    EXPECT_FALSE(rep.page(0)->Visible);
    EXPECT_FALSE(rep.page(1)->Visible);
    // Both helpers must accept a null report and do nothing.
    THlaseni::p_VymazPromenneReportu(nullptr);
    THlaseni::p_SkryjVsechnyStranyReportu(nullptr);

    // An empty table of its own for every given link; the module frees each once.
    int freed = 0;
    {
        // The module lives in an inner block so that its destructor has run before the count of
        // freed tables is checked.
        TdmReporty2019 dm;
        TfrxDBDataset* a = dm.Dataset(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk1"));
        TfrxDBDataset* b = dm.Dataset(QStringLiteral("frxSetODPRZ_BAT_Tab7"));
        ASSERT_TRUE(a && b);
        // The link is looked up by its component name, which differs from its UserName; the two
        // cannot be exchanged.
        EXPECT_EQ(a->UserName, QStringLiteral("frxSetOdpBatTab5Sk1"));
        // A null link in the list is passed over, and the links after it still get their table.
        THlaseni::p_InicializujDatasety({a, nullptr, b});
        ASSERT_NE(a->DataSet(), nullptr);
        ASSERT_NE(b->DataSet(), nullptr);
        EXPECT_NE(a->DataSet(), b->DataSet()) << "a refill of one link frees no table the other shows";
        EXPECT_EQ(a->RecordCount(), 0);
        EXPECT_EQ(b->RecordCount(), 0);
        // A table of its own attached to two links, counted when it goes.
        auto* own = new readertest::CountedTable(&freed);
        own->addField(QStringLiteral("KOD"));
        for (int i = 0; i < 11; ++i) own->appendRow({QString::number(i)});
        // From here the module owns the table and the test must not delete it. Both links point to
        // the same table, so freeing it once per link would be a double free.
        dm.Dataset(QStringLiteral("frxsetOdpProd"))->SetDataSet(own);
        dm.Dataset(QStringLiteral("frxSetOdpProd_Kaly"))->SetDataSet(own);
        // The page count comes from the attached table's 11 rows.
        EXPECT_EQ(THlaseni::p_VratPocetStranDatasetu(dm.Dataset(QStringLiteral("frxsetOdpProd")), 2.5f, 4),
                  2);
    }
    EXPECT_EQ(freed, 1);
}

TEST(ReportHelpers, ATableBehindALinkFindsItsDetailRowsThroughAnIndex) {
    // As the print forms attach them: each table to a link of the data module, the
    // detail table following the master table (not its link).
    std::vector<std::unique_ptr<TfrxDBDataset>> links;
    // The callback runs for the tables of each measurement and returns the master's link first,
    // then the detail's.
    const reporttest::StepsPerMake s =
        reporttest::detailStepsPerMake(40, [&](report::MemTable& m, report::MemTable& d) {
            d.setMaster(&m, QStringLiteral("ID"), QStringLiteral("ID_M"));
            // Links are held by pointer, so the addresses handed out stay valid when the vector
            // grows.
            links.push_back(std::make_unique<TfrxDBDataset>(QStringLiteral("frxSetM"), QStringLiteral("m")));
            links.back()->SetDataSet(&m);
            links.push_back(std::make_unique<TfrxDBDataset>(QStringLiteral("frxSetD"), QStringLiteral("d")));
            links.back()->SetDataSet(&d);
            // Links of earlier calls stay in the vector, so the current pair is the last two.
            return QList<report::DataSource*>{links[links.size() - 2].get(), links.back().get()};
        });
    // With an index the steps per make stay about level as the makes grow. A scan of the detail
    // rows for every master row would make them climb with the table, past the allowed factor of
    // 1.5.
    EXPECT_LT(s.steps[1], 1.5 * s.steps[0]) << "steps of the detail per make: " << s.steps[0] << " at " << s.makes[0]
                                             << " makes, " << s.steps[1] << " at " << s.makes[1];
}

TEST(ReportHelpers, DataModulesHoldTheirYearsComponents) {
    TdmReporty2015 dm15;
    // Each year's module holds its own set of components. A name the module lacks gives a null
    // pointer, so callers have to check before using a link from another year.
    EXPECT_NE(dm15.Dataset(QStringLiteral("frxSetOdpVozTab2")), nullptr);
    EXPECT_EQ(dm15.Dataset(QStringLiteral("frxsetOdpProd")), nullptr);
    EXPECT_TRUE(dm15.ReportNames().contains(QStringLiteral("repOblRv")));
    TdmReporty2016 dm16;
    EXPECT_EQ(dm16.Dataset(QStringLiteral("frxSetOdpProd_Kaly")), nullptr);
    EXPECT_FALSE(dm16.ReportNames().contains(QStringLiteral("repOBL_AOS")));
    TdmReporty2021 dm21;
    report::MemTable* kompost = dm21.ClientDataSet(QStringLiteral("setKompost"));
    ASSERT_NE(kompost, nullptr);
    kompost->append();
    // The field holds five characters, and a longer value is cut without an error: "1234567" is
    // stored as "12345".
    kompost->setValue(QStringLiteral("ID"), QStringLiteral("1234567"));
    EXPECT_EQ(kompost->cell(0, QStringLiteral("ID")).toString(), QStringLiteral("12345"));
    EXPECT_NE(dm21.ClientDataSet(QStringLiteral("setKompostObce")), nullptr);
    EXPECT_EQ(dm21.Dataset(QStringLiteral("frxSetKompostObce"))->UserName,
              QStringLiteral("frsetKompostObce"));
    // A module's own table attached to a link stays the module's.
    dm21.Dataset(QStringLiteral("frxSetKompost"))->SetDataSet(kompost);
    // Called by hand while the object still lives, so that the table can be looked up afterwards.
    // The row appended above must still be there.
    dm21.DataModuleDestroy();
    EXPECT_EQ(dm21.ClientDataSet(QStringLiteral("setKompost"))->rowCount(), 1);
}

TEST(CodeLists, FormCodesAndVersions) {
    TDSMzpKod k = TDSMzpKod::mkUnknown;
    // The result tells whether the name was found and the code comes back through k. The assertion
    // stops the test on failure, since k would then say nothing about this name.
    ASSERT_TRUE(DS_MzpKodZNazvu(QStringLiteral("F_ODP_KOMPOST"), k));
    // The enum's numbers are pinned, so inserting a value in the middle of the list shows up here.
    EXPECT_EQ(int(k), 22);
    ASSERT_TRUE(DS_MzpKodZNazvu(QStringLiteral("F_ODP_PROD_AV"), k));
    EXPECT_EQ(int(k), 9);
    ASSERT_TRUE(DS_MzpKodZNazvu(QStringLiteral("F_ODP_PROD_EL"), k));
    EXPECT_EQ(int(k), 8);
    // Unlike the element names above, form names are compared with their letter case.
    EXPECT_FALSE(DS_MzpKodZNazvu(QStringLiteral("f_odp_prod"), k));
    EXPECT_EQ(DS_MzpKodNazev(TDSMzpKod::DS2012Prod), QStringLiteral("DS2012Prod"));
    EXPECT_EQ(int(TDSMzpVerze::DS2021), 16);
    EXPECT_EQ(QString::fromUtf8(DS_MzpVerzeNazvy[0]), QStringLiteral("neznámý"));
    // The extension comes with its dot, ready to be appended to a file name.
    EXPECT_EQ(DS_FormatPripona(TDSFormat(7)), QStringLiteral(".pdf"));
}

TEST(CodeLists, LookUps) {
    EXPECT_EQ(DS_NajdiZujNazev(QStringLiteral("536491")), QStringLiteral("Předměřice nad Jizerou"));
    // Within the first table's range but not held; the same code is not looked for
    // in another table.
    EXPECT_EQ(DS_NajdiZujNazev(QStringLiteral("536490")), QString());
    EXPECT_EQ(DS_NajdiZujNazev(QStringLiteral("536504")), QString());
    EXPECT_EQ(DS_NajdiOrpZuj(QStringLiteral("599999")), QStringLiteral("8105"));
    // The all-zero code is an entry of its own with a text for "unknown". A code that is not held
    // gives an empty text instead, so the two cases can be told apart.
    EXPECT_EQ(DS_NajdiZujNazev(QStringLiteral("000000")), QStringLiteral("Neznámá základní územní jednotka"));
    // A failed search returns a record with empty fields, so an empty zujKod is the sign of "not
    // found".
    EXPECT_EQ(DS_NajdiZuj(QString()).zujKod, QString());
    EXPECT_EQ(DS_NajdiZujNazev(QStringLiteral("abc")), QString());

    EXPECT_EQ(DS_PocetNakl(), 139);
    EXPECT_EQ(DS_NajdiNakl(QStringLiteral("b00")).nakKod, QString());
    const TDSNak b00 = DS_NajdiNakl(QStringLiteral("B00"));
    EXPECT_EQ(b00.nakNazev, QStringLiteral("Převzetí odpadu"));
    // B00, AN3, BN40 and AD1 together cover the four combinations of the two flags, so swapped or
    // merged flags would fail at least one of them.
    EXPECT_TRUE(b00.nakPlus && b00.nakPart);
    const TDSNak an3 = DS_NajdiNakl(QStringLiteral("AN3"));
    EXPECT_TRUE(!an3.nakPlus && an3.nakPart);
    const TDSNak bn40 = DS_NajdiNakl(QStringLiteral("BN40"));
    EXPECT_TRUE(bn40.nakPlus && !bn40.nakPart);
    const TDSNak ad1 = DS_NajdiNakl(QStringLiteral("AD1"));
    EXPECT_TRUE(!ad1.nakPlus && !ad1.nakPart);
    EXPECT_EQ(DS_NajdiNakl(QStringLiteral("AN6")).nakKod, QString());

    EXPECT_EQ(DS_NajdiZemi(QStringLiteral("AD")), QStringLiteral("Andorra"));
    EXPECT_EQ(DS_NajdiZemi(QStringLiteral("ZW")), QStringLiteral("Zimbabwe"));
    EXPECT_EQ(DS_NajdiZemi(QStringLiteral("cz")), QString());
    EXPECT_EQ(QString::fromLatin1(DS_Zeme(0).zemKod), QStringLiteral("AD"));
    // Valid indexes run from 0 to the count less one; the first and last entries catch a table
    // that is shifted or cut short.
    EXPECT_EQ(QString::fromLatin1(DS_Zeme(DS_PocetZemi() - 1).zemKod), QStringLiteral("ZW"));

    EXPECT_EQ(DS_PocetOrp(), 228);
    EXPECT_EQ(DS_NajdiOrpNazev(QStringLiteral("2101")), QStringLiteral("Benešov"));
    EXPECT_EQ(DS_NajdiOrpNazev(QStringLiteral("1122")), QStringLiteral("Praha 22"));
    EXPECT_EQ(DS_NajdiOrpNazev(QStringLiteral("0000")),
              QStringLiteral("Neznámá obec s rozšířenou působností"));
    EXPECT_EQ(DS_NajdiOrpNazev(QStringLiteral("8122")), QStringLiteral("Vítkov"));
    EXPECT_EQ(DS_NajdiKtl(QStringLiteral("500199")).ktlNazev, QStringLiteral("Odpady jinak blíže neurčené"));
}

namespace {

// A report class small enough to test the loading alone: it fills nothing in, and it counts the
// loads before passing them on to the real loader.
class TTestHlaseni : public THlaseni {
  public:
    using THlaseni::THlaseni;
    int loads = 0;
    bool p_LoadXmlObject(const QString& pCesta) override {
        ++loads;
        return THlaseni::p_LoadXmlObject(pCesta);
    }
    void p_VyplnReport(report::Report*) override {}
};

}  // namespace

TEST(ReportClasses, TheRootTellsWhatTheReportIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.xml"));
    readertest::writeFile(
        path, readertest::reportXml(QStringLiteral("F_ODP_PROD_AV"), QStringLiteral("2019"),
                                    QStringLiteral("<meta><user-agent>X</user-agent></meta><sekce1/>"),
                                    QStringLiteral("<!-- a -->")));
    // Virtual calls made in a base constructor do not reach an override of the derived class. The
    // single counted load shows that Vytvor loads through the finished object.
    const auto h = THlaseniBasic::Vytvor<TTestHlaseni>(path);
    EXPECT_EQ(h->loads, 1);
    EXPECT_TRUE(h->XmlObjektNacten());
    EXPECT_EQ(h->XmlCesta(), path);
    EXPECT_EQ(h->Verze(), QStringLiteral("2019"));
    EXPECT_EQ(h->Revize(), QStringLiteral("1"));
    EXPECT_EQ(h->MZPKod(), TDSMzpKod::F_ODP_PROD_AV);
    EXPECT_EQ(h->MetaInfo().Child(QStringLiteral("user-agent")).Text(), QStringLiteral("X"));
    EXPECT_TRUE(h->p_ImportDat());

    // A root that names no form; a root without children.
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<F_JINY version=\"2020\"/>"), true));
    TTestHlaseni mem(doc);
    // Built from a document in memory, the object is made ready by calling p_Nacti directly. No
    // file is read, so the load count stays at zero.
    mem.p_Nacti();
    EXPECT_EQ(mem.loads, 0);
    EXPECT_TRUE(mem.XmlObjektNacten());
    EXPECT_EQ(mem.MZPKod(), TDSMzpKod::mkUnknown);
    EXPECT_FALSE(mem.p_ImportDat());
    // The braces matter: with round brackets this line would declare a function. A document
    // without a root leaves the report not loaded, and its version reads as empty.
    TTestHlaseni none{QDomDocument()};
    EXPECT_FALSE(none.XmlObjektNacten());
    EXPECT_EQ(none.Verze(), QString());

    // A file that does not load: the error names the file.
    readertest::writeFile(path, "<a><b></a>");
    try {
        THlaseniBasic::Vytvor<TTestHlaseni>(path);
        // Reached just when nothing was thrown; without it a missing error would let the test
        // pass.
        ADD_FAILURE() << "no error";
    } catch (const DAerror::Exception& e) {
        EXPECT_TRUE(e.message().contains(path));
    }
}

TEST(ReportClasses, AnAttachedFileIsSavedWhereTheUserChooses) {
    QTemporaryDir dir;
    QStringList asked;
    // The hook captures this by reference, so changing it later changes the answer of the next
    // question.
    int answer = RIdiro::IDYES;
    // The hook is shared by the whole program and the lambda refers to locals of this test, so the
    // old one is put back at the end and the dialog is cleared.
    const auto savedHook = RIdiro::DA_MessageBoxHook;
    RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString& c, int) {
        asked << c + QLatin1Char('|') + t;
        return answer;
    };
    const QString target = dir.filePath(QStringLiteral("ulozeny.pdf"));
    QString dialog;
    THlaseni::UlozitSouborDialog = [&](const QString& navrh, const QString& typ, const QString& maska) {
        dialog = navrh + QLatin1Char('|') + typ + QLatin1Char('|') + maska;
        return target;
    };
    const QString data = QString::fromLatin1(QByteArray("%PDF-1.4 obsah").toBase64());
    // An attachment without data is passed over before the user is asked anything.
    THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("vypis.pdf"), QString());
    EXPECT_TRUE(asked.isEmpty());
    THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("vypis.pdf"), data);
    EXPECT_EQ(asked, QStringList{QStringLiteral(
                         "Dotaz|Hlášení obsahuje přiložený soubor vypis.pdf\r\nChcete ho uložit na disk?")});
    // The file type and the mask are both derived from the extension of the proposed name.
    EXPECT_EQ(dialog, QStringLiteral("vypis.pdf|Soubory pdf|*.pdf"));
    EXPECT_EQ(readertest::readFile(target), QByteArray("%PDF-1.4 obsah"));
    // No: nothing is written.
    QFile::remove(target);
    answer = RIdiro::IDNO;
    THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("vypis.pdf"), data);
    EXPECT_FALSE(QFileInfo::exists(target));
    RIdiro::DA_MessageBoxHook = savedHook;
    THlaseni::UlozitSouborDialog = nullptr;
}

TEST(ReportClasses, AnAttachedFileProposesItsOwnNameOnlyAndRefusesBrokenData) {
    QTemporaryDir dir;
    QStringList boxes;
    const auto savedHook = RIdiro::DA_MessageBoxHook;
    RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString& c, int) {
        boxes << c + QLatin1Char('|') + t;
        return RIdiro::IDYES;
    };
    QString navrh;
    THlaseni::UlozitSouborDialog = [&](const QString& n, const QString&, const QString&) {
        navrh = n;
        // The proposed name is joined to the folder as it comes, so folders left in it would lead
        // the write elsewhere.
        return QDir(dir.path()).filePath(n);
    };
    // Folders in the report's name are not followed: only the name goes to the chosen folder.
    const QByteArray obsah("export PATH=/tmp/x:$PATH\n");
    THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("../../.bashrc"),
                                               QString::fromLatin1(obsah.toBase64()));
    EXPECT_EQ(navrh, QStringLiteral(".bashrc"));
    EXPECT_EQ(readertest::readFile(dir.filePath(QStringLiteral(".bashrc"))), obsah);
    // Backslashes count as separators too, whatever the platform, and line breaks inside the
    // Base64 text are skipped.
    THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("C:\\data\\a.pdf"), QStringLiteral("JVBERi0x\r\nLjQ="));
    EXPECT_EQ(navrh, QStringLiteral("a.pdf"));
    EXPECT_EQ(readertest::readFile(dir.filePath(QStringLiteral("a.pdf"))), QByteArray("%PDF-1.4"));
    // Data that is no Base64: an error, no file, an existing file kept.
    boxes.clear();
    THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("a.pdf"), QStringLiteral("neni*base64!"));
    // The question comes first and the error second, so the data is checked after the user agrees.
    // The assertion guards the index used next.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("Chyba!|Přiložený soubor a.pdf je poškozen"))) << boxes[1].toStdString();
    EXPECT_EQ(readertest::readFile(dir.filePath(QStringLiteral("a.pdf"))), QByteArray("%PDF-1.4"));
    // The two files saved earlier and nothing else, not even a partly written one. Hidden files
    // have to be listed because a leading dot hides .bashrc on Unix.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    RIdiro::DA_MessageBoxHook = savedHook;
    THlaseni::UlozitSouborDialog = nullptr;
}
