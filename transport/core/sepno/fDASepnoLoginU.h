// fDASepnoLoginU: "Přihlašovací údaje SEPNO" - the editor of one SEPNO account of a
// program user: login, masked password and description.
#pragma once

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmDASepnoLoginU : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDASepnoLoginU(db::Database* pDb, QWidget* pParent = nullptr);

    // A new account of the user; without a data set (pDataset nullptr) the row goes
    // straight into the database. True when an account was saved.
    static bool OpenFormInsert(db::DataSet* pDataset, const QString& pUserLogin, db::Database* pDb = nullptr);
    // The current row of pDataset (a list of ELP_SEPNO_LOGIN with its ID); nothing
    // without a current row. True when it was saved.
    static bool OpenFormEdit(db::DataSet* pDataset, const QString& pUserLogin, db::Database* pDb = nullptr);

    // Fills the fields for a new account (pId -1) or from the stored one.
    void p_Priprav(const QString& pUserLogin, qint64 pId);
    // Checks and saves; false keeps the form open.
    bool p_Uloz();
    bool Modified() const { return FModified; }

    QLineEdit* edtLogin;
    QLineEdit* edtHeslo;
    QLineEdit* edtPopis;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  public slots:
    void accept() override;
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    db::Database* FDb;
    QString FUserLogin;
    qint64 FId = -1;
    bool FModified = false;
    bool FUlozeno = false;
};
