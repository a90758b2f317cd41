/*
 * Runs the ARES look-up against a local HTTPS server and checks the parsed subject, the requests
 * sent and the message boxes shown. The fixture points the client at that server, makes it trust
 * the test certificate authority and records message boxes instead of opening them. Its handler
 * builds JSON from the requested path, or returns a fixed body and status when a test sets an
 * override. Base URL, HTTP settings and box hook are process-wide, so SetUp changes them and
 * TearDown undoes it after each fixture test. The two plain tests at the end check error texts and
 * address formatting on objects built in memory, without a server.
 */
#include <gtest/gtest.h>

#include "DAdunsel.h"
#include "DAwait.h"
#include "fDAWait.h"
#include <QLabel>
#include "HttpClasses.h"
#include "HttpServer.h"
#include "QtPrinters.h"
#include "RIdiro.h"
#include "TestCa.h"

using namespace DAdunsel;
using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

namespace {

// One authority is created on first use and then shared. The server's certificate and the client's
// CaPem must come from the same object, otherwise the TLS handshake would fail.
net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}

// Answers in the service's published shape.
const char* kSubjekt = R"({
  "ico": "%1",
  "obchodniJmeno": "Zkušební stavby s.r.o.",
  "sidlo": {
    "kodStatu": "CZ", "nazevStatu": "Česká republika", "kodKraje": 19, "nazevKraje": "Hlavní město Praha",
    "kodObce": 554782, "nazevObce": "Praha", "kodUlice": 457837, "nazevUlice": "Na Příkopě",
    "cisloDomovni": 123, "cisloOrientacni": 5, "cisloOrientacniPismeno": "a", "nazevCastiObce": "Nové Město",
    "psc": 11000, "kodAdresnihoMista": 21701849, "textovaAdresa": "Na Příkopě 123/5a, Nové Město, 11000 Praha 1",
    "typCisloDomovni": 1, "standardizaceAdresy": true
  },
  "pravniForma": "112",
  "financniUrad": "001",
  "datumVzniku": "2010-05-03",
  "datumAktualizace": "2024-01-10",
  "dic": "CZ%1",
  "adresaDorucovaci": {"radekAdresy1": "Na Příkopě 123/5a", "radekAdresy2": "11000 Praha 1"},
  "seznamRegistraci": {"stavZdrojeVr": "AKTIVNI", "stavZdrojeRes": "%2", "stavZdrojeRzp": "AKTIVNI",
                       "stavZdrojeDph": "AKTIVNI", "stavZdrojeIr": "NEEXISTUJICI"},
  "czNace": ["41200", "43"],
  "primarniZdroj": "vr"
})";

// Both records carry the requested IČO, but the second has no zakladniUzemniJednotka. A look-up
// that simply took the last matching record would therefore end with an empty unit instead of
// "500054".
const char* kRes = R"({
  "icoId": "%1",
  "zaznamy": [
    {"ico": "%1", "pravniFormaRos": "112", "zakladniUzemniJednotka": "500054", "primarniZaznam": true,
     "datumVzniku": "2010-05-03"},
    {"ico": "%1", "pravniFormaRos": "112", "primarniZaznam": false}
  ]
})";

// Serves as the answer to unknown paths and as the explicit override in NotFoundAnswer. It has no
// "popis", which is why the description stays empty there.
const char* kNotFound = R"({"kod": "NENALEZENO", "subKod": "VYSTUP_SUBJEKT_NENALEZEN"})";

struct Box {
    QString text, caption;
};

