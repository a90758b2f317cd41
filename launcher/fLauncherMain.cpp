#include "fLauncherMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>
#include <optional>

#include "ActionGuard.h"
#include "DAapp.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAnerta.h"
#include "DAServices.h"
#include "DAregistry.h"
#include "DASignals.h"
#include "Db.h"
#include "IniFile.h"
#include "LauncherArt.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "fDADbLogin.h"

namespace pelvant {

namespace {

const QString cLineBreak = QStringLiteral("\r\n");
const QString cIniSection = QStringLiteral("IBServer");

std::optional<QString> gDefaultAdminPassword;

QFont windowFont(int pPointSize, bool pBold = true) {
    QFont f;
    f.setFamilies({QStringLiteral("Trebuchet MS"), QStringLiteral("DejaVu Sans")});
    f.setPointSize(pPointSize);
    f.setBold(pBold);
    return f;
}

QFrame* bevel(QWidget* pParent, const QRect& pGeometry, const QString& pName) {
    auto* line = new QFrame(pParent);
    line->setObjectName(pName);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(pGeometry);
    return line;
}

}  // namespace

// --- Settings and helper routines ------------------------------------------------------

QString DefaultAdminPassword() {
    return gDefaultAdminPassword ? *gDefaultAdminPassword : TDARegistry::DefaultAdminPassword();
}

void SetDefaultAdminPassword(const QString& pPassword) {
    gDefaultAdminPassword = pPassword;
}

bool GetFirebirdInstanceDir(QString& pDir) {
    pDir.clear();
    // A 32-bit launcher on 64-bit Windows reads the 64-bit view of the registry; there
    // is no such split here, so the answer is always no.
    const bool wow64 = false;
    if (!TDARegistry::p_Read(QStringLiteral("\\Software\\Firebird Project\\Firebird Server\\Instances"),
                             QStringLiteral("DefaultInstance"), pDir, registry::HKEY_LOCAL_MACHINE, 0, wow64)) {
        // No registered instance: the server of the system's packages counts as well.
        pDir = FirebirdServiceDir();
        return !pDir.isEmpty();
    }
    return RIdiro::DA_DirCheckSlash(pDir);
}

QString FirebirdServiceDir() {
    const QString unit = DAServices::cFirebirdServiceName;
    DAServices::TServices services;
    DAServices::TService service;
    bool installed = services.ReadServices() && services.ServiceInstalled(unit, service);
    if (!installed) {
        // No running service manager (a container, a chroot): the unit's file tells.
        QProcess p;
        p.start(DAServices::TServices::SystemctlProgram(),
                {QStringLiteral("list-unit-files"), unit + QStringLiteral(".service"), QStringLiteral("--no-legend"),
                 QStringLiteral("--no-pager")});
        installed = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
                    QString::fromUtf8(p.readAllStandardOutput()).contains(unit + QStringLiteral(".service"));
    }
    if (!installed) return {};
    // The server's root folder as the packages lay it out (the multiarch one first).
    const QString version = unit.mid(QStringLiteral("firebird").size());  // "3.0"
    for (const QString& dir : {QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/%1/").arg(version),
                               QStringLiteral("/usr/lib/aarch64-linux-gnu/firebird/%1/").arg(version),
                               QStringLiteral("/usr/lib/firebird/%1/").arg(version),
                               QStringLiteral("/etc/firebird/%1/").arg(version)})
        if (QFileInfo(dir).isDir()) return dir;
    return QStringLiteral("/usr/lib/firebird/%1/").arg(version);
}

bool ReadProductRegistry(const QString& pProductKey, QString& pRootDir, QString& pDatabaseDir,
                         QString& pVersion) {
    pRootDir.clear();
    pDatabaseDir.clear();
    pVersion.clear();
    const QString key = QStringLiteral("\\Software\\TOLMARK\\") + pProductKey;
    TDARegistry::p_Read(key, QStringLiteral("RootDirectory"), pRootDir, registry::HKEY_CURRENT_USER, 0,
                        false);
    TDARegistry::p_Read(key, QStringLiteral("DatabaseDirectory"), pDatabaseDir, registry::HKEY_CURRENT_USER,
                        0, false);
    TDARegistry::p_Read(key, QStringLiteral("Version"), pVersion, registry::HKEY_CURRENT_USER, 0, false);
    return RIdiro::DA_DirCheckSlash(pRootDir);
}

void SetDbParamsFromIni(IniFile* pIniFile, db::Database* pDb) {
    if (!pIniFile || !pDb) return;
    try {
        if (pDb->connected()) pDb->close();
        pDb->setDatabaseName(pIniFile->readString(cIniSection, QStringLiteral("DatabaseName"), QString()));
        pDb->setLoginPrompt(pIniFile->readBool(cIniSection, QStringLiteral("LoginPrompt"), false));
        pDb->setSqlDialect(pIniFile->readInteger(cIniSection, QStringLiteral("SQLDialect"), 3));
        pDb->setParams(QStringList());
        auto add = [pDb](const QString& pLine) { pDb->setParams(pDb->params() << pLine); };
        add(QStringLiteral("user_name=") +
            pIniFile->readString(cIniSection, QStringLiteral("User_name"), QStringLiteral("sysdba")));
        const QString stored = pIniFile->readString(cIniSection, QStringLiteral("Password"), QString());
        add(QStringLiteral("password=") +
            (stored.isEmpty() ? DefaultAdminPassword()
                              : ZIRiraz::DA_Decrypt(stored, ZIRiraz::KEY_CONNECTION_PASSWORD)));
        add(QStringLiteral("sql_role_name=") +
            pIniFile->readString(cIniSection, QStringLiteral("SQLrole"), QString()));
        add(QStringLiteral("lc_ctype=") +
            pIniFile->readString(cIniSection, QStringLiteral("Characters"), QStringLiteral("Win1250")));
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
}

// --- Row labels -----------------------------------------------------------------------

TRowLabel::TRowLabel(QWidget* pParent) : QLabel(pParent) {
    setCursor(Qt::PointingHandCursor);
}

void TRowLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void TRowLabel::enterEvent(QEnterEvent* e) {
    QLabel::enterEvent(e);
    if (pixmap().isNull()) {
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
    }
}

void TRowLabel::leaveEvent(QEvent* e) {
    QLabel::leaveEvent(e);
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
}

// --- The window -------------------------------------------------------------------------

TfrmMain::TfrmMain(QWidget* pParent, const QString& pProgramFile)
    : QWidget(pParent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ProgramFile(pProgramFile.isEmpty() ? QCoreApplication::applicationFilePath() : pProgramFile) {
    setObjectName(QStringLiteral("frmMain"));
    CreateControls();
    // An error of the start-up reading is reported as the application reports any
    // error it does not expect; the window opens and works all the same.
    try {
        FormCreate();
    } catch (const std::exception& e) {
        if (!DAerror::DA_IsAbort(e))
            RIdiro::DA_MessageBox(DAerror::DA_ExceptionMessage(e), cAppTitle,
                                  RIdiro::MB_OK | RIdiro::MB_ICONERROR);
    } catch (...) {
        RIdiro::DA_MessageBox(QStringLiteral("Neznámá chyba."), cAppTitle,
                              RIdiro::MB_OK | RIdiro::MB_ICONERROR);
    }
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateControls() {
    setWindowTitle(QStringLiteral("Nerta"));
    setFixedSize(574, 318);
    setFont(windowFont(9));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::WindowText, LauncherArt::cNavy);
        pal.setColor(g, QPalette::ButtonText, LauncherArt::cNavy);
    }
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xA3, 0xAA, 0xB6));
    setPalette(pal);
    setAutoFillBackground(true);

