/*
 * Drives the action window and the operation objects behind it against a test HTTP server that
 * plays SEPNO, then checks what the window shows, what was sent and what the database holds
 * afterwards. Most tests take one path: a Sheet supplies the record, Prostredi holds the canned
 * answers and gathers message box texts in boxy, an operation object passes Kontroly, Okno wraps
 * it in a window, and a button click runs the call to its end before the assertions follow. Modal
 * dialogs opened within such a click are answered by timers armed before it. The service hooks,
 * the transport hook and TDAAkceSepnoMemory are process-wide, so the order in which a test sets
 * and resets them matters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <condition_variable>
#include <mutex>

#include "DbTime.h"
#include "DAwait.h"
#include "fDAZruseniDuvod.h"

#include "SepnoFixture.h"
#include "SepnoProstredi.h"
#include "SepnoXmlPorovnani.h"
#include "fDAAkceSepno.h"
#include "fDAStornoDuvod.h"
#include "uDAVudadTridy.h"

namespace {

using net::testing::HttpServer;
using sepnotest::Prostredi;
using sepnotest::ServerRequest;
using sepnotest::ServerResponse;
using sepnotest::Sheet;
using sepnotest::Uzivatel;
using sepnotest::nastavStav;

// The detail of the sheet as SEPNO holds it after an action.
QByteArray detail(const char* icol, int stavSepno) {
    // Builds only the inside of an answer: detail("CZA00123", 3) gives code 200, Icol CZA00123 and
    // StavPrepravyId 3. The tests pass the state that fits the action just done: 3 after an
    // announce, 12 after a confirm, 10 after a cancel.
    return QByteArray("<y:Code>200</y:Code><g:Preprava><g:Icol>") + icol + "</g:Icol><g:StavPrepravyId>" +
           QByteArray::number(stavSepno) + "</g:StavPrepravyId></g:Preprava>";
}

// A window set up for the operation (not shown); the actions are clicked by the test.
struct Okno {
    // The window works on the operation given to the constructor, so the operation has to be
    // declared before the Okno; locals are destroyed in reverse order and the window then goes
    // first.
    TfrmDAAkceSepno w;
    // An EXPECT and not an ASSERT, because the ASSERT macros return from the function, which a
    // constructor does not allow.
    explicit Okno(TVudadKomunikace* pAkce) { EXPECT_TRUE(w.p_Nastav(pAkce, false)); }
    // The index counts from zero while the buttons count from one: stav(0) belongs to btnAkce1,
    // stav(1) to btnAkce2 and stav(2) to btnStornoSNahradou.
    QString stav(int i) const { return w.fvAkce[size_t(i)]->StavValue->text(); }
    QString log() const { return w.memPrubeh->toPlainText(); }
};

// Replaces the window's global services with counting substitutes for as long as the object lives.
// The lambdas hold this, so the object must stay where it is and outlive the calls made through
// the hooks.
struct Sluzby {
    int porovnani = 0, notifikace = 0;
    // The answer given to the match check before an action. The default lets the action go on; a
    // test sets ssNespustena to play a user who declines to synchronise.
    TStavSynchronizace shoda = TStavSynchronizace::ssSpustenaOk;
    Sluzby() {
        // Called before an action to compare the record with SEPNO. The substitute sends no
        // request, so the server's request list shows the action's own traffic alone.
        gAkceSepnoSluzby.PorovnaniSFormularem = [this](db::Database*, qint64, qint64, const QString&,
                                                       const TParametryPripojeni*, bool) {
            ++porovnani;
            return shoda;
        };
        // The comparison after an action reports success without looking at anything, which keeps
        // these tests to the window and the record.
        gAkceSepnoSluzby.PorovnaniPoAkci = [](db::Database*, qint64, qint64, TDetailPrepravy*,
                                              const TParametryPripojeni*) { return true; };
        gAkceSepnoSluzby.Notifikace = [this](TVudadKomunikace*, const QString&, const QDateTime&) { ++notifikace; };
    }
    // Assigns default-constructed hooks so that no lambda with a dangling this is left behind.
    // Whatever was installed before the constructor ran is not brought back.
    ~Sluzby() { gAkceSepnoSluzby = TAkceSepnoSluzby(); }
};

// Every column of the sheet's header row as text, NULL as "<null>".
QMap<QString, QString> hlavicka(Sheet& s) {
    // The query needs a running transaction, and an earlier step of the test may have left one
    // open, so one is started only when none is active.
    if (!s.d.t.transaction().active()) s.d.t.transaction().start();
    db::Query q(&s.d.t.transaction());
    q.setSql(QStringLiteral("select * from ELP_PREPRAVA where ELP_ID = :ID"));
    q.setParam(QStringLiteral("ID"), s.idPre);
    q.execQuery();
    QMap<QString, QString> r;
    // NULL gets its own text so that a comparison of two maps tells a NULL column from an empty
    // string. Reading by field index covers the row without a list of column names.
    for (int i = 0; i < q.fieldCount(); ++i)
        r.insert(q.fieldInfo(i).name, q.isNull(i) ? QStringLiteral("<null>") : q.asString(i));
    // The cursor is closed before its transaction ends. After the commit the next call begins a
    // new transaction and so reads the row as it stands then.
    q.close();
    s.d.commit();
    return r;
}

qint64 synchronizovat(Sheet& s) {
    // Has no where clause, so it suits tests whose table holds a single record. NULL and 0 both
    // come back as 0, meaning not marked for synchronisation.
    return s.d.scalarInt(QStringLiteral("select coalesce(ELP_K_SYNCHRONIZACI, 0) from ELP_PREPRAVA"));
}

void pripravOhlaseni(Sheet& s) {
    TPreprava p;
    // A failed ASSERT leaves just this helper, not the test that called it; that is also why the
    // helper returns void.
    ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
    // The dates are counted from today, so the record lies in the future on whatever day the tests
    // run: DATUM_PREDANI is tomorrow and DATUM_PREVZETI the day after.
    p.DATUM_PREDANI = QDate::currentDate().addDays(1);
    p.DATUM_PREVZETI = QDate::currentDate().addDays(2);
    p.CAS_PREDANI = QTime(8, 0);
    // STAV stores an index and not the enum value, hence the conversion; StavPrepravy() gives the
    // enum back when the tests read the record.
    p.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno);
    p.Update(s.d.db());
    s.d.commit();
}

TEST(AkceSepno, AnnounceFollowedByTheLocalRecord) {
    Sheet s;
    Prostredi env;
    Sluzby sl;
    pripravOhlaseni(s);

    // Answered without an IČOL: refused, the record as it was.
    env.odpovezNa("OhlaseniPrepravy", "<y:Code>200</y:Code>");
    {
        // Scoped so that this window and operation are gone before the second attempt, which
        // builds new ones on the same record.
        TOhlaseniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
        ASSERT_TRUE(o.Kontroly());
        Okno ok(&o);
        ok.w.btnAkce2->click();
        EXPECT_FALSE(ok.w.FResultAkce);
        ASSERT_FALSE(env.boxy.empty()) << ok.log().toStdString();
        EXPECT_EQ(env.boxy.back(), "Webová služba nevrátila hodnotu IČOL!");
        EXPECT_EQ(ok.stav(1), "Proběhlo neúspěšně");
        EXPECT_TRUE(ok.log().endsWith("Webová služba nevrátila hodnotu IČOL!"));
        // The answer could be read and carried no IČOL, so the outcome is a known failure and
        // another try is allowed. Compare the tests with an unknown outcome, where the button is
        // locked.
        EXPECT_TRUE(ok.w.btnAkce2->isEnabled());
        TPreprava p;
        // Loaded afresh from the database, so the check concerns the stored row and not the copy
        // the operation holds.
        ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
        EXPECT_TRUE(p.ICOL.isEmpty());
        EXPECT_EQ(p.StavPrepravy(), TStavVUREVTyp::szNeohlaseno);
        EXPECT_EQ(sl.notifikace, 0);
    }

    // Accepted: announced with the IČOL, verified, the partner notified, no second change.
    env.boxy.clear();
    env.odpovezNa("OhlaseniPrepravy", "<y:Code>200</y:Code><oh:DatumOhlaseni>2025-07-15T10:00:00+02:00</oh:DatumOhlaseni>"
                                      "<oh:Icol>CZA00123</oh:Icol>");
    // Answers the verification that follows an accepted announce; it is the source of the "Ověření
    // dokončeno." looked for in the log.
    env.odpovezNa("DetailPrepravy", detail("CZA00123", 3));
    TOhlaseniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
    ASSERT_TRUE(o.Kontroly());
    Okno ok(&o);
    ok.w.btnAkce2->click();
    EXPECT_TRUE(ok.w.FResultAkce) << ok.log().toStdString();
    EXPECT_EQ(ok.stav(1), "Proběhlo úspěšně");
    // Success locks the dry run as well as the announce, since the record is no longer in a state
    // to be announced.
    EXPECT_FALSE(ok.w.btnAkce1->isEnabled());
    EXPECT_FALSE(ok.w.btnAkce2->isEnabled());
    EXPECT_TRUE(ok.log().contains("Ověření dokončeno."));
    EXPECT_EQ(sl.notifikace, 1);
    TPreprava p;
    ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
    EXPECT_EQ(p.ICOL, "CZA00123");
    EXPECT_EQ(p.StavPrepravy(), TStavVUREVTyp::szOhlaseno);
    EXPECT_EQ(synchronizovat(s), 0);
    // One detail request in the whole test: the refused announce asked for none and the accepted
    // one was verified once.
    EXPECT_EQ(env.pozadavky("DetailPrepravy").size(), 1u);
    // boxy was cleared before this attempt, so emptiness shows that a successful announce raises
    // no message box.
    EXPECT_TRUE(env.boxy.empty());
}

TEST(AkceSepno, AnnounceResponseIsSentWithoutXmlOfTheWindow) {
    // The announce posts the record's own sheet: the dry run and the announce carry the
    // same request body.
    Sheet s;
    Prostredi env;
    pripravOhlaseni(s);
    env.odpovez("KontrolaOhlaseniPrepravy", "<y:Code>200</y:Code>");
    TOhlaseniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
    ASSERT_TRUE(o.Kontroly());
    Okno ok(&o);
    ok.w.btnAkce1->click();
    EXPECT_EQ(ok.stav(0), "Proběhla úspěšně");
    EXPECT_TRUE(ok.w.btnAkce2->isEnabled());  // a dry run changes nothing
    ASSERT_EQ(env.pozadavky("KontrolaOhlaseniPrepravy").size(), 1u);
    // The sheet's own number in the body shows that the request was built from the record and not
    // from something typed into the window.
    EXPECT_TRUE(env.pozadavky("KontrolaOhlaseniPrepravy")[0].body.contains("00004711"));
    // A tab parts the step from its outcome. The column check below relies on that, because the
    // tab stop is what lines the outcomes up.
    EXPECT_TRUE(ok.log().startsWith("Navázání spojení s webovou službou\tOK")) << ok.log().toStdString();
    // The outcomes stand in one column: every "OK" of the steps begins where the others do.
    ok.w.show();
    // Text blocks have line positions only once the editor has been laid out, so the window is
    // shown and the events are processed before cursorToX is asked.
    QApplication::processEvents();
    QList<qreal> sloupec;
    for (QTextBlock b = ok.w.memPrubeh->document()->begin(); b.isValid(); b = b.next()) {
        // Leaves out blocks without a trailing outcome "OK" and blocks that have no laid-out line,
        // for which lineAt(0) would not be valid.
        if (!b.text().endsWith(QLatin1String("\tOK")) || !b.layout() || b.layout()->lineCount() == 0) continue;
        // Size minus two is the position of the "O" just after the tab. For "abc\tOK" the size is
        // 6 and the position 4; cursorToX turns it into a horizontal coordinate.
        sloupec << b.layout()->lineAt(0).cursorToX(int(b.text().size()) - 2);
    }
    // Guards the loop below, which would pass without checking anything if too few lines had been
    // found.
    ASSERT_GE(sloupec.size(), 3) << ok.log().toStdString();
    for (qreal x : sloupec) EXPECT_DOUBLE_EQ(x, sloupec.first()) << ok.log().toStdString();
}

TEST(AkceSepno, StalledAnnounceMarksTheRecordAndSendsNoMail) {
    Sheet s;
    Prostredi env;
    Sluzby sl;
    pripravOhlaseni(s);
    // The header promises 100000 bytes but the body stops after "<s:Envelope". With holdOpen the
    // connection stays up, so the client sees neither an end nor an error and runs into its
    // timeout.
    env.answer.raw = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 100000\r\n\r\n<s:Envelope";
    env.answer.holdOpen = true;
    // Assigning the hook replaces the previous one, so the test authority's certificate has to be
    // supplied here along with the timeout; without it the TLS connection would fail before the
    // stall is reached. 400 ms keeps the wait short.
    TWSVudad::OnTransportSettings = [](net::Settings& st) {
        st.tls.caPem = sepnotest::ca().certificatePem();
        st.totalTimeoutMs = 400;
    };
    TOhlaseniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
    ASSERT_TRUE(o.Kontroly());
    Okno ok(&o);
    ok.w.btnAkce2->click();
    EXPECT_FALSE(ok.w.FResultAkce);
    ASSERT_FALSE(env.boxy.empty());
    EXPECT_TRUE(env.boxy.back().startsWith("Vypršel čas spojení se SEPNO!"));
    EXPECT_EQ(s.d.scalarInt(QStringLiteral("select ELP_STAV from ELP_PREPRAVA")), 1);
    // The request left and no full answer came, so SEPNO may have done the announce. The local
    // state stays and the mark asks for a later synchronisation.
    EXPECT_EQ(synchronizovat(s), 1);
    EXPECT_EQ(sl.notifikace, 0);
    // The advice belongs to calls that did not reach SEPNO; here the service took the request, so
    // it would mislead.
    EXPECT_FALSE(ok.log().contains("DOPORUČENÍ"));
    EXPECT_EQ(ok.stav(1), "Výsledek není znám");
}

// A SEPNO that thinks long: the window lives all through the call (it is repainted
// again and again, its wait window shows the cancel button) and the button ends the call.
TEST(AkceSepno, SlowAnswerKeepsTheWindowAliveAndItsCancelButtonEndsTheCall) {
    // Declared before env and therefore destroyed after it, because the server's handler refers to
    // these three by reference.
    std::mutex m;
    std::condition_variable cv;
    bool pust = false;
    Sheet s;
    Prostredi env;
    pripravOhlaseni(s);
    env.server.setHandler([&](const ServerRequest&) {
        std::unique_lock<std::mutex> l(m);
        // Holds the answer back until the test releases it. The predicate copes with spurious
        // wakeups and with a release that came before the wait; the 120 seconds keep a failing
        // test from hanging forever.
        cv.wait_for(l, std::chrono::seconds(120), [&] { return pust; });
        return Prostredi::odpoved(QStringLiteral("KontrolaOhlaseniPrepravy"), "<y:Code>200</y:Code>");
    });
    TOhlaseniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
    ASSERT_TRUE(o.Kontroly());
    Okno ok(&o);
    ok.w.show();

    // Counts the paintings of the log while the call runs.
    struct Malby : QObject {
        int pocet = 0;
        // Counts paint events and returns false so that they still reach the widget and the log is
        // really drawn.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++pocet;
            return false;
        }
    } malby;
    // A QPlainTextEdit paints on its viewport, so a filter on the editor itself would miss these
    // events.
    ok.w.memPrubeh->viewport()->installEventFilter(&malby);
    // malbyPriStornu keeps the number of paintings at the moment of the cancel and, while it is
    // zero, also says that the button has not been clicked yet.
    int tiky = 0, malbyPriStornu = 0;
    bool tlacitko = false;
    QTimer hodiny;
    hodiny.setInterval(20);
    // The click below does not return until the call ends, so this timer can fire only if the call
    // keeps processing events; the ticks are themselves part of the proof.
    QObject::connect(&hodiny, &QTimer::timeout, [&] {
        ++tiky;
        // update() merely schedules a painting and Qt merges repeated requests, so the count grows
        // only when the event loop gets round to painting between ticks.
        ok.w.memPrubeh->viewport()->update();
        TfrmDAWait* w = DAwait::DA_WaitWindow();
        // The wait window need not be there on the first ticks, nor its button, so the tick ends
        // here until both can be seen.
        if (!w || !w->isVisible() || !w->btnStorno->isVisible()) return;
        tlacitko = true;
        // Cancels after at least four ticks, about 80 ms at the 20 ms interval, and three
        // paintings. The last condition keeps later ticks from clicking a second time.
        if (tiky >= 4 && malby.pocet >= 3 && malbyPriStornu == 0) {
            malbyPriStornu = malby.pocet;
            w->btnStorno->click();
        }
    });
    hodiny.start();
    ok.w.btnAkce1->click();
    hodiny.stop();
    {
        // Lets the waiting handler finish, so that taking down the server does not have to sit out
        // the rest of the 120 seconds. The flag is set under the lock the handler's predicate
        // reads it under.
        std::lock_guard<std::mutex> l(m);
        pust = true;
        cv.notify_all();
    }
    EXPECT_TRUE(tlacitko) << "the wait window with its cancel button showed";
    EXPECT_GE(malbyPriStornu, 3) << "the window was painted again and again during the call";
    // A cancelled dry run counts as not performed and not as unknown: it changes nothing in SEPNO,
    // so the button stays enabled for another try.
    EXPECT_EQ(ok.stav(0), "Neprovedena") << ok.log().toStdString();
    EXPECT_TRUE(ok.log().contains("Přenos byl přerušen.")) << ok.log().toStdString();
    EXPECT_FALSE(ok.log().contains("Příjem odpovědi          OK")) << ok.log().toStdString();
    EXPECT_FALSE(DAwait::DA_WaitIsShowing()) << "the call's wait window closed with it";
    EXPECT_TRUE(ok.w.btnAkce1->isEnabled());
}

// An announce answered with a success status that cannot be read may have been done in
// SEPNO: the warning to look it up, the record marked, no second announce from the window.
TEST(AkceSepno, AnAnnounceWhoseAnswerCannotBeReadCountsAsPossiblyDone) {
    Sheet s;
    Prostredi env;
    Sluzby sl;
    struct Case {
        const char* name;
        QByteArray body;
    };
    // Three ways of being unreadable under a success status: no SOAP at all, an envelope missing
    // its last 30 bytes, and well-formed SOAP whose result elements sit in a foreign namespace.
    // The last two contain code 200 and an IČOL, which must not be picked out and believed.
    const std::vector<Case> cases = {
        {"no SOAP", "<html><body>OK</body></html>"},
        {"cut off", Prostredi::odpoved(QStringLiteral("OhlaseniPrepravy"), "<y:Code>200</y:Code><oh:Icol>CZA00123"
                                                                           "</oh:Icol>").body.chopped(30)},
        {"no SEPNO answer", "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                            "<OhlaseniPrepravyResponse xmlns=\"http://tempuri.org/\"><OhlaseniPrepravyResult "
                            "xmlns:x=\"urn:cizi\"><x:Code>200</x:Code><x:Icol>CZA00123</x:Icol>"
                            "</OhlaseniPrepravyResult></OhlaseniPrepravyResponse></s:Body></s:Envelope>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one Sheet, so the state and the mark are put back for each pass. Without
        // clearing the mark, the check for 1 below would pass on what the previous case had left.
        pripravOhlaseni(s);
        TPrepravaClass::NastavKSynchronizaci(s.d.db(), s.idPre, false);
        s.d.commit();
        env.boxy.clear();
        env.server.clearRequests();
        // Drops the answers set per operation so that the general env.answer serves the announce.
        env.odpovedi.clear();
        env.answer = ServerResponse();
        env.answer.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
        // The body is used exactly as written in the case, without the envelope that the odpoved
        // helper puts round an answer.
        env.answer.body = c.body;
        TOhlaseniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
        ASSERT_TRUE(o.Kontroly());
        Okno ok(&o);
        ok.w.btnAkce2->click();
        EXPECT_FALSE(ok.w.FResultAkce);
        ASSERT_FALSE(env.boxy.empty()) << ok.log().toStdString();
        EXPECT_TRUE(env.boxy.back().startsWith("Odpověď SEPNO nelze přečíst! Zkontrolujte v SEPNO, zda došlo k "
                                               "ohlášení záznamu."))
            << env.boxy.back().toStdString();
        // The IČOL in the answer was not taken over, and the state is still the one from before
        // the click.
        EXPECT_EQ(s.d.scalarInt(QStringLiteral("select ELP_STAV from ELP_PREPRAVA")), 1);
        EXPECT_EQ(synchronizovat(s), 1);
        EXPECT_EQ(sl.notifikace, 0);
        EXPECT_FALSE(ok.log().contains("DOPORUČENÍ"));
        EXPECT_FALSE(ok.w.btnAkce2->isEnabled()) << "no second announce from this window";
        // The request list was emptied at the start of the pass, so 1 is this case's own count and
        // shows that the window did not send the announce again by itself.
        EXPECT_EQ(env.pozadavky("OhlaseniPrepravy").size(), 1u);
    }
}

// A confirm or a cancel that times out may have been done in SEPNO, as an announce may.
TEST(AkceSepno, ConfirmOrCancelThatTimesOutMarksTheRecord) {
    struct Case {
        const char* name;
        QString operace;
        QString akce;
        // A factory and not a finished object, since the operation needs the Sheet and the
        // environment, which are created anew inside the loop.
        std::function<std::unique_ptr<TVudadKomunikace>(Sheet&, Prostredi&)> nova;
    };
    const std::vector<Case> cases = {
        {"confirm", QStringLiteral("PotvrzeniOhlasenePrepravy"), QStringLiteral("potvrzení"),
         [](Sheet& s, Prostredi& e) {
             return std::unique_ptr<TVudadKomunikace>(new TPotvrzeniPrepravy(s.d.db(), s.idPre, &e.pripojeni));
         }},
        {"cancel", QStringLiteral("ZruseniOhlasenePrepravy"), QStringLiteral("zrušení"),
         [](Sheet& s, Prostredi& e) {
             return std::unique_ptr<TVudadKomunikace>(new TZruseniPrepravy(s.d.db(), s.idPre, &e.pripojeni));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s;
        Prostredi env;
        Sluzby sl;
        // Both a confirm and a cancel start from an announced record, so one starting state serves
        // the two cases.
        nastavStav(s, TStavVUREVTyp::szOhlaseno);
        ServerResponse visi;
        visi.raw = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 100000\r\n\r\n<s:Envelope";
        visi.holdOpen = true;
        // Only the operation under test stalls; its entry in odpovedi leaves other operations
        // alone.
        env.odpovedi[c.operace.toStdString()] = visi;
        TWSVudad::OnTransportSettings = [](net::Settings& st) {
            st.tls.caPem = sepnotest::ca().certificatePem();
            st.totalTimeoutMs = 400;
        };
        auto o = c.nova(s, env);
        ASSERT_TRUE(o->Kontroly());
        Okno ok(o.get());
        // Armed before the click because the click blocks in the modal dialog, whose own event
        // loop then fires the timer. In the confirm case no such dialog is found and the callback
        // does nothing.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TfrmDAZruseniDuvod*>(w); d && d->isVisible()) {
                    d->rbJiny->setChecked(true);
                    d->mmKomentar->setPlainText(QStringLiteral("Zákazník odřekl"));
                    d->btnOk->click();
                }
        });
        ok.w.btnAkce2->click();
        EXPECT_FALSE(ok.w.FResultAkce);
        ASSERT_EQ(env.pozadavky(c.operace).size(), 1u) << ok.log().toStdString();
        ASSERT_FALSE(env.boxy.empty()) << ok.log().toStdString();
        // The whole text is compared, with the action named in the middle: for the confirm, %1
        // becomes "potvrzení" and the sentence reads "zda došlo k potvrzení záznamu".
        EXPECT_EQ(env.boxy.back(), QStringLiteral("Vypršel čas spojení se SEPNO! Zkontrolujte v SEPNO, zda došlo k "
                                                  "%1 záznamu. Záznam je označen k synchronizaci se SEPNO.")
                                       .arg(c.akce));
        EXPECT_EQ(synchronizovat(s), 1);
        TPreprava p;
        ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
        // The local record stays announced, because a timeout does not tell whether SEPNO made the
        // change.
        EXPECT_EQ(p.StavPrepravy(), TStavVUREVTyp::szOhlaseno);
        EXPECT_EQ(sl.notifikace, 0);
        EXPECT_FALSE(ok.w.btnAkce2->isEnabled());
        EXPECT_TRUE(ok.log().contains("Výsledek akce v SEPNO není znám"));
    }
}

TEST(AkceSepno, ConfirmRunsOnlyAfterTheMatchCheck) {
    Sheet s;
    Prostredi env;
    Sluzby sl;
    nastavStav(s, TStavVUREVTyp::szOhlaseno);
    env.odpovezNa("PotvrzeniOhlasenePrepravy",
                  "<y:Code>200</y:Code><po:DatumACasPotvrzeni>2025-07-16T15:00:00+02:00</po:DatumACasPotvrzeni>");
    env.odpovezNa("DetailPrepravy", detail("CZA00123", 12));

    // A difference the user does not synchronise: marked, not performed, nothing sent.
    sl.shoda = TStavSynchronizace::ssNespustena;
    {
        TPotvrzeniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
        ASSERT_TRUE(o.Kontroly());
        Okno ok(&o);
        ok.w.btnAkce2->click();
        EXPECT_EQ(ok.stav(1), "Neprovedeno");
        // The match check being the first line of the log shows that it comes before any contact
        // with the service.
        EXPECT_TRUE(ok.log().startsWith("Kontrola shody lokálního záznamu se záznamem v SEPNO\tNeprovedeno"));
        EXPECT_EQ(synchronizovat(s), 1);
        // Holds for all operations, details included: the comparison was answered by the hook and
        // the action stopped there.
        EXPECT_TRUE(env.server.requests().empty());
    }
    // No comparison possible (nothing installed): an error, nothing sent.
    gAkceSepnoSluzby.PorovnaniSFormularem = nullptr;
    {
        // The record still carries the mark set in the block above; Kontroly passes all the same,
        // so a marked record can be confirmed.
        TPotvrzeniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
        ASSERT_TRUE(o.Kontroly());
        Okno ok(&o);
        ok.w.btnAkce2->click();
        ASSERT_FALSE(env.boxy.empty());
        EXPECT_TRUE(env.boxy.back().startsWith("Nepodařilo se ověřit shodu lokálního záznamu"));
        EXPECT_TRUE(env.server.requests().empty());
    }
    // Installs working hooks again over the empty one. Its own default of ssSpustenaOk replaces
    // the refusal set on sl, and from here the notifications are counted in znovu.
    Sluzby znovu;
    TPotvrzeniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
    ASSERT_TRUE(o.Kontroly());
    Okno ok(&o);
    ok.w.btnAkce2->click();
    EXPECT_TRUE(ok.w.FResultAkce);
    TPreprava p;
    ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
    EXPECT_EQ(p.StavPrepravy(), TStavVUREVTyp::szPotvrzeno);
    // QDateTime compares points in time: 15:00+02:00 matches 15:00 in the database's zone because
    // that zone is two hours ahead of UTC in July.
    EXPECT_EQ(p.DATCAS_POTVRZENI, QDateTime(QDate(2025, 7, 16), QTime(15, 0), db::storedTimeZone()));
    // The mark was 1 after the first block, so 0 shows that the successful confirm cleared it.
    EXPECT_EQ(synchronizovat(s), 0);
    EXPECT_EQ(znovu.notifikace, 1);
}

TEST(AkceSepno, VoidWithReplacement) {
    Sheet s;
    Prostredi env;
    Sluzby sl;
    nastavStav(s, TStavVUREVTyp::szPotvrzeno);
    TPreprava n = s.p;  // the replacing record: a copy without a number
    // The copy must not keep the identity of the voided record; Insert returns the new ID, which
    // the dialog and the later checks use.
    n.ID = -1;
    n.ICOL.clear();
    n.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno);
    const qint64 idN = n.Insert(s.d.db());
    s.d.commit();
    env.odpovezNa("StornoOhlasenePrepravy",
                  "<y:Code>200</y:Code><st:DatumACasStorna>2025-07-17T09:00:00+02:00</st:DatumACasStorna>");
    // Read after the void: ICOLNahradni is where the number of the replacing sheet comes from,
    // which is why that record ends up with CZA00999.
    env.odpovezNa("DetailPrepravy", "<y:Code>200</y:Code><g:Preprava><g:Icol>CZA00123</g:Icol><g:StavPrepravyId>2"
                                    "</g:StavPrepravyId><g:ICOLNahradni>CZA00999</g:ICOLNahradni>"
                                    "</g:Preprava>");
    // The reason dialog validates the replacing record through the dry run of an announce, so that
    // operation needs an answer too.
    env.odpovezNa("KontrolaOhlaseniPrepravy", "<y:Code>200</y:Code>");
    TStornoPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
    ASSERT_TRUE(o.Kontroly());
    Okno ok(&o);
    // isVisibleTo tells whether the button would show if the window did. The window itself is not
    // shown here, so isVisible would be false in either case.
    ASSERT_TRUE(ok.w.btnStornoSNahradou->isVisibleTo(&ok.w));
    TfrmDAStornoDuvod* d = TfrmDAStornoDuvod::Instance();
    ASSERT_NE(d, nullptr);
    // Runs once the dialog's modal loop starts inside the click below. Passing d as the context
    // ties the callback to the dialog's lifetime.
    QTimer::singleShot(0, d, [&] {
        // The reasons are ticked in a different order from the one expected in the request, so the
        // position checks further down prove a fixed order and not the order of clicking.
        d->chkJiny->setChecked(true);
        d->chkChybaDatum->setChecked(true);
        d->chkNerealizovana->setChecked(true);
        d->mmKomentar->setPlainText(QStringLiteral("  Omyl  "));
        d->p_NastavNahradu(idN);
        d->btnOk->click();  // not validated yet: refused
        d->btnValidace->click();
        d->btnOk->click();
    });
    ok.w.btnStornoSNahradou->click();
    // The first box comes from the OK pressed before the validation. The dialog stayed open after
    // it, which is why the validation and the second OK could follow.
    EXPECT_EQ(env.boxy.at(0),
              "Nahrazující OL neprošel validací, či obsahuje chyby zabraňující ohlášení. Validujte OL či odstraňte "
              "chyby.");
    EXPECT_EQ(ok.stav(2), "Proběhla úspěšně");
    EXPECT_TRUE(ok.w.FResultAkce) << ok.log().toStdString();
    const auto storno = env.pozadavky("StornoOhlasenePrepravy");
    ASSERT_EQ(storno.size(), 1u);
    const QByteArray b = storno[0].body;
    // Expects the request to list the reasons as PrepravaNerealizovana, ChybaData, Jiny, whatever
    // the order of ticking.
    EXPECT_LT(b.indexOf("PrepravaNerealizovana"), b.indexOf("ChybaData"));
    EXPECT_LT(b.indexOf("ChybaData"), b.indexOf("Jiny"));

    TPreprava v, r;
    ASSERT_TRUE(v.Load(s.d.db(), s.idPre));
    ASSERT_TRUE(r.Load(s.d.db(), idN));
    EXPECT_EQ(v.StavPrepravy(), TStavVUREVTyp::szStornovano);
    EXPECT_EQ(r.StavPrepravy(), TStavVUREVTyp::szOhlaseno);
    EXPECT_EQ(r.ICOL, "CZA00999");
    // The replacing sheet's detail is the voided one's here (one answer): its time is taken
    // only when it has one, else the void's time.
    EXPECT_EQ(r.DATCAS_OHLASENI, QDateTime(QDate(2025, 7, 17), QTime(9, 0), db::storedTimeZone()));
    // The two records point at each other: the voided one stores the number of its replacement in
    // ELP_ICOL_S, the replacing one the number of the voided sheet in ELP_ICOL_N.
    EXPECT_EQ(s.d.t.scalar("select ELP_ICOL_S from ELP_PREPRAVA where ELP_ID = " + QString::number(s.idPre)), "CZA00999");
    EXPECT_EQ(s.d.t.scalar("select ELP_ICOL_N from ELP_PREPRAVA where ELP_ID = " + QString::number(idN)), "CZA00123");
    // The reasons are kept as text on the replacing record, joined with "; " in the same order as
    // in the request.
    EXPECT_EQ(s.d.t.scalar("select ELP_DUVOD_N from ELP_PREPRAVA where ELP_ID = " + QString::number(idN)),
              "Přeprava nerealizována; Chyba v datu odeslání / přijetí; Jiný");
    EXPECT_EQ(sl.notifikace, 1);
}

// A list page of n sheets numbered from pOd.
QByteArray stranka(int n, int pOd = 0) {
    // stranka(2, 50) lists CZA00050 and CZA00051; stranka(0) gives a valid answer with an empty
    // list.
    QByteArray b = "<y:Code>200</y:Code><se:Preprava>";
    for (int i = 0; i < n; ++i)
        b += "<se:PrepravaSeznam><se:Icol>CZA" + QByteArray::number(pOd + i).rightJustified(5, '0') +
             "</se:Icol></se:PrepravaSeznam>";
    return b + "</se:Preprava>";
}

TEST(AkceSepno, ListDownloadPagesUntilAShortPage) {
    Sheet s;
    Prostredi env;
    Uzivatel u(s.d.db());
    TfrmDAAkceSepno::Instaluj();
    THromadnePorovnaniParams par;
    par.DB = s.d.db();
    int strana = 0;
    std::vector<int> velikosti;
    env.server.setHandler([&](const net::testing::ServerRequest&) {
        // at() throws when more pages are asked for than the case planned, so a surplus request
        // cannot pass as a normal answer.
        const int n = velikosti.at(size_t(strana));
        // Page 0 starts at number 0 and page 1 at 50, so the pages carry different numbers and are
        // not taken for the repeated page tested below.
        const int od = strana * 50;
        ++strana;
        return Prostredi::odpoved(QStringLiteral("SeznamPreprav"), stranka(n, od));
    });
    struct Case {
        std::vector<int> stranky;
        int pozadavku;
        int zaznamu;
    };
    // A page of 50 is full and calls for another. 50 and 7 take two requests and give 57 records,
    // 49 ends after one request, and so does an empty list.
    for (const Case& c : std::vector<Case>{{{50, 7}, 2, 57}, {{49}, 1, 49}, {{0}, 1, 0}}) {
        SCOPED_TRACE(c.zaznamu);
        strana = 0;
        velikosti = c.stranky;
        // The server keeps the requests of earlier cases, so each case counts from where it began.
        const size_t pred = env.server.requests().size();
        TSeznamPreprav sz(s.d.db(), par, &env.pripojeni);
        EXPECT_EQ(sz.Run(true), TResultRun::rrTrue);
        EXPECT_EQ(env.server.requests().size() - pred, size_t(c.pozadavku));
        EXPECT_EQ(sz.FseznamPreprav.size(), c.zaznamu);
    }
    // Index 1 is the second request of the first case, the only case with two pages; its body has
    // to ask for page 2.
    const QByteArray druha = env.server.requests().at(1).body;
    EXPECT_TRUE(druha.contains(">2</")) << druha.toStdString();
    EXPECT_TRUE(env.boxy.empty());

    // A service that repeats its page: stopped with an error, not looped.
    env.server.setHandler([&](const net::testing::ServerRequest&) {
        // Answers each request with CZA00000 to CZA00049. A full page makes the download go on,
        // and the second one brings nothing new, so it has to stop after two requests.
        return Prostredi::odpoved(QStringLiteral("SeznamPreprav"), stranka(50));
    });
    const size_t pred = env.server.requests().size();
    TSeznamPreprav opakuje(s.d.db(), par, &env.pripojeni);
    EXPECT_EQ(opakuje.Run(true), TResultRun::rrFalse);
    EXPECT_EQ(env.server.requests().size() - pred, 2u);
    ASSERT_FALSE(env.boxy.empty());
    EXPECT_EQ(env.boxy.back(), "Seznam přeprav se nepodařilo stáhnout.");
    TOhlaseniPrepravy::OnOknoAkci = nullptr;
}

TEST(AkceSepno, EmptyListWithARefusedTestRecordMeansNoRights) {
    Sheet s;
    Prostredi env;
    Uzivatel u(s.d.db());
    nastavStav(s, TStavVUREVTyp::szOhlaseno);
    env.odpovezNa("SeznamPreprav", stranka(0));
    env.odpovezNa("DetailPrepravy", "<y:Code>403</y:Code><y:Error>Nemáte oprávnění k této akci</y:Error>");
    THromadnePorovnaniParams par;
    par.DB = s.d.db();
    // An empty list may mean no sheets or no rights. This known record lets the download tell the
    // two apart by asking SEPNO for its detail.
    par.TestovaciIdPre = s.idPre;
    TSeznamPreprav sz(s.d.db(), par, &env.pripojeni);
    TfrmDAAkceSepno w;
    ASSERT_TRUE(w.p_Nastav(&sz, true));
    // Called directly in place of showing the window, so the download runs without a modal loop.
    w.p_Seznam();
    EXPECT_FALSE(w.FResultAkce);
    EXPECT_TRUE(w.memPrubeh->toPlainText().endsWith("Nemáte oprávnění k této akci"));
    EXPECT_EQ(w.fvAkce[0]->StavValue->text(), "Proběhlo neúspěšně");
    EXPECT_EQ(w.btnZavrit->text(), "Zavřít");
    EXPECT_TRUE(w.btnZavrit->isEnabled());
    ASSERT_EQ(env.boxy.size(), 1u);
    // One box carries both the general failure and the reason SEPNO gave for the test record.
    EXPECT_EQ(env.boxy[0], "Seznam přeprav se nepodařilo stáhnout.\r\nNemáte oprávnění k této akci");

    // A test record SEPNO returns: an empty list of a rightful account.
    env.odpovezNa("DetailPrepravy", detail("CZA00123", 3));
    TfrmDAAkceSepno w2;
    // The same operation object is used again in a new window, so the failure of its first run
    // must not carry over into the second.
    ASSERT_TRUE(w2.p_Nastav(&sz, false));
    w2.p_Seznam();
    EXPECT_TRUE(w2.FResultAkce);
    // The button that reads "Zavřít" after a failure reads "Pokračovat" after a success.
    EXPECT_EQ(w2.btnZavrit->text(), "Pokračovat");
    // Still the one box from the first window: a truly empty list is no error.
    EXPECT_EQ(env.boxy.size(), 1u);
    // "Pokračovat" leaves the window with OK, which the comparison waits for.
    w2.btnZavrit->click();
    EXPECT_EQ(w2.result(), QDialog::Accepted);
}

TEST(AkceSepno, CancelStoresTheReason) {
    Sheet s;
    Prostredi env;
    Sluzby sl;
    nastavStav(s, TStavVUREVTyp::szOhlaseno);
    env.odpovezNa("ZruseniOhlasenePrepravy", "<y:Code>200</y:Code>");
    env.odpovezNa("DetailPrepravy", detail("CZA00123", 10));
    TZruseniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
    o.FAutomatickySpustit = true;
    ASSERT_TRUE(o.Kontroly());
    Okno ok(&o);
    ok.w.FAutomatickyRezim = true;
    // Set from within the dialog, to show that the reason is asked for in the automatic mode as
    // well.
    bool zrusenoDialogem = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TfrmDAZruseniDuvod*>(w); d && d->isVisible()) {
                d->rbJiny->setChecked(true);
                d->mmKomentar->setPlainText(QStringLiteral("  Zákazník odřekl  "));
                d->btnOk->click();
                zrusenoDialogem = true;
            }
    });
    ok.w.btnAkce2->click();
    EXPECT_TRUE(zrusenoDialogem);
    EXPECT_TRUE(ok.w.FResultAkce) << ok.log().toStdString();
    TPreprava p;
    ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
    EXPECT_EQ(p.StavPrepravy(), TStavVUREVTyp::szZruseno);
    EXPECT_EQ(s.d.t.scalar("select ELP_DUVOD_Z from ELP_PREPRAVA"), "1");
    // The comment was typed with blanks round it and is stored trimmed.
    EXPECT_EQ(s.d.t.scalar("select ELP_KOMENTAR_Z from ELP_PREPRAVA"), "Zákazník odřekl");
    EXPECT_EQ(sl.notifikace, 1);
    EXPECT_FALSE(ok.w.btnAkce2->isEnabled());
}

TEST(AkceSepno, AutomaticModeRunsTheActionOnShowAndClosesAfterSuccess) {
    Sheet s;
    Prostredi env;
    TfrmDAAkceSepno::Instaluj();  // the window; the test's services below replace the comparison's
    Sluzby sl;
    nastavStav(s, TStavVUREVTyp::szOhlaseno);
    env.odpovezNa("PotvrzeniOhlasenePrepravy",
                  "<y:Code>200</y:Code><po:DatumACasPotvrzeni>2025-07-16T15:00:00+02:00</po:DatumACasPotvrzeni>");
    env.odpovezNa("DetailPrepravy", detail("CZA00123", 12));
    TPotvrzeniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
    o.FAutomatickySpustit = true;
    // The window runs modally inside Run, so a window that failed to close itself would leave the
    // test stuck on this line.
    EXPECT_EQ(o.Run(), TResultRun::rrTrue);  // returns only once the window closed itself
    EXPECT_TRUE(o.FResultAkce);
    TPreprava p;
    ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
    EXPECT_EQ(p.StavPrepravy(), TStavVUREVTyp::szPotvrzeno);
    // These hooks are static and outlive the test, so they are emptied for the tests that follow.
    TOhlaseniPrepravy::OnOknoAkci = nullptr;
    TSeznamPreprav::OnOknoSeznamu = nullptr;
}

TEST(StornoDuvod, ClosingChecksAndTheReplacement) {
    Sheet s;
    Prostredi env;
    TPreprava a = s.p, b = s.p;
    // Both copies are inserted as new records. The first gets a different internal number so that
    // the dialog's display of the choice can be recognised.
    a.ID = b.ID = -1;
    a.INTERNI_CISLO = QStringLiteral("A-1");
    const qint64 idA = a.Insert(s.d.db());
    const qint64 idB = b.Insert(s.d.db());
    s.d.commit();
    int validace = 0;
    TfrmDAStornoDuvod d;
    // Prepared for a void without replacement: the group for choosing one stays hidden and no
    // validation function is needed.
    d.p_Priprav(s.d.db(), s.idPre, false, nullptr);
    EXPECT_FALSE(d.gbNahrada->isVisibleTo(&d));
    d.chkJiny->setChecked(true);
    // Blanks alone do not count as a comment.
    d.mmKomentar->setPlainText(QStringLiteral("   "));
    d.accept();
    EXPECT_EQ(env.boxy.back(), "Vyplňte komentář.");
    // accept() was called and yet the result is still Rejected, which shows that the check kept
    // the dialog from closing.
    EXPECT_EQ(d.result(), QDialog::Rejected);

    // Prepared again on the same dialog object, now with a replacement. The function stands in for
    // the validation call and counts how often it is asked.
    d.p_Priprav(s.d.db(), s.idPre, true, [&](TSepnoZpravaPtr in) {
        ++validace;
        // Validated as announced today.
        EXPECT_EQ(in->DateTime(QStringLiteral("DatumPredaniDopravci")).date(), QDate::currentDate());
        return true;
    });
    EXPECT_TRUE(d.gbNahrada->isVisibleTo(&d));
    EXPECT_FALSE(d.chkJiny->isChecked());  // every showing starts afresh
    // There is nothing to validate until a replacing record has been chosen.
    EXPECT_FALSE(d.btnValidace->isEnabled());
    d.chkChybaIdent->setChecked(true);
    d.mmKomentar->setPlainText(QStringLiteral("Záměna"));
    // Reason and comment are filled in now, so the missing replacement is what stops the closing.
    d.accept();
    EXPECT_EQ(env.boxy.back(), "Vyberte VUREV pro náhradu.");
    d.p_NastavNahradu(idA);
    EXPECT_EQ(d.edtIntCislo->text(), "A-1");
    EXPECT_TRUE(d.btnValidace->isEnabled());
    d.btnValidace->click();
    EXPECT_EQ(validace, 1);
    d.p_NastavNahradu(idB);  // another record: its own validation is needed
    env.boxy.clear();
    d.accept();
    ASSERT_EQ(env.boxy.size(), 1u);
    EXPECT_TRUE(env.boxy[0].startsWith("Nahrazující OL neprošel validací"));
    d.btnValidace->click();
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The parameters name the record chosen last, not the one validated first.
    EXPECT_EQ(d.Params().IdPrepravy, idB);
    EXPECT_TRUE(d.Params().DuvChybaIdent);
}

TEST(StornoDuvod, ReplacementFilterQuotesTheVoidedRecordsValues) {
    Sheet s;
    TUcastnik u;
    ASSERT_TRUE(u.Load(s.d.db(), s.p.ODESILATEL));
    // The apostrophe would end an SQL string early if it were pasted in unchanged; the filter has
    // to double it, giving 'C''Z'.
    u.ICZ = QStringLiteral("C'Z");
    u.Update(s.d.db());
    s.d.commit();
    TfrmDAStornoDuvod d;
    d.p_Priprav(s.d.db(), s.idPre, true, nullptr);
    const QString filtr = d.p_FiltrNahrady();
    EXPECT_TRUE(filtr.contains("= 'C''Z'")) << filtr.toStdString();
    EXPECT_TRUE(filtr.contains("'00004711'"));
    // The filter is valid SQL over the transport table and finds only fitting records.
    TPreprava jiny = s.p;
    jiny.ID = -1;
    const qint64 idJiny = jiny.Insert(s.d.db());  // the same participants
    TPreprava ohlaseny = s.p;
    ohlaseny.ID = -1;
    // A record that already has an IČOL has been announced and cannot serve as a replacement,
    // although its participants fit.
    ohlaseny.ICOL = QStringLiteral("CZA00777");
    ohlaseny.Insert(s.d.db());
    s.d.commit();
    // list joins the matching IDs into one string, so a second match would change it. Neither the
    // voided record nor the one with an IČOL may appear.
    EXPECT_EQ(s.d.t.scalar("select list(ELP_ID) from ELP_PREPRAVA where " + filtr), QString::number(idJiny));
}

TEST(AkceSepno, CorrectionIsSentOnlyWhenSepnoDidNotChangeMeanwhile) {
    Sheet s;
    Prostredi env;
    Uzivatel u(s.d.db());
    Sluzby sl;
    nastavStav(s, TStavVUREVTyp::szOhlaseno);
    env.odpovezNa("OpravaOhlasenePrepravy",
                  "<y:Code>200</y:Code><l:DatumOpravy>2025-07-15T12:00:00+02:00</l:DatumOpravy>");
    // Like detail(), but with the time of SEPNO's last correction, which this check turns on.
    auto detailOpraveny = [](const char* cas) {
        return QByteArray("<y:Code>200</y:Code><g:Preprava><g:DatumPosledniOpravy>") + cas +
               "</g:DatumPosledniOpravy><g:Icol>CZA00123</g:Icol><g:StavPrepravyId>3</g:StavPrepravyId></g:Preprava>";
    };
    // The time remembered when the editing began. The first case has SEPNO answer with the same
    // 11:00, the second with 11:30, half an hour later.
    const QDateTime zapamatovany(QDate(2025, 7, 15), QTime(11, 0));
    struct Case {
        const char* name;
        const char* vSepnu;
        bool odeslano;
    };
    for (const Case& c : std::vector<Case>{{"unchanged", "2025-07-15T11:00:00+02:00", true},
                                           {"changed meanwhile", "2025-07-15T11:30:00+02:00", false}}) {
        SCOPED_TRACE(c.name);
        // The memory is static and was changed by the previous case, so it is reset before the
        // remembered time and its flag are set.
        TDAAkceSepnoMemory::Inicializace();
        TDAAkceSepnoMemory::DatumOpravySepno = zapamatovany;
        TDAAkceSepnoMemory::DatumOpravyZapamatovano = true;
        env.odpovezNa("DetailPrepravy", detailOpraveny(c.vSepnu));
        env.boxy.clear();
        // env is shared by both cases, so the correction sent in the first is subtracted from the
        // count in the second.
        const size_t pred = env.pozadavky("OpravaOhlasenePrepravy").size();
        TOpravaPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
        ASSERT_TRUE(o.Kontroly());
        Okno ok(&o);
        ok.w.btnAkce2->click();
        EXPECT_EQ(env.pozadavky("OpravaOhlasenePrepravy").size() - pred, c.odeslano ? 1u : 0u);
        EXPECT_EQ(ok.w.FResultAkce, c.odeslano);
        if (c.odeslano) {
            EXPECT_TRUE(env.boxy.empty());
            // Sixteen characters reach to the minutes, which leaves the stored form of the seconds
            // out of the comparison.
            EXPECT_EQ(s.d.t.scalar("select ELP_DATCAS_OPRAVY from ELP_PREPRAVA").left(16), "2025-07-15T12:00");
        } else {
            ASSERT_EQ(env.boxy.size(), 1u);  // the question, answered No
            EXPECT_TRUE(env.boxy[0].startsWith(
                "Během editace došlo souběžně v systému SEPNO ke změně tohoto záznamu přepravy.\r\nPřejete si"));
            // The correction was held back, so the two sides differ and the record is marked; the
            // remembered time is dropped as well.
            EXPECT_EQ(synchronizovat(s), 1);
            EXPECT_FALSE(TDAAkceSepnoMemory::DatumOpravyZapamatovano);
        }
    }
}

TEST(AkceSepno, EditingWithoutTheRegistersCheckRemembersNoSepnoTime) {
    Sheet s;
    Prostredi env;
    nastavStav(s, TStavVUREVTyp::szOhlaseno);
    TfrmDAAkceSepno::Instaluj();
    TDAAkceSepnoMemory::Inicializace();
    TInsertOrEfitPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
    EXPECT_EQ(o.Run(), TResultRun::rrTrue);
    // The flag is set while the time is invalid: the editing was noted, but no time was read from
    // SEPNO, as the empty request list confirms.
    EXPECT_TRUE(TDAAkceSepnoMemory::DatumOpravyZapamatovano);
    EXPECT_FALSE(TDAAkceSepnoMemory::DatumOpravySepno.isValid());
    EXPECT_TRUE(env.server.requests().empty());

    // The register asks for the check and SEPNO is not readable: the question, No.
    bool kontrola = true;
    // These hooks play an open register window that asks for the match check. They refer to the
    // local kontrola, so they must be reset before the test ends.
    gVudadRegistr.OknoOtevreno = [] { return true; };
    gVudadRegistr.MemoryKontrolaShody = [&] { return kontrola; };
    gVudadRegistr.NastavMemoryKontrolaShody = [&](bool a) { kontrola = a; };
    env.answer.status = 503;
    TInsertOrEfitPrepravy o2(s.d.db(), s.idPre, &env.pripojeni);
    EXPECT_EQ(o2.Run(), TResultRun::rrFalse);
    ASSERT_FALSE(env.boxy.empty());
    EXPECT_TRUE(env.boxy.back().startsWith("Nepodařilo se ověřit aktuální stav a obsah tohoto záznamu přepravy"));
    // The failed check switches the register's request off through the hook, and no time is left
    // remembered.
    EXPECT_FALSE(kontrola);
    EXPECT_FALSE(TDAAkceSepnoMemory::DatumOpravyZapamatovano);
    gVudadRegistr = TVudadRegistrHooks();
    TOhlaseniPrepravy::OnOknoAkci = nullptr;
    TSeznamPreprav::OnOknoSeznamu = nullptr;
}


// Every change sent to SEPNO: once the request may have reached SEPNO, a dropped
// connection or a cancel while the answer is awaited leaves its outcome unknown (the
// warning to look the record up, the record marked, no second try from the window, no
// advice about the credentials); a connection SEPNO never took is "not sent".
TEST(AkceSepno, AChangeWhoseRequestMayHaveReachedSepnoHasAnUnknownOutcome) {
    struct Zmena {
        const char* name;
        QString operace;
        QString akce;  // as the warning names it
        // The state the record needs before the change, and also the state it must still have
        // afterwards.
        TStavVUREVTyp stav;
        std::function<std::unique_ptr<TVudadKomunikace>(Sheet&, Prostredi&)> nova;
    };
    // Turns a new operation into a pointer to the base class, so that the factories below all
    // return the one type the table holds.
    auto typ = [](auto* p) { return std::unique_ptr<TVudadKomunikace>(p); };
    const std::vector<Zmena> zmeny = {
        {"announce", QStringLiteral("OhlaseniPrepravy"), QStringLiteral("ohlášení"), TStavVUREVTyp::szNeohlaseno,
         [&](Sheet& s, Prostredi& e) { return typ(new TOhlaseniPrepravy(s.d.db(), s.idPre, &e.pripojeni)); }},
        {"confirm", QStringLiteral("PotvrzeniOhlasenePrepravy"), QStringLiteral("potvrzení"), TStavVUREVTyp::szOhlaseno,
         [&](Sheet& s, Prostredi& e) { return typ(new TPotvrzeniPrepravy(s.d.db(), s.idPre, &e.pripojeni)); }},
        {"cancel", QStringLiteral("ZruseniOhlasenePrepravy"), QStringLiteral("zrušení"), TStavVUREVTyp::szOhlaseno,
         [&](Sheet& s, Prostredi& e) { return typ(new TZruseniPrepravy(s.d.db(), s.idPre, &e.pripojeni)); }},
        {"void", QStringLiteral("StornoOhlasenePrepravy"), QStringLiteral("stornování"), TStavVUREVTyp::szPotvrzeno,
         [&](Sheet& s, Prostredi& e) { return typ(new TStornoPrepravy(s.d.db(), s.idPre, &e.pripojeni)); }},
        {"correction", QStringLiteral("OpravaOhlasenePrepravy"), QStringLiteral("opravě"), TStavVUREVTyp::szOhlaseno,
         [&](Sheet& s, Prostredi& e) { return typ(new TOpravaPrepravy(s.d.db(), s.idPre, &e.pripojeni)); }},
    };
    enum class Peer { ReadsAndDrops, CancelledWhileWaiting, Refuses };
    struct Druh {
        const char* name;
        Peer peer;
        // Also picks the branch of the checks below: text means an unknown outcome, null a change
        // that was not sent.
        const char* duvod;  // the first sentence of the warning; null: not sent
    };
    const std::vector<Druh> druhy = {
        {"the peer reads the whole request and drops the connection", Peer::ReadsAndDrops,
         "Spojení se SEPNO bylo přerušeno!"},
        {"the user cancels while the answer is awaited", Peer::CancelledWhileWaiting,
         "Čekání na odpověď SEPNO bylo přerušeno!"},
        {"the peer refuses the connection", Peer::Refuses, nullptr},
    };
    int volnyPort;
    {
        // A server is started just to obtain a port and is destroyed at the end of the block.
        // Nothing listens on that port afterwards, so connections to it are refused.
        HttpServer pryc;
        volnyPort = pryc.port();
    }
    for (const Zmena& z : zmeny) {
        // Five changes times three kinds of failure make fifteen runs, with a fresh record and
        // environment in each.
        for (const Druh& d : druhy) {
            SCOPED_TRACE(std::string(z.name) + ": " + d.name);
            Sheet s;
            Prostredi env;
            Uzivatel u(s.d.db());
            Sluzby sl;
            if (z.stav == TStavVUREVTyp::szNeohlaseno) pripravOhlaseni(s);
            else nastavStav(s, z.stav);
            // The correction is sent at once: SEPNO's correction time is the remembered one.
            TDAAkceSepnoMemory::Inicializace();
            TDAAkceSepnoMemory::DatumOpravySepno = QDateTime(QDate(2025, 7, 15), QTime(11, 0));
            TDAAkceSepnoMemory::DatumOpravyZapamatovano = true;
            env.odpovezNa("DetailPrepravy", "<y:Code>200</y:Code><g:Preprava><g:DatumPosledniOpravy>2025-07-15T11:00:"
                                            "00+02:00</g:DatumPosledniOpravy><g:Icol>CZA00123</g:Icol>"
                                            "<g:StavPrepravyId>3</g:StavPrepravyId></g:Preprava>");
            ServerResponse bezOdpovedi;
            bezOdpovedi.noAnswer = true;
            // In both cases the server takes the request and sends nothing back. A connection held
            // open leaves the client waiting for the cancel; one not held open is dropped on it.
            bezOdpovedi.holdOpen = d.peer == Peer::CancelledWhileWaiting;
            // Only the change itself goes unanswered. The detail request that a correction makes
            // first still gets its normal answer.
            env.odpovedi[z.operace.toStdString()] = bezOdpovedi;
            if (d.peer == Peer::Refuses) {
                env.pripojeni.Url = QStringLiteral("https://127.0.0.1:%1/ver01_06/Sepno_t.svc").arg(volnyPort);
                // The correction's check of SEPNO fails too: its question is answered Yes.
                RIdiro::DA_MessageBoxHook = [&env](const QString& t, const QString&, int) {
                    // The replacement hook has to record the text itself, since boxy is what the
                    // checks below read.
                    env.boxy.push_back(t);
                    return RIdiro::IDYES;
                };
            }
            auto o = z.nova(s, env);
            ASSERT_TRUE(o->Kontroly());
            Okno ok(o.get());
            ok.w.show();
            // The reason dialogs of the cancel and the void are filled and closed.
            QTimer dialogy;
            // A repeating timer, because one run may need two interventions at different times:
            // first the reason dialog, later the wait window.
            dialogy.setInterval(10);
            QObject::connect(&dialogy, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* zd = qobject_cast<TfrmDAZruseniDuvod*>(w); zd && zd->isVisible()) {
                        zd->rbJiny->setChecked(true);
                        zd->mmKomentar->setPlainText(QStringLiteral("Zákazník odřekl"));
                        zd->btnOk->click();
                    }
                    if (auto* sd = qobject_cast<TfrmDAStornoDuvod*>(w); sd && sd->isVisible()) {
                        sd->chkJiny->setChecked(true);
                        sd->mmKomentar->setPlainText(QStringLiteral("Omyl"));
                        sd->btnOk->click();
                    }
                }
                // The wait window's cancel button, once SEPNO has the request.
                if (d.peer != Peer::CancelledWhileWaiting || env.pozadavky(z.operace).empty()) return;
                if (TfrmDAWait* w = DAwait::DA_WaitWindow(); w && w->isVisible() && w->btnStorno->isVisible())
                    w->btnStorno->click();
            });
            dialogy.start();
            // The audit columns cleared: what the action writes is seen.
            s.d.t.exec("UPDATE ELP_PREPRAVA SET ELP_DAT_ZMEN = NULL, ELP_INFO_ZMEN = NULL, ELP_PROG_ZMEN = NULL, "
                       "ELP_ZMENIL = 'JINY'");
            s.d.commit();
            const QMap<QString, QString> pred = hlavicka(s);
            // Allows two seconds of slack before the action, as the upper limit further down does
            // after it, in case the stored time is coarser than the clock read here.
            const QDateTime odeslano = QDateTime::currentDateTime().addSecs(-2);
            ok.w.btnAkce2->click();
            dialogy.stop();
            const QMap<QString, QString> po = hlavicka(s);
            EXPECT_FALSE(ok.w.FResultAkce);
            EXPECT_EQ(sl.notifikace, 0);
            TPreprava p;
            ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
            EXPECT_EQ(p.StavPrepravy(), z.stav) << "the local state changes only after SEPNO accepted the change";
            if (d.duvod) {
                ASSERT_EQ(env.pozadavky(z.operace).size(), 1u) << ok.log().toStdString();
                ASSERT_FALSE(env.boxy.empty()) << ok.log().toStdString();
                const QString box = env.boxy.back();
                EXPECT_TRUE(box.startsWith(QString::fromUtf8(d.duvod) +
                                           QStringLiteral(" Zkontrolujte v SEPNO, zda došlo k %1 záznamu.").arg(z.akce)))
                    << box.toStdString();
                EXPECT_EQ(synchronizovat(s), 1);
                // The mark is a change of the record: every other column as it was, the
                // audit columns as every header update writes them.
                QMap<QString, QString> ocekavano = pred;
                // The expectation starts as the row before the click and names just the columns
                // the mark may touch. ELP_ZMENIL is not among them, so it has to keep the 'JINY'
                // set above.
                ocekavano[QStringLiteral("ELP_K_SYNCHRONIZACI")] = QStringLiteral("1");
                ocekavano[QStringLiteral("ELP_INFO_ZMEN")] = QStringLiteral("editace");
                ocekavano[QStringLiteral("ELP_PROG_ZMEN")] = QStringLiteral("VARG");
                // The time of the change cannot be known beforehand, so the stored value is copied
                // in to let the comparison pass; its range is checked separately below.
                ocekavano[QStringLiteral("ELP_DAT_ZMEN")] = po.value(QStringLiteral("ELP_DAT_ZMEN"));
                EXPECT_EQ(po.keys(), ocekavano.keys());
                // Compared column by column so that a failure names the column.
                for (auto c = ocekavano.cbegin(); c != ocekavano.cend(); ++c)
                    EXPECT_EQ(po.value(c.key()), c.value()) << c.key().toStdString();
                const QDateTime zmena = QDateTime::fromString(po.value(QStringLiteral("ELP_DAT_ZMEN")), Qt::ISODateWithMs);
                EXPECT_TRUE(zmena.isValid()) << po.value(QStringLiteral("ELP_DAT_ZMEN")).toStdString();
                EXPECT_GE(zmena, odeslano);
                EXPECT_LE(zmena, QDateTime::currentDateTime().addSecs(2));
                EXPECT_FALSE(ok.log().contains("DOPORUČENÍ")) << ok.log().toStdString();
                EXPECT_EQ(ok.stav(1), "Výsledek není znám");
                EXPECT_FALSE(ok.w.btnAkce2->isEnabled()) << "no second try from this window";
            } else {
                // With nothing listening on the port the change cannot have arrived, so the window
                // may offer the advice and leave the button enabled.
                EXPECT_TRUE(env.pozadavky(z.operace).empty());
                for (const QString& box : env.boxy)
                    EXPECT_FALSE(box.contains("Zkontrolujte v SEPNO")) << box.toStdString();
                EXPECT_TRUE(ok.log().contains("DOPORUČENÍ")) << ok.log().toStdString();
                EXPECT_EQ(ok.stav(1), "Neprovedeno");
                EXPECT_TRUE(ok.w.btnAkce2->isEnabled());
                // A correction that failed leaves its record marked, sent or not.
                EXPECT_EQ(synchronizovat(s), z.operace == "OpravaOhlasenePrepravy" ? 1 : 0);
                if (z.operace != "OpravaOhlasenePrepravy") {
                    // Compares the whole row, cleared audit columns included, so even an update
                    // that left the values alone but stamped the change would show.
                    EXPECT_EQ(po, pred) << "nothing sent, nothing changed";
                }
            }
        }
    }
}

}  // namespace
