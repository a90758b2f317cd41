// The forms around the batch generation: the result of a run, the warning about batches
// already generated and the list of a transport's linked batches.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fDAVudadGenInfo.h"
#include "fDAVudadGenWarn.h"
#include "fDAZobrazeniOdpEvi.h"
#include "uGlobalEventHandler.h"

namespace {

// The form is built but never shown, and a child of an unshown window never counts as visible. The
// checks therefore use isHidden, which reflects the form's own setVisible calls.
TEST(GenInfo, PanelsFollowTheRunAndTheLog) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("hromadne_generovani.log"));
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content does not matter; the form looks only at whether the file exists.
        f.write("chyba\n");
    }
    int zobrazeno = 0;
    {
        // A single run with 0 batches still offers its batches.
        TfrmDAVudadGenInfo f(0, log, [&](QObject*) { ++zobrazeno; });
        EXPECT_EQ(f.lblPocet->text(), QStringLiteral("Počet vygenerovaných dávek: 0"));
        EXPECT_FALSE(f.pnlShowDavky->isHidden());
        EXPECT_FALSE(f.pnlLog->isHidden());
        EXPECT_EQ(f.lblLogInfo->text(), QStringLiteral("Dávky odpadů nemohly být vygenerovány. Podrobnosti jsou "
                                                       "uvedeny v logovacím souboru."));
        // A click on the unshown form still runs the connected handler synchronously, so the
        // counter can be read on the next line.
        f.btnShowDavky->click();
        EXPECT_EQ(zobrazeno, 1);
        QString otevreno;
        // The hook is static and the replacement captures a local variable, so the original is put
        // back before that variable goes out of scope.
        const auto puvodni = TfrmDAVudadGenInfo::OtevriLog;
        TfrmDAVudadGenInfo::OtevriLog = [&](const QString& s) {
            otevreno = s;
            return true;
        };
        f.btnLog->click();
        TfrmDAVudadGenInfo::OtevriLog = puvodni;
        EXPECT_EQ(otevreno, log);
    }
    {
        // A bulk run: no way to the batches, the longer log text.
        TfrmDAVudadGenInfo f(12, log, nullptr);
        EXPECT_TRUE(f.pnlShowDavky->isHidden());
        EXPECT_TRUE(f.lblLogInfo->text().startsWith(QStringLiteral("Dávky odpadů z některých záznamů VUREV")));
    }
    {
        // Two ways to have no log: a path to a file that does not exist, and an empty path.
        TfrmDAVudadGenInfo f(3, dir.filePath(QStringLiteral("neni.log")), nullptr);
        EXPECT_TRUE(f.pnlLog->isHidden());
        TfrmDAVudadGenInfo g(3, QString(), nullptr);
        EXPECT_TRUE(g.pnlLog->isHidden());
    }
}

// Both buttons end in Accepted; the flag is the one difference between the two forms.
TEST(GenWarn, ShowRecordsSetsTheFlag) {
    TfrmDAVudadGenWarn f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Upozornění"));
    f.btnOK->click();
    EXPECT_FALSE(f.FUkazDavky);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    TfrmDAVudadGenWarn g;
    g.btnUkazDavky->click();
    EXPECT_TRUE(g.FUkazDavky);
    EXPECT_EQ(g.result(), QDialog::Accepted);
}

// A test database with subject 1, its partner 2 and two transports: 7 has three batches, 8 has
// none. Message boxes are answered by the hook, so no window waits for a user.
class NavazaneDavky : public ::testing::Test {
  protected:
    NavazaneDavky() : t(fixtures::productDbScript()) {}
    void SetUp() override {
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [this](db::Database*& d) { d = &t.db(); },
            [](QString& s) { s = QStringLiteral("NOVAK"); });
        // Records the text and answers with odpoved, which a test may change between two steps.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return odpoved;
        };
        // The data cover the edge cases of the list. The partner's number has seven digits to show
        // the padding, and batch 2 names its own subject as partner and has MN_MINUS instead of
        // MN_PLUS.
        t.exec(QStringList{
            QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, ICZ) VALUES (1, 1, '0', "
                           "'Evident', 12345678, 'CZA00001')"),
            QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, ICZ) VALUES (2, 2, '0', "
                           "'Partner', 1234567, 'CZB00002')"),
            QStringLiteral("INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('130205', 'Oleje', 'N')"),
            QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL) VALUES (7, 'ICOL-7')"),
            QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL) VALUES (8, 'ICOL-8')"),
            QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, DATUM, MN_PLUS, VUDAD_ID) "
                           "VALUES (1, 1, 2, '130205', '2024-03-01', 1.5, 7)"),
            QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, DATUM, MN_MINUS, VUDAD_ID) "
                           "VALUES (2, 1, 1, '130205', '2024-03-02', 0.25, 7)"),
            QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, DATUM, MN_PLUS, VUDAD_ID) "
                           "VALUES (3, 1, 2, '130205', '2024-03-03', 2, 7)"),
        });
        // The rows are committed so that the form starts from stored data and not from a half-open
        // insert.
        if (t.transaction().active()) t.transaction().commit();
    }
    void TearDown() override {
        // The hook and the database callback capture this fixture, so both must be dropped before
        // it is destroyed.
        RIdiro::DA_MessageBoxHook = nullptr;
        if (t.transaction().active()) t.transaction().commit();
        TGeh::p_Clear();
    }
    db::testing::TestDatabase t;
    QStringList boxes;
    int odpoved = RIdiro::IDYES;
};

