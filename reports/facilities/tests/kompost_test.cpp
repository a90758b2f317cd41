// The composting report: the template, the fill of every edition and the report printed
// through the reader.
#include <gtest/gtest.h>

#include <QDir>

#include "../../reader/tests/TabulkyTestUtil.h"
#include "DAerror.h"
#include "FacilitiesPdfTest.h"
#include "FacilitiesTestUtil.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseni_F_ODP_KOMPOST_2021_1.h"
#include "uHlaseni_F_ODP_KOMPOST_2023.h"
#include "uHlaseni_F_ODP_KOMPOST_2024.h"

using namespace factest;
using tabulkytest::ocekavejStejneTabulky;

namespace {

// One report for every edition: the single argument fills each %1, so the root's version and the
// "rok" element always agree. The five quantity rows carry the edge cases the tests lean on: a
// number long enough for grouping, a decimal comma, a whole number, a fraction and a text that is
// no number. Their partner indexes are 1, 1, 9 (no such entry), 2 (an entry whose "obec" is empty)
// and none. Changing a row or a partner here moves the expected cells, warnings and PDF lines
// below.
QString kompostXml(const QString& version) {
    return QStringLiteral(
               "<F_ODP_KOMPOST version=\"%1\" revision=\"1\"><sekceZakladniUdaje>"
               "<radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok>"
               "<overovatel><orpSop><orpSopKod>1100</orpSopKod><orpSopText>Praha</orpSopText></orpSop></overovatel>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Obec Lhota</nazev><ic>123</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr>"
               "<ulice>Návesní</ulice><cisloPopisne>1</cisloPopisne><psc>25001</psc><zujNazev>Lhota</zujNazev>"
               "<zujKod>500001</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<ohlasovatelOstatni><orp>2101</orp></ohlasovatelOstatni>"
               "<provozovna><icp><icp>CZK00123</icp></icp><nazev>Kompostárna U Lesa</nazev><adresa><adresaVyber>"
               "<adresaNonIszr><adresaCr><ulice>Polní</ulice><cisloPopisne>5</cisloPopisne>"
               "<cisloOrientacni>2</cisloOrientacni><psc>25002</psc><zujNazev>Lhota u Lesa</zujNazev>"
               "<zujKod>500002</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa><orp>2102</orp>"
               "</provozovna>"
               "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Černá</prijmeni><kontakt><email>eva@example.cz</email>"
               "<telefon><predvolba>+420</predvolba><cislo>777111222</cislo></telefon></kontakt>"
               "<datumVyplneni>2024-02-01</datumVyplneni></hlaseniVyplnil><poznamka>Řádek\r\ndruhý</poznamka>"
               "<proObce><obec><zujKod>500001</zujKod><zujNazev>Lhota</zujNazev><ic>00000123</ic></obec>"
               "<obec><zujKod>500003</zujKod><zujNazev>Dolní Újezd</zujNazev><ic>00000456</ic></obec></proObce>"
               "</sekceZakladniUdaje><sekceHlaseniMnozstvi>"
               "<mnozstviSeq><poradoveCislo>1</poradoveCislo><mnozstvi>1234567.25</mnozstvi>"
               "<partnerIndex>1</partnerIndex></mnozstviSeq>"
               "<mnozstviSeq><poradoveCislo>2</poradoveCislo><mnozstvi>2,5</mnozstvi>"
               "<partnerIndex>1</partnerIndex></mnozstviSeq>"
               "<mnozstviSeq><poradoveCislo>3</poradoveCislo><mnozstvi>7</mnozstvi>"
               "<partnerIndex>9</partnerIndex></mnozstviSeq>"
               "<mnozstviSeq><poradoveCislo>4</poradoveCislo><mnozstvi>0.5</mnozstvi>"
               "<partnerIndex>2</partnerIndex></mnozstviSeq>"
               "<mnozstviSeq><poradoveCislo>5</poradoveCislo><mnozstvi>abc</mnozstvi></mnozstviSeq>"
               "<partnerSeq><partnerIndex>1</partnerIndex><partner><obec><ic>00000123</ic><nazev>Lhota</nazev>"
               "<ulice>Návesní</ulice><cisloPopisne>1</cisloPopisne><obecNazev>Lhota</obecNazev>"
               "<psc>25001</psc><iczuj>500001</iczuj></obec></partner></partnerSeq>"
               "<partnerSeq><partnerIndex>2</partnerIndex><partner><obec/></partner></partnerSeq>"
               "</sekceHlaseniMnozstvi></F_ODP_KOMPOST>")
        .arg(version);
}

// A run as the reader makes it, with links of the test's own; the tables the form
// attached are freed with the run.
struct Beh {
    // The order of the members counts: they are destroyed from the last up, so the form goes
    // before the two links it was made on, and those go before the report they are registered in.
    std::unique_ptr<report::Report> rep;
    // The second name is the one the memo texts use, as in [frsetKompost."ID"]; the template's
    // test holds the fields to it.
    TfrxDBDataset mnozstvi{QStringLiteral("frxSetKompost"), QStringLiteral("frsetKompost")};
    TfrxDBDataset obce{QStringLiteral("frxSetKompostObce"), QStringLiteral("frsetKompostObce")};
    std::unique_ptr<THlaseni> form;  // the form of the last fill
    // The body runs before the members are destroyed, so the links can still be asked for their
    // tables. A fill that attached no table leaves null here, and deleting null does nothing. The
    // unique_ptr members keep the run from being copied, so a table is not freed twice.
    ~Beh() {
        delete mnozstvi.DataSet();
        delete obce.DataSet();
    }
    // Null both when the fill attached no table and when the attached source is not a MemTable, so
    // a test asserts the pointer before it reads cells.
    report::MemTable* tabulka(TfrxDBDataset& l) { return dynamic_cast<report::MemTable*>(l.DataSet()); }
};

// The form T made on the report file as the reader makes it (its head bound, its lists
// left in the file), loaded, imported and filled into the run's report.
template <class T>
void vyplnSoubor(Beh& b, const QString& pSoubor) {
    // The edition does not choose the template here: the 2023 and 2024 forms are filled into the
    // 2021 one as well. The templates of the other years are checked by the template's own test.
    b.rep = sablona(2021, QStringLiteral("repKompost"));
    b.rep->registerDataSource(&b.mnozstvi);
    b.rep->registerDataSource(&b.obce);
    auto h = THlaseniBasic::Vytvor<T>(pSoubor, &b.mnozstvi, &b.obce);
    EXPECT_TRUE(h->p_LoadXmlObject(pSoubor));
    // The import's result is not checked, so a report that is read only in part still reaches the
    // fill and the test judges what was printed. An exception from any of these steps goes through
    // to the caller and leaves b.form empty.
    h->p_ImportDat();
    h->p_VyplnReport(b.rep.get());
    // Kept so that a test can look into the document the form was left with after the fill.
    b.form = std::move(h);
}

// The fixture goes through a real file because the form takes a path. The folder and the file
// vanish on return while b.form lives on, so whatever a test checks afterwards must already be in
// the report, the tables or the form's document. A test that reads the file a second time calls
// vyplnSoubor with a file of its own.
template <class T>
void vypln(Beh& b, const Fixture& f) {
    QTemporaryDir dir;
    vyplnSoubor<T>(b, f.write(dir, QStringLiteral("k.xml")));
}

using TFill = void (*)(Beh&, const Fixture&);
using TFillSouboru = void (*)(Beh&, const QString&);
// Plain function pointers let one table hold fills made from different form classes. Both pointers
// of a row must name the same class, or the two parameterised tests would check different forms
// under one version.
struct TEdice {
    const char* first;  // the version
    TFill second;
    TFillSouboru souboru;  // the same fill of a report file as written
};
// The edition's version names its parameterised tests.
void PrintTo(const TEdice& e, std::ostream* os) { *os << e.first; }
// The order matters: the tests that run on one edition take kEdice[3] and give it a 2024 report,
// so a new row belongs after the last one. 2021 and 2022 share a form class and differ just in the
// version written into the report.
const TEdice kEdice[] = {
    {"2021", &vypln<THlaseni_F_ODP_KOMPOST_2021_1>, &vyplnSoubor<THlaseni_F_ODP_KOMPOST_2021_1>},
    {"2022", &vypln<THlaseni_F_ODP_KOMPOST_2021_1>, &vyplnSoubor<THlaseni_F_ODP_KOMPOST_2021_1>},
    {"2023", &vypln<THlaseni_F_ODP_KOMPOST_2023>, &vyplnSoubor<THlaseni_F_ODP_KOMPOST_2023>},
    {"2024", &vypln<THlaseni_F_ODP_KOMPOST_2024>, &vyplnSoubor<THlaseni_F_ODP_KOMPOST_2024>},
};

// Serves both as a path for Fixture, alone or with more names joined to it, and as the name of the
// root's child.
const QString kMnozstvi = QStringLiteral("sekceHlaseniMnozstvi");


// The tests that run once for each edition of kEdice.
class KompostEdice : public ::testing::TestWithParam<TEdice> {};
}  // namespace

