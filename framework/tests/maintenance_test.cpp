// Database maintenance: backup names and the backup call, the progress texts of
// a restore, attachments, temporary objects, generator repair, the structure check,
// reindexing and the server tests.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "TestDatabase.h"
#include "WarningLines.h"
#include "fIBback.h"
#include "uGlobalEventHandler.h"

using db::testing::TestDatabase;
using namespace RUdurov;

namespace {

// Records the text and caption of message boxes for as long as it lives. The hook is global and
// captures this, so a test should hold one instance and not copy it.
struct Boxes {
    QStringList texts;
    QStringList captions;
    // Zero means no fixed answer: the hook then returns the default button given by the flags, as
    // a user pressing Enter would.
    int answer = 0;
    Boxes() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int f) {
            texts << t;
            captions << c;
            return answer ? answer : RIdiro::DA_DefaultAnswer(f);
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

QStringList filesIn(const QString& dir, const QString& mask) {
    return QDir(dir).entryList({mask}, QDir::Files);
}

QString folderOf(const TestDatabase& t) {
    return QFileInfo(t.filePath()).path();
}

}  // namespace

TEST(Maintenance, GbakTextInCzech) {
    // Known phrases are exchanged inside the line, and names, numbers, prefixes and leading blanks
    // stay. The match ignores case, as the next check shows with a line in capitals.
    EXPECT_EQ(DA_TranslateGbakText("gbak:restoring domain RDB$1"), "gbak:obnova domény RDB$1");
    EXPECT_EQ(DA_TranslateGbakText("RESTORING DATA FOR TABLE SUBJEKT"), "obnova dat pro tabulku SUBJEKT");
    EXPECT_EQ(DA_TranslateGbakText("   12 records restored"), "   12 záznamů obnoveno");
    EXPECT_EQ(DA_TranslateGbakText("restoring generator GEN_X value: 5"),
              "obnova generátoru GEN_X hodnota: 5");
    // Here the whole line is replaced, not just a phrase in it.
    EXPECT_EQ(DA_TranslateGbakText("finishing, closing, and going home"), "dokončování obnovy databáze");
    EXPECT_EQ(DA_TranslateGbakText("activating and creating deferred index X"), "vytváření indexů X");
    // "restoring table" comes before "restoring data for table": the longer text is never seen whole.
    EXPECT_EQ(DA_TranslateGbakText("restoring table T"), "obnova tabulky T");
    EXPECT_EQ(DA_TranslateGbakText("restoring parameter P for stored procedure S"),
              "obnova parametru P pro uloženou proceduru S");
}

TEST(Maintenance, OdsAndServerVersions) {
    EXPECT_EQ(DA_OdsToFirebirdVersion("12.0"), "3.0");
    EXPECT_EQ(DA_OdsToFirebirdVersion("11.2"), "2.5");
    EXPECT_EQ(DA_OdsToFirebirdVersion("13.1"), "5.0");
    // An unlisted structure number gives an empty text instead of the nearest version.
    EXPECT_EQ(DA_OdsToFirebirdVersion("12.2"), "");
    // Only the first two numbers after the V count, so 3.0.10.33601 is cut to 3.0. With no number
    // at all the result is 0.9, which equals none of the versions known above.
    EXPECT_EQ(DA_ServerVersionFromText("WI-V3.0.10.33601 Firebird 3.0"), "3.0");
    EXPECT_EQ(DA_ServerVersionFromText("LI-V2.5.9"), "2.5");
    EXPECT_EQ(DA_ServerVersionFromText("WI-V"), "0.9");
    // The structure check compares the texts: 11.2 on a 3.0 server needs a reindex, an
    // unknown structure always does.
    EXPECT_NE(DA_OdsToFirebirdVersion("11.2"), DA_ServerVersionFromText("WI-V3.0.10"));
    EXPECT_NE(DA_OdsToFirebirdVersion("99.0"), DA_ServerVersionFromText("WI-V3.0.10"));
}

TEST(Maintenance, OdsOfAFreshDatabaseMatchesTheEngine) {
    Boxes b;
    TestDatabase t;
    QString server, ods;
    ASSERT_TRUE(DA_GetOdsVersions(&t.db(), server, ods));
    // Both texts are fixed, so this test passes only on an engine of that version.
    EXPECT_EQ(ods, "3.0");
    EXPECT_EQ(server, "3.0");
    t.db().close();
    // The database is closed at this point, so the check has to open it by itself.
    EXPECT_TRUE(DA_CheckOds(&t.db(), false));
    EXPECT_TRUE(b.texts.isEmpty());
    EXPECT_FALSE(t.db().connected());  // closed again as found
}

TEST(Maintenance, BackupFileNames) {
    // Forgets a user left by an earlier test, so the names below lie beside the database and not
    // in that user's folder.
    TGeh::p_Clear();
    db::Database d;
    d.setDatabaseName("/data/vargo/dbvargo.idb");
    // The first letter of the extension carries over: idb gives ibk and fdb gives fbk. An
    // extension outside the known ones gives plain bk, as x.dat shows at the end.
    EXPECT_EQ(DA_GetBackupFileName(&d, "_20240307_0905"), "/data/vargo/dbvargo_20240307_0905.ibk");
    d.setDatabaseName("/data/x.fdb");
    EXPECT_EQ(DA_GetBackupFileName(&d, "_20240307_0905"), "/data/x_20240307_0905.fbk");
    // Server and port are cut off, leaving the path as the server sees it. The extension is
    // recognised in capitals too and comes out in lower case.
    d.setDatabaseName("server/3051:/srv/data/X.GDB");
    EXPECT_EQ(DA_GetBackupFileName(&d, "_20240307_0905"), "/srv/data/X_20240307_0905.gbk");
    d.setDatabaseName("/data/x.dat");
    // Without a given suffix the current date and time are used, eight digits and four, so only
    // the pattern can be tested.
    EXPECT_TRUE(
        QRegularExpression("^/data/x_\\d{8}_\\d{4}\\.bk$").match(DA_GetBackupFileName(&d)).hasMatch());
}

TEST(Maintenance, BackupFolderSettingOfTheUser) {
    TestDatabase t(
        "CREATE TABLE TLM$PARAMS (UZIV VARCHAR(30), KOD_PROG VARCHAR(10), SEKCE VARCHAR(50),"
        " NAZEV VARCHAR(50), DATATYP CHAR(1), VALUE_S VARCHAR(200), VALUE_I BIGINT,"
        " VALUE_F DOUBLE PRECISION, VALUE_B SMALLINT, VALUE_D TIMESTAMP, VALUE_M BLOB SUB_TYPE TEXT)");
    // The callback supplies the user name. The setting is stored under user and program, so both
    // must agree with the values written below.
    TGeh::p_InicializationMini("VARGO", nullptr, [](QString& u) { u = "NOVAK"; });
    const QString dir = folderOf(t) + "/zalohy/nove";
    DAdbtlm::DA_WriteDbParamString(&t.db(), "NOVAK", "VARGO", "ZALOHOVANI", "CESTA", dir, false, true);
    EXPECT_EQ(DA_GetBackupDir(&t.db()), dir);
    const QString base = QFileInfo(t.filePath()).completeBaseName();
    EXPECT_EQ(DA_GetBackupFileName(&t.db(), "_20240307_0905"), dir + "/" + base + "_20240307_0905.fbk");
    // Neither zalohy nor nove existed before; asking for the folder or the file name creates both
    // levels.
    EXPECT_TRUE(QFileInfo(dir).isDir());  // created for the backup
    TGeh::p_Clear();
    // Another user has no setting: beside the database.
    EXPECT_EQ(DA_GetBackupDir(&t.db()), "");
}

TEST(Maintenance, SilentBackupAndItsOutcome) {
    Boxes b;
    TestDatabase t("CREATE TABLE A (X VARCHAR(20)); INSERT INTO A VALUES ('záloha')");
    const QString file = folderOf(t) + "/zaloha.ibk";
    // Mode 5 runs without a window. The flag after it asks for a check of the finished backup,
    // which is done by restoring it to a dbreidx file beside the database.
    EXPECT_EQ(DA_DbZaloha(&t.db(), file, 5, true, "gds32.dll", db::BackupOptions()), 1);
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(filesIn(folderOf(t), "dbreidx.*").size(), 1);  // the trial restore
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("\n").toStdString();

    // A backup that cannot be written: the window's warning and -1.
    EXPECT_EQ(DA_DbZaloha(&t.db(), "/neni/takova/slozka/z.ibk", 5, false, "gds32.dll", db::BackupOptions()),
              -1);
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_TRUE(b.texts[0].startsWith("Chyba při záloze databáze!")) << b.texts[0].toStdString();
}

TEST(Maintenance, DrivenBackupModesReportTheRealOutcome) {
    Boxes b;
    TestDatabase t("CREATE TABLE A (X INTEGER)");
    // Mode 3: success with its box; failure gives -1 (not 1).
    EXPECT_EQ(DA_DbZaloha(&t.db(), folderOf(t) + "/m3.ibk", 3, false, "gds32.dll", db::BackupOptions()), 1);
    // Mode 3 announces success in a box, unlike mode 4 below, so a caller choosing mode 4 has only
    // the return value to go by.
    EXPECT_EQ(b.texts, QStringList{"Záloha databáze byla úspěšně dokončena."});
    b.texts.clear();
    EXPECT_EQ(DA_DbZaloha(&t.db(), "/neni/m3.ibk", 3, false, "gds32.dll", db::BackupOptions()), -1);
    // Mode 4: no success box, but the success counts.
    b.texts.clear();
    EXPECT_EQ(DA_DbZaloha(&t.db(), folderOf(t) + "/m4.ibk", 4, false, "gds32.dll", db::BackupOptions()), 1);
    EXPECT_TRUE(b.texts.isEmpty());
    // An existing local file is overwritten only after the question (default No).
    EXPECT_EQ(DA_DbZaloha(&t.db(), folderOf(t) + "/m4.ibk", 4, false, "gds32.dll", db::BackupOptions()), -1);
    // No answer is set in Boxes, so the default No applies. The refusal returns -1, the same value
    // as a failed backup.
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_TRUE(b.texts[0].startsWith("Soubor se zálohou databáze již existuje."));
}

TEST(Maintenance, ModalBackupWindowGetsTheDatabaseAndAnswers) {
    Boxes b;
    TestDatabase t("CREATE TABLE A (X INTEGER)");
    QString seenFile, seenDb;
    bool seenCheck = true;
    // Replaces the modal loop: the window is fully prepared, the lambda reads its fields, and the
    // returned number is taken as the button that closed it.
    TfrmIBback::OnExecModal = [&](TfrmIBback& w) {
        seenFile = w.edtBackupFile->text();
        seenDb = w.fvDatabase;
        seenCheck = w.chkKontrolaZalohy->isChecked();
        EXPECT_EQ(w.fvUserName, "SYSDBA");
        EXPECT_TRUE(w.fvBackup);
        EXPECT_TRUE(w.fvLocal);
        EXPECT_TRUE(w.fvRestOptions.replace);
        return int(RIdiro::mrCancel);
    };
    // Cancel gives 0, and the calls below show Abort giving -1 and OK giving 1. With an empty file
    // name the window starts with a generated one.
    EXPECT_EQ(DA_DbZaloha(&t.db(), QString(), 0, false, "gds32.dll", db::BackupOptions()), 0);
    TfrmIBback::OnExecModal = [](TfrmIBback&) { return int(RIdiro::mrAbort); };
    EXPECT_EQ(DA_DbZaloha(&t.db(), "x.ibk", 2, true, "gds32.dll", db::BackupOptions()), -1);
    TfrmIBback::OnExecModal = [](TfrmIBback&) { return int(RIdiro::mrOk); };
    EXPECT_EQ(DA_DbZaloha(&t.db(), "x.ibk", 1, true, "gds32.dll", db::BackupOptions()), 1);
    // The hook outlives the test unless it is cleared here, and a later window would then be
    // answered by it.
    TfrmIBback::OnExecModal = nullptr;
    EXPECT_EQ(seenDb, t.filePath());
    EXPECT_FALSE(seenCheck);
    // Dropping the last four characters removes .fdb from the path, which is then escaped because
    // it may hold characters with a meaning in a pattern.
    EXPECT_TRUE(QRegularExpression("^" +
                                   QRegularExpression::escape(t.filePath().left(t.filePath().size() - 4)) +
                                   "_\\d{8}_\\d{4}\\.fbk$")
                    .match(seenFile)
                    .hasMatch())
        << seenFile.toStdString();
    EXPECT_EQ(DA_DbZaloha(nullptr, "x.ibk", 5, false, "gds32.dll", db::BackupOptions()), -1);
    EXPECT_EQ(b.texts.value(b.texts.size() - 1), "Není nastavena databáze.");
}

TEST(Maintenance, AttachmentCount) {
    Boxes b;
    TestDatabase t;
    QString names;
    // The caller's own connection is counted, so 1 means that nobody else is attached.
    EXPECT_EQ(DA_GetAttachmentCount(&t.db(), names, false), 1);
    EXPECT_EQ(names, "SYSDBA");
    auto second = t.connect();
    EXPECT_EQ(DA_GetAttachmentCount(&t.db(), names, false), 2);
    // One name is listed per attachment, so a user connected twice appears twice.
    EXPECT_EQ(names, "SYSDBA,SYSDBA");
    // Ends the second attachment now; otherwise the next count would still be 2.
    second.reset();
    // A closed database is opened for the count and closed again.
    t.db().close();
    EXPECT_EQ(DA_GetAttachmentCount(&t.db(), names, false), 1);
    EXPECT_FALSE(t.db().connected());

    db::Database bad;
    bad.setDatabaseName(folderOf(t) + "/neni.fdb");
    bad.setParams({"user_name=SYSDBA"});
    // Zero stands for a failed count, since a successful one includes the caller itself. The last
    // argument only decides whether the reason is shown in a box.
    EXPECT_EQ(DA_GetAttachmentCount(&bad, names, true), 0);
    EXPECT_TRUE(b.texts.isEmpty());
    EXPECT_EQ(DA_GetAttachmentCount(&bad, names, false), 0);
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_TRUE(b.texts[0].startsWith("Chyba připojení k databázi!\r\nDatabáze: " + bad.databaseName()));
    EXPECT_EQ(DA_GetAttachmentCount(nullptr, names, false), 0);
}

TEST(Maintenance, TemporaryObjectsAreDroppedAcrossDependencies) {
    Boxes b;
    // The objects depend on each other in a chain: TMP$V0 reads TMP$V1, which reads TMP$A, so they
    // can be dropped only from the end backwards. TMP$B is held by a view that is not temporary.
    TestDatabase t(
        "CREATE TABLE TMP$A (X INTEGER);"
        "CREATE VIEW TMP$V1 AS SELECT X FROM TMP$A;"
        "CREATE VIEW TMP$V0 AS SELECT X FROM TMP$V1;"  // listed before the view it uses
        "CREATE TABLE TMP$B (X INTEGER);"
        "CREATE TABLE STALA (X INTEGER);"
        "CREATE VIEW POHLED AS SELECT X FROM TMP$B");  // keeps TMP$B
    auto tmpNames = [&] {
        // The inner query sorts the names, so the joined text can be compared as a whole.
        return t.scalar(
            "SELECT LIST(TRIM(RDB$RELATION_NAME), ',') FROM (SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
            "WHERE RDB$RELATION_NAME LIKE 'TMP$%' ORDER BY 1)");
    };
    {
        // The block closes this second attachment again, because the calls after it need the
        // database to themselves.
        auto second = t.connect();
        EXPECT_FALSE(DA_DropTmpObjects(&t.db(), true, true));  // another attachment
    }
    // The second argument selects tables and the third views. With neither there is nothing to
    // drop, and the result is false.
    EXPECT_FALSE(DA_DropTmpObjects(&t.db(), false, false));
    nerta::testing::WarningLines w;
    // Views alone this time, so both tables remain, even TMP$A, which nothing holds any longer.
    EXPECT_TRUE(DA_DropTmpObjects(&t.db(), false, true));
    EXPECT_EQ(tmpNames(), "TMP$A,TMP$B");
    EXPECT_TRUE(w.lines.isEmpty()) << w.lines.join("\n").toStdString();
    EXPECT_TRUE(t.db().connected());
    // The result is true although TMP$B stays behind. True therefore does not mean that every
    // temporary object is gone; the warning line tells what is left.
    EXPECT_TRUE(DA_DropTmpObjects(&t.db(), true, false));
    EXPECT_EQ(tmpNames(), "TMP$B");  // the view of another name holds it
    // ... and what stays is said: one line with its name and the server's reason.
    ASSERT_EQ(w.lines.size(), 1) << w.lines.join("\n").toStdString();
    EXPECT_TRUE(w.lines[0].startsWith("nerta.framework: Dočasné objekty nelze odstranit (TMP$B): "))
        << w.lines[0].toStdString();
    EXPECT_GT(w.lines[0].size(),
              QString("nerta.framework: Dočasné objekty nelze odstranit (TMP$B): ").size());
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'STALA'"), "1");
}

TEST(Maintenance, GeneratorRepairRemovesVanishedTables) {
    // ZMIZELA is registered but has no table, so the procedure fails when it counts that table's
    // rows. The repair must remove the entry before a run can get through to the insert into
    // REPAIRS.
    TestDatabase t(
        "CREATE TABLE TLM$GENERATORS (GEN_TABLE VARCHAR(31));"
        "CREATE TABLE ZIVA (ID INTEGER);"
        "INSERT INTO TLM$GENERATORS VALUES ('ZIVA');"
        "INSERT INTO TLM$GENERATORS VALUES ('ZMIZELA');"
        "CREATE TABLE REPAIRS (N INTEGER);"
        "SET TERM ^ ;"
        "CREATE PROCEDURE P_GENERATORS_REPAIR AS DECLARE T VARCHAR(31); DECLARE N INTEGER; BEGIN"
        "  FOR SELECT GEN_TABLE FROM TLM$GENERATORS INTO :T DO"
        "    EXECUTE STATEMENT 'SELECT COUNT(*) FROM ' || :T INTO :N;"
        "  INSERT INTO REPAIRS VALUES (1);"
        "END^"
        "SET TERM ; ^");
    t.db().close();
    DA_GeneratorsRepair(&t.db());
    // The database was closed before the call and has to be closed again after it.
    EXPECT_FALSE(t.db().connected());
    t.db().open();
    EXPECT_EQ(t.scalar("SELECT LIST(GEN_TABLE) FROM TLM$GENERATORS"), "ZIVA");
    // One row means that the procedure got to its end once; the insert of a failed run is undone
    // with the rest of that run.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM REPAIRS"), "1");

    // Without the procedure nothing happens; other errors reach the caller.
    TestDatabase none("CREATE TABLE X (A INTEGER)");
    EXPECT_NO_THROW(DA_GeneratorsRepair(&none.db()));
    TestDatabase failing(
        "SET TERM ^ ;"
        "CREATE EXCEPTION E_JINA 'jiná chyba'^"
        "CREATE PROCEDURE P_GENERATORS_REPAIR AS BEGIN EXCEPTION E_JINA; END^"
        "SET TERM ; ^");
    EXPECT_THROW(DA_GeneratorsRepair(&failing.db()), std::exception);
}

TEST(Maintenance, ReindexRebuildsTheDatabase) {
    Boxes b;
    TestDatabase t(
        "CREATE TABLE A (ID INTEGER PRIMARY KEY, X VARCHAR(20)); INSERT INTO A VALUES (1, 'kůň');"
        "CREATE TABLE TMP$POMOCNA (X INTEGER)");
    {
        auto second = t.connect();
        // Refused because another attachment exists. The inner block then ends that attachment, so
        // the next attempt can go ahead.
        EXPECT_FALSE(DA_Reindex(&t.db(), false, 8192, QString(), "gds32.dll"));
        EXPECT_EQ(b.texts, QStringList{"Při reindexaci databáze musí být připojen pouze jeden uživatel."});
    }
    b.texts.clear();
    // Reindexing starts from a closed database here and opens what it needs by itself.
    t.db().close();
    EXPECT_TRUE(DA_Reindex(&t.db(), false, 8192, QString(), "gds32.dll"));
    EXPECT_EQ(b.texts, QStringList{"Reindexace byla úspěšně provedena."});
    const QString ext = QFileInfo(t.filePath()).suffix();
    EXPECT_TRUE(QFileInfo::exists(folderOf(t) + "/dbreidx." + ext));
    // The suffix comes without its dot, so cutting only its length keeps the dot: test.fdb becomes
    // test.gbk.
    EXPECT_TRUE(QFileInfo::exists(t.filePath().left(t.filePath().size() - ext.size()) + "gbk"));
    t.db().open();
    // The accented text checks that the character set survived the way through backup and restore.
    EXPECT_EQ(t.scalar("SELECT X FROM A WHERE ID = 1"), "kůň");
    // The temporary table did not come through, so nothing worth keeping may be stored under a
    // TMP$ name.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'TMP$POMOCNA'"), "0");

    // A trial restore that cannot be written stops before the database is touched.
    b.texts.clear();
    t.exec("INSERT INTO A VALUES (2, 'po reindexaci')");
    QFile::remove(folderOf(t) + "/dbreidx." + ext);
    // A directory under the name of the trial restore makes writing that file impossible. The file
    // left by the first run has to be removed first, as both cannot share the name.
    ASSERT_TRUE(QDir().mkdir(folderOf(t) + "/dbreidx." + ext));
    t.db().close();
    EXPECT_FALSE(DA_Reindex(&t.db(), false, 8192, "Čekejte", "gds32.dll"));
    // Two boxes come in a fixed order: first the cause, then the general message that the
    // reindexing failed.
    ASSERT_EQ(b.texts.size(), 2) << b.texts.join("\n").toStdString();
    EXPECT_TRUE(b.texts[0].startsWith("Chyba při reindexaci databáze!\r\n")) << b.texts[0].toStdString();
    EXPECT_EQ(
        b.texts[1],
        "Reindexace se nezdařila.\r\nDatabáze je pravděpodobně poškozena, kontaktujte firmu TOLMARK s.r.o.");
    t.db().open();
    // Both rows are there, including the one added after the first run, so the failed attempt left
    // the data alone.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM A"), "2");
}

TEST(Maintenance, ServerTests) {
    Boxes b;
    // A local database needs no server: never the box.
    EXPECT_FALSE(DA_CheckFirebirdRunning("/data/dbvargo.idb"));
    EXPECT_TRUE(b.texts.isEmpty());
    EXPECT_EQ(DA_FirebirdRunning(), DA_FirebirdServiceRunning() || DA_FirebirdProcessRunning());
    const bool running = DA_FirebirdRunning();
    // The result reads the other way round from the name: true means that the server is not
    // running and that the user was told so.
    EXPECT_EQ(DA_CheckFirebirdRunning("localhost:/data/dbvargo.idb"), !running);
    EXPECT_EQ(DA_CheckFirebirdRunning(), !running);
    if (running) {
        EXPECT_TRUE(b.texts.isEmpty());
    } else {
        // Two boxes, one from the call with a server name and one from the call without an
        // argument; the local path added none.
        ASSERT_EQ(b.texts.size(), 2);
        EXPECT_EQ(b.captions[0], RIdiro::rsChyba());
        EXPECT_TRUE(b.texts[0].startsWith("Nelze se připojit k databázi dbtlm.gdb."));
    }
    // Checked in one direction only: a server that answers must have a visible process, but where
    // none is available nothing is claimed.
    if (db::testing::serverAvailable()) { EXPECT_TRUE(DA_FirebirdProcessRunning()); }
}

TEST(Maintenance, ComputerAndUserNames) {
    EXPECT_FALSE(DA_GetComputerName().isEmpty());
    // The name has at most 15 characters, so on a machine with a longer host name it cannot be the
    // full one.
    EXPECT_LE(DA_GetComputerName().size(), 15);
    EXPECT_FALSE(DA_GetUserName().isEmpty());
}
