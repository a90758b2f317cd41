// AGridTitleHeader: the title row of the database grids, drawn by the grid itself
// (its DrawTitleCell paints the caption, the sort arrow and the hot-find text), and the
// delegate that has the grid draw its data cells (DrawDataCell).
#pragma once

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

template <class TGrid>
class TGridCellDelegate : public QStyledItemDelegate {
  public:
    explicit TGridCellDelegate(TGrid* pGrid) : QStyledItemDelegate(pGrid), m_grid(pGrid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        m_grid->DrawDataCell(*p, option.rect, index.row(), index.column());
        p->restore();
    }

  private:
    TGrid* m_grid;
};

template <class TGrid>
class TGridTitleHeader : public QHeaderView {
  public:
    explicit TGridTitleHeader(TGrid* pGrid) : QHeaderView(Qt::Horizontal, pGrid), m_grid(pGrid) {}

    // A title row of fixed height: the view asks for the header's size at every layout,
    // and measuring every caption in the style's font is of no use when the height is
    // fixed anyway (the view keeps the header between its minimum and maximum height).
    QSize sizeHint() const override {
        if (minimumHeight() == maximumHeight()) return QSize(length(), maximumHeight());
        return QHeaderView::sizeHint();
    }

  protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override {
        if (!rect.isValid()) return;
        p->save();
        m_grid->DrawTitleCell(*p, rect, logicalIndex);
        p->restore();
    }

  private:
    TGrid* m_grid;
};
