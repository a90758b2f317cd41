// The transport document under the ADR agreement ("Přepravní doklad podle platné dohody
// ADR") of one transport: its dangerous goods with UN number, official name, labels,
// packing group, tunnel code, packaging and quantity, the carriers with the small-
// quantity rule, also for an empty uncleaned container and in the variant of the
// installation whose own subject stands for every participant.
#pragma once

#include <memory>

#include "DAdbtlm.h"
#include "uVudadTisk.h"

class TPodlimitniPreprava;

class TVudadTisk_PrepravniDoklad : public TVudadTisk {
  public:
    TVudadTisk_PrepravniDoklad();
    ~TVudadTisk_PrepravniDoklad() override;

    // Nothing (false) without a current transport; for an empty container the wording
    // is settled first, and cancelling there prints nothing.
    static bool Tisk(db::DataSet* pSetHlavicka, db::DataSet* pSetDop, bool pPrazdnyKontejner,
                     const QString& pExportPdfPath = QString());
    static bool TiskSarnik(db::DataSet* pSetHlavicka, db::DataSet* pSetDop, bool pPrazdnyKontejner,
                           const QString& pExportPdfPath = QString());

    // Installation settings of the fixed subject (HKEY_LOCAL_MACHINE
    // "\Software\TOLMARK\Vudad": "SarnikIco", "SarnikKodPro", "SarnikNuts5").
    static bool NajdiPevnySubjekt(db::Database* pDB, DAdbtlm::TSubjekt& pSubjekt);

    db::DataSet* SetHlavicka() const override { return FSetHlavicka; }
    report::DataSource* SetDopravci() const override { return FDop.get(); }
    bool Proved() override;
    void PripravReport() override;

    // The calculated texts of one ADR row.
    static QString Predmet(const QString& pUnCislo, bool pPrazdnyKontejner);
    static QString Mnozstvi(const QVariant& pTuny, const QVariant& pKusy, const QVariant& pLitruCelkem);

  private:
    static bool Vstup(db::DataSet* pSetHlavicka, db::DataSet* pSetDop, bool pPrazdnyKontejner, bool pSarnik,
                      const QString& pExportPdfPath);
    static bool TextPrazdnehoKontejneru(QString& pText);
    void NactiRadkyAdr();
    void Podlimitni();

    bool FPrazdnyKontejner = false;
    QString FPrazdnyKontejnerText;
    bool FSarnik = false;
    DAdbtlm::TSubjekt FPevnySubjekt;
    bool FPodlimitniSilnice = true;  // memPodlimitni shown on road carrier rows
    std::unique_ptr<TPodlimitniPreprava> FPodlimitni;
    std::unique_ptr<report::MemTable> FDop;
    std::unique_ptr<report::MemTable> FAdr;
};
