// uCteckaHlaseni2012: the reader of the reports of 2008 to 2014.
//
// It serves the older state envelopes of 2008 to 2011 (root f_odphlas_s or
// f_odphlas_u, also in capitals: a header "popis" and, in "obsah", a Base64-coded ZIP
// archive of fixed-column text files) and recognises the reports of the data standard
// DS2012 to DS2014. An envelope is read, repaired where a bare "&" keeps it from
// loading, and its archive unpacked into the work folder; the text files fill nine
// in-memory work tables, from which the print forms of TdmReporty2012 print. Before the
// archive is unpacked the rows its form would print are counted in it: an envelope too
// long to be shown is refused there (p_StranyObalkyStaci).
//
// Reports of the data standard itself are converted into the same work tables by the
// data-standard import classes (DS2012_PrevedHandler, set by their install routine).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "Db.h"
#include "uCteckaHlaseni.h"
#include "uDS2012Typ.h"

class TdmReporty2012;

struct TDSMzp2011Subjekt {
    QString Nazev, Ulice, CisloPopisne, CisloOrientacni, Misto, Psc, Zuj;
};

struct TDSMzp2011Odesilatel {
    QString KodHlaseni, TypSubjektu, Ico, KodZeme, Provoz;
    int Rok = 0;
    QString Poznamka;
    TDSMzp2011Subjekt Sidlo, Provozovna;
};

struct TDSMzp2011Popis {
    QString EvidencniCisloOpravnehoHlaseni;
    QDate Datum;
    QString Verze, Orp, Res, Jmeno, Prijmeni, TelefonPredvolba, Telefon, Email;
    TDSMzp2011Odesilatel Odesilatel;
    QString Version, Revision;
    int TypHlas = 0;  // 1 root f_odphlas_s, 2 f_odphlas_u
};

struct TDSHlaseni {
    QString Version, Revision;
    bool Radne = false;
    QString EvidCis;
};

struct TDSPrijemce {
    int TypHlas = 0;
    QString Datum, Verze, Zdroj, Res, Rok, Pozn, Jmeno, Tel, Email, NazevSouboru;
    bool DataPripojena = false;
    bool DataUlozena = false;
};

struct TDSOhlasovatel {
    QString Kod, Ic, Zuj, Provoz, Nazev, KodZeme, Rok, Pozn;
    TDSMzpKod MzpKod = TDSMzpKod::mkUnknown;
};
using TDSOhlasovatele = std::vector<TDSOhlasovatel>;

// One column of a fixed-column text file: 1-based first character, length, declared
// decimals, column name and type of the work table.
struct TDSTxtDef {
    int Position;
    int Length;
    int Scale;
    const char* DataField;
    db::FieldType DataType;
};

// A row of the firm table.
struct TDSFirma {
    QString firKod, firZuj, firPro, firTyp, firForma, firNazev, firOkec, firEvid, firHlasi, firUlice, firObec,
        firPsc, firOrp;
    double firSourX = 0, firSourY = 0;
    QString firOsoba, firTel, firFax, firEmail;
    int firPocet = 0, firPocVoz = 0;
    QString firZapoj, firProcent, firPozn;
};

class TCteckaHlaseni2012 : public TCteckaHlaseni {
  public:
    TCteckaHlaseni2012(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat,
                       bool pNevarovatPredStarymFormatem);
    ~TCteckaHlaseni2012() override;

    // Makes the report reader hand the reports of 2014 and older to this reader.
    static void Install();

    TDSMzpVerze p_GetMzpVerze() override;
    bool p_PripravSoubor() override;
    QString GetExportOhlasovatelIc() const override;
    QString GetExportRok() const override;

    // --- What one run holds (the report builder's and the tests' view) -----------
    TDSMzp2011Popis FHlaseni2011;
    TDSHlaseni FHlaseni;
    TDSPrijemce FPrijemce;
    TDSOhlasovatele FOhlasovatele;
    const TDSOhlasovatel* FExportOhlasovatel = nullptr;
    bool FNevarovatPredStarymFormatem = false;
    TDS2012HlaseniType FDS2012HlaseniType = hlasUnknown;
    QString FMzpOrpKodXmlHeader;
    std::unique_ptr<TdmReporty2012> FReporty;

    // The work tables (kinds 0 to 8 of p_VytvorTabulku); nil until created.
    std::unique_ptr<db::DataSet> dsvTblFirma, dsvTblOdpad, dsvTblKal, dsvTblSkladka, dsvTblOdpadAv, dsvTblZarizeni,
        dsvTblPovOdpZar, dsvTblSklad, dsvTblPovOdpSkd;

    const QString& FileZip() const { return FFileZip; }
    TDSMzpVerze MzpVerzeUlozena() const { return FMzpVerze; }
    static QString p_GetMzpVerzeText(TDSMzpVerze pVerze);

