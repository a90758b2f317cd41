// The data-standard core: records and working tables, the handling-code cache, and
// the object with its class choice, import permission, export head and file name.
#include <gtest/gtest.h>

#include <QDate>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DatasetyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "TestDatabase.h"
#include "RUdurov.h"
#include "uDIDediCache.h"
#include "uDS2012.h"
#include "uGlobalEventHandler.h"

using namespace DAdbtlm;

namespace {

// The smallest data set: the base frame with nothing of a form.
class TZkusebniDS : public datasetytest::TZkusebniDS {
  public:
    using datasetytest::TZkusebniDS::TZkusebniDS;
    // One sum stands for all three counters. Comparing it with 0 is enough for a fresh object, as
    // long as no counter is negative and cancels another.
    qint64 citacSubjektu() const { return FSubjektIdGenerator + FOdpadIdGenerator + FPartnerIdxGenerator; }
};

// Runs f and turns its outcome into text, so that a test can compare the exact message. When f
// returns normally the marker "(bez chyby)" comes back, which makes a missing exception visible in
// the failure output. Anything not derived from std::exception passes through to the test.
QString chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(bez chyby)");
}

// ---------------------------------------------------------------------------
// Records

TEST(Zaznamy, SubjektClearKeepsNilAndFacilityFlags) {
    // Fills the record with values that differ from the cleared state, then checks which of them
    // Clear resets. The two flags checked last survive it, while the other flags set here fall
    // back to false.
    TDS2012Subjekt s;
    s.partnerIndex = 7;
    s.subjekt.uIdSub = 5;
    s.subjekt.uNazev1 = QStringLiteral("Firma");
    s.subjekt.uICO = 4711;
    s.subjekt.uKodBan = QStringLiteral("0100");  // a field TSubjekt::Clear keeps
    s.subjekt.uDatum = QDateTime::currentDateTime();
    s.subjekt.uSberkomun = true;
    s.subParams.supEmail = QStringLiteral("a@b.cz");
    s.subParams.supZapojDoSystemu = true;
    s.subParams.supList5Textil = true;
    s.subParams.supNuloveHlaseni = true;
    s.subParams.supZarizeni313 = true;
    s.Clear();
    // The cleared partner index is -1, not 0; the waste and partner records below use 0 after
    // Init.
    EXPECT_EQ(s.partnerIndex, -1);
    EXPECT_EQ(s.subjekt.uIdSub, 0);
    EXPECT_TRUE(s.subjekt.uNazev1.isEmpty());
    EXPECT_EQ(s.subjekt.uICO, 0);
    // Clearing the outer record goes further than TSubjekt::Clear does, so it cannot be replaced
    // by a plain call of that method.
    EXPECT_TRUE(s.subjekt.uKodBan.isEmpty());
    EXPECT_FALSE(s.subjekt.uDatum.isValid());
    EXPECT_FALSE(s.subjekt.uSberkomun);
    EXPECT_TRUE(s.subParams.supEmail.isEmpty());
    EXPECT_FALSE(s.subParams.supZapojDoSystemu);
    EXPECT_FALSE(s.subParams.supList5Textil);
    EXPECT_TRUE(s.subParams.supNuloveHlaseni);
    EXPECT_TRUE(s.subParams.supZarizeni313);
}

// Init brings used records back to zero, false and empty, nested address included. That matters
// where one variable is filled again for the next record, as leftovers would otherwise leak into
// it.
TEST(Zaznamy, InitAndOrpCode) {
    TDS2012Odpad o;
    o.idOdp = 3;
    o.mnPlus = 1.5;
    o.partnerIndex = 9;
    o.osvedceni = QStringLiteral("X");
    o.Init();
    EXPECT_EQ(o.idOdp, 0);
    EXPECT_EQ(o.mnPlus, 0);
    EXPECT_EQ(o.partnerIndex, 0);
    EXPECT_TRUE(o.osvedceni.isEmpty());

    TDS2012XsdPartner p;
    p.partnerIndex = 4;
    p.zahSubj = true;
    p.obec_AdresaCr.Psc = QStringLiteral("11000");
    p.Init();
    EXPECT_EQ(p.partnerIndex, 0);
    EXPECT_FALSE(p.zahSubj);
    EXPECT_TRUE(p.obec_AdresaCr.Psc.isEmpty());

    TDS2012ZujOrpKraj z;
    // The code is text and its number is derived: "0101" loses the leading zero and gives 101,
    // blanks around " 3202 " are ignored, and empty or non-numeric text gives 0. The first entry
    // spells out the pair type so that the braced ones can follow it.
    for (const auto& [kod, cislo] : {std::pair{"0101", 101}, {"", 0}, {"ab", 0}, {" 3202 ", 3202}}) {
        z.orpKod = QString::fromLatin1(kod);
        EXPECT_EQ(z.orpKodInt(), cislo) << kod;
    }
}

