// Halvern started without a display and without a runtime folder (a root shell, an
// installer over ssh): Qt finds the program's own private folder and says nothing of it;
// what the program writes on standard error is its own, in Czech.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

TEST(HalvernStart, WithoutARuntimeFolderQtStaysQuiet) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tmp")));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("tmp")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(v));
    // An empty registry store: no connection settings, so the unattended run ends at once.
    env.insert(QStringLiteral("TOLMARK_REGISTRY"), dir.filePath(QStringLiteral("registry")));
    env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("HOME"), dir.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(HALVERN_PROGRAM), {QStringLiteral("-vs")});
    ASSERT_TRUE(p.waitForFinished(120000)) << "the program did not end";
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 2) << err.toStdString();  // no connection to the database
    EXPECT_FALSE(err.contains(QLatin1String("QStandardPaths"))) << err.toStdString();
    EXPECT_FALSE(err.contains(QLatin1String("XDG_RUNTIME_DIR"))) << err.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("tmp/runtime-%1").arg(::geteuid()))).isDir());
}

namespace {

// A DISPLAY that names no X server: a display number with no socket of a server.
QString unusedDisplay() {
    for (int n = 917; n < 1000; ++n)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    return QStringLiteral(":999");
}

}  // namespace

// A DISPLAY that cannot be reached (a closed ssh forwarding, an installer run through su)
// is no display: the unattended update runs offscreen, the interactive programs end as
// without a display, each with its exit code of a run without a display and one Czech
// line naming the display; never Qt's abort in its platform plugin.
TEST(HalvernStart, AnUnreachableDisplayIsNoDisplay) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tmp")));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("tmp")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString display = unusedDisplay();
    const QString line = QStringLiteral("Displej „%1“ z proměnné DISPLAY není dostupný").arg(display);
    struct TCase {
        const char* program;
        QStringList args;
        int exitCode;  // as without a display
        const char* rest;  // what follows the line on standard error
    };
    const TCase cases[] = {
        {HALVERN_PROGRAM, {QStringLiteral("-vs")}, 2, ", program pracuje bez displeje."},
        {HALVERN_PROGRAM, {QStringLiteral("-s")}, 2, ", program pracuje bez displeje."},
        {HALVERN_PROGRAM, {}, 3, ", okno programu nelze zobrazit."},
        {PELVANT_PROGRAM, {}, 3, ", okno programu nelze zobrazit."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.args.join(QLatin1Char(' ')).toStdString());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(v));
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("TOLMARK_REGISTRY"), dir.filePath(QStringLiteral("registry")));
        env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("HOME"), dir.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(QString::fromUtf8(c.program), c.args);
        ASSERT_TRUE(p.waitForFinished(120000)) << "the program did not end";
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(p.exitCode(), c.exitCode) << err.toStdString();
        EXPECT_EQ(err.count(line), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(line + QStringLiteral(" (X server neběží nebo nedovoluje přístup)") +
                                 QString::fromUtf8(c.rest)))
            << err.toStdString();
        EXPECT_FALSE(err.contains(QLatin1String("qt.qpa"))) << err.toStdString();
        EXPECT_FALSE(err.contains(QLatin1String("Reinstalling"))) << err.toStdString();
    }
}
