// Subject and address helpers: copying, streets, the ZÚJ hierarchy, the export scope
// condition, the stated identifier, the partner rule and the register look-ups.
#include <gtest/gtest.h>

#include "DatasetyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "../../../framework/tests/fixtures/DunselDb.h"
#include "DIdedi.h"
#include "fixtures/DatasetyDb.h"
#include "uDAProvozniCelky.h"
#include "uDS2012.h"

namespace {

class TZkusebniDS : public datasetytest::TZkusebniDS {
  public:
    using datasetytest::TZkusebniDS::TZkusebniDS;
    void setRozsah(TDS2012OmezeniSubjektu r) { FRozsahSubjektu = r; }
};

// Turns an exception into its text so that a message can be compared with EXPECT_EQ. If nothing is
// thrown the marker comes back, and a failed check then shows that the error was missing.
// Exceptions not derived from std::exception pass through.
QString chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(bez chyby)");
}

TEST(Subjekty, CopyLeavesTheLaterFieldsEmpty) {
    TSubjekt s;
    s.uIdSub = 5;
    s.uIdSubSid = 4;
    s.uNazev1 = QStringLiteral("Firma");
    s.uUlice = QStringLiteral("Dlouhá 1");
    s.uICO = 123;
    s.uDatum = QDateTime(QDate(2024, 1, 2), QTime(3, 4));
    s.uOznEvid = QStringLiteral("E");
    s.uTypPrukazu = QStringLiteral("P");
    s.uIcz = QStringLiteral("CZA00001");
    s.uMail = QStringLiteral("a@b.cz");
    s.uKodBan = QStringLiteral("0100");
    TSubjekt d;
    // Set in the target only. The copy has to clear it, so old data in the target does not mix
    // with the copied subject.
    d.uIcp = QStringLiteral("1000000001");
    TDS2012::CopySubjekt(s, d);
    EXPECT_EQ(d.uIdSub, 5);
    EXPECT_EQ(d.uIdSubSid, 4);
    EXPECT_EQ(d.uNazev1, QStringLiteral("Firma"));
    EXPECT_EQ(d.uUlice, QStringLiteral("Dlouhá 1"));
    EXPECT_EQ(d.uICO, 123);
    EXPECT_EQ(d.uDatum, s.uDatum);
    EXPECT_EQ(d.uOznEvid, QStringLiteral("E"));
    // This one and uTypPrukazu, uMail and uKodBan were filled in the source and still arrive
    // empty. A caller that needs them has to copy them itself.
    EXPECT_TRUE(d.uIcz.isEmpty());
    EXPECT_TRUE(d.uIcp.isEmpty());
    EXPECT_TRUE(d.uTypPrukazu.isEmpty());
    EXPECT_TRUE(d.uMail.isEmpty());
    EXPECT_TRUE(d.uKodBan.isEmpty());
}

