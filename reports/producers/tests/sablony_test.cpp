// The templates of the producers' print forms: what every layout variant must hold for
// the fill, and how a filled report reads back from the PDF that the reader exports.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include "DAerror.h"
#include "ProdTestUtil.h"
#include "ReportEngine.h"
#include "ReportTemplate.h"
#include "uCteckaHlaseni.h"
#include "TestRoot.h"

using namespace prodtest;

namespace {

// The editions that stand for each layout variant.
const int kVarianty[] = {2016, 2017, 2019, 2021};

// One expected field of a table of the fill. The lists of these are compared with the built table
// index by index, so their order is part of what is checked, not only the names and lengths.
struct Pole {
    const char* name;
    int length;
};

// The tables with the lengths of their fields.
QList<Pole> poleTabulky(Form f, const QString& dataset, int y) {
    // The partner's text is the one length that depends on the edition: 200 characters in 2016,
    // 500 in the later ones.
    const int partner = y == 2016 ? 200 : 500;
    // The sludge table has the same 22 fields whatever the form and year: the waste code, the kind
    // of subject, and twenty values of 50 characters each.
    if (dataset == QLatin1String("frsetOdpProdKaly")) {
        QList<Pole> p{{"KodOdp", 6}, {"typSubjektu", 300}};
        for (const char* n : {"kalSusina",      "kalPh",
                              "kalCd",          "kalCu",
                              "kalHg",          "kalPb",
                              "kalZn",          "kalAs",
                              "kalCr",          "kalNi",
                              "kalAox",         "kalPcb",
                              "kalPau",         "typMikroBioUkazatelu",
                              "kalMikroBioMin", "kalMikroBioMax",
                              "kalTermoMin",    "kalTermoMax",
                              "kalSalmPoz",     "kalSalmNeg"})
            p.append({n, 50});
        return p;
    }
    // From here on the dataset's name is not looked at: the form alone decides the fields of its
    // balance lists.
    if (f == Form::Prod)
        return {{"TAB2_ID", 5},     {"ODP_KATALOG", 10},     {"ODP_KATEGORIE", 3},
                {"ODP_NAZEV", 200}, {"MNOZSTVI_CELKEM", 20}, {"MNOZSTVI_MINUS", 20},
                {"ZPUSOBNAKL", 4},  {"PARTNER", partner},    {"CISLO_OSVEDCENI", 20}};
    // Both balance lists of this form, frsetOdpProd and frsetOdpProdAv, are expected with these
    // same nine fields.
    if (f == Form::Av)
        return {{"ID", 5},          {"ODP_KATALOG", 10},   {"ODP_KATEGORIE", 3},
                {"ODP_NAZEV", 200}, {"MNOZSTVI_PLUS", 20}, {"MNOZSTVI_MINUS", 20},
                {"ZPUSOBNAKL", 4},  {"PARTNER", partner},  {"SLOUPEC9", 20}};
    // What remains is the equipment form. Its ODP_ELSKUP stands fifth, between the waste's name
    // and the quantities, which makes ten fields where the other two forms have nine.
    return {{"ID", 5},
            {"ODP_KATALOG", 10},
            {"ODP_KATEGORIE", 3},
            {"ODP_NAZEV", 200},
            {"ODP_ELSKUP", 10},
            {"MNOZSTVI_PLUS", 20},
            {"MNOZSTVI_MINUS", 20},
            {"ZPUSOBNAKL", 4},
            {"PARTNER", partner},
            {"CISLO_OSVEDCENI", 20}};
}

// Turns the dataset name that a template writes in its expressions into the name under which the
// fill keeps the table. A name it does not know gives the main table, so a caller that must notice
// a foreign dataset has to check the name before asking.
const char* komponenta(const QString& dataset) {
    if (dataset == QLatin1String("frsetOdpProdKaly")) return "frxSetOdpProd_Kaly";
    if (dataset == QLatin1String("frsetOdpProdAv")) return "frxsetOdpProdAv";
    return "frxsetOdpProd";
}

// The names of the variable categories in the order the report holds them. Their leading space is
// kept, so the expected names have to be written with it too.
QStringList kategorie(const report::Report& r) {
    QStringList out;
    for (const report::Variable& v : r.variables())
        if (v.isCategory()) out << v.Name;
    return out;
}

// The raw texts of the memos, with their bracketed expressions as the report object holds them.
// The cast to MemoView relies on the type test just before it.
QStringList texty(const report::Report& r) {
    QStringList out;
    for (report::Object* o : r.allObjects())
        if (o->type() == report::ObjectType::Memo) out << static_cast<report::MemoView*>(o)->Text;
    return out;
}

// Googletest makes a new object of this class for each test, so the folder and the files filled
// from it are not shared between tests.
class Sablony : public prodtest::TiskDoPdf {
  protected:
    QTemporaryDir dir;
};

// The label followed on its line by the value.
bool beside(const QString& text, const QString& label, const QString& value) {
    // Label and value are escaped because they hold characters with a meaning in a pattern, such
    // as the dot of "č.p.:" or the brackets of "(%)" and "[puvIc]". At least one white-space
    // character has to stand between the two.
    return text.contains(QRegularExpression(QRegularExpression::escape(label) + QStringLiteral("\\s+") +
                                            QRegularExpression::escape(value)));
}

}  // namespace

