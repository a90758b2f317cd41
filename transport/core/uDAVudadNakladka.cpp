// Loading places, wastes, carriers and attached documents of a transport.
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "uDAVudad.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadZaznamy.h"
#include "DAerror.h"

namespace {

const QString cChybaPoradi = QStringLiteral("Pořadové číslo nakládky musí být větší než 0.");

// Stores an order number into one row; a failure rolls back retaining and passes on.
void ulozPoradi(db::Database* pDB, const QString& pSql, qint64 pPoradi, qint64 pId, bool pCommit) {
    // Tested before the try block, so a zero or negative number throws without touching the
    // transaction.
    if (pPoradi <= 0) throw DAerror::Exception(cChybaPoradi);
    try {
        auto q = VudadDb::Dotaz(pDB, pSql);
        q->setParam(QStringLiteral("PORADI"), pPoradi);
        q->setParam(QStringLiteral("ID"), pId);
        q->execQuery();
        // The query is released before the commit, so the statement is no longer held when the
        // transaction is committed.
        q.reset();
        // With pCommit false the change stays in the open transaction and the caller has to commit
        // it. The rollback below does not depend on pCommit, so after an exception the caller must
        // not count on its earlier uncommitted changes.
        if (pCommit) VudadDb::CommitRetaining(pDB);
    } catch (...) {
        try {
            VudadDb::RollbackRetaining(pDB);
        } catch (...) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        // Passes on the original exception, because the inner handler has already ended, even if
        // the rollback failed too.
        throw;
    }
}

// Does not commit; that is up to the caller. An ID that matches no row deletes nothing and raises
// no error.
void smazRadek(db::Database* pDB, const QString& pSql, qint64 pId) {
    auto q = VudadDb::Dotaz(pDB, pSql);
    q->setParam(QStringLiteral("ID"), pId);
    q->execQuery();
}

// Reads at most the first row of the result. With no row pZaznam keeps its former content, so
// callers must look at the return value. That value says only that a row was found; the result of
// LoadFromQuery, which concerns the columns, is not passed on.
template <class R>
bool nactiRadek(db::Database* pDB, const QString& pSql, const DIdedi::TDASqlParams& pParams, R& pZaznam) {
    DIdedi::TDASqlQry q(pDB, pSql, nullptr, pParams);
    // The end test and the reading of the row both have to come before Free, which is why the
    // answer is kept in a variable.
    const bool nalezen = !q.fvQry->eof();
    if (nalezen) pZaznam.LoadFromQuery(*q.fvQry);
    q.Free();
    return nalezen;
}

}  // namespace

// --- TNakladka -------------------------------------------------------------------

bool TNakladka::Load(db::Database* pDB, qint64 pId) {
    return nactiRadek(pDB, QStringLiteral("select * from ELP_NAKLADKA where ELN_ID = :ID"),
                      {{QStringLiteral("ID"), pId}}, *this);
}

// Finds a place by its position within one transport, for callers that do not know its ID. The
// query sets no order, so the pair of transport and number has to be unique for the result to be
// definite.
bool TNakladka::Load(db::Database* pDB, qint64 pIdPrepravy, qint64 pPoradi) {
    return nactiRadek(pDB,
                      QStringLiteral("select * from ELP_NAKLADKA where ELN_ID_PREPRAVA = :ID_PREPRAVA "
                                     "and ELN_PORADOVE_CISLO = :PORADI"),
                      {{QStringLiteral("ID_PREPRAVA"), pIdPrepravy}, {QStringLiteral("PORADI"), pPoradi}}, *this);
}

bool TNakladka::LoadFromQuery(const db::Query& pQuery) {
    VudadDb::Cteni c{pQuery};
    c.cislo("ELN_ID", ID);
    // The number is read through a 32-bit variable although the field is 64-bit. The variable
    // starts with the current value, so the field keeps it if the read writes nothing.
    qint32 poradi = qint32(PORADOVE_CISLO);
    c.cislo("ELN_PORADOVE_CISLO", poradi);
    PORADOVE_CISLO = poradi;
    c.cislo("ELN_ID_UCASTNIK", ID_UCASTNIK);
    c.cislo("ELN_ID_PREPRAVA", ID_PREPRAVA);
    return c.vse;
}

