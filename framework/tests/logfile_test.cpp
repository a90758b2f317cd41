// The programs' log a user can send: one entry a line in the private log file of the
// user's state folder, the oldest part dropped past the limit, standard error kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <optional>

#include "DAlog.h"
#include "DAlogFile.h"
#include "RIdiro.h"
#include "TestRoot.h"

namespace {

QStringList linesOf(const QString& pFile) {
    QFile f(pFile);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

int modeOf(const QString& pPath) {
    struct stat st {};
    if (::lstat(QFile::encodeName(pPath).constData(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

// The entry: time with its offset, program, process, category, level, the text on one line.
TEST(LogFile, EntryIsOneLineWithTimeProgramProcessCategoryAndLevel) {
    const QDateTime when(QDate(2026, 3, 1), QTime(14, 5, 9, 120), QTimeZone(3600));
    struct Case {
        QtMsgType type;
        QString text;
        QString expected;
    };
    const std::vector<Case> cases = {
        {QtWarningMsg, QStringLiteral("Soubor nelze otevřít"),
         QStringLiteral(
             "2026-03-01 14:05:09.120 +01:00 Halvern[4711] nerta.transport varování: Soubor nelze otevřít")},
        // A database error of several lines: every line break folded, the lines kept.
        {QtCriticalMsg,
         QStringLiteral("Dotaz selhal: Dynamic SQL Error\r\nSQL error code = -204\nTable unknown\rX\n"),
         QStringLiteral(
             "2026-03-01 14:05:09.120 +01:00 Halvern[4711] nerta.transport chyba: Dotaz selhal: Dynamic SQL "
             "Error | SQL error code = -204 | Table unknown | X")},
        // Other control characters as blanks: no entry can forge a line of its own.
        {QtFatalMsg, QStringLiteral("a\tb\x1b[2Jc\u2028d"),
         QStringLiteral(
             "2026-03-01 14:05:09.120 +01:00 Halvern[4711] nerta.transport kritická chyba: a b [2Jc d")},
    };
    for (const Case& c : cases) {
        const QString entry =
            DAlog::DA_LogEntry(when, QStringLiteral("Halvern"), 4711, "nerta.transport", c.type, c.text);
        EXPECT_EQ(entry, c.expected);
        EXPECT_FALSE(entry.contains(QLatin1Char('\n')) || entry.contains(QLatin1Char('\r')));
    }
    const QDateTime west(QDate(2026, 7, 1), QTime(8, 0), QTimeZone(-5 * 3600 - 30 * 60));
    EXPECT_TRUE(DAlog::DA_LogEntry(west, QStringLiteral("Pelvant"), 1, "nerta.launcher", QtWarningMsg,
                                   QStringLiteral("x"))
                    .startsWith(QStringLiteral("2026-07-01 08:00:00.000 -05:30 Pelvant[1] ")));
}

// Past the limit the oldest entries go: what stays is the newest part, whole entries
// only, within the limit, ending with the new entry.
TEST(LogFile, PastTheLimitTheOldestEntriesAreDropped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("p.log"));
    const qint64 limit = 10000;
    for (int i = 0; i < 400; ++i)
        ASSERT_TRUE(DAlog::DA_AppendLogEntry(
            file,
            QStringLiteral("záznam %1 ").arg(i, 4, 10, QLatin1Char('0')) + QString(20, QLatin1Char('x')),
            limit));
    EXPECT_LE(QFileInfo(file).size(), limit);
    const QStringList lines = linesOf(file);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("záznam 0399 ")));
    EXPECT_FALSE(lines.first().startsWith(QStringLiteral("záznam 0000 ")));
    // The entries kept follow each other without a gap, each one whole.
    const int first = lines.first().mid(7, 4).toInt();
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], QStringLiteral("záznam %1 ").arg(first + i, 4, 10, QLatin1Char('0')) +
                                QString(20, QLatin1Char('x')));
    EXPECT_GE(QFileInfo(file).size(), limit / 4) << "the newest part is kept, not all dropped";
    EXPECT_EQ(modeOf(file), 0600);
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".novy")));
    // An entry longer than the whole limit is cut, and the file stays within it.
    ASSERT_TRUE(DAlog::DA_AppendLogEntry(file, QString(50000, QLatin1Char('y')), limit));
    EXPECT_LE(QFileInfo(file).size(), limit);
    EXPECT_TRUE(linesOf(file).last().endsWith(QStringLiteral("y …")));
}