// For each form and layout variant the full fixture is filled once, and the same report object
// then serves the checks of pages, categories, expressions and tables before it is prepared. A
// second fill from section 1 alone covers the report with no lists.
TEST_F(Sablony, EveryVariantHoldsWhatTheFillNeeds) {
    for (Form form : {Form::Prod, Form::Av, Form::El})
        for (int y : kVarianty) {
            SCOPED_TRACE((sablona(form) + QLatin1Char(' ') + QString::number(y)).toStdString());
            // Created before the fill so that a box shown during it is recorded; the list of boxes
            // is expected empty further down.
            Boxes boxes;
            Fill f = vypln(form, y, Fixture(form, y).xml(), dir);
            const report::Report& r = *f.rep;
            // Pages: the data page first, then the lists.
            QStringList pages;
            for (int i = 0; i < r.pageCount(); ++i) pages << r.page(i)->Name;
            // The order matters beyond the names: this file addresses pages by index, as in
            // page(3) for the sludges and visible(5) for list 5. The equipment form ends after its
            // one list, at index 2.
            const QStringList expected =
                form == Form::El ? QStringList{"Data", "Page1", "Page2"}
                                 : QStringList{"Data", "Page1", "Page2", "Page3", "Page4", "Page5"};
            EXPECT_EQ(pages, expected);
            EXPECT_TRUE(r.page(0)->DataPage);
            // Index 0 is the data page and 1 the head, so the lists start at 2. Restarting the
            // numbers there lets a list print its own page number and page count beside those of
            // the whole report.
            for (int i = 2; i < r.pageCount(); ++i) EXPECT_TRUE(r.page(i)->ResetPageNumbers) << i;
            if (form == Form::Prod) {
                // From 2017 the sludge page is bound to its table and is printed once for each of
                // its rows; in 2016 it has no dataset and gives a single sheet.
                EXPECT_EQ(r.page(3)->DataSet, y == 2016 ? QString() : QStringLiteral("frsetOdpProdKaly"));
            }
            const QStringList cats = kategorie(r);
            // The names are compared exactly, spaces included: " List 5" is written with an inner
            // space here and " List5" without one in the vehicle form.
            if (form == Form::Prod)
                EXPECT_EQ(cats, (QStringList{" Hlavicka", " Puvodce", " Provozovna", " Kaly", " Skladka",
                                             " List 5"}));
            else if (form == Form::Av)
                EXPECT_EQ(cats, (QStringList{" Hlavicka", " Puvodce", " Provozovna", " Kaly", " Skladka",
                                             " List4", " List5"}));
            else
                EXPECT_EQ(cats, (QStringList{" Hlavicka", " Puvodce", " Provozovna", " Kaly", " Skladka"}));
            // The declared variables the pages print nowhere stay empty declarations.
            EXPECT_TRUE(r.hasVariable(QStringLiteral("List2PocStran")));

            // Takes apart the expressions in the memos. From [frsetOdpProd."PARTNER"] the first
            // pattern captures frsetOdpProd."PARTNER", and the second splits that into the dataset
            // frsetOdpProd and the field PARTNER. An expression of another shape has to be a
            // built-in name or a variable.
            static const QRegularExpression expr(QStringLiteral("\\[([^\\]]+)\\]"));
            static const QRegularExpression pole(QStringLiteral("^(\\w+)\\.\"(\\w+)\"$"));
            static const QSet<QString> vestavene{"Page", "TotalPages", "Page#", "TotalPages#"};
            for (const QString& t : texty(r)) {
                for (const QRegularExpressionMatch& m : expr.globalMatch(t)) {
                    const QString e = m.captured(1);
                    const QRegularExpressionMatch pm = pole.match(e);
                    if (pm.hasMatch()) {
                        const QString ds = pm.captured(1);
                        // Checked before the lookup, because komponenta() answers an unknown
                        // dataset with the main table and a misspelt name could then pass
                        // unnoticed.
                        EXPECT_TRUE(ds == QLatin1String("frsetOdpProd") ||
                                    ds == QLatin1String("frsetOdpProdKaly") ||
                                    ds == QLatin1String("frsetOdpProdAv"))
                            << e.toStdString();
                        report::MemTable* tab = f.table(komponenta(ds));
                        // Stops the test here, since the next line dereferences the table.
                        ASSERT_NE(tab, nullptr) << e.toStdString();
                        EXPECT_GE(tab->fieldIndex(pm.captured(2)), 0) << e.toStdString();
                        continue;
                    }
                    // An expression that is not a field must be one of the four page names of the
                    // engine or a variable the template declares; otherwise the fill would have
                    // nothing to give it.
                    EXPECT_TRUE(vestavene.contains(e) || r.hasVariable(e)) << e.toStdString();
                }
            }
            // The tables the fill builds have the fields of their lists, with their lengths.
            QStringList sets{QStringLiteral("frsetOdpProd")};
            // The sludge table is expected from 2017 on, in step with the page's dataset checked
            // above.
            if (form == Form::Prod && y >= 2017) sets << QStringLiteral("frsetOdpProdKaly");
            if (form == Form::Av) sets << QStringLiteral("frsetOdpProdAv");
            for (const QString& ds : sets) {
                const QList<report::MemField> have = f.table(komponenta(ds))->fields();
                const QList<Pole> want = poleTabulky(form, ds, y);
                // Has to stop the test on a difference: the loop below runs to the size of the
                // expected list and indexes both.
                ASSERT_EQ(have.size(), want.size()) << ds.toStdString();
                for (int i = 0; i < want.size(); ++i) {
                    EXPECT_EQ(have[i].Name, QString::fromLatin1(want[i].name));
                    EXPECT_EQ(have[i].MaxLength, want[i].length) << want[i].name;
                }
            }
            EXPECT_TRUE(boxes.shown.isEmpty());
            report::PreparedReport full;
            // Preparing runs the whole layout, which the checks of single expressions and fields
            // above do not do.
            EXPECT_NO_THROW(report::prepare(*f.rep, full));

            // An empty fill prepares too.
            Fill e = vypln(form, y, Fixture(form, y, sekce1(form, y)).xml(), dir);
            // With section 1 as the file's whole content the pages from index 2 on must be hidden;
            // the data page and the head are left out of the check.
            for (int i = 2; i < e.rep->pageCount(); ++i) EXPECT_FALSE(e.visible(i)) << i;
            report::PreparedReport prepared;
            EXPECT_NO_THROW(report::prepare(*e.rep, prepared));
        }
}