bool TNakladka::LoadFromDataset(const db::DataSet* pDataset) {
    // A missing, closed or empty dataset counts as success and changes no field, so true does not
    // prove that a row was read.
    if (!pDataset || !pDataset->active() || pDataset->isEmpty()) return true;
    bool vse = true;
    // A field that is absent or null leaves its target as it was and turns the result to false,
    // while the remaining fields are still read. With ELN_ID 7 and a null ELN_ID_UCASTNIK, ID
    // becomes 7, ID_UCASTNIK keeps its old value and the method returns false.
    auto cti = [&](const char* pJmeno, qint64& pCil) {
        const int i = pDataset->fieldIndex(QString::fromLatin1(pJmeno));
        const QVariant v = i < 0 ? QVariant() : pDataset->value(i);
        if (!v.isValid() || v.isNull()) {
            vse = false;
            return;
        }
        pCil = v.toLongLong();
    };
    cti("ELN_ID", ID);
    cti("ELN_PORADOVE_CISLO", PORADOVE_CISLO);
    cti("ELN_ID_UCASTNIK", ID_UCASTNIK);
    cti("ELN_ID_PREPRAVA", ID_PREPRAVA);
    return vse;
}

// The database assigns the key and returns it from the same statement. ID_UCASTNIK and ID_PREPRAVA
// must already hold the keys of their rows, as they are written just as they stand.
qint64 TNakladka::Insert(db::Database* pDB) {
    auto q = VudadDb::Dotaz(pDB, QStringLiteral("insert into ELP_NAKLADKA (ELN_PORADOVE_CISLO, ELN_ID_UCASTNIK, "
                                                "ELN_ID_PREPRAVA) values (:PORADI, :UCASTNIK, :PREPRAVA) "
                                                "returning ELN_ID"));
    q->setParam(QStringLiteral("PORADI"), PORADOVE_CISLO);
    q->setParam(QStringLiteral("UCASTNIK"), ID_UCASTNIK);
    q->setParam(QStringLiteral("PREPRAVA"), ID_PREPRAVA);
    q->execQuery();
    // A result without a row or with a null key gives -1, so ID never keeps the key of an earlier
    // row after the insert.
    ID = (!q->eof() && !q->isNull(0)) ? q->asInt64(0) : -1;
    return ID;
}

void TNakladka::Delete(db::Database* pDB) {
    // The participant row of the place stays; the clean-up of unused participants
    // removes it once nothing points to it.
    smazRadek(pDB, QStringLiteral("delete from ELP_NAKLADKA where ELN_ID = :ID"), ID);
    // Clears the record only after the delete, which needs the ID. If the delete throws, the
    // record keeps its values.
    Clear();
}

// Writes only the order number, so renumbering leaves the other columns of the row alone. The
// record must already be stored, because the row is found by ID.
void TNakladka::UlozPoradoveCislo(db::Database* pDB, bool pCommit) const {
    ulozPoradi(pDB, QStringLiteral("update ELP_NAKLADKA set ELN_PORADOVE_CISLO = :PORADI where ELN_ID = :ID"),
               PORADOVE_CISLO, ID, pCommit);
}

// --- TPreOdpad -------------------------------------------------------------------