    // The maker's panel along the left edge.
    pnlImg = new QWidget(this);
    pnlImg->setObjectName(QStringLiteral("pnlImg"));
    pnlImg->setGeometry(0, 0, 150, 318);
    QPalette light = pnlImg->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    pnlImg->setPalette(light);
    imgIconTolmark = new QLabel(pnlImg);
    imgIconTolmark->setObjectName(QStringLiteral("imgIconTolmark"));
    imgIconTolmark->setPixmap(LauncherArt::MakerEmblem(56));
    imgIconTolmark->setGeometry(18, 18, 56, 56);
    labSystem = new QLabel(QStringLiteral("informační systém "), pnlImg);
    labSystem->setObjectName(QStringLiteral("labSystem"));
    labSystem->setFont(windowFont(9, false));
    labSystem->setGeometry(18, 232, 126, 16);
    labSprava = new QLabel(QStringLiteral("pro státní správu"), pnlImg);
    labSprava->setObjectName(QStringLiteral("labSprava"));
    labSprava->setFont(windowFont(9, false));
    labSprava->setGeometry(18, 248, 126, 16);
    imgTolmark = new QLabel(pnlImg);
    imgTolmark->setObjectName(QStringLiteral("imgTolmark"));
    imgTolmark->setPixmap(LauncherArt::MakerLogo(124, 30));
    imgTolmark->setGeometry(18, 272, 124, 30);