// The first fill hides list 5 because its section is missing. If the second fill got the same
// report object back, or a template changed by the first, the page would still be hidden there.
TEST_F(Sablony, EveryDisplayLoadsAFreshTemplate) {
    Fill a = vypln(Form::Prod, 2024, Fixture(Form::Prod, 2024).bez(QStringLiteral("sekce5")).xml(), dir);
    EXPECT_FALSE(a.visible(5));
    Fill b = vypln(Form::Prod, 2024, Fixture(Form::Prod, 2024).xml(), dir);
    EXPECT_TRUE(b.visible(5));
}

TEST_F(Sablony, TheProducerReportReadsBackFromItsPdf) {
    for (int y : kVarianty) {
        SCOPED_TRACE(y);
        const QString f = pdf(Fixture(Form::Prod, y).xml(), QStringLiteral("prod%1").arg(y));
        // The fixture's two sludges share one sheet in 2016 and take one each later. With the head
        // and lists 2, 4 and 5 at one page each, the report has 5 pages in 2016 and 6 in the other
        // variants.
        const int sheets = y == 2016 ? 1 : 2;
        ASSERT_EQ(pdfPages(f), 4 + sheets);
        const QString p1 = pdfText(f, 1);
        EXPECT_TRUE(p1.contains(QStringLiteral("Hlášení o produkci a nakládání s odpady")))
            << p1.toStdString();
        EXPECT_TRUE(p1.contains(QStringLiteral("LIST č. 1 - Identifikace původce nebo oprávněné osoby")));
        // The number printed on the first page is the count of the finished report, so it is
        // compared with the same sum as the PDF's pages.
        EXPECT_TRUE(beside(p1, QStringLiteral("Celkový počet stran hlášení"), QString::number(4 + sheets)));
        EXPECT_TRUE(beside(p1, QStringLiteral("Název:"), QStringLiteral("Alfa Čistírny a.s.")))
            << p1.toStdString();
        // The name holds an apostrophe, a plus sign and a bracketed word shaped like a template
        // expression. It must come out letter for letter, as data that is not evaluated.
        EXPECT_TRUE(beside(p1, QStringLiteral("Název provozovny:"),
                           QStringLiteral("Provozovna O'Neil [puvIc] ' + 'x")));
        EXPECT_TRUE(beside(p1, QStringLiteral("Pro zařízení bylo vydáno integrované povolení:"),
                           QStringLiteral("ANO")));
        EXPECT_TRUE(beside(p1, QStringLiteral("PID (IPPC kód zařízení)"), QStringLiteral("CZ123456")));
        EXPECT_TRUE(p1.contains(QStringLiteral("200301, 200307, 150101")));
        const QString p2 = pdfText(f, 2);
        EXPECT_TRUE(p2.contains(
            QStringLiteral("List č. 2 - Hlášení o produkci a nakládání s odpady za vykazovaný rok")));
        EXPECT_TRUE(p2.contains(QStringLiteral("1 234,500000")));
        EXPECT_TRUE(p2.contains(QStringLiteral("#CHYBA")));
        EXPECT_TRUE(p2.contains(QStringLiteral("O'Neil [puvIc] ' + 'x"))) << p2.toStdString();
        EXPECT_TRUE(p2.contains(QStringLiteral("O/N")));
        EXPECT_TRUE(beside(p2, QStringLiteral("Číslo strany listu č. 2"), QStringLiteral("1")));
        EXPECT_TRUE(beside(p2, QStringLiteral("Počet stran listu č. 2"), QStringLiteral("1")));
        const QString p3 = pdfText(f, 3);
        EXPECT_TRUE(p3.contains(
            y == 2016 ? QStringLiteral("List č. 3 - Údaje o složení kalu (katalogové číslo odpadu 19 08 05)")
                      : QStringLiteral("List č. 3 - Údaje o složení kalu (katalogové číslo odpadu 190805)")))
            << p3.toStdString();
        EXPECT_TRUE(p3.contains(QStringLiteral("7,200000")));
        EXPECT_TRUE(p3.contains(QStringLiteral("Enterokoky")));
        // The column headings of the sludge sheet as the form gives them.
        const QString p3s = p3.simplified();
        EXPECT_TRUE(p3s.contains(y == 2016 ? QStringLiteral("PCB (součet kongenerů 28, 52, 101, 138,")
                                           : QStringLiteral("PCB (součet kongenerů 28, 52,")))
            << p3.toStdString();
        // Comparing contains() with the condition checks both sides: the heading must be there
        // after 2016 and must be absent in 2016.
        EXPECT_EQ(p3s.contains(QStringLiteral("Počet analýz použitých pro výpočet")), y > 2016);
        EXPECT_EQ(p3s.contains(QStringLiteral("průměrné roční hodnoty")), y > 2016);
        EXPECT_TRUE(p3s.contains(QStringLiteral("min. hodnota")));
        EXPECT_TRUE(p3s.contains(QStringLiteral("pozitivních")));
        if (y > 2016) {
            const QString p4 = pdfText(f, 4);
            EXPECT_TRUE(p4.contains(QStringLiteral("(katalogové číslo odpadu 190812)")));
            // The second sludge sheet starts at 1 again: the numbering restarts with each sludge,
            // not just with the list.
            EXPECT_TRUE(beside(p4, QStringLiteral("Číslo strany listu č. 3"), QStringLiteral("1")));
            EXPECT_TRUE(p4.contains(QStringLiteral("b)zákona")));
        }
        // The sludge sheets move the later lists: list 4 is on page 4 in 2016 and on page 5 in the
        // other variants.
        const QString pl = pdfText(f, 3 + sheets);
        EXPECT_TRUE(pl.contains(QStringLiteral("List č. 4 - Údaje o finanční rezervě")));
        EXPECT_TRUE(beside(pl, QStringLiteral("Jednoskupinová"), QStringLiteral("Ano")));
        EXPECT_TRUE(pl.contains(QStringLiteral("S-OO3 O'Hara")));
        EXPECT_TRUE(pl.contains(QStringLiteral("0,500000")));
        EXPECT_EQ(pl.contains(QStringLiteral("Tabulka č.2")), y < 2021);
        const QString p5 = pdfText(f, 4 + sheets);
        EXPECT_TRUE(p5.contains(
            QStringLiteral("List č. 5 - Údaje o obecním systému nakládání s komunálními odpady")));
        EXPECT_TRUE(
            beside(p5, QStringLiteral("Počet původců (IČO) smluvně zapojených do"), QStringLiteral("12")))
            << p5.toStdString();
        // One arg() call fills both places of %1, which fits because this is the last page:
        // "Strana č.5 ze 5" in 2016, "Strana č.6 ze 6" later.
        EXPECT_TRUE(p5.contains(QStringLiteral("Strana č.%1 ze %1").arg(4 + sheets)));

        // Without list 5 the report is one page shorter.
        const QString g =
            pdf(Fixture(Form::Prod, y).bez(QStringLiteral("sekce5")).xml(), QStringLiteral("bez5_%1").arg(y));
        EXPECT_EQ(pdfPages(g), 3 + sheets);
        EXPECT_FALSE(pdfText(g).contains(QStringLiteral("List č. 5")));
        // The printed total has to follow the hidden page and not stay at the number of pages the
        // template could give.
        EXPECT_TRUE(beside(pdfText(g, 1), QStringLiteral("Celkový počet stran hlášení"),
                           QString::number(3 + sheets)));
    }
}

