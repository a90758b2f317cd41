// The pages of a shown report: a report whose rows alone need more pages than a report
// may have is refused before its pages are prepared, one that turns out longer while
// preparing likewise; both in a box, the caller gets no exception.
#include <gtest/gtest.h>

#include <cmath>

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "DAXmlSoubor.h"
#include "ReaderTestUtil.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uCteckaOdhadStran.h"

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

// A producers' form whose balance table is registered empty: the template's band prints
// nothing, the report is one page.
template <int Y>
class TTestFormBilance : public TTestFormProd<Y> {
  public:
    using TTestFormProd<Y>::TTestFormProd;
    ~TTestFormBilance() override {
        if (m_report) m_report->unregisterDataSource(&m_bilance);
    }
    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override {
        ++TTestFormRadky::Nacteni;
        return TTestFormProd<Y>::p_LoadXmlObject(pXmlSouborCesta);
    }
    void p_VyplnReport(report::Report* pReport) override {
        TTestFormProd<Y>::p_VyplnReport(pReport);
        m_bilance.UserName = QStringLiteral("frsetOdpProd");
        m_bilance.addField(QStringLiteral("PARTNER"));
        pReport->registerDataSource(&m_bilance);
        m_report = pReport;
    }

  private:
    report::MemTable m_bilance;
    report::Report* m_report = nullptr;
};

// The partners' names by index, as a form composes a column from the partner list; counts
// the entries it was given.
class TTestTextyPartneru : public TTextyRadku {
  public:
    static inline int Pridano = 0;
    bool Pridej(const TXmlElement& p) override {
        ++Pridano;
        m_texty.insert(p.Child(QStringLiteral("partnerIndex")).Text(),
                       p.Child(QStringLiteral("partner")).Child(QStringLiteral("nazev")).Text());
        return true;
    }
    QString Text(const QString& pKlic) const override { return m_texty.value(pKlic); }

  private:
    QHash<QString, QString> m_texty;
};

// The producers' template of the tests: A4 with 10 mm margins (1046.9 units for rows), a
// balance band of 18 units whose partner memo grows with its text.
QByteArray sablonaBilanci() {
    return QByteArray("<Report UnknownNamesEmpty=\"1\"><Page Name=\"Page1\">"
                      "<Band Name=\"Bilance\" Kind=\"MasterData\" DataSet=\"frsetOdpProd\" Height=\"18\">"
                      "<Memo Name=\"memPartner\" Left=\"100\" Width=\"317\" Height=\"18\" FontName=\"Arial\" "
                      "FontSize=\"8\" Stretch=\"1\">[frsetOdpProd.\"PARTNER\"]</Memo></Band>"
                      "</Page></Report>");
}

// A long partner's name: three lines of the memo.
const QString kDlouhyNazev = QStringLiteral(
    "Zemědělské družstvo vlastníků půdy a lesů, výrobní, obchodní a servisní družstvo se sídlem v obci Dolní "
    "Lhota u Frýdku-Místku");

template <int Y>
void instalujBilance() {
    TCteckaHlaseniRok::p_InstalujFormular(Y, TDSMzpKod::F_ODP_PROD, factory<TTestFormBilance<Y>>());
    DS_InstalujTiskSeznamu(Y, TDSMzpKod::F_ODP_PROD,
                           {QStringLiteral("sekce2/odpadSeq/bilanceSeq"), QStringLiteral("frsetOdpProd"),
                            QStringLiteral("PARTNER"), QStringLiteral("sekce2/partnerSeq"), {}, {}});
    DS_InstalujTextyRadku(Y, TDSMzpKod::F_ODP_PROD, QStringLiteral("PARTNER"),
                          [] { return std::make_unique<TTestTextyPartneru>(); });
}

