// DAwait: the one shared wait window of long operations.
//
// DA_WaitShow shows or updates it and lets the user interface process its events,
// at most about every 100 ms (always at 100 % and when the bar reaches its end), so
// that the work on the same thread keeps the window painted and the cancel button
// clickable. Callers must expect their cancel handler to run inside DA_WaitShow.
// While the window shows, the window that was active when it appeared is disabled.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "fDAWait.h"

namespace DAwait {

// percent 0: no bar; onCancel empty: no cancel button.
TfrmDAWait* DA_WaitShow(const QString& pText1, const QString& pText2, quint8 pPercent = 0,
                        TNotifyEvent pOnCancel = nullptr);
void DA_WaitClose(bool pBringOwnerToFront = false);
bool DA_WaitIsShowing();

// The shared window, none before the first show.
TfrmDAWait* DA_WaitWindow();

// The clock of the 100 ms rule, in milliseconds; empty: the system clock. A test sets
// its own to check the rule without depending on how fast the machine runs.
extern std::function<qint64()> DA_WaitClock;

// A blocking call on this thread (a network request) under the wait window, with its
// cancel button. When the wait window already shows (the caller's), its texts stay and
// the button is added for the call; otherwise, with a text and a screen, the window is
// shown for the call and closed after it. Poll() keeps the window painted and tells
// whether the user cancelled; Progress() gives it as a transfer's progress handler.
// The caller's cancel handler of the window comes back when the object ends.
class TDAWaitCancel {
  public:
    explicit TDAWaitCancel(const QString& pText = QString());
    ~TDAWaitCancel();
    TDAWaitCancel(const TDAWaitCancel&) = delete;
    TDAWaitCancel& operator=(const TDAWaitCancel&) = delete;

    bool Poll();  // false once the user cancelled
    bool Cancelled() const { return m_cancelled; }
    bool Active() const { return m_active; }  // a window is shown for the call
    void Cancel() { m_cancelled = true; }
    std::function<bool(long long pReceived, long long pTotal)> Progress();

  private:
    bool m_active = false;
    bool m_opened = false;
    bool m_cancelled = false;
    QString m_text1, m_text2;
    quint8 m_percent = 0;
    TNotifyEvent m_previous;
};

}  // namespace DAwait
