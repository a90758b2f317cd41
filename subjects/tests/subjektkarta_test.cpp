// The subject card: opening, layout, checks and the save in one transaction.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include "IniFile.h"

#include "ADBEdit.h"
#include "DAdbtlm.h"
#include "SubjektKartaTestUtil.h"
#include "uComboHelper.h"

using subtest::Boxes;
using subtest::karta;

namespace {

// Gathers the item texts in display order, so that one comparison checks the entries, their count
// and their sequence.
QStringList polozky(const QComboBox* pCombo) {
    QStringList l;
    for (int i = 0; i < pCombo->count(); ++i) l << pCombo->itemText(i);
    return l;
}

}  // namespace

// --- Opening -------------------------------------------------------------------

TEST(SubjektKarta, WithoutDatabaseTellsAndReturnsFalse) {
    // Boxes collects the texts of the messages shown while it lives, so it has to exist before the
    // call that may show one.
    Boxes b;
    // A null database stands for a program that is not connected. The opening then has to end with
    // a message and false.
    TSubParam p = TSubParam::Create(nullptr);
    qint64 id = -1;
    EXPECT_FALSE(DA_OtevriSubjekt(id, p));
    EXPECT_TRUE(b.any(QStringLiteral("Není připojena databáze!")));
    // A refused opening must not leave the counter of open cards raised.
    EXPECT_EQ(DA_PocetOtevrenychSubjektu(), 0);
}

// The next code is one above the highest numeric code of the same IČO. With 0, 1, 3 and CZ12345
// stored the result is 4: the gap at 2 is not filled and the code that is no number does not
// count.
TEST(SubjektKarta, NextFacilityCode) {
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    d.firma(2, 12345679, QStringLiteral("1"), QStringLiteral("F"), 1);
    d.firma(3, 12345679, QStringLiteral("3"), QStringLiteral("F"), 1);
    d.firma(4, 12345679, QStringLiteral("CZ12345"), QStringLiteral("F"), 1);
    qint32 kod = 0;
    ASSERT_TRUE(DA_DalsiKodProvozu(12345679, &d.db(), kod));
    EXPECT_EQ(kod, 4);
    // No subject has this IČO, so the first code handed out is 0, the code of a seat.
    ASSERT_TRUE(DA_DalsiKodProvozu(11111111, &d.db(), kod));
    EXPECT_EQ(kod, 0);
    // Without a database the function returns false and sets the output to -1. The 0 left by the
    // previous call must not remain, since 0 is a valid code.
    EXPECT_FALSE(DA_DalsiKodProvozu(1, nullptr, kod));
    EXPECT_EQ(kod, -1);
}

// A copy opens as a new row that takes over the descriptive fields of the source but none of the
// identifiers listed at the end of the test.
TEST(SubjektKarta, CopyOfFirmGetsNextCodeAndNoIdentifiers) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    d.firma(2, 12345679, QStringLiteral("1"), QStringLiteral("F"), 1);
    d.firma(3, 12345679, QStringLiteral("3"), QStringLiteral("F"), 1);
    // ICZ and NAZEV2 are filled to show both sides of the copying: the first has to be dropped,
    // the second carried over.
    d.t.exec(QStringLiteral("UPDATE SUBJEKT SET ICZ = 'CZB00001', NAZEV2 = 'Provoz tři' WHERE ID_SUB = 3"));
    TSubParam p = TSubParam::Create(&d.db());
    p.pKopieSubjektu = true;
    TfrmDASubU k;
    // The variable works both ways: it goes in as the key of the subject to copy and comes back as
    // the key of the new one.
    qint64 id = 3;
    ASSERT_TRUE(k.p_Priprav(id, p));
    // The first key drawn in this test database is 101, as the tests of saving show, so a value
    // above 100 tells a fresh key from the source's 3.
    EXPECT_GT(id, 100);
    // Preparing the copy writes nothing yet. The row waits in the insert state, already with its
    // key, whereas a plain new card has no ID_SUB before its save.
    EXPECT_EQ(k.pSet->state(), db::DataSetState::Insert);
    EXPECT_EQ(k.pSet->asInt64(QStringLiteral("ID_SUB")), id);
    // Codes 1 and 3 are taken under this IČO, so the copy gets 4 and not the source's own 3.
    EXPECT_EQ(k.pSet->asString(QStringLiteral("KOD_PRO")), QStringLiteral("4"));
    EXPECT_EQ(k.pSet->asString(QStringLiteral("NAZEV2")), QStringLiteral("Provoz tři"));
    // These columns identify one particular subject or tie it to a seat. Carried over, they would
    // make the copy pass for its source or hang it under the source's seat.
    for (const char* f : {"ICZ", "ICP", "INTERNI_ICP", "ICS", "ICOB", "ID_SUBSID", "ID_SUBNAD"})
        EXPECT_TRUE(k.pSet->isNull(QString::fromLatin1(f))) << f;
}

// For a citizen the facility code is not counted up but set to 0, even where the source has
// something else, here 'x'. The ICP is dropped as with a firm.
TEST(SubjektKarta, CopyOfCitizenIsASeat) {
    Boxes b;
    subtest::Db d;
    d.t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, TYPSUB, KOD_PRO, PRIJMENI, ICP) VALUES (7, 7, 'O', "
                            "'x', 'Dvořák', '1234567890')"));
    TSubParam p = TSubParam::Create(&d.db());
    p.pKopieSubjektu = true;
    TfrmDASubU k;
    qint64 id = 7;
    ASSERT_TRUE(k.p_Priprav(id, p));
    EXPECT_EQ(k.pSet->asString(QStringLiteral("KOD_PRO")), QStringLiteral("0"));
    EXPECT_TRUE(k.pSet->isNull(QStringLiteral("ICP")));
}

// The participant's row carries no kind of subject, so the card derives it, here from the IČO
// 90000000. Name and identifier are taken over into the new record.
TEST(SubjektKarta, ParticipantWithCitizenMarkBecomesCitizen) {
    Boxes b;
    subtest::Db d;
    d.t.exec(QStringLiteral("INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_OBEC, ELU_ZUJ, ELU_ICP) VALUES "
                            "(5, 90000000, 'Jan Malý', 'Brno', '582786', 'X-15')"));
    auto k = karta(d.db(), -1, [](TSubParam& p) { p.pIdUcastnik = 5; });
    ASSERT_TRUE(k);
    EXPECT_EQ(k->pSet->asString(QStringLiteral("TYPSUB")), QStringLiteral("O"));
    EXPECT_EQ(k->pSet->asInt64(QStringLiteral("ICO")), 90000000);
    // 'X-15' ends up in INTERNI_ICP. The ten-digit 1234567890 of the next test goes to ICP
    // instead, so the target column is not fixed.
    EXPECT_EQ(k->pSet->asString(QStringLiteral("INTERNI_ICP")), QStringLiteral("X-15"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("NAZEV1")), QStringLiteral("Jan Malý"));
    EXPECT_TRUE(k->btnObcan->isChecked());
    // Only the citizen kind fits such a participant.
    EXPECT_FALSE(k->btnFirma->isEnabled());
    EXPECT_FALSE(k->btnZahranicni->isEnabled());
}