namespace {

// Binds the values for both insert and update. The parameter names are the column names with the
// ELO_ prefix and have to agree with cSloupceOdpadu, from which both statements are built.
void zapisOdpad(db::Query& q, const TPreOdpad& o, bool pPoradiBezeZmeny) {
    using V = TDAVudad;
    // An insert binds the order number directly, as it stands in the record, and only if the
    // statement has that parameter. An update sends it through WriteParam like the other fields.
    if (pPoradiBezeZmeny) {
        if (q.hasParam(QStringLiteral("ELO_PORADOVE_CISLO")))
            q.setParam(QStringLiteral("ELO_PORADOVE_CISLO"), o.PORADOVE_CISLO);
    } else {
        V::WriteParam(q, QStringLiteral("ELO_PORADOVE_CISLO"), o.PORADOVE_CISLO);
    }
    V::WriteParam(q, QStringLiteral("ELO_KOD_ODP"), o.KOD_ODP, 0);
    V::WriteParam(q, QStringLiteral("ELO_KTG"), o.KTG, 0);
    V::WriteParam(q, QStringLiteral("ELO_MNOZSTVI"), o.MNOZSTVI);
    V::WriteParam(q, QStringLiteral("ELO_POCET_KUSU"), o.POCET_KUSU);
    V::WriteParam(q, QStringLiteral("ELO_NAKLADKA"), o.NAKLADKA);
    V::WriteParam(q, QStringLiteral("ELO_UPRESNENI"), o.UPRESNENI, 0);
    V::WriteParam(q, QStringLiteral("ELO_ADR_UNCISLO"), o.ADR_UNCISLO, 0);
    V::WriteParam(q, QStringLiteral("ELO_ADR_UPRESNENI"), o.ADR_UPRESNENI, 0);
    V::WriteParam(q, QStringLiteral("ELO_ADR_VLASTNI_POPIS"), o.ADR_VLASTNI_POPIS, 0);
    V::WriteParam(q, QStringLiteral("ELO_ADR_TRIDA"), o.ADR_TRIDA, 0);
    V::WriteParam(q, QStringLiteral("ELO_ADR_BEZP_ZNACKY"), o.ADR_BEZP_ZNACKY, 0);
    V::WriteParam(q, QStringLiteral("ELO_ADR_KLASIFIKACE"), o.ADR_KLASIFIKACE, 0);
    V::WriteParam(q, QStringLiteral("ELO_ADR_OBAL_SKUP"), o.ADR_OBAL_SKUP, 0);
    V::WriteParam(q, QStringLiteral("ELO_ADR_KOD_TUNEL"), o.ADR_KOD_TUNEL, 0);
    V::WriteParam(q, QStringLiteral("ELO_ADR_BALENI"), o.ADR_BALENI, 0);
    V::WriteParam(q, QStringLiteral("ELO_ADR_POCET_KUSU"), o.ADR_POCET_KUSU);
    V::WriteParam(q, QStringLiteral("ELO_ADR_TISK_VLASTNI_POPIS"), o.ADR_TISK_VLASTNI_POPIS);
    V::WriteParam(q, QStringLiteral("ELO_ADR_ODP21355"), o.ADR_ODP21355);
    V::WriteParam(q, QStringLiteral("ELO_ADR_NAZEV"), o.ADR_NAZEV, 0);
    V::WriteParam(q, QStringLiteral("ELO_ADR_TISK"), o.ADR_TISK);
    V::WriteParam(q, QStringLiteral("ELO_ADR_IDADR32A"), o.ADR_IDADR32A);
    V::WriteParam(q, QStringLiteral("ELO_ADR_PREP_KTG"), o.ADR_PREP_KTG, 0);
    V::WriteParam(q, QStringLiteral("ELO_VRAK_ZNACKA"), o.VRAK_ZNACKA, 0);
    V::WriteParam(q, QStringLiteral("ELO_VRAK_DRUH"), o.VRAK_DRUH, 0);
    V::WriteParam(q, QStringLiteral("ELO_ZVRAKU"), o.ZVRAKU);
    V::WriteParam(q, QStringLiteral("ELO_ELEKTROSKUPINA"), o.ELEKTROSKUPINA, 0);
    V::WriteParam(q, QStringLiteral("ELO_POCET_LT"), o.POCET_LT);
}

// The one column list for insert and update. A new column needs an entry here, a line in
// zapisOdpad and a read in LoadFromQuery. The key ELO_ID is left out on purpose of the statements:
// the insert gets it back and the update uses it to find the row.
const char* const cSloupceOdpadu[] = {
    "PORADOVE_CISLO", "KOD_ODP", "KTG", "MNOZSTVI", "POCET_KUSU", "NAKLADKA", "UPRESNENI", "ADR_UNCISLO",
    "ADR_UPRESNENI", "ADR_VLASTNI_POPIS", "ADR_TRIDA", "ADR_BEZP_ZNACKY", "ADR_KLASIFIKACE", "ADR_OBAL_SKUP",
    "ADR_KOD_TUNEL", "ADR_BALENI", "ADR_POCET_KUSU", "ADR_TISK_VLASTNI_POPIS", "ADR_ODP21355", "ADR_NAZEV",
    "ADR_TISK", "ADR_IDADR32A", "ADR_PREP_KTG", "VRAK_ZNACKA", "VRAK_DRUH", "ZVRAKU", "ELEKTROSKUPINA", "POCET_LT"};

}  // namespace