class Stranky : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_tmp = new QTemporaryDir();
        qputenv("TMPDIR", QFile::encodeName(s_tmp->path()));
        TdmReporty::ZdrojSablon = [](int, const QString& pName) {
            return pName == QLatin1String("repOdpProd") ? sablonaBilanci() : sablona();
        };
        TCteckaHlaseniRok::p_InstalujFormular(2020, TDSMzpKod::F_ODP_ZARIZENI, factory<TTestFormRadky>());
        DS_InstalujTiskSeznamu(2020, TDSMzpKod::F_ODP_ZARIZENI,
                               {QStringLiteral("sekce2/odpadSeq/bilanceSeq"), QStringLiteral("radky"), {}, {}, {}, {}});
        instalujBilance<2016>();
        instalujBilance<2017>();
        instalujBilance<2018>();
        instalujBilance<2019>();
        instalujBilance<2020>();
        instalujBilance<2021>();
        instalujBilance<2023>();
        instalujBilance<2024>();
    }
    static void TearDownTestSuite() {
        TCteckaHlaseniRok::p_OdinstalujFormulare();
        DS_OdinstalujTextyRadku();
        DS_OdinstalujTiskySeznamu();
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
    // A producers' report of edition pRok whose pRadku balance lines name partner 1 (of
    // the long name), and a list of pPartneru partners.
    QString bilance(int pRok, int pRadku, int pPartneru = 1) {
        const QString f = in.filePath(QStringLiteral("produkce.xml"));
        QString partneri;
        for (int i = 1; i <= pPartneru; ++i)
            partneri += QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner><nazev>%2</nazev>"
                                       "</partner></partnerSeq>")
                            .arg(i)
                            .arg(i == 1 ? kDlouhyNazev : QStringLiteral("Beta"));
        const QString radky =
            QStringLiteral("<bilanceSeq><partnerIndex>1</partnerIndex></bilanceSeq>").repeated(pRadku);
        writeFile(f, reportXml(QStringLiteral("F_ODP_PROD"), QString::number(pRok),
                               sekce1Xml(QString::number(pRok))
                                       .replace(QStringLiteral("</sekce1>"),
                                                QStringLiteral("<provozovna><nuloveHlaseni>0</nuloveHlaseni>"
                                                               "</provozovna></sekce1>")) +
                                   QStringLiteral("<sekce2><odpadSeq><kod>200301</kod>%1</odpadSeq>%2</sekce2>")
                                       .arg(radky, partneri)));
        return f;
    }
    static inline QTemporaryDir* s_tmp = nullptr;
    QTemporaryDir in;
    OpenedFiles files;
};

// The height of a balance line naming partner 1: its memo's for the long name.
double vyskaDlouheRadky() {
    report::Font f;
    f.Name = QStringLiteral("Arial");
    f.Size = 8;
    return std::max(18.0, report::measureTextHeight(kDlouhyNazev, f, 317, true));
}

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
        {10, 4, true, nullptr},  // 40 rows: 3.8 pages, the test form itself prints 5 rows
        // The title of 40 and 200 rows of 100 units on 1046.9: 19.1 pages, 20 whole ones.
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

