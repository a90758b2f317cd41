// TVAZivirUsersAndGroups: writing users, groups and memberships, and the group export.
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>

#include "DAapp.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"
#include "uDAEventLog.h"
#include "uUsersAndGroupsVaZivir.h"

namespace {

// Runs one parameterised statement on the default transaction and commits it before returning. A
// method that calls it and then writes an event therefore does two separate steps, not one atomic
// unit. The keys of params are the placeholder names without the colon.
void run(db::Database* pDB, const QString& sql, const QVariantMap& params) {
    db::Transaction* t = pDB->defaultTransaction();
    db::TransactionGuard guard(t);
    db::Query q(t);
    q.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it) q.setParam(it.key(), it.value());
    q.execQuery();
    // An exception from setSql, setParam or execQuery leaves the function before this line, so the
    // commit is reached only by a statement that ran through. The callers catch the exception.
    guard.commitRetaining();
}

// Meant for catch handlers: its own failure is logged and swallowed, because an exception thrown
// from here would escape the handler and the caller would get it instead of the -1 it expects.
void rollbackRetaining(db::Database* pDB) {
    try {
        if (pDB->defaultTransaction() && pDB->defaultTransaction()->active()) pDB->defaultTransaction()->rollbackRetaining();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(),
                            QStringLiteral("Transakci databáze uživatelů nelze vrátit"));
    }
}

QVariant text(const QString& v) { return v; }

QString membershipText(const QString& login, const QString& groups) {
    return QStringLiteral("User=\"%1\" Groups=\"%2\"").arg(login, groups);
}

// Bound to the ns0 prefix on the root element of the export. The prefix is part of each element
// name there, so the names resolve only while the root declares this value.
const QString cGroupsNs = QStringLiteral("urn:tolmark:ns:varg9_olm9:schemas:groups:v1.0");

}  // namespace

