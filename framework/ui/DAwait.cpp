/*
 * Shows one shared window during long work and pumps events from inside the working thread's own
 * calls. DA_WaitShow sets texts, bar and cancel handler, lets events through when mayProcess
 * agrees, then sets the cursor and repaints; DA_WaitClose hides the window and restores the
 * cursor. The window pointer and the cursor flag are shared by these functions. TDAWaitCancel
 * builds on them: it borrows or opens the window, and polling it repeats DA_WaitShow.
 */
#include "DAwait.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QThread>
#include <QToolButton>

#include "DAapp.h"
#include "RIdiro.h"

namespace DAwait {

std::function<qint64()> DA_WaitClock;

namespace {

// The QPointer turns null when the window is destroyed, so code that has let events run can test
// it again.
QPointer<TfrmDAWait>& waitWindow() {
    static QPointer<TfrmDAWait> w;
    return w;
}

// The program-wide cursor; at most one override of ours at a time.
bool& cursorSet() {
    static bool set = false;
    return set;
}

void setScreenCursor(Qt::CursorShape shape) {
    // Qt stacks override cursors. Changing the top one while ours is set keeps the single restore
    // in resetScreenCursor enough.
    if (cursorSet()) {
        QApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QApplication::setOverrideCursor(QCursor(shape));
        cursorSet() = true;
    }
}

void resetScreenCursor() {
    if (cursorSet()) {
        QApplication::restoreOverrideCursor();
        cursorSet() = false;
    }
}

// Whether the window may let the events through now.
bool mayProcess(const QString& t1, const QString& t2, int percent) {
    TfrmDAWait* w = waitWindow();
    if (!w) return false;
    if (percent >= 100) return true;
    if (w->labStav1->text() != t1 || w->labStav2->text() != t2) return true;
    const qint64 now = DA_WaitClock ? DA_WaitClock() : QDateTime::currentMSecsSinceEpoch();
    // Exactly 100 ms after the last stamp is still refused, 101 ms passes. Passes granted above
    // leave the stamp alone.
    if (now - w->FLastUpdateTime > 100) {
        w->FLastUpdateTime = now;
        return true;
    }
    return false;
}

void processMessages() {
    QCoreApplication::processEvents();
}

}  // namespace

TfrmDAWait* DA_WaitWindow() {
    return waitWindow().data();
}

TfrmDAWait* DA_WaitShow(const QString& pText1, const QString& pText2, quint8 pPercent,
                        TNotifyEvent pOnCancel) {
    if (!waitWindow()) {
        // Lives as long as the program, like every top-level window of the application.
        waitWindow() = new TfrmDAWait(nullptr);
    }
    // Events processed below may run a cancel handler that closes (and frees) the
    // window: every step after them checks that it still exists.
    QPointer<TfrmDAWait> w = waitWindow().data();
    // DA_WaitClose may drop the shared pointer while the old window still awaits deletion, so a
    // non-null w alone does not prove that it is current.
    auto alive = [&w] { return !w.isNull() && w == waitWindow(); };
    try {
        QWidget* main = DAapp::MainForm();
        if (!w->isVisible() && main) w->fvMainFormRect = main->geometry();
        if (main && main->geometry() != w->fvMainFormRect) DAapp::CenterOnMainForm(w);
        if (!(w->windowFlags() & Qt::WindowStaysOnTopHint)) {
            w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        }

        if (!pOnCancel) {
            w->btnStorno->setVisible(false);
            w->FOnStorno = nullptr;
        } else {
            w->btnStorno->setVisible(true);
            // Stored before any events are processed, so a click handled during this call already
            // reaches the new handler.
            w->FOnStorno = std::move(pOnCancel);
        }

        w->labStav1->setText(pText1);
        w->labStav2->setText(pText2);

        if (w->pbWait->value() == 0 && mayProcess(pText1, pText2, pPercent)) processMessages();

        if (alive()) {
            if (pPercent > 0) {
                // With a maximum of 200, 50 percent gives 200 * 50 / 100 = 100. A percentage above
                // 100 lands past the maximum and leaves the bar as it was.
                const int value = w->pbWait->maximum() * pPercent / 100;
                if (value >= w->pbWait->minimum() && value <= w->pbWait->maximum()) {
                    // One step back first, so that the bar shows the new value at once.
                    w->pbWait->setValue(std::max(value - 1, w->pbWait->minimum()));
                    w->pbWait->setValue(value);
                }
                w->pbWait->setVisible(true);
                if (mayProcess(pText1, pText2, pPercent)) processMessages();
                if (alive() && w->pbWait->value() == w->pbWait->maximum()) processMessages();
            } else {
                if (!w->pbWait->isHidden()) w->pbWait->setVisible(false);
                if (mayProcess(pText1, pText2, pPercent)) processMessages();
            }
        }
    } catch (...) {
        if (alive()) {
            if (!w->isVisible()) w->show();
            w->repaint();
        }
        throw;
    }
    // The caller gets null here, or the newer window if a handler opened one.
    if (!alive()) return waitWindow().data();
    setScreenCursor(w->fvMouseOverStorno ? Qt::ArrowCursor : Qt::WaitCursor);
    if (!w->isVisible()) {
        DAapp::CenterOnMainForm(w);
        w->show();
        w->raise();
    }
    w->repaint();
    return w;
}

void DA_WaitClose(bool pBringOwnerToFront) {
    TfrmDAWait* w = waitWindow();
    if (!w || !w->isVisible()) return;
    // A zero bar makes the next DA_WaitShow try an event pass before it touches the bar.
    w->pbWait->setValue(0);
    if (pBringOwnerToFront) {
        QWidget* owner = w->parentWidget() ? w->parentWidget() : DAapp::MainForm();
        if (owner) {
            owner->raise();
            owner->activateWindow();
        }
    }
    w->hide();
    QWidget* main = DAapp::MainForm();
    if (main && main->isMinimized()) {
        // Forgotten before the delayed deletion, so the next show creates a fresh window instead
        // of reusing one about to go.
        waitWindow() = nullptr;
        w->deleteLater();
    }
    resetScreenCursor();
}

TDAWaitCancel::TDAWaitCancel(const QString& pText) {
    // Only the user-interface thread has the window (a worker's request goes without).
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    const auto onCancel = [this](QObject*) { m_cancelled = true; };
    if (DA_WaitIsShowing()) {
        TfrmDAWait* w = waitWindow();
        m_text1 = w->labStav1->text();
        m_text2 = w->labStav2->text();
        // The bar's value is turned back into a percentage: range 0 to 200 at 50 gives 25.
        if (w->pbWait->isVisible() && w->pbWait->maximum() > w->pbWait->minimum())
            m_percent = quint8(qBound(0, 100 * (w->pbWait->value() - w->pbWait->minimum()) /
                                             (w->pbWait->maximum() - w->pbWait->minimum()), 100));
        // Must be read before DA_WaitShow below replaces it; the destructor puts it back.
        m_previous = w->FOnStorno;
        m_active = true;
    } else if (!pText.isEmpty() && !RIdiro::DA_IsHeadless()) {
        m_text1 = pText;
        m_active = m_opened = true;
    }
    if (m_active) DA_WaitShow(m_text1, m_text2, m_percent, onCancel);
}

TDAWaitCancel::~TDAWaitCancel() {
    if (!m_active) return;
    if (m_opened) {
        DA_WaitClose();
        return;
    }
    // The caller's window goes on with its own cancel handler (or none).
    if (TfrmDAWait* w = waitWindow()) {
        w->FOnStorno = m_previous;
        w->btnStorno->setVisible(bool(m_previous));
    }
}

// The handler is passed again each time because DA_WaitShow hides the button without one. A click
// may arrive within that call, so the flag is read after it.
bool TDAWaitCancel::Poll() {
    if (m_active && !m_cancelled && waitWindow() && waitWindow()->isVisible())
        DA_WaitShow(m_text1, m_text2, m_percent, [this](QObject*) { m_cancelled = true; });
    return !m_cancelled;
}

std::function<bool(long long, long long)> TDAWaitCancel::Progress() {
    // The function holds this object's address and must not be called after its end. Both byte
    // counts are ignored.
    return [this](long long, long long) { return Poll(); };
}

bool DA_WaitIsShowing() {
    TfrmDAWait* w = waitWindow();
    return w && w->isVisible();
}

}  // namespace DAwait
