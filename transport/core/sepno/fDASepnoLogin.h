// fDASepnoLogin: "Správa účtů SEPNO" - the SEPNO accounts of one program user, kept in
// ELP_SEPNO_LOGIN: adding, editing and deleting them, and (in choosing mode) picking one.
#pragma once

#include <QDialog>
#include <memory>

class QKeyEvent;
class QPushButton;
class QShowEvent;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmDASepnoLogin : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDASepnoLogin(db::Database* pDb, QWidget* pParent = nullptr);
    ~TfrmDASepnoLogin() override;

    // The list in management mode; true when closed with "Zavřít".
    static bool OpenForm(const QString& pUserLogin, db::Database* pDb = nullptr);
    // The list, in choosing mode with pLov. The outputs start empty; closed with OK in
    // choosing mode on a row they receive its login, unscrambled password and
    // description. True when the form closed with OK.
    static bool Open(bool pLov, const QString& pUserLogin, QString& pLogin, QString& pHeslo, QString& pPopis,
                     db::Database* pDb = nullptr);

    // Prepares the window for the user and the mode (as on show).
    void p_Nastav(bool pLov, const QString& pUserLogin);
    // Reads the accounts again, keeping the current one by its SEPNO login.
    void p_Obnovit();
    void p_Novy();
    void p_Upravit();
    void p_Smazat();
    // The current account's id, -1 without one.
    qint64 p_IdAktualni() const;
    db::DataSet* DataSet() const { return m_set.get(); }

    QPushButton* btnUzivatel;
    QPushButton* btnNovy;
    QPushButton* btnUpravit;
    QPushButton* btnSmazat;
    QPushButton* btnObnovit;
    QPushButton* btnZavrit;
    QPushButton* btnOk;
    QPushButton* btnStorno;
    TADBGrid20* grdUcty;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    db::Database* FDb;
    std::unique_ptr<db::DataSet> m_set;
    bool FLov = false;
    QString FUserLogin;
};
