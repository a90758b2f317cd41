// The window of logged-in users over the entries of the token service.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QTemporaryDir>
#include <QUrl>

#include "ADBGrid20.h"
#include "ADBGridAddons20.h"
#include "CrzpTestSupport.h"
#include "DAinet.h"
#include "Db.h"
#include "fDACrzpLoginInfo.h"
#include "TestRoot.h"

using namespace DAcrzp;
using namespace crzptest;

namespace {

// Seeds the service with logins before each test and diverts what would otherwise leave the test:
// temporary files go to a private directory, opened files are only recorded, and the modal window
// is handed to a callback.
class LoginInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before any export, so that filesInTmp() sees what the test itself wrote.
        tmpEnv.set("TMPDIR", tmp.path().toLocal8Bit());
        DAinet::DA_ShellOpenHook = [this](const QUrl& u) {
            opened << u.toLocalFile();
            return true;
        };
        const QDateTime t(QDate(2026, 3, 2), QTime(10, 0));
        // The numbers cover the padding cases: shorter than eight digits, zero, and exactly eight.
        crzp.TokenConnections() << entry("a", 4711, TCrzpLoginType::cltIspop, t)
                                << entry("b", 0, TCrzpLoginType::cltZuzu, t)
                                << entry("c", 12345678, TCrzpLoginType::cltSepno, t);
        // Only this login carries a status text of its own; the others must fall back to the
        // window's wording for a logged-in user.
        crzp.TokenConnections()[1].StatusText = QStringLiteral("Platnost tokenu vypršela");
    }
    // Both hooks are static and hold references into this fixture, so leaving them set would let a
    // later test call into a destroyed object.
    void TearDown() override {
        TfrmDACrzpLoginInfo::OnExecModal = nullptr;
        DAinet::DA_ShellOpenHook = nullptr;
    }
    QStringList filesInTmp() const {
        QStringList r;
        QDirIterator it(tmp.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) r << it.next();
        return r;
    }
    // Opens the list as the token service does and lets the test act on the window.
    void show(const std::function<void(TfrmDACrzpLoginInfo&)>& pAct) {
        // The count proves that the window really opened once; without it, the expectations inside
        // pAct could be skipped and the test would still pass.
        int shown = 0;
        // The callback refers to locals of this call, so it is good only until show() returns; the
        // next show() replaces it and TearDown() clears it.
        TfrmDACrzpLoginInfo::OnExecModal = [&](TfrmDACrzpLoginInfo& w) {
            ++shown;
            pAct(w);
            return 1;
        };
        crzp.ShowLoginInfoLog();
        EXPECT_EQ(shown, 1);
    }
    // Walks the whole table and leaves it at its end, so a caller must position the table again
    // before reading or acting on a current row.
    static QStringList column(db::DataSet& ds, const QString& pField) {
        QStringList r;
        for (ds.first(); !ds.eof(); ds.next()) r << ds.value(pField).toString();
        return r;
    }

    Environment env;
    QTemporaryDir tmp;
    nerta::testing::EnvGuard tmpEnv;
    QStringList opened;
    TDACrzp crzp;
};

}  // namespace

TEST_F(LoginInfoTest, RowsShowPaddedIcoUserAndStatus) {
    show([](TfrmDACrzpLoginInfo& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Záznam přihlášení:"));
        db::DataSet& ds = *w.setData();
        EXPECT_EQ(column(ds, "ICO"), (QStringList{"00004711", "00000000", "12345678"}));
        EXPECT_EQ(column(ds, "UZIVATEL"), (QStringList{"a", "b", "c"}));
        EXPECT_EQ(column(ds, "STATUS"),
                  (QStringList{QStringLiteral("Přihlášen"), QStringLiteral("Platnost tokenu vypršela"),
                               QStringLiteral("Přihlášen")}));
        // INDEX is the position in the token list, counted from zero.
        EXPECT_EQ(column(ds, "INDEX"), (QStringList{"0", "1", "2"}));
        ds.first();
        EXPECT_EQ(ds.value("VYPRSI").toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        EXPECT_TRUE(w.grdData->p_GetColumn("ICO")->Visible());
    });
    // Single-login mode hides the IČO.
    crzp.JenJednoPrihlaseni = true;
    show([](TfrmDACrzpLoginInfo& w) { EXPECT_FALSE(w.grdData->p_GetColumn("ICO")->Visible()); });
}

TEST_F(LoginInfoTest, LoggingOutTheSecondRemovesExactlyIt) {
    show([this](TfrmDACrzpLoginInfo& w) {
        db::DataSet& ds = *w.setData();
        // Odhlasit() works on the current row, so the cursor is put on the second one, user b.
        ds.first();
        ds.next();
        // No: nothing happens.
        w.Odhlasit();
        EXPECT_EQ(env.texts(), QStringList{QStringLiteral("Odhlásit uživatele b?")});
        EXPECT_EQ(crzp.TokenConnections().size(), 3);
        // From here the confirmation is answered with yes; the call above met the default answer.
        env.yesToAll = true;
        ds.first();
        ds.next();
        w.Odhlasit();
        EXPECT_EQ(column(ds, "UZIVATEL"), (QStringList{"a", "c"}));
        // The rows are renumbered after the removal: c moves from 2 to 1. Its old index would
        // point past the end of the two remaining logins.
        EXPECT_EQ(column(ds, "INDEX"), (QStringList{"0", "1"}));
    });
    // Stops the test here on a wrong size, because the lines below index into the list.
    ASSERT_EQ(crzp.TokenConnections().size(), 2);
    EXPECT_EQ(crzp.TokenConnections()[0].UserAttributes.Login, "a");
    EXPECT_EQ(crzp.TokenConnections()[1].UserAttributes.Login, "c");
}

TEST_F(LoginInfoTest, EmptyListExportsNothing) {
    show([this](TfrmDACrzpLoginInfo& w) {
        w.Export();
        EXPECT_TRUE(env.boxes.empty());
        ASSERT_EQ(opened.size(), 1);  // the filled list goes to a workbook
        EXPECT_TRUE(opened[0].endsWith(".xlsx"));
        // The export has to leave the table on a row, not at the end it reached while reading.
        EXPECT_FALSE(w.setData()->eof());
    });
    // The workbook stays on disk after the window closes, so this count is the baseline for the
    // empty export.
    const int filesAfterExport = static_cast<int>(filesInTmp().size());
    EXPECT_GE(filesAfterExport, 1);

    crzp.TokenConnections().clear();
    opened.clear();
    show([this](TfrmDACrzpLoginInfo& w) {
        w.Export();
        EXPECT_EQ(env.texts(), QStringList{QStringLiteral("Žádná data k exportu.")});
    });
    EXPECT_TRUE(opened.isEmpty());
    // Compared with the baseline and not with zero, as the first workbook is still there.
    EXPECT_EQ(filesInTmp().size(), filesAfterExport);
}