class AresTest : public ::testing::Test {
  protected:
    // The settings are saved before CaPem is replaced, so that TearDown puts back the values from
    // before the test.
    void SetUp() override {
        saved = HttpClasses::HttpSettings();
        HttpClasses::HttpSettings().CaPem = ca().certificatePem();
        SetAresBaseUrl(QString::fromStdString(srv.baseUrl()));
        // The lambda captures the fixture, so it must not outlive it; TearDown clears the hook for
        // that reason. Returning IDOK lets the tested code go on as if the user had confirmed.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int) {
            boxes.push_back({t, c});
            return RIdiro::IDOK;
        };
        srv.setHandler([this](const ServerRequest& rq) { return answer(rq); });
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        SetAresBaseUrl(QString());
        HttpClasses::HttpSettings() = saved;
    }

    // Picks the answer in a fixed order: the override, the subject path, the statistical register
    // path, then 404. The two prefixes cannot be mixed up, because the slash that ends the first
    // one stands where the second has "-res/".
    ServerResponse answer(const ServerRequest& rq) {
        ServerResponse r;
        r.headers = {{"Content-Type", "application/json"}};
        const std::string subj = "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/";
        const std::string res = "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-res/";
        if (useOverride) {
            r.status = overrideStatus;
            r.body = override;
        } else if (rq.target.rfind(subj, 0) == 0) {
            // What follows the prefix is the IČO exactly as the client sent it, including any
            // padding. For 27074358 it fills both "ico" and "dic", giving "CZ27074358".
            const QString ico = QString::fromStdString(rq.target.substr(subj.size()));
            r.body = QString::fromUtf8(kSubjekt).arg(ico, resState).toUtf8();
        } else if (rq.target.rfind(res, 0) == 0) {
            const QString ico = QString::fromStdString(rq.target.substr(res.size()));
            r.body = QString::fromUtf8(kRes).arg(ico).toUtf8();
        } else {
            r.status = 404;
            r.body = kNotFound;
        }
        return r;
    }

    HttpClasses::THttpSettings saved;
    // Being a member, the server is constructed before SetUp runs, so its base URL is available
    // there.
    HttpServer srv{HttpServer::Options::https(ca())};
    std::vector<Box> boxes;
    // Goes into stavZdrojeRes of the subject answer, which decides whether the client sends the
    // second request.
    QString resState = "AKTIVNI";
    QByteArray override;
    // While set, it replaces the answer on both paths, and it stays on until the test ends.
    bool useOverride = false;
    int overrideStatus = 200;
};

}  // namespace

TEST_F(AresTest, SubjectWithSeatVatAndTerritorialUnit) {
    auto info = AresGetSubjektInfo("27074358", true, true, false);
    EXPECT_FALSE(info->AresError->Error()) << info->AresError->Popis().toStdString();
    EXPECT_EQ(info->Ico, "27074358");
    EXPECT_EQ(info->ObchodniJmeno, "Zkušební stavby s.r.o.");
    // Joined from separate JSON fields: the street, 123, then a slash with 5 and the letter "a".
    EXPECT_EQ(info->p_GetSidloNazevUlice(), "Na Příkopě 123/5a");
    // The postcode arrives as the JSON number 11000 and is handed out as text.
    EXPECT_EQ(info->p_GetSidloPsc(), "11000");
    EXPECT_EQ(info->p_GetSidloNazevObce(), "Praha");
    EXPECT_EQ(info->p_GetDic(), "CZ27074358");
    // This value comes from the second request; the subject answer does not contain it.
    EXPECT_EQ(info->ZakladniUzemniJednotka, "500054");
    EXPECT_EQ(info->CzNace, QStringList({"41200", "43"}));
    EXPECT_EQ(info->AdresaDorucovaci->RadekAdresy2, "11000 Praha 1");
    EXPECT_EQ(info->SeznamRegistraci->StavZdrojeIr, "NEEXISTUJICI");
    EXPECT_EQ(info->Sidlo->KodObce, 554782);
    EXPECT_TRUE(boxes.empty());
    // The wait window is hidden after the call but still exists, so its label can be read to prove
    // which text was set.
    EXPECT_FALSE(DAwait::DA_WaitIsShowing());
    ASSERT_NE(DAwait::DA_WaitWindow(), nullptr);
    EXPECT_EQ(DAwait::DA_WaitWindow()->labStav1->text(), "Probíhá získávání informací z ARES...");

    auto got = srv.requests();
    // An assertion that stops the test, because the lines below index both requests. The subject
    // must come first, since its answer decides about the second request.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].target, "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/27074358");
    EXPECT_EQ(got[1].target, "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-res/27074358");
    EXPECT_TRUE(got[0].body.isEmpty());
    EXPECT_EQ(got[0].headerCount("Authorization"), 0);
}

