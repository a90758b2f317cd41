// uDASkladky: reading, storing and copying the landfill parameters.
#include "uDASkladky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "Db.h"
#include "RIdiro.h"
#include "ZOZore.h"
#include "DAerror.h"

namespace {

// Column names of part 2, paired by position with the pointers in polozkyTab2. A new column has to
// go to the same place in both arrays, and the loops that count to 15 have to grow with them.
const char* const kTab2[] = {"NEB_ULOZENYCH",         "NEB_ZAK_ZPOPLATNENYCH", "NEB_ZAK_PREDEPSANE",
                             "NEB_ZAK_UHRAZENE",      "NEB_RIZ_ZPOPLATNENYCH", "NEB_RIZ_PREDEPSANE",
                             "NEB_RIZ_UHRAZENE",      "OST_ULOZENYCH",         "OST_ZAK_ZPOPLATNENYCH",
                             "OST_ZAK_PREDEPSANE",    "OST_ZAK_UHRAZENE",      "KOM_ULOZENYCH",
                             "KOM_ZAK_ZPOPLATNENYCH", "KOM_ZAK_PREDEPSANE",    "KOM_ZAK_UHRAZENE"};

// Gives the address of the i-th amount inside the caller's structure, so the same call serves
// reading and writing. Index 7, for instance, is OST_ULOZENYCH here and in kTab2. There is no
// range check: i must stay within 0 to 14.
double* polozkyTab2(TParametryTab2& t, int i) {
    double* p[] = {&t.NEB_ULOZENYCH,         &t.NEB_ZAK_ZPOPLATNENYCH, &t.NEB_ZAK_PREDEPSANE, &t.NEB_ZAK_UHRAZENE,
                   &t.NEB_RIZ_ZPOPLATNENYCH, &t.NEB_RIZ_PREDEPSANE,    &t.NEB_RIZ_UHRAZENE,   &t.OST_ULOZENYCH,
                   &t.OST_ZAK_ZPOPLATNENYCH, &t.OST_ZAK_PREDEPSANE,    &t.OST_ZAK_UHRAZENE,   &t.KOM_ULOZENYCH,
                   &t.KOM_ZAK_ZPOPLATNENYCH, &t.KOM_ZAK_PREDEPSANE,    &t.KOM_ZAK_UHRAZENE};
    return p[i];
}

// Ties a column to the member that holds it. Loading, saving and copying all walk kKapacity, so a
// capacity added there is picked up by all three.
struct Kapacita {
    const char* sloupec;
    qint64 TParametryTab1::*pole;
};
const Kapacita kKapacity[] = {
    {"JS_VK_M3", &TParametryTab1::JS_VK_M3},         {"JS_VK_T", &TParametryTab1::JS_VK_T},
    {"VS_SIO_VK_M3", &TParametryTab1::VS_SIO_VK_M3}, {"VS_SIO_VK_T", &TParametryTab1::VS_SIO_VK_T},
    {"VS_SOO_VK_M3", &TParametryTab1::VS_SOO_VK_M3}, {"VS_SOO_VK_T", &TParametryTab1::VS_SOO_VK_T},
    {"VS_SNO_VK_M3", &TParametryTab1::VS_SNO_VK_M3}, {"VS_SNO_VK_T", &TParametryTab1::VS_SNO_VK_T},
};

// The currency amount as its scaled integer (four decimals).
db::Decimal mena(double v) {
    db::Decimal d;
    // 1234.5 becomes 12345000 with scale -4. Rounding instead of cutting matters because a binary
    // double times 10000 can end just below the whole number and would lose one unit of the last
    // decimal.
    d.value = qint64(std::llround(v * 10000.0));
    d.scale = -4;
    return d;
}

// Hands out the database's default transaction, started only when it is not running. The queries
// here therefore join whatever work is already open on it, and a commit or rollback covers that
// work too.
db::Transaction* transakce(db::Database* pDB) {
    db::Transaction* t = pDB->defaultTransaction();
    // Left open for the caller's statements.
    if (!t->active()) t->start();
    return t;
}

}  // namespace

bool TParametryTab2::AllZero() const {
    // The copy is needed because polozkyTab2 takes a non-const reference and this method is const.
    TParametryTab2 kopie = *this;
    // Amounts are doubles, so values within a tiny tolerance of zero count as zero, while 0.01
    // does not. IsEmpty plays no part in the answer.
    for (int i = 0; i < 15; ++i)
        if (!qFuzzyIsNull(*polozkyTab2(kopie, i))) return false;
    return true;
}

