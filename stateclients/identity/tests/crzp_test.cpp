// The token service without the browser: the login window is replaced by a function
// of the test, the identity provider's token endpoint by a local HTTPS double.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "CrzpTestSupport.h"
#include "DAerror.h"
#include "uIspop2RestDef.h"
#include "TestRoot.h"

using namespace DAcrzp;
using namespace crzptest;
using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

namespace {

// Runs the token service with its surroundings replaced: BrowserOpen returns what browserAnswer
// makes, the local server answers token requests with tokenStatus and tokenBody, and the time is
// clock.now. A test sets these members, calls the service and checks the entries, the message
// boxes in env and the status texts.
class CrzpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // These two are static members shared by the whole program. Tests that choose an IČO or a
        // program code change them, so TearDown puts them back for the tests that follow.
        savedIco = uIspop2RestDef::IspopIco;
        savedKodProg = uIspop2RestDef::IspopKodProg;
        // The service asks this function for the time, so a test can make a token expire by moving
        // clock.now instead of waiting.
        crzp.Now = clock.fn();
        // Reads the member at each call, so a test can change baseUrl in the middle and the
        // service sees the new address at once.
        crzp.OnGetEnviAmUrl = [this] { return baseUrl; };
        idIssuer() = baseUrl;
        // Takes the place of the login window. The answer is built from the nonce of this very
        // login, because an ID token with another nonce is refused. With no browserAnswer set the
        // output stays empty, whatever browserResult says.
        crzp.BrowserOpen = [this](const TCrzpBrowserParams& p, const QString&, TCrzpBrowserOutput& o) {
            ++logins;
            lastParams = p;
            o.JsonToken = browserAnswer ? browserAnswer(p.Nonce) : QString();
            return browserResult;
        };
        // Takes its own copy of the address: tests clear or change baseUrl, and the provider's
        // documents must go on naming the server's real address.
        srv.setHandler([this, base = baseUrl](const ServerRequest& rq) {
            ServerResponse r;
            // The discovery document and the keys are served first. What is left gets the test's
            // token answer, whatever its path.
            if (providerDocument(rq.target, base, r)) return r;
            r.headers = {{"Content-Type", "application/json"}};
            r.status = tokenStatus;
            r.body = tokenBody.toUtf8();
            return r;
        });
    }
    // Runs also after a failed assertion, so the shared values do not leak into the next test.
    void TearDown() override {
        uIspop2RestDef::IspopIco = savedIco;
        uIspop2RestDef::IspopKodProg = savedKodProg;
    }

    Environment env;
    Clock clock;
    HttpServer srv{HttpServer::Options::https(ca())};
    // Declared after srv because it is initialised from the server's address.
    QString baseUrl = QString::fromStdString(srv.baseUrl());
    QStringList statuses;
    // The function given to the constructor collects the status texts. It writes to statuses,
    // which is declared above and is therefore destroyed after crzp.
    TDACrzp crzp{[this](const QString& t) { statuses << t; }};
    int logins = 0;
    TCrzpBrowserParams lastParams;
    LoginAnswer browserAnswer;
    bool browserResult = true;
    int tokenStatus = 200;
    QString tokenBody;
    qint64 savedIco = -1;
    QString savedKodProg;
};

}  // namespace

