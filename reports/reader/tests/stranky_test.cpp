// The pages of a shown report: a report whose rows alone need more pages than a report
// may have is refused before its pages are prepared, one that turns out longer while
// preparing likewise; both in a box, the caller gets no exception.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "ReaderTestUtil.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"

using namespace readertest;

class OpenedFiles : public QObject {
    Q_OBJECT
  public:
    QStringList opened;
  public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

namespace {

// A facility form whose data band shows as many rows as the test asks for.
class TTestFormRadky : public TTestFormODPRZ<2020> {
  public:
    using TTestFormODPRZ<2020>::TTestFormODPRZ;
    ~TTestFormRadky() override {
        if (m_report) m_report->unregisterDataSource(&m_radky);
    }
    static inline int Radku = 0;
    static inline int Pruchodu = 0;  // preparation passes begun
    static inline int Nacteni = 0;   // documents of the file built
    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override {
        ++Nacteni;
        return TTestFormODPRZ<2020>::p_LoadXmlObject(pXmlSouborCesta);
    }
    void p_VyplnReport(report::Report* pReport) override {
        TTestFormODPRZ<2020>::p_VyplnReport(pReport);
        m_radky.UserName = QStringLiteral("radky");
        m_radky.addField(QStringLiteral("n"));
        for (int i = 0; i < Radku; ++i) m_radky.appendRow({i + 1});
        pReport->registerDataSource(&m_radky);
        pReport->OnBeginDoc = [](report::Report&) { ++Pruchodu; };
        m_report = pReport;
    }

  private:
    report::MemTable m_radky;
    report::Report* m_report = nullptr;
};

// A4 with 10 mm margins: 277 mm of 3.77953 units, about 1047 units: ten rows of 100 a page.
QByteArray sablona() {
    return QByteArray("<Report UnknownNamesEmpty=\"1\"><Page Name=\"Page1\">"
                      "<Band Name=\"Titul\" Kind=\"ReportTitle\" Height=\"40\"><Memo Name=\"memT\" Width=\"300\" "
                      "Height=\"20\">Seznam</Memo></Band>"
                      "<Band Name=\"Radky\" Kind=\"MasterData\" DataSet=\"radky\" Height=\"100\">"
                      "<Memo Name=\"memN\" Width=\"300\" Height=\"20\">[radky.\"n\"]</Memo></Band>"
                      "</Page></Report>");
}

class Stranky : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_tmp = new QTemporaryDir();
        qputenv("TMPDIR", QFile::encodeName(s_tmp->path()));
        TdmReporty::ZdrojSablon = [](int, const QString&) { return sablona(); };
        TCteckaHlaseniRok::p_InstalujFormular(2020, TDSMzpKod::F_ODP_ZARIZENI, factory<TTestFormRadky>());
    }
    static void TearDownTestSuite() {
        TCteckaHlaseniRok::p_OdinstalujFormulare();
        delete s_tmp;
    }
    void SetUp() override { QDesktopServices::setUrlHandler(QStringLiteral("file"), &files, "open"); }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        TCteckaHlaseni::MaxStran = report::kMaxPreparedPages;
    }
    // A report whose section 2 lists pOdpadu wastes of pRadku balance lines each.
    QString hlaseni(int pOdpadu = 0, int pRadku = 0) {
        const QString f = in.filePath(QStringLiteral("zarizeni.xml"));
        QString seznamy;
        for (int i = 0; i < pOdpadu; ++i)
            seznamy += QStringLiteral("<odpadSeq><kod>200301</kod>%1</odpadSeq>")
                           .arg(QStringLiteral("<bilanceSeq><mnozstvi>1</mnozstvi></bilanceSeq>").repeated(pRadku));
        writeFile(f, reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"),
                               sekce1Xml(QStringLiteral("2020")) + QStringLiteral("<sekce2>%1</sekce2>").arg(seznamy)));
        return f;
    }
    static inline QTemporaryDir* s_tmp = nullptr;
    QTemporaryDir in;
    OpenedFiles files;
};

