// uSekce1: section 1 ("sekce1") of the reports of the editions 2016 to 2024.
//
// A section object keeps views of the elements of the loaded report (the year and the
// note are copied), so it is valid while that document lives. The classes of each
// edition carry the edition's year in their names (TSekce1_2021, TSekce1_ODP_2021 ...);
// they are one implementation with the year as a parameter. The print forms derive a
// section class of their own for each form and year and supply its loader; a section
// object is made by TSekce1Zaklad::Vytvor<T>(node, ...), which runs the construction
// steps with the loader of the most derived class.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>

#include "uXmlElement.h"

class TSekce1Zaklad {
  public:
    explicit TSekce1Zaklad(int pEdice) : m_edice(pEdice) {}
    virtual ~TSekce1Zaklad();
    TSekce1Zaklad(const TSekce1Zaklad&) = delete;
    TSekce1Zaklad& operator=(const TSekce1Zaklad&) = delete;

    // Makes T (further constructor arguments after the node) and runs its construction
    // on the node.
    template <class T, class... A>
    static std::unique_ptr<T> Vytvor(const TXmlElement& pXmlSekce1Node, A&&... a) {
        auto p = std::make_unique<T>(std::forward<A>(a)...);
        p->p_Vytvor(pXmlSekce1Node);
        return p;
    }

    int Edice() const { return m_edice; }
    const TXmlElement& RadneDoplneneHlaseni() const { return FRadneDoplneneHlaseni; }
    std::uint32_t Rok() const { return FRok; }
    const TXmlElement& Ohlasovatel() const { return FOhlasovatel; }
    const TXmlElement& HlaseniVyplnil() const { return FHlaseniVyplnil; }
    bool Sekce1Nactena() const { return FSekce1Nactena; }

    // The loader of the form's section class: stores the views of the section's
    // children; true when the section was read.
    virtual bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) = 0;

    // The construction steps: clears the fields and runs the loader.
    virtual void p_Vytvor(const TXmlElement& pXmlSekce1Node);

  protected:
    // For loaders: "radneDoplneneHlaseni", "ohlasovatel", "hlaseniVyplnil" and the value
    // of "rok" as the binding gives them; false when the year is no number.
    bool p_NactiZaklad(const TXmlElement& pXmlSekce1Node);

    TXmlElement FRadneDoplneneHlaseni;
    std::uint32_t FRok = 0;
    TXmlElement FOhlasovatel;
    TXmlElement FHlaseniVyplnil;
    bool FSekce1Nactena = false;

  private:
    int m_edice;
};

// The further fields of the producer-type sections.
class TSekce1ODPData {
  public:
    const TXmlElement& Overovatel() const { return FOverovatel; }
    const TXmlElement& OhlasovatelOstatni() const { return FOhlasovatelOstatni; }
    const TXmlElement& Provozovna() const { return FProvozovna; }
    const QString& Poznamka() const { return FPoznamka; }

  protected:
    void p_VymazODP();
    // For loaders: "overovatel", "ohlasovatelOstatni", "provozovna" and the text of
    // "poznamka" as the binding gives them.
    void p_NactiODP(const TXmlElement& pXmlSekce1Node);

    TXmlElement FOverovatel;
    TXmlElement FOhlasovatelOstatni;
    TXmlElement FProvozovna;
    QString FPoznamka;
};

// "doplnene" of a section: a supplementary report and the number of the regular one.
bool DS_DoplneneHlaseni(const TXmlElement& pRadneDoplneneHlaseni);
QString DS_EvidCisloRadnehoHlaseni(const TXmlElement& pRadneDoplneneHlaseni);

template <int Y>
class TSekce1Edice : public TSekce1Zaklad {
  public:
    TSekce1Edice() : TSekce1Zaklad(Y) {}
};

template <int Y>
class TSekce1_ODPRZEdice : public TSekce1Edice<Y> {
  public:
    bool DoplneneHlaseni() const { return DS_DoplneneHlaseni(this->FRadneDoplneneHlaseni); }
    QString EvidCisloRadnehoHlaseni() const {
        return DS_EvidCisloRadnehoHlaseni(this->FRadneDoplneneHlaseni);
    }
};

template <int Y>
class TSekce1_ODPEdice : public TSekce1Edice<Y>, public TSekce1ODPData {
  public:
    // The construction of the section class, then its producer fields cleared and the
    // loader run once more.
    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override {
        TSekce1Edice<Y>::p_Vytvor(pXmlSekce1Node);
        p_VymazODP();
        this->FSekce1Nactena = this->p_LoadSekce1(pXmlSekce1Node);
    }
    using TSekce1ODPData::Provozovna;
};

// The vehicle and electrical-equipment producer sections (2017 on): their smaller
// establishment element hides the inherited one, which stays empty.
template <int Y>
class TSekce1_ODP_AV_ELEdice : public TSekce1_ODPEdice<Y> {
  public:
    const TXmlElement& Provozovna() const { return FProvozovna; }

  protected:
    TXmlElement FProvozovna;
};

#define DS_SEKCE1_ROKU(Y)                \
    using TSekce1_##Y = TSekce1Edice<Y>; \
    using TSekce1_ODP_##Y = TSekce1_ODPEdice<Y>;
DS_SEKCE1_ROKU(2016)
DS_SEKCE1_ROKU(2017)
DS_SEKCE1_ROKU(2018)
DS_SEKCE1_ROKU(2019)
DS_SEKCE1_ROKU(2020)
DS_SEKCE1_ROKU(2021)
DS_SEKCE1_ROKU(2023)
DS_SEKCE1_ROKU(2024)
#undef DS_SEKCE1_ROKU
using TSekce1_ODPRZ_2016 = TSekce1_ODPRZEdice<2016>;
using TSekce1_ODPRZ_2017 = TSekce1_ODPRZEdice<2017>;
using TSekce1_ODPRZ_2018 = TSekce1_ODPRZEdice<2018>;
using TSekce1_ODPRZ_2019 = TSekce1_ODPRZEdice<2019>;
using TSekce1_ODPRZ_2020 = TSekce1_ODPRZEdice<2020>;
using TSekce1_ODPRZ_2021 = TSekce1_ODPRZEdice<2021>;
using TSekce1_ODP_AV_EL_2017 = TSekce1_ODP_AV_ELEdice<2017>;
using TSekce1_ODP_AV_EL_2018 = TSekce1_ODP_AV_ELEdice<2018>;
using TSekce1_ODP_AV_EL_2019 = TSekce1_ODP_AV_ELEdice<2019>;
using TSekce1_ODP_AV_EL_2020 = TSekce1_ODP_AV_ELEdice<2020>;
using TSekce1_ODP_AV_EL_2021 = TSekce1_ODP_AV_ELEdice<2021>;
using TSekce1_ODP_AV_EL_2023 = TSekce1_ODP_AV_ELEdice<2023>;
using TSekce1_ODP_AV_EL_2024 = TSekce1_ODP_AV_ELEdice<2024>;
