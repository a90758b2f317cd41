#include "fMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

#include "ABitBtn.h"
#include "ASpeedButton.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAdpi.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAnerta.h"
#include "DAregistry.h"
#include "DASignals.h"
#include "DAserver.h"
#include "RIdiro.h"
#include "fIBServer.h"
#include "dTlmImgList.h"
#include "fDADbLogin.h"

namespace {

constexpr int cImgSettings = 11;  // imgList16: program options
constexpr int cImgStart = 43;     // imgList16: OK
constexpr int cImgEnd = 20;       // imgList16: end

int S(int pValue) {
    return DAdpi::TDpi::PrepoctiDpi(pValue);
}

// The maker's mark: a green tile with a white "T".
QPixmap logoPixmap() {
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1E, 0x6B, 0x3A));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 7, 18, 5));
    p.drawRect(QRectF(13.5, 7, 5, 19));
    return pix;
}

}  // namespace

// --- Command line ----------------------------------------------------------------

THalvernCommandLine THalvernCommandLine::Parse(const QStringList& pArgs) {
    THalvernCommandLine c;
    const auto arg = [&pArgs](int i) { return i < pArgs.size() ? pArgs.at(i) : QString(); };
    c.First = arg(0);
    c.Confirm = arg(1) == QLatin1String("-i");
    if (!c.Silent() && !c.VerySilent() && !arg(1).isEmpty() && arg(1) != QLatin1String("-i")) {
        c.DbPath = arg(1);
        if (!arg(2).isEmpty()) c.UserName = arg(2);
        if (!arg(3).isEmpty()) c.Password = arg(3);
    }
    return c;
}

// --- Animation -------------------------------------------------------------------

TAnimate::TAnimate(QWidget* pParent) : QWidget(pParent) {
    fvTimer = new QTimer(this);
    fvTimer->setInterval(60);
    guard::connect(DAlog::lcUpdate(), fvTimer, &QTimer::timeout, this, [this] {
        fvFrame = (fvFrame + 1) % (cStopFrame + 1);
        update();
    });
}

void TAnimate::SetActive(bool pActive) {
    fvActive = pActive;
    if (pActive) {
        fvFrame = 0;
        fvTimer->start();
    } else {
        fvTimer->stop();
        fvFrame = cStopFrame;
    }
    update();
}

void TAnimate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = height();
    const int w = width();
    const QColor folder(0xE8, 0xB8, 0x3A);
    const auto drawFolder = [&](qreal x) {
        QPainterPath path;
        const qreal top = h * 0.35, fw = h * 0.9, fh = h * 0.55;
        path.moveTo(x, top);
        path.lineTo(x + fw * 0.35, top);
        path.lineTo(x + fw * 0.45, top + fh * 0.15);
        path.lineTo(x + fw, top + fh * 0.15);
        path.lineTo(x + fw, top + fh);
        path.lineTo(x, top + fh);
        path.closeSubpath();
        p.setPen(QPen(folder.darker(140), 1));
        p.setBrush(folder);
        p.drawPath(path);
    };
    drawFolder(4);
    drawFolder(w - h * 0.9 - 4);

    // The sheet on its arc from the left folder to the right one.
    const qreal t = qreal(fvFrame) / cStopFrame;
    const qreal startX = 4 + h * 0.25, endX = w - h * 0.9 - 4 + h * 0.25;
    const qreal x = startX + (endX - startX) * t;
    const qreal y = h * 0.40 - std::sin(t * 3.14159265) * h * 0.35;
    if (fvActive) {
        p.setPen(QPen(Qt::darkGray, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x, y, h * 0.32, h * 0.4));
        p.setPen(QPen(QColor(0x60, 0x80, 0xC0), 1));
        for (int i = 1; i <= 3; ++i)
            p.drawLine(QPointF(x + 3, y + i * h * 0.09), QPointF(x + h * 0.32 - 3, y + i * h * 0.09));
    }
}

// --- Main window -----------------------------------------------------------------

