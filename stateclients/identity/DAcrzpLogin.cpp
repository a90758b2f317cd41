// DAcrzp: settings and client registrations, the PKCE pair and the addresses, the
// login, the tokens for use, the renewal and the logout.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include "DAcrzp.h"
#include "DAdbParam.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAregistry.h"
#include "DAwait.h"
#include "HttpClasses.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "fDACrzpLoginInfo.h"
#include "fDAcrzpBrowser.h"
#include "uGlobalEventHandler.h"
#include "uIspop2RestDef.h"

namespace DAcrzp {

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\TOLMARK\\CRZP");

// Read from the machine-wide part of the registry, so the value is the same for all users.
// Trimming makes a value of spaces count as not set.
QString machineSetting(const QString& pName) {
    QString value;
    TDARegistry::p_Read(kSettingsKey, pName, value, registry::HKEY_LOCAL_MACHINE);
    return value.trimmed();
}

QString enc(const QString& pValue) {
    return QString::fromLatin1(QUrl::toPercentEncoding(pValue));
}

// Only the values are encoded, so the names must need no encoding. The pairs a = "x y" and b =
// "1&2" give "a=x%20y&b=1%262".
QString form(const QList<QPair<QString, QString>>& pItems) {
    QStringList parts;
    for (const auto& [name, value] : pItems) parts << name + QLatin1Char('=') + enc(value);
    return parts.join(QLatin1Char('&'));
}

QByteArray secureRandomBytes(int pCount) {
    QByteArray bytes(pCount, Qt::Uninitialized);
    // The generator fills whole 32-bit words, so pCount must be a multiple of 4: 32 bytes are 8
    // words. The array starts uninitialised, and a remainder would stay so. The system generator
    // is used because the bytes become the PKCE verifier, the state and the nonce.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bytes.data()),
                                         reinterpret_cast<quint32*>(bytes.data()) + pCount / 4);
    return bytes;
}

// The values of the named parameters of a form or address replaced by asterisks.
QString maskParams(QString pText, const QStringList& pNames) {
    for (const QString& n : pNames) {
        // The name must stand at the start or after "?" or "&", so masking "token" would leave
        // "refresh_token" alone. "a=1&client_secret=xyz&b=2" becomes "a=1&client_secret=***&b=2".
        const QRegularExpression re(QStringLiteral("(^|[?&])(%1=)[^&]*").arg(QRegularExpression::escape(n)));
        pText.replace(re, QStringLiteral("\\1\\2***"));
    }
    return pText;
}

// The values of the named members of a JSON text replaced by asterisks.
QString maskJson(QString pText, const QStringList& pNames) {
    for (const QString& n : pNames) {
        // Only a quoted value matches, with or without spaces around the colon; a number or null
        // stays readable in the log.
        const QRegularExpression re(
            QStringLiteral("(\"%1\"\\s*:\\s*\")[^\"]*\"").arg(QRegularExpression::escape(n)));
        pText.replace(re, QStringLiteral("\\1***\""));
    }
    return pText;
}

// The base address as configured, without spaces and a closing "/".
QString trimmedBase(const QString& pUrl) {
    QString u = pUrl.trimmed();
    while (u.endsWith(QLatin1Char('/'))) u.chop(1);
    return u;
}

// Because an invalid time comes first, a token without an expiry time counts as expired in
// GetTokenForUse and CheckTokenConnections. Two invalid times are not before each other.
bool before(const QDateTime& a, const QDateTime& b) {  // a < b; an invalid time is the earliest
    if (!a.isValid()) return b.isValid();
    if (!b.isValid()) return false;
    return a < b;
}

}  // namespace

// --- The ID token ----------------------------------------------------------------------------

namespace {

// A time claim as seconds since 1970; false when it is missing, no number or beyond the
// year 9999.
bool epochSeconds(const QJsonValue& pValue, qint64& pSeconds) {
    if (!pValue.isDouble()) return false;
    const double d = pValue.toDouble();
    // The range is tested before the cast, as converting a double that does not fit qint64 is
    // undefined. A fraction is cut off: 1000.9 gives 1000.
    if (!(d >= 0 && d <= 253402300799.0)) return false;
    pSeconds = static_cast<qint64>(d);
    return true;
}

}  // namespace

