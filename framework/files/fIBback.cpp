/*
 * Runs a Firebird backup or restore from one fixed-size dialog and shows the progress lines while
 * it works. fvBackup picks the mode; p_Design turns it into captions and visible controls, and
 * p_StackControls closes the gaps left by hidden ones. The action button checks the input, then
 * p_DbZaloha or p_DbObnova runs the job through p_Services and reports its own errors. Progress
 * callbacks process pending events, so the window is disabled during a job and must be enabled
 * again on each way out. The outcome is left in fvSuccess as well as in the dialog's result code.
 */
#include "fIBback.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QTextDocument>
#include <algorithm>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <cstdio>

#include "ActionGuard.h"
#include "DAapp.h"
#include "DAdbtlm.h"
#include "DAdpi.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "RUdurov.h"

// Shared by all objects of the class. When set, exec() calls it in place of the modal loop and
// takes its return value as the result, even where there is no display.
std::function<int(TfrmIBback&)> TfrmIBback::OnExecModal;

namespace {

// Width of the whole window before scaling. The group boxes are cWidth - 16 wide, 8 on each side,
// and what lies inside them is computed from that.
constexpr int cWidth = 470;
constexpr int cGap = 10;
constexpr int cTipHeight = 64;

// Sizes are designed at 96 DPI.
int S(int pValue) {
    return DAdpi::TDpi::PrepoctiDpi(pValue);
}

// The memo of the progress lines shows the last line that came.
void appendLine(QPlainTextEdit* pMemo, const QString& pLine) {
    pMemo->appendPlainText(pLine);
}

// A failed service run as the exception the message boxes translate.
[[noreturn]] void raiseServiceError(const db::ServiceResult& pResult) {
    // Turns a failed result into a throw, so that it ends in the same catch block as an exception
    // raised by the call itself. The codes travel along for the translation of the message.
    throw db::FbError(pResult.errorText, pResult.codes, 0, QString(), QString());
}

}  // namespace

