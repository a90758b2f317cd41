/*
 * Checks how a company or person is read from the registers into a TIszrSubjekt, and how the list
 * of agendas and roles is refreshed and offered. Query connects a database and a service double
 * and installs handlers that accept each dialog, so a test only registers answers by service name
 * and calls firma, osoba or an agenda function. One company read may need up to three services in
 * turn: the register entry, the address point and the city district. Failures show in Chyba, in a
 * false result and in the messages that Boxes collects.
 */
#include <gtest/gtest.h>

#include "DAdbtlm.h"
#include "IszrFixture.h"

namespace {

using namespace iszrtest;

// The dialog handlers are static, so they are installed for the life of this object and cleared at
// its end. A test may replace one after creating the Query, never before.
struct Query {
    db::testing::TestDatabase t{fixtureScript()};
    EgonDouble egon;
    std::shared_ptr<TIszrVolani> volani;
    Query() {
        t.transaction().start();
        volani = completeConnection(&t.db(), egon);
        // Stands for the user who enters a reason and confirms. The reason is written to the
        // shared settings, from where the read takes it and stores it for the user.
        DAiszr::SetDotazParametryDialog([](db::Database*, TIszrVolani*, const QString&, const QString&) {
            DAiszr::Stav().DuvodUcel = QStringLiteral("Kontrola");
            return true;
        });
        TServiceEgon::OsobaDialog = [](TOsobaDotaz&) { return true; };
        TServiceEgon::IcoDialog = [](QString&) { return true; };
    }
    ~Query() {
        // The connection goes first, while the database and the double are still there. Handlers
        // left installed would answer for later tests, and those that capture a test's locals
        // would refer to variables that are gone.
        volani.reset();
        DAiszr::ResetStav();
        DAiszr::SetDotazParametryDialog(nullptr);
        DAiszr::SetRozepisAdresuDialog(nullptr);
        TServiceEgon::OsobaDialog = nullptr;
        TServiceEgon::IcoDialog = nullptr;
    }
    // Only the identification number is given; the arguments describing a person stay empty.
    std::unique_ptr<TIszrSubjekt> firma(const QString& ico) {
        return DAiszr::IszrNactiSubjekt(&t.db(), volani.get(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                        TTypSubjektu::typFirma, ico, QString(), QString(), QString(), QString(), QDate(),
                                        nullptr, QString());
    }
    std::unique_ptr<TIszrSubjekt> osoba() {
        return DAiszr::IszrNactiSubjekt(&t.db(), volani.get(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                        TTypSubjektu::typOsoba, QString(), QStringLiteral("Jan"),
                                        QStringLiteral("Novák"), QString(), QString(), QDate(), nullptr, QString());
    }
};

// Carries two status blocks, one for the call itself and one for the register's own result, both
// OK. The argument is placed next to the second one.
QByteArray ros(const QByteArray& inner) {
    return "<RosCtiIco2Response>" + odpovedInfo("OK") +
           "<RosOdpoved><RosCtiIco2DataResponse><AplikacniStatus><VysledekKod>OK</VysledekKod></AplikacniStatus>" +
           inner + "</RosCtiIco2DataResponse></RosOdpoved></RosCtiIco2Response>";
}

// The argument is the content of an itemised address, so each answer built here has one.
QByteArray ruian(const QByteArray& polozky) {
    return "<RuianCtiAdresu2Response>" + odpovedInfo("OK") +
           "<RuianOdpoved><RuianCtiAdresu2DataResponse><Adresa><PolozkovaAdresa>" + polozky +
           "</PolozkovaAdresa></Adresa></RuianCtiAdresu2DataResponse></RuianOdpoved></RuianCtiAdresu2Response>";
}

TEST(IszrSubjekt, CompanyWithARuianSeatInACityDistrict) {
    Query q;
    Boxes boxes;
    q.egon.answer("IszrRosCtiIco2", ros("<PravnickaOsoba><Ico>4567</Ico><PravniForma><KodPravniFormy>112"
                                        "</KodPravniFormy></PravniForma><OsobaAgendy><NazevOsoby><Text>Malá s.r.o."
                                        "</Text></NazevOsoby><AdresaSidla><OdkazRuian>21</OdkazRuian></AdresaSidla>"
                                        "</OsobaAgendy></PravnickaOsoba>"));
    // The municipality's code 554782 is deliberately not inserted into ZUJ. That is what makes the
    // third service necessary, whose answer gives the district 500054.
    q.egon.answer("IszrRuianCtiAdresu2",
                  ruian("<ObecKod>554782</ObecKod><ObecNazev>Praha</ObecNazev><UliceNazev>Dlouhá</UliceNazev>"
                        "<CisloDomovni>12</CisloDomovni><CisloOrientacni>3</CisloOrientacni>"
                        "<CisloOrientacniPismeno>a</CisloOrientacniPismeno><PostaKod>11000</PostaKod>"));
    q.egon.answer("IszrRuianVyhledejPrvekAdresniMisto",
                  "<RuianVyhledejPrvekAdresniMisto2Response>" + odpovedInfo("OK") +
                      "<RuianOdpoved><RuianVyhledejPrvekAdresniMisto2DataResponse><AdresniMista><AdresniMisto>"
                      "<StavebniObjekt><Momc><Kod>500054</Kod></Momc></StavebniObjekt></AdresniMisto></AdresniMista>"
                      "</RuianVyhledejPrvekAdresniMisto2DataResponse></RuianOdpoved>"
                      "</RuianVyhledejPrvekAdresniMisto2Response>");
    // The district's code must be in ZUJ and not archived to be accepted.
    q.t.exec(QStringLiteral("INSERT INTO ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ARCHIV) VALUES ('500054', 'Praha 1', 0)"));
    auto s = q.firma(QStringLiteral("4567"));
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->Chyba);
    // The number is filled up with zeros to eight digits: 4567 becomes 00004567.
    EXPECT_EQ(s->Ico, QStringLiteral("00004567"));
    EXPECT_EQ(s->Pro, QStringLiteral("0"));
    EXPECT_EQ(s->Nazev, QStringLiteral("Malá s.r.o."));
    EXPECT_EQ(s->PravniForma, 112);
    // Street, house number, orientation number and its letter are joined: Dlouhá, 12, 3 and a give
    // "Dlouhá 12/3a".
    EXPECT_EQ(s->Ulice, QStringLiteral("Dlouhá 12/3a"));
    EXPECT_EQ(s->Obec, QStringLiteral("Praha"));
    EXPECT_EQ(s->Psc, QStringLiteral("11000"));
    EXPECT_EQ(s->Zuj, QStringLiteral("500054")) << "the municipality is not in ZUJ: the district's code";
    EXPECT_TRUE(boxes.shown.isEmpty());
    // The request's agenda, role and reason are kept for the user.
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(&q.t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                            QStringLiteral("Iszr"), QStringLiteral("DuvodUcel"), QString(), false, true),
              QStringLiteral("Kontrola"));
}

TEST(IszrSubjekt, CompanyWithoutRegisterPartAndCancelledDialog) {
    Query q;
    Boxes boxes;
    // The call succeeds but the answer has no register part. That counts as an error with a
    // message, not as an empty company.
    q.egon.answer("IszrRosCtiIco2", "<RosCtiIco2Response>" + odpovedInfo("OK") + "</RosCtiIco2Response>");
    auto s = q.firma(QStringLiteral("1"));
    EXPECT_TRUE(s->Chyba);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("\r\nNebyly nalezeny žádné údaje v ISZR/ROS"));