    labVerze = new QLabel(QStringLiteral("verze 1.x.x"), this);
    labVerze->setObjectName(QStringLiteral("labVerze"));
    labVerze->setFont(windowFont(8, false));
    labVerze->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labVerze->setGeometry(362, 10, 200, 16);
    Bevel2 = bevel(this, QRect(166, 34, 396, 2), QStringLiteral("Bevel2"));
    Bevel1 = bevel(this, QRect(166, 246, 396, 2), QStringLiteral("Bevel1"));

    auto rowPicture = [this](const QString& pName, const QPixmap& pPixmap, int pY) {
        auto* img = new TRowLabel(this);
        img->setObjectName(pName);
        img->setPixmap(pPixmap);
        img->setGeometry(178, pY, 32, 32);
        guard::connect(DAlog::lcLauncher(), img, &TRowLabel::clicked, this, [this, img] { labFbClick(img); });
        return img;
    };
    auto rowCaption = [this](const QString& pName, const QString& pText, int pY, int pHeight) {
        auto* lab = new TRowLabel(this);
        lab->setObjectName(pName);
        lab->setText(pText);
        lab->setFont(windowFont(12));
        lab->setGeometry(224, pY, 330, pHeight);
        lab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        guard::connect(DAlog::lcLauncher(), lab, &TRowLabel::clicked, this, [this, lab] { labFbClick(lab); });
        return lab;
    };
    auto versionLabel = [this](const QString& pName, const QString& pText, int pY) {
        auto* lab = new QLabel(pText, this);
        lab->setObjectName(pName);
        lab->setFont(windowFont(8));
        lab->setGeometry(226, pY, 328, 16);
        return lab;
    };

    imgFb = rowPicture(QStringLiteral("imgFb"), LauncherArt::ServerIcon(32), 58);
    labFb = rowCaption(QStringLiteral("labFb"), QStringLiteral("FireBird klient/server"), 50, 24);
    labVerFbOld = versionLabel(QStringLiteral("labVerFbOld"), QStringLiteral("není nainstalováno"), 75);

    imgDb = rowPicture(QStringLiteral("imgDb"), LauncherArt::DatabaseIcon(32), 118);
    labDb = rowCaption(QStringLiteral("labDb"), QStringLiteral("Databáze DBvargo"), 110, 24);
    labVerDbOld = versionLabel(QStringLiteral("labVerDbOld"), QStringLiteral("stará verze"), 135);
    labVerDbNew = versionLabel(QStringLiteral("labVerDbNew"), QStringLiteral("nová verze"), 151);

