// fDAStornoInfo: the stored reasons and comment of a cancellation, voiding or
// replacement of a transport.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmDAStornoInfo : public QDialog {
    Q_OBJECT
  public:
    TfrmDAStornoInfo(bool pNahrada, const QString& pFldDuvod, const QString& pFldKomentar, bool pZruseniPrepravy,
                     QWidget* pParent = nullptr);

    static void OpenForm(bool pNahrada, const QString& pFldDuvod, const QString& pFldKomentar,
                         bool pZruseniPrepravy);

    // One text with the reasons separated by semicolons, split in the constructor.
    QString FFldDuvod;
    QString FFldKomentar;
    // Affects only the titles, and only while FZruseniPrepravy is false.
    bool FNahrada;
    bool FZruseniPrepravy;

    QGroupBox* grpDuvod;
    // A fixed set of five, filled from the first one on; it also sets the largest number of
    // reasons shown.
    QLabel* lblDuvod[5];
    QGroupBox* grpKomentar;
    QPlainTextEdit* memKomentar;
    QPushButton* btnOk;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