// The participant has just an IČO and an ICP. The kind M comes from the seat already stored under
// the same IČO 283061, which is why that seat is inserted first.
TEST(SubjektKarta, ParticipantOfMunicipalitySeatBecomesMunicipality) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 283061, QStringLiteral("0"), QStringLiteral("M"));
    d.t.exec(QStringLiteral("INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_ICP) VALUES (6, 283061, '1234567890')"));
    auto k = karta(d.db(), 0, [](TSubParam& p) { p.pIdUcastnik = 6; });
    ASSERT_TRUE(k);
    EXPECT_EQ(k->pSet->asString(QStringLiteral("TYPSUB")), QStringLiteral("M"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("ICP")), QStringLiteral("1234567890"));
}

// Both sources of a prefill are given at once. The identity card decides alone: the kind is
// citizen and its number is filled in.
TEST(SubjektKarta, IdentityCardPrefillWinsOverParticipant) {
    Boxes b;
    subtest::Db d;
    d.t.exec(QStringLiteral("INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV) VALUES (5, 12345679, 'Dopravce')"));
    auto k = karta(d.db(), -1, [](TSubParam& p) {
        p.pIdUcastnik = 5;
        p.pPredvyplneniPrukaz = QStringLiteral("123456789");
    });
    ASSERT_TRUE(k);
    EXPECT_EQ(k->pSet->asString(QStringLiteral("TYPSUB")), QStringLiteral("O"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("OBCANKA")), QStringLiteral("123456789"));
    // The participant's name 'Dopravce' must not slip in, or the card would mix data of two
    // different subjects.
    EXPECT_TRUE(k->pSet->isNull(QStringLiteral("NAZEV1")));
}

// --- Status line ------------------------------------------------------------------

TEST(SubjektKarta, StatusLines) {
    // Covers three forms of the status line: a row with author and time, a row with neither, and a
    // new record.
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    d.t.exec(QStringLiteral("UPDATE SUBJEKT SET ZMENIL = 'DVORAK', DAT_ZMEN = '2026-03-04 10:11:12', INFO_ZMEN = "
                            "'editace' WHERE ID_SUB = 1"));
    d.firma(2, 22345671, QStringLiteral("0"));
    // Author and time are set to NULL explicitly, so the case does not depend on what the helper
    // writes into a new row.
    d.t.exec(QStringLiteral("UPDATE SUBJEKT SET ZMENIL = NULL, DAT_ZMEN = NULL, INFO_ZMEN = 'import' WHERE ID_SUB = 2"));
    {
        auto k = karta(d.db(), 1);
        const QString s = k->StatusBar1->currentMessage();
        // The date between the name and the time is left out of these checks.
        // StatusLineDateInTheProgramsFormat compares the whole text.
        EXPECT_TRUE(s.startsWith(QStringLiteral("Poslední změna: DVORAK ("))) << s.toStdString();
        EXPECT_TRUE(s.contains(QStringLiteral("10:11:12"))) << s.toStdString();
        EXPECT_TRUE(s.endsWith(QStringLiteral(", editace)"))) << s.toStdString();
    }
    {
        auto k = karta(d.db(), 2);
        // With neither author nor time just the bracket with the kind of change remains, including
        // the blank in front of it.
        EXPECT_EQ(k->StatusBar1->currentMessage(), QStringLiteral(" (import)"));
    }
    {
        auto k = karta(d.db(), -1);
        const QString s = k->StatusBar1->currentMessage();
        // The status line shows the login in capitals, while the audit column ZMENIL of a saved
        // row keeps it as 'novak'.
        EXPECT_TRUE(s.startsWith(QStringLiteral("Nový záznam: NOVAK ("))) << s.toStdString();
        EXPECT_TRUE(s.endsWith(QLatin1Char(')')));
    }
}

// --- Layout -------------------------------------------------------------------------

TEST(SubjektKarta, FirmWithoutIcoOffersTwoIdentifierKinds) {
    // The identifier kinds on offer depend on the kind of subject. A firm without an IČO loses the
    // four official ones and keeps two.
    Boxes b;
    subtest::Db d;
    auto k = karta(d.db(), -1);
    EXPECT_EQ(polozky(k->cmbTypOznaceniProvozu),
              (QStringList{QStringLiteral("IČZ"), QStringLiteral("IČP dle RŽP"), QStringLiteral("IČS"), QStringLiteral("IČOB"),
                           QStringLiteral("Interní IČP"), QStringLiteral("Činnosti na území")}));
    // setChecked does not emit clicked(), so the test calls the handler itself. Without that call
    // the list would still hold the entries of a firm.
    k->btnFirmaBezIc->setChecked(true);
    k->btnClick();
    EXPECT_EQ(polozky(k->cmbTypOznaceniProvozu),
              (QStringList{QStringLiteral("Interní IČP"), QStringLiteral("Činnosti na území")}));
    // The combo box keeps a short code behind each shown text. After the list is rebuilt, the
    // first remaining entry is the selected one.
    EXPECT_EQ(TComboHelper::p_GetKODFromCombo(k->cmbTypOznaceniProvozu), QStringLiteral("inticp"));
    // The entry is chosen by its code, then the change handler is called by hand so that lengths
    // and visible fields follow the choice.
    TComboHelper::p_NastavComboPodleKODU(k->cmbTypOznaceniProvozu, QStringLiteral("cin"));
    k->cmbTypOznaceniProvozuChange();
    EXPECT_EQ(k->edtIntICP->maxLength(), 4);
    // isHidden tells whether the widget itself was hidden. isVisible would also depend on its
    // window being on the screen.
    EXPECT_FALSE(k->btnOrpSop->isHidden());
    EXPECT_FALSE(k->edtIdentifikator->isHidden());
    // Changing the kind of identifier must not turn the seat into an establishment.
    EXPECT_TRUE(k->btnSid->isChecked());
}

// A card opened without a key starts with the firm kind and the seat mode, showing the firm panel
// and hiding the person one.
TEST(SubjektKarta, NewSubjectOpensAsFirmSeatWithFocusOnIco) {
    Boxes b;
    subtest::Db d;
    auto k = karta(d.db(), -1);
    EXPECT_TRUE(k->btnFirma->isChecked());
    EXPECT_TRUE(k->btnSid->isChecked());
    EXPECT_FALSE(k->pnlFirma->isHidden());
    EXPECT_TRUE(k->pnlOsoba->isHidden());
    // The defaults filled in at opening do not count as a change. Otherwise closing an untouched
    // new card would ask about saving.
    EXPECT_FALSE(k->fvModi);
}

// The establishment stored under seat 1 blocks the switch to a citizen. A change from municipality
// to firm is allowed, see SeatTurnedFirmUpdatesItsEstablishments.
TEST(SubjektKarta, KindCannotChangeWhileEstablishmentsExist) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    d.firma(2, 12345679, QStringLiteral("1"), QStringLiteral("F"), 1);
    auto k = karta(d.db(), 1);
    k->btnObcan->setChecked(true);
    k->btnClick();
    EXPECT_TRUE(b.any(QStringLiteral("Nelze změnit typ subjektu, pokud existují provozovny!")));
    // After the message the card goes back to the former kind, the button as well as the panel, so
    // the two cannot disagree.
    EXPECT_TRUE(k->btnFirma->isChecked());
    EXPECT_FALSE(k->pnlFirma->isHidden());
}

