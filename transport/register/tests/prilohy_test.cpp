// File attachments: the attachment database beside the main database, adding and
// deleting the attachments of a record, and reading single stored files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <tuple>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "ADBGrid.h"
#include "DAinet.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "RegistrTest.h"
#include "TestDatabase.h"
#include "fDAPrilohy.h"
#include "uGlobalEventHandler.h"

namespace {

// Gives each test its own main database and a temporary folder for source files. The attachment
// database is a second connection, dbFile, which stays closed until a test calls openFileDb.
// Message boxes are caught in boxes and answered with OK, so no test waits for a user.
class Prilohy : public ::testing::Test {
  protected:
    Prilohy() : t(fixtures::productDbScript()) {}
    void SetUp() override {
        ASSERT_TRUE(files.isValid());
        spustProgram(QStringLiteral("VARG"), &t.db());
        registr_test::chytejBoxy(boxes, RIdiro::IDOK);
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        // Some tests leave the attachment database open and others close it themselves or hand it
        // to an object that disconnects it, hence the check.
        if (dbFile.connected()) dbFile.close();
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }
    // Writes a source file into the temporary folder and returns its full path. The local QFile
    // closes on return, so the data is on disk before the caller passes the path on.
    QString soubor(const QString& name, const QByteArray& data) {
        const QString p = files.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return p;
    }
    // The attachment database is expected in the folder of the main database. Tests use this path
    // to see whether it has been created.
    QString dbFileName() const { return QDir(t.folder()).filePath(QStringLiteral("dbfile.idb")); }
    QString mainScalar(const QString& sql) {
        return DIdedi::DA_SqlGetString(sql, &t.db(), QStringLiteral("<none>"));
    }
    QString fileScalar(const QString& sql) {
        return DIdedi::DA_SqlGetString(sql, &dbFile, QStringLiteral("<none>"));
    }
    // Connects dbFile to the attachment database. It also works when no attachment has been added
    // yet, as the service object test relies on.
    void openFileDb() { TfrmDAPrilohy::p_GetFileControl(&dbFile, dbFile.defaultTransaction()); }

    db::testing::TestDatabase t;
    QTemporaryDir files;
    db::Database dbFile;
    QStringList boxes;
};

}  // namespace

TEST_F(Prilohy, AddedFileIsStoredBesideTheMainDatabaseAndLinked) {
    // Without this check the later test for the file would prove nothing about who created it.
    ASSERT_FALSE(QFile::exists(dbFileName()));
    const QString a = soubor(QStringLiteral("protokol.pdf"), "obsah A");
    qint64 id = 0;
    ASSERT_TRUE(TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"), a, QStringLiteral("ELP_SOUBOR"),
                                            {QStringLiteral("ELS_ID")}, {QStringLiteral("15")}, id));
    EXPECT_GT(id, 0);
    EXPECT_TRUE(QFile::exists(dbFileName()));
    // Committed in the main database: another transaction sees the link.
    {
        // A transaction of its own is needed here: reading through the default one would show the
        // link even if it had not been committed.
        db::Transaction other(&t.db());
        other.start();
        db::Query q(&other);
        q.setSql(QStringLiteral("select ID_SOUBOR from ELP_SOUBOR where ELS_ID = 15"));
        q.execQuery();
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.asInt64(0), id);
        other.commit();
    }

    openFileDb();
    // The name is stored without its extension: protokol.pdf becomes "protokol" and "pdf", and the
    // query joins them again with the dot and adds the user who stored the file.
    EXPECT_EQ(fileScalar(QStringLiteral("select SOU_FILENAME || '.' || SOU_FILEEXT || '|' || SOU_ZMENIL from SOUBOR "
                                        "where SOU_ID = %1")
                             .arg(id)),
              QStringLiteral("protokol.pdf|NOVAK"));

    TDAPriloha priloha(&dbFile, &t.db());
    EXPECT_TRUE(priloha.DBConnected());
    const TDASouborovaPriloha p = priloha.NactiPrilohu(static_cast<qint32>(id));
    EXPECT_TRUE(p.Existuje);
    EXPECT_EQ(p.Id, id);
    EXPECT_EQ(p.Jmeno, QStringLiteral("protokol"));
    EXPECT_EQ(p.Pripona, QStringLiteral("pdf"));
    // Cesta is a folder ending with a separator, without the file name, so a caller can append
    // Jmeno, a dot and Pripona directly.
    EXPECT_TRUE(p.Cesta.endsWith(QDir::separator())) << p.Cesta.toStdString();
    EXPECT_TRUE(QDir(p.Cesta).exists());

    // An unknown ID is no error. The answer has Existuje false and Id -1, not the 999 that was
    // asked for.
    const TDASouborovaPriloha chybi = priloha.NactiPrilohu(999);
    EXPECT_FALSE(chybi.Existuje);
    EXPECT_EQ(chybi.Id, -1);
}

