// The carrier editor: the defaults of a new carrier, the checks before saving, the
// participant row a carrier gets, the vehicle pick and the plates of another firm.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "AEdit.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "fDADopravceU.h"
#include "fEVuzL.h"
#include "uDAVudadDataSety.h"
#include "uDAVudadParams.h"
#include "uDAVudadTridy.h"
#include "uGlobalEventHandler.h"

namespace {

// Drives the carrier editor TfrmDADopravceU from code, without a user, against a database holding
// one transport and four subjects. A test constructs the dialog over params, calls Priprav to fill
// it, chooses a carrier with PrevezmiSubjekt, runs Kontroly and then Uloz, and reads back the
// carrier and participant rows. Message boxes take their answers from odpovedi in order and leave
// their texts in boxy, so answers must be queued before the call that asks. The vehicle list, the
// subject look-up and the modal run are replaced through static hooks.
class Dopravce : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("VARG"), d.db());
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int f) {
            boxy << text;
            // With nothing queued the box gets the default answer for its flags, so a plain
            // message needs no entry in odpovedi.
            return odpovedi.isEmpty() ? RIdiro::DA_DefaultAnswer(f) : odpovedi.takeFirst();
        };
        // The global points at a member of the fixture, so it is valid just for one test and
        // TearDown clears it.
        gVudadParams = &par;
        // Subjects 10, 20 and 30 are seats (KOD_PRO '0', their own ID_SUBSID); 11 is an
        // establishment of 10 with the same IČO. Vehicle ODES1 belongs to 11, which shows whether
        // the editor steps up from an establishment to its seat. The IČO 0 of subject 30 counts as
        // not filled in.
        d.t.exec(QStringLiteral(
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, NUTS5, TEL) VALUES (10, 10, '0', "
            "'Odesílatel a.s.', 11111111, '500001', '111');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, NUTS5) VALUES (11, 10, '7', "
            "'Odesílatel - provoz', 11111111, '500001');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, NUTS5, TEL) VALUES (20, 20, '0', "
            "'Doprava Beta', 22222222, '500002', '222');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, NUTS5) VALUES (30, 30, '0', 'Bez "
            "IČO', 0, '500003');"
            "INSERT INTO VUZ (KOD_SPZ, POPIS, ID_SUB) VALUES ('BETA1', 'Tahač Beta', 20);"
            "INSERT INTO VUZ (KOD_SPZ, POPIS, ID_SUB) VALUES ('ODES1', 'Vůz odesílatele', 11)"));
        // The sender's participant row has phone 777 and points to establishment 11, while seat 10
        // has phone 111. The different values reveal which of the two the editor copied from.
        TUcastnik odes;
        odes.ICO = QStringLiteral("11111111");
        odes.NAZEV = QStringLiteral("Odesílatel a.s.");
        odes.ZUJ = QStringLiteral("500001");
        odes.TEL = QStringLiteral("777");
        odes.IDSUB = 11;
        TPreprava p;
        p.EVIDENT = 1;
        p.ODESILATEL = odes.Insert(d.db());
        p.TYP_ODESILATELE = 1;
        p.ADR_TYP_PREP = QStringLiteral("K");
        idPre = p.Insert(d.db());
        d.commit();
        hlavicka = TVudadDataSety::Hlavicka(d.db()->defaultTransaction(), 1, false);
        hlavicka->open();
        dopravci = TVudadDataSety::Dopravci(d.db()->defaultTransaction(), idPre);
        dopravci->open();
        // params borrows both sets and the fixture owns them, so they have to outlive a dialog
        // built over params.
        params.Dataset = dopravci.get();
        params.SetHlavicka = hlavicka.get();
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TfrmEVuzL::OnExec = nullptr;
        TfrmDADopravceU::OnExec = nullptr;
        gVudadParams = nullptr;
        dopravci.reset();
        hlavicka.reset();
        d.commit();
        TGeh::p_Clear();
    }
    // Writes a header column and reopens the header on the transport.
    void hlavickaSloupec(const char* pSloupec, const QString& pHodnota) {
        // Numbers are passed as quoted text too and left to the database to convert. The open set
        // would go on showing the old value, hence the close and open after the commit.
        d.t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET %1 = '%2' WHERE ELP_ID = %3")
                     .arg(QLatin1String(pSloupec), pHodnota)
                     .arg(idPre));
        d.commit();
        hlavicka->close();
        hlavicka->open();
    }
    // A saved carrier of subject pIdSub; its ELD_ID.
    qint64 novy(qint64 pIdSub) {
        // Index 0 is road transport, which needs a mode, so one is chosen as well. A failed EXPECT
        // does not stop the caller, which therefore tests the returned key itself.
        TfrmDADopravceU f(params, false);
        f.Priprav();
        f.PrevezmiSubjekt(pIdSub);
        f.boxKodDopr->setCurrentIndex(0);
        f.boxZpusobPrepravy->setCurrentIndex(2);
        EXPECT_TRUE(f.Kontroly() && f.Uloz());
        return f.NewId();
    }

    // Has to stay declared before par, which is built from its database. Members are destroyed in
    // reverse order, so the database outlives par and both sets.
    TransportDb d;
    TVudadParams par{d.db()};
    qint64 idPre = -1;
    std::unique_ptr<db::DataSet> hlavicka, dopravci;
    TfrmDADopravceUParams params;
    QStringList boxy;
    QList<int> odpovedi;
};

