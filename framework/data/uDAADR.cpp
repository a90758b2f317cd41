/*
 * Loads rows of ADR32A and SPE_POPIS into plain records, writes SPE_POPIS records back and
 * converts label texts between joined, split and printed form. Loading copies the current row by
 * column name and turns NULL into empty text, 0, false or an empty date. The two list searches
 * share one reader, which yields a null pointer when nothing matches. Saving updates an existing
 * row and reverses the NULL handling for texts and for the reference to ADR32A.
 */
#include "uDAADR.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "DAerror.h"
#include "TransactionGuard.h"

namespace {

// A column of the current row as text, NULL and a missing column as empty.
QString txt(const db::Query& q, const char* pName) {
    // A negative index means the result has no such column, so a query that selects fewer columns
    // still loads.
    const int i = q.fieldIndex(QString::fromLatin1(pName));
    return i < 0 ? QString() : q.asString(i);
}
// The same rule for a data set; its value comes as a QVariant, so NULL is tested here before the
// conversion to text.
QString txt(const db::DataSet& ds, const char* pName) {
    const int i = ds.fieldIndex(QString::fromLatin1(pName));
    if (i < 0) return QString();
    const QVariant v = ds.value(i);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}
// A missing column gives an invalid QVariant, which jeNull treats like NULL; callers therefore
// need one test for both.
QVariant val(const db::Query& q, const char* pName) {
    const int i = q.fieldIndex(QString::fromLatin1(pName));
    return i < 0 ? QVariant() : q.value(i);
}
QVariant val(const db::DataSet& ds, const char* pName) {
    const int i = ds.fieldIndex(QString::fromLatin1(pName));
    return i < 0 ? QVariant() : ds.value(i);
}
bool jeNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// One body serves both db::Query and db::DataSet, because txt and val are overloaded for the two
// types. A new column of the record has to be added here only.
template <class R>
void nactiAdr(TAdr32A& a, const R& r) {
    const QVariant id = val(r, "ID_TAB32A");
    // NULL becomes 0, and the identifier is narrowed to 32 bits.
    a.ID_TAB32A = jeNull(id) ? 0 : qint32(id.toLongLong());
    a.UNCISLO = txt(r, "UNCISLO");
    a.NAZEV = txt(r, "NAZEV");
    a.KLASIFIKACE = txt(r, "KLASIFIKACE");
    a.OBAL_SKUP = txt(r, "OBAL_SKUP");
    a.BEZP_ZNACKA = txt(r, "BEZP_ZNACKA");
    a.ZVL_USTANOVENI = txt(r, "ZVL_USTANOVENI");
    a.LQ = txt(r, "LQ");
    a.TRIDA = txt(r, "TRIDA");
    a.BAL_POKYNY = txt(r, "BAL_POKYNY");
    a.BAL_ZVLUOBAL = txt(r, "BAL_ZVLUOBAL");
    a.BAL_USPOLBALENI = txt(r, "BAL_USPOLBALENI");
    a.CIST_VOLNEL_POK = txt(r, "CIST_VOLNEL_POK");
    a.CIST_VOLNEL_ZVLU = txt(r, "CIST_VOLNEL_ZVLU");
    a.CIST_ADR_KOD = txt(r, "CIST_ADR_KOD");
    a.CIST_ADR_ZVLU = txt(r, "CIST_ADR_ZVLU");
    a.CIST_VUZ = txt(r, "CIST_VUZ");
    a.PREP_KTG = txt(r, "PREP_KTG");
    a.ZVLU_KUS = txt(r, "ZVLU_KUS");
    a.ZVLU_VOLNE = txt(r, "ZVLU_VOLNE");
    a.ZVLU_MANIP = txt(r, "ZVLU_MANIP");
    a.ZVLU_PROVOZ = txt(r, "ZVLU_PROVOZ");
    a.IDC_NEBEZP = txt(r, "IDC_NEBEZP");
    const QVariant d = val(r, "DATUM");
    a.DATUM = jeNull(d) ? QDate() : d.toDate();
    a.TUNEL_KOD = txt(r, "TUNEL_KOD");
}

// Runs the select and returns its rows in query order. The caller owns the list and must test the
// pointer first: no rows give a null pointer, not an empty list.
std::unique_ptr<TAdr32AList> nactiSeznam(db::Database* pDB, const QString& pSql, const DIdedi::TDASqlParams& pParams) {
    std::unique_ptr<TAdr32AList> out;
    DIdedi::TDASqlQry q(pDB, pSql, nullptr, pParams);
    while (!q.fvQry->eof()) {
        // Created at the first row, which is what keeps the result null when there is none.
        if (!out) out = std::make_unique<TAdr32AList>();
        TAdr32A a;
        a.LoadFromQueryDataset(q.fvQry);
        out->append(a);
        q.fvQry->next();
    }
    q.Free();
    return out;
}

// Blank text is stored as NULL. Trimming serves the test only: "   " becomes NULL, while " A " is
// stored with its spaces.
QVariant textNeboNull(const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s); }

}  // namespace