    // Replaces the accepting handler of Query with one that cancels.
    DAiszr::SetDotazParametryDialog([](db::Database*, TIszrVolani*, const QString&, const QString&) { return false; });
    // The number of requests is noted so that the check below can show that a cancelled dialog
    // stops the read before anything is sent. An object still comes back, marked with Chyba.
    const size_t calls = q.egon.server.requests().size();
    auto c = q.firma(QStringLiteral("1"));
    EXPECT_TRUE(c->Chyba);
    EXPECT_EQ(q.egon.server.requests().size(), calls);
    EXPECT_EQ(boxes.shown.size(), 1) << "no message for a cancel";
}

TEST(IszrSubjekt, SeatGivenAsTextOpensTheCompletionWindow) {
    Query q;
    Boxes boxes;
    // The reference 0 means that there is no address point, so the seat's text is used. No address
    // service is registered in this test, as none should be called.
    q.egon.answer("IszrRosCtiIco2",
                  ros("<FyzickaOsoba><Ico>87654321</Ico><OsobyAgendy><OsobaAgendy><NazevOsoby><Text>Jan Řemeslník"
                      "</Text></NazevOsoby><AdresaSidla><OdkazRuian>0</OdkazRuian><AdresaTextem> Nádražní 5, Beroun "
                      "</AdresaTextem></AdresaSidla></OsobaAgendy></OsobyAgendy></FyzickaOsoba>"));
    // Both start with values that differ from the expected ones, so the checks below also fail if
    // the handler never runs.
    QString shownText, shownIco = QStringLiteral("?");
    bool registerGiven = true;
    DAiszr::SetRozepisAdresuDialog([&](const QString& text, const DAiszr::TIszrAdresaCasti* reg, const QString& ico,
                                       DAiszr::TIszrAdresaCasti& r) {
        shownText = text;
        registerGiven = reg != nullptr;
        shownIco = ico;
        // The parts returned by the window replace the seat. The blanks around Beroun are removed
        // when it is taken over.
        r = {QStringLiteral(" Beroun "), QStringLiteral("Nádražní 5"), QStringLiteral("531057"), QStringLiteral("26601")};
        return true;
    });
    auto s = q.firma(QStringLiteral("87654321"));
    EXPECT_FALSE(s->Chyba);
    EXPECT_EQ(s->Nazev, QStringLiteral("Jan Řemeslník"));
    EXPECT_EQ(shownText, QStringLiteral("Nádražní 5, Beroun"));
    EXPECT_FALSE(registerGiven);
    EXPECT_EQ(shownIco, QString());
    EXPECT_EQ(s->Obec, QStringLiteral("Beroun"));
    EXPECT_EQ(s->Psc, QStringLiteral("26601"));
}

