// uPovoleniOdpadu: parameters, settings, caches and the single database steps of the
// decision (procedure calls, handling-code list, the refined copy). The two rules
// sets are in uPovoleniOdpaduRozhodnuti.cpp.
#include "uPovoleniOdpadu.h"

#include <memory>

#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDIDediCache.h"
#include "uGlobalEventHandler.h"

namespace {

const QString cOlm = QStringLiteral("OLM");
const QString cSekceZadavani = QStringLiteral("Zadavani Odpadu");

// The initial values repeat the defaults that nastaveni() passes when it reads each parameter, so
// keep the two in step. Nacteno tells values that were read from these initial ones.
struct TNactenaNastaveni {
    bool Nacteno = false;
    bool DotazPovoleni = false;
    bool DoplnovatPovolene = true;
    bool PovOdpEvidOnly = false;
    bool PovOdpPartPred = false;
    bool PovOdpBezUpres = false;
    bool DotazPovolNakl = false;
    bool DoplnovatPovolNakl = true;
};

// Unit state for the run of the program.
TNactenaNastaveni gNastaveni;
int gPravoPovolIns = 0;  // 0 not tested, 1 barred, 2 allowed
QList<TSubjektPopis> gPopisy;
std::unique_ptr<TDbTlmNaklOdpCache> gNaklCache;
db::Database* gNaklCacheDb = nullptr;
QString gInsertPovolOdp;
qint64 gPosledniIdUpres = 0;

// The first call reads all seven parameters for the logged-in user; later calls return the shared
// structure without touching the database. A parameter changed in the meantime is therefore seen
// only after TLoadedTlmParams::Zapomenout.
const TNactenaNastaveni& nastaveni() {
    if (!gNastaveni.Nacteno) {
        db::Database* db = TGeh::Database(true);
        const QString user = TGeh::UserLogin(true);
        auto cti = [&](const char* pNazev, bool pDefault) {
            return DAdbtlm::DA_ReadDbParamBool(db, user, cOlm, cSekceZadavani, QString::fromUtf8(pNazev), pDefault);
        };
        // The values are collected in a local copy and published in one assignment at the end. If
        // a read throws halfway, gNastaveni stays unread and the next call starts again, instead
        // of keeping a half-filled set.
        TNactenaNastaveni n;
        n.DotazPovoleni = cti("Dotaz povoleni", false);
        n.DoplnovatPovolene = cti("Doplnovat povolene", true);
        n.PovOdpEvidOnly = cti("PovOdpEvidOnly", false);
        n.PovOdpPartPred = cti("PovOdpPartPred", false);
        n.PovOdpBezUpres = cti("PovOdpBezUpres", false);
        n.DotazPovolNakl = cti("Dotaz povolnakl", false);
        n.DoplnovatPovolNakl = cti("Doplnovat povolnakl", true);
        n.Nacteno = true;
        gNastaveni = n;
    }
    return gNastaveni;
}

// An explicit true or false wins and returns before nastaveni() is called, so it costs no database
// read. For the remaining state pStored picks one field from the loaded settings. It is a plain
// function pointer, so the lambdas passed in cannot capture anything.
bool triGet(TTriBool pValue, bool pStored(const TNactenaNastaveni&)) {
    if (pValue == TTriBool::bTrue) return true;
    if (pValue == TTriBool::bFalse) return false;
    return pStored(nastaveni());
}

// Text made of blanks becomes NULL and other text is trimmed: "  " gives NULL, " A " gives "A".
// SQL keeps NULL and an empty string apart, and TestPovolOdpBezUpresCopyInsert looks for the
// general permit with UPRES IS NULL.
QVariant textNeboNull(const QString& pText) {
    const QString t = pText.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// An invalid QDate stands for "no date" and is sent as NULL.
QVariant datumNeboNull(const QDate& pDatum) {
    return pDatum.isValid() ? QVariant(pDatum) : QVariant();
}

// The returned reference is valid until ClearAllCache destroys the object, so use it at once and
// do not store it.
TDbTlmNaklOdpCache& naklCache(db::Database* pDb) {
    // The cache stays on the first database that asked, until ClearAllCache.
    if (!gNaklCache) {
        gNaklCache = std::make_unique<TDbTlmNaklOdpCache>(pDb);
        gNaklCacheDb = pDb;
    }
    return *gNaklCache;
}

}  // namespace

// --- Parameters ---------------------------------------------------------------------

bool TTriBoolParam_PovOdpDotaz::Get() const {
    // With Default at bTrue the answer is true even if the stored parameter says false. The other
    // Get methods follow the same rule, each with its own field.
    return triGet(Default, [](const TNactenaNastaveni& n) { return n.DotazPovoleni; });
}
bool TTriBoolParam_PovOdpDopln::Get() const {
    return triGet(Default, [](const TNactenaNastaveni& n) { return n.DoplnovatPovolene; });
}
bool TTriBoolParam_PovOdpEvidOnly::Get() const {
    return triGet(Default, [](const TNactenaNastaveni& n) { return n.PovOdpEvidOnly; });
}
bool TTriBoolParam_PovOdpPartPred::Get() const {
    return triGet(Default, [](const TNactenaNastaveni& n) { return n.PovOdpPartPred; });
}
bool TTriBoolParam_PovOdpBezUpres::Get() const {
    return triGet(Default, [](const TNactenaNastaveni& n) { return n.PovOdpBezUpres; });
}
bool TTriBoolParam_NaklDotaz::Get() const {
    return triGet(Default, [](const TNactenaNastaveni& n) { return n.DotazPovolNakl; });
}
bool TTriBoolParam_NaklDopln::Get() const {
    return triGet(Default, [](const TNactenaNastaveni& n) { return n.DoplnovatPovolNakl; });
}

void TPovoleniOdpaduDefaultParams::Init() {
    PovOdpDotaz.Init();
    PovOdpDopln.Init();
    PovOdpEvidOnly.Init();
    PovOdpPartPred.Init();
    PovOdpBezUpres.Init();
    NaklDotaz.Init();
    NaklDopln.Init();
}

// Brings the object back to its empty state, including the nested default parameters, so that
// nothing from an earlier decision remains. An id of 0 means "none".
void TPovoleniOdpaduData::Init() {
    IdSubE = IdSubP = IdUpres = 0;
    KodOdp.clear();
    Ktg.clear();
    Upres.clear();
    Datum = QDate();
    KodNakl.clear();
    PopisSub.clear();
    SubjektPrepravy = TSubjektPrepravy::spNull;
    DefaultParams.Init();
}

// These getters give the stored parameter itself and ignore any TTriBool override; whichever is
// called first triggers the load for all of them.
bool TLoadedTlmParams::DotazPovoleni() { return nastaveni().DotazPovoleni; }
bool TLoadedTlmParams::DoplnovatPovolene() { return nastaveni().DoplnovatPovolene; }
bool TLoadedTlmParams::PovOdpEvidOnly() { return nastaveni().PovOdpEvidOnly; }
bool TLoadedTlmParams::PovOdpPartPred() { return nastaveni().PovOdpPartPred; }
bool TLoadedTlmParams::PovOdpBezUpres() { return nastaveni().PovOdpBezUpres; }
bool TLoadedTlmParams::DotazPovolNakl() { return nastaveni().DotazPovolNakl; }
bool TLoadedTlmParams::DoplnovatPovolNakl() { return nastaveni().DoplnovatPovolNakl; }
// Clearing Nacteno along with the values makes the next getter read everything again. A reference
// obtained earlier from nastaveni() points to the same structure and would now show the initial
// values.
void TLoadedTlmParams::Zapomenout() { gNastaveni = TNactenaNastaveni(); }

// --- Caches -------------------------------------------------------------------------------

bool TPovoleniOdpadu::RuznaSidla(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub1, qint64 pIdSub2) {
    // A subject that is not found counts as 0. Two unknown subjects are thus reported as having
    // the same seat, while an unknown one against a seat of 5 is reported as different (0 != 5).
    const auto sidlo = [&](qint64 pIdSub) {
        DIdedi::TDASqlQry q(pDb, QStringLiteral("SELECT ID_SUBSID FROM SUBJEKT WHERE ID_SUB = :ID_SUB"), pTransaction,
                            {{QStringLiteral("ID_SUB"), pIdSub}});
        // The value is copied out before Free() releases the query.
        const qint64 v = q.fvQry->eof() ? 0 : q.fvQry->asInt64(0);
        q.Free();
        return v;
    };
    return sidlo(pIdSub1) != sidlo(pIdSub2);
}

QString TPovoleniOdpadu::PopisSubjektuZDb(db::Database* pDb, qint64 pIdSub) {
    qint32 ico = 0;
    QString kodPro, obec, nazev;
    // An unknown subject gives an empty description. The call also fills obec, which the text does
    // not use.
    if (!DAdbtlm::DA_GetSubjektIcoNazevObec(pDb, ico, kodPro, obec, nazev, pIdSub)) return QString();
    // The last two values go through one two-argument arg() call, which replaces both places in a
    // single pass. With chained calls a "%3" inside kodPro would be taken for a placeholder and
    // overwritten by the name.
    return QStringLiteral("(IČO: %1, provoz: %2, název: %3)").arg(ico).arg(kodPro, nazev);
}

// Looks in the list first and asks the database on a miss. An empty description is stored as well,
// so an unknown subject is not queried again until ClearAllCache. The key is the subject id alone,
// without the database.
QString TPovoleniOdpadu::PopisSubjektu(db::Database* pDb, qint64 pIdSub) {
    TSubjektPopis p;
    if (FindSubjektPopisFromCache(pIdSub, p)) return p.Popis;
    p.IdSub = pIdSub;
    p.Popis = PopisSubjektuZDb(pDb, pIdSub);
    AddSubjektPopisToCache(p);
    return p.Popis;
}

// Searches from the front and leaves pSubjektPopis untouched on a miss, which lets PopisSubjektu
// go on to fill the same object.
bool TPovoleniOdpadu::FindSubjektPopisFromCache(qint64 pIdSub, TSubjektPopis& pSubjektPopis) {
    for (const TSubjektPopis& p : gPopisy)
        if (p.IdSub == pIdSub) {
            pSubjektPopis = p;
            return true;
        }
    return false;
}

void TPovoleniOdpadu::AddSubjektPopisToCache(const TSubjektPopis& pSubjektPopis) {
    // Should two entries share an IdSub, the earlier one is found, so appending a new text does
    // not replace the old one.
    if (!gPopisy.contains(pSubjektPopis)) gPopisy.append(pSubjektPopis);
}

bool TPovoleniOdpadu::NaklPartner(db::Database* pDb, const QString& pKodNakl) {
    return naklCache(pDb).GetPartner(pKodNakl);
}

bool TPovoleniOdpadu::NaklPlus(db::Database* pDb, const QString& pKodNakl) {
    return naklCache(pDb).GetPlus(pKodNakl);
}

qint64 TPovoleniOdpadu::PosledniIdUpres() { return gPosledniIdUpres; }

// Forgets the descriptions, the tested right and the handling-code cache. The loaded settings are
// not included, they have their own Zapomenout; the last permit id and the prepared insert text
// also stay.
void TPovoleniOdpadu::ClearAllCache() {
    gPopisy.clear();
    gPravoPovolIns = 0;
    gNaklCache.reset();
    gNaklCacheDb = nullptr;
}

bool TPovoleniOdpadu::PovolOdpZakazano(db::Database* pDb) {
    // The right is looked up once and kept as 1 or 2, so a change of user or rights shows only
    // after ClearAllCache. If the lookup throws, the value stays 0 and the next call asks again.
    if (gPravoPovolIns == 0)
        gPravoPovolIns =
            DAdbtlm::DA_MaZakaz(pDb, TGeh::UserLogin(false), QStringLiteral("OLM_POVOLINS")) ? 1 : 2;
    return gPravoPovolIns == 1;
}

// --- Single steps ----------------------------------------------------------------------

bool TPovoleniOdpadu::VolejSubIsOdpPovol(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                         const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                                         qint64& pIdUpres, bool pDopln, const QString& pUserLogin,
                                         bool pHlasitDuplNakl) {
    // The caller must supply an open connection and a running transaction; otherwise the answer is
    // false and pIdUpres is unchanged. This method neither starts nor commits the transaction.
    if (!pDb || !pDb->connected() || !pTransaction || !pTransaction->active()) return false;
    try {
        db::Query q(pTransaction);
        q.setSql(QStringLiteral("EXECUTE PROCEDURE SUB_ISODPPOVOL(:ID_SUB, :KOD_ODP, :KTG, :UPRES, :ID_UPRES, "
                                ":DOPLN, :LOGIN)"));
        q.setParam(QStringLiteral("ID_SUB"), pIdSub);
        q.setParam(QStringLiteral("KOD_ODP"), pKodOdp);
        q.setParam(QStringLiteral("KTG"), pKtg);
        q.setParam(QStringLiteral("UPRES"), textNeboNull(pUpres));
        // pIdUpres works in both directions: 0 on entry means no id is known and goes out as NULL,
        // and the id returned by the procedure replaces it below.
        q.setParam(QStringLiteral("ID_UPRES"), pIdUpres != 0 ? QVariant(pIdUpres) : QVariant());
        q.setParam(QStringLiteral("DOPLN"), pDopln ? 1 : 0);
        q.setParam(QStringLiteral("LOGIN"), pUserLogin);
        q.execQuery();
        // No row or a NULL id means the waste is not permitted. pIdUpres and the remembered last
        // id then keep their previous values.
        if (q.eof() || q.isNull(0)) return false;
        pIdUpres = q.asInt64(0);
        gPosledniIdUpres = pIdUpres;
        return true;
    } catch (const db::FbError& e) {
        // Both the key name and the word "primary" must appear in the message. pHlasitDuplNakl
        // decides just whether the user sees a warning; the exception goes on to the caller in
        // either case.
        if (e.message().contains(QLatin1String("PK_POVOLODPNAKL")) &&
            e.message().contains(QLatin1String("primary"), Qt::CaseInsensitive)) {
            if (pHlasitDuplNakl)
                RIdiro::DA_BoxWarn(QStringLiteral("Pokus o uložení duplicitního záznamu v tabulce \"POVOLODPNAKL\" "
                                                  "!\r\n\r\nChyba: \"PK_POVOLODPNAKL\""));
            throw;
        }
        // A user exception raised by the procedure: the row exists already.
        if (e.hasCode(335544517) && e.message().toUpper().contains(QLatin1String("E_POVOLODP_DUPL"))) return true;
        // Other database errors reach the caller. When the duplicate above is answered with true,
        // no id was read, so pIdUpres still holds what the caller passed in.
        throw;
    }
}

bool TPovoleniOdpadu::IsOdpPovolProcedure(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                          const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                                          qint64& pIdUpres, bool pDopln) {
    // VolejSubIsOdpPovol makes the same test, but its arguments are evaluated first. Testing here
    // avoids asking for the user login when there is no usable connection.
    if (!pDb || !pDb->connected() || !pTransaction || !pTransaction->active()) return false;
    return VolejSubIsOdpPovol(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pUpres, pIdUpres, pDopln,
                              TGeh::UserLogin(false), true);
}

bool TPovoleniOdpadu::IsOdpPovolProcedure(db::Database* pDb, qint64 pIdSub, const QString& pKodOdp,
                                          const QString& pKtg, const QString& pUpres, qint64& pIdUpres,
                                          bool pDopln) {
    // A null pDb must not be dereferenced, so it is passed on with a null transaction and the
    // other overload returns false. The default transaction has to be active already, as it is not
    // started here.
    return IsOdpPovolProcedure(pDb, pDb ? pDb->defaultTransaction() : nullptr, pIdSub, pKodOdp, pKtg, pUpres,
                               pIdUpres, pDopln);
}

bool TPovoleniOdpadu::PovolenoNakladaniVPovolOdp(db::Database* pDb, db::Transaction* pTransaction,
                                                 qint64 pIdSub, const QString& pKodOdp, const QString& pKtg,
                                                 const QString& pKodNakl, const QDate& pDatum, bool pDopln) {
    // Exceptions are logged and turned into false, so the caller cannot tell a refusal from a
    // failed check. A permit is reported for a returned 1 alone; NULL, no row or another number
    // means no.
    try {
        if (!pDb || !pTransaction) return false;
        db::Query q(pTransaction);
        q.setSql(QStringLiteral("EXECUTE PROCEDURE SUB_ISODPPOVOLNAKL(:ID_SUB, :KOD_ODP, :KTG, :KOD_NAKL, :DATUM, "
                                ":DOPLN)"));
        q.setParam(QStringLiteral("ID_SUB"), pIdSub);
        q.setParam(QStringLiteral("KOD_ODP"), pKodOdp);
        q.setParam(QStringLiteral("KTG"), pKtg);
        // isEmpty() is true for a null QString as well. Replacing it by an empty, non-null string
        // sends an empty code, unlike the date below, which does become NULL when missing.
        q.setParam(QStringLiteral("KOD_NAKL"), pKodNakl.isEmpty() ? QString(QLatin1String("")) : pKodNakl);
        q.setParam(QStringLiteral("DATUM"), datumNeboNull(pDatum));
        q.setParam(QStringLiteral("DOPLN"), pDopln ? 1 : 0);
        q.execQuery();
        return !q.eof() && !q.isNull(0) && q.asInt64(0) == 1;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Povolení odpadu nelze ověřit"));
        return false;
    }
}

bool TPovoleniOdpadu::IsOdpPovolNakl(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                     const QString& pKodOdp, const QString& pKtg, const QString& pKodNakl,
                                     const QDate& pDatum, bool pPovOdpDotaz, bool pPovOdpDopln,
                                     const QString& pPopisSubjektu) {
    // Without a question one call is enough, and pPovOdpDopln goes straight to the procedure. With
    // a question pPovOdpDopln has no effect, because the user's answer decides instead.
    if (!pPovOdpDotaz)
        return PovolenoNakladaniVPovolOdp(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pKodNakl, pDatum, pPovOdpDopln);
    // The first call sends DOPLN as 0, so the request to add goes out only after the user agrees.
    // Because errors also come back as false, a failed check leads to the question too.
    if (PovolenoNakladaniVPovolOdp(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pKodNakl, pDatum, false)) return true;
    const QString otazka = QStringLiteral("Kód nakládání %1 není u odpadu %2 povolen, nebo platnost povolení odpadu "
                                          "vypršela!\r\n%3\r\nPřejete si nakládání a platnost povolit?")
                               .arg(pKodNakl, pKodOdp, pPopisSubjektu);
    if (RIdiro::DA_MessageBox(otazka, RIdiro::rsDotaz(), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) != RIdiro::IDYES)
        return false;
    return PovolenoNakladaniVPovolOdp(pDb, pTransaction, pIdSub, pKodOdp, pKtg, pKodNakl, pDatum, true);
}

bool TPovoleniOdpadu::IsKodNaklPovol(db::Database* pDb, qint64 pIdSub, const QString& pKodNakl,
                                     bool pPovNaklDotaz, bool pPovNaklDopln, bool pSilent,
                                     const QString& pPopisSubjektu) {
    const DIdedi::TDASqlParams key{{QStringLiteral("ID_SUB"), pIdSub}, {QStringLiteral("KOD_NAKL"), pKodNakl}};
    // A code already on the list ends here, before any description is looked up or any dialog is
    // shown.
    if (DIdedi::DA_SqlExists(QStringLiteral("SELECT 1 FROM POVOLNAKL WHERE ID_SUB = :ID_SUB AND KOD_NAKL = :KOD_NAKL"),
                             pDb, key))
        return true;
    const QString popis = pPopisSubjektu.isEmpty() ? PopisSubjektu(pDb, pIdSub) : pPopisSubjektu;
    if (pPovNaklDopln) {
        // pSilent drops the question, not the addition: with pPovNaklDopln set, the code is then
        // added without asking. Answering anything but Yes ends with false and no further message.
        if (pPovNaklDotaz && !pSilent) {
            const QString otazka =
                QStringLiteral("Kód nakládání %1 není v seznamu povolených kódů nakládání pro subjekt %2!\r\n\r\n"
                               "Přejete si kód nakládání doplnit do seznamu povolených kódů nakládání?")
                    .arg(pKodNakl, popis);
            if (RIdiro::DA_MessageBox(otazka, RIdiro::rsUpozorneni(), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) !=
                RIdiro::IDYES)
                return false;
        }
        try {
            // MATCHING on both columns makes the statement succeed even if the same pair was
            // written after the check above, for example from another workstation.
            DIdedi::DA_SqlExec(QStringLiteral("UPDATE OR INSERT INTO POVOLNAKL (ID_SUB, KOD_NAKL) VALUES (:ID_SUB, "
                                              ":KOD_NAKL) MATCHING (ID_SUB, KOD_NAKL)"),
                               pDb, key);
            return true;
        } catch (const std::exception&) {
            if (!pSilent)
                RIdiro::DA_BoxWarn(
                    QStringLiteral("Doplnění kódu nakládání do seznamu povolených kódů nakládání se nezdařilo!"));
            return false;
        }
    }
    RIdiro::DA_MessageBox(
        QStringLiteral("Kód nakládání %1 není v seznamu povolených kódů nakládání pro subjekt %2!").arg(pKodNakl, popis),
        RIdiro::rsUpozorneni(), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
    return false;
}

// Adds the pair directly, without the earlier lookup or the MATCHING clause of IsKodNaklPovol. A
// failure is logged and returned as false, with no dialog.
bool TPovoleniOdpadu::InsertDoPovolNakl(db::Database* pDb, qint64 pIdSub, const QString& pKodNakl) {
    try {
        DIdedi::DA_SqlExec(QStringLiteral("INSERT INTO POVOLNAKL (ID_SUB, KOD_NAKL) VALUES (:ID_SUB, :KOD_NAKL)"), pDb,
                           {{QStringLiteral("ID_SUB"), pIdSub}, {QStringLiteral("KOD_NAKL"), pKodNakl}});
        return true;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Povolený kód nakládání nelze zapsat"));
        return false;
    }
}

bool TPovoleniOdpadu::TestPovolOdpBezUpresCopyInsert(db::Database* pDb, db::Transaction* pTransaction,
                                                     qint64 pIdSub, const QString& pKodOdp, const QString& pKtg,
                                                     const QString& pUpres, qint64& pIdUpres) {
    try {
        if (!pDb || !pTransaction) return false;
        // Finds the general permit, the row without a refinement, which serves as the template for
        // the new refined row. If there is none, the method returns false and writes nothing.
        db::Query src(pTransaction);
        src.setSql(QStringLiteral("SELECT * FROM POVOLODP WHERE ID_SUB = :ID_SUB AND KOD_ODP = :KOD_ODP AND KTG = :KTG "
                                  "AND UPRES IS NULL"));
        src.setParam(QStringLiteral("ID_SUB"), pIdSub);
        src.setParam(QStringLiteral("KOD_ODP"), pKodOdp);
        src.setParam(QStringLiteral("KTG"), pKtg);
        src.execQuery();
        if (src.eof() || src.isNull(QStringLiteral("ID_UPRES"))) return false;

        // The insert text is built from the table structure on first use and then reused for the
        // rest of the run. It is stored only after a successful build, so a failure is tried again
        // next time.
        if (gInsertPovolOdp.isEmpty()) {
            QString select, keySelect, insert, update, remove;
            if (!DIdedi::DA_BuildTableSql(pDb, QStringLiteral("POVOLODP"), select, keySelect, insert, update, remove))
                return false;
            gInsertPovolOdp = insert;
        }
        db::Query ins(pTransaction);
        ins.setSql(gInsertPovolOdp + QStringLiteral("\r\nreturning ID_UPRES"));
        // Parameters are paired with source columns by name, so the order of columns does not
        // matter. A parameter with no column of that name is skipped.
        for (const QString& name : ins.paramNames()) {
            const int i = src.fieldIndex(name);
            if (i >= 0) ins.setParam(name, src.value(i));
        }
        // These two settings must follow the loop, which has just copied the template's own
        // ID_UPRES and its NULL UPRES. Set earlier, they would be overwritten, and the new row
        // would carry the old id and no refinement.
        ins.setParam(QStringLiteral("ID_UPRES"), QVariant());
        ins.setParam(QStringLiteral("UPRES"), pUpres);
        ins.execQuery();
        pIdUpres = ins.asInt64(0);
        // The retaining commit makes the new row permanent and leaves the transaction open for the
        // caller. It also commits whatever the caller did earlier in the same transaction.
        if (pTransaction->active()) pTransaction->commitRetaining();
        return true;
    } catch (const std::exception&) {
        // No rollback is made here; the transaction remains in the caller's hands.
        DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Upřesnění povolení nelze zapsat"));
        return false;
    }
}

// Returns OSVED for waste that the catalogue lists under 'N' while the subject's permit has it
// under 'O'. The condition on KATALOG.KTG also drops permits without a catalogue row, so the LEFT
// JOIN acts as an inner one. A blank code returns an empty string without a query.
QString TPovoleniOdpadu::OsvedceniOdpaduPokudJeNO(qint64 pIdSub, const QString& pKodOdp) {
    if (pKodOdp.trimmed().isEmpty()) return QString();
    return DIdedi::DA_SqlGetString(
        QStringLiteral("SELECT POVOLODP.OSVED FROM POVOLODP LEFT JOIN KATALOG ON KATALOG.KOD_ODP = POVOLODP.KOD_ODP "
                       "WHERE POVOLODP.ID_SUB = :ID_SUB AND POVOLODP.KOD_ODP = :KOD_ODP AND KATALOG.KTG = 'N' "
                       "AND POVOLODP.KTG = 'O'"),
        TGeh::Database(true), QString(), nullptr,
        {{QStringLiteral("ID_SUB"), pIdSub}, {QStringLiteral("KOD_ODP"), pKodOdp}});
}
