// DAguard: what the programs do with an exception that left an action of a window.
//
// Every handler is guarded where it is connected (guard::connect, guard::wrap,
// guard::run: platform/core/ActionGuard.h); the programs' application object
// TDAApplication runs every event delivery under guard::notify for an event handler
// that threw. Both hand the failure to the handler installed here, which
//   - shows the Czech error box through the framework's box routine
//     (RIdiro::DA_MessageBox, caption "Chyba"): a sentence that says which action
//     was interrupted, two line breaks and the exception's text
//     (DAerror::DA_ErrorMessage);
//   - logs the failure in the dispatcher's category (nerta.framework for the
//     application object's last resort) through DAlog;
//   - and lets the program run on. A silent abort (DAerror::EAbort) shows and logs
//     nothing; a failure while such a box is open (a paint event that keeps
//     failing) is logged only.
//
//   int main(int argc, char** argv) {
//       DAguard::TDAApplication app(argc, argv);  // installs the handler
//       ...
//       return app.exec();
//   }
#pragma once

#include <QApplication>
#include <QLoggingCategory>
#include <exception>

namespace DAguard {

// Installs DA_ActionFailed as the guard's failure handler.
void DA_InstallGuard();

// The handler: the box and the log line described above. Never raises.
void DA_ActionFailed(QObject* Where, const QLoggingCategory& Category,
                     const std::exception_ptr& Failure) noexcept;

// The box text for a failure of the action of Where: "Akce „<text>“ byla přerušena!"
// for an action or a button with a text, "Vykreslení okna „<caption>“ se nezdařilo!"
// for a failure while Where painted itself, else "Vybraná akce byla přerušena!", then
// the exception's text (Czech for a lack of memory, "Neznámá chyba." for one that is
// not a std::exception).
QString DA_ActionFailureText(QObject* Where, const std::exception_ptr& Failure);

// The programs' application object: installs the handler and delivers every event
// under the guard.
class TDAApplication : public QApplication {
    Q_OBJECT
  public:
    TDAApplication(int& argc, char** argv);
    bool notify(QObject* pReceiver, QEvent* pEvent) override;
};

}  // namespace DAguard
