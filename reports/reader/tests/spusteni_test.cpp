// The reader's start: the work folders of runs whose programs have ended are cleared,
// those a running program holds stay.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ReaderTestUtil.h"
#include "ZOZore.h"
#include "uCteckaHlaseni.h"
#include "uCteckaInstall.h"

using namespace readertest;

TEST(CteckaSpusteni, TheStartClearsTheFoldersOfEndedRunsOnly) {
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString dsview = TCteckaHlaseni::p_GetDirTemp(true, false);
    ASSERT_FALSE(dsview.isEmpty());
    // A run of a program that ended (no lock, as before the locks), and one this
    // program holds.
    ASSERT_TRUE(QDir().mkpath(dsview + QStringLiteral("2025_05_05_050505")));
    writeFile(dsview + QStringLiteral("2025_05_05_050505/hlaseni.pdf"), "x");
    const QString drzeny = TZOZore::NewHeldFolder(dsview, QStringLiteral("2025_06_06_060606"));
    ASSERT_FALSE(drzeny.isEmpty());
    writeFile(drzeny + QStringLiteral("hlaseni.pdf"), "y");

    DS_InstalujCteckuHlaseni();

    EXPECT_FALSE(QFileInfo::exists(dsview + QStringLiteral("2025_05_05_050505")));
    EXPECT_TRUE(QFileInfo::exists(drzeny + QStringLiteral("hlaseni.pdf")));
}
