// The memory of the reader's print of a take-back report: each form's generated report of
// some megabytes printed as the programs print it, in a forked child, may grow the child at
// most four times its file beyond what the print of a small report of the same form takes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../reader/tests/PametTiskuTestUtil.h"
#include "OdberTestUtil.h"
#include "fixtures/VelkyOdber.h"
#include "uOdberInstall.h"

using namespace odbertest;

namespace {

// A form's generated report: its rows, and the text that its last row prints.
struct TFormular {
    const char* nazev;
    qint64 (*vytvor)(const QString& pSoubor, int pRadku);
    int malo, hodne;  // rows of the small report (more than the loader reads ahead) and of the large
    qint64 nejmene;   // bytes the large report has at least
    QString (*posledni)(int pRadku);
};

const TFormular kFormulare[] = {
    // 2,000 rows (780 kB) and 10,000 (3.9 MB, some 450 pages).
    {"pneu", &fixtures::velkyOdberPneu, 2000, 10000, 3 << 20,
     [](int n) { return QStringLiteral("Partner %1").arg(n); }},
    // 200 makes (320 kB) and 1,000 (1.6 MB, a page a make).
    {"voz", &fixtures::velkyOdberVoz, 200, 1000, 3 << 19,
     [](int n) { return QStringLiteral("Značka %1").arg(n); }},
    // 2,000 lines (560 kB, 100 wastes) and 14,000 (3.9 MB, some 400 pages), in seven groups:
    // a group of the large report holds 100 wastes, some 550 kB of the file.
    {"el", &fixtures::velkyOdberEl, 2000, 14000, 3 << 20,
     [](int n) { return QStringLiteral("Partner %1").arg(n / 4 + 1); }},
};

}  // namespace

TEST(PametTiskuOdberu, AReportsPrintTakesAtMostFourTimesItsFileBeyondWhatASmallOnesTakes) {
    DS_InstalujOdberFormulare();
    for (const TFormular& f : kFormulare) {
        SCOPED_TRACE(f.nazev);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const pamettisku::PracovniSlozky slozky(dir.path());
        const QString maly = dir.filePath(QStringLiteral("maly.xml")), velky = dir.filePath(QStringLiteral("velky.xml"));
        ASSERT_GT(f.vytvor(maly, f.malo), 0);
        const qint64 bajtu = f.vytvor(velky, f.hodne);
        ASSERT_GT(bajtu, f.nejmene);
        const QString malyPdf = dir.filePath(QStringLiteral("maly.pdf"));
        const QString velkyPdf = dir.filePath(QStringLiteral("velky.pdf"));
        const nerta::testing::ChildResult zaklad = pamettisku::tiskVDitku(maly, malyPdf, {});
        ASSERT_TRUE(zaklad.exited && zaklad.code == 0) << zaklad.describe().toStdString();
        const nerta::testing::ChildResult r = pamettisku::tiskVDitku(velky, velkyPdf, {});
        ASSERT_TRUE(r.exited && r.code == 0) << r.describe().toStdString();
        // Printed to its end: the last row's partner is on a page.
        const int stran = pdfPageCount(velkyPdf);
        EXPECT_GT(stran, pdfPageCount(malyPdf));
        EXPECT_TRUE(pdfPages(velkyPdf).join(QLatin1Char('\f')).contains(f.posledni(f.hodne)));
        const long budgetKb = zaklad.grownKb + long(4 * pamettisku::kSanitizer * double(bajtu) / 1024);
        printf("%s print memory: small report %ld kB, %lld kB report %ld kB in %d pages (budget %ld kB; %.2fx the "
               "file beyond the small one), %lld ms of processor\n",
               f.nazev, zaklad.grownKb, qlonglong(bajtu / 1024), r.grownKb, stran, budgetKb,
               double(r.grownKb - zaklad.grownKb) * 1024 / double(bajtu), qlonglong(r.cpuMs));
        EXPECT_LE(r.grownKb, budgetKb) << r.describe().toStdString();
    }
}
