/*
 * Checks the directory client against three sources: the accounts of the local machine, a test
 * LDAP server filled from an LDIF text, and a listener that accepts connections but sends no
 * answer. Settings and loaded data live in shared objects reached through
 * TActiveDirectory::Settings() and ADData(), so a test sets them before it loads and puts them
 * back afterwards. A domain load fills ADData() with users and groups that point at each other,
 * and the later checks, including the database import, read from there. Expected values come from
 * the LDIF entries, so the entries and the assertions have to change together.
 */
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>

#include "DAActiveDirectory.h"
#include "DIdedi.h"
#include "NamedTestDb.h"
#include "SlapdServer.h"
#include "TestCa.h"
#include "DAwait.h"
#include "RIdiro.h"
#include "fixtures/ProductDb.h"
#include "uUsersAndGroupsVaZivir.h"

namespace {

// Binary form of the SID whose text form sidText() gives. The two must keep the same numbers,
// since the tests compare one converted to the other: rid 1105 is S-1-5-21-11-22-33-1105 in both.
QByteArray sid(quint32 rid) { return SlapdServer::sidBytes(1, 5, {21, 11, 22, 33, rid}); }
QString sidText(quint32 rid) { return QStringLiteral("S-1-5-21-11-22-33-%1").arg(rid); }

// Entries of the test domain. A double colon in LDIF marks a base64 value, which is how the binary
// SIDs get in. The group types 2, 4 and 8 give the three type names the tests expect, novak has
// two givenName values, and PC01 is a user object of category computer that a load of persons has
// to leave out.
QString ldif() {
    auto b64 = [](quint32 rid) { return QString::fromLatin1(sid(rid).toBase64()); };
    return QStringLiteral(
               "dn: cn=Ucetni,dc=nerta,dc=test\nobjectClass: group\ncn: Ucetni\nsAMAccountName: Ucetni\n"
               "objectSid:: %1\ngroupType: 2\ndescription: Účtárna\n\n"
               "dn: cn=Sklad,dc=nerta,dc=test\nobjectClass: group\ncn: Sklad\nsAMAccountName: Sklad\n"
               "objectSid:: %2\ngroupType: 4\n\n"
               "dn: cn=Ostatni,dc=nerta,dc=test\nobjectClass: group\ncn: Ostatni\nsAMAccountName: Ostatni\n"
               "objectSid:: %3\ngroupType: 8\n\n"
               "dn: cn=novak,dc=nerta,dc=test\nobjectClass: user\ncn: novak\nsAMAccountName: novak\n"
               "objectCategory: person\ngivenName: Jan\ngivenName: Karel\nsn: Novák\nmail: jan@nerta.test\n"
               "wWWHomePage: https://nerta.test/~novak\ndisplayName: Jan Karel Novák\ndescription: Vedoucí\n"
               "objectSid:: %4\nmemberOf: cn=Ucetni,dc=nerta,dc=test\nmemberOf: cn=Sklad,dc=nerta,dc=test\n\n"
               "dn: cn=svoboda,dc=nerta,dc=test\nobjectClass: user\ncn: svoboda\nsAMAccountName: svoboda\n"
               "objectCategory: person\nsn: Svoboda\nobjectSid:: %5\nmemberOf: cn=Sklad,dc=nerta,dc=test\n"
               "memberOf: cn=Ostatni,dc=nerta,dc=test\n\n"
               "dn: cn=PC01,dc=nerta,dc=test\nobjectClass: user\ncn: PC01\nsAMAccountName: PC01\n"
               "objectCategory: computer\nobjectSid:: %6\n\n")
        .arg(b64(512), b64(513), b64(514), b64(1105), b64(1106), b64(2001));
}

// Shares one server among the tests of the suite, while settings and loaded data are set anew for
// each test.
class Directory : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Without slapd the pointer stays null, which SetUp() turns into a skip and
        // TearDownTestSuite() deletes harmlessly.
        if (!SlapdServer::available()) return;
        server = new SlapdServer(ldif());
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        if (!server) GTEST_SKIP() << "slapd není nainstalován";
        ASSERT_TRUE(server->ok()) << server->error().toStdString();
        TADSettings& s = TActiveDirectory::Settings();
        // Starts from default settings so that no value left by another test takes part, then
        // points the client at the test server.
        s = TADSettings();
        s.Uri = server->uri();
        s.BaseDn = QString::fromLatin1(SlapdServer::kSuffix);
        s.TimeoutSeconds = 10;
        ADData().p_Init();
    }
    void TearDown() override {
        // Runs after a skipped test too, so it must not rely on the server being there.
        ADData().p_Init();
        TActiveDirectory::Settings() = TADSettings();
    }
    static SlapdServer* server;
};
SlapdServer* Directory::server = nullptr;

