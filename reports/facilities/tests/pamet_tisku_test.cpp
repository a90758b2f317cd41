// The memory of the reader's print of a facility report: each form's generated report of
// some megabytes printed as the programs print it, in a forked child, may grow the child at
// most four times its file beyond what the print of a small report of the same form takes.
#include <gtest/gtest.h>

#include "../../reader/tests/PametTiskuTestUtil.h"
#include "fixtures/VelkeZarizeni.h"
#include "fixtures/VelkyKompost.h"
#include "uCteckaHlaseniRoky.h"
#include "uZarizeniInstall.h"

namespace {

// A quantity of n.25 t as the form prints it ("20 000,250000").
QString mnozstviRadku(int n) {
    return (n < 1000 ? QString::number(n) : QStringLiteral("%1 %2").arg(n / 1000).arg(n % 1000, 3, 10, QLatin1Char('0'))) +
           QStringLiteral(",250000");
}

// The catalogue's last waste as its table prints it.
QString odpadRadku(int n) {
    return QStringLiteral("Odpad číslo %1").arg(n);
}

const pamettisku::TFormularTisku kFormulare[] = {
    // 4,000 rows (740 kB) and 20,000 (3.7 MB, some 420 pages); each partner serves four rows.
    {"kompost", &fixtures::velkyKompost, 4000, 20000, 3 << 20, &mnozstviRadku},
    // 2,000 wastes of the catalogue (370 kB) and 20,000 (3.7 MB) with a tenth as many handling
    // codes: the facility form walks both lists in the file.
    {"zarizeni", &fixtures::velkeZarizeni, 2000, 20000, 3 << 20, &odpadRadku},
};

}  // namespace

TEST(PametTiskuZarizeni, AReportsPrintTakesAtMostFourTimesItsFileBeyondWhatASmallOnesTakes) {
    DS_InstalujFormulareZarizeni();
    for (const pamettisku::TFormularTisku& f : kFormulare) pamettisku::ocekavejPametTisku(f);
    TCteckaHlaseniRok::p_OdinstalujFormulare();
}
