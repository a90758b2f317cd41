// The print of a usual producers' report (a year's waste production and handling
// report of about 2 MB, and one ten times as large) through the report reader's road, as
// "datasety tisk" prints it: the reader of the file's edition chosen, the file copied into
// the run's work folder, recognised, read, the print form filled and written into a PDF.
// Against it the report layer's own print of the same rows from a ready table: the same
// print form filled once from the same file beforehand (not counted), then only written
// into a PDF the way the reader writes it (prepared while it is written). Both PDFs must
// have the same pages.
//
// Goals: at each size the road at most 1.5x the layer's own print; the road's cost per
// page may grow at most 1.15x from the usual report to the ten times larger one over the
// growth of the layer's own print between the same sizes (decided round by round). Each
// unit is one whole print (the usual report some ten seconds on two loaded processors,
// the larger one two minutes), so three rounds are run, not seven: the sides take turns
// as Measure.h says and the verdict is the median of the three rounds' ratios (a round
// that the machine slowed for one side alone still does not decide). It runs on the two
// processors ./run bench holds every bench to (scripts/bench-hold), as an office machine
// runs it; the processor time (user+system) is
// printed beside the wall time.
//
// Peak memory, each way and size in a process of its own: the road's highest resident
// size against that of a process that holds the ready table and prints it. Goal: at the
// larger size at most 10 KB a page over the layer's own print.
// Exit code 1 when a goal is missed, 2 when some work failed.
//
//     reader_print_bench [--rounds N] [--sizes N,N]  (rounds, wastes of each size: a look
//                                                    for a profiler)
//     reader_print_bench --memory road|bare FILE   (the child: the peak kB and the pages)
//     reader_print_bench --file WASTES FILE        (a report of that many wastes, for a
//                                                  profiler's look at --memory road)
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "RIdiro.h"
#include "ReportExport.h"
#include "dReporty.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uCteckaInstall.h"
#include "uDS2012.h"
#include "uHlaseniOdpProd.h"
#include "uTiskyPuvodcuInstall.h"
#include "Measure.h"

