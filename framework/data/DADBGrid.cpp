/*
 * Shows a database data set in a Qt table view and keeps the view's current row and the data set's
 * current record in step. The model listens to the data set: a change arrives in onChange, which
 * updates rows, columns and cursor as needed and then calls DataSetChanged. In the other
 * direction, a row picked in the view moves the data set through setRecNo, and m_syncing keeps the
 * two from echoing each other. The grid builds its columns from the visible fields until AddColumn
 * switches it to a custom list. View rows count from 0, record numbers from 1.
 */
#include "DADBGrid.h"

#include <Db.h>

#include <QHeaderView>
#include <QScrollBar>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"

// --- TDBGridColumn ---------------------------------------------------------------

TDBGridColumn::TDBGridColumn(TDBGrid* pGrid, const QString& pFieldName, const QString& pTitle)
    : m_grid(pGrid), m_fieldName(pFieldName), m_title(pTitle) {}

TDBGridColumn::~TDBGridColumn() = default;

void TDBGridColumn::SetTitle(const QString& pTitle) {
    m_title = pTitle;
    const int i = Index();
    if (i >= 0) emit m_grid->m_model->headerDataChanged(Qt::Horizontal, i, i);
}

// Gives -1 for a column that is no longer in the grid's list; shared pointers let a column outlive
// its removal. The identity check keeps a stale m_index from naming another column, and callers
// skip the header work on -1.
int TDBGridColumn::Index() const {
    const auto& cols = m_grid->m_columns;
    if (m_index >= 0 && m_index < cols.size() && cols[m_index].get() == this) return m_index;
    return -1;
}

bool TDBGridColumn::Visible() const {
    return m_visible;
}

void TDBGridColumn::SetVisible(bool pVisible) {
    m_visible = pVisible;
    const int i = Index();
    if (i >= 0) m_grid->setColumnHidden(i, !pVisible);
}

int TDBGridColumn::Width() const {
    const int i = Index();
    // Qt reports width 0 for a hidden section, so a hidden column answers with its stored width.
    // The count test covers a column that is in the list but not yet known to the header, as
    // inside a TColumnsUpdate block. A negative m_width means none was set.
    if (m_visible && i >= 0 && i < m_grid->horizontalHeader()->count()) return m_grid->columnWidth(i);
    return m_width >= 0 ? m_width : m_grid->horizontalHeader()->defaultSectionSize();
}

void TDBGridColumn::SetWidth(int pWidth) {
    m_width = pWidth;
    const int i = Index();
    if (i >= 0 && m_visible) m_grid->setColumnWidth(i, pWidth);
}

// --- TDataSetModel ---------------------------------------------------------------

TDataSetModel::TDataSetModel(TDBGrid* pGrid) : QAbstractTableModel(pGrid), m_grid(pGrid) {}

TDataSetModel::~TDataSetModel() {
    SetDataSet(nullptr);
}

// pDuring runs inside the model reset, when m_dataSet is already the new one, so the grid can swap
// its columns and the view sees rows and columns change in one step. The listener captures this
// model and therefore has to be removed from the old data set.
void TDataSetModel::SetDataSet(db::DataSet* pDataSet, const std::function<void()>& pDuring) {
    if (pDataSet == m_dataSet) return;
    beginResetModel();
    if (m_dataSet && m_listener) m_dataSet->removeListener(m_listener);
    m_dataSet = pDataSet;
    m_listener = 0;
    if (m_dataSet) {
        m_listener = m_dataSet->addListener(
            [this](db::DataSet::Change c, int row) { onChange(static_cast<int>(c), row); });
    }
    if (pDuring) pDuring();
    m_rows = (m_dataSet && m_dataSet->active()) ? m_dataSet->fetchedCount() : 0;
    endResetModel();
}

void TDataSetModel::ColumnsChanged() {
    resetRows();
}

