// The driver's new database ("datasety novadb"): the product's layout that every import
// takes, checked against the layouts each form's tests build their databases from and by
// an import of each form's example report of the README into a fresh database; a name is
// judged by the rule the data sets tell a database's layout by; a second import of a
// report into the same database is refused in Czech before anything is stored.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "DIdedi.h"
#include "DriverTestUtil.h"
#include "fixtures/DatasetyVrakyDb.h"
#include "fixtures/DopravceDb.h"
#include "fixtures/KompostDb.h"
#include "fixtures/Zarizeni2015Db.h"

namespace {

using datasetytest::spustDriver;
using datasetytest::TBeh;

const QString kUkazka = QStringLiteral(NERTA_SOURCE_ROOT "/reports/datasets/tests/ukazka/");

// Every column of every user table, as "TABLE.COLUMN type length scale" (a column one
// form's layout makes NOT NULL, as the facilities' approved wastes, may be nullable in
// another's).
QSet<QString> sloupce(db::Database& pDb) {
    db::Transaction* tr = pDb.defaultTransaction();
    if (!tr->active()) tr->start();
    db::Query q(tr);
    q.setSql(QStringLiteral(
        "select trim(rf.RDB$RELATION_NAME) || '.' || trim(rf.RDB$FIELD_NAME) || ' ' || f.RDB$FIELD_TYPE || ' ' || "
        "coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH) || ' ' || coalesce(f.RDB$FIELD_SCALE, 0) "
        "from RDB$RELATION_FIELDS rf join RDB$RELATIONS r on r.RDB$RELATION_NAME = "
        "rf.RDB$RELATION_NAME join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where "
        "coalesce(r.RDB$SYSTEM_FLAG, 0) = 0"));
    QSet<QString> s;
    for (q.execQuery(); !q.eof(); q.next()) s.insert(q.asString(0));
    return s;
}

TBeh novaDb(const QString& pCesta) { return spustDriver({QStringLiteral("novadb"), pCesta}); }

QString hodnota(const QString& pCesta, const QString& pSql) {
    db::Database d;
    d.setDatabaseName(pCesta);
    d.setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password="), QStringLiteral("lc_ctype=WIN1250")});
    d.open();
    const QString h = DIdedi::DA_SqlGetString(pSql, &d);
    d.close();
    return h;
}

void proved(const QString& pCesta, const QString& pSql) {
    db::Database d;
    d.setDatabaseName(pCesta);
    d.setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password="), QStringLiteral("lc_ctype=WIN1250")});
    d.open();
    db::Transaction t(&d);
    t.start();
    db::Query q(&t);
    q.setSql(pSql);
    q.execQuery();
    t.commit();
    d.close();
}

// Every table and column that a form's tests store into (the layouts their imports are
// checked against, column by column) is in the new database, of the same type, length
// and scale.
TEST(NovaDb, HoldsEveryTableAndColumnTheFormsWrite) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("dbtlm.fdb"));
    const TBeh b = novaDb(cesta);
    ASSERT_EQ(b.kod, 0) << b.chyby.toStdString();
    db::Database d;
    d.setDatabaseName(cesta);
    d.setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password="), QStringLiteral("lc_ctype=WIN1250")});
    d.open();
    const QSet<QString> nova = sloupce(d);
    d.close();
    const struct {
        const char* nazev;
        QString (*skript)();
    } formulare[] = {
        {"produkce, elektrozařízení", fixtures::datasetyDbScript},
        {"autovraky se seznamy 4 a 5", fixtures::datasetyVrakyDbScript},
        {"dopravci", fixtures::dopravceDbScript},
        {"kompostárny", fixtures::kompostDbScript},
        {"skládky a zařízení 2012 a 2015", fixtures::zarizeni2015DbScript},
    };
    for (const auto& f : formulare) {
        SCOPED_TRACE(f.nazev);
        NamedTestDb t(QStringLiteral("dbtlm.fdb"), f.skript());
        QStringList chybi;
        for (const QString& s : sloupce(t.db()))
            if (!nova.contains(s)) chybi << s;
        chybi.sort();
        EXPECT_TRUE(chybi.isEmpty()) << chybi.join(QLatin1Char('\n')).toStdString();
    }
}

