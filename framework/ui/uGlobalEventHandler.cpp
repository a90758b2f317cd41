/*
 * Keeps one process-wide set of host callbacks and turns them into accessors with a uniform rule
 * for a missing one. An installation call fills the shared state; after that an accessor passes an
 * empty local to its callback and hands back whatever was filled in. The four look-up and settings
 * slots live outside that state as public statics, so p_Clear has to reset both. The data set,
 * query and rights functions build on the main database accessor, and the program tests on the
 * stored code and the database file name.
 */
#include "uGlobalEventHandler.h"

#include <Db.h>

#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "RUdurov.h"

namespace {

// Every slot starts empty and obec starts false; assigning a default GehState is how p_Clear
// forgets the host.
struct GehState {
    QString kodProg;
    TGehGetString getUserLogin;
    TGehGetColor getColorRequired;
    TGehGetDatabase getDb;
    TGehGetDatabase getDbDunsel;
    TGehGetDatabase getDbFile;
    TGehGetDate obdobiOd;
    TGehGetDate obdobiDo;
    TGehGetString kodOrp;
    TGehSubjektFormParams subjektFormParams;
    bool obec = false;
};

// Built on first use, so a call made while other static objects are still being constructed
// already finds it ready.
GehState& state() {
    static GehState s;
    return s;
}

[[noreturn]] void fail(const char* message) {
    throw EGehError(QString::fromUtf8(message));
}

// The file name part of a connection string ("server:C:\x\vazivir.idb" -> "vazivir.idb").
QString dbFileName(const db::Database* d) {
    // A null database gives an empty name, which the "vazivir" tests below do not match.
    if (!d) return QString();
    const QString path = d->databaseFile();
    // The later of the two separators wins, so mixed paths work: in "a/b\c.idb" the cut is 3 and
    // "c.idb" remains. With no separator both searches give -1 and the whole text is returned.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

bool codeIs(const QString& code, const char* what) {
    return code.compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

// A data set (query) that owns the transaction it was created with. The holder
// base comes first, so the transaction outlives the data set's own clean-up.
struct TransactionHolder {
    std::unique_ptr<db::Transaction> ownTransaction;
};

// The base order matters when building too: the holder creates the transaction before db::DataSet
// receives its raw pointer. With the bases swapped, the pointer would be read before it is
// initialised.
class GehDataSet : private TransactionHolder, public db::DataSet {
  public:
    explicit GehDataSet(db::Database* d)
        : TransactionHolder{std::make_unique<db::Transaction>(d)}, db::DataSet(ownTransaction.get()) {}
};

class GehQuery : private TransactionHolder, public db::Query {
  public:
    explicit GehQuery(db::Database* d)
        : TransactionHolder{std::make_unique<db::Transaction>(d)}, db::Query(ownTransaction.get()) {}
};

}  // namespace

TGehLovOdpSkl TGeh::OnLovOdpSkl;
TGehLovSubjekt TGeh::OnLovSubjekt;
TGehLovSubjektList TGeh::OnLovSubjektList;
TGehGetIniFile TGeh::OnIniFile;

// The callbacks come by value and are moved in. The optional ones overwrite as well, so a second
// call with an empty Dunsel or period callback drops the earlier one.
void TGeh::p_Inicialization(const QString& pKodProg, TGehGetDatabase pGetDb, TGehGetDatabase pGetDbDunsel,
                            TGehGetDatabase pGetDbFile, TGehGetString pGetUserLogin,
                            TGehGetColor pGetColorRequired, TGehSubjektFormParams pSubjektFormParams,
                            TGehGetDate pObdobiOd, TGehGetDate pObdobiDo, TGehGetString pKodOrp) {
    if (pKodProg.isEmpty()) fail("Není definován kód programu");
    if (!pGetColorRequired) fail("Není definován odkaz na povinnou barvu");
    if (!pGetUserLogin) fail("Není definován odkaz na uživatele");
    if (!pGetDb) fail("Není definován odkaz na databázi");
    GehState& s = state();
    s.kodProg = pKodProg;
    s.getDb = std::move(pGetDb);
    s.getDbDunsel = std::move(pGetDbDunsel);
    s.getDbFile = std::move(pGetDbFile);
    s.getUserLogin = std::move(pGetUserLogin);
    s.getColorRequired = std::move(pGetColorRequired);
    s.subjektFormParams = std::move(pSubjektFormParams);
    s.obdobiOd = std::move(pObdobiOd);
    s.obdobiDo = std::move(pObdobiDo);
    s.kodOrp = std::move(pKodOrp);
}

// Slots it has no parameter for keep what an earlier full installation gave them.
void TGeh::p_InicializationMini(const QString& pKodProg, TGehGetDatabase pGetDb,
                                TGehGetString pGetUserLogin) {
    GehState& s = state();
    s.kodProg = pKodProg;
    s.getDb = std::move(pGetDb);
    s.getUserLogin = std::move(pGetUserLogin);
}

void TGeh::SetObecniVerze(bool pObec) {
    state().obec = pObec;
}
bool TGeh::ObecniVerze() {
    return state().obec;
}

void TGeh::p_Clear() {
    // The fresh state also sets obec back to false; the four slots below are not part of GehState
    // and need their own reset.
    state() = GehState();
    OnLovOdpSkl = nullptr;
    OnLovSubjekt = nullptr;
    OnLovSubjektList = nullptr;
    OnIniFile = nullptr;
}

void TGeh::SetKodProg(const QString& pKodProg) {
    state().kodProg = pKodProg;
}

QString TGeh::KodProg(bool pException) {
    const QString& k = state().kodProg;
    if (k.isEmpty() && pException) fail("Není definován kód programu");
    return k;
}

// pException covers only a missing callback; one that is installed but leaves the text alone gives
// an empty login without an error.
QString TGeh::UserLogin(bool pException) {
    QString r;
    if (state().getUserLogin) {
        state().getUserLogin(r);
    } else if (pException) {
        fail("Není definován odkaz na uživatele");
    }
    return r;
}

namespace {
// Shared body of the three database accessors. The result can be null even with pException true,
// when the callback sets nothing, so callers test the pointer.
db::Database* askDb(const TGehGetDatabase& cb, bool pException, const char* message) {
    db::Database* d = nullptr;
    if (cb) {
        cb(d);
    } else if (pException) {
        fail(message);
    }
    return d;
}
}  // namespace

db::Database* TGeh::Database(bool pException) {
    return askDb(state().getDb, pException, "Není definován odkaz na databázi");
}

db::Database* TGeh::DatabaseDunsel(bool pException) {
    return askDb(state().getDbDunsel, pException, "Není definován odkaz na databázi Dunsel");
}

db::Database* TGeh::DatabaseDbFile(bool pException) {
    return askDb(state().getDbFile, pException, "Není definován odkaz na databázi dbFile");
}

QDate TGeh::ObdobiOd(bool pException) {
    QDate d;
    if (state().obdobiOd) {
        state().obdobiOd(d);
    } else if (pException) {
        fail("Není definována funkce pro období Od");
    }
    return d;
}

QDate TGeh::ObdobiDo(bool pException) {
    QDate d;
    if (state().obdobiDo) {
        state().obdobiDo(d);
    } else if (pException) {
        fail("Není definována funkce pro období Do");
    }
    return d;
}

// Yields 0 whenever there is no usable year: no callback, an invalid or too early date, or an
// exception from the callback, which is logged. A period end of 31.12.2024 gives 2024.
quint16 TGeh::ObdobiRok() {
    try {
        const QDate d = ObdobiDo(false);
        // Day 0 of the original calendar is 30.12.1899; nothing up to it counts.
        if (!d.isValid() || d <= QDate(1899, 12, 30)) return 0;
        return static_cast<quint16>(d.year());
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Rok období nelze zjistit"));
        return 0;
    }
}

QString TGeh::KodOrp(bool pException) {
    QString r;
    if (state().kodOrp) {
        state().kodOrp(r);
    } else if (pException) {
        fail("Není definována funkce pro kód ORP");
    }
    return r;
}

TGehGetColor TGeh::ColorRequiredCallback() {
    return state().getColorRequired;
}

// The host fills a default-made TSubParam; without a callback the parameters come from
// TSubParam::Create(nullptr) and no error is raised.
TSubParam TGeh::SubjektFormParams() {
    if (state().subjektFormParams) {
        TSubParam r;
        state().subjektFormParams(r);
        return r;
    }
    return TSubParam::Create(nullptr);
}

bool TGeh::IsSubjektFormParams() {
    return static_cast<bool>(state().subjektFormParams);
}
bool TGeh::IsLovSubjektList() {
    return static_cast<bool>(OnLovSubjektList);
}

::IniFile* TGeh::IniFile() {
    ::IniFile* f = nullptr;
    // With no slot installed f stays null, so callers must test the result.
    if (OnIniFile) OnIniFile(f);
    return f;
}

// pKodOdpSkl goes in and out: the host can read the present code and replace it. Success is judged
// by the text left there, and a missing slot leaves it untouched.
bool TGeh::LovOdpSkl(QString& pKodOdpSkl, bool pException) {
    if (!OnLovOdpSkl) {
        if (pException) fail("Není definován číselník pro výběr odpadů");
        return false;
    }
    OnLovOdpSkl(pKodOdpSkl);
    return !pKodOdpSkl.isEmpty();
}

// pException is used here and not handed to the host. An id of 0 or below afterwards means that
// nothing was chosen.
bool TGeh::LovSubjekt(qint64& pIdSub, const QString& pFiltr, bool pFilterDisabled, bool pException,
                      bool pFiltrNeenablovat, bool pNezobrazovatSidla, const QVariantMap& pParams) {
    if (!OnLovSubjekt) {
        if (pException) fail("Není definován číselník pro výběr subjektů");
        return false;
    }
    OnLovSubjekt(pIdSub, pFiltr, pFilterDisabled, pFiltrNeenablovat, pNezobrazovatSidla, pParams);
    return pIdSub > 0;
}

bool TGeh::LovSubjektList(QList<qint64>& pIdSub, const QString& pFiltr, bool pException) {
    if (!OnLovSubjektList) {
        if (pException) fail("Není definován číselník pro výběr subjektů");
        return false;
    }
    OnLovSubjektList(pIdSub, pFiltr);
    return !pIdSub.isEmpty();
}

std::unique_ptr<db::DataSet> TGeh::DataSet(bool pException) {
    db::Database* d = Database(pException);
    if (!d) return nullptr;
    return std::make_unique<GehDataSet>(d);
}

std::unique_ptr<db::Query> TGeh::Query(bool pException) {
    db::Database* d = Database(pException);
    if (!d) return nullptr;
    return std::make_unique<GehQuery>(d);
}

bool TGeh::GetDbDunsel(db::Database*& pDb, bool pHlaska) {
    // Asked before the try, so the missing-slot error reaches the caller instead of turning into
    // false.
    pDb = DatabaseDunsel(true);
    if (!pDb) return false;
    try {
        // An open database or a running transaction is taken as it is, so the call can be
        // repeated.
        if (!pDb->connected()) pDb->open();
        // Left open: the register's database is handed over with its transaction running.
        if (!pDb->defaultTransaction()->active()) pDb->defaultTransaction()->start();
        return true;
    } catch (const std::exception& e) {
        if (pHlaska) {
            // The error's own message, as the register's administrator needs it.
            RIdiro::DA_BoxError(QStringLiteral("Databázi Dunsel se nepodařilo otevřít.\r\n") +
                                DAerror::DA_ExceptionMessage(e));
        }
        return false;
    }
}

// Explicit arguments win over the environment, whose accessors are asked without raising for a
// missing callback. Program code and database type choose the test: OLM, VARG or RAVOR on type 1
// look in SKUPUZIV, VARG on type 2 in the DB$ tables, and everything else, such as OLM on type 2,
// only compares the login with ADMIN.
bool TGeh::UserHasAdminRights(const QString& pExplicitUserLogin, db::Database* pExplicitDB,
                              const QString& pExplicitKodProg) {
    const QString login = !pExplicitUserLogin.isEmpty() ? pExplicitUserLogin : UserLogin(false);
    db::Database* d = pExplicitDB ? pExplicitDB : Database(false);
    const QString kod = !pExplicitKodProg.isEmpty() ? pExplicitKodProg : KodProg(false);

    QString sql;
    if ((codeIs(kod, "OLM") || codeIs(kod, "VARG") || codeIs(kod, "RAVOR")) &&
        RUdurov::DA_GetDbTyp(d, false) == 1) {
        // An end date must be later than today, so an account whose UKONCENY is today no longer
        // counts.
        sql = QStringLiteral(
            "select first 1 1 from SKUPUZIV left join UZIVATEL on UZIVATEL.LOGIN = SKUPUZIV.LOGIN "
            "where SKUPUZIV.KOD_SKUP = 'ADMINISTRATOR' and upper(SKUPUZIV.LOGIN) = :LOGIN "
            "and (UZIVATEL.UKONCENY is null or UZIVATEL.UKONCENY > CURRENT_DATE)");
    } else if (codeIs(kod, "VARG") && RUdurov::DA_GetDbTyp(d, false) == 2) {
        sql = QStringLiteral(
            "select first 1 1 from DB$UZIROLE join DB$ROLE on DB$ROLE.ID = DB$UZIROLE.ROLEID "
            "join DB$UZI on DB$UZI.ID = DB$UZIROLE.UZIID "
            "where DB$ROLE.NAZEV = 'ADMINISTRATOR' and upper(DB$UZI.LOGIN) = :LOGIN "
            "and (DB$UZI.UKONCENY is null or DB$UZI.UKONCENY > CURRENT_DATE)");
    } else {
        return login.compare(QLatin1String("ADMIN"), Qt::CaseInsensitive) == 0;
    }

    // Remembered so that only a connection opened here is closed again below; one the caller had
    // open stays open.
    const bool wasConnected = d->connected();
    bool result = false;
    try {
        if (!wasConnected) {
            d->open();
            d->defaultTransaction()->start();
        }
        // The login is upper-cased to match upper() in the SQL, so "user1" finds "User1".
        result = DIdedi::DA_SqlExists(sql, d, {{QStringLiteral("LOGIN"), login.toUpper()}});
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Uživatele nelze ověřit v databázi"));
        result = false;
    }
    if (!wasConnected) {
        // Closing has its own try: an error here is logged, and the result already found is still
        // returned.
        try {
            d->close();
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Databázi nelze zavřít"));
        }
    }
    return result;
}

bool TGeh::ProgIsOlm8() {
    return codeIs(KodProg(false), "OLM");
}
bool TGeh::ProgIsVarg8() {
    return codeIs(KodProg(false), "VARG");
}
bool TGeh::ProgIsOlm8Obec() {
    return ProgIsOlm8() && state().obec;
}
// False for any program other than OLM, so it is not the plain negation of ProgIsOlm8Obec.
bool TGeh::ProgIsOlm8NotObec() {
    return ProgIsOlm8() && !ProgIsOlm8Obec();
}
// With pException true an empty program code raises, unlike in the other program tests.
bool TGeh::ProgIsBrasa8(bool pException) {
    return codeIs(KodProg(pException), "BRASA");
}

// The code test comes first, so the host's database callback is not called for other programs.
// Only the file name counts: "C:\vazivir\data.idb" gives "data.idb" and therefore false.
bool TGeh::ProgIsVarg9() {
    if (!ProgIsVarg8()) return false;
    return dbFileName(Database(false)).contains(QLatin1String("vazivir"), Qt::CaseInsensitive);
}

bool TGeh::ProgIsOlm9() {
    if (!ProgIsOlm8()) return false;
    return dbFileName(Database(false)).contains(QLatin1String("vazivir"), Qt::CaseInsensitive);
}