// ---------------------------------------------------------------------------
// Working tables

class PracovniTabulky : public ::testing::Test {
  protected:
    // The tables sit behind global pointers, so they are built before and released after each
    // test. The release also runs after the test that has already released them itself, and so has
    // to accept empty pointers.
    void SetUp() override { DS2012_VytvorPracovniTabulky(); }
    void TearDown() override { DS2012_UvolniPracovniTabulky(); }
};

TEST_F(PracovniTabulky, PrimaryKeysRefuseDuplicates) {
    struct Pripad {
        TDS2012MemTable* tabulka;
        const char* klic;
    };
    // The list copies the global pointers, so it may be built only once SetUp has created the
    // tables.
    for (const Pripad& p : {Pripad{memSub, "idSub"}, Pripad{memOdp, "idOdp"},
                            Pripad{memPartIdxImp, "partnerIndexOld"}, Pripad{memPartIdxExp, "partnerIndex"}}) {
        ASSERT_TRUE(p.tabulka->active());
        const int k = p.tabulka->fieldIndex(QString::fromLatin1(p.klic));
        // Must stop the test here: fieldIndex gives a negative number for an unknown name, and k
        // is used below as an index into the row.
        ASSERT_GE(k, 0) << p.klic;
        QVariantList radek;
        // The other fields stay null, so the only value that can clash is the key.
        for (int i = 0; i < p.tabulka->fieldCount(); ++i) radek << QVariant();
        radek[k] = 1;
        p.tabulka->appendRecord(radek);
        // The same row goes in twice with key 1 and the second attempt must raise. Key 2 is then
        // accepted, and a count of 2 instead of 3 shows that the refused row left nothing behind
        // and that the table can still be used after the exception.
        EXPECT_ANY_THROW(p.tabulka->appendRecord(radek)) << p.klic;
        radek[k] = 2;
        EXPECT_NO_THROW(p.tabulka->appendRecord(radek)) << p.klic;
        EXPECT_EQ(p.tabulka->recordCount(), 2) << p.klic;
    }
}

// Text that is too long is shortened without an error: 300 characters become 255, "1100099" keeps
// its first five and "20030199" its first six. Code that writes to these tables gets no signal
// that the end was lost.
TEST_F(PracovniTabulky, TextsAreCutToTheirFields) {
    memSub->append();
    memSub->setValue(QStringLiteral("idSub"), 1);
    memSub->setValue(QStringLiteral("nazev1"), QString(300, QLatin1Char('a')));
    memSub->setValue(QStringLiteral("psc"), QStringLiteral("1100099"));
    memSub->post();
    EXPECT_EQ(memSub->value(QStringLiteral("nazev1")).toString().size(), 255);
    EXPECT_EQ(memSub->value(QStringLiteral("psc")).toString(), QStringLiteral("11000"));

    memOdp->append();
    memOdp->setValue(QStringLiteral("idOdp"), 1);
    memOdp->setValue(QStringLiteral("kodOdp"), QStringLiteral("20030199"));
    // 0.125 has an exact binary form, so a field that rounded to two decimals would show up in the
    // comparison.
    memOdp->setValue(QStringLiteral("mnPlus"), 0.125);
    memOdp->post();
    EXPECT_EQ(memOdp->value(QStringLiteral("kodOdp")).toString(), QStringLiteral("200301"));
    EXPECT_DOUBLE_EQ(memOdp->value(QStringLiteral("mnPlus")).toDouble(), 0.125);
    EXPECT_TRUE(memOdp->hasIndex(QStringLiteral("idxHlas")));
    // The field list is compared as one string, so the order of the index fields counts as well as
    // their names.
    EXPECT_EQ(memOdp->indexFields(QStringLiteral("idxHlas")),
              QStringLiteral("kodOdp;ktg;znackaAuta;upres;kodNakl;partKod;partPro"));
}

