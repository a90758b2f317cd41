// The statement of an authorised packaging company, 2017 to 2020: the templates, the fill
// of every edition, the attached list of persons and the statement printed through the
// reader.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "../../reader/tests/OdhadStranTestUtil.h"
#include "uObalyInstall.h"
// Has to precede the test headers, as a macro is visible only to what is included after it.
#define FACTEST_INSTALACE DS_InstalujFormulareObalu
#include "DAerror.h"
#include "FacilitiesTestUtil.h"
#include "ObalyRVTestUtil.h"
#include "ObalySablonaTest.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseni_OBL_AOS_2017_1.h"
#include "uHlaseni_OBL_AOS_2018_1.h"
#include "uHlaseni_OBL_AOS_2019_1.h"
#include "uHlaseni_OBL_AOS_2020_1.h"
#include "TestRoot.h"

using namespace factest;

namespace {

// A quantity row of list 1 or list 2 with every element of the grid.
QString radekMnozstvi(const QList<TObalyMrizka::Mnozstvi>& q, const QString& hodnota) {
    // The element's name fills both the opening and the closing place. Every quantity gets the
    // same text, so one expected value serves for a whole list.
    QString out;
    for (const TObalyMrizka::Mnozstvi& m : q) out += QStringLiteral("<%1>%2</%1>").arg(m.Prvek, hodnota);
    return out;
}

// A list with every material of the grid; each element of the path nested.
QString list(const QString& name, const QList<TObalyMrizka::Mnozstvi>& q, const QString& hodnota) {
    QString out;
    // Kept between the turns of the loop so that neighbouring materials of one group share a
    // single parent element.
    QString otevreny;  // the group element ("plasty", "kovy") currently open
    for (const TObalyMrizka::Material& m : DS_MrizkaAOS().Materialy) {
        const QStringList c = m.Cesta.split(QLatin1Char('/'));
        // A path of two parts names a group and a material, a path of one part a material directly
        // in the list. For the latter the group is empty, which closes a group still open.
        const QString skupina = c.size() > 1 ? c[0] : QString();
        // The group changes only when the name differs from the open one. This needs the grid to
        // keep the materials of a group side by side; separated, they would open the same group
        // twice.
        if (skupina != otevreny) {
            if (!otevreny.isEmpty()) out += QStringLiteral("</%1>").arg(otevreny);
            if (!skupina.isEmpty()) out += QStringLiteral("<%1>").arg(skupina);
            otevreny = skupina;
        }
        out += QStringLiteral("<%1>%2</%1>").arg(c.last(), radekMnozstvi(q, hodnota));
    }
    // The loop closes a group when the next material leaves it. If the last material belongs to a
    // group, there is no next one, and the element has to be closed here.
    if (!otevreny.isEmpty()) out += QStringLiteral("</%1>").arg(otevreny);
    return QStringLiteral("<%1>%2</%1>").arg(name, out);
}

QString aosXml(const QString& version) {
    // Only the version attribute differs between the editions; the period stays the third quarter
    // of 2020 in all of them. List 1 carries 1234.56 and list 2 carries 12,5, so the two lists can
    // be told apart and both decimal signs are tried. The three blanks in the responsible person's
    // name test that they are joined into one.
    return QStringLiteral(
               "<F_OBL_AOS version=\"%1\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
               "</radneDoplneneHlaseni><identifikatorAOS>O'Neil [p1_Rok] ' + 'x</identifikatorAOS>"
               "<zaSpravnostOdpovida>Ing.  Karel   Veselý</zaSpravnostOdpovida>"
               "<ohlasovaneObdobi><q3><rok>2020</rok></q3></ohlasovaneObdobi>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>EKO-OBAL a.s.</nazev><ic>123</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Na Pankráci"
               "</ulice><cisloPopisne>1</cisloPopisne><psc>14000</psc><zujNazev>Praha</zujNazev><zujKod>554782"
               "</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt><email>eva@example.cz</email>"
               "</kontakt><datumVyplneni>2020-10-15</datumVyplneni></hlaseniVyplnil></sekce1>"
               "<sekce2><obalyAOS>%2%3<prilohaSeznamOsob><soubor><fileName>a.pdf</fileName><data>%4</data></soubor>"
               "<datum>2020-10-01</datum></prilohaSeznamOsob><poznamka>Žádné zvláštnosti.</poznamka></obalyAOS>"
               "</sekce2></F_OBL_AOS>")
        .arg(version, list(QStringLiteral("obalyAOSList1"), DS_MrizkaAOS().List1, QStringLiteral("1234.56")),
             list(QStringLiteral("obalyAOSList2"), DS_MrizkaAOS().List2, QStringLiteral("12,5")),
             QString::fromLatin1(QByteArray("%PDF-1.4 seznam").toBase64()));
}

// Boxes answered with the given button; the save dialog answered by a path (empty: cancel).
class Dotazy {
  public:
    // Both handlers hold a pointer to this object, so it must exist for as long as a fill can ask.
    // It is therefore declared before the fill, in the same scope.
    explicit Dotazy(int pOdpoved, QString pCil = QString()) : m_cil(std::move(pCil)) {
        m_hook = RIdiro::DA_MessageBoxHook;
        RIdiro::DA_MessageBoxHook = [this, pOdpoved](const QString& t, const QString& c, int) {
            shown.append(Box{t, c});
            return pOdpoved;
        };
        THlaseni::UlozitSouborDialog = [this](const QString& n, const QString& typ, const QString& maska) {
            // The three arguments are joined into one string, so that a test can compare a whole
            // call at once, for example "a.pdf|Soubory pdf|*.pdf".
            dialog << n + QLatin1Char('|') + typ + QLatin1Char('|') + maska;
            return m_cil;
        };
    }
    // The handler of the boxes found at the start is put back, so objects that overlap must end in
    // the reverse order of their creation, as local variables do. The handler of the save dialog
    // is simply cleared.
    ~Dotazy() {
        RIdiro::DA_MessageBoxHook = m_hook;
        THlaseni::UlozitSouborDialog = nullptr;
    }
    QList<Box> shown;
    QStringList dialog;

