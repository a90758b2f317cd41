// The simple subject picker and the record picker, with a list that stands in for
// the subject forms' TfrmSubL.
#include <gtest/gtest.h>

#include "DbTime.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fixtures/ProductDb.h"
#include "uGlobalEventHandler.h"

using namespace DAdbtlm;

namespace {

// Holds what the picker told the list. The handler gives the list away as a unique_ptr, so the
// tests read this object, which the fixture owns, and never the list itself. The -1 values mean
// that the matching call has not happened.
struct Zaznam {
    bool shown = false;
    QList<QPair<bool, bool>> filtrovano;  // every SetFiltrovano call
    QString qry, where;
    QVariantMap params;
    int findColumn = -1;
    QString rowAtShow;  // NAZEV1 of the current row when the list was shown
    int rowsAtShow = -1;
    bool readOnly = false, interKod = false;
    QString caption;
};

// The data set is real and runs the picker's query on the test database; only the form is
// replaced. Settings are written to Zaznam, and the show function plays the user: it may move the
// current row, and its result stands for OK (true) or Cancel (false).
class FakeList : public TDASubjektList {
  public:
    FakeList(Zaznam& z, std::function<bool(db::DataSet&)> show) : m_z(z), m_show(std::move(show)) {
        m_ds.addCalculatedField(QStringLiteral("c_ICORC"), db::FieldType::VarChar, 20);
        m_ds.onCalcFields = [](db::DataSet& ds) {
            const QVariant ico = ds.value(QStringLiteral("ICO"));
            // Pads with zeros to eight digits: 12345 becomes "00012345" and 27074358 stays as it
            // is. A NULL ICO, as in subject 4, gives an empty text instead of "00000000".
            ds.setValue(QStringLiteral("c_ICORC"),
                        ico.isNull() ? QString() : QStringLiteral("%1").arg(ico.toLongLong(), 8, 10, QLatin1Char('0')));
        };
    }
    db::DataSet& Subjekty() override { return m_ds; }
    void Nastav(db::Database* pDb, bool pReadOnly, bool pInterKod) override {
        // The constructor leaves the data set without a transaction; it gets one only here, from
        // the database the picker was called with.
        m_ds.setTransaction(pDb->defaultTransaction());
        m_z.readOnly = pReadOnly;
        m_z.interKod = pInterKod;
    }
    void SetCaption(const QString& c) override { m_z.caption = c; }
    void SetFiltrovano(bool t, bool e) override { m_z.filtrovano << qMakePair(t, e); }
    void SetFiltr(const QString& q, const QString& w, const QVariantMap& p) override {
        m_z.qry = q;
        m_z.where = w;
        m_z.params = p;
    }
    void SetFindColumn(int c) override { m_z.findColumn = c; }
    bool ShowModal() override {
        m_z.shown = true;
        // Both values are taken before the show function runs, because that function may move the
        // row. They therefore show where the picker itself had positioned the list.
        m_z.rowAtShow = m_ds.asString(QStringLiteral("NAZEV1"));
        m_z.rowsAtShow = m_ds.recordCount();
        // Without a show function the list answers OK on the row the picker left current.
        return m_show ? m_show(m_ds) : true;
    }

