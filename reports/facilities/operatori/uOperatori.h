// uOperatori: the one-page reports of waste operators: the trader, broker and transporter
// report ("F_ODP_OZD", 2020 to 2024) and the transporter report ("F_ODP_DO", 2019 and
// 2020; the 2015 design in uHlaseniDopravci2015).
//
// Both forms read the same section 1 (the addressed authority, the reporter, who filled
// the report in) and the four activity dates of section 2 into the page's variables.
// What differs by form and edition is told by the edition descriptor.
#pragma once

#include <QString>

#include "ReportModel.h"
#include "uHlaseniEdice.h"
#include "uSekce1.h"
#include "uXmlElement.h"
#include "uZarizeniFormular.h"

enum class TOperatorFormular { OZD, DO };

// What a form and edition read and print differently.
struct TOperatorEdice {
    TOperatorFormular Formular;
    int Rok;
    // "psc" of a Czech address is an integer element (2020, 2021 of F_ODP_OZD; F_ODP_DO).
    bool PscCeleCislo;
};

// The descriptor of the form and edition; raises DAerror::Exception for a pair the
// family has no edition of.
TOperatorEdice DS_OperatorEdice(TOperatorFormular pFormular, int pRok);

// The section-1 nodes the page reads.
struct TOperatorSekce1 {
    TXmlElement Ohlasovatel;
    TXmlElement HlaseniVyplnil;
    TXmlElement IdentifikaceOhlasovatele;  // F_ODP_OZD only
};

// Fills the page: every variable emptied first, then the authority, the roles (OZD),
// the reporter, its address, who filled the report in and the activity dates. Integer
// elements ("iczujKod", "psc" where the edition has it so) are read strictly: a missing
// or non-numeric value raises DAerror::EConvertError.
void DS_VyplnOperatora(const TOperatorEdice& pEdice, const TXmlElement& pKoren, const TOperatorSekce1& pSekce1,
                       report::Report* pReport);

// "ulice popisne/orientacni", "ulice popisne", "ulice orientacni" or "ulice " (quoted,
// not trimmed).
QString DS_OperatorUlice(const TXmlElement& pAdresaCr);

// Section 1 of the operator forms: the authority and (OZD) the declared roles.
template <int Y>
class TSekce1OperatorEdice : public TSekce1Edice<Y> {
  public:
    const TXmlElement& Overovatel() const { return FOverovatel; }
    const TXmlElement& IdentifikaceOhlasovatele() const { return FIdentifikaceOhlasovatele; }

    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override {
        if (!pXmlSekce1Node) return false;
        // The year is an integer element: a missing or non-numeric one raises the
        // conversion error.
        pXmlSekce1Node.Child(QStringLiteral("rok")).IntValue();
        const bool ok = this->p_NactiZaklad(pXmlSekce1Node);
        FOverovatel = pXmlSekce1Node.Child(QStringLiteral("overovatel"));
        FIdentifikaceOhlasovatele = pXmlSekce1Node.Child(QStringLiteral("identifikaceOhlasovatele"));
        return ok;
    }
    // The base construction loads once; the own fields are then cleared and the
    // section loaded again.
    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override {
        TSekce1Edice<Y>::p_Vytvor(pXmlSekce1Node);
        FOverovatel = TXmlElement();
        FIdentifikaceOhlasovatele = TXmlElement();
        this->FOhlasovatel = TXmlElement();
        this->FHlaseniVyplnil = TXmlElement();
        this->FSekce1Nactena = p_LoadSekce1(pXmlSekce1Node);
    }

  protected:
    TXmlElement FOverovatel;
    TXmlElement FIdentifikaceOhlasovatele;
};

// Warns that section 1 could not be read ("Upozornění").
void DS_VarovaniSekce1();

// The print form of an operator report of edition Y.
template <TOperatorFormular F, int Y>
class THlaseniOperatorEdice : public THlaseniFormularZarizeni<THlaseniEdice<Y>, TSekce1OperatorEdice<Y>> {
  public:
    using TZaklad = THlaseniFormularZarizeni<THlaseniEdice<Y>, TSekce1OperatorEdice<Y>>;
    using typename TZaklad::TSekce;
    explicit THlaseniOperatorEdice(const QString& pXmlSouborCesta)
        : TZaklad(pXmlSouborCesta), m_edice(DS_OperatorEdice(F, Y)) {}

    const TOperatorEdice& Edice() const { return m_edice; }
    TSekce* GetSekce1Operatora() const { return this->SekceFormulare(); }

    bool p_ImportDat() override {
        if (!THlaseni::p_ImportDat()) return false;
        TSekce* s = GetSekce1Operatora();
        if (s && s->p_LoadSekce1(this->FXmlObjekt.Child(QStringLiteral("sekce1")))) return true;
        DS_VarovaniSekce1();
        return false;
    }

    void p_VyplnReport(report::Report* pReport) override {
        if (!pReport || !this->FXmlObjekt) return;
        TOperatorSekce1 data;
        if (const TSekce* s = GetSekce1Operatora()) {
            data.Ohlasovatel = s->Ohlasovatel();
            data.HlaseniVyplnil = s->HlaseniVyplnil();
            data.IdentifikaceOhlasovatele = s->IdentifikaceOhlasovatele();
        }
        DS_VyplnOperatora(m_edice, this->FXmlObjekt, data, pReport);
    }

  private:
    TOperatorEdice m_edice;
};
