// uVudadOperace: the SEPNO actions on a local transport record that run without the
// actions window (detail download, service test, login test) and the preconditions of
// those that change the record in SEPNO.
#pragma once

#include "uVudadMapovani.h"

// Announce: the preconditions on the record; the call itself runs in the actions window
// (OnOknoAkci).
class TOhlaseniPrepravy : public TVudadKomunikace {
  public:
    TOhlaseniPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni = nullptr);
    bool KontrolyAkce() override;
    TResultRun Run() override;
    // The actions window, installed by it: runs the action of the object, true when done.
    static std::function<bool(TVudadKomunikace* pAkce)> OnOknoAkci;
};

// Every loading place of the record has a waste; else the box and false.
bool KontrolaOdpaduNakladek(db::Database* pDb, qint64 pIdPre, bool pSilent);

class TDetailPrepravy : public TVudadKomunikace {
  public:
    TDetailPrepravy(db::Database* pDb, qint64 pIdPre, const QString& pIcol, const TParametryPripojeni* pPripojeni);
    TResultRun Run() override;
    // The downloaded record; the lists are handed over, not copied.
    void GetDetailPrepravy(TPrepravaStruct& pStruct) const { pStruct = FStazena; }
    TSepnoZpravaPtr FResponse;
    TPrepravaStruct FStazena;  // header, sender, recipient and lists as downloaded
    QString FIcolNahradni;
};

class TInfoPrepravy : public TVudadKomunikace {
  public:
    TInfoPrepravy(db::Database* pDb, const QString& pUrl);
    TResultRun Run() override;
    // Installs TDAVudad::OnInfoPrepravy (the service test of the module parameters).
    static void Instaluj();
};

class TTestPrihlasovacichUdaju : public TVudadKomunikace {
  public:
    TTestPrihlasovacichUdaju(db::Database* pDb, const QString& pUrl, const QString& pLogin, const QString& pHeslo);
    TResultRun Run() override;
};
