// The report reader: choosing the edition reader, the work folder, rendering, opening.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include "DAerror.h"
#include "TestRoot.h"
#include "ReaderTestUtil.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uPriloha.h"
#include "ZOZore.h"

using namespace readertest;

// Receives the file URLs that QDesktopServices would otherwise hand to the desktop, so no viewer
// starts during a test. Qt calls the slot by name through the meta-object system. The class
// therefore needs Q_OBJECT, the slot must stay called "open" and take a QUrl, and the .moc file
// has to be included at the end of this source.
class OpenProbe : public QObject {
    Q_OBJECT
  public:
    // Local paths in the order they were opened. Tests that loop over cases clear the list
    // themselves, because the probe lives as long as the test.
    QStringList opened;
  public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

// The suite shares one temporary root, the TMPDIR setting and the installed forms, while each test
// gets its own input folder and its own probe. Work folders made by one test can still lie under
// the shared root when the next one runs, so a test must not count on finding it empty.
class Ctecka : public ::testing::Test {
  protected:
    // The directory has to exist before the guard, which is given its path. Both come before the
    // first fixture object, so the fixture's own QTemporaryDir, which follows TMPDIR, is created
    // below this root too.
    static void SetUpTestSuite() {
        s_tmp = new QTemporaryDir();
        s_env = new nerta::testing::EnvGuard("TMPDIR", QFile::encodeName(s_tmp->path()));
        // Puts the template's name and edition into its title, such as "Sestava repZarizeni 2020".
        // The rendered text then shows which template was picked.
        TdmReporty::ZdrojSablon = [](int pRok, const QString& pName) {
            return testTemplate(QStringLiteral("Sestava %1 %2").arg(pName).arg(pRok));
        };
        // Forms are installed through static calls and stay until the suite ends. The set is
        // deliberately partial: F_ODP_ZARIZENI is installed for 2020 but not for 2024, and a later
        // test relies on the 2024 one being refused.
        TCteckaHlaseniRok::p_InstalujFormular(2020, TDSMzpKod::F_ODP_ZARIZENI,
                                              factory<TTestFormODPRZ<2020>>());
        TCteckaHlaseniRok::p_InstalujFormular(2021, TDSMzpKod::F_OBL_RV, factory<TTestFormODPRZ<2021>>());
        TCteckaHlaseniRok::p_InstalujFormular(2019, TDSMzpKod::F_ODP_DO, factory<TTestFormODPRZ<2019>>());
        TCteckaHlaseniRok::p_InstalujFormular(2024, TDSMzpKod::F_ODP_PROD, factory<TTestFormProd<2024>>());
        TCteckaHlaseniRok::p_InstalujFormular(2015, TDSMzpKod::F_OBL_RV, factory<TTestForm2015>());
    }
    // Runs in the reverse order of the setup: the guard goes before the directory whose path it
    // was given.
    static void TearDownTestSuite() {
        TCteckaHlaseniRok::p_OdinstalujFormulare();
        delete s_env;
        s_env = nullptr;
        delete s_tmp;
        s_tmp = nullptr;
    }
    void SetUp() override {
        // The handler for the "file" scheme is process-wide, so it is pointed at this test's probe
        // before the test body runs.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &probe, "open");
        ASSERT_TRUE(in.isValid());
    }
    // The registration outlives a single test but the probe does not, so it is dropped while the
    // probe still exists.
    void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Puts a source file into this test's input folder and returns its full path. Loops pass the
    // same name again and count on the new content taking the place of the old.
    QString file(const QString& name, const QByteArray& data) {
        const QString p = in.filePath(name);
        writeFile(p, data);
        return p;
    }
    // The folder in which the readers are expected to make their run folders. It hangs on TMPDIR,
    // so it is shared by the whole suite.
    static QString dsview() { return s_tmp->path() + QStringLiteral("/DSview"); }

    static QTemporaryDir* s_tmp;

