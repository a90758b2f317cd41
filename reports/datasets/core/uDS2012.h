// uDS2012: the data-standard core - recognition of a report file.
//
// TDS2012 is the base of the readers, importers and exporters of the state annual
// waste report. What is here: which form and year a report file holds.
#pragma once

#include <QString>
#include <QtGlobal>

#include "uDS2012Typ.h"

// Year of the data standard of the last recognised report (or of the running export).
extern qint16 gRokDS;
// The "version" attribute of the last recognised report.
extern QString gVerzeDS;

class TDS2012 {
  public:
    // Form of a report file; sets gRokDS and gVerzeDS. Raises "Zadejte XML soubor!" for
    // an empty name, "Soubor %s nenalezen!" for a missing file and the parser's message
    // for a document that does not load.
    static TDS2012HlaseniType GetHlaseniType(const QString& XmlFile);
    // The Czech name of a type ("produkce odpadů" ...); empty for the types without one.
    static QString GetHlaseniDesc(TDS2012HlaseniType pTyp);
    // The newest edition that the recognition accepts.
    static QString GetHlaseniVersion();
};

// Hands the recognition to the report reader (DS2012_GetHlaseniTypeHandler).
void DS2012_InstallRozpoznani();
