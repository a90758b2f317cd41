// The scan of tags in front of an XML parser: what it counts as an attribute and a tag
// (and what it skips: comments, CDATA, instructions, quoted '>'), where it says the tag
// is, the encodings it follows and those it refuses, a text fed in pieces of every size,
// and a parser over the guarded device that stops short of the tag.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringDecoder>
#include <QXmlStreamReader>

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
