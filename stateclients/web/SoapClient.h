// SoapClient: the one SOAP client of the state services (the base registers, the
// reporting portal, the transport exchange).
//
//     TSoapClient soap;                       // SOAP 1.1 unless Version says otherwise
//     soap.URL = address;
//     soap.OnBeforePost = [](net::Headers& h, net::Settings&) {
//         h.push_back({"Authorization", "Bearer " + token});
//     };
//     const QByteArray envelope = soap.WriteEnvelope({}, [&](QXmlStreamWriter& w) {
//         w.writeTextElement(ns, QStringLiteral("Ico"), ico);
//     });
//     const TSoapAnswer answer = soap.Execute(envelope, QStringLiteral("urn:Operace"));
//     QDomDocument doc;
//     if (TSoapClient::ReadAnswer(answer, doc, &error))
//         ... SoapXml::ChildText(SoapXml::Body(doc), QStringLiteral("Vysledek")) ...
//
// A client speaks one SOAP version (Version): its WriteEnvelope writes the envelopes of
// that version (the prefix of the envelope's namespace, the namespaces declared on it,
// an optional header around what the body writer writes), and Execute posts only an
// envelope of that version: a request in the other one is refused before anything is
// sent. A writer without a client names the version (the static WriteEnvelope). SoapXml
// holds the element helpers of the answers: children by local name, whatever prefix the
// service chose.
//
// Execute posts the envelope over the system's HTTP transport (SOAP 1.1: text/xml with
// the SOAPAction header; SOAP 1.2: application/soap+xml with the action in the content
// type) and gives the answer envelope. The handlers see the request before it is posted
// (OnBeforeExecute, which may rewrite it), its headers and transport settings
// (OnBeforePost: a bearer token, a client certificate) and the answer as it came
// (OnAfterExecute).
//
// An answer is checked once, where it arrives: the transport reads at most the call's
// MaxAnswerBytes, and the check reads it namespace-aware, never with a document type or
// entities, whatever its encoding, at most MaxAnswerDepth elements deep, with at most 256
// attributes on a tag and 256 namespace declarations in scope of it (xmlguard), and requires
// a SOAP envelope. What the answer may take in memory is one budget, AnswerBudgetMultiple
// (32) times its size plus 4 MB (xmlguard::BuildBudget with its reserve), charged token by
// token: the check charges what a reader of the stream may keep of each (ReadAnswerBody),
// ReadAnswer each node of the document as it builds it (a document of elements with text
// takes some 16 times its answer, one of nil values, <a:Pole i:nil="true"/>, some 100
// times: such an answer is read as a stream). Over it ("obsah by v paměti zabral více než
// …") the answer is refused, or its document is not built. The document holds the
// elements, their attributes and one text for each run of text and CDATA; comments,
// instructions and white space alone are left out. What passed is a
// TSoapAnswer; ReadAnswer reads one into a document,
// ReadAnswerBody as a stream, neither checks it again. (An answer that came otherwise, a
// file or a test, gets the same check through TSoapAnswer::Check with a limit of its
// own.) A SOAP fault raises ERemotableException; an answer that is no SOAP envelope, an
// HTTP status without one, and any failure of the transport raise ESOAPHTTPException.
// The text of a status failure carries the status in parentheses, "(401)", which the
// callers' translations of refused credentials look for.
//
// The call blocks the calling thread for at most the time-outs below. While the wait
// window shows, it gets a cancel button for the call (DAwait::TDAWaitCancel); with
// WaitText set, a call on the window's thread shows the wait window itself when the
// caller did not. The transport reports its progress all through the call, so the
// window stays painted and the button answers.
#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "DAerror.h"
#include "Http.h"

class QDomDocument;
class QXmlStreamReader;
class QXmlStreamWriter;

// A SOAP fault answered by the service.
class ERemotableException : public DAerror::Exception {
  public:
    ERemotableException(const QString& pFaultCode, const QString& pMessage, const QString& pFaultDetail)
        : DAerror::Exception(pMessage), m_faultCode(pFaultCode), m_faultDetail(pFaultDetail) {}
    const QString& FaultCode() const { return m_faultCode; }
    const QString& FaultDetail() const { return m_faultDetail; }

  private:
    QString m_faultCode, m_faultDetail;
};

// A failure of the HTTP transport of a SOAP call: a refused connection, a TLS failure, a
// time-out, or an answer that is no SOAP answer. StatusCode is the HTTP status, or for a
// transport failure the transport's own error number.
class ESOAPHTTPException : public DAerror::Exception {
  public:
    ESOAPHTTPException(const QString& pMessage, int pStatusCode, net::ErrorKind pKind = net::ErrorKind::Other,
                       bool pOutcomeUnknown = false)
        : DAerror::Exception(pMessage), m_status(pStatusCode), m_kind(pKind), m_outcomeUnknown(pOutcomeUnknown) {}
    int StatusCode() const { return m_status; }
    // The transport's kind of failure (ErrorKind::Other for an answer that is no SOAP).
    net::ErrorKind Kind() const { return m_kind; }
    bool IsTimeout() const { return m_kind == net::ErrorKind::Timeout; }
    // The request may have reached the service and no readable answer came (a cancel, a
    // dropped connection, a time-out, an answer over the limit or unreadable, a server
    // error status without a SOAP answer): whether the service did it is unknown. False
    // when nothing was sent, and for an answer that refuses the request.
    bool OutcomeUnknown() const { return m_outcomeUnknown; }

  private:
    int m_status;
    net::ErrorKind m_kind;
    bool m_outcomeUnknown;
};

// What the writer of a part of an envelope writes into (the header, the body).
using TSoapWriter = std::function<void(QXmlStreamWriter& pWriter)>;

