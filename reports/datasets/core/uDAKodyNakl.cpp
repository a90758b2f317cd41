// uDAKodyNakl: the handling-code cache.
#include "uDAKodyNakl.h"

#include "DAerror.h"
#include "DIdedi.h"
#include "Db.h"

void TDAKodNakl::Clear() {
    *this = TDAKodNakl();
}

void TDAKodNakl::LoadFromQuery(db::Query* pQry) {
    Clear();
    if (!pQry) return;
    Kod = pQry->asString(QStringLiteral("KOD_NAKL"));
    Popis = pQry->asString(QStringLiteral("POPIS80"));
    Plus = !pQry->isNull(QStringLiteral("PLUS")) && pQry->asInt64(QStringLiteral("PLUS")) == 1;
    Partner = !pQry->isNull(QStringLiteral("PARTNER")) && pQry->asInt64(QStringLiteral("PARTNER")) == 1;
    // SKUPINA and STAT_EU are looked up first, so a result set without these columns still loads
    // and leaves an empty group and 0. PLUS and PARTNER must be present; null or a number other
    // than 1 reads as false.
    Skupina = pQry->fieldIndex(QStringLiteral("SKUPINA")) >= 0 ? pQry->asString(QStringLiteral("SKUPINA")) : QString();
    StatEu = pQry->fieldIndex(QStringLiteral("STAT_EU")) >= 0 ? qint8(pQry->asInt64(QStringLiteral("STAT_EU"))) : 0;
}

TDAKodyNakl::TDAKodyNakl(db::Database* pDB) : FDb(pDB) {}

void TDAKodyNakl::ReloadFromDB() {
    FKodyNakl.reset();
    try {
        QList<TDAKodNakl> seznam;
        DIdedi::TDASqlQry q(FDb, QStringLiteral("select * from NAKLODP"));
        for (; !q.fvQry->eof(); q.fvQry->next()) {
            TDAKodNakl k;
            k.LoadFromQuery(q.fvQry);
            seznam.append(k);
        }
        q.Free();
        // The rows are gathered in a local list and moved over only after the last one has been
        // read, so a failure halfway never leaves a partial list.
        if (!seznam.isEmpty()) FKodyNakl = std::move(seznam);
    } catch (const std::exception&) {
        FKodyNakl.reset();
        throw DAerror::Exception(QStringLiteral("Chyba při načítání kódů nakládání."));
    }
}

bool TDAKodyNakl::KodVyzadujePartnera(const QString& pKodNakl) {
    if (!FKodyNakl) ReloadFromDB();
    // Still no list here means an empty table, since a failed load throws. The next question then
    // queries the table again.
    if (!FKodyNakl) return false;
    for (const TDAKodNakl& k : *FKodyNakl)
        if (k.Kod.compare(pKodNakl, Qt::CaseInsensitive) == 0) return k.Partner;
    return false;
}