TEST_F(Prilohy, KeyListsOfDifferentLengthOrAMissingFileRaiseBeforeAnyDatabase) {
    const QString a = soubor(QStringLiteral("a.txt"), "x");
    try {
        // Two column names against one value: the lengths are compared before anything is stored,
        // and the difference is raised as an exception instead of a false result.
        TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"), a, QStringLiteral("ELP_SOUBOR"),
                                    {QStringLiteral("ELS_ID"), QStringLiteral("POPIS")}, {QStringLiteral("1")});
        // Reached when the call did not throw. FAIL records the failure and leaves the test.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Rozdílný rozměr pole s názvy sloupců a s hodnotami!"));
    }
    const QString chybi = files.filePath(QStringLiteral("chybi.txt"));
    try {
        TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"), chybi, QStringLiteral("ELP_SOUBOR"),
                                    {QStringLiteral("ELS_ID")}, {QStringLiteral("1")});
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Soubor %1 neexistuje!").arg(chybi));
    }
    // Both errors so far must come before the attachment database is created. This stands ahead of
    // the next call, for which only an exception and an empty link table are required.
    EXPECT_FALSE(QFile::exists(dbFileName()));
    // A column that is no plain name never reaches the statement.
    EXPECT_THROW(TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"), a, QStringLiteral("ELP_SOUBOR"),
                                             {QStringLiteral("ELS_ID) values (1, 1); --")}, {QStringLiteral("1")}),
                 std::exception);
    EXPECT_EQ(mainScalar(QStringLiteral("select count(*) from ELP_SOUBOR")), QStringLiteral("0"));
}

TEST_F(Prilohy, DeletingTheAttachmentsOfARecordLeavesTheOthers) {
    using Par = std::pair<const char*, const char*>;
    // Record 1 gets two attachments and record 2 gets one. Naming the type Par lets the braced
    // list be deduced; bare inner braces would not compile in this loop.
    for (auto [jmeno, els] : {Par{"a.txt", "1"}, Par{"b.txt", "1"}, Par{"c.txt", "2"}})
        ASSERT_TRUE(TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"),
                                                soubor(QString::fromLatin1(jmeno), "data"),
                                                QStringLiteral("ELP_SOUBOR"), {QStringLiteral("ELS_ID")},
                                                {QString::fromLatin1(els)}));
    openFileDb();
    ASSERT_EQ(fileScalar(QStringLiteral("select count(*) from SOUBOR")), QStringLiteral("3"));

    // The call works on both connections: it removes the link rows of ELS_ID 1 from the main
    // database and their files from the attachment database.
    ASSERT_TRUE(TfrmDAPrilohy::p_DeletePrilohy(&t.db(), &dbFile, QStringLiteral("ELP_SOUBOR"),
                                               {QStringLiteral("ELS_ID")}, {QStringLiteral("1")}));
    // list joins the values of all remaining rows, so the answer "2" proves both that record 2
    // kept its link and that no other row is left.
    EXPECT_EQ(mainScalar(QStringLiteral("select list(ELS_ID) from ELP_SOUBOR")), QStringLiteral("2"));
    EXPECT_EQ(fileScalar(QStringLiteral("select SOU_FILENAME from SOUBOR")), QStringLiteral("c"));
    EXPECT_TRUE(boxes.isEmpty());

    // Nothing is committed by the deletion: the caller's rollback brings them back.
    t.db().defaultTransaction()->rollbackRetaining();
    // The two databases have separate transactions, so each needs its own rollback; undoing just
    // one would leave links without files or files without links. The additions were committed
    // earlier, which is why all three come back.
    dbFile.defaultTransaction()->rollbackRetaining();
    EXPECT_EQ(mainScalar(QStringLiteral("select count(*) from ELP_SOUBOR")), QStringLiteral("3"));
    EXPECT_EQ(fileScalar(QStringLiteral("select count(*) from SOUBOR")), QStringLiteral("3"));
}

