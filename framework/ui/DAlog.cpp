/*
 * Writes failures as warning lines under named categories. DA_LogCaught passes the exception being
 * handled to DA_LogException, which extracts its message; both end in DA_LogWarning, which writes
 * the line.
 */
#include "DAlog.h"

#include "DAerror.h"

namespace DAlog {

Q_LOGGING_CATEGORY(lcFramework, "nerta.framework")
Q_LOGGING_CATEGORY(lcUpdate, "nerta.update")
Q_LOGGING_CATEGORY(lcComponents, "nerta.components")
Q_LOGGING_CATEGORY(lcSubjects, "nerta.subjects")
Q_LOGGING_CATEGORY(lcStateClients, "nerta.stateclients")
Q_LOGGING_CATEGORY(lcReports, "nerta.reports")
Q_LOGGING_CATEGORY(lcTransport, "nerta.transport")
Q_LOGGING_CATEGORY(lcLauncher, "nerta.launcher")

void DA_LogException(const QLoggingCategory& Category, const QString& Context, const std::exception_ptr& E) {
    // A null pointer, as std::current_exception gives outside a catch block, still logs the
    // context.
    if (!E) {
        DA_LogWarning(Category, Context);
        return;
    }
    QString message;
    try {
        std::rethrow_exception(E);
    } catch (const DAerror::EAbort&) {
        return;  // a silent abort: its error has been shown already
    } catch (const std::exception& e) {
        message = DAerror::DA_ExceptionMessage(e);
    } catch (...) {
        message = QStringLiteral("neznámá chyba");
    }
    DA_LogWarning(Category, message.isEmpty() ? Context : Context + QStringLiteral(": ") + message);
}

void DA_LogCaught(const QLoggingCategory& Category, const QString& Context) {
    DA_LogException(Category, Context, std::current_exception());
}

void DA_LogWarning(const QLoggingCategory& Category, const QString& Text) {
    try {
        // QMessageLogger does not check the category itself, so a switched-off one must be tested
        // here; noquote keeps Qt from putting the text in quotation marks.
        if (Category.isWarningEnabled()) QMessageLogger(nullptr, 0, nullptr, Category.categoryName()).warning().noquote() << Text;
    } catch (...) {
        // The logging routine itself never raises.
    }
}

}  // namespace DAlog
