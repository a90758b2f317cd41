// The register pick windows: establishments (IČP), facilities (IČZ), stores (IČS) and
// traders (IČOB) opened on a register fixture, answered through OnExecModal.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

#include "../../../framework/tests/fixtures/DunselDb.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "ADBGrid20.h"
#include "DAdunsel.h"
#include "DAinet.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "DAdbtlm.h"
#include "uGlobalEventHandler.h"
#include "fDUNSELIcob.h"
#include "fDUNSELIcp.h"
#include "fDUNSELIcs.h"
#include "fDUNSELIcz.h"

namespace {

// Collects the text of each message box raised while it lives. The hook is one global slot and its
// lambda holds this, so the object must stay where it was built, and two of them at once would not
// stack: the later one takes the slot and whichever dies first empties it.
struct Boxes {
    QStringList texts;
    Boxes() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            texts << t;
            // Answering straight away means no box waits for a user. A test that needs another
            // answer puts its own lambda in the slot after building this object, and the
            // destructor still clears it.
            return RIdiro::IDOK;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

// Answers the window with pAnswer after pInspect looked at it.
struct Modal {
    // Counts the windows that reached their modal stage. Zero after OpenForm means it returned
    // before showing anything, which the message tests rely on.
    int calls = 0;
    // The function object is copied into the hook, but what it captured by reference is not, so
    // the locals named in a test's lambda have to outlive this object. Its return value stands in
    // for the result of the modal loop.
    Modal(std::function<int(TfrmDUNSELIczIcpBase&)> pAnswer) {
        TfrmDUNSELIczIcpBase::OnExecModal = [this, pAnswer](TfrmDUNSELIczIcpBase& w) {
            ++calls;
            return pAnswer(w);
        };
    }
    // Empties the shared slot without putting an earlier hook back. After a second Modal in the
    // same test has been built, the first one's answer is out of use for good.
    ~Modal() { TfrmDUNSELIczIcpBase::OnExecModal = nullptr; }
};

// Closes the window through its own button instead of just returning Accepted, so whatever is
// connected to OK runs first. QPushButton::click works synchronously, therefore result() already
// holds the outcome; had the click not closed the dialog, the initial 0, which equals
// QDialog::Rejected, would come back.
int ok(TfrmDUNSELIczIcpBase& w) {
    w.btnOk->click();
    return w.result();
}

// Facilities: 1 stationary CZA00001 (two operators in its history), 2 mobile collection
// CZA00002 with operator records in two regions, 3 a trader COA00003 without an address
// of its own, 4 a store CSA00004, 5 a mobile processing facility CZA00005.
const char* kRegister = R"SQL(
INSERT INTO KRAJ VALUES ('CZ010', 'A', 'Hlavní město Praha');
INSERT INTO KRAJ VALUES ('CZ020', 'S', 'Středočeský kraj');
INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP, ZRZ_TYP, ZRZ_ULICE, ZRZ_OBEC, ZRZ_PSC, ZRZ_ZUJ)
  VALUES (1, 'CZA00001', 'Skládka', 0, NULL, 'Z', 'Polní 1', 'Kladno', '27201', '532053');
INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP, ZRZ_TYP, ZRZ_ULICE, ZRZ_OBEC, ZRZ_PSC, ZRZ_ZUJ)
  VALUES (2, 'CZA00002', 'Mobilní sběr', 1, '9', 'Z', 'Nikde 0', 'Nikde', '00000', '000000');
INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP, ZRZ_TYP)
  VALUES (3, 'COA00003', 'Obchodník', 0, NULL, 'O');
INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP, ZRZ_TYP, ZRZ_ULICE, ZRZ_OBEC, ZRZ_PSC, ZRZ_ZUJ)
  VALUES (4, 'CSA00004', 'Sklad', 0, NULL, 'S', 'Skladová 4', 'Beroun', '26601', '531057');
INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP, ZRZ_TYP)
  VALUES (5, 'CZA00005', 'Mobilní drtič', 1, '3', 'Z');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ, ZRSP_PROVOZOVATELNAZEV,
  ZRSP_PROVOZOVATELULICE, ZRSP_PROVOZOVATELOBEC, ZRSP_PROVOZOVATELPSC, ZRSP_PROVOZOVATELZUJ, ZRSP_PLATNOSTOD)
  VALUES (10, 1, '00001234', 'CZ020', 'Odpady a.s.', 'Sídelní 9', 'Praha', '11000', '554782', '2015-01-01');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ, ZRSP_PROVOZOVATELNAZEV,
  ZRSP_PROVOZOVATELULICE, ZRSP_PROVOZOVATELOBEC, ZRSP_PROVOZOVATELPSC, ZRSP_PROVOZOVATELZUJ, ZRSP_PLATNOSTDO)
  VALUES (11, 1, '00005678', 'CZ020', 'Předchůdce s.r.o.', 'Jiná 2', 'Brno', '60200', '582786', '2014-12-31');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ, ZRSP_PROVOZOVATELNAZEV,
  ZRSP_PROVOZOVATELULICE, ZRSP_PROVOZOVATELOBEC, ZRSP_PROVOZOVATELPSC, ZRSP_PROVOZOVATELZUJ)
  VALUES (20, 2, '00001234', 'CZ010', 'Odpady a.s.', 'Sídelní 9', 'Praha', '11000', '554782');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ, ZRSP_PROVOZOVATELNAZEV,
  ZRSP_PROVOZOVATELULICE, ZRSP_PROVOZOVATELOBEC, ZRSP_PROVOZOVATELPSC, ZRSP_PROVOZOVATELZUJ)
  VALUES (21, 2, '00001234', 'CZ020', 'Odpady a.s.', 'Sídelní 9', 'Praha', '11000', '554782');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ, ZRSP_PROVOZOVATELNAZEV,
  ZRSP_PROVOZOVATELULICE, ZRSP_PROVOZOVATELOBEC, ZRSP_PROVOZOVATELPSC, ZRSP_PROVOZOVATELZUJ)
  VALUES (30, 3, '00001234', 'CZ010', 'Odpady a.s.', 'Sídelní 9', 'Praha', '11000', '554782');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ, ZRSP_PROVOZOVATELNAZEV)
  VALUES (40, 4, '00001234', 'CZ020', 'Odpady a.s.');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ, ZRSP_PROVOZOVATELNAZEV)
  VALUES (50, 5, '00001234', 'CZ020', 'Odpady a.s.');
