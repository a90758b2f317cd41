// Firebird data access: our own layer over the Firebird 3 OO API.
//
// It gives the framework the database, transaction, query and data-set objects it
// works with. Texts are QString in memory; the layer converts them to and from the
// connection's character set ("lc_ctype=" parameter, WIN1250 for our databases).
//
// Connection strings: a plain file path opens the embedded engine in process;
// "host:path" and "host/port:path" go to a Firebird server.
//
// Threads: a database and everything on it (its transactions, queries and data sets)
// belong to one thread at a time. Nothing here locks; another thread may take them
// over only when the first one no longer touches any of them. Separate databases
// (attachments) may be used by separate threads at the same time.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QIODevice>
#include <QMap>
#include <QPair>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace db {

// ---------------------------------------------------------------------------
// Errors

// The one exception type of the layer. It carries the Firebird status vector.
class FbError : public std::runtime_error {
  public:
    explicit FbError(const QString& message);
    FbError(const QString& message, std::vector<intptr_t> codes, int sqlCode, QString sqlState,
            QString objectName);

    const QString& message() const { return m_message; }  // the server's message text, lines joined by "\n"
    const std::vector<intptr_t>& codes() const { return m_codes; }  // isc error codes in status order
    intptr_t gdsCode() const;  // first 335544xxx (or other isc) code, 0 when none
    bool hasCode(intptr_t code) const;
    int sqlCode() const { return m_sqlCode; }
    const QString& sqlState() const { return m_sqlState; }
    const QString& objectName() const { return m_objectName; }  // e.g. constraint or table name, may be empty
    // The name of the object that raised the error: a data set's statements give
    // "<data set name>.InsertQuery", ".UpdateQuery", ".DeleteQuery", ".RefreshQuery",
    // ".SelectQuery"; empty when the error came from elsewhere.
    const QString& raiserName() const { return m_raiserName; }
    void setRaiserName(const QString& name) { m_raiserName = name; }

  private:
    QString m_message;
    QString m_raiserName;
    std::vector<intptr_t> m_codes;
    int m_sqlCode = 0;
    QString m_sqlState;
    QString m_objectName;
};

// An identifier taken from data (table, column, generator name) before it goes into
// statement text: must match [A-Za-z][A-Za-z0-9_$]*, otherwise FbError is raised.
const QString& checkIdentifier(const QString& name);
bool isValidIdentifier(const QString& name);

// Exact decimal value of a NUMERIC/DECIMAL column: value * 10^scale (scale <= 0).
struct Decimal {
    qint64 value = 0;
    int scale = 0;
    double toDouble() const;
    QString toString(QChar decimalSeparator = QLatin1Char('.')) const;
    bool operator==(const Decimal&) const = default;
};

// The identifier of a stored blob, as a select gives it (Query::blobId) or as
// writeBlob creates it. Bound as a parameter of a blob column it writes that blob.
struct BlobId {
    qint32 high = 0;
    quint32 low = 0;
    bool isNull() const { return high == 0 && low == 0; }
    bool operator==(const BlobId&) const = default;
};

// A value's text as the data sets give it: NULL empty, numbers in the C locale,
// dates and times ISO, Decimal with its scale.
QString valueText(const QVariant& v);

class Transaction;
class Query;
class DataSet;

// Common base of every database object, so that routines taking "any database
// object" (a database, a query, a data set) can tell them apart with dynamic_cast.
class DbObject {
  public:
    virtual ~DbObject();
};

// ---------------------------------------------------------------------------
// Database

class Database : public DbObject {
  public:
    Database();
    ~Database() override;  // closes the connection (afterDisconnect is not called then)
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Connection string: file path (embedded) or "host:path" / "host/port:path".
    void setDatabaseName(const QString& name);
    QString databaseName() const;
    // The path part of the connection string, without the server ("host:" / "host/port:").
    QString databaseFile() const;
    // The server part ("host" or "host/port"), empty for a local file.
    QString serverName() const;
    bool isRemote() const;

    // Connection parameters as "name=value" lines: "user_name=", "password=",
    // "sql_role_name=", "lc_ctype=". Names compare ignoring case.
    void setParams(const QStringList& lines);
    QStringList params() const;
    QString param(const QString& name) const;  // value of the first "name=" line, empty when none
    void setParam(const QString& name, const QString& value);  // replaces or appends the line
    void removeParam(const QString& name);

    void setSqlDialect(int dialect);  // 3 by default
    int sqlDialect() const;
    void setLoginPrompt(bool on);  // kept for the forms that show it; the layer never prompts
    bool loginPrompt() const;

