// uDS2012PrevodCtecky: the conversion of a data-standard report of 2012 to 2014 into
// the work tables of the reader of the 2008 to 2014 reports, through the import class
// of its type (no database): the reporter, its seat, the partners, the wastes, the
// sludge, the landfill, the facility and its permitted wastes.
#pragma once

#include <QString>

#include "uDS2012Typ.h"

class TCteckaHlaseni2012;

// Fills the reader's tables from the file of that type; true. Raises the errors of the
// import classes, "Nepodporovaný typ hlášení!" for a type without an import class and
// "Chyba detekce typu hlášení!" when the type the reader recognised for its file
// (FDS2012HlaseniType, which names the form of the reporter) is none of these forms.
bool DS2012_PrevedProCtecku(TCteckaHlaseni2012& pCtecka, const QString& pSoubor, TDS2012HlaseniType pTyp);

// Hands the conversion to the reader (DS2012_PrevedHandler).
void DS2012_InstallPrevodCtecky();
