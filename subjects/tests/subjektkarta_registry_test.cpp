// The subject card's take-over from the registers: ARES over the local HTTPS double, the
// register database DUNSEL as a second embedded database.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ADBEdit.h"
#include "DAdunsel.h"
#include "HttpClasses.h"
#include "HttpServer.h"
#include "SubjektKartaTestUtil.h"
#include "TestCa.h"
#include "uComboHelper.h"
#include "uGlobalEventHandler.h"
#include "../../framework/tests/fixtures/DunselDb.h"
#include "../../stateclients/iszr/tests/IszrFixture.h"

using subtest::Boxes;
using subtest::karta;

namespace {

// --- ARES ------------------------------------------------------------------------

net::testing::TestCa& ca() {
    // Created on the first call and kept for the whole run. The server's certificate and the root
    // the client trusts come from this one authority, otherwise the HTTPS connection would be
    // refused.
    static net::testing::TestCa c;
    return c;
}

// Template of the subject answer: %1 is the requested IČO, used for both ico and dic, and %2 is
// the state of the RES source. It carries no territorial unit, which is found only in the RES
// answer below. Two NACE codes are given so that a test can tell which one is taken.
const char* kSubjekt = R"({
  "ico": "%1",
  "obchodniJmeno": "Zkušební stavby s.r.o.",
  "sidlo": {"kodStatu": "CZ", "nazevObce": "Praha", "nazevUlice": "Na Příkopě", "cisloDomovni": 123,
            "cisloOrientacni": 5, "nazevCastiObce": "Nové Město", "psc": 11000},
  "dic": "CZ%1",
  "seznamRegistraci": {"stavZdrojeVr": "AKTIVNI", "stavZdrojeRes": "%2"},
  "czNace": ["41200", "43"]
})";

// Template of the RES answer, the only source of the ZUJ code 500054 in these tests.
const char* kRes = R"({"icoId": "%1", "zaznamy": [{"ico": "%1", "zakladniUzemniJednotka": "500054",
  "primarniZaznam": true}]})";

// Runs the card's real ARES client against a local HTTPS server. Tests steer the answers through
// res_ and nenalezeno and read the requested paths from cesty. Both switches are read when a
// request arrives, so they have to be set before the click.
class Ares : public ::testing::Test {
  protected:
    void SetUp() override {
        // The HTTP settings are global. They are copied before the first change so that TearDown
        // can put them back for tests that follow.
        saved = HttpClasses::HttpSettings();
        HttpClasses::HttpSettings().CaPem = ca().certificatePem();
        DAdunsel::SetAresBaseUrl(QString::fromStdString(srv.baseUrl()));
        srv.setHandler([this](const net::testing::ServerRequest& rq) {
            net::testing::ServerResponse r;
            r.headers = {{"Content-Type", "application/json"}};
            const std::string subj = DAdunsel::ARES_PATH_EKONOMICKE_SUBJEKTY;
            const std::string res = DAdunsel::ARES_PATH_RES;
            // Recorded before the answer is chosen, so requests that end in 404 are listed as
            // well.
            cesty.push_back(rq.target);
            // Checked first, so with the switch on every path gets the same 404 answer.
            if (nenalezeno) {
                r.status = 404;
                r.body = R"({"kod": "NENALEZENO", "subKod": "VYSTUP_SUBJEKT_NENALEZEN"})";
            } else if (rq.target.rfind(subj, 0) == 0) {
                // rfind with position 0 tests for a prefix, and what follows the prefix is the
                // IČO. A request ending in 00004567 therefore gets that number as ico and
                // CZ00004567 as dic. Both placeholders are filled in one call.
                r.body = QString::fromUtf8(kSubjekt).arg(QString::fromStdString(rq.target.substr(subj.size())), res_).toUtf8();
            } else if (rq.target.rfind(res, 0) == 0) {
                r.body = QString::fromUtf8(kRes).arg(QString::fromStdString(rq.target.substr(res.size()))).toUtf8();
            } else {
                r.status = 404;
            }
            return r;
        });
        // The IČO has only four digits, so the tests can see it padded to eight in the request.
        d.firma(1, 4567, QStringLiteral("0"));
        // The global handler receives a pointer to this fixture's database, so it must be cleared
        // before the fixture is destroyed.
        TGeh::p_InicializationMini(QStringLiteral("VARG"), [this](db::Database*& pDb) { pDb = &d.db(); },
                                   [](QString& pUzivatel) { pUzivatel = QStringLiteral("NOVAK"); });
    }
    // Undoes the global changes of SetUp while the members are still alive. The handler goes first
    // because it refers to the database d.
    void TearDown() override {
        TGeh::p_Clear();
        DAdunsel::SetAresBaseUrl(QString());
        HttpClasses::HttpSettings() = saved;
    }
    HttpClasses::THttpSettings saved;
    net::testing::HttpServer srv{net::testing::HttpServer::Options::https(ca())};
    std::vector<std::string> cesty;
    // Inserted as the RES state of the subject answer. A value other than the active one lets a
    // test leave out the ZUJ.
    QString res_ = QStringLiteral("AKTIVNI");
    bool nenalezeno = false;
    subtest::Db d;
};