// The first pair is the example of RFC 7636 itself, so it checks the computation against a result
// from outside this code.
TEST(CrzpPkce, Rfc7636VerifierGivesItsChallengeAndFreshPairsAreUrlSafe) {
    EXPECT_EQ(TDACrzp::ChallengeOf(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    TDACrzp crzp;
    const QString v1 = crzp.CodeVerifier();
    // 43 characters is the shortest verifier the RFC allows, and what 32 bytes give in base64url
    // without padding: 256 bits at 6 bits a character are 42.7, rounded up to 43.
    EXPECT_EQ(v1.size(), 43);
    EXPECT_EQ(crzp.CodeChallenge(), TDACrzp::ChallengeOf(v1));
    EXPECT_EQ(crzp.CodeVerifier(), v1);  // kept until cleared
    // A login needs the same verifier twice, for the challenge and for the exchange, so it is kept
    // between the calls. Only clearing it makes the next call produce a new pair.
    crzp.ClearPkce();
    EXPECT_NE(crzp.CodeVerifier(), v1);
    EXPECT_NE(TDACrzp::NewState(), TDACrzp::NewState());
    // The verifier and the state go into addresses and forms. With only letters, digits, - and _
    // they need no encoding there.
    for (const QString& s : {v1, TDACrzp::NewState()})
        for (QChar ch : s) EXPECT_TRUE(ch.isLetterOrNumber() || ch == '-' || ch == '_') << s.toStdString();
}

TEST(CrzpAddresses, QueryItemsAndRedirectAddress) {
    const auto p =
        SplitUriParams(QStringLiteral("https://localhost/TOLMARK-SEPNO?a=1&a=2&b&state=x%20y&code=abc"));
    // Of a repeated name the first value counts.
    EXPECT_EQ(p.value("a"), "1");
    // An item without an equals sign is stored under the empty name, with its text as the value.
    EXPECT_EQ(p.value(""), "b");
    EXPECT_EQ(p.value("code"), "abc");
    EXPECT_EQ(p.value("state"), "x%20y");  // nothing decoded
    // No question mark, no items: a path is never taken for a parameter.
    EXPECT_TRUE(SplitUriParams(QStringLiteral("https://localhost/x")).isEmpty());

    const QString cb = QStringLiteral("https://localhost/TOLMARK-SEPNO");
    // Letter case and a written default port make no difference, but scheme, host, port and path
    // have to be equal as wholes. A longer path, a longer host name or the redirect address inside
    // another address's query is not a match.
    const struct {
        const char* url;
        bool taken;
    } cases[] = {
        {"https://localhost/TOLMARK-SEPNO?code=abc", true},
        {"HTTPS://LOCALHOST/tolmark-sepno?code=abc", true},
        {"https://localhost:443/TOLMARK-SEPNO?code=abc", true},
        {"https://localhost/TOLMARK-SEPNO.x?code=abc", false},
        {"https://localhost/TOLMARK-SEPNO/x?code=abc", false},
        {"https://localhost:8443/TOLMARK-SEPNO?code=abc", false},
        {"http://localhost/TOLMARK-SEPNO?code=abc", false},
        {"https://localhost.evil.example/TOLMARK-SEPNO?code=abc", false},
        {"https://evil.example/?r=https://localhost/TOLMARK-SEPNO", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsCallbackUrl(QString::fromLatin1(c.url), cb), c.taken) << c.url;
    // Without a redirect address nothing matches, so an empty setting cannot turn every page into
    // the end of a login.
    EXPECT_FALSE(IsCallbackUrl(QStringLiteral("https://localhost/"), QString()));
}

TEST(CrzpEntries, LoginTypesMaskAndDisplayNames) {
    TTokenConnection c;
    // An entry without login types answers cltNil and does not read from an empty list.
    EXPECT_EQ(c.GetFirstLoginType(), TCrzpLoginType::cltNil);
    // Names are recognised in any letter case, the unknown "jine" adds nothing, and after both
    // "ispop2" and "Ispop" the type cltIspop is in the list once.
    c.AddLoginType(QStringLiteral("ZUZU"));
    c.AddLoginType(QStringLiteral("ispop2"));
    c.AddLoginType(QStringLiteral("Ispop"));
    c.AddLoginType(QStringLiteral("sepno"));
    c.AddLoginType(QStringLiteral("jine"));
    EXPECT_EQ(c.LoginType, (QList<TCrzpLoginType>{TCrzpLoginType::cltZuzu, TCrzpLoginType::cltIspop,
                                                  TCrzpLoginType::cltSepno}));
    // The masked form is as long as the token here: seven characters give three readable ones and
    // four asterisks.
    EXPECT_EQ(TTokenConnection::MaskovanyToken(QStringLiteral("abcdefg")), QStringLiteral("abc****"));
    EXPECT_EQ(TTokenConnection::MaskovanyToken(QString()), QString());

    TUserAttributes u;
    u.ClientId = QStringLiteral("tolmark_zuzu");
    // The name shown is the best one known: the client id while there is nothing else, then given
    // and family name, then the login.
    EXPECT_EQ(u.DisplayUserName(), "tolmark_zuzu");
    // The blanks around the names are there to show that they are cut: " Jan" and "Novák " give
    // "Jan Novák" with one blank.
    u.GivenName = QStringLiteral(" Jan");
    u.FamilyName = QStringLiteral("Novák ");
    EXPECT_EQ(u.DisplayUserName(), QStringLiteral("Jan Novák"));
    EXPECT_EQ(u.DisplayFullName(), QStringLiteral("Jan Novák"));
    u.Login = QStringLiteral("jnovak");
    u.FullName = QStringLiteral(" Ing. Jan Novák ");
    // With a login and a full name present the two methods part: the user name is the login, the
    // full name is the trimmed FullName and no longer the joined parts.
    EXPECT_EQ(u.DisplayUserName(), "jnovak");
    EXPECT_EQ(u.DisplayFullName(), QStringLiteral("Ing. Jan Novák"));
}

TEST(CrzpEntries, SerialisedFormSkipsInvalidAndReadsLoginTypes) {
    TDACrzp a;
    // Whole seconds, since the stored dates have no smaller part and the comparison below is
    // exact.
    const QDateTime exp(QDate(2026, 3, 2), QTime(10, 30, 0));
    a.TokenConnections() << entry("prvni", 4711, TCrzpLoginType::cltSepno, exp)
                         << entry("neplatny", 1, TCrzpLoginType::cltIspop, exp);
    a.TokenConnections()[0].AddLoginType(TCrzpLoginType::cltZuzu);
    a.TokenConnections()[0].UserAttributes.FullName = QStringLiteral("Žluťoučký Kůň");
    // Marked invalid, this entry must not be written, which leaves one entry to read back.
    a.TokenConnections()[1].Platny = false;
    TDACrzp b;
    b.Deserialize(a.Serialize());
    ASSERT_EQ(b.TokenConnections().size(), 1);
    const TTokenConnection& c = b.TokenConnections()[0];
    EXPECT_EQ(c.Ico, 4711);
    EXPECT_EQ(c.UserAttributes.Login, "prvni");
    EXPECT_EQ(c.UserAttributes.FullName, QStringLiteral("Žluťoučký Kůň"));
    EXPECT_EQ(c.TokenInfo.AccessToken, "AT-prvni");
    EXPECT_EQ(c.TokenInfo.RefreshToken, "RT-prvni");
    EXPECT_EQ(c.TokenInfo.Expires, exp);
    // cltSepno was added first but cltZuzu comes back first: the types are kept as a set, and
    // their order after reading does not tell the order of adding.
    EXPECT_EQ(c.LoginType, (QList<TCrzpLoginType>{TCrzpLoginType::cltZuzu, TCrzpLoginType::cltSepno}));

    // The character that separates the fields of one entry. The entries of a stored list are ended
    // by another one, 0x15, as used further below.
    const QChar s(0x14);
    // An entry with seven fields has no field for login types, so the type set beforehand stays.
    TTokenConnection seven;
    seven.AddLoginType(TCrzpLoginType::cltIspop);
    seven.Deserialize(
        QStringList{"x12", "AT", "RT", "login", "Jméno", "nedatum", "02.03.2026 11:00:00"}.join(s));
    // A field that cannot be read does not stop the others: "x12" gives the IČO 0 and "nedatum" an
    // invalid time, while the expiry after them is still read.
    EXPECT_EQ(seven.Ico, 0);
    EXPECT_FALSE(seven.UserAttributes.AuthTime.isValid());
    EXPECT_EQ(seven.TokenInfo.Expires, QDateTime(QDate(2026, 3, 2), QTime(11, 0, 0)));
    EXPECT_EQ(seven.LoginType, QList<TCrzpLoginType>{TCrzpLoginType::cltIspop});
    // When the eighth field is there it replaces the types set before: cltIspop is gone and the
    // two named by the field take its place.
    TTokenConnection lt13;
    lt13.AddLoginType(TCrzpLoginType::cltIspop);
    lt13.Deserialize(QStringList{"1", "AT", "RT", "l", "", "", "", "LT13"}.join(s));
    EXPECT_EQ(lt13.LoginType, (QList<TCrzpLoginType>{TCrzpLoginType::cltZuzu, TCrzpLoginType::cltSepno}));
    TDACrzp empty;
    // Blanks alone are an empty list, not an entry with empty fields and not an error.
    empty.Deserialize(QStringLiteral("  "));
    EXPECT_TRUE(empty.TokenConnections().isEmpty());
}

// A message is read at the cost of the fields it has: the first eight are taken, whatever
// follows them (a million separators) is ignored. A stored list pays for its entries: one
// of many empty entries (each would take some 700 times its text) is refused in Czech past
// its budget and adds none; the same list within the budget is read whole.
TEST(CrzpEntries, AMessageCostsItsFieldsAndAStoredListItsBudget) {
    const QChar s(0x14);
    const QString fields = QStringList{"4711", "AT", "RT", "jnovak", "Jan Novák", "01.03.2026 08:00:00",
                                       "02.03.2026 11:00:00", "LT3"}.join(s);
    TDACrzp crzp;
    // The text after the separators would name other login types if it were read. The check for
    // cltZuzu alone below shows that only the eighth field counted.
    crzp.HandleWndProcLogin(fields + QString(s).repeated(1000000) + QStringLiteral("LT1"));
    ASSERT_EQ(crzp.TokenConnections().size(), 1);
    const TTokenConnection& e = crzp.TokenConnections()[0];
    EXPECT_EQ(e.Ico, 4711);
    EXPECT_EQ(e.TokenInfo.AccessToken, "AT");
    EXPECT_EQ(e.TokenInfo.RefreshToken, "RT");
    EXPECT_EQ(e.UserAttributes.Login, "jnovak");
    EXPECT_EQ(e.UserAttributes.FullName, QStringLiteral("Jan Novák"));
    EXPECT_EQ(e.UserAttributes.AuthTime, QDateTime(QDate(2026, 3, 1), QTime(8, 0, 0)));
    EXPECT_EQ(e.TokenInfo.Expires, QDateTime(QDate(2026, 3, 2), QTime(11, 0, 0)));
    EXPECT_EQ(e.LoginType, QList<TCrzpLoginType>{TCrzpLoginType::cltZuzu});
    EXPECT_EQ(e.StatusText, QStringLiteral("Přihlášen"));

    // Entries of one character each: n entries cost n * (StoredEntryCost + 2) besides the text.
    const auto stored = [](int n) { return QString::fromLatin1(QByteArray("x\x15").repeated(n).toBase64()); };
    // Here the decoded text has 2 * n characters of two bytes each, hence 2 * 2 * n. The wider
    // type keeps the product from overflowing while the count is doubled.
    const auto cost = [](int n) { return qint64(n) * (TDACrzp::StoredEntryCost + 2) + 2 * 2 * n; };
    // Doubling finds the largest power of two whose cost still fits its budget. The budget depends
    // on the length of the stored text, so it is computed anew for each size.
    int within = 1;
    while (cost(within * 2) <= TDACrzp::StoredListBudget(stored(within * 2).size())) within *= 2;
    TDACrzp read;
    read.Deserialize(stored(within));
    EXPECT_EQ(read.TokenConnections().size(), within);
    // Goes on one by one to the first size that no longer fits. The limit is therefore crossed by
    // the last entry, and that is the number the message has to name.
    int over = within;
    while (cost(over) <= TDACrzp::StoredListBudget(stored(over).size())) ++over;
    TDACrzp refused;
    // An entry from before the failed read, to show that a refused list leaves the existing
    // entries alone.
    refused.TokenConnections() << e;
    // The exception is caught by hand because its text is compared, with the budget and the number
    // of the entry filled in.
    try {
        refused.Deserialize(stored(over));
        ADD_FAILURE() << "read past its budget";
    } catch (const DAerror::Exception& x) {
        EXPECT_EQ(x.message(), QStringLiteral("Uložený seznam přihlášení k identitě občana je příliš rozsáhlý: jeho "
                                              "záznamy by v paměti zabraly více než %1 bajtů (záznam %2). Nebyl načten.")
                                   .arg(TDACrzp::StoredListBudget(stored(over).size()))
                                   .arg(over));
    }
    // Still one entry: the ones read before the limit was reached were not added.
    ASSERT_EQ(refused.TokenConnections().size(), 1);
    EXPECT_EQ(refused.TokenConnections()[0].UserAttributes.Login, "jnovak");
}

TEST_F(CrzpTest, TokenResponseFillsEntryAndExpiryCountsFromTheArrival) {
    TTokenConnection e;
    // No "expires_in": 300 s from now, when there is no ID token (a renewal).
    const TIdTokenCheck renewal = TIdTokenCheck::Renewal(TUserAttributes());
    // An expires_in of -1 makes the helper leave the field out, and the empty login leaves out the
    // ID token.
    crzp.ParseTokenResponse(tokenResponse("A1", QString(), -1), TCrzpLoginType::cltZuzu, e, renewal);
    EXPECT_EQ(e.TokenInfo.Expires, clock.now.addSecs(300));
    EXPECT_EQ(e.LoginType, QList<TCrzpLoginType>{TCrzpLoginType::cltZuzu});
    // A validity of 0 s counts as not given, so the entry gets 300 s here too and is not expired
    // from the start.
    crzp.ParseTokenResponse(tokenResponse("A1", QString(), 0), TCrzpLoginType::cltZuzu, e, renewal);
    EXPECT_EQ(e.TokenInfo.Expires, clock.now.addSecs(300));

    // An auth_time after the arrival (the provider's clock ahead, or a forged one) does not
    // move the validity past expires_in from the arrival; an earlier one (a renewed ID token
    // keeps the first) counts from the arrival too.
    const QDateTime later = clock.now.addSecs(20);
    // Counted from auth_time the expiry would be 620 s away; it has to be 600 s. The agenda names
    // are read in any letter case, and the unknown "neznama" is passed over.
    crzp.ParseTokenResponse(tokenResponse("A2", "jdvorak", 600, later, {"sepno", "ZUZU", "neznama"}, "n-1"),
                            TCrzpLoginType::cltIspop, e, TIdTokenCheck::Login("n-1"));
    EXPECT_EQ(e.TokenInfo.Expires, clock.now.addSecs(600));
    EXPECT_EQ(e.UserAttributes.AuthTime, later);
    EXPECT_EQ(e.UserAttributes.Login, "jdvorak");
    EXPECT_EQ(e.UserAttributes.DisplayFullName(), QStringLiteral("Jana Dvořáková"));
    EXPECT_EQ(e.TokenInfo.RefreshToken, "RT-A2");
    EXPECT_TRUE(e.TokenInfo._JwtHeader.contains("RS256"));
    // 256 bytes is the length of a signature by a 2048-bit RSA key, so the signature has been
    // decoded and is no longer base64 text.
    EXPECT_EQ(e.TokenInfo._JwtSignature.size(), 256);
    // The type the login was made for comes first, followed by those the token's agendas add.
    EXPECT_EQ(e.LoginType, (QList<TCrzpLoginType>{TCrzpLoginType::cltIspop, TCrzpLoginType::cltSepno,
                                                  TCrzpLoginType::cltZuzu}));
    // The user signed in an hour ago. Counting 600 s from there would make the new token 50
    // minutes old in its expiry, so the arrival has to be the start.
    crzp.ParseTokenResponse(tokenResponse("A3", "jdvorak", 600, clock.now.addSecs(-3600), {}, "n-2"),
                            TCrzpLoginType::cltIspop, e, TIdTokenCheck::Login("n-2"));
    EXPECT_EQ(e.TokenInfo.Expires, clock.now.addSecs(600));
}

// An ID token counts only when the provider signed it with a key it publishes, for this
// program, in its times, for this login: every other one makes no entry, whatever else
// the answer holds.
TEST_F(CrzpTest, IdTokensNotSignedByTheProviderOrNotOfThisLoginAreRefused) {
    const QString issuer = baseUrl + "/cas/oidc";
    const qint64 nowSecs = clock.now.toSecsSinceEpoch();
    const qint64 in2100 = 4102444800;
    // A set of claims that is accepted as it stands. Each case below changes one thing in the
    // token, so its refusal has one cause.
    const auto claims = [&](const QString& pNonce) {
        return QJsonObject{{"login", "jdvorak"}, {"sub", "sub-jdvorak"},   {"iss", issuer},
                           {"aud", "tolmark_ispop"}, {"iat", kIssuedAt}, {"exp", in2100},
                           {"nonce", pNonce}};
    };
    // Takes the object by value, so the shared set stays as it was. An undefined value removes the
    // claim, any other replaces it.
    const auto with = [](QJsonObject o, const char* pKey, const QJsonValue& pValue) {
        if (pValue.isUndefined()) o.remove(QLatin1String(pKey));
        else o.insert(QLatin1String(pKey), pValue);
        return o;
    };
    const QJsonObject rs1{{"alg", "RS256"}, {"typ", "JWT"}, {"kid", "rsa-1"}};
    // As long as a real signature of the RSA key, so the refusal cannot come from the length
    // alone.
    const QByteArray random256 = [] {
        QByteArray b(256, Qt::Uninitialized);
        for (char& c : b) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
        return b;
    }();
    // The token of a header and claims signed with another key than the header names.
    const auto signedBy = [](const QJsonObject& pHeader, const QJsonObject& pClaims, const QString& pKid) {
        // With an empty signature the token ends in a dot. Cutting that one character leaves
        // header and claims joined by a dot, which is exactly the text a signature covers.
        const QString unsignedToken = signedToken(pHeader, pClaims, QByteArray());
        const QString input = unsignedToken.left(unsignedToken.size() - 1);
        return signedToken(pHeader, pClaims, ProviderKeys::instance().sign(pKid, input.toLatin1()));
    };
    using Make = std::function<QString(const QString& pNonce)>;
    // Makes a token that is properly signed and differs in a single claim. It returns a function
    // because the nonce is known only when the login starts.
    const auto claimsWith = [&](const char* pKey, const QJsonValue& pValue) -> Make {
        return [=](const QString& n) { return signedToken(rs1, with(claims(n), pKey, pValue)); };
    };
    struct Case {
        const char* name;
        Make token;
    };
    // The names say what is wrong in each token. They fall into groups: signature and key, the
    // named algorithm, the issuer, the audience, the times, and the nonce.
    const Case cases[] = {
        {"RS256, a key id never published, random signature",
         [&](const QString& n) {
             return signedToken(with(rs1, "kid", "neznamy-klic"), claims(n), random256);
         }},
        {"RS256, a key id never published, properly signed",
         [&](const QString& n) { return signedToken(with(rs1, "kid", "rsa-x"), claims(n)); }},
        {"RS256, a published key id, random signature",
         [&](const QString& n) { return signedToken(rs1, claims(n), random256); }},
        {"RS256, a published key id, signed with another key",
         [&](const QString& n) { return signedBy(rs1, claims(n), "rsa-x"); }},
        {"RS256 without a key id",
         [&](const QString& n) { return signedToken(with(rs1, "kid", QJsonValue::Undefined), claims(n), random256); }},
        {"HS256 with an empty secret",
         [&](const QString& n) {
             const QJsonObject h{{"alg", "HS256"}, {"typ", "JWT"}};
             // The token is built twice: once so that hs256 has the text to sign, and again with
             // the signature made from it.
             const QString t = signedToken(h, claims(n), QByteArray("x"));
             return signedToken(h, claims(n), hs256(t, QByteArray()));
         }},
        {"HS256 keyed with the provider's public key",
         [&](const QString& n) {
             const QJsonObject h{{"alg", "HS256"}, {"typ", "JWT"}, {"kid", "rsa-1"}};
             // The public key is known to everyone, so a check that used it as an HMAC secret
             // would accept tokens anyone can make. The kind of the key has to decide on the
             // algorithm, not the header.
             const QString t = signedToken(h, claims(n), QByteArray("x"));
             return signedToken(h, claims(n), hs256(t, ProviderKeys::instance().rsaPublicPem()));
         }},
        {"alg none", [&](const QString& n) { return signedToken({{"alg", "none"}}, claims(n), QByteArray()); }},
        {"alg none with a signature",
         [&](const QString& n) { return signedToken({{"alg", "none"}, {"kid", "rsa-1"}}, claims(n), random256); }},
        {"no alg", [&](const QString& n) { return signedToken({{"kid", "rsa-1"}}, claims(n), random256); }},
        {"PS256", [&](const QString& n) { return signedToken(with(rs1, "alg", "PS256"), claims(n), random256); }},
        {"ES256 named, the RSA key's id",
         [&](const QString& n) { return signedBy(with(rs1, "alg", "ES256"), claims(n), "ec-1"); }},
        {"RS256 named, the EC key's id",
         [&](const QString& n) { return signedToken(with(rs1, "kid", "ec-1"), claims(n), random256); }},
        {"an extension the program does not know (crit)",
         [&](const QString& n) {
             // The claims are in order and the signature is real. A header that lists something
             // under crit demands that the receiver understand it, and otherwise the token has to
             // be refused.
             return signedToken(with(rs1, "crit", QJsonArray{"exp"}), with(claims(n), "exp", in2100));
         }},
        {"agendas added to a signed portal token",
         [&](const QString& n) {
             // Header and signature come from a genuine token and only the claims are exchanged.
             // The signature then no longer covers the text, so the added agendas must not count.
             const QString genuine = signedToken(rs1, claims(n));
             const QStringList parts = genuine.split('.');
             const QJsonObject more = with(claims(n), "agendy_crzp", QJsonArray{"ispop", "sepno", "zuzu"});
             return parts[0] + '.' + b64url(QJsonDocument(more).toJson(QJsonDocument::Compact)) + '.' + parts[2];
         }},
        {"issuer in other letter case", claimsWith("iss", issuer.toUpper())},
        {"issuer with /CAS/OIDC", claimsWith("iss", baseUrl + "/CAS/OIDC")},
        {"issuer with a suffix", claimsWith("iss", issuer + "/x")},
        {"issuer with a closing slash", claimsWith("iss", issuer + "/")},
        {"issuer without /cas/oidc", claimsWith("iss", baseUrl)},
        {"another issuer", claimsWith("iss", "https://utocnik.example/cas/oidc")},
        {"no issuer", claimsWith("iss", QJsonValue::Undefined)},
        {"other audience", claimsWith("aud", "cizi_klient")},
        {"audience of another login type", claimsWith("aud", "tolmark_sepno")},
        {"iat in 2100", claimsWith("iat", in2100)},
        {"iat two minutes ahead", claimsWith("iat", nowSecs + 120)},
        {"no iat", claimsWith("iat", QJsonValue::Undefined)},
        {"nbf in 2100", claimsWith("nbf", in2100)},
        {"nbf not a number", claimsWith("nbf", "zitra")},
        {"expired yesterday", claimsWith("exp", nowSecs - 24 * 3600)},
        {"expired a second ago", claimsWith("exp", nowSecs - 1)},
        {"no expiry", claimsWith("exp", QJsonValue::Undefined)},
        {"expiry beyond any date", claimsWith("exp", 1e300)},
        {"another login's nonce", claimsWith("nonce", "cizi-nonce")},
        {"no nonce", claimsWith("nonce", QJsonValue::Undefined)},
    };
    // The access token and the validity are fine in each answer, so nothing but the ID token can
    // stop the login.
    const auto answer = [](const QString& pIdToken) {
        return QString::fromUtf8(
            QJsonDocument(QJsonObject{{"access_token", "AT-X"}, {"expires_in", 1800}, {"id_token", pIdToken}})
                .toJson(QJsonDocument::Compact));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each token is tried in two ways: parsed directly with a fixed nonce, and through a whole
        // login with the nonce made there. The entry filled beforehand shows that a refusal
        // changes nothing.
        TTokenConnection e = entry("puvodni", 1, TCrzpLoginType::cltSepno, clock.now);
        EXPECT_ANY_THROW(crzp.ParseTokenResponse(answer(c.token("n-1")), TCrzpLoginType::cltIspop, e,
                                                 TIdTokenCheck::Login("n-1")));
        EXPECT_EQ(e.UserAttributes.Login, "puvodni");
        env.boxes.clear();
        // Refers to the current case, so it is set again in each round, before the login that
        // calls it.
        browserAnswer = [&](const QString& n) { return answer(c.token(n)); };
        EXPECT_FALSE(crzp.LoginForm(1, TCrzpLoginType::cltIspop));
        EXPECT_EQ(env.texts(), QStringList{QStringLiteral("Přihlášení se nezdařilo.")});
        EXPECT_TRUE(crzp.TokenConnections().isEmpty());
    }
    // Refused logins must not start the renewal timer either: there is nothing to renew.
    EXPECT_FALSE(crzp.TimerActive());

    // Signed by the provider: RS256 and ES256 log in; a clock of the provider up to a minute
    // ahead is taken; the agendas of a signed token add their login types; the token's own
    // expiry bounds the entry, and an auth_time in 9999 does not lengthen it.
    struct Good {
        const char* name;
        Make token;
        QList<TCrzpLoginType> types;
    };
    const Good good[] = {
        {"RS256", [&](const QString& n) { return signedToken(rs1, claims(n)); }, {TCrzpLoginType::cltIspop}},
        {"ES256",
         [&](const QString& n) { return signedToken({{"alg", "ES256"}, {"kid", "ec-1"}}, claims(n)); },
         {TCrzpLoginType::cltIspop}},
        {"iat and nbf 50 s ahead, an audience list",
         [&](const QString& n) {
             // Fifty seconds ahead is accepted, while the two minutes among the refused cases are
             // not. An audience list is enough when it contains this program's client id next to
             // others.
             QJsonObject o = with(with(claims(n), "iat", nowSecs + 50), "nbf", nowSecs + 50);
             return signedToken(rs1, with(o, "aud", QJsonArray{"jiny", "tolmark_ispop"}));
         },
         {TCrzpLoginType::cltIspop}},
        {"agendas of the signed token",
         [&](const QString& n) {
             // The token names ispop, which the login was made for, and sepno. The entry gets both
             // types, each once.
             return signedToken(rs1, with(claims(n), "agendy_crzp", QJsonArray{"ispop", "sepno"}));
         },
         {TCrzpLoginType::cltIspop, TCrzpLoginType::cltSepno}},
    };
    for (const Good& g : good) {
        SCOPED_TRACE(g.name);
        // Emptied before each round, so the count of one below is the entry of this case.
        crzp.TokenConnections().clear();
        env.boxes.clear();
        browserAnswer = [&](const QString& n) { return answer(g.token(n)); };
        EXPECT_TRUE(crzp.LoginForm(4711, TCrzpLoginType::cltIspop));
        EXPECT_EQ(env.texts(), QStringList{QStringLiteral("Přihlášení proběhlo v pořádku.")});
        ASSERT_EQ(crzp.TokenConnections().size(), 1);
        EXPECT_EQ(crzp.TokenConnections()[0].UserAttributes.Login, "jdvorak");
        EXPECT_EQ(crzp.TokenConnections()[0].LoginType, g.types);
        // The nonce stays with the entry, because a later renewal compares a new ID token with it.
        EXPECT_EQ(crzp.TokenConnections()[0].UserAttributes.Nonce, lastParams.Nonce);
    }
    // The answer grants 1800 s but the ID token ends after 600 s. The earlier end decides.
    QJsonObject ok = with(claims("n-3"), "exp", nowSecs + 600);
    ok.insert("auth_time", QDateTime(QDate(9999, 12, 31), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    TTokenConnection e;
    crzp.ParseTokenResponse(answer(signedToken(rs1, ok)), TCrzpLoginType::cltIspop, e, TIdTokenCheck::Login("n-3"));
    EXPECT_EQ(e.UserAttributes.Login, "jdvorak");
    EXPECT_EQ(e.TokenInfo.Expires, clock.now.addSecs(600));
}

// The keys are fetched once and kept; a key id not among them fetches them once more (the
// provider replaced its keys), and one that is still unknown is refused after that one
// fetch.
TEST_F(CrzpTest, KeysAreFetchedAgainOnceForAnUnknownKeyId) {
    // The key store is shared by the whole program. The destructor resets the switch however the
    // test ends, so later tests find the first key set again.
    struct Rollover {
        ~Rollover() { ProviderKeys::instance().rollover = false; }
    } restore;
    // Adds one for each request to the key address, as a comparison counts 1 when true. This is
    // the server's view, to be compared with the client's own count.
    const auto keyRequests = [&] {
        int n = 0;
        for (const ServerRequest& rq : srv.requests()) n += rq.target == "/cas/oidc/jwks";
        return n;
    };
    const auto signedWith = [&](const char* pKid) {
        // Captures by value, because the returned function is called long after signedWith has
        // ended. The key id goes into the access token too, so an entry tells which answer made
        // it.
        return [this, pKid](const QString& n) {
            QJsonObject claims{{"login", "jdvorak"}, {"sub", "sub-jdvorak"}, {"iss", baseUrl + "/cas/oidc"},
                               {"aud", "tolmark_ispop"}, {"iat", kIssuedAt}, {"exp", qint64(4102444800)},
                               {"nonce", n}};
            const QString id = signedToken({{"alg", "RS256"}, {"kid", pKid}}, claims);
            return QStringLiteral(R"({"access_token":"AT-%1","id_token":"%2"})").arg(pKid, id);
        };
    };
    browserAnswer = signedWith("rsa-1");
    EXPECT_TRUE(crzp.LoginForm(1, TCrzpLoginType::cltIspop));
    EXPECT_TRUE(crzp.LoginForm(1, TCrzpLoginType::cltIspop));
    // The second login found its key among those already there, so two logins cost one fetch.
    EXPECT_EQ(crzp.Keys().Fetches(), 1);
    EXPECT_EQ(keyRequests(), 1);

    // From now on the provider publishes another key set, while the client still holds the old
    // one. The key id rsa-2 is missing there and makes the client fetch again.
    ProviderKeys::instance().rollover = true;
    browserAnswer = signedWith("rsa-2");
    EXPECT_TRUE(crzp.LoginForm(1, TCrzpLoginType::cltIspop));
    EXPECT_EQ(crzp.Keys().Fetches(), 2);
    EXPECT_EQ(crzp.TokenConnections().last().TokenInfo.AccessToken, "AT-rsa-2");

    env.boxes.clear();
    // This key is never published. The client fetches once more, to the count of 3, and then
    // refuses; it does not go on asking.
    browserAnswer = signedWith("rsa-x");
    EXPECT_FALSE(crzp.LoginForm(1, TCrzpLoginType::cltIspop));
    EXPECT_EQ(env.texts(), QStringList{QStringLiteral("Přihlášení se nezdařilo.")});
    EXPECT_EQ(crzp.Keys().Fetches(), 3);
    EXPECT_EQ(keyRequests(), 3);
}

// A provider whose keys cannot be had, or whose discovery names another issuer: no login.
TEST(CrzpKeys, ProviderWithoutUsableKeysGivesNoLogin) {
    Environment env;
    Clock clock;
    // Each mode spoils one thing in the provider's documents: the first three concern the
    // discovery document, the last two the key set.
    enum class Mode { NoDocument, OtherIssuer, PlainKeys, KeysNotAList, Oversized } mode = Mode::NoDocument;
    HttpServer srv{HttpServer::Options::https(ca())};
    const QString base = QString::fromStdString(srv.baseUrl());
    srv.setHandler([&mode, base](const ServerRequest& rq) {
        ServerResponse r;
        // Fills in the right answer first. Its result is not needed, as the lines below change
        // only the part that the mode spoils.
        providerDocument(rq.target, base, r);
        if (rq.target == "/cas/oidc/.well-known/openid-configuration") {
            QJsonObject doc = QJsonDocument::fromJson(r.body).object();
            // The body stays complete, so the status alone has to be enough for a refusal.
            if (mode == Mode::NoDocument) r.status = 404;
            // Only a closing slash is added. The issuer is compared as exact text, so this already
            // is another one.
            if (mode == Mode::OtherIssuer) doc.insert("issuer", base + "/cas/oidc/");
            // The address of the keys has no TLS here. Keys that come over such a connection prove
            // nothing about who sent them.
            if (mode == Mode::PlainKeys) doc.insert("jwks_uri", "http://127.0.0.1:1/jwks");
            r.body = QJsonDocument(doc).toJson();
        }
        if (rq.target == "/cas/oidc/jwks" && mode == Mode::KeysNotAList) r.body = R"({"keys":{}})";
        // The filler alone is as long as the limit, so together with the JSON around it the
        // document is longer. It is well formed, so its form is no reason for a refusal.
        if (rq.target == "/cas/oidc/jwks" && mode == Mode::Oversized)
            r.body = QByteArray(R"({"keys":[],"x":")") + QByteArray(TCrzpKeys::MaxDocumentBytes, 'x') + "\"}";
        return r;
    });
    for (Mode m : {Mode::NoDocument, Mode::OtherIssuer, Mode::PlainKeys, Mode::KeysNotAList, Mode::Oversized}) {
        SCOPED_TRACE(static_cast<int>(m));
        mode = m;
        // A new service for each mode, so no keys kept from an earlier round can help out.
        TDACrzp crzp;
        crzp.Now = clock.fn();
        crzp.OnGetEnviAmUrl = [base] { return base; };
        idIssuer() = base;
        crzp.BrowserOpen = [](const TCrzpBrowserParams& p, const QString&, TCrzpBrowserOutput& o) {
            // The token itself is in order and carries the right nonce. The login fails only
            // because its signature cannot be checked.
            o.JsonToken = tokenResponse("AT", "jdvorak", 1800, QDateTime(), {}, p.Nonce);
            return true;
        };
        env.boxes.clear();
        EXPECT_FALSE(crzp.LoginForm(1, TCrzpLoginType::cltIspop));
        EXPECT_EQ(env.texts(), QStringList{QStringLiteral("Přihlášení se nezdařilo.")});
        EXPECT_TRUE(crzp.TokenConnections().isEmpty());
    }
}

// Both of the provider's documents slow (the discovery document comes by drops, the key set
// never): the two share the one time of the keys. The key set's request is given only what
// the discovery document left of it, and the login fails in Czech when that is over.
TEST(CrzpKeys, TwoSlowDocumentsShareOneDeadline) {
    Environment env;
    Clock clock;
    // The limit is a static member, so it is lowered for this test and put back right after the
    // login.
    const int savedTime = TCrzpKeys::FetchTimeoutMs;
    TCrzpKeys::FetchTimeoutMs = 6000;
    HttpServer srv{HttpServer::Options::https(ca())};
    const QString base = QString::fromStdString(srv.baseUrl());
    srv.setHandler([base](const ServerRequest& rq) {
        ServerResponse r;
        providerDocument(rq.target, base, r);
        if (rq.target == "/cas/oidc/.well-known/openid-configuration") {
            // Two bytes every 5 ms: a document of 800 bytes takes 400 drops, about two seconds.
            // That is slow enough to measure and still inside the 6000 ms.
            r.dripIntervalMs = 5;
            r.dripBytes = 2;
        }
        if (rq.target == "/cas/oidc/jwks") {
            // The connection stays open without an answer, so the request ends only when the
            // client's own time is over.
            r.noAnswer = true;
            r.holdOpen = true;
        }
        return r;
    });
    // What was known when a request went out: its deadline, the time left by the settings, and the
    // moment itself. From these the test can tell whether the two requests share one limit.
    struct Sent {
        std::string url;
        std::optional<std::chrono::steady_clock::time_point> deadline;
        long long leftMs;
        std::chrono::steady_clock::time_point at;
    };
    std::vector<Sent> sent;
    // (Environment restores the settings, this observer with them.)
    HttpClasses::HttpSettings().OnTransport = [&sent](const net::Request& rq, const net::Settings& s) {
        sent.push_back({rq.url, s.deadline, net::timeLeftMs(s), std::chrono::steady_clock::now()});
    };
    TDACrzp crzp;
    crzp.Now = clock.fn();
    crzp.OnGetEnviAmUrl = [base] { return base; };
    idIssuer() = base;
    crzp.BrowserOpen = [](const TCrzpBrowserParams& p, const QString&, TCrzpBrowserOutput& o) {
        o.JsonToken = tokenResponse("AT", "jdvorak", 1800, QDateTime(), {}, p.Nonce);
        return true;
    };
    EXPECT_FALSE(crzp.LoginForm(1, TCrzpLoginType::cltIspop));
    // Put back before the checks, since a failed assertion below would leave the function.
    TCrzpKeys::FetchTimeoutMs = savedTime;
    EXPECT_EQ(env.texts(), QStringList{QStringLiteral("Přihlášení se nezdařilo.")});
    EXPECT_TRUE(crzp.TokenConnections().isEmpty());

    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].url.find("/.well-known/openid-configuration"), std::string::npos);
    EXPECT_NE(sent[1].url.find("/cas/oidc/jwks"), std::string::npos);
    // Both have to be set before the next line reads them; an empty optional must not be
    // dereferenced.
    ASSERT_TRUE(sent[0].deadline && sent[1].deadline);
    // The same point in time, not the same length: a limit of 6000 ms started anew for the second
    // request would give a later deadline.
    EXPECT_EQ(*sent[0].deadline, *sent[1].deadline);
    EXPECT_LE(sent[0].leftMs, 6000);
    const long long firstTook =
        std::chrono::duration_cast<std::chrono::milliseconds>(sent[1].at - sent[0].at).count();
    EXPECT_GT(firstTook, 0);
    // If the first request had 5990 ms left and took 2000 ms, the second may have at most 3990 ms.
    EXPECT_LE(sent[1].leftMs, sent[0].leftMs - firstTook);
    // The key set was asked for and never answered: the client gave up on it.
    EXPECT_EQ(srv.requests().size(), 2u);
}

// A renewed ID token is verified as the login's was, and is the same user's.
TEST_F(CrzpTest, RenewedIdTokenIsVerifiedAndTheSameUsers) {
    const QString issuer = baseUrl + "/cas/oidc";
    const auto renewal = [&](const QJsonObject& pClaims, const QJsonObject& pHeader,
                             const std::optional<QByteArray>& pSignature = std::nullopt) {
        // Without a given signature the helper signs with the key the header names. An empty one
        // makes a token that is not signed.
        const QString id = signedToken(pHeader, pClaims, pSignature);
        return QStringLiteral(R"({"access_token":"AT-RENEWED-%1","refresh_token":"RT-2","expires_in":900,"id_token":"%2"})")
            .arg(QString(100, 'x'), id);
    };
    const QJsonObject rs1{{"alg", "RS256"}, {"kid", "rsa-1"}};
    // Holds no nonce, since a renewed ID token may leave it out. The subject is the one that the
    // entry below is given.
    const QJsonObject base{{"login", "ctyri"},     {"sub", "sub-ctyri"},        {"iss", issuer},
                           {"aud", "tolmark_ispop"}, {"iat", kIssuedAt}, {"exp", qint64(4102444800)}};
    const auto with = [](QJsonObject o, const char* k, const QJsonValue& v) {
        o.insert(QLatin1String(k), v);
        return o;
    };
    // A missing nonce is accepted, a different one is not. The subject has to be the one of the
    // login, and signature and key are checked as strictly as there.
    const struct {
        const char* name;
        QString answer;
        bool renewed;
    } cases[] = {
        {"same user, no nonce", renewal(base, rs1), true},
        {"same user, the login's nonce", renewal(with(base, "nonce", "n-login"), rs1), true},
        {"another nonce", renewal(with(base, "nonce", "n-jiny"), rs1), false},
        {"another user", renewal(with(base, "sub", "sub-jiny"), rs1), false},
        {"not signed", renewal(base, {{"alg", "none"}}, QByteArray()), false},
        {"unpublished key", renewal(base, {{"alg", "RS256"}, {"kid", "rsa-x"}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        crzp.TokenConnections().clear();
        // Four minutes are left, so the tick tries a renewal in each case. Sub and Nonce stand for
        // what the login left behind, and the renewed token is compared with them.
        TTokenConnection e = entry("ctyri", 1, TCrzpLoginType::cltIspop, clock.now.addSecs(4 * 60));
        e.UserAttributes.Sub = QStringLiteral("sub-ctyri");
        e.UserAttributes.Nonce = QStringLiteral("n-login");
        crzp.TokenConnections() << e;
        tokenBody = c.answer;
        crzp.TimerTick();
        ASSERT_EQ(crzp.TokenConnections().size(), 1);
        const TTokenConnection& r = crzp.TokenConnections()[0];
        // A refused ID token ends the entry. The new access token from the same answer must not be
        // taken over either.
        EXPECT_EQ(r.Platny, c.renewed);
        EXPECT_EQ(r.TokenInfo.AccessToken.startsWith("AT-RENEWED"), c.renewed);
        if (c.renewed) {
            // Kept even when the renewed token has none, so the following renewal still has
            // something to compare with.
            EXPECT_EQ(r.UserAttributes.Nonce, "n-login");
        }
    }
}

TEST_F(CrzpTest, MalformedAnswersLeaveNoEntry) {
    // A signed token has three parts. These two decode well, and the login in them must still not
    // be used.
    const QString twoParts = QStringLiteral(R"({"access_token":"A","id_token":"%1.%2"})")
                                 .arg(b64url("{}"), b64url(R"({"login":"x"})"));
    // Three parts, but the middle one holds characters that base64url does not have.
    const QString badBase64 = QStringLiteral(R"({"access_token":"A","id_token":"a.*!*.c"})");
    // An empty answer, a page instead of JSON, JSON cut short, a list instead of an object, the
    // two bad ID tokens, and an access token that is a number.
    const QStringList answers = {QString(),
                                 QStringLiteral("<html>chyba</html>"),
                                 QStringLiteral(R"({"access_token":)"),
                                 QStringLiteral("[]"),
                                 twoParts,
                                 badBase64,
                                 QStringLiteral(R"({"access_token":5})")};
    for (const QString& a : answers) {
        TTokenConnection e = entry("puvodni", 1, TCrzpLoginType::cltSepno, clock.now);
        // The kind of exception does not matter here, only that parsing does not return with a
        // half-filled entry.
        EXPECT_ANY_THROW(crzp.ParseTokenResponse(a, TCrzpLoginType::cltIspop, e, TIdTokenCheck::Login("n")))
            << a.toStdString();
        EXPECT_EQ(e.UserAttributes.Login, "puvodni");  // untouched
    }
    // Through the login: the warning, no entry.
    // Without an access token, and a login answer without an ID token.
    for (const QString& a : answers + QStringList{QStringLiteral(R"({"refresh_token":"R"})"),
                                                  tokenResponse("A", QString())}) {
        env.boxes.clear();
        browserAnswer = fixedAnswer(a);
        EXPECT_FALSE(crzp.LoginForm(1, TCrzpLoginType::cltIspop)) << a.toStdString();
        // The user sees one and the same sentence, whatever was wrong with the answer.
        EXPECT_EQ(env.texts(), QStringList{QStringLiteral("Přihlášení se nezdařilo.")}) << a.toStdString();
        EXPECT_TRUE(crzp.TokenConnections().isEmpty());
    }
    EXPECT_FALSE(crzp.TimerActive());
}

TEST_F(CrzpTest, LoginChecksTheAddressAndMakesOneEntry) {
    // The address is asked for anew at each login, so emptying the member is enough to take it
    // away.
    baseUrl.clear();
    EXPECT_FALSE(crzp.LoginForm(1, TCrzpLoginType::cltIspop));
    EXPECT_EQ(env.texts(), QStringList{QStringLiteral("URL adresa k EnviIAM není nastavena.")});
    env.boxes.clear();
    // Without https the address is refused, and the message repeats it with its letters as they
    // were set.
    baseUrl = QStringLiteral("http://EnviIAM.example");
    EXPECT_FALSE(crzp.LoginForm(1, TCrzpLoginType::cltIspop));
    EXPECT_EQ(env.texts(),
              QStringList{QStringLiteral("URL adresa k EnviIAM nemá očekávaný tvar.\r\nProsím, zkontrolujte "
                                         "nastavení adresy.\r\nAktuálně nastavená adresa v programu:\r\n"
                                         "http://EnviIAM.example")});
    // Both addresses were refused before a window opened.
    EXPECT_EQ(logins, 0);

    env.boxes.clear();
    baseUrl = QString::fromStdString(srv.baseUrl());
    browserResult = false;  // closed by the user: no message
    EXPECT_FALSE(crzp.LoginForm(1, TCrzpLoginType::cltIspop));
    EXPECT_TRUE(env.boxes.empty());

    browserResult = true;
    browserAnswer = loginAnswer("AT1", "jdvorak");
    // The login name is made from the IČO, so the value the window got proves which IČO the hook
    // was asked for.
    crzp.GetPresetLoginHeslo = [](qint64 pIco, QString& l, QString& h) {
        l = QStringLiteral("preset-%1").arg(pIco);
        h = QStringLiteral("heslo");
    };
    EXPECT_TRUE(crzp.LoginForm(4711, TCrzpLoginType::cltIspop));
    EXPECT_EQ(env.texts(), QStringList{QStringLiteral("Přihlášení proběhlo v pořádku.")});
    ASSERT_EQ(crzp.TokenConnections().size(), 1);
    EXPECT_EQ(crzp.TokenConnections()[0].Ico, 4711);
    EXPECT_EQ(crzp.TokenConnections()[0].StatusText, QStringLiteral("Přihlášen"));
    // The first entry starts the timer that will renew it.
    EXPECT_TRUE(crzp.TimerActive());
    EXPECT_EQ(statuses.last(), QStringLiteral("Přihlášen"));
    EXPECT_EQ(crzp.GetPrihlasenyUzivatel().Login, "jdvorak");

    // What the window was given: the registration of the portal, no secret in the
    // address, the state and the challenge of a fresh pair, the preset credentials.
    EXPECT_EQ(lastParams.CallbackUrl, "https://localhost/TOLMARK-ISPOP");
    EXPECT_EQ(lastParams.UrlToken, baseUrl + "/cas/oidc/token");
    EXPECT_EQ(lastParams.UrlLogout, baseUrl + "/cas/logout");
    const QUrl authorize(lastParams.UrlAuthorize);
    EXPECT_EQ(authorize.path(), "/cas/oidc/authorize");
    const QUrlQuery q(authorize);
    EXPECT_EQ(q.queryItemValue("response_type"), "code");
    EXPECT_EQ(q.queryItemValue("client_id"), "tolmark_ispop");
    EXPECT_EQ(q.queryItemValue("redirect_uri", QUrl::FullyDecoded), "https://localhost/TOLMARK-ISPOP");
    // The window compares the state of the redirect with its own copy, so the address and the
    // parameters have to carry the same one. The same holds for the nonce and the later check of
    // the ID token.
    EXPECT_EQ(q.queryItemValue("state"), lastParams.State);
    EXPECT_EQ(q.queryItemValue("nonce"), lastParams.Nonce);
    EXPECT_GE(lastParams.Nonce.size(), 43);
    EXPECT_EQ(q.queryItemValue("code_challenge_method"), "S256");
    EXPECT_EQ(q.queryItemValue("scope"), "openid");
    EXPECT_FALSE(lastParams.UrlAuthorize.contains("secret"));
    // The address shows only the hash. The verifier is in the form, which is sent to the token
    // address and not opened as a page.
    EXPECT_EQ(q.queryItemValue("code_challenge"),
              TDACrzp::ChallengeOf(formValue(lastParams.TokenForm.toLatin1(), "code_verifier")));
    // The secret belongs to the same form, and the check above makes sure it is not in the
    // address.
    EXPECT_EQ(formValue(lastParams.TokenForm.toLatin1(), "client_secret"), "prod-secret");
    EXPECT_EQ(formValue(lastParams.TokenForm.toLatin1(), "grant_type"), "authorization_code");
    EXPECT_EQ(lastParams.PresetLogin, "preset-4711");
    EXPECT_EQ(lastParams.PresetHeslo, "heslo");
    // State, nonce and verifier are noted and a second login is made for the same user. None of
    // the three may be used again, or an answer to the first login could pass for the second.
    const QString firstState = lastParams.State;
    const QString firstNonce = lastParams.Nonce;
    const QString firstVerifier = formValue(lastParams.TokenForm.toLatin1(), "code_verifier");
    crzp.LoginForm(4711, TCrzpLoginType::cltIspop);
    EXPECT_NE(lastParams.State, firstState);
    EXPECT_NE(lastParams.Nonce, firstNonce);
    EXPECT_NE(formValue(lastParams.TokenForm.toLatin1(), "code_verifier"), firstVerifier);
}

TEST_F(CrzpTest, EnvironmentPicksRegistrationAndSecret) {
    // The environment is read from the address, in any letter case, as the upper-case TEST shows.
    // It adds its name to the client id. One login type has secrets of its own for the two
    // environments, the other two types share one.
    const struct {
        const char* url;
        TCrzpLoginType type;
        const char* clientId;
        const char* secret;
    } cases[] = {
        {"https://iam.example", TCrzpLoginType::cltSepno, "tolmark_sepno", "prod-secret"},
        {"https://iam-TEST.example", TCrzpLoginType::cltSepno, "tolmark_sepno_test", "sepno-test"},
        {"https://iam-dev.example", TCrzpLoginType::cltSepno, "tolmark_sepno_dev", "sepno-dev"},
        {"https://iam-test.example", TCrzpLoginType::cltZuzu, "tolmark_zuzu_test", "shared/test&dev"},
        {"https://iam-dev.example", TCrzpLoginType::cltIspop, "tolmark_ispop_dev", "shared/test&dev"},
    };
    for (const auto& c : cases) {
        // The same service object serves all cases: nothing from the previous address may be kept.
        baseUrl = QString::fromLatin1(c.url);
        const TAppLoginInfo app = crzp.GetAppLoginInfo(c.type);
        EXPECT_EQ(app.ClientId, c.clientId) << c.url;
        EXPECT_EQ(app.ClientSecret, c.secret) << c.url;
        // The secret travels form-encoded.
        EXPECT_EQ(formValue(crzp.GetRefreshTokenForm(c.type, "r+t").toLatin1(), "client_secret"), c.secret);
        // A plus left unencoded in a form would be read back as a blank, so the value shows that
        // it was encoded.
        EXPECT_EQ(formValue(crzp.GetRefreshTokenForm(c.type, "r+t").toLatin1(), "refresh_token"), "r+t");
    }
    // cltNil has no registration, so its redirect address is empty and matches no page.
    EXPECT_EQ(crzp.GetAppLoginInfo(TCrzpLoginType::cltNil).CallbackUrl, QString());
    // The blanks and the closing slash are cut before the paths are added; otherwise the addresses
    // would hold a double slash.
    baseUrl = QStringLiteral(" https://iam.example/ ");
    EXPECT_EQ(crzp.GetTokenUrl(), "https://iam.example/cas/oidc/token");
    EXPECT_EQ(crzp.GetLogoutUrl(), "https://iam.example/cas/logout");
    EXPECT_TRUE(crzp.GetAuthorizeUrl(TCrzpLoginType::cltZuzu, "s", "n")
                    .startsWith("https://iam.example/cas/oidc/authorize?"));
    EXPECT_EQ(crzp.GetAppLoginInfo(TCrzpLoginType::cltZuzu).CallbackUrl, "https://localhost/TOLMARK-ZUZU");
}

TEST_F(CrzpTest, SameLoginReplacesItsEntryEvenForAnotherIco) {
    const QDateTime exp = clock.now.addSecs(1800);
    crzp.AddTokenConnection(entry("jdvorak", 1, TCrzpLoginType::cltIspop, exp, "A1"));
    crzp.AddTokenConnection(entry("pnovak", 2, TCrzpLoginType::cltIspop, exp, "B1"));
    // The same login with another IČO and another type. The login name alone decides that this is
    // the same user, so the entry takes the place of the first one.
    crzp.AddTokenConnection(entry("jdvorak", 99, TCrzpLoginType::cltZuzu, exp, "A2"));
    ASSERT_EQ(crzp.TokenConnections().size(), 2);
    // Still at index 0: the entry is replaced where it stands and the order of the others does not
    // change.
    EXPECT_EQ(crzp.TokenConnections()[0].TokenInfo.AccessToken, "A2");
    EXPECT_EQ(crzp.TokenConnections()[0].Ico, 99);
    EXPECT_EQ(crzp.TokenConnections()[1].TokenInfo.AccessToken, "B1");
}

TEST_F(CrzpTest, TokenForUseFindsEntryByTypeAndIco) {
    const QDateTime exp = clock.now.addSecs(600);
    // Two entries share a type and two share an IČO, so only both together point to a single one.
    crzp.TokenConnections() << entry("a", 111, TCrzpLoginType::cltIspop, exp)
                            << entry("b", 222, TCrzpLoginType::cltIspop, exp)
                            << entry("c", 222, TCrzpLoginType::cltZuzu, exp);
    uIspop2RestDef::IspopKodProg = QStringLiteral("OLM9");
    // An IČO of 0 in the call stands for this value. With 222 the search passes over "a", which
    // has the right type but 111.
    uIspop2RestDef::IspopIco = 222;
    QString token;
    EXPECT_TRUE(crzp.GetTokenForUse(token, TCrzpLoginType::cltIspop, 0));
    EXPECT_EQ(token, "AT-b");
    EXPECT_TRUE(crzp.GetTokenForUse(token, TCrzpLoginType::cltZuzu, 222));
    EXPECT_EQ(token, "AT-c");
    EXPECT_EQ(logins, 0);

    // Another IČO: a login, which here yields nothing usable.
    browserResult = false;
    EXPECT_FALSE(crzp.GetTokenForUse(token, TCrzpLoginType::cltIspop, 333));
    // After a failure the token is emptied, so the "AT-c" of the previous call cannot be used by
    // mistake.
    EXPECT_TRUE(token.isEmpty());
    EXPECT_EQ(logins, 1);
    // The product program takes any IČO.
    uIspop2RestDef::IspopKodProg = QStringLiteral("varg9");
    // For 333 there is no entry, yet with this program code the first one of the right type serves
    // and no further login is made.
    EXPECT_TRUE(crzp.GetTokenForUse(token, TCrzpLoginType::cltIspop, 333));
    EXPECT_EQ(token, "AT-a");

    // An expired or invalid entry is not used: the login runs, and its entry serves.
    uIspop2RestDef::IspopKodProg = QStringLiteral("OLM9");
    // One second past the expiry. No tick has run, so the entries are still marked valid, and the
    // search itself has to look at the time.
    clock.now = exp.addSecs(1);
    browserResult = true;
    browserAnswer = loginAnswer("NEW", "c");
    EXPECT_TRUE(crzp.GetTokenForUse(token, TCrzpLoginType::cltZuzu, 222));
    // The new entry has the login "c" and therefore replaces the expired one.
    EXPECT_EQ(token, "NEW");
    EXPECT_EQ(logins, 2);
}

TEST_F(CrzpTest, SepnoWithPresetLoginTakesThatUsersEntry) {
    const QDateTime exp = clock.now.addSecs(600);
    // Both entries fit by type and IČO, and the first would be found first. The preset login name
    // decides for the second.
    crzp.TokenConnections() << entry("prvni", 5, TCrzpLoginType::cltSepno, exp)
                            << entry("druhy", 5, TCrzpLoginType::cltSepno, exp);
    crzp.GetPresetLoginHeslo = [](qint64, QString& l, QString&) { l = QStringLiteral("druhy"); };
    QString token;
    EXPECT_TRUE(crzp.GetTokenForUse(token, TCrzpLoginType::cltSepno, 5));
    EXPECT_EQ(token, "AT-druhy");
}

TEST_F(CrzpTest, BearerHeaderOrNotLoggedIn) {
    crzp.TokenConnections() << entry("a", 7, TCrzpLoginType::cltZuzu, clock.now.addSecs(600));
    net::Headers h;
    // The entry is found, so the header is added without a login.
    EXPECT_TRUE(crzp.HttpRioBeforePost(h, TCrzpLoginType::cltZuzu, 7));
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].name, "Authorization");
    EXPECT_EQ(h[0].value, "Bearer AT-a");
    // The same for the other kind of header list.
    HttpClasses::THeaders th;
    EXPECT_TRUE(crzp.HttpRequestBeforePost(th, TCrzpLoginType::cltZuzu, 7));
    EXPECT_EQ(th.GetFirst("Authorization"), "Bearer AT-a");

    browserResult = false;
    // The call must not return here: a request sent without the header would go out as nobody's.
    // The text is checked, hence the catch by hand.
    try {
        crzp.HttpRioBeforePost(h, TCrzpLoginType::cltZuzu, 8);
        FAIL() << "no error";
    } catch (const DAerror::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Uživatel není přihlášen."));
    }
    // The header from before is still alone, as the failed call added nothing.
    EXPECT_EQ(h.size(), 1u);

    // The class-level entries serve through the shared instances only.
    net::Headers h2;
    EXPECT_FALSE(TDACrzp::PrihlaseniNaHttpRioBeforePost(h2, TCrzpLoginType::cltZuzu, 7));
    // Takes no IČO as a parameter. Without a shared instance it answers false just as the first
    // one does, and neither throws.
    EXPECT_FALSE(TDACrzp::PrihlaseniNaHttpRioBeforePost2(h2, TCrzpLoginType::cltZuzu));
    // The shared pointer refers to an object of this test. It is reset right after the call,
    // before that object is destroyed, so it never points to a dead one.
    CrzpInstance = &crzp;
    EXPECT_TRUE(TDACrzp::PrihlaseniNaHttpRioBeforePost(h2, TCrzpLoginType::cltZuzu, 7));
    CrzpInstance = nullptr;
    EXPECT_EQ(h2.size(), 1u);
}

TEST_F(CrzpTest, RenewalInTheLastFiveMinutesOnly) {
    // Four minutes is inside the last five, six is not, so one tick has to renew the first entry
    // and leave the second alone.
    crzp.TokenConnections() << entry("ctyri", 1, TCrzpLoginType::cltIspop, clock.now.addSecs(4 * 60))
                            << entry("sest", 2, TCrzpLoginType::cltZuzu, clock.now.addSecs(6 * 60));
    crzp.TokenConnections()[0].UserAttributes.FullName = QStringLiteral("Jana Dvořáková");
    // A renewal without an ID token (expires_in 900).
    tokenBody = tokenResponse("RENEWED-ACCESS-TOKEN-0123456789", QString(), 900);
    crzp.TimerTick();
    // One request for two entries. The assertion also guards the access to the first request on
    // the next line.
    ASSERT_EQ(srv.requests().size(), 1u);
    const ServerRequest rq = srv.requests()[0];
    EXPECT_EQ(rq.method, "POST");
    EXPECT_EQ(rq.target, "/cas/oidc/token");
    EXPECT_EQ(rq.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(formValue(rq.body, "grant_type"), "refresh_token");
    EXPECT_EQ(formValue(rq.body, "refresh_token"), "RT-ctyri");
    EXPECT_EQ(formValue(rq.body, "client_id"), "tolmark_ispop");
    EXPECT_EQ(formValue(rq.body, "client_secret"), "prod-secret");

    ASSERT_EQ(crzp.TokenConnections().size(), 2);
    const TTokenConnection& r = crzp.TokenConnections()[0];
    EXPECT_TRUE(r.Platny);
    EXPECT_EQ(r.TokenInfo.AccessToken, "RENEWED-ACCESS-TOKEN-0123456789");
    // 900 s from the clock of the service, as the answer says; the four minutes that were left are
    // not added.
    EXPECT_EQ(r.TokenInfo.Expires, clock.now.addSecs(900));
    EXPECT_EQ(r.StatusText, QStringLiteral("Přihlášen (přihlášení bylo obnoveno)"));
    EXPECT_EQ(r.UserAttributes.Login, "ctyri");  // kept: the answer had no ID token
    EXPECT_EQ(r.UserAttributes.FullName, QStringLiteral("Jana Dvořáková"));
    EXPECT_EQ(r.Ico, 1);
    // The second entry still has its old token.
    EXPECT_EQ(crzp.TokenConnections()[1].TokenInfo.AccessToken, "AT-sest");

    // The log has the address and the answer without the secrets.
    bool logged = false;
    // The refresh token and the secret must not appear in any line, and the logged answer must not
    // hold the new access token.
    for (const TCrzpLog& l : crzp.Log()) {
        EXPECT_FALSE(l.Status.contains("RT-ctyri")) << l.Status.toStdString();
        EXPECT_FALSE(l.Status.contains("prod-secret")) << l.Status.toStdString();
        EXPECT_FALSE(l.HttpResponse.contains("RENEWED-ACCESS")) << l.HttpResponse.toStdString();
        // The log names the new token by its first 20 characters and three dots, enough to tell
        // two tokens apart. The remaining 11 characters of this one are left out.
        if (l.Status.startsWith(QStringLiteral("Obnova tokenu: OK, nový AT = RENEWED-ACCESS-TOKEN...")))
            logged = true;
    }
    EXPECT_TRUE(logged);
}

TEST_F(CrzpTest, FailedRenewalEndsExpiredWithoutBox) {
    // A refusal by the provider, an empty answer, JSON cut short, and an error page instead of
    // JSON. All of them have to end in the same way.
    const struct {
        int status;
        const char* body;
    } cases[] = {{400, R"({"error":"invalid_grant"})"},
                 {200, ""},
                 {200, R"({"access_token":)"},
                 {500,
                  "<html><body>Internal server error of a size over one hundred characters "
                  "...........................</body></html>"}};
    for (const auto& c : cases) {
        crzp.TokenConnections().clear();
        // Two minutes are left, so the renewal is due and the entry has not expired by itself.
        crzp.TokenConnections() << entry("a", 1, TCrzpLoginType::cltIspop, clock.now.addSecs(120));
        tokenStatus = c.status;
        tokenBody = QString::fromLatin1(c.body);
        crzp.TimerTick();
        ASSERT_EQ(crzp.TokenConnections().size(), 1);
        // One failed attempt is enough, although the old token would have run for two more
        // minutes.
        EXPECT_FALSE(crzp.TokenConnections()[0].Platny) << c.body;
        EXPECT_EQ(crzp.TokenConnections()[0].StatusText, QStringLiteral("Platnost tokenu vypršela"))
            << c.body;
        // The token is erased and not only marked, so nothing can send it any more.
        EXPECT_TRUE(crzp.TokenConnections()[0].TokenInfo.AccessToken.isEmpty());
        EXPECT_TRUE(crzp.Log().last().Status.startsWith(QStringLiteral("Chyba při obnově tokenu.\r\n")));
    }
    // A renewal runs in the background, where nobody asked for anything. Its failure goes to the
    // log and the status, not to a box.
    EXPECT_TRUE(env.boxes.empty());
    // A token server that is not there at all.
    baseUrl = QStringLiteral("https://127.0.0.1:1");
    crzp.TokenConnections().clear();
    crzp.TokenConnections() << entry("a", 1, TCrzpLoginType::cltIspop, clock.now.addSecs(120));
    // Nothing listens at that address, so the connection itself fails. The outcome is the same as
    // for a bad answer.
    crzp.TimerTick();
    EXPECT_EQ(crzp.TokenConnections()[0].StatusText, QStringLiteral("Platnost tokenu vypršela"));
    EXPECT_TRUE(env.boxes.empty());
}

TEST_F(CrzpTest, ExpiredAndIncompleteEntriesTurnInvalid) {
    // One entry past its end, one that will lose its refresh token, and one in order, the latter
    // two with an hour to go.
    crzp.TokenConnections() << entry("prosle", 1, TCrzpLoginType::cltIspop, clock.now.addSecs(-1))
                            << entry("bezrt", 2, TCrzpLoginType::cltIspop, clock.now.addSecs(3600))
                            << entry("platne", 3, TCrzpLoginType::cltIspop, clock.now.addSecs(3600));
    // Without a refresh token the entry could never be renewed, so it is given up at once, with a
    // text of its own.
    crzp.TokenConnections()[1].TokenInfo.RefreshToken.clear();
    crzp.TimerTick();
    // None of the three is due for renewal: the first is too late, the second has nothing to send,
    // the third has time.
    EXPECT_TRUE(srv.requests().empty());
    EXPECT_EQ(crzp.TokenConnections()[0].StatusText, QStringLiteral("Platnost tokenu vypršela"));
    EXPECT_EQ(crzp.TokenConnections()[1].StatusText, QStringLiteral("Neplatné přihlášení"));
    EXPECT_TRUE(crzp.TokenConnections()[2].Platny);
    // The status counts valid entries only. One is left, which gives the text without a number.
    EXPECT_EQ(statuses.last(), QStringLiteral("Přihlášen"));
}

TEST_F(CrzpTest, StatusCountsValidEntriesAndLogoutClearsAll) {
    const QDateTime exp = clock.now.addSecs(600);
    crzp.UpdateStatus();
    EXPECT_EQ(statuses.last(), QStringLiteral("Nepřihlášen"));
    crzp.TokenConnections() << entry("a", 1, TCrzpLoginType::cltIspop, exp)
                            << entry("b", 2, TCrzpLoginType::cltIspop, exp)
                            << entry("c", 3, TCrzpLoginType::cltIspop, exp);
    // Three entries, one of them invalid, so the status speaks of 2.
    crzp.TokenConnections()[1].Platny = false;
    crzp.UpdateStatus();
    EXPECT_EQ(statuses.last(), QStringLiteral("Přihlášeno 2 uživatelů"));

    TCrzpBrowserParams logoutParams;
    bool silent = false;
    // Takes the place of the logout window and notes what it was called with.
    crzp.BrowserLogout = [&](const TCrzpBrowserParams& p, bool s) {
        logoutParams = p;
        silent = s;
    };
    // Started by hand, because entries put straight into the list do not start it. Otherwise the
    // check that the logout stops it would prove nothing.
    crzp.StartTimer();
    crzp.Logout(true);
    EXPECT_TRUE(silent);
    EXPECT_EQ(logoutParams.UrlLogout, baseUrl + "/cas/logout");
    EXPECT_TRUE(crzp.TokenConnections().isEmpty());
    EXPECT_FALSE(crzp.TimerActive());
    EXPECT_EQ(statuses.last(), QStringLiteral("Nepřihlášen"));
}

// --- The login message between programs ---------------------------------------------------

namespace {

// Two services in one process play two programs. They find each other through sockets in a folder
// below XDG_RUNTIME_DIR, which points to a temporary folder here so that real programs of the user
// are not reached.
class CrzpBroadcastTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The runtime folder must belong to its owner alone; one that others can write to is
        // refused, as the last test shows.
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Has to be set before a listener starts or a message is sent, since the folder is looked
        // up from it.
        env.set("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        // Only the sender posts its logins, so the receiver does not send the message back.
        sender.PostMessagePoPrihlaseni = true;
    }
    void TearDown() override {
        // Both listeners end while the folder still exists; it is removed later, with the members.
        sender.StopLoginListener();
        receiver.StopLoginListener();
    }
    // Lets the receiver's connections run until it has an entry (or a few seconds pass).
    void deliver() {
        // Both services live in this thread, so the message arrives only while events are
        // processed here. After two minutes the loop gives up and the test fails at its checks
        // instead of hanging.
        QDeadlineTimer deadline(120000);
        while (receiver.TokenConnections().isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    nerta::testing::EnvGuard env;
    QTemporaryDir runtime;
    TDACrzp sender;
    QStringList received;
    // Stands below received, which its function writes to: what is declared later is destroyed
    // earlier.
    TDACrzp receiver{[this](const QString& t) { received << t; }};
};

}  // namespace

TEST_F(CrzpBroadcastTest, LoginReachesTheOtherListener) {
    ASSERT_TRUE(sender.StartLoginListener());
    ASSERT_TRUE(receiver.StartLoginListener());
    const QString folder = TDACrzp::LoginSocketFolder();
    // The messages carry tokens, so the folder must not be readable for the group or for others.
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
    TTokenConnection e =
        entry("jdvorak", 4711, TCrzpLoginType::cltZuzu, QDateTime(QDate(2026, 3, 2), QTime(12, 0)),
              QString(400, QLatin1Char('x')));  // longer than any atom
    e.UserAttributes.FullName = QStringLiteral("Jana Dvořáková");
    // The socket of a program that ended without removing it.
    const QString stale = folder + "/1-1.sock";
    {
        // bind() creates the file of the socket, and closing the descriptor does not remove it.
        // What stays is a name that nobody listens on, as after a program that crashed.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // Copies at most the size of the field and always ends it with a zero, so a long folder
        // name cannot write past it.
        qstrncpy(addr.sun_path, QFile::encodeName(stale).constData(), sizeof addr.sun_path);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
    }
    ASSERT_TRUE(QFileInfo::exists(stale));
    // Only the receiver counts: not the sender's own socket, and not the abandoned one, which
    // cannot be connected to.
    EXPECT_EQ(sender.PostLoginMessage(e), 1);
    // Sending also tidies up: a socket that nobody answers on is removed.
    EXPECT_FALSE(QFileInfo::exists(stale));
    deliver();
    ASSERT_EQ(receiver.TokenConnections().size(), 1);
    const TTokenConnection& r = receiver.TokenConnections()[0];
    // The 400 characters arrive complete, so the message is not cut at the receiver's first read.
    EXPECT_EQ(r.TokenInfo.AccessToken, QString(400, QLatin1Char('x')));
    EXPECT_EQ(r.Ico, 4711);
    EXPECT_EQ(r.UserAttributes.FullName, QStringLiteral("Jana Dvořáková"));
    EXPECT_EQ(r.LoginType, QList<TCrzpLoginType>{TCrzpLoginType::cltZuzu});
    EXPECT_EQ(r.StatusText, QStringLiteral("Přihlášen"));
    EXPECT_EQ(received.last(), QStringLiteral("Přihlášen"));
    EXPECT_TRUE(sender.TokenConnections().isEmpty());  // not to itself

    // Without the setting nothing is sent.
    sender.PostMessagePoPrihlaseni = false;
    // The sender could still reach the receiver; the setting alone stops it.
    EXPECT_EQ(sender.PostLoginMessage(entry("pnovak", 1, TCrzpLoginType::cltZuzu, QDateTime())), 0);
    EXPECT_EQ(receiver.TokenConnections().size(), 1);
}

// The warnings of the framework's log while it lives.
class LogCapture {
  public:
    // Qt has one message handler for the whole process. The previous one is kept and comes back in
    // the destructor, so one capture at a time may live.
    LogCapture() {
        lines().clear();
        FPrevious = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(FPrevious); }
    QString all() const { return lines().join(QLatin1Char('\n')); }

  private:
    // Static, because the handler is a plain function without an object it could write to. The
    // constructor empties the list, so a test does not see the lines of an earlier one.
    static QStringList& lines() {
        static QStringList l;
        return l;
    }
    static void handler(QtMsgType t, const QMessageLogContext& c, const QString& m) {
        // Keeps only warnings of this one category. Other messages are dropped while the capture
        // lives, and are not passed on.
        if (t == QtWarningMsg && qstrcmp(c.category, "nerta.stateclients") == 0) lines() << m;
    }
    QtMessageHandler FPrevious;
};

TEST_F(CrzpBroadcastTest, AMessageTooLongIsNotSentAndLeavesATrace) {
    ASSERT_TRUE(receiver.StartLoginListener());
    LogCapture log;
    // The token alone has 9 MiB, so the message is longer than the limit whatever its other fields
    // hold.
    TTokenConnection e = entry("jdvorak", 1, TCrzpLoginType::cltZuzu, QDateTime(QDate(2026, 3, 2), QTime(12, 0)),
                               QString(9 * 1024 * 1024, QLatin1Char('x')));
    // The receiver is listening, so 0 comes from the length and not from a missing partner. The
    // user sees no error, and the warning in the log is the only sign.
    EXPECT_EQ(sender.PostLoginMessage(e), 0);
    EXPECT_TRUE(log.all().contains(QStringLiteral("Zpráva o přihlášení je delší než"))) << log.all().toStdString();
    EXPECT_TRUE(receiver.TokenConnections().isEmpty());
}

TEST_F(CrzpBroadcastTest, RuntimeFolderThatIsASymbolicLinkCarriesNothing) {
    LogCapture log;
    // Started first, so the folder and a live socket exist before the swap. A sender that followed
    // the link would reach the receiver.
    ASSERT_TRUE(receiver.StartLoginListener());
    const QString folder = TDACrzp::LoginSocketFolder();
    ASSERT_FALSE(folder.isEmpty());
    // Someone swaps the folder for a link to another one holding the same sockets.
    const QString moved = runtime.filePath("jinam");
    ASSERT_TRUE(QDir().rename(folder, moved));
    ASSERT_TRUE(QFile::link(moved, folder));
    // An empty name means that there is no folder to use. Both starting a listener and sending
    // give up on it.
    EXPECT_TRUE(TDACrzp::LoginSocketFolder().isEmpty());
    EXPECT_TRUE(log.all().contains(folder)) << log.all().toStdString();
    EXPECT_FALSE(sender.StartLoginListener());
    EXPECT_EQ(sender.PostLoginMessage(entry("jdvorak", 1, TCrzpLoginType::cltIspop, QDateTime())), 0);
    EXPECT_TRUE(receiver.TokenConnections().isEmpty());

    // A folder of the user's own open to others is narrowed to its owner (the one rule of
    // private folders), and a runtime folder open to others carries nothing.
    QFile::remove(folder);
    // The link has been removed, not the folder it led to, so the real one can go back to its
    // name.
    ASSERT_TRUE(QDir().rename(moved, folder));
    // The folder is now open to others. Unlike a link this can be put right, because the folder
    // belongs to the user.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther);
    // The call returns the folder and has changed its permissions on the way, as the next line
    // checks.
    EXPECT_EQ(TDACrzp::LoginSocketFolder(), folder);
    EXPECT_EQ((QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)).toInt(), 0);
    // Now the folder above is open. Whoever can write there could rename the private one and put
    // another in its place, so narrowing the inner folder would not help, and nothing is used.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther);
    EXPECT_TRUE(TDACrzp::LoginSocketFolder().isEmpty());
    EXPECT_TRUE(log.all().contains(QStringLiteral("mohou zapisovat i jiní uživatelé"))) << log.all().toStdString();
    EXPECT_EQ(sender.PostLoginMessage(entry("jdvorak", 1, TCrzpLoginType::cltIspop, QDateTime())), 0);
    EXPECT_TRUE(receiver.TokenConnections().isEmpty());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
