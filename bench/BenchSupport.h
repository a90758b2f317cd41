// What the benchmark programs share: the bare cursor over the Firebird OO API that the
// data layer is measured against, and the template databases and update scripts of the
// update benchmarks.
#pragma once

#include <unistd.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "Cp1250.h"
#include "Db.h"
#include "DbInternal.h"
#include "DbTime.h"

namespace bench {

inline const QString kCzech = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy");

// The table B of the data-layer benchmarks: integer, Czech text, decimal, date-time and
// a column of NULLs, pRows rows.
inline QStringList tableB(int pRows) {
    return {"CREATE TABLE B (ID INTEGER NOT NULL, NAZEV VARCHAR(60), CASTKA NUMERIC(15,2),"
            " DAT TIMESTAMP, POZN VARCHAR(20))",
            QStringLiteral("EXECUTE BLOCK AS DECLARE N INTEGER = 0; BEGIN"
                           "  WHILE (N < %1) DO BEGIN"
                           "    INSERT INTO B VALUES (:N, '%2 ' || :N, :N * 1.25,"
                           "      DATEADD(:N SECOND TO TIMESTAMP '2024-01-01 08:00:00'), NULL);"
                           "    N = N + 1;"
                           "  END "
                           "END")
                .arg(pRows)
                .arg(kCzech)};
}

// A prepared select with its output buffer; every value decoded as the data layer
// decodes it, nothing more.
class BareCursor {
  public:
    BareCursor(db::Database& pDb, db::Transaction& pTr, const char* pSelect)
        : m_att(db::internal::attachment(pDb)), m_tra(db::internal::handle(pTr)) {
        m_stmt = m_att->prepare(&m_st, m_tra, 0, pSelect, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        m_meta = m_stmt->getOutputMetadata(&m_st);
        const unsigned n = m_meta->getCount(&m_st);
        for (unsigned i = 0; i < n; ++i) {
            m_off.push_back(m_meta->getOffset(&m_st, i));
            m_nul.push_back(m_meta->getNullOffset(&m_st, i));
        }
        m_row.resize(m_meta->getMessageLength(&m_st));
    }
    ~BareCursor() {
        close();
        m_meta->release();
        m_stmt->free(&m_st);
    }
    BareCursor(const BareCursor&) = delete;
    BareCursor& operator=(const BareCursor&) = delete;

    void open() {
        close();
        m_rs = m_stmt->openCursor(&m_st, m_tra, nullptr, nullptr, m_meta, 0);
    }
    bool next() { return m_rs->fetchNext(&m_st, m_row.data()) == Firebird::IStatus::RESULT_OK; }
    void close() {
        if (m_rs) m_rs->close(&m_st);
        m_rs = nullptr;
    }

    bool isNull(int i) const { return *reinterpret_cast<const short*>(at(m_nul, i)) != 0; }
    qint64 int32(int i) const { return *reinterpret_cast<const ISC_LONG*>(at(m_off, i)); }
    qint64 int64(int i) const { return *reinterpret_cast<const ISC_INT64*>(at(m_off, i)); }
    QString text(int i) const {
        const unsigned char* p = at(m_off, i);
        const unsigned short len = *reinterpret_cast<const unsigned short*>(p);
        return cp1250::decode(reinterpret_cast<const char*>(p + 2), len);
    }
    QDate date(int i) const {
        return QDate::fromJulianDay(qint64(*reinterpret_cast<const ISC_DATE*>(at(m_off, i))) + 2400001);
    }
    // The stored wall time as a time of the zone the layer reads it in (Db.h), made the
    // plain way: the value the layer gives, without its care for Prague's changes of time.
    QDateTime timestamp(int i) const {
        const ISC_TIMESTAMP ts = *reinterpret_cast<const ISC_TIMESTAMP*>(at(m_off, i));
        return QDateTime(QDate::fromJulianDay(qint64(ts.timestamp_date) + 2400001),
                         QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10)), db::storedTimeZone());
    }

  private:
    const unsigned char* at(const std::vector<unsigned>& pOffsets, int i) const {
        return m_row.data() + pOffsets[size_t(i)];
    }

    Firebird::IAttachment* m_att;
    Firebird::ITransaction* m_tra;
    db::internal::StatusGuard m_st;
    Firebird::IStatement* m_stmt = nullptr;
    Firebird::IMessageMetadata* m_meta = nullptr;
    Firebird::IResultSet* m_rs = nullptr;
    std::vector<unsigned> m_off, m_nul;
    std::vector<unsigned char> m_row;
};

// --- The update benchmarks -----------------------------------------------------------

inline const char* const kGfix = "/usr/bin/gfix";

