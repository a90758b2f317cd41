// DAcrzp: the token service of the state identity provider EnviIAM (the CRŽP login).
//
// A user logs in through OpenID Connect (authorisation code with PKCE S256) in the
// embedded browser (fDAcrzpBrowser); the service keeps one entry per logged-in user
// (a token connection), renews its tokens shortly before they expire, lists the
// entries, logs them out and hands bearer access tokens to the clients of the
// transport system (SEPNO), the reporting portal (ISPOP) and the waste-facility
// system (ZUZU):
//
//     QString token;
//     if (DAcrzp::CrzpInstance &&
//         DAcrzp::CrzpInstance->GetTokenForUse(token, DAcrzp::TCrzpLoginType::cltIspop, ico))
//         request.Headers().AddHeader("Authorization", DAcrzp::TDACrzp::BearerValue(token));
//
// or, for a request about to be posted, HttpRioBeforePost / HttpRequestBeforePost,
// which add the header themselves and raise "Uživatel není přihlášen." without a token.
//
// Installation settings (machine branch of the registry, key "\Software\TOLMARK\CRZP"):
// "DefaultUrl" (the production endpoint), "TestMarker" and "DevMarker" (fragments of
// the test and development host names) and the client secrets "SecretProd",
// "SecretSepnoTest", "SecretSepnoDev" and "SecretTestDev". The program holds none of
// them.
//
// Everything runs on the user-interface thread; the renewal runs from a 60-second timer.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "DAcrzpJwt.h"
#include "Http.h"

class QTimer;
class QLocalServer;

namespace db {
class Database;
}

namespace HttpClasses {
class THeaders;
}

namespace DAcrzp {

// The systems a token serves; the ordinals 0 to 3 appear in the serialised form.
enum class TCrzpLoginType { cltNil = 0, cltSepno = 1, cltIspop = 2, cltZuzu = 3 };

struct TTokenInfo {
    QString AccessToken;
    QString RefreshToken;
    QString IdToken;
    QString TokenType;
    QDateTime Expires;  // local; invalid = none (the access token is not used after it)
    QString Scope;
    QString _JwtHeader;   // decoded header part of the ID token
    QString _JwtPayload;  // decoded payload part (JSON text)
    QByteArray _JwtSignature;

    void Init() { *this = TTokenInfo(); }
};

// The claims of the ID token. Date-times are local; invalid when the claim is missing.
struct TUserAttributes {
    QString Jti, Sid, Iss, Aud;
    QDateTime Exp, Iat, Nbf;
    QString Sub, ClientId;
    QDateTime AuthTime;
    QString State, Nonce, AtHash;
    QStringList AgendyCrzp;
    QString Email, FamilyName, FullName, GivenName, Login, Phone, PrefferedUserName;

    void Init() { *this = TUserAttributes(); }
    // Login, else "GivenName FamilyName" trimmed, else ClientId.
    QString DisplayUserName() const;
    // FullName trimmed, else "GivenName FamilyName" trimmed.
    QString DisplayFullName() const;
};

// One logged-in user.
struct TTokenConnection {
    bool Platny = true;               // the token may be used
    qint32 Ico = 0;                   // 0 = none
    QList<TCrzpLoginType> LoginType;  // no duplicates, in the order added
    QString StatusText;
    TTokenInfo TokenInfo;
    TUserAttributes UserAttributes;

