// The 2011 envelope: street line splitter, envelope version, reading, the check, the
// envelope assembled from the database and the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "DAdbtlm.h"
#include "TestDatabase.h"
#include "fXmlObalka2011AS.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "uXmlObalka2011AS.h"

namespace {

// Saves the text as UTF-8 under the temporary directory and returns the full path, so calls can be
// nested straight into the function under test. The QFile is closed by its destructor on return,
// which flushes the bytes before anybody reads them. A second call with the same name replaces the
// earlier file.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QString& text) {
    const QString p = dir.filePath(name);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(text.toUtf8());
    return p;
}

// ParserUlice works in place: the first argument comes in as the whole line and leaves as the
// street, the other two receive the numbers. "Dlouhá 1234/56" becomes "Dlouhá", "1234" and "56"; a
// backslash separates the two numbers just as a slash does.
TEST(ParserUlice, Lines) {
    struct Case {
        QString in, ulice, cp, co;
    };
    // The outer spaces are deliberate. They must survive, which tells a line left untouched from
    // one that was merely trimmed, as "  Hlavní  " is below.
    const QString praha = QStringLiteral(" Vinohradská Praha 2 ");
    const Case cases[] = {
        {QStringLiteral("Dlouhá 1234/56"), QStringLiteral("Dlouhá"), QStringLiteral("1234"), QStringLiteral("56")},
        {QStringLiteral("Náměstí Míru 12a"), QStringLiteral("Náměstí Míru"), QStringLiteral("12a"), {}},
        {QStringLiteral("Na   Příkopě  5"), QStringLiteral("Na Příkopě"), QStringLiteral("5"), {}},
        // Left exactly as it came in: the word before the number is Praha.
        {praha, praha, {}, {}},
        // The last word has no digit: the line trimmed, no numbers.
        {QStringLiteral("  Hlavní  "), QStringLiteral("Hlavní"), {}, {}},
        // Numbers that are not letters and digits only, or too long: unchanged.
        {QStringLiteral("Hlavní 12-14"), QStringLiteral("Hlavní 12-14"), {}, {}},
        {QStringLiteral("Hlavní 123456"), QStringLiteral("Hlavní 123456"), {}, {}},
        {QStringLiteral("Hlavní 12/ab"), QStringLiteral("Hlavní 12/ab"), {}, {}},
        {QStringLiteral("U Lesa 7\\2"), QStringLiteral("U Lesa"), QStringLiteral("7"), QStringLiteral("2")},
        {QStringLiteral("123"), QString(), QStringLiteral("123"), {}},
        {QString(), QString(), {}, {}},
    };
    for (const Case& c : cases) {
        // Both outputs start with junk, so an expected empty number proves that the parser clears
        // them even when it finds nothing to split off.
        QString u = c.in, cp = QStringLiteral("x"), co = QStringLiteral("y");
        TXmlObalka2011AS::ParserUlice(u, cp, co);
        EXPECT_EQ(u, c.ulice) << c.in.toStdString();
        EXPECT_EQ(cp, c.cp) << c.in.toStdString();
        EXPECT_EQ(co, c.co) << c.in.toStdString();
    }
}