// Checks what the fills rely on but do not state: the page order (page(2) is the quantity page the
// fill hides), the names the memos print and the place of the sub-report. The names are checked
// against the template's own declarations, so a memo that prints an undeclared variable fails
// here.
TEST(KompostSablona, TheTemplateKeepsItsContract) {
    for (int rok : {2021, 2023, 2024}) {
        SCOPED_TRACE(rok);
        auto r = sablona(rok, QStringLiteral("repKompost"));
        ASSERT_EQ(r->pageCount(), 4);
        EXPECT_TRUE(r->page(0)->DataPage);
        EXPECT_EQ(r->page(1)->Name, QStringLiteral("Page1"));
        EXPECT_EQ(r->page(2)->Name, QStringLiteral("Page2"));
        EXPECT_EQ(r->page(3)->Name, QStringLiteral("Page3"));
        QStringList cats;
        for (const report::Variable& v : r->variables())
            if (v.isCategory()) cats << v.Name.trimmed();
        EXPECT_EQ(cats, (QStringList{"Hlavicka", "Puvodce", "Provozovna", "Kaly", "Skladka"}));
        // Lower case, because jmenaVTextech returns its names in lower case.
        QStringList declared;
        for (const report::Variable& v : r->variables())
            if (!v.isCategory()) declared << v.Name.toLower();
        for (const QString& n : jmenaVTextech(*r))
            EXPECT_TRUE(declared.contains(n) || n.endsWith(QLatin1Char('#'))) << n.toStdString();
        // The fields the memos print are those of the tables the form makes.
        const QMap<QString, QStringList> tabulky{{"frsetkompost", {"ID", "MNOZSTVI", "PARTNER"}},
                                                 {"frsetkompostobce", {"NAZEV", "ICO", "ZUJ"}}};
        // Matches a field reference such as [frsetKompost."ID"]. The pattern of jmenaVTextech
        // allows no dot or quote, so these references escape the check of variables above and need
        // this one.
        static const QRegularExpression pole(QStringLiteral("\\[(\\w+)\\.\"(\\w+)\"\\]"));
        int poli = 0;
        for (report::Object* o : r->allObjects()) {
            if (o->type() != report::ObjectType::Memo) continue;
            auto it = pole.globalMatch(static_cast<report::MemoView*>(o)->Text);
            while (it.hasNext()) {
                const auto m = it.next();
                // The table's name is compared without regard to case, the field's name exactly.
                // An unknown table gives an empty list, so a reference to it fails too.
                EXPECT_TRUE(tabulky.value(m.captured(1).toLower()).contains(m.captured(2))) << m.captured(0).toStdString();
                ++poli;
            }
        }
        // Three fields of each of the two tables, each printed once. The count also keeps the loop
        // from passing on a pattern that matches nothing.
        EXPECT_EQ(poli, 6);
        auto* sub = dynamic_cast<report::SubReportView*>(r->findObject(QStringLiteral("SubReport1")));
        ASSERT_NE(sub, nullptr);
        // Page3 is printed inside the first page through this sub-report and not as a page of its
        // own. That is why four template pages prepare as two: the data page prints nothing and
        // Page3 is drawn within Page1.
        EXPECT_EQ(sub->Page, QStringLiteral("Page3"));
        EXPECT_EQ(r->findObject(QStringLiteral("SubReport1"))->parent()->parent(), r->page(1));
        // An empty fill prepares (the fill hides the quantity page, the template does not).
        TfrxDBDataset mnozstvi(QStringLiteral("frxSetKompost"), QStringLiteral("frsetKompost"));
        TfrxDBDataset obce(QStringLiteral("frxSetKompostObce"), QStringLiteral("frsetKompostObce"));
        // Both links are registered although they hold no table: the bands must find their sources
        // by name, and an empty source must not make the preparation throw.
        r->registerDataSource(&mnozstvi);
        r->registerDataSource(&obce);
        THlaseni::p_VymazPromenneReportu(r.get());
        report::PreparedReport prepared;
        EXPECT_NO_THROW(report::prepare(*r, prepared));
        EXPECT_EQ(prepared.pageCount(), 2);
    }
}

