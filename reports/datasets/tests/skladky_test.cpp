// Landfill parameters: reading, storing with the bank-statement copy, copying it out
// and copying a subject's parameters to an operating unit.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BoxyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "fixtures/DatasetyDb.h"
#include "uDASkladky.h"
#include "TestRoot.h"

namespace {

// Boxes answered (IDOK) and remembered.
using Boxy = datasetytest::BoxyOk;

// Each test gets its own database built from the script and drives it through sub. Values go in
// through UlozeniParametru and are checked by NacteniParametru, by VykopirovaniPrilohyZDB or by
// plain SQL in hodnota().
class Skladky : public ::testing::Test {
  protected:
    // TMPDIR is changed in the body, after all members exist, so tmp itself is still created in
    // the ordinary temporary folder and only the code under test works below it.
    Skladky() : tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript()) {
        // The work folder of the copies goes below the test's own folder.
        env.set("TMPDIR", tmp.path().toUtf8());
    }
    // This body runs before the members are destroyed, so a transaction still open is ended while
    // its database exists.
    ~Skladky() override {
        if (tlm.db().defaultTransaction()->active()) tlm.db().defaultTransaction()->commit();
    }
    // Returns the full path. The local QFile closes on return, so the bytes are on disk before a
    // caller hands the path on. EXPECT is used because ASSERT only compiles in functions returning
    // void.
    QString soubor(const QString& jmeno, const QByteArray& obsah) {
        const QString p = tmp.filePath(jmeno);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return p;
    }
    QString hodnota(const QString& sql) { return DIdedi::DA_SqlGetString(sql, &tlm.db(), QStringLiteral("<žádný>")); }
    // Declared first and so destroyed last: the database and the environment guard are gone before
    // the folder is removed.
    QTemporaryDir tmp;
    nerta::testing::EnvGuard env;
    NamedTestDb tlm;
    TSkladkySub sub;
};

TEST_F(Skladky, EmptyReadAndNothingForNoOwner) {
    Boxy boxy;
    TParametrySkladky p = sub.NacteniParametru(&tlm.db(), 5, 2023);
    EXPECT_TRUE(p.Tab1.IsEmpty);
    EXPECT_TRUE(p.Tab2.IsEmpty);
    EXPECT_TRUE(p.Tab2.AllZero());
    // A fraction below one must count as a value; a check that cut to whole numbers would see 0
    // here.
    p.Tab2.KOM_ZAK_UHRAZENE = 0.5;
    EXPECT_FALSE(p.Tab2.AllZero());
    // p now holds a nonzero value, so the empty table below comes from the missing owner or year
    // and not from empty data. Both calls still report success.
    EXPECT_TRUE(sub.UlozeniParametru(p, &tlm.db(), 0, 2023));
    EXPECT_TRUE(sub.UlozeniParametru(p, &tlm.db(), 5, 0));
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from SKLADKA_TAB2")), QStringLiteral("0"));
    EXPECT_TRUE(boxy.texty.isEmpty());
}