// One click combines two answers: name, seat, VAT number and NACE come from the subject record,
// the ZUJ from RES.
TEST_F(Ares, TakesNameSeatVatNumberZujAndFirstNaceOver) {
    Boxes b;
    auto k = karta(d.db(), 1);
    k->btnAresClick();
    ASSERT_FALSE(cesty.empty());
    EXPECT_EQ(cesty.front(), std::string(DAdunsel::ARES_PATH_EKONOMICKE_SUBJEKTY) + "00004567") << "padded to 8 digits";
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NAZEV1")), QStringLiteral("Zkušební stavby s.r.o."));
    // Street and both house numbers are joined into one field: Na Příkopě with 123 and 5 gives
    // 123/5 at the end.
    EXPECT_EQ(k->pSet->asString(QStringLiteral("ULICE")), QStringLiteral("Na Příkopě 123/5"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("PSC")), QStringLiteral("11000"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("OBEC")), QStringLiteral("Praha"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("DIC")), QStringLiteral("CZ00004567"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NUTS5")), QStringLiteral("500054"));
    // The answer lists 41200 and 43. The card has room for one code and takes the first.
    EXPECT_EQ(k->pSet->asString(QStringLiteral("KOD_OKEC")), QStringLiteral("41200"));
    EXPECT_TRUE(k->fvModi);
}

// The firm starts with the ZUJ 582786. When the answer brings none, the old code is not kept but
// overwritten with six zeros, while the name is still taken over.
TEST_F(Ares, AnswerWithoutZujWritesZeros) {
    Boxes b;
    res_ = QStringLiteral("NEEXISTUJICI");
    auto k = karta(d.db(), 1);
    k->btnAresClick();
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NUTS5")), QStringLiteral("000000"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NAZEV1")), QStringLiteral("Zkušební stavby s.r.o."));
}

// With a 404 for every request, the stored name and ZUJ must stay and the card must not count as
// modified, although a message was shown.
TEST_F(Ares, ErrorChangesNothing) {
    Boxes b;
    b.defaultAnswer = RIdiro::IDOK;
    nenalezeno = true;
    auto k = karta(d.db(), 1);
    k->btnAresClick();
    EXPECT_FALSE(b.texts.isEmpty()) << "the ARES client shows its error";
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NAZEV1")), QStringLiteral("Firma 1"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NUTS5")), QStringLiteral("582786"));
    EXPECT_FALSE(k->fvModi);
}

// Uses the separate button for the VAT number. The last request must go to the subject path, so no
// RES query follows it.
TEST_F(Ares, VatNumberByTheCheckWindow) {
    Boxes b;
    auto k = karta(d.db(), 1);
    k->btnDicAresClick();
    ASSERT_FALSE(cesty.empty());
    EXPECT_EQ(cesty.back(), std::string(DAdunsel::ARES_PATH_EKONOMICKE_SUBJEKTY) + "00004567");
    EXPECT_EQ(k->pSet->asString(QStringLiteral("DIC")), QStringLiteral("CZ00004567"));
    EXPECT_TRUE(k->fvModi);
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join(QLatin1Char('|')).toStdString();
}