TfrmMain::TfrmMain(const THalvernCommandLine& pCommandLine, QWidget* pParent)
    : QMainWindow(pParent), fvCommandLine(pCommandLine) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    TdmTlmImgList* images = dTlmImgList::dmTlmImgList();

    auto* central = new QWidget(this);
    setCentralWidget(central);

    boxDb = new QGroupBox(QStringLiteral(" Nastavení databáze"), central);
    boxDb->setGeometry(S(8), S(6), S(605), S(84));
    Label3 = new QLabel(QStringLiteral("Umístění"), boxDb);
    Label3->setGeometry(S(12), S(24), S(60), S(20));
    edtDb = new QLineEdit(boxDb);
    edtDb->setGeometry(S(76), S(22), S(410), S(22));
    edtDb->setReadOnly(true);
    {
        QPalette pal = edtDb->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        edtDb->setPalette(pal);
    }
    Label3->setBuddy(edtDb);
    Label4 = new QLabel(QStringLiteral("Verze"), boxDb);
    Label4->setGeometry(S(12), S(54), S(60), S(20));
    edtDbVer = new QLineEdit(boxDb);
    edtDbVer->setGeometry(S(76), S(52), S(100), S(22));
    edtDbVer->setReadOnly(true);
    edtDbVer->setAlignment(Qt::AlignCenter);
    Label4->setBuddy(edtDbVer);
    btnDbSet = new TASpeedButton(boxDb);
    btnDbSet->setGeometry(S(496), S(20), S(98), S(56));
    btnDbSet->SetImages(images->imgList16);
    btnDbSet->SetImageIndex(cImgSettings);
    btnDbSet->SetLayout(TButtonLayout::blGlyphTop);
    btnDbSet->SetCaption(QStringLiteral("&Nastavení"));
    btnDbSet->SetFlat(true);
    btnDbSet->Loaded();
    btnDbSet->setToolTip(QStringLiteral("Nastavení databáze"));

    labVer = new QLabel(QStringLiteral("verze"), central);
    labVer->setGeometry(S(393), S(94), S(220), S(16));
    labVer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    aniMain = new TAnimate(central);
    aniMain->setGeometry(S(180), S(104), S(260), S(56));
    aniMain->setVisible(false);

    labTest = new QLabel(QStringLiteral("TESTOVACÍ VERZE"), central);
    labTest->setGeometry(S(12), S(118), S(160), S(20));
    {
        QFont f = labTest->font();
        f.setBold(true);
        labTest->setFont(f);
        QPalette pal = labTest->palette();
        pal.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0xFF));
        labTest->setPalette(pal);
    }

    labStav = new QLabel(QStringLiteral("... probíhá probíhání ..."), central);
    labStav->setGeometry(S(12), S(166), S(597), S(18));
    labStav->setFixedWidth(S(597));
    pbMain = new QProgressBar(central);
    pbMain->setGeometry(S(12), S(188), S(597), S(18));
    pbMain->setTextVisible(false);
    pbMain->setRange(0, 100);
    pbMain->setValue(0);

    imgTlm = new QLabel(central);
    imgTlm->setGeometry(S(12), S(222), S(32), S(32));
    imgTlm->setPixmap(logoPixmap());

    btnStart = new TABitBtn(QStringLiteral("&Start"), central);
    btnStart->setGeometry(S(420), S(222), S(92), S(30));
    btnStart->SetImages(images->imgList16);
    btnStart->SetImageIndex(cImgStart);
    btnStart->Loaded();
    {
        QFont f = btnStart->font();
        f.setBold(true);
        btnStart->setFont(f);
    }
    btnKonec = new TABitBtn(QStringLiteral("&Konec"), central);
    btnKonec->setGeometry(S(520), S(222), S(92), S(30));
    btnKonec->SetImages(images->imgList16);
    btnKonec->SetImageIndex(cImgEnd);
    btnKonec->Loaded();

    sbMain = new QStatusBar(this);
    setStatusBar(sbMain);
    sbMain->setSizeGripEnabled(false);
    sbPanel0 = new QLabel(sbMain);
    sbPanel0->setFixedWidth(S(400));
    sbPanel1 = new QLabel(sbMain);
    sbPanel1->setMinimumWidth(S(50));
    sbPanel1->setAlignment(Qt::AlignCenter);
    sbMain->addWidget(sbPanel0);
    sbMain->addWidget(sbPanel1, 1);

    // Client size of the window, the status bar included.
    setFixedSize(S(621), S(304));

    // The database with its built-in parameters.
    fvDb = std::make_unique<db::Database>();
    dbVargo = fvDb.get();
    dbVargo->setSqlDialect(3);
    dbVargo->setParams({QStringLiteral("lc_ctype=WIN1250"), QStringLiteral("user_name=SYSDBA"),
                        QStringLiteral("password=") + TDARegistry::DefaultAdminPassword()});
    trVargo = dbVargo->defaultTransaction();
    dbVargo->afterConnect = [this](db::Database&) { dbVargoAfterConnect(); };
    fvQryUpd = std::make_unique<db::Query>(trVargo);
    qryUpd = fvQryUpd.get();

    guard::connect(DAlog::lcUpdate(), btnStart, &QPushButton::clicked, this, &TfrmMain::btnStartClick);
    guard::connect(DAlog::lcUpdate(), btnKonec, &QPushButton::clicked, this, &TfrmMain::btnKonecClick);
    guard::connect(DAlog::lcUpdate(), btnDbSet, &QToolButton::clicked, this, &TfrmMain::btnDbNastavClick);

    // The window sees the keys before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    DAapp::SetMainForm(this);
    uUpg::Upg_SetHost(this);
    FormCreate();
}

