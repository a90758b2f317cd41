// The production report through its paths: a current and an older edition.
#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "DAerror.h"
#include "uDS2012ProdXml.h"

namespace {

QString zapis(QTemporaryDir& dir, const QString& jmeno, const QString& xml) {
    const QString p = dir.filePath(jmeno);
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml.toUtf8());
    return p;
}

// The children gathered once read as the paths read them.
TEST(ProdXml, GatheredChildrenReadAsThePaths) {
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QByteArrayLiteral(
        "<partner>vlastni<subjekt><ic>1</ic><icz><icz>CZA1</icz></icz><ic>2</ic></subjekt>"
        "<subjekt><ic>3</ic></subjekt><iczuj> 500054 </iczuj><prazdny/></partner>")));
    const TDSXml p(doc.documentElement());
    const TDSXmlDeti d(p);
    for (const char* cesta : {"", "/", "subjekt", "subjekt/ic", "subjekt/icz/icz", "/subjekt//icz/icz/", "iczuj",
                              "prazdny", "chybi", "chybi/ic", "subjekt/chybi"}) {
        const QString c = QString::fromLatin1(cesta);
        EXPECT_EQ(d.Text(c), p.Text(c)) << cesta;
        EXPECT_EQ(d.Najdi(c).isNull(), p.Najdi(c).isNull()) << cesta;
    }
    EXPECT_EQ(d.Text(QStringLiteral("subjekt/ic")), QStringLiteral("1"));  // the first of the name
    int v = 0;
    EXPECT_TRUE(d.TryInt(QStringLiteral("iczuj"), v));
    EXPECT_EQ(v, 500054);
    EXPECT_FALSE(d.TryInt(QStringLiteral("prazdny"), v));
    // An integer as decimal text: leading zeros and blanks go, no integer reads empty.
    EXPECT_EQ(d.CeleCislo(QStringLiteral("iczuj")), QStringLiteral("500054"));
    EXPECT_EQ(d.CeleCislo(QStringLiteral("subjekt/icz/icz")), QString());
    for (const char* cesta : {"iczuj", "subjekt/ic", "subjekt/icz/icz", "prazdny", "chybi"})
        EXPECT_EQ(d.CeleCislo(QString::fromLatin1(cesta)), p.CeleCislo(QString::fromLatin1(cesta))) << cesta;
    QDomDocument nuly;
    ASSERT_TRUE(nuly.setContent(QByteArrayLiteral("<a><psc>007</psc><zuj>-5</zuj></a>")));
    EXPECT_EQ(TDSXml(nuly.documentElement()).CeleCislo(QStringLiteral("psc")), QStringLiteral("7"));
    EXPECT_EQ(TDSXml(nuly.documentElement()).CeleCislo(QStringLiteral("zuj")), QStringLiteral("-5"));
    EXPECT_TRUE(d.HasChildNodes());
    EXPECT_FALSE(TDSXmlDeti(d.Najdi(QStringLiteral("prazdny"))).HasChildNodes());
    // A missing element gathers nothing and reads empty.
    const TDSXmlDeti nic(p.Najdi(QStringLiteral("chybi")));
    EXPECT_TRUE(nic.isNull());
    EXPECT_EQ(nic.Text(QStringLiteral("ic")), QString());
    EXPECT_EQ(nic.Text(QString()), QString());
    EXPECT_FALSE(nic.HasChildNodes());
}

