// fDAPrilohy: file attachments of records of the main database.
//
// A stored file is a row of SOUBOR in the attachment database beside the main
// database ("dbfile.idb" in its folder); a record points to its files through link
// rows of a link table of the main database, each with the record's key column(s)
// and ID_SOUBOR, the key of the stored file. Storing, showing, editing, exporting
// and deleting the bytes are the file-storage routines of DIdedi. The manager window
// ("Přílohy") lists the attachments of one record and adds, shows, edits, exports and
// deletes them; in photo mode it lets the user pick one stored file.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>

class QAction;
class QEvent;
class QKeyEvent;
class QMenuBar;
class QToolBar;
class QToolButton;
class TADBGrid;

namespace db {
class Database;
class DataSet;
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

// The attachment manager of one record, and the class functions that handle
// attachments without the window.
class TfrmDAPrilohy : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAPrilohy(QWidget* pParent = nullptr);
    ~TfrmDAPrilohy() override;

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

    // Prepares the window for one record: the attachment database beside pDbMain is
    // created when missing and connected. Raises "Rozdílný rozměr pole s názvy sloupců
    // a s hodnotami!", "Nepodařilo se vytvořit databázi příloh!" or "Chyba připojení k
    // databázi příloh!" with the cause.
    void p_Priprav(db::Database* pDbMain, const QString& pUserLogin, const QString& pTab,
                   const TArrayColumnsValues& pColumns, const TArrayColumnsValues& pValues,
                   const QStringList& pVisibleCols, const QStringList& pVisibleColsNames);
    // Opens the list of the record's link rows (done when the window is shown).
    void p_OtevriSeznam();

    // Shows the window modally (the list is opened first); tests answer it here.
    static std::function<int(TfrmDAPrilohy& pOkno)> OnExecModal;
    // The folder of "Uložení do souboru"; empty: cancelled. Unset: the folder dialog.
    static std::function<QString()> OnVyberAdresare;
    int exec() override;

    int fvMaxPriloh = 0;  // 0 or less: no limit
    TPrilohaPuvod fvOtevrenoZ = TPrilohaPuvod::ppNull;
    qint32 FVybranySoubor = -1;  // the picked file, -1 when none
    TOnInsertFile OnInsertFile;
    TOnEditFile OnEditFile;

    db::Database* pDBFile() const { return m_dbFile.get(); }
    db::DataSet* setSoub() const { return m_setSoub.get(); }

    QToolBar* barTop;
    QMenuBar* mnuSoub;
    TADBGrid* grdSoub;
    QToolButton* btnExit;
    QToolButton* btnAddFoto;
    QToolButton* btnInsertMore;
    QAction* aIns;
    QAction* aInsertMore;
    QAction* aView;
    QAction* aEdit;
    QAction* aDel;
    QAction* aSaveToFile;
    QAction* aAddFoto;
    QAction* aEsc;

  protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void done(int pResult) override;

  private:
    void p_Pridej(bool pInsertMore);
    void p_Prohlizeni();
    void p_Zmena();
    void p_Smazani();
    void p_UlozDoSouboru();
    void p_PridejFoto();
    void p_SirkySloupcu();
    void p_SkryjSloupce();
    qint64 aktualniSoubor() const;
    bool jeOlm() const;

    db::Database* fvDbMain = nullptr;
    QString fvUserLogin;
    QString fvTab;
    QString fvKodProg;
    TArrayColumnsValues fvCol;
    TArrayColumnsValues fvVal;
    QStringList fvVisibleCols;
    QStringList fvVisibleColsNames;
    std::unique_ptr<db::Database> m_dbFile;
    std::unique_ptr<db::DataSet> m_setSoub;
};

// Shows the attachment manager of one record. With OK and a picked file (photo mode)
// pPriloha receives it; otherwise it stays empty (Id -1). Errors are shown only with
// pShowError.
void p_ShowPrilohy(db::Database* pDb, const QString& pUserLogin, const QString& pTab,
                   const TArrayColumnsValues& pColumns, const TArrayColumnsValues& pValues,
                   const QStringList& pVisibleCols, const QStringList& pVisibleColsNames, bool pShowError,
                   int pMaxPriloh, const TOnInsertFile& pOnInsertFile, const TOnEditFile& pOnEditFile,
                   TPrilohaPuvod pOtevrenoZ, TDASouborovaPriloha& pPriloha);
// The same listing only the file name and type.
void p_ShowPrilohy(db::Database* pDb, const QString& pUserLogin, const QString& pTab,
                   const TArrayColumnsValues& pColumns, const TArrayColumnsValues& pValues, bool pShowError,
                   int pMaxPriloh, TPrilohaPuvod pOtevrenoZ, TDASouborovaPriloha& pPriloha);
