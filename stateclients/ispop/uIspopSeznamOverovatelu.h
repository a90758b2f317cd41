// uIspopSeznamOverovatelu: the authorities that receive and verify the annual reports,
// with their identifiers in the reporting portal: the office list (266 records in the
// portal's order) and the region and ORP table (the 14 regions, Prague's 22 districts
// and the 205 ORP, numbered 1 to 241). Identifiers the portal's published list does
// not give are unknown: kNeznamy (IČO, role id) and an empty portal id; they match no
// look-up.
#pragma once

#include <QString>
#include <vector>

namespace uIspopSeznamOverovatelu {

enum class TIspopOverovatelRole { ioCizp, ioKraj, ioOrp, ioPovodi, ioVojenskyUjezd, ioOverovatel, ioNeniVSeznamu };

struct TIspopOverovatel {
    static constexpr qint64 kNeznamy = -1;
    qint64 Ico;     // 0 where the office has none, kNeznamy where it is not known
    QString IspopId;
    TIspopOverovatelRole RoleTyp;
    qint64 RoleId;  // kNeznamy where it is not known
    QString Nazev;
};

struct TIspopKrajOrp {
    qint64 Ico;
    QString IspopId;
    qint64 RoleId;
    QString Kod;      // NUTS 3 code of a region, district or ORP code
    QString Nazev;
    QString KodKraje; // empty for a region
};

const std::vector<TIspopOverovatel>& SeznamOverovatelu();
const std::vector<TIspopKrajOrp>& SeznamKrajuAOrp();

}  // namespace uIspopSeznamOverovatelu
