// ADBGridDefaults: the program-wide defaults of record marking that both grid
// generations share (TADBGrid, ADBGridAddons.h, and TADBGrid20, ADBGridAddons20.h).
//
// The host sets them once, before its first grid is made; every grid of either kind
// reads them from here:
//
//   ADBGridDefaults::MarkedRecordColor = QColor(255, 255, 160);
//
// The older grid's own switches (SelectionAllowed, SelectionUserLogin) and the newer
// grid's (BulkOperationsAllowed, DefaultUserLogin, ...) stay with their grids.
#pragma once

#include <QColor>

namespace ADBGridDefaults {

extern QColor MarkedRecordColor;  // marked records: background or font colour (yellow)
extern int ToggleMarkImageIndex;  // the images of the marking actions: 43
extern int MarkAllImageIndex;     // 43
extern int UnmarkAllImageIndex;   // 44

}  // namespace ADBGridDefaults
