// The balance lines of a production report stored in parts as the import takes them: the
// same rows whether they come in one part or in many (every stored column of every line
// compared with what the report gives; texts longer than the working table's fields cut
// as the table cuts them), and a line the database refuses late rolls back
// the lines stored before it with the rest of the import.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "BoxyTestUtil.h"
#include "DAXmlSoubor.h"
#include "DIdedi.h"
#include "Db.h"
#include "fixtures/DatasetyDb.h"
#include "uDS2012_prod.h"
#include "uGlobalEventHandler.h"

namespace {

// The lines of the report: four wastes of five lines; the partner index of line k (from 0)
// is k % 4: 0 the reporter itself, 3 a partner that is partner 2 again (merged into it).
constexpr int kOdpadu = 4, kNaOdpad = 5;
const char* const kKody[kOdpadu] = {"200301", "150101", "170405", "200108"};
const char* const kNakladani[] = {"AN3", "BN30", "R12", "D1", "XN1"};

QString mnozstvi(int k) {
    return QStringLiteral("%1.25").arg(k + 1);
}

QByteArray zprava() {
    QString x = QStringLiteral(
        "<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok>"
        "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma s.r.o.</nazev><ic>4711</ic></pravnickaOsoba>"
        "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
        "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><psc>11000</psc>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
        "<provozovna><nazev>Dílna</nazev><icz><icz>CZA00001</icz></icz></provozovna></sekce1><sekce2>");
    for (int i = 0; i < kOdpadu; ++i) {
        x += QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod></katalogoveCisloOdpadu>"
                            "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>")
                 .arg(QLatin1String(kKody[i]));
        for (int b = 0; b < kNaOdpad; ++b) {
            const int k = i * kNaOdpad + b;
            x += QStringLiteral("<bilanceSeq><kodZpusobuNakladani><kod>%1</kod></kodZpusobuNakladani>"
                                "<mnozstviOdpadu><celkem>%2</celkem></mnozstviOdpadu>%3</bilanceSeq>")
                     .arg(QLatin1String(kNakladani[b]), mnozstvi(k),
                          k % 4 ? QStringLiteral("<partnerIndex>%1</partnerIndex>").arg(k % 4) : QString());
        }
        x += QStringLiteral("</odpadSeq>");
    }
    for (int j = 1; j <= 3; ++j) {
        const int kdo = j == 3 ? 2 : j;
        x += QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner><subjekt><ic>%2</ic><nazev>Partner %3"
                            "</nazev><iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Ulice %3</ulice>"
                            "<cisloPopisne>%3</cisloPopisne><psc>11000</psc></subjekt></partner></partnerSeq>")
                 .arg(j)
                 .arg(100000 + kdo)
                 .arg(kdo);
    }
    x += QStringLiteral("</sekce2></F_ODP_PROD>");
    return x.toUtf8();
}

class ProdBilance : public ::testing::Test {
  protected:
    ProdBilance() : tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript()) {
        tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        db::Database* p = &tlm.db();
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [p](db::Database*& d) { d = p; }, [](QString& u) { u = QStringLiteral("novak"); });
    }
    ~ProdBilance() override {
        TDS2012_prod::RadkuVCasti = radkuVCasti;
        TGeh::p_Clear();
    }
    QString soubor(const QByteArray& pData) {
        const QString p = dir.filePath(QStringLiteral("prod.xml"));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(pData);
        f.close();
        TDS2012::GetHlaseniType(p);
        return p;
    }
    QString hodnota(const QString& sql) { return DIdedi::DA_SqlGetString(sql, &tlm.db()); }
    // Every column of every stored line, in the order of their identifiers.
    QStringList radky() {
        db::Transaction tr(&tlm.db());
        tr.start();
        db::Query q(&tr);
        q.setSql(QStringLiteral("select ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, MN_MINUS, "
                                "cast(DATUM as varchar(30)), ID_UPRES, VRAK_ZNACKA, MN_KUS, VRAK_DRUH, ELEKTROSKUP, INFO_ZMEN from ODPEVI "
                                "order by ID_ODPEVI"));
        q.execQuery();
        QStringList r;
        for (; !q.eof(); q.next()) {
            QStringList sloupce;
            for (int c = 0; c < q.fieldCount(); ++c)
                sloupce << (q.isNull(c) ? QStringLiteral("null") : q.value(c).toString());
            r << sloupce.join(QLatin1Char('|'));
        }
        q.close();
        tr.commit();
        return r;
    }
    // The rows of the report's lines, as radky() reads them: pPartneri the establishment
    // and partners 1 and 2 (3 is 2), pNakladani the handling code of line k.
    template <class TNakladani>
    static QStringList ocekavane(const QString (&pPartneri)[3], TNakladani pNakladani) {
        QStringList r;
        for (int k = 0; k < kOdpadu * kNaOdpad; ++k)
            r << QStringList{QString::number(k + 1),
                             pPartneri[0],
                             pPartneri[k % 4 == 3 ? 2 : k % 4],
                             QLatin1String(kKody[k / kNaOdpad]),
                             QStringLiteral("O"),
                             QString(pNakladani(k)),
                             QStringLiteral("%1.250000").arg(k + 1),
                             QStringLiteral("null"),
                             QStringLiteral("2024-12-31 23:59:59.9990"),
                             QStringLiteral("0"),
                             QStringLiteral("null"),
                             QStringLiteral("null"),
                             QStringLiteral("null"),
                             QStringLiteral("null"),
                             QStringLiteral("IMPORT_DS2012")}
                     .join(QLatin1Char('|'));
        return r;
    }
    const int radkuVCasti = TDS2012_prod::RadkuVCasti;
    NamedTestDb tlm;
    QTemporaryDir dir;
    datasetytest::BoxyOk boxy;
};