// Shared by the tests of version, reading, check and dialog, so a changed value must be followed
// through all of them. The seat and the establishment differ in every field they both give, which
// exposes a mix-up of the two addresses; the establishment has no mzp_sco counterpart.
const char* kObalka2011 = R"(<?xml version="1.0" encoding="utf-8"?>
<F_ODPHLAS_S version="2011" revision="1">
  <radneDoplneneHlaseni><doplnene><evidencniCislo>EV-77</evidencniCislo></doplnene></radneDoplneneHlaseni>
  <popis mzp_datum="2012-02-15" mzp_verze="MZP_ODPADY_2011_A_S" mzp_orp="0101" mzp_res="RES 8.1"
         mzp_jmeno="Jana" mzp_prijmeni="Nová" mzp_telpred="00420" mzp_tel="601222333" mzp_email="jana@firma.cz">
    <odesilatel>
      <mzp_kod>ODP-20-383-2001</mzp_kod><mzp_typ>PRAVNICKA_OSOBA</mzp_typ><mzp_ic>00012345</mzp_ic>
      <mzp_provoz>3</mzp_provoz><mzp_rok>2011</mzp_rok><mzp_pozn>pozn</mzp_pozn>
      <mzp_sidlo><mzp_snazev>Firma</mzp_snazev><mzp_sulice>Dlouhá</mzp_sulice><mzp_scp>12</mzp_scp>
        <mzp_sco>3</mzp_sco><mzp_smisto>Praha</mzp_smisto><mzp_spsc>11000</mzp_spsc><mzp_siczuj>554782</mzp_siczuj></mzp_sidlo>
      <mzp_provozovna><mzp_nazev>Dílna</mzp_nazev><mzp_ulice>Krátká</mzp_ulice><mzp_cp>5</mzp_cp>
        <mzp_misto>Beroun</mzp_misto><mzp_psc>26601</mzp_psc><mzp_iczuj>531057</mzp_iczuj></mzp_provozovna>
    </odesilatel>
  </popis>
</F_ODPHLAS_S>)";

// The version comes from the mzp_verze attribute of popis. Whatever cannot be recognised ends as
// verUnknow and not as an exception, so a caller can probe a file before choosing a reader for it.
TEST(Obalka, VersionOfEnvelope) {
    QTemporaryDir dir;
    EXPECT_EQ(TXmlObalka::GetVerzeObalky(writeFile(dir, QStringLiteral("u.xml"),
                                                   QStringLiteral("<f_odphlas_u><popis mzp_verze=\"MZP_ODPADY_2010_B_U\"/></f_odphlas_u>"))),
              verMZP_ODPADY_2010_B_U);
    EXPECT_EQ(TXmlObalka::GetVerzeObalky(writeFile(dir, QStringLiteral("s.xml"), QString::fromUtf8(kObalka2011))),
              verMZP_ODPADY_2011_A_S);
    // A root in lower case was accepted above with an upper-case version; here the version itself
    // is in lower case and the result is verUnknow.
    EXPECT_EQ(TXmlObalka::GetVerzeObalky(writeFile(dir, QStringLiteral("x.xml"),
                                                   QStringLiteral("<f_odphlas_s><popis mzp_verze=\"mzp_odpady_2009_a_s\"/></f_odphlas_s>"))),
              verUnknow);
    // Three ways to have no version at all: a root without popis, XML that is not well formed and
    // a path where no file exists. An exception from any of them would fail the test.
    EXPECT_EQ(TXmlObalka::GetVerzeObalky(writeFile(dir, QStringLiteral("n.xml"), QStringLiteral("<f_odphlas_s/>"))), verUnknow);
    EXPECT_EQ(TXmlObalka::GetVerzeObalky(writeFile(dir, QStringLiteral("b.xml"), QStringLiteral("<nic"))), verUnknow);
    EXPECT_EQ(TXmlObalka::GetVerzeObalky(dir.filePath(QStringLiteral("chybi.xml"))), verUnknow);
    EXPECT_EQ(TXmlObalka::GetPopisVerze(verMZP_ODPADY_2009_A_U), QStringLiteral("MZP_ODPADY_2009_A_U"));
    EXPECT_EQ(TXmlObalka::GetPopisVerze(verUnknow), QStringLiteral("neznámá verze"));
}

