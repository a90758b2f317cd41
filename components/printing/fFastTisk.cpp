/*
 * Previews a report or prints it directly, with the exports the caller's options allow. Tiskni
 * checks the right to print, attaches export filters owned by the form, and then either opens a
 * preview that prepares pages while it is shown, or prepares the whole report and sends it to a
 * printer. The printer and copy count sit in one static value shared by all forms, so a choice
 * made in one dialog serves later direct prints.
 */
#include "fFastTisk.h"

#include <QPrinter>

#include "DAReportWait.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportEngine.h"
#include "ReportExport.h"
#include "ReportPreview.h"
#include "ReportPrint.h"
#include "ReportTemplate.h"
#include "uGlobalEventHandler.h"

using namespace report;

namespace {
// An empty name stands for the default printer.
struct ChosenPrinter {
    QString name;
    int copies = 1;
};
// The static is created on first use and lasts until the program ends; callers get a reference, so
// assigning to the result changes the shared choice.
ChosenPrinter& chosenPrinter() {
    static ChosenPrinter p;
    return p;
}
}  // namespace

QString TfrmFastTisk::ZvolenaTiskarna() { return chosenPrinter().name; }
void TfrmFastTisk::ZrusZvolenouTiskarnu() { chosenPrinter() = ChosenPrinter(); }

TfrmFastTisk::TfrmFastTisk(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tisk"));
    FormCreate();
}

TfrmFastTisk::~TfrmFastTisk() = default;

void TfrmFastTisk::FormCreate() {
    FPreview = true;
    FVyberTiskarny = true;
    FDvakratNaJednuStranu = false;
}

bool TfrmFastTisk::MuzeTisknout() {
    // The prohibition is looked up only for program "OLM", in any letter case, and only with a
    // connected database and a known login; in other cases printing is allowed.
    if (TGeh::KodProg(false).compare(QLatin1String("OLM"), Qt::CaseInsensitive) != 0) return true;
    db::Database* database = TGeh::Database(false);
    if (!database || !database->connected()) return true;
    const QString login = TGeh::UserLogin(false);
    if (login.isEmpty()) return true;
    // The framework's right test fails closed: a prohibition it cannot read (no rights
    // tables, a failed query) refuses printing too.
    return !DAdbtlm::DA_MaZakaz(database, login, QStringLiteral("OLM_TISK"));
}

bool TfrmFastTisk::Tiskni(Report* pReport, const TTiskMoznosti& pMoznosti, long double) {
    if (!MuzeTisknout()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Nemáte právo na tisk!"));
        return false;
    }
    if (!pReport) return false;
    // 16 and 18 override the single numbers: {2, 16} attaches all three filters, {2} just HTML.
    const bool all = pMoznosti.contains(16) || pMoznosti.contains(18);
    m_filters.clear();
    if (all || pMoznosti.contains(2)) m_filters.push_back(std::make_unique<HtmlExport>());
    if (all || pMoznosti.contains(5)) m_filters.push_back(std::make_unique<RtfExport>());
    if (all || pMoznosti.contains(1)) m_filters.push_back(std::make_unique<PdfExport>());
    for (auto& f : m_filters) {
        f->Progress = printwait::exporting(std::make_shared<printwait::Wait>());
        // The report gets a bare pointer while m_filters keeps ownership, so the filter must be
        // taken off the report before it is destroyed.
        pReport->addExportFilter(f.get());
    }
    // The format is not tied to one report, so it has to be set before any page is prepared.
    printwait::useProgramNumberFormat();
    PrepareOptions options;
    options.progress = printwait::preparing(std::make_shared<printwait::Wait>());
    pReport->PreviewAllowLoadSave = false;

    const auto ownBeforePrint = pReport->OnBeforePrint;
    pReport->OnBeforePrint = [ownBeforePrint](Object* o) {
        if (ownBeforePrint) ownBeforePrint(o);
    };
    bool result = true;
    // Run on each way out of the printing below. Filters leave the report before m_filters is
    // cleared; the other order would leave it with dangling pointers.
    auto restore = [&] {
        pReport->OnBeforePrint = ownBeforePrint;
        for (auto& f : m_filters) pReport->removeExportFilter(f.get());
        m_filters.clear();
    };
    try {
        if (FPreview) {
            if (FDvakratNaJednuStranu && pReport->pageCount() > 0) {
                Page* first = nullptr;
                // Takes the first visible page that is not a data page, since that is where the
                // second copy begins. If there is none, first stays null and no setting is
                // changed.
                for (int i = 0; i < pReport->pageCount() && !first; ++i)
                    if (pReport->page(i)->Visible && !pReport->page(i)->DataPage) first = pReport->page(i);
                // The second copy starts on the sheet where the first ended; the page's
                // own setting is back once the preview closes, however it closes.
                struct OnPreviousPage {
                    Page* page;
                    bool was;
                    ~OnPreviousPage() {
                        if (page) page->PrintOnPreviousPage = was;
                    }
                } onPrevious{first, first ? first->PrintOnPreviousPage : false};
                // onPrevious is declared before the window and so destroyed after it: the setting
                // holds for the window's whole life.
                if (first) first->PrintOnPreviousPage = true;
                // Page 1 shows as soon as it is prepared, the rest of both copies comes
                // while the user reads (the first copy's last page once the second is on it).
                PreviewWindow w(pReport, PreparedReport());
                PrepareOptions o = options;
                // Replaces the plain progress callback. It needs the window's address, so it can
                // be made only once the window exists.
                o.progress = printwait::preparingUntilShown(std::make_shared<printwait::Wait>(), &w);
                // The same report is listed twice, which gives the two copies.
                w.execWhilePreparing({{pReport, {}}, {pReport, {}}}, o);
            } else {
                // Page 1 shows as soon as it is prepared, the rest comes while the user reads.
                PreviewWindow w(pReport, PreparedReport());
                PrepareOptions o = options;
                o.progress = printwait::preparingUntilShown(std::make_shared<printwait::Wait>(), &w);
                w.execWhilePreparing(o);
            }
        } else {
            PrintSettings s;
            s.printerName = chosenPrinter().name;
            s.copies = chosenPrinter().copies;
            if (FVyberTiskarny) {
                std::unique_ptr<QPrinter> printer = printing::PrinterFactory(chosenPrinter().name);
                if (!printing::PrintDialog(*printer)) {
                    // Lets the caller tell a cancelled dialog from the other cases that return
                    // false.
                    m_stornovano = true;
                    restore();
                    return false;
                }
                s.printerName = printer->printerName();
                s.copies = printer->copyCount();
                // Stored before preparation, so the choice is kept for later prints even if this
                // one fails.
                chosenPrinter() = {s.printerName, s.copies};
            }
            PreparedReport prepared;
            // The direct path prepares everything first, so an error raised by the template comes
            // before anything is sent to the printer.
            prepare(*pReport, prepared, options);
            printReport(prepared, s);
        }
    } catch (const Error& e) {
        restore();
        RIdiro::DA_BoxError(e.fullText());
        return false;
    } catch (...) {
        // Exceptions other than report::Error go on to the caller, but the report is put back
        // first.
        restore();
        throw;
    }
    restore();
    return result;
}

void TfrmFastTisk::Tiskni(Report* pReport, const QString& pFileName, const TTiskMoznosti& pMoznosti, long double pMargin) {
    // Loading stands outside the other overload's try block, so its report::Error reaches the
    // caller instead of the error box. A null report skips it and is turned away by the other
    // overload.
    if (pReport) loadTemplateFile(*pReport, pFileName);
    Tiskni(pReport, pMoznosti, pMargin);
}