TEST_F(PracovniTabulky, ReleaseEmptiesTheReferences) {
    // Releasing must reset the pointers as well as free the tables, since other code tests them
    // against null. TearDown makes a third call after the two here.
    DS2012_UvolniPracovniTabulky();
    EXPECT_EQ(memSub, nullptr);
    EXPECT_EQ(memOdp, nullptr);
    EXPECT_EQ(memPartIdxImp, nullptr);
    EXPECT_EQ(memPartIdxExp, nullptr);
    DS2012_UvolniPracovniTabulky();  // twice is harmless
}

// ---------------------------------------------------------------------------
// Handling-code cache

class KodyNakl : public ::testing::Test {
  protected:
    KodyNakl() : t(fixtures::productDbScript()) {}
    // Runs one statement in a transaction of its own and commits before returning, so a load
    // started afterwards can see the change. The tests rely on this when they alter the table
    // between two questions.
    void exec(const QString& sql) {
        db::Transaction tr(&t.db());
        tr.start();
        db::Query q(&tr);
        q.setSql(sql);
        q.execQuery();
        tr.commit();
    }
    db::testing::TestDatabase t;
};

TEST_F(KodyNakl, PartnerOnlyForOneIgnoringCase) {
    exec(QStringLiteral("INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('BN30', 'Předání', 0, 1)"));
    exec(QStringLiteral("INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('AN3', 'Převzetí', 1, 2)"));
    exec(QStringLiteral("INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('AN1', 'Vznik', 1, 0)"));
    TDAKodyNakl k(&t.db());
    // Creating the cache reads nothing; the first question below triggers the load.
    EXPECT_FALSE(k.Nacteno());
    EXPECT_TRUE(k.KodVyzadujePartnera(QStringLiteral("bn30")));
    EXPECT_TRUE(k.KodVyzadujePartnera(QStringLiteral("BN30")));
    EXPECT_FALSE(k.KodVyzadujePartnera(QStringLiteral("AN3")));  // 2 is not 1
    EXPECT_FALSE(k.KodVyzadujePartnera(QStringLiteral("AN1")));
    // An unknown or empty code is answered with false, not with an exception.
    EXPECT_FALSE(k.KodVyzadujePartnera(QStringLiteral("XX9")));
    EXPECT_FALSE(k.KodVyzadujePartnera(QString()));

    // A loaded cache answers from its copy until it reloads.
    exec(QStringLiteral("INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('BN1', 'x', 0, 1)"));
    // The row is already committed, yet the answer is still false, because the loaded copy is not
    // compared with the database. Code that edits the table has to call ReloadFromDB before it
    // relies on the cache.
    EXPECT_FALSE(k.KodVyzadujePartnera(QStringLiteral("BN1")));
    k.ReloadFromDB();
    EXPECT_TRUE(k.KodVyzadujePartnera(QStringLiteral("BN1")));
}

// A load that finds no rows does not count as loaded, so the next question reads the table again.
// That is why the row added here is found without ReloadFromDB, unlike a row added to a cache that
// already holds something.
TEST_F(KodyNakl, EmptyBookLoadsAgainOnEveryQuestion) {
    TDAKodyNakl k(&t.db());
    EXPECT_FALSE(k.KodVyzadujePartnera(QStringLiteral("BN30")));
    EXPECT_FALSE(k.Nacteno());
    exec(QStringLiteral("INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('BN30', 'x', 0, 1)"));
    EXPECT_TRUE(k.KodVyzadujePartnera(QStringLiteral("BN30")));
    EXPECT_TRUE(k.Nacteno());
}