TEST(IszrSubjekt, PersonTakesTheIdentityCardAndTheRobAddressHasNoLetter) {
    Query q;
    Boxes boxes;
    // Builds a person's answer around the given documents. The person carries only the local
    // identifier 1; MapaAifo translates it to the global one, which the result holds as
    // hexadecimal text.
    auto rob = [](const QByteArray& doklady) {
        return "<RobCtiPodleUdajuResponse>" + odpovedInfo("OK") +
               "<RobOdpoved><RobCtiPodleUdajuDataResponse><RobAplikacniStatus><VysledekKod>OK</VysledekKod>"
               "</RobAplikacniStatus><Osoba><Aifo><Text>1</Text></Aifo><Jmeno><Text>Jan</Text></Jmeno>"
               "<Prijmeni><Text>Novák</Text></Prijmeni><AdresaPobytu><OdkazRuian>21</OdkazRuian></AdresaPobytu>"
               "<Doklady>" +
               doklady +
               "</Doklady></Osoba><MapaAifo><PrevodAifo><LokalniAifo><Text>1</Text></LokalniAifo>"
               "<GlobalniAifo>3q0=</GlobalniAifo></PrevodAifo></MapaAifo></RobCtiPodleUdajuDataResponse></RobOdpoved>"
               "</RobCtiPodleUdajuResponse>";
    };
    q.egon.answer("IszrRuianCtiAdresu2",
                  ruian("<ObecKod>531057</ObecKod><ObecNazev>Beroun</ObecNazev><CastObceNazev>Závodí</CastObceNazev>"
                        "<CisloDomovni>12</CisloDomovni><CisloOrientacni>3</CisloOrientacni>"
                        "<CisloOrientacniPismeno>a</CisloOrientacniPismeno><PostaKod>26601</PostaKod>"));
    // With the municipality in ZUJ its own code is used and no district is looked up.
    q.t.exec(QStringLiteral("INSERT INTO ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ARCHIV) VALUES ('531057', 'Beroun', 0)"));
    // The identity card stands between two passports, so neither taking the first document nor the
    // last would find it.
    q.egon.answer("IszrRobCtiPodleUdaju",
                  rob("<Doklad><Druh>P</Druh><Cislo>P1</Cislo></Doklad><Doklad><Druh>ID</Druh><Cislo>ID7</Cislo></Doklad>"
                      "<Doklad><Druh>P</Druh><Cislo>P2</Cislo></Doklad>"));
    auto s = q.osoba();
    EXPECT_FALSE(s->Chyba);
    EXPECT_EQ(s->Nazev, QStringLiteral("Jan Novák"));
    EXPECT_EQ(s->Pro, QStringLiteral("ID7"));
    EXPECT_EQ(s->TypPrukazu, QStringLiteral("Občanský průkaz"));
    EXPECT_EQ(s->Aifo, QStringLiteral("DEAD"));
    EXPECT_EQ(s->Ulice, QStringLiteral("Závodí 12/3")) << "no street: the part of the municipality, no letter";
    EXPECT_EQ(s->Zuj, QStringLiteral("531057"));
    EXPECT_EQ(s->Psc, QStringLiteral("26601"));

    // A second answer for the same service replaces the first. Without an identity card the only
    // document present, the visa, is taken.
    q.egon.answer("IszrRobCtiPodleUdaju", rob("<Doklad><Druh>VS</Druh><Cislo>V9</Cislo></Doklad>"));
    auto v = q.osoba();
    EXPECT_EQ(v->Pro, QStringLiteral("V9"));
    EXPECT_EQ(v->TypPrukazu, QStringLiteral("Vízový štítek"));
}

