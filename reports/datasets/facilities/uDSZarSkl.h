// uDSZarSkl: what the landfill and facility data sets of the 2012 schema share - the
// reporter and the person who filled the report in, the one-transaction frame of an
// import, the reporter's storing with the checks, the owner of the landfill or facility,
// the rows they insert and their header dialog.
#pragma once

#include <QDomDocument>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "uDS2012.h"
#include "uDSXml.h"

namespace dszarskl {

using ::TPriznak;

// The reporter's identification of section 1: the reporter element and the
// establishment's name and code (the address and ORP are the caller's).
TDS2012XsdSubjektZarSkl ctiOhlasovatele(const TDSXml& pRoot);
// The reporter of a landfill, facility or transporter report of the 2012 schema with
// the establishment's address outside the seat (pObecDleKodu: its municipality named
// from the ZÚJ code-book) and, when pNeniVSidle is given, the ORP below it; at the seat
// (subSidlo) the establishment code "0".
TSubjekt ohlasovatelZarSkl(TDS2012& pDs, const TDSXml& pRoot, TDS2012SubjektSidloProvoz pSidloProvoz,
                           bool pObecDleKodu, const QString& pNeniVSidle);
// The nine fields of "sekce1/hlaseniVyplnil" into the record.
void ctiVyplnil(const TDSXml& pRoot, TDS2012SubParams& pSubParams);

// An integer text; 0 when it is none.
qint64 celeNeboNula(const QString& pText);
// An integer text; raises DAerror::EConvertError when it is none.
qint64 celeCislo(const QString& pText);

// The reporter into the working table, the checks, the reporter with its seat and its
// report parameters stored; pOhlasovatel gets the stored reporter. False when a check
// or the working table stops the import. Refuses a database that is neither layout.
bool importujOhlasovatele(TDS2012& pDs, db::Database* pImportDatabase, const TSubjekt& pProvoz,
                          const std::function<void(TDS2012SubParams&)>& pParametry, TSubjekt& pOhlasovatel);

// The owner's IČO of section 3 of the report; raises "Data neobsahují IČO majitele
// zařízení!" when it is empty.
QString icMajitele(const TDSXml& pRoot);
// The start of storing the landfill or facility: refuses a database that is neither
// layout, starts the default transaction of pImportDatabase and writes the session.
// True for the layout of the main program's database.
bool zacniUkladani(TDS2012& pDs, db::Database* pImportDatabase);

// The seat with that IČO in SUBJEKT; 0 when none.
qint64 idSidlaDleIco(db::Database* pDb, qint64 pIco);
// A new seat of that IČO, completed from the register and stored.
TSubjekt novyMajitel(TDS2012& pDs, db::Database* pDb, qint64 pIco);
// The owner's code, ZÚJ and establishment in FIRMA: the reporter's (already in the
// three texts) when the IČO is the reporter's, the firm's seat, or a new seat.
void kodyMajitele(TDS2012& pDs, db::Database* pDb, const TSubjekt& pOhlasovatel, const QString& pIc, QString& pKod,
                  QString& pZuj, QString& pPro);

// One row to insert: the columns that are given, with their values bound.
class TRadek {
  public:
    void hodnota(const QString& pSloupec, const QVariant& pHodnota);
    // A text; an empty one leaves the column unset.
    void text(const QString& pSloupec, const QString& pText);
    // A report number ("." or ","); empty leaves the column unset; raises
    // DAerror::EConvertError for a text that is no number.
    void cislo(const QString& pSloupec, const QString& pText);
    // A report date (XmlTextToDate: 30.12.1899 when it cannot be read); empty leaves it unset.
    void datum(const QString& pSloupec, const QString& pText);
    // Inserts the row into the table (a name of ours, checked).
    void vloz(db::Transaction* pTr, const QString& pTabulka) const;
    void clear() { m_hodnoty.clear(); }

  private:
    QStringList m_sloupce;
    QMap<QString, QVariant> m_hodnoty;
};

// The facility header dialog of a landfill or facility report, filled and unshown.
TfrmXmlHlavicka2012* naplnHlavicku(TDS2012& pDs, const TDSXml& pRoot, const QString& pKodHlaseni,
                                   TDS2012HlaseniType pTyp);

// The report number as the export writes a capacity: truncated to a whole number;
// empty for NULL.
QString celaKapacita(const db::Query& q, const QString& pSloupec);

// --- Export --------------------------------------------------------------------

// The subject pIdSub of the object's database; raises "Není nastavena databáze!" or
// "Nebyl nalezen subjekt s ID=%d!".
TSubjekt nactiExportovanySubjekt(db::Database* pDb, qint64 pIdSub);
// The owner pIdMaj of the exported subject's landfill or facility: the subject itself,
// else read from SUBJEKT; raises pChyba (its %1 the ID) when there is none.
TSubjekt nactiMajitele(db::Database* pDb, const TSubjekt& pSubjekt, qint64 pIdMaj, const QString& pChyba);
// Section 3 of a landfill or facility report: the owner's IČO (eight digits) and CZ-NACE.
void exportujSekci3(const TDSXml& pRoot, const TSubjekt& pMajitel);
// The ORP that receives the report ("overovatel" of section 1): the establishment's
// when it lies away from its seat (landfill, facility), or always the seat's (transporter).
enum class TOrpOverovatele { dleUmisteni, sidla };
// Section 1 of a landfill, facility or transporter report for the subject; pObecVzdy
// writes the establishment's municipality also when it is empty.
void exportujSekci1(TDS2012& pDs, const TDSXml& pRoot, const TSubjekt& pSubjekt, bool pObecVzdy,
                    TOrpOverovatele pOrpOverovatele);
// The warning box of a failed export ("Upozornění").
void chybaExportu(const std::exception& e);

}  // namespace dszarskl
