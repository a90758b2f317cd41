// AGridTitleHeader: the title row of the database grids, drawn by the grid itself
// (its DrawTitleCell paints the caption, the sort arrow and the hot-find text).
#pragma once

#include <QHeaderView>
#include <QPainter>

template <class TGrid>
class TGridTitleHeader : public QHeaderView {
  public:
    explicit TGridTitleHeader(TGrid* pGrid) : QHeaderView(Qt::Horizontal, pGrid), m_grid(pGrid) {}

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
