// The sheet editor: opening, the category and UN checks, saving, the closing
// question, the ADR group with its danger labels and UN list, and the property grid.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "../../core/tests/ProgramSuite.h"
#include "ADateEdit.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fIdLU.h"
#include "uComboHelper.h"
#include "uDAIdList.h"
#include "uGlobalEventHandler.h"

namespace {

// ADR rows: 10 UN 1234 (labels 2.1+6.1), 11 UN 5678 (7X), 12 UN 3077 (no labels).
// Sheets: 1 of 150110 (UN 1234, chapter 9 in three parts, HP 4 and HP 15), 2 of 150110
// with the UN text "1234 5678", 3 of 150111 with UN 3077, template 4 of 150111.
const char* kRows = R"SQL(
INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150110', 'Obaly', 'Obaly', 'N');
INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150111', 'Kovové obaly', 'Kovové obaly', 'N');
INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('160504', 'Plyny', 'Plyny', 'O');
INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, TRIDA, LQ, IDC_NEBEZP)
  VALUES (10, '1234', 'METHYLAL', 'F1', 'II', '2.1+6.1', '3', '1 L', '33');
INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, TRIDA, LQ)
  VALUES (11, '5678', 'RADIOAKTIVNÍ LÁTKA', 'R', '', '7X', '7', '0');
INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, TRIDA, LQ)
  VALUES (12, '3077', 'LÁTKA OHROŽUJÍCÍ ŽIVOTNÍ PROSTŘEDÍ', 'M7', 'III', '', '9', '5 kg');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, ULICE, OBEC, PSC)
  VALUES (7, 7, '0', 'Původce s.r.o.', 4567, 'Dlouhá 5', 'Brno', '60200');
INSERT INTO SUB_KON (ID_KON, ID_SUB, PRIJMENI, JMENO, TEL1, MAIL1) VALUES (70, 7, 'Dvořák', 'Petr', '777', 'p@d.cz');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_ADR32A, POPIS, TRIDA, CISLICE, ID_SUBP, ID_KONP,
  TEXT9, TEXT10, TEXT11, SYMBOL, VYHOTOVENI, KAP5_1A)
  VALUES (1, '150110', 'N', '1234', 0, 10, 'Barvy', '3x', 'IIx', 7, 70, 'Devět', 'deset', 'jedenáct', '1,9,17(6-6)',
  '2025-03-01', 'kapalné');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_ADR32A, POPIS)
  VALUES (2, '150110', 'N', '1234 5678', 0, 10, 'Dvě čísla');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_ADR32A, POPIS, SYMBOL)
  VALUES (3, '150111', 'N', '3077', 0, 12, 'Kanystry', '9');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_ADR32A, POPIS, SYMBOL, KAP6_2, ID_SUBP)
  VALUES (4, '150111', 'N', '3077', 1, 12, 'Vzor kanystry', '17', 'ze šablony', 7);
)SQL";

// Both write statements of the data set are built from this list, so a column left out here would
// be lost on saving without an error. ID_IDL is absent on purpose: the update must not change the
// key, and the insert adds it separately.
const char* kSloupce[] = {
    "KOD_ODP", "KTG",    "UPRES",   "POPIS",     "ID_SUBP",    "ID_KONP",     "ID_KONJ", "ID_SUBV", "UNCISLO",
    "CISLICE", "TRIDA",  "POZNADR", "TEXT1",     "TEXT2",      "TEXT3",       "TEXT4",   "TEXT5",   "TEXT6",
    "TEXT7",   "TEXT8",  "TEXT9",   "TEXT10",    "TEXT11",     "OCHR1",       "OCHR2",   "OCHR3",   "OCHR4",
    "VYMAZ",   "SYMBOL", "SABLONA", "ID_ADR32A", "VYHOTOVENI", "DOPLN_UDAJE", "KAP5_1A", "KAP5_1B", "KAP5_2",
    "KAP5_3",  "KAP5_4", "KAP6_2",  "KAP6_3",    "KAP7_1A",    "KAP7_1B"};

