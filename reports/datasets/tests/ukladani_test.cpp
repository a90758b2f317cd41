// Subjects and wastes of an import: the working tables and the writing into both
// database layouts.
#include <gtest/gtest.h>

#include "DbTime.h"
#include "BoxyTestUtil.h"
#include "DatasetyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "UlozeneTestUtil.h"
#include "fixtures/DatasetyDb.h"
#include "uDS2012.h"

namespace {

using datasetytest::TZkusebniDS;

// Boxes answered (IDOK) and remembered.
using Boxy = datasetytest::BoxyOk;

TDS2012Subjekt subjekt(const char* typ, qint32 ico, const char* kodPro, const char* zuj, const char* ulice,
                       qint64 partnerIndex) {
    TDS2012Subjekt s;
    s.Clear();
    s.subjekt.uTypSub = QString::fromLatin1(typ);
    s.subjekt.uICO = ico;
    s.subjekt.uKodPro = QString::fromLatin1(kodPro);
    s.subjekt.uNUTS5 = QString::fromLatin1(zuj);
    s.subjekt.uUlice = QString::fromUtf8(ulice);
    s.subjekt.uObec = QStringLiteral("Praha");
    s.subjekt.uPSC = QStringLiteral("11000");
    s.subjekt.uNazev1 = QStringLiteral("Firma %1").arg(partnerIndex);
    s.partnerIndex = partnerIndex;
    return s;
}

QString hodnota(db::Database& d, const QString& sql) {
    return DIdedi::DA_SqlGetString(sql, &d);
}

QVariant typovana(db::Database& d, const QString& sql) {
    db::Transaction t(&d);
    t.start();
    db::Query q(&t);
    q.setSql(sql);
    q.execQuery();
    const QVariant v = q.value(0);
    t.commit();
    return v;
}

TEST(Ukladani, OneRowPerSubject) {
    Boxy boxy;
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    TDS2012Subjekt a = subjekt("F", 4711, "0", "500054", "Dlouhá 1", 1);
    TDS2012Subjekt b = subjekt("F", 4711, "0", "500011", "Jinde 2", 2);
    ASSERT_TRUE(ds.p_ImportSubjektu(a));
    ASSERT_TRUE(ds.p_ImportSubjektu(b));
    EXPECT_EQ(memSub->recordCount(), 1);
    EXPECT_EQ(memPartIdxImp->recordCount(), 1);
    ASSERT_TRUE(memPartIdxImp->locate(QStringLiteral("partnerIndexOld"), 2));
    EXPECT_EQ(memPartIdxImp->value(QStringLiteral("partnerIndexNew")).toLongLong(), 1);
    EXPECT_EQ(a.subjekt.uIdSub, 1);
    EXPECT_EQ(a.subjekt.uIdSubSid, 1);

    TDS2012Subjekt c1 = subjekt("B", 0, "0", "500054", "", 3), c2 = subjekt("B", 0, "0", "500054", "", 4);
    ASSERT_TRUE(ds.p_ImportSubjektu(c1));
    ASSERT_TRUE(ds.p_ImportSubjektu(c2));
    EXPECT_EQ(memSub->recordCount(), 2);

    // A subject without IČO always gets a row of its own, its own seat.
    TDS2012Subjekt x1 = subjekt("X", 0, "7", "500054", "", 5);
    x1.subjekt.uKodStat = QStringLiteral("CZ");
    TDS2012Subjekt x2 = x1;
    x2.partnerIndex = 6;
    ASSERT_TRUE(ds.p_ImportSubjektu(x1));
    ASSERT_TRUE(ds.p_ImportSubjektu(x2));
    EXPECT_EQ(memSub->recordCount(), 4);
    ASSERT_TRUE(memSub->locate(QStringLiteral("partnerIndex"), 6));
    EXPECT_EQ(memSub->value(QStringLiteral("kodPro")).toString(), QStringLiteral("0"));
    EXPECT_EQ(memSub->value(QStringLiteral("idSubSid")), memSub->value(QStringLiteral("idSub")));
    EXPECT_TRUE(memSub->value(QStringLiteral("kodStat")).isNull());
    EXPECT_TRUE(boxy.texty.isEmpty());
}

TEST(Ukladani, EstablishmentsAlikeButForTheStreet) {
    Boxy boxy;
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    TDS2012Subjekt a = subjekt("F", 4711, "CZA00001", "500054", "Dlouhá 1", 1);
    a.subjekt.uIcz = QStringLiteral("CZA00001");
    TDS2012Subjekt b = a, c = a;
    b.subjekt.uUlice = QStringLiteral("DLOUHÁ 1");
    b.partnerIndex = 2;
    c.subjekt.uUlice = QStringLiteral("Krátká 9");
    c.partnerIndex = 3;
    ASSERT_TRUE(ds.p_ImportSubjektu(a));
    ASSERT_TRUE(ds.p_ImportSubjektu(b));  // letter case only
    EXPECT_EQ(memSub->recordCount(), 1);
    EXPECT_FALSE(ds.p_ImportSubjektu(c));
    ASSERT_EQ(boxy.texty.size(), 1);
    EXPECT_TRUE(boxy.texty[0].startsWith(QStringLiteral("V importovaných datech je nepřípustná duplicita subjektů. ")));
    EXPECT_TRUE(boxy.texty[0].contains(QStringLiteral("00004711, CZA00001, Firma 1, ZÚJ 500054. Adresa: Dlouhá 1, "
                                                      "Praha, 11000 \r\n00004711, CZA00001, Firma 1, ZÚJ 500054. "
                                                      "Adresa: Krátká 9, Praha, 11000 \r\n")))
        << boxy.texty[0].toStdString();
    EXPECT_EQ(memSub->recordCount(), 1);
}

class UkladaniDb : public ::testing::Test {
  protected:
    UkladaniDb()
        : tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript()),
          vaz(QStringLiteral("vazivir.fdb"), fixtures::vazivirDatasetyScript()) {}
    // A seat, its establishment and a partner firm, with two wastes.
    void naplnPracovniTabulky(TDS2012& ds) {
        TDS2012Subjekt sidlo = subjekt("M", 4711, "0", "500054", "Náves 1", -2);
        TDS2012Subjekt provoz = subjekt("F", 4711, "CZA00001", "500054", "Dvůr 2", -1);
        TDS2012Subjekt partner = subjekt("F", 123, "0", "500011", "Jinde 3", 1);
        partner.subjekt.uKodOkec = QStringLiteral("99999");
        ASSERT_TRUE(ds.p_ImportSubjektu(sidlo));
        provoz.subjekt.uIdSubSid = 0;
        ASSERT_TRUE(ds.p_ImportSubjektu(provoz));
        ASSERT_TRUE(ds.p_ImportSubjektu(partner));
        ASSERT_TRUE(memSub->locate(QStringLiteral("idSub"), provoz.subjekt.uIdSub));
        memSub->edit();
        memSub->setValue(QStringLiteral("idSubSid"), sidlo.subjekt.uIdSub);
        memSub->post();
        TDS2012Odpad o;
        o.Init();
        o.idSub = provoz.subjekt.uIdSub;
        o.idSubP = partner.subjekt.uIdSub;
        o.kodOdp = QStringLiteral("070199");
        o.ktg = QStringLiteral("O");
        o.kodNakl = QStringLiteral("BN30");
        o.mnPlus = 0;
        o.mnMinus = 2.5;
        o.upres = QStringLiteral("zbytky");
        ASSERT_TRUE(ds.p_ImportOdpadu(memOdp, o, provoz));
        o.kodOdp = QStringLiteral("200301");
        o.mnPlus = 1.25;
        o.mnMinus = 7;
        ASSERT_TRUE(ds.p_ImportOdpadu(memOdp, o, provoz));
    }
    NamedTestDb tlm;
    NamedTestDb vaz;
};

