// fDAPrilohy: file attachments of records of the main database.
//
// A stored file is a row of SOUBOR in the attachment database beside the main
// database ("dbfile.idb" in its folder); a record points to its files through link
// rows of a link table of the main database, each with the record's key column(s)
// and ID_SOUBOR, the key of the stored file. Storing, showing, editing, exporting
// and deleting the bytes are the file-storage routines of DIdedi.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

namespace db {
class Database;
class Transaction;
}  // namespace db

// Key columns of a link table and the record's values, as two lists of equal length.
using TArrayColumnsValues = QStringList;

// Where the attachment manager was opened from.
enum class TPrilohaPuvod { ppNull = 0, ppOLM_Vrak = 1 };

// A host's own insertion of a new file (storing it and writing the link rows) and
// its own editing of a stored file; the results are not used.
using TOnInsertFile = std::function<qint64(db::Database* pDb, const TArrayColumnsValues& pColumns,
                                           const TArrayColumnsValues& pValues, const QString& pZmenil,
                                           bool pInsertMore)>;
using TOnEditFile = std::function<bool(db::Database* pDb, qint64 pID, const TArrayColumnsValues& pColumns,
                                       const TArrayColumnsValues& pValues, const QString& pZmenil)>;

struct TDASouborovaPriloha {
    qint32 Id = -1;
    bool Existuje = false;
    QString Cesta;  // folder the file came from, with a trailing delimiter
    QString Jmeno;  // file name without extension
    QString Pripona;
    void Init();
};

// One piece of work on stored files over a connection its creator owns; the
// connection is made on creation (silently) and closed when the object goes.
class TDAPriloha {
  public:
    TDAPriloha(db::Database* pDbFile, db::Database* pDbTlm);
    ~TDAPriloha();
    TDAPriloha(const TDAPriloha&) = delete;
    TDAPriloha& operator=(const TDAPriloha&) = delete;

    bool DBConnected() const;
    // Existuje false when there is no such file. An unconnectable database is
    // reported ("Databáze dbfile.gdb není připojena!") and gives an empty record.
    TDASouborovaPriloha NactiPrilohu(qint32 pID);
    // Stores the file (empty name: the user picks it); its key, -1 on failure.
    qint32 NovaPriloha(const QString& pFile);
    bool SmazPrilohu(qint32 pID);
    void UkazPrilohu(qint32 pID);

  private:
    bool pripoj();
    db::Database* FDbFile = nullptr;
    db::Database* FDbTlm = nullptr;
};

// Attachments of records without the manager window.
class TfrmDAPrilohy {
  public:
    TfrmDAPrilohy() = delete;

    // Opens pDb (with pTran started) as the attachment database of the environment's
    // main database, creating the database when it does not exist. Raises
    // "Nepodařilo se vytvořit databázi příloh!" or "Chyba připojení k databázi příloh!".
    static void p_GetFileControl(db::Database* pDb, db::Transaction* pTran);
    // Stores the file pFile and links it to the record (pTab, key columns and values)
    // of the main database, committing both databases. Raises for a missing file,
    // key lists of different lengths and attachment database failures.
    static bool p_AddPrilohy(db::Database* pDbMain, const QString& pUserLogin, const QString& pFile,
                             const QString& pTab, const TArrayColumnsValues& pColumns,
                             const TArrayColumnsValues& pValues, qint64& pId);
    static bool p_AddPrilohy(db::Database* pDbMain, const QString& pUserLogin, const QString& pFile,
                             const QString& pTab, const TArrayColumnsValues& pColumns,
                             const TArrayColumnsValues& pValues);
    // Deletes every attachment of the record: the stored files and the link rows. The
    // caller commits both databases; an error rolls both back and is reported.
    static bool p_DeletePrilohy(db::Database* pDbMain, db::Database* pDBFile, const QString& pTab,
                                const TArrayColumnsValues& pColumns, const TArrayColumnsValues& pValues);
};