TEST_F(Sablony, AListOfTwoPagesCountsItsOwnPages) {
    Fixture fx(Form::Prod, 2021);
    // Thirty more balance lines make list 2 run over to a second page.
    for (int i = 0; i < 30; ++i)
        fx.pridej(QStringLiteral("sekce2/odpadSeq"),
                  bilance(QStringLiteral("<celkem>%1</celkem>").arg(i), QStringLiteral("1")));
    const QString f = pdf(fx.xml(), QStringLiteral("dlouhy"));
    const int pages = pdfPages(f);
    // Seven pages: the head, two of list 2, two sludge sheets, and lists 4 and 5.
    ASSERT_EQ(pages, 7);
    const QString a = pdfText(f, 2), b = pdfText(f, 3);
    EXPECT_TRUE(beside(a, QStringLiteral("Číslo strany listu č. 2"), QStringLiteral("1"))) << a.toStdString();
    EXPECT_TRUE(beside(b, QStringLiteral("Číslo strany listu č. 2"), QStringLiteral("2"))) << b.toStdString();
    EXPECT_TRUE(beside(a, QStringLiteral("Počet stran listu č. 2"), QStringLiteral("2")));
    EXPECT_TRUE(beside(b, QStringLiteral("Počet stran listu č. 2"), QStringLiteral("2")));
    // The two countings run side by side: the same sheet is page 1 of 2 within its list and page 2
    // of 7 within the report.
    EXPECT_TRUE(a.contains(QStringLiteral("Strana č.2 ze 7")));
    EXPECT_TRUE(b.contains(QStringLiteral("Strana č.3 ze 7")));
}

