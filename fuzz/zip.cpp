// Fuzz target: ZIP archives, as the reader unpacks the archive that an older report
// carries: the one archive handle (TZipArchive, read mode, its headers checked) and the
// unpacking of the whole archive, of the members that match a mask and with a password
// (TDAZip). An unpacking that fails leaves its folder as it found it (empty here); none
// writes outside it.
#include <QDir>
#include <QDirIterator>
#include <cstdlib>

#include "DAzip.h"
#include "DAzipArchive.h"
#include "FuzzBoxes.h"

namespace {

bool empty(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nerta_fuzz::TWorkDir place;
    nerta_fuzz::TInputFile in(nerta_fuzz::Bytes(data, size), ".zip");
    try {
        TZipArchive za(in.Path(), TZipArchive::Mode::Read);
        za.close();
    } catch (const DAerror::Exception&) {
        // Refused with its Czech text.
    }
    const QString base = place.Path();
    const QStringList dirs = {base + QStringLiteral("/vse"), base + QStringLiteral("/maska"),
                              base + QStringLiteral("/heslo")};
    for (const QString& d : dirs) QDir().mkpath(d);
    if (!TDAZip::p_UnZip(in.Path(), dirs[0]) && !empty(dirs[0])) std::abort();
    if (!TDAZip::p_UnZipFileMask(in.Path(), dirs[1], QStringLiteral("*.txt||*.xml")) && !empty(dirs[1]))
        std::abort();
    if (!TDAZip::p_UnZipFileWithPassword(in.Path(), dirs[2], QStringLiteral("heslo")) && !empty(dirs[2]))
        std::abort();
    // Nothing beside the three folders.
    if (QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size() != 3)
        std::abort();
    return 0;
}
