// fDunselView: the browser window "Prohlížeč databáze DUNSEL" over the hits of a
// subject search in the register database: "Přijmout" (F12, Enter or a double click in
// the grid) takes the current row, "Storno" (Esc, or closing the window) cancels. The
// search owns the one window of the program (Instance) and reads the result from its
// hits after Vyber.
#pragma once

#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class TActionList;
class TADBEdit;
class TADBGrid20;

namespace db {
class DataSet;
}

class TfrmDunselView : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDunselView(QWidget* pParent = nullptr);
    ~TfrmDunselView() override;

    QLabel* pnlTop;
    TADBGrid20* grdDUNSEL;
    TADBEdit* edtObec;
    TADBEdit* edtUlice;
    TActionList* actProhl;
    QAction* aOk;
    QAction* aCancel;
    QAction* aFind;

    // Set at creation and every activation; cleared only by accepting a row.
    bool bCancel = true;

    // Shows the hits modally; true when a row was accepted (the data set stands on it).
    bool Vyber(db::DataSet& pHits);
    // The text of the ceased mark of a row (0-based): "!" when DATZAN is set.
    static QString ZanikText(const db::DataSet& pHits, int pRow);
    // The shared window, created on first use.
    static TfrmDunselView* Instance();

    // Shows the window modally. Tests answer it through OnExecModal; without a display
    // and without the handler the window is not shown and the answer is Cancel.
    int exec() override;
    static std::function<int(TfrmDunselView& pWindow)> OnExecModal;

  protected:
    void changeEvent(QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    void prijmout();
    void storno();
};
