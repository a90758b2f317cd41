// Exception texts: Czech texts of real Firebird 3 errors, the dispatch by kind, the
// standard text of a failed action and the log append.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <ios>

#include "Cp1250.h"
#include "DAdbmsg.h"
#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "uGlobalEventHandler.h"

using db::testing::TestDatabase;

namespace {

// The names of tables, constraints and exceptions matter, because the error texts are looked up by
// them. SET TERM changes the terminator to ^ while the procedures are created, as their bodies
// contain semicolons. The inserted rows are what the tests collide with: ZUJ 500011 is referenced
// by subject 1, whose ICO is 12345678, and PRELIST holds the key 1.
const char* const kFixture =
    "CREATE TABLE ZUJ (ZUJ_KOD VARCHAR(6) NOT NULL PRIMARY KEY, ZUJ_ORP VARCHAR(4));"
    "CREATE TABLE SUBJEKT (ID_SUB INTEGER NOT NULL, NUTS5 VARCHAR(6), ICO VARCHAR(8) NOT NULL,"
    " CONSTRAINT PK_SUBJEKT PRIMARY KEY (ID_SUB),"
    " CONSTRAINT FK_SUB_ZUJ FOREIGN KEY (NUTS5) REFERENCES ZUJ (ZUJ_KOD));"
    "CREATE UNIQUE INDEX IDX_SUB_PRO ON SUBJEKT (ICO);"
    "CREATE TABLE PRELIST (ID INTEGER NOT NULL, CONSTRAINT PK_PRE PRIMARY KEY (ID));"
    "CREATE EXCEPTION E_FIR_CHYBISIDLO 'Chybí sídlo firmy.';"
    "CREATE EXCEPTION E_KONTROLA 'Obecná kontrola';"
    "SET TERM ^;"
    "CREATE PROCEDURE P_SIDLO AS BEGIN EXCEPTION E_FIR_CHYBISIDLO; END^"
    "CREATE PROCEDURE P_KONTROLA AS BEGIN EXCEPTION E_KONTROLA 'Množství nesmí být záporné.'; END^"
    "SET TERM ;^"
    "INSERT INTO ZUJ VALUES ('500011', '5101');"
    "INSERT INTO SUBJEKT VALUES (1, '500011', '12345678');"
    "INSERT INTO PRELIST VALUES (1)";

// The error a statement raises in its own transaction.
db::FbError errorOf(db::Database& d, const QString& sql) {
    // A transaction of its own confines the failure: the rollback on either path leaves the
    // fixture's rows as they were and releases the locks the statement took.
    db::Transaction t(&d);
    t.start();
    db::Query q(&t);
    q.setSql(sql);
    try {
        q.execQuery();
    } catch (const db::FbError& e) {
        t.rollback();
        return e;
    }
    t.rollback();
    // A statement that unexpectedly succeeds marks the test as failed but does not stop it, so an
    // empty error is returned for the caller to go on with.
    ADD_FAILURE() << "no error from " << sql.toStdString();
    return db::FbError(QString());
}

db::FbError synthetic(intptr_t code, const QString& message) {
    return db::FbError(message, {code}, 0, QString(), QString());
}

// Sets the program code for one scope, as it changes the wording of some texts. The destructor
// sets it to empty, not back to an earlier value, so guards must not be nested.
struct KodProgGuard {
    explicit KodProgGuard(const QString& kod) { TGeh::SetKodProg(kod); }
    ~KodProgGuard() { TGeh::SetKodProg(QString()); }
};

}  // namespace

TEST(FirebirdErrorText, ForeignKeyViolationNamesTableAndConstraint) {
    TestDatabase t(QString::fromUtf8(kFixture));
    // ZUJ holds only 500011, so the reference to 999999 breaks FK_SUB_ZUJ.
    const db::FbError e =
        errorOf(t.db(), "INSERT INTO SUBJEKT (ID_SUB, NUTS5, ICO) VALUES (2, '999999', '2')");
    EXPECT_EQ(e.gdsCode(), 335544466);
    KodProgGuard kod("VARG");
    EXPECT_EQ(DAerror::DA_GetExceptionText(e),
              QString::fromUtf8("Porušení závislosti na jiné tabulce v tabulce \"Subjekty\" !\r\n"
                                "(závislost: \"Kód ZÚJ (NUTS5) musí existovat v číselníku ZÚJ\")"));
}