    void open();   // connects; raises FbError on failure; calls afterConnect
    void close();  // active transactions are rolled back; calls afterDisconnect
    bool connected() const;
    void setConnected(bool on);  // open() / close()

    // The default transaction: created with the database and owned by it unless
    // another one is set (not owned then).
    Transaction* defaultTransaction() const;
    void setDefaultTransaction(Transaction* t);
    // The default update transaction: a second transaction of the database (read
    // write, read committed, no wait), owned by it, for writes that are committed
    // (mostly with retaining) while the data sets of the default transaction stay open.
    Transaction* defaultUpdateTransaction() const;

    std::function<void(Database&)> afterConnect;
    std::function<void(Database&)> afterDisconnect;

    QString connectedUser() const;  // CURRENT_USER of the attachment (upper case)
    QString serverVersion() const;  // e.g. "LI-V3.0.11.33637 Firebird 3.0"
    int odsMajorVersion() const;    // on-disk structure, 12 for Firebird 3
    int odsMinorVersion() const;
    // User names of every attachment to this database, real users only (not the
    // engine's own "Cache Writer" / "Garbage Collector"); the own attachment included.
    QStringList attachedUsers() const;

    // Creates the database file named by databaseName() with the current params
    // and connects to it. Default character set WIN1250.
    void createDatabase(int pageSize = 8192, const QString& defaultCharset = QStringLiteral("WIN1250"));
    void dropDatabase();  // connected database: drops it and disconnects

    // The connection's character set ("WIN1250", "UTF8", ...), upper case.
    QString charset() const;

    struct Impl;
    Impl* impl() const { return d.get(); }

  private:
    std::unique_ptr<Impl> d;
    friend class Transaction;
};

// ---------------------------------------------------------------------------
// Transaction. Kinds:
//   ReadWrite  read committed, record versions, no wait (a lock conflict raises at once);
//   ReadOnly   read committed, read only;
//   Snapshot   a stable view of the database from the start on, read only (long
//              exports and reports);
//   Wait       as ReadWrite, but a lock conflict waits up to lockTimeout() seconds
//              (0: as long as it takes).

enum class TransactionKind { ReadWrite, ReadOnly, Snapshot, Wait };

class Transaction : public DbObject {
  public:
    explicit Transaction(Database* db = nullptr);
    ~Transaction() override;  // an active transaction is rolled back
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Database* defaultDatabase() const;
    void setDefaultDatabase(Database* db);

    // Taken by the next start(); ReadWrite by default.
    void setKind(TransactionKind kind);
    TransactionKind kind() const;
    void setLockTimeout(int seconds);  // for Wait; 10 by default
    int lockTimeout() const;

    void start();  // raises when already active or no connected database
    void startTransaction() { start(); }
    void commit();
    void commitRetaining();  // data stay visible, transaction stays open
    void rollback();
    void rollbackRetaining();
    bool active() const;
    bool inTransaction() const { return active(); }

    struct Impl;
    Impl* impl() const { return d.get(); }

  private:
    std::unique_ptr<Impl> d;
};

// ---------------------------------------------------------------------------
// Query: one statement with named parameters and a current row. It is prepared once
// (on first execution) and executed again with new parameter values; it needs an active
// transaction. The end of the transaction (commit / rollback) closes the cursor, but the
// current row stays readable (not its blobs) until the next execution.

enum class FieldType {
    Unknown,
    SmallInt,
    Integer,
    BigInt,
    Float,
    Double,
    Numeric,  // Numeric: scaled integer
    Char,
    VarChar,
    Date,
    Time,
    Timestamp,
    BlobText,
    BlobBinary,
    Boolean
};

struct FieldInfo {
    QString name;           // alias (column name as the result set gives it)
    QString relation;       // table the column comes from, empty for expressions
    QString fieldName;      // column name in that table
    QString relationAlias;  // the table's alias in the select ("A" of "FROM T A"), else the table
    FieldType type = FieldType::Unknown;
    int size = 0;   // characters for texts, bytes otherwise
    int scale = 0;  // for Numeric
    bool nullable = true;
};

enum class StatementType { Unknown, Select, Insert, Update, Delete, Ddl, ExecProcedure, Other };

class Query : public DbObject {
  public:
    explicit Query(Transaction* t = nullptr);
    ~Query() override;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Transaction* transaction() const;
    void setTransaction(Transaction* t);
    Database* database() const;  // the transaction's default database

    // SQL text with named parameters ":NAME". With the parameter check off the text
    // reaches the server unchanged (colons included) and has no parameters.
    void setSql(const QString& sql);
    QString sql() const;
    void setParamCheck(bool on);  // on by default
    bool paramCheck() const;

