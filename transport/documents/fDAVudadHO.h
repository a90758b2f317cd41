// fDAVudadHO: "Zvolte rozsah" - whether a print or a SEPNO action applies to the current
// record or to all marked records.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;
class TDAVudadVyber;
class TVudadKomunikace;

class TfrmDAVudadHO : public QDialog {
    Q_OBJECT
  public:
    // pAkce nullptr: the print mode.
    TfrmDAVudadHO(const TDAVudadVyber& pVyber, TVudadKomunikace* pAkce, QWidget* pParent = nullptr);

    static bool OpenForm_HromadnyTisk(const TDAVudadVyber& pVyber, bool& pZaOznacene, bool& pVolba1);
    static bool OpenForm_HromadnaSepnoAkce(const TDAVudadVyber& pVyber, TVudadKomunikace* pAkce, bool& pZaOznacene,
                                           bool& pVolba1);

    // The marked records whose state does not fit the action (0 in print mode).
    int NesouhlasiciStav() const;

    const TDAVudadVyber& FVyber;
    TVudadKomunikace* FAkce;
    QRadioButton* rbAktualni;
    QRadioButton* rbOznacene;
    QCheckBox* boxVolba1;
    QPushButton* btnPokr;
    QPushButton* btnStorno;

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
