// fDATerminyFiltr: the filter of the deadline overviews: the kinds of deadline, the
// terms, whether the check concerns the evident only or its partners too, and the
// information panel. The check boxes start from the module parameters.
#pragma once

#include <QWidget>
#include <functional>

#include "uDAVudadTerminy.h"

class QCheckBox;
class QRadioButton;

class TfrDATerminyFiltr : public QWidget {
    Q_OBJECT
  public:
    explicit TfrDATerminyFiltr(QWidget* pParent = nullptr);

    // The controls from gVudadParams (no change events).
    void NactiParametry();
    TDruhyTerminu Druhy() const;
    bool BliziciSe() const;
    bool PoTerminu() const;
    TStavyTerminu Stavy() const;

    // A kind or term box clicked.
    std::function<void()> OnZmenaFiltru;
    // "evidenta" / "evidenta i partnera" clicked (after LhutyJenEvident was stored).
    std::function<void()> OnZmenaSubjektu;

    QCheckBox* chkOhlaseni;
    QCheckBox* chkOprava;
    QCheckBox* chkPotvrzeni;
    QCheckBox* chkBliziciSe;
    QCheckBox* chkVyprseny;
    QRadioButton* rbEvident;
    QRadioButton* rbEvidentPartner;

  private:
    void zmenaSubjektu();
    bool FNacitani = false;
};

// The identifiers in chunks of at most 1500 for IN lists; an empty list gives "0".
QStringList VudadTerminyBloky(const QList<qint64>& pId);
