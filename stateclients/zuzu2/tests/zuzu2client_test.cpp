/*
 * Drives the ZUZU2 client against a local HTTPS double and checks three things: the requests the
 * double recorded, the values the calls return and the Czech texts of their errors. A test first
 * installs a canned answer, then builds a client through the fixture, makes the call and looks at
 * the result or at the request log. The fixture swaps the process-wide HTTP settings for the time
 * of a test, so the double's certificate is accepted. The last test runs the changing calls, and
 * one read for contrast, through three kinds of failing peer.
 */
#include <gtest/gtest.h>

#include "DAerror.h"
#include "HttpClasses.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "TestCa.h"
#include "uZUZU2.h"

using namespace uZUZU2;
using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

namespace {

// One authority serves the whole process. The server's certificate and the CaPem given to the
// client both come from it; with two separate authorities the TLS handshake would fail.
net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}

// GoogleTest builds a new fixture object for each test, so the double starts with an empty request
// log and no handler of an earlier test.
class Zuzu2Client : public ::testing::Test {
  protected:
    // The complete settings are copied before CaPem is changed, because they are global and
    // TearDown must hand the next test exactly what was there before.
    void SetUp() override {
        saved = HttpClasses::HttpSettings();
        HttpClasses::HttpSettings().CaPem = ca().certificatePem();
    }
    void TearDown() override { HttpClasses::HttpSettings() = saved; }

    // A client of the double with the token "tok" and no wait window.
    TZuzu2 client(const std::string& path = "/api") {
        TZuzu2 z(QString::fromStdString(srv.url(path)));
        z.ShowWaitDialog = false;
        // Replaces the default source taken by the constructor, so no test depends on a login to
        // the shared token service.
        z.TokenSource = [](QString& t) {
            t = QStringLiteral("tok");
            return true;
        };
        return z;
    }
    // Status and body are captured by value, since the handler runs after this method has
    // returned. The answer stays in force until the next call, which lets one test go through
    // several answers.
    void answer(int status, const QByteArray& body) {
        srv.setHandler([status, body](const ServerRequest&) {
            ServerResponse r;
            r.status = status;
            r.body = body;
            return r;
        });
    }
    // Turns the expected error into a comparable text. "<nic>" stands for a call that raised
    // nothing, so a missing error shows up as a text mismatch; an exception of another kind passes
    // through and fails the test.
    static QString raised(const std::function<void()>& f) {
        try {
            f();
        } catch (const DAerror::Exception& e) {
            return e.message();
        }
        return QStringLiteral("<nic>");
    }

    HttpClasses::THttpSettings saved;
    HttpServer srv{HttpServer::Options::https(ca())};
};

}  // namespace

TEST_F(Zuzu2Client, ReportReadAddressAndBearerHeader) {
    answer(200, R"({"rok":2023,"stav":"Overeno"})");
    // True leaves the role out, so the header ends right after the token. The second call passes
    // false and also adds a slash to the endpoint.
    EXPECT_EQ(client("/api").HlaseniNacteni("123", true), QStringLiteral(R"({"rok":2023,"stav":"Overeno"})"));
    EXPECT_EQ(client("/api/").HlaseniNacteni("123", false), QStringLiteral(R"({"rok":2023,"stav":"Overeno"})"));
    const auto rq = srv.requests();
    // Has to stop the test on a mismatch, because the lines below index both requests.
    ASSERT_EQ(rq.size(), 2u);
    EXPECT_EQ(rq[0].method, "GET");
    EXPECT_EQ(rq[0].target, "/api/Hlaseni/123");
    EXPECT_EQ(rq[0].header("Authorization"), "Bearer tok");
    EXPECT_EQ(rq[0].header("Accept-Charset"), "utf-8");
    EXPECT_EQ(rq[0].header("Pragma"), "no-cache");
    // A trailing "/" of the endpoint changes nothing; the role follows the token.
    EXPECT_EQ(rq[1].target, "/api/Hlaseni/123");
    EXPECT_EQ(rq[1].header("Authorization"), "Bearer tok ROL_ZUZU2_UZ_OVEROVATEL_HLASENI_PROD");
}