TEST_F(UkladaniDb, MainDatabaseLayout) {
    Boxy boxy;
    gRokDS = 2023;
    TZkusebniDS ds(QString(), &tlm.db(), QStringLiteral("novak"), nullptr);
    naplnPracovniTabulky(ds);
    ASSERT_TRUE(ds.p_UlozSidlaAProvozovny(&tlm.db()));
    QStringList volani;
    ASSERT_TRUE(ds.p_UlozOdpadyDoDb(&tlm.db(), [&](db::Database*, qint64 id, const QString& kod, const QString&,
                                                   const QString& upres, qint64& idUpres, bool) {
        volani << QStringLiteral("%1 %2 %3").arg(id).arg(kod, upres);
        idUpres = 0;
        return true;
    }));
    tlm.db().defaultTransaction()->commit();
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT where INFO_ZMEN = 'IMPORT_DS2012'")),
              QStringLiteral("3"));
    // The establishment takes its seat's kind.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select TYPSUB from SUBJEKT where KOD_PRO = 'CZA00001'")),
              QStringLiteral("M"));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select ID_SUBSID from SUBJEKT where KOD_PRO = 'CZA00001'")),
              QStringLiteral("1"));
    EXPECT_EQ(typovana(tlm.db(), QStringLiteral("select coalesce(MN_PLUS, -1) from ODPEVI where KOD_ODP = '070199'"))
                  .toDouble(),
              -1);
    EXPECT_EQ(typovana(tlm.db(), QStringLiteral("select MN_MINUS from ODPEVI where KOD_ODP = '070199'")).toDouble(), 2.5);
    EXPECT_EQ(typovana(tlm.db(), QStringLiteral("select MN_PLUS from ODPEVI where KOD_ODP = '200301'")).toDouble(), 1.25);
    EXPECT_EQ(typovana(tlm.db(), QStringLiteral("select coalesce(MN_MINUS, -1) from ODPEVI where KOD_ODP = '200301'"))
                  .toDouble(),
              -1);
    EXPECT_EQ(typovana(tlm.db(), QStringLiteral("select DATUM from ODPEVI where ID_ODPEVI = 1")).toDateTime(),
              QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999), db::storedTimeZone()));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select INFO_ZMEN from ODPEVI where ID_ODPEVI = 2")),
              QStringLiteral("IMPORT_DS2012"));
    // Partner first, then the subject; the detail only for the "99" code.
    EXPECT_EQ(volani, (QStringList{"3 070199 zbytky", "2 070199 zbytky", "3 200301 ", "2 200301 "}));
    EXPECT_TRUE(boxy.texty.isEmpty());
}