TEST(Obalka, ReadsTheEnvelopeOfAFile) {
    QTemporaryDir dir;
    const QString file = writeFile(dir, QStringLiteral("o.xml"), QString::fromUtf8(kObalka2011));
    TXmlObalka2011AS o;
    o.NactiSoubor(file);
    // A reference into the reader, not a copy: a later NactiSoubor on the same object may change
    // what it shows, so the values are checked before the failing loads below.
    const TXmlObalka2011AS_Hlavicka& h = o.FObalka;
    EXPECT_EQ(h.EvidencniCisloOpravnehoHlaseni, QStringLiteral("EV-77"));
    EXPECT_EQ(h.Datum, QDate(2012, 2, 15));
    EXPECT_EQ(h.Res, QStringLiteral("RES 8.1"));
    EXPECT_EQ(h.Odesilatel.Rok, 2011);
    EXPECT_EQ(h.Odesilatel.Sidlo.Ulice, QStringLiteral("Dlouhá"));
    EXPECT_EQ(h.Odesilatel.Sidlo.CisloOrientacni, QStringLiteral("3"));
    EXPECT_EQ(h.Odesilatel.Provozovna.Zuj, QStringLiteral("531057"));
    EXPECT_EQ(TXmlObalka2011AS::GetKodHlaseni(file), QStringLiteral("ODP-20-383-2001"));
    // No ZÚJ handler is passed, and the envelope passes the check without one.
    EXPECT_TRUE(o.Validace(true, {}));

    // Neither root: an error.
    EXPECT_THROW(o.NactiSoubor(writeFile(dir, QStringLiteral("u.xml"), QStringLiteral("<f_odphlas_u/>"))), DAerror::Exception);
    // The root name is right this time but the element is never closed, so it is the parsing that
    // has to fail, with the same exception type as a wrong root.
    EXPECT_THROW(o.NactiSoubor(writeFile(dir, QStringLiteral("b.xml"), QStringLiteral("<F_ODPHLAS_S>"))), DAerror::Exception);
}

// The envelope is loaded once through the static NactiZeSouboru, and each case then breaks fields
// in its own copy, so errors of one case cannot leak into the next.
TEST(Obalka, CheckListsEveryBrokenRule) {
    QTemporaryDir dir;
    TXmlObalka2011AS_Hlavicka h;
    TXmlObalka2011AS::NactiZeSouboru(writeFile(dir, QStringLiteral("o.xml"), QString::fromUtf8(kObalka2011)), h);
    // Turns the exception of ValidaceObalky into a plain list: empty when nothing was thrown,
    // otherwise the collected errors in the order they were found. Exceptions of other types pass
    // through and fail the test.
    auto chyby = [](const TXmlObalka2011AS_Hlavicka& x, bool doplnene, const TValidaceZujEvent& zuj = {}) {
        try {
            TXmlObalka2011AS::ValidaceObalky(x, doplnene, zuj);
        } catch (const TValidateException& e) {
            // The message is a fixed summary; which fields are wrong is told only by Chyby.
            EXPECT_EQ(e.message(), QStringLiteral("Nejsou vyplněna všechna povinná pole dle datového standardu"));
            return e.Chyby;
        }
        return TChybyValidaceObalky2011AS{};
    };
    // The unchanged envelope has to give no error, otherwise the counts below could not be put
    // down to the changed fields.
    EXPECT_TRUE(chyby(h, false).isEmpty());

    // One empty field breaks two rules: it is missing and it also fails the format test. The check
    // does not stop at the first error of a field, so both are listed, the missing value first.
    TXmlObalka2011AS_Hlavicka bezMailu = h;
    bezMailu.Email.clear();
    const auto c = chyby(bezMailu, false);
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].Udaj, mzpEmail);
    EXPECT_EQ(c[0].Text, QStringLiteral("Zadejte e-mail osoby, která hlášení vyplnila."));
    EXPECT_EQ(c[1].Udaj, mzpEmail);
    EXPECT_EQ(c[1].Text, QStringLiteral("E-mail osoby, která hlášení vyplnila, nemá platný formát."));

    // Five faults at once, to fix their order: the phone prefix, the registration number, then the
    // postcode of the establishment before the town and the ZÚJ of the seat. The changed subject
    // type must add no sixth.
    TXmlObalka2011AS_Hlavicka x = h;
    x.TelefonPredvolba = QStringLiteral("0042012");
    // Spaces alone count as an empty number.
    x.EvidencniCisloOpravnehoHlaseni = QStringLiteral("  ");
    x.Odesilatel.TypSubjektu = QStringLiteral("fyzicka_osoba_podnikajici");  // case ignored
    x.Odesilatel.Provozovna.Psc = QStringLiteral("266011");
    x.Odesilatel.Sidlo.Misto.clear();
    // The handler answers through its last parameter and rejects only 554782, the ZÚJ of the seat.
    // The establishment has 531057 and passes, so exactly one ZÚJ error is expected.
    const auto d = chyby(x, true, [](QObject*, const QString& zuj, bool& ok) { ok = zuj != QLatin1String("554782"); });
    // ASSERT rather than EXPECT, because the lines below index the list and would run past its end
    // if it were shorter.
    ASSERT_EQ(d.size(), 5);
    EXPECT_EQ(d[0].Udaj, mzpTelefonPredvolba);
    EXPECT_TRUE(d[0].Text.contains(QStringLiteral("'0042012'")));
    EXPECT_EQ(d[1].Udaj, mzpEvidencniCislo);
    EXPECT_EQ(d[2].Text, QStringLiteral("PSČ provozovny ohlašovatele může mít maximálně 5 znaků."));
    EXPECT_EQ(d[3].Text, QStringLiteral("Zadejte obec sídla ohlašovatele."));
    EXPECT_EQ(d[4].Text, QStringLiteral("ZÚJ sídla ohlašovatele není platné."));
}

