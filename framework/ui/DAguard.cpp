#include "DAguard.h"

#include <QAbstractButton>
#include <QAction>
#include <QRegularExpression>
#include <QWidget>
#include <new>

#include "ActionGuard.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace DAguard {

namespace {

// Boxes of failed actions open at the moment (each runs its own event loop).
int openBoxes = 0;

// The visible text of an action or a button, without its accelerator marks.
QString actionText(QObject* pWhere) {
    QString text;
    if (const auto* a = qobject_cast<QAction*>(pWhere))
        text = a->text();
    else if (const auto* b = qobject_cast<QAbstractButton*>(pWhere))
        text = b->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.trimmed();
}

// The window whose action failed, for the log line.
QString windowName(QObject* pWhere) {
    QObject* o = pWhere;
    while (o && !(o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())) o = o->parent();
    if (!o) o = pWhere;
    if (!o) return QString();
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// The widget whose paint event failed (Qt marks it while the event is delivered), or
// null: the failure was not in painting.
QWidget* failedPaint(QObject* pWhere) {
    if (!pWhere || !pWhere->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(pWhere);
    return w->testAttribute(Qt::WA_WState_InPaintEvent) ? w : nullptr;
}

// The window as its user knows it: its caption, else its name.
QString windowCaption(QWidget* pWidget) {
    const QString title = pWidget->window()->windowTitle().trimmed();
    return title.isEmpty() ? windowName(pWidget) : title;
}

}  // namespace

QString DA_ActionFailureText(QObject* Where, const std::exception_ptr& Failure) {
    const QString text = actionText(Where);
    QWidget* painted = failedPaint(Where);
    const QString prefix = painted ? QStringLiteral("Vykreslení okna „%1“ se nezdařilo!").arg(windowCaption(painted))
                           : text.isEmpty() ? QStringLiteral("Vybraná akce byla přerušena!")
                                            : QStringLiteral("Akce „%1“ byla přerušena!").arg(text);
    try {
        if (Failure) std::rethrow_exception(Failure);
    } catch (const std::bad_alloc&) {
        return prefix + QStringLiteral("\r\n\r\nPro tuto akci není dost paměti.");
    } catch (...) {
        // Looked at only: any other failure is worded below.
    }
    return DAerror::DA_ErrorMessage(prefix, Failure);
}

void DA_ActionFailed(QObject* Where, const QLoggingCategory& Category,
                     const std::exception_ptr& Failure) noexcept {
    try {
        if (DAerror::DA_IsAbort(Failure)) return;
        const QLoggingCategory& category =
            qstrcmp(Category.categoryName(), guard::lcGuard().categoryName()) == 0 ? DAlog::lcFramework()
                                                                                   : Category;
        const QString window = windowName(Where);
        const QString action = actionText(Where);
        QString context;
        if (QWidget* painted = failedPaint(Where)) {
            context = QStringLiteral("Vykreslení okna %1 „%2“ (%3) skončilo výjimkou")
                          .arg(window, windowCaption(painted), QString::fromLatin1(painted->metaObject()->className()));
        } else {
            context = QStringLiteral("Akce okna %1").arg(window.isEmpty() ? QStringLiteral("?") : window);
            if (!action.isEmpty()) context += QStringLiteral(" „%1“").arg(action);
            context += QStringLiteral(" skončila výjimkou");
        }
        DAlog::DA_LogException(category, context, Failure);
        if (openBoxes > 0) return;
        ++openBoxes;
        struct Closed {
            ~Closed() { --openBoxes; }
        } closed;
        RIdiro::DA_MessageBox(DA_ActionFailureText(Where, Failure), QStringLiteral("Chyba"),
                              RIdiro::MB_OK | RIdiro::MB_ICONERROR);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Chybu akce nelze zobrazit"));
    }
}

void DA_InstallGuard() {
    guard::setFailureHandler(&DA_ActionFailed);
}

TDAApplication::TDAApplication(int& argc, char** argv) : QApplication(argc, argv) {
    DA_InstallGuard();
}

bool TDAApplication::notify(QObject* pReceiver, QEvent* pEvent) {
    return guard::notify(pReceiver, [&] { return QApplication::notify(pReceiver, pEvent); });
}

}  // namespace DAguard
