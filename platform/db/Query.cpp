// Query: one prepared statement with named parameters and a current row.
//
// The statement is prepared once and reused; the input message is built from the
// parameter values (the server converts between types) and rebuilt only when the
// kinds of the values change. Output values stay in the fetched row buffer and are
// decoded when read.
#include <QHash>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>

#include "Db.h"
#include "DbInternal.h"

namespace db {

using namespace internal;

// ---------------------------------------------------------------------------

namespace {

// Powers of ten indexed by exponent. 10^18 is the largest one that fits in a qint64, so the table
// ends there.
constexpr qint64 kPow10[] = {1LL,
                             10LL,
                             100LL,
                             1000LL,
                             10000LL,
                             100000LL,
                             1000000LL,
                             10000000LL,
                             100000000LL,
                             1000000000LL,
                             10000000000LL,
                             100000000000LL,
                             1000000000000LL,
                             10000000000000LL,
                             100000000000000LL,
                             1000000000000000LL,
                             10000000000000000LL,
                             100000000000000000LL,
                             1000000000000000000LL};

// Takes the exponent as a positive number, so callers negate a negative scale first: scale -2 is
// asked for as pow10(2) and gives 100. An exponent outside 0 to 18 gives 10^18 and does not read
// outside the table.
qint64 pow10(int n) {
    return n >= 0 && n <= 18 ? kPow10[n] : kPow10[18];
}

// Character set ids of the engine.
constexpr unsigned kCsNone = 0;
constexpr unsigned kCsOctets = 1;
constexpr unsigned kCsUnicodeFss = 3;
constexpr unsigned kCsUtf8 = 4;
constexpr unsigned kCsWin1250 = 51;

// The character set under which text encoded with the connection's codec is declared in an input
// message when the parameter itself is not a text. Raw bytes go as NONE, so they carry no claim
// about their encoding.
unsigned charsetId(TextCodec c) {
    switch (c) {
        case TextCodec::Win1250:
            return kCsWin1250;
        case TextCodec::Raw:
            return kCsNone;
        case TextCodec::Utf8:
            break;
    }
    return kCsUtf8;
}

// The most bytes one character can take, used to turn a column's byte length into characters. The
// low byte of the engine's value is the character set and the rest the collation, so it is masked
// before the comparison. Sets not listed count as one byte per character.
int bytesPerChar(unsigned cs) {
    switch (cs & 0xFF) {
        case kCsUtf8:
            return 4;
        case kCsUnicodeFss:
            return 3;
        default:
            return 1;
    }
}

// Text of a decimal number in C notation ("-12.50", "3", "1e3" not accepted) -> Decimal.
bool parseDecimal(QStringView text, Decimal& out) {
    // Surrounding blanks are allowed, which matters for CHAR values padded with spaces. An empty
    // or blank text is a failure, not zero.
    text = text.trimmed();
    if (text.isEmpty()) return false;
    bool negative = false;
    qsizetype i = 0;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
        negative = text[0] == QLatin1Char('-');
        ++i;
    }
    // The digits are gathered as one unsigned whole number and the sign is applied at the end.
    // "-12.50" gives v = 1250 and scale = -2, so out becomes value -1250 with scale -2.
    quint64 v = 0;
    int scale = 0;
    bool dot = false, digits = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Point and comma both serve as the decimal mark, and a second mark of either kind fails.
        // Digit grouping is therefore not understood: "1,234.5" is refused.
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (dot) return false;
            dot = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        // Tested before the multiplication so that v * 10 plus a digit cannot wrap around in 64
        // bits. The last digit can still carry v a little above the signed maximum, which the test
        // after the loop catches.
        if (v > quint64(std::numeric_limits<qint64>::max()) / 10) return false;
        v = v * 10 + quint64(c.unicode() - '0');
        digits = true;
        if (dot) --scale;
    }
    // A text without a digit, such as "-" or ".", ends here. out is written after this test, so a
    // failed call leaves the caller's value untouched.
    if (!digits || v > quint64(std::numeric_limits<qint64>::max())) return false;
    out.value = negative ? -qint64(v) : qint64(v);
    out.scale = scale;
    return true;
}

// How a parameter travels in the input message.
struct ParamKind {
    // The type is held without the null bit, on the server's side and on the message's side alike,
    // so that the two can be compared. bindParams adds the bit when it builds the message.
    unsigned type = 0;
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned charset = 0;
    // Memberwise comparison. bindParams uses it to see whether a new value still fits the message
    // layout of the last execution, so a field added here takes part in that decision too.
    bool operator==(const ParamKind&) const = default;
};

// One "?" of the statement. The server's description stays as prepare() read it, while kind
// follows the values, and the offsets are those of the message last built from the kinds.
struct InParam {
    ParamKind server;  // as the statement describes it
    ParamKind kind;    // as the message carries it
    unsigned offset = 0;
    unsigned nullOffset = 0;
};

// Integer columns with a negative scale are the engine's NUMERIC and DECIMAL: a SQL_LONG with
// scale -2 holds 1250 for 12.50 and is reported as Numeric. Types not listed become Unknown, and
// value() then tries them as text.
FieldType fieldTypeOf(const OutField& f) {
    switch (f.type) {
        case SQL_SHORT:
            return f.scale < 0 ? FieldType::Numeric : FieldType::SmallInt;
        case SQL_LONG:
            return f.scale < 0 ? FieldType::Numeric : FieldType::Integer;
        case SQL_INT64:
            return f.scale < 0 ? FieldType::Numeric : FieldType::BigInt;
        case SQL_FLOAT:
            return FieldType::Float;
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return FieldType::Double;
        case SQL_TEXT:
            return FieldType::Char;
        case SQL_VARYING:
            return FieldType::VarChar;
        case SQL_TYPE_DATE:
            return FieldType::Date;
        case SQL_TYPE_TIME:
            return FieldType::Time;
        case SQL_TIMESTAMP:
            return FieldType::Timestamp;
        case SQL_BLOB:
            // Sub-type 1 is the engine's text blob. Every other sub-type is handled as plain
            // bytes.
            return f.subType == 1 ? FieldType::BlobText : FieldType::BlobBinary;
        case SQL_BOOLEAN:
            return FieldType::Boolean;
        default:
            return FieldType::Unknown;
    }
}

// Select decides that execQuery() opens a cursor, Ddl that it announces a schema change, and the
// kinds of change decide how rowsAffected() counts. A statement of a kind not listed is simply
// executed.
StatementType statementTypeOf(unsigned t) {
    switch (t) {
        case isc_info_sql_stmt_select:
        case isc_info_sql_stmt_select_for_upd:
            return StatementType::Select;
        case isc_info_sql_stmt_insert:
            return StatementType::Insert;
        case isc_info_sql_stmt_update:
            return StatementType::Update;
        case isc_info_sql_stmt_delete:
            return StatementType::Delete;
        case isc_info_sql_stmt_ddl:
            return StatementType::Ddl;
        case isc_info_sql_stmt_exec_procedure:
            return StatementType::ExecProcedure;
        default:
            return StatementType::Other;
    }
}

