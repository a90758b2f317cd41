// Internals of the data-access layer shared by its sources (Database, Transaction,
// Query, DataSet, Services). Not for code outside platform/db.
//
// Status handling: every OO API call takes a status; pass a `StatusGuard` (throws
// db::FbError as soon as a call fails) or a `QuietStatus` (never throws: for clean-up
// paths and destructors, look at `failed()` afterwards).
//
//     db::internal::StatusGuard st;
//     Firebird::IAttachment* att = db::internal::attachment(database);
//     Firebird::IStatement* stmt = att->prepare(&st, tra, 0, sqlText, 3, flags);
//
// Lifetime: objects that hold a Database* or Transaction* (queries, data sets) register
// a listener and drop their statements / cursors / pointers when told.
#pragma once

#include <firebird/Interface.h>

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "Db.h"

namespace db::internal {

// Calls the listeners of a map id -> callback in registration order. A listener may
// remove itself (or others) while being called: each is looked up again before its
// call and called through a copy.
template <class Callback, class... Args>
void callListeners(const std::map<int, Callback>& listeners, const Args&... args) {
    if (listeners.empty()) return;
    std::vector<int> ids;
    ids.reserve(listeners.size());
    for (const auto& entry : listeners) ids.push_back(entry.first);
    for (int id : ids) {
        auto it = listeners.find(id);
        if (it != listeners.end() && it->second) {
            Callback l = it->second;
            l(args...);
        }
    }
}

// ---------------------------------------------------------------------------
// Client library entry points

Firebird::IMaster* master();      // fb_get_master_interface(), never null
Firebird::IUtil* util();          // master()->getUtilInterface()
Firebird::IProvider* provider();  // master()->getDispatcher(), kept for the process

// ---------------------------------------------------------------------------
// Errors

// Builds the layer's exception from a Firebird status (error vector, SQLCODE, SQLSTATE,
// formatted message, object name from the string arguments of constraint errors).
FbError makeError(Firebird::IStatus* status);
FbError makeError(const intptr_t* statusVector);
[[noreturn]] void raise(Firebird::IStatus* status);
// Raises when the status holds errors; does nothing otherwise.
void check(Firebird::IStatus* status);

// Status wrapper in the style of Firebird::ThrowStatusWrapper that raises db::FbError.
// It owns its IStatus (from master()->getStatus()).
class StatusGuard : public Firebird::BaseStatusWrapper<StatusGuard> {
  public:
    StatusGuard();
    ~StatusGuard();
    StatusGuard(const StatusGuard&) = delete;
    StatusGuard& operator=(const StatusGuard&) = delete;

    static void checkException(StatusGuard* s) {
        if (s->dirty && (s->getState() & Firebird::IStatus::STATE_ERRORS)) raise(s->status);
    }
};

// Status wrapper that never throws (Firebird::CheckStatusWrapper with its own IStatus).
class QuietStatus : public Firebird::BaseStatusWrapper<QuietStatus> {
  public:
    QuietStatus();
    ~QuietStatus();
    QuietStatus(const QuietStatus&) = delete;
    QuietStatus& operator=(const QuietStatus&) = delete;

    static void checkException(QuietStatus*) {}
    bool failed() const { return dirty && (getState() & Firebird::IStatus::STATE_ERRORS); }
    FbError error() { return makeError(static_cast<Firebird::IStatus*>(this)); }
};

// ---------------------------------------------------------------------------
// Handles

// The attachment of a connected database; nullptr when not connected.
Firebird::IAttachment* attachment(const Database& db);
// The handle of an active transaction; nullptr when not active.
Firebird::ITransaction* handle(const Transaction& t);
// As above, but raise FbError ("Databáze není připojena" / "Transakce není aktivní").
Firebird::IAttachment* requireAttachment(const Database& db);
Firebird::ITransaction* requireHandle(const Transaction& t);

// Events that objects holding a Database* / Transaction* must follow.
enum class Event {
    Disconnecting,        // database: free statements, the attachment goes away
    DatabaseDestroyed,    // database: drop the pointer
    TransactionEnding,    // transaction: commit / rollback (not retaining), close cursors
    TransactionDestroyed  // transaction: drop the pointer
};
using Listener = std::function<void(Event)>;
int addListener(Database& db, Listener l);
void removeListener(Database& db, int id);
int addListener(Transaction& t, Listener l);
void removeListener(Transaction& t, int id);

// ---------------------------------------------------------------------------
// Text in the connection's character set

enum class TextCodec { Utf8, Win1250, Raw };  // Raw: NONE, OCTETS (Latin-1 bytes)
TextCodec codecFor(const QString& charset);
TextCodec codec(const Database& db);  // of the connection's "lc_ctype"
QByteArray encodeText(TextCodec c, const QString& text);
QString decodeText(TextCodec c, const char* data, size_t size);
QByteArray encodeText(const Database& db, const QString& text);
QString decodeText(const Database& db, const char* data, size_t size);

// ---------------------------------------------------------------------------
// Output columns of a prepared statement and the fetched row (for the data sets,
// which keep rows in a compact form of their own)

struct OutField {
    unsigned type = 0;  // without the null bit
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    unsigned charset = 0;
    TextCodec codec = TextCodec::Utf8;
    int charLength = 0;  // texts: characters
};
const std::vector<OutField>& outFields(const Query& q);
// The current row's message buffer; nullptr when there is no current row.
const unsigned char* rowBuffer(const Query& q);
// The value of an output column from a message buffer (as Query::value decodes it;
// blob columns as their BlobId).
QVariant decodeValue(const OutField& f, const unsigned char* data);
// The conversions of a Decimal in a QVariant (to a text, to a number), registered once per
// process; decodeValue makes sure of them before it makes a Decimal.
void registerDecimalConversions();
// True when the text of a multi-byte character set pads to bytes, not characters.
bool multiByteCharset(unsigned charset);

// Whole blob contents.
QByteArray readBlobBytes(Database& db, Transaction& t, const BlobId& id);

// A schema change (DDL) ran through this layer: cached column metadata is stale.
void schemaChanged();
quint64 schemaGeneration();

// ---------------------------------------------------------------------------
// Connection strings

// "host:path" / "host/port:path" -> server "host" / "host/port" and the path; a plain
// path (also a drive path "C:\...") -> empty server.
struct ConnectionTarget {
    QString server;
    QString path;
};
ConnectionTarget splitConnectionString(const QString& name);
// The string for IProvider::attachDatabase / attachServiceManager:
// "host:path" / "host/port:path", the plain path when server is empty.
QString joinConnectionString(const QString& server, const QString& path);

// ---------------------------------------------------------------------------
// Firebird date and time values

QDate decodeDate(ISC_DATE d);
ISC_DATE encodeDate(const QDate& d);
QTime decodeTime(ISC_TIME t);  // 1/10000 s, kept to milliseconds
ISC_TIME encodeTime(const QTime& t);
// A Prague wall time, as storedTimeZone() (DbTime.h) says.
QDateTime decodeTimestamp(const ISC_TIMESTAMP& ts);
ISC_TIMESTAMP encodeTimestamp(const QDateTime& dt);

}  // namespace db::internal