    void Init() { *this = TTokenConnection(); }
    void ClearLoginType() { LoginType.clear(); }
    void AddLoginType(TCrzpLoginType pType);
    // "ispop"/"ispop2" cltIspop, "zuzu" cltZuzu, "sepno" cltSepno (any case); else nothing.
    void AddLoginType(const QString& pAgenda);
    bool ContainsLoginType(TCrzpLoginType pType) const { return LoginType.contains(pType); }
    TCrzpLoginType GetFirstLoginType() const;
    // The first half of the text (length / 2 rounded down) and one "*" for each other character.
    static QString MaskovanyToken(const QString& pToken);
    // Eight fields joined by the character 0x14: IČO, access token, refresh token, login,
    // full name, auth time, expiry ("dd.MM.yyyy HH:mm:ss"), "LT" and the login-type ordinals.
    QString Serialize() const;
    // Reads the fields in that order; missing trailing fields keep their values. An eighth
    // field replaces the login types. Of a text only the first eight fields are taken
    // (anything after them is ignored, and costs nothing): an entry costs its fields.
    static constexpr int SerializedFields = 8;
    void Deserialize(const QStringList& pFields);
    void Deserialize(const QString& pText) { Deserialize(QStringView(pText)); }
    void Deserialize(QStringView pText);
};

// The client registration of the program for one system and environment.
struct TAppLoginInfo {
    QString CallbackUrl;
    QString ClientId;
    QString ClientSecret;
};

struct TCrzpLog {
    QDateTime Timestamp;
    QString Status;
    QString HttpResponse;
};

enum class TCrzpEnvironment { ceProduction, ceTest, ceDevelopment };

// What the login window needs (fDAcrzpBrowser).
struct TCrzpBrowserParams {
    QString UrlAuthorize;  // authorisation address (no secret in it)
    QString UrlLogout;
    QString UrlToken;     // token endpoint; the exchange is a form-encoded POST
    QString TokenForm;    // the form of the exchange without the code ("grant_type=...")
    QString CallbackUrl;  // the redirect address, caught and never loaded
    QString State;        // the state the redirect must carry back
    QString Nonce;        // the nonce of the authorisation request, which the ID token must carry
    QString PresetLogin;
    QString PresetHeslo;
};

struct TCrzpBrowserOutput {
    QString JsonToken;  // the token response
};

// What the ID token of a token response must be besides the configured provider's, signed
// with one of its published keys, for this program's client and within its times.
struct TIdTokenCheck {
    // A login: the answer must carry an ID token with exactly the nonce of the
    // authorisation request.
    static TIdTokenCheck Login(const QString& pNonce) { return {false, pNonce, QString()}; }
    // A renewal: the answer may come without an ID token; one that comes is the same
    // user's ("sub") and carries the login's nonce or none.
    static TIdTokenCheck Renewal(const TUserAttributes& pUser) { return {true, pUser.Nonce, pUser.Sub}; }

    bool IsRenewal = false;
    QString Nonce;
    QString Sub;
};

using TCrzpCallback = std::function<void(const QString& pText)>;
using TGetPresetLoginHesloProc = std::function<void(qint64 pIco, QString& pLogin, QString& pHeslo)>;
using TOdhlasitProc = std::function<void(int pIndex)>;
// The login window (TfrmDAcrzpBrowser::OpenForm unless replaced).
using TBrowserOpenFunc = std::function<bool(const TCrzpBrowserParams& pParams, const QString& pEnviAmUrl,
                                            TCrzpBrowserOutput& pOutput)>;
using TBrowserLogoutFunc = std::function<void(const TCrzpBrowserParams& pParams, bool pSilent)>;

class TDACrzp {
  public:
    explicit TDACrzp(TCrzpCallback pCallback = nullptr);
    virtual ~TDACrzp();
    TDACrzp(const TDACrzp&) = delete;
    TDACrzp& operator=(const TDACrzp&) = delete;

    // --- Properties ----------------------------------------------------------------
    QString ParamSekce() const { return QStringLiteral("CRZP"); }
    TGetPresetLoginHesloProc GetPresetLoginHeslo;
    void SetZuzuDbUser(db::Database* pDb) { FZuzuDbUser = pDb; }
    bool PostMessagePoPrihlaseni = false;
    bool JenJednoPrihlaseni = false;

    // The clock (local time); tests set their own.
    std::function<QDateTime()> Now;
    // The login window and the browser logout; tests set their own.
    TBrowserOpenFunc BrowserOpen;
    TBrowserLogoutFunc BrowserLogout;
    // When set, gives the identity-provider base address in place of the database
    // settings (a host without a main database, tests).
    std::function<QString()> OnGetEnviAmUrl;

