// uObalyRV: the annual packaging statement ("F_OBL_RV", editions 2016 to 2020): section 1
// with the registration number and the person responsible, and one annex of section 2
// (reusable packaging, one-way packaging with its two lists, both, simplified records or
// the notice that the conditions of the list of persons are met) with its note.
//
// The grids of the annexes are data: the material keys with their rows in each annex and
// the columns with their variable patterns of "obaly_rv.json" (a resource of this folder)
// drive the fill, and the template generator of the folder makes the templates' cells
// from the same file.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include "ReportModel.h"
#include "uHlaseniEdice.h"
#include "uObalyEdice.h"
#include "uSekce1.h"

// The grids of the annexes: the materials with their rows in each annex (paths below the
// list element, empty where the annex lacks the material) and the columns of each list
// (row element, variable pattern with "%s" for the key, heading, editions, the page of
// the template that prints it).
struct TObalyRVMrizka {
    struct Material {
        QString Klic;
        QString CestaP2, CestaP3, CestaP4;
        QString Popis;
    };
    struct Sloupec {
        QString Prvek, Vzor, Nadpis;
        int OdRoku = 0, DoRoku = 9999;  // the editions that have the column
        QString Strana;
        bool Plati(int pRok) const { return pRok >= OdRoku && pRok <= DoRoku; }
    };
    // The decimals of DS_VyplnListRV that print every amount as written (trimmed).
    static constexpr int JakNapsano = -1000;

    QList<Material> Materialy;
    QMap<QString, QList<Sloupec>> Listy;  // by the list's element name
    QList<Sloupec> List(const QString& pNazev) const { return Listy.value(pNazev); }
};
// The root object of a grid file (of the resources, or one given): read through the one
// check of the JSON readers (clJsonSerializerBase::ParseJson: nesting and the count of
// arrays and objects against the size of the text). A missing file raises
// DAerror::Exception pChybi; one that is no JSON object, or that the check refuses,
// "Popis tabulek výkazu <file> nelze načíst: " and the reason.
QJsonObject DS_NactiPopisTabulek(const QString& pSoubor, const QString& pChybi);
// Row pIndex of the list pSeznam of a grid file: an array of pOd to pDo texts; anything
// else raises DAerror::Exception "Popis tabulek výkazu <file> nelze načíst: řádek …" (a
// grid is built of the rows it knows only).
QJsonArray DS_RadekPopisu(const QJsonValue& pRadek, const QString& pSoubor, const QString& pSeznam, qsizetype pIndex,
                          qsizetype pOd, qsizetype pDo);
// A grid file of the resources; a missing or unreadable one raises DAerror::Exception.
TObalyRVMrizka DS_NactiMrizkuObalu(const QString& pSoubor);
// The grids of the editions 2016 to 2020 ("obaly_rv.json") and of 2021 ("obaly_rv2021.json").
const TObalyRVMrizka& DS_MrizkaRV();
const TObalyRVMrizka& DS_MrizkaRV2021();

enum class TPrilohaRV { P2, P3, P4 };
// One list: for every material of the annex and every column of the edition the variable
// of the pattern, the quantity formatted with the decimals given (or as written). The result tells for
// each element of pZnacky whether some row has a text in it.
QList<bool> DS_VyplnListRV(const TObalyRVMrizka& pMrizka, int pRok, int pDesetinnaMista, report::Report* pReport,
                           const TXmlElement& pList, TPrilohaRV pPriloha, const QList<TObalyRVMrizka::Sloupec>& pSloupce,
                           const QStringList& pZnacky = QStringList());

// What the editions differ in.
struct TEdiceOblRv {
    int Rok;
    int DesetinnaMista;  // of every quantity and percentage
    // The variables of the notice (annex P5): the person, the kind and the value of the
    // identifier, the year (empty: the template prints "p1_Rok").
    QString P5Osoba, P5Typ, P5Hodnota, P5Rok;
};
const TEdiceOblRv& DS_EdiceOblRv(int pRok);

// Page 1 beyond the inherited filler: "p1_RegistracniCislo", "p1_ZaSpravnostOdpovida".
void DS_VyplnOblRvSekci1(const QString& pRegistracniCislo, const QString& pZaSpravnost, report::Report* pReport);
// Section 2: the first annex kind with content, its pages and its note; without one the
// warning "Nelze určit typ přílohy hlášení !". The reporter is the one of section 1 (for
// the kind of identifier of the notice).
void DS_VyplnOblRvPrilohy(const TEdiceOblRv& pEdice, const TXmlElement& pSekce2, const TXmlElement& pOhlasovatel,
                          report::Report* pReport);

template <int Y>
class TSekce1ObalyRVEdice : public TSekce1_ODPRZEdice<Y> {
  public:
    const QString& IdentifikacniCisloDleSeznamuOsob() const { return FIdentifikacniCisloDleSeznamuOsob; }
    const QString& ZaSpravnostOdpovida() const { return FZaSpravnostOdpovida; }

    // The year is read strictly: a text that is no integer raises DAerror::EConvertError.
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override {
        if (!pXmlSekce1Node) return false;
        this->FRadneDoplneneHlaseni = pXmlSekce1Node.Child(QStringLiteral("radneDoplneneHlaseni"));
        this->FRok = std::uint32_t(pXmlSekce1Node.Child(QStringLiteral("rok")).IntValue());
        this->FOhlasovatel = pXmlSekce1Node.Child(QStringLiteral("ohlasovatel"));
        this->FHlaseniVyplnil = pXmlSekce1Node.Child(QStringLiteral("hlaseniVyplnil"));
        FIdentifikacniCisloDleSeznamuOsob = pXmlSekce1Node.Child(QStringLiteral("identifikacniCisloDleSeznamuOsob")).Text();
        FZaSpravnostOdpovida =
            THlaseni::p_NormalizovatRetezec(pXmlSekce1Node.Child(QStringLiteral("zaSpravnostOdpovida")).Text());
        return true;
    }
    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override {
        FIdentifikacniCisloDleSeznamuOsob.clear();
        FZaSpravnostOdpovida.clear();
        TSekce1_ODPRZEdice<Y>::p_Vytvor(pXmlSekce1Node);
    }

  protected:
    QString FIdentifikacniCisloDleSeznamuOsob;
    QString FZaSpravnostOdpovida;
};

template <int Y>
class THlaseniObalyRVEdice : public THlaseniObalyEdice<Y, TSekce1ObalyRVEdice<Y>> {
  public:
    using TSekce = TSekce1ObalyRVEdice<Y>;
    using THlaseniObalyEdice<Y, TSekce>::THlaseniObalyEdice;

    TSekce* GetSekce1RV() const { return this->SekceObalu(); }

    void p_VyplnSekci1(report::Report* pReport) override {
        if (!pReport) return;
        THlaseniEdice_ODPRZ<Y>::p_VyplnSekci1(pReport);
        if (const TSekce* s = GetSekce1RV())
            DS_VyplnOblRvSekci1(s->IdentifikacniCisloDleSeznamuOsob(), s->ZaSpravnostOdpovida(), pReport);
    }

    // Without a bound root nothing is filled.
    void p_VyplnReport(report::Report* pReport) override {
        if (!pReport || !this->FXmlObjekt) return;
        THlaseni::p_VymazPromenneReportu(pReport);
        p_VyplnSekci1(pReport);
        const TSekce* s = GetSekce1RV();
        DS_VyplnOblRvPrilohy(DS_EdiceOblRv(Y), this->FXmlObjekt.Child(QStringLiteral("sekce2")),
                             s ? s->Ohlasovatel() : TXmlElement(), pReport);
    }
};
