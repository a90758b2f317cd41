// The check of the subjects' VAT numbers against ARES (TfrmDAAres), with ARES answered
// by a local HTTPS server.
#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <map>

#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DAdunsel.h"
#include "DIdedi.h"
#include "Db.h"
#include "HttpClasses.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "TestCa.h"
#include "TestDatabase.h"
#include "fDAAres.h"
#include "uGlobalEventHandler.h"
#include "../../framework/tests/fixtures/ProductDb.h"

using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

namespace {

// The authority is created at the first call and then shared by the tests of this program. The
// server's certificate and the CaPem set in SetUp must come from this one object, otherwise the
// client would not recognise the issuer.
net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}

// Builds the JSON ARES would send for one subject. Both %1 marks take pIco in one arg call. An
// empty pDic leaves the "dic" key out altogether instead of writing an empty value: 55555555 gives
// {"ico": "55555555", "obchodniJmeno": "Firma 55555555"}, which is how a subject without a DIČ is
// played.
QByteArray subjekt(const QString& pIco, const QString& pDic) {
    QString json = QStringLiteral("{\"ico\": \"%1\", \"obchodniJmeno\": \"Firma %1\"").arg(pIco);
    if (!pDic.isEmpty()) json += QStringLiteral(", \"dic\": \"%1\"").arg(pDic);
    return (json + QLatin1Char('}')).toUtf8();
}

// One prepared reply. The body is raw bytes, so a test can also send an empty reply or JSON that
// breaks off in the middle.
struct Odpoved {
    int status = 200;
    QByteArray body;
};

