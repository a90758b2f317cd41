// The register's detail commands "(bez kontroly)" on an announced transport: they change
// the detail without the synchronisation with SEPNO that their base commands start, after
// one warning per transport. Also what the register hands its follow-ups and rules: the
// host's stock-movement overview, the parameters command by the user's right, and
// cancelling with marks present.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "Db.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "fDADopravceU.h"
#include "fDANakladkaOdpU.h"
#include "fDAVudad.h"
#include "fDAVudadSmazaniZruseni.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadOperaceInstall.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadSepnoAkce.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"
#include "uVudadOperace.h"

namespace {

const QString kVarovani = QStringLiteral(
    "Tato funkce nezajišťuje synchronizaci editovaného záznamu se SEPNO. Není zaručena aktuálnost zobrazených dat ani "
    "úspěšnost odeslání provedených změn do SEPNO.\r\n\r\nPřejete si přesto pokračovat?");

// Transport 102 (announced) of a sender type that allows several loading places, its
// loading places with participants of their own, and a carrier of the not announced
// transport 101.
const char* kRadky = R"SQL(
UPDATE ELP_PREPRAVA SET ELP_TYP_ODESILATELE = 2 WHERE ELP_ID = 102;
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_ICZ, ELU_NAZEV, ELU_ZUJ) VALUES (8, '12345678', 'CZA00001', 'Provozovna', '582786');
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV) VALUES (9, '00000000', 'Místo 2');
UPDATE ELP_NAKLADKA SET ELN_ID_UCASTNIK = 8 WHERE ELN_ID = 11;
UPDATE ELP_NAKLADKA SET ELN_ID_UCASTNIK = 9 WHERE ELN_ID = 12;
INSERT INTO ELP_DOPRAVA (ELD_ID, ELD_PORADI_DOPRAVCE, ELD_DRUH_DOPRAVY, ELD_UCASTNIK_PREPRAVY, ELD_PREPRAVA) VALUES (34, 1, 1, 4, 101);
)SQL";