// Parameters are stored under upper-case keys.
// Subjects: 1 a firm that is its own seat (phone with 00420), 2 its establishment,
// 3 a subject without IČO and without a state code, 4 a firm with a stored type.
const char* kRows = R"SQL(
INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('554782', 'Praha', '1000');
INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('531057', 'Beroun', '2102');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICO, TYPSUB, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (1, 1, '0', 12345, 'M', '554782', 'Firma', 'Dlouhá 1234/56', 'Praha', '11000');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICO, TYPSUB, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (2, 1, '7', 12345, 'M', '531057', 'Dílna', 'Krátká 5', 'Beroun', '26601');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICO, TYPSUB, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (3, 3, '0', 0, 'X', '531057', 'Občan', 'Lesní', 'Beroun', '26601');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICO, TYPSUB, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (4, 4, '0', 777, 'F', '531057', 'Živnost', 'Polní 3', 'Beroun', '26601');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (1, 'OLM', 'TISK 20', 'TELEFON', '00420601222333');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (1, 'OLM', 'TISK 20', 'JMENO', 'Jana');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'TISK 20', 'TELEFONPREDVOLBA', '00421');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'TISK 20', 'TELEFON', '00420111');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (4, 'OLM', 'TISK 20', 'TYPSUBJEKTU', 'FYZICKA_OSOBA_PODNIKAJICI');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (4, 'OLM', 'TISK 20', 'POZNAMKA', 'pozn. ''x''');
)SQL";

// The database is built once for the whole suite and shared through the static pointer. The tests
// here add no rows of their own, so they can run in any order; a test that writes would have to
// undo it.
class ObalkaDb : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { t = new db::testing::TestDatabase(fixtures::productDbScript() + QString::fromUtf8(kRows)); }
    static void TearDownTestSuite() {
        delete t;
        t = nullptr;
    }
    // Fills only what the caller of the loader would know about the subject. Names, streets and
    // towns are left out, so those found in the header must have come from the rows with this id.
    static DAdbtlm::TSubjekt subjekt(qint64 id, const QString& typ, qint32 ico, const QString& pro) {
        DAdbtlm::TSubjekt s;
        s.uIdSub = id;
        s.uTypSub = typ;
        s.uICO = ico;
        s.uKodPro = pro;
        return s;
    }
    // Starts from a fresh header each time, so nothing is carried over between subjects. The check
    // is an EXPECT because the ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    TXmlObalka2011AS_Hlavicka nacti(const DAdbtlm::TSubjekt& s) {
        TXmlObalka2011AS_Hlavicka h;
        EXPECT_TRUE(TXmlObalka2011AS::NactiZDbTlm(s, QStringLiteral("ODP-20-383-2001"), QString(), QStringLiteral("8.1"),
                                                  2011, &t->db(), QStringLiteral("OLM"), h));
        return h;
    }
    static db::testing::TestDatabase* t;
};
// Stays null until SetUpTestSuite runs, so nacti may be called only from within a test of this
// suite.
db::testing::TestDatabase* ObalkaDb::t = nullptr;

