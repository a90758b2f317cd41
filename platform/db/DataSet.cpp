// Buffered data set: the rows of a select statement fetched on demand and held in
// memory, with a cursor, an edit buffer and the caller's insert / update / delete /
// refresh statements.
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <new>
#include <utility>

#include "DataSetImpl.h"
#include "DataSetValues.h"
#include "DbCore.h"

namespace db {

namespace {

Q_LOGGING_CATEGORY(lcDataSet, "nerta.db")

// The message of a failure caught while rows were fetched.
QString failureText(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const FbError& fb) {
        return fb.message();
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler has to stand before that one;
        // otherwise the text about missing memory would be unreachable.
        return QStringLiteral("Pro načtení řádků není dost paměti.");
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
        return QStringLiteral("neznámá chyba");
    }
}

// In a statement ":OLD_ID" stands for the value field ID had before the edit. bind() and
// keyFields() both strip this prefix, ignoring case, to get at the field name.
const QString kOldPrefix = QStringLiteral("OLD_");

// Atomic, so that it can be raised and read from different threads. A number remembered from
// schemaGeneration() stops matching once schemaChanged() has run.
std::atomic<quint64> g_schemaGeneration{1};

// Tells a blob that is still only an id from one whose content has already been read. The content
// is held as bytes or text in the same slot.
bool isBlobId(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<BlobId>();
}

}  // namespace

