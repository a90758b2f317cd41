/*
 * Decides which template file a report uses and then previews, prints or edits it. Print first
 * readies the user's copy if editing is asked for, then looks for a template, the user's copy
 * before the shipped one, and fills the report's folder, name and background before starting the
 * action. Refusals up to that point return false; a standard exception from the action itself is
 * shown in a box and the result is still true.
 */
#include "DARodivReportTisk.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "DARodivReport.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "ReportPrint.h"
#include "StringExtended.h"

namespace {

QString toSlash(QString p) { return p.replace(QLatin1Char('\\'), QLatin1Char('/')); }

// Needs the path as the caller gave it: after toSlash the leading backslashes are gone and nothing
// would match.
bool isNetworkPath(const QString& p) { return p.size() > 2 && p.startsWith(QLatin1String("\\\\")); }

// Only the last extension is replaced: "list.a.pts" gives "list.a.bak".
QString bakMask(const QString& repName) {
    const QFileInfo fi(repName);
    return fi.completeBaseName() + QStringLiteral(".bak");
}

const QString kOutdated = QStringLiteral(
    "Tisknete uživatelsky upravenou tiskovou sestavu, která již není aktuální.\r\nV současné verzi programu je k "
    "dispozici nová verze této sestavy.\r\n\r\nDoporučujeme znovu provést Editaci tiskové sestavy a vybrat možnost "
    "'Ne - upravit sestavu od výrobce programu'.\r\nV případě, že úprava tiskové sestavy byla provedena výrobcem, tak "
    "prosím kontaktujte technickou podporu.");

constexpr qint64 kMaxVersionLine = 4096;

}  // namespace

int TRodivReportTisk::TemplateVersion(const QString& pFileName) {
    QFile f(pFileName);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // The version's line is short; a file of one long line is not read whole.
    QString line = QString::fromUtf8(f.readLine(kMaxVersionLine));
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const int at = int(line.indexOf(QLatin1String("verze")));
    if (at < 0) return 0;
    // Leaves out the last character of the line, which is why the line ends are stripped first. In
    // "x verze 3}" the word is at 2 and the size is 10, so 7 characters remain: "verze 3".
    const QString text = line.mid(at, line.size() - at - 1);
    // The fraction is dropped, so versions 3.1 and 3.7 both count as 3.
    return int(std::trunc(RIdiro::DA_TextToFloatLoose(text)));
}

bool TRodivReportTisk::DefaultPrinterSelected() {
    try {
        report::printing::defaultPrinterName();
        return true;
    } catch (const report::NoDefaultPrinter&) {
        return false;  // the answer itself: no default printer
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Výchozí tiskárnu nelze zjistit"));
        // Any other failure counts as a selected printer, so that Print shows the actual error
        // instead of blaming a missing default printer.
        return true;
    }
}