    imgVargo = rowPicture(QStringLiteral("imgVargo"), LauncherArt::ProductIcon(32), 192);
    labVargO =
        rowCaption(QStringLiteral("labVargO"), QStringLiteral("VARGO správní řízení v ovzduší"), 184, 24);
    labVerVargoOld = versionLabel(QStringLiteral("labVerVargoOld"), QStringLiteral("stará verze"), 209);
    labVerVargoNew = versionLabel(QStringLiteral("labVerVargoNew"), QStringLiteral("nová verze"), 225);

    labInfo = new QLabel(this);
    labInfo->setObjectName(QStringLiteral("labInfo"));
    labInfo->setFont(windowFont(8, false));
    labInfo->setWordWrap(true);
    labInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Room for five lines: the missing installers and a problem of Config.ini.
    labInfo->setGeometry(166, 250, 300, 66);
    labInfo->setVisible(false);

    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnKonec->setGeometry(474, 279, 88, 28);
    btnKonec->setCursor(Qt::PointingHandCursor);
    guard::connect(DAlog::lcLauncher(), btnKonec, &QPushButton::clicked, this, &TfrmMain::btnKonecClick);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TfrmMain::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter p(this);
    const QRect panel = pnlImg->geometry();
    QLinearGradient band(panel.topLeft(), panel.bottomLeft());
    band.setColorAt(0, LauncherArt::cPanelTop);
    band.setColorAt(1, LauncherArt::cPanelBottom);
    p.fillRect(panel, band);
    p.fillRect(QRect(panel.right() + 1, 0, 3, height()), QColor(0xF0, 0x8A, 0x24));
}

void TfrmMain::FormCreate() {
    m_LauncherDir = QFileInfo(m_ProgramFile).absolutePath();
    RIdiro::DA_DirCheckSlash(m_LauncherDir);
    labVerze->setText(QStringLiteral("verze %1").arg(RIdiro::DA_GetFileVersionText(m_ProgramFile, 4)));
    p_ReadVersions();
    p_ShowVersions();
}

void TfrmMain::p_ReadVersions() {
    p_ReadInstalledVersions();
    p_ReadNewVersions();
}

void TfrmMain::p_ReadInstalledVersions() {
    // The database version, from the database that the product's connection settings
    // name. Errors reach the caller after everything is released.
    auto ReadInstalledDbVersion = [this](const QString& pDir) {
        const QString iniName = pDir + QStringLiteral("vargo.ini");
        if (!dbVargoVersion.verOld.isEmpty() || !QFileInfo(iniName).isFile()) return;
        auto ini = std::make_unique<IniFile>(iniName);
        auto database = std::make_unique<db::Database>();
        auto transaction = std::make_unique<db::Transaction>(database.get());
        database->setDefaultTransaction(transaction.get());

        auto release = [&] {
            ini.reset();
            if (transaction->active()) transaction->commit();
            transaction.reset();
            if (database->connected()) database->close();
            database.reset();
        };
        try {
            SetDbParamsFromIni(ini.get(), database.get());
            DA_DbLoginPrompt(database.get());
            database->open();
            DASignals::DA_ReinstallTerminationSignals();
            transaction->start();
            dbVargoVersion.verOld = DAnerta::DA_GetDbVersion(database.get()).trimmed();
        } catch (...) {
            try {
                release();
            } catch (...) {
                // The first error is the one to report.
            }
            throw;
        }
        release();
    };

    dbVargoVersion.verOld.clear();
    VargoVersion.verOld.clear();
    QString rootDir, databaseDir, version;
    if (!ReadProductRegistry(QStringLiteral("VARGO"), rootDir, databaseDir, version)) return;
    const QString program = rootDir + QStringLiteral("VARGO.exe");
    if (QFileInfo(program).isFile()) {
        const QString text = RIdiro::DA_GetFileVersionText(program, 4);
        if (!text.isEmpty()) VargoVersion.verOld = text;
    }
    ReadInstalledDbVersion(rootDir);
}

