// Demo of the data access: creates an embedded database with the parameter table
// DB$PARAM, writes the structure version and reads it back.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "DAdbParam.h"
#include "Db.h"

// Runs one round trip against a new database file and reports the outcome as the exit code: 0 when
// the text read equals the text written, 1 when it differs or a db::FbError is caught. The
// optional first argument replaces the folder, the second the version.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath() + "/dbvargo-demo";
    const QString version = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1.0.6");
    QDir().mkpath(folder);
    const QString path = folder + "/dbvargo.idb";
    // Removes the database of an earlier run, since the path is the same for each run with the
    // same folder; a missing file is no error here.
    QFile::remove(path);

    try {
        db::Database database;
        database.setDatabaseName(path);
        database.setParams({"user_name=SYSDBA", "lc_ctype=Win1250"});
        database.createDatabase(8192, "WIN1250");

        db::Transaction* tr = database.defaultTransaction();
        tr->start();
        db::Query ddl(tr);
        ddl.setSql(
            "CREATE TABLE DB$PARAM (PAR$UZIV VARCHAR(31) NOT NULL, PAR$KODPROGR VARCHAR(10) NOT NULL,"
            " PAR$SEKCE VARCHAR(31) NOT NULL, PAR$NAZEV VARCHAR(31) NOT NULL, PAR$HODNOTA VARCHAR(300),"
            " PRIMARY KEY (PAR$UZIV, PAR$KODPROGR, PAR$SEKCE, PAR$NAZEV))");
        ddl.execQuery();
        // Firebird lets other statements use a new table only once its creation is committed, so
        // this comes before the write.
        tr->commit();

        DAdbParam::WriteDbParam(&database, "", "", "DATABASE", "VERSION", version);
        // The section and name were written in upper case and are asked for in lower case, so the
        // comparison below also depends on the lookup ignoring case.
        const QString read = DAdbParam::ReadDbParam(&database, "", "", "database", "version", "", false);
        std::printf("Databáze: %s\nZapsaná verze: %s\nPřečtená verze: %s\n", qPrintable(path),
                    qPrintable(version), qPrintable(read));
        database.close();
        return read == version ? 0 : 1;
    } catch (const db::FbError& e) {
        std::fprintf(stderr, "Chyba databáze: %s\n", qPrintable(e.message()));
        return 1;
    }
}