// The expected values trace kompostXml through the form: "ic" 123 is padded to 00000123,
// 2024-02-01 becomes 01.02.2024, the line break in the note becomes one blank, and house numbers 5
// and 2 join as "5/2". The three ORP codes differ (1100, 2101, 2102), so a value taken from the
// wrong section shows.
TEST_P(KompostEdice, EveryEditionFillsSection1TheSiteAndBothTables) {
    const char* version = GetParam().first;
    const TFill fill = GetParam().second;
    Beh b;
    fill(b, Fixture(kompostXml(QString::fromLatin1(version))));
    report::Report& r = *b.rep;
    // The raw value is compared: the year is stored without quotes, unlike the texts, which
    // hodnota unquotes.
    EXPECT_EQ(r.variableValue(QStringLiteral("Rok")), QString::fromLatin1(version));
    EXPECT_EQ(hodnota(r, "puvIc"), QStringLiteral("00000123"));
    EXPECT_EQ(hodnota(r, "puvNazev"), QStringLiteral("Obec Lhota"));
    EXPECT_EQ(hodnota(r, "puvUlice"), QStringLiteral("Návesní 1"));
    EXPECT_EQ(hodnota(r, "puvOrp"), QStringLiteral("2101"));
    EXPECT_EQ(hodnota(r, "OrpKod"), QStringLiteral("1100"));
    EXPECT_EQ(hodnota(r, "proVyplnil"), QStringLiteral("Eva Černá"));
    EXPECT_EQ(hodnota(r, "puvDatum"), QStringLiteral("01.02.2024"));
    EXPECT_EQ(hodnota(r, "proPozn"), QStringLiteral("Řádek druhý"));
    EXPECT_EQ(hodnota(r, "proCislo"), QStringLiteral("CZK00123"));
    EXPECT_EQ(hodnota(r, "proNazev"), QStringLiteral("Kompostárna U Lesa"));
    EXPECT_EQ(hodnota(r, "proUlice"), QStringLiteral("Polní 5/2"));
    EXPECT_EQ(hodnota(r, "proMisto"), QStringLiteral("Lhota u Lesa"));
    EXPECT_EQ(hodnota(r, "proPsc"), QStringLiteral("25002"));
    EXPECT_EQ(hodnota(r, "proZuj"), QStringLiteral("500002"));
    EXPECT_EQ(hodnota(r, "proOrp"), QStringLiteral("2102"));
    // Compared raw, because hodnota would strip the two quotes and hide that the variable holds a
    // quoted empty text.
    EXPECT_EQ(r.variableValue(QStringLiteral("proNuloveHlaseni")), QStringLiteral("''"));
    EXPECT_EQ(r.variableValue(QStringLiteral("List2PocStran")), QStringLiteral("''"));
    EXPECT_TRUE(r.page(2)->Visible);

    report::MemTable* m = b.tabulka(b.mnozstvi);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->rowCount(), 5);
    const QString lhota = QStringLiteral("00000123, Lhota, Návesní 1, Lhota, 25001, 500001");
    // 1234567.25 and "2,5" show that a point and a comma are both read as the decimal sign. A
    // number with a fraction prints six decimals, a whole one prints none (7), and "abc" prints
    // the error mark in its cell without stopping the fill.
    const QStringList mn{"1 234 567,250000", "2,500000", "7", "0,500000", "#CHYBA"};
    // Rows 1 and 2 name entry 1. The other three stay empty for different reasons: index 9 has no
    // entry, entry 2 has an empty "obec", and the last row has no index.
    const QStringList partner{lhota, lhota, QString(), QString(), QString()};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m->cell(i, QStringLiteral("ID")).toString(), QString::number(i + 1));
        EXPECT_EQ(m->cell(i, QStringLiteral("MNOZSTVI")).toString(), mn[i]) << i;
        EXPECT_EQ(m->cell(i, QStringLiteral("PARTNER")).toString(), partner[i]) << i;
    }
    report::MemTable* o = b.tabulka(b.obce);
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->rowCount(), 2);
    // The second row is the one read, so a table that repeated its first municipality would fail.
    EXPECT_EQ(o->cell(1, QStringLiteral("NAZEV")).toString(), QStringLiteral("Dolní Újezd"));
    EXPECT_EQ(o->cell(1, QStringLiteral("ICO")).toString(), QStringLiteral("00000456"));
    EXPECT_EQ(o->cell(1, QStringLiteral("ZUJ")).toString(), QStringLiteral("500003"));
}

