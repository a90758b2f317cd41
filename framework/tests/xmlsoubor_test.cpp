// The loader of report files: what it refuses before a document is built (size, document
// types, depth, namespaces in scope, what the document would take), the Czech texts of the parser's errors with file, line and column, the
// encodings of the declaration.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include "DAXmlSoubor.h"

namespace {

class XmlSoubor : public ::testing::Test {
  protected:
    void TearDown() override {
        DAXmlSoubor::NastavMaxVelikost(0);
        DAXmlSoubor::NastavRezervuRozpoctu(-1);
    }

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

// What a walk meets, as "path:element" in the file's order.
auto zapisDo(QStringList& pVideno) {
    return [&pVideno](int cesta, const QDomElement& e) {
        QString text;
        QTextStream ts(&text);
        e.save(ts, -1);
        pVideno << QString::number(cesta) + QLatin1Char(':') + text;
        return true;
    };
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

// One byte over the limit: both sizes to the byte, so that they do not read alike. At the
// default limit (a sparse file: nothing of it is read) and at a lowered one.
TEST_F(XmlSoubor, AFileJustOverTheLimitSaysItsRealSize) {
    const QString f = m_dir.filePath("hranice.xml");
    {
        QFile h(f);
        ASSERT_TRUE(h.open(QIODevice::WriteOnly));
        ASSERT_TRUE(h.resize(DAXmlSoubor::kVychoziMaxVelikost + 1));
    }
    EXPECT_EQ(odmitnuti(f), QString::fromUtf8("Soubor je příliš velký: '%1' má 256 MB (268 435 457 bajtů), načíst lze "
                                              "soubor nejvýše o velikosti 256 MB (268 435 456 bajtů).")
                                .arg(f));
    const QString g = soubor(QStringLiteral("maly.xml"), "<r>" + QByteArray(2042, 'x') + "</r>");
    DAXmlSoubor::NastavMaxVelikost(2048);
    EXPECT_EQ(odmitnuti(g), QString::fromUtf8("Soubor je příliš velký: '%1' má 2,0 kB (2 049 bajtů), načíst lze soubor "
                                              "nejvýše o velikosti 2,0 kB (2 048 bajtů).")
                                .arg(g));
    EXPECT_EQ(DAXmlSoubor::PresnaVelikostTextem(1), QString::fromUtf8("1 bajt"));
    EXPECT_EQ(DAXmlSoubor::PresnaVelikostTextem(3), QString::fromUtf8("3 bajty"));
}

// One element with many attributes made Qt's reader quadratic inside the loader's own
// guards: the scan in front of it refuses the tag on every road (the check, the load,
// the load that leaves lists out, the walk) with the element, the line and the column.
TEST_F(XmlSoubor, AnAttributeFloodIsRefusedOnEveryRoad) {
    QByteArray flood = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hlaseni>\n <sekce2>\n  <odpadSeq";
    for (int i = 0; i < 40000; ++i) flood += " a" + QByteArray::number(i) + "=\"1\"";
    flood += "/>\n </sekce2>\n</hlaseni>\n";
    const QString f = soubor(QStringLiteral("zaplava.xml"), flood);
    const QString cekano = QString::fromUtf8("Soubor '%1' nelze načíst: značka prvku 'odpadSeq' má více než 256 atributů "
                                             "(řádek 4, sloupec 3).")
                               .arg(f);
    const std::function<void()> cesty[] = {
        [&] { DAXmlSoubor::Zkontroluj(f); },
        [&] { DAXmlSoubor::Nacti(f); },
        [&] {
            DAXmlSoubor::TVolby v;
            v.Vynechat = QStringList{QStringLiteral("sekce2/odpadSeq")};
            DAXmlSoubor::Nacti(f, v);
        },
        [&] { DAXmlSoubor::Projdi(f, {QStringLiteral("sekce2/odpadSeq")}, [](int, const QDomElement&) { return true; }); },
    };
    int i = 0;
    for (const auto& cesta : cesty) {
        try {
            cesta();
            ADD_FAILURE() << "road " << i << " read the flood";
        } catch (const DAXmlSoubor::EXmlSoubor& e) {
            EXPECT_EQ(e.message(), cekano) << "road " << i;
            EXPECT_EQ(e.Radek(), 4);
            EXPECT_EQ(e.Sloupec(), 3);
        }
        ++i;
    }
    // 256 attributes, the most the scan lets through, load as they are.
    QByteArray mez = "<r><e";
    for (int k = 0; k < 256; ++k) mez += " a" + QByteArray::number(k) + "=\"" + QByteArray::number(k) + "\"";
    mez += "/></r>";
    const QDomDocument d = DAXmlSoubor::Nacti(soubor(QStringLiteral("mez.xml"), mez));
    EXPECT_EQ(d.documentElement().firstChildElement().attributes().count(), 256);
    EXPECT_EQ(d.documentElement().firstChildElement().attribute(QStringLiteral("a255")), QStringLiteral("255"));
}

// What the document of a file takes is charged on every road to one budget, 32 times the
// file plus a reserve (here none, so that 40 kB show what 50 MB would): a file of nodes
// that weigh more than that is refused where the budget runs out, before the builder gets
// the token past it; one within it reads.
TEST_F(XmlSoubor, WhatTheDocumentTakesIsChargedToOneBudgetOnEveryRoad) {
    DAXmlSoubor::NastavRezervuRozpoctu(0);
    const auto zaplava = [](const QByteArray& pKus, bool pVSekci1 = false) {
        const QByteArray kusy = pKus.repeated(40 * 1024 / pKus.size());
        return "<hlaseni><sekce1><rok>2024</rok>" + (pVSekci1 ? "<poznamka>" + kusy + "</poznamka>" : QByteArray()) +
               "</sekce1><sekce2><odpadSeq><kod>200301</kod></odpadSeq>" + (pVSekci1 ? QByteArray() : kusy) +
               "</sekce2></hlaseni>";
    };
    QByteArray atributy = "<x";
    for (int i = 0; i < 256; ++i) atributy += " a" + QByteArray::number(i) + "=\"\"";
    atributy += "/>";
    const QByteArray bilance = "<bilanceSeq><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani><mnozstviOdpadu>"
                               "<celkem>12.5</celkem></mnozstviOdpadu><partnerIndex>1</partnerIndex></bilanceSeq>";
    // Texts between empty comments take 36 times their bytes (a text node of four
    // characters 224 bytes, a comment 176): with the reserve, a megabyte of them is the
    // least that is over its budget (32 MB and 4 MB).
    QByteArray texty = "<hlaseni><sekce1><rok>2024</rok></sekce1><sekce2><odpadSeq><kod>200301</kod></odpadSeq>";
    texty += QByteArray("text<!---->").repeated(1024 * 1024 / 11) + "</sekce2></hlaseni>";
    const struct {
        const char* jmeno;
        QByteArray xml;
        bool odmitnut;
        bool sRezervou = false;  // the reserve of the setting (4 MB), not none
    } pripady[] = {
        {"text a prázdné komentáře", zaplava("text<!---->"), true},
        {"text a prázdné komentáře, 1 MB s rezervou", texty, true, true},
        {"atributy neznámých prvků", zaplava(atributy), true},
        {"prvky s jedním atributem", zaplava("<x a=\"\"/>"), true},
        {"instrukce", zaplava("<?a?>"), true},
        {"prázdné prvky", zaplava("<x/>"), true},
        {"deklarace jmenných prostorů", zaplava("<x xmlns:a=\"u\"/>"), true},
        {"text a CDATA střídavě", zaplava("t<![CDATA[c]]>", true), false},
        {"komentáře", zaplava("<!---->"), false},
        {"obyčejné hlášení", zaplava(bilance), false},
    };
    for (const auto& p : pripady) {
        DAXmlSoubor::NastavRezervuRozpoctu(p.sRezervou ? -1 : 0);
        const QString f = soubor(QStringLiteral("rozpocet.xml"), p.xml);
        // The check with the caller's Pruchod, the whole document (of the file and of its
        // bytes in memory), the head without the list and with the unknown elements skipped,
        // the walk of the list.
        qint64 tokenu = 0;
        DAXmlSoubor::TVolby kontrola;
        kontrola.Pruchod = [&](const QXmlStreamReader&) { ++tokenu; };
        DAXmlSoubor::TVolby hlava;
        hlava.Vynechat = QStringList{QStringLiteral("sekce2/odpadSeq")};
        hlava.Zname = QStringList{QStringLiteral("sekce1"), QStringLiteral("sekce2/odpadSeq")};
        int videno = 0;
        const std::function<void()> cesty[] = {
            [&] { DAXmlSoubor::Zkontroluj(f, kontrola); },
            [&] { DAXmlSoubor::Nacti(f); },
            [&] { DAXmlSoubor::NactiData(p.xml, f); },
            [&] { DAXmlSoubor::Nacti(f, hlava); },
            [&] {
                DAXmlSoubor::Projdi(f, {QStringLiteral("sekce2/odpadSeq")}, [&](int, const QDomElement&) { return ++videno > 0; });
            },
        };
        for (size_t i = 0; i < std::size(cesty); ++i) {
            QString chyba;
            int sloupec = 0;
            try {
                cesty[i]();
            } catch (const DAXmlSoubor::EXmlSoubor& e) {
                chyba = e.message();
                sloupec = e.Sloupec();
                EXPECT_EQ(e.Radek(), 1) << p.jmeno << ", road " << i;
            }
            if (!p.odmitnut) {
                EXPECT_EQ(chyba, QString()) << p.jmeno << ", road " << i;
                continue;
            }
            EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor '%1' nelze načíst: obsah by v paměti zabral více než ").arg(f)))
                << p.jmeno << ", road " << i << ": " << chyba.toStdString();
            EXPECT_TRUE(chyba.contains(QStringLiteral(", kolik lze souboru této velikosti přidělit (32násobek "
                                                      "velikosti a %1): na svou velikost má příliš mnoho prvků, "
                                                      "atributů nebo textů (řádek 1, sloupec ")
                                           .arg(p.sRezervou ? QStringLiteral("4 MB") : QStringLiteral("0 bajtů"))))
                << p.jmeno << ": " << chyba.toStdString();
            // Where the budget ran out: some way into the flood (each of these weighs 36 to
            // 270 times its bytes: 32 / 270 of it at the least), never past its end.
            EXPECT_GT(sloupec, p.xml.size() / 10) << p.jmeno << ", road " << i;
            EXPECT_LT(sloupec, p.xml.size()) << p.jmeno << ", road " << i;
        }
        if (p.odmitnut) {
            // The caller saw no token past the one where the budget ran out, and the walk
            // handed its one element over before it.
            EXPECT_GT(tokenu, 10) << p.jmeno;
            EXPECT_LE(videno, 1) << p.jmeno;
        }
    }
}

// The document built in the check pass (the head, the whole document without namespaces)
// joins texts and CDATA sections next to each other into one text node (a flood of them is
// one string, not a node for every few bytes) and builds no comments and instructions, so
// that the texts around them are one text too: the element's text is the document
// parser's, a CDATA section alone stays one, the XML declaration is kept. The reader's head
// (HodnotyMezer) keeps the comments, as its whole document does.
TEST_F(XmlSoubor, TextsAndCDATANextToEachOtherAreOneTextOfTheHead) {
    const QByteArray xml =
        "<?xml version=\"1.0\"?><r><h><p>a<![CDATA[<b>]]>c\n<![CDATA[d]]><!--k-->e<?i x?>f</p><q><![CDATA[x&y]]></q>"
        "</h><o/></r>";
    const QString f = soubor(QStringLiteral("texty.xml"), xml);
    DAXmlSoubor::TVolby v;
    v.Vynechat = QStringList{QStringLiteral("o")};
    QDomDocument parser;
    ASSERT_TRUE(parser.setContent(xml));
    const QString text = parser.documentElement().firstChildElement().firstChildElement(QStringLiteral("p")).text();
    ASSERT_EQ(text, QStringLiteral("a<b>c\ndef"));
    for (const QDomDocument& d : {DAXmlSoubor::Nacti(f, v), DAXmlSoubor::Nacti(f), DAXmlSoubor::NactiData(xml, f)}) {
        ASSERT_TRUE(d.firstChild().isProcessingInstruction());
        EXPECT_EQ(d.firstChild().toProcessingInstruction().target(), QStringLiteral("xml"));
        const QDomElement p = d.documentElement().firstChildElement().firstChildElement(QStringLiteral("p"));
        ASSERT_EQ(p.childNodes().size(), 1);
        EXPECT_TRUE(p.firstChild().isText() && !p.firstChild().isCDATASection());
        EXPECT_EQ(p.firstChild().nodeValue(), text);
        const QDomNode q = d.documentElement().firstChildElement().firstChildElement(QStringLiteral("q")).firstChild();
        EXPECT_TRUE(q.isCDATASection());
        EXPECT_EQ(q.nodeValue(), QStringLiteral("x&y"));
        EXPECT_EQ(q.nextSibling().isNull(), true);
    }
    v.HodnotyMezer = true;
    const QDomElement p =
        DAXmlSoubor::Nacti(f, v).documentElement().firstChildElement().firstChildElement(QStringLiteral("p"));
    ASSERT_EQ(p.childNodes().size(), 5);
    EXPECT_EQ(p.firstChild().nodeValue(), QStringLiteral("a<b>c\nd"));
    EXPECT_TRUE(p.childNodes().at(1).isComment());
    EXPECT_TRUE(p.childNodes().at(3).isProcessingInstruction());
    EXPECT_EQ(p.text(), text);
}

// A format whose elements carry attributes (the points of a GPX route, some 60 times its
// text) gives the budget a multiple of its own.
TEST_F(XmlSoubor, AFormatOfAttributesGivesTheBudgetItsOwnMultiple) {
    DAXmlSoubor::NastavRezervuRozpoctu(0);
    const QByteArray trasa = "<gpx><rte>" +
                             QByteArray("<rtept lat=\"50.0812\" lon=\"14.4281\"><name>Bod</name></rtept>").repeated(800) +
                             "</rte></gpx>";
    QString chyba;
    try {
        DAXmlSoubor::NactiData(trasa, QStringLiteral("trasa GPX"));
    } catch (const DAXmlSoubor::EXmlSoubor& e) {
        chyba = e.message();
    }
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor 'trasa GPX' nelze načíst: obsah by v paměti zabral více než ")))
        << chyba.toStdString();
    DAXmlSoubor::TVolby v;
    v.NasobekRozpoctu = 4 * DAXmlSoubor::kNasobekRozpoctu;
    const QDomDocument d = DAXmlSoubor::NactiData(trasa, QStringLiteral("trasa GPX"), v);
    EXPECT_EQ(d.documentElement().firstChildElement().childNodes().size(), 800);
}

// With namespaces processed, every prefix is looked up among the declarations in scope: a
// tag with more than 256 of them in scope is refused before the parser reads it.
TEST_F(XmlSoubor, NamespaceDeclarationsInScopeAreBounded) {
    const auto oteviraci = [](int pOd, int pPocet) {
        QByteArray x = "<o";
        for (int i = pOd; i < pOd + pPocet; ++i) x += " xmlns:p" + QByteArray::number(i) + "=\"urn:n\"";
        return x + ">";
    };
    const QByteArray hlava = "<hlaseni><sekce2>" + oteviraci(0, 200) + oteviraci(200, 56);
    const QString mez = soubor(QStringLiteral("mez.xml"), hlava + "<p0:a p255:b=\"1\">x</p0:a></o></o></sekce2></hlaseni>");
    const QString pres = soubor(QStringLiteral("pres.xml"), hlava + "<p0:a xmlns:q=\"urn:q\">x</p0:a></o></o></sekce2></hlaseni>");
    DAXmlSoubor::TVolby v;
    v.JmenneProstory = true;
    const QDomDocument d = DAXmlSoubor::Nacti(mez, v);
    EXPECT_EQ(d.documentElement().firstChildElement().firstChildElement().firstChildElement().firstChildElement().localName(),
              QStringLiteral("a"));
    const QString cekano = QStringLiteral("Soubor '%1' nelze načíst: u prvku 'p0:a' platí více než 256 deklarací jmenných "
                                          "prostorů (řádek 1, sloupec %2).")
                               .arg(pres)
                               .arg(hlava.size() + 1);
    DAXmlSoubor::TVolby hlavaBezSeznamu = v;
    hlavaBezSeznamu.HodnotyMezer = true;
    hlavaBezSeznamu.Vynechat = QStringList{QStringLiteral("sekce2/o")};
    const std::function<void()> cesty[] = {
        [&] { DAXmlSoubor::Zkontroluj(pres, v); },
        [&] { DAXmlSoubor::Nacti(pres, v); },
        [&] { DAXmlSoubor::Nacti(pres, hlavaBezSeznamu); },
        [&] { DAXmlSoubor::Projdi(pres, {QStringLiteral("sekce2/o")}, [](int, const QDomElement&) { return true; }, hlavaBezSeznamu); },
        [&] { DAXmlSoubor::Zkontroluj(pres); },  // without namespaces alike
    };
    for (size_t i = 0; i < std::size(cesty); ++i) {
        try {
            cesty[i]();
            ADD_FAILURE() << "road " << i << " read it";
        } catch (const DAXmlSoubor::EXmlSoubor& e) {
            EXPECT_EQ(e.message(), cekano) << "road " << i;
        }
    }
}

// An encoding the scan cannot follow, or one that contradicts the bytes, is refused
// before the parser could read tags the scan did not see.
TEST_F(XmlSoubor, AnEncodingThatLiesIsRefused) {
    const struct {
        const char* jmeno;
        QByteArray xml;
        const char* cesky;
    } pripady[] = {
        {"EBCDIC", "<?xml version=\"1.0\" encoding=\"IBM037\"?><r/>",
         "deklarace uvádí kódování 'IBM037', které nelze ověřit (přípustné je UTF-8, UTF-16, UTF-32, Windows-1250 až "
         "1258 a ISO-8859-1 až 16)"},
        {"UTF-16 v jednom bajtu", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r/>",
         "deklarace uvádí kódování 'UTF-16', text je však zapsán v jednobajtovém kódování"},
    };
    for (const auto& p : pripady) {
        const QString f = soubor(QStringLiteral("kodovani.xml"), p.xml);
        EXPECT_EQ(odmitnuti(f), QString::fromUtf8("Soubor '%1' nelze načíst: %2 (řádek 1, sloupec 1).")
                                    .arg(f, QString::fromUtf8(p.cesky)))
            << p.jmeno;
    }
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

TEST_F(XmlSoubor, ListsLeftOutOfTheDocumentAreWalkedOneAtATime) {
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<r a=\"1\"><s1><rok>2024</rok><!-- pozn --></s1>\n"
        "<s2>\n  <o i=\"1\"><k>200301</k><b><m>1.5</m></b><b><m>2</m></b></o>\n"
        "  <p><n>\x8elu\x9dou\xe8k\xfd &amp; syn</n></p>\n"
        "  <o i=\"2\"><k><![CDATA[<200101>]]></k></o>\n  <x><o>jinde</o></x>\n</s2><s3><t>7</t></s3></r>";
    const QString f = soubor(QStringLiteral("seznamy.xml"), xml);
    const QDomDocument cely = DAXmlSoubor::Nacti(f);

    DAXmlSoubor::TVolby v;
    v.Vynechat = QStringList{QStringLiteral("s2/o"), QStringLiteral("s2/p")};
    QList<int> pocty;
    v.Vynechano = &pocty;
    const QDomDocument lehky = DAXmlSoubor::Nacti(f, v);
    EXPECT_EQ(pocty, (QList<int>{2, 1}));
    // The document is the whole one without the elements at the paths (those deeper,
    // at another path, stay).
    QDomDocument bez = cely.cloneNode(true).toDocument();
    QDomElement s2 = bez.documentElement().firstChildElement(QStringLiteral("s2"));
    for (const QString& n : {QStringLiteral("o"), QStringLiteral("p")})
        while (!s2.firstChildElement(n).isNull()) s2.removeChild(s2.firstChildElement(n));
    EXPECT_EQ(lehky.toString(-1).toStdString(), bez.toString(-1).toStdString());
    EXPECT_EQ(lehky.documentElement().firstChildElement(QStringLiteral("s2")).firstChildElement(QStringLiteral("x"))
                  .text(),
              QStringLiteral("jinde"));

    // Walked in the file's order, each as the whole document has it.
    QStringList videno;
    DAXmlSoubor::Projdi(f, v.Vynechat, zapisDo(videno));
    QStringList ocekavano;
    for (QDomElement e = cely.documentElement().firstChildElement(QStringLiteral("s2")).firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("x")) continue;
        QString text;
        QTextStream ts(&text);
        e.save(ts, -1);
        ocekavano << (e.tagName() == QLatin1String("o") ? QStringLiteral("0:") : QStringLiteral("1:")) + text;
    }
    EXPECT_EQ(videno, ocekavano);
    ASSERT_EQ(videno.size(), 3);
    EXPECT_TRUE(videno[1].contains(QStringLiteral("Žluťoučký &amp; syn"))) << videno[1].toStdString();
    EXPECT_TRUE(videno[2].contains(QStringLiteral("<![CDATA[<200101>]]>"))) << videno[2].toStdString();

    // False stops the walk.
    int kolik = 0;
    DAXmlSoubor::Projdi(f, v.Vynechat, [&](int, const QDomElement&) { return ++kolik < 2; });
    EXPECT_EQ(kolik, 2);
}

// The print forms read a report's head and its walked lists as they read a whole document
// of the reader: a value of blanks on one line is a value, layout is none, and with
// namespaces a prefix must be declared.
TEST_F(XmlSoubor, HeadAndWalkedListsKeepBlankValuesWhenAsked) {
    const QByteArray xml =
        "<r><h><a>  </a><b>\n  </b><c> <d>1</d> </c><e><!--x-->  </e><f><![CDATA[ ]]></f><g/></h>"
        "<s><o><m> </m><n>\t\r\n</n><k>2</k></o></s></r>";
    const QString f = soubor(QStringLiteral("mezery.xml"), xml);
    DAXmlSoubor::TVolby v;
    v.Vynechat = QStringList{QStringLiteral("s/o")};
    const auto hlava = [&](bool pMezery) {
        v.HodnotyMezer = pMezery;
        QString text;
        QTextStream ts(&text);
        DAXmlSoubor::Nacti(f, v).documentElement().firstChildElement().save(ts, -1);
        return text.toStdString();
    };
    const auto seznam = [&](bool pMezery) {
        v.HodnotyMezer = pMezery;
        QStringList videno;
        DAXmlSoubor::Projdi(f, v.Vynechat, zapisDo(videno), v);
        return videno;
    };
    // a: one line of blanks, its value; b: blanks over lines, layout; c and e: blanks
    // beside a child or a comment, layout (the writer ends a comment with a line; without
    // HodnotyMezer no comment is built); f: CDATA as it is; g: empty.
    EXPECT_EQ(hlava(true), "<h><a>  </a><b/><c><d>1</d></c><e><!--x-->\n</e><f><![CDATA[ ]]></f><g/></h>");
    EXPECT_EQ(hlava(false), "<h><a/><b/><c><d>1</d></c><e/><f><![CDATA[ ]]></f><g/></h>");
    EXPECT_EQ(seznam(true), QStringList{QStringLiteral("0:<o><m> </m><n/><k>2</k></o>")});
    EXPECT_EQ(seznam(false), QStringList{QStringLiteral("0:<o><m/><n/><k>2</k></o>")});

    // A prefix without its declaration: refused with namespaces, as the document parser
    // refuses it; built as the document parser builds it when it is declared: its local
    // name its tag name, the prefix and the namespace beside it (a form finds "p:a" as "a").
    const QString bez = soubor(QStringLiteral("bez.xml"), "<r><h><p:a>1</p:a></h><s><o/></s></r>");
    const QString s = soubor(QStringLiteral("s.xml"), "<r xmlns:p=\"urn:x\"><h><p:a>1</p:a></h><s><o><p:b/></o></s></r>");
    v.JmenneProstory = true;
    v.HodnotyMezer = true;
    EXPECT_THROW(DAXmlSoubor::Nacti(bez, v), DAXmlSoubor::EXmlSoubor);
    EXPECT_THROW(DAXmlSoubor::Projdi(bez, v.Vynechat, [](int, const QDomElement&) { return true; }, v),
                 DAXmlSoubor::EXmlSoubor);
    const QDomDocument d = DAXmlSoubor::Nacti(s, v);
    const QDomElement pa = d.documentElement().firstChildElement().firstChildElement();
    EXPECT_EQ(pa.tagName(), QStringLiteral("a"));
    EXPECT_EQ(pa.prefix(), QStringLiteral("p"));
    EXPECT_EQ(pa.namespaceURI(), QStringLiteral("urn:x"));
    QDomDocument parser;
    QFile sf(s);
    ASSERT_TRUE(sf.open(QIODevice::ReadOnly));
    ASSERT_TRUE(parser.setContent(&sf, true));  // namespaces processed
    EXPECT_EQ(parser.documentElement().firstChildElement().firstChildElement().tagName(), pa.tagName());
    QStringList videno;
    DAXmlSoubor::Projdi(s, v.Vynechat, zapisDo(videno), v);
    EXPECT_EQ(videno, QStringList{QStringLiteral("0:<o><p:b xmlns:p=\"urn:x\"/></o>")});
    v.HodnotyMezer = false;  // as before: no namespaces in a built head
    EXPECT_NO_THROW(DAXmlSoubor::Nacti(bez, v));
}

TEST_F(XmlSoubor, TheGuardsHoldWhenListsAreLeftOutOrWalked) {
    DAXmlSoubor::TVolby v;
    v.Vynechat = QStringList{QStringLiteral("a")};
    const QString hluboky = soubor(QStringLiteral("h.xml"), "<r>" + vnoreni(100) + "</r>");
    const QString dtd = soubor(QStringLiteral("d.xml"), "<!DOCTYPE r [<!ENTITY x \"y\">]><r><a>&x;</a></r>");
    const QString zly = soubor(QStringLiteral("z.xml"), "<r><a></b></r>");
    for (const QString& f : {hluboky, dtd, zly}) {
        EXPECT_THROW(DAXmlSoubor::Nacti(f, v), DAXmlSoubor::EXmlSoubor) << f.toStdString();
        EXPECT_THROW(DAXmlSoubor::Projdi(f, v.Vynechat, [](int, const QDomElement&) { return true; }),
                     DAXmlSoubor::EXmlSoubor)
            << f.toStdString();
    }
}

// Elements the caller does not know are skipped as the file is read: neither the document
// nor a walked element holds them (a filler of millions of them costs nothing).
TEST_F(XmlSoubor, UnknownElementsAreSkippedNotBuilt) {
    const QString f = soubor(QStringLiteral("nezname.xml"),
                             "<r v=\"1\"><h><a>1</a><neco>x</neco></h><s2><x/><x><y/></x>"
                             "<o><k>1</k><z>junk</z><b><m>2</m><w/></b></o><x/><p><n>P</n></p></s2>"
                             "<t><u>7</u></t><q><o>cizi</o></q></r>");
    DAXmlSoubor::TVolby v;
    v.Vynechat = QStringList{QStringLiteral("s2/o"), QStringLiteral("s2/p")};
    v.Zname = QStringList{QStringLiteral("h"), QStringLiteral("s2/o/k"), QStringLiteral("s2/o/b/m"),
                          QStringLiteral("s2/p"), QStringLiteral("t")};
    QList<int> pocty;
    int neznamych = -1;
    v.Vynechano = &pocty;
    v.Neznamych = &neznamych;
    const QDomDocument hlava = DAXmlSoubor::Nacti(f, v);
    // The head: what is known (whole below "h" and "t"), the way to the lists ("s2").
    EXPECT_EQ(hlava.toString(-1), QStringLiteral("<r v=\"1\"><h><a>1</a><neco>x</neco></h><s2/><t><u>7</u></t></r>"));
    EXPECT_EQ(pocty, (QList<int>{1, 1}));
    // x three times, z and w inside the waste, q: each counted once with what it holds.
    EXPECT_EQ(neznamych, 6);

    QStringList videno;
    int neznamychVeSeznamech = -1;
    DAXmlSoubor::TVolby vp;
    vp.Zname = v.Zname;
    vp.Neznamych = &neznamychVeSeznamech;
    DAXmlSoubor::Projdi(f, v.Vynechat, zapisDo(videno), vp);
    EXPECT_EQ(videno, (QStringList{QStringLiteral("0:<o><k>1</k><b><m>2</m></b></o>"), QStringLiteral("1:<p><n>P</n></p>")}));
    EXPECT_EQ(neznamychVeSeznamech, 6);

    // The head built in the same walk: what came before the first element, then all of it,
    // each in its place among the elements.
    videno.clear();
    vp.Hlava = [&](const QDomDocument& h, bool cely) {
        videno << (cely ? QStringLiteral("cela:") : QStringLiteral("zacatek:")) + h.toString(-1);
    };
    DAXmlSoubor::Projdi(f, v.Vynechat, [&](int cesta, const QDomElement&) {
        videno << QString::number(cesta);
        return true;
    }, vp);
    EXPECT_EQ(videno, (QStringList{QStringLiteral("zacatek:<r v=\"1\"><h><a>1</a><neco>x</neco></h><s2/></r>"),
                                   QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("cela:") + hlava.toString(-1)}));

    // Without known paths everything is built, as before.
    QStringList vse;
    DAXmlSoubor::Projdi(f, v.Vynechat, [&](int, const QDomElement& e) {
        vse << e.firstChildElement().nextSiblingElement().tagName();
        return true;
    });
    EXPECT_EQ(vse, (QStringList{QStringLiteral("z"), QString()}));
}

// What the document of Nacti with lists left out holds, and one walked element, are
// bounded: a head of more elements than a report's head has, a walked element longer than
// its bound are refused with the place in the file; the walk's elements up to the bound pass.
TEST_F(XmlSoubor, TheHeadAndOneWalkedElementAreBounded) {
    // Elements as long as a report's shortest (an empty "<a/>" takes more memory than the
    // budget of its four bytes).
    const QByteArray prvky = QByteArray("<prvek12/>").repeated(DAXmlSoubor::kMaxPrvkuHlavy - 2);
    DAXmlSoubor::TVolby v;
    v.Vynechat = QStringList{QStringLiteral("o")};
    // The root, "h" and its children: the most the head holds.
    const QString plna = soubor(QStringLiteral("plna.xml"), "<r><h>" + prvky + "</h><o/></r>");
    EXPECT_EQ(DAXmlSoubor::Nacti(plna, v).documentElement().firstChildElement().childNodes().size(),
              DAXmlSoubor::kMaxPrvkuHlavy - 2);
    const QString preplnena = soubor(QStringLiteral("preplnena.xml"), "<r><h>" + prvky + "<prvek12/></h><o/></r>");
    try {
        DAXmlSoubor::Nacti(preplnena, v);
        FAIL() << "a head of too many elements was built";
    } catch (const DAXmlSoubor::EXmlSoubor& e) {
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("Soubor '%1' nelze načíst: hlášení má mimo své seznamy více než ").arg(preplnena)))
            << e.message().toStdString();
        EXPECT_EQ(e.Radek(), 1);
    }
    // The elements left out do not count.
    const QString seznamy = soubor(QStringLiteral("seznamy.xml"), "<r><h/><o>" + prvky + "<prvek12/><prvek12/></o></r>");
    EXPECT_NO_THROW(DAXmlSoubor::Nacti(seznamy, v));
    // The comments a head of the reader keeps (HodnotyMezer) are bounded alike; a head that
    // builds none does not count them; a whole file as the head (StavbaVPruchodu) alike.
    const QByteArray komentare = QByteArray("<!--k-->").repeated(DAXmlSoubor::kMaxPrvkuHlavy);
    const QString mez = soubor(QStringLiteral("komentare.xml"), "<r><h>" + komentare + "</h><o/></r>");
    const QString pres = soubor(QStringLiteral("komentare2.xml"), "<r><h>" + komentare + "<?p x?></h><o/></r>");
    DAXmlSoubor::TVolby ctecka = v;
    ctecka.HodnotyMezer = true;
    EXPECT_EQ(DAXmlSoubor::Nacti(mez, ctecka).documentElement().firstChildElement().childNodes().size(),
              DAXmlSoubor::kMaxPrvkuHlavy);
    DAXmlSoubor::TVolby cely;
    cely.StavbaVPruchodu = true;
    cely.HodnotyMezer = true;
    for (const DAXmlSoubor::TVolby& w : {ctecka, cely}) {
        try {
            DAXmlSoubor::Nacti(pres, w);
            ADD_FAILURE() << "a head of too many comments was built";
        } catch (const DAXmlSoubor::EXmlSoubor& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Soubor '%1' nelze načíst: hlášení má mimo své seznamy "
                                                              "více než 100 000 komentářů a pokynů (řádek 1, sloupec ")
                                                   .arg(pres)))
                << e.message().toStdString();
        }
    }
    EXPECT_NO_THROW(DAXmlSoubor::Nacti(pres, v));

    const QString dlouhy = soubor(QStringLiteral("dlouhy.xml"),
                                  "<r><s><o>" + QByteArray(2000, 'x') + "</o><o>b</o></s></r>");
    const QStringList cesty{QStringLiteral("s/o")};
    struct Pripad {
        qint64 max;
        int videno;
        bool odmitnut;
    } pripady[] = {{3000, 2, false}, {2007, 2, false}, {2006, 0, true}, {1000, 0, true}};  // <o>, 2000, </o>
    for (const Pripad& c : pripady) {
        DAXmlSoubor::TVolby vp;
        vp.MaxPrvek = c.max;
        int videno = 0;
        QString chyba;
        try {
            DAXmlSoubor::Projdi(dlouhy, cesty, [&](int, const QDomElement&) { return ++videno > 0; }, vp);
        } catch (const DAXmlSoubor::EXmlSoubor& e) {
            chyba = e.message();
        }
        EXPECT_EQ(videno, c.videno) << c.max;
        EXPECT_EQ(!chyba.isEmpty(), c.odmitnut) << c.max;
        if (c.odmitnut) {
            EXPECT_TRUE(chyba.contains(QStringLiteral("prvek s/o je delší než %1")
                                           .arg(DAXmlSoubor::VelikostTextem(c.max))))
                << chyba.toStdString();
        }
    }
}