// A database of an older structure misses a table: the user reads which one and what
// to do, not the engine's report.
TEST(FirebirdErrorText, MissingTableIsToldInCzech) {
    TestDatabase t(QString::fromUtf8(kFixture));
    const struct {
        const char* sql;
        const char* text;
    } pripady[] = {
        {"SELECT * FROM ISZRAGENDA ORDER BY ZAG_KOD",
         "Databáze neobsahuje tabulku \"ISZRAGENDA\".\r\nDatabáze nemá aktuální strukturu, proveďte její "
         "aktualizaci."},
        // Whatever statement meets it.
        {"DELETE FROM ELP_PREPRAVA_X", "Databáze neobsahuje tabulku \"ELP_PREPRAVA_X\".\r\nDatabáze nemá aktuální "
                                       "strukturu, proveďte její aktualizaci."},
    };
    for (const auto& p : pripady) {
        const db::FbError e = errorOf(t.db(), p.sql);
        EXPECT_EQ(DAerror::DA_GetExceptionText(e), QString::fromUtf8(p.text)) << p.sql;
        // The text is replaced as a whole: nothing of the engine's own report may remain in it.
        EXPECT_FALSE(DAerror::DA_GetExceptionText(e).contains(QStringLiteral("Table unknown")));
    }
    // A missing column is not a missing table.
    const db::FbError sloupec = errorOf(t.db(), "SELECT NENI_SLOUPEC FROM SUBJEKT");
    // Without a wording of its own the error falls back to a general heading followed by the
    // report.
    EXPECT_TRUE(DAerror::DA_GetExceptionText(sloupec).startsWith(QStringLiteral("Chyba v databázi:\r\n")));
}

TEST(FirebirdErrorText, ForeignKeyUnderOlmTellsDeleteAndF6FromRaiser) {
    TestDatabase t(QString::fromUtf8(kFixture));
    // Subject 1 still refers to ZUJ 500011. The code is the same as for an insert with an unknown
    // reference, so the code alone does not tell whether a delete or a save failed.
    const db::FbError e = errorOf(t.db(), "DELETE FROM ZUJ");
    ASSERT_EQ(e.gdsCode(), 335544466);
    KodProgGuard kod("olm");
    // The wrapper adds the name of the raising object to the error. From
    // setSubjektView.DeleteQuery the text takes the wording for a delete and the hint about F6.
    const DAdbmsg::TRaisedFbError raised(e, "setSubjektView.DeleteQuery");
    EXPECT_EQ(DAerror::DA_GetExceptionText(raised),
              QString::fromUtf8("Záznam nelze smazat kvůli porušení závislosti na jiné tabulce v tabulce "
                                "\"Subjekty\" !\r\n(Kód ZÚJ (NUTS5) musí existovat v číselníku ZÚJ)\r\n\r\n"
                                "Pro zjištění výskytu subjektu stiskněte nad subjektem klávesu F6."));
    // The same error from frmX.setFaktura is worded as a failed save and has no hint. The program
    // code is passed directly here, so the guard plays no part; upper and lower case give the OLM
    // wording alike.
    EXPECT_EQ(DAdbmsg::DA_GetFIBErrorText(e, "OLM", "frmX.setFaktura"),
              QString::fromUtf8("Záznam nelze uložit kvůli porušení závislosti na jiné tabulce v tabulce "
                                "\"Subjekty\" !\r\n(Kód ZÚJ (NUTS5) musí existovat v číselníku ZÚJ)"));
}