TfrmMain::~TfrmMain() {
    uUpg::Upg_SetHost(nullptr);
    dbVargo->afterConnect = nullptr;
    qryUpd->close();
    fvQryUpd.reset();
    try {
        if (dbVargo->connected()) dbVargo->close();
    } catch (...) {
        // A destructor raises nothing.
    }
}

void TfrmMain::p_Terminate() {
    fvTerminated = true;
    QCoreApplication::quit();
}

void TfrmMain::p_OpenDb() {
    if (dbVargo->connected()) return;
    DA_DbLoginPrompt(dbVargo);
    dbVargo->open();
}

void TfrmMain::p_CloseOnSignal() {
    if (fvRunning) {
        fvCloseWhenIdle = true;  // the engine stops after its statement; closed then
        return;
    }
    QTimer::singleShot(0, this, guard::wrap(this, DAlog::lcUpdate(), [this] { close(); }));
}

void TfrmMain::FormCreate() {
    fvRunning = false;
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
        centralWidget()->setAutoFillBackground(true);
        centralWidget()->setPalette(pal);
    }
    labTest->setVisible(false);
    fvMinVersion = uUpg::Upg_VersionToInt(uUpg::cUpgMinVersion);
    dbVargo->afterDisconnect = nullptr;

    fvProgramDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    fvLogDir = uUpg::Upg_LogDir();
    uUpg::Upg_CreateLogDir();

    labStav->clear();
    labVer->setText(QStringLiteral("verze %1")
                        .arg(RIdiro::DA_GetFileVersionText(QCoreApplication::applicationFilePath(), 4)));
    setWindowTitle(QStringLiteral("Aktualizace databáze %1 na verzi %2")
                       .arg(uUpg::cUpgDbFileName.toUpper(), uUpg::cUpgTargetVersion));

    // Connection source: the command line, else the stored settings.
    if (!fvCommandLine.DbPath.isEmpty()) {
        dbVargo->setDatabaseName(fvCommandLine.DbPath);
        if (!fvCommandLine.UserName.isEmpty()) {
            dbVargo->setParam(QStringLiteral("user_name"), fvCommandLine.UserName);
            if (!fvCommandLine.Password.isEmpty())
                dbVargo->setParam(QStringLiteral("password"), fvCommandLine.Password);
        } else {
            dbVargo->setLoginPrompt(true);
        }
    } else {
        DAnerta::DA_ReadDbSettings(dbVargo, nullptr, uUpg::cUpgIniSection, uUpg::cUpgRegKey);
    }

    // First attempt: a failure offers the connection dialog, whose settings are stored.
    // Without a display nobody can answer the dialog (it is cancelled at once): the
    // server's reason is told once, and the dialog is not tried twice.
    const bool headless = RIdiro::DA_IsHeadless() && !TfrmIBServer::OnExecModal;
    bool reasonTold = false;
    const auto tellReason = [&](const std::exception& e) {
        if (!headless || reasonTold) return;
        reasonTold = true;
        RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(
            QStringLiteral("Připojení k databázi %1 se nepodařilo.").arg(dbVargo->databaseName()), e));
    };
    bool dialogShown = false;
    try {
        p_OpenDb();
    } catch (const std::exception& e) {
        tellReason(e);
        dialogShown = true;
        if (DAserver::DA_ShowServerSettings(dbVargo, true)) {
            try {
                p_OpenDb();
                DAnerta::DA_WriteDbSettings(dbVargo, nullptr, uUpg::cUpgIniSection, uUpg::cUpgRegKey);
            } catch (const std::exception& e) {
                RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(QStringLiteral("Chyba nastavení databáze!"), e));
            }
        }
    }

    // Second attempt: without a usable connection the program ends.
    if (dbVargo->databaseName().isEmpty()) {
        RIdiro::DA_BoxWarn(
            QStringLiteral("Není nastavené připojení k hlavní databázi (soubor Dbvargo.idb)!\r\n\r\nObvyklé "
                           "umístění u nesíťové instalace je:\r\n") +
            p_UsualDbPath());
        if ((headless && dialogShown) || !DAserver::DA_ShowServerSettings(dbVargo, true)) {
            p_Terminate();
            return;
        }
    }
    try {
        p_OpenDb();
    } catch (const std::exception& e) {
        tellReason(e);
        // The dialog without a display was cancelled already.
        if (headless || !DAserver::DA_ShowServerSettings(dbVargo, true)) {
            p_Terminate();
            return;
        }
        try {
            p_OpenDb();
        } catch (const std::exception& e) {
            RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(
                QStringLiteral("Chyba připojení k hlavní databázi!\r\nProgram bude ukončen."), e));
            p_Terminate();
            return;
        }
    }
    p_Db_AfterConnect();
}

