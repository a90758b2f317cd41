// Database: one attachment through the Firebird dispatcher (embedded engine for a plain
// path, the Remote provider for "host:path").
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <map>

#include "Db.h"
#include "DbCore.h"
#include "DbInternal.h"

namespace db {

using namespace internal;

namespace {

// A line without "=" is all name and has an empty value. Names are trimmed, values are not.
QString paramName(const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return (eq < 0 ? line : line.left(eq)).trimmed();
}

// Only the first "=" separates, so a value may contain more of them: "a=b=c" gives "b=c".
QString paramValue(const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

// Listener ids are unique in the process (data sets take theirs from here too), so
// that an id never names another object's listener; safe from any thread.
int nextListenerId() {
    // The first id is 1, which leaves 0 free to mean no listener, as in
    // defaultTransactionListener.
    static std::atomic<int> id{0};
    return ++id;
}


// Reads a little-endian integer of the info buffers.
qint64 infoInt(const unsigned char* p, int len) {
    qint64 v = 0;
    for (int i = 0; i < len && i < 8; ++i) v |= qint64(p[i]) << (8 * i);
    // A set top bit in the last byte means a negative number, so 2^(8 * len) is taken off: the
    // byte FF gives 255 - 256 = -1, while E8 03 gives 1000. With 8 bytes the sign is already in
    // place.
    if (len > 0 && len < 8 && (p[len - 1] & 0x80)) v -= qint64(1) << (8 * len);
    return v;
}

}  // namespace

struct Database::Impl {
    QString name;
    QStringList params;
    // The text codec of "lc_ctype", made once for each state of the parameters (every
    // statement prepared asks for it); -1: to be made.
    mutable int textCodec = -1;
    int dialect = 3;
    bool loginPrompt = false;
    Firebird::IAttachment* att = nullptr;
    std::unique_ptr<Transaction> ownTransaction;
    std::unique_ptr<Transaction> updateTransaction;
    Transaction* defaultTransaction = nullptr;  // set by setDefaultTransaction, not owned
    // 0 while no listener is set on defaultTransaction; otherwise the id needed to remove it.
    int defaultTransactionListener = 0;
    std::vector<Transaction*> transactions;  // transactions whose default database this is
    std::map<int, Listener> listeners;

