// fDAPrintImg: "Tisk bezpečnostních značek" - prints one ADR hazard sign on a page at
// a chosen size and offset. Everything is in whole millimetres of the page: the sign
// is drawn from the printer's page geometry, so that 100 mm is 100 mm on any printer.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

class TfrmDAPrintImg : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAPrintImg(QWidget* pParent = nullptr);
    ~TfrmDAPrintImg() override;

    static void OpenForm();

    // What showing does: the maxima from the printer's page, the sign list filled and
    // its first sign loaded.
    void Priprav();
    // "Tisk": the checks, the question below 100 mm, the printer dialog and one page;
    // true when a page was printed.
    bool Tisk();

    int MaxRozmer() const { return FMaxSirka; }
    int MaxHorni() const { return FMaxVyska; }

    QComboBox* cmbZnacka;
    QLabel *pnlNadpis, *imgZnacka;
    QLineEdit *edtLevy, *edtHorni, *edtRozmer;
    QPushButton *btnTisk, *btnZavrit;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void p_NactiZnacku();
    bool p_Chyba(const QString& pText, QLineEdit* pPole);
    QWidget* p_UpDown(QLineEdit* pEdit, bool pSirka);
    std::unique_ptr<QPrinter> FPrinter;
    QPixmap FZnacka;
    int FMaxSirka = 0, FMaxVyska = 0;
    bool FPripraveno = false;
};
