/*
 * Exercises the static TGeh interface, whose callbacks and program code persist between calls and
 * are therefore shared by the tests. A test fills that state through p_Inicialization,
 * p_InicializationMini, a setter or a direct slot assignment, then calls the accessors and
 * compares their results, or the text of the EGehError they raise. The fixture empties the state
 * around each test, so the order of the tests does not matter. The later tests add real test
 * databases, because opening connections, transactions and administrator rights cannot be checked
 * with callbacks alone.
 */
#include <Db.h>
#include <gtest/gtest.h>

#include "NamedTestDb.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "uGlobalEventHandler.h"

namespace {

// Many tests install lambdas that capture their own locals by reference. Those references dangle
// once the test body returns, so the slots and the message box hook have to be emptied before
// another test can reach them.
class Geh : public ::testing::Test {
  protected:
    // Clearing here as well as in TearDown gives a test empty slots even if code outside this
    // fixture filled them earlier.
    void SetUp() override { TGeh::p_Clear(); }
    void TearDown() override {
        TGeh::p_Clear();
        RIdiro::DA_MessageBoxHook = nullptr;
    }
};

// Turns the outcome of a call into one string, so a single EXPECT_EQ checks both whether an error
// came and which one. Only EGehError is caught; another exception type escapes and fails the test.
// The marker for no error must differ from the messages being compared.
QString raised(const std::function<void()>& f) {
    try {
        f();
    } catch (const EGehError& e) {
        return e.message();
    }
    return QStringLiteral("(nothing raised)");
}

TEST_F(Geh, NothingInstalledRaisesOrFallsBack) {
    // One accessor under test. The bool handed to call is the accessor's raise flag, and message
    // is UTF-8, which is why it is decoded with fromUtf8 before comparing.
    struct Case {
        const char* what;
        std::function<void(bool)> call;
        const char* message;
    };
    // Targets for the lambdas below, which hold them by reference, so they must live as long as
    // the table. The loop looks only at errors; returned values are checked after it.
    QString s;
    db::Database* d = nullptr;
    QDate date;
    qint64 id = 0;
    QList<qint64> ids;
    // Some messages are shared on purpose: DataSet and Query must report the missing main database
    // just as Database does, and both subject look-ups use one text.
    const std::vector<Case> cases = {
        {"UserLogin", [&](bool e) { s = TGeh::UserLogin(e); }, "Není definován odkaz na uživatele"},
        {"KodProg", [&](bool e) { s = TGeh::KodProg(e); }, "Není definován kód programu"},
        {"Database", [&](bool e) { d = TGeh::Database(e); }, "Není definován odkaz na databázi"},
        {"DatabaseDunsel", [&](bool e) { d = TGeh::DatabaseDunsel(e); },
         "Není definován odkaz na databázi Dunsel"},
        {"DatabaseDbFile", [&](bool e) { d = TGeh::DatabaseDbFile(e); },
         "Není definován odkaz na databázi dbFile"},
        {"ObdobiOd", [&](bool e) { date = TGeh::ObdobiOd(e); }, "Není definována funkce pro období Od"},
        {"ObdobiDo", [&](bool e) { date = TGeh::ObdobiDo(e); }, "Není definována funkce pro období Do"},
        {"KodOrp", [&](bool e) { s = TGeh::KodOrp(e); }, "Není definována funkce pro kód ORP"},
        {"LovOdpSkl", [&](bool e) { TGeh::LovOdpSkl(s, e); }, "Není definován číselník pro výběr odpadů"},
        {"LovSubjekt", [&](bool e) { TGeh::LovSubjekt(id, QString(), false, e); },
         "Není definován číselník pro výběr subjektů"},
        {"LovSubjektList", [&](bool e) { TGeh::LovSubjektList(ids, QString(), e); },
         "Není definován číselník pro výběr subjektů"},
        {"DataSet", [&](bool e) { TGeh::DataSet(e); }, "Není definován odkaz na databázi"},
        {"Query", [&](bool e) { TGeh::Query(e); }, "Není definován odkaz na databázi"},
    };
    for (const Case& c : cases) {
        // Each accessor runs twice against the same empty slots: with true it must raise its
        // message, with false it must stay silent.
        EXPECT_EQ(raised([&] { c.call(true); }), QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(raised([&] { c.call(false); }), QStringLiteral("(nothing raised)")) << c.what;
    }

    // Silence alone is not enough, so the fallback values are pinned too: null pointers, empty
    // strings, an invalid date and year 0.
    EXPECT_EQ(TGeh::Database(false), nullptr);
    EXPECT_EQ(TGeh::DataSet(false), nullptr);
    EXPECT_EQ(TGeh::Query(false), nullptr);
    EXPECT_TRUE(TGeh::UserLogin(false).isEmpty());
    EXPECT_TRUE(TGeh::KodOrp(false).isEmpty());
    EXPECT_FALSE(TGeh::ObdobiOd(false).isValid());
    EXPECT_EQ(TGeh::ObdobiRok(), 0);
    EXPECT_EQ(TGeh::IniFile(), nullptr);
    // The variable already holds a code, yet the look-up must answer false: without a callback the
    // old content does not count as a choice. The subject id 5 below makes the same point.
    QString kod = QStringLiteral("150101");
    EXPECT_FALSE(TGeh::LovOdpSkl(kod, false));
    qint64 sub = 5;
    EXPECT_FALSE(TGeh::LovSubjekt(sub, QString(), false, false));
    EXPECT_FALSE(TGeh::IsSubjektFormParams());
    EXPECT_FALSE(TGeh::IsLovSubjektList());
    EXPECT_FALSE(TGeh::UserHasAdminRights()) << "no login: not ADMIN";
    EXPECT_FALSE(TGeh::ProgIsOlm8());
    EXPECT_FALSE(TGeh::ProgIsVarg9());
    EXPECT_FALSE(TGeh::ProgIsBrasa8(false));
    // Unlike the other program checks here, this one is called with a raise flag: an empty program
    // code gives plain false or the error depending on it.
    EXPECT_EQ(raised([] { TGeh::ProgIsBrasa8(true); }), QStringLiteral("Není definován kód programu"));
}

TEST_F(Geh, SubjektFormParamsDefaultAndHostRecord) {
    // With no callback installed the record comes with preset values; the three character counts
    // start at -1, not 0.
    const TSubParam def = TGeh::SubjektFormParams();
    EXPECT_EQ(def.pSubSidPro, QStringLiteral("SUB"));
    EXPECT_TRUE(def.pDunselVisible);
    EXPECT_EQ(def.pDbMain, nullptr);
    EXPECT_EQ(def.pKontrolaDuplicitnichProvozuPocetZnakuUlice, -1);
    EXPECT_EQ(def.pKontrolaDuplicitnichProvozuPocetZnakuObce, -1);
    EXPECT_EQ(def.pKontrolaDuplicitnichObcanuPocetZnaku, -1);
    EXPECT_FALSE(def.pKopieSubjektu);
    EXPECT_FALSE(def.pPredvyplnDaty.pPrevypln);
    EXPECT_EQ(def.pObdobiRok, 0);

    // An installed host gets an emptied record, not the defaults.
    TGeh::p_Inicialization(
        QStringLiteral("OLM"), [](db::Database*& d) { d = nullptr; }, nullptr, nullptr,
        [](QString& s) { s = QStringLiteral("novak"); }, [](QColor& c) { c = Qt::yellow; },
        [](TSubParam& p) {
            // Runs inside SubjektFormParams, before the callback writes anything, so it sees the
            // record exactly as the host receives it. The year 2024 checked below proves that the
            // callback really ran.
            EXPECT_TRUE(p.pSubSidPro.isEmpty());
            p.pObdobiRok = 2024;
        },
        nullptr, nullptr, nullptr);
    EXPECT_TRUE(TGeh::IsSubjektFormParams());
    const TSubParam host = TGeh::SubjektFormParams();
    EXPECT_EQ(host.pObdobiRok, 2024);
    EXPECT_TRUE(host.pSubSidPro.isEmpty());
    // 0 here against -1 in the defaults: a host that wants a default value has to set it itself.
    EXPECT_EQ(host.pKontrolaDuplicitnichObcanuPocetZnaku, 0);
}

TEST_F(Geh, ProgramCode) {
    EXPECT_TRUE(TGeh::KodProg(false).isEmpty());
    // The code is returned in the case it was stored, while the program checks ignore case:
    // "varg", "Olm" and "BRASA" all have to match.
    TGeh::SetKodProg(QStringLiteral("varg"));
    EXPECT_EQ(TGeh::KodProg(true), QStringLiteral("varg"));
    EXPECT_TRUE(TGeh::ProgIsVarg8());
    EXPECT_FALSE(TGeh::ProgIsOlm8());
    EXPECT_FALSE(TGeh::ProgIsVarg9()) << "no main database: not the 9 edition";

    TGeh::SetKodProg(QStringLiteral("Olm"));
    EXPECT_TRUE(TGeh::ProgIsOlm8());
    EXPECT_TRUE(TGeh::ProgIsOlm8NotObec());
    // The code stays "Olm"; the flag alone moves the answer from ProgIsOlm8NotObec to
    // ProgIsOlm8Obec.
    TGeh::SetObecniVerze(true);
    EXPECT_TRUE(TGeh::ProgIsOlm8Obec());
    EXPECT_FALSE(TGeh::ProgIsOlm8NotObec());

    TGeh::SetKodProg(QStringLiteral("BRASA"));
    EXPECT_TRUE(TGeh::ProgIsBrasa8(true));
}

TEST_F(Geh, EditionNineFollowsTheMainDatabaseFileName) {
    db::Database vazivir;
    // The name carries a server prefix, backslashes and mixed case, so the match must isolate
    // VaziVir from the path and ignore case. Neither database is opened; only the names matter.
    vazivir.setDatabaseName(QStringLiteral("server:C:\\Data\\VaziVir.idb"));
    db::Database other;
    other.setDatabaseName(QStringLiteral("/data/vazivir/dbtlm.idb"));  // only the folder says vazivir
    // The callback captures this pointer by reference, so reassigning it switches the main
    // database without a new initialisation. An edition answer remembered from the first call
    // would fail the next check.
    db::Database* current = &vazivir;
    TGeh::p_InicializationMini(
        QStringLiteral("VARG"), [&](db::Database*& d) { d = current; }, nullptr);
    EXPECT_TRUE(TGeh::ProgIsVarg9());
    EXPECT_FALSE(TGeh::ProgIsOlm9());
    current = &other;
    EXPECT_FALSE(TGeh::ProgIsVarg9());
    // The edition needs both parts: the same file that made VARG edition 9 now does so for OLM.
    TGeh::SetKodProg(QStringLiteral("OLM"));
    current = &vazivir;
    EXPECT_TRUE(TGeh::ProgIsOlm9());
}

TEST_F(Geh, InitialisationChecksInOrderAndStoresNothingOnFailure) {
    // Yields a null database yet passes initialisation below, so the check concerns whether a
    // callback is given, not what it returns.
    TGehGetDatabase db = [](db::Database*& d) { d = nullptr; };
    TGehGetString login = [](QString& s) { s = QStringLiteral("novak"); };
    TGehGetColor color = [](QColor& c) { c = Qt::yellow; };

    // Code, database, login and colour are all absent, so the message shows that the program code
    // is checked first. The next three calls each leave out one required item.
    EXPECT_EQ(raised([&] {
                  TGeh::p_Inicialization(QString(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
              }),
              QStringLiteral("Není definován kód programu"));
    EXPECT_EQ(raised([&] {
                  TGeh::p_Inicialization(QStringLiteral("OLM"), db, db, db, login, nullptr, nullptr, nullptr,
                                         nullptr, nullptr);
              }),
              QStringLiteral("Není definován odkaz na povinnou barvu"));
    // The failed call above had a valid code and login; storing them before the colour check would
    // show up here.
    EXPECT_TRUE(TGeh::KodProg(false).isEmpty()) << "nothing stored";
    EXPECT_TRUE(TGeh::UserLogin(false).isEmpty()) << "nothing stored";
    EXPECT_EQ(raised([&] {
                  TGeh::p_Inicialization(QStringLiteral("OLM"), db, nullptr, nullptr, nullptr, color, nullptr,
                                         nullptr, nullptr, nullptr);
              }),
              QStringLiteral("Není definován odkaz na uživatele"));
    EXPECT_EQ(raised([&] {
                  TGeh::p_Inicialization(QStringLiteral("OLM"), nullptr, nullptr, nullptr, login, color,
                                         nullptr, nullptr, nullptr, nullptr);
              }),
              QStringLiteral("Není definován odkaz na databázi"));

    // The second and third database callbacks and the subject form callback are null, and that
    // must be accepted.
    TGeh::p_Inicialization(
        QStringLiteral("OLM"), db, nullptr, nullptr, login, color, nullptr,
        [](QDate& d) { d = QDate(2024, 1, 1); }, [](QDate& d) { d = QDate(2024, 12, 31); },
        [](QString& s) { s = QStringLiteral("3203"); });
    EXPECT_EQ(TGeh::KodProg(true), QStringLiteral("OLM"));
    EXPECT_EQ(TGeh::UserLogin(true), QStringLiteral("novak"));
    EXPECT_EQ(TGeh::ObdobiOd(true), QDate(2024, 1, 1));
    EXPECT_EQ(TGeh::ObdobiRok(), 2024);
    EXPECT_EQ(TGeh::KodOrp(true), QStringLiteral("3203"));
    EXPECT_TRUE(TGeh::ColorRequiredCallback());
    // An optional callback left out at initialisation is reported only when its value is asked
    // for.
    EXPECT_EQ(raised([] { TGeh::DatabaseDunsel(true); }),
              QStringLiteral("Není definován odkaz na databázi Dunsel"));

    // The mini form stores without checks.
    TGeh::p_InicializationMini(QString(), nullptr, nullptr);
    // The null arguments replace what the full form stored: the code "OLM" and the login "novak"
    // must both be gone.
    EXPECT_TRUE(TGeh::KodProg(false).isEmpty());
    EXPECT_EQ(raised([] { TGeh::UserLogin(true); }), QStringLiteral("Není definován odkaz na uživatele"));
}

TEST_F(Geh, LookUpsPassTheirArgumentsAndJudgeTheAnswer) {
    // Keeps what the callback received. The order differs from the call: in LovSubjekt the fourth
    // argument is the raise flag, which is not passed on, so true, true, false, true arrives as
    // disabled true, notEditable false, hideSeats true.
    struct Seen {
        QString filter;
        bool disabled = false, notEditable = false, hideSeats = false;
    } seen;
    // What the callback writes into the id. Only a positive id counts as a choice: 0 and -3 give
    // false, 42 gives true.
    qint64 answer = 0;
    TGeh::OnLovSubjekt = [&](qint64& id, const QString& f, bool dis, bool notEd, bool hide, const QVariantMap&) {
        seen = {f, dis, notEd, hide};
        id = answer;
    };
    qint64 id = 7;
    answer = 0;
    EXPECT_FALSE(TGeh::LovSubjekt(id, QStringLiteral("Novák"), true, true, false, true));
    EXPECT_EQ(seen.filter, QStringLiteral("Novák"));
    EXPECT_TRUE(seen.disabled);
    EXPECT_FALSE(seen.notEditable);
    EXPECT_TRUE(seen.hideSeats);
    answer = -3;
    EXPECT_FALSE(TGeh::LovSubjekt(id, QString(), false, true));
    answer = 42;
    EXPECT_TRUE(TGeh::LovSubjekt(id, QString(), false, true));
    EXPECT_EQ(id, 42);

    // The waste look-up has its own slot.
    QString kod;
    EXPECT_FALSE(TGeh::LovOdpSkl(kod, false));
    EXPECT_EQ(raised([&] { TGeh::LovOdpSkl(kod, true); }),
              QStringLiteral("Není definován číselník pro výběr odpadů"));
    TGeh::OnLovOdpSkl = [](QString& k) { k = QStringLiteral("150101"); };
    EXPECT_TRUE(TGeh::LovOdpSkl(kod, true));
    EXPECT_EQ(kod, QStringLiteral("150101"));

    // The list holds one id before the call and none after it, so the false answer must come from
    // the list as the callback leaves it.
    TGeh::OnLovSubjektList = [](QList<qint64>& ids, const QString&) { ids.clear(); };
    QList<qint64> ids{1};
    EXPECT_TRUE(TGeh::IsLovSubjektList());
    EXPECT_FALSE(TGeh::LovSubjektList(ids, QString(), true));
    TGeh::OnLovSubjektList = [](QList<qint64>& ids, const QString&) { ids = {3, 4}; };
    EXPECT_TRUE(TGeh::LovSubjektList(ids, QString(), true));
}

TEST_F(Geh, DataSetAndQueryWorkOnTheMainDatabase) {
    // Declared before the query and the data set, so it is destroyed after them and they never
    // outlive their database.
    db::testing::TestDatabase t("CREATE TABLE T (ID INTEGER); INSERT INTO T VALUES (5)");
    db::Database* main = &t.db();
    TGeh::p_InicializationMini(
        QStringLiteral("VARG"), [&](db::Database*& d) { d = main; }, nullptr);

    std::unique_ptr<db::Query> q = TGeh::Query(true);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->database(), main);
    // The caller therefore starts and commits this transaction itself, and doing so leaves the
    // database's default transaction alone.
    EXPECT_NE(q->transaction(), main->defaultTransaction()) << "a transaction of its own";
    q->transaction()->start();
    q->setSql(QStringLiteral("select ID from T"));
    q->execQuery();
    EXPECT_EQ(q->asInt64(0), 5);
    q->close();
    q->transaction()->commit();

    std::unique_ptr<db::DataSet> ds = TGeh::DataSet(true);
    ASSERT_TRUE(ds);
    EXPECT_EQ(ds->database(), main);
    ds->transaction()->start();
    ds->setSelectSql(QStringLiteral("select ID from T"));
    ds->open();
    EXPECT_EQ(ds->recordCount(), 1);
    ds->close();
    ds->transaction()->commit();
}

TEST_F(Geh, DunselDatabaseIsConnectedOrReported) {
    // Missing slot raises even with the box off.
    db::Database* got = nullptr;
    // The bool here controls only the message box; it is not a raise flag as in the other
    // accessors.
    EXPECT_EQ(raised([&] { TGeh::GetDbDunsel(got, false); }),
              QStringLiteral("Není definován odkaz na databázi Dunsel"));

    db::testing::TestDatabase t;
    db::Database* dunsel = &t.db();
    TGeh::p_Inicialization(
        QStringLiteral("OLM"), [](db::Database*& d) { d = nullptr; }, [&](db::Database*& d) { d = dunsel; },
        nullptr, [](QString& s) { s = QString(); }, [](QColor&) {}, nullptr, nullptr, nullptr, nullptr);
    // Closed first, so that the connected state checked below can only come from GetDbDunsel,
    // which must also start the default transaction.
    t.db().close();
    ASSERT_TRUE(TGeh::GetDbDunsel(got, false));
    EXPECT_EQ(got, dunsel);
    EXPECT_TRUE(dunsel->connected());
    EXPECT_TRUE(dunsel->defaultTransaction()->active());
    dunsel->defaultTransaction()->commit();

    // Takes its parameters from the working database and names a file that should not exist, so
    // the attempt to open it fails.
    db::Database broken;
    broken.setDatabaseName(t.folder() + QStringLiteral("/neni.fdb"));
    broken.setParams(t.params());
    dunsel = &broken;
    QStringList boxes;
    // Stands in for the real box, which would wait for a user, and records the caption and text.
    // It refers to the local list, hence the reset in TearDown.
    RIdiro::DA_MessageBoxHook = [&](const QString& text, const QString& caption, int) {
        boxes << caption + QStringLiteral("|") + text;
        return RIdiro::IDOK;
    };
    // The same failure twice: false without a box, then false with exactly one.
    EXPECT_FALSE(TGeh::GetDbDunsel(got, false));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(TGeh::GetDbDunsel(got, true));
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(boxes.size(), 1);
    // Only the fixed beginning is compared; the text after the line break is left open.
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Chyba!|Databázi Dunsel se nepodařilo otevřít.\r\n")))
        << boxes[0].toStdString();
}

// End dates are relative to CURRENT_DATE, so the expected answers do not change as time passes.
// The login admin has a group row, but not as ADMINISTRATOR, and no row in UZIVATEL.
const char* kUserDbFixture =
    "CREATE TABLE UZIVATEL (LOGIN VARCHAR(30), UKONCENY DATE);"
    "CREATE TABLE SKUPUZIV (LOGIN VARCHAR(30), KOD_SKUP VARCHAR(30));"
    "INSERT INTO UZIVATEL VALUES ('novak', NULL);"
    "INSERT INTO UZIVATEL VALUES ('svoboda', DATEADD(-1 DAY TO CURRENT_DATE));"
    "INSERT INTO UZIVATEL VALUES ('dvorak', DATEADD(30 DAY TO CURRENT_DATE));"
    "INSERT INTO SKUPUZIV VALUES ('novak', 'ADMINISTRATOR');"
    "INSERT INTO SKUPUZIV VALUES ('svoboda', 'ADMINISTRATOR');"
    "INSERT INTO SKUPUZIV VALUES ('dvorak', 'ADMINISTRATOR');"
    "INSERT INTO SKUPUZIV VALUES ('admin', 'UCETNI')";

TEST_F(Geh, AdminRightsFromTheFrameworkDatabase) {
    // The file name is part of the test: the rights check tells kinds of database apart by name,
    // as the dbvargo case in the next test shows.
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), QString::fromUtf8(kUserDbFixture));
    db::Database& d = tlm.db();
    // The cases must start disconnected, since each one also checks that the connection is closed
    // again afterwards.
    d.close();
    struct Case {
        const char* login;
        const char* kod;
        bool expected;
    };
    // The last row is the counterpart of the admin one: novak is an ADMINISTRATOR in the tables,
    // but under BRASA only the name counts, so the answer is false.
    const Case cases[] = {
        {"NOVAK", "OLM", true},       // member, login compared in upper case
        {"svoboda", "RAVOR", false},  // membership ended yesterday
        {"dvorak", "varg", true},     // ends in the future
        {"admin", "OLM", false},      // the name alone does not count here
        {"admin", "BRASA", true},     // not one of the three codes: decided by name
        {"novak", "BRASA", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TGeh::UserHasAdminRights(QString::fromUtf8(c.login), &d, QString::fromUtf8(c.kod)),
                  c.expected)
            << c.login << " " << c.kod;
        EXPECT_FALSE(d.connected()) << "connected only for the question";
    }

    // A connected database stays connected.
    d.open();
    EXPECT_TRUE(TGeh::UserHasAdminRights(QStringLiteral("novak"), &d, QStringLiteral("OLM")));
    EXPECT_TRUE(d.connected());
    d.close();

    // The environment's login, database and program code when none is given.
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [&](db::Database*& x) { x = &d; },
        [](QString& s) { s = QStringLiteral("novak"); });
    // The database was closed just above, so this path must also connect by itself.
    EXPECT_TRUE(TGeh::UserHasAdminRights());
}

