// DunselVerze: the data version of the register database DUNSEL, a text "MM/YYYY" in its
// parameter table (DUNSEL$PARAM, section 'DATABASE', name 'VERSION').
#pragma once

#include <QDate>
#include <QString>

namespace db {
class Database;
}

namespace DunselVerze {

struct TDunselVerze {
    QString Verze;      // "MM/YYYY" or "M/YYYY"
    QDate VerzeDatum;   // the first day of that month; invalid (0) when there is none

    void Clear() {
        Verze.clear();
        VerzeDatum = QDate();
    }
    // Month before the first "/", year of the four characters after it (1 for either when
    // it is no number); without "/" month 1 and the year from the first four characters.
    // An impossible date gives the invalid date.
    void CountVerzeDatum();

    // The version of a register database ("9/2004" when it stores none). A closed
    // connection is opened for the read and closed again. A database without the
    // parameter table raises "Databáze DUNSEL nemá požadovanou strukturu!".
    static TDunselVerze GetDunselVerze(db::Database* pDb);
    // 1 when the first version is newer, 2 when the second is, 0 when equal or unreadable.
    static quint8 KteraVerzeJeVetsi(const QString& pVerze1, const QString& pVerze2);
};

}  // namespace DunselVerze