// Elements nested in the walked ones (a group's wastes) handed over on their own, each
// before the element holding them, which comes without them: in the file's order, whatever
// stands before or after them in their element; those of another name or outside a walked
// element stay where they are. The bound of one element holds for each nested one and for
// what its element holds beside them, so an element of many nested ones passes whole.
TEST_F(XmlSoubor, NestedElementsComeBeforeTheElementHoldingThemAndWithoutIt) {
    const QString f = soubor(QStringLiteral("vnorene.xml"),
                             "<r><s><g><t2>A</t2><t3><o>1</o> <o>2</o></t3></g><g><t3/><t2>B</t2></g>"
                             "<g><t3><O>v</O><o>3</o></t3><t2>C</t2><t3><o>4</o></t3></g><o>mimo</o></s>"
                             "<x><g><t3><o>ne</o></t3></g></x></r>");
    const QStringList cesty{QStringLiteral("s/g")};
    DAXmlSoubor::TVolby v;
    v.Vnorene = QStringList{QStringLiteral("s/g/t3/o"), QStringLiteral("s/o")};
    QStringList videno;
    DAXmlSoubor::Projdi(f, cesty, zapisDo(videno), v);
    EXPECT_EQ(videno,
              (QStringList{"1:<o>1</o>", "1:<o>2</o>", "0:<g><t2>A</t2><t3/></g>", "0:<g><t3/><t2>B</t2></g>",
                           "1:<o>3</o>", "1:<o>4</o>", "0:<g><t3><O>v</O></t3><t2>C</t2><t3/></g>"}));

    // Five nested elements of 57 characters beside 125 of their element's own, then one
    // nested element of 307.
    QByteArray g = "<g><t2>" + QByteArray(100, 'y') + "</t2><t3>";
    for (int i = 0; i < 5; ++i) g += "<o>" + QByteArray(50, 'x') + "</o>";
    const QString dlouhy =
        soubor(QStringLiteral("dlouhe.xml"),
               "<r><s>" + g + "</t3></g><g><t3><o>" + QByteArray(300, 'z') + "</o></t3></g></s></r>");
    const struct {
        qint64 max;
        int videno;         // elements handed over
        const char* cesta;  // the path of the element refused, "" none
    } pripady[] = {{400, 8, ""}, {200, 6, "s/g/t3/o"}, {100, 0, "s/g"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.max);
        DAXmlSoubor::TVolby vp;
        vp.Vnorene = QStringList{QStringLiteral("s/g/t3/o")};
        vp.MaxPrvek = c.max;
        int pocet = 0;
        QString chyba;
        try {
            DAXmlSoubor::Projdi(
                dlouhy, cesty, [&](int, const QDomElement&) { return ++pocet > 0; }, vp);
        } catch (const DAXmlSoubor::EXmlSoubor& e) {
            chyba = e.message();
        }
        EXPECT_EQ(pocet, c.videno);
        if (*c.cesta)
            EXPECT_TRUE(chyba.contains(QStringLiteral("prvek %1 je delší než").arg(QLatin1String(c.cesta))))
                << chyba.toStdString();
        else
            EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    }
}

