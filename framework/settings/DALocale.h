// DALocale: the programs speak Czech also where Qt draws its own texts: the Czech
// locale (date and number formats, month and day names of the calendars, Monday first)
// and Qt's Czech translations (file dialogs, edit menus, standard buttons).
#pragma once

#include <QString>

namespace DALocale {

// The folder of Qt's translations ("qtbase_cs.qm"; Debian package qt6-translations-l10n).
QString DA_QtTranslationsDir();

// Sets the Czech locale as the application's default and installs Qt's Czech
// translations. Needs the application object; once per program (later calls do
// nothing). False when the translations are not installed (the locale is set anyway).
bool DA_InstallCzech();

}  // namespace DALocale
