// uHlaseni2015: section 1 of the 2015 edition and its year base.
//
// The 2015 section copies its data out of the report into plain records: the reporting
// subject and the person who filled the report in. The 2015 print-form classes derive
// from THlaseni2015, make their section object (TSekce1 or a class of their own) when
// they are made and load it when their data are imported.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "uHlaseni.h"

struct TAdresaCR2015 {
    QString ZujKod, IczujKod, KrajKod, OkresKod, Psc, ZujNazev, IczujNazev, KrajNazev, OkresNazev, Ulice,
        CisloDomovni, CisloOrientacni, CisloPopisne;
};

struct TAdresaNonCR2015 {
    QString KodZeme, NazevZeme, Adresa1, Adresa2, Zip;
};

struct TOhlasovatel2015 {
    QString Jmeno, Prijmeni, Nazev, NazevZeme, KodZeme, Ico, IdISPOP;
    bool AdresaJeTypCR = false;
    TAdresaCR2015 AdresaCR;
    TAdresaNonCR2015 AdresaNonCr;
};

struct TKontakt2015 {
    QString Email, TelPredvolba, TelCislo, MobPredvolba, MobCislo, FaxPredvolba, FaxCislo;
};

struct TZpracovatel2015 {
    QString Jmeno, Prijmeni;
    TKontakt2015 Kontakt;
    QDateTime DatumVyplneni;
};

class TSekce1 {
  public:
    TSekce1() = default;
    virtual ~TSekce1() = default;

    bool DoplneneHlaseni() const { return FDoplneneHlaseni; }
    const QString& EvidCisloRadnehoHlaseni() const { return FEvidCisloRadnehoHlaseni; }
    int Rok() const { return FRok; }
    const TOhlasovatel2015& Ohlasovatel() const { return FOhlasovatel; }
    const TZpracovatel2015& Zpracovatel() const { return FZpracovatel; }

    // Reads section 1; false (what was read so far kept) when something is missing.
    virtual bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node);
    bool p_GetOhlasovatelData(const TXmlElement& pXmlOhlasovatelNode, TOhlasovatel2015& pOhlasovatel);
    bool p_GetZpracovatelData(const TXmlElement& pXmlZpracovatelNode, TZpracovatel2015& pZpracovatel);

  protected:
    bool FDoplneneHlaseni = false;
    QString FEvidCisloRadnehoHlaseni;
    int FRok = 0;
    TOhlasovatel2015 FOhlasovatel;
    TZpracovatel2015 FZpracovatel;
};

class THlaseni2015 : public THlaseni {
  public:
    using THlaseni::THlaseni;
    ~THlaseni2015() override;

    TSekce1* Sekce1() const { return GetSekce1(); }
    virtual TSekce1* GetSekce1() const { return FSekce1.get(); }

  protected:
    std::unique_ptr<TSekce1> FSekce1;
};
