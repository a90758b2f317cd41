// Program display names, the link time stamp, and the help-link map: downloaded
// from the local server, replaced only after a successful download, looked up by
// form and frame.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "DAconst.h"
#include "DAerror.h"
#include "DAinet.h"
#include "DAnapoveda.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "TestCa.h"
#include "uGlobalEventHandler.h"
#include "QtPrinters.h"

// Codes are matched without regard to case ("olm", "Varg"), and an unknown code gives an empty
// name instead of an error.
TEST(ProgramNames, DisplayNamesAndStamp) {
    EXPECT_EQ(DAconst::DA_GetProgDisplayName("olm"), "OLM 8");
    EXPECT_EQ(DAconst::DA_GetProgDisplayName("BRASA"), QString::fromUtf8("BRASA Odpadů"));
    EXPECT_EQ(DAconst::DA_GetProgDisplayName("Varg"), "VARG 8");
    EXPECT_EQ(DAconst::DA_GetProgDisplayName("KIMO"), "KIMO 8");
    EXPECT_EQ(DAconst::DA_GetProgDisplayName("XYZ"), "");
    // The stamp is five two-digit fields in the order minute, month, year, day, hour: 28 March
    // 2025 at 14:05 gives 05 03 25 28 14. The zero padding keeps it at ten characters.
    EXPECT_EQ(DAconst::DA_GetUrlTimeStamp(QDateTime(QDate(2025, 3, 28), QTime(14, 5))), "0503252814");
    EXPECT_EQ(DAconst::DA_GetUrlTimeStamp().size(), 10);
}

namespace {

// One Type may list several forms, frmSubU occurs in two entries, and one entry has no Type; the
// lookups below depend on all three.
const QByteArray kMap =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Odkazy>\n"
    " <Odkaz><Type>frmSubL, frmSubU</Type><Url>https://ci.example.cz/subjekty</Url></Odkaz>\n"
    " <Odkaz><Type>fraAdresa</Type><Url>https://ci.example.cz/adresa</Url></Odkaz>\n"
    " <Odkaz><Url>https://ci.example.cz/bez-typu</Url></Odkaz>\n"
    " <Odkaz><Type>frmSubU</Type><Url>https://ci.example.cz/karta</Url></Odkaz>\n"
    "</Odkazy>\n";

// The help map, the download settings and the hooks are static state shared by the whole process,
// so whatever SetUp changes has to be put back in TearDown.
struct HelpFixture : ::testing::Test {
    void SetUp() override {
        // The program code chooses the map's name: VARG becomes varg_ci.xml, in lower case, both
        // on the server and in the download folder.
        TGeh::SetKodProg("VARG");
        ca.writeCertificate(dir.filePath("ca.pem"));
        DAinet::DA_DownloadCaFile = dir.filePath("ca.pem");
        srv.setHandler([this](const net::testing::ServerRequest& rq) {
            net::testing::ServerResponse r;
            if (rq.target == "/direct/update/varg_ci.xml" && !fail) {
                // Both switches are read at each request, so a test sets them before it starts a
                // download. An empty served means kMap, so an empty body cannot be served this
                // way.
                r.body = served.isEmpty() ? kMap : served;
            } else {
                r.status = 404;
                r.body = "chybi";
            }
            return r;
        });
        saved = TDAnapoveda::UpdateServer;
        TDAnapoveda::UpdateServer = QString::fromStdString(srv.baseUrl());
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            boxes << t;
            return RIdiro::IDOK;
        };
        DAinet::DA_ShellOpenHook = [this](const QUrl& u) {
            opened << u.toString();
            return true;
        };
    }
    void TearDown() override {
        // Wait first: a download still running would otherwise meet the restored address and the
        // cleared CA file.
        TDAnapoveda::p_WaitForDownload();
        TDAnapoveda::UpdateServer = saved;
        // Without this the next test would start with this one's folder, and a lookup before any
        // download would not find the empty state.
        TDAnapoveda::SetDownloadDir(QString());
        DAinet::DA_DownloadCaFile.clear();
        RIdiro::DA_MessageBoxHook = nullptr;
        DAinet::DA_ShellOpenHook = nullptr;
        TGeh::p_Clear();
    }
    // Declared before srv, which is built from it; members are constructed in this order and
    // destroyed in reverse.
    net::testing::TestCa ca;
    net::testing::HttpServer srv{net::testing::HttpServer::Options::https(ca)};
    QTemporaryDir dir;
    QString saved;
    bool fail = false;
    QByteArray served;  // another map than kMap
    QStringList boxes, opened;
};

}  // namespace