  private:
    // A reference into the fixture, so the list must not outlive the test that installed it.
    Zaznam& m_z;
    std::function<bool(db::DataSet&)> m_show;
    db::DataSet m_ds;
};

class VyberSubjektu : public ::testing::Test {
  protected:
    VyberSubjektu() : t(fixtures::productDbScript()) {
        // The rows are chosen to overlap. Subjects 1 and 2 share the ICO 12345 and the name prefix
        // "Alfa", the codes K1 and K10 share a prefix, and subject 4 is a person with neither ICO
        // nor internal code. Tests that count 4 rows or expect a single match depend on exactly
        // this set.
        t.exec(QStringLiteral(
            "INSERT INTO ZUJ (NUTS5, NAZEV) VALUES ('582786', 'Brno');"
            "INSERT INTO STAT (KOD_STAT, NAZEV) VALUES ('CZ', 'Česká republika');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NAZEV1, NAZEV2, ICO, DIC, KOD_INTER, "
            "  ULICE, OBEC, PSC, NUTS5, KOD_STAT, ZMENIL, DAT_ZMEN) VALUES (1, 1, 1, '0', 'F', 'Alfa stavby', 'a.s.', "
            "  12345, 'CZ00012345', 'K1', 'Dlouhá 1', 'Brno', '60200', '582786', 'CZ', 'NOVAK', '2024-05-06 07:08:09');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NAZEV1, ICO, KOD_INTER) "
            "  VALUES (2, 1, 1, '1', 'F', 'Alfa sklad', 12345, 'K2');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NAZEV1, ICO, KOD_INTER) "
            "  VALUES (3, 3, 3, '0', 'F', 'Beta odpady', 27074358, 'K10');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NAZEV1, PRIJMENI, RC1, RC2) "
            "  VALUES (4, 4, 4, '0', 'O', 'Čermák Jan', 'Čermák', '800101', '1234');"));
    }
    void SetUp() override {
        // Every message box is answered No and its text kept, so a test can check what was said
        // and no box waits for a user.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return RIdiro::IDNO;
        };
        install();
    }
    void TearDown() override {
        // The handlers are global and their lambdas capture this fixture, so they have to be
        // removed before it is destroyed. p_Clear likewise drops the program, the user and the
        // database callback that the record picker tests set.
        DA_SubjektListHandler = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        TGeh::p_Clear();
    }
    // A second call replaces the handler, so a test can override the default list from SetUp. The
    // show function is copied into the handler, and the created counter tells whether the picker
    // asked for a list at all.
    void install(std::function<bool(db::DataSet&)> show = nullptr) {
        DA_SubjektListHandler = [this, show]() -> std::unique_ptr<TDASubjektList> {
            ++created;
            return std::make_unique<FakeList>(z, show);
        };
    }
    // The filters are taken by value because the picker uses the same variables for input and
    // output. Whatever they hold afterwards goes to the last... members, also when the result is
    // false, so a cancelled call can be checked for unchanged values.
    bool pick(QString kodInter, QString nazev, qint32 ico, bool always, TLovSubjektVysledek& v) {
        qint64 id = 0;
        const bool ok = DA_GetLovSubjekt(&t.db(), true, id, true, always, kodInter, nazev, ico, v);
        lastId = id;
        lastKodInter = kodInter;
        lastNazev = nazev;
        lastIco = ico;
        return ok;
    }
    db::testing::TestDatabase t;
    Zaznam z;
    QStringList boxes;
    int created = 0;
    qint64 lastId = 0;
    QString lastKodInter, lastNazev;
    qint32 lastIco = 0;
};

}  // namespace

