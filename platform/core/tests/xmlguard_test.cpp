// The scan of tags in front of an XML parser: what it counts as an attribute and a tag
// (and what it skips: comments, CDATA, instructions, quoted '>'), where it says the tag
// is, the encodings it follows and those it refuses, a text fed in pieces of every size,
// and a parser over the guarded device that stops short of the tag; the namespace
// declarations in scope; the budget of what a document of the text takes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include "XmlBudget.h"
#include "XmlTagGuard.h"

using xmlguard::Fault;

namespace {

QByteArray attributes(int n, const char* element = "e") {
    QByteArray x = QByteArray("<") + element;
    for (int i = 0; i < n; ++i) x += " a" + QByteArray::number(i) + "=\"1\"";
    return x + "/>";
}

QByteArray utf16(const QByteArray& ascii, bool big, bool bom) {
    QByteArray out;
    if (bom) out += big ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const char c : ascii) {
        if (big) out += '\0';
        out += c;
        if (!big) out += '\0';
    }
    return out;
}

}  // namespace

TEST(XmlTagGuard, CountsAttributesAndTagLengthsAndSkipsWhatIsNoTag) {
    const QByteArray many = attributes(300);
    const QByteArray longValue = "<r><e a=\"" + QByteArray(70 * 1024, 'x') + "\"/></r>";
    const struct {
        const char* what;
        QByteArray xml;
        Fault fault;
        qint64 line, column;
        const char* name;
    } cases[] = {
        {"256 attributes are allowed", "<r>" + attributes(256) + "</r>", Fault::None, 0, 0, ""},
        {"257 are not", "<r>\n  " + attributes(257, "pol") + "</r>", Fault::TooManyAttributes, 2, 3, "pol"},
        {"the root itself", attributes(300, "r"), Fault::TooManyAttributes, 1, 1, "r"},
        {"namespace declarations count", "<r " + QByteArray("xmlns:a=\"u\" ").repeated(300) + "/>",
         Fault::TooManyAttributes, 1, 1, "r"},
        {"in a comment they do not", "<r><!-- " + many + " --></r>", Fault::None, 0, 0, ""},
        {"a comment with '-' and '>' inside", "<r><!-- a->b -- > " + many + " --></r>", Fault::None, 0, 0, ""},
        {"in CDATA they do not", "<r><![CDATA[ " + many + " ]] ]]></r>", Fault::None, 0, 0, ""},
        {"nor in an instruction", "<?xml version=\"1.0\"?><r><?pi " + many + " ?></r>", Fault::None, 0, 0, ""},
        {"after a comment they count again", "<r><!-- x -->" + many + "</r>", Fault::TooManyAttributes, 1, 14, "e"},
        {"a '>' in a value does not end the tag",
         "<r><e a='>' " + QByteArray("b=\">\" ").repeated(300) + "/></r>", Fault::TooManyAttributes, 1, 4, "e"},
        {"'=' in values is no attribute", "<r><e a=\"" + QByteArray("=").repeated(1000) + "\"/></r>", Fault::None,
         0, 0, ""},
        {"a long value", longValue, Fault::TagTooLong, 1, 4, "e"},
        {"a long end tag", "<r></r" + QByteArray(70 * 1024, ' ') + ">", Fault::TagTooLong, 1, 4, "/"},
        {"a long text is no tag", "<r>" + QByteArray(200 * 1024, 'x') + "</r>", Fault::None, 0, 0, ""},
        {"a long document type", "<!DOCTYPE r [" + QByteArray(70 * 1024, ' ') + "]><r/>", Fault::TagTooLong, 1, 1,
         "!DOCTYPE"},
        {"a '>' inside the internal subset", "<!DOCTYPE r [<!ENTITY x \">\">]>" + many, Fault::TooManyAttributes, 1,
         31, "e"},
        {"columns count characters, not bytes of UTF-8",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xc5\xbe\xc5\xbe" + many + "</r>", Fault::TooManyAttributes,
         1, 44, "e"},
        {"windows-1250: each byte a character",
         "<?xml version=\"1.0\" encoding=\"windows-1250\"?><r>\x9e\x9e" + many + "</r>", Fault::TooManyAttributes,
         1, 51, "e"},
        {"an encoding the scan cannot follow", "<?xml version=\"1.0\" encoding=\"IBM037\"?><r/>",
         Fault::UnknownEncoding, 1, 1, "IBM037"},
        {"UTF-7 neither", "<?xml version='1.0' encoding='UTF-7'?><r/>", Fault::UnknownEncoding, 1, 1, "UTF-7"},
        {"single bytes that claim UTF-16", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r/>",
         Fault::EncodingMismatch, 1, 1, "UTF-16"},
        {"UTF-16 that claims windows-1250",
         utf16("<?xml version=\"1.0\" encoding=\"windows-1250\"?><r/>", false, true), Fault::EncodingMismatch, 1, 1,
         "windows-1250"},
        {"UTF-16 little endian", utf16("<r>" + many + "</r>", false, true), Fault::TooManyAttributes, 1, 4, "e"},
        {"UTF-16 big endian without a mark", utf16("<r>" + many + "</r>", true, false), Fault::TooManyAttributes, 1,
         4, "e"},
        {"UTF-16 well within", utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r a=\"1\"/>", true, true),
         Fault::None, 0, 0, ""},
        {"an encoding declared not at the start is no declaration", " <?xml version=\"1.0\" encoding=\"IBM037\"?><r/>",
         Fault::None, 0, 0, ""},
    };
    for (const auto& c : cases) {
        const xmlguard::Finding f = xmlguard::scan(c.xml);
        EXPECT_EQ(int(f.fault), int(c.fault)) << c.what;
        if (c.fault == Fault::None) continue;
        EXPECT_EQ(f.line, c.line) << c.what;
        EXPECT_EQ(f.column, c.column) << c.what;
        EXPECT_EQ(f.name, QString::fromUtf8(c.name)) << c.what;
        EXPECT_FALSE(xmlguard::describe(f).isEmpty()) << c.what;
    }
}

