// uDAFormHook: reaches the controls of another open window by their names: the first
// open window of a class (or of one derived from it) among the application's windows.
// Every function swallows errors: a failure leaves the result as far as it had come.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

struct QMetaObject;

class TDAFormHook {
  public:
    TDAFormHook() = delete;

    // The names of all objects the window holds; nullptr when no such window is open.
    static std::unique_ptr<QStringList> ComponentNames(const QMetaObject& pFormClass);
    // Checks or clears every check box of that name (letter case ignored); true when at
    // least one was set.
    static bool SetCheckBox(const QMetaObject& pFormClass, const QString& pComponentName, bool pValue);
    // The same for single-line edits and their text.
    static bool SetEdit(const QMetaObject& pFormClass, const QString& pComponentName, const QString& pValue);
    // Such a window is open.
    static bool FormShowing(const QMetaObject& pFormClass);
};