class BezKontroly : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), &t.db());
        RIdiro::DA_MessageBoxHook = [this](const QString& pText, const QString&, int) {
            boxy << pText;
            if (pText == kVarovani) return odpovedVarovani;
            return odpoved;
        };
        TVudadHodiny::Nastav([] { return QDateTime(QDate(2018, 9, 10), QTime(10, 0)); });
        registr_test::nainstalujRegistr(&t.db(), params);
        // A SEPNO address, never reached: the synchronisation before an edit of an
        // announced transport stops in the SEPNO actions window, which the test stands in
        // for; it answers that the record may not be saved.
        params->WebSluzba.setValue(QStringLiteral("https://127.0.0.1:9/ver01_06/Sepno_t.svc"));
        TOhlaseniPrepravy::OnOknoAkci = [this](TVudadKomunikace* pAkce) {
            kontroly << pAkce->FIdPre;
            return false;
        };
        registr_test::otevriRegistr(okno);
        okno->show();
        QApplication::processEvents();
        ASSERT_TRUE(f()->Locate(102, false));
    }
    void TearDown() override {
        okno.reset();
        QApplication::processEvents();
        TOhlaseniPrepravy::OnOknoAkci = nullptr;
        TVudadHodiny::Nastav(nullptr);
        registr_test::ukonciRegistr(t.db());
    }
    TfrmDAVudad* f() { return frmDAVudad.data(); }
    QString seznam(const QString& pSql) {
        if (t.transaction().active()) t.transaction().commit();
        return t.scalar(QStringLiteral("select list(K, ' ') from (") + pSql + QStringLiteral(")"));
    }
    QString dopravci(int pPreprava) {
        return seznam(QStringLiteral("select ELD_ID as K from ELP_DOPRAVA where ELD_PREPRAVA = %1 order by ELD_ID")
                          .arg(pPreprava));
    }
    QString nakladky() {
        return seznam(QStringLiteral("select ELN_ID || ':' || ELN_PORADOVE_CISLO as K from ELP_NAKLADKA where "
                                     "ELN_ID_PREPRAVA = 102 order by ELN_ID"));
    }
    QString odpady() {
        return seznam(QStringLiteral("select ELO_ID || ':' || ELO_PORADOVE_CISLO as K from ELP_ODPADY O join "
                                     "ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA where N.ELN_ID_PREPRAVA = 102 "
                                     "order by ELO_ID"));
    }
    qint64 kSynchronizaci() {
        return seznam(QStringLiteral("select coalesce(ELP_K_SYNCHRONIZACI, 0) as K from ELP_PREPRAVA where ELP_ID = "
                                     "102"))
            .toLongLong();
    }
    // The editor an action opens (its OK state noted, then cancelled); empty when none.
    QString otevreneOkno(const QString& pAkce, bool& pOkPovolen) {
        QString trida;
        pOkPovolen = false;
        QTimer hlidka;
        QObject::connect(&hlidka, &QTimer::timeout, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!w) return;
            if (auto* d = dynamic_cast<TfrmDADopravceU*>(w)) {
                trida = QStringLiteral("dopravce");
                pOkPovolen = d->btnOk->isEnabled();
            } else if (auto* n = dynamic_cast<TfrmDANakladkaOdpU*>(w)) {
                trida = QStringLiteral("nakladka");
                pOkPovolen = n->btnOk->isEnabled();
                const TfrmDANakladkaOdpUParams& par = n->Params();
                lovyHostitele = par.VyberZPovolenychOdpadu && par.LovUpres && par.LovElektroskupiny &&
                                par.IdSubEvid == f()->IdSubEvid();
            } else {
                trida = QString::fromLatin1(w->metaObject()->className());
            }
            w->reject();
        });
        hlidka.start(20);
        EXPECT_TRUE(f()->Spust(pAkce)) << pAkce.toStdString();
        return trida;
    }

    db::testing::TestDatabase t{registr_fixture::skript() + QString::fromUtf8(kRadky)};
    std::unique_ptr<TVudadParams> params;
    std::unique_ptr<QMainWindow> okno;
    QStringList boxy;
    QList<qint64> kontroly;  // the transports the SEPNO check before an edit reached
    int odpoved = RIdiro::IDYES;
    int odpovedVarovani = RIdiro::IDYES;
    bool lovyHostitele = false;  // the last waste editor got the host's three look-ups
};