// Id -1 matches no stored subject, so the card opens without an IČO. The check comes before the
// network: the server must not see a single request.
TEST_F(Ares, VatNumberWithoutIcoIsRefused) {
    Boxes b;
    b.defaultAnswer = RIdiro::IDOK;
    auto k = karta(d.db(), -1);
    k->btnDicAresClick();
    EXPECT_EQ(b.texts, QStringList{QStringLiteral("Není vyplněno IČO !")});
    EXPECT_TRUE(cesty.empty());
}

// --- DUNSEL ----------------------------------------------------------------------

// The product database with a firm seat and its establishment, and the register database.
struct Registr {
    subtest::Db d;
    // A second database, independent of the product one, so a test can tell which of the two the
    // card has connected to.
    db::testing::TestDatabase dunsel{fixtures::dunselDbScript()};
    Registr() {
        d.firma(1, 12345679, QStringLiteral("0"));
        d.firma(2, 12345679, QStringLiteral("1"), QStringLiteral("F"), 1);
        // Facility 1 is mobile of kind 1, facility 2 mobile of kind 5, facility 3 has kind 1 but
        // is not mobile, and facility 4 is stationary. Only 1 and 4 have an operator row, both for
        // IČO 12345679. The street differs between the firm, each of these facilities and the
        // establishment with ICP 1000000009, so the street on the card shows which record was
        // used.
        dunsel.exec(QStringLiteral(
            "INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ, FORMA) VALUES ('12345679', 'Registrová firma a.s.', "
            "'Hlavní 1', 'Brno', '60200', '582786', '121');"
            "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_MOBILNI, ZRZ_MOBILNITYP, ZRZ_ULICE, ZRZ_OBEC, ZRZ_PSC, ZRZ_ZUJ) "
            "VALUES (1, 'CZB00001', 1, '1', 'Skladová 5', 'Brno', '61900', '582786');"
            "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (2, 'CZB00002', 1, '5');"
            "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (3, 'CZB00003', 0, '1');"
            "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_MOBILNI, ZRZ_MOBILNITYP, ZRZ_ULICE, ZRZ_OBEC, ZRZ_PSC, ZRZ_ZUJ) "
            "VALUES (4, 'CZB00004', 0, '0', 'Polní 9', 'Brno', '62000', '582786');"
            "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_PROVOZOVATELULICE, "
            "ZRSP_PROVOZOVATELOBEC, ZRSP_PROVOZOVATELPSC, ZRSP_PROVOZOVATELZUJ) VALUES (1, 1, '12345679', 'Skladová 5', "
            "'Brno', '61900', '582786');"
            "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_PROVOZOVATELULICE, "
            "ZRSP_PROVOZOVATELOBEC, ZRSP_PROVOZOVATELPSC, ZRSP_PROVOZOVATELZUJ) VALUES (4, 4, '12345679', 'Polní 9', "
            "'Brno', '62000', '582786');"
            "INSERT INTO RZP_PROVOZ (ID_PROVOZ, ICO, ICP, ULICE, OBEC, PSC, ZUJ) VALUES (1, '12345679', '1000000009', "
            "'Dílenská 3', 'Brno', '61600', '582786')"));
        // The inserts opened the connection. Closing it makes the card connect by itself and lets
        // tests check that it disconnects afterwards.
        dunsel.db().close();
    }
    // The register database is passed in both cases, and pDostupny decides only whether the card
    // may regard it as reachable. The card is given a pointer into this fixture, so the fixture
    // must outlive it.
    std::unique_ptr<TfrmDASubU> otevri(qint64 pId, bool pDostupny = true) {
        return karta(d.db(), pId, [&](TSubParam& p) {
            p.pDbDunsel = &dunsel.db();
            p.pDunselVisible = pDostupny;
            p.pObdobiRok = 2024;
        });
    }
};

