// uDelkaPole: the longest text of an edit or a memo, the length of the column it stores.
//
//   uAKomponenty::SetMaxLength(memPoznamka, 200, QStringLiteral("ELP_PREPRAVA.ELP_POZNAMKA"));
//
// A line edit gets the limit as its maximum length; a memo keeps to it on every change
// of its text. Typing stops at it (a beep); a paste or a text put in by the program that
// runs past it goes in as far as it fits and one warning box says how much was left out,
// so that nothing is cut later without a word. The column ("TABLE.COLUMN", empty when the
// text is not stored) is kept with the control for the check of the windows against the
// database. The data-aware edit binds both from its field. User-interface thread only.
#pragma once

#include <QString>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace uAKomponenty {

// pMax 0 takes the limit off.
void SetMaxLength(QWidget* pEdit, int pMax, const QString& pColumn = QString());
// The limit of a line edit or a memo (0: none) and the column it names.
int MaxLength(const QWidget* pEdit);
QString StoredColumn(const QWidget* pEdit);
// Before a paste of pText into the line edit's selection: when the text does not fit in
// the room the limit leaves, the warning box (once for the paste); true when it fits.
// The edits of the set call it from their own paste; SetMaxLength hooks it into the
// paste of any other line edit.
bool TellIfPasteTooLong(QLineEdit* pEdit, const QString& pText);
// The standard context menu of a line edit outside the set, its "Vložit" told as
// Ctrl+V is (what SetMaxLength shows on a right click); the caller owns it.
QMenu* ContextMenuWithLimit(QLineEdit* pEdit);
// The "Vložit" of a line edit's standard context menu (none when the edit is read-only):
// found by its name where the class library gives one, else by the paste shortcut its
// text carries.
QAction* PasteActionOf(const QMenu* pMenu);

}  // namespace uAKomponenty
