// fTiskStitek: whether the container labels print for the current sheet or for all
// marked sheets.
#pragma once

#include <QDialog>
#include <functional>

class QGroupBox;
class QRadioButton;
class TABitBtn;

class TfrmTiskStitek : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmTiskStitek(QWidget* pParent = nullptr);

    // True on OK with pOznacene: the marked sheets chosen; false (pOznacene false) otherwise.
    static bool OpenForm(bool& pOznacene);

    // Tests answer the modal dialog here.
    static std::function<int(TfrmTiskStitek& pOkno)> OnExecModal;
    int exec() override;

    QGroupBox* grpRozsah;
    QRadioButton* rbAktualni;
    QRadioButton* rbOznacene;
    TABitBtn* btnOk;
    TABitBtn* btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