// The result must equal, character for character, both the "issuer" of the discovery document and
// the "iss" claim. Closing slashes are dropped first, so a configured path "/AM/" gives
// "/AM/cas/oidc" with its capitals kept.
QString TDACrzp::Issuer() const {
    const QUrl base(trimmedBase(GetEnviAmUrl()));
    // QUrl gives scheme and host in lower case; the path stays as configured.
    return base.adjusted(QUrl::StripTrailingSlash).toString(QUrl::FullyEncoded) + QStringLiteral("/cas/oidc");
}

void TDACrzp::CheckIdToken(const QString& pIdToken, const QJsonObject& pHeader, const QJsonObject& pClaims,
                           const QByteArray& pSignature, TCrzpLoginType pLoginType,
                           const TIdTokenCheck& pCheck) const {
    const QString issuer = Issuer();
    // The signature first: nothing a token says counts before it.
    FKeys.Verify(issuer, pIdToken, pHeader, pSignature);

    const QJsonValue iss = pClaims.value(QStringLiteral("iss"));
    if (!iss.isString() || iss.toString() != issuer)
        throw DAerror::Exception(QStringLiteral("ID token nevydal nastavený poskytovatel identity (%1).")
                                     .arg(iss.toString().left(200)));
    // The client id depends on the login type and the environment, so a token issued for the test
    // client is not accepted in production.
    const QString clientId = GetAppLoginInfo(pLoginType).ClientId;
    const QJsonValue aud = pClaims.value(QStringLiteral("aud"));
    bool forUs = aud.isString() && aud.toString() == clientId;
    // "aud" may be one string or a list. In a list it is enough that one entry is our client id;
    // entries that are not strings are passed over.
    if (aud.isArray())
        for (const QJsonValue& a : aud.toArray()) forUs = forUs || (a.isString() && a.toString() == clientId);
    // The empty client id of cltNil is refused separately, as it would otherwise equal an empty
    // "aud".
    if (clientId.isEmpty() || !forUs)
        throw DAerror::Exception(QStringLiteral("ID token není určen tomuto programu."));

    const qint64 nowSecs = now().toSecsSinceEpoch();
    qint64 exp = 0, iat = 0, nbf = 0;
    // No clock tolerance is given here: at second 1000 a token with exp 1000 is refused and one
    // with 1001 accepted. A missing or malformed "exp" counts as expired.
    if (!epochSeconds(pClaims.value(QStringLiteral("exp")), exp) || exp <= nowSecs)
        throw DAerror::Exception(QStringLiteral("Platnost ID tokenu vypršela."));
    if (!epochSeconds(pClaims.value(QStringLiteral("iat")), iat))
        throw DAerror::Exception(QStringLiteral("ID token neuvádí čas vydání."));
    // The provider's clock may run ahead of this one by up to ClockSkewSeconds; a token exactly
    // that far ahead still passes.
    if (iat > nowSecs + ClockSkewSeconds)
        throw DAerror::Exception(QStringLiteral("ID token má čas vydání v budoucnosti."));
    const QJsonValue nbfValue = pClaims.value(QStringLiteral("nbf"));
    // "nbf" is optional, but once present it must be a readable time; the same clock tolerance
    // applies.
    if (!nbfValue.isUndefined() && (!epochSeconds(nbfValue, nbf) || nbf > nowSecs + ClockSkewSeconds))
        throw DAerror::Exception(QStringLiteral("ID token ještě neplatí."));

    const QJsonValue nonce = pClaims.value(QStringLiteral("nonce"));
    // A login must return exactly the nonce that was sent, and an empty expected nonce fails. A
    // renewed token may leave the nonce out, and an entry may have none stored, but if both exist
    // they must agree.
    const bool nonceOk = pCheck.IsRenewal
                             ? nonce.isUndefined() || pCheck.Nonce.isEmpty() ||
                                   (nonce.isString() && nonce.toString() == pCheck.Nonce)
                             : !pCheck.Nonce.isEmpty() && nonce.isString() && nonce.toString() == pCheck.Nonce;
    if (!nonceOk) throw DAerror::Exception(QStringLiteral("ID token nepatří k tomuto přihlášení (nonce)."));
    // The subject stored at login ties the renewal to the same user. A renewed token without "sub"
    // reads as empty and fails against a stored one.
    if (pCheck.IsRenewal && !pCheck.Sub.isEmpty() && pClaims.value(QStringLiteral("sub")).toString() != pCheck.Sub)
        throw DAerror::Exception(QStringLiteral("Obnovený ID token patří jinému uživateli."));
}