    static inline nerta::testing::EnvGuard* s_env = nullptr;
    QTemporaryDir in;
    OpenProbe probe;
};
QTemporaryDir* Ctecka::s_tmp = nullptr;

TEST_F(Ctecka, EditionAndFormChooseTheReader) {
    struct Case {
        const char* root;
        const char* version;
        int reader;  // the year of the reader, 0 none
    };
    // The edition in the file and the year of its reader can differ: F_ODP_DO of 2016 to 2018 goes
    // to the 2015 reader, and F_ODP_PROD of 2022 to the 2021 one. A root in lower case is matched
    // as well. The rows with 0 have a numeric version but no reader here.
    const Case cases[] = {
        {"F_OBL_RV", "2015", 2015},   {"F_ODP_DO", "2016", 2015},   {"F_ODP_DO", "2017", 2015},
        {"f_odp_do", "2018", 2015},   {"F_ODP_DO", "2019", 2019},   {"F_ODP_PROD", "2016", 2016},
        {"F_ODP_PROD", "2017", 2017}, {"F_ODP_PROD", "2018", 2018}, {"F_ODP_PROD", "2020", 2020},
        {"F_ODP_PROD", "2021", 2021}, {"F_ODP_PROD", "2022", 2021}, {"F_ODP_PROD", "2023", 2023},
        {"F_ODP_PROD", "2024", 2024}, {"F_ODP_PROD", "2025", 0},    {"F_ODP_PROD_EL", "2015", 0},
        {"F_ODP_PROD", "2014", 0},    {"F_ODP_PROD", "-1", 0},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each case starts with no recorded boxes and the exact
        // comparison below sees its own messages alone.
        Boxes boxes;
        const QString f = file(QStringLiteral("r.xml"),
                               reportXml(QString::fromLatin1(c.root), QString::fromLatin1(c.version),
                                         QStringLiteral("<sekce1/>")));
        const auto reader = TCteckaHlaseni::GetCtecka(f, QString(), TDSFormat::frmtPdf, true);
        // A dynamic_cast of a null pointer gives null, so this line also holds for the rows that
        // expect no reader.
        const auto* rok = dynamic_cast<TCteckaHlaseniRok*>(reader.get());
        if (c.reader == 0) {
            // An unsupported edition is reported by a null result together with one box, not by an
            // exception. Callers therefore have to test the pointer.
            EXPECT_EQ(reader, nullptr) << c.root << " " << c.version;
            EXPECT_EQ(boxes.texts(),
                      QStringList{QStringLiteral("Nepodporovaný formát pro zobrazení čtečkou hlášení.")});
            continue;
        }
        // Must be an ASSERT: the next line dereferences the pointer, and a failed EXPECT would go
        // on to do so.
        ASSERT_NE(rok, nullptr) << c.root << " " << c.version;
        EXPECT_EQ(rok->Rok(), c.reader) << c.root << " " << c.version;
        EXPECT_TRUE(boxes.shown.isEmpty());
    }
    // The class names the print forms and callers know.
    const QString f2017 =
        file(QStringLiteral("d.xml"), reportXml(QStringLiteral("F_ODP_DO"), QStringLiteral("2017"), {}));
    // The reader is a temporary that lives until the end of the full expression, which is long
    // enough to test its type. Keeping the raw pointer for later use would leave it dangling.
    EXPECT_NE(dynamic_cast<TCteckaHlaseni2015*>(
                  TCteckaHlaseni::GetCtecka(f2017, {}, TDSFormat::frmtPdf, true).get()),
              nullptr);
    const QString f2022 =
        file(QStringLiteral("d.xml"), reportXml(QStringLiteral("F_ODP_PROD"), QStringLiteral("2022"), {}));
    EXPECT_NE(dynamic_cast<TCteckaHlaseni2021*>(
                  TCteckaHlaseni::GetCtecka(f2022, {}, TDSFormat::frmtPdf, true).get()),
              nullptr);
}

TEST_F(Ctecka, OlderReportsGoToTheReaderOfTheirFolderWhenItIsSet) {
    QStringList seen;
    // With this hook set, reports that would otherwise end in the unsupported box are passed on.
    // F_ODP_PROD of 2013 is one, being older than the editions read here, and F_ODP_PROD_AV of
    // 2015 is another. The stub notes the path and returns a plain base reader, so a non-null
    // result proves the hook's reader came back.
    TCteckaHlaseni::StarsiCtecka = [&](const QString& s, const QString&, TDSFormat, bool) {
        seen << s;
        return std::make_unique<TCteckaHlaseni>(s, QString(), TDSFormat::frmtPdf);
    };
    Boxes boxes;
    const QString a =
        file(QStringLiteral("a.xml"), reportXml(QStringLiteral("F_ODP_PROD_AV"), QStringLiteral("2015"), {}));
    const QString b =
        file(QStringLiteral("b.xml"), reportXml(QStringLiteral("F_ODP_PROD"), QStringLiteral("2013"), {}));
    EXPECT_NE(TCteckaHlaseni::GetCtecka(a, {}, TDSFormat::frmtPdf, true), nullptr);
    EXPECT_NE(TCteckaHlaseni::GetCtecka(b, {}, TDSFormat::frmtPdf, true), nullptr);
    // The hook is static and its lambda refers to the local list. Left in place, a later test
    // would call it after that list is gone.
    TCteckaHlaseni::StarsiCtecka = nullptr;
    // Compares order as well as content: one call per report, each with the path it was asked for.
    EXPECT_EQ(seen, (QStringList{a, b}));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(Ctecka, AVersionThatIsNoWholeNumberIsAnErrorNamingTheFile) {
    // The whole attribute must parse, so trailing letters and a decimal part are errors even
    // though the text begins with a year. A number without a reader, such as -1 in the table
    // above, takes the other path: a null result and a box.
    for (const char* v : {"2016a", "", "2016.0", "dva"}) {
        const QString f = file(QStringLiteral("v.xml"),
                               reportXml(QStringLiteral("F_ODP_PROD"), QString::fromLatin1(v), {}));
        try {
            TCteckaHlaseni::GetCtecka(f, {}, TDSFormat::frmtPdf, true);
            // Reached only when the call returns normally, so a silently accepted version fails
            // the test and is named in the output.
            ADD_FAILURE() << "no error for " << v;
        } catch (const DAerror::EConvertError& e) {
            EXPECT_TRUE(e.message().contains(f)) << e.message().toStdString();
        }
    }
}

TEST_F(Ctecka, TheFilesLayoutDoesNotMatter) {
    const QString inner = QStringLiteral("<sekce1><rok>2020</rok></sekce1>");
    // The same report in different dress: the helper's default prolog, another prolog, a comment
    // and a processing instruction before the root, a namespace prefix, and a default namespace.
    // Element names must therefore be matched without their prefix and the root found past
    // whatever precedes it.
    const QList<QByteArray> layouts{
        reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"), inner),
        reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"), inner, QString()),
        reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"), inner,
                  QStringLiteral("<?xml version=\"1.0\"?>\n<!-- z portálu -->\n<?pi x?>\n\n")),
        QByteArray(
            "<!-- bez deklarace -->\n<ns:F_ODP_ZARIZENI xmlns:ns=\"urn:ds\" version=\"2020\">\n"
            "    <ns:sekce1>\n        <ns:rok>2020</ns:rok>\n    </ns:sekce1>\n</ns:F_ODP_ZARIZENI>\n"),
        QByteArray("<F_ODP_ZARIZENI xmlns=\"urn:ds\" "
                   "version=\"2020\"><sekce1><rok>2020</rok></sekce1></F_ODP_ZARIZENI>"),
    };
    for (const QByteArray& x : layouts) {
        const QString f = file(QStringLiteral("l.xml"), x);
        auto reader = TCteckaHlaseni::GetCtecka(f, {}, TDSFormat::frmtPdf, true);
        ASSERT_NE(dynamic_cast<TCteckaHlaseni2020*>(reader.get()), nullptr) << x.constData();
        // The form code is read from the file itself, so it has to come out the same for the
        // prefixed root as for the plain one.
        EXPECT_EQ(reader->p_GetMzpKodSouboru(f), TDSMzpKod::F_ODP_ZARIZENI) << x.constData();
        // The whole road renders the year of section 1.
        probe.opened.clear();
        Boxes boxes;
        ASSERT_TRUE(reader->p_ShowFile(false)) << boxes.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(probe.opened.size(), 1);
        // The first 2020 belongs to the template's title, the second comes from the rok element. A
        // layout whose elements were not found would lose the second one.
        EXPECT_TRUE(pdfText(probe.opened[0]).contains(QStringLiteral("Sestava repZarizeni 2020 2020")))
            << pdfText(probe.opened[0]).toStdString();
    }
}

TEST_F(Ctecka, AReportRendersIntoTheRunsFolderUnderItsOwnName) {
    const QString f =
        file(QStringLiteral("hlaseni.xml"),
             reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"),
                       sekce1Xml(QStringLiteral("2020"), QStringLiteral("Zařízení Beta s.r.o."))));
    Boxes boxes;
    TCteckaHlaseni::p_SaveToTempAndShowFile(f, TDSFormat::frmtPdf, true);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(probe.opened.size(), 1);
    // The opened path is the one way the test learns the run folder, since the static call returns
    // no reader to ask.
    const QFileInfo out(probe.opened[0]);
    EXPECT_EQ(out.fileName(), QStringLiteral("hlaseni.pdf"));
    // The run's own folder: its time stamp and a number.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d{6}_\\d+$"))
                    .match(out.absoluteDir().dirName())
                    .hasMatch())
        << out.absoluteDir().dirName().toStdString();
    // absolutePath() of a folder gives its parent. For DSview/2024_01_01_080000_1/hlaseni.pdf the
    // inner call yields the run folder and the outer one DSview, so the run folder must sit
    // directly in DSview.
    EXPECT_EQ(QFileInfo(out.absolutePath()).absolutePath(), QFileInfo(dsview()).absoluteFilePath());
    // The run works on a copy of the source that lies beside the output.
    EXPECT_TRUE(QFileInfo::exists(out.absolutePath() + QStringLiteral("/hlaseni.xml")));
    const QString text = pdfText(out.filePath());
    EXPECT_TRUE(text.contains(QStringLiteral("Název: Zařízení Beta s.r.o."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ulice: Dlouhá 12/3"))) << text.toStdString();
    // The source stays where it was, untouched.
    EXPECT_TRUE(QFileInfo::exists(f));
}

TEST_F(Ctecka, ARunIntoAChosenFolderSavesWithoutOpening) {
    const QString f =
        file(QStringLiteral("obaly.xml"),
             reportXml(QStringLiteral("F_OBL_RV"), QStringLiteral("2022"),
                       sekce1Xml(QStringLiteral("2022"), QStringLiteral("Obaly &amp; &lt;spol&gt;"))));
    QTemporaryDir target;
    // Passed by reference: it goes in as the folder the dialog starts from and comes back as the
    // folder the user picked.
    QString chosen = QStringLiteral("/nekde");
    QString asked;
    // Replaces the folder dialog and records what it was asked, so both the caption and the start
    // folder can be checked.
    TCteckaHlaseni::VyberSlozkyDialog = [&](const QString& caption, const QString& start) {
        asked = caption + QLatin1Char('|') + start;
        return target.path();
    };
    Boxes boxes;
    EXPECT_TRUE(TCteckaHlaseni::p_SaveToSelectedDir(f, TDSFormat::frmtHtml, chosen));
    EXPECT_EQ(asked, QStringLiteral("Vyberte složku pro uložení souboru|/nekde"));
    EXPECT_EQ(chosen, target.path());
    const QByteArray html = readFile(target.filePath(QStringLiteral("obaly.html")));
    // The two years differ on purpose. A 2022 report is rendered by the 2021 edition, whose year
    // stands in the template's title, while 2022 is the report's own year.
    EXPECT_TRUE(html.contains("Sestava repOBL_RV 2021 2022")) << html.left(2000).constData();
    // HTML output has to keep the markup characters escaped, while the PDF text further down shows
    // them as plain "&" and "<spol>".
    EXPECT_TRUE(html.contains("Obaly &amp; &lt;spol&gt;"));
    EXPECT_TRUE(probe.opened.isEmpty());

    EXPECT_TRUE(TCteckaHlaseni::p_SaveToSelectedDir(f, TDSFormat::frmtPdf, chosen));
    EXPECT_TRUE(
        pdfText(target.filePath(QStringLiteral("obaly.pdf"))).contains(QStringLiteral("Obaly & <spol>")));
    // A second save replaces the file.
    EXPECT_TRUE(TCteckaHlaseni::p_SaveToSelectedDir(f, TDSFormat::frmtPdf, chosen));
    EXPECT_TRUE(probe.opened.isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();

    // Cancelled: nothing happens.
    TCteckaHlaseni::VyberSlozkyDialog = [](const QString&, const QString&) { return QString(); };
    // A cancelled dialog gives false without an exception or a box, so the caller can tell it from
    // a finished save.
    EXPECT_FALSE(TCteckaHlaseni::p_SaveToSelectedDir(f, TDSFormat::frmtPdf, chosen));
    // The hook is static and would otherwise answer for the dialog in later tests.
    TCteckaHlaseni::VyberSlozkyDialog = nullptr;
}

TEST_F(Ctecka, UnknownFormsAndFormsTheEditionCannotShow) {
    {
        // Scoped to this block so that its box does not mix with those of the cases below.
        Boxes boxes;
        const QString f =
            file(QStringLiteral("x.xml"), reportXml(QStringLiteral("F_NECO"), QStringLiteral("2017"), {}));
        // An unknown root still gets a reader, as the edition alone is supported. The failure
        // comes later and shows twice: as a box naming the edition and as an exception naming the
        // file.
        try {
            TCteckaHlaseni::p_SaveToTempAndShowFile(f, TDSFormat::frmtPdf, false);
            ADD_FAILURE() << "no error";
        } catch (const DAerror::Exception& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Není nastaven typ sestavy!")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(f));
        }
        EXPECT_EQ(boxes.texts(),
                  QStringList{QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2017!")});
    }
    struct Case {
        const char* root;
        const char* version;
        // The start of the expected exception text. A null pointer means that the call must return
        // without throwing.
        const char* message;
    };
    // The year in the message is the reader's edition, not the file's version. The last row shows
    // it: a 2022 report goes to the 2021 reader, and the text says 2021.
    const Case cases[] = {
        {"F_OBL_RV", "2023", "Tento typ hlášení za rok 2023 nelze zobrazit."},
        {"F_ODP_OZD", "2017", "Tento typ hlášení za rok 2017 nelze zobrazit."},
        {"F_ODP_PROD", "2015", nullptr},  // to the older reader: the unsupported box
        {"F_ODP_KOMPOST", "2015", "Tento typ hlášení za rok 2015 nelze zobrazit."},
        {"F_ODPRZ_VOZ", "2021", "Tento typ hlášení za rok 2021 nelze zobrazit."},
        // Listed for the edition, but no class installed.
        {"F_ODP_ZARIZENI", "2024", "Tento typ hlášení za rok 2024 nelze zobrazit."},
        {"F_ODP_OZD", "2022", "Tento typ hlášení za rok 2021 nelze zobrazit."},
    };
    for (const Case& c : cases) {
        Boxes boxes;
        const QString f = file(QStringLiteral("y.xml"),
                               reportXml(QString::fromLatin1(c.root), QString::fromLatin1(c.version),
                                         sekce1Xml(QString::fromLatin1(c.version))));
        try {
            TCteckaHlaseni::p_SaveToTempAndShowFile(f, TDSFormat::frmtPdf, false);
            // Runs only when nothing was thrown, which is right just for the row without a
            // message.
            EXPECT_EQ(c.message, nullptr) << c.root << c.version;
        } catch (const DAerror::Exception& e) {
            // Stops here when an exception came unexpectedly, before the null message is turned
            // into a string.
            ASSERT_NE(c.message, nullptr) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
        EXPECT_TRUE(probe.opened.isEmpty());
    }
}

TEST_F(Ctecka, OnlyThePairsOfTheFormTablesInstall) {
    // One factory serves the whole list, because the refusals hang on the year and form pair and
    // not on what the factory makes.
    const auto f = factory<TTestFormODPRZ<2023>>();
    EXPECT_FALSE(TCteckaHlaseniRok::p_InstalujFormular(2023, TDSMzpKod::F_OBL_RV, f));
    EXPECT_FALSE(TCteckaHlaseniRok::p_InstalujFormular(2016, TDSMzpKod::F_ODP_DO, f));
    // 2022 has no form table of its own. Its reports use the 2021 reader, so a form for them has
    // to be installed under 2021.
    EXPECT_FALSE(TCteckaHlaseniRok::p_InstalujFormular(2022, TDSMzpKod::F_ODP_PROD, f));
    EXPECT_FALSE(TCteckaHlaseniRok::p_InstalujFormular(2021, TDSMzpKod::F_ODPRZ_VOZ, f));
    EXPECT_FALSE(TCteckaHlaseniRok::p_InstalujFormular(2015, TDSMzpKod::F_ODP_PROD, f));
    // The pair itself is valid, as the suite setup installs it, so the null factory is the sole
    // reason for the refusal.
    EXPECT_FALSE(TCteckaHlaseniRok::p_InstalujFormular(2020, TDSMzpKod::F_ODP_ZARIZENI, nullptr));
    // An output parameter filled again by each lookup. The lookups are asserted because a failed
    // one would leave nothing meaningful to compare.
    TFormularRadek r;
    ASSERT_TRUE(TCteckaHlaseniRok::p_FormularRadek(2017, TDSMzpKod::F_ODP_PROD, r));
    EXPECT_EQ(r.Trida, QStringLiteral("THlaseniF_ODP_PROD_2017"));
    // The two dataset names differ in the case of "set". They are compared exactly, so they must
    // not be evened out.
    EXPECT_EQ(r.Datasety,
              (QStringList{QStringLiteral("frxsetOdpProd"), QStringLiteral("frxSetOdpProd_Kaly")}));
    ASSERT_TRUE(TCteckaHlaseniRok::p_FormularRadek(2021, TDSMzpKod::F_ODP_KOMPOST, r));
    EXPECT_EQ(r.Trida, QStringLiteral("THlaseni_F_ODP_KOMPOST_2021_1"));
    ASSERT_TRUE(TCteckaHlaseniRok::p_FormularRadek(2015, TDSMzpKod::F_ODPRZ_BAT, r));
    EXPECT_EQ(r.Report, QStringLiteral("repOdpBat"));
    EXPECT_EQ(r.Datasety.size(), 4);
    // The schema version is not simply the year: 2024 still maps to DS2021, while 2016 has a
    // version of its own.
    EXPECT_EQ(TCteckaHlaseniRok::VerzeRoku(2024), TDSMzpVerze::DS2021);
    EXPECT_EQ(TCteckaHlaseniRok::VerzeRoku(2016), TDSMzpVerze::DS2016);
}

TEST_F(Ctecka, AFileThatIsNotWellFormedRendersNothing) {
    // The mismatched closing tag stands on the third line, after the declaration and the root,
    // which is why the error has to name "řádek 3".
    const QString f = file(QStringLiteral("zle.xml"),
                           QByteArray("<?xml version=\"1.0\"?>\n<F_ODP_PROD version=\"2020\">\n<a></b>"));
    QTemporaryDir target;
    QString dir;
    TCteckaHlaseni::VyberSlozkyDialog = [&](const QString&, const QString&) { return target.path(); };
    // The first run goes through the work folder and the second through the chosen folder. Both
    // must report the same position in the file.
    for (int run = 0; run < 2; ++run) {
        try {
            if (run == 0)
                TCteckaHlaseni::p_SaveToTempAndShowFile(f, TDSFormat::frmtPdf, false);
            else
                TCteckaHlaseni::p_SaveToSelectedDir(f, TDSFormat::frmtPdf, dir);
            ADD_FAILURE() << "no error";
        } catch (const DAerror::Exception& e) {
            EXPECT_TRUE(e.message().contains(f));
            EXPECT_TRUE(e.message().contains(QStringLiteral("řádek 3"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("sloupec"))) << e.message().toStdString();
        }
    }
    TCteckaHlaseni::VyberSlozkyDialog = nullptr;
    // The error has to come before any output is created, so not even a partial file may remain in
    // the chosen folder.
    EXPECT_TRUE(QDir(target.path()).isEmpty());
    EXPECT_TRUE(probe.opened.isEmpty());
}

TEST_F(Ctecka, MissingFileNamesAndFiles) {
    Boxes boxes;
    // A missing file name ends in a box alone. An exception here would fail the test, as nothing
    // catches it.
    TCteckaHlaseni::p_SaveToTempAndShowFile(QString(), TDSFormat::frmtPdf, false);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Není uveden název souboru.")});
    boxes.shown.clear();
    // Constructing a reader for a file that does not exist is accepted. The absence is noticed
    // only when the report is shown, and then gives false and one box.
    TCteckaHlaseni2020 reader(in.filePath(QStringLiteral("neni.xml")), QString(), TDSFormat::frmtPdf);
    EXPECT_FALSE(reader.p_ShowFile(false));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Zdrojový soubor '%1' nenalezen!").arg(in.filePath(QStringLiteral("neni.xml"))));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Informace"));
}

TEST_F(Ctecka, TwoRunsInOneSecondGetFoldersOfTheirOwn) {
    const QString f = file(QStringLiteral("dva.xml"),
                           reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"), {}));
    // Both readers stay alive to the end of the test, since the folders are held on their behalf.
    TCteckaHlaseni2020 first(f, QString(), TDSFormat::frmtPdf);
    TCteckaHlaseni2020 second(f, QString(), TDSFormat::frmtPdf);
    ASSERT_TRUE(first.p_PripravSoubor());
    // A marker in the first folder. It would vanish if the second run shared that folder and
    // emptied it, or cleared it as a leftover.
    writeFile(first.PathTmp() + QStringLiteral("stary.pdf"), "x");
    ASSERT_TRUE(second.p_PripravSoubor());
    // The time stamp in the folder name goes down to seconds, so two runs this close can get the
    // same one. The number after it is what keeps them apart.
    EXPECT_NE(first.PathTmp(), second.PathTmp());
    EXPECT_TRUE(QFileInfo::exists(first.PathTmp() + QStringLiteral("stary.pdf")));
    EXPECT_TRUE(QFileInfo::exists(first.FileTmp()));
    EXPECT_TRUE(QFileInfo::exists(second.FileTmp()));
    // The output takes the source's base name with the extension of the chosen format: dva.xml
    // gives dva.pdf.
    EXPECT_EQ(second.VyslednyFile(), QStringLiteral("dva.pdf"));
    EXPECT_EQ(second.MzpVerze(), TDSMzpVerze::DS2020);
    // Clearing before the next run leaves both: this program holds them.
    EXPECT_TRUE(TCteckaHlaseni::p_ClearDirTemp());
    EXPECT_TRUE(QFileInfo::exists(first.PathTmp() + QStringLiteral("stary.pdf")));
}

TEST_F(Ctecka, ShowingASecondReportKeepsTheFirstAndClearsOnlyFoldersNoProgramHolds) {
    const QString a = file(QStringLiteral("a.xml"), reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"),
                                                               sekce1Xml(QStringLiteral("2020"))));
    const QString b = file(QStringLiteral("b.xml"), reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"),
                                                               sekce1Xml(QStringLiteral("2020"))));
    // A run of a program that ended before the folders were held.
    const QString stary = dsview() + QStringLiteral("/2024_01_01_080000");
    ASSERT_TRUE(QDir().mkpath(stary));
    writeFile(stary + QStringLiteral("/stary.pdf"), "x");
    Boxes boxes;
    TCteckaHlaseni::p_SaveToTempAndShowFile(a, TDSFormat::frmtPdf, false);
    TCteckaHlaseni::p_SaveToTempAndShowFile(b, TDSFormat::frmtPdf, false);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(probe.opened.size(), 2);
    EXPECT_NE(QFileInfo(probe.opened[0]).absolutePath(), QFileInfo(probe.opened[1]).absolutePath());
    // The first PDF must still be readable after the second show. For the permissions, Qt reports
    // the running user's rights as User bits beside the Owner bits. The mask drops the User ones,
    // so owner read and write must be all that remains, with nothing for group or others.
    for (const QString& shown : probe.opened) {
        EXPECT_TRUE(pdfText(shown).contains(QStringLiteral("Sestava repZarizeni 2020 2020"))) << shown.toStdString();
        // The run's files are the user's alone, as its folder is.
        for (const QFileInfo& fi : QDir(QFileInfo(shown).absolutePath()).entryInfoList(QDir::Files))
            EXPECT_EQ(fi.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                << fi.filePath().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(stary));
}

namespace {
// Stands at namespace scope because the hook is a plain function pointer, which cannot hold a
// lambda with captures.
bool s_viewerOpen = true;
bool viewerHasIt(const QString&) {
    return s_viewerOpen;
}
// Counts the entries of /proc/self/fd, so it works on Linux. The System filter is needed because
// descriptors of sockets, pipes and the like would be left out otherwise. Reading the folder takes
// a descriptor too, but in each call alike, so comparing two counts stays fair.
int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size());
}
}  // namespace

// Each shown report's folder stays while its viewer has it and goes, with its lock and
// its descriptor, once the viewer has closed it: many shows leave nothing behind.
TEST_F(Ctecka, ShownReportsLeaveNoFolderNorDescriptorOnceTheirViewersClose) {
    // Saves the static settings when the object is created and puts them back when it is
    // destroyed, also when an ASSERT leaves the test early. It must therefore be created before
    // the assignments below.
    struct Restore {
        int check = TZOZore::HeldCheckMs, start = TZOZore::HeldViewerStartMs;
        bool (*inUse)(const QString&) = TZOZore::FolderInUse;
        ~Restore() {
            TZOZore::HeldCheckMs = check;
            TZOZore::HeldViewerStartMs = start;
            TZOZore::FolderInUse = inUse;
        }
    } restore;
    // A short interval keeps the wait at the end brief.
    TZOZore::HeldCheckMs = 10;
    // One hour in milliseconds, far beyond the 60 seconds the test waits, so a folder that goes
    // cannot have gone because this time ran out.
    TZOZore::HeldViewerStartMs = 3600 * 1000;
    TZOZore::FolderInUse = &viewerHasIt;
    s_viewerOpen = true;
    const QString f = file(QStringLiteral("mnoho.xml"), reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"),
                                                                   sekce1Xml(QStringLiteral("2020"))));
    // Taken before the first show, as the baseline for both descriptor checks.
    const int descriptors = openDescriptors();
    Boxes boxes;
    for (int i = 0; i < 12; ++i) TCteckaHlaseni::p_SaveToTempAndShowFile(f, TDSFormat::frmtPdf, false);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(probe.opened.size(), 12);
    // A run's folder and its lock file beside it.
    auto left = [&] {
        QStringList out;
        for (const QString& shown : probe.opened) {
            const QFileInfo run(QFileInfo(shown).absolutePath());
            // The lock lies beside the run folder and not in it: folder DSview/X has the lock
            // DSview/.X.lock. Removing the folder alone would leave the lock behind, so both are
            // looked for.
            const QString lock = run.absolutePath() + QStringLiteral("/.") + run.fileName() + QStringLiteral(".lock");
            if (run.exists()) out << run.filePath();
            if (QFileInfo::exists(lock)) out << lock;
        }
        return out;
    };
    // The viewers still have them: every shown report is there.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (const QString& shown : probe.opened) EXPECT_TRUE(QFileInfo::exists(shown)) << shown.toStdString();
    // Twelve shows with a folder and a lock each make 24 entries.
    EXPECT_EQ(left().size(), 24);
    // A lower bound, since rendering may leave other descriptors open as well.
    EXPECT_GE(openDescriptors(), descriptors + 12) << "each held by its lock";
    // From here on the stub reports that no viewer has any of the folders.
    s_viewerOpen = false;
    // The folders are removed from the event loop, so the wait has to keep processing events;
    // merely sleeping would change nothing. The limit of 60 seconds turns a folder that never goes
    // into a failure instead of a hang.
    QElapsedTimer t;
    t.start();
    while (!left().isEmpty() && t.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Compared with an empty list instead of testing isEmpty(), so a failure prints the paths that
    // stayed.
    EXPECT_EQ(left(), QStringList());
    // Their locks are let go (folders of earlier runs may go with them).
    EXPECT_LE(openDescriptors(), descriptors);
}

TEST_F(Ctecka, A2015ReportIsNamedAfterItsReporterAndYear) {
    struct Case {
        const char* osoba;
        const char* expected;
    };
    // The three kinds of reporter keep their identifier in different elements: ic for a legal
    // person, identifikacniCislo for the other two. In the last row the slashes become
    // underscores, so "../../x" gives ".._.._x" and can no longer lead out of the folder.
    const Case cases[] = {
        {"<pravnickaOsoba><nazev>Alfa</nazev><ic>12345678</ic></pravnickaOsoba>", "12345678_2015.pdf"},
        {"<pravnickaOsobaBezIc><nazev>Beta</nazev><identifikacniCislo>ID_77</identifikacniCislo></"
         "pravnickaOsobaBezIc>",
         "ID_77_2015.pdf"},
        // An identifier that names folders stays a name inside the work folder.
        {"<zahranicniOsoba><nazev>Gama</nazev><identifikacniCislo>../../x</identifikacniCislo></"
         "zahranicniOsoba>",
         ".._.._x_2015.pdf"},
    };
    for (const Case& c : cases) {
        probe.opened.clear();
        const QString s1 = QStringLiteral(
                               "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>2015</rok>"
                               "<ohlasovatel><spolecnostVyber>%1</spolecnostVyber></ohlasovatel></sekce1>")
                               .arg(QString::fromUtf8(c.osoba));
        // The source name is constant and differs from each expected output, so a name taken from
        // the file would be noticed.
        const QString f = file(QStringLiteral("h2015.xml"),
                               reportXml(QStringLiteral("F_OBL_RV"), QStringLiteral("2015"), s1));
        Boxes boxes;
        TCteckaHlaseni::p_SaveToTempAndShowFile(f, TDSFormat::frmtPdf, false);
        ASSERT_EQ(probe.opened.size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString();
        const QFileInfo out(probe.opened[0]);
        EXPECT_EQ(out.fileName(), QString::fromLatin1(c.expected));
        // Checks the place as well as the name: the output must lie exactly one run folder below
        // DSview, also for the identifier with slashes.
        EXPECT_EQ(QFileInfo(out.absolutePath()).absolutePath(), QFileInfo(dsview()).absoluteFilePath());
        EXPECT_TRUE(out.isFile());
    }
}

TEST_F(Ctecka, AttachmentsLandInTheWorkFolderAndOnlyDocumentsOpen) {
    const QString f = file(QStringLiteral("p.xml"),
                           reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"), {}));
    TCteckaHlaseni2020 reader(f, QString(), TDSFormat::frmtPdf);
    // Before the work folder is made there is nowhere to write.
    EXPECT_THROW(reader.p_UlozAZobrazPrilohu(QStringLiteral("a.txt"), QStringLiteral("YQ==")), DAerror::EInOutError);
    // A bare relative name points into the process's current directory, where the file would land
    // if it were written without a work folder in front.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("a.txt")));
    ASSERT_TRUE(reader.p_PripravSoubor());
    const auto b64 = [](const QByteArray& d) { return QString::fromLatin1(d.toBase64()); };
    struct Case {
        const char* name;
        QByteArray data;
        // The name expected inside the work folder. The field after it tells whether the file may
        // also be handed to the desktop.
        const char* landsAs;
        bool opens;
    };
    // Folder parts are cut from the name, with slashes and backslashes alike. The extension alone
    // does not decide about opening: program.pdf begins with an ELF header and stays closed. Its
    // literal is split after "\x7f" because a hex escape takes in all hex digits that follow, and
    // the E would become part of it.
    const Case cases[] = {
        {"../../.profile", "export PATH=/tmp/x:$PATH\n", ".profile", false},
        {"spust.sh", "#!/bin/sh\necho ahoj\n", "spust.sh", false},
        {"C:\\data\\vypis.pdf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\n%%EOF\n",
         "vypis.pdf", true},
        {"program.pdf",
         "\x7f"
         "ELF\x02\x01\x01",
         "program.pdf", false},
        {"poznamka.txt", "Výpis z účtu\n", "poznamka.txt", true},
    };
    for (const Case& c : cases) {
        probe.opened.clear();
        reader.p_UlozAZobrazPrilohu(QString::fromUtf8(c.name), b64(c.data));
        const QString landed = reader.PathTmp() + QString::fromLatin1(c.landsAs);
        // The content is stored byte for byte even when the file is not opened, so refusing to
        // open is not refusing to save.
        EXPECT_EQ(readFile(landed), c.data) << c.name;
        EXPECT_FALSE(QFileInfo(landed).isExecutable()) << c.name;
        EXPECT_EQ(probe.opened, c.opens ? QStringList{landed} : QStringList()) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(in.filePath(QStringLiteral(".profile"))));
    // Written again, the file is replaced.
    reader.p_UlozAZobrazPrilohu(QStringLiteral("spust.sh"), b64("jine"));
    // The new content is shorter than the script written before, so overwriting without truncation
    // would leave a tail and fail here.
    EXPECT_EQ(readFile(reader.PathTmp() + QStringLiteral("spust.sh")), QByteArray("jine"));
}

TEST_F(Ctecka, AttachmentsWithABrokenNameOrOverTheLimitAreRefusedWithABox) {
    const QString f = file(QStringLiteral("p2.xml"),
                           reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"), {}));
    TCteckaHlaseni2020 reader(f, QString(), TDSFormat::frmtPdf);
    ASSERT_TRUE(reader.p_PripravSoubor());
    // The folder already holds the copy of the source, so the check at the end compares with this
    // list and not with an empty folder.
    const QStringList pred = QDir(reader.PathTmp()).entryList(QDir::Files);
    Boxes boxes;
    // The name carries a zero character in the middle. The box shows a question mark in its place
    // and names its code.
    reader.p_UlozAZobrazPrilohu(QStringLiteral("vypis") + QChar(0) + QStringLiteral(".pdf"), QStringLiteral("YWJj"));
    // The four base64 characters decode to three bytes, one over this limit of two.
    DSPriloha::NastavMaxVelikost(2);
    reader.p_UlozAZobrazPrilohu(QStringLiteral("velky.txt"), QStringLiteral("YWJj"));
    // The limit is set through a static call and would reach later attachments too, so it is
    // changed again before any check can fail.
    DSPriloha::NastavMaxVelikost(0);
    EXPECT_EQ(boxes.texts(),
              (QStringList{QStringLiteral("Název přiloženého souboru 'vypis?.pdf' obsahuje nepřípustný znak (kód 0), "
                                          "soubor nelze uložit."),
                           QStringLiteral("Přiložený soubor velky.txt je větší než 2 bajty, nelze ho uložit.")}));
    EXPECT_EQ(QDir(reader.PathTmp()).entryList(QDir::Files), pred) << "nothing written, nothing half-written";
    EXPECT_TRUE(probe.opened.isEmpty());
}

TEST_F(Ctecka, ADSviewThatIsALinkIsNotEmptied) {
    QTemporaryDir other;
    // The file that would be lost if clearing the work folder followed the link.
    writeFile(other.filePath(QStringLiteral("cenny.txt")), "data");
    // The path has to be free, because QFile::link does not replace what exists. The first call
    // removes just an empty folder, and the second takes one with content.
    QDir().rmdir(dsview());
    QDir(dsview()).removeRecursively();
    ASSERT_TRUE(QFile::link(other.path(), dsview()));
    const QString f =
        file(QStringLiteral("odkaz.xml"), reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"),
                                                    sekce1Xml(QStringLiteral("2020"))));
    Boxes boxes;
    TCteckaHlaseni::p_SaveToTempAndShowFile(f, TDSFormat::frmtPdf, false);
    EXPECT_EQ(readFile(other.filePath(QStringLiteral("cenny.txt"))), QByteArray("data"));
    // The link must give way to a real folder, while its target keeps its file and gains nothing
    // from the run.
    EXPECT_FALSE(QFileInfo(dsview()).isSymLink());
    ASSERT_EQ(probe.opened.size(), 1);
    EXPECT_TRUE(probe.opened[0].startsWith(QFileInfo(dsview()).absoluteFilePath()));
    EXPECT_EQ(QDir(other.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("cenny.txt")});
}

TEST_F(Ctecka, TheReporterOfSection1) {
    const QString f = file(
        QStringLiteral("o.xml"),
        reportXml(QStringLiteral("F_ODP_PROD"), QStringLiteral("2021"), sekce1Xml(QStringLiteral("2021"))));
    // Reads the reporter without going through a reader or a work folder.
    const auto o = TCteckaHlaseni::p_GetOhlasovatele(f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->FTypOhlasovatele, TOhlasovatelTyp::otPravnickaOsoba);
    // Values come back in single quotes. A field made of several elements has each part quoted and
    // the parts joined by a space, as with the first name and surname below.
    EXPECT_EQ(o->FNazev, QStringLiteral("'Alfa a.s.'"));
    EXPECT_EQ(o->FIco, QStringLiteral("'12345'"));
    EXPECT_EQ(o->FVyplnil, QStringLiteral("'Jan' 'Novák'"));
    EXPECT_EQ(o->FTelefon, QStringLiteral("'+420' '123456789'"));
    EXPECT_EQ(o->FEmail, QStringLiteral("'jan@example.cz'"));
    // The address is a separate object behind a pointer, so it is asserted before its fields are
    // read.
    ASSERT_NE(o->FAdresa, nullptr);
    EXPECT_FALSE(o->FAdresa->FZahranicniAdresa);
    EXPECT_EQ(o->FAdresa->FUlice, QStringLiteral("'Dlouhá'"));
    // A missing file gives null instead of an exception, and so does a document without content,
    // so callers have to check the result.
    EXPECT_EQ(TCteckaHlaseni::p_GetOhlasovatele(in.filePath(QStringLiteral("neni.xml"))), nullptr);
    EXPECT_EQ(TCteckaHlaseni::p_GetOhlasovatele(QDomDocument()), nullptr);
}

#include "ctecka_test.moc"
