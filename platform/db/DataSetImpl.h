// Internals of DataSet shared by its sources (DataSet.cpp: rows, cursor, editing;
// DataSetRows.cpp: the cursor's rows as compact rows, stored and read;
// DataSetMore.cpp: display texts, filter, sort, master-detail, conditions;
// DataSetMemory.cpp: the memory mode, its indexes and hash indexes).
//
// Rows: each fetched row is kept in a compact form in an arena (a null bitmap, then
// the non-null values as the server sends them, texts with their real length); the
// values are decoded when read. The memory mode keeps its rows compact in a form of
// its own (DataSetMemoryRows.cpp) where their values allow. A row that was edited, inserted, re-read, has
// calculated fields or a blob read holds its values as a QVector<QVariant> instead
// (with the record itself, one pointer less to follow on every read).
// Blob fields hold their BlobId until first read.
#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Db.h"
#include "DbInternal.h"

namespace db {

namespace internal {

// Storage of compact rows: chunks that are never moved, so rows keep their address.
class RowArena {
  public:
    unsigned char* allocate(size_t n) {
        if (m_used + n > m_size) newChunk(n);
        unsigned char* p = m_chunk + m_used;
        m_used += n;
        m_total += n;
        return p;
    }
    // The block p of n bytes, the last one taken, made m bytes long where it stands when its
    // chunk has the room (a row filled field by field, each field posting it anew, then
    // keeps one block instead of leaving a shorter copy behind for every field).
    bool growLast(const unsigned char* p, size_t n, size_t m) {
        if (p + n != m_chunk + m_used || m_used - n + m > m_size) return false;
        m_used = m_used - n + m;
        m_total = m_total - n + m;
        return true;
    }
    size_t bytes() const { return m_total; }
    // What the last chunk has left.
    size_t room() const { return m_size - m_used; }

  private:
    void newChunk(size_t n);
    std::vector<std::unique_ptr<unsigned char[]>> m_chunks;
    unsigned char* m_chunk = nullptr;  // the last chunk, where blocks are taken from
    size_t m_used = 0, m_size = 0, m_total = 0;
};

// The probing both flat tables below share: open addressing with linear probing over
// a power-of-two table of slots, a slot's home by a Fibonacci hash of its 64-bit key,
// and backward-shift removal (the entries after a hole that may move into it do, so
// that no probe sequence is cut short). A Slot tells whether it is used and its key.
template <typename Slot>
class LinearProbe {
  protected:
    void clear() {
        m_slots.clear();
        m_count = 0;
    }
    size_t size() const { return m_count; }
    size_t mask() const { return m_slots.size() - 1; }
    size_t home(quint64 key) const { return size_t((key * 0x9e3779b97f4a7c15ULL) >> m_shift) & mask(); }
    void place(const Slot& s) {
        size_t i = home(s.probeKey());
        while (m_slots[i].used()) i = (i + 1) & mask();
        m_slots[i] = s;
    }
    void rehash(size_t capacity) {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(capacity, Slot{});
        m_shift = 64;
        for (size_t c = capacity; c > 1; c /= 2) --m_shift;
        for (const Slot& s : old)
            if (s.used()) place(s);
    }
    void removeAt(size_t i) {
        for (size_t j = i;;) {
            j = (j + 1) & mask();
            if (!m_slots[j].used()) break;
            const size_t k = home(m_slots[j].probeKey());
            const bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (stays) continue;
            m_slots[i] = m_slots[j];
            i = j;
        }
        m_slots[i] = Slot{};
        --m_count;
    }
    std::vector<Slot> m_slots;
    size_t m_count = 0;
    int m_shift = 64;
};

namespace rowhash {
struct Slot {
    quint64 key = 0;
    int32_t row = -1;  // -1: empty
    bool null = false;
    bool used() const { return row >= 0; }
    quint64 probeKey() const { return key; }
};
}  // namespace rowhash

// Row numbers by a 64-bit key made of some of their values, in one flat table (open
// addressing, linear probing): the rows of one key lie in the slots from its home slot
// on, so a look-up reads a cache line or two where a node-based hash map would chase a
// pointer per row. A key is a hash of the values (rows of other values may share it:
// the caller compares them) or, for one integer field, the integer itself; NULL is
// entered as a key of its own.
class RowHash : private LinearProbe<rowhash::Slot> {
    using Slot = rowhash::Slot;

