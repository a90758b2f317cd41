// uUsersAndGroupsVaZivir: users, groups (roles) and rights of the shared user database
// "vazivir.idb": the records, finding the user database beside any connection of the
// product, reading, the rights tests, the login type, writing users, groups and
// memberships taken from the directory (each change of a user logged in DB$UZILOG),
// and the export of the groups to XML.
//
// Rights fail closed: a rights test that cannot be made (no connection, a failing
// query) counts as a prohibition and as no permission; its cause is logged.
// Passwords (HESLO) are never logged, shown or exported.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

#include "DAActiveDirectory.h"
#include "uUsersAndGroups.h"

namespace db {
class Database;
}

enum TRightType { rtDeny, rtAllow };

struct TDBUser {
    qint64 ID = -1;
    QString SIDUSER;
    QString LOGIN;
    QString HESLO;
    QString UCETWINDOWS;
    QString PRIJMENI;
    QString JMENO;
    QString TITULPRED;
    QString TITULZA;
    QString EMAIL;
    QString WEB;
    QString POZNAMKA;

    void Init();
    bool p_IsEmpty() const;
    bool p_IsAdmin() const;
    bool p_EmptySID() const;
    bool p_JeStejny(const TDBUser& pUser) const;
    QString CeleJmeno() const;
    QString p_HesloDecrypted() const;
    TADUserPtr p_ToADUser() const;
    bool p_SetADMIN(db::Database* pDB);
    // True when a group of the user prohibits the right pKod (upper case); true also
    // when the test cannot be made.
    bool p_MaZakaz(db::Database* pDB, const QString& pKod) const;
    // True when a group of the user permits the right; false when the test cannot be
    // made.
    bool p_MaPovoleno(db::Database* pDB, const QString& pKod) const;
    QString p_NestejneParametry(const TDBUser& pUser) const;
    // The connection to the user database beside the given one (a new connection the
    // caller deletes when pVytvorenaNova), or the given connection itself.
    static db::Database* GetDB(db::Database* pPredanaDB, bool& pVytvorenaNova);
    // The connection string of the user database for a product connection string;
    // empty when the given one is the user database itself.
    static QString UserDbName(const QString& pConnection);
};

struct TDBGroup {
    qint64 ID = -1;
    QString SIDGROUP;
    QString NAZEV;
    QString POPIS;

    void Init();
    bool p_IsEmpty() const;
    TADGroupPtr p_ToADGroup() const;
};

struct TDBRight {
    qint64 ID = -1;
    QString KOD;
    QString NAZEV;
    QString POPIS;
    QString MODUL;
    TRightType TYP = rtDeny;
};

using TDBUserList = QList<TDBUser>;
using TDBGroupList = QList<TDBGroup>;
using TDBRightList = QList<TDBRight>;
using TDBIdList = QList<qint64>;

class TVAZivirUsersAndGroups : public TUsersAndGroups {
  public:
    TVAZivirUsersAndGroups() = delete;

    // The key under which HESLO is scrambled (shared with the programs that write the
    // user database; a setting of the program).
    static quint16& HesloKey();

