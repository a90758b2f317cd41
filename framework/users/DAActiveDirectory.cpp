/*
 * Reads users and groups either from the system's account database or from an LDAP directory and
 * collects them in the shared cache ADData(). The domain decides the source: an empty one or the
 * computer's own name means local accounts. A loaded user carries its origin in ADSUser, "local"
 * or the entry's DN, and the group reading depends on it. Users must be in the cache before
 * groups, since groups are found by walking the cached users. Nested calls share one directory
 * state, so the first failure stops the rest of the operation.
 */
#include "DAActiveDirectory.h"

#include <grp.h>
#include <ldap.h>
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <map>

#include "DAlog.h"
#include "DAwait.h"
#include "RIdiro.h"

namespace {

// --- Local accounts

QString localUserSid(uid_t uid) { return QStringLiteral("S-1-22-1-%1").arg(uid); }
// S-1-22-1 and S-1-22-2 are the prefixes Samba uses for Unix users and groups. The separate
// prefixes keep uid 1000 and gid 1000 apart when SIDs are compared.
QString localGroupSid(gid_t gid) { return QStringLiteral("S-1-22-2-%1").arg(gid); }

// Accounts of people: not the system's own (below 1000) and not "nobody".
bool isPersonAccount(const passwd* pw) { return pw->pw_uid >= 1000 && pw->pw_uid != 65534; }

// The full name is the GECOS text up to the first comma, split at its first blank: "A B C,room 5"
// gives FullName "A B C", FirstName "A" and LastName "B C". A single word becomes the first name
// and leaves the last name empty.
TADUserPtr localUser(const passwd* pw) {
    auto u = std::make_shared<TADUser>();
    u->UserName = QString::fromLocal8Bit(pw->pw_name);
    u->SID = localUserSid(pw->pw_uid);
    const QString gecos = QString::fromLocal8Bit(pw->pw_gecos ? pw->pw_gecos : "").section(QLatin1Char(','), 0, 0).trimmed();
    u->FullName = gecos;
    const int blank = gecos.indexOf(QLatin1Char(' '));
    u->FirstName = blank < 0 ? gecos : gecos.left(blank);
    u->LastName = blank < 0 ? QString() : gecos.mid(blank + 1).trimmed();
    // This mark sends p_GetUserGroups to localGroups; a directory user has its DN here instead.
    u->ADSUser = QStringLiteral("local");
    return u;
}

// Gives null, not an empty list, when the account is unknown or none of its groups can be
// resolved.
std::shared_ptr<TADGroupList> localGroups(const QString& userName) {
    const QByteArray name = userName.toLocal8Bit();
    const passwd* pw = getpwnam(name.constData());
    if (!pw) return nullptr;
    int n = 64;
    std::vector<gid_t> gids(n);
    // When the array is too small, getgrouplist fails and writes the needed count to n. With 100
    // groups the first call sets n to 100, and the second one fits after the resize.
    if (getgrouplist(name.constData(), pw->pw_gid, gids.data(), &n) < 0) {
        gids.resize(n);
        if (getgrouplist(name.constData(), pw->pw_gid, gids.data(), &n) < 0) return nullptr;
    }
    std::shared_ptr<TADGroupList> list;
    for (int i = 0; i < n; ++i) {
        const group* gr = getgrgid(gids[i]);
        // A group id without an entry in the group database is skipped.
        if (!gr) continue;
        auto g = std::make_shared<TADGroup>();
        g->SID = localGroupSid(gr->gr_gid);
        g->Name = QString::fromLocal8Bit(gr->gr_name);
        g->Typ = TActiveDirectory::p_GetGroupType(4);
        if (!list) list = std::make_shared<TADGroupList>();
        list->append(g);
    }
    return list;
}

// --- The domain's directory

using Entry = std::map<QString, QList<QByteArray>>;  // attribute (lower case) -> values; "dn" too

// The directory calls of one operation (reading a user, reading the domain): once the
// server has not answered in time, was not reachable or the user cancelled, the
// further calls of the operation fail at once instead of waiting again each.
struct DirectoryState {
    int depth = 0;
    bool down = false;
    bool cancelled = false;
    QString failure;  // the Czech text of what failed; empty when nothing did
};

// One state for the whole process, so separate Ldap objects within an operation see each other's
// failures.
DirectoryState& directoryState() {
    static DirectoryState s;
    return s;
}

// Scope guard around an operation. Only the outermost one resets the state, and only the outermost
// one can show the error box, provided it was created with pReport. In p_GetDataOfDomain,
// p_GetDataOfUsers and p_LoadUser the depth goes 1, 2, 3, and a failure inside p_LoadUser is
// reported once, at the very end.
class Operation {
  public:
    explicit Operation(bool pReport = false) : m_report(pReport) {
        DirectoryState& st = directoryState();
        // The whole state is replaced, depth included, so the 1 restores the increment just made.
        if (st.depth++ == 0) st = DirectoryState{1, false, false, QString()};
    }
    ~Operation() {
        DirectoryState& st = directoryState();
        // A cancel also leaves a failure text, which p_LastError can still give, but no box
        // follows it. The state is not emptied here; that waits for the next outermost operation.
        if (--st.depth > 0 || !m_report || st.failure.isEmpty() || st.cancelled) return;
        try {
            // The wait window goes first, so that it is not left showing together with the error
            // box.
            DAwait::DA_WaitClose();
            RIdiro::DA_BoxError(st.failure);
        } catch (...) {
            // A destructor raises nothing.
        }
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

  private:
    bool m_report;
};

// One directory connection for the lifetime of the object. The constructor only prepares the
// handle; the server is contacted at the first bind, which search makes by itself.
class Ldap {
  public:
    Ldap() {
        const TADSettings& s = TActiveDirectory::Settings();
        const QByteArray uri = s.Uri.toUtf8();
        // A null address makes the library use the server from its own configuration.
        if (ldap_initialize(&m_ld, s.Uri.isEmpty() ? nullptr : uri.constData()) != LDAP_SUCCESS) {
            m_ld = nullptr;
            return;
        }
        int version = LDAP_VERSION3;
        ldap_set_option(m_ld, LDAP_OPT_PROTOCOL_VERSION, &version);
        // The library follows referrals by default; switched off, the search stays with the
        // configured server.
        ldap_set_option(m_ld, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
        timeval tv{s.TimeoutSeconds, 0};
        // This limits connecting, the next option the library's own synchronous waiting. Answers
        // to the asynchronous requests below are timed by wait().
        ldap_set_option(m_ld, LDAP_OPT_NETWORK_TIMEOUT, &tv);
        ldap_set_option(m_ld, LDAP_OPT_TIMEOUT, &tv);
        m_base = s.BaseDn;
        // Without a configured base the library's default one is used, and m_base stays empty if
        // that is missing too.
        if (m_base.isEmpty()) {
            char* def = nullptr;
            if (ldap_get_option(m_ld, LDAP_OPT_DEFBASE, &def) == LDAP_OPT_SUCCESS && def) {
                m_base = QString::fromUtf8(def);
                ldap_memfree(def);
            }
        }
    }
    ~Ldap() {
        // Unbinding also frees the handle, hence no separate release.
        if (m_ld) ldap_unbind_ext_s(m_ld, nullptr, nullptr);
    }
    Ldap(const Ldap&) = delete;
    Ldap& operator=(const Ldap&) = delete;

    QString base() const { return m_base; }

    // Binds once per connection and then answers from m_bound. A server that is unreachable or too
    // slow marks the operation as down; a refused login only gives false, and the next search
    // tries to bind again.
    bool bind() {
        if (!m_ld || directoryState().down) return false;
        if (m_bound) return true;
        const TADSettings& s = TActiveDirectory::Settings();
        const QByteArray dn = s.BindDn.toUtf8();
        QByteArray pw = s.BindPassword.toUtf8();
        berval cred{ber_len_t(pw.size()), pw.data()};
        int msgid = 0;
        const int rc = ldap_sasl_bind(m_ld, s.BindDn.isEmpty() ? nullptr : dn.constData(), LDAP_SASL_SIMPLE, &cred,
                                      nullptr, nullptr, &msgid);
        // The wipe has to follow the call, because cred points into this buffer.
        pw.fill('\0');
        if (rc != LDAP_SUCCESS) {
            fail(rc == LDAP_TIMEOUT ? timeoutText() : unreachableText());
            return false;
        }
        LDAPMessage* res = nullptr;
        if (!wait(msgid, LDAP_MSG_ALL, &res)) return false;
        int err = LDAP_OTHER;
        // The final 1 frees res here; search passes 0 because it still needs the message for its
        // entries.
        ldap_parse_result(m_ld, res, &err, nullptr, nullptr, nullptr, nullptr, 1);
        m_bound = err == LDAP_SUCCESS;
        return m_bound;
    }

    // Entries under the base (or of the one entry dn with a base search).
    QList<Entry> search(const QString& filter, const QStringList& attrs, const QString& dn = QString()) {
        // An empty list stands for no match as well as for a failure; p_LastError tells the two
        // apart when the server was lost, was too slow or the user cancelled.
        QList<Entry> result;
        if (!bind()) return result;
        std::vector<QByteArray> names;
        for (const QString& a : attrs) names.push_back(a.toUtf8());
        // attrv holds raw pointers into names, so names must be complete before this loop and stay
        // unchanged until the request is sent. The library finds the end of the array by the null.
        std::vector<char*> attrv;
        for (QByteArray& n : names) attrv.push_back(n.data());
        attrv.push_back(nullptr);
        const QByteArray b = (dn.isEmpty() ? m_base : dn).toUtf8();
        const QByteArray f = filter.toUtf8();
        // The limit also goes to the server with the request, which is why the answer can be
        // LDAP_TIMELIMIT_EXCEEDED although wait() succeeded.
        timeval tv{TActiveDirectory::Settings().TimeoutSeconds, 0};
        int msgid = 0;
        if (ldap_search_ext(m_ld, b.constData(), dn.isEmpty() ? LDAP_SCOPE_SUBTREE : LDAP_SCOPE_BASE, f.constData(),
                            attrv.data(), 0, nullptr, nullptr, &tv, 0, &msgid) != LDAP_SUCCESS) {
            fail(unreachableText());
            return result;
        }
        LDAPMessage* res = nullptr;
        if (!wait(msgid, LDAP_MSG_ALL, &res)) return result;
        int rc = LDAP_OTHER;
        ldap_parse_result(m_ld, res, &rc, nullptr, nullptr, nullptr, nullptr, 0);
        if (rc == LDAP_TIMELIMIT_EXCEEDED) fail(timeoutText());
        // When the server stops at its size limit, the entries it did send are kept: of 1500
        // matches cut at 1000, the result holds 1000.
        if (rc == LDAP_SUCCESS || rc == LDAP_SIZELIMIT_EXCEEDED) {
            for (LDAPMessage* e = ldap_first_entry(m_ld, res); e; e = ldap_next_entry(m_ld, e)) {
                Entry entry;
                if (char* edn = ldap_get_dn(m_ld, e)) {
                    entry[QStringLiteral("dn")] << QByteArray(edn);
                    ldap_memfree(edn);
                }
                BerElement* ber = nullptr;
                for (char* a = ldap_first_attribute(m_ld, e, &ber); a; a = ldap_next_attribute(m_ld, e, ber)) {
                    // Attribute names are case-insensitive in LDAP, so keys are stored in lower
                    // case; textOf and firstOf lower the name they look for in the same way.
                    QList<QByteArray>& vals = entry[QString::fromUtf8(a).toLower()];
                    if (berval** bv = ldap_get_values_len(m_ld, e, a)) {
                        // Copied with the explicit length, since a binary value such as objectSid
                        // can contain zero bytes.
                        for (int i = 0; bv[i]; ++i) vals << QByteArray(bv[i]->bv_val, int(bv[i]->bv_len));
                        ldap_value_free_len(bv);
                    }
                    ldap_memfree(a);
                }
                if (ber) ber_free(ber, 0);
                result << entry;
            }
        }
        if (res) ldap_msgfree(res);
        return result;
    }

    // Makes a value literal inside a search filter: "a*b" becomes "a\2ab", so the asterisk is
    // compared as a character instead of matching any text.
    static QString escape(const QString& value) {
        QByteArray v = value.toUtf8();
        berval in{ber_len_t(v.size()), v.data()};
        berval out{0, nullptr};
        if (ldap_bv2escaped_filter_value(&in, &out) != 0) return QString();
        const QString r = QString::fromUtf8(out.bv_val, int(out.bv_len));
        ber_memfree(out.bv_val);
        return r;
    }

  private:
    // The server's address for messages.
    QString server() const {
        QString uri = TActiveDirectory::Settings().Uri;
        if (uri.isEmpty() && m_ld) {
            char* u = nullptr;
            if (ldap_get_option(m_ld, LDAP_OPT_URI, &u) == LDAP_OPT_SUCCESS && u) {
                uri = QString::fromUtf8(u);
                ldap_memfree(u);
            }
        }
        return uri.isEmpty() ? QStringLiteral("?") : uri;
    }
    QString timeoutText() const {
        return QStringLiteral("Server adresáře %1 neodpověděl v nastaveném čase (%2 s).")
            .arg(server())
            .arg(TActiveDirectory::Settings().TimeoutSeconds);
    }
    QString unreachableText() const { return QStringLiteral("Server adresáře %1 není dostupný.").arg(server()); }
    // The first text is kept, because later failures of the same operation are only its
    // consequences.
    void fail(const QString& text) {
        DirectoryState& st = directoryState();
        st.down = true;
        if (st.failure.isEmpty()) st.failure = text;
    }

    // Waits for the answer within the time limit, keeping the wait window painted and
    // its cancel button working; false (and the operation given up) otherwise.
    bool wait(int msgid, int all, LDAPMessage** res) {
        DAwait::TDAWaitCancel cancel;
        QElapsedTimer clock;
        clock.start();
        // A setting of 0 or less still allows one second; 30 gives 30000 ms.
        const qint64 limitMs = qint64(qMax(1, TActiveDirectory::Settings().TimeoutSeconds)) * 1000;
        for (;;) {
            // Waiting in slices of 100 ms lets the cancel button be polled about ten times a
            // second, however long the server takes.
            timeval slice{0, 100000};
            const int rc = ldap_result(m_ld, msgid, all, &slice, res);
            // A positive result is the complete answer, as both callers ask for LDAP_MSG_ALL; 0
            // only means that this slice passed without one.
            if (rc > 0) return true;
            if (rc < 0) {
                fail(unreachableText());
                return false;
            }
            if (!cancel.Poll()) {
                // Abandoning the request makes the library drop an answer that arrives later.
                ldap_abandon_ext(m_ld, msgid, nullptr, nullptr);
                directoryState().cancelled = true;
                fail(QStringLiteral("Načítání z adresáře bylo přerušeno."));
                return false;
            }
            if (clock.elapsed() >= limitMs) {
                ldap_abandon_ext(m_ld, msgid, nullptr, nullptr);
                fail(timeoutText());
                return false;
            }
        }
    }

    LDAP* m_ld = nullptr;
    QString m_base;
    bool m_bound = false;
};

// The values of an attribute as one text, each followed by a blank, trimmed.
QString textOf(const Entry& e, const char* attr) {
    const auto it = e.find(QString::fromLatin1(attr).toLower());
    if (it == e.end()) return QString();
    QString r;
    for (const QByteArray& v : it->second) r += QString::fromUtf8(v) + QLatin1Char(' ');
    return r.trimmed();
}

// Returns the raw bytes of the first value, as binary attributes need; a missing attribute and one
// without values both give an empty array.
QByteArray firstOf(const Entry& e, const char* attr) {
    const auto it = e.find(QString::fromLatin1(attr).toLower());
    return it == e.end() || it->second.isEmpty() ? QByteArray() : it->second.first();
}

// Takes the first dc part only: "ou=staff,dc=example,dc=org" gives "EXAMPLE". A base without a dc
// part gives an empty text.
QString domainOfBase(const QString& base) {
    for (const QString& part : base.split(QLatin1Char(','))) {
        const QString p = part.trimmed();
        if (p.startsWith(QLatin1String("dc="), Qt::CaseInsensitive)) return p.mid(3).toUpper();
    }
    return QString();
}

// The domain configured for the directory; empty when none is.
QString configuredDomain() {
    // The explicit domain wins over the configured base, and that over the library's default base.
    const TADSettings& s = TActiveDirectory::Settings();
    if (!s.Domain.isEmpty()) return s.Domain;
    if (!s.BaseDn.isEmpty()) return domainOfBase(s.BaseDn);
    // Created only to read the default base; no bind is made, so the server is not contacted.
    Ldap l;
    return domainOfBase(l.base());
}

// An empty domain counts as local, so a program without directory settings works with the system's
// accounts.
bool isLocal(const QString& domain) {
    return domain.isEmpty() || domain.compare(TActiveDirectory::p_LocalDomain(), Qt::CaseInsensitive) == 0;
}

TADGroupPtr groupOfEntry(const Entry& e) {
    auto g = std::make_shared<TADGroup>();
    g->Name = textOf(e, "sAMAccountName");
    if (g->Name.isEmpty()) g->Name = textOf(e, "cn");
    g->SID = TActiveDirectory::p_SidToString(firstOf(e, "objectSid"));
    bool ok = false;
    // A missing or non-numeric groupType leaves ok false, and the type text becomes "Neznama".
    const qint64 type = QString::fromUtf8(firstOf(e, "groupType")).toLongLong(&ok);
    g->Typ = TActiveDirectory::p_GetGroupType(ok ? std::optional<qint64>(type) : std::nullopt);
    g->Description = textOf(e, "description");
    return g;
}

// Makes one base search per group DN over the caller's connection. Groups that cannot be read are
// left out, and null is returned when none remains. After a lost server the remaining searches
// return at once.
std::shared_ptr<TADGroupList> directoryGroupsOf(Ldap& l, const QList<QByteArray>& memberOf) {
    std::shared_ptr<TADGroupList> list;
    for (const QByteArray& dn : memberOf) {
        const QList<Entry> found =
            l.search(QStringLiteral("(objectClass=*)"),
                     {QStringLiteral("sAMAccountName"), QStringLiteral("cn"), QStringLiteral("objectSid"),
                      QStringLiteral("groupType"), QStringLiteral("description")},
                     QString::fromUtf8(dn));
        if (found.isEmpty()) continue;
        if (!list) list = std::make_shared<TADGroupList>();
        list->append(groupOfEntry(found.first()));
    }
    return list;
}

const QStringList cUserAttrs = {QStringLiteral("givenName"),   QStringLiteral("sn"),
                                QStringLiteral("mail"),        QStringLiteral("wWWHomePage"),
                                QStringLiteral("objectSid"),   QStringLiteral("displayName"),
                                QStringLiteral("description"), QStringLiteral("sAMAccountName")};

QString userFilter(const QString& account) {
    return QStringLiteral("(&(objectCategory=person)(objectClass=user)(sAMAccountName=%1))").arg(Ldap::escape(account));
}

// Shows the wait cursor for a scope. The cursor exists only in a widget application, so m_on
// records whether it was set, and the destructor restores exactly that one override.
class WaitCursor {
  public:
    WaitCursor() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_on = true;
            QCoreApplication::processEvents();
        }
    }
    ~WaitCursor() {
        if (m_on) {
            QApplication::restoreOverrideCursor();
            QCoreApplication::processEvents();
        }
    }

