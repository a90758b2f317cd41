// The register's commands on the details of a transport: deleting loading places and
// wastes with the questions they ask and the renumbering that follows, and the bulk
// copy from templates without marks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <QTimeEdit>

#include "ADateEdit.h"
#include "fDAVudadU.h"

#include "Db.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "fDAElpnoporovnaniSubjektuAll.h"
#include "fDAVudad.h"
#include "fDAVudadProblemoveSubjekty.h"
#include "uDAVudadDetaily.h"
#include "uDAVudadEditace.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadOperaceInstall.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uGlobalEventHandler.h"
#include "uVudadMapovani.h"

namespace {

using TDetail = TVudadDetaily::TDetail;

// A transport not announced (so no SEPNO check comes before its edits) with three
// loading places, each with its own participant: 61 with two wastes, 62 and 63 with
// one each.
const char* kPreprava = R"SQL(
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV) VALUES (5, '00000000', 'Místo 1');
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV) VALUES (6, '00000000', 'Místo 2');
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_ICZ, ELU_NAZEV, ELU_OBEC, ELU_ZUJ, ELU_IDSUB) VALUES (7, '12345678', 'CZA00001', 'Evident a. s.', 'Brno', '582786', 1);
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT, ELP_STAV, ELP_SABLONA, ELP_SEPNO_NE, ELP_SPEC, ELP_ODESILATEL, ELP_PRIJEMCE, ELP_DATUM_PREDANI, ELP_DATUM_PREVZETI, ELP_TYP_ODESILATELE)
  VALUES (120, 1, 1, 0, 0, 0, 1, 2, '2018-09-05', '2018-09-06', 2);
INSERT INTO ELP_NAKLADKA (ELN_ID, ELN_PORADOVE_CISLO, ELN_ID_UCASTNIK, ELN_ID_PREPRAVA) VALUES (61, 1, 5, 120);
INSERT INTO ELP_NAKLADKA (ELN_ID, ELN_PORADOVE_CISLO, ELN_ID_UCASTNIK, ELN_ID_PREPRAVA) VALUES (62, 2, 6, 120);
INSERT INTO ELP_NAKLADKA (ELN_ID, ELN_PORADOVE_CISLO, ELN_ID_UCASTNIK, ELN_ID_PREPRAVA) VALUES (63, 3, 7, 120);
INSERT INTO ELP_ODPADY (ELO_ID, ELO_PORADOVE_CISLO, ELO_KOD_ODP, ELO_KTG, ELO_MNOZSTVI, ELO_POCET_KUSU, ELO_NAKLADKA) VALUES (71, 1, '130205', 'N', 1, 1, 61);
INSERT INTO ELP_ODPADY (ELO_ID, ELO_PORADOVE_CISLO, ELO_KOD_ODP, ELO_KTG, ELO_MNOZSTVI, ELO_POCET_KUSU, ELO_NAKLADKA) VALUES (72, 2, '130205', 'N', 2, 1, 61);
INSERT INTO ELP_ODPADY (ELO_ID, ELO_PORADOVE_CISLO, ELO_KOD_ODP, ELO_KTG, ELO_MNOZSTVI, ELO_POCET_KUSU, ELO_NAKLADKA) VALUES (73, 1, '130205', 'N', 3, 1, 62);
INSERT INTO ELP_ODPADY (ELO_ID, ELO_PORADOVE_CISLO, ELO_KOD_ODP, ELO_KTG, ELO_MNOZSTVI, ELO_POCET_KUSU, ELO_NAKLADKA) VALUES (74, 1, '130205', 'N', 4, 1, 63);
)SQL";

