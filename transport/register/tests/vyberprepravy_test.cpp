// The pick list of the evident's transports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "Db.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "fDAVudadL.h"
#include "uDAVudadOperaceInstall.h"
#include "uDAVudadRegistr.h"
#include "uGlobalEventHandler.h"

namespace {

class VyberPrepravy : public ::testing::Test {
  protected:
    VyberPrepravy() : t(registr_fixture::skript()) {}
    void SetUp() override {
        spustProgram(QStringLiteral("VARG"), &t.db());
    }
    void TearDown() override {
        // Instaluj() fills this global; an empty set of hooks keeps one test's installation from
        // leaking into the next.
        gVudadRegistr = TVudadRegistrHooks();
        if (t.transaction().active()) t.transaction().commit();
        TGeh::p_Clear();
    }
    // Returns the ids sorted, so the tests do not depend on the order of the list. Sorting as text
    // is enough while all ids have three digits. The walk leaves the set at its end, so a caller
    // must locate a row before reading from it.
    QStringList idcka(TfrmDAVudadL& f) {
        QStringList l;
        db::DataSet* s = f.setHlavicka();
        for (s->first(); !s->eof(); s->next()) l << s->asString(QStringLiteral("ELP_ID"));
        l.sort();
        return l;
    }
    // Has to be called before the modal call, which blocks: the zero timer fires once the dialog's
    // event loop runs. With pOk it moves to transport 109 and confirms, otherwise it cancels.
    static void zavriOkno(bool pOk) {
        QTimer::singleShot(0, [pOk] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TfrmDAVudadL*>(w); d && d->isVisible()) {
                    if (pOk) {
                        d->setHlavicka()->locate(QStringLiteral("ELP_ID"), 109);
                        d->btnOK->click();
                    } else {
                        d->reject();
                    }
                }
        });
    }
    db::testing::TestDatabase t;
};

TEST_F(VyberPrepravy, EvidentsRecordsWithoutTemplatesAndTheCallersCondition) {
    TfrmDAVudadL f(&t.db(), 1, QString());
    EXPECT_EQ(idcka(f), QStringList({"101", "102", "103", "104", "105", "106", "107", "109"}));
    // The condition is SQL text that uses the alias P of the list's own select; it narrows the
    // eight rows above to two.
    TfrmDAVudadL g(&t.db(), 1, QStringLiteral("P.ELP_STAV = 2"));
    EXPECT_EQ(idcka(g), QStringList({"102", "109"}));
    db::DataSet* s = g.setHlavicka();
    ASSERT_TRUE(s->locate(QStringLiteral("ELP_ID"), 102));
    EXPECT_EQ(s->asString(QStringLiteral("cPrijIco")), QStringLiteral("11223344"));
    EXPECT_EQ(s->asString(QStringLiteral("cPrijIczIcp")), QStringLiteral("1122334401"));
    EXPECT_EQ(s->asString(QStringLiteral("cOdesIczIcp")), QStringLiteral("CZA00001"));
    EXPECT_EQ(s->asInt64(QStringLiteral("VYBRANO")), 1);
}

TEST_F(VyberPrepravy, CancelGivesNothingConfirmGivesTheRowThroughTheHook) {
    TVudadOperace::Instaluj();
    // A value other than 0, to show that cancelling clears the caller's id.
    qint64 id = 55;
    zavriOkno(false);
    EXPECT_FALSE(TVudadRegistr::VyberPrepravu(&t.db(), 1, id, QString()));
    EXPECT_EQ(id, 0);
    zavriOkno(true);
    EXPECT_TRUE(TVudadRegistr::VyberPrepravu(&t.db(), 1, id, QString()));
    EXPECT_EQ(id, 109);
}

}  // namespace
