// fIBServer: the Firebird connection settings dialog.
//
// Where the database lies (this computer or a remote server, and the file) and with
// which user and password the program connects; Test tries the connection with the
// dialog's own database object. The dialog edits a database object's connection
// string and parameters in place (p_FixFormSetting / p_FixDatabaseSetting); storing
// them is the caller's business.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "Db.h"

class IniFile;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TASpeedButton;
class TAImage;

class TfrmIBServer : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIBServer(QWidget* pParent = nullptr);
    ~TfrmIBServer() override;

    // Designed heights at 96 DPI: the role row hidden, and the administrator mode.
    static constexpr int cHeight = 254;
    static constexpr int cHeightAdmin = 274;

    QGroupBox* boxUmisteni = nullptr;
    QRadioButton* btnLocal = nullptr;
    QRadioButton* btnRemote = nullptr;
    TAImage* imgZarovka = nullptr;
    QLabel* lblServer = nullptr;
    QLineEdit* edtServer = nullptr;
    QLabel* lblSoubor = nullptr;
    QLineEdit* edtDatabase = nullptr;
    TASpeedButton* btnOpenDlg = nullptr;
    QGroupBox* boxUzivatel = nullptr;
    QLabel* lblUzivatel = nullptr;
    QLineEdit* edtUserName = nullptr;
    QLabel* lblHeslo = nullptr;
    QLineEdit* edtPassword = nullptr;
    QLabel* lblRole = nullptr;
    QComboBox* edtSqlRole = nullptr;
    // Starts the Firebird service of this computer; shown only where the user may.
    TASpeedButton* btnOvlPanel = nullptr;
    TASpeedButton* btnCfgLoad = nullptr;  // hidden
    TASpeedButton* btnCfgSave = nullptr;  // hidden
    QPushButton* btnTest = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnStorno = nullptr;

    // The dialog's own database, used only by Test and the role list.
    db::Database* dbMain = nullptr;
    db::Transaction* trMain = nullptr;

    void p_FixFormSetting(db::Database* pDb);
    void p_FixDatabaseSetting(db::Database* pDb);
    void p_ServerLoadAdminSetting(IniFile* pCFGFile);
    void p_ServerSaveAdminSetting(IniFile* pCFGFile);
    void p_FixLocationControls();
    // Administrator mode: the user editable, the role row shown.
    void p_SetAdminMode();
    bool AdminMode() const { return fvAdminMode; }

    void btnLocalClick();
    void btnRemoteClick();
    void btnTestClick();
    void btnOpenDlgClick();
    void btnCfgLoadClick();
    void btnCfgSaveClick();
    void edtSqlRoleEnter();
    void btnOvlPanelClick();
    // The checks of OK; false keeps the dialog open.
    bool FormCloseQuery();

    // The filter of the database file dialog: the description with its patterns, which
    // the file dialog reads from the parentheses.
    static inline const QString cDbFileFilter =
        QStringLiteral("databázové soubory FIREBIRD (*.gdb *.idb *.ib *.fb *.fdb)");

    // File choice of the browse and configuration buttons (file dialogs by default;
    // tests replace them). Get the start folder, return the chosen path or empty.
    std::function<QString(const QString& pDir)> OnOpenDatabaseFile;
    std::function<QString(bool pSave)> OnSelectCfgFile;
    // Whether the button that starts the Firebird service is offered (the Firebird
    // unit is installed and the program may start services); tests replace it.
    static std::function<bool()> CanStartFirebirdService;

    // Shows the dialog modally. Tests answer it through OnExecModal (the dialog filled,
    // the handler sets the fields and returns the result); without a display and
    // without the handler the dialog is not shown, a line goes to standard error and
    // the answer is Cancel, so that an unattended run never waits for a user.
    int exec() override;
    static std::function<int(TfrmIBServer& pDialog)> OnExecModal;

    void done(int r) override;

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QString p_TestVersionLines();
    bool fvAdminMode = false;
    std::unique_ptr<db::Database> fvDbMain;
};

namespace DAserver {

// Shows the connection dialog for the database; true when the user confirmed and,
// when pConnect, the connection is open with its default transaction active.
// pAdminMode switches the administrator mode (user and role editable) on first.
bool DA_ShowServerSettings(db::Database* pDb, bool pConnect, bool pAdminMode = false);

}  // namespace DAserver