  public:
    using LinearProbe::clear;
    using LinearProbe::size;
    struct Key {
        quint64 value = 0;
        bool null = false;
    };
    void reserve(size_t n) {
        size_t want = 16;
        while (want < 2 * n) want *= 2;
        if (want > m_slots.size()) rehash(want);
    }
    void insert(Key key, int row) {
        if (2 * (m_count + 1) > m_slots.size()) rehash(std::max<size_t>(16, 2 * m_slots.size()));
        place(Slot{key.value, row, key.null});
        ++m_count;
    }
    // All the entries at once into an empty table, sorted first (counting) by their home
    // slot: each then goes to its home or right after the entry placed before it, with
    // no probing, and the table is filled from one end to the other rather than at a
    // random place per entry. A table of more than 2^20 slots is sorted by regions of
    // them and filled by probing.
    void build(const std::vector<std::pair<Key, int>>& entries) {
        clear();
        reserve(entries.size());
        m_count = entries.size();
        if (entries.empty()) return;
        const int bits = 64 - m_shift, drop = std::max(0, bits - 20);
        std::vector<uint32_t> starts((m_slots.size() >> drop) + 1, 0);
        for (const auto& e : entries) ++starts[(home(e.first.value) >> drop) + 1];
        for (size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
        std::vector<Slot> sorted(entries.size());
        for (const auto& e : entries)
            sorted[starts[home(e.first.value) >> drop]++] = Slot{e.first.value, e.second, e.first.null};
        if (drop > 0) {
            for (const Slot& slot : sorted) place(slot);
            return;
        }
        // In home order the slots from an entry's home to the one before its place are
        // all taken (by entries of homes no later), as probing expects. What runs past
        // the end wraps round by probing from its home.
        size_t next = 0;
        std::vector<Slot> wrapped;
        for (const Slot& slot : sorted) {
            const size_t at = std::max(home(slot.key), next);
            if (at >= m_slots.size()) {
                wrapped.push_back(slot);
                continue;
            }
            m_slots[at] = slot;
            next = at + 1;
        }
        for (const Slot& slot : wrapped) place(slot);
    }
    // Drops the entry of this row under this key; false when there is none.
    bool erase(Key key, int row) {
        if (m_slots.empty()) return false;
        for (size_t i = home(key.value);; i = (i + 1) & mask()) {
            const Slot& s = m_slots[i];
            if (s.row < 0) return false;
            if (s.key == key.value && s.null == key.null && s.row == row) {
                removeAt(i);
                return true;
            }
        }
    }
    // Calls f(row) for every row entered under this key, in no particular order.
    template <typename F>
    void forEach(Key key, F&& f) const {
        if (m_slots.empty()) return;
        for (size_t i = home(key.value); m_slots[i].row >= 0; i = (i + 1) & mask())
            if (m_slots[i].key == key.value && m_slots[i].null == key.null) f(m_slots[i].row);
    }
};

namespace keytable {
constexpr qint64 kEmpty = std::numeric_limits<qint64>::min();
struct Slot {
    quint64 hash = 0;
    qint64 id = kEmpty;
    bool used() const { return id != kEmpty; }
    quint64 probeKey() const { return hash; }
};
}  // namespace keytable

// The records of a unique index by the hash of their key: one flat table (open
// addressing, linear probing, at most three quarters full) of the hash and the record's
// bookmark, 16 bytes an entry. The key's values are not copied: a caller that meets its
// hash compares the record's own row (a 64-bit hash met again is almost always the same
// key, so the rows are read only on the way to refusing a duplicate).
class KeyTable : private LinearProbe<keytable::Slot> {
    using Slot = keytable::Slot;
    static constexpr qint64 kEmpty = keytable::kEmpty;