// A nine-digit quantity with its six decimals stands on one line of its cell in every
// layout variant: "123 456 789,123000", not "123 456" above "789,123000".
TEST_F(Sablony, ANineDigitQuantityNeverBreaksInside) {
    for (int y : kVarianty) {
        SCOPED_TRACE(y);
        Fixture fx(Form::Prod, y);
        // The two quantities go into different elements of the balance line, the total and the
        // part by column 7, so that more than one cell is tried at this width.
        fx.pridej(QStringLiteral("sekce2/odpadSeq"),
                  bilance(QStringLiteral("<celkem>123456789.123</celkem>"), QStringLiteral("1")));
        fx.pridej(QStringLiteral("sekce2/odpadSeq"),
                  bilance(QStringLiteral("<zTohoDleSloupce7>987654321.5</zTohoDleSloupce7>"), QStringLiteral("2")));
        const QString p2 = pdfText(pdf(fx.xml(), QStringLiteral("devet%1").arg(y)), 2);
        EXPECT_TRUE(p2.contains(QStringLiteral("123 456 789,123000"))) << p2.toStdString();
        EXPECT_TRUE(p2.contains(QStringLiteral("987 654 321,500000"))) << p2.toStdString();
    }
}

TEST_F(Sablony, TheVehicleAndEquipmentReportsReadBackFromTheirPdf) {
    for (int y : kVarianty) {
        SCOPED_TRACE(y);
        const QString f = pdf(Fixture(Form::Av, y).xml(), QStringLiteral("av%1").arg(y));
        // The head and lists 2 to 5, one page each.
        ASSERT_EQ(pdfPages(f), 5);
        const QString p1 = pdfText(f, 1);
        EXPECT_TRUE(p1.contains(QStringLiteral("LIST č. 1 - Identifikace oprávněné osoby")));
        EXPECT_TRUE(beside(p1, QStringLiteral("Ulice, č.p.:"), QStringLiteral("Hlavní 12/5")))
            << p1.toStdString();
        EXPECT_TRUE(beside(p1, QStringLiteral("Obec:"), QStringLiteral("Žďár nad Sázavou")));
        const QString p2 = pdfText(f, 2);
        EXPECT_TRUE(p2.contains(QStringLiteral("Škoda")));
        // Quantities have three decimals in this form, where the producers' form prints six.
        EXPECT_TRUE(p2.contains(QStringLiteral("1 234,500")));
        EXPECT_TRUE(p2.contains(QStringLiteral("Číslo strany listu č. 2")));
        // The variants of 2016 and 2017 print no such page line on this list, and its absence is
        // checked as well.
        EXPECT_EQ(p2.contains(QStringLiteral("Strana č.2 ze 5")), y >= 2018);
        EXPECT_TRUE(pdfText(f, 3).contains(QStringLiteral("Pneumatiky")));
        const QString p4 = pdfText(f, 4);
        EXPECT_TRUE(p4.contains(QStringLiteral("LIST č. 4 - Způsob nakládání s materiály a odpady")));
        EXPECT_TRUE(beside(p4, QStringLiteral("Opětovné použití a využití"), QStringLiteral("(%)")));
        EXPECT_TRUE(p4.contains(QStringLiteral("95,500")));
        EXPECT_TRUE(p4.contains(QStringLiteral("1 234,568")));
        const QString p5 = pdfText(f, 5);
        EXPECT_TRUE(p5.contains(y <= 2017 ? QStringLiteral("z odapdů z vybraných")
                                          : QStringLiteral("z odpadů z vybraných")));
        EXPECT_TRUE(p5.contains(QStringLiteral("10,200")));

        const QString e = pdf(Fixture(Form::El, y).xml(), QStringLiteral("el%1").arg(y));
        // The equipment form has the head and one list, so two pages.
        ASSERT_EQ(pdfPages(e), 2);
        const QString e2 = pdfText(e, 2);
        EXPECT_TRUE(e2.contains(
            QStringLiteral("List č. 2 - Hlášení o zpracování, využívání a odstraňování elektroodpadů")));
        EXPECT_TRUE(e2.contains(QStringLiteral("12 000")));
        EXPECT_TRUE(e2.contains(QStringLiteral("SK4")));
        EXPECT_EQ(e2.contains(QStringLiteral("Strana č.2 ze 2")), y >= 2018);
        EXPECT_TRUE(
            beside(pdfText(e, 1), QStringLiteral("Název provozovny:"), QStringLiteral("Vrakoviště Žďár")));
    }
}

