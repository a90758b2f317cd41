// ActionGuard: no exception leaves an action of a window.
//
// Qt lets no exception pass through its event loop (its widget libraries are built
// without exception support): a slot, an event handler or a timer that throws ends
// the program. So every handler is guarded where it is connected: guard::connect
// takes the arguments of QObject::connect, with the logging category of the
// subsystem in front, and connects a wrapper that runs the slot under guard::run;
// guard::wrap does the same for a callable handed over by other means (a timer's
// single shot, a queued call, a menu's addAction). The programs' application object
// runs every event delivery under the guard as well (guard::notify, the last resort
// for an event handler that threw). A failure caught goes to the failure handler the
// program installs (the framework's: the Czech error box and a line in the log);
// without one it is logged as a warning in the category given.
//
//   guard::connect(DAlog::lcTransport(), aUloz, &QAction::triggered, this, &TfrmX::aUlozExecute);
//   guard::connect(DAlog::lcTransport(), btnHledej, &QPushButton::clicked, this, [this] { hledej(); });
//   QTimer::singleShot(0, this, guard::wrap(this, DAlog::lcTransport(), [this] { obnov(); }));
//
//   bool notify(QObject* r, QEvent* e) override {
//       return guard::notify(r, [&] { return QApplication::notify(r, e); });
//   }
//
// The slot gets as many of the signal's arguments as it takes (the first ones), as
// with QObject::connect; the sender is the "where" of a failure (the action or the
// button whose text the box names). Code outside platform/ connects only through
// guard::connect (scripts/check-code). Nothing here raises: a failure handler that
// throws itself is logged and swallowed.
#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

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

namespace detail {

// Whether F can be called with the first N of the arguments Args.
template <class F, std::size_t N, class Tuple, class = std::make_index_sequence<N>>
struct TakesFirst;
template <class F, std::size_t N, class Tuple, std::size_t... I>
struct TakesFirst<F, N, Tuple, std::index_sequence<I...>>
    : std::is_invocable<F&, std::tuple_element_t<I, Tuple>...> {};

// Calls F with as many of the first arguments as it takes (all of them first).
template <std::size_t N, class F, class Tuple>
void callFirst(F& f, Tuple& args) {
    if constexpr (TakesFirst<F, N, Tuple>::value) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            std::invoke(f, std::get<I>(args)...);
        }
        (std::make_index_sequence<N>{});
    } else {
        static_assert(N > 0, "the slot takes none of the signal's arguments");
        if constexpr (N > 0) callFirst<N - 1>(f, args);
    }
}

// A member slot bound to its object, callable as the member is.
template <class Object, class Member>
struct BoundMember {
    Object* object;
    Member member;
    template <class... A>
    auto operator()(A&&... a) const -> decltype(std::invoke(member, object, std::forward<A>(a)...)) {
        return std::invoke(member, object, std::forward<A>(a)...);
    }
};

// What guard::connect connects: the slot under the guard. The place of a failure is
// null when the slot has deleted it (a window that closed itself, then failed).
template <class F>
struct Guarded {
    QPointer<QObject> where;
    const QLoggingCategory* category;
    F action;
    // Only the arguments the action takes: Qt then passes no more of the signal's (a
    // private signal's tag arrives as a null pointer, which must not be bound).
    template <class... A>
        requires std::is_invocable_v<F&, A&...>
    void operator()(A&&... args) noexcept {
        try {
            std::tuple<A&...> all(args...);
            callFirst<sizeof...(A)>(action, all);
        } catch (...) {
            failed(where.data(), *category, std::current_exception());
        }
    }
};

template <class Context, class Slot>
auto slotOf(Context* context, Slot slot) {
    if constexpr (std::is_member_function_pointer_v<Slot>)
        return BoundMember<Context, Slot>{context, slot};
    else
        return slot;
}

template <class Sender>
QObject* whereOf(const Sender* sender) {
    return const_cast<QObject*>(static_cast<const QObject*>(sender));
}

}  // namespace detail

// The action wrapped for a hand-over other than a connection: a timer's single shot,
// a queued QMetaObject::invokeMethod, a menu's addAction(text, receiver, action).
// Arguments are passed on as far as the action takes them.
template <class F>
auto wrap(QObject* where, const QLoggingCategory& category, F action) {
    return detail::Guarded<F>{where, &category, std::move(action)};
}

// QObject::connect(sender, signal, context, slot, type) with the slot (a member of
// the context or a callable) run under the guard; the sender is where a failure
// happened. Returns the connection (disconnect it through the returned handle: a
// member slot is not connected as itself).
template <class Sender, class Signal, class Context, class Slot>
QMetaObject::Connection connect(const QLoggingCategory& category, const Sender* sender, Signal signal,
                                Context* context, Slot slot, Qt::ConnectionType type = Qt::AutoConnection) {
    static_assert(std::is_base_of_v<QObject, std::remove_cv_t<Context>>, "the context is a QObject");
    return QObject::connect(sender, signal, context,
                            wrap(detail::whereOf(sender), category, detail::slotOf(context, slot)), type);
}

// The same without a context object (the connection lives as long as the sender).
template <class Sender, class Signal, class Slot>
QMetaObject::Connection connect(const QLoggingCategory& category, const Sender* sender, Signal signal,
                                Slot slot) {
    return QObject::connect(sender, signal, wrap(detail::whereOf(sender), category, std::move(slot)));
}

// One event delivery of the application object: Deliver (the base class's notify)
// under the guard; false (the event not handled) when it threw.
bool notify(QObject* receiver, const std::function<bool()>& deliver) noexcept;

}  // namespace guard
