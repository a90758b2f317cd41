// fRecordInfo: who changed the current record, when, with which program and in
// which state.
#pragma once

#include <QDialog>

class QLabel;

class TfrmRecordInfo : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmRecordInfo(QWidget* pParent = nullptr);

    // Shows the values modally; nothing while a window is open already.
    static void Show(const QString& pZMENIL, const QString& pDAT_ZMEN, const QString& pINFO_ZMEN,
                     const QString& pPROG_ZMEN);
    // The open window, none when there is none.
    static TfrmRecordInfo* OpenInstance();

    QLabel* lblZMENIL;
    QLabel* lblDAT_ZMEN;
    QLabel* lblPROG_ZMEN;
    QLabel* lblINFO_ZMEN;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};
