// fDAZruseniDuvod: "Zrušení přepravy" - the reason and comment of a cancellation
// before it is sent to SEPNO.
#pragma once

#include <QDialog>

#include "uZruseniParams.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TfrmDAZruseniDuvod : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAZruseniDuvod(QWidget* pParent = nullptr);

    // True when confirmed; pParams is filled only then.
    static bool OpenForm(TZruseniParams& pParams);
    // The checks of OK: false (after the box) keeps the dialog open.
    bool p_Kontrola();
    TZruseniParams Params() const;

    QRadioButton* rbNerealizovana;
    QRadioButton* rbJiny;
    QPlainTextEdit* mmKomentar;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