// Where the facility code equals the ICP, the card opens with the tick "by identifier", and from
// then on the code follows the identifier.
TEST(SubjektKarta, EstablishmentByIdentifierCopiesIcpIntoFacilityCode) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    d.firma(2, 12345679, QStringLiteral("1"), QStringLiteral("F"), 1);
    // Both columns get the same value, as the equality is what the card recognises at loading.
    // With the code '1' from the line above there would be no match.
    d.t.exec(QStringLiteral("UPDATE SUBJEKT SET ICP = '1000000001', KOD_PRO = '1000000001' WHERE ID_SUB = 2"));
    auto k = karta(d.db(), 2);
    EXPECT_TRUE(k->btnPro->isChecked());
    EXPECT_TRUE(k->cbPodleIczIcp->isChecked());
    EXPECT_EQ(TComboHelper::p_GetKODFromCombo(k->cmbTypOznaceniProvozu), QStringLiteral("icp"));
    k->edtICP->setText(QStringLiteral("1000000002"));
    // The handler is called by hand after the text is set. It carries 1000000002 from the ICP
    // field to KOD_PRO and marks the card as changed.
    k->edtIdentChange(false);
    EXPECT_EQ(k->pSet->asString(QStringLiteral("KOD_PRO")), QStringLiteral("1000000002"));
    EXPECT_TRUE(k->fvModi);
}

// --- Closing -------------------------------------------------------------------------

TEST(SubjektKarta, CancelAsksOnlyAfterAChange) {
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    {
        Boxes b;
        auto k = karta(d.db(), 1);
        EXPECT_TRUE(k->FormCloseQuery(QDialog::Rejected));
        // No message at all may appear here, not merely a different one.
        EXPECT_TRUE(b.texts.isEmpty());
    }
    {
        Boxes b;
        b.answer(QStringLiteral("Přejete si uložit změny?"), RIdiro::IDCANCEL);
        auto k = karta(d.db(), 1);
        // The value goes straight into the record, past the edit field, so edtChange has to tell
        // the card that there was a change.
        k->pSet->setValue(QStringLiteral("NAZEV1"), QStringLiteral("Nový název"));
        k->edtChange(k->edtNazev1);
        // Cancel means back to the card: closing is refused, and the typed name and the change
        // mark stay as they were.
        EXPECT_FALSE(k->FormCloseQuery(QDialog::Rejected));
        EXPECT_EQ(b.texts, QStringList{QStringLiteral("Přejete si uložit změny?")});
        EXPECT_EQ(k->pSet->asString(QStringLiteral("NAZEV1")), QStringLiteral("Nový název"));
        EXPECT_TRUE(k->fvModiMaZuzu);
        // The same question now gets the answer No. The card may close and the typed name is
        // thrown away.
        b.answer(QStringLiteral("Přejete si uložit změny?"), RIdiro::IDNO);
        EXPECT_TRUE(k->FormCloseQuery(QDialog::Rejected));
        // Reads the stored row and not the card's record: the name must still be the one the
        // helper gave the row.
        EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT NAZEV1 FROM SUBJEKT WHERE ID_SUB = 1")), QStringLiteral("Firma 1"));
    }
}

// --- Checks of the save ----------------------------------------------------------------

namespace {

// A new firm seat in Brno with the IČO and name filled in.
std::unique_ptr<TfrmDASubU> novaFirma(subtest::Db& d, qint64 pIco) {
    auto k = karta(d.db(), -1);
    k->pSet->setValue(QStringLiteral("ICO"), pIco);
    k->pSet->setValue(QStringLiteral("NAZEV1"), QStringLiteral("Nová firma"));
    k->pSet->setValue(QStringLiteral("OBEC"), QStringLiteral("Brno"));
    k->pSet->setValue(QStringLiteral("NUTS5"), QStringLiteral("582786"));
    return k;
}

}  // namespace

