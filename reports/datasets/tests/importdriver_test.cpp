// The import through the driver ("datasety import") where the database or the report
// stands in its way: waste numbers a second import would give that are taken (in both
// layouts, also in a later part of a report whose lines are written in parts), the
// landfill's cadastral area a new database lacks, and a value the database's character
// set cannot hold. Each ends with a Czech refusal, exit code 1, and every row of every
// table as it was before the import.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "../../../framework/tests/NamedTestDb.h"
#include "DIdedi.h"
#include "DriverTestUtil.h"
#include "UlozeneTestUtil.h"
#include "fixtures/DatasetyDb.h"
#include "uDS2012.h"

namespace {

using datasetytest::spustDriver;
using datasetytest::TBeh;

const QString kUkazka = QStringLiteral(NERTA_SOURCE_ROOT "/reports/datasets/tests/ukazka/");

std::unique_ptr<db::Database> pripoj(const QString& pCesta) {
    auto d = std::make_unique<db::Database>();
    d->setDatabaseName(pCesta);
    d->setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password="), QStringLiteral("lc_ctype=WIN1250")});
    d->open();
    return d;
}

// Every row of every user table (the database closed again for the driver).
std::map<QString, QStringList> obsah(const QString& pCesta) {
    std::unique_ptr<db::Database> d = pripoj(pCesta);
    auto o = ulozenetest::obsahTabulek(*d);
    d->defaultTransaction()->rollback();
    d->close();
    return o;
}

QString hodnota(const QString& pCesta, const QString& pSql) {
    std::unique_ptr<db::Database> d = pripoj(pCesta);
    const QString h = DIdedi::DA_SqlGetString(pSql, d.get());
    d->close();
    return h;
}

void proved(const QString& pCesta, const QString& pSql) {
    std::unique_ptr<db::Database> d = pripoj(pCesta);
    db::Transaction t(d.get());
    t.start();
    for (const QString& prikaz : pSql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        db::Query q(&t);
        q.setSql(prikaz);
        q.execQuery();
    }
    t.commit();
    d->close();
}

TBeh novaDb(const QString& pCesta) { return spustDriver({QStringLiteral("novadb"), pCesta}); }

// The database an import goes into, in the folder pDir: the main one made by the driver
// (dbtlm.fdb) or a shared one (vazivir.fdb, its connection closed while the driver works
// on it and opened again before it is dropped). An empty path when the driver failed.
struct TCil {
    std::unique_ptr<NamedTestDb> sdilena;
    QString cesta;
    ~TCil() {
        if (sdilena) sdilena->db().open();
    }
};

std::unique_ptr<TCil> cil(bool pHlavni, const QTemporaryDir& pDir) {
    auto c = std::make_unique<TCil>();
    if (pHlavni) {
        const QString cesta = pDir.filePath(QStringLiteral("dbtlm.fdb"));
        const TBeh b = novaDb(cesta);
        EXPECT_EQ(b.kod, 0);
        if (b.kod == 0) c->cesta = cesta;
    } else {
        c->sdilena =
            std::make_unique<NamedTestDb>(QStringLiteral("vazivir.fdb"), fixtures::vazivirDatasetyScript(), pDir.path());
        c->cesta = c->sdilena->db().databaseName();
        c->sdilena->db().close();
    }
    return c;
}

TBeh importuj(const QString& pSoubor, const QString& pCesta) {
    return spustDriver({QStringLiteral("import"), pSoubor, pCesta});
}

void zapis(const QString& pSoubor, const QByteArray& pObsah) {
    QFile f(pSoubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(pObsah), pObsah.size());
}

QString precti(const QString& pSoubor) {
    QFile f(pSoubor);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pSoubor.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The same text in UTF-16 (little endian, with its byte-order mark) as its declaration
// says; a lone surrogate stays as it is.
QByteArray utf16(QString pText) {
    pText.replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"UTF-16\""));
    QByteArray b("\xFF\xFE", 2);
    for (const QChar c : pText) {
        b.append(char(c.unicode() & 0xFF));
        b.append(char(c.unicode() >> 8));
    }
    return b;
}

// The refusal of a driver's run: exit code 1, the Czech text, no engine's English, the
// import not reported done.
::testing::AssertionResult odmitnuto(const TBeh& pBeh, const QString& pText) {
    if (pBeh.kod != 1) return ::testing::AssertionFailure() << "exit code " << pBeh.kod << ": " << pBeh.chyby.toStdString();
    if (!pBeh.chyby.contains(pText))
        return ::testing::AssertionFailure() << "no \"" << pText.toStdString() << "\" in: " << pBeh.chyby.toStdString();
    for (const char* anglicky : {"violation", "PRIMARY", "constraint", "unknown"})
        if (pBeh.chyby.contains(QLatin1String(anglicky), Qt::CaseInsensitive))
            return ::testing::AssertionFailure() << "the engine's English: " << pBeh.chyby.toStdString();
    if (pBeh.vystup.contains(QStringLiteral("import dokončen")))
        return ::testing::AssertionFailure() << "done: " << pBeh.vystup.toStdString();
    return ::testing::AssertionSuccess();
}