TEST(Subjekty, StreetsAndNumbers) {
    EXPECT_EQ(TDS2012::p_FiltrujZnaky(QStringLiteral("CZA00123")), QStringLiteral("00123"));
    // The Arabic three and the superscript two may pass for digits in Unicode terms, but only the
    // characters 0 to 9 are kept.
    EXPECT_EQ(TDS2012::p_FiltrujZnaky(QStringLiteral("٣x1²")), QStringLiteral("1"));

    struct Cisla {
        const char *domovni, *popisne, *orientacni, *ulice;
    };
    // Numbers are trimmed, empty ones are skipped and the rest are joined by slashes. In the third
    // case 12, " 7 " and 3 give 12/7/3, so the first argument lands in the middle; blanks alone
    // add nothing, not even a space.
    for (const Cisla& c : {Cisla{"", "12", "3", "Dlouhá 12/3"}, Cisla{"", "", "5", "Dlouhá 5"},
                           Cisla{" 7 ", "12", "3", "Dlouhá 12/7/3"}, Cisla{" ", "", " ", "Dlouhá"}}) {
        QString u = QStringLiteral("Dlouhá");
        TDS2012::p_PripojCislaKUlici(u, QString::fromUtf8(c.domovni), QString::fromUtf8(c.popisne),
                                     QString::fromUtf8(c.orientacni));
        EXPECT_EQ(u, QString::fromUtf8(c.ulice));
    }

    struct Radek {
        const char* linie;
        bool icz;
        const char *komplet, *ulice, *popisne, *orientacni;
    };
    // A number after the last space is split off, and a slash or backslash separates its two
    // parts. Praha 4 stays whole although Hlavní 5 is split, and six digits are not taken for a
    // house number. With icz set nothing is split: the line is only trimmed and UliceKomplet stays
    // empty.
    const Radek radky[] = {
        {"Nádražní 1234/56a", false, "Nádražní 1234/56a", "Nádražní", "1234", "56a"},
        {"Praha 4", false, "Praha 4", "Praha 4", "", ""},
        {"Lhota 123456", false, "Lhota 123456", "Lhota 123456", "", ""},
        {"Hlavní 5", false, "Hlavní 5", "Hlavní", "5", ""},
        {"Hlavní 12\\3", false, "Hlavní 12\\3", "Hlavní", "12", "3"},
        {"Náměstí Míru", false, "Náměstí Míru", "Náměstí Míru", "", ""},
        {"  Hlavní 5  ", true, "", "Hlavní 5", "", ""},
    };
    for (const Radek& r : radky) {
        const TDS2012Ulice u = TDS2012::ParserUlice(QString::fromUtf8(r.linie), r.icz);
        EXPECT_EQ(u.UliceKomplet, QString::fromUtf8(r.komplet)) << r.linie;
        EXPECT_EQ(u.Ulice, QString::fromUtf8(r.ulice)) << r.linie;
        EXPECT_EQ(u.CisloPopisne, QString::fromUtf8(r.popisne)) << r.linie;
        EXPECT_EQ(u.CisloOrientacni, QString::fromUtf8(r.orientacni)) << r.linie;
    }
    const QString dlouha(60, QLatin1Char('a'));
    // The street is cut to 48 characters in both modes; 60 letters lose their last 12.
    EXPECT_EQ(TDS2012::ParserUlice(dlouha, true).Ulice, dlouha.left(48));
    EXPECT_EQ(TDS2012::ParserUlice(dlouha + QStringLiteral(" 5"), false).Ulice, dlouha.left(48));
}

TEST(Subjekty, ExportScopeCondition) {
    // For all subjects neither the id 7 nor the user may appear in the condition; it only asks for
    // a positive key.
    const QString vse = TDS2012::GetRozsahSubjektuSql(osVsechnySubjekty, 7, QStringLiteral("x"), QStringLiteral("ODP"));
    EXPECT_EQ(vse, QStringLiteral("(ODP.ID_SUB > 0)"));
    EXPECT_EQ(TDS2012::GetRozsahSubjektuSql(osZaPcSamostatne, 7, QStringLiteral("x"), QStringLiteral("ODP")), vse);
    // Without a table name the dot has to go too, otherwise the condition would start with
    // ".ID_SUB".
    EXPECT_EQ(TDS2012::GetRozsahSubjektuSql(osAktualneNastaveny, 42, QString(), QString()),
              QStringLiteral("(ID_SUB = 42)"));

    const QString sloucene =
        TDS2012::GetRozsahSubjektuSql(osOznaceneSeSloucenim, 0, QStringLiteral("o'neil"), QStringLiteral("ODP"));
    // The apostrophe in the user name is doubled; unchanged it would end the SQL text early.
    EXPECT_TRUE(sloucene.contains(QStringLiteral("UZIV = 'o''neil'"))) << sloucene.toStdString();
    EXPECT_TRUE(sloucene.contains(QStringLiteral("\r\nAND ")));
    EXPECT_TRUE(sloucene.contains(QStringLiteral("ODP.KOD_NAKL = 'BN30'")));
    // The marker for the table name must be replaced everywhere, since a leftover would be sent to
    // the database as a column prefix.
    EXPECT_FALSE(sloucene.contains(QStringLiteral("_prefix_")));
    const QString jinaTabulka =
        TDS2012::GetRozsahSubjektuSql(osOznaceneSeSloucenim, 0, QStringLiteral("novak"), QStringLiteral("O"));
    // The condition on KOD_NAKL is added for the table name ODP and left out for O.
    EXPECT_FALSE(jinaTabulka.contains(QStringLiteral("BN30")));
    EXPECT_TRUE(jinaTabulka.startsWith(QStringLiteral("(O.ID_SUB in")));
    // Without merging the partner column plays no part, so ID_SUBP must not occur.
    EXPECT_FALSE(TDS2012::GetRozsahSubjektuSql(osOznaceneSamostatne, 0, QStringLiteral("novak"), QStringLiteral("ODP"))
                     .contains(QStringLiteral("ID_SUBP")));
    // The same number argument is now a group: 9 is compared with ID_SKUP and not with ID_SUB.
    const QString pc = TDS2012::GetRozsahSubjektuSql(osZaProvozniCelek, 9, QString(), QStringLiteral("ODP"));
    EXPECT_TRUE(pc.contains(QStringLiteral("SUB_SKUP_PROPOJ where ID_SKUP = 9")));
    EXPECT_TRUE(pc.contains(QStringLiteral("ODP.ID_SUBP = ODP.ID_SUB")));
}

