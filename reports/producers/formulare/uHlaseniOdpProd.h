// uHlaseniOdpProd: the print-form classes of the three producer reports, one
// implementation per form with the edition year as its parameter; the classes of each
// edition (THlaseniF_ODP_PROD_2024 ...) and their section-1 classes are named in the
// units uHlaseni_ODP_PROD_<Y>, uHlaseni_ODP_PROD_AV_<Y> and uHlaseni_ODP_PROD_EL_<Y>.
//
// A form object is made by Create(path, tables ...): the report is bound during the
// construction, and when it was bound the section-1 object is built on its "sekce1" and
// the report-table components are kept (referenced, the data module owns them). The
// section-1 object and the documents of both bindings go with the form object.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <type_traits>

#include "uEdiceOdpProd.h"
#include "uHlaseniEdice.h"
#include "uSekce1.h"
#include "uSeznamyHlaseni.h"
#include "uTabulkaOdp.h"
#include "uVyplnOdpProd.h"

// --- Section-1 classes ----------------------------------------------------------

// The load shared by the section classes: the year must be a whole number (else the
// conversion error leaves the construction), then the elements of the section.
template <class TBase>
class TSekce1_ODP_PRODZaklad : public TBase {
  public:
    const TXmlElement& OverovatelOstatni() const { return FOverovatelOstatni; }
    const TXmlElement& ProvozovnaOstatni() const { return FProvozovnaOstatni; }

    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override {
        FOverovatelOstatni = TXmlElement();
        FProvozovnaOstatni = TXmlElement();
        TBase::p_Vytvor(pXmlSekce1Node);
    }

  protected:
    bool p_NactiSpolecne(const TXmlElement& pNode) {
        if (!pNode) return false;
        pNode.Child(QStringLiteral("rok")).IntValue();
        this->p_NactiZaklad(pNode);
        this->p_NactiODP(pNode);
        FOverovatelOstatni = pNode.Child(QStringLiteral("overovatelOstatni"));
        FProvozovnaOstatni = pNode.Child(QStringLiteral("provozovnaOstatni"));
        return true;
    }

    TXmlElement FOverovatelOstatni;
    TXmlElement FProvozovnaOstatni;
};

template <int Y>
class TSekce1_ODP_PRODEdice : public TSekce1_ODP_PRODZaklad<TSekce1_ODPEdice<Y>> {
  public:
    bool p_LoadSekce1(const TXmlElement& pNode) override { return this->p_NactiSpolecne(pNode); }
};

// The vehicle and equipment sections: from 2017 the establishment goes into the field of
// the vehicle-and-equipment base; in 2016 into the producer field.
template <int Y>
using TSekce1_ODP_AV_ELBase = std::conditional_t<(Y >= 2017), TSekce1_ODP_AV_ELEdice<Y>, TSekce1_ODPEdice<Y>>;

template <int Y>
class TSekce1_ODP_PROD_AVELEdice : public TSekce1_ODP_PRODZaklad<TSekce1_ODP_AV_ELBase<Y>> {
  public:
    bool p_LoadSekce1(const TXmlElement& pNode) override {
        if (!this->p_NactiSpolecne(pNode)) return false;
        if constexpr (Y >= 2017) {
            this->TSekce1ODPData::FProvozovna = TXmlElement();
            this->FProvozovna = pNode.Child(QStringLiteral("provozovna"));
        }
        return true;
    }
    // The establishment of the form, wherever the edition keeps it.
    const TXmlElement& ProvozovnaZarizeni() const { return this->FProvozovna; }
};

template <int Y>
class TSekce1_ODP_PROD_AVEdice : public TSekce1_ODP_PROD_AVELEdice<Y> {};
template <int Y>
class TSekce1_ODP_PROD_ELEdice : public TSekce1_ODP_PROD_AVELEdice<Y> {};

// --- Form classes ---------------------------------------------------------------

// What the three forms share: binding under the form's root, the section-1 object.
// The lists of section 2 (pSeznamy: the wastes and the partners) are not part of the
// bound document: the fill of the balance tables walks them in the file one element at a
// time (Seznamy()), so that the print of a report holds its head and its tables, never a
// tree of the whole file.
template <int Y, class TSekce>
class THlaseniOdpProdZaklad : public THlaseniEdice_ODP_PROD<Y> {
  public:
    THlaseniOdpProdZaklad(const QString& pXmlSouborCesta, const char* pKod, const QStringList& pSeznamy)
        : THlaseniEdice_ODP_PROD<Y>(pXmlSouborCesta), m_kod(QString::fromLatin1(pKod)), m_vazba(pSeznamy) {}

