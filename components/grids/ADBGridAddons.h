// ADBGridAddons: record marking of the older database grid (TADBGrid).
//
// The same marking as the newer grid's (ADBGridAddons20.h), in its first version:
// marking is in use when the host allows it at all (SelectionAllowed) and the grid's
// settings ask for it; the marks carry the user login SelectionUserLogin; the
// actions are named ("ToggleRecSel", "SelectAllVisible", "DeselectAll") and always
// run; F11 marks only the current record; after marking the data set is reopened
// with every record fetched and the record is shown in the same row of the grid.
// The statements are shared with the newer grid (ADBGridMarkSql.h).
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>

#include "ADBGridDefaults.h"
#include "ADBGridMarkSql.h"

class QAction;
class QToolButton;
class TActionList;
class TDBGrid;

namespace ADBGridAddons {

// The marking defaults both grids share (ADBGridDefaults.h), under their old names.
using ADBGridDefaults::MarkAllImageIndex;
using ADBGridDefaults::MarkedRecordColor;
using ADBGridDefaults::ToggleMarkImageIndex;
using ADBGridDefaults::UnmarkAllImageIndex;
// Program-wide switches of the older grid (the host sets them once).
extern bool SelectionAllowed;     // true
extern QString SelectionUserLogin;  // empty

using ADBGridMarkSql::TSloupecAHodnota;

// The shared settings (ADBGridMarkSql::TSelectionSettings) and the first version's marking.
class TSelectionProperties : public ADBGridMarkSql::TSelectionSettings {
  public:
    explicit TSelectionProperties(TDBGrid* pOwner) : fvOwner(pOwner) {}
    void Assign(const TSelectionProperties& pOther) { AssignSettings(pOther); }

    // SelectionAllowed and Pouzij.
    bool IsPouzij() const;
    // Marking in use and the mark column of the data set row (0-based) above 0.
    bool IsSelectedRow(int pRow) const;

    bool AddMenuControls(bool pToolBar, bool pMainMenu);

    enum TMarkMode { mmToggleCurrent, mmInvertAll, mmMarkAll, mmUnmarkAll };
    void MarkRecords(TMarkMode pMode);

    QPointer<TActionList> fvActionList;
    TDBGrid* fvOwner;

  private:
    void RefreshAfterMarking();
};

}  // namespace ADBGridAddons