  public:
    using LinearProbe::clear;
    using LinearProbe::size;
    void insert(quint64 hash, qint64 id) {
        if (4 * (m_count + 1) > 3 * m_slots.size()) rehash(std::max<size_t>(16, 2 * m_slots.size()));
        place(Slot{hash, id});
        ++m_count;
    }
    // Drops the entry of this record under this hash; false when there is none.
    bool erase(quint64 hash, qint64 id) {
        if (m_slots.empty()) return false;
        for (size_t i = home(hash);; i = (i + 1) & mask()) {
            if (m_slots[i].id == kEmpty) return false;
            if (m_slots[i].hash == hash && m_slots[i].id == id) {
                removeAt(i);
                return true;
            }
        }
    }
    // Calls f(id) for every record entered under this hash, in no particular order.
    template <typename F>
    void forEach(quint64 hash, F&& f) const {
        if (m_slots.empty()) return;
        for (size_t i = home(hash); m_slots[i].id != kEmpty; i = (i + 1) & mask())
            if (m_slots[i].hash == hash) f(m_slots[i].id);
    }
    size_t bytes() const { return m_slots.capacity() * sizeof(Slot); }
};

// The rows of a hash key together, made in one go from entries in row order and never
// changed after: a table of the distinct keys (a few per cache line, where RowHash has
// a slot per row), then the rows of each key in a run, ascending, each with its compact
// row when it has one (read without its record). Keys that are the values themselves
// (ordered) keep their runs in ascending order of the values, NULL first; others in the
// order their first rows come. A master walked in that order asks for the key after the
// one found last: it is met without a probe, its run right after the last one's, and the
// run after it can be asked of memory before it is wanted (following()).
class RowGroups {
  public:
    struct Entry {
        int32_t row;
        const unsigned char* raw;
    };
    void build(const std::vector<std::pair<RowHash::Key, int>>& entries,
               const std::vector<const unsigned char*>& raws, bool ordered) {
        m_groups.clear();
        m_entries.clear();
        m_slots.assign(16, 0);
        m_shift = 60;
        m_last = kNone;
        std::vector<uint32_t> groupOf(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            const RowHash::Key& key = entries[i].first;
            size_t at = probe(key);
            if (m_slots[at] == 0) {
                if (2 * (m_groups.size() + 1) > m_slots.size()) {
                    grow();
                    at = probe(key);
                }
                m_groups.push_back(Group{key.value, 0, 0, key.null});
                m_slots[at] = uint32_t(m_groups.size());
            }
            const uint32_t g = m_slots[at] - 1;
            ++m_groups[g].count;
            groupOf[i] = g;
        }
        if (ordered) sortGroups(groupOf);
        std::vector<uint32_t> next(m_groups.size());
        uint32_t start = 0;
        for (size_t g = 0; g < m_groups.size(); ++g) {
            m_groups[g].start = next[g] = start;
            start += m_groups[g].count;
        }
        m_entries.resize(entries.size());
        for (size_t i = 0; i < entries.size(); ++i)
            m_entries[next[groupOf[i]]++] = Entry{entries[i].second, i < raws.size() ? raws[i] : nullptr};
    }
    // The entries of this key: [first, last).
    std::pair<const Entry*, const Entry*> find(RowHash::Key key) const {
        if (m_groups.empty()) return {nullptr, nullptr};
        size_t g = m_last + 1;
        if (g >= m_groups.size() || m_groups[g].key != key.value || m_groups[g].null != key.null) {
            const uint32_t s = m_slots[probe(key)];
            if (s == 0) return {nullptr, nullptr};
            g = s - 1;
        }
        m_last = g;
        return run(g);
    }
    // The entries of the key after the one found last (none after the last key).
    std::pair<const Entry*, const Entry*> following() const {
        const size_t g = m_last + 1;
        if (g >= m_groups.size()) return {nullptr, nullptr};
        return run(g);
    }

