// fIszrDotazRosDleIco: asks for the IČO before a query to the register of persons ROS.
#pragma once

#include <QDialog>

class QLineEdit;

class TfrmIszrDotazRosDleIco : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIszrDotazRosDleIco(QWidget* pParent = nullptr);

    QLineEdit* edtIco;
    // The close check of OK: the trimmed IČO must be a whole number.
    bool p_Kontrola();
    void done(int pResult) override;

    // The dialog of the ROS query (headless: cancelled).
    static bool Zeptej(QString& pIco);

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
