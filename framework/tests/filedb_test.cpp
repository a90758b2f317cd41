// The file database: its structure from the built-in script, new identifiers
// against the product database, storing, locking between users, showing, editing
// through the desktop's program, exporting and deleting stored files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "DAinet.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"

using db::testing::TestDatabase;
using namespace DIdedi;

namespace {

// Every box of a test: its texts are recorded, each answered with the next answer
// (then with the last one).
struct Boxes {
    QStringList texts;
    QList<int> answers;
    // Runs while the box counts as open, so a test can change a file in the meantime.
    std::function<void()> beforeAnswer;
    explicit Boxes(QList<int> a = {RIdiro::IDOK}) : answers(std::move(a)) {
        // The hook keeps a pointer to this object, so the object must stay where it is and only
        // one may exist at a time; the destructor removes the hook without restoring an earlier
        // one.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            texts << t;
            if (beforeAnswer) beforeAnswer();
            // The list must hold at least one answer. With {IDNO, IDOK} the first box gets IDNO
            // and every later one IDOK, as the last entry is not taken out.
            const int answer = answers.size() > 1 ? answers.takeFirst() : answers.first();
            return answer;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

// Records the files that would be shown instead of starting a desktop program. Returning true
// tells the caller that the file was opened.
struct Opened {
    QStringList paths;
    Opened() {
        DAinet::DA_ShellOpenHook = [this](const QUrl& u) {
            paths << u.toLocalFile();
            return true;
        };
    }
    ~Opened() { DAinet::DA_ShellOpenHook = nullptr; }
};

class FileDb : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("dbfile.idb");
        ASSERT_TRUE(DA_CreateDbFile(path, "SYSDBA", "", 8192));
        fileDb = connect();
    }
    void TearDown() override {
        // Our own attachment has to go first, because dropping a database needs it to have no
        // other user.
        fileDb.reset();
        // The clean-up is a best effort: when SetUp failed there may be no database to connect to,
        // and throwing here would add a second failure to the first.
        try {
            auto d = connect();
            d->dropDatabase();
        } catch (...) {
        }
    }
    // Each call opens a further attachment to the same file, so one test can act as two users.
    std::unique_ptr<db::Database> connect() {
        auto d = std::make_unique<db::Database>();
        d->setDatabaseName(path);
        d->setParams({"user_name=SYSDBA", "password=", "lc_ctype=WIN1250"});
        d->open();
        return d;
    }
    // Values come back as text, hence counts are compared with strings such as "1".
    QString scalar(const QString& sql) {
        return DA_SqlGetString(sql, fileDb.get());
    }
    // The file closes when f goes out of scope, so its content is written out before the caller
    // uses the path.
    QString writeFile(const QString& name, const QByteArray& data) {
        const QString p = dir.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return p;
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Database> fileDb;
};

}  // namespace

TEST_F(FileDb, CreatedWithItsVersionAndObjects) {
    EXPECT_EQ(scalar("SELECT PAR$HODNOTA FROM DB$PARAM WHERE PAR$UZIV = 'DB$PARAM' AND PAR$SEKCE = 'DATABASE' "
                     "AND PAR$NAZEV = 'VERSION'"),
              "2007.10.23");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME IN ('GET_ID_SOU', "
                     "'P_ISLOCKED', 'P_LOCK')"),
              "3");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('SOU_BI', 'SOU_AU')"), "2");
    EXPECT_EQ(scalar("SELECT TRIM(RDB$MESSAGE) FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = 'E_ISLOCKED'"),
              QString::fromUtf8("Záznam je zamčený jiným uživatelem!"));
    // The structure script was written to the temporary folder and stays there.
    QFile script(RIdiro::DA_DataFilePath(RIdiro::DA_GetTempDir(), QStringLiteral("dbfile.sql")));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_TRUE(script.readAll().contains("E_ISLOCKED"));
    // A second call finds the database and leaves it alone.
    EXPECT_TRUE(DA_CreateDbFile(path, "SYSDBA", "", 8192));
    EXPECT_TRUE(DA_DbCanConnect(path, "SYSDBA", ""));
    EXPECT_FALSE(DA_DbCanConnect(dir.filePath("missing.idb"), "SYSDBA", ""));
}