void TDataSetModel::resetRows() {
    beginResetModel();
    m_rows = (m_dataSet && m_dataSet->active()) ? m_dataSet->fetchedCount() : 0;
    endResetModel();
}

int TDataSetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_dataSet || !m_dataSet->active()) return 0;
    // These are the rows announced to the view, not fetchedCount(): Qt wants growth wrapped in
    // beginInsertRows and endInsertRows, so the two numbers may differ until fetchMore or
    // RowsFetched catches up.
    return m_rows;
}

bool TDataSetModel::canFetchMore(const QModelIndex& parent) const {
    if (parent.isValid() || !m_dataSet || !m_dataSet->active()) return false;
    // Rows remain while the cursor runs; a cursor that failed has none to give.
    const bool rowsRemain = !m_dataSet->allFetched() && m_dataSet->fetchFailure().isEmpty();
    return rowsRemain || m_rows < m_dataSet->fetchedCount();
}

void TDataSetModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    // The data set is asked for more only when the view already shows everything fetched. With 200
    // rows shown and 300 fetched, the cursor is left alone and rows 200 to 299 are just announced.
    if (m_rows == m_dataSet->fetchedCount()) m_dataSet->fetchMore(std::max(1, m_dataSet->fetchBatch()));
    // RowsFetched told the view already; rows fetched behind its back come now.
    const int now = m_dataSet->fetchedCount();
    if (now > m_rows) {
        beginInsertRows(QModelIndex(), m_rows, now - 1);
        m_rows = now;
        endInsertRows();
    }
}

int TDataSetModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return m_grid->ColumnCount();
}

// A null value becomes an empty text and a byte array only a placeholder, so binary content is not
// shown as text.
QString TDataSetModel::DisplayText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    if (v.userType() == qMetaTypeId<db::Decimal>()) {
        return v.value<db::Decimal>().toString(DAFormatSettings::SystemFormat().DecimalSeparator);
    }
    switch (v.typeId()) {
        case QMetaType::QDate:
            return DAFormatSettings::DateToStr(v.toDate());
        case QMetaType::QTime:
            return DAFormatSettings::TimeToStr(v.toTime());
        case QMetaType::QDateTime:
            return DAFormatSettings::DateTimeToStr(v.toDateTime());
        case QMetaType::Double:
        case QMetaType::Float:
            return DAFormatSettings::FloatToStr(v.toDouble());
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("Ano") : QStringLiteral("Ne");
        case QMetaType::QByteArray:
            return QStringLiteral("(BLOB)");
        default:
            return v.toString();
    }
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_dataSet || !m_dataSet->active()) return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QVariant();
    TDBGridColumn* col = m_grid->Column(index.column());
    if (!col) return QVariant();
    // The field is looked up by name on each call, so the column order need not follow the field
    // order, and a column naming an unknown field just shows empty cells.
    const int fi = m_dataSet->fieldIndex(col->FieldName());
    if (fi < 0) return QVariant();
    const QVariant v = m_dataSet->valueAt(index.row(), fi);
    return role == Qt::DisplayRole ? QVariant(DisplayText(v)) : v;
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Vertical) {
        // Marks the current record: with recNo() 5 the arrow stands on section 4.
        if (m_dataSet && m_dataSet->active() && section == m_dataSet->recNo() - 1)
            return QStringLiteral("\u25B6");
        return QString();
    }
    TDBGridColumn* col = m_grid->Column(section);
    if (!col) return QVariant();
    return col->Title().isEmpty() ? col->FieldName() : col->Title();
}

