#include "SoapClient.h"

#include <QDomDocument>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "DAwait.h"
#include "XmlBudget.h"
#include "XmlTagGuard.h"

namespace {

const QString cSoap11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString cSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

bool isEnvelopeNs(QStringView ns) { return ns == cSoap11 || ns == cSoap12; }

const QString& envelopeNs(TSoapVersion v) { return v == TSoapVersion::Soap12 ? cSoap12 : cSoap11; }

QString versionName(TSoapVersion v) { return v == TSoapVersion::Soap12 ? QStringLiteral("1.2") : QStringLiteral("1.1"); }

// True when the request's root is the envelope of that version (read up to the root only).
bool isEnvelopeOf(const QByteArray& pRequest, TSoapVersion pVersion) {
    QXmlStreamReader xml(pRequest);
    xml.setNamespaceProcessing(true);
    if (!xml.readNextStartElement()) return false;
    return xml.name() == u"Envelope" && xml.namespaceUri() == envelopeNs(pVersion);
}

// The host and path of an address for messages (no user information, no query).
QString shownAddress(const QString& url) {
    const qsizetype q = url.indexOf(QLatin1Char('?'));
    QString out = q < 0 ? url : url.left(q);
    const qsizetype scheme = out.indexOf(QLatin1String("://"));
    const qsizetype at = out.indexOf(QLatin1Char('@'));
    const qsizetype slash = out.indexOf(QLatin1Char('/'), scheme < 0 ? 0 : scheme + 3);
    if (scheme >= 0 && at > scheme && (slash < 0 || at < slash)) out = out.left(scheme + 3) + out.mid(at + 1);
    return out;
}

struct Fault {
    bool found = false;
    QString code, reason, detail;
};

// What the readers of an answer keep of it, charged token by token to the one budget of
// the answer (xmlguard::BuildBudget, AnswerBudgetMultiple times its size and the reserve),
// each the node's overhead plus two bytes a character (QString holds UTF-16). Comments and
// processing instructions are kept by no reader (the document leaves them out, a text on
// either side of one is one text); a text of white space alone that holds a line break is
// the layout of the answer and kept by none either.
//
// The check charges what a reader of the stream (ReadAnswerBody) may keep of each token:
// a node for an element, each attribute and namespace declaration (the reader holds those
// in scope) and each run of text, with their names and values. ReadAnswer charges the
// document as it builds it: an element, its attributes (the first one with the element's
// map of attributes) and its texts, each name, prefix and namespace once (the document
// shares them among its nodes).
class TTextRun {
  public:
    // The charge of a text token: its characters, and a node when it begins a run.
    qint64 charge(const QXmlStreamReader& r) {
        const QStringView text = r.text();
        if (r.isWhitespace() && !r.isCDATA() && (text.contains(u'\n') || text.contains(u'\r'))) return 0;
        const qint64 c = 2 * text.size() + (m_open ? 0 : xmlguard::kNodeCost);
        m_open = true;
        return c;
    }
    // An element's tag ends the run; a comment or an instruction does not.
    void close() { m_open = false; }

  private:
    bool m_open = false;
};

qint64 streamCost(const QXmlStreamReader& r, TTextRun& run) {
    switch (r.tokenType()) {
        case QXmlStreamReader::StartElement: {
            run.close();
            qint64 c = xmlguard::kNodeCost + 2 * r.qualifiedName().size();
            for (const QXmlStreamAttribute& a : r.attributes())
                c += xmlguard::kNodeCost + 2 * (a.qualifiedName().size() + a.value().size());
            for (const QXmlStreamNamespaceDeclaration& d : r.namespaceDeclarations())
                c += xmlguard::kNodeCost + 2 * (d.prefix().size() + d.namespaceUri().size());
            return c;
        }
        case QXmlStreamReader::EndElement:
            run.close();
            return 0;
        case QXmlStreamReader::Characters:
            return run.charge(r);
        case QXmlStreamReader::EntityReference:  // refused by the check
        case QXmlStreamReader::DTD:
            return xmlguard::kNodeCost;
        default:
            return 0;
    }
}

// The one pass of the check over an answer: every token charged to the budget of what a
// reader of the stream keeps of it, the depth bounded.
class TCheckedReader {
  public:
    explicit TCheckedReader(const QByteArray& pBody)
        : xml(pBody), m_budget(pBody.size(), xmlguard::kBudgetReserve, TSoapClient::AnswerBudgetMultiple) {
        xml.setNamespaceProcessing(true);
        m_budget.charge(TSoapClient::AnswerReaderCopy * pBody.size());
    }

