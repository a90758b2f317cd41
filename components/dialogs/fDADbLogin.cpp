/*
 * Asks the user for a database login and hands the answer to the connection's parameters.
 * DA_DbLoginPrompt decides whether to ask at all, DA_DbLoginDialog fills the dialog and reads it
 * back, and exec chooses how the answer is obtained: from the hook, from the refusal without a
 * display, or from the user. Cancel travels back as false and becomes an exception in
 * DA_DbLoginPrompt, before any parameter is changed. No connection is opened here.
 */
#include "fDADbLogin.h"

#include <QLabel>
#include <QLineEdit>
#include <cstdio>

#include "ABitBtn.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAerror.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"

// Empty until someone assigns it. It is shared by all instances, so a handler stays in force for
// later dialogs until it is cleared.
std::function<int(TfrmDADbLogin&)> TfrmDADbLogin::OnExecModal;

TfrmDADbLogin::TfrmDADbLogin(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmDADbLogin"));
    setWindowTitle(QStringLiteral("Přihlášení k databázi"));
    setFixedSize(380, 146);

    auto* lab1 = new QLabel(QStringLiteral("Databáze:"), this);
    lab1->setGeometry(16, 16, 80, 21);
    labDatabase = new QLabel(this);
    labDatabase->setObjectName(QStringLiteral("labDatabase"));
    labDatabase->setGeometry(100, 16, 264, 21);
    labDatabase->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* lab2 = new QLabel(QStringLiteral("&Uživatel:"), this);
    lab2->setGeometry(16, 44, 80, 21);
    edtUser = new QLineEdit(this);
    edtUser->setObjectName(QStringLiteral("edtUser"));
    edtUser->setGeometry(100, 44, 264, 22);
    lab2->setBuddy(edtUser);
    auto* lab3 = new QLabel(QStringLiteral("&Heslo:"), this);
    lab3->setGeometry(16, 72, 80, 21);
    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setGeometry(100, 72, 264, 22);
    edtPassword->setEchoMode(QLineEdit::Password);
    lab3->setBuddy(edtPassword);

    TImageList* images = dTlmImgList::dmTlmImgList()->imgList16;
    btnOk = new TABitBtn(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->SetImages(images);
    btnOk->SetImageIndex(43);
    btnOk->setDefault(true);
    btnStorno = new TABitBtn(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->SetImages(images);
    btnStorno->SetImageIndex(44);
    // Counted from the right and lower edges of the fixed 380 by 146 window: OK starts at x = 178
    // and Storno at 278, both at y = 110, leaving a gap of 10 between them and 12 on the right.
    btnOk->setGeometry(380 - 2 * 95 - 12, 146 - 36, 90, 25);
    btnStorno->setGeometry(380 - 95 - 7, 146 - 36, 90, 25);
    btnOk->Loaded();
    btnStorno->Loaded();
    guard::connect(DAlog::lcComponents(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcComponents(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(edtUser, edtPassword);
    setTabOrder(edtPassword, btnOk);
    setTabOrder(btnOk, btnStorno);
}

// The hook is asked before the display check, so a handler can answer in a run without a display
// too. Both early ways out bypass QDialog's own closing, hence setResult, which keeps result()
// equal to the returned value.
int TfrmDADbLogin::exec() {
    if (OnExecModal) {
        const int r = OnExecModal(*this);
        setResult(r);
        return r;
    }
    if (RIdiro::DA_IsHeadless()) {
        std::fprintf(stderr, "%s: bez displeje nelze přihlašovací dialog k databázi %s zobrazit, zrušeno.\n",
                     windowTitle().toUtf8().constData(), labDatabase->text().toUtf8().constData());
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    DAapp::CenterOnMainForm(this);
    return QDialog::exec();
}

bool DA_DbLoginDialog(const QString& pDatabaseName, QString& pUserName, QString& pPassword) {
    TfrmDADbLogin dialog(DAapp::MainForm());
    dialog.labDatabase->setText(pDatabaseName);
    // The label has a fixed width of 264 pixels; the tool tip gives the full name when it does not
    // fit.
    dialog.labDatabase->setToolTip(pDatabaseName);
    dialog.edtUser->setText(pUserName);
    (pUserName.isEmpty() ? dialog.edtUser : dialog.edtPassword)->setFocus();
    if (dialog.exec() != QDialog::Accepted) return false;
    // Blanks around the user name are dropped, but the password is taken exactly as typed, since
    // blanks may belong to it.
    pUserName = dialog.edtUser->text().trimmed();
    pPassword = dialog.edtPassword->text();
    return true;
}

void DA_DbLoginPrompt(db::Database* pDb) {
    if (!pDb || !pDb->loginPrompt()) return;
    // Both values are local until the dialog is accepted, so a cancel leaves the parameters as
    // they were. The password starts empty even if the parameters already hold one.
    QString user = pDb->param(QStringLiteral("user_name"));
    QString password;
    if (!DA_DbLoginDialog(pDb->databaseName(), user, password))
        throw DAerror::Exception(QStringLiteral("Přihlášení k databázi bylo zrušeno."));
    pDb->setParam(QStringLiteral("user_name"), user);
    pDb->setParam(QStringLiteral("password"), password);
}