// A row the database refuses stops the writing with its box, naming the row.
TEST_F(UkladaniDb, RefusedRowStopsWithItsBox) {
    Boxy boxy;
    tlm.exec(QStringLiteral("ALTER TABLE SUBJEKT ADD CONSTRAINT CHK_ULICE CHECK (ULICE <> 'Dvůr 2')"));
    TZkusebniDS ds(QString(), &tlm.db(), QString(), nullptr);
    naplnPracovniTabulky(ds);
    EXPECT_FALSE(ds.p_UlozSidlaAProvozovny(&tlm.db()));
    ASSERT_EQ(boxy.texty.size(), 1);
    EXPECT_TRUE(boxy.texty[0].startsWith(QStringLiteral("Chyba při ukládání subjektu (ID 2, IČO 4711) do databáze!\r\n\r\n")))
        << boxy.texty[0].toStdString();
    tlm.db().defaultTransaction()->rollback();
}

// Many seats and establishments, each column of each a value of its own: every subject
// is stored with the values of its working row (the establishments with their seat's
// kind, no IČO where the row has none).
class UkladaniMnohaDb : public UkladaniDb {
  protected:
    // pSidel seats (the first a foreign one without IČO, the others firms) and
    // pProvozoven establishments of the second seat; subject pZakazany (counted from 0,
    // seats first) on the street the database is to refuse.
    void naplnMnoho(TDS2012& ds, int pSidel, int pProvozoven, int pZakazany = -1) {
        int n = 0;
        const auto vyplnit = [&](TDS2012Subjekt& s, int k) {
            s.subjekt.uIcz = QStringLiteral("CZZ%1").arg(k, 5, 10, QLatin1Char('0'));
            s.subjekt.uIcp = QStringLiteral("P%1").arg(k);
            s.subjekt.uIcs = QStringLiteral("S%1").arg(k);
            s.subjekt.uIcob = QStringLiteral("B%1").arg(k);
            s.subjekt.uInterniIcp = QStringLiteral("N%1").arg(k);
            s.subjekt.uPozn = QStringLiteral("Poznámka %1").arg(k);
            s.subjekt.uNazev1 = QStringLiteral("Název %1").arg(k);
            s.subjekt.uNazev2 = QStringLiteral("Druhý %1").arg(k);
            s.subjekt.uPrijmeni = QStringLiteral("Příjmení %1").arg(k);
            s.subjekt.uJmeno = QStringLiteral("Jméno %1").arg(k);
            s.subjekt.uUlice = k == pZakazany ? QStringLiteral("Zakázaná 1") : QStringLiteral("Ulice %1").arg(k);
            s.subjekt.uObec = QStringLiteral("Obec %1").arg(k);
            s.subjekt.uPSC = QStringLiteral("%1").arg(10000 + k);
            s.subjekt.uKodOkec = QStringLiteral("%1").arg(20000 + k);
        };
        qint64 idDruheho = 0;
        for (int k = 0; k < pSidel; ++k, ++n) {
            TDS2012Subjekt s = subjekt(k == 0 ? "Z" : "M", k == 0 ? 0 : 5000 + k, "0", k == 0 ? "" : "500054", "", k + 1);
            if (k == 0) {
                s.subjekt.uKodStat = QStringLiteral("SK");
                s.subjekt.uIdentifikator = QStringLiteral("SK-777");
            }
            vyplnit(s, n);
            ASSERT_TRUE(ds.p_ImportSubjektu(s)) << k;
            if (k == 1) idDruheho = s.subjekt.uIdSub;
        }
        for (int k = 0; k < pProvozoven; ++k, ++n) {
            TDS2012Subjekt s = subjekt("F", 5001, "CZA000", "500011", "", 1000 + k);
            s.subjekt.uKodPro = QStringLiteral("CZA%1").arg(k, 5, 10, QLatin1Char('0'));
            vyplnit(s, n);
            s.subjekt.uIcz = s.subjekt.uKodPro;
            s.subjekt.uIdSubSid = idDruheho;
            ASSERT_TRUE(ds.p_ImportSubjektu(s)) << k;
        }
    }
    // The stored rows of SUBJEKT in the transaction the writing used, by ID_SUB.
    QMap<qint64, QStringList> ulozene() {
        QMap<qint64, QStringList> radky;
        db::Query q(tlm.db().defaultTransaction());
        q.setSql(QStringLiteral("select ID_SUB, ID_SUBSID, KOD_PRO, ICZ, ICP, ICS, ICOB, INTERNI_ICP, TYPSUB, POZN, "
                                "NAZEV1, NAZEV2, PRIJMENI, JMENO, ULICE, OBEC, PSC, NUTS5, KOD_STAT, ICO, KOD_OKEC, "
                                "IDENTBEZIC, INFO_ZMEN from SUBJEKT order by ID_SUB"));
        q.execQuery();
        for (; !q.eof(); q.next()) {
            QStringList r;
            for (int i = 0; i < 23; ++i) r << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            radky.insert(q.value(0).toLongLong(), r);
        }
        return radky;
    }
};

