// uZarizeniFormular: the base of the facility and operator print forms over any year
// base: the loader that takes no empty path and makes the section object at the first
// load, and the section object as the form's own section class. A form whose tables grow
// with the report names their lists (SeznamyVeSouboru): its load binds the report's head
// without them and its fills walk them in the file one element at a time (Seznamy), so
// that a print never holds a tree of the whole file.
#pragma once

#include <QString>
#include <QStringList>

#include "ReportModel.h"
#include "uFrxDataset.h"
#include "uHlaseniEdice.h"
#include "uSekce1.h"
#include "uSeznamyHlaseni.h"

template <class TRodic, class TSekceFormulare>
class THlaseniFormularZarizeni : public TRodic {
  public:
    using TSekce = TSekceFormulare;
    using TRodic::TRodic;

    // False for an empty path; otherwise the document is loaded (its errors leave), the
    // lists of SeznamyVeSouboru left out, and, at the first load, the section object is
    // made on its section-1 element.
    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override {
        if (pXmlSouborCesta.isEmpty()) return false;
        const QStringList seznamy = SeznamyVeSouboru();
        if (seznamy.isEmpty()) {
            if (!TRodic::p_LoadXmlObject(pXmlSouborCesta)) return false;
        } else {
            m_vazba = TVazbaHlavy(seznamy);
            this->FXmlObjekt = m_vazba.Nacti(pXmlSouborCesta);
            // A head the form reads otherwise than its lists lie in the file (a second
            // section of a name whose first alone prints): the whole file is bound as the
            // head (at most DAXmlSoubor::kMaxPrvkuHlavy elements, a larger one refused).
            if (!HlavaStaci(this->FXmlObjekt)) {
                m_vazba = TVazbaHlavy();
                this->FXmlObjekt = m_vazba.Nacti(pXmlSouborCesta);
            }
        }
        if (!this->FSekce1)
            this->FSekce1 = TSekce1Zaklad::Vytvor<TSekce>(this->FXmlObjekt.Child(p_UzelSekce1()));
        return true;
    }

  protected:
    // The element the section object is made on.
    virtual QString p_UzelSekce1() const { return QStringLiteral("sekce1"); }
    // The lists of the form's tables, as paths from the root, that its fills walk in the
    // file; none (the default): the whole file is bound as the head.
    virtual QStringList SeznamyVeSouboru() const { return {}; }
    // Whether the head bound without those lists reads as the whole document would: the
    // fills then walk the lists in the file (the default: always); otherwise the whole file
    // is bound as the head.
    virtual bool HlavaStaci(const TXmlElement& /*pKoren*/) const { return true; }
    // The lists under pRodic (an element of the bound document) as the fills read them.
    TSeznamyHlaseni Seznamy(const TXmlElement& pRodic) const { return m_vazba.Seznamy(pRodic); }
    // The same for lists whose parent lies at pCestaRodice, where lists of one name lie
    // under several parents ("sekce3/katalogOdpadu", "sekce3b/katalogOdpadu").
    TSeznamyHlaseni SeznamyPod(const TXmlElement& pRodic, const QString& pCestaRodice) const {
        return m_vazba.Seznamy(pRodic, pCestaRodice);
    }

    // The section object as this form's section; another class raises the invalid-cast
    // error, no object gives nil.
    TSekce* SekceFormulare() const { return DS_SekceTypu<TSekce>(TRodic::GetSekce1()); }

  private:
    TVazbaHlavy m_vazba;
};

// A facility form over the take-back year base with the tables of accepted wastes and
// of handling codes: their links are given out once the report has loaded.
template <int Y, class TSekceFormulare>
class THlaseniZarizeniSadyEdice : public THlaseniFormularZarizeni<THlaseniEdice_ODPRZ<Y>, TSekceFormulare> {
  public:
    using TZakladFormulare = THlaseniFormularZarizeni<THlaseniEdice_ODPRZ<Y>, TSekceFormulare>;
    THlaseniZarizeniSadyEdice(const QString& pXmlSouborCesta, TfrxDBDataset* pSetOdpady,
                              TfrxDBDataset* pSetNakladani)
        : TZakladFormulare(pXmlSouborCesta), m_setOdpady(pSetOdpady), m_setNakladani(pSetNakladani) {}

    TfrxDBDataset* SetZarizeniOdpady() const { return this->XmlObjektNacten() ? m_setOdpady : nullptr; }
    TfrxDBDataset* SetZarizeniNakladani() const { return this->XmlObjektNacten() ? m_setNakladani : nullptr; }

  protected:
    // Page 1 shown and filled by the year base's section-1 filler.
    void p_VyplnStranu1(report::Report* pReport) {
        if (report::Page* p = pReport->page(1)) p->Visible = true;
        THlaseniEdice_ODPRZ<Y>::p_VyplnSekci1(pReport);
    }
    // The start of a fill: the variables cleared, every page hidden, both tables emptied
    // and section 1 filled. False (nothing done) without a report or a bound root.
    bool p_ZacniVyplnovani(report::Report* pReport) {
        if (!pReport || !this->FXmlObjekt) return false;
        THlaseni::p_VymazPromenneReportu(pReport);
        THlaseni::p_SkryjVsechnyStranyReportu(pReport);
        THlaseni::p_InicializujDatasety({SetZarizeniOdpady(), SetZarizeniNakladani()});
        this->p_VyplnSekci1(pReport);
        return true;
    }

  private:
    TfrxDBDataset* m_setOdpady;
    TfrxDBDataset* m_setNakladani;
};