TEST_F(Dopravce, NewCarrierTakesTheDefaults) {
    par.DosazovaniDopravce.setValue(20);
    // The setting is an index into boxKodDopr: 0 selects "1 - silniční".
    par.DosazovaniDopravceDruh.setValue(0);
    par.DosazovaniDopravceSpz.setValue(QStringLiteral("BETA1"));
    {
        TfrmDADopravceU f(params, false);
        f.Priprav();
        EXPECT_EQ(f.edtDoprNaz->text(), QStringLiteral("Doprava Beta"));
        EXPECT_EQ(f.edtDoprIco->text(), QStringLiteral("22222222"));
        EXPECT_EQ(f.boxKodDopr->currentText(), QStringLiteral("1 - silniční"));
        // The transport's own ADR mode is K, but it is not used while the small-quantity
        // evaluation is off.
        EXPECT_EQ(f.boxZpusobPrepravy->currentText(), QStringLiteral("volně ložená"));
        EXPECT_EQ(f.edtTazSpz->text(), QStringLiteral("BETA1"));
        // Values filled in by Priprav do not count as a change made by the user.
        EXPECT_FALSE(f.Modi());
        EXPECT_FALSE(f.btnPodlimitni->isEnabled());
    }
    // With the small-quantity evaluation on, the transport's ADR mode; an empty one: none.
    par.PocitatPodlimitni.setValue(true);
    {
        TfrmDADopravceU f(params, false);
        f.Priprav();
        EXPECT_EQ(f.ZpusobPrepravy(), QStringLiteral("K"));
        EXPECT_TRUE(f.btnPodlimitni->isEnabled());
    }
    hlavickaSloupec("ELP_ADR_TYP_PREP", QString());
    // 7 lies outside the list of kinds, so nothing is selected and the index is -1. Kind and mode
    // are now both unset, yet a single message appears: the checks stop at the first failure, and
    // the kind comes before the mode.
    par.DosazovaniDopravceDruh.setValue(7);
    TfrmDADopravceU f(params, false);
    f.Priprav();
    EXPECT_EQ(f.boxZpusobPrepravy->currentText(), QStringLiteral("- nezvolena -"));
    EXPECT_EQ(f.boxKodDopr->currentIndex(), -1);
    EXPECT_FALSE(f.Kontroly());
    EXPECT_EQ(boxy, QStringList({"Vyberte druh dopravy!"}));
}