    void prepare();  // done by execQuery when needed
    bool prepared() const;
    StatementType statementType() const;

    // Parameters: names as written without ":" (compared ignoring case). A repeated
    // name is one value. QVariant() (invalid or null) is NULL. Accepted: QString,
    // integers, double, bool, QDate, QTime, QDateTime, QByteArray (blob), db::Decimal.
    QStringList paramNames() const;
    bool hasParam(const QString& name) const;
    void setParam(const QString& name, const QVariant& value);  // raises for an unknown name
    // The position of a parameter among paramNames() (raises for an unknown name), and
    // setting a parameter by that position (valid until the statement text changes):
    // for statements run once per row.
    int paramIndex(const QString& name) const;
    void setParam(int index, const QVariant& value);
    QVariant param(const QString& name) const;
    void clearParams();

    void execQuery();            // SELECT: opens and fetches the first row
    void close();                // closes an open result set
    bool open() const;           // a result set is open
    bool eof() const;            // no current row
    bool bof() const;            // current row is the first one
    void next();                 // fetches the next row (eof() after the last)
    qint64 recordCount() const;  // rows fetched so far

    // Affected rows of the last execution: SELECT rows fetched so far; INSERT,
    // UPDATE, DELETE the rows changed; other statements the sum of the four counts.
    qint64 rowsAffected() const;

    int fieldCount() const;
    const FieldInfo& fieldInfo(int index) const;
    int fieldIndex(const QString& name) const;  // -1 when none (ignoring case)

    // The current row. With no current row every field is NULL.
    bool isNull(int index) const;
    QString asString(int index) const;  // NULL: empty; numbers in C locale, dates ISO
    qint64 asInt64(int index) const;    // NULL: 0
    double asDouble(int index) const;
    Decimal asDecimal(int index) const;
    QDate asDate(int index) const;
    QTime asTime(int index) const;
    QDateTime asDateTime(int index) const;
    // Blob or text bytes: binary blobs and OCTETS texts as stored, other texts decoded
    // from the connection charset and given as UTF-8.
    QByteArray asBytes(int index) const;
    bool asBoolean(int index) const;
    QVariant value(int index) const;  // typed value, QVariant() for NULL
    // The blob identifier of a blob column of the current row (null for NULL); the
    // blob can be read with readBlob while the transaction is active.
    BlobId blobId(int index) const;

    bool isNull(const QString& name) const { return isNull(requireField(name)); }
    QString asString(const QString& name) const { return asString(requireField(name)); }
    qint64 asInt64(const QString& name) const { return asInt64(requireField(name)); }
    double asDouble(const QString& name) const { return asDouble(requireField(name)); }
    Decimal asDecimal(const QString& name) const { return asDecimal(requireField(name)); }
    QDate asDate(const QString& name) const { return asDate(requireField(name)); }
    QTime asTime(const QString& name) const { return asTime(requireField(name)); }
    QDateTime asDateTime(const QString& name) const { return asDateTime(requireField(name)); }
    QByteArray asBytes(const QString& name) const { return asBytes(requireField(name)); }
    bool asBoolean(const QString& name) const { return asBoolean(requireField(name)); }
    QVariant value(const QString& name) const { return value(requireField(name)); }

    int requireField(const QString& name) const;  // raises FbError for an unknown field

    struct Impl;
    Impl* impl() const { return d.get(); }

  private:
    std::unique_ptr<Impl> d;
};

// Splits SQL text into its parts for the named-parameter parser: returns the text
// with every ":NAME" outside literals, quoted identifiers and comments replaced by
// "?", and the names in order of appearance (upper case).
struct ParsedSql {
    QString sql;
    QStringList names;
};
ParsedSql parseParams(const QString& sql);

// Streaming blobs: writeBlob stores what the device gives, in pieces, as a new blob
// of the transaction (bind the result to a blob parameter); readBlob writes a blob to
// the device in pieces. Both raise FbError on failure (also when the device fails).
BlobId writeBlob(Transaction& t, QIODevice& in);
void readBlob(Transaction& t, const BlobId& id, QIODevice& out);

// The final ORDER BY clause of a select (without the words ORDER BY, trimmed),
// found outside literals, comments and parentheses; empty when there is none.
QString orderByClause(const QString& sql);
// The select with its final ORDER BY clause replaced (an empty clause removes it);
// what follows the clause (ROWS, FOR UPDATE ...) stays.
QString replaceOrderByClause(const QString& sql, const QString& clause);
// The select with a condition joined to its top-level WHERE with AND (or a new WHERE
// before GROUP BY / HAVING / PLAN / ORDER BY / ROWS ...); a select with UNION gets it
// on its last part.
QString addWhereCondition(const QString& sql, const QString& condition);

