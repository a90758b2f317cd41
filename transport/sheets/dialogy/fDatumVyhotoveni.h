// fDatumVyhotoveni: asks for the date of issue a sheet is printed with.
#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

class QLabel;
class TABitBtn;
class TADateEdit;

class TfrmDatumVyhotoveni : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDatumVyhotoveni(QWidget* pParent = nullptr);

    // pDatum := a null date, then the dialog is shown modally; true with the chosen
    // date in pDatum when the user confirmed.
    static bool InputDatum(QDate& pDatum);

    // Tests answer the modal dialog here.
    static std::function<int(TfrmDatumVyhotoveni& pOkno)> OnExecModal;
    int exec() override;

    QLabel* lblText;
    QLabel* lblDatum;
    TADateEdit* edtDatum;
    TABitBtn* btnOk;
    TABitBtn* btnStorno;

  public slots:
    void done(int pResult) override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
};
