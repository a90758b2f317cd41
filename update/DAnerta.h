// DAnerta: the connection routines of the update program: the stored connection
// settings of the product database (registry key "\Software\TOLMARK\" + key name, or
// an INI section) and the structure version stored in the database.
#pragma once

#include <QString>

class IniFile;

namespace db {
class Database;
}

namespace DAnerta {

// With an INI file: the connection settings of that INI section; without one: those
// of the registry key "\Software\TOLMARK\" + pKeyName. The password is unscrambled
// with the connection-settings key.
bool DA_ReadDbSettings(db::Database* pDb, IniFile* pIniFile, const QString& pSection,
                       const QString& pKeyName);
// Stores the connection settings of pDb into the registry key "\Software\TOLMARK\" +
// pKeyName (and into the INI section when an INI file is given). Registry failures
// of the current user's branch raise.
bool DA_WriteDbSettings(db::Database* pDb, IniFile* pIniFile, const QString& pSection,
                        const QString& pKeyName);
// The structure version of the database: DB$PARAM, user "DB$PARAM", program "TLM",
// section "DATABASE", name "VERSION", read on this very connection. Empty when the row
// is missing, its value is NULL or the database is not connected.
QString DA_GetDbVersion(db::Database* pDb);

}  // namespace DAnerta
