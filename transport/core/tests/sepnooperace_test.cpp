/*
 * Runs the SEPNO actions against a local database, a stub server and a recorder of message boxes.
 * The usual path is to put the sheet into a state, build an action, call Run and compare its
 * result, the last box and the requests the server saw. rrAbort stands for a run stopped by a
 * precondition, rrFalse for a run that was carried out and failed. The actions window is replaced
 * by static hooks, so a test installs its own before running an action. Changes to the sheet are
 * committed first, because the actions read it from the database by its id.
 */
#include <gtest/gtest.h>

#include "DbTime.h"
#include "RIdiro.h"
#include "SepnoFixture.h"
#include "SepnoProstredi.h"
#include "uGlobalEventHandler.h"
#include "DAdbtlm.h"
#include "ZIRiraz.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uSepnoUcty.h"
#include "uVudadAkce.h"
#include "uVudadOperace.h"

namespace {

using sepnotest::Prostredi;
using sepnotest::Sheet;
using sepnotest::Uzivatel;
using sepnotest::nastavStav;

// Each case changes one valid sheet in a single respect and expects either the actions window or
// exactly one message box. The dates are taken relative to today because the check compares the
// start with the current day.
TEST(SepnoOperace, AnnouncePreconditions) {
    Sheet s;
    Prostredi env;
    const QDate vcera = QDate::currentDate().addDays(-1);
    // The day of the next spring change in Prague: the last Sunday of March of next year.
    QDate jaro(QDate::currentDate().year() + 1, 3, 31);
    while (jaro.dayOfWeek() != Qt::Sunday) jaro = jaro.addDays(-1);
    struct Case {
        const char* name;
        std::function<void(TPreprava&)> uprav;
        QString box;  // empty: every check passes
    };
    const std::vector<Case> cases = {
        {"start yesterday, the sender announcing",
         [&](TPreprava& p) { p.DATUM_PREDANI = vcera; },
         "Po termínu zahájení může přepravu do SEPNO ohlásit pouze příjemce. Ohlášení není možné provést."},
        {"start yesterday, the recipient announcing",
         [&](TPreprava& p) {
             p.DATUM_PREDANI = vcera;
             // With this flag false the recipient is the announcing party, and he may still
             // announce after the start has passed.
             p.OHLASOVATEL = false;
         },
         ""},
        {"no start time", [](TPreprava& p) { p.CAS_PREDANI = QTime(); }, "Není vyplněn čas zahájení přepravy."},
        {"no recipient", [](TPreprava& p) { p.PRIJEMCE = -1; }, "Není vyplněn příjemce."},
        {"already announced", [](TPreprava& p) { p.ICOL = QStringLiteral("CZA00123"); }, "Přepravní list byl již ohlášen."},
        {"a template", [](TPreprava& p) { p.SABLONA = true; }, "Šablonu nelze používat v SEPNO!"},
        // Prague has no 02:00-02:59 on the day of the spring change: refused as the editor does.
        {"start in the Prague spring gap",
         [&](TPreprava& p) {
             p.DATUM_PREDANI = jaro;
             p.CAS_PREDANI = QTime(2, 30);
             // The end moves along with the start: the default end, two days from today, would
             // otherwise lie before a start in next year's March.
             p.DATUM_PREVZETI = jaro.addDays(1);
         },
         QStringLiteral("Uvedený časový údaj je neplatný. \r\nDatum a čas %1 02:30 nelze uložit, protože v daný "
                        "okamžik dochází k přechodu ze zimního na letní čas.")
             .arg(jaro.toString(QStringLiteral("dd.MM.yyyy")))},
        {"end in the Prague spring gap",
         [&](TPreprava& p) {
             // The start stays on the day before, so that just the end falls into the gap. 02:00
             // is the first missing minute and 03:00, tested below for the start, the first valid
             // one.
             p.DATUM_PREDANI = jaro.addDays(-1);
             p.DATUM_PREVZETI = jaro;
             p.CAS_PREVZETI = QTime(2, 0);
         },
         QStringLiteral("Uvedený časový údaj je neplatný. \r\nDatum a čas %1 02:00 nelze uložit, protože v daný "
                        "okamžik dochází k přechodu ze zimního na letní čas.")
             .arg(jaro.toString(QStringLiteral("dd.MM.yyyy")))},
        {"start just after the spring gap",
         [&](TPreprava& p) {
             p.DATUM_PREDANI = jaro;
             p.CAS_PREDANI = QTime(3, 0);
             p.DATUM_PREVZETI = jaro.addDays(1);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each turn starts from a fresh copy of the fixture's record, so the change made by one
        // case is overwritten by the next Update and does not leak into it.
        TPreprava p = s.p;
        p.DATUM_PREDANI = QDate::currentDate().addDays(1);
        p.DATUM_PREVZETI = QDate::currentDate().addDays(2);
        p.CAS_PREDANI = QTime(8, 0);
        // Applied after the default dates, because a case replaces some of them.
        c.uprav(p);
        p.Update(s.d.db());
        s.d.commit();
        env.boxy.clear();
        bool okno = false;
        // The assignment is also the return value: the hook notes that the window was reached and
        // reports success, which Run passes on as rrTrue. It is set anew in each turn because it
        // refers to that turn's flag.
        TOhlaseniPrepravy::OnOknoAkci = [&](TVudadKomunikace*) { return okno = true; };
        TOhlaseniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
        const TResultRun r = o.Run();
        if (c.box.isEmpty()) {
            EXPECT_EQ(r, TResultRun::rrTrue);
            EXPECT_TRUE(okno);
            EXPECT_TRUE(env.boxy.empty());
        } else {
            EXPECT_EQ(r, TResultRun::rrAbort);
            EXPECT_FALSE(okno);
            // ASSERT rather than EXPECT, since the next line indexes the list and would read past
            // its end if no box had been shown.
            ASSERT_EQ(env.boxy.size(), 1u);
            EXPECT_EQ(env.boxy[0], c.box);
        }
    }
    // Holds for the accepted cases too: Run itself sends nothing before the window takes over.
    EXPECT_TRUE(env.server.requests().empty());
}

// The fixture's own loading place has wastes and the second one added here has none. One empty
// place is enough to refuse the whole sheet, with a single box.
TEST(SepnoOperace, LoadingPlaceWithoutWastesStopsTheAnnounce) {
    Sheet s;
    Prostredi env;
    TNakladka n;
    n.PORADOVE_CISLO = 2;
    n.ID_PREPRAVA = s.idPre;
    // The participant is inserted first, because the loading place refers to him by the id that
    // Insert returns.
    n.ID_UCASTNIK = sepnotest::ucastnik(QStringLiteral("5"), QStringLiteral("Prázdné")).Insert(s.d.db());
    n.Insert(s.d.db());
    s.d.commit();
    EXPECT_FALSE(KontrolaOdpaduNakladek(s.d.db(), s.idPre, false));
    ASSERT_EQ(env.boxy.size(), 1u);
    EXPECT_EQ(env.boxy[0], "Všechna místa nakládky musí mít definován odpad. Záznam není možné odeslat do SEPNO.");
}

TEST(SepnoOperace, UpdateStatusWritesTheStateWithItsTimeStamp) {
    Sheet s;
    Prostredi env;
    // The state "not announced" together with an invalid time is refused by an exception, not by a
    // return value.
    EXPECT_THROW(TVudadKomunikace::UpdateStatus(s.d.db(), s.idPre, TStavVUREVTyp::szNeohlaseno, "X", QDateTime()),
                 std::exception);
    // The refused call must not have stored its number X. The column is still null, which coalesce
    // turns into a dash.
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select coalesce(ELP_ICOL, '-') from ELP_PREPRAVA")), "-");
    const QDateTime kdy(QDate(2025, 7, 15), QTime(10, 0));
    ASSERT_TRUE(TVudadKomunikace::UpdateStatus(s.d.db(), s.idPre, TStavVUREVTyp::szOhlaseno, "CZA00123", kdy));
    TPreprava p;
    ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
    EXPECT_EQ(p.ICOL, "CZA00123");
    EXPECT_EQ(TVudadStav::VurevStav(int(p.STAV)), TStavVUREVTyp::szOhlaseno);
    // The local time's wall time, read back as a Prague time.
    EXPECT_EQ(p.DATCAS_OHLASENI, QDateTime(kdy.date(), kdy.time(), db::storedTimeZone()));
}

// Covers the three ways a download can end: a parsed detail, a refusal by the server and a missing
// sheet number. The local id is 0 throughout, so the sheet is identified by its number alone.
TEST(SepnoOperace, DetailDownloadAndItsFailure) {
    Sheet s;
    Prostredi env;
    env.odpovez("DetailPrepravy", "<y:Code>200</y:Code><g:Preprava><g:Icol>CZA00123</g:Icol>"
                                  "<g:StavPrepravyId>2</g:StavPrepravyId></g:Preprava>");
    TDetailPrepravy d(s.d.db(), 0, QStringLiteral("CZA00123"), &env.pripojeni);
    // The streamed FError shows the server's or parser's reason when the assertion fails.
    ASSERT_EQ(d.Run(), TResultRun::rrTrue) << d.FError.toStdString();
    TPrepravaStruct st;
    d.GetDetailPrepravy(st);
    EXPECT_EQ(st.PREPRAVA.ICOL, "CZA00123");
    EXPECT_TRUE(env.boxy.empty());

    // The refusal arrives as a code inside the answer. It sets FNeniOpravneni, and the server's
    // text is appended to the action's own sentence after a line break.
    env.odpovez("DetailPrepravy", "<y:Code>403</y:Code><y:Error>Nemáte oprávnění k této akci</y:Error>");
    TDetailPrepravy odmitnuto(s.d.db(), 0, QStringLiteral("CZA00123"), &env.pripojeni);
    EXPECT_EQ(odmitnuto.Run(), TResultRun::rrFalse);
    EXPECT_TRUE(odmitnuto.FNeniOpravneni);
    EXPECT_EQ(odmitnuto.FError, "Detail přepravy se nepodařilo získat.\r\nNemáte oprávnění k této akci");
    ASSERT_EQ(env.boxy.size(), 1u);

    // With neither an id nor a number there is nothing to ask for, hence rrAbort and not the
    // rrFalse of a refused request.
    TDetailPrepravy bezListu(s.d.db(), 0, QString(), &env.pripojeni);
    EXPECT_EQ(bezListu.Run(), TResultRun::rrAbort);
    EXPECT_EQ(env.boxy.back(), "Není definován přepravní list!");
}

// WebTest has no access to the information action until Instaluj registers it. The same call with
// the same address therefore fails first and succeeds after the registration.
TEST(SepnoOperace, WebTestAnswersThroughTheInformationMethod) {
    Sheet s;
    Prostredi env;
    // This state is global. It is cleared before the test to drop leftovers and again at the end,
    // because the database callback refers to the local sheet and must not outlive it.
    TGeh::p_Clear();
    TGeh::p_InicializationMini(
        QStringLiteral("VARG"), [&](db::Database*& d) { d = s.d.db(); }, [](QString& u) { u = QStringLiteral("NOVAK"); });
    const QString url = env.pripojeni.Url;
    EXPECT_FALSE(TDAVudad::WebTest(url));  // nothing installed
    TInfoPrepravy::Instaluj();
    env.odpovez("Info", "<y:Code>200</y:Code><c:VerzeSluzby>1.6</c:VerzeSluzby>");
    EXPECT_TRUE(TDAVudad::WebTest(url));
    EXPECT_EQ(env.boxy.back(), "Test webové služby proběhl v pořádku.");
    // Here the reason comes in the Message element, while the refused detail above carried it in
    // Error. Either text ends up behind the action's own sentence.
    env.odpovez("Info", "<y:Code>500</y:Code><y:Message>Údržba</y:Message>");
    EXPECT_FALSE(TDAVudad::WebTest(url));
    EXPECT_EQ(env.boxy.back(), "Nepodařilo se získat informace ze serveru SEPNO.\r\nÚdržba");
    TGeh::p_Clear();
}

// The login is tested by a real list request, so the result depends on what the server answers. No
// database is needed and nullptr is passed for it.
TEST(SepnoOperace, LoginTestAsksForOneRecord) {
    Prostredi env;
    env.odpovez("SeznamPreprav", "<y:Code>200</y:Code>");
    // The spaces around the address check that it is trimmed before use; the stub server would not
    // be reached otherwise.
    TTestPrihlasovacichUdaju ok(nullptr, " " + env.pripojeni.Url + " ", "novak", "heslo");
    EXPECT_EQ(ok.Run(), TResultRun::rrTrue);
    EXPECT_EQ(env.boxy.back(), "Přihlašovací údaje do SEPNO jsou správné.");
    ASSERT_EQ(env.server.requests().size(), 1u);
    const QByteArray body = env.server.requests().at(0).body;
    // The brackets on both sides match an element whose whole text is 1, so a value such as 10 or
    // 21 would not do.
    EXPECT_TRUE(body.contains(">1</"));
    EXPECT_TRUE(body.contains("PocetZaznamuNaStrance"));
    // This time the refusal is the HTTP status of the answer, not a code in its body, and it must
    // lead to the message about the login.
    env.answer.status = 401;
    TTestPrihlasovacichUdaju spatne(nullptr, env.pripojeni.Url, "novak", "x");
    EXPECT_EQ(spatne.Run(), TResultRun::rrFalse);
    EXPECT_EQ(env.boxy.back(), "Přihlašovací údaje do SEPNO nejsou správné nebo nemají dostatečná práva.");
}

// Confirming, cancelling and correcting need an announced sheet, voiding needs a confirmed one. A
// sheet already in the state that confirming, cancelling or voiding would lead to gets a message
// of its own, as opposed to the general one about the wrong state.
TEST(SepnoOperace, StateChecksOfTheActionsThatChangeTheRecord) {
    Sheet s;
    Prostredi env;
    Uzivatel u(s.d.db());
    using S = TStavVUREVTyp;
    using Vyroba = std::function<std::unique_ptr<TVudadKomunikace>()>;
    // Factories instead of ready objects: an action is built after nastavStav has written the
    // state of the case, and each case gets a new one.
    const Vyroba potvrzeni = [&] { return std::make_unique<TPotvrzeniPrepravy>(s.d.db(), s.idPre, &env.pripojeni); };
    const Vyroba zruseni = [&] { return std::make_unique<TZruseniPrepravy>(s.d.db(), s.idPre, &env.pripojeni); };
    const Vyroba storno = [&] { return std::make_unique<TStornoPrepravy>(s.d.db(), s.idPre, &env.pripojeni); };
    const Vyroba oprava = [&] { return std::make_unique<TOpravaPrepravy>(s.d.db(), s.idPre, &env.pripojeni); };
    struct Case {
        const char* name;
        Vyroba vyroba;
        S stav;
        QString box;  // empty: the actions window opens
    };
    const std::vector<Case> cases = {
        {"confirm announced", potvrzeni, S::szOhlaseno, ""},
        {"confirm confirmed", potvrzeni, S::szPotvrzeno, "Přepravní list je již potvrzen."},
        {"confirm cancelled", potvrzeni, S::szZruseno, "Přepravní list nelze potvrdit, protože není ve stavu ohlášen."},
        {"cancel announced", zruseni, S::szOhlaseno, ""},
        {"cancel cancelled", zruseni, S::szZruseno, "Přepravní list je již zrušen."},
        {"cancel confirmed", zruseni, S::szPotvrzeno, "Přepravní list nelze zrušit, protože není ve stavu ohlášen."},
        {"void confirmed", storno, S::szPotvrzeno, ""},
        {"void voided", storno, S::szStornovano, "Přepravní list je již stornován."},
        {"void announced", storno, S::szOhlaseno, "Přepravní list nelze stornovat, protože není ve stavu potvrzen."},
        {"correct announced", oprava, S::szOhlaseno, ""},
        {"correct confirmed", oprava, S::szPotvrzeno, "Přepravní list nelze opravit, protože není ve stavu ohlášen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nastavStav(s, c.stav);
        env.boxy.clear();
        TVudadKomunikace* vOkne = nullptr;
        // The hook is declared on TOhlaseniPrepravy but serves these four actions as well, and
        // receives them through their common base.
        TOhlaseniPrepravy::OnOknoAkci = [&](TVudadKomunikace* a) {
            vOkne = a;
            return true;
        };
        auto akce = c.vyroba();
        const TResultRun r = akce->Run();
        if (c.box.isEmpty()) {
            EXPECT_EQ(r, TResultRun::rrTrue);
            // The window must get the very object that was run, because the caller reads the
            // outcome from it.
            EXPECT_EQ(vOkne, akce.get());
            // The hook sets no result itself, so this value follows from its returning true.
            EXPECT_TRUE(akce->FResultAkce);
            // The constructor got just the id, so the number was read from the stored sheet.
            EXPECT_EQ(akce->FIcol, "CZA00123");
            EXPECT_TRUE(env.boxy.empty());
        } else {
            EXPECT_EQ(r, TResultRun::rrAbort);
            EXPECT_EQ(vOkne, nullptr);
            ASSERT_EQ(env.boxy.size(), 1u);
            EXPECT_EQ(env.boxy[0], c.box);
        }
    }

    // A confirmed sheet without its number stops before the state is looked at.
    nastavStav(s, S::szOhlaseno, QString());
    env.boxy.clear();
    // An announced sheet passed the confirmation in the table above, so this abort can come from
    // nothing but the empty number.
    EXPECT_EQ(TPotvrzeniPrepravy(s.d.db(), s.idPre, &env.pripojeni).Run(), TResultRun::rrAbort);
    ASSERT_EQ(env.boxy.size(), 1u);
    EXPECT_EQ(env.boxy[0], "Přepravní list nemá vyplněn IČOL.");
    EXPECT_TRUE(env.server.requests().empty());
}

// Two obstacles are set up one after the other, and the changing message shows which of them is
// checked first.
TEST(SepnoOperace, CorrectionNeedsItsRightAndWastesOnEveryLoadingPlace) {
    Sheet s;
    Prostredi env;
    Uzivatel u(s.d.db());
    nastavStav(s, TStavVUREVTyp::szOhlaseno);
    // The window would succeed if it were reached, so an abort below comes from the checks before
    // it.
    TOhlaseniPrepravy::OnOknoAkci = [](TVudadKomunikace*) { return true; };
    // A second loading place without wastes. It stays in the sheet to the end of the test.
    TNakladka n;
    n.PORADOVE_CISLO = 2;
    n.ID_PREPRAVA = s.idPre;
    n.ID_UCASTNIK = sepnotest::ucastnik(QStringLiteral("5"), QStringLiteral("Prázdné")).Insert(s.d.db());
    n.Insert(s.d.db());
    s.d.commit();
    EXPECT_EQ(TOpravaPrepravy(s.d.db(), s.idPre, &env.pripojeni).Run(), TResultRun::rrAbort);
    EXPECT_EQ(env.boxy.back(), "Všechna místa nakládky musí mít definován odpad. Záznam není možné odeslat do SEPNO.");

    // A row in ZAKAZ takes the right away from a group, and the user belongs to that group through
    // SKUPUZIV. Without such a row the right is held, as the first run shows by getting as far as
    // the wastes.
    s.d.t.exec(QStringLiteral("insert into SKUPUZIV (KOD_SKUP, LOGIN) values ('SKL', 'NOVAK')"));
    s.d.t.exec(QStringLiteral("insert into ZAKAZ (KOD_SKUP, KOD_PRAVO) values ('SKL', 'VUREV_OPRAVA')"));
    s.d.commit();
    EXPECT_EQ(TOpravaPrepravy(s.d.db(), s.idPre, &env.pripojeni).Run(), TResultRun::rrAbort);
    // The empty loading place is still there, yet the message is now about the right: it is
    // checked before the wastes.
    EXPECT_EQ(env.boxy.back(), "Nemáte práva k opravě dat v SEPNO.");
}

// The login type decides where the account comes from: 0 takes the global one from the parameters,
// 1 one of the user's own, 2 the evident's, and another value gives none. A missing account does
// not stop Run at this point, so the cases compare the fields of the action after rrTrue.
TEST(SepnoOperace, AccountChoiceByTheLoginType) {
    Sheet s;
    Prostredi env;
    Uzivatel u(s.d.db());
    TOhlaseniPrepravy::OnOknoAkci = [](TVudadKomunikace*) { return true; };
    nastavStav(s, TStavVUREVTyp::szOhlaseno);
    // The evident (a branch) and his seat, which holds the evident's account.
    s.d.t.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID) values (901, 900)"));
    s.d.t.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID) values (900, 900)"));
    s.d.commit();
    // Stored for the seat 900 and not for the branch 901, so type 2 finds the account only by
    // going from the branch to its seat.
    DAdbtlm::DA_WriteSubParam(s.d.db(), 900, "OLM", "SEPNO", "Login", "evident", true, false);
    // The password is stored encrypted under the key of the evident's password, and the action has
    // to hand it out decrypted as "tajne".
    DAdbtlm::DA_WriteSubParam(s.d.db(), 900, "OLM", "SEPNO", "Heslo",
                              ZIRiraz::DA_Encrypt("tajne", TParametryKomunikace::KlicHeslaEvidenta), true, false);
    // Selects the branch 901 and the user NOVAK. The address and the global account are then set
    // in memory over what was loaded.
    u.par.p_Load(901, QStringLiteral("NOVAK"), TVudadParams::TParamTyp::tpAll);
    u.par.WebSluzba.setValue(" " + env.pripojeni.Url + " ");
    u.par.Login.setValue(QStringLiteral("globalni"));
    u.par.Heslo.setValue(QStringLiteral("heslo0"));

    // Builds the action without connection parameters, which makes it choose the account by
    // itself. The action is returned so that the caller can read the chosen values after the run.
    auto vyber = [&](int typ) {
        u.par.LoginTyp.setValue(typ);
        auto a = std::make_unique<TPotvrzeniPrepravy>(s.d.db(), s.idPre);
        EXPECT_EQ(a->Run(), TResultRun::rrTrue);
        return a;
    };
    {
        auto a = vyber(0);
        // The spaces put around the address in the parameters are gone.
        EXPECT_EQ(a->FSepnoUrl, env.pripojeni.Url);
        EXPECT_EQ(a->FSepnoLogin, "globalni");
        EXPECT_EQ(a->FSepnoHeslo, "heslo0");
        EXPECT_FALSE(a->FSepnoPovolZmenu);
    }
    {
        auto a = vyber(2);
        EXPECT_EQ(a->FSepnoLogin, "evident");
        EXPECT_EQ(a->FSepnoHeslo, "tajne");
    }
    {
        auto a = vyber(1);  // no account of the user: the account stays empty
        EXPECT_TRUE(a->FSepnoLogin.isEmpty());
    }
    // With a single stored account there is nothing to choose from: it is taken directly, together
    // with its description, and the change of account stays disabled.
    ASSERT_TRUE(TSepnoUcty::UlozUcet(s.d.db(), "NOVAK", "novak1", "h1", "Sklad"));
    {
        auto a = vyber(1);
        EXPECT_EQ(a->FSepnoLogin, "novak1");
        EXPECT_EQ(a->FSepnoHeslo, "h1");
        EXPECT_EQ(a->FSepnoPopis, "Sklad");
        EXPECT_FALSE(a->FSepnoPovolZmenu);
    }
    // From the second account on the user has to choose, so the selection hook comes into play.
    ASSERT_TRUE(TSepnoUcty::UlozUcet(s.d.db(), "NOVAK", "novak2", "h2", "Kancelář"));
    int seznam = 0;
    bool vybrat = false;
    // Fills login, password and description through its references and returns true, or returns
    // false for a cancelled list and leaves them untouched.
    TVudadKomunikace::OnVyberUctuUzivatele = [&](db::Database*, const QString& uziv, QString& l, QString& h,
                                                 QString& p) {
        ++seznam;
        EXPECT_EQ(uziv, "NOVAK");
        if (!vybrat) return false;
        l = QStringLiteral("novak2");
        h = QStringLiteral("h2");
        p = QStringLiteral("Kancelář");
        return true;
    };
    {
        auto a = vyber(1);  // two accounts, the list cancelled: still empty, the run goes on
        EXPECT_EQ(seznam, 1);
        EXPECT_TRUE(a->FSepnoLogin.isEmpty());
        // The change of account is allowed once the user has more than one, even though he picked
        // none here.
        EXPECT_TRUE(a->FSepnoPovolZmenu);
    }
    vybrat = true;
    {
        auto a = vyber(1);
        EXPECT_EQ(a->FSepnoLogin, "novak2");
        EXPECT_EQ(a->FSepnoPopis, "Kancelář");
    }
    {
        // A type outside 0 to 2 does not fall back to the global account, although one is set.
        auto a = vyber(7);
        EXPECT_TRUE(a->FSepnoLogin.isEmpty());
        EXPECT_TRUE(a->FSepnoHeslo.isEmpty());
    }
    // Given connection parameters are used as they are, whatever the settings say.
    u.par.LoginTyp.setValue(0);
    // Type 0 alone would give "globalni", so "dany" can come only from the parameters passed in.
    env.pripojeni.Login = QStringLiteral("dany");
    TPotvrzeniPrepravy dane(s.d.db(), s.idPre, &env.pripojeni);
    EXPECT_EQ(dane.Run(), TResultRun::rrTrue);
    EXPECT_EQ(dane.FSepnoLogin, "dany");
    // None of the choices above showed a box, not even those that left the account empty.
    EXPECT_TRUE(env.boxy.empty());
}

// Three runs without given connection parameters, each stopped before the window: no address with
// the answer No, no address with the answer Yes, and an address with all three kinds of login
// forbidden.
TEST(SepnoOperace, MissingAddressAndForbiddenLogin) {
    Sheet s;
    Prostredi env;
    Uzivatel u(s.d.db());
    nastavStav(s, TStavVUREVTyp::szOhlaseno);
    bool okno = false;
    TOhlaseniPrepravy::OnOknoAkci = [&](TVudadKomunikace*) { return okno = true; };
    QString stranka;
    // Stands in for the parameters dialog and notes the page it was asked to open.
    gVudadRegistr.OtevriParametry = [&](const QString& p, bool, int) { stranka = p; };
    const QString otazka = QStringLiteral(
        "Není definována adresa webové služby SEPNO.\r\nPřejete si otevřít parametry modulu VUREV, kde je možné údaj "
        "nastavit?");

    EXPECT_EQ(TPotvrzeniPrepravy(s.d.db(), s.idPre).Run(), TResultRun::rrAbort);
    ASSERT_EQ(env.boxy.size(), 1u);
    EXPECT_EQ(env.boxy[0], otazka);
    EXPECT_TRUE(stranka.isEmpty());  // answered No

    // Replaces the recorder of the environment by one that answers Yes. It still stores the texts,
    // because the checks below read them from the same list.
    RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString&, int) {
        env.boxy.push_back(t);
        return RIdiro::IDYES;
    };
    // Yes opens the page with the login settings, but the run ends with rrAbort all the same; the
    // action has to be started again once the address is filled in.
    EXPECT_EQ(TPotvrzeniPrepravy(s.d.db(), s.idPre).Run(), TResultRun::rrAbort);
    EXPECT_EQ(stranka, "Přihlášení do SEPNO");

    // With the address set, the question about it no longer comes first and the run gets as far as
    // the login rights.
    u.par.WebSluzba.setValue(env.pripojeni.Url);
    u.par.Login.setValue(QStringLiteral("globalni"));
    s.d.t.exec(QStringLiteral("insert into SKUPUZIV (KOD_SKUP, LOGIN) values ('SKL', 'NOVAK')"));
    // All three are forbidden together, so that no login type is left to use.
    for (const char* pravo : {"VUREV_PRIHLAS_GLOBAL", "VUREV_PRIHLAS_UZIV", "VUREV_PRIHLAS_EVID"})
        s.d.t.exec(QStringLiteral("insert into ZAKAZ (KOD_SKUP, KOD_PRAVO) values ('SKL', '%1')").arg(pravo));
    s.d.commit();
    // Drops the questions of the first two runs, since the check below looks at the first box.
    env.boxy.clear();
    EXPECT_EQ(TPotvrzeniPrepravy(s.d.db(), s.idPre).Run(), TResultRun::rrAbort);
    ASSERT_FALSE(env.boxy.empty());
    EXPECT_EQ(env.boxy[0], "Komunikace se SEPNO není povolena.");
    EXPECT_FALSE(okno);
    EXPECT_TRUE(env.server.requests().empty());
}

// Before local changes are saved, the sheet must agree with SEPNO. A sheet not announced passes
// without a window, an announced one passes or fails by the window's answer, and a confirmed one
// is refused outright. The counter okna tells a refusal by the window from one made without it.
TEST(SepnoOperace, CheckBeforeSavingLocalChanges) {
    Sheet s;
    Prostredi env;
    Uzivatel u(s.d.db());
    int okna = 0;
    bool shoda = true;
    TOhlaseniPrepravy::OnOknoAkci = [&](TVudadKomunikace*) {
        ++okna;
        return shoda;
    };
    // Not announced (nor given a state yet): nothing to agree on.
    EXPECT_EQ(TInsertOrEfitPrepravy(s.d.db(), s.idPre, &env.pripojeni).Run(), TResultRun::rrTrue);
    nastavStav(s, TStavVUREVTyp::szNeohlaseno, QString());
    EXPECT_EQ(TInsertOrEfitPrepravy(s.d.db(), s.idPre, &env.pripojeni).Run(), TResultRun::rrTrue);
    EXPECT_EQ(okna, 0);
    EXPECT_TRUE(env.boxy.empty());

    nastavStav(s, TStavVUREVTyp::szOhlaseno);
    EXPECT_EQ(TInsertOrEfitPrepravy(s.d.db(), s.idPre, &env.pripojeni).Run(), TResultRun::rrTrue);
    EXPECT_EQ(okna, 1);
    // The same sheet in the same state, just with the window reporting a difference: the result
    // turns from rrTrue to rrFalse.
    shoda = false;
    EXPECT_EQ(TInsertOrEfitPrepravy(s.d.db(), s.idPre, &env.pripojeni).Run(), TResultRun::rrFalse);
    EXPECT_EQ(okna, 2);

    // The account is chosen only when the register asks for the agreement to be verified.
    u.par.WebSluzba.setValue(env.pripojeni.Url);
    u.par.Login.setValue(QStringLiteral("globalni"));
    // Receives the login the action holds when the window opens; empty means that no account was
    // chosen.
    QString ucet;
    TOhlaseniPrepravy::OnOknoAkci = [&](TVudadKomunikace* a) {
        ucet = a->FSepnoLogin;
        return true;
    };
    EXPECT_EQ(TInsertOrEfitPrepravy(s.d.db(), s.idPre).Run(), TResultRun::rrTrue);
    EXPECT_TRUE(ucet.isEmpty());
    // Both conditions are switched on together, an open window and the remembered check of
    // agreement. The same run then brings the global login.
    gVudadRegistr.OknoOtevreno = [] { return true; };
    gVudadRegistr.MemoryKontrolaShody = [] { return true; };
    EXPECT_EQ(TInsertOrEfitPrepravy(s.d.db(), s.idPre).Run(), TResultRun::rrTrue);
    EXPECT_EQ(ucet, "globalni");
    // Puts the counting hook back, so that a window opened for the confirmed sheet would show in
    // okna.
    TOhlaseniPrepravy::OnOknoAkci = [&](TVudadKomunikace*) {
        ++okna;
        return shoda;
    };

    nastavStav(s, TStavVUREVTyp::szPotvrzeno);
    env.boxy.clear();
    EXPECT_EQ(TInsertOrEfitPrepravy(s.d.db(), s.idPre, &env.pripojeni).Run(), TResultRun::rrFalse);
    ASSERT_EQ(env.boxy.size(), 1u);
    EXPECT_EQ(env.boxy[0], QStringLiteral("Uložení změn nebude povoleno, protože VUREV CZA00123 je ve stavu %1 a je "
                                          "třeba zajistit shodu údajů se SEPNO.")
                               .arg(TVudadStav::VurevText(TStavVUREVTyp::szPotvrzeno)));
    // Still 2 from the announced sheet. The window would have given rrFalse as well, so the count
    // is what proves that it was not opened.
    EXPECT_EQ(okna, 2);
}

// One list object is run three times, and the hook decides the outcome: a refused window gives
// rrAbort, an opened one gives rrFalse or rrTrue according to FResultAkce.
TEST(SepnoOperace, ListRunsInTheActionsWindow) {
    Sheet s;
    Prostredi env;
    Uzivatel u(s.d.db());
    THromadnePorovnaniParams par;
    par.DB = s.d.db();
    par.TestovaciIdPre = s.idPre;
    TSeznamPreprav seznam(s.d.db(), par, &env.pripojeni);
    EXPECT_EQ(seznam.GetTestovaciIdPre(), s.idPre);
    // A leftover from an earlier run. Run has to empty the list before the window opens, otherwise
    // old rows would mix with the new ones.
    seznam.FseznamPreprav.push_back(TSepnoZprava::Novy(QStringLiteral("PrepravaSeznam2")));

    int volani = 0;
    bool odmitnout = true, uspech = false;
    TSeznamPreprav::OnOknoSeznamu = [&](TSeznamPreprav* sz, bool bezFormu) {
        ++volani;
        EXPECT_EQ(sz, &seznam);
        EXPECT_TRUE(bezFormu);
        EXPECT_TRUE(sz->FseznamPreprav.isEmpty());  // the previous list is gone
        if (odmitnout) return false;
        // For the list the hook sets the result itself; its return value tells just whether the
        // window ran.
        sz->FResultAkce = uspech;
        return true;
    };
    EXPECT_EQ(seznam.Run(true), TResultRun::rrAbort);
    odmitnout = false;
    EXPECT_EQ(seznam.Run(true), TResultRun::rrFalse);
    uspech = true;
    EXPECT_EQ(seznam.Run(true), TResultRun::rrTrue);
    EXPECT_EQ(volani, 3);

    // No address anywhere: nothing opens.
    TSeznamPreprav bezAdresy(s.d.db(), par);
    EXPECT_EQ(bezAdresy.Run(true), TResultRun::rrAbort);
    // The count is unchanged, so the run without an address stopped before the hook.
    EXPECT_EQ(volani, 3);
}

}  // namespace