void TfrmMain::p_Db_AfterConnect() {
    // A yearly archive database is switched to its main database.
    quint16 year = 0;
    if (trVargo->active() && RIdiro::DA_IsArchiveDb(dbVargo->databaseName(), year)) {
        try {
            dbVargo->close();
            dbVargo->setDatabaseName(RIdiro::DA_ArchiveDbToMainDb(dbVargo->databaseName()));
            dbVargo->open();
        } catch (...) {
            // reported below: the transaction is not active
        }
        if (!trVargo->active()) {
            RIdiro::DA_BoxWarn(QStringLiteral(
                "Chyba při změně nastavení databáze z archivní na hlavní!\r\nProgram bude ukončen."));
            p_Terminate();
        }
    }

    QString version;
    try {
        version = DAnerta::DA_GetDbVersion(dbVargo);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcUpdate(), QStringLiteral("Verzi databáze nelze přečíst"));
        // A database without the parameter table has no version either.
        version.clear();
    }
    fvVersion = version;
    edtDb->setText(dbVargo->databaseName());
    if (version.isEmpty()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Nepodařilo se zjistit verzi databáze!"));
        return;
    }

    edtDbVer->setText(version);
    sbPanel0->setText(QStringLiteral(" %1 (verze %2)").arg(dbVargo->databaseName(), version));
    sbPanel1->setText(QStringLiteral("uživatel: ") + DAserver::DA_GetConnectedUser(dbVargo));
    repaint();

    try {
        const int number = uUpg::Upg_VersionToInt(version);
        if (number >= fvMinVersion && uUpg::Upg_VersionToInt(uUpg::cUpgTargetVersion) >= number &&
            !aniMain->Active())
            btnStart->setEnabled(true);
    } catch (const std::exception& e) {
        // An interrupted update says so, and which backup to restore.
        const QString marker = uUpg::Upg_MarkerText(dbVargo, version);
        RIdiro::DA_BoxWarn(marker.isEmpty()
                               ? DAerror::DA_ErrorMessage(QStringLiteral("Chyba při kontrole verze databáze!"), e)
                               : QStringLiteral("Chyba při kontrole verze databáze!\r\n\r\n") + marker);
        return;
    }

    if (trVargo->active()) {
        try {
            DAnerta::DA_WriteDbSettings(dbVargo, nullptr, uUpg::cUpgIniSection, uUpg::cUpgRegKey);
        } catch (const std::exception& e) {
            RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(QStringLiteral("Chyba nastavení databáze!"), e));
        }
    } else {
        RIdiro::DA_BoxWarn(QStringLiteral("Není nastavena databáze!\r\nProgram bude ukončen."));
        p_Terminate();
    }
}