TParametrySkladky TSkladky::NacteniParametru(db::Database* pDB, qint64 pIdSub, quint16 pRok) const {
    TParametrySkladky p;
    p.Clear();
    db::Query q(transakce(pDB));
    q.setSql(QStringLiteral("select * from %1 where ID_SUB = :pIdSUb and ROK = :pRok").arg(NazevTabulky1()));
    q.setParam(QStringLiteral("pIdSUb"), pIdSub);
    q.setParam(QStringLiteral("pRok"), int(pRok));
    q.execQuery();
    // Without a row the part keeps its cleared values and IsEmpty stays true, which tells a
    // missing record from one stored with zeros. The two parts are judged separately, so one can
    // be empty and the other filled. Database errors are not caught here and reach the caller.
    if (!q.eof()) {
        TParametryTab1& t = p.Tab1;
        t.IsEmpty = false;
        t.FinRezerva = q.asDouble(QStringLiteral("FIN_REZERVA"));
        t.ZaplacenePoplatky = q.asDouble(QStringLiteral("ZAPLACENE_POPLATKY"));
        t.PrilohaNazevSouboru = q.asString(QStringLiteral("PRILOHA_NAZEV_SOUBORU"));
        t.JS_OZNACENI = q.asString(QStringLiteral("JS_OZNACENI"));
        t.Viceskupinova = q.asString(QStringLiteral("VICESKUPINOVA")) == QLatin1String("1");
        for (const Kapacita& k : kKapacity) t.*k.pole = q.asInt64(QString::fromLatin1(k.sloupec));
    }
    q.close();
    q.setSql(QStringLiteral("select * from %1 where ID_SUB = :pIdSUb and ROK = :pRok").arg(NazevTabulky2()));
    q.setParam(QStringLiteral("pIdSUb"), pIdSub);
    q.setParam(QStringLiteral("pRok"), int(pRok));
    q.execQuery();
    if (!q.eof()) {
        p.Tab2.IsEmpty = false;
        for (int i = 0; i < 15; ++i) *polozkyTab2(p.Tab2, i) = q.asDouble(QString::fromLatin1(kTab2[i]));
    }
    q.close();
    return p;
}