TEST_F(UkladaniMnohaDb, ManySubjectsAreStoredEachWithItsOwnValues) {
    Boxy boxy;
    TZkusebniDS ds(QString(), &tlm.db(), QString(), nullptr);
    naplnMnoho(ds, 38, 20);
    ASSERT_EQ(memSub->recordCount(), 58);
    ASSERT_TRUE(ds.p_UlozSidlaAProvozovny(&tlm.db()));
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
    const QMap<qint64, QStringList> radky = ulozene();
    ASSERT_EQ(radky.size(), 58);
    // Each working row against its stored row, column by column.
    const auto text = [](const QVariant& v) { return v.isNull() || v.toString().isEmpty() ? QStringLiteral("<null>") : v.toString(); };
    int provozoven = 0;
    for (memSub->first(); !memSub->eof(); memSub->next()) {
        const qint64 id = memSub->value(QStringLiteral("idSub")).toLongLong();
        SCOPED_TRACE(id);
        ASSERT_TRUE(radky.contains(id));
        const QStringList& r = radky[id];
        const bool provozovna = memSub->value(QStringLiteral("idSubSid")).toLongLong() != id;
        provozoven += provozovna;
        const qint64 ico = memSub->value(QStringLiteral("ico")).toLongLong();
        const auto pole = [&](const char* pJmeno) { return text(memSub->value(QString::fromLatin1(pJmeno))); };
        QStringList ocekavane = {QString::number(id), memSub->value(QStringLiteral("idSubSid")).toString()};
        for (const char* p : {"kodPro", "icz", "icp", "ics", "icob", "interni_icp"}) ocekavane << pole(p);
        ocekavane << (provozovna ? QStringLiteral("M") : memSub->value(QStringLiteral("typSub")).toString());
        for (const char* p : {"pozn", "nazev1", "nazev2", "prijmeni", "jmeno", "ulice", "obec", "psc", "nuts5", "kodStat"})
            ocekavane << pole(p);
        ocekavane << (ico > 0 ? QString::number(ico) : QStringLiteral("<null>")) << pole("kodOkec") << pole("identBezIc")
                  << QStringLiteral("IMPORT_DS2012");
        EXPECT_EQ(r, ocekavane);
    }
    EXPECT_EQ(provozoven, 20);
    // The values of the working rows are the subjects' own (a column read from another
    // field would repeat or lose one): the foreign seat, a firm and an establishment.
    ASSERT_TRUE(memSub->locate(QStringLiteral("partnerIndex"), 1));
    EXPECT_EQ(radky[memSub->value(QStringLiteral("idSub")).toLongLong()].mid(2),
              (QStringList{"0", "CZZ00000", "P0", "S0", "B0", "N0", "Z", "Poznámka 0", "Název 0", "Druhý 0",
                           "Příjmení 0", "Jméno 0", "Ulice 0", "Obec 0", "10000", "<null>", "SK", "<null>", "20000",
                           "SK-777", "IMPORT_DS2012"}));
    ASSERT_TRUE(memSub->locate(QStringLiteral("partnerIndex"), 38));
    EXPECT_EQ(radky[memSub->value(QStringLiteral("idSub")).toLongLong()].mid(2),
              (QStringList{"0", "CZZ00037", "P37", "S37", "B37", "N37", "M", "Poznámka 37", "Název 37", "Druhý 37",
                           "Příjmení 37", "Jméno 37", "Ulice 37", "Obec 37", "10037", "500054", "<null>", "5037",
                           "20037", "<null>", "IMPORT_DS2012"}));
    ASSERT_TRUE(memSub->locate(QStringLiteral("partnerIndex"), 1019));
    EXPECT_EQ(radky[memSub->value(QStringLiteral("idSub")).toLongLong()].mid(2),
              (QStringList{"CZA00019", "CZA00019", "P57", "S57", "B57", "N57", "M", "Poznámka 57", "Název 57",
                           "Druhý 57", "Příjmení 57", "Jméno 57", "Ulice 57", "Obec 57", "10057", "500011", "<null>",
                           "5001", "20057", "<null>", "IMPORT_DS2012"}));
    tlm.db().defaultTransaction()->rollback();
}