// ---------------------------------------------------------------------------
// DataSet: a buffered data set over a select statement, or a table in memory.
//
// Memory mode (setInMemory(true), or defining a field with addField): the caller
// defines the fields (texts of a size, cut when stored; integers, 64-bit integers,
// floats, decimals, Booleans, dates, date-times, memos, blobs; FieldType::Unknown keeps
// any value as given); createDataSet() opens the set empty, emptyDataSet() empties it
// again. Insert, append, edit, post, cancel and remove work on the rows alone (no
// statement runs, nothing is written anywhere); navigation, bookmarks, locate, filters,
// listeners and events behave as for a select. Named indexes (addIndex) sort by one or
// more fields, each ascending or descending, texts in Czech order (QCollator for
// cs_CZ), case-blind on request; the current index (setIndexName) gives the order of
// the rows, none the order in which they were put in. A unique index refuses a
// duplicate key on post, current or not (rows whose key fields are all NULL are not
// compared). setMaster on a memory set links it by key fields: it shows the rows whose
// fields equal the master's current values, found through a hash index of those fields.
// An exact locate in memory is served by a hash index of its fields as well. Rows of
// plain values (integers, floats, Booleans, dates, texts, NULL) are kept compact, one
// block each, and decoded when read; rows holding other values keep them as given.

enum class DataSetState { Inactive, Browse, Edit, Insert };

enum class FieldKind { Data, Calculated, Lookup };

// Text of a field value for the user; row is the 0-based row (the current one while
// editing). Set as DataSetField::onGetText.
using FieldGetText = std::function<QString(const DataSet& ds, int field, int row, const QVariant& value)>;

struct DataSetField {
    QString name;         // column name (upper case as the server gives it)
    QString displayName;  // caption shown to the user; the name unless set
    FieldType type = FieldType::Unknown;
    int size = 0;
    int scale = 0;
    bool required = false;    // NOT NULL column
    bool readOnly = false;    // computed column or set by the caller
    bool calculated = false;  // filled by onCalcFields, not from the server (kind Calculated)
    bool visible = true;
    // Where the value comes from, as the select names the column: "A.NAZEV" when the
    // table has the alias A in the select, else "TABLE.COLUMN"; empty for expressions
    // and calculated fields. Settable (a calculated field may name the columns it
    // sorts by, comma-separated).
    QString origin;
    QString relation;   // table of the column, empty for expressions
    QString fieldName;  // column in that table
    FieldKind kind = FieldKind::Data;
    bool isBlob = false;  // BlobText or BlobBinary: read on first access
    // Display: displayFormat in the system's pattern notation ("#,##0.00", "0.000",
    // "dd.mm.yyyy", "hh:nn"), empty for the default; currency shows two decimals and
    // the currency; alignment of the value in grids (right for numbers by default).
    QString displayFormat;
    bool currency = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    FieldGetText onGetText;  // when set, gives displayText()
};

// Options of locate.
enum LocateOption {
    LocateCaseInsensitive = 1,  // texts ignoring letter case
    LocatePartialKey = 2,       // texts that begin with the value
    LocateFromCurrent = 4,      // search from the current record on (it included) instead of the first
    LocateNext = 8              // from the record after the current one on
};
using LocateOptions = int;

class DataSet : public DbObject {
  public:
    explicit DataSet(Transaction* t = nullptr);
    ~DataSet() override;
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // The name the data set's errors carry (FbError::raiserName), e.g. "setSubjektView".
    void setName(const QString& name);
    QString name() const;

    // The transaction of the select (and of the writes unless an update transaction is
    // set). With autoStart (on by default) open(), refresh(), post() and remove() start
    // an inactive transaction themselves.
    Transaction* transaction() const;
    void setTransaction(Transaction* t);
    // The transaction of insert, update, delete and key generation (the database's
    // default update transaction, for example); none: transaction().
    Transaction* updateTransaction() const;
    void setUpdateTransaction(Transaction* t);
    void setAutoStart(bool on);
    bool autoStart() const;
    Database* database() const;

