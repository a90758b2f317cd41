// DAcrzpJwt: the provider's published keys and the signature of an ID token.
#include "DAcrzpJwt.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

#include "DAerror.h"
#include "HttpClasses.h"

namespace DAcrzp {

namespace {

// --- OpenSSL handles, each freed on every path -------------------------------------------

struct Free {
    // One deleter type serves all the handles: the overload for the pointer type picks the
    // matching OpenSSL free function. A new handle type used with Owned needs its own overload
    // here, or it will not compile.
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
    void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
    void operator()(OSSL_PARAM_BLD* p) const { OSSL_PARAM_BLD_free(p); }
    void operator()(OSSL_PARAM* p) const { OSSL_PARAM_free(p); }
    void operator()(BIGNUM* p) const { BN_free(p); }
    void operator()(ECDSA_SIG* p) const { ECDSA_SIG_free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, Free>;

// OpenSSL keeps failures in a queue for each thread. It is emptied before the exception leaves, so
// that a later OpenSSL call on this thread does not find errors of this key. Being [[noreturn]],
// it may also end a function that returns a value, as in VerifyJws.
[[noreturn]] void fail(const QString& pText) {
    ERR_clear_error();
    throw DAerror::Exception(pText);
}

// A member of a key in base64url (RFC 7518); raises when it is missing or not base64url.
QByteArray keyBytes(const QJsonObject& pJwk, const char* pName) {
    const QJsonValue v = pJwk.value(QLatin1String(pName));
    // A missing member reads as an undefined value, which is not a string, so absent, empty and
    // wrongly typed members all end here.
    if (!v.isString() || v.toString().isEmpty())
        fail(QStringLiteral("Klíč poskytovatele identity nemá údaj \"%1\".").arg(QLatin1String(pName)));
    // Without AbortOnBase64DecodingErrors Qt skips illegal characters and would return the bytes
    // of some other key. Characters outside Latin-1 become "?" in toLatin1, which is not in the
    // alphabet either, so they are refused too.
    const auto r = QByteArray::fromBase64Encoding(
        v.toString().toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        fail(QStringLiteral("Údaj \"%1\" klíče poskytovatele identity není v kódování base64url.")
                 .arg(QLatin1String(pName)));
    return *r;
}

// The bytes are read as an unsigned big-endian number: the exponent "AQAB" decodes to 01 00 01,
// which is 65537. The result is null when OpenSSL cannot allocate it, so callers test it.
Owned<BIGNUM> bignum(const QByteArray& pBytes) {
    return Owned<BIGNUM>(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(pBytes.constData()), static_cast<int>(pBytes.size()),
                  nullptr));
}

// A public key from parameters (OpenSSL 3 key management).
Owned<EVP_PKEY> publicKey(const char* pType, OSSL_PARAM_BLD* pBld) {
    // The builder only refers to the numbers and strings pushed into it; they are copied here. The
    // caller's values must therefore live until this call, as n, e and point do.
    Owned<OSSL_PARAM> params(OSSL_PARAM_BLD_to_param(pBld));
    Owned<EVP_PKEY_CTX> ctx(EVP_PKEY_CTX_new_from_name(nullptr, pType, nullptr));
    // EVP_PKEY_fromdata hands over a new key that the caller owns; it is wrapped in Owned as soon
    // as the call has succeeded.
    EVP_PKEY* key = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        fail(QStringLiteral("Klíč poskytovatele identity nelze načíst."));
    return Owned<EVP_PKEY>(key);
}

Owned<EVP_PKEY> rsaKey(const QJsonObject& pJwk) {
    // The algorithm in the token's header led here, so the key must itself say that it is of this
    // type before its members are read.
    if (pJwk.value(QLatin1String("kty")).toString() != QLatin1String("RSA"))
        fail(QStringLiteral("Klíč poskytovatele identity není klíč RSA, jak uvádí ID token."));
    Owned<BIGNUM> n = bignum(keyBytes(pJwk, "n"));
    Owned<BIGNUM> e = bignum(keyBytes(pJwk, "e"));
    Owned<OSSL_PARAM_BLD> bld(OSSL_PARAM_BLD_new());
    if (!n || !e || !bld || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1)
        fail(QStringLiteral("Klíč poskytovatele identity nelze načíst."));
    Owned<EVP_PKEY> key = publicKey("RSA", bld.get());
    // The bits of the modulus count, not its bytes: 256 bytes whose first bit is zero make 2047
    // bits and are refused.
    if (EVP_PKEY_get_bits(key.get()) < 2048)
        fail(QStringLiteral("Klíč RSA poskytovatele identity je kratší než 2048 bitů."));
    return key;
}

Owned<EVP_PKEY> p256Key(const QJsonObject& pJwk) {
    if (pJwk.value(QLatin1String("kty")).toString() != QLatin1String("EC") ||
        pJwk.value(QLatin1String("crv")).toString() != QLatin1String("P-256"))
        fail(QStringLiteral("Klíč poskytovatele identity není klíč EC na křivce P-256, jak uvádí ID token."));
    const QByteArray x = keyBytes(pJwk, "x");
    const QByteArray y = keyBytes(pJwk, "y");
    // A coordinate has a fixed width with its leading zeros kept, so one of 31 bytes is refused
    // and not padded. Together with the leading 04 byte the point has 1 + 32 + 32 = 65 bytes.
    if (x.size() != 32 || y.size() != 32)
        fail(QStringLiteral("Klíč EC poskytovatele identity nemá souřadnice křivky P-256."));
    const QByteArray point = QByteArray(1, '\x04') + x + y;  // uncompressed (SEC 1)
    Owned<OSSL_PARAM_BLD> bld(OSSL_PARAM_BLD_new());
    if (!bld ||
        OSSL_PARAM_BLD_push_utf8_string(bld.get(), OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0) != 1 ||
        OSSL_PARAM_BLD_push_octet_string(bld.get(), OSSL_PKEY_PARAM_PUB_KEY, point.constData(),
                                         static_cast<size_t>(point.size())) != 1)
        fail(QStringLiteral("Klíč poskytovatele identity nelze načíst."));
    // The point is checked to lie on the curve as it is read.
    return publicKey("EC", bld.get());
}

// The raw signature of JWS ES256 (R and S, 32 bytes each) as the DER OpenSSL verifies.
QByteArray es256Der(const QByteArray& pRaw) {
    // The length is tested first because the two reads below take 32 bytes each at offsets 0 and
    // 32. An empty result means that the signature is unusable, and VerifyJws turns it into false.
    if (pRaw.size() != 64) return QByteArray();
    Owned<ECDSA_SIG> sig(ECDSA_SIG_new());
    BIGNUM* r = BN_bin2bn(reinterpret_cast<const unsigned char*>(pRaw.constData()), 32, nullptr);
    BIGNUM* s = BN_bin2bn(reinterpret_cast<const unsigned char*>(pRaw.constData()) + 32, 32, nullptr);
    // ECDSA_SIG_set0 takes over r and s only when it succeeds. Until then they belong to this
    // function, so the failing branch frees them, and BN_free accepts null. After success they
    // must not be freed here, as sig does it.
    if (!sig || !r || !s || ECDSA_SIG_set0(sig.get(), r, s) != 1) {
        BN_free(r);
        BN_free(s);
        return QByteArray();
    }
    unsigned char* der = nullptr;
    // With der null, OpenSSL allocates the buffer, which is copied and then released with
    // OPENSSL_free. The length varies, because DER drops leading zeros and adds a zero byte before
    // a number whose top bit is set.
    const int len = i2d_ECDSA_SIG(sig.get(), &der);
    if (len <= 0) return QByteArray();
    QByteArray out(reinterpret_cast<const char*>(der), len);
    OPENSSL_free(der);
    return out;
}

bool verifySha256(EVP_PKEY* pKey, const QByteArray& pData, const QByteArray& pSignature) {
    Owned<EVP_MD_CTX> md(EVP_MD_CTX_new());
    // EVP_DigestVerify gives 1 for a match, 0 for a mismatch and may give a negative value for an
    // error. Comparing with 1 makes everything but a match false. No padding is set, so an RSA key
    // uses the default, PKCS #1 v1.5.
    const bool ok =
        md && EVP_DigestVerifyInit(md.get(), nullptr, EVP_sha256(), nullptr, pKey) == 1 &&
        EVP_DigestVerify(md.get(), reinterpret_cast<const unsigned char*>(pSignature.constData()),
                         static_cast<size_t>(pSignature.size()),
                         reinterpret_cast<const unsigned char*>(pData.constData()),
                         static_cast<size_t>(pData.size())) == 1;
    // A mismatch also leaves entries in the error queue, so it is emptied on both outcomes.
    ERR_clear_error();
    return ok;
}

// A JSON object read from the provider; raises with what could not be read and why.
QJsonObject fetchObject(const QString& pUrl, const QString& pWhat) {
    HttpClasses::THttpRequest rq;
    // The limit is set before Get, so it holds for the discovery document and the key set alike.
    rq.MaxResponseBytes = TCrzpKeys::MaxDocumentBytes;
    rq.Headers().AddHeader(QStringLiteral("Accept"), QStringLiteral("application/json"));
    bool ok = false;
    try {
        ok = rq.Get(pUrl);
    } catch (const HttpClasses::EHttpError& e) {
        throw DAerror::Exception(QStringLiteral("%1 (%2) nelze načíst: %3")
                                     .arg(pWhat, pUrl, e.Detail().isEmpty() ? e.message() : e.Detail()));
    }
    if (!ok)
        throw DAerror::Exception(
            QStringLiteral("%1 (%2) nelze načíst: server odpověděl stavem %3.")
                .arg(pWhat, pUrl)
                .arg(rq.Response()->StatusCode()));
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(rq.Response()->Content(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw DAerror::Exception(QStringLiteral("%1 (%2) není platný objekt JSON.").arg(pWhat, pUrl));
    return doc.object();
}

// A text of the outside shown in a message: at most 64 characters.
QString shown(const QString& pText) {
    // A text of 65 characters is shown as its first 64 and an ellipsis; one of 64 stays whole.
    return pText.size() > 64 ? pText.left(64) + QStringLiteral("…") : pText;
}

}  // namespace

bool VerifyJws(const QString& pAlg, const QJsonObject& pJwk, const QByteArray& pSigningInput,
               const QByteArray& pSignature) {
    const QJsonValue use = pJwk.value(QLatin1String("use"));
    // "use" is optional, so a key without it passes. One that states "enc", or a value that is not
    // a string, is refused.
    if (!use.isUndefined() && use.toString() != QLatin1String("sig"))
        fail(QStringLiteral("Klíč poskytovatele identity není určen k podpisu."));
    const QJsonValue alg = pJwk.value(QLatin1String("alg"));
    // Likewise optional, but when stated it must equal the token's algorithm: a key marked RS384
    // does not verify an RS256 token.
    if (!alg.isUndefined() && alg.toString() != pAlg)
        fail(QStringLiteral("Klíč poskytovatele identity je určen pro jiný algoritmus (%1), než uvádí ID token.")
                 .arg(shown(alg.toString())));
    if (pAlg == QLatin1String("RS256")) {
        const Owned<EVP_PKEY> key = rsaKey(pJwk);
        return verifySha256(key.get(), pSigningInput, pSignature);
    }
    if (pAlg == QLatin1String("ES256")) {
        const Owned<EVP_PKEY> key = p256Key(pJwk);
        const QByteArray der = es256Der(pSignature);
        return !der.isEmpty() && verifySha256(key.get(), pSigningInput, der);
    }
    // Verify has already turned away other algorithms; this holds for callers that use VerifyJws
    // directly.
    fail(QStringLiteral("ID token je podepsán algoritmem, který program nepřijímá (%1).").arg(shown(pAlg)));
}

// FFetches is left alone, so Fetches() keeps counting over a change of issuer.
void TCrzpKeys::Clear() {
    FIssuer.clear();
    FKeys.clear();
    FLoaded = false;
}

QMap<QString, QJsonObject> TCrzpKeys::ReadKeySet(const QJsonObject& pKeySet, const QString& pUri) {
    const QJsonValue keys = pKeySet.value(QLatin1String("keys"));
    if (!keys.isArray())
        throw DAerror::Exception(QStringLiteral("Klíče poskytovatele identity (%1) nemají seznam \"keys\".")
                                     .arg(pUri));
    const QJsonArray list = keys.toArray();
    // The whole list is counted, including entries that the loop below leaves out for want of an
    // id.
    if (list.size() > MaxKeys)
        throw DAerror::Exception(QStringLiteral("Poskytovatel identity zveřejňuje více než %1 klíčů.").arg(MaxKeys));
    QMap<QString, QJsonObject> r;
    for (const QJsonValue& k : list) {
        // An entry that is not an object reads as an empty one, has no id and is left out without
        // an error.
        const QString kid = k.toObject().value(QLatin1String("kid")).toString();
        // A key without an id cannot be named by a token; of two with one id the first counts.
        if (!kid.isEmpty() && !r.contains(kid)) r.insert(kid, k.toObject());
    }
    return r;
}

void TCrzpKeys::Load(const QString& pIssuer) {
    // The old keys go first. If anything below raises, FLoaded stays false and the next Verify
    // starts with a new Load, never with the keys of another issuer.
    Clear();
    // Counted before the request, so a failed attempt counts as well.
    ++FFetches;
    const QJsonObject discovery = fetchObject(pIssuer + QStringLiteral("/.well-known/openid-configuration"),
                                              QStringLiteral("Popis poskytovatele identity"));
    const QString issuer = discovery.value(QLatin1String("issuer")).toString();
    if (issuer != pIssuer)
        throw DAerror::Exception(
            QStringLiteral("Popis poskytovatele identity uvádí jiného vydavatele (%1), než je nastaven (%2).")
                .arg(shown(issuer), pIssuer));
    const QString jwksUri = discovery.value(QLatin1String("jwks_uri")).toString();
    if (!jwksUri.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw DAerror::Exception(QStringLiteral("Popis poskytovatele identity neuvádí adresu klíčů (jwks_uri) "
                                                "se zabezpečeným spojením."));
    FKeys = ReadKeySet(fetchObject(jwksUri, QStringLiteral("Klíče poskytovatele identity")), jwksUri);
    FIssuer = pIssuer;
    // Set last, when both documents have been read and accepted.
    FLoaded = true;
}

void TCrzpKeys::Verify(const QString& pIssuer, const QString& pCompact, const QJsonObject& pHeader,
                       const QByteArray& pSignature) {
    const QString alg = pHeader.value(QLatin1String("alg")).toString();
    // Checked before the keys are looked at, so a token with an unaccepted algorithm causes no
    // request to the provider.
    if (alg != QLatin1String("RS256") && alg != QLatin1String("ES256"))
        throw DAerror::Exception(
            QStringLiteral("ID token je podepsán algoritmem, který program nepřijímá (%1).")
                .arg(alg.isEmpty() ? QStringLiteral("žádný") : shown(alg)));
    if (pHeader.contains(QLatin1String("crit")))
        throw DAerror::Exception(QStringLiteral("ID token vyžaduje rozšíření podpisu, která program nezná."));
    const QString kid = pHeader.value(QLatin1String("kid")).toString();
    if (kid.isEmpty()) throw DAerror::Exception(QStringLiteral("ID token neuvádí klíč, kterým je podepsán."));
    // The signature covers everything before the last dot: in "h.p.s" the dot is at 3 and the
    // signed text is "h.p".
    const qsizetype dot = pCompact.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) throw DAerror::Exception(QStringLiteral("ID token nemá očekávaný tvar."));

    // Marks that the keys were read during this call. An unknown key id then leads to one Load per
    // call at most: a first load is not repeated, while kept keys are refreshed once.
    bool fresh = false;
    if (!FLoaded || FIssuer != pIssuer) {
        Load(pIssuer);
        fresh = true;
    }
    if (!FKeys.contains(kid) && !fresh) Load(pIssuer);  // the provider may have replaced its keys
    if (!FKeys.contains(kid))
        throw DAerror::Exception(
            QStringLiteral("ID token je podepsán klíčem, který poskytovatel identity nezveřejnil (%1).")
                .arg(shown(kid)));
    // The signed text is cut from the token as it was received. Encoding the decoded header and
    // claims again could give other characters and break the signature.
    if (!VerifyJws(alg, FKeys.value(kid), pCompact.left(dot).toLatin1(), pSignature))
        throw DAerror::Exception(QStringLiteral("Podpis ID tokenu neodpovídá klíči poskytovatele identity."));
}

}  // namespace DAcrzp