// One database serves the whole suite, while the data set is rebuilt for each test. A test opens
// the editor with otevri(), drives it inside the step it passes in, and then checks ds and the
// stored rows. The tests read the message texts from boxes and set the answer to a question in
// odpoved.
class IdLEditor : public ProgramSuite {
  protected:
    // The rows are loaded once per suite, so what one test saves is still there for the next one.
    // SetUp() has to undo it.
    static void SetUpTestSuite() { otevriDb(QString::fromUtf8(kRows)); }
    void SetUp() override {
        ProgramSuite::SetUp();
        db::Transaction* t = s_db->db().defaultTransaction();
        // TearDown() rolls the transaction back, so from the second test on it usually has to be
        // started again before any SQL runs.
        if (!t->active()) t->start();
        // Each test starts from the sheets of the fixture (the editor commits).
        DIdedi::DA_SqlExec(QStringLiteral("delete from IDLIST where ID_IDL > 4"), &s_db->db());
        // PropertyGridReadsAndWritesTheSymbolText saves a new SYMBOL and moves the three texts
        // into TEXT9. Without this reset the opening test would depend on the order in which the
        // tests run.
        DIdedi::DA_SqlExec(
            QStringLiteral("update IDLIST set SYMBOL = '1,9,17(6-6)', TEXT9 = 'Devět', TEXT10 = 'deset', "
                           "TEXT11 = 'jedenáct' where ID_IDL = 1"),
            &s_db->db());
        // DangerLabelsOfTheAdrRow saves this sheet under 150111 with no UN number, while two other
        // tests need the pair "1234 5678" with ADR row 10.
        DIdedi::DA_SqlExec(
            QStringLiteral("update IDLIST set KOD_ODP = '150110', UNCISLO = '1234 5678', ID_ADR32A = 10 "
                           "where ID_IDL = 2"),
            &s_db->db());
        // FillButtonsPutTheSubchapterNames stores text here. A test that saves a change to another
        // column of sheets 1 to 4 needs its own reset in this block.
        DIdedi::DA_SqlExec(QStringLiteral("update IDLIST set TEXT3 = null where ID_IDL = 3"), &s_db->db());
        // The reset is committed, so the rollback in TearDown() can't take it back, and the
        // transaction stays active for the data set created next.
        t->commitRetaining();
        ds = std::make_unique<db::DataSet>(t);
        QStringList set, cols, vals;
        for (const char* c : kSloupce) {
            const QString n = QLatin1String(c);
            // For "KTG" this adds "KTG = :KTG" to the update list, "KTG" to the insert columns and
            // ":KTG" to the insert values. Column and parameter share one name, and the insert
            // lists stay in step because both grow in the same pass.
            set << n + QStringLiteral(" = :") + n;
            cols << n;
            vals << QLatin1Char(':') + n;
        }
        // The editor gets rows from the same base query as the list, joined names included. The
        // query text ends where a where or order clause can follow, so the order is simply
        // appended.
        ds->setSelectSql(TIdList::GetZakladniSql(QDate()) + QStringLiteral("\r\norder by IDL.ID_IDL"));
        // The base query joins the marks of one user, so this parameter needs a value before the
        // data set is opened.
        ds->setParam(QStringLiteral("pUziv"), QStringLiteral("NOVAK"));
        // The row is found through OLD_ID_IDL, and ID_IDL itself is never assigned, so a save
        // can't move a sheet to another key.
        ds->setUpdateSql(QStringLiteral("update IDLIST set ") + set.join(QStringLiteral(", ")) +
                         QStringLiteral(" where ID_IDL = :OLD_ID_IDL"));
        // Here the key is written, as a new sheet brings its own ID_IDL; see
        // NewSheetGetsItsKeyAndAnEmptyDateStoresNull.
        ds->setInsertSql(QStringLiteral("insert into IDLIST (ID_IDL, ") + cols.join(QStringLiteral(", ")) +
                         QStringLiteral(") values (:ID_IDL, ") + vals.join(QStringLiteral(", ")) +
                         QLatin1Char(')'));
        // The statements and the parameter must be in place before this call, and the loop over
        // the fields must come after it. The test for i == 0 keeps a joined column that is also
        // named ID_IDL from becoming required.
        ds->open();
        // As the list does: only the sheet's key is required, the joined tables' columns
        // are not the sheet's.
        for (int i = 0; i < ds->fieldCount(); ++i)
            ds->field(i).required = ds->field(i).name == QStringLiteral("ID_IDL") && i == 0;
    }
    void TearDown() override {
        // The hook is static and outlives the test, while the step stored in it refers to the
        // test's local variables and fixture. Left set, it would point to objects that are gone.
        TfrmIdLU::OnExecModal = nullptr;
        // The data set works on the transaction ended below, so it is destroyed first.
        ds.reset();
        db::Transaction* t = s_db->db().defaultTransaction();
        if (t->active()) t->rollback();
        ProgramSuite::TearDown();
    }
    // Opens the editor on sheet pId (0: a new sheet) and hands it to pKrok.
    int otevri(qint64 pId, const std::function<int(TfrmIdLU&)>& pKrok,
               const std::function<void(TfrmIdLU&)>& pNastav = {}) {
        // A failed locate() is only reported and the test goes on, so the editor would then open
        // on whichever row is current.
        if (pId > 0) {
            EXPECT_TRUE(ds->locate(QStringLiteral("ID_IDL"), pId));
            // The row is already in the Edit state when the form is built. The editor ends that
            // state itself: the tests find Browse after Storno and still Edit after a refused
            // save.
            ds->edit();
        } else {
            ds->append();
        }
        TfrmIdLU f(ds.get());
        // pNastav runs after the constructor but before exec(), so mode flags such as fvSabl or
        // FPresSablonu are set by the time the form opens, and a prefill is already requested.
        if (pNastav) pNastav(f);
        // The step runs within exec() in place of a user. It has to close the form itself, with
        // btnOk or btnStorno, and return the form's result.
        TfrmIdLU::OnExecModal = pKrok;
        // The form is a local object and is gone after this return, so its controls can be checked
        // only inside the step.
        return f.exec();
    }
    static QString hodnota(const QString& pSql) {
        return DIdedi::DA_SqlGetString(pSql, &s_db->db(), QStringLiteral("<none>"));
    }