TEST(Subjekty, StatedIdentifier) {
    struct Jednotka {
        const char *icz, *vIcz, *vIcp, *vIcs, *vIcob;
    };
    // The prefix picks the output, and recognised identifiers are put in upper case. The value "
    // cs a12345 " has a space inside its prefix, so it matches none; it is trimmed, keeps its
    // small letters and goes to the second output. An empty value fills nothing.
    for (const Jednotka& j : {Jednotka{"cza00001", "CZA00001", "", "", ""}, Jednotka{"csa12345", "", "", "CSA12345", ""},
                              Jednotka{"coa12345", "", "", "", "COA12345"}, Jednotka{" cs a12345 ", "", "cs a12345", "", ""},
                              Jednotka{"", "", "", "", ""}}) {
        TProvozniCelek pc;
        pc.ICZ = QString::fromLatin1(j.icz);
        QString a, b, c, d;
        TDS2012::UrciIczIcpNaHlaseni(pc, a, b, c, d);
        EXPECT_EQ(a, QString::fromLatin1(j.vIcz)) << j.icz;
        EXPECT_EQ(b, QString::fromLatin1(j.vIcp)) << j.icz;
        EXPECT_EQ(c, QString::fromLatin1(j.vIcs)) << j.icz;
        EXPECT_EQ(d, QString::fromLatin1(j.vIcob)) << j.icz;
    }

    // Returns the four outputs as one list, in the same order as the call, so a check also proves
    // that the other places stay empty.
    const auto urci = [](const TSubjekt& s, bool vraky = false) {
        QString a, b, c, d;
        TDS2012::UrciIczIcpNaHlaseni(s, a, b, c, d, vraky, false);
        return QStringList{a, b, c, d};
    };
    TSubjekt x;
    // For type x the identifier is taken from uIdentifikator, without the surrounding spaces.
    x.uTypSub = QStringLiteral("x");
    x.uIdentifikator = QStringLiteral(" ID7 ");
    EXPECT_EQ(urci(x), (QStringList{"", "ID7", "", ""}));
    TSubjekt icp;
    icp.uIcp = QStringLiteral("1000000001");
    EXPECT_EQ(urci(icp), (QStringList{"", "1000000001", "", ""}));
    // With vraky set the plain ten digits are not stated at all; only the CZA code added next
    // produces a value.
    EXPECT_EQ(urci(icp, true), (QStringList{"", "", "", ""}));
    icp.uKodPro = QStringLiteral("cza00002");
    EXPECT_EQ(urci(icp, true), (QStringList{"CZA00002", "", "", ""}));
    TSubjekt sidlo;
    // Establishment code 0 stands for the seat and is not an identifier, whereas 123 is stated.
    sidlo.uKodPro = QStringLiteral("0");
    EXPECT_EQ(urci(sidlo), (QStringList{"", "", "", ""}));
    sidlo.uKodPro = QStringLiteral("123");
    EXPECT_EQ(urci(sidlo), (QStringList{"", "123", "", ""}));
    // uKodPro still holds 123, so this also shows that uIcs takes precedence over it.
    sidlo.uIcs = QStringLiteral(" CSA00001 ");
    EXPECT_EQ(urci(sidlo), (QStringList{"", "", "CSA00001", ""}));
}

TEST(Subjekty, PartnerOfAWasteLine) {
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    TOdpadyPracovniSubjekt p, e;
    // 123 and 00000123 are the same IČO, so leading zeros must not make the partner look
    // different.
    p.Ico = QStringLiteral("123");
    e.Ico = QStringLiteral("00000123");
    p.Zuj = e.Zuj = QStringLiteral("500054");
    p.Orp = QStringLiteral("1000");  // not compared
    EXPECT_FALSE(ds.p_UvestPartnera(p, e, QStringLiteral("BN30")));
    // One difference is enough for the partner to be stated. It is cleared again below, so the
    // next result rests on Typ alone.
    p.Provoz = QStringLiteral("1");
    EXPECT_TRUE(ds.p_UvestPartnera(p, e, QStringLiteral("BN30")));
    p.Provoz.clear();
    p.Typ = QLatin1Char('F');
    EXPECT_TRUE(ds.p_UvestPartnera(p, e, QStringLiteral("BN30")));
}