// Subject 1 has ID_SUBSID equal to its own ID_SUB and no stored prefix. Its phone 00420601222333
// is therefore divided into 00420 and 601222333, and one row supplies both addresses.
TEST_F(ObalkaDb, OwnSeatAndPhonePrefix) {
    const TXmlObalka2011AS_Hlavicka h = nacti(subjekt(1, QStringLiteral("M"), 12345, QStringLiteral("0")));
    // The ORP is not in the subject's row; it is looked up in ZUJ by NUTS5, here 554782 giving
    // 1000.
    EXPECT_EQ(h.Orp, QStringLiteral("1000"));
    EXPECT_EQ(h.Datum, QDate::currentDate());
    EXPECT_EQ(h.Verze, QStringLiteral("MZP_ODPADY_2011_A_S"));
    EXPECT_EQ(h.Jmeno, QStringLiteral("Jana"));
    EXPECT_EQ(h.TelefonPredvolba, QStringLiteral("00420"));
    EXPECT_EQ(h.Telefon, QStringLiteral("601222333"));
    // The number 12345 is padded with zeros to eight digits.
    EXPECT_EQ(h.Odesilatel.Ico, QStringLiteral("00012345"));
    EXPECT_EQ(h.Odesilatel.TypSubjektu, QStringLiteral("PRAVNICKA_OSOBA"));
    EXPECT_EQ(h.Odesilatel.Rok, 2011);
    EXPECT_EQ(h.Odesilatel.Provozovna.Ulice, QStringLiteral("Dlouhá"));
    EXPECT_EQ(h.Odesilatel.Provozovna.CisloPopisne, QStringLiteral("1234"));
    EXPECT_EQ(h.Odesilatel.Provozovna.CisloOrientacni, QStringLiteral("56"));
    EXPECT_TRUE(h.Odesilatel.Sidlo == h.Odesilatel.Provozovna);
}

// ID_SUBSID of subject 2 points at subject 1, so the establishment is read from row 2 and the seat
// from row 1.
TEST_F(ObalkaDb, EstablishmentWithSeatAndStoredPrefix) {
    const TXmlObalka2011AS_Hlavicka h = nacti(subjekt(2, QStringLiteral("M"), 12345, QStringLiteral("7")));
    EXPECT_EQ(h.Orp, QStringLiteral("2102"));
    EXPECT_EQ(h.TelefonPredvolba, QStringLiteral("00421"));
    EXPECT_EQ(h.Telefon, QStringLiteral("00420111"));  // a stored prefix leaves the number alone
    EXPECT_EQ(h.Odesilatel.Provoz, QStringLiteral("7"));
    EXPECT_EQ(h.Odesilatel.Provozovna.Nazev, QStringLiteral("Dílna"));
    EXPECT_EQ(h.Odesilatel.Sidlo.Nazev, QStringLiteral("Firma"));
    EXPECT_EQ(h.Odesilatel.Sidlo.CisloPopisne, QStringLiteral("1234"));
}

// Without an IČO the header is built differently: the country is filled in, the IČO becomes eight
// zeros and Provoz takes uIdentifikator in place of the establishment code "0".
TEST_F(ObalkaDb, SubjectWithoutIcoAndStoredType) {
    DAdbtlm::TSubjekt x = subjekt(3, QStringLiteral("X"), 0, QStringLiteral("0"));
    x.uIdentifikator = QStringLiteral("ID-3");
    const TXmlObalka2011AS_Hlavicka h = nacti(x);
    EXPECT_EQ(h.Odesilatel.KodZeme, QStringLiteral("CZ"));
    EXPECT_EQ(h.Odesilatel.Ico, QStringLiteral("00000000"));
    EXPECT_EQ(h.Odesilatel.Provoz, QStringLiteral("ID-3"));
    EXPECT_EQ(h.Odesilatel.TypSubjektu, QStringLiteral("SUBJEKT_BEZ_IC"));
    EXPECT_EQ(h.Odesilatel.Provozovna.Ulice, QStringLiteral("Lesní"));

    const TXmlObalka2011AS_Hlavicka f = nacti(subjekt(4, QStringLiteral("F"), 777, QStringLiteral("0")));
    // The type stored among the parameters of subject 4 reaches the header.
    EXPECT_EQ(f.Odesilatel.TypSubjektu, QStringLiteral("FYZICKA_OSOBA_PODNIKAJICI"));
    EXPECT_EQ(f.Odesilatel.Poznamka, QStringLiteral("pozn. 'x'"));
    EXPECT_TRUE(f.Odesilatel.KodZeme.isEmpty());
}

