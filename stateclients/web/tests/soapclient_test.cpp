/*
 * Runs the SOAP client against a local HTTP server and checks what it sends, which answers it
 * accepts and how it reports a failure. A test that makes a call sets the answer of a Service,
 * takes a fresh client from it, runs Execute and compares the result or the exception with what it
 * expects, often a row of a case table. Answers reach the readers here as a TSoapAnswer, which
 * comes either from Execute or from TSoapAnswer::Check on bytes that had no call. The server and
 * its log of requests live as long as the test, so loops that count requests clear the log first.
 */
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <chrono>
#include <optional>

#include "DAwait.h"
#include "HttpServer.h"
#include "SoapClient.h"
#include "Utf16Body.h"

namespace {

using net::testing::HttpServer;
using net::testing::utf16;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

// Kept without an XML declaration, so that a test can put its own declaration or document type in
// front. It holds no line break either, which lets the tests work out error columns from byte
// counts.
const QByteArray cEnvelopeStart =
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
const QByteArray cEnvelopeEnd = "</s:Body></s:Envelope>";

QByteArray envelope(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + cEnvelopeStart + body + cEnvelopeEnd;
}

QByteArray envelope12(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\">"
           "<env:Body>" + body + "</env:Body></env:Envelope>";
}

// An answer that did not come through a call, checked as a call's would be.
std::optional<TSoapAnswer> checked(const QByteArray& pAnswer, QString* pError = nullptr) {
    // The limit is the client's default (16 MB), not that of any call. Nothing comes back for a
    // refused answer, and the reason is then in pError if one was given.
    return TSoapAnswer::Check(pAnswer, TSoapClient::DefaultMaxAnswerBytes, pError);
}

// It declares UTF-16, so it has to go through utf16() before use. The entity's value stands in no
// other place of the answer, so finding it in a message would mean that the entity was expanded.
const QString cDoctypeAnswer = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
    "<!DOCTYPE s:Envelope [<!ENTITY rc \"7801011234\">]>"
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
    "<Odpoved>&rc;</Odpoved></s:Body></s:Envelope>");

// A SOAP service on 127.0.0.1 answering what the test sets.
struct Service {
    HttpServer server;
    ServerResponse answer;
    Service() {
        // The handler holds this and reads answer at each request. A test can therefore change
        // answer between calls without setting the handler again, but a Service must stay where it
        // was built: in a copy the handler would still point at the first one.
        server.setHandler([this](const ServerRequest&) { return answer; });
    }
    // Each call gives a new client with default version, limits and no handlers, so one case of a
    // table cannot leave settings to the next. Only the address is set.
    TSoapClient client() const {
        TSoapClient c;
        c.URL = QString::fromStdString(server.url("/sluzba"));
        return c;
    }
};

// The document type is tried in UTF-16 of both byte orders as well as in UTF-8, because a search
// for its ASCII bytes would miss it there: each letter takes two bytes. The plain answers in the
// same encodings show that the refusal is for the document type and not for the encoding.
TEST(SoapClient, AnswersAreReadWithoutDocumentTypesOrEntitiesInAnyEncoding) {
    struct Case {
        const char* name;
        QByteArray body;
        // Whether the answer is accepted. A refused one must be refused both by Execute and by the
        // check alone.
        bool read;
    };
    const QString plain = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") +
                          QString::fromUtf8(cEnvelopeStart) + QStringLiteral("<Odpoved>Žluťoučký</Odpoved>") +
                          QString::fromUtf8(cEnvelopeEnd);
    const std::vector<Case> cases = {
        {"UTF-8 envelope", envelope("<Odpoved>Žluťoučký</Odpoved>"), true},
        {"UTF-16 LE envelope", utf16(plain, false), true},
        {"UTF-16 BE envelope", utf16(plain, true), true},
        {"UTF-8 document type with an entity",
         "<?xml version=\"1.0\"?><!DOCTYPE s:Envelope [<!ENTITY rc \"7801011234\">]>" + cEnvelopeStart +
             "<Odpoved>&rc;</Odpoved>" + cEnvelopeEnd,
         false},
        {"UTF-16 LE document type with an entity", utf16(cDoctypeAnswer, false), false},
        {"UTF-16 BE document type with an entity", utf16(cDoctypeAnswer, true), false},
        {"external entity without a document type", envelope("<Odpoved>&xxe;</Odpoved>"), false},
        {"no envelope", "<?xml version=\"1.0\"?><Odpoved>x</Odpoved>", false},
        {"envelope of a foreign namespace", "<s:Envelope xmlns:s=\"urn:cizi\"><s:Body/></s:Envelope>", false},
        {"broken XML", cEnvelopeStart + "<Odpoved>", false},
    };
    Service svc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new response drops the status and headers of the case before.
        svc.answer = ServerResponse();
        svc.answer.headers = {{"Content-Type", "text/xml"}};
        svc.answer.body = c.body;
        TSoapClient soap = svc.client();
        QByteArray seen;
        // Copies the bytes out, since the test compares them after the call has returned or
        // thrown.
        soap.OnAfterExecute = [&](const QString&, const QByteArray& a) { seen = a; };
        if (c.read) {
            const TSoapAnswer answer = soap.Execute(envelope("<Zadost/>"), QStringLiteral("urn:Dotaz"));
            QDomDocument doc;
            QString error;
            ASSERT_TRUE(TSoapClient::ReadAnswer(answer, doc, &error)) << error.toStdString();
            // Envelope, then Body, then the first element in it. The accented text shows that the
            // bytes were decoded by the right encoding.
            EXPECT_EQ(doc.documentElement().firstChildElement().firstChildElement().text(),
                      QStringLiteral("Žluťoučký"));
        } else {
            try {
                soap.Execute(envelope("<Zadost/>"), QStringLiteral("urn:Dotaz"));
                ADD_FAILURE() << "the answer was taken";
            } catch (const ESOAPHTTPException& e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("nelze přečíst"))) << e.message().toStdString();
                // The message must not carry the entity's value, which is personal-looking data
                // from the answer.
                EXPECT_FALSE(e.message().contains(QStringLiteral("7801011234")));
                // The transfer itself succeeded, so the exception keeps status 200 although the
                // content was refused.
                EXPECT_EQ(e.StatusCode(), 200);
            }
            EXPECT_FALSE(checked(c.body));
        }
        // Stands after both branches on purpose: the handler has to get the raw bytes even when
        // the answer is then refused, so it must run before the check can throw.
        EXPECT_EQ(seen, c.body) << "the handler sees the answer as it came";
    }
}