void TfrmMain::p_ReadNewVersions() {
    const QString fileName = m_LauncherDir + QStringLiteral("Config.ini");
    const IniFile config(fileName);
    // An offered version that cannot be read is not offered; the window says why.
    // (One object: the file is parsed once for all its keys.)
    bool unreadable = false;
    QString why;
    auto read = [&config, &unreadable, &why](const QString& pSection) {
        try {
            return config.readString(pSection, QStringLiteral("Verze"), QString()).trimmed();
        } catch (const IniError& e) {
            if (!unreadable) DAlog::DA_LogCaught(DAlog::lcLauncher(), QStringLiteral("Nabízené verze nelze přečíst"));
            unreadable = true;
            // Why, when the file is refused (too large); the file's own error otherwise.
            if (dynamic_cast<const IniTooLarge*>(&e)) why = e.message();
            return QString();
        }
    };
    dbVargoVersion.verNew = read(QStringLiteral("DBVARGO"));
    VargoVersion.verNew = read(QStringLiteral("VARGO"));
    m_ConfigProblem.clear();
    if (!QFileInfo(fileName).isFile())
        m_ConfigProblem = QStringLiteral("Na instalačním médiu chybí soubor Config.ini, nabízené verze nejsou známy.");
    else if (unreadable)
        m_ConfigProblem =
            QStringLiteral("Soubor Config.ini na instalačním médiu nelze přečíst, nabízené verze nejsou známy.") +
            (why.isEmpty() ? QString() : QLatin1Char(' ') + why);
    else if (dbVargoVersion.verNew.isEmpty() && VargoVersion.verNew.isEmpty())
        m_ConfigProblem = QStringLiteral(
            "Soubor Config.ini na instalačním médiu neuvádí nabízené verze (klíč Verze v oddílech DBVARGO a "
            "VARGO).");
}

void TfrmMain::p_ShowVersions() {
    const QString tab = QStringLiteral("\t");
    auto oldText = [&tab](const TProductVersion& pVersion) {
        return pVersion.verOld.isEmpty() ? QStringLiteral("není nainstalováno")
                                         : QStringLiteral("stará verze: %1 %2").arg(tab, pVersion.verOld);
    };
    auto newText = [&tab](const TProductVersion& pVersion) {
        return QStringLiteral("nová verze: %1 %2").arg(tab, pVersion.verNew);
    };
    // The server's state from the first showing on, as a click on its row would tell it.
    QString fbDir;
    if (GetFirebirdInstanceDir(fbDir)) {
        const QString prefix = QStringLiteral("nainstalováno: %1 ").arg(tab);
        const QFontMetrics fm(labVerFbOld->font());
        labVerFbOld->setText(prefix + fm.elidedText(fbDir, Qt::ElideMiddle,
                                                     labVerFbOld->width() - fm.horizontalAdvance(prefix) - 8));
    } else {
        labVerFbOld->setText(QStringLiteral("není nainstalováno"));
    }
    labVerDbOld->setText(oldText(dbVargoVersion));
    labVerVargoOld->setText(oldText(VargoVersion));
    labVerDbNew->setText(newText(dbVargoVersion));
    labVerVargoNew->setText(newText(VargoVersion));

    // A row whose installer the medium lacks cannot be used.
    auto present = [this](const QString& pFolder, const QString& pFile) {
        return QFileInfo(MediumFile(pFolder, pFile)).isFile();
    };
    const bool server = present(QStringLiteral("firebird"), QStringLiteral("FireBird.exe"));
    for (QWidget* w : {static_cast<QWidget*>(imgFb), static_cast<QWidget*>(labFb), static_cast<QWidget*>(labVerFbOld)})
        w->setEnabled(server);
    const bool database = present(QStringLiteral("dbvargo"), QStringLiteral("setup.exe"));
    for (QWidget* w : {static_cast<QWidget*>(imgDb), static_cast<QWidget*>(labDb),
                       static_cast<QWidget*>(labVerDbOld), static_cast<QWidget*>(labVerDbNew)})
        w->setEnabled(database);
    const bool product = present(QStringLiteral("vargo"), QStringLiteral("setup.exe"));
    for (QWidget* w : {static_cast<QWidget*>(imgVargo), static_cast<QWidget*>(labVargO),
                       static_cast<QWidget*>(labVerVargoOld), static_cast<QWidget*>(labVerVargoNew)})
        w->setEnabled(product);

    // Why: the missing installers (also as the hint of their rows) and Config.ini.
    QStringList missing;
    const auto note = [&missing](bool pPresent, const QString& pFile, std::initializer_list<QWidget*> pRow) {
        const QString hint = pPresent ? QString() : QStringLiteral("Na instalačním médiu chybí %1.").arg(pFile);
        for (QWidget* w : pRow) w->setToolTip(hint);
        if (!pPresent) missing << pFile;
    };
    note(server, QStringLiteral("firebird/FireBird.exe"), {imgFb, labFb, labVerFbOld});
    note(database, QStringLiteral("dbvargo/setup.exe"), {imgDb, labDb, labVerDbOld, labVerDbNew});
    note(product, QStringLiteral("vargo/setup.exe"), {imgVargo, labVargO, labVerVargoOld, labVerVargoNew});
    QStringList info;
    if (missing.size() == 3)
        info << QStringLiteral("Na instalačním médiu nejsou žádné instalační programy (%1).").arg(missing.join(", "));
    else if (!missing.isEmpty())
        info << QStringLiteral("Na instalačním médiu chybí %1, proto nelze tuto část nainstalovat.")
                    .arg(missing.join(", "));
    // A server folder too long for its line is shortened there and shown whole as the hint.
    if (server && !fbDir.isEmpty()) labVerFbOld->setToolTip(fbDir);
    if (!m_ConfigProblem.isEmpty()) info << m_ConfigProblem;
    labInfo->setText(info.join(QLatin1Char('\n')));
    labInfo->setVisible(!info.isEmpty());
}