  private:
    struct Group {
        quint64 key;
        uint32_t start, count;
        bool null;
    };
    static constexpr size_t kNone = std::numeric_limits<size_t>::max();
    std::pair<const Entry*, const Entry*> run(size_t g) const {
        const Group& gr = m_groups[g];
        return {m_entries.data() + gr.start, m_entries.data() + gr.start + gr.count};
    }
    // The groups in ascending order of their keys as signed values, NULL first; the
    // slots and the rows' groups told their new places.
    void sortGroups(std::vector<uint32_t>& groupOf) {
        std::vector<uint32_t> order(m_groups.size());
        for (uint32_t g = 0; g < order.size(); ++g) order[g] = g;
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const Group &x = m_groups[a], &y = m_groups[b];
            if (x.null != y.null) return x.null;
            return qint64(x.key) < qint64(y.key);
        });
        std::vector<uint32_t> placeOf(order.size());
        std::vector<Group> sorted;
        sorted.reserve(order.size());
        for (uint32_t g : order) {
            placeOf[g] = uint32_t(sorted.size());
            sorted.push_back(m_groups[g]);
        }
        m_groups = std::move(sorted);
        for (uint32_t& s : m_slots)
            if (s != 0) s = placeOf[s - 1] + 1;
        for (uint32_t& g : groupOf) g = placeOf[g];
    }
    size_t mask() const { return m_slots.size() - 1; }
    size_t home(quint64 key) const { return size_t((key * 0x9e3779b97f4a7c15ULL) >> m_shift) & mask(); }
    // The slot of this key, or the empty slot where it would go.
    size_t probe(const RowHash::Key& key) const {
        size_t i = home(key.value);
        for (;; i = (i + 1) & mask()) {
            const uint32_t s = m_slots[i];
            if (s == 0) return i;
            const Group& g = m_groups[s - 1];
            if (g.key == key.value && g.null == key.null) return i;
        }
    }
    void grow() {
        m_slots.assign(m_slots.size() * 2, 0);
        --m_shift;
        for (uint32_t g = 0; g < m_groups.size(); ++g)
            m_slots[probe(RowHash::Key{m_groups[g].key, m_groups[g].null})] = g + 1;
    }
    std::vector<uint32_t> m_slots;  // group + 1; 0: empty
    std::vector<Group> m_groups;
    std::vector<Entry> m_entries;
    int m_shift = 60;
    mutable size_t m_last = kNone;  // the group found last
};

// How a field of this type is aligned in grids: numbers right, the rest left.
Qt::Alignment fieldAlignment(FieldType type);

// A column of the cursor's compact rows as storeRow copies it and a read decodes it,
// worked out once with the layout: the per-value work is a table look-up, not the
// column's type asked again for every value.
struct CompactColumn {
    enum class Read : uint8_t {
        Integer16,
        Integer32,
        Integer64,
        Decimal16,
        Decimal32,
        Decimal64,
        Double,
        Float,
        Text,  // VARCHAR: two bytes of length, then the bytes
        Timestamp,
        Date,
        Blob,  // its BlobId until read (never read in place)
        Other  // decodeValue
    };
    Read read = Read::Other;
    uint8_t codec = uint8_t(TextCodec::Utf8);  // a TextCodec
    int16_t scale = 0;
    uint32_t size = 0;                    // bytes in a compact row; 0: a text of its own length
    uint32_t offset = 0, nullOffset = 0;  // in the cursor's message
};
CompactColumn compactColumn(const OutField& f);

}  // namespace internal

struct DsRecord {
    // What every read looks at first, together at the start of the record.
    QVector<QVariant> vals;  // the values, when held
    bool held = false;
    const unsigned char* raw = nullptr;  // compact row, when the values are not held
    DataSet::Bookmark id = 0;
    qint64 seq = 0;  // memory mode: place in the order the rows were put in (while an index is current)
};

// The records in blocks of a fixed size: growing by a fetch never moves the records
// already held (a vector of a million records would be copied again at every doubling),
// and a row's record is found by a shift and a mask (where a deque of records divides
// by the few that fit its blocks, on every read of a value).
class DsRecords {
    static constexpr size_t kShift = 6, kBlock = size_t(1) << kShift, kMask = kBlock - 1;

    template <typename Owner, typename Rec>
    class Iter {
      public:
        Iter(Owner* o, size_t i) : m_o(o), m_i(i) {}
        Rec& operator*() const { return (*m_o)[m_i]; }
        Rec* operator->() const { return &(*m_o)[m_i]; }
        Iter& operator++() {
            ++m_i;
            return *this;
        }
        bool operator==(const Iter& other) const { return m_i == other.m_i; }

