// Hostile inputs against every reader of outside input that this table reaches: for each
// reader a table of generated shapes (deep, wide, an attribute flood, a flood of unknown
// elements, of empty attributes on unknown elements, of elements with one attribute each,
// of text and CDATA alternating, of
// comments and instructions, namespace declarations in scope, one huge text, one huge
// element, many small elements, entities, encodings
// that lie, truncation at every element boundary; for the other formats their own:
// many keys, sections, members, lying sizes, every byte cut). Each case runs in a child
// process of its own with a generous deadline; there its memory and processor time are
// measured against a budget scaled to the input, so that a quadratic cost or a blow-up on
// a hundred kB shows like a crash. Every case must end with a correct read or a Czech
// refusal, and leave nothing written where the reader writes (a refused import: every row
// of its database as it was). The readers that need a database get one of their own,
// made in a child before the case; those that need a service get a local HTTPS double
// in the case's child.
//
// One line per case goes to the output ("hostile: reader | shape | outcome | kB | ms").
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>
#include <zip.h>

#include "ObalkaGenerator.h"
#include "AColumnStream.h"
#include "ChildRun.h"
#include "Cp1250.h"
#include "DAFastReportTisk.h"
#include "DALocalization.h"
#include "DAXmlSoubor.h"
#include "DAcertificate.h"
#include "DAcrzp.h"
#include "DAerror.h"
#include "DAzip.h"
#include "IniFile.h"
#include "Registry.h"
#include "DAScriptText.h"
#include "RIdiro.h"
#include "ReportModel.h"
#include "ReportTemplate.h"
#include "SoapClient.h"
#include "Db.h"
#include "HttpClasses.h"
#include "HttpServer.h"
#include "TestCa.h"
#include "TestDatabase.h"
#include "fixtures/DatasetyDb.h"
#include "uCteckaHlaseni2012.h"
#include "uDS2012.h"
#include "uDAVrak.h"
#include "uDS2012_prod.h"
#include "uGlobalEventHandler.h"
#include "uIspopSoap.h"
#include "uMapFunc.h"
#include "uObalyRV.h"
#include "uUpg.h"
#include "uXmlElement.h"
#include "uXmlObalka.h"
#include "clJsonSerializerBase.h"
#include "uSepnoZpravy.h"

