// The small forms of the identification sheets: the list filter, the template
// picker, the date of issue and the UN numbers typed by hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QToolButton>

#include "../../core/tests/ProgramSuite.h"
#include "ABitBtn.h"
#include "ADBGrid.h"
#include "ADateEdit.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDatumVyhotoveni.h"
#include "fIdLF.h"
#include "fIdLL.h"
#include "fIdLUsmall.h"
#include "fUnCisla.h"
#include "uAKomponenty.h"
#include "uDAIdList.h"
#include "uDAVudadRegistr.h"
#include "uGlobalEventHandler.h"

namespace {

// Sheets 1 to 6 and template 7; NOVAK has marked sheet 2; sheet 4 has no description
// and sheet 6 an empty one; sheet 5 is assigned to subject 7.
const char* kRows = R"SQL(
INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150110', 'Obaly', 'Obaly', 'N');
INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150111', 'Kovové obaly', 'Kovové obaly', 'O');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1) VALUES (7, 7, '0', 'Přidělený s.r.o.');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, POPIS, TRIDA, POZNADR)
  VALUES (1, '150110', 'N', '1263', 0, 'Sudy s barvou', '3', 'Pozor 100% náplň');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, POPIS, TRIDA)
  VALUES (2, '150110', 'N', '1230 1263', 0, 'sudový odpad', '3');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, POPIS, TRIDA)
  VALUES (3, '150111', 'N', '3077', 0, 'Kanystry', '9');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA) VALUES (4, '150111', 'N', '1993', 0);
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, SABLONA, POPIS, ID_SUBV) VALUES (5, '150110', 'N', 0, 'Přidělený', 7);
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, POPIS) VALUES (6, '150110', 'N', '1203', 0, '');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, POPIS) VALUES (7, '150110', 'N', '1263', 1, 'Sudy vzor');
INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (2, 'NOVAK');
INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (3, 'JINY');
)SQL";

// Drives the small forms of the sheets the way a user would, by clicks and keys, and checks the
// rows, messages and values that come out. The filter form is shown directly and works on the
// fixture's ds through seznam. The other forms are opened by their OpenForm or InputDatum, where a
// test's OnExecModal hook plays the user and returns the form's result. Message boxes are
// collected in boxes and answered with odpoved. The database is filled once for the whole suite,
// so a test that changes its rows has to put them back.
class IdLDialogy : public ProgramSuite {
  protected:
    static void SetUpTestSuite() { otevriDb(QString::fromUtf8(kRows)); }
    void SetUp() override {
        ProgramSuite::SetUp();
        // The callbacks below read sablony and razeni at the time of the call, so a test may
        // change either after its form was created.
        ds = std::make_unique<db::DataSet>(s_db->db().defaultTransaction());
        seznam.Data = ds.get();
        seznam.Sablony = [this] { return sablony; };
        seznam.SortColumn = [this] { return razeni; };
    }
    void TearDown() override {
        // The hooks are static and capture locals of a test by reference; one left set would reach
        // into a finished test.
        TfrmDatumVyhotoveni::OnExecModal = nullptr;
        TfrmUnCisla::OnExecModal = nullptr;
        TfrmIdLUsmall::OnExecModal = nullptr;
        TfrmIdLL::OnExecModal = nullptr;
        // The data set works over the default transaction, so it goes before that transaction is
        // committed.
        ds.reset();
        if (s_db->db().defaultTransaction()->active()) s_db->db().defaultTransaction()->commit();
        ProgramSuite::TearDown();
    }
    // The keys of the list's rows in their order.
    QList<qint64> klice() {
        // Walks the data set to its end, so the current row is lost; a test that needs a
        // particular row has to move there again. The order is kept because some tests check it.
        QList<qint64> r;
        // A closed data set gives the same empty list as an open one without rows.
        if (!ds->active()) return r;
        for (ds->first(); !ds->eof(); ds->next()) r << ds->asInt64(QStringLiteral("ID_IDL"));
        return r;
    }
    // Confirms the filter form; true when it closed.
    static bool potvrd(TfrmIdLF& f) {
        // The form has to be shown first, as its visibility afterwards is what tells a confirmed
        // form from one that stayed open.
        f.show();
        f.btnOk->click();
        return !f.isVisible();
    }

