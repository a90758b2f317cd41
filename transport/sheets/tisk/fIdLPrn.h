// fIdLPrn: the scope of the overview of waste codes and their UN numbers.
#pragma once

#include <QDialog>
#include <functional>

class QGroupBox;
class QRadioButton;
class TABitBtn;

class TfrmIdLPrn : public QDialog {
    Q_OBJECT
  public:
    // The scopes in the order of the radio buttons.
    enum TRozsah { rzSablony = 0, rzVlastni = 1, rzVse = 2, rzOznacene = 3 };

    explicit TfrmIdLPrn(QWidget* pParent = nullptr);

    // Shows the question modally; true with the chosen scope on OK.
    static bool OpenForm(int& pRozsah);
    int Rozsah() const;

    // Tests answer the modal dialog here.
    static std::function<int(TfrmIdLPrn& pOkno)> OnExecModal;
    int exec() override;

    QGroupBox* rgRozsah;
    QRadioButton* rbRozsah[4];
    TABitBtn* btnOk;
    TABitBtn* btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
