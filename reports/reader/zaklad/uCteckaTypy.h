// uCteckaTypy: what the report reader speaks of a report by: the form code, the version
// of the report format and the output format (their ordinals are stored and compared),
// the built-in code lists and the reporter records of section 1.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "uXmlElement.h"

// The report form code (ordinals fixed: they are stored).
enum class TDSMzpKod : std::uint8_t {
    mkUnknown = 0,
    F_OBL_RV = 1,
    F_OBL_AOS = 2,
    F_ODPRZ_BAT = 3,
    F_ODPRZ_EL = 4,
    F_ODPRZ_PNEU = 5,
    F_ODPRZ_VOZ = 6,
    F_ODP_PROD = 7,
    F_ODP_PROD_EL = 8,
    F_ODP_PROD_AV = 9,
    F_ODP_ZAR = 10,
    F_ODP_ZARIZENI = 11,
    F_ODP_SKL = 12,
    ODP_24_383_2001 = 13,
    F_ODP_DO = 14,
    F_ODP_OZD = 15,
    F_ODP_ZARIZENI_541_2020 = 16,
    DS2012Prod = 17,
    DS2012ProdAv = 18,
    DS2012ProdEl = 19,
    DS2012Skl = 20,
    DS2012Zar = 21,
    F_ODP_KOMPOST = 22,
};
inline constexpr int kDSMzpKodPocet = 23;

// The value's name ("F_ODP_PROD", "mkUnknown" ...); empty outside the enumeration.
QString DS_MzpKodNazev(TDSMzpKod pKod);
// The value of that name (exact text, letter case kept); false when none has it.
bool DS_MzpKodZNazvu(const QString& pNazev, TDSMzpKod& pKod);

// The version of the report format.
enum class TDSMzpVerze : std::uint8_t {
    mvNotLoaded = 0,
    mvUnknown = 1,
    MZP_ODPADY_2008_A = 2,
    MZP_ODPADY_2009_A_S = 3,
    MZP_ODPADY_2010_A_S = 4,
    MZP_ODPADY_2010_B_S = 5,
    MZP_ODPADY_2011_A_S = 6,
    DS2012_02 = 7,
    DS2013_01 = 8,
    DS2014_01 = 9,
    DS2015 = 10,
    DS2016 = 11,
    DS2017 = 12,
    DS2018 = 13,
    DS2019 = 14,
    DS2020 = 15,
    DS2021 = 16,
};

// The names of the versions that the reader of the older reports tells apart.
extern const char* const DS_MzpVerzeNazvy[9];

// The output format of a rendered report.
enum class TDSFormat : std::uint8_t { frmtPdf = 0, frmtHtml = 1 };

// Kind of a subject as the data sets hand it to the reader (the subject kind letters
// "F", "O", "M", "Z", "B", "X" in this order).
enum TDSFirTypDbtlm { typFirma, typObcanBezIc, typObec, typZahranicniSubjekt, typObcanObce, typFirmaBezIc };
// ".html" for frmtHtml, ".pdf" for every other value.
QString DS_FormatPripona(TDSFormat pFormat);

// --- Built-in code lists ---------------------------------------------------------
// Keys are compared as exact text with letter case; the first equal key wins.

struct TDSZem {
    const char* zemKod;
    const char* zemNazev;
};
struct TDSNak {
    QString nakKod;
    QString nakNazev;
    bool nakPlus = false;  // counts on the incoming side of the balance
    bool nakPart = false;  // names a partner who receives or hands over the waste
};
struct TDSKtl {
    QString ktlKod;
    QString ktlKtg;
    QString ktlNazev;
};
struct TDSZuj {
    QString zujKod;
    QString zujNazev;
    QString zujOrp;
};

QString DS_NajdiZemi(const QString& pKod);
TDSNak DS_NajdiNakl(const QString& pKod);
TDSKtl DS_NajdiKtl(const QString& pKod);
// The rows of the built-in waste catalogue, in their order (for a database that has none).
QList<TDSKtl> DS_VestavenyKatalog();
QString DS_NajdiOrpNazev(const QString& pKod);
TDSZuj DS_NajdiZuj(const QString& pKod);
QString DS_NajdiZujNazev(const QString& pKod);
QString DS_NajdiOrpZuj(const QString& pKod);

// The sizes of the lists (for the look-up windows that list them).
int DS_PocetZemi();
const TDSZem& DS_Zeme(int pIndex);
int DS_PocetNakl();
int DS_PocetOrp();

// --- Reporter records (section 1 of the editions 2016 on) -------------------------

enum class TOhlasovatelTyp : std::uint8_t {
    otNeurceno = 0,
    otPravnickaOsoba = 1,
    otFyzickaOsoba = 2,
    otZahranicniOsoba = 3,
    otPravnickaOsobaBezIc = 4,
};

class TBaseNonIszrAdresa {
  public:
    TBaseNonIszrAdresa() = default;
    virtual ~TBaseNonIszrAdresa() = default;
    bool FZahranicniAdresa = false;
    QString FCountryCode, FCountryName, FAddressLine1, FAddressLine2, FZipCode, FZujKod, FIczujKod, FPsc,
        FKrajKod, FOkresKod, FCisloDomovni, FZujNazev, FIczujNazev, FUlice, FKrajNazev, FOkresNazev,
        FCisloOrientacni, FCisloPopisne;
};

class TNonIszrAdresa : public TBaseNonIszrAdresa {
  public:
    explicit TNonIszrAdresa(const TXmlElement& pOhlasovatelAdresaNode);
};

class TBaseOhlasovatel {
  public:
    TBaseOhlasovatel() = default;
    virtual ~TBaseOhlasovatel() = default;
    TOhlasovatelTyp FTypOhlasovatele = TOhlasovatelTyp::otNeurceno;
    std::unique_ptr<TBaseNonIszrAdresa> FAdresa;
    QString FNazev, FIco, FJmeno, FPrijmeni, FTelefon, FEmail, FVyplnil, FKodZeme, FNazevZeme,
        FIdentifikacniCislo;
};

class TOhlasovatel : public TBaseOhlasovatel {
  public:
    // Either node may be null.
    TOhlasovatel(const TXmlElement& pOhlasovatelNode, const TXmlElement& pHlaseniVyplnilNode);
};