TEST_F(ProdBilance, LinesInPartsAreStoredAsInOne) {
    // One part, parts that end inside a waste, a part a line.
    for (const int vCasti : {1000, 7, 1}) {
        SCOPED_TRACE(vCasti);
        tlm.exec(QStringLiteral("delete from ODPEVI"));
        tlm.exec(QStringLiteral("delete from POVOLODP"));
        tlm.exec(QStringLiteral("delete from SUB_PARAMS"));
        tlm.exec(QStringLiteral("delete from SUBJEKT"));
        TDS2012_prod::RadkuVCasti = vCasti;
        TDS2012_prod ds(soubor(zprava()), &tlm.db(), QStringLiteral("novak"), nullptr);
        const qint64 pruchodu = DAXmlSoubor::PocetPruchodu();
        const qint64 vBlocich = TDS2012::TUkladaniOdpadu::RadkuVBlocich();
        ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
        EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
        EXPECT_EQ(DAXmlSoubor::PocetPruchodu() - pruchodu, 1) << "the file just recognised is read once";
        // A part of 1,000: sixteen lines by one statement, the four after them alone.
        EXPECT_EQ(TDS2012::TUkladaniOdpadu::RadkuVBlocich() - vBlocich, vCasti == 1000 ? 16 : 0);
        // The reporter's establishment and seat, and partners 1 and 2 (3 is 2).
        ASSERT_EQ(hodnota(QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("4"));
        const QString provozovna = hodnota(QStringLiteral("select ID_SUB from SUBJEKT where KOD_PRO <> '0'"));
        const QString partneri[] = {provozovna, hodnota(QStringLiteral("select ID_SUB from SUBJEKT where ICO = 100001")),
                                    hodnota(QStringLiteral("select ID_SUB from SUBJEKT where ICO = 100002"))};
        ASSERT_FALSE(partneri[1].isEmpty());
        ASSERT_FALSE(partneri[2].isEmpty());
        EXPECT_EQ(radky(), ocekavane(partneri, [](int k) { return QLatin1String(kNakladani[k % kNaOdpad]); }));
    }
}

// The working table keeps a line's texts cut to its fields' lengths (a handling code to 4
// characters, a category to 1), and the line is stored as the table keeps it, in one part
// or in many.
TEST_F(ProdBilance, ALinesTextsLongerThanTheWorkingTablesFieldsAreStoredCut) {
    QByteArray data = zprava();
    data.replace("<kod>R12</kod>", "<kod>R12XYZ</kod>");
    data.replace("<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>",
                 "<kategorieOdpaduVyberVycet>ON</kategorieOdpaduVyberVycet>");
    for (const int vCasti : {1000, 3}) {
        SCOPED_TRACE(vCasti);
        for (const char* tabulka : {"ODPEVI", "POVOLODP", "SUB_PARAMS", "SUBJEKT"})
            tlm.exec(QStringLiteral("delete from %1").arg(QLatin1String(tabulka)));
        TDS2012_prod::RadkuVCasti = vCasti;
        TDS2012_prod ds(soubor(data), &tlm.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
        EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
        const QString partneri[] = {hodnota(QStringLiteral("select ID_SUB from SUBJEKT where KOD_PRO <> '0'")),
                                    hodnota(QStringLiteral("select ID_SUB from SUBJEKT where ICO = 100001")),
                                    hodnota(QStringLiteral("select ID_SUB from SUBJEKT where ICO = 100002"))};
        ASSERT_FALSE(partneri[1].isEmpty());
        EXPECT_EQ(radky(), ocekavane(partneri, [](int k) {
                      return k % kNaOdpad == 2 ? QStringLiteral("R12X") : QString::fromLatin1(kNakladani[k % kNaOdpad]);
                  }));
    }
}

// The line the database refuses (a check of its table) comes in the last part: the parts before it
// were stored in the import's transaction when it came, and none of them stays.
TEST_F(ProdBilance, ALateLineThatFailsRollsBackTheLinesStoredBefore) {
    TDS2012_prod::RadkuVCasti = 4;
    const int spatna = kOdpadu * kNaOdpad - 2;
    tlm.exec(QStringLiteral("alter table ODPEVI add constraint CK_ODMITNUTO check (MN_PLUS <> %1)").arg(mnozstvi(spatna)));
    TDS2012_prod ds(soubor(zprava()), &tlm.db(), QStringLiteral("novak"), nullptr);
    // The lines stored when each line is checked, in the import's own transaction.
    QStringList ulozenoPred;
    const auto povoleny = [&](db::Database* pDb, qint64, const QString&, const QString&, const QString&,
                              qint64& pIdUpres, bool) {
        ulozenoPred << DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from ODPEVI"), pDb);
        pIdUpres = 0;
        return true;
    };
    QString chyba;
    try {
        ds.ImportData(&tlm.db(), povoleny);
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(chyba, QStringLiteral("Chyba při importu dat do databáze!"));
    ASSERT_EQ(boxy.texty.size(), 1) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty[0].startsWith(QStringLiteral("Chyba při ukládání odpadu do databáze!"))) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty[0].contains(QStringLiteral("Mn+: %1,").arg(mnozstvi(spatna)))) << boxy.vse().toStdString();
    // The refused line named by its reporter (the padded IČO, the establishment's ICZ) and
    // its partner (partner 2: its padded IČO, ZÚJ, a seat's "0"), its waste and handling.
    EXPECT_TRUE(boxy.texty[0].contains(QStringLiteral("Evident\t IČO: 00004711, ZÚJ: "))) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty[0].contains(QStringLiteral(", provoz: CZA00001\r\nPartner\t IČO: 00100002, ZÚJ: 500054, "
                                                      "provoz: 0\r\nOdpad\t Kód: %1, Ktg: O, Nakl: %2, Mn+: ")
                                           .arg(QLatin1String(kKody[spatna / kNaOdpad]),
                                                QLatin1String(kNakladani[spatna % kNaOdpad]))))
        << boxy.vse().toStdString();
    // Checked twice a line naming a partner (its partner, then the reporter), once a line
    // of the reporter's own: the refused line found the lines before it stored.
    ASSERT_FALSE(ulozenoPred.isEmpty());
    EXPECT_EQ(ulozenoPred.last(), QString::number(spatna));
    for (const char* tabulka : {"ODPEVI", "SUBJEKT", "SUB_PARAMS", "POVOLODP"})
        EXPECT_EQ(hodnota(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka))), QStringLiteral("0"))
            << tabulka;
}