    // Statements. The modify statements use ":COLUMN" for new values and
    // ":OLD_COLUMN" for the values the record had when it was read (a new record: its
    // new values); any other name takes the select parameter of that name, else NULL.
    // An insert statement with RETURNING gives its values back into the new record
    // (keys filled by triggers or generators).
    void setSelectSql(const QString& sql);
    QString selectSql() const;
    void setInsertSql(const QString& sql);
    QString insertSql() const;
    void setUpdateSql(const QString& sql);
    QString updateSql() const;
    void setDeleteSql(const QString& sql);
    QString deleteSql() const;
    void setRefreshSql(const QString& sql);  // one-row select by ":OLD_..." or key params
    QString refreshSql() const;
    // Parameters of the select statement.
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    // Parameter names of the select as it runs (conditions included), upper case.
    QStringList paramNames() const;

    // The final ORDER BY clause of the select (see orderByClause()); setting it
    // rewrites the select text (reopen or refresh to apply).
    QString orderBy() const;
    void setOrderBy(const QString& clause);

    // Extra WHERE conditions: named condition texts with parameters of their own,
    // joined to the select with AND while applied. addCondition replaces a condition
    // of the same name; applyConditions / cancelConditions switch them on and off
    // (reopen or refresh to apply).
    void addCondition(const QString& name, const QString& condition, const QVariantMap& params = {});
    void removeCondition(const QString& name);
    void clearConditions();
    void applyConditions();
    void cancelConditions();
    bool conditionsApplied() const;
    QStringList conditionNames() const;
    // The select text as it runs: the select with the applied conditions.
    QString effectiveSelectSql() const;

    // A key generator: before an insert runs, a NULL field gets GEN_ID(generator, 1)
    // (names are checked identifiers). Empty field: none.
    void setKeyGenerator(const QString& fieldName, const QString& generatorName);
    QString keyGeneratorField() const;
    QString keyGeneratorName() const;

    // Runs the select and fetches the first fetchBatch() rows; the others follow as
    // navigation and reading ask for them (fetch on demand). Field captions and
    // visibility set by the caller stay for a later open(). No-op when open. When the
    // transaction ends (commit or rollback, not retaining) while rows remain, they are
    // fetched first, blobs included.
    void open();
    void close();
    bool active() const;
    DataSetState state() const;
    void setFetchBatch(int rows);  // 100 by default
    int fetchBatch() const;
    void fetchAll();  // FbError when fetching failed before the last row
    // Rows fetched so far; whether every row was fetched: false while rows remain and
    // when fetching failed before the last row (a lost connection, a fault while the
    // transaction ended): fetchFailure then says why, and fetchAll raises it.
    int fetchedCount() const;
    bool allFetched() const;
    QString fetchFailure() const;
    // Fetches up to n further rows; the number fetched.
    int fetchMore(int n);

    // Memory mode (see above). addField defines a field (switches the set to memory
    // mode); on an open set the field is added to every row as NULL. size: characters of
    // a text (0: no limit; longer texts are cut when stored); scale: decimals of a
    // Numeric (given as a positive number of places or as a negative power of ten).
    void setInMemory(bool on);
    bool inMemory() const;
    DataSetField& addField(const QString& name, FieldType type, int size = 0, int scale = 0);
    void clearFields();  // closes the set and forgets the field definitions and indexes
    void createDataSet();  // opens an empty set of the defined fields (no-op when open)
    // An open set: every row removed (controls disabled meanwhile, one Refreshed after);
    // a closed one: created.
    void emptyDataSet();
    // Appends a posted row from values in field order in one step (missing values are NULL);
    // the cursor stays where it is unless the set was empty.
    void appendRecord(const QVariantList& values);
    // The same from values given as they are (integers, float numbers, Boolean values,
    // texts, dates, QVariants, nullptr for NULL; a string literal is a UTF-8 text, as in
    // a QVariant), without making a QVariant of each first: the cheap way to fill a work
    // table row by row.
    //   ds.appendValues(id, kod, nazev, mnozstvi, datum, true);
    // Values that need converting for their fields go the way of appendRecord.
    class RowValue {
      public:
        enum Kind : unsigned char { Null, Int, Real, Bool, Text, Date, Other, Utf8 };
        RowValue() = default;  // NULL
        RowValue(std::nullptr_t) {}
        RowValue(int v) : m_kind(Int), m_int(v) {}
        RowValue(qint64 v) : m_kind(Int), m_int(v) {}
        RowValue(long v) : m_kind(Int), m_int(qint64(v)) {}
        RowValue(const char* v) : m_kind(Utf8), m_chars(v) {}  // UTF-8 (not a Boolean value)
        RowValue(double v) : m_kind(Real), m_real(v) {}
        RowValue(bool v) : m_kind(Bool), m_int(v ? 1 : 0) {}
        RowValue(const QString& v) : m_kind(Text), m_text(&v) {}
        RowValue(const QDate& v) : m_kind(Date), m_int(v.toJulianDay()), m_date(&v) {}
        RowValue(const QVariant& v) : m_kind(Other), m_other(&v) {}
        Kind kind() const { return m_kind; }
        qint64 integer() const { return m_int; }
        double real() const { return m_real; }
        const QString& text() const { return *m_text; }
        const QDate& date() const { return *m_date; }
        const QVariant& other() const { return *m_other; }
        const char* utf8() const { return m_chars; }
        // The eight bytes of the number (the integer, the float number, 0 or 1, a date's
        // Julian day), as stored.
        quint64 bits() const {
            quint64 b;
            std::memcpy(&b, &m_int, sizeof b);
            return b;
        }
        QVariant toVariant() const;

