// fDARozsahDatumu: the dialog that asks for a range of dates.
#pragma once

#include <QDate>
#include <QDialog>

class QLabel;
class TABitBtn;
class TADateEdit;

class TfrmDARozsahDatumu : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDARozsahDatumu(QWidget* pParent = nullptr);

    // Asks for the range, starting with the given dates (a null date: empty). On OK
    // writes both dates back (null for an empty edit) and gives true. Without
    // pAllowEmpty both dates are required.
    static bool p_GetObdobi(QDate& pOd, QDate& pDo, bool pAllowEmpty);

    QLabel* lblOd;
    QLabel* lblDo;
    TADateEdit* edtOd;
    TADateEdit* edtDo;
    TABitBtn* btnOk;
    TABitBtn* btnStorno;
    bool AllowEmpty = false;

    // The checks of OK; false (after the warning box) when the dialog stays open.
    bool p_Check();

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