TEST(FirebirdErrorText, DuplicatesOfKeyAndUniqueIndex) {
    TestDatabase t(QString::fromUtf8(kFixture));
    const db::FbError key = errorOf(t.db(), "INSERT INTO PRELIST VALUES (1)");
    EXPECT_EQ(key.gdsCode(), 335544665);
    EXPECT_EQ(DAerror::DA_GetExceptionText(key),
              QString::fromUtf8(
                  "Pokus o uložení duplicitního záznamu v tabulce \"Přeprava\" !\r\n(chyba: \"Přepravní "
                  "listy nesmí obsahovat 2 záznamy se stejným číslem dokladu v rámci jednoho "
                  "subjektu\")"));

    // NUTS5 is NULL, so the foreign key is not checked and only the repeated ICO fails.
    // IDX_SUB_PRO is a plain unique index, which Firebird reports under another code than a
    // constraint, and the text is found by the index name.
    const db::FbError index =
        errorOf(t.db(), "INSERT INTO SUBJEKT (ID_SUB, NUTS5, ICO) VALUES (2, NULL, '12345678')");
    EXPECT_EQ(index.gdsCode(), 335544349);
    EXPECT_EQ(DAerror::DA_GetExceptionText(index),
              QString::fromUtf8("Pokus o uložení duplicitní hodnoty.\r\n(chyba: \"Subjekty nesmí obsahovat 2 "
                                "záznamy se stejnými údaji IČO, provoz a ZÚJ!\")"));
}

TEST(FirebirdErrorText, MissingValueNamesTheColumn) {
    TestDatabase t(QString::fromUtf8(kFixture));
    // Firebird 3 writes the column as "SUBJEKT"."ICO"; the text names the column alone.
    const db::FbError e = errorOf(t.db(), "INSERT INTO SUBJEKT (ID_SUB, ICO) VALUES (3, NULL)");
    EXPECT_EQ(e.gdsCode(), 335544347);
    EXPECT_EQ(DAerror::DA_GetExceptionText(e),
              QString::fromUtf8("Chybně vyplněný údaj \"ICO\" (hodnota *** null ***) !"));
    // The older wording, and a column whose own name holds "value".
    EXPECT_EQ(DAdbmsg::DA_GetFIBErrorText(
                  synthetic(335544347, "validation error for column ICO, value \"x\""), "", ""),
              QString::fromUtf8("Chybně vyplněný údaj \"ICO\" (hodnota x) !"));
    // Searching for the word value alone would stop inside VALUE_S; the value has to be taken from
    // behind the column's name.
    EXPECT_EQ(DAdbmsg::DA_GetFIBErrorText(
                  synthetic(335544347,
                            "validation error for column \"TLM$PARAMS\".\"VALUE_S\", value \"*** null ***\""),
                  "", ""),
              QString::fromUtf8("Chybně vyplněný údaj \"VALUE_S\" (hodnota *** null ***) !"));
    // With no value part behind it the column's name is not picked up either: the quotes stay
    // empty and the bracket is left out.
    EXPECT_EQ(DAdbmsg::DA_GetFIBErrorText(synthetic(335544347, "validation error for column A"), "", ""),
              QString::fromUtf8("Chybně vyplněný údaj \"\" !"));
}

TEST(FirebirdErrorText, UserExceptions) {
    TestDatabase t(QString::fromUtf8(kFixture));
    // Our exceptions known by name get their fixed texts.
    const db::FbError sidlo = errorOf(t.db(), "EXECUTE PROCEDURE P_SIDLO");
    // User exceptions share this one code, so it is the exception's name in the message that
    // decides the text.
    EXPECT_EQ(sidlo.gdsCode(), 335544517);
    EXPECT_EQ(DAerror::DA_GetExceptionText(sidlo),
              QString::fromUtf8("První výskyt konkrétního údaje IČO musí být sídlo s provozem 0!"));
    // Any other exception shows its message without the exception's name and place.
    const db::FbError other = errorOf(t.db(), "EXECUTE PROCEDURE P_KONTROLA");
    // The text given in the EXCEPTION statement replaces the stored 'Obecná kontrola', and that is
    // what the user reads.
    EXPECT_EQ(DAerror::DA_GetExceptionText(other), QString::fromUtf8("Množství nesmí být záporné."));
}