// Builds every control once; later mode changes only relabel, show, hide and move them. Fields
// such as fvBackup or fvServer may still change after construction, because p_Design runs again
// when the window is shown.
TfrmIBback::TfrmIBback(QWidget* pParent) : QDialog(pParent) {
    // A dialog border without border icons, white.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    setModal(true);
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
        setAutoFillBackground(true);
    }
    // Lets a restore overwrite an existing database file. Both kinds need it: the real database
    // normally exists, and the scratch database has a fixed name, so a later run can meet the file
    // of an earlier one.
    fvRestOptions.replace = true;

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(S(8), S(8), S(cWidth - 16), S(80));
    Label1 = new QLabel(QStringLiteral("Název serveru"), GroupBox1);
    Label1->setGeometry(S(12), S(22), S(160), S(20));
    edtServerName = new QLineEdit(GroupBox1);
    edtServerName->setGeometry(S(176), S(20), S(cWidth - 16 - 188), S(22));
    edtServerName->setReadOnly(true);
    Label2 = new QLabel(QStringLiteral("Umístění databáze"), GroupBox1);
    Label2->setGeometry(S(12), S(50), S(160), S(20));
    edtDatabaseFile = new QLineEdit(GroupBox1);
    edtDatabaseFile->setGeometry(S(176), S(48), S(cWidth - 16 - 188), S(22));
    edtDatabaseFile->setReadOnly(true);

    boxFile = new QGroupBox(this);
    Label3 = new QLabel(QStringLiteral("Umístění a název souboru"), boxFile);
    Label3->setGeometry(S(12), S(22), S(160), S(20));
    edtBackupFile = new QLineEdit(boxFile);
    // 28 narrower than the fields above to make room for the button: the field ends at 176 + 238 =
    // 414, the button spans 418 to 442, and 442 is also the right edge of the other fields.
    edtBackupFile->setGeometry(S(176), S(20), S(cWidth - 16 - 188 - 28), S(22));
    btnDlg = new QToolButton(boxFile);
    btnDlg->setGeometry(S(cWidth - 16 - 36), S(19), S(24), S(24));
    btnDlg->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btnDlg->setAutoRaise(true);
    btnDlg->setToolTip(QStringLiteral("Volba zálohovacího adresáře"));
    pnlTip = new QWidget(boxFile);
    auto* tipIcon = new QLabel(pnlTip);
    tipIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    tipIcon->setGeometry(S(0), S(4), S(32), S(32));
    memTip = new QPlainTextEdit(pnlTip);
    memTip->setReadOnly(true);
    memTip->setFrameShape(QFrame::NoFrame);
    memTip->setPlainText(
        QStringLiteral("Cesta k zálohovacímu souboru je vždy lokální. Nalézá se vždy na serveru,\n"
                       "tedy na stejném počítači, kde je umístěn i soubor databáze.\n"
                       "Např.: /var/lib/firebird/3.0/data/dbvargo_zaloha.gbk"));
    {
        // The tip is as high as its wrapped lines, never cut.
        const int memoWidth = S(cWidth - 16 - 24) - S(40);
        const int margin = int(memTip->document()->documentMargin());
        // Measures the wrapped text in a rectangle so high that only its width limits it. The
        // width leaves out the document margin on both sides and 4 pixels of slack; without that
        // the memo could wrap earlier than measured and need another line.
        const int textHeight = memTip->fontMetrics()
                                   .boundingRect(QRect(0, 0, memoWidth - 2 * margin - 4, 100000),
                                                 Qt::TextWordWrap, memTip->toPlainText())
                                   .height();
        // The designed height is the lower limit. At 96 DPI with a margin of 4, a text 60 high
        // gives 60 + 8 + 6 = 74, while one 30 high gives 44 and is raised to 58.
        const int tipHeight = std::max(S(cTipHeight - 6), textHeight + 2 * margin + 6);
        pnlTip->setGeometry(S(12), S(50), S(cWidth - 16 - 24), tipHeight);
        memTip->setGeometry(S(40), S(0), memoWidth, tipHeight);
    }
    // Sized with the tip included, since the tip panel starts out not hidden. p_Design relies on
    // this: hiding the tip takes off its height and S(6), which leaves 50 at 96 DPI.
    boxFile->setGeometry(S(8), S(98), S(cWidth - 16), S(50 + 6) + pnlTip->height());

    boxPrubeh = new QGroupBox(this);
    // The top of 0 is a placeholder here and for the controls below; p_StackControls sets the real
    // one.
    boxPrubeh->setGeometry(S(8), S(0), S(cWidth - 16), S(190));
    boxSilent = new QCheckBox(QStringLiteral("Tichý režim"), boxPrubeh);
    boxSilent->setGeometry(S(12), S(20), S(200), S(20));
    memBackup = new QPlainTextEdit(boxPrubeh);
    memBackup->setReadOnly(true);
    memBackup->setGeometry(S(12), S(44), S(cWidth - 16 - 24), S(136));

    // Each pair of radio buttons needs its own parent box: Qt makes buttons exclusive among
    // siblings, so in a common parent choosing the restore kind would clear the backup/restore
    // choice.
    grbJakaObnova = new QGroupBox(this);
    grbJakaObnova->setGeometry(S(8), S(0), S(cWidth - 16), S(48));
    rbBezpecnaObnova = new QRadioButton(QStringLiteral("Bezpečná obnova"), grbJakaObnova);
    rbBezpecnaObnova->setGeometry(S(12), S(18), S(180), S(22));
    rbBezpecnaObnova->setChecked(true);
    rbRychlaObnova = new QRadioButton(QStringLiteral("Rychlá obnova"), grbJakaObnova);
    rbRychlaObnova->setGeometry(S(200), S(18), S(180), S(22));

    grpBack = new QGroupBox(this);
    grpBack->setGeometry(S(8), S(0), S(cWidth - 16), S(48));
    rbZaloha = new QRadioButton(QStringLiteral("Záloha dat"), grpBack);
    rbZaloha->setGeometry(S(12), S(18), S(180), S(22));
    rbZaloha->setChecked(true);
    rbObnova = new QRadioButton(QStringLiteral("Obnova dat"), grpBack);
    rbObnova->setGeometry(S(200), S(18), S(180), S(22));
    // While hidden it gets no room in the layout, and the mode is what fvBackup says.
    grpBack->setVisible(false);

    chkKontrolaZalohy = new QCheckBox(QStringLiteral("Po dokončení zkontrolovat zálohu"), this);
    chkKontrolaZalohy->setGeometry(S(16), S(0), S(cWidth - 32), S(20));
    chkKontrolaZalohy->setChecked(true);

    btnZaloha = new QPushButton(this);
    btnZaloha->setDefault(true);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);

    guard::connect(DAlog::lcFramework(), btnZaloha, &QPushButton::clicked, this, &TfrmIBback::btnZalohaClick);
    guard::connect(DAlog::lcFramework(), btnStorno, &QPushButton::clicked, this, &TfrmIBback::btnStornoClick);
    guard::connect(DAlog::lcFramework(), btnDlg, &QToolButton::clicked, this, &TfrmIBback::btnDlgClick);
    // Connected to clicked, not toggled: setChecked in p_Design emits no clicked, so setting the
    // buttons from code does not call back into the mode switch.
    for (QRadioButton* rb : {rbZaloha, rbObnova, rbBezpecnaObnova, rbRychlaObnova})
        guard::connect(DAlog::lcFramework(), rb, &QRadioButton::clicked, this, &TfrmIBback::grpBackClick);

    // Default reader of a database's version; it can be replaced or cleared, and p_DbObnova tests
    // for an empty one. The fields are read at the time of the call. With fvServer "srv/3051" the
    // server is "srv" and the port "3051"; without a slash the port is empty.
    OnReadDbVersion = [this](const QString& pPath) {
        // fvServer carries the port already; the reader wants them apart.
        const QString server = fvLocal ? QString() : fvServer.section(QLatin1Char('/'), 0, 0);
        const QString port = fvLocal ? QString() : fvServer.section(QLatin1Char('/'), 1);
        return DAdbtlm::DA_GetDbVersionConnect(pPath, server, port, fvUserName, fvPassword);
    };

    // Must come last, as it touches nearly all the controls made above.
    p_Design();
}

