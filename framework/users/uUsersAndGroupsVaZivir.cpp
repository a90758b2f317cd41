// TVAZivirUsersAndGroups: records, finding the user database, reading and the rights
// tests.
#include "uUsersAndGroupsVaZivir.h"

#include <QRegularExpression>

#include "DAdbParam.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ZIRiraz.h"


namespace {

TDBUser userFrom(const db::Query& q) {
    TDBUser u;
    u.ID = qint64(qint32(q.asInt64(QStringLiteral("ID"))));
    u.SIDUSER = q.asString(QStringLiteral("SIDUSER"));
    u.LOGIN = q.asString(QStringLiteral("LOGIN"));
    u.HESLO = q.asString(QStringLiteral("HESLO"));
    u.UCETWINDOWS = q.asString(QStringLiteral("UCETWINDOWS"));
    u.PRIJMENI = q.asString(QStringLiteral("PRIJMENI"));
    u.JMENO = q.asString(QStringLiteral("JMENO"));
    u.TITULPRED = q.asString(QStringLiteral("TITULPRED"));
    u.TITULZA = q.asString(QStringLiteral("TITULZA"));
    u.EMAIL = q.asString(QStringLiteral("EMAIL"));
    u.WEB = q.asString(QStringLiteral("WEB"));
    u.POZNAMKA = q.asString(QStringLiteral("POZNAMKA"));
    return u;
}

TDBGroup groupFrom(const db::Query& q) {
    TDBGroup g;
    g.ID = qint64(qint32(q.asInt64(QStringLiteral("ID"))));
    g.SIDGROUP = q.asString(QStringLiteral("SIDGROUP"));
    g.NAZEV = q.asString(QStringLiteral("NAZEV"));
    g.POPIS = q.asString(QStringLiteral("POPIS"));
    return g;
}

template <class R, class F>
R readOne(db::Database* pDB, const QString& sql, const DIdedi::TDASqlParams& params, F from) {
    R r;
    r.Init();
    DIdedi::TDASqlQry q(pDB, sql, nullptr, params);
    if (!q.fvQry->eof()) r = from(*q.fvQry);
    q.Free();
    return r;
}

// The reads that show their error in a plain box and give the empty record.
template <class R, class F>
R readOneShown(db::Database* pDB, const QString& sql, const DIdedi::TDASqlParams& params, F from) {
    R r;
    r.Init();
    if (!pDB) return r;
    try {
        return readOne<R>(pDB, sql, params, from);
    } catch (const std::exception& e) {
        RIdiro::DA_MessageBox(DAerror::DA_GetExceptionText(e), QString(), RIdiro::MB_OK);
        r.Init();
        return r;
    }
}

qint64 single(db::Database* pDB, const QString& sql, const DIdedi::TDASqlParams& params = {}) {
    return DIdedi::DA_SqlGetInt64(sql, pDB, nullptr, -1, params);
}

// The rights count; -1 when it could not be made (cause logged).
qint64 rightsCount(const TDBUser& u, db::Database* pDB, const QString& pKod, const char* typ) {
    if (!pDB) {
        qCWarning(DAlog::lcFramework) << "Test práva" << pKod << "bez připojení k databázi uživatelů";
        return -1;
    }
    bool created = false;
    db::Database* d = TDBUser::GetDB(pDB, created);
    qint64 n = -1;
    try {
        n = DIdedi::DA_SqlGetInt64(
            QStringLiteral("select count(*) from DB$UZIROLE UR\r\n"
                           "left join DB$ROLEPRAVO RP on RP.ROLEID = UR.ROLEID\r\n"
                           "left join DB$PRAVO P on P.ID = RP.PRAVOID\r\n"
                           "where UR.UZIID = :UZIID and upper(P.KOD) = :KOD and P.TYP = :TYP"),
            d, nullptr, 0,
            {{QStringLiteral("UZIID"), u.ID}, {QStringLiteral("KOD"), pKod},
             {QStringLiteral("TYP"), QString::fromLatin1(typ)}});
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Test práva %1 se nepodařil").arg(pKod));
        n = -1;
    }
    if (created) delete d;
    return n;
}

}  // namespace

