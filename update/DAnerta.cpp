/*
 * Reads and writes the stored connection settings of a database through TDARegistry, always with
 * the same password key, and fetches the structure version from the database itself.
 */
#include "DAnerta.h"

#include "DAdbParam.h"
#include "DAregistry.h"
#include "Db.h"
#include "ZIRiraz.h"

namespace DAnerta {

namespace {

// The prefix ends with a backslash, so pKeyName is given without a leading one.
QString registryKey(const QString& pKeyName) {
    return QStringLiteral("\\Software\\TOLMARK\\") + pKeyName;
}

}  // namespace

bool DA_ReadDbSettings(db::Database* pDb, IniFile* pIniFile, const QString& pSection,
                       const QString& pKeyName) {
    // Reading uses a single source: with an INI file the registry key is passed empty, whereas
    // writing hands over both.
    if (pIniFile)
        return TDARegistry::p_ReadDbParams(pDb, pIniFile, pSection, QString(),
                                           ZIRiraz::KEY_CONNECTION_PASSWORD);
    return TDARegistry::p_ReadDbParams(pDb, nullptr, QString(), registryKey(pKeyName),
                                       ZIRiraz::KEY_CONNECTION_PASSWORD);
}

bool DA_WriteDbSettings(db::Database* pDb, IniFile* pIniFile, const QString& pSection,
                        const QString& pKeyName) {
    return TDARegistry::p_WriteDbParams(pDb, pIniFile, pSection, registryKey(pKeyName),
                                        ZIRiraz::KEY_CONNECTION_PASSWORD);
}

QString DA_GetDbVersion(db::Database* pDb) {
    // A null or closed database gives an empty version instead of a failing query.
    if (!pDb || !pDb->connected()) return QString();
    return DAdbParam::ReadDbParam(pDb, QStringLiteral("DB$PARAM"), QStringLiteral("TLM"),
                                  QStringLiteral("DATABASE"), QStringLiteral("VERSION"), QString(), false);
}

}  // namespace DAnerta
