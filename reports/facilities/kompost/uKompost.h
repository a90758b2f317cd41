// uKompost: the composting report ("F_ODP_KOMPOST", 2021 (also 2022 files), 2023, 2024):
// section 1 of the producer type with the composting site, the quantity list and the
// list of served municipalities.
//
// The three editions read the same elements; one implementation serves them, the
// edition year chooses the year base. The quantity rows and the partners (the lists that
// grow with the report) are left out of the bound document and walked in the file
// (DS_SeznamyKompost): the partners once into their texts by index, then the rows.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "ReportModel.h"
#include "uFrxDataset.h"
#include "uHlaseniEdice.h"
#include "uSekce1.h"
#include "uSeznamyHlaseni.h"
#include "uZarizeniFormular.h"

// Section 1 ("sekceZakladniUdaje"): the reporter's other data and the site are fields of
// this class; the producer fields of the same names stay empty, so that the inherited
// filler leaves them to the print form.
template <int Y>
class TSekce1KompostEdice : public TSekce1_ODPEdice<Y> {
  public:
    const TXmlElement& OhlasovatelOstatni() const { return FOhlasovatelOstatni; }
    const TXmlElement& Provozovna() const { return FProvozovna; }

    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override {
        if (!pXmlSekce1Node) return false;
        // The year is an integer element: a missing or non-numeric one raises the
        // conversion error.
        pXmlSekce1Node.Child(QStringLiteral("rok")).IntValue();
        const bool ok = this->p_NactiZaklad(pXmlSekce1Node);
        this->FOverovatel = pXmlSekce1Node.Child(QStringLiteral("overovatel"));
        FOhlasovatelOstatni = pXmlSekce1Node.Child(QStringLiteral("ohlasovatelOstatni"));
        FProvozovna = pXmlSekce1Node.Child(QStringLiteral("provozovna"));
        this->FPoznamka = pXmlSekce1Node.Child(QStringLiteral("poznamka")).Text();
        return ok;
    }
    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override {
        FOhlasovatelOstatni = TXmlElement();
        FProvozovna = TXmlElement();
        TSekce1_ODPEdice<Y>::p_Vytvor(pXmlSekce1Node);
    }

  protected:
    TXmlElement FOhlasovatelOstatni;
    TXmlElement FProvozovna;
};

// The site and the reporter's ORP ("puvOrp", "proCislo", "proNazev", "proUlice",
// "proMisto", "proPsc", "proZuj", "proOrp").
void DS_VyplnKompostProvozovnu(const TXmlElement& pOhlasovatelOstatni, const TXmlElement& pProvozovna,
                               report::Report* pReport);
// The lists every edition walks in the file: the quantity rows and the partners of the
// quantity section.
QStringList DS_SeznamyKompost();
// The quantity table into the link, from the lists under "sekceHlaseniMnozstvi" of the
// document or walked in the file; hides "Page2" when the section has no content. A row's
// partner is the municipality of its index by the print forms' one rule of the partner
// list (TTextyPartneruHlaseni): an entry whose index cannot be read is passed over, the
// partners after it print, and the fill warns once.
void DS_VyplnKompostMnozstvi(const TSeznamyHlaseni& pSekceHlaseniMnozstvi, TfrxDBDataset* pSetMnozstvi,
                             report::Report* pReport);
// The served municipalities into the link (nothing without entries). They stay in the
// bound document: one entry a municipality of the country at most.
void DS_VyplnKompostObce(const TXmlElement& pProObce, TfrxDBDataset* pSetObce);

template <int Y>
class THlaseniKompostEdice
    : public THlaseniFormularZarizeni<THlaseniEdice_ODP_PROD<Y>, TSekce1KompostEdice<Y>> {
  public:
    using TZaklad = THlaseniFormularZarizeni<THlaseniEdice_ODP_PROD<Y>, TSekce1KompostEdice<Y>>;
    using typename TZaklad::TSekce;
    THlaseniKompostEdice(const QString& pXmlSouborCesta, TfrxDBDataset* pSetMnozstvi, TfrxDBDataset* pSetObce)
        : TZaklad(pXmlSouborCesta), m_setMnozstvi(pSetMnozstvi), m_setObce(pSetObce) {}

    // The links, once the report has loaded.
    TfrxDBDataset* SetMnozstvi() const { return this->XmlObjektNacten() ? m_setMnozstvi : nullptr; }
    TfrxDBDataset* SetObce() const { return this->XmlObjektNacten() ? m_setObce : nullptr; }

    TSekce* GetSekce1Kompost() const { return this->SekceFormulare(); }

    void p_VyplnSekci1(report::Report* pReport) override {
        if (!pReport) return;
        THlaseniEdice_ODP_PROD<Y>::p_VyplnSekci1(pReport);
        if (const TSekce* s = GetSekce1Kompost())
            DS_VyplnKompostProvozovnu(s->OhlasovatelOstatni(), s->Provozovna(), pReport);
    }

    void p_VyplnReport(report::Report* pReport) override {
        if (!pReport || !this->FXmlObjekt) return;
        THlaseni::p_VymazPromenneReportu(pReport);
        p_VyplnSekci1(pReport);
        if (SetMnozstvi() && SetObce()) {
            DS_VyplnKompostMnozstvi(this->Seznamy(this->FXmlObjekt.Child(QStringLiteral("sekceHlaseniMnozstvi"))),
                                    SetMnozstvi(), pReport);
            DS_VyplnKompostObce(
                this->FXmlObjekt.Child(QStringLiteral("sekceZakladniUdaje")).Child(QStringLiteral("proObce")),
                SetObce());
        }
    }

  protected:
    // The section object is made on the base data.
    QString p_UzelSekce1() const override { return QStringLiteral("sekceZakladniUdaje"); }
    QStringList SeznamyVeSouboru() const override { return DS_SeznamyKompost(); }

  private:
    TfrxDBDataset* m_setMnozstvi;
    TfrxDBDataset* m_setObce;
};