// --- Records

void TDBUser::Init() { *this = TDBUser(); }
bool TDBUser::p_IsEmpty() const { return ID <= 0; }
bool TDBUser::p_IsAdmin() const { return LOGIN.compare(QLatin1String("ADMIN"), Qt::CaseInsensitive) == 0; }
bool TDBUser::p_EmptySID() const { return SIDUSER.trimmed().isEmpty(); }

bool TDBUser::p_JeStejny(const TDBUser& pUser) const {
    return SIDUSER.compare(pUser.SIDUSER, Qt::CaseInsensitive) == 0 &&
           LOGIN.compare(pUser.LOGIN, Qt::CaseInsensitive) == 0;
}

QString TDBUser::CeleJmeno() const {
    const QString name = (JMENO + QLatin1Char(' ') + PRIJMENI).trimmed();
    if (name.isEmpty()) return LOGIN;
    return (TITULPRED + QLatin1Char(' ') + name + QLatin1Char(' ') + TITULZA).trimmed();
}

QString TDBUser::p_HesloDecrypted() const {
    return ZIRiraz::DA_Decrypt(HESLO, TVAZivirUsersAndGroups::HesloKey());
}

TADUserPtr TDBUser::p_ToADUser() const {
    if (p_IsEmpty()) return nullptr;
    auto u = std::make_shared<TADUser>();
    u->SID = SIDUSER;
    u->UserName = LOGIN;
    u->FullName = CeleJmeno();
    u->FirstName = JMENO;
    u->LastName = PRIJMENI;
    u->Email = EMAIL;
    u->Web = WEB;
    u->Description = POZNAMKA;
    return u;
}

bool TDBUser::p_SetADMIN(db::Database* pDB) {
    if (!pDB) return false;
    const TDBUser u = TVAZivirUsersAndGroups::p_GetUserByLogin(pDB, QStringLiteral("ADMIN"));
    if (u.p_IsEmpty()) return false;
    *this = u;
    return true;
}

bool TDBUser::p_MaZakaz(db::Database* pDB, const QString& pKod) const {
    const qint64 n = rightsCount(*this, pDB, pKod, "zakaz");
    return n < 0 || n > 0;
}

bool TDBUser::p_MaPovoleno(db::Database* pDB, const QString& pKod) const {
    return rightsCount(*this, pDB, pKod, "povol") > 0;
}

QString TDBUser::p_NestejneParametry(const TDBUser& p) const {
    QString r;
    auto add = [&r](const QString& mine, const QString& other, const char* pattern) {
        if (mine.compare(other, Qt::CaseInsensitive) != 0) r += QString::fromUtf8(pattern).arg(mine);
    };
    add(LOGIN, p.LOGIN, "Login=\"%1\", ");
    add(SIDUSER, p.SIDUSER, "SID=\"%1\", ");
    add(JMENO, p.JMENO, "Jmeno=\"%1\", ");
    add(PRIJMENI, p.PRIJMENI, "Prijmeni=\"%1\", ");
    add(WEB, p.WEB, "Web=\"%1\", ");
    add(EMAIL, p.EMAIL, "E-Mail=\"%1\", ");
    add(POZNAMKA, p.POZNAMKA, "Poznamka=\"%1\", ");
    if (r.endsWith(QLatin1String(", "))) r.chop(2);
    return r.trimmed();
}