  private:
    QString m_cil;
    RIdiro::TDAMessageBoxHook m_hook;
};

// One row of the table of editions. The function pointer hides the statement's class, which
// differs from year to year, so that the tests can loop over all of them.
struct Edice {
    const char* version;
    std::unique_ptr<report::Report> (*fill)(const Fixture&);
    int sablona;
};
// The class and the year are template parameters, not arguments, so each instance has the same
// plain signature and fits Edice::fill.
template <class T, int S>
std::unique_ptr<report::Report> vypln(const Fixture& f) {
    return rvtest::vypln<T>(f, S, QStringLiteral("repOBL_AOS"));
}
// The edition names its parameterised tests.
void PrintTo(const Edice& e, std::ostream* os) { *os << e.version; }
// The order matters: tests take kEdice[0] as 2017 and kEdice[3] as 2020. A new edition belongs at
// the end.
const Edice kEdice[] = {
    {"2017", &vypln<THlaseni_F_OBL_AOS_2017, 2017>, 2017},
    {"2018", &vypln<THlaseni_F_OBL_AOS_2018, 2018>, 2018},
    {"2019", &vypln<THlaseni_F_OBL_AOS_2019, 2019>, 2019},
    {"2020", &vypln<THlaseni_F_OBL_AOS_2020, 2020>, 2020},
};

QStringList mrizkovePromenne(const QList<TObalyMrizka::Mnozstvi>& q) {
    QStringList out;
    for (const TObalyMrizka::Material& m : DS_MrizkaAOS().Materialy)
        for (const TObalyMrizka::Mnozstvi& x : q) out << QString(x.Vzor).replace(QStringLiteral("%s"), m.Klic);
    return out;
}


// List 1 on page 2, list 2 on page 3.
QList<std::pair<QString, QStringList>> tiskAOS(int) {
    // The year is ignored, since the grids are the same for every edition; the parameter is there
    // to fit TObalySablona::tisk.
    return {{QStringLiteral("Page2"), mrizkovePromenne(DS_MrizkaAOS().List1)},
            {QStringLiteral("Page3"), mrizkovePromenne(DS_MrizkaAOS().List2)}};
}

// The variants of 2017 and 2019: the categories of page 1, of glass and of the metals total.
rvtest::TObalySablona varianta(int rok) {
    // The first category listed must also be the first in the template, the other two may stand
    // anywhere. Four named pages and the data page make five, and the 0 skips the check of the
    // notice's boxes.
    return {"Aos", rok, "repOBL_AOS", rvtest::jmenaStran(4), &tiskAOS, 0, {"Page 1", "Page 2 Sklo", "Page 3 KovyCELKEM"}};
}
const rvtest::TObalySablona kSablony[] = {varianta(2017), varianta(2019)};

// The tests that run once for each edition of kEdice.
class AosEdice : public ::testing::TestWithParam<Edice> {};
}  // namespace