TEST(ProdXml, CurrentAndOlderEditionsReadThroughTheSamePaths) {
    QTemporaryDir dir;
    const QString novy = zapis(dir, QStringLiteral("2024.xml"), QStringLiteral(
        "<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok>"
        "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma</nazev><ic>4711</ic></pravnickaOsoba>"
        "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
        "<ulice>Dlouhá</ulice></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
        "<provozovna><nuloveHlaseni>false</nuloveHlaseni><icz><icz>CZA00001</icz></icz></provozovna></sekce1>"
        "<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu>"
        "<bilanceSeq><mnozstviOdpadu><celkem>12.5</celkem></mnozstviOdpadu><partnerIndex>1</partnerIndex></bilanceSeq>"
        "<bilanceSeq><mnozstviOdpadu><celkem>1</celkem></mnozstviOdpadu><partnerIndex>2</partnerIndex></bilanceSeq>"
        "</odpadSeq><partnerSeq><partnerIndex>1</partnerIndex></partnerSeq></sekce2>"
        "<sekce5><systemNakladaniSOdpadyVObci><sberTextilu>true</sberTextilu></systemNakladaniSOdpadyVObci></sekce5>"
        "</F_ODP_PROD>"));
    const TDSXml r(DS_NactiF_ODP_PROD(novy).documentElement());
    EXPECT_EQ(r.Int(prodxml::kRok), 2024);
    EXPECT_EQ(r.Text(prodxml::kVyberSubjektu + QStringLiteral("/pravnickaOsoba/ic")), QStringLiteral("4711"));
    EXPECT_EQ(r.Text(prodxml::kAdresaSidla + QStringLiteral("/zujKod")), QStringLiteral("500054"));
    EXPECT_FALSE(r.Bool(prodxml::kProvozovna + QStringLiteral("/nuloveHlaseni")));
    EXPECT_EQ(r.Text(prodxml::kProvozovna + QStringLiteral("/icz/icz")), QStringLiteral("CZA00001"));
    ASSERT_EQ(r.Pocet(prodxml::kOdpad), 1);
    const TDSXml odpad = r.Polozka(prodxml::kOdpad, 0);
    ASSERT_EQ(odpad.Pocet(prodxml::kBilance), 2);
    EXPECT_DOUBLE_EQ(odpad.Polozka(prodxml::kBilance, 0).Cislo(QStringLiteral("mnozstviOdpadu/celkem")), 12.5);
    EXPECT_EQ(odpad.Polozka(prodxml::kBilance, 1).Int(QStringLiteral("partnerIndex")), 2);
    EXPECT_EQ(r.Pocet(prodxml::kPartner), 1);
    EXPECT_TRUE(r.Bool(prodxml::kSystemObce + QStringLiteral("/sberTextilu")));

    // An older edition: no section 5, no landfill, no establishment flag.
    const QString stary = zapis(dir, QStringLiteral("2013.xml"), QStringLiteral(
        "<F_ODP_PROD version=\"2013\"><sekce1><rok>2013</rok><provozovna><icz>CZA00002</icz></provozovna></sekce1>"
        "</F_ODP_PROD>"));
    const TDSXml s(DS_NactiF_ODP_PROD(stary).documentElement());
    EXPECT_EQ(s.Int(prodxml::kRok), 2013);
    EXPECT_FALSE(s.BoolDef(prodxml::kSystemObce + QStringLiteral("/sberTextilu"), false));
    EXPECT_EQ(s.Text(prodxml::kSkladka + QStringLiteral("/kopieVypisu/fileName")), QString());
    EXPECT_FALSE(s.HasChildNodes(prodxml::kSkladkaNulova));
    EXPECT_EQ(s.Pocet(prodxml::kKal), 0);
    EXPECT_EQ(s.Pocet(prodxml::kOdpad), 0);
    EXPECT_EQ(s.Text(prodxml::kProvozovna + QStringLiteral("/icz/icz")), QString());
    EXPECT_EQ(s.Text(prodxml::kProvozovna + QStringLiteral("/icz")), QStringLiteral("CZA00002"));
    // Unguarded integer and Boolean reads of missing elements raise.
    EXPECT_THROW(s.Int(QStringLiteral("sekce1/overovatel/orpSop/orpSopKod")), DAerror::EConvertError);
    EXPECT_THROW(s.Bool(prodxml::kProvozovna + QStringLiteral("/nuloveHlaseni")), DAerror::EConvertError);

    const QString jiny = zapis(dir, QStringLiteral("skl.xml"), QStringLiteral("<F_ODP_SKL version=\"2012\"/>"));
    EXPECT_THROW(DS_NactiF_ODP_PROD(jiny), DAerror::Exception);
}

}  // namespace