// Both databases are built once for all tests of this class and shared through static pointers.
// Tests must leave no changes behind and must end the transactions they start.
class Registr : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dunsel = new NamedTestDb(QStringLiteral("dunsel.fdb"), fixtures::dunselDbScript());
        dunsel->exec(QStringLiteral(
            "INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ, OKEC6A, FORMA) VALUES "
            "('00004711', 'Obec Lhota', 'Náves 1', 'Lhota', '12345', '500011', '841100', '801');"
            "INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ, OKEC6A, FORMA) VALUES "
            "('00000100', 'Jan Novák', 'Dlouhá 2', 'Brno', '60200', '582786', '', '100')"));
        tlm = new NamedTestDb(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
        // 500054 is linked to a district and an ORP, while 500011 has neither, which gives the
        // look-up one full and one broken chain.
        tlm->exec(QStringLiteral(
            "INSERT INTO OKRES (NUTS4, NAZEV, NUTS3) VALUES ('CZ0100', 'Praha', 'CZ010');"
            "INSERT INTO OBECRP (KOD_ORP, NAZEV) VALUES ('1000', 'Praha');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) VALUES ('500054', 'Praha 1', 'CZ0100', '1000');"
            "INSERT INTO ZUJ (NUTS5, NAZEV) VALUES ('500011', 'Samota')"));
    }
    static void TearDownTestSuite() {
        delete dunsel;
        delete tlm;
    }
    static NamedTestDb* dunsel;
    static NamedTestDb* tlm;
};
NamedTestDb* Registr::dunsel = nullptr;
NamedTestDb* Registr::tlm = nullptr;

TEST_F(Registr, TerritorialHierarchy) {
    TZkusebniDS ds(QString(), &tlm->db(), QString(), nullptr);
    TDS2012ZujOrpKraj z = ds.p_GetZujOrpKraj(QStringLiteral("500054"));
    EXPECT_EQ(z.ZujNazev, QStringLiteral("Praha 1"));
    EXPECT_EQ(z.orpKod, QStringLiteral("1000"));
    EXPECT_EQ(z.orpNazev, QStringLiteral("Praha"));
    // Reached through the district: ZÚJ 500054 has NUTS4 CZ0100, whose row gives NUTS3 CZ010.
    EXPECT_EQ(z.KrajKod, QStringLiteral("CZ010"));
    // The code asked for is not copied into the result; the caller already has it.
    EXPECT_TRUE(z.ZujKod.isEmpty());
    z = ds.p_GetZujOrpKraj(QStringLiteral("500011"));
    // Missing links must not hide the ZÚJ itself: its name is found and only the higher levels
    // stay empty.
    EXPECT_EQ(z.ZujNazev, QStringLiteral("Samota"));
    EXPECT_TRUE(z.orpKod.isEmpty() && z.KrajKod.isEmpty());
    z = ds.p_GetZujOrpKraj(QStringLiteral("599999"));
    EXPECT_TRUE(z.ZujNazev.isEmpty());
}

