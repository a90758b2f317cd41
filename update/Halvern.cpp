#include "Halvern.h"

#include <QApplication>
#include <memory>

#include "DAerror.h"
#include "DAregistry.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "fMain.h"
#include "uUpg.h"

namespace Halvern {

namespace {

int silentExitCode(const TfrmMain& pForm, bool pOk) {
    if (pOk) return cExitOk;
    return pForm.fvTerminated ? cExitNoConnection : cExitUpdateFailed;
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

int Halvern_Run(const QStringList& pArgs) {
    QApplication::setApplicationDisplayName(uUpg::cUpgAppTitle);
    TDARegistry::SetDefaultAdminPassword(Halvern_AdminPassword());
    uUpg::Upg_SetSupportPhone(Halvern_SupportPhone());
    const THalvernCommandLine commandLine = THalvernCommandLine::Parse(pArgs);
    uUpg::Upg_SetUnattended(commandLine.VerySilent());

    // The window connects while it is created.
    auto frmMain = std::make_unique<TfrmMain>(commandLine);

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
            if (commandLine.Confirm && ok)
                RIdiro::DA_BoxInfo(QStringLiteral("Aktualizace databáze byla úspěšně dokončena."));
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