// A failing address query clears both addresses and reaches the caller.
TEST(ObalkaDbChyba, AddressErrorClearsBothAddresses) {
    // SUBJEKT has only its id and NUTS5 here, so a query for the name or street must fail, while
    // the tables of ORP and parameters do exist.
    db::testing::TestDatabase t(QStringLiteral(
        "CREATE TABLE ZUJ (NUTS5 VARCHAR(6), KOD_ORP VARCHAR(4));"
        "CREATE TABLE SUBJEKT (ID_SUB BIGINT, NUTS5 VARCHAR(6));"
        "CREATE TABLE SUB_PARAMS (ID_SUB BIGINT, KOD_PROG VARCHAR(10), SEKCE VARCHAR(50), NAZEV VARCHAR(50),"
        " HODNOTA VARCHAR(255), POZN BLOB SUB_TYPE TEXT);"
        "INSERT INTO SUBJEKT VALUES (1, '554782')"));
    TXmlObalka2011AS_Hlavicka h;
    // Old values are put in first; otherwise empty names afterwards would prove nothing about
    // clearing.
    h.Odesilatel.Sidlo.Nazev = QStringLiteral("staré");
    h.Odesilatel.Provozovna.Nazev = QStringLiteral("staré");
    DAdbtlm::TSubjekt s;
    s.uIdSub = 1;
    s.uTypSub = QStringLiteral("M");
    EXPECT_ANY_THROW(TXmlObalka2011AS::NactiZDbTlm(s, QStringLiteral("F_ODP_PROD"), QString(), QString(), 2011, &t.db(),
                                                   QStringLiteral("OLM"), h));
    EXPECT_TRUE(h.Odesilatel.Sidlo.Nazev.isEmpty());
    EXPECT_TRUE(h.Odesilatel.Provozovna.Nazev.isEmpty());
}

