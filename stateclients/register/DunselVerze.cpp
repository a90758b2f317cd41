/*
 * Reads the version text of the register database, turns it into a date and compares two such
 * texts. A version that was read comes back with text and date in step; code that changes the text
 * itself has to have the date counted again. The comparison works on the texts alone and needs no
 * database.
 */
#include "DunselVerze.h"

#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"

namespace DunselVerze {

void TDunselVerze::CountVerzeDatum() {
    auto number = [](const QString& t) {
        bool ok = false;
        const int n = t.toInt(&ok);
        return ok ? n : 1;
    };
    const qsizetype slash = Verze.indexOf(QLatin1Char('/'));
    const int month = slash < 0 ? 1 : number(Verze.left(slash));
    const int year = number(slash < 0 ? Verze.left(4) : Verze.mid(slash + 1, 4));
    const QDate d(year, month, 1);
    // QDate accepts negative years, so a text such as "5/-200" is stopped only by the range test.
    VerzeDatum = year >= 1 && year <= 9999 && d.isValid() ? d : QDate();
}

TDunselVerze TDunselVerze::GetDunselVerze(db::Database* pDb) {
    TDunselVerze v;
    v.Clear();
    v.Verze = QStringLiteral("9/2004");
    if (!pDb) throw DAerror::Exception(QStringLiteral("Není definován odkaz na databázi DUNSEL."));
    const bool openedHere = !pDb->connected();
    if (openedHere) pDb->open();
    try {
        db::Transaction own(pDb);
        db::Transaction* t = pDb->defaultTransaction();
        if (!t) t = &own;
        db::TransactionGuard guard(t);
        QString value;
        {
            // The inner block destroys the query before its transaction is committed.
            db::Query q(t);
            q.setSql(QStringLiteral("SELECT PAR$HODNOTA FROM DUNSEL$PARAM WHERE PAR$SEKCE = :SEKCE AND PAR$NAZEV = :NAZEV"));
            q.setParam(QStringLiteral("SEKCE"), QStringLiteral("DATABASE"));
            q.setParam(QStringLiteral("NAZEV"), QStringLiteral("VERSION"));
            q.execQuery();
            if (!q.eof()) value = q.asString(0).trimmed();
        }
        guard.commitStarted();
        if (!value.isEmpty()) v.Verze = value;
    } catch (const db::FbError&) {
        // Only a connection opened here is closed; one the caller had open stays open.
        if (openedHere) pDb->close();
        throw DAerror::Exception(QStringLiteral("Databáze DUNSEL nemá požadovanou strukturu!"));
    }
    if (openedHere) pDb->close();
    v.CountVerzeDatum();
    return v;
}

quint8 TDunselVerze::KteraVerzeJeVetsi(const QString& pVerze1, const QString& pVerze2) {
    auto number = [](QString t, bool& ok) {
        t.replace(QLatin1Char('/'), QLatin1Char('*'));
        t.replace(QLatin1Char('\\'), QLatin1Char('*'));
        const qsizetype star = t.indexOf(QLatin1Char('*'));
        ok = star >= 0;
        if (!ok) return qint64(0);
        bool isNumber = false;
        // The year goes before the two-digit month, so number order is time order: "9/2004" gives
        // 200409 and "12/2003" gives 200312, which makes the first newer.
        const qint64 n = (t.mid(star + 1) + RIdiro::DA_PadLeft(QLatin1Char('0'), t.left(star), 2)).toLongLong(&isNumber);
        return isNumber ? n : qint64(0);
    };
    bool ok1 = false, ok2 = false;
    const qint64 a = number(pVerze1, ok1);
    const qint64 b = number(pVerze2, ok2);
    if (!ok1 || !ok2) return 0;
    if (a > b) return 1;
    if (b > a) return 2;
    return 0;
}

}  // namespace DunselVerze
