// Buffered data set: the rows of its cursor as it keeps them. A compact row is a null
// bitmap (a bit a column), then the values of the columns that are not NULL, in column
// order, as the server sends them (a text with its length, then its bytes).
#include <cstring>

#include "DataSetImpl.h"
#include "DataSetValues.h"

namespace db {

namespace {

constexpr size_t kFirstChunk = 16 * 1024;
constexpr size_t kChunk = 1024 * 1024;

template <typename T>
T load(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Size of one compact value of column c, stored at p.
size_t compactSize(const internal::CompactColumn& c, const unsigned char* p) {
    return c.size ? c.size : 2 + size_t(load<quint16>(p));
}

}  // namespace

namespace internal {

void RowArena::newChunk(size_t n) {
    // The first chunk is small (a screen of rows stays in the heap, without a mapping
    // of its own to make and undo), the next ones double up to kChunk. The rows are
    // written whole, so the chunks are not cleared first.
    const size_t grown = m_chunks.empty() ? kFirstChunk : std::min(kChunk, m_size * 2);
    const size_t size = std::max(grown, n);
    m_chunks.push_back(std::make_unique_for_overwrite<unsigned char[]>(size));
    m_chunk = m_chunks.back().get();
    m_size = size;
    m_used = 0;
}

CompactColumn compactColumn(const OutField& f) {
    using Read = CompactColumn::Read;
    CompactColumn c;
    c.codec = uint8_t(f.codec);
    c.scale = int16_t(f.scale);
    c.size = f.type == SQL_VARYING ? 0 : uint32_t(f.length);
    c.offset = f.offset;
    c.nullOffset = f.nullOffset;
    auto integer = [&](Read plain, Read decimal) {
        // A positive scale (never made by the engine's own types) is decodeValue's to read.
        return f.scale == 0 ? plain : (f.scale < 0 ? decimal : Read::Other);
    };
    switch (f.type) {
        case SQL_SHORT:
            c.read = integer(Read::Integer16, Read::Decimal16);
            break;
        case SQL_LONG:
            c.read = integer(Read::Integer32, Read::Decimal32);
            break;
        case SQL_INT64:
            c.read = integer(Read::Integer64, Read::Decimal64);
            break;
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            c.read = Read::Double;
            break;
        case SQL_FLOAT:
            c.read = Read::Float;
            break;
        case SQL_VARYING:
            c.read = Read::Text;
            break;
        case SQL_TIMESTAMP:
            c.read = Read::Timestamp;
            break;
        case SQL_TYPE_DATE:
            c.read = Read::Date;
            break;
        case SQL_BLOB:
            c.read = Read::Blob;
            break;
        default:
            c.read = Read::Other;
    }
    return c;
}

}  // namespace internal

void DataSet::Impl::setLayout(const std::vector<internal::OutField>& l) {
    layout = l;
    compact.clear();
    compact.reserve(layout.size());
    rowBitmap = (layout.size() + 7) / 8;
    rowMost = rowBitmap;
    bool decimals = false;
    for (const internal::OutField& f : layout) {
        compact.push_back(internal::compactColumn(f));
        rowMost += f.type == SQL_VARYING ? 2 + size_t(f.length) : f.length;
        decimals = decimals || f.scale < 0;
    }
    // A decimal read in place (compactValue) converts to a text and a number as one read
    // by decodeValue does.
    if (decimals) internal::registerDecimalConversions();
}

void DataSet::Impl::storeRow(DsRecords& rows, internal::RowArena& a, const Query& q) {
    const unsigned char* buf = internal::rowBuffer(q);
    const Bookmark id = nextId++;
    const size_t n = compact.size();
    const size_t bitmap = rowBitmap;
    const internal::CompactColumn* c = compact.data();
    // The row is written in one pass into the most it can take, then cut to what it took
    // (a row whose most does not fit the chunk's rest is measured first instead).
    size_t most = rowMost;
    if (most > a.room()) {
        most = bitmap;
        for (size_t i = 0; i < n; ++i)
            if (!load<short>(buf + c[i].nullOffset)) most += compactSize(c[i], buf + c[i].offset);
    }
    unsigned char* p = a.allocate(most);
    unsigned char* out = p + bitmap;
    if (bitmap == 1)
        p[0] = 0;  // up to eight fields, the most common (no call to clear one byte)
    else
        std::memset(p, 0, bitmap);
    for (size_t i = 0; i < n; ++i) {
        if (load<short>(buf + c[i].nullOffset)) {
            p[i / 8] |= (unsigned char)(1u << (i % 8));
            continue;
        }
        const unsigned char* v = buf + c[i].offset;
        switch (c[i].size) {
            case 4:
                std::memcpy(out, v, 4);
                out += 4;
                break;
            case 8:
                std::memcpy(out, v, 8);
                out += 8;
                break;
            default: {
                const size_t s = compactSize(c[i], v);
                std::memcpy(out, v, s);
                out += s;
            }
        }
    }
    a.growLast(p, most, size_t(out - p));
    if (fields.size() > size_t(serverFields)) {
        // Calculated fields: the values are kept with the row.
        DsRecord r;
        r.id = id;
        r.raw = p;
        QVector<QVariant> v(qsizetype(fields.size()));
        for (int i = 0; i < serverFields; ++i) v[i] = rawValue(r, i);
        r.vals = std::move(v);
        r.held = true;
        r.raw = nullptr;
        calculate(r.vals);
        rows.push_back(std::move(r));
        return;
    }
    DsRecord& r = rows.emplace_back();
    r.id = id;
    r.raw = p;
}

QVariant DataSet::Impl::rawValue(const DsRecord& r, int index) const {
    if (r.held) return r.vals.value(index);
    if (r.raw && memory) return memValue(r.raw, index);
    if (!r.raw || index >= int(layout.size())) return {};
    return compactValue(r.raw, index);
}

// Inlined into valueAt, the read of nearly every value (only this file calls it).
[[gnu::always_inline]] inline QVariant DataSet::Impl::compactValue(const unsigned char* raw,
                                                                   int index) const {
    using Read = internal::CompactColumn::Read;
    const size_t at = size_t(index);
    auto isNull = [raw](size_t i) { return (raw[i / 8] >> (i % 8)) & 1u; };
    if (isNull(at)) return {};
    const internal::CompactColumn* c = compact.data();
    const unsigned char* p = raw + rowBitmap;
    for (size_t i = 0; i < at; ++i)
        if (!isNull(i)) p += compactSize(c[i], p);
    const internal::CompactColumn& col = c[at];
    // The kinds a select mostly has decoded here as decodeValue does; the rest by it.
    switch (col.read) {
        case Read::Integer16:
            return internal::variantOf(qlonglong(load<qint16>(p)));
        case Read::Integer32:
            return internal::variantOf(qlonglong(load<qint32>(p)));
        case Read::Integer64:
            return internal::variantOf(qlonglong(load<qint64>(p)));
        case Read::Decimal16:
            return internal::variantOf(Decimal{load<qint16>(p), col.scale});
        case Read::Decimal32:
            return internal::variantOf(Decimal{load<qint32>(p), col.scale});
        case Read::Decimal64:
            return internal::variantOf(Decimal{load<qint64>(p), col.scale});
        case Read::Double:
            return internal::variantOf(load<double>(p));
        case Read::Float:
            return internal::variantOf(double(load<float>(p)));
        case Read::Text:
            return internal::variantOf(internal::decodeText(
                internal::TextCodec(col.codec), reinterpret_cast<const char*>(p) + 2, load<quint16>(p)));
        case Read::Timestamp:
            return internal::variantOf(internal::decodeTimestamp(load<ISC_TIMESTAMP>(p)));
        case Read::Date:
            return internal::variantOf(internal::decodeDate(load<ISC_DATE>(p)));
        case Read::Blob:
        case Read::Other:
            break;
    }
    return internal::decodeValue(layout[at], p);
}

// Hot: without it the compiler takes the kinds' cases for rarely run code and clears each
// value's storage with a string instruction instead of two stores.
[[gnu::hot]] QVariant DataSet::valueAt(int row, int index) const {
    const Impl& i = *d;
    // A row fetched by the cursor and not being edited, as nearly every read is (a grid's
    // cells, a loop over the rows): its compact row read in place, without the ways
    // round for rows of other kinds.
    if (unsigned(row) < i.records.size() && unsigned(index) < i.compact.size() &&
        unsigned(index) < unsigned(i.serverFields) && !i.filterOn && !i.memory &&
        !(row == i.cur && i.editing())) {
        const DsRecord& r = i.records[size_t(row)];
        if (r.raw && i.compact[size_t(index)].read != internal::CompactColumn::Read::Blob)
            return i.compactValue(r.raw, index);
    }
    return d->valueAtOther(row, index);
}

}  // namespace db