TEST_F(VyberSubjektu, OneMatchReturnsWithoutShowingTheList) {
    TLovSubjektVysledek v;
    // Matching ignores case and looks at the beginning of the name: "alfa st" fits "Alfa stavby"
    // but not "Alfa sklad". The list object is still created and set up, since its data set runs
    // the query; only ShowModal is skipped.
    ASSERT_TRUE(pick(QString(), QStringLiteral("alfa st"), 0, false, v));
    EXPECT_FALSE(z.shown);
    EXPECT_EQ(lastId, 1);
    EXPECT_EQ(v.IdSub, 1);
    EXPECT_EQ(v.IdSubSid, 1);
    EXPECT_EQ(v.IdSubNad, 1);
    EXPECT_EQ(v.KodInter, QStringLiteral("K1"));
    EXPECT_EQ(lastKodInter, QStringLiteral("K1"));
    EXPECT_EQ(lastNazev, QStringLiteral("Alfa stavby"));
    EXPECT_EQ(v.Nazev2, QStringLiteral("a.s."));
    EXPECT_EQ(lastIco, 12345);
    EXPECT_EQ(v.Dic, QStringLiteral("CZ00012345"));
    EXPECT_EQ(v.Ulice, QStringLiteral("Dlouhá 1"));
    EXPECT_EQ(v.Psc, QStringLiteral("60200"));
    EXPECT_EQ(v.Nuts5, QStringLiteral("582786"));  // the subject's own column, not the joined one
    EXPECT_EQ(v.KodStat, QStringLiteral("CZ"));
    EXPECT_EQ(v.Zmenil, QStringLiteral("NOVAK"));
    // The column stores no time zone, so the expected moment has to be built in
    // db::storedTimeZone(); with the machine's local zone the comparison would depend on where the
    // test runs.
    EXPECT_EQ(v.DatZmen, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), db::storedTimeZone()));
    EXPECT_EQ(z.caption, QStringLiteral("Přehled subjektů"));
    EXPECT_TRUE(z.readOnly);
    EXPECT_TRUE(z.interKod);
    ASSERT_FALSE(z.filtrovano.isEmpty());
    // Only the last call counts, as the picker may switch the filter state more than once on its
    // way.
    EXPECT_EQ(z.filtrovano.last(), qMakePair(true, true));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(VyberSubjektu, AlwaysShowPositionsOnTheNameAndHandsTheFilterToTheList) {
    install([](db::DataSet& ds) {
        ds.locate(QStringLiteral("ID_SUB"), 2);  // the user takes the other row
        return true;
    });
    TLovSubjektVysledek v;
    // The name fits one row only, which would normally be returned at once; the always flag forces
    // the list to be shown anyway.
    ASSERT_TRUE(pick(QString(), QStringLiteral("Alfa sk"), 0, true, v));
    EXPECT_TRUE(z.shown);
    EXPECT_EQ(z.rowsAtShow, 1);
    EXPECT_EQ(z.rowAtShow, QStringLiteral("Alfa sklad"));
    // Column 4 is expected for a search by name or with no filter, column 1 for a search by ICO.
    EXPECT_EQ(z.findColumn, 4);
    // The list receives the statement with its %1 still unfilled and the condition as a separate
    // text.
    EXPECT_TRUE(z.qry.contains(QStringLiteral("%1")));
    EXPECT_EQ(z.where, QStringLiteral("where (upper(SUBJEKT.NAZEV1) starting with :P_NAZEV1)"));
    // The condition compares upper(NAZEV1), so the value has to be upper-cased as well, or a
    // lower-case input would find nothing.
    EXPECT_EQ(z.params.value(QStringLiteral("P_NAZEV1")).toString(), QStringLiteral("ALFA SK"));
    EXPECT_EQ(lastId, 2);
    EXPECT_EQ(v.KodPro, QStringLiteral("1"));
}

TEST_F(VyberSubjektu, SeveralMatchesShowTheListOnTheFirstMatchingRow) {
    install([](db::DataSet&) { return true; });
    TLovSubjektVysledek v;
    ASSERT_TRUE(pick(QString(), QStringLiteral("alfa"), 0, false, v));
    EXPECT_TRUE(z.shown);
    EXPECT_EQ(z.rowsAtShow, 2);
    // "Alfa sk..." sorts before "Alfa st...", so subject 2 comes first although subject 1 was
    // inserted earlier.
    EXPECT_EQ(z.rowAtShow, QStringLiteral("Alfa sklad"));  // ordered by name
    EXPECT_EQ(lastId, 2);
}

TEST_F(VyberSubjektu, CancelGivesFalseAndKeepsTheCallersValues) {
    install([](db::DataSet&) { return false; });
    TLovSubjektVysledek v;
    EXPECT_FALSE(pick(QString(), QStringLiteral("alfa"), 0, false, v));
    EXPECT_TRUE(z.shown);
    // The typed text comes back as it was, not completed to a full name, and the result structure
    // keeps its initial zero.
    EXPECT_EQ(lastNazev, QStringLiteral("alfa"));
    EXPECT_EQ(v.IdSub, 0);
}