TEST_F(Geh, AdminRightsFromTheUserDatabaseAndByName) {
    // Here the role is reached through a link table: Novak is 1, linked to role 10, ADMINISTRATOR;
    // Cerny is 2, linked to role 11, CTENAR. The stored 'Novak' must match the login "novak".
    NamedTestDb vazivir(QStringLiteral("vazivir.fdb"),
                        "CREATE TABLE DB$UZI (ID INTEGER, LOGIN VARCHAR(30), UKONCENY DATE);"
                        "CREATE TABLE DB$ROLE (ID INTEGER, NAZEV VARCHAR(30));"
                        "CREATE TABLE DB$UZIROLE (UZIID INTEGER, ROLEID INTEGER);"
                        "INSERT INTO DB$UZI VALUES (1, 'Novak', NULL);"
                        "INSERT INTO DB$UZI VALUES (2, 'Cerny', NULL);"
                        "INSERT INTO DB$ROLE VALUES (10, 'ADMINISTRATOR');"
                        "INSERT INTO DB$ROLE VALUES (11, 'CTENAR');"
                        "INSERT INTO DB$UZIROLE VALUES (1, 10);"
                        "INSERT INTO DB$UZIROLE VALUES (2, 11)");
    db::Database& d = vazivir.db();
    EXPECT_TRUE(TGeh::UserHasAdminRights(QStringLiteral("novak"), &d, QStringLiteral("VARG")));
    EXPECT_FALSE(TGeh::UserHasAdminRights(QStringLiteral("cerny"), &d, QStringLiteral("VARG")));
    // Login and database are the same as in the first check; only the code changes, and the answer
    // turns from true to false.
    EXPECT_FALSE(TGeh::UserHasAdminRights(QStringLiteral("novak"), &d, QStringLiteral("OLM")))
        << "the user database counts only for VARG";

    // A database of no known kind: the name decides, without any query.
    db::Database unknown;
    unknown.setDatabaseName(QStringLiteral("/nikde/dbvargo.idb"));
    EXPECT_TRUE(TGeh::UserHasAdminRights(QStringLiteral("Admin"), &unknown, QStringLiteral("OLM")));
    EXPECT_FALSE(TGeh::UserHasAdminRights(QStringLiteral("novak"), &unknown, QStringLiteral("OLM")));

    // A kind 1 database that cannot be opened answers false.
    db::Database missing;
    missing.setDatabaseName(QStringLiteral("/nikde/dbtlm.fdb"));
    // The login is admin on purpose: deciding by name would give true, so false shows that a
    // failed connection does not fall back to the name. No exception may escape either.
    EXPECT_FALSE(TGeh::UserHasAdminRights(QStringLiteral("admin"), &missing, QStringLiteral("OLM")));
}

}  // namespace
