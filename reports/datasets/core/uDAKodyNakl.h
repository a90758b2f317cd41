// uDAKodyNakl: the waste-handling codes of NAKLODP kept in memory for one data-standard
// object, loaded on the first question; answers whether a code requires a partner.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace db {
class Database;
class Query;
}  // namespace db

// One handling code.
struct TDAKodNakl {
    QString Kod;
    QString Popis;
    bool Plus = false;
    bool Partner = false;
    QString Skupina;
    QString NakText;
    qint8 StatEu = 0;

    void Clear();
    // The current row of a query on NAKLODP; none: only cleared.
    void LoadFromQuery(db::Query* pQry);
};

class TDAKodyNakl {
  public:
    explicit TDAKodyNakl(db::Database* pDB);
    TDAKodyNakl(const TDAKodyNakl&) = delete;
    TDAKodyNakl& operator=(const TDAKodyNakl&) = delete;

    // Replaces the list by the table's rows; an empty table leaves no list. Any
    // failure raises "Chyba při načítání kódů nakládání." (no list then).
    void ReloadFromDB();
    // Loads when there is no list; the Partner flag of the first code equal ignoring
    // case, false when none.
    bool KodVyzadujePartnera(const QString& pKodNakl);
    bool Nacteno() const { return FKodyNakl.has_value(); }

  private:
    db::Database* FDb;
    std::optional<QList<TDAKodNakl>> FKodyNakl;
};