// Each block builds its own fixture and run, so no change to the report and no table carries over
// to the next block.
TEST(Kompost, EdgeCasesOfTheTablesAndTheSite) {
    const TFill fill = kEdice[3].second;
    {
        // No quantities: the quantity page is hidden, the municipalities still print.
        Fixture f(kompostXml(QStringLiteral("2024")));
        // The element itself stays, empty; the form must treat it as a section without quantities.
        f.set(kMnozstvi, QString());
        Beh b;
        fill(b, f);
        EXPECT_FALSE(b.rep->page(2)->Visible);
        EXPECT_EQ(b.mnozstvi.DataSet(), nullptr);
        ASSERT_NE(b.tabulka(b.obce), nullptr);
        EXPECT_EQ(b.tabulka(b.obce)->rowCount(), 2);
        report::PreparedReport prepared;
        report::prepare(*b.rep, prepared);
        // One page fewer than the two an ordinary fill prepares, since the hidden quantity page is
        // left out.
        EXPECT_EQ(prepared.pageCount(), 1);
    }
    {
        // No municipalities: the table gets nothing; the quantity page stays.
        Fixture f(kompostXml(QStringLiteral("2024")));
        f.set(QStringLiteral("sekceZakladniUdaje/proObce"), QString());
        Beh b;
        fill(b, f);
        EXPECT_EQ(b.obce.DataSet(), nullptr);
        EXPECT_TRUE(b.rep->page(2)->Visible);
    }
    {
        // A site without its number; a reporter without ORP; a partner with no number
        // parts and an empty IČO.
        Fixture f(kompostXml(QStringLiteral("2024")));
        f.set(QStringLiteral("sekceZakladniUdaje/provozovna/icp"), QString());
        f.set(QStringLiteral("sekceZakladniUdaje/ohlasovatelOstatni"), QString());
        // Fixture::find takes the first child of each name, so the changes to "partnerSeq" touch
        // entry 1 alone, the one the first row names.
        f.remove(kMnozstvi + QStringLiteral("/partnerSeq/partner/obec/cisloPopisne"));
        f.remove(kMnozstvi + QStringLiteral("/partnerSeq/partner/obec/ulice"));
        f.set(kMnozstvi + QStringLiteral("/partnerSeq/partner/obec/ic"), QString());
        Beh b;
        fill(b, f);
        EXPECT_EQ(b.rep->variableValue(QStringLiteral("proCislo")), QStringLiteral("''"));
        EXPECT_EQ(hodnota(*b.rep, "proNazev"), QStringLiteral("Kompostárna U Lesa"));
        EXPECT_EQ(hodnota(*b.rep, "proUlice"), QStringLiteral("Polní 5/2"));
        EXPECT_EQ(b.rep->variableValue(QStringLiteral("puvOrp")), QStringLiteral("''"));
        // The two gaps behave differently. An empty IČO keeps its place, hence the leading comma,
        // while a missing street and number drop out together with their separator: "00000123,
        // Lhota, Návesní 1, Lhota, …" becomes ", Lhota, Lhota, …".
        EXPECT_EQ(b.tabulka(b.mnozstvi)->cell(0, QStringLiteral("PARTNER")).toString(),
                  QStringLiteral(", Lhota, Lhota, 25001, 500001"));
    }
    {
        // A partner entry whose index is no number names no partner: its rows print without
        // one, and the fill says so once.
        Fixture f(kompostXml(QStringLiteral("2024")));
        f.set(kMnozstvi + QStringLiteral("/partnerSeq/partnerIndex"), QStringLiteral("x"));
        // Must live before the fill starts, since it takes over the message box hook for as long
        // as it exists and collects what the fill says.
        Boxes boxy;
        Beh b;
        fill(b, f);
        EXPECT_EQ(b.tabulka(b.mnozstvi)->cell(0, QStringLiteral("PARTNER")).toString(), QString());
        EXPECT_EQ(b.tabulka(b.mnozstvi)->rowCount(), 5);
        ASSERT_EQ(boxy.shown.size(), 1);
        // Rows 1 and 2 named the entry that can no longer be read, and row 3 names index 9, which
        // no entry has, so all three are listed. Row 4 is not, because entry 2 exists even though
        // it is empty, and neither is row 5, which names no partner.
        EXPECT_EQ(boxy.shown[0].text,
                  QStringLiteral("Seznam partnerů hlášení má položku, jejíž index partnera nelze přečíst: položka 1 "
                                 "(„x“). Tato položka nepatří žádnému řádku; partneři ostatních položek se tisknou. "
                                 "Bez partnera se tisknou řádky: 1, 2, 3."));
    }
}