    // --- Reading
    static TDBUser p_GetUserByID(db::Database* pDB, qint64 pID);
    static TDBUser p_GetUserByLogin(db::Database* pDB, const QString& pLogin);
    static TDBUser p_GetUserByLoginPassword(db::Database* pDB, const QString& pLogin, const QString& pPassword);
    static TDBUser p_GetUserBySID(db::Database* pDB, const QString& pSID);
    static TDBGroup p_GetGroupBySID(db::Database* pDB, const QString& pSID);
    static TDBGroup p_GetGroupByID(db::Database* pDB, qint64 pID);
    static std::unique_ptr<TDBUserList> p_UsersInDB(db::Database* pDB, bool pOnlyADUsers);
    static std::unique_ptr<TDBGroupList> p_GroupsInDB(db::Database* pDB, bool pOnlyADGroups);
    static std::unique_ptr<QStringList> p_GroupsInDb(bool pOnlyADGroups, db::Database* pDB);
    static std::unique_ptr<TDBGroupList> p_GetUserGroups(db::Database* pDB, qint64 pUserID);
    static std::unique_ptr<TDBGroupList> p_GetUserGroups(db::Database* pDB, const QString& pUserName);
    static std::unique_ptr<TDBRightList> p_RightsOfGroup(db::Database* pDB, const TDBGroup& pGroup);
    static bool p_UserIsADUser(db::Database* pDB, qint64 pId);
    static qint64 p_GetDBIdOfADUser(db::Database* pDB, const QString& pSID);
    static qint64 p_GetDBIdOfADGroup(db::Database* pDB, const QString& pSID);
    static qint64 p_UsrNewID(db::Database* pDB);
    static qint64 p_GrpNewID(db::Database* pDB);
    static bool p_UserExistsInDb(db::Database* pDB, const TADUser* pUser, qint64& pId);
    static bool p_GroupExistsInDb(db::Database* pDB, const TADGroup* pGroup, qint64& pId);
    static bool p_RelationExists(db::Database* pDB, qint64 pUserId, qint64 pGrpId);
    static bool p_RelationExists(db::Database* pDB, const TADUser* pUser, const TADGroup* pGroup);
    static bool p_ExistsUserHavingOneGroup(db::Database* pDB, const QString& pSid);
    static QString p_GroupsSeparatedString(const TDBGroupList* pGroups, const QString& pSeparator);
    static std::unique_ptr<TADUserList> p_DBUsersToADUsers(const TDBUserList* pDBUsers);
    static std::unique_ptr<TADGroupList> p_DBGroupsToADGroups(const TDBGroupList* pDBGroups);
    static QString p_RightTypeToString(TRightType pTyp);
    static TRightType p_RightTypeFromString(const QString& pStr);
    static TTypPrihlaseni p_TypPrihlaseni(db::Database* pDb);
    static bool p_IsCurrentUserDomainUserInDB(db::Database* pDB, TDBUser& pUser);
    static bool p_IsCurrentUserInAdminsGroup(db::Database* pDB);

    // --- Writing
    static qint64 p_InsertUser(db::Database* pDB, const TADUser* pUser, bool pUpdateIfExists, bool pSilent);
    static std::unique_ptr<TDBIdList> p_InsertUsers(db::Database* pDB, const TADUserList* pUsers,
                                                  bool pUpdateIfExists, bool pSilent);
    static bool p_DeleteUser(db::Database* pDB, const TADUser* pUser);
    static qint64 p_InsertGroup(db::Database* pDB, const TADGroup* pGroup, bool pUpdateIfExists, bool pSilent);
    static qint64 p_InsertGroupAndUsers(db::Database* pDB, const TADGroup* pGroup, bool pUpdateIfExists,
                                        bool pSilent);
    static std::unique_ptr<TDBIdList> p_InsertGroups(db::Database* pDB, const TADGroupList* pGroups, bool pSaveUsers,
                                                   bool pUpdateIfExists, bool pSilent);
    static bool p_RelationCreate(db::Database* pDB, qint64 pUserId, qint64 pGrpId);
    static bool p_RelationCreate(db::Database* pDB, const TDBUserList* pUsers, qint64 pGrpId);
    static bool p_RelationCreate(db::Database* pDB, const TADUserList* pUsers, qint64 pGrpId);
    static bool p_CreateRelationsIfGroupsExistsInDB(db::Database* pDB, const TADUserList* pUsers);
    static bool p_RelationDelete(db::Database* pDB, qint64 pUserId, qint64 pGroupID);
    static int p_DeleteUsersHavingOneGroup(db::Database* pDB, const QString& pSid);
    static void p_DeleteADUsersWithNoGroup(db::Database* pDB);
    static bool p_ExportGroups(db::Database* pDB, bool pWithUsers, bool pWithRights, const QString& pDefaultFileName);
    static bool p_ExportGroups(db::Database* pDB, const QString& pFileName, bool pWithUsers, bool pWithRights);
};
