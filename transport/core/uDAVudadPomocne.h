// Helpers of the transport record sources: statements in the default transaction of
// a database and the reading of columns by name.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "Db.h"
#include "DAerror.h"

namespace VudadDb {

// A query in the database's default transaction, which is started when inactive.
inline std::unique_ptr<db::Query> Dotaz(db::Database* pDB, const QString& pSql) {
    if (!pDB || !pDB->defaultTransaction()) throw DAerror::Exception(QStringLiteral("Neznámá databáze."));
    db::Transaction* t = pDB->defaultTransaction();
    // Left open: the caller ends it.
    if (!t->active()) t->start();
    auto q = std::make_unique<db::Query>(t);
    q->setSql(pSql);
    return q;
}

// "insert into T (C1, C2) values (:C1, :C2) returning R": every column a parameter of
// its own name. The column names are the record's own constants, never typed text.
inline QString InsertSql(const QString& pTable, const QStringList& pColumns, const QString& pReturning) {
    QStringList params;
    for (const QString& c : pColumns) params << QLatin1Char(':') + c;
    return QStringLiteral("insert into %1 (%2) values (%3) returning %4")
        .arg(pTable, pColumns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")), pReturning);
}

// "update T set C1 = :C1, ... where K = :KLIC"; pValue may give a column another value
// expression (an empty answer keeps the parameter).
inline QString UpdateSql(const QString& pTable, const QStringList& pColumns, const QString& pKey,
                         const std::function<QString(const QString&)>& pValue = {}) {
    QStringList set;
    for (const QString& c : pColumns) {
        const QString value = pValue ? pValue(c) : QString();
        set << c + QStringLiteral(" = ") + (value.isEmpty() ? QLatin1Char(':') + c : value);
    }
    return QStringLiteral("update %1 set %2 where %3 = :KLIC").arg(pTable, set.join(QStringLiteral(", ")), pKey);
}

// The record's column names: the prefix before each name of the list.
template <class TNames>
QStringList Sloupce(const QString& pPrefix, const TNames& pNames) {
    QStringList out;
    for (const char* n : pNames) out << pPrefix + QString::fromLatin1(n);
    return out;
}

// Runs an insert with "returning" and gives the new identifier (-1 when none came).
inline qint64 VlozAVratId(db::Query& q) {
    q.execQuery();
    return (!q.eof() && !q.isNull(0)) ? q.asInt64(0) : -1;
}

inline void CommitRetaining(db::Database* pDB) {
    if (pDB && pDB->defaultTransaction() && pDB->defaultTransaction()->active())
        pDB->defaultTransaction()->commitRetaining();
}

inline void RollbackRetaining(db::Database* pDB) {
    if (pDB && pDB->defaultTransaction() && pDB->defaultTransaction()->active())
        pDB->defaultTransaction()->rollbackRetaining();
}

// Reading by column name from the current row; each reports whether the column exists
// and leaves the target as it is when the column is missing (or, where said, NULL).
struct Cteni {
    const db::Query& q;
    bool vse = true;
    // The reading rule of the header and the waste: numbers, dates and flags become 0
    // (false, none) first, also when the column is missing.
    bool nuluj = false;

    int sloupec(const char* pJmeno) {
        const int i = q.fieldIndex(QString::fromLatin1(pJmeno));
        if (i < 0) vse = false;
        return i;
    }
    // Text: NULL reads as empty.
    void text(const char* pJmeno, QString& pCil) {
        const int i = sloupec(pJmeno);
        if (i >= 0) pCil = q.isNull(i) ? QString() : q.asString(i);
    }
    // Whole numbers: NULL reads as pNull.
    template <class T>
    void cislo(const char* pJmeno, T& pCil, T pNull = 0) {
        if (nuluj) pCil = 0;
        const int i = sloupec(pJmeno);
        if (i >= 0) pCil = q.isNull(i) ? pNull : T(q.asInt64(i));
    }
    void desetinne(const char* pJmeno, double& pCil) {
        if (nuluj) pCil = 0;
        const int i = sloupec(pJmeno);
        if (i >= 0) pCil = q.isNull(i) ? 0 : q.asDouble(i);
    }
    // Flag: true only when the column's text is "1".
    void priznak(const char* pJmeno, bool& pCil) {
        if (nuluj) pCil = false;
        const int i = sloupec(pJmeno);
        if (i >= 0) pCil = !q.isNull(i) && q.asString(i).trimmed() == QLatin1String("1");
    }
    void datum(const char* pJmeno, QDate& pCil) {
        if (nuluj) pCil = QDate();
        const int i = sloupec(pJmeno);
        if (i >= 0) pCil = q.isNull(i) ? QDate() : q.asDate(i);
    }
    void cas(const char* pJmeno, QTime& pCil) {
        if (nuluj) pCil = QTime();
        const int i = sloupec(pJmeno);
        if (i >= 0) pCil = q.isNull(i) ? QTime() : q.asTime(i);
    }
    void datumCas(const char* pJmeno, QDateTime& pCil) {
        if (nuluj) pCil = QDateTime();
        const int i = sloupec(pJmeno);
        if (i >= 0) pCil = q.isNull(i) ? QDateTime() : q.asDateTime(i);
    }
};

}  // namespace VudadDb
