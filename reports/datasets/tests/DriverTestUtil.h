// Helpers of the tests that run the command-line driver "datasety" built beside them.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "../../../framework/tests/NamedTestDb.h"

namespace datasetytest {

struct TBeh {
    int kod = -1;
    QString vystup, chyby;
};

// Runs the command-line driver beside the test program.
inline TBeh spustDriver(const QStringList& pArgumenty,
                        const QProcessEnvironment& pProstredi = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(pProstredi);
    p.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/datasety"));
    p.setArguments(pArgumenty);
    p.start();
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// A round trip through the driver: "export <pFormular> <source database>" with the
// arguments pDalsi (the year, the file pSoubor, ...), then "import <pSoubor> <target
// database>". The databases are closed while the driver works on them and open again
// after; a failure carries the driver's output.
inline ::testing::AssertionResult driverTamAZpet(NamedTestDb& pZdroj, NamedTestDb& pCil, const QString& pFormular,
                                                 const QStringList& pDalsi, const QString& pSoubor) {
    const QString cestaZdroje = pZdroj.db().databaseName();
    const QString cestaCile = pCil.db().databaseName();
    pZdroj.db().close();
    pCil.db().close();
    const TBeh e = spustDriver(QStringList{QStringLiteral("export"), pFormular, cestaZdroje} + pDalsi);
    const TBeh i = e.kod == 0 ? spustDriver({QStringLiteral("import"), pSoubor, cestaCile}) : TBeh();
    pCil.db().open();
    pZdroj.db().open();
    if (e.kod != 0)
        return ::testing::AssertionFailure() << "export " << e.kod << ": " << e.vystup.toStdString() << e.chyby.toStdString();
    if (i.kod != 0)
        return ::testing::AssertionFailure() << "import " << i.kod << ": " << i.vystup.toStdString() << i.chyby.toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace datasetytest
