// The register window's batch-generation commands: the current transport and the bulk
// run reach the generation with the window's database, evident, period and settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>

#include "Db.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "fDAVudad.h"
#include "uDAVudadGenEvid.h"
#include "uDAVudadOperaceInstall.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadRegistrData.h"
#include "uGlobalEventHandler.h"

namespace {

class GenerovaniOkno : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), &t.db());
        registr_test::chytejBoxy(boxy, RIdiro::IDNO);
        registr_test::nainstalujRegistr(&t.db(), params);
        params->TestovaciProstredi.setValue(true);  // every transport qualifies
        TfrmDAVudad* f = registr_test::otevriRegistr(okno);
        f->IniFile = QStringLiteral("/cesta/halvern.ini");
        TVudadOperace::Pripoj(f);
        TVudadGenerovaniEvidence::OtevriVolby = [this](db::Database* pDb, bool pHromadne, qint64 pIdPre,
                                                       TVudadGen&) {
            volani << QStringLiteral("%1|%2|%3|%4")
                          .arg(pDb == &t.db())
                          .arg(pHromadne)
                          .arg(pIdPre)
                          .arg(gVudadGenRegistr.IniFile);
            return false;  // cancelled
        };
    }
    void TearDown() override {
        TVudadGenerovaniEvidence::OtevriVolby = nullptr;
        gVudadGenRegistr = TVudadGenRegistr();
        okno.reset();
        registr_test::ukonciRegistr(t.db());
    }
    TfrmDAVudad* f() { return frmDAVudad.data(); }

    db::testing::TestDatabase t{registr_fixture::skript()};
    std::unique_ptr<TVudadParams> params;
    std::unique_ptr<QMainWindow> okno;
    QStringList boxy, volani;
};

TEST_F(GenerovaniOkno, CommandsReachTheGenerationWithTheWindowsData) {
    okno->show();
    QApplication::processEvents();
    const qint64 id = f()->Data()->IdPrepravy();
    ASSERT_GT(id, 0);
    f()->Akce(QStringLiteral("aGenEvidenceOlm"))->setEnabled(true);
    EXPECT_TRUE(f()->Spust(QStringLiteral("aGenEvidenceOlm")));
    f()->Akce(QStringLiteral("aGenEvidenceOlmHrom"))->setEnabled(true);
    EXPECT_TRUE(f()->Spust(QStringLiteral("aGenEvidenceOlmHrom")));
    // The single run asks about the SEPNO check only for a transport with an IČOL; the
    // answer No goes straight to the options.
    ASSERT_EQ(volani.size(), 2) << boxy.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(volani[0], QStringLiteral("1|0|%1|/cesta/halvern.ini").arg(id));
    EXPECT_EQ(volani[1], QStringLiteral("1|1|-1|/cesta/halvern.ini"));
    EXPECT_EQ(gVudadGenRegistr.DatumOd, QDate(2018, 1, 1));
    EXPECT_EQ(gVudadGenRegistr.DatumDo, QDate(2018, 12, 31));
}

}  // namespace
