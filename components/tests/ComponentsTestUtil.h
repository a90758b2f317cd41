// Helpers of the component tests: answering modal dialogs, collecting message boxes,
// a fixed clock for the date controls.
#pragma once

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "RIdiro.h"
#include "uAKomponenty.h"

namespace comptest {

// Runs pAction on the next modal window as soon as it shows (within 5 seconds);
// pAction must close it. The watch ends when the returned object goes, so keep it
// until the dialog has run.
class ModalAnswer {
  public:
    explicit ModalAnswer(std::function<void(QWidget*)> pAction) : m_timer(std::make_unique<QTimer>()) {
        m_started.start();
        m_timer->setInterval(5);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this, pAction]() {
            if (QWidget* w = QApplication::activeModalWidget()) {
                m_timer->stop();
                pAction(w);
            } else if (m_started.elapsed() > 5000) {
                m_timer->stop();
            }
        });
        m_timer->start();
    }

  private:
    std::unique_ptr<QTimer> m_timer;
    QElapsedTimer m_started;
};

[[nodiscard]] inline std::unique_ptr<ModalAnswer> whenModal(std::function<void(QWidget*)> pAction) {
    return std::make_unique<ModalAnswer>(std::move(pAction));
}

struct Box {
    QString text;
    QString caption;
    int flags = 0;
};

// Collects every message box while it lives and answers with `answer`.
class BoxCatcher {
  public:
    explicit BoxCatcher(int pAnswer = RIdiro::IDOK) : answer(pAnswer) {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int f) {
            boxes.append(Box{t, c, f});
            return answer;
        };
    }
    ~BoxCatcher() { RIdiro::DA_MessageBoxHook = nullptr; }
    BoxCatcher(const BoxCatcher&) = delete;
    BoxCatcher& operator=(const BoxCatcher&) = delete;

    QList<Box> boxes;
    int answer;
};

// Fixes today and the program's start year while it lives.
class FixedToday {
  public:
    explicit FixedToday(const QDate& pToday, int pStartYear = 0) {
        uAKomponenty::SetTodayFunction([pToday]() { return pToday; });
        uAKomponenty::SetProgramStartYear(pStartYear ? pStartYear : pToday.year());
    }
    ~FixedToday() {
        uAKomponenty::SetTodayFunction({});
        uAKomponenty::SetProgramStartYear(QDate::currentDate().year());
    }
};

// Shows a window and makes it the active one, so that focus moves as for a user.
inline void showActive(QWidget* pWindow) {
    pWindow->show();
    QApplication::setActiveWindow(pWindow);
    pWindow->activateWindow();
    QApplication::processEvents();
}

}  // namespace comptest
