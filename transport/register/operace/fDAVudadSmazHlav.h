// fDAVudadSmazHlav: "Smazání záznamu VUREV" - before an announced or confirmed transport
// is deleted, recommends announcing its cancellation or voiding instead.
#pragma once

#include <QDialog>

#include "uDAVudadStav.h"

class QLabel;
class QPushButton;

enum class TStavSmazHlav { shNil, shSmazat, shZruseni, shStorno };

class TfrmDAVudadSmazHlav : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAVudadSmazHlav(TStavVUREVTyp pStav, QWidget* pParent = nullptr);

    // shNil without a window for a state other than announced and confirmed.
    static TStavSmazHlav OpenForm(TStavVUREVTyp pStav);

    void btnOhlasitClick();
    void btnDelClick();

    TStavVUREVTyp FStav;
    TStavSmazHlav FBtnResult = TStavSmazHlav::shNil;
    TStavSmazHlav FResult = TStavSmazHlav::shNil;

    QLabel* lblUpozorneni;
    QLabel* lblText1;
    QLabel* lblText2;
    QPushButton* btnOhlasit;
    QPushButton* btnDel;
    QPushButton* btnClose;
};