      private:
        Kind m_kind = Null;
        union {
            qint64 m_int = 0;
            double m_real;
        };
        union {
            const QString* m_text = nullptr;
            const QDate* m_date;
            const QVariant* m_other;
            const char* m_chars;
        };
    };
    template <typename... T>
    void appendValues(const T&... values) {
        const RowValue row[] = {RowValue(values)...};
        appendRow(row, int(sizeof...(T)));
    }
    void appendRow(const RowValue* values, int count);
    // appendRecord({id, kod, nazev, ...}): a braced list of such values takes this way
    // (QVariants in it included, read in place), no list of QVariants made first.
    void appendRecord(std::initializer_list<RowValue> values) { appendRow(values.begin(), int(values.size())); }

    // Indexes of a memory set. fields: names separated by ";". Options: unique, every
    // field descending or case-blind; descFields / caseInsFields name single fields.
    // Adding an index whose name exists replaces it; a unique index over rows that
    // already repeat a key is refused.
    enum IndexOption { IndexUnique = 1, IndexDescending = 2, IndexCaseInsensitive = 4 };
    void addIndex(const QString& name, const QString& fields, int options = 0, const QString& descFields = {},
                  const QString& caseInsFields = {});
    void deleteIndex(const QString& name);
    QStringList indexNames() const;
    bool hasIndex(const QString& name) const;
    QString indexFields(const QString& name) const;  // "A;B", empty when none
    // The current order: an index name, empty for the order the rows were put in. The
    // current record stays current.
    void setIndexName(const QString& name);
    QString indexName() const;

    // Fields
    int fieldCount() const;
    const DataSetField& field(int index) const;
    DataSetField& field(int index);             // to set displayName, readOnly, visible, required, formats
    int fieldIndex(const QString& name) const;  // -1 when none
    // The field of that name, nullptr when the set has none (no error).
    const DataSetField* findField(const QString& name) const;
    // Adds a calculated field before open(); its value comes from onCalcFields. Its
    // displayName (the caption of a grid column that sets no title of its own, of the
    // column chooser and of exports) is the given label, or the name without one; it is
    // kept over every reopening.
    void addCalculatedField(const QString& name, FieldType type, int size = 0, const QString& displayName = {});
    std::function<void(DataSet&)> onCalcFields;
    // Text of the value for the user: the field's onGetText when set, else the value
    // in its display format or in the system's format (decimal comma, "dd.MM.yyyy",
    // "dd.MM.yyyy HH:mm:ss", "HH:mm:ss"); NULL is empty.
    QString displayText(int index) const;
    QString displayText(const QString& name) const;
    QString displayTextAt(int row, int index) const;

    // Navigation. Record numbers count from 1; 0 when empty. setRecNo outside the rows
    // does not move. Every move (first, last, next, prior, setRecNo, gotoBookmark, a
    // locate that finds) calls beforeScroll and afterScroll once, also when the record
    // stays (next() on the last record).
    void first();
    void last();  // fetches every row
    void next();
    void prior();
    void moveBy(int distance);
    bool bof() const;
    bool eof() const;
    bool isEmpty() const;
    int recordCount() const;  // fetches every row; fetchedCount() does not
    int recNo() const;
    void setRecNo(int recNo);
    // Moves to the first record whose fields equal the values (converted to the field
    // types; NULL finds NULL; CHAR padding ignored); false and no move when none.
    bool locate(const QString& fieldName, const QVariant& value, bool caseInsensitive = false);
    bool locate(const QString& fieldName, const QVariant& value, LocateOptions options);
    bool locate(const QStringList& fieldNames, const QVariantList& values, bool caseInsensitive = false);
    bool locate(const QStringList& fieldNames, const QVariantList& values, LocateOptions options);
    // (An option or options joined with | choose the LocateOptions overloads; a bool the
    // caseInsensitive ones.)
    // Field names separated by ";" as one text.
    bool locate(const QString& fieldNames, const QVariantList& values, LocateOptions options);