TEST_F(Sablony, AFillThatFailsReachesTheReaderAndNothingIsSaved) {
    // A case either takes an element out of the fixture or puts another in its place; a null
    // pointer means that step is skipped, and "by" is read only together with "replaced".
    struct Case {
        Form form;
        int year;
        const char* removed;
        const char* replaced;
        const char* by;
    };
    // Two kinds of failure: an element the fill needs is missing, or its value cannot be read as
    // what it should be, such as "snad" for a yes or no and "dva" for a year.
    const Case cases[] = {
        {Form::Prod, 2016, "sekce1/provozovnaOstatni/zapojeniDoSystemuSberuKomunOdpadu", nullptr, nullptr},
        {Form::Prod, 2024, "sekce1/rok", nullptr, nullptr},
        {Form::Av, 2021, nullptr, "sekce1/provozovna/nuloveHlaseni", "<nuloveHlaseni>snad</nuloveHlaseni>"},
        {Form::El, 2017, nullptr, "sekce1/rok", "<rok>dva</rok>"},
    };
    // Answers the question for the target folder with the test's own one, so the save runs with no
    // dialog and the folder can be examined afterwards.
    TCteckaHlaseni::VyberSlozkyDialog = [this](const QString&, const QString&) { return out.path(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(koren(c.form)) + " " + std::to_string(c.year));
        Fixture fx(c.form, c.year);
        if (c.removed) fx.bez(QString::fromLatin1(c.removed));
        if (c.replaced) fx.nahrad(QString::fromLatin1(c.replaced), QString::fromLatin1(c.by));
        const QString f = in.filePath(QStringLiteral("chyba.xml"));
        // The same file name serves all the cases, hence Truncate: a shorter report must not keep
        // the tail of the one before. The file is closed before the reader opens it so that the
        // buffered bytes are on disk.
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(fx.xml());
        file.close();
        QString d;
        Boxes boxes;
        try {
            TCteckaHlaseni::p_SaveToSelectedDir(f, TDSFormat::frmtPdf, d);
            ADD_FAILURE() << "no error";
        } catch (const DAerror::Exception& e) {
            // The reader's text names the file.
            EXPECT_TRUE(e.message().contains(f)) << e.message().toStdString();
        }
        // The failure comes as an exception alone; a box as well would tell the user twice.
        EXPECT_TRUE(boxes.shown.isEmpty());
        // The folder must stay empty, so not even a partly written PDF may remain. It is shared by
        // the cases, and a file left by one would fail the following ones too.
        EXPECT_TRUE(QDir(out.path()).isEmpty());
    }
}

