// Fuzz target: the version check of a report template (TFastReportTisk::TemplateVersion),
// as the printing service reads the version of the user's modified copy of a template
// before it warns that the copy is outdated: the copy is the user's file, of any content.
#include "DAFastReportTisk.h"
#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "FuzzBoxes.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    // The check pass builds nothing but the version's text, within the loader's budget.
    nerta_fuzz::DeclareBudget(DAXmlSoubor::kNasobekRozpoctu + nerta_fuzz::kInputCopies,
                              DAXmlSoubor::kVychoziRezervaRozpoctu);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nerta_fuzz::TInputFile in(data, size, ".fr3");
    try {
        (void)TFastReportTisk::TemplateVersion(in.Path());
    } catch (const DAerror::Exception&) {
        // Refused with its Czech text.
    }
    return 0;
}
