// Database connection names and yearly archive databases (RIdiro).
#include <gtest/gtest.h>

#include <QDate>

#include "RIdiro.h"

using namespace RIdiro;

namespace {

// One row of the table: a connection name and what three functions must make of it. The fields
// server to ext belong to DA_SplitDbName, where the server keeps its port ("server/3050"). The srv
// fields belong to DA_SplitDbServer, which separates the two, and local is its return value.
struct SplitCase {
    const char* dbName;
    const char* server;
    const char* folder;
    const char* fileName;
    const char* ext;
    const char* srvServer;
    const char* srvPort;
    bool local;
    const char* srvPath;
    const char* backupExt;
};

// Reads the literals as UTF-8, so the tables can hold plain C strings.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

TEST(DbNames, SplitTable) {
    // Two rules show best in pairs. Before a drive path localhost is dropped and the name counts
    // as local, yet before a Unix path it is kept as a server and the name is not local. The
    // extension starts at the first dot: x.2020.fdb gives "x" and "2020.fdb", and since that is no
    // known extension, the backup gets plain "bk".
    const SplitCase cases[] = {
        {"server/3050:C:\\data\\x.fdb", "server/3050", "C:\\data\\", "x", "fdb", "server", "3050", false,
         "C:\\data\\x.fdb", "fbk"},
        {"localhost:C:\\data\\x.fdb", "", "C:\\data\\", "x", "fdb", "", "", true, "C:\\data\\x.fdb", "fbk"},
        {"server:/data/x.fdb", "server", "/data/", "x", "fdb", "server", "", false, "/data/x.fdb", "fbk"},
        {"localhost:/data/x.fdb", "localhost", "/data/", "x", "fdb", "localhost", "", false, "/data/x.fdb",
         "fbk"},
        {"\\\\srv\\share\\x.idb", "", "\\\\srv\\share\\", "x", "idb", "", "", true, "\\\\srv\\share\\x.idb",
         "ibk"},
        {"C:\\data\\x.2020.fdb", "", "C:\\data\\", "x", "2020.fdb", "", "", true, "C:\\data\\x.2020.fdb",
         "bk"},
        // Further shapes: a local Linux path, a bare name, a port before a Unix path,
        // 127.0.0.1 before a drive path, blanks around.
        {"/var/db/DBvargo.IDB", "", "/var/db/", "DBvargo", "IDB", "", "", true, "/var/db/DBvargo.IDB", "ibk"},
        {"dbvargo.gdb", "", "", "dbvargo", "gdb", "", "", true, "dbvargo.gdb", "gbk"},
        {"srv/3051:/db/a.fdb", "srv/3051", "/db/", "a", "fdb", "srv", "3051", false, "/db/a.fdb", "fbk"},
        {"127.0.0.1:D:\\db\\a.idb", "", "D:\\db\\", "a", "idb", "", "", true, "D:\\db\\a.idb", "ibk"},
        {" srv : /db/a.fdb ", "srv", "/db/", "a", "fdb", "srv", "", false, "/db/a.fdb", "fbk"},
        // The file name also inside the folder: both occurrences go.
        {"C:\\x.fdb\\x.fdb", "", "C:\\\\", "x", "fdb", "", "", true, "C:\\x.fdb\\x.fdb", "fbk"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.dbName);
        // The question marks prove that each output is written, including those that must become
        // empty.
        QString server = QStringLiteral("?"), folder = QStringLiteral("?"), fileName = QStringLiteral("?"),
                ext = QStringLiteral("?");
        ASSERT_TRUE(DA_SplitDbName(q(c.dbName), server, folder, fileName, ext));
        EXPECT_EQ(server, q(c.server));
        EXPECT_EQ(folder, q(c.folder));
        EXPECT_EQ(fileName, q(c.fileName));
        EXPECT_EQ(ext, q(c.ext));

        // DA_SplitDbServer leaves the path whole, folder and file name together, and takes off
        // only the server part.
        QString srv, port, path;
        EXPECT_EQ(DA_SplitDbServer(q(c.dbName), srv, port, path), c.local);
        EXPECT_EQ(srv, q(c.srvServer));
        EXPECT_EQ(port, q(c.srvPort));
        // The path is compared only for names without outer blanks, which leaves out the " srv :
        // /db/a.fdb " row; its server and port are still checked.
        if (QByteArray(c.dbName).trimmed() == QByteArray(c.dbName)) {
            EXPECT_EQ(path, q(c.srvPath));
        }

        // The backup extension comes out in lower case whatever the name uses: "IDB" also gives
        // "ibk".
        EXPECT_EQ(DA_GetBackupExt(q(c.dbName)), q(c.backupExt));
    }
}

TEST(DbNames, SplitEdgeCases) {
    // Four different letters, so that joining them below shows in one comparison whether any
    // output was touched or swapped.
    QString server = QStringLiteral("s"), folder = QStringLiteral("f"), fileName = QStringLiteral("n"),
            ext = QStringLiteral("e");
    EXPECT_FALSE(DA_SplitDbName(QStringLiteral("   "), server, folder, fileName, ext));
    EXPECT_EQ(server + folder + fileName + ext, QStringLiteral("sfne"));  // untouched

    // A name without a dot leaves Ext as it was.
    ASSERT_TRUE(DA_SplitDbName(QStringLiteral("C:\\data\\dbvargo"), server, folder, fileName, ext));
    // Only the outputs the name can supply are replaced. The "e" in ext is left from the start of
    // the test, so a caller that reuses its variables must expect an old extension here.
    EXPECT_EQ(fileName, QStringLiteral("dbvargo"));
    EXPECT_EQ(ext, QStringLiteral("e"));
    EXPECT_EQ(DA_GetBackupExt(QStringLiteral("C:\\data\\dbvargo")), QStringLiteral("bk"));
    EXPECT_EQ(DA_GetBackupExt(QString()), QStringLiteral("bk"));

    QString srv, port, path;
    // Without a server part the whole name is the path and the database is local.
    EXPECT_TRUE(DA_SplitDbServer(QStringLiteral("dbvargo.idb"), srv, port, path));
    EXPECT_EQ(path, QStringLiteral("dbvargo.idb"));
    // A port makes the difference: localhost/3050 before a drive path is kept as a server, unlike
    // plain localhost in the table above.
    EXPECT_FALSE(DA_SplitDbServer(QStringLiteral("localhost/3050:C:\\x.fdb"), srv, port, path));
    EXPECT_EQ(srv, QStringLiteral("localhost"));
    EXPECT_EQ(port, QStringLiteral("3050"));
}

// Covers recognising an archive by the year at the end of its file name, building such a name, and
// getting back to the main one.
TEST(DbNames, ArchiveDatabases) {
    quint16 year = 99;
    // The year is written even when the answer is false: "db1" leaves 1 and "main" leaves 0. Its
    // value means an archive year only when the function returns true.
    EXPECT_FALSE(DA_IsArchiveDb(QStringLiteral("C:\\db\\db1.idb"), year));
    EXPECT_EQ(year, 1);
    EXPECT_FALSE(DA_IsArchiveDb(QStringLiteral("C:\\db\\main20a4.idb"), year));  // letters in the four
    EXPECT_FALSE(DA_IsArchiveDb(QStringLiteral("C:\\db\\main.idb"), year));
    EXPECT_EQ(year, 0);
    EXPECT_TRUE(DA_IsArchiveDb(QStringLiteral("C:\\db\\main2015.idb"), year));
    EXPECT_EQ(year, 2015);
    // 1998 is the first year accepted; 1997 below is read correctly but refused.
    EXPECT_TRUE(DA_IsArchiveDb(QStringLiteral("srv:/db/Main1998.fdb"), year));
    EXPECT_FALSE(DA_IsArchiveDb(QStringLiteral("C:\\db\\main1997.idb"), year));
    EXPECT_EQ(year, 1997);
    // Counted from today's date, so the upper limit is tested in whatever year the test runs: this
    // year passes, the next does not.
    const int nextYear = QDate::currentDate().year() + 1;
    EXPECT_FALSE(DA_IsArchiveDb(QStringLiteral("C:\\db\\main%1.idb").arg(nextYear), year));
    EXPECT_EQ(year, nextYear);  // stored although out of range
    EXPECT_TRUE(DA_IsArchiveDb(QStringLiteral("C:\\db\\main%1.idb").arg(nextYear - 1), year));

    // The file name and extension are turned to lower case, while the folder keeps its spelling
    // "Data".
    const QString a2015 = DA_GetArchiveDbName(QStringLiteral("C:\\Data\\MAIN.IDB"), 2015, false);
    EXPECT_EQ(a2015, QStringLiteral("C:\\Data\\main2015.idb"));
    // Given an archive name, the function replaces the year instead of adding another: main2015
    // becomes main2016, not main20152016.
    const QString a2016 = DA_GetArchiveDbName(a2015, 2016, false);
    EXPECT_EQ(a2016, QStringLiteral("C:\\Data\\main2016.idb"));
    EXPECT_EQ(DA_ArchiveDbToMainDb(a2016), QStringLiteral("C:\\Data\\main.idb"));
    // The way back removes just the year and keeps the case, and a name without a year comes back
    // unchanged.
    EXPECT_EQ(DA_ArchiveDbToMainDb(QStringLiteral("C:\\Data\\MAIN2016.IDB")),
              QStringLiteral("C:\\Data\\MAIN.IDB"));
    EXPECT_EQ(DA_ArchiveDbToMainDb(QStringLiteral("C:\\Data\\main.idb")),
              QStringLiteral("C:\\Data\\main.idb"));

    // With true as the last argument the old file name plays no part: "Main" and "x" both give the
    // fixed name with the year in it twice. Server, folder and extension are carried over.
    EXPECT_EQ(DA_GetArchiveDbName(QStringLiteral("srv:/data/Main.FDB"), 2015, true),
              QStringLiteral("srv:/data/dbnertaoh2015_2015.fdb"));
    EXPECT_EQ(DA_GetArchiveDbName(QStringLiteral("C:\\d\\x.fdb"), 2020, true),
              QStringLiteral("C:\\d\\dbnertaoh2020_2020.fdb"));
    // Years outside 1990..this year and empty names are left alone.
    EXPECT_EQ(DA_GetArchiveDbName(QStringLiteral("C:\\d\\x.fdb"), 1989, false),
              QStringLiteral("C:\\d\\x.fdb"));
    EXPECT_EQ(DA_GetArchiveDbName(QStringLiteral("C:\\d\\x.fdb"), quint16(nextYear), false),
              QStringLiteral("C:\\d\\x.fdb"));
    EXPECT_EQ(DA_GetArchiveDbName(QString(), 2015, false), QString());
}

TEST(DbNames, RelatedFiles) {
    struct Case {
        const char* dbName;
        const char* fileDb;
        const char* folderFile;  // with "dbreidx.idb"
    };
    // The file name is exchanged while server and folder stay, except that localhost before a
    // drive path is dropped, as in DA_SplitDbName. An empty name must stay empty and not turn into
    // a bare "dbfile.idb".
    for (const Case& c : {
             Case{"server:/data/x.fdb", "server:/data/dbfile.idb", "server:/data/dbreidx.idb"},
             Case{"C:\\data\\x.fdb", "C:\\data\\dbfile.idb", "C:\\data\\dbreidx.idb"},
             Case{"localhost:C:\\d\\x.fdb", "C:\\d\\dbfile.idb", "C:\\d\\dbreidx.idb"},
             Case{"srv/3050:C:\\d\\x.fdb", "srv/3050:C:\\d\\dbfile.idb", "srv/3050:C:\\d\\dbreidx.idb"},
             Case{"/var/db/dbvargo.idb", "/var/db/dbfile.idb", "/var/db/dbreidx.idb"},
             Case{"", "", ""},
         }) {
        EXPECT_EQ(DA_GetDbFileName(q(c.dbName)), q(c.fileDb)) << c.dbName;
        EXPECT_EQ(DA_GetDbFolderFile(q(c.dbName), QStringLiteral("dbreidx.idb")), q(c.folderFile))
            << c.dbName;
    }
}

TEST(DbNames, NameAfterSeparator) {
    struct Case {
        const char* text;
        const char* name;
    };
    // Slash, backslash and colon all separate, so "srv:x" gives "x". Outer blanks are cut off, and
    // a name that ends in a separator gives an empty result.
    for (const Case& c :
         {Case{"srv:/data/x.fdb", "x.fdb"}, Case{"C:\\data\\x.fdb", "x.fdb"}, Case{"srv:x", "x"},
          Case{"  x.fdb  ", "x.fdb"}, Case{"   ", ""}, Case{"C:\\data\\", ""}}) {
        EXPECT_EQ(DA_ExtractNameAfterSeparator(q(c.text)), q(c.name)) << c.text;
    }
}
