#include "DAserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QThread>

#include "DAServices.h"
#include "DAapp.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAregistry.h"
#include "DIdedi.h"
#include "Db.h"
#include "IniFile.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "ZIRiraz.h"

namespace DAserver {

namespace {

const QString cNotRunning = QStringLiteral(
    "Připojení k databázi se nepodařilo.\r\nNa počítači, na kterém je umístěna databáze, "
    "pravděpodobně není spuštěn FireBird server.");
const QString cNotInstalled = QStringLiteral(
    "Připojení k databázi se nepodařilo.\r\nNa počítači, na kterém je umístěna databáze, "
    "pravděpodobně není nainstalován FireBird server.");

bool contains(const QString& pText, const char* pFragment) {
    return pText.contains(QLatin1String(pFragment), Qt::CaseInsensitive);
}

// The connection string the failure belongs to: what the dialog's edits say when
// they are given, else the database's own.
QString failedConnection(db::Database* pDb, QLineEdit* pServerEdit, QLineEdit* pDatabaseEdit) {
    if (pServerEdit || pDatabaseEdit) {
        const QString server = pServerEdit ? pServerEdit->text().trimmed() : QString();
        const QString path = pDatabaseEdit ? pDatabaseEdit->text() : (pDb ? pDb->databaseFile() : QString());
        return server.isEmpty() ? path : server + QLatin1Char(':') + path;
    }
    return pDb ? pDb->databaseName() : QString();
}

// A service unit state read through the service manager; ser_STOPPED when the unit is
// unknown (pKnown false then).
DAServices::TServiceState unitState(const QString& pUnit, bool& pKnown) {
    DAServices::TServices services;
    DAServices::TService service;
    pKnown = services.ReadServices() && services.ServiceInstalled(pUnit, service);
    return pKnown ? service.ServiceState : DAServices::ser_STOPPED;
}

}  // namespace

bool DA_ShowConnectError(const std::exception& pE, db::Database* pDb, QLineEdit* pServerEdit,
                         bool& pServiceTried, QLineEdit* pDatabaseEdit) {
    pServiceTried = false;
    const QString server = pServerEdit ? pServerEdit->text() : QString();
    const QString databaseText = pDatabaseEdit ? pDatabaseEdit->text() : QString();

    if (RUdurov::DA_CheckFirebirdRunning(failedConnection(pDb, pServerEdit, pDatabaseEdit))) return false;

    const QString message = DAerror::DA_ExceptionMessage(pE);
    if (contains(message, "Error while trying to open file")) {
        RIdiro::DA_BoxWarn(
            QStringLiteral("Připojení k databázi se nepodařilo.\r\nZadaná cesta k databázi není "
                           "platná.\r\nNázev serveru: %1\r\nCesta k databázi: %2")
                .arg(server.isEmpty() ? QStringLiteral("localhost") : server, databaseText));
    } else if (contains(message, "Unsuccessful execution caused by an unavailable resource")) {
        if (!server.isEmpty()) {
            RIdiro::DA_BoxWarn(cNotRunning);
            return false;
        }
        const bool connected = DA_StartServerAndConnect(pDb);
        pServiceTried = true;
        if (!connected) RIdiro::DA_BoxWarn(cNotRunning);
        return connected;
    } else if (contains(message, "user name and password are not defined")) {
        RIdiro::DA_BoxWarn(QStringLiteral("Přihlašovací jméno nebo heslo nejsou správné."));
    } else if (contains(message, "load library") || (contains(message, "Code") && contains(message, "126"))) {
        RIdiro::DA_BoxWarn(cNotInstalled);
    } else if (contains(message, "is not a valid database")) {
        RIdiro::DA_BoxWarn(
            QStringLiteral("Připojení k databázi se nepodařilo.\r\nZvolený soubor není platný "
                           "databázový soubor pro FireBird server!"));
    } else if (contains(message, "Unsupported on-disk structure")) {
        RIdiro::DA_BoxWarn(QStringLiteral("Připojení k databázi se nepodařilo.\r\n\r\n") +
                           QStringLiteral("Databáze %1 byla vytvořena nebo reindexována s novější verzí "
                                          "FireBird.\r\nPřeinstalujte server FireBird.")
                               .arg(pDb ? pDb->databaseName() : QString()));
    } else if (contains(message, "operation aborted")) {
        RIdiro::DA_BoxWarn(QStringLiteral(
            "Snažíte se připojit k databázi, která je umístěna na jiném počítači (není lokální). Pro správné "
            "fungování zvolte ve Firebird server nastavení připojení ke Vzdálenému počítači se správnou "
            "cestou k "
            "databázi. V případě problému kontaktujte svého správce sítě."));
    } else if (contains(message, "not found")) {
        RIdiro::DA_BoxWarn(cNotInstalled);
    } else {
        const QString userText = DAerror::DA_GetExceptionText(pE);
        if (userText.contains(QStringLiteral("Věta je uzamčena")))
            RIdiro::DA_BoxError(
                QStringLiteral("Přihlašovací jméno a heslo nejsou definovány v seznamu uživatelů. "
                               "Kontaktujte správce databáze!"));
        else
            RIdiro::DA_BoxError(userText);
    }
    return false;
}

bool DA_StartServerAndConnect(db::Database* pDb) {
    try {
        if (!DA_StartService(QString(), cFirebirdGuardianService))
            DA_StartService(QString(), cFirebirdServerService);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Službu serveru Firebird nelze spustit"));
    }
    if (!pDb) return false;
    try {
        if (pDb->connected()) return false;
        pDb->open();
        // Left open: the connected database is handed over with its transaction running.
        if (db::Transaction* t = pDb->defaultTransaction(); t && !t->active()) t->start();
        return pDb->connected();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Databázi nelze připojit"));
        return false;
    }
}

bool DA_StartService(const QString& pMachine, const QString& pServiceName) {
    // Only this computer's service manager can be addressed.
    if (!pMachine.trimmed().isEmpty()) return false;
    // Both Firebird instance names stand for the server's systemd unit.
    QString unit = pServiceName;
    if (pServiceName.compare(cFirebirdGuardianService, Qt::CaseInsensitive) == 0 ||
        pServiceName.compare(cFirebirdServerService, Qt::CaseInsensitive) == 0)
        unit = DAServices::cFirebirdServiceName;

    bool known = false;
    DAServices::TServiceState state = unitState(unit, known);
    if (!known) return false;  // the service cannot be opened
    if (state == DAServices::ser_RUNNING) return true;

    QProcess start;
    start.start(DAServices::TServices::SystemctlProgram(),
                {QStringLiteral("--no-ask-password"), QStringLiteral("start"), unit});
    bool started = start.waitForStarted(5000) && start.waitForFinished(60000) &&
                   start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0;
    if (started) {
        // Wait while the service reports that it is starting, as its wait hint asks.
        QElapsedTimer timer;
        timer.start();
        while (state != DAServices::ser_RUNNING && timer.elapsed() < 30000) {
            state = unitState(unit, known);
            if (!known || (state != DAServices::ser_START_PENDING && state != DAServices::ser_RUNNING)) break;
            if (state != DAServices::ser_RUNNING) QThread::msleep(250);
        }
    }
    return true;
}

void DA_Db_AfterConnect(db::Database* pDb) {
    if (!pDb || !pDb->connected()) return;
    QString text, version, majorMinor;
    DA_GetFBVersion(pDb, text, version, majorMinor);
    if (majorMinor != QLatin1String("4.0") && majorMinor != QLatin1String("5.0")) return;
    static const char* const statements[] = {
        "SET BIND OF NUMERIC(38) TO LEGACY;",
        "SET BIND OF DECFLOAT TO LEGACY;",
        "SET BIND OF INT128 TO LEGACY;",
        "SET BIND OF BOOLEAN TO LEGACY;",
        "SET BIND OF TIMESTAMP WITH TIME ZONE TO LEGACY;",
        "SET BIND OF TIME WITH TIME ZONE TO LEGACY;",
    };
    for (const char* sql : statements) {
        try {
            DIdedi::DA_SqlExec(QString::fromLatin1(sql), pDb);
        } catch (const std::exception& e) {
            RIdiro::DA_BoxError(
                QStringLiteral(
                    "Nepodařilo se nastavit kompatibilitu s FireBird %1 (%2): %3.\r\rProgram nebude "
                    "správně fungovat!")
                    .arg(majorMinor, text, DAerror::DA_ExceptionMessage(e)));
            return;
        }
    }
}

QString DA_GetConnectedUser(db::Database* pDb) {
    if (!pDb || !pDb->connected()) return QString();
    db::Transaction* t = pDb->defaultTransaction();
    if (!t || !t->active()) return QString();
    return DIdedi::DA_SqlGetString(QStringLiteral("SELECT USER FROM RDB$DATABASE"), pDb).trimmed();
}

QString DA_GetFBVersionText(db::Database* pDb) {
    QString text;
    if (pDb) {
        const bool wasConnected = pDb->connected();
        if (!wasConnected) pDb->open();
        try {
            text = pDb->serverVersion();
        } catch (...) {
            if (!wasConnected) pDb->close();
            throw;
        }
        if (!wasConnected) pDb->close();
    }
    if (text.isEmpty()) text = QStringLiteral("FB  0.9  -  FireBird 0.9");
    return text;
}

bool DA_GetFBVersion(db::Database* pDb, QString& pText, QString& pVersion, QString& pMajorMinor) {
    pText = DA_GetFBVersionText(pDb);
    pVersion = pText.mid(4, 5);
    pMajorMinor = pVersion.left(3);
    return true;
}

bool DA_CheckConnected(db::Database* pDb) {
    if (!pDb) return true;
    if (!pDb->connected()) {
        if (RIdiro::DA_BoxQuestYesNo(
                QStringLiteral("Databáze \"%1\" není oproti očekávání připojena. Připojit a pokračovat?")
                    .arg(pDb->databaseName())) == RIdiro::IDYES)
            pDb->open();
    }
    return !pDb->connected();
}

void DA_ReadDbParamsIni(IniFile* pIniFile, const QString& pSection, db::Database* pDb) {
    if (!pIniFile || pSection.isEmpty()) return;
    QString section = pSection;
    if (pSection != QLatin1String("DUNSEL") && pIniFile->sectionExists(QStringLiteral("DBTLM_GLOBAL")))
        section = QStringLiteral("DBTLM_GLOBAL");
    TDARegistry::p_ReadDbParams(pDb, pIniFile, section, QString(), ZIRiraz::KEY_CONNECTION_PASSWORD);
}

void DA_WriteDbParamsIni(IniFile* pIniFile, const QString& pSection, db::Database* pDb) {
    TDARegistry::p_WriteDbParams(pDb, pIniFile, pSection, QString(), ZIRiraz::KEY_CONNECTION_PASSWORD);
}

}  // namespace DAserver