  private:
    bool m_on = false;
};

}  // namespace

// --- Element classes

bool TADUser::p_EmptySID() const { return SID.trimmed().isEmpty(); }
// Two empty SIDs compare as equal, so p_EmptySID has to be tested first where SIDs may be missing,
// as p_GetDataOfGroups does.
bool TADUser::p_SameBySID(const TADUser* o) const { return o && SID.compare(o->SID, Qt::CaseInsensitive) == 0; }
void TADUser::p_SetFullName() {
    FullName = FirstName + QLatin1Char(' ') + LastName;
    if (FullName.trimmed().isEmpty()) FullName.clear();
}
void TADUser::p_FillGroups(TActiveDirectory* pAD) {
    // pAD is only tested for null. The groups come from the cached user with the same SID, and the
    // list is shared with that user, not copied.
    if (!pAD || !ADData().Users) return;
    for (const TADUserPtr& u : *ADData().Users)
        if (u && p_SameBySID(u.get())) Groups = u->Groups;
}

bool TADGroup::p_EmptySID() const { return SID.trimmed().isEmpty(); }
bool TADGroup::p_SameBySID(const TADGroup* o) const { return o && SID.compare(o->SID, Qt::CaseInsensitive) == 0; }
bool TADGroup::p_IsInList(const TADGroupList* pGroups) const {
    if (!pGroups) return false;
    for (const TADGroupPtr& g : *pGroups)
        if (g && p_SameBySID(g.get())) return true;
    return false;
}
// Names longer than 20 characters are cut, so two groups that differ only after the 20th get the
// same code.
QString TADGroup::p_GetKodSkup() const { return Name.left(20); }

