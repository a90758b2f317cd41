// A scope's work in a transaction that may already be running.
//
// The guard starts the transaction only when it is idle and remembers whether it did.
// The scope ends it as it chooses: commit() or commitRetaining() end the transaction
// (also one a caller had started: the scope was told to commit it); commitStarted()
// and commitRetainingStarted() end only what the guard started and leave a caller's
// transaction as it was. When an exception leaves the scope before an ending, the guard
// rolls back what it started, and only that: a transaction that was running before is
// left running, its work untouched, for its owner to end.
//
//     db::TransactionGuard guard(db.defaultTransaction());
//     db::Query q(&guard.transaction());
//     q.setSql("UPDATE T SET X = :X WHERE ID = :ID");
//     ...
//     q.execQuery();           // raises: the guard rolls back what it started
//     guard.commitRetaining(); // done: the data sets of the transaction stay open
//
// An ending finishes the guard (an exception after it rolls nothing back); an ending of a
// transaction no longer active does nothing. A scope left normally without an ending (an
// early return) leaves the transaction as it is, as a plain start would. A guard over no
// transaction (nullptr) does nothing. The endings raise FbError as the transaction's own
// do; a commit that fails leaves the guard unfinished, so the unwinding rolls back what
// it started. A rollback that fails
// while unwinding is logged in "nerta.db" and the exception in flight goes on.
#pragma once

#include "Db.h"

namespace db {

class TransactionGuard {
  public:
    explicit TransactionGuard(Transaction& t);
    explicit TransactionGuard(Transaction* t);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    Transaction& transaction() const { return *m_t; }
    bool startedHere() const { return m_started; }

    void commit();
    void commitRetaining();
    void commitStarted();           // commit when the guard started the transaction
    void commitRetainingStarted();  // commit retaining when the guard started it

  private:
    Transaction* m_t;
    bool m_started = false;
    bool m_done = false;
    int m_exceptions;
};

}  // namespace db