TEST_F(KodyNakl, FailingLoadRaisesAndTriesAgain) {
    TDAKodNakl r;
    r.Kod = QStringLiteral("A");
    r.Partner = true;
    r.StatEu = 3;
    // Without a query the record is still reset, so the values set above must not remain.
    r.LoadFromQuery(nullptr);
    EXPECT_TRUE(r.Kod.isEmpty());
    EXPECT_FALSE(r.Partner);
    EXPECT_EQ(r.StatEu, 0);

    // These two columns are not in the basic script. The tests above load without them and the
    // last question here loads with them, so both shapes of the table must work.
    exec(QStringLiteral("ALTER TABLE NAKLODP ADD SKUPINA VARCHAR(2)"));
    exec(QStringLiteral("ALTER TABLE NAKLODP ADD STAT_EU SMALLINT"));
    exec(QStringLiteral("INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER, SKUPINA, STAT_EU) "
                        "VALUES ('BN30', 'x', 1, 1, 'B', 2)"));
    // A missing connection gives the same message as a failing query, and the cache stays
    // unloaded.
    TDAKodyNakl bez(nullptr);
    EXPECT_EQ(chyba([&] { bez.KodVyzadujePartnera(QStringLiteral("BN30")); }),
              QStringLiteral("Chyba při načítání kódů nakládání."));
    EXPECT_FALSE(bez.Nacteno());

    // Renaming a column that the load reads makes it fail on a live connection.
    exec(QStringLiteral("ALTER TABLE NAKLODP ALTER COLUMN POPIS80 TO POPIS"));
    TDAKodyNakl k(&t.db());
    EXPECT_EQ(chyba([&] { k.KodVyzadujePartnera(QStringLiteral("BN30")); }),
              QStringLiteral("Chyba při načítání kódů nakládání."));
    EXPECT_FALSE(k.Nacteno());
    exec(QStringLiteral("ALTER TABLE NAKLODP ALTER COLUMN POPIS TO POPIS80"));
    // The same object answers correctly once the column is back: a failed load is not remembered,
    // and the next question tries again.
    EXPECT_TRUE(k.KodVyzadujePartnera(QStringLiteral("BN30")));
}

// ---------------------------------------------------------------------------
// The object

class Objekt : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Writes the text as UTF-8 under a new name for each call, r1.xml, then r2.xml, so earlier
    // files of the test stay as they were. The file is closed when f goes out of scope, which puts
    // the content on disk before the caller opens the path. The folder and its files last as long
    // as the fixture.
    QString write(const QString& xml) {
        const QString path = dir.filePath(QStringLiteral("r%1.xml").arg(++n));
        QFile f(path);
        // EXPECT is used because ASSERT needs a function returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
        return path;
    }
    int n = 0;
};

// The object owns the global working tables: its constructor creates them and its destructor
// releases them. The inner block ends the first object before the second one starts, as both would
// work through the same pointers.
TEST_F(Objekt, LifeOfTheWorkingTablesAndProperties) {
    {
        TZkusebniDS ds(QStringLiteral("a.xml"), nullptr, QStringLiteral("novak"), nullptr);
        ASSERT_NE(memSub, nullptr);
        EXPECT_TRUE(memSub->active() && memOdp->active() && memPartIdxImp->active() && memPartIdxExp->active());
        EXPECT_EQ(ds.citacSubjektu(), 0);
        // -1 marks the record type as not set, since 0 would read as a value.
        EXPECT_EQ(ds.TypEvi, -1);
        EXPECT_FALSE(ds.HromadnyImport);
        EXPECT_EQ(ds.DbType(), RUdurov::dbtNeznamy);
        EXPECT_EQ(ds.dbSession().userLogin, QStringLiteral("novak"));
        EXPECT_EQ(ds.dbSession().kodProg, QStringLiteral("TLM"));
        EXPECT_FALSE(ds.DunselAvailable());
        ds.DbDunselSet(nullptr);
        EXPECT_FALSE(ds.DunselAvailable());
        // Leaves a row behind on purpose, so that the count of 0 at the end proves the tables are
        // new and not reused.
        memSub->appendRecord({1});
    }
    EXPECT_EQ(memSub, nullptr);
    // A new object starts with empty tables.
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    EXPECT_EQ(memSub->recordCount(), 0);
}