// Stores one user and returns the row's ID, or -1 on failure. A known user is updated when
// pUpdateIfExists is set and is refused otherwise; an unknown one is inserted under a new ID. For
// example, an existing user with ID 7 gives 7 with pUpdateIfExists and -1 without it.
qint64 TVAZivirUsersAndGroups::p_InsertUser(db::Database* pDB, const TADUser* pUser, bool pUpdateIfExists,
                                            bool pSilent) {
    if (!pDB || !pUser) return -1;
    qint64 id = -1;
    // Declared outside the try so that the handler can tell a refused duplicate from a failed
    // write when it picks the message.
    bool exists = false;
    try {
        exists = p_UserExistsInDb(pDB, pUser, id);
        // Has to be read before the write, as it is the old side of the comparison for the event
        // log.
        const TDBUser before = p_GetUserByLogin(pDB, pUser->UserName);
        QVariantMap params{{QStringLiteral("SIDUSER"), text(pUser->SID)},
                           {QStringLiteral("LOGIN"), text(pUser->UserName)},
                           {QStringLiteral("UCETWINDOWS"), text(pUser->UserName)},
                           {QStringLiteral("PRIJMENI"), text(pUser->LastName)},
                           {QStringLiteral("JMENO"), text(pUser->FirstName)},
                           {QStringLiteral("EMAIL"), text(pUser->Email)},
                           {QStringLiteral("WEB"), text(pUser->Web)},
                           {QStringLiteral("POZNAMKA"), text(pUser->Description)}};
        const bool update = pUpdateIfExists && exists;
        if (update) {
            run(pDB,
                QStringLiteral("update DB$UZI set UCETWINDOWS = :UCETWINDOWS, PRIJMENI = :PRIJMENI, JMENO = :JMENO, "
                               "EMAIL = :EMAIL, WEB = :WEB, POZNAMKA = :POZNAMKA where SIDUSER = :SIDUSER and LOGIN = "
                               ":LOGIN"),
                params);
        } else {
            // Caught by the handler at the end of this method, so the caller sees -1 and not an
            // exception.
            if (exists)
                throw DAerror::Exception(QStringLiteral("Uživatel \"%1\" už je v seznamu uživatelů!").arg(pUser->UserName));
            id = p_UsrNewID(pDB);
            // Added only on this branch, because the update statement has no :ID placeholder. The
            // ID is bound as a 32-bit number although the methods pass it as qint64.
            params.insert(QStringLiteral("ID"), qint32(id));
            run(pDB,
                QStringLiteral("insert into DB$UZI (ID, SIDUSER, LOGIN, UCETWINDOWS, PRIJMENI, JMENO, EMAIL, WEB, "
                               "POZNAMKA) values (:ID, :SIDUSER, :LOGIN, :UCETWINDOWS, :PRIJMENI, :JMENO, :EMAIL, "
                               ":WEB, :POZNAMKA)"),
                params);
        }
        // Read back from the database rather than taken from pUser, so the log compares two stored
        // states.
        const TDBUser after = p_GetUserByLogin(pDB, pUser->UserName);
        // A known user gets this far only through the update, since the other branch has thrown,
        // so the text about an updated record fits.
        if (exists && !pSilent)
            RIdiro::DA_BoxInfo(QStringLiteral("Uživatel \"%1\" už je v seznamu uživatelů!\r\nZáznam byl aktualizován.")
                                   .arg(pUser->UserName));
        if (!update) {
            TDAUziLog::p_AddEvent(pDB, uleAdd, pUser->UserName, QString(), pUser->UserName);
        } else {
            // The comparison is asked from both sides to get an old and a new text. If either is
            // empty, no change event is written, so saving a user again with the same data leaves
            // no entry.
            const QString oldDiff = before.p_NestejneParametry(after);
            const QString newDiff = after.p_NestejneParametry(before);
            if (!oldDiff.isEmpty() && !newDiff.isEmpty())
                TDAUziLog::p_AddEvent(pDB, uleChange, pUser->UserName,
                                      QStringLiteral("Login=\"%1\", ").arg(before.LOGIN) + oldDiff,
                                      QStringLiteral("Login=\"%1\", ").arg(after.LOGIN) + newDiff);
        }
        return id;
    } catch (const std::exception&) {
        rollbackRetaining(pDB);
        if (!pSilent)
            RIdiro::DA_BoxWarn(exists ? QStringLiteral("Uživatel \"%1\" už je v seznamu uživatelů!").arg(pUser->UserName)
                                      : QStringLiteral("Uživatele \"%1\" se do databáze nepodařilo vložit!")
                                            .arg(pUser->UserName));
        return -1;
    }
}

// Stores the users one by one and collects the IDs of those that succeeded. A failure yields -1
// and does not stop the rest: results 5, -1 and 6 give the list 5, 6. When nothing was stored the
// result is null, not an empty list, so callers must test the pointer.
std::unique_ptr<TDBIdList> TVAZivirUsersAndGroups::p_InsertUsers(db::Database* pDB, const TADUserList* pUsers,
                                                               bool pUpdateIfExists, bool pSilent) {
    if (!pUsers || pUsers->isEmpty()) return nullptr;
    std::unique_ptr<TDBIdList> ids;
    for (const TADUserPtr& u : *pUsers) {
        const qint64 id = p_InsertUser(pDB, u.get(), pUpdateIfExists, pSilent);
        if (id > 0) {
            if (!ids) ids = std::make_unique<TDBIdList>();
            ids->append(id);
        }
    }
    return ids;
}

// Deletes by SID alone; the login serves just the log and the message. A blank SID is refused
// before any SQL runs, so users without one can't be removed this way.
bool TVAZivirUsersAndGroups::p_DeleteUser(db::Database* pDB, const TADUser* pUser) {
    if (!pDB || !pUser || pUser->SID.trimmed().isEmpty()) return false;
    try {
        run(pDB, QStringLiteral("delete from DB$UZI where SIDUSER = :SIDUSER"), {{QStringLiteral("SIDUSER"), pUser->SID}});
        // A deletion has the name as its old value and nothing as the new one, the mirror of the
        // event p_InsertUser writes for an addition.
        TDAUziLog::p_AddEvent(pDB, uleDelete, pUser->UserName, pUser->UserName, QString());
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Uživatele \"%1\" se nepodařilo smazat!\r\n\r\n").arg(pUser->UserName) +
                            DAerror::DA_GetExceptionText(e));
        return false;
    }
}