TEST(SubjektKartaRegistr, MobileFacilityTest) {
    Boxes b;
    Registr r;
    auto k = r.otevri(1);
    // CZB00003 has the right kind but is not flagged mobile, and CZB00002 is the reverse, so both
    // conditions are needed. An unknown, malformed or empty number gives false and no error.
    const std::pair<const char*, bool> pripady[] = {
        {"CZB00001", true},   // mobile of kind 1
        {"CZB00002", false},  // kind 5 does not count
        {"CZB00003", false},  // not mobile
        {"CZB00009", false},  // not in the register
        {"12345", false},     // not an IČZ
        {"", false}};
    for (const auto& [icz, ocekavano] : pripady)
        EXPECT_EQ(k->p_JeMobilniZarizeni(QString::fromLatin1(icz)), ocekavano) << icz;
    EXPECT_FALSE(r.dunsel.db().connected()) << "a connection it made is closed again";
    // The same number gave true above. With the register marked as unreachable the answer is
    // false, even though the row is still there.
    auto bez = r.otevri(1, false);
    EXPECT_FALSE(bez->p_JeMobilniZarizeni(QStringLiteral("CZB00001"))) << "register not reachable";
}

TEST(SubjektKartaRegistr, MobileFacilityFoundByIczMakesTheSeatAnEstablishment) {
    Boxes b;
    Registr r;
    // The number is written before the card is opened, because the card reads the subject at that
    // point and preselects the matching kind of number.
    r.d.t.exec(QStringLiteral("UPDATE SUBJEKT SET ICZ = 'CZB00001' WHERE ID_SUB = 1"));
    auto k = r.otevri(1);
    ASSERT_EQ(TComboHelper::p_GetKODFromCombo(k->cmbTypOznaceniProvozu), QStringLiteral("icz"));
    ASSERT_TRUE(k->btnSid->isChecked());
    // The stored name is Firma 1. Setting it to the register's name removes the difference that
    // would raise the question about keeping the name.
    k->pSet->setValue(QStringLiteral("NAZEV1"), QStringLiteral("Registrová firma a.s."));
    k->btnIczIcpDunselClick();
    // The card opened as a seat. Finding a mobile facility switches it to an establishment without
    // a question.
    EXPECT_TRUE(k->btnPro->isChecked());
    EXPECT_EQ(k->pSet->asString(QStringLiteral("ICZ")), QStringLiteral("CZB00001"));
    // The street is that of the facility, not Hlavní 1 of the firm's own register row.
    EXPECT_EQ(k->pSet->asString(QStringLiteral("ULICE")), QStringLiteral("Skladová 5"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("PSC")), QStringLiteral("61900"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NUTS5")), QStringLiteral("582786"));
    EXPECT_EQ(k->pSet->asInt64(QStringLiteral("ICO")), 12345679);
    EXPECT_TRUE(b.texts.isEmpty()) << "the name equals the register's: nothing asked; " << b.texts.join(QLatin1Char('|')).toStdString();
}

TEST(SubjektKartaRegistr, StationaryFacilityKeepsTheSeatAndTheTypedNameOnYes) {
    Boxes b;
    // The name Firma 1 differs from the register's, so the card asks. Yes keeps the typed name,
    // but the address is taken from the register all the same.
    b.answer(QStringLiteral("Chcete zachovat aktuální název subjektu?"), RIdiro::IDYES);
    Registr r;
    r.d.t.exec(QStringLiteral("UPDATE SUBJEKT SET ICZ = 'CZB00004' WHERE ID_SUB = 1"));
    auto k = r.otevri(1);
    k->btnIczIcpDunselClick();
    EXPECT_TRUE(k->btnSid->isChecked()) << "a stationary facility does not make an establishment";
    EXPECT_EQ(k->pSet->asString(QStringLiteral("ULICE")), QStringLiteral("Polní 9"));
    EXPECT_TRUE(b.any(QStringLiteral("Chcete zachovat aktuální název subjektu?")));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NAZEV1")), QStringLiteral("Firma 1"));
}

// Searches by ICP instead of IČZ, starting from the stored establishment. The answer No lets the
// register replace the name.
TEST(SubjektKartaRegistr, EstablishmentByIcpTakesTheRegisterNameOnNo) {
    Boxes b;
    b.answer(QStringLiteral("Chcete zachovat aktuální název subjektu?"), RIdiro::IDNO);
    Registr r;
    r.d.t.exec(QStringLiteral("UPDATE SUBJEKT SET ICP = '1000000009' WHERE ID_SUB = 2"));
    auto k = r.otevri(2);
    ASSERT_EQ(TComboHelper::p_GetKODFromCombo(k->cmbTypOznaceniProvozu), QStringLiteral("icp"));
    k->btnIczIcpDunselClick();
    EXPECT_TRUE(k->btnPro->isChecked());
    EXPECT_EQ(k->pSet->asString(QStringLiteral("ULICE")), QStringLiteral("Dílenská 3"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("PSC")), QStringLiteral("61600"));
    // The establishment row in the register was inserted without a name, so this one comes from
    // the firm's row with the same IČO.
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NAZEV1")), QStringLiteral("Registrová firma a.s."));
}

TEST(SubjektKartaRegistr, EstablishmentNotFoundWithoutIcoAsksForTheIco) {
    Boxes b;
    b.defaultAnswer = RIdiro::IDOK;
    Registr r;
    // This subject has an ICP that the register does not contain and no IČO. Neither number can
    // lead to a record, so the only way on is to ask for the IČO.
    r.d.t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NAZEV1, ICP) "
                              "VALUES (5, 1, 1, '7', 'F', 'Bez IČO', '2000000000')"));
    auto k = r.otevri(5);
    ASSERT_EQ(TComboHelper::p_GetKODFromCombo(k->cmbTypOznaceniProvozu), QStringLiteral("icp"));
    k->btnIczIcpDunselClick();
    EXPECT_EQ(b.texts, QStringList{QStringLiteral("Nejprve vyplňte IČO subjektu.")});
    // The street was null from the start and must remain so, because the search ended before any
    // take-over.
    EXPECT_TRUE(k->pSet->isNull(QStringLiteral("ULICE")));
}