// Fixture for the check: a database with eight subjects, a server that plays ARES, and a hook that
// answers the message boxes. Tests steer it through answers, answer and setParam, and judge the
// result by dotazy, boxes and the database.
class Ares : public ::testing::Test {
  protected:
    // The rows cover one case apiece. ICO is stored as a number, so 2222222 has seven digits here
    // while the request carries 02222222. Subjects 2 and 3 share that number and differ in
    // KOD_PRO. Subject 8 is marked by SVOBODA alone and must stay out of NOVAK's check; subject 1
    // is marked by both users.
    Ares() : t(fixtures::productDbScript()) {
        t.exec(QStringLiteral(
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, DIC, NUTS5, OBEC) "
            "  VALUES (1, 1, '0', 'F', 'Shodná', 11111111, 'CZ11111111', '582786', 'Brno');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, DIC, NUTS5, OBEC) "
            "  VALUES (2, 2, '0', 'F', 'Bez DIČ', 2222222, NULL, '554782', 'Praha');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, DIC) "
            "  VALUES (3, 2, '1', 'F', 'Bez DIČ provoz', 2222222, NULL);"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, DIC) "
            "  VALUES (4, 4, '0', 'F', 'Jiné DIČ', 44444444, 'CZ40000000');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, DIC) "
            "  VALUES (5, 5, '0', 'F', 'Neplátce', 55555555, 'CZ55555555');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, DIC) "
            "  VALUES (6, 6, '0', 'F', 'Prázdná odpověď', 66666666, 'CZ66666666');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, DIC) "
            "  VALUES (7, 7, '0', 'F', 'Neznámá', 77777777, NULL);"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, DIC) "
            "  VALUES (8, 8, '0', 'F', 'Neoznačená', 88888888, NULL);"
            "INSERT INTO SUB_VYBER (ID_SUB, UZIV) SELECT ID_SUB, 'NOVAK' FROM SUBJEKT WHERE ID_SUB <= 7;"
            "INSERT INTO SUB_VYBER (ID_SUB, UZIV) VALUES (1, 'SVOBODA');"
            "INSERT INTO SUB_VYBER (ID_SUB, UZIV) VALUES (8, 'SVOBODA');"));
        // The keys are the eight-digit numbers as they stand in the request path, so a number sent
        // without its leading zero would find no entry and get a 404.
        answers["11111111"] = {200, subjekt(QStringLiteral("11111111"), QStringLiteral("CZ11111111"))};
        answers["02222222"] = {200, subjekt(QStringLiteral("02222222"), QStringLiteral("CZ02222222"))};
        answers["44444444"] = {200, subjekt(QStringLiteral("44444444"), QStringLiteral("CZ44444444"))};
        answers["55555555"] = {200, subjekt(QStringLiteral("55555555"), QString())};
        // Status 200 with an empty body is a case of its own, listed with another message and
        // state than valid JSON that lacks "dic" (55555555).
        answers["66666666"] = {200, QByteArray()};
        answers["77777777"] = {404, R"({"kod": "NENALEZENO", "subKod": "VYSTUP_SUBJEKT_NENALEZEN"})"};
        answers["88888888"] = {200, subjekt(QStringLiteral("88888888"), QStringLiteral("CZ88888888"))};
    }
    // Points the client at the local server before the user and database are set, so by the time a
    // test body runs no query goes to the real service.
    void SetUp() override {
        // A copy of the process-wide settings, taken before CaPem is changed; TearDown writes it
        // back.
        saved = HttpClasses::HttpSettings();
        HttpClasses::HttpSettings().CaPem = ca().certificatePem();
        DAdunsel::SetAresBaseUrl(QString::fromStdString(srv.baseUrl()));
        srv.setHandler([this](const ServerRequest& rq) {
            ServerResponse r;
            const std::string path = "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/";
            // rfind with position 0 tests whether the target starts with the path. The rest is the
            // number asked for; a target with another beginning gives an empty string, which has
            // no entry in answers and so ends in a 404.
            const std::string ico = rq.target.rfind(path, 0) == 0 ? rq.target.substr(path.size()) : std::string();
            // Recorded before the look-up, so requests for unknown numbers count too and repeated
            // ones are kept.
            dotazy.push_back(ico);
            const auto it = answers.find(ico);
            r.status = it == answers.end() ? 404 : it->second.status;
            r.body = it == answers.end() ? QByteArray("{}") : it->second.body;
            r.headers = {{"Content-Type", "application/json"}};
            return r;
        });
        // Takes the place of the real message box, which would wait for a user. The member answer
        // is read when a box comes up, so a test may change it between two calls. More than 30
        // boxes are reported as a failure, which makes a loop of messages visible.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            if (boxes.size() > 30) ADD_FAILURE() << "too many boxes";
            return answer;
        };
        // Registers the test database and the user NOVAK. The check takes its subjects from the
        // rows this user has in SUB_VYBER.
        TGeh::p_InicializationMini(QStringLiteral("VARG"), [this](db::Database*& d) { d = &t.db(); },
                                   [](QString& u) { u = QStringLiteral("NOVAK"); });
    }
    // The hooks and settings are static and would outlive the fixture. The box hook captures this,
    // so leaving it set would let a later test call into a destroyed object.
    void TearDown() override {
        TfrmDAAres::OnShown = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        DAdunsel::SetAresBaseUrl(QString());
        HttpClasses::HttpSettings() = saved;
        TGeh::p_Clear();
    }
    // The default "-" tells a parameter that was never written from one that was written empty. A
    // lock that was set and cleared reads as "", one that was never touched as "-".
    QString param(const QString& pNazev) {
        return DAdbtlm::DA_ReadDbParamString(&t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"),
                                             QStringLiteral("ARES"), pNazev, QStringLiteral("-"));
    }
    // Writes under the same user, program and section that param reads, so a test can prepare a
    // foreign lock or a used-up daily count before the check starts.
    void setParam(const QString& pNazev, const QString& pValue) {
        DAdbtlm::DA_WriteDbParamString(&t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"),
                                       QStringLiteral("ARES"), pNazev, pValue);
    }
    // A NULL comes back as the text "NULL", because a plain string result could not be told from
    // an empty DIČ.
    QString dic(int pId) {
        return DIdedi::DA_SqlGetString(QStringLiteral("select coalesce(DIC, 'NULL') from SUBJEKT where ID_SUB = :ID"),
                                       &t.db(), QString(), nullptr, {{QStringLiteral("ID"), pId}});
    }
    // Today in the format the daily counter is stored with; the parameter holds this date, an
    // underscore and the count, such as dnes() + "_7".
    static QString dnes() { return QDate::currentDate().toString(DAFormatSettings::SystemFormat().ShortDateFormat); }
    // The table of the form as "ICO|DIC_ARES|PROBLEM|STAV" lines, in table order.
    static QStringList radky(TfrmDAAres& f) {
        QStringList r;
        db::DataSet* ds = f.setProblemy;
        // A data set that was never opened gives an empty list, so tests of a refused check can
        // compare without a special case.
        if (!ds->active()) return r;
        // The walk below moves the cursor to the end. The bookmark puts it back, so reading the
        // table does not change which row a later action works on.
        const db::DataSet::Bookmark b = ds->bookmark();
        for (ds->first(); !ds->eof(); ds->next())
            r << QStringList{ds->asString(QStringLiteral("ICO")), ds->asString(QStringLiteral("DIC_ARES")),
                             ds->asString(QStringLiteral("PROBLEM")), ds->asString(QStringLiteral("STAV"))}
                     .join(QLatin1Char('|'));
        ds->gotoBookmark(b);
        return r;
    }
    // Runs p_KontrolaDic with the check started at once, then pWork on the form.
    bool kontrola(std::function<void(TfrmDAAres&)> pWork) {
        // OnShown plays the user once the form is up. The check has finished when trigger returns,
        // since pWork reads its results straight away. The lambda holds its own copy of pWork.
        TfrmDAAres::OnShown = [pWork](TfrmDAAres& f) {
            f.aKontrola->trigger();
            if (pWork) pWork(f);
            // Closes the form so that p_KontrolaDic can return. Rejecting does not hide a
            // correction: the result is still true when DIČ values were changed.
            f.reject();
        };
        return TfrmDAAres::p_KontrolaDic(&t.db());
    }

    db::testing::TestDatabase t;
    HttpClasses::THttpSettings saved;
    HttpServer srv{HttpServer::Options::https(ca())};
    // Filled in the constructor for each test anew, so a test may replace an entry without
    // touching its neighbours.
    std::map<std::string, Odpoved> answers;
    // The numbers requested, in order of arrival and with repeats. Tests compare it to prove both
    // which subjects were asked and how often.
    std::vector<std::string> dotazy;
    QStringList boxes;
    // No is the default, so a correction goes through only in a test that sets IDYES itself.
    int answer = RIdiro::IDNO;
};

}  // namespace