bool TPreOdpad::LoadFromQuery(const db::Query& pQuery) {
    VudadDb::Cteni c{pQuery};
    // Set before the first read so that it applies to every column of the waste. The readers of
    // loading places, carriers and documents here leave this option at its default.
    c.nuluj = true;
    c.cislo("ELO_ID", ID);
    c.cislo("ELO_PORADOVE_CISLO", PORADOVE_CISLO);
    c.text("ELO_KOD_ODP", KOD_ODP);
    c.text("ELO_KTG", KTG);
    c.desetinne("ELO_MNOZSTVI", MNOZSTVI);
    c.cislo("ELO_POCET_KUSU", POCET_KUSU);
    c.cislo("ELO_NAKLADKA", NAKLADKA);
    c.text("ELO_UPRESNENI", UPRESNENI);
    c.text("ELO_ADR_UNCISLO", ADR_UNCISLO);
    c.text("ELO_ADR_UPRESNENI", ADR_UPRESNENI);
    c.text("ELO_ADR_VLASTNI_POPIS", ADR_VLASTNI_POPIS);
    c.text("ELO_ADR_TRIDA", ADR_TRIDA);
    c.text("ELO_ADR_BEZP_ZNACKY", ADR_BEZP_ZNACKY);
    c.text("ELO_ADR_KLASIFIKACE", ADR_KLASIFIKACE);
    c.text("ELO_ADR_OBAL_SKUP", ADR_OBAL_SKUP);
    c.text("ELO_ADR_KOD_TUNEL", ADR_KOD_TUNEL);
    c.text("ELO_ADR_BALENI", ADR_BALENI);
    c.cislo("ELO_ADR_POCET_KUSU", ADR_POCET_KUSU);
    c.priznak("ELO_ADR_TISK_VLASTNI_POPIS", ADR_TISK_VLASTNI_POPIS);
    c.priznak("ELO_ADR_ODP21355", ADR_ODP21355);
    c.text("ELO_ADR_NAZEV", ADR_NAZEV);
    c.priznak("ELO_ADR_TISK", ADR_TISK);
    c.cislo("ELO_ADR_IDADR32A", ADR_IDADR32A);
    c.text("ELO_ADR_PREP_KTG", ADR_PREP_KTG);
    c.text("ELO_VRAK_ZNACKA", VRAK_ZNACKA);
    c.text("ELO_VRAK_DRUH", VRAK_DRUH);
    c.priznak("ELO_ZVRAKU", ZVRAKU);
    c.text("ELO_ELEKTROSKUPINA", ELEKTROSKUPINA);
    c.desetinne("ELO_POCET_LT", POCET_LT);
    return c.vse;
}