TEST_F(HelpFixture, DownloadedMapServesFormsAndFrames) {
    EXPECT_EQ(TDAnapoveda::p_FindLink("frmSubL", ""), "");  // no download folder yet
    // The result does not tell whether the transfer succeeded: it is false here although the file
    // arrives. Success shows only after the wait, by the stored file.
    EXPECT_FALSE(TDAnapoveda::p_DownloadXml(dir.path()));
    TDAnapoveda::p_WaitForDownload();
    ASSERT_TRUE(QFile::exists(dir.filePath("varg_ci.xml")));
    EXPECT_EQ(srv.requests().at(0).target, "/direct/update/varg_ci.xml");

    // The form's name is trimmed and compared without regard to case.
    EXPECT_EQ(TDAnapoveda::p_FindLink(" FRMSUBL ", ""), "https://ci.example.cz/subjekty");
    EXPECT_EQ(TDAnapoveda::p_FindLink("frmSubU", ""), "https://ci.example.cz/karta");  // the later entry wins
    EXPECT_EQ(TDAnapoveda::p_FindLink("frmSub", ""), "");                              // no part of a name
    // A form's own link goes before its frame's; the frame is asked only when the form has none,
    // as with frmJiny below.
    EXPECT_EQ(TDAnapoveda::p_FindLink("frmSubL", "fraAdresa"), "https://ci.example.cz/subjekty");
    EXPECT_EQ(TDAnapoveda::p_FindLink("frmJiny", "fraAdresa"), "https://ci.example.cz/adresa");

    EXPECT_TRUE(TDAnapoveda::p_Open("frmSubL", ""));
    EXPECT_EQ(opened, QStringList{"https://ci.example.cz/subjekty"});
    EXPECT_FALSE(TDAnapoveda::p_Open("frmJiny", ""));
    // Exactly one box: the successful p_Open before it showed none.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QString::fromUtf8("Nepodařilo se načíst odkaz do Centra informací.")));

    // A failed download leaves the stored map in use.
    fail = true;
    TDAnapoveda::p_DownloadXml(dir.path());
    TDAnapoveda::p_WaitForDownload();
    EXPECT_EQ(TDAnapoveda::p_FindLink("frmSubL", ""), "https://ci.example.cz/subjekty");
    // One request for each download: lookups read the stored file, and the 404 was not tried
    // again.
    EXPECT_EQ(srv.requests().size(), 2u);
}

TEST_F(HelpFixture, NeedsAProgramCode) {
    EXPECT_FALSE(TDAnapoveda::p_DownloadXml(""));
    TGeh::p_Clear();
    // With no folder the call just returns false; with a folder but no program code it throws.
    EXPECT_THROW(TDAnapoveda::p_DownloadXml(dir.path()), EGehError);
}

// The map is a file of a server: read through the one loader (no document type, no
// entity, the tags bounded), and downloaded within a bound fit for a map of links; a map
// over it never replaces the stored one.
TEST_F(HelpFixture, AHostileMapIsRefusedAndAnOversizedOneNeverStored) {
    const QString stored = dir.filePath("varg_ci.xml");
    served = "<?xml version=\"1.0\"?>\n<!DOCTYPE Odkazy [<!ENTITY u \"https://podvrh.example\">]>\n"
             "<Odkazy><Odkaz><Type>frmSubL</Type><Url>&u;</Url></Odkaz></Odkazy>";
    TDAnapoveda::p_DownloadXml(dir.path());
    TDAnapoveda::p_WaitForDownload();
    // The download stores the map without judging its content; the refusal comes when a lookup
    // reads it.
    ASSERT_TRUE(QFile::exists(stored));
    try {
        const QString link = TDAnapoveda::p_FindLink("frmSubL", "");
        ADD_FAILURE() << "read: " << link.toStdString();
    } catch (const DAerror::Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Soubor '%1' nelze načíst: obsahuje definici typu dokumentu")
                                               .arg(stored)))
            << e.message().toStdString();
    }

    // The attribute names all differ (a0 to a19999), so the tag is refused for their number and
    // not as a repeated attribute. "<Odkazy>" takes columns 1 to 8, hence column 9 in the message.
    QByteArray flood = "<Odkazy><Odkaz";
    for (int i = 0; i < 20000; ++i) flood += " a" + QByteArray::number(i) + "=\"\"";
    served = flood + "><Type>frmSubL</Type><Url>https://x.example</Url></Odkaz></Odkazy>";
    TDAnapoveda::p_DownloadXml(dir.path());
    TDAnapoveda::p_WaitForDownload();
    try {
        TDAnapoveda::p_FindLink("frmSubL", "");
        ADD_FAILURE() << "the flood was read";
    } catch (const DAerror::Exception& e) {
        EXPECT_EQ(e.message(),
                  QString::fromUtf8("Soubor '%1' nelze načíst: značka prvku 'Odkaz' má více než 256 atributů (řádek 1, "
                                    "sloupec 9).")
                      .arg(stored));
    }

    // Back to kMap: a refused map does not block later downloads, and the next good one replaces
    // it.
    served.clear();
    TDAnapoveda::p_DownloadXml(dir.path());
    TDAnapoveda::p_WaitForDownload();
    EXPECT_EQ(TDAnapoveda::p_FindLink("frmSubL", ""), "https://ci.example.cz/subjekty");
    // Five MB of links: more than a map holds; the stored map stays.
    served = "<Odkazy>" + QByteArray(5 * 1024 * 1024, ' ') + "</Odkazy>";
    TDAnapoveda::p_DownloadXml(dir.path());
    TDAnapoveda::p_WaitForDownload();
    // The size shows that the file is still kMap; the oversized body would have left 5242897
    // bytes.
    EXPECT_EQ(QFileInfo(stored).size(), kMap.size());
    EXPECT_EQ(TDAnapoveda::p_FindLink("frmSubL", ""), "https://ci.example.cz/subjekty");
}
