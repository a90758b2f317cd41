// Fuzz target: the identity provider's key set (a JSON Web Key Set, DAcrzp::TCrzpKeys::
// ParseKeySet: its cost check, then its keys), as the token service reads the document of
// the provider's "jwks_uri", and
// every key it keeps put to the signature check of both algorithms taken (DAcrzp::VerifyJws:
// the RSA modulus and exponent, the P-256 point), as an ID token naming it would put it.
// The transport takes at most TCrzpKeys::MaxDocumentBytes of the document.
#include "DAcrzpJwt.h"
#include "DAerror.h"
#include "FuzzBoxes.h"
#include "clJsonSerializerBase.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    // The key set's document passes the one check of the JSON readers first
    // (clJsonSerializerBase.h): its containers and its values within their multiples of the
    // text and the free containers; of its keys at most MaxKeys are kept. The target's own
    // copies: the input's bytes twice.
    namespace js = clJsonSerializerBase;
    nerta_fuzz::DeclareBudget(js::JsonBudgetPerTextByte + nerta_fuzz::kInputCopies, js::JsonBudgetConstant);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > size_t(DAcrzp::TCrzpKeys::MaxDocumentBytes)) return 0;  // the transport refuses it
    const QString uri = QStringLiteral("https://127.0.0.1:9/cas/oidc/jwks");
    QMap<QString, QJsonObject> keys;
    try {
        keys = DAcrzp::TCrzpKeys::ParseKeySet(nerta_fuzz::Bytes(data, size), uri);
    } catch (const DAerror::Exception&) {
        return 0;  // refused with its Czech text
    }
    const QByteArray signingInput = "eyJhbGciOiJSUzI1NiJ9.eyJzdWIiOiJ4In0";
    const QByteArray rsaSignature(256, '\x5a');
    const QByteArray ecSignature(64, '\x5a');
    for (const QJsonObject& k : keys) {
        for (const auto& [alg, sig] : {std::pair{"RS256", rsaSignature}, std::pair{"ES256", ecSignature}}) {
            try {
                (void)DAcrzp::VerifyJws(QString::fromLatin1(alg), k, signingInput, sig);
            } catch (const DAerror::Exception&) {
                // A key unusable for the algorithm.
            }
        }
    }
    return 0;
}
