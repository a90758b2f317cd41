/*
 * Shows the dialog for a Firebird connection (place, user, password, role) and carries the
 * accepted values back to the caller's database. DA_ShowServerSettings drives it: p_FixFormSetting
 * fills the fields, exec() runs the dialog, done() lets FormCloseQuery block an incomplete form,
 * and p_FixDatabaseSetting writes the fields into the database. The test button and the role list
 * use the dialog's own connection dbMain, so the caller's database stays untouched until the
 * dialog is accepted. The dialog has a normal and an administrator layout, the latter with an
 * editable user and a role.
 */
#include "fIBServer.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

#include "AImage.h"
#include "ASpeedButton.h"
#include "ActionGuard.h"
#include "DAServices.h"
#include "DAapp.h"
#include "DAdpi.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAserver.h"
#include "DIdedi.h"
#include "IniFile.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "dTlmImgList.h"
#include "TransactionGuard.h"

// Empty by default; when set, exec() calls it in place of the modal loop and returns its result.
std::function<int(TfrmIBServer&)> TfrmIBServer::OnExecModal;

namespace {

// Icons of the shared 16-pixel list.
constexpr int cImgInfo = 216;
constexpr int cImgOpen = 330;
constexpr int cImgRun = 308;
constexpr int cImgLoad = 82;
constexpr int cImgSave = 17;

constexpr int cWidth = 400;

// The background of a field that cannot be edited, and of one that can.
const QColor cInactiveColor(0xBF, 0xCD, 0xDB);
const QColor cActiveColor(Qt::white);

// Positions and sizes in this dialog are written as unscaled numbers and pass through here once.
// Values read back from a widget, such as x(), are already scaled and must not be passed again.
int S(int pValue) {
    return DAdpi::TDpi::PrepoctiDpi(pValue);
}

// The text of a disabled field stays legible on the inactive background (a contrast of
// more than 7:1; the style's grey text has less than 2:1 there).
const QColor cDisabledText(0x33, 0x33, 0x33);

// Changes a copy of the widget's own palette, so its other colours stay. Setting enabled or
// disabled does not change the colour here; callers do both together.
void setBase(QWidget* pWidget, const QColor& pColor) {
    QPalette p = pWidget->palette();
    p.setColor(QPalette::Base, pColor);
    p.setColor(QPalette::Disabled, QPalette::Base, pColor);
    p.setColor(QPalette::Disabled, QPalette::Text, cDisabledText);
    pWidget->setPalette(p);
}

bool defaultCanStartFirebirdService() {
    // The rights are tested first, so the services are not listed at all for a user who is not an
    // administrator.
    if (!RIdiro::TRIDiro::DA_IsWindowsAdmin()) return false;
    DAServices::TServices services;
    DAServices::TService service;
    return services.ReadServices() && services.ServiceInstalled(DAServices::cFirebirdServiceName, service);
}

const QString cCfgFilter = QStringLiteral("soubory konfigurace (*.cfg)");
const QString cCfgTitle = QStringLiteral("Zadejte cestu ke konfiguračnímu souboru");
// Loading and saving share this section name; changing it makes existing configuration files read
// as empty.
const QString cSection = QStringLiteral("IBServer");

}  // namespace

// Asked once, in the constructor, to decide whether the service button is visible. A replacement
// therefore affects only dialogs created after it is set.
std::function<bool()> TfrmIBServer::CanStartFirebirdService = defaultCanStartFirebirdService;