// The last digit of an IČO is a check digit. For 12345679 the first seven digits weighted 8 down
// to 2 add up to 112, 112 mod 11 is 2 and 11 - 2 gives 9, which matches. 12345678 ends in 8, so
// the card asks before saving.
TEST(SubjektKarta, IcoCheckDigitQuestion) {
    subtest::Db d;
    const QString otazka = QStringLiteral("Opravdu si přejete uložit subjekt s IČO, které pravděpodobně není platné?");
    {
        Boxes b;
        // No to whatever is asked makes the save stop at the question, so its text can be looked
        // up afterwards.
        b.defaultAnswer = RIdiro::IDNO;
        auto k = novaFirma(d, 12345678);
        EXPECT_FALSE(k->p_Uloz());
        const QString t = b.find(otazka);
        ASSERT_FALSE(t.isEmpty());
        // The note on pseudo numbers must not appear for an ordinary number with a wrong check
        // digit.
        EXPECT_FALSE(t.contains(QStringLiteral("pseudo IČO")));
    }
    {
        Boxes b;
        b.defaultAnswer = RIdiro::IDNO;
        // 55555555 fails the check digit too: 5 times 35 is 175, 175 mod 11 is 10, so the last
        // digit would have to be 1. Besides the question it gets a note of its own.
        auto k = novaFirma(d, 55555555);
        EXPECT_FALSE(k->p_Uloz());
        EXPECT_TRUE(b.find(otazka).contains(QStringLiteral("Toto pseudo IČO se již nepoužívá.")));
    }
    // Counted before the valid case, so it proves that neither of the two refused saves left a
    // row.
    EXPECT_EQ(d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT")), 0);
    {
        Boxes b;
        auto k = novaFirma(d, 12345679);
        EXPECT_TRUE(k->p_Uloz());
        // The valid number saves without the question being raised.
        EXPECT_FALSE(b.any(otazka));
    }
    EXPECT_EQ(d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT WHERE ICO = 12345679")), 1);
}

// CZ followed by eight, nine or ten digits passes without a question. Seven digits or another
// country's prefix make the card ask, and the answer No then stops the save.
TEST(SubjektKarta, DicFormAsksForOtherForms) {
    subtest::Db d;
    const QString otazka = QStringLiteral("Opravdu si přejete uložit subjekt s DIČ, které pravděpodobně není platné?");
    const struct {
        const char* dic;
        bool asks;
    } pripady[] = {{"CZ12345679", false}, {"CZ123456789", false}, {"CZ1234567890", false},
                   {"CZ1234567", true},   {"SK12345679", true}};
    for (const auto& p : pripady) {
        Boxes b;
        b.answer(otazka, RIdiro::IDNO);
        auto k = novaFirma(d, 12345679);
        k->pSet->setValue(QStringLiteral("DIC"), QString::fromLatin1(p.dic));
        const bool ulozeno = k->p_Uloz();
        // The two results mirror each other: the question appears exactly where the save fails, so
        // a failure for another reason would show up too.
        EXPECT_EQ(b.any(otazka), p.asks) << p.dic;
        EXPECT_EQ(ulozeno, !p.asks) << p.dic;
        // A case that passed leaves a firm seat with this IČO. If it stayed, the next round would
        // be refused as a duplicate and not judged by its DIČ.
        d.t.exec(QStringLiteral("DELETE FROM SUBJEKT"));
    }
}

// An establishment may not bear the name or the code reserved for the seat. The table runs the
// same card with four facility codes.
TEST(SubjektKarta, EstablishmentCalledSeatIsRefused) {
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    const struct {
        const char* kod;
        bool refused;
    } pripady[] = {{"SÍDLO", true}, {"sÍdlo", true}, {"sídlo", false}, {"0", true}};
    for (const auto& p : pripady) {
        // A new collector for each round, so that a refusal from an earlier code is not found
        // again.
        Boxes b;
        auto k = karta(d.db(), -1);
        // The order matters: first the establishment mode, then the tick removed so that the code
        // can differ from the identifier, then the kind of identifier. p_NastavTyp applies the
        // whole choice to the card.
        k->btnPro->setChecked(true);
        k->btnSidClick();
        k->cbPodleIczIcp->setChecked(false);
        TComboHelper::p_NastavComboPodleKODU(k->cmbTypOznaceniProvozu, QStringLiteral("inticp"));
        k->p_NastavTyp();
        k->pSet->setValue(QStringLiteral("ICO"), 12345679);
        k->pSet->setValue(QStringLiteral("NAZEV1"), QStringLiteral("Provozovna"));
        k->pSet->setValue(QStringLiteral("OBEC"), QStringLiteral("Brno"));
        k->pSet->setValue(QStringLiteral("NUTS5"), QStringLiteral("582786"));
        k->pSet->setValue(QStringLiteral("INTERNI_ICP"), QStringLiteral("P1"));
        // The record and its edit field get the same value, so they cannot contradict each other
        // when the card is saved.
        k->edtIntICP->setText(QStringLiteral("P1"));
        // The table holds UTF-8 text with accented letters; fromLatin1 would garble the Í and the
        // comparison with it.
        k->pSet->setValue(QStringLiteral("KOD_PRO"), QString::fromUtf8(p.kod));
        const bool ulozeno = k->p_Uloz();
        // The name and the number 0 have different messages, and either of them counts as the
        // refusal.
        const bool odmitnuto = b.any(QStringLiteral("Provozovnu nelze zadat jako")) ||
                               b.any(QStringLiteral("Číslo provozu 0 je vyhrazeno pro sídlo firmy."));
        EXPECT_EQ(odmitnuto, p.refused) << p.kod;
        EXPECT_EQ(ulozeno, !p.refused) << p.kod << " " << b.texts.join(QStringLiteral(" | ")).toStdString();
        if (ulozeno) {
            // No superior known at loading: the seat links are left to the database's rules.
            EXPECT_EQ(d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT WHERE KOD_PRO = 'sídlo' AND ID_SUBSID IS NULL")), 1);
        }
    }
}

// The save cleans the facility code before writing it: " 7'B " loses the blanks at both ends and
// the apostrophe and is stored as "7B".
TEST(SubjektKarta, FacilityCodeLosesApostrophesAndBlanks) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    d.firma(2, 12345679, QStringLiteral("1"), QStringLiteral("F"), 1);
    auto k = karta(d.db(), 2);
    // While the tick is on, the facility code is tied to the identifier. It has to go before a
    // code of its own can be entered.
    k->cbPodleIczIcp->setChecked(false);
    k->p_NastavTyp();
    TComboHelper::p_NastavComboPodleKODU(k->cmbTypOznaceniProvozu, QStringLiteral("inticp"));
    // Called again after the kind of identifier was chosen, since the first call could apply just
    // the removed tick.
    k->p_NastavTyp();
    k->pSet->setValue(QStringLiteral("INTERNI_ICP"), QStringLiteral("P7"));
    k->edtIntICP->setText(QStringLiteral("P7"));
    k->pSet->setValue(QStringLiteral("KOD_PRO"), QStringLiteral(" 7'B "));
    k->edtKodPro->setText(QStringLiteral(" 7'B "));
    ASSERT_TRUE(k->p_Uloz()) << b.texts.join(QStringLiteral(" | ")).toStdString();
    // The stored row is read back, because the record in the card was given the uncleaned text.
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT KOD_PRO FROM SUBJEKT WHERE ID_SUB = 2")), QStringLiteral("7B"));
}

// Here the duplicate is found by the database and not by the card. Its refusal has to reach the
// user as a readable message with the IČO and the facility code filled in.
TEST(SubjektKarta, DatabaseDuplicateOfIcoAndFacilityGivesFilledMessage) {
    Boxes b;
    subtest::Db d;
    // The stored seat lies in ZÚJ 554782 and the new one in 582786. The difference is what gets
    // the new row past the card's check in the mode set below.
    d.firma(1, 12345679, QStringLiteral("0"), QStringLiteral("F"), 0, QStringLiteral("554782"));
    // With the check by IČO, facility code and ZÚJ the card lets the row through; the
    // database's own rule refuses it.
    d.t.exec(QStringLiteral("INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_I) VALUES ('EVERYBODY', "
                            "'TLM', 'OBECNE', 'UNIKSUBKONTROLA', 'I', 1)"));
    auto k = novaFirma(d, 12345679);
    EXPECT_FALSE(k->p_Uloz());
    const QString t = b.find(QStringLiteral("již existuje!"));
    EXPECT_EQ(t, QStringLiteral("Subjekt s IČO %1 a provozem 0 již existuje!\r\n\r\nNelze zadat dvě sídla subjektu.")
                     .arg(k->edtIco->text()));
    // The message quotes the IČO as the edit field shows it; this makes sure that the field really
    // held the number and the comparison above was not of two empty texts.
    EXPECT_TRUE(k->edtIco->text().endsWith(QStringLiteral("12345679")));
    // The row stays in the insert state after the refusal, so the user can correct it and save
    // again.
    EXPECT_EQ(k->pSet->state(), db::DataSetState::Insert);
    EXPECT_EQ(d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT")), 1);
}

// The same data as in the previous test but without the parameter. Now the card's own check
// ignores the differing ZÚJ and refuses first, with a different text.
TEST(SubjektKarta, CardCheckOfIcoAndFacility) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"), QStringLiteral("F"), 0, QStringLiteral("554782"));
    auto k = novaFirma(d, 12345679);
    EXPECT_FALSE(k->p_Uloz());
    EXPECT_TRUE(b.any(QStringLiteral("Nelze zadat dva subjekty se shodným IČO a provozem.")));
}

// A ZÚJ may have just one subject of kind B. One is already stored for 582786, so inserting
// another there is refused.
TEST(SubjektKarta, SecondCitizensOfMunicipalityInOneZujRefusedWhenInserting) {
    Boxes b;
    subtest::Db d;
    d.t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, TYPSUB, KOD_PRO, NAZEV1, OBEC, NUTS5) VALUES (1, 1, "
                            "'B', '0', 'Občané obce Brno', 'Brno', '582786')"));
    // The kind is chosen in a card opened for the program code OLM, which the callback sets before
    // the card is prepared.
    auto k = karta(d.db(), -1, [](TSubParam& p) { p.pKodProg = QStringLiteral("OLM"); });
    k->btnObcaneObce->setChecked(true);
    k->btnClick();
    k->pSet->setValue(QStringLiteral("OBEC"), QStringLiteral("Brno"));
    k->pSet->setValue(QStringLiteral("NUTS5"), QStringLiteral("582786"));
    EXPECT_FALSE(k->p_Uloz());
    EXPECT_TRUE(b.any(QStringLiteral("Subjekt občané obce nesmí být 2x v jedné ZÚJ!.")));
    // The refusal of a new row must not set the flag fvOtevriSlouceniSubjektu.
    EXPECT_FALSE(k->fvOtevriSlouceniSubjektu);
}

// --- Writing ---------------------------------------------------------------------------