    // Attachment info: one integer item.
    qint64 infoInteger(unsigned char item) const;
    // Runs a one-column select in a short read-only transaction of its own.
    QStringList selectTexts(const char* sql, const Database& db) const;
    // Rolls back active transactions, frees statements of the listeners, detaches.
    void disconnect(bool drop);
};

// ---------------------------------------------------------------------------

Database::Database() : d(std::make_unique<Impl>()) {
    d->ownTransaction = std::make_unique<Transaction>(this);
    d->updateTransaction = std::make_unique<Transaction>(this);
}

Database::~Database() {
    try {
        // Called directly and not through close(), so afterDisconnect does not run during
        // destruction.
        d->disconnect(false);
    } catch (...) {
        // A failing drop of the connection must not escape a destructor.
    }
    notifyListeners(d->listeners, Event::DatabaseDestroyed);
    // The listener holds a raw pointer to Impl. Left in place, it would write through that pointer
    // if the transaction were destroyed after this object.
    if (d->defaultTransaction && d->defaultTransactionListener)
        removeListener(*d->defaultTransaction, d->defaultTransactionListener);
    d->updateTransaction.reset();
    d->ownTransaction.reset();
    // Transactions that still point here lose their database.
    const auto remaining = d->transactions;
    // The loop walks a copy, so it stays valid if unregisterTransaction edits the original list
    // meanwhile.
    for (Transaction* t : remaining) t->setDefaultDatabase(nullptr);
}

void Database::setDatabaseName(const QString& name) {
    d->name = name;
}

QString Database::databaseName() const {
    return d->name;
}

QString Database::databaseFile() const {
    return splitConnectionString(d->name).path;
}

QString Database::serverName() const {
    return splitConnectionString(d->name).server;
}

bool Database::isRemote() const {
    return !serverName().isEmpty();
}

void Database::setParams(const QStringList& lines) {
    d->params = lines;
    // lc_ctype may have changed, so codec() has to work out the text codec again.
    d->textCodec = -1;
}

QStringList Database::params() const {
    return d->params;
}

QString Database::param(const QString& name) const {
    for (const QString& line : d->params)
        if (paramName(line).compare(name, Qt::CaseInsensitive) == 0) return paramValue(line);
    return {};
}

// Replaces the first line of that name, which is the one param() reads, or appends a new one.
// Names match without regard to case. removeParam, in contrast, drops every line of the name.
void Database::setParam(const QString& name, const QString& value) {
    const QString line = name + QLatin1Char('=') + value;
    d->textCodec = -1;
    for (QString& l : d->params) {
        if (paramName(l).compare(name, Qt::CaseInsensitive) == 0) {
            l = line;
            return;
        }
    }
    d->params.append(line);
}

void Database::removeParam(const QString& name) {
    d->textCodec = -1;
    d->params.erase(std::remove_if(d->params.begin(), d->params.end(),
                                   [&](const QString& l) {
                                       return paramName(l).compare(name, Qt::CaseInsensitive) == 0;
                                   }),
                    d->params.end());
}

void Database::setSqlDialect(int dialect) {
    d->dialect = dialect;
}

int Database::sqlDialect() const {
    return d->dialect;
}

void Database::setLoginPrompt(bool on) {
    d->loginPrompt = on;
}

bool Database::loginPrompt() const {
    return d->loginPrompt;
}

// Both buildDpb and codec() take the character set from here, so the connection and the decoding
// of its texts agree as long as the parameters stay unchanged while connected. A missing or blank
// lc_ctype means UTF8.
QString Database::charset() const {
    const QString cs = param(QStringLiteral("lc_ctype")).trimmed().toUpper();
    return cs.isEmpty() ? QStringLiteral("UTF8") : cs;
}

// ---------------------------------------------------------------------------
// Connecting

namespace {

// DPB from the parameter lines. The file name and the other texts of the DPB go in
// UTF-8 (isc_dpb_utf8_filename), whatever the connection's character set.
std::vector<unsigned char> buildDpb(const Database& db, int dialect, int pageSize,
                                    const QString& defaultCharset) {
    // pageSize tells the two uses apart: open() passes 0 and createDatabase a positive size, and
    // the tags for a new database are written only for the latter.
    StatusGuard st;
    Firebird::IXpbBuilder* dpb = util()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0);
    auto cleanup = qScopeGuard([&] { dpb->dispose(); });
    const TextCodec c = TextCodec::Utf8;
    dpb->insertTag(&st, isc_dpb_utf8_filename);
    // A plain path is the engine in process, never a server through the loopback.
    if (!db.isRemote()) dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");

