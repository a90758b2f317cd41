// Hostile files against the reader and the envelopes of the older editions: deep nesting
// and document types are refused by the one loader, in Czech, before a document is built.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DAXmlSoubor.h"
#include "ReaderTestUtil.h"
#include "uCteckaHlaseni.h"
#include "uXmlElement.h"
#include "uXmlObalka.h"
#include "uXmlObalka2011AS.h"

using namespace readertest;

namespace {

QByteArray hluboky(int pUrovni) {
    QByteArray x = "<F_ODP_ZARIZENI version=\"2020\">";
    for (int i = 0; i < pUrovni; ++i) x += "<a>";
    for (int i = 0; i < pUrovni; ++i) x += "</a>";
    return x + "</F_ODP_ZARIZENI>";
}

const QByteArray kDtd = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY x \"Podvrzena firma\">]>\n";

QString chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const DAerror::Exception& e) {
        return e.message();
    }
    return QStringLiteral("(bez chyby)");
}

TEST(NepratelskeSoubory, TheReaderRefusesDeepNestingAndDocumentTypes) {
    QTemporaryDir dir;
    const QString hloubka = dir.filePath(QStringLiteral("hluboky.xml"));
    writeFile(hloubka, hluboky(100000));
    const QString dtd = dir.filePath(QStringLiteral("dtd.xml"));
    writeFile(dtd, kDtd + "<F_ODP_ZARIZENI version=\"2020\"><sekce1><rok>&x;</rok></sekce1></F_ODP_ZARIZENI>");
    const QString kHloubka = QStringLiteral("Soubor '%1' nelze načíst: prvky jsou vnořeny hlouběji než 64 úrovní (řádek 1, "
                                            "sloupec %2).")
                                 .arg(hloubka)
                                 .arg(31 + 64 * 3);
    const QString kDokument = QStringLiteral("Soubor '%1' nelze načíst: obsahuje definici typu dokumentu (<!DOCTYPE …>), "
                                             "kterou soubory hlášení obsahovat nesmějí (řádek 2, sloupec 44).")
                                  .arg(dtd);
    // The choice of the edition reader, the reader's loader and a whole run alike.
    EXPECT_EQ(chyba([&] { TCteckaHlaseni::GetCtecka(hloubka, QString(), TDSFormat::frmtPdf, true); }), kHloubka);
    EXPECT_EQ(chyba([&] { DA_LoadXmlDocument(hloubka); }), kHloubka);
    EXPECT_EQ(chyba([&] { TCteckaHlaseni::GetCtecka(dtd, QString(), TDSFormat::frmtPdf, true); }), kDokument);
    EXPECT_EQ(chyba([&] { DA_LoadXmlDocument(dtd); }), kDokument);
    Boxes boxes;
    EXPECT_EQ(chyba([&] { TCteckaHlaseni::p_SaveToTempAndShowFile(dtd, TDSFormat::frmtPdf, false); }), kDokument);
}

TEST(NepratelskeSoubory, TheEnvelopesRefuseDocumentTypes) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("obalka.xml"));
    writeFile(f, kDtd + "<F_ODPHLAS_S><popis mzp_verze=\"MZP_ODPADY_2011_A_S\" mzp_jmeno=\"&x;\"/></F_ODPHLAS_S>");
    EXPECT_EQ(TXmlObalka::GetVerzeObalky(f), verUnknow);
    TXmlObalka2011AS o;
    EXPECT_EQ(chyba([&] { o.NactiSoubor(f); }),
              QStringLiteral("Soubor '%1' nelze načíst: obsahuje definici typu dokumentu (<!DOCTYPE …>), kterou soubory "
                             "hlášení obsahovat nesmějí (řádek 2, sloupec 44).")
                  .arg(f));
    EXPECT_NE(o.FObalka.Jmeno, QStringLiteral("Podvrzena firma"));
    // Without the document type the same envelope reads.
    writeFile(f, "<F_ODPHLAS_S><popis mzp_verze=\"MZP_ODPADY_2011_A_S\" mzp_jmeno=\"Jan\"/></F_ODPHLAS_S>");
    EXPECT_EQ(TXmlObalka::GetVerzeObalky(f), verMZP_ODPADY_2011_A_S);
}

}  // namespace
