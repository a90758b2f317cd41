// Shared pieces of the token-service tests: a registry store of the test with the
// installation settings, the test CA for every request, the boxes caught, a clock of
// the test, the identity provider's keys (published by the doubles, signing their ID
// tokens), and token responses with ID tokens.
#pragma once

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <atomic>
#include <functional>
#include <optional>

#include "DAcrzp.h"
#include "HttpClasses.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "Registry.h"
#include "TestCa.h"
#include "TestRoot.h"

namespace crzptest {

inline net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}

struct Box {
    QString text;
    QString caption;
};

// The settings of the installation under a registry store of the test, the test CA,
// the boxes caught (answered with the default button, or with Yes when yesToAll).
class Environment {
  public:
    Environment() {
        env.set("TOLMARK_REGISTRY", registryDir.path().toLocal8Bit());
        const QString key = QStringLiteral("\\Software\\TOLMARK\\CRZP");
        registry::writeValues(
            registry::HKEY_LOCAL_MACHINE, key,
            {{QStringLiteral("DefaultUrl"),
              registry::Value::fromString(QStringLiteral("https://iam.example"))},
             {QStringLiteral("SecretProd"), registry::Value::fromString(QStringLiteral("prod-secret"))},
             {QStringLiteral("SecretSepnoTest"), registry::Value::fromString(QStringLiteral("sepno-test"))},
             {QStringLiteral("SecretSepnoDev"), registry::Value::fromString(QStringLiteral("sepno-dev"))},
             {QStringLiteral("SecretTestDev"),
              registry::Value::fromString(QStringLiteral("shared/test&dev"))},
             {QStringLiteral("TestMarker"), registry::Value::fromString(QStringLiteral("-test."))},
             {QStringLiteral("DevMarker"), registry::Value::fromString(QStringLiteral("-dev."))}});
        savedHttp = HttpClasses::HttpSettings();
        HttpClasses::HttpSettings().CaPem = ca().certificatePem();
        RIdiro::DA_MessageBoxHook = [this](const QString& pText, const QString& pCaption, int pFlags) {
            boxes.push_back({pText, pCaption});
            if (yesToAll && (pFlags & RIdiro::MB_TYPEMASK) == RIdiro::MB_YESNO) return RIdiro::IDYES;
            return RIdiro::DA_DefaultAnswer(pFlags);
        };
    }
    ~Environment() {
        RIdiro::DA_MessageBoxHook = nullptr;
        HttpClasses::HttpSettings() = savedHttp;
    }
    QStringList texts() const {
        QStringList r;
        for (const Box& b : boxes) r << b.text;
        return r;
    }

    QTemporaryDir registryDir;
    nerta::testing::EnvGuard env;
    HttpClasses::THttpSettings savedHttp;
    std::vector<Box> boxes;
    bool yesToAll = false;
};

// A clock the test moves.
struct Clock {
    QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0));
    std::function<QDateTime()> fn() {
        return [this] { return now; };
    }
};

