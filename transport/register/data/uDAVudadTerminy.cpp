/*
 * Evaluates the deadlines of transport records and keeps the findings in three lists, one per kind
 * of deadline, plus a map from transport id to the states found for it. A Najdi call sets the
 * filter and runs vyhodnot, which gets its query from SestavSql, walks the rows, drops those whose
 * evident the grants refuse and files each due or overdue record. The reading methods only pick
 * from these results, so they return nothing until a Najdi call has run, and each new run replaces
 * the earlier findings. VyjmoutZKontrolyProOpravu stands apart: it writes a flag to the record
 * that the next evaluation reads.
 */
#include "uDAVudadTerminy.h"

#include <QHash>
#include <QVariantMap>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"
#include "uDASubGrant.h"
#include "uDAVudad.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadParams.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"

namespace {

// The order in which the reading methods join the lists: confirmations, corrections,
// announcements. A kind missing here would be evaluated but never returned or counted.
const TDruhTerminu cPoradi[] = {TDruhTerminu::dtPotvrzeni, TDruhTerminu::dtOprava, TDruhTerminu::dtOhlaseni};

// One value of a subject right list: an IČO, optionally "#" and an establishment code.
struct THodnotaSubjektu {
    // Stays 0 until a number is parsed; hodnotySubjektu keeps only values above zero.
    qint64 Ico = 0;
    QString KodPro;
    // Tells "no establishment given" from a "#" with a code after it; only the latter adds a
    // KOD_PRO condition.
    bool SKodem = false;
};

// Reads the values of one right of the logged-in user. When the lookup returns false the list is
// empty, and SestavSql then adds no condition for that right.
QList<THodnotaSubjektu> hodnotySubjektu(const QString& pPravo) {
    QList<THodnotaSubjektu> out;
    DAdbtlm::TStrArray hodnoty;
    if (!DAdbtlm::DA_MaZakazHodnoty(TGeh::Database(true), TGeh::UserLogin(false), pPravo, hodnoty))
        return out;
    for (const QString& h : hodnoty) {
        const QString t = h.trimmed();
        if (t.isEmpty()) continue;
        // For example " 12345678#A1 " gives Ico 12345678 and KodPro "A1", while "12345678" gives
        // the number alone and covers every establishment of that IČO.
        const int mriz = t.indexOf(u'#');
        THodnotaSubjektu v;
        bool ok = false;
        v.Ico = (mriz < 0 ? t : t.left(mriz)).trimmed().toLongLong(&ok);
        // Text that is not a number, zero and negative values are skipped without stopping the
        // rest of the list.
        if (!ok || v.Ico <= 0) continue;
        if (mriz >= 0) {
            v.SKodem = true;
            v.KodPro = t.mid(mriz + 1);
        }
        out << v;
    }
    return out;
}

// A bracketed "or" of the values as conditions on the evident, with parameters.
QString podminkaSubjektu(const QList<THodnotaSubjektu>& pHodnoty, const QString& pPredpona,
                         QVariantMap& pParams) {
    QStringList casti;
    for (int i = 0; i < pHodnoty.size(); ++i) {
        // The index keeps parameter names unique within a list and the prefix keeps two lists
        // apart in the same query. With prefix pS, a plain value and then one with a code give
        // "(EVID.ICO = :pSI0) or (EVID.ICO = :pSI1 and EVID.KOD_PRO = :pSK1)".
        const QString ico = QStringLiteral("%1I%2").arg(pPredpona).arg(i);
        pParams.insert(ico, pHodnoty[i].Ico);
        QString c = QStringLiteral("(EVID.ICO = :%1").arg(ico);
        if (pHodnoty[i].SKodem) {
            const QString kod = QStringLiteral("%1K%2").arg(pPredpona).arg(i);
            pParams.insert(kod, pHodnoty[i].KodPro);
            c += QStringLiteral(" and EVID.KOD_PRO = :%1").arg(kod);
        }
        casti << c + u')';
    }
    // Only the single conditions are bracketed here. The caller must bracket the whole, because
    // "and" binds tighter than "or" in SQL. An empty list gives an empty string, which the caller
    // has to test for.
    return casti.join(QStringLiteral(" or "));
}

}  // namespace

TVudadTerminy::TVudadTerminy(db::Database* pDb) : FDB(pDb) {}
TVudadTerminy::~TVudadTerminy() = default;

// The id reaches the query through the member that SestavSql reads; an id of zero or less adds no
// condition.
void TVudadTerminy::NajdiProPrepravu(qint64 pIdPre) {
    FIdPre = pIdPre;
    vyhodnot();
}