TEST(SubjektKarta, NewFirmSeatGetsItsOwnSeatLinksAndAudit) {
    Boxes b;
    subtest::Db d;
    auto k = novaFirma(d, 12345679);
    ASSERT_TRUE(k->p_Uloz()) << b.texts.join(QStringLiteral(" | ")).toStdString();
    const QString id = d.t.scalar(QStringLiteral("SELECT ID_SUB FROM SUBJEKT"));
    EXPECT_EQ(id, QStringLiteral("101"));
    // Joining the columns with || also guards against NULL: one empty column would make the whole
    // result NULL and the comparison fail.
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT ID_SUBSID || '/' || ID_SUBNAD || '/' || KOD_PRO || '/' || TYPSUB FROM SUBJEKT")),
              QStringLiteral("101/101/0/F"));
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT ZMENIL || '/' || INFO_ZMEN FROM SUBJEKT")), QStringLiteral("novak/pořízení"));
    // The save also remembers the kind of the last inserted subject among the parameters.
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT VALUE_S FROM TLM$PARAMS WHERE NAZEV = 'LASTSUBINSTYP'")), QStringLiteral("F"));
}

// The generator stands at 149 while key 150 is already in use. The next value would be 150 and
// would collide, so the save has to move past the highest stored key and use 151.
TEST(SubjektKarta, LaggingGeneratorIsSetPastTheHighestKey) {
    Boxes b;
    subtest::Db d;
    d.firma(150, 22345671, QStringLiteral("0"));
    d.t.exec(QStringLiteral("SET GENERATOR GEN_SUBJEKT TO 149"));
    auto k = novaFirma(d, 12345679);
    ASSERT_TRUE(k->p_Uloz()) << b.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT ID_SUB FROM SUBJEKT WHERE ICO = 12345679")), QStringLiteral("151"));
    // GEN_ID with step 0 reads the generator without advancing it. It must stand at 151 itself, or
    // the next insert would meet the same collision.
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT GEN_ID(GEN_SUBJEKT, 0) FROM RDB$DATABASE")), QStringLiteral("151"));
}

// When a seat changes from municipality to firm, the establishments under it follow within the
// same save, and the user is told so.
TEST(SubjektKarta, SeatTurnedFirmUpdatesItsEstablishments) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"), QStringLiteral("M"));
    d.firma(2, 12345679, QStringLiteral("1"), QStringLiteral("M"), 1);
    auto k = karta(d.db(), 1);
    // Makes sure that the card was opened as a municipality, as otherwise the switch to firm would
    // change nothing.
    ASSERT_TRUE(k->btnObec->isChecked());
    k->btnFirma->setChecked(true);
    k->btnClick();
    ASSERT_TRUE(k->p_Uloz()) << b.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(b.any(QStringLiteral("U podřízených provozoven byl nastaven typ subjektu podle sídla na Firmu.")));
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT TYPSUB FROM SUBJEKT WHERE ID_SUB = 2")), QStringLiteral("F"));
}

// PARAM refers to an establishment by text in the form IČO#code. When the code changes from 1 to
// 2, such references have to be rewritten or they would point nowhere.
TEST(SubjektKarta, ChangedFacilityCodeRewritesParamReferences) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    d.firma(2, 12345679, QStringLiteral("1"), QStringLiteral("F"), 1);
    // The second row has the same code 1 under another IČO. It shows that the rewriting goes by
    // the whole reference and not by the part after the #.
    d.t.exec(QStringLiteral("INSERT INTO PARAM (KOD_SKUP, KOD_PRAVO, HODNOTA) VALUES ('A', 'X', '12345679#1');"
                            "INSERT INTO PARAM (KOD_SKUP, KOD_PRAVO, HODNOTA) VALUES ('A', 'Y', '22345671#1')"));
    auto k = karta(d.db(), 2);
    k->cbPodleIczIcp->setChecked(false);
    TComboHelper::p_NastavComboPodleKODU(k->cmbTypOznaceniProvozu, QStringLiteral("inticp"));
    k->p_NastavTyp();
    k->pSet->setValue(QStringLiteral("INTERNI_ICP"), QStringLiteral("P2"));
    k->edtIntICP->setText(QStringLiteral("P2"));
    k->pSet->setValue(QStringLiteral("KOD_PRO"), QStringLiteral("2"));
    k->edtKodPro->setText(QStringLiteral("2"));
    ASSERT_TRUE(k->p_Uloz()) << b.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT HODNOTA FROM PARAM WHERE KOD_PRAVO = 'X'")), QStringLiteral("12345679#2"));
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT HODNOTA FROM PARAM WHERE KOD_PRAVO = 'Y'")), QStringLiteral("22345671#1"));
}

// --- A citizen with document and account through the opening routine ---------------------------

namespace {

// Fills a card the way a user would enter a citizen. The kind is switched first, because that
// rearranges the card; identity document and bank account follow so that a save has rows to write
// into their own tables.
void vyplnObcana(TfrmDASubU& k) {
    k.btnObcan->setChecked(true);
    k.btnClick();
    k.pSet->setValue(QStringLiteral("JMENO"), QStringLiteral("Jana"));
    k.pSet->setValue(QStringLiteral("PRIJMENI"), QStringLiteral("Nováková"));
    k.pSet->setValue(QStringLiteral("OBEC"), QStringLiteral("Brno"));
    k.pSet->setValue(QStringLiteral("NUTS5"), QStringLiteral("582786"));
    k.pSet->setValue(QStringLiteral("PSC"), QStringLiteral("60200"));
    k.edtObcanka->setText(QStringLiteral("123456789"));
    k.pSet->setValue(QStringLiteral("OBCANKA"), QStringLiteral("123456789"));
    k.boxTypPrukazu->setCurrentText(QStringLiteral("Občanský průkaz"));
    // Called after the number and the type are in place. The save later stores this document as
    // the citizen's default one.
    k.p_InicializujDoklady();
    k.pSet->setValue(QStringLiteral("UCET"), QStringLiteral("19-2000145399"));
    // Just the bank code is entered. The bank's name in the stored account row is supplied by the
    // program.
    k.pSet->setValue(QStringLiteral("KOD_BAN"), QStringLiteral("0800"));
}

// The card of a new subject opened for user novak of program BRASA over d: a citizen
// filled in and OK pressed. The result of DA_OtevriSubjekt, pId the saved subject's;
// pOtevrenych, where given, the number of open cards while the card was shown.
bool ulozObcanaKartou(subtest::Db& d, qint64& pId, int* pOtevrenych = nullptr) {
    // Done before the opening, so that DA_OtevriSubjekt has a card to show.
    TfrmDASubU::Install();
    TSubParam p = TSubParam::Create(&d.db());
    p.pUserLogin = QStringLiteral("novak");
    p.pProg = QStringLiteral("BRASA");
    p.pKodProg = QStringLiteral("BRASA");
    // The hook runs while DA_OtevriSubjekt has not yet returned and plays the user: it fills in
    // the card and presses OK, which ends the call.
    TfrmDASubU::OnShown = [&](TfrmDASubU& k) {
        // The counter can be seen raised only here, while the card is open; after the return it is
        // back at zero.
        if (pOtevrenych) *pOtevrenych = DA_PocetOtevrenychSubjektu();
        vyplnObcana(k);
        k.btnOK->click();
    };
    const bool ok = DA_OtevriSubjekt(pId, p);
    // The hook captures local variables by reference. Left in place, it would run for the next
    // card with references to variables that no longer exist.
    TfrmDASubU::OnShown = nullptr;
    return ok;
}

}  // namespace