    // The next token; Invalid (with the error set) past the budget.
    QXmlStreamReader::TokenType next(QString& error) {
        const QXmlStreamReader::TokenType t = xml.readNext();
        if (t != QXmlStreamReader::Invalid && !m_budget.charge(streamCost(xml, m_run))) {
            error = QStringLiteral("%1 (řádek %2, sloupec %3)")
                        .arg(m_budget.describe(QStringLiteral("odpovědi")))
                        .arg(xml.lineNumber())
                        .arg(xml.columnNumber());
            return QXmlStreamReader::Invalid;
        }
        return t;
    }

    // The rest of the element the reader stands on (at depth pDepth), to its end tag: the
    // text of all it holds into pText (when given), and the text of its first child named
    // pChild (in the namespace pNs, any when empty) into pChildText. False with the error
    // set; true at a fault of the document, which the caller's reader then reports.
    bool element(int pDepth, QString& error, QString* pText = nullptr, QStringView pChild = {}, QStringView pNs = {},
                 QString* pChildText = nullptr) {
        int d = pDepth;
        int child = 0;  // the depth of the child read, 0 outside it
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType t = next(error);
            if (t == QXmlStreamReader::Invalid) return error.isEmpty();  // not well formed: the caller's error
            if (t == QXmlStreamReader::StartElement) {
                if (++d > TSoapClient::MaxAnswerDepth) {
                    error = QStringLiteral("odpověď je vnořena hlouběji než do %1 úrovní (řádek %2)")
                                .arg(TSoapClient::MaxAnswerDepth)
                                .arg(xml.lineNumber());
                    return false;
                }
                if (pChildText && d == pDepth + 1 && pChildText->isEmpty() && xml.name() == pChild &&
                    (pNs.isEmpty() || xml.namespaceUri() == pNs))
                    child = d;
            } else if (t == QXmlStreamReader::EndElement) {
                if (d == child) {
                    child = 0;
                    *pChildText = pChildText->trimmed();
                }
                if (--d < pDepth) return true;
            } else if (t == QXmlStreamReader::Characters || t == QXmlStreamReader::EntityReference) {
                if (pText) *pText += xml.text();
                if (child) *pChildText += xml.text();
            }
        }
        return true;  // the error of the document is the caller's
    }

    QXmlStreamReader xml;

  private:
    xmlguard::BuildBudget m_budget;
    TTextRun m_run;
};

