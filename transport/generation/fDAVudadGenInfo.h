// fDAVudadGenInfo: "Generování evidence odpadů" - the result of a batch-generation run.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

class TfrmDAVudadGenInfo : public QDialog {
    Q_OBJECT
  public:
    using TNotifyEvent = std::function<void(QObject* pSender)>;
    TfrmDAVudadGenInfo(int pPocGen, const QString& pLogPath, TNotifyEvent pZobrazOdpEvi, QWidget* pParent = nullptr);

    static void OpenForm(int pPocGen, const QString& pLogPath, TNotifyEvent pZobrazOdpEvi);

    // Opening the log file; the system's "open" by default (tests set their own).
    static std::function<bool(const QString& pSoubor)> OtevriLog;

    QString FLogPath;
    TNotifyEvent FZobrazOdpEvi;
    QLabel* lblPocet;
    QWidget* pnlLog;
    QLabel* lblLogInfo;
    QPushButton* btnLog;
    QWidget* pnlShowDavky;
    QPushButton* btnShowDavky;
    QPushButton* btnOk;
};