QString TfrmMain::MediumFile(const QString& pFolder, const QString& pFile) const {
    return QStringLiteral("%1%2/%3").arg(m_LauncherDir, pFolder, pFile);
}

void TfrmMain::StartAndWait(const QString& pFolder, const QString& pFile) {
    // Whether it started and how it ended is not the launcher's business.
    RIdiro::TRIDiro::DA_ShellExecAndWait(MediumFile(pFolder, pFile), QString(), QString(),
                                         RIdiro::SW_SHOWNORMAL, QString());
}

void TfrmMain::labFbClick(QObject* Sender) {
    if (Sender == labFb || Sender == imgFb) {
        QString dir;
        if (GetFirebirdInstanceDir(dir)) {
            RIdiro::DA_BoxInfo(
                QStringLiteral("Na tomto počítači je Firebird server již nainstalován v adresáři") +
                cLineBreak + QStringLiteral("\"%1\".").arg(dir) + cLineBreak +
                QStringLiteral("Tato fáze instalace bude přeskočena."));
            return;
        }
        StartAndWait(QStringLiteral("firebird"), QStringLiteral("FireBird.exe"));
    } else if (Sender == labDb || Sender == imgDb) {
        if (!dbVargoVersion.verOld.isEmpty())
            StartAndWait(QStringLiteral("halvern"), QStringLiteral("halvern.exe"));
        else
            StartAndWait(QStringLiteral("dbvargo"), QStringLiteral("setup.exe"));
    } else if (Sender == labVargO || Sender == imgVargo) {
        StartAndWait(QStringLiteral("vargo"), QStringLiteral("setup.exe"));
    }
}

void TfrmMain::btnKonecClick() {
    m_Closing = true;
    close();
    m_Closing = false;
}

void TfrmMain::InstallTerminationHandler() {
    // The window refuses every close but that of "Konec"; a signal closes it the same way.
    QPointer<TfrmMain> self(this);
    DASignals::DA_InstallTerminationHandler([self](int) {
        if (self) self->btnKonecClick();
    });
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    // The window has no close box; only "Konec" ends the program.
    if (m_Closing)
        e->accept();
    else
        e->ignore();
}

}  // namespace pelvant