// --- TAdr32A ---------------------------------------------------------------------

void TAdr32A::Clear() { *this = TAdr32A(); }

// Clears first, so an identifier without a row leaves a default record, not the values of an
// earlier load. The method does not report whether a row was found.
void TAdr32A::LoadFromDB(db::Database* pDB, qint64 pId) {
    Clear();
    DIdedi::TDASqlQry q(pDB, QStringLiteral("select * from ADR32A where ID_TAB32A = :ID"), nullptr,
                        {{QStringLiteral("ID"), pId}});
    if (!q.fvQry->eof()) LoadFromQueryDataset(q.fvQry);
    q.Free();
}

// Copies the current row without moving the cursor; the caller makes sure there is one. The actual
// type of the object is found at run time, and a null pointer or another type throws after the
// record has been cleared.
void TAdr32A::LoadFromQueryDataset(db::DbObject* pObj) {
    Clear();
    if (auto* q = dynamic_cast<db::Query*>(pObj)) {
        nactiAdr(*this, *q);
    } else if (auto* ds = dynamic_cast<db::DataSet*>(pObj)) {
        nactiAdr(*this, *ds);
    } else {
        throw DAerror::Exception(QStringLiteral("Neznámý zdroj dat adresy ADR."));
    }
}

// --- TSpePopis -------------------------------------------------------------------

void TSpePopis::Clear() { *this = TSpePopis(); }

// Returns whether the row exists; on false the record holds its defaults.
bool TSpePopis::LoadFromDB(db::Database* pDB, qint64 pId) {
    Clear();
    DIdedi::TDASqlQry q(pDB, QStringLiteral("select * from SPE_POPIS where ID_SPE = :ID"), nullptr,
                        {{QStringLiteral("ID"), pId}});
    // Kept in a variable because the query is released before the return.
    const bool nalezen = !q.fvQry->eof();
    if (nalezen) LoadFromQuery(q.fvQry);
    q.Free();
    return nalezen;
}

// Accepts db::Query only. Unlike TAdr32A::LoadFromQueryDataset, any other object or a null pointer
// gives a cleared record without an exception.
void TSpePopis::LoadFromQuery(db::DbObject* pQry) {
    Clear();
    auto* q = dynamic_cast<db::Query*>(pQry);
    if (!q) return;
    auto id = [q](const char* n) {
        const QVariant v = val(*q, n);
        return jeNull(v) ? qint64(0) : v.toLongLong();
    };
    // Only the exact text "1" is true; "0", NULL and a missing column are false.
    auto flag = [q](const char* n) { return txt(*q, n).compare(QStringLiteral("1"), Qt::CaseInsensitive) == 0; };
    ID_SPE = id("ID_SPE");
    KOD_ODP = txt(*q, "KOD_ODP");
    POPIS = txt(*q, "POPIS");
    CIS_BEZP = txt(*q, "CIS_BEZP");
    CIS_BEZP2 = txt(*q, "CIS_BEZP2");
    ID_ADR32A = id("ID_ADR32A");
    NAZEV = txt(*q, "NAZEV");
    KLASIFIKACE = txt(*q, "KLASIFIKACE");
    OBAL_SKUP = txt(*q, "OBAL_SKUP");
    LQ = txt(*q, "LQ");
    TRIDA = txt(*q, "TRIDA");
    UPRES = txt(*q, "UPRES");
    PODLE_21355 = flag("PODLE_21355");
    TISK_VLASTNI_POPIS = flag("TISK_VLASTNI_POPIS");
}

