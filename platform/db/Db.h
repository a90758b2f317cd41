// Firebird data access: our own layer over the Firebird 3 OO API.
//
// It gives the framework the database, transaction, query and data-set objects it
// works with. Texts are QString in memory; the layer converts them to and from the
// connection's character set ("lc_ctype=" parameter, WIN1250 for our databases).
//
// Connection strings: a plain file path opens the embedded engine in process;
// "host:path" and "host/port:path" go to a Firebird server.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <cstdint>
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

  private:
    QString m_message;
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
// Transaction: read committed, record versions, no wait.

class Transaction : public DbObject {
  public:
    explicit Transaction(Database* db = nullptr);
    ~Transaction() override;  // an active transaction is rolled back
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Database* defaultDatabase() const;
    void setDefaultDatabase(Database* db);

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
    QString name;       // alias (column name as the result set gives it)
    QString relation;   // table the column comes from, empty for expressions
    QString fieldName;  // column name in that table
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

// ---------------------------------------------------------------------------
// DataSet: a buffered data set over a select statement.

enum class DataSetState { Inactive, Browse, Edit, Insert };

struct DataSetField {
    QString name;         // column name (upper case as the server gives it)
    QString displayName;  // caption shown to the user; the name unless set
    FieldType type = FieldType::Unknown;
    int size = 0;
    int scale = 0;
    bool required = false;    // NOT NULL column
    bool readOnly = false;    // computed column or set by the caller
    bool calculated = false;  // filled by onCalcFields, not from the server
    bool visible = true;
};

class DataSet : public DbObject {
  public:
    explicit DataSet(Transaction* t = nullptr);
    ~DataSet() override;
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    Transaction* transaction() const;
    void setTransaction(Transaction* t);
    Database* database() const;

    // Statements. The modify statements use ":COLUMN" for new values and
    // ":OLD_COLUMN" for the values the record had when it was read (a new record: its
    // new values); any other name takes the select parameter of that name, else NULL.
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

    // Runs the select and fetches every row (the transaction must be active); field
    // captions and visibility set by the caller stay for a later open(). No-op when open.
    void open();
    void close();
    bool active() const;
    DataSetState state() const;

    // Fields
    int fieldCount() const;
    const DataSetField& field(int index) const;
    DataSetField& field(int index);             // to set displayName, readOnly, visible, required
    int fieldIndex(const QString& name) const;  // -1 when none
    // Adds a calculated field before open(); its value comes from onCalcFields.
    void addCalculatedField(const QString& name, FieldType type, int size = 0);
    std::function<void(DataSet&)> onCalcFields;

    // Navigation. Record numbers count from 1; 0 when empty. setRecNo outside the rows
    // does not move.
    void first();
    void last();
    void next();
    void prior();
    bool bof() const;
    bool eof() const;
    bool isEmpty() const;
    int recordCount() const;
    int recNo() const;
    void setRecNo(int recNo);
    // Moves to the first record whose fields equal the values (converted to the field
    // types; NULL finds NULL; CHAR padding ignored); false and no move when none.
    bool locate(const QString& fieldName, const QVariant& value, bool caseInsensitive = false);
    bool locate(const QStringList& fieldNames, const QVariantList& values, bool caseInsensitive = false);

    // Bookmarks stay valid while the record exists (also after sorting/refresh of others).
    // refresh() keeps them for the records it finds again by their key: the fields the
    // delete / update / refresh statement names as ":OLD_..." (else the refresh
    // statement's parameters).
    using Bookmark = qint64;
    Bookmark bookmark() const;  // -1 when empty
    bool gotoBookmark(Bookmark b);
    bool bookmarkValid(Bookmark b) const;

    // Values of the current record (edit buffer while editing or inserting), typed as
    // the field (see FieldType: qlonglong, double, db::Decimal, QString, QDate, QTime,
    // QDateTime, QByteArray, bool); NULL is QVariant(). setValue converts to the field's
    // type (texts as "12,5", "31.1.2025" or ISO; an empty text is NULL but for texts)
    // and raises for a value that does not fit, a read-only or calculated field; inside
    // onCalcFields it sets the calculated fields of the record being calculated.
    QVariant value(int index) const;
    QVariant value(const QString& name) const;
    QVariant oldValue(int index) const;
    // Value of field index in row (0-based) without moving the cursor, for grids: the
    // edit buffer for the row being edited or inserted; QVariant() outside the rows.
    QVariant valueAt(int row, int index) const;
    bool isNull(const QString& name) const;
    QString asString(const QString& name) const;
    qint64 asInt64(const QString& name) const;
    void setValue(int index, const QVariant& v);  // only in Edit/Insert state
    void setValue(const QString& name, const QVariant& v);
    bool modified() const;  // a value was set since edit() / insert()

    // Editing. post() runs the insert or update statement, refreshes the record
    // from refreshSql when it is set, and returns to Browse. The statements run in the
    // data set's transaction; the data set never commits.
    // insert() adds the new row before the current one, append() at the end; the row
    // counts in recordCount() until cancel() removes it again. edit() of an empty data
    // set inserts. A failing post keeps the state and the edit buffer; an update that
    // changes no row fails (the record is gone or its key changed).
    // Moving the cursor, locate and refresh post a modified record first and cancel
    // an unmodified one; close() drops the edit.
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

    std::function<void(DataSet&)> onNewRecord;  // after insert() created the buffer
    std::function<void(DataSet&)> beforePost;
    std::function<void(DataSet&)> afterPost;

    // Change notifications for grid models.
    enum class Change {
        Opened,
        Closed,
        Refreshed,  // whole data changed
        RecordChanged,
        RecordInserted,
        RecordRemoved,  // row: the row index (0-based)
        ScrollPosition,
        StateChanged  // row: the current row (0-based, -1 when none)
    };
    // Called after the change; a listener may remove itself. RecordInserted comes for
    // the row of insert() / append() at once (the row counts), RecordRemoved for it on
    // cancel(); RecordChanged for every setValue and after post().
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
