// ReportPrint: printing prepared reports through QPrinter.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "ReportModel.h"

class QPrinter;

namespace report {

class PreparedReport;

// No printer is chosen and the system has no default printer.
class NoDefaultPrinter : public Error {
  public:
    NoDefaultPrinter() : Error(QStringLiteral("Není vybraná výchozí tiskárna.")) {}
};

struct PrintSettings {
    QString printerName;  // empty: the default printer
    int copies = 1;
    bool showDialog = false;  // printer dialog (printer and copies) first
};

namespace printing {
// Creates the printer to print on (the named one, or the system's default; raises
// NoDefaultPrinter when there is none). Programs leave it; tests install a stand-in.
extern std::function<std::unique_ptr<QPrinter>(const QString& printerName)> PrinterFactory;
// The printer dialog; true when confirmed. Default: QPrintDialog.
extern std::function<bool(QPrinter&)> PrintDialog;
// Asks the system for its default printer's name; raises NoDefaultPrinter when
// there is none. Programs leave it; tests install a stand-in.
extern std::function<QString()> DefaultPrinterQuery;
// The name of the default printer (through DefaultPrinterQuery); raises NoDefaultPrinter.
QString defaultPrinterName();
}  // namespace printing

// Prints the pages (views not printable left out). False when the dialog was
// cancelled; the chosen printer and copies are written back into `settings`.
bool printReport(const PreparedReport& report, PrintSettings& settings);

}  // namespace report