// Every edition of a producers' report whose balance lines fit at their band's height but
// not with their partner's text: refused before any document of the file is built (the
// partners walked one at a time, the loader's passes the check and that walk), the count
// as the lines' memo measures the text; a report of a tenth of the lines is shown; one of
// very many partners and few lines too (the partners print no row of their own).
TEST_F(Stranky, ABalanceLinesPartnerTextCountsBeforeAnythingIsBuilt) {
    const double vyska = 297 * report::kUnitsPerMm - 20 * report::kUnitsPerMm;
    // 300 lines of 18 units: 5.2 pages; of the long name's height (three lines), more: the
    // whole pages that take them.
    const int radku = 300;
    const int ocekavano = int(std::ceil(radku * vyskaDlouheRadky() / vyska));
    ASSERT_GT(ocekavano, 6);
    TCteckaHlaseni::MaxStran = 6;
    for (const int rok : {2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024}) {
        SCOPED_TRACE(rok);
        const struct {
            int radku, partneru;
            bool odmitnuto;
        } pripady[] = {{radku, 1, true}, {radku / 10, 1, false}, {10, 20000, false}};
        for (const auto& p : pripady) {
            SCOPED_TRACE(p.radku);
            const QString f = bilance(rok, p.radku, p.partneru);
            TTestFormRadky::Nacteni = 0;
            TTestTextyPartneru::Pridano = 0;
            files.opened.clear();
            Boxes boxes;
            const qint64 pruchodu = DAXmlSoubor::PocetPruchodu();
            EXPECT_NO_THROW(TCteckaHlaseni::p_SaveToTempAndShowFile(f, TDSFormat::frmtPdf, false));
            if (p.odmitnuto) {
                EXPECT_EQ(TTestFormRadky::Nacteni, 0) << "no document of the file built";
                EXPECT_EQ(DAXmlSoubor::PocetPruchodu() - pruchodu, 2) << "the check and the walk of the partners";
                EXPECT_EQ(TTestTextyPartneru::Pridano, 1);
                EXPECT_TRUE(files.opened.isEmpty());
                EXPECT_EQ(boxes.texts(),
                          QStringList{QStringLiteral("Sestava má příliš mnoho stran.\r\nData hlášení by zabrala "
                                                     "nejméně %1 stran, zobrazit lze nejvýše 6.\r\n\r\nSoubor: %2")
                                          .arg(ocekavano)
                                          .arg(f)});
            } else {
                EXPECT_EQ(TTestFormRadky::Nacteni, 1);
                // 30 lines take less than a tenth of the most pages at their band: not walked.
                EXPECT_EQ(TTestTextyPartneru::Pridano, 0);
                EXPECT_EQ(files.opened.size(), 1);
                EXPECT_EQ(boxes.texts(), QStringList()) << boxes.texts().join(QLatin1Char('|')).toStdString();
            }
        }
    }
}

