// Fuzz target: INI files (IniFile), as the programs read a settings file written
// elsewhere: its encoding, every section and key read back, a value written and read again.
#include <QFile>
#include <cstdlib>

#include "FuzzSupport.h"
#include "IniFile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nerta_fuzz::TInputFile in(data, size, ".ini");
    try {
        IniFile ini(in.Path());
        (void)ini.encoding();
        // Every section and key read by its name, one call each, as the programs read
        // their settings: a file read afresh at every call, or a key found by a walk of the
        // file, costs the square of the keys here.
        for (const QString& s : ini.sections()) {
            for (const QString& k : ini.keys(s)) {
                (void)ini.readString(s, k, QString());
                (void)ini.readInteger(s, k, 0);
            }
            (void)ini.sectionValues(s);
        }
        const QString v = QStringLiteral("Zkouška ; = [x]");
        ini.writeString(QStringLiteral("Nerta"), QStringLiteral("Klic"), v);
        // Characters the file's encoding cannot hold become "?"; these it holds in each.
        if (ini.readString(QStringLiteral("Nerta"), QStringLiteral("Klic"), QString()) != v) std::abort();
        ini.deleteKey(QStringLiteral("Nerta"), QStringLiteral("Klic"));
        if (ini.valueExists(QStringLiteral("Nerta"), QStringLiteral("Klic"))) std::abort();
    } catch (const IniError&) {
        // A refused file.
    }
    return 0;
}
