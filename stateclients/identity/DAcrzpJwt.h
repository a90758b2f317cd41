// DAcrzpJwt: the signature of the identity provider's ID tokens.
//
// The provider publishes its signing keys: its OpenID discovery document
// ("<issuer>/.well-known/openid-configuration") names the key set ("jwks_uri"), a JSON
// Web Key Set. An ID token is a JSON Web Signature made with one of those keys, which its
// header names ("kid"):
//
//     DAcrzp::TCrzpKeys keys;
//     keys.Verify(issuer, idToken, header, signature);  // raises DAerror::Exception
//
// Taken are RS256 (RSA of at least 2048 bits, PKCS #1 v1.5 with SHA-256) and ES256
// (ECDSA on P-256 with SHA-256). Refused are a token signed with a shared secret (HS256 and
// the like), an unsigned one ("none"), any other algorithm, a header with extensions the
// program would have to understand ("crit"), a token without a key id, and one whose key
// id the provider has not published: for an unknown key id the keys are fetched once more
// (the provider may have replaced its keys) before the token is refused. The discovery
// document must state the issuer exactly.
//
// Both documents are read through the system's HTTP transport (HttpClasses) over verified
// TLS, each at most 1 MB; a key set holds at most 64 keys. The keys are kept for the
// issuer until another issuer is asked for.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace DAcrzp {

class TCrzpKeys {
  public:
    static constexpr qint64 MaxDocumentBytes = 1024 * 1024;
    static constexpr int MaxKeys = 64;

    // Verifies the signature of the compact token (header.payload.signature, its header
    // and signature decoded) against the keys the issuer publishes; raises
    // DAerror::Exception with the reason when it does not hold.
    void Verify(const QString& pIssuer, const QString& pCompact, const QJsonObject& pHeader,
                const QByteArray& pSignature);
    // The keys of a key set document (its list "keys", by key id; a key without an id is
    // left out, of two with one id the first counts); raises DAerror::Exception naming
    // pUri when the document has no such list or more than MaxKeys keys.
    static QMap<QString, QJsonObject> ReadKeySet(const QJsonObject& pKeySet, const QString& pUri);
    // How many times the key set was fetched (the discovery document with it).
    int Fetches() const { return FFetches; }
    void Clear();

  private:
    void Load(const QString& pIssuer);

    QString FIssuer;
    QMap<QString, QJsonObject> FKeys;  // by key id
    bool FLoaded = false;
    int FFetches = 0;
};

// True when pSignature is the signature of pSigningInput by the key pJwk (a JSON Web
// Key) under the algorithm ("RS256", "ES256"); raises DAerror::Exception when the key is
// unusable for the algorithm (another type or curve, a short RSA key, a key meant for
// something else than signatures).
bool VerifyJws(const QString& pAlg, const QJsonObject& pJwk, const QByteArray& pSigningInput,
               const QByteArray& pSignature);

}  // namespace DAcrzp
