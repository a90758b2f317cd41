// Shared pieces of the token-service tests: a registry store of the test with the
// installation settings, the test CA for every request, the boxes caught, a clock of
// the test, and token responses with ID tokens.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrlQuery>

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

// An ID token with the claims given (header and signature of no meaning).
inline QString idToken(const QJsonObject& pClaims) {
    return b64url(R"({"alg":"RS256","typ":"JWT"})") + QLatin1Char('.') +
           b64url(QJsonDocument(pClaims).toJson(QJsonDocument::Compact)) + QLatin1Char('.') +
           b64url("podpis");
}

// The provider that issues the tests' ID tokens ("iss", without "/cas/oidc"): a test whose
// provider is a local server sets it to that server's address.
inline QString& idIssuer() {
    static QString s = QStringLiteral("https://iam.example");
    return s;
}

// A token response; expiresIn < 0 leaves "expires_in" out; an empty login no ID token. The
// ID token is issued by idIssuer() for every client id of the programs, valid until 2100.
inline QString tokenResponse(const QString& pAccess, const QString& pLogin, qint64 pExpiresIn = 1800,
                             const QDateTime& pAuthTime = QDateTime(), const QStringList& pAgendy = {}) {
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
                           {QStringLiteral("exp"), qint64(4102444800)}};
        if (pAuthTime.isValid()) claims.insert(QStringLiteral("auth_time"), pAuthTime.toSecsSinceEpoch());
        if (!pAgendy.isEmpty())
            claims.insert(QStringLiteral("agendy_crzp"), QJsonArray::fromStringList(pAgendy));
        o.insert(QStringLiteral("id_token"), idToken(claims));
    }
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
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
