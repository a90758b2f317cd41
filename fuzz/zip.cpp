// Fuzz target: ZIP archives, as the reader unpacks the archive that an older report
// carries: the one archive handle (TZipArchive, read mode, its headers checked) and the
// unpacking of the whole archive, of the members that match a mask and with a password
// (TDAZip), and the lines of its first members read through the archive as the reader
// counts the rows of an envelope's text tables (TDAZip::p_ProjdiRadky: no line longer than
// asked or holding its end, no box, nothing written). An unpacking that fails leaves its
// folder as it found it (empty here); none writes outside it.
#include <QDir>
#include <QDirIterator>
#include <cstdlib>

#include "DAzip.h"
#include "DAzipArchive.h"
#include "FuzzBoxes.h"
#include "RIdiro.h"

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
    QStringList names;
    try {
        TZipArchive za(in.Path(), TZipArchive::Mode::Read);
        for (qint64 i : za.members()) {
            if (names.size() >= 8) break;
            names << za.memberName(i);
        }
        za.close();
    } catch (const DAerror::Exception&) {
        // Refused with its Czech text.
    }
    {
        const auto hook = RIdiro::DA_MessageBoxHook;
        RIdiro::DA_MessageBoxHook = [](const QString&, const QString&, int) -> int { std::abort(); };
        for (const QString& n : names)
            TDAZip::p_ProjdiRadky(in.Path(), n, 64, [](QByteArrayView r) {
                if (r.size() > 64 || r.contains('\n')) std::abort();
                return true;
            });
        RIdiro::DA_MessageBoxHook = hook;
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
