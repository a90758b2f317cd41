// Savepoints of a transaction: work undone to a known point without ending the
// transaction (a step that may fail in the middle of a longer run).
//
//     db::savepoint(tr, "KROK");
//     try {
//         ...statements in tr...
//     } catch (const db::FbError&) {
//         db::rollbackToSavepoint(tr, "KROK");  // the step's work is gone, tr goes on
//     }
//     db::releaseSavepoint(tr, "KROK");
//
// savepoint() marks the present state of the active transaction (a savepoint of the
// same name is replaced); rollbackToSavepoint() undoes everything done after it, keeps
// it and drops the savepoints set later; releaseSavepoint() forgets it (and those set
// later), keeping the work. A commit or rollback, also a retaining one, ends every
// savepoint. The name must be a plain identifier (see checkIdentifier); failures,
// also an unknown name or a transaction that is not active, raise FbError.
#pragma once

#include <QString>

#include "Db.h"

namespace db {

void savepoint(Transaction& t, const QString& name);
void rollbackToSavepoint(Transaction& t, const QString& name);
void releaseSavepoint(Transaction& t, const QString& name);

}  // namespace db
