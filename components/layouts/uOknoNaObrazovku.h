// uOknoNaObrazovku: windows that fit the screen.
//
// Every window opens within 1366 × 740 pixels (the smallest supported display less the
// title bar) and within the screen it opens on. A window whose content is taller puts
// that content in a scroll area (DA_PosuvnaOblast) and takes the size its content
// asks for as far as the screen allows (DA_VelikostNaObrazovku).
#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace uOknoNaObrazovku {

// The largest client area of a window.
inline constexpr QSize cNejvetsiOkno{1366, 740};

// The largest client area on the screen of pOkno (or the primary screen).
QSize DA_NejvetsiOkno(const QWidget* pOkno);

// A scroll area without a frame that holds pObsah and follows its width; pObsah keeps
// the size its layout asks for, the area scrolls when the window is smaller.
QScrollArea* DA_PosuvnaOblast(QWidget* pObsah, QWidget* pRodic = nullptr);

// Gives pOkno the size its layout asks for, with the content of pOblast (when given)
// shown whole where it fits, bounded by DA_NejvetsiOkno.
void DA_VelikostNaObrazovku(QWidget* pOkno, QScrollArea* pOblast = nullptr);

// Widens a shown window so that the texts of its visible line edits (names, addresses,
// descriptions loaded into it) are shown whole, as far as DA_NejvetsiOkno allows; the
// window's minimum is left as it is (a user may narrow it again). Call it once the
// window shows its values.
void DA_SirkaPodleTextu(QWidget* pOkno);

}  // namespace uOknoNaObrazovku
