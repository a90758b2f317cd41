#include "DAwebservices.h"

#include <QXmlStreamReader>

namespace {

struct State {
    std::shared_ptr<const TCertificate> certificate;
    QByteArray lastRequest;
    QByteArray lastResponse;
};

State& state() {
    static State s;
    return s;
}

// The fault of a SOAP 1.1 or 1.2 answer, if it holds one. External entities and DTDs are
// never processed.
bool parseFault(const QByteArray& body, QString& code, QString& reason, QString& detail) {
    QXmlStreamReader xml(body);
    bool inFault = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isDTD()) return false;
        if (!xml.isStartElement()) continue;
        const QStringView name = xml.name();
        if (name == u"Fault") {
            inFault = true;
        } else if (!inFault) {
            continue;
        } else if (name == u"faultcode") {
            code = xml.readElementText().trimmed();
        } else if (name == u"faultstring") {
            reason = xml.readElementText().trimmed();
        } else if (name == u"Code") {
            // SOAP 1.2: <Code><Value>...</Value></Code>
            while (xml.readNextStartElement()) {
                if (xml.name() == u"Value" && code.isEmpty()) code = xml.readElementText().trimmed();
                else xml.skipCurrentElement();
            }
        } else if (name == u"Reason") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"Text" && reason.isEmpty()) reason = xml.readElementText().trimmed();
                else xml.skipCurrentElement();
            }
        } else if (name == u"detail" || name == u"Detail") {
            detail = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    return inFault && !xml.hasError();
}

// A TLS refusal of the client certificate, as OpenSSL reports the peer's alert.
bool clientCertificateRefused(const std::string& message) {
    static const char* const alerts[] = {"alert certificate required", "alert bad certificate",
                                         "alert unknown ca", "alert certificate unknown",
                                         "alert handshake failure", "alert access denied"};
    for (const char* a : alerts)
        if (message.find(a) != std::string::npos) return true;
    return false;
}

}  // namespace

QString DA_ExceptionClassName(const std::exception& E) {
    if (dynamic_cast<const ESOAPHTTPException*>(&E)) return QStringLiteral("ESOAPHTTPException");
    if (dynamic_cast<const ERemotableException*>(&E)) return QStringLiteral("ERemotableException");
    if (dynamic_cast<const EWebServiceAuthException*>(&E)) return QStringLiteral("EWebServiceAuthException");
    if (dynamic_cast<const ECertificateError*>(&E)) return QStringLiteral("ECertificateError");
    return QStringLiteral("Exception");
}

QByteArray THTTPRIO::Execute(const QByteArray& pRequest, const QString& pSoapAction, bool pSoap12) {
    TWebservice::WsHttpRioBeforeExecute(pSoapAction, pRequest);
    net::Request rq;
    rq.method = "POST";
    rq.url = URL.toStdString();
    if (pSoap12) {
        rq.headers.push_back({"Content-Type", "application/soap+xml; charset=utf-8; action=\"" +
                                                  pSoapAction.toStdString() + "\""});
    } else {
        rq.headers.push_back({"Content-Type", "text/xml; charset=utf-8"});
        rq.headers.push_back({"SOAPAction", "\"" + pSoapAction.toStdString() + "\""});
    }
    rq.body = pRequest;
    net::Settings s = Settings;
    s.tls12Max = true;
    TWebservice::WsHttpRioBeforePost(s);
    net::Response r;
    try {
        r = net::perform(rq, s);
    } catch (const net::NetError& e) {
        const std::string msg = e.what();
        if (clientCertificateRefused(msg))
            throw ESOAPHTTPException(QStringLiteral("K dokončení ověření klienta je požadován certifikát. (%1)")
                                         .arg(QString::fromStdString(msg)),
                                     e.curlCode());
        throw ESOAPHTTPException(QString::fromStdString(msg), e.curlCode());
    }
    TWebservice::WsHttpRioAfterExecute(pSoapAction, r.body);
    QString code, reason, detail;
    if (parseFault(r.body, code, reason, detail)) throw ERemotableException(code, reason, detail);
    if (r.status != 200)
        throw ESOAPHTTPException(QStringLiteral("Server vrátil stav HTTP %1.").arg(r.status), static_cast<int>(r.status));
    return r.body;
}

TWebservice::TWebservice(std::shared_ptr<const TCertificate> pCertificate) {
    state().certificate = std::move(pCertificate);
}

std::unique_ptr<THTTPRIO> TWebservice::VytvorHttpRio() const { return std::make_unique<THTTPRIO>(); }

std::shared_ptr<const TCertificate> TWebservice::ClientCertificate() { return state().certificate; }
QString TWebservice::LastRequest() { return QString::fromUtf8(state().lastRequest); }
QString TWebservice::LastResponse() { return QString::fromUtf8(state().lastResponse); }
QByteArray TWebservice::LastRequestBytes() { return state().lastRequest; }
QByteArray TWebservice::LastResponseBytes() { return state().lastResponse; }

void TWebservice::WsHttpRioBeforeExecute(const QString&, const QByteArray& pSoapRequest) {
    state().lastRequest = pSoapRequest;
}

void TWebservice::WsHttpRioAfterExecute(const QString&, const QByteArray& pSoapResponse) {
    state().lastResponse = pSoapResponse;
}

void TWebservice::WsHttpRioBeforePost(net::Settings& pSettings) {
    const auto& cert = state().certificate;
    // A certificate without its private key cannot sign the handshake: the request goes
    // without one, and the service's refusal is diagnosed as such.
    if (!cert || !cert->HasPrivateKey()) return;
    pSettings.tls.client = cert->AsClientCertificate();
    try {
        net::checkClientCertificate(pSettings.tls.client);
    } catch (const net::NetError& e) {
        throw EWebServiceAuthException(QStringLiteral("0=%1").arg(QString::fromStdString(e.what())));
    }
}

QString TWebservice::PrelozChybovouHlasku(const std::exception& E) {
    if (auto* fault = dynamic_cast<const ERemotableException*>(&E))
        return QStringLiteral("Webová služba vrátila chybu %1").arg(fault->FaultCode()) + QStringLiteral("\r\n") +
               fault->message();
    QString m = DAerror::DA_ExceptionMessage(E);
    const QString zuzu = QStringLiteral(
        "Chyba při ověřování přihlašovacích údajů. Zkontrolujte, prosím, jméno a heslo pro přihlašování do služby ZUZU");
    if (m.contains(QLatin1String("security token"))) m = zuzu;
    if (m.contains(QLatin1String("jeden token"))) m = zuzu;
    if (m.contains(QLatin1String("verifying security for the message")))
        m = QStringLiteral(
            "Při pokusu o ověření uživatele v Systému ISPOP, nebyla vrácena ze strany ISPOP očekávaná odpověď. Opakujte "
            "požadavek později");
    return m;
}

void TWebservice::Reset() { state() = State(); }