    // Owned by the fixture; the form gets only the raw pointer, so ds must outlive the form.
    std::unique_ptr<db::DataSet> ds;
};

// Returns the texts in list order, so a test can compare a whole list or count how often one entry
// occurs.
QStringList polozky(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

}  // namespace

// Template mode for sheets is switched on here, so filling the UN number during opening must not
// be taken for a user's choice, which would ask about loading a template.
TEST_F(IdLEditor, OpeningAStoredSheetAndStornoAskNothing) {
    odpoved = RIdiro::IDYES;
    otevri(
        1,
        [&](TfrmIdLU& f) {
            EXPECT_EQ(f.edtKodOdp->text(), QStringLiteral("150110"));
            EXPECT_EQ(f.edtOdp->text(), QStringLiteral("Obaly"));
            EXPECT_EQ(f.edtPopis->text(), QStringLiteral("Barvy"));
            EXPECT_EQ(f.boxUNcislo->currentText(), QStringLiteral("1234"));
            EXPECT_EQ(f.memOficNazev->toPlainText(), QStringLiteral("METHYLAL"));
            EXPECT_EQ(f.pnlKemlKod->text(), QStringLiteral("33"));
            // The ADR row holds only "1 L"; the editor puts "LQ" in front of it.
            EXPECT_EQ(f.edtLQ->text(), QStringLiteral("LQ1 L"));
            // The sheet's own class and packing group, not those of the ADR row.
            EXPECT_EQ(f.edtTrida->text(), QStringLiteral("3x"));
            EXPECT_EQ(f.edtCislice->text(), QStringLiteral("IIx"));
            EXPECT_EQ(f.edtSubPNazev->text(), QStringLiteral("Původce s.r.o."));
            // ICO is stored as the number 4567 and shown padded with zeros to eight digits.
            EXPECT_EQ(f.edtSubPIco->text(), QStringLiteral("00004567"));
            // The first name goes in front, although the row stores the surname first.
            EXPECT_EQ(f.edtOpravnenaP->text(), QStringLiteral("Petr Dvořák"));
            // TEXT9, TEXT10 and TEXT11 are shown as one memo, one line each. Carriage returns are
            // dropped because only the lines and their order matter here.
            EXPECT_EQ(f.memOstUd->toPlainText().remove(QLatin1Char('\r')),
                      QStringLiteral("Devět\ndeset\njedenáct"));
            EXPECT_EQ(f.memKAP5_1A->toPlainText(), QStringLiteral("kapalné"));
            EXPECT_EQ(f.dtDatumVyhotoveni->Date(), QDate(2025, 3, 1));
            EXPECT_FALSE(f.edtKtg->isEnabled());
            // Filling the controls must not count as a change. If it did, Storno would bring up
            // the closing question.
            EXPECT_FALSE(f.fvModi);
            f.btnStorno->click();
            return f.result();
        },
        [](TfrmIdLU& f) { f.FPresSablonu = true; });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ds->state(), db::DataSetState::Browse);
}