// A walk of many elements (read ahead by a thread of the walk's own): every element in
// the file's order with its own content, a fault of the file only after all elements
// before it, and the walk over when the caller stops or fails, however much is left.
TEST_F(XmlSoubor, AWalkOfManyElementsKeepsTheFilesOrder) {
    constexpr int kPrvku = 1000;
    QByteArray telo;
    for (int i = 1; i <= kPrvku; ++i)
        telo += (i % 3 ? "<o><k>" : "<p><k>") + QByteArray::number(i) + (i % 3 ? "</k></o>" : "</k></p>");
    const QString cely = soubor(QStringLiteral("mnoho.xml"), "<r><s>" + telo + "</s></r>");
    // A fault past element 700: the closing tag of element 701 does not match.
    QByteArray chybne = telo;
    chybne.insert(chybne.indexOf("<k>701</k>") + 10, "</x>");
    const QString zly = soubor(QStringLiteral("zly.xml"), "<r><s>" + chybne + "</s></r>");
    const QStringList cesty{QStringLiteral("s/o"), QStringLiteral("s/p")};

    struct Pripad {
        const char* popis;
        QString soubor;
        int dost;            // the element after which the caller stops (0: never)
        bool vlastniChyba;   // the caller stops by an error of its own
        int videno;          // elements the caller gets
        bool chybaSouboru;   // the walk ends with the file's error
    };
    const Pripad pripady[] = {
        {"the whole file", cely, 0, false, kPrvku, false},
        {"a fault of the file", zly, 0, false, 700, true},
        {"enough after 5", cely, 5, false, 5, false},
        {"an error of the caller's at 40", cely, 40, true, 40, false},
    };
    for (const Pripad& c : pripady) {
        int videno = 0;
        bool poradi = true;
        bool chybaSouboru = false, chybaVolajiciho = false;
        try {
            DAXmlSoubor::Projdi(c.soubor, cesty, [&](int cesta, const QDomElement& e) {
                ++videno;
                const int cislo = e.firstChildElement(QStringLiteral("k")).text().toInt();
                poradi = poradi && cislo == videno && cesta == (cislo % 3 ? 0 : 1);
                if (c.dost && videno == c.dost) {
                    if (c.vlastniChyba) throw DAerror::Exception(QStringLiteral("volající"));
                    return false;
                }
                return true;
            });
        } catch (const DAXmlSoubor::EXmlSoubor&) {
            chybaSouboru = true;
        } catch (const DAerror::Exception& e) {
            chybaVolajiciho = e.message() == QStringLiteral("volající");
        }
        EXPECT_EQ(videno, c.videno) << c.popis;
        EXPECT_TRUE(poradi) << c.popis;
        EXPECT_EQ(chybaSouboru, c.chybaSouboru) << c.popis;
        EXPECT_EQ(chybaVolajiciho, c.vlastniChyba) << c.popis;
    }
}

}  // namespace