TEST_F(FileDb, NewIdentifiers) {
    // An empty file database: the generator gives 1.
    EXPECT_EQ(DA_GetNewSouId(fileDb.get(), nullptr), 1);

    // The product database refers to 57 at most, SOUBOR holds 40 at most.
    TestDatabase product(
        "CREATE TABLE PRILOHA (ID INTEGER NOT NULL PRIMARY KEY, ID_SOUBOR NUMERIC(12,0));"
        "CREATE TABLE DOKLAD (ID INTEGER NOT NULL PRIMARY KEY, ID_SOUBOR NUMERIC(12,0));"
        "INSERT INTO PRILOHA VALUES (1, 12);"
        "INSERT INTO DOKLAD VALUES (1, 57);"
        "INSERT INTO DOKLAD VALUES (2, NULL)");
    DA_SqlExec("INSERT INTO SOUBOR (SOU_ID, SOU_BLOB, SOU_FILENAME, SOU_FILEEXT, SOU_ZMENIL) "
               "VALUES (40, 'x', 'a', 'txt', 'novak')",
               fileDb.get());
    // The larger of the two maxima counts: 57 in the product database beats 40 in SOUBOR, and the
    // next number is 58. Counting SOUBOR alone would in time hand out numbers the product already
    // refers to.
    EXPECT_EQ(DA_GetNewSouId(fileDb.get(), &product.db()), 58);
    // A step of 0 reads the generator without moving it. It already stands past the number handed
    // out.
    EXPECT_EQ(scalar("SELECT GEN_ID(GEN_SOU, 0) FROM RDB$DATABASE"), "59");
}