TEST(XmlTagGuard, UTF16ReadInTheOtherByteOrderIsScannedToo) {
    // Little endian by its mark; the flood after it in big endian pairs, so that read little
    // endian it is text of CJK letters (U+3C00 …). A parser that switched its byte order
    // would see these tags.
    const QByteArray text = utf16("<r>", false, true) + utf16(attributes(300), true, false);
    EXPECT_EQ(int(xmlguard::scan(text).fault), int(Fault::TooManyAttributes));
}

TEST(XmlTagGuard, TheSameFindingWhateverThePiecesTheTextComesIn) {
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><!-- <e a='1'> --><![CDATA[<x b=\"\">]]>\n" +
                           attributes(400, "zaznam") + "</r>";
    const xmlguard::Finding whole = xmlguard::scan(xml);
    ASSERT_EQ(int(whole.fault), int(Fault::TooManyAttributes));
    EXPECT_EQ(whole.line, 3);
    EXPECT_EQ(whole.column, 1);
    for (const qsizetype piece : {1, 2, 3, 5, 7, 64, 4096}) {
        xmlguard::TagScanner s;
        for (qsizetype i = 0; i < xml.size() && s.feed(xml.constData() + i, qMin(piece, xml.size() - i)); i += piece) {
        }
        s.finish();
        EXPECT_EQ(int(s.finding().fault), int(whole.fault)) << piece;
        EXPECT_EQ(s.finding().line, whole.line) << piece;
        EXPECT_EQ(s.finding().column, whole.column) << piece;
        EXPECT_EQ(s.finding().name, QStringLiteral("zaznam")) << piece;
    }
}

TEST(XmlTagGuard, AParserOverTheDeviceStopsShortOfTheTag) {
    QByteArray xml = "<r><a x=\"1\"/>";
    xml += attributes(40000, "flood");
    xml += "</r>";
    QBuffer b(&xml);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    xmlguard::GuardedDevice g(&b);
    QXmlStreamReader r(&g);
    int elements = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++elements;
            EXPECT_NE(r.name(), u"flood") << "the parser never has the whole of the tag";
        }
    }
    EXPECT_TRUE(r.hasError());
    EXPECT_EQ(elements, 2);
    ASSERT_TRUE(g.scanner().failed());
    EXPECT_EQ(xmlguard::describe(g.scanner().finding()), QStringLiteral("značka prvku 'flood' má více než 256 atributů"));
    EXPECT_EQ(g.errorString(), xmlguard::describe(g.scanner().finding()));

    // A text within the bounds reads through it as it is.
    QByteArray good = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><r a=\"\x9e\"><b/></r>";
    QBuffer gb(&good);
    ASSERT_TRUE(gb.open(QIODevice::ReadOnly));
    xmlguard::GuardedDevice gg(&gb);
    QXmlStreamReader gr(&gg);
    QString a;
    while (!gr.atEnd()) {
        gr.readNext();
        if (gr.isStartElement() && gr.name() == u"r") a = gr.attributes().value(QStringLiteral("a")).toString();
    }
    EXPECT_FALSE(gr.hasError()) << gr.errorString().toStdString();
    EXPECT_EQ(a, QString::fromUtf8("ž"));
    EXPECT_FALSE(gg.scanner().failed());
}