TEST(IszrSubjekt, ZujCodesAndOneLineAddress) {
    // A database without the table ZUJ: the code can't be checked and is only filled up to six
    // digits, 5001 giving 005001.
    db::testing::TestDatabase bare(QStringLiteral("CREATE TABLE X (A INTEGER)"));
    EXPECT_EQ(DAiszr::IszrZujKod(5001, &bare.db()), QStringLiteral("005001")) << "without ZUJ any code is accepted";
    // Here the table has its columns under other names, NUTS5 and ARCHIV, and both forms have to
    // work. An archived code gives 000000 and not an empty text.
    db::testing::TestDatabase older(QStringLiteral(
        "CREATE TABLE ZUJ (NUTS5 VARCHAR(6) NOT NULL PRIMARY KEY, ARCHIV SMALLINT);"
        "INSERT INTO ZUJ VALUES ('500011', 0);"
        "INSERT INTO ZUJ VALUES ('500012', 1)"));
    EXPECT_EQ(DAiszr::IszrZujKod(500011, &older.db()), QStringLiteral("500011"));
    EXPECT_EQ(DAiszr::IszrZujKod(500012, &older.db()), QStringLiteral("000000")) << "archived";
    QString line;
    // Without a street the municipality's name stands in front of the numbers.
    DAiszr::IszrAdresaTextem(QStringLiteral("Beroun"), QString(), 12, 3, 26601, line);
    EXPECT_EQ(line, QStringLiteral("Beroun 12/3, 26601, Beroun"));
    // The blanks around the street are removed and a house number of 0 is left out together with
    // the slash, so only 7 remains. The result replaces the earlier text in line and isn't
    // appended to it.
    DAiszr::IszrAdresaTextem(QStringLiteral("Beroun"), QStringLiteral(" Husova "), 0, 7, 26601, line);
    EXPECT_EQ(line, QStringLiteral("Husova 7, 26601, Beroun"));
    auto test = TIszrSubjekt::TestSubjekt1();
    EXPECT_EQ(test->Ico, QStringLiteral("12345678"));
    EXPECT_EQ(test->Pro, QStringLiteral("provoz"));
}

