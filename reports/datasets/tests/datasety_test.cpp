// The command-line driver: recognition, a clean import and a refused second import.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "DriverTestUtil.h"
#include "DIdedi.h"
#include "fixtures/DatasetyDb.h"

namespace {

using datasetytest::TBeh;
using datasetytest::spustDriver;

// The one report that the tests below share; their expected numbers come from it. It names a
// company and a separate establishment, which become two subjects, and one waste (200301, category
// O) with a single balance row of 2, which becomes one waste record. Changing it means changing
// the counts, the working-number range and the exported amount checked below.
const char* kZprava =
    "<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok>"
    "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma s.r.o.</nazev><ic>4711</ic></pravnickaOsoba>"
    "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
    "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><psc>11000</psc>"
    "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
    "<provozovna><nazev>Dílna</nazev><icz><icz>CZA00001</icz></icz><adresa><adresaVyber><adresaNonIszr><adresaCr>"
    "<zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Krátká</ulice><cisloPopisne>5</cisloPopisne>"
    "<psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa></provozovna></sekce1>"
    "<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet><bilanceSeq><kodZpusobuNakladani><kod>BN30</kod>"
    "</kodZpusobuNakladani><mnozstviOdpadu><celkem>2</celkem></mnozstviOdpadu></bilanceSeq></odpadSeq></sekce2>"
    "</F_ODP_PROD>";

// Runs the driver as a separate process three times on one file: recognition without a database, a
// first import that succeeds, and a second that must leave the data as the first left it.
TEST(Datasety, TypeAndImportTwice) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("prod.xml"));
    {
        // The block ends the life of the QFile, which flushes and closes it; without that the
        // driver's process could read an incomplete file.
        QFile s(f);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(kZprava);
    }
    // Exit code 0 already means that a class was found: the command returns 1 when the class name
    // comes out empty.
    const TBeh t = spustDriver({QStringLiteral("typ"), f});
    EXPECT_EQ(t.kod, 0) << t.chyby.toStdString();
    EXPECT_TRUE(t.vystup.contains(QStringLiteral("trida TDS2012_prod"))) << t.vystup.toStdString();
    EXPECT_TRUE(t.vystup.contains(QStringLiteral("rokHlaseni 2024"))) << t.vystup.toStdString();

    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    // The municipality whose code 500054 stands in both addresses of the report.
    tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
    const QString cesta = tlm.db().databaseName();
    // The test gives up its own connection before another process opens the same database file; it
    // is opened again for the counts at the end.
    tlm.db().close();

    // No options are given, so a question asked during the import would be answered No, and the
    // import receives an empty permission callback.
    const TBeh prvni = spustDriver({QStringLiteral("import"), f, cesta});
    EXPECT_EQ(prvni.kod, 0) << prvni.vystup.toStdString() << prvni.chyby.toStdString();
    EXPECT_TRUE(prvni.vystup.contains(QStringLiteral("postup: Dokončuje se import ..."))) << prvni.vystup.toStdString();

    // The same working identifiers again: refused, nothing more written.
    const TBeh druhy = spustDriver({QStringLiteral("import"), f, cesta});
    // An import that merely reports failure also ends with 1, but prints its result to standard
    // output. The prefix "chyba: " on standard error shows that this refusal came as an exception.
    // The range 1 to 2 is the company and its establishment from the first run.
    EXPECT_EQ(druhy.kod, 1) << druhy.vystup.toStdString();
    EXPECT_TRUE(druhy.chyby.contains(QStringLiteral("chyba: Hlášení nelze importovat: databáze již používá čísla "
                                                    "subjektů 1 až 2, která import přiděluje subjektům hlášení")))
        << druhy.chyby.toStdString();

    // The counts are taken after both runs: two subjects and one waste record are what the first
    // import alone writes, so a second import that stopped halfway would show here.
    tlm.db().open();
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from SUBJEKT"), &tlm.db()), QStringLiteral("2"));
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from ODPEVI"), &tlm.db()), QStringLiteral("1"));
}

// A DISPLAY that names no reachable X server is no display: the driver runs offscreen
// with one Czech line, as without a display, instead of Qt's abort.
TEST(Datasety, AnUnreachableDisplayIsNoDisplay) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("prod.xml"));
    {
        QFile s(f);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(kZprava);
    }
    QString display = QStringLiteral(":999");
    // A local X server conventionally listens on the socket X followed by its display number. The
    // first number without a socket is taken: if X917 exists and X918 does not, the display is
    // ":918".
    for (int n = 917; n < 1000; ++n)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
            display = QStringLiteral(":%1").arg(n);
            break;
        }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Either of these variables could decide the platform in place of DISPLAY, so both are removed
    // from the copy of the environment given to the driver. The test's own environment is
    // unchanged.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), display);
    const TBeh t = spustDriver({QStringLiteral("typ"), f}, env);
    EXPECT_EQ(t.kod, 0) << t.chyby.toStdString();
    EXPECT_TRUE(t.vystup.contains(QStringLiteral("trida TDS2012_prod"))) << t.vystup.toStdString();
    // Exactly one occurrence is required, with the display name as it was set, so a repeated
    // message fails as well as a missing one.
    EXPECT_EQ(t.chyby.count(QStringLiteral("Displej „%1“ z proměnné DISPLAY není dostupný (X server neběží nebo "
                                           "nedovoluje přístup), program pracuje bez displeje.")
                                .arg(display)),
              1)
        << t.chyby.toStdString();
    // Qt logs its platform plugin errors under this category. Their absence depends on main
    // choosing the platform before it constructs QApplication.
    EXPECT_FALSE(t.chyby.contains(QLatin1String("qt.qpa"))) << t.chyby.toStdString();
}