// Takes the registered templates, the temporary folders and tisk() from the base; the class of its
// own gives the suite its name.
class KompostPdf : public TiskPdfTest {};

// Reads the finished PDF back with pdfinfo and pdftotext, which must be installed: without them
// pdfStran gives -1 and the texts are empty. The print goes through the reader, which picks the
// form and the template itself, unlike the fills above. As tisk() fails on any box, the test also
// holds that row 3, whose index has no entry, prints without a warning.
TEST_F(KompostPdf, TheCompostingReportReadsBack) {
    for (const char* version : {"2022", "2024"}) {
        SCOPED_TRACE(version);
        // The version is part of the file's name, so the second print does not overwrite the
        // first.
        const QString pdf = tisk(Fixture(kompostXml(QString::fromLatin1(version))),
                                 QStringLiteral("kompost") + QString::fromLatin1(version));
        EXPECT_EQ(pdfStran(pdf), 2);
        const QString t1 = pdfStrana(pdf, 1);
        EXPECT_TRUE(t1.contains(QStringLiteral("Hlášení o množství zpracovaných rostlinných zbytků"))) << t1.toStdString();
        EXPECT_TRUE(t1.contains(QStringLiteral("Příloha č. 35 k vyhlášce č. 273/2021 Sb.")));
        EXPECT_TRUE(t1.contains(QStringLiteral("List č. 1 - Identifikace")));
        EXPECT_EQ(radek(t1, QStringLiteral("Ohlašovací rok:")), QStringLiteral("Ohlašovací rok: ") + QString::fromLatin1(version));
        EXPECT_EQ(radek(t1, QStringLiteral("Název kompostárny:")), QStringLiteral("Název kompostárny: Kompostárna U Lesa"));
        EXPECT_EQ(radek(t1, QStringLiteral("Ulice kompostárny:")), QStringLiteral("Ulice kompostárny: Polní 5/2"));
        EXPECT_EQ(radek(t1, QStringLiteral("IČP:")), QStringLiteral("IČP: CZK00123"));
        EXPECT_EQ(radek(t1, QStringLiteral("Hlášení vyplnil:")), QStringLiteral("Hlášení vyplnil: Eva Černá"));
        // The municipalities under their label, through the sub-report.
        const int label = t1.indexOf(QStringLiteral("Komunitní kompostárna pro obce:"));
        ASSERT_GE(label, 0);
        // radek returns the first line that holds its label, so the search starts at the heading
        // of the municipalities; a line further up the page with the same words cannot be taken
        // instead.
        const QString pod = t1.mid(label);
        EXPECT_EQ(radek(pod, QStringLiteral("IČZÚJ")), QStringLiteral("Obec IČZÚJ IČO"));
        EXPECT_EQ(radek(pod, QStringLiteral("Dolní Újezd")), QStringLiteral("Dolní Újezd 500003 00000456"));
        EXPECT_TRUE(t1.contains(QStringLiteral("Strana č.1 ze 2")));

        const QString t2 = pdfStrana(pdf, 2);
        EXPECT_TRUE(t2.contains(QStringLiteral("List č. 2 - Hlášení množství"))) << t2.toStdString();
        EXPECT_TRUE(t2.contains(QStringLiteral("Mnoźství (t)")));
        EXPECT_TRUE(t2.contains(QStringLiteral("Z území obce (IČO, název obce, adresa obce, IČZÚJ obce)")));
        EXPECT_EQ(radek(t2, QStringLiteral("1 234 567,250000")),
                  QStringLiteral("1 1 234 567,250000 00000123, Lhota, Návesní 1, Lhota, 25001, 500001"));
        // The row without a partner: its line ends after the quantity.
        EXPECT_EQ(radek(t2, QStringLiteral("#CHYBA")), QStringLiteral("5 #CHYBA"));
        EXPECT_TRUE(t2.contains(QStringLiteral("Strana č.2 ze 2")));
    }
    // Without quantities one page less.
    Fixture f(kompostXml(QStringLiteral("2024")));
    f.set(kMnozstvi, QString());
    const QString pdf = tisk(f, QStringLiteral("kompostBezMnozstvi"));
    EXPECT_EQ(pdfStran(pdf), 1);
    EXPECT_TRUE(pdfStrana(pdf, 1).contains(QStringLiteral("Dolní Újezd")));
}