// User and group lists hold shared pointers to each other. Dropping just the outer list would
// leave such a ring alive, so each user's link is cut first.
void TADData::p_InitUsers() {
    if (Users)
        for (const TADUserPtr& u : *Users)
            if (u) u->Groups.reset();
    Users.reset();
}
void TADData::p_InitGroups() {
    if (Groups)
        for (const TADGroupPtr& g : *Groups)
            if (g) g->Users.reset();  // the users and groups refer to each other
    Groups.reset();
}
void TADData::p_Init() {
    Domain.clear();
    p_InitGroups();
    p_InitUsers();
}
bool TADData::p_UsersEmpty() const { return !Users || Users->isEmpty(); }

// One cache for all TActiveDirectory objects; loading through one changes what the others see.
TADData& ADData() {
    static TADData data;
    return data;
}

// --- TActiveDirectory

TADSettings& TActiveDirectory::Settings() {
    static TADSettings s;
    return s;
}

// The current user is read at once, from the directory when a domain is configured. fvCurrentUser
// is null when the account is not found or the server does not answer, and no box is shown.
TActiveDirectory::TActiveDirectory(db::Database* pDB) : FDB(pDB) {
    Operation op;
    fvCurrentDomain = p_GetCurrentDomain();
    fvCurrentUser = p_LoadUser(fvCurrentDomain, p_GetCurrentUserName());
}

