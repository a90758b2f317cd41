// Fuzz target: the reports of 2008 to 2011 in their envelopes and the text tables they
// carry. An input that starts with "<" (or is empty) is an envelope: its version
// (TXmlObalka::GetVerzeObalky), the 2011 envelope's head (TXmlObalka2011AS::NactiZeSouboru),
// and the older reports' reader preparing the file (TCteckaHlaseni2012::p_PripravSoubor:
// the envelope, its archive of text files unpacked into the reader's work folder) and
// reading the text tables into its work tables (p_NactiTextoveSoubory). Any other input
// is the text tables themselves: its first byte picks the reporter's kind (which tables
// the reader reads), the rest is every fixed-width text file of the archive of a sound
// envelope of 2009, each read with the columns of its own kind.
#include <QFile>
#include <exception>

#include "DAXmlSoubor.h"
#include "DAzipArchive.h"
#include "FuzzBoxes.h"
#include "uCteckaHlaseni2012.h"
#include "uXmlObalka.h"
#include "uXmlObalka2011AS.h"

namespace {

const char* const kKody[] = {"ODP-20-383-2001", "ODP-08-352-2005", "ODP-04-352-2008",
                             "ODP-22-383-2001", "ODP-23-383-2001", "ODP-24-383-2001"};
const char* const kSoubory[] = {"firma.txt", "odpad.txt",  "zarizeni.txt", "povodpzar.txt",
                                "skladka.txt", "sklad.txt", "povodpskd.txt", "kaly.txt"};

void ctiObalku(const QString& pSoubor) {
    try {
        TCteckaHlaseni2012 r(pSoubor, QString(), TDSFormat::frmtPdf, true);
        if (r.p_PripravSoubor()) (void)r.p_NactiTextoveSoubory();
    } catch (const DAerror::Exception&) {
        // Refused with its Czech text.
    }
}

// A sound envelope of 2009 of one reporter of the kind given whose archive holds every
// text file with the same content.
QByteArray obalka(const char* pKod, const QByteArray& pTabulky) {
    const nerta_fuzz::TWorkDir dir;
    const QString zip = dir.Path() + QStringLiteral("/hlaseni.zip");
    {
        TZipArchive za(zip, TZipArchive::Mode::Create);
        for (const char* s : kSoubory) za.addData(QString::fromLatin1(s), pTabulky);
        za.close();
    }
    QFile f(zip);
    const QByteArray archiv = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<f_odphlas_s><radneDoplneneHlaseni><radne/>"
           "</radneDoplneneHlaseni><popis mzp_datum=\"2010-02-15\" mzp_verze=\"MZP_ODPADY_2009_A_S\" "
           "mzp_orp=\"2102\" mzp_zdroj=\"2102\" mzp_res=\"RES\" mzp_jmeno=\"Jana\" mzp_prijmeni=\"Nová\">"
           "<ohlasovatel><MZP_KOD>" +
           QByteArray(pKod) +
           "</MZP_KOD><mzp_ic>00012345</mzp_ic><mzp_iczuj>599999</mzp_iczuj><mzp_provoz>0</mzp_provoz>"
           "<mzp_nazev>Alfa</mzp_nazev><mzp_rok>2009</mzp_rok></ohlasovatel></popis><obsah>\n"
           "<soubor>hlaseni.zip</soubor><data>" +
           archiv.toBase64() + "</data></obsah></f_odphlas_s>\n";
}


// What the target holds of an envelope beside the loader's document, in bytes per input
// byte: the bytes of the input as the replay reads them (with room for as many again), and
// of the envelope's archive the text the reader takes from the document (two bytes a
// character), its bytes and the archive decoded (three quarters of them).
constexpr long long kKopieVstupu = nerta_fuzz::kInputCopies + 2 + 1 + 1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    TCteckaHlaseni2012::Install();
    // Every load of the envelope refuses a file whose document would take more than the
    // loader's budget.
    nerta_fuzz::DeclareBudget(DAXmlSoubor::kNasobekRozpoctu + kKopieVstupu, DAXmlSoubor::kVychoziRezervaRozpoctu);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0 && data[0] != '<') {
        const QByteArray tabulky = nerta_fuzz::Bytes(data + 1, size - 1);
        nerta_fuzz::TInputFile in(obalka(kKody[data[0] % (sizeof kKody / sizeof kKody[0])], tabulky), ".xml");
        ctiObalku(in.Path());
        return 0;
    }
    nerta_fuzz::TInputFile in(data, size, ".xml");
    (void)TXmlObalka::GetVerzeObalky(in.Path());
    try {
        TXmlObalka2011AS_Hlavicka h;
        TXmlObalka2011AS::NactiZeSouboru(in.Path(), h);
        (void)TXmlObalka2011AS::GetKodHlaseni(in.Path());
    } catch (const DAerror::Exception&) {
    }
    ctiObalku(in.Path());
    return 0;
}
