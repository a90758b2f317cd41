// uZarizeni: the facility report ("F_ODP_ZARIZENI", editions 2016 to 2024; 2022 files by
// the 2021 classes): page 1 with the reporter and the kind of facility, list 2, list 3a
// or list 3b, and the tables of accepted wastes and handling codes.
//
// The editions read the same elements; one implementation serves them all, the edition
// year chooses the year base (and with it the section-1 filler).
#pragma once

#include <functional>

#include <QString>

#include "ReportModel.h"
#include "uFrxDataset.h"
#include "uHlaseniEdice.h"
#include "uSekce1.h"
#include "uSeznamyHlaseni.h"
#include "uZarizeniFormular.h"

// Section 1: the addressed authority and the kind of facility besides the base fields.
template <int Y>
class TSekce1ZarizeniEdice : public TSekce1Edice<Y> {
  public:
    const TXmlElement& Overovatel() const { return FOverovatel; }
    const TXmlElement& Zarizeni() const { return FZarizeni; }

    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override {
        if (!pXmlSekce1Node) return false;
        // The year is an integer element: a missing or non-numeric one raises the
        // conversion error.
        pXmlSekce1Node.Child(QStringLiteral("rok")).IntValue();
        const bool ok = this->p_NactiZaklad(pXmlSekce1Node);
        FOverovatel = pXmlSekce1Node.Child(QStringLiteral("overovatel"));
        FZarizeni = pXmlSekce1Node.Child(QStringLiteral("zarizeni"));
        return ok;
    }
    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override {
        TSekce1Edice<Y>::p_Vytvor(pXmlSekce1Node);
        FOverovatel = TXmlElement();
        FZarizeni = TXmlElement();
        this->FSekce1Nactena = p_LoadSekce1(pXmlSekce1Node);
    }

  protected:
    TXmlElement FOverovatel;
    TXmlElement FZarizeni;
};

// "p1_koduradu" and the check box of the facility's kind on page 1.
void DS_VyplnZarizeniSekci1(const TXmlElement& pOverovatel, const TXmlElement& pZarizeni, report::Report* pReport);
// List 2 ("Page2" shown).
void DS_VyplnZarizeniSekci2(const TXmlElement& pSekce2, report::Report* pReport);
// List 3a ("Page3") or 3b ("Page4") with both tables and "Page5". "jePrvniOhlaseni" is
// read strictly: a text that is no truth value raises DAerror::EConvertError.
// pSeznamy gives the lists of an element of the section by its path from the root
// ("sekce3/katalogOdpadu"): those the form walks in the file; none: the element's own
// children in the document.
using TSeznamyZarizeni = std::function<TSeznamyHlaseni(const TXmlElement& pRodic, const QString& pCesta)>;
void DS_VyplnZarizeniSekci3(const TXmlElement& pSekce, bool pList3b, report::Report* pReport,
                            TfrxDBDataset* pSetOdpady, TfrxDBDataset* pSetNakladani,
                            const TSeznamyZarizeni& pSeznamy = {});
// The waste-catalogue and handling-code tables of a section into the links (a data set
// that no link holds any more is freed), from the catalogue's and the codes' lists (an
// element of the document converts: its children).
void DS_NaplnKatalogOdpadu(const TSeznamyHlaseni& pKatalog, TfrxDBDataset* pSet, TfrxDBDataset* pJinySet);
void DS_NaplnKodyNakladani(const TSeznamyHlaseni& pKody, TfrxDBDataset* pSet, TfrxDBDataset* pJinySet,
                           int pDelkaNazvu = 250);
// The lists of section 3 (and 3b) that the facility forms walk in the file.
QStringList DS_SeznamyZarizeni();
// Whether the head bound without them reads their lists where the form reads them: one
// section 3 and one 3b (the form prints the first of each), each with at most one catalogue
// and one list of codes. A file of a second one is bound whole as the head, its lists
// within the head's bound of elements (the walk would give the lists of both).
bool DS_HlavaZarizeniStaci(const TXmlElement& pKoren);
// A strict truth value: "true"/"false" in any case or an integer (0 false).
bool DS_StrToBool(const QString& pText);

template <int Y>
class THlaseniZarizeniEdice : public THlaseniZarizeniSadyEdice<Y, TSekce1ZarizeniEdice<Y>> {
  public:
    using TZaklad = THlaseniZarizeniSadyEdice<Y, TSekce1ZarizeniEdice<Y>>;
    using typename TZaklad::TSekce;
    using TZaklad::TZaklad;

    TSekce* GetSekce1Zarizeni() const { return this->SekceFormulare(); }

    void p_VyplnSekci1(report::Report* pReport) override {
        if (!pReport) return;
        this->p_VyplnStranu1(pReport);
        const TSekce* s = GetSekce1Zarizeni();
        DS_VyplnZarizeniSekci1(s ? s->Overovatel() : TXmlElement(), s ? s->Zarizeni() : TXmlElement(), pReport);
    }

    // Without a bound root nothing is filled.
    void p_VyplnReport(report::Report* pReport) override {
        if (!this->p_ZacniVyplnovani(pReport)) return;
        const TXmlElement& root = this->FXmlObjekt;
        const TXmlElement s2 = root.Child(QStringLiteral("sekce2"));
        if (s2.HasChildNodes()) DS_VyplnZarizeniSekci2(s2, pReport);
        const TSeznamyZarizeni seznamy = [this](const TXmlElement& pRodic, const QString& pCesta) {
            return this->SeznamyPod(pRodic, pCesta);
        };
        const TXmlElement s3 = root.Child(QStringLiteral("sekce3"));
        if (s3.HasChildNodes())
            DS_VyplnZarizeniSekci3(s3, false, pReport, this->SetZarizeniOdpady(),
                                   this->SetZarizeniNakladani(), seznamy);
        const TXmlElement s3b = root.Child(QStringLiteral("sekce3b"));
        if (s3b.HasChildNodes())
            DS_VyplnZarizeniSekci3(s3b, true, pReport, this->SetZarizeniOdpady(),
                                   this->SetZarizeniNakladani(), seznamy);
    }

  protected:
    // The catalogue and the codes walked in the file: the head alone is bound.
    QStringList SeznamyVeSouboru() const override { return DS_SeznamyZarizeni(); }
    bool HlavaStaci(const TXmlElement& pKoren) const override { return DS_HlavaZarizeniStaci(pKoren); }
};