// The number in SYMBOL is not the row index: 9 belongs to row 4 and 17 to row 15, while 1 and 2
// match their rows. The brackets hold the code chosen in the row's combo box.
TEST_F(IdLEditor, PropertyGridReadsAndWritesTheSymbolText) {
    otevri(1, [&](TfrmIdLU& f) {
        EXPECT_TRUE(f.boxHP[1]->isChecked());
        EXPECT_TRUE(f.boxHP[4]->isChecked());
        // The stored text has a bare 9, so row 4 falls back to the code 4-4.
        EXPECT_EQ(TComboHelper::p_GetKODFromCombo(f.cmbHP4), QStringLiteral("4-4"));
        EXPECT_TRUE(f.boxHP[15]->isChecked());
        EXPECT_EQ(TComboHelper::p_GetKODFromCombo(f.cmbHP15), QStringLiteral("6-6"));
        EXPECT_FALSE(f.boxHP[2]->isChecked());
        EXPECT_EQ(f.shHP[1]->palette().color(QPalette::Window), QColor(255, 128, 128));
        // Reading the grid back writes the code out, so "1,9,17(6-6)" becomes "1,9(4-4),17(6-6)"
        // although nothing was changed.
        EXPECT_EQ(f.p_SymbolZMrizky(), QStringLiteral("1,9(4-4),17(6-6)"));
        // Loading a text replaces the whole grid: row 1 is cleared, and row 15 drops 6-6 for its
        // default 4-5 because the new text has no brackets.
        f.p_SymbolDoMrizky(QStringLiteral("17"));
        EXPECT_TRUE(f.boxHP[15]->isChecked());
        EXPECT_FALSE(f.boxHP[1]->isChecked());
        EXPECT_EQ(TComboHelper::p_GetKODFromCombo(f.cmbHP15), QStringLiteral("4-5"));
        // A press on a row's label toggles it.
        QTest::mouseClick(f.lblHP[2], Qt::LeftButton);
        EXPECT_TRUE(f.boxHP[2]->isChecked());
        EXPECT_TRUE(f.fvModi);
        // Choosing HP 15's item 6-6 ticks the row.
        f.boxHP[15]->setChecked(false);
        // The item is looked up by its code, so the test doesn't depend on the order of the list.
        for (int k = 0; k < f.cmbHP15->count(); ++k)
            if (TComboHelper::p_GetKODOnIndex(f.cmbHP15, k) == QStringLiteral("6-6"))
                f.cmbHP15->setCurrentIndex(k);
        // Qt emits activated() only when a user picks an item, not on setCurrentIndex(), so the
        // signal is sent by hand.
        emit f.cmbHP15->activated(f.cmbHP15->currentIndex());
        EXPECT_TRUE(f.boxHP[15]->isChecked());
        f.btnOk->click();
        return f.result();
    });
    // Rows 1 and 4 went when "17" was loaded, row 2 came from the label and 6-6 from the combo
    // box, which leaves "2,17(6-6)".
    EXPECT_EQ(hodnota(QStringLiteral("select SYMBOL from IDLIST where ID_IDL = 1")),
              QStringLiteral("2,17(6-6)"));
    // On saving, the whole memo goes into TEXT9 with CRLF line ends.
    EXPECT_EQ(hodnota(QStringLiteral("select TEXT9 from IDLIST where ID_IDL = 1")),
              QStringLiteral("Devět\r\ndeset\r\njedenáct"));
    // The other two columns are emptied so the lines don't show twice at the next opening. They
    // hold empty texts, not null: a null would add a "-" to the result.
    EXPECT_EQ(hodnota(QStringLiteral(
                  "select coalesce(TEXT10, '-') || coalesce(TEXT11, '-') from IDLIST where ID_IDL = 1")),
              QString());
}