// One element with many attributes cost the answer check the square of their number (Qt's
// reader compares each with all before it): the tags are bounded before the reader sees
// them, in the check of a received answer and in the static readers alike.
TEST(SoapClient, AnAttributeFloodIsRefusedBeforeTheReaderSeesIt) {
    QByteArray flood = "<Odpoved";
    // The names differ (a0 to a29999), because a repeated attribute would make the XML invalid and
    // the refusal could then come from that.
    for (int i = 0; i < 30000; ++i) flood += " a" + QByteArray::number(i) + "=\"1\"";
    flood += "/>";
    const QByteArray answer = envelope(flood);
    // The position is that of the opening bracket of the tag, counted from 1: 110 bytes stand
    // before it, so the column is 111. It does not point at the 257th attribute.
    const QString where = QStringLiteral("značka prvku 'Odpoved' má více než 256 atributů (řádek 1, sloupec %1)")
                              .arg(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>" + cEnvelopeStart).size() + 1);
    // The check every answer passes before a reader gets it.
    QString error;
    EXPECT_FALSE(TSoapAnswer::Check(answer, TSoapClient::DefaultMaxAnswerBytes, &error));
    EXPECT_EQ(error, where);

    Service svc;
    svc.answer.headers = {{"Content-Type", "text/xml"}};
    svc.answer.body = answer;
    TSoapClient soap = svc.client();
    try {
        soap.Execute(envelope("<Zadost/>"), QStringLiteral("urn:Dotaz"));
        ADD_FAILURE() << "the answer was taken";
    } catch (const ESOAPHTTPException& e) {
        // The whole message is compared: the call wraps the text of the check, unchanged, in a
        // sentence with the service's address.
        EXPECT_EQ(e.message(), QStringLiteral("Odpověď webové služby %1 nelze přečíst: %2.")
                                   .arg(QString::fromStdString(svc.server.url("/sluzba")), where));
    }
    // An encoding the scan cannot follow is no answer either.
    EXPECT_FALSE(TSoapAnswer::Check("<?xml version=\"1.0\" encoding=\"IBM037\"?>" + cEnvelopeStart + cEnvelopeEnd,
                                    TSoapClient::DefaultMaxAnswerBytes, &error));
    // The bytes given are plain ASCII and would parse as such; the refusal rests on the declared
    // name alone.
    EXPECT_TRUE(error.startsWith(QStringLiteral("deklarace uvádí kódování 'IBM037'"))) << error.toStdString();
}

// What an answer may take is one budget, AnswerBudgetMultiple (32) times the answer plus
// 4 MB: the check charges what a reader of the stream keeps of each token, ReadAnswer what
// its document takes as it builds it. It also bounds the namespace declarations in scope of
// a tag (each prefix would be looked up among them all). A megabyte of empty elements with one
// attribute each keep some 42 times their size even in a stream, in the body or in a
// fault's detail: the check refuses them where the budget runs out. An answer of nil values
// (19 times in a stream, 100 times as a document) and 256 empty attributes on each element
// (27 and 60 times) pass the check and read as a stream, but their document is not built;
// an ordinary answer (25 times as a document), text and CDATA alternating, text and
// comments alternating read both ways.
TEST(SoapClient, WhatTheReadersOfAnAnswerBuildIsChargedAndTheNamespacesInScopeBounded) {
    // Exactly 256 attributes, the highest number that the bound on one tag lets through, so that
    // these elements are judged by the budget. One such element is 1942 bytes long.
    QByteArray x = "<x";
    for (int i = 0; i < 256; ++i) x += " a" + QByteArray::number(i) + "=\"\"";
    x += "/>";
    const QByteArray jeden = "<x a=\"\"/>";
    // A megabyte of them: the reserve of 4 MB no longer covers them (42 times 1 MB against
    // 32 times and the reserve).
    const int kusu = 1024 * 1024 / jeden.size();
    // Repeated below to 400 kB, where the budget is 12.5 + 4 = 16.5 MB. At 19 times the size the
    // stream takes about 7.4 MB and passes; at 100 times the document would take about 39 MB and
    // is refused.
    const QByteArray nil = "<a:Pole i:nil=\"true\"/>";
    QByteArray deklarace;
    // Two nested elements with 150 declarations each. Neither tag reaches 256 attributes, so the
    // bound on one tag stays quiet, but at the inner one 300 declarations are in scope. The number
    // j * 150 + i keeps the prefixes distinct, from p0 to p299.
    for (int j = 0; j < 2; ++j) {
        deklarace += "<o";
        for (int i = 0; i < 150; ++i) deklarace += " xmlns:p" + QByteArray::number(j * 150 + i) + "=\"urn:n\"";
        deklarace += ">";
    }
    const QByteArray radek = "<Radek><Ico>12345678</Ico><Nazev>Firma s.r.o.</Nazev><Stav>A</Stav></Radek>";
    const QString rozpocet = QStringLiteral("obsah by v paměti zabral více než ");
    // The multiple is taken from the client's constant, so the text follows a change of it, while
    // the 4 MB are written out. The string ends just before the column number, which the test
    // reads separately.
    const QString nasobek = QStringLiteral(", kolik lze odpovědi této velikosti přidělit (%1násobek velikosti a 4 MB): "
                                           "na svou velikost má příliš mnoho prvků, atributů nebo textů (řádek 1, sloupec ")
                                .arg(TSoapClient::AnswerBudgetMultiple);
    // The two flags give three kinds of case: refused by the check, passed but too big as a
    // document, and readable both ways. A case that does not pass cannot have a document.
    const struct {
        const char* name;
        QByteArray answer;
        bool passes;       // the check passes it (and the stream reads it)
        bool document;     // ReadAnswer builds its document
        QString text;      // for a document: the text of the body's first element
    } cases[] = {
        {"elements with one attribute each", envelope("<Odpoved>" + jeden.repeated(kusu) + "</Odpoved>"), false, false, {}},
        {"the same in a fault's detail",
         envelope("<s:Fault><faultcode>s:Server</faultcode><detail>" + jeden.repeated(kusu) + "</detail></s:Fault>"),
         false, false, {}},
        {"256 empty attributes on each element", envelope("<Odpoved>" + x.repeated(400 * 1024 / x.size()) + "</Odpoved>"),
         true, false, {}},
        {"nil values",
         envelope("<Odpoved xmlns:a=\"urn:a\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" +
                  nil.repeated(400 * 1024 / nil.size()) + "</Odpoved>"),
         true, false, {}},
        {"an ordinary answer", envelope("<Odpoved>" + radek.repeated(400 * 1024 / radek.size()) + "</Odpoved>"), true,
         true, QStringLiteral("12345678Firma s.r.o.A")},
        {"text and CDATA alternating",
         envelope("<Odpoved>" + QByteArray("t<![CDATA[c]]>").repeated(400 * 1024 / 14) + "</Odpoved>"), true, true,
         QStringLiteral("tctc")},
        {"text and comments alternating",
         envelope("<Odpoved>" + QByteArray("text<!---->").repeated(400 * 1024 / 11) + "</Odpoved>"), true, true,
         QStringLiteral("texttext")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const std::optional<TSoapAnswer> a = checked(c.answer, &error);
        // Where the budget ran out: past the first third of the flood, before its end.
        const auto ranOut = [&](const QString& e) {
            // Called with errors of the check and of ReadAnswer alike: both must word an exhausted
            // budget the same way.
            EXPECT_TRUE(e.startsWith(rozpocet)) << e.toStdString();
            EXPECT_TRUE(e.contains(nasobek)) << e.toStdString();
            // Takes what follows the word before the number and cuts off the closing bracket.
            // Anything that is not a number becomes 0 and fails the next expectation.
            const int column = e.section(QStringLiteral("sloupec "), 1).chopped(1).toInt();
            // The answers that run out are ASCII on a single line, so a column can be compared
            // with a size in bytes. The lower bound shows that the charge grows with the content;
            // a refusal by size alone would point near the start.
            EXPECT_GT(column, c.answer.size() / 3) << e.toStdString();
            EXPECT_LT(column, c.answer.size()) << e.toStdString();
        };
        if (!c.passes) {
            EXPECT_FALSE(a);
            ranOut(error);
            continue;
        }
        ASSERT_TRUE(a) << error.toStdString();
        int elements = 0;
        EXPECT_TRUE(TSoapClient::ReadAnswerBody(
            *a,
            [&](QXmlStreamReader& r, QString&) {
                // Stops at the end tag of Body, the last place that belongs to the callback. The
                // test for the end of the input keeps the loop from running on after a read error,
                // which then makes the callback return false.
                while (!r.atEnd() && !(r.isEndElement() && r.name() == u"Body")) {
                    r.readNext();
                    if (r.isStartElement()) ++elements;
                }
                return !r.hasError();
            },
            &error))
            << error.toStdString();
        // Guards against a callback that was called but found nothing to read, which would also
        // have returned true.
        EXPECT_GT(elements, 0);
        QDomDocument doc;
        if (!c.document) {
            // The same answer that was just read as a stream: it is refused here only because a
            // document needs more memory than the stream.
            EXPECT_FALSE(TSoapClient::ReadAnswer(*a, doc, &error));
            ranOut(error);
            // The budget runs out while the document is being built, so a half-built tree has to
            // be dropped before the return.
            EXPECT_TRUE(doc.documentElement().isNull()) << "nothing of it is left";
            continue;
        }
        ASSERT_TRUE(TSoapClient::ReadAnswer(*a, doc, &error)) << error.toStdString();
        const QDomElement first = SoapXml::Body(doc).firstChildElement();
        // Only the start is compared, as the text repeats for 400 kB; a failure prints 40
        // characters of it.
        EXPECT_TRUE(first.text().startsWith(c.text)) << first.text().left(40).toStdString();
    }
    // The call refuses such an answer as unreadable, its outcome unknown (it was sent).
    Service svc;
    svc.answer.headers = {{"Content-Type", "text/xml"}};
    // Relies on the first row of the table being one that the check refuses. Keep it first, or
    // pick the case in another way.
    svc.answer.body = cases[0].answer;
    TSoapClient soap = svc.client();
    try {
        soap.Execute(envelope("<Zadost/>"), QStringLiteral("urn:Dotaz"));
        ADD_FAILURE() << "the answer was taken";
    } catch (const ESOAPHTTPException& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Odpověď webové služby %1 nelze přečíst: %2")
                                               .arg(QString::fromStdString(svc.server.url("/sluzba")), rozpocet)))
            << e.message().toStdString();
        // Status 200 arrived, so the service has handled the request in some way, but the
        // unreadable answer does not tell how.
        EXPECT_TRUE(e.OutcomeUnknown());
    }
    // The namespace declarations in scope are bounded before any budget.
    const QByteArray nsAnswer = envelope(deklarace + "<p0:a/></o></o>");
    QString error;
    EXPECT_FALSE(checked(nsAnswer, &error));
    // The position is that of the inner element: the search starts at 1 to skip the outer tag at
    // index 0. The last 1 turns an offset into a column.
    EXPECT_EQ(error, QStringLiteral("u prvku 'o' platí více než 256 deklarací jmenných prostorů (řádek 1, sloupec %1)")
                         .arg(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>" + cEnvelopeStart).size() +
                              deklarace.indexOf("<o", 1) + 1));
}