qint64 TPreOdpad::Insert(db::Database* pDB) {
    auto q = VudadDb::Dotaz(pDB, VudadDb::InsertSql(QStringLiteral("ELP_ODPADY"),
                                                    VudadDb::Sloupce(QStringLiteral("ELO_"), cSloupceOdpadu),
                                                    QStringLiteral("ELO_ID")));
    zapisOdpad(*q, *this, true);
    // The values must be bound before this call, which runs the insert; the new key then goes into
    // the record, so a later Update or Delete finds the row.
    ID = VudadDb::VlozAVratId(*q);
    return ID;
}

// Rewrites every listed column from the record, so the record should be fully loaded first; a
// field left at its default would replace the stored value.
void TPreOdpad::Update(db::Database* pDB) const {
    auto q = VudadDb::Dotaz(pDB, VudadDb::UpdateSql(QStringLiteral("ELP_ODPADY"),
                                                    VudadDb::Sloupce(QStringLiteral("ELO_"), cSloupceOdpadu),
                                                    QStringLiteral("ELO_ID")));
    zapisOdpad(*q, *this, false);
    // The key has a parameter name of its own, KLIC, because ELO_ID is not among the written
    // columns.
    q->setParam(QStringLiteral("KLIC"), ID);
    q->execQuery();
}

// Removes only the waste row and leaves the commit to the caller; the record is emptied
// afterwards.
void TPreOdpad::Delete(db::Database* pDB) {
    smazRadek(pDB, QStringLiteral("delete from ELP_ODPADY where ELO_ID = :ID"), ID);
    Clear();
}

void TPreOdpad::UlozPoradoveCislo(db::Database* pDB, bool pCommit) const {
    ulozPoradi(pDB, QStringLiteral("update ELP_ODPADY set ELO_PORADOVE_CISLO = :PORADI where ELO_ID = :ID"),
               PORADOVE_CISLO, ID, pCommit);
}

// Looks the name up by waste code for the given date. The lookup also takes a variable for the
// category, but that value is dropped here and the record's KTG stays unchanged.
QString TPreOdpad::NazevOdpadu(db::Database* pDB, const QDate& pDateFrom) const {
    QString nazev, ktg;
    DAdbtlm::DA_GetNazevOdpadu(pDB, KOD_ODP, nazev, pDateFrom, ktg);
    return nazev;
}

// --- TDoprava --------------------------------------------------------------------

namespace {

// Used for insert and update alike, with the ELD_ prefix; each name needs its line in
// zapisDopravu. PREPRAVA ties the carrier to its transport and PORADI_DOPRAVCE gives its place in
// the order.
const char* const cSloupceDopravy[] = {"PORADI_DOPRAVCE",    "DRUH_DOPRAVY",     "UCASTNIK_PREPRAVY",
                                       "REG_ZNAC_TAZ_VOZU",  "REG_CIS_NAVESU",   "REG_ZNAC_PRIVESU",
                                       "CIS_ZEL_VAGONU",     "CIS_VOD_LET_ZASILKY", "PREPRAVA"};

void zapisDopravu(db::Query& q, const TDoprava& d, bool pDruhBezeZmeny) {
    using V = TDAVudad;
    V::WriteParam(q, QStringLiteral("ELD_PORADI_DOPRAVCE"), d.PORADI_DOPRAVCE);
    // For an insert the kind of transport is bound directly as its integer value, whatever it is;
    // an update leaves the writing to WriteParam.
    if (pDruhBezeZmeny)
        q.setParam(QStringLiteral("ELD_DRUH_DOPRAVY"), int(d.DRUH_DOPRAVY));
    else
        V::WriteParam(q, QStringLiteral("ELD_DRUH_DOPRAVY"), d.DRUH_DOPRAVY);
    V::WriteParam(q, QStringLiteral("ELD_UCASTNIK_PREPRAVY"), d.UCASTNIK_PREPRAVY);
    V::WriteParam(q, QStringLiteral("ELD_REG_ZNAC_TAZ_VOZU"), d.REG_ZNAC_TAZ_VOZU, 0);
    V::WriteParam(q, QStringLiteral("ELD_REG_CIS_NAVESU"), d.REG_CIS_NAVESU, 0);
    V::WriteParam(q, QStringLiteral("ELD_REG_ZNAC_PRIVESU"), d.REG_ZNAC_PRIVESU, 0);
    V::WriteParam(q, QStringLiteral("ELD_CIS_ZEL_VAGONU"), d.CIS_ZEL_VAGONU, 0);
    V::WriteParam(q, QStringLiteral("ELD_CIS_VOD_LET_ZASILKY"), d.CIS_VOD_LET_ZASILKY, 0);
    V::WriteParam(q, QStringLiteral("ELD_PREPRAVA"), d.PREPRAVA);
}

}  // namespace