// The text of a document written straight (DS_TextDokumentu) is QDom's toByteArray(2)
// byte for byte: documents of the exports' form with texts of every character that needs
// care (markup, "]]>", line ends, tabs, accents, blanks), and documents of other forms
// (attributes, CDATA, comments, mixed content, control characters, surrogates), which go
// to QDom. 3,000 documents from a fixed seed, most of them of the exports' form.
TEST(ProdXml, ADocumentsStraightTextIsQDomsByteForByte) {
    const QStringList texty = {QStringLiteral("2024"), QStringLiteral("a<b>c&d\"e'f"), QStringLiteral("x]]>y"),
                               QStringLiteral("]]]>]]"), QStringLiteral("tab\there"), QStringLiteral("cr\rlf\nend\r\n"),
                               QStringLiteral(" lead trail "), QStringLiteral("   "), QStringLiteral("Žluťoučký kůň"),
                               QStringLiteral("> >&amp;"), QStringLiteral("a]>b"), QStringLiteral("<![CDATA[x]]>"),
                               QStringLiteral("€ – „uvozovky“")};
    const QStringList jmena = {QStringLiteral("odpadSeq"), QStringLiteral("bilanceSeq"), QStringLiteral("kod"),
                               QStringLiteral("celkem"), QStringLiteral("partnerIndex"), QStringLiteral("nazev")};
    quint32 x = 2463534242u;
    const auto dalsi = [&x](quint32 n) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x % n;
    };
    int jinych = 0;
    for (int k = 0; k < 3000; ++k) {
        QDomDocument d;
        // One in four documents has something of another form somewhere.
        const bool jiny = dalsi(4) == 0;
        bool vlozeno = false;
        std::function<void(QDomElement&, int)> napln = [&](QDomElement& e, int hloubka) {
            const quint32 druh = hloubka >= 4 ? dalsi(2) : dalsi(3);
            if (jiny && !vlozeno && dalsi(3) == 0) {
                vlozeno = true;
                switch (dalsi(6)) {
                    case 0: e.setAttribute(QStringLiteral("a"), texty[int(dalsi(uint(texty.size())))]); break;
                    case 1: e.appendChild(d.createCDATASection(QStringLiteral("c<&"))); break;
                    case 2: e.appendChild(d.createComment(QStringLiteral("pozn"))); break;
                    case 3: e.appendChild(d.createTextNode(QStringLiteral("t"))); break;  // text beside elements
                    case 4: e.appendChild(d.createTextNode(QString(QChar(0x01)) + QStringLiteral("x"))); break;
                    default: e.appendChild(d.createTextNode(QString(QChar(0xD800)))); break;
                }
            }
            if (druh == 0) return;  // empty
            if (druh == 1) {
                e.appendChild(d.createTextNode(texty[int(dalsi(uint(texty.size())))]));
                return;
            }
            for (quint32 i = 0, n = 1 + dalsi(3); i < n; ++i) {
                QDomElement c = d.createElement(jmena[int(dalsi(uint(jmena.size())))]);
                e.appendChild(c);
                napln(c, hloubka + 1);
            }
        };
        QDomElement koren = d.createElement(QStringLiteral("koren"));
        d.appendChild(koren);
        napln(koren, 0);
        if (vlozeno) ++jinych;
        ASSERT_EQ(DS_TextDokumentu(d).toStdString(), d.toByteArray(2).toStdString()) << "document " << k;
    }
    EXPECT_GT(jinych, 100) << "documents of other forms were among them";
}