    auto addText = [&](unsigned char tag, const QString& value) {
        // An absent parameter leaves its tag out instead of sending an empty text.
        if (value.isEmpty()) return;
        const QByteArray bytes = encodeText(c, value);
        dpb->insertBytes(&st, tag, bytes.constData(), unsigned(bytes.size()));
    };
    addText(isc_dpb_user_name, db.param(QStringLiteral("user_name")));
    addText(isc_dpb_password, db.param(QStringLiteral("password")));
    addText(isc_dpb_sql_role_name, db.param(QStringLiteral("sql_role_name")));
    const QByteArray cs = db.charset().toLatin1();
    dpb->insertString(&st, isc_dpb_lc_ctype, cs.constData());
    dpb->insertInt(&st, isc_dpb_sql_dialect, dialect);
    // "force_write=0" or "=1": the database's forced writes, kept in its header.
    const QString forced = db.param(QStringLiteral("force_write")).trimmed();
    // Other texts, also an empty one, send no tag and leave the stored setting as it is.
    if (forced == QLatin1String("0") || forced == QLatin1String("1"))
        dpb->insertInt(&st, isc_dpb_force_write, forced.toInt());
    if (pageSize > 0) {
        dpb->insertInt(&st, isc_dpb_page_size, pageSize);
        if (!defaultCharset.isEmpty()) {
            const QByteArray dcs = defaultCharset.trimmed().toUpper().toLatin1();
            dpb->insertString(&st, isc_dpb_set_db_charset, dcs.constData());
        }
    }
    // The buffer belongs to the builder, so its bytes are copied into the vector before cleanup
    // disposes of it.
    const unsigned char* buf = dpb->getBuffer(&st);
    return std::vector<unsigned char>(buf, buf + dpb->getBufferLength(&st));
}

}  // namespace

void Database::open() {
    if (connected()) return;
    if (d->name.trimmed().isEmpty()) throw FbError(QStringLiteral("Není zadána databáze"));
    const std::vector<unsigned char> dpb = buildDpb(*this, d->dialect, 0, {});
    const QByteArray file = d->name.trimmed().toUtf8();
    StatusGuard st;
    d->att = provider()->attachDatabase(&st, file.constData(), unsigned(dpb.size()), dpb.data());
    // att is set before the hook runs, so the hook can already use the connection. If it throws,
    // the connection stays open.
    if (afterConnect) afterConnect(*this);
}

void Database::createDatabase(int pageSize, const QString& defaultCharset) {
    if (connected()) throw FbError(QStringLiteral("Databáze je již připojena"));
    if (d->name.trimmed().isEmpty()) throw FbError(QStringLiteral("Není zadána databáze"));
    // A size of 0 or below becomes 8192. The positive number is also what makes buildDpb write the
    // page size and the character set.
    const std::vector<unsigned char> dpb =
        buildDpb(*this, d->dialect, pageSize > 0 ? pageSize : 8192, defaultCharset);
    const QByteArray file = d->name.trimmed().toUtf8();
    StatusGuard st;
    d->att = provider()->createDatabase(&st, file.constData(), unsigned(dpb.size()), dpb.data());
    if (afterConnect) afterConnect(*this);
}

// Shared by close(), dropDatabase() and the destructor. The order matters: transactions end and
// listeners are told while the attachment is still there, and only then is att cleared and the
// attachment given up.
void Database::Impl::disconnect(bool drop) {
    if (!att) return;
    // Transactions first: their cursors and the transactions themselves.
    const auto trs = transactions;
    // A copy is walked, so the list may change during a rollback. Only FbError is swallowed;
    // another exception ends the disconnect with att still set.
    for (Transaction* t : trs) {
        if (!t->active()) continue;
        try {
            t->rollback();
        } catch (const FbError&) {
            // The connection may already be lost; the handle is released below anyway.
        }
    }
    notifyListeners(listeners, Event::Disconnecting);

    Firebird::IAttachment* a = att;
    att = nullptr;
    if (drop) {
        StatusGuard st;
        try {
            a->dropDatabase(&st);  // releases the attachment on success
        } catch (...) {
            // Only the attachment is put back; the rollbacks and the notice to the listeners are
            // not undone.
            att = a;  // still attached: the database stays as it was
            throw;
        }
        return;
    }
    QuietStatus st;
    a->detach(&st);
    // A successful detach releases the interface itself, so release() is needed only after a
    // failure, for instance on a lost connection. The failure is not reported.
    if (st.failed()) a->release();
}

void Database::close() {
    if (!connected()) return;
    d->disconnect(false);
    if (afterDisconnect) afterDisconnect(*this);
}

// Not being connected is an error here, while close() ignores it. If the drop fails, the exception
// passes through and afterDisconnect is not called.
void Database::dropDatabase() {
    if (!connected()) throw FbError(QStringLiteral("Databáze není připojena"));
    d->disconnect(true);
    if (afterDisconnect) afterDisconnect(*this);
}

bool Database::connected() const {
    return d->att != nullptr;
}

void Database::setConnected(bool on) {
    if (on)
        open();
    else
        close();
}

Transaction* Database::defaultTransaction() const {
    return d->defaultTransaction ? d->defaultTransaction : d->ownTransaction.get();
}

Transaction* Database::defaultUpdateTransaction() const {
    return d->updateTransaction.get();
}

void Database::setDefaultTransaction(Transaction* t) {
    // The old listener goes first, since its id and its transaction are overwritten below.
    if (d->defaultTransaction && d->defaultTransactionListener)
        removeListener(*d->defaultTransaction, d->defaultTransactionListener);
    d->defaultTransactionListener = 0;
    // The own transaction is stored as null, which makes defaultTransaction() return it. It needs
    // no listener, because this object owns it.
    d->defaultTransaction = (t == d->ownTransaction.get()) ? nullptr : t;
    if (d->defaultTransaction) {
        Impl* impl = d.get();
        d->defaultTransactionListener = addListener(*d->defaultTransaction, [impl](Event e) {
            // When the foreign transaction is destroyed first, defaultTransaction() falls back to
            // the own one, and the cleared fields keep the destructor from touching a dead object.
            if (e == Event::TransactionDestroyed) {
                impl->defaultTransaction = nullptr;
                impl->defaultTransactionListener = 0;
            }
        });
    }
}

// ---------------------------------------------------------------------------
// Information

qint64 Database::Impl::infoInteger(unsigned char item) const {
    if (!att) throw FbError(QStringLiteral("Databáze není připojena"));
    const unsigned char items[] = {item, isc_info_end};
    unsigned char buf[64] = {};
    StatusGuard st;
    att->getInfo(&st, sizeof(items), items, sizeof(buf), buf);
    // The reply is a chain of item byte, two-byte length and value. The item followed by 04 00 and
    // 0D 00 00 00 returns 13; other items are stepped over by their length. The bound leaves room
    // for the three header bytes. If the item is not found, the result is 0.
    for (const unsigned char* p = buf; p < buf + sizeof(buf) - 3 && *p != isc_info_end;) {
        const unsigned char it = *p++;
        const int len = int(infoInt(p, 2));
        p += 2;
        if (it == item) return infoInt(p, len);
        p += len;
    }
    return 0;
}

QStringList Database::Impl::selectTexts(const char* sql, const Database& db) const {
    if (!att) throw FbError(QStringLiteral("Databáze není připojena"));
    StatusGuard st;
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                 isc_tpb_nowait};
    Firebird::ITransaction* tra = att->startTransaction(&st, sizeof(tpb), tpb);
    QStringList out;
    Firebird::IResultSet* rs = nullptr;
    Firebird::IMessageMetadata* meta = nullptr;
    // Frees whatever is still open when an exception leaves the function. close and commit release
    // their objects on success, so rs and tra are set to null afterwards to avoid a second
    // release; meta is released here in either case.
    auto cleanup = qScopeGuard([&] {
        QuietStatus q;
        if (rs) rs->close(&q);
        if (meta) meta->release();
        if (tra) tra->rollback(&q);
    });
    rs = att->openCursor(&st, tra, 0, sql, unsigned(dialect), nullptr, nullptr, nullptr, nullptr, 0);
    meta = rs->getMetadata(&st);
    const unsigned len = meta->getMessageLength(&st);
    const unsigned off = meta->getOffset(&st, 0);
    const unsigned nullOff = meta->getNullOffset(&st, 0);
    // The lowest bit of an SQL type marks a nullable column. It is removed so that the comparison
    // with SQL_VARYING works for nullable columns too.
    const unsigned type = meta->getType(&st, 0) & ~1u;
    const unsigned size = meta->getLength(&st, 0);
    std::vector<unsigned char> row(len);
    const TextCodec c = codec(db);
    while (rs->fetchNext(&st, row.data()) == Firebird::IStatus::RESULT_OK) {
        // A nonzero indicator means NULL. Such rows are left out, so the list can be shorter than
        // the result set.
        if (*reinterpret_cast<short*>(row.data() + nullOff)) continue;
        const char* p = reinterpret_cast<const char*>(row.data() + off);
        // VARYING data starts with a two-byte length. A fixed-length text fills its whole size
        // with trailing blanks, which trimmed() removes below.
        QString v = type == SQL_VARYING ? decodeText(c, p + 2, *reinterpret_cast<const unsigned short*>(p))
                                        : decodeText(c, p, size);
        out.append(v.trimmed());
    }
    rs->close(&st);
    rs = nullptr;
    tra->commit(&st);
    tra = nullptr;
    return out;
}

