/*
 * Reads the parts of a transport from the database: its sender and recipient, carriers, loading
 * places, wastes and documents. The list readers pass their SELECT to nactiSeznam, which turns
 * rows into records; they differ in sorting and in how an incomplete row is treated. A list
 * without records comes back as a null pointer, so callers must test it before use. The
 * sender-type conversions work on plain codes and need no database.
 */
#include "uDAVudadTridy.h"

#include "DAerror.h"

#include "DIdedi.h"
#include "RIdiro.h"
#include "uDAVudadPomocne.h"

namespace {

// R must be default-constructible and have LoadFromQuery, whose false result marks an incomplete
// row. Such a row raises an exception when pChybaRadku is given, is skipped when only pJenUplne is
// set, and is kept when neither is. The message is tested first, so it wins over pJenUplne.
template <class R>
std::shared_ptr<QList<R>> nactiSeznam(db::Database* pDB, const QString& pSql, const DIdedi::TDASqlParams& pParams,
                                      bool pJenUplne = false, const QString& pChybaRadku = QString()) {
    std::shared_ptr<QList<R>> out;
    DIdedi::TDASqlQry q(pDB, pSql, nullptr, pParams);
    for (; !q.fvQry->eof(); q.fvQry->next()) {
        R r;
        const bool uplny = r.LoadFromQuery(*q.fvQry);
        // A row that lacks what the record needs (a database of an older layout).
        if (!uplny && !pChybaRadku.isEmpty()) throw DAerror::Exception(pChybaRadku);
        if (!uplny && pJenUplne) continue;
        // Created with the first accepted row, so the result is null both when the query finds
        // nothing and when every row was skipped.
        if (!out) out = std::make_shared<QList<R>>();
        out->append(r);
    }
    q.Free();
    return out;
}

}  // namespace

// --- TTypOdesilateleClass --------------------------------------------------------

TTypOdesilatele TTypOdesilateleClass::TypOdesilatele(int pKod) {
    switch (pKod) {
        case 1: return TTypOdesilatele::toStac;
        case 2: return TTypOdesilatele::toMobSber;
        case 3: return TTypOdesilatele::toMobZprac;
        case 4: return TTypOdesilatele::toCinnostORP;
        default: return TTypOdesilatele::toNil;
    }
}

// The number in each text repeats the code that TypOdesilatele accepts, so the two switches must
// change together. toNil gives an empty string.
QString TTypOdesilateleClass::TypOdesilateleText(TTypOdesilatele pTyp) {
    switch (pTyp) {
        case TTypOdesilatele::toStac: return QStringLiteral("(1) Původce / Stacionární zařízení");
        case TTypOdesilatele::toMobSber: return QStringLiteral("(2) Mobilní zařízení ke sběru a výkupu odpadu");
        case TTypOdesilatele::toMobZprac: return QStringLiteral("(3) Mobilní zařízení ke zpracování odpadu");
        case TTypOdesilatele::toCinnostORP: return QStringLiteral("(4) Činnost na území ORP");
        case TTypOdesilatele::toNil: break;
    }
    return QString();
}

// Index and Text are filled only for codes 1 to 4, so the narrowing to quint16 loses nothing. Code
// 3 gives toMobZprac, 3 and its text; code 7 gives toNil and leaves the other two at their
// defaults.
TTypOdesilateleRec TTypOdesilateleClass::TypOdesilateleRec(int pKod) {
    TTypOdesilateleRec r;
    r.Typ = TypOdesilatele(pKod);
    if (r.Typ != TTypOdesilatele::toNil) {
        r.Index = quint16(pKod);
        r.Text = TypOdesilateleText(r.Typ);
    }
    return r;
}

// --- TPrepravaClass --------------------------------------------------------------

namespace {
// Loads the whole header and then the participant on the chosen side, and compares that
// participant's IDSUB with the header's EVIDENT. The _Loaded test comes first, so a participant
// that was not read cannot match by its initial values.
bool evidentJe(db::Database* pDB, qint64 pIdPrepravy, bool pOdesilatel) {
    TPreprava p;
    p.Load(pDB, pIdPrepravy);
    TUcastnik u;
    u.Load(pDB, pOdesilatel ? p.ODESILATEL : p.PRIJEMCE);
    return u._Loaded && u.IDSUB == p.EVIDENT;
}
}  // namespace

bool TPrepravaClass::EvidentJeOdesilatel(db::Database* pDB, qint64 pIdPrepravy) {
    return evidentJe(pDB, pIdPrepravy, true);
}

bool TPrepravaClass::EvidentJePrijemce(db::Database* pDB, qint64 pIdPrepravy) {
    return evidentJe(pDB, pIdPrepravy, false);
}

// Clears pUcastnik first, so a previous participant does not survive when nothing is found. Reads
// just the one key column rather than the whole header, and loads only a key above 0.
void TPrepravaClass::OdesilatelPrepravy(db::Database* pDB, TUcastnik& pUcastnik, qint64 pIdPrepravy) {
    pUcastnik.Clear();
    const qint64 id = DIdedi::DA_SqlGetInt64(QStringLiteral("select ELP_ODESILATEL from ELP_PREPRAVA where ELP_ID = :ID"),
                                             pDB, nullptr, -1, {{QStringLiteral("ID"), pIdPrepravy}});
    if (id > 0) pUcastnik.Load(pDB, id);
}

