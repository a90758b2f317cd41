/*
 * Drives the shared wait window through DA_WaitShow and DA_WaitClose and checks its bar, cancel
 * button, texts, place and lifetime, and how often it lets queued events run. The window can
 * survive a close and be reused, so the fixture closes it, forgets the main form and carries out
 * pending deletions after each test. To measure the event flow, a test posts an event to
 * EventProbe, calls DA_WaitShow and looks whether the event arrived during that call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include "DAapp.h"
#include "DAwait.h"

namespace {

// Receives posted events and notes during which call of DA_WaitShow they arrived.
class EventProbe : public QObject {
  public:
    int currentCall = 0;
    QList<int> grantCalls;     // calls in which events were let through
    QList<qint64> grantTimes;  // ms of the clock at those moments
    QElapsedTimer clock;

    // Several posted events delivered in the same call count once, so the list sizes give the
    // number of calls that processed events, not the number of events. Both lists grow together
    // and keep matching indexes.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            if (grantCalls.isEmpty() || grantCalls.last() != currentCall) {
                grantCalls.append(currentCall);
                grantTimes.append(clock.elapsed());
            }
            return true;
        }
        return QObject::event(e);
    }
    // The queue takes ownership of the event and deletes it after delivery. Raise currentCall
    // before posting, or the arrival is credited to the previous call.
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
};

class WaitWindow : public ::testing::Test {
  protected:
    // Empties the queue so that events left by an earlier test are not handled inside this one's
    // first update.
    void SetUp() override { QCoreApplication::processEvents(); }
    void TearDown() override {
        DAwait::DA_WaitClose(false);
        DAapp::SetMainForm(nullptr);
        // Objects released with deleteLater go only when their DeferredDelete event is delivered,
        // and plain processEvents does not do that outside an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(WaitWindow, SameStateLetsEventsThroughAtMostEvery100ms) {
    // The window's clock is the test's: calls every 7 ms of it for 651 ms, however fast
    // the machine runs them.
    // Far after any update an earlier test made by the system clock.
    qint64 now = QDateTime::currentMSecsSinceEpoch() + 10'000'000;
    DAwait::DA_WaitClock = [&] { return now; };
    // Resets the clock hook on every way out, including a failed ASSERT_EQ, since the hook refers
    // to the local variable now. Declared after now, it is destroyed first.
    struct Hodiny {
        ~Hodiny() { DAwait::DA_WaitClock = nullptr; }
    } vratit;
    EventProbe probe;
    // First call outside the measurement: creating and showing the window.
    DAwait::DA_WaitShow(QStringLiteral("Probíhá import"), QStringLiteral("soubor 1"), 0);
    QCoreApplication::processEvents();
    QList<qint64> grantClock;
    const qint64 start = now;
    while (now - start < 651) {
        now += 7;
        ++probe.currentCall;
        const int before = probe.grantCalls.size();
        probe.post();
        DAwait::DA_WaitShow(QStringLiteral("Probíhá import"), QStringLiteral("soubor 1"), 0);
        // The list grows only if the posted event was handled inside this very call, so now is the
        // moment at which the window let events through.
        if (probe.grantCalls.size() > before) grantClock << now;
    }
    // The showing call let them through at the start; then the first call after more
    // than 100 ms does: every 105 ms here (the first multiple of 7 past 100).
    ASSERT_EQ(grantClock.size(), 6) << "events must get through now and then";
    EXPECT_EQ(grantClock.first() - start, 105);
    for (int i = 1; i < grantClock.size(); ++i) EXPECT_EQ(grantClock[i] - grantClock[i - 1], 105) << "grant " << i;
    // 651 / 7 = 93 calls. Events get through at 105, 210 and so on up to 630 ms; the next turn, at
    // 735, lies beyond the loop.
    EXPECT_EQ(probe.currentCall, 93);
}

TEST_F(WaitWindow, PercentDrivesTheBar) {
    TfrmDAWait* w = DAwait::DA_WaitShow(QStringLiteral("Zpracování"), QString(), 50);
    ASSERT_NE(w, nullptr);
    // The bar has two steps per percent: 50 gives 100, 1 gives 2 and 100 gives 200.
    EXPECT_EQ(w->pbWait->maximum(), 200);
    EXPECT_EQ(w->pbWait->value(), 100) << "50 % is half of the bar";
    EXPECT_TRUE(w->pbWait->isVisible());

    DAwait::DA_WaitShow(QStringLiteral("Zpracování"), QString(), 1);
    EXPECT_EQ(w->pbWait->value(), 2);

    DAwait::DA_WaitShow(QStringLiteral("Zpracování"), QString(), 0);
    EXPECT_FALSE(w->pbWait->isVisible()) << "percent 0 hides the bar";
}

TEST_F(WaitWindow, FullBarAlwaysLetsEventsThrough) {
    EventProbe probe;
    probe.clock.start();
    TfrmDAWait* w = DAwait::DA_WaitShow(QStringLiteral("Hotovo"), QString(), 100);
    for (int i = 0; i < 5; ++i) {
        ++probe.currentCall;
        probe.post();
        DAwait::DA_WaitShow(QStringLiteral("Hotovo"), QString(), 100);
    }
    EXPECT_EQ(w->pbWait->value(), 200);
    // The five calls are identical and follow each other at once, so the 100 ms limit would hold
    // most of them back; a full bar is exempt from it.
    EXPECT_EQ(probe.grantCalls.size(), 5) << "every call at 100 % processes events";
}

TEST_F(WaitWindow, CancelButtonFollowsTheHandler) {
    QObject* sender = nullptr;
    int clicks = 0;
    const TNotifyEvent onCancel = [&](QObject* s) {
        sender = s;
        ++clicks;
    };
    TfrmDAWait* w = DAwait::DA_WaitShow(QStringLiteral("Stahování"), QString(), 0, onCancel);
    EXPECT_FALSE(w->btnStorno->isHidden());
    EXPECT_EQ(w->btnStorno->toolTip(), QStringLiteral("Přerušit"));

    // A click waiting in the queue is handled inside the next update.
    QMetaObject::invokeMethod(w->btnStorno, "click", Qt::QueuedConnection);
    // The update uses 100 % because a full bar always processes events; at another value the time
    // limit could leave the click in the queue.
    DAwait::DA_WaitShow(QStringLiteral("Stahování"), QString(), 100, onCancel);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, w);

    DAwait::DA_WaitShow(QStringLiteral("Stahování"), QString(), 0);
    EXPECT_TRUE(w->btnStorno->isHidden()) << "a call without a handler hides the button";
    // Called directly, since the button is hidden; this checks that the stored handler itself is
    // gone.
    w->btnStornoClick();
    EXPECT_EQ(clicks, 1) << "the old handler is forgotten";
}

TEST_F(WaitWindow, ActiveWindowIsDisabledWhileShowing) {
    QMainWindow main;
    main.resize(600, 400);
    main.show();
    QApplication::setActiveWindow(&main);
    // Activation is done by the window system and takes time. The window to be disabled is the
    // active one, so the test must not go on before that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    DAapp::SetMainForm(&main);

    DAwait::DA_WaitShow(QStringLiteral("Pracuji"), QString(), 0);
    EXPECT_TRUE(DAwait::DA_WaitIsShowing());
    EXPECT_FALSE(main.isEnabled());

    DAwait::DA_WaitClose(true);
    EXPECT_FALSE(DAwait::DA_WaitIsShowing());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is back to normal";
}

TEST_F(WaitWindow, ClosedWhileMainFormMinimisedIsFreed) {
    QMainWindow main;
    main.resize(600, 400);
    main.show();
    DAapp::SetMainForm(&main);

    // QPointer turns null when the window is deleted, which makes the release visible without
    // touching freed memory.
    QPointer<TfrmDAWait> first = DAwait::DA_WaitShow(QStringLiteral("a"), QString(), 0);
    ASSERT_TRUE(first);
    DAwait::DA_WaitClose(false);
    EXPECT_EQ(DAwait::DA_WaitWindow(), first.data()) << "kept while the main form is not minimised";

    DAwait::DA_WaitShow(QStringLiteral("a"), QString(), 0);
    main.showMinimized();
    DAwait::DA_WaitClose(false);
    // The window is released through a deferred delete, so the pointer becomes null only after
    // this delivery.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    main.showNormal();
    TfrmDAWait* second = DAwait::DA_WaitShow(QStringLiteral("b"), QString(), 0);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(WaitWindow, FollowsAMovedMainForm) {
    QMainWindow main;
    main.setGeometry(100, 100, 600, 400);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    DAapp::SetMainForm(&main);

    TfrmDAWait* w = DAwait::DA_WaitShow(QStringLiteral("a"), QString(), 0);
    const QPoint centre = main.frameGeometry().center();
    // A distance of two pixels is allowed because the centre of a window with an even size has to
    // be rounded.
    EXPECT_LE((w->frameGeometry().center() - centre).manhattanLength(), 2);

    main.move(400, 300);
    QCoreApplication::processEvents();
    // The texts and percent are unchanged, yet the call still has to move the window to the main
    // form's new centre.
    DAwait::DA_WaitShow(QStringLiteral("a"), QString(), 0);
    EXPECT_LE((w->frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(WaitWindow, StatusLinesAndClosing) {
    TfrmDAWait* w = DAwait::DA_WaitShow(QStringLiteral("Záloha databáze"), QStringLiteral("1/3 ..."), 30);
    EXPECT_EQ(w->labStav1->text(), QStringLiteral("Záloha databáze"));
    EXPECT_EQ(w->labStav2->text(), QStringLiteral("1/3 ..."));
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    DAwait::DA_WaitClose(false);
    EXPECT_FALSE(DAwait::DA_WaitIsShowing());
    // The bar stood at 60 for 30 % and is reset by the close. Reading w here is possible because
    // the window is kept when no minimised main form is set.
    EXPECT_EQ(w->pbWait->value(), 0) << "the bar starts empty next time";
    DAwait::DA_WaitClose(false);  // closing a closed window does nothing
    EXPECT_FALSE(DAwait::DA_WaitIsShowing());
}

}  // namespace