TEST(IszrAgendy, BuiltInLists) {
    const auto a = DAiszr::IszrSeznamAgendFalkentor();
    ASSERT_EQ(a.size(), 232u);
    EXPECT_EQ(a.front().AgendaKod, QStringLiteral("A1186"));
    EXPECT_EQ(a.front().AgendaRoleKod, QStringLiteral("CR8679"));
    EXPECT_EQ(a.front().AgendaRolePopis,
              QStringLiteral("Kontrola u provozovatelů skládek placení poplatků za ukládání odpadů"));
    EXPECT_EQ(a.back().AgendaKod, QStringLiteral("A1126"));
    EXPECT_EQ(a.back().AgendaRoleKod, QStringLiteral("CR"));
    EXPECT_EQ(a.back().AgendaRolePopis, QString());
    int agendas = 0, empty = 0;
    QString last;
    for (const auto& p : a) {
        // Counts the changes from one code to the next, so the ten agendas are found only if the
        // rows of each agenda stand together.
        if (p.AgendaKod != last) ++agendas, last = p.AgendaKod;
        if (p.AgendaRolePopis.isEmpty()) ++empty;
        if (p.AgendaRoleKod == QLatin1String("CR6271")) { EXPECT_EQ(p.AgendaRolePopis, QStringLiteral("Vymáhání pokut")); }
        if (p.AgendaRoleKod == QLatin1String("CR6844")) { EXPECT_EQ(p.AgendaRolePopis, QStringLiteral("Vedení Seznamu osob")); }
    }
    EXPECT_EQ(agendas, 10);
    EXPECT_EQ(empty, 1);

    // With true the built-in waste list is returned, and no database is needed for it.
    const auto b = DAiszr::IszrSeznamAgend(true, nullptr);
    ASSERT_EQ(b.size(), 165u);
    EXPECT_EQ(b.front().AgendaRoleKod, QStringLiteral("CR10117"));
    EXPECT_EQ(b.back().AgendaRoleKod, QStringLiteral("CR12276"));
    int emptyB = 0;
    for (const auto& p : b) {
        EXPECT_EQ(p.AgendaPopis, QStringLiteral("Odpadové hospodářství"));
        if (p.AgendaRolePopis.isEmpty()) ++emptyB;
        // The first list gives the same role code CR8679 another description, so the two lists
        // can't be merged or looked up by role code alone.
        if (p.AgendaRoleKod == QLatin1String("CR8679")) {
            EXPECT_EQ(p.AgendaRolePopis, QStringLiteral("Sděluje své připomínky k návrhu plánu odpadového hospodářství obce"));
        }
    }
    EXPECT_EQ(emptyB, 14);
}

// The argument is either an agenda or a status block that reports an error; the call itself is
// marked OK in both cases.
QByteArray rpp(const QByteArray& agenda) {
    return "<RppVypisAgenduResponse>" + odpovedInfo("OK") + "<RppOdpoved><RppVypisAgenduDataResponse>" + agenda +
           "</RppVypisAgenduDataResponse></RppOdpoved></RppVypisAgenduResponse>";
}

TEST(IszrAgendy, RefreshReplacesTheAgendaAndKeepsOthers) {
    Query q;
    Boxes boxes;
    // One row of the agenda to be refreshed, one of another agenda, and two whose code is empty or
    // NULL. After the refresh the list has three rows: A1121 as it was and the two new roles of
    // A1186. The old role CR1 and the rows without a code no longer appear.
    q.t.exec(QStringLiteral(
        "INSERT INTO ISZRAGENDA (ZAG_KOD, ZAG_CINNOSTKOD) VALUES ('A1186', 'CR1');"
        "INSERT INTO ISZRAGENDA (ZAG_KOD, ZAG_CINNOSTKOD) VALUES ('A1121', 'CR5667');"
        "INSERT INTO ISZRAGENDA (ZAG_KOD, ZAG_CINNOSTKOD) VALUES ('', 'CR0');"
        "INSERT INTO ISZRAGENDA (ZAG_KOD, ZAG_CINNOSTKOD) VALUES (NULL, 'CR00')"));
    // 400 characters, more than the 300 that are kept of a role's description.
    const QByteArray longName(400, 'n');
    // The agenda comes without its own code and name. Both have to be filled in from the code that
    // was asked for, or the new rows would belong to no agenda.
    q.egon.answer("IszrRppVypisAgendu",
                  rpp("<Agenda><DatumPlatnostiOd>2017-03-01</DatumPlatnostiOd><Souhlas>true</Souhlas><SeznamCinnosti>"
                      "<CinnostAgendy><Kod>CR8679</Kod><Nazev>Sděluje</Nazev></CinnostAgendy>"
                      "<CinnostAgendy><Kod>CR9</Kod><Nazev>" +
                      longName + "</Nazev></CinnostAgendy></SeznamCinnosti></Agenda>"));
    EXPECT_TRUE(DAiszr::IszrAktualizujAgendy(&q.t.db(), q.volani.get(), QStringLiteral("A1186")));
    EXPECT_TRUE(boxes.shown.isEmpty()) << "the role in use is in the list";
    EXPECT_TRUE(DAiszr::Stav().RppPosledniAktualizace.isValid());
    const auto rows = DAiszr::IszrSeznamAgend(false, &q.t.db());
    ASSERT_EQ(rows.size(), 3u);
    // The rows come back ordered by agenda code, which the indexes below rely on.
    EXPECT_EQ(rows[0].AgendaKod, QStringLiteral("A1121"));
    EXPECT_EQ(rows[1].AgendaKod, QStringLiteral("A1186"));
    EXPECT_EQ(rows[1].AgendaPopis, QStringLiteral("Odpadové hospodářství")) << "the answer lacks the agenda's code";
    EXPECT_EQ(rows[1].AgendaRoleKod, QStringLiteral("CR8679"));
    EXPECT_EQ(rows[2].AgendaRolePopis.size(), 300);
    // The agenda's consent and start date are written to each of its roles, with true stored as 1.
    EXPECT_EQ(q.t.scalar(QStringLiteral("SELECT ZAG_SOUHLAS FROM ISZRAGENDA WHERE ZAG_CINNOSTKOD = 'CR9'")),
              QStringLiteral("1"));
    EXPECT_EQ(q.t.scalar(QStringLiteral("SELECT ZAG_DATUMOD FROM ISZRAGENDA WHERE ZAG_CINNOSTKOD = 'CR9'")),
              QStringLiteral("2017-03-01"));
}