const QString kKonec = QStringLiteral(" (například po dřívějším importu). Importujte hlášení do databáze, která ");

// A second import whose waste numbers a first import took, each layout: the main one
// (SUBJEKT/ODPEVI) and the shared one (FIRMA/ODPAD). On the main layout the first
// import's subjects are removed since (its waste records kept), so that only the waste
// numbers stand in the way (the subjects' own are refused first: NovaDb's test of a
// second import); on the shared layout the firms are found
// by their codes and passed over. The second import is refused in Czech, before anything
// is written, and every row stays as the first import left it.
TEST(ImportDriver, TakenWasteNumbersOfASecondImportAreRefused) {
    const QString jedno = QStringLiteral("chyba: Hlášení nelze importovat: databáze již používá číslo záznamu odpadu "
                                         "1, které import přiděluje odpadu hlášení") +
                          kKonec + QStringLiteral("toto číslo nepoužívá, například do nově založené.\n");
    const struct {
        const char* nazev;
        bool hlavni;
        const char* druhy;  // the second report
        const char* odpady;  // what the first import's waste rows hold
        const char* ocekavano;
    } pripady[] = {
        {"main, production after production", true, "prod2024.xml", "select list(ID_ODPEVI || ':' || KOD_ODP) from ODPEVI",
         "1:200301"},
        {"main, electrical equipment after production", true, "el2024.xml",
         "select list(ID_ODPEVI || ':' || KOD_ODP) from ODPEVI", "1:200301"},
        {"shared, production after production", false, "prod2024.xml",
         "select list(ODP_PORADI || ':' || ODP_KOD) from ODPAD", "1:200301"},
        {"shared, electrical equipment after production", false, "el2024.xml",
         "select list(ODP_PORADI || ':' || ODP_KOD) from ODPAD", "1:200301"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir dir;
        const auto db = cil(p.hlavni, dir);
        ASSERT_FALSE(db->cesta.isEmpty());
        const QString& cesta = db->cesta;
        const TBeh prvni = importuj(kUkazka + QStringLiteral("prod2024.xml"), cesta);
        ASSERT_EQ(prvni.kod, 0) << prvni.vystup.toStdString() << prvni.chyby.toStdString();
        ASSERT_EQ(hodnota(cesta, QString::fromLatin1(p.odpady)), QString::fromLatin1(p.ocekavano));
        if (p.hlavni) proved(cesta, QStringLiteral("delete from SUBJEKT"));
        const auto pred = obsah(cesta);
        const TBeh druhy = importuj(kUkazka + QLatin1String(p.druhy), cesta);
        EXPECT_TRUE(odmitnuto(druhy, jedno));
        EXPECT_TRUE(obsah(cesta) == pred);
        EXPECT_EQ(hodnota(cesta, QString::fromLatin1(p.odpady)), QString::fromLatin1(p.ocekavano));
    }
}

// A production report of many lines, written in parts of TDS2012::RadkuVCasti lines:
// one waste record of the database's own under a number of a later part. The import
// names every number it gives, and nothing of it stays: not the subjects, not the lines
// of the parts before.
TEST(ImportDriver, AWasteNumberTakenInALaterPartLeavesNothingOfTheImport) {
    const int radku = TDS2012::RadkuVCasti + 4;
    QString odpady;
    for (int i = 0; i < radku; ++i)
        odpady += QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu>"
                                 "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet><bilanceSeq>"
                                 "<kodZpusobuNakladani><kod>BN30</kod></kodZpusobuNakladani><mnozstviOdpadu><celkem>"
                                 "%1</celkem></mnozstviOdpadu></bilanceSeq></odpadSeq>")
                      .arg(i + 1);
    QString text = precti(kUkazka + QStringLiteral("prod2024.xml"));
    const qsizetype od = text.indexOf(QStringLiteral("<odpadSeq>")), po = text.lastIndexOf(QStringLiteral("</odpadSeq>"));
    ASSERT_TRUE(od > 0 && po > od);
    text.replace(od, po + 11 - od, odpady);
    const QString vic =
        QStringLiteral("chyba: Hlášení nelze importovat: databáze již používá čísla záznamů odpadů 1 až %1, která import "
                       "přiděluje odpadům hlášení")
            .arg(radku) +
        kKonec + QStringLiteral("tato čísla nepoužívá, například do nově založené.\n");
    const qint64 obsazene = TDS2012::RadkuVCasti + 2;
    const struct {
        const char* nazev;
        bool hlavni;
        QString radek;  // the database's own waste record
    } pripady[] = {
        {"main", true,
         QStringLiteral("insert into ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP) values (%1, 900, '200301')").arg(obsazene)},
        {"shared", false,
         QStringLiteral("insert into ODPAD (ODP_PORADI, ODP_ROK, ODP_KOD) values (%1, 2024, '200301')").arg(obsazene)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir dir;
        const QString soubor = dir.filePath(QStringLiteral("velke.xml"));
        zapis(soubor, text.toUtf8());
        const auto db = cil(p.hlavni, dir);
        ASSERT_FALSE(db->cesta.isEmpty());
        const QString& cesta = db->cesta;
        proved(cesta, p.radek);
        const auto pred = obsah(cesta);
        EXPECT_TRUE(odmitnuto(importuj(soubor, cesta), vic));
        EXPECT_TRUE(obsah(cesta) == pred);
        // The report imports whole into a database that holds none of its numbers.
        proved(cesta, p.hlavni ? QStringLiteral("delete from ODPEVI") : QStringLiteral("delete from ODPAD"));
        const TBeh b = importuj(soubor, cesta);
        EXPECT_EQ(b.kod, 0) << b.chyby.toStdString();
        EXPECT_EQ(hodnota(cesta, p.hlavni ? QStringLiteral("select count(*) || ' ' || max(ID_ODPEVI) from ODPEVI")
                                          : QStringLiteral("select count(*) || ' ' || max(ODP_PORADI) from ODPAD")),
                  QStringLiteral("%1 %1").arg(radku));
    }
}

// The landfill report in a new database: the cadastral area of its site's ZÚJ is a
// code-book row the new database does not hold (no source of that code-book is on this
// machine). The import is refused in Czech, naming the ZÚJ whose cadastral area is
// missing, and stores nothing: neither the reporter, nor its parameters, nor the
// landfill; its bank statement is not offered. With the code-book's row, the same report
// imports (the README's examples).
TEST(ImportDriver, ALandfillWithoutItsCadastralAreaIsRefusedAndStoresNothing) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("skladka-dbtlm.fdb"));
    ASSERT_EQ(novaDb(cesta).kod, 0);
    const auto pred = obsah(cesta);
    const TBeh b = importuj(kUkazka + QStringLiteral("skl2012.xml"), cesta);
    EXPECT_TRUE(odmitnuto(b, QStringLiteral("chyba: Podle ZÚJ '500054' nelze najít odpovídající katastr!\n")));
    EXPECT_FALSE(b.chyby.contains(QStringLiteral("bankovním výpisem"))) << b.chyby.toStdString();
    EXPECT_TRUE(obsah(cesta) == pred);
    proved(cesta, QStringLiteral("insert into KATASTR (KOD_KATAS, NUTS5, NAZEV) values ('727001', '500054', 'Staré Město')"));
    const TBeh s = importuj(kUkazka + QStringLiteral("skl2012.xml"), cesta);
    EXPECT_EQ(s.kod, 0) << s.chyby.toStdString();
    EXPECT_EQ(hodnota(cesta, QStringLiteral("select KOD_KATAS || ' ' || NUTS5 || ' ' || KOD_SKLADKA from ZARSKLADKA")),
              QStringLiteral("727001 500054 SK01"));
}