namespace {

constexpr int kRok = 2024;

// The report of a producer with pOdpadu wastes of 20 balance lines each, naming
// pOdpadu * 5 partners: about 8 KB a waste.
QByteArray zprava(int pOdpadu) {
    QByteArray x = QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<F_ODP_PROD version=\"%1\" revision=\"1\">"
                       "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok>"
                       "<overovatel><orpSop><orpSopKod>6203</orpSopKod><orpSopText>Brno</orpSopText></orpSop>"
                       "</overovatel><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Alfa Čistírny a.s."
                       "</nazev><ic>25596641</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber>"
                       "<adresaNonIszr><adresaCr><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>"
                       "<cisloOrientacni>3</cisloOrientacni><psc>11000</psc><zujNazev>Praha</zujNazev>"
                       "<zujKod>554782</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
                       "<ohlasovatelOstatni><orp>1000</orp></ohlasovatelOstatni><provozovna><nuloveHlaseni>false"
                       "</nuloveHlaseni><icp>CZP0001</icp><nazev>Provozovna Brno</nazev><adresa><adresaVyber>"
                       "<adresaNonIszr><adresaCr><ulice>Krátká</ulice><cisloPopisne>7</cisloPopisne>"
                       "<psc>60200</psc><zujNazev>Brno</zujNazev><zujKod>582786</zujKod></adresaCr>"
                       "</adresaNonIszr></adresaVyber></adresa><orp>6203</orp></provozovna>"
                       "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt><email>"
                       "jan@example.cz</email><telefon><predvolba>+420</predvolba><cislo>123456789</cislo>"
                       "</telefon></kontakt><datumVyplneni>%2-02-10</datumVyplneni></hlaseniVyplnil>"
                       "</sekce1><sekce2>")
                       .arg(kRok)
                       .arg(kRok + 1)
                       .toUtf8();
    static const char* const kNakladani[] = {"R12", "AN3", "BN30", "D1", "R3", "XN1"};
    const int partneru = pOdpadu * 5;
    for (int i = 0; i < pOdpadu; ++i) {
        x += QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>Odpad číslo %2 z výroby a "
                            "zpracování</nazev></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>%3"
                            "</kategorieOdpaduVyberVycet>")
                 .arg(100000 + i * 7 % 900000)
                 .arg(i + 1)
                 .arg(i % 3 ? QStringLiteral("O") : QStringLiteral("N"))
                 .toUtf8();
        for (int b = 0; b < 20; ++b)
            x += QStringLiteral("<bilanceSeq><mnozstviOdpadu><celkem>%1.%2</celkem></mnozstviOdpadu>"
                                "<kodZpusobuNakladani><kod>%3</kod></kodZpusobuNakladani><partnerIndex>%4"
                                "</partnerIndex><osvedceniPo01012016><cisloOsvedceni>OSV-%5</cisloOsvedceni>"
                                "</osvedceniPo01012016></bilanceSeq>")
                     .arg((i * 20 + b) * 37 % 10000)
                     .arg(b * 7 % 1000, 3, 10, QLatin1Char('0'))
                     .arg(QLatin1String(kNakladani[(i + b) % 6]))
                     .arg((i * 20 + b) % partneru + 1)
                     .arg(b)
                     .toUtf8();
        x += "</odpadSeq>";
    }
    for (int j = 1; j <= partneru; ++j)
        x += QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner><subjekt><ic>%2</ic><icp><icp>%3"
                            "</icp></icp><nazev>Partner %1 s.r.o.</nazev><ulice>Ulice %1</ulice><cisloPopisne>%4"
                            "</cisloPopisne><obecNazev>Obec %5</obecNazev><psc>%6</psc><iczuj>554782</iczuj>"
                            "</subjekt></partner></partnerSeq>")
                 .arg(j)
                 .arg(10000000 + j)
                 .arg(1000000 + j)
                 .arg(j % 900 + 1)
                 .arg(j % 211)
                 .arg(11000 + j % 700)
                 .toUtf8();
    x += "</sekce2></F_ODP_PROD>";
    return x;
}

QString zapis(const QString& pSoubor, const QByteArray& pData) {
    QFile f(pSoubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pData) != pData.size())
        throw std::runtime_error("the report file cannot be written");
    return pSoubor;
}

// Every box the reader shows during the bench is a failure of the work.
int& boxu() {
    static int n = 0;
    return n;
}

void instaluj() {
    RIdiro::DA_MessageBoxHook = [](const QString& t, const QString& titulek, int pFlags) {
        std::fprintf(stderr, "[%s] %s\n", titulek.toUtf8().constData(), t.toUtf8().constData());
        ++boxu();
        return RIdiro::DA_DefaultAnswer(pFlags);
    };
    DS_InstalujCteckuHlaseni();
    DS2012_InstallRozpoznani();
    DS_InstalujTiskyPuvodcu();
}

// The road: what "datasety tisk FILE PDF" does after its start.
void cesta(const QString& pSoubor, const QString& pPdf) {
    const int pred = boxu();
    QFile::remove(pPdf);
    std::unique_ptr<TCteckaHlaseni> ctecka = TCteckaHlaseni::GetCtecka(pSoubor, pPdf, TDSFormat::frmtPdf, true);
    if (!ctecka) throw std::runtime_error("no reader reads the report");
    ctecka->SetShowProgress(false);
    if (!ctecka->p_ShowFile(true) || !QFileInfo(pPdf).isFile()) throw std::runtime_error("the road printed nothing");
    ctecka.reset();
    if (boxu() != pred) throw std::runtime_error("the road showed a box");
}

// The ready table: the reader's print form of the edition filled from the file as the
// reader fills it (its module, the form class, the import of the data, the fill); the
// module holds the tables, the form and its document go.
struct Hotova {
    std::unique_ptr<TdmReporty> dm;
    report::Report* rep = nullptr;