TEST_F(VyberSubjektu, NoMatchShowsTheWholeListWithTheFilterOff) {
    install([](db::DataSet&) { return true; });
    TLovSubjektVysledek v;
    ASSERT_TRUE(pick(QString(), QStringLiteral("Neexistuje"), 0, false, v));
    EXPECT_TRUE(z.shown);
    // When the filter finds nothing, the picker opens all four subjects instead of giving up, and
    // reports the filter as off.
    EXPECT_EQ(z.rowsAtShow, 4);
    EXPECT_EQ(z.filtrovano.last(), qMakePair(false, false));
}

TEST_F(VyberSubjektu, NoMatchWithOneSubjectInTheTableReturnsIt) {
    t.exec(QStringLiteral("DELETE FROM SUBJEKT WHERE ID_SUB <> 3"));
    TLovSubjektVysledek v;
    // The rule of returning a single row unshown also holds after the fallback to the whole table.
    // The caller can thus get true with a subject whose name does not fit the filter: here "Beta
    // odpady" for "Neexistuje".
    ASSERT_TRUE(pick(QString(), QStringLiteral("Neexistuje"), 0, false, v));
    EXPECT_FALSE(z.shown);
    EXPECT_EQ(lastId, 3);
    EXPECT_EQ(z.filtrovano.last(), qMakePair(false, false));
}

TEST_F(VyberSubjektu, EmptyTableGivesFalse) {
    t.exec(QStringLiteral("DELETE FROM SUBJEKT"));
    TLovSubjektVysledek v;
    // With no row even in the unfiltered table there is nothing to offer, so the result is false
    // without showing the list.
    EXPECT_FALSE(pick(QString(), QString(), 0, false, v));
    EXPECT_FALSE(z.shown);
}

TEST_F(VyberSubjektu, IcoFilterOfZeroOrLessAddsNoCondition) {
    for (qint32 ico : {0, -5}) {
        // Assigning in place clears the first pass's values; otherwise its shown flag and row
        // count could satisfy the checks for -5.
        z = Zaznam();
        install([](db::DataSet&) { return true; });
        TLovSubjektVysledek v;
        ASSERT_TRUE(pick(QString(), QString(), ico, false, v)) << ico;
        EXPECT_TRUE(z.shown);
        EXPECT_EQ(z.where, QString());
        EXPECT_EQ(z.rowsAtShow, 4);
        EXPECT_EQ(z.filtrovano.last(), qMakePair(false, false));
        EXPECT_EQ(z.findColumn, 4);
    }
}

TEST_F(VyberSubjektu, IcoFilterSearchesTheIcoColumn) {
    install([](db::DataSet&) { return true; });
    TLovSubjektVysledek v;
    ASSERT_TRUE(pick(QString(), QString(), 12345, false, v));
    EXPECT_TRUE(z.shown);
    // Subjects 1 and 2 have the same ICO, so even an exact match on it can give several rows and
    // needs the list.
    EXPECT_EQ(z.rowsAtShow, 2);
    EXPECT_EQ(z.findColumn, 1);
    EXPECT_EQ(z.where, QStringLiteral("where (SUBJEKT.ICO = :P_ICO)"));
}

