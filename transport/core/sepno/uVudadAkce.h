// uVudadAkce: the SEPNO actions that change a transport record in SEPNO besides the
// announce (confirm, cancel, void, correct), the check before local changes are saved
// and the download of the list of an evident's transports. Each checks its own
// precondition; the call itself runs in the actions window (TOhlaseniPrepravy::OnOknoAkci).
#pragma once

#include <QList>

#include "uVudadOperace.h"

class TPotvrzeniPrepravy : public TVudadKomunikace {
  public:
    explicit TPotvrzeniPrepravy(db::DataSet* pSetHlavicka);
    TPotvrzeniPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni = nullptr);
    bool KontrolyAkce() override;
    TResultRun Run() override;
};

class TZruseniPrepravy : public TVudadKomunikace {
  public:
    TZruseniPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni = nullptr);
    bool KontrolyAkce() override;
    TResultRun Run() override;
};

class TStornoPrepravy : public TVudadKomunikace {
  public:
    TStornoPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni = nullptr);
    bool KontrolyAkce() override;
    TResultRun Run() override;
    // The replacement sheet of the record pIdPre (its Icol left to the caller).
    static TSepnoZpravaPtr GetStornoPrepravyInput(db::Database* pDb, qint64 pIdPre) {
        return TVudadKomunikace::GetStornoPrepravyInput(pDb, pIdPre);
    }
};

class TOpravaPrepravy : public TVudadKomunikace {
  public:
    explicit TOpravaPrepravy(db::DataSet* pSetHlavicka);
    TOpravaPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni = nullptr);
    bool KontrolyAkce() override;
    TResultRun Run() override;
    // The correction of the loaded record (after Kontroly).
    TSepnoZpravaPtr GetInput() const { return GetOpravaInput(FDb, FPreprava, FIcol, FIdPre); }
};

// The check before local changes of a record are saved: an announced record must agree
// with SEPNO (the actions window checks it), a record in a later state is not changed.
class TInsertOrEfitPrepravy : public TVudadKomunikace {
  public:
    TInsertOrEfitPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni = nullptr);
    TResultRun Run() override;
};

// The list of the evident's transports in SEPNO by the comparison parameters.
class TSeznamPreprav : public TVudadKomunikace {
  public:
    TSeznamPreprav(db::Database* pDb, const THromadnePorovnaniParams& pParams,
                   const TParametryPripojeni* pPripojeni = nullptr);
    bool Kontroly() override { return true; }
    TResultRun Run() override { return Run(false); }
    // pBezFormu: the actions window downloads without showing itself.
    TResultRun Run(bool pBezFormu);
    qint64 GetTestovaciIdPre() const { return FParams.TestovaciIdPre; }
    // The query of the parameters (its page left to the caller).
    TSepnoZpravaPtr GetSeznamPrepravInput() const { return TVudadKomunikace::GetSeznamPrepravInput(FParams); }

    THromadnePorovnaniParams FParams;
    QList<TSepnoZpravaPtr> FseznamPreprav;  // the downloaded PrepravaSeznam2 items
    bool FBezFormu = false;
    // The actions window in list mode: fills FseznamPreprav and sets FResultAkce; false
    // when it refused to run.
    static std::function<bool(TSeznamPreprav* pSeznam, bool pBezFormu)> OnOknoSeznamu;
};
