/*
 * Lets code find a visible top-level window by its meta-object and read or change its controls by
 * object name, without holding a pointer to it. Each call looks the window up afresh through okno,
 * so nothing is kept that could outlive the window.
 */
#include "DAlog.h"
#include "uDAFormHook.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

namespace {

// Hidden windows are passed over. With several matching windows the first in Qt's list wins, and
// that list has no promised order.
QWidget* okno(const QMetaObject& pTrida) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w && w->isVisible() && w->metaObject()->inherits(&pTrida)) return w;
    return nullptr;
}

}  // namespace

std::unique_ptr<QStringList> TDAFormHook::ComponentNames(const QMetaObject& pFormClass) {
    std::unique_ptr<QStringList> r;
    try {
        QWidget* w = okno(pFormClass);
        if (!w) return r;
        // Created after the window is found, which keeps an empty list (no named objects) apart
        // from nullptr (no window).
        r = std::make_unique<QStringList>();
        for (QObject* o : w->findChildren<QObject*>())
            if (!o->objectName().isEmpty()) r->append(o->objectName());
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Prvky okna nelze vyjmenovat"));
    }
    return r;
}

bool TDAFormHook::SetCheckBox(const QMetaObject& pFormClass, const QString& pComponentName, bool pValue) {
    bool r = false;
    try {
        QWidget* w = okno(pFormClass);
        if (!w) return false;
        // The search goes through all nesting levels and does not stop at the first match. A
        // changed state emits the box's signals, so the window's own handlers run inside this
        // call.
        for (QCheckBox* c : w->findChildren<QCheckBox*>()) {
            if (c->objectName().compare(pComponentName, Qt::CaseInsensitive) != 0) continue;
            c->setChecked(pValue);
            r = true;
        }
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Zaškrtávací pole okna nelze nastavit"));
    }
    return r;
}

bool TDAFormHook::SetEdit(const QMetaObject& pFormClass, const QString& pComponentName, const QString& pValue) {
    bool r = false;
    try {
        QWidget* w = okno(pFormClass);
        if (!w) return false;
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            if (e->objectName().compare(pComponentName, Qt::CaseInsensitive) != 0) continue;
            // Emits textChanged but not textEdited, so handlers bound to typing by the user do not
            // run.
            e->setText(pValue);
            r = true;
        }
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Pole okna nelze vyplnit"));
    }
    return r;
}

bool TDAFormHook::FormShowing(const QMetaObject& pFormClass) {
    try {
        return okno(pFormClass) != nullptr;
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Okno nelze najít"));
        return false;
    }
}