TEST_F(Prilohy, FailedDeletionRollsBackAndReports) {
    ASSERT_TRUE(TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"), soubor(QStringLiteral("a.txt"), "d"),
                                            QStringLiteral("ELP_SOUBOR"), {QStringLiteral("ELS_ID")},
                                            {QStringLiteral("1")}));
    openFileDb();
    // The table does not exist, so the statement on the main database fails. Unlike p_AddPrilohy
    // with bad arguments, the deletion reports through a box and a false result, not an exception.
    EXPECT_FALSE(TfrmDAPrilohy::p_DeletePrilohy(&t.db(), &dbFile, QStringLiteral("NEEXISTUJE"),
                                                {QStringLiteral("ELS_ID")}, {QStringLiteral("1")}));
    ASSERT_EQ(boxes.size(), 1);
    // Just the fixed beginning is compared, as the text after it depends on the error that
    // occurred.
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Při mazání příloh došlo k chybě!\r\n\r\n"))) << boxes[0].toStdString();
    EXPECT_EQ(fileScalar(QStringLiteral("select count(*) from SOUBOR")), QStringLiteral("1"));
}

TEST_F(Prilohy, SingleFilesAreStoredAndDeletedThroughTheServiceObject) {
    openFileDb();
    {
        // The inner block ends the life of this object before the check of the connection below.
        TDAPriloha priloha(&dbFile, &t.db());
        const qint32 id = priloha.NovaPriloha(soubor(QStringLiteral("foto.jpg"), "jpeg"));
        ASSERT_GT(id, 0);
        EXPECT_TRUE(priloha.NactiPrilohu(id).Existuje);
        EXPECT_TRUE(priloha.SmazPrilohu(id));
        EXPECT_FALSE(priloha.NactiPrilohu(id).Existuje);
    }
    // Destroying the object disconnects the connection it was given.
    EXPECT_FALSE(dbFile.connected());

    // A connection that cannot be made: the box, and the empty answers.
    db::Database spatna;
    // The folder "neni" is not created in the temporary directory, so no database can be opened at
    // this path.
    spatna.setDatabaseName(files.filePath(QStringLiteral("neni/dbfile.idb")));
    TDAPriloha priloha(&spatna, &t.db());
    EXPECT_FALSE(priloha.DBConnected());
    // Drops whatever was reported while the object was being built, so that the boxes counted
    // below belong to the three calls.
    boxes.clear();
    const TDASouborovaPriloha p = priloha.NactiPrilohu(1);
    EXPECT_FALSE(p.Existuje);
    EXPECT_EQ(p.Id, -1);
    EXPECT_EQ(priloha.NovaPriloha(soubor(QStringLiteral("x.txt"), "x")), -1);
    EXPECT_FALSE(priloha.SmazPrilohu(1));
    // Reading, storing and deleting each show this box once and then return their empty answer: Id
    // -1, -1 and false.
    EXPECT_EQ(boxes, QStringList(3, QStringLiteral("Databáze dbfile.gdb není připojena!")));

    // A null attachment database is accepted as well and counts as not connected.
    TDAPriloha bezDb(nullptr, &t.db());
    EXPECT_FALSE(bezDb.DBConnected());
}

// --- The attachment manager window ------------------------------------------------------

