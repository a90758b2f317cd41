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

#include "ModalniOkno.h"
#include "ADateEdit.h"
#include "DIdedi.h"
#include "Db.h"
#include "SepnoProstredi.h"
#include "fHromadnePorovnani.h"
#include "fHromadnePorovnaniInfo.h"
#include "fHromadnePorovnaniVyber.h"
#include "uDAHromadnePorovnani.h"
#include "uDAVudadStav.h"

namespace {

using sepnotest::Sheet;

int sepnoOhlaseno() { return TVudadStav::VurevToSepnoStavy(TStavVUREVTyp::szOhlaseno).value(0); }

// A SEPNO list entry of the fixture sheet's parties and times.
TSepnoZpravaPtr zaznam(const QString& icol) {
    auto e = TSepnoZprava::Novy(QStringLiteral("PrepravaSeznam2"));
    e->SetText("Icol", icol);
    e->SetDateTime("DatumOhlaseni", QDateTime(QDate(2025, 7, 14), QTime(9, 30, 15)));
    e->SetDateTime("DatumPredaniDopravci", QDateTime(QDate(2025, 7, 15), QTime(0, 0)));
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

struct Hromadne : ::testing::Test {
    Sheet s;
    sepnotest::Uzivatel u{s.d.db()};
    std::vector<QString> boxy;
    std::deque<int> odpovedi;
    THromadnePorovnaniParams par;

    // The boxes come here (also after a SEPNO double installed its own catcher).
    void chytejBoxy() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int f) {
            boxy.push_back(t);
            if (odpovedi.empty()) return RIdiro::DA_DefaultAnswer(f);
            const int a = odpovedi.front();
            odpovedi.pop_front();
            return a;
        };
    }
    void SetUp() override {
        chytejBoxy();
        s.d.t.exec("insert into SUBJEKT (ID_SUB, TYPSUB, ICO, NAZEV1, NUTS5) values (100, 'F', 4711, 'Odesílatel', "
                   "'582786')");
        s.d.commit();
        // The fixture sheet: announced by the evident 100, a local twin of zaznam().
        uloz(s.idPre, "CZA00001", 100);
        par.DB = s.d.db();
        par.IdEvid = 100;
        par.DatumTyp = "Z";
        par.DatumOd = QDate(2025, 7, 1);
        par.DatumDo = QDate(2025, 7, 31);
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TSeznamPreprav::OnOknoSeznamu = nullptr;
        TfrmHromadnePorovnaniInfo::OnExecModal = nullptr;
    }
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
        p.ID = -1;
        p.ICOL = icol;
        const qint64 id = p.Insert(s.d.db());
        s.d.commit();
        uloz(id, icol, evident, zahajeni);
        return id;
    }
    static bool najdi(TfrmHromadnePorovnani& f, const QString& icol) {
        return f.setPre()->locate(QStringLiteral("ICOL"), icol);
    }
};