      private:
        Owner* m_o;
        size_t m_i;
    };

  public:
    using iterator = Iter<DsRecords, DsRecord>;
    using const_iterator = Iter<const DsRecords, const DsRecord>;

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    DsRecord& operator[](size_t i) { return m_blocks[i >> kShift][i & kMask]; }
    const DsRecord& operator[](size_t i) const { return m_blocks[i >> kShift][i & kMask]; }
    DsRecord& back() { return (*this)[m_size - 1]; }
    const DsRecord& back() const { return (*this)[m_size - 1]; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, m_size}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

    // A new empty record at the end.
    DsRecord& emplace_back() {
        if (m_size == m_blocks.size() * kBlock) [[unlikely]]
            grow();
        return (*this)[m_size++];
    }
    void push_back(DsRecord&& r) { emplace_back() = std::move(r); }
    void pop_back() { (*this)[--m_size] = DsRecord(); }
    // r before the record at pos (the records from pos on move up one).
    void insert(size_t pos, DsRecord&& r) {
        emplace_back();
        for (size_t i = m_size - 1; i > pos; --i) (*this)[i] = std::move((*this)[i - 1]);
        (*this)[pos] = std::move(r);
    }
    // Drops the record at pos (the records after it move down one).
    void erase(size_t pos) {
        for (size_t i = pos; i + 1 < m_size; ++i) (*this)[i] = std::move((*this)[i + 1]);
        pop_back();
    }
    void clear() {
        m_blocks.clear();
        m_size = 0;
    }

  private:
    [[gnu::noinline]] void grow() { m_blocks.push_back(std::make_unique<DsRecord[]>(kBlock)); }
    std::vector<std::unique_ptr<DsRecord[]>> m_blocks;
    size_t m_size = 0;
};

struct DsCondition {
    QString name;
    QString text;
    QVariantMap params;
};

// Memory mode: a named index, and the hash of its keys when unique.
struct DsIndex {
    QString name;
    std::vector<int> fields;
    std::vector<bool> desc, fold;
    bool unique = false;
    // Unique: the records by the hash of their values of the index's fields (a record
    // whose fields are all NULL is not entered).
    internal::KeyTable keys;
};

// Memory mode: physical rows by the hash of the values of some fields (exact locate,
// master link); it covers the rows [0, covered).
struct DsHash {
    std::vector<int> fields;
    bool fold = false;
    // One integer field whose rows all hold 64-bit integers (or NULL): the keys are the
    // values themselves, and rows found under a key hold it.
    bool exact = false;
    internal::RowHash rows;
    // Made in one go and left as made: the rows as groups (rows stays empty). A change to
    // the rows drops such a hash; the ones made after that are kept up to date instead.
    bool grouped = false;
    internal::RowGroups groups;
    int covered = 0;
    // Calls f(row, compact row or null) for each row entered under this key.
    template <typename F>
    void forEach(internal::RowHash::Key key, F&& f) const {
        if (grouped) {
            const auto [from, to] = groups.find(key);
            for (auto e = from; e != to; ++e) f(int(e->row), e->raw);
        } else {
            rows.forEach(key, [&](int row) { f(row, static_cast<const unsigned char*>(nullptr)); });
        }
    }
};

struct DataSet::Impl {
    DataSet* self = nullptr;
    QString name;
    Transaction* tr = nullptr;
    int trListener = 0;
    Transaction* updTr = nullptr;
    int updTrListener = 0;
    bool autoStart = true;

    QString selectSql, insertSql, updateSql, deleteSql, refreshSql;
    QMap<QString, QVariant> params;  // upper-case names
    std::vector<DsCondition> conditions;
    bool conditionsOn = false;
    QString keyGenField, keyGenName;

    bool active = false;
    DataSetState state = DataSetState::Inactive;

    std::vector<DataSetField> fields;  // server fields, then calculated fields
    int serverFields = 0;
    std::vector<DataSetField> calcDefs;  // calculated fields, kept across close / open
    struct ColumnKey {
        QString name;
        FieldType type;
        bool operator==(const ColumnKey&) const = default;
    };
    std::vector<ColumnKey> columns;
    // Caption and visibility the caller gave a field, kept when the data set is opened again.
    QHash<QString, std::pair<QString, bool>> keptSettings;

