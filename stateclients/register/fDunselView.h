// fDunselView: the register view window "Prohlížeč databáze DUNSEL" over the hits of a
// search: "Přijmout" (F12, a double click in the grid) takes the current row,
// "Storno" (Escape) cancels. One window serves every search.
#pragma once

#include <QDialog>

#include "DADBGrid.h"

namespace db {
class DataSet;
}

class TfrmDunselView : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDunselView(QWidget* pParent = nullptr);
    TDBGrid* grdRes;
    bool bCancel = true;
    // Shows the hits modally; true when a row was taken (the data set stands on it).
    bool Vyber(db::DataSet& pHits);
    // The shared window, created on first use.
    static TfrmDunselView* Instance();

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void prijmout();
};
