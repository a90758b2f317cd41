// Fuzz target: Halvern's reader of update scripts (uUpg: Upg_RunFile over
// DAScriptText's file reader and scanner), as the update reads a step script of the
// folder "sql" that the installation medium brings. The database is not connected, so
// the first statement that reaches the server ends the input (its failure is the
// expected end); what comes before it (encodings, lines, comments, literals across lines,
// SET TERM, the section switches, COMMIT, CONNECT, the end of the script) is the reader's.
#include <QDir>
#include <exception>

#include "Db.h"
#include "FuzzBoxes.h"
#include "uUpg.h"

using namespace uUpg;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    Upg_SetUnattended(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nerta_fuzz::TWorkDir logs;
    Upg_SetLogDir(logs.Path());
    // A step that failed stays failed until the next script run starts: one started
    // without a database clears the state and stops at once.
    Upg_SetDatabase(nullptr);
    try {
        Upg_RunScript(QStringLiteral("nic.sql"), QStringLiteral("0"));
    } catch (const std::exception&) {
    }
    nerta_fuzz::TInputFile in(data, size, ".sql");
    db::Database db;
    try {
        Upg_RunFile(&db, in.Path(), QStringLiteral("1.0.0_1.0.1"));
    } catch (const std::exception&) {
        // The first statement meets no database (or the file is refused).
    }
    Upg_SetLogDir(QString());
    return 0;
}
