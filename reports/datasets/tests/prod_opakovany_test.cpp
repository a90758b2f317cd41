// Exports repeated in one process: the rows each preparation empties from its table
// become garbage the engine can collect (no transaction of the export stays open to
// hold them), and a caller's own transaction is neither ended nor committed by the export.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "fixtures/DatasetyDb.h"
#include "fixtures/VelkaEvidence.h"
#include "uDS2012_el.h"
#include "uDS2012_prod.h"
#include "uDSPripravaOdpadu.h"
#include "uGlobalEventHandler.h"

namespace {

// The engine's transaction markers and this attachment's other active transactions, read
// in a transaction of their own (the monitoring tables are a snapshot taken when a
// transaction first reads them).
struct Znacky {
    qint64 dalsi = 0;      // the number the next transaction gets
    qint64 nejstarsi = 0;  // the oldest snapshot: versions deleted before it can be collected
    qint64 otevrene = 0;   // this attachment's active transactions besides the reading one
};

Znacky znacky(db::Database& pDb) {
    db::Transaction t(&pDb);
    t.setKind(db::TransactionKind::ReadOnly);
    t.start();
    db::Query q(&t);
    q.setSql(QStringLiteral(
        "select D.MON$NEXT_TRANSACTION, D.MON$OLDEST_SNAPSHOT, (select count(*) from MON$TRANSACTIONS T where "
        "T.MON$ATTACHMENT_ID = current_connection and T.MON$TRANSACTION_ID <> current_transaction) from MON$DATABASE D"));
    q.execQuery();
    const Znacky z{q.asInt64(0), q.asInt64(1), q.asInt64(2)};
    q.close();
    t.commit();
    return z;
}

QByteArray obsah(const QString& pSoubor) {
    QFile f(pSoubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct OpakovanyExport : ::testing::Test {
    void SetUp() override {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            boxy << t;
            return 1;
        };
        fixtures::velkaEvidence(d, 200);
        db::Database* p = &d.db();
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [p](db::Database*& x) { x = p; }, [](QString& u) { u = QStringLiteral("novak"); });
    }
    void TearDown() override { RIdiro::DA_MessageBoxHook = nullptr; }

    // One export of subject 1's year 2024 into pSoubor, as the driver runs it.
    void exportuj(const QString& pSoubor) {
        TDS2012_prod ds(pSoubor, &d.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ExportData(1, osAktualneNastaveny, 2024, DS_PripravaOdpaduZakladni()))
            << boxy.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QStringLiteral(" | ")).toStdString();
    }

    QStringList boxy;
    QTemporaryDir dir;
    NamedTestDb d{QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript()};
};

TEST_F(OpakovanyExport, RowsEmptiedByEachPreparationCanBeCollected) {
    const QString prvni = dir.filePath(QStringLiteral("prvni.xml"));
    exportuj(prvni);
    const QByteArray ocekavany = obsah(prvni);
    ASSERT_EQ(ocekavany.count("<bilanceSeq>"), 200);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const Znacky pred = znacky(d.db());
        const QString soubor = dir.filePath(QStringLiteral("export%1.xml").arg(i));
        exportuj(soubor);
        const Znacky po = znacky(d.db());
        // Every transaction begun before this export, the deleting ones of the exports
        // before it among them, has ended: what they deleted can be collected.
        EXPECT_GE(po.nejstarsi, pred.dalsi) << "the oldest snapshot stays at " << po.nejstarsi;
        EXPECT_EQ(po.otevrene, 0) << "a transaction of the export stays open";
        EXPECT_GT(po.dalsi, pred.dalsi);
        EXPECT_EQ(obsah(soubor), ocekavany);
    }
    EXPECT_EQ(DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from DS_EXPORT_ODPADY"), &d.db(), nullptr, 0),
              200);
}

TEST_F(OpakovanyExport, AVariantFormEndsItsReadingToo) {
    // The electrical equipment report, one of the forms of the production report's kind.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Znacky pred = znacky(d.db());
        TDS2012_el el(dir.filePath(QStringLiteral("el.xml")), &d.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(el.ExportData(1, osAktualneNastaveny, 2024, DS_PripravaOdpaduZakladni()))
            << boxy.join(QStringLiteral(" | ")).toStdString();
        const Znacky po = znacky(d.db());
        EXPECT_GE(po.nejstarsi, pred.dalsi) << "the oldest snapshot stays at " << po.nejstarsi;
        EXPECT_EQ(po.otevrene, 0) << "a transaction of the export stays open";
    }
}

TEST_F(OpakovanyExport, CallersTransactionStaysTheCallers) {
    // The caller's default transaction with work of its own not yet committed.
    db::Transaction* tr = d.db().defaultTransaction();
    tr->start();
    {
        db::Query q(tr);
        q.setSql(QStringLiteral("insert into KATALOG (KOD_ODP, NAZEV, KTG) values (:K, :N, :T)"));
        q.setParam(QStringLiteral("K"), QStringLiteral("999999"));
        q.setParam(QStringLiteral("N"), QStringLiteral("Rozpracováno"));
        q.setParam(QStringLiteral("T"), QStringLiteral("O"));
        q.execQuery();
    }
    const QString soubor = dir.filePath(QStringLiteral("export.xml"));
    exportuj(soubor);
    EXPECT_EQ(obsah(soubor).count("<bilanceSeq>"), 200);
    ASSERT_TRUE(tr->active()) << "the export ended the caller's transaction";
    tr->rollback();
    // The export committed nothing of the caller's work.
    EXPECT_EQ(DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from KATALOG where KOD_ODP = '999999'"), &d.db(),
                                     nullptr, -1),
              0);
    // Its own rows it committed: a reader of its own sees them.
    EXPECT_EQ(DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from DS_EXPORT_ODPADY"), &d.db(), nullptr, 0),
              200);
}

}  // namespace
