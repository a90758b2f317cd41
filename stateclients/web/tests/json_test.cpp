/*
 * Checks how objects are turned into JSON and back, and the REST data classes, settings and value
 * routines that go with it. A class describes its members in the table returned by JsonFields(),
 * and the serialiser follows that table in both directions; the sample classes here cover each
 * kind of member, including a class with an empty table. Faults in the data must surface as
 * EJsonError with a text that names the position or the key. The last parts cover dates, database
 * fields and the limits that keep a short answer from costing much memory.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <cmath>

#include "DbTime.h"
#include "DAerror.h"
#include "clJsonSerializerBase.h"
#include "uIspop2RestDef.h"
#include "uJsonUtils.h"

using namespace clJsonSerializerBase;
using namespace uIspop2RestDef;

namespace {

// Text that is no JSON object gives an empty object, so a bad output shows up as missing keys in
// the checks.
QJsonObject parsed(const QString& json) { return QJsonDocument::fromJson(json.toUtf8()).object(); }

// A class with every kind of member, for the serialiser's own rules.
class TVzorek : public TJsonClass {
  public:
    QString Text;
    QString Raw;  // written as the JSON value it holds
    // NaN stands for "not set" and keeps the key out of the output. An int has no such spare
    // value, so 0 is written.
    double Cislo = NaN;
    int Cele = 0;
    qint64 Velke = 0;
    bool Priznak = false;
    std::unique_ptr<TCatalogDto> Vnoreny = std::make_unique<TCatalogDto>();
    std::vector<std::unique_ptr<TCatalogDto>> Seznam;
    QStringList Texty;
    const TJsonFields& JsonFields() const override {
        using F = TJsonTable<TVzorek>;
        // The table is built once, on the first call, and holds pointers to members, not to an
        // object, so all instances can share it.
        static const TJsonFields f = {
            F::Text("text", &TVzorek::Text),       F::Text("raw", &TVzorek::Raw, TJsonAttr::Property),
            F::Number("cislo", &TVzorek::Cislo),   F::Integer("cele", &TVzorek::Cele),
            F::Int64("velke", &TVzorek::Velke),    F::Bool("priznak", &TVzorek::Priznak),
            F::Object("vnoreny", &TVzorek::Vnoreny), F::List("seznam", &TVzorek::Seznam),
            F::Strings("texty", &TVzorek::Texty)};
        return f;
    }
};

class TPrazdna : public TJsonClass {
  public:
    const TJsonFields& JsonFields() const override {
        // A table without entries is what makes ToJson refuse the object.
        static const TJsonFields f;
        return f;
    }
};

// Reads into a fresh object each time and returns an empty text when no error came, so a fault
// that goes unnoticed fails the caller's search for a key.
QString errorOf(const QByteArray& json) {
    TVzorek v;
    try {
        FromJson(json, v);
    } catch (const EJsonError& e) {
        return e.message();
    }
    return QString();
}

}  // namespace

TEST(JsonSerializer, NotSetValuesAreLeftOut) {
    TVzorek v;
    // The constructor creates this object, and an existing one is written even when empty. Once it
    // is gone, only the two integers remain: false, empty text, NaN and empty lists are all left
    // out.
    v.Vnoreny.reset();
    EXPECT_EQ(ToJson(v), R"({"cele":0,"velke":0})");  // integers cannot be "not set"
    v.Vnoreny = std::make_unique<TCatalogDto>();
    EXPECT_EQ(parsed(ToJson(v)).value("vnoreny").toObject(), QJsonObject());

    v.Text = "Ř";
    v.Raw = R"({"a":[1,2]})";
    v.Cislo = 100;
    v.Priznak = true;
    v.Vnoreny->Code = "X";
    v.Seznam.push_back(std::make_unique<TCatalogDto>());
    v.Seznam.back()->Id = 7;
    v.Texty = {"a", "b"};
    const QJsonObject j = parsed(ToJson(v));
    EXPECT_EQ(j.value("text").toString(), "Ř");
    EXPECT_EQ(j.value("raw").toObject().value("a").toArray().size(), 2);
    EXPECT_EQ(j.value("cislo").toDouble(), 100);
    EXPECT_TRUE(j.value("priznak").toBool());
    EXPECT_EQ(j.value("vnoreny").toObject().value("code").toString(), "X");
    EXPECT_EQ(j.value("seznam").toArray().at(0).toObject().value("id").toDouble(), 7);
    EXPECT_EQ(j.value("texty").toArray().size(), 2);
    EXPECT_TRUE(ToJson(v).contains(R"("cislo":100)"));  // integers on the wire without a fraction

    // A raw member is parsed before it is written, so text that is not JSON raises here and cannot
    // spoil the whole document.
    v.Raw = "nesmysl{";
    EXPECT_THROW(ToJson(v), EJsonError);
    try {
        ToJson(TPrazdna());
        FAIL();
    } catch (const EJsonError& e) {
        EXPECT_EQ(e.message(), "The object is not serializable");
    }
}

TEST(JsonSerializer, ReadsKeysAndIgnoresOthers) {
    TVzorek v;
    v.Seznam.push_back(std::make_unique<TCatalogDto>());  // replaced by the read list
    // Reading is lenient about form: numbers may come in quotes, an unknown key is skipped, a lone
    // string becomes a list of one, and null for a text member gives the word "null".
    FromJson(QByteArray(R"({"text": null, "cislo": "12.5", "cele": 5, "velke": "9000000000",
        "priznak": true, "neznamy": {"x": 1}, "vnoreny": {"code": "A", "id": 3},
        "seznam": [{"code": "1"}, {"code": "2"}], "texty": "jediny"})"),
             v);
    EXPECT_EQ(v.Text, "null");
    EXPECT_DOUBLE_EQ(v.Cislo, 12.5);
    EXPECT_EQ(v.Cele, 5);
    EXPECT_EQ(v.Velke, 9000000000LL);
    EXPECT_TRUE(v.Priznak);
    EXPECT_EQ(v.Vnoreny->Code, "A");
    EXPECT_EQ(v.Vnoreny->Id, 3);
    ASSERT_EQ(v.Seznam.size(), 2u);
    EXPECT_EQ(v.Seznam[1]->Code, "2");
    EXPECT_EQ(v.Texty, QStringList{"jediny"});

    TVzorek t;
    // A number or a boolean read into a text member is kept as its JSON spelling.
    FromJson(QByteArray(R"({"text": 12, "raw": true})"), t);
    EXPECT_EQ(t.Text, "12");
    EXPECT_EQ(t.Raw, "true");
}

TEST(JsonSerializer, MalformedOrMistypedDataGiveClearErrors) {
    EXPECT_TRUE(errorOf("{\"text\": \"a\",\n \"cislo\": }").startsWith("Chybný formát JSON na pozici"));
    EXPECT_TRUE(errorOf("").contains("prázdná"));
    EXPECT_TRUE(errorOf("[1,2]").contains("neobsahují objekt"));
    // The message gives the full path to the value, with list items counted from 0: in [{}, 5] the
    // wrong one is 'seznam[1]'. An int member refuses both a fraction and 3000000000, which is
    // above the 32-bit maximum of 2147483647.
    struct Case {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"cislo": "abc"})", "'cislo'"},
        {R"({"cele": 1.5})", "'cele'"},
        {R"({"cele": 3000000000})", "'cele'"},
        {R"({"priznak": "ano"})", "'priznak'"},
        {R"({"vnoreny": "x"})", "'vnoreny'"},
        {R"({"vnoreny": {"id": "x"}})", "'vnoreny.id'"},
        {R"({"seznam": {}})", "'seznam'"},
        {R"({"seznam": [{}, 5]})", "'seznam[1]'"},
        {R"({"texty": [{}]})", "'texty'"},
    };
    for (const Case& c : cases) EXPECT_TRUE(errorOf(c.json).contains(c.key)) << c.json << errorOf(c.json).toStdString();
}

TEST(JsonSerializer, ConversionMethods) {
    EXPECT_DOUBLE_EQ(TJsonClass::p_ToFloat("12.5"), 12.5);
    // Both the decimal point and the Czech decimal comma are accepted, whatever the locale of the
    // machine.
    EXPECT_DOUBLE_EQ(TJsonClass::p_ToFloat("12,5"), 12.5);
    EXPECT_THROW(TJsonClass::p_ToFloat("dvanáct"), DAerror::EConvertError);
    EXPECT_EQ(TJsonClass::p_ToString(12.5), "12.5");
    EXPECT_EQ(TJsonClass::p_ToString(3.0), "3");
    // A QDateTime made without a time specification is local time, so the offset written depends
    // on the time zone of the machine.
    const QString winter = TJsonClass::p_ToString(QDateTime(QDate(2024, 1, 15), QTime(10, 30)));
    const QString summer = TJsonClass::p_ToString(QDateTime(QDate(2024, 7, 15), QTime(10, 30)));
    EXPECT_TRUE(winter.startsWith("2024-01-15T10:30:00")) << winter.toStdString();
    EXPECT_TRUE(winter.endsWith("+01:00") || winter.endsWith("+02:00"));
    // The offset follows the local daylight-saving time.
    EXPECT_EQ(summer.endsWith("+02:00"), QDateTime(QDate(2024, 7, 15), QTime(10, 30)).isDaylightTime());
}

TEST(JsonValueRoutines, Members) {
    const QJsonObject o = parsed(R"({"n": 42, "s": "ispop", "a": ["x", "y"], "t": 0, "b": true})");
    EXPECT_EQ(uJsonUtils::JsonGetInt(o, "n"), 42);
    // A missing member gives 0 or an empty value, but one of the wrong type raises; a caller
    // cannot tell a missing number from a real 0.
    EXPECT_EQ(uJsonUtils::JsonGetInt(o, "chybi"), 0);
    EXPECT_THROW(uJsonUtils::JsonGetInt(o, "s"), EJsonError);
    EXPECT_EQ(uJsonUtils::JsonGetString(o, "s"), "ispop");
    EXPECT_EQ(uJsonUtils::JsonGetString(o, "chybi"), "");
    EXPECT_THROW(uJsonUtils::JsonGetString(o, "n"), EJsonError);
    EXPECT_EQ(uJsonUtils::JsonGetStringArray(o, "s"), QStringList{"ispop"});
    EXPECT_EQ(uJsonUtils::JsonGetStringArray(o, "a"), QStringList({"x", "y"}));
    EXPECT_TRUE(uJsonUtils::JsonGetStringArray(o, "chybi").isEmpty());
    EXPECT_EQ(uJsonUtils::JsonGetEpochDate(o, "t"), QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
    // The seconds are added to midnight of 1 January 1970 in local time, with no shift from UTC:
    // 42 gives 00:00:42 on the local clock in any zone.
    EXPECT_EQ(uJsonUtils::JsonGetEpochDate(o, "n"), QDateTime(QDate(1970, 1, 1), QTime(0, 0, 42)));
    const QDateTime utc(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(uJsonUtils::UtcToLocalTime(utc).toUTC(), utc);
}

TEST(IspopRest, NewFilterWritesItsNestedObjectsAndNoList) {
    THlaseniWorkflowFilterDto f;
    f.Limit = 100;
    f.Offset = 0;
    // A new filter already owns its nested objects, so each goes out as {}, while the sorting list
    // is empty and its key is absent.
    const QJsonObject j = parsed(ToJson(f));
    const QStringList nested = {"documentDataFilter", "hlaseniMetadataFilter",
                                "incomingDateSpravniRadInterval", "incomingDateSystemInterval",
                                "lastModTimeInterval", "ohlasovatelFilterAttributes",
                                "provozovnaFilterAttributes", "zpracovatelFilter"};
    QStringList expected = nested;
    expected << "limit" << "offset";
    // QJsonObject returns its keys sorted, so the expected names must be sorted before the two
    // lists are compared.
    expected.sort();
    EXPECT_EQ(j.keys(), expected);
    EXPECT_EQ(j.value("limit").toDouble(), 100);
    EXPECT_EQ(j.value("offset").toDouble(), 0);
    for (const QString& k : nested) EXPECT_EQ(j.value(k).toObject(), QJsonObject()) << k.toStdString();

    TSortingCriterion s;
    s.Criterion = "lastModTime";
    EXPECT_EQ(ToJson(s), R"({"criterion":"lastModTime"})");
    // The member IcpLike is written under the key "ascending": the key comes from the field table
    // and need not resemble the member's name.
    s.IcpLike = true;
    EXPECT_EQ(ToJson(s), R"({"ascending":true,"criterion":"lastModTime"})");
    auto c = std::make_unique<TSortingCriterion>();
    c->Criterion = "x";
    f.SortingCriteriaList.push_back(std::move(c));
    EXPECT_EQ(parsed(ToJson(f)).value("sortingCriteria").toArray().size(), 1);

    THlaseniWorkflowTransitionDataDto t;  // its workflow id starts at 0, not "not set"
    // The default of -1 tells a key that is missing from one that is written with 0.
    EXPECT_EQ(parsed(ToJson(t)).value("workflowId").toDouble(-1), 0);
}

TEST(IspopRest, UliceCpCoObec) {
    struct Case {
        const char *ulice, *domovni, *popisne, *evidencni, *orientacni, *obec, *expected;
    } cases[] = {
        {"Dlouhá", "", "12", "", "3a", "Praha", "Dlouhá 12/3a, Praha"},
        {"Dlouhá", "", "", "", "3a", "Praha", "Dlouhá 3a, Praha"},
        {" Dlouhá ", "7", "12", "", "", "", "Dlouhá 7"},
        {"", "", "", "E5", "", "Lhota", "E5, Lhota"},
        {"", "", "", "", "", "Lhota", ", Lhota"},
    };
    // The house number is chosen in order: domovni 7 wins over popisne 12, and evidencni serves
    // when the others are empty. An orientacni number follows after a slash, or stands alone. The
    // comma belongs to the town, so a town by itself still gives ", Lhota", and without a town
    // there is none.
    for (const Case& c : cases) {
        TAddressDto a;
        a.Ulice = c.ulice;
        a.CisloDomovni = c.domovni;
        a.CisloPopisne = c.popisne;
        a.CisloEvidencni = c.evidencni;
        a.CisloOrientacni = c.orientacni;
        a.Obec = c.obec;
        EXPECT_EQ(a.UliceCpCoObec(), QString::fromUtf8(c.expected)) << c.expected;
    }
}

TEST(IspopRest, ReadsWorkflowAnswers) {
    // The service answers with a bare array, which FromJson refuses because it wants an object;
    // the given key wraps the array so that the root's list can be read.
    THlaseniWorkflowRootDto root;
    FromJsonWrapped(QByteArray(R"([{"hlaseniWorkflowId": 15, "currentWorkflowState": {"stateType":
        {"code": "PODANO"}}, "hlaseniMetadata": {"reportingYear": 2023, "subjectAddress": {"ulice":
        "Dlouhá", "cisloPopisne": "12", "obec": "Praha"}}, "ohlasovatel": {"valid": true, "ico":
        "00006947"}}, {"hlaseniWorkflowId": 16, "currentPoplatkoveSubflowState": {"stateType":
        {"code": "ZAPLACENO"}}, "currentBezpoplatkoveSubflowState": null}])"),
                    "hlaseniWorkflowRoot", root);
    ASSERT_EQ(root.HlaseniWorkflowRootList.size(), 2u);
    const THlaseniWorkflowDto& w = *root.HlaseniWorkflowRootList[0];
    EXPECT_EQ(w.HlaseniWorkflowId, 15);
    EXPECT_EQ(w.CurrentWorkflowState->StateType->Code, "PODANO");
    EXPECT_EQ(w.HlaseniMetadata->ReportingYear, 2023);
    EXPECT_EQ(w.HlaseniMetadata->SubjectAddress->UliceCpCoObec(), "Dlouhá 12, Praha");
    EXPECT_TRUE(w.Ohlasovatel->Valid);
    // No subflow state in the answer: the empty state type of the bezpoplatkové state.
    ASSERT_NE(w.GetStavHlaseni(), nullptr);
    EXPECT_EQ(w.GetStavHlaseni(), w.CurrentBezpoplatkoveSubflowState->StateType.get());
    EXPECT_TRUE(w.GetStavHlaseni()->Code.isEmpty());
    // The answer has no such member, so the number keeps NaN. NaN is unequal even to itself, hence
    // isnan and not a comparison.
    EXPECT_TRUE(std::isnan(w.DocumentData->AttachmentCount));
    // A null subflow member keeps the created object; the next one is taken by order.
    EXPECT_EQ(root.HlaseniWorkflowRootList[1]->GetFirstSubflowState(),
              root.HlaseniWorkflowRootList[1]->CurrentBezpoplatkoveSubflowState.get());
    // The bezpoplatkové state is taken first as long as its object exists, even an empty one. Only
    // after this reset does the search reach the state that came with "ZAPLACENO".
    root.HlaseniWorkflowRootList[1]->CurrentBezpoplatkoveSubflowState.reset();
    EXPECT_EQ(root.HlaseniWorkflowRootList[1]->GetStavHlaseni()->Code, "ZAPLACENO");

    THlaseniWorkflowRootDto empty;
    // A blank answer counts as no records and leaves the list empty, whereas FromJson reports an
    // error for empty text.
    FromJsonWrapped(QByteArray("  "), "hlaseniWorkflowRoot", empty);
    EXPECT_TRUE(empty.HlaseniWorkflowRootList.empty());

    TLegalSubjectDto subj;
    EXPECT_FALSE(parsed(ToJson(subj)).contains("isdsNames"));
    // The key of this class is "Id" with a capital, unlike the "id" of TCatalogDto; both spellings
    // have to stay as they are in their tables.
    FromJson(QByteArray(R"({"Id": 5, "isdsNames": ["a", "b"], "subjectRoleTypes": [{"code": "R"}]})"), subj);
    EXPECT_EQ(subj.Id, 5);
    EXPECT_EQ(subj.IsdsNamesList, QStringList({"a", "b"}));
    ASSERT_EQ(subj.SubjectRoleTypesList.size(), 1u);

    THlaseniValidationResultDto vr;
    FromJson(QByteArray(R"({"validationStatus": "ERROR", "validationErrors": [{"message": "Chyba",
        "severity": {"code": "E"}}]})"), vr);
    ASSERT_EQ(vr.ValidationErrorList.size(), 1u);
    EXPECT_EQ(vr.ValidationErrorList[0]->_Message, "Chyba");
    EXPECT_EQ(vr.ValidationErrorList[0]->Severity->Code, "E");
}

TEST(IspopRest, Settings) {
    IspopUseRest = true;
    // 0 counts as a valid value here and -1 as not set, so a test for non-zero would be wrong.
    IspopIco = 0;
    IspopRestUrl = "https://ispop.example.cz/rest";
    EXPECT_TRUE(IspopRestReady());
    IspopIco = -1;
    EXPECT_FALSE(IspopRestReady());
    IspopIco = 1;
    IspopRestUrl.clear();
    EXPECT_FALSE(IspopRestReady());
    // The address is filled again and IspopIco is still 1, so the last false can come only from
    // the switch.
    IspopRestUrl = "x";
    IspopUseRest = false;
    EXPECT_FALSE(IspopRestReady());
}

#include "uStavKontrolJson.h"

TEST(JsonSerializer, CheckStateDateTimes) {
    using uStavKontrolJson::TJsonClass;
    // All four spellings mean one instant: 09:05 at +01:00 is 08:05 UTC, and a text without an
    // offset is taken as UTC, not as local time. The class is the one from uStavKontrolJson, which
    // the using line above puts before its namesake.
    const QDateTime expected(QDate(2024, 3, 7), QTime(8, 5), Qt::UTC);
    EXPECT_EQ(TJsonClass::p_ToDateTime("2024-03-07T09:05:00+01:00"), expected);
    EXPECT_EQ(TJsonClass::p_ToDateTime("2024-03-07T09:05:00.000+01:00"), expected);
    EXPECT_EQ(TJsonClass::p_ToDateTime("2024-03-07T08:05:00Z"), expected);
    EXPECT_EQ(TJsonClass::p_ToDateTime("2024-03-07T08:05:00"), expected);
    // Equality of QDateTime compares instants only, so the time specification needs a check of its
    // own.
    EXPECT_EQ(TJsonClass::p_ToDateTime("2024-03-07T08:05:00").timeSpec(), Qt::UTC);
    EXPECT_THROW(TJsonClass::p_ToDateTime("null"), DAerror::EConvertError);
    EXPECT_DOUBLE_EQ(TJsonClass::p_ToFloat("1.5"), 1.5);
}

#include "TestDatabase.h"

TEST(QueryFieldRoutines, MissingAndNullFields) {
    db::testing::TestDatabase t("CREATE TABLE T (A VARCHAR(10), B INTEGER, C TIMESTAMP);"
                                "INSERT INTO T VALUES ('text', 42, '2024-03-07 09:05:00');"
                                "INSERT INTO T VALUES (NULL, NULL, NULL)");
    db::Transaction tr(&t.db());
    tr.start();
    db::Query q(&tr);
    // The ordering puts the filled row first and the row of NULLs second, which the reads below
    // depend on.
    q.setSql("SELECT A, B, C FROM T ORDER BY B DESC NULLS LAST");
    q.execQuery();
    EXPECT_EQ(uJsonUtils::QryFieldAsString(q, "A"), "text");
    // A column that is not in the result gives an empty value and no exception; the lower-case "b"
    // below shows that case does not matter in names.
    EXPECT_EQ(uJsonUtils::QryFieldAsString(q, "NENI"), "");
    EXPECT_EQ(uJsonUtils::QryFieldAsInteger(q, "b"), 42);
    // The database stores no zone with the time, so the value is read in the zone agreed for
    // stored times.
    EXPECT_EQ(uJsonUtils::QryFieldAsDateTime(q, "C"), QDateTime(QDate(2024, 3, 7), QTime(9, 5), db::storedTimeZone()));
    // The query already stands on its first row after execQuery, so one step reaches the row of
    // NULLs.
    q.next();
    EXPECT_EQ(uJsonUtils::QryFieldAsString(q, "A"), "");
    // NULL, a missing column and a stored 0 all read as 0; code that must tell them apart cannot
    // use this routine.
    EXPECT_EQ(uJsonUtils::QryFieldAsInteger(q, "B"), 0);
    EXPECT_EQ(uJsonUtils::QryFieldAsInteger(q, "NENI"), 0);
    EXPECT_FALSE(uJsonUtils::QryFieldAsDateTime(q, "C").isValid());
}

// What the parser would build is counted first: an answer nested past the bound, or with
// more arrays and objects that hold something than its length allows, is refused in
// Czech; empty ones, and brackets inside strings (escaped quotes too), cost nothing.
TEST(JsonSerializer, AnAnswerThatWouldCostFarMoreThanItsTextIsRefused) {
    // For depth 3 this gives [[[0]]]; the 0 makes the innermost array count as one that holds
    // something.
    const auto nested = [](int depth) { return QByteArray(depth, '[') + "0" + QByteArray(depth, ']'); };
    // For n = 2 this gives [[0],[0],0]: 3 arrays that hold something in 4 x 2 + 3 = 11 bytes. The
    // closing 0 avoids a trailing comma.
    const auto many = [](qsizetype n) {
        QByteArray x = "[";
        for (qsizetype i = 0; i < n; ++i) x += "[0],";
        return x + "0]";
    };
    // n + 1 arrays that hold something (the outer one too) in 4n + 3 bytes: past the
    // 8192 + (4n + 3) / 7 allowed from n = 19114 on.
    const struct {
        const char* name;
        QByteArray text;
        const char* refusal;  // nullptr: read
    } cases[] = {
        {"at the depth", nested(MaxJsonDepth), nullptr},
        {"past the depth", nested(MaxJsonDepth + 1), "vnořena hlouběji než do 64 úrovní (pozice 65)"},
        {"brackets in strings", "[\"" + QByteArray(100000, '[') + "\\\"[[[\",{\"a\":\"{{{\"}]", nullptr},
        {"empty containers", "[" + QByteArray("[],{},").repeated(100000) + "0]", nullptr},
        {"holding containers within the limit", many(19113), nullptr},
        {"holding containers past the limit", many(19114), "příliš mnoho neprázdných polí a objektů"},
    };
    // The depth is refused at the first bracket beyond the bound: 64 are allowed, so position 65,
    // counted from 1, appears in the message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const QJsonValue v = ParseJson(c.text);
            // Getting this far means that the text was read, which is a failure for rows that name
            // a refusal.
            EXPECT_EQ(c.refusal, nullptr) << "read";
            EXPECT_TRUE(v.isArray());
        } catch (const EJsonError& e) {
            // ASSERT stops here when a text that should be read was refused, since there is then
            // no expected wording for the next check to look for.
            ASSERT_NE(c.refusal, nullptr) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.refusal))) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Data JSON"))) << e.message().toStdString();
        }
    }
}