TfrmIBback::~TfrmIBback() = default;

// Path of the trial database, in the same folder as the real one. For "/data/Main.FDB" it is
// "/data/dbreidx.fdb" with pLower and "/data/dbreidx.FDB" without, which are two different files
// on a case-sensitive system. The server part of the name is dropped, since p_Services supplies
// the server.
QString TfrmIBback::p_ScratchDatabase(bool pLower) const {
    QString server, folder, fileName, ext;
    RIdiro::DA_SplitDbName(fvDatabase, server, folder, fileName, ext);
    // The folder keeps its letter case: on this system paths are case-sensitive.
    const QString extension = ext.isEmpty() ? QString() : QLatin1Char('.') + (pLower ? ext.toLower() : ext);
    return folder + QStringLiteral("dbreidx") + extension;
}

void TfrmIBback::p_StackControls() {
    // QRect::bottom() is top + height - 1, hence the + 1. At 96 DPI: 87 + 1 + 10 = 98, the top
    // boxFile was built with.
    int top = GroupBox1->geometry().bottom() + 1 + S(cGap);
    for (QWidget* w : {static_cast<QWidget*>(boxFile), static_cast<QWidget*>(boxPrubeh),
                       static_cast<QWidget*>(grbJakaObnova), static_cast<QWidget*>(grpBack),
                       static_cast<QWidget*>(chkKontrolaZalohy)}) {
        // isHidden, not isVisible: before the window is shown no child counts as visible, so the
        // call from the constructor would skip them all.
        if (w->isHidden()) continue;
        w->move(w->x(), top);
        top += w->height() + S(cGap);
    }
    const int buttonsTop = top;
    btnStorno->setGeometry(S(cWidth - 8 - 90), buttonsTop, S(90), S(28));
    btnZaloha->setGeometry(S(cWidth - 8 - 90 - 8 - 90), buttonsTop, S(90), S(28));
    // The height follows the stacked controls, so every change of visibility or height has to be
    // followed by this method.
    setFixedSize(S(cWidth), buttonsTop + S(28) + S(10));
}

