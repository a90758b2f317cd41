// The round trip of a report kind: a fixture subject exported from one main database
// and imported into an empty one gives back what the report carries.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <utility>
#include <vector>

#include "../../../framework/tests/NamedTestDb.h"
#include "BoxyTestUtil.h"

namespace tamazpet {

// One report kind of the round trip.
struct TDruh {
    // The creation script of both databases.
    QString skript;
    // The code-books of both databases.
    std::function<void(NamedTestDb&)> ciselniky;
    // The data of the source database that the report exports.
    std::function<void(NamedTestDb&)> data;
    // The kind's export of the fixture subject from the database into the file, and its
    // import of the file into the database: true when done.
    std::function<bool(const QString& pSoubor, db::Database* pDb)> exportuj;
    std::function<bool(const QString& pSoubor, db::Database* pDb)> importuj;
    // Queries that give the same value in both databases after the import, ...
    QStringList stejne;
    // ... queries that give a value in the target, ...
    QStringList neprazdne;
    // ... and queries with the value they give in the target.
    std::vector<std::pair<QString, QString>> vCili;
};

// Exports from a source database (the kind's script, code-books and data) into a file of
// pDir, imports that file into a target database (script and code-books only) and
// compares; the boxes caught by pBoxy say why an export or import failed.
void tamAZpet(const TDruh& pDruh, const QTemporaryDir& pDir, const datasetytest::Boxy& pBoxy);

}  // namespace tamazpet