// The document of an answer is the tree that Qt's own parser builds of it (namespaces,
// prefixes, local names, attributes with theirs, texts) without what no reader wants:
// comments and instructions are left out, a run of text and CDATA is one text node, and
// the layout between elements (white space alone) is no node.
QString tree(const QDomNode& n) {
    // Writes the children of a node as a text that two trees can be compared by. An element such
    // as Kod with the text 1 and no namespace becomes <{}|Kod|Kod|Kod>"1"</>. The node given is
    // not written itself, so a document can be passed as well as an element.
    QString out;
    QString run;
    // Ends a run of text. A run of white space alone is layout and leaves no trace, but a run with
    // other characters is written with its spaces untrimmed, so a lost space still shows as a
    // difference.
    const auto flush = [&] {
        if (!run.trimmed().isEmpty()) out += QStringLiteral("\"%1\"").arg(run);
        run.clear();
    };
    for (QDomNode c = n.firstChild(); !c.isNull(); c = c.nextSibling()) {
        if (c.isText() || c.isCDATASection()) {
            // Text and CDATA are gathered and not written at once, so that it makes no difference
            // into how many nodes a parser has split them.
            run += c.nodeValue();
            continue;
        }
        // Comments and instructions are skipped without ending the run: the text before and after
        // them counts as one. The XML declaration that Qt keeps as an instruction of the document
        // falls out here too.
        if (!c.isElement()) continue;
        flush();
        const QDomElement e = c.toElement();
        // All values go into one call of arg, which fills the places in a single pass. With a
        // chain of calls a %1 inside a value would be taken for a place.
        out += QStringLiteral("<{%1}%2|%3|%4|%5").arg(e.namespaceURI(), e.prefix(), e.localName(), e.tagName(), e.nodeName());
        const QDomNamedNodeMap attributes = e.attributes();
        QStringList list;
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr a = attributes.item(i).toAttr();
            list << QStringLiteral(" {%1}%2|%3|%4=%5").arg(a.namespaceURI(), a.prefix(), a.localName(), a.nodeName(), a.value());
        }
        // A QDomNamedNodeMap has no defined order, so equal attributes could otherwise come out in
        // different order for the two trees.
        list.sort();
        out += list.join(QString()) + u'>' + tree(e) + QStringLiteral("</>");
    }
    // Text after the last child element has no element behind it to end the run.
    flush();
    return out;
}