TActiveDirectory::~TActiveDirectory() = default;

QString TActiveDirectory::p_GetCurrentUserName() {
    // The account of the effective user id comes first; the USER variable serves only when that id
    // has no account entry.
    if (const passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name).trimmed();
    return QString::fromLocal8Bit(qgetenv("USER")).trimmed();
}

QString TActiveDirectory::p_LocalDomain() { return RIdiro::DA_GetComputerName(); }

QString TActiveDirectory::p_GetCurrentDomain() {
    const QString domain = configuredDomain();
    return domain.isEmpty() ? p_LocalDomain() : domain;
}

// The first match wins: local user, local group, then the directory. A local account therefore
// hides a domain account of the same name, and without a configured domain the directory is not
// asked.
QString TActiveDirectory::p_GetAccountOrGroupSID(const QString& pName) {
    Operation op;
    if (pName.trimmed().isEmpty()) return QString();
    const QByteArray name = pName.toLocal8Bit();
    if (const passwd* pw = getpwnam(name.constData())) return localUserSid(pw->pw_uid);
    if (const group* gr = getgrnam(name.constData())) return localGroupSid(gr->gr_gid);
    if (configuredDomain().isEmpty()) return QString();
    Ldap l;
    const QList<Entry> found =
        l.search(QStringLiteral("(sAMAccountName=%1)").arg(Ldap::escape(pName)), {QStringLiteral("objectSid")});
    return found.isEmpty() ? QString() : p_SidToString(firstOf(found.first(), "objectSid"));
}