QString Database::connectedUser() const {
    const QStringList r = d->selectTexts("SELECT CURRENT_USER FROM RDB$DATABASE", *this);
    return r.isEmpty() ? QString() : r.front().toUpper();
}

QString Database::serverVersion() const {
    if (!d->att) throw FbError(QStringLiteral("Databáze není připojena"));
    const unsigned char items[] = {isc_info_firebird_version, isc_info_end};
    unsigned char buf[512] = {};
    StatusGuard st;
    d->att->getInfo(&st, sizeof(items), items, sizeof(buf), buf);
    if (buf[0] != isc_info_firebird_version) return {};
    const int len = int(infoInt(buf + 1, 2));
    const unsigned char* p = buf + 3;
    // After the item byte and the two-byte length, p is at the count and p[1] is the length of the
    // first text. A reply too short for both, or a count of 0, gives an empty version. The text
    // length is capped at len - 2 to stay within the reply.
    if (len < 2 || p[0] < 1) return {};
    // count, then length-prefixed texts; the first one is the server's.
    const int n = std::min<int>(p[1], len - 2);
    return QString::fromLatin1(reinterpret_cast<const char*>(p + 2), n);
}

int Database::odsMajorVersion() const {
    return int(d->infoInteger(isc_info_ods_version));
}