// The address gets the IČO padded to eight digits, and the server repeats that form in its
// records. The unit is then searched for by "1234" as the caller gave it, so nothing matches and
// the unit stays empty although both requests were made.
TEST_F(AresTest, PaddedIcoInTheAddressTerritorialUnitMatchedAsGiven) {
    auto info = AresGetSubjektInfo("1234", false, false, true);
    EXPECT_FALSE(info->AresError->Error());
    EXPECT_EQ(srv.requests().at(0).target, "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/00001234");
    EXPECT_EQ(srv.requests().size(), 2u);
    EXPECT_EQ(info->ObchodniJmeno, "Zkušební stavby s.r.o.");
    EXPECT_EQ(info->ZakladniUzemniJednotka, "");  // the records carry "00001234"
}

// The subject answer reports the register source as NEEXISTUJICI, so the client skips the second
// request and leaves the unit empty without treating this as an error.
TEST_F(AresTest, InactiveStatisticalRegisterMeansOneRequest) {
    resState = "NEEXISTUJICI";
    auto info = AresGetSubjektInfo("27074358", true, true, false);
    EXPECT_FALSE(info->AresError->Error());
    EXPECT_EQ(srv.requests().size(), 1u);
    EXPECT_TRUE(info->ZakladniUzemniJednotka.isEmpty());
    EXPECT_FALSE(info->p_ExistResistraceRes());
}