// The suite itself lives in the shared header; this line runs it over the rows above under names
// such as Aos/ObalySablona.KeepsItsContract/2017.
INSTANTIATE_TEST_SUITE_P(Aos, ObalySablona, ::testing::ValuesIn(kSablony), rvtest::jmenoSablony);

// What each variant's template says besides the contract of every template: the size of
// the grids, one variable under two spellings and the address boxes.
TEST(AosSablony, EveryVariantKeepsItsGridsAndAddress) {
    // Seventeen materials with nine quantities make 153 variables, with twelve they make 204.
    // Checks elsewhere loop over these lists and would pass if the grid were empty, so the sizes
    // are fixed here.
    ASSERT_EQ(mrizkovePromenne(DS_MrizkaAOS().List1).size(), 17 * 9);
    ASSERT_EQ(mrizkovePromenne(DS_MrizkaAOS().List2).size(), 17 * 12);
    for (int rok : {2017, 2019}) {
        SCOPED_TRACE(rok);
        auto r = sablona(rok, QStringLiteral("repOBL_AOS"));
        ASSERT_EQ(r->pageCount(), 5);
        // The names differ only in the case of JINE and must lead to the same variable, so a value
        // set under either spelling is seen under the other.
        EXPECT_EQ(r->variableIndex(QStringLiteral("p3_PlastyJINERecyklaceMatJednocestne")),
                  r->variableIndex(QStringLiteral("p3_PlastyJineRecyklaceMatJednocestne")));
        const bool ciziAdresa = rok >= 2019;
        for (const char* m : {"memPscOhlasovatel", "memIcZujOhlasovatel", "memStatOhlasovatel", "memZipOhlasovatel",
                              "memPsc1", "memPsc5", "memZuj1", "memZuj6"})
            EXPECT_EQ(TFastReportTisk::MemoByName(r.get(), QString::fromLatin1(m)) != nullptr, ciziAdresa) << m;
        if (ciziAdresa) {
            // The sixth box takes the sixth character, the last of a code such as 554782.
            EXPECT_EQ(TFastReportTisk::MemoByName(r.get(), QStringLiteral("memZuj6"))->CharIndex, 6);
        }
    }
}