TEST_F(Registr, LookUpsAndSeatCompletion) {
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    // Without a register: the placeholder seat, false.
    TSubjekt s;
    s.uICO = 4711;
    // False does not mean untouched: the subject has been filled with the placeholder and given a
    // key.
    EXPECT_FALSE(ds.p_DoplnSubjektDleDunsel(s));
    EXPECT_EQ(s.uNazev1, QStringLiteral("Sídlo firmy"));
    EXPECT_EQ(s.uNUTS5, QStringLiteral("000000"));
    EXPECT_EQ(s.uTypSub, QStringLiteral("F"));
    EXPECT_EQ(s.uIdSub, 1);
    EXPECT_EQ(s.uIdSubSid, 1);

    ds.DbDunselSet(&dunsel->db());
    TSubjekt neni;
    neni.uICO = 4711;
    // A register is set now, but no transaction has been started on it. That is an error and does
    // not fall back to the placeholder, and the subject keeps its key 0.
    EXPECT_EQ(chyba([&] { ds.p_DoplnSubjektDleDunsel(neni); }), QStringLiteral("Chyba připojení k databázi DUNSEL!"));
    EXPECT_EQ(neni.uIdSub, 0);

    db::Transaction* t = dunsel->db().defaultTransaction();
    // The look-ups do not start a transaction themselves, so the caller has to do it before the
    // first one.
    t->start();
    TSubjekt obec;
    obec.uICO = 4711;
    EXPECT_TRUE(ds.p_DoplnSubjektDleDunsel(obec));
    // The next key after the 1 given to the placeholder; the failed attempt in between used none.
    EXPECT_EQ(obec.uIdSub, 2);
    EXPECT_EQ(obec.uTypSub, QStringLiteral("M"));
    EXPECT_EQ(obec.uNazev1, QStringLiteral("Obec Lhota"));
    EXPECT_EQ(obec.uNUTS5, QStringLiteral("500011"));
    EXPECT_EQ(obec.uKodOkec, QStringLiteral("841100"));
    EXPECT_EQ(obec.uPozn, QStringLiteral("doplněno podle DUNSEL"));

    TSubjekt chybi;
    chybi.uICO = 999;
    // Key and street are set beforehand to show that the placeholder fills gaps only. The result
    // is true although IČO 999 is not in the register, unlike the case without any register.
    chybi.uIdSub = 50;
    chybi.uUlice = QStringLiteral("Vlastní 1");
    EXPECT_TRUE(ds.p_DoplnSubjektDleDunsel(chybi));
    EXPECT_EQ(chybi.uNazev1, QStringLiteral("Sídlo firmy"));
    EXPECT_EQ(chybi.uIdSub, 50);
    EXPECT_EQ(chybi.uUlice, QStringLiteral("Vlastní 1"));

    TSubjekt bezIco;
    bezIco.uNazev1 = QStringLiteral("Beze změny");
    EXPECT_FALSE(ds.p_DoplnSubjektDleDunsel(bezIco));
    EXPECT_EQ(bezIco.uNazev1, QStringLiteral("Beze změny"));
    TSubjekt provoz;
    provoz.uICO = 4711;
    // Completion concerns the seat. An establishment code of 1 leaves the subject alone even
    // though its IČO is in the register.
    provoz.uKodPro = QStringLiteral("1");
    EXPECT_FALSE(ds.p_DoplnSubjektDleDunsel(provoz));
    EXPECT_TRUE(provoz.uNazev1.isEmpty());

    TDunselSubjekt d;
    // The register stores eight digits, so 100 has to be padded to 00000100 before it can match.
    EXPECT_TRUE(ds.p_NactiDunselSubjekt(QStringLiteral("100"), d));
    EXPECT_EQ(d.Ico, QStringLiteral("00000100"));
    EXPECT_EQ(d.KodPro, QStringLiteral("0"));
    EXPECT_EQ(TDS2012::p_TypSubjektuDleFormy(d.Forma), QStringLiteral("O"));
    EXPECT_FALSE(ds.p_NactiDunselSubjekt(QStringLiteral("5"), d));
    // d still held the previous company; a miss must clear it, so that its name is not taken for
    // the answer.
    EXPECT_TRUE(d.Nazev.isEmpty());
    // These are no positive numbers and raise an error that quotes the text as given. The valid
    // number 5, which is merely absent, returned false above.
    for (const char* spatne : {"abc", "0", "-5", ""})
        EXPECT_EQ(chyba([&] { ds.p_NactiDunselSubjekt(QString::fromLatin1(spatne), d); }),
                  QStringLiteral("Subjekt s IČO %1 nenalezen v DUNSEL!").arg(QString::fromLatin1(spatne)));
    // One prepared query for many look-ups.
    db::Query q(t);
    EXPECT_TRUE(TDS2012::p_NactiDunselSubjektQry(QStringLiteral("4711"), q, d));
    EXPECT_EQ(d.Forma, QStringLiteral("801"));
    // The same query object is used again with another key, and the name must come from the second
    // row. A padded number works as well as a short one.
    EXPECT_TRUE(TDS2012::p_NactiDunselSubjektQry(QStringLiteral("00000100"), q, d));
    EXPECT_EQ(d.Nazev, QStringLiteral("Jan Novák"));
    // Of the forms tried, 100 gives O and 801 gave M above, while 101 and an empty form fall back
    // to F.
    EXPECT_EQ(TDS2012::p_TypSubjektuDleFormy(QStringLiteral("101")), QStringLiteral("F"));
    EXPECT_EQ(TDS2012::p_TypSubjektuDleFormy(QString()), QStringLiteral("F"));
    // Ends the transaction started in this test, since the register database outlives it.
    t->commit();
}

}  // namespace
