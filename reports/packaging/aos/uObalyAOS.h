// uObalyAOS: the statement of an authorised packaging company ("F_OBL_AOS", editions 2017
// to 2020): section 1 with the period, list 1 (packaging put on the market and waste
// arisen), list 2 (waste recovered), the attached list of persons and the note.
//
// The grids of both lists are data: the material keys and the quantity patterns of
// "obaly_aos.json" (a resource of this folder) drive the fill, and the template generator
// of the folder makes the templates' cells from the same file.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "ReportModel.h"
#include "uHlaseniEdice.h"
#include "uObalyEdice.h"
#include "uSekce1.h"

enum class TTypHlaseni { thCelorocni, thQ1, thQ2, thQ3, thQ4 };

// One grid: the materials (key, path below the list) and the quantities (element,
// variable pattern with "%s" for the key).
struct TObalyMrizka {
    struct Material {
        QString Klic, Cesta;
    };
    struct Mnozstvi {
        QString Prvek, Vzor;
    };
    QList<Material> Materialy;
    QList<Mnozstvi> List1, List2;
};
const TObalyMrizka& DS_MrizkaAOS();

// "Roční", "Q1 (1.1. – 31.3.)" ...
QString DS_TextObdobi(TTypHlaseni pObdobi);

// The period of "ohlasovaneObdobi" (the first of "rocni", "q1" ... "q4" with content) and
// its year (the first child of its first child); nothing when it has no content.
void DS_NactiObdobiAOS(const TXmlElement& pObdobi, TTypHlaseni& pTyp, std::uint32_t& pRok);

template <int Y>
class TSekce1ObalyAOSEdice : public TSekce1_ODPRZEdice<Y> {
  public:
    TTypHlaseni OhlasovaneObdobi() const { return FOhlasovaneObdobi; }
    const QString& IdentifikatorAOS() const { return FIdentifikatorAOS; }
    const QString& ZaSpravnostOdpovida() const { return FZaSpravnostOdpovida; }

    // The year is the first child of the period's first child, read strictly: a text that
    // is no integer raises DAerror::EConvertError.
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override {
        if (!pXmlSekce1Node) return false;
        this->FRadneDoplneneHlaseni = pXmlSekce1Node.Child(QStringLiteral("radneDoplneneHlaseni"));
        this->FOhlasovatel = pXmlSekce1Node.Child(QStringLiteral("ohlasovatel"));
        this->FHlaseniVyplnil = pXmlSekce1Node.Child(QStringLiteral("hlaseniVyplnil"));
        FIdentifikatorAOS = pXmlSekce1Node.Child(QStringLiteral("identifikatorAOS")).Text();
        FZaSpravnostOdpovida =
            THlaseni::p_NormalizovatRetezec(pXmlSekce1Node.Child(QStringLiteral("zaSpravnostOdpovida")).Text());
        DS_NactiObdobiAOS(pXmlSekce1Node.Child(QStringLiteral("ohlasovaneObdobi")), FOhlasovaneObdobi, this->FRok);
        return true;
    }
    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override {
        FOhlasovaneObdobi = TTypHlaseni::thCelorocni;
        FIdentifikatorAOS.clear();
        FZaSpravnostOdpovida.clear();
        TSekce1_ODPRZEdice<Y>::p_Vytvor(pXmlSekce1Node);
    }

  protected:
    TTypHlaseni FOhlasovaneObdobi = TTypHlaseni::thCelorocni;
    QString FIdentifikatorAOS;
    QString FZaSpravnostOdpovida;

};

// Page 1 beyond the inherited filler: "p1_Obdobi", "p1_AOS_ID", "p1_ZaSpravnostOdpovida".
void DS_VyplnAOSSekci1(TTypHlaseni pObdobi, const QString& pIdentifikator, const QString& pZaSpravnost,
                       report::Report* pReport);
// Section 2: the two lists, the list of persons (the attached file offered for saving)
// and the note; shows the pages it fills.
void DS_VyplnAOSSekci2(const TXmlElement& pSekce2, report::Report* pReport);

template <int Y>
class THlaseniObalyAOSEdice : public THlaseniObalyEdice<Y, TSekce1ObalyAOSEdice<Y>> {
  public:
    using TSekce = TSekce1ObalyAOSEdice<Y>;
    using THlaseniObalyEdice<Y, TSekce>::THlaseniObalyEdice;

    TSekce* GetSekce1AOS() const { return this->SekceObalu(); }

    void p_VyplnSekci1(report::Report* pReport) override {
        if (!pReport) return;
        THlaseniEdice_ODPRZ<Y>::p_VyplnSekci1(pReport);
        if (const TSekce* s = GetSekce1AOS())
            DS_VyplnAOSSekci1(s->OhlasovaneObdobi(), s->IdentifikatorAOS(), s->ZaSpravnostOdpovida(), pReport);
    }

    // Without a bound root nothing is filled.
    void p_VyplnReport(report::Report* pReport) override {
        if (!pReport || !this->FXmlObjekt) return;
        THlaseni::p_VymazPromenneReportu(pReport);
        p_VyplnSekci1(pReport);
        DS_VyplnAOSSekci2(this->FXmlObjekt.Child(QStringLiteral("sekce2")), pReport);
    }
};