TEST_F(Hromadne, EqualityRule) {
    TPreprava p;
    ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
    TUcastnik o, pr;
    ASSERT_TRUE(o.Load(s.d.db(), p.ODESILATEL));
    ASSERT_TRUE(pr.Load(s.d.db(), p.PRIJEMCE));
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

TEST_F(Hromadne, PairingGivesEachRowItsState) {
    const qint64 idOprava = kopie("CZA00002", 100);
    const qint64 idKSync = kopie("CZA00003", 100);
    DIdedi::DA_SqlExec("update ELP_PREPRAVA set ELP_K_SYNCHRONIZACI = 1 where ELP_ID = :ID", s.d.db(), {{"ID", idKSync}});
    kopie("CZA00004", 100, QDate(2025, 1, 10));  // outside the period
    kopie("CZA00005", 200);                      // another evident's
    const qint64 idNazev = kopie("CZA00006", 100);
    kopie("CZA00007", 100);  // not in the SEPNO list
    s.d.commit();

    TfrmHromadnePorovnani f(par);
    ASSERT_TRUE(f.p_NactiLokalni());
    EXPECT_EQ(f.setPre()->recordCount(), 5);  // of the evident, in the period

    QList<TSepnoZpravaPtr> seznam;
    seznam << zaznam("CZA00001");
    auto oprava = zaznam("CZA00002");
    oprava->SetDateTime("DatumPosledniOpravy", QDateTime(QDate(2025, 7, 15), QTime(8, 0)));
    auto mimo = zaznam("CZA00004");
    mimo->SetDateTime("DatumPredaniDopravci", QDateTime(QDate(2025, 1, 10), QTime(0, 0)));
    seznam << oprava << zaznam("CZA00003") << mimo << zaznam("CZA00005");
    auto nazev = zaznam("CZA00006");
    nazev->SetText("NazevOdesilatele", "Odesílatel s.r.o.");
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
    EXPECT_EQ(d.recordCount(), 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icol);
        ASSERT_TRUE(najdi(f, c.icol));
        EXPECT_EQ(f.p_Stav(), c.stav);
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
    EXPECT_EQ(d.asInt64("ELP_STAV"), TVudadStav::VurevIndex(TStavVUREVTyp::szOhlaseno));
    ASSERT_TRUE(najdi(f, "CZA00005"));
    EXPECT_TRUE(d.isNull("ELP_ID"));

    // The display (the undecided row is in no state box): no state ticked shows
    // nothing; marked only with none marked neither.
    f.p_Filtr();
    EXPECT_EQ(f.lblPocty->text(), "Počet záznamů: zobrazených 7, označených 0, celkem 8");
    for (QCheckBox* c : f.chkStav) c->click();
    EXPECT_FALSE(f.chkVsechnyStavy->isChecked());
    EXPECT_EQ(f.setPre()->recordCount(), 0);
    EXPECT_EQ(f.lblPocty->text(), "Počet záznamů: zobrazených 0, označených 0, celkem 8");
    f.chkVsechnyStavy->click();
    for (QCheckBox* c : f.chkStav) EXPECT_TRUE(c->isChecked());
    f.chkPouzeOznacene->click();
    EXPECT_EQ(f.setPre()->recordCount(), 0);
    f.chkPouzeOznacene->click();
    f.chkStav[1]->click();  // without "Nesynchronizované"
    EXPECT_FALSE(f.chkVsechnyStavy->isChecked());
    EXPECT_EQ(f.setPre()->recordCount(), 4);
}

TEST_F(Hromadne, MarkingRowsByState) {
    kopie("CZA00005", 200);
    TfrmHromadnePorovnani f(par);
    ASSERT_TRUE(f.p_NactiLokalni());
    f.p_Sparuj({zaznam("CZA00001"), zaznam("CZA00005"), zaznam("CZA00099")});
    db::DataSet& d = *f.setPre();
    ASSERT_TRUE(najdi(f, "CZA00001"));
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
    odpovedi = {RIdiro::IDYES};
    f.p_OznaceniZaznamu();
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
    EXPECT_EQ(f.lblPocty->text(), "Počet záznamů: zobrazených 3, označených 1, celkem 3");

    // The shown rows of the states chosen; then every mark removed on Yes.
    TStavyHromPor stavy{TStavHromPor::shpNestazene, TStavHromPor::shpNenalezene};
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
    f.p_SynchronizaceOznacenych();
    EXPECT_EQ(boxy, std::vector<QString>{"Není označen ani jeden záznam, není co synchronizovat."});
}

TEST_F(Hromadne, CorrectionOnlyForAnAnnouncedRecordThatDiffers) {
    kopie("CZA00002", 100);
    TfrmHromadnePorovnani f(par);
    ASSERT_TRUE(f.p_NactiLokalni());
    auto jiny = zaznam("CZA00002");
    jiny->SetText("NazevPrijemce", "Jiný");
    f.p_Sparuj({zaznam("CZA00001"), jiny});
    ASSERT_TRUE(najdi(f, "CZA00001"));
    f.p_NastavAkce();
    EXPECT_TRUE(f.aPodrobnePorovnani->isEnabled());
    EXPECT_FALSE(f.aOhlaseniOpravy->isEnabled());
    ASSERT_TRUE(najdi(f, "CZA00002"));
    f.p_NastavAkce();
    EXPECT_TRUE(f.aOhlaseniOpravy->isEnabled());
}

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
    EXPECT_EQ(env.pozadavky("DetailPrepravy").size(), 1u);
    EXPECT_TRUE(env.boxy.empty());
    EXPECT_TRUE(boxy.empty());

    // A failed download ends the comparison.
    TSeznamPreprav::OnOknoSeznamu = [](TSeznamPreprav* sz, bool) {
        sz->FResultAkce = false;
        return true;
    };
    TfrmHromadnePorovnani g(par);
    EXPECT_FALSE(g.p_NactiAPorovnej());
}

TEST_F(Hromadne, FailedSynchronisationRunLogsTheReasons) {
    sepnotest::Prostredi env;
    chytejBoxy();
    u.par.WebSluzba.setValue(env.pripojeni.Url);
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    env.odpovezNa("DetailPrepravy", "<y:Code>403</y:Code><y:Error>Nemáte oprávnění k této akci</y:Error>");
    TfrmHromadnePorovnani f(par);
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
    TfrmHromadnePorovnaniInfo::OnExecModal = [&](TfrmHromadnePorovnaniInfo& i) {
        synchronizovano = i.lblSynchronizovano->text();
        nesynchronizovano = i.lblNesynchronizovano->text();
        log = !i.btnLog->isHidden();
    };
    int ok = -1, chyb = -1;
    f.p_SynchronizaceOznacenych(&ok, &chyb);
    ASSERT_FALSE(boxy.empty());
    EXPECT_EQ(boxy[0], "Přejete si synchronizovat všechny označené záznamy podle SEPNO?\r\n\r\nUPOZORNĚNÍ: Některé "
                       "označené záznamy nejsou s ohledem na nastavené filtrování aktuálně zobrazeny.");
    EXPECT_EQ(ok, 0);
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
    EXPECT_TRUE(obsah.startsWith("CZA00001: ")) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains("\r\nCZA00099: "));
    EXPECT_EQ(f.setPre()->recordCount(), 1);  // the filter is back
}

TEST_F(Hromadne, SelectionWindowChecksThePeriod) {
    struct Case {
        const char* name;
        QDate od, do_;
        std::vector<QString> boxy;
        bool ok;
    };
    const QString otazka = "Nastavené období přesahuje 1 měsíc. To může způsobit časovou prodlevu odpovědi ze "
                           "SEPNO.\r\nChcete pokračovat?";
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
        odpovedi = {RIdiro::IDNO};
        EXPECT_EQ(v.p_Kontrola(), c.ok);
        EXPECT_EQ(boxy, c.boxy);
    }
    // The evident becomes the sender when neither side is given; "Všechny stavy" is szNil.
    TfrmHromadnePorovnaniVyber v;
    par.Stav = TStavVUREVTyp::szPotvrzeno;
    v.p_Nastav(par);
    EXPECT_TRUE(v.rbOdesilatelem->isChecked());
    EXPECT_EQ(v.lblOdesIco->text(), "00004711");
    EXPECT_FALSE(v.btnOdesVyber->isEnabled());
    THromadnePorovnaniParams p = v.p_Params();
    EXPECT_EQ(p.Odesilatel, 100);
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

}  // namespace