// --- Settings and registrations -----------------------------------------------------------

QString TDACrzp::GetDefaultEnviAmUrl() {
    return machineSetting(QStringLiteral("DefaultUrl"));
}

// The sources are asked in a fixed order: the hook, then the database set for ZUZU, then the
// program's own database, whose type decides how the parameter is read. The machine's default
// address is handed to each database read as its default value.
QString TDACrzp::GetEnviAmUrl() const {
    if (OnGetEnviAmUrl) return OnGetEnviAmUrl();
    const QString def = GetDefaultEnviAmUrl();
    if (FZuzuDbUser)
        return DAdbParam::ReadDbParam(FZuzuDbUser, QStringLiteral("EVERYBODY"), QStringLiteral("TLM"),
                                      ParamSekce(), QStringLiteral("URL"), def, false);
    db::Database* db = TGeh::Database(false);
    switch (RUdurov::DA_GetDbTyp(db, false)) {
        case RUdurov::dbtTlm:
            return DAdbtlm::DA_ReadDbParamString(db, TGeh::UserLogin(false), TGeh::KodProg(false),
                                                 ParamSekce(), QStringLiteral("URL"), def);
        case RUdurov::dbtVazivir:
            return DAdbParam::ReadDbParam(db, QStringLiteral("EVERYBODY"), QStringLiteral("OLM"),
                                          ParamSekce(), QStringLiteral("URL"), def, false);
        default:
            // A database of another type gives no address, not even the machine's default;
            // LoginForm then reports that the address is not set.
            return QString();
    }
}

// The environment is recognised from the address alone. An address matching neither marker counts
// as production, and one containing both counts as test.
TCrzpEnvironment TDACrzp::GetEnvironment() const {
    const QString url = GetEnviAmUrl();
    const QString test = machineSetting(QStringLiteral("TestMarker"));
    const QString dev = machineSetting(QStringLiteral("DevMarker"));
    // An empty marker must be skipped, since every text contains the empty string and all
    // addresses would then count as test.
    if (!test.isEmpty() && url.contains(test, Qt::CaseInsensitive)) return TCrzpEnvironment::ceTest;
    if (!dev.isEmpty() && url.contains(dev, Qt::CaseInsensitive)) return TCrzpEnvironment::ceDevelopment;
    return TCrzpEnvironment::ceProduction;
}

TAppLoginInfo TDACrzp::GetAppLoginInfo(TCrzpLoginType pLoginType) const {
    TAppLoginInfo r;
    QString system;
    switch (pLoginType) {
        case TCrzpLoginType::cltSepno:
            system = QStringLiteral("SEPNO");
            break;
        case TCrzpLoginType::cltIspop:
            system = QStringLiteral("ISPOP");
            break;
        case TCrzpLoginType::cltZuzu:
            system = QStringLiteral("ZUZU");
            break;
        case TCrzpLoginType::cltNil:
            // cltNil returns with all fields empty; Logout uses it, as it is not tied to one
            // client.
            return r;
    }
    // For cltSepno in the test environment the id becomes "tolmark_sepno_test" and the secret is
    // read from "SecretSepnoTest". cltIspop there gives "tolmark_ispop_test" with "SecretTestDev",
    // which test and development share. In production all types read the same setting and the id
    // has no suffix.
    const TCrzpEnvironment env = GetEnvironment();
    r.CallbackUrl = QStringLiteral("https://localhost/TOLMARK-") + system;
    r.ClientId = QStringLiteral("tolmark_") + system.toLower();
    if (env == TCrzpEnvironment::ceTest) r.ClientId += QStringLiteral("_test");
    if (env == TCrzpEnvironment::ceDevelopment) r.ClientId += QStringLiteral("_dev");
    if (env == TCrzpEnvironment::ceProduction)
        r.ClientSecret = machineSetting(QStringLiteral("SecretProd"));
    else if (pLoginType == TCrzpLoginType::cltSepno)
        r.ClientSecret = machineSetting(env == TCrzpEnvironment::ceTest ? QStringLiteral("SecretSepnoTest")
                                                                        : QStringLiteral("SecretSepnoDev"));
    else
        r.ClientSecret = machineSetting(QStringLiteral("SecretTestDev"));
    return r;
}

