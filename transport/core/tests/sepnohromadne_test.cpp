// The bulk comparison with SEPNO: the equality rule, the pairing of the SEPNO list with
// the local records, the filter and marking, the selection window and a synchronisation
// run of marked records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <map>

#include "ModalniOkno.h"
#include "ADateEdit.h"
#include "DIdedi.h"
#include "Db.h"
#include "SepnoProstredi.h"
#include "fHromadnePorovnani.h"
#include "fHromadnePorovnaniInfo.h"
#include "fHromadnePorovnaniVyber.h"
#include "fDAPorovnaniZaznamuSepno.h"
#include "ABitBtn.h"
#include "ADBGrid20.h"
#include "dTlmImgList.h"
#include "KeptFiles.h"
#include "uDAHromadnePorovnani.h"
#include "uDAVudadStav.h"
#include "TestRoot.h"

namespace {

using sepnotest::Sheet;
using sepnotest::detailListu;

// The local state may map to several SEPNO states; the first one is used. value(0) falls back to 0
// if the list is empty.
int sepnoOhlaseno() { return TVudadStav::VurevToSepnoStavy(TStavVUREVTyp::szOhlaseno).value(0); }

// A SEPNO list entry of the fixture sheet's parties and times.
TSepnoZpravaPtr zaznam(const QString& icol) {
    // A new object is built on each call, so a test can change one value of its entry without
    // touching another. The values agree with what uloz() writes into the local record; changing
    // one here or there alone makes the two differ in the whole fixture.
    auto e = TSepnoZprava::Novy(QStringLiteral("PrepravaSeznam2"));
    e->SetText("Icol", icol);
    e->SetDateTime("DatumOhlaseni", QDateTime(QDate(2025, 7, 14), QTime(9, 30, 15)));
    e->SetDateTime("DatumPredaniDopravci", QDateTime(QDate(2025, 7, 15), QTime(0, 0)));
    // For the takeover the comparison looks at the day alone, so the 14:30 has no effect on
    // equality. EqualityRule checks this with 6:00 of the same day.
    e->SetDateTime("DatumPrevzetiPrijemcem", QDateTime(QDate(2025, 7, 16), QTime(14, 30)));
    e->SetText("IcoOdesilatele", "00004711");
    e->SetText("NazevOdesilatele", "Odesílatel");
    e->SetText("OdesilatelZuj", "582786");
    e->SetText("IcoPrijemce", "00000022");
    e->SetText("NazevPrijemce", "Příjemce");
    e->SetText("PrijemceZuj", "582786");
    e->SetInt("StavPrepravyId", sepnoOhlaseno());
    return e;
}

// The fixture holds one local transport sheet of the evident 100, the parameters of a comparison
// over July 2025 and a scripted user. A test adds further records with kopie(), builds SEPNO
// entries with zaznam() and lets the window pair the two.
struct Hromadne : ::testing::Test {
    Sheet s;
    // Built from the database of s, so it has to be declared after s: members are initialised in
    // the order of their declaration.
    sepnotest::Uzivatel u{s.d.db()};
    std::vector<QString> boxy;
    // Answers for the coming boxes, taken from the front in the order the boxes appear. Once the
    // queue is empty a box gets its default answer, so a test queues as many answers as it expects
    // questions.
    std::deque<int> odpovedi;
    std::vector<int> vychozi;  // the default answer of each box
    THromadnePorovnaniParams par;

    // The boxes come here (also after a SEPNO double installed its own catcher).
    void chytejBoxy() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int f) {
            boxy.push_back(t);
            // Recorded before the scripted answer is looked up, so vychozi[i] belongs to boxy[i]
            // as long as both are cleared together.
            vychozi.push_back(RIdiro::DA_DefaultAnswer(f));
            if (odpovedi.empty()) return RIdiro::DA_DefaultAnswer(f);
            const int a = odpovedi.front();
            odpovedi.pop_front();
            return a;
        };
    }
    void SetUp() override {
        chytejBoxy();
        // The IČO is stored as the number 4711 while zaznam() gives the SEPNO form "00004711".
        // Name and ZÚJ agree with the entry too, which the partner test of MarkingRowsByState
        // depends on: it changes NUTS5 to make the test fail.
        s.d.t.exec("insert into SUBJEKT (ID_SUB, TYPSUB, ICO, NAZEV1, NUTS5) values (100, 'F', 4711, 'Odesílatel', "
                   "'582786')");
        s.d.commit();
        // The fixture sheet: announced by the evident 100, a local twin of zaznam().
        uloz(s.idPre, "CZA00001", 100);
        par.DB = s.d.db();
        par.IdEvid = 100;
        // With this date type the period is applied to the start of the transport: a record
        // starting on 15 July 2025 is loaded, one starting on 10 January 2025 is not.
        par.DatumTyp = "Z";
        par.DatumOd = QDate(2025, 7, 1);
        par.DatumDo = QDate(2025, 7, 31);
    }
    // These hooks outlast the fixture and hold lambdas that capture it or local variables of a
    // test body. Left in place, they would be called with dangling references by a later test.
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TSeznamPreprav::OnOknoSeznamu = nullptr;
        TfrmHromadnePorovnaniInfo::OnExecModal = nullptr;
    }
    // Loads the stored record first and then overwrites five fields, so everything else, such as
    // the parties, stays as it was. State and announcement time are set to the values of zaznam();
    // the default start is its handover day. A caller that wants a difference changes the entry or
    // passes another date.
    void uloz(qint64 id, const QString& icol, qint64 evident, const QDate& zahajeni = QDate(2025, 7, 15)) {
        TPreprava p;
        ASSERT_TRUE(p.Load(s.d.db(), id));
        p.ICOL = icol;
        p.EVIDENT = evident;
        p.DATUM_PREDANI = zahajeni;
        p.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szOhlaseno);
        p.DATCAS_OHLASENI = QDateTime(QDate(2025, 7, 14), QTime(9, 30, 15));
        p.Update(s.d.db());
        s.d.commit();
    }
    // Another record of the same parties.
    qint64 kopie(const QString& icol, qint64 evident, const QDate& zahajeni = QDate(2025, 7, 15)) {
        TPreprava p = s.p;
        // The copy still carries the id of the fixture sheet. It is reset before Insert, which
        // returns the id of the new row; uloz() then works on that row and not on the original.
        p.ID = -1;
        p.ICOL = icol;
        const qint64 id = p.Insert(s.d.db());
        s.d.commit();
        uloz(id, icol, evident, zahajeni);
        return id;
    }
    // The double answers every detail by the IČOL asked for.
    static void detaily(sepnotest::Prostredi& env, std::map<QString, QByteArray> pDetaily) {
        // The handler runs long after this function has returned, so the map is captured by value.
        // env is captured by reference and has to outlive its server's requests.
        env.server.setHandler([&env, pDetaily](const sepnotest::ServerRequest& rq) {
            // The IČOL is searched together with the brackets around it, so it has to be the whole
            // text of an element: "CZA00001" does not match a request for "CZA000012". A request
            // that names none of the IČOLs gets the general answer of the double.
            for (const auto& [icol, obsah] : pDetaily)
                if (rq.body.contains(">" + icol.toUtf8() + "<"))
                    return sepnotest::Prostredi::odpoved(QStringLiteral("DetailPrepravy"), obsah);
            return env.answer;
        });
    }
    // Gives -1 when the evident has no record of that IČOL, so a test for a value above 0 proves
    // that a record exists. The same IČOL may be kept by two evidents, which is why the evident is
    // part of the condition.
    qint64 idLokalni(const QString& icol, qint64 evident = 100) {
        return s.d.scalarInt(QStringLiteral("select coalesce(max(ELP_ID), -1) from ELP_PREPRAVA where ELP_ICOL = '%1' "
                                            "and ELP_EVIDENT = %2")
                                 .arg(icol)
                                 .arg(evident));
    }
    static db::DataSet& d(TfrmHromadnePorovnani& f) { return *f.setPre(); }
    // Moves the current row of the window's data set. p_Stav(), p_NastavAkce(),
    // p_OznaceniZaznamu() and the field reads of the tests all work on the current row, so this
    // call comes before them.
    static bool najdi(TfrmHromadnePorovnani& f, const QString& icol) {
        return f.setPre()->locate(QStringLiteral("ICOL"), icol);
    }
};

