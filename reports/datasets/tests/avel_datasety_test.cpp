// The command-line driver exports the vehicle-wreck and electrical-equipment forms
// through the plain preparation; the vehicle lists come from the stored rows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "DriverTestUtil.h"
#include "XmlCteni.h"
#include "fixtures/DatasetyVrakyDb.h"

namespace {

using datasetytest::TBeh;
using datasetytest::spustDriver;

// Subject 2 is the establishment the test exports, subject 1 its seat (ID_SUBSID 1) and subject 3
// the partner of both movements. ODPEVI row 1 is an intake of two wrecks whose make is reached
// through ID_UPRES 7 in POVOLODP; row 2 is equipment of group 4. VRAK_LIST4_IMPORT has a row for
// 2024 while VRAK_LIST5_IMPORT gets none, and the checks on sections 4 and 5 rest on that
// difference.
const char* kData =
    "insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO) values "
    "(1, 1, '0', 'F', 'Vrakoviště s.r.o.', 'Dlouhá 12', 'Praha', '11000', '500054', 4711);"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO, ICZ) values "
    "(2, 1, 'CZA00007', 'F', 'Drtírna', 'Krátká 5', 'Praha', '11000', '500054', 4711, 'CZA00007');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO) values "
    "(3, 3, '0', 'F', 'Kovošrot a.s.', 'Polní 7', 'Praha', '11000', '500054', 1234);"
    "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('160104', 'Autovraky', 'N');"
    "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('200135', 'Vyřazená zařízení', 'N');"
    "insert into POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES, UPRES) values (2, '160104', 'N', 7, 'Škoda');"
    "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, ID_UPRES, KOD_NAKL, VRAK_DRUH, MN_KUS, MN_PLUS, "
    "DATUM) values (1, 2, 3, '160104', 'N', 7, 'BN30', 'V', 2, 1.5, '2024-04-01');"
    "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, ELEKTROSKUP, MN_PLUS, DATUM) values "
    "(2, 2, 3, '200135', 'N', 'BN30', '4', 0.75, '2024-05-01');"
    "insert into VRAK_LIST4_IMPORT (ID_SUB, ROK, POCET_AUTOVRAKU, HMOTNOST_CELKEM, OPETOVNE_VYUZITI) values "
    "(2, 2024, 2, 1.9, 85.5)";

// Both exports run over the same stored rows. The test hands over no prepared table, so what the
// forms contain has to come from ODPEVI and the tables it points to.
TEST(DatasetyAvEl, ExportsBothForms) {
    QTemporaryDir dir;
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyVrakyDbScript());
    tlm.exec(QString::fromUtf8(kData));
    const QString db = tlm.db().databaseName();
    // The name is read first and the connection then closed, because the driver gets the database
    // only by this name and opens it for itself.
    tlm.db().close();

    const QString av = dir.filePath(QStringLiteral("av.xml"));
    // The arguments after the command are the form, the database, the ID of the subject, the
    // scope, the year and the target file.
    const TBeh a = spustDriver({QStringLiteral("export"), QStringLiteral("prod_av"), db, QStringLiteral("2"),
                          QStringLiteral("osAktualneNastaveny"), QStringLiteral("2024"), av});
    ASSERT_EQ(a.kod, 0) << a.vystup.toStdString() << a.chyby.toStdString();
    EXPECT_TRUE(a.vystup.contains(QStringLiteral("soubor ") + av)) << a.vystup.toStdString();
    EXPECT_TRUE(a.vystup.contains(QStringLiteral("postup: probíhá export dat v sekci 4 ...")));
    {
        datasetytest::TXmlCteni x(av);
        ASSERT_TRUE(x.nacteno());
        // The make stored as "Škoda" is written as the code SKODA; the count below it is MN_KUS of
        // the same row.
        EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce2/odpadList2Seq/tovarniZnackaAutovraku")),
                  QStringLiteral("SKODA"));
        EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce2/odpadList2Seq/bilanceSeq/pocetKusuSesbiranychAutovraku")),
                  QStringLiteral("2"));
        // The three values of section 4 are those of the VRAK_LIST4_IMPORT row: 2, 1.9 and 85.5.
        EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce4/pocetAHmotnost/pocetVybranychAutovraku")),
                  QStringLiteral("2"));
        EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce4/pocetAHmotnost/celkovaHmotnost")), QStringLiteral("1.9"));
        EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce4/plneniCilu/opetovnePouzitiAVyuziti")),
                  QStringLiteral("85.5"));
        // No row was stored in VRAK_LIST5_IMPORT, so the section is left out altogether, not
        // written with zeros.
        EXPECT_EQ(x.pocet(QStringLiteral("/F_ODP_PROD_AV/sekce5")), 0);
    }

    const QString el = dir.filePath(QStringLiteral("el.xml"));
    const TBeh e = spustDriver({QStringLiteral("export"), QStringLiteral("prod_el"), db, QStringLiteral("2"),
                          QStringLiteral("osAktualneNastaveny"), QStringLiteral("2024"), el});
    ASSERT_EQ(e.kod, 0) << e.vystup.toStdString() << e.chyby.toStdString();
    datasetytest::TXmlCteni y(el);
    // The equipment form lists the vehicle waste too. The codes come in ascending order, so
    // odpadSeq[2] in the checks below is 200135 (XPath counts from 1).
    EXPECT_EQ(y.texty(QStringLiteral("/F_ODP_PROD_EL/sekce2/odpadSeq/katalogoveCisloOdpadu/kod")),
              QStringList({"160104", "200135"}));
    EXPECT_EQ(y.text(QStringLiteral("/F_ODP_PROD_EL/sekce2/odpadSeq[2]/oznaceniSkupiny")), QStringLiteral("4"));
    EXPECT_EQ(y.text(QStringLiteral("/F_ODP_PROD_EL/sekce2/odpadSeq[2]/bilanceSeq/mnozstviOdpadu/celkem")),
              QStringLiteral("0.750000"));
}

}  // namespace
