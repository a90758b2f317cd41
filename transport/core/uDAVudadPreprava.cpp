// The transport header TPreprava and the whole transport TPrepravaStruct.
#include <QLocale>
#include <QSet>

#include "DIdedi.h"
#include "RIdiro.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"

namespace {

// The columns of ELP_PREPRAVA that the record carries, without the key and the prefix.
const char* const cSloupce[] = {
    "ICOL", "KYVADLO", "KYVADLO_POCET", "SPEC", "ODESILATEL", "PRIJEMCE", "DATUM_PREDANI", "CAS_PREDANI",
    "DATUM_PREVZETI", "CAS_PREVZETI", "STAV", "SABLONA_NAZEV", "SABLONA", "SEPNO_NE", "DATCAS_VYTVORENI",
    "DATCAS_ZMENA", "OHLASOVATEL", "DATCAS_OHLASENI", "DATCAS_ZRUSENI", "DATCAS_OPRAVY", "DATCAS_POTVRZENI",
    "DATCAS_STORNOVANI", "UCET_ISPOP", "AKCE_SEPNO", "INTERNI_CISLO", "EVIDENT", "K_SYNCHRONIZACI",
    "DATCAS_EVIDENCE", "TYP_ODESILATELE", "KOD_ORP", "NEVAROVAT_OPRAVA", "ADR_POZNAMKA", "ADR_POZNAMKA_EVID",
    "ADR_TYP_VUZ", "ADR_TYP_PREP", "POZNAMKA", "INTERNI_POZNAMKA", "ZMENIL", "DAT_ZMEN", "INFO_ZMEN", "PROG_ZMEN"};

// Builds the full column name, which is also the parameter name that InsertSql and UpdateSql give
// the column.
QString p(const char* pSloupec) { return QStringLiteral("ELP_") + QString::fromLatin1(pSloupec); }

// Every value of the record into the statement's parameters of the same names.
void zapisParametry(db::Query& q, const TPreprava& r) {
    using V = TDAVudad;
    // Just the insert has a parameter for the key; the update finds its row by KLIC. Every column
    // in cSloupce needs a line here and one in LoadFromQuery: without the first its parameter gets
    // no value, without the second the stored value is not read back.
    V::WriteParam(q, p("ID"), r.ID);
    V::WriteParam(q, p("ICOL"), r.ICOL, 0);
    V::WriteParam(q, p("KYVADLO"), r.KYVADLO);
    V::WriteParam(q, p("KYVADLO_POCET"), r.KYVADLO_POCET);
    V::WriteParam(q, p("SPEC"), r.SPEC);
    V::WriteParam(q, p("ODESILATEL"), r.ODESILATEL);
    V::WriteParam(q, p("PRIJEMCE"), r.PRIJEMCE);
    V::WriteParam(q, p("DATUM_PREDANI"), r.DATUM_PREDANI);
    V::WriteParam(q, p("CAS_PREDANI"), r.CAS_PREDANI);
    V::WriteParam(q, p("DATUM_PREVZETI"), r.DATUM_PREVZETI);
    V::WriteParam(q, p("CAS_PREVZETI"), r.CAS_PREVZETI);
    V::WriteParam(q, p("STAV"), r.STAV);
    V::WriteParam(q, p("SABLONA_NAZEV"), r.SABLONA_NAZEV, 0);
    V::WriteParam(q, p("SABLONA"), r.SABLONA);
    V::WriteParam(q, p("SEPNO_NE"), r.SEPNO_NE);
    V::WriteParam(q, p("DATCAS_VYTVORENI"), r.DATCAS_VYTVORENI);
    V::WriteParam(q, p("DATCAS_ZMENA"), r.DATCAS_ZMENA);
    V::WriteParam(q, p("OHLASOVATEL"), r.OHLASOVATEL);
    V::WriteParam(q, p("DATCAS_OHLASENI"), r.DATCAS_OHLASENI);
    V::WriteParam(q, p("DATCAS_ZRUSENI"), r.DATCAS_ZRUSENI);
    V::WriteParam(q, p("DATCAS_OPRAVY"), r.DATCAS_OPRAVY);
    V::WriteParam(q, p("DATCAS_POTVRZENI"), r.DATCAS_POTVRZENI);
    V::WriteParam(q, p("DATCAS_STORNOVANI"), r.DATCAS_STORNOVANI);
    V::WriteParam(q, p("UCET_ISPOP"), r.UCET_ISPOP, 0);
    V::WriteParam(q, p("AKCE_SEPNO"), r.AKCE_SEPNO, 0);
    V::WriteParam(q, p("INTERNI_CISLO"), r.INTERNI_CISLO, 0);
    V::WriteParam(q, p("EVIDENT"), r.EVIDENT);
    V::WriteParam(q, p("K_SYNCHRONIZACI"), r.K_SYNCHRONIZACI);
    V::WriteParam(q, p("DATCAS_EVIDENCE"), r.DATCAS_EVIDENCE);
    V::WriteParam(q, p("TYP_ODESILATELE"), r.TYP_ODESILATELE);
    V::WriteParam(q, p("KOD_ORP"), r.KOD_ORP, 0);
    V::WriteParam(q, p("NEVAROVAT_OPRAVA"), r.NEVAROVAT_OPRAVA);
    V::WriteParam(q, p("ADR_POZNAMKA"), r.ADR_POZNAMKA, 0);
    V::WriteParam(q, p("ADR_POZNAMKA_EVID"), r.ADR_POZNAMKA_EVID, 0);
    V::WriteParam(q, p("ADR_TYP_VUZ"), r.ADR_TYP_VUZ);
    V::WriteParam(q, p("ADR_TYP_PREP"), r.ADR_TYP_PREP, 0);
    V::WriteParam(q, p("POZNAMKA"), r.POZNAMKA, 0);
    V::WriteParam(q, p("INTERNI_POZNAMKA"), r.INTERNI_POZNAMKA, 0);
    V::WriteParam(q, p("ZMENIL"), r.ZMENIL, 0);
    V::WriteParam(q, p("DAT_ZMEN"), r.DAT_ZMEN);
    V::WriteParam(q, p("INFO_ZMEN"), r.INFO_ZMEN, 0);
    V::WriteParam(q, p("PROG_ZMEN"), r.PROG_ZMEN, 0);
}

}  // namespace

