// uZarizeni541: the facility report under act 541/2020 ("F_ODP_ZARIZENI_541_2020",
// editions 2020, 2021 (also 2022 files), 2023, 2024): page 1 with the facility's
// identification and kind, list 2 (facilities under a permit), list 3 (facilities under
// the exemption and small facilities) and the two tables.
//
// One implementation; the edition descriptor tells the one difference (the 2021 edition
// reads "zarizeniPodporeneOpzp" as a whole number).
#pragma once

#include <QString>

#include "ReportModel.h"
#include "uFrxDataset.h"
#include "uHlaseniEdice.h"
#include "uSekce1.h"
#include "uZarizeni.h"
#include "uZarizeniFormular.h"

struct TZarizeni541Edice {
    int Rok;
    // "zarizeniPodporeneOpzp" is a whole number (shown when 1), not a truth value.
    bool OpzpCeleCislo;
};

TZarizeni541Edice DS_Zarizeni541Edice(int pRok);
// Reads "zarizeniPodporeneOpzp" strictly: DAerror::EConvertError when it is missing or no
// value of the edition's kind.
bool DS_Zarizeni541Opzp(const TZarizeni541Edice& pEdice, const TXmlElement& pSekce1);

template <int Y>
class TSekce1Zarizeni541Edice : public TSekce1Edice<Y> {
  public:
    const TXmlElement& Overovatel() const { return FOverovatel; }
    const TXmlElement& Zarizeni() const { return FZarizeni; }
    bool ZarizeniPodporeneOpzp() const { return FZarizeniPodporeneOpzp; }

    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override {
        if (!pXmlSekce1Node) return false;
        // The year is an integer element: a missing or non-numeric one raises the
        // conversion error.
        pXmlSekce1Node.Child(QStringLiteral("rok")).IntValue();
        const bool ok = this->p_NactiZaklad(pXmlSekce1Node);
        FOverovatel = pXmlSekce1Node.Child(QStringLiteral("overovatel"));
        FZarizeni = pXmlSekce1Node.Child(QStringLiteral("zarizeni"));
        FZarizeniPodporeneOpzp = DS_Zarizeni541Opzp(DS_Zarizeni541Edice(Y), pXmlSekce1Node);
        return ok;
    }
    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override {
        TSekce1Edice<Y>::p_Vytvor(pXmlSekce1Node);
        FOverovatel = TXmlElement();
        FZarizeni = TXmlElement();
        FZarizeniPodporeneOpzp = false;
        this->FSekce1Nactena = p_LoadSekce1(pXmlSekce1Node);
    }

  protected:
    TXmlElement FOverovatel;
    TXmlElement FZarizeni;
    bool FZarizeniPodporeneOpzp = false;
};

// Page 1 beyond the inherited section-1 filler: the authority, the identification memos,
// "memZarOpzp" and the twelve kinds. A memo the template lacks is skipped.
void DS_VyplnZarizeni541Sekci1(const TXmlElement& pOverovatel, const TXmlElement& pZarizeni, bool pOpzp,
                               report::Report* pReport);
void DS_VyplnZarizeni541Sekci2(const TXmlElement& pSekce2, report::Report* pReport);
// pSeznamy as DS_VyplnZarizeniSekci3's (the lists of section 3 the form walks in the file).
void DS_VyplnZarizeni541Sekci3(const TXmlElement& pSekce3, report::Report* pReport, TfrxDBDataset* pSetOdpady,
                               TfrxDBDataset* pSetNakladani, const TSeznamyZarizeni& pSeznamy = {});

template <int Y>
class THlaseniZarizeni541Edice : public THlaseniZarizeniSadyEdice<Y, TSekce1Zarizeni541Edice<Y>> {
  public:
    using TZaklad = THlaseniZarizeniSadyEdice<Y, TSekce1Zarizeni541Edice<Y>>;
    using typename TZaklad::TSekce;
    using TZaklad::TZaklad;

    TSekce* GetSekce1Zarizeni() const { return this->SekceFormulare(); }

    void p_VyplnSekci1(report::Report* pReport) override {
        if (!pReport) return;
        this->p_VyplnStranu1(pReport);
        const TSekce* s = GetSekce1Zarizeni();
        DS_VyplnZarizeni541Sekci1(s ? s->Overovatel() : TXmlElement(), s ? s->Zarizeni() : TXmlElement(),
                                  s && s->ZarizeniPodporeneOpzp(), pReport);
    }

    // Without a bound root nothing is filled.
    void p_VyplnReport(report::Report* pReport) override {
        if (!this->p_ZacniVyplnovani(pReport)) return;
        const TXmlElement s2 = this->FXmlObjekt.Child(QStringLiteral("sekce2"));
        if (s2.HasChildNodes()) DS_VyplnZarizeni541Sekci2(s2, pReport);
        const TXmlElement s3 = this->FXmlObjekt.Child(QStringLiteral("sekce3"));
        if (s3.HasChildNodes())
            DS_VyplnZarizeni541Sekci3(s3, pReport, this->SetZarizeniOdpady(), this->SetZarizeniNakladani(),
                                      [this](const TXmlElement& pRodic, const QString& pCesta) {
                                          return this->SeznamyPod(pRodic, pCesta);
                                      });
    }

  protected:
    // The catalogue and the codes walked in the file: the head alone is bound.
    QStringList SeznamyVeSouboru() const override { return DS_SeznamyZarizeni(); }
    bool HlavaStaci(const TXmlElement& pKoren) const override { return DS_HlavaZarizeniStaci(pKoren); }
};
