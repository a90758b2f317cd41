// Data set in memory: fields defined by the caller, rows without statements, named
// indexes in Czech order (unique ones checked on every post), and hash indexes of some
// fields for an exact locate and for the rows of a master's key.
#include <QCollatorSortKey>
#include <QVarLengthArray>
#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

#include "DataSetImpl.h"
#include "DataSetValues.h"

namespace db {

namespace {

// The most detail rows of the next master key asked of memory ahead of the walk.
constexpr int kLinkAhead = 32;

bool isTextType(FieldType t) {
    return t == FieldType::Char || t == FieldType::VarChar || t == FieldType::BlobText;
}

// A text as an exact search compares it: trailing blanks off, folded when case-blind.
QString plainText(const QString& s, bool fold) {
    // The length is found first, so a text without trailing blanks is shared instead of copied.
    // For "Ab  " n ends at 2 and only "Ab" is taken.
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    const QString t = n == s.size() ? s : s.left(n);
    return fold ? t.toCaseFolded() : t;
}

// The order of the calls matters: the hash so far is shifted into the result, so keys (1, 2) and
// (2, 1) normally get different hashes.
size_t mix(size_t h, size_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

// Fields whose equality a hash can serve (every kind but a float, whose equality
// the hash could miss for -0 and NaN).
bool hashable(FieldType t) {
    // For a field refused here, memLocate returns -2 and memLinkRows compares every record.
    return t != FieldType::Float && t != FieldType::Double;
}

// The value at i of a row, NULL past its end; no copy.
const QVariant& cell(const QVector<QVariant>& values, int i) {
    // One static empty value lets the function return a reference even for an index outside the
    // row, as happens with a row shorter than the field list.
    static const QVariant none;
    return i >= 0 && i < values.size() ? values.at(i) : none;
}

// The hash of a text as plainText compares it, without copying a text held as such.
size_t textHash(const QVariant& v, bool fold) {
    // Both ways must give the same hash for texts that plainText makes equal. Qt hashes a QString
    // and a view of the same characters alike, so the shorter way below can skip the copy.
    if (internal::typeOf(v) != QMetaType::QString || fold) return qHash(plainText(v.toString(), fold));
    QStringView s(internal::heldValue<QString>(v));
    while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    return qHash(s);
}

qint64 integerOf(const QVariant& v) {
    switch (internal::typeOf(v)) {
        case QMetaType::LongLong:
            return internal::heldValue<qlonglong>(v);
        case QMetaType::Int:
            return internal::heldValue<int>(v);
        default:
            return v.toLongLong();
    }
}

bool isIntegerType(FieldType t) {
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::BigInt;
}

// Values that count as equal must get equal hashes, or a search would miss them. Different values
// may share a hash, because the users of hashed keys compare the values themselves afterwards.
size_t valueHash(const DataSetField& f, const QVariant& v, bool fold) {
    // The values as the fields keep them first (none of them NULL).
    const int id = internal::typeOf(v);
    if (id == QMetaType::LongLong && isIntegerType(f.type)) return qHash(qint64(internal::heldValue<qlonglong>(v)));
    if (id == QMetaType::QString && isTextType(f.type)) return textHash(v, fold);
    // All NULLs share one hash, so a search for NULL finds its candidates like any other value.
    if (internal::isNullValue(v)) return 0x51ed27u;
    switch (f.type) {
        case FieldType::Char:
        case FieldType::VarChar:
        case FieldType::BlobText:
            return textHash(v, fold);
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
            return qHash(integerOf(v));
        case FieldType::Numeric: {
            // Values of one field share its scale; another scale is brought to it.
            const Decimal d = v.value<Decimal>();
            // Equal numbers must hash alike whatever scale they arrive in: in a field of scale -2,
            // 15 at scale -1 and 150 at scale -2 are both hashed as 150.
            return qHash(internal::rescale(d, std::min(f.scale, 0)).value);
        }
        case FieldType::Float:
        case FieldType::Double:
            return qHash(v.toDouble());
        case FieldType::Date:
            return qHash(v.toDate().toJulianDay());
        case FieldType::Time:
            return qHash(v.toTime().msecsSinceStartOfDay());
        case FieldType::Timestamp:
            return qHash(v.toDateTime().toMSecsSinceEpoch());
        case FieldType::Boolean:
            return v.toBool() ? 1u : 2u;
        case FieldType::BlobBinary:
            return qHash(v.toByteArray());
        default:
            return qHash(fold ? valueText(v).toCaseFolded() : valueText(v));
    }
}

// A key counts as empty only if every one of its fields is NULL. Unique indexes skip such rows,
// while a key with one NULL part among others is still checked.
bool allNull(const QVector<QVariant>& values, const std::vector<int>& fields) {
    for (int k : fields)
        if (!internal::isNullValue(values.value(k))) return false;
    return true;
}

QString keyDescription(const QVector<QVariant>& values, const std::vector<int>& fields) {
    QStringList parts;
    for (int k : fields) parts << valueText(values.value(k));
    return parts.join(QStringLiteral("; "));
}

std::vector<int> fieldList(const DataSet::Impl& d, const QString& names) {
    std::vector<int> out;
    for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int fi = d.requireField(n.trimmed());
        // A field named twice is taken once, at its first place, so the order of the names stays
        // the order of the key.
        if (std::find(out.begin(), out.end(), fi) == out.end()) out.push_back(fi);
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Fields and life

void DataSet::setInMemory(bool on) {
    // A change of mode closes the set first; setting the mode it already has leaves an open set
    // and its rows alone.
    if (d->memory == on) return;
    close();
    d->memory = on;
}

bool DataSet::inMemory() const {
    return d->memory;
}

// The definition goes to memDefs and, when the set is open, also into the live fields and every
// row. The returned reference points into a vector, so it holds only until the next field is
// added.
DataSetField& DataSet::addField(const QString& name0, FieldType type, int size, int scale) {
    const QString name = name0.trimmed();
    if (!d->memory) setInMemory(true);
    if (name.isEmpty()) throw FbError(QStringLiteral("Pole dat v paměti musí mít jméno."));
    for (const DataSetField& f : d->active ? d->fields : d->memDefs)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            throw FbError(QStringLiteral("Pole %1 je v datech uvedeno dvakrát.").arg(name));
    DataSetField f;
    f.name = name;
    f.displayName = name;
    f.type = type;
    f.size = std::max(0, size);
    // Scales are kept as zero or negative, so a caller's 2 and -2 both mean two decimal places.
    // For types other than Numeric the scale is dropped.
    f.scale = type == FieldType::Numeric ? (scale > 0 ? -scale : scale) : 0;
    f.isBlob = type == FieldType::BlobText || type == FieldType::BlobBinary;
    f.alignment = internal::fieldAlignment(type);
    d->memDefs.push_back(f);
    if (!d->active) return d->memDefs.back();
    // An open set: the field joins every row as NULL (before the calculated fields).
    d->checkBrowseMode();
    // The new field goes behind the stored fields and before the calculated ones. With stored
    // fields A and B and calculated C, at is 2 and C moves from 2 to 3.
    const int at = d->serverFields;
    // Every row as values of the fields it had, then the new one among them.
    for (int p = 0; p < int(d->records.size()); ++p) d->materialize(p);
    d->fields.insert(d->fields.begin() + at, f);
    ++d->serverFields;
    // Indexes name their fields by number, so each number at or behind the new place moves up by
    // one; otherwise an index over a calculated field would read its neighbour.
    for (DsIndex& ix : d->indexes)
        for (int& k : ix.fields)
            if (k >= at) ++k;
    for (DsRecord& r : d->records) r.vals.insert(at, QVariant());
    // The edit buffer is laid out like a row and needs the same gap, or the values behind it would
    // be posted to the wrong fields.
    if (d->editing()) d->editBuf.insert(at, QVariant());
    d->rowsChanged();
    d->notify(Change::Refreshed, d->cur);
    return d->fields[size_t(at)];
}

void DataSet::clearFields() {
    close();
    d->memDefs.clear();
    // Indexes hold field numbers, which mean nothing once the definitions are gone, so they go
    // too.
    d->indexes.clear();
    d->currentIndex = -1;
}

void DataSet::createDataSet() {
    if (d->active) return;
    if (!d->memory) setInMemory(true);
    d->memCreate();
}

void DataSet::Impl::memCreate() {
    // Nothing has been changed yet at this point, so a set without definitions is refused with its
    // state as it was.
    if (memDefs.empty()) throw FbError(QStringLiteral("Data v paměti nemají určena pole."));
    fields = memDefs;
    // The first serverFields fields are the stored ones; calculated fields follow them. Loops over
    // stored values rely on this split.
    serverFields = int(memDefs.size());
    for (const DataSetField& c : calcDefs) fields.push_back(c);
    records.clear();
    arena.reset();
    cursor.reset();
    // There is no cursor to read from, so the set counts as fully fetched and searches stop at the
    // rows held.
    exhausted = true;
    // Ids go on from nextId and do not start again, so bookmarks of the earlier rows do not fall
    // on new ones. While consecutive holds, the record at position p has id baseId + p: with
    // baseId 100, position 3 has id 103.
    baseId = nextId;
    consecutive = true;
    rowByIdValid = false;
    rowById.clear();
    view.clear();
    filterOn = false;
    filterWanted = false;
    linked = false;
    textCache.clear();
    dropHashes();
    groupsSpoiled = false;
    // The index definitions outlive the rows; only their unique key entries are emptied.
    for (DsIndex& ix : indexes) ix.keys.clear();
    nextSeq = 0;
    editBuf.clear();
    modified = false;
    cur = -1;
    bof = eof = true;
    active = true;
    state = DataSetState::Browse;
    notify(Change::Opened, cur);
    notify(Change::StateChanged, cur);
    // The filter and the master link come after the set is active and in Browse, because both work
    // on an open set. afterOpen then sees the rows already narrowed.
    if (filter) self->setFiltered(true);
    if (master) memFollowMaster();
    if (self->afterOpen) self->afterOpen(*self);
    afterMove();
}

// Rows, caches and key entries go, while fields, indexes, filter and master link stay. A closed
// set is created instead, which also leaves it open and empty.
void DataSet::emptyDataSet() {
    if (!d->active) {
        createDataSet();
        return;
    }
    // An edit is dropped with the rows.
    const bool editing = d->editing();
    // The edit is discarded rather than posted, as the record it belongs to is about to disappear.
    d->editBuf.clear();
    d->modified = false;
    disableControls();
    d->records.clear();
    d->arena.reset();
    d->view.clear();
    // The next row will be at position 0 with id nextId, so the base of the consecutive ids moves
    // there.
    d->baseId = d->nextId;
    d->consecutive = true;
    d->rowByIdValid = false;
    d->rowById.clear();
    d->textCache.clear();
    d->dropHashes();
    d->groupsSpoiled = false;
    for (DsIndex& ix : d->indexes) ix.keys.clear();
    d->cur = -1;
    d->bof = d->eof = true;
    // The state is back in Browse before the controls are enabled again, so that they do not meet
    // an editing state without a row.
    if (editing) d->state = DataSetState::Browse;
    enableControls();
    if (editing) d->notify(Change::StateChanged, -1);
    d->afterMove();
}

// Whether a value already is of the type its field keeps (no conversion needed).
static bool ownType(const DataSetField& f, const QVariant& v) {
    const int id = internal::typeOf(v);
    switch (f.type) {
        case FieldType::Char:
        case FieldType::VarChar:
        case FieldType::BlobText:
            return id == QMetaType::QString;
        case FieldType::BigInt:
            return id == QMetaType::LongLong;
        case FieldType::SmallInt:
        case FieldType::Integer: {
            if (id != QMetaType::LongLong) return false;
            // The range is part of the test: 40000 held as a 64-bit integer is not a SmallInt's
            // own value and goes through convertValue.
            const qlonglong n = internal::heldValue<qlonglong>(v);
            return f.type == FieldType::SmallInt ? n >= -32768 && n <= 32767
                                                 : n >= std::numeric_limits<qint32>::min() &&
                                                       n <= std::numeric_limits<qint32>::max();
        }
        case FieldType::Float:
        case FieldType::Double:
            return id == QMetaType::Double;
        case FieldType::Date:
            return id == QMetaType::QDate && internal::heldValue<QDate>(v).isValid();
        case FieldType::Boolean:
            return id == QMetaType::Bool;
        case FieldType::Unknown:
            return true;
        // Types not listed, such as Numeric, Time and Timestamp, are left to convertValue.
        default:
            return false;
    }
}

// Whether a value of this field is a text longer than the field (cut when stored).
static bool tooLong(const DataSetField& f, const QVariant& v) {
    // A size of 0 means no limit, and text blobs are never cut. An Unknown field with a size is
    // limited too when it holds a text.
    return f.size > 0 && f.type != FieldType::BlobText && internal::typeOf(v) == QMetaType::QString &&
           (isTextType(f.type) || f.type == FieldType::Unknown) && internal::heldValue<QString>(v).size() > f.size;
}

QVariant DataSet::Impl::memConvert(int index, const QVariant& v) const {
    const DataSetField& f = fields[size_t(index)];
    if (internal::typeOf(v) == QMetaType::Int) {
        // An int into an integer field: kept as the 64-bit integer convertValue would make.
        const int n = internal::heldValue<int>(v);
        if (f.type == FieldType::Integer || f.type == FieldType::BigInt ||
            (f.type == FieldType::SmallInt && n >= -32768 && n <= 32767))
            return QVariant(qlonglong(n));
    }
    // A value already in the field's own type skips the conversion. The length is checked on the
    // result, so a number turned into text is cut as well: "abcdef" in a field of size 4 becomes
    // "abcd".
    QVariant out = ownType(f, v) ? v : internal::convertValue(f, v);
    // Texts longer than their field are cut, as the tables of the forms expect.
    if (tooLong(f, out)) out = internal::heldValue<QString>(out).left(f.size);
    return out;
}

bool DataSet::Impl::memStoresAsGiven(const QVariantList& values) const {
    // The list can serve as the row only if it has a value for every field and none is calculated.
    // A shorter list needs filling with NULLs, and calculated fields need calculate to run.
    if (values.size() != qsizetype(fields.size()) || fields.size() != size_t(serverFields)) return false;
    for (int i = 0; i < serverFields; ++i) {
        const DataSetField& f = fields[size_t(i)];
        const QVariant& v = values.at(i);
        // ownType(f, v) && !tooLong(f, v), on one reading of the type; a missing value
        // (no type) is kept as it is, as memConvert keeps it.
        const int id = internal::typeOf(v);
        if (id == QMetaType::UnknownType) continue;
        bool kept = false;
        switch (f.type) {
            case FieldType::Char:
            case FieldType::VarChar:
                kept = id == QMetaType::QString && (f.size <= 0 || internal::heldValue<QString>(v).size() <= f.size);
                break;
            case FieldType::BlobText:
                kept = id == QMetaType::QString;
                break;
            case FieldType::BigInt:
                kept = id == QMetaType::LongLong;
                break;
            case FieldType::Float:
            case FieldType::Double:
                kept = id == QMetaType::Double;
                break;
            case FieldType::Date:
                kept = id == QMetaType::QDate && internal::heldValue<QDate>(v).isValid();
                break;
            case FieldType::Boolean:
                kept = id == QMetaType::Bool;
                break;
            default:
                kept = ownType(f, v) && !tooLong(f, v);
                break;
        }
        if (!kept) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Rows

void DataSet::Impl::memBeginInsert() {
    // A detail's new record belongs to the master's current record.
    if (!linked || linkNone) return;
    // linkFields and linkWanted run in parallel. With the master at key 7, the new detail starts
    // with 7 in its link field and so passes memRowVisible once posted.
    for (size_t k = 0; k < linkFields.size(); ++k) editBuf[linkFields[k]] = linkWanted.value(qsizetype(k));
}

// The master link is tested before the caller's filter, so the filter is called only for rows of
// the current master. NULL link values go through sameValue like the others.
bool DataSet::Impl::memRowVisible(int p) const {
    const QVector<QVariant> values = recordValues(p, false);
    if (linked) {
        if (linkNone) return false;
        for (size_t k = 0; k < linkFields.size(); ++k)
            if (!internal::sameValue(fields[size_t(linkFields[k])], values.value(linkFields[k]),
                                     linkWanted.value(qsizetype(k)), false))
                return false;
    }
    // Without a wanted filter, or without a filter function, each row that passed the link is
    // visible.
    return !(filterWanted && filter) || filter(*self, values);
}

void DataSet::Impl::memPost() {
    // Everything that can refuse the values, the required fields and the unique keys, comes before
    // the record is written. A throw there leaves editBuf and the editing state, so the values can
    // be corrected and posted again.
    const bool inserting = state == DataSetState::Insert;
    for (int i = 0; i < serverFields; ++i) {
        const DataSetField& f = fields[size_t(i)];
        if (f.required && internal::isNullValue(editBuf.value(i)))
            throw FbError(QStringLiteral("Pole %1 musí mít hodnotu.").arg(f.displayName.isEmpty() ? f.name : f.displayName));
    }
    int p = phys(cur);
    // The id goes along with the key check so that the record does not clash with its own entry.
    const Bookmark own = records[size_t(p)].id;
    // The block of the row's compact form, taken again below when the values fit it.
    unsigned char* block = records[size_t(p)].held ? nullptr : const_cast<unsigned char*>(records[size_t(p)].raw);
    // rec refers to the values inside the record, so assigning to it below writes the row. It must
    // not be used after the record is moved to another place.
    QVector<QVariant>& rec = materialize(p);
    // An edit that leaves every unique key as it was (the common case) keeps the keys'
    // entries: the record already holds them.
    const bool sameKeys = !inserting && uniqueKeysUnchanged(rec, editBuf);
    if (!sameKeys) uniqueCheck(editBuf, own);
    // The old values are copied before they are overwritten, because the key entries and the
    // hashes can only be found again by the values they were made from.
    const QVector<QVariant> old = rec;
    // An inserted record has no key entries yet, so only an edit has something to remove.
    if (!inserting && !sameKeys) uniqueRemove(own, old);
    rec = editBuf;
    if (!sameKeys) uniqueAdd(own, rec);
    // The cached texts may hold the record's former text, and textColumn only adds records behind
    // those it has, so it would not notice the change.
    textCache.clear();
    // A null pointer tells the hashes that the row was added at the end. In all other cases the
    // old values go along, so that the row can be found under its former key.
    hashesPosted(p, inserting && p == int(records.size()) - 1 ? nullptr : &old);
    editBuf.clear();
    modified = false;
    state = DataSetState::Browse;
    bool moved = false;
    if (currentIndex >= 0) {
        DsRecord& r = records[size_t(p)];
        // An inserted record gets its sequence number when posted, which puts it behind existing
        // rows with an equal key.
        if (inserting) r.seq = nextSeq++;
        // The other rows are already in order, so comparing with the two neighbours is enough to
        // know whether the record must move.
        const bool before = p > 0 && memCompare(rec, r.seq, records[size_t(p - 1)]) < 0;
        const bool after = p + 1 < int(records.size()) && memCompare(rec, r.seq, records[size_t(p + 1)]) > 0;
        if (before || after) {
            // The record takes its place in the order of the current index.
            const int to = memSortedPos(rec, r.seq, p);
            // The target position was counted without this record, so it fits only once the record
            // has been erased. With rows 0 to 9, moving row 2 to position 5 erases it first and
            // inserts at 5 among the nine left.
            DsRecord moving = std::move(r);
            records.erase(size_t(p));
            records.insert(size_t(to), std::move(moving));
            rowsChanged();
            if (filterOn) applyFilter();
            p = to;
            moved = true;
        }
    }
    // The posted row goes back into its compact form: a table whose every row is edited
    // once (the import's partner check of a large report) stays as small as it was.
    {
        DsRecord& r = records[size_t(p)];
        if (r.held && memEncode(r, r.vals, block)) {
            r.vals = QVector<QVariant>();
            viewRaw.clear();
        }
    }
    if (moved) {
        // The move can change the row number, and the filter can hide the record altogether. In
        // that case the current row stays near its former number, within the rows that are left.
        const int row = viewRowOfPhys(p);
        cur = row >= 0 ? row : (count() == 0 ? -1 : std::clamp(cur, 0, count() - 1));
        bof = eof = count() == 0;
        notify(Change::Refreshed, cur);
    }
    notify(Change::StateChanged, cur);
    notify(Change::RecordChanged, cur);
}

void DataSet::Impl::memRemove(int row) {
    const int p = phys(row);
    // The key entries are removed while the record still exists, since its id and values are
    // needed to find them.
    uniqueRemove(records[size_t(p)].id, recordValues(p, false));
    editBuf.clear();
    modified = false;
    erasePhys(p);
    // The following row slides into the place of the removed one and becomes current. If the last
    // of five rows goes, row 4 is no longer there and row 3 becomes current.
    cur = count() == 0 ? -1 : std::min(row, count() - 1);
    bof = eof = count() == 0;
    notify(Change::RecordRemoved, row);
    notify(Change::ScrollPosition, cur);
    setState(DataSetState::Browse);
}

// In memory the row is added without passing through the edit buffer, and the current record stays
// current. Values beyond the stored fields are ignored in the converting path, and missing ones
// stay NULL.
void DataSet::appendRecord(const QVariantList& values) {
    d->requireActive();
    if (!d->memory) {
        // A select's set: as append, setValue and post.
        append();
        for (int i = 0; i < values.size() && i < d->serverFields; ++i) setValue(i, values.at(i));
        post();
        return;
    }
    d->checkBrowseMode();
    if (d->indexes.empty()) {
        // No key to check or order to keep: a row of values as their fields keep them
        // goes straight into a compact row.
        if (const unsigned char* row = d->memEncodeList(values)) {
            d->memAppendCompact(row);
            return;
        }
    }
    QVector<QVariant> v;
    // The list is shared only when no value needs changing; otherwise a full-width row is built,
    // converted and then calculated, in this order, because calculated fields read the stored
    // ones.
    if (d->memStoresAsGiven(values)) {
        // Every value already is as its field keeps it: the row shares the caller's list.
        v = values;
    } else {
        v = QVector<QVariant>(qsizetype(d->fields.size()));
        for (int i = 0; i < values.size() && i < d->serverFields; ++i) v[i] = d->memConvert(i, values.at(i));
        d->calculate(v);
    }
    // The checks run before the record is added, so a refused row leaves the set as it was.
    for (int i = 0; i < d->serverFields; ++i) {
        const DataSetField& f = d->fields[size_t(i)];
        if (f.required && (i >= v.size() || internal::isNullValue(v.at(i))))
            throw FbError(QStringLiteral("Pole %1 musí mít hodnotu.").arg(f.displayName.isEmpty() ? f.name : f.displayName));
    }
    // -1 is no record's id, so no existing row is left out of the comparison.
    if (!d->indexes.empty()) d->uniqueCheck(v, -1);
    DsRecord r;
    // A row that does not fit the compact form is kept as plain values and marked held, which
    // tells readers such as cellOf where to look.
    if (!d->memEncode(r, v)) {
        r.vals = v;
        r.held = true;
    }
    d->memAddRow(std::move(r), &v);
}

// values may be null only if there is no index: it is read for the sorted place and for the unique
// keys.
void DataSet::Impl::memAddRow(DsRecord&& r, const QVector<QVariant>* values) {
    const int n = int(records.size());
    // The number the record will get takes part in the search. Being the highest so far, it puts
    // the record behind those with an equal key.
    const int p = currentIndex >= 0 ? memSortedPos(*values, nextSeq, -1) : n;
    if (p == n) {
        DsRecord& e = memPushBack();
        e.vals = std::move(r.vals);
        e.held = r.held;
        e.raw = r.raw;
        if (!hashes.empty()) hashesPosted(p, nullptr);
    } else {
        viewRaw.clear();
        // The id still comes from nextId although the record lands in the middle, so ids no longer
        // follow the positions; rowsChanged follows because every later row has shifted by one.
        r.id = nextId++;
        r.seq = nextSeq++;
        records.insert(size_t(p), std::move(r));
        rowsChanged();
    }
    // The entry is made after the record is in place, as only then does it have its id.
    if (!indexes.empty()) uniqueAdd(records[size_t(p)].id, *values);
    memRowAdded(p, p == n);
}

// For sets without indexes: the row goes to the end, with no key to check and no order to look up.
void DataSet::Impl::memAppendCompact(const unsigned char* raw) {
    const int p = int(records.size());
    memPushBack().raw = raw;
    if (!hashes.empty()) hashesPosted(p, nullptr);
    memRowAdded(p, true);
}

DsRecord& DataSet::Impl::memPushBack() {
    const Bookmark id = nextId++;
    const int p = int(records.size());
    viewRaw.clear();
    // As long as ids run without a gap, a position can be worked out from an id. With baseId 100
    // and three records the next id must be 103; any other ends the scheme before the record is
    // added.
    if (consecutive && id != baseId + Bookmark(p)) invalidateIds();
    if (rowByIdValid) rowById[id] = p;
    // Made in its place: a record built aside would be written twice.
    DsRecord& r = records.emplace_back();
    r.id = id;
    r.seq = nextSeq++;
    if (!textCache.empty()) textCache.clear();
    return r;
}

// Called once the record is in place; it brings the view, the current row and the listeners up to
// date. p is a physical position, and row becomes the visible one, or -1 if the filter hides the
// record.
void DataSet::Impl::memRowAdded(int p, bool atEnd) {
    int row = p;
    if (filterOn) {
        if (atEnd) {
            row = memRowVisible(p) ? int(view.size()) : -1;
            // The last record has the highest position, so adding it at the end keeps the view
            // ascending without testing the other rows again.
            if (row >= 0) view.push_back(p);
        } else {
            applyFilter();
            row = viewRowOfPhys(p);
        }
    }
    // The first visible row becomes current by itself. Later, a row put in at 2 while row 5 is
    // current makes that record row 6.
    if (cur < 0 && count() > 0) {
        cur = 0;
        bof = eof = false;
    } else if (row >= 0 && row <= cur) {
        ++cur;  // the current record stays current
    }
    // A hidden record is not announced, since it has no row number that listeners could use.
    if (row >= 0) notify(Change::RecordInserted, row);
}

// ---------------------------------------------------------------------------
// Unique keys

bool DataSet::Impl::uniqueTaken(const DsIndex& ix, const QVector<QVariant>& values, quint64 hash,
                                Bookmark own) const {
    // The hash only names candidates, and the fields are then compared one by one. The callback
    // cannot stop the walk, so once a match is found it just returns at once for the remaining
    // entries.
    bool taken = false;
    ix.keys.forEach(hash, [&](qint64 id) {
        if (taken || id == own) return;
        // Entries hold ids instead of positions, so sorting and moving rows leaves them valid. An
        // id without a record is passed over.
        const int p = physOfBookmark(id);
        if (p < 0) return;
        bool same = true;
        QVariant scratch;
        for (size_t k = 0; k < ix.fields.size() && same; ++k) {
            const int fi = ix.fields[k];
            same = internal::sameValue(fields[size_t(fi)], cell(values, fi), cellOf(p, fi, scratch), ix.fold[k]);
        }
        taken = same;
    });
    return taken;
}

void DataSet::Impl::uniqueCheck(const QVector<QVariant>& values, Bookmark own) const {
    for (const DsIndex& ix : indexes) {
        // A row whose whole key is NULL takes no part in uniqueness, so any number of them can be
        // stored.
        if (!ix.unique || allNull(values, ix.fields)) continue;
        if (uniqueTaken(ix, values, hashValues(values, ix.fields, ix.fold), own))
            throw FbError(QStringLiteral("Záznam nelze uložit: hodnota \"%1\" už v datech je a index %2 "
                                         "nedovoluje, aby se opakovala.")
                              .arg(keyDescription(values, ix.fields), ix.name));
    }
}

// The comparison is stricter than that of the index: a change of case alone counts as a change
// even in a case-blind key. That costs only a full check, in which the record's own entry is
// skipped.
bool DataSet::Impl::uniqueKeysUnchanged(const QVector<QVariant>& was, const QVector<QVariant>& now) const {
    for (const DsIndex& ix : indexes) {
        if (!ix.unique) continue;
        for (int fi : ix.fields)
            if (!(cell(was, fi) == cell(now, fi))) return false;
    }
    return true;
}

// Must get the values the entry was added with, since the hash is computed from them again.
void DataSet::Impl::uniqueRemove(Bookmark own, const QVector<QVariant>& values) {
    for (DsIndex& ix : indexes)
        if (ix.unique && !allNull(values, ix.fields)) ix.keys.erase(hashValues(values, ix.fields, ix.fold), own);
}

void DataSet::Impl::uniqueAdd(Bookmark own, const QVector<QVariant>& values) {
    for (DsIndex& ix : indexes)
        if (ix.unique && !allNull(values, ix.fields)) ix.keys.insert(hashValues(values, ix.fields, ix.fold), own);
}

// ---------------------------------------------------------------------------
// Hash indexes

size_t DataSet::Impl::hashValues(const QVector<QVariant>& values, const std::vector<int>& fs,
                                 const std::vector<bool>& fold) const {
    // The number of fields starts the hash, and each field has its own case flag. A flag missing
    // at the end of the list means that case matters.
    size_t h = fs.size();
    for (size_t k = 0; k < fs.size(); ++k)
        h = mix(h, valueHash(fields[size_t(fs[k])], cell(values, fs[k]), k < fold.size() && fold[k]));
    return h;
}

// Has to mix in the same way as hashKey: the hash of a row made here is looked up with the hash of
// a wanted key made there.
size_t DataSet::Impl::hashRow(const QVector<QVariant>& values, const std::vector<int>& fs, bool fold) const {
    size_t h = fs.size();
    for (int fi : fs) h = mix(h, valueHash(fields[size_t(fi)], cell(values, fi), fold));
    return h;
}

size_t DataSet::Impl::hashKey(const std::vector<int>& fs, const QVariant* key, bool fold) const {
    size_t h = fs.size();
    for (size_t k = 0; k < fs.size(); ++k) h = mix(h, valueHash(fields[size_t(fs[k])], key[k], fold));
    return h;
}

// A held row gives a reference to its own value, a compact one decodes into scratch. The result is
// therefore good only until the next call with the same scratch.
const QVariant& DataSet::Impl::cellOf(int phys, int index, QVariant& scratch) const {
    const DsRecord& r = records[size_t(phys)];
    if (r.held) return cell(r.vals, index);
    scratch = rawValue(r, index);
    return scratch;
}

// An exact hash uses the integer itself as the key, with a separate flag for NULL, so NULL and 0
// stay apart. An empty result means that the value does not fit an exact hash.
std::optional<internal::RowHash::Key> DataSet::Impl::rowKey(const DsHash& h, const QVector<QVariant>& values) const {
    if (!h.exact) return internal::RowHash::Key{hashRow(values, h.fields, h.fold), false};
    const QVariant& v = cell(values, h.fields[0]);
    if (internal::typeOf(v) == QMetaType::LongLong) return internal::RowHash::Key{quint64(internal::heldValue<qlonglong>(v)), false};
    if (internal::isNullValue(v)) return internal::RowHash::Key{0, true};
    return std::nullopt;
}

std::optional<internal::RowHash::Key> DataSet::Impl::rowKeyAt(const DsHash& h, int phys) const {
    const DsRecord& r = records[size_t(phys)];
    if (r.held) return rowKey(h, r.vals);
    if (!memory || !r.raw) return rowKey(h, recordValues(phys, false));
    // A compact row: only the key's fields are read, an integer without a QVariant.
    if (h.exact) {
        qint64 n = 0;
        // 1 means that the integer was read, 0 that the field is NULL; anything else leaves the
        // row without an exact key, and hashOf then gives up the exact form.
        switch (memInteger(r.raw, h.fields[0], &n)) {
            case 1:
                return internal::RowHash::Key{quint64(n), false};
            case 0:
                return internal::RowHash::Key{0, true};
            default:
                return std::nullopt;
        }
    }
    // Up to four key values fit on the stack, so the usual short key is read without an
    // allocation.
    QVarLengthArray<QVariant, 4> key;
    for (int fi : h.fields) key.push_back(memValue(r.raw, fi));
    return internal::RowHash::Key{hashKey(h.fields, key.constData(), h.fold), false};
}

std::optional<internal::RowHash::Key> DataSet::Impl::wantedKey(const DsHash& h, const QVariant* key) const {
    if (!h.exact) return internal::RowHash::Key{hashKey(h.fields, key, h.fold), false};
    const QVariant& v = key[0];
    switch (internal::typeOf(v)) {
        case QMetaType::LongLong:
            return internal::RowHash::Key{quint64(internal::heldValue<qlonglong>(v)), false};
        case QMetaType::Int:
            // The int is widened with its sign before it becomes unsigned, so -1 gives the same
            // key as -1 held as a 64-bit integer.
            return internal::RowHash::Key{quint64(qint64(internal::heldValue<int>(v))), false};
        default:
            if (internal::isNullValue(v)) return internal::RowHash::Key{0, true};
            // The wanted value is no integer, so the exact hash cannot tell; the callers then
            // compare the records themselves.
            return std::nullopt;
    }
}

// A hash is reused only if it covers every record present; one that fell behind is removed and
// built anew. The reference points into hashes and holds only until that list changes.
DsHash& DataSet::Impl::hashOf(const std::vector<int>& fs, bool fold) const {
    for (DsHash& h : hashes)
        if (h.fields == fs && h.fold == fold && h.covered == int(records.size())) return h;
    hashes.erase(std::remove_if(hashes.begin(), hashes.end(),
                                [&](const DsHash& h) { return h.fields == fs && h.fold == fold; }),
                 hashes.end());
    DsHash h;
    h.fields = fs;
    h.fold = fold;
    // One integer field: its values are the keys, unless a row holds something else.
    h.exact = fs.size() == 1 && isIntegerType(fields[size_t(fs[0])].type);
    std::vector<std::pair<internal::RowHash::Key, int>> entries;
    std::vector<const unsigned char*> raws;
    // Runs at most twice. If a row has no exact key, the first pass ends early and the second uses
    // hashed keys, which every row has.
    for (;;) {
        entries.clear();
        entries.reserve(records.size());
        raws.clear();
        if (!groupsSpoiled) raws.reserve(records.size());
        bool done = true;
        int p = 0;
        for (auto r = records.begin(); r != records.end() && done; ++r, ++p) {
            const auto key = rowKeyAt(h, p);
            if (key)
                entries.emplace_back(*key, p);
            else
                done = false;
            // raws follows the record positions, with a null pointer for a held row, so that a
            // grouped hash can hand out the compact rows directly.
            if (!groupsSpoiled) raws.push_back(r->held ? nullptr : r->raw);
        }
        if (done) break;
        h.exact = false;
    }
    // Rows that have not changed under a hash yet: grouped, the way a walk through a
    // master reads them fastest.
    h.grouped = !groupsSpoiled;
    if (h.grouped)
        h.groups.build(entries, raws, h.exact);
    else
        h.rows.build(entries);
    // The count of covered records is how later calls tell whether rows were added behind the
    // hash's back.
    h.covered = int(records.size());
    hashes.push_back(std::move(h));
    return hashes.back();
}

// Keeps the hashes in step with one added or changed record. old is null for a record added at the
// end; otherwise it holds the values before the change.
void DataSet::Impl::hashesPosted(int p, const QVector<QVariant>* old) {
    viewRaw.clear();
    if (hashes.empty()) return;
    const DsRecord& r = records[size_t(p)];
    // A compact row is decoded once here and used for all hashes, while a held one is read in
    // place.
    const QVector<QVariant> decoded = r.held ? QVector<QVariant>() : recordValues(p, false);
    const QVector<QVariant>& now = r.held ? r.vals : decoded;
    for (auto it = hashes.begin(); it != hashes.end();) {
        DsHash& h = *it;
        if (h.grouped) {
            // Made to be left as made: dropped, and kept up to date from now on.
            groupsSpoiled = true;
            it = hashes.erase(it);
            continue;
        }
        const auto is = rowKey(h, now);
        const auto was = old ? rowKey(h, *old) : std::nullopt;
        if (!is || (old && !was)) {
            // A value an exact index cannot hold: made again when next needed.
            it = hashes.erase(it);
            continue;
        }
        // Only the record directly behind those covered can be added. If the hash covers 10
        // records, p must be 10.
        if (p == h.covered && !old) {
            h.rows.insert(*is, p);
            ++h.covered;
        } else if (p < h.covered && old) {
            // An edit that leaves the key fields alone costs nothing here, because the entry holds
            // just the key and the position.
            if (was->value != is->value || was->null != is->null) {
                h.rows.erase(*was, p);
                h.rows.insert(*is, p);
            }
        } else {
            // The position and the hash do not fit together, so the hash is dropped and hashOf
            // makes a new one when it is needed.
            it = hashes.erase(it);
            continue;
        }
        ++it;
    }
}

int DataSet::Impl::memLocate(const std::vector<int>& idx, const std::vector<QVariant>& wanted, bool fold,
                             int start) const {
    // One field that cannot be hashed rules out the whole key, and -2 sends locate to its own
    // scan.
    for (int fi : idx)
        if (!hashable(fields[size_t(fi)].type)) return -2;
    const DsHash& h = hashOf(idx, fold);
    const auto key = wantedKey(h, wanted.data());
    if (!key) return -2;
    // The first matching row at or after start in the current order.
    int best = -1;
    QVariant scratch;
    h.forEach(*key, [&](int p, const unsigned char*) {
        const int row = viewRowOfPhys(p);
        // Candidates may come in any row order, so the smallest suitable row is kept. Records
        // hidden by the filter have a negative row and fall out here, as start is at least 0.
        if (row < start || (best >= 0 && row >= best)) return;
        bool same = true;
        for (size_t k = 0; k < idx.size() && same; ++k) {
            const DataSetField& f = fields[size_t(idx[k])];
            const QVariant& v = cellOf(p, idx[k], scratch);
            // wanted was already stripped of blanks and folded by locate, so only the record's
            // side is treated here. NULL equals only NULL.
            if (isTextType(f.type)) {
                const bool nv = internal::isNullValue(v), nw = internal::isNullValue(wanted[k]);
                same = nv || nw ? nv && nw : plainText(v.toString(), fold) == wanted[k].toString();
            } else {
                same = internal::sameValue(f, v, wanted[k], fold);
            }
        }
        if (same) best = row;
    });
    return best;
}

// ---------------------------------------------------------------------------
// Master link

const std::vector<int>* DataSet::Impl::memLinkRows() const {
    // A null pointer means that no master link applies, while a pointer to an empty list means a
    // link without rows. The list is shared scratch space, and the next call overwrites it.
    if (!memory || !linked) return nullptr;
    linkScratch.clear();
    linkRawScratch.clear();
    if (linkNone) return &linkScratch;
    bool hashed = true;
    for (int fi : linkFields) hashed = hashed && hashable(fields[size_t(fi)].type);
    QVariant scratch;
    auto matches = [&](int p) {
        for (size_t k = 0; k < linkFields.size(); ++k) {
            const DataSetField& f = fields[size_t(linkFields[k])];
            if (!internal::sameValue(f, cellOf(p, linkFields[k], scratch), cell(linkWanted, int(k)), false))
                return false;
        }
        return true;
    };
    // If a link field cannot be hashed, or the master's value has no key in the hash, every record
    // is compared instead. Both ways give the same rows in ascending order.
    const DsHash* h = hashed ? &hashOf(linkFields, false) : nullptr;
    const auto key = h ? wantedKey(*h, linkWanted.constData()) : std::nullopt;
    if (!key) {
        for (int p = 0; p < int(records.size()); ++p)
            if (matches(p)) linkScratch.push_back(p);
        return &linkScratch;
    }
    // The rows of an exact index's key hold the master's value: nothing to compare.
    h->forEach(*key, [&](int p, const unsigned char* raw) {
        if (!h->exact && !matches(p)) return;
        linkScratch.push_back(p);
        if (h->grouped) linkRawScratch.push_back(raw);
    });
    // The detail rows lie anywhere among the others: their values are asked of memory
    // together here rather than one by one as the caller reads them (grouped rows come
    // ascending, with their compact rows).
    if (h->grouped) {
        const int n = serverFields;
        for (const unsigned char* raw : linkRawScratch)
            if (raw) memPrefetch(raw, n);
        // A master walked in the order of its key asks for the next key's rows next:
        // they are on their way by then (a few, so that a master moved elsewhere costs
        // little).
        const auto [from, to] = h->groups.following();
        for (auto e = from; e != to && e != from + kLinkAhead; ++e)
            if (e->raw) memPrefetch(e->raw, n);
        return &linkScratch;
    }
    // This kind of hash promises no order, and the rows have to come in the order of the set.
    std::sort(linkScratch.begin(), linkScratch.end());
    // Two rounds: the first asks for the records, the second reads them for the address of their
    // values. In one round each record would be waited for in turn.
    for (int p : linkScratch) __builtin_prefetch(&records[size_t(p)]);
    for (int p : linkScratch) {
        const DsRecord& r = records[size_t(p)];
        __builtin_prefetch(r.held ? static_cast<const void*>(r.vals.constData()) : r.raw);
    }
    return &linkScratch;
}

// Reads the master's current key, rebuilds the view for it and goes to the first detail row.
void DataSet::Impl::memFollowMaster() {
    if (!active) return;
    checkBrowseMode();
    linked = true;
    linkFields.clear();
    linkWanted.clear();
    // Without an open master that has a row there is no key to follow, so the detail shows no rows
    // at all instead of all of them.
    linkNone = !master || !master->active() || master->isEmpty();
    // The fields by name, the ones found last time checked first (this runs at every
    // move of the master).
    linkMasterCache.resize(size_t(masterFields.size()), -1);
    // Growing the list keeps the numbers already found; new places get -1, which never passes the
    // name check below.
    linkOwnCache.resize(size_t(masterFields.size()), -1);
    // The remembered number counts only if the field there still has the wanted name, so a changed
    // field list leads to a new lookup.
    const auto named = [](const DataSet& ds, int index, const QString& name) {
        return index >= 0 && index < ds.fieldCount() && ds.field(index).name == name;
    };
    for (qsizetype k = 0; k < masterFields.size(); ++k) {
        const auto& pair = masterFields[k];
        int& own = linkOwnCache[size_t(k)];
        if (!named(*self, own, pair.second)) own = requireField(pair.second);
        linkFields.push_back(own);
        QVariant v;
        if (!linkNone) {
            int& mf = linkMasterCache[size_t(k)];
            if (!named(*master, mf, pair.first)) mf = master->fieldIndex(pair.first);
            if (mf < 0) throw FbError(QStringLiteral("Pole %1 neexistuje.").arg(pair.first));
            bool ok = true;
            v = master->value(mf);
            if (!ownType(fields[size_t(own)], v)) v = internal::convertValue(fields[size_t(own)], v, &ok);
            // A master value that no own value can equal: no rows.
            if (!ok) linkNone = true;
        }
        // A value is added even when there is no master row, which keeps linkWanted as long as
        // linkFields; both are read with the same index.
        linkWanted.push_back(v);
    }
    applyFilter();
    cur = count() == 0 ? -1 : 0;
    bof = true;
    eof = count() == 0;
    notify(Change::Refreshed, cur);
    afterMove();
}

// ---------------------------------------------------------------------------
// Indexes

int DataSet::Impl::memCompare(const QVector<QVariant>& a, qint64 seqA, const DsRecord& b) const {
    // Without a current index the sequence number alone decides, so the rows stay in the order
    // they were put in.
    if (currentIndex < 0) return seqA < b.seq ? -1 : (seqA > b.seq ? 1 : 0);
    const DsIndex& ix = indexes[size_t(currentIndex)];
    for (size_t k = 0; k < ix.fields.size(); ++k) {
        const int fi = ix.fields[k];
        int c = internal::compareValues(fields[size_t(fi)], a.value(fi), rawValue(b, fi), ix.fold[k]);
        // Only the field's own result is turned round. The sequence number below always ascends,
        // so equal keys keep their order in a descending index too.
        if (ix.desc[k]) c = -c;
        if (c != 0) return c;
    }
    // Equal keys keep the order in which the rows were put in.
    return seqA < b.seq ? -1 : (seqA > b.seq ? 1 : 0);
}

int DataSet::Impl::memSortedPos(const QVector<QVariant>& values, qint64 seq, int exceptPhys) const {
    // Binary search over the other rows (the row exceptPhys left out).
    int lo = 0, hi = int(records.size()) - (exceptPhys >= 0 ? 1 : 0);
    // Finds the place behind all rows that are not greater. With keys 10, 20, 20, 30, a new 20
    // with a higher sequence number gets position 3. The other rows must already be in order.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        // Positions are counted as if the left-out row did not exist: with exceptPhys 3, mid 2
        // reads record 2 and mid 3 reads record 4.
        const int p = exceptPhys >= 0 && mid >= exceptPhys ? mid + 1 : mid;
        if (memCompare(values, seq, records[size_t(p)]) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

void DataSet::Impl::memSortRows() {
    // The current record is remembered by its id, since its row number means nothing after the
    // sort.
    const Bookmark current = self->bookmark();
    const int n = int(records.size());
    std::vector<int> perm(static_cast<size_t>(n));
    std::iota(perm.begin(), perm.end(), 0);
    if (currentIndex < 0) {
        std::stable_sort(perm.begin(), perm.end(),
                         [&](int x, int y) { return records[size_t(x)].seq < records[size_t(y)].seq; });
    } else {
        // Sort keys made once: numbers as they are, texts as collation keys.
        const DsIndex& ix = indexes[size_t(currentIndex)];
        // Holds one index field for all rows, in vectors indexed by the position before the sort.
        // Only the vector that belongs to the kind is filled.
        struct Column {
            int kind = 0;  // 0 integer, 1 float, 2 text key, 3 as values
            std::vector<qint64> ints;
            std::vector<double> reals;
            std::vector<std::optional<QCollatorSortKey>> texts;
            std::vector<char> nulls;
        };
        std::vector<Column> cols(ix.fields.size());
        for (size_t k = 0; k < ix.fields.size(); ++k) {
            const DataSetField& f = fields[size_t(ix.fields[k])];
            Column& c = cols[k];
            switch (f.type) {
                case FieldType::Float:
                case FieldType::Double:
                    c.kind = 1;
                    break;
                case FieldType::Char:
                case FieldType::VarChar:
                case FieldType::BlobText:
                    c.kind = 2;
                    break;
                case FieldType::Unknown:
                case FieldType::BlobBinary:
                    c.kind = 3;
                    break;
                default:
                    c.kind = 0;
                    break;
            }
            // These values have no simple sort key and are read from the records during each
            // comparison.
            if (c.kind == 3) continue;
            c.nulls.resize(size_t(n));
            if (c.kind == 0) c.ints.resize(size_t(n));
            if (c.kind == 1) c.reals.resize(size_t(n));
            if (c.kind == 2) c.texts.resize(size_t(n));
            const QCollator& coll = internal::czechCollator(ix.fold[k]);
            const int scale = std::min(f.scale, 0);
            for (int p = 0; p < n; ++p) {
                const QVariant v = rawValue(records[size_t(p)], ix.fields[k]);
                if (internal::isNullValue(v)) {
                    // Only the flag marks a NULL; its key slot keeps its default and must not be
                    // compared.
                    c.nulls[size_t(p)] = 1;
                    continue;
                }
                switch (f.type) {
                    case FieldType::Numeric:
                        // Brought to one scale, decimals compare as plain integers: at scale -2,
                        // 1.5 and 1.25 become 150 and 125.
                        c.ints[size_t(p)] = internal::rescale(v.value<Decimal>(), scale).value;
                        break;
                    case FieldType::Date:
                        c.ints[size_t(p)] = v.toDate().toJulianDay();
                        break;
                    case FieldType::Time:
                        c.ints[size_t(p)] = v.toTime().msecsSinceStartOfDay();
                        break;
                    case FieldType::Timestamp:
                        c.ints[size_t(p)] = v.toDateTime().toMSecsSinceEpoch();
                        break;
                    case FieldType::Boolean:
                        c.ints[size_t(p)] = v.toBool() ? 1 : 0;
                        break;
                    default:
                        if (c.kind == 0) c.ints[size_t(p)] = v.toLongLong();
                        if (c.kind == 1) c.reals[size_t(p)] = v.toDouble();
                        if (c.kind == 2) c.texts[size_t(p)] = coll.sortKey(v.toString());
                        break;
                }
            }
        }
        auto less = [&](int x, int y) {
            for (size_t k = 0; k < cols.size(); ++k) {
                const Column& c = cols[k];
                int r = 0;
                if (c.kind == 3) {
                    const int fi = ix.fields[k];
                    r = internal::compareValues(fields[size_t(fi)], rawValue(records[size_t(x)], fi),
                                                rawValue(records[size_t(y)], fi), ix.fold[k]);
                } else if (c.nulls[size_t(x)] || c.nulls[size_t(y)]) {
                    // NULLs come first when ascending: if only x is NULL the result is -1. Two
                    // NULLs are equal, and the turn for a descending field puts NULLs last.
                    r = int(c.nulls[size_t(y)]) - int(c.nulls[size_t(x)]);
                } else if (c.kind == 0) {
                    r = c.ints[size_t(x)] < c.ints[size_t(y)] ? -1 : (c.ints[size_t(x)] > c.ints[size_t(y)] ? 1 : 0);
                } else if (c.kind == 1) {
                    r = c.reals[size_t(x)] < c.reals[size_t(y)] ? -1 : (c.reals[size_t(x)] > c.reals[size_t(y)] ? 1 : 0);
                } else {
                    r = c.texts[size_t(x)]->compare(*c.texts[size_t(y)]);
                }
                if (ix.desc[k]) r = -r;
                if (r != 0) return r < 0;
            }
            // Sequence numbers settle equal keys, so the result is fixed although std::sort itself
            // promises nothing about the order of equals.
            return records[size_t(x)].seq < records[size_t(y)].seq;
        };
        std::sort(perm.begin(), perm.end(), less);
    }
    DsRecords sorted;
    // perm lists old positions in their new order, so each record is moved exactly once; the old
    // container is replaced straight afterwards.
    for (int p : perm) sorted.push_back(std::move(records[size_t(p)]));
    records = std::move(sorted);
    rowsChanged();
    if (filterOn) applyFilter();
    const int row = self->rowOfBookmark(current);
    // If the current record is not in the view, row 0 becomes current.
    cur = count() == 0 ? -1 : std::max(0, row);
    bof = cur <= 0;
    eof = count() == 0;
    notify(Change::Refreshed, cur);
}

void DataSet::addIndex(const QString& name0, const QString& fieldNames, int options, const QString& descFields,
                       const QString& caseInsFields) {
    const QString name = name0.trimmed();
    if (name.isEmpty()) throw FbError(QStringLiteral("Index dat musí mít jméno."));
    if (!d->memory) throw FbError(QStringLiteral("Index %1 lze přidat jen datům v paměti.").arg(name));
    // The field names are checked against the open set's fields or the definitions.
    struct Names {
        // A closed set has no live fields for the name lookup, so the definitions are lent to it.
        // The destructor takes them back, also when one of the checks below throws.
        Impl* d;
        bool swapped = false;
        Names(Impl* impl) : d(impl) {
            if (!d->active) {
                d->fields = d->memDefs;
                swapped = true;
            }
        }
        ~Names() {
            if (swapped) d->fields.clear();
        }
    } names(d.get());
    DsIndex ix;
    ix.name = name;
    ix.fields = fieldList(*d, fieldNames);
    if (ix.fields.empty()) throw FbError(QStringLiteral("Index %1 nemá pole.").arg(name));
    const std::vector<int> desc = fieldList(*d, descFields), fold = fieldList(*d, caseInsFields);
    for (int fi : ix.fields) {
        // The option turns the whole key round, while descFields can pick single fields of it.
        // Case is handled in the same way on the following line.
        ix.desc.push_back((options & IndexDescending) || std::find(desc.begin(), desc.end(), fi) != desc.end());
        ix.fold.push_back((options & IndexCaseInsensitive) || std::find(fold.begin(), fold.end(), fi) != fold.end());
    }
    ix.unique = options & IndexUnique;
    // Existing rows are checked while the index is still a local object, so a repeated value
    // throws without changing the set's indexes.
    if (ix.unique && d->active) {
        d->checkBrowseMode();
        for (int p = 0; p < int(d->records.size()); ++p) {
            const QVector<QVariant> values = d->recordValues(p, false);
            if (allNull(values, ix.fields)) continue;
            const size_t h = d->hashValues(values, ix.fields, ix.fold);
            if (d->uniqueTaken(ix, values, h, d->records[size_t(p)].id))
                throw FbError(QStringLiteral("Index %1 nelze přidat: hodnota \"%2\" se v datech opakuje.")
                                  .arg(name, keyDescription(values, ix.fields)));
            // Each row is entered after its own check, so it is compared with the rows before it,
            // and every pair is covered once.
            ix.keys.insert(h, d->records[size_t(p)].id);
        }
    }
    for (size_t i = 0; i < d->indexes.size(); ++i)
        if (d->indexes[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            // An index of the same name is replaced in its place, so currentIndex still points to
            // it. If it is the current one, the rows are sorted by the new definition.
            d->indexes[i] = std::move(ix);
            if (int(i) == d->currentIndex && d->active) d->memSortRows();
            return;
        }
    d->indexes.push_back(std::move(ix));
}

void DataSet::deleteIndex(const QString& name) {
    for (size_t i = 0; i < d->indexes.size(); ++i)
        if (d->indexes[i].name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            // The order is given up while the index still exists, which puts the rows back in the
            // order of their sequence numbers.
            if (int(i) == d->currentIndex) setIndexName(QString());
            d->indexes.erase(d->indexes.begin() + qsizetype(i));
            // Indexes behind the deleted one move down by one: with current index 3, deleting
            // index 1 makes it 2.
            if (d->currentIndex > int(i)) --d->currentIndex;
            return;
        }
}

QStringList DataSet::indexNames() const {
    QStringList out;
    for (const DsIndex& ix : d->indexes) out << ix.name;
    return out;
}

bool DataSet::hasIndex(const QString& name) const {
    return indexNames().contains(name.trimmed(), Qt::CaseInsensitive);
}

QString DataSet::indexFields(const QString& name) const {
    for (const DsIndex& ix : d->indexes)
        if (ix.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            // The numbers belong to the live fields of an open set and to the definitions of a
            // closed one.
            const std::vector<DataSetField>& fs = d->active ? d->fields : d->memDefs;
            QStringList out;
            for (int fi : ix.fields) out << fs[size_t(fi)].name;
            return out.join(QLatin1Char(';'));
        }
    return {};
}

// An empty name returns to the order in which the rows were put in. An unknown one throws before
// any edit is settled or any row moved.
void DataSet::setIndexName(const QString& name) {
    int wanted = -1;
    if (!name.trimmed().isEmpty()) {
        for (size_t i = 0; i < d->indexes.size(); ++i)
            if (d->indexes[i].name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) wanted = int(i);
        if (wanted < 0) throw FbError(QStringLiteral("Index %1 neexistuje.").arg(name.trimmed()));
    }
    if (d->active) d->checkBrowseMode();
    if (d->active && d->currentIndex < 0 && wanted >= 0) {
        // Leaving the order the rows were put in: it is remembered to come back to.
        for (size_t p = 0; p < d->records.size(); ++p) d->records[p].seq = qint64(p);
        // Rows added under the index get numbers behind all the existing ones, so they come last
        // once the index is switched off.
        d->nextSeq = qint64(d->records.size());
    }
    // Choosing the index that is already current does not sort again.
    const bool change = wanted != d->currentIndex;
    d->currentIndex = wanted;
    if (d->active && change) d->memSortRows();
}

QString DataSet::indexName() const {
    return d->currentIndex < 0 ? QString() : d->indexes[size_t(d->currentIndex)].name;
}

const DataSetField* DataSet::findField(const QString& name) const {
    const int i = d->fieldIndex(name);
    // The pointer leads into the live field list and does not outlast a change to it, such as
    // addField on an open set. An unknown name gives nullptr.
    return i < 0 ? nullptr : &d->fields[size_t(i)];
}

}  // namespace db
