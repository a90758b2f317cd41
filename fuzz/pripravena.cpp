// Fuzz target: the file of a prepared report (report::PreparedReport::loadFromFile, our
// format "NRP2" and the older "NRP1"), as the preview opens a prepared report that was
// saved elsewhere: every page's texts read, and what was loaded saved and loaded again.
#include <QBuffer>
#include <cstdlib>

#include "FuzzSupport.h"
#include "ReportEngine.h"
#include "ReportModel.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nerta_fuzz::TInputFile in(data, size, ".nrp");
    report::PreparedReport r;
    try {
        r.loadFromFile(in.Path());
    } catch (const report::Error&) {
        return 0;  // refused with its Czech text
    }
    for (int i = 0; i < r.pageCount(); ++i) (void)r.pageTexts(i);
    // What was loaded saves into a file that loads again, with as many pages.
    QByteArray saved;
    {
        QBuffer b(&saved);
        b.open(QIODevice::WriteOnly);
        try {
            r.save(b);
        } catch (const report::Error&) {
            std::abort();
        }
    }
    QBuffer b(&saved);
    b.open(QIODevice::ReadOnly);
    report::PreparedReport again;
    try {
        again.load(b);
    } catch (const report::Error&) {
        std::abort();
    }
    if (again.pageCount() != r.pageCount()) std::abort();
    return 0;
}
