// fDAQuestYesNoChecked: a yes/no question with a check box against asking again.
//
// The answer to "do not ask again" is remembered per user and program in the
// settings table (section "OBECNE", the caller's parameter name); once it is set the
// question is not shown and the answer is 5 (ignore).
#pragma once

#include <QDialog>

class QLabel;
class TABitBtn;
class TACheckBox;

class TfrmDAQuestYesNoChecked : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAQuestYesNoChecked(QWidget* pParent = nullptr);

    // 6 "Ano", 7 "Ne", 2 when closed otherwise, 5 when not asked (empty text, no
    // database, or the remembered setting is on). pChecked: the check box's state in
    // and out; stored under pParameterName when that is not empty.
    static int Show(const QString& pText, bool& pChecked, const QString& pParameterName,
                    const QString& pCheckBoxText = QString());

    QLabel* lblText;
    TACheckBox* chkNezobrazovat;
    TABitBtn* btnAno;
    TABitBtn* btnNe;

  public slots:
    void reject() override;  // closed without a button: answer 2

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