    explicit Hotova(const QString& pSoubor) {
        TFormularRadek radek;
        if (!TCteckaHlaseniRok::p_FormularRadek(kRok, TDSMzpKod::F_ODP_PROD, radek))
            throw std::runtime_error("the reader has no producers' form");
        dm = DS_VytvorDmReporty(kRok);
        rep = dm->Report(radek.Report);
        QList<TfrxDBDataset*> sets;
        for (const QString& n : radek.Datasety) sets << dm->Dataset(n);
        std::unique_ptr<THlaseni> form = THlaseniF_ODP_PRODEdice<kRok>::Create(
            pSoubor, sets.value(0), sets.value(1));
        if (!form->XmlObjektNacten()) throw std::runtime_error("the form did not read the report");
        form->p_ImportDat();
        form->p_VyplnReport(rep);
    }
    // The layer's own print, as the reader writes a PDF.
    void tiskni(const QString& pPdf) {
        QFile::remove(pPdf);
        report::PdfExport pdf;
        pdf.ShowDialog = false;
        pdf.FileName = pPdf;
        pdf.exportWhilePreparing(*rep);
        if (!QFileInfo(pPdf).isFile()) throw std::runtime_error("the layer printed nothing");
    }
};

int stranPdf(const QString& pPdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pPdf});
    p.waitForFinished(120000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    throw std::runtime_error("pdfinfo read no pages of " + pPdf.toStdString());
}

