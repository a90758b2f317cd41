// SoapClient: the one SOAP client of the state services (the base registers, the
// reporting portal, the transport exchange).
//
//     TSoapClient soap;
//     soap.URL = address;
//     soap.OnBeforePost = [](net::Headers& h, net::Settings&) {
//         h.push_back({"Authorization", "Bearer " + token});
//     };
//     const QByteArray answer = soap.Execute(envelope, QStringLiteral("urn:Operace"));
//
// Execute posts the envelope over the system's HTTP transport (SOAP 1.1: text/xml with
// the SOAPAction header; SOAP 1.2: application/soap+xml with the action in the content
// type) and gives the answer envelope. The handlers see the request before it is posted
// (OnBeforeExecute, which may rewrite it), its headers and transport settings
// (OnBeforePost: a bearer token, a client certificate) and the answer as it came
// (OnAfterExecute).
//
// Answers are read namespace-aware and never with a document type or entities, whatever
// their encoding, and at most MaxAnswerBytes long. A SOAP fault raises
// ERemotableException; an answer that is no SOAP envelope, an HTTP status without one,
// and any failure of the transport raise ESOAPHTTPException. The text of a status
// failure carries the status in parentheses, "(401)", which the callers' translations of
// refused credentials look for.
//
// The call blocks the calling thread for at most the time-outs below. While the wait
// window shows, it gets a cancel button for the call (DAwait::TDAWaitCancel).
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "DAerror.h"
#include "Http.h"

class QDomDocument;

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
    ESOAPHTTPException(const QString& pMessage, int pStatusCode, net::ErrorKind pKind = net::ErrorKind::Other)
        : DAerror::Exception(pMessage), m_status(pStatusCode), m_kind(pKind) {}
    int StatusCode() const { return m_status; }
    // The transport's kind of failure (ErrorKind::Other for an answer that is no SOAP).
    net::ErrorKind Kind() const { return m_kind; }
    bool IsTimeout() const { return m_kind == net::ErrorKind::Timeout; }

  private:
    int m_status;
    net::ErrorKind m_kind;
};

class TSoapClient {
  public:
    TSoapClient();

    QString URL;
    bool Soap12 = false;
    // Transport settings of the call: connect 30 s, no byte for 30 s, the whole call
    // 90 s; callers change them (tests give their CA here).
    net::Settings Settings;
    static constexpr int MaxSinglePostSize = 16777216;  // larger requests are not sent
    qint64 MaxAnswerBytes = 16777216;

    using TBeforeExecute = std::function<void(const QString& pMethodName, QByteArray& pSoapRequest)>;
    using TBeforePost = std::function<void(net::Headers& pHeaders, net::Settings& pSettings)>;
    using TAfterExecute = std::function<void(const QString& pMethodName, const QByteArray& pSoapResponse)>;
    TBeforeExecute OnBeforeExecute;
    TBeforePost OnBeforePost;
    TAfterExecute OnAfterExecute;

    QByteArray Execute(const QByteArray& pRequest, const QString& pSoapAction);

    // Reads an answer the way Execute does (no document type, no entities, namespaces
    // processed) into pDoc; false with pError when it is no well-formed XML of that kind.
    static bool ReadAnswer(const QByteArray& pAnswer, QDomDocument& pDoc, QString* pError = nullptr);
    // Checks an answer without building it; pError tells what is wrong.
    static bool CheckAnswer(const QByteArray& pAnswer, QString* pError = nullptr);
};
