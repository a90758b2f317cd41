#include "DAregistry.h"

#include <QSet>
#include <mutex>
#include <optional>

#include "DAerror.h"
#include "DAlog.h"
#include "Db.h"
#include "IniFile.h"
#include "RIdiro.h"
#include "ZIRiraz.h"

using registry::Root;
using registry::Value;
using registry::ValueType;

namespace {

QString g_defaultAdminPassword = QStringLiteral("quiltbarn");

QString withSlash(const QString& key) {
    return key.endsWith(QLatin1Char('\\')) ? key : key + QLatin1Char('\\');
}

// The value at depth 0 is the key's own; at depth n the first sub-key (in listed
// order) holding it at depth n - 1.
std::optional<Value> search(Root root, const QString& key, const QString& name, int depth) {
    if (depth <= 0) return registry::readValue(root, key, name);
    for (const QString& sub : registry::subKeyNames(root, key))
        if (auto v = search(root, withSlash(key + sub), name, depth - 1)) return v;
    return std::nullopt;
}

// A settings file that is there but cannot be used reads as empty: where a setting is
// then missing, the user is told which file and why, once a program run (box and log
// line); what is read goes on without it.
void sayUnusableBranch(Root pRoot) {
    const Root branch = pRoot == Root::ClassesRoot ? Root::CurrentUser : pRoot;
    const registry::BranchStatus status = registry::branchStatus(branch);
    // A file over the store's bound reads as empty too; the store says why.
    const QString problem = registry::branchProblem(branch);
    if (status == registry::BranchStatus::Readable && problem.isEmpty()) return;
    const QString path = registry::branchFilePath(branch);
    static std::mutex lock;
    static QSet<QString> said;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (said.contains(path)) return;
        said.insert(path);
    }
    const QString why = status == registry::BranchStatus::NotAnExport
                            ? QStringLiteral("nemá formát exportu registrů (nezačíná záhlavím „Windows Registry "
                                             "Editor Version 5.00“)")
                            : QStringLiteral("soubor nelze otevřít pro čtení");
    const QString text = !problem.isEmpty()
                             ? problem + QStringLiteral("\r\nNastavení v něm uložená nejsou použita.")
                             : QStringLiteral("Soubor nastavení %1 nelze přečíst: %2.\r\nNastavení v něm uložená "
                                              "nejsou použita.")
                                   .arg(path, why);
    DAlog::DA_LogWarning(DAlog::lcFramework(), text);
    RIdiro::DA_BoxWarn(text);
}

std::optional<Value> find(const QString& pKey, const QString& pName, Root pRoot, int pVnoreni) {
    const QString key = withSlash(pKey);
    auto v = search(pRoot, key, pName, pVnoreni);
    if (!v && pRoot == Root::CurrentUser) v = search(Root::LocalMachine, key, pName, pVnoreni);
    if (!v) {
        sayUnusableBranch(pRoot);
        if (pRoot == Root::CurrentUser) sayUnusableBranch(Root::LocalMachine);
    }
    return v;
}