void TDataSetModel::onChange(int change, int row) {
    using C = db::DataSet::Change;
    switch (static_cast<C>(change)) {
        case C::Opened:
            // Default columns depend on the fields of the data set just opened, so they are
            // rebuilt. A custom list is kept, and only its widths and visibility are put back
            // after the reset.
            if (!m_grid->CustomColumns()) {
                m_grid->buildDefaultColumns();
            } else {
                resetRows();
                m_grid->applyColumnState();
            }
            m_grid->syncCurrentFromDataSet();
            break;
        case C::Closed:
        case C::Refreshed:
        case C::RecordInserted:
        case C::RecordRemoved:
            resetRows();
            m_grid->applyColumnState();
            m_grid->syncCurrentFromDataSet();
            break;
        case C::RecordChanged:
            if (row >= 0 && row < rowCount()) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
            break;
        case C::ScrollPosition:
            m_grid->syncCurrentFromDataSet();
            // The previously marked row is not known here, so the whole vertical header is
            // refreshed to move the arrow.
            emit headerDataChanged(Qt::Vertical, 0, std::max(0, rowCount() - 1));
            break;
        case C::StateChanged:
            if (row >= 0 && row < rowCount()) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
            break;
        case C::RowsFetched: {
            const int now = m_dataSet->fetchedCount();
            if (now > m_rows) {
                beginInsertRows(QModelIndex(), m_rows, now - 1);
                // Raising m_rows here keeps fetchMore from announcing the same rows a second time.
                m_rows = now;
                endInsertRows();
            }
            break;
        }
        case C::UpdateRecord:
            break;
    }
    // Comes last, so that DataSetChanged finds the model, columns and cursor already updated.
    m_grid->DataSetChanged(change, row);
}

// --- TDBGrid ---------------------------------------------------------------------

TDBGrid::TDBGrid(QWidget* pParent) : QTableView(pParent), m_model(new TDataSetModel(this)) {
    // Has to come first, because setModel creates the selection model connected below.
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SetOptions(m_options);
    guard::connect(DAlog::lcFramework(), selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   [this](const QModelIndex& current, const QModelIndex&) {
                       db::DataSet* ds = DataSet();
                       // A move made by syncCurrentFromDataSet already comes from the data set and
                       // must not be sent back to it.
                       if (m_syncing || !current.isValid() || !ds || !ds->active()) return;
                       if (ds->recNo() == current.row() + 1) return;
                       try {
                           ds->setRecNo(current.row() + 1);
                       } catch (const std::exception& e) {
                           // A modified record that cannot be posted keeps the cursor where it is.
                           RIdiro::DA_BoxWarn(DAerror::DA_GetExceptionText(e));
                           syncCurrentFromDataSet();
                       }
                   });
    SetTitleHeader(horizontalHeader());
}

void TDBGrid::SetTitleHeader(QHeaderView* pHeader) {
    if (pHeader != horizontalHeader()) setHorizontalHeader(pHeader);
    guard::connect(DAlog::lcFramework(), pHeader, &QHeaderView::sectionResized, this,
                   [this](int logical, int, int newSize) {
                       // Hiding a section reports size 0; without these tests the column would
                       // lose its stored width. Dragging and setColumnWidth both arrive here, so
                       // m_width follows the header.
                       if (TDBGridColumn* c = Column(logical); c && c->Visible() && newSize > 0)
                           c->m_width = newSize;
                   });
    pHeader->setVisible(m_options.testFlag(dgTitles));
}

std::shared_ptr<TDBGridColumn> TDBGrid::CreateColumn(const QString& pFieldName, const QString& pTitle) {
    return std::make_shared<TDBGridColumn>(this, pFieldName, pTitle);
}

void TDBGrid::DataSetChanged(int, int) {}

// A result of 0 or less means no preference: applyColumnState then leaves m_width unset and the
// header's own size stands.
int TDBGrid::DefaultColumnWidth(const TDBGridColumn&) const {
    return -1;
}

// Null when the data set is missing or closed, or when no field has the column's name. The pointer
// leads to the data set's own field, not to a copy.
const db::DataSetField* TDBGrid::ColumnField(const TDBGridColumn& pColumn) const {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return nullptr;
    const int fi = ds->fieldIndex(pColumn.FieldName());
    return fi < 0 ? nullptr : &ds->field(fi);
}