// Each form's example report, imported into a fresh new database: the import ends well
// and stores what the form writes beyond the subjects. The landfill import looks up the
// cadastral area of its site's ZÚJ, a code-book row the new database does not hold.
TEST(NovaDb, EveryExampleReportImportsIntoAFreshDatabase) {
    const struct {
        const char* soubor;
        QStringList volby;
        const char* dotaz;  // what the form stores, as one text
        const char* ocekavano;
        const char* ciselnik = nullptr;  // a code-book row the import reads
    } pripady[] = {
        {"prod2024.xml", {}, "select KOD_ODP || ' ' || MN_PLUS from ODPEVI", "200301 2.000000"},
        {"av2024.xml", {QStringLiteral("--typevi"), QStringLiteral("4")},
         "select l4.POCET_AUTOVRAKU || ' ' || l4.HMOTNOST_CELKEM || ' ' || l5.HMOTNOST_CELKEM || ' ' || "
         "l5.TEZKAFRAKCE_ODT from VRAK_LIST4_IMPORT l4 join VRAK_LIST5_IMPORT l5 on l5.ID_SUB = l4.ID_SUB",
         "8 12.346 7.000 2.500"},
        {"el2024.xml", {}, "select KOD_ODP || ' ' || ELEKTROSKUP || ' ' || MN_PLUS from ODPEVI", "200135 4 2.500000"},
        {"skl2012.xml", {}, "select KOD_SKLADKA || ' ' || cast(KAPPROJ as numeric(18, 1)) || ' ' || cast(FINREZ as numeric(18, 1)) "
         "from ZARSKLADKA", "SK01 1300.5 1000.5",
         "insert into KATASTR (KOD_KATAS, NUTS5, NAZEV) values ('727001', '500054', 'Staré Město')"},
        {"zar2012.xml", {},
         "select z.KOD_ZARIZ || ' ' || cast(z.KAPPROJ as numeric(18, 1)) || ' ' || (select list(KOD_ODP || KTG, ',') from "
         "(select KOD_ODP, KTG from SCHVALODP order by KOD_ODP)) from ZARIZENI z",
         "ZAR1 1500.5 170101O,170106N"},
        {"zar2016.xml", {}, "select NAZEV1 || ' ' || ICO from SUBJEKT", "Recyklace s.r.o. 4717"},
        {"do2014.xml", {}, "select DOP_NAZEV || ' ' || DOP_OKEC || ' ' || POCVOZ || ' ' || DOP_POCVOZ from DOPRAVCE",
         "Garáže Polní 49410 5 12"},
        {"do2016.xml", {}, "select DOP_NAZEV || ' ' || DOP_ULICE from DOPRAVCE", "Přeprava s.r.o. Dlouhá 12"},
        {"kompost2021.xml", {},
         "select o.KOB_ICO || ' ' || o.KOB_ZUJ || ' ' || p.KPR_MNOZ from KOMPOST_OBCE o join KOMPOST_PRIJEM p on "
         "p.KPR_IDSUB = o.KOB_IDSUB",
         "201 500054 12.5000"},
    };
    QTemporaryDir dir;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        const QString cesta =
            dir.filePath(QStringLiteral("%1-dbtlm.fdb").arg(QString::fromLatin1(p.soubor).section(QLatin1Char('.'), 0, 0)));
        const TBeh b = novaDb(cesta);
        ASSERT_EQ(b.kod, 0) << b.chyby.toStdString();
        if (p.ciselnik) proved(cesta, QString::fromUtf8(p.ciselnik));
        const TBeh i = spustDriver(QStringList{QStringLiteral("import"), kUkazka + QLatin1String(p.soubor), cesta} +
                                   p.volby);
        EXPECT_EQ(i.kod, 0) << i.vystup.toStdString() << i.chyby.toStdString();
        EXPECT_TRUE(i.vystup.contains(QStringLiteral("import dokončen"))) << i.vystup.toStdString();
        EXPECT_EQ(hodnota(cesta, QString::fromUtf8(p.dotaz)), QString::fromUtf8(p.ocekavano));
    }
}