    std::unique_ptr<db::DataSet> ds;
    TIdLFSeznam seznam;
    // Template mode: false lists sheets 1 to 6, true lists template 7.
    bool sablony = false;
    // Key order, so that the expected lists can be written in ascending order.
    QString razeni = QStringLiteral("IDL.ID_IDL");
};

}  // namespace

// One form serves all the cases. Each case sets its controls, confirms, and compares the keys of
// the reopened list.
TEST_F(IdLDialogy, FilterConditionsSelectTheirSheets) {
    struct Pripad {
        const char* nazev;
        std::function<void(TfrmIdLF&)> nastav;
        QList<qint64> ocekavane;
    };
    const QList<Pripad> pripady = {
        {"description begins with sud, any case",
         [](TfrmIdLF& f) {
             // Operator 2 is "begins with": it finds "Sudy s barvou" and "sudový odpad". "Sudy
             // vzor" begins the same way but is a template, so it is not in this list.
             f.cmbPopis->setCurrentIndex(2);
             f.edtPopis->setText(QStringLiteral("sud"));
         },
         {1, 2}},
        {"empty description with Není rovno",
         [](TfrmIdLF& f) {
             f.cmbPopis->setCurrentIndex(1);
             // The condition is ticked by hand, because with no text entered nothing else would
             // tick it. Both kinds of empty description are expected: sheet 4 has null, sheet 6 an
             // empty string.
             f.chkPopis->setChecked(true);
         },
         {4, 6}},
        {"description does not contain sud",
         [](TfrmIdLF& f) {
             // Operator 7 is "does not contain". Sheet 4 has a null description and still has to
             // be found, though in SQL a plain negated comparison with null would drop it.
             f.cmbPopis->setCurrentIndex(7);
             f.edtPopis->setText(QStringLiteral("SUD"));
         },
         {3, 4, 5, 6}},
        {"description ends with ODPAD",
         [](TfrmIdLF& f) {
             f.cmbPopis->setCurrentIndex(4);
             f.edtPopis->setText(QStringLiteral("ODPAD"));
         },
         {2}},
        {"a percent sign is a letter",
         [](TfrmIdLF& f) {
             // Operator 6 is "contains". The text occurs in "Pozor 100% náplň" of sheet 1, so an
             // escaped percent sign must still match itself.
             f.cmbAdr->setCurrentIndex(6);
             f.edtAdr->setText(QStringLiteral("0% n"));
         },
         {1}},
        {"a wildcard of its own finds nothing",
         [](TfrmIdLF& f) {
             // Taken as a wildcard, the underscore would match any character and so find the note
             // of sheet 1; as a plain character it occurs in no note.
             f.cmbAdr->setCurrentIndex(6);
             f.edtAdr->setText(QStringLiteral("_"));
         },
         {}},
        {"UN = 12 is a prefix", [](TfrmIdLF& f) { f.edtUN->setText(QStringLiteral("12")); }, {1, 2, 6}},
        {"UN <> 12 keeps the sheets without one",
         [](TfrmIdLF& f) {
             // Sheets 1, 2 and 6 have numbers beginning with 12 and drop out; sheet 5 has null and
             // stays.
             f.cmbUN->setCurrentIndex(1);
             f.edtUN->setText(QStringLiteral("12"));
         },
         {3, 4, 5}},
        {"class 9", [](TfrmIdLF& f) { f.edtTrida->setText(QStringLiteral("9")); }, {3}},
        {"code <> 150110",
         [](TfrmIdLF& f) {
             f.cmbKod->setCurrentIndex(1);
             f.edtKod->setText(QStringLiteral("150110"));
         },
         {3, 4}},
        {"marked only", [](TfrmIdLF& f) { f.chkOzn->setChecked(true); }, {2}},
        {"two conditions together",
         [](TfrmIdLF& f) {
             // Code 150110 alone would give sheets 1, 2, 5 and 6. Sheet 2 holds "1230 1263", which
             // does not begin with 1263, so only sheet 1 meets both conditions.
             f.edtKod->setText(QStringLiteral("150110"));
             f.edtUN->setText(QStringLiteral("1263"));
         },
         {1}},
    };
    TfrmIdLF f(seznam);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Removes the conditions of the previous case, which would otherwise be combined with the
        // new ones.
        f.p_Vymazat();
        p.nastav(f);
        // No case ticks this box itself: setting a condition has to switch the filter on.
        EXPECT_TRUE(f.boxFiltr->isChecked());
        ASSERT_TRUE(potvrd(f));
        EXPECT_EQ(klice(), p.ocekavane);
    }
    // None of the cases may have raised a message.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
}