// The check of an answer, its one pass: within the size limit (the call's own for an
// answer it received), the root a SOAP envelope, document types and entity references
// refused, the depth, the namespaces in scope and what its document takes bounded; a
// fault in its body is taken apart. Execute runs it on the answer of a call,
// TSoapAnswer::Check on one that came otherwise; nothing else does.
bool readEnvelope(const QByteArray& body, Fault& fault, QString& error, qint64 pMaxBytes) {
    if (body.size() > pMaxBytes) {
        error = QStringLiteral("odpověď je delší než povolených %1 MB").arg(pMaxBytes / (1024 * 1024));
        return false;
    }
    // One start tag with many attributes costs the reader the square of their number, a
    // prefix is looked up among all the declarations in scope: the tags are bounded before
    // the reader reads them.
    const xmlguard::Finding tags = xmlguard::scan(body);
    if (tags.fault != xmlguard::Fault::None) {
        error = QStringLiteral("%1 (řádek %2, sloupec %3)")
                    .arg(xmlguard::describe(tags))
                    .arg(tags.line)
                    .arg(tags.column);
        return false;
    }
    TCheckedReader reader(body);
    QXmlStreamReader& xml = reader.xml;
    int depth = 0;
    bool envelope = false, inBody = false, inFault = false;
    QString envNs;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType t = reader.next(error);
        if (!error.isEmpty()) return false;
        if (t == QXmlStreamReader::DTD) {
            error = QStringLiteral("odpověď obsahuje definici typu dokumentu (DTD)");
            return false;
        }
        if (t == QXmlStreamReader::EntityReference) {
            error = QStringLiteral("odpověď obsahuje odkaz na entitu");
            return false;
        }
        if (t == QXmlStreamReader::EndElement) {
            --depth;
            if (depth == 1) inBody = false;
            if (depth == 2) inFault = false;
            continue;
        }
        if (t != QXmlStreamReader::StartElement) continue;
        if (++depth > TSoapClient::MaxAnswerDepth) {
            error = QStringLiteral("odpověď je vnořena hlouběji než do %1 úrovní (řádek %2)")
                        .arg(TSoapClient::MaxAnswerDepth)
                        .arg(xml.lineNumber());
            return false;
        }
        const QStringView name = xml.name();
        const QStringView ns = xml.namespaceUri();
        if (depth == 1) {
            if (name != u"Envelope" || !isEnvelopeNs(ns)) {
                error = QStringLiteral("odpověď není zpráva SOAP");
                return false;
            }
            envelope = true;
            envNs = ns.toString();
            continue;
        }
        if (depth == 2) {
            inBody = name == u"Body" && ns == envNs;
            continue;
        }
        if (depth == 3 && inBody) {
            inFault = name == u"Fault" && ns == envNs;
            fault.found = fault.found || inFault;
            continue;
        }
        if (depth != 4 || !inFault) continue;
        // The element is read with its end; its text kept where the fault needs it.
        bool read = true;
        if (name == u"faultcode") {
            read = reader.element(depth, error, &fault.code);
            fault.code = fault.code.trimmed();
        } else if (name == u"faultstring") {
            read = reader.element(depth, error, &fault.reason);
            fault.reason = fault.reason.trimmed();
        } else if (name == u"Code" && ns == envNs) {
            QString value;
            read = reader.element(depth, error, nullptr, u"Value", {}, &value);
            if (fault.code.isEmpty()) fault.code = value;
        } else if (name == u"Reason" && ns == envNs) {
            QString text;
            read = reader.element(depth, error, nullptr, u"Text", {}, &text);
            if (fault.reason.isEmpty()) fault.reason = text;
        } else if (name == u"detail" || (name == u"Detail" && ns == envNs)) {
            read = reader.element(depth, error, &fault.detail);
            fault.detail = fault.detail.trimmed();
        } else {
            read = reader.element(depth, error);
        }
        if (!read || !error.isEmpty()) return false;
        --depth;
    }
    if (xml.hasError()) {
        error = QStringLiteral("odpověď není platné XML (%1)").arg(xml.errorString());
        return false;
    }
    if (!envelope) {
        error = QStringLiteral("odpověď není zpráva SOAP");
        return false;
    }
    return true;
}

// The document of a checked answer, built from its stream: elements with their namespace,
// prefix and attributes, and one text node for each run of text (CDATA sections among it);
// no comments, instructions or white space alone (Qt's parse keeps none of that either).
// Each node is charged before it is built; false with the error set past the budget or at
// a fault of the XML, and nothing of the document left.
class TAnswerDocument {
  public:
    TAnswerDocument(const QByteArray& pAnswer, QDomDocument& pDoc)
        : m_xml(pAnswer),
          m_doc(pDoc),
          m_budget(pAnswer.size(), xmlguard::kBudgetReserve, TSoapClient::AnswerBudgetMultiple) {
        m_xml.setNamespaceProcessing(true);
        m_budget.charge(TSoapClient::AnswerReaderCopy * pAnswer.size());
    }