// Applies the mode's enabled states at the end of each p_Design. Modes not named here leave the
// controls as they are.
void TfrmIBback::p_ApplySilentMode() {
    switch (fvSilentMode) {
        case smNormal:
        case smNormalNoProgress:
            edtServerName->setEnabled(true);
            edtDatabaseFile->setEnabled(true);
            edtBackupFile->setEnabled(true);
            grpBack->setEnabled(true);
            // A remote database keeps its backup on the server, where a local file dialog cannot
            // look; the path must be typed.
            btnDlg->setEnabled(fvLocal);
            if (fvSilentMode == smNormalNoProgress) boxSilent->setChecked(true);
            if (isVisible()) btnZaloha->setFocus();
            break;
        case smShowDisabled:
            edtServerName->setEnabled(false);
            edtDatabaseFile->setEnabled(false);
            edtBackupFile->setEnabled(false);
            btnDlg->setEnabled(false);
            grpBack->setEnabled(false);
            if (isVisible()) btnZaloha->setFocus();
            break;
        default:
            break;
    }
}

// Brings the window in line with the current fields. It runs from the constructor, on every show
// and on every mode switch, so each step has to give the same result when repeated.
void TfrmIBback::p_Design() {
    // Makes grpBackClick return at once while the radio buttons are being set here.
    fvDesigning = true;
    setWindowTitle(fvBackup ? QStringLiteral("Záloha dat") : QStringLiteral("Obnova dat ze zálohy"));
    GroupBox1->setTitle(fvBackup ? QStringLiteral("Zálohovaná databáze")
                                 : QStringLiteral("Obnovovaná databáze"));
    boxFile->setTitle(fvBackup ? QStringLiteral("Zálohovací soubor")
                               : QStringLiteral("Soubor pro obnovu databáze"));
    boxPrubeh->setTitle(fvBackup ? QStringLiteral("Průběh zálohování") : QStringLiteral("Průběh obnovy dat"));
    btnZaloha->setText(fvBackup ? QStringLiteral("Zálohovat") : QStringLiteral("Obnovit"));
    edtServerName->setText(fvLocal ? QStringLiteral("Lokální počítač") : fvServer);
    // Filled only while empty, so a path the user typed survives a mode switch. It also means that
    // a later change of fvDatabase or fvBackupFile does not reach a field that already has text.
    if (edtDatabaseFile->text().isEmpty()) edtDatabaseFile->setText(fvDatabase);
    if (edtBackupFile->text().isEmpty()) edtBackupFile->setText(fvBackupFile);

    // The tip on the server's backup path: restore mode of a remote database only.
    const bool tip = !fvBackup && !fvLocal;
    // The height changes only together with the panel's hidden state; adjusting it on every call
    // would shrink or grow the box each time.
    if (!tip && !pnlTip->isHidden()) {
        pnlTip->setVisible(false);
        boxFile->setFixedHeight(boxFile->height() - pnlTip->height() - S(6));
    } else if (tip && pnlTip->isHidden()) {
        pnlTip->setVisible(true);
        boxFile->setFixedHeight(boxFile->height() + pnlTip->height() + S(6));
    }
    grbJakaObnova->setVisible(!fvBackup);
    chkKontrolaZalohy->setVisible(fvBackup);
    p_StackControls();

    rbZaloha->setChecked(fvBackup);
    rbObnova->setChecked(!fvBackup);
    p_ApplySilentMode();
    fvDesigning = false;
}