TEST_F(Dopravce, KindAndModeChecks) {
    TfrmDADopravceU f(params, false);
    f.Priprav();
    // No default carrier is set in this test, so the missing carrier is reported first. Once
    // subject 20 is chosen, the missing mode of a road transport is the next obstacle.
    EXPECT_FALSE(f.Kontroly());
    f.PrevezmiSubjekt(20);
    f.boxKodDopr->setCurrentIndex(0);
    f.boxZpusobPrepravy->setCurrentIndex(0);
    EXPECT_FALSE(f.Kontroly());
    // Rail transport takes no mode: the box is disabled, the check passes and the column is saved
    // as NULL. The stored kind is the index plus one, here 1 + 1 = 2.
    f.boxKodDopr->setCurrentIndex(1);  // "2 - železniční"
    EXPECT_FALSE(f.boxZpusobPrepravy->isEnabled());
    EXPECT_TRUE(f.Kontroly());
    // The outer spaces are removed on saving, so the column holds "12-345".
    f.edtVagon->setText(QStringLiteral(" 12-345 "));
    ASSERT_TRUE(f.Uloz());
    EXPECT_EQ(boxy, QStringList({"Vyberte dopravce!", "Zvolte způsob přepravy."}));
    EXPECT_EQ(
        d.scalarInt(
            QStringLiteral("select ELD_DRUH_DOPRAVY from ELP_DOPRAVA where ELD_ID = %1").arg(f.NewId())),
        2);
    // coalesce turns NULL into the word "null", so that it cannot be mistaken for an empty string.
    EXPECT_EQ(
        d.t.scalar(
            QStringLiteral("select coalesce(ELD_ZPUSOB_PREPRAVY, 'null') from ELP_DOPRAVA where ELD_ID = %1")
                .arg(f.NewId())),
        QStringLiteral("null"));
    EXPECT_EQ(
        d.t.scalar(
            QStringLiteral("select ELD_CIS_ZEL_VAGONU from ELP_DOPRAVA where ELD_ID = %1").arg(f.NewId())),
        QStringLiteral("12-345"));
    EXPECT_EQ(
        d.scalarInt(
            QStringLiteral("select ELD_PORADI_DOPRAVCE from ELP_DOPRAVA where ELD_ID = %1").arg(f.NewId())),
        1);
    EXPECT_EQ(
        d.scalarInt(QStringLiteral("select ELD_PREPRAVA from ELP_DOPRAVA where ELD_ID = %1").arg(f.NewId())),
        idPre);
    // The register's set shows the new row with its participant.
    EXPECT_EQ(dopravci->asInt64(QStringLiteral("ELD_ID")), f.NewId());
    EXPECT_EQ(dopravci->asString(QStringLiteral("ELU_NAZEV")), QStringLiteral("Doprava Beta"));
}

TEST_F(Dopravce, FailedSaveLeavesNothingAndKeepsTheInput) {
    TfrmDADopravceU f(params, false);
    f.Priprav();
    f.PrevezmiSubjekt(20);
    f.boxKodDopr->setCurrentIndex(1);
    f.edtVagon->setText(QStringLiteral("V-1"));
    // The transport disappears under the open dialog.
    d.t.exec(QStringLiteral("DELETE FROM ELP_PREPRAVA WHERE ELP_ID = %1").arg(idPre));
    d.commit();
    // Counted after the deletion, so that the comparison below shows the effect of the save alone:
    // no participant may stay behind without its carrier.
    const qint64 ucastniku = d.scalarInt(QStringLiteral("select count(*) from ELP_UCASTNIK"));
    EXPECT_TRUE(f.Kontroly());
    // The checks have just passed, so the missing transport is met during the write itself.
    EXPECT_FALSE(f.Uloz());
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy.front().startsWith(QStringLiteral("Záznam se nepodařilo uložit.\r\n")));
    // The set must not stay in the middle of an insert. The form keeps the wagon number and the
    // chosen subject, so the user can try again without retyping.
    EXPECT_EQ(dopravci->state(), db::DataSetState::Browse);
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_DOPRAVA")), 0);
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_UCASTNIK")), ucastniku);
    EXPECT_EQ(f.edtVagon->text(), QStringLiteral("V-1"));
    EXPECT_EQ(f.Vyber().Subjekt.uIdSub, 20);
}

