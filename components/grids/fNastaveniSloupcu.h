// fNastaveniSloupcu: the column settings dialog of TADBGrid20, in which the user
// switches on and off and orders the columns that the form marked as switchable
// (TAColumn::UserVisible). It changes only the grid in memory; a stored layout
// keeps it with the next save.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class TABitBtn;
class TADBGrid20;
class TAPanel;
class TASpeedButton;

class TfrmNastaveniSloupcu : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmNastaveniSloupcu(TADBGrid20* pGrid, QWidget* pParent = nullptr);

    // The dialog for the grid, modal; nothing without a grid.
    static void ZobrazDialog(TADBGrid20* pGrid);
    // Makes every visible column of the grid switchable.
    static void InicializujSloupce(TADBGrid20* pGrid);

    QListWidget* lstSloupce;
    TASpeedButton* btnUp;
    TASpeedButton* btnDown;
    QPushButton* btnHromadneNastaveni;
    TAPanel* pnlTlacitka;
    TABitBtn* btnOK;
    TABitBtn* btnCancel;

    TADBGrid20* FGrid;
    QStringList FDBFieldNames;  // field name of each entry, by position
    bool FPouzityAdminNazvy = false;

    void FillColumnList();
    void UpdateMoveButtons();
    void BtnUpClick();
    void BtnDownClick();
    void BtnHromadneNastaveniClick();
    // Entries show their field names too (once per dialog).
    void ShowAdminNames();

    void done(int r) override;

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void exchange(int pFrom, int pTo);
    bool applyToGrid();
};