TEST_F(Skladky, StoredAndReadBack) {
    Boxy boxy;
    TParametrySkladky p;
    // Four decimals have to survive: a column rounding to two would give back 12345.68.
    p.Tab1.FinRezerva = 12345.6789;
    p.Tab1.Viceskupinova = true;
    p.Tab1.VS_SIO_VK_M3 = 1000;
    p.Tab1.PrilohaNazevSouboru = soubor(QStringLiteral("vypis.pdf"), "%PDF obsah");
    p.Tab2.NEB_ULOZENYCH = 1.5;
    ASSERT_TRUE(sub.UlozeniParametru(p, &tlm.db(), 5, 2023));
    TParametrySkladky r = sub.NacteniParametru(&tlm.db(), 5, 2023);
    EXPECT_FALSE(r.Tab1.IsEmpty);
    EXPECT_FALSE(r.Tab2.IsEmpty);
    EXPECT_DOUBLE_EQ(r.Tab1.FinRezerva, 12345.6789);
    EXPECT_TRUE(r.Tab1.Viceskupinova);
    EXPECT_EQ(r.Tab1.VS_SIO_VK_M3, 1000);
    // The full path went in, but only the file name is kept.
    EXPECT_EQ(r.Tab1.PrilohaNazevSouboru, QStringLiteral("vypis.pdf"));
    EXPECT_DOUBLE_EQ(r.Tab2.NEB_ULOZENYCH, 1.5);

    // A name whose file is gone keeps the stored copy; reading the file can be refused.
    p.Tab1.PrilohaNazevSouboru = tmp.filePath(QStringLiteral("jiny.pdf"));
    // jiny.pdf does not exist yet, so this save changes the stored name and leaves the bytes read
    // from vypis.pdf.
    ASSERT_TRUE(sub.UlozeniParametru(p, &tlm.db(), 5, 2023));
    QString cesta;
    ASSERT_TRUE(sub.VykopirovaniPrilohyZDB(&tlm.db(), 5, 2023, cesta));
    EXPECT_EQ(QFileInfo(cesta).fileName(), QStringLiteral("jiny.pdf"));
    // Holds only if the copy is written below the TMPDIR set by the fixture.
    EXPECT_TRUE(cesta.startsWith(tmp.path()));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF obsah"));
    // Now the file does exist with other content, so the unchanged bytes read below are due to the
    // last argument, false, and not to a missing file.
    p.Tab1.PrilohaNazevSouboru = soubor(QStringLiteral("jiny.pdf"), "jiný obsah");
    ASSERT_TRUE(sub.UlozeniParametru(p, &tlm.db(), 5, 2023, false));
    ASSERT_TRUE(sub.VykopirovaniPrilohyZDB(&tlm.db(), 5, 2023, cesta));
    QFile g(cesta);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray("%PDF obsah"));

    // An empty name removes the copy.
    p.Tab1.PrilohaNazevSouboru.clear();
    ASSERT_TRUE(sub.UlozeniParametru(p, &tlm.db(), 5, 2023));
    // Name and content are folded into one text. Both null gives "--"; an empty but non-null name
    // would give "-", and content left behind would end in "+".
    EXPECT_EQ(hodnota(QStringLiteral("select coalesce(PRILOHA_NAZEV_SOUBORU, '-') || (case when PRILOHA is null then "
                                     "'-' else '+' end) from SKLADKA_TAB1")),
              QStringLiteral("--"));
    // The row exists, so the call succeeds even without a stored copy and falls back to a fixed
    // file name. Subject 6 has no row: false, an emptied path and no message box.
    ASSERT_TRUE(sub.VykopirovaniPrilohyZDB(&tlm.db(), 5, 2023, cesta));
    EXPECT_EQ(QFileInfo(cesta).fileName(), QStringLiteral("priloha"));
    EXPECT_FALSE(sub.VykopirovaniPrilohyZDB(&tlm.db(), 6, 2023, cesta));
    EXPECT_TRUE(cesta.isEmpty());
    EXPECT_TRUE(boxy.texty.isEmpty());
}

TEST_F(Skladky, StoredNamesNeverLeaveTheFolder) {
    Boxy boxy;
    // Inserted by SQL because saving through UlozeniParametru cuts the path off the name, so such
    // values would not reach the table that way.
    tlm.exec(QStringLiteral("INSERT INTO SKLADKA_TAB1 (ID_SUB, ROK, PRILOHA_NAZEV_SOUBORU) VALUES (7, 2023, "
                            "'../../venku.txt');"
                            "INSERT INTO SKLADKA_TAB1 (ID_SUB, ROK, PRILOHA_NAZEV_SOUBORU) VALUES (8, 2023, '..')"));
    QString cesta;
    ASSERT_TRUE(sub.VykopirovaniPrilohyZDB(&tlm.db(), 7, 2023, cesta));
    EXPECT_EQ(QFileInfo(cesta).fileName(), QStringLiteral("venku.txt"));
    EXPECT_TRUE(QFileInfo(cesta).absolutePath().endsWith(QStringLiteral("SkladkaPriloha")));
    // The last part of ".." is ".." again, which names a folder and no file, so this ends in one
    // message and false.
    EXPECT_FALSE(sub.VykopirovaniPrilohyZDB(&tlm.db(), 8, 2023, cesta));
    ASSERT_EQ(boxy.texty.size(), 1);
    EXPECT_TRUE(boxy.texty[0].startsWith(QStringLiteral("Chyba při ukládání přílohy.\r\n")));
}