TEST(XmlTagGuard, CzechDescriptions) {
    xmlguard::Finding f;
    EXPECT_EQ(xmlguard::describe(f), QString());
    f.fault = Fault::TagTooLong;
    f.name = QStringLiteral("odpad");
    EXPECT_EQ(xmlguard::describe(f), QStringLiteral("značka prvku 'odpad' je delší než 64 kB"));
    f.fault = Fault::EncodingMismatch;
    f.name = QStringLiteral("UTF-16");
    f.written = QStringLiteral("jednobajtovém kódování");
    EXPECT_EQ(xmlguard::describe(f),
              QStringLiteral("deklarace uvádí kódování 'UTF-16', text je však zapsán v jednobajtovém kódování"));
}

namespace {

// A start tag declaring n namespaces (prefixes p<from>…), with its attributes if any.
QByteArray declaring(const char* element, int from, int n, const QByteArray& rest = {}) {
    QByteArray x = QByteArray("<") + element;
    for (int i = from; i < from + n; ++i) x += " xmlns:p" + QByteArray::number(i) + "=\"urn:n" + QByteArray::number(i) + "\"";
    return x + rest + ">";
}

}  // namespace

TEST(XmlTagGuard, BoundsTheNamespaceDeclarationsInScopeOfEachStartTag) {
    const QByteArray deep = declaring("a", 0, 200) + declaring("b", 200, 56);  // 256 in scope
    const struct {
        const char* what;
        QByteArray xml;
        Fault fault;
        qint64 line, column;
        const char* name;
    } cases[] = {
        {"256 in scope of nested elements are allowed", deep + "<p0:c p255:d=\"1\"/></b></a>", Fault::None, 0, 0, ""},
        {"one more on a child is not", deep + "\n  <c xmlns=\"urn:d\"/></b></a>", Fault::TooManyNamespaces, 2, 3, "c"},
        {"nor a prefixed one on the child of the child",
         deep + "<c><d xmlns:q=\"urn:q\"/></c></b></a>", Fault::TooManyNamespaces, 1, deep.size() + 4, "d"},
        {"they leave the scope at the end tag",
         "<r>" + declaring("a", 0, 200) + "</a>" + declaring("b", 0, 200) + "</b></r>", Fault::None, 0, 0, ""},
        {"and at the end of an empty element",
         "<r>" + declaring("a", 0, 200).replace(">", "/>") + declaring("b", 0, 200) + "</b></r>", Fault::None, 0, 0,
         ""},
        {"those of an empty element count on it", "<r>" + declaring("a", 0, 200) + declaring("b", 200, 57).replace(">", "/>") + "</a></r>",
         Fault::TooManyNamespaces, 1, 4 + declaring("a", 0, 200).size(), "b"},
        {"'xmlns' with blanks around '=' counts",
         declaring("a", 0, 256) + "<b xmlns = 'urn:x'/></a>", Fault::TooManyNamespaces, 1, declaring("a", 0, 256).size() + 1, "b"},
        {"names that only begin with xmlns do not",
         declaring("a", 0, 256) + "<b xmlnsx=\"1\" a:xmlns=\"2\" xmlns-a=\"3\"/></a>", Fault::None, 0, 0, ""},
        {"nor declarations in a comment or in values",
         declaring("a", 0, 256) + "<!-- <b xmlns='u'> --><b c=\"xmlns:q='u'\"/></a>", Fault::None, 0, 0, ""},
        {"UTF-16 alike", utf16(deep + "<c xmlns=\"urn:d\"/></b></a>", false, true), Fault::TooManyNamespaces, 1,
         deep.size() + 1, "c"},
    };
    for (const auto& c : cases) {
        const xmlguard::Finding f = xmlguard::scan(c.xml);
        EXPECT_EQ(int(f.fault), int(c.fault)) << c.what;
        if (c.fault == Fault::None) continue;
        EXPECT_EQ(f.line, c.line) << c.what;
        EXPECT_EQ(f.column, c.column) << c.what;
        EXPECT_EQ(f.name, QString::fromUtf8(c.name)) << c.what;
        EXPECT_EQ(xmlguard::describe(f),
                  QStringLiteral("u prvku '%1' platí více než 256 deklarací jmenných prostorů").arg(QString::fromUtf8(c.name)))
            << c.what;
    }
    // Fed in pieces of every size, the same finding.
    const QByteArray xml = deep + "<c><d xmlns:q=\"urn:q\"/></c></b></a>";
    for (const qsizetype piece : {1, 3, 7, 4096}) {
        xmlguard::TagScanner s;
        for (qsizetype i = 0; i < xml.size() && s.feed(xml.constData() + i, qMin(piece, xml.size() - i)); i += piece) {
        }
        s.finish();
        EXPECT_EQ(int(s.finding().fault), int(Fault::TooManyNamespaces)) << piece;
        EXPECT_EQ(s.finding().column, deep.size() + 4) << piece;
    }
}

