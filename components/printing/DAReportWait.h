// DAReportWait: long preparations and exports of reports in the framework's wait window.
//
// The report layer reports progress through callbacks; these give them the shared
// wait window (from the tenth page on, with its cancel button stopping the work) and
// the program's Czech number format.
#pragma once

#include <functional>
#include <memory>

#include <QString>

class QWidget;

namespace printwait {

struct Wait {
    bool shown = false;
    bool cancelled = false;
    ~Wait();
    // finished: the work ended; the window closes and the next work starts afresh.
    bool step(const QString& text1, const QString& text2, int done, int total, bool finished = false);
};

// For report::PrepareOptions::progress and PreviewWindow::PrepareProgress.
std::function<bool(int, int)> preparing(const std::shared_ptr<Wait>& w);
// For PreviewWindow::execWhilePreparing: the wait window while `preview` is not shown yet
// (a report that counts its pages first), closed once it shows page 1; from then on the
// preview shows the pages prepared and its closing cancels.
std::function<bool(int, int)> preparingUntilShown(const std::shared_ptr<Wait>& w, const QWidget* preview);
// For report::ExportFilter::Progress.
std::function<bool(int, int)> exporting(const std::shared_ptr<Wait>& w);
// The program's number format (DAFormatSettings) for the values reports print.
void useProgramNumberFormat();

}  // namespace printwait