TEST_F(Zuzu2Client, IdsStayOnePathSegment) {
    answer(200, "");
    // The id holds every character that could end a path segment. The slash becomes %2F, so the
    // two dots stay part of a longer segment and cannot climb up the path.
    client().HlaseniSchvalitList4("../1?x=2#y", true);
    ASSERT_EQ(srv.requests().size(), 1u);
    EXPECT_EQ(srv.requests()[0].method, "PATCH");
    EXPECT_EQ(srv.requests()[0].target, "/api/Hlaseni/..%2F1%3Fx%3D2%23y/SchvalitList4");
    // BuildUrl neither asks for a token nor sends anything. It fills the placeholders in the order
    // of the list: report 5 first, data set ab second.
    EXPECT_EQ(client().BuildUrl(TZuzu2Method::imVlozeniDoDatoveSady, {"5", "ab"}),
              QString::fromStdString(srv.url("/api/Hlaseni/5/PridatDoDatoveSady/ab")));
    // The address has two placeholders and gets one value, which raises instead of yielding a
    // half-filled URL.
    EXPECT_EQ(raised([&] { client().BuildUrl(TZuzu2Method::imVlozeniDoDatoveSady, {"5"}); }),
              QStringLiteral("Počet parametrů pro metodu imVlozeniDoDatoveSady není správný."));
    EXPECT_EQ(raised([&] { client().BuildUrl(TZuzu2Method::imNil, {}); }),
              QStringLiteral("Není vytvořena definice metody imNil"));
}

TEST_F(Zuzu2Client, NoTokenSendsNothing) {
    answer(200, "");
    TZuzu2 z = client();
    // A source that returns false makes the call raise before any connection is opened, which the
    // empty log confirms.
    z.TokenSource = [](QString&) { return false; };
    EXPECT_EQ(raised([&] { z.Nastenka(); }), QStringLiteral("Neplatný přihlašovací token."));
    EXPECT_TRUE(srv.requests().empty());
}

TEST_F(Zuzu2Client, CommentBodyAndRoleOfThePragueCityHall) {
    // The service answers with a JSON string, so the body is "77" including its quotes, while the
    // caller is to receive the bare 77.
    answer(200, "\"77\"");
    TZuzu2 z = client();
    // This IČO switches comment calls to the reviewer role; with another value the same call would
    // carry the verifier role.
    z.IcoUradu = 64581;
    QString id;
    // Two conversions meet here: double quotes in the text turn into apostrophes, and the final
    // backslash is doubled by the JSON escaping.
    ASSERT_TRUE(z.VlozeniKomentare("55", QStringLiteral("Chybí \"list\" 4\\"), TZuzu2TypEntity::teKontrola, id));
    EXPECT_EQ(id, "77");
    const auto rq = srv.requests().at(0);
    EXPECT_EQ(rq.method, "POST");
    EXPECT_EQ(rq.target, "/api/Komentar");
    EXPECT_EQ(rq.header("Authorization"), "Bearer tok ROL_ZUZU2_UZ_RECENZENT_HLASENI_PROD");
    // The client adds this header once itself; the count of two records that a request with a body
    // goes out with a second one.
    EXPECT_EQ(rq.headerCount("Content-Type"), 2);
    EXPECT_EQ(QString::fromUtf8(rq.body),
              QStringLiteral(R"({"idHlavnihoZaznamu":"55","text":"Chybí 'list' 4\\","typKomentare":"Kontrola","kReakci":true})"));

    // Status 200 is not enough for a new comment: without an id in the body the call counts as
    // failed.
    answer(200, "");
    EXPECT_EQ(raised([&] { z.VlozeniKomentare("55", "x", TZuzu2TypEntity::teHlaseni, id); }),
              QStringLiteral("Požadavek byl přijat, ale server nevrátil očekávaný výsledek."));
    // Drops the two POST requests made so far, so that index 0 below is the DELETE.
    srv.clearRequests();
    EXPECT_TRUE(z.SmazaniKomentare("9", TZuzu2TypEntity::teHlaseni));
    EXPECT_EQ(srv.requests().at(0).method, "DELETE");
    EXPECT_EQ(srv.requests().at(0).target, "/api/Komentar/9/Zrusit");
    // The body is a bare JSON string with its quotes, not an object.
    EXPECT_EQ(srv.requests().at(0).body, QByteArray("\"Hlaseni\""));
}

