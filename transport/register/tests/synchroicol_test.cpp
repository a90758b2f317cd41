// The synchronisation of a new record by its IČOL: the local checks before anything is
// downloaded, and a download that fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "Db.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "fDAIcol.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"

namespace {

class SynchroIcol : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), &t.db());
        registr_test::chytejBoxy(boxy);
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        if (t.transaction().active()) t.transaction().commit();
        TGeh::p_Clear();
    }
    db::testing::TestDatabase t{registr_fixture::skript()};
    QStringList boxy;
};

TEST_F(SynchroIcol, IcolStoredUnderThisEvidentIsRefusedWithItsDescription) {
    TfrmDAIcol f(&t.db(), 1);
    f.edtIcol->setText(QStringLiteral("ICOL-A"));
    f.btnOk->click();
    EXPECT_EQ(f.result(), 0);  // stays open
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_EQ(boxy[0], QStringLiteral("Záznam přepravy s IČOL ICOL-A již v databázi existuje!\r\n\r\n"
                                      "Evident: Evident a. s. (12345678, )\r\n"
                                      "Odesílatel: Evident a. s. (12345678, CZA00001)\r\n"
                                      "Příjemce: Příjemce s. r. o. (11223344, 1122334401)\r\n"
                                      "Zahájení přepravy: 2.5.2018 \r\n"
                                      "Ukončení přepravy: 4.5.2018 \r\n"
                                      "Stav přepravy: ") +
                          TVudadStav::VurevText(2));
    EXPECT_EQ(f.FIdExistujicihoIcol, 102);
    // F12 is the OK button.
    boxy.clear();
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    QApplication::sendEvent(&f, &f12);
    EXPECT_EQ(f.result(), 0);
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Záznam přepravy s IČOL ICOL-A již v databázi existuje!")));
}

TEST_F(SynchroIcol, UnknownIcolThatCannotBeDownloadedIsReported) {
    for (const QString icol : {QStringLiteral("ICOL-Q"), QStringLiteral("X' OR '1'='1")}) {
        boxy.clear();
        TfrmDAIcol f(&t.db(), 1);
        f.edtIcol->setText(icol);
        f.btnOk->click();
        EXPECT_EQ(f.result(), 0);
        EXPECT_EQ(f.FIdExistujicihoIcol, -1) << icol.toStdString();  // nothing found locally
        ASSERT_FALSE(boxy.isEmpty());
        EXPECT_EQ(boxy.last(), QStringLiteral("Záznam přepravy s IČOL %1 se nepodařilo ze SEPNO získat.")
                                   .arg(f.edtIcol->text().trimmed()));
    }
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA")), QStringLiteral("10"));
}

}  // namespace
