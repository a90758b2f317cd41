/*
 * Checks how reports received from the portal become rows of the import dataset, and how sorting,
 * subject texts and error messages around it behave. importDataSet() builds the table in memory; a
 * test appends a row, lets TIspopImport fill it, posts it and reads the columns back. SOAP entries
 * are filled in directly, REST reports are read from JSON by workflow(). A local server is started
 * just for the ZUZU2 state. There is no fixture, so a test that changes a process-wide switch or
 * hook saves it and puts it back itself.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "DAerror.h"
#include "Db.h"
#include "HttpClasses.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "TestCa.h"
#include "uDAIspop.h"
#include "uIspop2RestDef.h"
#include "uIspopToken.h"
#include "uZUZU2.h"

using namespace uDAIspop;
using uIspop2RestDef::THlaseniWorkflowDto;
using uIspopSoap::HlaseniListEntryTyp;

namespace {

// The import dataset with the columns the rows write (ROK a number, DATUM a date).
std::unique_ptr<db::DataSet> importDataSet(bool pZuzu2 = false) {
    // The order of the fields matters: SortingAlternates fills rows by position, with the 15 text
    // columns first and ROK as the 16th.
    auto ds = std::make_unique<db::DataSet>();
    for (const char* f : {"IC", "NAZEV", "ADRESA", "EVIDCIS", "KRAJ", "ORP", "PROVISPOPID", "PROVOZ", "TYPDOK",
                          "RADNEDOPLNENE", "STAV", "CISLODOKUMENTU", "PREDMET", "ZUJ_KOD", "cAdresaProvozovatele"})
        ds->addField(QString::fromLatin1(f), db::FieldType::VarChar, 200);
    ds->addField("ROK", db::FieldType::Integer);
    ds->addField("DATUM", db::FieldType::Timestamp);
    ds->addField("PROCESSID", db::FieldType::BigInt);
    // These two columns are what makes the header reading ask ZUZU2 at all; without them no
    // request is sent.
    if (pZuzu2) {
        ds->addField("STAV_ZUZU2", db::FieldType::VarChar, 50);
        ds->addField("DATUM_SCHVALENI_ZUZU2", db::FieldType::VarChar, 50);
    }
    ds->createDataSet();
    return ds;
}

// A null field reads as empty text here, so tests that care about the difference call isNull() on
// the value.
QString s(const db::DataSet& ds, const char* f) { return ds.value(QString::fromLatin1(f)).toString(); }

uIspopSoap::SubjektTyp subjekt(const QString& id, const uIspopSoap::AdresaTyp& a) { return {id, "Firma", a}; }

// One SOAP entry written into a new row.
std::unique_ptr<db::DataSet> soapRow(const HlaseniListEntryTyp& e) {
    // InsertRecord writes into the current row without opening or posting it, so the append before
    // it and the post after it belong to the caller.
    auto ds = importDataSet();
    ds->append();
    TIspopImport::InsertRecord(*ds, e);
    ds->post();
    return ds;
}

}  // namespace

TEST(IspopRows, SoapEntryAddressesAndEstablishment) {
    // ADRESA is trimmed and leaves out what is missing, with a comma before the town. The second
    // address joins the same parts without a comma and keeps the spaces, so a lone town gives "
    // Brno". An establishment "0" is shown as "Sídlo", an empty one stays empty, another is kept
    // as it is.
    struct Pripad {
        uIspopSoap::AdresaTyp adresa;
        QString provozovna;
        const char* adresaText;
        const char* adresaOhlasovatele;
        const char* provoz;
    } pripady[] = {
        {{"Dlouhá", "12", "3", "Brno"}, "0", "Dlouhá 12/3, Brno", "Dlouhá 12/3 Brno", "Sídlo"},
        {{"", "", "", "Brno"}, "", "Brno", " Brno", ""},
        {{" Krátká ", "7", "", ""}, "P-17", "Krátká 7", " Krátká  7 ", "P-17"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.adresaText);
        HlaseniListEntryTyp e;
        e.ohlasovatel = subjekt("ID_1", p.adresa);
        e.provozovna = subjekt(p.provozovna, p.adresa);
        const auto ds = soapRow(e);
        EXPECT_EQ(s(*ds, "ADRESA"), QString::fromUtf8(p.adresaText));
        EXPECT_EQ(s(*ds, "cAdresaProvozovatele"), QString::fromUtf8(p.adresaOhlasovatele));
        EXPECT_EQ(s(*ds, "PROVOZ"), QString::fromUtf8(p.provoz));
        EXPECT_EQ(s(*ds, "PROVISPOPID"), QString::fromUtf8(p.provoz));
        // The IC column takes the subject's identifier as it came, even when it is not a number.
        EXPECT_EQ(s(*ds, "IC"), "ID_1");
    }
}

TEST(IspopRows, SoapEntryStatesDatesAndNumbers) {
    // The two dates differ, so the value in DATUM shows which one was chosen. In the cases below,
    // the reception date is taken for the state JE_ZPRACOVANO_SYSTEMEM and the filing date for the
    // others.
    const QDateTime podani(QDate(2024, 2, 10), QTime(8, 0), QTimeZone::utc());
    const QDateTime prijeti(QDate(2024, 2, 1), QTime(9, 0), QTimeZone::utc());
    // A document waiting for authorisation decides the text by itself, whatever the processing
    // entry says. For VYRIZENO_END_STATE the first entry decides: known states are translated,
    // ZNEPLATNENO passes through unchanged, and no entry at all gives an empty text.
    struct Pripad {
        const char* stavDokumentu;
        const char* prvniStav;  // nullptr: no processing entry
        const char* stav;
        bool datumPrijeti;
    } pripady[] = {
        {"CEKA_NA_AUTORIZACI", "OVERENO_END_STATE", "Čeká na autorizaci", false},
        {"VYRIZENO_END_STATE", "ODLOZENO", "Vyřízeno - odloženo", false},
        {"JE_ZPRACOVANO_SYSTEMEM", "SUBFLOW_NENI_ZPRACOVATELNE", "Nezpracovatelné", true},
        {"VYRIZENO_END_STATE", "OVERENO_END_STATE", "Vyřízeno - ověřeno", false},
        {"VYRIZENO_END_STATE", "NEOVERITELNE_END_STATE", "Vyřízeno - zamítnuto", false},
        {"VYRIZENO_END_STATE", "CEKA_NA_OVERENI", "Čeká na vyřízení", false},
        {"VYRIZENO_END_STATE", "CEKA_NA_AUTORIZACI", "CEKA_NA_AUTORIZACI", false},
        {"VYRIZENO_END_STATE", "ZNEPLATNENO", "ZNEPLATNENO", false},
        {"VYRIZENO_END_STATE", nullptr, "", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.stav);
        HlaseniListEntryTyp e;
        e.stavDokumentu = p.stavDokumentu;
        if (p.prvniStav) e.procesZpracovaniSeznam.push_back({"987", p.prvniStav});
        e.datumPodaniSpravniRad = podani;
        e.datumPrijetiSpravniRad = prijeti;
        e.ohlasovanyRok = "2023";
        e.radneDoplnene = "DOPLNENE";
        e.predmet = "2023 / 12345678 / 554782 / P1";
        e.predmetUi = "Hlášení 2023";
        const auto ds = soapRow(e);
        EXPECT_EQ(s(*ds, "STAV"), QString::fromUtf8(p.stav));
        // Compared in UTC, so the result does not depend on the time zone of the machine.
        EXPECT_EQ(ds->value("DATUM").toDateTime().toUTC(), p.datumPrijeti ? prijeti : podani);
        EXPECT_EQ(ds->value("ROK").toInt(), 2023);
        EXPECT_EQ(s(*ds, "RADNEDOPLNENE"), QStringLiteral("Doplněné"));
        // The code is the third part of predmet, "2023 / 12345678 / 554782 / P1", while the
        // PREDMET column shows the text from predmetUi.
        EXPECT_EQ(s(*ds, "ZUJ_KOD"), "554782");
        EXPECT_EQ(s(*ds, "PREDMET"), QStringLiteral("Hlášení 2023"));
        // The entry's "987" is stored as a number; without an entry the column reads as 0.
        EXPECT_EQ(ds->value("PROCESSID").toLongLong(), p.prvniStav ? 987 : 0);
    }
    // A year that is no number gives 0; a process id that does not fit leaves its column.
    HlaseniListEntryTyp e;
    e.ohlasovanyRok = "neznámý";
    e.procesZpracovaniSeznam.push_back({"x1", "ODLOZENO"});
    const auto ds = soapRow(e);
    EXPECT_EQ(ds->value("ROK").toInt(), 0);
    // "x1" is not a number, so the column stays null and the rest of the row is still written.
    EXPECT_TRUE(ds->value("PROCESSID").isNull());
    EXPECT_TRUE(ds->value("DATUM").isNull());
}

namespace {

// Reads the JSON with the client's own serializer. Where the result is passed on directly as
// *workflow(...), the object lives to the end of that statement, long enough for the call.
std::unique_ptr<THlaseniWorkflowDto> workflow(const QByteArray& json) {
    auto w = std::make_unique<THlaseniWorkflowDto>();
    clJsonSerializerBase::FromJson(json, *w);
    return w;
}

}  // namespace

TEST(IspopRows, RestReportHeaderAndRow) {
    const bool savedRest = uIspop2RestDef::IspopUseRest;
    uIspop2RestDef::IspopUseRest = true;
    // The report has gaps on purpose: no ico, no street, fractions in whole-number fields and a
    // date that can't be read. The reporter's address differs from the subject's, so a mix-up
    // would show.
    const auto w = workflow(R"({
        "ohlasovatel": {"ico": "", "ispopId": "ID_77", "name": "Obec Lhota"},
        "hlaseniMetadata": {"reportingYear": 2022.6, "subject": "2023 / 4567 / 554782 / P1",
            "subjectAddress": {"obec": "Lhota", "cisloPopisne": "5", "obecKod": "554782"},
            "ohlasovatelAddress": {"ulice": "Jiná", "obec": "Jinde"},
            "suplementingType": {"label": "Řádné"}},
        "documentData": {"evidencniCislo": "E-1", "documentType": {"code": "F_ODP_PROD"},
                         "documentSequenceNumber": "D-9"},
        "currentBezpoplatkoveSubflowState": {"stateId": 41.4, "verifier": {"ico": "231401"},
                                             "stateType": {"label": "Ověřeno"}},
        "currentWorkflowState": {"stateType": {"code": "VYRIZENO_END_STATE", "label": "Vyřízeno"}},
        "provozovna": {"icp": "0"},
        "authDateSpravniRad": "2024-03-07T09:05:00+01:00",
        "incomingDateSpravniRad": "2024-01-01T00:00:00Z",
        "lastModTime": "nedatum"})");
    auto ds = importDataSet();
    const TIspopHlaseniHeader h = TIspopImport::GetHlaseniHeaderModel(*ds, *w, QString());
    // The subject's address is used, not the reporter's. With no street the town stands in its
    // place before the house number, hence "Lhota 5, Lhota".
    EXPECT_EQ(h.Adresa, "Lhota 5, Lhota");
    // The ico is empty, so the portal's own identifier takes its place.
    EXPECT_EQ(h.Ico, "ID_77");
    // 2022.6 comes out as 2023 and the state id 41.4 below as 41, both in line with rounding to
    // the nearest whole number.
    EXPECT_EQ(h.Rok, 2023);
    // Region and ORP both come from the verifier's ico, 231401.
    EXPECT_EQ(h.Kraj, "CZ020");
    EXPECT_EQ(h.OrpKod, "2101");
    EXPECT_EQ(h.Provoz, QStringLiteral("Sídlo"));
    // The authorisation date wins over the incoming one; 09:05 at +01:00 is 08:05 in UTC.
    EXPECT_EQ(h.Datum, QDateTime(QDate(2024, 3, 7), QTime(8, 5), QTimeZone::utc()));
    // An unreadable date gives an invalid value and doesn't stop the reading of the report.
    EXPECT_FALSE(h.IspopPosledniZmena.isValid());
    EXPECT_EQ(h.ProcessId, 41);
    EXPECT_EQ(h.ZujKod, "554782");
    EXPECT_EQ(h.CisloDokumentu, "D-9");

    ds->append();
    TIspopImport::InsertRecordRest(*ds, *w, QString());
    ds->post();
    // The state joins two labels, that of the whole workflow and that of the subflow.
    EXPECT_EQ(s(*ds, "STAV"), QStringLiteral("Vyřízeno - Ověřeno"));
    EXPECT_EQ(s(*ds, "KRAJ"), "CZ020");
    EXPECT_EQ(s(*ds, "ORP"), "2101");
    EXPECT_EQ(s(*ds, "cAdresaProvozovatele"), "Lhota 5, Lhota");
    EXPECT_EQ(ds->value("ROK").toInt(), 2023);

    // A regional office's verifier gives the region only; the REST switch off neither.
    uIspop2RestDef::IspopUseRest = true;
    TIspopHlaseniHeader kraj = TIspopImport::GetHlaseniHeaderModel(
        *ds, *workflow(R"({"currentBezpoplatkoveSubflowState": {"verifier": {"ico": "70891095"}}})"), QString());
    EXPECT_EQ(kraj.Kraj, "CZ020");
    EXPECT_EQ(kraj.OrpKod, "");
    uIspop2RestDef::IspopUseRest = false;
    kraj = TIspopImport::GetHlaseniHeaderModel(
        *ds, *workflow(R"({"currentBezpoplatkoveSubflowState": {"verifier": {"ico": "70891095"}}})"), QString());
    EXPECT_EQ(kraj.Kraj, "");
    uIspop2RestDef::IspopUseRest = savedRest;
}

TEST(IspopRows, StateTextOfTheSubflow) {
    // The subflow's state adds an ending to the document's state. The comparison ignores case and
    // white space, so a no-break space or a line break inside "k doplnění / doplněno" makes no
    // difference. "k doplnění" alone is not that state and adds nothing.
    struct Pripad {
        const char* stavHlaseni;
        const char* stav;
    } pripady[] = {{"Ověřeno", "Vyřízeno - Ověřeno"},
                   {"neověřeno", "Vyřízeno - Ověřeno"},
                   {"K Doplnění / doplněno", "Vyřízeno - Zamítnuto"},
                   {"k\u00a0doplnění/\r\nDOPLNĚNO", "Vyřízeno - Zamítnuto"},
                   {"k doplnění", "Vyřízeno"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.stavHlaseni);
        TIspopHlaseniHeader h;
        h.StavDokumentu = QStringLiteral("Vyřízeno");
        h.StavHlaseni = QString::fromUtf8(p.stavHlaseni);
        auto ds = importDataSet();
        ds->append();
        TIspopImport::HlaseniHeaderModelToClientDataset(h, *ds);
        EXPECT_EQ(s(*ds, "STAV"), QString::fromUtf8(p.stav));
        // Drops the unposted row; reading its fields while it is being edited is enough here.
        ds->cancel();
    }
}

namespace {
net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}
}  // namespace

TEST(IspopRows, Zuzu2StateOfTheReport) {
    const auto saved = HttpClasses::HttpSettings();
    HttpClasses::HttpSettings().CaPem = ca().certificatePem();
    const auto savedSource = uZUZU2::Zuzu2TokenSource();
    // Replaces the login with a fixed token, which the server should then receive as "Bearer tok".
    uZUZU2::Zuzu2TokenSource() = [](QString& t) {
        t = "tok";
        return true;
    };
    net::testing::HttpServer srv(net::testing::HttpServer::Options::https(ca()));
    srv.setHandler([](const net::testing::ServerRequest& rq) {
        // E1 is a known state with a date. E2 starts with a small letter, so it isn't translated,
        // and its date is the word "null", which counts as none. E3 has no date at all, and E4 is
        // not found.
        net::testing::ServerResponse r;
        if (rq.target == "/z/Hlaseni/E1")
            r.body = R"({"stav":"KOvereni","datumSchvaleniListu4KU":"2024-05-02T10:00:00Z"})";
        else if (rq.target == "/z/Hlaseni/E2")
            r.body = R"({"stav":"kOvereni","datumSchvaleniListu4KU":"null"})";
        else if (rq.target == "/z/Hlaseni/E3")
            r.body = R"({"stav":"Overeno"})";
        else
            r.status = 404;
        return r;
    });
    const QString url = QString::fromStdString(srv.url("/z"));
    // The list of errors is shared by the whole process, so entries left from before would spoil
    // the count at the end.
    Zuzu2ChybyList().clear();
    auto ds = importDataSet(true);
    struct Pripad {
        const char* evid;
        const char* stav;
        bool datum;
    } pripady[] = {{"E1", "K ověření", true}, {"E2", "kOvereni", false}, {"E3", "Ověřeno", false}, {"E4", "", false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.evid);
        const auto w = workflow(QStringLiteral(R"({"documentData": {"evidencniCislo": "%1"}})").arg(p.evid).toUtf8());
        ds->append();
        // The failure for E4 must not throw: the row is still written with an empty state, and the
        // error goes to the list.
        TIspopImport::InsertRecordRest(*ds, *w, url);
        ds->post();
        EXPECT_EQ(s(*ds, "STAV_ZUZU2"), QString::fromUtf8(p.stav));
        EXPECT_EQ(s(*ds, "DATUM_SCHVALENI_ZUZU2").isEmpty(), !p.datum);
    }
    ASSERT_EQ(Zuzu2ChybyList().size(), 1);
    EXPECT_EQ(Zuzu2ChybyList()[0], QStringLiteral("E.Č.: E4: Nenalezeno."));
    EXPECT_EQ(srv.requests().at(0).header("Authorization"), "Bearer tok");
    // A dataset without the ZUZU2 columns asks nothing.
    srv.clearRequests();
    auto bez = importDataSet(false);
    TIspopImport::GetHlaseniHeaderModel(*bez, *workflow(R"({"documentData": {"evidencniCislo": "E1"}})"), url);
    EXPECT_TRUE(srv.requests().empty());
    uZUZU2::Zuzu2TokenSource() = savedSource;
    HttpClasses::HttpSettings() = saved;
}

TEST(IspopRows, AppendingStopsAtAFailingRowAndKeepsThePostedOnes) {
    std::vector<HlaseniListEntryTyp> list(3);
    list[0].evidencniCislo = "1";
    list[1].evidencniCislo = "2";
    list[2].evidencniCislo = "3";
    auto ds = importDataSet();
    int volani = 0;
    // Fails on the second of three rows, so there is one row before the failure and one after it.
    const TSoapRowHandler handler = [&volani](db::DataSet& d, const HlaseniListEntryTyp& e) {
        if (++volani == 2) throw DAerror::Exception("vadný řádek");
        TIspopImport::InsertRecord(d, e);
    };
    EXPECT_THROW(TIspopImport::AddHlaseni(ds.get(), &list, handler), DAerror::Exception);
    // The first row stays posted, the failing one is withdrawn and the third is not tried. The
    // dataset must also be back in browsing with its controls enabled, or a grid bound to it would
    // stay frozen.
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->state(), db::DataSetState::Browse);
    EXPECT_FALSE(ds->controlsDisabled());
    // A missing list or an empty handler adds nothing and raises nothing.
    TIspopImport::AddHlaseni(ds.get(), nullptr, handler);
    TIspopImport::AddHlaseni(ds.get(), &list, TSoapRowHandler());
    EXPECT_EQ(ds->recordCount(), 1);
    TIspopImport::ResetDataset(*ds);
    EXPECT_EQ(ds->recordCount(), 0);
    // Emptying leaves the dataset open, ready for the next rows.
    EXPECT_TRUE(ds->active());
}

TEST(IspopRows, SortingAlternates) {
    auto ds = importDataSet();
    // Values go in by position, 15 texts and then the year. The years are out of order, so neither
    // direction matches the order of entry.
    for (int rok : {2021, 2023, 2022}) ds->appendRecord({"a", "b", "c", "d", "", "", "", "", "", "", "", "", "", "", "", rok});
    const auto roky = [&ds] {
        QList<int> r;
        // Walks the rows in the order of the index currently set, which is what the test compares.
        for (ds->first(); !ds->eof(); ds->next()) r << ds->value("ROK").toInt();
        return r;
    };
    ASSERT_TRUE(TIspopImport::SortClientDataSet(ds.get(), "ROK"));
    EXPECT_EQ(ds->indexName(), "ROK__IdxA");
    EXPECT_EQ(roky(), QList<int>({2021, 2022, 2023}));
    // Sorting again by the same column turns the direction; the ending of the index name, A or D,
    // remembers which one is in force.
    ASSERT_TRUE(TIspopImport::SortClientDataSet(ds.get(), "ROK"));
    EXPECT_EQ(ds->indexName(), "ROK__IdxD");
    EXPECT_EQ(roky(), QList<int>({2023, 2022, 2021}));
    ASSERT_TRUE(TIspopImport::SortClientDataSet(ds.get(), "ROK"));
    EXPECT_EQ(ds->indexName(), "ROK__IdxA");
    // An unknown column or a missing dataset is answered with false, not an exception.
    EXPECT_FALSE(TIspopImport::SortClientDataSet(ds.get(), "NENI"));
    EXPECT_FALSE(TIspopImport::SortClientDataSet(nullptr, "ROK"));
}

TEST(IspopRows, SubjectTextAndEnumerations) {
    // Takes the third part between the slashes; a subject with fewer parts gives an empty text.
    EXPECT_EQ(TIspopImport::GetZujFromPredmet("2023 / 12345678 / 554782 / Provozovna", nullptr), "554782");
    EXPECT_EQ(TIspopImport::GetZujFromPredmet("2023 / 12345678", nullptr), "");
    EXPECT_EQ(TIspopImport::GetZujFromPredmet("", nullptr), "");
    // Spaces around the last part and the case of its letters do not matter, but the number must
    // match whole: "List 44" is not list 4.
    EXPECT_TRUE(TIspopImport::PredmetObsahujeList4("2023/1/2/ list 4 "));
    EXPECT_FALSE(TIspopImport::PredmetObsahujeList4("2023/1/List 44"));
    EXPECT_FALSE(TIspopImport::PredmetObsahujeList4(""));

    TIspopHlaseniHeader h;
    h.Predmet = "2023 / 4567 / 554782 / P1";
    int rok = -1;
    QString ico, zuj, provoz;
    EXPECT_TRUE(h.UdajeFromPredmet(rok, ico, zuj, provoz));
    EXPECT_EQ(rok, 2023);
    // The number is filled up with zeros from the left to eight digits: 4567 becomes 00004567.
    EXPECT_EQ(ico, "00004567");
    EXPECT_EQ(zuj, "554782");
    EXPECT_EQ(provoz, "P1");
    EXPECT_EQ(h.ZujFromPredmet(), "554782");
    // Four parts are not enough by themselves: a year of 0 is refused here and a number with
    // letters below.
    h.Predmet = "0 / 1 / 2 / 3";
    EXPECT_FALSE(h.UdajeFromPredmet(rok, ico, zuj, provoz));
    h.Predmet = "2023 / x / 2 / 3";
    EXPECT_FALSE(h.UdajeFromPredmet(rok, ico, zuj, provoz));
    h.Predmet = "2023/4567/554782/P1";  // the reading needs " / "
    EXPECT_FALSE(h.UdajeFromPredmet(rok, ico, zuj, provoz));

    // The numbers are positions in the list of names, so a change in the order of the names would
    // show here.
    EXPECT_EQ(TIspopImport::StrToStavHlaseni("CEKA_NA_AUTORIZACI"), 14);
    EXPECT_EQ(TIspopImport::StrToStavHlaseni("PARENT_ZNEPLATNENO"), 21);
    EXPECT_EQ(TIspopImport::StrToStavHlaseni("INICIALIZOVANO"), -1);  // past the document states
    EXPECT_EQ(TIspopImport::StrToTypDokumentu("F_VOD_38_4"), 32);
    EXPECT_EQ(TIspopImport::StrToTypDokumentu("f_irz"), -1);
}

TEST(IspopRows, ErrorTexts) {
    const QString spatne = QStringLiteral("Pravděpodobně jste chybně zadali přihlašovací jméno nebo heslo v parametrech programu.");
    struct Pripad {
        // Throws for real, so the code under test gets the exception by its base class but with
        // its true type, as it would in a catch block.
        std::function<void()> vyhod;
        QString text;
        bool udaje;
        bool info;  // the outage window (its headless box)
    } pripady[] = {
        {[] { throw ESOAPHTTPException("Chyba HTTP (401) Unauthorized", 401); }, spatne, true, false},
        {[] { throw DAerror::Exception("Server side error"); }, "HTTP 500 - Chyba na straně serveru.", false, false},
        {[] { throw EIspopZpracovaniErrorExeption("Nepřihlášeno do CRŽP."); }, "Nepřihlášeno do CRŽP.", false, false},
        {[] { throw uIspopToken::ELoginCredendialError("Uživatel není přihlášen."); }, "Uživatel není přihlášen.", true,
         false},
        {[] { throw DAerror::Exception("ACCESS is DENIED"); }, "Přístup zamítnut.", false, false},
        {[] { throw DAerror::Exception("Hlaseni Not Found"); }, "Hlášení nebylo nalezeno.", false, false},
        {[] { throw DAerror::Exception("file data not found"); }, "Požadovaný dokument nebyl nalezen.", false, false},
        {[] { throw std::runtime_error("Spojení odmítnuto"); }, "Spojení odmítnuto", false, true},
    };
    const auto savedHook = RIdiro::DA_MessageBoxHook;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text.toStdString());
        QStringList boxy;
        RIdiro::DA_MessageBoxHook = [&boxy](const QString& t, const QString& c, int) {
            boxy << c + QStringLiteral("|") + t;
            return RIdiro::IDOK;
        };
        try {
            p.vyhod();
        } catch (const std::exception& e) {
            QString text;
            // Starts as the opposite of the expected value, so the check fails if the call leaves
            // it unset.
            bool udaje = !p.udaje;
            // With false the text and the flag are just filled in and no box may appear; the call
            // with true below shows the message itself.
            TIspopImport::DoOnIspopConnectException(false, e, "https://portal", QString(), text, udaje);
            EXPECT_EQ(text, p.text);
            EXPECT_EQ(udaje, p.udaje);
            EXPECT_TRUE(boxy.isEmpty());
            TIspopImport::DoOnIspopConnectException(true, e, "https://portal");
            ASSERT_EQ(boxy.size(), 1);
            // An error of no known kind opens the outage window instead of the plain error box, so
            // just the caption at its start is compared.
            if (p.info)
                EXPECT_TRUE(boxy[0].startsWith(RIdiro::rsInformace())) << boxy[0].toStdString();
            else
                EXPECT_EQ(boxy[0], RIdiro::rsChyba() + QStringLiteral("|") + p.text);
        }
    }
    // The refused credentials also by the answer text of a failed page.
    QString text;
    bool udaje = false;
    // The exception's own message says nothing about the login; the name found in the body of the
    // answer is what decides.
    TIspopImport::DoOnIspopConnectException(false, DAerror::Exception("The full stack trace"), "u",
                                            "<b>AuthenticationCredentialsNotFoundException</b>", text, udaje);
    EXPECT_EQ(text, spatne);
    EXPECT_TRUE(udaje);
    RIdiro::DA_MessageBoxHook = savedHook;
}