// Works like p_InsertUser, with SIDGROUP as the key: update, insert or refuse, then the row's ID
// or -1. It differs in writing no event and in showing no box after a successful update.
qint64 TVAZivirUsersAndGroups::p_InsertGroup(db::Database* pDB, const TADGroup* pGroup, bool pUpdateIfExists,
                                             bool pSilent) {
    if (!pDB || !pGroup || pGroup->SID.trimmed().isEmpty()) return -1;
    try {
        qint64 id = -1;
        const bool exists = p_GroupExistsInDb(pDB, pGroup, id);
        QVariantMap params{{QStringLiteral("SIDGROUP"), pGroup->SID},
                           {QStringLiteral("NAZEV"), pGroup->Name},
                           {QStringLiteral("POPIS"), pGroup->Description}};
        if (exists && pUpdateIfExists) {
            run(pDB, QStringLiteral("update DB$ROLE set NAZEV = :NAZEV, POPIS = :POPIS where SIDGROUP = :SIDGROUP"),
                params);
        } else {
            // This text does not reach the user: the handler below ignores it and shows its own
            // warning unless pSilent is set.
            if (exists) throw DAerror::Exception(QStringLiteral("Skupina už existuje"));
            id = p_GrpNewID(pDB);
            params.insert(QStringLiteral("ID"), qint32(id));
            run(pDB,
                QStringLiteral("insert into DB$ROLE (ID, SIDGROUP, NAZEV, POPIS) values (:ID, :SIDGROUP, :NAZEV, :POPIS)"),
                params);
        }
        // After an update this is the ID that p_GroupExistsInDb filled in, after an insert the new
        // one.
        return id;
    } catch (const std::exception&) {
        rollbackRetaining(pDB);
        if (!pSilent) RIdiro::DA_BoxWarn(QStringLiteral("Skupinu %1 se do databáze nepodařilo vložit!").arg(pGroup->Name));
        return -1;
    }
}

// The group goes first because each membership needs its ID; if it can't be stored, its users are
// not touched. The result speaks for the group alone, so a user that failed does not change it.
qint64 TVAZivirUsersAndGroups::p_InsertGroupAndUsers(db::Database* pDB, const TADGroup* pGroup, bool pUpdateIfExists,
                                                     bool pSilent) {
    if (!pGroup || pGroup->SID.trimmed().isEmpty()) return -1;
    const qint64 id = p_InsertGroup(pDB, pGroup, pUpdateIfExists, pSilent);
    if (id > 0 && pGroup->Users)
        for (const TADUserPtr& u : *pGroup->Users) {
            // May be -1, which p_RelationCreate refuses without touching the database. So with
            // pUpdateIfExists off, a user already in the database gets no membership from this
            // loop.
            const qint64 uid = p_InsertUser(pDB, u.get(), pUpdateIfExists, pSilent);
            p_RelationCreate(pDB, uid, id);
        }
    return id;
}

// Returns the IDs of the stored groups, or null when there are none, as p_InsertUsers does for
// users. Groups stored before an exception keep their IDs in the result.
std::unique_ptr<TDBIdList> TVAZivirUsersAndGroups::p_InsertGroups(db::Database* pDB, const TADGroupList* pGroups,
                                                                bool pSaveUsers, bool pUpdateIfExists, bool pSilent) {
    if (!pGroups || pGroups->isEmpty()) return nullptr;
    std::unique_ptr<TDBIdList> ids;
    try {
        for (const TADGroupPtr& g : *pGroups) {
            const qint64 id = pSaveUsers ? p_InsertGroupAndUsers(pDB, g.get(), pUpdateIfExists, pSilent)
                                         : p_InsertGroup(pDB, g.get(), pUpdateIfExists, pSilent);
            if (id > 0) {
                if (!ids) ids = std::make_unique<TDBIdList>();
                ids->append(id);
            }
        }
    } catch (const std::exception&) {
        RIdiro::DA_BoxWarn(QStringLiteral("Při ukládání skupin došlo k chybě!"));
    }
    return ids;
}

