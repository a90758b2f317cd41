/*
 * Turns progress callbacks of the report layer into the shared wait window and hands the user's
 * cancel back as a false result. The callbacks hold their Wait by shared_ptr; its flags carry the
 * window's state from call to call, and its destructor closes a window still open.
 */
#include "DAReportWait.h"

#include <QPointer>
#include <QWidget>

#include "DAFormatSettings.h"
#include "DAwait.h"
#include "ReportExpr.h"

namespace printwait {

Wait::~Wait() {
    if (shown) DAwait::DA_WaitClose();
}

bool Wait::step(const QString& text1, const QString& text2, int done, int total, bool finished) {
    if (finished) {
        if (shown) DAwait::DA_WaitClose();
        shown = cancelled = false;
        return true;
    }
    // Once shown, the window stays even when the count drops below 10, as when a second pass
    // starts again from page 1.
    if (done < 10 && !shown) return !cancelled;
    shown = true;
    // An unknown total gives 0; otherwise at least 1, so 12 of 2000 shows 1, not 0.
    const int percent = total > 0 ? qBound(1, done * 100 / total, 100) : 0;
    // The button only sets the flag; the work learns of it from the value returned here.
    DAwait::DA_WaitShow(text1, text2, quint8(percent), [this](QObject*) { cancelled = true; });
    return !cancelled;
}

std::function<bool(int, int)> preparing(const std::shared_ptr<Wait>& w) {
    return [w](int pages, int pass) {
        return w->step(QStringLiteral("Příprava sestavy"),
                       pass == 1 ? QStringLiteral("Počítání stran: %1").arg(pages) : QStringLiteral("Strana %1").arg(pages), pages, 0,
                       pass == 0);
    };
}

std::function<bool(int, int)> preparingUntilShown(const std::shared_ptr<Wait>& w, const QWidget* preview) {
    const auto waiting = preparing(w);
    // QPointer turns null when the preview is destroyed, so a late call does not touch a dead
    // widget.
    const QPointer<const QWidget> shown(preview);
    return [w, waiting, shown](int pages, int pass) {
        if (!shown || !shown->isVisible()) return waiting(pages, pass);
        if (w->shown) w->step(QString(), QString(), pages, 0, true);
        return true;
    };
}

std::function<bool(int, int)> exporting(const std::shared_ptr<Wait>& w) {
    return [w](int page, int pages) {
        return w->step(QStringLiteral("Export sestavy"), QStringLiteral("Strana %1 z %2").arg(page + 1).arg(pages), page, pages,
                       page >= pages);
    };
}

void useProgramNumberFormat() {
    const auto& fs = DAFormatSettings::SystemFormat();
    report::NumberFormat f;
    f.decimal = fs.DecimalSeparator;
    f.thousands = fs.ThousandSeparator;
    report::setNumberFormat(f);
}

}  // namespace printwait