// The checks run one after another on the same open form. Each message is compared with the whole
// of boxes, so the list has to be cleared between the steps.
TEST_F(IdLEditor, CategoryAndUnNumberChecksKeepTheFormOpen) {
    otevri(3, [&](TfrmIdLU& f) {
        // A disabled field takes no typed keys, so it is enabled by hand.
        f.edtKtg->setEnabled(true);
        f.edtKtg->clear();
        f.edtKtg->setFocus();
        QTest::keyClicks(f.edtKtg, QStringLiteral("X"));
        EXPECT_TRUE(f.edtKtg->text().isEmpty()) << "a typed X is swallowed";
        EXPECT_TRUE(boxes.isEmpty());
        // setText() goes past the key filter, so the check on changed text has to catch the value:
        // it shows the message and empties the field.
        f.edtKtg->setText(QStringLiteral("X"));  // as pasted
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Kategorie může být pouze O nebo N!")});
        EXPECT_TRUE(f.edtKtg->text().isEmpty());
        boxes.clear();
        // An empty category is allowed while editing and refused only on saving.
        f.btnOk->click();
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Chybně vyplněna kategorie odpadu")});
        boxes.clear();
        // A lower-case letter is accepted and turned into a capital. O is valid for the field, yet
        // the save below still refuses it, as a sheet needs N or O/N.
        QTest::keyClicks(f.edtKtg, QStringLiteral("o"));
        EXPECT_EQ(f.edtKtg->text(), QStringLiteral("O"));
        f.btnOk->click();
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Není vyplněn odpad s kategorií N nebo O/N")});
        boxes.clear();
        f.edtKtg->setText(QStringLiteral("N"));
        // A four-character UN number the ADR table lacks.
        f.boxUNcislo->addItem(QStringLiteral("1203"));
        f.boxUNcislo->setCurrentIndex(f.boxUNcislo->count() - 1);
        // -1 stands for a number that was looked up and not found. It differs from 0, which means
        // no number and doesn't block saving.
        EXPECT_EQ(f.FIdAdr, -1);
        f.btnOk->click();
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Chybně vyplněné UN číslo!")});
        EXPECT_TRUE(f.isVisible());
        // A refused save leaves the row in Edit, so the user can correct the value and try again.
        EXPECT_EQ(ds->state(), db::DataSetState::Edit);
        boxes.clear();
        // Changed: the closing question; No cancels.
        odpoved = RIdiro::IDNO;
        f.btnStorno->click();
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Přejete si uložit změny?")});
        return f.result();
    });
    EXPECT_EQ(ds->state(), db::DataSetState::Browse);
    // The answer No dropped both the new UN number and the category edits; the row is as the
    // fixture made it.
    EXPECT_EQ(hodnota(QStringLiteral("select UNCISLO || KTG from IDLIST where ID_IDL = 3")),
              QStringLiteral("3077N"));
}

TEST_F(IdLEditor, TemplateModeOnlyShows) {
    otevri(
        4,
        [&](TfrmIdLU& f) {
            EXPECT_FALSE(f.btnOk->isEnabled());
            f.edtPopis->setText(QStringLiteral("změna"));
            // The changed flag is forced on to show that template mode wins over it: Storno closes
            // without the question even for a changed form.
            f.fvModi = true;
            // The key must not get round the disabled button: the form stays open and the new text
            // is not stored.
            QTest::keyClick(&f, Qt::Key_F12);
            EXPECT_TRUE(f.isVisible());
            f.btnStorno->click();
            EXPECT_FALSE(f.isVisible());
            return f.result();
        },
        [](TfrmIdLU& f) { f.fvSabl = true; });
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(hodnota(QStringLiteral("select POPIS from IDLIST where ID_IDL = 4")),
              QStringLiteral("Vzor kanystry"));
}