// Starts from an entry equal to the local record and changes one value per case, so a failing case
// names the value that the rule overlooks.
TEST_F(Hromadne, EqualityRule) {
    TPreprava p;
    ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
    TUcastnik o, pr;
    ASSERT_TRUE(o.Load(s.d.db(), p.ODESILATEL));
    ASSERT_TRUE(pr.Load(s.d.db(), p.PRIJEMCE));
    // No SEPNO entry counts as a difference, not as an error.
    EXPECT_FALSE(TDAHromadnePorovnani::VseShodne(p, o, pr, nullptr));
    // The local IČO of four digits equals the SEPNO one of eight; times to the second.
    EXPECT_TRUE(TDAHromadnePorovnani::VseShodne(p, o, pr, zaznam("CZA00001").get()));
    struct Case {
        const char* name;
        std::function<void(TSepnoZprava&)> zmen;
    };
    const std::vector<Case> cases = {
        {"announcement a second off",
         [](TSepnoZprava& e) { e.SetDateTime("DatumOhlaseni", QDateTime(QDate(2025, 7, 14), QTime(9, 30, 16))); }},
        {"a correction time SEPNO has",
         [](TSepnoZprava& e) { e.SetDateTime("DatumPosledniOpravy", QDateTime(QDate(2025, 7, 15), QTime(8, 0))); }},
        {"another handover day",
         [](TSepnoZprava& e) { e.SetDateTime("DatumPredaniDopravci", QDateTime(QDate(2025, 7, 16), QTime(0, 0))); }},
        {"sender name in other case", [](TSepnoZprava& e) { e.SetText("NazevOdesilatele", "ODESÍLATEL"); }},
        {"recipient ZÚJ", [](TSepnoZprava& e) { e.SetText("PrijemceZuj", "500001"); }},
        {"another state", [](TSepnoZprava& e) { e.SetInt("StavPrepravyId", 9999); }},
    };
    // The entry is built anew inside the loop; with a shared one the changes would add up and the
    // later cases would prove nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = zaznam("CZA00001");
        c.zmen(*e);
        EXPECT_FALSE(TDAHromadnePorovnani::VseShodne(p, o, pr, e.get()));
    }
    // Another takeover time of the same day still agrees (dates only).
    auto e = zaznam("CZA00001");
    e->SetDateTime("DatumPrevzetiPrijemcem", QDateTime(QDate(2025, 7, 16), QTime(6, 0)));
    EXPECT_TRUE(TDAHromadnePorovnani::VseShodne(p, o, pr, e.get()));
}

// Each record stands for one way a row can end up: equal, differing, marked, outside the period,
// another evident's, missing in SEPNO, missing locally. The later counts are sums over these rows,
// so adding a record means recounting them.
TEST_F(Hromadne, PairingGivesEachRowItsState) {
    const qint64 idOprava = kopie("CZA00002", 100);
    const qint64 idKSync = kopie("CZA00003", 100);
    // Written straight to the table and before p_NactiLokalni(), because the window reads the mark
    // while loading.
    DIdedi::DA_SqlExec("update ELP_PREPRAVA set ELP_K_SYNCHRONIZACI = 1 where ELP_ID = :ID", s.d.db(), {{"ID", idKSync}});
    kopie("CZA00004", 100, QDate(2025, 1, 10));  // outside the period
    kopie("CZA00005", 200);                      // another evident's
    const qint64 idNazev = kopie("CZA00006", 100);
    kopie("CZA00007", 100);  // not in the SEPNO list
    s.d.commit();

    TfrmHromadnePorovnani f(par);
    ASSERT_TRUE(f.p_NactiLokalni());
    // The fixture sheet CZA00001 and the copies 2, 3, 6 and 7. CZA00004 starts outside July and
    // CZA00005 belongs to evident 200.
    EXPECT_EQ(f.setPre()->recordCount(), 5);  // of the evident, in the period

    QList<TSepnoZpravaPtr> seznam;
    seznam << zaznam("CZA00001");
    auto oprava = zaznam("CZA00002");
    oprava->SetDateTime("DatumPosledniOpravy", QDateTime(QDate(2025, 7, 15), QTime(8, 0)));
    auto mimo = zaznam("CZA00004");
    // The entry needs the same January day as its local record; with the default 15 July the row
    // would differ and not come out as synchronised.
    mimo->SetDateTime("DatumPredaniDopravci", QDateTime(QDate(2025, 1, 10), QTime(0, 0)));
    seznam << oprava << zaznam("CZA00003") << mimo << zaznam("CZA00005");
    auto nazev = zaznam("CZA00006");
    nazev->SetText("NazevOdesilatele", "Odesílatel s.r.o.");
    // An invalid QDateTime stands for a date SEPNO does not give. It counts as a difference
    // against the local 15 July and puts ZAHAJENI into the list of changes.
    nazev->SetDateTime("DatumPredaniDopravci", QDateTime());
    seznam << nazev << zaznam("CZA00099");
    f.p_Sparuj(seznam);

    struct Case {
        const char* icol;
        TStavHromPor stav;
        QString zmeny;
    };
    const std::vector<Case> cases = {
        {"CZA00001", TStavHromPor::shpSynchronizovany, ""},
        {"CZA00002", TStavHromPor::shpNesynchronizovany, ""},  // the correction time is compared, not copied
        {"CZA00003", TStavHromPor::shpNesynchronizovany, ""},  // equal, but marked for synchronisation
        {"CZA00004", TStavHromPor::shpSynchronizovany, ""},    // pulled in from outside the period
        {"CZA00005", TStavHromPor::shpJinyEvident, ""},
        {"CZA00006", TStavHromPor::shpNesynchronizovany, "|ZAHAJENI||ODES_NAZEV|"},
        {"CZA00007", TStavHromPor::shpNil, ""},  // left for the detail look-up
        {"CZA00099", TStavHromPor::shpNestazene, ""},
    };
    db::DataSet& d = *f.setPre();
    // Five loaded rows and three added by the pairing: CZA00004 found outside the period, CZA00005
    // of the other evident and CZA00099 known to SEPNO alone.
    EXPECT_EQ(d.recordCount(), 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icol);
        ASSERT_TRUE(najdi(f, c.icol));
        EXPECT_EQ(f.p_Stav(), c.stav);
        // ZMENY lists the differing fields, each between its own pair of bars, so two fields meet
        // in a double bar: "|ZAHAJENI||ODES_NAZEV|". It may be empty for a row that is not
        // synchronised, as CZA00002 and CZA00003 show, so it cannot stand in for the state.
        EXPECT_EQ(d.asString("ZMENY"), c.zmeny);
    }
    ASSERT_TRUE(najdi(f, "CZA00006"));
    EXPECT_EQ(d.asString("ODES_NAZEV"), "Odesílatel s.r.o.");
    EXPECT_TRUE(d.isNull("ZAHAJENI"));  // a missing SEPNO date clears it
    EXPECT_EQ(d.asInt64("ELP_ID"), idNazev);
    ASSERT_TRUE(najdi(f, "CZA00002"));
    EXPECT_EQ(d.asInt64("ELP_ID"), idOprava);
    ASSERT_TRUE(najdi(f, "CZA00099"));
    EXPECT_TRUE(d.isNull("ELP_ID"));
    EXPECT_EQ(d.asString("ODES_ICO"), "00004711");
    // The entry carries the SEPNO state code; the row holds the local index the code was converted
    // back to.
    EXPECT_EQ(d.asInt64("ELP_STAV"), TVudadStav::VurevIndex(TStavVUREVTyp::szOhlaseno));
    ASSERT_TRUE(najdi(f, "CZA00005"));
    // The record exists locally but is kept by 200. The row gives no id for it, so the id column
    // tells whether the compared evident has a record of his own.
    EXPECT_TRUE(d.isNull("ELP_ID"));

    // The display (the undecided row is in no state box): no state ticked shows
    // nothing; marked only with none marked neither.
    f.p_Filtr();
    // Eight rows, of which CZA00007 with the state shpNil falls under no state box and is left
    // out: 7 shown.
    EXPECT_EQ(f.lblPocty->text(), "Počet záznamů: zobrazených 7, označených 0, celkem 8");
    // All boxes start ticked, so one click on each clears them all and the common box follows.
    for (QCheckBox* c : f.chkStav) c->click();
    EXPECT_FALSE(f.chkVsechnyStavy->isChecked());
    EXPECT_EQ(f.setPre()->recordCount(), 0);
    EXPECT_EQ(f.lblPocty->text(), "Počet záznamů: zobrazených 0, označených 0, celkem 8");
    f.chkVsechnyStavy->click();
    for (QCheckBox* c : f.chkStav) EXPECT_TRUE(c->isChecked());
    f.chkPouzeOznacene->click();
    EXPECT_EQ(f.setPre()->recordCount(), 0);
    // The second click switches the restriction to marked rows off again, so the next count
    // depends on the state boxes alone.
    f.chkPouzeOznacene->click();
    f.chkStav[1]->click();  // without "Nesynchronizované"
    EXPECT_FALSE(f.chkVsechnyStavy->isChecked());
    // Of the 7 rows that can be shown, CZA00002, CZA00003 and CZA00006 are not synchronised; 1, 4,
    // 5 and 99 remain.
    EXPECT_EQ(f.setPre()->recordCount(), 4);
}

