// File attachments: the attachment database beside the main database, adding and
// deleting the attachments of a record, and reading single stored files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fDAPrilohy.h"
#include "uGlobalEventHandler.h"

namespace {

class Prilohy : public ::testing::Test {
  protected:
    Prilohy() : t(fixtures::productDbScript()) {}
    void SetUp() override {
        ASSERT_TRUE(files.isValid());
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("VARG"), [this](db::Database*& d) { d = &t.db(); },
            [](QString& s) { s = QStringLiteral("NOVAK"); });
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return RIdiro::IDOK;
        };
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        if (dbFile.connected()) dbFile.close();
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }
    QString soubor(const QString& name, const QByteArray& data) {
        const QString p = files.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return p;
    }
    QString dbFileName() const { return QDir(t.folder()).filePath(QStringLiteral("dbfile.idb")); }
    QString mainScalar(const QString& sql) {
        return DIdedi::DA_SqlGetString(sql, &t.db(), QStringLiteral("<none>"));
    }
    QString fileScalar(const QString& sql) {
        return DIdedi::DA_SqlGetString(sql, &dbFile, QStringLiteral("<none>"));
    }
    void openFileDb() { TfrmDAPrilohy::p_GetFileControl(&dbFile, dbFile.defaultTransaction()); }

    db::testing::TestDatabase t;
    QTemporaryDir files;
    db::Database dbFile;
    QStringList boxes;
};

}  // namespace

TEST_F(Prilohy, AddedFileIsStoredBesideTheMainDatabaseAndLinked) {
    ASSERT_FALSE(QFile::exists(dbFileName()));
    const QString a = soubor(QStringLiteral("protokol.pdf"), "obsah A");
    qint64 id = 0;
    ASSERT_TRUE(TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"), a, QStringLiteral("ELP_SOUBOR"),
                                            {QStringLiteral("ELS_ID")}, {QStringLiteral("15")}, id));
    EXPECT_GT(id, 0);
    EXPECT_TRUE(QFile::exists(dbFileName()));
    // Committed in the main database: another transaction sees the link.
    {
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
    EXPECT_TRUE(p.Cesta.endsWith(QDir::separator())) << p.Cesta.toStdString();
    EXPECT_TRUE(QDir(p.Cesta).exists());

    const TDASouborovaPriloha chybi = priloha.NactiPrilohu(999);
    EXPECT_FALSE(chybi.Existuje);
    EXPECT_EQ(chybi.Id, -1);
}

TEST_F(Prilohy, KeyListsOfDifferentLengthOrAMissingFileRaiseBeforeAnyDatabase) {
    const QString a = soubor(QStringLiteral("a.txt"), "x");
    try {
        TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"), a, QStringLiteral("ELP_SOUBOR"),
                                    {QStringLiteral("ELS_ID"), QStringLiteral("POPIS")}, {QStringLiteral("1")});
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
    EXPECT_FALSE(QFile::exists(dbFileName()));
    // A column that is no plain name never reaches the statement.
    EXPECT_THROW(TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"), a, QStringLiteral("ELP_SOUBOR"),
                                             {QStringLiteral("ELS_ID) values (1, 1); --")}, {QStringLiteral("1")}),
                 std::exception);
    EXPECT_EQ(mainScalar(QStringLiteral("select count(*) from ELP_SOUBOR")), QStringLiteral("0"));
}

TEST_F(Prilohy, DeletingTheAttachmentsOfARecordLeavesTheOthers) {
    using Par = std::pair<const char*, const char*>;
    for (auto [jmeno, els] : {Par{"a.txt", "1"}, Par{"b.txt", "1"}, Par{"c.txt", "2"}})
        ASSERT_TRUE(TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"),
                                                soubor(QString::fromLatin1(jmeno), "data"),
                                                QStringLiteral("ELP_SOUBOR"), {QStringLiteral("ELS_ID")},
                                                {QString::fromLatin1(els)}));
    openFileDb();
    ASSERT_EQ(fileScalar(QStringLiteral("select count(*) from SOUBOR")), QStringLiteral("3"));

    ASSERT_TRUE(TfrmDAPrilohy::p_DeletePrilohy(&t.db(), &dbFile, QStringLiteral("ELP_SOUBOR"),
                                               {QStringLiteral("ELS_ID")}, {QStringLiteral("1")}));
    EXPECT_EQ(mainScalar(QStringLiteral("select list(ELS_ID) from ELP_SOUBOR")), QStringLiteral("2"));
    EXPECT_EQ(fileScalar(QStringLiteral("select SOU_FILENAME from SOUBOR")), QStringLiteral("c"));
    EXPECT_TRUE(boxes.isEmpty());

    // Nothing is committed by the deletion: the caller's rollback brings them back.
    t.db().defaultTransaction()->rollbackRetaining();
    dbFile.defaultTransaction()->rollbackRetaining();
    EXPECT_EQ(mainScalar(QStringLiteral("select count(*) from ELP_SOUBOR")), QStringLiteral("3"));
    EXPECT_EQ(fileScalar(QStringLiteral("select count(*) from SOUBOR")), QStringLiteral("3"));
}

TEST_F(Prilohy, FailedDeletionRollsBackAndReports) {
    ASSERT_TRUE(TfrmDAPrilohy::p_AddPrilohy(&t.db(), QStringLiteral("NOVAK"), soubor(QStringLiteral("a.txt"), "d"),
                                            QStringLiteral("ELP_SOUBOR"), {QStringLiteral("ELS_ID")},
                                            {QStringLiteral("1")}));
    openFileDb();
    EXPECT_FALSE(TfrmDAPrilohy::p_DeletePrilohy(&t.db(), &dbFile, QStringLiteral("NEEXISTUJE"),
                                                {QStringLiteral("ELS_ID")}, {QStringLiteral("1")}));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Při mazání příloh došlo k chybě!\r\n\r\n"))) << boxes[0].toStdString();
    EXPECT_EQ(fileScalar(QStringLiteral("select count(*) from SOUBOR")), QStringLiteral("1"));
}

TEST_F(Prilohy, SingleFilesAreStoredAndDeletedThroughTheServiceObject) {
    openFileDb();
    {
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
    spatna.setDatabaseName(files.filePath(QStringLiteral("neni/dbfile.idb")));
    TDAPriloha priloha(&spatna, &t.db());
    EXPECT_FALSE(priloha.DBConnected());
    boxes.clear();
    const TDASouborovaPriloha p = priloha.NactiPrilohu(1);
    EXPECT_FALSE(p.Existuje);
    EXPECT_EQ(p.Id, -1);
    EXPECT_EQ(priloha.NovaPriloha(soubor(QStringLiteral("x.txt"), "x")), -1);
    EXPECT_FALSE(priloha.SmazPrilohu(1));
    EXPECT_EQ(boxes, QStringList(3, QStringLiteral("Databáze dbfile.gdb není připojena!")));

    TDAPriloha bezDb(nullptr, &t.db());
    EXPECT_FALSE(bezDb.DBConnected());
}