TEST_F(VyberSubjektu, InternalCodeAndNameBothApplyAndTheNameDecides) {
    install([](db::DataSet&) { return true; });
    TLovSubjektVysledek v;
    // The code is typed in lower case and still has to find "K1", as both conditions compare
    // upper-cased text.
    ASSERT_TRUE(pick(QStringLiteral("k1"), QStringLiteral("Alfa"), 0, true, v));
    EXPECT_EQ(z.where, QStringLiteral("where (upper(SUBJEKT.KOD_INTER) starting with :P_KOD_INTER) and "
                                      "(upper(SUBJEKT.NAZEV1) starting with :P_NAZEV1)"));
    EXPECT_EQ(z.findColumn, 4);
    // "K1" and "K10" begin with "K1", but only "Alfa stavby" has both.
    EXPECT_EQ(z.rowsAtShow, 1);
    EXPECT_EQ(z.rowAtShow, QStringLiteral("Alfa stavby"));
    EXPECT_EQ(lastId, 1);
}

TEST_F(VyberSubjektu, FilterValuesAreParametersNotStatementText) {
    install([](db::DataSet&) { return true; });
    TLovSubjektVysledek v;
    EXPECT_TRUE(pick(QStringLiteral("x' or 1=1 --"), QString(), 0, false, v));
    // Nothing matches the text itself, so the unfiltered list is offered.
    EXPECT_EQ(z.rowsAtShow, 4);
    // The condition may hold only the parameter's name; the typed text travels in the parameter
    // map.
    EXPECT_FALSE(z.where.contains(QStringLiteral("1=1")));
    EXPECT_EQ(z.filtrovano.last(), qMakePair(false, false));
}

TEST_F(VyberSubjektu, WithoutTheListTheUserIsToldSo) {
    DA_SubjektListHandler = nullptr;
    TLovSubjektVysledek v;
    // A program that registers no list handler gets a message and false, not an exception.
    EXPECT_FALSE(pick(QString(), QString(), 0, true, v));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Výběr \"Subjekty\" není v tomto programu k dispozici."));
}

TEST_F(VyberSubjektu, UnconnectedDatabaseThatStaysClosedGivesFalse) {
    t.db().close();
    TLovSubjektVysledek v;
    EXPECT_FALSE(pick(QString(), QString(), 0, true, v));  // the connection question is answered No
    // The picker gives up on the closed database before it asks the handler for a list.
    EXPECT_EQ(created, 0);
}

TEST_F(VyberSubjektu, AnErrorOfTheListRollsBackAndIsPassedOn) {
    install([](db::DataSet&) -> bool { throw std::runtime_error("chyba seznamu"); });
    t.transaction().start();
    {
        // The inner block destroys this query before the picker runs, so no statement of the test
        // is left open when the transaction is rolled back.
        db::Query q(&t.transaction());
        q.setSql(QStringLiteral("INSERT INTO STAT (KOD_STAT, NAZEV) VALUES ('SK', 'Slovensko')"));
        q.execQuery();
    }
    TLovSubjektVysledek v;
    // The exception must arrive with its own type, not wrapped or turned into false.
    EXPECT_THROW(pick(QString(), QString(), 0, true, v), std::runtime_error);
    EXPECT_TRUE(t.transaction().active());  // rolled back retaining its context
    db::Query q(&t.transaction());
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM STAT WHERE KOD_STAT = 'SK'"));
    q.execQuery();
    // The uncommitted row for SK is gone, which shows that the rollback covers the caller's
    // earlier work in this transaction, not just the picker's reading.
    EXPECT_EQ(q.asInt64(0), 0);
}

