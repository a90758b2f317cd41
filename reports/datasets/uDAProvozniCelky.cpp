/*
 * Loads operating units from PROVOZNI_CELKY, ties subjects to them through the membership rows in
 * SUB_SKUP_PROPOJ, and checks a subject's IČO and ORP against its unit. The GetPc overload taking
 * an identifier does the actual load; several other lookups first find a group identifier and then
 * hand it over to that overload. Queries are built by Dotaz, so they run on the database's default
 * transaction, which is started when needed and left open. Category numbers are translated through
 * one constant table.
 */
#include "uDAProvozniCelky.h"

#include <array>

#include "DAlog.h"
#include "RIdiro.h"
#include "uDADatasetyDb.h"
#include "uDASubSkupiny.h"

using namespace DADatasety;

namespace {

// Serves both directions of the translation, KategorieById and IdByKat. The nil category has
// number 0 here, while an unknown number yields a record with -1, so Cislo tells the two cases
// apart.
const std::array<TPCKategorie, 3>& kategorie() {
    static const std::array<TPCKategorie, 3> k{{
        {TPCKat::tpcNil, 0, QString()},
        {TPCKat::tpcStavebni, 1, QStringLiteral("Stavební činnost na území ORP")},
        {TPCKat::tpcMobilni, 2, QStringLiteral("Mobilní zařízení na území ORP")},
    }};
    return k;
}

// An empty ZÚJ is answered without a query; an unknown one gives the same empty string, so a
// caller cannot distinguish them.
QString orpZuj(db::Database* pDb, const QString& pZuj) {
    if (pZuj.isEmpty()) return QString();
    auto q = Dotaz(Db(pDb), QStringLiteral("select KOD_ORP from ZUJ where NUTS5 = :NUTS5"));
    q->setParam(QStringLiteral("NUTS5"), pZuj);
    q->execQuery();
    return q->eof() ? QString() : q->asString(0);
}

}  // namespace

void TPCKategorie::Init() {
    Kat = TPCKat::tpcNil;
    Cislo = -1;
    Text.clear();
}

void TProvozniCelek::Init() { *this = TProvozniCelek(); }

// ICO 123456 becomes "00123456".
QString TProvozniCelek::IcoAsString() const { return QStringLiteral("%1").arg(ICO, 8, 10, QLatin1Char('0')); }

DAdbtlm::TSubjekt TProvozniCelek::AsTSubjekt() const {
    DAdbtlm::TSubjekt s;
    s.Clear();
    s.uTypSub = TYPSUB;
    s.uNazev1 = NAZEV;
    s.uNazev2 = NAZEV2;
    s.uICO = ICO;
    // ICZ holds identifiers of several kinds, so its format picks exactly one target field. Text
    // that fits neither tested format lands in uKodPro.
    if (RIdiro::DA_IsIczFormat(ICZ))
        s.uIcz = ICZ;
    else if (RIdiro::DA_IsIcpFormat(ICZ))
        s.uIcp = ICZ;
    else
        s.uKodPro = ICZ;
    s.uUlice = ULICE;
    s.uObec = OBEC;
    s.uPSC = PSC;
    s.uNUTS5 = ZUJ;
    s.uIdentifikator = IDENTBEZIC;
    s.uNUTS2 = NUTS2;
    s.uNUTS3 = NUTS3;
    s.uNUTS4 = NUTS4;
    return s;
}

QString TProvozniCelek::OrpFromZuj(db::Database* pDb) const { return orpZuj(pDb, ZUJ); }

bool TDAProvozniCelky::GetPc(qint64 pId, TProvozniCelek& pPc, db::Database* pDb) {
    // The reset comes first so that a false result leaves a default unit, not the values of an
    // earlier load.
    pPc.Init();
    auto q = Dotaz(Db(pDb), QStringLiteral("select ID_SKUPINA, TYPSUB, KATEGORIE, NAZEV, NAZEV2, ICO, ICZ, ULICE, "
                                           "OBEC, PSC, ZUJ, IDENTBEZIC, NUTS2, NUTS3, NUTS4 from PROVOZNI_CELKY "
                                           "where ID_SKUPINA = :ID_SKUPINA"));
    q->setParam(QStringLiteral("ID_SKUPINA"), pId);
    q->execQuery();
    if (q->eof()) return false;
    // Positions follow the select list above; inserting or moving a column there means renumbering
    // these reads.
    pPc.ID_SKUPINA = q->asInt64(0);
    pPc.TYPSUB = q->asString(1);
    // A null category counts as tpcNil, and so does a number absent from the table, through the
    // fallback in KategorieById.
    pPc.KATEGORIE = q->isNull(2) ? TPCKat::tpcNil : KatById(static_cast<qint16>(q->asInt64(2)));
    pPc.NAZEV = q->asString(3);
    pPc.NAZEV2 = q->asString(4);
    pPc.ICO = q->isNull(5) ? 0 : static_cast<qint32>(q->asInt64(5));
    pPc.ICZ = q->asString(6);
    pPc.ULICE = q->asString(7);
    pPc.OBEC = q->asString(8);
    pPc.PSC = q->asString(9);
    pPc.ZUJ = q->asString(10);
    pPc.IDENTBEZIC = q->asString(11);
    pPc.NUTS2 = q->asString(12);
    pPc.NUTS3 = q->asString(13);
    pPc.NUTS4 = q->asString(14);
    return true;
}