    // Rows and the open cursor.
    DsRecords records;
    std::unique_ptr<internal::RowArena> arena;
    std::unique_ptr<Query> cursor;  // open while rows remain
    std::vector<internal::OutField> layout;  // the cursor's columns
    std::vector<internal::CompactColumn> compact;  // the same, as compact rows keep them
    size_t rowBitmap = 0;                          // bytes of a compact row's null bitmap
    size_t rowMost = 0;  // the most bytes a compact row of layout takes
    void setLayout(const std::vector<internal::OutField>& l);
    bool exhausted = true;
    // The cursor stands on the row stored last: it moves on when the next row is wanted,
    // not at once (a set of a screen of rows does not fetch a row more than it keeps).
    bool cursorOnStored = false;
    // Why the cursor ended before its last row (empty: it did not, or it has not ended).
    QString fetchFailure;
    int batch = 100;
    // Keys of records inserted while rows remained: the cursor may still meet them.
    QSet<QString> insertedKeys;

    int cur = -1;  // view row
    bool bof = true, eof = true;
    Bookmark nextId = 1;

    // Bookmark -> physical row: ids consecutive from baseId while `consecutive`.
    bool consecutive = true;
    Bookmark baseId = 1;
    mutable std::unordered_map<Bookmark, int> rowById;
    mutable bool rowByIdValid = false;

    // Filter: view rows are physical rows while not filtered.
    RowFilter filter;
    bool filterOn = false;
    std::vector<int> view;

    QVector<QVariant> editBuf;
    bool modified = false;
    int insertFrom = -1;  // the current row before insert() / append()

    // While onCalcFields runs: the values it reads and fills.
    QVector<QVariant>* calcValues = nullptr;

    std::map<int, Listener> listeners;
    int controlsLock = 0;
    int scrollLock = 0;

    // Memory mode.
    bool memory = false;
    std::vector<DataSetField> memDefs;
    std::vector<DsIndex> indexes;
    int currentIndex = -1;
    qint64 nextSeq = 0;
    mutable std::vector<DsHash> hashes;
    // The user's filter switched on (view also serves a memory set's master link).
    bool filterWanted = false;
    bool linked = false;  // memory detail of a master: view holds the matching rows
    bool linkNone = false;  // the master is closed or empty: no rows
    std::vector<int> linkFields;
    QVector<QVariant> linkWanted;  // the master's values as values of linkFields
    mutable std::vector<int> linkScratch;
    mutable std::vector<const unsigned char*> linkRawScratch;  // beside linkScratch, when known
    // A memory detail's view rows with their compact rows, as the last link made them
    // (cleared by any change to the rows), so that reading a value does not look up
    // the record first.
    mutable std::vector<std::pair<int, const unsigned char*>> viewRaw;
    // A change met a grouped hash: later hashes of this set are kept up to date instead.
    mutable bool groupsSpoiled = false;
    std::vector<int> linkOwnCache, linkMasterCache;  // field indexes of masterFields found last

    // Master-detail.
    DataSet* master = nullptr;
    QList<QPair<QString, QString>> masterFields;
    std::vector<DataSet*> details;

    // ---- helpers (DataSet.cpp)
    // Tells the listeners (none: nothing to do, as for most work tables filled in a loop).
    void notify(Change c, int row) {
        if (!listeners.empty() && (controlsLock <= 0 || c == Change::UpdateRecord)) notifyListeners(c, row);
    }
    void notifyListeners(Change c, int row);
    void setState(DataSetState s);
    bool editing() const { return state == DataSetState::Edit || state == DataSetState::Insert; }
    void requireActive() const {
        if (!active) [[unlikely]]
            throwInactive();
    }
    [[noreturn]] void throwInactive() const;
    Transaction* requireTransaction() const;
    Transaction* writeTransaction() const;
    void startOnDemand(Transaction* t) const;
    int fieldIndex(const QString& name) const;
    int requireField(const QString& name) const;
    void checkIndex(int index) const;
    QVector<QVariant> nullValues() const { return QVector<QVariant>(qsizetype(fields.size())); }
    QString raiser(const char* statement) const;

