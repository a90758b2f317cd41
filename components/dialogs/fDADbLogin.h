// fDADbLogin: the login dialog of a database whose connection settings ask for it
// ("LoginPrompt"): the database shown, the user name preset, the password empty. One
// dialog for every program of the product.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class TABitBtn;

namespace db {
class Database;
}

class TfrmDADbLogin : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDADbLogin(QWidget* pParent = nullptr);

    QLabel* labDatabase;
    QLineEdit* edtUser;
    QLineEdit* edtPassword;
    TABitBtn* btnOk;
    TABitBtn* btnStorno;

    // Shows the dialog modally. Tests answer it through OnExecModal (the handler fills
    // the edits and returns the result); without a display and without the handler
    // the dialog is not shown, a line goes to standard error and the answer is
    // Cancel, so that an unattended run never waits for a user.
    int exec() override;
    static std::function<int(TfrmDADbLogin& pDialog)> OnExecModal;
};

// Asks for the login of pDatabaseName: pUserName preset, the password empty. False
// when the user cancels (pUserName and pPassword unchanged then).
bool DA_DbLoginDialog(const QString& pDatabaseName, QString& pUserName, QString& pPassword);

// When the database's settings ask for the login prompt: the dialog with the user of
// its parameters; the answer becomes its "user_name" and "password". Raises
// DAerror::Exception "Přihlášení k databázi bylo zrušeno." when the user cancels (a
// failed connection). Nothing without the prompt.
void DA_DbLoginPrompt(db::Database* pDb);
