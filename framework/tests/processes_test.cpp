// Running processes (/proc), instance counting and the services of systemd.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>
#include <vector>

#include "DAProcessList.h"
#include "DAServices.h"
#include "RIdiro.h"
#include "TestRoot.h"

using namespace DAProcessList;
using namespace DAServices;

namespace {

// Copies of one program under a name of their own, in two folders.
class RunningCopies : public ::testing::Test {
  protected:
    // Puts the same program under the same file name into folders a and b. Counting by name then
    // sees both copies, while counting by path has to tell them apart.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Others (the account "nobody") must reach the copies.
        QFile::setPermissions(tmp.path(), QFile::permissions(tmp.path()) | QFileDevice::ExeOther |
                                              QFileDevice::ReadOther | QFileDevice::ExeGroup);
        // The random part keeps processes of other runs out of the counts. Id128 has no braces or
        // hyphens, so the eight characters are hexadecimal digits. With the prefix the name has 12
        // characters and fits into the 15 that Linux keeps as a process name.
        name = QStringLiteral("nslp%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
        for (const char* folder : {"a", "b"}) {
            const QString dir = tmp.filePath(QLatin1String(folder));
            ASSERT_TRUE(QDir().mkpath(dir));
            // Another account needs the execute right on each folder of the way, not only on the
            // program.
            QFile::setPermissions(dir,
                                  QFile::permissions(dir) | QFileDevice::ExeOther | QFileDevice::ReadOther);
            const QString exe = dir + QLatin1Char('/') + name;
            ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), exe));
            QFile::setPermissions(exe,
                                  QFile::permissions(exe) | QFileDevice::ExeOther | QFileDevice::ExeUser);
            // The order matters to the tests: paths[0] lies in folder a, paths[1] in folder b.
            paths.push_back(exe);
        }
    }

    // Waiting after the kill collects the child, so no copy is still running when its folder is
    // removed or when the next test counts.
    void TearDown() override {
        for (auto& p : running) {
            p->kill();
            p->waitForFinished(5000);
        }
    }

    // The default user -1 is no real account and means the user running the tests. The returned
    // pointer stays owned by the fixture. It remains valid when further copies are started,
    // because the vector moves only the unique_ptrs and not the processes.
    QProcess* start(const QString& exe, uid_t asUser = static_cast<uid_t>(-1)) {
        auto p = std::make_unique<QProcess>();
        if (asUser != static_cast<uid_t>(-1)) {
            p->setChildProcessModifier([asUser] {
                // Runs in the child before the program is loaded. The group has to change first,
                // since after setuid the process no longer has the right to do it. _exit ends the
                // child without running the exit handlers inherited from the test program.
                if (::setgid(65534) != 0 || ::setuid(asUser) != 0) ::_exit(127);
            });
        }
        // Thirty seconds outlast the checks, and a copy that is never killed still ends by itself.
        p->start(exe, {QStringLiteral("30")});
        // An ASSERT cannot be used in a function that returns a value, so a failed start is
        // recorded and the test continues.
        EXPECT_TRUE(p->waitForStarted(5000)) << exe.toStdString();
        running.push_back(std::move(p));
        return running.back().get();
    }

    // In the run's own temporary folder: the account "nobody" cannot enter the test
    // program's private one.
    QTemporaryDir tmp{nerta::testing::runTempFolder() + QStringLiteral("/nerta-proc-XXXXXX")};
    QString name;
    std::vector<QString> paths;
    // Declared after tmp and so destroyed before it: the processes go first, then the folder with
    // their programs.
    std::vector<std::unique_ptr<QProcess>> running;
};

}  // namespace