// An emptied "rok" must surface as a conversion error from the fill and not as a report printed
// with some default year. What the run already holds is released by Beh as the test ends.
TEST(Kompost, AYearThatIsNoIntegerFailsTheReport) {
    Fixture f(kompostXml(QStringLiteral("2024")));
    f.set(QStringLiteral("sekceZakladniUdaje/rok"), QString());
    Beh b;
    EXPECT_THROW(kEdice[3].second(b, f), DAerror::EConvertError);
}

// The site's number as the schema writes it (inside an inner "icp") and as older files
// write it (the text of "icp" itself): both print.
TEST(Kompost, TheSitesNumberInBothLayouts) {
    const TFill fill = kEdice[3].second;
    for (const char* icp : {"<icp><icp>CZK00777</icp></icp>", "<icp>CZK00777</icp>"}) {
        SCOPED_TRACE(icp);
        Fixture f(kompostXml(QStringLiteral("2024")));
        // The path stops at the outer "icp", so the whole element is swapped, whichever of the two
        // layouts the fragment has.
        f.replace(QStringLiteral("sekceZakladniUdaje/provozovna/icp"), QString::fromLatin1(icp));
        Beh b;
        fill(b, f);
        EXPECT_EQ(hodnota(*b.rep, "proCislo"), QStringLiteral("CZK00777"));
    }
}

