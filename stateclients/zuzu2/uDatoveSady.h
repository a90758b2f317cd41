// uDatoveSady: the local record of the data sets the program created in the
// waste-facility system (table ZUZU2_DATOVE_SADY of the main database): when each was
// created, sent or invalidated.
#pragma once

#include <QDateTime>
#include <QString>

namespace db {
class Query;
}

namespace uDatoveSady {

struct TDatovaSada {
    qint64 ID = -1;
    QString ID_ZUZU2;
    QDateTime DATUM_ZALOZENI;     // invalid when NULL
    QDateTime DATUM_ZNEPLATNENI;
    QDateTime DATUM_ODESLANI;

    void Init() { *this = TDatovaSada(); }
    // Each field the query's result has (dates only when not NULL).
    void FromQuery(const db::Query& pQry);
    // Created, and neither sent nor invalidated.
    bool Aktivni() const {
        return DATUM_ZALOZENI.isValid() && !DATUM_ODESLANI.isValid() && !DATUM_ZNEPLATNENI.isValid();
    }
};

// Class operations; each runs one statement on the main database (TGeh::Database) in its
// default transaction, changes committed with the transaction kept open. A missing main
// database raises the environment's error.
class TDatoveSady {
  public:
    TDatoveSady() = delete;
    // The first active data set of that IČO; the empty record (ID -1) when none.
    static TDatovaSada AktivniDatovaSada(qint64 pIco);
    // True when an unsent, valid data set of that id exists.
    static bool AktivniDatovaSada(const QString& pIdDs);
    // Records a new data set (or renews the row of that id): creation time now, type,
    // IČO, the environment's territorial code and year.
    static void UlozeniNoveDatoveSady(const QString& pId, const QString& pTyp, qint64 pIco);
    // Invalidates every unsent, valid data set (of any IČO) except pTuhleNemaz.
    static void ZneplatneniAktivnichDatovychSad(const QString& pTuhleNemaz);
    static void ZneplatneniDatoveSady(const QString& pId);
    static void OdeslaniDatoveSady(const QString& pId);
};

}  // namespace uDatoveSady