TEST_F(Sablony, EveryEditionHasTheTemplatesOfItsLayoutVariant) {
    // Gives an empty array when the resource cannot be opened. Two missing templates would
    // therefore compare equal, which is why the loop first demands that the content is not empty.
    const auto bytes = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (int y : kRoky) {
        // The edition's Sablona names the folder of its layout variant under :/reporty, where the
        // template is looked up directly and compared byte for byte with what SablonaResource()
        // leads to for the year.
        const QString prod = QString::fromLatin1(DS_EdiceOdpProd(y).Sablona);
        const QString av = QString::fromLatin1(DS_EdiceOdpProdAv(y).Sablona);
        const QString el = QString::fromLatin1(DS_EdiceOdpProdEl(y).Sablona);
        for (const auto& [name, variant] :
             {std::pair{QStringLiteral("repOdpProd"), prod}, std::pair{QStringLiteral("repOdpProdAv"), av},
              std::pair{QStringLiteral("repOdpProdEl"), el}}) {
            const QByteArray have = bytes(TdmReporty::SablonaResource(y, name));
            EXPECT_FALSE(have.isEmpty()) << y << name.toStdString();
            EXPECT_EQ(have, bytes(QStringLiteral(":/reporty/%1/%2.fr3").arg(variant, name)))
                << y << name.toStdString();
        }
    }
    // The variants differ where the editions do.
    EXPECT_NE(bytes(TdmReporty::SablonaResource(2020, QStringLiteral("repOdpProd"))),
              bytes(TdmReporty::SablonaResource(2021, QStringLiteral("repOdpProd"))));
}

