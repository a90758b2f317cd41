// uMHMP: the Prague authorities by their IČO: the city hall, the 22 administrative
// districts with their territorial codes and the 57 city parts.
#pragma once

#include <QString>

namespace uMHMP {

struct TSopPraha {
    int PrahaCislo = 0;  // district number
    int Ico = 0;
    int Orp = 0;         // territorial code
};

class TMhmp {
  public:
    TMhmp() = delete;
    static bool SubjektIsMagistrat(qint64 pIco);
    static bool SubjektIsSamostatnyObvod(qint64 pIco);
    static bool SubjektIsMHMP(qint64 pIco);  // the city hall or a district
    // A district: true with its number, IČO and territorial code; else false, pSop unchanged.
    static bool SopByIco(qint64 pIco, TSopPraha& pSop);
    static bool SubjektIsMestskaCastPraha(qint64 pIco);
    // The IČOs of the 57 city parts in table order, joined with ", ".
    static QString IcaMestskychCasti();
    // The name of a city part; empty for any other IČO.
    static QString NazevMestskeCasti(qint64 pIco);
};

}  // namespace uMHMP