// Returns true when the membership is there afterwards, whether it was added now or existed
// before. IDs of zero or less, the failure results of the insert methods, are refused.
bool TVAZivirUsersAndGroups::p_RelationCreate(db::Database* pDB, qint64 pUserId, qint64 pGrpId) {
    if (!pDB || pUserId <= 0 || pGrpId <= 0) return false;
    bool done = false;
    try {
        // Leaving early also keeps the log free of events for a membership that did not change.
        if (p_RelationExists(pDB, pUserId, pGrpId)) return true;
        const TDBUser u = p_GetUserByID(pDB, pUserId);
        QString before;
        // The group list has to be taken before the write, or the event would show the same groups
        // on both sides.
        if (!u.p_EmptySID()) before = p_GroupsSeparatedString(p_GetUserGroups(pDB, pUserId).get(), QStringLiteral(", "));
        // Firebird's update or insert without a MATCHING clause goes by the primary key, so a row
        // that another connection added after the check above does not make this fail.
        run(pDB, QStringLiteral("update or insert into DB$UZIROLE (UZIID, ROLEID) values (:UZI, :ROLE)"),
            {{QStringLiteral("UZI"), qint32(pUserId)}, {QStringLiteral("ROLE"), qint32(pGrpId)}});
        // Set before the logging, so an exception while the event is prepared or written still
        // reports the membership as created.
        done = true;
        if (!u.p_EmptySID()) {
            const QString after = p_GroupsSeparatedString(p_GetUserGroups(pDB, pUserId).get(), QStringLiteral(", "));
            TDAUziLog::p_AddEvent(pDB, uleChange, u.LOGIN, membershipText(u.LOGIN, before), membershipText(u.LOGIN, after));
        }
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Uživatele nelze přidat do skupiny"));
    }
    return done;
}

bool TVAZivirUsersAndGroups::p_RelationCreate(db::Database* pDB, const TDBUserList* pUsers, qint64 pGrpId) {
    if (!pDB || !pUsers || pGrpId <= 0) return false;
    for (const TDBUser& u : *pUsers) p_RelationCreate(pDB, u.ID, pGrpId);
    return false;
}

bool TVAZivirUsersAndGroups::p_RelationCreate(db::Database* pDB, const TADUserList* pUsers, qint64 pGrpId) {
    if (!pDB || !pUsers || pGrpId <= 0) return false;
    for (const TADUserPtr& a : *pUsers) {
        if (!a) continue;
        // The user is matched by login, and the ID comes from the database record. A login without
        // a record is skipped.
        const TDBUser u = p_GetUserByLogin(pDB, a->UserName);
        if (!u.p_IsEmpty()) p_RelationCreate(pDB, u.ID, pGrpId);
    }
    return false;
}

// Links users to their groups where both are already in the database; it inserts neither. One
// membership that exists afterwards is enough for true, even if it was there before: a user in
// groups A and B of which only A is stored gets the link to A, and the result is true.
bool TVAZivirUsersAndGroups::p_CreateRelationsIfGroupsExistsInDB(db::Database* pDB, const TADUserList* pUsers) {
    if (!pDB || !pUsers) return false;
    bool any = false;
    for (const TADUserPtr& u : *pUsers) {
        if (!u || !u->Groups) continue;
        for (const TADGroupPtr& g : *u->Groups) {
            qint64 gid = -1, uid = -1;
            // The order matters: the two lookups fill gid and uid, which p_RelationCreate then
            // takes, and the short circuit keeps it from running with an ID that was not found.
            if (g && p_GroupExistsInDb(pDB, g.get(), gid) && p_UserExistsInDb(pDB, u.get(), uid) &&
                p_RelationCreate(pDB, uid, gid))
                any = true;
        }
    }
    return any;
}