bool TDAProvozniCelky::GetPc(qint32 pIc, const QString& pIcz, const QString& pZuj, TProvozniCelek& pPc,
                             db::Database* pDb) {
    pPc.Init();
    auto q = Dotaz(TGeh::Database(true), QStringLiteral("select first 1 ID_SKUPINA from PROVOZNI_CELKY "
                                                        "where ICO = :ICO and ICZ = :ICZ and ZUJ = :ZUJ"));
    q->setParam(QStringLiteral("ICO"), pIc);
    q->setParam(QStringLiteral("ICZ"), pIcz);
    q->setParam(QStringLiteral("ZUJ"), pZuj);
    q->execQuery();
    const qint64 id = q->eof() || q->isNull(0) ? -1 : q->asInt64(0);
    if (id <= 0) return false;
    return GetPc(id, pPc, pDb);
}

std::unique_ptr<QList<qint64>> TDAProvozniCelky::GetPcPodleIca(qint32 pIco) {
    auto q = Dotaz(TGeh::Database(true),
                   QStringLiteral("select distinct ID_SKUPINA from PROVOZNI_CELKY where ICO = :ICO"));
    q->setParam(QStringLiteral("ICO"), pIco);
    q->execQuery();
    if (q->eof()) return nullptr;
    auto list = std::make_unique<QList<qint64>>();
    for (; !q->eof(); q->next())
        if (!q->isNull(0)) list->append(q->asInt64(0));
    return list;
}

qint64 TDAProvozniCelky::IdSidla(qint64 pId) {
    TProvozniCelek pc;
    // The IČO test keeps a unit without one from being matched to a subject stored with number 0.
    // A seat is then the row whose ID_SUB equals its own ID_SUBSID.
    if (!GetPc(pId, pc) || pc.ICO <= 0) return 0;
    auto q = Dotaz(TGeh::Database(true),
                   QStringLiteral("select first 1 ID_SUB from SUBJEKT where ICO = :ICO and ID_SUB = ID_SUBSID"));
    q->setParam(QStringLiteral("ICO"), pc.ICO);
    q->execQuery();
    return q->eof() ? 0 : q->asInt64(0);
}

bool TDAProvozniCelky::SubjektSplnujeNalezitostiPc(qint64 pIdSub, db::Database* pDb, qint32 pSUBNoveIco,
                                                   const QString& pSUBNoveZuj, qint32 pPCNoveIco,
                                                   const QString& pPCNoveZuj) {
    if (pIdSub <= 0) return true;
    // Resolved once, so that the membership, the unit, the subject and both ORP codes are read
    // from the same database.
    db::Database* d = Db(pDb);
    const qint64 skupina = TDASubSkupiny::IdSkupinySubjektu(pIdSub, d);
    if (skupina <= 0) return true;
    TProvozniCelek pc;
    if (!GetPc(skupina, pc, d)) return true;
    DAdbtlm::TSubjektUdaje sub;
    if (!DAdbtlm::DA_GetSubjektUdaje(d, pIdSub, sub)) return true;
    // With IČO 100 stored on both sides, pSUBNoveIco 200 and pPCNoveIco 0 compare 200 with 100 and
    // give false; passing 200 for both satisfies this test.
    const qint32 icoSub = pSUBNoveIco > 0 ? pSUBNoveIco : sub.Ico;
    const QString zujSub = !pSUBNoveZuj.isEmpty() ? pSUBNoveZuj : sub.Nuts5;
    const QString zujPc = !pPCNoveZuj.isEmpty() ? pPCNoveZuj : pc.ZUJ;
    const qint32 icoPc = pPCNoveIco > 0 ? pPCNoveIco : pc.ICO;
    if (icoPc != icoSub) return false;
    // The place matters for construction units alone and is compared by ORP: two different ZÚJ
    // within one ORP still match.
    if (pc.KATEGORIE == TPCKat::tpcStavebni) return orpZuj(d, zujPc) == orpZuj(d, zujSub);
    return true;
}

TPCKategorie TDAProvozniCelky::KategorieById(qint16 pId) {
    for (const TPCKategorie& k : kategorie())
        if (k.Cislo == pId) return k;
    TPCKategorie k;
    k.Init();
    return k;
}

TPCKat TDAProvozniCelky::KatById(qint16 pId) { return KategorieById(pId).Kat; }

qint32 TDAProvozniCelky::IdByKat(TPCKat pKat) {
    for (const TPCKategorie& k : kategorie())
        if (k.Kat == pKat) return k.Cislo;
    return -1;
}