QString TActiveDirectory::p_GetGroupType(const std::optional<qint64>& pGroupType) {
    if (pGroupType == 2) return QStringLiteral("Globální skupina");
    if (pGroupType == 4) return QStringLiteral("Doménová lokální skupina");
    return QStringLiteral("Neznama");
}

// A binary SID is a revision byte, a count byte, six authority bytes with the highest first, then
// the sub-authorities of four bytes each with the lowest first. Bytes 01 02 00 00 00 00 00 05, 20
// 00 00 00, 20 02 00 00 give S-1-5-32-544.
QString TActiveDirectory::p_SidToString(const QByteArray& pSid) {
    if (pSid.size() < 8) return QString();
    const auto* b = reinterpret_cast<const unsigned char*>(pSid.constData());
    const int count = b[1];
    // The length must match the count exactly, 16 bytes for two sub-authorities; this keeps the
    // loop below inside the array.
    if (pSid.size() != 8 + 4 * count) return QString();
    quint64 authority = 0;
    for (int i = 2; i < 8; ++i) authority = (authority << 8) | b[i];
    QString s = QStringLiteral("S-%1-%2").arg(b[0]).arg(authority);
    for (int i = 0; i < count; ++i) {
        const unsigned char* p = b + 8 + 4 * i;
        const quint32 sub = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
        s += QStringLiteral("-%1").arg(sub);
    }
    return s;
}

