// DAwebservices: the web-service base of the SOAP calls to the base registers.
//
// TWebservice holds, for the whole program, the technical client certificate in force and
// the exact text of the last SOAP request and answer (the call log stores them). Its
// factory VytvorHttpRio gives the SOAP HTTP client THTTPRIO, which posts an envelope over
// the system's HTTP transport with that certificate attached and keeps both texts.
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

// A failure of the HTTP transport of a SOAP call: a refused connection, a TLS failure, or an
// answer with an HTTP status that is no SOAP answer. StatusCode is the HTTP status, or for
// a transport failure the transport's own error number.
class ESOAPHTTPException : public DAerror::Exception {
  public:
    ESOAPHTTPException(const QString& pMessage, int pStatusCode) : DAerror::Exception(pMessage), m_status(pStatusCode) {}
    int StatusCode() const { return m_status; }

  private:
    int m_status;
};

// The client certificate could not be attached to the request.
class EWebServiceAuthException : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

// The class name the diagnosis texts show for an exception ("ESOAPHTTPException" ...).
QString DA_ExceptionClassName(const std::exception& E);

class THTTPRIO {
  public:
    THTTPRIO() = default;

    QString URL;
    // The transport settings of the call (time-outs; tests give their CA here).
    net::Settings Settings;
    static constexpr int MaxSinglePostSize = 16777216;

    // Posts the envelope (SOAP 1.1: text/xml with the SOAPAction header; SOAP 1.2:
    // application/soap+xml with the action in the content type) and gives the answer
    // envelope. A SOAP fault raises ERemotableException; any other failure of the
    // transport ESOAPHTTPException.
    QByteArray Execute(const QByteArray& pRequest, const QString& pSoapAction, bool pSoap12 = false);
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