// Works as OdesilatelPrepravy does, but through ELP_PRIJEMCE: the caller's record is emptied even
// if no recipient follows.
void TPrepravaClass::PrijemcePrepravy(db::Database* pDB, TUcastnik& pUcastnik, qint64 pIdPrepravy) {
    pUcastnik.Clear();
    const qint64 id = DIdedi::DA_SqlGetInt64(QStringLiteral("select ELP_PRIJEMCE from ELP_PREPRAVA where ELP_ID = :ID"),
                                             pDB, nullptr, -1, {{QStringLiteral("ID"), pIdPrepravy}});
    if (id > 0) pUcastnik.Load(pDB, id);
}

// Wastes refer to a loading place, not to the transport, hence the join. Only the columns of O are
// selected, so those of the loading place do not reach the record. There is no ORDER BY, so
// callers must not rely on the order, and incomplete rows are kept.
std::shared_ptr<TPreOdpadList> TPrepravaClass::OdpadyPrepravy(db::Database* pDB, qint64 pIdPrepravy) {
    return nactiSeznam<TPreOdpad>(pDB,
                                  QStringLiteral("select O.* from ELP_ODPADY O inner join ELP_NAKLADKA N "
                                                 "on N.ELN_ID = O.ELO_NAKLADKA where N.ELN_ID_PREPRAVA = :ID"),
                                  {{QStringLiteral("ID"), pIdPrepravy}});
}

// Loads the full header and lets the record derive the type, so it costs a database read on each
// call.
TTypOdesilatele TPrepravaClass::TypOdesilatele(db::Database* pDB, qint64 pIdPrepravy) {
    TPreprava p;
    p.Load(pDB, pIdPrepravy);
    return p.TypOdesilatele();
}

// --- TDopravaClass, TNakladkaClass, TPreOdpadClass, TPripojeneDokladyClass -------

std::shared_ptr<QList<TDoprava>> TDopravaClass::DopravyPrepravy(db::Database* pDB, qint64 pIdPrepravy) {
    // An incomplete row ends the whole read with an exception instead of a shortened list, so a
    // caller does not take some of the carriers for all of them.
    return nactiSeznam<TDoprava>(
        pDB, QStringLiteral("select * from ELP_DOPRAVA where ELD_PREPRAVA = :ID order by ELD_PORADI_DOPRAVCE"),
        {{QStringLiteral("ID"), pIdPrepravy}}, false,
        QStringLiteral("Zdroj dat dopravy neobsauje všechny potřebné údaje."));
}

// Without pRaditPodlePoradi the database may return the rows in any order. Only fixed text is
// added to the statement; the key travels as a parameter. An incomplete row raises an exception.
std::shared_ptr<QList<TNakladka>> TNakladkaClass::NakladkyPrepravy(db::Database* pDB, qint64 pIdPrepravy,
                                                                  bool pRaditPodlePoradi) {
    return nactiSeznam<TNakladka>(pDB,
                                  QStringLiteral("select * from ELP_NAKLADKA where ELN_ID_PREPRAVA = :ID") +
                                      (pRaditPodlePoradi ? QStringLiteral(" order by ELN_PORADOVE_CISLO") : QString()),
                                  {{QStringLiteral("ID"), pIdPrepravy}}, false,
                                  QStringLiteral("Zdroj dat nakládek přepravy neobsauje všechny potřebné údaje."));
}

// Covers a single loading place, whereas OdpadyPrepravy gathers those of the whole transport. It
// is also stricter: an incomplete row raises an exception here but is kept there.
std::shared_ptr<TPreOdpadList> TNakladkaClass::OdpadyNakladky(db::Database* pDB, qint64 pIdNakladky,
                                                              bool pRaditPodlePoradi) {
    return nactiSeznam<TPreOdpad>(pDB,
                                  QStringLiteral("select * from ELP_ODPADY where ELO_NAKLADKA = :ID") +
                                      (pRaditPodlePoradi ? QStringLiteral(" order by ELO_PORADOVE_CISLO") : QString()),
                                  {{QStringLiteral("ID"), pIdNakladky}}, false,
                                  QStringLiteral("Zdroj dat odpadů nakládky neobsahuje všechny potřebné údaje."));
}

// "first 1" stops the search at one row, and the second 1 is a constant column, since only the
// existence of a row matters.
bool TNakladkaClass::JsouZadaneNakladky(db::Database* pDB, qint64 pIdPrepravy) {
    return DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ELP_NAKLADKA where ELN_ID_PREPRAVA = :ID"), pDB,
                                {{QStringLiteral("ID"), pIdPrepravy}});
}

// All four texts go into one arg call, which replaces the places together; in chained calls a "%2"
// inside pNazev would be taken for a place. Empty values keep their commas and labels, so an empty
// pIco leaves "IČO , Identifikátor".
QString TNakladkaClass::NakladkaTisk(const QString& pNazev, const QString& pObec, const QString& pIco,
                                    const QString& pIczIcp) {
    return QStringLiteral("%1, %2, IČO %3, Identifikátor %4").arg(pNazev, pObec, pIco, pIczIcp);
}

// Trimmed first, so blanks around a stored code do not affect the test.
bool TPreOdpadClass::OdpadJeVrak(const QString& pKodOdp) { return RIdiro::DA_OdpadJeVrak(pKodOdp.trimmed()); }

// Passes true for pJenUplne and no message, so an incomplete document is left out without an
// error. If that happens to all of them, the result is null, as for a transport without documents.
std::shared_ptr<TPripojenyDokladList> TPripojeneDokladyClass::Load(db::Database* pDB, qint64 pIdPrepravy) {
    return nactiSeznam<TPripojenyDoklad>(
        pDB, QStringLiteral("select * from ELP_DOKLADY where ELK_ID_PREPRAVA = :ID order by ELK_ID"),
        {{QStringLiteral("ID"), pIdPrepravy}}, true);
}