class Detaily : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), &t.db());
        registr_test::chytejBoxy(boxy, [this] { return odpoved; });
        TVudadHodiny::Nastav([] { return QDateTime(QDate(2018, 9, 10), QTime(10, 0)); });
        registr_test::nainstalujRegistr(&t.db(), params);
        TfrmDAVudad* f = registr_test::otevriRegistr(okno);
        TVudadOperace::Pripoj(f);
        okno->show();
        f->Refresh();
        ASSERT_TRUE(f->Locate(120, false));
        editace = std::make_shared<TVudadEditace>(f);
        detaily = std::make_unique<TVudadDetaily>(f, editace);
    }
    void TearDown() override {
        detaily.reset();
        editace.reset();
        okno.reset();
        QApplication::processEvents();
        TVudadHodiny::Nastav(nullptr);
        registr_test::ukonciRegistr(t.db());
    }
    TfrmDAVudad* f() { return frmDAVudad.data(); }
    // ELN_ID:ELN_PORADOVE_CISLO of the transport's loading places, in order of the key.
    QString nakladky() {
        return t.scalar(QStringLiteral("select list(ELN_ID || ':' || ELN_PORADOVE_CISLO, ' ') from (select ELN_ID, "
                                       "ELN_PORADOVE_CISLO from ELP_NAKLADKA where ELN_ID_PREPRAVA = 120 order by "
                                       "ELN_ID)"));
    }
    QString odpady(int pNakladka) {
        return t.scalar(QStringLiteral("select list(ELO_ID || ':' || ELO_PORADOVE_CISLO, ' ') from (select ELO_ID, "
                                       "ELO_PORADOVE_CISLO from ELP_ODPADY where ELO_NAKLADKA = %1 order by ELO_ID)")
                            .arg(pNakladka));
    }

    db::testing::TestDatabase t{registr_fixture::skript() + QString::fromUtf8(kPreprava)};
    std::unique_ptr<TVudadParams> params;
    std::unique_ptr<QMainWindow> okno;
    std::shared_ptr<TVudadEditace> editace;
    std::unique_ptr<TVudadDetaily> detaily;
    QStringList boxy;
    int odpoved = RIdiro::IDYES;
};

TEST_F(Detaily, LoadingPlaceWithWastesAsksTheLongerQuestionAndTheRestIsRenumbered) {
    db::DataSet* n = f()->Data()->setNakladka();
    ASSERT_TRUE(n->locate(QStringLiteral("ELN_ID"), 61));
    odpoved = RIdiro::IDNO;
    EXPECT_FALSE(detaily->SmazDetail(TDetail::dtNakladka, false));
    EXPECT_EQ(nakladky(), QStringLiteral("61:1 62:2 63:3"));
    odpoved = RIdiro::IDYES;
    boxy.clear();
    ASSERT_TRUE(f()->Data()->setNakladka()->locate(QStringLiteral("ELN_ID"), 61));
    EXPECT_TRUE(detaily->SmazDetail(TDetail::dtNakladka, false));
    EXPECT_EQ(boxy, QStringList{QStringLiteral(
                        "Na vybraném místě nakládky jsou definovány odpady. Odstraněním místa nakládky dojde i k "
                        "odstranění všech odpadů místa nakládky.\r\n\r\nPřejete si záznam smazat?")});
    EXPECT_EQ(nakladky(), QStringLiteral("62:1 63:2"));
    EXPECT_EQ(odpady(61), QString());
}

// A loading place whose delete the database refuses (here a trigger of the test stands
// for whatever refuses it) stays, and so do the wastes deleted before it; the refusal
// is reported as the refused delete of a transport is.
TEST_F(Detaily, LoadingPlaceWhoseDeleteFailsStaysWithItsWastes) {
    if (t.transaction().active()) t.transaction().commit();
    t.exec(QStringList{QStringLiteral("CREATE EXCEPTION E_NAKLADKA_ZAMCENA 'Místo nakládky je zamčeno'"),
                       QStringLiteral("CREATE TRIGGER T_NAKLADKA_ZAMCENA FOR ELP_NAKLADKA BEFORE DELETE AS "
                                      "BEGIN IF (OLD.ELN_ID = 62) THEN EXCEPTION E_NAKLADKA_ZAMCENA; END")});
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(120, false));
    ASSERT_TRUE(f()->Data()->setNakladka()->locate(QStringLiteral("ELN_ID"), 62));
    EXPECT_FALSE(detaily->SmazDetail(TDetail::dtNakladka, false));
    ASSERT_EQ(boxy.size(), 2);
    EXPECT_TRUE(boxy[1].startsWith(QStringLiteral("Při mazání záznamu došlo k chybě!\r\n"))) << boxy[1].toStdString();
    EXPECT_TRUE(boxy[1].contains(QStringLiteral("Místo nakládky je zamčeno"))) << boxy[1].toStdString();
    // The wastes deleted before the loading place come back with it.
    EXPECT_EQ(nakladky(), QStringLiteral("61:1 62:2 63:3"));
    EXPECT_EQ(odpady(62), QStringLiteral("73:1"));
}

