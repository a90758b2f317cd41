/*
 * Answers look-ups of municipality and waste-handling codes from lists held in memory. Each
 * look-up first calls the virtual LoadData, which returns at once when FDataLoaded is set, then
 * walks the list from the front. The base class knows no table and raises, so a derived class has
 * to supply the loading. Unknown codes give an empty name or false, not an error.
 */
#include "uDIDediCache.h"

#include "DAerror.h"
#include "DIdedi.h"
#include "Db.h"

TDiDediCache::TDiDediCache(db::Database* pDB) : FDB(pDB) {}

TDiDediCache::~TDiDediCache() = default;

void TDiDediCache::LoadData() {
    // A cache class that names no table cannot load anything.
    throw DAerror::Exception(QStringLiteral("Abstraktní metoda"));
}

// --- Municipalities ------------------------------------------------------------

TDAZujCache::TDAZujCache(db::Database* pDB) : TDiDediCache(pDB), FDb(pDB) {}

TDAZujCache::~TDAZujCache() = default;

// The pointer aims into FData, which is not changed after the load, so it holds while the cache
// lives. Codes are compared as text: a ZUJ of 12 matches " 12 " but not "012".
const TZujCacheData* TDAZujCache::Find(const QString& pZuj) {
    LoadData();
    const QString kod = pZuj.trimmed();
    for (const TZujCacheData& r : FData)
        if (QString::number(r.ZUJ) == kod) return &r;
    return nullptr;
}

QString TDAZujCache::GetNazev(const QString& pZuj) {
    const TZujCacheData* r = Find(pZuj);
    return r ? r->NAZEV : QString();
}

bool TDAZujCache::ZujKodExistuje(const QString& pZuj) {
    return Find(pZuj) != nullptr;
}

void TDbTlmZujCache::LoadData() {
    if (FDataLoaded) return;
    // Rows gather in a local list and the flag is set last: an exception midway leaves FData as it
    // was, and the next look-up reads the table again.
    QList<TZujCacheData> data;
    DIdedi::TDASqlQry q(FDb, QStringLiteral("select NUTS5, NAZEV from ZUJ"));
    for (; !q.fvQry->eof(); q.fvQry->next()) {
        TZujCacheData r;
        r.ZUJ = qint32(q.fvQry->asInt64(0));
        r.NAZEV = q.fvQry->asString(1);
        data.append(r);
    }
    q.Free();
    FData = std::move(data);
    FDataLoaded = true;
}

// --- Waste-handling codes -----------------------------------------------------------

TDbTlmNaklOdpCache::TDbTlmNaklOdpCache(db::Database* pDB) : TDiDediCache(pDB) {}

TDbTlmNaklOdpCache::~TDbTlmNaklOdpCache() = default;

void TDbTlmNaklOdpCache::LoadData() {
    if (FDataLoaded) return;
    QList<TNaklOdpCacheData> data;
    DIdedi::TDASqlQry q(FDB, QStringLiteral("select KOD_NAKL, PLUS, PARTNER from NAKLODP"));
    for (; !q.fvQry->eof(); q.fvQry->next()) {
        TNaklOdpCacheData r;
        r.KOD_NAKL = q.fvQry->asString(0);
        r.PLUS = q.fvQry->asBoolean(1);
        r.PARTNER = q.fvQry->asBoolean(2);
        data.append(r);
    }
    q.Free();
    FData = std::move(data);
    FDataLoaded = true;
}

const TNaklOdpCacheData* TDbTlmNaklOdpCache::Find(const QString& pKodNakl) {
    LoadData();
    for (const TNaklOdpCacheData& r : FData)
        if (r.KOD_NAKL.compare(pKodNakl, Qt::CaseInsensitive) == 0) return &r;
    return nullptr;
}

bool TDbTlmNaklOdpCache::GetPartner(const QString& pKodNakl) {
    const TNaklOdpCacheData* r = Find(pKodNakl);
    // An unknown code gives the same answer as a known one whose flag is off.
    return r && r->PARTNER;
}

bool TDbTlmNaklOdpCache::GetPlus(const QString& pKodNakl) {
    const TNaklOdpCacheData* r = Find(pKodNakl);
    return r && r->PLUS;
}
