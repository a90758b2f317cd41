// fColumnManager: the column manager of the database grids, in which the user picks the
// shown columns from the fields of the data set and orders them.
//
// The left list holds every field of the grid's data set, the right one the shown
// columns in order. OK rebuilds the grid's columns in the order of the right list:
// a column shown before keeps its width, title and alignment, a new one takes the
// field's display width and label; hidden columns follow, hidden. The grid's
// TlmColManager shows the dialog and stores the result (ADBGridAddons20.h); the older
// grid TADBGrid opens it for itself (ADBGridLayouts.cpp).
#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class TABitBtn;
class TADBGrid;
class TADBGrid20;
class TAColumn;
class TASpeedButton;
namespace db {
struct DataSetField;
}

// One entry of the manager's lists.
class TACol {
  public:
    explicit TACol(const db::DataSetField& pField);  // its display name
    explicit TACol(const TAColumn& pColumn);         // its title caption
    QString FieldName;
    QString DisplayName;
    // DisplayName, and " (FieldName)" when the two differ.
    QString DisplayText() const;
};

class TfrmColumnManager : public QDialog {
    Q_OBJECT
  public:
    TfrmColumnManager(QWidget* AOwner, TADBGrid20* pGrid);
    TfrmColumnManager(QWidget* AOwner, TADBGrid* pGrid);

    QListWidget* listAll;
    QListWidget* listVis;
    TASpeedButton* btnAdd;
    TASpeedButton* btnRem;
    TASpeedButton* btnUp;
    TASpeedButton* btnDown;
    TABitBtn* btnOK;
    TABitBtn* btnStorno;
    QPushButton* btnDefault;

    TADBGrid20* fvGrid = nullptr;
    TADBGrid* fvOldGrid = nullptr;  // the older grid, when the manager is for one
    bool fvDefault = false;  // the user chose the default layout

    void FormShow();
    void BtnAddClick();
    void BtnRemClick();
    void BtnUpClick();
    void BtnDownClick();
    void BtnDefaultClick();
    // Rebuilds the grid's columns from the right list.
    void ApplyToGrid();

    // The pixel width a new column of the field gets.
    static int FieldDisplayWidth(const TADBGrid20& pGrid, const db::DataSetField& pField);
    // The display width in characters that a field of its type and size takes.
    static int FieldDisplayChars(const db::DataSetField& pField);

    void done(int r) override;

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void build();
    void applyToOldGrid();
    static QListWidgetItem* makeItem(const TACol& pCol);
    void moveSelected(int pDelta);
};
