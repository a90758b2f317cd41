// DADBGrid: the plain database grid that the framework's grid routines work on and
// the component set's grids build upon.
//
// A TDBGrid shows the rows of one db::DataSet in columns, each column bound to a field
// by name. Without columns of its own the grid shows every visible field of the data
// set (the columns are made again whenever the data set opens). The grid's current
// row follows the data set's current record and the other way round.
//
// Grid coordinates as the framework uses them: with titles shown (dgTitles) row 0 is
// the title row, with the indicator shown (dgIndicator) column 0 is the indicator.
//
// The data set must outlive the grid, or be taken off it with SetDataSet(nullptr).
#pragma once

#include <functional>

#include <QAbstractTableModel>
#include <QFlags>
#include <QHeaderView>
#include <QList>
#include <QString>
#include <QTableView>
#include <memory>

namespace db {
class DataSet;
struct DataSetField;
}

class TDBGrid;

// One column of a grid: the field it shows, its title, visibility and width.
class TDBGridColumn {
  public:
    TDBGridColumn(TDBGrid* pGrid, const QString& pFieldName, const QString& pTitle);
    virtual ~TDBGridColumn();

    const QString& FieldName() const { return m_fieldName; }
    QString Title() const { return m_title; }
    void SetTitle(const QString& pTitle);
    int Index() const;  // position in the grid's columns (-1 once taken off the grid)
    bool Visible() const;
    void SetVisible(bool pVisible);
    int Width() const;
    void SetWidth(int pWidth);
    TDBGrid* Grid() const { return m_grid; }

  private:
    friend class TDBGrid;
    TDBGrid* m_grid;
    QString m_fieldName;
    QString m_title;
    bool m_visible = true;
    int m_width = -1;  // -1: the grid's default width
    int m_index = -1;  // kept by the grid: the position in its columns
};

// The rows of a data set as a table model with the grid's columns. Display texts in
// the system's format.
class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TDataSetModel(TDBGrid* pGrid);
    ~TDataSetModel() override;

    // Takes the data set; pDuring runs inside the one model reset (the grid builds
    // its columns there, so that the view resets once).
    void SetDataSet(db::DataSet* pDataSet, const std::function<void()>& pDuring = {});
    db::DataSet* DataSet() const { return m_dataSet; }
    // The grid's columns changed.
    void ColumnsChanged();

    // Rows: those the data set has fetched so far; the view asks for more as it
    // scrolls (fetch on demand).
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text a grid shows for a value.
    static QString DisplayText(const QVariant& pValue);

  private:
    void onChange(int change, int row);
    void resetRows();
    TDBGrid* m_grid;
    db::DataSet* m_dataSet = nullptr;
    int m_listener = 0;
    int m_rows = 0;  // the rows the view knows
};

class TDBGrid : public QTableView {
    Q_OBJECT
  public:
    enum TDBGridOption { dgTitles = 0x1, dgIndicator = 0x2 };
    Q_DECLARE_FLAGS(TDBGridOptions, TDBGridOption)

    explicit TDBGrid(QWidget* pParent = nullptr);
    ~TDBGrid() override;

    db::DataSet* DataSet() const;
    void SetDataSet(db::DataSet* pDataSet);
    // The data set is there and open.
    bool DataLinkActive() const;

    TDBGridOptions Options() const { return m_options; }
    void SetOptions(TDBGridOptions pOptions);

    // Columns of the grid's own; with none, the fields of the data set are shown.
    TDBGridColumn* AddColumn(const QString& pFieldName, const QString& pTitle = QString());
    void ClearColumns();
    // Many columns at once: while a TColumnsUpdate lives, added columns reach the view
    // once, when the last one ends (the cost stays linear in the number of columns).
    class TColumnsUpdate {
      public:
        explicit TColumnsUpdate(TDBGrid& pGrid);
        ~TColumnsUpdate();
        TColumnsUpdate(const TColumnsUpdate&) = delete;
        TColumnsUpdate& operator=(const TColumnsUpdate&) = delete;

      private:
        TDBGrid& m_grid;
    };
    int ColumnCount() const { return int(m_columns.size()); }
    TDBGridColumn* Column(int pIndex) const;
    // Whether the columns are the grid's own (not made from the data set's fields).
    bool CustomColumns() const { return m_customColumns; }
    // Rebuilds the columns from the data set's visible fields (they are then the
    // grid's own no longer).
    void RebuildColumnsFromFields();

    // The cell under a point of the grid's own coordinates, in grid coordinates
    // (title row and indicator column counted when shown); -1 outside the cells.
    QPoint MouseCoord(int pX, int pY) const;
    // The data row (0-based, as the data set counts its rows) under a vertical
    // position of the grid's own coordinates; -1 on the title row or below the rows.
    int DataRowAt(int pY) const;

  protected:
    // Makes the column object of a new column; grids with columns of their own kind
    // override it.
    virtual std::shared_ptr<TDBGridColumn> CreateColumn(const QString& pFieldName, const QString& pTitle);
    // The width a column without a width of its own starts with once its field is
    // known; -1 (here) leaves the header's default.
    virtual int DefaultColumnWidth(const TDBGridColumn& pColumn) const;
    // The field a column shows, while the data set is open; nullptr otherwise.
    const db::DataSetField* ColumnField(const TDBGridColumn& pColumn) const;
    // Replaces the title header (a header of the grid's own drawing); the grid keeps
    // following its section sizes.
    void SetTitleHeader(QHeaderView* pHeader);
    // The data set opened, closed, refreshed or changed its rows (after the model
    // took the change).
    virtual void DataSetChanged(int pChange, int pRow);
    TDataSetModel* Model() const { return m_model; }

  private:
    friend class TDBGridColumn;
    friend class TDataSetModel;
    void buildDefaultColumns();
    void fillDefaultColumns();
    void syncCurrentFromDataSet();
    void applyColumnState();
    void setColumnList(QList<std::shared_ptr<TDBGridColumn>> pColumns);

    TDataSetModel* m_model;
    int m_columnsUpdate = 0;
    bool m_columnsPending = false;
    QList<std::shared_ptr<TDBGridColumn>> m_columns;
    bool m_customColumns = false;
    TDBGridOptions m_options = TDBGridOptions(dgTitles | dgIndicator);
    bool m_syncing = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TDBGrid::TDBGridOptions)