TEST(XmlTagGuard, AReaderThatProcessesNamespacesStopsShortOfTheTagOverTheBound) {
    // The prefixed names after the declarations would each be looked up among all of them.
    QByteArray xml = "<r>";
    for (int i = 0; i < 40; ++i) xml += declaring("o", i * 200, 200);
    xml += "<p0:a/>";
    for (int i = 0; i < 40; ++i) xml += "</o>";
    xml += "</r>";
    QBuffer b(&xml);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    xmlguard::GuardedDevice g(&b);
    QXmlStreamReader r(&g);
    r.setNamespaceProcessing(true);
    int elements = 0;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) ++elements;
    EXPECT_TRUE(r.hasError());
    EXPECT_EQ(elements, 2) << "the root and the first element with its 200 declarations";
    ASSERT_TRUE(g.scanner().failed());
    EXPECT_EQ(int(g.scanner().finding().fault), int(Fault::TooManyNamespaces));
}

namespace {

// What the budget of the text (without its reserve) says after a reader read it all.
struct Charged {
    bool exceeded;
    qint64 tokensBefore;  // tokens charged before the one past the budget
};

Charged charge(const QByteArray& xml, bool namespaces = false) {
    xmlguard::BuildBudget budget(xml.size(), 0);
    QXmlStreamReader r(xml);
    r.setNamespaceProcessing(namespaces);
    qint64 tokens = 0;
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::Invalid) break;
        if (!budget.charge(r)) return {true, tokens};
        ++tokens;
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_LE(budget.spent(), budget.limit());
    return {false, tokens};
}

}  // namespace

