// fHromadnePorovnaniInfo: "Informace" - the result of a synchronisation run of the bulk
// comparison, with the log of the rows that were not synchronised.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

class TfrmHromadnePorovnaniInfo : public QDialog {
    Q_OBJECT
  public:
    TfrmHromadnePorovnaniInfo(int pSynchronizovano, int pNesynchronizovano, const QString& pLog,
                              QWidget* pParent = nullptr);
    static void OpenForm(int pSynchronizovano, int pNesynchronizovano, const QString& pLog);
    // Shows the window in place of the modal run when set (tests).
    static std::function<void(TfrmHromadnePorovnaniInfo&)> OnExecModal;

    QLabel* lblSynchronizovano;
    QLabel* lblNesynchronizovano;
    QLabel* lblLog;
    QPushButton* btnLog;
    QPushButton* btnOk;

  private:
    QString FLog;
};