TEST(FirebirdErrorText, LockConflictOfTwoAttachments) {
    TestDatabase t(QString::fromUtf8(kFixture));
    auto second = t.connect();
    db::Transaction t1(&t.db());
    t1.start();
    db::Query q1(&t1);
    q1.setSql("UPDATE SUBJEKT SET ICO = '1' WHERE ID_SUB = 1");
    q1.execQuery();
    // t1 must still be open here, since its uncommitted update is what the second attachment runs
    // into. The second does not wait; if it did, the call would hang, as t1 is rolled back only on
    // the next line.
    const db::FbError e = errorOf(*second, "UPDATE SUBJEKT SET ICO = '2' WHERE ID_SUB = 1");
    t1.rollback();
    second->close();
    // Firebird 3 reports an update conflict under no wait as a deadlock.
    EXPECT_TRUE(e.gdsCode() == 335544336 || e.gdsCode() == 335544345) << e.gdsCode() << " " << e.what();
    EXPECT_EQ(DAerror::DA_GetExceptionText(e), QString::fromUtf8("Věta je uzamčena jiným uživatelem!"));
    // A lock conflict raised for our seat exception gets the exception's text.
    EXPECT_EQ(DAdbmsg::DA_GetFIBErrorText(synthetic(335544345, "lock conflict\nE_FIR_CHYBISIDLO"), "", ""),
              QString::fromUtf8("První výskyt konkrétního údaje IČO musí být sídlo s provozem 0!"));
}

TEST(FirebirdErrorText, NoServerOnThePort) {
    db::Database d;
    // The test relies on nothing listening on port 3059. The connection fails before any login, so
    // the password plays no part.
    d.setDatabaseName("localhost/3059:/tmp/x.fdb");
    d.setParams({"user_name=SYSDBA", "password=x"});
    try {
        d.open();
        FAIL() << "connected to a port without a server";
    } catch (const db::FbError& e) {
        EXPECT_EQ(e.gdsCode(), 335544721);
        EXPECT_EQ(DAerror::DA_GetExceptionText(e),
                  QString::fromUtf8("Chyba při pokusu o připojení k síťovému počítači \"localhost\" !"));
    }
}

TEST(FirebirdErrorText, WrongPasswordOnTheServer) {
    DB_SKIP_WITHOUT_SERVER();
    TestDatabase t("", TestDatabase::Kind::Server);
    db::Database d;
    d.setDatabaseName(t.connectionString());
    // Appending a letter makes the password wrong whatever the configured one is.
    d.setParams({"user_name=SYSDBA", "password=" + db::testing::testPassword() + "x", "lc_ctype=WIN1250"});
    try {
        d.open();
        FAIL() << "connected with a wrong password";
    } catch (const db::FbError& e) {
        EXPECT_EQ(e.gdsCode(), 335544472);
        EXPECT_EQ(
            DAerror::DA_GetExceptionText(e),
            QString::fromUtf8("Přihlašovací jméno a heslo nejsou definovány v seznamu uživatelů. Kontaktujte "
                              "správce databáze!"));
    }
}

