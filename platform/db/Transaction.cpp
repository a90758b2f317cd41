// Transaction of one of four kinds (see Db.h); read committed, no wait by default.
#include <algorithm>
#include <vector>

#include "Db.h"
#include "DbCore.h"
#include "DbInternal.h"
#include "Savepoint.h"

namespace db {

using namespace internal;

// The transaction is active exactly while tra is set. kind and lockTimeout are only read by
// start(), so changing them does not affect a transaction already running.
struct Transaction::Impl {
    Database* db = nullptr;
    int dbListener = 0;
    Firebird::ITransaction* tra = nullptr;
    std::map<int, Listener> listeners;
    TransactionKind kind = TransactionKind::ReadWrite;
    int lockTimeout = 10;
};

Transaction::Transaction(Database* db) : d(std::make_unique<Impl>()) {
    setDefaultDatabase(db);
}

// Work that was not committed is rolled back. Listeners hear of the ending while the handle still
// exists, and of the destruction once it is gone. A failed rollback is swallowed here, since a
// destructor must not throw, and the handle is released instead.
Transaction::~Transaction() {
    if (d->tra) {
        notifyListeners(d->listeners, Event::TransactionEnding);
        QuietStatus st;
        d->tra->rollback(&st);
        if (st.failed()) d->tra->release();
        d->tra = nullptr;
    }
    notifyListeners(d->listeners, Event::TransactionDestroyed);
    if (d->db) unregisterTransaction(*d->db, this);
}

Database* Transaction::defaultDatabase() const {
    return d->db;
}

void Transaction::setDefaultDatabase(Database* db) {
    if (db == d->db) return;
    // The handle belongs to the old database's attachment, so the switch, also to nullptr, has to
    // wait until the transaction has ended.
    if (d->tra) throw FbError(QStringLiteral("Nelze změnit databázi aktivní transakce"));
    if (d->db) unregisterTransaction(*d->db, this);
    d->db = db;
    if (d->db) registerTransaction(*d->db, this);
}

void Transaction::start() {
    if (d->tra) throw FbError(QStringLiteral("Transakce je již aktivní"));
    if (!d->db) throw FbError(QStringLiteral("Transakce nemá databázi"));
    Firebird::IAttachment* att = requireAttachment(*d->db);
    // The parameter block starts with its version byte; the access mode, isolation and lock
    // behaviour follow as tags.
    std::vector<unsigned char> tpb{isc_tpb_version3};
    switch (d->kind) {
        case TransactionKind::ReadWrite:
            // With nowait a lock conflict raises an error at once instead of blocking the caller.
            tpb.insert(tpb.end(), {isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait});
            break;
        case TransactionKind::ReadOnly:
            tpb.insert(tpb.end(), {isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait});
            break;
        case TransactionKind::Snapshot:
            // This kind only reads, and sees the database as it was at the start for its whole
            // length.
            tpb.insert(tpb.end(), {isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait});
            break;
        case TransactionKind::Wait: {
            tpb.insert(tpb.end(), {isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait});
            // The timeout is a tag, the length 4 and the seconds in four bytes, lowest first: 300
            // becomes 44, 1, 0, 0. With 0 the item is left out and the wait has no limit.
            if (d->lockTimeout > 0) {
                const quint32 t = quint32(d->lockTimeout);
                tpb.insert(tpb.end(), {isc_tpb_lock_timeout, 4, (unsigned char)(t & 0xFF),
                                       (unsigned char)((t >> 8) & 0xFF), (unsigned char)((t >> 16) & 0xFF),
                                       (unsigned char)((t >> 24) & 0xFF)});
            }
            break;
        }
    }
    StatusGuard st;
    d->tra = att->startTransaction(&st, unsigned(tpb.size()), tpb.data());
}

void Transaction::setKind(TransactionKind kind) {
    d->kind = kind;
}

TransactionKind Transaction::kind() const {
    return d->kind;
}

void Transaction::setLockTimeout(int seconds) {
    // Negative values become 0, which start() treats as no limit. The value matters only for the
    // Wait kind.
    d->lockTimeout = std::max(0, seconds);
}

int Transaction::lockTimeout() const {
    return d->lockTimeout;
}

// Listeners are told before the commit, while the handle is still valid, so they hear of the
// ending even when the commit then fails.
void Transaction::commit() {
    Firebird::ITransaction* t = requireHandle(*this);
    notifyListeners(d->listeners, Event::TransactionEnding);
    StatusGuard st;
    t->commit(&st);  // releases the handle on success; on failure the transaction stays active
    d->tra = nullptr;
}

// The handle lives on, so no ending is announced to the listeners.
void Transaction::commitRetaining() {
    StatusGuard st;
    requireHandle(*this)->commitRetaining(&st);
}

// Unlike commit(), this leaves the transaction inactive also when it throws, so a caller can start
// a new one after catching the error.
void Transaction::rollback() {
    Firebird::ITransaction* t = requireHandle(*this);
    notifyListeners(d->listeners, Event::TransactionEnding);
    QuietStatus st;
    t->rollback(&st);
    if (st.failed()) {
        // A rollback that failed (lost connection) still ends the transaction for us.
        FbError e = st.error();
        // The failed call did not give up the handle, so it is released here; the error was copied
        // out first.
        t->release();
        d->tra = nullptr;
        throw e;
    }
    d->tra = nullptr;
}

void Transaction::rollbackRetaining() {
    StatusGuard st;
    requireHandle(*this)->rollbackRetaining(&st);
}

bool Transaction::active() const {
    return d->tra != nullptr;
}

namespace {

// One statement without parameters or results in the transaction.
void executeInTransaction(Transaction& t, const QString& sql) {
    Firebird::ITransaction* tra = requireHandle(t);
    // The database cannot be null at this point: start() requires one and setDefaultDatabase()
    // refuses to change it while the transaction is active.
    Firebird::IAttachment* att = requireAttachment(*t.defaultDatabase());
    const QByteArray text = sql.toLatin1();
    StatusGuard st;
    att->execute(&st, tra, unsigned(text.size()), text.constData(), unsigned(t.defaultDatabase()->sqlDialect()),
                 nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

// A savepoint name cannot be passed as a parameter and becomes part of the SQL text, so in all
// three functions it goes through checkIdentifier() first.
void savepoint(Transaction& t, const QString& name) {
    executeInTransaction(t, QStringLiteral("SAVEPOINT ") + checkIdentifier(name));
}

void rollbackToSavepoint(Transaction& t, const QString& name) {
    executeInTransaction(t, QStringLiteral("ROLLBACK TO SAVEPOINT ") + checkIdentifier(name));
}

void releaseSavepoint(Transaction& t, const QString& name) {
    executeInTransaction(t, QStringLiteral("RELEASE SAVEPOINT ") + checkIdentifier(name));
}

namespace internal {

// Gives null for an inactive transaction; code that needs an active one calls requireHandle(),
// which throws instead.
Firebird::ITransaction* handle(const Transaction& t) {
    return t.impl()->tra;
}

Firebird::ITransaction* requireHandle(const Transaction& t) {
    if (!t.impl()->tra) throw FbError(QStringLiteral("Transakce není aktivní"));
    return t.impl()->tra;
}

// The returned id is the key for removeListener(), so the caller has to keep it.
int addListener(Transaction& t, Listener l) {
    const int id = newListenerId();
    t.impl()->listeners.emplace(id, std::move(l));
    return id;
}

void removeListener(Transaction& t, int id) {
    // An id that is unknown or already removed is ignored.
    t.impl()->listeners.erase(id);
}

}  // namespace internal
}  // namespace db