TEST(Datasety, ExportOfTheImportedReport) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("prod.xml"));
    {
        QFile s(f);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(kZprava);
    }
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    // Besides the municipality, the export needs the catalogue row, since it takes the name of a
    // waste from KATALOG.
    tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000');\n"
                            "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('200301', 'Směsný komunální odpad', 'O')"));
    const QString cesta = tlm.db().databaseName();
    tlm.db().close();
    const TBeh imp = spustDriver({QStringLiteral("import"), f, cesta});
    ASSERT_EQ(imp.kod, 0) << imp.chyby.toStdString();
    tlm.db().open();
    // KOD_PRO '0' marks the seat, so the condition leaves the establishment, the other of the two
    // imported subjects. Its number is read from the database instead of being assumed.
    const QString id =
        DIdedi::DA_SqlGetString(QStringLiteral("select ID_SUB from SUBJEKT where KOD_PRO <> '0'"), &tlm.db());
    tlm.db().close();

    const QString vystup = dir.filePath(QStringLiteral("export.xml"));
    // With the program name these are eight arguments, the most the export accepts once its
    // options are taken out; the last one is the output file.
    const TBeh exp = spustDriver({QStringLiteral("export"), QStringLiteral("prod"), cesta, id,
                            QStringLiteral("osAktualneNastaveny"), QStringLiteral("2024"), vystup});
    EXPECT_EQ(exp.kod, 0) << exp.vystup.toStdString() << exp.chyby.toStdString();
    EXPECT_TRUE(exp.vystup.contains(QStringLiteral("soubor ") + vystup)) << exp.vystup.toStdString();
    EXPECT_TRUE(exp.vystup.contains(QStringLiteral("postup: probíhá export dat v sekci 2 ..."))) << exp.vystup.toStdString();
    QFile v(vystup);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    const QString obsah = QString::fromUtf8(v.readAll());
    // The amount imported as "2" is written with six decimals, so the check compares text and not
    // a number.
    EXPECT_TRUE(obsah.contains(QStringLiteral("<kod>200301</kod>"))) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains(QStringLiteral("<celkem>2.000000</celkem>"))) << obsah.toStdString();

    // An unknown subject: the error, no file.
    const QString jiny = dir.filePath(QStringLiteral("jiny.xml"));
    // The import into this database assigned only the numbers 1 and 2, so 999 cannot exist.
    const TBeh chyba = spustDriver({QStringLiteral("export"), QStringLiteral("prod"), cesta, QStringLiteral("999"),
                              QStringLiteral("osAktualneNastaveny"), QStringLiteral("2024"), jiny});
    EXPECT_EQ(chyba.kod, 1);
    EXPECT_TRUE(chyba.chyby.contains(QStringLiteral("Nebyl nalezen subjekt s ID = 999!"))) << chyba.chyby.toStdString();
    EXPECT_FALSE(QFile::exists(jiny));
}

}  // namespace

// "tisk": a report file's print form into a PDF, without a host program; a file that is
// no report is refused with the reader's reason.
TEST(Datasety, PrintOfAReportFileIntoAPdf) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("prod.xml"));
    {
        QFile s(f);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(kZprava);
    }
    const QString pdf = dir.filePath(QStringLiteral("tisk/prod.pdf"));
    // The target folder is made beforehand; the driver's own code only turns the path into an
    // absolute one.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("tisk"))));
    const TBeh t = spustDriver({QStringLiteral("tisk"), f, pdf});
    EXPECT_EQ(t.kod, 0) << t.vystup.toStdString() << t.chyby.toStdString();
    EXPECT_TRUE(t.vystup.contains(QStringLiteral("soubor ") + pdf)) << t.vystup.toStdString();
    ASSERT_TRUE(QFileInfo(pdf).isFile());
    // pdftotext must be installed: if it cannot start or needs more than 60 seconds,
    // waitForFinished returns false and the test stops. The final "-" sends the text to standard
    // output, in the encoding that fromUtf8 expects.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString obsah = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(obsah.contains(QStringLiteral("Firma s.r.o."))) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains(QStringLiteral("200301"))) << obsah.toStdString();

    const QString jiny = dir.filePath(QStringLiteral("jiny.xml"));
    {
        QFile s(jiny);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        // Well-formed XML with a version attribute but an unknown root, so the refusal concerns
        // the form and not the syntax.
        s.write("<nic version=\"2024\"/>");
    }
    const TBeh n = spustDriver({QStringLiteral("tisk"), jiny, dir.filePath(QStringLiteral("jiny.pdf"))});
    EXPECT_NE(n.kod, 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("jiny.pdf"))));
    EXPECT_FALSE(n.chyby.isEmpty()) << "the reason on standard error";
    // Three arguments pass the general check in main but not the command's own, which wants
    // exactly four.
    EXPECT_EQ(spustDriver({QStringLiteral("tisk"), f}).kod, 1) << "without the PDF: the usage";
}