TEST_F(Zuzu2Client, StatusTexts) {
    // The same status gives two texts: the report read has its own wording for 404, the data set
    // read falls back to the general one.
    answer(404, "");
    EXPECT_EQ(raised([&] { client().StazeniDatoveSady("7"); }), QStringLiteral("Nenalezeno."));
    EXPECT_EQ(raised([&] { client().HlaseniNacteni("7", false); }),
              QStringLiteral("Nepodařilo se najít hlášení se zadaným ID."));
    // This answer carries no "text" member, so the second known form is used. Its lines are joined
    // with CR LF and the last line break is trimmed away.
    answer(400, R"({"status":"400","title":"Chyba","errors":{"Text":["První chyba","Druhá chyba"]}})");
    EXPECT_EQ(raised([&] { client().Nastenka(); }),
              QStringLiteral("Chybová hláška systému ZUZU2:\r\nPrvní chyba\r\nDruhá chyba"));
    answer(400, R"({"text":"Hlášení je zamčené"})");
    EXPECT_EQ(raised([&] { client().Nastenka(); }), QStringLiteral("Chybová hláška systému ZUZU2:\r\nHlášení je zamčené"));
    // Not JSON at all, so both parsing attempts are given up and the body is shown as it came.
    answer(400, "nelze");
    EXPECT_EQ(raised([&] { client().Nastenka(); }), QStringLiteral("Chybová hláška systému ZUZU2:\r\nnelze"));
    // With an empty body the heading is left out too, as nothing would follow it.
    answer(400, "");
    EXPECT_EQ(raised([&] { client().Nastenka(); }), QStringLiteral("Nesprávný požadavek."));
    answer(418, "");
    EXPECT_EQ(raised([&] { client().Nastenka(); }), QStringLiteral("Operace byla dokončena s chybovým kódem 418"));
}

TEST_F(Zuzu2Client, RejectedSendListsTheMissingReportsAndRaises) {
    // Of the words in this text only "101", with its quotes and comma, and 205 turn into numbers
    // once the punctuation is removed, hence the two ids expected below.
    answer(400, R"({"text":"Chybí hlášení \"101\", 205 v sadě"})");
    std::optional<QStringList> missing;
    EXPECT_EQ(raised([&] { client().OdeslaniDatoveSady("ds1", missing); }),
              QStringLiteral("Chybová hláška systému ZUZU2:\r\nChybí hlášení \"101\", 205 v sadě"));
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(*missing, QStringList({"101", "205"}));
    EXPECT_EQ(srv.requests().at(0).target, "/api/DatovaSada/ds1/Odeslat");

    // The variable still holds 101 and 205 from the first call. The second call must empty it even
    // though a 404 names no reports.
    answer(404, "");
    EXPECT_EQ(raised([&] { client().OdeslaniDatoveSady("ds1", missing); }),
              QStringLiteral("Nepodařilo se najít datovou sadu se zadaným ID"));
    EXPECT_FALSE(missing.has_value());
}