// Null covers a blank name, an unknown account and a failed read alike, so callers must test the
// pointer.
TADUserPtr TActiveDirectory::p_LoadUser(const QString& pDomain, const QString& pAccountName) {
    Operation op;
    try {
        if (pAccountName.trimmed().isEmpty()) return nullptr;
        if (isLocal(pDomain)) {
            const passwd* pw = getpwnam(pAccountName.toLocal8Bit().constData());
            return pw ? localUser(pw) : nullptr;
        }
        Ldap l;
        const QList<Entry> found = l.search(userFilter(pAccountName), cUserAttrs);
        if (found.isEmpty()) return nullptr;
        const Entry& e = found.first();
        auto u = std::make_shared<TADUser>();
        u->FirstName = textOf(e, "givenName");
        u->LastName = textOf(e, "sn");
        u->Email = textOf(e, "mail");
        u->Web = textOf(e, "wWWHomePage");
        u->SID = p_SidToString(firstOf(e, "objectSid"));
        // The name is kept as it was asked for, not as the directory writes it.
        u->UserName = pAccountName;
        u->FullName = textOf(e, "displayName");
        u->Description = textOf(e, "description");
        // The DN is what p_GetUserGroups later uses to read this one entry again.
        u->ADSUser = QString::fromUtf8(firstOf(e, "dn"));
        return u;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Uživatele domény nelze načíst"));
        return nullptr;
    }
}

