// uDAVudadTridy: the services of one record kind each, as far as the transport
// records read whole transports with them.
#pragma once

#include <QString>
#include <memory>

#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"
#include "uSepnoDetail.h"

class TTypOdesilateleClass : public TDAVudad {
  public:
    // 1 toStac, 2 toMobSber, 3 toMobZprac, 4 toCinnostORP, anything else toNil.
    static TTypOdesilatele TypOdesilatele(int pKod);
    static QString TypOdesilateleText(TTypOdesilatele pTyp);
    static TTypOdesilateleRec TypOdesilateleRec(int pKod);
};

class TPrepravaClass : public TDAVudad {
  public:
    static bool EvidentJeOdesilatel(db::Database* pDB, qint64 pIdPrepravy);
    static bool EvidentJePrijemce(db::Database* pDB, qint64 pIdPrepravy);
    // The participant that ELP_ODESILATEL (ELP_PRIJEMCE) points to; cleared when none.
    static void OdesilatelPrepravy(db::Database* pDB, TUcastnik& pUcastnik, qint64 pIdPrepravy);
    static void PrijemcePrepravy(db::Database* pDB, TUcastnik& pUcastnik, qint64 pIdPrepravy);
    // Every waste of every loading place of the transport; null when none.
    static std::shared_ptr<TPreOdpadList> OdpadyPrepravy(db::Database* pDB, qint64 pIdPrepravy);
    static TTypOdesilatele TypOdesilatele(db::Database* pDB, qint64 pIdPrepravy);
};

class TDopravaClass : public TDAVudad {
  public:
    // The carrier rows of the transport by ELD_PORADI_DOPRAVCE; null when none.
    static std::shared_ptr<QList<TDoprava>> DopravyPrepravy(db::Database* pDB, qint64 pIdPrepravy);
    // 1 to 5 for the SEPNO kinds, 0 for none.
    static quint16 DruhFromWS(std::optional<TDruhDopravyKod> pDruh);
    // One record per carrier in order; null for an absent or empty array.
    static std::shared_ptr<TDopravaUcastnikList> LoadFromWsResponse(
        const QList<std::shared_ptr<Dopravce8>>* pDopravci);
};

class TNakladkaClass : public TDAVudad {
  public:
    static std::shared_ptr<QList<TNakladka>> NakladkyPrepravy(db::Database* pDB, qint64 pIdPrepravy,
                                                             bool pRaditPodlePoradi);
    static std::shared_ptr<TPreOdpadList> OdpadyNakladky(db::Database* pDB, qint64 pIdNakladky,
                                                         bool pRaditPodlePoradi);
    static bool JsouZadaneNakladky(db::Database* pDB, qint64 pIdPrepravy);
    static std::shared_ptr<TUcastnikOdpadyList> LoadFromWsResponse(
        const QList<std::shared_ptr<MistoNakladky8>>* pNakladky);
};

class TPreOdpadClass : public TDAVudad {
  public:
    static bool OdpadJeVrak(const QString& pKodOdp);
    static std::shared_ptr<TPreOdpadList> LoadFromWsResponse(const QList<std::shared_ptr<Odpad8>>* pOdpady);
};

class TPripojeneDokladyClass : public TDAVudad {
  public:
    // The documents of the transport by ELK_ID; rows with missing columns are skipped.
    static std::shared_ptr<TPripojenyDokladList> Load(db::Database* pDB, qint64 pIdPrepravy);
    // One document per text, both identifiers -1; null for an absent or empty array.
    static std::shared_ptr<TPripojenyDokladList> LoadFromWSResponse(const QStringList* pDoklady);
};