TEST_F(IdLDialogy, FilterSubjectAndTemplateMode) {
    TfrmIdLF f(seznam);
    // The subject's key is kept apart from the name shown in the box, so the test sets both, as a
    // choice of the subject would.
    f.FIdSubPri = 7;
    f.edtSubPri->setText(QStringLiteral("Přidělený s.r.o."));
    EXPECT_TRUE(f.chkSubPri->isChecked());
    EXPECT_EQ(f.chkSubPri->text(), QStringLiteral("Ano"));
    ASSERT_TRUE(potvrd(f));
    EXPECT_EQ(klice(), QList<qint64>{5});
    // Operator 1 turns the condition round; the sheets with no assigned subject count as different
    // from subject 7 and stay.
    f.cmbSubPri->setCurrentIndex(1);
    ASSERT_TRUE(potvrd(f));
    EXPECT_EQ(klice(), (QList<qint64>{1, 2, 3, 4, 6}));

    // Switched while the form exists. Sheet 1 has the same UN number, yet only template 7 may come
    // back.
    sablony = true;
    f.p_Vymazat();
    EXPECT_EQ(f.chkSubPri->text(), QStringLiteral("Ne"));
    f.edtUN->setText(QStringLiteral("1263"));
    ASSERT_TRUE(potvrd(f));
    EXPECT_EQ(klice(), QList<qint64>{7});
}

TEST_F(IdLDialogy, FilterCodeThatIsNotANumberGivesNoCondition) {
    TfrmIdLF f(seznam);
    // Ticked explicitly, so that a missing condition can only come from the code being rejected.
    f.chkKod->setChecked(true);
    f.edtKod->setValidator(nullptr);  // as a code reaching the box some other way
    f.edtKod->setText(QStringLiteral("15x"));
    QString sql;
    QVariantMap params;
    // Composes the statement without running it; the code must be absent both from the text and
    // from the bound values.
    f.p_SestavDotaz(sql, params);
    EXPECT_FALSE(sql.contains(QStringLiteral("IDL.KOD_ODP =")));
    EXPECT_FALSE(params.values().contains(QStringLiteral("15x")));
    // A typed letter never gets in.
    f.edtKod->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), f.edtKod));
    f.edtKod->clear();
    f.show();
    // Typed key by key, because the validator then judges each character: the "a" is refused and
    // the digits around it stay.
    QTest::keyClicks(f.edtKod, QStringLiteral("15a01"));
    EXPECT_EQ(f.edtKod->text(), QStringLiteral("1501"));
}

TEST_F(IdLDialogy, FilterWithoutConditionsAsksAndYesTurnsItOff) {
    TfrmIdLF f(seznam);
    f.show();
    // The filter is on but no condition is ticked, which makes the form ask before it goes on.
    f.boxFiltr->setChecked(true);
    odpoved = RIdiro::IDNO;
    f.btnOk->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0],
              QStringLiteral("Není zatržena platnost ani jedné podmínky!\r\n\r\nPřejete si pokračovat a "
                             "tím vypnout filtr?"));
    // After No the form stays open and the list has not been opened.
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(ds->active());
    // Yes closes the form, unticks the filter and opens the list with all six sheets.
    odpoved = RIdiro::IDYES;
    f.btnOk->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.boxFiltr->isChecked());
    EXPECT_EQ(klice(), (QList<qint64>{1, 2, 3, 4, 5, 6}));
}