// Values are copied out of the byte buffer with memcpy because a cast pointer would break the
// aliasing rules and could be misaligned. T must have exactly the size of the engine's value, as
// that many bytes are read.
template <typename T>
T load(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// The counterpart of load for the input message. The type argument fixes how many bytes are
// written, so callers name it instead of leaving it to the type of the value.
template <typename T>
void store(unsigned char* p, T v) {
    std::memcpy(p, &v, sizeof(T));
}

// Reads the little-endian integers of the engine's info answers, on any byte order of the machine.
// The bytes 0x2C 0x01 give 44 + 256 = 300. A value shorter than eight bytes is not sign-extended,
// and bytes after the eighth are ignored.
qint64 infoInt(const unsigned char* p, int len) {
    qint64 v = 0;
    for (int i = 0; i < len && i < 8; ++i) v |= qint64(p[i]) << (8 * i);
    return v;
}

// A parameter value that goes as NULL: no value, or a date / time that is not valid.
bool isNullParam(const QVariant& v) {
    // Both passes of bindParams call this one function, so the pass that picks the message layout
    // and the pass that writes the values agree on what is NULL.
    if (!v.isValid() || v.isNull()) return true;
    switch (v.typeId()) {
        case QMetaType::QDate:
            return !v.toDate().isValid();
        case QMetaType::QTime:
            return !v.toTime().isValid();
        case QMetaType::QDateTime:
            return !v.toDateTime().isValid();
        default:
            return false;
    }
}

// Milliseconds appear just when there are some: 08:30 gives "08:30:00", and with 250 ms
// "08:30:00.250".
QString isoTime(const QTime& t) {
    return t.toString(t.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

}  // namespace

// ---------------------------------------------------------------------------

struct Query::Impl {
    Transaction* tr = nullptr;
    // The id from addListener; 0 stands for no listener, and watchTransaction then has nothing to
    // remove.
    int trListener = 0;
    Database* db = nullptr;  // the database the statement is prepared on
    // As trListener, for the database. It is set together with db at the end of a successful
    // prepare() and cleared by unprepare().
    int dbListener = 0;

    QString sql;
    bool paramCheck = true;
    // The text the server gets, with "?" in place of the named parameters. With paramCheck off it
    // is sql unchanged.
    QString serverSql;
    QStringList names;            // unique parameter names, upper case
    std::vector<int> paramSlots;  // per "?" of serverSql: index into names
    // One value for each entry of names, not for each "?": a name used twice is set once and sent
    // twice. The values outlive unprepare(), so a statement prepared again keeps them.
    std::vector<QVariant> values;

    Firebird::IStatement* stmt = nullptr;
    StatementType type = StatementType::Unknown;
    // The connection's codec, taken in prepare(). Statement text, column names and text values all
    // go through it, except where a column or parameter is OCTETS.
    TextCodec codec = TextCodec::Utf8;

    // The server's own description of the input. bindParams takes its builder from it, so it has
    // to live as long as the statement. It stays null for a text without a "?".
    Firebird::IMessageMetadata* serverIn = nullptr;
    Firebird::IMessageMetadata* in = nullptr;  // the message we send; null when no parameters
    std::vector<InParam> inParams;
    std::vector<unsigned char> inBuf;
    // False until the first message of this statement has been built. Until then the kinds in
    // inParams hold nothing a NULL could reuse.
    bool inLayoutValid = false;

    // Null when the statement returns no columns. execQuery() relies on that to decide whether
    // execution leaves a row to read.
    Firebird::IMessageMetadata* outMeta = nullptr;
    std::vector<OutField> out;
    std::vector<FieldInfo> infos;
    // The buffer every fetch writes into, sized by describeOutput. The next fetch overwrites it,
    // so pointers into it hold one row at a time.
    std::vector<unsigned char> row;

    Firebird::IResultSet* rs = nullptr;
    StatusGuard status;             // reused by the calls of the hot paths (execute, fetch)
    std::vector<QByteArray> texts;  // encoded text parameters of the current execution
    // Whether row holds a readable row. This is separate from rs: a row can outlive its cursor,
    // and a statement without a cursor can still have one.
    bool hasRow = false;
    qint64 fetched = 0;
    bool executed = false;
    // -1 means the server has not been asked yet for this execution. It is mutable because
    // rowsAffected() is const and keeps the answer here.
    mutable qint64 affected = -1;

    // Maps each "?" to a unique name. Parsed names A, B, A give names = {A, B} and paramSlots =
    // {0, 1, 0}, so one value of A feeds the first and the third mark. All values start again as
    // unset.
    void parse() {
        names.clear();
        paramSlots.clear();
        // Without the check there are no names and no slots. A text in which the server finds a
        // "?" parameter is then refused by prepare(), whose count comparison sees more parameters
        // than slots.
        if (!paramCheck) {
            serverSql = sql;
        } else {
            ParsedSql p = parseParams(sql);
            serverSql = p.sql;
            for (const QString& n : p.names) {
                qsizetype k = names.indexOf(n);
                if (k < 0) {
                    names.append(n);
                    k = names.size() - 1;
                }
                paramSlots.push_back(int(k));
            }
        }
        values.assign(size_t(names.size()), QVariant());
    }

    // May be called at any time, also with no cursor open. The quiet status matters because this
    // runs from destructors and listeners, where an exception must not escape.
    void closeCursor() {
        if (rs) {
            QuietStatus st;
            rs->close(&st);
            // A successful close already gives up the reference to the cursor, so release() is for
            // the failed case alone. Calling it after a success would release the object twice.
            if (st.failed()) rs->release();
            rs = nullptr;
        }
    }

    // Brings the object back to the state before prepare(): the cursor goes first, then the
    // statement, then the descriptions. The SQL, the names and the values stay, so a later
    // prepare() can start from them. It is harmless when nothing is prepared.
    void unprepare() {
        closeCursor();
        hasRow = false;
        if (stmt) {
            QuietStatus st;
            stmt->free(&st);
            // As with the cursor, a successful free() consumes the reference, and release() is
            // left for the failure.
            if (st.failed()) stmt->release();
            stmt = nullptr;
        }
        if (in) in->release();
        if (serverIn) serverIn->release();
        if (outMeta) outMeta->release();
        in = serverIn = outMeta = nullptr;
        inParams.clear();
        inBuf.clear();
        inLayoutValid = false;
        out.clear();
        infos.clear();
        row.clear();
        type = StatementType::Unknown;
        // This also runs from inside the database's own listener, which thereby removes itself
        // while being called. prepare() sets db and dbListener last, so after a failed prepare
        // there is no listener to remove here.
        if (db && dbListener) removeListener(*db, dbListener);
        db = nullptr;
        dbListener = 0;
    }

    // Moves the listener from the old transaction to the new one; nullptr just detaches. The
    // lambda captures this, so it has to be removed before the Impl goes away, which the
    // destructor of Query does.
    void watchTransaction(Transaction* t) {
        if (tr && trListener) removeListener(*tr, trListener);
        trListener = 0;
        tr = t;
        if (tr) {
            trListener = addListener(*tr, [this](Event e) {
                if (e == Event::TransactionEnding) {
                    // The cursor ends with the transaction; the current row stays readable.
                    closeCursor();
                } else if (e == Event::TransactionDestroyed) {
                    // The pointer and the id are cleared here without a call to removeListener, as
                    // the transaction is going away. The later clean-up sees tr == nullptr and
                    // leaves it alone.
                    closeCursor();
                    hasRow = false;
                    tr = nullptr;
                    trListener = 0;
                }
            });
        }
    }

    // The database is asked from the transaction each time and not remembered, because the
    // transaction's default may change. db, in contrast, says where the present statement was
    // prepared.
    Database& requireDatabase() const {
        if (!tr) throw FbError(QStringLiteral("Dotaz nemá transakci"));
        Database* d = tr->defaultDatabase();
        if (!d) throw FbError(QStringLiteral("Transakce nemá databázi"));
        return *d;
    }

    void prepare();
    void bindParams(Firebird::IAttachment* att, Firebird::ITransaction* tra);
    // The statement's type when the output's description learnt it, else -1.
    int describeOutput(StatusGuard& st);
    // Also the statement's type (isc_info_sql_stmt_type) in the same call; -1 when the
    // answer did not have it.
    int describeAliases();

    // Row access
    const OutField& field(int index) const {
        // The one bounds check of the typed readers. It throws as well before the first prepare,
        // when out is empty. The reference it returns is good until the statement is described
        // again or dropped.
        if (index < 0 || size_t(index) >= out.size())
            throw FbError(QStringLiteral("Neplatné číslo pole %1").arg(index));
        return out[size_t(index)];
    }
    // No row counts as NULL, so the typed readers return their empty values at the end of the
    // data. hasRow has to be tested first, because row may be empty when there is none. A non-zero
    // indicator means NULL.
    bool null(const OutField& f) const { return !hasRow || load<short>(row.data() + f.nullOffset) != 0; }
    const unsigned char* data(const OutField& f) const { return row.data() + f.offset; }
    // Gives the stored whole number without applying the scale: 12.50 in a column of scale -2
    // comes out as 1250. Any type other than SHORT and LONG is read as eight bytes, so callers
    // check for an integer type first.
    qint64 rawInt(const OutField& f) const {
        switch (f.type) {
            case SQL_SHORT:
                return load<qint16>(data(f));
            case SQL_LONG:
                return load<qint32>(data(f));
            default:
                return load<qint64>(data(f));
        }
    }
    QString text(const OutField& f) const {
        const char* p = reinterpret_cast<const char*>(data(f));
        // A VARYING value starts with a 16-bit byte count, and the text follows it. The rest of
        // the column's space is not part of the value.
        if (f.type == SQL_VARYING) return decodeText(f.codec, p + 2, load<quint16>(data(f)));
        // A CHAR value fills its whole length. For a UTF-8 CHAR(3) the length is 12 bytes, so "ab"
        // arrives with ten blanks; the loop below cuts it to the declared three characters, "ab ",
        // and keeps the blanks SQL counts as part of the value.
        QString s = decodeText(f.codec, p, f.length);
        if (bytesPerChar(f.charset) > 1) {
            // Multi-byte sets: the buffer is padded to bytes, not characters.
            while (s.size() > f.charLength && s.endsWith(QLatin1Char(' '))) s.chop(1);
        }
        return s;
    }
    QByteArray blob(const OutField& f) const;
    QString toText(const OutField& f) const;
    Decimal toDecimal(const OutField& f) const;
    double toDouble(const OutField& f) const;
};

// Fills out, infos and row from outMeta, with one entry per column in the same order in both
// vectors. Running after the statement is prepared and codec is set is a must, as the names are
// decoded with it.
int Query::Impl::describeOutput(StatusGuard& st) {
    out.clear();
    infos.clear();
    row.clear();
    if (!outMeta) return -1;
    const unsigned count = outMeta->getCount(&st);
    out.resize(count);
    infos.resize(count);
    // Names are mostly ASCII, the same in every character set.
    auto meta = [&](const char* s) {
        if (!s) return QString();
        const size_t n = std::strlen(s);
        for (size_t k = 0; k < n; ++k)
            if (static_cast<unsigned char>(s[k]) >= 0x80) return decodeText(codec, s, n);
        return QString::fromLatin1(s, qsizetype(n));
    };
    // Null pointers are unequal to everything here, so a missing name takes the slower path, where
    // meta() turns it into an empty string.
    auto same = [](const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; };
    const char* lastRelation = nullptr;
    for (unsigned i = 0; i < count; ++i) {
        OutField& f = out[i];
        // The lowest bit of the engine's type code says that NULL is allowed. It is cleared so
        // that the switches over f.type need one case per type.
        f.type = outMeta->getType(&st, i) & ~1u;
        // The sub-type tells only a blob's kind, the character set only a text's or a
        // blob's: the engine is not asked them for a column of another type.
        const bool textual = f.type == SQL_TEXT || f.type == SQL_VARYING || f.type == SQL_BLOB;
        f.subType = f.type == SQL_BLOB ? outMeta->getSubType(&st, i) : 0;
        f.scale = outMeta->getScale(&st, i);
        f.length = outMeta->getLength(&st, i);
        f.offset = outMeta->getOffset(&st, i);
        f.nullOffset = outMeta->getNullOffset(&st, i);
        f.charset = textual ? outMeta->getCharSet(&st, i) : 0;
        // OCTETS columns hold bytes and not text, whatever the connection's character set, so they
        // bypass its codec.
        f.codec = (f.charset & 0xFF) == kCsOctets ? TextCodec::Raw : codec;
        // A length of 40 bytes in UTF-8 gives 40 / 4 = 10 characters. Columns without a character
        // set divide by 1 and keep their length.
        f.charLength = int(f.length) / bytesPerChar(f.charset);

        FieldInfo& info = infos[i];
        // A column's name mostly is its alias too, and the columns of one table follow
        // each other: such a name is shared, not made again.
        const char* alias = outMeta->getAlias(&st, i);
        const char* relation = outMeta->getRelation(&st, i);
        const char* field = outMeta->getField(&st, i);
        info.fieldName = meta(field);
        info.name = same(alias, field) ? info.fieldName : meta(alias);
        info.relation = i > 0 && same(relation, lastRelation) ? infos[i - 1].relation : meta(relation);
        lastRelation = relation;
        // An expression column may come without an alias. fieldIndex() searches info.name, so the
        // field's own name is used in its place.
        if (info.name.isEmpty()) info.name = info.fieldName;
        info.type = fieldTypeOf(f);
        info.scale = f.scale;
        // Characters for CHAR and VARCHAR, bytes for every other type.
        info.size = (f.type == SQL_TEXT || f.type == SQL_VARYING) ? f.charLength : int(f.length);
        info.nullable = outMeta->isNullable(&st, i);
    }
    // Allocated once per description, so that each fetch can reuse it. outMeta must be the same
    // description that is later passed to openCursor() or execute(), because the offsets in out
    // belong to it.
    row.assign(outMeta->getMessageLength(&st), 0);
    return describeAliases();
}

// The tables' aliases of the select columns ("A" of "FROM T A"), from the statement
// info; a column without one keeps its table's name. The statement's type comes with
// them (an info call of its own when asked alone).
int Query::Impl::describeAliases() {
    if (!stmt || infos.empty()) return -1;
    const unsigned char items[] = {isc_info_sql_stmt_type,      isc_info_sql_select,
                                   isc_info_sql_describe_vars,  isc_info_sql_sqlda_seq,
                                   isc_info_sql_relation_alias, isc_info_sql_describe_end};
    // A select of a few columns answers in the buffer on the stack.
    unsigned char small[1024];
    // The room is estimated at 48 bytes a column plus 64. Twenty columns need 20 * 48 + 64 = 1024
    // and still use the stack; with twenty-one, 1072 bytes come from the heap.
    std::vector<unsigned char> large(infos.size() * 48 + 64 > sizeof small ? infos.size() * 48 + 64 : 0);
    unsigned char* buf = large.empty() ? small : large.data();
    const size_t size = large.empty() ? sizeof small : large.size();
    // The defaults are set before the call, so a failed or cut-short answer still leaves each
    // column with a usable relationAlias.
    for (FieldInfo& info : infos) info.relationAlias = info.relation;
    try {
        stmt->getInfo(&status, sizeof(items), items, unsigned(size), buf);
    } catch (const FbError&) {
        return -1;  // the tables' names stand for their aliases
    }
    // Stays -1 when the answer holds no type, which tells prepare() to ask the statement itself.
    int stmtType = -1;
    const unsigned char* p = buf;
    const unsigned char* end = p + size;
    int seq = 0;
    // A truncated answer is not an error: the columns read so far keep their aliases and the rest
    // keep the table names. The type was requested first, so it comes before the column data that
    // may be cut.
    while (p < end && *p != isc_info_end && *p != isc_info_truncated) {
        const unsigned char item = *p++;
        // These two items open a group and are not ordinary item, length, value triples.
        // isc_info_sql_select stands alone, while describe_vars is followed by a length and the
        // column count, skipped here because infos already has the size.
        if (item == isc_info_sql_select || item == isc_info_sql_describe_vars) {
            if (item == isc_info_sql_describe_vars && p + 2 <= end) {
                const int len = int(infoInt(p, 2));
                p += 2 + len;  // the count
            }
            continue;
        }
        // The end mark of one column has neither length nor value. Reading a length after it would
        // take the next item's bytes for one.
        if (item == isc_info_sql_describe_end) continue;
        if (p + 2 > end) break;
        const int len = int(infoInt(p, 2));
        p += 2;
        // The length comes from the answer itself, so it is checked against the end of the buffer
        // before the value is read.
        if (p + len > end) break;
        if (item == isc_info_sql_stmt_type) {
            if (len > 0 && len <= 4) stmtType = int(infoInt(p, len));
        } else if (item == isc_info_sql_sqlda_seq) {
            // The column number, counted from 1. It applies to the items that follow until the
            // next one, hence infos[seq - 1] below, with the range checked there.
            seq = int(infoInt(p, len));
        } else if (item == isc_info_sql_relation_alias && seq >= 1 && size_t(seq) <= infos.size()) {
            FieldInfo& info = infos[size_t(seq - 1)];
            const char* bytes = reinterpret_cast<const char*>(p);
            // A column without an alias of its table has the table's name here: kept as
            // it is, without a text made of it first (a name in ASCII reads the same in
            // every character set).
            const bool ascii =
                std::all_of(bytes, bytes + len, [](char ch) { return (unsigned char)ch < 0x80; });
            QLatin1String name(bytes, len);
            while (!name.isEmpty() && name.back() == QLatin1Char(' ')) name.chop(1);
            if (!ascii || name != info.relation) {
                const QString alias = decodeText(codec, bytes, size_t(len)).trimmed();
                if (!alias.isEmpty()) info.relationAlias = alias;
            }
        }
        // Reached for items not handled above too, so an unknown one is skipped by its length.
        p += len;
    }
    return stmtType;
}

void Query::Impl::prepare() {
    // An existing statement is kept without comparing databases. Callers that may have moved to
    // another database drop it first, as Query::prepare() and execQuery() do.
    if (stmt) return;
    Database& database = requireDatabase();
    Firebird::IAttachment* att = requireAttachment(database);
    Firebird::ITransaction* tra = requireHandle(*tr);
    if (serverSql.trimmed().isEmpty()) throw FbError(QStringLiteral("Dotaz nemá text"));
    codec = internal::codec(database);
    const QByteArray text = encodeText(codec, serverSql);

    StatusGuard& st = status;
    // A failure at any step, also the parameter count check, goes through unprepare(), so no
    // half-described statement stays behind in stmt.
    try {
        stmt = att->prepare(&st, tra, unsigned(text.size()), text.constData(),
                            unsigned(database.sqlDialect()), Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        // The input's description only for a text with a parameter's mark: the engine makes
        // every description in a buffer of 64 KB of its own, cleared first (a select of a
        // grid's first screen paid it on each open). Without a "?" in it, a statement has
        // no input.
        if (serverSql.contains(QLatin1Char('?'))) serverIn = stmt->getInputMetadata(&st);
        const unsigned count = serverIn ? serverIn->getCount(&st) : 0;
        Firebird::IMessageMetadata* o = stmt->getOutputMetadata(&st);
        // A description with no columns is released and outMeta stays null, which is the sign for
        // "no output" used everywhere else.
        if (o->getCount(&st) > 0) {
            outMeta = o;
        } else {
            o->release();
        }
        const int described = describeOutput(st);
        // The type usually arrives with the aliases. A statement without output, or an info call
        // that failed, has none there, and the extra getType() call is made.
        type = statementTypeOf(described >= 0 ? unsigned(described) : stmt->getType(&st));

        // The parser and the server must agree on the number of marks, because bindParams indexes
        // paramSlots by the server's parameter number.
        if (count != paramSlots.size()) {
            throw FbError(QStringLiteral("Počet parametrů dotazu nesouhlasí (%1 místo %2)")
                              .arg(count)
                              .arg(paramSlots.size()));
        }
        inParams.resize(count);
        for (unsigned i = 0; i < count; ++i) {
            ParamKind& k = inParams[i].server;
            k.type = serverIn->getType(&st, i) & ~1u;
            k.subType = serverIn->getSubType(&st, i);
            k.scale = serverIn->getScale(&st, i);
            k.length = serverIn->getLength(&st, i);
            k.charset = serverIn->getCharSet(&st, i);
        }
    } catch (...) {
        unprepare();
        throw;
    }
    // Set after everything has succeeded. From here on the listener ties the statement to this
    // attachment.
    db = &database;
    dbListener = addListener(database, [this](Event) {
        // Disconnecting or destroyed: the statement belongs to the attachment.
        unprepare();
    });
}

// Works in three steps: choose a kind for each value, rebuild the message if a kind changed, then
// write the values. Without parameters it returns at once, in stays null and execQuery() passes no
// input buffer.
void Query::Impl::bindParams(Firebird::IAttachment* att, Firebird::ITransaction* tra) {
    const size_t count = inParams.size();
    if (count == 0) return;
    StatusGuard& st = status;

    // Kinds of the current values.
    texts.resize(count);
    bool layoutChanged = !inLayoutValid;
    for (size_t i = 0; i < count; ++i) {
        InParam& p = inParams[i];
        const QVariant& v = values[size_t(paramSlots[i])];
        // Starts from what the server expects, which remains in force for blobs and for a NULL
        // sent before any message was built.
        ParamKind k = p.server;
        const int id = v.isValid() && !v.isNull() ? v.typeId() : QMetaType::UnknownType;
        const bool isNull = isNullParam(v);
        if (isNull) {
            // Only the null flag is sent: the last kind serves as well as any.
            if (inLayoutValid) k = p.kind;
        } else if (p.server.type == SQL_BLOB) {
            // A blob parameter travels as its 8-byte id, whatever the kind of the value. The
            // contents are written to a blob of their own in the last pass.
            k.length = sizeof(ISC_QUAD);
        } else {
            switch (id) {
                case QMetaType::Bool:
                    // A bool goes natively to a BOOLEAN parameter. For any other parameter it is
                    // sent as the number 1 or 0, which the server converts to the column's type.
                    if (p.server.type == SQL_BOOLEAN) {
                        k = {SQL_BOOLEAN, 0, 0, 1, 0};
                    } else {
                        k = {SQL_INT64, 0, 0, 8, 0};
                    }
                    break;
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                case QMetaType::Long:
                case QMetaType::ULong:
                case QMetaType::Short:
                case QMetaType::UShort:
                case QMetaType::Char:
                case QMetaType::SChar:
                case QMetaType::UChar:
                    // All integer widths share one kind, so alternating between int and qlonglong
                    // values does not change the layout.
                    k = {SQL_INT64, 0, 0, 8, 0};
                    break;
                case QMetaType::Double:
                case QMetaType::Float:
                    k = {SQL_DOUBLE, 0, 0, 8, 0};
                    break;
                case QMetaType::QDate:
                    k = {SQL_TYPE_DATE, 0, 0, 4, 0};
                    break;
                case QMetaType::QTime:
                    k = {SQL_TYPE_TIME, 0, 0, 4, 0};
                    break;
                case QMetaType::QDateTime:
                    k = {SQL_TIMESTAMP, 0, 0, 8, 0};
                    break;
                default: {
                    const bool serverText = p.server.type == SQL_TEXT || p.server.type == SQL_VARYING;
                    if (id == qMetaTypeId<Decimal>()) {
                        // The number is sent exactly, as its whole value with its own scale: 12.50
                        // goes as 1250 with scale -2. The scale is part of the kind, so a value
                        // with another scale makes a new message.
                        k = {SQL_INT64, 0, v.value<Decimal>().scale, 8, 0};
                        break;
                    }
                    unsigned cs;
                    if (id == QMetaType::QByteArray) {
                        texts[i] = v.toByteArray();
                        // Bytes are declared in the parameter's own character set when it is a
                        // text, so the server has nothing to convert. For other parameters they go
                        // as NONE.
                        cs = serverText ? p.server.charset : kCsNone;
                    } else {
                        cs = serverText ? p.server.charset : charsetId(codec);
                        const TextCodec c = (cs & 0xFF) == kCsOctets ? TextCodec::Raw : codec;
                        // Every type without a case of its own ends up here through toString(),
                        // and the server converts the text to the type of the parameter.
                        texts[i] = encodeText(c, v.toString());
                    }
                    const qsizetype bytes = texts[i].size();
                    if (bytes > 32765)
                        throw FbError(QStringLiteral("Hodnota parametru %1 je příliš dlouhá")
                                          .arg(names[paramSlots[i]]));
                    // Keep the length of the last message while the text fits, so that the
                    // message is not rebuilt for every value.
                    unsigned cap = p.kind.type == SQL_VARYING && p.kind.charset == cs ? p.kind.length : 0;
                    if (cap < unsigned(bytes)) {
                        // The capacity grows in steps. For a parameter of 20 bytes, a first value
                        // of 5 bytes gets max(5, 20, 32) = 32. A later one of 40 bytes gets
                        // max(40, 2 * 32) = 64, so slowly growing texts do not rebuild the message
                        // each time.
                        cap = std::max<unsigned>({unsigned(bytes), serverText ? p.server.length : 0u, 32u});
                        cap = std::min<unsigned>(
                            32765, std::max(cap, p.kind.type == SQL_VARYING ? p.kind.length * 2 : 0u));
                    }
                    k = {SQL_VARYING, 0, 0, cap, cs};
                    break;
                }
            }
        }
        if (!(k == p.kind)) {
            p.kind = k;
            layoutChanged = true;
        }
    }

    if (layoutChanged) {
        // The builder starts from the server's description and so already has the right number of
        // parameters; every property that may differ is then overwritten.
        Firebird::IMetadataBuilder* b = serverIn->getBuilder(&st);
        auto release = qScopeGuard([&] { b->release(); });
        for (unsigned i = 0; i < count; ++i) {
            const ParamKind& k = inParams[i].kind;
            // The null bit is set for every parameter, also for columns declared NOT NULL, so that
            // a NULL can be sent and the server judges it.
            b->setType(&st, i, k.type | 1u);
            b->setSubType(&st, i, k.subType);
            b->setLength(&st, i, k.length);
            b->setScale(&st, i, k.scale);
            b->setCharSet(&st, i, k.charset);
        }
        // The new description is obtained before the old one is released. If the call throws, in
        // still points to a live object.
        Firebird::IMessageMetadata* m = b->getMetadata(&st);
        if (in) in->release();
        in = m;
        for (unsigned i = 0; i < count; ++i) {
            // The builder places the values, so a longer text early in the message moves
            // everything after it. All offsets are read again for that reason.
            inParams[i].offset = in->getOffset(&st, i);
            inParams[i].nullOffset = in->getNullOffset(&st, i);
        }
        inBuf.assign(in->getMessageLength(&st), 0);
        inLayoutValid = true;
    }

    // Values into the message.
    unsigned char* buf = inBuf.data();
    // Runs for every execution, with the kinds and offsets settled above. The type switched on is
    // the message's and not the variant's.
    for (size_t i = 0; i < count; ++i) {
        const InParam& p = inParams[i];
        const QVariant& v = values[size_t(paramSlots[i])];
        unsigned char* dst = buf + p.offset;
        const int id = v.isValid() && !v.isNull() ? v.typeId() : QMetaType::UnknownType;
        // The same NULL rule as for the message layout above: whatever kind the
        // message has, an invalid date or time never sends the previous value.
        bool isNull = isNullParam(v);
        if (!isNull) {
            switch (p.kind.type) {
                case SQL_BOOLEAN:
                    *dst = v.toBool() ? 1 : 0;
                    break;
                case SQL_INT64:
                    // Writes the unscaled number. It is right because the scale of this same value
                    // was put into the message's kind in the first pass.
                    if (id == qMetaTypeId<Decimal>())
                        store<qint64>(dst, v.value<Decimal>().value);
                    else if (id == QMetaType::Bool)
                        store<qint64>(dst, v.toBool() ? 1 : 0);
                    else
                        store<qint64>(dst, v.toLongLong());
                    break;
                case SQL_DOUBLE:
                    store<double>(dst, v.toDouble());
                    break;
                case SQL_TYPE_DATE: {
                    const QDate d = v.toDate();
                    isNull = !d.isValid();
                    if (!isNull) store<ISC_DATE>(dst, encodeDate(d));
                    break;
                }
                case SQL_TYPE_TIME: {
                    const QTime t = v.toTime();
                    isNull = !t.isValid();
                    if (!isNull) store<ISC_TIME>(dst, encodeTime(t));
                    break;
                }
                case SQL_TIMESTAMP: {
                    const QDateTime dt = v.toDateTime();
                    isNull = !dt.isValid();
                    if (!isNull) store<ISC_TIMESTAMP>(dst, encodeTimestamp(dt));
                    break;
                }
                case SQL_VARYING: {
                    const QByteArray& t = texts[i];
                    // The engine's VARYING form: a 16-bit byte count, then the bytes. The kind's
                    // length is at least this size, so the copy stays inside the parameter's
                    // space.
                    store<quint16>(dst, quint16(t.size()));
                    std::memcpy(dst + 2, t.constData(), size_t(t.size()));
                    break;
                }
                case SQL_BLOB: {
                    // An id of an existing blob, such as one from writeBlob(), is passed on as it
                    // is, without reading or copying the contents.
                    if (id == qMetaTypeId<BlobId>()) {
                        const BlobId b = v.value<BlobId>();
                        ISC_QUAD q{};
                        q.gds_quad_high = b.high;
                        q.gds_quad_low = b.low;
                        store<ISC_QUAD>(dst, q);
                        break;
                    }
                    QByteArray bytes;
                    if (id == QMetaType::QByteArray) {
                        bytes = v.toByteArray();
                    } else {
                        const bool octets = (p.server.charset & 0xFF) == kCsOctets;
                        bytes = encodeText(octets ? TextCodec::Raw : codec, v.toString());
                    }
                    ISC_QUAD id{};
                    Firebird::IBlob* blob = att->createBlob(&st, tra, &id, 0, nullptr);
                    // Undoes a half-written blob when putSegment() or close() throws. It must be
                    // dismissed after a successful close, which has already given up the blob.
                    auto cancel = qScopeGuard([&] {
                        QuietStatus q;
                        blob->cancel(&q);
                        if (q.failed()) blob->release();
                    });
                    // A segment's length is a 16-bit number, so long contents go in pieces: 100000
                    // bytes make three of 32768 and one of 1696. Empty contents write no segment
                    // and give an empty blob, which is not the same as NULL.
                    for (qsizetype pos = 0; pos < bytes.size(); pos += 32768) {
                        const qsizetype len = std::min<qsizetype>(32768, bytes.size() - pos);
                        blob->putSegment(&st, unsigned(len), bytes.constData() + pos);
                    }
                    blob->close(&st);
                    cancel.dismiss();
                    store<ISC_QUAD>(dst, id);
                    break;
                }
                default:
                    // A kind taken from the server's description with a value the layer
                    // does not convert itself never happens: such values go as text.
                    isNull = true;
                    break;
            }
        }
        // The engine reads -1 as NULL and 0 as a value. The flag is written in both cases because
        // the buffer still holds the one of the previous execution.
        store<short>(buf + p.nullOffset, isNull ? -1 : 0);
    }
}

QByteArray Query::Impl::blob(const OutField& f) const {
    // The row buffer holds only the blob's id and the contents are fetched now. A row kept after
    // its transaction ended can therefore still show its other columns but not its blobs.
    if (!tr || !handle(*tr) || !db) throw FbError(QStringLiteral("Blob nelze číst bez aktivní transakce"));
    const ISC_QUAD q = load<ISC_QUAD>(data(f));
    return readBlobBytes(*db, *tr, BlobId{q.gds_quad_high, q.gds_quad_low});
}

// NULL and an empty text both come back as an empty string; callers that need the difference ask
// isNull().
QString Query::Impl::toText(const OutField& f) const {
    if (null(f)) return {};
    switch (f.type) {
        case SQL_TEXT:
        case SQL_VARYING:
            return text(f);
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            // Decimals are formatted from the whole number and its scale, without passing through
            // a double, so no digit is lost.
            if (f.scale < 0) return Decimal{rawInt(f), f.scale}.toString();
            return QString::number(rawInt(f) * pow10(f.scale));
        case SQL_FLOAT:
            // Seven significant digits here and fifteen for doubles are about what the types hold.
            // More would show the binary remainder, as in 0.100000001 for a FLOAT 0.1.
            return QString::number(double(load<float>(data(f))), 'g', 7);
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return QString::number(load<double>(data(f)), 'g', 15);
        case SQL_TYPE_DATE:
            return decodeDate(load<ISC_DATE>(data(f))).toString(Qt::ISODate);
        case SQL_TYPE_TIME:
            return isoTime(decodeTime(load<ISC_TIME>(data(f))));
        case SQL_TIMESTAMP: {
            const ISC_TIMESTAMP ts = load<ISC_TIMESTAMP>(data(f));
            // Date and time are decoded separately and joined as text. No QDateTime is made, so no
            // time zone can shift the result.
            return decodeDate(ts.timestamp_date).toString(Qt::ISODate) + QLatin1Char('T') +
                   isoTime(decodeTime(ts.timestamp_time));
        }
        case SQL_BOOLEAN:
            return *data(f) ? QStringLiteral("true") : QStringLiteral("false");
        case SQL_BLOB: {
            const QByteArray b = blob(f);
            // A binary blob is turned into text byte for byte, as Raw does, instead of being
            // decoded in the connection's character set.
            return decodeText(f.subType == 1 ? f.codec : TextCodec::Raw, b.constData(), size_t(b.size()));
        }
        default:
            throw FbError(QStringLiteral("Nepodporovaný typ pole %1").arg(f.type));
    }
}

Decimal Query::Impl::toDecimal(const OutField& f) const {
    if (null(f)) return {};
    switch (f.type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            // The stored number and scale are taken over as they are, so the result is exact and
            // keeps its trailing zeros: 12.50 stays 1250 with scale -2.
            if (f.scale <= 0) return Decimal{rawInt(f), f.scale};
            return Decimal{rawInt(f) * pow10(f.scale), 0};
        case SQL_BOOLEAN:
            return Decimal{*data(f) ? 1 : 0, 0};
        default: {
            // Floating values are written with ten decimals and parsed back. 12.5 becomes
            // "12.5000000000", parsed as 125000000000 with scale -10, and the loop below reduces
            // it to 125 with scale -1. Other types are parsed from their text form.
            const QString t = f.type == SQL_FLOAT || f.type == SQL_DOUBLE || f.type == SQL_D_FLOAT
                                  ? QString::number(toDouble(f), 'f', 10)
                                  : toText(f);
            Decimal d;
            if (!parseDecimal(t, d))
                throw FbError(QStringLiteral("Hodnotu \"%1\" nelze převést na číslo").arg(t));
            // Drop trailing zeros of the fraction that the text form added.
            while (d.scale < 0 && d.value % 10 == 0) {
                d.value /= 10;
                ++d.scale;
            }
            return d;
        }
    }
}

double Query::Impl::toDouble(const OutField& f) const {
    if (null(f)) return 0.0;
    switch (f.type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            // Divides by an exact power of ten. Multiplying by 0.01 would add an error of its own,
            // as 0.01 has no exact binary form.
            if (f.scale < 0) return double(rawInt(f)) / double(pow10(-f.scale));
            return double(rawInt(f) * pow10(f.scale));
        case SQL_FLOAT:
            return double(load<float>(data(f)));
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return load<double>(data(f));
        case SQL_BOOLEAN:
            return *data(f) ? 1.0 : 0.0;
        default: {
            // Texts are read with a decimal point and may have an exponent. An empty one is an
            // error and not 0; only NULL gives 0.
            const QString t = toText(f).trimmed();
            bool ok = false;
            const double v = t.toDouble(&ok);
            if (!ok) throw FbError(QStringLiteral("Hodnotu \"%1\" nelze převést na číslo").arg(t));
            return v;
        }
    }
}

// ---------------------------------------------------------------------------

Query::Query(Transaction* t) : d(std::make_unique<Impl>()) {
    d->watchTransaction(t);
}

Query::~Query() {
    // The cursor and the statement are freed before the listener on the transaction is dropped.
    // Both steps have to happen while the Impl still exists, because the listeners hold its
    // address.
    d->unprepare();
    d->watchTransaction(nullptr);
}

Transaction* Query::transaction() const {
    return d->tr;
}

void Query::setTransaction(Transaction* t) {
    // Setting the same transaction again keeps the open cursor and the current row. Otherwise the
    // cursor, which belongs to the old transaction, is closed, but the statement stays prepared
    // and can be used in the new one on the same database.
    if (t == d->tr) return;
    d->closeCursor();
    d->hasRow = false;
    d->watchTransaction(t);
}

Database* Query::database() const {
    return d->tr ? d->tr->defaultDatabase() : nullptr;
}

void Query::setSql(const QString& sql) {
    // Done even when the text is the same as before. The values of the parameters are lost as
    // well, since parse() makes a new list of them.
    d->unprepare();
    d->sql = sql;
    d->executed = false;
    d->fetched = 0;
    d->affected = -1;
    d->parse();
}

QString Query::sql() const {
    return d->sql;
}

void Query::setParamCheck(bool on) {
    if (on == d->paramCheck) return;
    d->unprepare();
    d->paramCheck = on;
    // The text is parsed anew under the other rule, so names, slots and values all start over and
    // have to be set again.
    d->parse();
}

bool Query::paramCheck() const {
    return d->paramCheck;
}

void Query::prepare() {
    // The transaction may have moved to another database since the last prepare. A statement
    // belongs to one attachment and cannot follow, so it is dropped first.
    if (d->stmt && d->db != database()) d->unprepare();
    d->prepare();
}

bool Query::prepared() const {
    return d->stmt != nullptr;
}

StatementType Query::statementType() const {
    return d->type;
}

QStringList Query::paramNames() const {
    return d->names;
}

bool Query::hasParam(const QString& name) const {
    return d->names.contains(name, Qt::CaseInsensitive);
}

namespace {
// The names are kept in upper case, unique, and callers mostly write them so: an exact
// match is looked for first (a comparison ignoring case folds every character, and a
// statement's parameters are set for every row it writes).
qsizetype indexOfName(const QStringList& names, const QString& name) {
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}
}  // namespace

// Keeps the value for the next execQuery(); nothing is sent now, and a cursor already open is not
// affected. The value stays until it is replaced or cleared, so unchanged parameters need not be
// set again for each row.
void Query::setParam(const QString& name, const QVariant& value) {
    const qsizetype k = indexOfName(d->names, name);
    if (k < 0) throw FbError(QStringLiteral("Parametr \"%1\" v dotazu neexistuje").arg(name));
    d->values[size_t(k)] = value;
}

// The index can be kept and passed to setParam(int) to save the search in a loop over many rows.
// It is good until setSql() or setParamCheck() parses the text again.
int Query::paramIndex(const QString& name) const {
    const qsizetype k = indexOfName(d->names, name);
    if (k < 0) throw FbError(QStringLiteral("Parametr \"%1\" v dotazu neexistuje").arg(name));
    return int(k);
}

void Query::setParam(int index, const QVariant& value) {
    if (index < 0 || size_t(index) >= d->values.size())
        throw FbError(QStringLiteral("Parametr s pořadím %1 v dotazu neexistuje").arg(index));
    d->values[size_t(index)] = value;
}

QVariant Query::param(const QString& name) const {
    const qsizetype k = indexOfName(d->names, name);
    // Unlike setParam(), an unknown name is not an error here: it gives the same invalid QVariant
    // as a parameter that was not set.
    return k < 0 ? QVariant() : d->values[size_t(k)];
}

void Query::clearParams() {
    // Every parameter becomes unset, which is sent as NULL. The names and the message layout are
    // kept.
    d->values.assign(d->values.size(), QVariant());
}

// Runs the statement with the present values, preparing it if need be. The connection and the
// transaction are checked before the old cursor is closed, so a call that fails on them leaves the
// previous result readable.
void Query::execQuery() {
    Database& database = d->requireDatabase();
    Firebird::IAttachment* att = requireAttachment(database);
    Firebird::ITransaction* tra = requireHandle(*d->tr);
    if (d->stmt && d->db != &database) d->unprepare();
    d->prepare();
    // The previous result is dropped before the new execution, so if binding or executing fails,
    // the query shows no row instead of an old one.
    d->closeCursor();
    d->hasRow = false;
    d->fetched = 0;
    d->affected = -1;
    d->executed = false;

    d->bindParams(att, tra);
    StatusGuard& st = d->status;
    if (d->type == StatementType::Select) {
        d->rs = d->stmt->openCursor(&st, tra, d->in, d->in ? d->inBuf.data() : nullptr, d->outMeta, 0);
        d->executed = true;
        // The first row is fetched at once, so eof() is right immediately after execution and a
        // loop of the form "until eof, read, next" needs no first step.
        if (d->rs->fetchNext(&st, d->row.data()) == Firebird::IStatus::RESULT_OK) {
            d->hasRow = true;
            d->fetched = 1;
        }
    } else {
        d->stmt->execute(&st, tra, d->in, d->in ? d->inBuf.data() : nullptr, d->outMeta,
                         d->outMeta ? d->row.data() : nullptr);
        d->executed = true;
        d->hasRow = d->outMeta != nullptr;  // output values of EXECUTE PROCEDURE / RETURNING
        // Reached after the statement succeeded; a failed DDL statement throws above and leaves
        // the cached metadata valid.
        if (d->type == StatementType::Ddl) schemaChanged();
    }
}

void Query::close() {
    // The statement stays prepared and recordCount() keeps its value, so the query can be executed
    // again without a new prepare.
    d->closeCursor();
    d->hasRow = false;
}

bool Query::open() const {
    // Tells about the cursor and not about the row. It is true for a select that returned nothing,
    // and false for EXECUTE PROCEDURE, which has a row but no cursor.
    return d->rs != nullptr;
}

bool Query::eof() const {
    // Also true before the first execution and after close().
    return !d->hasRow;
}

bool Query::bof() const {
    // True on the first row and also when there is none, since fetched is then 1 or 0.
    return d->fetched <= 1;
}

void Query::next() {
    if (!d->hasRow) return;
    // There is a row but no cursor: the single row of EXECUTE PROCEDURE or RETURNING, or a row
    // kept after its transaction ended. Nothing can follow it, so the step leads to the end.
    if (!d->rs) {
        d->hasRow = false;
        return;
    }
    StatusGuard& st = d->status;
    try {
        if (d->rs->fetchNext(&st, d->row.data()) == Firebird::IStatus::RESULT_OK) {
            ++d->fetched;
        } else {
            d->hasRow = false;
        }
    } catch (...) {
        // A failed fetch may have left the buffer partly written, so the row is given up before
        // the error goes on.
        d->hasRow = false;
        throw;
    }
}

qint64 Query::recordCount() const {
    // The rows fetched so far, not the size of the result: 1 right after a select that found
    // something, and the full count once eof() is reached.
    return d->fetched;
}

qint64 Query::rowsAffected() const {
    if (!d->executed) return 0;
    if (d->type == StatementType::Select) return d->fetched;
    // The server is asked once per execution and the answer is reused. Without a statement there
    // is no one left to ask, and the value not yet known counts as 0.
    if (d->affected >= 0 || !d->stmt) return std::max<qint64>(d->affected, 0);
    const unsigned char items[] = {isc_info_sql_records, isc_info_end};
    unsigned char buf[128] = {};
    StatusGuard st;
    d->stmt->getInfo(&st, sizeof(items), items, sizeof(buf), buf);
    qint64 counts[4] = {0, 0, 0, 0};  // select, insert, update, delete
    // The answer is one block: its item code, a 2-byte length, and inside it one entry per
    // counter. The entries therefore begin at buf + 3.
    if (buf[0] == isc_info_sql_records) {
        const unsigned char* p = buf + 3;
        const unsigned char* end = buf + 3 + infoInt(buf + 1, 2);
        // Stops at the block's end or its end mark, and in any case while the three bytes of an
        // item and its length still fit in buf.
        while (p < end && p < buf + sizeof(buf) - 3 && *p != isc_info_end) {
            const unsigned char item = *p++;
            const int len = int(infoInt(p, 2));
            p += 2;
            const qint64 v = infoInt(p, len);
            p += len;
            // The four counter codes follow each other in the order of counts, so their distance
            // from the first is the index. Other items are passed over.
            if (item >= isc_info_req_select_count && item <= isc_info_req_delete_count)
                counts[item - isc_info_req_select_count] = v;
        }
    }
    switch (d->type) {
        case StatementType::Insert:
        case StatementType::Update:
        case StatementType::Delete:
            // Changed rows. UPDATE OR INSERT and MERGE report as inserts but may update
            // (or delete), so every kind of change counts.
            d->affected = counts[1] + counts[2] + counts[3];
            break;
        default:
            // For the other kinds, such as EXECUTE PROCEDURE, rows read inside the statement are
            // counted along with the changed ones.
            d->affected = counts[0] + counts[1] + counts[2] + counts[3];
            break;
    }
    return d->affected;
}

int Query::fieldCount() const {
    return int(d->out.size());
}

const FieldInfo& Query::fieldInfo(int index) const {
    if (index < 0 || size_t(index) >= d->infos.size())
        throw FbError(QStringLiteral("Neplatné číslo pole %1").arg(index));
    return d->infos[size_t(index)];
}

int Query::fieldIndex(const QString& name) const {
    // With two columns of the same name, as in a join, the first one is found; the other can be
    // reached by its index. The search is linear, so loops over many rows do better to keep the
    // index.
    for (size_t i = 0; i < d->infos.size(); ++i)
        if (d->infos[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

int Query::requireField(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0) throw FbError(QStringLiteral("Pole \"%1\" v dotazu neexistuje").arg(name));
    return i;
}

bool Query::isNull(int index) const {
    return d->null(d->field(index));
}

QString Query::asString(int index) const {
    return d->toText(d->field(index));
}

qint64 Query::asInt64(int index) const {
    const OutField& f = d->field(index);
    if (d->null(f)) return 0;
    switch (f.type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            const qint64 v = d->rawInt(f);
            if (f.scale >= 0) return v * pow10(f.scale);
            // Rounded half away from zero.
            const qint64 p = pow10(-f.scale);
            const qint64 q = v / p, r = v % p;
            // Worked on whole numbers, so no binary rounding interferes. For -2.50 with scale -2:
            // v = -250, p = 100, q = -2 and r = -50; 2 * 50 >= 100, so the result is -3. For 2.49,
            // 2 * 49 < 100 leaves 2.
            if (2 * (r < 0 ? -r : r) >= p) return v < 0 ? q - 1 : q + 1;
            return q;
        }
        case SQL_BOOLEAN:
            return *d->data(f) ? 1 : 0;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return qint64(std::llround(d->toDouble(f)));
        default: {
            const QString t = d->toText(f).trimmed();
            bool ok = false;
            // A whole number is tried first because a double has 53 bits for the digits and would
            // change long ones, such as 9007199254740993. A text like "2.5" then goes through the
            // double and gives 3.
            const qint64 v = t.toLongLong(&ok);
            if (ok) return v;
            const double dv = t.toDouble(&ok);
            if (!ok) throw FbError(QStringLiteral("Hodnotu \"%1\" nelze převést na číslo").arg(t));
            return qint64(std::llround(dv));
        }
    }
}

double Query::asDouble(int index) const {
    return d->toDouble(d->field(index));
}

Decimal Query::asDecimal(int index) const {
    return d->toDecimal(d->field(index));
}

QDate Query::asDate(int index) const {
    const OutField& f = d->field(index);
    if (d->null(f)) return {};
    switch (f.type) {
        case SQL_TYPE_DATE:
            return decodeDate(load<ISC_DATE>(d->data(f)));
        case SQL_TIMESTAMP:
            return decodeDate(load<ISC_TIMESTAMP>(d->data(f)).timestamp_date);
        case SQL_TEXT:
        case SQL_VARYING:
            // Just the first ten characters are read, so a text with a time behind the date, such
            // as "2024-03-05 10:15", gives its date. A text that is no date gives an invalid QDate
            // and no exception.
            return QDate::fromString(d->text(f).trimmed().left(10), Qt::ISODate);
        default:
            throw FbError(
                QStringLiteral("Pole \"%1\" nelze převést na datum").arg(d->infos[size_t(index)].name));
    }
}

QTime Query::asTime(int index) const {
    const OutField& f = d->field(index);
    if (d->null(f)) return {};
    switch (f.type) {
        case SQL_TYPE_TIME:
            return decodeTime(load<ISC_TIME>(d->data(f)));
        case SQL_TIMESTAMP:
            return decodeTime(load<ISC_TIMESTAMP>(d->data(f)).timestamp_time);
        case SQL_TYPE_DATE:
            // A date without a time counts as midnight, the same as in asDateTime().
            return QTime(0, 0);
        case SQL_TEXT:
        case SQL_VARYING:
            return QTime::fromString(d->text(f).trimmed(), Qt::ISODateWithMs);
        default:
            throw FbError(
                QStringLiteral("Pole \"%1\" nelze převést na čas").arg(d->infos[size_t(index)].name));
    }
}

QDateTime Query::asDateTime(int index) const {
    const OutField& f = d->field(index);
    if (d->null(f)) return {};
    switch (f.type) {
        case SQL_TIMESTAMP:
            return decodeTimestamp(load<ISC_TIMESTAMP>(d->data(f)));
        case SQL_TYPE_DATE:
            // Made as a local time of the machine, whereas a TIMESTAMP comes from
            // decodeTimestamp() with its own zone.
            return QDateTime(decodeDate(load<ISC_DATE>(d->data(f))), QTime(0, 0));
        case SQL_TEXT:
        case SQL_VARYING:
            return QDateTime::fromString(d->text(f).trimmed(), Qt::ISODateWithMs);
        default:
            throw FbError(
                QStringLiteral("Pole \"%1\" nelze převést na datum a čas").arg(d->infos[size_t(index)].name));
    }
}

QByteArray Query::asBytes(int index) const {
    const OutField& f = d->field(index);
    if (d->null(f)) return {};
    if (f.type == SQL_BLOB) {
        QByteArray b = d->blob(f);
        // Text blobs are converted from the connection's character set to UTF-8, so the caller
        // gets the same encoding as from text columns. Binary and Raw contents are returned byte
        // for byte.
        if (f.subType == 1 && f.codec != TextCodec::Raw)
            return decodeText(f.codec, b.constData(), size_t(b.size())).toUtf8();
        return b;
    }
    if ((f.type == SQL_TEXT || f.type == SQL_VARYING) && f.codec == TextCodec::Raw) {
        const char* p = reinterpret_cast<const char*>(d->data(f));
        if (f.type == SQL_VARYING) return QByteArray(p + 2, load<quint16>(d->data(f)));
        // An OCTETS CHAR comes with its full declared length, padding included, because a trailing
        // byte of binary data cannot be told from padding.
        return QByteArray(p, qsizetype(f.length));
    }
    return d->toText(f).toUtf8();
}

bool Query::asBoolean(int index) const {
    const OutField& f = d->field(index);
    if (d->null(f)) return false;
    switch (f.type) {
        case SQL_BOOLEAN:
            return *d->data(f) != 0;
        case SQL_TEXT:
        case SQL_VARYING: {
            const QString t = d->text(f).trimmed();
            // "true" is accepted in any case and "1" as it stands; every other text, also an empty
            // one, is false and no error.
            return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1");
        }
        default:
            return asInt64(index) != 0;
    }
}

// Picks the typed reader by the column's type, so the variant holds the same value that reader
// returns. NULL, or no current row, gives an invalid QVariant.
QVariant Query::value(int index) const {
    const OutField& f = d->field(index);
    if (d->null(f)) return {};
    switch (fieldTypeOf(f)) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
            // One integer type for all widths, so callers need not tell SMALLINT from BIGINT.
            return QVariant::fromValue<qlonglong>(asInt64(index));
        case FieldType::Numeric:
            registerDecimalConversions();
            return QVariant::fromValue(asDecimal(index));
        case FieldType::Float:
        case FieldType::Double:
            return asDouble(index);
        case FieldType::Char:
        case FieldType::VarChar:
        case FieldType::BlobText:
            return asString(index);
        case FieldType::Date:
            return asDate(index);
        case FieldType::Time:
            return asTime(index);
        case FieldType::Timestamp:
            return asDateTime(index);
        case FieldType::BlobBinary:
            // Reads the whole blob at once, as the text case does through asString().
            // decodeValue() returns just the BlobId for both, for callers that load the contents
            // later.
            return d->blob(f);
        case FieldType::Boolean:
            return asBoolean(index);
        case FieldType::Unknown:
            break;
    }
    return asString(index);
}

BlobId Query::blobId(int index) const {
    const OutField& f = d->field(index);
    // NULL and columns that are no blob both give a default BlobId, without an exception. No
    // transaction is needed, as the id is already in the row.
    if (d->null(f) || f.type != SQL_BLOB) return {};
    const ISC_QUAD q = load<ISC_QUAD>(d->data(f));
    return BlobId{q.gds_quad_high, q.gds_quad_low};
}

// ---------------------------------------------------------------------------
// Blobs

namespace {

ISC_QUAD quadOf(const BlobId& id) {
    ISC_QUAD q{};
    q.gds_quad_high = id.high;
    q.gds_quad_low = id.low;
    return q;
}

// Reads a blob piece by piece; sink gets each piece.
template <class Sink>
void readBlobPieces(Database& db, Transaction& t, const BlobId& id, Sink sink) {
    Firebird::ITransaction* tra = requireHandle(t);
    ISC_QUAD q = quadOf(id);
    StatusGuard st;
    Firebird::IBlob* b = requireAttachment(db)->openBlob(&st, tra, &q, 0, nullptr);
    // Set up right after the open, so the blob is closed also when the sink throws, for instance
    // because its device is full. The quiet status keeps a failing close from replacing that first
    // error.
    auto close = qScopeGuard([&] {
        QuietStatus qs;
        b->close(&qs);
        if (qs.failed()) b->release();
    });
    // 65535 is the largest length one segment can have, so a segment fits into the buffer whole.
    std::vector<char> chunk(65535);
    for (;;) {
        unsigned got = 0;
        const int r = b->getSegment(&st, unsigned(chunk.size()), chunk.data(), &got);
        // The end of the blob is this result and not an empty piece: a segment of length 0 may
        // occur in the middle and is passed over.
        if (r == Firebird::IStatus::RESULT_NO_DATA) break;
        if (got) sink(chunk.data(), got);
    }
}

}  // namespace

// Copies the device from its present position to its end into a new blob. The id is temporary: it
// has to be stored in a row within the same transaction, or the blob is gone when that ends.
BlobId writeBlob(Transaction& t, QIODevice& in) {
    Database* database = t.defaultDatabase();
    if (!database) throw FbError(QStringLiteral("Transakce nemá databázi"));
    Firebird::IAttachment* att = requireAttachment(*database);
    Firebird::ITransaction* tra = requireHandle(t);
    ISC_QUAD q{};
    StatusGuard st;
    Firebird::IBlob* blob = att->createBlob(&st, tra, &q, 0, nullptr);
    auto cancel = qScopeGuard([&] {
        QuietStatus qs;
        blob->cancel(&qs);
        if (qs.failed()) blob->release();
    });
    std::vector<char> chunk(32768);
    for (;;) {
        const qint64 got = in.read(chunk.data(), qint64(chunk.size()));
        // The exception leaves through the guard, which cancels the blob, so a partly read device
        // does not leave a truncated one.
        if (got < 0) throw FbError(QStringLiteral("Data pro blob nelze přečíst: %1").arg(in.errorString()));
        if (got == 0) break;
        blob->putSegment(&st, unsigned(got), chunk.data());
    }
    blob->close(&st);
    // After a successful close the object is no longer ours, so the guard must not touch it. If
    // close() throws, the guard still runs and cancels.
    cancel.dismiss();
    return BlobId{q.gds_quad_high, q.gds_quad_low};
}

void readBlob(Transaction& t, const BlobId& id, QIODevice& out) {
    Database* database = t.defaultDatabase();
    if (!database) throw FbError(QStringLiteral("Transakce nemá databázi"));
    // A null id stands for no contents: nothing is written and it is no error, the same as in
    // readBlobBytes().
    if (id.isNull()) return;
    readBlobPieces(*database, t, id, [&](const char* p, unsigned n) {
        // A short write counts as a failure as well, since the remaining bytes of the piece would
        // be lost.
        if (out.write(p, qint64(n)) != qint64(n))
            throw FbError(QStringLiteral("Blob nelze zapsat: %1").arg(out.errorString()));
    });
}

namespace internal {

QByteArray readBlobBytes(Database& db, Transaction& t, const BlobId& id) {
    QByteArray out;
    if (id.isNull()) return out;
    readBlobPieces(db, t, id, [&](const char* p, unsigned n) { out.append(p, qsizetype(n)); });
    return out;
}

const std::vector<OutField>& outFields(const Query& q) {
    // Refers to the query's own vector. Preparing again, changing the SQL or disconnecting refills
    // or empties it, so a caller that keeps the layout longer needs a copy.
    return q.impl()->out;
}

const unsigned char* rowBuffer(const Query& q) {
    // The pointer stays the same from row to row while next() replaces the contents, so a row has
    // to be copied out before moving on.
    return q.impl()->hasRow ? q.impl()->row.data() : nullptr;
}

bool multiByteCharset(unsigned charset) {
    return bytesPerChar(charset) > 1;
}

void registerDecimalConversions() {
    // Once per process (a static's guarded start: a load and a test on every later call,
    // where a once flag took a lock for every value of a decimal column read).
    static const bool registered = [] {
        QMetaType::registerConverter<Decimal, QString>([](const Decimal& d) { return d.toString(); });
        QMetaType::registerConverter<Decimal, double>([](const Decimal& d) { return d.toDouble(); });
        return true;
    }();
    (void)registered;
}

// p points at the value itself: f.offset is not added here, and the null flag is not looked at.
// The caller does both, which lets a data set keep its rows in a layout different from the
// message.
QVariant decodeValue(const OutField& f, const unsigned char* p) {
    auto rawInt = [&]() -> qint64 {
        switch (f.type) {
            case SQL_SHORT:
                return load<qint16>(p);
            case SQL_LONG:
                return load<qint32>(p);
            default:
                return load<qint64>(p);
        }
    };
    switch (f.type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            if (f.scale < 0) {
                registerDecimalConversions();
                return QVariant::fromValue(Decimal{rawInt(), f.scale});
            }
            // A scale of 0 multiplies by 1. The result is a qlonglong for every integer width, as
            // from Query::value().
            return QVariant(qlonglong(rawInt() * pow10(f.scale)));
        case SQL_FLOAT:
            return double(load<float>(p));
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return load<double>(p);
        case SQL_VARYING:
            return decodeText(f.codec, reinterpret_cast<const char*>(p) + 2, load<quint16>(p));
        case SQL_TEXT: {
            // The same cut of multi-byte padding as in Impl::text(); the two have to stay alike so
            // that a data set and a query show the same text.
            QString s = decodeText(f.codec, reinterpret_cast<const char*>(p), f.length);
            if (bytesPerChar(f.charset) > 1)
                while (s.size() > f.charLength && s.endsWith(QLatin1Char(' '))) s.chop(1);
            return s;
        }
        case SQL_TYPE_DATE:
            return decodeDate(load<ISC_DATE>(p));
        case SQL_TYPE_TIME:
            return decodeTime(load<ISC_TIME>(p));
        case SQL_TIMESTAMP:
            return decodeTimestamp(load<ISC_TIMESTAMP>(p));
        case SQL_BOOLEAN:
            return bool(*p != 0);
        case SQL_BLOB: {
            const ISC_QUAD q = load<ISC_QUAD>(p);
            // Just the id, so decoding a row costs no trip to the server; readBlobBytes() fetches
            // the contents when they are wanted.
            return QVariant::fromValue(BlobId{q.gds_quad_high, q.gds_quad_low});
        }
        default:
            // An unsupported type gives an invalid QVariant here, while Query::value() throws for
            // it through toText().
            return {};
    }
}

}  // namespace internal

}  // namespace db