// Returns false and leaves the record untouched when no carrier has this ID.
bool TDoprava::Load(db::Database* pDB, qint64 pId) {
    return nactiRadek(pDB, QStringLiteral("select * from ELP_DOPRAVA where ELD_ID = :ID"),
                      {{QStringLiteral("ID"), pId}}, *this);
}

bool TDoprava::LoadFromQuery(const db::Query& pQuery) {
    VudadDb::Cteni c{pQuery};
    c.cislo("ELD_ID", ID);
    c.cislo("ELD_PORADI_DOPRAVCE", PORADI_DOPRAVCE);
    c.cislo("ELD_DRUH_DOPRAVY", DRUH_DOPRAVY);
    c.cislo("ELD_UCASTNIK_PREPRAVY", UCASTNIK_PREPRAVY);
    c.text("ELD_REG_ZNAC_TAZ_VOZU", REG_ZNAC_TAZ_VOZU);
    c.text("ELD_REG_CIS_NAVESU", REG_CIS_NAVESU);
    c.text("ELD_REG_ZNAC_PRIVESU", REG_ZNAC_PRIVESU);
    c.text("ELD_CIS_ZEL_VAGONU", CIS_ZEL_VAGONU);
    c.text("ELD_CIS_VOD_LET_ZASILKY", CIS_VOD_LET_ZASILKY);
    c.cislo("ELD_PREPRAVA", PREPRAVA);
    return c.vse;
}

// The transport and the carrier's participant must be stored first, since their keys are written
// with the row.
qint64 TDoprava::Insert(db::Database* pDB) {
    auto q = VudadDb::Dotaz(pDB, VudadDb::InsertSql(QStringLiteral("ELP_DOPRAVA"),
                                                    VudadDb::Sloupce(QStringLiteral("ELD_"), cSloupceDopravy),
                                                    QStringLiteral("ELD_ID")));
    zapisDopravu(*q, *this, true);
    ID = VudadDb::VlozAVratId(*q);
    return ID;
}

void TDoprava::Update(db::Database* pDB) const {
    auto q = VudadDb::Dotaz(pDB, VudadDb::UpdateSql(QStringLiteral("ELP_DOPRAVA"),
                                                    VudadDb::Sloupce(QStringLiteral("ELD_"), cSloupceDopravy),
                                                    QStringLiteral("ELD_ID")));
    zapisDopravu(*q, *this, false);
    // Selects the row to change; the record must come from Load or Insert, otherwise its ID points
    // to no stored carrier.
    q->setParam(QStringLiteral("KLIC"), ID);
    q->execQuery();
}

void TDoprava::Delete(db::Database* pDB) {
    // The carrier's participant row stays for the clean-up of unused participants.
    smazRadek(pDB, QStringLiteral("delete from ELP_DOPRAVA where ELD_ID = :ID"), ID);
    Clear();
}

// --- TPripojenyDoklad ------------------------------------------------------------

bool TPripojenyDoklad::LoadFromQuery(const db::Query& pQuery) {
    // Reads from the current row of a query the caller has opened; the method neither moves to
    // another row nor closes the query.
    VudadDb::Cteni c{pQuery};
    c.cislo("ELK_ID", ID);
    c.text("ELK_TEXT", TEXT);
    c.cislo("ELK_ID_PREPRAVA", ID_PREPRAVA);
    return c.vse;
}