bool TDAProvozniCelky::PcMaMeziprovozniVztahy(db::Database* pDb, qint64 pId) {
    // Both ends of a record must be members of the same group, and the inequality drops records a
    // member has with itself. A count without grouping yields one row even when nothing matches,
    // so eof needs no test.
    auto q = Dotaz(Db(pDb), QStringLiteral("select count(*) from ODPEVI O where O.ID_SUB <> O.ID_SUBP "
                                           "and O.ID_SUB in (select ID_SUB from SUB_SKUP_PROPOJ where ID_SKUP = :ID1) "
                                           "and O.ID_SUBP in (select ID_SUB from SUB_SKUP_PROPOJ where ID_SKUP = :ID2)"));
    q->setParam(QStringLiteral("ID1"), pId);
    q->setParam(QStringLiteral("ID2"), pId);
    q->execQuery();
    return q->asInt64(0) > 0;
}

bool TDAProvozniCelky::SubjektJePrirazenPodPC(qint64 pIdSub, qint64& pIdSubPC) {
    pIdSubPC = 0;
    // Membership alone decides here; whether the group is also a unit is settled by the overload
    // that goes on to GetPc.
    auto q = Dotaz(TGeh::Database(true),
                   QStringLiteral("select first 1 ID_SKUP from SUB_SKUP_PROPOJ where ID_SUB = :ID_SUB"));
    q->setParam(QStringLiteral("ID_SUB"), pIdSub);
    q->execQuery();
    const qint64 skupina = q->eof() || q->isNull(0) ? 0 : q->asInt64(0);
    if (skupina <= 0) return false;
    pIdSubPC = skupina;
    return true;
}

bool TDAProvozniCelky::SubjektJePrirazenPodPC(qint64 pIdSub, TProvozniCelek& pProvozniCelek) {
    pProvozniCelek.Init();
    // Errors from the membership query or from the load are logged and end as false, so a caller
    // cannot tell them from a subject without a unit.
    try {
        qint64 skupina = 0;
        if (!SubjektJePrirazenPodPC(pIdSub, skupina)) return false;
        return GetPc(skupina, pProvozniCelek);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Provozní celek subjektu nelze načíst"));
        return false;
    }
}

bool TDAProvozniCelky::SubjektJePrirazenPodPC(qint32 pIco, const QString& pKodPro, const QString& pZuj,
                                              TProvozniCelek& pProvozniCelek) {
    pProvozniCelek.Init();
    // This search runs outside a try block, so its errors reach the caller, unlike those inside
    // the overload called at the end.
    auto q = Dotaz(TGeh::Database(true), QStringLiteral("select first 1 ID_SUB from SUBJEKT where ICO = :ICO "
                                                        "and KOD_PRO = :KOD_PRO and NUTS5 = :NUTS5"));
    q->setParam(QStringLiteral("ICO"), pIco);
    q->setParam(QStringLiteral("KOD_PRO"), pKodPro);
    q->setParam(QStringLiteral("NUTS5"), pZuj);
    q->execQuery();
    const qint64 idSub = q->eof() ? 0 : q->asInt64(0);
    if (idSub <= 0) return false;
    return SubjektJePrirazenPodPC(idSub, pProvozniCelek);
}

bool TDAProvozniCelky::VeStavebnimChybiSubjekty(qint64 pIdSkup, std::unique_ptr<QList<qint64>>& pSubs) {
    pSubs.reset();
    TProvozniCelek pc;
    if (!GetPc(pIdSkup, pc) || pc.KATEGORIE != TPCKat::tpcStavebni) return false;
    // The unit supplies the IČO and, through its ZÚJ, the ORP. Comparing with '0' also drops
    // subjects whose KOD_PRO is null, and the join drops those whose NUTS5 has no ZUJ row. A
    // subject that belongs to another group is still listed, because the membership test looks at
    // this group alone.
    auto q = Dotaz(TGeh::Database(true),
                   QStringLiteral("select S.ID_SUB from SUBJEKT S join ZUJ Z on Z.NUTS5 = S.NUTS5\r\n"
                                  "where S.ICO = (select ICO from PROVOZNI_CELKY where ID_SKUPINA = :ID_SKUP)\r\n"
                                  "  and S.KOD_PRO <> '0'\r\n"
                                  "  and Z.KOD_ORP = (select ZP.KOD_ORP from PROVOZNI_CELKY P join ZUJ ZP "
                                  "on ZP.NUTS5 = P.ZUJ where P.ID_SKUPINA = :ID_SKUP)\r\n"
                                  "  and not exists (select 1 from SUB_SKUP_PROPOJ G where G.ID_SUB = S.ID_SUB "
                                  "and G.ID_SKUP = :ID_SKUP)\r\n"
                                  "  and exists (select 1 from ODPEVI O where O.ID_SUB = S.ID_SUB)"));
    q->setParam(QStringLiteral("ID_SKUP"), pIdSkup);
    q->execQuery();
    if (q->eof()) return false;
    pSubs = std::make_unique<QList<qint64>>();
    for (; !q->eof(); q->next()) pSubs->append(q->asInt64(0));
    return true;
}