TEST_F(IdLEditor, NewSheetGetsItsKeyAndAnEmptyDateStoresNull) {
    // The generator is set to a known value, so the next key drawn is 501.
    DIdedi::DA_SqlExec(QStringLiteral("SET GENERATOR GEN_IDLIST TO 500"), &s_db->db());
    otevri(0, [&](TfrmIdLU& f) {
        // The key is drawn before saving, so it is already in the row while the form is open.
        EXPECT_EQ(ds->asInt64(QStringLiteral("ID_IDL")), 501);
        EXPECT_EQ(f.edtDoplUdaje->text(), QStringLiteral("Odpovědná osoba: "));
        EXPECT_TRUE(f.dtDatumVyhotoveni->Date().isValid());
        // An unknown code only leaves the name empty. It raises no message and doesn't stop the
        // save.
        f.edtKodOdp->setText(QStringLiteral("999999"));  // unknown to the catalogue
        EXPECT_TRUE(f.edtOdp->text().isEmpty());
        f.edtKtg->setText(QStringLiteral("N"));
        // A new sheet starts with a valid date, so it must be emptied here to reach the case that
        // stores null.
        f.dtDatumVyhotoveni->clear();
        f.dtDatumVyhotoveni->ValidateDate(false);
        f.btnOk->click();
        return f.result();
    });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    // In SQL a null operand makes the whole concatenation null, so this also proves that SABLONA
    // and VYMAZ are written as 0. Only VYHOTOVENI, where null is expected, is wrapped in coalesce.
    EXPECT_EQ(hodnota(QStringLiteral(
                  "select KOD_ODP || '/' || KTG || '/' || SABLONA || '/' || coalesce(VYHOTOVENI, "
                  "'null') || '/' || VYMAZ from IDLIST where ID_IDL = 501")),
              QStringLiteral("999999/N/0/null/0"));
}

// The template for 150111 and N is sheet 4. Its texts and property 17, which is row 15, are
// copied, but its subject is not: the name is visible while FIdSubP stays 0.
TEST_F(IdLEditor, PrefillFromATemplate) {
    otevri(
        0,
        [&](TfrmIdLU& f) {
            EXPECT_EQ(f.edtPopis->text(), QStringLiteral("Vzor kanystry"));
            EXPECT_EQ(f.memKAP6_2->toPlainText(), QStringLiteral("ze šablony"));
            EXPECT_TRUE(f.boxHP[15]->isChecked());
            // Shown, but not taken into the new sheet.
            EXPECT_EQ(f.edtSubPNazev->text(), QStringLiteral("Původce s.r.o."));
            EXPECT_EQ(f.FIdSubP, 0);
            f.btnStorno->click();
            return f.result();
        },
        [](TfrmIdLU& f) { f.Predvyplnit(QStringLiteral("150111"), QStringLiteral("N")); });
    // A prefill alone doesn't count as a change, so Storno asked nothing. The empty list also lets
    // the second half compare boxes without clearing it.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();

    // 160504 is in the catalogue but has no sheets at all. The editor reports that no template was
    // found and still opens, with empty fields.
    otevri(
        0,
        [&](TfrmIdLU& f) {
            EXPECT_TRUE(f.edtPopis->text().isEmpty());
            f.btnStorno->click();
            return f.result();
        },
        [](TfrmIdLU& f) { f.Predvyplnit(QStringLiteral("160504"), QStringLiteral("N")); });
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral("Pro Kód odpadu 160504 nebyla nalezena žádná šablona ILNO.")});
}

TEST_F(IdLEditor, DangerLabelsOfTheAdrRow) {
    otevri(2, [&](TfrmIdLU& f) {
        // The code's sheets hold "1234 5678" and "1234": each number once.
        QStringList un = polozky(f.boxUNcislo);
        // The list offers each stored text as it is and also its single numbers. 1234 comes from
        // both sheets of 150110 and must not be listed twice.
        EXPECT_EQ(un.count(QStringLiteral("1234")), 1);
        EXPECT_EQ(un.count(QStringLiteral("5678")), 1);
        EXPECT_TRUE(un.contains(QStringLiteral("1234 5678")));
        // The sheet's own text carries its ADR row.
        EXPECT_EQ(f.FIdAdr, 10);
        EXPECT_EQ(f.boxZnacka->count(), 3);
        EXPECT_TRUE(f.boxZnacka->isEnabled());
        f.boxUNcislo->setCurrentIndex(f.boxUNcislo->findText(QStringLiteral("5678")));
        EXPECT_EQ(f.FIdAdr, 11);
        // "7X" gives three entries just as "2.1+6.1" does, so the count alone wouldn't show that
        // the row changed; the check of FIdAdr does.
        EXPECT_EQ(f.boxZnacka->count(), 3);
        // Changing the code rebuilds the UN list from the sheets of 150111 and picks its first
        // number, which in turn moves the ADR row from 11 to 12 and refills the labels.
        f.edtKodOdp->setText(QStringLiteral("150111"));
        // Without templates a new code shows the ADR row of its first UN number.
        EXPECT_EQ(f.boxUNcislo->currentText(), QStringLiteral("3077"));
        EXPECT_EQ(f.FIdAdr, 12);
        // With no labels in the row, one placeholder entry remains and the box is disabled, as
        // there is nothing to choose.
        EXPECT_EQ(polozky(f.boxZnacka), QStringList{QStringLiteral("<bez značek>")});
        EXPECT_FALSE(f.boxZnacka->isEnabled());
        f.btnDelUn->click();
        EXPECT_TRUE(f.boxUNcislo->currentText().isEmpty());
        // Deleting the number gives 0, not -1, so the save that follows passes the UN check.
        EXPECT_EQ(f.FIdAdr, 0);
        f.btnOk->click();
        return f.result();
    });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    // The emptied number is stored as null rather than as an empty text. For ID_ADR32A the query
    // accepts either 0 or null.
    EXPECT_EQ(
        hodnota(QStringLiteral("select coalesce(UNCISLO, 'null') || '/' || coalesce(ID_ADR32A, 0) || '/' || "
                               "KOD_ODP from IDLIST where ID_IDL = 2")),
        QStringLiteral("null/0/150111"));
}