TfrmIBServer::TfrmIBServer(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Firebird Server nastavení"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    TdmTlmImgList* images = dTlmImgList::dmTlmImgList();

    boxUmisteni = new QGroupBox(QStringLiteral(" Umístění "), this);
    boxUmisteni->setGeometry(S(8), S(6), S(384), S(110));
    btnLocal = new QRadioButton(QStringLiteral("Tento počítač"), boxUmisteni);
    btnLocal->setGeometry(S(12), S(20), S(120), S(20));
    btnLocal->setChecked(true);
    btnRemote = new QRadioButton(QStringLiteral("Vzdálený počítač"), boxUmisteni);
    btnRemote->setGeometry(S(140), S(20), S(130), S(20));
    imgZarovka = new TAImage(boxUmisteni);
    imgZarovka->setGeometry(S(274), S(22), S(16), S(16));
    imgZarovka->SetImageList(images->imgList16);
    imgZarovka->SetImageIndex(cImgInfo);
    imgZarovka->setToolTip(
        QStringLiteral("Vzdálené připojení vyžaduje na straně serveru otevření portu pro síťovou komunikaci "
                       "(standardně protokol "
                       "TCP, číslo portu 3050).\r\nOvěřte, zda je povolena příslušná výjimka v zabezpečení, "
                       "případně kontaktujte "
                       "správce sítě."));
    imgZarovka->setVisible(false);

    lblServer = new QLabel(QStringLiteral("Server:"), boxUmisteni);
    lblServer->setGeometry(S(12), S(50), S(64), S(20));
    edtServer = new QLineEdit(boxUmisteni);
    edtServer->setGeometry(S(80), S(48), S(290), S(22));
    lblServer->setBuddy(edtServer);
    lblSoubor = new QLabel(QStringLiteral("Databáze:"), boxUmisteni);
    lblSoubor->setGeometry(S(12), S(78), S(64), S(20));
    edtDatabase = new QLineEdit(boxUmisteni);
    edtDatabase->setGeometry(S(80), S(76), S(264), S(22));
    lblSoubor->setBuddy(edtDatabase);
    btnOpenDlg = new TASpeedButton(boxUmisteni);
    btnOpenDlg->setGeometry(S(347), S(75), S(24), S(24));
    btnOpenDlg->SetImages(images->imgList16);
    btnOpenDlg->SetImageIndex(cImgOpen);
    btnOpenDlg->SetShowCaption(false);
    btnOpenDlg->Loaded();
    btnOpenDlg->setToolTip(QStringLiteral("Vyberte cestu k databázi"));

    boxUzivatel = new QGroupBox(QStringLiteral(" Uživatel "), this);
    lblUzivatel = new QLabel(QStringLiteral("Uživatel:"), boxUzivatel);
    lblUzivatel->setGeometry(S(12), S(22), S(64), S(20));
    edtUserName = new QLineEdit(boxUzivatel);
    edtUserName->setGeometry(S(80), S(20), S(160), S(22));
    lblUzivatel->setBuddy(edtUserName);
    lblHeslo = new QLabel(QStringLiteral("Heslo:"), boxUzivatel);
    lblHeslo->setGeometry(S(12), S(50), S(64), S(20));
    edtPassword = new QLineEdit(boxUzivatel);
    edtPassword->setGeometry(S(80), S(48), S(160), S(22));
    edtPassword->setEchoMode(QLineEdit::Password);
    lblHeslo->setBuddy(edtPassword);
    lblRole = new QLabel(QStringLiteral("Role:"), boxUzivatel);
    lblRole->setGeometry(S(12), S(78), S(64), S(20));
    edtSqlRole = new QComboBox(boxUzivatel);
    edtSqlRole->setEditable(true);
    edtSqlRole->setGeometry(S(80), S(76), S(160), S(22));
    lblRole->setBuddy(edtSqlRole);
    edtSqlRole->installEventFilter(this);

    btnOvlPanel = new TASpeedButton(this);
    btnOvlPanel->SetImages(images->imgList16);
    btnOvlPanel->SetImageIndex(cImgRun);
    btnOvlPanel->SetShowCaption(false);
    btnOvlPanel->Loaded();
    btnOvlPanel->setToolTip(QStringLiteral("Spustit službu Firebird Server"));
    btnCfgLoad = new TASpeedButton(this);
    btnCfgLoad->SetImages(images->imgList16);
    btnCfgLoad->SetImageIndex(cImgLoad);
    btnCfgLoad->SetShowCaption(false);
    btnCfgLoad->Loaded();
    btnCfgLoad->setToolTip(QStringLiteral("Načtení nastavení IB serveru z konfiguračního souboru"));
    btnCfgLoad->setVisible(false);
    btnCfgSave = new TASpeedButton(this);
    btnCfgSave->SetImages(images->imgList16);
    btnCfgSave->SetImageIndex(cImgSave);
    btnCfgSave->SetShowCaption(false);
    btnCfgSave->Loaded();
    btnCfgSave->setToolTip(QStringLiteral("Uložení nastavení IB serveru do konfiguračního souboru"));
    btnCfgSave->setVisible(false);

    btnTest = new QPushButton(QStringLiteral("&Test"), this);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setDefault(true);
    btnStorno = new QPushButton(QStringLiteral("&Storno"), this);

    dbMain = new db::Database();
    // fvDbMain owns the connection; dbMain and trMain are plain pointers for working with it and
    // must not be deleted.
    fvDbMain.reset(dbMain);
    dbMain->setSqlDialect(3);
    trMain = dbMain->defaultTransaction();

    guard::connect(DAlog::lcUpdate(), btnLocal, &QRadioButton::clicked, this, &TfrmIBServer::btnLocalClick);
    guard::connect(DAlog::lcUpdate(), btnRemote, &QRadioButton::clicked, this, &TfrmIBServer::btnRemoteClick);
    guard::connect(DAlog::lcUpdate(), btnTest, &QPushButton::clicked, this, &TfrmIBServer::btnTestClick);
    guard::connect(DAlog::lcUpdate(), btnOpenDlg, &QToolButton::clicked, this,
                   &TfrmIBServer::btnOpenDlgClick);
    guard::connect(DAlog::lcUpdate(), btnCfgLoad, &QToolButton::clicked, this,
                   &TfrmIBServer::btnCfgLoadClick);
    guard::connect(DAlog::lcUpdate(), btnCfgSave, &QToolButton::clicked, this,
                   &TfrmIBServer::btnCfgSaveClick);
    guard::connect(DAlog::lcUpdate(), btnOvlPanel, &QToolButton::clicked, this,
                   &TfrmIBServer::btnOvlPanelClick);
    guard::connect(DAlog::lcUpdate(), btnOK, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcUpdate(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    edtDatabase->installEventFilter(this);

    // btnLocal was checked above without a click, and setChecked() does not emit clicked(), so the
    // dependent fields have to be brought into line by hand.
    p_FixLocationControls();
    edtUserName->setEnabled(false);
    setBase(edtUserName, cInactiveColor);
    edtUserName->setText(QStringLiteral("SYSDBA"));
    lblRole->setVisible(false);
    edtSqlRole->setVisible(false);
    btnOvlPanel->setVisible(CanStartFirebirdService && CanStartFirebirdService());

    // The form sees the keys before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    setFixedSize(S(cWidth), S(cHeight));
    boxUzivatel->setGeometry(S(8), S(122), S(384), S(82));
    // The buttons hang from the lower edge of the form. Both layout switches repeat the same
    // distance of 38, so a change here has to be made there too.
    const int buttonsTop = S(cHeight - 38);
    btnOvlPanel->setGeometry(S(8), buttonsTop, S(26), S(26));
    btnCfgLoad->setGeometry(S(38), buttonsTop, S(26), S(26));
    btnCfgSave->setGeometry(S(68), buttonsTop, S(26), S(26));
    btnTest->setGeometry(S(144), buttonsTop, S(76), S(26));
    btnOK->setGeometry(S(228), buttonsTop, S(76), S(26));
    btnStorno->setGeometry(S(312), buttonsTop, S(80), S(26));
}

TfrmIBServer::~TfrmIBServer() {
    try {
        // The member fvDbMain is destroyed after this body, so the connection is still valid here.
        if (dbMain->connected()) dbMain->close();
    } catch (...) {
        // A destructor raises nothing.
    }
}

// Fills the fields from pDb and puts the form back into its normal layout, undoing p_SetAdminMode.
// It therefore has to be called before that method, not after it. A null database changes nothing,
// and an empty database name leaves the place fields alone.
void TfrmIBServer::p_FixFormSetting(db::Database* pDb) {
    if (!pDb) return;
    const QString name = pDb->databaseName();
    if (!name.isEmpty()) {
        QString server, port, path;
        // A true result is taken as a database on this computer; otherwise server and port are
        // shown.
        if (RIdiro::DA_SplitDbServer(name, server, port, path)) {
            btnLocal->setChecked(true);
            btnLocalClick();
        } else {
            btnRemote->setChecked(true);
            btnRemoteClick();
            // The text can be set only after btnRemoteClick(), which clears the field. Server
            // "srv" with port "3050" is shown as "srv/3050".
            edtServer->setText(port.isEmpty() ? server : server + QLatin1Char('/') + port);
        }
        edtDatabase->setText(path);
    }

    const QString user = pDb->param(QStringLiteral("user_name"));
    // An empty user, SYSDBA and TOLMARK in any letter case are all shown as SYSDBA. Accepting the
    // dialog then writes SYSDBA into the database parameters.
    if (user.trimmed().isEmpty() || user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0 ||
        user.compare(QLatin1String("TOLMARK"), Qt::CaseInsensitive) == 0)
        edtUserName->setText(QStringLiteral("SYSDBA"));
    else
        edtUserName->setText(user);

    const QString password = pDb->param(QStringLiteral("password"));
    // A blank password in the parameters does not overwrite what the field already holds.
    if (!password.trimmed().isEmpty()) edtPassword->setText(password);

    const QString role = pDb->param(QStringLiteral("sql_role_name"));
    if (!role.isEmpty() && user.compare(QLatin1String("TOLMARK"), Qt::CaseInsensitive) == 0)
        edtSqlRole->setEditText(role);
    else
        edtSqlRole->setEditText(QString());

    edtUserName->setEnabled(false);
    setBase(edtUserName, cInactiveColor);
    edtPassword->setEnabled(true);
    lblHeslo->setEnabled(true);
    setBase(edtPassword, cActiveColor);
    lblRole->setVisible(false);
    edtSqlRole->setVisible(false);
    fvAdminMode = false;
    setFixedHeight(S(cHeight));
    boxUzivatel->setFixedHeight(S(82));
    // The casts give the list one element type, as the buttons are of different classes. Only the
    // vertical position changes between the layouts.
    for (QWidget* w : {static_cast<QWidget*>(btnOvlPanel), static_cast<QWidget*>(btnCfgLoad),
                       static_cast<QWidget*>(btnCfgSave), static_cast<QWidget*>(btnTest),
                       static_cast<QWidget*>(btnOK), static_cast<QWidget*>(btnStorno)})
        w->move(w->x(), S(cHeight - 38));
}

// Opens the user name for editing and adds the role row. It sets fixed values, so a second call
// changes nothing; only p_FixFormSetting leads back to the normal layout.
void TfrmIBServer::p_SetAdminMode() {
    fvAdminMode = true;
    edtUserName->setEnabled(true);
    setBase(edtUserName, cActiveColor);
    lblRole->setVisible(true);
    edtSqlRole->setVisible(true);
    setFixedHeight(S(cHeightAdmin));
    // The role field ends at 76 + 22 = 98, which fits into 102 but not into the 82 of the normal
    // layout.
    boxUzivatel->setFixedHeight(S(102));
    for (QWidget* w : {static_cast<QWidget*>(btnOvlPanel), static_cast<QWidget*>(btnCfgLoad),
                       static_cast<QWidget*>(btnCfgSave), static_cast<QWidget*>(btnTest),
                       static_cast<QWidget*>(btnOK), static_cast<QWidget*>(btnStorno)})
        w->move(w->x(), S(cHeightAdmin - 38));
}

// Makes the server field, the hint and the file button follow the chosen place. It also empties
// the server field, so code that has a server name must set it after this call.
void TfrmIBServer::p_FixLocationControls() {
    const bool remote = btnRemote->isChecked();
    imgZarovka->setVisible(remote);
    // The file dialog browses this computer, so it is of no use for a path on a remote server.
    btnOpenDlg->setEnabled(!remote);
    lblServer->setEnabled(remote);
    edtServer->setEnabled(remote);
    setBase(edtServer, remote ? cActiveColor : cInactiveColor);
    edtServer->clear();
}

// Writes the fields into pDb without connecting. The callers close the database first, so the new
// name and parameters apply to the next opening.
void TfrmIBServer::p_FixDatabaseSetting(db::Database* pDb) {
    if (!pDb) return;
    QString name = edtDatabase->text();
    // The text of the server field decides, not the radio buttons: "srv/3050" and "C:\data\a.fdb"
    // become "srv/3050:C:\data\a.fdb", and an empty server leaves the bare path.
    if (!edtServer->text().isEmpty()) name = edtServer->text() + QLatin1Char(':') + edtDatabase->text();
    pDb->setDatabaseName(name);
    pDb->setLoginPrompt(false);
    QStringList params;
    params << QStringLiteral("user_name=") + edtUserName->text();
    params << QStringLiteral("password=") + edtPassword->text();
    const QString role = edtSqlRole->currentText();
    // A blank role is left out of the parameters rather than sent as an empty one.
    if (!role.trimmed().isEmpty()) params << QStringLiteral("sql_role_name=") + role;
    params << QStringLiteral("lc_ctype=Win1250");
    pDb->setParams(params);
    pDb->setSqlDialect(3);
}

void TfrmIBServer::btnLocalClick() {
    p_FixLocationControls();
}

void TfrmIBServer::btnRemoteClick() {
    p_FixLocationControls();
}

// Asks three parameter tables in turn. The first query that runs decides, even if it finds no
// value; only a query that fails, for instance on a missing table, passes on to the next. Each
// kind of database therefore answers with its own label.
QString TfrmIBServer::p_TestVersionLines() {
    // Returns whether the statement ran, not whether it found something: a missing row and a NULL
    // both give true with an empty pValue.
    const auto query = [this](const QString& pSql, const DIdedi::TDASqlParams& pParams, QString& pValue) {
        try {
            // Left open: a reader leaves the transaction to its owner.
            if (trMain && !trMain->active()) trMain->start();
            db::Query q(trMain);
            q.setSql(pSql);
            for (auto it = pParams.begin(); it != pParams.end(); ++it) q.setParam(it.key(), it.value());
            q.execQuery();
            pValue = q.eof() || q.isNull(0) ? QString() : q.asString(0);
            return true;
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcUpdate(), QStringLiteral("Hodnotu z databáze nelze načíst"));
            // A missing table: the next kind of database is asked.
            return false;
        }
    };
    QString value;
    if (query(QStringLiteral(
                  "SELECT VALUE_S FROM TLM$PARAMS WHERE UZIV = :UZIV AND SEKCE = :SEKCE AND NAZEV = :NAZEV"),
              {{QStringLiteral("UZIV"), QStringLiteral("TLM$PARAMS")},
               {QStringLiteral("SEKCE"), QStringLiteral("DATABASE")},
               {QStringLiteral("NAZEV"), QStringLiteral("VERSION")}},
              value))
        return value.isEmpty() ? QStringLiteral("Verze databáze DBTLM: <neznámá>")
                               : QStringLiteral("\r\nVerze databáze DBTLM: ") + value;
    if (query(QStringLiteral(
                  "SELECT PAR$HODNOTA FROM DB$PARAM WHERE PAR$UZIV = :UZIV AND PAR$KODPROGR = :KODPROGR "
                  "AND PAR$SEKCE = :SEKCE AND PAR$NAZEV = :NAZEV"),
              {{QStringLiteral("UZIV"), QStringLiteral("DB$PARAM")},
               {QStringLiteral("KODPROGR"), QStringLiteral("TLM")},
               {QStringLiteral("SEKCE"), QStringLiteral("DATABASE")},
               {QStringLiteral("NAZEV"), QStringLiteral("VERSION")}},
              value))
        return value.isEmpty() ? QStringLiteral("Verze databáze: <neznámá>")
                               : QStringLiteral("\r\nVerze databáze: ") + value;
    if (query(QStringLiteral(
                  "SELECT PAR$HODNOTA FROM DUNSEL$PARAM WHERE PAR$SEKCE = :SEKCE AND PAR$NAZEV = :NAZEV"),
              {{QStringLiteral("SEKCE"), QStringLiteral("DATABASE")},
               {QStringLiteral("NAZEV"), QStringLiteral("VERSION")}},
              value))
        return value.isEmpty() ? QStringLiteral("Verze databáze DUNSEL: <neznámá>")
                               : QStringLiteral("\r\nVerze databáze DUNSEL: ") + value;
    // None of the tables could be read, so the test message ends with the server version.
    return QString();
}

void TfrmIBServer::btnTestClick() {
    try {
        // A connection left open by an earlier attempt would still run with the old values.
        if (dbMain->connected()) dbMain->close();
        p_FixDatabaseSetting(dbMain);
        dbMain->open();
        if (dbMain->connected()) {
            // The whole text is collected while the connection is open, as the server version, the
            // ODS numbers and the version lines all come from it.
            const QString text = QStringLiteral("Připojení se podařilo.\r\n") +
                                 DAserver::DA_GetFBVersionText(dbMain) + QStringLiteral(" (ODS version: ") +
                                 QString::number(dbMain->odsMajorVersion()) + QLatin1Char('.') +
                                 QString::number(dbMain->odsMinorVersion()) + QLatin1Char(')') +
                                 p_TestVersionLines();
            // Ends the transaction that p_TestVersionLines left running. It is done before the
            // box, so no transaction stays open while the user reads the message.
            if (trMain->active()) trMain->commit();
            RIdiro::DA_BoxInfo(text);
        }
        dbMain->close();
        RIdiro::DA_SafeSetFocus(btnOK);
    } catch (const std::exception& e) {
        try {
            if (dbMain->connected()) dbMain->close();
        } catch (...) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        bool tried = false;
        DAserver::DA_ShowConnectError(e, dbMain, edtServer, tried, edtDatabase);
    }
}

void TfrmIBServer::btnOpenDlgClick() {
    try {
        const QString dir = QFileInfo(edtDatabase->text()).absolutePath();
        QString file;
        if (OnOpenDatabaseFile)
            file = OnOpenDatabaseFile(dir);
        else
            file = QFileDialog::getOpenFileName(this, QStringLiteral("Zadejte cestu k databázovému souboru"),
                                                dir, TfrmIBServer::cDbFileFilter);
        // Empty means that the choice was cancelled; the present path stays.
        if (file.isEmpty()) return;
        edtDatabase->setText(file);
        const auto canFocus = [](QWidget* w) { return w->isVisible() && w->isEnabled(); };
        // The focus goes to the first field still to be filled in. In the normal layout the user
        // name is disabled and is passed over, so an empty password comes next, and the test
        // button follows when nothing is missing.
        if (canFocus(edtUserName) && edtUserName->text().isEmpty())
            edtUserName->setFocus();
        else if (canFocus(edtPassword) && edtPassword->text().isEmpty())
            edtPassword->setFocus();
        else
            btnTest->setFocus();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
}

void TfrmIBServer::p_ServerLoadAdminSetting(IniFile* pCFGFile) {
    if (!pCFGFile) return;
    const QString server = pCFGFile->readString(cSection, QStringLiteral("Server"), QString());
    const QString database = pCFGFile->readString(cSection, QStringLiteral("Database"), QString());
    // One of the two values is enough; with neither, the fields on the form stay as they are.
    if (server.isEmpty() && database.isEmpty()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Zadaný soubor neobsahuje informaci o nastavení IB serveru."));
        return;
    }
    // A file without the "Local" value counts as describing a remote server.
    const bool local = pCFGFile->readBool(cSection, QStringLiteral("Local"), false);
    btnLocal->setChecked(local);
    btnRemote->setChecked(!local);
    p_FixLocationControls();
    // Has to follow p_FixLocationControls(), which empties this field.
    edtServer->setText(server);
    edtDatabase->setText(database);
}

// Stores just the place of the database. User, password and role are not written, so the file does
// not carry the login.
void TfrmIBServer::p_ServerSaveAdminSetting(IniFile* pCFGFile) {
    if (!pCFGFile) return;
    pCFGFile->writeBool(cSection, QStringLiteral("Local"), btnLocal->isChecked());
    pCFGFile->writeString(cSection, QStringLiteral("Server"), edtServer->text());
    pCFGFile->writeString(cSection, QStringLiteral("Database"), edtDatabase->text());
}

void TfrmIBServer::btnCfgLoadClick() {
    try {
        // The argument tells the hook the direction: false for opening a file, true for saving
        // one.
        const QString file = OnSelectCfgFile
                                 ? OnSelectCfgFile(false)
                                 : QFileDialog::getOpenFileName(this, cCfgTitle, QString(), cCfgFilter);
        if (file.isEmpty()) return;
        IniFile ini(file);
        p_ServerLoadAdminSetting(&ini);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
}

void TfrmIBServer::btnCfgSaveClick() {
    try {
        if (edtServer->text().isEmpty() && edtDatabase->text().isEmpty()) {
            RIdiro::DA_BoxWarn(QStringLiteral(
                "Informace o nastavení IB serveru není úplná. Zadejte jméno serveru a název databáze."));
            return;
        }
        QString file = OnSelectCfgFile ? OnSelectCfgFile(true)
                                       : QFileDialog::getSaveFileName(this, cCfgTitle, QString(), cCfgFilter);
        if (file.isEmpty()) return;
        // "server" becomes "server.cfg", while a name that already has a suffix, such as
        // "server.ini", is kept.
        if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".cfg");
        IniFile ini(file);
        p_ServerSaveAdminSetting(&ini);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
}

// Fills the role list by connecting with what the form holds at this moment, which includes the
// role text already in the box. The first role found replaces that text, and no role empties it. A
// failure is logged without a message box and leaves the role empty.
void TfrmIBServer::edtSqlRoleEnter() {
    try {
        if (dbMain->connected()) dbMain->close();
        p_FixDatabaseSetting(dbMain);
        dbMain->open();
        db::TransactionGuard guard(trMain);
        if (dbMain->connected()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            QStringList roles;
            try {
                // In this system table the privilege 'M' marks membership in a role, and the
                // relation name then holds the name of the role.
                DIdedi::DA_SqlFillStrings(
                    QStringLiteral(
                        "SELECT RDB$RELATION_NAME FROM RDB$USER_PRIVILEGES WHERE UPPER(RDB$USER) = "
                        "UPPER(:USR) AND RDB$PRIVILEGE = 'M'"),
                    dbMain, roles, false, {{QStringLiteral("USR"), edtUserName->text()}});
            } catch (...) {
                // Override cursors form a stack, so each path restores exactly once: this one
                // before the exception goes on, the other after a successful query.
                QApplication::restoreOverrideCursor();
                throw;
            }
            QApplication::restoreOverrideCursor();
            edtSqlRole->clear();
            edtSqlRole->addItems(roles);
            edtSqlRole->setEditText(roles.isEmpty() ? QString() : roles.first());
        }
        // Commits before close(), so the connection is not closed with the reading transaction
        // still open.
        guard.commit();
        dbMain->close();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcUpdate(), QStringLiteral("Role databáze nelze načíst"));
        edtSqlRole->setEditText(QString());
        try {
            if (dbMain->connected()) dbMain->close();
        } catch (...) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
    }
}

void TfrmIBServer::btnOvlPanelClick() {
    DAserver::DA_StartService(QString(), DAserver::cFirebirdServerService);
    // The outcome is judged by whether the server is running now, not by the call that was to
    // start it.
    if (RUdurov::DA_FirebirdRunning())
        RIdiro::DA_BoxInfo(QStringLiteral("Služba Firebird Server je spuštěna."));
    else
        RIdiro::DA_BoxWarn(QStringLiteral("Službu Firebird Server se nepodařilo spustit."));
}

// Decides whether the accepted dialog may close. Both checks run even when the first one has
// already refused, so the user can get two messages in a row.
bool TfrmIBServer::FormCloseQuery() {
    bool canClose = true;
    // SYSDBA in any letter case needs no role. For other users an empty role is only questioned,
    // and "No" is the preselected answer.
    if (edtUserName->text().toUpper() != QLatin1String("SYSDBA") && edtSqlRole->currentText().isEmpty()) {
        if (RIdiro::DA_MessageBox(
                QStringLiteral(
                    "Role uživatele by měla být vyplněna!\r\nPřejete si pokračovat bez vyplněné role?"),
                RIdiro::rsDotaz(),
                RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2) != RIdiro::IDYES)
            canClose = false;
    }
    if (edtDatabase->text().isEmpty()) {
        RIdiro::DA_BoxInfo(QStringLiteral("Zadejte cestu k databázi."));
        edtDatabase->setFocus();
        canClose = false;
    }
    return canClose;
}

// Accepting and rejecting both end here, including closing by the window's button. Returning early
// keeps the dialog open with its contents; a rejection is not checked.
void TfrmIBServer::done(int r) {
    if (r == QDialog::Accepted && !FormCloseQuery()) return;
    QDialog::done(r);
}

int TfrmIBServer::exec() {
    // Tested before the display, so the hook also works on a run without one. setResult() keeps
    // result() in agreement with the returned value.
    if (OnExecModal) {
        const int r = OnExecModal(*this);
        setResult(r);
        return r;
    }
    // Without a display nobody could answer the dialog. It reports a rejection, which
    // DA_ShowServerSettings treats like a cancelled dialog.
    if (RIdiro::DA_IsHeadless()) {
        std::fprintf(stderr, "%s: bez displeje nelze nastavení zobrazit, zrušeno.\n",
                     windowTitle().toUtf8().constData());
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    DAapp::CenterOnMainForm(this);
    return QDialog::exec();
}

void TfrmIBServer::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (edtDatabase->isEnabled()) edtDatabase->setFocus();
}

void TfrmIBServer::keyPressEvent(QKeyEvent* e) {
    QDialog::keyPressEvent(e);
}

bool TfrmIBServer::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        // The masking drops other flags, such as the one for the numeric keypad, which would make
        // the exact comparisons below fail.
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods =
            k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
        if (k->key() == Qt::Key_A && mods == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) {
            // Returning true consumes the key, so the letter does not reach the field that has the
            // focus.
            p_SetAdminMode();
            return true;
        }
        if (o == edtDatabase && k->key() == Qt::Key_F9 && mods == Qt::NoModifier) {
            btnOpenDlgClick();
            return true;
        }
    } else if (e->type() == QEvent::FocusIn && o == edtSqlRole) {
        // Entering the field, not coming back from another window or its own list.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        // Closing the list also gives the focus back to the field. Loading the roles again at that
        // point would overwrite the role just picked with the first one found.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) edtSqlRoleEnter();
    }
    return QDialog::eventFilter(o, e);
}