TEST_F(Stranky, PagesAreCountedFromTheRowsBeforeTheyArePrepared) {
    const struct {
        int radku, maxStran;
        bool zobrazena;
        int pruchodu;      // preparation passes begun (one: the export's, which writes the pages as they come)
        const char* box;   // the box, "%1" the file
    } pripady[] = {
        {5, 3, true, 1, nullptr},
        // 100 rows of 100 units need 9.5 pages at least: refused without preparing.
        {100, 3, false, 0,
         "Sestava má příliš mnoho stran.\r\nData hlášení by zabrala nejméně 9 stran, zobrazit lze nejvýše 3.\r\n\r\n"
         "Soubor: %1"},
        // 31 rows need 2.96 pages by the rows alone, ten rows a page after the title make 4:
        // found while preparing.
        {31, 3, false, 1, "Sestava má příliš mnoho stran.\r\nvíce než 3\r\n\r\nSoubor: %1"},
    };
    for (const auto& p : pripady) {
        TTestFormRadky::Radku = p.radku;
        TTestFormRadky::Pruchodu = 0;
        TCteckaHlaseni::MaxStran = p.maxStran;
        files.opened.clear();
        const QString f = hlaseni();
        Boxes boxes;
        EXPECT_NO_THROW(TCteckaHlaseni::p_SaveToTempAndShowFile(f, TDSFormat::frmtPdf, false)) << p.radku;
        EXPECT_EQ(files.opened.size(), p.zobrazena ? 1 : 0) << p.radku;
        EXPECT_EQ(TTestFormRadky::Pruchodu, p.pruchodu) << p.radku;
        EXPECT_EQ(boxes.texts(), p.box ? QStringList{QString::fromUtf8(p.box).arg(f)} : QStringList())
            << p.radku << ": " << boxes.texts().join(QLatin1Char('|')).toStdString();
    }
}

// The rows a file's lists give are counted while it is recognised: a file they alone
// would make too long is refused before any document of it is built.
TEST_F(Stranky, AFileOfTooManyRowsIsRefusedBeforeItIsRead) {
    const struct {
        int odpadu, radku;  // wastes, balance lines each: the rows of the file
        bool nacten;
        const char* box;
    } pripady[] = {
        {3, 10, true, nullptr},  // 30 rows of ten a page: 3 pages
        {10, 4, true, nullptr},  // 40 rows: 4 pages, the test form itself prints 5 rows
        {20, 10, false,
         "Sestava má příliš mnoho stran.\r\nData hlášení by zabrala nejméně 20 stran, zobrazit lze nejvýše 4.\r\n\r\n"
         "Soubor: %1"},
    };
    for (const auto& p : pripady) {
        TTestFormRadky::Radku = 5;
        TTestFormRadky::Nacteni = 0;
        TCteckaHlaseni::MaxStran = 4;
        files.opened.clear();
        const QString f = hlaseni(p.odpadu, p.radku);
        Boxes boxes;
        EXPECT_NO_THROW(TCteckaHlaseni::p_SaveToTempAndShowFile(f, TDSFormat::frmtPdf, false)) << p.odpadu;
        EXPECT_EQ(TTestFormRadky::Nacteni, p.nacten ? 1 : 0) << p.odpadu;
        EXPECT_EQ(files.opened.size(), p.nacten ? 1 : 0) << p.odpadu;
        EXPECT_EQ(boxes.texts(), p.box ? QStringList{QString::fromUtf8(p.box).arg(f)} : QStringList())
            << p.odpadu << ": " << boxes.texts().join(QLatin1Char('|')).toStdString();
    }
}

// The reader takes the rows counted when the file was chosen for its copy (one pass over a
// large file less); a file that changed meanwhile is counted again from the copy.
TEST_F(Stranky, AFileChangedAfterItWasChosenIsCountedAgain) {
    TTestFormRadky::Radku = 5;
    TCteckaHlaseni::MaxStran = 4;
    const QString f = hlaseni(3, 10);  // 3 pages when chosen
    std::unique_ptr<TCteckaHlaseni> reader = TCteckaHlaseni::GetCtecka(f, QString(), TDSFormat::frmtPdf, true);
    ASSERT_NE(reader, nullptr);
    reader->SetShowProgress(false);
    hlaseni(20, 10);  // 20 pages by the time it is shown
    files.opened.clear();
    Boxes boxes;
    TTestFormRadky::Nacteni = 0;
    EXPECT_FALSE(reader->p_ShowFile(false));
    EXPECT_EQ(TTestFormRadky::Nacteni, 0);
    EXPECT_TRUE(files.opened.isEmpty());
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("Sestava má příliš mnoho stran.\r\nData hlášení by zabrala nejméně 20 stran, "
                                         "zobrazit lze nejvýše 4.\r\n\r\nSoubor: %1")
                              .arg(f)});
}