TEST_P(AosEdice, EveryEditionFillsEveryPage) {
    const Edice& e = GetParam();
    // Has to stand before the fill, because the statement carries an attached file and the fill
    // asks whether to save it. The answer No keeps the save dialog closed.
    Dotazy d(RIdiro::IDNO);
    auto rep = e.fill(Fixture(aosXml(QString::fromLatin1(e.version))));
    report::Report& r = *rep;
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(r.page(i)->Visible) << i;
    EXPECT_EQ(hodnota(r, "p1_Rok"), QStringLiteral("2020"));
    EXPECT_EQ(hodnota(r, "p1_Obdobi"), QStringLiteral("Q3 (1.7. – 30.9.)"));
    EXPECT_EQ(hodnota(r, "p1_AOS_ID"), QStringLiteral("O'Neil [p1_Rok] ' + 'x"));
    // The statement has three blanks before the surname; the fill leaves one.
    EXPECT_EQ(hodnota(r, "p1_ZaSpravnostOdpovida"), QStringLiteral("Ing. Karel Veselý"));
    EXPECT_EQ(hodnota(r, "p1_VyrobceNazev"), QStringLiteral("EKO-OBAL a.s."));
    for (const QString& v : mrizkovePromenne(DS_MrizkaAOS().List1))
        EXPECT_EQ(hodnota(r, v), QStringLiteral("1 234,6")) << v.toStdString();
    for (const QString& v : mrizkovePromenne(DS_MrizkaAOS().List2))
        EXPECT_EQ(hodnota(r, v), QStringLiteral("12,5")) << v.toStdString();
    // The grid knows this variable under another spelling; read by this one, it must give the same
    // value.
    EXPECT_EQ(hodnota(r, "p3_PlastyJineRecyklaceMatJednocestne"), QStringLiteral("12,5"));
    EXPECT_EQ(hodnota(r, "p2_SeznamOsob"), QStringLiteral("a.pdf"));
    EXPECT_EQ(hodnota(r, "p2_Datum"), QStringLiteral("01.10.2020"));
    EXPECT_EQ(hodnota(r, "p4_Poznamka"), QStringLiteral("Žádné zvláštnosti."));
    // Exactly one box for the one attachment. The empty list of dialogs below shows that No ends
    // the matter.
    ASSERT_EQ(d.shown.size(), 1);
    EXPECT_EQ(d.shown[0].text, QStringLiteral("Hlášení obsahuje přiložený soubor a.pdf\r\nChcete ho uložit na disk?"));
    EXPECT_TRUE(d.dialog.isEmpty());
}