TEST_F(Ares, CheckOfTheMarkedSubjectsListsTheFindings) {
    QStringList table;
    QString pocet, dotazyText;
    const bool changed = kontrola([&](TfrmDAAres& f) {
        table = radky(f);
        table.sort();  // rows of one IČO come in any order
        pocet = f.lblPocet->text();
        dotazyText = f.lblDotazy->text();
    });
    // Checking alone changes no subject, so the result is false even though there are findings.
    EXPECT_FALSE(changed);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();  // no box for ARES errors
    // The last column is the state. 0 stands with a DIČ known to ARES and missing at the subject,
    // 1 with two different ones, 2 with the empty reply, and 3 with a reply without DIČ or a 404.
    // The suffix after the number is KOD_PRO, which separates the two rows of 02222222.
    EXPECT_EQ(table, (QStringList{
                         "02222222.0|CZ02222222||0",
                         "02222222.1|CZ02222222||0",
                         "44444444.0|CZ44444444|rozdílné DIČ|1",
                         "55555555.0||Tento subjekt pravděpodobně není plátce DPH.|3",
                         "66666666.0||IČ nemá DIČ|2",
                         "77777777.0||Subjekt odpovídající zadaným parametrům nebyl nalezen.|3",
                     }));
    // Only the subjects NOVAK marked, each once; the matching one is asked but not listed.
    EXPECT_EQ(dotazy.size(), 7u);
    EXPECT_EQ(std::count(dotazy.begin(), dotazy.end(), std::string("88888888")), 0);
    // Seven subjects were asked and six are listed, because 11111111 has the same DIČ on both
    // sides.
    EXPECT_EQ(pocet, QStringLiteral("6 záznamů"));
    EXPECT_EQ(dotazyText, QStringLiteral("Dotazů do ARES dne %1: 7").arg(dnes()));
    // Subjects 2 and 3 share one number but cost a query apiece, so the counter stands at 7 and
    // not at 6.
    EXPECT_EQ(param(QStringLiteral("Dotazu")), dnes() + QStringLiteral("_7"));
    EXPECT_EQ(param(QStringLiteral("Uzamceno")), QString());  // the lock is cleared again
}