// Finds a loaded user by exact, case-sensitive name. Gives null both when no users are loaded and
// when the name is absent, so callers assert on the result before using it.
TADUserPtr cached(const QString& name) {
    if (!ADData().Users) return nullptr;
    for (const TADUserPtr& u : *ADData().Users)
        if (u->UserName == name) return u;
    return nullptr;
}

}  // namespace

TEST(DirectoryLocal, SidsAndGroupsOfLocalAccounts) {
    EXPECT_EQ(TActiveDirectory::p_SidToString(sid(1105)), sidText(1105));
    // Two bytes are too short for even the header of a SID, and the result is an empty text
    // instead of a partial SID. The explicit length keeps the array at exactly these bytes.
    EXPECT_EQ(TActiveDirectory::p_SidToString(QByteArray("\x01\x02", 2)), QString());
    const passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    const QString me = QString::fromLocal8Bit(pw->pw_name);
    EXPECT_EQ(TActiveDirectory::p_GetCurrentUserName(), me);
    // Local users get S-1-22-1 followed by the uid, and local groups S-1-22-2 followed by the gid.
    EXPECT_EQ(TActiveDirectory::p_GetAccountOrGroupSID(me), QStringLiteral("S-1-22-1-%1").arg(pw->pw_uid));
    setgrent();
    // Checks the first group whose name is not also a user name, then stops. If no such group
    // exists, nothing is checked here.
    while (const group* gr = getgrent()) {
        if (getpwnam(gr->gr_name)) continue;  // a name that is also a user gives the user's SID
        EXPECT_EQ(TActiveDirectory::p_GetAccountOrGroupSID(QString::fromLocal8Bit(gr->gr_name)),
                  QStringLiteral("S-1-22-2-%1").arg(gr->gr_gid));
        break;
    }
    endgrent();
    EXPECT_EQ(TActiveDirectory::p_GetAccountOrGroupSID(QStringLiteral("no-such-account-x")), QString());

    const auto groups = TActiveDirectory::p_GetUserGroups(TActiveDirectory::p_LocalDomain(), me);
    ASSERT_NE(groups, nullptr);
    TADGroup primary;
    primary.SID = QStringLiteral("s-1-22-2-%1").arg(pw->pw_gid);  // SIDs compare ignoring case
    EXPECT_TRUE(primary.p_IsInList(groups.get()));
    EXPECT_EQ(groups->first()->Typ, QStringLiteral("Doménová lokální skupina"));

    // An unlisted type number and a missing one give the same name.
    EXPECT_EQ(TActiveDirectory::p_GetGroupType(8), QStringLiteral("Neznama"));
    EXPECT_EQ(TActiveDirectory::p_GetGroupType(std::nullopt), QStringLiteral("Neznama"));
    TADGroup g;
    g.Name = QStringLiteral("Skupina s velmi dlouhým názvem");
    // The code is the first 20 characters of the name: "Skupina s velmi " takes 16 and "dlou" the
    // other 4.
    EXPECT_EQ(g.p_GetKodSkup(), QStringLiteral("Skupina s velmi dlou"));
    TADUser u;
    // A first name of one blank with no last name must not leave a full name made of blanks.
    u.FirstName = QStringLiteral(" ");
    u.p_SetFullName();
    EXPECT_TRUE(u.FullName.isEmpty());
}

