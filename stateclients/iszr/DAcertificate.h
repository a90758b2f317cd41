// DAcertificate: the technical client certificate of the web-service calls.
//
// DA_LoadCertificateFile reads a certificate with its private key from a PKCS #12, PEM or
// DER file opened with a pass phrase; the key stays in memory and is handed to the TLS
// connection directly (net::ClientCertificate). DA_SelectCertificateFile is the file
// chooser for such a file. The details the forms show (subject, issuer, validity, serial
// number, SHA-1 thumbprint) come from the certificate itself.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "DAerror.h"
#include "Http.h"

// A certificate file that is no usable certificate ("Klíč nenačten.").
class ECertificateError : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

class TCertificate {
  public:
    // From PEM text: the certificate (and optional chain after it) and, optionally, its
    // private key as unencrypted PEM.
    TCertificate(const QByteArray& pCertificatePem, const QByteArray& pPrivateKeyPem);

    const QByteArray& CertificatePem() const { return m_certificatePem; }
    bool HasPrivateKey() const { return !m_privateKeyPem.isEmpty(); }

    QString SubjectName() const { return m_subject; }      // "CN=..., O=..., C=CZ"
    QString SubjectCommonName() const { return m_subjectCn; }
    QString IssuerName() const { return m_issuer; }
    QString IssuerCommonName() const { return m_issuerCn; }
    QDateTime ValidFrom() const { return m_validFrom; }    // UTC
    QDateTime ValidTo() const { return m_validTo; }        // UTC
    QString SerialNumber() const { return m_serial; }      // hexadecimal bytes, "0A 1B"
    QString Sha1Thumbprint() const { return m_sha1; }      // 40 upper-case hexadecimal digits

    // The key material for the TLS connection.
    net::ClientCertificate AsClientCertificate() const;

  private:
    QByteArray m_certificatePem;
    QByteArray m_privateKeyPem;
    QString m_subject, m_subjectCn, m_issuer, m_issuerCn, m_serial, m_sha1;
    QDateTime m_validFrom, m_validTo;
};

namespace DAcertificate {

// The certificate with its private key, owned by the caller. A file that cannot be opened
// gives null without a message; a file that is no certificate, of a format not recognised,
// holding only a private key, or opened with a wrong pass phrase raises ECertificateError
// "Klíč nenačten.".
std::unique_ptr<TCertificate> DA_LoadCertificateFile(const QString& pPath, const QString& pPassPhrase);

// The certificate-file chooser ("Vyberte soubor certifikátu"); an empty text when the user
// cancels. Without a display it shows nothing and answers as a cancel.
QString DA_SelectCertificateFile();
// Replaces the chooser (tests): called with the dialog's title, filter and folder.
inline std::function<QString(const QString& pTitle, const QString& pFilter, const QString& pDir)>
    DA_SelectCertificateFileHook;

const QString& KlicNenactenText();

}  // namespace DAcertificate