// True means that the delete statement ran, not that a row went: removing a user from a group they
// are not in also gives true.
bool TVAZivirUsersAndGroups::p_RelationDelete(db::Database* pDB, qint64 pUserId, qint64 pGroupID) {
    if (!p_DbOk(pDB)) return false;
    bool done = false;
    try {
        const QString before = p_GroupsSeparatedString(p_GetUserGroups(pDB, pUserId).get(), QStringLiteral(", "));
        run(pDB, QStringLiteral("delete from DB$UZIROLE where UZIID = :UZIID and ROLEID = :ROLEID"),
            {{QStringLiteral("UZIID"), qint32(pUserId)}, {QStringLiteral("ROLEID"), qint32(pGroupID)}});
        done = true;
        const QString after = p_GroupsSeparatedString(p_GetUserGroups(pDB, pUserId).get(), QStringLiteral(", "));
        // Equal lists mean that nothing was removed, so no event is written.
        if (before.compare(after, Qt::CaseInsensitive) != 0) {
            const TDBUser u = p_GetUserByID(pDB, pUserId);
            TDAUziLog::p_AddEvent(pDB, uleChange, u.LOGIN, membershipText(u.LOGIN, before), membershipText(u.LOGIN, after));
        }
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Uživatele nelze odebrat ze skupiny"));
    }
    return done;
}

// Deletes the users whose sole group is pSid and returns how many went. With user 1 in A and user
// 2 in A and B, a call for A deletes user 1 and returns 1. It needs the memberships still in
// place, since it finds the users through them.
int TVAZivirUsersAndGroups::p_DeleteUsersHavingOneGroup(db::Database* pDB, const QString& pSid) {
    int count = 0;
    if (!p_DbOk(pDB)) return 0;
    try {
        const auto users = p_UsersInDB(pDB, true);
        if (!users) return 0;
        for (const TDBUser& u : *users) {
            const auto groups = p_GetUserGroups(pDB, u.ID);
            if (groups && groups->size() == 1 && groups->first().SIDGROUP.compare(pSid, Qt::CaseInsensitive) == 0) {
                const TADUserPtr a = u.p_ToADUser();
                if (a && p_DeleteUser(pDB, a.get())) ++count;
            }
        }
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Uživatele skupiny nelze smazat"));
    }
    return count;
}

// Three conditions must hold for a row to go: the login is not ADMIN in any letter case, SIDUSER
// is not null, and no DB$UZIROLE row refers to the user. Accounts with a null SIDUSER therefore
// stay even without a group.
void TVAZivirUsersAndGroups::p_DeleteADUsersWithNoGroup(db::Database* pDB) {
    if (!p_DbOk(pDB)) return;
    DIdedi::DA_SqlExec(QStringLiteral("delete from DB$UZI where (upper(LOGIN) <> 'ADMIN') and (SIDUSER is not null) and "
                                      "\r\n((select count(*) from DB$UZIROLE where UZIID = DB$UZI.ID) = 0) "),
                       pDB);
}

// Asks for the target file and hands over to the overload that writes it. The extension is added
// when missing: "role" becomes "role.xml", while "role.XML" stays as it is. A cancelled dialog
// gives false without a message.
bool TVAZivirUsersAndGroups::p_ExportGroups(db::Database* pDB, bool pWithUsers, bool pWithRights,
                                            const QString& pDefaultFileName) {
    const QString name = QFileDialog::getSaveFileName(DAapp::MainForm(), QString(), pDefaultFileName,
                                                      QStringLiteral("Soubory XML (*.xml)"));
    if (name.isEmpty()) return false;
    return p_ExportGroups(pDB, name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) ? name : name + ".xml",
                          pWithUsers, pWithRights);
}