// A subject the database refuses (the first, a seat among the others, the last seats, an
// establishment): one box naming it, the writing stops, the subjects before it stored and
// none after it.
TEST_F(UkladaniMnohaDb, ASubjectRefusedAmongThoseStoredTogetherIsNamed) {
    tlm.exec(QStringLiteral("ALTER TABLE SUBJEKT ADD CONSTRAINT CHK_ZAKAZANA CHECK (ULICE <> 'Zakázaná 1')"));
    for (const int zakazany : {0, 5, 15, 35, 50}) {
        SCOPED_TRACE(zakazany);
        Boxy boxy;
        TZkusebniDS ds(QString(), &tlm.db(), QString(), nullptr);
        naplnMnoho(ds, 38, 20, zakazany);
        // The refused subject's working row.
        qint64 id = 0, ico = 0;
        for (memSub->first(); !memSub->eof(); memSub->next())
            if (memSub->value(QStringLiteral("ulice")).toString() == QStringLiteral("Zakázaná 1")) {
                id = memSub->value(QStringLiteral("idSub")).toLongLong();
                ico = memSub->value(QStringLiteral("ico")).toLongLong();
            }
        ASSERT_GT(id, 0);
        EXPECT_FALSE(ds.p_UlozSidlaAProvozovny(&tlm.db()));
        ASSERT_EQ(boxy.texty.size(), 1) << boxy.vse().toStdString();
        EXPECT_TRUE(boxy.texty[0].startsWith(
            QStringLiteral("Chyba při ukládání subjektu (ID %1, IČO %2) do databáze!\r\n\r\n").arg(id).arg(ico)))
            << boxy.texty[0].toStdString();
        EXPECT_TRUE(boxy.texty[0].contains(QStringLiteral("CHK_ZAKAZANA"))) << boxy.texty[0].toStdString();
        // Seats in their order first, then the establishments: those before the refused one.
        EXPECT_EQ(ulozene().size(), zakazany);
        tlm.db().defaultTransaction()->rollback();
    }
}

