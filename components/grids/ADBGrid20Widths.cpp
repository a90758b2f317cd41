// Column widths of TADBGrid20: fitting the visible columns to the grid, sizing them
// by their content, and keeping the grid filled when a column border is dragged.
#include <Db.h>

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "ADBGrid20.h"
#include "ADBGridFit.h"
#include "DAlog.h"

namespace {

// Keeps the data set's controls as they were on entry and the window's updates on.
struct TWidthGuard {
    TADBGrid20* grid;
    db::DataSet* ds;
    bool locked = false;
    TWidthGuard(TADBGrid20* g, db::DataSet* d) : grid(g), ds(d) {}
    void lock() {
        grid->setUpdatesEnabled(false);
        locked = true;
    }
    ~TWidthGuard() {
        if (locked) grid->setUpdatesEnabled(true);
    }
};

}  // namespace

int TADBGrid20::FieldDisplayChars(const db::DataSetField& pField) {
    using T = db::FieldType;
    switch (pField.type) {
        case T::Char:
        case T::VarChar:
            // A long text starts no wider than 80 characters; the user widens it.
            return std::clamp(pField.size, 1, 80);
        case T::SmallInt:
            return 6;
        case T::Integer:
            return 11;
        case T::BigInt:
            return 15;
        case T::Float:
        case T::Double:
        case T::Numeric:
            return 10;
        case T::Date:
            return 10;
        case T::Time:
            return 8;
        case T::Timestamp:
            return 18;
        case T::Boolean:
            return 5;
        default:
            return pField.size > 0 ? std::min(pField.size, 80) : 10;
    }
}

int TADBGrid20::FieldTextWidth(const db::DataSetField& pField, const QFontMetrics& pFont, int pMaxChars) {
    return std::min(pMaxChars, FieldDisplayChars(pField)) * pFont.horizontalAdvance(QLatin1Char('0')) + 6;
}

int TADBGrid20::DefaultColumnWidth(const TDBGridColumn& pColumn) const {
    const db::DataSetField* field = ColumnField(pColumn);
    if (!field) return -1;
    const db::DataSetField& f = *field;
    // The field's characters in the grid's font, with the cell's margins; at least
    // the title with room for the sort arrow.
    const int text = FieldTextWidth(f, QFontMetrics(font()));
    const auto* column = dynamic_cast<const TAColumn*>(&pColumn);
    const QString title = pColumn.Title().isEmpty() ? f.displayName : pColumn.Title();
    const int titleNeeds = column ? titleWidth(*column)
                                  : QFontMetrics(font()).horizontalAdvance(title) + 6 + SipkaWidth + 3;
    return std::max(text, titleNeeds);
}

int TADBGrid20::p_SirkaGridu() const {
    int w = width();
    if (FVertScrollbarShowing || AllowCallWithVerticalBar) w -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (Options().testFlag(dgIndicator)) w -= verticalHeader()->width();
    w -= 2 * frameWidth();
    return w;
}

void TADBGrid20::p_RoztahniSloupceDoOkna(QObject*) {
    fitColumnsToGrid(false);
}

void TADBGrid20::p_RoztahniSloupcePodleTextuDoOkna(QObject*) {
    p_RoztahniSloupcePodleTextu();
    p_RoztahniSloupceDoOkna();
}


int TADBGrid20::titleWidth(const TAColumn& pColumn) const {
    const QString title = pColumn.Title().isEmpty() ? pColumn.FieldName() : pColumn.Title();
    // The title is drawn in the grid's font inside the cell's edges, 4 pixels in, with
    // room for the sort arrow (DrawTitleCell).
    return QFontMetrics(font()).horizontalAdvance(title) + 6 + SipkaWidth + 3;
}

