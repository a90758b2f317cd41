// uDIDediCache: small code tables of the product database kept in memory for code
// that looks many values up in a loop: the municipalities (ZUJ) and the waste-
// handling codes (NAKLODP). A cache reads its table at the first look-up and keeps it
// for its lifetime; later changes of the table are not seen. The database belongs to
// the caller and must outlive the cache.
#pragma once

#include <QList>
#include <QString>

namespace db {
class Database;
}

class TDiDediCache {
  public:
    explicit TDiDediCache(db::Database* pDB);
    virtual ~TDiDediCache();
    TDiDediCache(const TDiDediCache&) = delete;
    TDiDediCache& operator=(const TDiDediCache&) = delete;

    // Reads the table once (nothing when loaded). A failing query raises and leaves the
    // cache not loaded. The bare base raises the abstract-method error.
    virtual void LoadData();
    bool DataLoaded() const { return FDataLoaded; }

  protected:
    db::Database* FDB;
    bool FDataLoaded = false;
};

struct TZujCacheData {
    qint32 ZUJ = 0;  // NUTS5
    QString NAZEV;
};

class TDAZujCache : public TDiDediCache {
  public:
    explicit TDAZujCache(db::Database* pDB);
    ~TDAZujCache() override;

    // The name of the municipality whose code, as decimal text, equals the trimmed
    // pZuj; empty when none.
    QString GetNazev(const QString& pZuj);
    bool ZujKodExistuje(const QString& pZuj);

  protected:
    QList<TZujCacheData> FData;
    db::Database* FDb;

  private:
    const TZujCacheData* Find(const QString& pZuj);
};

class TDbTlmZujCache : public TDAZujCache {
  public:
    using TDAZujCache::TDAZujCache;
    // "select NUTS5, NAZEV from ZUJ"
    void LoadData() override;
};

struct TNaklOdpCacheData {
    QString KOD_NAKL;
    bool PLUS = false;
    bool PARTNER = false;
};

class TDbTlmNaklOdpCache : public TDiDediCache {
  public:
    explicit TDbTlmNaklOdpCache(db::Database* pDB);
    ~TDbTlmNaklOdpCache() override;

    // "select KOD_NAKL, PLUS, PARTNER from NAKLODP"
    void LoadData() override;

    // The flags of the code equal to pKodNakl ignoring case (not trimmed); false when
    // none.
    bool GetPartner(const QString& pKodNakl);
    bool GetPlus(const QString& pKodNakl);

  private:
    const TNaklOdpCacheData* Find(const QString& pKodNakl);
    QList<TNaklOdpCacheData> FData;
};