void TVudadTerminy::NajdiProEvidenta(qint64 pIdEvident) {
    FIdEvid = pIdEvident;
    vyhodnot();
}

// On a new object both ids are -1, so neither id condition enters the query.
void TVudadTerminy::NajdiVsechny() {
    vyhodnot();
}

// vyhodnot binds all entries of pParams and looks up every selected column by name, so an override
// has to deliver the same columns and fill the map to match its text.
QString TVudadTerminy::SestavSql(QVariantMap& pParams) {
    // The left joins keep transports whose recipient, sender or evident has no matching row; their
    // joined columns come back null and vyhodnot tests for that. "is distinct from 1" also keeps
    // records with a null ELP_SPEC, which "<> 1" would drop. A null handover date fails the last
    // comparison and leaves the record out.
    QString sql = QStringLiteral(
        "select P.ELP_ID, P.ELP_STAV, P.ELP_EVIDENT, P.ELP_OHLASOVATEL, P.ELP_DATUM_PREDANI, "
        "P.ELP_DATUM_PREVZETI, "
        "P.ELP_NEVAROVAT_OPRAVA, PRIJ.ELU_IDSUB as PRIJ_IDSUB, ODES.ELU_IDSUB as ODES_IDSUB, EVID.ICO, "
        "EVID.KOD_PRO "
        "from ELP_PREPRAVA P "
        "left join ELP_UCASTNIK PRIJ on PRIJ.ELU_ID = P.ELP_PRIJEMCE "
        "left join ELP_UCASTNIK ODES on ODES.ELU_ID = P.ELP_ODESILATEL "
        "left join SUBJEKT EVID on EVID.ID_SUB = P.ELP_EVIDENT "
        "where (P.ELP_SABLONA = 0) and (P.ELP_SEPNO_NE = 0) and (P.ELP_SPEC is distinct from 1) "
        "and (P.ELP_DATUM_PREDANI >= :pSPUSTENI)");
    pParams.insert(QStringLiteral("pSPUSTENI"), TDAVudad::DatumSpusteniSepno());
    if (FIdEvid > 0) {
        sql += QStringLiteral(" and (P.ELP_EVIDENT = :pELP_EVIDENT)");
        pParams.insert(QStringLiteral("pELP_EVIDENT"), FIdEvid);
    }
    if (FIdPre > 0) {
        sql += QStringLiteral(" and (P.ELP_ID = :pELP_ID)");
        pParams.insert(QStringLiteral("pELP_ID"), FIdPre);
    }
    if (TGeh::ProgIsOlm8()) {
        // The first right narrows the result to the listed subjects, the second takes subjects out
        // of it. With either list in force, a transport whose evident has no IČO drops out, since
        // the comparison with null is unknown and "not" leaves it unknown.
        const QString smi = podminkaSubjektu(hodnotySubjektu(QStringLiteral("OLM_SUBEDITVYBER")),
                                             QStringLiteral("pS"), pParams);
        if (!smi.isEmpty()) sql += QStringLiteral(" and (%1)").arg(smi);
        const QString nesmi = podminkaSubjektu(hodnotySubjektu(QStringLiteral("OLM_SUBNOEDITVYBER")),
                                               QStringLiteral("pN"), pParams);
        if (!nesmi.isEmpty()) sql += QStringLiteral(" and not (%1)").arg(nesmi);
    }
    return sql;
}

// With today 10 March, a due date of 9 March has expired, 10 and 11 March are coming, and 12 March
// gives stNil. An invalid date also gives stNil, so a record without a date yields no finding.
TStavTerminu TVudadTerminy::StavData(const QDate& pSplatnost, const QDate& pDnes) {
    if (!pSplatnost.isValid()) return TStavTerminu::stNil;
    if (pSplatnost < pDnes) return TStavTerminu::stVyprsel;
    if (pSplatnost == pDnes || pSplatnost == pDnes.addDays(1)) return TStavTerminu::stBliziSe;
    return TStavTerminu::stNil;
}