std::shared_ptr<TADGroupList> TActiveDirectory::p_GetUserGroups(const QString& pDomain, const QString& pUserName) {
    Operation op;
    const QString domain = pDomain.trimmed().isEmpty() ? p_GetCurrentDomain() : pDomain;
    if (isLocal(domain)) return localGroups(pUserName);
    const TADUserPtr u = p_LoadUser(domain, pUserName);
    return u ? p_GetUserGroups(domain, u.get()) : nullptr;
}

// The user's ADSUser alone picks the source, so the domain is not needed. For a directory user,
// memberOf names the direct groups; groups containing those groups are not followed.
std::shared_ptr<TADGroupList> TActiveDirectory::p_GetUserGroups(const QString& /*pDomain*/, const TADUser* pUser) {
    Operation op;
    if (!pUser) return nullptr;
    if (pUser->ADSUser == QLatin1String("local")) return localGroups(pUser->UserName);
    if (pUser->ADSUser.isEmpty()) return nullptr;
    Ldap l;
    const QList<Entry> found = l.search(QStringLiteral("(objectClass=*)"), {QStringLiteral("memberOf")}, pUser->ADSUser);
    if (found.isEmpty()) return nullptr;
    const auto it = found.first().find(QStringLiteral("memberof"));
    if (it == found.first().end()) return nullptr;
    return directoryGroupsOf(l, it->second);
}

// Proves the directory by really reading the current user from it. Without a configured domain it
// is false at once, with no server contact.
bool TActiveDirectory::p_IsAvailable() {
    Operation op;
    try {
        const QString domain = configuredDomain();
        if (domain.isEmpty()) return false;
        const TADUserPtr u = p_LoadUser(domain, p_GetCurrentUserName());
        return u && u->UserName == p_GetCurrentUserName();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Uživatele domény nelze ověřit"));
        return false;
    }
}

// The text lasts until the next outermost operation begins, so it must be read before another
// directory call.
QString TActiveDirectory::p_LastError() { return directoryState().failure; }

QString TActiveDirectory::ProgressText() const {
    return FProgressText.isEmpty() ? QStringLiteral("Probíhá načítání informací z Active Directory") : FProgressText;
}

int TActiveDirectory::p_ProgressPercent() const {
    if (FTotalProgressCount <= 0) return 0;
    // The product is formed in 64 bits so that large counters do not overflow. Step 3 of 8 gives
    // 37, and a counter beyond the total stays at 100.
    return qBound(0, int(qint64(FProgressCounter) * 100 / FTotalProgressCount), 100);
}

void TActiveDirectory::p_ShowProgress() {
    // Nothing is shown until the cache holds its first user.
    if (FShowProgressWhileLoading && !ADData().p_UsersEmpty())
        DAwait::DA_WaitShow(ProgressText(), QString(), quint8(p_ProgressPercent()));
}

void TActiveDirectory::p_GetDataOfUsers(const QString& pDomain, bool pHideProgressAtEnd) {
    Operation op(true);
    TADData& cache = ADData();
    // Both old lists go before reading starts, so after a failure the cache holds only what this
    // call managed to load.
    cache.p_InitGroups();
    cache.p_InitUsers();
    cache.Domain.clear();
    if (fvCurrentDomain.isEmpty()) fvCurrentDomain = p_GetCurrentDomain();
    const QString domain = pDomain.isEmpty() ? fvCurrentDomain : pDomain;
    cache.Domain = domain;
    try {
        WaitCursor cursor;
        // Names are collected before any user is loaded, which makes the progress total known at
        // the first step.
        QStringList names;
        if (isLocal(domain)) {
            setpwent();
            while (const passwd* pw = getpwent())
                if (isPersonAccount(pw)) names << QString::fromLocal8Bit(pw->pw_name);
            endpwent();
        } else {
            Ldap l;
            for (const Entry& e : l.search(QStringLiteral("(&(objectCategory=person)(objectClass=user))"),
                                           {QStringLiteral("sAMAccountName")}))
                names << textOf(e, "sAMAccountName");
        }
        // Each user counts once per phase: 50 users with groups to follow make 100 steps, so
        // loading the users ends at 50 %. Phase count 0 means a call from outside
        // p_GetDataOfDomain and is taken as one.
        for (int i = 0; i < names.size(); ++i) FTotalProgressCount += FProgressPhases == 0 ? 1 : FProgressPhases;
        for (const QString& name : names) {
            if (TADUserPtr u = p_LoadUser(cache.Domain, name)) {
                if (!cache.Users) cache.Users = std::make_shared<TADUserList>();
                cache.Users->append(u);
            }
            // Advances for a user that could not be loaded too, otherwise the bar would fall short
            // of its end.
            ++FProgressCounter;
            p_ShowProgress();
        }
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Uživatele domény nelze načíst"));
    }
    if (pHideProgressAtEnd) DAwait::DA_WaitClose();
}