    // Bookmarks stay valid while the record exists (also after sorting/refresh of others).
    // refresh() keeps them for the records it finds again by their key: the fields the
    // delete / update / refresh statement names as ":OLD_..." (else the refresh
    // statement's parameters).
    using Bookmark = qint64;
    Bookmark bookmark() const;  // -1 when empty
    bool gotoBookmark(Bookmark b);
    bool bookmarkValid(Bookmark b) const;
    // The 0-based row of a bookmark, -1 when the record is gone or filtered out.
    int rowOfBookmark(Bookmark b) const;
    Bookmark bookmarkAt(int row) const;  // -1 outside the rows
    // <0, 0, >0 as a lies before, at or after b in the rows; a gone bookmark sorts last.
    int compareBookmarks(Bookmark a, Bookmark b) const;

    // Values of the current record (edit buffer while editing or inserting), typed as
    // the field (see FieldType: qlonglong, double, db::Decimal, QString, QDate, QTime,
    // QDateTime, QByteArray, bool); NULL is QVariant(). setValue converts to the field's
    // type (texts as "12,5", "31.1.2025" or ISO; an empty text is NULL but for texts)
    // and raises for a value that does not fit, a read-only or calculated field; inside
    // onCalcFields it sets the calculated fields of the record being calculated.
    // Blobs are read on first access (the transaction must be active then).
    QVariant value(int index) const;
    QVariant value(const QString& name) const;
    QVariant oldValue(int index) const;
    // Value of field index in row (0-based) without moving the cursor, for grids: the
    // edit buffer for the row being edited or inserted; QVariant() outside the rows.
    QVariant valueAt(int row, int index) const;
    // The values of the current record in field order, each as value(i) gives it (a
    // held row is shared, not copied field by field): for a loop reading many fields of
    // every row.
    QVector<QVariant> recordValues() const;
    bool isNull(const QString& name) const;
    QString asString(const QString& name) const;
    qint64 asInt64(const QString& name) const;
    void setValue(int index, const QVariant& v);  // only in Edit/Insert state
    void setValue(const QString& name, const QVariant& v);
    bool modified() const;  // a value was set since edit() / insert()
    // Streaming blob access: readBlob writes the blob of the current record (edit
    // buffer included) to the device; setBlob stores the device's content as a new
    // blob in the write transaction and puts it into the edit buffer.
    void readBlob(int index, QIODevice& out) const;
    void setBlob(int index, QIODevice& in);

    // Editing. post() runs the insert or update statement, refreshes the record
    // from refreshSql when it is set, and returns to Browse. The statements run in the
    // data set's write transaction; the data set never commits.
    // insert() adds the new row before the current one, append() at the end (after
    // fetching every row); the row counts in recordCount() until cancel() removes it
    // again. edit() of an empty data set inserts. A failing post keeps the state and
    // the edit buffer; an update that changes no row fails (the record is gone or its
    // key changed). Errors of the statements carry the raiser name (setName).
    // Moving the cursor, locate and refresh post a modified record first and cancel
    // an unmodified one; close() drops the edit.
    // post(), refresh() and cursor moves first send UpdateRecord (updateRecord()), so
    // that controls write what they hold into the edit buffer.
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove();   // delete statement, then removes the record from the buffer
    void refresh();  // runs the select again, keeps the position by bookmark where possible
    // Re-reads the current record by refreshSql (":NAME" and ":OLD_NAME" both take the
    // record's values); false when the statement found no row (the record stays).
    bool refreshRecord();
    // Asks the controls to write their pending text into the edit buffer (listeners
    // get UpdateRecord, also while the controls are disabled; then onUpdateRecord).
    // Nothing outside Edit / Insert.
    void updateRecord();

    // Events.
    std::function<void(DataSet&)> onNewRecord;  // after insert() created the buffer
    std::function<void(DataSet&)> beforePost;
    std::function<void(DataSet&)> afterPost;
    std::function<void(DataSet&)> beforeScroll;
    std::function<void(DataSet&)> afterScroll;
    std::function<void(DataSet&)> beforeDelete;
    std::function<void(DataSet&)> afterDelete;
    std::function<void(DataSet&)> afterCancel;
    std::function<void(DataSet&)> afterOpen;
    std::function<void(DataSet&)> beforeClose;
    std::function<void(DataSet&)> onUpdateRecord;
    // A post that failed: the error is given and raised on afterwards.
    std::function<void(DataSet&, const std::exception&)> onPostError;
    // Calls afterScroll (and the details of the data set) once, as a move would.
    void doAfterScroll();
    // Scroll events off (nested): moves call neither beforeScroll nor afterScroll.
    void disableScrollEvents();
    void enableScrollEvents();