// Writes all fields to the row with this ID_SPE. It never inserts: when no row has that
// identifier, nothing changes and no message appears. A caught error is shown in a box and not
// passed on, so the caller gets no result to test.
void TSpePopis::UpdateInDb(db::Database* pDB) const {
    try {
        db::Transaction* t = pDB ? pDB->defaultTransaction() : nullptr;
        if (!t) throw DAerror::Exception(QStringLiteral("Není připojena databáze."));
        db::TransactionGuard guard(t);
        db::Query q(t);
        q.setSql(QStringLiteral(
            "update SPE_POPIS set KOD_ODP = :KOD_ODP, POPIS = :POPIS, CIS_BEZP = :CIS_BEZP, CIS_BEZP2 = :CIS_BEZP2, "
            "ID_ADR32A = :ID_ADR32A, NAZEV = :NAZEV, KLASIFIKACE = :KLASIFIKACE, OBAL_SKUP = :OBAL_SKUP, LQ = :LQ, "
            "TRIDA = :TRIDA, UPRES = :UPRES, PODLE_21355 = :PODLE_21355, TISK_VLASTNI_POPIS = :TISK_VLASTNI_POPIS "
            "where ID_SPE = :ID_SPE"));
        q.setParam(QStringLiteral("KOD_ODP"), textNeboNull(KOD_ODP));
        q.setParam(QStringLiteral("POPIS"), textNeboNull(POPIS));
        q.setParam(QStringLiteral("CIS_BEZP"), textNeboNull(CIS_BEZP));
        q.setParam(QStringLiteral("CIS_BEZP2"), textNeboNull(CIS_BEZP2));
        // Counterpart of loading, where NULL became 0; writing 0 back would store a reference to a
        // row 0.
        q.setParam(QStringLiteral("ID_ADR32A"), ID_ADR32A == 0 ? QVariant() : QVariant(ID_ADR32A));
        q.setParam(QStringLiteral("NAZEV"), textNeboNull(NAZEV));
        q.setParam(QStringLiteral("KLASIFIKACE"), textNeboNull(KLASIFIKACE));
        q.setParam(QStringLiteral("OBAL_SKUP"), textNeboNull(OBAL_SKUP));
        q.setParam(QStringLiteral("LQ"), textNeboNull(LQ));
        q.setParam(QStringLiteral("TRIDA"), textNeboNull(TRIDA));
        q.setParam(QStringLiteral("UPRES"), textNeboNull(UPRES));
        q.setParam(QStringLiteral("PODLE_21355"), PODLE_21355 ? 1 : 0);
        q.setParam(QStringLiteral("TISK_VLASTNI_POPIS"), TISK_VLASTNI_POPIS ? 1 : 0);
        q.setParam(QStringLiteral("ID_SPE"), ID_SPE);
        q.execQuery();
        // Reached only when the update has run without an exception.
        guard.commitRetaining();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Chyba při ukládání záznamu!\r\n") + QString::fromUtf8(e.what()));
    }
}

QString TSpePopis::BezpZnackaAdr() const { return TDaADR::BezpZnacToADR32(CIS_BEZP, CIS_BEZP2); }

// --- TDaADR ----------------------------------------------------------------------

void TDaADR::BezpZnacADR32ToHlavniVedlejsi(const QString& pBezpZnacka, QString& pHlavni, QString& pVedlejsi) {
    // Splits at the first plus sign: "3+6.1" gives "3" and "6.1", and "3+6.1+8" gives "3" and
    // "6.1+8". pHlavni must not be the same string as pBezpZnacka, because it is assigned before
    // the rest is read.
    const qsizetype i = pBezpZnacka.indexOf(QLatin1Char('+'));
    if (i >= 0) {
        pHlavni = pBezpZnacka.left(i);
        pVedlejsi = pBezpZnacka.mid(i + 1);
    } else {
        pHlavni = pBezpZnacka;
        // Cleared so that a value left in the caller's variable does not pass for a secondary
        // part.
        pVedlejsi.clear();
    }
}

