// uDS2015Ohlasovatel: what the report forms of the 2015 edition on share - the
// reporter (a company with its seat address, no establishment), the facility header
// dialog filled from it, the company element of an export and the integer forms of
// codes and postcodes.
#pragma once

#include <QString>

#include "uDS2012.h"
#include "uDSXml.h"

namespace ds2015 {

// The seat address below "sekce1/ohlasovatel".
inline const QString kAdresaSidla = QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr");

// The reporter of "sekce1/ohlasovatel" as seat or as establishment (the form has no
// establishment: read as one, only the IČO and the kind are filled).
TSubjekt ctiOhlasovatele(TDS2012& pDs, const TDSXml& pRoot, TDS2012SubjektSidloProvoz pSidloProvoz);
// The subject pIdSub of an export request from pDb and its seat (none: uIdSub 0);
// raises "Není nastavena databáze!" or "Nebyl nalezen subjekt s ID = %1!".
void nactiSubjektExportu(db::Database* pDb, qint64 pIdSub, TSubjekt& pSubjekt, TSubjekt& pSidlo);

// The facility header dialog of the report, filled and unshown.
TfrmXmlHlavicka2012* naplnHlavicku(TDS2012& pDs, const TDSXml& pRoot, const QString& pKodHlaseni,
                                   TDS2012HlaseniType pTyp);

// "spolecnostVyber" of the seat by its kind (a firm with the seat parameter
// "FYZICKA_OSOBA_PODNIKAJICI" as a business person).
void zapisSpolecnost(TDS2012& pDs, const TDSXml& pVyber, const TSubjekt& pSidlo, const TDS2012SubParams& pSidloParams);

// The start of section 1 of an export: the regular report or the supplement's number,
// the year (gRokDS), the company of the seat and, of the seat address, the ZÚJ (also
// as ICZUJ, named as pZujSidla) and the postcode. The address element, for the rest.
TDSXml zapisZacatekSekce1(TDS2012& pDs, const TDSXml& pSekce1, const TSubjekt& pSidlo,
                          const TDS2012SubParams& pSidloParams, const TDS2012ZujOrpKraj& pZujSidla);

// A code or postcode as the report's integer: blanks removed ("110 00" is 11000), "0"
// for a text that is still no number.
QString cisloNeboNula(const QString& pText);

// The date of an event below "datumVyber" by its kind ("Z", "P", "O", "U" in any case;
// another kind writes nothing); the date empty before 1900.
void zapisDatumZmeny(const TDSXml& pSekce, const QString& pTypZmeny, const QDate& pDatum);

}  // namespace ds2015