// With root rights three copies may run: a and b of the current user and a second a of "nobody".
// By name they count as 3, by the path of a as 1. Without root, or without that account, the name
// count is 2.
TEST_F(RunningCopies, CountsByFileNameAllAndByPathOnlyTheSameProgramOfTheUser) {
    start(paths[0]);
    start(paths[1]);
    bool other = false;
    if (::geteuid() == 0) {
        if (const passwd* nobody = ::getpwnam("nobody")) {
            // The path is the same as that of the first copy, so the owner is the only thing that
            // can keep this one out of the count by path.
            start(paths[0], nobody->pw_uid);
            other = true;
        }
    }

    EXPECT_EQ(TProcesses::CountRunningExeName(name), other ? 3 : 2);
    EXPECT_EQ(TProcesses::CountRunningExeName(name.toUpper()), other ? 3 : 2);
    // The other folder's copy and the copy of the other account do not count.
    EXPECT_EQ(TProcesses::CountRunningExe(paths[0], false), 1);
    // No file has this upper-case path, so the copy can be found only by a comparison that ignores
    // case.
    EXPECT_EQ(TProcesses::CountRunningExe(paths[0].toUpper(), true), 1);
    EXPECT_EQ(TProcesses::CountRunningExe(paths[1], false), 1);
    // Folder c was never made. The right file name alone must not be enough, though copies of that
    // name are running.
    EXPECT_EQ(TProcesses::CountRunningExe(tmp.filePath(QStringLiteral("c/")) + name, false), 0);

    EXPECT_TRUE(RIdiro::TRIDiro::ProcessExists(name.toUpper()));
    EXPECT_FALSE(RIdiro::TRIDiro::ProcessExists(name + QStringLiteral("x")));
}

// The copy is started before the list is read, as ReadSystem can hold only processes that exist at
// that moment. Just one copy runs here, so the search by name has a single possible answer.
TEST_F(RunningCopies, ProcessListHoldsPathOwnerAndEntryText) {
    QProcess* p = start(paths[1]);
    const quint32 pid = static_cast<quint32>(p->processId());

    TProcesses list;
    list.ReadSystem();
    ASSERT_GT(list.Count(), 1);
    const int index = list.IndexOf(pid);
    ASSERT_GE(index, 0);
    const TProcess* proc = list.Items(index);
    EXPECT_EQ(proc->Name(), name);
    EXPECT_EQ(proc->Path(), paths[1]);
    EXPECT_EQ(proc->Fullname(), paths[1]);
    // The reference name comes in upper case, so the owner's name is raised before comparing.
    EXPECT_EQ(proc->User().toUpper(), RIdiro::DA_GetWindowsUserName());
    EXPECT_EQ(proc->Domain(), RIdiro::DA_GetComputerName());
    // The entry text is the identifier, an equals sign and the file name: process 4711 gives
    // "4711=" followed by the name.
    EXPECT_EQ(list.Strings(index), QStringLiteral("%1=%2").arg(pid).arg(name));

    TProcess* found = nullptr;
    ASSERT_TRUE(list.Find(name.toUpper(), found));
    EXPECT_EQ(found->ID(), pid);
    ASSERT_TRUE(list.Find(pid, found));
    // Compares addresses, not contents: both ways of access lead to the same object in the list.
    EXPECT_EQ(found, proc);

    // This program is in the list with its own path.
    TProcess* self = nullptr;
    ASSERT_TRUE(list.Find(static_cast<quint32>(::getpid()), self));
    EXPECT_EQ(self->Path(), QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());

    // The pointers taken from the list are not read after this. found is passed once more, but
    // only as the place for a result.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Find(pid, found));
    EXPECT_EQ(list.IndexOf(name), -1);
}

// Add is given an identifier with no process behind it, so path, owner and domain stay empty and
// the full name falls back to the name handed over.
TEST(ProcessList, UnreadableProcessIsKnownByItsNameAndAddedOnce) {
    TProcesses list;
    const quint32 gone = 0x7FFFFFF0u;  // beyond any process identifier of the system
    const int first = list.Add(gone, QStringLiteral("ghost.bin"));
    // The identifier alone decides about a duplicate. The second call returns the old index and
    // its name "other" is dropped, as the full name below shows.
    EXPECT_EQ(list.Add(gone, QStringLiteral("other")), first);
    EXPECT_EQ(list.Count(), 1);
    const TProcess* p = list.Items(first);
    EXPECT_TRUE(p->Path().isEmpty());
    EXPECT_EQ(p->Fullname(), QStringLiteral("ghost.bin"));
    EXPECT_TRUE(p->User().isEmpty());
    EXPECT_TRUE(p->Domain().isEmpty());
}

