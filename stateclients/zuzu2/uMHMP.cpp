/*
 * Answers questions about Prague authorities from two constant tables, searched from the start for
 * an IČO. The tables overlap: each administrative district is also listed as a city part, but most
 * city parts are not districts. The city hall is in neither table and is recognised by its own
 * constant. Nothing here holds changeable state, so the order of calls does not matter.
 */
#include "uMHMP.h"

#include <QStringList>

namespace uMHMP {

namespace {

// Compared separately because it belongs to neither table: the city hall is not a district and
// gets no city part name.
constexpr int kMagistrat = 64581;

// The administrative districts: number, IČO, territorial code.
constexpr TSopPraha kObvody[] = {
    {1, 63410, 1101},
    {2, 63461, 1102},
    {3, 63517, 1103},
    {4, 63584, 1104},
    {5, 63631, 1105},
    {6, 63703, 1106},
    {7, 63754, 1107},
    {8, 63797, 1108},
    {9, 63894, 1109},
    {10, 63941, 1110},
    {11, 231126, 1111},
    {12, 231151, 1112},
    {13, 241687, 1113},
    {14, 231312, 1114},
    {15, 231355, 1115},
    {16, 241598, 1116},
    {17, 231223, 1117},
    {18, 231321, 1118},
    {19, 231304, 1119},
    {20, 240192, 1120},
    {21, 240923, 1121},
    {22, 240915, 1122},
};

// The name is stored as UTF-8 bytes, which lets the table be a compile-time constant; it becomes a
// QString only when it is handed out.
struct TMestskaCast {
    int Ico;
    const char* Nazev;
};

// The city parts in table order.
constexpr TMestskaCast kCasti[] = {
    {63410, "Městská část Praha 1"},
    {63461, "Městská část Praha 2"},
    {63517, "Městská část Praha 3"},
    {63584, "Městská část Praha 4"},
    {63631, "Městská část Praha 5"},
    {63703, "Městská část Praha 6"},
    {63754, "Městská část Praha 7"},
    {63797, "Městská část Praha 8"},
    {63894, "Městská část Praha 9"},
    {63941, "Městská část Praha 10"},
    {231126, "Městská část Praha 11"},
    {231134, "Městská část Praha-Kunratice"},
    {231142, "Městská část Praha-Libuš"},
    {231151, "Městská část Praha 12"},
    {231185, "Městská část Praha-Velká Chuchle"},
    {231207, "Městská část Praha-Lysolaje"},
    {231215, "Městská část Praha-Nebušice"},
    {231223, "Městská část Praha 17"},
    {231231, "Městská část Praha-Suchdol"},
    {231266, "Městská část Praha-Ďáblice"},
    {231274, "Městská část Praha-Dolní Chabry"},
    {231291, "Městská část Praha-Čakovice"},
    {231304, "Městská část Praha 19"},
    {231312, "Městská část Praha 14"},
    {231321, "Městská část Praha 18"},
    {231347, "Městská část Praha-Dolní Měcholupy"},
    {231355, "Městská část Praha 15"},
    {231363, "Městská část Praha-Petrovice"},
    {231371, "Městská část Praha-Štěrboholy"},
    {240044, "Městská část Praha-Běchovice"},
    {240052, "Městská část Praha-Benice"},
    {240109, "Městská část Praha-Březiněves"},
    {240150, "Městská část Praha-Dolní Počernice"},
    {240184, "Městská část Praha-Dubeč"},
    {240192, "Městská část Praha 20"},
    {240281, "Městská část Praha-Klánovice"},
    {240338, "Městská část Praha-Koloděje"},
    {240346, "Městská část Praha-Kolovraty"},
    {240362, "Městská část Praha-Královice"},
    {240389, "Městská část Praha-Křeslice"},
    {240516, "Městská část Praha-Nedvězí"},
    {240711, "Městská část Praha-Satalice"},
    {240915, "Městská část Praha 22"},
    {240923, "Městská část Praha 21"},
    {240982, "Městská část Praha-Vinoř"},
    {241431, "Městská část Praha-Lipence"},
    {241458, "Městská část Praha-Lochkov"},
    {241571, "Městská část Praha-Přední Kopanina"},
    {241598, "Městská část Praha 16"},
    {241628, "Městská část Praha-Řeporyje"},
    {241661, "Městská část Praha-Slivenec"},
    {241687, "Městská část Praha 13"},
    {241717, "Městská část Praha-Šeberov"},
    {241784, "Městská část Praha-Újezd"},
    {241857, "Městská část Praha-Zbraslav"},
    {241881, "Městská část Praha-Zličín"},
    {45246858, "Městská část Praha-Troja"},
};

}  // namespace

bool TMhmp::SubjektIsMagistrat(qint64 pIco) { return pIco == kMagistrat; }

// 63410 is found, as Praha 1 is a district. 231134, Praha-Kunratice, gives false although it is a
// city part.
bool TMhmp::SubjektIsSamostatnyObvod(qint64 pIco) {
    for (const TSopPraha& o : kObvody)
        if (o.Ico == pIco) return true;
    return false;
}

// City parts that are not districts give false here, so this is not a test for any Prague
// authority; SubjektIsMestskaCastPraha covers those.
bool TMhmp::SubjektIsMHMP(qint64 pIco) { return SubjektIsMagistrat(pIco) || SubjektIsSamostatnyObvod(pIco); }

// Copies the whole row on a match: 63754 yields district 7 with code 1107. The stored int is
// widened for the comparison, so a pIco beyond the int range cannot match by truncation.
bool TMhmp::SopByIco(qint64 pIco, TSopPraha& pSop) {
    for (const TSopPraha& o : kObvody)
        if (o.Ico == pIco) {
            pSop = o;
            return true;
        }
    return false;
}

// Relies on every row of the table having a name. A row added with an empty one would be reported
// as no city part.
bool TMhmp::SubjektIsMestskaCastPraha(qint64 pIco) { return !NazevMestskeCasti(pIco).isEmpty(); }

// The empty result doubles as the "not found" answer on which SubjektIsMestskaCastPraha is built.
QString TMhmp::NazevMestskeCasti(qint64 pIco) {
    for (const TMestskaCast& c : kCasti)
        if (c.Ico == pIco) return QString::fromUtf8(c.Nazev);
    return QString();
}

// Gives "63410, 63461, ..." and ends with 45246858. The text is put together anew on each call and
// holds only digits and separators.
QString TMhmp::IcaMestskychCasti() {
    QStringList l;
    for (const TMestskaCast& c : kCasti) l << QString::number(c.Ico);
    return l.join(QStringLiteral(", "));
}

}  // namespace uMHMP