    bool build(QString& error) {
        m_doc = QDomDocument();
        QDomNode parent;  // the document once its root is made (a new document has no node before)
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
                case QXmlStreamReader::StartElement: {
                    flush(parent);
                    QDomElement e = element();
                    if (e.isNull()) return refused(error);
                    if (parent.isNull())
                        m_doc.appendChild(e);
                    else
                        parent.appendChild(e);
                    parent = e;
                    break;
                }
                case QXmlStreamReader::EndElement:
                    flush(parent);
                    parent = parent.parentNode();
                    break;
                case QXmlStreamReader::Characters: {
                    // White space alone is no node (as in Qt's parse of a document).
                    if ((m_xml.isWhitespace() && !m_xml.isCDATA()) || !parent.isElement()) break;
                    const qint64 c = m_run.charge(m_xml);
                    if (!m_budget.charge(c)) return refused(error);
                    m_text += m_xml.text();
                    ++m_pieces;
                    break;
                }
                default:  // comments, instructions, the declaration: not kept
                    break;
            }
        }
        if (m_xml.hasError()) {
            error = QStringLiteral("odpověď není platné XML (%1, řádek %2, sloupec %3)")
                        .arg(m_xml.errorString())
                        .arg(m_xml.lineNumber())
                        .arg(m_xml.columnNumber());
            m_doc = QDomDocument();
            return false;
        }
        return true;
    }

  private:
    // A name, prefix or namespace shared by all the nodes that carry it; charged once.
    bool shared(QStringView pText, QString& pOut) {
        QString s = pText.toString();
        auto it = m_names.constFind(s);
        if (it == m_names.cend()) {
            if (!m_budget.charge(xmlguard::kNodeCost + 2 * s.size())) return false;
            it = m_names.insert(s);
        }
        pOut = *it;
        return true;
    }

    QDomElement element() {
        QString ns, name, prefix;
        if (!m_budget.charge(xmlguard::kElementCost) || !shared(m_xml.namespaceUri(), ns) ||
            !shared(m_xml.name(), name) || !shared(m_xml.prefix(), prefix))
            return {};
        if (ns.isNull()) ns = QLatin1String("");  // a namespace node, so that it has a local name
        QDomElement e = m_doc.createElementNS(ns, name);
        if (!prefix.isEmpty()) e.setPrefix(prefix);
        const QXmlStreamAttributes attributes = m_xml.attributes();
        if (!attributes.isEmpty() && !m_budget.charge(xmlguard::kAttributeMapCost)) return {};
        for (const QXmlStreamAttribute& a : attributes) {
            QString ans, aname, aprefix;
            if (!m_budget.charge(xmlguard::kAttributeCost + 2 * a.value().size()) ||
                !shared(a.namespaceUri(), ans) || !shared(a.name(), aname) || !shared(a.prefix(), aprefix))
                return {};
            if (ans.isNull()) ans = QLatin1String("");
            QDomAttr at = m_doc.createAttributeNS(ans, aname);
            if (!aprefix.isEmpty()) at.setPrefix(aprefix);
            at.setValue(a.value().toString());
            e.setAttributeNodeNS(at);
        }
        return e;
    }

    // The run of text read so far as one node of the element it stands in.
    void flush(QDomNode& pParent) {
        m_run.close();
        if (m_pieces == 0) return;
        if (m_pieces > 1) m_text.squeeze();  // grown piece by piece: no spare room kept
        pParent.appendChild(m_doc.createTextNode(m_text));
        m_text = QString();
        m_pieces = 0;
    }

    bool refused(QString& error) {
        error = QStringLiteral("%1 (řádek %2, sloupec %3)")
                    .arg(m_budget.describe(QStringLiteral("odpovědi")))
                    .arg(m_xml.lineNumber())
                    .arg(m_xml.columnNumber());
        m_doc = QDomDocument();
        return false;
    }

    QXmlStreamReader m_xml;
    QDomDocument& m_doc;
    xmlguard::BuildBudget m_budget;
    TTextRun m_run;
    QSet<QString> m_names;
    QString m_text;
    int m_pieces = 0;
};

// The text of an HTTP status without a SOAP answer; the status in parentheses.
QString statusText(const net::Response& r, const QString& url) {
    QString reason = QString::fromStdString(r.statusLine).section(QLatin1Char(' '), 2).trimmed();
    return QStringLiteral("Webová služba %1 vrátila stav HTTP (%2)%3.")
        .arg(shownAddress(url))
        .arg(r.status)
        .arg(reason.isEmpty() ? QString() : QStringLiteral(" ") + reason);
}

}  // namespace


QByteArray TSoapClient::WriteEnvelope(const TSoapEnvelope& pEnvelope, const TSoapWriter& pBody) const {
    return WriteEnvelope(pEnvelope, pBody, Version);
}