TEST(FirebirdErrorText, UserWithoutGrantsHasNoRights) {
    DB_SKIP_WITHOUT_SERVER();
    TestDatabase t(QString::fromUtf8(kFixture), TestDatabase::Kind::Server);
    // The process number keeps the user names of test runs on the same server apart.
    const QString user = QStringLiteral("SQLT_U%1").arg(QCoreApplication::applicationPid());
    // The remainder has at most five digits, which holds the password to seven characters: process
    // 1234567 gives Pw34567.
    const QString password = QStringLiteral("Pw%1").arg(QCoreApplication::applicationPid() % 100000);
    t.exec(QStringLiteral("CREATE USER %1 PASSWORD '%2'").arg(user, password));
    // Removes the user even when a check fails midway, as users belong to the server and would
    // outlast the database. The destructor swallows errors because an exception leaving it would
    // end the program. The object is declared after t, so it is destroyed first, while the
    // database still exists.
    struct DropUser {
        TestDatabase& t;
        QString user;
        ~DropUser() {
            try {
                t.exec(QStringLiteral("DROP USER %1").arg(user));
            } catch (...) {
            }
        }
    } dropUser{t, user};

    db::FbError error{QString()};
    {
        // The inner scope ends the user's attachment before the user is dropped; the error is
        // declared outside it to survive.
        db::Database d;
        d.setDatabaseName(t.connectionString());
        d.setParams({"user_name=" + user, "password=" + password, "lc_ctype=WIN1250"});
        d.open();
        error = errorOf(d, "SELECT ICO FROM SUBJEKT");
        d.close();
    }
    EXPECT_EQ(error.gdsCode(), 335544352);
    EXPECT_EQ(DAerror::DA_GetExceptionText(error),
              QString::fromUtf8("Pro vybranou akci nemáte nastavena práva! Kontaktujte správce databáze!\r\n"
                                "Tabulka: Subjekty\r\n\r\n") +
                  error.message());
}