inline QString b64url(const QByteArray& pBytes) {
    return QString::fromLatin1(
        pBytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// --- The identity provider's keys ----------------------------------------------------------

// The signing keys of the provider double, made once: an RSA key "rsa-1" (2048 bits) and a
// P-256 key "ec-1", both published; "rsa-2" is published only while rollover() is set
// (the provider replaced its keys); "rsa-x" signs and is never published.
class ProviderKeys {
  public:
    static ProviderKeys& instance() {
        static ProviderKeys k;
        return k;
    }
    ~ProviderKeys() {
        for (EVP_PKEY* p : {rsa1, rsa2, rsaX, ec1}) EVP_PKEY_free(p);
    }

    // The signature of the signing input with the key of that id (RS256 for "rsa-...",
    // ES256 as R and S for "ec-...").
    QByteArray sign(const QString& pKid, const QByteArray& pInput) const {
        EVP_PKEY* key = keyOf(pKid);
        EXPECT_NE(key, nullptr) << pKid.toStdString();
        if (!key) return QByteArray();
        EVP_MD_CTX* md = EVP_MD_CTX_new();
        size_t len = 0;
        EVP_DigestSignInit(md, nullptr, EVP_sha256(), nullptr, key);
        EVP_DigestSign(md, nullptr, &len, reinterpret_cast<const unsigned char*>(pInput.constData()),
                       static_cast<size_t>(pInput.size()));
        QByteArray sig(static_cast<qsizetype>(len), Qt::Uninitialized);
        EVP_DigestSign(md, reinterpret_cast<unsigned char*>(sig.data()), &len,
                       reinterpret_cast<const unsigned char*>(pInput.constData()),
                       static_cast<size_t>(pInput.size()));
        EVP_MD_CTX_free(md);
        sig.truncate(static_cast<qsizetype>(len));
        if (!pKid.startsWith(QLatin1String("ec-"))) return sig;
        // DER to the JWS form: R and S of 32 bytes each.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(sig.constData());
        ECDSA_SIG* es = d2i_ECDSA_SIG(nullptr, &p, static_cast<long>(sig.size()));
        QByteArray raw(64, '\0');
        BN_bn2binpad(ECDSA_SIG_get0_r(es), reinterpret_cast<unsigned char*>(raw.data()), 32);
        BN_bn2binpad(ECDSA_SIG_get0_s(es), reinterpret_cast<unsigned char*>(raw.data()) + 32, 32);
        ECDSA_SIG_free(es);
        return raw;
    }
    // The key set as the provider publishes it.
    QJsonObject jwks() const {
        QJsonArray keys{rsaJwk("rsa-1", rsa1), ecJwk("ec-1", ec1)};
        if (rollover) keys.append(rsaJwk("rsa-2", rsa2));
        return QJsonObject{{"keys", keys}};
    }
    // The public key of "rsa-1" as PEM (what a forger would use as an HMAC secret).
    QByteArray rsaPublicPem() const {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, rsa1);
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        QByteArray pem(data, static_cast<qsizetype>(n));
        BIO_free(bio);
        return pem;
    }

    std::atomic<bool> rollover{false};

  private:
    ProviderKeys()
        : rsa1(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048))),
          rsa2(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048))),
          rsaX(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048))),
          ec1(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")) {}
    EVP_PKEY* keyOf(const QString& pKid) const {
        if (pKid == QLatin1String("rsa-1")) return rsa1;
        if (pKid == QLatin1String("rsa-2")) return rsa2;
        if (pKid == QLatin1String("rsa-x")) return rsaX;
        if (pKid == QLatin1String("ec-1")) return ec1;
        return nullptr;
    }
    static QString bn(EVP_PKEY* pKey, const char* pName, int pPad = 0) {
        BIGNUM* v = nullptr;
        EVP_PKEY_get_bn_param(pKey, pName, &v);
        QByteArray bytes(pPad > 0 ? pPad : BN_num_bytes(v), '\0');
        BN_bn2binpad(v, reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
        BN_free(v);
        return b64urlOf(bytes);
    }
    static QString b64urlOf(const QByteArray& pBytes) {
        return QString::fromLatin1(
            pBytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    }
    static QJsonObject rsaJwk(const char* pKid, EVP_PKEY* pKey) {
        return {{"kty", "RSA"}, {"kid", pKid}, {"use", "sig"}, {"alg", "RS256"},
                {"n", bn(pKey, OSSL_PKEY_PARAM_RSA_N)}, {"e", bn(pKey, OSSL_PKEY_PARAM_RSA_E)}};
    }
    static QJsonObject ecJwk(const char* pKid, EVP_PKEY* pKey) {
        return {{"kty", "EC"}, {"kid", pKid}, {"use", "sig"}, {"crv", "P-256"},
                {"x", bn(pKey, OSSL_PKEY_PARAM_EC_PUB_X, 32)}, {"y", bn(pKey, OSSL_PKEY_PARAM_EC_PUB_Y, 32)}};
    }
    EVP_PKEY* rsa1;
    EVP_PKEY* rsa2;
    EVP_PKEY* rsaX;
    EVP_PKEY* ec1;
};

// The discovery document and the key set of a provider double whose address is pBase:
// true with the answer for those two paths, false for any other.
inline bool providerDocument(const std::string& pTarget, const QString& pBase,
                             net::testing::ServerResponse& pResponse) {
    QJsonObject doc;
    if (pTarget == "/cas/oidc/.well-known/openid-configuration")
        doc = {{"issuer", pBase + "/cas/oidc"},
               {"authorization_endpoint", pBase + "/cas/oidc/authorize"},
               {"token_endpoint", pBase + "/cas/oidc/token"},
               {"jwks_uri", pBase + "/cas/oidc/jwks"},
               {"id_token_signing_alg_values_supported", QJsonArray{"RS256", "ES256"}}};
    else if (pTarget == "/cas/oidc/jwks")
        doc = ProviderKeys::instance().jwks();
    else
        return false;
    pResponse.status = 200;
    pResponse.headers = {{"Content-Type", "application/json"}};
    pResponse.body = QJsonDocument(doc).toJson(QJsonDocument::Compact);
    return true;
}

// A compact token of the header and claims, signed with the key of pKid (or with
// pSignature when one is given).
inline QString signedToken(const QJsonObject& pHeader, const QJsonObject& pClaims,
                           const std::optional<QByteArray>& pSignature = std::nullopt) {
    const QString input = b64url(QJsonDocument(pHeader).toJson(QJsonDocument::Compact)) + QLatin1Char('.') +
                          b64url(QJsonDocument(pClaims).toJson(QJsonDocument::Compact));
    const QByteArray sig = pSignature ? *pSignature
                                      : ProviderKeys::instance().sign(pHeader.value("kid").toString(),
                                                                      input.toLatin1());
    return input + QLatin1Char('.') + b64url(sig);
}

// An HS256 signature keyed with the secret given.
inline QByteArray hs256(const QString& pToken, const QByteArray& pSecret) {
    const QString input = pToken.left(pToken.lastIndexOf(QLatin1Char('.')));
    return QMessageAuthenticationCode::hash(input.toLatin1(), pSecret, QCryptographicHash::Sha256);
}

// An ID token with the claims given, signed with "rsa-1".
inline QString idToken(const QJsonObject& pClaims) {
    return signedToken(QJsonObject{{"alg", "RS256"}, {"typ", "JWT"}, {"kid", "rsa-1"}}, pClaims);
}

// The moment the tests' ID tokens are issued ("iat"): before every clock of the tests.
constexpr qint64 kIssuedAt = 1767225600;  // 1 January 2026 00:00 UTC

// The provider that issues the tests' ID tokens (its address; "iss" is it followed by
// "/cas/oidc"): a test whose provider is a local server sets it to that server's address.
inline QString& idIssuer() {
    static QString s = QStringLiteral("https://iam.example");
    return s;
}

// A token response; expiresIn < 0 leaves "expires_in" out; an empty login no ID token. The
// ID token is issued by idIssuer() for every client id of the programs, valid until 2100,
// with the nonce given (none when empty), signed with "rsa-1".
inline QString tokenResponse(const QString& pAccess, const QString& pLogin, qint64 pExpiresIn = 1800,
                             const QDateTime& pAuthTime = QDateTime(), const QStringList& pAgendy = {},
                             const QString& pNonce = QString()) {
    QJsonObject o{{QStringLiteral("access_token"), pAccess},
                  {QStringLiteral("refresh_token"), QStringLiteral("RT-") + pAccess},
                  {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                  {QStringLiteral("scope"), QStringLiteral("openid")}};
    if (pExpiresIn >= 0) o.insert(QStringLiteral("expires_in"), pExpiresIn);
    if (!pLogin.isEmpty()) {
        QJsonObject claims{{QStringLiteral("login"), pLogin},
                           {QStringLiteral("given_name"), QStringLiteral("Jana")},
                           {QStringLiteral("family_name"), QStringLiteral("Dvořáková")},
                           {QStringLiteral("client_id"), QStringLiteral("tolmark_ispop")},
                           {QStringLiteral("iss"), idIssuer() + QStringLiteral("/cas/oidc")},
                           {QStringLiteral("aud"), QJsonArray{QStringLiteral("tolmark_ispop"),
                                                              QStringLiteral("tolmark_sepno"),
                                                              QStringLiteral("tolmark_zuzu")}},
                           {QStringLiteral("sub"), QStringLiteral("sub-") + pLogin},
                           {QStringLiteral("iat"), kIssuedAt},
                           {QStringLiteral("exp"), qint64(4102444800)}};
        if (!pNonce.isEmpty()) claims.insert(QStringLiteral("nonce"), pNonce);
        if (pAuthTime.isValid()) claims.insert(QStringLiteral("auth_time"), pAuthTime.toSecsSinceEpoch());
        if (!pAgendy.isEmpty())
            claims.insert(QStringLiteral("agendy_crzp"), QJsonArray::fromStringList(pAgendy));
        o.insert(QStringLiteral("id_token"), idToken(claims));
    }
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// What the login window hands back, made for the nonce of the login.
using LoginAnswer = std::function<QString(const QString& pNonce)>;

// The token response of tokenResponse() for the login's nonce.
inline LoginAnswer loginAnswer(const QString& pAccess, const QString& pLogin, qint64 pExpiresIn = 1800,
                               const QStringList& pAgendy = {}) {
    return [=](const QString& pNonce) {
        return tokenResponse(pAccess, pLogin, pExpiresIn, QDateTime(), pAgendy, pNonce);
    };
}

// An answer that is the same for any nonce.
inline LoginAnswer fixedAnswer(const QString& pAnswer) {
    return [pAnswer](const QString&) { return pAnswer; };
}

// An entry made directly, valid, of one login type.
inline DAcrzp::TTokenConnection entry(const QString& pLogin, qint32 pIco, DAcrzp::TCrzpLoginType pType,
                                      const QDateTime& pExpires, const QString& pAccess = QString()) {
    DAcrzp::TTokenConnection c;
    c.UserAttributes.Login = pLogin;
    c.Ico = pIco;
    c.AddLoginType(pType);
    c.TokenInfo.AccessToken = pAccess.isEmpty() ? QStringLiteral("AT-") + pLogin : pAccess;
    c.TokenInfo.RefreshToken = QStringLiteral("RT-") + pLogin;
    c.TokenInfo.Expires = pExpires;
    c.StatusText = QStringLiteral("Přihlášen");
    return c;
}

// The form fields of a request body.
inline QUrlQuery formOf(const QByteArray& pBody) {
    return QUrlQuery(QString::fromLatin1(pBody));
}

inline QString formValue(const QByteArray& pBody, const QString& pName) {
    return formOf(pBody).queryItemValue(pName, QUrl::FullyDecoded);
}

}  // namespace crzptest