TEST_F(VyberSubjektu, IdAndDetailsVariants) {
    qint64 id = 0;
    QString nazev = QStringLiteral("Beta");
    // The variable nazev is both the filter and the result: "Beta" goes in and the full name comes
    // back.
    ASSERT_TRUE(DA_GetLovSubjektId(&t.db(), false, id, true, false, nazev));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(nazev, QStringLiteral("Beta odpady"));
    EXPECT_FALSE(z.interKod);

    QString nuts5, psc, obec, ulice, nazev2, kodPro, kodInter;
    qint32 ico = 0;
    nazev = QStringLiteral("Alfa st");
    // The id still holds 3 from the call above, yet the name leads to subject 1, so an incoming id
    // does not narrow the search.
    ASSERT_TRUE(DA_GetLovSubjektUdaje(&t.db(), true, id, true, false, nuts5, psc, obec, ulice, nazev2, nazev, kodPro,
                                      kodInter, ico));
    EXPECT_EQ(id, 1);
    EXPECT_EQ(nuts5, QStringLiteral("582786"));
    EXPECT_EQ(psc, QStringLiteral("60200"));
    EXPECT_EQ(obec, QStringLiteral("Brno"));
    EXPECT_EQ(ulice, QStringLiteral("Dlouhá 1"));
    EXPECT_EQ(nazev2, QStringLiteral("a.s."));
    EXPECT_EQ(kodPro, QStringLiteral("0"));
    EXPECT_EQ(kodInter, QStringLiteral("K1"));
    EXPECT_EQ(ico, 12345);
}

TEST_F(VyberSubjektu, RecordPickerReturnsTheChosenSubjectNotSubjectZero) {
    // The record picker needs a program name and a user, or it throws. The program name also
    // decides which list is used: "VARG" gets the simple one, "olm" the full look-up.
    TGeh::p_InicializationMini(QStringLiteral("VARG"), [this](db::Database*& d) { d = &t.db(); },
                               [](QString& u) { u = QStringLiteral("NOVAK"); });
    install([](db::DataSet& ds) {
        ds.locate(QStringLiteral("ID_SUB"), 4);
        return true;
    });
    TSubjekt s;
    s.uIdSub = 0;
    ASSERT_TRUE(DA_GetLovSubjektRec(&t.db(), s));
    EXPECT_TRUE(z.shown);       // always shown
    EXPECT_TRUE(z.readOnly);    // read-only
    EXPECT_FALSE(z.interKod);   // without the internal-code column
    // The show function moves to subject 4 while the list is open, so the picker must read the id
    // after ShowModal returns and then fill the record from that subject.
    EXPECT_EQ(s.uIdSub, 4);
    EXPECT_EQ(s.uPrijmeni, QStringLiteral("Čermák"));
    EXPECT_EQ(s.uRC1, QStringLiteral("800101"));
}

TEST_F(VyberSubjektu, RecordPickerCancelledKeepsTheRecord) {
    TGeh::p_InicializationMini(QStringLiteral("VARG"), [this](db::Database*& d) { d = &t.db(); },
                               [](QString& u) { u = QStringLiteral("NOVAK"); });
    install([](db::DataSet&) { return false; });
    TSubjekt s;
    s.uIdSub = 3;
    // The database has "Beta odpady" for subject 3, so this different name would be lost if the
    // cancelled picker reloaded the record.
    s.uNazev1 = QStringLiteral("původní");
    EXPECT_FALSE(DA_GetLovSubjektRec(&t.db(), s));
    EXPECT_EQ(s.uIdSub, 3);
    EXPECT_EQ(s.uNazev1, QStringLiteral("původní"));
}

TEST_F(VyberSubjektu, RecordPickerNeedsTheProgramAndUser) {
    TGeh::p_Clear();
    TSubjekt s;
    // The exception comes before a list is created, as the counter below shows.
    EXPECT_ANY_THROW(DA_GetLovSubjektRec(&t.db(), s));
    EXPECT_EQ(created, 0);
}

TEST(LovSubPar, InitClearsEverything) {
    TLovSubPar p;
    // Each value is first set to something other than its cleared state, so a member that Init
    // skipped would be noticed.
    p.LovSubFilter = p.DunselFind = p.HideColumnProvoz = true;
    p.UserLogin = QStringLiteral("X");
    p.AktIdSub = 7;
    p.ParamInsSub.pSubSidPro = QStringLiteral("SUBL");
    p.Init();
    EXPECT_FALSE(p.LovSubFilter);
    EXPECT_FALSE(p.DunselFind);
    EXPECT_FALSE(p.HideColumnProvoz);
    EXPECT_TRUE(p.UserLogin.isEmpty());
    EXPECT_EQ(p.AktIdSub, 0);
    // This one does not become empty: Init puts back the default "SUB", which the full look-up
    // replaces with "SUBL".
    EXPECT_EQ(p.ParamInsSub.pSubSidPro, QStringLiteral("SUB"));
    EXPECT_EQ(p.ParamInsSub.pDbMain, nullptr);
}