namespace {

// Tests the window without running its modal loop. OnExecModal receives the finished form, a test
// triggers actions on it and returns the dialog result, and p_ShowPrilohy then fills the result
// record. The other static hooks stand in for the folder dialog and for opening a file.
class PrilohyOkno : public Prilohy {
  protected:
    void SetUp() override {
        Prilohy::SetUp();
        // Replaces the catcher set by the base class. This one reads odpoved at every box, so a
        // test can change the answer between two steps.
        registr_test::chytejBoxy(boxes, [this] { return odpoved; });
    }
    void TearDown() override {
        // The hooks are static and the functions stored in them capture locals of the test by
        // reference, so they must not outlive it.
        TfrmDAPrilohy::OnExecModal = nullptr;
        TfrmDAPrilohy::OnVyberAdresare = nullptr;
        DAinet::DA_ShellOpenHook = nullptr;
        Prilohy::TearDown();
    }
    // Adds one attachment linked through a single key column and returns its ID. The content is
    // "data " and the file name, which lets a test recognise the file after it has been saved
    // elsewhere.
    qint64 pridej(const QString& pTab, const QString& pSloupec, const QString& pHodnota, const QString& pJmeno) {
        qint64 id = 0;
        EXPECT_TRUE(TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"), soubor(pJmeno, "data " + pJmeno.toUtf8()),
                                                pTab, {pSloupec}, {pHodnota}, id));
        return id;
    }
    // Shows the window of ELP_SOUBOR row pEls; pNaOkne works in it and gives the result.
    TDASouborovaPriloha ukaz(const QString& pEls, TPrilohaPuvod pPuvod, const std::function<int(TfrmDAPrilohy&)>& pNaOkne,
                             int pMax = 0, const QStringList& pVisible = {}, const QStringList& pNames = {},
                             const TOnInsertFile& pIns = nullptr) {
        TfrmDAPrilohy::OnExecModal = pNaOkne;
        TDASouborovaPriloha p;
        // A value that is neither -1 nor a real ID here, so a later -1 shows that the call itself
        // reset the record.
        p.Id = 12345;
        // Without visible columns the short overload is called, and pNames and pIns are not passed
        // on. A test that needs its own insertion must therefore name at least one column.
        if (pVisible.isEmpty())
            p_ShowPrilohy(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("ELP_SOUBOR"), {QStringLiteral("ELS_ID")},
                          {pEls}, true, pMax, pPuvod, p);
        else
            p_ShowPrilohy(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("ELP_SOUBOR"), {QStringLiteral("ELS_ID")},
                          {pEls}, pVisible, pNames, true, pMax, pIns, nullptr, pPuvod, p);
        return p;
    }
    // Returns the captions of the visible columns in grid order; hidden columns are left out.
    static QStringList sloupce(TfrmDAPrilohy& f) {
        QStringList out;
        for (int i = 0; i < f.grdSoub->ColumnCount(); ++i)
            if (f.grdSoub->Column(i)->Visible()) out << f.grdSoub->Column(i)->Title();
        return out;
    }
    // Reads one field from all rows and then returns to the first row. A test that wants to act on
    // another row must locate it afterwards.
    static QStringList jmena(TfrmDAPrilohy& f, const QString& pPole = QStringLiteral("cFileName")) {
        QStringList out;
        db::DataSet* ds = f.setSoub();
        for (ds->first(); !ds->eof(); ds->next()) out << ds->asString(pPole);
        ds->first();
        return out;
    }
    int odpoved = RIdiro::IDOK;
};

}  // namespace