// Loads the whole domain once and follows the links in both directions, from users to groups and
// from groups to users.
TEST_F(Directory, UsersAndGroupsOfTheDomain) {
    EXPECT_EQ(TActiveDirectory::p_GetCurrentDomain(), QStringLiteral("NERTA"));
    TActiveDirectory ad;
    ad.SetShowProgressWhileLoading(true);
    ASSERT_TRUE(ad.p_GetDataOfDomain(true, true));
    ASSERT_NE(ADData().Users, nullptr);
    EXPECT_EQ(ADData().Users->size(), 2);  // the computer entry is no person
    EXPECT_EQ(ad.p_ProgressPercent(), 100);

    const TADUserPtr novak = cached(QStringLiteral("novak"));
    ASSERT_NE(novak, nullptr);
    // Both givenName values are joined by a blank, in the order of the entry.
    EXPECT_EQ(novak->FirstName, QStringLiteral("Jan Karel"));
    EXPECT_EQ(novak->LastName, QStringLiteral("Novák"));
    EXPECT_EQ(novak->Email, QStringLiteral("jan@nerta.test"));
    EXPECT_EQ(novak->Web, QStringLiteral("https://nerta.test/~novak"));
    EXPECT_EQ(novak->FullName, QStringLiteral("Jan Karel Novák"));
    EXPECT_EQ(novak->Description, QStringLiteral("Vedoucí"));
    EXPECT_EQ(novak->SID, sidText(1105));
    ASSERT_NE(novak->Groups, nullptr);
    ASSERT_EQ(novak->Groups->size(), 2);
    // The groups follow the order of the memberOf lines, Ucetni before Sklad, so swapping those
    // lines in the LDIF breaks these checks.
    EXPECT_EQ(novak->Groups->at(0)->Name, QStringLiteral("Ucetni"));
    EXPECT_EQ(novak->Groups->at(0)->Typ, QStringLiteral("Globální skupina"));
    EXPECT_EQ(novak->Groups->at(0)->Description, QStringLiteral("Účtárna"));
    EXPECT_EQ(novak->Groups->at(1)->Typ, QStringLiteral("Doménová lokální skupina"));

    ASSERT_NE(ADData().Groups, nullptr);
    ASSERT_EQ(ADData().Groups->size(), 3);  // Sklad once, though both users are in it
    for (const TADGroupPtr& g : *ADData().Groups) {
        ASSERT_NE(g->Users, nullptr);
        if (g->Name == QLatin1String("Sklad")) { EXPECT_EQ(g->Users->size(), 2); }
        if (g->Name == QLatin1String("Ostatni")) {
            EXPECT_EQ(g->Typ, QStringLiteral("Neznama"));
            EXPECT_EQ(g->Users->first()->UserName, QStringLiteral("svoboda"));
        }
    }
    TADUser copy;
    // Only the SID is set, in lower case, so the match cannot come from the name or depend on
    // letter case. The comparison below is of pointers: the copy has to share the loaded user's
    // group list, not get an equal one.
    copy.SID = novak->SID.toLower();
    copy.p_FillGroups(&ad);
    EXPECT_EQ(copy.Groups, novak->Groups);

    EXPECT_EQ(TActiveDirectory::p_GetAccountOrGroupSID(QStringLiteral("svoboda")), sidText(1106));
    EXPECT_EQ(TActiveDirectory::p_GetAccountOrGroupSID(QStringLiteral("Ucetni")), sidText(512));
    // A local account the directory does not know is no user of the domain.
    EXPECT_EQ(TActiveDirectory::p_GetUserGroups(QStringLiteral("NERTA"), TActiveDirectory::p_GetCurrentUserName()),
              nullptr);
    const auto svobodaGroups = TActiveDirectory::p_GetUserGroups(QStringLiteral("NERTA"), QStringLiteral("svoboda"));
    ASSERT_NE(svobodaGroups, nullptr);
    // Sklad and Ostatni, as in the entry of svoboda.
    EXPECT_EQ(svobodaGroups->size(), 2);
}

TEST_F(Directory, AFilterValueCannotWidenTheSearch) {
    TActiveDirectory ad;
    // Shows first that the lookup does find a real user; otherwise the two refusals below would
    // prove nothing.
    EXPECT_TRUE(ad.p_GetDataOfUser(QStringLiteral("novak")));
    ADData().p_Init();
    // A star and brackets have a meaning in an LDAP filter. Taken literally, neither value is the
    // name of an entry, so both lookups must find nobody.
    EXPECT_FALSE(ad.p_GetDataOfUser(QStringLiteral("*")));
    EXPECT_FALSE(ad.p_GetDataOfUser(QStringLiteral("novak)(sAMAccountName=*")));
}