TEST(XmlBudget, ChargesWhatTheDocumentOfTheTextWouldTake) {
    // 40 kB of each shape, the reserve left out: a document of QDomDocument takes some 60
    // times the text of 256 empty attributes on each element, 270 times that of elements
    // with one empty attribute each, 70 times that of empty elements, 40 times that of
    // empty instructions, 36 times that of texts of four characters between empty
    // comments, 30 times that of text and CDATA alternating, 25 times that of empty
    // comments, 13 to 16 times an ordinary report; the budget is 32 times the text.
    const int n = 40 * 1024;
    const auto fill = [n](const QByteArray& unit) { return unit.repeated(n / unit.size()); };
    QByteArray tag = "<x";
    for (int i = 0; i < 256; ++i) tag += " a" + QByteArray::number(i) + "=\"\"";
    tag += "/>";
    // Uncharged, the element alone would be 18 times its text.
    const QByteArray declarations = "<x xmlns:a=\"u\"/>";
    const QByteArray report =
        "<odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O"
        "</kategorieOdpaduVyberVycet><bilanceSeq><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
        "<mnozstviOdpadu><celkem>12.5</celkem></mnozstviOdpadu><partnerIndex>1</partnerIndex></bilanceSeq></odpadSeq>";
    const struct {
        const char* what;
        QByteArray xml;
        bool namespaces;
        bool exceeded;
    } cases[] = {
        {"empty attributes of unknown elements", "<r>" + fill(tag) + "</r>", false, true},
        {"one empty attribute on each element", "<r>" + fill("<x a=\"\"/>") + "</r>", false, true},
        {"namespace declarations, read as attributes", "<r>" + fill(declarations) + "</r>", false, true},
        {"namespace declarations, processed", "<r>" + fill(declarations) + "</r>", true, true},
        {"empty instructions", "<r>" + fill("<?a?>") + "</r>", false, true},
        {"text and CDATA alternating", "<r>" + fill("t<![CDATA[c]]>") + "</r>", false, false},
        {"texts between empty comments", "<r>" + fill("text<!---->") + "</r>", false, true},
        {"empty comments", "<r>" + fill("<!---->") + "</r>", false, false},
        {"an ordinary report on one line", "<r>" + fill(report) + "</r>", false, false},
        {"an ordinary report over lines", "<r>" + fill("\n  " + report) + "\n</r>", false, false},
        {"many empty elements", "<r>" + fill("<x/>") + "</r>", false, true},
        {"the layout of a file is not charged", "<r>" + QByteArray("\n").repeated(n) + "</r>", false, false},
    };
    for (const auto& c : cases) {
        const Charged got = charge(c.xml, c.namespaces);
        EXPECT_EQ(got.exceeded, c.exceeded) << c.what;
        // The budget runs out in the second half of a text twice as costly as it allows, not
        // at its start: every token before was charged and passed.
        if (c.exceeded) {
            EXPECT_GT(got.tokensBefore, 10) << c.what;
        }
    }
    // The reserve covers a short text whose few nodes weigh more than its bytes.
    xmlguard::BuildBudget small(4);
    QXmlStreamReader r(QByteArray("<r/>"));
    while (!r.atEnd()) {
        r.readNext();
        EXPECT_TRUE(small.charge(r));
    }
    EXPECT_EQ(small.limit(), 32 * 4 + 4 * 1024 * 1024);
}

TEST(XmlBudget, CzechDescription) {
    xmlguard::BuildBudget b(1024 * 1024, 4 * 1024 * 1024);
    EXPECT_EQ(b.describe(QStringLiteral("souboru")),
              QStringLiteral("obsah by v paměti zabral více než 36 MB, kolik lze souboru této velikosti přidělit "
                             "(32násobek velikosti a 4 MB): na svou velikost má příliš mnoho prvků, atributů "
                             "nebo textů"));
    EXPECT_FALSE(b.charge(b.limit() + 1));
    EXPECT_TRUE(b.exceeded());
    EXPECT_FALSE(b.charge(0)) << "once spent, it stays spent";
}