TEST_F(Ares, SecondCheckWhileAnotherRunsIsRefused) {
    // The lock is a parameter holding the name of the user who runs a check. Setting it by hand
    // plays a second user at work.
    setParam(QStringLiteral("Uzamceno"), QStringLiteral("SVOBODA"));
    QStringList table;
    kontrola([&](TfrmDAAres& f) { table = radky(f); });
    // ASSERT and not EXPECT, because boxes[0] below must not be read from an empty list.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Kontrolu DIČ provádí uživatel SVOBODA!\r\nNelze mít spuštěno více kontrol DIČ."));
    EXPECT_TRUE(dotazy.empty());
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(param(QStringLiteral("Uzamceno")), QStringLiteral("SVOBODA"));  // not taken over, not cleared
}

TEST_F(Ares, CorrectionOfTheDifferingLeavesTheOthers) {
    answer = RIdiro::IDYES;
    QStringList after;
    const bool changed = kontrola([&](TfrmDAAres& f) {
        // One question covers the whole batch. After Yes, the rows of states 0 and 1 are written
        // and leave the table: the two of 02222222 and the one of 44444444.
        f.aOpravaNeshodnych->trigger();
        after = radky(f);
    });
    EXPECT_TRUE(changed);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0],
              QStringLiteral("Opravdu si přejete opravit DIČ všech neshodných subjektů dle záznamů z číselníku ARES?"));
    // No sorting is needed here. One row per number is left, and the table is ordered by number.
    EXPECT_EQ(after, (QStringList{"55555555.0||Tento subjekt pravděpodobně není plátce DPH.|3",
                                  "66666666.0||IČ nemá DIČ|2",
                                  "77777777.0||Subjekt odpovídající zadaným parametrům nebyl nalezen.|3"}));
    EXPECT_EQ(dic(2), QStringLiteral("CZ02222222"));
    EXPECT_EQ(dic(3), QStringLiteral("CZ02222222"));
    EXPECT_EQ(dic(4), QStringLiteral("CZ44444444"));
    // ARES gave no DIČ for this subject, so this action must leave the stored one alone. Clearing
    // takes the explicit ticking tested below.
    EXPECT_EQ(dic(5), QStringLiteral("CZ55555555"));
    // Committed: another attachment sees it.
    auto other = t.connect();
    // A separate connection cannot see uncommitted changes, so reading the new value here proves
    // the transaction was closed with a commit.
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select DIC from SUBJEKT where ID_SUB = 4"), other.get()),
              QStringLiteral("CZ44444444"));
}