QString TDBUser::UserDbName(const QString& pConnection) {
    // "/" counts as "\" in these paths. A Windows path (backslashes) is case-blind and
    // comes back in lower case; a Linux path keeps its letters.
    const bool windows = pConnection.contains(QLatin1Char('\\'));
    const QString base = windows ? pConnection.toLower() : pConnection;
    static const QRegularExpression all(QStringLiteral("all[\\\\/]vazivir(\\d{4})?\\.idb"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (auto it = all.globalMatch(base); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int year = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt();
        if (year == 0 || (year >= 1990 && year <= 2030)) {
            QString r = base;
            return r.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("vazivir.idb"));
        }
    }
    if (pConnection.contains(QLatin1String("vazivir.idb"), Qt::CaseInsensitive)) return QString();
    const int sep = qMax(pConnection.lastIndexOf(QLatin1Char('\\')), pConnection.lastIndexOf(QLatin1Char('/')));
    const int colon = pConnection.lastIndexOf(QLatin1Char(':'));
    const int cut = qMax(sep, sep < 0 ? colon : -1);
    return pConnection.left(cut + 1) + QStringLiteral("vazivir.idb");
}

db::Database* TDBUser::GetDB(db::Database* pPredanaDB, bool& pVytvorenaNova) {
    pVytvorenaNova = false;
    if (!pPredanaDB) return pPredanaDB;
    try {
        const QString name = UserDbName(pPredanaDB->databaseName());
        if (name.isEmpty()) return pPredanaDB;
        auto d = std::make_unique<db::Database>();
        d->setDatabaseName(name);
        QStringList params;
        for (const char* p : {"user_name", "sql_role_name", "password", "lc_ctype"}) {
            const QString v = pPredanaDB->param(QString::fromLatin1(p));
            if (!v.isEmpty()) params << QString::fromLatin1(p) + QLatin1Char('=') + v;
        }
        d->setParams(params);
        d->setSqlDialect(pPredanaDB->sqlDialect());
        d->open();
        d->defaultTransaction()->start();
        pVytvorenaNova = true;
        return d.release();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Databázi uživatelů nelze připojit"));
        return pPredanaDB;
    }
}

void TDBGroup::Init() { *this = TDBGroup(); }
bool TDBGroup::p_IsEmpty() const { return ID <= 0; }

TADGroupPtr TDBGroup::p_ToADGroup() const {
    if (p_IsEmpty()) return nullptr;
    auto g = std::make_shared<TADGroup>();
    g->SID = SIDGROUP;
    g->Name = NAZEV;
    g->Description = POPIS;
    return g;
}

// --- Reading

quint16& TVAZivirUsersAndGroups::HesloKey() {
    static quint16 key = 41873;
    return key;
}

TDBUser TVAZivirUsersAndGroups::p_GetUserByID(db::Database* pDB, qint64 pID) {
    if (!pDB) return TDBUser();
    return readOne<TDBUser>(pDB, QStringLiteral("select * from DB$UZI where ID = :ID"), {{QStringLiteral("ID"), pID}},
                            userFrom);
}

TDBUser TVAZivirUsersAndGroups::p_GetUserByLogin(db::Database* pDB, const QString& pLogin) {
    return readOneShown<TDBUser>(pDB, QStringLiteral("select * from DB$UZI where LOGIN = :LOGIN"),
                                 {{QStringLiteral("LOGIN"), pLogin}}, userFrom);
}

TDBUser TVAZivirUsersAndGroups::p_GetUserByLoginPassword(db::Database* pDB, const QString& pLogin,
                                                         const QString& pPassword) {
    return readOneShown<TDBUser>(pDB, QStringLiteral("select * from DB$UZI where (LOGIN = :LOGIN) and (HESLO = :HESLO)"),
                                 {{QStringLiteral("LOGIN"), pLogin},
                                  {QStringLiteral("HESLO"), pPassword.isEmpty() ? QVariant() : QVariant(pPassword)}},
                                 userFrom);
}

TDBUser TVAZivirUsersAndGroups::p_GetUserBySID(db::Database* pDB, const QString& pSID) {
    return readOneShown<TDBUser>(pDB, QStringLiteral("select * from DB$UZI where SIDUSER = :SID"),
                                 {{QStringLiteral("SID"), pSID}}, userFrom);
}

TDBGroup TVAZivirUsersAndGroups::p_GetGroupBySID(db::Database* pDB, const QString& pSID) {
    return readOneShown<TDBGroup>(pDB, QStringLiteral("select * from DB$ROLE where SIDGROUP = :SID"),
                                  {{QStringLiteral("SID"), pSID}}, groupFrom);
}

TDBGroup TVAZivirUsersAndGroups::p_GetGroupByID(db::Database* pDB, qint64 pID) {
    return readOneShown<TDBGroup>(pDB, QStringLiteral("select * from DB$ROLE where ID = :ID"),
                                  {{QStringLiteral("ID"), pID}}, groupFrom);
}

std::unique_ptr<TDBUserList> TVAZivirUsersAndGroups::p_UsersInDB(db::Database* pDB, bool pOnlyADUsers) {
    if (!pDB) return nullptr;
    QString sql = QStringLiteral("select * from DB$UZI");
    if (pOnlyADUsers) sql += QStringLiteral(" where SIDUSER is not null");
    std::unique_ptr<TDBUserList> list;
    DIdedi::TDASqlQry q(pDB, sql);
    for (; !q.fvQry->eof(); q.fvQry->next()) {
        if (!list) list = std::make_unique<TDBUserList>();
        list->append(userFrom(*q.fvQry));
    }
    q.Free();
    return list;
}

namespace {

std::unique_ptr<TDBGroupList> groupList(db::Database* pDB, const QString& sql, const DIdedi::TDASqlParams& params) {
    if (!pDB) return nullptr;
    try {
        std::unique_ptr<TDBGroupList> list;
        DIdedi::TDASqlQry q(pDB, sql, nullptr, params);
        for (; !q.fvQry->eof(); q.fvQry->next()) {
            if (!list) list = std::make_unique<TDBGroupList>();
            list->append(groupFrom(*q.fvQry));
        }
        q.Free();
        return list;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Skupiny uživatelů nelze načíst"));
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<TDBGroupList> TVAZivirUsersAndGroups::p_GroupsInDB(db::Database* pDB, bool pOnlyADGroups) {
    QString sql = QStringLiteral("select * from DB$ROLE");
    if (pOnlyADGroups) sql += QStringLiteral(" where SIDADGROUP is not null");
    return groupList(pDB, sql, {});
}

std::unique_ptr<QStringList> TVAZivirUsersAndGroups::p_GroupsInDb(bool pOnlyADGroups, db::Database* pDB) {
    const auto groups = p_GroupsInDB(pDB, pOnlyADGroups);
    if (!groups) return nullptr;
    auto names = std::make_unique<QStringList>();
    for (const TDBGroup& g : *groups) names->append(g.NAZEV);
    return names;
}

std::unique_ptr<TDBGroupList> TVAZivirUsersAndGroups::p_GetUserGroups(db::Database* pDB, qint64 pUserID) {
    return groupList(pDB,
                     QStringLiteral("select R.* from DB$UZIROLE UR left join DB$ROLE R on R.ID = UR.ROLEID\r\n"
                                    "where UR.UZIID = :UZIID"),
                     {{QStringLiteral("UZIID"), pUserID}});
}

std::unique_ptr<TDBGroupList> TVAZivirUsersAndGroups::p_GetUserGroups(db::Database* pDB, const QString& pUserName) {
    const TDBUser u = p_GetUserByLogin(pDB, pUserName.trimmed());
    if (u.p_IsEmpty()) return nullptr;
    return p_GetUserGroups(pDB, u.ID);
}

std::unique_ptr<TDBRightList> TVAZivirUsersAndGroups::p_RightsOfGroup(db::Database* pDB, const TDBGroup& pGroup) {
    if (!pDB || pGroup.p_IsEmpty()) return nullptr;
    try {
        std::unique_ptr<TDBRightList> list;
        DIdedi::TDASqlQry q(pDB,
                            QStringLiteral("select P.* from DB$ROLEPRAVO RP, DB$PRAVO P\r\n"
                                           "where RP.PRAVOID = P.ID and RP.ROLEID = :ROLEID"),
                            nullptr, {{QStringLiteral("ROLEID"), pGroup.ID}});
        for (; !q.fvQry->eof(); q.fvQry->next()) {
            if (!list) list = std::make_unique<TDBRightList>();
            const db::Query& r = *q.fvQry;
            list->append({qint64(qint32(r.asInt64(QStringLiteral("ID")))), r.asString(QStringLiteral("KOD")),
                          r.asString(QStringLiteral("NAZEV")), r.asString(QStringLiteral("POPIS")),
                          r.asString(QStringLiteral("MODUL")), p_RightTypeFromString(r.asString(QStringLiteral("TYP")))});
        }
        q.Free();
        return list;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Práva nelze načíst"));
        return nullptr;
    }
}

bool TVAZivirUsersAndGroups::p_UserIsADUser(db::Database* pDB, qint64 pId) {
    return !p_GetUserByID(pDB, pId).SIDUSER.trimmed().isEmpty();
}

qint64 TVAZivirUsersAndGroups::p_GetDBIdOfADUser(db::Database* pDB, const QString& pSID) {
    if (!pDB || pSID.trimmed().isEmpty()) return -1;
    return single(pDB, QStringLiteral("select ID from DB$UZI where SIDUSER = :SID"), {{QStringLiteral("SID"), pSID}});
}

qint64 TVAZivirUsersAndGroups::p_GetDBIdOfADGroup(db::Database* pDB, const QString& pSID) {
    if (!pDB || pSID.trimmed().isEmpty()) return -1;
    return single(pDB, QStringLiteral("select ID from DB$ROLE where SIDGROUP = :SID"), {{QStringLiteral("SID"), pSID}});
}

qint64 TVAZivirUsersAndGroups::p_UsrNewID(db::Database* pDB) {
    if (!pDB) return -1;
    return single(pDB, QStringLiteral("select gen_id(SEQ_DBUZI, 1) from rdb$database;"));
}

qint64 TVAZivirUsersAndGroups::p_GrpNewID(db::Database* pDB) {
    if (!pDB) return -1;
    return single(pDB, QStringLiteral("select gen_id(SEQ_DBROLE, 1) from rdb$database;"));
}

bool TVAZivirUsersAndGroups::p_UserExistsInDb(db::Database* pDB, const TADUser* pUser, qint64& pId) {
    pId = -1;
    if (!pDB || !pUser) return false;
    pId = single(pDB, QStringLiteral("select ID from DB$UZI where SIDUSER = :SID and LOGIN = :LOGIN"),
                 {{QStringLiteral("SID"), pUser->SID}, {QStringLiteral("LOGIN"), pUser->UserName}});
    return pId > 0;
}

bool TVAZivirUsersAndGroups::p_GroupExistsInDb(db::Database* pDB, const TADGroup* pGroup, qint64& pId) {
    pId = -1;
    if (!pDB || !pGroup) return false;
    pId = single(pDB, QStringLiteral("select ID from DB$ROLE where SIDGROUP = :SID"),
                 {{QStringLiteral("SID"), pGroup->SID}});
    return pId > 0;
}

bool TVAZivirUsersAndGroups::p_RelationExists(db::Database* pDB, qint64 pUserId, qint64 pGrpId) {
    if (!pDB) return false;
    return single(pDB, QStringLiteral("select count(*) from DB$UZIROLE where UZIID = :UZIID and ROLEID = :ROLEID"),
                  {{QStringLiteral("UZIID"), pUserId}, {QStringLiteral("ROLEID"), pGrpId}}) > 0;
}

bool TVAZivirUsersAndGroups::p_RelationExists(db::Database* pDB, const TADUser* pUser, const TADGroup* pGroup) {
    if (!pDB || !pUser || !pGroup) return false;
    return single(pDB,
                  QStringLiteral("select count(*) from DB$UZIROLE UR\r\n"
                                 "join DB$UZI U on U.ID = UR.UZIID join DB$ROLE R on R.ID = UR.ROLEID\r\n"
                                 "where U.SIDUSER = :USID and R.SIDGROUP = :GSID"),
                  {{QStringLiteral("USID"), pUser->SID}, {QStringLiteral("GSID"), pGroup->SID}}) > 0;
}

bool TVAZivirUsersAndGroups::p_ExistsUserHavingOneGroup(db::Database* pDB, const QString& pSid) {
    if (!p_DbOk(pDB)) return false;
    const auto users = p_UsersInDB(pDB, true);
    if (!users) return false;
    for (const TDBUser& u : *users) {
        const auto groups = p_GetUserGroups(pDB, u.ID);
        if (groups && groups->size() == 1 && groups->first().SIDGROUP.compare(pSid, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString TVAZivirUsersAndGroups::p_GroupsSeparatedString(const TDBGroupList* pGroups, const QString& pSeparator) {
    if (!pGroups) return QString();
    QStringList names;
    for (const TDBGroup& g : *pGroups) names << g.NAZEV;
    return names.join(pSeparator);
}

std::unique_ptr<TADUserList> TVAZivirUsersAndGroups::p_DBUsersToADUsers(const TDBUserList* pDBUsers) {
    if (!pDBUsers) return nullptr;
    std::unique_ptr<TADUserList> list;
    for (const TDBUser& u : *pDBUsers)
        if (TADUserPtr a = u.p_ToADUser()) {
            if (!list) list = std::make_unique<TADUserList>();
            list->append(a);
        }
    return list;
}

std::unique_ptr<TADGroupList> TVAZivirUsersAndGroups::p_DBGroupsToADGroups(const TDBGroupList* pDBGroups) {
    if (!pDBGroups) return nullptr;
    std::unique_ptr<TADGroupList> list;
    for (const TDBGroup& g : *pDBGroups)
        if (TADGroupPtr a = g.p_ToADGroup()) {
            if (!list) list = std::make_unique<TADGroupList>();
            list->append(a);
        }
    return list;
}

QString TVAZivirUsersAndGroups::p_RightTypeToString(TRightType pTyp) {
    return pTyp == rtDeny ? QStringLiteral("Zákaz") : QStringLiteral("Povolení");
}

TRightType TVAZivirUsersAndGroups::p_RightTypeFromString(const QString& pStr) {
    return pStr.compare(QLatin1String("povol"), Qt::CaseInsensitive) == 0 ? rtAllow : rtDeny;
}

TTypPrihlaseni TVAZivirUsersAndGroups::p_TypPrihlaseni(db::Database* pDb) {
    if (!pDb || !pDb->connected()) return tpLocal;
    try {
        auto flag = [pDb](const char* name, bool def) {
            const QString v = DAdbParam::ReadDbParam(pDb, QStringLiteral("EVERYBODY"), QStringLiteral("TLM"),
                                                     QStringLiteral("PRIHLASENI"), QString::fromLatin1(name),
                                                     def ? QStringLiteral("-1") : QStringLiteral("0"), false)
                                  .trimmed();
            bool ok = false;
            const int n = v.toInt(&ok);
            if (ok) return n != 0;
            if (v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
            if (v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
            return def;
        };
        flag("LOCAL", true);
        const bool localDomain = flag("LOCALDOMAIN", false);
        const bool domain = flag("DOMAIN", false);
        if (domain) return tpDomain;
        if (localDomain) return tpLocalDomain;
        return tpLocal;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Druh uživatelů nelze načíst"));
        return tpLocal;
    }
}

bool TVAZivirUsersAndGroups::p_IsCurrentUserDomainUserInDB(db::Database* pDB, TDBUser& pUser) {
    pUser.Init();
    if (!pDB) return false;
    const TDBUser u = p_GetUserByLogin(pDB, TActiveDirectory::p_GetCurrentUserName());
    if (u.p_IsEmpty() || u.p_EmptySID()) return false;
    pUser = u;
    return true;
}

bool TVAZivirUsersAndGroups::p_IsCurrentUserInAdminsGroup(db::Database* pDB) {
    if (!pDB) return false;
    const auto adGroups = TActiveDirectory::p_GetUserGroups(QString(), TActiveDirectory::p_GetCurrentUserName());
    if (!adGroups || adGroups->isEmpty()) return false;
    const auto adminGroups = p_GetUserGroups(pDB, QStringLiteral("ADMIN"));
    const auto asAd = p_DBGroupsToADGroups(adminGroups.get());
    for (const TADGroupPtr& g : *adGroups)
        if (g && g->p_IsInList(asAd.get())) return true;
    return false;
}