// Each list on the band that prints it, as the form's family installed it: not on the
// page's lowest band, the partners not at all, a list of another year or form not, a form
// with nothing installed no page; two data sets of one list each; a list printed only with
// another, or only without a section that takes its place. A4, 10 mm margins: 1046.9 units.
TEST(StrankyOdhad, EachListOnTheBandThatPrintsIt) {
    report::Report r;
    report::Page* page = r.addPage();
    const auto pas = [&](const QString& pSada, double pVyska, bool pViditelny = true) {
        auto b = std::make_unique<report::Band>();
        b->Kind = report::BandKind::MasterData;
        b->DataSet = pSada;
        b->Height = pVyska;
        b->Visible = pViditelny;
        page->addChild(std::move(b));
    };
    pas(QStringLiteral("bilance"), 100);
    pas(QStringLiteral("skupiny"), 50);
    pas(QStringLiteral("soucty"), 25);
    pas(QStringLiteral("skryta"), 100, false);
    pas(QStringLiteral("jine"), 10);
    pas(QStringLiteral("skupina"), 10);
    page->bands().back()->StartNewPage = true;
    const QString bilance = QStringLiteral("sekce2/odpadSeq/bilanceSeq");
    const QString skupiny = QStringLiteral("sekce2/skupinaSeq");
    const QString kody = QStringLiteral("sekce3/kodySeq");
    const QString partneri = QStringLiteral("sekce2/partnerSeq");
    const auto seznam = [](int pRok, TDSMzpKod pKod, const QString& pCesta, const char* pSada, const QString& pSpolu = {},
                           const QString& pBez = {}, const QString& pKdyz = {}) {
        DS_InstalujTiskSeznamu(pRok, pKod, {pCesta, QString::fromLatin1(pSada), {}, {}, pSpolu, pBez, pKdyz});
    };
    const QString volba = QStringLiteral("sekce2/vyber1");
    seznam(2021, TDSMzpKod::F_ODPRZ_BAT, bilance, "bilance", {}, {}, volba);
    seznam(2021, TDSMzpKod::F_ODP_PROD, bilance, "bilance");
    seznam(2021, TDSMzpKod::F_ODP_PROD, bilance, "bilance");  // installed twice: once
    seznam(2021, TDSMzpKod::F_ODPRZ_VOZ, skupiny, "skupiny");
    seznam(2021, TDSMzpKod::F_ODPRZ_VOZ, skupiny, "soucty");
    seznam(2021, TDSMzpKod::F_ODPRZ_VOZ, bilance, "skryta");
    seznam(2021, TDSMzpKod::F_ODPRZ_EL, skupiny, "skupina");
    seznam(2021, TDSMzpKod::F_ODPRZ_EL, bilance, "bilance");
    seznam(2021, TDSMzpKod::F_ODP_ZARIZENI, skupiny, "skupiny", kody, QStringLiteral("sekce3b"));
    seznam(2021, TDSMzpKod::F_ODP_ZARIZENI, kody, "soucty", skupiny, QStringLiteral("sekce3b"));
    struct Obnov {
        ~Obnov() { DS_OdinstalujTiskySeznamu(); }
    } obnov;
    const struct {
        TDSMzpKod kod;
        int rok;
        QHash<QString, qint64> radky;
        QHash<QString, qint64> sObsahem;
        int stran;
    } pripady[] = {
        // 419 lines of 100 units: 40.02 pages, 41 whole ones; 100,000 partners print no row.
        {TDSMzpKod::F_ODP_PROD, 2021, {{bilance, 419}, {partneri, 100000}}, {}, 41},
        // Another year, another form, rows of another list: nothing installed for them.
        {TDSMzpKod::F_ODP_PROD, 2020, {{bilance, 419}}, {}, 0},
        {TDSMzpKod::F_ODP_PROD_EL, 2021, {{bilance, 419}}, {}, 0},
        {TDSMzpKod::F_ODP_PROD, 2021, {{QStringLiteral("sekce2/odpadSeq"), 100000}}, {}, 0},
        // A row of two data sets: 419 of 50 and of 25 units, 30.02 pages, 31 whole ones; the
        // band hidden in the template counts nothing.
        {TDSMzpKod::F_ODPRZ_VOZ, 2021, {{skupiny, 419}, {bilance, 1000}}, {}, 31},
        // Each row of a band that starts a new page on a page of its own: 45 groups begin 45
        // pages, their 419 lines of 100 units take 40.02 and the groups 0.43 more (41).
        {TDSMzpKod::F_ODPRZ_EL, 2021, {{skupiny, 45}, {bilance, 419}}, {}, 45},
        {TDSMzpKod::F_ODPRZ_EL, 2021, {{skupiny, 20}, {bilance, 419}}, {}, 41},
        // Printed only together (419 of 50, 838 of 25: 40.02, 41) and only without section 3b.
        {TDSMzpKod::F_ODP_ZARIZENI, 2021, {{skupiny, 419}, {kody, 838}}, {}, 41},
        {TDSMzpKod::F_ODP_ZARIZENI, 2021, {{skupiny, 419}}, {}, 0},
        {TDSMzpKod::F_ODP_ZARIZENI, 2021, {{kody, 838}}, {}, 0},
        {TDSMzpKod::F_ODP_ZARIZENI, 2021, {{skupiny, 419}, {kody, 838}}, {{QStringLiteral("sekce3b"), 1}}, 0},
    };
    // Printed only when the choice says true, every element of it.
    const struct {
        TRadkySouboru::TVolba volba;
        int stran;
    } volby[] = {{{1, 1}, 41}, {{2, 2}, 41}, {{2, 1}, 0}, {{1, 0}, 0}, {{0, 0}, 0}};
    for (const auto& v : volby) {
        SCOPED_TRACE(testing::Message() << v.volba.prvku << " choices, " << v.volba.ano << " true");
        TRadkySouboru radky;
        radky.podleCesty = {{bilance, 419}};
        radky.volby = {{volba, v.volba}};
        EXPECT_EQ(DS_NejmeneStranSeznamu(r, radky, TDSMzpKod::F_ODPRZ_BAT, 2021, QString(), 1000), v.stran);
    }
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << DS_MzpKodNazev(p.kod).toStdString() << " " << p.rok);
        TRadkySouboru radky;
        radky.podleCesty = p.radky;
        radky.sObsahem = p.sObsahem;
        EXPECT_EQ(DS_NejmeneStranSeznamu(r, radky, p.kod, p.rok, QString(), 1000), p.stran);
    }
}

