#include "LauncherFixture.h"

#include <QDir>
#include <QFileDevice>

#include "Registry.h"
#include "VersionBlock.h"
#include "ZIRiraz.h"

namespace launchertest {

void WriteTextFile(const QString& pPath, const QByteArray& pContent) {
    QDir().mkpath(QFileInfo(pPath).absolutePath());
    QFile f(pPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pPath.toStdString();
    f.write(pContent);
}

void WriteVersionedFile(const QString& pPath, quint16 pMajor, quint16 pMinor, quint16 pRelease,
                        quint16 pBuild) {
    const versionblock::FixedFileInfo info =
        versionblock::makeFixedFileInfo(pMajor, pMinor, pRelease, pBuild);
    QByteArray content("MZ");
    content.append(QByteArray(62, '\0'));
    content.append(reinterpret_cast<const char*>(&info), sizeof(info));
    content.append(QByteArray(64, '\0'));
    WriteTextFile(pPath, content);
}

TMedium::TMedium() {
    WriteVersionedFile(ProgramFile(), 1, 0, 0, 0);
}

void TMedium::AddProgram(const QString& pFolder, const QString& pFile, double pSeconds) {
    const QString path = Dir() + pFolder + QLatin1Char('/') + pFile;
    const QString log = Dir() + QStringLiteral("started.log");
    const QString name = pFolder + QLatin1Char('/') + pFile;
    const QString script = QStringLiteral(
                               "#!/bin/sh\n"
                               "echo \"start %1 $#\" >> '%2'\n"
                               "sleep %3\n"
                               "echo \"end %1\" >> '%2'\n")
                               .arg(name, log, QString::number(pSeconds));
    WriteTextFile(path, script.toUtf8());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TMedium::AddAllPrograms() {
    AddProgram(QStringLiteral("firebird"), QStringLiteral("FireBird.exe"));
    AddProgram(QStringLiteral("dbvargo"), QStringLiteral("setup.exe"));
    AddProgram(QStringLiteral("halvern"), QStringLiteral("halvern.exe"));
    AddProgram(QStringLiteral("vargo"), QStringLiteral("setup.exe"));
}

void TMedium::WriteConfig(const QByteArray& pContent) {
    WriteTextFile(Dir() + QStringLiteral("Config.ini"), pContent);
}

QStringList TMedium::Log() const {
    QFile f(Dir() + QStringLiteral("started.log"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TInstalled::TInstalled() {
    m_env.set("TOLMARK_REGISTRY", m_registry.path().toUtf8());
}

TInstalled::~TInstalled() = default;

void TInstalled::RegisterRoot(const QString& pDir, bool pMachine) {
    registry::writeValue(pMachine ? registry::HKEY_LOCAL_MACHINE : registry::HKEY_CURRENT_USER,
                         QStringLiteral("Software\\TOLMARK\\VARGO"), QStringLiteral("RootDirectory"),
                         registry::Value::fromString(pDir));
}

void TInstalled::RegisterFirebird(const QString& pDir) {
    registry::writeValue(registry::HKEY_LOCAL_MACHINE,
                         QStringLiteral("Software\\Firebird Project\\Firebird Server\\Instances"),
                         QStringLiteral("DefaultInstance"), registry::Value::fromString(pDir));
}

void TInstalled::WriteVargoExe(quint16 pMajor, quint16 pMinor, quint16 pRelease, quint16 pBuild) {
    WriteVersionedFile(ProductDir() + QStringLiteral("VARGO.exe"), pMajor, pMinor, pRelease, pBuild);
}

void TInstalled::WriteVargoIni(const QString& pDatabase, const QString& pPassword, bool pLoginPrompt) {
    const QString password =
        pPassword.isEmpty() ? QString() : ZIRiraz::DA_Encrypt(pPassword, ZIRiraz::KEY_CONNECTION_PASSWORD);
    const QString ini =
        QStringLiteral(
            "[IBServer]\r\n"
            "DatabaseName=%1\r\n"
            "LoginPrompt=%2\r\n"
            "User_name=SYSDBA\r\n"
            "Password=%3\r\n"
            "Characters=Win1250\r\n")
            .arg(pDatabase, pLoginPrompt ? QStringLiteral("1") : QStringLiteral("0"), password);
    WriteTextFile(ProductDir() + QStringLiteral("vargo.ini"), ini.toUtf8());
}

TBoxes::TBoxes() {
    RIdiro::DA_MessageBoxHook = [this](const QString& pText, const QString& pCaption, int pFlags) {
        Shown.append({pText, pCaption, pFlags});
        return RIdiro::IDOK;
    };
}

TBoxes::~TBoxes() {
    RIdiro::DA_MessageBoxHook = nullptr;
}

QString DbParamFixture(const char* pVersion) {
    QString fixture = QStringLiteral(
        "CREATE TABLE DB$PARAM (PAR$UZIV VARCHAR(31) NOT NULL, PAR$KODPROGR VARCHAR(10) NOT NULL,"
        " PAR$SEKCE VARCHAR(50) NOT NULL, PAR$NAZEV VARCHAR(50) NOT NULL, PAR$HODNOTA VARCHAR(300));"
        "INSERT INTO DB$PARAM VALUES ('DB$PARAM', 'TLM', 'DATABASE', 'NAZEV', 'DBvargo');");
    if (pVersion) {
        const QString value = qstrcmp(pVersion, "NULL") == 0
                                  ? QStringLiteral("NULL")
                                  : QStringLiteral("'%1'").arg(QString::fromUtf8(pVersion));
        fixture +=
            QStringLiteral("INSERT INTO DB$PARAM VALUES ('DB$PARAM', 'TLM', 'DATABASE', 'VERSION', %1)")
                .arg(value);
    }
    return fixture;
}

}  // namespace launchertest
