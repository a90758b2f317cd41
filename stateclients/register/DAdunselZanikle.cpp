// DAdunsel: the check of ceased evidents and partners (subjects the records use that
// the register marks as ceased), collected in a temporary table of the user.
#include <QDate>
#include <QRegularExpression>

#include "DAdunsel.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"

namespace DAdunsel {

namespace {

// Table and key names go into statement text: whatever a login holds beyond letters,
// digits, "_" and "$" becomes "_", so the name is always a plain identifier.
QString plainIdentifier(QString s) {
    // Upper case has to come first because the pattern keeps only capital letters: "jan.1" becomes
    // "JAN.1" and then "JAN_1", while the other order would lose every small letter.
    s = s.toUpper();
    static const QRegularExpression bad(QStringLiteral("[^A-Z0-9_$]"));
    s.replace(bad, QStringLiteral("_"));
    return s;
}

// The name is cut to 31 characters, the limit for identifiers in Firebird before version 4. The
// prefix takes 11 of them and leaves 20 for the login.
QString pkName(const QString& pLogin) {
    return plainIdentifier((QStringLiteral("PK_SUB_TMP_") + RIdiro::DA_TextToFileName(pLogin)).left(31));
}

// One handler serves the whole process. As a local static it is created at the first call, so it
// can be set during start-up regardless of the order in which other globals are initialised.
TZanikleOknoHandler& oknoHandler() {
    static TZanikleOknoHandler h;
    return h;
}

QString errorText(const std::exception& e) {
    if (const auto* fb = dynamic_cast<const db::FbError*>(&e)) return fb->message();
    return QString::fromUtf8(e.what());
}

// Signals a row failure that has already been logged. It is not derived from std::exception, so it
// gets its own handler in DunselNaplnZanikle, which returns false without a message box.
struct RowFailed {};

}  // namespace

// The name depends on the login alone, so each run of the same user finds the same table again,
// including one left over from an earlier run.
QString DunselTmpTabulka(const QString& pLogin) {
    return plainIdentifier(DIdedi::DA_TextToDbObjectName(QStringLiteral("TMP$EVIDPARTZANIK_") + pLogin));
}

// Drops the table when pPriprav is false; otherwise empties an existing one or creates it. The
// login serves only to name the primary key.
bool DunselPripravTmpTabulku(db::Database* pMainDb, const QString& pLogin, const QString& pTabulka, bool pPriprav) {
    // A table name cannot be a query parameter and is joined into the statement, so it must pass
    // as an identifier first. A refused name becomes empty and is raised inside the try, which
    // gives it the same handling as a database error.
    const QString table = db::isValidIdentifier(pTabulka) ? pTabulka : QString();
    try {
        if (table.isEmpty()) throw DAerror::Exception(QStringLiteral("Neplatný název tabulky."));
        db::Transaction* t = pMainDb->defaultTransaction();
        db::TransactionGuard guard(t);
        QString sql;
        if (!pPriprav)
            sql = QStringLiteral("DROP TABLE ") + table;
        else if (DIdedi::DA_TableExists(pMainDb, table))
            sql = QStringLiteral("DELETE FROM ") + table;
        else
            sql = QStringLiteral("CREATE TABLE %1 (ICO T_ICO NOT NULL, DATZANIK T_DATUM, CONSTRAINT %2 PRIMARY KEY (ICO))")
                      .arg(table, pkName(pLogin));
        db::Query q(t);
        q.setSql(sql);
        q.execQuery();
        // Firebird completes the creation of a table at commit, so without this the INSERT
        // prepared later in DunselNaplnZanikle would not find it.
        guard.commitRetaining();
        return true;
    } catch (const std::exception& e) {
        // Only a failed preparation is shown to the user. A failed drop stays silent, since the
        // caller also asks for a drop when the table may never have been created.
        if (pPriprav)
            RIdiro::DA_MessageBox(
                DAerror::DA_ErrorMessage(QStringLiteral("Chyba při přípravě tabulky %1!").arg(pTabulka), e),
                RIdiro::rsUpozorneni(), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        return false;
    }
}

// Fills the user's table with the ceased subjects that the program's records use. pTabulka is set
// before anything can fail, so the caller can drop the table after a false result too.
bool DunselNaplnZanikle(db::Database* pMainDb, db::Database* pDunselDb, const QString& pLogin,
                        const QString& pKodProg, QString& pTabulka) {
    pTabulka = DunselTmpTabulka(pLogin);
    if (!DunselPripravTmpTabulku(pMainDb, pLogin, pTabulka, true)) return false;

    struct WaitGuard {
        ~WaitGuard() { DAwait::DA_WaitClose(); }
    } waitGuard;
    try {
        db::Transaction* tDunsel = pDunselDb->defaultTransaction();
        // Left open: a reader.
        if (!tDunsel->active()) tDunsel->start();
        // A register without the DATZAN column fails on this statement, and the database error is
        // replaced by a text naming the oldest usable version. An empty DUNSEL table passes.
        try {
            db::Query probe(tDunsel);
            probe.setSql(QStringLiteral("SELECT FIRST 1 DATZAN FROM DUNSEL"));
            probe.execQuery();
        } catch (const db::FbError&) {
            throw DAerror::Exception(
                QStringLiteral("Kontrolu zaniklých evidentů a partnerů lze spustit s databází DUNSEL 12/2010 nebo vyšší."));
        }

        const bool olm = pKodProg == QLatin1String("OLM");
        // Each program has its own source of subjects, and an unknown code ends with false and no
        // message. Only the OLM query has a second column, ID_SUBSID, which the last-record check
        // below needs. IS DISTINCT FROM keeps records whose KOD_NAKL is null; a plain <> would
        // drop them.
        QString zdroj;
        if (olm)
            zdroj = QStringLiteral(
                "SELECT DISTINCT S.ICO, S.ID_SUBSID FROM ODPEVI E JOIN SUBJEKT S ON S.ID_SUB = E.ID_SUB"
                " WHERE S.ICO IS NOT NULL AND E.KOD_NAKL IS DISTINCT FROM 'BN30'"
                " UNION"
                " SELECT DISTINCT S.ICO, S.ID_SUBSID FROM ODPEVI E JOIN SUBJEKT S ON S.ID_SUB = E.ID_SUBP"
                " WHERE S.ICO IS NOT NULL AND E.KOD_NAKL IS DISTINCT FROM 'BN30'");
        else if (pKodProg == QLatin1String("VARG"))
            zdroj = QStringLiteral("SELECT DISTINCT S.ICO FROM SUBSPIS P JOIN SUBJEKT S ON S.ID_SUB = P.ID_SUB"
                                   " WHERE S.ICO IS NOT NULL");
        else if (pKodProg == QLatin1String("BRASA"))
            zdroj = QStringLiteral(
                "SELECT DISTINCT S.ICO FROM SUBJEKT S WHERE S.ICO IS NOT NULL AND EXISTS (SELECT 1 FROM ZMENA Z"
                " WHERE S.ID_SUB IN (Z.ID_SUB, Z.ID_SUBF, Z.ID_SUBM, Z.ID_SUBP))");
        else
            return false;

        db::Transaction* tMain = pMainDb->defaultTransaction();
        // The source is read and the results are written in the same transaction, committed once
        // after the last row. A row that fails leaves the loop before that commit.
        db::TransactionGuard guard(tMain);
        db::Query src(tMain);
        src.setSql(QStringLiteral("SELECT COUNT(*) FROM (") + zdroj + QStringLiteral(")"));
        src.execQuery();
        const qint64 pocet = src.asInt64(0);
        src.close();
        src.setSql(zdroj);

        db::Query reg(tDunsel);
        reg.setSql(QStringLiteral("SELECT * FROM DUNSEL WHERE ICO = :ICO"));
        db::Query ins(tMain);
        ins.setSql(QStringLiteral("INSERT INTO %1 (ICO, DATZANIK) VALUES (:ICO, :DATZANIK)").arg(pTabulka));
        // Finds the latest record date over both roles a subject can have in ODPEVI. MAX skips
        // nulls, so one role without records does not matter; the result is null only when neither
        // has a date.
        db::Query posledni(tMain);
        posledni.setSql(QStringLiteral(
            "SELECT MAX(D) FROM (SELECT MAX(E.DATUM) AS D FROM ODPEVI E JOIN SUBJEKT S ON S.ID_SUB = E.ID_SUB"
            " WHERE S.ID_SUBSID = :SID UNION ALL"
            " SELECT MAX(E.DATUM) FROM ODPEVI E JOIN SUBJEKT S ON S.ID_SUB = E.ID_SUBP WHERE S.ID_SUBSID = :SID)"));

        qint64 radek = 0;
        for (src.execQuery(); !src.eof(); src.next()) {
            ++radek;
            DAwait::DA_WaitShow(QStringLiteral("Probíhá kontrola zaniklých subjektů ..."), QString(),
                                quint8(pocet > 0 ? qMin<qint64>(100, radek * 100 / pocet) : 100));
            const qint64 ico = src.asInt64(0);
            try {
                // The main database gives the number as an integer, while the register is asked
                // with eight digits of text: 123456 becomes "00123456".
                reg.setParam(QStringLiteral("ICO"), RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(ico), 8));
                reg.execQuery();
                // A subject the register does not know counts as not ceased, just like one without
                // a DATZAN. Both values are taken before the query is closed for the next row.
                const bool zanikl = !reg.eof() && !reg.isNull(QStringLiteral("DATZAN"));
                const QDate datzan = zanikl ? reg.asDate(QStringLiteral("DATZAN")) : QDate();
                reg.close();
                if (!zanikl) continue;
                bool uvest = true;
                if (olm) {
                    posledni.setParam(QStringLiteral("SID"), src.value(1));
                    posledni.execQuery();
                    // In OLM a ceased subject is listed only if it was used after its end: with
                    // DATZAN 30 June, a last record of 1 July lists it and one of 30 June does
                    // not. Without any dated record it stays listed.
                    if (!posledni.eof() && !posledni.isNull(0)) uvest = datzan < posledni.asDate(0);
                    posledni.close();
                }
                if (!uvest) continue;
                ins.setParam(QStringLiteral("ICO"), ico);
                ins.setParam(QStringLiteral("DATZANIK"), datzan);
                ins.execQuery();
            } catch (const std::exception&) {
                DAlog::DA_LogCaught(DAlog::lcStateClients(),
                                    QStringLiteral("Kontrolu zániku IČO %1 nelze dokončit").arg(ico));
                throw RowFailed{};
            }
        }
        src.close();
        guard.commitRetaining();
        return true;
    } catch (const RowFailed&) {
        return false;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("V průběhu kontroly nastaly chyby!\r\n\r\n") + errorText(e));
        return false;
    }
}

void SetZanikleOknoHandler(TZanikleOknoHandler pHandler) { oknoHandler() = std::move(pHandler); }

// The table lives only as long as this call: it is filled, handed to the window handler and
// dropped on each way out.
void DunselKontrolaZaniklych(db::Database* pMainDb, db::Database* pDunselDb, const QString& pLogin,
                             const QString& pKodProg) {
    QString tabulka;
    if (!DunselNaplnZanikle(pMainDb, pDunselDb, pLogin, pKodProg, tabulka)) {
        DunselPripravTmpTabulku(pMainDb, pLogin, tabulka, false);
        return;
    }
    try {
        // The handler must be finished with the table when it returns, because the drop follows at
        // once. With no handler set nothing is shown. An exception from it is passed on after the
        // drop.
        if (oknoHandler()) oknoHandler()(pMainDb, pDunselDb, tabulka);
    } catch (...) {
        DunselPripravTmpTabulku(pMainDb, pLogin, tabulka, false);
        throw;
    }
    DunselPripravTmpTabulku(pMainDb, pLogin, tabulka, false);
}

}  // namespace DAdunsel
