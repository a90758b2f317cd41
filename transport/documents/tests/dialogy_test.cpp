// The small dialogs of the transport documents and bulk actions: the range of an action,
// the bulk delivery-note question, the empty-container wording, the participant list and
// the options of the waste overview by loading place.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fDAEmptyKont.h"
#include "fDAVudadHO.h"
#include "fDAVudadUcastnik.h"
#include "fHromTiskDotaz.h"
#include "fPreOdpNakl.h"
#include "uDAVudad.h"
#include "uGlobalEventHandler.h"
#include "uVudadAkce.h"
#include "uVudadOperace.h"

namespace {

// Creates the dialogs without showing them, sets their controls, clicks their buttons and reads
// back the texts, states and results. Each test has its own database, to which SetUp connects the
// framework for the user NOVAK. Message boxes are replaced by a hook that adds the text to boxes
// and returns odpoved, so a test sets the user's answer before the click that asks. TearDown
// removes the hook and the framework's link, as both refer to the fixture object.
class Dialogy : public ::testing::Test {
  protected:
    Dialogy() : t(fixtures::productDbScript()) {}
    void SetUp() override {
        // Drops what an earlier test may have left in the framework's global state before it is
        // set up again.
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("VARG"), [this](db::Database*& d) { d = &t.db(); },
            [](QString& s) { s = QStringLiteral("NOVAK"); });
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return odpoved;
        };
    }
    void TearDown() override {
        // The hook captured this fixture; left in place, a later message box would write into a
        // destroyed object.
        RIdiro::DA_MessageBoxHook = nullptr;
        if (t.transaction().active()) t.transaction().commit();
        TGeh::p_Clear();
    }
    db::testing::TestDatabase t;
    QStringList boxes;
    // The answer unless a test changes it: the user agrees.
    int odpoved = RIdiro::IDOK;
};

TEST_F(Dialogy, RangeOfPrintAndSepnoAction) {
    TDAVudadVyber vyber;
    vyber.VybranoCelkem = 12;
    {
        // Without an action the dialog asks about printing; with one, as below, it asks for the
        // range of that action.
        TfrmDAVudadHO f(vyber, nullptr);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Zvolte způsob tisku"));
        EXPECT_EQ(f.rbOznacene->text(), QStringLiteral("označené záznamy (12)"));
        EXPECT_TRUE(f.rbAktualni->isChecked());
        EXPECT_TRUE(f.boxVolba1->isChecked());
        EXPECT_EQ(f.btnPokr->text(), QStringLiteral("Tisknout (F12)"));
    }
    {
        TOhlaseniPrepravy ohlaseni(&t.db(), 1);
        TfrmDAVudadHO f(vyber, &ohlaseni);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Zvolte rozsah"));
        EXPECT_EQ(f.boxVolba1->text(), QStringLiteral("Automaticky provést (bez potvrzování)"));
        // The same check box has another meaning in each mode. For printing it starts ticked; here
        // it would skip the confirmations, so it starts unticked.
        EXPECT_FALSE(f.boxVolba1->isChecked());
    }
}

// Which marked records are wrong depends on the action. Of the five, announcing cannot take the 2
// already announced, confirming cannot take the 3 not yet announced, and cancelling takes them
// all.
TEST_F(Dialogy, MarkedRecordsInTheWrongStateAreCountedByTheAction) {
    // Five marked: two announced, three not announced.
    TDAVudadVyber vyber;
    vyber.VybranoCelkem = 5;
    vyber.VybranoOhlasenych = 2;
    vyber.VybranoNeohlasenych = 3;
    TOhlaseniPrepravy ohlaseni(&t.db(), 1);
    TPotvrzeniPrepravy potvrzeni(&t.db(), 1);
    TZruseniPrepravy zruseni(&t.db(), 1);
    {
        TfrmDAVudadHO f(vyber, &ohlaseni);
        f.rbOznacene->setChecked(true);
        // Cancel in the warning must leave the dialog unaccepted; the same click with OK below
        // accepts it.
        odpoved = RIdiro::IDCANCEL;
        f.btnPokr->click();
        EXPECT_EQ(f.result(), 0);  // back in the dialog
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Stav některých označených záznamů (2) neodpovídá požadované "
                                                    "akci, tyto záznamy budou přeskočeny.")});
        odpoved = RIdiro::IDOK;
        f.btnPokr->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    {
        TfrmDAVudadHO f(vyber, &potvrzeni);
        EXPECT_EQ(f.NesouhlasiciStav(), 3);
    }
    {
        // Clears the warnings of the first block, so that the checks below see only new ones.
        boxes.clear();
        TfrmDAVudadHO f(vyber, &zruseni);
        EXPECT_EQ(f.NesouhlasiciStav(), 0);
        f.rbOznacene->setChecked(true);
        f.btnPokr->click();
        EXPECT_TRUE(boxes.isEmpty());
        // The current record only: never asked.
        TfrmDAVudadHO g(vyber, &ohlaseni);
        // The current record is the default choice, so the two unsuitable marked records do not
        // matter here.
        g.btnPokr->click();
        EXPECT_TRUE(boxes.isEmpty());
        EXPECT_EQ(g.result(), QDialog::Accepted);
    }
}