// The child: one print of the file, its peak resident size and its pages. The road's
// peak is the process's after the start (the installs); the layer's after its table is
// filled and the form's document freed.
int pametTisku(const QByteArray& pCesta, const QString& pSoubor) {
    instaluj();
    const QString pdf = QFileInfo(pSoubor).absolutePath() + QStringLiteral("/pamet-%1.pdf").arg(QString::fromLatin1(pCesta));
    if (pCesta == "road") {
        const bench::PhasePeak peak;
        cesta(pSoubor, pdf);
        const long kb = peak.peakKb();
        std::printf("%ld %d\n", kb, stranPdf(pdf));
    } else {
        Hotova h(pSoubor);
        malloc_trim(0);
        const bench::PhasePeak peak;
        h.tiskni(pdf);
        const long kb = peak.peakKb();
        std::printf("%ld %d\n", kb, stranPdf(pdf));
    }
    QFile::remove(pdf);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    RIdiro::DA_EnsureRuntimeDir();
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--file") {
        zapis(QString::fromLocal8Bit(argv[3]), zprava(QByteArray(argv[2]).toInt()));
        return 0;
    }
    if (argc == 4 && QByteArray(argv[1]) == "--memory") {
        try {
            return pametTisku(argv[2], QString::fromLocal8Bit(argv[3]));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 2;
        }
    }
    int rounds = 3;
    QList<int> odpadu{310, 3100};  // 2 MB (the usual report) and ten times as much
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--rounds") rounds = QByteArray(argv[i + 1]).toInt();
        if (QByteArray(argv[i]) == "--sizes") {
            odpadu.clear();
            for (const QByteArray& n : QByteArray(argv[i + 1]).split(',')) odpadu << n.toInt();
        }
    }
    bench::Verdicts v("reader_print_bench");
    try {
        QTemporaryDir dir;
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        // The reader's work folders go into the bench's folder.
        const QString tmp = dir.filePath(QStringLiteral("tmp"));
        QDir().mkpath(tmp);
        QFile::setPermissions(tmp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TMPDIR", QFile::encodeName(tmp));
        instaluj();

        struct Velikost {
            int odpadu;
            QString soubor;
            int stran = 0;
            std::unique_ptr<Hotova> hotova;
            std::unique_ptr<bench::Side> cesta, vrstva;
        };
        std::vector<Velikost> velikosti(size_t(odpadu.size()));
        for (size_t k = 0; k < velikosti.size(); ++k) velikosti[k].odpadu = odpadu[qsizetype(k)];
        if (velikosti.size() != 2 || rounds < 1) throw std::runtime_error("two sizes and a round at least");
        std::vector<bench::Side*> strany;
        for (Velikost& s : velikosti) {
            s.soubor = zapis(dir.filePath(QStringLiteral("hlaseni_%1.xml").arg(s.odpadu)), zprava(s.odpadu));
            const QString pdfCesty = dir.filePath(QStringLiteral("cesta_%1.pdf").arg(s.odpadu));
            const QString pdfVrstvy = dir.filePath(QStringLiteral("vrstva_%1.pdf").arg(s.odpadu));
            // Once unmeasured: the pages of both ways compared.
            cesta(s.soubor, pdfCesty);
            s.hotova = std::make_unique<Hotova>(s.soubor);
            s.hotova->tiskni(pdfVrstvy);
            s.stran = stranPdf(pdfCesty);
            if (stranPdf(pdfVrstvy) != s.stran)
                throw std::runtime_error("the layer's print has other pages than the road's");
            v.info(bench::format("report of %d wastes: %.2f MB, %d pages", s.odpadu,
                                 double(QFileInfo(s.soubor).size()) / 1048576.0, s.stran));
            Hotova* h = s.hotova.get();
            const QString soubor = s.soubor;
            s.cesta = std::make_unique<bench::Side>("reader's road", [soubor, pdfCesty] {
                bench::Stopwatch w;
                cesta(soubor, pdfCesty);
                return w.stop();
            });
            s.vrstva = std::make_unique<bench::Side>("layer's print", [h, pdfVrstvy] {
                bench::Stopwatch w;
                h->tiskni(pdfVrstvy);
                return w.stop();
            });
            strany.push_back(s.cesta.get());
            strany.push_back(s.vrstva.get());
        }
        bench::measure(strany, rounds, 0);
        for (const Velikost& s : velikosti)
            v.ratio(bench::format("print of %d pages", s.stran), *s.cesta, *s.vrstva, 1.5);
        // The road's growth over the layer's own growth between the same sizes: what the
        // machine adds to the longer print (its caches, the PDF's larger cross-reference)
        // falls on both, a cost of the reader's own that grows shows.
        v.growthAgainst("print",
                        {{velikosti[0].stran, velikosti[0].cesta.get()}, {velikosti[1].stran, velikosti[1].cesta.get()}},
                        {{velikosti[0].stran, velikosti[0].vrstva.get()}, {velikosti[1].stran, velikosti[1].vrstva.get()}},
                        "pages", 1.15);
        for (Velikost& s : velikosti) s.hotova.reset();

        // Peak memory, each way and size in a process of its own.
        for (size_t k = 0; k < velikosti.size(); ++k) {
            const Velikost& s = velikosti[k];
            const std::vector<double> c = bench::childNumbers({QStringLiteral("--memory"), QStringLiteral("road"), s.soubor});
            const std::vector<double> b = bench::childNumbers({QStringLiteral("--memory"), QStringLiteral("bare"), s.soubor});
            if (c.size() != 2 || b.size() != 2 || c[1] != s.stran || b[1] != s.stran)
                throw std::runtime_error("print memory: a child printed other pages");
            const double naStranu = (c[0] - b[0]) / s.stran;
            v.note(bench::format("print peak memory, %d pages: the road %.1f MB, the layer's print of the ready table "
                                 "%.1f MB: %.1f KB a page over it",
                                 s.stran, c[0] / 1024.0, b[0] / 1024.0, naStranu));
            if (k + 1 == velikosti.size())
                v.atMost(bench::format("print peak memory over the layer's print, %d pages, per page", s.stran), naStranu,
                         10.0, " KB");
        }
    } catch (const std::exception& e) {
        v.failed("print", e.what());
    }
    return v.finish();
}
