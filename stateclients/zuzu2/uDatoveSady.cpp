/*
 * Keeps the dates of ZUZU2 data sets in a local table and answers which of them is still open. A
 * data set counts as active until its sending or invalidation date is filled, so the changes below
 * work by stamping dates and delete no rows. They share one helper that binds the parameters, runs
 * the statement and commits; the lookups go through the DIdedi query classes.
 */
#include "uDatoveSady.h"

#include "DIdedi.h"
#include "Db.h"
#include "TransactionGuard.h"
#include "uGlobalEventHandler.h"

namespace uDatoveSady {

namespace {

// One change statement on the main database's default transaction, committed retaining.
void change(const QString& sql, const DIdedi::TDASqlParams& params) {
    db::Database* d = TGeh::Database(true);
    db::Transaction* t = d->defaultTransaction();
    db::TransactionGuard guard(t);
    db::Query q(t);
    q.setSql(sql);
    // The keys of the map must equal the :NAME markers in the statement, since binding goes by
    // name.
    for (auto it = params.begin(); it != params.end(); ++it) q.setParam(it.key(), it.value());
    q.execQuery();
    // Reached only when the statement ran through; an exception from execQuery skips the commit.
    guard.commitRetaining();
}

}  // namespace

// Without a row nothing is touched, so a new record keeps ID -1, which callers read as "none".
void TDatovaSada::FromQuery(const db::Query& q) {
    if (q.eof()) return;
    auto idx = [&](const char* name) { return q.fieldIndex(QString::fromLatin1(name)); };
    // A column absent from the result leaves the field alone, whereas a NULL in it sets -1.
    if (int i = idx("ID"); i >= 0) ID = q.isNull(i) ? -1 : q.asInt64(i);
    if (int i = idx("ID_ZUZU2"); i >= 0) ID_ZUZU2 = q.asString(i);
    // A NULL date does not overwrite the field. A record used for a second row therefore needs
    // Init() first, or it would keep the former row's date.
    for (auto [name, field] : {std::pair{"DATUM_ZALOZENI", &DATUM_ZALOZENI},
                               std::pair{"DATUM_ZNEPLATNENI", &DATUM_ZNEPLATNENI},
                               std::pair{"DATUM_ODESLANI", &DATUM_ODESLANI}}) {
        const int i = idx(name);
        if (i >= 0 && !q.isNull(i)) *field = q.asDateTime(i);
    }
}

TDatovaSada TDatoveSady::AktivniDatovaSada(qint64 pIco) {
    TDatovaSada ds;
    DIdedi::TDASqlQry qry(TGeh::Database(true),
                          QStringLiteral("select first 1 * from ZUZU2_DATOVE_SADY where ICO = :ICO"
                                         " and DATUM_ZALOZENI is not null and DATUM_ODESLANI is null"
                                         " and DATUM_ZNEPLATNENI is null"),
                          nullptr, {{QStringLiteral("ICO"), pIco}});
    // The values are copied out before Free ends the query they are read from.
    ds.FromQuery(*qry.fvQry);
    qry.Free();
    return ds;
}

// Searches by the id assigned by ZUZU2, not by the local ID. Unlike the lookup by IČO, it sets no
// condition on the creation date.
bool TDatoveSady::AktivniDatovaSada(const QString& pIdDs) {
    return DIdedi::DA_SqlExists(QStringLiteral("select first 1 ID from ZUZU2_DATOVE_SADY where ID_ZUZU2 = :ID_ZUZU2"
                                               " and DATUM_ODESLANI is null and DATUM_ZNEPLATNENI is null"),
                                TGeh::Database(true), {{QStringLiteral("ID_ZUZU2"), pIdDs}});
}

// Matching on ID_ZUZU2 makes a repeated call update the existing row instead of adding another.
// Columns not listed, such as STAV, keep their values in that case.
void TDatoveSady::UlozeniNoveDatoveSady(const QString& pId, const QString& pTyp, qint64 pIco) {
    change(QStringLiteral("update or insert into ZUZU2_DATOVE_SADY (DATUM_ZALOZENI, ID_ZUZU2, TYP, ICO, ORP, ROK)"
                          " values (current_timestamp, :ID_ZUZU2, :TYP, :ICO, :ORP, :ROK) matching (ID_ZUZU2)"),
           {{QStringLiteral("ID_ZUZU2"), pId},
            {QStringLiteral("TYP"), pTyp},
            {QStringLiteral("ICO"), pIco},
            {QStringLiteral("ORP"), TGeh::KodOrp(false)},
            {QStringLiteral("ROK"), int(TGeh::ObdobiRok())}});
}

// With sets a, b and c open, d sent and b passed in, a and c are closed while b and d stay as they
// are.
void TDatoveSady::ZneplatneniAktivnichDatovychSad(const QString& pTuhleNemaz) {
    change(QStringLiteral("update ZUZU2_DATOVE_SADY set DATUM_ZNEPLATNENI = current_timestamp, STAV = 'Zrusena'"
                          " where ID_ZUZU2 <> :ID_ZUZU2 and DATUM_ZNEPLATNENI is null and DATUM_ODESLANI is null"),
           {{QStringLiteral("ID_ZUZU2"), pTuhleNemaz}});
}

// Has no condition on the state, so a repeated call moves the invalidation date to the present.
void TDatoveSady::ZneplatneniDatoveSady(const QString& pId) {
    change(QStringLiteral("update ZUZU2_DATOVE_SADY set DATUM_ZNEPLATNENI = current_timestamp, STAV = 'Zrusena'"
                          " where ID_ZUZU2 = :ID_ZUZU2"),
           {{QStringLiteral("ID_ZUZU2"), pId}});
}

// Only the date is set and STAV is left alone; the date is enough to take the row out of both
// lookups of active sets.
void TDatoveSady::OdeslaniDatoveSady(const QString& pId) {
    change(QStringLiteral("update ZUZU2_DATOVE_SADY set DATUM_ODESLANI = current_timestamp where ID_ZUZU2 = :ID_ZUZU2"),
           {{QStringLiteral("ID_ZUZU2"), pId}});
}

}  // namespace uDatoveSady