TEST_F(Hromadne, MarkingRowsByState) {
    kopie("CZA00005", 200);
    TfrmHromadnePorovnani f(par);
    ASSERT_TRUE(f.p_NactiLokalni());
    f.p_Sparuj({zaznam("CZA00001"), zaznam("CZA00005"), zaznam("CZA00099")});
    db::DataSet& d = *f.setPre();
    ASSERT_TRUE(najdi(f, "CZA00001"));
    // The state is forced by hand, since the pairing alone leaves an unmatched row undecided and
    // the detail look-up is not run here.
    f.p_NastavStav(TStavHromPor::shpNenalezene);
    f.p_NastavAkce();
    EXPECT_FALSE(f.aPodrobnePorovnani->isEnabled());
    EXPECT_FALSE(f.aOhlaseniOpravy->isEnabled());
    f.p_OznaceniZaznamu();
    EXPECT_EQ(boxy, std::vector<QString>{"Tento záznam nelze označit!"});
    EXPECT_FALSE(d.value("OZN").toBool());
    EXPECT_EQ(d.asString("ICOL"), "CZA00001");  // the row stays

    // Another evident's record (kept by 200 as recipient) whose sender is the compared
    // evident: marked only when the user agrees.
    boxy.clear();
    ASSERT_TRUE(najdi(f, "CZA00005"));
    f.p_OznaceniZaznamu();
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_EQ(boxy[0], "Záznam přepravy je veden v evidenci partnera v roli příjemce. Opravdu si přejete záznam "
                       "označit pro synchronizaci do vaší evidence?");
    // No answer was queued, so the box got its default, and that default does not mark the row.
    EXPECT_FALSE(d.value("OZN").toBool());
    // The evident no longer matches the partner (another ZÚJ): refused.
    s.d.t.exec("update SUBJEKT set NUTS5 = '500001' where ID_SUB = 100");
    s.d.commit();
    boxy.clear();
    f.p_OznaceniZaznamu();
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_EQ(boxy[0], "Tento záznam je již v evidenci jiného subjektu ve stejné roli (příjemce). Z toho důvodu "
                       "záznam nelze označit a následně synchronizovat do vaší evidence.");
    EXPECT_FALSE(d.value("OZN").toBool());
    s.d.t.exec("update SUBJEKT set NUTS5 = '582786' where ID_SUB = 100");
    s.d.commit();
    // With the ZÚJ back at 582786 the partner test passes again and the question returns; this
    // time it is answered with Yes.
    odpovedi = {RIdiro::IDYES};
    f.p_OznaceniZaznamu();
    // Marking can move the cursor to the next row, so the row has to be found again before its
    // mark is read.
    ASSERT_TRUE(najdi(f, "CZA00005"));
    EXPECT_TRUE(d.value("OZN").toBool());
    f.p_OznaceniZaznamu();  // unmarked without a question
    ASSERT_TRUE(najdi(f, "CZA00005"));
    EXPECT_FALSE(d.value("OZN").toBool());

    // A SEPNO-only row is marked and the cursor moves on; marking again unmarks.
    boxy.clear();
    ASSERT_TRUE(najdi(f, "CZA00099"));
    f.p_OznaceniZaznamu();
    ASSERT_TRUE(najdi(f, "CZA00099"));
    EXPECT_TRUE(d.value("OZN").toBool());
    f.p_Filtr();
    // All three rows have a state with a ticked box, so all are shown; CZA00099 is the one marked.
    EXPECT_EQ(f.lblPocty->text(), "Počet záznamů: zobrazených 3, označených 1, celkem 3");

    // The shown rows of the states chosen; then every mark removed on Yes.
    TStavyHromPor stavy{TStavHromPor::shpNestazene, TStavHromPor::shpNenalezene};
    // Rows already marked stay marked, unlike with p_OznaceniZaznamu(), which toggles. CZA00099
    // therefore keeps its mark, and the count stays at 1 although shpNenalezene is among the
    // states passed.
    f.p_OznaceniZobrazenych(&stavy);
    EXPECT_EQ(f.lblPocty->text(), "Počet záznamů: zobrazených 3, označených 1, celkem 3");  // state 3 never
    odpovedi = {RIdiro::IDNO};
    f.p_OdznaceniVsech();
    EXPECT_EQ(boxy.back(), "Zrušit označení všech záznamů?");
    EXPECT_EQ(f.lblPocty->text(), "Počet záznamů: zobrazených 3, označených 1, celkem 3");
    odpovedi = {RIdiro::IDYES};
    f.p_OdznaceniVsech();
    EXPECT_EQ(f.lblPocty->text(), "Počet záznamů: zobrazených 3, označených 0, celkem 3");

    // Nothing marked: nothing to synchronise.
    boxy.clear();
    // The check for marks comes before the question whether to synchronise, so this is the one box
    // shown and no answer is needed.
    f.p_SynchronizaceOznacenych();
    EXPECT_EQ(boxy, std::vector<QString>{"Není označen ani jeden záznam, není co synchronizovat."});
}

// Past a thousand rows the window's count line shows each count with the Czech
// thousands space: 1 234 SEPNO entries without a local record marked by their state,
// 1 001 more unmarked, the local record no entry matched hidden.
TEST_F(Hromadne, TheCountLinePastAThousandRowsShowsTheThousandsSpace) {
    TfrmHromadnePorovnani f(par);
    ASSERT_TRUE(f.p_NactiLokalni());
    // Makes pPocet entries numbered from pOd, padded to five digits: davka(0, 1234) runs from
    // CZB00000 to CZB01233 and davka(1234, 1001) from CZB01234 to CZB02234. The ranges must not
    // overlap, or the second batch would meet rows of the first and the total would fall short.
    const auto davka = [](int pOd, int pPocet) {
        QList<TSepnoZpravaPtr> seznam;
        for (int i = pOd; i < pOd + pPocet; ++i) seznam << zaznam(QStringLiteral("CZB%1").arg(i, 5, 10, QLatin1Char('0')));
        return seznam;
    };
    f.p_Sparuj(davka(0, 1234));
    TStavyHromPor stavy{TStavHromPor::shpNestazene};
    // Marks the first batch before the second is paired. In the other order all 2 235 rows would
    // be marked and the line would show the same number twice.
    f.p_OznaceniZobrazenych(&stavy);
    // A second pairing adds its rows to those already there and leaves the marks of the first
    // batch alone.
    f.p_Sparuj(davka(1234, 1001));
    f.p_Filtr();
    // 1 234 + 1 001 = 2 235 shown. The local record CZA00001 makes 2 236 in all but has no decided
    // state, so no state box shows it.
    EXPECT_EQ(f.lblPocty->text(),
              QString::fromUtf8("Počet záznamů: zobrazených 2\u00A0235, označených 1\u00A0234, celkem 2\u00A0236"));
}

TEST_F(Hromadne, CorrectionOnlyForAnAnnouncedRecordThatDiffers) {
    kopie("CZA00002", 100);
    TfrmHromadnePorovnani f(par);
    ASSERT_TRUE(f.p_NactiLokalni());
    auto jiny = zaznam("CZA00002");
    jiny->SetText("NazevPrijemce", "Jiný");
    f.p_Sparuj({zaznam("CZA00001"), jiny});
    ASSERT_TRUE(najdi(f, "CZA00001"));
    // The actions are set from the state of the current row, so they are refreshed after each move
    // of the cursor.
    f.p_NastavAkce();
    EXPECT_TRUE(f.aPodrobnePorovnani->isEnabled());
    // An equal record can still be compared in detail, but there is nothing to correct.
    EXPECT_FALSE(f.aOhlaseniOpravy->isEnabled());
    ASSERT_TRUE(najdi(f, "CZA00002"));
    f.p_NastavAkce();
    EXPECT_TRUE(f.aOhlaseniOpravy->isEnabled());
}