// A waste row the database refuses, written from the working table in the main layout
// (which stores no identification of its own): the box names the line's reporter and
// partner as the working table holds them, then its waste, handling and amounts.
TEST_F(UkladaniDb, RefusedWasteRowNamesItsReporterAndPartner) {
    Boxy boxy;
    gRokDS = 2023;
    tlm.exec(QStringLiteral("ALTER TABLE ODPEVI ADD CONSTRAINT CHK_KOD_ODP CHECK (KOD_ODP <> '200301')"));
    TZkusebniDS ds(QString(), &tlm.db(), QString(), nullptr);
    naplnPracovniTabulky(ds);
    // The second line paired with its partner, as the partner check pairs the lines.
    ASSERT_TRUE(memOdp->locate(QStringLiteral("idOdp"), 2));
    memOdp->edit();
    memOdp->setValue(QStringLiteral("partKod"), QStringLiteral("00000123"));
    memOdp->setValue(QStringLiteral("partZuj"), QStringLiteral("500011"));
    memOdp->setValue(QStringLiteral("partPro"), QStringLiteral("0"));
    memOdp->post();
    ASSERT_TRUE(ds.p_UlozSidlaAProvozovny(&tlm.db()));
    EXPECT_FALSE(ds.p_UlozOdpadyDoDb(&tlm.db(), nullptr));
    ASSERT_EQ(boxy.texty.size(), 1) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty[0].startsWith(QStringLiteral("Chyba při ukládání odpadu do databáze!\r\n\r\n")))
        << boxy.texty[0].toStdString();
    // The establishment (IČO 4711, ZÚJ 500054, CZA00001) and the partner firm (IČO 123,
    // ZÚJ 500011, a seat's "0"); the second line: 200301, O, BN30, 1.25 and 7.
    EXPECT_TRUE(boxy.texty[0].endsWith(QStringLiteral(
        "\r\n\r\nEvident\t IČO: 00004711, ZÚJ: 500054, provoz: CZA00001\r\nPartner\t IČO: 00000123, ZÚJ: 500011, "
        "provoz: 0\r\nOdpad\t Kód: 200301, Ktg: O, Nakl: BN30, Mn+: 1.25, Mn-: 7")))
        << boxy.texty[0].toStdString();
    tlm.db().defaultTransaction()->rollback();
}

