// The rows a grid shows, checked against one column's width: every value of the field in
// the rows on the screen fits (its text with the cell's margins). Both grid generations.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

// Returns how many rows it checked.
template <class Grid>
int expectShownValuesFit(Grid* g, int pField, int pWidth, const QFontMetrics& fm) {
    int checked = 0;
    int last = g->rowAt(g->viewport()->height() - 1);
    if (last < 0) last = g->model()->rowCount() - 1;
    for (int r = std::max(0, g->rowAt(0)); r <= last; ++r) {
        const QString text = g->CellText(r, pField);
        EXPECT_LE(fm.horizontalAdvance(text) + 4, pWidth) << "cut: " << text.toStdString();
        ++checked;
    }
    return checked;
}