// Runs the whole chain of p_NactiAPorovnej(): local records, list download, pairing, then a detail
// request for each local row the list did not decide. The download window is replaced by a hook,
// while the detail goes to the server double.
TEST_F(Hromadne, LoadingRunsTheListDownloadAndLooksUpUnmatchedDetails) {
    sepnotest::Prostredi env;
    u.par.WebSluzba.setValue(env.pripojeni.Url);
    kopie("CZA00007", 100);
    // The detail of the unmatched record is refused: "Nenalezené v SEPNO", no message.
    env.odpovezNa("DetailPrepravy", "<y:Code>403</y:Code><y:Error>Nemáte oprávnění k této akci</y:Error>");
    int volani = 0;
    qint64 testovaci = -1;
    TSeznamPreprav::OnOknoSeznamu = [&](TSeznamPreprav* sz, bool bezFormu) {
        ++volani;
        EXPECT_FALSE(bezFormu);
        EXPECT_TRUE(sz->FAutomatickySpustit);
        testovaci = sz->GetTestovaciIdPre();
        // The list names CZA00001 alone, so CZA00007 is left undecided by the pairing and has to
        // be looked up by its detail.
        sz->FseznamPreprav = {zaznam("CZA00001")};
        sz->FResultAkce = true;
        return true;
    };
    TfrmHromadnePorovnani f(par);
    ASSERT_TRUE(f.p_NactiAPorovnej());
    EXPECT_EQ(volani, 1);
    EXPECT_GT(testovaci, 0);  // a local record SEPNO must be able to return
    ASSERT_NE(f.FParametryPripojeni, nullptr);
    ASSERT_TRUE(najdi(f, "CZA00001"));
    EXPECT_EQ(f.p_Stav(), TStavHromPor::shpSynchronizovany);
    ASSERT_TRUE(najdi(f, "CZA00007"));
    EXPECT_EQ(f.p_Stav(), TStavHromPor::shpNenalezene);
    // One request, for CZA00007. A row the list has already matched costs no further call to
    // SEPNO.
    EXPECT_EQ(env.pozadavky("DetailPrepravy").size(), 1u);
    // The double installed its own catcher of boxes and this test did not put the fixture's back,
    // so both lists are checked for a message.
    EXPECT_TRUE(env.boxy.empty());
    EXPECT_TRUE(boxy.empty());

    // A failed download ends the comparison.
    TSeznamPreprav::OnOknoSeznamu = [](TSeznamPreprav* sz, bool) {
        // The hook returns true here as in the first run; the outcome of the download is read from
        // FResultAkce.
        sz->FResultAkce = false;
        return true;
    };
    TfrmHromadnePorovnani g(par);
    EXPECT_FALSE(g.p_NactiAPorovnej());
}

TEST_F(Hromadne, FailedSynchronisationRunLogsTheReasons) {
    sepnotest::Prostredi env;
    // Creating the double replaced the box hook. Without this call the queued answers would not be
    // used and boxy would stay empty.
    chytejBoxy();
    u.par.WebSluzba.setValue(env.pripojeni.Url);
    QTemporaryDir tmp;
    // Set before the run, so that the log is created inside tmp. The guard is declared after tmp
    // and so is destroyed first, while the folder still exists.
    nerta::testing::EnvGuard tmpEnv("TMPDIR", QFile::encodeName(tmp.path()));
    env.odpovezNa("DetailPrepravy", "<y:Code>403</y:Code><y:Error>Nemáte oprávnění k této akci</y:Error>");
    TfrmHromadnePorovnani f(par);
    // The connection is normally filled by p_NactiAPorovnej(). This test calls loading and pairing
    // on their own, so it supplies the connection itself.
    f.FParametryPripojeni = std::make_unique<TParametryPripojeni>(env.pripojeni);
    ASSERT_TRUE(f.p_NactiLokalni());
    f.p_Sparuj({zaznam("CZA00001"), zaznam("CZA00099")});
    TStavyHromPor vse{TStavHromPor::shpSynchronizovany, TStavHromPor::shpNestazene};
    f.p_OznaceniZobrazenych(&vse);
    // One marked row hidden by the filter: the question warns, the run takes it too.
    f.chkStav[3]->click();
    EXPECT_EQ(f.setPre()->recordCount(), 1);
    odpovedi = {RIdiro::IDYES};
    QString synchronizovano, nesynchronizovano;
    bool log = false;
    // The result window is never really opened: the hook receives it ready made and copies its
    // texts, because the object need not exist once the run has returned.
    TfrmHromadnePorovnaniInfo::OnExecModal = [&](TfrmHromadnePorovnaniInfo& i) {
        synchronizovano = i.lblSynchronizovano->text();
        nesynchronizovano = i.lblNesynchronizovano->text();
        // isHidden() reports whether the button itself was hidden. isVisible() would be false for
        // any button here, as its window is not on the screen.
        log = !i.btnLog->isHidden();
    };
    // Neither counter can end at -1 after a run, so the value shows up if the run returns without
    // filling them.
    int ok = -1, chyb = -1;
    f.p_SynchronizaceOznacenych(&ok, &chyb);
    ASSERT_FALSE(boxy.empty());
    EXPECT_EQ(boxy[0], "Přejete si synchronizovat všechny označené záznamy podle SEPNO?\r\n\r\nUPOZORNĚNÍ: Některé "
                       "označené záznamy nejsou s ohledem na nastavené filtrování aktuálně zobrazeny.");
    EXPECT_EQ(ok, 0);
    // Both marked rows fail, the one hidden by the filter included, so the run works from the
    // marks and not from what is displayed.
    EXPECT_EQ(chyb, 2);
    EXPECT_EQ(synchronizovano, "0");
    EXPECT_EQ(nesynchronizovano, "2");
    // No question about unmarking when nothing was synchronised.
    for (const QString& b : boxy) EXPECT_FALSE(b.contains("zrušit označení"));
    EXPECT_EQ(env.pozadavky("DetailPrepravy").size(), 2u);
    // The reasons went to the log file in the private temporary folder, offered.
    ASSERT_EQ(f.FLog.size(), 2);
    EXPECT_TRUE(log);
    ASSERT_FALSE(f.PathLog().isEmpty());
    EXPECT_TRUE(f.PathLog().startsWith(tmp.path()));
    QFile soubor(f.PathLog());
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QString obsah = QString::fromUtf8(soubor.readAll());
    // The log has one entry per failed row, the IČOL, a colon and the reason, with CR LF between
    // entries. The second check contains the line break and so also proves the order of the rows.
    EXPECT_TRUE(obsah.startsWith("CZA00001: ")) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains("\r\nCZA00099: "));
    EXPECT_EQ(f.setPre()->recordCount(), 1);  // the filter is back
}