// The schema writes the establishment's number into an inner element of the same name;
// list 1 prints it beside its label and the list-2 header repeats it, in every edition.
TEST_F(Sablony, TheEstablishmentNumberOfTheSchemasLayoutIsPrinted) {
    struct Cislo {
        const char* prvek;
        const char* popis;  // the label from 2021
    };
    const Cislo cisla[] = {{"icp", "Identifikační číslo provozovny (IČP)"},
                           {"icz", "Identifikační číslo zařízení (IČZ)"},
                           {"ics", "Identifikační číslo skladu u původce (IČS)"},
                           {"icob", "Identifikační číslo obchodníka (IČOB)"}};
    for (int y : kRoky)
        for (const Cislo& c : cisla) {
            // Before 2021 just the first two numbers are tried. The name is wrapped in a
            // QByteArray so that the text is compared and not the pointers.
            if (y < 2021 && QByteArray(c.prvek) != "icp" && QByteArray(c.prvek) != "icz") continue;
            const QString prvek = QString::fromLatin1(c.prvek);
            SCOPED_TRACE((QString::number(y) + QLatin1Char(' ') + prvek).toStdString());
            // Replaces the fixture's flat icp element by the nested form; for icz it becomes
            // <icz><icz>CZH00123</icz></icz>.
            const QString f =
                pdf(Fixture(Form::Prod, y)
                        .nahrad(QStringLiteral("sekce1/provozovna/icp"),
                                QStringLiteral("<%1><%1>CZH00123</%1></%1>").arg(prvek))
                        .xml(),
                    QStringLiteral("cislo%1%2").arg(y).arg(prvek));
            const QString p1 = pdfText(f, 1);
            // From 2021 each kind of number has a label of its own. The earlier editions print one
            // shared label for both, with or without a closing bracket, so a pattern is used
            // there.
            if (y >= 2021)
                EXPECT_TRUE(beside(p1, QString::fromUtf8(c.popis), QStringLiteral("CZH00123"))) << p1.toStdString();
            else
                EXPECT_TRUE(p1.contains(QRegularExpression(QStringLiteral("IČZ / IČP\\)?\\s+CZH00123"))))
                    << p1.toStdString();
            EXPECT_TRUE(pdfText(f, 2).contains(QStringLiteral("CZH00123")));
        }
    // The flat layout of older files still prints.
    const QString f = pdf(Fixture(Form::Prod, 2024).xml(), QStringLiteral("cisloPlochy"));
    // Here the fixture is left as it is, with the number directly in its icp element.
    EXPECT_TRUE(beside(pdfText(f, 1), QStringLiteral("Identifikační číslo provozovny (IČP)"),
                       QStringLiteral("CZP0001")));
}
