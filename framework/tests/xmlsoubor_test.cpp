// The loader of report files: what it refuses before a document is built (size, document
// types, depth), the Czech texts of the parser's errors with file, line and column, the
// encodings of the declaration.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "DAXmlSoubor.h"

namespace {

class XmlSoubor : public ::testing::Test {
  protected:
    void TearDown() override { DAXmlSoubor::NastavMaxVelikost(0); }

    QString soubor(const QString& pJmeno, const QByteArray& pObsah) {
        const QString p = m_dir.filePath(pJmeno);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pObsah);
        return p;
    }

    // The message of the refusal, empty when the file loads.
    static QString odmitnuti(const QString& pSoubor) {
        try {
            DAXmlSoubor::Nacti(pSoubor);
            return {};
        } catch (const DAerror::Exception& e) {
            return e.message();
        }
    }

    QTemporaryDir m_dir;
};

QByteArray vnoreni(int pUrovni) {
    QByteArray x;
    for (int i = 0; i < pUrovni; ++i) x += "<a>";
    for (int i = 0; i < pUrovni; ++i) x += "</a>";
    return x;
}

TEST_F(XmlSoubor, DepthIsCheckedBeforeAnyDocumentIsBuilt) {
    EXPECT_EQ(odmitnuti(soubor(QStringLiteral("64.xml"), vnoreni(DAXmlSoubor::kMaxHloubka))), QString())
        << "64 levels are a document";
    const QString hluboky = soubor(QStringLiteral("65.xml"), vnoreni(DAXmlSoubor::kMaxHloubka + 1));
    EXPECT_EQ(odmitnuti(hluboky),
              QStringLiteral("Soubor '%1' nelze načíst: prvky jsou vnořeny hlouběji než 64 úrovní (řádek 1, sloupec 195).")
                  .arg(hluboky));
    // A hundred thousand levels are refused at level 65, the rest never read into a tree.
    const QString obrovsky = soubor(QStringLiteral("1e5.xml"), "<r>" + vnoreni(100000) + "</r>");
    try {
        DAXmlSoubor::Zkontroluj(obrovsky);
        FAIL() << "deep nesting passed the check";
    } catch (const DAXmlSoubor::EXmlSoubor& e) {
        EXPECT_EQ(e.Soubor(), obrovsky);
        EXPECT_EQ(e.Radek(), 1);
        EXPECT_EQ(e.Sloupec(), 3 + 64 * 3) << "the end of the start tag at level 65";
    }
}

TEST_F(XmlSoubor, EveryDocumentTypeIsRefused) {
    const QString tajne = soubor(QStringLiteral("tajne.txt"), "TAJNE");
    const struct {
        const char* jmeno;
        QByteArray xml;
    } pripady[] = {
        {"vnitrni entita", "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY x \"Podvrzena firma\">]><r><n>&x;</n></r>"},
        {"vnejsi entita",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + tajne.toUtf8() + "\">]><r>&x;</r>"},
        {"vnejsi DTD", "<?xml version=\"1.0\"?>\n<!DOCTYPE r SYSTEM \"http://127.0.0.1:9/r.dtd\"><r/>"},
        {"prazdna definice", "<?xml version=\"1.0\"?>\n<!DOCTYPE r><r/>"},
    };
    for (const auto& p : pripady) {
        const QString f = soubor(QStringLiteral("dtd.xml"), p.xml);
        const QString zprava = odmitnuti(f);
        EXPECT_TRUE(zprava.startsWith(
            QStringLiteral("Soubor '%1' nelze načíst: obsahuje definici typu dokumentu (<!DOCTYPE …>), kterou soubory "
                           "hlášení obsahovat nesmějí (řádek 2, sloupec ")
                .arg(f)))
            << p.jmeno << ": " << zprava.toStdString();
        EXPECT_FALSE(zprava.contains(QStringLiteral("TAJNE"))) << p.jmeno;
    }
}

TEST_F(XmlSoubor, ALargeFileIsRefusedBeforeItIsRead) {
    const QString f = soubor(QStringLiteral("velky.xml"), "<r>" + QByteArray(3000, 'x') + "</r>");
    DAXmlSoubor::NastavMaxVelikost(2048);
    const QString zprava = odmitnuti(f);
    EXPECT_EQ(zprava, QStringLiteral("Soubor je příliš velký: '%1' má 2,9 kB, načíst lze soubor nejvýše o velikosti 2,0 kB.")
                          .arg(f));
    DAXmlSoubor::NastavMaxVelikost(4096);
    EXPECT_EQ(odmitnuti(f), QString());
    DAXmlSoubor::NastavMaxVelikost(0);
    EXPECT_EQ(DAXmlSoubor::MaxVelikost(), qint64(256) * 1024 * 1024) << "back to the default";
}