    // --- Operations ----------------------------------------------------------------
    void InitOnStart() { UpdateStatus(); }
    static QString GetDefaultEnviAmUrl();
    QString GetEnviAmUrl() const;
    TCrzpEnvironment GetEnvironment() const;
    TAppLoginInfo GetAppLoginInfo(TCrzpLoginType pLoginType) const;

    // A usable access token for the system and IČO, logging the user in when needed.
    bool GetTokenForUse(QString& pToken, TCrzpLoginType pLoginType, qint64 pIco);
    // Adds "Authorization: Bearer <token>" to the headers of a request about to be posted
    // (the SOAP client's before-post handler, a THttpRequest's headers); raises
    // DAerror::Exception "Uživatel není přihlášen." without a token.
    bool HttpRioBeforePost(net::Headers& Data, TCrzpLoginType pLoginType, qint64 pIco);
    bool HttpRequestBeforePost(HttpClasses::THeaders& pHeaders, TCrzpLoginType pLoginType, qint64 pIco);
    static bool UseCrzp() { return true; }
    static QString BearerValue(const QString& pToken) { return QStringLiteral("Bearer ") + pToken; }
    // The same on CrzpInstance (CrzpInstance2 with IČO 0); false when there is none.
    static bool PrihlaseniNaHttpRioBeforePost(net::Headers& Data, TCrzpLoginType pLoginType, qint64 pIco);
    static bool PrihlaseniNaHttpRioBeforePost2(net::Headers& Data, TCrzpLoginType pLoginType);

    bool LoginForm(qint64 pIco, TCrzpLoginType pLoginType);
    void Logout(bool pSilent);
    void ShowLoginInfoLog();
    TUserAttributes GetPrihlasenyUzivatel() const;

    QString Serialize() const;
    // Adds the entries of a stored list (Base64 of the entries' UTF-8 text joined by 0x15).
    // What they take is charged first to StoredListBudget of the stored text
    // (StoredListBudgetPerChar, 16 bytes a character, and StoredListBudgetBase, 1 MB): the
    // decoded text, each entry StoredEntryCost (the entry being read and its place in the
    // service's list, made room for once, and its login types) and its fields' characters.
    // A list past it raises DAerror::Exception "Uložený seznam přihlášení … je příliš
    // rozsáhlý …" before any entry is made, and adds none.
    void Deserialize(const QString& pS);
    static constexpr qint64 StoredListBudgetPerChar = 16;
    static constexpr qint64 StoredListBudgetBase = 1024 * 1024;
    static constexpr qint64 StoredEntryCost = 2 * qint64(sizeof(TTokenConnection)) + 64;
    static qint64 StoredListBudget(qint64 pChars);

    // Takes over an entry another program sent after its login (the serialised entry).
    void HandleWndProcLogin(const QString& pText);
    // Listens for the login messages of the other programs of this user (a local socket
    // in the user's runtime folder). False when the folder is not private to the user.
    bool StartLoginListener();
    void StopLoginListener();
    // Sends the entry to every other listening program (when PostMessagePoPrihlaseni):
    // the number of programs it was handed to (0: sent to none).
    int PostLoginMessage(const TTokenConnection& pEntry);
    // "$XDG_RUNTIME_DIR/TOLMARK-crzp" (else a folder of the user under the temporary
    // folder), made private by RIdiro::DA_EnsurePrivateDir (an existing one narrowed to
    // 0700); empty when that refuses it (a symbolic link on the way, another owner, a
    // folder above it open to others), with the reason logged.
    static QString LoginSocketFolder();

