// fHromadnePorovnaniVyber: "Hromadné porovnání ohlášených přeprav" - the conditions of
// a bulk comparison: the date kind and period, the local state, the evident's role and
// the participants.
#pragma once

#include <QDialog>

#include "uDAHromadnePorovnani.h"
#include "uDAVudadZaznamy.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QShowEvent;
class TADateEdit;

class TfrmHromadnePorovnaniVyber : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmHromadnePorovnaniVyber(QWidget* pParent = nullptr);

    // True and the parameters updated when confirmed.
    static bool OpenForm(THromadnePorovnaniParams& pParams);

    // The fields from the parameters (as on show).
    void p_Nastav(const THromadnePorovnaniParams& pParams);
    // The evident into the chosen side; a participant of that side moves across.
    void p_ZvolStranu(bool pOdesilatel);
    // Validates; false keeps the window open.
    bool p_Kontrola();
    THromadnePorovnaniParams p_Params() const;

    QComboBox* cbDatum;
    TADateEdit* edtOd;
    TADateEdit* edtDo;
    QComboBox* cbStav;
    QRadioButton* rbOdesilatelem;
    QRadioButton* rbPrijemcem;
    QLabel* lblOdesIco;
    QLabel* lblOdesId;
    QLabel* lblOdesNazev;
    QLabel* lblPrijIco;
    QLabel* lblPrijId;
    QLabel* lblPrijNazev;
    QPushButton* btnOdesVyber;
    QPushButton* btnOdesSmazat;
    QPushButton* btnPrijVyber;
    QPushButton* btnPrijSmazat;
    QPushButton* btnOk;
    QPushButton* btnStorno;

    THromadnePorovnaniParams FParams;
    TUcastnik FOdesilatel;
    TUcastnik FPrijemce;
    bool FZobrazeno = false;

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    void zobrazUcastniky();
    bool nactiSubjekt(qint64 pIdSub, TUcastnik& pUcastnik) const;
};