bool TVAZivirUsersAndGroups::p_ExportGroups(db::Database* pDB, const QString& pFileName, bool pWithUsers,
                                            bool pWithRights) {
    if (!pDB || pFileName.trimmed().isEmpty()) return false;
    try {
        if (QFile::exists(pFileName)) QFile::remove(pFileName);
        // The file is checked again instead of trusting the result of the removal; one that is
        // still there ends the export with an error box.
        if (QFile::exists(pFileName))
            throw DAerror::Exception(QStringLiteral("Soubor \"%1\" již existuje a nemohl být smazán!").arg(pFileName));
        const auto groups = p_GroupsInDB(pDB, true);
        if (!groups) return false;
        // Loaded once and reused for every group; membership is then tested pair by pair, so 10
        // groups and 200 users mean 2000 calls of p_RelationExists.
        const auto users = pWithUsers ? p_UsersInDB(pDB, false) : nullptr;

        QDomDocument doc;
        doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                        QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
        QDomElement root = doc.createElement(QStringLiteral("ns0:GROUPS"));
        root.setAttribute(QStringLiteral("xmlns:ns0"), cGroupsNs);
        doc.appendChild(root);
        // Appends an element and returns it. QDomElement is a handle to a shared node, so children
        // added to the returned copy land in the document. An empty value gives an element without
        // a text node.
        auto child = [&doc](QDomElement& parent, const char* name, const QString& value) {
            QDomElement e = doc.createElement(QString::fromLatin1(name));
            if (!value.isEmpty()) e.appendChild(doc.createTextNode(value));
            parent.appendChild(e);
            return e;
        };
        for (const TDBGroup& g : *groups) {
            QDomElement ge = child(root, "ns0:GROUP", QString());
            child(ge, "ns0:ID", QString::number(g.ID));
            child(ge, "ns0:SID", g.SIDGROUP);
            child(ge, "ns0:NAME", g.NAZEV);
            child(ge, "ns0:DESCRIPTION", g.POPIS);
            if (pWithUsers) {
                // Written even for a group without members, so a reader can tell "no users" from
                // an export made without users, which lacks the element. RIGHTS below follows the
                // same rule.
                QDomElement ue = child(ge, "ns0:USERS", QString());
                if (users)
                    for (const TDBUser& u : *users) {
                        if (!p_RelationExists(pDB, u.ID, g.ID)) continue;
                        QDomElement one = child(ue, "ns0:USER", QString());
                        child(one, "ns0:ID", QString::number(u.ID));
                        child(one, "ns0:SID", u.SIDUSER);
                        child(one, "ns0:LOGIN", u.LOGIN);
                        child(one, "ns0:FULL_NAME", u.CeleJmeno());
                        child(one, "ns0:FIRST_NAME", u.JMENO);
                        child(one, "ns0:LAST_NAME", u.PRIJMENI);
                        child(one, "ns0:POZNAMKA", u.POZNAMKA);
                    }
            }
            if (pWithRights) {
                QDomElement re = child(ge, "ns0:RIGHTS", QString());
                if (const auto rights = p_RightsOfGroup(pDB, g))
                    for (const TDBRight& r : *rights) {
                        QDomElement one = child(re, "ns0:RIGHT", QString());
                        child(one, "ns0:KOD", r.KOD);
                        child(one, "ns0:NAZEV", r.NAZEV);
                        child(one, "ns0:POPIS", r.POPIS);
                        child(one, "ns0:TYP", p_RightTypeToString(r.TYP));
                    }
            }
        }
        QFile f(pFileName);
        const QByteArray obsah = doc.toByteArray(2);
        // QFile buffers its writes, so a full disk may show up only at the flush; open, the
        // written length and flush are all checked before success is reported.
        if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.flush())
            throw DAerror::EInOutError(
                QStringLiteral("Soubor \"%1\" nelze zapsat: %2").arg(pFileName, RIdiro::DA_FileWriteErrorText(f)));
        f.close();
        return QFile::exists(pFileName);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Chyba při exportu rolí!\r\n") + DAerror::DA_GetExceptionText(e));
        return false;
    }
}
