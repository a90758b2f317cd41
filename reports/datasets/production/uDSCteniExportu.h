// uDSCteniExportu: the reading transactions of one export.
//
// The export reads in the default transaction of its database and, for the partners,
// of the program's database (read committed: the rows its preparation commits are
// seen). What it finds idle it starts here and ends with a commit when it is done; a
// transaction a caller had started stays the caller's, running. Left open after the
// export, a transaction it began would hold back the engine's collection of every row
// version the later exports leave behind (the preparation's emptied table), each later
// export slower than the one before.
//
//     TCteniExportu cteni(FDb);
//     try { ...the export... } catch (...) { ... }
//     cteni.Ukonci();
//
// An exception that leaves the scope before Ukonci() rolls back what was started here.
#pragma once

#include <QString>
#include <memory>

#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"
#include "uGlobalEventHandler.h"

class TCteniExportu {
  public:
    explicit TCteniExportu(db::Database* pDb) {
        FCteni = std::make_unique<db::TransactionGuard>(pDb->defaultTransaction());
        db::Database* prostredi = TGeh::Database(false);
        if (prostredi && prostredi != pDb)
            FProstredi = std::make_unique<db::TransactionGuard>(prostredi->defaultTransaction());
    }

    // Commits what was started here; a commit that fails is reported (the export's file
    // is written by then) and the transaction rolled back.
    void Ukonci() {
        for (db::TransactionGuard* g : {FCteni.get(), FProstredi.get()}) {
            if (!g) continue;
            try {
                g->commitStarted();
            } catch (const std::exception& e) {
                RIdiro::DA_BoxWarn(QString::fromUtf8(e.what()));
                try {
                    if (g->startedHere() && g->transaction().active()) g->transaction().rollback();
                } catch (const std::exception&) {
                    // The rollback ends the transaction for us also when it fails.
                }
            }
        }
    }

  private:
    std::unique_ptr<db::TransactionGuard> FCteni, FProstredi;
};
