// Conversions between database values, report texts and code-books, the look-ups and
// the identification of a subject in a report.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DatasetyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "RUdurov.h"
#include "fixtures/DatasetyDb.h"
#include "uDS2012.h"

using namespace DAdbtlm;

namespace {

using datasetytest::TZkusebniDS;

// Runs f and returns the text of what it throws, decoded as UTF-8 because the messages carry Czech
// letters. The fixed text for a run without an exception makes a comparison with an expected
// message fail legibly. An exception not derived from std::exception passes through to the test
// framework.
QString chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(bez chyby)");
}

using db::FieldType;

TEST(Prevody, Dates) {
    // The date that stands for "no date": a text that is missing, malformed or names an impossible
    // day is read as this value and not as an invalid QDate.
    const QDate nula(1899, 12, 30);
    EXPECT_EQ(TDS2012::XmlTextToDate(QStringLiteral("2024-02-30")), nula);
    EXPECT_EQ(TDS2012::XmlTextToDate(QString()), nula);
    EXPECT_EQ(TDS2012::XmlTextToDate(QStringLiteral("2024-xx-01")), nula);
    EXPECT_EQ(TDS2012::XmlTextToDate(QStringLiteral("2024-02-29")), QDate(2024, 2, 29));
    // An unreadable date is still printed, as the zero date and not as an empty text. February 30
    // fails here while February 29 of the leap year 2024 passes above.
    EXPECT_EQ(TDS2012::FormatXmlDate(QStringLiteral("2024-02-30")), QStringLiteral("30.12.1899"));
    EXPECT_EQ(TDS2012::FormatXmlDate(QStringLiteral("2023-12-31")),
              DAFormatSettings::DateToStr(QDate(2023, 12, 31)));
    // Writing has a later limit than the zero date: 1899-12-31 still gives an empty text and
    // 1900-01-01 is written. An invalid QDate gives an empty text too.
    EXPECT_EQ(TDS2012::p_DateToXmlText(QDate(1899, 12, 31)), QString());
    EXPECT_EQ(TDS2012::p_DateToXmlText(QDate(1900, 1, 1)), QStringLiteral("1900-01-01"));
    EXPECT_EQ(TDS2012::p_DateToXmlText(QDate()), QString());
}

TEST(Prevody, ValuesAsXmlText) {
    struct Pripad {
        QVariant hodnota;
        FieldType typ;
        int desetinna;
        const char* text;
    };
    // Zero decimals leave the number unrounded: 12.5 stays "12.5". With two decimals a tie goes
    // away from zero, and 0.125 is exact in binary, so 0.13 and -0.13 really test the tie.
    // 1234567.5 must come out without an exponent. A null gives the default text, the Boolean
    // value 2 gives "0", and the zero date gives an empty text.
    const Pripad pripady[] = {
        {12.5, FieldType::Double, 0, "12.5"},
        {0.1234, FieldType::Double, 2, "0.12"},
        {0.125, FieldType::Double, 2, "0.13"},
        {-0.125, FieldType::Float, 2, "-0.13"},
        {1234567.5, FieldType::Numeric, 0, "1234567.5"},
        {QVariant(), FieldType::Double, 2, "výchozí"},
        {qint64(-42), FieldType::BigInt, 0, "-42"},
        {1, FieldType::Boolean, 0, "1"},
        {2, FieldType::Boolean, 0, "0"},
        {QDate(2024, 3, 7), FieldType::Date, 0, "2024-03-07"},
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), FieldType::Timestamp, 0, ""},
        {QStringLiteral("text"), FieldType::VarChar, 0, "text"},
    };
    // Every row gets the same default text, so a row that falls back to it by mistake differs from
    // its expected text.
    for (const Pripad& p : pripady)
        EXPECT_EQ(TDS2012::p_VariantToXmlText(p.hodnota, p.typ, QStringLiteral("výchozí"), p.desetinna),
                  QString::fromUtf8(p.text))
            << p.text;
    // A null number becomes "0" here even though another text is passed along, unlike the null row
    // of the table above.
    EXPECT_EQ(TDS2012::p_FloatFieldToXmlText(QVariant(), QStringLiteral("x"), 2), QStringLiteral("0"));
    // Six decimals are written, trailing zeros included, where p_VariantToXmlText gives the short
    // form.
    EXPECT_EQ(TDS2012::p_FloatToXmlText(1.5), QStringLiteral("1.500000"));
    EXPECT_EQ(TDS2012::p_BoolToXmlText(true), QStringLiteral("1"));
    EXPECT_EQ(TDS2012::p_BoolToXmlText(false), QStringLiteral("0"));
}

