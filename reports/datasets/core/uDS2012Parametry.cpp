// uDS2012Parametry: the report parameters of a subject (SUB_PARAMS) or of an
// operating unit (SUB_SKUP_PARAMS).
#include <QHash>

#include "DAerror.h"
#include "Db.h"
#include "RUdurov.h"
#include "uDAProvozniCelky.h"
#include "uDS2012.h"

namespace {

// Every row read or written here is keyed by owner, KOD_PROG, SEKCE and NAZEV. These constants
// serve both directions, so changing one cuts the reader off from rows already saved.
const QString kOlm = QStringLiteral("OLM");
const QString kTisk20 = QStringLiteral("TISK 20");
const QString kTisk27 = QStringLiteral("TISK 27");

// A function and not a constant because the section name follows gRokDS at the moment of the call:
// for 2012 it gives "LIST5_2012". Answers of one year therefore never overwrite those of another.
QString list5() {
    return QStringLiteral("LIST5_%1").arg(gRokDS);
}

// Writes the "-1"/"0" form that jePriznak reads back; SYSTEM OBCE is stored differently, as
// "1"/"0".
QString priznak(bool b) {
    return b ? QStringLiteral("-1") : QStringLiteral("0");
}

// Accepts more than priznak writes: any non-zero integer counts as set, so "-1", "1" and " 5 " are
// true, and so is "True" in any letter case. An empty or other text is false.
bool jePriznak(const QString& s) {
    bool ok = false;
    const qint64 v = s.trimmed().toLongLong(&ok);
    if (ok) return v != 0;
    return s.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Short values lie in HODNOTA and long texts in POZN, so both are carried and the caller picks the
// one that belongs to the name.
struct Hodnota {
    QString hodnota;
    QString pozn;
};

// The rows of one owner and section by their exact names.
QHash<QString, Hodnota> nactiSekci(db::Database* pDb, bool pSkupina, qint64 pId, const QString& pSekce) {
    QHash<QString, Hodnota> h;
    db::Transaction* t = pDb->defaultTransaction();
    // The transaction is started and committed here only when nobody had it running; one opened by
    // the caller stays open with its pending changes.
    const bool start = !t->active();
    if (start) t->start();
    db::Query q(t);
    q.setSql(pSkupina ? QStringLiteral("select *\r\nfrom sub_skup_params\r\nwhere (id_skupina = :idSub) and "
                                       "(kod_prog = :kodProg) and (sekce = :sekce)")
                      : QStringLiteral("select *\r\nfrom sub_params\r\nwhere (id_sub = :idSub) and (kod_prog = "
                                       ":kodProg) and (sekce = :sekce)"));
    q.setParam(QStringLiteral("idSub"), pId);
    q.setParam(QStringLiteral("kodProg"), kOlm);
    q.setParam(QStringLiteral("sekce"), pSekce);
    // The hash compares names exactly, including letter case, so look-ups must use the upper-case
    // form that ulozSubParam stores. Should a name come twice, the later row replaces the earlier
    // one.
    for (q.execQuery(); !q.eof(); q.next())
        h.insert(q.asString(QStringLiteral("NAZEV")),
                 Hodnota{q.asString(QStringLiteral("HODNOTA")), q.asString(QStringLiteral("POZN"))});
    q.close();
    if (start) t->commit();
    return h;
}

}  // namespace

// Clears everything except the submission date, which has to be copied out first because Clear
// would wipe it with the rest.
void TDS2012::SubParams_Init(TDS2012SubParams& p) {
    const QString datum = p.supDatumOdevzdani;
    p.Clear();
    p.supDatumOdevzdani = datum;
}

// Copies field by field and not as a whole: supDatumOdevzdani, supNuloveHlaseni, supZarizeni313
// and the agent and version fields are not among them, so d keeps its own values there. A new
// parameter that should travel between subjects needs a line here.
void TDS2012::SubParams_Copy(const TDS2012SubParams& s, TDS2012SubParams& d) {
    d.supVyplnilJmeno = s.supVyplnilJmeno;
    d.supVyplnilPrijmeni = s.supVyplnilPrijmeni;
    d.supFyzickaOsobaJmeno = s.supFyzickaOsobaJmeno;
    d.supFyzickaOsobaPrijmeni = s.supFyzickaOsobaPrijmeni;
    d.supEmail = s.supEmail;
    d.supTelPred = s.supTelPred;
    d.supTelefon = s.supTelefon;
    d.supFaxPred = s.supFaxPred;
    d.supFax = s.supFax;
    d.supMobilPred = s.supMobilPred;
    d.supMobil = s.supMobil;
    d.supZapojDoSystemu = s.supZapojDoSystemu;
    d.supProcentObyv = s.supProcentObyv;
    d.supTypSubjektu = s.supTypSubjektu;
    d.supTypHlaseni = s.supTypHlaseni;
    d.supPID = s.supPID;
    d.supObecKomunal = s.supObecKomunal;
    d.supList5Puvodci = s.supList5Puvodci;
    d.supList5Komunal = s.supList5Komunal;
    d.supList5Stavebni = s.supList5Stavebni;
    d.supList5Textil = s.supList5Textil;
    d.supCelkovyPocetVozidelProvozovny = s.supCelkovyPocetVozidelProvozovny;
    d.supCelkovyPocetVozidel = s.supCelkovyPocetVozidel;
    d.supPoznamka = s.supPoznamka;
}

void TDS2012::SubParams_GetFromDb(db::Database* pExportDatabase, const TSubjekt& pSubjekt, const TProvozniCelek& pPC,
                                  TDS2012SubParams& p, bool pForceSubjekt) {
    SubParams_Init(p);
    // Chooses the table as well as the owner. For a group of units both ids below become
    // ID_SKUPINA, so the two reads of each section return the same rows; for a subject, one goes
    // to the subject and the other to its seat.
    const bool skupina = FRozsahSubjektu == osZaProvozniCelek && !pForceSubjekt;
    const qint64 subjekt = skupina ? pPC.ID_SKUPINA : pSubjekt.uIdSub;
    const qint64 sidlo = skupina ? pPC.ID_SKUPINA : pSubjekt.uIdSubSid;
    // A missing row leaves the field as SubParams_Init set it, while a row that exists but is
    // empty overwrites it with the empty text.
    const auto cti = [](const QHash<QString, Hodnota>& h, const char* klic, QString& pole) {
        const auto it = h.constFind(QString::fromLatin1(klic));
        if (it != h.constEnd()) pole = it->hodnota;
    };
    const auto ctiPriznak = [](const QHash<QString, Hodnota>& h, const char* klic, bool& pole) {
        const auto it = h.constFind(QString::fromLatin1(klic));
        if (it != h.constEnd()) pole = jePriznak(it->hodnota);
    };

    QHash<QString, Hodnota> h = nactiSekci(pExportDatabase, skupina, subjekt, kTisk20);
    cti(h, "JMENO", p.supVyplnilJmeno);
    cti(h, "PRIJMENI", p.supVyplnilPrijmeni);
    cti(h, "MAIL", p.supEmail);
    cti(h, "TELEFONPREDVOLBA", p.supTelPred);
    cti(h, "TELEFON", p.supTelefon);
    cti(h, "FAX", p.supFax);
    // No separate fax prefix is stored; the telephone prefix is used, and only when there is a fax
    // number. The telephone prefix must therefore be read before this line.
    if (!p.supFax.isEmpty()) p.supFaxPred = p.supTelPred;
    cti(h, "MOBILPREDVOLBA", p.supMobilPred);
    cti(h, "MOBIL", p.supMobil);
    if (h.contains(QStringLiteral("SYSTEM OBCE")))
        p.supZapojDoSystemu = h.value(QStringLiteral("SYSTEM OBCE")).hodnota == QLatin1String("1");
    // The value is taken over only for a subject of type "M"; for other types the field stays as
    // cleared even if a row exists.
    if (pSubjekt.uTypSub == QLatin1String("M")) cti(h, "OBYVATEL", p.supProcentObyv);
    // The note is the one value read from POZN, because it is saved as a memo with HODNOTA null.
    if (h.contains(QStringLiteral("POZNAMKA"))) p.supPoznamka = h.value(QStringLiteral("POZNAMKA")).pozn;

    // The subject type and the natural person's name belong to the seat, so they are read under
    // the seat's id, as SubParams_SaveToDb stores them.
    h = nactiSekci(pExportDatabase, skupina, sidlo, kTisk20);
    cti(h, "TYPSUBJEKTU", p.supTypSubjektu);
    cti(h, "FYZICKAOSOBAJMENO", p.supFyzickaOsobaJmeno);
    cti(h, "FYZICKAOSOBAPRIJMENI", p.supFyzickaOsobaPrijmeni);

    h = nactiSekci(pExportDatabase, skupina, subjekt, list5());
    ctiPriznak(h, "OBEC_KOMUNAL", p.supObecKomunal);
    cti(h, "PUVODCI", p.supList5Puvodci);
    ctiPriznak(h, "KOMUNAL", p.supList5Komunal);
    ctiPriznak(h, "STAVEBNI", p.supList5Stavebni);
    ctiPriznak(h, "TEXTIL", p.supList5Textil);

    h = nactiSekci(pExportDatabase, skupina, subjekt, kTisk27);
    cti(h, "POCVOZPRO", p.supCelkovyPocetVozidelProvozovny);
    h = nactiSekci(pExportDatabase, skupina, sidlo, kTisk27);
    // The total vehicle count is kept with the seat, the count of one operating unit (POCVOZPRO)
    // with the unit itself.
    cti(h, "POCVOZ", p.supCelkovyPocetVozidel);
}

namespace {
// The matching clause names the four key columns, so saving again rewrites HODNOTA and POZN of the
// existing row and does not add a second one.
const QString kSubParamsSql = QStringLiteral(
    "update or insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA, POZN)\r\n"
    "values (:ID_SUB, :KOD_PROG, :SEKCE, :NAZEV, :HODNOTA, :POZN)\r\n"
    "matching (ID_SUB, KOD_PROG, SEKCE, NAZEV)");

// One row of SUB_PARAMS through a statement of kSubParamsSql (nothing for an empty value).
void ulozSubParam(db::Query& q, const QString& pNazev, bool pMemo, const QString& pHodnota, const QString& pSekce,
                  qint64 pId) {
    // Skipping means that a row stored earlier under this name keeps its value; an empty text does
    // not erase it.
    if (pHodnota.isEmpty()) return;
    q.setParam(QStringLiteral("ID_SUB"), pId);
    q.setParam(QStringLiteral("KOD_PROG"), kOlm);
    q.setParam(QStringLiteral("SEKCE"), pSekce.toUpper());
    // Names and sections are stored in upper case, so "Zarizeni313" becomes "ZARIZENI313" and
    // "UserAgent" becomes "USERAGENT". A reader must ask for those forms.
    q.setParam(QStringLiteral("NAZEV"), pNazev.toUpper());
    // Exactly one of the two columns gets the text and the other is set to null. An ordinary value
    // is cut to 255 characters, a memo is stored whole. Both parameters are set each time, since
    // the statement is reused and would otherwise carry over the previous row's text.
    q.setParam(QStringLiteral("HODNOTA"), pMemo ? QVariant() : QVariant(pHodnota.left(255)));
    q.setParam(QStringLiteral("POZN"), pMemo ? QVariant(pHodnota) : QVariant());
    q.execQuery();
}
}  // namespace

// For a single value, with a query of its own. The early return spares preparing the statement
// when there is nothing to store.
void TDS2012::p_UlozSubParam(db::Transaction* pTr, const QString& pNazev, bool pMemo, const QString& pHodnota,
                             const QString& pSekce, qint64 pId) {
    if (pHodnota.isEmpty()) return;
    db::Query q(pTr);
    q.setSql(kSubParamsSql);
    ulozSubParam(q, pNazev, pMemo, pHodnota, pSekce, pId);
}

void TDS2012::SubParams_SaveToDb(db::Database* pImportDatabase, qint64 pIdSub, const TDS2012SubParams& p) {
    // Databases of any other type are left untouched, without an error.
    if (FDbType != RUdurov::dbtTlm) return;
    db::Transaction* tr = pImportDatabase->defaultTransaction();
    qint64 sidlo = 0;
    try {
        // Left open: a reader leaves the transaction to its owner.
        if (!tr->active()) tr->start();
        db::Query q(tr);
        q.setSql(QStringLiteral("select id_subsid from subjekt where id_sub = :id_sub"));
        q.setParam(QStringLiteral("id_sub"), pIdSub);
        q.execQuery();
        // A subject that does not exist and one with a null seat are treated alike: without the
        // seat's id the rows kept under it could not be saved, so nothing is written.
        if (q.eof() || q.isNull(0)) throw DAerror::Exception(QString());
        sidlo = q.asInt64(0);
    } catch (const std::exception&) {
        throw DAerror::Exception(QStringLiteral("Nepodařilo se zjistit sídlo subjektu!"));
    }
    QString obyvatel = p.supProcentObyv;
    obyvatel.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only the whole part is stored: "85,7" becomes "85.7" and then "85". Unifying the separator
    // first lets one search find either form.
    if (obyvatel.contains(QLatin1Char('.'))) obyvatel = obyvatel.left(obyvatel.indexOf(QLatin1Char('.')));
    try {
        // One statement for all the rows, prepared once.
        db::Query q(tr);
        q.setSql(kSubParamsSql);
        const auto u = [&](const char* nazev, const QString& hodnota, const QString& sekce, qint64 id,
                           bool memo = false) { ulozSubParam(q, QString::fromLatin1(nazev), memo, hodnota, sekce, id); };
        // The full name is stored in addition to its two parts. With both parts empty, trimming
        // the lone space leaves an empty text and no row is written.
        u("VYPLNIL", QStringLiteral("%1 %2").arg(p.supVyplnilJmeno, p.supVyplnilPrijmeni).trimmed(), kTisk20, pIdSub);
        u("JMENO", p.supVyplnilJmeno, kTisk20, pIdSub);
        u("PRIJMENI", p.supVyplnilPrijmeni, kTisk20, pIdSub);
        u("MAIL", p.supEmail, kTisk20, pIdSub);
        u("TELEFONPREDVOLBA", p.supTelPred, kTisk20, pIdSub);
        u("TELEFON", p.supTelefon, kTisk20, pIdSub);
        u("FAX", p.supFax, kTisk20, pIdSub);
        u("MOBILPREDVOLBA", p.supMobilPred, kTisk20, pIdSub);
        u("MOBIL", p.supMobil, kTisk20, pIdSub);
        u("POZNAMKA", p.supPoznamka, kTisk20, pIdSub, true);
        // The flags always produce a text, so a false one is written as zero and replaces an
        // earlier true, unlike the text values, which are skipped when empty.
        u("SYSTEM OBCE", p.supZapojDoSystemu ? QStringLiteral("1") : QStringLiteral("0"), kTisk20, pIdSub);
        u("OBYVATEL", obyvatel, kTisk20, pIdSub);
        u("TYPHLASENI", p.supTypHlaseni, kTisk20, pIdSub);
        u("PID", p.supPID, kTisk20, pIdSub);
        u("NULOVE HLASENI", priznak(p.supNuloveHlaseni), kTisk20, pIdSub);
        u("Zarizeni313", priznak(p.supZarizeni313), kTisk20, pIdSub);
        u("OBEC_KOMUNAL", priznak(p.supObecKomunal), list5(), pIdSub);
        u("PUVODCI", p.supList5Puvodci, list5(), pIdSub);
        u("KOMUNAL", priznak(p.supList5Komunal), list5(), pIdSub);
        u("STAVEBNI", priznak(p.supList5Stavebni), list5(), pIdSub);
        u("TEXTIL", priznak(p.supList5Textil), list5(), pIdSub);
        // From here some values go under the seat's id; the pairs of name and id must agree with
        // those in SubParams_GetFromDb.
        u("FYZICKAOSOBAJMENO", p.supFyzickaOsobaJmeno, kTisk20, sidlo);
        u("FYZICKAOSOBAPRIJMENI", p.supFyzickaOsobaPrijmeni, kTisk20, sidlo);
        u("TYPSUBJEKTU", p.supTypSubjektu, kTisk20, sidlo);
        u("POCVOZPRO", p.supCelkovyPocetVozidelProvozovny, kTisk27, pIdSub);
        u("POCVOZ", p.supCelkovyPocetVozidel, kTisk27, sidlo);
        if (HromadnyImport) {
            const QString meta = QStringLiteral("META-INFO");
            u("UserAgent", p.supUserAgent, meta, pIdSub);
            u("AgentVersion", p.supAgentVersion, meta, pIdSub);
            u("FormVersion", p.supFormVersion, meta, pIdSub);
            u("OlmVerze", p.supOlmVerze, meta, pIdSub);
        }
        commitUvnitrImportu(pImportDatabase);
    } catch (...) {
        // During an import the rollback is left to the import, which owns the transaction; the
        // error is passed on in either case. The retaining form undoes the changes but keeps the
        // transaction open.
        if (!FVImportu && tr->active()) tr->rollbackRetaining();
        throw;
    }
}