    // Controls lock (nested): while disabled, listeners get nothing (but UpdateRecord);
    // the last enableControls() sends one Refreshed and one ScrollPosition.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

    // Filter: while filtered only the rows the filter accepts are seen (rows, counts,
    // navigation, locate); setting it fetches every row. Bookmarks stay.
    // The filter is given the data set and the values of the row to test, in field
    // order (blob fields not read: BlobId).
    using RowFilter = std::function<bool(const DataSet& ds, const QVector<QVariant>& values)>;
    void setFilter(RowFilter filter);
    void setFiltered(bool on);
    bool filtered() const;
    // In-memory sort of the fetched rows (every row is fetched first) by fields,
    // ascending unless descending[i]; NULL first; texts in Czech order ignoring case.
    // Bookmarks stay and the current record stays current. The select text is not
    // changed; a memory set takes the order as the one its rows were put in.
    void sortBy(const QStringList& fieldNames, const QList<bool>& descending = {});

    // Master-detail: the data set follows master. On the master's open, refresh and
    // every after-scroll it is reopened with each detail parameter set to the master's
    // field of the pair (masterField, param); closed when the master closes. A memory
    // set takes the pairs as (masterField, own field) and shows its rows whose own
    // fields equal the master's values (none while the master is closed or empty); a
    // record inserted then gets the master's values in those fields.
    void setMaster(DataSet* master, const QList<QPair<QString, QString>>& fieldsToParams);
    DataSet* master() const;

    // Change notifications for grid models.
    enum class Change {
        Opened,
        Closed,
        Refreshed,  // whole data changed
        RecordChanged,
        RecordInserted,
        RecordRemoved,  // row: the row index (0-based)
        ScrollPosition,
        StateChanged,  // row: the current row (0-based, -1 when none)
        RowsFetched,   // row: the first new row; rows up to fetchedCount() - 1 arrived
        UpdateRecord   // write pending control text into the edit buffer now
    };
    // Called after the change; a listener may remove itself. RecordInserted comes for
    // the row of insert() / append() at once (the row counts), RecordRemoved for it on
    // cancel(); RecordChanged for every setValue and after post(). Listener ids are
    // unique in the process, so a stale id never removes another's listener.
    using Listener = std::function<void(Change, int row)>;
    int addListener(Listener l);
    void removeListener(int id);

    struct Impl;
    Impl* impl() const { return d.get(); }

  private:
    std::unique_ptr<Impl> d;
};

// ---------------------------------------------------------------------------
// Services: backup and restore through the services API.

struct BackupOptions {
    bool verbose = true;
    bool ignoreChecksums = false;
    bool ignoreLimbo = false;
    bool metadataOnly = false;
    bool noGarbageCollect = false;
    bool oldDescriptions = false;
    bool nonTransportable = false;
    bool convertExternalTables = false;
};

struct RestoreOptions {
    bool verbose = true;
    bool replace = false;  // replace an existing database (otherwise create)
    int pageSize = 0;      // 0: as in the backup
    int pageBuffers = 0;
    bool deactivateIndexes = false;
    bool noShadow = false;
    bool noValidity = false;
    bool oneAtATime = false;  // commit after each table
    bool useAllSpace = false;
    bool metadataOnly = false;
};

struct ServiceResult {
    bool ok = false;
    QStringList lines;  // every line the service wrote
    QString errorText;  // the error when !ok
    std::vector<intptr_t> codes;
};

// Server part as in Database::serverName(): empty for the embedded service manager.
// user/password are those of the connection parameters ("user_name", "password").
class Services {
  public:
    Services(QString server, QString user, QString password);
    using LineCallback = std::function<void(const QString& line)>;

    // dbFile and backupFile are paths as the server sees them.
    ServiceResult backup(const QString& dbFile, const QString& backupFile, const BackupOptions& opts,
                         const LineCallback& onLine = {});
    ServiceResult restore(const QString& backupFile, const QString& dbFile, const RestoreOptions& opts,
                          const LineCallback& onLine = {});

  private:
    QString m_server, m_user, m_password;
};

}  // namespace db

Q_DECLARE_METATYPE(db::Decimal)
Q_DECLARE_METATYPE(db::BlobId)