TEST(Aos, PeriodsListsAndQuantities) {
    const Edice& e = kEdice[3];
    struct Pripad {
        const char* nazev;
        std::function<void(Fixture&)> zmena;
        std::function<void(report::Report&)> over;
    };
    // Some of the cases capture this path by reference, so it must outlive the table of cases.
    const QString mat = QStringLiteral("sekce2/obalyAOS/obalyAOSList1");
    const Pripad pripady[] = {
        {"year and second quarter: the year first",
         [](Fixture& f) {
             // Both periods are given, with different years, so the year printed shows which of
             // them was taken.
             f.replace(QStringLiteral("sekce1/ohlasovaneObdobi"),
                       QStringLiteral("<ohlasovaneObdobi><rocni><rok>2019</rok></rocni><q2><rok>2020</rok></q2>"
                                      "</ohlasovaneObdobi>"));
         },
         [](report::Report& r) {
             EXPECT_EQ(hodnota(r, "p1_Obdobi"), QStringLiteral("Roční"));
             EXPECT_EQ(hodnota(r, "p1_Rok"), QStringLiteral("2019"));
         }},
        {"no period", [](Fixture& f) { f.remove(QStringLiteral("sekce1/ohlasovaneObdobi")); },
         [](report::Report& r) {
             // A missing period is no error: the text falls back to the whole year and the year to
             // 0.
             EXPECT_EQ(hodnota(r, "p1_Obdobi"), QStringLiteral("Roční"));
             EXPECT_EQ(hodnota(r, "p1_Rok"), QStringLiteral("0"));
         }},
        {"list 1 only",
         [](Fixture& f) {
             f.remove(QStringLiteral("sekce2/obalyAOS/obalyAOSList2"));
             f.remove(QStringLiteral("sekce2/obalyAOS/prilohaSeznamOsob"));
             f.remove(QStringLiteral("sekce2/obalyAOS/poznamka"));
         },
         [](report::Report& r) {
             // Page 3 depends on list 2 and page 4 on the note. Their variables must still be set
             // to empty texts, as the checks below show.
             EXPECT_EQ((QList<bool>{r.page(1)->Visible, r.page(2)->Visible, r.page(3)->Visible, r.page(4)->Visible}),
                       (QList<bool>{true, true, false, false}));
             EXPECT_EQ(r.variableValue(QStringLiteral("p3_SkloRecyklaceCelkem")), QStringLiteral("''"));
             EXPECT_EQ(r.variableValue(QStringLiteral("p4_Poznamka")), QStringLiteral("''"));
         }},
        {"empty list 1 with the persons list",
         [&](Fixture& f) { f.set(mat, QString()); },
         [](report::Report& r) {
             // Page 2 also carries the name and date of the attached list, and it shows although
             // list 1 has no quantity to print.
             EXPECT_TRUE(r.page(2)->Visible);
             EXPECT_EQ(r.variableValue(QStringLiteral("p2_SkloVyrobaJednocestne")), QStringLiteral("''"));
             EXPECT_EQ(hodnota(r, "p2_SeznamOsob"), QStringLiteral("a.pdf"));
         }},
        {"a note with blanks around it prints trimmed",
         [](Fixture& f) { f.set(QStringLiteral("sekce2/obalyAOS/poznamka"), QStringLiteral("  Viz příloha.  ")); },
         [](report::Report& r) {
             EXPECT_TRUE(r.page(4)->Visible);
             EXPECT_EQ(r.variableValue(QStringLiteral("p4_Poznamka")), QStringLiteral("'Viz příloha.'"));
         }},
        {"a note of blanks only is a note given",
         [](Fixture& f) { f.set(QStringLiteral("sekce2/obalyAOS/poznamka"), QStringLiteral("   ")); },
         [](report::Report& r) {
             // Page 4 shows because the note's element has content, even though trimming leaves an
             // empty text to print. In the case with the element removed the page is hidden.
             EXPECT_TRUE(r.page(4)->Visible);
             EXPECT_EQ(r.variableValue(QStringLiteral("p4_Poznamka")), QStringLiteral("''"));
         }},
        {"no wood, quantities of every kind",
         [&](Fixture& f) {
             // Wood is taken out whole, and four quantities of glass each get another kind of
             // text: a whole number, a decimal comma, letters and nothing.
             f.remove(mat + QStringLiteral("/drevo"));
             f.set(mat + QStringLiteral("/sklo/vyrobaCRJednoc"), QStringLiteral("1234"));
             f.set(mat + QStringLiteral("/sklo/vyrobaCROpPouz"), QStringLiteral("12,5"));
             f.set(mat + QStringLiteral("/sklo/dovozCRJednoc"), QStringLiteral("x"));
             f.set(mat + QStringLiteral("/sklo/dovozCROpPouz"), QString());
         },
         [](report::Report& r) {
             EXPECT_EQ(r.variableValue(QStringLiteral("p2_DrevoVyrobaJednocestne")), QStringLiteral("''"));
             EXPECT_EQ(hodnota(r, "p2_OstatniVyrobaJednocestne"), QStringLiteral("1 234,6"));
             // A whole number keeps no decimals, while 1234.56 prints with one. Letters give
             // #CHYBA without stopping the fill, and an empty element gives an empty text and not
             // a zero.
             EXPECT_EQ(hodnota(r, "p2_SkloVyrobaJednocestne"), QStringLiteral("1 234"));
             EXPECT_EQ(hodnota(r, "p2_SkloVyrobaOpakovane"), QStringLiteral("12,5"));
             EXPECT_EQ(hodnota(r, "p2_SkloDovozJednocestne"), QStringLiteral("#CHYBA"));
             EXPECT_EQ(r.variableValue(QStringLiteral("p2_SkloDovozOpakovane")), QStringLiteral("''"));
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A new statement for each case, so that a change made by one does not reach the next.
        Fixture f(aosXml(QStringLiteral("2020")));
        p.zmena(f);
        Dotazy d(RIdiro::IDNO);
        // The report is a temporary that lives to the end of this statement, long enough for the
        // checks. A case must not keep a reference to it.
        p.over(*e.fill(f));
    }
    // A year that is no integer leaves the construction.
    Fixture f(aosXml(QStringLiteral("2020")));
    f.set(QStringLiteral("sekce1/ohlasovaneObdobi/q3/rok"), QStringLiteral("dvacet"));
    // The year of the period is converted strictly: words in it end the fill with an exception,
    // whereas a bad quantity only prints as #CHYBA.
    EXPECT_THROW(e.fill(f), DAerror::EConvertError);
}

TEST(Aos, TheAttachedListOfPersonsIsOfferedForSaving) {
    QTemporaryDir dir;
    const QString cil = dir.filePath(QStringLiteral("ulozeno.pdf"));
    {
        // Yes: the dialog proposes the name and its type, the decoded bytes are written.
        Dotazy d(RIdiro::IDYES, cil);
        kEdice[0].fill(Fixture(aosXml(QStringLiteral("2017"))));
        // The description and the mask both follow the extension of the attached file's name.
        EXPECT_EQ(d.dialog, QStringList{QStringLiteral("a.pdf|Soubory pdf|*.pdf")});
        QFile f(cil);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The statement holds the data in Base64, so equal bytes prove that the file was decoded
        // before it was written.
        EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 seznam"));
    }
    // The last block checks that no file appears at this path, so the one just written has to go.
    QFile::remove(cil);
    {
        // A name with folders is proposed by its own name only.
        Fixture f(aosXml(QStringLiteral("2017")));
        // The folders in front of the name must not reach the dialog; the part after the last
        // slash is all that is proposed.
        f.set(QStringLiteral("sekce2/obalyAOS/prilohaSeznamOsob/soubor/fileName"), QStringLiteral("../../.bashrc"));
        // The empty path stands for a cancelled dialog. The proposal is recorded before that, so
        // it can still be checked.
        Dotazy d(RIdiro::IDYES, QString());
        kEdice[0].fill(f);
        // value(0) gives an empty string when no dialog was opened, so the check fails plainly
        // instead of reading past the end of the list. section() takes the part before the first
        // bar, the proposed name.
        EXPECT_EQ(d.dialog.value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral(".bashrc"));
    }
    {
        // No, and no data: nothing is asked or written.
        Fixture f(aosXml(QStringLiteral("2017")));
        Dotazy ne(RIdiro::IDNO, cil);
        kEdice[0].fill(f);
        EXPECT_TRUE(ne.dialog.isEmpty());
        f.set(QStringLiteral("sekce2/obalyAOS/prilohaSeznamOsob/soubor/data"), QString());
        // Laid over the object above, whose answer was No. This one would answer Yes and give a
        // path, so an empty list of boxes means that the question was not asked at all. The name
        // of the file still prints.
        Dotazy bez(RIdiro::IDYES, cil);
        auto rep = kEdice[0].fill(f);
        EXPECT_TRUE(bez.shown.isEmpty());
        EXPECT_EQ(hodnota(*rep, "p2_SeznamOsob"), QStringLiteral("a.pdf"));
        EXPECT_FALSE(QFile::exists(cil));
    }
}

// Prints through the reader as a user's request would, with the dialogs answered by handlers. The
// forms and the temporary folder are shared by the whole suite; the folders for input and output
// are new for each test.
class AosPdf : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_tmp = new QTemporaryDir();
        // Set before the forms are installed and before the folders of each test are made, so
        // temporary files that follow TMPDIR end up in the suite's own folder.
        s_env = new nerta::testing::EnvGuard("TMPDIR", QFile::encodeName(s_tmp->path()));
        DS_InstalujFormulareObalu();
    }
    static void TearDownTestSuite() {
        // Taken down in the reverse order of the set-up: the forms first, then the environment,
        // and the folder last, so that TMPDIR is not left pointing to a folder already removed.
        TCteckaHlaseniRok::p_OdinstalujFormulare();
        delete s_env;
        s_env = nullptr;
        delete s_tmp;
    }
    // Writes the statement to a file, has the reader print it and returns the path of the PDF,
    // which takes the name of the input file. The caller must use a different name for each print
    // within one test.
    QString tisk(const Fixture& f, const QString& name) {
        const QString in = f.write(dir, name + QStringLiteral(".xml"));
        QString chosen = out.path();
        TCteckaHlaseni::VyberSlozkyDialog = [this](const QString&, const QString&) { return out.path(); };
        // The attached file brings up its question during the print; without an answer ready here
        // the run would depend on a real box. The count below also proves that the question came
        // once.
        Dotazy d(RIdiro::IDNO);
        EXPECT_TRUE(TCteckaHlaseni::p_SaveToSelectedDir(in, TDSFormat::frmtPdf, chosen));
        TCteckaHlaseni::VyberSlozkyDialog = nullptr;
        EXPECT_EQ(d.shown.size(), 1);  // the attached file's question
        const QString pdf = out.filePath(name + QStringLiteral(".pdf"));
        // With this variable set, the printed files are kept for viewing after the temporary
        // folders are gone. QFile::copy does not overwrite, so a file of the same name from an
        // earlier run stays as it was.
        const QString keep = qEnvironmentVariable("NERTA_TEST_PDF_DIR");
        if (!keep.isEmpty()) QFile::copy(pdf, QDir(keep).filePath(name + QStringLiteral(".pdf")));
        return pdf;
    }
    static QTemporaryDir* s_tmp;
    static inline nerta::testing::EnvGuard* s_env = nullptr;
    QTemporaryDir dir, out;
};
QTemporaryDir* AosPdf::s_tmp = nullptr;