db::Services TfrmIBback::p_Services() const {
    // A local database goes through the engine of this program, a remote one to its
    // server.
    return db::Services(fvLocal ? QString() : fvServer, fvUserName, fvPassword);
}

void TfrmIBback::p_AddRestoreLines(const QString& pLine) {
    // Comes before the test for blank lines, so that even those give the window a chance to
    // repaint during a long restore.
    QApplication::processEvents();
    if (pLine.trimmed().isEmpty()) return;
    QString line = pLine;
    // The prefix is cut before trimming, as a space may follow it: "gbak: restoring X" becomes
    // "restoring X" and is then translated.
    line.replace(QStringLiteral("gbak:"), QString(), Qt::CaseInsensitive);
    appendLine(memBackup, RUdurov::DA_TranslateGbakText(line.trimmed()));
}

// Makes the backup and, if ticked, proves it by a trial restore. False means that the error has
// already been shown, so the caller adds no message of its own.
bool TfrmIBback::p_DbZaloha() {
    // Progress handling processes events, so a click could otherwise start a second job inside
    // this one.
    setEnabled(false);
    const QString field = edtBackupFile->text();
    // Text in the field wins; an empty field keeps a path set earlier by the caller.
    if (!field.isEmpty() || fvBackupFile.isEmpty()) fvBackupFile = field;
    memBackup->clear();
    const bool verbose = !boxSilent->isChecked();

    // A backup holds the data of its database: it gets no permission bit the
    // database lacks. A file this process writes itself (embedded engine) is created
    // for its owner only before the engine fills it.
    struct stat dbStat {};
    // Known only for a local database that is a regular file. Otherwise the steps on permissions
    // below are skipped, as there is nothing to compare with.
    const bool haveDbMode =
        fvLocal && ::stat(QFile::encodeName(fvDatabase).constData(), &dbStat) == 0 && S_ISREG(dbStat.st_mode);
    // Remembers that the file was made here and did not exist before. The catch block removes only
    // such a file, and only if empty, so an older backup is not deleted after a failed run.
    bool created = false;
    if (haveDbMode && fvServer.isEmpty()) {
        const QByteArray f = QFile::encodeName(fvBackupFile);
        // O_EXCL tells a new file from an existing one, and O_NOFOLLOW refuses a symbolic link as
        // the last part of the path.
        int fd = ::open(f.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        created = fd >= 0;
        // An existing file is opened without O_TRUNC, only to restrict its mode; its content stays
        // until the engine writes to it.
        if (fd < 0) fd = ::open(f.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            ::close(fd);
        }
    }
    // Intersects the backup's mode with the database's, so bits are only ever taken away: 0664
    // against 0640 gives 0640, and a file preset to 0600 stays 0600. Running it twice does no
    // harm.
    const auto narrow = [&] {
        struct stat b {};
        const QByteArray f = QFile::encodeName(fvBackupFile);
        if (haveDbMode && ::stat(f.constData(), &b) == 0 && S_ISREG(b.st_mode))
            ::chmod(f.constData(), b.st_mode & dbStat.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID | S_ISVTX));
    };

    try {
        appendLine(memBackup, QStringLiteral("Záloha databáze"));
        // A copy, so the choice of silent mode does not stay in fvBackOptions.
        db::BackupOptions options = fvBackOptions;
        options.verbose = verbose;
        const db::ServiceResult r =
            p_Services().backup(fvDatabase, fvBackupFile, options, [this](const QString& l) {
                appendLine(memBackup, l);
                QApplication::processEvents();
            });
        narrow();
        if (!r.ok) raiseServiceError(r);
    } catch (const std::exception& e) {
        // Needed here too: the call may have thrown before the first narrow(), and a run that
        // broke off can leave a partly written file that already holds data.
        narrow();
        // An empty file of ours is no backup.
        if (created && QFileInfo(fvBackupFile).size() == 0) QFile::remove(fvBackupFile);
        RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(QStringLiteral("Chyba při záloze databáze!"), e));
        setEnabled(true);
        return false;
    }

    // Restores the new backup into the scratch database, so the real one is not touched. If that
    // fails the method gives false although the backup file exists, and the file is kept.
    if (chkKontrolaZalohy->isChecked()) {
        try {
            appendLine(memBackup, QStringLiteral("Kontrola zálohy databáze"));
            db::RestoreOptions options = fvRestOptions;
            options.verbose = verbose;
            const db::ServiceResult r =
                p_Services().restore(fvBackupFile, p_ScratchDatabase(true), options,
                                     [this](const QString& l) { p_AddRestoreLines(l); });
            if (!r.ok) raiseServiceError(r);
        } catch (const std::exception& e) {
            RIdiro::DA_BoxWarn(
                DAerror::DA_ErrorMessage(QStringLiteral("Chyba při kontrole zálohy databáze!"), e));
            setEnabled(true);
            return false;
        }
    }
    setEnabled(true);
    return true;
}