// Each answer is parsed twice, by Qt and by the client. Comparing through tree() leaves out what
// the client drops on purpose, so a loop over the client's own nodes then checks that these really
// are missing from its document.
TEST(SoapClient, TheDocumentOfAnAnswerIsQtsTreeWithoutCommentsInstructionsOrLayout) {
    const struct {
        const char* name;
        QByteArray answer;
        int textNodes;  // the text nodes of the body's first element
    } cases[] = {
        {"prefixes, a default namespace, none",
         envelope("<a:Odpoved xmlns:a=\"urn:a\"><Info xmlns=\"urn:b\"><Stav>OK</Stav></Info><b:Jiny xmlns:b=\"urn:b\"/>"
                  "<Prosty xmlns=\"\">x</Prosty></a:Odpoved>"),
         0},
        {"attributes with and without a prefix",
         envelope("<Odpoved xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:a=\"urn:a\" verze=\"2\">"
                  "<a:Pole i:nil=\"true\"/><a:Pole a:druh=\"x\" druh=\"y\">1</a:Pole></Odpoved>"),
         0},
        {"layout over lines", envelope("\n  <Odpoved>\n    <Kod>1</Kod>\n    <Text>Žluťoučký kůň</Text>\n  </Odpoved>\n"), 0},
        {"text, CDATA, comments, instructions and references in one run",
         envelope("<Odpoved>a &amp; b<!--poznámka--><![CDATA[<c>]]><?pi data?> d&#x10D;</Odpoved>"), 1},
        {"white space between comments", envelope("<Odpoved><Kod>1</Kod> <!--x--> <Kod>2</Kod></Odpoved>"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDomDocument qt;
        // The second argument turns on namespace processing; without it Qt would give no
        // namespaces, prefixes or local names to compare.
        ASSERT_TRUE(qt.setContent(c.answer, true));
        const std::optional<TSoapAnswer> a = checked(c.answer);
        ASSERT_TRUE(a);
        QDomDocument doc;
        QString error;
        ASSERT_TRUE(TSoapClient::ReadAnswer(*a, doc, &error)) << error.toStdString();
        EXPECT_EQ(tree(doc), tree(qt));
        EXPECT_EQ(doc.documentElement().nodeName(), QStringLiteral("s:Envelope"));
        const QDomElement first = SoapXml::Body(doc).firstChildElement();
        int texts = 0, others = 0;
        for (QDomNode n = first.firstChild(); !n.isNull(); n = n.nextSibling()) {
            // A CDATA section is a kind of text in Qt's classes, so isText alone would accept it.
            // Excluded here, it is counted among the others, which must be 0.
            if (n.isText() && !n.isCDATASection()) ++texts;
            else if (!n.isElement()) ++others;
        }
        EXPECT_EQ(texts, c.textNodes);
        EXPECT_EQ(others, 0) << "no comment, instruction or CDATA node";
    }
    // The run of text is the whole text of its element.
    const std::optional<TSoapAnswer> a =
        checked(envelope("<Odpoved>a &amp; b<!--poznámka--><![CDATA[<c>]]><?pi data?> d&#x10D;</Odpoved>"));
    ASSERT_TRUE(a);
    QDomDocument doc;
    ASSERT_TRUE(TSoapClient::ReadAnswer(*a, doc));
    // Traced through the pieces: "a & b" from the text with its reference, "<c>" from the CDATA, "
    // dč" from the text after the instruction, where #x10D is the letter č. The comment and the
    // instruction add nothing.
    EXPECT_EQ(SoapXml::Body(doc).firstChildElement().firstChild().nodeValue(), QStringLiteral("a & b<c> dč"));
}

// An answer is a fault by the namespace of its Fault element, whatever the prefix and the HTTP
// status: status 200 with a fault still throws ERemotableException, and an element named Fault in
// the service's own namespace is ordinary content. Without a fault, a failed status decides, even
// if a valid envelope came with it.
TEST(SoapClient, FaultsAndStatusFailures) {
    enum class Outcome { Answer, Fault, Status };
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        Outcome outcome;
        // The use depends on the outcome: for a fault all three are compared in full, for a status
        // text is only looked for in the message, and for an answer they stay empty.
        QString code, text, detail;  // fault code, reason / a part of the message, detail
    };
    const std::vector<Case> cases = {
        {"SOAP 1.1 fault under another prefix", 500,
         "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
         "<faultcode>soap:Client</faultcode><faultstring>Chybný požadavek</faultstring>"
         "<detail><Popis>IČO chybí</Popis></detail></soap:Fault></soap:Body></soap:Envelope>",
         Outcome::Fault, QStringLiteral("soap:Client"), QStringLiteral("Chybný požadavek"), QStringLiteral("IČO chybí")},
        {"SOAP 1.2 fault", 500,
         "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body><env:Fault>"
         "<env:Code><env:Value>env:Sender</env:Value></env:Code><env:Reason><env:Text xml:lang=\"cs\">Špatně"
         "</env:Text></env:Reason><env:Detail>D</env:Detail></env:Fault></env:Body></env:Envelope>",
         Outcome::Fault, QStringLiteral("env:Sender"), QStringLiteral("Špatně"), QStringLiteral("D")},
        {"fault with status 200", 200, envelope("<s:Fault><faultcode>s:Server</faultcode><faultstring>Chyba"
                                                "</faultstring></s:Fault>"),
         Outcome::Fault, QStringLiteral("s:Server"), QStringLiteral("Chyba"), QString()},
        {"a service element named Fault is no fault", 200, envelope("<Fault xmlns=\"urn:sluzba\">data</Fault>"),
         Outcome::Answer, {}, {}, {}},
        {"refused credentials with a page", 401, "<html><body>Unauthorized</body></html>", Outcome::Status, {},
         QStringLiteral("(401)"), {}},
        {"unavailable without a body", 503, QByteArray(), Outcome::Status, {}, QStringLiteral("(503)"), {}},
        {"not found with an envelope without a fault", 404, envelope("<Nic/>"), Outcome::Status, {},
         QStringLiteral("(404)"), {}},
    };
    Service svc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        svc.answer = ServerResponse();
        svc.answer.status = c.status;
        svc.answer.body = c.body;
        TSoapClient soap = svc.client();
        try {
            // Bytes() gives the answer as it was received, so it can be compared with the body
            // that was sent.
            const QByteArray a = soap.Execute(envelope("<Zadost/>"), QStringLiteral("urn:Dotaz")).Bytes();
            EXPECT_EQ(c.outcome, Outcome::Answer);
            EXPECT_EQ(a, c.body);
        } catch (const ERemotableException& e) {
            // The row says which exception is due. A wrong kind ends the test, since the fields
            // compared next would have no meaning.
            ASSERT_EQ(c.outcome, Outcome::Fault);
            EXPECT_EQ(e.FaultCode(), c.code);
            EXPECT_EQ(e.message(), c.text);
            EXPECT_EQ(e.FaultDetail(), c.detail);
        } catch (const ESOAPHTTPException& e) {
            ASSERT_EQ(c.outcome, Outcome::Status) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.text)) << e.message().toStdString();
            // The message has to name the host as well as the status, so that a user's report
            // tells which service failed.
            EXPECT_TRUE(e.message().contains(QStringLiteral("127.0.0.1"))) << e.message().toStdString();
            EXPECT_EQ(e.StatusCode(), c.status);
        }
    }
}