// Drops a custom list and rebuilds at once, even inside a TColumnsUpdate block, whereas
// ClearColumns leaves the view's update to the end of the block. Column pointers obtained earlier
// no longer belong to the grid.
void TDBGrid::RebuildColumnsFromFields() {
    m_customColumns = false;
    buildDefaultColumns();
}

TDBGrid::~TDBGrid() {
    // The model is a child object, deleted only after the grid's own members, m_columns among
    // them, are gone. Detaching here means its destructor finds no data set and returns at once.
    m_model->SetDataSet(nullptr);
}

db::DataSet* TDBGrid::DataSet() const {
    return m_model->DataSet();
}

void TDBGrid::SetDataSet(db::DataSet* pDataSet) {
    if (pDataSet == DataSet()) {
        if (!m_customColumns) buildDefaultColumns();
        applyColumnState();
    } else {
        m_model->SetDataSet(pDataSet, [this] {
            if (!m_customColumns) fillDefaultColumns();
        });
        // Widths and visibility follow the reset, when the header has the sections to take them.
        applyColumnState();
    }
    syncCurrentFromDataSet();
}

bool TDBGrid::DataLinkActive() const {
    db::DataSet* ds = DataSet();
    return ds && ds->active();
}

void TDBGrid::SetOptions(TDBGridOptions pOptions) {
    m_options = pOptions;
    horizontalHeader()->setVisible(m_options.testFlag(dgTitles));
    verticalHeader()->setVisible(m_options.testFlag(dgIndicator));
}

// The first explicit column discards the automatic ones and sets m_customColumns, so reopening the
// data set no longer rebuilds the list. The grid's list holds the returned column; do not keep the
// pointer past ClearColumns or RebuildColumnsFromFields.
TDBGridColumn* TDBGrid::AddColumn(const QString& pFieldName, const QString& pTitle) {
    if (!m_customColumns) {
        setColumnList({});
        m_customColumns = true;
    }
    std::shared_ptr<TDBGridColumn> col = CreateColumn(pFieldName, pTitle);
    col->m_index = int(m_columns.size());
    m_columns.append(col);
    if (m_columnsUpdate > 0) {
        m_columnsPending = true;
    } else {
        m_model->ColumnsChanged();
        applyColumnState();
    }
    return col.get();
}

void TDBGrid::ClearColumns() {
    setColumnList({});
    m_customColumns = false;
    if (m_columnsUpdate > 0) {
        // The list is refilled now and only the notice to the view waits for the end of the block.
        fillDefaultColumns();
        m_columnsPending = true;
    } else {
        buildDefaultColumns();
    }
}

TDBGrid::TColumnsUpdate::TColumnsUpdate(TDBGrid& pGrid) : m_grid(pGrid) {
    ++m_grid.m_columnsUpdate;
}

TDBGrid::TColumnsUpdate::~TColumnsUpdate() {
    // Blocks may nest: only the outermost one acts, and only if something is pending. Ten
    // AddColumn calls in one block thus cost one reset by ColumnsChanged instead of ten.
    if (--m_grid.m_columnsUpdate > 0 || !m_grid.m_columnsPending) return;
    m_grid.m_columnsPending = false;
    m_grid.m_model->ColumnsChanged();
    m_grid.applyColumnState();
}

void TDBGrid::setColumnList(QList<std::shared_ptr<TDBGridColumn>> pColumns) {
    // Old indexes are cleared before the new list is numbered, so a column present in both ends
    // with its new position while a dropped one keeps -1.
    for (const auto& c : m_columns) c->m_index = -1;
    m_columns = std::move(pColumns);
    for (int i = 0; i < m_columns.size(); ++i) m_columns[i]->m_index = i;
}

TDBGridColumn* TDBGrid::Column(int pIndex) const {
    if (pIndex < 0 || pIndex >= m_columns.size()) return nullptr;
    return m_columns[pIndex].get();
}

void TDBGrid::buildDefaultColumns() {
    fillDefaultColumns();
    m_model->ColumnsChanged();
    applyColumnState();
}

