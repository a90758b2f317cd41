// uDS2012ProdXml: the parts of the production report "F_ODP_PROD" that the production
// data set reads and writes, as paths of the document view (uDSXml) below the root.
// Every edition of the form reads through the same paths: an element an older edition
// lacks reads as an empty text, a false flag or none.
#pragma once

#include <QDomDocument>

#include "DAXmlSoubor.h"
#include <QString>
#include <functional>

#include "uDS2012.h"
#include "uDS2012Odpady.h"
#include "uDS2012Typ.h"
#include "uDS2012Zaznamy.h"
#include "uDSXml.h"

namespace prodxml {

// Section 1: identification.
inline const QString kRok = QStringLiteral("sekce1/rok");
inline const QString kDoplnene = QStringLiteral("sekce1/radneDoplneneHlaseni");
inline const QString kEvidencniCislo = QStringLiteral("sekce1/radneDoplneneHlaseni/doplnene/evidencniCislo");
inline const QString kOrpSopKod = QStringLiteral("sekce1/overovatel/orpSop/orpSopKod");
inline const QString kOrpSopText = QStringLiteral("sekce1/overovatel/orpSop/orpSopText");
inline const QString kVyberSubjektu = QStringLiteral("sekce1/ohlasovatel/spolecnostVyber");
inline const QString kAdresaSidla = QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr");
inline const QString kCzNace = QStringLiteral("sekce1/ohlasovatelOstatni/cznace");
inline const QString kProvozovna = QStringLiteral("sekce1/provozovna");
inline const QString kAdresaProvozovny =
    QStringLiteral("sekce1/provozovna/adresa/adresaVyber/adresaNonIszr/adresaCr");
inline const QString kPid = QStringLiteral("sekce1/provozovnaOstatni/integrovanePovoleni/pid");
inline const QString kKomunalniOdpady =
    QStringLiteral("sekce1/provozovnaOstatni/zapojeniDoSystemuSberuKomunOdpadu/odpady/odpadySeq");
inline const QString kObecniSystem = QStringLiteral("sekce1/provozovnaOstatni/udajeOObecnimSystemuNakladani/vyberAnoNe");
inline const QString kVyplnil = QStringLiteral("sekce1/hlaseniVyplnil");
inline const QString kPoznamka = QStringLiteral("sekce1/poznamka");

// Section 2: wastes, their balance lines and the partners.
inline const QString kOdpad = QStringLiteral("sekce2/odpadSeq");
inline const QString kBilance = QStringLiteral("bilanceSeq");
inline const QString kPartner = QStringLiteral("sekce2/partnerSeq");

// Section 3: sludge; sections 4 (landfill, or its zero-report form) and 5.
inline const QString kKal = QStringLiteral("sekce3/tabulkySekce3/tabulkaSekce3Seq");
inline const QString kSkladka = QStringLiteral("sekce4/tabulka1");
inline const QString kSkladkaNulova = QStringLiteral("sekce4Nulove");
inline const QString kSystemObce = QStringLiteral("sekce5/systemNakladaniSOdpadyVObci");

// What the import and its header read of a report, as the loader's known paths
// (DAXmlSoubor::TVolby::Zname): the head whole, of a waste its code, category and the
// parts of its balance lines the line is read from, of a partner its index and identity.
// Anything else (an element of another edition, a filler) is skipped as the file is read.
const QStringList& Zname();

}  // namespace prodxml

// A production report file loaded (uDSXml's loading) with its root "F_ODP_PROD";
// raises "Soubor '%s' není hlášení o produkci a nakládání s odpady!" for another root.
// pVolby: what the loader leaves out (DAXmlSoubor::TVolby::Vynechat).
QDomDocument DS_NactiF_ODP_PROD(const QString& pSoubor, const DAXmlSoubor::TVolby& pVolby = {});

class TDS2012;
class TfrmXmlHlavicka2012;