TEST_F(AosPdf, TheStatementReadsBack) {
    // One edition from each side of the change in the address: 2018 prints the postcode as a
    // whole, 2020 in boxes.
    for (const char* version : {"2018", "2020"}) {
        SCOPED_TRACE(version);
        const QString pdf = tisk(Fixture(aosXml(QString::fromLatin1(version))), QStringLiteral("aos") + QString::fromLatin1(version));
        ASSERT_EQ(pdfStran(pdf), 4);
        const QString t1 = pdfStrana(pdf, 1);
        EXPECT_EQ(radek(t1, QStringLiteral("Ohlašované období:")), QStringLiteral("Ohlašované období: Q3 (1.7. – 30.9.)"))
            << t1.toStdString();
        EXPECT_EQ(radek(t1, QStringLiteral("Identifikátor AOS:")), QStringLiteral("Identifikátor AOS: O'Neil [p1_Rok] ' + 'x"));
        EXPECT_EQ(radek(t1, QStringLiteral("Ohlašovací rok:")), QStringLiteral("Ohlašovací rok: 2020"));
        EXPECT_EQ(radek(t1, QStringLiteral("Za správnost")), QStringLiteral("Za správnost odpovídá: Ing. Karel Veselý"));
        if (QString::fromLatin1(version) == QLatin1String("2020")) {
            // Boxes of one character each.
            EXPECT_EQ(radek(t1, QStringLiteral("PSČ:")), QStringLiteral("PSČ: 1 4 0 0 0"));
            EXPECT_EQ(radek(t1, QStringLiteral("IČZÚJ:")), QStringLiteral("IČZÚJ: 5 5 4 7 8 2"));
        } else {
            EXPECT_EQ(radek(t1, QStringLiteral("PSČ:")), QStringLiteral("PSČ: 14000"));
        }
        const QString t2 = pdfStrana(pdf, 2);
        EXPECT_TRUE(t2.contains(QStringLiteral("List 1: Obaly uvedené na trh"))) << t2.toStdString();
        // Nine quantities of list 1 in one row; the row of list 2 on page 3 has twelve.
        const QString sklo = QStringLiteral("Sklo") + QStringLiteral(" 1 234,6").repeated(9);
        EXPECT_EQ(radek(t2, QStringLiteral("Sklo")), sklo);
        EXPECT_EQ(radek(t2, QStringLiteral("Seznam osob")), QStringLiteral("Seznam osob (přiložený soubor): a.pdf"));
        EXPECT_EQ(radek(t2, QStringLiteral("Datum seznamu")), QStringLiteral("Datum seznamu osob: 01.10.2020"));
        const QString t3 = pdfStrana(pdf, 3);
        EXPECT_EQ(radek(t3, QStringLiteral("Kovy celkem")), QStringLiteral("Kovy celkem") + QStringLiteral(" 12,5").repeated(12))
            << t3.toStdString();
        EXPECT_TRUE(pdfStrana(pdf, 4).contains(QStringLiteral("Žádné zvláštnosti.")));
    }
    // Without list 2 and the note two pages fewer.
    Fixture f(aosXml(QStringLiteral("2020")));
    // List 2 takes page 3 with it and the note page 4, which leaves pages 1 and 2.
    f.remove(QStringLiteral("sekce2/obalyAOS/obalyAOSList2"));
    f.remove(QStringLiteral("sekce2/obalyAOS/poznamka"));
    EXPECT_EQ(pdfStran(tisk(f, QStringLiteral("aosBez"))), 2);
}

