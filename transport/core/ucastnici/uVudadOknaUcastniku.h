// What the windows comparing the transports' participants with their subjects share in
// their build: the buttons with the small pictures, the read-only lists whose columns
// show pictures in place of values, and the window's keys and showing.
#pragma once

#include "ADialog.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>

class QKeyEvent;
class QLabel;
class QShowEvent;
class QWidget;
class TABitBtn;
class TADBGrid20;

namespace vudad_ucastnici {

// A button with the picture pObrazek of the small pictures (-1: none).
TABitBtn* Tlacitko(QWidget* pParent, const char* pName, const QString& pText, int pObrazek);

struct TSloupec {
    const char* Pole;
    const char* Titulek;  // UTF-8; empty: a blank title
    int Sirka;
};

// The framed information text on the participants' comparison over a window's lists,
// named lblInfo.
QLabel* Informace(QWidget* pParent);

// A read-only list of whole rows, sorted by its titles, without the column settings,
// with the given columns (a blank title is one space: an empty one would show the
// field's name).
TADBGrid20* SeznamPrehledu(QWidget* pParent, const char* pName, std::initializer_list<TSloupec> pSloupce);

// The columns pPole of pSeznam show the small picture pObrazek gives for the cell's
// value in place of it (a negative one: nothing).
void ObrazkyVeSloupcich(TADBGrid20* pSeznam, const QStringList& pPole,
                        std::function<int(const QString& pPole, const QVariant& pHodnota)> pObrazek);

// A window of the participants' comparison: a dialog with a title and a close button
// only; Esc closes it unanswered (Rejected), and at each showing the columns of its
// main list (when the build sets one) fill the list's width.
class TOknoUcastniku : public TADialog {
  public:
    explicit TOknoUcastniku(QWidget* pParent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

    TADBGrid20* fvHlavniSeznam = nullptr;
};

}  // namespace vudad_ucastnici