INSERT INTO KATALOG VALUES ('170101', 'Beton', 'O');
INSERT INTO KATALOG VALUES ('170106', 'Směsi s nebezpečnými látkami', 'N');
INSERT INTO ZRZPOVOLODP VALUES (100, 10, '170101', 'O', '2019-01-01', NULL);
INSERT INTO ZRZPOVOLODP VALUES (101, 10, '170106', 'O', '2018-01-01', '2023-12-31');
INSERT INTO ZRZPOVOLODP VALUES (102, 10, '170102', 'O', '2018-01-01', '2022-12-31');
INSERT INTO ZRZPOVOLODP VALUES (103, 10, '170103', 'O', '2025-01-01', NULL);
INSERT INTO ZKATALOG VALUES (1, 'R12', 'Úprava', 1);
INSERT INTO ZKATALOG VALUES (2, 'D1', 'Skládkování', 2);
INSERT INTO ZRZROZSAH VALUES (1, 1, 10, 1, '2015-01-01', NULL);
INSERT INTO ZRZROZSAH VALUES (2, 1, 10, 2, '2015-01-01', NULL);
INSERT INTO ZRZROZSAH VALUES (3, 1, 11, 2, '2010-01-01', '2014-12-31');
INSERT INTO ZRZHISTORIEPROVOZU VALUES (1, '00001234', 1, '2015-01-01', NULL);
INSERT INTO ZRZHISTORIEPROVOZU VALUES (1, '00005678', 1, '2010-01-01', '2014-12-31');
INSERT INTO RZP_PROVOZ VALUES (1, '00001234', '1000000001', 'Dílenská 1', 'Kladno', '27201', '532053');
INSERT INTO RZP_PROVOZ VALUES (2, '00001234', '1000000002', 'Dílenská 2', 'Slaný', '27401', '532819');
INSERT INTO RZP_PROVOZ VALUES (3, '00009999', '1000000003', 'Cizí 3', 'Most', '43401', '567027');
INSERT INTO CINNOSTI VALUES (1, 'Výroba');
INSERT INTO CINNOSTI VALUES (2, 'Opravy');
INSERT INTO RZP_CINNOST VALUES (2, 1, '2001-01-01', NULL);
INSERT INTO RZP_CINNOST VALUES (2, 2, '2002-01-01', '2010-01-01');
INSERT INTO RZP_CINNOST VALUES (1, 2, '2003-01-01', NULL);
)SQL";

// Pairs a register holding the rows above with a main database. Both are built from their fixture
// scripts by the member initialisers, so the tables are there before the constructor body inserts
// into them.
struct Dbs {
    db::testing::TestDatabase reg{fixtures::dunselDbScript()};
    db::testing::TestDatabase main{fixtures::productDbScript()};
    explicit Dbs(const QString& pVerze = QString()) {
        reg.exec(QString::fromUtf8(kRegister));
        if (!pVerze.isEmpty())
            reg.exec(QStringLiteral("INSERT INTO DUNSEL$PARAM VALUES ('DATABASE', 'VERSION', '%1')").arg(pVerze));
        // Two names under one IČO, told apart by FIR_PRO. The header tests expect the text of the
        // '0' row, '(sídlo)', so a lookup by FIR_KOD alone could pick the wrong one.
        main.exec(QStringLiteral("CREATE TABLE FIRMA (FIR_KOD VARCHAR(8), FIR_PRO VARCHAR(5), FIR_NAZEV VARCHAR(100));"
                                 "INSERT INTO FIRMA VALUES ('00001234', '0', 'Odpady a.s. (sídlo)');"
                                 "INSERT INTO FIRMA VALUES ('00001234', '1', 'Odpady a.s. (provoz)');"));
    }
    // Hands out a pointer into the member; this object keeps ownership, so callers must not delete
    // it or keep it past the suite.
    db::Database* r() { return &reg.db(); }
    db::Database* m() { return &main.db(); }
};

// One register and one main database for the suite; each test starts on the register
// without a stored version and with fresh snapshots of both databases.
class DunselPick : public ::testing::Test {
  protected:
    // Built once per suite and shared, so changes made by one test are seen by the next. SetUp
    // resets only the version row; rows a test adds to the main database, and hooks it installs,
    // are its own to remove.
    static Dbs* s;
    static void SetUpTestSuite() { s = new Dbs; }
    static void TearDownTestSuite() {
        delete s;
        s = nullptr;
    }
    void SetUp() override { verze(QString()); }
    // Sets the version the register claims to have, an empty string meaning no row at all.
    // Deleting first keeps a single row however often a test switches, as the loop over message
    // cases does.
    void verze(const QString& pVerze) {
        s->reg.exec(QStringLiteral("DELETE FROM DUNSEL$PARAM"));
        if (!pVerze.isEmpty())
            s->reg.exec(QStringLiteral("INSERT INTO DUNSEL$PARAM VALUES ('DATABASE', 'VERSION', '%1')").arg(pVerze));
        // A transaction opened earlier would go on reading the state from before the change.
        // Committing both defaults makes the next query start a new one; the active() check skips
        // databases where nothing has been read yet.
        for (db::Database* db : {s->r(), s->m()})
            if (db->defaultTransaction()->active()) db->defaultTransaction()->commit();
    }
    // Bound when the fixture object is constructed, which GoogleTest does after SetUpTestSuite, so
    // the pointer is already set.
    Dbs& d = *s;
};
Dbs* DunselPick::s = nullptr;

// Reads one field from all rows in dataset order and then returns to the row it started on.
// Without that restore the window would be left off its selected record, and a following OK or a
// look at the detail sets would concern another row. An empty dataset gives an empty list.
QStringList column(db::DataSet& ds, const QString& field) {
    QStringList out;
    const int keep = ds.recNo();
    for (ds.first(); !ds.eof(); ds.next()) out << ds.asString(field);
    ds.setRecNo(keep);
    return out;
}

}  // namespace

// A blank IČO is not refused: the window opens with no rows and an empty name and number in its
// header. OK is pressed, yet OpenForm returns false because there is no record to hand over. The
// -1 start value tells 'no rows' from 'callback not run'.
TEST_F(DunselPick, EstablishmentsWithoutIcoOpenEmpty) {
    QString header;
    int rows = -1;
    Modal m([&](TfrmDUNSELIczIcpBase& w) {
        header = w.pnlIco->text();
        rows = w.pSetMaster->recordCount();
        return ok(w);
    });
    TDUNSELAdresa v;
    v.ICO = "stale";
    EXPECT_FALSE(TfrmDUNSELIcp::OpenForm("  ", 2024, d.r(), d.m(), v, oDefault, "", ""));
    EXPECT_EQ(m.calls, 1);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(header, "Provozovatel:  (IČO: )");
    EXPECT_TRUE(v.ICO.isEmpty());  // cleared as soon as the window opened
}