// The list of a report written out while it is made, its last element left open where the
// steps say so: the file is byte for byte what the whole document gives. Steps: E a new
// element, a a child of elements, t a child of text, | the spool left with the last element
// open, . the spool written.
TEST(ProdXml, AListWrittenOutWithItsLastElementOpenIsTheWholeDocumentsText) {
    // More elements done than are held before they are written out together.
    const auto hotovych = [](int pocet) {
        std::string s;
        for (int i = 0; i < pocet; ++i) s += "E a . ";
        return s;
    };
    const std::string mnoho = hotovych(150), mnohoAOtevreny = hotovych(70) + "E a | a . E a | a | . E t .",
                      otevrenyZaDavkou = hotovych(64) + "E a | a a | a .";
    const struct {
        const char* what;
        const char* steps;
    } cases[] = {
        {"whole elements only", ". E a t . E a . E ."},
        {"one element open twice, then closed", "E a a | a t | a . E a ."},
        {"open before its first child", "E | a a | a ."},
        {"open, nothing new, then closed", "E a | | ."},
        {"open, nothing new, a new element after it", "E a | E t ."},
        {"open with new children, a new element after it", "E a | a E a | a ."},
        {"an empty element open, then closed empty", "E | | ."},
        {"an empty element open, then a new element after it", "E | E a ."},
        {"the document written while an element is open", "E a a |"},
        {"150 elements of a line each, each done", mnoho.c_str()},
        {"70 done, then elements open with them held", mnohoAOtevreny.c_str()},
        {"an element open after a whole batch was written", otevrenyZaDavkou.c_str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDomDocument cely, dokument;
        for (QDomDocument* d : {&cely, &dokument}) {
            d->appendChild(d->createElement(QStringLiteral("F_ODP_PROD")));
            TDSXml(d->documentElement()).Zapis(QStringLiteral("sekce1/rok"), QStringLiteral("2024"));
        }
        TDSXmlSeznam seznam(QStringLiteral("sekce2"));
        seznam.Misto(TDSXml(dokument.documentElement()));
        TDSXml(dokument.documentElement()).Zapis(QStringLiteral("sekce3/pozn"), QStringLiteral("za seznamem"));
        TDSXml vCelem, vSeznamu;
        int n = 0;
        for (const QString& krok : QString::fromLatin1(c.steps).split(u' ', Qt::SkipEmptyParts)) {
            ++n;
            if (krok == QLatin1String("E")) {
                vCelem = TDSXml(cely.documentElement()).Pridej(QStringLiteral("sekce2/odpadSeq"));
                vSeznamu = seznam.Koren().Pridej(QStringLiteral("sekce2/odpadSeq"));
            } else if (krok == QLatin1String("a")) {
                for (const TDSXml& e : {vCelem, vSeznamu}) {
                    const TDSXml b = e.Pridej(QStringLiteral("bilanceSeq"));
                    b.Zapis(QStringLiteral("mnozstviOdpadu/celkem"), QString::number(n));
                    b.Zapis(QStringLiteral("partnerIndex"), QString::number(n % 3));
                }
            } else if (krok == QLatin1String("t")) {
                for (const TDSXml& e : {vCelem, vSeznamu}) e.Zapis(QStringLiteral("kod"), QStringLiteral("K%1").arg(n));
            } else if (krok == QLatin1String("|")) {
                seznam.UlozOtevreny();
            } else {
                seznam.Uloz();
            }
        }
        TDSXml(cely.documentElement()).Zapis(QStringLiteral("sekce3/pozn"), QStringLiteral("za seznamem"));
        QBuffer soubor;
        soubor.open(QIODevice::WriteOnly);
        ASSERT_TRUE(seznam.ZapisDokument(dokument, soubor));
        EXPECT_EQ(soubor.data().toStdString(), cely.toByteArray(2).toStdString());
        EXPECT_EQ(seznam.Pocet(), cely.documentElement().firstChildElement(QStringLiteral("sekce2")).childNodes().size());
    }
    // An element of a text of its own cannot be left open.
    TDSXmlSeznam seznam(QStringLiteral("sekce2"));
    seznam.Koren().Zapis(QStringLiteral("sekce2/poznamka"), QStringLiteral("text"));
    EXPECT_THROW(seznam.UlozOtevreny(), DAerror::Exception);
}

// Elements of the list written straight as text (Otevri, Prvek, Zavri) among elements made
// under Koren(), done and left open: the file is byte for byte the whole document's text
// with the same elements, in the order they were made. Texts of every character that
// needs care, empty texts and texts QDom writes its own way (control characters,
// surrogates); elements empty, of a text and of children; batches long enough to go out
// amid one element. 300 lists from a fixed seed.
TEST(ProdXml, ElementsWrittenAsTextAreTheWholeDocumentsText) {
    const QStringList texty = {QStringLiteral("2024"),        QStringLiteral("a<b>c&d\"e'f"),
                               QStringLiteral("x]]>y"),       QStringLiteral("]]]>]]"),
                               QStringLiteral("tab\there"),   QStringLiteral("cr\rlf\nend\r\n"),
                               QStringLiteral(" lead "),      QString(),
                               QStringLiteral("Žluťoučký kůň"), QString(QChar(0x01)) + QStringLiteral("x"),
                               QString(QChar(0xD800)),        QStringLiteral("€ – „uvozovky“")};
    const QStringList jmena = {QStringLiteral("odpadSeq"), QStringLiteral("bilanceSeq"), QStringLiteral("kod"),
                               QStringLiteral("celkem"), QStringLiteral("partner")};
    quint32 x = 88172645u;
    const auto dalsi = [&x](quint32 n) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x % n;
    };
    for (int k = 0; k < 300; ++k) {
        SCOPED_TRACE(k);
        QDomDocument cely, dokument;
        for (QDomDocument* d : {&cely, &dokument}) {
            d->appendChild(d->createElement(QStringLiteral("F_ODP_PROD")));
            TDSXml(d->documentElement()).Zapis(QStringLiteral("sekce1/rok"), QStringLiteral("2024"));
        }
        TDSXmlSeznam seznam(QStringLiteral("sekce2"));
        seznam.Misto(TDSXml(dokument.documentElement()));
        const TDSXml sekce2 = TDSXml(cely.documentElement()).Dite(QStringLiteral("sekce2"));
        // One element as text into the list and the same through the paths into the whole
        // document, pSirka children at most a level.
        std::function<void(const TDSXml&, int, int)> text = [&](const TDSXml& e, int hloubka, int sirka) {
            const QString jmeno = jmena[int(dalsi(uint(jmena.size())))];
            const quint32 druh = hloubka >= 3 ? 1 : dalsi(3);
            if (druh == 1) {
                const QString t = texty[int(dalsi(uint(texty.size())))];
                e.Pridej(jmeno).Zapis(QString(), t);
                seznam.Prvek(jmeno, t);
                return;
            }
            const TDSXml c = e.Pridej(jmeno);
            seznam.Otevri(jmeno);
            if (druh == 2)
                for (quint32 i = 0, n = 1 + dalsi(uint(sirka)); i < n; ++i) text(c, hloubka + 1, 3);
            seznam.Zavri();
        };
        // One element made under Koren() and the same in the whole document.
        const auto dom = [&](int n) {
            const TDSXml c = sekce2.Pridej(QStringLiteral("odpadSeq"));
            const TDSXml s = seznam.Koren().Pridej(QStringLiteral("sekce2/odpadSeq"));
            for (int i = 0; i < n; ++i)
                for (const TDSXml& e : {c, s})
                    e.Pridej(QStringLiteral("bilanceSeq")).Zapis(QStringLiteral("kod"), QString::number(i));
        };
        for (int krok = 0, kroku = 1 + int(dalsi(12)); krok < kroku; ++krok) {
            switch (dalsi(6)) {
                case 0: dom(int(dalsi(3))); break;
                case 1: dom(1 + int(dalsi(2))); seznam.UlozOtevreny(); break;
                case 2: seznam.Uloz(); break;
                case 3: text(sekce2, 0, dalsi(4) == 0 ? 3000 : 3); break;  // now and then a wide one, out amid it
                default: text(sekce2, 0, 3); break;
            }
        }
        TDSXml(cely.documentElement()).Zapis(QStringLiteral("sekce3/pozn"), QStringLiteral("za seznamem"));
        TDSXml(dokument.documentElement()).Zapis(QStringLiteral("sekce3/pozn"), QStringLiteral("za seznamem"));
        QBuffer soubor;
        soubor.open(QIODevice::WriteOnly);
        ASSERT_TRUE(seznam.ZapisDokument(dokument, soubor));
        ASSERT_EQ(soubor.data().toStdString(), cely.toByteArray(2).toStdString());
        EXPECT_EQ(seznam.Pocet(), sekce2.dom().childNodes().size());
    }
    // A list element written as text is not left open when the document is written, nor
    // does an element made under Koren() go inside it; one closed too many is refused.
    QDomDocument d;
    d.appendChild(d.createElement(QStringLiteral("F_ODP_PROD")));
    QBuffer soubor;
    soubor.open(QIODevice::WriteOnly);
    TDSXmlSeznam otevreny(QStringLiteral("sekce2"));
    otevreny.Misto(TDSXml(d.documentElement()));
    otevreny.Otevri(QStringLiteral("odpadSeq"));
    EXPECT_THROW(otevreny.ZapisDokument(d, soubor), DAerror::Exception);
    otevreny.Koren().Pridej(QStringLiteral("sekce2/partnerSeq"));
    EXPECT_THROW(otevreny.UlozOtevreny(), DAerror::Exception);
    TDSXmlSeznam prazdny(QStringLiteral("sekce2"));
    EXPECT_THROW(prazdny.Zavri(), DAerror::Exception);
    // Elements left open by a failure are closed whole: the text of the same elements.
    QDomDocument cely, dokument;
    for (QDomDocument* x : {&cely, &dokument}) x->appendChild(x->createElement(QStringLiteral("F_ODP_PROD")));
    TDSXml(cely.documentElement())
        .Pridej(QStringLiteral("sekce2/odpadSeq"))
        .Pridej(QStringLiteral("bilanceSeq"))
        .Zapis(QStringLiteral("mnozstviOdpadu/celkem"), QStringLiteral("1.5"));
    TDSXmlSeznam preruseny(QStringLiteral("sekce2"));
    preruseny.Misto(TDSXml(dokument.documentElement()));
    for (const char* n : {"odpadSeq", "bilanceSeq", "mnozstviOdpadu"}) preruseny.Otevri(QString::fromLatin1(n));
    preruseny.Prvek(QStringLiteral("celkem"), QStringLiteral("1.5"));
    preruseny.ZavriOtevrene();
    QBuffer cil;
    cil.open(QIODevice::WriteOnly);
    ASSERT_TRUE(preruseny.ZapisDokument(dokument, cil));
    EXPECT_EQ(cil.data().toStdString(), cely.toByteArray(2).toStdString());
    EXPECT_EQ(preruseny.Pocet(), 1);
}
