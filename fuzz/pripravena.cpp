// Fuzz target: the file of a prepared report (report::PreparedReport::loadFromFile, our
// format "NRP2" and the older "NRP1"), as the preview opens a prepared report that was
// saved elsewhere (its pages packed as they are read): every page's texts read (each page
// unpacked), and what was loaded saved and loaded again, packed and with every page built.
#include <QBuffer>
#include <cstdlib>

#include "FuzzSupport.h"
#include "ReportEngine.h"
#include "ReportModel.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::Start(argc, argv);
    // A load takes at most the prepared report's own budget (the pages held unpacked
    // included); the target holds besides the packed pages (the input's bytes) and the
    // saved file.
    nerta_fuzz::DeclareBudget(report::kPreparedBytesPerFileByte + nerta_fuzz::kInputCopies,
                              report::kPreparedBudgetConstant);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nerta_fuzz::TInputFile in(data, size, ".nrp");
    QByteArray saved;
    int pages = 0;
    {
        report::PreparedReport r;
        try {
            r.loadFromFile(in.Path(), true);
        } catch (const report::Error&) {
            return 0;  // refused with its Czech text
        }
        // A page that loaded is shown: it unpacks within its budget.
        try {
            for (int i = 0; i < r.pageCount(); ++i) (void)r.pageTexts(i);
        } catch (const report::Error&) {
            std::abort();
        }
        // What was loaded saves into a file that loads again, with as many pages.
        QBuffer b(&saved);
        b.open(QIODevice::WriteOnly);
        try {
            r.save(b);
        } catch (const report::Error&) {
            std::abort();
        }
        pages = r.pageCount();
    }
    // Loaded as the preview does it, the saved file loads again with as many pages.
    {
        QBuffer b(&saved);
        b.open(QIODevice::ReadOnly);
        report::PreparedReport again;
        try {
            again.load(b, true);
        } catch (const report::Error&) {
            std::abort();
        }
        if (again.pageCount() != pages) std::abort();
    }
    // Built whole (not packed) it may pass the budget that its pages, packed, each fit:
    // then refused with its Czech text.
    QBuffer b(&saved);
    b.open(QIODevice::ReadOnly);
    report::PreparedReport whole;
    try {
        whole.load(b);
    } catch (const report::Error&) {
        return 0;
    }
    if (whole.pageCount() != pages) std::abort();
    return 0;
}