QString TfrmMain::p_UsualDbPath() {
    // The product folder of an installation (the product key's RootDirectory), else the
    // usual one.
    QString root;
    TDARegistry::p_Read(QStringLiteral("\\Software\\TOLMARK\\VARGO"), QStringLiteral("RootDirectory"), root);
    root = root.trimmed();
    if (root.isEmpty()) return QStringLiteral("/opt/TOLMARK/VARGO/DBvargo/Dbvargo.idb");
    while (root.size() > 1 && (root.endsWith(QLatin1Char('/')) || root.endsWith(QLatin1Char('\\')))) root.chop(1);
    return root + QStringLiteral("/DBvargo/Dbvargo.idb");
}

bool TfrmMain::p_Aktualizuj() {
    return uUpg::Upg_Aktualizuj(dbVargo, fvVersion);
}

void TfrmMain::p_ConfirmOutcome() {
    const QString shortOf = uUpg::Upg_ShortOfTarget(dbVargo);
    if (shortOf.isEmpty())
        RIdiro::DA_BoxInfo(QStringLiteral("Aktualizace databáze byla úspěšně dokončena."));
    else
        RIdiro::DA_BoxWarn(shortOf);
}

bool TfrmMain::p_Upgrade() {
    const bool ok = p_Aktualizuj();
    fvLastUpgradeOk = ok;
    if (ok) p_Db_AfterConnect();
    return ok;
}

void TfrmMain::btnStartClick() {
    fvRunning = true;
    struct TRunningGuard {
        bool& flag;
        ~TRunningGuard() { flag = false; }
    } guard{fvRunning};
    fvLastUpgradeOk = false;
    try {
        repaint();
        QApplication::processEvents();
        aniMain->setVisible(true);
        aniMain->SetActive(true);
        btnDbSet->setEnabled(false);
        btnKonec->setEnabled(false);
        btnStart->setEnabled(false);

        bool ok = false;
        try {
            ok = p_Upgrade();
        } catch (...) {
            aniMain->SetActive(false);
            aniMain->setVisible(false);
            btnKonec->setEnabled(true);
            btnDbSet->setEnabled(true);
            if (btnKonec->isVisible()) btnKonec->setFocus();
            pbMain->setValue(0);
            throw;
        }
        aniMain->SetActive(false);
        aniMain->setVisible(false);
        btnKonec->setEnabled(true);
        btnDbSet->setEnabled(true);
        if (btnKonec->isVisible()) btnKonec->setFocus();
        // A finished update leaves the bar full; one that failed, empty.
        pbMain->setValue(ok ? pbMain->maximum() : 0);

        if (fvCommandLine.Confirm && ok) p_ConfirmOutcome();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(DAerror::DA_ExceptionMessage(e));
    }
    if (fvCloseWhenIdle) {
        fvCloseWhenIdle = false;
        fvRunning = false;
        QTimer::singleShot(0, this, guard::wrap(this, DAlog::lcUpdate(), [this] { close(); }));
    }
}