TEST(IszrAgendy, EmptyRefreshAndMissingList) {
    Query q;
    Boxes boxes;
    q.t.exec(QStringLiteral("INSERT INTO ISZRAGENDA (ZAG_KOD, ZAG_CINNOSTKOD) VALUES ('A1186', 'CR1')"));
    // An agenda without roles is a valid answer: the refresh succeeds and sets its time, but the
    // stored rows stay, so an empty list can't wipe out the roles on offer.
    q.egon.answer("IszrRppVypisAgendu", rpp("<Agenda><Kod>A1186</Kod><Nazev>Odpady</Nazev><SeznamCinnosti/></Agenda>"));
    EXPECT_TRUE(DAiszr::IszrAktualizujAgendy(&q.t.db(), q.volani.get(), QStringLiteral("A1186")));
    EXPECT_EQ(DAiszr::IszrSeznamAgend(false, &q.t.db()).size(), 1u) << "nothing deleted";
    EXPECT_TRUE(DAiszr::Stav().RppPosledniAktualizace.isValid());
    // The role in use, CR8679, isn't among the stored ones, where only CR1 remains. This leads to
    // a message and not to a failed refresh.
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Vaše používaná role \"CR8679\" již není v seznamu podporovaných rolí. Prosím, vyberte si "
                             "jinou roli."));

    // Only the messages of the second refresh are to be counted.
    boxes.shown.clear();
    q.egon.answer("IszrRppVypisAgendu",
                  rpp("<AplikacniStatus><VysledekKod>CHYBA</VysledekKod><VysledekDetail><VysledekSubKod>NENALEZENO"
                      "</VysledekSubKod><VysledekPopis>Agenda neexistuje</VysledekPopis></VysledekDetail>"
                      "</AplikacniStatus>"));
    // Here the call went through but the register reports an error. The result is false, and the
    // message holds the detail's subcode and text on lines of their own.
    EXPECT_FALSE(DAiszr::IszrAktualizujAgendy(&q.t.db(), q.volani.get(), QStringLiteral("A1186")));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Webová služba nevrátila očekávaný výsledek.\r\n\r\nNENALEZENO\r\nAgenda neexistuje"));

    // The catalogue: an empty table falls back to the built-in waste list.
    q.t.exec(QStringLiteral("DELETE FROM ISZRAGENDA"));
    EXPECT_EQ(DAiszr::IszrKatalogAgend(QStringLiteral("VARG"), true, &q.t.db()).size(), 165u);
    // The longer list needs both the program FALKENTOR-ADMIN and true as the second argument; with
    // false the same program gets the waste list of 165 rows.
    EXPECT_EQ(DAiszr::IszrKatalogAgend(QStringLiteral("FALKENTOR-ADMIN"), true, &q.t.db()).size(), 232u);
    EXPECT_EQ(DAiszr::IszrKatalogAgend(QStringLiteral("FALKENTOR-ADMIN"), false, &q.t.db()).size(), 165u);
}

}  // namespace