enum class TSoapVersion { Soap11, Soap12 };

// The envelope of a request around its body (its version is the client's).
struct TSoapEnvelope {
    QString Prefix = QStringLiteral("soapenv");   // the prefix of the envelope's namespace
    QList<QPair<QString, QString>> Namespaces;    // (URI, prefix) declared on the envelope
    TSoapWriter Header;                           // set: a Header element with what it writes
};

// An answer envelope that passed the check of answers (see above). Only
// TSoapClient::Execute and Check make one; the readers take it as it is.
class TSoapAnswer {
  public:
    TSoapAnswer() = default;  // no answer (a call answered 2xx without a body)
    // The check of an answer that did not come through Execute; nullopt with pError set
    // when it does not pass (over pMaxBytes, a document type, an entity, too deep, no
    // SOAP envelope, no well-formed XML). A fault passes: it is an answer.
    static std::optional<TSoapAnswer> Check(const QByteArray& pAnswer, qint64 pMaxBytes,
                                            QString* pError = nullptr);
    const QByteArray& Bytes() const { return m_bytes; }
    bool IsEmpty() const { return m_bytes.isEmpty(); }

  private:
    friend class TSoapClient;
    explicit TSoapAnswer(const QByteArray& pBytes) : m_bytes(pBytes) {}
    QByteArray m_bytes;
};

class TSoapClient {
  public:
    TSoapClient();

    static constexpr int MaxAnswerDepth = 256;
    // The multiple of an answer's size that what its readers build may take (with the
    // reserve of xmlguard::BuildBudget). Charged with the reader's copy, the services'
    // answers take some 14 times their size in a stream, 25 times those of nil values (the
    // transport exchange's); the document of elements with text (the portal, the car-wreck
    // register, the base registers) takes some 18 times, the longest lists, 16 MB, 290 MB.
    static constexpr qint64 AnswerBudgetMultiple = 32;
    // Of it, the text of the answer as the XML reader holds it (UTF-16), charged first.
    static constexpr qint64 AnswerReaderCopy = 2;
    static constexpr qint64 DefaultMaxAnswerBytes = 16777216;

    // The request in this client's version: the XML declaration, the envelope with its
    // namespaces, the header when one is set, the body with what pBody writes.
    QByteArray WriteEnvelope(const TSoapEnvelope& pEnvelope, const TSoapWriter& pBody) const;
    // The same for a writer without a client, in the version it names.
    static QByteArray WriteEnvelope(const TSoapEnvelope& pEnvelope, const TSoapWriter& pBody,
                                    TSoapVersion pVersion);

    QString URL;
    // The one SOAP version of the client: what it writes, how it posts, what it sends.
    TSoapVersion Version = TSoapVersion::Soap11;
    // Transport settings of the call: connect 30 s, no byte for 30 s, the whole call
    // 90 s; callers change them (tests give their CA here).
    net::Settings Settings;
    static constexpr int MaxSinglePostSize = 16777216;  // larger requests are not sent
    // The one size limit of an answer of this client: the transport reads no more, and
    // the check of the answer holds it to the same.
    qint64 MaxAnswerBytes = DefaultMaxAnswerBytes;
    // The text of the wait window the call shows when none shows (empty: none).
    QString WaitText;

    using TBeforeExecute = std::function<void(const QString& pMethodName, QByteArray& pSoapRequest)>;
    using TBeforePost = std::function<void(net::Headers& pHeaders, net::Settings& pSettings)>;
    using TAfterExecute = std::function<void(const QString& pMethodName, const QByteArray& pSoapResponse)>;
    TBeforeExecute OnBeforeExecute;
    TBeforePost OnBeforePost;
    TAfterExecute OnAfterExecute;

    // Posts the request (an envelope of Version) and gives the checked answer envelope.
    TSoapAnswer Execute(const QByteArray& pRequest, const QString& pSoapAction);

    // Reads a checked answer into pDoc (namespaces processed, see above); false with pError
    // (Czech) when the document would take more than the answer's budget.
    static bool ReadAnswer(const TSoapAnswer& pAnswer, QDomDocument& pDoc, QString* pError = nullptr);
    // Reads a checked answer as a stream: pBody gets the reader on the start of the Body
    // element and reads its content, leaving the reader on the end of Body (as a loop of
    // readNextStartElement does); it returns false with pError set when the content is
    // not what it expects.
    using TBodyReader = std::function<bool(QXmlStreamReader& pReader, QString& pError)>;
    static bool ReadAnswerBody(const TSoapAnswer& pAnswer, const TBodyReader& pBody, QString* pError = nullptr);
};

// The element helpers of answers read into a document. Names are local names (a
// document read without namespace processing compares the tag name too); a null element
// where there is none, so calls chain.
namespace SoapXml {
// The first child element of that name.
QDomElement Child(const QDomElement& pParent, const QString& pName);
// Every child element of that name in document order.
std::vector<QDomElement> Children(const QDomElement& pParent, const QString& pName);
// The text of the first child element of that name (empty when none).
QString ChildText(const QDomElement& pParent, const QString& pName);
// The first descendant element of that name, depth first in document order.
QDomElement Descendant(const QDomElement& pFrom, const QString& pName);
// The element at a path of child names ("OdpovedInfo/Status").
QDomElement Path(const QDomElement& pFrom, const QString& pPath);
// The Body element of an answer read by ReadAnswer.
QDomElement Body(const QDomDocument& pDoc);
// Writes a text element only when the text is not empty.
void WriteTextIfAny(QXmlStreamWriter& pWriter, const QString& pNamespace, const QString& pName, const QString& pText);
}  // namespace SoapXml