// A value the database (Windows-1250) cannot hold: an establishment named with a
// Norwegian and a Greek letter in a UTF-8 report, a lone surrogate in a UTF-16 report,
// of the production form (its lists walked from the file) and of the facility form (its
// document read whole). Refused in Czech naming the element's path and the character,
// nothing stored, where the database would have stored "?" for each.
TEST(ImportDriver, AValueTheDatabaseCannotHoldIsRefusedAndStoresNothing) {
    const QString prod = precti(kUkazka + QStringLiteral("prod2024.xml"));
    const QString zar = precti(kUkazka + QStringLiteral("zar2012.xml"));
    const QString ostred = QStringLiteral("Ørsted Δelta A/S");
    const QString osamely = QStringLiteral("Partner 7") + QChar(0xD800) + QLatin1Char('a');
    const struct {
        const char* nazev;
        QString text;
        QString puvodni, novy;
        bool vUtf16;
        const char* chyba;
    } pripady[] = {
        {"production, UTF-8", prod, QStringLiteral("<nazev>Dílna</nazev>"), ostred, false,
         "hodnota prvku sekce1/provozovna/nazev obsahuje znak „Ø“ (U+00D8), který databáze (Windows-1250) neuloží"},
        {"production, UTF-8, the Greek letter", prod, QStringLiteral("<nazev>Dílna</nazev>"),
         QStringLiteral("Orsted Δelta A/S"), false,
         "hodnota prvku sekce1/provozovna/nazev obsahuje znak „Δ“ (U+0394), který databáze (Windows-1250) neuloží"},
        {"production, UTF-16", prod, QStringLiteral("<nazev>Dílna</nazev>"), osamely, true,
         "hodnota prvku sekce1/provozovna/nazev obsahuje znak „?“ (U+D800), který databáze (Windows-1250) neuloží"},
        {"facility, UTF-8", zar, QStringLiteral("<nazev>Areál Horní</nazev>"), ostred, false,
         "hodnota prvku sekce1/provozovna/provozovna/nazev obsahuje znak „Ø“ (U+00D8), který databáze (Windows-1250) "
         "neuloží"},
        {"facility, UTF-16", zar, QStringLiteral("<nazev>Areál Horní</nazev>"), osamely, true,
         "hodnota prvku sekce1/provozovna/provozovna/nazev obsahuje znak „?“ (U+D800), který databáze (Windows-1250) "
         "neuloží"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir dir;
        const QString cesta = dir.filePath(QStringLiteral("dbtlm.fdb"));
        ASSERT_EQ(novaDb(cesta).kod, 0);
        QString text = p.text;
        ASSERT_TRUE(text.contains(p.puvodni));
        text.replace(p.puvodni, QStringLiteral("<nazev>%1</nazev>").arg(p.novy));
        const QString soubor = dir.filePath(QStringLiteral("hlaseni.xml"));
        zapis(soubor, p.vUtf16 ? utf16(text) : text.toUtf8());
        const auto pred = obsah(cesta);
        EXPECT_TRUE(odmitnuto(importuj(soubor, cesta), QStringLiteral("hlaseni.xml' nelze načíst: ") +
                                                           QString::fromUtf8(p.chyba)));
        EXPECT_TRUE(obsah(cesta) == pred);
        // The same report with the name the database can hold imports.
        text.replace(p.novy, QStringLiteral("Orsted Delta A/S"));
        zapis(soubor, p.vUtf16 ? utf16(text) : text.toUtf8());
        const TBeh b = importuj(soubor, cesta);
        EXPECT_EQ(b.kod, 0) << b.chyby.toStdString();
        EXPECT_EQ(hodnota(cesta, QStringLiteral("select count(*) from SUBJEKT where NAZEV1 = 'Orsted Delta A/S'")),
                  QStringLiteral("1"));
    }
}

// The facility report of 2012 without the element that tells a mobile facility imports
// through the driver (the facility stored as not mobile); one whose element holds no
// logical value is refused in Czech with its path and stores nothing.
TEST(ImportDriver, AFacilityWithoutItsMobileElementImports) {
    const QString zar = precti(kUkazka + QStringLiteral("zar2012.xml"));
    const QString prvek = QStringLiteral("<mobilniZarizeni>true</mobilniZarizeni>");
    ASSERT_TRUE(zar.contains(prvek));
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("zar.xml"));
    const QString cesta = dir.filePath(QStringLiteral("dbtlm.fdb"));
    ASSERT_EQ(novaDb(cesta).kod, 0);
    QString spatne = zar;
    zapis(soubor, spatne.replace(prvek, QStringLiteral("<mobilniZarizeni>ano</mobilniZarizeni>")).toUtf8());
    const auto pred = obsah(cesta);
    EXPECT_TRUE(odmitnuto(importuj(soubor, cesta),
                          QStringLiteral("chyba: Hlášení nelze importovat: prvek „mobilniZarizeni“ "
                                         "(/F_ODP_ZAR/sekce4/mobilniZarizeni) má hodnotu „ano“, která není logickou "
                                         "hodnotou (true, false, 1 nebo 0).\n")));
    EXPECT_TRUE(obsah(cesta) == pred);
    QString bez = zar;
    zapis(soubor, bez.remove(prvek).toUtf8());
    const TBeh b = importuj(soubor, cesta);
    EXPECT_EQ(b.kod, 0) << b.chyby.toStdString();
    EXPECT_EQ(hodnota(cesta, QStringLiteral("select MOBILNI || ' ' || KOD_IDENT || ' ' || KOD_ZARIZ from ZARIZENI")),
              QStringLiteral("0 CZA00456 ZAR1"));
}

}  // namespace
