// DAwebservices: the web-service base of the SOAP calls to the base registers.
//
// TWebservice holds, for the whole program, the technical client certificate in force and
// the exact text of the last SOAP request and answer (the call log stores them). Its
// factory VytvorHttpRio gives the SOAP HTTP client THTTPRIO, the system's one SOAP client
// (SoapClient) with that certificate attached and both texts kept.
// PrelozChybovouHlasku turns some service faults into Czech texts.
//
// One call at a time, on the user-interface thread: the state is process-wide.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>

#include "DAcertificate.h"
#include "DAerror.h"
#include "Http.h"
#include "SoapClient.h"

// The client certificate could not be attached to the request.
class EWebServiceAuthException : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

// The class name the diagnosis texts show for an exception ("ESOAPHTTPException" ...).
QString DA_ExceptionClassName(const std::exception& E);

// The SOAP client of the base-registers calls: the one SOAP client of the system with the
// hooks of the web-service base (client certificate, last request and answer) and the
// transport pinned to TLS 1.2 or later.
class THTTPRIO : public TSoapClient {
  public:
    THTTPRIO();
};

class TWebservice {
  public:
    // Makes pCertificate the client certificate of every later call (not owned).
    explicit TWebservice(std::shared_ptr<const TCertificate> pCertificate);

    std::unique_ptr<THTTPRIO> VytvorHttpRio() const;

    static std::shared_ptr<const TCertificate> ClientCertificate();
    // The last request and answer, decoded from UTF-8.
    static QString LastRequest();
    static QString LastResponse();
    static QByteArray LastRequestBytes();
    static QByteArray LastResponseBytes();
    // The hooks of the SOAP client: before the request is posted, after the answer came.
    static void WsHttpRioBeforeExecute(const QString& pMethodName, const QByteArray& pSoapRequest);
    static void WsHttpRioAfterExecute(const QString& pMethodName, const QByteArray& pSoapResponse);
    // Attaches the client certificate to the transport settings of a request.
    static void WsHttpRioBeforePost(net::Settings& pSettings);

    // The Czech text of a service fault; the message unchanged when no rule applies.
    static QString PrelozChybovouHlasku(const std::exception& E);

    // Clears the certificate and both texts (program end, tests).
    static void Reset();
};