// The database refuses a second subject of one IČO and establishment code by its own
// trigger: the box says so in Czech, naming the IČO and the code, before the engine's text.
TEST_F(UkladaniDb, ASubjectStoredUnderAnotherNumberIsToldInCzech) {
    tlm.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, KOD_PRO, TYPSUB, ICO, NAZEV1) VALUES (900, '0', 'M', 4711, 'Dřívější')"));
    Boxy boxy;
    TZkusebniDS ds(QString(), &tlm.db(), QString(), nullptr);
    naplnPracovniTabulky(ds);
    EXPECT_FALSE(ds.p_UlozSidlaAProvozovny(&tlm.db()));
    ASSERT_EQ(boxy.texty.size(), 1) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty[0].contains(QStringLiteral(
        "subjekt s IČO 4711 a provozem 0 je v databázi již uložen pod jiným číslem; importujte hlášení do databáze, "
        "která tento subjekt neobsahuje, například do nově založené.")))
        << boxy.texty[0].toStdString();
    tlm.db().defaultTransaction()->rollback();
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(ID_SUB) from SUBJEKT")), QStringLiteral("900"));
}

// A stored subject under a working number the writing would give (a report imported
// before): refused before any row is written, in Czech, naming the numbers.
TEST_F(UkladaniDb, TakenWorkingNumberIsRefusedBeforeAnyRow) {
    Boxy boxy;
    tlm.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, KOD_PRO, NAZEV1) VALUES (3, '0', 'Starý')"));
    TZkusebniDS ds(QString(), &tlm.db(), QString(), nullptr);
    naplnPracovniTabulky(ds);
    QString chyba;
    try {
        ds.p_UlozSidlaAProvozovny(&tlm.db());
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(chyba,
              QStringLiteral("Hlášení nelze importovat: databáze již používá čísla subjektů 1 až 3, která import "
                             "přiděluje subjektům hlášení (například po dřívějším importu). Importujte hlášení do "
                             "databáze, která tato čísla nepoužívá, například do nově založené."));
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(ID_SUB) from SUBJEKT")), QStringLiteral("3"));
    tlm.db().defaultTransaction()->rollback();
}

