// uDSDialogSouboru: the file dialogs of the facility and landfill data sets, through a
// hook that tests and the command-line driver set (QFileDialog by default), and the
// small file helpers those data sets share.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

enum class TDSDruhDialogu { Ulozit, Otevrit };

// Shows a file dialog: its kind, title and proposed file name; the chosen path, empty
// when the user cancelled.
using TDSDialogSouboru =
    std::function<QString(TDSDruhDialogu pDruh, const QString& pTitulek, const QString& pNavrh)>;

// The modal QFileDialog of that kind, parented to the active window, no initial folder.
QString DS_DialogSouboruVychozi(TDSDruhDialogu pDruh, const QString& pTitulek, const QString& pNavrh);

// The file-name part of a path written under either system: "/" and "\" both separate;
// "." and ".." give an empty name.
QString DS_ZakladniJmenoSouboru(const QString& pCesta);

// Writes the bytes into the file through a QSaveFile (an earlier file stays whole when
// the write fails); raises DAerror::Exception with the file error.
void DS_ZapisSoubor(const QString& pSoubor, const QByteArray& pData);

// The file name of the running program (or pNazevProgramu when it is set) equals
// pHledany, without regard to case.
bool DS_BeziProgram(const QString& pNazevProgramu, const QString& pHledany);