// --- TPreprava -------------------------------------------------------------------

bool TPreprava::Load(db::Database* pDB, qint64 pId) {
    // Clearing comes before the query, so an identifier without a row does not leave the previous
    // transport in the record.
    Clear();
    DIdedi::TDASqlQry q(pDB, QStringLiteral("select * from ELP_PREPRAVA where ELP_ID = :ID"), nullptr,
                        {{QStringLiteral("ID"), pId}});
    const bool nalezen = !q.fvQry->eof();
    if (nalezen) LoadFromQuery(*q.fvQry);
    q.Free();
    // Tells just whether the row exists. A column missing from it, which LoadFromQuery reports, is
    // not passed on.
    return nalezen;
}

// Reads the current row without moving the query, so the caller must have it on a row and can call
// this in a loop over many transports.
bool TPreprava::LoadFromQuery(const db::Query& pQuery) {
    Clear();
    VudadDb::Cteni c{pQuery};
    // Resets numbers, flags, dates and times even when their column is missing. Texts are not
    // covered: with a missing column they keep what Clear gave them.
    c.nuluj = true;
    c.cislo("ELP_ID", ID);
    c.text("ELP_ICOL", ICOL);
    c.priznak("ELP_KYVADLO", KYVADLO);
    c.cislo("ELP_KYVADLO_POCET", KYVADLO_POCET);
    c.priznak("ELP_SPEC", SPEC);
    c.cislo("ELP_ODESILATEL", ODESILATEL);
    c.cislo("ELP_PRIJEMCE", PRIJEMCE);
    c.datum("ELP_DATUM_PREDANI", DATUM_PREDANI);
    c.cas("ELP_CAS_PREDANI", CAS_PREDANI);
    c.datum("ELP_DATUM_PREVZETI", DATUM_PREVZETI);
    c.cas("ELP_CAS_PREVZETI", CAS_PREVZETI);
    c.cislo("ELP_STAV", STAV);
    c.text("ELP_SABLONA_NAZEV", SABLONA_NAZEV);
    c.priznak("ELP_SABLONA", SABLONA);
    c.priznak("ELP_SEPNO_NE", SEPNO_NE);
    c.datumCas("ELP_DATCAS_VYTVORENI", DATCAS_VYTVORENI);
    c.datumCas("ELP_DATCAS_ZMENA", DATCAS_ZMENA);
    c.priznak("ELP_OHLASOVATEL", OHLASOVATEL);
    c.datumCas("ELP_DATCAS_OHLASENI", DATCAS_OHLASENI);
    c.datumCas("ELP_DATCAS_ZRUSENI", DATCAS_ZRUSENI);
    c.datumCas("ELP_DATCAS_OPRAVY", DATCAS_OPRAVY);
    c.datumCas("ELP_DATCAS_POTVRZENI", DATCAS_POTVRZENI);
    c.datumCas("ELP_DATCAS_STORNOVANI", DATCAS_STORNOVANI);
    c.text("ELP_UCET_ISPOP", UCET_ISPOP);
    c.text("ELP_AKCE_SEPNO", AKCE_SEPNO);
    c.text("ELP_INTERNI_CISLO", INTERNI_CISLO);
    c.cislo("ELP_EVIDENT", EVIDENT);
    c.priznak("ELP_K_SYNCHRONIZACI", K_SYNCHRONIZACI);
    c.datumCas("ELP_DATCAS_EVIDENCE", DATCAS_EVIDENCE);
    c.cislo("ELP_TYP_ODESILATELE", TYP_ODESILATELE);
    c.text("ELP_KOD_ORP", KOD_ORP);
    c.priznak("ELP_NEVAROVAT_OPRAVA", NEVAROVAT_OPRAVA);
    c.text("ELP_ADR_POZNAMKA", ADR_POZNAMKA);
    c.text("ELP_ADR_POZNAMKA_EVID", ADR_POZNAMKA_EVID);
    c.cislo("ELP_ADR_TYP_VUZ", ADR_TYP_VUZ);
    c.text("ELP_ADR_TYP_PREP", ADR_TYP_PREP);
    c.text("ELP_POZNAMKA", POZNAMKA);
    c.text("ELP_INTERNI_POZNAMKA", INTERNI_POZNAMKA);
    c.text("ELP_ZMENIL", ZMENIL);
    c.datumCas("ELP_DAT_ZMEN", DAT_ZMEN);
    c.text("ELP_INFO_ZMEN", INFO_ZMEN);
    c.text("ELP_PROG_ZMEN", PROG_ZMEN);
    // False when at least one column was missing. Reading does not stop there, so the columns that
    // exist are still taken over.
    return c.vse;
}