// How the database writes its pages: synchronously (forced writes, the engine's
// default and what an administrator's update waits for) or asynchronously (the
// system's cache decides when they reach the disc).
enum class Writes { Sync, Async };

// A template database with the given statements, each committed on its own, writing
// its pages as pWrites says (both sides of a comparison get copies of it: the same
// engine, the same disc).
inline QString makeTemplate(const QString& pPath, const QStringList& pStatements, Writes pWrites = Writes::Sync) {
    if (!QFileInfo::exists(kGfix)) throw std::runtime_error("gfix is missing");
    {
        db::Database d;
        d.setDatabaseName(pPath);
        d.setParams({"user_name=SYSDBA", "lc_ctype=WIN1250"});
        d.createDatabase(8192, "WIN1250");
        d.close();
    }
    // Filled with asynchronous writes (a template of hundreds of MB would wait for the
    // disc page by page), then set to write as pWrites says.
    if (QProcess::execute(kGfix, {"-write", "async", pPath, "-user", "SYSDBA"}) != 0)
        throw std::runtime_error("gfix -write async failed");
    {
        db::Database d;
        d.setDatabaseName(pPath);
        d.setParams({"user_name=SYSDBA", "lc_ctype=WIN1250"});
        d.open();
        db::Transaction& t = *d.defaultTransaction();
        for (const QString& sql : pStatements) {
            t.start();
            db::Query q(&t);
            q.setParamCheck(false);  // a block's own variables (":N") are no parameters
            q.setSql(sql);
            q.execQuery();
            q.close();
            t.commit();
        }
        d.close();
    }
    if (QProcess::execute(kGfix, {"-write", pWrites == Writes::Sync ? "sync" : "async", pPath, "-user", "SYSDBA"}) != 0)
        throw std::runtime_error("gfix -write failed");
    return pPath;
}

inline QString copyOf(const QString& pTemplate, const QString& pDir, const QString& pName) {
    const QString path = pDir + "/" + pName;
    QFile::remove(path);
    if (!QFile::copy(pTemplate, path)) throw std::runtime_error("copy");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // The copy goes to the disc before the run it is for: its pages written back while
    // the run waits for its own writes would fall on that side only.
    ::sync();
    return path;
}

// The first value of a select on the database at pPath, as text.
inline QString queryText(const QString& pPath, const QString& pSql) {
    db::Database d;
    d.setDatabaseName(pPath);
    d.setParams({"user_name=SYSDBA", "lc_ctype=WIN1250"});
    d.open();
    d.defaultTransaction()->start();
    db::Query q(d.defaultTransaction());
    q.setSql(pSql);
    q.execQuery();
    return q.asString(0);
}

// The update script of the benchmarks: mostly inserts into BENCH, every 250th
// statement up to pDdlUpTo a piece of DDL; pNote is the text of the POZN column, with
// %1 for the statement's number.
struct ScriptShape {
    int DdlEvery = 250;
    int DdlUpTo = 1 << 30;
    QString Note = QStringLiteral("Řádek %1 ze skriptu");

    bool isDdl(int i) const { return i % DdlEvery == 0 && i <= DdlUpTo; }

    QString statement(int i) const {
        if (isDdl(i)) {
            const int n = i / DdlEvery;
            switch (n % 3) {
                case 0:
                    return QStringLiteral("CREATE TABLE BX_%1 (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(60))")
                        .arg(n);
                case 1:
                    return QStringLiteral("ALTER TABLE BENCH ADD C_%1 VARCHAR(20)").arg(n);
                default:
                    return QStringLiteral("CREATE INDEX IX_BENCH_%1 ON BENCH (ID, NAZEV)").arg(n);
            }
        }
        return QStringLiteral("INSERT INTO BENCH (ID, NAZEV, POZN) VALUES (%1, '%2 č. %1', '%3')")
            .arg(i)
            .arg(kCzech)
            .arg(Note.arg(i));
    }

    qint64 inserts(int pStatements) const {
        qint64 n = 0;
        for (int i = 1; i <= pStatements; ++i) n += isDdl(i) ? 0 : 1;
        return n;
    }

    // The script in Windows-1250 with CR LF; with commits a COMMIT line after every
    // statement. pEdit may change a statement's text for the script file only.
    template <class TEdit>
    void write(const QString& pPath, int pStatements, bool pCommits, TEdit pEdit) const {
        QFile f(pPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("script");
        for (int i = 1; i <= pStatements; ++i) {
            QByteArray line = cp1250::encode(pEdit(statement(i))) + ";\r\n";
            if (pCommits) line += "COMMIT;\r\n";
            f.write(line);
        }
    }
    void write(const QString& pPath, int pStatements, bool pCommits) const {
        write(pPath, pStatements, pCommits, [](const QString& s) { return s; });
    }
};

}  // namespace bench
