/*
 * Prints prepared pages through a QPrinter. Finding the default printer, creating the printer and
 * asking the user each go through a replaceable function object. Printer name and copies come in
 * with the settings and, once the dialog is confirmed, go back into them; then one painter draws
 * one page per sheet until the last copy is done.
 */
#include "ReportPrint.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "ReportEngine.h"
#include "ReportPaint.h"

namespace report {

namespace printing {

std::function<QString()> DefaultPrinterQuery = [] {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw NoDefaultPrinter();
    return info.printerName();
};

QString defaultPrinterName() { return DefaultPrinterQuery(); }

std::function<std::unique_ptr<QPrinter>(const QString&)> PrinterFactory = [](const QString& name) {
    // An empty name asks defaultPrinterName(), whose query throws when the system has no default;
    // the null test below then catches a name the system does not know.
    QPrinterInfo info = QPrinterInfo::printerInfo(name.isEmpty() ? defaultPrinterName() : name);
    if (info.isNull()) {
        if (name.isEmpty()) throw NoDefaultPrinter();
        throw Error(QStringLiteral("Tiskárna nebyla nalezena."), name);
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
};

std::function<bool(QPrinter&)> PrintDialog = [](QPrinter& printer) {
    QPrintDialog dlg(&printer);
    dlg.setWindowTitle(QStringLiteral("Tisk"));
    return dlg.exec() == QDialog::Accepted;
};

}  // namespace printing

bool printReport(const PreparedReport& report, PrintSettings& settings) {
    std::unique_ptr<QPrinter> printer = printing::PrinterFactory(settings.printerName);
    printer->setCopyCount(qMax(1, settings.copies));
    printer->setDocName(report.title.isEmpty() ? QStringLiteral("Sestava") : report.title);
    if (settings.showDialog) {
        if (!printing::PrintDialog(*printer)) return false;
        settings.printerName = printer->printerName();
        settings.copies = printer->copyCount();
    }
    if (report.pageCount() == 0) return true;
    // Copies the printer cannot repeat itself are made by the loop: for 3 copies it runs three
    // times over the pages with the printer's own count set to 1, otherwise it runs once.
    const int copies = printer->supportsMultipleCopies() ? 1 : qMax(1, printer->copyCount());
    if (!printer->supportsMultipleCopies()) printer->setCopyCount(1);
    printer->setFullPage(true);
    QPainter painter;
    bool first = true;
    for (int c = 0; c < copies; ++c) {
        for (int i = 0; i < report.pageCount(); ++i) {
            const PreparedPage& page = report.page(i);
            // Size and margins are set before begin() or newPage(), because QPrinter applies a
            // changed layout from the next page started.
            printer->setPageSize(QPageSize(QSizeF(page.width / kUnitsPerMm, page.height / kUnitsPerMm),
                                           QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
            printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
            if (first) {
                if (!painter.begin(printer.get())) throw Error(QStringLiteral("Tisk nelze zahájit."), printer->printerName());
                first = false;
            } else if (!printer->newPage()) {
                throw Error(QStringLiteral("Tisk se nezdařil."), printer->printerName());
            }
            const double dpi = printer->resolution();
            paintPage(painter, page, dpi / kUnitsPerInch, dpi, true);
        }
    }
    painter.end();
    return true;
}

}  // namespace report