void TfrmMain::btnDbNastavClick() {
    if (fvRunning) return;
    try {
        if (!DAserver::DA_ShowServerSettings(dbVargo, true)) return;
        sbPanel0->setText(QStringLiteral("Probíhá připojení k databázi ..."));
        repaint();
        p_OpenDb();
        p_Db_AfterConnect();
        repaint();
    } catch (const std::exception& e) {
        sbPanel0->setText(QStringLiteral("Není připojena databáze!"));
        repaint();
        RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(QStringLiteral("Nepodařilo se připojit k databázi!"), e));
    }
}

void TfrmMain::btnKonecClick() {
    close();
}

bool TfrmMain::FormCloseQuery() {
    if (fvRunning) {
        RIdiro::DA_BoxInfo(QStringLiteral("V průběhu aktualizace nelze ukončit program!"));
        return false;
    }
    return true;
}

void TfrmMain::FormClose() {
    labStav->setText(QStringLiteral("Probíhá ukončování programu ..."));
    QFont f = labStav->font();
    f.setBold(true);
    labStav->setFont(f);
    QPalette pal = labStav->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    labStav->setPalette(pal);
    repaint();
    QApplication::processEvents();
    try {
        if (trVargo->active()) trVargo->rollback();
    } catch (...) {
        // After the failure shown above.
    }
    QApplication::processEvents();
    try {
        if (dbVargo->connected()) dbVargo->close();
    } catch (...) {
        // After the failure shown above.
    }
    QApplication::processEvents();
}

void TfrmMain::dbVargoAfterConnect() {
    // The Firebird client has put its own signal handlers in place of the program's.
    DASignals::DA_ReinstallTerminationSignals();
    // Left open: the program works in it from the connection on.
    if (!trVargo->active()) trVargo->start();
    DAserver::DA_Db_AfterConnect(dbVargo);
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    if (!fvClosed) {
        fvClosed = true;
        FormClose();
    }
    e->accept();
}

void TfrmMain::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

bool TfrmMain::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == this) {
            close();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// --- The engine's view --------------------------------------------------------------

void TfrmMain::p_SetStatus(const QString& pText) {
    labStav->setText(pText);
    labStav->repaint();
}

bool TfrmMain::p_StatusShown() const {
    return labStav->isVisible();
}

int TfrmMain::p_StatusWidth() const {
    return labStav->width();
}

int TfrmMain::p_TextWidth(const QString& pText) const {
    if (!fvMetrics || fvMetricsFont != font()) {
        fvMetricsFont = font();
        fvMetrics = std::make_unique<QFontMetrics>(fvMetricsFont);
    }
    return fvMetrics->horizontalAdvance(pText);
}

void TfrmMain::p_SetProgressMax(int pMax) {
    pbMain->setMaximum(pMax);
}

void TfrmMain::p_SetProgress(int pPosition) {
    // The bar ignores values outside its range: the last line ends it at the maximum.
    pbMain->setValue(qBound(pbMain->minimum(), pPosition, pbMain->maximum()));
}

void TfrmMain::p_Repaint() {
    if (isVisible()) repaint();
}

void TfrmMain::p_ProcessMessages() {
    // A hidden window ("-vs") has nothing to repaint: its events (a close request, a
    // timer) are let through every 20 ms, not before every statement.
    if (!isVisible()) {
        if (fvEventsTimer.isValid() && fvEventsTimer.elapsed() < 20) return;
        fvEventsTimer.start();
    }
    QApplication::processEvents();
}

db::Query* TfrmMain::p_QryUpd() {
    return qryUpd;
}