TEST_F(Skladky, FailingPartTwoUndoesPartOne) {
    Boxy boxy;
    // SET TERM is needed because the trigger body contains semicolons. The trigger refuses only
    // the value 666, so part one can be written without error.
    tlm.exec(QStringLiteral("SET TERM ^ ;\nCREATE EXCEPTION E_TEST 'nelze'^\nCREATE TRIGGER T2_BI FOR SKLADKA_TAB2 "
                            "BEFORE INSERT AS BEGIN IF (NEW.NEB_ULOZENYCH = 666) THEN EXCEPTION E_TEST; END^\nSET TERM ; ^"));
    TParametrySkladky p;
    p.Tab1.JS_OZNACENI = QStringLiteral("S1");
    p.Tab2.NEB_ULOZENYCH = 666;
    EXPECT_FALSE(sub.UlozeniParametru(p, &tlm.db(), 5, 2023));
    ASSERT_EQ(boxy.texty.size(), 1);
    EXPECT_TRUE(boxy.texty[0].startsWith(QStringLiteral("Chyba při ukládání parametrů skládky.\r\n")));
    // The table started empty, so a part one left in place would show as 1.
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from SKLADKA_TAB1")), QStringLiteral("0"));
}

TEST_F(Skladky, CopiedToAnOperatingUnit) {
    Boxy boxy;
    TParametrySkladky p;
    p.Tab1.JS_OZNACENI = QStringLiteral("S1");
    p.Tab1.PrilohaNazevSouboru = soubor(QStringLiteral("vypis.pdf"), "obsah");
    p.Tab2.OST_ULOZENYCH = 3;
    ASSERT_TRUE(sub.UlozeniParametru(p, &tlm.db(), 5, 2023));
    // A row of the unit for another year, there to show further down that copying 2023 leaves 2022
    // alone.
    tlm.exec(QStringLiteral("INSERT INTO SKLADKA_TAB2_PC (ID_SUB, ROK, OST_ULOZENYCH) VALUES (9, 2022, 1)"));
    TSkladkyPc pc;
    // The source subject comes first, the target unit second; swapping 5 and 9 would copy the
    // other way.
    pc.NacistZeSubjektu(&tlm.db(), 5, 9, 2023);
    const TParametrySkladky r = pc.NacteniParametru(&tlm.db(), 9, 2023);
    EXPECT_EQ(r.Tab1.JS_OZNACENI, QStringLiteral("S1"));
    EXPECT_DOUBLE_EQ(r.Tab2.OST_ULOZENYCH, 3);
    QString cesta;
    ASSERT_TRUE(pc.VykopirovaniPrilohyZDB(&tlm.db(), 9, 2023, cesta));
    // A subject without rows of the year leaves the unit without them.
    pc.NacistZeSubjektu(&tlm.db(), 6, 9, 2023);
    // The rows copied a moment ago are gone, so the target year is cleared even when the source
    // has nothing to put there.
    EXPECT_TRUE(pc.NacteniParametru(&tlm.db(), 9, 2023).Tab1.IsEmpty);
    EXPECT_FALSE(pc.NacteniParametru(&tlm.db(), 9, 2022).Tab2.IsEmpty);
    EXPECT_TRUE(boxy.texty.isEmpty());
}

}  // namespace
