// DAlog: the framework's one way of leaving a trace of a failure that is not shown
// to the user (a fallback taken, a clean-up that failed, a background check that
// gave up).
//
// One logging category per subsystem, all under "nerta.":
//   nerta.framework, nerta.update, nerta.components, nerta.subjects,
//   nerta.stateclients, nerta.reports, nerta.transport, nerta.launcher
// (platform/report logs under "nerta.report" of its own). Warnings are on by
// default; switch a category off or its debug lines on with QT_LOGGING_RULES, e.g.
//   QT_LOGGING_RULES="nerta.transport.debug=true;nerta.reports.warning=false"
//
//   try {
//       nactiRozlozeni();
//   } catch (...) {
//       DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Rozložení okna nelze načíst"));
//   }
//
// Never raises; a line is written through Qt's message handler (standard error
// unless a program installs its own).
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <exception>

namespace DAlog {

Q_DECLARE_LOGGING_CATEGORY(lcFramework)
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
Q_DECLARE_LOGGING_CATEGORY(lcComponents)
Q_DECLARE_LOGGING_CATEGORY(lcSubjects)
Q_DECLARE_LOGGING_CATEGORY(lcStateClients)
Q_DECLARE_LOGGING_CATEGORY(lcReports)
Q_DECLARE_LOGGING_CATEGORY(lcTransport)
Q_DECLARE_LOGGING_CATEGORY(lcLauncher)

// Logs the exception being handled (call it inside a catch block) as a warning:
// Context, a colon and the exception's message (DAerror::DA_ExceptionMessage). A
// silent abort (DAerror::EAbort) is not logged: its error has been shown already.
void DA_LogCaught(const QLoggingCategory& Category, const QString& Context);
// The same for an exception held in a pointer (std::exception_ptr).
void DA_LogException(const QLoggingCategory& Category, const QString& Context, const std::exception_ptr& E);
// A warning line without an exception.
void DA_LogWarning(const QLoggingCategory& Category, const QString& Text);

}  // namespace DAlog