// Goes the whole way from the opening routine to three tables: the subject, its document and its
// account all carry the same key 101.
TEST(SubjektKarta, NewCitizenIsStoredWithSeatDocumentAndAccount) {
    Boxes b;
    subtest::Db d;
    int otevrenych = 0;
    qint64 id = -1;
    const bool ok = ulozObcanaKartou(d, id, &otevrenych);
    ASSERT_TRUE(ok) << b.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(otevrenych, 1);
    EXPECT_EQ(DA_PocetOtevrenychSubjektu(), 0);
    EXPECT_EQ(id, 101);
    // NAZEV1 was not entered. The save puts it together from surname and first name, in that
    // order. The citizen is also its own seat with code 0.
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT ID_SUBSID || '/' || TYPSUB || '/' || KOD_PRO || '/' || NAZEV1 FROM SUBJEKT")),
              QStringLiteral("101/O/0/Nováková Jana"));
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT ID_SUB || '/' || PRUKAZCISLO || '/' || PRUKAZTYP || '/' || VYCHOZI FROM "
                                        "SUBJEKT_DOKLADY")),
              QStringLiteral("101/123456789/Občanský průkaz/1"));
    // The bank name was looked up by the code 0800, as the card was given no name.
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT ID_SUB || '/' || UCET || '/' || KOD_BAN || '/' || NAZBAN FROM SUB_UCET")),
              QStringLiteral("101/19-2000145399/0800/Česká spořitelna"));
}

// A subject identifier past 32 bits comes back to the caller whole.
TEST(SubjektKarta, IdentifierPastThirtyTwoBitsComesBackWhole) {
    Boxes b;
    subtest::Db d;
    // 4294967396 is 2 to the power of 32 plus 100, so the next key is 4294967397. Cut to 32 bits
    // it would be 101, which looks like an ordinary key, hence the comparison with the exact
    // value.
    d.t.exec(QStringLiteral("SET GENERATOR GEN_SUBJEKT TO 4294967396"));
    qint64 id = -1;
    const bool ok = ulozObcanaKartou(d, id);
    ASSERT_TRUE(ok) << b.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT ID_SUB FROM SUBJEKT")), QStringLiteral("4294967397"));
    // Checked separately from the stored row: the database could hold the right key while the
    // caller got a shortened one.
    EXPECT_EQ(id, Q_INT64_C(4294967397));
    EXPECT_EQ(DA_PocetOtevrenychSubjektu(), 0);
}

// For the Prague order an identity card of other than nine digits is questioned; No
// keeps the card open and stores nothing.
TEST(SubjektKarta, PragueOrderQuestionsAnIdentityCardOfOtherThanNineDigits) {
    Boxes b;
    b.defaultAnswer = RIdiro::IDNO;  // also "save the changes?" on Storno
    subtest::Db d;
    TfrmDASubU::Install();
    QTemporaryDir dir;
    // Declared after the directory, so it is destroyed first, while the folder with its file still
    // exists.
    IniFile ini(dir.filePath(QStringLiteral("brasa.ini")));
    // This setting turns the check on. It has to be written before the card is opened with the
    // file.
    ini.writeBool(QStringLiteral("Mhmp"), QStringLiteral("Aktiv"), true);
    TSubParam p = TSubParam::Create(&d.db());
    p.pUserLogin = QStringLiteral("novak");
    p.pProg = QStringLiteral("BRASA");
    p.pKodProg = QStringLiteral("BRASA");
    p.pIniFile = &ini;
    const QString predtim = d.t.scalar(QStringLiteral("SELECT count(*) FROM SUBJEKT"));
    bool otevreno = false;
    TfrmDASubU::OnShown = [&](TfrmDASubU& k) {
        vyplnObcana(k);
        // Replaces the nine-digit number from the helper by one of five digits, in the edit field
        // and in the record alike.
        k.edtObcanka->setText(QStringLiteral("12345"));
        k.pSet->setValue(QStringLiteral("OBCANKA"), QStringLiteral("12345"));
        k.btnOK->click();
        // Read between the two clicks: the answer No must leave the card open, and the Storno that
        // follows closes it.
        otevreno = k.isVisible();
        // Needed to end the test, because DA_OtevriSubjekt returns once the card is closed.
        k.btnStorno->click();
    };
    qint64 id = -1;
    DA_OtevriSubjekt(id, p);
    TfrmDASubU::OnShown = nullptr;
    EXPECT_TRUE(b.any(QStringLiteral("Pravděpodobně jste špatně zadali číslo občanského průkazu")))
        << b.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(otevreno);
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT count(*) FROM SUBJEKT")), predtim);
}