TEST_F(Dopravce, PhoneOfFourteenCharacters) {
    TfrmDADopravceU f(params, false);
    f.Priprav();
    f.PrevezmiSubjekt(20);
    f.boxKodDopr->setCurrentIndex(1);
    // The limit counts trimmed text: 15 digits between spaces are refused, while 14 digits between
    // spaces pass although they make 16 characters.
    f.edtDoprTel->setText(QStringLiteral(" 123456789012345 "));
    EXPECT_FALSE(f.Kontroly());
    EXPECT_EQ(boxy, QStringList({"Telefon dopravce může mít max. 14 znaků."}));
    f.edtDoprTel->setText(QStringLiteral(" 12345678901234 "));
    ASSERT_TRUE(f.Kontroly() && f.Uloz());
    EXPECT_EQ(
        d.t.scalar(QStringLiteral("select U.ELU_TEL from ELP_DOPRAVA D join ELP_UCASTNIK U on U.ELU_ID = "
                                  "D.ELD_UCASTNIK_PREPRAVY where D.ELD_ID = %1")
                       .arg(f.NewId())),
        QStringLiteral("12345678901234"));
}

TEST_F(Dopravce, MobileCollectionSenderWantsTheSenderAsCarrier) {
    hlavickaSloupec("ELP_TYP_ODESILATELE", QStringLiteral("2"));
    // The sender type is read from the current row of the header set, so the cursor is put back on
    // the transport after the reopening.
    ASSERT_TRUE(hlavicka->locate(QStringLiteral("ELP_ID"), idPre));
    TfrmDADopravceU f(params, false);
    f.Priprav();
    f.PrevezmiSubjekt(20);
    f.boxKodDopr->setCurrentIndex(1);
    // Opravit: the sender's seat, the dialog stays.
    odpovedi << RIdiro::mrNo;
    // On No, Kontroly replaces the carrier itself but still returns false, so nothing is saved
    // before the user has seen the change. The sender points to establishment 11; the carrier
    // becomes its seat 10, with phone 111 from the subject and not 777 from the participant.
    EXPECT_FALSE(f.Kontroly());
    EXPECT_TRUE(
        boxy.front().startsWith(QStringLiteral("V případě odesílatele typu \"Mobilní zařízení ke sběru")));
    EXPECT_EQ(f.Vyber().Subjekt.uIdSub, 10);
    EXPECT_EQ(f.edtDoprNaz->text(), QStringLiteral("Odesílatel a.s."));
    EXPECT_EQ(f.edtDoprTel->text(), QStringLiteral("111"));
    EXPECT_TRUE(f.Modi());
    // The sender's own firm passes without asking.
    boxy.clear();
    EXPECT_TRUE(f.Kontroly());
    EXPECT_TRUE(boxy.isEmpty());
    // Another firm again: Pokračovat passes, Storno stops.
    f.PrevezmiSubjekt(20);
    // Two answers for two calls: consent given once is not remembered, so the second check asks
    // again. Neither answer changes the carrier.
    odpovedi << RIdiro::mrYes << RIdiro::mrCancel;
    EXPECT_TRUE(f.Kontroly());
    EXPECT_FALSE(f.Kontroly());
    EXPECT_EQ(f.Vyber().Subjekt.uIdSub, 20);
}

TEST_F(Dopravce, SpecialRecordSkipsTheIcoCheck) {
    TfrmDADopravceU f(params, false);
    f.Priprav();
    f.PrevezmiSubjekt(30);
    f.boxKodDopr->setCurrentIndex(1);
    EXPECT_FALSE(f.Kontroly());
    EXPECT_EQ(boxy, QStringList({"Účastník přepravy Bez IČO nemá vyplněné IČO!"}));
    hlavickaSloupec("ELP_SPEC", QStringLiteral("1"));
    ASSERT_TRUE(hlavicka->locate(QStringLiteral("ELP_ID"), idPre));
    // The dialog is the same one that was refused above, so the check looks at the header when it
    // runs and not when the dialog is built.
    EXPECT_TRUE(f.Kontroly());
}