// Whether a failed call may have been done by the service: once the request may have
// reached it, a dropped connection, an answer over the limit or unreadable, or a server
// error without a SOAP answer leave it unknown; a refused connection, a fault and an
// answer that refuses the request do not.
TEST(SoapClient, AFailureTellsWhetherTheServiceMayHaveDoneTheCall) {
    Service s;
    int freePort;
    {
        // Started only to get a port from the system. At the end of the block the server is gone
        // and nothing listens on its port, so a connection to it is refused.
        HttpServer gone;
        freePort = gone.port();
    }
    struct Case {
        const char* name;
        ServerResponse answer;
        bool refused;  // nothing listens
        bool fault;    // a SOAP fault (ERemotableException)
        // The expected OutcomeUnknown. It is compared only for ESOAPHTTPException; in the row with
        // a fault it is not used.
        bool unknown;
    };
    // With drop set, the server reads the request and closes without an answer: the service may
    // have acted on it although the client gets nothing back.
    auto answer = [](int status, const QByteArray& body, bool drop = false) {
        ServerResponse r;
        r.status = status;
        r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
        r.body = body;
        r.noAnswer = drop;
        return r;
    };
    // The service itself says that it has not accepted the request, so status 500 does not make
    // the outcome unknown here, unlike the same status with an HTML page.
    const QByteArray fault = envelope("<s:Fault><faultcode>s:Client</faultcode><faultstring>Ne</faultstring></s:Fault>");
    // The 5xx statuses are not alike: 500 without SOAP and 504 may follow a request that was
    // carried out, while 503 tells that it was not taken. Repeating a call that changes data is
    // only reasonable where the last flag is false.
    const std::vector<Case> cases = {
        {"connection refused", ServerResponse(), true, false, false},
        {"request read, connection dropped", answer(200, "", true), false, false, true},
        {"success status, no SOAP answer", answer(200, "<html>OK</html>"), false, false, true},
        {"answer over the call's limit", answer(200, envelope(QByteArray(4096, 'x'))), false, false, true},
        {"server error without SOAP", answer(500, "<html>Internal error</html>"), false, false, true},
        {"gateway time-out", answer(504, ""), false, false, true},
        {"service unavailable", answer(503, ""), false, false, false},
        {"credentials refused", answer(401, ""), false, false, false},
        {"a SOAP fault", answer(500, fault), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.answer = c.answer;
        TSoapClient client = s.client();
        if (c.refused) client.URL = QStringLiteral("http://127.0.0.1:%1/sluzba").arg(freePort);
        // Low enough for the body of 4096 characters to break it, while the other answers, the
        // fault included, fit well below.
        client.MaxAnswerBytes = 1024;
        try {
            client.Execute(envelope("<Dotaz/>"), QStringLiteral("urn:Zmena"));
            ADD_FAILURE() << "no failure";
        } catch (const ERemotableException& e) {
            EXPECT_TRUE(c.fault) << e.message().toStdString();
        } catch (const ESOAPHTTPException& e) {
            EXPECT_FALSE(c.fault) << e.message().toStdString();
            EXPECT_EQ(e.OutcomeUnknown(), c.unknown) << e.message().toStdString();
        }
    }
}

// The handlers get their data by reference and can change it: what OnBeforeExecute replaces and
// what OnBeforePost adds must arrive at the server. The two versions differ in where the action
// goes: SOAP 1.1 has a header of its own for it, SOAP 1.2 a parameter of Content-Type.
TEST(SoapClient, HandlersSeeTheRequestItsHeadersAndTheAnswer) {
    Service svc;
    svc.answer.body = envelope("<Odpoved/>");
    struct Case {
        bool soap12;
        std::string contentType, soapAction;
    };
    for (const Case& c : {Case{false, "text/xml; charset=utf-8", "\"urn:Ohlaseni\""},
                          Case{true, "application/soap+xml; charset=utf-8; action=\"urn:Ohlaseni\"", ""}}) {
        SCOPED_TRACE(c.soap12 ? "SOAP 1.2" : "SOAP 1.1");
        // The log would otherwise still hold the request of the first version, and the count of
        // one below would fail.
        svc.server.clearRequests();
        TSoapClient soap = svc.client();
        soap.Version = c.soap12 ? TSoapVersion::Soap12 : TSoapVersion::Soap11;
        // The handler gets the action as the caller gave it; the quotation marks belong to the
        // header only.
        soap.OnBeforeExecute = [](const QString& method, QByteArray& request) {
            EXPECT_EQ(method, QStringLiteral("urn:Ohlaseni"));
            request.replace("<int>", "<int xmlns=\"urn:pole\">");
        };
        soap.OnBeforePost = [](net::Headers& headers, net::Settings&) {
            headers.push_back({"Authorization", "Bearer token-sepno"});
        };
        QByteArray after;
        soap.OnAfterExecute = [&](const QString&, const QByteArray& a) { after = a; };
        const QByteArray seznam = "<Seznam><int>1</int></Seznam>";
        soap.Execute(c.soap12 ? envelope12(seznam) : envelope(seznam), QStringLiteral("urn:Ohlaseni"));
        ASSERT_EQ(svc.server.requests().size(), 1u);
        const ServerRequest got = svc.server.requests().at(0);
        EXPECT_EQ(got.header("Authorization"), "Bearer token-sepno");
        EXPECT_EQ(got.header("Content-Type"), c.contentType);
        // For SOAP 1.2 an empty text is expected, as the action has already gone into
        // Content-Type.
        EXPECT_EQ(got.header("SOAPAction"), c.soapAction);
        EXPECT_TRUE(got.body.contains("<int xmlns=\"urn:pole\">1</int>"));
        EXPECT_EQ(after, svc.answer.body);
    }
}

// Covers both directions: an answer is cut off at the limit of its call, and a request that is too
// long is stopped before it leaves. The same client is used throughout, and its limit is raised
// halfway.
TEST(SoapClient, SizeLimits) {
    Service svc;
    svc.answer.body = envelope(QByteArray(4096, 'x'));
    TSoapClient soap = svc.client();
    soap.MaxAnswerBytes = 1024;
    try {
        soap.Execute(envelope("<Zadost/>"), QStringLiteral("urn:x"));
        ADD_FAILURE() << "an answer over the limit was read";
    } catch (const ESOAPHTTPException& e) {
        EXPECT_EQ(e.Kind(), net::ErrorKind::TooLarge);
    }
    // One byte over the limit for a request.
    const QByteArray big(TSoapClient::MaxSinglePostSize + 1, 'x');
    EXPECT_THROW(soap.Execute(big, QStringLiteral("urn:x")), ESOAPHTTPException);
    // The one request is that of the first call, so the second has to fail before it reaches the
    // server.
    EXPECT_EQ(svc.server.requests().size(), 1u) << "a request over the limit is not sent";

    // A call whose limit is raised reads an answer over the default limit whole, and its
    // readers take it: the call's limit is the one limit of its answer.
    svc.answer.body = envelope("<Odpoved>" + QByteArray(TSoapClient::DefaultMaxAnswerBytes, 'x') + "</Odpoved>");
    // The content alone is as long as the default limit, so the envelope around it takes the
    // answer over. Twice the default leaves ample room.
    soap.MaxAnswerBytes = 2 * TSoapClient::DefaultMaxAnswerBytes;
    const TSoapAnswer answer = soap.Execute(envelope("<Zadost/>"), QStringLiteral("urn:x"));
    EXPECT_EQ(answer.Bytes().size(), svc.answer.body.size());
    QDomDocument doc;
    QString error;
    EXPECT_TRUE(TSoapClient::ReadAnswer(answer, doc, &error)) << error.toStdString();
    // The length is compared exactly, to catch a text that was cut at the default limit without an
    // error.
    EXPECT_EQ(SoapXml::ChildText(SoapXml::Body(doc), QStringLiteral("Odpoved")).size(),
              TSoapClient::DefaultMaxAnswerBytes);
    bool bodyRead = false;
    EXPECT_TRUE(TSoapClient::ReadAnswerBody(
        answer,
        [&](QXmlStreamReader& r, QString&) {
            while (r.readNextStartElement()) bodyRead = r.readElementText().size() == TSoapClient::DefaultMaxAnswerBytes;
            return true;
        },
        &error))
        << error.toStdString();
    // The callback could return true without having met any element; this shows that it did, and
    // that the element's text was complete.
    EXPECT_TRUE(bodyRead);
    // An answer that came otherwise is held to the limit it is given.
    EXPECT_FALSE(TSoapAnswer::Check(svc.answer.body, TSoapClient::DefaultMaxAnswerBytes, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("16 MB"))) << error.toStdString();
    // The same bytes as in the refusal before, so the given limit alone decides.
    EXPECT_TRUE(TSoapAnswer::Check(svc.answer.body, 2 * TSoapClient::DefaultMaxAnswerBytes));
}

// A client speaks one version: it writes its envelopes in it, posts them as such, and
// refuses to post an envelope of the other version (nothing is sent).
TEST(SoapClient, OneVersionPerClient) {
    Service svc;
    const auto body = [](QXmlStreamWriter& w) { w.writeTextElement(QStringLiteral("urn:sluzba"), "Ico", "1"); };
    struct Case {
        const char* name;
        TSoapVersion client;
        // Set only for the rows that mix versions: those use the static writer, which is told its
        // version, while the others use the client's own, which takes it from the client.
        std::optional<TSoapVersion> written;  // none: by the client's own writer
        bool sent;
        std::string contentType;
    };
    const Case cases[] = {
        {"1.1 by the client's writer", TSoapVersion::Soap11, std::nullopt, true, "text/xml; charset=utf-8"},
        {"1.2 by the client's writer", TSoapVersion::Soap12, std::nullopt, true,
         "application/soap+xml; charset=utf-8; action=\"urn:x\""},
        {"1.2 written, posted as 1.1", TSoapVersion::Soap11, TSoapVersion::Soap12, false, ""},
        {"1.1 written, posted as 1.2", TSoapVersion::Soap12, TSoapVersion::Soap11, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        svc.server.clearRequests();
        svc.answer = ServerResponse();
        // Answers in the client's version, so that a row fails only over its request.
        svc.answer.body = c.client == TSoapVersion::Soap12 ? envelope12("<Odpoved/>") : envelope("<Odpoved/>");
        TSoapClient soap = svc.client();
        soap.Version = c.client;
        const QByteArray request =
            c.written ? TSoapClient::WriteEnvelope({}, body, *c.written) : soap.WriteEnvelope({}, body);
        EXPECT_EQ(request.contains("http://www.w3.org/2003/05/soap-envelope"),
                  (c.written ? *c.written : c.client) == TSoapVersion::Soap12);
        try {
            soap.Execute(request, QStringLiteral("urn:x"));
            EXPECT_TRUE(c.sent);
        } catch (const ESOAPHTTPException& e) {
            EXPECT_FALSE(c.sent) << e.message().toStdString();
            // The message must say that nothing was sent, so that the caller knows the call can be
            // repeated.
            EXPECT_TRUE(e.message().contains(QStringLiteral("nebyl odeslán"))) << e.message().toStdString();
        }
        // Looks at the server's side as well: an exception alone would not prove that the request
        // stayed here.
        ASSERT_EQ(svc.server.requests().size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(svc.server.requests()[0].header("Content-Type"), c.contentType);
        }
    }
}

// A service that drips its answer: the limit of the whole call ends it, and so does the
// cancel button of the wait window the caller shows.
TEST(SoapClient, DrippingServiceEndsByTheLimitOrTheCancelButton) {
    // Both cases end a call that would go on for some 40 s: 2 bytes each 40 ms are 50 bytes a
    // second, for 2000 bytes of content.
    Service svc;
    svc.answer.body = envelope(QByteArray(2000, 'x'));  // about 40 s at 2 bytes each 40 ms
    svc.answer.dripIntervalMs = 40;
    svc.answer.dripBytes = 2;
    struct Case {
        const char* name;
        bool cancel;
        net::ErrorKind kind;
        QString text;
    };
    for (const Case& c : {Case{"limit", false, net::ErrorKind::Timeout, QStringLiteral("neodpověděl v nastaveném čase")},
                          Case{"cancel", true, net::ErrorKind::Cancelled, QStringLiteral("Přenos byl přerušen.")}}) {
        SCOPED_TRACE(c.name);
        TSoapClient soap = svc.client();
        // Bytes keep coming every 40 ms, so a limit of one second without data does not fire.
        // Something else has to end the call, which is what this test is about.
        soap.Settings.stallSeconds = 1;
        // In the cancel case 0 leaves the call without a total limit, so that a time-out cannot
        // come before the click.
        soap.Settings.totalTimeoutMs = c.cancel ? 0 : 400;
        if (c.cancel) {
            DAwait::DA_WaitShow(QStringLiteral("Probíhá komunikace se SEPNO"), QString());
            // The timer fires while Execute is waiting, which requires the call to keep the event
            // loop running. The window is looked up at that moment and not held from before.
            QTimer::singleShot(300, [] {
                if (TfrmDAWait* w = DAwait::DA_WaitWindow()) w->btnStorno->click();
            });
        }
        const auto started = std::chrono::steady_clock::now();
        try {
            soap.Execute(envelope("<Zadost/>"), QStringLiteral("urn:x"));
            ADD_FAILURE() << "the dripping answer was waited for";
        } catch (const ESOAPHTTPException& e) {
            EXPECT_EQ(e.Kind(), c.kind) << e.message().toStdString();
            EXPECT_EQ(e.IsTimeout(), c.kind == net::ErrorKind::Timeout);
            EXPECT_TRUE(e.message().contains(c.text)) << e.message().toStdString();
        }
        // The upper bound is wide, to allow for a slow machine, yet still half of what the full
        // answer would take.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));  // far below the 40 s
        if (c.cancel) {
            TfrmDAWait* w = DAwait::DA_WaitWindow();
            ASSERT_TRUE(w);
            EXPECT_TRUE(w->isVisible()) << "the caller's window stays";
            // The window was shown without a cancel button. The call lends it one for its own
            // duration and must take back both the button and its handler, or a later click would
            // reach a call that has ended.
            EXPECT_TRUE(w->btnStorno->isHidden()) << "the caller's window had no cancel button";
            EXPECT_FALSE(w->FOnStorno);
            DAwait::DA_WaitClose();
        }
    }
}

// The one writer of the request envelopes: version, prefix, namespaces and an optional
// header around the body, byte for byte.
TEST(SoapClient, EnvelopesAreWrittenWithTheirVersionPrefixNamespacesAndHeader) {
    // The body is written by namespace and not by prefix: the writer makes up n1 where the
    // namespace is not declared, and uses sl where the envelope declares it.
    const auto telo = [](QXmlStreamWriter& w) { w.writeTextElement(QStringLiteral("urn:sluzba"), "Ico", "00000123"); };
    struct Case {
        const char* name;
        TSoapEnvelope obalka;
        QByteArray expected;
        // Last and with a default, so that rows for SOAP 1.1 can leave it out.
        TSoapVersion version = TSoapVersion::Soap11;
    };
    TSoapEnvelope s11;
    TSoapEnvelope s12;
    s12.Prefix = QStringLiteral("env");
    TSoapEnvelope hlavicka;
    hlavicka.Prefix = QStringLiteral("s");
    hlavicka.Namespaces = {{QStringLiteral("urn:sluzba"), QStringLiteral("sl")}};
    hlavicka.Header = [](QXmlStreamWriter& w) { w.writeEmptyElement(QStringLiteral("urn:sluzba"), "Token"); };
    TSoapEnvelope prazdna;
    // Set, but writes nothing. An envelope whose Header is not set has no header element at all,
    // while this one gets an empty element.
    prazdna.Header = [](QXmlStreamWriter&) {};
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const std::vector<Case> cases = {
        {"SOAP 1.1 without a header", s11,
         decl + "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
                "<n1:Ico xmlns:n1=\"urn:sluzba\">00000123</n1:Ico></soapenv:Body></soapenv:Envelope>"},
        {"SOAP 1.2 under its own prefix", s12,
         decl + "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body>"
                "<n1:Ico xmlns:n1=\"urn:sluzba\">00000123</n1:Ico></env:Body></env:Envelope>",
         TSoapVersion::Soap12},
        {"a header and a namespace declared on the envelope", hlavicka,
         decl + "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:sl=\"urn:sluzba\">"
                "<s:Header><sl:Token/></s:Header><s:Body><sl:Ico>00000123</sl:Ico></s:Body></s:Envelope>"},
        {"an empty header", prazdna,
         decl + "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Header/>"
                "<soapenv:Body><n1:Ico xmlns:n1=\"urn:sluzba\">00000123</n1:Ico></soapenv:Body></soapenv:Envelope>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected text ends with a line break because the writer puts one after the document.
        // Both sides are turned into std::string so that a failure prints them readably.
        EXPECT_EQ(TSoapClient::WriteEnvelope(c.obalka, telo, c.version).toStdString(),
                  (c.expected + "\n").toStdString());
        TSoapClient klient;
        klient.Version = c.version;
        // The client's own writer must give the same bytes as the static one told the client's
        // version, so the two cannot drift apart.
        EXPECT_EQ(klient.WriteEnvelope(c.obalka, telo), TSoapClient::WriteEnvelope(c.obalka, telo, c.version));
    }
}

// The stream reader of answers has the guards of the document reader; the body reader
// sees only the Body.
TEST(SoapClient, AnswerBodiesAreReadAsAStreamWithTheSameGuards) {
    // One element more than the depth allowed, and Envelope and Body come on top. The tags are
    // balanced, so that only the depth can be the reason for the refusal.
    QByteArray hluboko = "<a>";
    for (int i = 0; i < TSoapClient::MaxAnswerDepth; ++i) hluboko += "<a>";
    for (int i = 0; i <= TSoapClient::MaxAnswerDepth; ++i) hluboko += "</a>";
    struct Case {
        const char* name;
        QByteArray answer;
        bool read;
        QString error;  // a part of the error
    };
    // The header holds an element of the same name as the body, so a reader that looked beyond
    // Body would give itself away. The cut-off answer loses 12 of the 13 characters of its last
    // end tag: its Body is complete, and it must still be refused.
    const std::vector<Case> cases = {
        {"envelope with a header", "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Header>"
                                   "<Odpoved>hlavička</Odpoved></s:Header><s:Body><Odpoved>tělo</Odpoved>"
                                   "<Dalsi/></s:Body></s:Envelope>",
         true, {}},
        {"document type", "<?xml version=\"1.0\"?><!DOCTYPE s:Envelope [<!ENTITY x \"tajne\">]>" + cEnvelopeStart +
                              "<Odpoved>&x;</Odpoved>" + cEnvelopeEnd,
         false, QStringLiteral("DTD")},
        {"too deep", envelope(hluboko), false, QStringLiteral("hlouběji")},
        {"over the size limit", envelope(QByteArray(TSoapClient::DefaultMaxAnswerBytes, 'x')), false,
         QStringLiteral("16 MB")},
        {"no body", "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"/>", false,
         QStringLiteral("Body")},
        {"body of another namespace", "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                      "<b:Body xmlns:b=\"urn:cizi\"><Odpoved>x</Odpoved></b:Body></s:Envelope>",
         false, QStringLiteral("Body")},
        {"cut off", envelope("<Odpoved>tělo</Odpoved>").chopped(12), false, QStringLiteral("platné XML")},
        {"no envelope", "<Odpoved>tělo</Odpoved>", false, QStringLiteral("není zpráva SOAP")},
        {"what the body reader refuses", envelope("<Jina/>"), false, QStringLiteral("chybí odpověď")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList seen;
        QString error;
        const std::optional<TSoapAnswer> answer = checked(c.answer, &error);
        // An answer refused by the check does not reach the reader, and error then keeps the
        // reason of the check. Otherwise it is the reader that fills it.
        const bool ok = answer && TSoapClient::ReadAnswerBody(
            *answer,
            [&](QXmlStreamReader& r, QString& e) {
                // Ends at the end tag of Body, because readElementText has used up each child
                // whole.
                while (r.readNextStartElement()) {
                    seen << r.name().toString() + QLatin1Char('=') + r.readElementText();
                }
                // The callback's own refusal: it sets the error and returns false, and the text
                // has to come out to the caller as it is.
                if (!seen.isEmpty() && seen.first().startsWith(QLatin1String("Jina"))) {
                    e = QStringLiteral("chybí odpověď");
                    return false;
                }
                return true;
            },
            &error);
        EXPECT_EQ(ok, c.read) << error.toStdString();
        if (c.read) {
            EXPECT_EQ(seen, (QStringList{QStringLiteral("Odpoved=tělo"), QStringLiteral("Dalsi=")}));
        } else {
            EXPECT_TRUE(error.contains(c.error)) << error.toStdString();
            // The entity's value must not get into an error either.
            EXPECT_FALSE(error.contains(QStringLiteral("tajne")));
        }
        QDomDocument doc;
        // Left out are the rows that depend on the body reader: those refused for want of a Body
        // and the one that the callback refuses. In the others both readers must agree.
        if (c.error != QStringLiteral("chybí odpověď") && c.error != QStringLiteral("Body")) {
            EXPECT_EQ(answer && TSoapClient::ReadAnswer(*answer, doc), c.read) << "the document reader agrees";
        }
    }
}

// The answer mixes two prefixes and elements without any, and the names asked for carry none. Each
// helper also takes or gives a null element, so calls can be nested without a test after each
// step.
TEST(SoapClient, ElementHelpersFindChildrenByLocalNameWhateverThePrefix) {
    QDomDocument doc;
    const std::optional<TSoapAnswer> answer = checked(
        envelope("<a:Odpoved xmlns:a=\"urn:a\"><b:Info xmlns:b=\"urn:b\"><Stav>OK</Stav><Stav>DALSI</Stav></b:Info>"
                 "<a:Seznam><a:Polozka><a:Hloubka>5</a:Hloubka></a:Polozka></a:Seznam></a:Odpoved>"));
    ASSERT_TRUE(answer);
    ASSERT_TRUE(TSoapClient::ReadAnswer(*answer, doc));
    const QDomElement body = SoapXml::Body(doc);
    ASSERT_FALSE(body.isNull());
    const QDomElement odpoved = SoapXml::Child(body, QStringLiteral("Odpoved"));
    // With two elements named Stav the first one counts; Children is the way to get both.
    EXPECT_EQ(SoapXml::ChildText(SoapXml::Child(odpoved, QStringLiteral("Info")), QStringLiteral("Stav")),
              QStringLiteral("OK"));
    EXPECT_EQ(SoapXml::Children(SoapXml::Child(odpoved, QStringLiteral("Info")), QStringLiteral("Stav")).size(), 2u);
    // Each part of the path is a direct child of the one before, whereas Descendant, used next,
    // finds the same element at any depth.
    EXPECT_EQ(SoapXml::Path(odpoved, QStringLiteral("Seznam/Polozka/Hloubka")).text(), QStringLiteral("5"));
    EXPECT_EQ(SoapXml::Descendant(body, QStringLiteral("Hloubka")).text(), QStringLiteral("5"));
    // The path breaks at its middle step, and the result is a null element although an element
    // named Hloubka exists elsewhere below.
    EXPECT_TRUE(SoapXml::Path(odpoved, QStringLiteral("Seznam/Chybi/Hloubka")).isNull());
    EXPECT_TRUE(SoapXml::ChildText(QDomElement(), QStringLiteral("Stav")).isEmpty());
}

}  // namespace