// The account row is written together with the subject and its document. When it fails, the other
// two must disappear as well, and the card must stay usable for another attempt.
TEST(SubjektKarta, FailureAtALateStepLeavesNothingAndKeepsTheInput) {
    Boxes b;
    subtest::Db d;
    // The trigger makes each insert into SUB_UCET fail. SET TERM changes the statement separator,
    // since the trigger's body contains semicolons of its own.
    d.t.exec(QStringLiteral("CREATE EXCEPTION E_TEST_UCET 'Účet odmítnut';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER SUB_UCET_TEST FOR SUB_UCET ACTIVE BEFORE INSERT POSITION 0 AS\n"
                            "BEGIN\n  EXCEPTION E_TEST_UCET;\nEND^\n"
                            "SET TERM ; ^"));
    TSubParam p = TSubParam::Create(&d.db());
    p.pUserLogin = QStringLiteral("novak");
    p.pProg = QStringLiteral("BRASA");
    TfrmDASubU k;
    qint64 id = -1;
    // The card is prepared and shown by direct calls and not by DA_OtevriSubjekt, so the test
    // still has it in hand after the failed save.
    ASSERT_TRUE(k.p_Priprav(id, p));
    k.FormShow();
    vyplnObcana(k);
    EXPECT_FALSE(k.p_Uloz());
    // The error may be reported by the text of the exception or by its name; either proves that
    // the save stopped at the trigger.
    EXPECT_TRUE(b.any(QStringLiteral("Účet odmítnut")) || b.any(QStringLiteral("E_TEST_UCET")))
        << b.texts.join(QStringLiteral(" | ")).toStdString();
    // Subject and document must be gone together with the refused account, which holds only if the
    // three share one transaction.
    EXPECT_EQ(d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT")), 0);
    EXPECT_EQ(d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT_DOKLADY")), 0);
    EXPECT_EQ(d.count(QStringLiteral("SELECT COUNT(*) FROM SUB_UCET")), 0);
    // The card keeps the row being inserted with what the user typed.
    EXPECT_EQ(k.pSet->state(), db::DataSetState::Insert);
    EXPECT_EQ(k.pSet->asString(QStringLiteral("PRIJMENI")), QStringLiteral("Nováková"));
    EXPECT_EQ(k.pSet->asString(QStringLiteral("UCET")), QStringLiteral("19-2000145399"));
    // The key of the failed attempt is not kept in the record; the next save assigns one anew.
    EXPECT_TRUE(k.pSet->isNull(QStringLiteral("ID_SUB")));
    // Without the rule the same card saves at the next OK.
    d.t.exec(QStringLiteral("ALTER TRIGGER SUB_UCET_TEST INACTIVE"));
    // In Firebird a change of a trigger takes effect on commit. The retaining form keeps the
    // transaction going for the save that follows.
    d.db().defaultTransaction()->commitRetaining();
    EXPECT_TRUE(k.p_Uloz()) << b.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT")), 1);
    EXPECT_EQ(d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT_DOKLADY")), 1);
    EXPECT_EQ(d.count(QStringLiteral("SELECT COUNT(*) FROM SUB_UCET")), 1);
}

// --- Identity-document duplicates -----------------------------------------------------------

TEST(SubjektKarta, DocumentDuplicateCheck) {
    subtest::Db d;
    for (int i = 1; i <= 7; ++i) {
        d.t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, TYPSUB, KOD_PRO, NAZEV1) VALUES (%1, %1, 'O', '0', "
                                "'Občan %1')")
                     .arg(i));
    }
    const auto doklad = [&](int pSub, const char* pCislo, const char* pTyp) {
        d.t.exec(QStringLiteral("INSERT INTO SUBJEKT_DOKLADY (ID_SUB, PRUKAZCISLO, PRUKAZTYP) VALUES (%1, '%2', '%3')")
                     .arg(pSub)
                     .arg(QString::fromUtf8(pCislo), QString::fromUtf8(pTyp)));
    };
    // Odd subjects get "AB 123" and even ones "ab123", six rows that differ in writing but mean
    // one document.
    for (int i = 1; i <= 6; ++i) doklad(i, i % 2 ? "AB 123" : "ab123", "Cestovní pas");
    doklad(7, "X1", "Občanský průkaz");
    doklad(6, "X1", "Občanský průkaz");
    doklad(5, "X1", "Občanský průkaz");
    db::Query q(d.db().defaultTransaction());
    {
        Boxes b;
        // An empty number is not compared at all: the result is 0 and no message appears.
        EXPECT_EQ(TfrmDASubU::p_CheckDuplicitaDokladu(q, QString(), QStringLiteral("Cestovní pas"), false, 0, true, false,
                                                      QString(), QStringLiteral("subjekt")),
                  0);
        EXPECT_TRUE(b.texts.isEmpty());
    }
    {
        Boxes b;
        // Blanks and letter case do not matter; six rows count five others.
        EXPECT_EQ(TfrmDASubU::p_CheckDuplicitaDokladu(q, QStringLiteral(" Ab 1 23 "), QStringLiteral("CESTOVNÍ PAS "), false, 0,
                                                      true, false, QString(), QStringLiteral("subjekt")),
                  6);
        ASSERT_EQ(b.texts.size(), 1);
        // The message shows the normalised values: " Ab 1 23 " turns into ab123 and "CESTOVNÍ PAS
        // " into cestovní pas. One match is described and the remaining 6 - 1 = 5 are counted.
        EXPECT_TRUE(b.texts[0].contains(QStringLiteral("číslo průkazu ab123 a typ průkazu cestovní pas a 5 dalších.")));
        EXPECT_TRUE(b.texts[0].endsWith(QStringLiteral("Doklad nelze uložit!")));
    }
    {
        Boxes b;
        EXPECT_EQ(TfrmDASubU::p_CheckDuplicitaDokladu(q, QStringLiteral("x1"), QStringLiteral("Občanský průkaz"), false, 0,
                                                      true, false, QString(), QStringLiteral("subjekt")),
                  3);
        // Three rows give 3 - 1 = 2 others, and the Czech ending changes with the number: "2
        // další" but "5 dalších".
        EXPECT_TRUE(b.texts.value(0).contains(QStringLiteral("a 2 další.")));
    }
    {
        Boxes b;
        // The subject's own document is left out; one other is found and may be kept.
        b.defaultAnswer = RIdiro::IDYES;
        // X1 belongs to subjects 5, 6 and 7, and leaving out 7 still finds a match. With the
        // fourth argument true the user may decide, and the answer Yes turns the result into 0.
        EXPECT_EQ(TfrmDASubU::p_CheckDuplicitaDokladu(q, QStringLiteral("X1"), QStringLiteral("Občanský průkaz"), true, 7,
                                                      true, false, QString(), QStringLiteral("subjekt")),
                  0);
        ASSERT_EQ(b.texts.size(), 1);
        EXPECT_TRUE(b.texts[0].endsWith(QStringLiteral("Přejete si subjekt přesto uložit?")));
    }
    {
        Boxes b;
        const QString soubor = d.t.folder() + QStringLiteral("/duplicity.txt");
        // Here the findings go to a file and no message is shown. Leaving out subject 7 gives 2,
        // the documents of subjects 5 and 6.
        EXPECT_EQ(TfrmDASubU::p_CheckDuplicitaDokladu(q, QStringLiteral("X1"), QStringLiteral("Občanský průkaz"), false, 7,
                                                      false, true, soubor, QStringLiteral("subjekt")),
                  2);
        EXPECT_TRUE(b.texts.isEmpty());
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The checks below look just at plain characters, so reading the file as Latin-1 is enough
        // for them.
        const QStringList radky = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // An assertion and not an expectation, because the lines below index into the list and
        // would run past its end.
        ASSERT_EQ(radky.size(), 6);
        EXPECT_EQ(radky[1], QStringLiteral("---"));
        EXPECT_TRUE(radky[2].startsWith(QStringLiteral("X1 | ")));
        EXPECT_EQ(radky[5], QStringLiteral("----"));
    }
}

// The card keeps the documents in memory and marks them there. The four rows are A1 as the
// default, then B2, b2 and B2.
TEST(SubjektKarta, DocumentMemoryTableMarksLaterDuplicatesAndKeepsOneDefault) {
    Boxes b;
    subtest::Db d;
    d.t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, TYPSUB, KOD_PRO, PRIJMENI, OBCANKA, PRUKAZTYP) VALUES "
                            "(1, 1, 'O', '0', 'Malý', 'A1', 'Cestovní pas');"
                            "INSERT INTO SUBJEKT_DOKLADY (ID_SUB, PRUKAZCISLO, PRUKAZTYP, AKTIVNI, VYCHOZI) VALUES (1, 'A1', "
                            "'Cestovní pas', 1, 1);"
                            "INSERT INTO SUBJEKT_DOKLADY (ID_SUB, PRUKAZCISLO, PRUKAZTYP, AKTIVNI, VYCHOZI) VALUES (1, 'B2', "
                            "'Cestovní pas', 1, 0);"
                            "INSERT INTO SUBJEKT_DOKLADY (ID_SUB, PRUKAZCISLO, PRUKAZTYP, AKTIVNI, VYCHOZI) VALUES (1, 'b2', "
                            "'Cestovní pas', 1, 0);"
                            "INSERT INTO SUBJEKT_DOKLADY (ID_SUB, PRUKAZCISLO, PRUKAZTYP, AKTIVNI, VYCHOZI) VALUES (1, 'B2', "
                            "'Cestovní pas', 1, 0)"));
    auto k = karta(d.db(), 1);
    ASSERT_TRUE(k->p_InicializujDoklady());
    // Needs the list built by p_InicializujDoklady. It compares the rows with each other and
    // brings the card's own number into the default one.
    k->p_SynchronizujDoklady();
    // A reference to the card's own list, so the later checks see what the calls in between have
    // changed.
    const auto& r = *k->fvDoklady;
    ASSERT_EQ(r.size(), 4u);
    EXPECT_FALSE(r[0].DUPLICITA);
    // The first of two equal documents stays unmarked; the mark goes to the later one, r[3].
    EXPECT_FALSE(r[1].DUPLICITA);
    EXPECT_FALSE(r[2].DUPLICITA);  // another letter case is no duplicate in the list
    EXPECT_TRUE(r[3].DUPLICITA);
    // The card's number changes the default document.
    k->edtObcanka->setText(QStringLiteral("C3"));
    k->p_SynchronizujDoklady();
    // The number typed on the card belongs to the default document, so A1 becomes C3 in that row,
    // which is marked as changed with the source 'sub-edit'.
    EXPECT_EQ(r[0].PRUKAZCISLO, QStringLiteral("C3"));
    EXPECT_TRUE(r[0].ZMENA);
    EXPECT_EQ(r[0].INFO_ZMEN, QStringLiteral("sub-edit"));
    // Making another document default clears the mark of the first.
    (*k->fvDoklady)[1].VYCHOZI = true;
    (*k->fvDoklady)[1].EDITUJI = true;
    // At this moment two rows are marked as default. EDITUJI tells which one the user has just
    // set: r[1] wins, r[0] loses its mark, and EDITUJI is cleared again.
    k->p_SetVychozi();
    EXPECT_FALSE(r[0].VYCHOZI);
    EXPECT_TRUE(r[0].ZMENA);
    EXPECT_TRUE(r[1].VYCHOZI);
    EXPECT_FALSE(r[1].EDITUJI);
}