// '1234' is filled up to the eight digits '00001234' before the register is searched. That matches
// two of the three establishments, as the third belongs to 00009999, and the preset IČP decides
// which of the two is current when the window appears.
TEST_F(DunselPick, EstablishmentsOfAnOperator) {
    QString header, title, count;
    QStringList activities;
    Modal m([&](TfrmDUNSELIczIcpBase& w) {
        header = w.pnlIco->text();
        title = w.windowTitle();
        count = w.lblPocetZaznamu->text();
        auto& icp = static_cast<TfrmDUNSELIcp&>(w);
        // The checks inside the callback are EXPECT ones because GoogleTest's ASSERT macros return
        // without a value and so do not compile in a lambda returning int.
        EXPECT_EQ(w.pSetMaster->asString("ICP"), "1000000002");  // positioned on the preset
        // The activities follow the current establishment. Number 2 has two, one of them ended in
        // 2010, and both are listed; the list is sorted before comparing since their order is not
        // part of this check.
        activities = column(*icp.pSetCinnost, "POPIS");
        EXPECT_FALSE(w.grdMaster->p_GetColumn("ICZ")->Visible());
        return ok(w);
    });
    TDUNSELAdresa v;
    v.ICP = "1000000002";
    v.ID_SUB = 55;
    v._FirKod = "K";
    v._FirPro = "P";
    v._FirZuj = "Z";
    ASSERT_TRUE(TfrmDUNSELIcp::OpenForm("1234", 2024, d.r(), d.m(), v, oDefault, "", ""));
    EXPECT_EQ(title, "Vyhledání IČP v databázi DUNSEL");
    EXPECT_EQ(header, "Provozovatel: Odpady a.s. (sídlo) (IČO: 00001234)");
    EXPECT_EQ(count, "Počet záznamů: 2");
    activities.sort();
    EXPECT_EQ(activities, (QStringList{"Opravy", "Výroba"}));
    EXPECT_EQ(v.ICO, "00001234");
    EXPECT_EQ(v.ICP, "1000000002");
    EXPECT_EQ(v.Ulice, "Dílenská 2");
    EXPECT_EQ(v.Obec, "Slaný");
    EXPECT_EQ(v.PSC, "27401");
    EXPECT_EQ(v.ZUJ, "532819");
    // The caller's codes are not handed back.
    EXPECT_EQ(v.ID_SUB, -1);
    EXPECT_TRUE(v._FirKod.isEmpty() && v._FirPro.isEmpty() && v._FirZuj.isEmpty());

    // Storno (and Escape) give false.
    Modal cancel([](TfrmDUNSELIczIcpBase& w) {
        w.btnStorno->click();
        return w.result();
    });
    EXPECT_FALSE(TfrmDUNSELIcp::OpenForm("1234", 2024, d.r(), d.m(), v, oDefault, "", ""));
}

// The operator's name has two possible sources. Here both are present in the same file: FIRMA says
// 'Odpady a.s. (sídlo)' and SUBJEKT says 'Sídlo v SUBJEKT', so the header shows which one was
// read. Of the two subjects with IČO 1234 the one with KOD_PRO '0' supplies the name, not the
// establishment with '1'.
TEST_F(DunselPick, NameFromTheSeatOfTheFrameworkDatabase) {
    d.main.exec("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, NAZEV1, KOD_PRO) VALUES (7, 7, 1234, 'Sídlo v SUBJEKT', '0');"
                "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, NAZEV1, KOD_PRO) VALUES (8, 7, 1234, 'Provozovna', '1');");
    // The same database under a file name of the framework's databases.
    const QString link = d.main.folder() + "/dbtlm.fdb";
    // Only the name differs: the link leads to the same file, so the rows inserted above and the
    // FIRMA table are both reachable through it.
    ASSERT_TRUE(QFile::link(d.main.filePath(), link));
    db::Database tlm;
    tlm.setDatabaseName(link);
    tlm.setParams(d.main.params());
    tlm.open();
    QString header;
    Modal m([&](TfrmDUNSELIczIcpBase& w) {
        header = w.pnlIco->text();
        return QDialog::Rejected;
    });
    TDUNSELAdresa v;
    EXPECT_FALSE(TfrmDUNSELIcp::OpenForm("1234", 2024, d.r(), &tlm, v, oDefault, "", ""));
    EXPECT_EQ(header, "Provozovatel: Sídlo v SUBJEKT (IČO: 00001234)");
    // The extra connection is finished and closed before its link is removed. The subjects go as
    // well, because the main database is shared and another test counts on finding no subject for
    // this operator.
    if (tlm.defaultTransaction()->active()) tlm.defaultTransaction()->commit();
    tlm.close();
    QFile::remove(link);
    d.main.exec("DELETE FROM SUBJEKT WHERE ID_SUB IN (7, 8)");
}

// When a preset record is missing, a single message appears in place of the window. Its wording
// depends on the code's prefix and not on the window class: COA09999 asked through TfrmDUNSELIcz
// still speaks of a trader and an IČOB. An empty name becomes 'tento subjekt', and a register
// without a stored version is reported as 9/2004.
TEST_F(DunselPick, NothingFoundMessages) {
    struct Case {
        TDunselIczOtevreni mode;
        const char *preset, *icp, *name, *version, *expected;
    } cases[] = {
        {oKontrolaPovoleneOdpady, "CZA09999", "", "", "",
         "Pro tento subjekt nebylo v databázi DUNSEL 9/2004 nalezeno zařízení s IČZ CZA09999"},
        {oDetailZarizeni, "CZA09999", "", "Firma", "12/2020",
         "Pro subjekt Firma nebylo v databázi DUNSEL 12/2020 nalezeno zařízení s IČZ CZA09999"},
        {oDetailZarizeni, "COA09999", "", "Firma", "",
         "Pro subjekt Firma nebyl v databázi DUNSEL 9/2004 nalezen obchodník s IČOB COA09999"},
        {oKontrolaPovoleneOdpady, "COA09999", "", "", "",
         "Pro tento subjekt nebyl v databázi DUNSEL 9/2004 nalezen obchodník s IČOB COA09999"},
        {oDetailZarizeni, "CSA09999", "", "Firma", "",
         "Pro subjekt Firma nebyl v databázi DUNSEL 9/2004 nalezen sklad s IČS CSA09999"},
        {oDetailZarizeni, "CSA09999", "", "", "",
         "Pro tento subjekt nebyl v databázi DUNSEL 9/2004 nalezen sklad s IČS CSA09999"},
        {oProvozovatelBezICZ, "", "", "Firma", "", "Provozovatel: Firma nemá v DUNSEL evidováno žádné zařízení."},
        {oProvozovatelBezICZ, "", "", "", "", "Provozovatel nemá v DUNSEL evidováno žádné zařízení."},
    };
    for (const Case& c : cases) {
        // Each case brings its own version, and the empty ones remove what the case before had
        // set. The last case leaves no version, which the establishment messages further down
        // depend on for their 9/2004.
        verze(QString::fromLatin1(c.version));
        Boxes b;
        // Would accept the window if one came up, so a stray window shows in the call count
        // instead of waiting for input.
        Modal m([](TfrmDUNSELIczIcpBase&) { return QDialog::Accepted; });
        TDUNSELAdresa v;
        v.ICZ_ICOB_ICS = c.preset;
        v.ICP = c.icp;
        // Any value other than -1 will do; the check at the end of the loop body shows that the
        // address is cleared even though no window was opened.
        v.ID_SUB = 3;
        EXPECT_FALSE(TfrmDUNSELIcz::OpenForm("00007777", 2024, d.r(), d.m(), v, c.mode, QString::fromUtf8(c.name), ""));
        EXPECT_EQ(m.calls, 0) << c.expected;
        ASSERT_EQ(b.texts.size(), 1) << c.expected;
        EXPECT_EQ(b.texts[0], QString::fromUtf8(c.expected));
        EXPECT_EQ(v.ID_SUB, -1);  // cleared
    }
    struct Provozovna {
        const char *name, *expected;
    } provozovny[] = {
        {"", "Pro tento subjekt nebyla v databázi DUNSEL 9/2004 nalezena provozovna s IČP 1000000009"},
        {"Firma", "Pro subjekt Firma nebyla v databázi DUNSEL 9/2004 nalezena provozovna s IČP 1000000009"},
    };
    // The same two wordings, with and without a subject name, for a missing establishment. No
    // Modal is set up here, as the message has to come before any window.
    for (const Provozovna& p : provozovny) {
            Boxes b;
        TDUNSELAdresa v;
        v.ICP = "1000000009";
        EXPECT_FALSE(TfrmDUNSELIcp::OpenForm("7777", 2024, d.r(), d.m(), v, oDetailProvozovny, QString::fromUtf8(p.name), ""));
        ASSERT_EQ(b.texts.size(), 1);
        EXPECT_EQ(b.texts[0], QString::fromUtf8(p.expected));
    }
}

