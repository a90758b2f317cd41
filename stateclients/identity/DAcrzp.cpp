// DAcrzp: the entries of the token service, the token response, the list and status,
// and the serialised form.
#include "DAcrzp.h"

#include "clJsonSerializerBase.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QTimer>
#include <QUrl>

#include "ActionGuard.h"
#include "DAerror.h"
#include "DAlog.h"
#include "uJsonUtils.h"

namespace DAcrzp {

TDACrzp* CrzpInstance = nullptr;
TDACrzp* CrzpInstance2 = nullptr;

namespace {

const QChar kFieldSep(0x14);
const QChar kEntrySep(0x15);
const QString kDateFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");

QString joinName(const QString& pGiven, const QString& pFamily) {
    return (pGiven + QLatin1Char(' ') + pFamily).trimmed();
}

// A claim of seconds since 1970 as local time; invalid when missing.
QDateTime epochClaim(const QJsonObject& pObject, const QString& pKey) {
    const QDateTime utc = uJsonUtils::JsonGetEpochDate(pObject, pKey);
    if (!utc.isValid()) return QDateTime();
    return uJsonUtils::UtcToLocalTime(utc);
}

// A claim given as text or as a number (audiences, identifiers).
QString textClaim(const QJsonObject& pObject, const QString& pKey) {
    const QJsonValue v = pObject.value(pKey);
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
    if (v.isArray()) {
        QStringList items;
        for (const QJsonValue& item : v.toArray()) items << item.toVariant().toString();
        return items.join(QLatin1Char(','));
    }
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

QByteArray decodeBase64Url(const QString& pPart) {
    const auto r = QByteArray::fromBase64Encoding(
        pPart.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r) throw DAerror::Exception(QStringLiteral("ID token nemá očekávaný tvar."));
    return *r;
}

}  // namespace

// --- TUserAttributes ------------------------------------------------------------------

QString TUserAttributes::DisplayUserName() const {
    if (!Login.isEmpty()) return Login;
    const QString name = joinName(GivenName, FamilyName);
    if (!name.isEmpty()) return name;
    return ClientId;
}

QString TUserAttributes::DisplayFullName() const {
    const QString full = FullName.trimmed();
    if (!full.isEmpty()) return full;
    return joinName(GivenName, FamilyName);
}

// --- TTokenConnection -----------------------------------------------------------------

void TTokenConnection::AddLoginType(TCrzpLoginType pType) {
    if (!LoginType.contains(pType)) LoginType.append(pType);
}

void TTokenConnection::AddLoginType(const QString& pAgenda) {
    const QString a = pAgenda.toLower();
    if (a == QLatin1String("ispop") || a == QLatin1String("ispop2"))
        AddLoginType(TCrzpLoginType::cltIspop);
    else if (a == QLatin1String("zuzu"))
        AddLoginType(TCrzpLoginType::cltZuzu);
    else if (a == QLatin1String("sepno"))
        AddLoginType(TCrzpLoginType::cltSepno);
}

TCrzpLoginType TTokenConnection::GetFirstLoginType() const {
    return LoginType.isEmpty() ? TCrzpLoginType::cltNil : LoginType.first();
}

QString TTokenConnection::MaskovanyToken(const QString& pToken) {
    const int keep = static_cast<int>(pToken.size() / 2);
    return pToken.left(keep) + QString(pToken.size() - keep, QLatin1Char('*'));
}

QString TTokenConnection::Serialize() const {
    QString lt = QStringLiteral("LT");
    for (TCrzpLoginType t : LoginType) lt += QString::number(static_cast<int>(t));
    const auto date = [](const QDateTime& d) { return d.isValid() ? d.toString(kDateFormat) : QString(); };
    return QStringList{
        QString::number(Ico),    TokenInfo.AccessToken,         TokenInfo.RefreshToken,  UserAttributes.Login,
        UserAttributes.FullName, date(UserAttributes.AuthTime), date(TokenInfo.Expires), lt}
        .join(kFieldSep);
}

void TTokenConnection::Deserialize(const QStringList& pFields) {
    const auto dateOf = [](const QString& s) {
        const QDateTime d = QDateTime::fromString(s.trimmed(), kDateFormat);
        return d.isValid() ? d : QDateTime();
    };
    if (pFields.size() > 0) {
        bool ok = false;
        const int ico = pFields[0].trimmed().toInt(&ok);
        Ico = ok ? ico : 0;
    }
    if (pFields.size() > 1) TokenInfo.AccessToken = pFields[1];
    if (pFields.size() > 2) TokenInfo.RefreshToken = pFields[2];
    if (pFields.size() > 3) UserAttributes.Login = pFields[3];
    if (pFields.size() > 4) UserAttributes.FullName = pFields[4];
    if (pFields.size() > 5) UserAttributes.AuthTime = dateOf(pFields[5]);
    if (pFields.size() > 6) TokenInfo.Expires = dateOf(pFields[6]);
    if (pFields.size() > 7) {
        const QString lt = pFields[7];
        ClearLoginType();
        if (lt.contains(QLatin1Char('2'))) AddLoginType(TCrzpLoginType::cltIspop);
        if (lt.contains(QLatin1Char('3'))) AddLoginType(TCrzpLoginType::cltZuzu);
        if (lt.contains(QLatin1Char('1'))) AddLoginType(TCrzpLoginType::cltSepno);
    }
}

void TTokenConnection::Deserialize(QStringView pText) {
    // The fields it reads and no more: a message of millions of separators is read at
    // the cost of its first eight fields, not of a list of millions of texts.
    QStringList fields;
    qsizetype from = 0;
    while (fields.size() < SerializedFields) {
        const qsizetype sep = pText.indexOf(kFieldSep, from);
        fields << pText.mid(from, sep < 0 ? -1 : sep - from).toString();
        if (sep < 0) break;
        from = sep + 1;
    }
    Deserialize(fields);
}

// --- TDACrzp: life and status -----------------------------------------------------------

TDACrzp::TDACrzp(TCrzpCallback pCallback) : FCrzpCallback(std::move(pCallback)) {}

TDACrzp::~TDACrzp() {
    StopLoginListener();
    if (CrzpInstance == this) CrzpInstance = nullptr;
    if (CrzpInstance2 == this) CrzpInstance2 = nullptr;
}

QDateTime TDACrzp::now() const {
    return Now ? Now() : QDateTime::currentDateTime();
}

void TDACrzp::AddLog(const QString& pStatus, const QString& pResponse) {
    FLog.append(TCrzpLog{now(), pStatus, pResponse});
}

QString TDACrzp::StatusText() const {
    int valid = 0;
    for (const TTokenConnection& c : FTokenConnections)
        if (c.Platny) ++valid;
    if (valid == 0) return QStringLiteral("Nepřihlášen");
    if (valid == 1) return QStringLiteral("Přihlášen");
    return QStringLiteral("Přihlášeno %1 uživatelů").arg(valid);
}

void TDACrzp::UpdateStatus() {
    if (FCrzpCallback) FCrzpCallback(StatusText());
}

TUserAttributes TDACrzp::GetPrihlasenyUzivatel() const {
    return FTokenConnections.isEmpty() ? TUserAttributes() : FTokenConnections.first().UserAttributes;
}

void TDACrzp::OdhlasitIndex(int pIndex) {
    if (pIndex >= 0 && pIndex < FTokenConnections.size()) FTokenConnections.removeAt(pIndex);
    UpdateStatus();
}

void TDACrzp::AddTokenConnection(const TTokenConnection& pEntry) {
    bool found = false;
    for (TTokenConnection& c : FTokenConnections) {
        if (c.UserAttributes.Login != pEntry.UserAttributes.Login) continue;
        found = true;
        if (c.TokenInfo.AccessToken != pEntry.TokenInfo.AccessToken) c = pEntry;
    }
    if (!found) FTokenConnections.append(pEntry);
}

// --- Token response ----------------------------------------------------------------------

void TDACrzp::ParseTokenResponse(const QString& pJson, TCrzpLoginType pLoginType, TTokenConnection& pEntry,
                                 const TIdTokenCheck& pCheck) const {
    // Everything is read into a new entry first, so that a malformed answer leaves none
    // half made.
    TTokenConnection e;
    QJsonParseError err{};
    const QByteArray json = pJson.toUtf8();
    clJsonSerializerBase::CheckJsonCost(json);
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw DAerror::Exception(QStringLiteral("Odpověď serveru není platný objekt JSON."));
    const QJsonObject o = doc.object();
    e.TokenInfo.AccessToken = uJsonUtils::JsonGetString(o, QStringLiteral("access_token"));
    e.TokenInfo.RefreshToken = uJsonUtils::JsonGetString(o, QStringLiteral("refresh_token"));
    e.TokenInfo.IdToken = uJsonUtils::JsonGetString(o, QStringLiteral("id_token"));
    e.TokenInfo.TokenType = uJsonUtils::JsonGetString(o, QStringLiteral("token_type"));
    e.TokenInfo.Scope = uJsonUtils::JsonGetString(o, QStringLiteral("scope"));
    qint64 expiresIn = uJsonUtils::JsonGetInt(o, QStringLiteral("expires_in"));
    if (expiresIn <= 0) expiresIn = 300;

    // A login is known by its verified ID token only.
    if (e.TokenInfo.IdToken.isEmpty() && !pCheck.IsRenewal)
        throw DAerror::Exception(QStringLiteral("Odpověď poskytovatele identity neobsahuje ID token."));
    if (!e.TokenInfo.IdToken.isEmpty()) {
        const QStringList parts = e.TokenInfo.IdToken.split(QLatin1Char('.'));
        if (parts.size() != 3) throw DAerror::Exception(QStringLiteral("ID token nemá očekávaný tvar."));
        e.TokenInfo._JwtHeader = QString::fromUtf8(decodeBase64Url(parts[0]));
        QString payload = QString::fromUtf8(decodeBase64Url(parts[1]));
        e.TokenInfo._JwtSignature = decodeBase64Url(parts[2]);
        if (payload.endsWith(QLatin1Char('"')))
            payload += QLatin1Char('}');
        else if (!payload.endsWith(QLatin1Char('}')))
            payload += QStringLiteral("\"}");
        e.TokenInfo._JwtPayload = payload;
        clJsonSerializerBase::CheckJsonCost(payload.toUtf8());
        clJsonSerializerBase::CheckJsonCost(e.TokenInfo._JwtHeader.toUtf8());
        const QJsonDocument pd = QJsonDocument::fromJson(payload.toUtf8(), &err);
        if (err.error != QJsonParseError::NoError || !pd.isObject())
            throw DAerror::Exception(QStringLiteral("ID token nemá očekávaný tvar."));
        const QJsonObject p = pd.object();
        const QJsonDocument hd = QJsonDocument::fromJson(e.TokenInfo._JwtHeader.toUtf8());
        if (!hd.isObject()) throw DAerror::Exception(QStringLiteral("ID token nemá očekávaný tvar."));
        CheckIdToken(e.TokenInfo.IdToken, hd.object(), p, e.TokenInfo._JwtSignature, pLoginType, pCheck);
        TUserAttributes& u = e.UserAttributes;
        u.Jti = textClaim(p, QStringLiteral("jti"));
        u.Sid = textClaim(p, QStringLiteral("sid"));
        u.Iss = textClaim(p, QStringLiteral("iss"));
        u.Aud = textClaim(p, QStringLiteral("aud"));
        u.Exp = epochClaim(p, QStringLiteral("exp"));
        u.Iat = epochClaim(p, QStringLiteral("iat"));
        u.Nbf = epochClaim(p, QStringLiteral("nbf"));
        u.Sub = textClaim(p, QStringLiteral("sub"));
        u.ClientId = textClaim(p, QStringLiteral("client_id"));
        u.AuthTime = epochClaim(p, QStringLiteral("auth_time"));
        u.State = textClaim(p, QStringLiteral("state"));
        u.Nonce = textClaim(p, QStringLiteral("nonce"));
        u.AtHash = textClaim(p, QStringLiteral("at_hash"));
        u.AgendyCrzp = uJsonUtils::JsonGetStringArray(p, QStringLiteral("agendy_crzp"));
        u.Email = textClaim(p, QStringLiteral("email"));
        u.FamilyName = textClaim(p, QStringLiteral("family_name"));
        u.FullName = textClaim(p, QStringLiteral("full_name"));
        u.GivenName = textClaim(p, QStringLiteral("given_name"));
        u.Login = textClaim(p, QStringLiteral("login"));
        u.Phone = textClaim(p, QStringLiteral("phone"));
        u.PrefferedUserName = textClaim(p, QStringLiteral("preferred_username"));
    }

    // The validity counts from the arrival of the answer (a renewed ID token keeps the
    // first auth_time, and an auth_time to come is no reason to trust the token longer),
    // and never outlasts the ID token's own expiry.
    e.TokenInfo.Expires = now().addSecs(expiresIn);
    if (e.UserAttributes.Exp.isValid() && e.UserAttributes.Exp < e.TokenInfo.Expires)
        e.TokenInfo.Expires = e.UserAttributes.Exp;

    e.ClearLoginType();
    e.AddLoginType(pLoginType);
    for (const QString& agenda : e.UserAttributes.AgendyCrzp) e.AddLoginType(agenda);
    pEntry = e;
}

// --- Serialised form ---------------------------------------------------------------------

QString TDACrzp::Serialize() const {
    QStringList parts;
    for (const TTokenConnection& c : FTokenConnections)
        if (c.Platny) parts << c.Serialize();
    return QString::fromLatin1(parts.join(kEntrySep).toUtf8().toBase64());
}

qint64 TDACrzp::StoredListBudget(qint64 pChars) {
    return StoredListBudgetPerChar * pChars + StoredListBudgetBase;
}

void TDACrzp::Deserialize(const QString& pS) {
    const QStringView trimmed = QStringView(pS).trimmed();
    if (trimmed.isEmpty()) return;
    // What the list's entries take is charged to a budget proportional to the stored text
    // before any is made: an entry costs StoredEntryCost and its fields' characters (an
    // empty one, two characters of Base64, would otherwise take some 700 times them).
    const qint64 budget = StoredListBudget(trimmed.size());
    QString text;
    {
        const QByteArray bytes = QByteArray::fromBase64(trimmed.toLatin1());
        text = QString::fromUtf8(bytes);
    }
    const auto forEachEntry = [&text](auto pDo) {
        for (qsizetype from = 0; from <= text.size();) {
            qsizetype end = text.indexOf(kEntrySep, from);
            if (end < 0) end = text.size();
            const QStringView part = QStringView(text).mid(from, end - from);
            from = end + 1;
            if (!part.isEmpty()) pDo(part);
        }
    };
    qint64 cost = 2 * text.size();
    qsizetype entries = 0;
    forEachEntry([&](QStringView part) {
        cost += StoredEntryCost + 2 * part.size();
        ++entries;
        if (cost > budget)
            throw DAerror::Exception(QStringLiteral("Uložený seznam přihlášení k identitě občana je příliš rozsáhlý: "
                                                    "jeho záznamy by v paměti zabraly více než %1 bajtů (záznam %2). "
                                                    "Nebyl načten.")
                                         .arg(budget)
                                         .arg(entries));
    });
    FTokenConnections.reserve(FTokenConnections.size() + entries);
    forEachEntry([&](QStringView part) {
        TTokenConnection e;
        e.AddLoginType(TCrzpLoginType::cltIspop);
        e.Deserialize(part);
        FTokenConnections.append(std::move(e));
    });
}

void TDACrzp::HandleWndProcLogin(const QString& pText) {
    if (pText.isEmpty()) return;
    TTokenConnection e;
    e.AddLoginType(TCrzpLoginType::cltIspop);
    e.Deserialize(pText);
    e.StatusText = QStringLiteral("Přihlášen");
    AddTokenConnection(e);
    UpdateStatus();
}

// --- Addresses -------------------------------------------------------------------------------

QMap<QString, QString> SplitUriParams(const QString& pUri) {
    QMap<QString, QString> r;
    const qsizetype q = pUri.indexOf(QLatin1Char('?'));
    if (q < 0) return r;
    QString query = pUri.mid(q + 1);
    const qsizetype hash = query.indexOf(QLatin1Char('#'));
    if (hash >= 0) query.truncate(hash);
    for (const QString& item : query.split(QLatin1Char('&'))) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? QString() : item.left(eq);
        const QString value = eq < 0 ? item : item.mid(eq + 1);
        if (!r.contains(name)) r.insert(name, value);
    }
    return r;
}

bool IsCallbackUrl(const QString& pUrl, const QString& pCallbackUrl) {
    if (pCallbackUrl.isEmpty()) return false;
    const QUrl a(pUrl);
    const QUrl b(pCallbackUrl);
    if (!a.isValid() || !b.isValid()) return false;
    const QString scheme = a.scheme().toLower();
    if (scheme != b.scheme().toLower()) return false;
    const int defaultPort =
        scheme == QLatin1String("https") ? 443 : (scheme == QLatin1String("http") ? 80 : -1);
    return a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultPort) == b.port(defaultPort) &&
           a.path(QUrl::FullyEncoded).compare(b.path(QUrl::FullyEncoded), Qt::CaseInsensitive) == 0;
}

// --- Timer ---------------------------------------------------------------------------------

void TDACrzp::StartTimer() {
    if (!FTimer) {
        FTimer = std::make_unique<QTimer>();
        FTimer->setInterval(60000);
        guard::connect(DAlog::lcStateClients(), FTimer.get(), &QTimer::timeout, [this] { TimerTick(); });
    }
    FTimer->start();
}

bool TDACrzp::TimerActive() const {
    return FTimer && FTimer->isActive();
}

void TDACrzp::TimerTick() {
    const bool running = TimerActive();
    if (FTimer) FTimer->stop();
    try {
        CheckTokenConnections();
        UpdateStatus();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcStateClients(),
                            QStringLiteral("Kontrola přihlášení k identitě občana selhala"));
    }
    if (FTimer && running) FTimer->start();
}

}  // namespace DAcrzp