    // Binds the report file, its lists left out: false for an empty path; a file that
    // cannot be read or parsed, or the root of another form, raises.
    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override {
        if (pXmlSouborCesta.isEmpty()) return false;
        this->FXmlObjekt = m_vazba.Nacti(pXmlSouborCesta);
        DS_OverKorenHlaseni(this->FXmlObjekt, m_kod, pXmlSouborCesta);
        return true;
    }
    // Section 2 with its lists, from the document and the file bound.
    TSeznamyHlaseni Seznamy() const { return m_vazba.Seznamy(Sekce("sekce2")); }
    QString GetVerze() const override { return this->FXmlObjekt ? THlaseniBasic::GetVerze() : QString(); }
    QString GetRevize() const override { return this->FXmlObjekt ? THlaseniBasic::GetRevize() : QString(); }

    // The form's own section-1 object (none when the report was not bound).
    TSekce* GetSekce1() const override { return static_cast<TSekce*>(this->FSekce1.get()); }
    // The root's child of that name (an empty one when the report lacks it).
    TXmlElement Sekce(const char* pNazev) const {
        return this->FXmlObjekt.Child(QString::fromLatin1(pNazev));
    }

  protected:
    // The construction's second step, once the report is bound.
    bool p_VytvorSekci1() {
        if (!this->FXmlObjektNacten) return false;
        this->FSekce1 = TSekce1Zaklad::Vytvor<TSekce>(this->FXmlObjekt.Child(QStringLiteral("sekce1")));
        return true;
    }
    bool p_LzeVyplnit(report::Report* pReport) const {
        return pReport && this->FXmlObjektNacten && this->FXmlObjekt && this->FSekce1;
    }

  private:
    QString m_kod;
    TVazbaHlavy m_vazba;
};

// "F_ODP_PROD": the waste production and handling report.
template <int Y>
class THlaseniF_ODP_PRODEdice : public THlaseniOdpProdZaklad<Y, TSekce1_ODP_PRODEdice<Y>> {
    using Zaklad = THlaseniOdpProdZaklad<Y, TSekce1_ODP_PRODEdice<Y>>;

  public:
    // The construction proper; Create also builds the section-1 object.
    THlaseniF_ODP_PRODEdice(const QString& pXmlSouborCesta, TfrxDBDataset* pOdpProdDataSet,
                            TfrxDBDataset* pOdpProdDataSetKaly)
        : Zaklad(pXmlSouborCesta, "F_ODP_PROD", {QStringLiteral("sekce2/odpadSeq"), QStringLiteral("sekce2/partnerSeq")}),
          m_set(pOdpProdDataSet),
          m_kaly(pOdpProdDataSetKaly) {}

    static std::unique_ptr<THlaseniF_ODP_PRODEdice> Create(const QString& pXmlSouborCesta,
                                                           TfrxDBDataset* pOdpProdDataSet,
                                                           TfrxDBDataset* pOdpProdDataSetKaly = nullptr) {
        auto p = THlaseniBasic::Vytvor<THlaseniF_ODP_PRODEdice>(pXmlSouborCesta, pOdpProdDataSet,
                                                                pOdpProdDataSetKaly);
        if (p->p_VytvorSekci1()) {
            p->FOdpProdDataSet = p->m_set;
            if (Edice().TabulkaKalu) p->FOdpProdDataSetKaly = p->m_kaly;
        }
        return p;
    }
    static const TEdiceOdpProd& Edice() { return DS_EdiceOdpProd(Y); }

    TfrxDBDataset* OdpProdDataSet() const { return FOdpProdDataSet; }
    TfrxDBDataset* OdpProdDataSetKaly() const { return FOdpProdDataSetKaly; }

    void p_VyplnReport(report::Report* pReport) override {
        if (!this->p_LzeVyplnit(pReport)) return;
        const TEdiceOdpProd& e = Edice();
        THlaseni::p_VymazPromenneReportu(pReport);
        QList<TfrxDBDataset*> sets{FOdpProdDataSet};
        if (e.TabulkaKalu) sets << FOdpProdDataSetKaly;
        THlaseni::p_InicializujDatasety(sets);
        if (e.Sekce1Straz) {
            try {
                p_VyplnSekci1(pReport);
            } catch (...) {
                DS_ZobrazChybuOhlasovatele();
            }
        } else {
            p_VyplnSekci1(pReport);
        }
        if (FOdpProdDataSet) p_VyplnSekci2(pReport, this->Seznamy(), FOdpProdDataSet);
        p_VyplnSekci3(pReport, this->Sekce("sekce3"), FOdpProdDataSetKaly);
        p_VyplnSekci4(pReport, this->Sekce("sekce4"),
                      e.Sekce4Nulove ? this->Sekce("sekce4Nulove") : TXmlElement());
        p_VyplnSekci5(pReport, this->Sekce("sekce5"));
    }