TEST_F(Dialogy, BulkDeliveryNoteQuestionRemembersThePreviewPerUser) {
    {
        // Each block destroys its dialog, so the next one can know the tick only from what was
        // stored in the database.
        TfrmHromTiskDotaz f(&t.db(), 4);
        EXPECT_EQ(f.lblText->text(), QStringLiteral("Nyní se vytiskne 4x dodací list pro jednotlivá Místa nakládky."));
        EXPECT_FALSE(f.boxNahled->isChecked());
        f.boxNahled->setChecked(true);
        f.btnAno->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    {
        TfrmHromTiskDotaz f(&t.db(), 4);
        EXPECT_TRUE(f.boxNahled->isChecked());
        f.boxNahled->setChecked(false);
        // The refusal stores the choice too: the third dialog opens unticked although this one was
        // closed with No.
        f.btnNe->click();
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    TfrmHromTiskDotaz f(&t.db(), 1);
    EXPECT_FALSE(f.boxNahled->isChecked());
}

TEST_F(Dialogy, EmptyContainerWordingKeepsFreeText) {
    // The text is none of the offered wordings. It must stay in the box as it is, without being
    // added to the two items of the list.
    TfrmDAEmptyKont f(QStringLiteral("VLASTNÍ TEXT"));
    EXPECT_EQ(f.cmbADRPrazdny->currentText(), QStringLiteral("VLASTNÍ TEXT"));
    EXPECT_EQ(f.cmbADRPrazdny->count(), 2);
    EXPECT_FALSE(f.chkADRPrazdnyPouzit->isChecked());
}

TEST_F(Dialogy, ParticipantListAndOverviewOptions) {
    // The first participant has a company number of seven digits and an ICZ, the second has no
    // company number and only an ICP. The list should pad the first to "01234567", leave the
    // missing one empty instead of making zeros of it, and show whichever of ICZ and ICP is
    // filled.
    t.exec(QStringList{
        QStringLiteral("INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_ICZ, ELU_NAZEV, ELU_ZUJ, ELU_OBEC) VALUES "
                       "(1, '1234567', 'CZA00001', 'Nakládka a. s.', '582786', 'Brno')"),
        QStringLiteral("INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_ICP, ELU_NAZEV) VALUES (2, NULL, '1122334401', "
                       "'Bez IČO')")});
    const QString sql = QStringLiteral("select ELU_ICO, ELU_ICZ, ELU_ICP, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, "
                                       "ELU_ZUJ from ELP_UCASTNIK order by ELU_ID");
    {
        TfrmDAVudadUcastnik f(&t.db(), sql);
        db::DataSet* s = f.setUcastnik();
        EXPECT_EQ(s->asString(QStringLiteral("cIco")), QStringLiteral("01234567"));
        EXPECT_EQ(s->asString(QStringLiteral("cIczIcp")), QStringLiteral("CZA00001"));
        TUcastnik u;
        // The query does not select a phone, so the old value can disappear only if NactiUcastnika
        // resets the record before filling it.
        u.TEL = QStringLiteral("stary");
        f.NactiUcastnika(u);
        EXPECT_EQ(u.NAZEV, QStringLiteral("Nakládka a. s."));
        EXPECT_EQ(u.ZUJ, QStringLiteral("582786"));
        EXPECT_TRUE(u.TEL.isEmpty());
        s->next();
        EXPECT_TRUE(s->asString(QStringLiteral("cIco")).isEmpty());
        EXPECT_EQ(s->asString(QStringLiteral("cIczIcp")), QStringLiteral("1122334401"));
    }
    // The chooser is a static member shared by all dialogs of the class, so the original is kept
    // and put back right after the click.
    const auto puvodni = TfrmPreOdpNakl::VyberUcastnika;
    // Stands in for the participant list: it fills the record and returns true, as if the user had
    // picked a row.
    TfrmPreOdpNakl::VyberUcastnika = [](db::Database*, const QString&, TUcastnik& u) {
        u.Clear();
        u.ICO = QStringLiteral("1234567");
        u.ICZ = QStringLiteral("CZA00001");
        u.ZUJ = QStringLiteral("582786");
        u.NAZEV = QStringLiteral("Nakládka a. s.");
        return true;
    };
    TfrmPreOdpNakl f(&t.db(), sql);
    EXPECT_TRUE(f.rbVurevVse->isChecked());
    EXPECT_TRUE(f.rbOdpVse->isChecked());
    // isHidden is asked because the form is never shown: isVisible would be false for each
    // control, while isHidden tells whether the dialog itself hid it.
    EXPECT_FALSE(f.boxNaklSamStr->isHidden());
    f.btnVyberU->click();
    TfrmPreOdpNakl::VyberUcastnika = puvodni;
    // Picking a participant switches the choice to one loading place by itself, and the box hides
    // with it.
    EXPECT_TRUE(f.rbOdpJedno->isChecked());
    EXPECT_TRUE(f.boxNaklSamStr->isHidden());
    EXPECT_EQ(f.FUcastnik.ID, 999999);
    // The chooser gave "1234567"; the dialog pads it to eight digits, just as the list does.
    EXPECT_EQ(f.edtIco->text(), QStringLiteral("01234567"));
    EXPECT_EQ(f.edtNazev->text(), QStringLiteral("Nakládka a. s."));
    // Going back to all loading places must bring the box back.
    f.rbOdpVse->setChecked(true);
    EXPECT_FALSE(f.boxNaklSamStr->isHidden());
}

}  // namespace