// Covers the two ways a register can be unusable: it opens but is too old, or it does not open at
// all. In both, OpenForm returns false before touching the address, so 'kept' survives, in
// contrast to a search that finds nothing, which clears it.
TEST_F(DunselPick, RegisterNotAvailable) {
    {
        // A register older than 5/2016: the message, no window, the selection kept.
        db::testing::TestDatabase old(fixtures::dunselDbScript(false));
        Boxes b;
        Modal m([](TfrmDUNSELIczIcpBase&) { return QDialog::Accepted; });
        TDUNSELAdresa v;
        v.ICO = "kept";
        EXPECT_FALSE(TfrmDUNSELIcz::OpenForm("1234", 2024, &old.db(), nullptr, v, oDefault, "", ""));
        EXPECT_EQ(m.calls, 0);
        ASSERT_EQ(b.texts.size(), 1);
        EXPECT_TRUE(b.texts[0].startsWith("Databáze DUNSEL obsahuje informace o IČZ/IČP až od verze 5/2016."));
        EXPECT_EQ(v.ICO, "kept");
    }
    {
        // A register that cannot be opened: the information window about the register.
        QTemporaryDir dir;
        db::Database missing;
        missing.setDatabaseName(dir.path() + "/neni.fdb");
        int info = 0;
        // The handler refers to a local counter, so it has to be unset before that counter goes
        // out of scope.
        DAdunsel::SetDunselInfoHandler([&](bool) { ++info; });
        TDUNSELAdresa v;
        v.ICO = "kept";
        EXPECT_FALSE(TfrmDUNSELIcp::OpenForm("1234", 2024, &missing, nullptr, v, oDefault, "", ""));
        DAdunsel::SetDunselInfoHandler(nullptr);
        EXPECT_EQ(info, 1);
        EXPECT_EQ(v.ICO, "kept");
        // The lookup without a window reports a failed connection differently: through a message
        // box with the error text, not through the information handler used by OpenForm. The boxes
        // are therefore collected only from this point on.
        Boxes b;
        TDUNSELAdresa s;
        s.ICP = "1000000001";
        EXPECT_FALSE(TfrmDUNSELIcp::GetSubjekt(&missing, s));
        ASSERT_EQ(b.texts.size(), 1);
        EXPECT_TRUE(b.texts[0].startsWith("Chyba při připojení databáze DUNSEL\r\n"));
    }
}

// Finds an establishment by its IČP alone, whoever operates it: 1000000003 belongs to 00009999,
// and the IČO is filled in from the record. Blanks around the number are ignored. An empty number,
// an unknown one and a null database all give false.
TEST_F(DunselPick, EstablishmentLookUp) {
    TDUNSELAdresa s;
    EXPECT_FALSE(TfrmDUNSELIcp::GetSubjekt(d.r(), s));  // no IČP
    s.ICP = " 1000000003 ";
    ASSERT_TRUE(TfrmDUNSELIcp::GetSubjekt(d.r(), s));
    EXPECT_EQ(s.ICO, "00009999");
    EXPECT_EQ(s.Ulice, "Cizí 3");
    EXPECT_EQ(s.Obec, "Most");
    EXPECT_EQ(s.PSC, "43401");
    EXPECT_EQ(s.ZUJ, "567027");
    TDUNSELAdresa n;
    n.ICP = "1000000009";
    EXPECT_FALSE(TfrmDUNSELIcp::GetSubjekt(d.r(), n));
    EXPECT_FALSE(TfrmDUNSELIcp::GetSubjekt(nullptr, s));
}

// The register's version decides how rows are divided among the three windows. Without a version,
// or before 08/2021, they list the same rows and differ only in their titles and the caption of
// the ICZ column; from 08/2021 ZRZ_TYP separates facilities, stores and traders.
TEST_F(DunselPick, FacilityKindsByRegisterVersion) {
    struct Listed {
        QStringList icz, ulice;
        QString title, caption;
    };
    // Opens one kind of window with the given OpenForm and returns what it listed. Each call has
    // its own Modal, gone when the call returns, so calls can follow one another freely. Rejected
    // is enough because only the contents are of interest.
    const auto list = [](Dbs& d, auto open) {
        Listed out;
        Modal m([&](TfrmDUNSELIczIcpBase& w) {
            out.icz = column(*w.pSetMaster, "ICZ");
            out.ulice = column(*w.pSetMaster, "ULICE");
            out.title = w.pnlTitle->text();
            out.caption = w.grdMaster->p_GetColumn("ICZ")->Title();
            return QDialog::Rejected;
        });
        TDUNSELAdresa v;
        open("1234", 2024, d.r(), d.m(), v, oDefault, QString(), QString());
        return out;
    };
    {
        // Before 08/2021 every kind lists every facility record of the operator, and a
        // trader's empty address stays empty.
            const Listed z = list(d, &TfrmDUNSELIcz::OpenForm);
        const Listed s = list(d, &TfrmDUNSELIcs::OpenForm);
        const Listed o = list(d, &TfrmDUNSELIcob::OpenForm);
        // Rows are operator records and not facilities: records 10, 20, 21, 30, 40 and 50 belong
        // to IČO 00001234. CZA00002 thus appears twice, and record 11 is left out because it
        // belongs to the predecessor.
        EXPECT_EQ(z.icz.size(), 6);
        EXPECT_EQ(z.icz, s.icz);
        EXPECT_EQ(z.icz, o.icz);
        const int trader = z.icz.indexOf("COA00003");
        // Has to stop the test here, since indexOf returns -1 for a missing code and the next line
        // uses the result as an index.
        ASSERT_GE(trader, 0);
        EXPECT_TRUE(z.ulice[trader].isEmpty());
        // A mobile facility shows the operator's address.
        EXPECT_EQ(z.ulice[z.icz.indexOf("CZA00002")], "Sídelní 9");
        EXPECT_EQ(z.ulice[z.icz.indexOf("CZA00001")], "Polní 1");
        EXPECT_EQ(z.title, "DUNSEL databáze zařízení (IČZ)");
        EXPECT_EQ(s.title, "DUNSEL databáze skladů (IČS)");
        EXPECT_EQ(o.title, "DUNSEL databáze obchodníků (IČOB)");
        EXPECT_EQ(s.caption, "IČS");
        EXPECT_EQ(o.caption, "IČOB");
    }
    {
        // Setting the version also ends the open transactions, so the windows opened next read it.
        // Of the six rows, type 'Z' keeps four, 'S' one and 'O' one.
        verze("08/2021");
        Listed z = list(d, &TfrmDUNSELIcz::OpenForm);
        z.icz.sort();
        EXPECT_EQ(z.icz, (QStringList{"CZA00001", "CZA00002", "CZA00002", "CZA00005"}));
        EXPECT_EQ(list(d, &TfrmDUNSELIcs::OpenForm).icz, QStringList{"CSA00004"});
        const Listed o = list(d, &TfrmDUNSELIcob::OpenForm);
        EXPECT_EQ(o.icz, QStringList{"COA00003"});
        EXPECT_EQ(o.ulice, QStringList{"Sídelní 9"});  // a trader without an address: the operator's
    }
}

