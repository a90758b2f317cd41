// xmlguard: a cheap scan of the bytes of an XML text written elsewhere that bounds the work
// of one tag before an XML parser sees it. Qt's stream reader checks every attribute of a
// start tag against all those before it, so one element with N attributes costs N²: 40,000
// attributes (400 KB) take seconds, a megabyte minutes. The scan counts the attributes of
// each start tag and the length of each tag as the bytes pass, and stops at the first tag
// over a limit, before the parser has the whole of it. A reader that processes namespaces
// looks every prefixed name up among all the declarations in scope, so a text that keeps
// thousands of them open makes every name slow: the scan also counts the namespace
// declarations (xmlns, xmlns:p) in scope of each start tag and stops at the first tag
// that would have more than maxNamespaces of them.
//
//   xmlguard::TagScanner scan;                    // the default limits below
//   if (!scan.feed(bytes.constData(), bytes.size()) || !scan.finish())
//       refuse(xmlguard::describe(scan.finding()));  // Czech, the place in .line/.column
//
//   QFile f(path); f.open(QIODevice::ReadOnly);
//   xmlguard::GuardedDevice g(&f);                // what a parser reads, scanned as it passes
//   QXmlStreamReader r(&g); ...                   // at a fault the device reads nothing more:
//   if (g.scanner().failed()) ...                 // the parser stops short, the finding says why
//
// What the scan knows of XML: comments, CDATA sections and processing instructions are
// skipped to their ends (a '<' or '=' inside them is not a tag); quotes in a start tag are
// followed (a '>' inside an attribute value does not end it); an attribute is counted by
// its '='. Markup declarations (<!DOCTYPE …>, its internal subset) count as one tag.
//
// The encoding is read as the parser reads it: a byte order mark or the first '<' decides
// between single bytes, UTF-16 and UTF-32; the declaration (<?xml … encoding="…"?>) must
// then name an encoding of that kind which the scan can follow: UTF-8, US-ASCII,
// ISO-8859-x, Windows-125x for single bytes, UTF-16 or UTF-32 for the wider ones. Any other
// (EBCDIC, UTF-7, the stateful Asian ones) or one of the other kind is a fault: a text that
// lies about its encoding could otherwise show the parser tags the scan did not see. UTF-16
// and UTF-32 texts are scanned in both byte orders, as the parser may switch to either.
//
// The scan holds a few bytes of state, whatever the size of the text (the declarations in
// scope as one count for each open element that declares some: at most maxNamespaces
// entries); it neither builds nor checks anything else (well-formedness stays the parser's).
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QPointer>
#include <QString>

namespace xmlguard {

// No edition of the data standard, no SOAP answer of the services puts more than a
// handful of attributes on an element, nor a tag longer than a line or two.
constexpr int kMaxAttributes = 256;
constexpr qint64 kMaxTagBytes = 64 * 1024;
// The data standard declares a handful of namespaces, the transport exchange a dozen.
constexpr int kMaxNamespaces = 256;

enum class Fault {
    None,
    TooManyAttributes,  // a start tag with more than maxAttributes attributes
    TagTooLong,         // a tag (start, end, markup declaration) longer than maxTagBytes
    UnknownEncoding,    // the declaration names an encoding the scan cannot follow
    EncodingMismatch,   // the declaration names an encoding of another width than the bytes
    TooManyNamespaces,  // a start tag with more than maxNamespaces namespace declarations in scope
};

struct Finding {
    Fault fault = Fault::None;
    qint64 line = 0, column = 0;  // where the tag (the declaration) begins, from 1
    qint64 offset = 0;            // the byte of the text where it begins, from 0
    QString name;                 // the element's name (its start), the declared encoding
    QString written;              // for EncodingMismatch: how the bytes are written ("UTF-16")
    int maxAttributes = kMaxAttributes;
    qint64 maxTagBytes = kMaxTagBytes;
    int maxNamespaces = kMaxNamespaces;
};

// The Czech description of a fault, without the place: "značka prvku 'x' má více než 256
// atributů". Empty for Fault::None.
QString describe(const Finding& f);

class TagScanner {
  public:
    explicit TagScanner(int maxAttributes = kMaxAttributes, qint64 maxTagBytes = kMaxTagBytes,
                        int maxNamespaces = kMaxNamespaces);
    ~TagScanner();
    TagScanner(const TagScanner&) = delete;
    TagScanner& operator=(const TagScanner&) = delete;

    // The next bytes of the text; false once a fault is found (and on every call after).
    bool feed(const char* data, qsizetype size);
    // The end of the text: decides what the first bytes left open. false at a fault.
    bool finish();
    bool failed() const;
    const Finding& finding() const;

  private:
    struct State;
    State* d;
};

// The whole text at once (feed + finish).
Finding scan(QByteArrayView bytes, int maxAttributes = kMaxAttributes, qint64 maxTagBytes = kMaxTagBytes,
             int maxNamespaces = kMaxNamespaces);

// A read-only sequential device over another (open) device that hands on its bytes after
// the scanner passed them. At the first fault it hands on the bytes before the tag and
// nothing more (read then returns -1 and errorString() is the Czech description), so a
// parser over it reads what comes before and stops short of the tag.
class GuardedDevice : public QIODevice {
  public:
    explicit GuardedDevice(QIODevice* source, int maxAttributes = kMaxAttributes,
                           qint64 maxTagBytes = kMaxTagBytes, int maxNamespaces = kMaxNamespaces);
    ~GuardedDevice() override;
    bool isSequential() const override { return true; }
    bool atEnd() const override;
    qint64 bytesAvailable() const override;
    const TagScanner& scanner() const { return m_scanner; }

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QPointer<QIODevice> m_source;
    TagScanner m_scanner;
    bool m_finished = false;
    qint64 m_handed = 0;  // bytes handed on so far
};

}  // namespace xmlguard