TEST_F(FileDb, StoreNamesAndRefusals) {
    Boxes boxes;
    const QString pdf = writeFile("zprava.pdf", "%PDF-1.4 obsah");
    const qint64 id = DA_SaveFileToDb(fileDb.get(), nullptr, "novak", pdf);
    ASSERT_GT(id, 0) << boxes.texts.join("|").toStdString();
    // The name and extension are stored apart and without the dot; the folder goes to its own
    // column with a slash at its end.
    EXPECT_EQ(scalar(QString("SELECT SOU_FILENAME || '|' || SOU_FILEEXT || '|' || SOU_ZMENIL FROM SOUBOR WHERE "
                             "SOU_ID = %1").arg(id)),
              "zprava|pdf|novak");
    EXPECT_EQ(scalar(QString("SELECT SOU_FILEPATH FROM SOUBOR WHERE SOU_ID = %1").arg(id)), dir.path() + "/");
    EXPECT_TRUE(boxes.texts.isEmpty());

    // A file from a folder deeper than the column of its path: stored, the path cut.
    const QString deep = dir.path() + "/" + QString(90, 'd');
    // The temporary folder's path plus a slash and ninety letters exceeds the 80 characters of the
    // column.
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString deepFile = deep + "/hluboko.txt";
    {
        QFile f(deepFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const qint64 deepId = DA_SaveFileToDb(fileDb.get(), nullptr, "novak", deepFile);
    ASSERT_GT(deepId, 0) << boxes.texts.join("|").toStdString();
    EXPECT_EQ(scalar(QString("SELECT SOU_FILEPATH FROM SOUBOR WHERE SOU_ID = %1").arg(deepId)), (deep + "/").left(80));
    EXPECT_TRUE(boxes.texts.isEmpty());
    // Removed so that the final count sees just zprava.pdf.
    DA_SqlExec(QString("DELETE FROM SOUBOR WHERE SOU_ID = %1").arg(deepId), fileDb.get());

    EXPECT_EQ(DA_SaveFileToDb(fileDb.get(), nullptr, "novak", writeFile("bezpripony", "x")), 0);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts.last(), QString::fromUtf8("Soubor bez přípony nelze uložit!"));

    // Unlike the folder, a name is not cut: 85 letters do not fit, and the file is refused with a
    // box.
    const QString longName = writeFile(QString(85, 'a') + ".txt", "x");
    EXPECT_EQ(DA_SaveFileToDb(fileDb.get(), nullptr, "novak", longName), 0);
    ASSERT_EQ(boxes.texts.size(), 2);
    EXPECT_TRUE(boxes.texts.last().startsWith(QString::fromUtf8("Chyba při ukládání souboru %1!\r\n\r\n").arg(longName)))
        << boxes.texts.last().toStdString();

    EXPECT_EQ(DA_SaveFileToDb(fileDb.get(), nullptr, "novak", dir.filePath("neni.txt")), 0);
    EXPECT_EQ(boxes.texts.last(), QString::fromUtf8("Soubor %1 neexistuje!").arg(dir.filePath("neni.txt")));
    // Each of the three refusals returned 0 and left no row behind.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SOUBOR"), "1");
}

// A name or a folder with characters that Windows-1250 cannot hold is stored in their
// Latin letters, not as question marks; a name that grows past the columns' 80
// characters so is refused as any long name.
TEST_F(FileDb, NamesOutsideTheCodePageAreStoredInLatinLetters) {
    Boxes boxes;
    struct Case {
        const char* file;
        const char* stored;  // name|extension
    };
    // Characters that Windows-1250 holds stay, such as ž, á and č, and only the others change: ñ
    // becomes n and the emoji an underscore. The fraction ½ grows to a blank and 1_2, so a name
    // can get longer.
    const Case cases[] = {
        {"Отчёт.pdf", "Otčët|pdf"},
        {"España žádost.docx", "Espana žádost|docx"},
        {"zpráva 😀.txt", "zpráva _|txt"},
        {"Rok ½ plán.txt", "Rok  1_2 plán|txt"},  // no separator enters a name
        {"čísla.Ωx", "čísla|Ox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = writeFile(QString::fromUtf8(c.file), "obsah");
        const qint64 id = DA_SaveFileToDb(fileDb.get(), nullptr, "novak", file);
        ASSERT_GT(id, 0) << boxes.texts.join("|").toStdString();
        EXPECT_EQ(scalar(QString("SELECT SOU_FILENAME || '|' || SOU_FILEEXT FROM SOUBOR WHERE SOU_ID = %1").arg(id)),
                  QString::fromUtf8(c.stored));
    }
    // The folder as well.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8("Москва")));
    const QString inFolder = writeFile(QString::fromUtf8("Москва/plán.txt"), "obsah");
    const qint64 id = DA_SaveFileToDb(fileDb.get(), nullptr, "novak", inFolder);
    ASSERT_GT(id, 0);
    EXPECT_EQ(scalar(QString("SELECT SOU_FILEPATH || SOU_FILENAME FROM SOUBOR WHERE SOU_ID = %1").arg(id)),
              dir.path() + QString::fromUtf8("/Moskva/plán"));
    // The stored file comes back under its stored name.
    QString name;
    const QString out = dir.filePath("ven");
    ASSERT_TRUE(QDir().mkpath(out));
    EXPECT_TRUE(DA_ExportFileFromDb(fileDb.get(), out, name, id, false, true));
    EXPECT_TRUE(QFile::exists(out + QString::fromUtf8("/plán.txt")));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();

    // Thirty-six characters that take more than eighty in Latin letters.
    QString longText;
    // Twelve times three characters are 36, or 108 bytes in UTF-8, which a file name may hold; it
    // is the Latin spelling that is too long.
    for (int i = 0; i < 12; ++i) longText += QString::fromUtf8("日本語");
    const QString longName = writeFile(longText + ".txt", "x");
    EXPECT_EQ(DA_SaveFileToDb(fileDb.get(), nullptr, "novak", longName), 0);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.last().startsWith(QString::fromUtf8("Chyba při ukládání souboru %1!\r\n\r\n").arg(longName)))
        << boxes.texts.last().toStdString();
}

TEST_F(FileDb, LocksBetweenUsers) {
    Boxes boxes;
    const qint64 id = DA_SaveFileToDb(fileDb.get(), nullptr, "novak", writeFile("a.txt", "a"));
    ASSERT_GT(id, 0);
    EXPECT_TRUE(DA_LockFileInDb(fileDb.get(), "novak", true, id));
    // The holder may take the lock again, and his name is compared without regard to case.
    EXPECT_TRUE(DA_LockFileInDb(fileDb.get(), "NOVAK", true, id));

    // Another attachment sees the lock at once.
    auto other = connect();
    // Asks through the second attachment whether a user is kept out; the answer joins the flag and
    // the holder's name.
    auto isLocked = [&](const QString& user) {
        QString locked, holder;
        DA_SqlGetValues("EXECUTE PROCEDURE P_ISLOCKED(:ID, :U)", other.get(), {{"ID", id}, {"U", user}}, locked,
                        holder);
        return locked + "|" + holder;
    };
    EXPECT_EQ(isLocked("dvorak"), "1|NOVAK");  // the last lock taken
    // For the holder himself the record does not count as locked and no name is returned.
    EXPECT_EQ(isLocked("Novak"), "0|");

    EXPECT_FALSE(DA_LockFileInDb(other.get(), "dvorak", true, id));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts.last(),
              QString::fromUtf8("Soubor nelze uzamknout, protože je již editován jiným uživatelem!"));

    // dvorak cannot edit: he is offered viewing; No ends it.
    boxes.answers = {RIdiro::IDNO};
    Opened opened;
    EXPECT_FALSE(DA_EditFileFromDb(other.get(), "dvorak", id));
    EXPECT_TRUE(boxes.texts.last().startsWith(QString::fromUtf8("Soubor nelze editovat!")));
    EXPECT_TRUE(opened.paths.isEmpty());
    // Nor delete.
    boxes.answers = {RIdiro::IDOK};
    // A file locked by someone else cannot be deleted; once novak lets it go, the same call
    // succeeds.
    EXPECT_FALSE(DA_DeleteFileFromDb(other.get(), "dvorak", id));
    EXPECT_EQ(boxes.texts.last(), QString::fromUtf8("Soubor nelze smazat!\r\nPravděpodobně jej právě používá jiný uživatel!"));

    EXPECT_TRUE(DA_LockFileInDb(fileDb.get(), "novak", false, id));
    EXPECT_EQ(isLocked("dvorak"), "0|");
    EXPECT_TRUE(DA_DeleteFileFromDb(other.get(), "dvorak", id));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SOUBOR"), "0");
}