TEST_F(Dopravce, ASubjectThatIsAlreadyACarrierGetsItsOwnParticipant) {
    const qint64 prvni = novy(20);
    const qint64 druhy = novy(20);
    ASSERT_GT(prvni, 0);
    ASSERT_GT(druhy, prvni);
    // Both carriers are subject 20, yet two participant rows are required; with a shared row,
    // editing one carrier would alter the other.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(distinct ELD_UCASTNIK_PREPRAVY) from ELP_DOPRAVA")),
              2);
    EXPECT_EQ(d.scalarInt(
                  QStringLiteral("select ELD_PORADI_DOPRAVCE from ELP_DOPRAVA where ELD_ID = %1").arg(druhy)),
              2);

    // Editing the first with the same subject chosen again keeps its participant row.
    const qint64 ucastnik = d.scalarInt(
        QStringLiteral("select ELD_UCASTNIK_PREPRAVY from ELP_DOPRAVA where ELD_ID = %1").arg(prvni));
    dopravci->close();
    dopravci->open();
    // With the second constructor argument true the dialog edits the current row of
    // params.Dataset, so the cursor must be on the first carrier before it is built.
    ASSERT_TRUE(dopravci->locate(QStringLiteral("ELD_ID"), prvni));
    TfrmDADopravceU f(params, true);
    f.Priprav();
    EXPECT_TRUE(f.Vyber().VybranDopravce());
    EXPECT_EQ(f.edtDoprNaz->text(), QStringLiteral("Doprava Beta"));
    f.PrevezmiSubjekt(20);
    f.edtDoprTel->setText(QStringLiteral("999"));
    ASSERT_TRUE(f.Kontroly() && f.Uloz());
    // The unchanged key together with the new phone 999 shows that the participant row was updated
    // in place, not replaced.
    EXPECT_EQ(
        d.scalarInt(
            QStringLiteral("select ELD_UCASTNIK_PREPRAVY from ELP_DOPRAVA where ELD_ID = %1").arg(prvni)),
        ucastnik);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELU_TEL from ELP_UCASTNIK where ELU_ID = %1").arg(ucastnik)),
              QStringLiteral("999"));
}

TEST_F(Dopravce, SubjectLookUpOffersSeats) {
    QString filtr;
    // Stands in for the whole look-up and reports subject 20 as picked. The flags must ask for the
    // filter dialog and must not hide seats.
    TDAVudad::OnSubFiltr = [&](qint64& pIdSub, const QString&, const QString& pFiltr, const QString&,
                               bool pSFiltrem, bool pNezobrazovatSidla) {
        filtr = pFiltr;
        EXPECT_TRUE(pSFiltrem);
        EXPECT_FALSE(pNezobrazovatSidla);
        pIdSub = 20;
        return true;
    };
    TfrmDADopravceU f(params, false);
    f.Priprav();
    // The phone is read-only until a carrier has been chosen.
    EXPECT_TRUE(f.edtDoprTel->isReadOnly());
    f.btnSubDopFiltr->click();
    // The hook refers to the local filtr, so it has to be gone before the test returns.
    TDAVudad::OnSubFiltr = nullptr;
    EXPECT_TRUE(filtr.contains(QLatin1String("KOD_PRO = '0'")));
    EXPECT_EQ(f.Vyber().Subjekt.uIdSub, 20);
    EXPECT_FALSE(f.edtDoprTel->isReadOnly());
    EXPECT_TRUE(f.Modi());
}

TEST_F(Dopravce, PickingAVehicle) {
    // No carrier yet: the vehicle's seat becomes the carrier without a question.
    TfrmEVuzL::OnExec = [](TfrmEVuzL& l) {
        // The hook plays the user in the vehicle list: it moves the cursor to a vehicle and
        // accepts, and VyberVuz takes the current row.
        EXPECT_TRUE(l.DataSet()->locate(QStringLiteral("KOD_SPZ"), QStringLiteral("ODES1")));
        return int(QDialog::Accepted);
    };
    TfrmDADopravceU f(params, false);
    f.Priprav();
    f.VyberVuz(f.edtNavSpz);
    EXPECT_EQ(f.edtNavSpz->text(), QStringLiteral("ODES1"));
    // ODES1 belongs to establishment 11, but the carrier is its seat 10.
    EXPECT_EQ(f.Vyber().Subjekt.uIdSub, 10);
    EXPECT_TRUE(boxy.isEmpty());
    EXPECT_TRUE(f.Modi());
    // A vehicle of another firm asks; No keeps the carrier.
    TfrmEVuzL::OnExec = [](TfrmEVuzL& l) {
        // The list opens narrowed to the carrier's vehicles, so BETA1 of subject 20 can be found
        // once the filter is switched off.
        l.chkFiltr->click();  // all vehicles
        EXPECT_TRUE(l.DataSet()->locate(QStringLiteral("KOD_SPZ"), QStringLiteral("BETA1")));
        return int(QDialog::Accepted);
    };
    odpovedi << RIdiro::IDNO;
    f.VyberVuz(f.edtTazSpz);
    EXPECT_EQ(boxy, QStringList({"Aktualizovat dopravce podle vozu?"}));
    EXPECT_EQ(f.Vyber().Subjekt.uIdSub, 10);
    // Declining concerns the carrier; the plate is taken over all the same.
    EXPECT_EQ(f.edtTazSpz->text(), QStringLiteral("BETA1"));
}