// Stores the record as a new row and takes over the identifier the database returns, which
// replaces the one sent; ID becomes -1 when none comes back. Nothing is committed here, the
// transaction stays open for the caller.
qint64 TPreprava::Insert(db::Database* pDB) {
    // The key is added in front because cSloupce leaves it out, which in turn keeps Update from
    // rewriting it.
    const QStringList sloupce = QStringList{p("ID")} + VudadDb::Sloupce(QStringLiteral("ELP_"), cSloupce);
    auto q = VudadDb::Dotaz(pDB, VudadDb::InsertSql(QStringLiteral("ELP_PREPRAVA"), sloupce, QStringLiteral("ELP_ID")));
    zapisParametry(*q, *this);
    ID = VudadDb::VlozAVratId(*q);
    return ID;
}

// Writes all columns of cSloupce to the row with this ID, not just the changed ones, so the record
// should be loaded in full beforehand. The caller commits.
void TPreprava::Update(db::Database* pDB) const {
    // Two columns ignore the record: the change time comes from the database clock and the change
    // note is a fixed text. An empty answer makes UpdateSql use the parameter. The members
    // DAT_ZMEN and INFO_ZMEN keep their old values until the next load.
    const auto hodnota = [](const QString& n) {
        if (n == QLatin1String("ELP_DAT_ZMEN")) return QStringLiteral("current_timestamp");
        if (n == QLatin1String("ELP_INFO_ZMEN")) return QStringLiteral("'synchronizace'");
        return QString();
    };
    auto q = VudadDb::Dotaz(pDB, VudadDb::UpdateSql(QStringLiteral("ELP_PREPRAVA"),
                                                    VudadDb::Sloupce(QStringLiteral("ELP_"), cSloupce),
                                                    QStringLiteral("ELP_ID"), hodnota));
    zapisParametry(*q, *this);
    // KLIC is no column name, so zapisParametry does not set it.
    q->setParam(QStringLiteral("KLIC"), ID);
    q->execQuery();
}