TEST_F(FileDb, EditWritesTheChangedCopyBackAndReleasesTheLock) {
    Boxes boxes;
    Opened opened;
    const qint64 id = DA_SaveFileToDb(fileDb.get(), nullptr, "novak", writeFile("dopis.txt", "puvodni"));
    ASSERT_GT(id, 0);
    // While the box asks whether the editing is finished, the "editor" saves.
    boxes.beforeAnswer = [&] {
        ASSERT_EQ(opened.paths.size(), 1);
        QFile f(opened.paths.first());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("upraveno");
        // The lock is held meanwhile.
        EXPECT_EQ(scalar(QString("SELECT SOU_LOCKUZIV FROM SOUBOR WHERE SOU_ID = %1").arg(id)), "novak");
    };
    // By the time this call asks its question it has taken the lock and opened the copy, so the
    // lambda above acts between opening and storing. The answer OK makes it store the changed
    // copy, release the lock and remove the private folder.
    EXPECT_TRUE(DA_EditFileFromDb(fileDb.get(), "novak", id));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts.first(), DA_EditFinishedQuestion("dopis.txt"));
    EXPECT_EQ(scalar(QString("SELECT CAST(SOU_BLOB AS VARCHAR(20)) FROM SOUBOR WHERE SOU_ID = %1").arg(id)), "upraveno");
    // COALESCE turns NULL into a dash, which proves the column is NULL and not an empty text.
    EXPECT_EQ(scalar(QString("SELECT COALESCE(SOU_LOCKUZIV, '-') FROM SOUBOR WHERE SOU_ID = %1").arg(id)), "-");
    EXPECT_FALSE(scalar(QString("SELECT SOU_DATUPD FROM SOUBOR WHERE SOU_ID = %1").arg(id)).isEmpty());
    // The copy and its private folder are gone.
    EXPECT_FALSE(QFileInfo::exists(opened.paths.first()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(opened.paths.first()).absolutePath()));

    // Cancel writes nothing back, and releases the lock too.
    boxes.beforeAnswer = [&] {
        QFile f(opened.paths.last());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("zahozeno");
    };
    boxes.answers = {RIdiro::IDCANCEL};
    // The copy is changed but the answer is Cancel: false comes back and the text in the database
    // is still that of the first edit.
    EXPECT_FALSE(DA_EditFileFromDb(fileDb.get(), "novak", id));
    EXPECT_EQ(scalar(QString("SELECT CAST(SOU_BLOB AS VARCHAR(20)) FROM SOUBOR WHERE SOU_ID = %1").arg(id)), "upraveno");
    EXPECT_EQ(scalar(QString("SELECT COALESCE(SOU_LOCKUZIV, '-') FROM SOUBOR WHERE SOU_ID = %1").arg(id)), "-");
}