// Restores the database from the backup file. The careful kind first restores into the scratch
// database, so an unreadable backup fails before the real database is overwritten; the quick kind
// goes straight to the last step. False covers both an error already shown and a No to the version
// question.
bool TfrmIBback::p_DbObnova() {
    setEnabled(false);
    const QString field = edtBackupFile->text();
    if (!field.isEmpty() || fvBackupFile.isEmpty()) fvBackupFile = field;
    memBackup->clear();
    const bool verbose = !boxSilent->isChecked();
    const auto progress = [this](const QString& l) { p_AddRestoreLines(l); };

    try {
        db::RestoreOptions options = fvRestOptions;
        options.verbose = verbose;
        if (rbBezpecnaObnova->isChecked()) {
            appendLine(memBackup, QStringLiteral("Bezpečná obnova databáze"));
            const QString scratch = p_ScratchDatabase(false);
            const db::ServiceResult r = p_Services().restore(fvBackupFile, scratch, options, progress);
            if (!r.ok) raiseServiceError(r);

            QString server, folder, fileName, ext;
            RIdiro::DA_SplitDbName(fvDatabase, server, folder, fileName, ext);
            const QString backupVersion = OnReadDbVersion ? OnReadDbVersion(scratch) : QString();
            const QString dbVersion =
                OnReadDbVersion ? OnReadDbVersion(folder + fileName + QLatin1Char('.') + ext) : QString();
            // A result of 1 is taken as the database being newer than the backup: with 3.2 in
            // place and 3.1 in the backup the user is asked, with equal versions the restore goes
            // on.
            if (RIdiro::DA_CompareVersions(dbVersion, backupVersion) == 1) {
                const QString question =
                    QStringLiteral("Pokoušíte se obnovit ze zálohy databázi verze ") + backupVersion +
                    QStringLiteral(", která je starší než současná verze ") + dbVersion +
                    QStringLiteral(". ") +
                    QStringLiteral("Bez aktualizace databáze nemusí program správně fungovat!\r\n\r\n") +
                    QStringLiteral("Přejete si přesto nyní pokračovat v obnově databáze?");
                if (RIdiro::DA_BoxQuestYesNo(question) != RIdiro::IDYES) {
                    setEnabled(true);
                    return false;
                }
            }
        } else {
            appendLine(memBackup, QStringLiteral("Obnova databáze"));
        }
        // Both kinds end here and read the backup file itself. The scratch database serves only as
        // a trial and is not copied over the real one, so the careful kind restores twice.
        const db::ServiceResult r = p_Services().restore(fvBackupFile, fvDatabase, options, progress);
        if (!r.ok) raiseServiceError(r);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(
            DAerror::DA_ErrorMessage(QStringLiteral("Chyba při obnově databáze ze zálohy!"), e));
        setEnabled(true);
        return false;
    }
    setEnabled(true);
    return true;
}

