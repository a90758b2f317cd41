// Fuzz target: report templates (report::loadTemplate for the report component's
// templates, report::loadOlderTemplate for the older kit's ".pts" files), as the printing
// services load a template that a user may have edited in the designer or replaced; a
// loaded template is saved and loaded again and prepared without data (at most a few
// pages), as a preview of it would be.
#include <cstdlib>

#include "FuzzSupport.h"
#include "ReportEngine.h"
#include "ReportModel.h"
#include "ReportTemplate.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::Start(argc, argv);
    // A load takes at most the template's own budget; the target holds besides its copy
    // of the input and the saved template (what was loaded of the input, written again).
    nerta_fuzz::DeclareBudget(report::kTemplateBytesPerFileByte + nerta_fuzz::kInputCopies,
                              report::kTemplateBudgetConstant);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray in = nerta_fuzz::Bytes(data, size);
    const bool older = in.startsWith("Sestava");
    report::Report r;
    try {
        if (older)
            report::loadOlderTemplate(r, in);
        else
            report::loadTemplate(r, in);
    } catch (const report::Error&) {
        return 0;  // a refused template
    }
    // What was loaded saves into a template that loads again.
    const QByteArray saved = older ? report::saveOlderTemplate(r) : report::saveTemplate(r);
    report::Report again;
    try {
        if (older)
            report::loadOlderTemplate(again, saved);
        else
            report::loadTemplate(again, saved);
    } catch (const report::Error&) {
        std::abort();
    }
    try {
        report::PreparedReport out;
        report::PrepareOptions o;
        o.maxPages = 5;
        report::prepare(r, out, o);
    } catch (const report::Error&) {
        // A template whose expressions or data sources do not fit: refused by name.
    }
    return 0;
}
