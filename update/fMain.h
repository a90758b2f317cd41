// fMain: the main window of the update program Halvern.
//
// Connects to the product database DBvargo (from the command line or from the stored
// connection settings, with the connection dialog when that fails), shows its
// structure version and runs the update engine (uUpg) on Start. While an update runs
// the window cannot be closed and its buttons are disabled.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QMainWindow>
#include <QString>
#include <memory>

#include "Db.h"
#include "uUpg.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class TABitBtn;
class TASpeedButton;

// The command line of the program, as the program entry reads it (arguments compared
// exactly, with case).
struct THalvernCommandLine {
    QString First;         // first argument: "-s", "-vs" or anything else
    bool Confirm = false;  // second argument "-i": confirm a successful update by a box
    // Interactive start: the second, third and fourth arguments (each only when not
    // empty; a second argument "-i" is no database).
    QString DbPath;
    QString UserName;
    QString Password;

    bool Silent() const { return First == QLatin1String("-s"); }
    bool VerySilent() const { return First == QLatin1String("-vs"); }

    // pArgs without the program's own name.
    static THalvernCommandLine Parse(const QStringList& pArgs);
};

// The copy-file animation of a running update: sheets flying from one folder to
// another, 23 frames in a loop; frame 22 is the resting picture.
class TAnimate : public QWidget {
    Q_OBJECT
  public:
    explicit TAnimate(QWidget* pParent = nullptr);
    static constexpr int cStopFrame = 22;
    bool Active() const { return fvActive; }
    void SetActive(bool pActive);
    int Frame() const { return fvFrame; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QTimer* fvTimer = nullptr;
    bool fvActive = false;
    int fvFrame = cStopFrame;
};

class TfrmMain : public QMainWindow, public uUpg::TUpgHost {
    Q_OBJECT
  public:
    explicit TfrmMain(const THalvernCommandLine& pCommandLine, QWidget* pParent = nullptr);
    ~TfrmMain() override;

    // --- Controls
    QGroupBox* boxDb = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* edtDb = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* edtDbVer = nullptr;
    TASpeedButton* btnDbSet = nullptr;
    QLabel* labVer = nullptr;
    TAnimate* aniMain = nullptr;
    QLabel* labStav = nullptr;
    QProgressBar* pbMain = nullptr;
    QLabel* labTest = nullptr;
    QLabel* imgTlm = nullptr;
    TABitBtn* btnStart = nullptr;
    TABitBtn* btnKonec = nullptr;
    QStatusBar* sbMain = nullptr;
    QLabel* sbPanel0 = nullptr;  // database and version
    QLabel* sbPanel1 = nullptr;  // user

    // --- Data access
    db::Database* dbVargo = nullptr;
    db::Transaction* trVargo = nullptr;
    db::Query* qryUpd = nullptr;

    // --- State
    bool fvRunning = false;  // an update runs
    int fvMinVersion = 0;    // Upg_VersionToInt of the minimum version
    QString fvProgramDir;    // folder of the executable, with "/"
    QString fvLogDir;        // the update log folder, with "/"
    THalvernCommandLine fvCommandLine;
    QString fvVersion;             // version of the connected database, empty when unknown
    bool fvTerminated = false;     // the program was asked to end (no usable connection)
    bool fvLastUpgradeOk = false;  // outcome of the last update run

    void FormCreate();
    void p_Db_AfterConnect();
    bool p_Upgrade();
    // The "-i" box after a run that did not fail: the success only when the database is at
    // the target version, else a warning of the version it stayed at and why.
    void p_ConfirmOutcome();
    bool p_Aktualizuj();
    void btnStartClick();
    void btnDbNastavClick();
    void btnKonecClick();
    bool FormCloseQuery();
    void FormClose();
    void dbVargoAfterConnect();

    // The database path the missing-connection warning proposes.
    static QString p_UsualDbPath();

    // Ends the program: remembered for the program entry, and the event loop told.
    void p_Terminate();
    // SIGTERM / SIGINT: the window closes as by its close button; while an update runs
    // the update stops after its current statement and the window closes after it.
    void p_CloseOnSignal();
    // Opens the database when not connected, with the login dialog first when its
    // settings ask for it (a cancelled login raises as a failed connection).
    void p_OpenDb();

    // --- The engine's view of the window
    void p_SetStatus(const QString& pText) override;
    bool p_StatusShown() const override;
    int p_StatusWidth() const override;
    int p_TextWidth(const QString& pText) const override;
    void p_SetProgressMax(int pMax) override;
    void p_SetProgress(int pPosition) override;
    void p_Repaint() override;
    void p_ProcessMessages() override;
    db::Query* p_QryUpd() override;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    mutable std::unique_ptr<QFontMetrics> fvMetrics;  // of fvMetricsFont, for the status
    mutable QFont fvMetricsFont;
    QElapsedTimer fvEventsTimer;  // events of a hidden window, let through every 20 ms
    std::unique_ptr<db::Database> fvDb;
    std::unique_ptr<db::Query> fvQryUpd;
    bool fvClosed = false;
    bool fvCloseWhenIdle = false;  // a signal came while an update ran
};
