#include "Halvern.h"

#include <QApplication>
#include <QPointer>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "DAerror.h"
#include "DAlog.h"
#include "DAlogFile.h"
#include "DAnerta.h"
#include "DAregistry.h"
#include "DASignals.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "ZOZore.h"
#include "fMain.h"
#include "uUpg.h"

namespace Halvern {

namespace {

// The exit code of a silent run: 0 only when the database is at the target version
// after the run, whatever the run reported (a missing step script ends the search
// "successfully" after the steps before it). A run that stopped short says once on
// standard error and once in the program's log which version the database stayed at
// and why: where the box of "-i" has said it on standard error already (no display to
// show it on), the log's entry goes to the file alone.
int silentExitCode(const TfrmMain& pForm, bool pOk) {
    if (!pOk && pForm.fvTerminated) return cExitNoConnection;
    const QString line = pOk ? uUpg::Upg_ShortOfTarget(pForm.dbVargo) : uUpg::Upg_Shortfall();
    if (pOk && line.isEmpty()) return cExitOk;
    if (line.isEmpty()) return cExitUpdateFailed;
    const bool boxOnStandardError =
        pOk && pForm.fvCommandLine.Confirm && RIdiro::DA_IsHeadless() && !RIdiro::DA_MessageBoxHook;
    if (boxOnStandardError)
        DAlog::DA_LogToFileOnly(DAlog::lcUpdate(), QtCriticalMsg, line);
    else
        qCCritical(DAlog::lcUpdate).noquote() << line;  // the log's handler writes it to standard error too
    return cExitUpdateFailed;
}

}  // namespace

QString Halvern_AdminPassword() {
    QString stored;
    if (TDARegistry::p_Read(cSettingsKey, QStringLiteral("AdminPassword"), stored) && !stored.isEmpty()) {
        const QString password = ZIRiraz::DA_Decrypt(stored, ZIRiraz::KEY_CONNECTION_PASSWORD);
        if (!password.isEmpty()) return password;
    }
    return TDARegistry::DefaultAdminPassword();  // the setting's default value
}

QString Halvern_SupportPhone() {
    QString phone;
    TDARegistry::p_Read(cSettingsKey, QStringLiteral("SupportPhone"), phone);
    return phone.trimmed();
}

QStringList Halvern_TakeArguments(int pArgc, char** pArgv) {
    QStringList args;
    for (int i = 1; i < pArgc; ++i) args << QString::fromLocal8Bit(pArgv[i]);
    const THalvernCommandLine commandLine = THalvernCommandLine::Parse(args);
    if (!commandLine.Password.isEmpty() && pArgc > 4 && pArgv[4])
        std::memset(pArgv[4], 0, std::strlen(pArgv[4]));
    return args;
}

TDisplayChoice Halvern_DisplayChoice(const QStringList& pArgs) {
    if (RIdiro::DA_DisplayGiven()) return TDisplayChoice::Display;
    const THalvernCommandLine commandLine = THalvernCommandLine::Parse(pArgs);
    return commandLine.Silent() || commandLine.VerySilent() ? TDisplayChoice::Offscreen
                                                            : TDisplayChoice::NoDisplay;
}

QString Halvern_NoDisplayText() {
    const QString unreachable = RIdiro::DA_UnreachableDisplayText();
    if (!unreachable.isEmpty())
        return QStringLiteral("Halvern: %1, okno programu nelze zobrazit. Bez displeje spusťte aktualizaci "
                              "parametrem -vs nebo -s.")
            .arg(unreachable);
    return QStringLiteral(
        "Halvern: není k dispozici žádný displej (proměnné DISPLAY a QT_QPA_PLATFORM nejsou nastaveny), "
        "okno programu nelze zobrazit. Bez displeje spusťte aktualizaci parametrem -vs nebo -s.");
}

int Halvern_Run(const QStringList& pArgs) {
    // The title of the application; window captions stay exactly as the windows set them
    // (a display name would be appended to each of them).
    QApplication::setApplicationName(uUpg::cUpgAppTitle);
    TDARegistry::SetDefaultAdminPassword(Halvern_AdminPassword());
    uUpg::Upg_SetSupportPhone(Halvern_SupportPhone());
    const THalvernCommandLine commandLine = THalvernCommandLine::Parse(pArgs);
    uUpg::Upg_SetUnattended(commandLine.VerySilent());
    // Work folders of stored files that a crashed run left behind.
    TZOZore::ClearAbandonedFolders();

    // SIGTERM and SIGINT: the window closes as by its close button; a running update
    // stops after its current statement.
    QPointer<TfrmMain> window;
    DASignals::DA_ClearTermination();
    DASignals::DA_InstallTerminationHandler([&window, &commandLine](int pSignal) {
        uUpg::Upg_RequestStop();
        if (commandLine.VerySilent())
            std::fprintf(stderr, "Halvern: přijat signál %s, aktualizace skončí po právě prováděném příkazu.\n",
                         pSignal == SIGINT ? "SIGINT" : "SIGTERM");
        if (!window)
            QCoreApplication::exit(0);  // ends the dialogs of the start-up
        else if (!commandLine.VerySilent())
            window->p_CloseOnSignal();  // the hidden window of "-vs" stays until the engine stops
    });
    struct TSignalsBack {
        ~TSignalsBack() { DASignals::DA_RemoveTerminationHandler(); }
    } signalsBack;

    // The window connects while it is created.
    auto frmMain = std::make_unique<TfrmMain>(commandLine);
    window = frmMain.get();
    if (DASignals::DA_TerminationSignal()) {
        // Ended before anything was updated.
        frmMain.reset();
        return commandLine.Silent() || commandLine.VerySilent() ? cExitUpdateFailed : cExitOk;
    }

    if (commandLine.Silent()) {
        int code = cExitUpdateFailed;
        try {
            frmMain->show();
            frmMain->btnStartClick();
            code = silentExitCode(*frmMain, frmMain->fvLastUpgradeOk);
            frmMain->close();
        } catch (...) {
            // The window has told what failed.
        }
        frmMain.reset();
        return code;
    }

    if (commandLine.VerySilent()) {
        int code = cExitUpdateFailed;
        try {
            frmMain->hide();
            const bool ok = frmMain->p_Upgrade();
            if (commandLine.Confirm && ok) frmMain->p_ConfirmOutcome();
            code = silentExitCode(*frmMain, ok);
        } catch (const std::exception& e) {
            RIdiro::DA_MessageBox(DAerror::DA_ExceptionMessage(e), QStringLiteral("Varování"),
                                  RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        }
        frmMain.reset();
        return code;
    }

    if (frmMain->fvTerminated) return cExitNoConnection;
    frmMain->show();
    return QApplication::exec();
}

}  // namespace Halvern