TTypOdesilatele TPreprava::TypOdesilatele() const { return TTypOdesilateleClass::TypOdesilatele(TYP_ODESILATELE); }

// Asks by ID alone, so the answer does not reflect values changed in this record and not yet
// stored.
bool TPreprava::EvidentJeOdesilatel(db::Database* pDB) const { return TPrepravaClass::EvidentJeOdesilatel(pDB, ID); }

bool TPreprava::EvidentJePrijemce(db::Database* pDB) const { return TPrepravaClass::EvidentJePrijemce(pDB, ID); }

// Loads the whole transport into a temporary structure for one answer. When a TPrepravaStruct is
// already loaded, its own method of this name answers without the database.
bool TPreprava::ObsahujeKodOdpadu(db::Database* pDB, const QString& pOdpad) const {
    TPrepravaStruct s;
    s.LoadFromDB(pDB, ID);
    return s.ObsahujeKodOdpadu(pOdpad);
}

// --- TPrepravaStruct -------------------------------------------------------------

void TPrepravaStruct::Clear() {
    PREPRAVA.Clear();
    ODESILATEL.Clear();
    PRIJEMCE.Clear();
    Doklady.reset();
    // The lists are released, not emptied: a copy of the structure shares them and keeps its
    // content.
    Dopravy.reset();
    Nakladky.reset();
}

// Builds the whole transport from the header down. The header goes first because it holds the keys
// of the sender and the recipient.
bool TPrepravaStruct::LoadFromDB(db::Database* pDB, qint64 pIdPre) {
    Clear();
    // A missing header does not stop the loading, but it alone decides the return value.
    const bool vysledek = PREPRAVA.Load(pDB, pIdPre);
    ODESILATEL.Load(pDB, PREPRAVA.ODESILATEL);
    PRIJEMCE.Load(pDB, PREPRAVA.PRIJEMCE);
    Doklady = TPripojeneDokladyClass::Load(pDB, pIdPre);
    // Without a list from the database Dopravy stays null, which the searches below treat as
    // nothing found.
    if (const auto dopravy = TDopravaClass::DopravyPrepravy(pDB, pIdPre)) {
        Dopravy = std::make_shared<TDopravaUcastnikList>();
        for (const TDoprava& d : *dopravy) {
            TDopravaUcastnik du;
            du.Doprava = d;
            // The participant is read separately for each item by the key the item holds, so the
            // number of queries grows with the list.
            du.Ucastnik.Load(pDB, d.UCASTNIK_PREPRAVY);
            Dopravy->append(du);
        }
    }
    if (const auto nakladky = TNakladkaClass::NakladkyPrepravy(pDB, pIdPre, false)) {
        Nakladky = std::make_shared<TUcastnikOdpadyList>();
        for (const TNakladka& n : *nakladky) {
            TUcastnikOdpady uo;
            uo.NAKLADKA = n;
            uo.Ucastnik.Load(pDB, n.ID_UCASTNIK);
            // May be null for a load without wastes; code that walks Odpady has to test it, as the
            // methods below do.
            uo.Odpady = TNakladkaClass::OdpadyNakladky(pDB, n.ID, false);
            Nakladky->append(uo);
        }
    }
    return vysledek;
}

// Translates the ICOL to the identifier and leaves the rest to the other form. An unknown ICOL
// gives false and a cleared structure.
bool TPrepravaStruct::LoadFromDB(db::Database* pDB, const QString& pIcol) {
    Clear();
    const qint64 id = DIdedi::DA_SqlGetInt64(QStringLiteral("select ELP_ID from ELP_PREPRAVA where ELP_ICOL = :ICOL"),
                                             pDB, nullptr, -1, {{QStringLiteral("ICOL"), pIcol}});
    // -1 is the default asked for when no row is found; zero is refused as well.
    if (id <= 0) return false;
    return LoadFromDB(pDB, id);
}

// Gives a copy of the first load with this identifier, so assigning to its NAKLADKA does not
// change the list. Without a match, or before loading, the result is a cleared record and not an
// error.
TUcastnikOdpady TPrepravaStruct::NakladkaByID(qint64 pId) const {
    if (Nakladky)
        for (const auto& n : *Nakladky)
            if (n.NAKLADKA.ID == pId) return n;
    TUcastnikOdpady prazdna;
    prazdna.Clear();
    return prazdna;
}