// Checks the same failure at two levels: AresReadJson returns the raw body, the status and
// translated codes without a box, while AresGetSubjektInfo also shows the text to the user.
TEST_F(AresTest, NotFoundAnswer) {
    useOverride = true;
    override = kNotFound;
    overrideStatus = 404;
    auto r = AresReadJson("27074358", AresBaseUrl() + ARES_PATH_EKONOMICKE_SUBJEKTY, false);
    EXPECT_TRUE(r->Error);
    EXPECT_EQ(r->StatusCode, 404u);
    EXPECT_EQ(r->Json, QString::fromUtf8(kNotFound));
    EXPECT_EQ(r->AresError->Kod(), "Záznam nenalezen.");
    EXPECT_EQ(r->AresError->SubKod(), "Subjekt odpovídající zadaným parametrům nebyl nalezen.");
    EXPECT_TRUE(r->AresError->Popis().isEmpty());

    auto info = AresGetSubjektInfo("27074358", true, true, false);
    EXPECT_TRUE(info->AresError->Error());
    EXPECT_EQ(info->AresError->Kod(), "Záznam nenalezen.");
    EXPECT_TRUE(info->ObchodniJmeno.isEmpty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Upozornění");
    EXPECT_EQ(boxes[0].text, "Subjekt odpovídající zadaným parametrům nebyl nalezen.");

    boxes.clear();
    // The box text is put together from both parts: "|" becomes a line break, a full stop is
    // added, and the sub-code follows after a blank line. "JINY" has no translation and is shown
    // as received.
    override = R"({"kod": "CHYBA_VSTUPU", "popis": "Chybný vstup|zkontrolujte IČO", "subKod": "JINY"})";
    overrideStatus = 400;
    info = AresGetSubjektInfo("27074358", true, true, false);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Chybný vstup\r\nzkontrolujte IČO.\r\n\r\nJINY");
    boxes.clear();
    info = AresGetSubjektInfo("27074358", true, false, false);  // ARES errors not shown
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(info->AresError->Error());
}

// Covers a letter, nine digits, a sign, an inner space and a trailing slash. The last one would
// otherwise change the request path.
TEST_F(AresTest, InvalidIcoIsRefusedBeforeAnyRequest) {
    for (const char* ico : {"12a4", "123456789", "-1234", "12 34", "1234/"}) {
        auto r = AresReadJson(ico, AresBaseUrl() + ARES_PATH_EKONOMICKE_SUBJEKTY, true);
        EXPECT_TRUE(r->Error) << ico;
        EXPECT_EQ(r->AresError->Kod(), "Chyba vstupu.") << ico;
        EXPECT_EQ(r->AresError->SubKod(), "Zadaný format IČO není validní.") << ico;
        auto info = AresGetSubjektInfo(ico, true, true, true);
        EXPECT_EQ(info->AresError->SubKod(), "Zadaný format IČO není validní.");
    }
    EXPECT_TRUE(srv.requests().empty());
    // Two calls are made for each of the five values, yet there is one box per value.
    EXPECT_EQ(boxes.size(), 5u);  // the ARES texts, shown as ARES errors

    boxes.clear();
    auto empty = AresGetSubjektInfo("", true, true, true);
    EXPECT_EQ(empty->AresError->SubKod(), "Není zadané IČO!");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Není zadané IČO!");
    EXPECT_EQ(boxes[0].caption, "Upozornění");
    // With the second argument false the box is left out, so the count stays at one, but the error
    // is still in the result.
    auto silent = AresGetSubjektInfo("", false, true, true);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(silent->AresError->Error());
    QString out;
    // Blanks around the number are trimmed before padding, whereas the inner blank of "12 34"
    // above is refused.
    EXPECT_TRUE(AresIcoForUrl(" 6947 ", true, out));
    EXPECT_EQ(out, "00006947");
}

// The bodies are cut-off JSON, nothing at all, and a postcode that is not a number. They arrive
// with status 200, so the error comes from reading the content and not from the HTTP status.
TEST_F(AresTest, MalformedOrEmptyAnswerIsAnError) {
    for (const QByteArray& body : {QByteArray(R"({"ico": "1", "sidlo": {"psc": )"), QByteArray(""),
                                   QByteArray(R"({"sidlo": {"psc": "sto"}})")}) {
        useOverride = true;
        override = body;
        boxes.clear();
        auto info = AresGetSubjektInfo("27074358", true, true, false);
        EXPECT_TRUE(info->AresError->Error()) << body.constData();
        EXPECT_EQ(info->AresError->Popis(), "Nepodařilo se načíst data z JSON struktury!.");
        EXPECT_FALSE(info->AresError->SubKod().isEmpty());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Chyba!");
        // Without showing, the error still stands in the result.
        boxes.clear();
        info = AresGetSubjektInfo("27074358", false, true, false);
        EXPECT_TRUE(info->AresError->Error());
        EXPECT_TRUE(boxes.empty());
    }
    // The override is still switched on from the loop. For cut-off JSON the sub-code must also
    // tell the position where parsing stopped.
    override = R"({"ico": "1", "sidlo": {"psc": )";
    auto info = AresGetSubjektInfo("27074358", false, false, false);
    EXPECT_TRUE(info->AresError->SubKod().contains("pozici")) << info->AresError->SubKod().toStdString();
}

TEST_F(AresTest, TransportFailuresEndInTheError) {
    // The body of 5000 bytes set below exceeds this limit, so the read fails on size before its
    // content matters. TearDown restores the former limit.
    HttpClasses::HttpSettings().MaxResponseBytes = 1000;
    useOverride = true;
    override = QByteArray(5000, ' ');
    auto r = AresReadJson("27074358", AresBaseUrl() + ARES_PATH_EKONOMICKE_SUBJEKTY, false);
    EXPECT_TRUE(r->Error);
    EXPECT_TRUE(r->AresError->Popis().startsWith("Nastala chyba při dotazu na ARES!\r\n\r\n"));
    EXPECT_TRUE(r->AresError->Popis().contains("větší")) << r->AresError->Popis().toStdString();

    HttpClasses::HttpSettings().CaPem.clear();  // the server is not trusted
    // The second argument is false and the third true, and still a box appears. A transport
    // failure thus follows the flag for ARES errors, unlike the unreadable JSON above, which stays
    // silent with the same arguments.
    auto info = AresGetSubjektInfo("27074358", false, true, false);
    EXPECT_TRUE(info->AresError->Error());
    EXPECT_TRUE(info->AresError->Popis().startsWith("Nastala chyba při dotazu na ARES!"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, info->AresError->Popis());
    EXPECT_FALSE(DAwait::DA_WaitIsShowing());
}

// A description alone is enough to make Error() true, and Clear() takes it back. Known codes are
// translated on reading, while unknown ones, including a known code in lower case, come back
// unchanged.
TEST(AresError, Texts) {
    TAresError e;
    EXPECT_FALSE(e.Error());
    e.SetPopis("chyba|druhý řádek");
    EXPECT_EQ(e.Popis(), "chyba\r\ndruhý řádek.");
    EXPECT_TRUE(e.Error());
    e.SetKod("NECO_NOVEHO");
    EXPECT_EQ(e.Kod(), "NECO_NOVEHO");
    e.SetKod("nenalezeno");  // compared exactly
    EXPECT_EQ(e.Kod(), "nenalezeno");
    const std::pair<const char*, const char*> kody[] = {
        {"OBECNA_CHYBA", "Obecná chyba."},          {"CHYBA_VSTUPU", "Chyba vstupu."},
        {"NENALEZENO", "Záznam nenalezen."},        {"NENI_IMPLEMENTOVANO", "Není implementováno."},
        {"NEPRIHLASENY_UZIVATEL", "Nepřihlášený uživatel."}, {"NENI_OPRAVNENI", "Chybí oprávnění."}};
    for (const auto& [k, t] : kody) {
        e.SetKod(k);
        EXPECT_EQ(e.Kod(), QString::fromUtf8(t));
    }
    e.SetSubKod("VYSTUP_PRILIS_MNOHO_VYSLEDKU");
    EXPECT_EQ(e.SubKod(), "Počet nalezených subjektů je vyšší, než povolený limit.");
    e.Clear();
    EXPECT_FALSE(e.Error());
}

TEST(AresSubjektInfo, StreetLineAndPostcode) {
    // A number of 0 means not given. The part of the municipality replaces a missing street, as in
    // "Lhotka 7", but is ignored when there is a street. With neither name the line is empty even
    // though numbers 7 and 5 are set.
    struct Case {
        const char* ulice;
        const char* cast;
        int domovni, orientacni;
        const char* pismeno;
        const char* expected;
    } cases[] = {
        {"Na Příkopě", "", 123, 5, "a", "Na Příkopě 123/5a"},
        {"Na Příkopě", "", 0, 5, "", "Na Příkopě/5"},
        {"", "Lhotka", 7, 0, "", "Lhotka 7"},
        {"", "", 7, 5, "", ""},
        {"Dlouhá", "Staré Město", 0, 0, "", "Dlouhá"},
    };
    for (const Case& c : cases) {
        TAresSubjektInfo i;
        i.Sidlo->NazevUlice = c.ulice;
        i.Sidlo->NazevCastiObce = c.cast;
        i.Sidlo->CisloDomovni = c.domovni;
        i.Sidlo->CisloOrientacni = c.orientacni;
        i.Sidlo->CisloOrientacniPismeno = c.pismeno;
        EXPECT_EQ(i.p_GetSidloNazevUlice(), QString::fromUtf8(c.expected)) << c.expected;
    }
    TAresSubjektInfo i;
    EXPECT_EQ(i.p_GetSidloPsc(), "");
    i.Sidlo->Psc = 11000;
    EXPECT_EQ(i.p_GetSidloPsc(), "11000");
    // The seat is an owned pointer that may be null, so the getters must return empty text instead
    // of dereferencing it.
    i.Sidlo.reset();
    EXPECT_EQ(i.p_GetSidloNazevUlice(), "");
    EXPECT_EQ(i.p_GetSidloPsc(), "");
    EXPECT_FALSE(i.p_ExistSidlo());

    TSubjektyRes res;
    EXPECT_EQ(res.p_GetZujDleIco("1"), "");
    // For "1" the values come in the order "100", "300", "". The last non-empty one wins, so the
    // result is "300". The IČO is compared as text, hence "01" finds nothing.
    for (auto [ico, zuj] : {std::pair{"1", "100"}, {"2", "200"}, {"1", "300"}, {"1", ""}}) {
        res.Zaznamy.push_back(std::make_unique<TSubjektyResZaznamy>());
        res.Zaznamy.back()->Ico = ico;
        res.Zaznamy.back()->ZakladniUzemniJednotka = zuj;
    }
    EXPECT_EQ(res.p_GetZujDleIco("1"), "300");
    EXPECT_EQ(res.p_GetZujDleIco("01"), "");
}