// Checks the input, asks what must be confirmed, runs the job and closes the dialog. A refused
// check or question returns without done(), so the window stays open for a correction.
void TfrmIBback::btnZalohaClick() {
    btnZaloha->setEnabled(false);
    btnStorno->setEnabled(false);
    // Enables both buttons from its destructor, so every return below is covered, and one added
    // later will be too.
    struct TEnableButtons {
        TfrmIBback* w;
        ~TEnableButtons() {
            w->btnZaloha->setEnabled(true);
            w->btnStorno->setEnabled(true);
        }
    } enableAtEnd{this};
    fvSuccess = false;

    const QString file = edtBackupFile->text();
    if (fvBackup) {
        if (file.isEmpty()) {
            RIdiro::DA_BoxInfo(QStringLiteral("Zadejte cestu k databázi."));
            RIdiro::DA_SafeSetFocus(edtBackupFile);
            return;
        }
        // Looks at the disk only when no server is set; a remote path belongs to the server's file
        // system, and a local file of that name would say nothing about it.
        if (fvServer.isEmpty() && QFileInfo::exists(file)) {
            if (RIdiro::DA_MessageBox(
                    QStringLiteral("Soubor se zálohou databáze již existuje.\r\nPřejete si jej přepsat?"),
                    RIdiro::rsDotaz(),
                    RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2) != RIdiro::IDYES) {
                RIdiro::DA_SafeSetFocus(edtBackupFile);
                return;
            }
        }
        // Compares the first two characters in upper case: "a:\x.gbk" gives "A:" and is refused.
        const QString drive = file.left(2).toUpper();
        if (drive == QLatin1String("A:") || drive == QLatin1String("B:")) {
            RIdiro::DA_BoxInfo(QStringLiteral("Zálohu databáze není možné provést na disketu."));
            RIdiro::DA_SafeSetFocus(edtBackupFile);
            return;
        }
        if (!p_DbZaloha()) {
            done(RIdiro::mrAbort);
            return;
        }
        // Set before the result code is chosen: the mode without the success message closes with
        // mrAbort, so there fvSuccess is what tells success.
        fvSuccess = true;
        if (fvSilentMode == smShowGoNoSuccessInfo) {
            done(RIdiro::mrAbort);
            return;
        }
        RIdiro::DA_BoxInfo(QStringLiteral("Záloha databáze byla úspěšně dokončena."));
        done(RIdiro::mrOk);
        return;
    }

    if (file.isEmpty()) {
        RIdiro::DA_BoxInfo(QStringLiteral("Zadejte cestu k souboru se zálohou databáze."));
        RIdiro::DA_SafeSetFocus(edtBackupFile);
        return;
    }
    if (RIdiro::DA_MessageBox(
            QStringLiteral("Obnovou databáze ze zálohy vracíte databázi do stavu, v jakém byla při jejím "
                           "pořízení.\r\nO všechny změny učiněné od této doby její obnovou přijdete!\r\n\r\n"
                           "Přejete si obnovit databázi ze zálohy?"),
            RIdiro::rsDotaz(),
            RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON1) != RIdiro::IDYES)
        return;
    QString server, folder, dbName, ext;
    RIdiro::DA_SplitDbName(edtDatabaseFile->text(), server, folder, dbName, ext);
    QString bServer, bFolder, backupName, bExt;
    RIdiro::DA_SplitDbName(file, bServer, bFolder, backupName, bExt);
    // The backup's name has to contain the database's name, ignoring case and outer spaces. For
    // "main.fdb" a file "MAIN_zaloha.gbk" passes, while "other.gbk" brings up the question, with
    // No as the default button. An empty database name is contained in every name and asks
    // nothing.
    if (!backupName.toLower().trimmed().contains(dbName.toLower().trimmed())) {
        if (RIdiro::DA_MessageBox(
                QStringLiteral(
                    "Název zálohovacího souboru neodpovídá názvu hlavní databáze!\r\nHrozí nebezpečí, že "
                    "ze zálohy obnovíte nesprávnou databázi.\r\n\r\nOpravdu si přejete obnovit "
                    "databázi?"),
                RIdiro::rsDotaz(),
                RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2) != RIdiro::IDYES)
            return;
    }
    if (p_DbObnova()) {
        fvSuccess = true;
        RIdiro::DA_BoxInfo(QStringLiteral("Obnova databáze ze zálohy byla úspěšně dokončena."));
        done(RIdiro::mrOk);
    } else {
        done(RIdiro::mrAbort);
    }
}