    void p_VyplnSekci1(report::Report* pReport) override {
        THlaseniEdice_ODP_PROD<Y>::p_VyplnSekci1(pReport);
        if (const auto* s = this->GetSekce1())
            DS_VyplnSekci1OdpProdOstatni(Edice(), pReport, s->ProvozovnaOstatni(), this->FXmlCesta);
    }
    void p_VyplnSekci2(report::Report* pReport, const TSeznamyHlaseni& pSekce2, TfrxDBDataset* pDataSet) {
        DS_VyplnSekci2OdpProd(Edice(), pReport, pSekce2, pDataSet, komponenty());
    }
    void p_VyplnSekci3(report::Report* pReport, const TXmlElement& pSekce3, TfrxDBDataset* pDataSetKaly) {
        DS_VyplnSekci3OdpProd(Edice(), pReport, pSekce3, pDataSetKaly, komponenty());
    }
    void p_VyplnSekci4(report::Report* pReport, const TXmlElement& pSekce4,
                       const TXmlElement& pSekce4Nulove) {
        DS_VyplnSekci4OdpProd(Edice(), pReport, pSekce4, pSekce4Nulove);
    }
    void p_VyplnSekci5(report::Report* pReport, const TXmlElement& pSekce5) {
        DS_VyplnSekci5OdpProd(pReport, pSekce5);
    }

  private:
    QList<TfrxDBDataset*> komponenty() const { return {FOdpProdDataSet, FOdpProdDataSetKaly}; }

    TfrxDBDataset* m_set;
    TfrxDBDataset* m_kaly;
    TfrxDBDataset* FOdpProdDataSet = nullptr;
    TfrxDBDataset* FOdpProdDataSetKaly = nullptr;
};

// "F_ODP_PROD_AV": the report of a processor of end-of-life vehicles.
template <int Y>
class THlaseniF_ODP_PROD_AVEdice : public THlaseniOdpProdZaklad<Y, TSekce1_ODP_PROD_AVEdice<Y>> {
    using Zaklad = THlaseniOdpProdZaklad<Y, TSekce1_ODP_PROD_AVEdice<Y>>;

  public:
    THlaseniF_ODP_PROD_AVEdice(const QString& pXmlSouborCesta, TfrxDBDataset* pOdpProdDataSet,
                               TfrxDBDataset* pOdpProdAvDataSet)
        : Zaklad(pXmlSouborCesta, "F_ODP_PROD_AV",
                 {QStringLiteral("sekce2/odpadList2Seq"), QStringLiteral("sekce2/odpadList3Seq"),
                  QStringLiteral("sekce2/partnerSeq")}),
          m_set(pOdpProdDataSet),
          m_av(pOdpProdAvDataSet) {}

    static std::unique_ptr<THlaseniF_ODP_PROD_AVEdice> Create(const QString& pXmlSouborCesta,
                                                              TfrxDBDataset* pOdpProdDataSet,
                                                              TfrxDBDataset* pOdpProdAvDataSet) {
        auto p = THlaseniBasic::Vytvor<THlaseniF_ODP_PROD_AVEdice>(pXmlSouborCesta, pOdpProdDataSet,
                                                                   pOdpProdAvDataSet);
        if (p->p_VytvorSekci1()) {
            p->FOdpProdDataSet = p->m_set;
            p->FOdpProdAvDataSet = p->m_av;
        }
        return p;
    }
    static const TEdiceOdpProdAvEl& Edice() { return DS_EdiceOdpProdAv(Y); }

    void p_VyplnReport(report::Report* pReport) override {
        if (!this->p_LzeVyplnit(pReport)) return;
        THlaseni::p_VymazPromenneReportu(pReport);
        THlaseni::p_InicializujDatasety({FOdpProdDataSet, FOdpProdAvDataSet});
        p_VyplnSekci1(pReport);
        if (FOdpProdDataSet && FOdpProdAvDataSet)
            p_VyplnSekci2(pReport, this->Seznamy(), FOdpProdDataSet, FOdpProdAvDataSet);
        p_VyplnSekci4(pReport, this->Sekce("sekce4"));
        p_VyplnSekci5(pReport, this->Sekce("sekce5"));
    }

