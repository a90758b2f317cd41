// DAActiveDirectory: users and groups of the directory, to be taken into the shared
// user database, and the current user.
//
// Two sources stand behind one interface. The users and groups of this computer come
// from the system's account database (getpwent / getgrent) with the SIDs Linux domain
// members give local accounts: S-1-22-1-<uid> for a user, S-1-22-2-<gid> for a group.
// The users and groups of the domain come from its LDAP directory (OpenLDAP's
// libldap): sAMAccountName, objectSid (turned into its S-1- text), groupType,
// memberOf, givenName, sn, mail, wWWHomePage, displayName and description.
//
// The domain is the computer's own name (local accounts) or the domain of the
// directory settings (TADSettings: the setting, else the base of the machine's LDAP
// configuration, e.g. "dc=firma,dc=cz" gives "FIRMA").
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace db {
class Database;
}

enum TTypPrihlaseni { tpLocal, tpLocalDomain, tpDomain };

class TADGroup;
class TADUser;
using TADUserPtr = std::shared_ptr<TADUser>;
using TADGroupPtr = std::shared_ptr<TADGroup>;
using TADUserList = QList<TADUserPtr>;
using TADGroupList = QList<TADGroupPtr>;

class TADUser {
  public:
    QString SID;
    QString UserName;
    QString FullName;
    QString FirstName;
    QString LastName;
    QString Description;
    QString Email;
    QString Web;
    std::shared_ptr<TADGroupList> Groups;  // none when not read
    QString ADSUser;                        // the entry the user was read from (DN or "local")

    bool p_EmptySID() const;
    bool p_SameBySID(const TADUser* pOtherUser) const;
    void p_SetFullName();
    // The group list of the cached user with the same SID (the last one that matches).
    void p_FillGroups(class TActiveDirectory* pAD);
};

class TADGroup {
  public:
    QString SID;
    QString Name;
    QString Typ;
    QString Description;
    std::shared_ptr<TADUserList> Users;  // none when not read

    bool p_EmptySID() const;
    bool p_SameBySID(const TADGroup* pOtherGroup) const;
    bool p_IsInList(const TADGroupList* pGroups) const;
    QString p_GetKodSkup() const;  // the first 20 characters of the name
};

// The cache shared by every TActiveDirectory object.
struct TADData {
    QString Domain;
    std::shared_ptr<TADUserList> Users;
    std::shared_ptr<TADGroupList> Groups;
    void p_InitUsers();
    void p_InitGroups();
    void p_Init();
    bool p_UsersEmpty() const;
};
TADData& ADData();

// Where the domain's directory is. Empty fields take the machine's LDAP configuration
// (ldap.conf: URI and BASE); BindDn empty binds anonymously.
struct TADSettings {
    QString Uri;          // "ldap://server:389"
    QString BaseDn;       // "dc=firma,dc=cz"
    QString BindDn;
    QString BindPassword;  // never logged or shown
    QString Domain;       // the domain name; from BaseDn when empty
    int TimeoutSeconds = 30;  // each call to the server, connecting included
};

class TActiveDirectory {
  public:
    explicit TActiveDirectory(db::Database* pDB = nullptr);
    virtual ~TActiveDirectory();

    // Settings of the domain's directory (program-wide).
    static TADSettings& Settings();

    static QString p_GetCurrentUserName();
    static QString p_GetCurrentDomain();
    // The computer's own name: the "domain" of the local accounts.
    static QString p_LocalDomain();
    static QString p_GetAccountOrGroupSID(const QString& pName);
    // "Globální skupina" for 2, "Doménová lokální skupina" for 4, else "Neznama".
    static QString p_GetGroupType(const std::optional<qint64>& pGroupType);
    static std::shared_ptr<TADGroupList> p_GetUserGroups(const QString& pDomain, const QString& pUserName);
    static std::shared_ptr<TADGroupList> p_GetUserGroups(const QString& pDomain, const TADUser* pUser);
    static bool p_IsAvailable();
    // What failed in the directory calls of the last operation, in Czech (the server did
    // not answer within TimeoutSeconds, was not reachable, the user cancelled); empty when
    // nothing did. Within one operation a server that failed is not asked again, and the
    // loading operations (p_GetDataOf...) show the text in an error box at their end.
    static QString p_LastError();
    // The text form of a binary SID ("S-1-5-21-..."); empty when it is not one.
    static QString p_SidToString(const QByteArray& pSid);

    bool p_GetDataOfDomain(bool pEvenWhenExists, bool pAlsoGroups, const QString& pDomain = QString());
    void p_GetDataOfUsers(const QString& pDomain, bool pHideProgressAtEnd);
    void p_GetDataOfGroups(bool pHideProgressAtEnd);
    bool p_GetDataOfUser(const QString& pUser);

    bool ShowProgressWhileLoading() const { return FShowProgressWhileLoading; }
    void SetShowProgressWhileLoading(bool pOn) { FShowProgressWhileLoading = pOn; }
    QString ProgressText() const;
    void SetProgressText(const QString& pText) { FProgressText = pText; }
    TADUserPtr CurrentUser() const { return fvCurrentUser; }
    // The percentage shown by the progress (0..100).
    int p_ProgressPercent() const;

    virtual void p_Reserved1(const QString&, const QString&) {}
    virtual int p_Reserved2() { return 0; }

  protected:
    // One user of the domain with its attributes; none when it cannot be read.
    static TADUserPtr p_LoadUser(const QString& pDomain, const QString& pAccountName);
    void p_ShowProgress();

    TADUserPtr fvCurrentUser;
    QString fvCurrentDomain;
    bool FShowProgressWhileLoading = false;
    QString FProgressText;
    quint8 FProgressPhases = 0;
    qint32 FProgressCounter = 0;
    qint32 FTotalProgressCount = 0;
    db::Database* FDB = nullptr;
};
