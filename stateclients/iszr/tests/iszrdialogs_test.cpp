/*
 * Drives four dialogs the way a user does, by filling in fields, clicking and pressing F12 to
 * confirm, and checks what they accept, refuse and display. Boxes collects the message boxes with
 * their texts, so it has to exist before the dialog that may show one. After a refusal the window
 * must stay open; after acceptance the result is Accepted. The parameter dialog also reads and
 * writes the state held by DAiszr, which its tests reset so that one test's choices do not reach
 * another.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ADateEdit.h"
#include "IszrFixture.h"
#include "fIszrDotazRobDleUdaju.h"
#include "fIszrDotazRosDleIco.h"
#include "fIszrParamsRequest.h"
#include "fIszrParseAddress.h"

namespace {

using namespace iszrtest;

TEST(IszrDotazRos, IcoMustBeANumber) {
    Boxes boxes;
    // The field holds at most eight characters, as checked below, so setText() cuts the padded
    // text to a space and seven digits. That still counts as a number; a letter inside or an empty
    // field does not.
    const std::pair<const char*, bool> cases[] = {{" 12345678 ", true}, {"1234a678", false}, {"", false}};
    for (auto [text, ok] : cases) {
        TfrmIszrDotazRosDleIco dlg;
        dlg.show();
        dlg.edtIco->setText(QString::fromUtf8(text));
        // The list is shared by the whole loop, so it is emptied before each confirmation to count
        // only that one's message.
        boxes.shown.clear();
        QTest::keyClick(&dlg, Qt::Key_F12);
        EXPECT_EQ(dlg.result() == QDialog::Accepted, ok) << text;
        EXPECT_EQ(dlg.isVisible(), !ok);
        if (!ok) {
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].text, QStringLiteral("IČO musí být číslo!"));
            EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Informace"));
        }
    }
    TfrmIszrDotazRosDleIco dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Dotaz do systému základních registrů"));
    EXPECT_EQ(dlg.edtIco->maxLength(), 8);
}

// The first block covers switching between birth date and document, the second an unknown document
// code and the order of the checks.
TEST(IszrDotazRob, ChecksAndTheDocumentKind) {
    Boxes boxes;
    {
        TfrmIszrDotazRobDleUdaju dlg;
        TOsobaDotaz d;
        d.Jmeno = QStringLiteral("Jan");
        d.Prijmeni = QStringLiteral("Novák");
        d.PodleData = false;
        d.DokladDruh = TServiceEgon::DokladDruhZKodu(QStringLiteral("VS"));
        d.DokladCislo = QStringLiteral("V1");
        dlg.p_Nastav(d);
        // The item's text ends with a tab, which is part of the exact comparison.
        EXPECT_EQ(dlg.cmbDokladDruh->currentText(), QStringLiteral("Vízový štítek\t"));
        EXPECT_TRUE(dlg.edtDatum->isEnabled()) << "until the first click every input is enabled";
        // Birth date chosen without a date: refused even with a number filled in.
        dlg.show();
        // Choosing the birth date disables the document number, and the V1 already in it no longer
        // satisfies the check.
        dlg.rbDatum->click();
        EXPECT_FALSE(dlg.edtDokladCislo->isEnabled());
        QTest::keyClick(&dlg, Qt::Key_F12);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Datum narození musí být vyplněn!"));
        EXPECT_TRUE(dlg.isVisible());
        dlg.edtDatum->SetDate(QDate(1980, 5, 17));
        QTest::keyClick(&dlg, Qt::Key_F12);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.p_Dotaz().DatumNarozeni, QDate(1980, 5, 17));
    }
    {
        TfrmIszrDotazRobDleUdaju dlg;
        TOsobaDotaz d;
        d.PodleData = false;
        d.DokladDruh = TServiceEgon::DokladDruhZKodu(QStringLiteral("XY"));
        dlg.p_Nastav(d);
        // The unknown code XY falls back to the first kind in the list, which reads back as ID.
        EXPECT_EQ(dlg.cmbDokladDruh->currentIndex(), 0);
        EXPECT_EQ(TServiceEgon::DokladKod(dlg.p_Dotaz().DokladDruh), QStringLiteral("ID"));
        boxes.shown.clear();
        dlg.show();
        // Each confirmation reports just the first thing missing, in the order first name,
        // surname, document number. Filling in one field between presses therefore gives three
        // messages, one per press.
        QTest::keyClick(&dlg, Qt::Key_F12);
        dlg.edtJmeno->setText(QStringLiteral("Jan"));
        QTest::keyClick(&dlg, Qt::Key_F12);
        dlg.edtPrijmeni->setText(QStringLiteral("Novák"));
        QTest::keyClick(&dlg, Qt::Key_F12);
        ASSERT_EQ(boxes.shown.size(), 3);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Jméno musí být vyplněno!"));
        EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Příjmení musí být vyplněno!"));
        EXPECT_EQ(boxes.shown[2].text, QStringLiteral("Musí být vyplněno číslo dokladu!"));
    }
}

// A database without the catalogue table: the framework's Czech text, and the dialog
// offers the built-in list.
TEST(IszrParamsRequest, MissingCatalogueTableIsToldAndTheBuiltInListOffered) {
    db::testing::TestDatabase t(QStringLiteral("CREATE TABLE JINA (A INTEGER)"));
    t.transaction().start();
    DAiszr::ResetStav();
    Boxes boxes;
    TfrmIszrParamsRequest dlg(&t.db(), nullptr, QStringLiteral("VARG"), QString());
    // The message comes from the constructor; the dialog has not been shown yet.
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Databáze neobsahuje tabulku \"ISZRAGENDA\".\r\nDatabáze nemá "
                                                  "aktuální strukturu, proveďte její aktualizaci."));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Chyba!"));
    EXPECT_GT(dlg.cmbAgenda->count(), 0);
    EXPECT_TRUE(dlg.cmbAgenda->itemText(0).startsWith(QStringLiteral("[A")));
}

TEST(IszrParamsRequest, AgendaAndRoleChoices) {
    db::testing::TestDatabase t(fixtureScript());
    t.transaction().start();
    DAiszr::ResetStav();
    // A reference to the shared state, so the changes made by the dialog can be read through s at
    // once.
    auto& s = DAiszr::Stav();
    s.Agenda = QStringLiteral("A1186");
    s.Role = QStringLiteral("CR8651");
    s.DuvodUcel = QStringLiteral("Kontrola subjektu");
    // The table is empty: the built-in waste list.
    {
        TfrmIszrParamsRequest dlg(&t.db(), nullptr, QStringLiteral("VARG"), QStringLiteral("CR8679"));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Zadejte parametry dotazu"));
        EXPECT_EQ(dlg.cmbAgenda->count(), 1);
        EXPECT_EQ(dlg.cmbAgenda->currentText(), QStringLiteral("[A1186] Odpadové hospodářství"));
        EXPECT_EQ(dlg.cmbRole->count(), 165);
        // The role passed to the constructor takes precedence in the list over CR8651 from the
        // state.
        EXPECT_TRUE(dlg.cmbRole->currentText().startsWith(QStringLiteral("[CR8679] "))) << "the default role";
        EXPECT_EQ(s.Role, QStringLiteral("CR8651")) << "the current role changes only by the user's choice";
        // The state's own reason, "Kontrola subjektu", is not offered here.
        EXPECT_EQ(dlg.edtDuvod->text(), QStringLiteral("Ověření existence.")) << "no call context given";
    }
    // The administration program: its list; cancelling keeps the chosen agenda.
    {
        TfrmIszrParamsRequest dlg(&t.db(), nullptr, QStringLiteral("FALKENTOR"), QString());
        EXPECT_EQ(dlg.cmbAgenda->count(), 10);
        // With no default role given, the list starts at the role held in the state.
        EXPECT_TRUE(dlg.cmbRole->currentText().startsWith(QStringLiteral("[CR8651] ")));
        dlg.cmbAgenda->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user,
        // so the test emits it itself.
        emit dlg.cmbAgenda->activated(1);
        EXPECT_EQ(s.Agenda, QStringLiteral("A1121"));
        // CR8651 is not among the roles of the newly chosen agenda A1121.
        EXPECT_TRUE(dlg.cmbRole->currentText().startsWith(QStringLiteral("[CR5667] "))) << "none matches: the first";
        dlg.edtDuvod->setText(QString());
        dlg.reject();
        // The agenda was written to the state when it was picked, so rejecting the dialog does not
        // bring A1186 back.
        EXPECT_EQ(s.Agenda, QStringLiteral("A1121"));
        EXPECT_EQ(s.DuvodUcel, QString()) << "an emptied reason is the reason of the following calls";
    }
    // The code ends at the first closing bracket; a later bracketed part of the name is ignored.
    EXPECT_EQ(TfrmIszrParamsRequest::KodZTextu(QStringLiteral("[CR1] role [x]")), QStringLiteral("CR1"));
    DAiszr::ResetStav();
}

// Walks one dialog through its refusals in turn: no ZÚJ, an archived one, then an incomplete
// address that needs a confirmation. A second dialog, without handler and database, covers manual
// entry.
TEST(IszrParseAddress, ChecksOfTheResult) {
    db::testing::TestDatabase t(fixtureScript() +
                                QStringLiteral("INSERT INTO ZUJ (ZUJ_KOD, ZUJ_ARCHIV) VALUES ('500011', 0);"
                                               "INSERT INTO ZUJ (ZUJ_KOD, ZUJ_ARCHIV) VALUES ('500012', 1);"));
    // Questions are answered No until the answer is changed below.
    Boxes boxes(RIdiro::IDNO, 100);
    int zujAsked = 0;
    TfrmIszrParseAddress dlg(
        [&](QString& kod, QString&) {
            ++zujAsked;
            // The handler returns the archived code, so the first pick enables OK and still fails
            // on confirmation.
            kod = QStringLiteral("500012");
            return true;
        },
        nullptr, &t.db());
    dlg.show();
    EXPECT_FALSE(dlg.btnOK->isEnabled());
    EXPECT_TRUE(dlg.edtZuj->isReadOnly()) << "with a handler the ZÚJ comes from the code book";
    EXPECT_FALSE(dlg.btnPsc->isVisible());
    // F12 runs the check even though the OK button is disabled, so the message has to come from
    // the check itself.
    QTest::keyClick(&dlg, Qt::Key_F12);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Bez zadaného ZÚJ nelze adresu uložit, zadejte prosím hodnotu ZÚJ."));
    dlg.btnZuj->click();
    EXPECT_EQ(zujAsked, 1);
    EXPECT_TRUE(dlg.btnOK->isEnabled());
    QTest::keyClick(&dlg, Qt::Key_F12);
    EXPECT_EQ(boxes.shown.last().text, QStringLiteral("Není zadána platná ZÚJ.")) << "archived";
    // Read-only stops typing, not setText(). The code is now a current one, but only the
    // municipality is filled in, which leads to the question instead of a refusal.
    dlg.edtZuj->setText(QStringLiteral("500011"));
    dlg.edtObec->setText(QStringLiteral("Beroun"));
    QTest::keyClick(&dlg, Qt::Key_F12);
    EXPECT_EQ(boxes.shown.last().text,
              QStringLiteral("Nejsou vyplněny všechny adresní údaje, chcete adresu přesto uložit?"));
    EXPECT_TRUE(dlg.isVisible()) << "No keeps the window";
    EXPECT_EQ(dlg.edtObec->text(), QStringLiteral("Beroun"));
    // The same input with Yes is accepted and closes the dialog.
    boxes.answer = RIdiro::IDYES;
    QTest::keyClick(&dlg, Qt::Key_F12);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    TfrmIszrParseAddress note(nullptr, nullptr, nullptr);
    note.p_Nenalezen(QString());
    // The identifier is empty, hence the two spaces in a row in the text.
    EXPECT_EQ(note.lblNenalezen->text(),
              QStringLiteral("Subjekt s uvedeným IČ  nebyl nalezen v databázi DUNSEL, prosím, rozepište adresu ručně."));
    note.FillResAdresa(QStringLiteral("Obec"), QStringLiteral("Ulice 1"), QStringLiteral("500011"), QStringLiteral("26601"));
    // Pressing the button takes the offered address over into the edit fields.
    note.btnPrevzit->click();
    EXPECT_EQ(note.edtUlice->text(), QStringLiteral("Ulice 1"));
    EXPECT_EQ(note.edtZuj->text(), QStringLiteral("500011"));
    // Without a handler there is no code book to pick from, so the ZÚJ has to be open to typing.
    EXPECT_FALSE(note.edtZuj->isReadOnly());
}

}  // namespace