TEST_F(XmlSoubor, ParserErrorsSayInCzechWhatIsWrongAndWhere) {
    const struct {
        QByteArray xml;
        int radek, sloupec;
        const char* cesky;
        const char* anglicky;
    } pripady[] = {
        // The place is where the parser stands when it sees the fault: after the
        // offending token (the decoder's fault: where decoding of the text began).
        {"<r>\n<a>&#1;</a></r>", 2, 7, "neplatný odkaz na znak (&#…;)", "Invalid character reference."},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r>\xff\xfe</r>", 1, 38,
         "obsah není zapsán v kódování, které soubor uvádí (nebo v UTF-8, když žádné neuvádí)",
         "Encountered incorrectly encoded content."},
        {"<r>\n <a></b></r>", 2, 8, "počáteční a koncová značka prvku si neodpovídají", "Opening and ending tag mismatch."},
        {"<r/><s/>", 1, 8, "za koncem kořenového prvku následuje další obsah", "Extra content at end of document."},
        {"<r><a>", 1, 6, "dokument předčasně končí (některý prvek není uzavřen)", "Premature end of document."},
        {"<r a=\"1\" a=\"2\"/>", 1, 16, "atribut 'a' je u prvku uveden vícekrát", "Attribute 'a' redefined."},
    };
    for (const auto& p : pripady) {
        const QString f = soubor(QStringLiteral("chybny.xml"), p.xml);
        EXPECT_EQ(odmitnuti(f).toStdString(),
                  QStringLiteral("Soubor '%1' není platný XML dokument: %2 (řádek %3, sloupec %4). Původní hlášení: %5")
                      .arg(f, QString::fromUtf8(p.cesky))
                      .arg(p.radek)
                      .arg(p.sloupec)
                      .arg(QString::fromUtf8(p.anglicky))
                      .toStdString());
    }
    EXPECT_EQ(odmitnuti(soubor(QStringLiteral("prazdny.xml"), QByteArray())),
              QStringLiteral("Soubor '%1' není platný XML dokument: soubor je prázdný.").arg(m_dir.filePath("prazdny.xml")));
}

TEST_F(XmlSoubor, EnglishTextsOfTheParserInCzech) {
    EXPECT_EQ(DAXmlSoubor::CeskyPopisChyby(QStringLiteral("Unexpected ''.")),
              QStringLiteral("neočekávaný obsah '(konec nebo neplatný znak)'"));
    EXPECT_EQ(DAXmlSoubor::CeskyPopisChyby(QStringLiteral("Unexpected '<'.")), QStringLiteral("neočekávaný obsah '<'"));
    EXPECT_EQ(DAXmlSoubor::CeskyPopisChyby(QStringLiteral("Expected '>', but got 'x'.")),
              QStringLiteral("očekáváno '>', v souboru je 'x'"));
    EXPECT_EQ(DAXmlSoubor::CeskyPopisChyby(QStringLiteral("Something new.")),
              QStringLiteral("dokument není správně utvořen"));
}

TEST_F(XmlSoubor, TheDeclaredEncodingIsDecoded) {
    const QByteArray zlutoucky("\x8elu\x9dou\xe8k\xfd k\xf9\xf2");
    for (const char* kod : {"windows-1250", "cp1250", "WINDOWS-1250"}) {
        const QString f = soubor(QStringLiteral("cp.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"") + kod +
                                                               "\"?><r><n>" + zlutoucky + "</n></r>");
        EXPECT_EQ(DAXmlSoubor::Nacti(f).documentElement().text(), QStringLiteral("Žluťoučký kůň")) << kod;
    }
    const QString latin2 = soubor(QStringLiteral("l2.xml"), "<?xml version=\"1.0\" encoding=\"iso-8859-2\"?><r>\xae</r>");
    EXPECT_EQ(DAXmlSoubor::Nacti(latin2).documentElement().text(), QStringLiteral("Ž"));
}

TEST_F(XmlSoubor, MissingFilesAndTheCheckPass) {
    const QString chybi = m_dir.filePath(QStringLiteral("chybi.xml"));
    EXPECT_THROW(DAXmlSoubor::Nacti(chybi), DAerror::EInOutError);
    QDomDocument d;
    QString chyba;
    EXPECT_FALSE(DAXmlSoubor::ZkusNacti(chybi, d, &chyba));
    EXPECT_EQ(chyba, QStringLiteral("Soubor '%1' nelze otevřít: soubor neexistuje.").arg(chybi));

    // The check pass shows every token to the caller, with namespaces when asked.
    const QString f = soubor(QStringLiteral("ns.xml"), "<p:r xmlns:p=\"urn:x\"><p:a>1</p:a></p:r>");
    QStringList mistni;
    DAXmlSoubor::TVolby v;
    v.JmenneProstory = true;
    v.Pruchod = [&](const QXmlStreamReader& r) {
        if (r.isStartElement()) mistni << r.name().toString();
    };
    DAXmlSoubor::Zkontroluj(f, v);
    EXPECT_EQ(mistni, (QStringList{QStringLiteral("r"), QStringLiteral("a")}));
    EXPECT_TRUE(DAXmlSoubor::ZkusNacti(f, d, &chyba, v));
    EXPECT_EQ(d.documentElement().localName(), QStringLiteral("r"));
    EXPECT_TRUE(chyba.isEmpty());
}

}  // namespace