TEST_F(Objekt, DatabaseKindAndSession) {
    // Both databases are made from the same script and differ in file name, so it is the name that
    // leads to the different kinds below.
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::productDbScript());
    NamedTestDb vaz(QStringLiteral("vazivir.fdb"), fixtures::productDbScript());
    TZkusebniDS ds(QString(), &tlm.db(), QStringLiteral("novak"), nullptr);
    EXPECT_EQ(ds.DbType(), RUdurov::dbtTlm);
    ds.SetDb(nullptr);  // keeps the connection, the kind becomes unknown
    EXPECT_EQ(ds.Db(), &tlm.db());
    EXPECT_EQ(ds.DbType(), RUdurov::dbtNeznamy);
    ds.SetDb(&vaz.db());
    EXPECT_EQ(ds.DbType(), RUdurov::dbtVazivir);
    ds.DbDunselSet(&vaz.db());
    // Availability follows the connection handed over: it was false for null in the test above and
    // is true for a real one.
    EXPECT_TRUE(ds.DunselAvailable());

    // The session goes only into a main program database.
    QString login, prog, pc, win;
    bool log = false;
    // The object and the argument both point to the second database here, and the login read back
    // is empty, so nothing was stored.
    ds.p_ZapisDbSession(&vaz.db());
    DA_GetSession(&vaz.db(), login, prog, pc, win, log);
    EXPECT_TRUE(login.isEmpty());
    // The object is switched together with the argument, so the test covers the matching pair and
    // does not tell which of the two decides.
    ds.SetDb(&tlm.db());
    ds.p_ZapisDbSession(&tlm.db());
    DA_GetSession(&tlm.db(), login, prog, pc, win, log);
    EXPECT_EQ(login, QStringLiteral("novak"));
    EXPECT_EQ(prog, QStringLiteral("TLM"));
    EXPECT_EQ(pc, RUdurov::DA_GetComputerName());
}

TEST_F(Objekt, SeatSettingReadForTheMainDatabase) {
    // The row is stored for 'NOVAK' while the login is "novak", so the user must be found
    // regardless of case. The program code OLM matches the one given to TGeh below, not the TLM
    // that the object holds in its own session.
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::productDbScript());
    tlm.exec(QStringLiteral("INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_B) VALUES "
                            "('NOVAK', 'OLM', 'IMPORT', 'SIDLODOPROVOZU', 'B', 1)"));
    TZkusebniDS ds(QString(), &tlm.db(), QStringLiteral("novak"), nullptr);
    TDS2012Subjekt s;
    // Without a user and program the setting cannot be read.
    TGeh::p_Clear();
    // An import into a main database fails outright when the setting cannot be read; it does not
    // go on with a default.
    EXPECT_ANY_THROW(ds.Import2MemTable(s));
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [&](db::Database*& d) { d = &tlm.db(); },
        [](QString& u) { u = QStringLiteral("novak"); });
    EXPECT_TRUE(ds.Import2MemTable(s));
    EXPECT_TRUE(ds.SidloDoProvozu());
    // TGeh keeps its state between tests and was given a callback that refers to the local
    // database. It has to be cleared before that database goes out of scope.
    TGeh::p_Clear();
}