// Works in two passes: first each cached user gets its own group list, then those lists are merged
// into one list of distinct groups with their members.
void TActiveDirectory::p_GetDataOfGroups(bool pHideProgressAtEnd) {
    Operation op(true);
    TADData& cache = ADData();
    if (!cache.Users) return;
    try {
        WaitCursor cursor;
        cache.p_InitGroups();
        for (const TADUserPtr& u : *cache.Users) {
            if (!u) continue;
            u->Groups = p_GetUserGroups(cache.Domain, u.get());
            ++FProgressCounter;
            p_ShowProgress();
        }
        auto groups = std::make_shared<TADGroupList>();
        for (const TADUserPtr& u : *cache.Users) {
            if (!u || !u->Groups) continue;
            for (const TADGroupPtr& g : *u->Groups) {
                // Every user has separate objects for the same group, so the SID decides identity.
                // If A and B are both in group X, A's object is kept with members A and B, and B's
                // object is skipped and gets no member list.
                if (!g || g->p_EmptySID() || g->p_IsInList(groups.get())) continue;
                for (const TADUserPtr& member : *cache.Users)
                    if (member && member->Groups && g->p_IsInList(member->Groups.get())) {
                        if (!g->Users) g->Users = std::make_shared<TADUserList>();
                        g->Users->append(member);
                    }
                groups->append(g);
            }
        }
        // Without any group the cache stays null, so p_GetDataOfDomain will try to read the groups
        // again next time.
        if (!groups->isEmpty()) cache.Groups = groups;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Skupiny domény nelze načíst"));
    }
    if (pHideProgressAtEnd) DAwait::DA_WaitClose();
}

bool TActiveDirectory::p_GetDataOfDomain(bool pEvenWhenExists, bool pAlsoGroups, const QString& pDomain) {
    Operation op(true);
    FProgressCounter = 0;
    FTotalProgressCount = 0;
    FProgressPhases = 0;
    TADData& cache = ADData();
    try {
        const bool users = pEvenWhenExists || !cache.Users;
        const bool groups = pAlsoGroups && (pEvenWhenExists || !cache.Groups);
        // The phases are counted before loading begins, because p_GetDataOfUsers multiplies its
        // total by them.
        if (users) ++FProgressPhases;
        if (groups) ++FProgressPhases;
        if (users) p_GetDataOfUsers(pDomain, false);
        if (groups) {
            // With the users already cached nobody has set the total, and the group phase makes
            // one step per user.
            if (!users && cache.Users) FTotalProgressCount = int(cache.Users->size());
            p_GetDataOfGroups(false);
        }
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Uživatele a skupiny domény nelze načíst"));
    }
    DAwait::DA_WaitClose();
    // Tells whether the cache holds users, including ones loaded by an earlier call.
    return cache.Users != nullptr;
}

// Adds one user to the cache without emptying it, then reads the groups again for all cached
// users, so the member lists include the new one. The total stays 0, which keeps the progress at 0
// %.
bool TActiveDirectory::p_GetDataOfUser(const QString& pUser) {
    Operation op(true);
    FProgressCounter = 0;
    FTotalProgressCount = 0;
    FProgressPhases = 0;
    TADData& cache = ADData();
    try {
        if (TADUserPtr u = p_LoadUser(p_GetCurrentDomain(), pUser)) {
            if (!cache.Users) cache.Users = std::make_shared<TADUserList>();
            cache.Users->append(u);
            if (cache.Domain.isEmpty()) cache.Domain = p_GetCurrentDomain();
        }
        p_GetDataOfGroups(true);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(),
                            QStringLiteral("Uživatele domény a jeho skupiny nelze načíst"));
    }
    return cache.Users != nullptr;
}