// The text and the system's message are parted by an empty line with CR LF ends. Without a text
// the message stands alone, with no separator in front.
TEST(ProcessList, SystemErrorJoinsTextAndSystemMessage) {
    const ESystemError withText(QStringLiteral("Nelze číst."), ENOENT);
    EXPECT_EQ(withText.message(),
              QStringLiteral("Nelze číst.\r\n\r\n") + QString::fromLocal8Bit(strerror(ENOENT)));
    const ESystemError bare(QString(), EACCES);
    EXPECT_EQ(bare.message(), QString::fromLocal8Bit(strerror(EACCES)));
}

// --- services ------------------------------------------------------------------------

namespace {

// Replaces systemctl by a script in the test's own folder, so the results do not depend on the
// services of the machine.
class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    // The program name is static in TServices and outlives the test. Without this reset later
    // tests would call a script whose folder is gone.
    void TearDown() override { TServices::SetSystemctlProgram(QString()); }

    // A systemctl that answers with the given texts (exit code 1 for a null text).
    void fakeSystemctl(const char* units, const char* files) {
        // A second call in the same test overwrites the script, as opening with WriteOnly
        // truncates it.
        const QString path = tmp.filePath(QStringLiteral("systemctl"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script chooses its answer by the first argument. The quoted 'EOT' stops the shell
        // from expanding the text. Each non-empty text has to end with a newline, or the closing
        // EOT would not stand on a line of its own.
        QByteArray script = "#!/bin/sh\ncase \"$1\" in\n";
        script += units ? QByteArray("list-units) cat <<'EOT'\n") + units + "EOT\n;;\n"
                        : QByteArray("list-units) echo 'Failed to connect to bus' >&2; exit 1;;\n");
        script += QByteArray("list-unit-files) cat <<'EOT'\n") + files + "EOT\n;;\nesac\n";
        f.write(script);
        // Has to come before the script is run: closing writes out the buffer, and Linux refuses
        // to execute a file that is open for writing.
        f.close();
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        TServices::SetSystemctlProgram(path);
    }

    QTemporaryDir tmp;
};

// The columns are unit, load state, active state, substate and a description that may contain
// spaces. The ghost row starts with a mark before the unit name, which the reader has to step
// over.
const char* kUnits =
    "firebird3.0.service   loaded    active   running Firebird Database Server ( SuperServer )\n"
    "cron.service          loaded    inactive dead    Regular background program processing daemon\n"
    "\xE2\x97\x8F ghost.service  not-found inactive dead    ghost.service\n"
    "slow.service          loaded    activating start Slow one\n"
    "down.service          loaded    deactivating stop-sigterm Going down\n"
    "broken.service        loaded    failed   failed  Broken one\n";
// firebird3.0 is in both answers and must not be listed twice. offline is only here, so it counts
// as installed but stopped. getty@ is a template and not a service that could run.
const char* kFiles =
    "firebird3.0.service enabled enabled\n"
    "getty@.service enabled enabled\n"
    "offline.service disabled enabled\n";

}  // namespace

TEST_F(ServicesTest, UnitsWithTheirStatesAndInstalledUnitsThatAreNotLoaded) {
    fakeSystemctl(kUnits, kFiles);
    TServices services;
    ASSERT_TRUE(services.ReadServices());

    struct Case {
        const char* name;
        bool installed;
        TServiceState state;
    };
    // Names match without regard to case and with or without the .service ending, but not by their
    // beginning: "firebird" does not find firebird3.0. A failed unit counts as stopped.
    const Case cases[] = {
        {"FIREBIRD3.0", true, ser_RUNNING}, {"firebird3.0.service", true, ser_RUNNING},
        {"cron", true, ser_STOPPED},        {"slow", true, ser_START_PENDING},
        {"down", true, ser_STOP_PENDING},   {"broken", true, ser_STOPPED},
        {"offline", true, ser_STOPPED},     {"ghost", false, ser_STOPPED},
        {"getty@", false, ser_STOPPED},     {"firebird", false, ser_STOPPED},
    };
    for (const Case& c : cases) {
        // Filled with values that no row expects, so a call that left the record untouched would
        // fail, also for a service that is not installed.
        TService s{QStringLiteral("stale"), QStringLiteral("stale"), ser_PAUSED};
        EXPECT_EQ(services.ServiceInstalled(QString::fromLatin1(c.name), s), c.installed) << c.name;
        EXPECT_EQ(s.ServiceState, c.state) << c.name;
        if (!c.installed) {
            EXPECT_TRUE(s.ServiceName.isEmpty()) << c.name;
        }
    }
    TService fb;
    ASSERT_TRUE(services.ServiceInstalled(cFirebirdServiceName, fb));
    EXPECT_EQ(fb.ServiceName, QStringLiteral("firebird3.0"));
    // The description is taken to the end of the line, with its spaces and brackets.
    EXPECT_EQ(fb.DisplayName, QStringLiteral("Firebird Database Server ( SuperServer )"));
    // Five come from the loaded units (firebird3.0, cron, slow, down, broken) and offline from the
    // installed files. The ghost unit and the getty@ template are left out.
    EXPECT_EQ(services.Services()->size(), 6u);
}

// After a failed read Services() is null, not an empty list, and ServiceInstalled can still be
// called and answers false.
TEST_F(ServicesTest, RefusingOrMissingManagerLeavesNoList) {
    fakeSystemctl(nullptr, kFiles);
    TServices services;
    EXPECT_FALSE(services.ReadServices());
    EXPECT_EQ(services.Services(), nullptr);
    TService s;
    EXPECT_FALSE(services.ServiceInstalled(QStringLiteral("firebird3.0"), s));

    // A successful read, then a missing program: the old list is gone.
    fakeSystemctl(kUnits, kFiles);
    // The same object is used again, so the failed read below has a filled list to drop.
    ASSERT_TRUE(services.ReadServices());
    TServices::SetSystemctlProgram(tmp.filePath(QStringLiteral("no-such-systemctl")));
    EXPECT_FALSE(services.ReadServices());
    EXPECT_FALSE(services.ServiceInstalled(QStringLiteral("firebird3.0"), s));
}

// Both commands succeed with no lines. The read then returns true although Services() is null, so
// a true result alone does not promise a list.
TEST_F(ServicesTest, AnswerWithoutServicesKeepsTheListAbsent) {
    fakeSystemctl("", "");
    TServices services;
    EXPECT_TRUE(services.ReadServices());
    EXPECT_EQ(services.Services(), nullptr);
}

// The local Firebird server is seen as a running systemd unit or as its processes.
TEST(FirebirdServer, RunningServerIsFoundAsUnitOrProcess) {
    if (qEnvironmentVariableIsEmpty("FB_TEST_SERVER")) GTEST_SKIP() << "FB_TEST_SERVER not set";
    TServices services;
    TService unit;
    // The order of the conditions matters: the state is looked at only after a successful read and
    // after the unit was found and filled in.
    const bool unitRuns = services.ReadServices() && services.ServiceInstalled(cFirebirdServiceName, unit) &&
                          unit.ServiceState == ser_RUNNING;
    // Either of the two program names is enough, under whatever account the server runs.
    const bool processRuns = TProcesses::CountRunningExeName(QStringLiteral("firebird")) > 0 ||
                             TProcesses::CountRunningExeName(QStringLiteral("fbguard")) > 0;
    EXPECT_TRUE(unitRuns || processRuns);
    // When no unit is running, the server was found through its processes, so ProcessExists has to
    // see it too, here by a name in upper case.
    if (!unitRuns) {
        EXPECT_TRUE(RIdiro::TRIDiro::ProcessExists(QStringLiteral("FIREBIRD")));
    }
}