// One rule for a name: a name the new database is made under is one the import takes
// for the main database, and a name the import would refuse is refused before anything
// is made, in Czech.
TEST(NovaDb, ANameIsJudgedAsTheImportJudgesIt) {
    const struct {
        const char* nazev;
        bool prijata;
        const char* importNerekne = "Nepodporovaný typ databáze!";  // what the import refuses it with
    } nazvy[] = {
        {"dbtlm.fdb", true},      {"Kopie_DBTLM.FDB", true}, {"dbtlm2024.fdb", true},
        {"n_x.dbtlm.fdb", false}, {"data.fdb", false},       {"dbtl.m.fdb", false},
        // The shared user database: the import takes it for the other layout and looks for
        // its columns.
        {"vazivir.fdb", false, "Column unknown"},
    };
    QTemporaryDir dir;
    for (const auto& n : nazvy) {
        SCOPED_TRACE(n.nazev);
        const QString cesta = dir.filePath(QString::fromLatin1(n.nazev));
        const TBeh b = novaDb(cesta);
        if (n.prijata) {
            ASSERT_EQ(b.kod, 0) << b.chyby.toStdString();
            const TBeh i = spustDriver({QStringLiteral("import"), kUkazka + QStringLiteral("prod2024.xml"), cesta});
            EXPECT_EQ(i.kod, 0) << i.chyby.toStdString();
            QFile::remove(cesta);
            continue;
        }
        EXPECT_EQ(b.kod, 1);
        EXPECT_EQ(b.chyby, QStringLiteral("chyba: Název databáze %1 datové sady nepoznají jako hlavní databázi "
                                          "programu: název souboru musí před první tečkou obsahovat „dbtlm“.\n")
                               .arg(QString::fromLatin1(n.nazev)));
        EXPECT_FALSE(QFile::exists(cesta));
        // The import refuses a database of that name, though it has the layout.
        {
            QFile::remove(cesta);
            NamedTestDb t(QString::fromLatin1(n.nazev), fixtures::dopravceDbScript(), dir.path());
            t.db().close();
            const TBeh i = spustDriver({QStringLiteral("import"), kUkazka + QStringLiteral("prod2024.xml"), cesta});
            EXPECT_EQ(i.kod, 1);
            EXPECT_TRUE(i.chyby.contains(QString::fromUtf8(n.importNerekne))) << i.chyby.toStdString();
            t.db().open();
        }
    }
}

// A report imported a second time into the same database: the working numbers of its
// subjects are taken already. The import refuses it in Czech before it writes anything,
// naming what is in the way; the engine's key violation never reaches the user. A
// report of another form into that database is refused alike.
TEST(NovaDb, ASecondImportIntoTheSameDatabaseIsRefusedInCzech) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("dbtlm.fdb"));
    ASSERT_EQ(novaDb(cesta).kod, 0);
    const TBeh prvni = spustDriver({QStringLiteral("import"), kUkazka + QStringLiteral("prod2024.xml"), cesta});
    ASSERT_EQ(prvni.kod, 0) << prvni.chyby.toStdString();
    const QString pocty = QStringLiteral("select (select count(*) from SUBJEKT) || ' ' || (select count(*) from ODPEVI) "
                                         "|| ' ' || (select count(*) from SUB_PARAMS) || ' ' || (select count(*) from "
                                         "DOPRAVCE) from RDB$DATABASE");
    const QString poPrvnim = hodnota(cesta, pocty);
    EXPECT_EQ(poPrvnim.section(QLatin1Char(' '), 0, 1), QStringLiteral("2 1"));
    for (const char* soubor : {"prod2024.xml", "do2014.xml"}) {
        SCOPED_TRACE(soubor);
        const TBeh druhy = spustDriver({QStringLiteral("import"), kUkazka + QLatin1String(soubor), cesta});
        EXPECT_EQ(druhy.kod, 1);
        EXPECT_TRUE(druhy.chyby.contains(
            QStringLiteral("chyba: Hlášení nelze importovat: databáze již používá čísla subjektů 1 až 2, která import "
                           "přiděluje subjektům hlášení (například po dřívějším importu). Importujte hlášení do "
                           "databáze, která tato čísla nepoužívá, například do nově založené.\n")))
            << druhy.chyby.toStdString();
        for (const char* anglicky : {"violation", "PRIMARY", "constraint"})
            EXPECT_FALSE(druhy.chyby.contains(QLatin1String(anglicky), Qt::CaseInsensitive))
                << druhy.chyby.toStdString();
        EXPECT_EQ(hodnota(cesta, pocty), poPrvnim);
    }
}

}  // namespace