QByteArray TSoapClient::WriteEnvelope(const TSoapEnvelope& pEnvelope, const TSoapWriter& pBody,
                                      TSoapVersion pVersion) {
    const QString& ns = envelopeNs(pVersion);
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(ns, pEnvelope.Prefix);
    for (const auto& [uri, prefix] : pEnvelope.Namespaces) w.writeNamespace(uri, prefix);
    w.writeStartElement(ns, QStringLiteral("Envelope"));
    if (pEnvelope.Header) {
        w.writeStartElement(ns, QStringLiteral("Header"));
        pEnvelope.Header(w);
        w.writeEndElement();
    }
    w.writeStartElement(ns, QStringLiteral("Body"));
    if (pBody) pBody(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

std::optional<TSoapAnswer> TSoapAnswer::Check(const QByteArray& pAnswer, qint64 pMaxBytes, QString* pError) {
    Fault f;
    QString error;
    const bool ok = readEnvelope(pAnswer, f, error, pMaxBytes);
    if (pError) *pError = error;
    if (!ok) return std::nullopt;
    return TSoapAnswer(pAnswer);
}

bool TSoapClient::ReadAnswerBody(const TSoapAnswer& pAnswer, const TBodyReader& pBody, QString* pError) {
    auto fail = [&](const QString& e) {
        if (pError) *pError = e;
        return false;
    };
    QString error;
    // The answer passed its check: no document type, the root an envelope, within the limits.
    QXmlStreamReader xml(pAnswer.Bytes());
    xml.setNamespaceProcessing(true);
    if (!xml.readNextStartElement()) return fail(xml.errorString());
    const QString envNs = xml.namespaceUri().toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != u"Body" || xml.namespaceUri() != envNs) {
            xml.skipCurrentElement();
            continue;
        }
        if (!pBody(xml, error)) return fail(error);
        if (xml.hasError()) return fail(QStringLiteral("odpověď není platné XML (%1)").arg(xml.errorString()));
        if (!xml.isEndElement() || xml.name() != u"Body")
            return fail(QStringLiteral("čtení těla odpovědi neskončilo na jeho konci (řádek %1)").arg(xml.lineNumber()));
        if (pError) pError->clear();
        return true;
    }
    if (xml.hasError()) return fail(QStringLiteral("odpověď není platné XML (%1)").arg(xml.errorString()));
    return fail(QStringLiteral("odpověď nemá tělo zprávy SOAP (Body)"));
}

TSoapClient::TSoapClient() {
    Settings.connectTimeoutMs = 30000;
    Settings.stallSeconds = 30;
    Settings.totalTimeoutMs = 90000;
}

bool TSoapClient::ReadAnswer(const TSoapAnswer& pAnswer, QDomDocument& pDoc, QString* pError) {
    QString error;
    if (pAnswer.IsEmpty()) {
        if (pError) *pError = QStringLiteral("odpověď je prázdná");
        return false;
    }
    TAnswerDocument document(pAnswer.Bytes(), pDoc);
    const bool ok = document.build(error);
    if (pError) *pError = error;
    return ok;
}