TEST_F(PrilohyOkno, ShortOverloadListsNameAndTypeAndPhotoModePicksAFile) {
    pridej(QStringLiteral("ELP_SOUBOR"), QStringLiteral("ELS_ID"), QStringLiteral("15"), QStringLiteral("auto.jpg"));
    // Keeps the ID of the second file, because the test picks the row that is not current when the
    // list opens.
    const qint64 druhy =
        pridej(QStringLiteral("ELP_SOUBOR"), QStringLiteral("ELS_ID"), QStringLiteral("15"), QStringLiteral("vrak.png"));
    // Belongs to another record and must not appear in the list of record 15.
    pridej(QStringLiteral("ELP_SOUBOR"), QStringLiteral("ELS_ID"), QStringLiteral("16"), QStringLiteral("jiny.txt"));
    QStringList videno, nazvy;
    bool jenFoto = false;
    const TDASouborovaPriloha p = ukaz(QStringLiteral("15"), TPrilohaPuvod::ppOLM_Vrak, [&](TfrmDAPrilohy& f) {
        videno = sloupce(f);
        nazvy = jmena(f);
        // Collected inside the callback because the form can be examined only while it runs. In
        // this mode the usual commands are off, and the ones left are to add the photo and to go
        // back.
        jenFoto = f.barTop->isHidden() && !f.aIns->isEnabled() && !f.aView->isEnabled() && !f.aDel->isEnabled() &&
                  !f.btnAddFoto->isHidden() && f.aAddFoto->isEnabled() && f.aEsc->isEnabled() &&
                  f.mnuSoub->actions().isEmpty();
        // The action takes the current row, and jmena has just moved back to "auto", so "vrak" has
        // to be located first.
        EXPECT_TRUE(f.setSoub()->locate(QStringLiteral("cFileName"), QStringLiteral("vrak")));
        f.aAddFoto->trigger();
        return f.result();
    });
    EXPECT_EQ(videno, (QStringList{QStringLiteral("Název souboru"), QStringLiteral("Typ")}));
    EXPECT_EQ(nazvy, (QStringList{QStringLiteral("auto"), QStringLiteral("vrak")}));
    EXPECT_TRUE(jenFoto);
    EXPECT_TRUE(p.Existuje);
    EXPECT_EQ(p.Id, druhy);
    EXPECT_EQ(p.Jmeno, QStringLiteral("vrak"));
    EXPECT_EQ(p.Pripona, QStringLiteral("png"));
    EXPECT_TRUE(p.Cesta.endsWith(QDir::separator()));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();

    // "Zpět": nothing picked.
    TDASouborovaPriloha zpet = ukaz(QStringLiteral("15"), TPrilohaPuvod::ppOLM_Vrak, [](TfrmDAPrilohy& f) {
        f.aEsc->trigger();
        return f.result();
    });
    EXPECT_EQ(zpet.Id, -1);
    EXPECT_FALSE(zpet.Existuje);
    // "Přidat fotografii" on an empty list closes with OK and picks nothing.
    bool ok = false;
    TDASouborovaPriloha prazdny = ukaz(QStringLiteral("99"), TPrilohaPuvod::ppOLM_Vrak, [&ok](TfrmDAPrilohy& f) {
        f.aAddFoto->trigger();
        // An accepted dialog does not mean that a file was picked. The caller has to look at
        // Existuje or Id.
        ok = f.result() == QDialog::Accepted;
        return f.result();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(prazdny.Id, -1);
    EXPECT_FALSE(prazdny.Existuje);
}

TEST_F(PrilohyOkno, PreparationErrorsAreShownOnlyWhenAsked) {
    bool zobrazeno = false;
    TfrmDAPrilohy::OnExecModal = [&zobrazeno](TfrmDAPrilohy&) {
        zobrazeno = true;
        return int(QDialog::Rejected);
    };
    TDASouborovaPriloha p;
    // Starts with a plausible ID to show that the record is reset even when the window cannot be
    // prepared.
    p.Id = 7;
    // One value for two columns makes the preparation fail. The false after the values asks for
    // silence, so neither a box nor the window appears.
    p_ShowPrilohy(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("ELP_SOUBOR"),
                  {QStringLiteral("ELS_ID"), QStringLiteral("POPIS")}, {QStringLiteral("1")}, false, 0,
                  TPrilohaPuvod::ppNull, p);
    EXPECT_EQ(p.Id, -1);
    EXPECT_FALSE(p.Existuje);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(zobrazeno);
    // No database was touched.
    EXPECT_FALSE(QFile::exists(dbFileName()));
    // The same wrong call with true: the message is shown, yet the window still does not open.
    p_ShowPrilohy(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("ELP_SOUBOR"),
                  {QStringLiteral("ELS_ID"), QStringLiteral("POPIS")}, {QStringLiteral("1")}, true, 0,
                  TPrilohaPuvod::ppNull, p);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Rozdílný rozměr pole s názvy sloupců a s hodnotami!")});
    EXPECT_FALSE(zobrazeno);
}

TEST_F(PrilohyOkno, TheMaximumStopsNewFilesAndACancelledPickAddsNothing) {
    pridej(QStringLiteral("ELP_SOUBOR"), QStringLiteral("ELS_ID"), QStringLiteral("15"), QStringLiteral("a.txt"));
    pridej(QStringLiteral("ELP_SOUBOR"), QStringLiteral("ELS_ID"), QStringLiteral("15"), QStringLiteral("b.txt"));
    int radku = 0;
    // The limit of 2 passed at the end is already reached by the two stored files, so the command
    // stops with a box before any file dialog.
    ukaz(QStringLiteral("15"), TPrilohaPuvod::ppNull, [&radku](TfrmDAPrilohy& f) {
        f.aIns->trigger();
        radku = f.setSoub()->recordCount();
        return int(QDialog::Rejected);
    }, 2);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Bylo dosaženo maximálního počtu příloh k danému záznamu!")});
    EXPECT_EQ(radku, 2);

    // No maximum: the open dialog comes (without a display it is cancelled at once)
    // and nothing is added.
    boxes.clear();
    // A limit of 0 means no limit: with the same two files the command no longer shows the box.
    ukaz(QStringLiteral("15"), TPrilohaPuvod::ppNull, [&radku](TfrmDAPrilohy& f) {
        f.aIns->trigger();
        radku = f.setSoub()->recordCount();
        return int(QDialog::Rejected);
    }, 0);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(radku, 2);
    EXPECT_EQ(mainScalar(QStringLiteral("select count(*) from ELP_SOUBOR")), QStringLiteral("2"));
}

TEST_F(PrilohyOkno, VisibleColumnsTheirCaptionsAndTheHostsInsertion) {
    pridej(QStringLiteral("ELP_SOUBOR"), QStringLiteral("ELS_ID"), QStringLiteral("15"), QStringLiteral("a.txt"));
    t.exec("UPDATE ELP_SOUBOR SET POPIS = 'Smlouva' WHERE ELS_ID = 15;");
    QStringList videno, popisy;
    QList<std::tuple<QStringList, QStringList, QString, bool>> volani;
    // Stands for the host program's own insertion. It stores the file in the attachment database
    // it is given, writes the link row itself and returns the file's ID.
    const TOnInsertFile vlozeni = [&](db::Database* pDb, const TArrayColumnsValues& pCols,
                                      const TArrayColumnsValues& pVals, const QString& pZmenil, bool pVice) {
        volani << std::make_tuple(pCols, pVals, pZmenil, pVice);
        const qint64 id = DIdedi::DA_SaveFileToDb(pDb, &t.db(), pZmenil, soubor(QStringLiteral("host.txt"), "h"));
        DIdedi::DA_SqlExec(QStringLiteral("insert into ELP_SOUBOR (ELS_ID, ID_SOUBOR, POPIS) values (15, :ID, 'Host')"),
                           &t.db(), {{QStringLiteral("ID"), id}});
        return id;
    };
    // The callback reads the columns first and then inserts, so popisy holds the descriptions of
    // the list after the insertion.
    ukaz(QStringLiteral("15"), TPrilohaPuvod::ppNull, [&](TfrmDAPrilohy& f) {
        videno = sloupce(f);
        f.aIns->trigger();
        popisy = jmena(f, QStringLiteral("POPIS"));
        // Not the wreck program: the several-sheets command stays hidden and off.
        EXPECT_TRUE(f.btnInsertMore->isHidden());
        EXPECT_FALSE(f.aInsertMore->isEnabled());
        EXPECT_TRUE(f.btnAddFoto->isHidden());
        return int(QDialog::Rejected);
    }, 0, {QStringLiteral("POPIS")}, {QStringLiteral("Popis")}, vlozeni);
    EXPECT_EQ(videno, (QStringList{QStringLiteral("Název souboru"), QStringLiteral("Typ"), QStringLiteral("Popis")}));
    // Must hold before the first element is read below. It also shows that one command calls the
    // handler once.
    ASSERT_EQ(volani.size(), 1);
    EXPECT_EQ(std::get<0>(volani[0]), QStringList{QStringLiteral("ELS_ID")});
    EXPECT_EQ(std::get<1>(volani[0]), QStringList{QStringLiteral("15")});
    EXPECT_EQ(std::get<2>(volani[0]), QStringLiteral("NOVAK"));
    // The plain insert command passes false as the last argument.
    EXPECT_FALSE(std::get<3>(volani[0]));
    // The list was reloaded with the host's row.
    EXPECT_EQ(popisy.size(), 2);
    EXPECT_TRUE(popisy.contains(QStringLiteral("Host")));
}

TEST_F(PrilohyOkno, TheWreckProgramListsBySheetNumberAndOffersSeveralSheets) {
    const QString tab = QStringLiteral("VRAK_SOUBOR");
    pridej(tab, QStringLiteral("VRS_ID_VRAK"), QStringLiteral("5"), QStringLiteral("druhy.txt"));
    pridej(tab, QStringLiteral("VRS_ID_VRAK"), QStringLiteral("5"), QStringLiteral("prvni.txt"));
    // The file added first, "druhy", gets sheet B and the later one, "prvni", gets sheet A. Sheet
    // order is thus the reverse of the order of adding, and the two cannot be confused.
    t.exec("UPDATE VRAK_SOUBOR SET CISLOLISTU = 'B' WHERE ID_SOUBOR = (SELECT MIN(ID_SOUBOR) FROM VRAK_SOUBOR);");
    t.exec("UPDATE VRAK_SOUBOR SET CISLOLISTU = 'A' WHERE ID_SOUBOR = (SELECT MAX(ID_SOUBOR) FROM VRAK_SOUBOR);");
    struct Pripad {
        const char* program;
        bool vice;
        QStringList poradi;
    } pripady[] = {{"olm", true, {QStringLiteral("prvni"), QStringLiteral("druhy")}},
                   {"VARG", false, {QStringLiteral("druhy"), QStringLiteral("prvni")}}};
    for (const Pripad& c : pripady) {
        // The program code is global and is read when the window is prepared, so it is set before
        // each call.
        TGeh::SetKodProg(QString::fromLatin1(c.program));
        QList<bool> vice;
        QStringList poradi;
        TfrmDAPrilohy::OnExecModal = [&](TfrmDAPrilohy& f) {
            poradi = jmena(f);
            vice = {!f.btnInsertMore->isHidden(), f.aInsertMore->isEnabled()};
            return int(QDialog::Rejected);
        };
        TDASouborovaPriloha p;
        p_ShowPrilohy(&t.db(), QStringLiteral("NOVAK"), tab, {QStringLiteral("VRS_ID_VRAK")}, {QStringLiteral("5")}, true,
                      0, TPrilohaPuvod::ppNull, p);
        EXPECT_EQ(vice, (QList<bool>{c.vice, c.vice})) << c.program;
        // The order is compared for the program that sorts by sheet number; for the other one the
        // number of rows is enough.
        if (c.vice) {
            EXPECT_EQ(poradi, c.poradi) << c.program;
        } else {
            EXPECT_EQ(poradi.size(), 2);
        }
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PrilohyOkno, DeletingRemovesTheFileThenTheLinkUnlessTheFileIsLocked) {
    const qint64 a = pridej(QStringLiteral("ELP_SOUBOR"), QStringLiteral("ELS_ID"), QStringLiteral("15"), QStringLiteral("a.txt"));
    pridej(QStringLiteral("ELP_SOUBOR"), QStringLiteral("ELS_ID"), QStringLiteral("15"), QStringLiteral("b.txt"));
    // Another user edits file a: the deletion is refused and the link stays.
    openFileDb();
    ASSERT_TRUE(DIdedi::DA_LockFileInDb(&dbFile, QStringLiteral("JINY"), true, a));
    // The test's own connection is closed before the window works with the attachment database;
    // the lock of the user JINY has to survive this.
    dbFile.close();
    odpoved = RIdiro::IDYES;
    // Opens the window, moves to the named file and triggers the deletion. What happens next
    // depends on odpoved, which answers the question box.
    auto smaz = [this](const QString& pJmeno) {
        ukaz(QStringLiteral("15"), TPrilohaPuvod::ppNull, [&](TfrmDAPrilohy& f) {
            EXPECT_TRUE(f.setSoub()->locate(QStringLiteral("cFileName"), pJmeno));
            f.aDel->trigger();
            return int(QDialog::Rejected);
        });
    };
    smaz(QStringLiteral("a"));
    ASSERT_FALSE(boxes.isEmpty());
    // Just the first box is compared, since a refused deletion may add another message after the
    // question.
    EXPECT_EQ(boxes[0], QStringLiteral("Přejete si odstranit přílohu a?"));
    EXPECT_EQ(mainScalar(QStringLiteral("select count(*) from ELP_SOUBOR")), QStringLiteral("2"));

    boxes.clear();
    smaz(QStringLiteral("b"));
    // Exactly one box: a successful deletion asks and then reports nothing more.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Přejete si odstranit přílohu b?")});
    // Committed: another transaction sees only a's link, and b's file is gone.
    {
        // Reading in a separate transaction proves the commit. This differs from p_DeletePrilohy,
        // which leaves the commit to its caller.
        db::Transaction other(&t.db());
        other.start();
        db::Query q(&other);
        q.setSql(QStringLiteral("select count(*) from ELP_SOUBOR"));
        q.execQuery();
        EXPECT_EQ(q.asInt64(0), 1);
        other.commit();
    }
    openFileDb();
    EXPECT_EQ(fileScalar(QStringLiteral("select list(SOU_FILENAME) from SOUBOR")), QStringLiteral("a"));

    // Answering No keeps everything.
    dbFile.close();
    odpoved = RIdiro::IDNO;
    // File a is still locked, but the answer No alone already keeps its link.
    smaz(QStringLiteral("a"));
    EXPECT_EQ(mainScalar(QStringLiteral("select count(*) from ELP_SOUBOR")), QStringLiteral("1"));
}

TEST_F(PrilohyOkno, SavingToAFolderViewingAndEnter) {
    pridej(QStringLiteral("ELP_SOUBOR"), QStringLiteral("ELS_ID"), QStringLiteral("15"), QStringLiteral("zprava.txt"));
    QTemporaryDir cil;
    ASSERT_TRUE(cil.isValid());
    QStringList otevreno;
    // Records the path instead of starting an external program, and reports success to the window.
    DAinet::DA_ShellOpenHook = [&otevreno](const QUrl& u) {
        otevreno << u.toLocalFile();
        return true;
    };
    QString adresar = files.filePath(QStringLiteral("neexistuje"));
    // Captures adresar by reference, so changing the variable between two triggers acts like a
    // different choice in the folder dialog.
    TfrmDAPrilohy::OnVyberAdresare = [&adresar] { return adresar; };
    ukaz(QStringLiteral("15"), TPrilohaPuvod::ppNull, [&](TfrmDAPrilohy& f) {
        f.aSaveToFile->trigger();
        // The second attempt gets an existing folder and is the one that writes the file checked
        // below.
        adresar = cil.path();
        f.aSaveToFile->trigger();
        adresar.clear();  // the folder dialog cancelled
        f.aSaveToFile->trigger();
        // Enter in the grid views the file.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key at once, so the file has been opened before the callback
        // returns.
        QApplication::sendEvent(f.grdSoub, &enter);
        return int(QDialog::Rejected);
    });
    ASSERT_GE(boxes.size(), 2);
    EXPECT_EQ(boxes[0], QStringLiteral("Zadaný adresář je neplatný!"));
    // The notice of viewing follows directly after the error of the first attempt, so neither the
    // successful save nor the cancelled one showed a box.
    EXPECT_EQ(boxes[1], QStringLiteral("Provedené změny nebudou uloženy.\r\nK úpravě souboru použijte funkci Změna "
                                       "souboru (F4)."));
    QFile f(QDir(cil.path()).filePath(QStringLiteral("zprava.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("data zprava.txt"));
    // One opened file for four actions: saving to a folder does not open anything, viewing does.
    ASSERT_EQ(otevreno.size(), 1);
    EXPECT_TRUE(otevreno[0].endsWith(QStringLiteral("zprava.txt"))) << otevreno[0].toStdString();
}
