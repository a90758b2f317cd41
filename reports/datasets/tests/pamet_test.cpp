// The memory of the import of a large production report and of the export of a large
// record, each measured in a child process of its own.
//
// The import: the child's peak resident size over the size it started with (its own
// database, the recognition, then the import). A small report gives what the program takes
// whatever the file (the database engine, the loader's read-ahead, the work tables' first
// blocks); a large one may take at most three times its file more than that and the
// engine's page cache (which a large database fills).
//
// The export: the heap the export holds (the database engine's memory, its sorts among
// them, is its own and outside the heap), the same for 10,000 lines as for 40,000.
//
// Nothing of the database engine is started in the test's own process: each child makes
// its database, works in it and drops it, so that a forked child never inherits an
// engine's threads or locks.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <malloc.h>

#include "../../../cmake/testmain/ChildRun.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "BoxyTestUtil.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "fixtures/DatasetyDb.h"
#include "fixtures/VelkaEvidence.h"
#include "fixtures/VelkaZprava.h"
#include "uDS2012_prod.h"
#include "uDSPripravaOdpadu.h"
#include "uGlobalEventHandler.h"

namespace {

constexpr double kSanitizer = nerta::testing::kSanitizerAllowance;

// The import of the file in a child: its growth in kB, what it stored checked there; it
// says the size of the engine's page cache in bytes.
nerta::testing::ChildResult importVDitku(const QString& pSoubor, int pRadku) {
    return nerta::testing::runInChild(
        [&](QString& said) {
            NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
            tlm.exec(QStringLiteral(
                "insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
            db::Database* d = &tlm.db();
            TGeh::p_InicializationMini(
                QStringLiteral("OLM"), [d](db::Database*& x) { x = d; }, [](QString& u) { u = QStringLiteral("novak"); });
            datasetytest::BoxyOk boxy;
            try {
                TDS2012::GetHlaseniType(pSoubor);
                TDS2012_prod ds(pSoubor, d, QString(), nullptr);
                if (!ds.ImportData(d, nullptr)) {
                    said = QStringLiteral("refused: ") + boxy.vse();
                    return 2;
                }
            } catch (const std::exception& e) {
                said = DAerror::DA_ExceptionMessage(e);
                return 3;
            }
            const QString radku = DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from ODPEVI"), d);
            // The engine's page cache fills as the database grows, to its size: counted as
            // the program's own (a small report's database fills only a part of it).
            said = DIdedi::DA_SqlGetString(QStringLiteral("select mon$page_buffers * mon$page_size from mon$database"), d);
            if (radku != QString::number(pRadku)) said = radku + QStringLiteral(" waste lines stored");
            TGeh::p_Clear();
            return radku == QString::number(pRadku) ? 0 : 4;
        },
        600000);
}

// The heap this process holds now (what malloc handed out and has not got back), kB. The
// database engine takes its memory by mappings of its own, outside it.
long haldaKb() {
    const struct mallinfo2 m = mallinfo2();
    return long((m.uordblks + m.hblkhd) / 1024);
}

// The export of a record of pRadku waste records of one waste in a child (the database
// made first): it says the most heap the export held, in kB, sampled at every line it
// wrote and at its end, and the balance lines in the written file.
nerta::testing::ChildResult exportVDitku(const QString& pSlozka, int pRadku) {
    return nerta::testing::runInChild(
        [&](QString& said) {
            NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
            fixtures::velkaEvidence(tlm, pRadku, 1);
            db::Database* d = &tlm.db();
            TGeh::p_InicializationMini(
                QStringLiteral("OLM"), [d](db::Database*& x) { x = d; }, [](QString& u) { u = QStringLiteral("novak"); });
            datasetytest::BoxyOk boxy;
            const QString soubor = pSlozka + QStringLiteral("/export.xml");
            long nejvic = haldaKb();
            try {
                TDS2012_prod ds(soubor, d, QStringLiteral("novak"), nullptr);
                ds.OnNastavPoziciProgressBaru = [&nejvic](int) { nejvic = qMax(nejvic, haldaKb()); };
                if (!ds.ExportData(1, osAktualneNastaveny, 2024, DS_PripravaOdpaduZakladni())) {
                    said = QStringLiteral("refused: ") + boxy.vse();
                    return 2;
                }
                nejvic = qMax(nejvic, haldaKb());
            } catch (const std::exception& e) {
                said = DAerror::DA_ExceptionMessage(e);
                return 3;
            }
            QFile f(soubor);
            if (!f.open(QIODevice::ReadOnly)) return 4;
            qint64 radku = 0;
            while (!f.atEnd())
                if (f.readLine().contains("<bilanceSeq>")) ++radku;
            said = QStringLiteral("%1 %2").arg(nejvic).arg(f.size());
            TGeh::p_Clear();
            return radku == pRadku ? 0 : 5;
        },
        600000);
}

}  // namespace

TEST(PametImportu, ALargeReportTakesAtMostThreeTimesItsFileBeyondWhatASmallOneTakes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 400 lines (80 kB) and 84,000 lines (19.4 MB: 4,200 wastes, 21,000 partners).
    const int malo = 400, hodne = 84000;
    const QString maly = dir.filePath(QStringLiteral("maly.xml")), velky = dir.filePath(QStringLiteral("velky.xml"));
    ASSERT_GT(fixtures::velkaZprava(maly, malo), 0);
    const qint64 bajtu = fixtures::velkaZprava(velky, hodne);
    ASSERT_GT(bajtu, 19 << 20);
    const nerta::testing::ChildResult zaklad = importVDitku(maly, malo);
    ASSERT_TRUE(zaklad.exited && zaklad.code == 0) << zaklad.describe().toStdString();
    const nerta::testing::ChildResult r = importVDitku(velky, hodne);
    ASSERT_TRUE(r.exited && r.code == 0) << r.describe().toStdString();
    bool ok = false;
    const long cacheKb = long(r.said.toLongLong(&ok) / 1024);
    ASSERT_TRUE(ok && cacheKb > 0) << r.describe().toStdString();
    const long budgetKb = zaklad.grownKb + cacheKb + long(3 * kSanitizer * double(bajtu) / 1024);
    printf("import memory: small report %ld kB, page cache %ld kB, %lld kB report %ld kB (budget %ld kB; %.2fx the "
           "file beyond the small one and the cache), %lld ms of processor\n",
           zaklad.grownKb, cacheKb, qlonglong(bajtu / 1024), r.grownKb, budgetKb,
           double(r.grownKb - zaklad.grownKb - cacheKb) * 1024 / double(bajtu), qlonglong(r.cpuMs));
    EXPECT_LE(r.grownKb, budgetKb) << r.describe().toStdString();
}

// The export's heap does not grow with the records: 10,000 and 40,000 balance lines of one
// waste (one element of them all in the file) are written in the same memory, give or
// take 2 MB (the spool's blocks, the heap's own rounding).
TEST(PametExportu, TheHeapOfTheExportDoesNotGrowWithTheRecords) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    long halda[2] = {0, 0};
    qint64 bajtu[2] = {0, 0};
    const int radku[2] = {10000, 40000};
    for (int i = 0; i < 2; ++i) {
        const nerta::testing::ChildResult r = exportVDitku(dir.path(), radku[i]);
        ASSERT_TRUE(r.exited && r.code == 0) << r.describe().toStdString();
        const QStringList cisla = r.said.split(u' ');
        halda[i] = cisla.value(0).toLong();
        bajtu[i] = cisla.value(1).toLongLong();
        printf("export memory: %d records, %lld kB file, the export's heap at most %ld kB, the child grew %ld kB, "
               "%lld ms of processor\n",
               radku[i], qlonglong(bajtu[i] / 1024), halda[i], r.grownKb, qlonglong(r.cpuMs));
    }
    ASSERT_GT(bajtu[1], 2 * bajtu[0]);
    EXPECT_LE(halda[1], halda[0] + long(2 * 1024 * kSanitizer));
}