// Opens the check mode on CZA00001 for 2023 and follows it from the detail pages to the returned
// address. The flags start with the opposite of what is expected later, so a callback that did not
// run cannot pass for a good result.
TEST_F(DunselPick, FacilityDetailAndSelection) {
    QString header, kind;
    QStringList wastes, categories, activities, history;
    bool povolOdpOnWastes = false, povolOdpOnActivities = true, historyBox = false, toolbar = false;
    QList<int> types;
    Modal m([&](TfrmDUNSELIczIcpBase& w) {
        auto& z = static_cast<TfrmDUNSELIcz&>(w);
        header = w.pnlIco->text();
        EXPECT_EQ(z.pcDetail->currentWidget(), z.tsOdp);  // the permitted wastes in the check mode
        EXPECT_EQ(w.pSetMaster->asString("ICZ"), "CZA00001");
        wastes = column(*z.pSetOdp, "ZRPO_ODPKOD");
        // Combines the permit with the catalogue: 170101 is 'O' in both and shows 'O', while
        // 170106 is 'N' in the catalogue with an 'O' permit and shows 'N/O'.
        categories = column(*z.pSetOdp, "cKtg");
        // isVisibleTo asks whether the widget would be seen if the window were shown. isVisible
        // would be false for everything as long as the window itself is not on the screen.
        historyBox = z.boxHistorie->isVisibleTo(&z);
        toolbar = z.tbOdpady->isVisibleTo(&z);
        povolOdpOnWastes = z.btnPovolOdp->isVisibleTo(&z);
        // The button for refreshing wastes belongs to the wastes page only, so it is read once
        // before and once after changing the page.
        z.pcDetail->setCurrentWidget(z.tsCinnost);
        povolOdpOnActivities = z.btnPovolOdp->isVisibleTo(&z);
        activities = column(*z.pSetCinnost, "ZKTL_KOD");
        history = column(*z.pSetHist, "cStav");
        return ok(w);
    });
    TDUNSELAdresa v;
    v.ICZ_ICOB_ICS = "CZA00001";
    v.ID_SUB = 9;
    // The header keeps the name found in the main database; 'Firma', passed here, does not replace
    // it. As the facility is stationary, the address handed back is its own, Polní 1, and not the
    // operator's Sídelní 9.
    ASSERT_TRUE(TfrmDUNSELIcz::OpenForm("1234", 2023, d.r(), d.m(), v, oKontrolaPovoleneOdpady, "Firma", ""));
    EXPECT_EQ(header, "Provozovatel: Odpady a.s. (sídlo) (IČO: 00001234), IČZ zařízení: CZA00001");
    // Valid in 2023: open-ended and ending in 2023; not the one ended in 2022 nor the one from 2025.
    EXPECT_EQ(wastes, (QStringList{"170101", "170106"}));
    EXPECT_EQ(categories, (QStringList{"O", "N/O"}));
    // The activities of this operator record, in the catalogue's order.
    EXPECT_EQ(activities, (QStringList{"R12", "D1"}));
    EXPECT_EQ(history, QStringList{"Zařízení v provozu"});
    EXPECT_TRUE(historyBox);
    EXPECT_TRUE(toolbar);
    EXPECT_TRUE(povolOdpOnWastes);
    EXPECT_FALSE(povolOdpOnActivities);
    EXPECT_EQ(v.ICO, "00001234");
    EXPECT_EQ(v.ICZ_ICOB_ICS, "CZA00001");
    EXPECT_EQ(v.Ulice, "Polní 1");
    EXPECT_EQ(v.Obec, "Kladno");
    EXPECT_EQ(v.PSC, "27201");
    EXPECT_EQ(v.ZUJ, "532053");
}

// Uses a register of its own, because dropping a column from the shared one would affect the rest
// of the suite. Without ZRRO_IDZRSP activities cannot be narrowed to operator record 10, so the
// predecessor's D1 joins the other two and appears a second time.
TEST_F(DunselPick, ActivitiesOfRegistersWithoutOperatorRecords) {
    db::testing::TestDatabase reg(fixtures::dunselDbScript());
    reg.exec(QString::fromUtf8(kRegister));
    reg.exec("ALTER TABLE ZRZROZSAH DROP ZRRO_IDZRSP");
    QStringList activities;
    Modal m([&](TfrmDUNSELIczIcpBase& w) {
        activities = column(*static_cast<TfrmDUNSELIcz&>(w).pSetCinnost, "ZKTL_KOD");
        return QDialog::Rejected;
    });
    TDUNSELAdresa v;
    v.ICZ_ICOB_ICS = "CZA00001";
    TfrmDUNSELIcz::OpenForm("1234", 2023, &reg.db(), nullptr, v, oDetailZarizeni, "", "");
    activities.sort();
    EXPECT_EQ(activities, (QStringList{"D1", "D1", "R12"}));  // every activity of the facility
}

// CZA00002 has two records of the same operator, number 20 in CZ010 and number 21 in CZ020, so its
// code alone does not identify a row. The last argument settles it, and trying both regions rules
// out that simply the first row was taken.
TEST_F(DunselPick, MobileFacilityOfTheRegion) {
    for (const char* kraj : {"CZ010", "CZ020"}) {
            QString selected;
        Modal m([&](TfrmDUNSELIczIcpBase& w) {
            selected = w.pSetMaster->asString("ZRSP_KRAJ");
            return QDialog::Rejected;
        });
        TDUNSELAdresa v;
        v.ICZ_ICOB_ICS = "CZA00002";
        TfrmDUNSELIcz::OpenForm("1234", 2024, d.r(), d.m(), v, oDetailZarizeni, "", QString::fromLatin1(kraj));
        EXPECT_EQ(selected, kraj);
    }
}