// Follows one envelope through the dialog: file, edits, changes by the user and back to a header.
// The steps share one form, so each relies on the state left by those before it.
TEST(ObalkaForm, FillReadBackAndClose) {
    QTemporaryDir dir;
    TXmlObalka2011AS o;
    o.NactiSoubor(writeFile(dir, QStringLiteral("o.xml"), QString::fromUtf8(kObalka2011)));
    TfrmXmlObalka2011AS f;
    o.NaplnFormular(&f);
    EXPECT_EQ(f.cbxTypSubjektu->count(), 3);
    EXPECT_EQ(f.cbxTypSubjektu->currentText(), QStringLiteral("PRAVNICKA_OSOBA"));
    EXPECT_EQ(f.edtPopisHlaseni->text(),
              QStringLiteral("Roční hlášení o produkci a nakládání s odpady dle přílohy 20 vyhlášky 383/2001 Sb."));
    EXPECT_TRUE(f.rbDoplnene->isChecked());
    // The edit shows day.month.year although the file holds 2012-02-15; reading back further down
    // must give the same date.
    EXPECT_EQ(f.edtDatum->text(), QStringLiteral("15.02.2012"));
    EXPECT_EQ(f.edtRok->text(), QStringLiteral("2011"));
    {
        // An envelope that gives no year shows an empty edit, not "0", and reads back as 0.
        TfrmXmlObalka2011AS bezRoku;
        TXmlObalka2011AS_Hlavicka h;
        TXmlObalka2011AS::NaplnFormularObalky(&bezRoku, h);
        EXPECT_EQ(bezRoku.edtRok->text(), QString());
        TXmlObalka2011AS_Hlavicka zpet;
        // A value other than 0, so that the 0 expected below shows the empty edit really was
        // written to the header.
        zpet.Odesilatel.Rok = 7;
        TXmlObalka2011AS::NactiObalkuZFormulare(&bezRoku, zpet);
        EXPECT_EQ(zpet.Odesilatel.Rok, 0);
    }

    // Set before show(), as the name of the ORP is expected in its edit as soon as the dialog is
    // shown. The form itself was filled earlier, when no handler was attached.
    f.OnGetOrpNazev = [](QObject*, const QString& orp, QString& nazev) { nazev = QStringLiteral("ORP ") + orp; };
    // While the reporter is its own seat, the seat edits are read-only and follow the
    // establishment.
    f.OhlasovatelJeSidlo = true;
    int validations = 0;
    bool allow = false;
    f.OnValidate = [&](QObject*, bool& may) {
        ++validations;
        may = allow;
    };
    f.show();
    EXPECT_EQ(f.edtOrpNazev->text(), QStringLiteral("ORP 0101"));
    EXPECT_TRUE(f.Sidlo.edtUlice->isReadOnly());
    // Leaving an establishment edit copies the address to the seat.
    f.Provozovna.edtUlice->setText(QStringLiteral("Nová"));
    // The event is sent directly and handled before sendEvent returns, so the test does not depend
    // on which window has the focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(f.Provozovna.edtUlice, &out);
    EXPECT_EQ(f.Sidlo.edtUlice->text(), QStringLiteral("Nová"));
    // The copy takes more than the edit just left: the ZÚJ changes from 554782 to 531057 too. The
    // name is exempt, the seat keeps "Firma" and does not become "Dílna".
    EXPECT_EQ(f.Sidlo.edtZuj->text(), QStringLiteral("531057"));
    EXPECT_EQ(f.Sidlo.edtNazev->text(), QStringLiteral("Firma"));

    // Text that is not a number reads back as year 0, the same as an empty edit, and does not
    // throw.
    f.edtRok->setText(QStringLiteral("rok"));
    TXmlObalka2011AS_Hlavicka back;
    TXmlObalka2011AS::NactiObalkuZFormulare(&f, back);
    EXPECT_EQ(back.Odesilatel.Rok, 0);
    EXPECT_EQ(back.Datum, QDate(2012, 2, 15));
    EXPECT_EQ(back.Odesilatel.Sidlo.Ulice, QStringLiteral("Nová"));
    EXPECT_EQ(back.Email, QStringLiteral("jana@firma.cz"));

    // OK asks the handler, which keeps the dialog open; cancel always closes.
    f.btnPokracovat->click();
    // The handler was asked once and answered false, as allow is never set to true, so the dialog
    // must still be visible.
    EXPECT_EQ(validations, 1);
    EXPECT_TRUE(f.isVisible());
    f.btnZpet->click();
    // The count stays at 1: cancel closes without asking the handler.
    EXPECT_EQ(validations, 1);
    EXPECT_FALSE(f.isVisible());

    // Edits stay enabled and become read-only, but combo boxes and radio buttons have no such
    // state in Qt and are disabled instead.
    f.SetReadOnly();
    EXPECT_TRUE(f.edtEmail->isReadOnly());
    EXPECT_FALSE(f.cbxTypSubjektu->isEnabled());
    EXPECT_FALSE(f.rbRadne->isEnabled());
    // The code is matched with regard to case: the same code in lower case gives an empty
    // description.
    EXPECT_EQ(TfrmXmlObalka2011AS::GetPopisHlaseni(QStringLiteral("ODP-24-383-2001")),
              QStringLiteral("Popis skladu dle přílohy 24 vyhlášky 383/2001 Sb."));
    EXPECT_TRUE(TfrmXmlObalka2011AS::GetPopisHlaseni(QStringLiteral("odp-24-383-2001")).isEmpty());
}

}  // namespace