void TADBGrid20::fitColumnsToGrid(bool pLastColumnsOnly) {
    db::DataSet* ds = DataSet();
    if (!ds || m_inWidths) return;
    // Before the data set opens the columns know no field widths yet: the fitting
    // waits for the opening, so that it starts from them.
    if (!ds->active() && !pLastColumnsOnly) {
        m_fitWhenOpened = true;
        return;
    }
    m_inWidths = true;
    struct TReset {
        bool& flag;
        ~TReset() { flag = false; }
    } reset{m_inWidths};
    TWidthGuard guard(this, ds);
    if (VzdyGenerovatSloupce) RebuildColumnsFromFields();
    const int n = ColumnCount();
    std::vector<int> widths(n);
    int sum = 0;
    int visible = 0;
    for (int i = 0; i < n; ++i) {
        TAColumn* c = AColumn(i);
        if (c->Width() < 1) c->SetWidth(c->FColMemorySize >= 1 ? c->FColMemorySize : 40);
        widths[i] = c->Width();
        if (c->Visible()) {
            sum += widths[i];
            ++visible;
        }
    }
    if (visible == 0) return;
    // Column lines are drawn inside the cells here, so they add nothing to the sum.
    const int target = p_SirkaGridu();
    guard.lock();
    const bool growing = sum < target;
    bool changed = false;
    auto takes = [&](int i) { return AColumn(i)->p_JeMozneZmenitSirku(); };
    if (pLastColumnsOnly) {
        if (growing) {
            for (int i = n - 1; i >= 0; --i) {
                if (!takes(i)) continue;
                widths[i] += target - sum;
                sum = target;
                changed = true;
                break;
            }
        } else {
            for (int i = n - 1; i >= 0 && sum > target; --i) {
                if (!takes(i)) continue;
                while (sum > target && widths[i] > 40) {
                    --widths[i];
                    --sum;
                    changed = true;
                }
            }
        }
    } else {
        // The one fitting of both grid generations (ADBGridFit): a column starts from
        // the width given to it (a layout, the user, the form), else from what the values
        // of the rows shown need, else from its field's usual width; never below its
        // title. Not from what an earlier fitting left, so that a fitting at a small size
        // does not make the columns equal.
        const QFontMetrics gfm(font());
        const int shortField = 15 * gfm.horizontalAdvance(QLatin1Char('0')) + 6;
        const int rows = Model()->rowCount();
        const ADBGridFit::TSample sample = ADBGridFit::RowsShown(
            std::max(0, rowAt(0)), viewport()->height(), rows > 0 ? std::max(1, rowHeight(std::max(0, rowAt(0)))) : 1,
            rows);
        std::vector<int> parts;
        std::vector<ADBGridFit::TColumnFit> fits;
        for (int i = 0; i < n; ++i) {
            if (!AColumn(i)->Visible()) continue;
            TAColumn* c = AColumn(i);
            ADBGridFit::TColumnFit f;
            f.current = widths[i];
            f.fixed = !takes(i);
            const int usual = DefaultColumnWidth(*c);
            // A width equal to the field's usual one is the default, not one given.
            if (c->FFitWidth >= 1 && c->FFitWidth != usual) f.given = c->FFitWidth;
            f.usual = usual >= 1 ? usual : widths[i];
            f.title = std::max(c->MinWidth, titleWidth(*c));
            f.least = c->MinWidth > 0 ? c->MinWidth : 40;
            const int fi = ds->fieldIndex(c->FieldName());
            if (fi >= 0) {
                f.codeField = ADBGridFit::IsCodeField(ds->field(fi));
                if (!c->WordWrap)
                    ADBGridFit::MeasureValues(
                        f, sample, [&](int row) { return CellText(row, fi); },
                        [&](int row) { return QFontMetrics(RowFont(row)); });
            }
            parts.push_back(i);
            fits.push_back(f);
        }
        const std::vector<int> next = ADBGridFit::Fit(fits, target, shortField);
        for (size_t k = 0; k < parts.size(); ++k)
            if (widths[parts[k]] != next[k]) {
                widths[parts[k]] = next[k];
                changed = true;
            }
    }
    if (changed)
        for (int i = 0; i < n; ++i) AColumn(i)->SetWidth(widths[i]);
    int shown = 0;
    for (int i = 0; i < n; ++i)
        if (AColumn(i)->Visible()) shown += widths[i];
    setHorizontalScrollBarPolicy(shown > target ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TADBGrid20::p_RoztahniSloupcePodleTextu(QObject*) {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return;
    if (VzdyGenerovatSloupce) RebuildColumnsFromFields();
    TWidthGuard guard(this, ds);
    guard.lock();
    const int n = ColumnCount();
    const QFontMetrics tfm(horizontalHeader()->font());
    std::vector<int> measure(n);
    for (int i = 0; i < n; ++i) {
        TAColumn* c = AColumn(i);
        measure[i] = tfm.horizontalAdvance(c->Title().isEmpty() ? c->FieldName() : c->Title());
    }
    // At most 100 records before and after the current one (rows read in place,
    // the cursor does not move).
    const int cur = std::max(1, ds->recNo());
    const int first = std::max(1, cur - 100);
    const int last = cur + 100;
    for (int rec = first; rec <= last; ++rec) {
        const int row = rec - 1;
        if (row >= Model()->rowCount()) break;
        // Measured in the row's own font: a bold row is wider.
        const QFontMetrics fm(RowFont(row));
        for (int i = 0; i < n; ++i) {
            TAColumn* c = AColumn(i);
            if (!c->p_JeMozneZmenitSirku()) continue;
            const int fi = ds->fieldIndex(c->FieldName());
            if (fi < 0) continue;
            const QString text = CellText(row, fi);
            int w;
            if (c->WordWrap) {
                w = fm.boundingRect(QRect(0, 0, std::max(1, c->Width()), 0), Qt::TextWordWrap, text).width();
            } else {
                w = fm.horizontalAdvance(text);
                if (w < c->MinWidth) w = c->MinWidth;
            }
            measure[i] = std::max(measure[i], w);
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        TAColumn* c = AColumn(i);
        if (!c->p_JeMozneZmenitSirku() && c->Width() > 0) continue;
        c->SetWidth(measure[i] + 5);
    }
}

void TADBGrid20::columnWidthsChanged(int pColumn) {
    // Only the resized column changed: the others keep what they remembered.
    TAColumn* c = AColumn(pColumn);
    if (c && c->Visible()) c->FColMemorySize = c->Width();
    // A width given from outside the fitting is what the column asks for next time.
    if (c && c->Visible() && !m_inWidths && c->Width() > 0) c->FFitWidth = c->Width();
}

void TADBGrid20::rightColumnsResizeInfo(int pIndex, int& pTotal, std::vector<TAColumnResizeInfo>& pInfos) const {
    double total = 0;
    pInfos.clear();
    for (int i = pIndex + 1; i < ColumnCount(); ++i)
        if (AColumn(i)->Visible()) total += AColumn(i)->Width();
    for (int i = pIndex + 1; i < ColumnCount(); ++i) {
        TAColumn* c = AColumn(i);
        if (!c->Visible()) continue;
        pInfos.push_back({i, c->Width(), total > 0 ? c->Width() / total : 0});
    }
    pTotal = int(std::lround(total));
}

void TADBGrid20::resizeRightColumns(int pIndex, int pTotal, const std::vector<TAColumnResizeInfo>& pInfos,
                                    int pOldWidth, int pDelta) {
    const int count = int(pInfos.size());
    if (pDelta > 0 && pTotal - pDelta < 22 * count) pDelta = pTotal - 22 * count;
    if (pDelta <= 0 && pOldWidth + pDelta < 22) pDelta = 22 - pOldWidth;
    AColumn(pIndex)->SetWidth(pOldWidth + pDelta);
    for (const TAColumnResizeInfo& info : pInfos)
        AColumn(info.Index)->SetWidth(int(std::lround(info.width - pDelta * info.percentage)));
    fitLastColumn();
}

void TADBGrid20::fitLastColumn() {
    try {
        int last = -1;
        int others = 0;
        int visible = 0;
        for (int i = 0; i < ColumnCount(); ++i)
            if (AColumn(i)->Visible()) {
                last = i;
                ++visible;
            }
        if (last < 0) return;
        for (int i = 0; i < last; ++i)
            if (AColumn(i)->Visible()) others += AColumn(i)->Width();
        // The client width less what the column lines and the indicator take in the
        // class library's grid; here the lines lie inside the cells.
        const int w = p_SirkaGridu() - others;
        if (w > 0) AColumn(last)->SetWidth(w);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcComponents(),
                            QStringLiteral("Poslední sloupec mřížky nelze roztáhnout"));
    }
}

void TADBGrid20::GridMouseUp(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos) {
    if (FTitleClicked && FColSizIndex >= 0 && FColSizIndex < ColumnCount()) {
        // The header has applied the dragged width already; the columns on the right
        // share the difference.
        TAColumn* c = AColumn(FColSizIndex);
        const int now = c->Width();
        const int delta = pPos.x() - FColSizOfs;
        const int oldWidth = now - delta;
        TATlmDbGrid::GridMouseUp(pButton, pShift, pPos);
        if (FGridWindowFit && delta != 0) {
            FColSizOfs = delta;
            int total = 0;
            std::vector<TAColumnResizeInfo> infos;
            c->SetWidth(oldWidth);
            rightColumnsResizeInfo(FColSizIndex, total, infos);
            resizeRightColumns(FColSizIndex, total, infos, oldWidth, delta);
        }
        FColSizIndex = -1;
        return;
    }
    TATlmDbGrid::GridMouseUp(pButton, pShift, pPos);
    // A click on a data cell ends the quick search.
    if (!FTitleClicked && pButton == Qt::LeftButton) ClearQuickText(raZastrel);
}

void TADBGrid20::updateScrollBars() {
    db::DataSet* ds = DataSet();
    const bool show = ds && ds->active() && Model()->rowCount() > 1;
    FVertScrollbarShowing = show;
    setVerticalScrollBarPolicy(show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(width() < p_GetVisibleColumnsWidth() ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
    if (show != FVertScrollHideResize) {
        FVertScrollHideResize = show;
        if (FGridWindowFit) fitColumnsToGrid(true);
    }
}

void TADBGrid20::updateGeometries() {
    TATlmDbGrid::updateGeometries();
}