TEST(SubjektKartaRegistr, UnreachableRegisterOpensTheInformationOnly) {
    Boxes b;
    Registr r;
    int info = 0;
    // Replaces the information window by a counter. The handler is global and refers to a local
    // variable, so it is reset before the test ends.
    DAdunsel::SetDunselInfoHandler([&](bool) { ++info; });
    auto k = r.otevri(1, false);
    k->btnDunselClick();
    k->btnIczIcpDunselClick();
    DAdunsel::SetDunselInfoHandler(nullptr);
    // One opening for each of the two buttons.
    EXPECT_EQ(info, 2);
    // The fixture closed the connection, so it being closed now shows that neither click left it
    // open.
    EXPECT_FALSE(r.dunsel.db().connected());
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NAZEV1")), QStringLiteral("Firma 1"));
}

// The register is marked unreachable, so the search ends in the information window, and its
// counter proves that F9 started it. The count stays at 1 because Enter in the name is not
// handled.
TEST(SubjektKartaRegistr, F9InTheNameSearchesTheRegister) {
    Boxes b;
    Registr r;
    int info = 0;
    DAdunsel::SetDunselInfoHandler([&](bool) { ++info; });
    auto k = r.otevri(1, false);
    EXPECT_TRUE(k->p_KlavesaEditu(k->edtNazev1, Qt::Key_F9));
    EXPECT_FALSE(k->p_KlavesaEditu(k->edtNazev1, Qt::Key_Return)) << "Enter moves on in the name";
    DAdunsel::SetDunselInfoHandler(nullptr);
    EXPECT_EQ(info, 1);
}

// --- ISZR ------------------------------------------------------------------------

TEST(SubjektKartaRegistr, DocumentTypeCodesOfIszr) {
    // The codes are two characters wide, so the passport's P is padded with a space that has to be
    // kept. Upper case gives the same code, accented letters included. A type without a code, such
    // as the driving licence, gives an empty text.
    const std::pair<const char*, const char*> pripady[] = {{"Občanský průkaz", "ID"},   {"Cestovní pas", "P "},
                                                           {"CESTOVNÍ PAS", "P "},      {"Povolení k pobytu", "IR"},
                                                           {"Vízový štítek", "VS"},     {"Pobytový štítek", "PS"},
                                                           {"Řidičský průkaz", ""}};
    for (const auto& [typ, kod] : pripady)
        EXPECT_EQ(TfrmDASubU::p_IszrKodDokladu(QString::fromUtf8(typ)), QString::fromLatin1(kod)) << typ;
}

