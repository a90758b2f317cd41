// uOdber2015: what the 2015 take-back print forms share: reading section 1 when the
// data are imported, and the page-1 variables written from the section's records into
// a print form whose variable list the form has emptied.
#pragma once

#include "ReportModel.h"
#include "uHlaseni2015.h"

// Section 1 of the root read into the section object; a section that does not read
// whole shows the warning "Nastala chyba při načítání Sekce 1 - údaje mohou být
// nekompletní" and gives false (what was read is kept).
bool DS_NactiSekci1_2015(TSekce1* pSekce1, const TXmlElement& pRoot);

// Which code of the reporter's Czech address a form prints in its ZÚJ boxes: the basic
// territorial unit ("zujKod": tyres, vehicles) or its IČZÚJ ("iczujKod": batteries,
// electrical equipment).
enum class TZujOhlasovatele2015 { Zuj, Iczuj };

// Removes every variable of the form (names no step writes then print empty) and
// writes the page-1 variables of the section: year, reporter, address (post code and
// ZÚJ only for a Czech one), who filled the report in and the date as "ddmmyyyy".
// pIco and pZuj name the variables of the IČO and the ZÚJ code (forms differ in them),
// pKod which code goes into the latter.
void DS_VyplnSekci1_2015(const TSekce1& pSekce1, report::Report* pReport,
                         const char* pIco = "p1_VyrobceIco", const char* pZuj = "p1_VyrobceZuj",
                         TZujOhlasovatele2015 pKod = TZujOhlasovatele2015::Zuj);
