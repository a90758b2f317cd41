// fDunselFilt: the filter window of the register search (IČO, name, municipality,
// street, full-text switch); OK needs at least three characters in one of the texts.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

class TfrmRFiltr : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmRFiltr(QWidget* pParent = nullptr);
    QLineEdit* edtIco;
    QLineEdit* edtNazev;
    QLineEdit* edtObec;
    QLineEdit* edtUlice;
    QCheckBox* chbFulltext;
    // The close check of OK: refused (with the message) unless a text has 3 characters.
    bool FormCloseQuery();
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
};
