// uHlaseniEdice: the year bases of the editions 2016 to 2024 (THlaseni2016 ...
// THlaseni2024) and their two branches: _ODPRZ (take-back, packaging and facility
// forms; variables "p1_...") and _ODP_PROD (producer and composting forms). The
// branches write section 1 into the print form as report variables (quoted text
// literals; "Rok" of the producer forms is the number).
//
// The year base owns its section object (the print-form class sets FSekce1 when its
// report has loaded). One implementation serves every year; the differences between
// the editions follow the year.
#pragma once

#include <QString>
#include <memory>

#include "ReportModel.h"
#include "uHlaseni.h"
#include "uSekce1.h"

// The fillers behind p_VyplnSekci1 (the year decides the differences).
void DS_VyplnSekci1ODPRZ(int pRok, const TSekce1Zaklad* pSekce1, report::Report* pReport);
void DS_VyplnSekci1OdpProd(int pRok, const TSekce1Zaklad* pSekce1, const TSekce1ODPData* pOdp,
                           report::Report* pReport);
// "degrees° minutes' seconds''" of a coordinate element, empty parts as 0, quoted.
QString DS_NaformatujGps(const TXmlElement& pNode);

template <int Y>
class THlaseniEdice : public THlaseni {
  public:
    using THlaseni::THlaseni;

    TSekce1Edice<Y>* Sekce1() const { return GetSekce1(); }
    virtual TSekce1Edice<Y>* GetSekce1() const { return FSekce1.get(); }

    static QString p_NaformatujGps(const TXmlElement& pNode) { return DS_NaformatujGps(pNode); }
    // A quantity: p_VratCisloText with four decimals.
    static QString p_VratMnozstviText(const TXmlElement& pParentNode, const QString& pNazevNode,
                                      bool pDejDoUvozovek, const QString& pDefaultHodnota,
                                      bool pOddelujRady) requires(Y >= 2017 && Y <= 2021) {
        return p_VratCisloText(pParentNode, pNazevNode, pDejDoUvozovek, pDefaultHodnota, pOddelujRady, 4);
    }

  protected:
    std::unique_ptr<TSekce1Edice<Y>> FSekce1;
};

template <int Y>
class THlaseniEdice_ODPRZ : public THlaseniEdice<Y> {
  public:
    using THlaseniEdice<Y>::THlaseniEdice;

    virtual void p_VyplnSekci1(report::Report* pReport) {
        if (pReport) DS_VyplnSekci1ODPRZ(Y, this->Sekce1(), pReport);
    }
    // A quantity of the 2016 forms: p_VratCisloText with three decimals.
    static QString p_VratMnozstviText(const TXmlElement& pParentNode, const QString& pNazevNode,
                                      bool pDejDoUvozovek, const QString& pDefaultHodnota,
                                      bool pOddelujRady) requires(Y == 2016) {
        return THlaseni::p_VratCisloText(pParentNode, pNazevNode, pDejDoUvozovek, pDefaultHodnota,
                                         pOddelujRady, 3);
    }
};

template <int Y>
class THlaseniEdice_ODP_PROD : public THlaseniEdice<Y> {
  public:
    using THlaseniEdice<Y>::THlaseniEdice;

    // The section object as the producer section of the year; another class raises
    // DAerror::Exception (an invalid cast).
    TSekce1_ODPEdice<Y>* Sekce1() const;

    virtual void p_VyplnSekci1(report::Report* pReport) {
        if (!pReport) return;
        TSekce1_ODPEdice<Y>* s = Sekce1();
        DS_VyplnSekci1OdpProd(Y, s, s, pReport);
    }
};

// Raises the invalid-cast error of a section object of the wrong class.
[[noreturn]] void DS_ChybaTypuSekce1();
// The section object pSekce as the form's own section class T: none for none, the
// invalid-cast error for an object of another class.
template <class T, class S>
T* DS_SekceTypu(S* pSekce) {
    if (!pSekce) return nullptr;
    auto* t = dynamic_cast<T*>(pSekce);
    if (!t) DS_ChybaTypuSekce1();
    return t;
}

template <int Y>
TSekce1_ODPEdice<Y>* THlaseniEdice_ODP_PROD<Y>::Sekce1() const {
    return DS_SekceTypu<TSekce1_ODPEdice<Y>>(THlaseniEdice<Y>::Sekce1());
}

#define DS_HLASENI_ROKU(Y)                              \
    using THlaseni##Y = THlaseniEdice<Y>;               \
    using THlaseni##Y##_ODPRZ = THlaseniEdice_ODPRZ<Y>; \
    using THlaseni##Y##_ODP_PROD = THlaseniEdice_ODP_PROD<Y>;
DS_HLASENI_ROKU(2016)
DS_HLASENI_ROKU(2017)
DS_HLASENI_ROKU(2018)
DS_HLASENI_ROKU(2019)
DS_HLASENI_ROKU(2020)
DS_HLASENI_ROKU(2021)
DS_HLASENI_ROKU(2023)
DS_HLASENI_ROKU(2024)
#undef DS_HLASENI_ROKU