TEST_F(Zuzu2Client, DataSetsAreRead) {
    // The uneven spaces around the commas are deliberate input: they must not end up in the ids.
    answer(200, R"(["a1", "b2" ,"c3"])");
    EXPECT_EQ(client().StazeniVsechDatovychSad(), QStringList({"a1", "b2", "c3"}));
    answer(200, R"({"id":"a1","stavDatoveSady":{"stav":"Odeslana","datum":"2024-01-02"}})");
    auto ds = client().StazeniDatoveSady("a1");
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(ds->Id, "a1");
    EXPECT_EQ(ds->StavDatoveSady->Stav, "Odeslana");
    // An empty answer with status 200 means no data set and yields a null pointer, not an error.
    answer(200, "");
    EXPECT_EQ(client().StazeniDatoveSady("a1"), nullptr);
}

TEST_F(Zuzu2Client, CheckStateDocument) {
    uZuzu2Json::TJsonClassRoot root;
    clJsonSerializerBase::FromJson(
        QStringLiteral(R"({"rok":2023,"stav":"KOvereni","datumSchvaleniListu4KU":null,
            "kontroly":[{"id":"k1","upresneniVysledku":" NULL ","komentare":[{"id":"c1","text":"t"}]},
                        {"id":"k2","upresneniVysledku":"Doplnit"}]})"),
        root);
    EXPECT_EQ(root.Rok, 2023);
    // A JSON null in this text field arrives as the word "null", so code that tests the field for
    // emptiness alone would take it for a value.
    EXPECT_EQ(root.DatumSchvaleniListu4KU, "null");
    ASSERT_EQ(root.Kontroly.size(), 2u);
    // The accessor turns the padded word NULL into an empty text, while the value of the second
    // check passes through unchanged.
    EXPECT_EQ(root.Kontroly[0]->UpresneniVysledku(), "");
    EXPECT_EQ(root.Kontroly[0]->Komentare.at(0)->Text, "t");
    EXPECT_EQ(root.Kontroly[1]->UpresneniVysledku(), "Doplnit");
}

TEST_F(Zuzu2Client, DiagnosticReadShowsTheCallOrItsError) {
    // The hook is global and the lambda refers to a local list, so it is put back before
    // ASSERT_EQ, which may leave the test early.
    const auto savedHook = RIdiro::DA_MessageBoxHook;
    QStringList boxes;
    RIdiro::DA_MessageBoxHook = [&boxes](const QString& t, const QString&, int) {
        boxes << t;
        return RIdiro::IDOK;
    };
    answer(200, "{}");
    TZuzu2 z = client();
    z.HlaseniNacteniWithDialog("5");
    answer(403, "");
    z.HlaseniNacteniWithDialog("5");
    RIdiro::DA_MessageBoxHook = savedHook;
    ASSERT_EQ(boxes.size(), 2);
    // The response text shown is the wording for status 200, not the body "{}" that the double
    // sent.
    EXPECT_EQ(boxes[0], QStringLiteral("Request URL: %1\r\nResponse code: 200\r\nResponse text: Dotaz proběhl v pořádku."
                                       "\r\nException: \r\n\r\nResult: True")
                            .arg(QString::fromStdString(srv.url("/api/Hlaseni/5"))));
    EXPECT_EQ(boxes[1],
              QStringLiteral("Nedostatečné oprávnění. Pro zobrazení se musíte přihlásit jako jiný uživatel."));
}