    void p_VyplnSekci1(report::Report* pReport) override {
        THlaseniEdice_ODP_PROD<Y>::p_VyplnSekci1(pReport);
        const auto* s = this->GetSekce1();
        if (!s) return;
        if (Edice().VlastniProvozovna) DS_VyplnProvozovnuAvEl(Edice(), pReport, s->ProvozovnaZarizeni());
        if (s->ProvozovnaOstatni())
            DS_VyplnPovoleni(pReport, s->ProvozovnaOstatni(), Edice().SkupinaPovoleniBezChyb);
    }
    void p_VyplnSekci2(report::Report* pReport, const TSeznamyHlaseni& pSekce2, TfrxDBDataset* pOdpProdDataSet,
                       TfrxDBDataset* pOdpProdAvDataSet) {
        DS_VyplnSekci2OdpProdAv(Edice(), pReport, pSekce2, pOdpProdDataSet, pOdpProdAvDataSet,
                                {FOdpProdDataSet, FOdpProdAvDataSet});
    }
    void p_VyplnSekci4(report::Report* pReport, const TXmlElement& pSekce4) {
        DS_VyplnSekci4OdpProdAv(pReport, pSekce4);
    }
    void p_VyplnSekci5(report::Report* pReport, const TXmlElement& pSekce5) {
        DS_VyplnSekci5OdpProdAv(pReport, pSekce5);
    }
    static QString p_VratMnozstvi(const TXmlElement& pNode, const QString& pNazev, bool pDejDoUvozovek,
                                  const QString& pDefault, bool pOddelujRady) {
        return DS_VratMnozstviAv(pNode, pNazev, pDejDoUvozovek, pDefault, pOddelujRady);
    }

  private:
    TfrxDBDataset* m_set;
    TfrxDBDataset* m_av;
    TfrxDBDataset* FOdpProdDataSet = nullptr;
    TfrxDBDataset* FOdpProdAvDataSet = nullptr;
};

// "F_ODP_PROD_EL": the report of a processor of waste electrical equipment.
template <int Y>
class THlaseniF_ODP_PROD_ELEdice : public THlaseniOdpProdZaklad<Y, TSekce1_ODP_PROD_ELEdice<Y>> {
    using Zaklad = THlaseniOdpProdZaklad<Y, TSekce1_ODP_PROD_ELEdice<Y>>;

  public:
    THlaseniF_ODP_PROD_ELEdice(const QString& pXmlSouborCesta, TfrxDBDataset* pOdpProdDataSet)
        : Zaklad(pXmlSouborCesta, "F_ODP_PROD_EL", {QStringLiteral("sekce2/odpadSeq"), QStringLiteral("sekce2/partnerSeq")}),
          m_set(pOdpProdDataSet) {}

    static std::unique_ptr<THlaseniF_ODP_PROD_ELEdice> Create(const QString& pXmlSouborCesta,
                                                              TfrxDBDataset* pOdpProdDataSet) {
        auto p = THlaseniBasic::Vytvor<THlaseniF_ODP_PROD_ELEdice>(pXmlSouborCesta, pOdpProdDataSet);
        if (p->p_VytvorSekci1()) p->FOdpProdDataSet = p->m_set;
        return p;
    }
    static const TEdiceOdpProdAvEl& Edice() { return DS_EdiceOdpProdEl(Y); }

    void p_VyplnReport(report::Report* pReport) override {
        if (!this->p_LzeVyplnit(pReport)) return;
        THlaseni::p_VymazPromenneReportu(pReport);
        THlaseni::p_InicializujDatasety({FOdpProdDataSet});
        p_VyplnSekci1(pReport);
        if (FOdpProdDataSet) p_VyplnSekci2(pReport, this->Seznamy(), FOdpProdDataSet);
    }

    void p_VyplnSekci1(report::Report* pReport) override {
        THlaseniEdice_ODP_PROD<Y>::p_VyplnSekci1(pReport);
        const auto* s = this->GetSekce1();
        if (s && Edice().VlastniProvozovna) DS_VyplnProvozovnuAvEl(Edice(), pReport, s->ProvozovnaZarizeni());
    }
    void p_VyplnSekci2(report::Report* pReport, const TSeznamyHlaseni& pSekce2, TfrxDBDataset* pDataSet) {
        DS_VyplnSekci2OdpProdEl(Edice(), pReport, pSekce2, pDataSet, {FOdpProdDataSet});
    }

  private:
    TfrxDBDataset* m_set;
    TfrxDBDataset* FOdpProdDataSet = nullptr;
};
