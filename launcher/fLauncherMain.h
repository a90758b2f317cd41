// fLauncherMain: the window of Pelvant, the launcher of the installation medium.
//
// Three rows: the Firebird database server, the product database DBvargo and the
// product Vargo. For the database and the product the window shows the version
// installed on this computer and the one the medium offers; a click on a row starts
// the row's installer from the medium (or, for an installed database, the update
// program Halvern) and waits until it ends. The versions are read once, while the
// window is created.
//
// The medium, below the launcher's own folder:
//   Config.ini                sections "DBVARGO" and "VARGO", key "Verze"
//   firebird/FireBird.exe     the database server's installer
//   dbvargo/setup.exe         the database installer
//   halvern/halvern.exe       the update program (started without arguments)
//   vargo/setup.exe           the product installer
//
// What is installed: the product's folder in the registry store (value
// "RootDirectory" of "\Software\TOLMARK\VARGO"), its program "VARGO.exe" (file
// version) and its connection settings "vargo.ini" (section "IBServer") there, whose
// database holds the database version in DB$PARAM; a Firebird server instance in
// "DefaultInstance" of "\Software\Firebird Project\Firebird Server\Instances".
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

class IniFile;
class QFrame;
class QPushButton;

namespace db {
class Database;
}

namespace pelvant {

// The application's title; the caption of the application's error box too.
inline const QString cAppTitle = QStringLiteral("NERTA Nerta");

// The installed (empty: not installed) and the offered version of one part.
struct TProductVersion {
    QString verOld;
    QString verNew;
};

// The Firebird server's administrator password that a "vargo.ini" without a
// password stands for: a setting of the launcher. Unless the program sets another,
// the one the update program uses (TDARegistry::DefaultAdminPassword()).
QString DefaultAdminPassword();
void SetDefaultAdminPassword(const QString& pPassword);

// The folder of the registered default Firebird server instance, with a trailing
// "/"; true when that folder exists (or is a network path).
bool GetFirebirdInstanceDir(QString& pDir);
// The folder of the Firebird server of the system's packages (Debian's service
// "firebird3.0"), with a trailing "/"; empty when that service is not installed.
QString FirebirdServiceDir();

// Root folder (with a trailing "/"), database folder and version of the product
// pProductKey from "\Software\TOLMARK\<key>" (the current user's branch, values
// missing there from the machine's); true when the root folder exists.
bool ReadProductRegistry(const QString& pProductKey, QString& pRootDir, QString& pDatabaseDir,
                         QString& pVersion);

// Sets the database's name, login prompt, dialect and connection parameters from the
// section "IBServer" of the INI file (closing the database first when it is
// connected). Nothing without an INI file; an error shows the error box and leaves
// what was set before it.
void SetDbParamsFromIni(IniFile* pIniFile, db::Database* pDb);

// A picture or caption of a row: hand cursor, a click signal, underlined while the
// mouse is over it.
class TRowLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TRowLabel(QWidget* pParent = nullptr);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

class TfrmMain : public QWidget {
    Q_OBJECT
  public:
    // pProgramFile: the launcher's program file, whose folder is the medium and whose
    // version block gives the version shown; empty: this program.
    explicit TfrmMain(QWidget* pParent = nullptr, const QString& pProgramFile = QString());
    ~TfrmMain() override;

    // The controls.
    TRowLabel* imgFb = nullptr;
    TRowLabel* labFb = nullptr;
    QLabel* labVerFbOld = nullptr;  // the installed server's folder, or "není nainstalováno"
    TRowLabel* imgDb = nullptr;
    TRowLabel* labDb = nullptr;
    QLabel* labVerDbOld = nullptr;
    QLabel* labVerDbNew = nullptr;
    TRowLabel* imgVargo = nullptr;
    TRowLabel* labVargO = nullptr;
    QLabel* labVerVargoOld = nullptr;
    QLabel* labVerVargoNew = nullptr;
    QLabel* labVerze = nullptr;
    QPushButton* btnKonec = nullptr;
    QWidget* pnlImg = nullptr;
    QLabel* imgIconTolmark = nullptr;
    QLabel* imgTolmark = nullptr;
    QLabel* labSystem = nullptr;
    QLabel* labSprava = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    // Why offered versions are empty or rows disabled (a medium without its Config.ini
    // or its installers); hidden when nothing is missing.
    QLabel* labInfo = nullptr;

    // The versions read at creation.
    TProductVersion dbVargoVersion;
    TProductVersion VargoVersion;

    // The launcher's folder, with a trailing "/".
    const QString& LauncherDir() const { return m_LauncherDir; }

  public slots:
    // The click on any of the six row controls; the sender tells the row.
    void labFbClick(QObject* Sender);
    void btnKonecClick();

    // Routes the termination signals (SIGTERM, SIGINT) of the program to this window:
    // a signal ends it as "Konec" does. The window must outlive the program's event loop.
    void InstallTerminationHandler();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void CreateControls();
    void FormCreate();
    void p_ReadVersions();
    void p_ReadInstalledVersions();
    void p_ReadNewVersions();
    void p_ShowVersions();
    // The program pFile of the medium's sub-folder pFolder.
    QString MediumFile(const QString& pFolder, const QString& pFile) const;
    void StartAndWait(const QString& pFolder, const QString& pFile);

    QString m_ProgramFile;
    QString m_LauncherDir;
    QString m_ConfigProblem;  // what is wrong with Config.ini, empty when nothing
    bool m_Closing = false;
};

}  // namespace pelvant