namespace DAserver {

// Lets the user edit the connection of pDb and, with pConnect, opens it. False means no database,
// a cancelled dialog or a failed connection. Without pConnect an accepted dialog returns true with
// the database closed.
bool DA_ShowServerSettings(db::Database* pDb, bool pConnect, bool pAdminMode) {
    if (!pDb) return false;
    TfrmIBServer dlg(DAapp::MainForm());
    dlg.p_FixFormSetting(pDb);
    // Comes after p_FixFormSetting(), which switches the form back to the normal layout.
    if (pAdminMode) dlg.p_SetAdminMode();
    if (dlg.exec() != QDialog::Accepted) return false;

    // Reached only after acceptance, so a cancelled dialog leaves the connection and its settings
    // as they were.
    pDb->close();
    dlg.p_FixDatabaseSetting(pDb);
    if (!pConnect) return true;
    try {
        if (!pDb->connected()) pDb->open();
        // Left open: the database is handed over with its transaction running.
        if (db::Transaction* t = pDb->defaultTransaction(); pDb->connected() && t && !t->active()) t->start();
        return true;
    } catch (const std::exception& e) {
        bool serviceTried = false;
        const bool result = DA_ShowConnectError(e, pDb, dlg.edtServer, serviceTried, dlg.edtDatabase);
        // The result of DA_ShowConnectError counts only when serviceTried comes back true; in any
        // other case the failed connection is reported as false.
        return serviceTried ? result : false;
    }
}

}  // namespace DAserver
