// ActionGuard: no exception leaves an action of a window.
//
// Qt lets no exception pass through its event loop: a slot, an event handler or a
// timer that throws ends the program. Every dispatcher of the windows' actions runs
// the action under guard::run, and the programs' application object runs every
// event delivery under it (guard::notify, the last resort for what no dispatcher
// caught). A failure caught there goes to the failure handler the program installs
// (the framework's: the Czech error box and a line in the log); without one it is
// logged as a warning in the guard's category.
//
//   m_edit = bar->addAction(QStringLiteral("Upravit"), this, [this] {
//       guard::run(this, lcReport(), [&] { editAndPrepareAgain(); });
//   });
//
//   bool notify(QObject* r, QEvent* e) override {
//       return guard::notify(r, [&] { return QApplication::notify(r, e); });
//   }
//
// Nothing here raises: a handler that throws itself is logged and swallowed.
#pragma once

#include <QLoggingCategory>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QObject;

namespace guard {

// The category of failures caught where no dispatcher named its own ("nerta.guard").
const QLoggingCategory& lcGuard();

// What the program does with a failure that left an action: Where is the object
// whose action it was (a window, a widget, an action; may be null), Category the
// logging category of its subsystem, Failure the exception caught.
using FailureHandler =
    std::function<void(QObject* Where, const QLoggingCategory& Category, const std::exception_ptr& Failure)>;

// Installs the program's handler (an empty one: back to the warning line only).
void setFailureHandler(FailureHandler handler);

// Hands a caught failure to the installed handler. Never raises.
void failed(QObject* where, const QLoggingCategory& category, const std::exception_ptr& failure) noexcept;

// Runs the action; an exception it throws goes to the failure handler. True when the
// action ended without one.
template <class F>
bool run(QObject* where, const QLoggingCategory& category, F&& action) noexcept {
    try {
        std::forward<F>(action)();
        return true;
    } catch (...) {
        failed(where, category, std::current_exception());
        return false;
    }
}

// The action wrapped for a connection: connect(a, &QAction::triggered, this,
// guard::wrap(this, lcX(), [this] { ... })). The signal's arguments are passed on
// when the action takes them (an action without parameters ignores them).
template <class F>
auto wrap(QObject* where, const QLoggingCategory& category, F action) {
    return [where, &category, action = std::move(action)](auto&&... args) mutable {
        run(where, category, [&] {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                action(std::forward<decltype(args)>(args)...);
            else
                action();
        });
    };
}

// One event delivery of the application object: Deliver (the base class's notify)
// under the guard; false (the event not handled) when it threw.
bool notify(QObject* receiver, const std::function<bool()>& deliver) noexcept;

}  // namespace guard