TEST_F(BezKontroly, DeletesSkipTheSepnoCheckAndWarnOncePerTransport) {
    db::DataSet* dop = f()->setDopravci();
    // The base delete goes through the SEPNO check, which keeps the record unchanged.
    ASSERT_TRUE(dop->locate(QStringLiteral("ELD_ID"), 33));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aDopDel")));
    EXPECT_EQ(kontroly, QList<qint64>{102});
    EXPECT_EQ(dopravci(102), QStringLiteral("31 32 33"));
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(u'|').toStdString();

    // Without check: the warning first; No changes nothing and asks again next time.
    odpovedVarovani = RIdiro::IDNO;
    ASSERT_TRUE(dop->locate(QStringLiteral("ELD_ID"), 33));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aDopDelBezKon")));
    EXPECT_EQ(boxy, QStringList{kVarovani});
    EXPECT_EQ(dopravci(102), QStringLiteral("31 32 33"));
    odpovedVarovani = RIdiro::IDYES;
    boxy.clear();
    ASSERT_TRUE(dop->locate(QStringLiteral("ELD_ID"), 33));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aDopDelBezKon")));
    EXPECT_EQ(boxy, (QStringList{kVarovani, QStringLiteral("Smazat záznam?")}));
    EXPECT_EQ(dopravci(102), QStringLiteral("31 32"));
    EXPECT_EQ(kontroly, QList<qint64>{102});  // no further SEPNO check
    EXPECT_EQ(kSynchronizaci(), 1);           // SEPNO data changed: to be synchronised

    // The warning was confirmed for this transport: the other families only ask their
    // own questions, and their deletes renumber what stays.
    boxy.clear();
    ASSERT_TRUE(f()->Data()->setOdpNakl()->locate(QStringLiteral("ELO_ID"), 21));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aOdpNaklDelBezKon")));
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Smazat záznam?")});
    EXPECT_EQ(odpady(), QStringLiteral("22:1 23:1"));
    boxy.clear();
    ASSERT_TRUE(f()->Data()->setNakladka()->locate(QStringLiteral("ELN_ID"), 11));
    QApplication::processEvents();
    ASSERT_TRUE(f()->Data()->setOdpady()->locate(QStringLiteral("ELO_ID"), 22));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aOdpDelBezKon")));
    // The loading place lost its last waste: the question, answered Yes.
    ASSERT_EQ(boxy.size(), 2) << boxy.join(u'|').toStdString();
    EXPECT_EQ(boxy[0], QStringLiteral("Smazat záznam?"));
    EXPECT_TRUE(boxy[1].startsWith(QStringLiteral("Na místě nakládky 12345678, CZA00001, Provozovna, 582786")));
    EXPECT_EQ(nakladky(), QStringLiteral("12:1"));
    boxy.clear();
    ASSERT_TRUE(f()->Data()->setNakladka()->locate(QStringLiteral("ELN_ID"), 12));
    QApplication::processEvents();
    EXPECT_TRUE(f()->Spust(QStringLiteral("aNaklDelBezKon")));
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Na vybraném místě nakládky jsou definovány odpady.")));
    EXPECT_EQ(nakladky(), QString());
    EXPECT_EQ(odpady(), QString());
    EXPECT_EQ(kontroly, QList<qint64>{102});

    // On a transport not announced the variants are off; its base delete needs no SEPNO.
    ASSERT_TRUE(f()->Locate(101, false));
    EXPECT_FALSE(f()->Spust(QStringLiteral("aDopDelBezKon")));
    EXPECT_EQ(dopravci(101), QStringLiteral("34"));
    boxy.clear();
    EXPECT_TRUE(f()->Spust(QStringLiteral("aDopDel")));
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Smazat záznam?")});
    EXPECT_EQ(dopravci(101), QString());
    EXPECT_EQ(kontroly, QList<qint64>{102});
    // Back on the announced transport the warning comes again.
    boxy.clear();
    ASSERT_TRUE(f()->Locate(102, false));
    ASSERT_TRUE(dop->locate(QStringLiteral("ELD_ID"), 32));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aDopDelBezKon")));
    EXPECT_EQ(boxy, (QStringList{kVarovani, QStringLiteral("Smazat záznam?")}));
    EXPECT_EQ(dopravci(102), QStringLiteral("31"));
}