// The check pass counts each list by its path, the rows' keys of the lines that name one.
TEST(StrankyOdhad, TheCheckPassCountsTheRowsOfEachList) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("h.xml"));
    writeFile(f, QByteArray("<?xml version=\"1.0\"?><F_ODP_PROD version=\"2021\"><sekce1><x/></sekce1><sekce2>"
                            "<odpadSeq><kod>1</kod><bilanceSeq><partnerIndex>7</partnerIndex></bilanceSeq>"
                            "<bilanceSeq><partnerIndex>7</partnerIndex></bilanceSeq><bilanceSeq><partnerIndex>"
                            "</partnerIndex></bilanceSeq></odpadSeq>"
                            "<odpadSeq><bilanceSeq><partnerIndex>8</partnerIndex><mnozstvi>1</mnozstvi>"
                            "</bilanceSeq>"
                            // the first key in any letter case counts; a prefixed one gives none
                            "<bilanceSeq><PartnerIndex>9</PartnerIndex><partnerIndex>7</partnerIndex></bilanceSeq>"
                            "<bilanceSeq><x:partnerIndex xmlns:x=\"urn:x\">7</x:partnerIndex><partnerIndex>7"
                            "</partnerIndex></bilanceSeq></odpadSeq><odpadSeq/>"
                            "<partnerSeq><partnerIndex>7</partnerIndex></partnerSeq></sekce2></F_ODP_PROD>"));
    const TRadkySouboru r = TCteckaHlaseni::p_RadkySouboru(f);
    const QString bilance = QStringLiteral("sekce2/odpadSeq/bilanceSeq");
    EXPECT_EQ(r.podleCesty, (QHash<QString, qint64>{{bilance, 6},
                                                     {QStringLiteral("sekce2/odpadSeq"), 1},
                                                     {QStringLiteral("sekce2/partnerSeq"), 1}}));
    EXPECT_EQ(r.podleKlice.value(bilance), (QHash<QString, qint64>{{QStringLiteral("7"), 2},
                                                                    {QStringLiteral("8"), 1},
                                                                    {QStringLiteral("9"), 1}}));
    EXPECT_EQ(r.celkem(), 8);
    EXPECT_TRUE(r.sObsahem.isEmpty());
}

