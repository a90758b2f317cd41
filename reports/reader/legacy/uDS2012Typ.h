// uDS2012Typ: the report types of the state data standard and the recognition handler.
//
// The recognition itself (TDS2012::GetHlaseniType) belongs to the data-standard
// classes, which lie above the reader; their install routine sets the handler below so
// that the reader of the 2008 to 2014 reports can tell the type of a file.
#pragma once

#include <QString>
#include <functional>

enum TDS2012HlaseniType {
    hlasUnknown,
    hlasProd,
    hlasProdAv,
    hlasProdEl,
    hlasSkl,
    hlasZar,
    hlasDo,
    hlasKraj,
    hlasMzp3,
    hlasIrz,
    hlasOzd,
    hlasKom,
    hlas541
};

// The type of a report file; raises like the recognition (empty or missing file, a
// document that does not load). Empty until the data-standard classes are installed.
using TDS2012RozpoznaniHandler = std::function<TDS2012HlaseniType(const QString& pXmlFile)>;
inline TDS2012RozpoznaniHandler DS2012_GetHlaseniTypeHandler;

// The conversion of a data-standard report into the work tables of the reader of the
// 2008 to 2014 reports: the import classes of the report types lie above the reader,
// their install routine sets the handler. It fills the tables and the reporter and
// answers true; it raises the errors of the import classes.
class TCteckaHlaseni2012;
using TDS2012PrevodHandler =
    std::function<bool(TCteckaHlaseni2012& pCtecka, const QString& pXmlFile, TDS2012HlaseniType pTyp)>;
inline TDS2012PrevodHandler DS2012_PrevedHandler;