void TVudadTerminy::vyhodnot() {
    // Cleared before the database check, so a run without a database leaves empty results and not
    // those of the previous run.
    FTerminyPotvrzeni.reset();
    FTerminyOprava.reset();
    FTerminyOhlaseni.reset();
    FStavy.clear();
    if (!FDB) return;
    QVariantMap params;
    const QString sql = SestavSql(params);
    db::Transaction* t = FDB->defaultTransaction();
    // Left open: the caller ends it.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it) q.setParam(it.key(), it.value());
    q.execQuery();
    const QDate dnes = TVudadHodiny::Dnes();
    // When set, a deadline counts only if the evident itself has to act: as recipient for a
    // confirmation, as announcer for a correction or an announcement.
    const bool jenEvident = gVudadParams && gVudadParams->LhutyJenEvident.Value();
    // Grant results by IČO and establishment, so that many transports of one evident cost a single
    // check.
    QHash<QString, bool> pristup;
    QHash<QDate, QDate> splatnosti;  // due dates by takeover date: the working-day count once per date
    // Lists are created with their first finding, so a null pointer means nothing of that kind was
    // found. FStavy holds a set, so a transport overdue for both confirmation and correction has
    // two list entries but one state.
    auto pridej = [this](TDruhTerminu pDruh, qint64 pId, TStavTerminu pStav) {
        if (pStav == TStavTerminu::stNil) return;
        auto& s = pDruh == TDruhTerminu::dtPotvrzeni ? FTerminyPotvrzeni
                  : pDruh == TDruhTerminu::dtOprava  ? FTerminyOprava
                                                     : FTerminyOhlaseni;
        if (!s) s = std::make_unique<QList<TTerminVysledek>>();
        s->append({pId, pStav});
        FStavy[pId].insert(pStav);
    };
    // Column positions are looked up once, ahead of the loop, and reused for each row.
    const int fIco = q.requireField(QStringLiteral("ICO")),
              fKodPro = q.requireField(QStringLiteral("KOD_PRO")),
              fId = q.requireField(QStringLiteral("ELP_ID")),
              fStav = q.requireField(QStringLiteral("ELP_STAV")),
              fEvid = q.requireField(QStringLiteral("ELP_EVIDENT")),
              fPrijSub = q.requireField(QStringLiteral("PRIJ_IDSUB")),
              fOdesSub = q.requireField(QStringLiteral("ODES_IDSUB")),
              fOhlas = q.requireField(QStringLiteral("ELP_OHLASOVATEL")),
              fPrevzeti = q.requireField(QStringLiteral("ELP_DATUM_PREVZETI")),
              fPredani = q.requireField(QStringLiteral("ELP_DATUM_PREDANI")),
              fNevarovat = q.requireField(QStringLiteral("ELP_NEVAROVAT_OPRAVA"));
    for (; !q.eof(); q.next()) {
        const QString ico = q.isNull(fIco) ? QString() : q.asString(fIco);
        const QString kodPro = q.asString(fKodPro);
        // Padding gives the key a fixed shape: IČO "123" with code "AB" becomes
        // "00000123|**********AB".
        const QString klic = ico.rightJustified(8, u'0') + u'|' + kodPro.rightJustified(12, u'*');
        auto it = pristup.find(klic);
        if (it == pristup.end()) it = pristup.insert(klic, TDASubGrant::p_SubControl(ico, kodPro, false));
        // A refused evident skips the row before any deadline is worked out.
        if (!it.value()) continue;

        const qint64 id = q.asInt64(fId);
        const TStavVUREVTyp stav = TVudadStav::VurevStav(int(q.asInt64(fStav)));
        const bool evidNull = q.isNull(fEvid);
        const qint64 evid = q.asInt64(fEvid);
        const bool evidPrijemce = !evidNull && !q.isNull(fPrijSub) && q.asInt64(fPrijSub) == evid;
        // A non-zero ELP_OHLASOVATEL makes the sender the announcer, zero makes it the recipient.
        // With a null there, or no evident, it stays false.
        bool evidOhlasovatel = false;
        if (!evidNull && !q.isNull(fOhlas)) {
            if (q.asInt64(fOhlas) != 0)
                evidOhlasovatel = !q.isNull(fOdesSub) && q.asInt64(fOdesSub) == evid;
            else
                evidOhlasovatel = evidPrijemce;
        }
        const bool ohlaseno = stav == TStavVUREVTyp::szOhlaseno;
        if (ohlaseno) {
            const QDate prevzeti = q.asDate(fPrevzeti);
            // Stays invalid when there is no takeover date, and StavData then turns it into stNil.
            QDate splatnost;
            if (prevzeti.isValid()) {
                auto s = splatnosti.find(prevzeti);
                if (s == splatnosti.end())
                    s = splatnosti.insert(prevzeti,
                                          RIdiro::DA_AddWorkDays(3, QDateTime(prevzeti, QTime(0, 0))).date());
                splatnost = s.value();
            }
            // Confirmation and correction share one due date but are filed separately, as
            // different parties may owe them and only the correction can be switched off by
            // ELP_NEVAROVAT_OPRAVA.
            if (!jenEvident || evidPrijemce) pridej(TDruhTerminu::dtPotvrzeni, id, StavData(splatnost, dnes));
            if (q.asString(fNevarovat).trimmed() != QLatin1String("1") && (!jenEvident || evidOhlasovatel))
                pridej(TDruhTerminu::dtOprava, id, StavData(splatnost, dnes));
        }
        // An unannounced transport is measured against the handover date itself, with no working
        // days added.
        if (stav == TStavVUREVTyp::szNeohlaseno && (!jenEvident || evidOhlasovatel))
            pridej(TDruhTerminu::dtOhlaseni, id, StavData(q.asDate(fPredani), dnes));
    }
}