// --- What users met in the card ---------------------------------------------------------

namespace {

// A look-up form of the framework answered with one row.
struct LovOdpoved {
    LovOdpoved(const QString& pForm, QVariantMap pRow) : form(pForm) {
        // The row is captured by value, because the function stays in the table after the
        // constructor and its parameter are gone.
        DAdbtlm::DA_LovForms()[form] = [pRow](const DAdbtlm::TDALovRequest&, DAdbtlm::TDALovResult& pResult) {
            pResult.Row = pRow;
            return true;
        };
    }
    ~LovOdpoved() { DAdbtlm::DA_LovForms().remove(form); }
    QString form;
};

}  // namespace

// A value brought in by a look-up form has to count as a change just like typing. Picking the
// value that is already there must not.
TEST(SubjektKarta, AChangeThroughALookUpIsAskedAboutAtClosing) {
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    // Known starting values: the same post code then gives no difference, and clearing the state
    // has something to clear.
    d.t.exec(QStringLiteral("UPDATE SUBJEKT SET PSC = '60200', OBEC = 'Brno', KOD_STAT = 'AT', KOD_BAN = '0800' "
                            "WHERE ID_SUB = 1"));
    const struct {
        const char* co;
        const char* form;
        QVariantMap row;
        // The action that the user would take on the card; co merely names the case in a failure
        // report.
        std::function<void(TfrmDASubU&)> lov;
        bool zmena;
    } pripady[] = {
        {"post code", "TfrmPscL", {{"PSC", "61200"}, {"OBEC", "Brno"}}, [](TfrmDASubU& k) { k.btnPscClick(false); },
         true},
        {"same post code", "TfrmPscL", {{"PSC", "60200"}, {"OBEC", "Brno"}},
         [](TfrmDASubU& k) { k.btnPscClick(false); }, false},
        {"state", "TfrmStatL", {{"KOD_STAT", "DE"}, {"NAZEV", "Německo"}}, [](TfrmDASubU& k) { k.btnStatClick(); },
         true},
        {"bank", "TfrmBankL", {{"KOD_BAN", "0100"}, {"NAZEV", "Komerční banka"}},
         [](TfrmDASubU& k) { k.btnBanClick(); }, true},
        {"state cleared", "", {}, [](TfrmDASubU& k) { k.btnStatDelClick(); }, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        Boxes b;
        b.answer(QStringLiteral("Přejete si uložit změny?"), RIdiro::IDNO);
        std::unique_ptr<LovOdpoved> lov;
        if (*p.form) lov = std::make_unique<LovOdpoved>(QString::fromLatin1(p.form), p.row);
        auto k = karta(d.db(), 1);
        ASSERT_TRUE(k);
        p.lov(*k);
        EXPECT_EQ(k->fvModi, p.zmena);
        EXPECT_TRUE(k->FormCloseQuery(QDialog::Rejected));
        // The question has to appear exactly when the value changed; asking after the same post
        // code would be wrong too.
        EXPECT_EQ(b.any(QStringLiteral("Přejete si uložit změny?")), p.zmena);
    }
    // The question was answered with No, so none of the rounds may have written the new post code.
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT PSC FROM SUBJEKT WHERE ID_SUB = 1")), QStringLiteral("60200"));
}

// The IČO is stored as a number and loses its leading zeros. The card shows 282031 filled up to
// eight digits as 00282031.
TEST(SubjektKarta, IcoShowsAllEightDigits) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 282031, QStringLiteral("0"));
    d.firma(2, 12345679, QStringLiteral("0"));
    {
        auto k = karta(d.db(), 1);
        EXPECT_EQ(k->edtIco->text(), QStringLiteral("00282031"));
        // The DIČ taken from the IČO has the eight digits too.
        k->btnDicClick();
        // Taken from the bare number the DIČ would be CZ282031, which has just six digits.
        EXPECT_EQ(k->pSet->asString(QStringLiteral("DIC")), QStringLiteral("CZ00282031"));
    }
    {
        auto k = karta(d.db(), 2);
        EXPECT_EQ(k->edtIco->text(), QStringLiteral("12345679"));
    }
}

// Compares the whole line, day before month: 2025-11-03 has to appear as 03.11.2025. With day 3
// and month 11 a swapped order would be noticed.
TEST(SubjektKarta, StatusLineDateInTheProgramsFormat) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    d.t.exec(QStringLiteral("UPDATE SUBJEKT SET ZMENIL = 'DVORAK', DAT_ZMEN = '2025-11-03 09:41:00', INFO_ZMEN = "
                            "'editace' WHERE ID_SUB = 1"));
    auto k = karta(d.db(), 1);
    EXPECT_EQ(k->StatusBar1->currentMessage(), QStringLiteral("Poslední změna: DVORAK (03.11.2025 09:41:00, editace)"));
}

// Walks the focus chain from the street field and notes the names of the fields on the address
// page. A button that opens a look-up has to come right after the field it serves.
TEST(SubjektKarta, AddressPageTabsThroughFieldsEachLookUpAfterItsField) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    auto k = karta(d.db(), 1);
    QStringList poradi;
    QWidget* w = k->edtUlice;
    // The chain is a ring through the whole window. The limits of 200 steps and 20 names make sure
    // that the loop ends even if it never returns to its start.
    for (int i = 0; i < 200 && poradi.size() < 20; ++i, w = w->nextInFocusChain()) {
        // The start widget itself must pass the first time, so reaching it ends the walk only once
        // a name has been noted.
        if (w == k->edtUlice && !poradi.isEmpty()) break;
        // Skips widgets that Tab does not stop at and those outside the address page; the walk
        // still moves on to the next one.
        if (!(w->focusPolicy() & Qt::TabFocus) || !k->tsAdr->isAncestorOf(w)) continue;
        poradi << w->objectName();
    }
    EXPECT_EQ(poradi, (QStringList{QStringLiteral("edtUlice"), QStringLiteral("btnUlice"), QStringLiteral("edtObec"),
                                   QStringLiteral("btnObec1"), QStringLiteral("edtPsc"), QStringLiteral("btnPsc"),
                                   QStringLiteral("edtZujKod"), QStringLiteral("edtZujNaz"), QStringLiteral("btnZuj"),
                                   QStringLiteral("edtStatKod"), QStringLiteral("edtStatNaz"), QStringLiteral("btnStat"),
                                   QStringLiteral("btnStatDel"), QStringLiteral("edtTel"), QStringLiteral("edtFax"),
                                   QStringLiteral("edtMail"), QStringLiteral("btnMail"), QStringLiteral("edtWeb"),
                                   QStringLiteral("btnWeb"), QStringLiteral("btnShowMap")}));
}
