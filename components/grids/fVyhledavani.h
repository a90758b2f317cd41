// fVyhledavani: the column search dialog of the newer grid.
#pragma once

#include <QDialog>

class QLabel;
class QComboBox;
class QLineEdit;
class TABitBtn;

enum class TOperatorVyhledavani { ovObsahuje, ovZacina, ovKonci, ovNeobsahuje, ovNezacina, ovNekonci };

namespace fVyhledavani {
// The last dialog's value and operator index (empty and 0 at start).
extern QString LastSearchText;
extern int LastSearchOperator;
}  // namespace fVyhledavani

class TfrmVyhledavani : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmVyhledavani(QWidget* pParent = nullptr);

    // Asks for an operator and a value for the column; pHodnota comes back upper-cased
    // with every "*" made literal ("[*]"). True when the user confirmed.
    static bool OtevriVyhledavaciDialog(const QString& pNazevSloupce, QString& pHodnota,
                                        TOperatorVyhledavani& pOperator);

    QLabel* lblSloupec;
    QComboBox* cmbOperator;
    QLineEdit* edtHledanaHodnota;
    TABitBtn* btnOK;
    TABitBtn* btnStorno;

    void done(int r) override;

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