TEST_F(Ares, TickingAndCorrectionOfTheTickedRows) {
    answer = RIdiro::IDYES;
    QStringList afterIco, after;
    kontrola([&](TfrmDAAres& f) {
        f.setProblemy->first();  // 02222222.0: the firm's two rows
        // Ticks the rows that share the current row's number, here .0 and .1 of 02222222, although
        // the cursor stands on one of them.
        f.aSelectIco->trigger();
        f.setProblemy->locate(QStringLiteral("ICO"), QStringLiteral("55555555.0"));
        // Ticks the current row alone, so locate has to come first.
        f.aSelect->trigger();
        QStringList ticked;
        // This loop leaves the cursor behind the last row. The correction that follows goes by the
        // ticks and not by the current row.
        for (f.setProblemy->first(); !f.setProblemy->eof(); f.setProblemy->next())
            if (f.setProblemy->value(QStringLiteral("CHECK")).toBool())
                ticked << f.setProblemy->asString(QStringLiteral("ICO"));
        ticked.sort();
        afterIco = ticked;
        f.aOpravaOznacenych->trigger();
        after = radky(f);
    });
    EXPECT_EQ(afterIco, (QStringList{"02222222.0", "02222222.1", "55555555.0"}));
    // The second sentence of the box appears because 55555555, one of the ticked rows, has no DIČ
    // at ARES and will lose its own.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Opravdu si přejete opravit DIČ označených subjektů dle dohledaných záznamů z "
                                       "číselníku ARES?\r\nV označených záznamech se vyskytuje jeden či více záznamů, "
                                       "které dle ARES nemají DIČ. U těchto subjektů bude DIČ vymazáno."));
    // Six findings less the three ticked ones: 44444444, 66666666 and 77777777 remain.
    EXPECT_EQ(after.size(), 3);
    EXPECT_EQ(dic(2), QStringLiteral("CZ02222222"));
    EXPECT_EQ(dic(3), QStringLiteral("CZ02222222"));
    EXPECT_EQ(dic(5), QStringLiteral("NULL"));  // ARES holds no DIČ: cleared
    // This row differs as well but was not ticked, so it keeps its old value.
    EXPECT_EQ(dic(4), QStringLiteral("CZ40000000"));
}

TEST_F(Ares, SelectAllAndNone) {
    // Starting at -1 makes the test fail when the callback does not run; a start at 0 would let
    // the second expectation pass unproved.
    int all = -1, none = -1;
    kontrola([&](TfrmDAAres& f) {
        // Walks the table and counts the ticked rows. It moves the cursor to the end, which does
        // not matter to the two actions, as they work on the whole table.
        auto count = [&f] {
            int n = 0;
            for (f.setProblemy->first(); !f.setProblemy->eof(); f.setProblemy->next())
                if (f.setProblemy->value(QStringLiteral("CHECK")).toBool()) ++n;
            return n;
        };
        f.aSelectAll->trigger();
        all = count();
        f.aUnSelectAll->trigger();
        none = count();
    });
    EXPECT_EQ(all, 6);
    EXPECT_EQ(none, 0);
}

TEST_F(Ares, OneSubjectCorrectedOnRequest) {
    answer = RIdiro::IDYES;
    // Corrects one subject by its ID_SUB, without the table of findings. Subject 4 holds
    // CZ40000000 and ARES says CZ44444444, so there is one question and then the update.
    EXPECT_TRUE(TfrmDAAres::p_OpravaDic(4, &t.db()));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0],
              QStringLiteral("Opravdu si přejete opravit DIČ subjektu dle číselníku ARES?\r\rNalezené DIČ: CZ44444444"));
    EXPECT_EQ(dic(4), QStringLiteral("CZ44444444"));
    // Empty and not "-": the lock was written for this single query too and cleared afterwards.
    EXPECT_EQ(param(QStringLiteral("Uzamceno")), QString());
}

TEST_F(Ares, OneSubjectWithoutVatAtAresGetsItsVatCleared) {
    answer = RIdiro::IDYES;
    // The reply for 55555555 is valid but has no "dic". That leads to another question than a
    // differing DIČ, because Yes deletes data here.
    EXPECT_TRUE(TfrmDAAres::p_OpravaDic(5, &t.db()));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Tento subjekt dle ARES nemá přiděleno DIČ.\rVyplněné DIČ u subjektu bude "
                                       "smazáno.\r\rOpravdu si přejete pokračovat?"));
    // "NULL" comes from the coalesce in dic(), so the column was really emptied and not set to an
    // empty string.
    EXPECT_EQ(dic(5), QStringLiteral("NULL"));
}

