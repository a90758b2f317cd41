// Hostile files against the reader and the envelopes of the older editions: deep nesting,
// document types, namespace declarations in scope and documents over their budget are
// refused by the one loader, in Czech, before a document is built.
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

// The reader's loads (the choice of the edition reader, the whole document, the head of
// the print) charge what the document takes to the loader's budget, its reserve lowered so
// that 40 kB show what 50 MB would: 256 empty attributes on each of many unknown elements
// of section 2 are refused, text and CDATA alternating in section 1 (some 30 times their
// bytes) read within it up to the longest value the print reads (4,000 characters), a
// longer one refused (by the recognition of the form and year as well), as an ordinary
// report reads; more than 256 namespace declarations
// in scope are refused by the scan of tags.
TEST(NepratelskeSoubory, TheReaderChargesWhatItsDocumentTakesAndBoundsTheNamespacesInScope) {
    struct TRezerva {
        TRezerva() { DAXmlSoubor::NastavRezervuRozpoctu(0); }
        ~TRezerva() { DAXmlSoubor::NastavRezervuRozpoctu(-1); }
    } rezerva;
    QTemporaryDir dir;
    QByteArray x = "<x";
    for (int i = 0; i < 256; ++i) x += " a" + QByteArray::number(i) + "=\"\"";
    x += "/>";
    QByteArray deklarace;
    for (int j = 0; j < 2; ++j) {
        deklarace += "<o";
        for (int i = 0; i < 150; ++i) deklarace += " xmlns:p" + QByteArray::number(j * 150 + i) + "=\"urn:n\"";
        deklarace += ">";
    }
    const QString sekce1 = sekce1Xml(QStringLiteral("2020"));
    const QString sekce2 = QStringLiteral("<sekce2><odpadSeq><kod>200301</kod></odpadSeq>%1</sekce2>");
    const auto hlaseni = [&](const QByteArray& pSekce1, const QByteArray& pSekce2) {
        QString s1 = sekce1;
        s1.replace(QStringLiteral("</sekce1>"), QString::fromUtf8(pSekce1) + QStringLiteral("</sekce1>"));
        return reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"), s1 + sekce2.arg(QString::fromUtf8(pSekce2)));
    };
    // The longest value the print reads, 4,000 characters, and one more.
    const QByteArray text = "<poznamka>" + QByteArray("t<![CDATA[c]]>").repeated(2000) + "</poznamka>";
    const QByteArray delsi = "<poznamka>" + QByteArray("t<![CDATA[c]]>").repeated(2000) + "x</poznamka>";
    const QByteArray bilance = "<odpadSeq><kod>200301</kod><bilanceSeq><mnozstviOdpadu><celkem>12.5</celkem>"
                               "</mnozstviOdpadu></bilanceSeq></odpadSeq>";
    const struct {
        const char* jmeno;
        QByteArray xml;
        const char* odmitnuti;  // the beginning of the refusal after "nelze načíst: ", empty: it reads
    } pripady[] = {
        {"atributy neznámých prvků", hlaseni({}, x.repeated(30)), "obsah by v paměti zabral více než "},
        {"deklarace jmenných prostorů v rozsahu", hlaseni({}, deklarace + "<p0:a/></o></o>"),
         "u prvku 'o' platí více než 256 deklarací jmenných prostorů (řádek 2, sloupec "},
        {"text a CDATA", hlaseni(text, {}), ""},
        {"text a CDATA nad nejdelší hodnotu", hlaseni(delsi, {}),
         "hodnota prvku sekce1/poznamka je delší než 4 000 znaků, vytisknout ani uložit nelze hodnotu delší (řádek 2, "
         "sloupec "},
        {"obyčejné hlášení", hlaseni({}, bilance.repeated(400)), ""},
    };
    for (const auto& p : pripady) {
        const QString f = dir.filePath(QStringLiteral("hlaseni.xml"));
        writeFile(f, p.xml);
        const QString cekano =
            *p.odmitnuti ? QStringLiteral("Soubor '%1' nelze načíst: %2").arg(f, QString::fromUtf8(p.odmitnuti)) : QString();
        const auto zacina = [&](const QString& pChyba) {
            return cekano.isEmpty() ? pChyba == QStringLiteral("(bez chyby)") : pChyba.startsWith(cekano);
        };
        // The recognition of the form and year refuses alike (a value too long too).
        const QString volba = chyba([&] { TCteckaHlaseni::GetCtecka(f, QString(), TDSFormat::frmtPdf, true); });
        if (!cekano.isEmpty()) {
            EXPECT_TRUE(zacina(volba)) << p.jmeno << ": " << volba.toStdString();
        }
        const QString cely = chyba([&] { DA_LoadXmlDocument(f); });
        EXPECT_TRUE(zacina(cely)) << p.jmeno << ": " << cely.toStdString();
        QList<int> vynechano;
        const QString hlava = chyba([&] {
            DA_LoadXmlHead(f, {QStringLiteral("sekce2/odpadSeq")}, &vynechano, {QStringLiteral("sekce1"), QStringLiteral("sekce2/odpadSeq")});
        });
        EXPECT_TRUE(zacina(hlava)) << p.jmeno << ": " << hlava.toStdString();
        if (cekano.isEmpty()) {
            // What was read is all there: the text whole, every list element left out counted.
            const QDomDocument d = DA_LoadXmlDocument(f);
            const QDomElement s1 = d.documentElement().firstChildElement(QStringLiteral("sekce1"));
            EXPECT_EQ(s1.firstChildElement(QStringLiteral("rok")).text(), QStringLiteral("2020")) << p.jmeno;
            if (p.xml.contains("<poznamka>")) {
                EXPECT_EQ(s1.firstChildElement(QStringLiteral("poznamka")).text(), QStringLiteral("tc").repeated(2000));
            } else {
                EXPECT_EQ(vynechano, QList<int>{401}) << p.jmeno;
            }
        }
    }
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
