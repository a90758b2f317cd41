// The examples of the driver "datasety" in the READMEs (the checkout's and this folder's),
// run as they are written: read out of the READMEs' code blocks, one a line, in a fresh
// folder that looks like the checkout's root (build/tests/datasety and the folders the
// examples read lie there as links), with no display and no Qt platform chosen, as on a
// newcomer's headless machine. A line's comment says what it gives: a text in quotes that
// its output holds, "ends with N" its exit code (0 when not said).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

namespace {

const QString kRoot = QStringLiteral(NERTA_SOURCE_ROOT);
const QString kDriver = QStringLiteral("build/tests/datasety");

struct TPriklad {
    QString readme;  // the README's path in the checkout
    int radek = 0;   // its line
    QString prikaz;  // the line as written
    int kod = 0;
    QStringList texty;
};

// The driver's lines of the code blocks of a README.
QList<TPriklad> priklady(const QString& pReadme) {
    QFile f(QDir(kRoot).filePath(pReadme));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pReadme.toStdString();
    const QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    static const QRegularExpression kKod(QStringLiteral("ends with (\\d+)"));
    static const QRegularExpression kText(QStringLiteral("\"([^\"]+)\""));
    QList<TPriklad> v;
    bool blok = false;
    for (int i = 0; i < radky.size(); ++i) {
        const QString r = radky[i].trimmed();
        if (r.startsWith(QLatin1String("```"))) {
            blok = !blok;
            continue;
        }
        if (!blok || !r.startsWith(kDriver + QLatin1Char(' '))) continue;
        TPriklad p;
        p.readme = pReadme;
        p.radek = i + 1;
        p.prikaz = r;
        const qsizetype hash = r.indexOf(QLatin1String(" #"));
        if (hash >= 0) {
            const QString komentar = r.mid(hash + 2);
            const QRegularExpressionMatch m = kKod.match(komentar);
            if (m.hasMatch()) p.kod = m.captured(1).toInt();
            for (auto it = kText.globalMatch(komentar); it.hasNext();) p.texty << it.next().captured(1);
        }
        v << p;
    }
    EXPECT_FALSE(blok) << pReadme.toStdString() << ": a code block is not closed";
    return v;
}

// The folder the examples run in: the driver where the READMEs name it, and a link to
// each folder of the checkout that an example reads (every argument's first part that
// names one).
void pripravSlozku(const QString& pSlozka, const QList<TPriklad>& pPriklady) {
    ASSERT_TRUE(QDir(pSlozka).mkpath(QStringLiteral("build/tests")));
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/datasety"),
                            QDir(pSlozka).filePath(kDriver)));
    QSet<QString> odkazy;
    for (const TPriklad& p : pPriklady)
        for (const QString& a : p.prikaz.section(QLatin1String(" #"), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString prvni = a.section(QLatin1Char('/'), 0, 0);
            if (!a.contains(QLatin1Char('/')) || prvni == QLatin1String("build") || prvni.isEmpty() ||
                odkazy.contains(prvni) || !QFileInfo(QDir(kRoot).filePath(prvni)).isDir())
                continue;
            odkazy.insert(prvni);
            ASSERT_TRUE(QFile::link(QDir(kRoot).filePath(prvni), QDir(pSlozka).filePath(prvni)));
        }
}

TEST(ReadmeExamples, EveryExampleOfTheDriverRunsAsWritten) {
    QList<TPriklad> vse = priklady(QStringLiteral("README.md"));
    ASSERT_FALSE(vse.isEmpty()) << "README.md shows no example of " << kDriver.toStdString();
    const QList<TPriklad> slozky = priklady(QStringLiteral("reports/datasets/README.md"));
    // Each command of the driver is shown at work in the folder's README.
    for (const char* c : {"novadb", "typ", "import", "export", "tisk"}) {
        const QString zacatek = kDriver + QLatin1Char(' ') + QLatin1String(c) + QLatin1Char(' ');
        EXPECT_TRUE(std::any_of(slozky.begin(), slozky.end(),
                                [&zacatek](const TPriklad& p) { return p.prikaz.startsWith(zacatek); }))
            << "reports/datasets/README.md shows no example of \"" << c << "\"";
    }
    // The folder's README first: the checkout's may use what its examples made.
    vse = slozky + vse;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    pripravSlozku(dir.path(), vse);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(v));

    for (const TPriklad& p : vse) {
        SCOPED_TRACE((p.readme + QLatin1Char(':') + QString::number(p.radek) + QStringLiteral(": ") + p.prikaz)
                         .toStdString());
        QProcess sh;
        sh.setProcessEnvironment(env);
        sh.setWorkingDirectory(dir.path());
        sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), p.prikaz});
        ASSERT_TRUE(sh.waitForFinished(300000));
        const QString vystup =
            QString::fromUtf8(sh.readAllStandardOutput()) + QString::fromUtf8(sh.readAllStandardError());
        EXPECT_EQ(sh.exitStatus(), QProcess::NormalExit) << vystup.toStdString();
        EXPECT_EQ(sh.exitCode(), p.kod) << vystup.toStdString();
        for (const QString& t : p.texty) EXPECT_TRUE(vystup.contains(t)) << t.toStdString() << "\n" << vystup.toStdString();
        // A file the driver says it wrote (or made) is there, a name without a folder in
        // the folder the line ran in.
        static const QRegularExpression kSoubor(QStringLiteral("^(?:soubor|databaze) (.+)$"),
                                                QRegularExpression::MultilineOption);
        for (auto it = kSoubor.globalMatch(vystup); it.hasNext();) {
            const QFileInfo soubor(QDir(dir.path()), it.next().captured(1).trimmed());
            EXPECT_TRUE(soubor.isFile() && soubor.size() > 0) << soubor.filePath().toStdString();
        }
    }
}

}  // namespace
