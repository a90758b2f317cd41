// DAregistry: access to the registry store (typed values with the fallback from the
// current user's branch to the machine's, sub-key search, key tests) and the stored
// Firebird connection settings of a database in a registry key and/or INI section.
//
// Connection settings, registry form (key "\Software\TOLMARK\" + key name):
//   "DatabaseDirectory", "DatabaseName", "LoginPrompt" (0/1), "UserName" (upper case),
//   "Password" (scrambled, digit triples), "Role".
// INI form (the caller's section):
//   "DatabaseName", "LoginPrompt" (1/0), "User_name", "Password" (scrambled), "SQLrole".
// The password is always scrambled with the caller's key (the connection-settings key
// of ZIRiraz for Firebird connections).
#pragma once

#include <QString>
#include <QStringList>

#include "Registry.h"

class IniFile;

namespace db {
class Database;
}

class TDARegistry {
  public:
    TDARegistry() = delete;

    using TRoot = registry::Root;

    // Typed reads. A value missing under HKEY_CURRENT_USER is looked up in the same key
    // of HKEY_LOCAL_MACHINE; other roots are searched alone. pVnoreni > 0 searches the
    // sub-keys (not the key itself) to that depth and takes the first one holding the
    // value. The result tells whether the value was found; the output is cleared first.
    // Text: texts as they are, numbers as decimal text. Integer: 0 when missing or not a
    // number. Boolean: false when missing or unreadable. There is one registry view
    // here, so p64BitKey changes nothing.
    static bool p_Read(const QString& pKey, const QString& pName, QString& pValue,
                       TRoot pRoot = registry::HKEY_CURRENT_USER, int pVnoreni = 0, bool p64BitKey = false);
    static bool p_Read(const QString& pKey, const QString& pName, int& pValue,
                       TRoot pRoot = registry::HKEY_CURRENT_USER, int pVnoreni = 0, bool p64BitKey = false);
    static bool p_Read(const QString& pKey, const QString& pName, bool& pValue,
                       TRoot pRoot = registry::HKEY_CURRENT_USER, int pVnoreni = 0, bool p64BitKey = false);

    // Typed writes (creating the key). A failure shows the error box unless pSilent and
    // gives false.
    static bool p_Write(const QString& pKey, const QString& pName, const QString& pValue,
                        TRoot pRoot = registry::HKEY_CURRENT_USER, bool pSilent = false);
    static bool p_Write(const QString& pKey, const QString& pName, const char* pValue,
                        TRoot pRoot = registry::HKEY_CURRENT_USER, bool pSilent = false);
    static bool p_Write(const QString& pKey, const QString& pName, int pValue,
                        TRoot pRoot = registry::HKEY_CURRENT_USER, bool pSilent = false);
    static bool p_Write(const QString& pKey, const QString& pName, bool pValue,
                        TRoot pRoot = registry::HKEY_CURRENT_USER, bool pSilent = false);

    // Stores the connection settings of pDb into the INI section (when pIniFile is given
    // and pIniSection is not empty; failures ignored; the file becomes readable by its
    // owner only) and into the key pRegSection of the current user's branch (failures
    // raise registry::RegistryError) and of the machine's branch (failures ignored; the
    // password is not stored there, since that branch is readable by every user).
    // False only when pDb is absent.
    static bool p_WriteDbParams(db::Database* pDb, IniFile* pIniFile, const QString& pIniSection,
                                const QString& pRegSection, int pCryptKey);
    // Sets pDb from the INI section first; when that gives no database name, from the
    // key pRegSection of the current user's branch. Both end with the dialect 3 and the
    // parameters "user_name=", "password=", "sql_role_name=" and "lc_ctype=Win1250".
    // An INI section without a password gives DefaultAdminPassword().
    static bool p_ReadDbParams(db::Database* pDb, IniFile* pIniFile, const QString& pIniSection,
                               const QString& pRegSection, int pCryptKey);

    // The Firebird administrator password that an INI section without a password
    // stands for. A setting of the program: "quiltbarn" unless the program sets another.
    static QString DefaultAdminPassword();
    static void SetDefaultAdminPassword(const QString& pPassword);

    // The classes root has a sub-key ".ext" (the dot added when missing), ignoring case.
    static bool IsExtensionRegistered(const QString& pExt);
    static bool KeyExists(const QString& pKey, TRoot pRoot = registry::HKEY_CURRENT_USER);
    // "EnableLUA" = 1 in "\Software\Microsoft\Windows\CurrentVersion\Policies\System"
    // of the machine's branch.
    static bool ActiveUAC();
    // Appends the names of the sub-keys of pKey to pList; true also for a missing key.
    static bool p_RegGetKeyNames(TRoot pRootKey, const QString& pKey, QStringList& pList);
};
