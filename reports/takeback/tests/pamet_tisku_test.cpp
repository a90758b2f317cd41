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

const pamettisku::TFormularTisku kFormulare[] = {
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
    // 2,000 rows of table 5 (850 kB) and 10,000 (4.2 MB), a quarter as many producers in table 7.
    {"bat", &fixtures::velkyOdberBat, 2000, 10000, 3 << 20,
     [](int n) { return QStringLiteral("Partner %1").arg(n); }},
};

}  // namespace

TEST(PametTiskuOdberu, AReportsPrintTakesAtMostFourTimesItsFileBeyondWhatASmallOnesTakes) {
    DS_InstalujOdberFormulare();
    for (const pamettisku::TFormularTisku& f : kFormulare) pamettisku::ocekavejPametTisku(f);
}
