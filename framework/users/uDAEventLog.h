// uDAEventLog: the change log of the shared user database (table DB$UZILOG): one row
// per insertion, change or deletion of a user and per change of a user's group
// memberships; export of a period to XML and deletion of a period.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace db {
class Database;
}

enum TDAUloLogEvent { uleAdd, uleDelete, uleChange };

// "Add", "Delete", "Change".
QString DA_UloLogEventText(TDAUloLogEvent pEvent);

struct TDAUziLogData {
    QDateTime LOGTIME;
    QString TYPEOFCHANGE;
    QString SUBJEKTID;  // written into USERNAME
    QString OLDVALUE;
    QString NEWVALUE;

    void Init();
    // One row, committed retaining; false (after a warning box for an error) when not
    // written. Texts are cut to the columns' lengths, blank texts are NULL.
    bool p_Save(db::Database* pDB) const;
};

class TDAUziLog {
  public:
    TDAUziLog() = delete;

    static bool p_AddEvent(db::Database* pDB, TDAUloLogEvent pEvent, const QString& pSubjektID,
                           const QString& pOldValue, const QString& pNewValue);
    // Asks for the file name ("user_log.xml" proposed); the file written or empty.
    static QString p_ExportToXML(db::Database* pDB, const QDate& pOd, const QDate& pDo);
    // The entries from pOd to the end of the day pDo (all entries when a date is
    // missing); pFileName when the file exists afterwards, else empty.
    static QString p_ExportToXML(db::Database* pDB, const QString& pFileName, const QDate& pOd, const QDate& pDo);
    // Deletes the entries from pOd to the end of the day pDo; the number deleted.
    static int p_Delete(db::Database* pDB, const QDate& pOd, const QDate& pDo);
};