// A change whose request may have reached ZUZU2 without an answer is of unknown outcome:
// the text says to look it up there before trying again. Only a connection never made is
// "not sent"; a read that fails is a plain failure.
TEST_F(Zuzu2Client, AChangeWithoutAnAnswerHasAnUnknownOutcome) {
    // One row of the table: a label for the trace, the call, and the words the error must contain.
    // A null in the last member marks a read, whose outcome is never unknown.
    struct Zmena {
        const char* name;
        std::function<void(TZuzu2&)> volej;
        const char* coZkontrolovat;  // null: a read
    };
    // Each call here is made to raise before it gets to its local bookkeeping, so the data set
    // rows need no main database.
    const std::vector<Zmena> zmeny = {
        {"comment", [](TZuzu2& z) { QString id; z.VlozeniKomentare("5", "Text", TZuzu2TypEntity::teHlaseni, id); },
         "vložení komentáře"},
        {"comment removal", [](TZuzu2& z) { z.SmazaniKomentare("7", TZuzu2TypEntity::teKontrola); },
         "zrušení komentáře"},
        {"approval of sheet 4", [](TZuzu2& z) { z.HlaseniSchvalitList4("123", false); }, "schválení listu 4 hlášení"},
        {"new data set", [](TZuzu2& z) { z.VytvoreniDatoveSady("VYSTUP", 4711); }, "vytvoření datové sady"},
        {"data set invalidated", [](TZuzu2& z) { z.ZneplatneniDatoveSady("DS1"); }, "zneplatnění datové sady"},
        {"data set sent",
         [](TZuzu2& z) {
             std::optional<QStringList> chybi;
             z.OdeslaniDatoveSady("DS1", chybi);
         },
         "odeslání datové sady"},
        {"report added to a data set", [](TZuzu2& z) { z.VlozeniHlaseniDoDatoveSady("123", "DS1"); },
         "vložení hlášení do datové sady"},
        {"report read", [](TZuzu2& z) { z.HlaseniNacteni("123", false); }, nullptr},
    };
    // Drops takes the request and closes without an answer, ServerError answers with status 500,
    // and Refuses is a port where nothing listens.
    enum class Peer { Drops, ServerError, Refuses };
    int volnyPort;
    {
        // The server lives only inside this block. Its port is remembered and has no listener any
        // more once the block ends.
        HttpServer pryc;
        volnyPort = pryc.port();
    }
    for (const Zmena& c : zmeny) {
        for (Peer peer : {Peer::Drops, Peer::ServerError, Peer::Refuses}) {
            SCOPED_TRACE(std::string(c.name) + (peer == Peer::Drops         ? ": dropped"
                                                : peer == Peer::ServerError ? ": status 500"
                                                                            : ": refused"));
            srv.clearRequests();
            srv.setHandler([peer](const ServerRequest&) {
                ServerResponse r;
                // Only one of the two settings matters in a given run: the status has no effect
                // when no answer is sent.
                r.noAnswer = peer == Peer::Drops;
                r.status = 500;
                return r;
            });
            TZuzu2 z = peer == Peer::Refuses ? TZuzu2(QStringLiteral("https://127.0.0.1:%1/api").arg(volnyPort))
                                             : client();
            // Repeated for the refused case, whose client does not come from the fixture and would
            // otherwise show the window and use the default token source.
            z.ShowWaitDialog = false;
            z.TokenSource = [](QString& t) {
                t = QStringLiteral("tok");
                return true;
            };
            // Expected unknown: a comment that is dropped or answered with 500. Expected plain:
            // the same comment on a refused connection, and a report read with any peer.
            const bool neznamy = c.coZkontrolovat && peer != Peer::Refuses;
            try {
                c.volej(z);
                ADD_FAILURE() << "no error";
            } catch (const EZuzu2VysledekNeznamy& e) {
                EXPECT_TRUE(neznamy) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(QStringLiteral("Zkontrolujte v ZUZU2, zda došlo k %1")
                                                     .arg(QString::fromUtf8(c.coZkontrolovat))))
                    << e.message().toStdString();
                // Exactly one request also shows that the change was not silently sent a second
                // time.
                EXPECT_EQ(srv.requests().size(), 1u) << "ZUZU2 had the request";
            } catch (const DAerror::Exception& e) {
                EXPECT_FALSE(neznamy) << e.message().toStdString();
                EXPECT_FALSE(e.message().contains(QStringLiteral("Zkontrolujte"))) << e.message().toStdString();
            }
            // Reads are left out because the transport may set this flag for a dropped read as
            // well; the client simply does not raise the special error for it.
            if (c.coZkontrolovat) {
                EXPECT_EQ(z.LastResponse().VysledekNeznamy, neznamy);
            }
        }
    }
}