// The longest value of one element (TVolby::MaxTextu) is refused in the check pass on every
// road, naming the element's path: its texts and CDATA sections together, also those
// between its children, counted in characters; an element named in DlouheTexty is not
// bounded; a value of just the bound loads.
TEST_F(XmlSoubor, AValueLongerThanItsBoundIsRefusedOnEveryRoad) {
    DAXmlSoubor::TVolby v;
    v.MaxTextu = 100;
    v.DlouheTexty = {QStringLiteral("data")};
    const QString duvod = QStringLiteral("hodnota prvku %1 je delší než 100 znaků, vytisknout ani uložit nelze hodnotu delší");
    const struct {
        const char* name;
        QByteArray xml;
        QString path;  // empty: loads
    } cases[] = {
        {"a name of 101 characters", "<r><s1><nazev>" + QByteArray(101, 'n') + "</nazev></s1><l><i>1</i></l></r>",
         QStringLiteral("s1/nazev")},
        {"of two bytes each, 100 characters", "<r><s1><nazev>" + QByteArray("Č").repeated(100) + "</nazev></s1></r>",
         QString()},
        {"text and CDATA after the children", "<r><s1><a>1</a>" + QByteArray("t<![CDATA[c]]>").repeated(51) + "</s1></r>",
         QStringLiteral("s1")},
        {"an item of a list", "<r><l><i>" + QByteArray(101, 'x') + "</i></l></r>", QStringLiteral("l/i")},
        {"an attached file's data", "<r><s1><data>" + QByteArray(5000, 'A') + "</data></s1></r>", QString()},
        {"many short values", "<r><s1>" + QByteArray("<a>12345678</a>").repeated(100) + "</s1></r>", QString()},
        // The path is the open elements', not that of an element that ended before.
        {"after a deeper element ended", "<r><s1><a><b>1</b></a><c>" + QByteArray(101, 'c') + "</c></s1></r>",
         QStringLiteral("s1/c")},
        {"a text after an attached file's data", "<r><s1><data>AA</data>" + QByteArray(101, 't') + "</s1></r>",
         QStringLiteral("s1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString f = soubor(QStringLiteral("hodnota.xml"), c.xml);
        const QString ocekavano =
            c.path.isEmpty() ? QString() : QStringLiteral("Soubor '%1' nelze načíst: %2").arg(f, duvod.arg(c.path));
        const auto zkus = [&](const std::function<void()>& cesta) {
            try {
                cesta();
                return QString();
            } catch (const DAerror::Exception& e) {
                return e.message().left(ocekavano.size());
            }
        };
        EXPECT_EQ(zkus([&] { DAXmlSoubor::Nacti(f, v); }), ocekavano) << "the whole document";
        DAXmlSoubor::TVolby hlava = v;
        hlava.Vynechat = {QStringLiteral("l/i")};
        EXPECT_EQ(zkus([&] { DAXmlSoubor::Nacti(f, hlava); }), ocekavano) << "the head";
        EXPECT_EQ(zkus([&] { DAXmlSoubor::Projdi(f, {QStringLiteral("l/i")}, [](int, const QDomElement&) { return true; }, v); }),
                  ocekavano)
            << "the walk";
        EXPECT_EQ(zkus([&] { DAXmlSoubor::Nacti(f); }), QString()) << "no bound where none is asked";
    }
}

// A value that Windows-1250 cannot hold is refused where the import reads it (TVolby::Win1250),
// with the element's path and the character, on every road: in a text, in an attribute, a
// character outside the basic plane, a lone surrogate of UTF-16; the letters of the code
// page load.
TEST_F(XmlSoubor, AValueTheDatabaseCannotHoldIsRefusedWithItsPathAndCharacter) {
    const auto utf16 = [](const QString& pText) {
        QByteArray b("\xff\xfe", 2);
        b.append(reinterpret_cast<const char*>(pText.utf16()), pText.size() * 2);
        return b;
    };
    QString osamely = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r><s1><p>Partner 7");
    osamely += QChar(0xD800);
    osamely += QStringLiteral("a</p></s1></r>");
    const struct {
        const char* name;
        QByteArray xml;
        QString cause;  // empty: loads
    } cases[] = {
        {"a name of another script", QStringLiteral("<r><s1><nazev>Ørsted Δelta A/S</nazev></s1></r>").toUtf8(),
         QStringLiteral("hodnota prvku s1/nazev obsahuje znak „Ø“ (U+00D8), který databáze (Windows-1250) neuloží")},
        {"in an item of a list", QStringLiteral("<r><l><i>ok</i><i>Δ</i></l></r>").toUtf8(),
         QStringLiteral("hodnota prvku l/i obsahuje znak „Δ“ (U+0394), který databáze (Windows-1250) neuloží")},
        {"in an attribute", QStringLiteral("<r><s1 kod=\"a€b→\"/></r>").toUtf8(),
         QStringLiteral("hodnota prvku s1 (atribut kod) obsahuje znak „→“ (U+2192), který databáze (Windows-1250) "
                        "neuloží")},
        {"outside the basic plane", QStringLiteral("<r><s1>x\U0001F600</s1></r>").toUtf8(),
         QStringLiteral("hodnota prvku s1 obsahuje znak „\U0001F600“ (U+1F600), který databáze (Windows-1250) neuloží")},
        {"a lone surrogate of UTF-16", utf16(osamely),
         QStringLiteral("hodnota prvku s1/p obsahuje znak „")},
        {"after deeper elements of the same name ended",
         QStringLiteral("<r><s1><a><b>1</b></a><a><c><d/></c></a><a>Δ</a></s1></r>").toUtf8(),
         QStringLiteral("hodnota prvku s1/a obsahuje znak „Δ“ (U+0394), který databáze (Windows-1250) neuloží")},
        {"a sibling of another name below one of the same",
         QStringLiteral("<r><s1><a><b/></a><a><c>Δ</c></a></s1></r>").toUtf8(),
         QStringLiteral("hodnota prvku s1/a/c obsahuje znak „Δ“ (U+0394), který databáze (Windows-1250) neuloží")},
        {"the code page's own letters", QStringLiteral("<r><s1>Příliš žluťoučký kůň – „úpěl“ €</s1></r>").toUtf8(),
         QString()},
    };
    DAXmlSoubor::TVolby v;
    v.Win1250 = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString f = soubor(QStringLiteral("znaky.xml"), c.xml);
        const QString ocekavano = c.cause.isEmpty() ? QString() : QStringLiteral("Soubor '%1' nelze načíst: %2").arg(f, c.cause);
        const auto zkus = [&](const std::function<void()>& cesta) {
            try {
                cesta();
                return QString();
            } catch (const DAerror::Exception& e) {
                return e.message().left(ocekavano.size());
            }
        };
        EXPECT_EQ(zkus([&] { DAXmlSoubor::Nacti(f, v); }), ocekavano) << "the whole document";
        DAXmlSoubor::TVolby hlava = v;
        hlava.Vynechat = {QStringLiteral("l/i")};
        EXPECT_EQ(zkus([&] { DAXmlSoubor::Nacti(f, hlava); }), ocekavano) << "the head";
        EXPECT_EQ(zkus([&] { DAXmlSoubor::Projdi(f, {QStringLiteral("l/i")}, [](int, const QDomElement&) { return true; }, v); }),
                  ocekavano)
            << "the walk";
    }
}

namespace {

// A walk begun ahead (Predcti) serves the walk of the same file, paths and options that
// follows: the same elements and head in the same order, the file's fault after the same
// elements with the same text and place, one pass; a walk of anything else, a changed file
// or a turn of the program's events drops it, and it is read afresh.
TEST_F(XmlSoubor, AWalkBegunAheadServesTheSameWalkAndNothingElse) {
    QByteArray telo;
    for (int i = 1; i <= 300; ++i) telo += "<o><k>" + QByteArray::number(i) + "</k></o>";
    const QString cely = soubor(QStringLiteral("predem.xml"), "<r><h>hlava</h><s>" + telo + "</s><z>konec</z></r>");
    QByteArray chybne = telo;
    chybne.insert(chybne.indexOf("<k>201</k>") + 10, "</x>");
    const QString zly = soubor(QStringLiteral("zly.xml"), "<r><s>" + chybne + "</s></r>");
    const QStringList cesty{QStringLiteral("s/o")};

    // The walk's elements, its heads and how it ended ("" or the refusal with its place).
    struct TVysledek {
        QStringList videno;
        QString konec;
        int radek = 0, sloupec = 0;
    };
    const auto projdi = [&](const QString& pSoubor, const QStringList& pCesty, const DAXmlSoubor::TVolby& pVolby) {
        TVysledek v;
        DAXmlSoubor::TVolby volby = pVolby;
        if (volby.Hlava)
            volby.Hlava = [&v](const QDomDocument& d, bool pCely) {
                v.videno << (pCely ? QStringLiteral("cela:") : QStringLiteral("zacatek:")) + d.toString(-1);
            };
        try {
            DAXmlSoubor::Projdi(pSoubor, pCesty, zapisDo(v.videno), volby);
        } catch (const DAXmlSoubor::EXmlSoubor& e) {
            v.konec = e.message();
            v.radek = e.Radek();
            v.sloupec = e.Sloupec();
        }
        return v;
    };
    DAXmlSoubor::TVolby sHlavou;
    sHlavou.Hlava = [](const QDomDocument&, bool) {};
    sHlavou.Win1250 = true;

    for (const QString& f : {cely, zly}) {
        SCOPED_TRACE(f.toStdString());
        const TVysledek samo = projdi(f, cesty, sHlavou);
        ASSERT_GE(samo.videno.size(), 200);
        EXPECT_EQ(samo.konec.isEmpty(), f == cely);

        DAXmlSoubor::Predcti(f, cesty, sHlavou);
        EXPECT_TRUE(DAXmlSoubor::JePredcteno());
        const qint64 pruchodu = DAXmlSoubor::PocetPruchodu(), prevzatych = DAXmlSoubor::PocetPrevzatych();
        const TVysledek predem = projdi(f, cesty, sHlavou);
        EXPECT_EQ(DAXmlSoubor::PocetPruchodu() - pruchodu, 1) << "the walk begun ahead is the walk's one pass";
        EXPECT_EQ(DAXmlSoubor::PocetPrevzatych() - prevzatych, 1) << "taken over, not read again";
        EXPECT_FALSE(DAXmlSoubor::JePredcteno()) << "taken by the walk";
        EXPECT_EQ(predem.videno, samo.videno);
        EXPECT_EQ(predem.konec, samo.konec);
        EXPECT_EQ(predem.radek, samo.radek);
        EXPECT_EQ(predem.sloupec, samo.sloupec);
    }
    const TVysledek samo = projdi(cely, cesty, sHlavou);

    // A walk of other paths or other options drops it and reads what it asks for.
    const qint64 prevzatych = DAXmlSoubor::PocetPrevzatych();
    DAXmlSoubor::Predcti(cely, cesty, sHlavou);
    const TVysledek jine = projdi(cely, {QStringLiteral("z")}, sHlavou);
    EXPECT_FALSE(DAXmlSoubor::JePredcteno());
    EXPECT_EQ(jine.videno.size(), 3);  // the head's start, the one element, the whole head
    DAXmlSoubor::Predcti(cely, cesty, sHlavou);
    DAXmlSoubor::TVolby bezHlavy;
    bezHlavy.Win1250 = true;
    const TVysledek bez = projdi(cely, cesty, bezHlavy);
    EXPECT_FALSE(DAXmlSoubor::JePredcteno());
    EXPECT_EQ(bez.videno.size(), samo.videno.size() - 2) << "no head asked for, none given";

    // A file changed since: the walk reads it as it is now.
    DAXmlSoubor::Predcti(cely, cesty, sHlavou);
    soubor(QStringLiteral("predem.xml"), "<r><s><o><k>novy</k></o></s></r>");
    const TVysledek zmeneny = projdi(cely, cesty, sHlavou);
    ASSERT_EQ(zmeneny.videno.size(), 3);
    EXPECT_EQ(zmeneny.videno[1], QStringLiteral("0:<o><k>novy</k></o>"));
    EXPECT_EQ(DAXmlSoubor::PocetPrevzatych(), prevzatych) << "nothing of another walk or another file taken";

    // Nothing is held once the program handles its events (it waits for the user then),
    // nor after ZahodPredcteni.
    DAXmlSoubor::Predcti(cely, cesty, sHlavou);
    EXPECT_TRUE(DAXmlSoubor::JePredcteno());
    QCoreApplication::processEvents();
    EXPECT_FALSE(DAXmlSoubor::JePredcteno());
    DAXmlSoubor::Predcti(cely, cesty, sHlavou);
    DAXmlSoubor::ZahodPredcteni();
    EXPECT_FALSE(DAXmlSoubor::JePredcteno());
    // A thread without the program's events begins nothing ahead; a missing file neither.
    std::thread([&] { DAXmlSoubor::Predcti(cely, cesty, sHlavou); }).join();
    EXPECT_FALSE(DAXmlSoubor::JePredcteno());
    // A walk on another thread reads the file itself and leaves the reading begun ahead
    // to the thread that began it.
    DAXmlSoubor::Predcti(cely, cesty, sHlavou);
    TVysledek jinde;
    std::thread([&] { jinde = projdi(cely, cesty, sHlavou); }).join();
    EXPECT_EQ(jinde.videno, zmeneny.videno);
    EXPECT_TRUE(DAXmlSoubor::JePredcteno());
    std::thread([] { DAXmlSoubor::ZahodPredcteni(); }).join();
    EXPECT_TRUE(DAXmlSoubor::JePredcteno());
    DAXmlSoubor::ZahodPredcteni();
    EXPECT_FALSE(DAXmlSoubor::JePredcteno());
    DAXmlSoubor::Predcti(m_dir.filePath(QStringLiteral("chybi.xml")), cesty, sHlavou);
    EXPECT_FALSE(DAXmlSoubor::JePredcteno());
}

}  // namespace