struct TProvozniCelek;
namespace db {
class Database;
}

// What an export of the production family covers: the operating unit pIdSub for the
// scope osZaProvozniCelek ("Nebyl nalezen provozní celek s ID = %d!" when none), else
// the subject pIdSub ("Nebyl nalezen subjekt s ID = %d!"); the other one left cleared.
void DS_NactiRozsahExportu(db::Database* pDb, qint64 pIdSub, TDS2012OmezeniSubjektu pRozsah, TSubjekt& pSubjekt,
                           TProvozniCelek& pPc);

// The seat of the exported subject pSubjekt into pSidlo: the subject itself, or its
// seat read from SUBJEKT (raises pChyba, its %1 the seat's ID, when there is none).
// True when the subject is at the seat's address.
bool DS_NactiSidloExportu(TDS2012& pDs, const TSubjekt& pSubjekt, TSubjekt& pSidlo, const QString& pChyba);
// The seat of the exported operating unit by its IČO ("Není známé sídlo subjektu."
// when there is none), the unit's report parameters and the seat's.
void DS_NactiSidloCelku(TDS2012& pDs, const TProvozniCelek& pPc, TSubjekt& pSidlo, TDS2012SubParams& pParPc,
                        TDS2012SubParams& pParSidla);
// The start of section 1 of an export: the regular report or the supplement's number,
// the year (gRokDS) and the ORP of the reporter's seat.
void DS_ZapisZacatekSekce1(TDS2012& pDs, const TDSXml& pKoren, const TDS2012ZujOrpKraj& pKrajSidla);

// A Czech address element of a report of the production family (the reporter's seat or
// establishment, a partner's address) into pZaznam, its ZÚJ code pZujKod as the caller
// reads it: the municipality's code and name by the ZÚJ or else the ICZÚJ code, the
// house number as an integer, the rest as written.
void DS_CtiAdresuProdukce(TDS2012& pDs, const TDSXml& pAdresa, const QString& pZujKod, TDS2012XsdAdresaCr& pZaznam);

// Where the forms of the production family read their reporter each its own way.
struct TDSCteniOhlasovatele {
    // One Czech address element (the seat's or the establishment's) into a record.
    std::function<void(const TDSXml& pAdresa, TDS2012XsdAdresaCr& pZaznam)> Adresa;
    // The subject's kinds flagged by their elements' children (p_NactiVyberSubjektu).
    bool DruhDleVetve = false;
    // The establishment's identifiers from its element, the report's root at hand.
    std::function<void(const TDSXml& pProvozovna, const TDSXml& pKoren, TDS2012XsdSubjekt& pHodnoty)>
        Identifikatory;
};
// The reporter of a loaded report of the production family below pKoren as seat
// (subSidlo) or establishment (subProvoz): the seat and establishment addresses, the
// subject choice, the establishment's name and identifiers, the CZ-NACE and the note,
// read in that order.
TSubjekt DS_OhlasovatelProdukce(TDS2012& pDs, const TDSXml& pKoren, TDS2012SubjektSidloProvoz pSidloProvoz,
                                const TDSCteniOhlasovatele& pCteni);

// What the start of section 1 of a subject's export read: the seat, whether the
// subject is at the seat's address, the subject's report parameters and the region of
// the subject itself.
struct TDSZacatekSekce1 {
    TSubjekt Sidlo;
    bool NaAdreseSidla = false;
    TDS2012SubParams Par;
    TDS2012ZujOrpKraj KrajProvozovny;
};
// The start of section 1 of the export of the subject pSubjekt: its seat (pChyba, its
// %1 the seat's ID, when there is none) and report parameters, the start of the section
// by the seat's region, the seat's CZ-NACE when it has one, the reporter's element and
// the seat's address (pMaIcz and pPscVzdy as p_ZapisAdresuCr takes them).
TDSZacatekSekce1 DS_ZapisZacatekSekce1Subjektu(TDS2012& pDs, const TDSXml& pKoren, const TSubjekt& pSubjekt,
                                               const QString& pChyba, bool pMaIcz, bool pPscVzdy);