TEST_F(Ares, OneMatchingSubjectAsksNothingAndIsQueriedOnce) {
    // Subject 1 is marked by two users: the distinct row query asks ARES once.
    EXPECT_FALSE(TfrmDAAres::p_OpravaDic(1, &t.db()));
    EXPECT_TRUE(boxes.isEmpty());
    // Comparing the whole vector checks the number asked and the single request at once.
    EXPECT_EQ(dotazy, (std::vector<std::string>{"11111111"}));
    // The parameter did not exist before; the count then begins at zero and this query makes it 1.
    EXPECT_EQ(param(QStringLiteral("Dotazu")), dnes() + QStringLiteral("_1"));
}

TEST_F(Ares, AnsweredNoLeavesTheVat) {
    answer = RIdiro::IDNO;
    EXPECT_FALSE(TfrmDAAres::p_OpravaDic(4, &t.db()));
    // The question was asked, so the unchanged DIČ is due to the answer and not to a missing
    // finding.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(dic(4), QStringLiteral("CZ40000000"));
}

TEST_F(Ares, DailyLimitStopsTheQueries) {
    // The count already stands at the limit of 10000, so the check must stop before its first
    // request, and the box reports 0 records checked.
    setParam(QStringLiteral("Dotazu"), dnes() + QStringLiteral("_10000"));
    QStringList table;
    kontrola([&](TfrmDAAres& f) { table = radky(f); });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Překročen denní limit 10000 dotazů na ARES!\r\nZkontrolováno záznamů: 0"));
    EXPECT_TRUE(dotazy.empty());
    EXPECT_TRUE(table.isEmpty());
    // A refused query is not counted; the stored number does not go past the limit.
    EXPECT_EQ(param(QStringLiteral("Dotazu")), dnes() + QStringLiteral("_10000"));
    // A second check of the day says so again.
    boxes.clear();
    // An empty function is allowed: kontrola tests pWork before calling it, so the form just runs
    // its check and closes.
    kontrola(nullptr);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(dotazy.empty());
}

TEST_F(Ares, LimitReachedDuringTheCheckKeepsWhatWasChecked) {
    // Two queries are left: 9998 + 2 = 10000. The third subject in order meets the limit and ends
    // the check.
    setParam(QStringLiteral("Dotazu"), dnes() + QStringLiteral("_9998"));
    QStringList table;
    kontrola([&](TfrmDAAres& f) { table = radky(f); });
    // Ordered by IČO: the seat and the facility of 2222222 are asked, 11111111 is not.
    EXPECT_EQ(dotazy, (std::vector<std::string>{"02222222", "02222222"}));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Překročen denní limit 10000 dotazů na ARES!\r\nZkontrolováno záznamů: 2"));
    table.sort();
    // Both findings made before the stop stay in the table, so the user can still work with them.
    EXPECT_EQ(table, (QStringList{"02222222.0|CZ02222222||0", "02222222.1|CZ02222222||0"}));
    EXPECT_EQ(param(QStringLiteral("Dotazu")), dnes() + QStringLiteral("_10000"));
}

TEST_F(Ares, AnotherDaysCountStartsAtZero) {
    // Yesterday's date with a full count. The date in front of the underscore is what makes the
    // number invalid; if it were ignored, the limit would block this query.
    setParam(QStringLiteral("Dotazu"), QDate::currentDate().addDays(-1).toString(QStringLiteral("d.M.yyyy")) +
                                           QStringLiteral("_10000"));
    EXPECT_FALSE(TfrmDAAres::p_OpravaDic(1, &t.db()));
    EXPECT_EQ(dotazy.size(), 1u);
    // The old entry is replaced by today's date with 1, not raised to 10001.
    EXPECT_EQ(param(QStringLiteral("Dotazu")), dnes() + QStringLiteral("_1"));
}

TEST_F(Ares, VatOfOneIcoForTheCard) {
    // Looks up one number without a subject and without the form. The DIČ and the error details
    // come back together in the result.
    auto r = TfrmDAAres::p_GetDic(QStringLiteral("2222222"), &t.db());
    EXPECT_EQ(r->Dic, QStringLiteral("CZ02222222"));
    EXPECT_FALSE(r->AresError->Error());
    EXPECT_EQ(dotazy, (std::vector<std::string>{"02222222"}));  // filled to eight digits
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(param(QStringLiteral("Dotazu")), QStringLiteral("-"));  // not counted
    EXPECT_EQ(param(QStringLiteral("Uzamceno")), QStringLiteral("-"));  // no lock
}