// The quantity table filled from the rows and partners the form's load left out of its
// document and walked in the file (the partners once, then the rows) is cell for cell the
// table filled from the whole document of the same file, in every edition: partners after,
// before and between the rows, a repeated index (the first counts, an empty one too), an
// index that is no number (the partners after it print empty), a partner no row names and a
// row naming none, values of blanks, CDATA, an entity and a comment, a row and a partner in
// capitals and a prefixed row (kept in the head's document, read all the same), no rows, and
// a section holding nothing or blanks alone (the page hidden in both).
TEST_P(KompostEdice, TheRowsAndPartnersWalkedInTheFileFillTheTableAsTheWholeDocument) {
    const char* version = GetParam().first;
    const TFillSouboru souboru = GetParam().souboru;
    // A row as written in the file. A null index leaves the "partnerIndex" element out, which is
    // not the same case as an index that no entry has. The declaration goes into the opening tag
    // alone, so a prefixed name can bring its namespace along.
    const auto r = [](const char* pCislo, const char* pMnozstvi, const char* pIndex = nullptr,
                      const char* pNazev = "mnozstviSeq", const char* pDeklarace = "") {
        // All the values go into one arg() call, which replaces them in a single pass, so a
        // percent sign inside a value is not taken for a place marker.
        return QStringLiteral("<%1%2><poradoveCislo>%3</poradoveCislo><mnozstvi>%4</mnozstvi>%5</%1>")
            .arg(QLatin1String(pNazev), QLatin1String(pDeklarace), QLatin1String(pCislo),
                 QString::fromUtf8(pMnozstvi),
                 pIndex ? QStringLiteral("<partnerIndex>%1</partnerIndex>").arg(QString::fromUtf8(pIndex))
                        : QString());
    };
    const auto p = [](const char* pIndex, const QString& pObec, const char* pNazev = "partnerSeq") {
        return QStringLiteral("<%1><partnerIndex>%2</partnerIndex><partner><obec>%3</obec></partner></%1>")
            .arg(QLatin1String(pNazev), QLatin1String(pIndex), pObec);
    };
    // The name is inserted as markup, not escaped, so that callers can pass an entity or a CDATA
    // section: "Druhá &amp; syn" must print as "Druhá & syn", and the double blank in the CDATA
    // text must print as one.
    const auto obec = [](const char* pNazev) {
        return QStringLiteral("<ic>00000123</ic><nazev>%1</nazev><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne>"
                              "<obecNazev>Lhota</obecNazev><psc>25001</psc><iczuj>500001</iczuj>")
            .arg(QString::fromUtf8(pNazev));
    };
    const QString prvni = obec("První"), druha = obec("Druhá &amp; syn"), opak = obec("Opakovaná"),
                     mezery = obec("<![CDATA[Za  mezerou]]>"), velka = obec("Velká");
    // What one section holds and what its table must be. Zero rows and -1 are different results: a
    // partner alone still gives an empty table and a visible page, while an empty section gives no
    // table and a hidden page.
    struct Pripad {
        const char* popis;
        QString mnozstvi;  // the content of "sekceHlaseniMnozstvi" as written in the file
        int radku;         // rows of the table; -1: no table, the page hidden
        // Rows and the partner each names (the start of its text; "" none).
        QList<std::pair<int, const char*>> partneri = {};
        // The warning of each fill (the form's and the whole document's), once each.
        const char* varovani = nullptr;
    };
    // The positions in the warnings count partner entries from 1 in file order, rows not included.
    // In the first case the entries carry the indexes 1, 2, 1, 3, 4, 4, 8, hence "1 (položky 1,
    // 3)" and "4 (položky 5, 6)". The row naming 4 prints empty, because the first entry of that
    // index is empty and still counts, while " 3 " finds entry 3 in spite of its blanks.
    const Pripad pripady[] = {
        {"partners after the rows, a repeated index, blanks, CDATA, an entity and a comment",
         r("1", "2.5", "1") + r("2", " ", "2") + r("3", "<![CDATA[7]]>", "1") + r("4", "1<!-- x -->2", "9") +
             r("5", "3") + r("6", "4", " 3 ") + r("7", "5", "4") + p("1", prvni) + p("2", druha) + p("1", opak) +
             p("3", mezery) + p("4", QString()) + p("4", velka) + p("8", prvni),
         7,
         {{0, "00000123, První,"}, {1, "00000123, Druhá & syn,"}, {2, "00000123, První,"}, {3, ""}, {4, ""},
          {5, "00000123, Za mezerou,"}, {6, ""}},
         "Seznam partnerů hlášení má více položek s týmž indexem partnera: indexy 1 (položky 1, 3), 4 (položky 5, "
         "6). Řádky s takovým indexem se tisknou s partnerem první z jeho položek."},
        {"partners before and between the rows, an index that is no number: passed over, the partners after it "
         "print",
         p("2", prvni) + r("1", "1", "2") + p("x", druha) + p("1", opak) + r("2", "2", "1") + p("4", velka) +
             r("3", "3", "4"),
         3,
         {{0, "00000123, První,"}, {1, "00000123, Opakovaná,"}, {2, "00000123, Velká,"}},
         "Seznam partnerů hlášení má položku, jejíž index partnera nelze přečíst: položka 2 („x“). Tato položka "
         "nepatří žádnému řádku; partneři ostatních položek se tisknou. Každý řádek se tiskne se svým partnerem."},
        {"a row and a partner in capitals, a prefixed row, first",
         r("1", "1", "5", "MNOZSTVISEQ") + p("5", velka, "PARTNERSEQ") +
             r("2", "2", "6", "q:mnozstviSeq", " xmlns:q=\"urn:q\"") + r("3", "3", "5") + r("4", "4", "6") +
             p("6", prvni),
         4,
         {{0, "00000123, Velká,"}, {1, "00000123, První,"}, {2, "00000123, Velká,"}, {3, "00000123, První,"}}},
        {"no partners", r("1", "1", "1") + r("2", "2"), 2, {{0, ""}, {1, ""}}},
        {"no rows, a partner alone", p("1", prvni), 0},
        {"nothing", QString(), -1},
        {"blanks alone", QStringLiteral("\n  "), -1},
    };
    // The dot does not match a line break, so the section must stay on one line in kompostXml;
    // otherwise nothing would be replaced and each case would run on the standard rows.
    static const QRegularExpression sekce(QStringLiteral("<sekceHlaseniMnozstvi>.*</sekceHlaseniMnozstvi>"));
    QTemporaryDir dir;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        const QString soubor = dir.filePath(QStringLiteral("mnozstvi.xml"));
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written as text and not through Fixture, so the CDATA, the comment, the entity and the
        // blanks reach the file exactly as the case spells them, with no parsing and writing in
        // between.
        f.write(kompostXml(QString::fromLatin1(version))
                    .replace(sekce, QStringLiteral("<sekceHlaseniMnozstvi>%1</sekceHlaseniMnozstvi>").arg(c.mnozstvi))
                    .toUtf8());
        // Closed before the fill so that the buffered text is on the disk when the form opens the
        // same path.
        f.close();
        // The form as the reader makes it: its head bound, its lists walked.
        Boxes boxy;
        Beh b;
        // The variant that takes a path is needed here, because the file must still exist when the
        // whole document is loaded from it below.
        souboru(b, soubor);
        // The same table from the whole document of the file.
        const QDomDocument cely = DA_LoadXmlDocument(soubor);
        std::unique_ptr<report::Report> rep = sablona(2021, QStringLiteral("repKompost"));
        TfrxDBDataset celeMnozstvi(QStringLiteral("frxSetKompost"), QStringLiteral("frsetKompost"));
        // The report is passed along because this fill also decides whether the quantity page
        // shows, which is compared below.
        DS_VyplnKompostMnozstvi(TXmlElement(cely.documentElement()).Child(kMnozstvi), &celeMnozstvi, rep.get());
        // Takes over the table the fill attached, or null when there is none, so it is freed at
        // the end of each turn, also when the turn ends early with continue.
        const std::unique_ptr<report::DataSource> celaTabulka(celeMnozstvi.DataSet());
        QStringList varovani;
        for (const Box& v : boxy.shown) varovani << v.text;
        // Both fills ran while boxy was catching, so an expected warning must come exactly twice
        // with the same text, and a case without one must show no box at all.
        EXPECT_EQ(varovani, c.varovani ? QStringList(2, QString::fromUtf8(c.varovani)) : QStringList());
        // The form's document holds no element of the lists in the file's own names: the
        // table came from the walk.
        ASSERT_NE(b.form, nullptr);
        for (const TXmlElement& e : b.form->XmlObjekt().FindChild(kMnozstvi).ChildElements()) {
            // The comparison is exact and includes the prefix, so "MNOZSTVISEQ" and
            // "q:mnozstviSeq", which stay in the document, do not trip it.
            EXPECT_NE(e.dom().nodeName().toStdString(), "mnozstviSeq");
            EXPECT_NE(e.dom().nodeName().toStdString(), "partnerSeq");
        }
        EXPECT_EQ(b.rep->page(2)->Visible, c.radku >= 0);
        EXPECT_EQ(rep->page(2)->Visible, c.radku >= 0);
        // With no table there are no cells to compare; the hidden page and the two empty links are
        // the whole result.
        if (c.radku < 0) {
            EXPECT_EQ(b.mnozstvi.DataSet(), nullptr);
            EXPECT_EQ(celeMnozstvi.DataSet(), nullptr);
            continue;
        }
        ocekavejStejneTabulky({&b.mnozstvi}, {&celeMnozstvi}, {c.radku});
        report::MemTable* t = b.tabulka(b.mnozstvi);
        ASSERT_NE(t, nullptr);
        // Two equal tables could both be wrong, so the partners are also held to values written by
        // hand. An empty text demands an empty cell, since startsWith would accept anything there,
        // and the comma that ends the other texts makes sure the name is matched to its end.
        for (const auto& [radek, text] : c.partneri) {
            const QString v = t->cell(radek, QStringLiteral("PARTNER")).toString();
            EXPECT_TRUE(*text ? v.startsWith(QString::fromUtf8(text)) : v.isEmpty())
                << radek << ": " << v.toStdString() << " / " << text;
        }
    }
}

// Runs both parameterised tests for every row of kEdice. The version becomes the end of the test's
// name, so it must be unique in the table and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Edice, KompostEdice, ::testing::ValuesIn(kEdice),
                         [](const ::testing::TestParamInfo<TEdice>& i) { return std::string(i.param.first); });