// First the limits of the period, then how the window turns the evident into a sender or a
// recipient and gives the choice back as parameters.
TEST_F(Hromadne, SelectionWindowChecksThePeriod) {
    struct Case {
        const char* name;
        QDate od, do_;
        std::vector<QString> boxy;
        bool ok;
    };
    const QString otazka = "Nastavené období přesahuje 1 měsíc. To může způsobit časovou prodlevu odpovědi ze "
                           "SEPNO.\r\nChcete pokračovat?";
    // The limit is counted in days: 1 to 31 July is 30 days and passes, 1 July to 1 August is 31
    // and asks. A missing end is counted as today, and a missing start asks as an unlimited period
    // would. Od after Do is refused with a message instead of a question.
    const std::vector<Case> cases = {
        {"30 days", QDate(2025, 7, 1), QDate(2025, 7, 31), {}, true},
        {"31 days", QDate(2025, 7, 1), QDate(2025, 8, 1), {otazka}, false},
        {"open start", QDate(), QDate(2025, 8, 1), {otazka}, false},
        {"open end, 30 days to today", QDate::currentDate().addDays(-30), QDate(), {}, true},
        {"open end, 31 days to today", QDate::currentDate().addDays(-31), QDate(), {otazka}, false},
        {"Od after Do", QDate(2025, 8, 2), QDate(2025, 8, 1), {"Datum Od nesmí být větší než datum Do!"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmHromadnePorovnaniVyber v;
        v.p_Nastav(par);
        v.edtOd->SetDate(c.od);
        v.edtDo->SetDate(c.do_);
        boxy.clear();
        // Assigned anew for each case, so an answer left over by a case without a question cannot
        // slip into the next one. No is what makes p_Kontrola() return false after the question.
        odpovedi = {RIdiro::IDNO};
        EXPECT_EQ(v.p_Kontrola(), c.ok);
        EXPECT_EQ(boxy, c.boxy);
    }
    // The evident becomes the sender when neither side is given; "Všechny stavy" is szNil.
    TfrmHromadnePorovnaniVyber v;
    par.Stav = TStavVUREVTyp::szPotvrzeno;
    v.p_Nastav(par);
    EXPECT_TRUE(v.rbOdesilatelem->isChecked());
    // The stored number 4711 is shown padded to eight digits.
    EXPECT_EQ(v.lblOdesIco->text(), "00004711");
    // The side taken by the evident cannot be chosen; the other side's button stays available, and
    // p_ZvolStranu() swaps the two.
    EXPECT_FALSE(v.btnOdesVyber->isEnabled());
    THromadnePorovnaniParams p = v.p_Params();
    EXPECT_EQ(p.Odesilatel, 100);
    // -1 means that the side is not restricted. It must not be confused with the id of a subject.
    EXPECT_EQ(p.Prijemce, -1);
    EXPECT_EQ(p.Stav, TStavVUREVTyp::szPotvrzeno);
    EXPECT_EQ(p.DatumTyp, "Z");
    v.cbStav->setCurrentIndex(0);
    EXPECT_EQ(v.p_Params().Stav, TStavVUREVTyp::szNil);
    // Choosing "Příjemcem" moves the evident across.
    v.p_ZvolStranu(false);
    p = v.p_Params();
    EXPECT_EQ(p.Prijemce, 100);
    EXPECT_EQ(p.Odesilatel, -1);
    EXPECT_FALSE(v.btnPrijVyber->isEnabled());
    EXPECT_TRUE(v.btnOdesVyber->isEnabled());
}

// Follows two marked rows through a declined run, a run that updates one record and creates
// another, and a repeated run. The three parts share the window and the database, so each begins
// with the rows and marks the previous one left.
TEST_F(Hromadne, SuccessfulRunRefreshesTheRowsAndAsksAboutMarksAndWrecks) {
    sepnotest::Prostredi env;
    chytejBoxy();
    u.par.WebSluzba.setValue(env.pripojeni.Url);
    // The local record is marked for synchronisation and SEPNO names its recipient
    // otherwise; the second sheet exists only in SEPNO and brings a car wreck (160104).
    DIdedi::DA_SqlExec("update ELP_PREPRAVA set ELP_K_SYNCHRONIZACI = 1 where ELP_ID = :ID", s.d.db(), {{"ID", s.idPre}});
    s.d.commit();
    // The detail is what gets written to the record, the list entry just decides the state. The
    // changed recipient name therefore has to appear both here and in the entry below, or the row
    // would not end as equal.
    detaily(env, {{"CZA00001", detailListu("CZA00001", "Příjemce a.s.")}, {"CZA00099", detailListu("CZA00099")}});
    QList<qint64> smazani, oznacene;
    int oznaceni = 0;
    gVudadRegistr.SmazaniZruseni = [&](qint64 id, db::Database* db) {
        EXPECT_EQ(db, s.d.db());
        smazani << id;
        return true;
    };
    gVudadRegistr.OknoOtevreno = [] { return true; };  // the register started the comparison
    // The ids come by pointer and are copied, because the list need not live longer than the call.
    // The counter tells a missing call from a call with an empty list.
    gVudadRegistr.OznacitPodleIdPre = [&](const QList<qint64>* ids) {
        ++oznaceni;
        ASSERT_NE(ids, nullptr);
        oznacene = *ids;
    };
    QString synchronizovano, nesynchronizovano;
    // Starts as true, so the later check for false also proves that the hook was called.
    bool log = true;
    TfrmHromadnePorovnaniInfo::OnExecModal = [&](TfrmHromadnePorovnaniInfo& i) {
        synchronizovano = i.lblSynchronizovano->text();
        nesynchronizovano = i.lblNesynchronizovano->text();
        log = !i.btnLog->isHidden();
    };

    TfrmHromadnePorovnani f(par);
    f.FParametryPripojeni = std::make_unique<TParametryPripojeni>(env.pripojeni);
    ASSERT_TRUE(f.p_NactiLokalni());
    auto jinyPrijemce = zaznam("CZA00001");
    jinyPrijemce->SetText("NazevPrijemce", "Příjemce a.s.");
    f.p_Sparuj({jinyPrijemce, zaznam("CZA00099")});
    db::DataSet& d = *f.setPre();
    ASSERT_TRUE(najdi(f, "CZA00001"));
    ASSERT_EQ(f.p_Stav(), TStavHromPor::shpNesynchronizovany);
    ASSERT_EQ(d.asString("ZMENY"), "|PRIJ_NAZEV|");
    TStavyHromPor vse{TStavHromPor::shpNesynchronizovany, TStavHromPor::shpNestazene};
    f.p_OznaceniZobrazenych(&vse);
    f.p_Filtr();
    const QString otazka = "Přejete si synchronizovat všechny označené záznamy podle SEPNO?";

    // Declined: nothing runs, the current row stays.
    ASSERT_TRUE(najdi(f, "CZA00001"));
    odpovedi = {RIdiro::IDNO};
    int ok = -1, chyb = -1;
    f.p_SynchronizaceOznacenych(&ok, &chyb);
    // boxy holds the one question, without the warning about hidden rows, since both marked rows
    // are displayed.
    EXPECT_EQ(boxy, std::vector<QString>{otazka});
    EXPECT_TRUE(smazani.isEmpty());
    EXPECT_EQ(d.asString("ICOL"), "CZA00001");
    EXPECT_TRUE(env.pozadavky("DetailPrepravy").empty());

    // Run 1: the marks stay (No), the sheets with wrecks are marked in the register (Yes).
    boxy.clear();
    vychozi.clear();
    // The answers follow the order of the questions: start the run, leave the marks, mark the
    // sheets in the register.
    odpovedi = {RIdiro::IDYES, RIdiro::IDNO, RIdiro::IDYES};
    f.p_SynchronizaceOznacenych(&ok, &chyb);
    EXPECT_EQ(d.asString("ICOL"), "CZA00001");  // the current row restored
    const QString otazkaOznaceni = "Přejete si zrušit označení u úspěšně synchronizovaných záznamů?";
    const QString otazkaVraky =
        "Na některé synchronizované přepravní listy byly nově přidány vraky nebo odpady z vraků. Zkontrolujte, "
        "případně doplňte potřebné údaje (Značka, Druh, příznak \"Vznik ze zpracování autovraku\"). \r\n\r\nPřejete si "
        "v evidenci označit dotčené přepravní listy? (aktuální označení bude zrušeno)";
    ASSERT_EQ(boxy, (std::vector<QString>{otazka, otazkaOznaceni, otazkaVraky}));
    EXPECT_EQ(vychozi[1], RIdiro::IDYES);  // Yes is the default of the unmarking question
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(chyb, 0);
    EXPECT_EQ(synchronizovano, "2");
    EXPECT_EQ(nesynchronizovano, "0");
    EXPECT_FALSE(log);
    EXPECT_TRUE(f.FLog.isEmpty());
    EXPECT_TRUE(f.PathLog().isEmpty());
    const qint64 idNovy = idLokalni("CZA00099");
    ASSERT_GT(idNovy, 0);
    // The register is told of each synchronised record, the updated one as well as the new one, in
    // the order of the rows.
    EXPECT_EQ(smazani, (QList<qint64>{s.idPre, idNovy}));
    EXPECT_EQ(oznaceni, 1);
    EXPECT_EQ(oznacene, QList<qint64>{idNovy});  // only the sheet the wreck was added to
    // The rows refreshed from their records: synchronised, nothing red, still marked.
    ASSERT_TRUE(najdi(f, "CZA00001"));
    EXPECT_EQ(f.p_Stav(), TStavHromPor::shpSynchronizovany);
    EXPECT_EQ(d.asString("ZMENY"), "");
    // Synchronising also clears the request for synchronisation. If it stayed, the row would count
    // as not synchronised even with equal values.
    EXPECT_FALSE(d.value("ELP_K_SYNCHRONIZACI").toBool());
    EXPECT_TRUE(d.value("OZN").toBool());
    ASSERT_TRUE(najdi(f, "CZA00099"));
    EXPECT_EQ(d.asInt64("ELP_ID"), idNovy);
    EXPECT_EQ(f.p_Stav(), TStavHromPor::shpSynchronizovany);
    EXPECT_TRUE(d.value("OZN").toBool());
    // Read from the tables and not from the row, since the row already carried the SEPNO name
    // after the pairing and would prove nothing about the record.
    EXPECT_EQ(s.d.t.scalar("select U.ELU_NAZEV from ELP_PREPRAVA P join ELP_UCASTNIK U on U.ELU_ID = P.ELP_PRIJEMCE "
                           "where P.ELP_ID = " + QString::number(s.idPre)),
              QStringLiteral("Příjemce a.s."));
    EXPECT_EQ(s.d.scalarInt("select count(*) from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA "
                            "where N.ELN_ID_PREPRAVA = " + QString::number(idNovy)),
              2);

    // Run 2 over the same marks: nothing new is added, so no question about wrecks; Yes
    // unmarks the synchronised rows.
    boxy.clear();
    odpovedi = {RIdiro::IDYES, RIdiro::IDYES};
    f.p_SynchronizaceOznacenych(&ok, &chyb);
    EXPECT_EQ(boxy, (std::vector<QString>{otazka, otazkaOznaceni}));
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(oznaceni, 1);
    // Two calls per run, two runs. The repeated run reports its records again even though it adds
    // no waste to them.
    EXPECT_EQ(smazani.size(), 4);
    EXPECT_EQ(idLokalni("CZA00099"), idNovy);  // synchronised into the same record
    EXPECT_EQ(f.lblPocty->text(), "Počet záznamů: zobrazených 2, označených 0, celkem 2");
}

// Opens the detailed comparison for rows of three kinds and checks questions, windows, the role
// passed on and the row afterwards. The window object is shared, so the order of the cases
// matters.
TEST_F(Hromadne, DetailedComparisonOfARowRefreshesItOrGivesItItsNewId) {
    sepnotest::Prostredi env;
    chytejBoxy();
    u.par.WebSluzba.setValue(env.pripojeni.Url);
    kopie("CZA00005", 200);  // kept by 200; the compared evident is its sender
    detaily(env, {{"CZA00001", detailListu("CZA00001", "Příjemce a.s.")},
                  {"CZA00005", detailListu("CZA00005")},
                  {"CZA00099", detailListu("CZA00099")}});
    TfrmHromadnePorovnani f(par);
    f.FParametryPripojeni = std::make_unique<TParametryPripojeni>(env.pripojeni);
    ASSERT_TRUE(f.p_NactiLokalni());
    auto jinyPrijemce = zaznam("CZA00001");
    jinyPrijemce->SetText("NazevPrijemce", "Příjemce a.s.");
    f.p_Sparuj({jinyPrijemce, zaznam("CZA00005"), zaznam("CZA00099")});
    db::DataSet& d = *f.setPre();

    const QString otazkaJiny = "Záznam přepravy je veden pod jiným evidentem v roli příjemce. Přejete si uložit tento "
                               "záznam také do evidence odesílatele?";
    const QString otazkaSync = "Přejete si provést synchronizaci záznamu přepravy podle stavu v systému SEPNO?";
    struct Case {
        const char* icol;
        std::deque<int> odpovedi;
        bool synchronizovat;  // the user synchronises in the window
        std::vector<QString> boxy;
        int oken;
        TUcastnikPrepravy role;
        TStavHromPor stav;
    };
    const auto hotovo = [](const char* icol) {
        return QString("Synchronizace záznamu IČOL: %1 podle SEPNO dokončena.").arg(QLatin1String(icol));
    };
    // The two CZA00001 cases and the two CZA00005 cases build on each other: the first leaves the
    // row as it was, the second changes it. Swapped, the first would find the row already
    // synchronised.
    const std::vector<Case> cases = {
        // Closed without synchronising: the row stays as it was.
        {"CZA00001", {}, false, {}, 1, TUcastnikPrepravy::upNil, TStavHromPor::shpNesynchronizovany},
        {"CZA00001", {RIdiro::IDYES}, true, {otazkaSync, hotovo("CZA00001")}, 1, TUcastnikPrepravy::upNil,
         TStavHromPor::shpSynchronizovany},
        {"CZA00099", {RIdiro::IDYES}, true, {otazkaSync, hotovo("CZA00099")}, 1, TUcastnikPrepravy::upNil,
         TStavHromPor::shpSynchronizovany},
        // Another evident's record: declined, no window; accepted, the evident in its
        // partner's role.
        {"CZA00005", {RIdiro::IDNO}, true, {otazkaJiny}, 0, TUcastnikPrepravy::upNil, TStavHromPor::shpJinyEvident},
        {"CZA00005", {RIdiro::IDYES, RIdiro::IDYES}, true, {otazkaJiny, otazkaSync, hotovo("CZA00005")}, 1,
         TUcastnikPrepravy::upOdesilatel, TStavHromPor::shpSynchronizovany},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.icol) + (c.synchronizovat ? " synchronised" : " closed"));
        int oken = 0;
        TUcastnikPrepravy role = TUcastnikPrepravy::upNil;
        // Takes the place of the modal window and plays the user: it either presses the
        // synchronisation button or does nothing, which amounts to closing the window.
        TfrmDAPorovnaniZaznamuSepno::OnExecModal = [&](TfrmDAPorovnaniZaznamuSepno& w) {
            ++oken;
            role = w.FRoleEvident;
            EXPECT_EQ(w.FPorovnani->FPrepravaWS.PREPRAVA.ICOL, QLatin1String(c.icol));
            if (c.synchronizovat) w.btnSynchro->click();
            return 0;
        };
        boxy.clear();
        odpovedi = c.odpovedi;
        ASSERT_TRUE(najdi(f, c.icol));
        // Remembered before the comparison, so a case that changes nothing can check that the row
        // neither gained nor lost its id.
        const bool bezId = d.isNull("ELP_ID");
        f.p_PodrobnePorovnani();
        // The hook holds references to variables of this pass of the loop, so it is removed before
        // they go out of scope.
        TfrmDAPorovnaniZaznamuSepno::OnExecModal = nullptr;
        EXPECT_EQ(boxy, c.boxy);
        EXPECT_EQ(oken, c.oken);
        EXPECT_EQ(role, c.role);
        ASSERT_TRUE(najdi(f, c.icol));
        EXPECT_EQ(f.p_Stav(), c.stav);
        if (c.stav == TStavHromPor::shpSynchronizovany) {
            EXPECT_EQ(d.asString("ZMENY"), "");
            // For CZA00005 this is the id of a new record of evident 100, not of the one kept by
            // 200; idLokalni() looks under evident 100 by default.
            EXPECT_EQ(d.asInt64("ELP_ID"), idLokalni(c.icol));  // a new record's id, or the same
            EXPECT_GT(d.asInt64("ELP_ID"), 0);
        } else {
            EXPECT_EQ(d.isNull("ELP_ID"), bezId);
        }
    }
    EXPECT_EQ(idLokalni("CZA00001"), s.idPre);
    EXPECT_GT(idLokalni("CZA00005", 200), 0);  // the partner's record stays his
    // The partner test failing (another ZÚJ of the evident): only told.
    s.d.t.exec("update SUBJEKT set NUTS5 = '500001' where ID_SUB = 100");
    s.d.commit();
    // Created after the window loaded its rows. The pairing still recognises it as another
    // evident's, so it looks for such records in the database at that moment.
    kopie("CZA00006", 200);
    f.p_Sparuj({zaznam("CZA00006")});
    ASSERT_TRUE(najdi(f, "CZA00006"));
    ASSERT_EQ(f.p_Stav(), TStavHromPor::shpJinyEvident);
    boxy.clear();
    int oken = 0;
    // The comma expression counts the window and returns 0. The count has to stay 0, because the
    // refusal comes before any window is opened.
    TfrmDAPorovnaniZaznamuSepno::OnExecModal = [&](TfrmDAPorovnaniZaznamuSepno&) { return ++oken, 0; };
    f.p_PodrobnePorovnani();
    TfrmDAPorovnaniZaznamuSepno::OnExecModal = nullptr;
    EXPECT_EQ(oken, 0);
    EXPECT_EQ(boxy, std::vector<QString>{"Tento záznam přepravy je veden pod jiným evidentem. Funkci porovnání a "
                                         "synchronizace nelze použít."});
}