TEST(Prevody, TextsFromTheReport) {
    // In a pair the letter after the underscore counts, so "O_N" is read as N. This reverses
    // p_KategorieDoXml, which puts the catalogue's category first and the line's own second. A
    // whole word gives its first letter, and an empty text gives one space, not an empty string.
    for (const auto& [z, na] : {std::pair{"O_N", "N"}, {"N_O", "O"}, {"N", "N"}, {"", " "}, {"Ostatní", "O"}})
        EXPECT_EQ(TDS2012::p_KategorieZXml(QString::fromUtf8(z)), QString::fromUtf8(na)) << z;
    // The detail is what follows the first slash, trimmed; without a slash the whole text is kept.
    // In "a/b/c" the later slash therefore belongs to the detail. This takes apart the "name /
    // detail" text that p_GetUpresneni builds.
    EXPECT_EQ(TDS2012::p_UpresneniZXml(QStringLiteral("Zbytky /  z výroby")), QStringLiteral("z výroby"));
    EXPECT_EQ(TDS2012::p_UpresneniZXml(QStringLiteral("Zbytky z výroby")), QStringLiteral("Zbytky z výroby"));
    EXPECT_EQ(TDS2012::p_UpresneniZXml(QStringLiteral("a/b/c")), QStringLiteral("b/c"));
    EXPECT_EQ(TDS2012::p_DesetinnaTecka(QStringLiteral("1,5,2")), QStringLiteral("1.5.2"));
    EXPECT_EQ(TDS2012::p_DesetinnaCarka(QStringLiteral("12.5")), QStringLiteral("12,5"));
    // Letter case is ignored and each occurrence is replaced, not just the first.
    EXPECT_EQ(TDS2012::p_NahraditText(QStringLiteral("Abc aBC"), QStringLiteral("abc"), QStringLiteral("x")),
              QStringLiteral("x x"));
    // A value of blanks counts as missing and gives the last argument; a real value comes back
    // trimmed.
    EXPECT_EQ(TDS2012::p_HodnotaNeboVychozi(QStringLiteral("  "), QStringLiteral("n"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(TDS2012::p_HodnotaNeboVychozi(QStringLiteral(" v "), QStringLiteral("n"), QStringLiteral("d")),
              QStringLiteral("v"));
}

TEST(Prevody, ValuesIntoFields) {
    db::DataSet ds;
    ds.addField(QStringLiteral("MN"), FieldType::Double);
    ds.addField(QStringLiteral("T"), FieldType::VarChar, 10);
    // The data set lives in memory, so the fields must be declared before it is created, and a
    // record must be appended before values can be set.
    ds.createDataSet();
    ds.append();
    // A value set beforehand shows that the empty text further down leaves the field alone and
    // does not clear it.
    ds.setValue(QStringLiteral("T"), QStringLiteral("puvodni"));
    // Decimal point and decimal comma must both give the same number, whatever the locale of the
    // machine.
    for (const char* t : {"12.5", "12,5"}) {
        TDS2012::SetValueIfNotEmpty(ds, QStringLiteral("MN"), QString::fromLatin1(t), FieldType::Double);
        EXPECT_DOUBLE_EQ(ds.value(QStringLiteral("MN")).toDouble(), 12.5) << t;
    }
    TDS2012::SetValueIfNotEmpty(ds, QStringLiteral("T"), QString(), FieldType::VarChar);
    EXPECT_EQ(ds.value(QStringLiteral("T")).toString(), QStringLiteral("puvodni"));
    // Text that is not a number is refused with an exception; it is not stored as zero. The record
    // can still be posted afterwards.
    EXPECT_ANY_THROW(TDS2012::SetValueIfNotEmpty(ds, QStringLiteral("MN"), QStringLiteral("x1"), FieldType::Double));
    ds.post();
}

TEST(Prevody, IdentificationAndKinds) {
    struct Pripad {
        const char* typ;
        qint32 ico;
        const char *kod, *zuj, *provoz;
    };
    // One subject serves all rows and only its type and IČO change, so the expected texts show
    // which of its fields each type picks.
    TSubjekt s;
    s.uNUTS5 = QStringLiteral("500054");
    s.uKodStat = QStringLiteral("DE");
    s.uObcanka = QStringLiteral("OP123");
    s.uIdentifikator = QStringLiteral("ID9");
    // F and M identify themselves by the IČO padded to eight digits: 123 gives "00000123". O and B
    // use the municipality as the code, Z and X the state. Z also gets the municipality "000000",
    // because its own is not used. The third text is the identity card for O, the identifier for X
    // and "0" for F and M.
    for (const Pripad& p : {Pripad{"F", 123, "00000123", "500054", "0"}, Pripad{"M", 4711, "00004711", "500054", "0"},
                            Pripad{"O", 0, "500054", "500054", "OP123"}, Pripad{"Z", 0, "DE", "000000", "DE"},
                            Pripad{"B", 0, "500054", "500054", "500054"}, Pripad{"X", 0, "DE", "500054", "ID9"}}) {
        s.uTypSub = QString::fromLatin1(p.typ);
        s.uICO = p.ico;
        // The code starts as "?" so that a type for which it is never filled in fails the
        // comparison.
        QString kod = QStringLiteral("?"), zuj, provoz;
        TDS2012::p_GetIdentifikaceSubjektu(s, kod, zuj, provoz);
        EXPECT_EQ(kod, QString::fromLatin1(p.kod)) << p.typ;
        EXPECT_EQ(zuj, QString::fromLatin1(p.zuj)) << p.typ;
        EXPECT_EQ(provoz, QString::fromLatin1(p.provoz)) << p.typ;
    }
    // A citizen without an identity card falls back to "0", the same text that F and M get.
    s.uTypSub = QStringLiteral("O");
    s.uObcanka.clear();
    QString kod, zuj, provoz;
    TDS2012::p_GetIdentifikaceSubjektu(s, kod, zuj, provoz);
    EXPECT_EQ(provoz, QStringLiteral("0"));

    struct Druh {
        const char* typ;
        TDSFirTypDbtlm fir;
        int firTyp;
    };
    // The two mappings number the same types differently, so their results must not be mixed. The
    // unknown type Q is treated as an ordinary company by both.
    for (const Druh& d : {Druh{"B", typObcanObce, 3}, Druh{"M", typObec, 4}, Druh{"O", typObcanBezIc, 0},
                          Druh{"X", typFirmaBezIc, 5}, Druh{"Z", typZahranicniSubjekt, 2}, Druh{"F", typFirma, 1},
                          Druh{"Q", typFirma, 1}}) {
        EXPECT_EQ(TDS2012::p_TypSubNaFirTyp(QString::fromLatin1(d.typ)), d.fir) << d.typ;
        EXPECT_EQ(TDS2012::p_FirTypDleTypSub(QString::fromLatin1(d.typ)), d.firTyp) << d.typ;
    }
    // The first call is true although a and b differ, so neighbouring arguments are not compared
    // with each other. The last call differs from it in the letter case of one argument only,
    // which is enough to make the data unequal.
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), A = QStringLiteral("A");
    EXPECT_TRUE(TDS2012::p_ShodneUdaje(a, b, a, b, a, b, a, b));
    EXPECT_FALSE(TDS2012::p_ShodneUdaje(a, b, a, b, a, b, a, A));
    EXPECT_FALSE(TDS2012::p_ShodneUdaje(a, b, a, b, A, b, a, b));

    // New identifiers are counted in the object, starting from 1, and need no database.
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    EXPECT_EQ(ds.p_NovyIdSubjektu(), 1);
    EXPECT_EQ(ds.p_NovyIdSubjektu(), 2);
}

TEST(Prevody, WithoutDatabase) {
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    // These look-ups share one message and must raise it before they touch the null pointer.
    const QString bez = QStringLiteral("Není nastavena databáze!");
    EXPECT_EQ(chyba([&] { ds.p_GetNazevStatu(QStringLiteral("DE")); }), bez);
    EXPECT_EQ(chyba([&] { ds.p_GetKatastrDleZuj(QStringLiteral("500054")); }), bez);
    EXPECT_EQ(chyba([&] { ds.p_ZnackaVrakuKod(QStringLiteral("Abarth")); }), bez);
    EXPECT_EQ(chyba([&] { ds.p_GetUpresneni(QStringLiteral("200301"), QString(), QString()); }), bez);
    // A blank state code or an empty waste code is answered with an empty text before the database
    // is asked for, so these two calls do not throw.
    EXPECT_EQ(ds.p_GetNazevStatu(QStringLiteral(" ")), QString());
    EXPECT_EQ(ds.p_GetUpresneni(QString(), QStringLiteral("n"), QStringLiteral("u")), QString());
    // The built-in lists serve when there is no database.
    EXPECT_EQ(ds.p_ZnackaVrakuNazev(QStringLiteral("ABARTH")), QStringLiteral("Abarth"));
    // A code missing from the built-in list is returned as it came, so the reader still sees
    // something.
    EXPECT_EQ(ds.p_ZnackaVrakuNazev(QStringLiteral("NEZNAMA")), QStringLiteral("NEZNAMA"));
    EXPECT_EQ(ds.p_ZnackaVrakuNazev(QString()), QString());
    // The code "000000" has a fixed name that wins over the default passed in; another unknown
    // code gives the default.
    EXPECT_EQ(ds.p_ZujNazevDleKodu(nullptr, QStringLiteral("000000"), QStringLiteral("d")),
              QStringLiteral("Neznámá základní územní jednotka"));
    EXPECT_EQ(ds.p_ZujNazevDleKodu(nullptr, QStringLiteral("599999"), QStringLiteral("d")), QStringLiteral("d"));
    // Without a catalogue to compare with, the category is returned as a single letter and no
    // error is raised.
    EXPECT_EQ(ds.p_KategorieDoXml(QStringLiteral("200301"), QStringLiteral("O")), QStringLiteral("O"));
}

// Both databases are created once and shared by the tests of this fixture, so a committed change
// stays visible to tests that run later. SeatPidAndCertificate commits to POVOLODP, which the
// other tests do not read.
class PrevodyDb : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        tlm = new NamedTestDb(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
        // The rows are chosen to tell wrong answers apart. Subject 8 has the same IČO as its seat
        // 7, id 7 has a different PID as a subject and as a group, and one brand name is stored
        // with blanks around it.
        tlm->exec(QStringLiteral(
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('200301', 'Směsný komunální odpad', 'O');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('150110', 'Obaly', 'N');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('070199', 'Odpady jinak blíže neurčené', 'O');"
            "INSERT INTO STAT (KOD_STAT, NAZEV) VALUES ('DE', 'Německo');"
            "INSERT INTO KATASTR (KOD_KATAS, NUTS5, NAZEV) VALUES ('727181', '500054', 'Staré Město');"
            "INSERT INTO VRAK_ZNACKAMAISOH (KOD, NAZEV) VALUES ('SKODA', ' Škoda ');"
            "INSERT INTO VRAK_ZNACKAMAISOH (KOD, NAZEV) VALUES ('TATRA', 'Tatra');"
            "INSERT INTO ZUJ (NUTS5, NAZEV) VALUES ('500054', 'Praha 1 (databáze)');"
            "INSERT INTO SUBJEKT (ID_SUB, KOD_PRO, TYPSUB, ICO, NAZEV1) VALUES (7, '0', 'F', 4711, 'Sídlo');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1) VALUES (8, 7, '1', 'F', 4711, 'Provoz');"
            "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (7, 'OLM', 'TISK 20', 'PID', 'PID7');"
            "INSERT INTO SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (7, 'OLM', 'TISK 20', 'PID', 'SKUP7');"
            "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (7, '200301', 'O', 3);"
            "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (7, '150110', 'N', 4)"));
        vaz = new NamedTestDb(QStringLiteral("vazivir.fdb"), fixtures::vazivirDatasetyScript());
        // The municipality 500054 is in both databases with a different name and cadastre, so each
        // result shows which database answered. The table layouts differ as well, so the look-ups
        // need separate SQL for each kind.
        vaz->exec(QStringLiteral(
            "INSERT INTO ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) VALUES ('500054', 'Praha 1 (vazivir)', '1000');"
            "INSERT INTO KATASTR (KTS_KOD, KTS_ZUJ) VALUES ('727999', '500054')"));
    }
    static void TearDownTestSuite() {
        delete tlm;
        delete vaz;
    }
    // Pointers, because the databases can be created only when the suite starts, not during static
    // initialisation.
    static NamedTestDb* tlm;
    static NamedTestDb* vaz;
};
NamedTestDb* PrevodyDb::tlm = nullptr;
NamedTestDb* PrevodyDb::vaz = nullptr;

TEST_F(PrevodyDb, CatalogueCategoryAndDetail) {
    TZkusebniDS ds(QString(), &tlm->db(), QString(), nullptr);
    // The two letters are joined only when the line's category differs from the catalogue's:
    // 150110 is N there, so O gives "N_O". The comparison ignores letter case, and a code outside
    // the catalogue keeps the plain letter.
    EXPECT_EQ(ds.p_KategorieDoXml(QStringLiteral("150110"), QStringLiteral("O")), QStringLiteral("N_O"));
    EXPECT_EQ(ds.p_KategorieDoXml(QStringLiteral("200301"), QStringLiteral("n")), QStringLiteral("O_N"));
    EXPECT_EQ(ds.p_KategorieDoXml(QStringLiteral("200301"), QStringLiteral("O")), QStringLiteral("O"));
    EXPECT_EQ(ds.p_KategorieDoXml(QStringLiteral("999999"), QStringLiteral("N")), QStringLiteral("N"));

    // With no name given the catalogue's is used. The detail is trimmed and joined with " / ";
    // when it is empty the separator is left out too.
    EXPECT_EQ(ds.p_GetUpresneni(QStringLiteral("070199"), QString(), QString()),
              QStringLiteral("Odpady jinak blíže neurčené"));
    EXPECT_EQ(ds.p_GetUpresneni(QStringLiteral("070199"), QString(), QStringLiteral(" abc ")),
              QStringLiteral("Odpady jinak blíže neurčené / abc"));
    // The detail counts only for the "99" codes.
    EXPECT_EQ(ds.p_GetUpresneni(QStringLiteral("200301"), QStringLiteral("Vlastní"), QStringLiteral("abc")),
              QStringLiteral("Vlastní"));
    // The code is trimmed before the look-up, so the message shows it without the trailing blank.
    EXPECT_EQ(chyba([&] { ds.p_GetUpresneni(QStringLiteral("123456 "), QString(), QString()); }),
              QStringLiteral("Odpad s kódem 123456 není v katalogu odpadů!"));
}

TEST_F(PrevodyDb, CodeBookLookUps) {
    TZkusebniDS ds(QString(), &tlm->db(), QString(), nullptr);
    // The code is trimmed and put in upper case first, which is also why the message below names
    // XX for "xx".
    EXPECT_EQ(ds.p_GetNazevStatu(QStringLiteral(" de ")), QStringLiteral("Německo"));
    EXPECT_EQ(chyba([&] { ds.p_GetNazevStatu(QStringLiteral("xx")); }),
              QStringLiteral("Stát s kódem XX není v číselníku států!"));
    EXPECT_EQ(ds.p_GetKatastrDleZuj(QStringLiteral("500054")), QStringLiteral("727181"));
    EXPECT_EQ(chyba([&] { ds.p_GetKatastrDleZuj(QStringLiteral("500011")); }),
              QStringLiteral("Podle ZÚJ '500011' nelze najít odpovídající katastr!"));
    // A brand is found by its name regardless of letter case. "skoda" lacks the accent of the
    // stored name, so only a comparison with the code can find it.
    EXPECT_EQ(ds.p_ZnackaVrakuKod(QStringLiteral("tatra")), QStringLiteral("TATRA"));
    EXPECT_EQ(ds.p_ZnackaVrakuKod(QStringLiteral("skoda")), QStringLiteral("SKODA"));  // by the code
    EXPECT_EQ(chyba([&] { ds.p_ZnackaVrakuKod(QStringLiteral("Trabant")); }),
              QStringLiteral("Podle názvu značky autovraku 'Trabant' nelze najít odpovídající kód značky!"));
    // The stored name has blanks around it and must come back trimmed.
    EXPECT_EQ(ds.p_ZnackaVrakuNazev(QStringLiteral("SKODA")), QStringLiteral("Škoda"));
    // The main database wins over the built-in list, and an unknown code comes back.
    EXPECT_EQ(ds.p_ZnackaVrakuNazev(QStringLiteral("ABARTH")), QStringLiteral("ABARTH"));
    EXPECT_EQ(ds.p_ZujNazevDleKodu(&tlm->db(), QStringLiteral("500054"), QStringLiteral("d")),
              QStringLiteral("Praha 1 (databáze)"));
    EXPECT_EQ(ds.p_ZujNazevDleKodu(&tlm->db(), QStringLiteral("500011"), QStringLiteral("d")), QStringLiteral("d"));
    // The database passed as an argument is the one searched, not the one the object was created
    // with.
    EXPECT_EQ(ds.p_ZujNazevDleKodu(&vaz->db(), QStringLiteral("500054"), QStringLiteral("d")),
              QStringLiteral("Praha 1 (vazivir)"));

    QString kod, nazev;
    // The arguments are two pairs of code and name, then a default name. The first pair has no
    // code, so its name "x" is ignored and the second pair's code is taken; that has no name, so
    // the code-book supplies it.
    ds.p_GetZujKodANazev(QString(), QStringLiteral("x"), QStringLiteral("500054"), QString(), QStringLiteral("d"), kod,
                         nazev);
    EXPECT_EQ(kod, QStringLiteral("500054"));
    EXPECT_EQ(nazev, QStringLiteral("Praha 1 (databáze)"));
    // The first pair has a code and wins, with its own name kept even though the code-book does
    // not know 500011.
    ds.p_GetZujKodANazev(QStringLiteral("500011"), QStringLiteral("Vlastní"), QStringLiteral("500054"), QString(),
                         QStringLiteral("d"), kod, nazev);
    EXPECT_EQ(kod, QStringLiteral("500011"));
    EXPECT_EQ(nazev, QStringLiteral("Vlastní"));
    // Neither pair has a code, so both names are ignored and the default is used. The variables
    // still hold the previous result, so the empty code proves that it is cleared and not merely
    // left alone.
    ds.p_GetZujKodANazev(QString(), QStringLiteral("x"), QString(), QStringLiteral("y"), QStringLiteral("d"), kod,
                         nazev);
    EXPECT_TRUE(kod.isEmpty());
    EXPECT_EQ(nazev, QStringLiteral("d"));

    TZkusebniDS dv(QString(), &vaz->db(), QString(), nullptr);
    EXPECT_EQ(dv.p_GetKatastrDleZuj(QStringLiteral("500054")), QStringLiteral("727999"));
    EXPECT_EQ(dv.p_ZnackaVrakuNazev(QStringLiteral("ABARTH")), QStringLiteral("Abarth"));  // not the main kind
}

TEST_F(PrevodyDb, SeatPidAndCertificate) {
    TZkusebniDS ds(QString(), &tlm->db(), QString(), nullptr);
    TSubjekt s;
    // Subjects 7 and 8 share the IČO 4711; the seat is 7, the one with KOD_PRO '0'.
    EXPECT_TRUE(ds.p_NactiSidloDleIco(4711, s));
    EXPECT_EQ(s.uIdSub, 7);
    EXPECT_EQ(s.uNazev1, QStringLiteral("Sídlo"));
    TSubjekt zadny;
    EXPECT_FALSE(ds.p_NactiSidloDleIco(4712, zadny));
    // The flag chooses between the subject's parameters and the group's, where the same number 7
    // means a different owner. Subject 8 has no PID of its own and does not inherit the one of its
    // seat.
    EXPECT_EQ(ds.p_GetPidHlaseni(false, 7), QStringLiteral("PID7"));
    EXPECT_EQ(ds.p_GetPidHlaseni(true, 7), QStringLiteral("SKUP7"));
    EXPECT_EQ(ds.p_GetPidHlaseni(false, 8), QString());

    db::Transaction* t = tlm->db().defaultTransaction();
    t->start();
    // The certificate is stored trimmed, while one made of blanks leaves the column null.
    ds.p_UlozOsvedceniPovoleni(&tlm->db(), QStringLiteral("200301"), QStringLiteral(" OSV-1 "), 3,
                               QStringLiteral("O"), 7);
    ds.p_UlozOsvedceniPovoleni(&tlm->db(), QStringLiteral("150110"), QStringLiteral("  "), 4, QStringLiteral("N"), 7);
    EXPECT_TRUE(t->active());  // committed, kept open
    // Another attachment sees the committed certificate.
    db::Database druhe;
    // A second connection is needed because the first would also see its own uncommitted changes
    // and could not prove the commit.
    druhe.setDatabaseName(tlm->db().databaseName());
    druhe.setParams(tlm->db().params());
    druhe.open();
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select OSVED from POVOLODP where ID_UPRES = 3"), &druhe),
              QStringLiteral("OSV-1"));
    // The coalesce separates null from an empty text: a stored empty string would come back empty
    // and not as a dash.
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select coalesce(OSVED, '-') from POVOLODP where ID_UPRES = 4"),
                                      &druhe),
              QStringLiteral("-"));
    druhe.close();
    // Ends the transaction that the saving left open, so that it does not outlive this test on the
    // shared database.
    t->commit();
}

}  // namespace
