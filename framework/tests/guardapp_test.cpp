// The programs' application object as their last resort: a program whose handler was
// connected without the guard and throws shows the guard's box (on standard error, as
// every box without a display) and writes its log line, and runs on: a second click gets
// its box again, the program ends by its own exit code, not by std::terminate.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

TEST(GuardApplication, AnExceptionThatLeftAnUnguardedHandlerReachesTheBoxAndTheLog) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("HOME"), dir.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(GUARD_PROBE_PROGRAM), QStringList());
    ASSERT_TRUE(p.waitForFinished(120000)) << "the program did not end";
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("běží dál, kliknutí 2\n")) << err.toStdString();
    const QString box = QStringLiteral("[Chyba] Akce „Přepočítat“ byla přerušena!\n\nstav nesouhlasí\n");
    EXPECT_EQ(err.count(box), 2) << err.toStdString();

    QFile log(dir.filePath(QStringLiteral("state/Tolmark/log/guardprobe.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    const QString entries = QString::fromUtf8(log.readAll());
    const QString line = QStringLiteral(" nerta.framework varování: Akce okna frmProbe „Přepočítat“ skončila výjimkou: "
                                        "stav nesouhlasí");
    EXPECT_EQ(entries.count(line), 2) << entries.toStdString();
}