namespace internal {

void schemaChanged() {
    ++g_schemaGeneration;
}

quint64 schemaGeneration() {
    return g_schemaGeneration.load();
}

Qt::Alignment fieldAlignment(FieldType type) {
    switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
        case FieldType::Float:
        case FieldType::Double:
        case FieldType::Numeric:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

}  // namespace internal

// ---------------------------------------------------------------------------
// Helpers

void DataSet::Impl::notifyListeners(Change c, int row) {
    internal::callListeners(listeners, c, row);
}

// The state is stored before listeners are told, so they see the new one. open(), close(), post()
// and the insert branch of cancel() assign state directly instead, because they send StateChanged
// at a point of their own choosing among other notifications.
void DataSet::Impl::setState(DataSetState s) {
    if (state == s) return;
    state = s;
    notify(Change::StateChanged, cur);
}

void DataSet::Impl::throwInactive() const {
    throw FbError(QStringLiteral("Data nejsou otevřena."));
}

Transaction* DataSet::Impl::requireTransaction() const {
    if (!tr) throw FbError(QStringLiteral("Data nemají transakci."));
    return tr;
}

// Without an update transaction the statements that write run in the select transaction; with
// neither set this throws.
Transaction* DataSet::Impl::writeTransaction() const {
    return updTr ? updTr : requireTransaction();
}

void DataSet::Impl::startOnDemand(Transaction* t) const {
    // Left open for the data set's cursor.
    if (autoStart && t && !t->active()) t->start();
}

// Surrounding blanks and letter case do not matter. When two fields share a name the first one
// wins, and -1 means that there is none.
int DataSet::Impl::fieldIndex(const QString& n0) const {
    const QString n = n0.trimmed();
    // Names of another length never compare equal, also ignoring case.
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.size() == n.size() && fields[i].name.compare(n, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

int DataSet::Impl::requireField(const QString& n) const {
    const int i = fieldIndex(n);
    if (i < 0) throw FbError(QStringLiteral("Pole %1 neexistuje.").arg(n));
    return i;
}

void DataSet::Impl::checkIndex(int index) const {
    if (index < 0 || index >= int(fields.size()))
        throw FbError(QStringLiteral("Pole s pořadím %1 neexistuje.").arg(index));
}

// Prefix for error messages: a data set named ORDERS gives "ORDERS.InsertQuery", an unnamed one
// just "InsertQuery".
QString DataSet::Impl::raiser(const char* statement) const {
    return name.isEmpty() ? QString::fromLatin1(statement)
                          : name + QLatin1Char('.') + QString::fromLatin1(statement);
}

// view lists the physical rows that pass the filter in ascending order, which the binary search
// relies on. With view {0, 2, 5}, physical row 2 is view row 1 and physical row 3 gives -1.
// Without a filter both numberings are the same.
int DataSet::Impl::viewRowOfPhys(int p) const {
    if (p < 0) return -1;
    if (!filterOn) return p;
    auto it = std::lower_bound(view.begin(), view.end(), p);
    return it != view.end() && *it == p ? int(it - view.begin()) : -1;
}

// ---------------------------------------------------------------------------
// Rows

QVariant DataSet::Impl::resolveBlob(QVariant v, int index) const {
    // A value that is not a blob id passes through untouched, so the caller need not test first.
    // index must be that of a server column, since layout is read at the same position as fields.
    if (!isBlobId(v)) return v;
    Transaction* t = requireTransaction();
    if (!t->active() || !t->defaultDatabase())
        throw FbError(QStringLiteral("Blob nelze číst bez aktivní transakce"));
    QByteArray bytes = internal::readBlobBytes(*t->defaultDatabase(), *t, v.value<BlobId>());
    // Text blobs are decoded with the codec of their column; other blobs stay raw bytes.
    if (fields[size_t(index)].type == FieldType::BlobText) {
        const internal::OutField& f = layout[size_t(index)];
        return internal::decodeText(f.codec, bytes.constData(), size_t(bytes.size()));
    }
    return bytes;
}

// Turns a compact row into one held as a vector of values and returns that vector for writing. A
// row already held is returned as it is. The slots of calculated fields start out empty, as the
// loop fills just the server columns.
QVector<QVariant>& DataSet::Impl::materialize(int physRow) const {
    auto& r = const_cast<DsRecord&>(records[size_t(physRow)]);
    if (!r.held) {
        // The values are gathered in a separate vector first: rawValue() works from r, which must
        // not be switched over until the last column has been read.
        QVector<QVariant> v(qsizetype(fields.size()));
        for (int i = 0; i < serverFields; ++i) v[i] = rawValue(r, i);
        r.vals = std::move(v);
        r.held = true;
        r.raw = nullptr;
        // viewRaw pairs view rows with pointers to compact data, and storedValue() prefers those.
        // Left in place, they would keep showing the row as it was before a change to its values.
        viewRaw.clear();
    }
    return r.vals;
}

QVariant DataSet::Impl::recordValue(int physRow, int index) const {
    const DsRecord& r = records[size_t(physRow)];
    // Only a blob field holds a blob's id (a value set into another field is converted):
    // the value of any other field is the stored one as it is.
    if (index >= serverFields || !fields[size_t(index)].isBlob) return rawValue(r, index);
    QVariant v = rawValue(r, index);
    // The content replaces the id inside the record, so the next read of this blob needs no
    // database and still works after the transaction has ended.
    if (isBlobId(v)) {
        v = resolveBlob(v, index);
        materialize(physRow)[index] = v;
    }
    return v;
}

// Reads the record and ignores the edit buffer, which is what lets oldValue() return the value
// from before an edit. Without a current row the result is an invalid QVariant.
QVariant DataSet::Impl::storedValue(int index) const {
    if (cur < 0 || cur >= count()) return {};
    const int p = phys(cur);
    // A linked detail's compact row comes with its view row (no record to look up).
    if (filterOn && size_t(cur) < viewRaw.size()) {
        const auto& [row, raw] = viewRaw[size_t(cur)];
        if (row == p && raw) return memValue(raw, index);
    }
    return recordValue(p, index);
}

QVector<QVariant> DataSet::Impl::recordValues(int physRow, bool resolveBlobs) const {
    // A row held as values is shared as it is, unless a blob of it is still to be read.
    const DsRecord& r = records[size_t(physRow)];
    if (r.held && r.vals.size() == qsizetype(fields.size())) {
        bool blob = false;
        // With resolveBlobs off the loop ends at once, and ids are handed out as they are. Callers
        // that just bind, filter or build keys thus avoid reading blob contents.
        for (int i = 0; resolveBlobs && i < serverFields && !blob; ++i) blob = isBlobId(r.vals.at(i));
        if (!blob) return r.vals;
    }
    QVector<QVariant> out(qsizetype(fields.size()));
    for (int i = 0; i < int(fields.size()); ++i)
        out[i] = resolveBlobs ? recordValue(physRow, i) : rawValue(records[size_t(physRow)], i);
    return out;
}

// Appends up to n rows from the cursor and returns how many were added. Rows skipped as already
// held do not count towards n. On a failure the rows stored so far stay, the message is kept in
// fetchFailure and the exception goes on to the caller.
int DataSet::Impl::fetchRows(int n) {
    if (!cursor || exhausted) return 0;
    const int first = int(records.size());
    int got = 0;
    try {
        while (got < n) {
            // On from the row stored last only now that another is wanted: the n rows
            // asked for cost n fetches, not one more to see whether any follow.
            if (cursorOnStored) {
                // The executed query already stands on its first row. For n = 2 the loop stores
                // that row, steps once, stores the second and leaves the cursor on it; the step to
                // the third is made by the next call.
                cursorOnStored = false;
                cursor->next();
            }
            if (cursor->eof()) break;
            storeRow(records, *arena, *cursor);
            cursorOnStored = true;
            // The new row is stored first because keyText() reads from records. post() leaves keys
            // in insertedKeys while the cursor is open, as the select may still deliver the record
            // just inserted.
            if (!insertedKeys.isEmpty() && insertedKeys.contains(keyText(int(records.size()) - 1, keyFields()))) {
                // A record this data set inserted and already holds.
                records.pop_back();
                // cursorOnStored is still set, so the next round steps past this row instead of
                // storing it again.
                continue;
            }
            // While consecutive holds, the id of row i is baseId + i, and physOfBookmark() finds
            // rows by subtraction. With baseId 100 the third row must have id 102; a row that
            // breaks the sequence ends that shortcut.
            if (consecutive && records.back().id != baseId + Bookmark(records.size()) - 1) invalidateIds();
            if (rowByIdValid) rowById[records.back().id] = int(records.size()) - 1;
            ++got;
        }
    } catch (...) {
        // The rows not fetched are lost with the cursor: the set is not complete.
        fetchFailure = failureText(std::current_exception());
        dropCursor();
        throw;
    }
    // The end shows up here when the loop ran into it. If the last row wanted was also the last
    // one of the select, the cursor still stands on it and exhausted stays false until another
    // fetch is tried.
    if (cursor->eof()) dropCursor();
    if (got) {
        // Just the new rows are tested, in ascending order, so view stays sorted. The filter is
        // given blob ids, not blob contents.
        if (filterOn) {
            for (int p = first; p < int(records.size()); ++p)
                if (!filter || filter(*self, recordValues(p, false))) view.push_back(p);
        }
        notify(Change::RowsFetched, filterOn ? viewRowOfPhys(first) : first);
    }
    return got;
}

// Ends fetching but leaves the rows already stored. insertedKeys serve to recognise rows still to
// come, so they go with the cursor. Calling this again without a cursor does no more than repeat
// the resets.
void DataSet::Impl::dropCursor() {
    exhausted = true;
    cursorOnStored = false;
    insertedKeys.clear();
    if (cursor) {
        cursor->close();
        cursor.reset();
    }
}

// row counts in the current view. A filter can reject a whole batch, hence the loop. With 100 rows
// present, a batch of 50 and row 250 wanted, the first request is max(50, 151) = 151 rows. A
// negative row fetches nothing and gives false.
bool DataSet::Impl::fetchUpTo(int row) {
    while (row >= count() && !exhausted) {
        if (fetchRows(std::max(batch, row - count() + 1)) == 0) break;
    }
    return row >= 0 && row < count();
}

void DataSet::Impl::fetchRest(bool resolveBlobs) {
    while (!exhausted) fetchRows(1 << 20);
    // Contents are read after the last row has arrived. recordValue() is called below for its side
    // effect: it puts the content into the record in place of the id.
    if (!resolveBlobs) return;
    bool blobs = false;
    for (int i = 0; i < serverFields; ++i) blobs = blobs || fields[size_t(i)].isBlob;
    if (!blobs) return;
    for (int p = 0; p < int(records.size()); ++p)
        for (int i = 0; i < serverFields; ++i)
            if (fields[size_t(i)].isBlob) recordValue(p, i);
}

// With consecutive ids the position is plain arithmetic: baseId 500 and bookmark 507 give row 7.
// Otherwise a map from id to row is built at the first lookup; fetchRows() and insertPhys() add
// appended rows to it as long as it is valid. -1 means that no row has this bookmark.
int DataSet::Impl::physOfBookmark(Bookmark b) const {
    if (b < 0) return -1;
    if (consecutive) {
        const qint64 p = b - baseId;
        return p >= 0 && p < qint64(records.size()) ? int(p) : -1;
    }
    if (!rowByIdValid) {
        rowById.clear();
        rowById.reserve(records.size());
        for (size_t i = 0; i < records.size(); ++i) rowById[records[i].id] = int(i);
        rowByIdValid = true;
    }
    auto it = rowById.find(b);
    return it == rowById.end() ? -1 : it->second;
}

// ---------------------------------------------------------------------------
// Statements

void DataSet::Impl::calculate(QVector<QVariant>& values) {
    // Calculated fields take the slots from serverFields upwards. They are emptied first, so a
    // field the handler leaves alone ends up empty rather than with an earlier result.
    if (fields.size() == size_t(serverFields)) return;
    for (size_t i = size_t(serverFields); i < fields.size(); ++i) values[qsizetype(i)] = QVariant();
    if (!self->onCalcFields) return;
    // While calcValues is set, value() and setValue() work on this vector instead of the current
    // record. The former pointer is put back by a destructor, so nested calls and a throwing
    // handler both leave it right.
    QVector<QVariant>* saved = calcValues;
    calcValues = &values;
    struct Restore {
        Impl* d;
        QVector<QVariant>* saved;
        ~Restore() { d->calcValues = saved; }
    } restore{this, saved};
    self->onCalcFields(*self);
}

// A parameter of a switched-on condition wins over one set by setParam(), and the first condition
// that has the name decides. An unknown name gives an invalid QVariant.
QVariant DataSet::Impl::selectParam(const QString& n) const {
    const QString u = n.toUpper();
    if (conditionsOn)
        for (const DsCondition& c : conditions)
            for (auto it = c.params.cbegin(); it != c.params.cend(); ++it)
                if (it.key().compare(u, Qt::CaseInsensitive) == 0) return it.value();
    return params.value(u);
}

// The conditions are added one after another, each to the text that the previous one produced.
// selectSql itself is not changed.
QString DataSet::Impl::runSql() const {
    QString sql = selectSql;
    if (conditionsOn)
        for (const DsCondition& c : conditions) sql = addWhereCondition(sql, c.text);
    return sql;
}

// Binds the parameters of a modify / refresh statement: ":NAME" takes the new value
// of field NAME, ":OLD_NAME" the value the record had when it was read; a name that
// is no field takes the select statement's parameter of that name, else NULL.
void DataSet::Impl::bind(Query& q, const QVector<QVariant>& now, const QVector<QVariant>& old) const {
    for (const QString& n : q.paramNames()) {
        QVariant v;
        const int fi = fieldIndex(n);
        // Field names are tried before the prefix. If there is a field really called OLD_PRICE,
        // ":OLD_PRICE" takes its new value and not the old value of PRICE.
        if (fi >= 0) {
            v = now.value(fi);
        } else if (n.startsWith(kOldPrefix, Qt::CaseInsensitive) && fieldIndex(n.mid(kOldPrefix.size())) >= 0) {
            v = old.value(fieldIndex(n.mid(kOldPrefix.size())));
        } else {
            v = selectParam(n);
        }
        q.setParam(n, v);
    }
}

// Runs the refresh statement and copies the columns it returns into values.
bool DataSet::Impl::reread(QVector<QVariant>& values, const QVector<QVariant>& now,
                           const QVector<QVariant>& old) {
    // The statement runs in the select transaction, even when the record was written through the
    // update transaction.
    Transaction* t = requireTransaction();
    startOnDemand(t);
    Query q(t);
    try {
        q.setSql(refreshSql);
        bind(q, now, old);
        q.execQuery();
    } catch (FbError& e) {
        e.setRaiserName(raiser("RefreshQuery"));
        throw;
    }
    // No row means that the record was not found. values is then unchanged, and the caller decides
    // what to do with the record it holds.
    if (q.eof()) {
        q.close();
        return false;
    }
    for (int c = 0; c < q.fieldCount(); ++c) {
        const int fi = fieldIndex(q.fieldInfo(c).name);
        // Returned columns that match no server field are ignored. Calculated fields are not
        // copied but worked out again below from the new values.
        if (fi >= 0 && fi < serverFields) values[fi] = q.value(c);
    }
    q.close();
    calculate(values);
    return true;
}

// ---------------------------------------------------------------------------
// Opening (the column list: DataSetFields.cpp)

// Fields the modify statements use as ":OLD_..." (the key of the record); failing
// that, the fields that the refresh statement selects by.
std::vector<int> DataSet::Impl::keyFields() const {
    // The delete, update and refresh statements are tried in this order, and the first one with
    // usable ":OLD_..." names decides. "DELETE FROM T WHERE ID = :OLD_ID" gives the index of ID
    // alone. An empty result means that rows cannot be recognised: refresh() then restores no
    // bookmarks and post() remembers no inserted key.
    std::vector<int> keys;
    auto add = [&](int fi) {
        if (fi >= 0 && fi < serverFields && std::find(keys.begin(), keys.end(), fi) == keys.end()) keys.push_back(fi);
    };
    for (const QString* sql : {&deleteSql, &updateSql, &refreshSql}) {
        if (sql->trimmed().isEmpty()) continue;
        // A name that is itself a field is skipped, in line with bind(), which gives such a name
        // the new value.
        for (const QString& n : parseParams(*sql).names)
            if (n.startsWith(kOldPrefix, Qt::CaseInsensitive) && fieldIndex(n) < 0)
                add(fieldIndex(n.mid(kOldPrefix.size())));
        if (!keys.empty()) return keys;
    }
    if (!refreshSql.trimmed().isEmpty())
        for (const QString& n : parseParams(refreshSql).names) add(fieldIndex(n));
    return keys;
}

// Joins the key values into one text for use in a hash or set, with a marker before each value. An
// integer 7 followed by the string "AB  " becomes \x01 "V7" \x01 "SAB". Texts are comparable just
// when they were built from the same key list in the same order.
QString DataSet::Impl::keyTextOf(const QVector<QVariant>& values, const std::vector<int>& keys) {
    QString s;
    for (int k : keys) {
        const QVariant& v = values.at(k);
        if (!v.isValid() || v.isNull()) {
            s += QStringLiteral("\x01N");
        } else if (v.metaType() == QMetaType::fromType<Decimal>()) {
            s += QStringLiteral("\x01D") + v.value<Decimal>().toString();
        } else if (v.metaType() == QMetaType::fromType<QByteArray>()) {
            s += QStringLiteral("\x01B") + QString::fromLatin1(v.toByteArray().toHex());
        } else if (v.metaType() == QMetaType::fromType<QString>()) {
            // Trailing blanks are cut so that a CHAR value padded by the server matches the
            // shorter text that was entered.
            QString t = v.toString();
            while (t.endsWith(QLatin1Char(' '))) t.chop(1);
            s += QStringLiteral("\x01S") + t;
        } else {
            s += QStringLiteral("\x01V") + v.toString();
        }
    }
    return s;
}

// Just the key columns are read; the other slots stay empty. The vector has full width because
// keyTextOf() addresses it by field index.
QString DataSet::Impl::keyText(int physRow, const std::vector<int>& keys) const {
    QVector<QVariant> values(qsizetype(fields.size()));
    for (int k : keys) values[k] = rawValue(records[size_t(physRow)], k);
    return keyTextOf(values, keys);
}

// ---------------------------------------------------------------------------
// Cursor

void DataSet::Impl::moveTo(int row) {
    // Clamps to the rows that exist once fetching has been tried: with 10 rows in all, a move to
    // row 99 ends at 9, and an empty set gives -1. Listeners hear of it only if the position
    // changed; bof, eof and the scroll handlers are left to the caller.
    const int old = cur;
    if (row >= count()) ensureRow(row);
    cur = count() == 0 ? -1 : std::clamp(row, 0, count() - 1);
    if (cur != old) notify(Change::ScrollPosition, cur);
}

// updateRecord() comes first because its handlers may still put values into the edit buffer, which
// sets modified. A new record that nobody changed is cancelled here and so disappears.
void DataSet::Impl::leaveEditing() {
    self->updateRecord();
    if (modified)
        self->post();
    else
        self->cancel();
}

// beforeScroll runs after the check for browse mode, and not at all while scrollLock is held.
void DataSet::Impl::beforeMove() {
    requireActive();
    checkBrowseMode();
    if (scrollLock == 0 && self->beforeScroll) self->beforeScroll(*self);
}

void DataSet::Impl::afterMove() {
    if (scrollLock == 0) self->doAfterScroll();
}

// physPos is the place in records, viewRow the place in the filtered view; the two must agree so
// that view stays ascending. The new row enters the view without being put to the filter.
void DataSet::Impl::insertPhys(int physPos, DsRecord r, int viewRow) {
    if (physPos == int(records.size())) {
        // At the end: the rows held keep their places, bookmarks and hashes.
        if (consecutive && r.id != baseId + Bookmark(records.size())) invalidateIds();
        if (rowByIdValid) rowById[r.id] = physPos;
        records.push_back(std::move(r));
        textCache.clear();
    } else {
        records.insert(size_t(physPos), std::move(r));
        rowsChanged();
    }
    if (filterOn) {
        // Rows behind the new one move up by one before it is listed. Inserting at physical row 2
        // and view row 1 turns view {0, 2, 5} into {0, 3, 6} and then into {0, 2, 3, 6}.
        for (int& p : view)
            if (p >= physPos) ++p;
        view.insert(view.begin() + viewRow, physPos);
    }
}

void DataSet::Impl::erasePhys(int physPos) {
    records.erase(size_t(physPos));
    rowsChanged();
    if (filterOn) {
        // The search has to come before the renumbering, since view still holds the old positions.
        // Erasing physical row 2 from {0, 2, 3, 6} leaves {0, 3, 6}, which becomes {0, 2, 5}.
        auto it = std::lower_bound(view.begin(), view.end(), physPos);
        if (it != view.end() && *it == physPos) view.erase(it);
        for (int& p : view)
            if (p > physPos) --p;
    }
}

// The new record is a real row from the start, placed before view row `row`, or at the end when
// row equals the count. It holds nulls until post() copies the edit buffer into it, and cancel()
// takes it out again.
void DataSet::Impl::beginInsert(int row) {
    requireActive();
    checkBrowseMode();
    if (!memory && insertSql.trimmed().isEmpty())
        throw FbError(QStringLiteral("Do dat nelze vkládat: chybí příkaz pro vložení záznamu."));
    DsRecord r;
    r.id = nextId++;
    r.vals = nullValues();
    r.held = true;
    row = std::clamp(row, 0, count());
    const int physPos = row < count() ? phys(row) : int(records.size());
    // Saved before cur changes, so that cancel() can go back to the record that was current.
    insertFrom = cur;
    insertPhys(physPos, std::move(r), row);
    cur = row;
    bof = eof = false;
    editBuf = nullValues();
    if (memory) memBeginInsert();
    calculate(editBuf);
    // Cleared after the buffer has been prepared, so initial values do not count as a change.
    // Values set later in onNewRecord do, since setValue() sets the flag.
    modified = false;
    notify(Change::RecordInserted, row);
    notify(Change::ScrollPosition, cur);
    // Insert state must be set before onNewRecord runs, because setValue() refuses values outside
    // editing.
    setState(DataSetState::Insert);
    if (self->onNewRecord) {
        try {
            self->onNewRecord(*self);
        } catch (...) {
            // A handler that fails takes the new row away again, so the caller is back in browse
            // mode when the exception arrives.
            self->cancel();
            throw;
        }
    }
}

// ---------------------------------------------------------------------------

DataSet::DataSet(Transaction* t) : d(std::make_unique<Impl>()) {
    d->self = this;
    setTransaction(t);
}

// Neither transaction is owned, so they are just left. Their listeners hold a bare pointer to the
// Impl and must be removed before it is gone. Master and details are unlinked in both directions
// for the same reason. close() is not called, so its handlers and notifications do not run.
DataSet::~DataSet() {
    if (d->master) {
        auto& v = d->master->d->details;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    for (DataSet* detail : d->details) detail->d->master = nullptr;
    d->cursor.reset();
    if (d->tr && d->trListener) internal::removeListener(*d->tr, d->trListener);
    if (d->updTr && d->updTrListener) internal::removeListener(*d->updTr, d->updTrListener);
}

void DataSet::setName(const QString& name) {
    d->name = name;
}

QString DataSet::name() const {
    return d->name;
}

Transaction* DataSet::transaction() const {
    return d->tr;
}

void DataSet::setTransaction(Transaction* t) {
    if (t == d->tr) return;
    if (d->tr && d->trListener) internal::removeListener(*d->tr, d->trListener);
    d->tr = t;
    d->trListener = 0;
    if (t) {
        // The listener captures the Impl pointer, not the DataSet. It stays valid because both the
        // destructor and a later setTransaction() remove the listener.
        Impl* impl = d.get();
        d->trListener = internal::addListener(*t, [impl](internal::Event e) {
            if (e == internal::Event::TransactionEnding) {
                // The cursor ends with the transaction: the rows it still holds are
                // fetched first, and blobs read, so that nothing is lost.
                if (impl->cursor) {
                    try {
                        impl->fetchRest(true);
                    } catch (...) {
                        // The transaction ends all the same; the set keeps the rows it
                        // has and says that it is not complete (allFetched, fetchFailure).
                        if (impl->fetchFailure.isEmpty()) impl->fetchFailure = failureText(std::current_exception());
                        impl->dropCursor();
                        qCWarning(lcDataSet).noquote()
                            << QStringLiteral("Data %1: zbylé řádky se před koncem transakce nepodařilo načíst, "
                                              "načteno jen %2: %3")
                                   .arg(impl->name.isEmpty() ? QStringLiteral("(bez názvu)") : impl->name)
                                   .arg(impl->records.size())
                                   .arg(impl->fetchFailure);
                    }
                }
            } else if (e == internal::Event::TransactionDestroyed) {
                // The cursor is released before the pointer is cleared. Setting trListener to 0
                // keeps the destructor from removing a listener from a transaction that no longer
                // exists.
                impl->dropCursor();
                impl->tr = nullptr;
                impl->trListener = 0;
            }
        });
    }
}

Transaction* DataSet::updateTransaction() const {
    return d->updTr;
}

void DataSet::setUpdateTransaction(Transaction* t) {
    if (t == d->updTr) return;
    if (d->updTr && d->updTrListener) internal::removeListener(*d->updTr, d->updTrListener);
    d->updTr = t;
    d->updTrListener = 0;
    if (t) {
        Impl* impl = d.get();
        // The end of this transaction needs no handling, as the cursor runs in the select
        // transaction. Once it is destroyed, writeTransaction() falls back to that one.
        d->updTrListener = internal::addListener(*t, [impl](internal::Event e) {
            if (e == internal::Event::TransactionDestroyed) {
                impl->updTr = nullptr;
                impl->updTrListener = 0;
            }
        });
    }
}

void DataSet::setAutoStart(bool on) {
    d->autoStart = on;
}

bool DataSet::autoStart() const {
    return d->autoStart;
}

Database* DataSet::database() const {
    return d->tr ? d->tr->defaultDatabase() : nullptr;
}

// An open data set keeps its rows; the new text is used by the next open() or refresh().
void DataSet::setSelectSql(const QString& sql) {
    d->selectSql = sql;
}
QString DataSet::selectSql() const {
    return d->selectSql;
}
void DataSet::setInsertSql(const QString& sql) {
    d->insertSql = sql;
}
QString DataSet::insertSql() const {
    return d->insertSql;
}
void DataSet::setUpdateSql(const QString& sql) {
    d->updateSql = sql;
}
QString DataSet::updateSql() const {
    return d->updateSql;
}
void DataSet::setDeleteSql(const QString& sql) {
    d->deleteSql = sql;
}
QString DataSet::deleteSql() const {
    return d->deleteSql;
}
void DataSet::setRefreshSql(const QString& sql) {
    d->refreshSql = sql;
}
QString DataSet::refreshSql() const {
    return d->refreshSql;
}

// Names are stored in upper case without the colon, so " :id " and "ID" are the same parameter and
// a second value replaces the first. The select sees the value at the next open() or refresh(),
// while bind() picks it up for the next statement it serves.
void DataSet::setParam(const QString& name, const QVariant& value) {
    QString n = name.trimmed().toUpper();
    if (n.startsWith(QLatin1Char(':'))) n = n.mid(1);
    d->params.insert(n, value);
}

// Returns the value a statement would get, so a parameter of an active condition hides one of the
// same name set here.
QVariant DataSet::param(const QString& name) const {
    QString n = name.trimmed().toUpper();
    if (n.startsWith(QLatin1Char(':'))) n = n.mid(1);
    return d->selectParam(n);
}

// Taken from the text with active conditions included; a name used several times is listed once,
// at its first place.
QStringList DataSet::paramNames() const {
    QStringList out;
    for (const QString& n : parseParams(d->runSql()).names)
        if (!out.contains(n)) out << n;
    return out;
}

QString DataSet::effectiveSelectSql() const {
    return d->runSql();
}

// Both names are checked as identifiers because post() puts the generator name into the SQL text,
// where a parameter cannot stand. An empty field name switches the generator off and clears its
// name too.
void DataSet::setKeyGenerator(const QString& fieldName, const QString& generatorName) {
    if (!fieldName.trimmed().isEmpty()) {
        checkIdentifier(fieldName.trimmed());
        checkIdentifier(generatorName.trimmed());
    }
    d->keyGenField = fieldName.trimmed();
    d->keyGenName = fieldName.trimmed().isEmpty() ? QString() : generatorName.trimmed();
}

QString DataSet::keyGeneratorField() const {
    return d->keyGenField;
}

QString DataSet::keyGeneratorName() const {
    return d->keyGenName;
}

// ---------------------------------------------------------------------------
// Open / close

void DataSet::open() {
    if (d->active) return;
    if (d->memory) {
        createDataSet();
        return;
    }
    Transaction* t = d->requireTransaction();
    d->startOnDemand(t);
    // The select is run into a local query first. If it fails, nothing of the closed data set has
    // been touched yet.
    auto q = std::make_unique<Query>(t);
    try {
        q->setSql(d->runSql());
        q->prepare();
        for (const QString& n : q->paramNames()) q->setParam(n, d->selectParam(n));
        q->execQuery();
    } catch (FbError& e) {
        e.setRaiserName(d->raiser("SelectQuery"));
        throw;
    }
    std::vector<DataSetField> server = d->buildFields(*q);
    d->setFields(std::move(server));
    // Names and types of the select's columns are remembered so that refresh() can tell whether
    // the fields may stay as they are.
    d->columns.clear();
    d->columns.reserve(size_t(q->fieldCount()));
    for (int c = 0; c < q->fieldCount(); ++c) d->columns.push_back({q->fieldInfo(c).name, q->fieldInfo(c).type});
    d->setLayout(internal::outFields(*q));
    d->records.clear();
    d->textCache.clear();
    d->arena = std::make_unique<internal::RowArena>();
    d->cursor = std::move(q);
    d->exhausted = false;
    d->cursorOnStored = false;
    d->fetchFailure.clear();
    // physOfBookmark() measures from baseId, so it has to be taken before the first row is stored.
    d->baseId = d->nextId;
    d->consecutive = true;
    d->rowByIdValid = false;
    d->view.clear();
    d->filterOn = false;
    d->filterWanted = false;
    try {
        ++d->controlsLock;  // the first rows come with Opened, not as RowsFetched
        // The lock is released at the end of the try block, also when fetching throws, and so
        // before the Opened notification below.
        struct Unlock {
            Impl* d;
            ~Unlock() { --d->controlsLock; }
        } unlock{d.get()};
        d->fetchRows(d->batch);
    } catch (...) {
        // active has not been set yet, so removing the cursor, rows and fields is enough to be
        // closed again.
        d->dropCursor();
        d->records.clear();
        d->fields.clear();
        d->serverFields = 0;
        throw;
    }
    d->cur = d->records.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->records.empty();
    // Set after the first batch and before the notifications, so listeners find an open data set
    // positioned on its first row. The filter is switched on after Opened, and afterOpen already
    // sees the filtered rows.
    d->active = true;
    d->state = DataSetState::Browse;
    d->notify(Change::Opened, d->cur);
    d->notify(Change::StateChanged, d->cur);
    if (d->filter) setFiltered(true);
    if (afterOpen) afterOpen(*this);
    d->afterMove();
}

// beforeClose still sees the open data. A record being edited is dropped without being posted.
// Field settings and the definitions of a memory set are saved before fields is cleared, and
// Closed is sent when everything is already empty.
void DataSet::close() {
    if (!d->active) return;
    if (beforeClose) beforeClose(*this);
    d->keepSettings();
    if (d->memory) d->memDefs.assign(d->fields.begin(), d->fields.begin() + d->serverFields);
    d->editBuf.clear();
    d->modified = false;
    d->dropCursor();
    d->records.clear();
    d->textCache.clear();
    d->arena.reset();
    d->view.clear();
    d->filterOn = false;
    d->filterWanted = false;
    d->linked = false;
    d->dropHashes();
    d->fields.clear();
    d->serverFields = 0;
    d->columns.clear();
    d->setLayout({});
    d->cur = -1;
    d->bof = d->eof = true;
    d->active = false;
    d->state = DataSetState::Inactive;
    d->notify(Change::Closed, -1);
    d->notify(Change::StateChanged, -1);
    // Runs over a copy, because the handlers called while details close may change the list.
    for (DataSet* detail : std::vector<DataSet*>(d->details)) {
        if (detail->d->memory)
            detail->d->followMaster();  // a memory detail stays open and shows nothing
        else
            detail->close();
    }
}

bool DataSet::active() const {
    return d->active;
}

DataSetState DataSet::state() const {
    return d->state;
}

void DataSet::setFetchBatch(int rows) {
    // At least one row: with a batch of 0, open() would fetch nothing and take the set for an
    // empty one.
    d->batch = std::max(1, rows);
}

int DataSet::fetchBatch() const {
    return d->batch;
}

void DataSet::fetchAll() {
    // A failure during this call comes out of fetchRest() directly. The check after it covers an
    // earlier failure, when there is no cursor left to fail but rows are still absent.
    if (d->active) d->fetchRest(false);
    if (d->active && !d->fetchFailure.isEmpty())
        throw FbError(QStringLiteral("Data nejsou načtena celá: %1").arg(d->fetchFailure));
}

int DataSet::fetchedCount() const {
    return d->count();
}

bool DataSet::allFetched() const {
    // exhausted is also set when fetching broke off, so it does not prove completeness without an
    // empty fetchFailure.
    return d->exhausted && d->fetchFailure.isEmpty();
}

QString DataSet::fetchFailure() const {
    return d->fetchFailure;
}

int DataSet::fetchMore(int n) {
    if (!d->active || n <= 0) return 0;
    return d->fetchRows(n);
}

// ---------------------------------------------------------------------------
// Fields

int DataSet::fieldCount() const {
    return int(d->fields.size());
}

const DataSetField& DataSet::field(int index) const {
    d->checkIndex(index);
    return d->fields[size_t(index)];
}

DataSetField& DataSet::field(int index) {
    d->checkIndex(index);
    return d->fields[size_t(index)];
}

int DataSet::fieldIndex(const QString& name) const {
    return d->fieldIndex(name);
}

void DataSet::addCalculatedField(const QString& name, FieldType type, int size, const QString& displayName) {
    if (d->active) throw FbError(QStringLiteral("Počítané pole %1 lze přidat jen k zavřeným datům.").arg(name));
    for (const DataSetField& c : d->calcDefs)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            throw FbError(QStringLiteral("Pole %1 již existuje.").arg(name));
    DataSetField f;
    f.name = name.trimmed().toUpper();
    f.displayName = displayName.trimmed().isEmpty() ? name.trimmed() : displayName.trimmed();
    f.type = type;
    f.size = size;
    f.calculated = true;
    f.kind = FieldKind::Calculated;
    // setValue() refuses this field while a record is edited; it accepts it from onCalcFields,
    // where calcValues is set.
    f.readOnly = true;
    d->calcDefs.push_back(f);
}

// ---------------------------------------------------------------------------
// Values

QVariant DataSet::value(int index) const {
    d->checkIndex(index);
    // Three sources in order of priority: the record being calculated, the edit buffer, the stored
    // row. During onCalcFields a read must see the record the handler was called for, which need
    // not be the current one.
    if (d->calcValues) return d->calcValues->value(index);
    if (d->editing()) {
        QVariant v = d->editBuf.value(index);
        if (isBlobId(v) && index < d->serverFields) {
            v = d->resolveBlob(v, index);
            // The content stays in the edit buffer, so it is read once, and post() then binds the
            // content instead of the id.
            d->editBuf[index] = v;
        }
        return v;
    }
    return d->storedValue(index);
}

QVariant DataSet::value(const QString& name) const {
    return value(d->requireField(name));
}

QVector<QVariant> DataSet::recordValues() const {
    const int n = int(d->fields.size());
    if (d->calcValues || d->editing()) {
        QVector<QVariant> out(n);
        for (int i = 0; i < n; ++i) out[i] = value(i);
        return out;
    }
    if (d->cur < 0 || d->cur >= d->count()) return QVector<QVariant>(n);
    return d->recordValues(d->phys(d->cur), true);
}

// Reads a field of any view row without moving the cursor, fetching up to that row if needed. For
// the current row under edit the value comes from the edit buffer. A row that does not exist gives
// an invalid QVariant.
QVariant DataSet::Impl::valueAtOther(int row, int index) {
    checkIndex(index);
    if (row < 0 || !ensureRow(row)) return {};
    if (row == cur && editing()) return self->value(index);
    return recordValue(phys(row), index);
}

QVariant DataSet::oldValue(int index) const {
    d->checkIndex(index);
    return d->storedValue(index);
}

// Covers both an invalid QVariant, as an unset field has, and a typed null.
bool DataSet::isNull(const QString& name) const {
    const QVariant v = value(name);
    return !v.isValid() || v.isNull();
}

QString DataSet::asString(const QString& name) const {
    return internal::valueText(value(name));
}

qint64 DataSet::asInt64(const QString& name) const {
    return internal::valueInt64(value(name));
}

void DataSet::setValue(int index, const QVariant& v) {
    d->checkIndex(index);
    const DataSetField& f = d->fields[size_t(index)];
    if (d->calcValues) {
        // onCalcFields fills the calculated fields of the record it is given.
        if (!f.calculated) throw FbError(QStringLiteral("Pole %1 není počítané.").arg(f.name));
        (*d->calcValues)[index] = internal::convertValue(f, v);
        return;
    }
    if (!d->editing())
        throw FbError(QStringLiteral("Hodnotu pole %1 lze měnit jen při úpravě záznamu.").arg(f.name));
    if (f.readOnly || f.calculated) throw FbError(QStringLiteral("Pole %1 je jen pro čtení.").arg(f.name));
    // An id given to a blob field is kept as it is, which is how setBlob() passes on a blob
    // already written. Other values are converted to the type of the field, and a memory set uses
    // its own conversion.
    d->editBuf[index] =
        d->memory ? d->memConvert(index, v) : (isBlobId(v) && f.isBlob ? v : internal::convertValue(f, v));
    // Set even if the new value equals the old one, so leaveEditing() will then post.
    d->modified = true;
    d->calculate(d->editBuf);
    d->notify(Change::RecordChanged, d->cur);
}

void DataSet::setValue(const QString& name, const QVariant& v) {
    setValue(d->requireField(name), v);
}

bool DataSet::modified() const {
    return d->editing() && d->modified;
}

// Sends the blob to out without storing it in the record, unlike value(). A null field writes
// nothing. Content already held is written from memory, text as UTF-8.
void DataSet::readBlob(int index, QIODevice& out) const {
    d->checkIndex(index);
    QVariant v;
    if (d->editing()) {
        v = d->editBuf.value(index);
    } else if (d->cur >= 0 && d->cur < d->count()) {
        v = d->rawValue(d->records[size_t(d->phys(d->cur))], index);
    }
    if (internal::isNullValue(v)) return;
    if (isBlobId(v)) {
        db::readBlob(*d->requireTransaction(), v.value<BlobId>(), out);
        return;
    }
    const QByteArray bytes = v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
    if (out.write(bytes) != bytes.size()) throw FbError(QStringLiteral("Blob nelze zapsat: %1").arg(out.errorString()));
}

void DataSet::setBlob(int index, QIODevice& in) {
    d->checkIndex(index);
    if (!d->fields[size_t(index)].isBlob) throw FbError(QStringLiteral("Pole %1 není blob.").arg(d->fields[size_t(index)].name));
    // The blob is written to the database here, not in post(); the edit buffer receives its id. It
    // goes through the same transaction that post() uses for the statement referring to it.
    Transaction* t = d->writeTransaction();
    d->startOnDemand(t);
    setValue(index, QVariant::fromValue(writeBlob(*t, in)));
}

// ---------------------------------------------------------------------------
// Editing

void DataSet::insert() {
    // The new record goes before the current one, or to row 0 of an empty set.
    d->beginInsert(d->cur < 0 ? 0 : d->cur);
}

void DataSet::append() {
    d->requireActive();
    d->checkBrowseMode();
    // The remaining rows have to be in memory first, as the new record goes behind the last of
    // them.
    d->fetchRest(false);
    d->beginInsert(d->count());
}

void DataSet::edit() {
    d->requireActive();
    if (d->editing()) return;
    if (isEmpty()) {
        insert();
        return;
    }
    if (!d->memory && d->updateSql.trimmed().isEmpty())
        throw FbError(QStringLiteral("Data nelze upravovat: chybí příkaz pro úpravu záznamu."));
    // Changes go to this copy; the stored row keeps the old values that ":OLD_..." parameters and
    // oldValue() need. Blob contents are read now.
    d->editBuf = d->recordValues(d->phys(d->cur), true);
    d->modified = false;
    d->setState(DataSetState::Edit);
}

// Lets listeners and onUpdateRecord pass pending input into the edit buffer. When leaveEditing()
// goes on to post(), this runs twice for the same record, so a handler must stand being repeated.
void DataSet::updateRecord() {
    if (!d->editing()) return;
    d->notify(Change::UpdateRecord, d->cur);
    if (onUpdateRecord) onUpdateRecord(*this);
}

void DataSet::post() {
    d->requireActive();
    if (!d->editing()) throw FbError(QStringLiteral("Data nejsou v režimu úprav."));
    // Outside the try block, so a failure here does not reach onPostError. Up to the point where
    // the edit buffer is copied into the record, a failing post leaves the data set in its edit
    // state with the entered values.
    updateRecord();
    try {
        if (beforePost) beforePost(*this);
        if (d->memory) {
            d->memPost();
            if (afterPost) afterPost(*this);
            return;
        }
        const bool inserting = d->state == DataSetState::Insert;
        const QString& sql = inserting ? d->insertSql : d->updateSql;
        if (sql.trimmed().isEmpty())
            throw FbError(inserting ? QStringLiteral("Do dat nelze vkládat: chybí příkaz pro vložení záznamu.")
                                    : QStringLiteral("Data nelze upravovat: chybí příkaz pro úpravu záznamu."));
        const int p = d->phys(d->cur);
        Transaction* wt = d->writeTransaction();
        d->startOnDemand(wt);
        if (inserting && !d->keyGenField.isEmpty()) {
            const int fi = d->fieldIndex(d->keyGenField);
            // A key that was already filled in is kept; the generator is asked only for a null
            // one. GEN_ID with step 1 raises the generator and returns the new number, and
            // RDB$DATABASE supplies exactly one row.
            if (fi >= 0 && internal::isNullValue(d->editBuf.value(fi))) {
                Query g(wt);
                try {
                    g.setSql(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(checkIdentifier(d->keyGenName)));
                    g.execQuery();
                } catch (FbError& e) {
                    e.setRaiserName(d->raiser("InsertQuery"));
                    throw;
                }
                d->editBuf[fi] = internal::convertValue(d->fields[size_t(fi)], g.value(0));
                g.close();
            }
        }
        // Taken while the record still holds what was read; the refresh statement below needs
        // these values after the record has been overwritten.
        const QVector<QVariant> oldValues = inserting ? d->editBuf : d->recordValues(p, false);
        {
            Query q(wt);
            try {
                q.setSql(sql);
                // A new record has no old values: ":OLD_..." are its new ones.
                d->bind(q, d->editBuf, oldValues);
                q.execQuery();
            } catch (FbError& e) {
                e.setRaiserName(d->raiser(inserting ? "InsertQuery" : "UpdateQuery"));
                throw;
            }
            // An UPDATE whose key matches no row is no error for the server, so the row count is
            // checked here. Other kinds of statement used for updating pass without this check.
            if (!inserting && q.statementType() == StatementType::Update && q.rowsAffected() == 0) {
                FbError e(QStringLiteral(
                    "Záznam nebyl uložen: v databázi již neexistuje nebo byl změněn jiným uživatelem."));
                e.setRaiserName(d->raiser("UpdateQuery"));
                throw e;
            }
            // RETURNING values (keys from triggers and generators) into the record.
            if (q.fieldCount() > 0 && !q.eof()) {
                for (int c = 0; c < q.fieldCount(); ++c) {
                    const int fi = d->fieldIndex(q.fieldInfo(c).name);
                    if (fi >= 0 && fi < d->serverFields) {
                        bool ok = true;
                        const QVariant v = internal::convertValue(d->fields[size_t(fi)], q.value(c), &ok);
                        // A returned value that cannot be converted to the field's type leaves the
                        // entered one in place.
                        if (ok) d->editBuf[fi] = v;
                    }
                }
                d->calculate(d->editBuf);
            }
        }
        // The open cursor may still deliver this record, and fetchRows() skips it by this key. The
        // key is built after the RETURNING values are in, so it includes numbers assigned by the
        // server.
        if (inserting && !d->exhausted) {
            const std::vector<int> keys = d->keyFields();
            if (!keys.empty()) d->insertedKeys.insert(Impl::keyTextOf(d->editBuf, keys));
        }
        // Written: the edit buffer becomes the record, re-read when a refresh statement is set
        // (values the server or its triggers filled in).
        d->textCache.clear();
        QVector<QVariant>& rec = d->materialize(p);
        rec = d->editBuf;
        d->editBuf.clear();
        d->modified = false;
        // Assigned directly, so listeners are told only after the refresh below and see the final
        // values once.
        d->state = DataSetState::Browse;
        std::exception_ptr refreshError;
        if (!d->refreshSql.trimmed().isEmpty()) {
            try {
                QVector<QVariant> values = rec;
                const QVector<QVariant> now = values;
                if (d->reread(values, now, inserting ? now : oldValues)) d->materialize(p) = std::move(values);
            } catch (...) {
                // The record is already written, so a failed refresh must not keep the data set in
                // editing. The exception waits until listeners have been told, then passes through
                // onPostError; afterPost is not called in that case.
                refreshError = std::current_exception();
            }
        }
        d->notify(Change::StateChanged, d->cur);
        d->notify(Change::RecordChanged, d->cur);
        if (refreshError) std::rethrow_exception(refreshError);
    } catch (const std::exception& e) {
        if (onPostError) onPostError(*this, e);
        throw;
    }
    if (afterPost) afterPost(*this);
}

void DataSet::cancel() {
    if (!d->editing()) return;
    const bool inserting = d->state == DataSetState::Insert;
    d->editBuf.clear();
    d->modified = false;
    if (inserting) {
        const int row = d->cur;
        d->erasePhys(d->phys(row));
        // Back to the record that was current before insert() / append().
        const int back = d->insertFrom < 0 ? row : d->insertFrom;
        d->cur = d->count() == 0 ? -1 : std::clamp(back, 0, d->count() - 1);
        d->bof = d->eof = d->count() == 0;
        d->state = DataSetState::Browse;
        d->notify(Change::RecordRemoved, row);
        d->notify(Change::ScrollPosition, d->cur);
        d->notify(Change::StateChanged, d->cur);
    } else {
        d->setState(DataSetState::Browse);
        d->notify(Change::RecordChanged, d->cur);
    }
    if (afterCancel) afterCancel(*this);
}

void DataSet::remove() {
    d->requireActive();
    // A record not yet posted exists only here, so removing it is the same as cancelling it.
    if (d->state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (isEmpty()) throw FbError(QStringLiteral("Záznam nelze smazat: data jsou prázdná."));
    if (d->memory) {
        if (beforeDelete) beforeDelete(*this);
        d->memRemove(d->cur);
        if (afterDelete) afterDelete(*this);
        d->afterMove();
        return;
    }
    if (d->deleteSql.trimmed().isEmpty())
        throw FbError(QStringLiteral("Záznam nelze smazat: chybí příkaz pro smazání záznamu."));
    if (beforeDelete) beforeDelete(*this);
    const int row = d->cur;
    {
        Transaction* wt = d->writeTransaction();
        d->startOnDemand(wt);
        Query q(wt);
        try {
            q.setSql(d->deleteSql);
            // The stored values serve as both new and old ones, so ":ID" and ":OLD_ID" bind the
            // same value. Changes pending in the edit buffer are not used.
            const QVector<QVariant> values = d->recordValues(d->phys(row), false);
            d->bind(q, values, values);
            q.execQuery();
        } catch (FbError& e) {
            e.setRaiserName(d->raiser("DeleteQuery"));
            throw;
        }
    }
    d->editBuf.clear();
    d->modified = false;
    // Reached only when the statement has succeeded; otherwise the row stays where it was.
    d->erasePhys(d->phys(row));
    // The next record moves into the freed place. Deleting row 49 of 50 fetched rows leaves none
    // there, so one more fetch is tried before falling back to row 48.
    if (row >= d->count()) d->ensureRow(row);
    d->cur = d->count() == 0 ? -1 : std::min(row, d->count() - 1);
    d->bof = d->count() == 0;
    d->eof = d->count() == 0;
    d->notify(Change::RecordRemoved, row);
    d->notify(Change::ScrollPosition, d->cur);
    d->setState(DataSetState::Browse);
    if (afterDelete) afterDelete(*this);
    d->afterMove();
}

void DataSet::refresh() {
    d->requireActive();
    d->checkBrowseMode();
    if (d->memory) {
        // The rows are the data: nothing to read again.
        d->notify(Change::Refreshed, d->cur);
        for (DataSet* detail : std::vector<DataSet*>(d->details)) detail->d->followMaster();
        return;
    }
    Transaction* t = d->requireTransaction();
    d->startOnDemand(t);
    // The new select runs before the old rows are dropped; if it fails, the data set is still as
    // it was.
    auto q = std::make_unique<Query>(t);
    try {
        q->setSql(d->runSql());
        q->prepare();
        for (const QString& n : q->paramNames()) q->setParam(n, d->selectParam(n));
        q->execQuery();
    } catch (FbError& e) {
        e.setRaiserName(d->raiser("SelectQuery"));
        throw;
    }
    std::vector<Impl::ColumnKey> cols;
    for (int c = 0; c < q->fieldCount(); ++c) cols.push_back({q->fieldInfo(c).name, q->fieldInfo(c).type});
    const bool sameColumns = cols == d->columns;

    // The old rows' keys, to give found records their bookmarks back.
    const std::vector<int> keys = sameColumns ? d->keyFields() : std::vector<int>{};
    const Bookmark current = bookmark();
    const int oldRow = d->cur;
    const int oldFetched = int(d->records.size());
    QHash<QString, Bookmark> byKey;
    QString currentKey;
    if (!keys.empty()) {
        for (int p = 0; p < int(d->records.size()); ++p) {
            const QString k = d->keyText(p, keys);
            // Where two old rows have the same key, the later one's bookmark replaces the earlier
            // one's.
            byKey.insert(k, d->records[size_t(p)].id);
            if (d->records[size_t(p)].id == current) currentKey = k;
        }
    }
    if (!sameColumns) {
        // Another column list (the select was changed): new fields.
        d->keepSettings();
        d->setFields(d->buildFields(*q));
        d->columns = std::move(cols);
    }
    d->setLayout(internal::outFields(*q));
    d->dropCursor();
    d->records.clear();
    d->textCache.clear();
    d->arena = std::make_unique<internal::RowArena>();
    d->cursor = std::move(q);
    d->exhausted = false;
    d->cursorOnStored = false;
    d->fetchFailure.clear();
    d->baseId = d->nextId;
    d->consecutive = true;
    d->rowByIdValid = false;
    const bool wasFiltered = d->filterOn;
    // Rebuilding works on physical rows, so the filter is off until applyFilter() makes a new
    // view.
    d->filterOn = false;
    d->view.clear();
    const int saveLock = d->controlsLock;
    d->controlsLock = saveLock + 1;  // no RowsFetched while rebuilding
    try {
        // At least as many rows as before, so that a user far down the list does not find it
        // shortened.
        d->fetchRows(std::max(oldFetched, d->batch));
    } catch (...) {
        d->controlsLock = saveLock;
        throw;
    }
    // Bookmarks back for the rows found again; fetch on until the current one is back.
    QSet<Bookmark> used;
    bool currentFound = false;
    int from = 0;
    // Goes on past the first fetch until the current record turns up. If that record no longer
    // exists, this fetches the select to its end. Without keys currentKey is empty, and one round
    // is enough.
    for (;;) {
        for (int p = from; p < int(d->records.size()) && !keys.empty(); ++p) {
            const QString k = d->keyText(p, keys);
            auto it = byKey.constFind(k);
            // used keeps a bookmark from being given to two rows when the new rows contain the
            // same key more than once.
            if (it != byKey.constEnd() && !used.contains(it.value())) {
                d->records[size_t(p)].id = it.value();
                used.insert(it.value());
                // Ids given back no longer follow baseId, so finding a row by subtraction would
                // return a wrong one.
                d->invalidateIds();
                if (k == currentKey) currentFound = true;
            }
        }
        from = int(d->records.size());
        if (currentFound || currentKey.isEmpty() || d->exhausted) break;
        if (d->fetchRows(d->batch) == 0) break;
    }
    d->controlsLock = saveLock;
    if (wasFiltered) d->applyFilter();
    int row = rowOfBookmark(current);
    // The current record is gone: stay at the same row number, limited below to the rows there
    // are.
    if (row < 0) row = oldRow;
    if (row >= d->count()) d->ensureRow(row);
    d->cur = d->count() == 0 ? -1 : std::clamp(row, 0, d->count() - 1);
    d->bof = d->cur <= 0;
    d->eof = d->count() == 0;
    d->notify(Change::Refreshed, d->cur);
    for (DataSet* detail : std::vector<DataSet*>(d->details)) detail->d->followMaster();
}

// False means that there is no current record or that the refresh statement did not find it; the
// row held here is then left unchanged. A memory set has nothing to read again and just says
// whether there is a record.
bool DataSet::refreshRecord() {
    d->requireActive();
    d->checkBrowseMode();
    if (d->memory) return d->cur >= 0;
    if (d->refreshSql.trimmed().isEmpty())
        throw FbError(QStringLiteral("Záznam nelze obnovit: chybí příkaz pro obnovení záznamu."));
    if (d->cur < 0) return false;
    const int p = d->phys(d->cur);
    QVector<QVariant> values = d->recordValues(p, false);
    const QVector<QVariant> now = values;
    if (!d->reread(values, now, now)) return false;
    d->textCache.clear();
    d->materialize(p) = std::move(values);
    d->notify(Change::RecordChanged, d->cur);
    return true;
}

}  // namespace db