// Without a check of each line's permission the lines go to the database many to a
// statement: a line refused there (the first, one inside such a group, its last, one of
// the few after the groups) is named by its box as when each line goes alone, once, and
// nothing of the import stays.
TEST_F(ProdBilance, ALineRefusedAmongLinesStoredTogetherIsNamedAndNothingStays) {
    ASSERT_EQ(TDS2012::TUkladaniOdpadu::kBlok, 16u);  // the fixture's 20 lines: one group and four after it
    for (const int spatna : {0, 6, 15, 18}) {
        SCOPED_TRACE(spatna);
        for (const char* tabulka : {"ODPEVI", "POVOLODP", "SUB_PARAMS", "SUBJEKT"})
            tlm.exec(QStringLiteral("delete from %1").arg(QLatin1String(tabulka)));
        tlm.exec(QStringLiteral("alter table ODPEVI add constraint CK_ODMITNUTO check (MN_PLUS <> %1)").arg(mnozstvi(spatna)));
        boxy.texty.clear();
        TDS2012_prod ds(soubor(zprava()), &tlm.db(), QStringLiteral("novak"), nullptr);
        QString chyba;
        try {
            ds.ImportData(&tlm.db(), nullptr);
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
        }
        tlm.exec(QStringLiteral("alter table ODPEVI drop constraint CK_ODMITNUTO"));
        EXPECT_EQ(chyba, QStringLiteral("Chyba při importu dat do databáze!"));
        ASSERT_EQ(boxy.texty.size(), 1) << boxy.vse().toStdString();
        const QString& box = boxy.texty[0];
        EXPECT_TRUE(box.startsWith(QStringLiteral("Chyba při ukládání odpadu do databáze!\r\n\r\n"))) << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("CK_ODMITNUTO"))) << box.toStdString();
        // The refused line's reporter (the padded IČO, the establishment), its waste,
        // handling and amount.
        EXPECT_TRUE(box.contains(QStringLiteral("Evident\t IČO: 00004711, ZÚJ: "))) << box.toStdString();
        EXPECT_TRUE(box.endsWith(QStringLiteral("\r\nOdpad\t Kód: %1, Ktg: O, Nakl: %2, Mn+: %3, Mn-: 0")
                                     .arg(QLatin1String(kKody[spatna / kNaOdpad]),
                                          QLatin1String(kNakladani[spatna % kNaOdpad]), mnozstvi(spatna))))
            << box.toStdString();
        for (const char* tabulka : {"ODPEVI", "SUBJEKT", "SUB_PARAMS", "POVOLODP"})
            EXPECT_EQ(hodnota(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka))), QStringLiteral("0"))
                << tabulka;
    }
}

}  // namespace
