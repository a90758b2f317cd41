// Fuzz target: the reports of 2008 to 2011 in their envelopes and the text tables they
// carry: the envelope's version (TXmlObalka::GetVerzeObalky), the 2011 envelope's head
// (TXmlObalka2011AS::NactiZeSouboru), and the older reports' reader preparing the file
// (TCteckaHlaseni2012::p_PripravSoubor: the envelope, its archive of text files unpacked
// into the reader's work folder) and reading the text tables into its work tables
// (p_NactiTextoveSoubory).
#include <exception>

#include "FuzzBoxes.h"
#include "uCteckaHlaseni2012.h"
#include "uXmlObalka.h"
#include "uXmlObalka2011AS.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    TCteckaHlaseni2012::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nerta_fuzz::TInputFile in(data, size, ".xml");
    (void)TXmlObalka::GetVerzeObalky(in.Path());
    try {
        TXmlObalka2011AS_Hlavicka h;
        TXmlObalka2011AS::NactiZeSouboru(in.Path(), h);
        (void)TXmlObalka2011AS::GetKodHlaseni(in.Path());
    } catch (const DAerror::Exception&) {
    }
    try {
        TCteckaHlaseni2012 r(in.Path(), QString(), TDSFormat::frmtPdf, true);
        if (r.p_PripravSoubor()) (void)r.p_NactiTextoveSoubory();
    } catch (const DAerror::Exception&) {
        // Refused with its Czech text.
    }
    return 0;
}