// The reverse of the split: "3" and "6.1" give "3+6.1", and an empty secondary part gives "3"
// without a plus sign.
QString TDaADR::BezpZnacToADR32(const QString& pHlavni, const QString& pVedlejsi) {
    return pVedlejsi.isEmpty() ? pHlavni : pHlavni + QLatin1Char('+') + pVedlejsi;
}

// Printed form with the secondary part in brackets: "3" and "6.1" give "3 (6.1)".
QString TDaADR::BezpZnacHlavniVedlejsiToTisk(const QString& pHlavni, const QString& pVedlejsi) {
    return pVedlejsi.isEmpty() ? pHlavni : pHlavni + QStringLiteral(" (") + pVedlejsi + QLatin1Char(')');
}

// Splits and joins again, so "3+6.1+8" prints as "3 (6.1+8)" and a text without a plus sign stays
// as it is.
QString TDaADR::BezpZnacADR32ToTisk(const QString& pBezpZnacka) {
    QString h, v;
    BezpZnacADR32ToHlavniVedlejsi(pBezpZnacka, h, v);
    return BezpZnacHlavniVedlejsiToTisk(h, v);
}

// The document is looked up beside the program, whatever the current working directory is, and
// handed to the shell to open. A missing file is reported with its full path.
void TDaADR::TiskPokynuProPripadNehody() {
    const QString soubor = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("tisk/PISEMNE-POKYNY-PODLE-ADR-2017.pdf"));
    if (!QFileInfo::exists(soubor)) {
        RIdiro::DA_BoxError(QStringLiteral("Soubor %1 nebyl nalezen.").arg(QDir::toNativeSeparators(soubor)));
        return;
    }
    RIdiro::TRIDiro::DA_ShellExec(0, QStringLiteral("open"), soubor, QString(), QString(), 1);
}

// All three columns must equal the given texts; rows with NULL in one of them never match. DATUM
// is not tested, so dated rows are returned as well. Null when nothing matches.
std::unique_ptr<TAdr32AList> TDaADR::LoadAdrData(db::Database* pDB, const QString& pObalSkup, const QString& pTrida,
                                                 const QString& pKlasifikace) {
    return nactiSeznam(pDB,
                       QStringLiteral("select * from ADR32A where OBAL_SKUP = :OBAL_SKUP and TRIDA = :TRIDA "
                                      "and KLASIFIKACE = :KLASIFIKACE"),
                       {{QStringLiteral("OBAL_SKUP"), pObalSkup},
                        {QStringLiteral("TRIDA"), pTrida},
                        {QStringLiteral("KLASIFIKACE"), pKlasifikace}});
}

// Like LoadAdrData, but searches by UNCISLO in place of KLASIFIKACE, with the same null result for
// no match.
std::unique_ptr<TAdr32AList> TDaADR::LoadAdrData2(db::Database* pDB, const QString& pUnCislo,
                                                  const QString& pObalSkup, const QString& pTrida) {
    return nactiSeznam(pDB,
                       QStringLiteral("select * from ADR32A where UNCISLO = :UNCISLO and OBAL_SKUP = :OBAL_SKUP "
                                      "and TRIDA = :TRIDA"),
                       {{QStringLiteral("UNCISLO"), pUnCislo},
                        {QStringLiteral("OBAL_SKUP"), pObalSkup},
                        {QStringLiteral("TRIDA"), pTrida}});
}

// Counts only rows without a DATUM, so the number can be lower than the count of rows LoadAdrData2
// draws from for the same UNCISLO.
int TDaADR::PocetUnCislaVTabulce(db::Database* pDB, const QString& pUnCislo) {
    return int(DIdedi::DA_SqlGetInt64(
        QStringLiteral("select count(*) from ADR32A where DATUM is null and UNCISLO = :UNCISLO"), pDB, nullptr, -1,
        {{QStringLiteral("UNCISLO"), pUnCislo}}));
}