TEST_F(IdLDialogy, FilterOffShowsAllInTheGridOrder) {
    TfrmIdLF f(seznam);
    f.edtUN->setText(QStringLiteral("12"));
    // Has to follow the text, since entering a text switches the filter on again.
    f.boxFiltr->setChecked(false);
    // A column of the list with a direction is accepted and reaches the statement.
    razeni = QStringLiteral("IDL.ID_IDL desc");
    ASSERT_TRUE(potvrd(f));
    EXPECT_EQ(klice(), (QList<qint64>{6, 5, 4, 3, 2, 1}));
    // A sort text that is not a plain column of the list gives the code order.
    for (const QString& spatne : {QStringLiteral("ID_IDL; delete from IDLIST"), QStringLiteral("NEEXISTUJE"),
                                  QStringLiteral("X.ID_IDL")}) {
        // Three refused forms: a second statement behind the column, an unknown column, and a
        // foreign table alias. The unknown column can be recognised because potvrd has already
        // opened the data set; FilterRefusedByTheDatabaseWarnsAndStaysOpen covers the state before
        // that.
        razeni = spatne;
        QString sql;
        QVariantMap params;
        f.p_SestavDotaz(sql, params);
        EXPECT_TRUE(sql.endsWith(QStringLiteral("order by IDL.KOD_ODP"))) << spatne.toStdString();
    }
}

TEST_F(IdLDialogy, FilterUnchangedDoesNotReopen) {
    int otevreni = 0;
    // Counts the openings, since the rows alone would not show whether the list was read again.
    ds->afterOpen = [&](db::DataSet&) { ++otevreni; };
    TfrmIdLF f(seznam);
    f.edtPopis->setText(QStringLiteral("sud"));
    f.cmbPopis->setCurrentIndex(2);
    ASSERT_TRUE(potvrd(f));
    // Same statement and same values, so the list keeps its open data set and the count stays at
    // 1.
    ASSERT_TRUE(potvrd(f));
    EXPECT_EQ(otevreni, 1);
    // The same statement with another value is a new filter.
    f.edtPopis->setText(QStringLiteral("kan"));
    ASSERT_TRUE(potvrd(f));
    EXPECT_EQ(otevreni, 2);
    EXPECT_EQ(klice(), QList<qint64>{3});
}

TEST_F(IdLDialogy, FilterStornoRestoresActivationButKeepsValues) {
    TfrmIdLF f(seznam);
    // Set before the form is shown, because showing it is what stores the state in
    // FFiltrBylAktivni.
    f.boxFiltr->setChecked(false);
    f.show();
    EXPECT_FALSE(f.FFiltrBylAktivni);
    f.edtTrida->setText(QStringLiteral("3"));
    EXPECT_TRUE(f.boxFiltr->isChecked());
    // Storno puts back the filter's on or off state alone; the typed class and its tick stay for
    // the next time.
    f.btnStorno->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.boxFiltr->isChecked());
    EXPECT_EQ(f.edtTrida->text(), QStringLiteral("3"));
    EXPECT_TRUE(f.chkTrida->isChecked());
}

TEST_F(IdLDialogy, FilterTakesTheCurrentSheet) {
    // The button reads the current row of the list, so the list is opened here with two sheets,
    // one with a UN number and one without.
    ds->setSelectSql(TIdList::GetZakladniSql(QDate()) +
                     QStringLiteral("\r\nwhere IDL.ID_IDL in (1, 5) order by IDL.ID_IDL"));
    ds->setParam(QStringLiteral("pUziv"), QStringLiteral("NOVAK"));
    ds->open();
    TfrmIdLF f(seznam);
    // Moved off the first operator to show that taking over the sheet sets it back to "equals".
    f.cmbUN->setCurrentIndex(1);
    f.btnNastavit->click();
    EXPECT_EQ(f.edtKod->text(), QStringLiteral("150110"));
    EXPECT_EQ(f.edtUN->text(), QStringLiteral("1263"));
    EXPECT_EQ(f.edtPopis->text(), QStringLiteral("Sudy s barvou"));
    EXPECT_EQ(f.cmbUN->currentIndex(), 0);
    EXPECT_TRUE(f.chkUN->isChecked());
    ds->next();  // sheet 5 has no UN number
    f.btnNastavit->click();
    // The null UN number of sheet 5 unticks the condition that sheet 1 had ticked, so no stale
    // value goes on filtering.
    EXPECT_FALSE(f.chkUN->isChecked());
    EXPECT_TRUE(f.chkPopis->isChecked());
}

