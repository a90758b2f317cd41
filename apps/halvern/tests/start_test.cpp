// Halvern started without a display and without a runtime folder (a root shell, an
// installer over ssh): Qt finds the program's own private folder and says nothing of it;
// what the program writes on standard error is its own, in Czech.
#include <gtest/gtest.h>

#include <QDir>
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
