/*
 * Keeps one process-wide record of the client certificate and the last SOAP texts, filled through
 * the hooks of the SOAP client. Constructing a TWebservice stores the certificate; a THTTPRIO then
 * records the request, prepares TLS before the post and records the answer. The hooks are static
 * and work on the shared record, so they do not need the TWebservice object to live on.
 */
#include "DAwebservices.h"

namespace {

struct State {
    std::shared_ptr<const TCertificate> certificate;
    QByteArray lastRequest;
    QByteArray lastResponse;
};

// Built on the first call. Later reads and writes take no lock, so calls must not overlap.
State& state() {
    static State s;
    return s;
}

}  // namespace

// The first matching cast wins and also accepts derived classes, so a class added here must stand
// before its own bases.
QString DA_ExceptionClassName(const std::exception& E) {
    if (dynamic_cast<const ESOAPHTTPException*>(&E)) return QStringLiteral("ESOAPHTTPException");
    if (dynamic_cast<const ERemotableException*>(&E)) return QStringLiteral("ERemotableException");
    if (dynamic_cast<const EWebServiceAuthException*>(&E)) return QStringLiteral("EWebServiceAuthException");
    if (dynamic_cast<const ECertificateError*>(&E)) return QStringLiteral("ECertificateError");
    return QStringLiteral("Exception");
}

// The certificate is read when a request is posted, not here, so a client made earlier uses
// whichever one is in force by then.
THTTPRIO::THTTPRIO() {
    OnBeforeExecute = [](const QString& pMethod, QByteArray& pRequest) {
        TWebservice::WsHttpRioBeforeExecute(pMethod, pRequest);
    };
    OnBeforePost = [](net::Headers&, net::Settings& pSettings) { TWebservice::WsHttpRioBeforePost(pSettings); };
    OnAfterExecute = [](const QString& pMethod, const QByteArray& pResponse) {
        TWebservice::WsHttpRioAfterExecute(pMethod, pResponse);
    };
}

// Shared ownership moves into the process-wide record, so the certificate outlives this object.
// With a null pointer later requests carry no client certificate.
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
    // The base registers speak TLS 1.2, later versions where they offer them.
    pSettings.tls12Min = true;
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

// A SOAP fault comes first and keeps its own message below the fault code. Other messages are
// searched for fixed, case-sensitive fragments. The replacement texts contain none of these
// fragments, so a replaced message is not changed again by a later rule.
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