// A link in the file's place and a file with a second name are never written to.
TEST(LogFile, LinkOrSecondNameInTheFilesPlaceIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("cizi.txt"));
    {
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("puvodni\n");
    }
    const QString link = dir.filePath(QStringLiteral("odkaz.log"));
    ASSERT_TRUE(QFile::link(target, link));
    QString why;
    EXPECT_FALSE(DAlog::DA_AppendLogEntry(link, QStringLiteral("x"), 100000, &why));
    EXPECT_FALSE(why.isEmpty());
    const QString hard = dir.filePath(QStringLiteral("druhe.log"));
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(hard).constData()), 0);
    EXPECT_FALSE(DAlog::DA_AppendLogEntry(hard, QStringLiteral("x"), 100000, &why));
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("puvodni\n"));
}

class InstalledLog : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(state.isValid());
        env.set("XDG_STATE_HOME", state.path());
    }
    void TearDown() override { DAlog::DA_RemoveLogFile(); }
    QTemporaryDir state;
    nerta::testing::EnvGuard env;
};

// The handler writes the nerta warnings (and above) into <state>/Tolmark/log/<program>.log,
// in a private folder and a private file; debug lines and other categories stay out.
TEST_F(InstalledLog, NertaWarningsGoToThePrivateLogFile) {
    QString why;
    ASSERT_TRUE(DAlog::DA_InstallLogFile(QStringLiteral("Halvern"), DAlog::cLogFileMaxBytes, &why))
        << why.toStdString();
    const QString folder = state.path() + QStringLiteral("/Tolmark/log");
    EXPECT_EQ(DAlog::DA_LogFolder(), folder);
    const QString file = folder + QStringLiteral("/halvern.log");
    EXPECT_EQ(DAlog::DA_LogFileName(QStringLiteral("Halvern")), file);
    DAlog::DA_LogWarning(DAlog::lcTransport(),
                         QStringLiteral("Ohlášení se nezdařilo\nSQL error code = -913"));
    qCDebug(DAlog::lcTransport) << "ladění";
    qWarning("cizí varování");
    QLoggingCategory other("jiny.modul");
    qCWarning(other) << "jiné";
    qCCritical(DAlog::lcUpdate).noquote() << "Záloha selhala";
    const QStringList lines = linesOf(file);
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    const QRegularExpression head(
        QStringLiteral(
            "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} [+-]\\d\\d:\\d\\d Halvern\\[%1\\] ")
            .arg(::getpid()));
    EXPECT_TRUE(head.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(
        QStringLiteral(" nerta.transport varování: Ohlášení se nezdařilo | SQL error code = -913")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" nerta.update chyba: Záloha selhala")))
        << lines[1].toStdString();
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(file), 0600);
    // Removed: nothing more is written.
    DAlog::DA_RemoveLogFile();
    DAlog::DA_LogWarning(DAlog::lcTransport(), QStringLiteral("po odinstalaci"));
    EXPECT_EQ(linesOf(file).size(), 2);
}