TEST_F(Detaily, LastWasteInTheAllWastesGridTakesItsLoadingPlaceSilently) {
    db::DataSet* on = f()->Data()->setOdpNakl();
    ASSERT_TRUE(on->locate(QStringLiteral("ELO_ID"), 73));
    EXPECT_TRUE(detaily->SmazDetail(TDetail::dtOdpNakl, false));
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Smazat záznam?")});
    EXPECT_EQ(nakladky(), QStringLiteral("61:1 63:2"));
}

TEST_F(Detaily, AllWastesDeleteRenumbersTheLoadingPlaceThatLostTheWaste) {
    // The loading-place grid shows another place than the one the waste belongs to.
    ASSERT_TRUE(f()->Data()->setNakladka()->locate(QStringLiteral("ELN_ID"), 63));
    ASSERT_TRUE(f()->Data()->setOdpNakl()->locate(QStringLiteral("ELO_ID"), 71));
    EXPECT_TRUE(detaily->SmazDetail(TDetail::dtOdpNakl, false));
    EXPECT_EQ(odpady(61), QStringLiteral("72:1"));
    EXPECT_EQ(nakladky(), QStringLiteral("61:1 62:2 63:3"));
}

TEST_F(Detaily, LastWasteOfALoadingPlaceAsksBeforeTheLoadingPlaceGoes) {
    const QString otazka = QStringLiteral(
        "Na místě nakládky 12345678, CZA00001, Evident a. s., 582786 již nejsou evidovány žádné odpady, přejete si "
        "ho odstranit?");
    RIdiro::DA_MessageBoxHook = [&](const QString& pText, const QString&, int) {
        boxy << pText;
        return pText == otazka ? RIdiro::IDNO : RIdiro::IDYES;
    };
    ASSERT_TRUE(f()->Data()->setNakladka()->locate(QStringLiteral("ELN_ID"), 63));
    QApplication::processEvents();
    ASSERT_TRUE(f()->Data()->setOdpady()->locate(QStringLiteral("ELO_ID"), 74));
    EXPECT_TRUE(detaily->SmazDetail(TDetail::dtOdpad, false));
    EXPECT_EQ(boxy, (QStringList{QStringLiteral("Smazat záznam?"), otazka}));
    EXPECT_EQ(nakladky(), QStringLiteral("61:1 62:2 63:3"));
    EXPECT_EQ(odpady(63), QString());
    // Answered Yes, the empty loading place goes and the rest are renumbered.
    registr_test::chytejBoxy(boxy);
    ASSERT_TRUE(f()->Locate(120, false));
    ASSERT_TRUE(f()->Data()->setNakladka()->locate(QStringLiteral("ELN_ID"), 62));
    QApplication::processEvents();
    ASSERT_TRUE(f()->Data()->setOdpady()->locate(QStringLiteral("ELO_ID"), 73));
    EXPECT_TRUE(detaily->SmazDetail(TDetail::dtOdpad, false));
    EXPECT_EQ(nakladky(), QStringLiteral("61:1 63:2"));
}

TEST_F(Detaily, BulkCopyWithoutMarksWarns) {
    f()->NastavRezimSablony(true);
    ASSERT_TRUE(f()->Locate(108, false));
    detaily->KopieZaznamu(false, true);
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Nejsou vybrány žádné záznamy.")});
    EXPECT_TRUE(f()->RezimSablony());
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA")), QStringLiteral("11"));
}