// The rows of an installed list of another name than "…Seq" are counted by its path, and
// again under its path marked for the first section of the name alone; the elements of a
// path that a list must do without, when they hold anything (a comment too: the form's
// document holds it); the choices that say true.
TEST(StrankyOdhad, TheCheckPassCountsTheInstalledListsAndSections) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("h.xml"));
    writeFile(f, QByteArray("<?xml version=\"1.0\"?><F_ODPRZ_BAT version=\"2021\"><sekce7><zaznam><a>1</a></zaznam>"
                            "<zaznam/><jiny/></sekce7><skupina1><zaznam/></skupina1><sekce3b/><sekce3b><!-- x -->"
                            "</sekce3b><sekce3b><y/></sekce3b>"
                            // the choices in any letter case; true alone, " 1 " too, a text alone
                            "<sekce2><vyber1> 1 </vyber1><Vyber1>true</Vyber1><vyber2>1</vyber2><VYBER2>false"
                            "</VYBER2><vyber3><x>1</x></vyber3></sekce2>"
                            // a second section 7, in another letter case, prefixed: no first one
                            "<sekce7><zaznam/></sekce7><SEKCE7><zaznam/></SEKCE7><x:sekce7 xmlns:x=\"urn:x\">"
                            "<zaznam/></x:sekce7></F_ODPRZ_BAT>"));
    EXPECT_EQ(TCteckaHlaseni::p_RadkySouboru(f).podleCesty, (QHash<QString, qint64>{})) << "nothing installed";
    DS_InstalujTiskSeznamu(2021, TDSMzpKod::F_ODPRZ_BAT,
                           {QStringLiteral("sekce7/zaznam"), QStringLiteral("t"), {}, {}, {}, QStringLiteral("sekce3b")});
    DS_InstalujTiskSeznamu(2021, TDSMzpKod::F_ODPRZ_BAT,
                           {QStringLiteral("sekce7[1]/zaznam"), QStringLiteral("t"), {}, {}, {}, {}, {}});
    for (const char* v : {"sekce2/vyber1", "sekce2/vyber2", "sekce2/vyber3"})
        DS_InstalujTiskSeznamu(2021, TDSMzpKod::F_ODPRZ_BAT,
                               {QStringLiteral("sekce7/zaznam"), QString::fromLatin1(v), {}, {}, {}, {}, QString::fromLatin1(v)});
    const TRadkySouboru r = TCteckaHlaseni::p_RadkySouboru(f);
    DS_OdinstalujTiskySeznamu();
    EXPECT_EQ(r.podleCesty, (QHash<QString, qint64>{{QStringLiteral("sekce7/zaznam"), 4},
                                                     {QStringLiteral("sekce7[1]/zaznam"), 2}}));
    EXPECT_EQ(r.sObsahem, (QHash<QString, qint64>{{QStringLiteral("sekce3b"), 2}}));
    ASSERT_EQ(r.volby.size(), 3);
    const auto volba = [&](const char* pCesta) {
        const TRadkySouboru::TVolba v = r.volby.value(QString::fromLatin1(pCesta));
        return std::pair{v.prvku, v.ano};
    };
    EXPECT_EQ(volba("sekce2/vyber1"), (std::pair<qint64, qint64>{2, 2}));
    EXPECT_EQ(volba("sekce2/vyber2"), (std::pair<qint64, qint64>{2, 1}));
    EXPECT_EQ(volba("sekce2/vyber3"), (std::pair<qint64, qint64>{1, 0}));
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
        r.unregisterDataSource(&t);
        // The same of a file's rows before anything is built, the title with them: 300 and
        // 71 rows of 100 take 7,400 units, 10.47 pages of 706.9, 11 whole ones (70: 10.33);
        // a first page without the header and footer holds 340 more (9.99 and 9.85: 10).
        DS_InstalujTiskSeznamu(2021, TDSMzpKod::F_ODP_PROD, {QStringLiteral("sekce2/odpadSeq/bilanceSeq"), QStringLiteral("t"), {}, {}, {}, {}});
        TRadkySouboru radky;
        const int naStranach = naPrvni ? 11 : 10;
        for (const auto& [radku, stran] : {std::pair{71, naStranach}, std::pair{70, naStranach}}) {
            radky.podleCesty[QStringLiteral("sekce2/odpadSeq/bilanceSeq")] = radku;
            EXPECT_EQ(DS_NejmeneStranSeznamu(r, radky, TDSMzpKod::F_ODP_PROD, 2021, QString(), 1000), stran) << radku;
        }
        DS_OdinstalujTiskySeznamu();
    }
}