TEST_F(IdLDialogy, FilterRefinementButtonOnlyWithTheListsLookup) {
    {
        TfrmIdLF f(seznam);
        // The form is shown because a child of a hidden window is never visible, and the check
        // would then pass for the wrong reason.
        f.show();
        EXPECT_FALSE(f.btnUpres->isVisible());
    }
    QString kodVLovu;
    // Set before the second form is created. The callback gets the typed code, writes the chosen
    // refinement into pUpres and returns true for a choice made.
    seznam.LovUpresneni = [&](QString& pUpres, const QString& pKod) {
        kodVLovu = pKod;
        pUpres = QStringLiteral("Barvy");
        return true;
    };
    TfrmIdLF f(seznam);
    f.show();
    EXPECT_TRUE(f.btnUpres->isVisible());
    f.edtKod->setText(QStringLiteral("150110"));
    f.edtUpres->setFocus();
    // The key in the edit box leads to the same lookup as the button.
    QTest::keyClick(f.edtUpres, Qt::Key_F9);
    EXPECT_EQ(kodVLovu, QStringLiteral("150110"));
    EXPECT_EQ(f.edtUpres->text(), QStringLiteral("Barvy"));
    EXPECT_TRUE(f.chkUpres->isChecked());
}

TEST_F(IdLDialogy, PickerWantsAKnownCodeOfCategoryN) {
    // An empty hlaska means that no message is expected; an empty ktg leaves the category as the
    // catalogue filled it.
    struct Pripad {
        QString kod, ktg, hlaska;
        bool zavreno;
    };
    QString kod, ktg;
    int krok = 0;
    const QList<Pripad> pripady = {
        {QStringLiteral("999999"), {}, QStringLiteral("Zadejte validní kód odpadu."), false},
        {QStringLiteral("150111"), {}, QStringLiteral("Není vyplněn odpad s kategorií N."), false},
        {QStringLiteral("150111"), QStringLiteral("n"), {}, true},
    };
    // The three cases run in one opened form: the first two are refused and leave it open, the
    // third closes it with Accepted.
    TfrmIdLUsmall::OnExecModal = [&](TfrmIdLUsmall& f) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(krok++);
            // Emptied each round, so the comparison below sees the message of this case alone.
            boxes.clear();
            f.edtKodOdp->clear();
            QTest::keyClicks(f.edtKodOdp, p.kod);
            // A known code fills in the category and the name from the catalogue; as the category
            // here is O, its box can be edited.
            if (p.kod == QStringLiteral("150111")) {
                EXPECT_EQ(f.edtKtg->text(), QStringLiteral("O"));
                EXPECT_TRUE(f.edtKtg->isEnabled());
                EXPECT_EQ(f.edtOdp->text(), QStringLiteral("Kovové obaly"));
            }
            if (!p.ktg.isEmpty()) {
                // The catalogue's O is removed first; the typed small n must turn into a capital.
                f.edtKtg->clear();
                QTest::keyClicks(f.edtKtg, p.ktg);
                EXPECT_EQ(f.edtKtg->text(), QStringLiteral("N"));
            }
            f.btnOk->click();
            EXPECT_EQ(boxes, p.hlaska.isEmpty() ? QStringList() : QStringList{p.hlaska});
            EXPECT_EQ(!f.isVisible(), p.zavreno);
        }
        return f.result();
    };
    ASSERT_TRUE(TfrmIdLUsmall::OpenForm(&s_db->db(), kod, ktg));
    EXPECT_EQ(kod, QStringLiteral("150111"));
    EXPECT_EQ(ktg, QStringLiteral("N"));

    // A category N code leaves its category box disabled; Storno gives nothing.
    TfrmIdLUsmall::OnExecModal = [&](TfrmIdLUsmall& f) {
        QTest::keyClicks(f.edtKodOdp, QStringLiteral("150110"));
        EXPECT_EQ(f.edtKtg->text(), QStringLiteral("N"));
        EXPECT_FALSE(f.edtKtg->isEnabled());
        f.btnStorno->click();
        return f.result();
    };
    // kod and ktg still hold the previous choice, which shows that a cancelled form empties them.
    EXPECT_FALSE(TfrmIdLUsmall::OpenForm(&s_db->db(), kod, ktg));
    EXPECT_TRUE(kod.isEmpty());
    EXPECT_TRUE(ktg.isEmpty());
}

