/*
 * Keeps one process-wide failure handler and routes caught exceptions to it. failed() takes the
 * handler from the slot that setFailureHandler() fills, both under handlerLock, and falls back to
 * a warning line when the slot is empty. notify() ends in failed() too when a delivery throws, so
 * the event loop sees only a bool.
 */
#include "ActionGuard.h"

#include <QMessageLogger>
#include <QMutex>
#include <QObject>
#include <QString>
#include <new>
#include <typeinfo>

namespace guard {

Q_LOGGING_CATEGORY(lcGuardCategory, "nerta.guard")

const QLoggingCategory& lcGuard() {
    return lcGuardCategory();
}

namespace {

QMutex handlerLock;

FailureHandler& handlerSlot() {
    static FailureHandler handler;
    return handler;
}

// A line of its own when no handler is installed (or the handler failed).
void warn(const QLoggingCategory& category, const QString& text) noexcept {
    try {
        if (category.isWarningEnabled())
            QMessageLogger(nullptr, 0, nullptr, category.categoryName()).warning().noquote() << text;
    } catch (...) {
    }
}

// Rethrowing is how the stored exception's type and text are reached; the pointer must not be
// null, since rethrowing a null one is undefined.
QString describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QStringLiteral("%1: %2").arg(QString::fromLatin1(typeid(e).name()),
                                            QString::fromUtf8(e.what()));
    } catch (...) {
        return QStringLiteral("neznámá výjimka");
    }
}

}  // namespace

void setFailureHandler(FailureHandler handler) {
    QMutexLocker lock(&handlerLock);
    handlerSlot() = std::move(handler);
}

void failed(QObject* where, const QLoggingCategory& category, const std::exception_ptr& failure) noexcept {
    try {
        // The handler is called on a copy, after the lock is released: QMutex is not recursive, so
        // a handler that led back into failed() or setFailureHandler() would otherwise deadlock.
        FailureHandler handler;
        {
            QMutexLocker lock(&handlerLock);
            handler = handlerSlot();
        }
        if (handler) {
            handler(where, category, failure);
            return;
        }
        const QString name = where ? where->objectName() : QString();
        // An object named "aUloz" gives "Akce aUloz skončila…", an unnamed or null one "Akce
        // skončila…".
        warn(category, QStringLiteral("Akce %1skončila výjimkou: %2")
                           .arg(name.isEmpty() ? QString() : name + QLatin1Char(' '), describe(failure)));
    } catch (...) {
        // The handler failed itself (a box that could not be shown, no memory left):
        // the program still runs on.
        try {
            warn(lcGuard(),
                 QStringLiteral("Chybu akce nelze ohlásit: ") + describe(std::current_exception()));
        } catch (...) {
        }
    }
}

bool notify(QObject* receiver, const std::function<bool()>& deliver) noexcept {
    try {
        return deliver();
    } catch (...) {
        failed(receiver, lcGuard(), std::current_exception());
        return false;
    }
}

}  // namespace guard