// The pages a form prints once, as it installs them: always, when the first section of a
// name holds anything, when an element is there at all, not when another section holds
// anything, when a choice says true; each as the whole pages of its title and of its
// lists' rows with their header and footer, one at least; a page printed for each record
// one page a row. A4, 10 mm margins: 1046.9 units.
TEST(StrankyOdhad, ThePagesAFormPrintsOnce) {
    report::Report r;
    const auto strana = [&](const char* pNazev) {
        report::Page* page = r.addPage(QString::fromLatin1(pNazev));
        page->Name = QString::fromLatin1(pNazev);
        return page;
    };
    const auto pas = [](report::Page* pStrana, report::BandKind pDruh, double pVyska, const QString& pData = {}) {
        auto b = std::make_unique<report::Band>();
        b->Kind = pDruh;
        b->Height = pVyska;
        b->DataSet = pData;
        b->Top = pStrana->bands().size();
        b->Name = QStringLiteral("%1_%2").arg(pStrana->Name).arg(pStrana->bands().size());
        report::Band* out = b.get();
        pStrana->addChild(std::move(b));
        return out;
    };
    pas(strana("Page1"), report::BandKind::ReportTitle, 1500);  // two pages
    for (const char* n : {"Page2", "Page3", "Page4", "Page5"}) pas(strana(n), report::BandKind::ReportTitle, 100);
    report::Page* tabulky = strana("Page6");
    pas(tabulky, report::BandKind::Header, 60)->ReprintOnNewPage = true;
    pas(tabulky, report::BandKind::MasterData, 100, QStringLiteral("radky"));
    pas(tabulky, report::BandKind::Footer, 40);
    report::Page* zaznamy = strana("Page7");
    zaznamy->DataSet = QStringLiteral("kaly");
    pas(zaznamy, report::BandKind::ReportTitle, 500);
    pas(strana("Page8"), report::BandKind::ReportTitle, 100);  // not installed: never counted
    const TDSMzpKod kod = TDSMzpKod::F_ODP_PROD;
    const auto instaluj = [&](const char* pStrana, TTiskStrany s) {
        s.Strana = QString::fromLatin1(pStrana);
        DS_InstalujTiskStrany(2021, kod, s);
    };
    instaluj("Page1", {});
    instaluj("Page2", {.SObsahem = QStringLiteral("sekce2[1]")});
    instaluj("Page3", {.Bez = {QStringLiteral("sekce3b")}});
    instaluj("Page4", {.Kdyz = QStringLiteral("sekce2/vyber1")});
    instaluj("Page5", {.Cesta = QStringLiteral("sekce9[1]")});
    instaluj("Page5", {.Kdyz = QStringLiteral("sekce2/vyber1")});  // or when the choice says true
    instaluj("Page6", {});
    instaluj("Page1", {});  // installed again: once
    const QString radky = QStringLiteral("sekce4/radekSeq"), kaly = QStringLiteral("sekce3/kalSeq");
    DS_InstalujTiskSeznamu(2021, kod, {radky, QStringLiteral("radky")});
    DS_InstalujTiskSeznamu(2021, kod, {kaly, QStringLiteral("kaly")});
    struct Obnov {
        ~Obnov() { DS_OdinstalujTiskySeznamu(); }
    } obnov;
    const struct {
        const char* nazev;
        QHash<QString, qint64> podleCesty, sObsahem;
        TRadkySouboru::TVolba volba;
        int stran;
    } pripady[] = {
        // Page 1 of two pages, page 3 and the empty table page 6.
        {"nothing else", {}, {}, {}, 4},
        {"section 2 holding something", {}, {{QStringLiteral("sekce2[1]"), 1}}, {}, 5},
        {"section 3b holding something", {}, {{QStringLiteral("sekce3b"), 2}}, {}, 3},
        {"the choice true: pages 4 and 5", {}, {}, {1, 1}, 6},
        {"the choice true and section 9 there: page 5 once", {{QStringLiteral("sekce9[1]"), 1}}, {}, {1, 1}, 6},
        {"the choice true once of two", {}, {}, {2, 1}, 4},
        {"section 9 there", {{QStringLiteral("sekce9[1]"), 1}}, {}, {}, 5},
        // The header of 60, 10 rows of 100 and the footer of 40: 1,100 units, the header again
        // on the second page: two pages.
        {"ten rows", {{radky, 10}}, {}, {}, 5},
        // 3 sludges: a page each.
        {"three sludges", {{kaly, 3}}, {}, {}, 7},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TRadkySouboru rs;
        rs.podleCesty = p.podleCesty;
        rs.sObsahem = p.sObsahem;
        rs.volby = {{QStringLiteral("sekce2/vyber1"), p.volba}};
        EXPECT_EQ(DS_NejmeneStranSeznamu(r, rs, kod, 2021, QString(), 1000), p.stran);
        EXPECT_EQ(DS_NejmeneStranSeznamu(r, rs, kod, 2020, QString(), 1000), 0) << "nothing of another year";
    }
}