TEST_F(IdLDialogy, DateOfIssueIsRequired) {
    // A valid date to begin with, so that its loss after Storno can be seen.
    QDate datum(2020, 1, 1);
    TfrmDatumVyhotoveni::OnExecModal = [&](TfrmDatumVyhotoveni& f) {
        // The form offers today's date and not the one passed in.
        EXPECT_EQ(f.edtDatum->Date(), uAKomponenty::Today());
        f.edtDatum->clear();
        f.btnOk->click();
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Datum není správně zadáno!")});
        EXPECT_TRUE(f.isVisible());
        f.btnStorno->click();
        return f.result();
    };
    EXPECT_FALSE(TfrmDatumVyhotoveni::InputDatum(datum));
    EXPECT_FALSE(datum.isValid());

    TfrmDatumVyhotoveni::OnExecModal = [&](TfrmDatumVyhotoveni& f) {
        f.edtDatum->setText(QStringLiteral("30.12.2025"));
        // F12 confirms like the OK button.
        QTest::keyClick(&f, Qt::Key_F12);
        return f.result();
    };
    EXPECT_TRUE(TfrmDatumVyhotoveni::InputDatum(datum));
    EXPECT_EQ(datum, QDate(2025, 12, 30));
}

TEST_F(IdLDialogy, UnNumbersTypedByHand) {
    // A data set in memory, as the form needs no more than a record with the UNCISLO field.
    db::DataSet d;
    d.addField(QStringLiteral("UNCISLO"), db::FieldType::VarChar, 20);
    d.createDataSet();
    d.appendRecord({QStringLiteral("3077")});
    // Both refusals happen with no hook set: the form needs a data set, and one in the Edit state.
    EXPECT_FALSE(TfrmUnCisla::OpenForm(&d)) << "not being edited";
    EXPECT_FALSE(TfrmUnCisla::OpenForm(nullptr));

    struct Pripad {
        QString psano;
        int vysledek;
        QString ulozeno;
    };
    // The comma typed between numbers is stored as a single blank, blanks alone store an empty
    // value, and a cancelled entry leaves the old number.
    const QList<Pripad> pripady = {
        {QStringLiteral("1203, 1268"), QDialog::Accepted, QStringLiteral("1203 1268")},
        {QStringLiteral("   "), QDialog::Accepted, QString()},
        {QStringLiteral("9999"), QDialog::Rejected, QStringLiteral("3077")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.psano.toStdString());
        d.edit();
        // Every case starts from the same number, which the form has to show on opening.
        d.setValue(QStringLiteral("UNCISLO"), QStringLiteral("3077"));
        TfrmUnCisla::OnExecModal = [&](TfrmUnCisla& f) {
            EXPECT_EQ(f.edtUnCislo->text(), QStringLiteral("3077"));
            f.edtUnCislo->clear();
            QTest::keyClicks(f.edtUnCislo, p.psano);
            // The expected result picks the key: F12 to confirm, Escape to give up.
            QTest::keyClick(&f, p.vysledek == QDialog::Accepted ? Qt::Key_F12 : Qt::Key_Escape);
            return f.result();
        };
        EXPECT_EQ(TfrmUnCisla::OpenForm(&d), p.vysledek == QDialog::Accepted);
        EXPECT_EQ(d.state(), db::DataSetState::Edit) << "the record is not posted";
        EXPECT_EQ(d.asString(QStringLiteral("UNCISLO")), p.ulozeno);
        // Ends the edit, so the next case can begin its own.
        d.cancel();
    }
}

TEST_F(IdLDialogy, FilterRefusedByTheDatabaseWarnsAndStaysOpen) {
    // Before the list was first opened its columns are unknown: a column the table
    // lacks reaches the database, which refuses it.
    razeni = QStringLiteral("IDL.NEEXISTUJE");
    TfrmIdLF f(seznam);
    f.edtUN->setText(QStringLiteral("12"));
    f.show();
    f.btnOk->click();
    ASSERT_EQ(boxes.size(), 1);
    // The message carries the whole refused statement, from its select to the order that caused
    // the error.
    EXPECT_TRUE(
        boxes[0].startsWith(QStringLiteral("Chyba v SQL při nastavení filtru: \r\n\r\nselect IDL.*")));
    EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("order by IDL.NEEXISTUJE")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(ds->active());
    // The filter values stay the same and only the order is corrected; the second click must try
    // again and not take the refused filter as already applied.
    razeni = QStringLiteral("IDL.ID_IDL");
    f.btnOk->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(klice(), (QList<qint64>{1, 2, 6}));
}

