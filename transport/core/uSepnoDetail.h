// uSepnoDetail: the part types of the SEPNO detail response that the transport
// records are filled from (a participant, a loading place with its wastes, a carrier).
//
// Every object carries an identity of its own, distinct for every object made in this
// program run; records filled from an object take it as their ID. An element that the
// response does not carry is a null text (or an absent list).
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// Kind of transport of a carrier (DruhDopravyKod).
enum class TDruhDopravyKod { Silnicni, Zeleznicni, Vodni, Letecka, Kombinovana };
// Sender type of a transport (TypOdesilatele).
enum class TTypOdesilateleKod { PuvodceStacionarni, MobilniSber, MobilniZpracovani, Cinnost };

class TSepnoObjekt {
  public:
    TSepnoObjekt();
    TSepnoObjekt(const TSepnoObjekt&);
    TSepnoObjekt& operator=(const TSepnoObjekt&);
    // The object's identity (never 0); a copy is a new object with its own.
    qint32 Identita() const { return FIdentita; }

  private:
    qint32 FIdentita;
};

struct UcastnikPrepravyModel8 : TSepnoObjekt {
    QString Ico, Icp, Icz, Nazev, Obec, Psc, Telefon, Ulice, Zuj;
};

struct Odpad8 : TSepnoObjekt {
    QString KatalogoveCislo;
    QString Kategorie;
    QString Mnozstvi;  // xs:decimal as sent
    std::optional<qint32> PocetKusu;
    qint32 PoradoveCislo = 0;
};

struct MistoNakladky8 : TSepnoObjekt {
    QString Ico, Icp, Icz, Nazev, Obec, Psc, Ulice, Zuj;
    std::shared_ptr<QList<std::shared_ptr<Odpad8>>> Odpady;
    qint32 PoradoveCislo = 0;
};

struct Dopravce8 : TSepnoObjekt {
    QString CisloVodniLeteckeZasilky, CisloZelezVagonu;
    std::optional<TDruhDopravyKod> DruhDopravy;
    QString Ico, Nazev, Obec;
    qint32 PoradoveCislo = 0;
    QString Psc, RCNavesu, RZPrivesu, RZTaznehoVozu, Telefon, Ulice, Zuj;
};

// The number of an xs:decimal text ("12.5"); 0 for an absent or unreadable one.
double FromXSDecimal(const QString& pHodnota);