// The version alone ends the name of the test, for example
// Edice/AosEdice.EveryEditionFillsEveryPage/2017. The library requires such names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Edice, AosEdice, ::testing::ValuesIn(kEdice),
                         [](const ::testing::TestParamInfo<Edice>& i) { return std::string(i.param.version); });

// The reader's estimate of the pages before anything is built, against the pages it prints:
// of each edition, the full statement (its list of persons named, not attached), without
// list 2, without the note, at most the pages
// and within a fifth of them (the form prints no list of rows: one file of each).
TEST(AosOdhadStran, EachEditionWithinAFifthOfThePrintedPages) {
    // No fixture stands behind this test, so the forms are installed here before the first
    // estimate.
    DS_InstalujFormulareObalu();
    const struct {
        const char* nazev;
        const char* bez;
    } tvary[] = {{"full", nullptr}, {"no list 2", "sekce2/obalyAOS/obalyAOSList2"}, {"no note", "sekce2/obalyAOS/poznamka"}};
    for (const int rok : {2017, 2018, 2019, 2020})
        for (const auto& t : tvary) {
            const std::string nazev = "AOS " + std::to_string(rok) + ", " + t.nazev;
            // The year and the shape are captured by value, so the function does not depend on the
            // loop's variables. The name is passed as a pointer, so nazev has to stay alive until
            // the check below is done.
            const odhadtest::TPripad p{nazev.c_str(), TDSMzpKod::F_OBL_AOS, rok, [rok, t](int) {
                                           Fixture fx(aosXml(QString::number(rok)));
                                           // The list of persons named, its data not attached (no offer to save it).
                                           fx.remove(QStringLiteral("sekce2/obalyAOS/prilohaSeznamOsob/soubor/data"));
                                           if (t.bez) fx.remove(QString::fromLatin1(t.bez));
                                           QTemporaryDir dir;
                                           QFile f(fx.write(dir, QStringLiteral("aos.xml")));
                                           // A fatal assertion cannot be used in a function that
                                           // returns a value, hence EXPECT. The whole text is read
                                           // into the result before the temporary folder
                                           // disappears.
                                           EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                                           return QString::fromUtf8(f.readAll());
                                       }};
            odhadtest::ocekavejOdhad(p, {1});
        }
}