// --- PKCE and addresses ----------------------------------------------------------------------

QString TDACrzp::Base64Url(const QByteArray& pBytes) {
    // The URL-safe alphabet without "=" is what PKCE and JWS use. 32 bytes give 43 characters, the
    // shortest verifier that PKCE allows.
    return QString::fromLatin1(
        pBytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString TDACrzp::ChallengeOf(const QString& pVerifier) {
    // The hash is taken over the verifier's characters, not over the 32 bytes it was made from,
    // because the provider repeats the same calculation on the text it receives.
    return Base64Url(QCryptographicHash::hash(pVerifier.toLatin1(), QCryptographicHash::Sha256));
}

void TDACrzp::GeneratePkce() {
    _codeVerifier = Base64Url(secureRandomBytes(32));
    _codeChallenge = ChallengeOf(_codeVerifier);
}

void TDACrzp::ClearPkce() {
    _codeVerifier.clear();
    _codeChallenge.clear();
}

QString TDACrzp::CodeVerifier() {
    // The pair is made on first use and renewed as a whole when either half is missing, so
    // verifier and challenge always belong together, whichever is asked for first.
    if (_codeVerifier.isEmpty() || _codeChallenge.isEmpty()) GeneratePkce();
    return _codeVerifier;
}

QString TDACrzp::CodeChallenge() {
    if (_codeVerifier.isEmpty() || _codeChallenge.isEmpty()) GeneratePkce();
    return _codeChallenge;
}

QString TDACrzp::NewState() {
    return Base64Url(secureRandomBytes(32));
}

// Reading CodeChallenge() may create the PKCE pair, so this method is not const. The pair must
// then stay unchanged until the token form with its verifier is built.
QString TDACrzp::GetAuthorizeUrl(TCrzpLoginType pLoginType, const QString& pState, const QString& pNonce) {
    const TAppLoginInfo app = GetAppLoginInfo(pLoginType);
    return trimmedBase(GetEnviAmUrl()) + QStringLiteral("/cas/oidc/authorize?") +
           form({{QStringLiteral("response_type"), QStringLiteral("code")},
                 {QStringLiteral("client_id"), app.ClientId},
                 {QStringLiteral("redirect_uri"), app.CallbackUrl},
                 {QStringLiteral("state"), pState},
                 {QStringLiteral("nonce"), pNonce},
                 {QStringLiteral("code_challenge"), CodeChallenge()},
                 {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
                 {QStringLiteral("scope"), QStringLiteral("openid")}});
}

QString TDACrzp::GetTokenUrl() const {
    return trimmedBase(GetEnviAmUrl()) + QStringLiteral("/cas/oidc/token");
}

// The authorization code is not among the items, since it does not exist before the user has
// logged in. The verifier is the one whose challenge went into the authorize address.
QString TDACrzp::GetTokenForm(TCrzpLoginType pLoginType) {
    const TAppLoginInfo app = GetAppLoginInfo(pLoginType);
    return form({{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                 {QStringLiteral("redirect_uri"), app.CallbackUrl},
                 {QStringLiteral("client_id"), app.ClientId},
                 {QStringLiteral("code_verifier"), CodeVerifier()},
                 {QStringLiteral("client_secret"), app.ClientSecret}});
}

// No PKCE value is needed for a renewal, so this form neither reads nor creates the pair.
QString TDACrzp::GetRefreshTokenForm(TCrzpLoginType pLoginType, const QString& pRefreshToken) const {
    const TAppLoginInfo app = GetAppLoginInfo(pLoginType);
    return form({{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                 {QStringLiteral("refresh_token"), pRefreshToken},
                 {QStringLiteral("client_id"), app.ClientId},
                 {QStringLiteral("client_secret"), app.ClientSecret}});
}

QString TDACrzp::GetLogoutUrl() const {
    return trimmedBase(GetEnviAmUrl()) + QStringLiteral("/cas/logout");
}

TCrzpBrowserParams TDACrzp::GetBrowserParams(TCrzpLoginType pLoginType, qint64 pIco, const QString& pState,
                                             const QString& pNonce) {
    TCrzpBrowserParams p;
    // The nonce is made before the authorize address, because the same value has to be in that
    // address and in p.Nonce, against which LoginForm has the ID token checked.
    p.Nonce = pNonce.isEmpty() ? NewState() : pNonce;
    p.UrlAuthorize = GetAuthorizeUrl(pLoginType, pState, p.Nonce);
    p.UrlLogout = GetLogoutUrl();
    p.UrlToken = GetTokenUrl();
    // Built after the authorize address from the same PKCE pair; a ClearPkce between the two would
    // leave a verifier that does not fit the challenge already sent.
    p.TokenForm = GetTokenForm(pLoginType);
    p.CallbackUrl = GetAppLoginInfo(pLoginType).CallbackUrl;
    p.State = pState;
    if (GetPresetLoginHeslo) GetPresetLoginHeslo(pIco, p.PresetLogin, p.PresetHeslo);
    return p;
}

// --- Login --------------------------------------------------------------------------------------

bool TDACrzp::LoginForm(qint64 pIco, TCrzpLoginType pLoginType) {
    try {
        // Each login starts with a new PKCE pair; without this the pair of the previous login
        // would be used again.
        ClearPkce();
        DAwait::DA_WaitClose();
        const QString configured = GetEnviAmUrl();
        // The lower-case copy serves only the tests below. The message and the browser get the
        // address with its own capitals.
        const QString url = configured.trimmed().toLower();
        if (url.isEmpty()) {
            RIdiro::DA_BoxError(QStringLiteral("URL adresa k EnviIAM není nastavena."));
            return false;
        }
        // Only TLS: the addresses carry the authorisation code and the tokens.
        if (!url.startsWith(QLatin1String("https:"))) {
            RIdiro::DA_BoxError(
                QStringLiteral("URL adresa k EnviIAM nemá očekávaný tvar.\r\nProsím, zkontrolujte "
                               "nastavení adresy.\r\nAktuálně nastavená adresa v programu:\r\n%1")
                    .arg(configured));
            return false;
        }
        // No nonce is passed, so GetBrowserParams makes one. The state is new for each login as
        // well.
        const TCrzpBrowserParams params = GetBrowserParams(pLoginType, pIco, NewState());
        TCrzpBrowserOutput output;
        // The hook, when set, replaces the browser window and must fill output.JsonToken in the
        // same way.
        const TBrowserOpenFunc open =
            BrowserOpen ? BrowserOpen : TBrowserOpenFunc(&TfrmDAcrzpBrowser::OpenForm);
        // A browser that reports no success ends the login without a message from here, and the
        // list stays as it was.
        if (!open(params, trimmedBase(configured), output)) return false;

        TTokenConnection entry;
        try {
            ParseTokenResponse(output.JsonToken, pLoginType, entry, TIdTokenCheck::Login(params.Nonce));
            // An answer may be readable and still carry no access token; it is raised here so that
            // it takes the same way to the log and the user as a malformed one.
            if (entry.TokenInfo.AccessToken.isEmpty())
                throw DAerror::Exception(QStringLiteral("Token nebyl zjištěn."));
        } catch (...) {
            // The user learns that it failed; the reason goes to the log.
            DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Odpověď přihlášení k CRŽP nelze přijmout"));
            RIdiro::DA_BoxWarn(QStringLiteral("Přihlášení se nezdařilo."));
            return false;
        }
        entry.Ico = static_cast<qint32>(pIco);
        entry.StatusText = QStringLiteral("Přihlášen");
        entry.Platny = true;
        // The entry joins the list only after the answer was accepted and its fields were
        // completed, so the message to the other programs carries the finished entry.
        AddTokenConnection(entry);
        PostLoginMessage(entry);
        UpdateStatus();
        RIdiro::DA_BoxInfo(QStringLiteral("Přihlášení proběhlo v pořádku."));
        StartTimer();
        return true;
    } catch (const DAerror::Exception& e) {
        RIdiro::DA_BoxError(e.message());
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QString::fromUtf8(e.what()));
    }
    return false;
}

bool TDACrzp::GetTokenForUse(QString& pToken, TCrzpLoginType pLoginType, qint64 pIco) {
    pToken.clear();
    QString presetLogin, presetHeslo;
    if (GetPresetLoginHeslo) GetPresetLoginHeslo(pIco, presetLogin, presetHeslo);

    const TTokenConnection* found = nullptr;
    // For cltSepno with a preset login name the entry must belong to that user too; another user's
    // login for the same pIco is not taken.
    if (pLoginType == TCrzpLoginType::cltSepno && !presetLogin.isEmpty()) {
        for (const TTokenConnection& c : FTokenConnections)
            if (c.Platny && c.Ico == pIco && c.ContainsLoginType(pLoginType) &&
                c.UserAttributes.Login == presetLogin) {
                found = &c;
                break;
            }
    } else {
        // ISPOP logins without a given number are kept under IspopIco. The changed pIco also goes
        // into the login and the second search below, so the new entry is found under the same
        // number.
        if (pLoginType == TCrzpLoginType::cltIspop && pIco == 0) pIco = uIspop2RestDef::IspopIco;
        // With this program code a valid entry of the right login type is enough, whatever its
        // number.
        const bool anyIco =
            uIspop2RestDef::IspopKodProg.compare(QLatin1String("VARG9"), Qt::CaseInsensitive) == 0;
        for (const TTokenConnection& c : FTokenConnections)
            if (c.Platny && c.ContainsLoginType(pLoginType) && (anyIco || c.Ico == pIco)) {
                found = &c;
                break;
            }
    }
    // The expiry time is tested here as well as Platny, since a token can run out between two runs
    // of CheckTokenConnections. At the exact second of expiry it is still handed out.
    if (found && !found->TokenInfo.AccessToken.isEmpty() && !before(found->TokenInfo.Expires, now())) {
        pToken = found->TokenInfo.AccessToken;
        return true;
    }

    // The result is not used: the list decides. It is searched again because the login may have
    // changed it, and found must not be used after this point.
    LoginForm(pIco, pLoginType);
    for (const TTokenConnection& c : FTokenConnections)
        if (c.Platny && c.Ico == pIco && c.ContainsLoginType(pLoginType)) {
            pToken = c.TokenInfo.AccessToken;
            break;
        }
    return !pToken.isEmpty();
}

bool TDACrzp::HttpRioBeforePost(net::Headers& Data, TCrzpLoginType pLoginType, qint64 pIco) {
    // False means that no CRZP login applies and the headers are untouched. Otherwise the method
    // either adds the header and returns true or raises, so a caller cannot take a missing login
    // for a login that is not needed.
    if (!UseCrzp()) return false;
    QString token;
    if (!GetTokenForUse(token, pLoginType, pIco))
        throw DAerror::Exception(QStringLiteral("Uživatel není přihlášen."));
    Data.push_back({"Authorization", BearerValue(token).toStdString()});
    return true;
}

bool TDACrzp::HttpRequestBeforePost(HttpClasses::THeaders& pHeaders, TCrzpLoginType pLoginType, qint64 pIco) {
    // The same contract as HttpRioBeforePost, for requests that keep their headers in THeaders.
    if (!UseCrzp()) return false;
    QString token;
    if (!GetTokenForUse(token, pLoginType, pIco))
        throw DAerror::Exception(QStringLiteral("Uživatel není přihlášen."));
    pHeaders.AddHeader(QStringLiteral("Authorization"), BearerValue(token));
    return true;
}

bool TDACrzp::PrihlaseniNaHttpRioBeforePost(net::Headers& Data, TCrzpLoginType pLoginType, qint64 pIco) {
    // Without an instance the answer is false, the same as when CRZP is not in use.
    return CrzpInstance ? CrzpInstance->HttpRioBeforePost(Data, pLoginType, pIco) : false;
}

bool TDACrzp::PrihlaseniNaHttpRioBeforePost2(net::Headers& Data, TCrzpLoginType pLoginType) {
    // The number is always 0 here; for cltIspop GetTokenForUse replaces it with IspopIco.
    return CrzpInstance2 ? CrzpInstance2->HttpRioBeforePost(Data, pLoginType, 0) : false;
}

// --- Logout and the list -------------------------------------------------------------------

void TDACrzp::Logout(bool pSilent) {
    try {
        const TCrzpBrowserParams params = GetBrowserParams(TCrzpLoginType::cltNil, 0, QString());
        const TBrowserLogoutFunc logout =
            BrowserLogout ? BrowserLogout : TBrowserLogoutFunc(&TfrmDAcrzpBrowser::Logout);
        logout(params, pSilent);
        // Reached only when the browser logout has not raised; after an exception the entries and
        // the timer stay as they were.
        FTokenConnections.clear();
        UpdateStatus();
        // With the list empty there is nothing left to renew; the next successful LoginForm calls
        // StartTimer again.
        if (FTimer) FTimer->stop();
    } catch (const DAerror::Exception& e) {
        RIdiro::DA_BoxError(e.message());
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QString::fromUtf8(e.what()));
    }
}

void TDACrzp::ShowLoginInfoLog() {
    bool single = JenJednoPrihlaseni;
    if (!single) {
        try {
            single =
                TGeh::ProgIsOlm8Obec() || TGeh::ProgIsVarg9() || TGeh::ProgIsOlm9() || TGeh::ProgIsVarg8();
        } catch (...) {
            // Not knowing the program must not keep the window from opening, so the failure is
            // logged and the test below decides.
            DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Program nelze určit"));
            single = false;
        }
    }
    if (!single) single = FZuzuDbUser != nullptr;
    // The window gets a pointer to the live list, not a copy, and reports the logout of one row
    // back by its index.
    TfrmDACrzpLoginInfo::OpenForm(&FTokenConnections, single, [this](int pIndex) { OdhlasitIndex(pIndex); });
}

// --- Renewal ----------------------------------------------------------------------------------

void TDACrzp::CheckTokenConnections() {
    const bool olm8exp =
        QCoreApplication::applicationFilePath().contains(QLatin1String("OLM8exp.exe"), Qt::CaseInsensitive);
    // The renewal begins this long before expiry: 5 * 60 = 300 seconds, or 360 for the one named
    // program. A token expiring at 12:00:00 is renewed from 11:55:00, or from 11:54:00 there.
    const qint64 margin = (olm8exp ? 6 : 5) * 60;
    for (int i = 0; i < FTokenConnections.size(); ++i) {
        if (!FTokenConnections[i].Platny) continue;
        // The work is done on a copy, because AddTokenConnection below runs inside the loop and a
        // reference into the list might not survive it.
        TTokenConnection c = FTokenConnections[i];
        bool changed = false;
        const QDateTime t = now();
        // Renewed only inside the window from Expires minus the margin up to, but not including,
        // Expires. An entry already expired is not sent for renewal and falls to the test below.
        if (!c.TokenInfo.RefreshToken.isEmpty() && before(t, c.TokenInfo.Expires) &&
            !before(t, c.TokenInfo.Expires.addSecs(-margin))) {
            c = RefreshToken(c);
            changed = true;
        }
        // The time is read again, since the renewal request may have taken a while.
        const bool expired = before(c.TokenInfo.Expires, now());
        // An entry stays valid only with both tokens present and time left. Once marked invalid it
        // is skipped at the start of the loop in later runs, so a failed renewal is not repeated.
        if (c.TokenInfo.RefreshToken.isEmpty() || c.TokenInfo.AccessToken.isEmpty() || expired) {
            c.Platny = false;
            c.StatusText =
                expired ? QStringLiteral("Platnost tokenu vypršela") : QStringLiteral("Neplatné přihlášení");
            changed = true;
        } else {
            c.Platny = true;
            AddTokenConnection(c);
        }
        // Only a changed entry is written back, and the index is tested again in case the list has
        // become shorter meanwhile.
        if (changed && i < FTokenConnections.size()) FTokenConnections[i] = c;
    }
}

TTokenConnection TDACrzp::RefreshToken(const TTokenConnection& pEntry) {
    TTokenConnection result;
    result.Init();
    // This is the entry returned when the renewal fails: it keeps the number, user and login
    // types, but its invalid expiry time makes CheckTokenConnections mark it as expired.
    result.TokenInfo.Expires = QDateTime();
    result.Ico = pEntry.Ico;
    result.UserAttributes = pEntry.UserAttributes;
    result.LoginType = pEntry.LoginType;
    try {
        const TCrzpLoginType type = pEntry.GetFirstLoginType();
        const QString url = GetTokenUrl();
        const QString body = GetRefreshTokenForm(type, pEntry.TokenInfo.RefreshToken);
        HttpClasses::THttpRequest rq;
        rq.Headers().AddHeader(QStringLiteral("Accept"), QStringLiteral("application/json"));
        const bool ok = rq.Post(url, body, QStringLiteral("application/x-www-form-urlencoded"));
        // A missing response is treated as an empty text, which is raised below once the exchange
        // has been logged.
        const QString text = rq.Response() ? rq.Response()->ContentAsString() : QString();
        // Logged before the answer is judged, so refused renewals can be traced too. The form is
        // masked before it is joined to the heading, which keeps its first parameter at the start
        // of the text, where the pattern looks for it.
        AddLog(QStringLiteral("Obnova tokenu\r\nURL: ") + url + QStringLiteral("\r\n") +
                   maskParams(body, {QStringLiteral("refresh_token"), QStringLiteral("client_secret")}),
               maskJson(text, {QStringLiteral("access_token"), QStringLiteral("refresh_token"),
                               QStringLiteral("id_token")}));
        if (text.isEmpty()) throw DAerror::Exception(QStringLiteral("Nepodařilo se získat data."));
        // A failed status or an answer of at most 100 characters is taken as an error text, and
        // the answer itself becomes the message written to the log.
        if (!ok || text.size() <= 100) throw DAerror::Exception(text);
        TTokenConnection e;
        ParseTokenResponse(text, type, e, TIdTokenCheck::Renewal(pEntry.UserAttributes));
        if (e.TokenInfo.AccessToken.isEmpty())
            throw DAerror::Exception(QStringLiteral("Token nebyl zjištěn."));
        if (e.TokenInfo.IdToken.isEmpty()) {
            // A renewal without an ID token keeps who the entry belongs to and what the
            // login's ID token granted.
            e.UserAttributes = pEntry.UserAttributes;
            for (TCrzpLoginType t : pEntry.LoginType) e.AddLoginType(t);
        } else if (e.UserAttributes.Nonce.isEmpty()) {
            // A renewed ID token may carry no nonce; without this the stored one would be lost.
            e.UserAttributes.Nonce = pEntry.UserAttributes.Nonce;  // compared at the next renewal
        }
        e.Ico = pEntry.Ico;
        e.StatusText = QStringLiteral("Přihlášen (přihlášení bylo obnoveno)");
        // Assigned only after every check, so an exception before this point leaves the failed
        // entry in result.
        result = e;
        AddLog(QStringLiteral("Obnova tokenu: OK, nový AT = ") + e.TokenInfo.AccessToken.left(20) +
                   QStringLiteral("..."),
               QString());
    } catch (const DAerror::Exception& e) {
        AddLog(QStringLiteral("Chyba při obnově tokenu.\r\n") + e.message(), QString());
    } catch (const std::exception& e) {
        AddLog(QStringLiteral("Chyba při obnově tokenu.\r\n") + QString::fromUtf8(e.what()), QString());
    }
    // Called after success and failure alike, since the exceptions of both handlers above end in
    // the log and do not leave the method.
    DoAfterTokenRefresh();
    return result;
}

}  // namespace DAcrzp