// Returns a reference to the member, so the caller can test for null without taking the list over.
const std::unique_ptr<QList<TTerminVysledek>>& TVudadTerminy::seznam(TDruhTerminu pDruh) const {
    return pDruh == TDruhTerminu::dtPotvrzeni ? FTerminyPotvrzeni
           : pDruh == TDruhTerminu::dtOprava  ? FTerminyOprava
                                              : FTerminyOhlaseni;
}

// A transport found under two of the requested kinds appears twice in the result, once for each.
std::unique_ptr<QList<qint64>> TVudadTerminy::IdNalezenych(const TDruhyTerminu& pDruhy,
                                                           const TStavyTerminu& pStavy) const {
    std::unique_ptr<QList<qint64>> out;
    for (TDruhTerminu d : cPoradi) {
        if (!pDruhy.contains(d) || !seznam(d)) continue;
        for (const TTerminVysledek& v : *seznam(d)) {
            if (!pStavy.contains(v.Stav)) continue;
            if (!out) out = std::make_unique<QList<qint64>>();
            out->append(v.IdPre);
        }
    }
    return out;
}

// Copies the entries, so the caller's list survives the next evaluation. A list exists only if it
// has an entry, so the result is never an empty list.
std::unique_ptr<QList<TTerminVysledek>> TVudadTerminy::Nalezene(const TDruhyTerminu& pDruhy) const {
    std::unique_ptr<QList<TTerminVysledek>> out;
    for (TDruhTerminu d : cPoradi) {
        if (!pDruhy.contains(d) || !seznam(d)) continue;
        if (!out) out = std::make_unique<QList<TTerminVysledek>>();
        out->append(*seznam(d));
    }
    return out;
}

// Counts findings and not transports: one record due for both confirmation and correction adds 2.
int TVudadTerminy::CelkemNalezenych() const {
    int n = 0;
    for (TDruhTerminu d : cPoradi)
        if (seznam(d)) n += int(seznam(d)->size());
    return n;
}

std::unique_ptr<QList<qint64>> TVudadTerminy::BliziciSe(const TDruhyTerminu& pDruhy) const {
    return IdNalezenych(pDruhy, {TStavTerminu::stBliziSe});
}

std::unique_ptr<QList<qint64>> TVudadTerminy::Vyprsene(const TDruhyTerminu& pDruhy) const {
    return IdNalezenych(pDruhy, {TStavTerminu::stVyprsel});
}

// An id without findings gives an empty set.
TStavyTerminu TVudadTerminy::StavyTerminu(qint64 pIdPre) const {
    return FStavy.value(pIdPre);
}

// Static, so it changes no object's lists; the transport leaves the correction findings at the
// next evaluation. Any answer but Yes returns before the database is touched.
void TVudadTerminy::VyjmoutZKontrolyProOpravu(db::Database* pDb, qint64 pIdPre) {
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Vyloučit tento záznam z kontroly na zákonný termín "
                                                "provedení opravy? Použijte pouze pokud jsou data na "
                                                "záznamu finalizována a nechcete být upozorňování na termín "
                                                "provedení opravy záznamu v SEPNO.")) != RIdiro::IDYES)
        return;
    db::Transaction* t = pDb->defaultTransaction();
    db::TransactionGuard guard(t);
    db::Query q(t);
    q.setSql(QStringLiteral("update ELP_PREPRAVA set ELP_NEVAROVAT_OPRAVA = 1 where ELP_ID = :ID"));
    q.setParam(QStringLiteral("ID"), pIdPre);
    q.execQuery();
    // Commits the flag but keeps the transaction context open for others working on the default
    // transaction.
    guard.commitRetaining();
}
