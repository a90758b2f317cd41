// The delivery notes ("Dodací list / příjemka"): of the whole transport, and of one
// loading place as the supplier, printed for the current place or for every place of
// the transport in one go.
#pragma once

#include <functional>
#include <memory>

#include "uVudadTisk.h"

class TVudadTisk_DodaciList : public TVudadTisk {
  public:
    TVudadTisk_DodaciList();
    ~TVudadTisk_DodaciList() override;

    // Nothing (false) without a current transport. pUmoznitHromadnyTisk offers the
    // print over the marked transports; with a PDF path the file is written silently.
    static bool Tisk(db::DataSet* pSetHlavicka, db::DataSet* pSetDopr, bool pUmoznitHromadnyTisk,
                     const QString& pExportPdfPath = QString());

    db::DataSet* SetHlavicka() const override { return FSetHlavicka; }
    report::DataSource* SetDopravci() const override { return FDop.get(); }
    bool Proved() override;
    void PripravReport() override;
    void PoTisku() override;

  private:
    void NactiOdpady();

    std::unique_ptr<report::MemTable> FDop;
    std::unique_ptr<report::MemTable> FOdp;  // "frxDodOdp"
};

class TVudadTisk_DodaciListNakl : public TVudadTisk {
  public:
    TVudadTisk_DodaciListNakl();
    ~TVudadTisk_DodaciListNakl() override;

    // Nothing (false) without a current transport. Without pVsechnyNakl the note of the
    // current loading place of pSetNakl; with it, after the bulk question, one note per
    // loading place, the printer chosen once; the register then stands on the first
    // place. pSetOdp is the register's wastes grid data set (left as it is: the wastes
    // of the place are read by its key).
    static bool Tisk(db::DataSet* pSetHlavicka, db::DataSet* pSetNakl, db::DataSet* pSetDopr, db::DataSet* pSetOdp,
                     bool pVsechnyNakl, const QString& pExportPdfPath = QString());

    // The bulk question: the count of loading places in, the preview choice out; false
    // for "Ne". Unset: TfrmHromTiskDotaz::OpenForm.
    static std::function<bool(int pPocet, bool& pNahled)> OnHromTiskDotaz;

    db::DataSet* SetHlavicka() const override { return FSetHlavicka; }
    report::DataSource* SetDopravci() const override { return FDop.get(); }
    report::DataSource* SetNakladky() const override { return FNakl.get(); }
    bool Proved() override;
    void PripravReport() override;

  private:
    void NactiNakladku();
    void NactiOdpady();

    db::DataSet* FSetNakl = nullptr;
    bool FTiskPrijemce = false;
    std::unique_ptr<report::MemTable> FNakl;  // the current loading place, one row
    std::unique_ptr<report::MemTable> FDop;
    std::unique_ptr<report::MemTable> FOdp;   // "frxDodOdp": the wastes of the place
};