// The correction itself is replaced by a hook that writes what the real window would leave in the
// record and says whether it was sent. What is tested is how the row reacts to that.
TEST_F(Hromadne, CorrectionFromTheListRefreshesTheRowOnlyWhenSent) {
    struct Case {
        const char* name;
        bool odeslano;
        bool kSynchronizaci;  // what the actions window left on the record
        TStavHromPor stav;
        QString zmeny;
    };
    // The third case separates the two reasons for a row not being synchronised: after sending, no
    // field differs any more, yet the mark alone keeps the state.
    const std::vector<Case> cases = {
        {"not sent", false, false, TStavHromPor::shpNesynchronizovany, "|PRIJ_NAZEV|"},
        {"sent and verified", true, false, TStavHromPor::shpSynchronizovany, ""},
        {"sent, marked for synchronisation", true, true, TStavHromPor::shpNesynchronizovany, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmHromadnePorovnani f(par);
        TParametryPripojeni pp;
        pp.Url = QStringLiteral("https://127.0.0.1/ver01_06/Sepno_t.svc");
        f.FParametryPripojeni = std::make_unique<TParametryPripojeni>(pp);
        ASSERT_TRUE(f.p_NactiLokalni());
        auto jiny = zaznam("CZA00001");
        jiny->SetText("NazevPrijemce", "Jiný");
        f.p_Sparuj({jiny});
        ASSERT_TRUE(najdi(f, "CZA00001"));
        f.p_NastavAkce();
        ASSERT_TRUE(f.aOhlaseniOpravy->isEnabled());
        int okna = 0;
        TOhlaseniPrepravy::OnOknoAkci = [&](TVudadKomunikace* a) {
            ++okna;
            // The hook serves several kinds of announcement, so the type is checked to prove that
            // the action started a correction.
            EXPECT_NE(dynamic_cast<TOpravaPrepravy*>(a), nullptr);
            EXPECT_EQ(a->FIdPre, s.idPre);
            // Written and committed before returning, because the row is refreshed from the record
            // as soon as the hook reports success.
            DIdedi::DA_SqlExec("update ELP_PREPRAVA set ELP_K_SYNCHRONIZACI = :K where ELP_ID = :ID", s.d.db(),
                               {{"K", c.kSynchronizaci ? 1 : 0}, {"ID", s.idPre}});
            s.d.commit();
            // This result decides about the refresh. With false the row keeps the state and the
            // list of changes from the pairing.
            return c.odeslano;
        };
        f.aOhlaseniOpravy->trigger();
        TOhlaseniPrepravy::OnOknoAkci = nullptr;
        EXPECT_EQ(okna, 1);
        ASSERT_TRUE(najdi(f, "CZA00001"));
        EXPECT_EQ(f.p_Stav(), c.stav);
        EXPECT_EQ(d(f).asString("ZMENY"), c.zmeny);
        EXPECT_EQ(d(f).value("ELP_K_SYNCHRONIZACI").toBool(), c.odeslano && c.kSynchronizaci);
    }
}

TEST_F(Hromadne, ZujFilterHidesOnlySepnoEntriesOfAnotherTerritory) {
    kopie("CZA00005", 200);
    kopie("CZA00006", 200);
    // Entries without a local record of the evident, each with one side in another ZÚJ;
    // a local record whose SEPNO sender is elsewhere stays (state 2).
    const auto jinde = [](const QString& icol, const char* clen) {
        auto e = zaznam(icol);
        // The whole fixture uses ZÚJ 582786; one side of the entry is moved to 500001, the side
        // being chosen by the name of the member.
        e->SetText(clen, "500001");
        return e;
    };
    struct Case {
        const char* name;
        qint64 odesilatel;  // the sender filter
        bool zaskrtnuto;
        QStringList zobrazene;
    };
    // With the evident as sender, CZA00005 and CZA00099 are hidden for their sender's ZÚJ;
    // otherwise CZA00006 and CZA00098 for the recipient's. CZA00001 also has a foreign sender but
    // stays in all cases, as the evident has a record of it.
    const std::vector<Case> cases = {
        {"off", 100, false, {"CZA00001", "CZA00005", "CZA00006", "CZA00098", "CZA00099"}},
        {"evident as sender: the sender's ZÚJ", 100, true, {"CZA00001", "CZA00006", "CZA00098"}},
        {"otherwise the recipient's ZÚJ", -1, true, {"CZA00001", "CZA00005", "CZA00099"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window is created, since the parameters are handed to its constructor.
        par.Odesilatel = c.odesilatel;
        TfrmHromadnePorovnani f(par);
        ASSERT_TRUE(f.p_NactiLokalni());
        f.p_Sparuj({jinde("CZA00001", "OdesilatelZuj"), jinde("CZA00005", "OdesilatelZuj"),
                    jinde("CZA00006", "PrijemceZuj"), jinde("CZA00098", "PrijemceZuj"),
                    jinde("CZA00099", "OdesilatelZuj")});
        f.p_Filtr();
        if (c.zaskrtnuto) f.chkPouzeZuj->click();
        QStringList zobrazene;
        // Walks the data set and not the grid: the filter acts on the data set, so the hidden rows
        // are skipped here too.
        for (d(f).first(); !d(f).eof(); d(f).next()) zobrazene << d(f).asString("ICOL");
        zobrazene.sort();
        EXPECT_EQ(zobrazene, c.zobrazene);
        EXPECT_EQ(f.lblPocty->text(),
                  QString("Počet záznamů: zobrazených %1, označených 0, celkem 5").arg(c.zobrazene.size()));
    }
}

// Checks the colours the grid's own handler chooses for a cell, not the pixels.
// TheDifferingRowAloneIsPaintedRedWithItsIcon looks at the painted picture.
TEST_F(Hromadne, DifferingCellsAreRedAndMarkedRowsYellow) {
    kopie("CZA00002", 100);
    kopie("CZA00003", 100);
    TfrmHromadnePorovnani f(par);
    ASSERT_TRUE(f.p_NactiLokalni());
    auto odesilatel = zaznam("CZA00002");  // the sender's IČZ and the state differ
    odesilatel->SetText("IczOdesilatele", "CZA12345");
    odesilatel->SetInt("StavPrepravyId", TVudadStav::VurevToSepnoStavy(TStavVUREVTyp::szPotvrzeno).value(0));
    auto datum = zaznam("CZA00003");  // the start and the recipient's ZÚJ differ
    datum->SetDateTime("DatumPredaniDopravci", QDateTime(QDate(2025, 7, 17), QTime(0, 0)));
    datum->SetText("PrijemceZuj", "500001");
    f.p_Sparuj({zaznam("CZA00001"), odesilatel, datum});
    ASSERT_TRUE(najdi(f, "CZA00002"));
    // The differing field may have no column of its own in the checked list: ODES_ICZ is shown by
    // a red ODES_NAZEV, ELP_STAV by a red cStav and PRIJ_ZUJ by a red PRIJ_NAZEV.
    ASSERT_EQ(d(f).asString("ZMENY"), "|ODES_ICZ||ELP_STAV|");
    ASSERT_TRUE(najdi(f, "CZA00003"));
    ASSERT_EQ(d(f).asString("ZMENY"), "|ZAHAJENI||PRIJ_ZUJ|");
    // CZA00001 marked, CZA00003 marked and current.
    ASSERT_TRUE(najdi(f, "CZA00001"));
    f.p_OznaceniZaznamu();
    ASSERT_TRUE(najdi(f, "CZA00003"));
    f.p_OznaceniZaznamu();
    // Marking may have moved the cursor, and this row has to be the current one while painting,
    // since a selected marked row is coloured differently.
    ASSERT_TRUE(najdi(f, "CZA00003"));

    // Every cell as the grid paints it: its row's IČOL, its field, its colours.
    struct Bunka {
        QColor font, brush;
        bool vybrana;
    };
    std::map<std::pair<QString, QString>, Bunka> bunky;
    // The handler of the window is kept and called first by the replacement, which then records
    // the colours it set. Without that call the cells would show the defaults of the grid.
    const auto kresli = f.grdPre->OnDrawChangeColor;
    const int iIcol = d(f).fieldIndex("ICOL");
    f.grdPre->OnDrawChangeColor = [&](TADBGrid20& g, TAColumn* c, TGridDrawState st, TCellColors& b) {
        kresli(g, c, st, b);
        // The column can be null, and such a call has no field to file the colours under. A cell
        // painted twice keeps its last colours.
        if (c) bunky[{g.CellText(g.DrawDataRow(), iIcol), c->FieldName()}] = {b.Font, b.Brush, st.testFlag(gdSelected)};
    };
    ASSERT_TRUE(f.grdPre->Options().testFlag(TDBGrid::dgTitles));  // the title row is not a data row
    // Wide enough for the columns checked below. A cell outside the visible area is not painted,
    // would be missing from the map and would fail the look-up.
    f.resize(1400, 600);
    f.show();
    QApplication::processEvents();
    (void)f.grdPre->viewport()->grab();
    f.hide();
    const auto vybrana = [&bunky](const char* icol) { return bunky[{QString::fromLatin1(icol), QStringLiteral("ICOL")}].vybrana; };
    ASSERT_TRUE(vybrana("CZA00003"));  // the current row
    ASSERT_FALSE(vybrana("CZA00001"));
    const QColor cervena(0xFF, 0x48, 0x48);
    const QStringList sloupce = {"ICOL", "cStav", "ZAHAJENI", "UKONCENI", "OHLASENI", "ODES_NAZEV", "PRIJ_NAZEV"};
    struct Case {
        const char* icol;
        QStringList cervene;
        bool oznaceny;
    };
    const std::vector<Case> cases = {
        {"CZA00001", {}, true},
        {"CZA00002", {"cStav", "ODES_NAZEV"}, false},
        {"CZA00003", {"ZAHAJENI", "PRIJ_NAZEV"}, true},
    };
    for (const Case& c : cases) {
        for (const QString& sloupec : sloupce) {
            SCOPED_TRACE(QString("%1 %2").arg(c.icol, sloupec).toStdString());
            const auto it = bunky.find({c.icol, sloupec});
            ASSERT_NE(it, bunky.end());
            const Bunka& b = it->second;
            // Compared in both directions: a red cell too many fails the same as a missing one.
            EXPECT_EQ(b.font == cervena, c.cervene.contains(sloupec));
            if (!c.oznaceny) {
                EXPECT_NE(b.brush, QColor(Qt::yellow));
                EXPECT_NE(b.font, QColor(Qt::yellow));
            } else if (b.vybrana) {  // the selected marked row: yellow text
                EXPECT_EQ(c.icol, QString("CZA00003"));
                // In a selected marked row the red of a differing cell takes precedence over the
                // yellow text, so just the equal cells are expected to be yellow.
                if (!c.cervene.contains(sloupec)) {
                    EXPECT_EQ(b.font, QColor(Qt::yellow));
                }
            } else {
                EXPECT_EQ(b.brush, QColor(Qt::yellow));
            }
        }
    }
}


// The painted grid: of four records only CZA00003 differs (its sender's name); its row
// alone has red text and its row alone the icon of a record that differs, the three
// others the icon of equality. The current row is the first.
TEST_F(Hromadne, TheDifferingRowAloneIsPaintedRedWithItsIcon) {
    for (const char* icol : {"CZA00002", "CZA00003", "CZA00004"}) kopie(icol, 100);
    TfrmHromadnePorovnani f(par);
    ASSERT_TRUE(f.p_NactiLokalni());
    auto jiny = zaznam("CZA00003");
    jiny->SetText("NazevOdesilatele", "Jiný odesílatel");
    f.p_Sparuj({zaznam("CZA00001"), zaznam("CZA00002"), jiny, zaznam("CZA00004")});
    f.resize(1300, 600);
    f.show();
    // Puts the cursor on the first row, so the differing row is painted without the colours of a
    // selection.
    d(f).first();
    QApplication::processEvents();
    TADBGrid20* g = f.grdPre;
    const QImage obraz = g->viewport()->grab().toImage();
    // The picture is saved for a person to look at when a path is given; the checks do not use it.
    if (const QString p = nerta::testing::keptPath(QStringLiteral("hromadne_porovnani_rozdil.png")); !p.isEmpty())
        f.grab().save(p);
    const auto sloupec = [g](const char* pole) {
        int i = -1;
        // The lambda returns a value, so a fatal assertion cannot be used in it. A column not
        // found is reported here, and the index then stays at -1.
        EXPECT_TRUE(g->p_GetColumn(QString::fromLatin1(pole), i));
        return i;
    };
    const int nazev = sloupec("ODES_NAZEV"), stav = sloupec("STAV_POROVNANI");
    // Looks for one clearly red pixel. The bounds leave room for smoothed edges of the text: the
    // red 0xFF4848 has green and blue 72, well under 120, while black, white or grey text cannot
    // pass.
    const auto cerveny = [&obraz](const QRect& pBunka) {
        for (int y = pBunka.top(); y <= pBunka.bottom(); ++y)
            for (int x = pBunka.left(); x <= pBunka.right(); ++x) {
                const QColor c = obraz.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 120 && c.blue() < 120) return true;
            }
        return false;
    };
    // Every opaque pixel of the icon where the painter puts it.
    const auto ikona = [&obraz](const QRect& pBunka, int pIndex) {
        // Converted to a format with an alpha channel, so that opacity can be read and the pixel
        // values compared directly.
        const QImage i = dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(pIndex).toImage().convertToFormat(
            QImage::Format_ARGB32);
        // The icon is 16 pixels wide, centred across the cell and one pixel below its top edge. In
        // a cell 40 wide it starts at 40 / 2 - 8 = 12. If the painter places icons otherwise, this
        // has to follow.
        const QPoint kde(pBunka.left() + pBunka.width() / 2 - 8, pBunka.top() + 1);
        // Pixels that are not fully opaque are mixed with the background when painted and cannot
        // be compared, so they are skipped.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (i.pixelColor(x, y).alpha() == 255 && obraz.pixelColor(kde + QPoint(x, y)).rgb() != i.pixel(x, y))
                    return false;
        return true;
    };
    const int iIcol = d(f).fieldIndex("ICOL");
    ASSERT_EQ(d(f).recordCount(), 4);
    // r is used both for the data set and for the grid model, so the two must list the rows in the
    // same order. valueAt() takes the row number and leaves the cursor alone.
    for (int r = 0; r < 4; ++r) {
        const QString icol = d(f).valueAt(r, iIcol).toString();
        SCOPED_TRACE(icol.toStdString());
        const bool lisi = icol == QLatin1String("CZA00003");
        EXPECT_EQ(cerveny(g->visualRect(g->model()->index(r, nazev))), lisi);
        // Both icons are tested in every row, so a row with the wrong icon fails twice and a row
        // with none fails as well.
        EXPECT_EQ(ikona(g->visualRect(g->model()->index(r, stav)), 272), !lisi) << "equal icon";
        EXPECT_EQ(ikona(g->visualRect(g->model()->index(r, stav)), 273), lisi) << "differing icon";
    }
}

}  // namespace

namespace {

// The counts of a bulk synchronisation with the Czech thousands space (a no-break
// space, "\u00A0" below), past a thousand and past a million.
TEST(HromadnePorovnaniInfo, CountsShowTheThousandsSpace) {
    // The values lie on both sides of the limits: 999 has no space, 1000 has one, 1234567 has two.
    // In each pair the numbers differ, so swapped labels would be noticed.
    const struct {
        int ok, chyb;
        const char *textOk, *textChyb;
    } pripady[] = {{0, 2, "0", "2"},
                   {1234, 1000, "1\u00A0234", "1\u00A0000"},
                   {999, 25000, "999", "25\u00A0000"},
                   {1234567, 1000000, "1\u00A0234\u00A0567", "1\u00A0000\u00A0000"}};
    for (const auto& p : pripady) {
        TfrmHromadnePorovnaniInfo i(p.ok, p.chyb, QString());
        EXPECT_EQ(i.lblSynchronizovano->text(), QString::fromUtf8(p.textOk));
        EXPECT_EQ(i.lblNesynchronizovano->text(), QString::fromUtf8(p.textChyb));
    }
}

// The line of the comparison's counts: each count with the Czech thousands space, the
// three of them apart (a million shown, 999 999 marked, 1 000 001 in all).
TEST(HromadnePorovnaniInfo, TheCountLineShowsTheThousandsSpace) {
    // 999, 1 000 and 1 001 in one line show that each count is formatted by itself, and three
    // different values show that none takes the place of another.
    const struct {
        qint64 zobrazenych, oznacenych, celkem;
        const char* text;
    } pripady[] = {
        {7, 0, 8, "Počet záznamů: zobrazených 7, označených 0, celkem 8"},
        {999, 1000, 1001, "Počet záznamů: zobrazených 999, označených 1\u00A0000, celkem 1\u00A0001"},
        {1000000, 999999, 1000001,
         "Počet záznamů: zobrazených 1\u00A0000\u00A0000, označených 999\u00A0999, celkem 1\u00A0000\u00A0001"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TfrmHromadnePorovnani::TextPoctu(p.zobrazenych, p.oznacenych, p.celkem), QString::fromUtf8(p.text));
}

}  // namespace