namespace {

// --- The formats' frames and the shapes ------------------------------------------------

enum class Format { Xml, Ini, Columns, Zip, Json, Reg, Script, Text, Certificate, Login, LoginList };

// Where the generated content of an XML reader goes: after head, before tail.
struct Frame {
    QByteArray head, tail;
    QByteArray normal;  // a small content the reader takes as it is
};

const QByteArray kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The inputs of one case: usually one; the truncations are many (all read in one child).
using Inputs = QList<QByteArray>;

QByteArray repeat(const QByteArray& piece, int times) {
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Unknown elements, each with 256 empty attributes (the most a tag may have): their
// document takes some 60 times their text, 200 of them (350 kB) more than the budget of a
// report's document (32 times its text and 4 MB) and of a SOAP answer's document.
QByteArray emptyAttributes(int elements) {
    QByteArray x = "<neznamyPrvek";
    for (int i = 0; i < 256; ++i) x += " a" + QByteArray::number(i) + "=\"\"";
    return repeat(x + "/>", elements);
}

// Two nested elements declaring 150 namespaces each, a prefixed name inside: 300 in scope.
QByteArray namespacesInScope() {
    QByteArray x;
    for (int j = 0; j < 2; ++j) {
        x += "<o";
        for (int i = 0; i < 150; ++i) x += " xmlns:p" + QByteArray::number(j * 150 + i) + "=\"urn:n\"";
        x += ">";
    }
    return x + "<p0:a p299:b=\"1\"/></o></o>";
}

QByteArray attributeFlood(const char* element, int n) {
    QByteArray x = QByteArray("<") + element;
    for (int i = 0; i < n; ++i) x += " a" + QByteArray::number(i) + "=\"1\"";
    return x + "/>";
}

// A single-byte EBCDIC (IBM037) form of ASCII text: what a file that declares it holds.
QByteArray ebcdic(const QByteArray& ascii) {
    QByteArray out;
    for (const char c : ascii) {
        const uchar u = uchar(c);
        uchar e = 0x6F;  // '?'
        if (u >= 'a' && u <= 'i') e = 0x81 + (u - 'a');
        else if (u >= 'j' && u <= 'r') e = 0x91 + (u - 'j');
        else if (u >= 's' && u <= 'z') e = 0xA2 + (u - 's');
        else if (u >= 'A' && u <= 'I') e = 0xC1 + (u - 'A');
        else if (u >= 'J' && u <= 'R') e = 0xD1 + (u - 'J');
        else if (u >= 'S' && u <= 'Z') e = 0xE2 + (u - 'S');
        else if (u >= '0' && u <= '9') e = 0xF0 + (u - '0');
        else if (u == ' ') e = 0x40;
        else if (u == '<') e = 0x4C;
        else if (u == '>') e = 0x6E;
        else if (u == '=') e = 0x7E;
        else if (u == '"') e = 0x7F;
        else if (u == '/') e = 0x61;
        else if (u == ':') e = 0x7A;
        else if (u == '.') e = 0x4B;
        else if (u == '_') e = 0x6D;
        else if (u == '-') e = 0x60;
        else if (u == '\n') e = 0x25;
        out += char(e);
    }
    return out;
}

QByteArray utf16le(const QByteArray& ascii, bool bom) {
    QByteArray out = bom ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

QByteArray b64url(const QByteArray& data) {
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The identity provider's answer to the token request, with the ID token given.
QByteArray tokenAnswer(const QByteArray& idToken) {
    return "{\"access_token\":\"AT\",\"token_type\":\"Bearer\",\"expires_in\":300,\"id_token\":\"" + idToken + "\"}";
}

// The key pair of the certificate files' rows (P-256: quick to make).
const net::testing::KeyPair& certificatePair() {
    static net::testing::TestCa ca("Nerta Hostile CA");
    static const net::testing::KeyPair pair = ca.issueServer();
    return pair;
}

struct Shape {
    const char* name;
    Format format;
    std::function<Inputs(const Frame&)> make;
    bool mustRefuse = false;  // no reading of it is correct (a truncated document, a lie)
    // The readers it is for, by name (empty: every reader of its format).
    std::vector<std::string> readers = {};
};

// The readers of SOAP answers that read what the one check of the client passed.
const std::vector<std::string> kSoapReaders = {"SOAP answer check", "SOAP answer document", "SOAP answer body stream",
                                               "SEPNO answer", "portal: list of reports", "portal: report detail",
                                               "car-wreck register: brands"};

// Every boundary of an element in the document but its end: each prefix.
Inputs cutsAtElementBoundaries(const QByteArray& doc) {
    Inputs out;
    for (qsizetype i = 0; i + 1 < doc.size(); ++i)
        if (doc[i] == '>' && doc.indexOf('<', i) >= 0) out << doc.left(i + 1);
    return out;
}

const QList<Shape>& shapes() {
    static const QList<Shape> all = {
        // XML
        {"deep", Format::Xml, [](const Frame& f) { return Inputs{kDecl + f.head + repeat("<a>", 20000) + repeat("</a>", 20000) + f.tail}; }},
        {"wide", Format::Xml, [](const Frame& f) { return Inputs{kDecl + f.head + repeat("<x/>", 40000) + f.tail}; }},
        {"attribute flood", Format::Xml,
         [](const Frame& f) { return Inputs{kDecl + f.head + attributeFlood("odpadSeq", 40000) + f.tail}; }, true},
        {"empty attributes of unknown elements", Format::Xml,
         [](const Frame& f) { return Inputs{kDecl + f.head + emptyAttributes(200) + f.tail}; }},
        {"one empty attribute on each of many elements", Format::Xml,
         [](const Frame& f) { return Inputs{kDecl + f.head + repeat("<x a=\"\"/>", 40000) + f.tail}; }},
        {"text and CDATA alternating", Format::Xml,
         [](const Frame& f) {
             return Inputs{kDecl + f.head + "<poznamka>" + repeat("t<![CDATA[c]]>", 20000) + "</poznamka>" + f.tail};
         }},
        {"comments and instructions", Format::Xml,
         [](const Frame& f) { return Inputs{kDecl + f.head + repeat("<!----><?a?>", 25000) + f.tail}; }},
        {"namespace declarations in scope", Format::Xml,
         [](const Frame& f) { return Inputs{kDecl + f.head + namespacesInScope() + f.tail}; }, true},
        {"unknown elements", Format::Xml,
         [](const Frame& f) { return Inputs{kDecl + f.head + repeat("<neznamyPrvek a=\"1\"><b/></neznamyPrvek>", 3000) + f.tail}; }},
        {"huge text", Format::Xml,
         [](const Frame& f) { return Inputs{kDecl + f.head + "<poznamka>" + QByteArray(1024 * 1024, 'x') + "</poznamka>" + f.tail}; }},
        {"huge element", Format::Xml,
         [](const Frame& f) {
             return Inputs{kDecl + f.head + "<poznamka text=\"" + QByteArray(512 * 1024, 'x') + "\"/>" + f.tail};
         }},
        {"many small elements", Format::Xml, [](const Frame& f) { return Inputs{kDecl + f.head + repeat(f.normal, 3000) + f.tail}; }},
        {"entities", Format::Xml,
         [](const Frame& f) {
             QByteArray dtd = "<!DOCTYPE r [<!ENTITY l0 \"PODVRH\">";
             for (int i = 1; i < 10; ++i)
                 dtd += "<!ENTITY l" + QByteArray::number(i) + " \"" + repeat("&l" + QByteArray::number(i - 1) + ";", 10) + "\">";
             dtd += "<!ENTITY ven SYSTEM \"file:///etc/passwd\">]>\n";
             return Inputs{kDecl + dtd + f.head + "<poznamka>&l9;&ven;</poznamka>" + f.tail};
         }, true},
        {"entity references without a document type", Format::Xml,
         [](const Frame& f) { return Inputs{kDecl + f.head + "<poznamka>&PODVRH;" + repeat("&#60;", 20000) + "</poznamka>" + f.tail}; }},
        {"encoding EBCDIC over a flood", Format::Xml,
         [](const Frame& f) {
             return Inputs{"<?xml version=\"1.0\" encoding=\"IBM037\"?>" + ebcdic(f.head + attributeFlood("odpadSeq", 40000) + f.tail)};
         }, true},
        {"encoding UTF-16 declared, single bytes", Format::Xml,
         [](const Frame& f) { return Inputs{"<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + f.head + f.normal + f.tail}; }, true},
        {"encoding windows-1250 declared, UTF-16 written", Format::Xml,
         [](const Frame& f) {
             return Inputs{utf16le("<?xml version=\"1.0\" encoding=\"windows-1250\"?>" + f.head + attributeFlood("odpadSeq", 40000) + f.tail, true)};
         }, true},
        {"encoding UTF-8 declared, windows-1250 written", Format::Xml,
         [](const Frame& f) { return Inputs{kDecl + f.head + "<poznamka>\x9e\x9a\xe8</poznamka>" + f.tail}; }, true},
        {"truncation at every element boundary", Format::Xml,
         [](const Frame& f) { return cutsAtElementBoundaries(kDecl + f.head + f.normal + f.normal + f.tail); }, true},
        // An answer of nil values, as the transport exchange writes them: a reader of its
        // stream keeps some 19 times its size, its document takes 100 times (1 MB of it grew
        // the reader of its document by 130 MB, past the answer's budget of 32 times and the
        // reserve): the stream reads it, its document is refused in Czech before it outgrows
        // the budget.
        {"nil values", Format::Xml,
         [](const Frame& f) {
             return Inputs{kDecl + f.head + "<Odpoved xmlns:a=\"urn:a\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" +
                           repeat("<a:Pole i:nil=\"true\"/>", 48000) + "</Odpoved>" + f.tail};
         }, false, kSoapReaders},
        // INI
        {"many keys", Format::Ini, [](const Frame&) {
             QByteArray x = "[Main]\r\n";
             for (int i = 0; i < 20000; ++i) x += "k" + QByteArray::number(i) + "=v\r\n";
             return Inputs{x};
         }},
        {"many sections", Format::Ini, [](const Frame&) {
             QByteArray x;
             for (int i = 0; i < 20000; ++i) x += "[S" + QByteArray::number(i) + "]\r\n";
             return Inputs{x};
         }},
        {"one huge line", Format::Ini, [](const Frame&) { return Inputs{"[Main]\r\nk=" + QByteArray(1024 * 1024, 'x') + "\r\n"}; }},
        {"encoding that lies", Format::Ini,
         [](const Frame&) { return Inputs{QByteArray("\xFF\xFE[\0M\0a\0i\0n\0]\0\r\0\n\0k\0=\0\xD8", 23), QByteArray("\xEF\xBB\xBF[Main]\r\nk=\xC0\xAF\xFF\r\n")}; }},
        {"binary", Format::Ini, [](const Frame&) { return Inputs{repeat(QByteArray("\0\r[\n=\xff]", 7), 15000)}; }},
        {"over the bound", Format::Ini,
         [](const Frame&) { return Inputs{"[Main]\r\nk=" + QByteArray(IniFile::MaxFileBytes, 'x') + "\r\n"}; }, true},
        {"truncation at every line", Format::Ini, [](const Frame&) {
             const QByteArray x = "[Main]\r\nJmeno=\"Novák\"\r\n;poznamka\r\n[Dalsi]\r\nA=1\r\nB=2\r\n";
             Inputs out;
             for (qsizetype i = 1; i < x.size(); ++i) out << x.left(i);
             return out;
         }},
        // stored grid layouts
        {"many columns", Format::Columns, [](const Frame&) {
             QList<AColumnStream::TColumnProps> cols;
             for (int i = 0; i < 5000; ++i)
                 cols << AColumnStream::TColumnProps{{QStringLiteral("FieldName"), AColumnStream::TStreamValue::Str(QStringLiteral("F%1").arg(i))}};
             return Inputs{AColumnStream::EncodeColumns(cols)};
         }},
        {"one huge string", Format::Columns, [](const Frame&) {
             return Inputs{AColumnStream::EncodeColumns({AColumnStream::TColumnProps{
                 {QStringLiteral("FieldName"), AColumnStream::TStreamValue::Str(QString(60000, QLatin1Char('x')))}}})};
         }},
        {"lying sizes at every byte", Format::Columns, [](const Frame&) {
             QList<AColumnStream::TColumnProps> cols;
             for (int i = 0; i < 3; ++i)
                 cols << AColumnStream::TColumnProps{{QStringLiteral("FieldName"), AColumnStream::TStreamValue::Str(QStringLiteral("POLE%1").arg(i))},
                                                     {QStringLiteral("Width"), AColumnStream::TStreamValue::Int(100 + i)}};
             const QByteArray good = AColumnStream::EncodeColumns(cols);
             Inputs out;
             for (qsizetype i = 0; i < good.size(); ++i)
                 for (const char v : {'\xFF', '\x7F'}) {
                     QByteArray b = good;
                     b[i] = v;
                     out << b;
                 }
             return out;
         }},
        {"truncation at every byte", Format::Columns, [](const Frame&) {
             const QByteArray good = AColumnStream::EncodeColumns({AColumnStream::TColumnProps{
                 {QStringLiteral("FieldName"), AColumnStream::TStreamValue::Str(QStringLiteral("NAZEV"))},
                 {QStringLiteral("Width"), AColumnStream::TStreamValue::Int(120)}}});
             Inputs out;
             for (qsizetype i = 0; i + 1 < good.size(); ++i) out << good.left(i);
             return out;
         }, true},
        // JSON
        {"deep", Format::Json, [](const Frame&) { return Inputs{repeat("[", 50000) + repeat("]", 50000)}; }},
        {"wide", Format::Json, [](const Frame&) { return Inputs{"[" + repeat("1,", 50000) + "1]"}; }},
        {"many keys", Format::Json, [](const Frame&) {
             QByteArray x = "{";
             for (int i = 0; i < 20000; ++i) x += "\"k" + QByteArray::number(i) + "\":1,";
             return Inputs{x + "\"z\":0}"};
         }},
        {"one key many times", Format::Json, [](const Frame&) { return Inputs{"{" + repeat("\"ico\":\"12345678\",", 20000) + "\"z\":0}"}; }},
        {"huge text", Format::Json, [](const Frame&) { return Inputs{"{\"nazev\":\"" + QByteArray(1024 * 1024, 'x') + "\"}"}; }},
        {"many escapes and lone surrogates", Format::Json,
         [](const Frame&) { return Inputs{"{\"a\":\"" + repeat("\\u00e9\\ud800\\t", 10000) + "\"}", "{\"a\":\"\\u12\"}"}; }},
        {"numbers out of range", Format::Json, [](const Frame&) { return Inputs{"[" + repeat("1e999999,-1e999999,", 5000) + "0]"}; }},
        {"encoding that lies", Format::Json,
         [](const Frame&) { return Inputs{utf16le("{\"a\":1}", true), QByteArray("{\"a\":\"\xC0\xAF\xFF\"}")}; }},
        // arrays that hold something cost the parser far more than their text: 2 MB of them
        // took 160 MB
        {"many small nested arrays", Format::Json,
         [](const Frame&) { return Inputs{"[" + repeat(repeat("[", 50) + "0" + repeat("]", 50) + ",", 20000) + "0]"}; }},
        // objects of one member each, one in 8 bytes: within the check (one in 7), each costs
        // the document some 224 bytes, 28 times its text; 2 MB show it against a reader's budget
        {"many objects of one member", Format::Json,
         [](const Frame&) { return Inputs{"{\"validationErrors\":[" + repeat("{\"a\":1},", 250000) + "{}]}"}; }},
        {"truncation at every value boundary", Format::Json, [](const Frame&) {
             const QByteArray x = "{\"icoId\":\"27074358\",\"obchodniJmeno\":\"Firma s.r.o.\",\"sidlo\":{\"kodObce\":554782,"
                                  "\"nazevObce\":\"Praha\"},\"czNace\":[\"620\",\"631\"],\"aktivni\":true,\"x\":null}";
             Inputs out;
             for (qsizetype i = 1; i < x.size(); ++i)
                 if (QByteArray(",:{}[]\"").contains(x[i - 1])) out << x.left(i);
             return out;
         }, true},
        // token answers whose ID token is hostile (no reading of one is a login: none is signed)
        {"ID token with a deep payload", Format::Json,
         [](const Frame&) { return Inputs{tokenAnswer(b64url("{\"alg\":\"RS256\"}") + "." + b64url(repeat("[", 50000)) + ".c2ln")}; }},
        {"ID token with a huge claim", Format::Json, [](const Frame&) {
             return Inputs{tokenAnswer(b64url("{\"alg\":\"RS256\"}") + "." + b64url("{\"sub\":\"" + QByteArray(512 * 1024, 'x') + "\"}") + ".c2ln")};
         }},
        {"ID token of many parts", Format::Json, [](const Frame&) { return Inputs{tokenAnswer(repeat("eyJ9.", 50000))}; }},
        {"ID token that is no Base64", Format::Json,
         [](const Frame&) { return Inputs{tokenAnswer("%%%." + repeat("\\u0000*", 20000) + ".==="), tokenAnswer("..")}; }},
        {"ID token payload cut at every byte", Format::Json, [](const Frame&) {
             const QByteArray payload = "{\"iss\":\"https://127.0.0.1:9/cas/oidc\",\"sub\":\"u1\",\"aud\":\"nerta\",\"exp\":4102444800,"
                                        "\"nonce\":\"nonce\",\"agendy_crzp\":[\"A\",\"B\"]}";
             Inputs out;
             for (qsizetype i = 0; i < payload.size(); ++i)
                 out << tokenAnswer(b64url("{\"alg\":\"RS256\",\"kid\":\"k\"}") + "." + b64url(payload.left(i)) + ".c2ln");
             return out;
         }},
        // fixed-width text tables (each line at the columns of its file kind)
        {"many lines", Format::Text, [](const Frame& f) { return Inputs{repeat(f.normal + "\r\n", 20000)}; }},
        {"one huge line", Format::Text, [](const Frame& f) { return Inputs{f.normal + QByteArray(1024 * 1024, 'x') + "\r\n"}; }},
        {"lines without an end", Format::Text, [](const Frame& f) { return Inputs{f.normal + repeat("\r", 200000)}; }},
        {"binary", Format::Text, [](const Frame&) { return Inputs{repeat(QByteArray("\0\r\n\xff 1,5;\x9e\n", 12), 15000)}; }},
        {"values that are no numbers", Format::Text, [](const Frame& f) {
             QByteArray x = f.normal;
             for (char& c : x)
                 if (c >= '0' && c <= '9') c = 'x';
             QByteArray y = f.normal;
             for (char& c : y)
                 if (c == ' ') c = '9';
             return Inputs{x + "\r\n", y + "\r\n", repeat("-", 400) + "\r\n"};
         }},
        {"encoding that lies", Format::Text, [](const Frame& f) {
             return Inputs{utf16le(f.normal + "\r\n", true), "\xEF\xBB\xBF" + f.normal + "\xC0\xAF\xFF\r\n"};
         }},
        {"truncation at every byte", Format::Text, [](const Frame& f) {
             const QByteArray x = f.normal + "\r\n";
             Inputs out;
             for (qsizetype i = 1; i < x.size(); ++i) out << x.left(i);
             return out;
         }},
        // registry store
        {"deep key", Format::Reg, [](const Frame&) {
             return Inputs{"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER" + repeat("\\a", 50000) +
                           "]\r\n\"x\"=\"1\"\r\n"};
         }},
        {"many keys", Format::Reg, [](const Frame&) {
             QByteArray x = "Windows Registry Editor Version 5.00\r\n\r\n";
             for (int i = 0; i < 10000; ++i) x += "[HKEY_CURRENT_USER\\Software\\K" + QByteArray::number(i) + "]\r\n";
             return Inputs{x};
         }},
        {"many values", Format::Reg, [](const Frame&) {
             QByteArray x = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n";
             for (int i = 0; i < 10000; ++i) x += "\"v" + QByteArray::number(i) + "\"=\"1\"\r\n";
             return Inputs{x};
         }},
        // 200,000 such keys took 477 MB of a 9 MB file
        {"many small keys with a value", Format::Reg, [](const Frame&) {
             QByteArray x = "Windows Registry Editor Version 5.00\r\n\r\n";
             for (int i = 0; i < 60000; ++i) x += "[HKEY_CURRENT_USER\\Software\\K" + QByteArray::number(i) + "]\r\n\"v\"=\"1\"\r\n";
             return Inputs{x};
         }},
        // each line 500 keys of one letter, each saved with a header of its whole path
        {"many deep keys", Format::Reg, [](const Frame&) {
             QByteArray x = "Windows Registry Editor Version 5.00\r\n\r\n";
             for (int i = 0; i < 1000; ++i) x += "[HKEY_CURRENT_USER\\Software\\K" + QByteArray::number(i) + repeat("\\a", 500) + "]\r\n";
             return Inputs{x};
         }},
        // 300,000 values of one key (6 MB): the store read them at 17 times the file (a hash
        // node, two texts and a grown list each); 6 times it now, 11 with the lists and the
        // saved text
        {"many values in one key", Format::Reg, [](const Frame&) {
             QByteArray x = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n";
             for (int i = 0; i < 300000; ++i) x += "\"Hodnota" + QByteArray::number(i) + "\"=\"x\"\r\n";
             return Inputs{x};
         }},
        {"one long key name", Format::Reg, [](const Frame&) {
             return Inputs{"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\" +
                           QByteArray(4 * 1024 * 1024, 'k') + "]\r\n\"V\"=\"1\"\r\n"};
         }},
        // three lines of 500 one-letter levels: their keys cost more than the 1 MB and 16
        // bytes a character of the parse's budget, and the file is refused
        {"keys past the parse's budget", Format::Reg, [](const Frame&) {
             QByteArray x = "Windows Registry Editor Version 5.00\r\n\r\n";
             for (int i = 0; i < 3; ++i) x += "[HKEY_CURRENT_USER\\Software\\K" + QByteArray::number(i) + repeat("\\a", 500) + "]\r\n";
             return Inputs{x};
         }, true},
        {"over the bound", Format::Reg, [](const Frame&) {
             return Inputs{"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n\"x\"=\"" +
                           QByteArray(registry::RegistryFile::MaxFileBytes, 'x') + "\"\r\n"};
         }, true},
        {"one value many times", Format::Reg, [](const Frame&) {
             return Inputs{"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n" +
                           repeat("\"Jmeno\"=\"Novak\"\r\n", 10000)};
         }},
        {"one huge line", Format::Reg, [](const Frame&) {
             return Inputs{"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n\"x\"=\"" +
                           QByteArray(1024 * 1024, 'x') + "\r\n"};
         }},
        {"encoding that lies", Format::Reg, [](const Frame&) {
             return Inputs{utf16le("Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\S]\r\n\"a\"=\"b\"\r\n", true).chopped(1),
                           QByteArray("Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\S\xC0\xAF]\r\n\"\xFF\"=hex:zz\r\n")};
         }},
        {"truncation at every line", Format::Reg, [](const Frame&) {
             const QByteArray x = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Tolmark]\r\n"
                                  "\"Cesta\"=\"C:\\\\data\"\r\n\"Pocet\"=dword:0000000a\r\n\"Bin\"=hex:01,02,\\\r\n  03\r\n";
             Inputs out;
             for (qsizetype i = 1; i < x.size(); ++i) out << x.left(i);
             return out;
         }},
        // the login message of another program of the user: eight fields, 0x14 between them
        // a million separators after its fields (1 MB) took 27 times the message as a list
        // of one-character texts; its first eight fields are read, the rest costs nothing
        {"many fields", Format::Login,
         [](const Frame& f) { return Inputs{f.normal + repeat("\x14x", 500000)}; }},
        {"one huge field", Format::Login,
         [](const Frame& f) { return Inputs{f.normal.left(5) + QByteArray(4 * 1024 * 1024, 't') + f.normal.mid(5)}; }},
        {"truncation at every byte", Format::Login, [](const Frame& f) {
             Inputs out;
             for (qsizetype i = 1; i < f.normal.size(); ++i) out << f.normal.left(i);
             return out;
         }},
        // the stored list of logins (Base64 of entries, 0x15 between them): an entry of one
        // character takes some 700 times its text; 64 kB of them go past the list's budget
        {"many empty entries", Format::LoginList,
         [](const Frame&) { return Inputs{repeat("x\x15", 24000).toBase64()}; }, true},
        {"many entries", Format::LoginList,
         [](const Frame& f) { return Inputs{repeat(f.normal + "\x15", 2000).toBase64()}; }},
        {"no Base64", Format::LoginList,
         [](const Frame&) { return Inputs{repeat("%%\x15\x14\xff", 100000)}; }},
        // certificate files: a bundle's key derivations (2^31-1 of them held the caller for
        // minutes), a PEM file of megabytes
        {"PKCS#12, MAC count 2^31-1", Format::Certificate,
         [](const Frame&) { return Inputs{certificatePair().pkcs12WithCounts("heslo", {2147483647, 0, 0, false})}; }, true},
        {"PKCS#12, contents count 2^31-1", Format::Certificate,
         [](const Frame&) { return Inputs{certificatePair().pkcs12WithCounts("heslo", {0, 2147483647, 0, false})}; }, true},
        {"PKCS#12, key count 2^31-1 (PKCS#12 PBE)", Format::Certificate,
         [](const Frame&) { return Inputs{certificatePair().pkcs12WithCounts("heslo", {0, 0, 2147483647, true})}; }, true},
        {"PKCS#12, real counts", Format::Certificate,
         [](const Frame&) { return Inputs{certificatePair().pkcs12WithCounts("heslo", {2048, 2048, 2048, false})}; }},
        {"PEM over the bound", Format::Certificate, [](const Frame&) {
             return Inputs{certificatePair().certificatePem + repeat(certificatePair().certificatePem, 2000) +
                           certificatePair().privateKeyPem};
         }, true},
        {"PKCS#12 cut at every 64th byte", Format::Certificate, [](const Frame&) {
             const QByteArray x = certificatePair().pkcs12WithCounts("heslo", {2048, 2048, 2048, false});
             Inputs out;
             for (qsizetype i = 1; i < x.size(); i += 64) out << x.left(i);
             return out;
         }, true},
        // SQL scripts
        {"one huge line", Format::Script, [](const Frame&) { return Inputs{"select 1 from rdb$database" + QByteArray(1024 * 1024, ' ') + ";"}; }},
        {"many lines", Format::Script, [](const Frame&) { return Inputs{repeat("\r", 100000) + repeat("\n", 100000)}; }},
        {"a literal never closed", Format::Script, [](const Frame&) { return Inputs{"insert into T values ('" + repeat("text;\n", 20000)}; }},
        {"a comment never closed", Format::Script, [](const Frame&) { return Inputs{"/* " + repeat("-- ' \" */* /*\r\n", 10000)}; }},
        {"encoding that lies", Format::Script,
         [](const Frame&) { return Inputs{"\xEF\xBB\xBFselect '\xC0\xAF\xFF' from x;\n", repeat(QByteArray("\0\xFF\xFE\n", 4), 20000)}; }},
        // ZIP
        {"many members", Format::Zip, [](const Frame&) { return Inputs{QByteArray("members:5000")}; }},
        {"lying sizes", Format::Zip, [](const Frame&) { return Inputs{QByteArray("lying")}; }},
        {"truncation", Format::Zip, [](const Frame&) { return Inputs{QByteArray("cuts")}; }, true},
    };
    return all;
}

// --- The readers --------------------------------------------------------------------------

// What a reader made of one input: a summary of what it read (its end is the caller's
// check); raises for a refusal.
using Read = std::function<QString(const QByteArray& input, const QString& dir)>;

struct Reader {
    const char* name;
    Format format;
    Frame frame;
    Read read;
    int memoryFactor;  // the memory a reader may take, as a multiple of its input
    // What the reader gives for a file it refuses, when it refuses by a result rather
    // than by raising (the envelope's version: "neznámá verze").
    const char* refusedAs = nullptr;
    // It takes text already decoded (the encoding shapes do not apply).
    bool decodedText = false;
    // No input of the table is a correct read for it (a token answer that no provider
    // signed): each must be refused.
    bool refusesAll = false;
    // Makes what the reader works on in the case's folder (its database), in a child of
    // its own before the case, so that the parent never starts the database engine and
    // the case's budget holds the reading only.
    std::function<void(const QString& dir)> prepare = nullptr;
    // Processor time the budget allows for each input (a reader that stores into a
    // database also pays the engine's work for each).
    int cpuPerInputMs = 20;
    // The fixed part of the memory budget (a database reader holds the engine's cache).
    long baseKb = 48 * 1024;
};

QString writeInput(const QString& dir, const QByteArray& input, const QString& name = QStringLiteral("vstup.xml")) {
    const QString p = dir + QLatin1Char('/') + name;
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(input) != input.size())
        throw std::runtime_error("the input cannot be written");
    return p;
}

QString textOf(const QDomDocument& d) { return d.documentElement().tagName() + QLatin1Char(' ') + d.documentElement().text().left(64); }

const Frame kReport{"<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok></sekce1>\n<sekce2>",
                    "</sekce2></F_ODP_PROD>\n",
                    "<odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu><bilanceSeq><mnozstviOdpadu>"
                    "<celkem>1.5</celkem></mnozstviOdpadu></bilanceSeq></odpadSeq>"};
const Frame kEnvelope{"<F_ODPHLAS_S><popis mzp_verze=\"MZP_ODPADY_2011_A_S\"/><obsah>", "</obsah></F_ODPHLAS_S>",
                      "<radek cislo=\"1\">200301;1,5</radek>"};
const Frame kSoap{"<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>", "</s:Body></s:Envelope>",
                  "<Odpoved><Stav>OK</Stav></Odpoved>"};
const Frame kSepno{"<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                   "<InfoResponse xmlns=\"http://tempuri.org/\"><InfoResult>",
                   "</InfoResult></InfoResponse></s:Body></s:Envelope>",
                   "<Stav>OK</Stav>"};
const Frame kTemplate{"<Report Title=\"Zkouška\">", "</Report>", "<Variable Name=\"A\" Value=\"1\"/>"};
const Frame kTemplateVersion{"<Report><Verze>3</Verze><Page Name=\"P\">", "</Page></Report>",
                             "<Band Name=\"B\" Kind=\"MasterData\" Height=\"20\"/>"};
const Frame kTranslations{"<Localization><S Name=\"Default\">", "</S></Localization>",
                          "<E Text=\"Rok\"><ENG Text=\"Year\"/></E>"};
// A login message as another program of the user writes it (the frame's normal content).
const Frame kLogin{{}, {},
                   "4711\x14" "AT-token\x14" "RT-token\x14" "jnovak\x14" "Jan Nov\xc3\xa1k\x14" "01.03.2026 08:00:00\x14"
                   "02.03.2026 11:00:00\x14" "LT2"};
const Frame kGpx{"<gpx><rte>", "</rte></gpx>", "<rtept lat=\"50\" lon=\"14\"><name>Bod</name></rtept>"};

QString soapRead(const QByteArray& in, int how) {
    // Every answer passes the one check; the readers read what it passed.
    QString error;
    const std::optional<TSoapAnswer> checked = TSoapAnswer::Check(in, TSoapClient::DefaultMaxAnswerBytes, &error);
    bool ok = bool(checked);
    if (ok && how == 1) {
        QDomDocument d;
        ok = TSoapClient::ReadAnswer(*checked, d, &error);
    }
    if (ok && how == 2) {
        int elements = 0;
        ok = TSoapClient::ReadAnswerBody(*checked, [&](QXmlStreamReader& r, QString&) {
            while (!r.atEnd() && !(r.isEndElement() && r.name() == u"Body")) {
                r.readNext();
                if (r.isStartElement()) ++elements;
            }
            return !r.hasError();
        }, &error);
    }
    if (!ok) throw DAerror::Exception(error);
    return QStringLiteral("odpověď přečtena");
}

QByteArray zipOf(const std::function<void(zip_t*)>& fill);
void addMember(zip_t* z, const QByteArray& name, const QByteArray& data);

// --- Readers that work on a database of the case -----------------------------------------

const QString kDbParams[] = {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password="),
                             QStringLiteral("lc_ctype=WIN1250")};

// The case's database (built by the reader's prepare), attached once in the case's child.
db::Database& caseDatabase(const QString& file) {
    static std::unique_ptr<db::Database> d;
    if (!d) {
        d = std::make_unique<db::Database>();
        d->setDatabaseName(file);
        d->setParams({kDbParams[0], kDbParams[1], kDbParams[2]});
        d->open();
    }
    return *d;
}

// Every row of every table of the database, as text: what a refused import must leave
// exactly as it was.
QString contentOf(db::Database& d) {
    db::Transaction t(&d);
    t.start();
    db::Query q(&t);
    q.setSql(QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                            "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null order by 1"));
    q.execQuery();
    QStringList tables;
    for (; !q.eof(); q.next()) tables << q.asString(0);
    q.close();
    QStringList out;
    for (const QString& table : tables) {
        q.setSql(QStringLiteral("select * from \"%1\"").arg(table));
        q.execQuery();
        QStringList rows;
        for (; !q.eof(); q.next()) {
            QStringList row;
            for (int i = 0; i < q.fieldCount(); ++i) row << (q.isNull(i) ? QStringLiteral("<null>") : q.asString(i));
            rows << row.join(u'|');
        }
        q.close();
        rows.sort();
        out << table + QLatin1Char(':') + rows.join(u';');
    }
    t.commit();
    return out.join(u'\n');
}

// Every box of the framework's box routines, remembered and answered with OK, while it lives.
struct CaughtBoxes {
    CaughtBoxes() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            texts << t;
            return RIdiro::IDOK;
        };
    }
    ~CaughtBoxes() { RIdiro::DA_MessageBoxHook = nullptr; }
    QString all() const { return texts.isEmpty() ? QStringLiteral("(no message)") : texts.join(QStringLiteral(" | ")); }
    QStringList texts;
};

// A production report for the import: the reporter and its establishment before the
// wastes, a partner that the wastes' lines name after them.
const Frame kImport{
    "<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok>"
    "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma s.r.o.</nazev><ic>4711</ic></pravnickaOsoba>"
    "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
    "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><psc>11000</psc>"
    "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
    "<provozovna><nazev>Dílna</nazev><icz><icz>CZA00001</icz></icz></provozovna></sekce1>\n<sekce2>",
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>1234</ic><nazev>Svoz a.s.</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq></sekce2></F_ODP_PROD>\n",
    "<odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
    "<bilanceSeq><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
    "<mnozstviOdpadu><celkem>12.5</celkem></mnozstviOdpadu><partnerIndex>1</partnerIndex></bilanceSeq></odpadSeq>"};

// The import of a report into the product database: the recognition, then the import.
// A refusal (raised, or a false with its box) must leave every row as it was.
QString importRead(const QByteArray& in, const QString& dir) {
    db::Database& d = caseDatabase(dir + QStringLiteral("/dbtlm.fdb"));
    static const bool started = [&d] {
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [&d](db::Database*& x) { x = &d; }, [](QString& u) { u = QStringLiteral("novak"); });
        return true;
    }();
    (void)started;
    const QString before = contentOf(d);
    const QString file = writeInput(dir, in);
    CaughtBoxes boxes;
    QString refusal;
    try {
        TDS2012::GetHlaseniType(file);
        TDS2012_prod ds(file, &d, QString(), nullptr);
        if (ds.ImportData(&d, nullptr)) {
            // A report it takes stores its reporter at least: the comparison sees the rows.
            if (contentOf(d) == before) return QStringLiteral("DATABASE UNCHANGED by an import that succeeded");
            return QStringLiteral("importováno");
        }
        refusal = boxes.all();
    } catch (const std::exception& e) {
        refusal = DAerror::DA_ExceptionMessage(e);
    }
    if (contentOf(d) != before) return QStringLiteral("DATABASE CHANGED by a refused import: ") + refusal;
    throw DAerror::Exception(refusal);
}

// Halvern's run of an update script on a database of one table: the file read line by
// line, its statements run; a failed run says why in its boxes.
QString scriptRun(const QByteArray& in, const QString& dir) {
    struct QuietHost : uUpg::TUpgHost {
        void p_OpenLog(const QString&) override {}
    };
    static QuietHost host;
    db::Database& d = caseDatabase(dir + QStringLiteral("/aktualizace.fdb"));
    uUpg::Upg_SetHost(&host);
    uUpg::Upg_SetDatabase(&d);
    uUpg::Upg_SetScriptDir(dir);
    uUpg::Upg_SetLogDir(dir + QStringLiteral("/protokol/"));
    writeInput(dir, in, QStringLiteral("skript.sql"));
    CaughtBoxes boxes;
    if (uUpg::Upg_RunScript(QStringLiteral("skript.sql"), QStringLiteral("1.0.0_1.0.1"))) return QStringLiteral("skript proveden");
    throw DAerror::Exception(boxes.all());
}

// --- The SOAP clients' body readers on the whole road of an answer ----------------------

// A local HTTPS double (127.0.0.1) that answers every request with the case's input; made
// in the case's child, where its thread runs.
struct AnswerServer {
    AnswerServer() : server(net::testing::HttpServer::Options::https(ca)) {
        server.setHandler([this](const net::testing::ServerRequest&) {
            net::testing::ServerResponse r;
            r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
            std::lock_guard<std::mutex> g(lock);
            r.body = answer;
            return r;
        });
        HttpClasses::HttpSettings().CaPem = ca.certificatePem();
    }
    QString answering(const QByteArray& body) {
        std::lock_guard<std::mutex> g(lock);
        answer = body;
        return QString::fromStdString(server.url("/sluzba"));
    }
    net::testing::TestCa ca;
    net::testing::HttpServer server;
    std::mutex lock;
    QByteArray answer;
};

AnswerServer& answerServer() {
    static AnswerServer* s = new AnswerServer;  // lives until the child ends
    return *s;
}

const QByteArray kEnvelopeHead = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
const QByteArray kEnvelopeTail = "</s:Body></s:Envelope>";

const Frame kPortalList{kEnvelopeHead + "<findByFilterResponse><hlaseniResultList><celkovyPocet>1</celkovyPocet><hlaseniList>",
                        "</hlaseniList></hlaseniResultList></findByFilterResponse>" + kEnvelopeTail,
                        "<hlaseni><cisloDokumentu>123</cisloDokumentu><stavDokumentu>PODANO</stavDokumentu>"
                        "<datumPodaniSpravniRad>2024-02-10T10:00:00Z</datumPodaniSpravniRad>"
                        "<procesZpracovaniSeznam><procesZpracovani><procesId>1</procesId><stavHlaseni>OK</stavHlaseni>"
                        "</procesZpracovani></procesZpracovaniSeznam><ohlasovanyRok>2023</ohlasovanyRok></hlaseni>"};
const Frame kPortalDetail{kEnvelopeHead + "<getHlaseniDetailResponse><hlaseniDetail><cisloDokumentu>123</cisloDokumentu>"
                          "<fileReferenceList>",
                          "</fileReferenceList></hlaseniDetail></getHlaseniDetailResponse>" + kEnvelopeTail,
                          "<fileReference><uuidDokumentu>u1</uuidDokumentu><kategorieDokumentu>XML_DATA</kategorieDokumentu>"
                          "</fileReference>"};
const Frame kWreckBrands{kEnvelopeHead + "<ns:CiselnikZnacekResponse xmlns:ns=\"urn:autovraky\"><return><znacky>",
                         "</znacky><serviceStatus><item><statusCode>0</statusCode><statusDesc>OK</statusDesc></item>"
                         "</serviceStatus></return></ns:CiselnikZnacekResponse>" + kEnvelopeTail,
                         "<item><kod>1</kod><nazev>Škoda</nazev><datum>1.1.2020</datum><zobraz>1</zobraz>"
                         "<cetnost>5</cetnost></item>"};

// The memory of a service's reader that gets its answer from the double: the answer's
// budget and the copies of the answer on its way (the double's, what it sends, the body the
// transport receives while it grows).
constexpr int kServiceAnswerFactor = int(TSoapClient::AnswerBudgetMultiple) + 4;

QString portalList(const QByteArray& in, const QString&) {
    uIspopSoap::THttpRio rio;
    rio.TimeoutMs = 60000;
    uIspopSoap::THlaseniListService s(rio, answerServer().answering(in));
    const auto r = s.findByFilter(uIspopSoap::hlaseniFilterDto{});
    return r ? QStringLiteral("%1 hlášení").arg(r->hlaseniList.size()) : QStringLiteral("bez výsledku");
}

QString portalDetail(const QByteArray& in, const QString&) {
    uIspopSoap::THttpRio rio;
    rio.TimeoutMs = 60000;
    uIspopSoap::THlaseniDetailService s(rio, answerServer().answering(in));
    const auto r = s.getHlaseniDetail(QStringLiteral("123"));
    return r ? QStringLiteral("%1 souborů").arg(r->fileReferenceList.size()) : QStringLiteral("bez výsledku");
}

QString wreckBrands(const QByteArray& in, const QString&) {
    auto soap = std::make_shared<TSoapClient>();
    soap->URL = answerServer().answering(in);
    soap->Settings.tls.caPem = answerServer().ca.certificatePem();
    TMaisohPort port(soap, QStringLiteral("https://test.autovraky.example.cz/autovrak/service/v6/"));
    const auto r = port.CiselnikZnacek(QStringLiteral("jmeno"), QStringLiteral("heslo"), QStringLiteral("1.1.2020"));
    return r ? QStringLiteral("%1 značek").arg(r->znacky.size()) : QStringLiteral("bez výsledku");
}

// --- The 2008-2011 reports' fixed-width text tables ------------------------------------

QByteArray firmLine() {
    return obalka::radek(2, {{"FIR_KOD", "00012345"}, {"FIR_ZUJ", "599999"}, {"FIR_PRO", "0"}, {"FIR_TYP", "1"},
                        {"FIR_NAZEV", "Alfa s.r.o."}, {"FIR_ULICE", "Dlouhá 12"}, {"FIR_OBEC", "Trojanovice"},
                        {"FIR_PSC", "74401"}, {"FIR_POCET", "2"}, {"FIR_PROCENT", "035"}});
}

QByteArray wasteLine() {
    return obalka::radek(4, {{"ODP_EVIDKOD", "00012345"}, {"ODP_EVIDZUJ", "599999"}, {"ODP_EVIDPRO", "0"}, {"ODP_ROK", "2009"},
                        {"ODP_KOD", "200301"}, {"ODP_KTG", "O"}, {"ODP_MNPLUS", "12.5"}, {"ODP_ZPNAKL", "A00"}});
}

const Frame kFirms{{}, {}, firmLine()};
const Frame kWastes{{}, {}, wasteLine()};

// The envelope of 2009 of one producer, its archive holding the files given; the
// reader prepares it (the archive unpacked into its work folder) and reads its tables.
QString textTablesRead(const QList<std::pair<QString, QByteArray>>& files, const QString& dir) {
    const QByteArray archive = zipOf([&](zip_t* z) {
        for (const auto& [name, data] : files) addMember(z, name.toUtf8(), data);
    });
    const QByteArray envelope =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<f_odphlas_s><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
        "<popis mzp_datum=\"2010-02-15\" mzp_verze=\"MZP_ODPADY_2009_A_S\" mzp_orp=\"2102\" mzp_zdroj=\"2102\" "
        "mzp_res=\"RES\" mzp_jmeno=\"Jana\" mzp_prijmeni=\"Nová\" mzp_tel=\"601222333\" mzp_email=\"jana@firma.cz\">"
        "<ohlasovatel><MZP_KOD>ODP-20-383-2001</MZP_KOD><mzp_ic>00012345</mzp_ic><mzp_iczuj>599999</mzp_iczuj>"
        "<mzp_provoz>0</mzp_provoz><mzp_nazev>Alfa</mzp_nazev><mzp_rok>2009</mzp_rok></ohlasovatel></popis>"
        "<obsah>\n<soubor>hlaseni.zip</soubor><data>" + archive.toBase64() + "</data></obsah></f_odphlas_s>\n";
    CaughtBoxes boxes;
    TCteckaHlaseni2012 r(writeInput(dir, envelope), QString(), TDSFormat::frmtPdf, true);
    if (!r.p_PripravSoubor() || !r.p_NactiTextoveSoubory()) throw DAerror::Exception(boxes.all());
    if (!boxes.texts.isEmpty()) throw DAerror::Exception(boxes.all());
    return QStringLiteral("%1 firem, %2 odpadů")
        .arg(r.dsvTblFirma ? r.dsvTblFirma->recordCount() : -1)
        .arg(r.dsvTblOdpad ? r.dsvTblOdpad->recordCount() : -1);
}

QByteArray zipOf(const std::function<void(zip_t*)>& fill) {
    QTemporaryDir d;
    const QByteArray path = QFile::encodeName(d.filePath("a.zip"));
    int err = 0;
    zip_t* z = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) throw std::runtime_error("zip_open");
    fill(z);
    if (zip_close(z) != 0) throw std::runtime_error("zip_close");
    QFile f(QString::fromLocal8Bit(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void addMember(zip_t* z, const QByteArray& name, const QByteArray& data) {
    auto* copy = static_cast<char*>(malloc(size_t(qMax<qsizetype>(1, data.size()))));
    memcpy(copy, data.constData(), size_t(data.size()));
    zip_source_t* s = zip_source_buffer(z, copy, zip_uint64_t(data.size()), 1);
    zip_file_add(z, name.constData(), s, ZIP_FL_OVERWRITE);
}

// The archives of the ZIP shapes, made here (the shapes name them).
Inputs zipInputs(const QByteArray& what) {
    if (what.startsWith("members:")) {
        const int n = what.mid(8).toInt();
        return {zipOf([&](zip_t* z) {
            for (int i = 0; i < n; ++i) addMember(z, "m" + QByteArray::number(i) + ".txt", "x");
        })};
    }
    const QByteArray good = zipOf([](zip_t* z) {
        addMember(z, "hlaseni.xml", repeat("<odpadSeq/>", 2000));
        addMember(z, "priloha.txt", "text");
    });
    Inputs out;
    if (what == "cuts") {
        for (qsizetype i = 1; i < good.size(); i += qMax<qsizetype>(1, good.size() / 60)) out << good.left(i);
        return out;
    }
    // Every 4-byte field of the headers set to a huge value in turn: sizes, offsets, counts.
    for (qsizetype i = 0; i + 4 <= good.size(); ++i) {
        QByteArray b = good;
        b[i] = '\xFF';
        b[i + 1] = '\xFF';
        b[i + 2] = '\xFF';
        b[i + 3] = '\x7F';
        out << b;
    }
    return out;
}

const QList<Reader>& readers() {
    static const QList<Reader> all = {
        {"loader: check", Format::Xml, kReport,
         [](const QByteArray& in, const QString& dir) {
             DAXmlSoubor::Zkontroluj(writeInput(dir, in));
             return QStringLiteral("zkontrolováno");
         }, 8},
        {"loader: document", Format::Xml, kReport,
         [](const QByteArray& in, const QString& dir) { return textOf(DAXmlSoubor::Nacti(writeInput(dir, in))); }, 200},
        {"loader: head without the lists", Format::Xml, kReport,
         [](const QByteArray& in, const QString& dir) {
             DAXmlSoubor::TVolby v;
             v.Vynechat = QStringList{QStringLiteral("sekce2/odpadSeq")};
             return textOf(DAXmlSoubor::Nacti(writeInput(dir, in), v));
         }, 200},
        {"loader: walk", Format::Xml, kReport,
         [](const QByteArray& in, const QString& dir) {
             int n = 0;
             DAXmlSoubor::Projdi(writeInput(dir, in), {QStringLiteral("sekce2/odpadSeq")}, [&](int, const QDomElement&) {
                 ++n;
                 return true;
             });
             return QStringLiteral("%1 prvků").arg(n);
         }, 200},
        {"type recognition", Format::Xml, kReport,
         [](const QByteArray& in, const QString& dir) {
             return QStringLiteral("typ %1").arg(int(TDS2012::GetHlaseniType(writeInput(dir, in))));
         }, 8},
        // A form that walks no list binds the whole file as its head.
        {"reader: load", Format::Xml, kReport,
         [](const QByteArray& in, const QString& dir) { return textOf(DA_LoadXmlHead(writeInput(dir, in), {})); }, 200},
        {"envelope 2008-2011", Format::Xml, kEnvelope,
         [](const QByteArray& in, const QString& dir) {
             return TXmlObalka::GetPopisVerze(TXmlObalka::GetVerzeObalky(writeInput(dir, in)));
         }, 200, "neznámá verze"},
        {"SOAP answer check", Format::Xml, kSoap, [](const QByteArray& in, const QString&) { return soapRead(in, 0); }, 8},
        // The readers of answers within the client's budget of an answer (the input is shared).
        {"SOAP answer document", Format::Xml, kSoap, [](const QByteArray& in, const QString&) { return soapRead(in, 1); },
         int(TSoapClient::AnswerBudgetMultiple)},
        {"SOAP answer body stream", Format::Xml, kSoap, [](const QByteArray& in, const QString&) { return soapRead(in, 2); }, 8},
        // Judged by the template loader's own budget (ReportTemplate.h) over the program's own.
        {"report template", Format::Xml, kTemplate,
         [](const QByteArray& in, const QString&) {
             report::Report r;
             report::loadTemplate(r, in);
             return r.Title;
         }, int(report::kTemplateBytesPerFileByte), nullptr, false, false, nullptr, 20,
         48 * 1024 + long(report::kTemplateBudgetConstant / 1024)},
        {"report template version (printing service)", Format::Xml, kTemplateVersion,
         [](const QByteArray& in, const QString& dir) {
             QString refusal;
             const int version = TFastReportTisk::TemplateVersion(writeInput(dir, in), &refusal);
             if (!refusal.isEmpty()) throw DAerror::Exception(refusal);
             return QStringLiteral("verze %1").arg(version);
         }, 8},
        {"report translations (printing service)", Format::Xml, kTranslations,
         [](const QByteArray& in, const QString& dir) {
             TLocalization l(writeInput(dir, in));
             if (!l.Loaded()) throw DAerror::Exception(l.Refusal());
             l.p_PrepareLocalization(QStringLiteral("rep"), laENG, lpStandard);
             return l.p_Localization(QStringLiteral("Rok"));
         }, 200},
        {"GPX route", Format::Xml, kGpx,
         [](const QByteArray& in, const QString&) {
             return QStringLiteral("%1 bodů").arg(TMapFunc::p_FillFieldOfRoutePoints(QString::fromUtf8(in)).size());
         }, 200, nullptr, true},
        {"SEPNO answer", Format::Xml, kSepno,
         [](const QByteArray& in, const QString&) {
             QString chyba;
             const TSepnoZpravaPtr z = SepnoPrectiOdpoved(QStringLiteral("Info"), in, &chyba);
             if (!z) throw DAerror::Exception(chyba);
             return QStringLiteral("zpráva přečtena");
         }, int(TSoapClient::AnswerBudgetMultiple)},
        {"JSON answer (REST clients)", Format::Json, {},
         [](const QByteArray& in, const QString&) {
             return clJsonSerializerBase::ValueText(clJsonSerializerBase::ParseJson(in)).left(40);
         }, 40},
        // The parse (within its budget of 16 bytes a character it takes 2 to 7), the lists and
        // the saved text: 12 times the file.
        {"registry store", Format::Reg, {},
         [](const QByteArray& in, const QString&) {
             const registry::RegistryFile f = registry::RegistryFile::parse(in, QStringLiteral("HKEY_CURRENT_USER"));
             const QStringList keys = f.subKeyNames(QStringLiteral("Software"));
             const QStringList values = f.valueNames(QStringLiteral("Software"));
             return QStringLiteral("%1 klíčů, %2 hodnot, %3").arg(keys.size()).arg(values.size()).arg(f.serialize().size());
         }, 12, nullptr, false, false, nullptr, 20, 16 * 1024},
        {"login message (another program of the user)", Format::Login, kLogin,
         [](const QByteArray& in, const QString&) {
             DAcrzp::TDACrzp crzp;
             crzp.HandleWndProcLogin(QString::fromUtf8(in));
             if (crzp.TokenConnections().isEmpty()) return QStringLiteral("bez přihlášení");
             const DAcrzp::TTokenConnection& e = crzp.TokenConnections().first();
             return QStringLiteral("%1 %2 %3").arg(e.Ico).arg(e.UserAttributes.Login.left(20)).arg(e.TokenInfo.AccessToken.size());
         }, 8, nullptr, false, false, nullptr, 20, 16 * 1024},
        {"stored list of logins", Format::LoginList, kLogin,
         [](const QByteArray& in, const QString&) {
             DAcrzp::TDACrzp crzp;
             crzp.Deserialize(QString::fromLatin1(in));
             return QStringLiteral("%1 přihlášení").arg(crzp.TokenConnections().size());
         }, 20, nullptr, false, false, nullptr, 20, 16 * 1024},
        {"packaging statement's grid file", Format::Json, {},
         [](const QByteArray& in, const QString& dir) {
             const TObalyRVMrizka m = DS_NactiMrizkuObalu(writeInput(dir, in, QStringLiteral("mrizka.json")));
             return QStringLiteral("%1 materiálů, %2 seznamů").arg(m.Materialy.size()).arg(m.Listy.size());
         }, 40},
        {"SQL script reader", Format::Script, {},
         [](const QByteArray& in, const QString& dir) {
             DAScriptText::TDAScriptFile f(writeInput(dir, in, QStringLiteral("skript.sql")));
             if (!f.Open()) throw DAerror::Exception(f.ErrorString());
             DAScriptText::TDASqlScanner scanner;
             DAScriptText::TDAScannedLine out;
             QString line;
             qint64 chars = 0;
             int lines = 0;
             while (f.NextLine(line)) {
                 scanner.Scan(line, out);
                 chars += out.Code.size();
                 ++lines;
             }
             if (f.Failed()) throw DAerror::Exception(f.ErrorString());
             return QStringLiteral("%1 řádků, %2 znaků").arg(lines).arg(chars);
         }, 30},
        {"INI file", Format::Ini, {},
         [](const QByteArray& in, const QString& dir) {
             const QString path = writeInput(dir, in, QStringLiteral("nastaveni.ini"));
             {
                 // A settings file written long ago, as one is.
                 QFile f(path);
                 if (!f.open(QIODevice::ReadWrite) ||
                     !f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime))
                     throw std::runtime_error("the input's time cannot be set");
             }
             IniFile ini(path);
             const QStringList s = ini.sections();
             const QStringList k = s.isEmpty() ? QStringList() : ini.keys(s.first());
             const QStringList v = s.isEmpty() ? QStringList() : ini.sectionValues(s.first());
             // Every key read one by one, as a program reads its settings.
             qsizetype chars = 0;
             for (const QString& key : k) chars += ini.readString(s.first(), key, QString()).size();
             return QStringLiteral("%1 oddílů, %2 klíčů, %3 hodnot, %4 znaků, k=%5")
                 .arg(s.size())
                 .arg(k.size())
                 .arg(v.size())
                 .arg(chars)
                 .arg(ini.readString(QStringLiteral("Main"), QStringLiteral("k"), QString()).size());
         }, 30},
        {"certificate file", Format::Certificate, {},
         [](const QByteArray& in, const QString&) {
             const auto c = DAcertificate::DA_LoadCertificateData(in, QStringLiteral("heslo"));
             if (!c) throw DAerror::Exception(QStringLiteral("(bez certifikátu a bez hlášení)"));
             return QStringLiteral("%1, klíč %2").arg(c->SubjectCommonName(), c->HasPrivateKey() ? u"ano" : u"ne");
         }, 30},
        {"stored grid layout", Format::Columns, {},
         [](const QByteArray& in, const QString&) {
             return QStringLiteral("%1 sloupců").arg(AColumnStream::DecodeColumns(in).size());
         }, 30},
        {"import: the database after a refusal", Format::Xml, kImport, importRead, 200, nullptr, false, false,
         [](const QString& dir) {
             db::testing::createFixtureDatabase(dir + QStringLiteral("/dbtlm.fdb"),
                                                db::testing::splitStatements(fixtures::datasetyDbScript()));
             db::Database& d = caseDatabase(dir + QStringLiteral("/dbtlm.fdb"));
             db::Transaction t(&d);
             t.start();
             db::Query q(&t);
             q.setSql(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
             q.execQuery();
             t.commit();
         }, 400, 96 * 1024},
        {"identity provider's token answer", Format::Json, {},
         [](const QByteArray& in, const QString&) {
             // The provider is a closed port here: a token that asks for its keys is refused.
             DAcrzp::TDACrzp crzp;
             crzp.OnGetEnviAmUrl = [] { return QStringLiteral("https://127.0.0.1:9"); };
             DAcrzp::TTokenConnection e;
             crzp.ParseTokenResponse(QString::fromUtf8(in), DAcrzp::TCrzpLoginType::cltSepno, e,
                                     DAcrzp::TIdTokenCheck::Login(QStringLiteral("nonce")));
             return QStringLiteral("přihlášen %1").arg(e.UserAttributes.Sub.left(40));
         }, 60, nullptr, false, true},
        {"2008-2011 text table: firms", Format::Text, kFirms,
         [](const QByteArray& in, const QString& dir) { return textTablesRead({{QStringLiteral("firma.txt"), in}}, dir); }, 60},
        {"2008-2011 text table: wastes", Format::Text, kWastes,
         [](const QByteArray& in, const QString& dir) {
             return textTablesRead({{QStringLiteral("firma.txt"), firmLine() + "\r\n"}, {QStringLiteral("odpad.txt"), in}}, dir);
         }, 60},
        {"Halvern's script run", Format::Script, {}, scriptRun, 30, nullptr, false, false,
         [](const QString& dir) {
             db::testing::createFixtureDatabase(dir + QStringLiteral("/aktualizace.fdb"),
                                                {QStringLiteral("CREATE TABLE T (A VARCHAR(100))")});
         }, 400, 96 * 1024},
        {"portal: list of reports", Format::Xml, kPortalList, portalList, kServiceAnswerFactor, nullptr, false, false, nullptr, 60},
        {"portal: report detail", Format::Xml, kPortalDetail, portalDetail, kServiceAnswerFactor, nullptr, false, false, nullptr, 60},
        {"car-wreck register: brands", Format::Xml, kWreckBrands, wreckBrands, kServiceAnswerFactor, nullptr, false, false, nullptr, 60},
        {"ZIP unpack", Format::Zip, {},
         [](const QByteArray& in, const QString& dir) {
             const QString z = writeInput(dir, in, QStringLiteral("archiv.zip"));
             const QString out = dir + QStringLiteral("/rozbaleno");
             QDir().mkpath(out);
             QString box;
             RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString&, int) {
                 box = t;
                 return RIdiro::IDOK;
             };
             const bool ok = TDAZip::p_UnZip(z, out);
             RIdiro::DA_MessageBoxHook = nullptr;
             if (!ok) throw DAerror::Exception(box.isEmpty() ? QStringLiteral("(bez hlášení)") : box);
             return QStringLiteral("%1 souborů").arg(QDir(out).entryList(QDir::Files | QDir::NoDotAndDotDot).size());
         }, 30},
    };
    return all;
}

bool czech(const QString& s) {
    static const QString letters = QString::fromUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    for (const QChar c : s)
        if (letters.contains(c)) return true;
    return false;
}

// What is left in the case's folder besides the inputs (a reader that writes leaves
// nothing after a refusal).
QStringList leftBehind(const QString& dir) {
    QStringList out;
    const QString unpacked = dir + QStringLiteral("/rozbaleno");
    if (QDir(unpacked).exists())
        for (const QString& e : QDir(unpacked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) out << e;
    for (const QString& e : QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (e != u"vstup.xml" && e != u"nastaveni.ini" && e != u"archiv.zip" && e != u"skript.sql" && e != u"rozbaleno" &&
            e != u"dbtlm.fdb" && e != u"aktualizace.fdb" && e != u"protokol" && e != u"mrizka.json")
            out << e;
    return out;
}

struct Case {
    int reader, shape;
};

std::vector<Case> cases() {
    std::vector<Case> out;
    for (int r = 0; r < readers().size(); ++r)
        for (int s = 0; s < shapes().size(); ++s)
            if (readers()[r].format == shapes()[s].format &&
                (shapes()[s].readers.empty() ||
                 std::find(shapes()[s].readers.begin(), shapes()[s].readers.end(), readers()[r].name) !=
                     shapes()[s].readers.end()) &&
                !(readers()[r].decodedText && QByteArray(shapes()[s].name).startsWith("encoding")))
                out.push_back({r, s});
    return out;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    QString n = QString::fromUtf8(readers()[info.param.reader].name) + QLatin1Char('_') +
                QString::fromUtf8(shapes()[info.param.shape].name);
    QString out;
    bool up = true;
    for (const QChar c : n) {
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            out += up ? c.toUpper() : c;
            up = false;
        } else {
            up = true;
        }
    }
    return out.toStdString();
}

class Hostile : public ::testing::TestWithParam<Case> {};

TEST_P(Hostile, EndsReadOrRefusedInCzechWithinItsBudget) {
    const Reader& reader = readers()[GetParam().reader];
    const Shape& shape = shapes()[GetParam().shape];
    const Inputs inputs = shape.format == Format::Zip ? zipInputs(shape.make(reader.frame).value(0))
                                                      : shape.make(reader.frame);
    ASSERT_FALSE(inputs.isEmpty());
    qsizetype largest = 0;
    for (const QByteArray& in : inputs) largest = qMax(largest, in.size());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The budget: a fixed part for the program's own work and a part that grows with the
    // input (linear; a quadratic cost on a hundred kB is far past it).
    // Under AddressSanitizer the budgets of memory and processor time are wider (ChildRun.h).
    constexpr long kSanitizerFactor = nerta::testing::kSanitizerAllowance;
    if (reader.prepare) {
        const nerta::testing::ChildResult p = nerta::testing::runInChild(
            [&](QString&) {
                reader.prepare(dir.path());
                return 0;
            },
            120000);
        ASSERT_TRUE(p.exited && p.code == 0) << "prepare: " << p.describe().toStdString();
    }
    const long budgetKb = (reader.baseKb + long(largest / 1024) * reader.memoryFactor) * kSanitizerFactor;
    const qint64 budgetCpuMs =
        (1500 + qint64(largest / 1024) * 5 + qint64(inputs.size()) * reader.cpuPerInputMs) * kSanitizerFactor;
    const nerta::testing::ChildResult r = nerta::testing::runInChild(
        [&](QString& said) {
            int read = 0, refused = 0;
            QStringList notes;
            for (const QByteArray& in : inputs) {
                try {
                    const QString what = reader.read(in, dir.path());
                    if (reader.refusedAs && what == QString::fromUtf8(reader.refusedAs)) {
                        ++refused;
                        if (inputs.size() == 1) notes << QStringLiteral("refused as: ") + what;
                        continue;
                    }
                    ++read;
                    if (what.contains(QLatin1String("PODVRH")) || what.contains(QLatin1String("root:")))
                        notes << QStringLiteral("entity expanded: ") + what.left(80);
                    if (what.startsWith(QLatin1String("DATABASE "))) notes << what.left(200);
                    if (inputs.size() == 1) notes << QStringLiteral("read: ") + what.left(120);
                } catch (const std::exception& e) {
                    ++refused;
                    const QString m = dynamic_cast<const DAerror::Exception*>(&e)
                                          ? static_cast<const DAerror::Exception&>(e).message()
                                      : dynamic_cast<const report::Error*>(&e)
                                          ? static_cast<const report::Error&>(e).fullText()
                                          : QString::fromUtf8(e.what());
                    if (!czech(m)) notes << QStringLiteral("not Czech: ") + m.left(200);
                    else if (inputs.size() == 1 || notes.size() < 1) notes << QStringLiteral("refused: ") + m.left(200);
                    const QStringList left = leftBehind(dir.path());
                    if (!left.isEmpty()) notes << QStringLiteral("left behind: ") + left.join(u',');
                    // The next input starts from a clean folder.
                    QDir(dir.path() + QStringLiteral("/rozbaleno")).removeRecursively();
                }
                QDir(dir.path() + QStringLiteral("/rozbaleno")).removeRecursively();
            }
            said = QStringLiteral("%1 read, %2 refused; %3").arg(read).arg(refused).arg(notes.join(QStringLiteral(" | ")));
            if (notes.join(u' ').contains(QLatin1String("not Czech")) || notes.join(u' ').contains(QLatin1String("left behind")) ||
                notes.join(u' ').contains(QLatin1String("entity expanded")) ||
                notes.join(u' ').contains(QLatin1String("DATABASE ")))
                return 2;
            if ((shape.mustRefuse || reader.refusesAll) && read > 0) return 3;
            return 0;
        },
        120000);
    const QString outcome = r.timedOut ? QStringLiteral("HANG") : r.signal ? QStringLiteral("CRASH %1").arg(r.signal)
                            : r.code == 0 ? QStringLiteral("ok")
                                          : QStringLiteral("FAULT %1").arg(r.code);
    printf("hostile: %s | %s | %s | %ld kB (budget %ld) | %lld ms cpu (budget %lld) | %s\n", reader.name, shape.name,
           qPrintable(outcome), r.grownKb, budgetKb, qlonglong(r.cpuMs), qlonglong(budgetCpuMs), qPrintable(r.said.left(300)));
    fflush(stdout);
    EXPECT_TRUE(r.exited) << r.describe().toStdString();
    EXPECT_EQ(r.code, 0) << r.describe().toStdString();
    EXPECT_LE(r.grownKb, budgetKb) << r.describe().toStdString();
    EXPECT_LE(r.cpuMs, budgetCpuMs) << r.describe().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, Hostile, ::testing::ValuesIn(cases()), caseName);

// The budgets above read the child's growth: what the body holds at its peak, not what it
// took and gave back. Blocks freed at once must not add up (under AddressSanitizer the
// resident size keeps them in its quarantine, so the figure there is the heap's peak).
TEST(ChildGrowth, IsWhatTheBodyHoldsAtItsPeakNotWhatItTookAndGaveBack) {
    const nerta::testing::ChildResult r = nerta::testing::runInChild([](QString& said) {
        constexpr size_t kBig = size_t(64) << 20, kSmall = size_t(1) << 20;
        // Every page written through a volatile pointer, so that no write is left out.
        const auto take = [](size_t size) {
            volatile char* b = static_cast<volatile char*>(malloc(size));
            if (b)
                for (size_t at = 0; at < size; at += 4096) b[at] = 1;
            return b;
        };
        volatile char* big = take(kBig);
        if (!big) return 1;
        free(const_cast<char*>(big));
        // 256 MB taken and given back one megabyte at a time.
        for (int i = 0; i < 256; ++i) {
            volatile char* b = take(kSmall);
            if (!b) return 1;
            free(const_cast<char*>(b));
        }
        said = QStringLiteral("done");
        return 0;
    });
    ASSERT_TRUE(r.exited && r.code == 0) << r.describe().toStdString();
    EXPECT_GE(r.grownKb, 60 * 1024) << r.describe().toStdString();
    EXPECT_LE(r.grownKb, 100 * 1024) << r.describe().toStdString();
}

}  // namespace