TEST_F(Objekt, ClassChoice) {
    struct Pripad {
        TDS2012HlaseniType typ;
        int rok;
        const char* trida;
    };
    // The year matters only for some types. Facility and transport forms change class between 2014
    // and 2015. For hlasKom, 2020 shares the class of 2021, 2022 has its own, and 2024 stays with
    // that of 2023. hlasOzd gets TDS2015_do even for 2012. Types without a class give an empty
    // string, which callers must expect.
    const Pripad pripady[] = {
        {hlasProd, 2024, "TDS2012_prod"},         {hlasProdAv, 2012, "TDS2012_av"},
        {hlasProdEl, 2020, "TDS2012_el"},         {hlasSkl, 2012, "TDS2012_skl"},
        {hlasZar, 2014, "TDS2012_zar"},           {hlasZar, 2015, "TDS2015_zar"},
        {hlasDo, 2014, "TDS2012_do"},             {hlasDo, 2015, "TDS2015_do"},
        {hlasOzd, 2012, "TDS2015_do"},            {hlas541, 2021, "TDS2015_do"},
        {hlasKom, 2020, "TDS2021_kompostarna"},   {hlasKom, 2021, "TDS2021_kompostarna"},
        {hlasKom, 2022, "TDS2022_kompostarna"},   {hlasKom, 2023, "TDS2023_kompostarna"},
        {hlasKom, 2024, "TDS2023_kompostarna"},   {hlasUnknown, 2024, ""},
        {hlasKraj, 2009, ""},                     {hlasMzp3, 2009, ""},
        {hlasIrz, 2020, ""},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(TDS2012::GetStandardTrida(p.typ, p.rok), QString::fromLatin1(p.trida)) << p.typ << " " << p.rok;

    // A rejected edition has no class, and its identification stays empty.
    const QString f = write(QStringLiteral("<F_ODP_PROD version=\"2025\"/>"));
    // The root element is a known one, but version 2025 is not accepted, so the type is unknown
    // and no object is created. Callers must check the pointer for null.
    EXPECT_EQ(TDS2012::GetHlaseniType(f), hlasUnknown);
    EXPECT_EQ(TDS2012::GetStandard(f), nullptr);
    // The outputs start with non-empty values to prove that they are reset on failure. A caller
    // therefore cannot use them to pass in defaults.
    QString kod = QStringLiteral("x"), zuj = QStringLiteral("x"), pro = QStringLiteral("x");
    int rok = 5;
    TDS2012::GetKodZujProvozRok(f, kod, zuj, pro, rok);
    EXPECT_TRUE(kod.isEmpty() && zuj.isEmpty() && pro.isEmpty());
    EXPECT_EQ(rok, 0);
    EXPECT_TRUE(TDS2012::GetHlaseniDesc(hlasIrz).isEmpty());
}

TEST_F(Objekt, ImportPermission) {
    // Rows that depend on the current year are worked out from the clock, so the table does not
    // grow old.
    const int letos = QDate::currentDate().year();
    struct Pripad {
        int rokDS, obdobi;
        TDS2012HlaseniType typ;
        bool povolen;
    };
    // hlasProd needs the data year to equal the period, so 2023 with 2023 passes. hlasZar needs
    // the period one year later, so 2023 passes with 2024 and not with 2023. Period 65535 lets any
    // of the tested years in. Periods 0 and 1990 stand for the current year: 1990 with 1990 passes
    // only if it is 1990 now, while 1991 is compared as given.
    const Pripad pripady[] = {
        {2023, 2024, hlasZar, true},         {2023, 2023, hlasProd, true},  {2023, 2024, hlasProd, false},
        {2023, 2023, hlasZar, false},        {1999, 65535, hlasProd, true}, {0, 65535, hlasZar, true},
        {letos, 0, hlasProd, true},          {letos - 1, 0, hlasZar, true}, {letos, 1990, hlasProd, true},
        {1990, 1990, hlasProd, letos == 1990}, {1991, 1991, hlasProd, true},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(TDS2012::ImportPovolen(quint16(p.rokDS), quint16(p.obdobi), p.typ), p.povolen)
            << p.rokDS << " " << p.obdobi << " " << p.typ;
}

TEST_F(Objekt, VersionRevisionOfTheExportYear) {
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    struct Pripad {
        int rok;
        const char* verze;
        const char* revize;
    };
    // Years after 2022 keep the last known version, so 2024 gives "2022". The revision is "1"
    // except for 2012, which has "2".
    for (const Pripad& p : {Pripad{2024, "2022", "1"}, Pripad{2022, "2022", "1"}, Pripad{2021, "2021", "1"},
                            Pripad{2013, "2013", "1"}, Pripad{2012, "2012", "2"}, Pripad{2011, "2011", "1"}}) {
        // The base export returns false but still stores the year in gRokDS. GetVersionRevision
        // takes no year of its own, so the export has to run first in each round.
        EXPECT_FALSE(ds.ExportData(1, osAktualneNastaveny, qint16(p.rok), nullptr));
        EXPECT_EQ(gRokDS, p.rok);
        QString v, r;
        ds.GetVersionRevision(v, r);
        EXPECT_EQ(v, QString::fromLatin1(p.verze)) << p.rok;
        EXPECT_EQ(r, QString::fromLatin1(p.revize)) << p.rok;
    }
}

TEST_F(Objekt, ExportFileNameAndAgent) {
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    // A type without an export name raises, and the file name must stay empty so that a later call
    // can still set it.
    EXPECT_EQ(chyba([&] { ds.p_GetExportniSoubor(hlasKom); }),
              QStringLiteral("Není nastaven typ exportu! Nelze nastavit exportní soubor."));
    EXPECT_TRUE(ds.XmlFile().isEmpty());
    ds.p_GetExportniSoubor(hlasProdAv);
    const QFileInfo fi(ds.XmlFile());
    EXPECT_TRUE(fi.isAbsolute());
    // The digits differ from run to run, so only their number is checked, together with the prefix
    // for the type and the absolute path.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^f_odp_prod_av_\\d{8}_\\d{6}\\.xml$"))
                    .match(fi.fileName())
                    .hasMatch())
        << fi.fileName().toStdString();
    // A name set before is kept.
    ds.SetXmlFile(QStringLiteral("vlastni.xml"));
    // hlasKom raised above with an empty name but passes here, because a name already set ends the
    // method before the type is looked at.
    ds.p_GetExportniSoubor(hlasKom);
    ds.p_GetExportniSoubor(hlasProd);
    EXPECT_EQ(ds.XmlFile(), QStringLiteral("vlastni.xml"));

    EXPECT_EQ(ds.p_GetUserAgent(), QStringLiteral("Tolmark"));
    EXPECT_EQ(ds.p_GetAgentVersion(), QStringLiteral("8.x"));  // no olm8.exe beside the tests
}

TEST_F(Objekt, BaseImportChecksTheFile) {
    // The checks run in order: first that a name is set, then that the file exists. Each has its
    // own message, and the second one quotes the path.
    TZkusebniDS prazdny(QString(), nullptr, QString(), nullptr);
    EXPECT_EQ(chyba([&] { prazdny.ImportData(nullptr, nullptr); }), QStringLiteral("Není nastaven importní soubor!"));
    // This path is only put together; no file is created there.
    const QString chybi = dir.filePath(QStringLiteral("chybi.xml"));
    prazdny.SetXmlFile(chybi);
    EXPECT_EQ(chyba([&] { prazdny.ImportData(nullptr, nullptr); }),
              QStringLiteral("Soubor '%1' nenalezen!").arg(chybi));
    prazdny.SetXmlFile(write(QStringLiteral("<F_ODP_PROD version=\"2024\"/>")));
    // With an accepted file the base import succeeds even though both arguments are null.
    EXPECT_TRUE(prazdny.ImportData(nullptr, nullptr));
}

TEST_F(Objekt, ProgressLogAndElements) {
    QStringList udalosti;
    // The handlers keep references to udalosti, so the list is declared before the object and
    // outlives it.
    TZkusebniDS ds(QString(), nullptr, QString(), [&](const QString& u) { udalosti << QStringLiteral("log ") + u; });
    // Nothing assigned: nothing happens.
    ds.p_NastavProgress(QStringLiteral("a"), 1);
    ds.p_NastavProgressMaximum(5);
    ds.OnNastavPopisProgressBaru = [&](const QString& c) { udalosti << QStringLiteral("popis ") + c; };
    ds.OnNastavPoziciProgressBaru = [&](int p) { udalosti << QStringLiteral("pozice %1").arg(p); };
    ds.OnNastavMaximumProgressBaru = [&](int p) { udalosti << QStringLiteral("max %1").arg(p); };
    ds.p_NastavProgress(QStringLiteral("Import"), 3);
    ds.p_NastavProgressMaximum(10);
    ds.p_NastavProgressPozici(4);
    ds.p_Log(QStringLiteral("řádek"));
    // Comparing the whole list fixes the order as well: the caption is set before the position. It
    // also shows that the two calls made before the handlers were assigned left no trace.
    EXPECT_EQ(udalosti, (QStringList{QStringLiteral("popis Import"), QStringLiteral("pozice 3"),
                                     QStringLiteral("max 10"), QStringLiteral("pozice 4"),
                                     QStringLiteral("log řádek")}));

    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<a><b/>text<Sekce1/></a>")));
    const QDomElement a = doc.documentElement();
    // The search goes through child elements and ignores case, so "sekce1" finds Sekce1 although a
    // text node stands before it.
    EXPECT_TRUE(TDS2012::p_ObsahujeElement(a, QStringLiteral("sekce1")));
    EXPECT_TRUE(TDS2012::p_ObsahujeElement(a, QStringLiteral("B")));
    // The word "text" is content, not an element name, so it must not match.
    EXPECT_FALSE(TDS2012::p_ObsahujeElement(a, QStringLiteral("text")));
    // The start node is b itself and has no children, so the node asked does not count as its own
    // content. A null node below gives false as well.
    EXPECT_FALSE(TDS2012::p_ObsahujeElement(a.firstChildElement(), QStringLiteral("b")));
    EXPECT_FALSE(TDS2012::p_ObsahujeElement(QDomNode(), QStringLiteral("a")));
}

}  // namespace