namespace {

// The full look-up's list, as far as the record picker of the Olm program needs it.
class FakeSubL : public TDASubLForm {
  public:
    explicit FakeSubL(std::function<bool(FakeSubL&)> show) : m_show(std::move(show)) {}
    db::DataSet* LovDataSet() override { return &m_ds; }
    void p_LoadSave(bool) override {}
    void p_UpravSqlPodlePredavajici() override {}
    void p_UpravSqlPodleFiltruNaSidla() override {}
    qint64 p_DunselFind() override { return 0; }
    bool p_OtevriSubjekty(qint64&, const QString&, bool, bool) override { return false; }
    void SetFiltr(bool, bool) override {}
    void SetFiltrEnabled(bool) override {}
    void SetNeSidla(bool) override {}
    void SetFaktAdr(bool) override {}
    void SetMultiSelect(bool pMulti) override { multi = pMulti; }
    TSubArray SelectedIds() const override { return {}; }
    // The function gets the whole form, not just a data set, because the picker passes its
    // settings through the form's public members and reads the chosen subject from fvAktIdSub.
    bool ShowModal() override { return m_show(*this); }
    // Starts as true so that a false seen later proves that the picker switched multiple selection
    // off.
    bool multi = true;

  private:
    std::function<bool(FakeSubL&)> m_show;
    db::DataSet m_ds;
};

}  // namespace

TEST_F(VyberSubjektu, RecordPickerOfTheOlmProgramUsesTheFullLookUp) {
    TGeh::p_InicializationMini(QStringLiteral("olm"), [this](db::Database*& d) { d = &t.db(); },
                               [](QString& u) { u = QStringLiteral("NOVAK"); });
    // These start with values that the checks below reject, so a show function that never ran
    // cannot pass.
    qint64 locateId = -1;
    QString subSidPro, login, parLogin;
    bool multi = true, readOnly = true;
    // The lambdas refer to local variables of this test, and TearDown does not reset this handler.
    DA_SubLFormHandler = [&]() -> std::unique_ptr<TDASubLForm> {
        return std::make_unique<FakeSubL>([&](FakeSubL& f) {
            locateId = f.FLocateSubjekt.uIdSub;
            subSidPro = f.fvParamInsSub.pSubSidPro;
            parLogin = f.fvParamInsSub.pUserLogin;
            login = f.fvUserLogin;
            multi = f.multi;
            readOnly = f.fvReadOnly;
            f.fvAktIdSub = 4;  // the subject current at OK
            return true;
        });
    };
    TSubjekt s;
    s.uIdSub = 3;
    const bool ok = DA_GetLovSubjektRec(&t.db(), s);
    // The handler is removed before the first check, because a failed ASSERT_TRUE leaves the test
    // at once and would keep references to dead locals in it.
    DA_SubLFormHandler = nullptr;
    ASSERT_TRUE(ok);
    EXPECT_EQ(created, 0);  // not the simple list
    EXPECT_EQ(locateId, 3);  // positioned on the caller's subject
    EXPECT_EQ(subSidPro, QStringLiteral("SUBL"));
    EXPECT_EQ(parLogin, QStringLiteral("NOVAK"));
    EXPECT_EQ(login, QStringLiteral("NOVAK"));
    EXPECT_FALSE(multi);
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(s.uIdSub, 4);
    EXPECT_EQ(s.uPrijmeni, QStringLiteral("Čermák"));
}