// Goes through one list from reading to empty: display, a declined and a confirmed delete, the
// jump to a batch, and finally deleting the rest in a second form.
TEST_F(NavazaneDavky, RowsPartnersAndDeleting) {
    TfrmDAZobrazeniOdpEvi f(&t.db(), 7, false, false);
    EXPECT_EQ(f.lblIcol->text(), QStringLiteral("IČOL: ICOL-7"));
    db::DataSet* s = f.setOdp();
    QStringList radky;
    // Mixes displayText, which applies the formats set by the constructor, with asString for the
    // calculated and joined columns.
    for (s->first(); !s->eof(); s->next())
        radky << s->displayText(QStringLiteral("DATUM")) + QLatin1Char('|') + s->displayText(QStringLiteral("MNOZSTVI")) +
                     QLatin1Char('|') + s->asString(QStringLiteral("cPartIco")) + QLatin1Char('|') +
                     s->asString(QStringLiteral("PART_NAZEV"));
    // The batch whose partner is its own subject shows no partner.
    EXPECT_EQ(radky, QStringList({"01.03.2024|1,500000|01234567|Partner", "02.03.2024|-0,250000||",
                                  "03.03.2024|2,000000|01234567|Partner"}));
    // For an action isVisible is its own property, so unlike with widgets it can be tested without
    // showing the form.
    EXPECT_TRUE(f.aNaZaznam->isVisible());
    EXPECT_FALSE(f.aNaVurev->isVisible());
    // Deleting the middle row keeps the position on the next one.
    ASSERT_TRUE(s->locate(QStringLiteral("ID_ODPEVI"), 2));
    // Answering No first proves that the question really guards the delete; the flag must still be
    // false.
    odpoved = RIdiro::IDNO;
    f.aDelExecute();
    EXPECT_FALSE(f.FMazano);
    odpoved = RIdiro::IDYES;
    f.aDelExecute();
    EXPECT_TRUE(f.FMazano);
    EXPECT_EQ(boxes, QStringList({"Opravdu smazat dávku odpadu?", "Opravdu smazat dávku odpadu?"}));
    EXPECT_EQ(s->recordCount(), 2);
    // Batch 2 was deleted from the middle, so the cursor has to stand on 3 and not back on 1. The
    // jump below then returns that key.
    EXPECT_EQ(s->asInt64(QStringLiteral("ID_ODPEVI")), 3);
    f.aNaZaznamExecute();
    EXPECT_EQ(f.FPrejitNaZaznam, 3);
    // The opposite flags swap the two jump actions. The stored answer is still Yes, so the delete
    // below removes the remaining batches 1 and 3.
    TfrmDAZobrazeniOdpEvi g(&t.db(), 7, true, true);
    EXPECT_FALSE(g.aNaZaznam->isVisible());
    EXPECT_TRUE(g.aNaVurev->isVisible());
    g.aDelVseExecute();
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ODPEVI")), QStringLiteral("0"));
    EXPECT_TRUE(g.setOdp()->isEmpty());
}

TEST_F(NavazaneDavky, TransportWithoutBatchesOnlyInforms) {
    // The outputs start with values the call must overwrite; 0 and false would not show whether
    // they were reset.
    qint64 naDavku = 5;
    bool mazano = true;
    bool naVurev = false;
    TfrmDAZobrazeniOdpEvi::OpenForm(&t.db(), 8, naDavku, mazano, naVurev, 0, false, false);
    EXPECT_EQ(naDavku, -1);
    EXPECT_FALSE(mazano);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Přepravní list nemá žádné navázané dávky odpadů.")});
}

}  // namespace