void TfrmIBback::btnStornoClick() {
    done(RIdiro::mrCancel);
}

void TfrmIBback::btnDlgClick() {
    const QString current = edtBackupFile->text();
    QString dir = current.isEmpty() ? QString() : QFileInfo(current).path();
    // A bare file name such as "a.gbk" has the path ".", which says nothing about where to start.
    // The search then falls back to fvInitialDir, and after that to the folder of the database.
    if (current.isEmpty() || dir == QLatin1String(".")) dir.clear();
    if (dir.isEmpty()) dir = fvInitialDir;
    if (dir.isEmpty()) dir = QFileInfo(edtDatabaseFile->text()).path();
    const QString name = QFileInfo(current).fileName();

    QString chosen;
    // When set, the hook replaces the file dialog; an empty string from it counts as a cancelled
    // choice.
    if (OnSelectFile) {
        chosen = OnSelectFile(dir, name);
    } else {
        QFileDialog dlg(this, QString(), dir);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setNameFilter(QStringLiteral("Zálohovací soubor FIREBIRD (*.gbk *.ibk *.fbk)"));
        // A name typed without a suffix gets this one: "zaloha" becomes "zaloha.gbk".
        dlg.setDefaultSuffix(QStringLiteral("gbk"));
        dlg.selectFile(name);
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            chosen = dlg.selectedFiles().first();
    }
    // Cancelling leaves the path already in the field.
    if (!chosen.isEmpty()) edtBackupFile->setText(chosen);
}

// Also called for the two restore kinds, where it only repeats p_Design with the same mode.
void TfrmIBback::grpBackClick() {
    if (fvDesigning || !isVisible()) return;
    fvBackup = rbZaloha->isChecked();
    p_Design();
}

int TfrmIBback::exec() {
    if (OnExecModal) {
        // No show event comes on this path, so the controls are brought up to date here.
        p_Design();
        const int r = OnExecModal(*this);
        // Keeps result() equal to the returned value, as done() would after a real modal run.
        setResult(r);
        return r;
    }
    // Tested after the hook, so that a replaced exec still works without a display. Otherwise the
    // call counts as cancelled instead of waiting for a window nobody can see.
    if (RIdiro::DA_IsHeadless()) {
        std::fprintf(stderr, "%s: bez displeje nelze okno zobrazit, zrušeno.\n",
                     windowTitle().toUtf8().constData());
        setResult(RIdiro::mrCancel);
        return RIdiro::mrCancel;
    }
    DAapp::CenterOnMainForm(this);
    return QDialog::exec();
}

void TfrmIBback::showEvent(QShowEvent* e) {
    // Picks up fields the caller set between construction and showing, before the base class
    // handles the event.
    p_Design();
    QDialog::showEvent(e);
}

void TfrmIBback::keyPressEvent(QKeyEvent* e) {
    // Escape is Storno, also while the window answers its own modal result.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // QDialog's own handling would close with its Rejected code; going through Storno gives
        // mrCancel, the same result as the button. Other keys, Enter for the default button
        // included, are left to QDialog.
        btnStornoClick();
        return;
    }
    QDialog::keyPressEvent(e);
}