TEST_F(Detaily, SubjectChecksOpenTheirWindowsFromTheRegister) {
    int vsechny = 0, problemove = 0;
    TfrmDAElpnoporovnaniSubjektuAll::OnExecModal = [&](TfrmDAElpnoporovnaniSubjektuAll&) {
        ++vsechny;
        return 0;
    };
    TfrmDAVudadProblemoveSubjekty::OnExecModal = [&](TfrmDAVudadProblemoveSubjekty&) {
        ++problemove;
        return 0;
    };
    const bool spustenoVse = f()->Spust(QStringLiteral("aPorovnaniSubjektuHromadne"));
    const bool spustenoProblemove = f()->Spust(QStringLiteral("aKontrolaZmenenychSubjektu"));
    TfrmDAElpnoporovnaniSubjektuAll::OnExecModal = nullptr;
    TfrmDAVudadProblemoveSubjekty::OnExecModal = nullptr;
    EXPECT_TRUE(spustenoVse);
    EXPECT_TRUE(spustenoProblemove);
    EXPECT_EQ(vsechny, 1);
    EXPECT_EQ(problemove, 1);
    // The register is refreshed and stays on its transport.
    EXPECT_EQ(f()->Data()->IdPrepravy(), 120);
}

}  // namespace

namespace {

// The copy command opens the transport editor on a copy of the current transport; its
// OK stores a new transport with its loading places and wastes, the source unchanged,
// and the register stands on the copy.
TEST_F(Detaily, CopyCommandStoresTheCopyAndStandsOnIt) {
    // The recipient is a facility with its IČZ, as the editor's checks want it.
    t.exec(QStringLiteral("UPDATE ELP_UCASTNIK SET ELU_ICZ = 'CZA00002' WHERE ELU_ID = 2;"));
    // Without the loading place at the sender's own seat, which the checks refuse.
    t.exec(QStringLiteral("DELETE FROM ELP_ODPADY WHERE ELO_NAKLADKA = 63;"));
    t.exec(QStringLiteral("DELETE FROM ELP_NAKLADKA WHERE ELN_ID = 63;"));
    // The fixture's participants carry keys of their own: new ones are numbered above.
    t.exec(QStringLiteral("ALTER TABLE ELP_UCASTNIK ALTER COLUMN ELU_ID RESTART WITH 1000;"));
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(120, false));
    const QString pocet = t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA"));
    const qint64 posledni = t.scalar(QStringLiteral("select gen_id(GEN_ELP_PREPRAVA, 0) from RDB$DATABASE")).toLongLong();
    QTimer pojistka;  // a dialog left open cannot hang the run
    QObject::connect(&pojistka, &QTimer::timeout, [this, &pojistka] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            pojistka.stop();
            odpoved = RIdiro::IDNO;
            ADD_FAILURE() << "dialog left open: " << boxy.join(QStringLiteral(" | ")).toStdString();
            w->reject();
        }
    });
    pojistka.start(60000);
    bool otevren = false;
    QTimer::singleShot(50, [&] {
        auto* e = qobject_cast<TfrmDAVudadU*>(QApplication::activeModalWidget());
        ASSERT_NE(e, nullptr);
        otevren = true;
        // A copy asks for its own dates.
        e->edtDatPredDopr->SetDate(QDate(2018, 9, 12));
        e->edtCasPredDopr->setTime(QTime(7, 15));
        e->edtCasPredPrij->setTime(QTime(9, 0));
        e->btnOk->click();
    });
    EXPECT_TRUE(f()->Spust(QStringLiteral("aHlavickaCopy")));
    EXPECT_TRUE(otevren);
    if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA")).toInt(), pocet.toInt() + 1)
        << boxy.join(QStringLiteral(" | ")).toStdString();
    // The copy takes the next key of the transports' generator.
    const qint64 kopie = posledni + 1;
    ASSERT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_ID = %1").arg(kopie)),
              QStringLiteral("1"));
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_NAKLADKA where ELN_ID_PREPRAVA = %1").arg(kopie)),
              QStringLiteral("2"));
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = "
                                      "O.ELO_NAKLADKA where N.ELN_ID_PREPRAVA = %1")
                           .arg(kopie)),
              QStringLiteral("3"));
    EXPECT_EQ(nakladky(), QStringLiteral("61:1 62:2"));
    EXPECT_EQ(f()->Data()->IdPrepravy(), kopie);
}

}  // namespace