TEST_F(BezKontroly, InsertsAndEditsOpenTheEditorEditableWithoutTheSepnoCheck) {
    struct TPripad {
        const char* akce;
        const char* okno;  // the editor that opens, empty: none
        bool ok;           // its OK enabled
        bool kontrola;     // the SEPNO check ran
    };
    const TPripad pripady[] = {
        // The base commands: the check answers read-only, so edits open read-only and
        // inserts do not open at all.
        {"aDopUpd", "dopravce", false, true},
        {"aOdpNaklUpd", "nakladka", false, true},
        {"aNaklUpd", "nakladka", false, true},
        {"aOdpUpd", "nakladka", false, true},
        {"aDopIns", "", false, true},
        {"aOdpNaklIns", "", false, true},
        {"aNaklIns", "", false, true},
        {"aOdpIns", "", false, true},
        // The variants: the editor may save, and SEPNO is not asked.
        {"aDopUpdBezKon", "dopravce", true, false},
        {"aOdpNaklUpdBezKon", "nakladka", true, false},
        {"aNaklUpdBezKon", "nakladka", true, false},
        {"aOdpUpdBezKon", "nakladka", true, false},
        {"aDopInsBezKon", "dopravce", true, false},
        {"aOdpNaklInsBezKon", "nakladka", true, false},
        {"aNaklInsBezKon", "nakladka", true, false},
        {"aOdpInsBezKon", "nakladka", true, false},
    };
    // The host's look-ups reach every waste editor the register opens.
    f()->VyberZPovolenychOdpadu = [](qint64, qint64, QString&, QString&, QString&, QString&, QString&, bool, bool,
                                     TTypOdesilatele, const QDate&) { return false; };
    f()->LovUpres = [](QString&, QString&, QString&, bool, bool) { return false; };
    f()->LovElektroskupiny = [](quint16, QString&, QString&, QString&) { return false; };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.akce);
        lovyHostitele = false;
        ASSERT_TRUE(f()->Locate(102, false));
        ASSERT_TRUE(f()->setDopravci()->locate(QStringLiteral("ELD_ID"), 31));
        ASSERT_TRUE(f()->Data()->setOdpNakl()->locate(QStringLiteral("ELO_ID"), 21));
        ASSERT_TRUE(f()->Data()->setNakladka()->locate(QStringLiteral("ELN_ID"), 11));
        QApplication::processEvents();
        ASSERT_TRUE(f()->Data()->setOdpady()->locate(QStringLiteral("ELO_ID"), 21));
        const qsizetype pred = kontroly.size();
        bool ok = false;
        EXPECT_EQ(otevreneOkno(QString::fromLatin1(p.akce), ok), QString::fromLatin1(p.okno));
        EXPECT_EQ(ok, p.ok);
        EXPECT_EQ(kontroly.size() > pred, p.kontrola);
        EXPECT_EQ(lovyHostitele, QLatin1String(p.okno) == QLatin1String("nakladka"));
    }
    // One warning for all the variants on the one transport; nothing was changed.
    EXPECT_EQ(boxy.count(kVarovani), 1);
    EXPECT_EQ(dopravci(102), QStringLiteral("31 32 33"));
    EXPECT_EQ(nakladky(), QStringLiteral("11:1 12:2"));
    EXPECT_EQ(kSynchronizaci(), 0);
}

TEST_F(BezKontroly, CancellingWithMarksOffersNoRange) {
    // NOVAK marked 102 and 103; cancelling runs on the current transport only.
    int rozsahy = 0;
    const auto puvodni = TVudadSepnoAkce::OnRozsah;
    TVudadSepnoAkce::OnRozsah = [&](const TDAVudadVyber&, TVudadKomunikace*, bool&, bool&) {
        ++rozsahy;
        return false;
    };
    EXPECT_TRUE(f()->Spust(QStringLiteral("aSepnoZruseni")));
    TVudadSepnoAkce::OnRozsah = puvodni;
    EXPECT_EQ(rozsahy, 0);
    EXPECT_EQ(kontroly, QList<qint64>{102});  // the cancelling's action window, for 102
}

// The follow-up of a SEPNO action on a voided transport with stock movements offers the
// host's overview of them, whatever the register ran before.
TEST_F(BezKontroly, LinkFollowUpOffersTheHostsStockOverview) {
    t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_STAV = %1 WHERE ELP_ID = 102")
               .arg(TVudadStav::VurevIndex(TStavVUREVTyp::szStornovano)));
    if (t.transaction().active()) t.transaction().commit();
    {
        TfrmSmazaniZruseni bez(102, &t.db());
        EXPECT_FALSE(bez.btnBrasa->isEnabled());  // the host has no overview
    }
    QList<qint64> prehledy;
    f()->PrehledSkladovyPohyb = [&](qint64 pIdPre) {
        prehledy << pIdPre;
        return true;
    };
    // Reached as the SEPNO actions reach it, through the services' hook.
    bool povolen = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<TfrmSmazaniZruseni*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        povolen = w->btnBrasa->isEnabled();
        w->btnBrasa->click();
        odpoved = RIdiro::IDYES;  // leaving with links kept
        w->reject();
    });
    ASSERT_TRUE(gVudadRegistr.SmazaniZruseni);
    EXPECT_FALSE(gVudadRegistr.SmazaniZruseni(102, &t.db()));
    EXPECT_TRUE(povolen);
    EXPECT_EQ(prehledy, QList<qint64>{102});
    // A register gone leaves the overview missing.
    okno.reset();
    TfrmSmazaniZruseni bezRegistru(102, &t.db());
    EXPECT_FALSE(bezRegistru.btnBrasa->isEnabled());
}

}  // namespace