// Waste rows stored under working numbers the writing would give (a report imported
// before), the subject numbers free: refused in Czech, naming the waste numbers, before
// any row is written, both when the subjects are written and when the wastes are (the
// forms that write only their reporter come to the wastes directly).
TEST_F(UkladaniDb, TakenWasteNumbersAreRefusedBeforeAnyRow) {
    const QString vic = QStringLiteral(
        "Hlášení nelze importovat: databáze již používá čísla záznamů odpadů 1 až 2, která import přiděluje odpadům "
        "hlášení (například po dřívějším importu). Importujte hlášení do databáze, která tato čísla nepoužívá, "
        "například do nově založené.");
    const QString jedno = QStringLiteral(
        "Hlášení nelze importovat: databáze již používá číslo záznamu odpadu 1, které import přiděluje odpadu "
        "hlášení (například po dřívějším importu). Importujte hlášení do databáze, která toto číslo nepoužívá, "
        "například do nově založené.");
    struct TPripad {
        const char* nazev;
        bool hlavni;         // main layout (SUBJEKT/ODPEVI), else shared (FIRMA/ODPAD)
        const char* pred;    // the row stored before
        bool jenPrvni;       // one waste line in the working table, not two
        bool odpady;         // the writing of the wastes, not of the subjects
        const QString& text;
    };
    const TPripad pripady[] = {
        {"main, subjects", true, "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP) VALUES (2, 900, '200301')", false,
         false, vic},
        {"main, wastes", true, "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP) VALUES (2, 900, '200301')", false, true,
         vic},
        {"main, one line", true, "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP) VALUES (1, 900, '200301')", true,
         false, jedno},
        {"shared, subjects", false, "INSERT INTO ODPAD (ODP_PORADI, ODP_ROK, ODP_KOD) VALUES (1, 2022, '200301')",
         false, false, vic},
        {"shared, wastes", false, "INSERT INTO ODPAD (ODP_PORADI, ODP_ROK, ODP_KOD) VALUES (1, 2022, '200301')", false,
         true, vic},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Boxy boxy;
        gRokDS = 2023;
        NamedTestDb& cil = p.hlavni ? tlm : vaz;
        cil.exec(QString::fromLatin1(p.pred));
        TZkusebniDS ds(QString(), &cil.db(), QString(), nullptr);
        naplnPracovniTabulky(ds);
        if (p.jenPrvni) {
            ASSERT_TRUE(memOdp->locate(QStringLiteral("idOdp"), 2));
            memOdp->remove();
        }
        const auto pred = ulozenetest::obsahTabulek(cil.db());
        QString chyba;
        try {
            if (p.odpady)
                ds.p_UlozOdpadyDoDb(&cil.db(), nullptr);
            else
                ds.p_UlozSidlaAProvozovny(&cil.db());
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(chyba, p.text);
        EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
        EXPECT_TRUE(ulozenetest::obsahTabulek(cil.db()) == pred);
        cil.db().defaultTransaction()->rollback();
        // Empty again for the next case, also where a broken writing committed its rows.
        cil.exec(QString::fromLatin1(p.hlavni ? "DELETE FROM ODPEVI; DELETE FROM POVOLODP; DELETE FROM SUBJEKT;"
                                              : "DELETE FROM ODPAD; DELETE FROM FIRMA;"));
    }
}

TEST_F(UkladaniDb, SharedDatabaseLayout) {
    Boxy boxy;
    gRokDS = 2023;
    vaz.exec(QStringLiteral("INSERT INTO FIRMA (FIR_KOD, FIR_ZUJ, FIR_PRO, FIR_NAZEV) VALUES ('00000123', '500011', '0', "
                            "'Už tu je')"));
    TZkusebniDS ds(QString(), &vaz.db(), QString(), nullptr);
    naplnPracovniTabulky(ds);
    ASSERT_TRUE(ds.p_UlozSidlaAProvozovny(&vaz.db()));  // the stored firm passed over
    ASSERT_TRUE(ds.p_UlozOdpadyDoDb(&vaz.db(), nullptr));
    vaz.db().defaultTransaction()->commit();
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select count(*) from FIRMA")), QStringLiteral("3"));
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select FIR_TYP from FIRMA where FIR_PRO = 'CZA00001'")),
              QStringLiteral("1"));
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select FIR_NAZEV from FIRMA where FIR_KOD = '00000123'")),
              QStringLiteral("Už tu je"));
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select ODP_UPRES || ';' || ODP_EVIDPRO || ';' || ODP_ROK || ';' || "
                                               "ODP_POZN from ODPAD where ODP_PORADI = 1")),
              QStringLiteral("zbytky;CZA00001;2023;IMPORT_DS2012"));
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select coalesce(ODP_UPRES, '-') from ODPAD where ODP_PORADI = 2")),
              QStringLiteral("-"));
    EXPECT_TRUE(boxy.texty.isEmpty());
}

TEST_F(UkladaniDb, OneSubjectWithItsSeat) {
    TZkusebniDS ds(QString(), &tlm.db(), QString(), nullptr);
    TSubjekt provoz = subjekt("F", 4711, "CZA00001", "500054", "Dvůr  2", 0).subjekt;
    provoz.uIdSub = 10;
    ASSERT_TRUE(ds.p_UlozSubjektDoDb(&tlm.db(), provoz));
    tlm.db().defaultTransaction()->commit();
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select NAZEV1 || ';' || NUTS5 from SUBJEKT where KOD_PRO = '0'")),
              QStringLiteral("Sídlo firmy;000000"));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select ID_SUBSID || ';' || ULICE from SUBJEKT where ID_SUB = 10")),
              QStringLiteral("1;Dvůr 2"));

    // On FIRMA an unknown CZ-NACE code is dropped and the insert repeated.
    TZkusebniDS dv(QString(), &vaz.db(), QString(), nullptr);
    TSubjekt f = subjekt("F", 555, "0", "500054", "Ulice", 0).subjekt;
    f.uKodOkec = QStringLiteral("12345");
    ASSERT_TRUE(dv.p_UlozSubjektDoDb(&vaz.db(), f));
    vaz.db().defaultTransaction()->commit();
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select coalesce(FIR_OKEC, '-') || ';' || FIR_KOD from FIRMA")),
              QStringLiteral("-;00000555"));
}

}  // namespace