    void StartTimer();
    bool TimerActive() const;
    void TimerTick();
    void CheckTokenConnections();
    TTokenConnection RefreshToken(const TTokenConnection& pEntry);
    void AddTokenConnection(const TTokenConnection& pEntry);
    // Fills the entry from a token response (raises on a malformed one, and on an ID token
    // that does not pass CheckIdToken). The login types are the given one and those of the
    // agendas ("agendy_crzp") of the verified ID token.
    void ParseTokenResponse(const QString& pJson, TCrzpLoginType pLoginType, TTokenConnection& pEntry,
                            const TIdTokenCheck& pCheck) const;
    // Checks the ID token (pIdToken compact, its header, claims and signature decoded):
    // its signature against the keys the provider publishes (TCrzpKeys), the issuer
    // ("iss": exactly Issuer()), the audience ("aud": the client id of the login type),
    // the expiry ("exp": after now), the times of issue and validity ("iat", "nbf": not
    // later than a minute from now) and the nonce and subject of pCheck. Raises with the
    // reason otherwise.
    void CheckIdToken(const QString& pIdToken, const QJsonObject& pHeader, const QJsonObject& pClaims,
                      const QByteArray& pSignature, TCrzpLoginType pLoginType, const TIdTokenCheck& pCheck) const;
    // The issuer of the provider's ID tokens: the configured address (scheme and host in
    // lower case, without a closing "/") followed by "/cas/oidc".
    QString Issuer() const;
    // The provider's published keys as fetched (tests look at the fetches).
    const TCrzpKeys& Keys() const { return FKeys; }
    // How far the provider's clock may be ahead for "iat" and "nbf".
    static constexpr int ClockSkewSeconds = 60;
    void UpdateStatus();
    QString StatusText() const;

    // PKCE pair and addresses.
    void GeneratePkce();
    void ClearPkce();
    QString CodeVerifier();
    QString CodeChallenge();
    static QString Base64Url(const QByteArray& pBytes);
    static QString ChallengeOf(const QString& pVerifier);
    QString GetAuthorizeUrl(TCrzpLoginType pLoginType, const QString& pState, const QString& pNonce);
    QString GetTokenUrl() const;
    QString GetTokenForm(TCrzpLoginType pLoginType);
    QString GetRefreshTokenForm(TCrzpLoginType pLoginType, const QString& pRefreshToken) const;
    QString GetLogoutUrl() const;
    // An empty nonce: a new one (in the result's Nonce).
    TCrzpBrowserParams GetBrowserParams(TCrzpLoginType pLoginType, qint64 pIco, const QString& pState,
                                        const QString& pNonce = QString());
    // A new random state or nonce (32 bytes, base64url).
    static QString NewState();

    QList<TTokenConnection>& TokenConnections() { return FTokenConnections; }
    const QList<TTokenConnection>& TokenConnections() const { return FTokenConnections; }
    const QList<TCrzpLog>& Log() const { return FLog; }
    void OdhlasitIndex(int pIndex);

  protected:
    virtual void DoAfterTokenRefresh() {}

  private:
    void AddLog(const QString& pStatus, const QString& pResponse);
    QDateTime now() const;
    void onLoginConnection();

    QString _codeChallenge;
    QString _codeVerifier;
    TCrzpCallback FCrzpCallback;
    std::unique_ptr<QTimer> FTimer;
    db::Database* FZuzuDbUser = nullptr;
    QList<TTokenConnection> FTokenConnections;
    QList<TCrzpLog> FLog;
    std::unique_ptr<QLocalServer> FLoginServer;
    mutable TCrzpKeys FKeys;
};

extern TDACrzp* CrzpInstance;
extern TDACrzp* CrzpInstance2;

// The query items of a URI: split at "&" (empty items kept); the name is the text before
// the first "=", the value the text after it (an item without "=": empty name, the item
// as value); the first occurrence of a name wins; nothing is decoded.
QMap<QString, QString> SplitUriParams(const QString& pUri);

// True when the address is the redirect address: scheme, host, port and path equal,
// without regard to case (no text prefix: a longer path is another address).
bool IsCallbackUrl(const QString& pUrl, const QString& pCallbackUrl);

}  // namespace DAcrzp