bool TSkladky::UlozeniParametru(const TParametrySkladky& pParams, db::Database* pDB, qint64 pIdSub, quint16 pRok,
                                bool pCistSoubor, bool pVImportu) const {
    // Without a subject or a year there is no key to store under. This counts as success and the
    // database is not touched.
    if (pIdSub <= 0 || pRok == 0) return true;
    db::Transaction* tr = nullptr;
    try {
        tr = transakce(pDB);
        const TParametryTab1& t = pParams.Tab1;
        const QString nazev = QFileInfo(t.PrilohaNazevSouboru.trimmed()).fileName().trimmed();
        QByteArray obsah;
        // Decides whether the PRILOHA column takes part in the statement. An empty name includes
        // it and writes null, which removes the stored copy; a file that was read includes it with
        // its bytes. In the remaining cases the column is left out, so an existing row keeps its
        // content while the name is still written.
        bool sObsahem = nazev.isEmpty();
        if (!nazev.isEmpty() && pCistSoubor && QFileInfo(t.PrilohaNazevSouboru).isFile()) {
            QFile f(t.PrilohaNazevSouboru);
            if (!f.open(QIODevice::ReadOnly))
                throw DAerror::Exception(QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(t.PrilohaNazevSouboru, f.errorString()));
            obsah = f.readAll();
            sObsahem = true;
        }
        QStringList sloupce{QStringLiteral("ID_SUB"), QStringLiteral("ROK"), QStringLiteral("FIN_REZERVA")};
        if (sObsahem) sloupce << QStringLiteral("PRILOHA");
        sloupce << QStringLiteral("PRILOHA_NAZEV_SOUBORU") << QStringLiteral("VICESKUPINOVA")
                << QStringLiteral("JS_OZNACENI");
        for (const Kapacita& k : kKapacity) sloupce << QString::fromLatin1(k.sloupec);
        sloupce << QStringLiteral("ZAPLACENE_POPLATKY");
        QStringList parametry;
        // Each parameter is named after its column, so one list yields both halves of the
        // statement: ROK gives :ROK. The setParam calls below have to use the same names.
        for (const QString& s : sloupce) parametry << QLatin1Char(':') + s;
        db::Query q(tr);
        q.setSql(QStringLiteral("update or insert into %1 (%2)\r\nvalues (%3)\r\nmatching (ID_SUB, ROK)")
                     .arg(NazevTabulky1(), sloupce.join(QStringLiteral(", ")), parametry.join(QStringLiteral(", "))));
        q.setParam(QStringLiteral("ID_SUB"), pIdSub);
        q.setParam(QStringLiteral("ROK"), int(pRok));
        q.setParam(QStringLiteral("FIN_REZERVA"), QVariant::fromValue(mena(t.FinRezerva)));
        q.setParam(QStringLiteral("ZAPLACENE_POPLATKY"), QVariant::fromValue(mena(t.ZaplacenePoplatky)));
        // Must follow the same condition as the column list above, because the parameter exists in
        // the statement only when the column was added.
        if (sObsahem) q.setParam(QStringLiteral("PRILOHA"), nazev.isEmpty() ? QVariant() : QVariant(obsah));
        q.setParam(QStringLiteral("PRILOHA_NAZEV_SOUBORU"), nazev.isEmpty() ? QVariant() : QVariant(nazev));
        q.setParam(QStringLiteral("VICESKUPINOVA"), t.Viceskupinova ? 1 : 0);
        q.setParam(QStringLiteral("JS_OZNACENI"), t.JS_OZNACENI);
        for (const Kapacita& k : kKapacity) q.setParam(QString::fromLatin1(k.sloupec), t.*k.pole);
        q.execQuery();

        QStringList s2{QStringLiteral("ID_SUB"), QStringLiteral("ROK")}, p2{QStringLiteral(":ID_SUB"), QStringLiteral(":ROK")};
        for (const char* s : kTab2) {
            s2 << QString::fromLatin1(s);
            p2 << QLatin1Char(':') + QString::fromLatin1(s);
        }
        db::Query q2(tr);
        q2.setSql(QStringLiteral("update or insert into %1 (%2)\r\nvalues (%3)\r\nmatching (ID_SUB, ROK)")
                      .arg(NazevTabulky2(), s2.join(QStringLiteral(", ")), p2.join(QStringLiteral(", "))));
        q2.setParam(QStringLiteral("ID_SUB"), pIdSub);
        q2.setParam(QStringLiteral("ROK"), int(pRok));
        TParametryTab2 t2 = pParams.Tab2;
        for (int i = 0; i < 15; ++i) q2.setParam(QString::fromLatin1(kTab2[i]), *polozkyTab2(t2, i));
        q2.execQuery();
        // Both statements have run by now, so the two parts are committed together. The retaining
        // commit keeps the transaction usable for further statements. During an import the caller
        // has to commit.
        if (!pVImportu) tr->commitRetaining();
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při ukládání parametrů skládky.\r\n") + QString::fromUtf8(e.what()));
        // tr is still null when getting the transaction itself failed. During an import nothing is
        // undone here; the caller learns of the failure from the false result and decides about
        // the whole import.
        if (tr && tr->active() && !pVImportu) tr->rollbackRetaining();
        return false;
    }
}

