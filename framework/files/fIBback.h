// fIBback: the backup and restore window of a Firebird database.
//
// Backs a database up through the Firebird services into a backup file, shows the
// server's progress lines and can check the backup by restoring it into the scratch
// database "dbreidx" beside the database. Its restore mode restores a database from a
// backup file, safely through the scratch database with a version check, or directly.
//
// The backup routine RUdurov::DA_DbZaloha creates it, fills the fields, picks the
// silent mode and reads the modal result (OK after success, Cancel after Storno,
// Abort after a failure); in mode smSilent it calls p_DbZaloha without showing the
// window.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "Db.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QToolButton;
class QWidget;

// How much the backup window shows and asks (the silent mode of DA_DbZaloha).
enum TSilentMode {
    smNormal = 0,               // shown modally, everything enabled
    smNormalNoProgress = 1,     // as smNormal with "Tichý režim" checked
    smShowDisabled = 2,         // shown modally, the edits and the browse button disabled
    smShowGo = 3,               // shown disabled, the main button pressed by the caller
    smShowGoNoSuccessInfo = 4,  // as smShowGo without the success box (result Abort)
    smSilent = 5                // not shown: p_DbZaloha called directly
};

class TfrmIBback : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIBback(QWidget* pParent = nullptr);
    ~TfrmIBback() override;

    // --- Fields set by the caller before the window is used
    bool fvLocal = true;   // the database lies on this computer
    bool fvBackup = true;  // true: backup mode; false: restore mode
    QString fvServer;      // server, "/" and port when a port is given; empty when local
    QString fvPort;        // the port (already part of fvServer)
    QString fvDatabase;    // database path as the server sees it
    QString fvBackupFile;  // taken again from the backup-file field when the work starts
    QString fvUserName;    // credentials for the services
    QString fvPassword;
    QString fvInitialDir;  // start folder of the file dialog when the file field is empty
    TSilentMode fvSilentMode = smNormal;
    db::BackupOptions fvBackOptions;   // options of the backup (verbose follows "Tichý režim")
    db::RestoreOptions fvRestOptions;  // options of every restore (the caller sets replace)
    QString fvLibrary;                 // file name of the Firebird client library (kept for callers)

    // Outcome of the last backup or restore started by the main button (also in the
    // mode smShowGoNoSuccessInfo, whose modal result is Abort after a success too).
    bool fvSuccess = false;

    // --- Controls
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* edtServerName = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* edtDatabaseFile = nullptr;
    QGroupBox* boxFile = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* edtBackupFile = nullptr;
    QToolButton* btnDlg = nullptr;
    QWidget* pnlTip = nullptr;
    QPlainTextEdit* memTip = nullptr;
    QGroupBox* boxPrubeh = nullptr;
    QCheckBox* boxSilent = nullptr;
    QPlainTextEdit* memBackup = nullptr;
    QGroupBox* grbJakaObnova = nullptr;
    QRadioButton* rbBezpecnaObnova = nullptr;
    QRadioButton* rbRychlaObnova = nullptr;
    QGroupBox* grpBack = nullptr;
    QRadioButton* rbZaloha = nullptr;
    QRadioButton* rbObnova = nullptr;
    QCheckBox* chkKontrolaZalohy = nullptr;
    QPushButton* btnZaloha = nullptr;
    QPushButton* btnStorno = nullptr;

    // Lays the window out for the mode: texts, tip panel, restore kind, check box,
    // stacking, the mode switch and the silent mode. Called when the window shows.
    void p_Design();
    // Backup and, when "Po dokončení zkontrolovat zálohu" is checked, the check by a
    // trial restore into the scratch database; true when both succeeded.
    bool p_DbZaloha();
    // Restore (safe through the scratch database with the version question, or fast);
    // true when it succeeded.
    bool p_DbObnova();

    void btnZalohaClick();
    void btnStornoClick();
    void btnDlgClick();
    // The mode switch: item 0 backup, item 1 restore (only while the window shows).
    void grpBackClick();

    // The scratch database of the check and the safe restore: folder of fvDatabase +
    // "dbreidx" + its extension (lower-cased when pLower).
    QString p_ScratchDatabase(bool pLower) const;

    // Picks the file of the browse button (a save dialog by default; tests replace it).
    // Gets the start folder and the proposed name, returns the chosen path or empty.
    std::function<QString(const QString& pDir, const QString& pName)> OnSelectFile;

    // Reads the structure version of a database for the safe restore (the version
    // reader of the settings table by default; tests replace it).
    std::function<QString(const QString& pPath)> OnReadDbVersion;

    // Shows the window modally. Tests answer it through OnExecModal; without a display
    // and without the handler the window is not shown, a line goes to standard error
    // and the answer is Cancel.
    int exec() override;
    static std::function<int(TfrmIBback& pWindow)> OnExecModal;

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void p_ApplySilentMode();
    void p_StackControls();
    void p_AddRestoreLines(const QString& pLine);
    db::Services p_Services() const;
    bool fvDesigning = false;
};
