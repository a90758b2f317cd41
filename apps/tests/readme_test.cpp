// What the checkout's README says of the run script holds for the script: the commands it
// names are the ones "./run" takes, and its heading counts the commands its block shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace {

QString text(const QString& pPath) {
    QFile f(QStringLiteral(NERTA_SOURCE_ROOT "/") + pPath);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pPath.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The commands of the run script: the labels of its case over the first argument.
QSet<QString> prikazySkriptu() {
    QSet<QString> v;
    static const QRegularExpression kNavesti(QStringLiteral("^  ([a-z]+)\\)$"), QRegularExpression::MultilineOption);
    for (auto it = kNavesti.globalMatch(text(QStringLiteral("run"))); it.hasNext();) v.insert(it.next().captured(1));
    return v;
}

}  // namespace

TEST(Readme, TheCommandsSectionNamesEveryCommandOfTheRunScriptAndCountsItsBlock) {
    const QSet<QString> skript = prikazySkriptu();
    ASSERT_TRUE(skript.contains(QStringLiteral("test")) && skript.contains(QStringLiteral("demo")))
        << "the run script's commands were not found";

    const QString readme = text(QStringLiteral("README.md"));
    static const QRegularExpression kOddil(QStringLiteral("^## The (\\w+) commands\\n(.*?)(?=^## )"),
                                           QRegularExpression::MultilineOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch oddil = kOddil.match(readme);
    ASSERT_TRUE(oddil.hasMatch()) << "README.md has no section \"The ... commands\"";
    const QString obsah = oddil.captured(2);

    // Every command of the script is named there, and nothing the script does not take.
    static const QRegularExpression kZminka(QStringLiteral("\\./run ([a-z]+)"));
    QSet<QString> zminene;
    for (auto it = kZminka.globalMatch(obsah); it.hasNext();) zminene.insert(it.next().captured(1));
    for (const QString& p : skript) EXPECT_TRUE(zminene.contains(p)) << "./run " << p.toStdString() << " is not named";
    for (const QString& p : zminene) EXPECT_TRUE(skript.contains(p)) << "./run " << p.toStdString() << " is no command";

    // The heading counts the commands of the section's block.
    const QStringList slova = {QStringLiteral("one"),  QStringLiteral("two"),   QStringLiteral("three"),
                               QStringLiteral("four"), QStringLiteral("five"),  QStringLiteral("six")};
    static const QRegularExpression kBlok(QStringLiteral("```\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch blok = kBlok.match(obsah);
    ASSERT_TRUE(blok.hasMatch()) << "the section shows no block";
    const qsizetype radku = blok.captured(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
    EXPECT_EQ(slova.indexOf(oddil.captured(1)) + 1, radku)
        << "\"The " << oddil.captured(1).toStdString() << " commands\" over a block of " << radku;
}