// The calculated cTyp field depends on two columns: ZRZ_MOBILNI 0 gives 330, 1 with type '9' gives
// 327, and 1 with type '3' gives 329. The map keeps one value per code, so the two rows of
// CZA00002 share an entry, and a missing code would yield 0.
TEST_F(DunselPick, FacilityTypePictures) {
    QMap<QString, QVariant> types;
    Modal m([&](TfrmDUNSELIczIcpBase& w) {
        for (w.pSetMaster->first(); !w.pSetMaster->eof(); w.pSetMaster->next())
            types[w.pSetMaster->asString("ICZ")] = w.pSetMaster->value("cTyp");
        return QDialog::Rejected;
    });
    TDUNSELAdresa v;
    TfrmDUNSELIcz::OpenForm("1234", 2024, d.r(), d.m(), v, oDefault, "", "");
    EXPECT_EQ(types.value("CZA00001").toInt(), 330);  // stationary
    EXPECT_EQ(types.value("CZA00002").toInt(), 327);  // mobile collection
    EXPECT_EQ(types.value("CZA00005").toInt(), 329);  // mobile, another type
}

// Ticking the history box turns the view around: instead of one operator's facilities it lists all
// operators of one facility. The IČO column then tells the rows apart and is shown, the IČZ column
// is hidden, and the header names only the facility.
TEST_F(DunselPick, HistoryOfAllOperators) {
    QStringList before, after;
    QString headerAfter;
    bool icoVisible = true;
    Modal m([&](TfrmDUNSELIczIcpBase& w) {
        auto& z = static_cast<TfrmDUNSELIcz&>(w);
        before = column(*w.pSetMaster, "ICO");
        icoVisible = w.grdMaster->p_GetColumn("ICO")->Visible();
        // setChecked emits toggled but not clicked, and does so before returning; the reload has
        // to hang on the former for the next line to read the new rows.
        z.boxHistorie->setChecked(true);
        after = column(*w.pSetMaster, "ICO");
        headerAfter = w.pnlIco->text();
        EXPECT_TRUE(w.grdMaster->p_GetColumn("ICO")->Visible());
        EXPECT_FALSE(w.grdMaster->p_GetColumn("ICZ")->Visible());
        EXPECT_FALSE(w.FiltrIco());
        return QDialog::Rejected;
    });
    TDUNSELAdresa v;
    v.ICZ_ICOB_ICS = "CZA00001";
    TfrmDUNSELIcz::OpenForm("1234", 2024, d.r(), d.m(), v, oDetailZarizeni, "", "");
    EXPECT_EQ(before, QStringList{"00001234"});
    EXPECT_FALSE(icoVisible);
    after.sort();
    EXPECT_EQ(after, (QStringList{"00001234", "00005678"}));
    EXPECT_EQ(headerAfter, "IČZ zařízení: CZA00001");
}

// Here no facility is preset, so the history box needs one from the list: ticking it takes the IČZ
// of the current row as the preset, and unticking drops it again. The row must be located before
// the box is ticked, as that is the moment the code is taken.
TEST_F(DunselPick, OperatorWithoutIczTakesTheCurrentFacility) {
    QString presetAfter, headerAfter;
    QStringList rows;
    Modal m([&](TfrmDUNSELIczIcpBase& w) {
        auto& z = static_cast<TfrmDUNSELIcz&>(w);
        EXPECT_TRUE(z.boxHistorie->isVisibleTo(&z));
        w.pSetMaster->locate("ICZ", "CZA00001");
        z.boxHistorie->setChecked(true);
        presetAfter = w.PresetId();
        rows = column(*w.pSetMaster, "ICO");
        z.boxHistorie->setChecked(false);
        EXPECT_TRUE(w.PresetId().isEmpty());
        return QDialog::Rejected;
    });
    TDUNSELAdresa v;
    TfrmDUNSELIcz::OpenForm("1234", 2024, d.r(), d.m(), v, oProvozovatelBezICZ, "", "");
    EXPECT_EQ(presetAfter, "CZA00001");
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"00001234", "00005678"}));
}

// CZA00001 has records of two operators, so without an IČO the lookup is ambiguous and fails. With
// '1234' it settles on record 10 and returns the number padded to eight digits. A facility with
// one operator, such as CZA00005, needs no IČO and has it filled in.
TEST_F(DunselPick, FacilityLookUp) {
    TDUNSELAdresa s;
    s.ICZ_ICOB_ICS = "CZA00001";
    EXPECT_FALSE(TfrmDUNSELIcz::GetSubjekt(d.r(), s));  // two operators, no IČO given
    s.ICO = "1234";
    // Asked through the trader's class on purpose of the same code: the lookup finds a facility of
    // type 'Z' there too.
    ASSERT_TRUE(TfrmDUNSELIcob::GetSubjekt(d.r(), s));
    EXPECT_EQ(s.ICO, "00001234");
    EXPECT_EQ(s.Ulice, "Polní 1");
    EXPECT_EQ(s.ZUJ, "532053");
    TDUNSELAdresa mobile;
    mobile.ICZ_ICOB_ICS = "CZA00005";
    ASSERT_TRUE(TfrmDUNSELIcz::GetSubjekt(d.r(), mobile));
    EXPECT_EQ(mobile.ICO, "00001234");
    EXPECT_TRUE(mobile.Ulice.isEmpty());  // the operator record has no address
    TDUNSELAdresa none;
    EXPECT_FALSE(TfrmDUNSELIcz::GetSubjekt(d.r(), none));
}

// The button leads to a different page for each window. A facility is searched by its whole code,
// a store and a trader are addressed by a plain number. In this register ZRZ_ID and the digits of
// the code agree, 4 and CSA00004, so the expected links fit either source.
TEST_F(DunselPick, PublicRegisterLinks) {
    QStringList urls;
    // Records the address and reports success, so no browser is started. The lambda refers to the
    // local list and has to be removed before the test ends.
    DAinet::DA_ShellOpenHook = [&](const QUrl& u) {
        urls << u.toString();
        return true;
    };
    // The base address is a static member shared by the whole program, so the earlier value is
    // kept and put back afterwards.
    const QString keep = TfrmDUNSELIcz::ZuzuAdresa;
    TfrmDUNSELIcz::ZuzuAdresa = "https://registr.example";
    Modal m([&](TfrmDUNSELIczIcpBase& w) {
        static_cast<TfrmDUNSELIcz&>(w).btnZuzuZar->click();
        return QDialog::Rejected;
    });
    TDUNSELAdresa v;
    v.ICZ_ICOB_ICS = "CZA00001";
    TfrmDUNSELIcz::OpenForm("1234", 2024, d.r(), d.m(), v, oDetailZarizeni, "", "");
    // The code has to be set again before each opening, because OpenForm clears the address it is
    // given.
    v.ICZ_ICOB_ICS = "CSA00004";
    TfrmDUNSELIcs::OpenForm("1234", 2024, d.r(), d.m(), v, oDetailZarizeni, "", "");
    v.ICZ_ICOB_ICS = "COA00003";
    TfrmDUNSELIcob::OpenForm("1234", 2024, d.r(), d.m(), v, oDetailZarizeni, "", "");
    DAinet::DA_ShellOpenHook = nullptr;
    TfrmDUNSELIcz::ZuzuAdresa = keep;
    EXPECT_EQ(urls, (QStringList{"https://registr.example/Zarizeni/ZarizeniVyhledatGrid?ICZ-contains=CZA00001",
                                 "https://registr.example/RegistrSkladu/Main/SkladDetail?icz=4",
                                 "https://registr.example/RegistrZarizeni/Obchodnik/ObchodnikDetail?icob=3"}));
}

