// Where the token service finds the identity provider's address: the settings of the
// main database by its kind, the waste-facility database, else the installation's
// default.
#include <gtest/gtest.h>

#include "../../../framework/tests/NamedTestDb.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "CrzpTestSupport.h"
#include "DAdbParam.h"
#include "DAdbtlm.h"
#include "uGlobalEventHandler.h"

using namespace DAcrzp;

namespace {

// Each test registers its main database with the global event handler. The handler's callbacks
// hold a bare pointer to a database local to the test body, so TearDown() clears them before the
// next test starts.
class CrzpSettingsTest : public ::testing::Test {
  protected:
    void TearDown() override { TGeh::p_Clear(); }
    // Registers program VARG and user NOVAK, the pair under which the first test writes its
    // address. The database is not owned and must outlive every look-up made through it.
    void useMainDb(db::Database* pDb) {
        TGeh::p_InicializationMini(
            QStringLiteral("VARG"), [pDb](db::Database*& x) { x = pDb; },
            [](QString& s) { s = QStringLiteral("NOVAK"); });
    }
    crzptest::Environment env;
    TDACrzp crzp;
};

}  // namespace

TEST_F(CrzpSettingsTest, AddressOfTheMainDatabaseUserAndProgram) {
    // The built-in default is checked before any database exists, so no setting can influence it.
    EXPECT_EQ(TDACrzp::GetDefaultEnviAmUrl(), "https://iam.example");
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::settingsDbScript());
    useMainDb(&tlm.db());
    tlm.db().defaultTransaction()->start();
    // The database is registered but holds no address yet, which still gives the default.
    EXPECT_EQ(crzp.GetEnviAmUrl(), "https://iam.example");
    DAdbtlm::DA_WriteDbParamString(&tlm.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                   QStringLiteral("CRZP"), QStringLiteral("URL"),
                                   QStringLiteral("https://iam-test.example"));
    // Same program and key under another user: this row must not replace NOVAK's address.
    DAdbtlm::DA_WriteDbParamString(&tlm.db(), QStringLiteral("SVOBODA"), QStringLiteral("VARG"),
                                   QStringLiteral("CRZP"), QStringLiteral("URL"),
                                   QStringLiteral("https://jiny.example"));
    EXPECT_EQ(crzp.GetEnviAmUrl(), "https://iam-test.example");
    // The client id follows the address in force, here the one with iam-test.
    EXPECT_EQ(crzp.GetAppLoginInfo(TCrzpLoginType::cltIspop).ClientId, "tolmark_ispop_test");
}

TEST_F(CrzpSettingsTest, SharedUserDatabaseAndWasteFacilityDatabase) {
    NamedTestDb vazivir(QStringLiteral("vazivir.fdb"), fixtures::settingsDbScript());
    vazivir.db().defaultTransaction()->start();
    // Written for EVERYBODY and OLM although NOVAK and VARG are registered, so the address is
    // found only if this kind of database is read under the shared names.
    DAdbParam::WriteDbParam(&vazivir.db(), QStringLiteral("EVERYBODY"), QStringLiteral("OLM"),
                            QStringLiteral("CRZP"), QStringLiteral("URL"),
                            QStringLiteral("https://iam-dev.example"));
    useMainDb(&vazivir.db());
    EXPECT_EQ(crzp.GetEnviAmUrl(), "https://iam-dev.example");

    NamedTestDb zuzu(QStringLiteral("zuzu.fdb"), fixtures::settingsDbScript());
    zuzu.db().defaultTransaction()->start();
    DAdbParam::WriteDbParam(&zuzu.db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"),
                            QStringLiteral("CRZP"), QStringLiteral("URL"),
                            QStringLiteral("https://zuzu-iam.example"));
    // A database of another kind gives no address; the waste-facility database its own.
    useMainDb(&zuzu.db());
    // Empty and not the default: the fallback seen in the first test does not apply to this kind
    // of main database, and its stored address is not picked up either.
    EXPECT_EQ(crzp.GetEnviAmUrl(), QString());
    // The main database stays the same; only its second role, as the waste-facility database,
    // makes the stored address count.
    crzp.SetZuzuDbUser(&zuzu.db());
    EXPECT_EQ(crzp.GetEnviAmUrl(), "https://zuzu-iam.example");
}