// Searches the wastes of all loads, so the caller need not know which load the waste belongs to.
// Without a match it gives a default record.
TPreOdpad TPrepravaStruct::OdpadByID(qint64 pId) const {
    if (Nakladky)
        for (const auto& n : *Nakladky)
            if (n.Odpady)
                for (const auto& o : *n.Odpady)
                    if (o.ID == pId) return o;
    return TPreOdpad();
}

TDopravaUcastnik TPrepravaStruct::DopravaByID(qint64 pId) const {
    if (Dopravy)
        for (const auto& d : *Dopravy)
            if (d.Doprava.ID == pId) return d;
    TDopravaUcastnik prazdna;
    prazdna.Clear();
    return prazdna;
}

// True only when the waste is on that very load. With wastes 10 and 11 on load 5, the pair 11 and
// 5 gives true, 11 and 6 false.
bool TPrepravaStruct::OdpadJeNaNakladce(qint64 pIdOdp, qint64 pIdNakl) const {
    if (!Nakladky) return false;
    for (const auto& n : *Nakladky) {
        if (n.NAKLADKA.ID != pIdNakl) continue;
        if (n.Odpady)
            for (const auto& o : *n.Odpady)
                if (o.ID == pIdOdp) return true;
        // The load was found but not the waste, so the remaining loads need no search.
        return false;
    }
    return false;
}

namespace {
// Walks the wastes of all loads and stops at the first that meets the condition. A null list of
// loads or wastes counts as empty, so an unloaded transport gives false.
template <class F>
bool nejakyOdpad(const std::shared_ptr<TUcastnikOdpadyList>& pNakladky, F pPodminka) {
    if (!pNakladky) return false;
    for (const auto& n : *pNakladky)
        if (n.Odpady)
            for (const auto& o : *n.Odpady)
                if (pPodminka(o)) return true;
    return false;
}
}  // namespace

bool TPrepravaStruct::ObsahujeVrak() const {
    return nejakyOdpad(Nakladky, [](const TPreOdpad& o) { return TPreOdpadClass::OdpadJeVrak(o.KOD_ODP); });
}

bool TPrepravaStruct::ObsahujeOdpadZVraku() const {
    return nejakyOdpad(Nakladky, [](const TPreOdpad& o) { return RIdiro::DA_OdpadZVraku(o.KOD_ODP); });
}

// Compares whole codes regardless of case: "160104a" matches "160104A". Spaces are not removed, so
// "16 01 04" does not match "160104".
bool TPrepravaStruct::ObsahujeKodOdpadu(const QString& pKodOdp) const {
    const QLocale loc;
    const QString hledany = loc.toUpper(pKodOdp);
    return nejakyOdpad(Nakladky, [&](const TPreOdpad& o) { return loc.toUpper(o.KOD_ODP) == hledany; });
}

// Finds citizens without IČO that appear on more than one load. pUcastnici gets the repeated
// occurrences, not the first one: loads of A, A, B, A give a list with A twice. The list is
// non-null exactly when the result is true.
bool TPrepravaStruct::ViceNakladekStejnehoObcana(std::shared_ptr<TUcastnikList>& pUcastnici) const {
    pUcastnici.reset();
    if (!Nakladky) return false;
    bool vysledek = false;
    QSet<QString> videne;
    for (const auto& n : *Nakladky) {
        const TUcastnik& u = n.Ucastnik;
        // Participants with an IČO of their own may have several loads and are passed over.
        if (!u.JeObcanemBezIc()) continue;
        // Such citizens share no distinguishing number, so the identity is made of these texts
        // together. They are compared exactly; a different letter case or an extra space makes
        // another person.
        const QString klic = u.ICO + u.ICP + u.NAZEV + u.ULICE + u.OBEC + u.ZUJ;
        if (videne.contains(klic)) {
            // Created at the first repetition, so the caller's pointer stays null when there is
            // none.
            if (!pUcastnici) pUcastnici = std::make_shared<TUcastnikList>();
            pUcastnici->append(u);
            vysledek = true;
        } else {
            videne.insert(klic);
        }
    }
    return vysledek;
}