bool TRodivReportTisk::Print(TRodivReport* pSestava, QString pUzivTiskPath, const QString& pPathPrn,
                             const QString& pRepName, int pPrnZoom, bool pEdit, bool pPrint, bool pDvakratNaStranku) {
    pUzivTiskPath = StringExtended::WithTrailingSlash(pUzivTiskPath, StringExtended::PathEnd::SlashOrBackslash);
    if (pRepName.isEmpty()) {
        RIdiro::DA_BoxError(QStringLiteral("Není zadán název tiskové sestavy."));
        return false;
    }
    if (!pSestava) return false;
    const QString userDir = toSlash(pUzivTiskPath);
    const QString shippedDir = StringExtended::WithTrailingSlash(toSlash(pPathPrn));
    const QString userCopy = userDir + pRepName;
    const QString shipped = shippedDir + pRepName;

    if (pEdit) {
        RIdiro::DA_DirCreate(userDir, QString(), true);
        // A network folder is let through even when it does not test as a directory; the search
        // for the template below then decides.
        if (!QFileInfo(userDir).isDir() && !isNetworkPath(pUzivTiskPath)) {
            RIdiro::DA_BoxError(QStringLiteral("Nelze vytvořit adresář pro uživatelské tiskové sestavy."));
            return false;
        }
        if (QFileInfo::exists(userCopy)) {
            const int answer = RIdiro::DA_BoxQuestYesNoCancel(QStringLiteral(
                "Přejete si změnit již vámi upravovanou tiskovou sestavu nebo editovat sestavu dodanou od výrobce "
                "programu?\r\n\r\nAno - upravit již editovanou sestavu\r\nNe - upravit sestavu od výrobce programu "
                "(Upozornění: Program automaticky přepíše původní vámi upravenou sestavu.)\r\nStorno - zrušit akci"));
            if (answer == RIdiro::IDNO) {
                // The user's copy is removed only when a shipped template exists to replace it;
                // otherwise the answer No would leave the user with no template.
                if (QFileInfo::exists(shipped)) {
                    QFile::remove(userCopy);
                    RIdiro::TDiscAccess::p_CopyFile(shipped, userCopy, false);
                }
                RIdiro::DA_DeleteFiles(userDir, bakMask(pRepName), true);
            } else if (answer != RIdiro::IDYES) {
                // Cancel, or any answer other than Yes and No, leaves before the templates and
                // their backups are touched.
                return false;
            }
        } else {
            if (QFileInfo::exists(shipped)) RIdiro::TDiscAccess::p_CopyFile(shipped, userCopy, false);
            RIdiro::DA_DeleteFiles(userDir, bakMask(pRepName), true);
        }
    }

    bool userFolder = false;
    // Tested after the editing step, so a copy just made there is picked up here. Print and
    // preview also prefer the user's copy.
    if (QFileInfo::exists(userCopy)) {
        if (QFileInfo::exists(shipped)) {
            const int v = TemplateVersion(shipped);
            // A shipped template without a version (0) gives no warning, whereas a user's copy
            // without one does when the shipped one has it. With shipped 4 and copy 3 the user is
            // warned, and the work goes on with the copy.
            if (v > 0 && v != TemplateVersion(userCopy)) RIdiro::DA_BoxWarn(kOutdated);
        }
        pSestava->Folder = userDir;
        pSestava->IgnoreFolder = false;
        pSestava->RepName = pRepName;
        pSestava->Stored = false;
        userFolder = true;
    } else if (QFileInfo::exists(shipped)) {
        pSestava->Folder = shippedDir;
        pSestava->RepName = pRepName;
        pSestava->Stored = false;
    } else {
        RIdiro::DA_BoxError(QStringLiteral("Tisková sestava %1 nebyla nalezena.").arg(pPathPrn + pRepName));
        return false;
    }

    const QString background = shippedDir + QStringLiteral("uziv.wmf");
    if (userFolder && QFileInfo::exists(background)) {
        pSestava->Background = background;
        pSestava->PrintBackground = true;
    } else {
        // Cleared explicitly, because the caller's report object may still carry a background from
        // an earlier print.
        pSestava->Background.clear();
        pSestava->PrintBackground = false;
    }

    try {
        // The order of tests sets the priority: two copies on a sheet win over direct print, and
        // direct print over editing. With both pDvakratNaStranku and pPrint set, the composite
        // preview opens.
        if (pDvakratNaStranku) {
            TRodivReport second;
            // Assigned only now, when folder, name and background are filled in, so both copies
            // use the same template.
            second.Assign(*pSestava);
            RodivPreviewComposite({pSestava, &second});
        } else if (pPrint) {
            pSestava->Print();
        } else if (pEdit) {
            pSestava->Design();
        } else {
            QRect area;
            // Without a screen the area stays a null rectangle.
            if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
            pSestava->Preview(area, pPrnZoom);
        }
    } catch (const std::exception& e) {
        // A missing default printer takes precedence over the exception's own text. Otherwise
        // report::Error supplies its full text and other exceptions their what().
        const QString message = DefaultPrinterSelected()
                                    ? (dynamic_cast<const report::Error*>(&e) ? static_cast<const report::Error&>(e).fullText()
                                                                               : QString::fromStdString(e.what()))
                                    : QStringLiteral("Není vybraná výchozí tiskárna.");
        RIdiro::DA_BoxError(QStringLiteral("Chyba: ") + message);
    }
    return true;
}