TSoapAnswer TSoapClient::Execute(const QByteArray& pRequest, const QString& pSoapAction) {
    QByteArray request = pRequest;
    if (OnBeforeExecute) OnBeforeExecute(pSoapAction, request);
    if (request.size() > MaxSinglePostSize)
        throw ESOAPHTTPException(QStringLiteral("Požadavek na webovou službu je větší než povolených %1 MB.")
                                     .arg(MaxSinglePostSize / (1024 * 1024)),
                                 0);
    // Posted as one version, written in it: the service would read the other one wrong.
    if (!isEnvelopeOf(request, Version))
        throw ESOAPHTTPException(
            QStringLiteral("Požadavek na webovou službu %1 není obálka SOAP %2, kterou klient posílá; nebyl odeslán.")
                .arg(shownAddress(URL), versionName(Version)),
            0);

    net::Request rq;
    rq.method = "POST";
    rq.url = URL.toStdString();
    if (Version == TSoapVersion::Soap12) {
        rq.headers.push_back({"Content-Type", "application/soap+xml; charset=utf-8; action=\"" +
                                                  pSoapAction.toStdString() + "\""});
    } else {
        rq.headers.push_back({"Content-Type", "text/xml; charset=utf-8"});
        rq.headers.push_back({"SOAPAction", "\"" + pSoapAction.toStdString() + "\""});
    }
    rq.body = request;
    net::Settings s = Settings;
    s.maxBodyBytes = MaxAnswerBytes;
    if (OnBeforePost) OnBeforePost(rq.headers, s);

    DAwait::TDAWaitCancel wait(WaitText);
    if (wait.Active()) {
        auto own = s.progress;
        s.progress = [&wait, own](long long received, long long total) {
            return wait.Poll() && (!own || own(received, total));
        };
    }
    net::Response r;
    try {
        r = net::perform(rq, s);
    } catch (const net::NetError& e) {
        const QString msg = QString::fromUtf8(e.what());
        // A refused client certificate is worded as the diagnosis of the callers knows it.
        if (e.kind() == net::ErrorKind::CertificateRefused || msg.contains(QLatin1String("alert handshake failure")))
            throw ESOAPHTTPException(
                QStringLiteral("K dokončení ověření klienta je požadován certifikát. (%1)").arg(msg), e.curlCode(),
                net::ErrorKind::CertificateRefused);
        throw ESOAPHTTPException(msg, e.curlCode(), e.kind(), e.mayHaveReached());
    }
    if (OnAfterExecute) OnAfterExecute(pSoapAction, r.body);

    const bool success = r.status >= 200 && r.status < 300;
    // A status that does not say the request was refused: a success, or a server error
    // other than "unavailable" (the service may have done it before it failed).
    const bool unknown = success || (r.status >= 500 && r.status != 503);
    auto statusFailure = [&] {
        return ESOAPHTTPException(statusText(r, URL), static_cast<int>(r.status), net::ErrorKind::Other, unknown);
    };
    if (r.body.trimmed().isEmpty()) {
        if (success) return TSoapAnswer();
        throw statusFailure();
    }
    Fault fault;
    QString error;
    if (!readEnvelope(r.body, fault, error, MaxAnswerBytes)) {
        if (success)
            throw ESOAPHTTPException(QStringLiteral("Odpověď webové služby %1 nelze přečíst: %2.")
                                         .arg(shownAddress(URL), error),
                                     static_cast<int>(r.status), net::ErrorKind::Other, true);
        throw statusFailure();
    }
    if (fault.found) throw ERemotableException(fault.code, fault.reason, fault.detail);
    if (r.status != 200) throw statusFailure();
    return TSoapAnswer(r.body);
}

// --- The element helpers ------------------------------------------------------------

namespace SoapXml {

namespace {
bool named(const QDomElement& e, const QString& name) { return e.localName() == name || e.tagName() == name; }
}  // namespace

QDomElement Child(const QDomElement& pParent, const QString& pName) {
    for (QDomElement c = pParent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (named(c, pName)) return c;
    return {};
}

std::vector<QDomElement> Children(const QDomElement& pParent, const QString& pName) {
    std::vector<QDomElement> r;
    for (QDomElement c = pParent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (named(c, pName)) r.push_back(c);
    return r;
}

QString ChildText(const QDomElement& pParent, const QString& pName) { return Child(pParent, pName).text(); }

QDomElement Descendant(const QDomElement& pFrom, const QString& pName) {
    for (QDomElement c = pFrom.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (named(c, pName)) return c;
        const QDomElement d = Descendant(c, pName);
        if (!d.isNull()) return d;
    }
    return {};
}

QDomElement Path(const QDomElement& pFrom, const QString& pPath) {
    QDomElement e = pFrom;
    for (const QString& part : pPath.split(u'/', Qt::SkipEmptyParts)) {
        e = Child(e, part);
        if (e.isNull()) return {};
    }
    return e;
}

QDomElement Body(const QDomDocument& pDoc) {
    const QDomElement env = pDoc.documentElement();
    for (QDomElement c = env.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (c.localName() == QLatin1String("Body") && c.namespaceURI() == env.namespaceURI()) return c;
    return {};
}

void WriteTextIfAny(QXmlStreamWriter& pWriter, const QString& pNamespace, const QString& pName, const QString& pText) {
    if (!pText.isEmpty()) pWriter.writeTextElement(pNamespace, pName, pText);
}

}  // namespace SoapXml