// A log folder that is a symbolic link (planted by another user, or pointing anywhere)
// is refused: nothing is written through it, the program keeps standard error.
TEST_F(InstalledLog, SymlinkedLogFolderIsRefused) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    ASSERT_TRUE(QDir().mkpath(state.path() + QStringLiteral("/Tolmark")));
    ASSERT_TRUE(QFile::link(elsewhere.path(), state.path() + QStringLiteral("/Tolmark/log")));
    QString why;
    EXPECT_FALSE(DAlog::DA_InstallLogFile(QStringLiteral("Halvern"), DAlog::cLogFileMaxBytes, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("symbolický odkaz"))) << why.toStdString();
    DAlog::DA_LogWarning(DAlog::lcTransport(), QStringLiteral("nemá kam"));
    EXPECT_TRUE(
        QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

// The log folder comes with the first entry: a start, a debug line or a message of
// another category make nothing; the first nerta warning makes the folder (0700) and
// the file (0600).
TEST_F(InstalledLog, TheFolderIsMadeWithTheFirstEntryOnly) {
    const QString folder = state.path() + QStringLiteral("/Tolmark");
    QString why;
    ASSERT_TRUE(DAlog::DA_InstallLogFile(QStringLiteral("Halvern"), DAlog::cLogFileMaxBytes, &why))
        << why.toStdString();
    qCDebug(DAlog::lcUpdate) << "ladění";
    qWarning("cizí varování");
    EXPECT_FALSE(QFileInfo::exists(folder)) << "made at the start";
    DAlog::DA_LogWarning(DAlog::lcUpdate(), QStringLiteral("první záznam"));
    EXPECT_EQ(modeOf(folder + QStringLiteral("/log")), 0700);
    EXPECT_EQ(modeOf(folder + QStringLiteral("/log/halvern.log")), 0600);
    EXPECT_EQ(linesOf(folder + QStringLiteral("/log/halvern.log")).size(), 1);
}

// Without a usable home (HOME unset, "/", relative, another user's) and without
// XDG_STATE_HOME there is no log folder anywhere: not at the root of the file system,
// not in the other user's home; every entry still reaches standard error (the handler
// before). The temporary folder's rule judges the home by the same routine.
TEST_F(InstalledLog, WithoutAUsableHomeEntriesStayOnStandardError) {
    QTemporaryDir foreign;
    ASSERT_TRUE(foreign.isValid());
    ASSERT_EQ(::chown(QFile::encodeName(foreign.path()).constData(), 65534, 65534), 0);
    QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    const bool rootHadOne = QFileInfo::exists(QStringLiteral("/.local/state/Tolmark"));
    struct TCase {
        const char* name;
        std::optional<QByteArray> home;  // nullopt: unset
        bool usable;
    };
    const TCase cases[] = {
        {"HOME unset", std::nullopt, false},
        {"HOME is the root folder", QByteArray("/"), false},
        {"HOME is the root folder spelt otherwise", QByteArray("//./"), false},
        {"HOME relative", QByteArray("domov"), false},
        {"HOME of another user", QFile::encodeName(foreign.path()), false},
        {"HOME missing", QFile::encodeName(own.path() + QStringLiteral("/chybi")), false},
        {"HOME of the user", QFile::encodeName(own.path()), true},
    };
    static QStringList passed;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        nerta::testing::EnvGuard e;
        e.unset("XDG_STATE_HOME");
        e.unset("XDG_CACHE_HOME");
        e.unset("TMPDIR");
        if (c.home)
            e.set("HOME", *c.home);
        else
            e.unset("HOME");
        EXPECT_EQ(RIdiro::DA_GetUsableHome().isEmpty(), !c.usable) << RIdiro::DA_GetUsableHome().toStdString();
        EXPECT_EQ(RIdiro::DA_GetTempDir().isEmpty(), !c.usable) << RIdiro::DA_GetTempDir().toStdString();
        passed.clear();
        const QtMessageHandler before = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& t) { passed << t; });
        QString why;
        EXPECT_EQ(DAlog::DA_InstallLogFile(QStringLiteral("Halvern"), DAlog::cLogFileMaxBytes, &why), c.usable);
        DAlog::DA_LogWarning(DAlog::lcUpdate(), QStringLiteral("záznam bez domova"));
        DAlog::DA_RemoveLogFile();
        qInstallMessageHandler(before);
        EXPECT_EQ(passed.count(QStringLiteral("záznam bez domova")), 1) << passed.join(u'|').toStdString();
        if (c.usable) {
            EXPECT_EQ(DAlog::DA_LogFolder(), own.path() + QStringLiteral("/.local/state/Tolmark/log"));
            EXPECT_EQ(linesOf(DAlog::DA_LogFolder() + QStringLiteral("/halvern.log")).size(), 1);
        } else {
            EXPECT_TRUE(DAlog::DA_LogFolder().isEmpty()) << DAlog::DA_LogFolder().toStdString();
            EXPECT_FALSE(why.isEmpty());
        }
        EXPECT_FALSE(QFileInfo::exists(foreign.path() + QStringLiteral("/.local")));
        if (!rootHadOne) {
            EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.local/state/Tolmark")));
        }
    }
}

}  // namespace
