// What a window's test asks of a line edit: the width it shows its text in (inside its
// frame, its text margins and the two pixels Qt keeps either side) and whether its whole
// text fits there.
#pragma once

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace nerta::testing {

inline int editTextRoom(const QLineEdit* e) {
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    return e->style()
               ->subElementRect(QStyle::SE_LineEditContents, &o, e)
               .marginsRemoved(e->textMargins())
               .width() -
           4;
}

inline bool editShowsWhole(const QLineEdit* e) {
    return e->fontMetrics().horizontalAdvance(e->text()) <= editTextRoom(e);
}

}  // namespace nerta::testing