TEST_F(FileDb, ViewAndExportKeepStoredNamesInsideTheirFolder) {
    Boxes boxes;
    Opened opened;
    // Inserted straight by SQL, because saving a real file would give a name without a path. The
    // stored name tries to climb two folders up.
    DA_SqlExec("INSERT INTO SOUBOR (SOU_ID, SOU_BLOB, SOU_FILENAME, SOU_FILEEXT, SOU_ZMENIL) "
               "VALUES (7, 'obsah', '../../x', 'txt', 'novak')",
               fileDb.get());
    ASSERT_TRUE(DA_ViewFileFromDb(fileDb.get(), 7));
    ASSERT_EQ(opened.paths.size(), 1);
    const QFileInfo shown(opened.paths.first());
    // Of ../../x only the last part is used, joined with the stored extension.
    EXPECT_EQ(shown.fileName(), "x.txt");
    EXPECT_TRUE(shown.absolutePath().contains("TOLMARK_TEMP_")) << shown.absolutePath().toStdString();
    EXPECT_TRUE(shown.exists());  // the viewer's copy stays until the program ends
    // Neither the group nor others may read the folder, since the temporary directory is shared by
    // the users of the machine.
    EXPECT_EQ(QFileInfo(shown.absolutePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    QTemporaryDir out;
    QString name;
    // name is filled in by the call. The flags say not to overwrite and not to ask.
    ASSERT_TRUE(DA_ExportFileFromDb(fileDb.get(), out.path(), name, 7, false, true));
    EXPECT_EQ(name, "x.txt");
    EXPECT_TRUE(QFileInfo::exists(out.filePath("x.txt")));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 1);

    // An existing target: silently without the overwrite flag it stays.
    QFile f(out.filePath("x.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("jiny");
    f.close();
    EXPECT_FALSE(DA_ExportFileFromDb(fileDb.get(), out.path(), name, 7, false, true));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "jiny");
    f.close();
    // With the flag it is replaced without a question.
    EXPECT_TRUE(DA_ExportFileFromDb(fileDb.get(), out.path(), name, 7, true, false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "obsah");
    EXPECT_TRUE(boxes.texts.isEmpty());

    EXPECT_FALSE(DA_ViewFileFromDb(fileDb.get(), 99));
    EXPECT_EQ(boxes.texts.last(), QString::fromUtf8("Nebyl nalezen požadovaný soubor!"));
}

TEST_F(FileDb, UpdateOrInsertAndTriggerSwitch) {
    db::Transaction* t = fileDb->defaultTransaction();
    t->start();
    db::Query q(t);
    // The two statements list their parameters in different order, and the values are bound by
    // position, so the list has to follow the UPDATE where a row exists and the INSERT where it
    // does not.
    const QString ins = "INSERT INTO DB$PARAM (PAR$UZIV, PAR$SEKCE, PAR$NAZEV, PAR$HODNOTA) VALUES (:U, :S, :N, :H)";
    const QString upd = "UPDATE DB$PARAM SET PAR$HODNOTA = :H WHERE PAR$UZIV = :U AND PAR$SEKCE = :S AND PAR$NAZEV = :N";
    // The values go to each statement's parameters in the order they appear there.
    DA_ExecUpdateOrInsert(&q, ins, upd, {"u", "s", "n", "h"});
    // With {u, s, n, h} the UPDATE looked for user s, section n and name h, found nothing, and the
    // INSERT stored h for user u.
    EXPECT_EQ(DA_SqlGetString("SELECT PAR$HODNOTA FROM DB$PARAM WHERE PAR$UZIV = 'u'", fileDb.get()), "h");
    // Now the UPDATE (H, U, S, N) finds the row and no second row is inserted.
    DA_ExecUpdateOrInsert(&q, ins, upd, {"h2", "u", "s", "n"});
    // The count and the value are joined: 1h2 means one row that now holds h2.
    EXPECT_EQ(DA_SqlGetString("SELECT COUNT(*) || PAR$HODNOTA FROM DB$PARAM WHERE PAR$UZIV = 'u' GROUP BY PAR$HODNOTA",
                              fileDb.get()), "1h2");
    // 1 = 0 keeps the UPDATE from finding a row, so the INSERT runs with x as the user, u as the
    // section, s as the name and n as the value.
    DA_ExecUpdateOrInsert(&q, ins, "UPDATE DB$PARAM SET PAR$HODNOTA = :H WHERE PAR$UZIV = :U AND PAR$SEKCE = :S AND "
                                   "PAR$NAZEV = :N AND 1 = 0",
                          {"x", "u", "s", "n"});
    q.close();
    EXPECT_EQ(DA_SqlGetString("SELECT COUNT(*) FROM DB$PARAM WHERE PAR$UZIV = 'x'", fileDb.get()), "1");

    // The state is read back from the system table, where 1 stands for an inactive trigger.
    EXPECT_TRUE(DA_SetTriggerActive(fileDb.get(), "SOU_AU", false));
    EXPECT_EQ(scalar("SELECT RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'SOU_AU'"), "1");
    EXPECT_TRUE(DA_SetTriggerActive(fileDb.get(), "SOU_AU", true));
    // A database that was not opened gives false, not an exception.
    db::Database closed;
    EXPECT_FALSE(DA_SetTriggerActive(&closed, "SOU_AU", true));
}

TEST(FileDbScript, ProgressAndMissingScript) {
    QTemporaryDir dir;
    TestDatabase params;  // only for its connection parameters
    // The model is not opened here; it only lends its connection parameters to the new database.
    db::Database model;
    model.setParams(params.params());
    const QString sql = dir.filePath("s.sql");
    QFile f(sql);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Blank lines count as lines, and inside the procedure the semicolons do not end the statement
    // because the terminator is ^ there.
    f.write("CREATE TABLE A (X INTEGER);\n\n\nCREATE TABLE B (Y INTEGER);\nSET TERM ^ ;\n"
            "CREATE PROCEDURE P AS BEGIN\n  EXIT;\nEND^\nSET TERM ; ^\n");
    f.close();
    // Progress is the percentage of the statement's first line, rounded down: 100 / 9 = 11, 400 /
    // 9 = 44 and 600 / 9 = 66. The SET TERM lines report nothing.
    QList<quint16> seen;
    EXPECT_TRUE(DA_CreateDbFromScript(dir.filePath("n.fdb"), &model, sql, 8192, true,
                                      [&](quint16 p) { seen << p; }));
    // Statements start on lines 1, 4 and 6 of 9.
    EXPECT_EQ(seen, (QList<quint16>{11, 44, 66}));
    {
        db::Database d;
        d.setDatabaseName(dir.filePath("n.fdb"));
        d.setParams(params.params());
        d.open();
        // Finding the procedure shows that the terminator was switched and the script committed.
        EXPECT_EQ(DA_SqlGetString("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'P'", &d), "1");
        d.dropDatabase();
    }
    try {
        DA_CreateDbFromScript(dir.filePath("m.fdb"), &model, dir.filePath("neni.sql"), 8192, true);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8("Nelze nalézt sql skript")));
    }
}

TEST(FileDbWait, ReturnsAfterOneStepForAFreeFileAndAtTheLimit) {
    QTemporaryDir dir;
    const QString p = dir.filePath("f.txt");
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    // Each call must come back (a hang ends in the test's time-out).
    DA_WaitForFileRelease(p, 10);  // free: returns after the first step
    DA_WaitForFileRelease(dir.filePath("missing"), 10);
    // Held by another open file with an exclusive lock: the limit 0 ends it at once.
    const int fd = ::open(QFile::encodeName(p).constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    // flock belongs to the open file, so even a second open in this same process meets the lock.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    DA_WaitForFileRelease(p, 0);
    ::close(fd);
    // Released again: the file opens and locks exclusively.
    const int again = ::open(QFile::encodeName(p).constData(), O_RDWR);
    ASSERT_GE(again, 0);
    // LOCK_NB makes a lock that is still held fail at once instead of blocking the test.
    EXPECT_EQ(::flock(again, LOCK_EX | LOCK_NB), 0);
    ::close(again);
}

TEST(FileDbCreate, AFolderThatIsMissingIsReported) {
    QTemporaryDir dir;
    Boxes boxes;
    const QString path = dir.filePath("chybi/dbfile.idb");
    EXPECT_FALSE(DA_CreateDbFile(path, "SYSDBA", "", 8192));
    ASSERT_EQ(boxes.texts.size(), 1);
    // The text names the file without its folder; the reason follows after the line breaks.
    EXPECT_TRUE(boxes.texts.first().startsWith(QString::fromUtf8("Chyba při vytváření databáze 'dbfile.idb'!\r\n\r\n\r\n")))
        << boxes.texts.first().toStdString();
}