// The reporter of a report of the production family into the working tables: the
// establishment (its ORP checked), its seat when it is apart, the parameters pParametry
// gives with the kind of subject; raises an empty error when a check refuses it.
void DS_ImportOhlasovateleProdukce(TDS2012& pDs, const TDSXml& pKoren, TDS2012Subjekt& pOhlasovatel,
                                   const std::function<TDS2012SubParams()>& pParametry);
// The report parameters pPar of the reporter, with the kind of subject section 1 tells
// (the last step of DS_ImportOhlasovateleProdukce).
void DS_ParametryOhlasovateleProdukce(const TDSXml& pKoren, TDS2012Subjekt& pOhlasovatel, const TDS2012SubParams& pPar);
// The working tables of an import of the production family into the database: the
// DUNSEL transaction started, the seats and establishments, the reporter's parameters
// and the wastes (by pOdpady when given: an import that stores its lines as it reads them
// again; else those of memOdp); false when a step stops the import.
bool DS_UlozPracovniTabulky(TDS2012& pDs, db::Database* pImportDatabase, const TDS2012Subjekt& pOhlasovatel,
                            TJePovolenyOdpad pJePovolenyOdpad, const std::function<bool()>& pOdpady = {});

// The reporter side of the exported waste lines: the operating unit pPc (pZaPc), else
// the subject pSubjekt.
TOdpadyPracovniSubjekt DS_EvidentExportu(bool pZaPc, const TSubjekt& pSubjekt, const TProvozniCelek& pPc);

// The kinds of reporter that the element "spolecnostVyber" of section 1 tells apart.
enum class TDSDruhOhlasovatele { Pravnicka, Zahranicni, BezIc, Fyzicka };
// The kind of the exported subject's seat: foreign ("Z", or "X" with a country), without
// IČO ("X"), a business person ("F" with that seat parameter), else a legal person.
TDSDruhOhlasovatele DS_DruhSidla(const TSubjekt& pSidlo, const TDS2012SubParams& pPar);
// The kind of the exported operating unit by its type ("X", "F" with that parameter of
// the unit, in any case), else a legal person.
TDSDruhOhlasovatele DS_DruhCelku(const TProvozniCelek& pPc, const TDS2012SubParams& pParPc);
// The reporter's element "sekce1/ohlasovatel/spolecnostVyber" of an exported report of
// the production family for the seat pSidlo, as its kind asks (a natural person in
// business named from pJmena; IČO padded to eight digits).
void DS_ZapisVyberSubjektu(TDS2012& pDs, const TDSXml& pKoren, TDSDruhOhlasovatele pDruh, const TSubjekt& pSidlo,
                           const TDS2012SubParams& pJmena);
// The parameters section 1 of a report of the production family gives besides the
// reporter: who filled the report in and how to reach them, the names of a natural
// person in business, and the zero-report mark (false when missing or no Boolean).
void DS_CtiVyplnilProdukce(const TDSXml& pKoren, TDS2012SubParams& pPar);
// The program that wrote a report of the production family, from its "meta-info": the
// agent, its version and the form's version; the program version (its first four parts)
// when the agent is this system's own with a version of five parts or more.
void DS_CtiMetaInfoProdukce(const TDSXml& pKoren, TDS2012SubParams& pPar);
// The producer header dialog (unshown) filled from a report of the production family
// (production, vehicle-wreck and electrical-equipment forms share the paths of
// section 1): pFormular is the form code shown, pTyp its report type.
TfrmXmlHlavicka2012* DS_NaplnHlavickuProdukce(TDS2012& pDs, const TDSXml& pKoren, const QString& pFormular,
                                              TDS2012HlaseniType pTyp);