// Changes only the list and tells the view nothing, so it must run inside a model reset or be
// followed by ColumnsChanged. A closed data set gives an empty list.
void TDBGrid::fillDefaultColumns() {
    QList<std::shared_ptr<TDBGridColumn>> cols;
    db::DataSet* ds = DataSet();
    if (ds && ds->active()) {
        for (int i = 0; i < ds->fieldCount(); ++i) {
            const db::DataSetField& f = ds->field(i);
            if (!f.visible) continue;
            cols.append(CreateColumn(f.name, f.displayName));
        }
    }
    setColumnList(std::move(cols));
}

// Puts the state kept in the columns back on the header. It must run after a reset, since it
// addresses sections by their position in m_columns.
void TDBGrid::applyColumnState() {
    for (int i = 0; i < m_columns.size(); ++i) {
        TDBGridColumn* c = m_columns[i].get();
        setColumnHidden(i, !c->m_visible);
        if (c->m_width < 0) {
            // The header's resize signal keeps the width as the column's own.
            const int w = DefaultColumnWidth(*c);
            if (w > 0) c->m_width = w;
        }
        if (c->m_visible && c->m_width >= 0) setColumnWidth(i, c->m_width);
    }
}

void TDBGrid::syncCurrentFromDataSet() {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active() || !selectionModel()) return;
    const int row = ds->recNo() - 1;
    // Rows fetched without the view's knowledge are announced first, or the record would have no
    // row to select. With recNo() 250 and 200 of 300 fetched rows shown, this makes row 249
    // reachable.
    if (row >= m_model->rowCount() && row < ds->fetchedCount()) m_model->fetchMore(QModelIndex());
    if (row < 0 || row >= m_model->rowCount()) return;
    // Also ends the round trip after the user's own click has moved the data set.
    if (currentIndex().isValid() && currentIndex().row() == row) return;
    m_syncing = true;
    // Keeps the current column, moving right past hidden ones, and falls back to column 0 when
    // none is left.
    int col = currentIndex().isValid() ? currentIndex().column() : 0;
    while (col < m_columns.size() && isColumnHidden(col)) ++col;
    if (col >= m_columns.size()) col = 0;
    setCurrentIndex(m_model->index(row, col));
    m_syncing = false;
}

// Returns the cell as (column, row) for a point in the grid's own coordinates, counting the title
// row and the indicator column when they are switched on. With both on, the first title is (1, 0)
// and the first data cell (1, 1); without them that data cell is (0, 0). A part that hits nothing
// is -1.
QPoint TDBGrid::MouseCoord(int pX, int pY) const {
    const QRect vp = viewport()->geometry();
    const bool titles = m_options.testFlag(dgTitles);
    const bool indicator = m_options.testFlag(dgIndicator);
    int row = -1;
    int col = -1;
    if (titles && horizontalHeader()->isVisible() && pY >= horizontalHeader()->geometry().top() &&
        pY < vp.top()) {
        row = 0;
    } else if (pY >= vp.top()) {
        // rowAt expects viewport coordinates, hence the subtraction; it gives the model row, not
        // the position on the screen.
        const int r = rowAt(pY - vp.top());
        if (r >= 0) row = r + (titles ? 1 : 0);
    }
    if (indicator && verticalHeader()->isVisible() && pX >= verticalHeader()->geometry().left() &&
        pX < vp.left()) {
        col = 0;
    } else if (pX >= vp.left()) {
        const int c = columnAt(pX - vp.left());
        if (c >= 0) col = c + (indicator ? 1 : 0);
    }
    return QPoint(col, row);
}

// Unlike MouseCoord, the title row is not counted: the result is the model row from 0, one less
// than the record number, or -1 above the data and below the last row.
int TDBGrid::DataRowAt(int pY) const {
    const int top = viewport()->geometry().top();
    if (pY < top) return -1;
    return rowAt(pY - top);
}