TEST(StrankyOdhad, TheLeastNumberOfPagesOfTheRows) {
    report::Report r;
    report::Page* page = r.addPage();
    auto band = std::make_unique<report::Band>();
    band->Kind = report::BandKind::MasterData;
    band->DataSet = QStringLiteral("t");
    band->Height = 100;
    band->Columns = 2;
    page->addChild(std::move(band));
    report::MemTable t(QStringLiteral("t"), {{QStringLiteral("n")}});
    for (int i = 0; i < 419; ++i) t.appendRow({i});
    r.registerDataSource(&t);
    // 210 rows of two columns of 100 units on 1047 units: 20.05 pages at least.
    EXPECT_EQ(TCteckaHlaseni::p_NejmeneStran(r), 20);
    // A detail band's rows print only under their master's: not counted.
    report::MemTable m(QStringLiteral("m"), {{QStringLiteral("n")}});
    t.setMaster(&m, QStringLiteral("n"), QStringLiteral("n"));
    EXPECT_EQ(TCteckaHlaseni::p_NejmeneStran(r), 0);
    r.unregisterDataSource(&t);

    // The rows of a file before any is built: on the page's lowest data band, detail ones
    // too (here 50 units in two columns, 40 rows a page).
    auto nizsi = std::make_unique<report::Band>();
    nizsi->Kind = report::BandKind::DetailData;
    nizsi->DataSet = QStringLiteral("m");
    nizsi->Height = 50;
    nizsi->Columns = 2;
    page->addChild(std::move(nizsi));
    EXPECT_EQ(TCteckaHlaseni::p_NejmeneStranSouboru(r, 419), 10);
    EXPECT_EQ(TCteckaHlaseni::p_NejmeneStranSouboru(r, 39), 0);
    EXPECT_EQ(TCteckaHlaseni::p_NejmeneStranSouboru(report::Report(), 1000000), 0) << "no data band";
}

// The page header and footer take their height on every page: the rows have the rest.
// A4 of 1046.9 units less a header of 240 and a footer of 100: 706.9 units, seven rows of
// 100 a page (ten without them). The title prints once and takes nothing of the others.
TEST(StrankyOdhad, ThePageHeaderAndFooterLeaveTheRowsTheRestOfThePage) {
    for (const bool naPrvni : {true, false}) {
        SCOPED_TRACE(naPrvni);
        report::Report r;
        report::Page* page = r.addPage();
        const auto pas = [&](report::BandKind pDruh, double pVyska, const QString& pData = QString()) {
            auto b = std::make_unique<report::Band>();
            b->Kind = pDruh;
            b->Height = pVyska;
            b->DataSet = pData;
            b->PrintOnFirstPage = naPrvni;
            page->addChild(std::move(b));
        };
        pas(report::BandKind::ReportTitle, 300);
        pas(report::BandKind::PageHeader, 240);
        pas(report::BandKind::MasterData, 100, QStringLiteral("t"));
        pas(report::BandKind::PageFooter, 100);
        report::MemTable t(QStringLiteral("t"), {{QStringLiteral("n")}});
        for (int i = 0; i < 71; ++i) t.appendRow({i});
        r.registerDataSource(&t);
        // 71 rows of 100 on 706.9: 10.04 pages.
        EXPECT_EQ(TCteckaHlaseni::p_NejmeneStran(r), 10);
        EXPECT_EQ(TCteckaHlaseni::p_NejmeneStranSouboru(r, 71), 10);
        EXPECT_EQ(TCteckaHlaseni::p_NejmeneStranSouboru(r, 69), 9);
        r.unregisterDataSource(&t);
    }
}

}  // namespace

#include "stranky_test.moc"