// Permitted wastes are stored with a subject of the main database, so a refresh for a facility
// without one ends in a message. This holds only while no other test leaves a matching SUBJEKT row
// behind. The text names the region for the mobile facility and omits it for the stationary one.
TEST_F(DunselPick, RefreshOfPermittedWastesNeedsTheSubject) {
    Boxes b;
    Modal m([&](TfrmDUNSELIczIcpBase& w) {
        auto& z = static_cast<TfrmDUNSELIcz&>(w);
        w.pSetMaster->locate("ICZ", "CZA00001");
        z.AktualizujPovoleneOdpady();
        // Two rows carry CZA00002, so the region is part of the key; by the code alone either of
        // them could become current.
        w.pSetMaster->locate(QStringList{"ICZ", "ZRSP_KRAJ"}, QVariantList{"CZA00002", "CZ020"});
        z.AktualizujPovoleneOdpady();
        return QDialog::Rejected;
    });
    TDUNSELAdresa v;
    TfrmDUNSELIcz::OpenForm("1234", 2024, d.r(), d.m(), v, oDefault, "", "");
    ASSERT_EQ(b.texts.size(), 2);
    EXPECT_EQ(b.texts[0], "Subjekt (IČO: 00001234, IČZ: CZA00001) ještě nebyl založen.\r\nNejprve subjekt založte a "
                          "poté aktualizujte povolené odpady");
    EXPECT_EQ(b.texts[1], "Subjekt (IČO: 00001234, IČZ: CZA00002, Kraj: CZ020) ještě nebyl založen.\r\nNejprve "
                          "subjekt založte a poté aktualizujte povolené odpady");
}

// Both toolbar checks are handed to KontrolaHandler with the subject from the caller's address and
// the whole of the year the window was opened for: 2022 gives 1 January to 31 December. Without a
// subject there is nothing to check, and the toolbar is hidden.
TEST_F(DunselPick, ChecksOfPermittedWastesForTheSubjectAndYear) {
    struct Call {
        TTypKontroly typ;
        qint64 idSub;
        // Named doo because do is a C++ keyword.
        QDate od, doo;
        bool exportFlag;
        bool registerOpen;
    };
    QList<Call> calls;
    TfrmDUNSELIcz::KontrolaHandler = [&](TTypKontroly t, db::Database* mainDb, db::Database* reg, qint64 id,
                                         const QDate& od, const QDate& doo, bool ex) {
        EXPECT_EQ(mainDb, d.m());
        // Whether the register is connected is noted during the call; the pointer alone would not
        // tell that later, after the window has closed.
        calls << Call{t, id, od, doo, ex, reg && reg->connected()};
    };
    bool toolbarWithoutSubject = true;
    {
        Modal m([&](TfrmDUNSELIczIcpBase& w) {
            auto& z = static_cast<TfrmDUNSELIcz&>(w);
            // The order of the two triggers is the order of the recorded calls, which the
            // comparison by index below relies on.
            z.bntKontrolaPredani->trigger();
            z.btnKontrolaPrevzeti->trigger();
            return QDialog::Rejected;
        });
        TDUNSELAdresa v;
        v.ICZ_ICOB_ICS = "CZA00001";
        v.ID_SUB = 42;
        TfrmDUNSELIcz::OpenForm("1234", 2022, d.r(), d.m(), v, oDetailZarizeni, "", "");
    }
    {
        Modal m([&](TfrmDUNSELIczIcpBase& w) {
            toolbarWithoutSubject = static_cast<TfrmDUNSELIcz&>(w).tbOdpady->isVisibleTo(&w);
            return QDialog::Rejected;
        });
        // ID_SUB stays at its default here; everything else matches the opening above, so the
        // subject alone accounts for the missing toolbar.
        TDUNSELAdresa v;
        v.ICZ_ICOB_ICS = "CZA00001";
        TfrmDUNSELIcz::OpenForm("1234", 2022, d.r(), d.m(), v, oDetailZarizeni, "", "");
    }
    TfrmDUNSELIcz::KontrolaHandler = nullptr;
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].typ, konPredani);
    EXPECT_EQ(calls[1].typ, konPrevzeti);
    for (const Call& c : calls) {
        EXPECT_EQ(c.idSub, 42);
        EXPECT_EQ(c.od, QDate(2022, 1, 1));
        EXPECT_EQ(c.doo, QDate(2022, 12, 31));
        EXPECT_TRUE(c.exportFlag);
        EXPECT_TRUE(c.registerOpen);
    }
    EXPECT_FALSE(toolbarWithoutSubject);
}

// A store offers neither activities nor wastes and opens on its history, while a trader keeps the
// wastes page and opens there; the picture of the facility type is hidden for both. The window
// class brings this about, as no version is stored in this test.
TEST_F(DunselPick, StoreAndTraderPages) {
    struct Seen {
        QWidget* current = nullptr;
        QWidget* expected = nullptr;
        bool activities = true, wastes = true, history = false, type = true;
    };
    // Reads the page state while the window still exists. The two widget pointers are later only
    // compared with each other, not followed, so they may outlive the window.
    const auto look = [](TfrmDUNSELIcz& z, Seen& s, QWidget* expected) {
        s.current = z.pcDetail->currentWidget();
        s.expected = expected;
        s.activities = z.pcDetail->isTabVisible(z.pcDetail->indexOf(z.tsCinnost));
        s.wastes = z.pcDetail->isTabVisible(z.pcDetail->indexOf(z.tsOdp));
        s.history = z.pcDetail->isTabVisible(z.pcDetail->indexOf(z.tsHist));
        s.type = z.grdMaster->p_GetColumn("cTyp")->Visible();
    };
    Seen store, trader;
    {
        Modal m([&](TfrmDUNSELIczIcpBase& w) {
            auto& z = static_cast<TfrmDUNSELIcz&>(w);
            look(z, store, z.tsHist);
            return QDialog::Rejected;
        });
        TDUNSELAdresa v;
        TfrmDUNSELIcs::OpenForm("1234", 2024, d.r(), d.m(), v, oDefault, "", "");
    }
    {
        Modal m([&](TfrmDUNSELIczIcpBase& w) {
            auto& z = static_cast<TfrmDUNSELIcz&>(w);
            look(z, trader, z.tsOdp);
            return QDialog::Rejected;
        });
        TDUNSELAdresa v;
        TfrmDUNSELIcob::OpenForm("1234", 2024, d.r(), d.m(), v, oDefault, "", "");
    }
    EXPECT_EQ(store.current, store.expected);
    EXPECT_FALSE(store.activities);
    EXPECT_FALSE(store.wastes);
    EXPECT_TRUE(store.history);
    EXPECT_FALSE(store.type);
    EXPECT_EQ(trader.current, trader.expected);
    EXPECT_FALSE(trader.activities);
    EXPECT_TRUE(trader.wastes);
    EXPECT_FALSE(trader.type);
}

