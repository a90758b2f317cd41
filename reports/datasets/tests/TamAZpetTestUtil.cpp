// The round trip of a report kind (see TamAZpetTestUtil.h).
#include "TamAZpetTestUtil.h"

#include <gtest/gtest.h>

#include "ZarSklTestUtil.h"
#include "uDS2012.h"

namespace tamazpet {

// Runs the round trip in order: fill and export the source, import into the target, then query
// both. ASSERT_TRUE leaves only this function, so the calling test goes on after a failed export
// or import.
void tamAZpet(const TDruh& pDruh, const QTemporaryDir& pDir, const datasetytest::Boxy& pBoxy) {
    NamedTestDb zdroj(QStringLiteral("dbtlm_zdroj.fdb"), pDruh.skript);
    pDruh.ciselniky(zdroj);
    pDruh.data(zdroj);
    zarskltest::program(&zdroj.db());
    const QString f = pDir.filePath(QStringLiteral("export.xml"));
    ASSERT_TRUE(pDruh.exportuj(f, &zdroj.db())) << pBoxy.vse().toStdString();

    // The source stays open beside the target, because the stejne queries below read both.
    NamedTestDb cil(QStringLiteral("dbtlm_cil.fdb"), pDruh.skript);
    pDruh.ciselniky(cil);
    // Moves the global handler from the source to the target before the import starts.
    zarskltest::program(&cil.db());
    TDS2012::GetHlaseniType(f);
    ASSERT_TRUE(pDruh.importuj(f, &cil.db())) << pBoxy.vse().toStdString();

    for (const QString& sql : pDruh.stejne)
        EXPECT_EQ(zarskltest::hodnota(cil.db(), sql), zarskltest::hodnota(zdroj.db(), sql)) << sql.toStdString();
    for (const QString& sql : pDruh.neprazdne)
        EXPECT_FALSE(zarskltest::hodnota(cil.db(), sql).isEmpty()) << sql.toStdString();
    for (const auto& [sql, hodnota] : pDruh.vCili)
        EXPECT_EQ(zarskltest::hodnota(cil.db(), sql), hodnota) << sql.toStdString();
}

}  // namespace tamazpet
