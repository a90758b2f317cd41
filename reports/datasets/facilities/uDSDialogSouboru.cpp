// uDSDialogSouboru: file dialogs and file helpers of the facility data sets.
#include "uDSDialogSouboru.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include "DAerror.h"

// Shows the open and save dialogs, cuts a path down to its file name, writes a file whole or not
// at all, and compares the running program's name with a wanted one. The functions share no state.
QString DS_DialogSouboruVychozi(TDSDruhDialogu pDruh, const QString& pTitulek, const QString& pNavrh) {
    QWidget* vlastnik = QApplication::activeWindow();
    if (pDruh == TDSDruhDialogu::Ulozit) return QFileDialog::getSaveFileName(vlastnik, pTitulek, pNavrh);
    return QFileDialog::getOpenFileName(vlastnik, pTitulek, pNavrh);
}

QString DS_ZakladniJmenoSouboru(const QString& pCesta) {
    QString jmeno = pCesta;
    // The later of the two separators wins, so mixed paths work: in "C:\a/b.xml" it is at position
    // 4 and "b.xml" remains. A path that ends in a separator gives an empty name.
    const int i = std::max(jmeno.lastIndexOf(QLatin1Char('/')), jmeno.lastIndexOf(QLatin1Char('\\')));
    if (i >= 0) jmeno = jmeno.mid(i + 1);
    if (jmeno == QLatin1String(".") || jmeno == QLatin1String("..")) return {};
    return jmeno;
}

void DS_ZapisSoubor(const QString& pSoubor, const QByteArray& pData) {
    QSaveFile f(pSoubor);
    // A short write counts as a failure too. Leaving before commit drops the temporary file.
    if (!f.open(QIODevice::WriteOnly) || f.write(pData) != pData.size() || !f.commit())
        throw DAerror::Exception(QStringLiteral("Soubor %1 nelze uložit: %2").arg(pSoubor, f.errorString()));
}

bool DS_BeziProgram(const QString& pNazevProgramu, const QString& pHledany) {
    const QString nazev = pNazevProgramu.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                                   : DS_ZakladniJmenoSouboru(pNazevProgramu);
    return nazev.compare(pHledany, Qt::CaseInsensitive) == 0;
}