TEST(FirebirdErrorText, TextsByMessageAndCode) {
    struct Case {
        intptr_t code;
        const char* message;
        const char* text;
    };
    // Code 335544569 shows that the message decides too: a read-only message wins even when an SAP
    // exception is named in it, a failed backup file has its own text, and other messages get the
    // general heading. The SAP names are matched with their case, while e_fir_nelzesmazatsidlo is
    // found in lower case. A host name without its closing quote gives an empty name, and a
    // missing table name drops the table line.
    const Case cases[] = {
        // Read-only data wins over the SAP exceptions; step three is skipped.
        {335544569, "Cannot DELETE FROM DATASET x E_NENI_PRAVO_SAP", "Data jsou určena pouze pro čtení!"},
        {335544569, "cannot open backup file /x.fbk",
         "Zálohu nelze vytvořit. Překontrolujte nastavení cesty k adresáři pro uložení záloh a ověřte, zda "
         "máte "
         "dostatečná oprávnění k tomuto adresáři."},
        {335544569, "Dynamic SQL Error\n-Token unknown",
         "Chyba v databázi:\r\nDynamic SQL Error\n-Token unknown"},
        {335544321, "x E_NENI_PRAVO_SAP", "Nemáte právo změnit záznam, který je importovaný z IS SAP!"},
        {335544321, "x e_neni_pravo_sap", "Chyba v databázi:\r\nx e_neni_pravo_sap"},
        {335544321, "x E_NELZE_SMAZAT_SAP", "Nemáte právo smazat záznam, který je importovaný z IS SAP!"},
        {335544321, "x e_fir_nelzesmazatsidlo", "Nelze smazat sídlo firmy dokud existují provozovny!"},
        {335544352, "no permission for SELECT access to TABLE",
         "Pro vybranou akci nemáte nastavena práva! "
         "Kontaktujte správce databáze!"},
        {335544721, "Unable to complete network request to host \"srv",
         "Chyba při pokusu o připojení k síťovému "
         "počítači \"\" !"},
        {335544472, "Your user name and password are not defined.",
         "Přihlašovací jméno a heslo nejsou definovány v seznamu uživatelů. Kontaktujte správce databáze!"},
        {335544741, "connection lost to database", "Spojení se serverem bylo přerušeno!"},
        {335544344, "I/O error", "Systém nemůže nalézt uvedený soubor.\r\n\r\nI/O error"},
        {335544344, "I/O error during \"write\" operation for file \"/d/x.idb\"\n-Error while trying to write to "
                    "file\n-No space left on device",
         "Na disku není dostatek volného místa.\r\n\r\nI/O error during \"write\" operation for file "
         "\"/d/x.idb\"\n-Error while trying to write to file\n-No space left on device"},
        {335544765, "attempted update on read-only database",
         "Databáze je otevřena pouze pro čtení, změny do ní nelze zapsat.\r\n\r\nattempted update on read-only "
         "database"},
        {335544856, "connection shutdown",
         "Spojení s databází bylo ukončeno (databáze nebo server byly vypnuty).\r\n\r\nconnection shutdown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DAdbmsg::DA_GetFIBErrorText(synthetic(c.code, QString::fromUtf8(c.message)), "", ""),
                  QString::fromUtf8(c.text))
            << c.message;
}

TEST(FirebirdErrorText, NameTables) {
    // Names are looked up regardless of case, and an unknown one comes back unchanged, so the text
    // still names the object.
    EXPECT_EQ(DAdbmsg::DA_GetTableDisplayName("sub_okec"), QString::fromUtf8("Subjekt - CZ-NACE"));
    EXPECT_EQ(DAdbmsg::DA_GetTableDisplayName("NEZNAMA"), "NEZNAMA");
    EXPECT_EQ(DAdbmsg::DA_GetConstraintText("fk_sml_pol_sklad"),
              QString::fromUtf8("K položkám smlouvy musí existovat hlavička smlouvy"));
    EXPECT_EQ(DAdbmsg::DA_GetConstraintText("FK_ZAR_ZUJ"), "FK_ZAR_ZUJ");
    EXPECT_EQ(DAdbmsg::DA_GetIndexText("IDX_X"), "IDX_X");
}

TEST(ExceptionText, DispatchByKind) {
    EXPECT_EQ(DAerror::DA_GetExceptionText(DAerror::EInOutError("Disk full")),
              QString::fromUtf8("Chyba vstupu nebo výstupu. (Disk full)"));
    // Only the 27 characters of the prefix are compared, as the rest is written by the standard
    // library and differs between implementations.
    EXPECT_EQ(DAerror::DA_GetExceptionText(std::ios_base::failure("stream")).left(27),
              QString::fromUtf8("Chyba vstupu nebo výstupu. "));
    EXPECT_EQ(DAerror::DA_GetExceptionText(std::runtime_error("Něco jiného")),
              QString::fromUtf8("Něco jiného"));
    // An error of the data layer without a Firebird status is a data-layer error.
    EXPECT_EQ(DAerror::DA_GetExceptionText(db::FbError("Field 'NAZEV' must have a value")),
              QString::fromUtf8("Údaj 'NAZEV' musí být vyplněn!"));
    EXPECT_EQ(DAerror::DA_GetExceptionText(std::make_exception_ptr(DAerror::EConvertError("x"))), "x");

    struct Case {
        const char* message;
        const char* text;
    };
    // The ending for a missing value is matched with its case, so a capital Must leaves the
    // message as it is, while the number test accepts capitals. The quoted value is taken over as
    // typed; a message without one gives empty quotes.
    const Case cases[] = {
        {"Cannot modify a read-only dataset", "Data jsou určena pouze pro čtení!"},
        {"Field 'MNOZSTVI' must have a value", "Údaj 'MNOZSTVI' musí být vyplněn!"},
        {"Field 'MNOZSTVI' Must have a value", "Field 'MNOZSTVI' Must have a value"},
        {"'1,2x' IS NOT A VALID FLOATING POINT VALUE for field 'X'", "Údaj '1,2x' není číselná hodnota!"},
        {"'abc' is not a valid integer value", "Údaj 'abc' není číselná hodnota!"},
        {"is not a valid BCD", "Údaj '' není číselná hodnota!"},
        {"'32.13.2024' is not a valid date", "Údaj '32.13.2024' není správně zadané datum!"},
        {"Something else", "Something else"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DAerror::DA_GetExceptionText(DAerror::EDatabaseError(QString::fromUtf8(c.message))),
                  QString::fromUtf8(c.text))
            << c.message;
}

TEST(ExceptionText, ErrorMessageJoinsPrefixAndText) {
    // An empty prefix is replaced by the standard sentence, and an empty exception text adds no
    // blank lines after it.
    EXPECT_EQ(DAerror::DA_ErrorMessage("", DAerror::Exception("")),
              QString::fromUtf8("Vybraná akce byla přerušena!"));
    EXPECT_EQ(DAerror::DA_ErrorMessage("", DAerror::Exception("Chyba X")),
              QString::fromUtf8("Vybraná akce byla přerušena!\r\n\r\nChyba X"));
    EXPECT_EQ(DAerror::DA_ErrorMessage(QString::fromUtf8("Chyba při mazání záznamu!"),
                                       synthetic(335544345, "lock conflict on no wait transaction")),
              QString::fromUtf8("Chyba při mazání záznamu!\r\n\r\nVěta je uzamčena jiným uživatelem!"));
    EXPECT_TRUE(DAerror::DA_IsAbort(std::make_exception_ptr(DAerror::EAbort())));
    EXPECT_FALSE(DAerror::DA_IsAbort(std::make_exception_ptr(DAerror::Exception("x"))));
}

TEST(LogFile, AppendsWindowsLinesInCp1250) {
    QTemporaryDir dir;
    const QString file = dir.filePath("dbvargo_upd_1.0.5.log");
    DAerror::DA_AppendToLogFile(file, QString::fromUtf8("10:00:01 Příkaz OK"));
    // This text mixes both kinds of line ends; each becomes one CR LF, and an existing one is not
    // doubled.
    DAerror::DA_AppendToLogFile(file, QString::fromUtf8("------\nřádek 2\r\n------"));
    QFile f(file);
    // Opened without the text flag so that the line ends are compared as the bytes in the file.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              cp1250::encode(QString::fromUtf8("10:00:01 Příkaz OK\r\n------\r\nřádek 2\r\n------\r\n")));

    // An empty name and a folder that does not exist are passed over quietly, and the log is then
    // not written.
    DAerror::DA_AppendToLogFile("", "nic");
    DAerror::DA_AppendToLogFile(dir.filePath("chybi/x.log"), "nic");  // no error
    EXPECT_FALSE(QFile::exists(dir.filePath("chybi/x.log")));
}

// Why a file could not be written, as every export and save says it: a full disc
// (/dev/full answers every write with ENOSPC, at the write itself or at the flush of
// a buffered file) in Czech, never Qt's "Unknown error" or the system's English text.
TEST(FileWriteError, AFullDiscAndOtherFailuresAreSaidInCzech) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct TCase {
        const char* name;
        // Brings the file into the failed state; the text is then read from the same QFile, which
        // keeps the error.
        std::function<void(QFile&)> fail;
        QString expected;
    };
    const TCase cases[] = {
        {"full disc at the write",
         [](QFile& f) {
             f.setFileName(QStringLiteral("/dev/full"));
             // Unbuffered, so that the write itself reaches the device and returns -1.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
             EXPECT_EQ(f.write(QByteArray(4096, 'x')), -1);
         },
         QStringLiteral("Na disku není dost místa.")},
        {"full disc at the flush",
         [](QFile& f) {
             f.setFileName(QStringLiteral("/dev/full"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // Six bytes only fill Qt's buffer; the device refuses them when the flush hands them
             // over.
             f.write("<xml/>");
             EXPECT_FALSE(f.flush());
         },
         QStringLiteral("Na disku není dost místa.")},
        {"no folder",
         [&dir](QFile& f) {
             f.setFileName(dir.filePath(QStringLiteral("chybi/export.xml")));
             EXPECT_FALSE(f.open(QIODevice::WriteOnly));
         },
         QStringLiteral("Složka souboru neexistuje.")},
        {"no reason given", [&dir](QFile& f) { f.setFileName(dir.filePath(QStringLiteral("export.xml"))); },
         QStringLiteral("Neznámá chyba zápisu.")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so no earlier error is carried over. The last case does not
        // open the file, so it holds no error and gets the text for an unknown one.
        QFile f;
        c.fail(f);
        EXPECT_EQ(RIdiro::DA_FileWriteErrorText(f), c.expected) << f.errorString().toStdString();
    }
}