// Two subjects carry the same IČZ under different IČO. The refresh has to match both codes, so
// subject 77 of operator 1234 receives the wastes and subject 78 stays empty.
TEST_F(DunselPick, RefreshOfPermittedWastesOfTheFoundSubject) {
    d.main.exec("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, NAZEV1, KOD_PRO, ICZ) VALUES "
                "(77, 77, 1234, 'Odpady a.s.', '0', 'CZA00001');"
                "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, NAZEV1, KOD_PRO, ICZ) VALUES "
                "(78, 78, 5678, 'Jiný', '0', 'CZA00001');");
    Boxes b;
    // Replaces the hook that Boxes has just installed, since the refresh asks for confirmation and
    // IDOK is not the answer to a Yes/No question. The texts still go into the same list, and the
    // destructor of b removes this lambda too.
    RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString&, int) {
        b.texts << t;
        return RIdiro::IDYES;
    };
    Modal m([&](TfrmDUNSELIczIcpBase& w) {
        static_cast<TfrmDUNSELIcz&>(w).btnPovolOdp->click();
        return QDialog::Rejected;
    });
    TDUNSELAdresa v;
    v.ICZ_ICOB_ICS = "CZA00001";
    TfrmDUNSELIcz::OpenForm("1234", 2023, d.r(), d.m(), v, oKontrolaPovoleneOdpady, "", "");
    ASSERT_FALSE(b.texts.isEmpty());
    EXPECT_TRUE(b.texts[0].startsWith("Aktualizovat číselník povolených odpadů pro vybrané IČZ podle DUNSEL?"));
    // Ends the transaction the refresh may have left open before the rows are counted.
    if (d.m()->defaultTransaction()->active()) d.m()->defaultTransaction()->commit();
    // The wastes valid in 2023 at the operator's subject, none at the other IČO's.
    EXPECT_EQ(d.main.scalar("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 77"), "2");
    EXPECT_EQ(d.main.scalar("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 78"), "0");
    d.main.exec("DELETE FROM POVOLODP; DELETE FROM POVOLODPNAKL; DELETE FROM SUBJEKT WHERE ID_SUB IN (77, 78)");
}

// The window's size and position are stored on closing and loaded on the next opening, with a
// suffix for the mode: <KonPovOdp> for the check, <Detail> for the detail, none for picking. All
// modes share one stored text, so each close has to leave the entries of the other modes in place.
TEST_F(DunselPick, LayoutIsKeptPerOpeningMode) {
    TGeh::p_InicializationMini(QStringLiteral("VARG"), [this](db::Database*& pDb) { pDb = d.m(); },
                               [](QString& pUser) { pUser = QStringLiteral("NOVAK"); });
    // Reads the stored text back by the same user and program code that were given to TGeh above;
    // with other values it would look at a different entry.
    const auto ulozene = [this] {
        return DAdbtlm::DA_ReadDbParam(d.m(), QStringLiteral("NOVAK"), QStringLiteral("VARG"), QStringLiteral("DESIGN"),
                                       QStringLiteral("frmDUNSELIcz"), QString(), false, true);
    };
    // Runs one full opening in the given mode: the layout is already applied when pOkno sees the
    // window, and whatever size pOkno leaves is what the OK press stores.
    const auto otevri = [this](TDunselIczOtevreni pRezim, const std::function<void(TfrmDUNSELIczIcpBase&)>& pOkno) {
        Modal m([&](TfrmDUNSELIczIcpBase& w) {
            pOkno(w);
            return ok(w);
        });
        TDUNSELAdresa v;
        v.ICZ_ICOB_ICS = "CZA00001";
        TfrmDUNSELIcz::OpenForm("1234", 2023, d.r(), d.m(), v, pRezim, "Firma", "");
        EXPECT_EQ(m.calls, 1);
    };
    // The check mode's window is left larger; the close stores it under its own key.
    int vyskaDetailu = 0;
    otevri(oKontrolaPovoleneOdpady, [&](TfrmDUNSELIczIcpBase& w) {
        vyskaDetailu = w.height();
        // The size differs from the starting height of 510, so the loaded geometry cannot be
        // confused with the default one.
        w.setGeometry(30, 40, 780, 540);
    });
    EXPECT_EQ(vyskaDetailu, 510);
    const QString text = ulozene();
    EXPECT_TRUE(text.contains("(self.Width-<KonPovOdp>780)")) << text.toStdString();
    EXPECT_TRUE(text.contains("(self.Height-<KonPovOdp>540)")) << text.toStdString();
    // The text keeps to its 300 characters; the splitter, as the form made it, is one of
    // the entries equal to the design that give way first.
    EXPECT_LE(text.size(), 300) << text.toStdString();
    EXPECT_FALSE(text.contains("<Detail>")) << text.toStdString();
    EXPECT_FALSE(text.contains("(self.Width-7")) << "nothing without the suffix: " << text.toStdString();
    EXPECT_FALSE(text.contains(".Columns")) << "no grid columns in the layout: " << text.toStdString();

    // The next show in that mode loads it (after the detail mode's own height); the
    // facility detail mode has a layout of its own, here none yet.
    QRect nacteno;
    otevri(oKontrolaPovoleneOdpady, [&](TfrmDUNSELIczIcpBase& w) { nacteno = w.geometry(); });
    EXPECT_EQ(nacteno, QRect(30, 40, 780, 540));
    // Removes the check mode's layout too, so the detail mode starts with nothing stored and its
    // later text can be searched for a leftover <KonPovOdp>.
    d.main.exec("DELETE FROM TLM$PARAMS WHERE SEKCE = 'DESIGN'");
    QSize velikost;
    otevri(oDetailZarizeni, [&](TfrmDUNSELIczIcpBase& w) {
        // Taken before the resize, so it shows the size the window opened with and not the one
        // about to be stored.
        velikost = w.size();
        w.resize(790, 520);
    });
    EXPECT_EQ(velikost.height(), 510);
    EXPECT_NE(velikost.width(), 790);
    EXPECT_TRUE(ulozene().contains("(self.Width-<Detail>790)")) << ulozene().toStdString();
    EXPECT_FALSE(ulozene().contains("<KonPovOdp>")) << ulozene().toStdString();
    // The pick mode reads the entries without a suffix only; the detail mode its own.
    otevri(oDefault, [&](TfrmDUNSELIczIcpBase& w) { velikost = w.size(); });
    EXPECT_NE(velikost.width(), 790);
    // The pick mode has been opened and closed in between. Getting 790 by 520 back shows that its
    // close did not overwrite the detail entries.
    otevri(oDetailZarizeni, [&](TfrmDUNSELIczIcpBase& w) { velikost = w.size(); });
    EXPECT_EQ(velikost, QSize(790, 520));

    // Stored layouts would change window sizes for later tests. p_Clear matters as well, since the
    // callbacks given to TGeh hold this fixture object, which is destroyed after the test.
    d.main.exec("DELETE FROM TLM$PARAMS WHERE SEKCE = 'DESIGN'");
    TGeh::p_Clear();
}