    int count() const { return filterOn ? int(view.size()) : int(records.size()); }
    int phys(int row) const { return filterOn ? view[size_t(row)] : row; }
    int viewRowOfPhys(int p) const;

    // Rows
    QVariant rawValue(const DsRecord& r, int index) const;
    // A value of a compact row of the cursor (layout).
    QVariant compactValue(const unsigned char* raw, int index) const;
    // valueAt of a row that is not a fetched compact row of the cursor (held values, the
    // memory mode, a filter, a blob, the row being edited, a row still to be fetched).
    [[gnu::noinline]] QVariant valueAtOther(int row, int index);
    QVariant recordValue(int physRow, int index) const;  // blob fields resolved
    QVariant storedValue(int index) const;  // of the current row as stored (NULL past the rows)
    QVector<QVariant> recordValues(int physRow, bool resolveBlobs) const;
    QVector<QVariant>& materialize(int physRow) const;
    QVariant resolveBlob(QVariant v, int index) const;
    void storeRow(DsRecords& rows, internal::RowArena& a, const Query& q);
    int fetchRows(int n);       // from the cursor into records
    // Fetches until the view row exists; false when it never will. A row already held
    // (every read of a fetched row) is answered here, without the call.
    bool ensureRow(int row) { return (row >= 0 && row < count()) || fetchUpTo(row); }
    bool fetchUpTo(int row);
    void fetchRest(bool resolveBlobs);
    void dropCursor();
    int physOfBookmark(Bookmark b) const;
    void invalidateIds() {
        consecutive = false;
        rowByIdValid = false;
    }
    // Rows inserted, removed or reordered.
    void rowsChanged() {
        invalidateIds();
        viewRaw.clear();
        textCache.clear();
        hashes.clear();
    }
    // Texts of one field per physical row as locate compares them (padding off,
    // folded when ignoring case), made on the first locate by that field and kept
    // while the rows stay as they are; fetched rows extend it.
    struct TextColumn {
        std::vector<QString> texts;
        std::vector<bool> nulls;
    };
    mutable std::map<std::pair<int, bool>, TextColumn> textCache;
    const TextColumn& textColumn(int field, bool fold) const;

    // Statements
    void bind(Query& q, const QVector<QVariant>& now, const QVector<QVariant>& old) const;
    bool reread(QVector<QVariant>& values, const QVector<QVariant>& now, const QVector<QVariant>& old);
    void calculate(QVector<QVariant>& values);
    QString runSql() const;
    QVariant selectParam(const QString& name) const;

    // Opening
    std::vector<DataSetField> buildFields(const Query& q);
    void setFields(std::vector<DataSetField> server);
    void keepSettings();
    std::vector<int> keyFields() const;
    QString keyText(int physRow, const std::vector<int>& keys) const;
    static QString keyTextOf(const QVector<QVariant>& values, const std::vector<int>& keys);

    // Cursor
    void moveTo(int row);
    // Posts or cancels an edit in progress.
    void checkBrowseMode() {
        if (editing()) leaveEditing();
    }
    void leaveEditing();
    void beforeMove();
    void afterMove();
    void beginInsert(int row);
    void insertPhys(int physPos, DsRecord r, int viewRow);
    void erasePhys(int physPos);

    // DataSetMore.cpp
    void applyFilter();
    void followMaster();