namespace {

// The keys the pick list shows, in key order.
QList<qint64> klicePrehledu(TfrmIdLL& f) {
    QList<qint64> r;
    db::DataSet* d = f.setIdLL();
    for (d->first(); !d->eof(); d->next()) r << d->asInt64(QStringLiteral("ID_IDL"));
    // Sorted here because the pick list has an order of its own, which these tests do not check.
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace

TEST_F(IdLDialogy, PickListFollowsTheCallersWaste) {
    TIdentifikacniList filtr;
    // filtr works both ways: its waste narrows the list on the way in, and the chosen sheet is
    // written into it on the way out.
    filtr.KOD_ODP = QStringLiteral("150111");
    filtr.KTG = QStringLiteral("N");
    TfrmIdLL::OnExecModal = [&](TfrmIdLL& f) {
        // The box appears because a waste was passed in, and it starts ticked.
        EXPECT_TRUE(f.chkFiltr->isVisible());
        EXPECT_TRUE(f.chkFiltr->isChecked());
        EXPECT_EQ(klicePrehledu(f), (QList<qint64>{3, 4}));
        // The catalogue's category O with the sheet's N.
        EXPECT_EQ(f.setIdLL()->asString(QStringLiteral("cKtg")), QStringLiteral("O/N"));
        f.chkFiltr->click();
        // Without the filter the sheets of every waste show, but not template 7, as OpenForm was
        // told not to offer templates.
        EXPECT_EQ(klicePrehledu(f), (QList<qint64>{1, 2, 3, 4, 5, 6}));
        f.chkFiltr->click();
        // Reading the keys left the cursor at the end, so the sheet is looked up again before F12
        // takes the current row.
        f.setIdLL()->locate(QStringLiteral("ID_IDL"), 3);
        QTest::keyClick(&f, Qt::Key_F12);
        return f.result();
    };
    ASSERT_TRUE(TfrmIdLL::OpenForm(&s_db->db(), false, filtr, QDate()));
    EXPECT_EQ(filtr.ID_IDL, 3);
    EXPECT_EQ(filtr.POPIS, QStringLiteral("Kanystry"));
    EXPECT_EQ(filtr.UNCISLO, QStringLiteral("3077"));

    // The assigned subject keeps the unassigned sheets; templates when offered.
    filtr.Init();
    filtr.KOD_ODP = QStringLiteral("150110");
    // Subject 8 excludes sheet 5, which belongs to subject 7; sheets 1, 2 and 6 have no subject
    // and remain, joined by template 7.
    filtr.ID_SUBV = 8;
    TfrmIdLL::OnExecModal = [&](TfrmIdLL& f) {
        EXPECT_EQ(klicePrehledu(f), (QList<qint64>{1, 2, 6, 7}));
        f.setIdLL()->locate(QStringLiteral("ID_IDL"), 7);
        EXPECT_TRUE(f.setIdLL()->value(QStringLiteral("cSablona")).toBool());
        f.setIdLL()->locate(QStringLiteral("ID_IDL"), 1);
        EXPECT_FALSE(f.setIdLL()->value(QStringLiteral("cSablona")).toBool());
        f.btnStorno->click();
        return f.result();
    };
    EXPECT_FALSE(TfrmIdLL::OpenForm(&s_db->db(), true, filtr, QDate()));
    // Storno also clears the waste that the caller passed in.
    EXPECT_EQ(filtr.ID_IDL, 0);
    EXPECT_TRUE(filtr.KOD_ODP.isEmpty());
}

TEST_F(IdLDialogy, PickListWithoutAWasteShowsEverySheetAndServesTheRegister) {
    // Puts the pick list into gVudadRegistr; the call below goes through that entry instead of
    // calling the form directly.
    TfrmIdLL::Install();
    TIdentifikacniList l;
    bool videno = false;
    TfrmIdLL::OnExecModal = [&](TfrmIdLL& f) {
        videno = true;
        // With no waste passed in there is nothing to filter by, so the box is hidden.
        EXPECT_FALSE(f.chkFiltr->isVisible());
        EXPECT_EQ(klicePrehledu(f), (QList<qint64>{1, 2, 3, 4, 5, 6}));
        f.setIdLL()->locate(QStringLiteral("ID_IDL"), 5);
        f.btnOk->click();
        return f.result();
    };
    ASSERT_TRUE(gVudadRegistr.VyberIdentifikacniList);
    ASSERT_TRUE(gVudadRegistr.VyberIdentifikacniList(&s_db->db(), false, QDate(2025, 3, 1), l));
    EXPECT_TRUE(videno);
    EXPECT_EQ(l.ID_IDL, 5);
    EXPECT_EQ(l.ID_SUBV, 7);
    // The registry is global and outlives the test, so the entry is taken out again.
    gVudadRegistr.VyberIdentifikacniList = nullptr;
    TfrmIdLL::OnExecModal = nullptr;
}

// The pick list's columns follow their values: the one-letter category stays narrow,
// the long waste name is whole where the list has room, and the template mark is a
// Boolean drawn as a check box in a narrow column.
TEST_F(IdLDialogy, PickListColumnsFollowTheirValues) {
    const QString nazev = QStringLiteral("Obaly obsahující zbytky nebezpečných látek nebo obaly těmito látkami znečištěné");
    // Both name columns get the long text, so the result does not depend on which edition of the
    // catalogue the list reads.
    s_db->exec(QStringLiteral("UPDATE KATALOG SET NAZEV = '%1', NAZEV2025 = '%1' WHERE KOD_ODP = '150110'").arg(nazev));
    struct Obnova {
        // The destructor restores the names however the test is left, because the following tests
        // use the same database.
        ~Obnova() {
            s_db->exec(QStringLiteral("UPDATE KATALOG SET NAZEV = 'Obaly', NAZEV2025 = 'Obaly' WHERE KOD_ODP = '150110'"));
        }
    } obnova;
    bool videno = false;
    TfrmIdLL::OnExecModal = [&](TfrmIdLL& f) {
        videno = true;
        // Lets the pending layout and resize events run before any width is measured.
        QApplication::processEvents();
        TADBGrid* g = f.grdIdLL;
        const QFontMetrics fm(g->font());
        // Columns are found by field name, not position; -1 means not found.
        int ktg = -1, nazevOdp = -1, sablona = -1;
        for (int i = 0; i < g->ColumnCount(); ++i) {
            const QString pole = g->ColumnAt(i)->FieldName();
            if (pole == u"cKtg") ktg = i;
            if (pole == u"NAZEV") nazevOdp = i;
            if (pole == u"cSablona") sablona = i;
        }
        EXPECT_GE(ktg, 0);
        EXPECT_GE(nazevOdp, 0);
        EXPECT_GE(sablona, 0);
        // The checks above do not stop the hook, and a fatal one cannot be used in a function that
        // returns a value. Leaving here prevents a negative index below.
        if (ktg < 0 || nazevOdp < 0 || sablona < 0) return int(QDialog::Rejected);
        // Narrow: no wider than its title with the sort arrow and a little room.
        for (int i : {ktg, sablona})
            EXPECT_LE(g->columnWidth(i), fm.horizontalAdvance(g->ColumnAt(i)->Title()) + 40) << g->ColumnAt(i)->Title().toStdString();
        EXPECT_GE(g->columnWidth(nazevOdp), fm.horizontalAdvance(nazev) + 4);
        const int pole = f.setIdLL()->fieldIndex(QStringLiteral("cSablona"));
        EXPECT_EQ(f.setIdLL()->field(pole).type, db::FieldType::Boolean);
        // Making room for the long name must not push the form beyond these bounds.
        EXPECT_LE(f.width(), 1366);
        EXPECT_LE(f.height(), 740);
        f.btnStorno->click();
        return f.result();
    };
    TIdentifikacniList filtr;
    EXPECT_FALSE(TfrmIdLL::OpenForm(&s_db->db(), true, filtr, QDate()));
    // OpenForm returns false for Storno, which alone would not prove that the hook with its checks
    // ever ran.
    EXPECT_TRUE(videno);
    TfrmIdLL::OnExecModal = nullptr;
}