std::optional<int> textAsInteger(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

bool writeValue(const QString& pKey, const QString& pName, const Value& value, Root pRoot, bool pSilent) {
    const QString key = withSlash(pKey);
    try {
        registry::writeValue(pRoot, key, pName, value);
        return true;
    } catch (const std::exception& e) {
        if (!pSilent)
            RIdiro::DA_BoxError(QStringLiteral("Nepodařilo se zapsat hodnotu do registrů!Sekce: ") +
                                registry::rootName(pRoot) + QStringLiteral("\r\nKlíč: ") + key +
                                QStringLiteral("\r\n") + QStringLiteral("Hodnota: ") + pName +
                                QStringLiteral("\r\n\r\n") + DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

// The folder part of a connection string, with its separator: "srv:C:\data\" of
// "srv:C:\data\x.idb", "srv:/data/" of "srv:/data/x.idb", empty for a bare file name.
QString databaseDirectory(const QString& connection) {
    qsizetype i = connection.size() - 1;
    while (i >= 0 && connection[i] != QLatin1Char('\\') && connection[i] != QLatin1Char('/') &&
           connection[i] != QLatin1Char(':'))
        --i;
    return connection.left(i + 1);
}

}  // namespace

// --- Typed reads and writes --------------------------------------------------------

bool TDARegistry::p_Read(const QString& pKey, const QString& pName, QString& pValue, TRoot pRoot,
                         int pVnoreni, bool /*p64BitKey*/) {
    pValue.clear();
    const auto v = find(pKey, pName, pRoot, pVnoreni);
    if (!v) return false;
    if (v->type == ValueType::String)
        pValue = v->text;
    else if (v->type == ValueType::DWord)
        pValue = QString::number(static_cast<qint32>(v->dword));
    return true;
}

bool TDARegistry::p_Read(const QString& pKey, const QString& pName, int& pValue, TRoot pRoot, int pVnoreni,
                         bool /*p64BitKey*/) {
    pValue = 0;
    const auto v = find(pKey, pName, pRoot, pVnoreni);
    if (!v) return false;
    if (v->type == ValueType::DWord)
        pValue = static_cast<qint32>(v->dword);
    else if (v->type == ValueType::String)
        pValue = textAsInteger(v->text).value_or(0);
    return true;
}

bool TDARegistry::p_Read(const QString& pKey, const QString& pName, bool& pValue, TRoot pRoot, int pVnoreni,
                         bool /*p64BitKey*/) {
    pValue = false;
    const auto v = find(pKey, pName, pRoot, pVnoreni);
    if (!v) return false;
    if (v->type == ValueType::DWord) {
        pValue = v->dword != 0;
    } else if (v->type == ValueType::String) {
        const QString t = v->text.trimmed();
        if (const auto n = textAsInteger(t))
            pValue = *n != 0;
        else
            pValue = t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    return true;
}

bool TDARegistry::p_Write(const QString& pKey, const QString& pName, const QString& pValue, TRoot pRoot,
                          bool pSilent) {
    return writeValue(pKey, pName, Value::fromString(pValue), pRoot, pSilent);
}

bool TDARegistry::p_Write(const QString& pKey, const QString& pName, const char* pValue, TRoot pRoot,
                          bool pSilent) {
    return p_Write(pKey, pName, QString::fromUtf8(pValue), pRoot, pSilent);
}

bool TDARegistry::p_Write(const QString& pKey, const QString& pName, int pValue, TRoot pRoot, bool pSilent) {
    return writeValue(pKey, pName, Value::fromDWord(static_cast<quint32>(pValue)), pRoot, pSilent);
}

bool TDARegistry::p_Write(const QString& pKey, const QString& pName, bool pValue, TRoot pRoot, bool pSilent) {
    return writeValue(pKey, pName, Value::fromDWord(pValue ? 1 : 0), pRoot, pSilent);
}

// --- Connection settings -----------------------------------------------------------

bool TDARegistry::p_WriteDbParams(db::Database* pDb, IniFile* pIniFile, const QString& pIniSection,
                                  const QString& pRegSection, int pCryptKey) {
    if (!pDb) return false;
    const QString connection = pDb->databaseName();
    const bool loginPrompt = pDb->loginPrompt();
    const QString user = pDb->param(QStringLiteral("user_name")).toUpper();
    const QString password =
        ZIRiraz::DA_EncryptPassword(pDb->param(QStringLiteral("password")), static_cast<std::uint16_t>(pCryptKey));
    const QString role = pDb->param(QStringLiteral("sql_role_name"));

    if (pIniFile && !pIniSection.isEmpty()) {
        const bool ownerOnly = pIniFile->ownerOnly();
        pIniFile->setOwnerOnly(true);  // it holds the scrambled password
        try {
            pIniFile->writeString(pIniSection, QStringLiteral("DatabaseName"), connection);
            pIniFile->writeBool(pIniSection, QStringLiteral("LoginPrompt"), loginPrompt);
            pIniFile->writeString(pIniSection, QStringLiteral("User_name"), user);
            pIniFile->writeString(pIniSection, QStringLiteral("Password"), password);
            pIniFile->writeString(pIniSection, QStringLiteral("SQLrole"), role);
        } catch (const std::exception&) {
            // The INI copy is a convenience; the registry below is what counts.
            DAlog::DA_LogCaught(DAlog::lcFramework(),
                                QStringLiteral("Připojení nelze zapsat do INI souboru"));
        }
        pIniFile->setOwnerOnly(ownerOnly);
    }

    if (!pRegSection.isEmpty()) {
        const QString key = withSlash(pRegSection);
        const QList<QPair<QString, Value>> shared = {
            {QStringLiteral("DatabaseDirectory"), Value::fromString(databaseDirectory(connection))},
            {QStringLiteral("DatabaseName"), Value::fromString(connection)},
            {QStringLiteral("LoginPrompt"), Value::fromDWord(loginPrompt ? 1 : 0)},
            {QStringLiteral("UserName"), Value::fromString(user)}};
        QList<QPair<QString, Value>> own = shared;
        own.append({QStringLiteral("Password"), Value::fromString(password)});
        own.append({QStringLiteral("Role"), Value::fromString(role)});
        registry::writeValues(Root::CurrentUser, key, own);  // a failure reaches the caller

        // Every user reads the machine's branch: the password stays out of it.
        QList<QPair<QString, Value>> machine = shared;
        machine.append({QStringLiteral("Role"), Value::fromString(role)});
        try {
            registry::writeValues(Root::LocalMachine, key, machine);
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Nastavení připojení nelze zapsat do nastavení počítače (jen správce)"));
            // Only an administrator may write there.
        }
    }
    return true;
}

bool TDARegistry::p_ReadDbParams(db::Database* pDb, IniFile* pIniFile, const QString& pIniSection,
                                 const QString& pRegSection, int pCryptKey) {
    if (!pDb) return false;
    const auto key16 = static_cast<std::uint16_t>(pCryptKey);

    if (pIniFile && !pIniSection.isEmpty()) {
        try {
            if (pDb->connected()) pDb->close();
            const QString connection =
                pIniFile->readString(pIniSection, QStringLiteral("DatabaseName"), QString());
            pDb->setDatabaseName(connection);
            pDb->setLoginPrompt(pIniFile->readBool(pIniSection, QStringLiteral("LoginPrompt"), false));
            pDb->setSqlDialect(3);
            pDb->setParams({});
            QStringList params;
            params << QStringLiteral("user_name=") +
                          pIniFile->readString(pIniSection, QStringLiteral("User_name"), QString());
            const QString stored = pIniFile->readString(pIniSection, QStringLiteral("Password"), QString());
            params << QStringLiteral("password=") +
                          (stored.isEmpty() ? g_defaultAdminPassword : ZIRiraz::DA_Decrypt(stored, key16));
            params << QStringLiteral("sql_role_name=") +
                          pIniFile->readString(pIniSection, QStringLiteral("SQLrole"), QString());
            params << QStringLiteral("lc_ctype=Win1250");
            pDb->setParams(params);
            if (!connection.isEmpty()) return true;
        } catch (const std::exception& e) {
            RIdiro::DA_BoxError(QStringLiteral("Chyba při čtení z INI souboru!\r\n\r\n") +
                                DAerror::DA_ExceptionMessage(e));
        }
    }

    if (pRegSection.isEmpty()) return false;

    const QString key = withSlash(pRegSection);
    QString connection, user, password, role;
    bool loginPrompt = false;
    if (!registry::keyExists(Root::CurrentUser, key)) sayUnusableBranch(Root::CurrentUser);
    if (registry::keyExists(Root::CurrentUser, key)) {
        // The first value that is missing or of another kind ends the reading.
        const auto text = [&](const QString& name, QString& out) {
            const auto v = registry::readValue(Root::CurrentUser, key, name);
            if (!v || v->type != ValueType::String) return false;
            out = v->text;
            return true;
        };
        const auto flag = [&](const QString& name, bool& out) {
            const auto v = registry::readValue(Root::CurrentUser, key, name);
            if (!v || v->type != ValueType::DWord) return false;
            out = v->dword != 0;
            return true;
        };
        (void)(text(QStringLiteral("DatabaseName"), connection) &&
               flag(QStringLiteral("LoginPrompt"), loginPrompt) && text(QStringLiteral("UserName"), user) &&
               text(QStringLiteral("Password"), password) && text(QStringLiteral("Role"), role));
    }

    if (pDb->connected()) pDb->close();
    if (!connection.isEmpty()) pDb->setDatabaseName(connection);
    pDb->setLoginPrompt(loginPrompt);
    pDb->setSqlDialect(3);
    QStringList params;
    if (!user.isEmpty()) params << QStringLiteral("user_name=") + user;
    const QString plain = password.isEmpty() ? QString() : ZIRiraz::DA_Decrypt(password, key16);
    if (!plain.isEmpty()) params << QStringLiteral("password=") + plain;
    if (!role.isEmpty()) params << QStringLiteral("sql_role_name=") + role;
    params << QStringLiteral("lc_ctype=Win1250");
    pDb->setParams(params);
    return true;
}

QString TDARegistry::DefaultAdminPassword() {
    return g_defaultAdminPassword;
}

void TDARegistry::SetDefaultAdminPassword(const QString& pPassword) {
    g_defaultAdminPassword = pPassword;
}

// --- Keys ---------------------------------------------------------------------------

bool TDARegistry::IsExtensionRegistered(const QString& pExt) {
    const QString ext = pExt.startsWith(QLatin1Char('.')) ? pExt : QLatin1Char('.') + pExt;
    return registry::subKeyNames(Root::ClassesRoot, QString()).contains(ext, Qt::CaseInsensitive);
}

bool TDARegistry::KeyExists(const QString& pKey, TRoot pRoot) {
    return registry::keyExists(pRoot, pKey);
}

bool TDARegistry::ActiveUAC() {
    int value = 0;
    return p_Read(QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"),
                  QStringLiteral("EnableLUA"), value, registry::HKEY_LOCAL_MACHINE, 0, false) &&
           value == 1;
}

bool TDARegistry::p_RegGetKeyNames(TRoot pRootKey, const QString& pKey, QStringList& pList) {
    pList.append(registry::subKeyNames(pRootKey, pKey));
    return true;
}