    // DataSetMemory.cpp
    void memCreate();
    void memPost();
    void memRemove(int row);
    void memBeginInsert();
    void memFollowMaster();
    // Adds a posted row at the end or in its place in the current order; values: the
    // row's values when an index needs them (null: no index).
    void memAddRow(DsRecord&& r, const QVector<QVariant>* values);
    // A compact row (memEncode's block) appended at the end; no index may be current.
    void memAppendCompact(const unsigned char* raw);
    // A new empty record at the end with its bookmark, and what its adding changes; the
    // caller fills it, then enters it into the hashes and calls memRowAdded.
    DsRecord& memPushBack();
    // The view, the current record and the controls after the row at physical place p
    // is in.
    void memRowAdded(int p, bool atEnd);
    // The row as a compact row in the arena (DataSetMemoryRows.cpp); false when a value
    // is of a kind a compact row does not keep (or, for RowValues, not as its field keeps it).
    // pReuse: a compact row's block that the row may take again when it is large enough
    // (a row posted anew), instead of a new block of the arena.
    bool memEncode(DsRecord& r, const QVector<QVariant>& values, unsigned char* pReuse = nullptr);
    // The same for RowValues: the block, or null when the row cannot be kept so.
    const unsigned char* memEncode(const RowValue* values, int count);
    // The same for a row with QVariants or string literals in it: read as the plain
    // values they hold (null as well when the row has none).
    const unsigned char* memEncodeRead(const RowValue* values, int count);
    // A list of QVariants the same way: the block when every value is already as its
    // field keeps it (what appendRecord stores for that list), else null.
    const unsigned char* memEncodeList(const QVariantList& values);
    static QVariant memValue(const unsigned char* row, int index);
    // A 64-bit integer of a compact row: 1 and *out, 0 for NULL, -1 for another kind.
    static int memInteger(const unsigned char* row, int index, qint64* out);
    // Asks memory for a compact row's values ahead of their reading: its header and the
    // slots of its fields, which may reach into the cache line after its first.
    static void memPrefetch(const unsigned char* row, int fields);
    QVariant memConvert(int index, const QVariant& v) const;
    // Whether a row of these values may be kept as given (no value to convert or cut).
    bool memStoresAsGiven(const QVariantList& values) const;
    const std::vector<int>* memLinkRows() const;
    int memSortedPos(const QVector<QVariant>& values, qint64 seq, int exceptPhys) const;
    int memCompare(const QVector<QVariant>& a, qint64 seqA, const DsRecord& b) const;
    void memSortRows();
    void uniqueCheck(const QVector<QVariant>& values, Bookmark own) const;
    // Whether another record than own holds the key of these values in this unique index
    // (its row compared, field by field, where the hash matches).
    bool uniqueTaken(const DsIndex& ix, const QVector<QVariant>& values, quint64 hash, Bookmark own) const;
    void uniqueRemove(Bookmark own, const QVector<QVariant>& values);
    // The fields of every unique index hold exactly the same values in both rows.
    bool uniqueKeysUnchanged(const QVector<QVariant>& was, const QVector<QVariant>& now) const;
    void uniqueAdd(Bookmark own, const QVector<QVariant>& values);
    DsHash& hashOf(const std::vector<int>& fields, bool fold) const;
    size_t hashValues(const QVector<QVariant>& values, const std::vector<int>& fields,
                      const std::vector<bool>& fold) const;
    // The same hash with one fold for every field: of a row's values, or of the values
    // of the fields given in their order.
    size_t hashRow(const QVector<QVariant>& values, const std::vector<int>& fields, bool fold) const;
    size_t hashKey(const std::vector<int>& fields, const QVariant* key, bool fold) const;
    // The key of a hash index for a row's values, or for values of its fields in their
    // order; nullopt when an exact index cannot hold it (no integer).
    std::optional<internal::RowHash::Key> rowKey(const DsHash& h, const QVector<QVariant>& values) const;
    // rowKey of the row at phys, reading only the key's fields.
    std::optional<internal::RowHash::Key> rowKeyAt(const DsHash& h, int phys) const;
    std::optional<internal::RowHash::Key> wantedKey(const DsHash& h, const QVariant* key) const;
    // The stored value of a memory row without a copy (a compact row's decoded into scratch).
    const QVariant& cellOf(int phys, int index, QVariant& scratch) const;
    // A memory row was written at phys (old: its values before, null for a new row at the end).
    void hashesPosted(int phys, const QVector<QVariant>* old);
    bool memRowVisible(int phys) const;
    void dropHashes() {
        hashes.clear();
        viewRaw.clear();
    }
    // Memory locate by exact values through a hash index: the view row found, -1 none;
    // -2 when the hash cannot serve these fields.
    int memLocate(const std::vector<int>& idx, const std::vector<QVariant>& wanted, bool fold, int start) const;
};

}  // namespace db