// A firm read from the base registers through the local SOAP double.
TEST(SubjektKartaRegistr, FirmFromIszrOfLegalForm801TurnsTheCardToMunicipality) {
    // The firm starts with the IČO that the answer returns. The take-over needs two services: the
    // first gives name, legal form and a reference to the address, the second the address itself.
    Boxes b;
    subtest::Db d;
    d.firma(1, 4567, QStringLiteral("0"));
    db::testing::TestDatabase iszrDb{iszrtest::fixtureScript()};
    iszrtest::EgonDouble egon;
    std::shared_ptr<TIszrVolani> volani = iszrtest::completeConnection(&iszrDb.db(), egon);
    // The loaded certificate is put into global state shared with other tests, which is why the
    // state is reset at the end.
    DAiszr::Stav().Certifikat = DAcertificate::DA_LoadCertificateFile(egon.certificateFile(), QStringLiteral("heslo"));
    // This dialog and the IČO dialog below are replaced by handlers that confirm at once and
    // change nothing, so the call runs without a user.
    DAiszr::SetDotazParametryDialog([](db::Database*, TIszrVolani*, const QString&, const QString&) { return true; });
    TServiceEgon::IcoDialog = [](QString&) { return true; };
    // The legal form 801 is what turns the card to a municipality. The seat is only the reference
    // 21, with no readable address.
    egon.answer("IszrRosCtiIco2",
                "<RosCtiIco2Response>" + iszrtest::odpovedInfo("OK") +
                    "<RosOdpoved><RosCtiIco2DataResponse><AplikacniStatus><VysledekKod>OK</VysledekKod>"
                    "</AplikacniStatus><PravnickaOsoba><Ico>4567</Ico><PravniForma><KodPravniFormy>801"
                    "</KodPravniFormy></PravniForma><OsobaAgendy><NazevOsoby><Text>Obec Zkušebná</Text></NazevOsoby>"
                    "<AdresaSidla><OdkazRuian>21</OdkazRuian></AdresaSidla></OsobaAgendy></PravnickaOsoba>"
                    "</RosCtiIco2DataResponse></RosOdpoved></RosCtiIco2Response>");
    // Supplies the parts of the address for that reference. Street and house number 12 end up
    // together in the card's single street field.
    egon.answer("IszrRuianCtiAdresu2",
                "<RuianCtiAdresu2Response>" + iszrtest::odpovedInfo("OK") +
                    "<RuianOdpoved><RuianCtiAdresu2DataResponse><Adresa><PolozkovaAdresa><ObecKod>582786</ObecKod>"
                    "<ObecNazev>Brno</ObecNazev><UliceNazev>Dlouhá</UliceNazev><CisloDomovni>12</CisloDomovni>"
                    "<PostaKod>60200</PostaKod></PolozkovaAdresa></Adresa></RuianCtiAdresu2DataResponse></RuianOdpoved>"
                    "</RuianCtiAdresu2Response>");
    // The card receives a bare pointer, so ownership of the connection stays with the test and it
    // has to outlive the card.
    auto k = karta(d.db(), 1, [&](TSubParam& p) {
        p.pIszrEnabled = true;
        p.pIszrVolani = volani.get();
    });
    // Confirms the starting state, otherwise the check for a municipality at the end would prove
    // nothing.
    ASSERT_TRUE(k->btnFirma->isChecked());
    k->btnIszrFirmaClick();
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NAZEV1")), QStringLiteral("Obec Zkušebná"));
    EXPECT_EQ(k->pSet->asInt64(QStringLiteral("ICO")), 4567);
    EXPECT_EQ(k->pSet->asString(QStringLiteral("KOD_PRO")), QStringLiteral("0"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("OBEC")), QStringLiteral("Brno"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("PSC")), QStringLiteral("60200"));
    // Only the beginning is compared, so the test does not depend on what may follow the house
    // number.
    EXPECT_TRUE(k->pSet->asString(QStringLiteral("ULICE")).startsWith(QStringLiteral("Dlouhá 12")));
    EXPECT_FALSE(k->pSet->isNull(QStringLiteral("AKTISZR")));
    EXPECT_TRUE(k->btnObec->isChecked()) << "legal form 801";
    // Global dialog handlers are reset first. The card is then released before the connection it
    // points to, and the shared state is cleared last.
    DAiszr::SetDotazParametryDialog(nullptr);
    TServiceEgon::IcoDialog = nullptr;
    k.reset();
    volani.reset();
    DAiszr::ResetStav();
}

}  // namespace