int Database::odsMinorVersion() const {
    return int(d->infoInteger(isc_info_ods_minor_version));
}

// Gives one entry for each attachment, so a user connected twice appears twice, and this
// connection is listed too.
QStringList Database::attachedUsers() const {
    // System attachments (cache writer, garbage collector) have MON$SYSTEM_FLAG = 1.
    return d->selectTexts(
        "SELECT MON$USER FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 ORDER BY MON$ATTACHMENT_ID", *this);
}

// ---------------------------------------------------------------------------
// Internals for the rest of the layer

namespace internal {

TextCodec codec(const Database& db) {
    const Database::Impl* d = db.impl();
    if (d->textCodec < 0) d->textCodec = int(codecFor(db.charset()));
    return TextCodec(d->textCodec);
}

// Returns null when not connected; requireAttachment throws instead, for callers that cannot go on
// without a connection.
Firebird::IAttachment* attachment(const Database& db) {
    return db.impl()->att;
}

Firebird::IAttachment* requireAttachment(const Database& db) {
    if (!db.impl()->att) throw FbError(QStringLiteral("Databáze není připojena"));
    return db.impl()->att;
}

int addListener(Database& db, Listener l) {
    const int id = nextListenerId();
    db.impl()->listeners.emplace(id, std::move(l));
    return id;
}

void removeListener(Database& db, int id) {
    db.impl()->listeners.erase(id);
}

void registerTransaction(Database& db, Transaction* t) {
    auto& v = db.impl()->transactions;
    // A repeated registration changes nothing, so disconnect meets each transaction once.
    if (std::find(v.begin(), v.end(), t) == v.end()) v.push_back(t);
}

void unregisterTransaction(Database& db, Transaction* t) {
    auto& v = db.impl()->transactions;
    v.erase(std::remove(v.begin(), v.end(), t), v.end());
}

void notifyListeners(const std::map<int, Listener>& listeners, Event e) { callListeners(listeners, e); }

int newListenerId() {
    return nextListenerId();
}

}  // namespace internal
}  // namespace db