// The text is longer than one four-character number, so it isn't looked up as one. ID_ADR32A must
// stay 10, not turn into -1.
TEST_F(IdLEditor, SeveralUnNumbersSaveWithoutTheCheckAndKeepTheirAdrRow) {
    otevri(2, [&](TfrmIdLU& f) {
        EXPECT_EQ(f.boxUNcislo->currentText(), QStringLiteral("1234 5678"));
        f.btnOk->click();
        return f.result();
    });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hodnota(QStringLiteral("select UNCISLO || '/' || ID_ADR32A from IDLIST where ID_IDL = 2")),
              QStringLiteral("1234 5678/10"));
}

TEST_F(IdLEditor, ANewUnNumberAsksForItsTemplateWhenSheetsComeFromTemplates) {
    odpoved = RIdiro::IDNO;
    otevri(
        2,
        [&](TfrmIdLU& f) {
            // The UN number set during opening asks nothing; only the choice made below does.
            EXPECT_TRUE(boxes.isEmpty());
            f.boxUNcislo->setCurrentIndex(f.boxUNcislo->findText(QStringLiteral("5678")));
            EXPECT_EQ(boxes, QStringList{QStringLiteral(
                                 "Chcete načíst údaje ze šablony pro dané UN číslo?\r\nAktuální "
                                 "údaje tak budou přepsány.")});
            // No: the ADR row of the number.
            EXPECT_EQ(f.FIdAdr, 11);
            EXPECT_EQ(f.memOficNazev->toPlainText(), QStringLiteral("RADIOAKTIVNÍ LÁTKA"));
            // IDNO still applies, so a closing question would discard the choice as well.
            f.btnStorno->click();
            return f.result();
        },
        [](TfrmIdLU& f) { f.FPresSablonu = true; });
}

// The button overwrites what the user wrote, so it asks first, and No must leave the memo alone.
TEST_F(IdLEditor, FillButtonsPutTheSubchapterNames) {
    otevri(3, [&](TfrmIdLU& f) {
        f.memTEXT3->setPlainText(QStringLiteral("staré"));
        odpoved = RIdiro::IDNO;
        f.ASpeedButton2->click();
        EXPECT_EQ(f.memTEXT3->toPlainText(), QStringLiteral("staré"));
        odpoved = RIdiro::IDYES;
        f.ASpeedButton2->click();
        // Only the last message is compared, because the press answered with No has already left
        // one in the list.
        EXPECT_EQ(
            boxes.last(),
            QStringLiteral("Chcete vymazat údaje v poli a nahradit je názvy podkapitol dle legislativy?"));
        // The spaces after the colons belong to the inserted text, so they must be kept in the
        // expected value.
        EXPECT_EQ(f.memTEXT3->toPlainText().remove(QLatin1Char('\r')),
                  QStringLiteral("a) způsob bezpečné přepravy:   \nb) požadavky na soustřeďování: "));
        f.btnOk->click();
        return f.result();
    });
    // The memo's line feed is stored as CRLF, and the trailing spaces survive the save.
    EXPECT_EQ(hodnota(QStringLiteral("select TEXT3 from IDLIST where ID_IDL = 3")),
              QStringLiteral("a) způsob bezpečné přepravy:   \r\nb) požadavky na soustřeďování: "));
}