bool TSkladky::VykopirovaniPrilohyZDB(db::Database* pDB, qint64 pIdSub, quint16 pRok, QString& pFilePath) const {
    pFilePath.clear();
    if (!pDB) return false;
    try {
        db::Query q(transakce(pDB));
        q.setSql(QStringLiteral("select PRILOHA_NAZEV_SOUBORU, PRILOHA from %1 where ID_SUB = :pIdSub and ROK = :pRok")
                     .arg(NazevTabulky1()));
        q.setParam(QStringLiteral("pIdSub"), pIdSub);
        q.setParam(QStringLiteral("pRok"), int(pRok));
        q.execQuery();
        // No record for the year is an ordinary outcome: false without a message box, and
        // pFilePath stays empty.
        if (q.eof()) return false;
        // Only the base name of the stored name: a name never leads out of the folder.
        QString nazev = QFileInfo(q.asString(0).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName().trimmed();
        // Backslashes were turned into slashes first, so a stored "C:\vypisy\banka.pdf" is cut to
        // "banka.pdf" on every platform. The two names refused here survive that cut but denote
        // folders; the exception ends in the box below.
        if (nazev == QLatin1String(".") || nazev == QLatin1String(".."))
            throw DAerror::Exception(QStringLiteral("Neplatný název přílohy."));
        if (nazev.isEmpty()) nazev = QStringLiteral("priloha");
        const QByteArray obsah = q.asBytes(1);
        q.close();
        TZOZore slozka(QStringLiteral("Tolmark/Olm8/SkladkaPriloha"), true);
        // The file has to outlive slozka, which is destroyed on return while the caller goes on
        // using the path.
        slozka.SetDontDeleteFilesAfterDestroy(true);
        const QString cesta = QDir(slozka.TempMainDir()).filePath(nazev);
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw DAerror::Exception(QStringLiteral("Do souboru \"%1\" nelze zapisovat: %2").arg(cesta, f.errorString()));
        f.write(obsah);
        f.close();
        if (!QFileInfo(cesta).isFile()) return false;
        pFilePath = cesta;
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při ukládání přílohy.\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

void TSkladkyPc::NacistZeSubjektu(db::Database* pDB, qint64 pZeSubjektu, qint64 pNaPc, quint16 pRok) const {
    db::Transaction* tr = nullptr;
    try {
        tr = transakce(pDB);
        db::Query q(tr);
        // The old rows go first, so the inserts below meet no earlier record for the unit and
        // year. If the subject has no row, the unit ends up without one too.
        for (const char* t : {"SKLADKA_TAB1_PC", "SKLADKA_TAB2_PC"}) {
            q.setSql(QStringLiteral("delete from %1 where ID_SUB = :PC and ROK = :ROK").arg(QString::fromLatin1(t)));
            q.setParam(QStringLiteral("PC"), pNaPc);
            q.setParam(QStringLiteral("ROK"), int(pRok));
            q.execQuery();
        }
        QStringList s1{QStringLiteral("FIN_REZERVA"), QStringLiteral("PRILOHA"), QStringLiteral("PRILOHA_NAZEV_SOUBORU"),
                       QStringLiteral("VICESKUPINOVA"), QStringLiteral("JS_OZNACENI")};
        for (const Kapacita& k : kKapacity) s1 << QString::fromLatin1(k.sloupec);
        s1 << QStringLiteral("ZAPLACENE_POPLATKY");
        QStringList s2;
        for (const char* s : kTab2) s2 << QString::fromLatin1(s);
        for (const auto& [cil, zdroj, sloupce] :
             {std::tuple{"SKLADKA_TAB1_PC", "SKLADKA_TAB1", s1}, std::tuple{"SKLADKA_TAB2_PC", "SKLADKA_TAB2", s2}}) {
            const QString seznam = sloupce.join(QStringLiteral(", "));
            // The select takes the subject's row and puts the unit's key in place of its own: with
            // SUB 3, PC 7 and ROK 2012, row (3, 2012) is stored as (7, 2012). The same column list
            // fills both %2 places, which keeps source and target aligned. The casts give a type
            // to parameters that stand alone in a select list. The attachment is copied inside the
            // database, with no file involved.
            q.setSql(QStringLiteral("insert into %1 (ID_SUB, ROK, %2)\r\nselect cast(:PC as bigint), cast(:ROK as "
                                    "smallint), %2 from %3 where ID_SUB = :SUB and ROK = :ROK")
                         .arg(QString::fromLatin1(cil), seznam, QString::fromLatin1(zdroj)));
            q.setParam(QStringLiteral("PC"), pNaPc);
            q.setParam(QStringLiteral("ROK"), int(pRok));
            q.setParam(QStringLiteral("SUB"), pZeSubjektu);
            q.execQuery();
        }
        // Deletes and inserts are committed as one step, so a failure in between brings the unit's
        // former rows back.
        tr->commitRetaining();
    } catch (const std::exception& e) {
        // The transaction is rolled back before the box opens, so it does not wait for the user.
        // The method returns nothing; the box is the only sign of failure.
        if (tr && tr->active()) tr->rollbackRetaining();
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při kopírování parametrů skládky.\r\n") + QString::fromUtf8(e.what()));
    }
}