TEST_F(Dopravce, PlatesOfAnotherFirmAreQuestioned) {
    TfrmDADopravceU f(params, false);
    f.Priprav();
    // The plates are entered while there is no carrier, and PrevezmiSubjekt then compares them
    // with the IČO of the chosen subject. ODES1 belongs to 11 and not to 10, but both have IČO
    // 11111111, so it raises no question. NEZNAMA has no row in VUZ and is questioned like a plate
    // of another firm.
    f.edtTazSpz->setText(QStringLiteral("BETA1"));
    f.edtNavSpz->setText(QStringLiteral("ODES1"));
    f.edtPriSpz->setText(QStringLiteral("NEZNAMA"));
    // The firm of the sender: its own plate stays, Yes removes the other firm's, No keeps
    // the unknown plate.
    odpovedi << RIdiro::IDYES << RIdiro::IDNO;
    f.PrevezmiSubjekt(10);
    EXPECT_EQ(
        boxy,
        QStringList({"Registrační značka BETA1 nepatří pod IČO vybraného subjektu, chcete ji odstranit?",
                     "Registrační značka NEZNAMA nepatří pod IČO vybraného subjektu, chcete ji odstranit?"}));
    EXPECT_TRUE(f.edtTazSpz->text().isEmpty());
    EXPECT_EQ(f.edtNavSpz->text(), QStringLiteral("ODES1"));
    EXPECT_EQ(f.edtPriSpz->text(), QStringLiteral("NEZNAMA"));
}

TEST_F(Dopravce, ClosingAfterAChangeAsks) {
    int vysledek = -1;
    // Replaces the modal run: the steps act on the prepared dialog, and the returned value is what
    // OpenFormInsert takes as its result.
    TfrmDADopravceU::OnExec = [&](TfrmDADopravceU& f) {
        f.boxKodDopr->setCurrentIndex(2);
        odpovedi << RIdiro::IDNO;
        f.reject();
        vysledek = f.result();
        return vysledek;
    };
    qint64 id = -1;
    EXPECT_FALSE(TfrmDADopravceU::OpenFormInsert(params, id));
    EXPECT_EQ(boxy, QStringList({"Byly provedeny změny, přejete si je uložit?"}));
    EXPECT_EQ(vysledek, int(QDialog::Rejected));
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_DOPRAVA")), 0);

    // Yes runs the checks; a failing one keeps the dialog open.
    boxy.clear();
    TfrmDADopravceU::OnExec = [&](TfrmDADopravceU& f) {
        f.edtVagon->setText(QStringLiteral("1"));
        odpovedi << RIdiro::IDYES;
        // Yes tries to save, the carrier check fails and the dialog stays open. The next steps
        // supply the carrier and a kind that needs no mode, after which accept saves without
        // asking again.
        f.reject();
        f.PrevezmiSubjekt(20);
        f.boxKodDopr->setCurrentIndex(1);
        f.accept();
        return f.result();
    };
    EXPECT_TRUE(TfrmDADopravceU::OpenFormInsert(params, id));
    EXPECT_EQ(boxy, QStringList({"Byly provedeny změny, přejete si je uložit?", "Vyberte dopravce!"}));
    // The key handed back in id must be that of the row written.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select ELD_ID from ELP_DOPRAVA")), id);
}

}  // namespace
