// fLogged_s: the window of the users logged in to the product database (table
// DB$CONNECTED with the names of DB$UZIV), shown by the single-user guard of the
// update.
#pragma once

#include <QDialog>
#include <memory>

#include "Db.h"

class TADBGrid20;

class TfrmLogged_s : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmLogged_s(QWidget* pParent = nullptr);
    ~TfrmLogged_s() override;

    // The grid of logged users: read-only, whole rows, resizable and sortable columns.
    TADBGrid20* grdLogged = nullptr;
    // "SELECT * FROM DB$CONNECTED LEFT JOIN DB$UZIV ON UZI$LOGIN = CON$LOGIN ORDER BY
    // CON$LOGIN"; bound to the database's default transaction by the caller.
    std::unique_ptr<db::DataSet> setLogged;

    // F5 or Ctrl+R in the grid: close the data set, commit its transaction retaining,
    // open it again.
    void p_Refresh();

  private:
    void formatFields();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* pObj, QEvent* e) override;
};

namespace DAnerta {

// Shows the logged users of the database modally; only when its default transaction
// is active (which it commits retaining first).
void DA_ShowLoggedUsers(db::Database* pDb);

}  // namespace DAnerta