// The rows below a master band that starts a new page, gathered by the element of their
// group: the check pass keeps each kind of group (its rows by list, parent's text and key)
// with its count; each group begins a page and takes the whole pages of its master row,
// its details' header once and their rows. A group past the bounds counts one page.
TEST(StrankyOdhad, EachGroupBeginsAPageAndTakesItsWholePages) {
    report::Report r;
    report::Page* page = r.addPage(QStringLiteral("Page1"));
    const auto pas = [&](report::BandKind pDruh, double pVyska, const QString& pData, const char* pNazev) {
        auto b = std::make_unique<report::Band>();
        b->Kind = pDruh;
        b->Height = pVyska;
        b->DataSet = pData;
        b->Name = QString::fromLatin1(pNazev);
        b->Top = page->bands().size();
        report::Band* out = b.get();
        page->addChild(std::move(b));
        return out;
    };
    pas(report::BandKind::MasterData, 400, QStringLiteral("skupiny"), "Skupina")->StartNewPage = true;
    pas(report::BandKind::Header, 50, {}, "Hlava")->DataBand = QStringLiteral("Radky");
    pas(report::BandKind::DetailData, 100, QStringLiteral("radky"), "Radky");
    const QString skupina = QStringLiteral("sekce3/skupinaSeq");
    const QString hlava = skupina + QStringLiteral("/hlava[1]"), radky = skupina + QStringLiteral("/radekSeq");
    DS_InstalujTiskSeznamu(2021, TDSMzpKod::F_ODPRZ_EL, {.Cesta = hlava, .DataSet = QStringLiteral("skupiny"), .Skupina = skupina});
    DS_InstalujTiskSeznamu(2021, TDSMzpKod::F_ODPRZ_EL, {.Cesta = radky, .DataSet = QStringLiteral("radky"), .Skupina = skupina});
    struct Obnov {
        ~Obnov() { DS_OdinstalujTiskySeznamu(); }
    } obnov;
    const auto soubor = [](const QList<int>& pSkupiny, bool pKlice) {
        QByteArray x("<?xml version=\"1.0\"?><F_ODPRZ_EL version=\"2021\"><sekce3>");
        int klic = 0;
        for (const int n : pSkupiny) {
            x += "<skupinaSeq><hlava>h</hlava>";
            for (int i = 0; i < n; ++i)
                x += pKlice ? "<radekSeq><partnerIndex>" + QByteArray::number(++klic) + "</partnerIndex></radekSeq>"
                            : QByteArray("<radekSeq><m>1</m></radekSeq>");
            x += "</skupinaSeq>";
        }
        return x + "</sekce3></F_ODPRZ_EL>";
    };
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("h.xml"));
    // Three groups of 6 rows (400 + 50 + 600 = 1,050 units: two pages each), two of 1 (one
    // each): 8 pages, where the groups' count and the rows' pages give 5.
    writeFile(f, soubor({6, 1, 6, 1, 6}, false));
    TRadkySouboru rs = TCteckaHlaseni::p_RadkySouboru(f);
    EXPECT_EQ(rs.podleCesty.value(hlava), 5);
    EXPECT_EQ(rs.podleCesty.value(radky), 20);
    const QHash<QString, qint64> druhy = rs.skupiny.value(skupina);
    ASSERT_EQ(druhy.size(), 2);
    QMap<qint64, qint64> radkuSkupin;  // rows of the group's list of rows: groups of that kind
    for (auto it = druhy.cbegin(); it != druhy.cend(); ++it)
        for (const TSkupina::TRadky& radek : TSkupina::Radky(it.key()))
            if (radek.Cesta == radky) radkuSkupin.insert(radek.Pocet, it.value());
    EXPECT_EQ(radkuSkupin, (QMap<qint64, qint64>{{1, 2}, {6, 3}}));
    EXPECT_EQ(DS_NejmeneStranSeznamu(r, rs, TDSMzpKod::F_ODPRZ_EL, 2021, f, 1000), 8);
    // One group of more kinds of rows than a group keeps (each row of its own key): counted
    // as one page, nothing of it kept.
    writeFile(f, soubor({TRadkySouboru::kMaxRadkuSkupiny + 1, 6}, true));
    rs = TCteckaHlaseni::p_RadkySouboru(f);
    EXPECT_EQ(rs.skupinMimo.value(skupina), 1);
    EXPECT_EQ(rs.skupiny.value(skupina).size(), 1);
    EXPECT_EQ(DS_NejmeneStranSeznamu(r, rs, TDSMzpKod::F_ODPRZ_EL, 2021, f, 1000), 3);
}

}  // namespace

#include "stranky_test.moc"