TEST_F(Ares, VatOfOneIcoMessages) {
    const struct {
        const char* ico;
        const char* box;
        const char* popis;
        const char* detail;
    } cases[] = {
        {"55555555", "Daný subjekt nemá v registru ARES uvedeno DIČ.\r\rTento subjekt pravděpodobně není plátce DPH.",
         "Daný subjekt nemá v registru ARES uvedeno DIČ.", "Tento subjekt pravděpodobně není plátce DPH."},
        {"77777777", "Záznam nenalezen.", "", "Subjekt odpovídající zadaným parametrům nebyl nalezen."},
    };
    for (const auto& c : cases) {
        boxes.clear();
        auto r = TfrmDAAres::p_GetDic(QString::fromLatin1(c.ico), &t.db());
        EXPECT_TRUE(r->Dic.isEmpty()) << c.ico;
        EXPECT_EQ(r->AresError->Popis(), QString::fromUtf8(c.popis)) << c.ico;
        // SubKod holds the readable text shown to the user here, not the code
        // VYSTUP_SUBJEKT_NENALEZEN from the reply.
        EXPECT_EQ(r->AresError->SubKod(), QString::fromUtf8(c.detail)) << c.ico;
        ASSERT_EQ(boxes.size(), 1) << c.ico;
        if (QByteArray(c.ico) == "77777777")
            EXPECT_EQ(boxes[0], QString::fromUtf8(c.detail)) << c.ico;  // a warning with the detail alone
        else
            EXPECT_EQ(boxes[0], QString::fromUtf8(c.box)) << c.ico;
    }
    boxes.clear();
    // An empty number returns at once with an empty DIČ: no box and no request, so the total below
    // stays at the two from the loop.
    auto empty = TfrmDAAres::p_GetDic(QString(), &t.db());
    EXPECT_TRUE(empty->Dic.isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(dotazy.size(), 2u);
}

TEST_F(Ares, BrokenJsonIsReportedWhenAskedFor) {
    // Status 200 with JSON that breaks off after the key, so the failure comes from parsing and
    // not from the HTTP status.
    answers["02222222"] = {200, "{\"ico\": "};
    auto r = TfrmDAAres::p_GetDic(QStringLiteral("02222222"), &t.db());
    EXPECT_TRUE(r->Dic.isEmpty());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Nepodařilo se načíst data z JSON struktury!\r\r"))) << boxes[0].toStdString();
    // In the check (errors off) the same answer counts as no DIČ without an error.
    boxes.clear();
    EXPECT_FALSE(TfrmDAAres::p_OpravaDic(2, &t.db()));
    EXPECT_TRUE(boxes.isEmpty());  // no DIČ at the subject, none at ARES: no finding
    // With a DIČ at the subject, the same unreadable reply becomes a finding, since ARES now seems
    // to have none. The answer No keeps the stored value from being deleted.
    t.exec(QStringLiteral("UPDATE SUBJEKT SET DIC = 'CZ02222222' WHERE ID_SUB = 2"));
    answer = RIdiro::IDNO;
    TfrmDAAres::OnShown = nullptr;
    EXPECT_FALSE(TfrmDAAres::p_OpravaDic(2, &t.db()));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Tento subjekt dle ARES nemá přiděleno DIČ."))) << boxes[0].toStdString();
}

TEST_F(Ares, WithoutAUserNothingIsQueried) {
    // Removes the user that SetUp registered. The call has to fail before a request is sent,
    // because the lock is kept under a user's name.
    TGeh::p_Clear();
    EXPECT_ANY_THROW(TfrmDAAres::p_OpravaDic(4, &t.db()));
    EXPECT_TRUE(dotazy.empty());
}