TEST_F(Directory, DomainGroupsIntoTheUserDatabase) {
    NamedTestDb v(QStringLiteral("vazivir.idb"), fixtures::vazivirDbScript());
    v.db().defaultTransaction()->start();
    TActiveDirectory ad;
    ASSERT_TRUE(ad.p_GetDataOfDomain(true, true));
    // Gives back one id for each of the three groups and also stores the users and their
    // memberships.
    const auto ids = TVAZivirUsersAndGroups::p_InsertGroups(&v.db(), ADData().Groups.get(), true, true, true);
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids->size(), 3);
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from DB$UZI"), &v.db()), QStringLiteral("2"));
    // Four rows, one per membership: novak in Ucetni and Sklad, svoboda in Sklad and Ostatni.
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from DB$UZIROLE"), &v.db()), QStringLiteral("4"));
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select JMENO from DB$UZI where SIDUSER = '%1'").arg(sidText(1105)),
                                      &v.db()),
              QStringLiteral("Jan Karel"));
    v.db().defaultTransaction()->commit();
}

// A directory server that takes the connection and never answers: the operation gives
// up after the time limit once (not once per call) and says so, or ends at once when the
// user cancels the wait window.
TEST(DirectorySilent, TimeLimitAndCancelWithAMessage) {
    int listenFd = -1;
    int wakePipe[2] = {-1, -1};
    const int port = net::testing::openLoopbackListener("DirectorySilent", 16, listenFd, wakePipe);
    TADSettings& s = TActiveDirectory::Settings();
    s = TADSettings();
    s.Uri = QStringLiteral("ldap://127.0.0.1:%1").arg(port);
    s.BaseDn = QStringLiteral("dc=firma,dc=cz");
    s.TimeoutSeconds = 1;
    ADData().p_Init();
    QStringList boxes;
    // The hook holds a reference to the local list, so it has to be removed before this function
    // ends.
    RIdiro::DA_MessageBoxHook = [&](const QString& text, const QString&, int) {
        boxes << text;
        return RIdiro::IDOK;
    };
    const QString timeoutText =
        QStringLiteral("Server adresáře ldap://127.0.0.1:%1 neodpověděl v nastaveném čase (1 s).").arg(port);
    // Expected outcome of one run: the boxes shown by the load and the error text left behind.
    struct Case {
        const char* name;
        bool cancel;
        QStringList boxes;
        QString lastError;
    };
    for (const Case& c : {Case{"time limit", false, {timeoutText}, timeoutText},
                          Case{"cancel", true, {}, QStringLiteral("Načítání z adresáře bylo přerušeno.")}}) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // Set again in each round because the cancel case raises it to 30 s, and the constructor
        // below has to run into the short limit.
        s.TimeoutSeconds = 1;
        TActiveDirectory ad;  // reads the current user: one call, one time limit
        EXPECT_FALSE(ad.CurrentUser());
        EXPECT_EQ(TActiveDirectory::p_LastError(), timeoutText);
        EXPECT_TRUE(boxes.isEmpty()) << "reading the current user shows nothing";
        if (c.cancel) {
            // Raised only after the constructor has used its 1 s, so that the load can end early
            // through the button alone.
            s.TimeoutSeconds = 30;
            DAwait::DA_WaitShow(QStringLiteral("Probíhá načítání informací z Active Directory"), QString());
            // The click comes 300 ms into the load, which therefore has to process events while it
            // waits. The window is looked up at that moment, as it may be gone by then.
            QTimer::singleShot(300, [] {
                if (TfrmDAWait* w = DAwait::DA_WaitWindow()) w->btnStorno->click();
            });
        }
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(ad.p_GetDataOfDomain(true, true));
        // Far below the 30 s the un-cancelled call would take, on any machine.
        EXPECT_LT(clock.elapsed(), 25000);
        // One box for the time limit shows that the load did not wait and report again for each
        // query; a cancel shows none and leaves just the error text.
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(TActiveDirectory::p_LastError(), c.lastError);
        DAwait::DA_WaitClose();
    }
    RIdiro::DA_MessageBoxHook = nullptr;
    TActiveDirectory::Settings() = TADSettings();
    // The wake-up goes through the pipe, so it comes before the call that is handed both the
    // listener and the pipe to close.
    net::testing::wakeListener(wakePipe);
    net::testing::closeLoopbackListener(listenFd, wakePipe);
}
