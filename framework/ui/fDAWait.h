// fDAWait: the shared wait window (status lines, progress bar, cancel button).
// Shown, updated and closed through DAwait; not created directly by callers.
#pragma once

#include <QPointer>
#include <QWidget>
#include <QtGlobal>
#include <functional>

class QFrame;
class QLabel;
class QProgressBar;
class QToolButton;

// Handler of the cancel button; the sender is the wait window.
using TNotifyEvent = std::function<void(QObject* pSender)>;

class TfrmDAWait : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmDAWait(QWidget* pParent = nullptr);
    ~TfrmDAWait() override;

    QFrame* pnlWait = nullptr;
    QLabel* labStav1 = nullptr;
    QLabel* labStav2 = nullptr;
    QToolButton* btnStorno = nullptr;
    QProgressBar* pbWait = nullptr;

    // Time of the last message processing granted (ms since the epoch; 0 at creation).
    qint64 FLastUpdateTime = 0;
    TNotifyEvent FOnStorno;

    // The main form's geometry when the window appeared.
    QRect fvMainFormRect;
    // The mouse is over the cancel button.
    bool fvMouseOverStorno = false;

    void btnStornoClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // The window disabled while this one shows.
    QPointer<QWidget> fvDisabledWindow;
};