    // --- Work tables and the text-file import -------------------------------------
    // Kinds 0 to 8; another kind raises "Chyba při vytváření datové tabulky!".
    db::DataSet* p_VytvorTabulku(int pDruh);
    // Fills the appended row from a line; false for an empty line. A column of a number or a
    // date whose text is none raises EConvertError: the import of the file ends there.
    bool p_NactiRadek(const QString& pRadek, db::DataSet& pTabulka, int pPocet, const TDSTxtDef* pDef);
    // Whether p_NactiRadek takes the line (raises nothing for it), nothing filled.
    static bool p_RadekSeNacte(const QString& pRadek, const TDSTxtDef* pDef, int pPocet);
    // Whether a line of the vehicles' waste file is a wreck's (column 57 "V"): the wrecks'
    // lines go to their own work table.
    static bool p_JeRadekVraku(const QString& pRadek);
    static QString p_NazevSouboru(int pDruh);
    // The layout of the lines of a file kind (p_NazevSouboru); empty for kind 1 and
    // unknown kinds. The landfill's capacities are the integer variant.
    static std::vector<TDSTxtDef> p_Rozlozeni(int pDruh);
    bool p_NactiSoubor(int pDruh);
    bool p_NactiFirmy();
    bool p_NactiOdpady();
    bool p_NactiKaly();
    bool p_NactiSkladku();
    bool p_NactiZarizeni();
    bool p_NactiSklad();
    bool p_NactiOdpadyAv();
    bool p_NactiTextoveSoubory();
    void p_OdpadyPoradi(db::DataSet& pTabulka);
    bool p_NajdiFirmu(const QString& pKod, const QString& pZuj, TDSFirma& pFirma, const QString& pProvoz);
    void p_NactiFirmu(const db::DataSet& pRadek, TDSFirma& pFirma);
    static void p_KopirujFirmu(const TDSFirma& pZdroj, TDSFirma& pCil);
    // The company in place of its establishment: the record of establishment "0" (an
    // empty record when there is none); a company record stays as it is.
    void p_NajdiSidlo(TDSFirma& pFirma);
    // The non-empty parts joined by ", ".
    static QString p_SpojNeprazdne(const QStringList& pCasti);
    static void p_InitFirma(TDSFirma& pFirma);

    // --- Data-standard reports ------------------------------------------------------
    // The report of that type into the work tables: false after the box for an
    // unrecognised type; an IRZ report only warns (true, nothing converted); raises
    // "Nepodporovaný typ hlášení!" for a type the reader cannot print (or without the
    // import classes) and the errors of the conversion.
    bool p_PrevedDS2012(const QString& pSoubor, TDS2012HlaseniType pTyp);
    // The early estimate of a data-standard report's pages (TCteckaHlaseni::p_OverStranySouboru
    // on the form of its type and its edition); false after the box when it is too long.
    bool p_StranySouboruStaci();
    // The least number of pages an envelope prints on the print form of the reporter's code
    // pKod, counted in the archive pZip before anything of it is unpacked (one pass over the
    // lines of each file through the ZIP handle, nothing built): the pages the form prints
    // once (the head; the producers' sludge and landfill pages when their files give a line)
    // and the lines of the file whose work table the form prints, each at least one row of
    // its band with the page's title and the table's header (DS_NejmeneStranRadku), up to
    // the first line the import refuses; none of the lines when the import would not reach
    // them (before the permitted wastes, a facility's or store's file that it does not read
    // whole), nothing at all when it prints nothing (a firm file it does not read whole) or
    // the archive cannot be read. The producers' forms: the wastes (the vehicles': the
    // wrecks' lines and the others on their two pages); the facility's and the store's: their
    // permitted wastes; the landfill's and the transporter's print their head alone.
    static int p_NejmeneStranObalky(const QString& pZip, TDSMzpKod pKod);
    // The early estimate of an envelope's pages (p_NejmeneStranObalky on the first reporter's
    // form, the form printed); false after the box when it is too long.
    bool p_StranyObalkyStaci();
    // The transporter's total vehicle count of the printed report.
    void SetDopravceCelkovyPocetVozidel(const QString& pPocet) { dsvDopravceCelkovyPocetVozidel = pPocet; }
    const QString& DopravceCelkovyPocetVozidel() const { return dsvDopravceCelkovyPocetVozidel; }

    // --- Report builder and print headers -------------------------------------------
    void p_VytvorReport(report::Report*& pReport);
    void p_VyplnHlavickuProdukce(report::Report& pReport);
    void p_VyplnHlavickuZarizeni(report::Report& pReport);
    void p_VyplnHlavickuDopravce(report::Report& pReport);

  private:
    // The envelope of 2011 read; its archive's name and data given back, not yet unpacked.
    bool p_NactiHlaseni2011(const QString& pFile, QString& pArchiv, QByteArray& pData);
    bool p_PrevedHlaseni2011();
    bool p_NactiStareHlaseni(const QString& pFile);
    void p_OpravXml(const QString& pFile);
    bool p_UrciMzpKod(TDSOhlasovatel& pOhlasovatel, const QString& pKod);
    // Writes the decoded archive under the file-name part of its name into the work
    // folder and, unless the early estimate of its pages refuses it (p_StranyObalkyStaci:
    // the reporters are read by then), unpacks it there.
    bool p_UlozARozbalArchiv(const QString& pNazev, const QByteArray& pData, bool* pUlozeno);
    void p_DoplnOdpad(db::DataSet& pTabulka);
    void p_DoplnPovolenyOdpad(db::DataSet& pTabulka);
    QString p_TextPartnera(const QString& pKod, const QString& pZuj, const QString& pProvoz);
};
