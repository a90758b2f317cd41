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
#include <QStringList>
#include <vector>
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
    // The values of the subject's common name, organisation, unit, locality, state,
    // country and e-mail address, in that order, those present.
    QStringList SubjectParts() const { return m_subjectParts; }
    QString SubjectCommonName() const { return m_subjectCn; }
    QString IssuerName() const { return m_issuer; }
    QString IssuerCommonName() const { return m_issuerCn; }
    QDateTime ValidFrom() const { return m_validFrom; }    // UTC
    QDateTime ValidTo() const { return m_validTo; }        // UTC
    // The organisation of the subject and of the issuer (empty when none).
    QString SubjectOrganization() const { return m_subjectO; }
    QString IssuerOrganization() const { return m_issuerO; }
    QString SerialNumber() const { return m_serial; }      // hexadecimal bytes, "0A 1B"
    // The key-usage extension: whether the certificate has one, and the usages it sets in
    // the order digital signature, non-repudiation, key encipherment, data encipherment,
    // key agreement, certificate signing, CRL signing, encipher only, decipher only.
    bool HasKeyUsage() const { return m_hasKeyUsage; }
    const std::vector<bool>& KeyUsage() const { return m_keyUsage; }
    QString Sha1Thumbprint() const { return m_sha1; }      // 40 upper-case hexadecimal digits

    // The key material for the TLS connection.
    net::ClientCertificate AsClientCertificate() const;

  private:
    QByteArray m_certificatePem;
    QByteArray m_privateKeyPem;
    QStringList m_subjectParts;
    QString m_subject, m_subjectCn, m_subjectO, m_issuer, m_issuerCn, m_issuerO, m_serial, m_sha1;
    bool m_hasKeyUsage = false;
    std::vector<bool> m_keyUsage;
    QDateTime m_validFrom, m_validTo;
};

namespace DAcertificate {

// The certificate with its private key, owned by the caller. A file that cannot be opened
// gives null without a message; a file that is no certificate, of a format not recognised,
// holding only a private key, or opened with a wrong pass phrase raises ECertificateError
// "Klíč nenačten.".
// Limits: a certificate file is at most net::MaxCertificateBytes (1 MB; a bundle with its
// chain takes a few kB); a larger one raises ECertificateError ("Klíč nenačten." and why,
// naming the file). A PKCS #12 bundle whose key derivations ask for more than the bounds
// of net::pkcs12Cost (each count 10,000,000, all together 40,000,000) raises it before any
// key is derived.
std::unique_ptr<TCertificate> DA_LoadCertificateFile(const QString& pPath, const QString& pPassPhrase);
// The same from the file's bytes (the fuzz targets' entry).
std::unique_ptr<TCertificate> DA_LoadCertificateData(const QByteArray& pData, const QString& pPassPhrase);
// The certificate of the file, parsed once and kept while the file stays the same (its size
// and time) and the pass phrase is the same: the set-up of each call reads it from here.
// Null and raises as DA_LoadCertificateFile.
std::shared_ptr<const TCertificate> DA_CertificateFromFile(const QString& pPath, const QString& pPassPhrase);

// The certificate-file chooser ("Vyberte soubor certifikátu"); an empty text when the user
// cancels. Without a display it shows nothing and answers as a cancel.
QString DA_SelectCertificateFile();
// Replaces the chooser (tests): called with the dialog's title, filter and folder.
inline std::function<QString(const QString& pTitle, const QString& pFilter, const QString& pDir)>
    DA_SelectCertificateFileHook;

const QString& KlicNenactenText();

// The user's own certificate store (in place of the personal store of the original
// platform): a folder only its owner can open (RIdiro::DA_EnsurePrivateDir: 0700, never a
// symbolic link or another user's folder), one PEM file with certificate and key per
// certificate, named by its SHA-1 thumbprint, 0600 from its first byte (written beside
// and put in place, so a link planted at its name is replaced, never written through).
// $XDG_DATA_HOME/TOLMARK/certifikaty.
QString UserStoreDir();
std::vector<std::shared_ptr<const TCertificate>> UserStoreList();
// The certificate of the thumbprint (40 hexadecimal digits, any case); null when none or
// for a text of another form.
std::shared_ptr<const TCertificate> UserStoreFind(const QString& pSha1);
// Stores the certificate with its key (owner-only file); raises on a write failure.
void UserStoreAdd(const TCertificate& pCertificate);

}  // namespace DAcertificate
