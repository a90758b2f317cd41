// The notification sheet of one transport ("Ohlašovací list pro přepravu nebezpečných
// odpadů po území ČR"): printed, previewed, printed over the marked transports, or
// written silently to a PDF file for mail and SEPNO.
#pragma once

#include <memory>

#include "uVudadTisk.h"

class QWidget;

class TVudadTisk_OhlasovaciList : public TVudadTisk {
  public:
    TVudadTisk_OhlasovaciList();
    ~TVudadTisk_OhlasovaciList() override;

    // The register's entry: its header and carriers data sets, its loading-places and
    // wastes grids (their data sets are read, not moved). False at once without a
    // current transport; with a PDF path the file is written without any dialog and
    // true means it is there.
    static bool Tisk(db::DataSet* pSetHlavicka, db::DataSet* pSetDopr, QWidget* pGrdNakl, QWidget* pGrdOdp,
                     const QString& pExportPdfPath);
    // The same over data sets: the loading places in the order pSetNakl shows them
    // (nullptr: by their key).
    static bool Tisk(db::DataSet* pSetHlavicka, db::DataSet* pSetDopr, db::DataSet* pSetNakl,
                     const QString& pExportPdfPath);

    db::DataSet* SetHlavicka() const override { return FSetHlavicka; }
    report::DataSource* SetDopravci() const override { return FDop.get(); }
    bool Proved() override;
    void PripravReport() override;

  private:
    void NactiNakladky();
    void NactiOdpady();

    db::DataSet* FSetNakl = nullptr;  // the register's loading places (their order)
    std::unique_ptr<report::MemTable> FNakl;
    std::unique_ptr<report::MemTable> FDop;
    std::unique_ptr<report::MemTable> FOdp;
};
