// The simple subject list TfrmSubL and its edit form TfrmSubLU, opened through the
// framework's simple subject picker as the programs open them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "GridFitTestUtil.h"
#include "ADBGrid.h"
#include "AEdit.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fSubL.h"
#include "fSubLU.h"
#include "../../framework/tests/fixtures/ProductDb.h"

using namespace DAdbtlm;

namespace {

// Answers the boxes by the first rule whose text fragment the box holds (each rule a
// limited number of times), else with No.
class Boxes {
  public:
    // The hook keeps a pointer to this object, so a Boxes must stay where it was built. Each box
    // is recorded before a rule is looked for, so texts also holds the boxes that get the default
    // No. Rules are tried in the order they were added, and a spent rule stays in the list with
    // remaining at 0 and is passed over.
    Boxes() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int) {
            texts << t;
            captions << c;
            for (Rule& r : rules)
                if (r.remaining > 0 && t.contains(r.fragment)) {
                    --r.remaining;
                    return r.answer;
                }
            // Catches a form that keeps asking the same question. The failure is only recorded; No
            // is still returned so that the loop has a chance to end. Clearing texts starts this
            // count again.
            if (texts.size() > 30) ADD_FAILURE() << "too many boxes";
            return RIdiro::IDNO;
        };
    }
    // The hook is global and would otherwise point to a destroyed object after the test.
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
    // Two rules with the same fragment give consecutive answers: the first is used up, then the
    // second takes over.
    void answer(const QString& f, int a, int times = 1) { rules.push_back({f, a, times}); }
    bool any(const QString& f) const {
        for (const QString& t : texts)
            if (t.contains(f)) return true;
        return false;
    }
    struct Rule {
        QString fragment;
        int answer;
        int remaining;
    };
    QStringList texts, captions;
    QList<Rule> rules;
};

// Runs each test on its own database with a small set of subjects, and drives the modal forms
// through their OnShown hooks. A hook has to be set before the call that opens its form, because
// that call does not return until the form is closed.
class SubL : public ::testing::Test {
  protected:
    SubL() : t(fixtures::productDbScript() + fixtures::productDbSeznamSubjektuKlice()) {
        // Subject 1 is a seat: its ID_SUBSID and ID_SUBNAD are its own ID and its code is 0.
        // Subjects 2 and 3 are facilities under it, with codes 1 and 2 and the same IČO. Subject 4
        // is a separate municipality, and the SUBSPIS row that names it is what blocks its
        // deletion. The generator stands at 100, so the first subject a test adds gets ID 101.
        // Tests rely on these counts and codes, so another row here changes their expected values.
        t.exec(QStringLiteral(
            "INSERT INTO ZUJ (NUTS5, NAZEV) VALUES ('582786', 'Brno');"
            "INSERT INTO ZUJ (NUTS5, NAZEV) VALUES ('554782', 'Praha');"
            "INSERT INTO STAT (KOD_STAT, NAZEV) VALUES ('CZ', 'Česká republika');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NAZEV1, ICO, DIC, ULICE, OBEC, PSC, "
            "  NUTS5, KOD_STAT) VALUES (1, 1, 1, '0', 'F', 'Alfa stavby', 12345, 'CZ00012345', 'Dlouhá 1', 'Brno', "
            "  '60200', '582786', 'CZ');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NAZEV1, ICO) "
            "  VALUES (2, 1, 1, '1', 'F', 'Alfa sklad', 12345);"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NAZEV1, ICO) "
            "  VALUES (3, 1, 1, '2', 'F', 'Alfa dílna', 12345);"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NAZEV1, ICO, NUTS5) "
            "  VALUES (4, 4, 4, '0', 'M', 'Obec Beta', 283, '554782');"
            "INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB) VALUES (1, 4);"
            "SET GENERATOR GEN_SUBJEKT TO 100"));
        // Repeated for each test, since the destructor clears the list handler.
        TfrmSubL::Install();
    }
    // The hooks are static and their lambdas refer to local variables of the test, so they must
    // not outlive it, not even when an ASSERT ends the test early.
    ~SubL() override {
        TfrmSubL::OnShown = nullptr;
        TfrmSubLU::OnShown = nullptr;
        DA_SubjektListHandler = nullptr;
    }
    // The picker with always show; the list is worked by pList.
    bool pick(const QString& pNazev, std::function<void(TfrmSubL&)> pList, bool pReadOnly = false) {
        // pList runs once the list is shown and has to close it itself: accept() makes pick return
        // true with the current row as the chosen subject, reject() makes it return false.
        TfrmSubL::OnShown = pList;
        QString kod, nazev = pNazev;
        qint32 ico = 0;
        TLovSubjektVysledek v;
        qint64 id = 0;
        const bool ok = DA_GetLovSubjekt(&t.db(), false, id, pReadOnly, true, kod, nazev, ico, v);
        TfrmSubL::OnShown = nullptr;
        // A cancelled list leaves 0 here, whatever the picker did with id.
        chosen = ok ? id : 0;
        return ok;
    }
    QString value(const QString& pSql) {
        // Read in the default transaction: the list never commits.
        return DIdedi::DA_SqlGetString(pSql, &t.db());
    }
    db::testing::TestDatabase t;
    Boxes boxes;
    qint64 chosen = 0;
};

}  // namespace

TEST(SubLTexts, IcoOrBirthNumberColumn) {
    // Types F and M show the IČO padded with zeros to eight digits, so 283 becomes 00000283, and a
    // null IČO gives an empty text. Type O ignores the IČO and joins the two parts of the birth
    // number with a slash, which is left out when the second part is empty. Type Z shows nothing
    // even when an IČO is given.
    const struct {
        const char* typ;
        QVariant ico;
        const char *rc1, *rc2, *expected;
    } cases[] = {{"F", 12345, "", "", "00012345"},     {"M", 283, "", "", "00000283"},
                 {"F", QVariant(), "", "", ""},       {"O", 12345, "800101", "1234", "800101/1234"},
                 {"O", QVariant(), "800101", "", ""}, {"Z", 12345, "", "", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TfrmSubL::IcoRcText(QString::fromLatin1(c.typ), c.ico, QString::fromLatin1(c.rc1),
                                      QString::fromLatin1(c.rc2)),
                  QString::fromLatin1(c.expected))
            << c.typ;
}

TEST(SubLTexts, PersonsName) {
    // Both titles go behind the name, each after a comma, although the third argument is the title
    // written before a name. An empty part takes its separator with it: without the first name
    // there is no second space before the comma.
    EXPECT_EQ(TfrmSubLU::JmenoOsoby(QStringLiteral("Novák"), QStringLiteral("Jan"), QStringLiteral("Ing."), QString()),
              QStringLiteral("Novák Jan, Ing."));
    EXPECT_EQ(TfrmSubLU::JmenoOsoby(QStringLiteral("Novák"), QString(), QStringLiteral("Ing."), QString()),
              QStringLiteral("Novák, Ing."));
    EXPECT_EQ(TfrmSubLU::JmenoOsoby(QStringLiteral("Novák"), QStringLiteral("Jan"), QStringLiteral("Ing."),
                                    QStringLiteral("Ph.D.")),
              QStringLiteral("Novák Jan, Ing., Ph.D."));
}

TEST_F(SubL, OneMatchReturnsWithoutShowingTheList) {
    bool shown = false;
    // Should the list appear after all, the hook closes it, so the test fails instead of waiting
    // for a user.
    TfrmSubL::OnShown = [&shown](TfrmSubL& f) {
        shown = true;
        f.reject();
    };
    // The lower-case text matches just one name, \"Obec Beta\", so the search ignores case. The
    // same variable then brings back the full name.
    QString kod, nazev = QStringLiteral("obec");
    qint32 ico = 0;
    qint64 id = 0;
    TLovSubjektVysledek v;
    // The fifth argument is the always-show switch that pick() sets to true; with false a single
    // match is returned directly.
    ASSERT_TRUE(DA_GetLovSubjekt(&t.db(), false, id, false, false, kod, nazev, ico, v));
    EXPECT_FALSE(shown);
    EXPECT_EQ(id, 4);
    EXPECT_EQ(nazev, QStringLiteral("Obec Beta"));
    EXPECT_EQ(ico, 283);
}

TEST_F(SubL, FiltrovanoSwitchesBetweenTheCallersFilterAndAllSubjects) {
    // Counts start at -1, which no expected value equals, so a hook that never ran cannot pass.
    int filtered = -1, all = -1, again = -1;
    bool enabled = false;
    ASSERT_TRUE(pick(QStringLiteral("alfa"), [&](TfrmSubL& f) {
        filtered = f.setSubjekt->recordCount();
        enabled = f.boxFilter->isEnabled() && f.boxFilter->isChecked();
        // The first click turns the filter off and brings in subject 4, the second restores the
        // three subjects matching \"alfa\".
        f.boxFilter->click();
        all = f.setSubjekt->recordCount();
        f.boxFilter->click();
        again = f.setSubjekt->recordCount();
        // Moves off the first row, so that the chosen ID proves accept() returns the current row.
        f.setSubjekt->locate(QStringLiteral("ID_SUB"), 3);
        f.accept();
    }));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(filtered, 3);
    EXPECT_EQ(all, 4);
    EXPECT_EQ(again, 3);
    EXPECT_EQ(chosen, 3);
}

TEST_F(SubL, SettingsOfTheWarehouseProgramAtShow) {
    // The first two settings belong to the warehouse program and are expected to take effect,
    // although their section is spelled Main in one and MAIN in the other. The third is stored
    // under another program code and must leave the default 0 in place.
    t.exec(QStringLiteral(
        "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S) "
        "  VALUES ('EVERYBODY', 'BRASA', 'Main', 'InterKodName', 'S', 'Číslo zákazníka');"
        "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S) "
        "  VALUES ('EVERYBODY', 'BRASA', 'MAIN', 'DICNOTNULL', 'S', 'true');"
        "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S) "
        "  VALUES ('EVERYBODY', 'TLM', 'Main', 'FirstKodPro', 'S', '9');"));
    QString title, firstKodPro;
    // Both flags start at the opposite of the expected value, so they pass only if the hook has
    // set them.
    bool dicNotNull = false, insEnabled = true;
    EXPECT_FALSE(pick(QString(), [&](TfrmSubL& f) {
        title = f.ADBGrid->ColumnAt(0)->Title();
        dicNotNull = f.fvDICNotNullL;
        firstKodPro = f.fvFirstKodProL;
        // The OR makes one enabled action of the three enough to fail the read-only check.
        insEnabled = f.aIns->isEnabled() || f.aUpd->isEnabled() || f.aDel->isEnabled();
        f.reject();
    }, true));
    EXPECT_EQ(title, QStringLiteral("Číslo zákazníka"));
    EXPECT_TRUE(dicNotNull);
    EXPECT_EQ(firstKodPro, QStringLiteral("0"));  // another program's setting is not read
    EXPECT_FALSE(insEnabled);                     // read-only list
}

TEST_F(SubL, DeleteOfASubjectThatFilesNameGivesTheVargMessageAndKeepsIt) {
    boxes.answer(QStringLiteral("Opravdu si přejete smazat záznam subjektu \"Obec Beta\"?"), RIdiro::IDYES);
    int rows = -1;
    pick(QStringLiteral("Obec"), [&](TfrmSubL& f) {
        f.setSubjekt->close();  // the list of all subjects, on the municipality
        // fvQry has a placeholder for the condition; an empty text in it lists all four subjects.
        // The later row count of 4 then shows that the refused delete removed nothing from the
        // list.
        f.setSubjekt->setSelectSql(f.fvQry.arg(QString()));
        f.setSubjekt->open();
        f.setSubjekt->locate(QStringLiteral("ID_SUB"), 4);
        // Two boxes come from this call: the question, answered Yes by the rule above, and then
        // the message that the delete was refused.
        f.aDelExecute();
        rows = f.setSubjekt->recordCount();
        f.reject();
    });
    EXPECT_TRUE(boxes.any(QStringLiteral(
        "Chyba při mazání subjektu!\r\nSubjekt je uveden jako účastník na spisech v programu VARG8!")));
    EXPECT_EQ(boxes.captions.last(), RIdiro::rsUpozorneni());
    EXPECT_EQ(rows, 4);
    // Asks the database as well, because the row count above speaks only for the list's data set.
    EXPECT_EQ(value(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = 4")), QStringLiteral("1"));
}

TEST_F(SubL, DeleteAskedAndDone) {
    boxes.answer(QStringLiteral("\"Alfa dílna\""), RIdiro::IDYES);
    int rows = -1;
    pick(QStringLiteral("alfa"), [&](TfrmSubL& f) {
        f.setSubjekt->locate(QStringLiteral("ID_SUB"), 3);
        f.aDelExecute();
        rows = f.setSubjekt->recordCount();
        f.setSubjekt->first();
        // After the first delete two of the three matching rows are left, and this refused one
        // must not lower the count again.
        f.aDelExecute();  // the question answered No (the rule answers once)
        f.reject();
    });
    EXPECT_EQ(rows, 2);
    // Exactly two boxes means one question for each delete and no error message.
    EXPECT_EQ(boxes.texts.size(), 2);
    EXPECT_EQ(value(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = 3")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("3"));
}

TEST_F(SubL, NewPersonWrittenThroughTheList) {
    TfrmSubLU::OnShown = [](TfrmSubLU& u) {
        // The kind is switched to a person first, as the fields filled below belong to that kind.
        u.btnOsoba->click();
        u.edtPrijmeni->setText(QStringLiteral("Novák"));
        u.edtJmeno->setText(QStringLiteral("Jan"));
        u.edtTitulP->setText(QStringLiteral("Ing."));
        u.edtRC1->setText(QStringLiteral("800101"));
        u.edtRC2->setText(QStringLiteral("1234"));
        // Has to be a code present in ZUJ, since saving refuses an unknown one.
        u.edtZujKod->setText(QStringLiteral("582786"));
        u.edtObec->setText(QStringLiteral("Brno"));
        u.btnOK->click();
    };
    QString icoRc, info;
    // Nobody matches this name yet, so the list opens empty. The new record becomes its current
    // row, which is why accept() returns it without a locate.
    ASSERT_TRUE(pick(QStringLiteral("Novák"), [&](TfrmSubL& f) {
        f.aInsExecute();
        icoRc = f.setSubjekt->asString(QStringLiteral("c_ICORC"));
        f.accept();
    }));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(icoRc, QStringLiteral("800101/1234"));
    EXPECT_EQ(chosen, 101);
    // A subject that is not a facility points to itself, hence 101 in both ID_SUBSID and
    // ID_SUBNAD. NAZEV1 is put together from the name parts, while the surname is also kept on its
    // own. In SQL a null operand makes the whole concatenation null, so a single unfilled column
    // would spoil the comparison.
    EXPECT_EQ(value(QStringLiteral("select NAZEV1 || '|' || TYPSUB || '|' || KOD_PRO || '|' || ID_SUBSID || '|' || "
                                   "ID_SUBNAD || '|' || PRIJMENI || '|' || SBERKOMUN from SUBJEKT where ID_SUB = 101")),
              QStringLiteral("Novák Jan, Ing.|O|0|101|101|Novák|0"));
}

TEST_F(SubL, NewFacilityUnderASeatGetsTheNextCode) {
    QString kodPro, ic, obec;
    TfrmSubLU::OnShown = [&](TfrmSubLU& u) {
        u.btnProvoz->click();
        // Choosing the parent seat fills in the code, the IČO and the town. They are read before
        // OK to show that the choice supplies them, not the save.
        u.boxNazevNad->setCurrentText(QStringLiteral("Alfa stavby"));
        kodPro = u.edtKodPro->text();
        ic = u.edtIC->text();
        obec = u.edtObec->text();
        u.edtNazev1P->setText(QStringLiteral("Alfa provozovna"));
        u.btnOK->click();
    };
    ASSERT_TRUE(pick(QStringLiteral("alfa"), [&](TfrmSubL& f) {
        f.aInsExecute();
        f.accept();
    }));
    EXPECT_EQ(kodPro, QStringLiteral("3"));  // the seat's subjects have 0, 1 and 2
    EXPECT_EQ(ic, QStringLiteral("12345"));
    EXPECT_EQ(obec, QStringLiteral("Brno"));
    // Unlike a seat, the facility carries the parent's ID 1 in ID_SUBSID and ID_SUBNAD. The IČO
    // and NUTS5 are the parent's too, although the test typed only the name.
    EXPECT_EQ(value(QStringLiteral("select NAZEV1 || '|' || KOD_PRO || '|' || ID_SUBSID || '|' || ID_SUBNAD || '|' || "
                                   "ICO || '|' || NUTS5 from SUBJEKT where ID_SUB = 101")),
              QStringLiteral("Alfa provozovna|3|1|1|12345|582786"));
}

TEST_F(SubL, NextFacilityCodeOfTheSeat) {
    db::DataSet ds(t.db().defaultTransaction());
    // A value that is no valid result, so that an untouched argument can be told from one that was
    // emptied.
    QString kod = QStringLiteral("x");
    DA_DalsiKodProvozuSidla(&ds, kod, -1);
    EXPECT_EQ(kod, QStringLiteral("x"));  // no parent: unchanged
    // The parent given is itself a facility, so the codes are looked up under its seat: 0, 1 and 2
    // are taken and 3 follows.
    DA_DalsiKodProvozuSidla(&ds, kod, 2);  // a facility of the seat 1
    EXPECT_EQ(kod, QStringLiteral("3"));
    // The argument still holds 3 from the call before, so the empty result shows that it is
    // overwritten.
    DA_DalsiKodProvozuSidla(&ds, kod, 999);  // a seat without subjects
    EXPECT_EQ(kod, QString());
}

TEST_F(SubL, YesToSaveWithAnEmptyNameKeepsTheFormOpen) {
    // The order of these two rules matters: the first reject() uses up the Yes, the second one
    // falls to the No.
    boxes.answer(QStringLiteral("Přejete si uložit změny?"), RIdiro::IDYES, 1);
    boxes.answer(QStringLiteral("Přejete si uložit změny?"), RIdiro::IDNO, 1);
    bool openAfterYes = false;
    QString state;
    TfrmSubLU::OnShown = [&](TfrmSubLU& u) {
        u.edtNazev1S->clear();
        // A valid change beside the invalid name; the final query checks that it was not written
        // either.
        u.edtTel->setText(QStringLiteral("123"));
        // On a changed form reject() does not simply close: it asks about saving, and the form
        // stays open when the save fails.
        u.reject();  // Yes: the save fails on the name
        openAfterYes = u.isVisible();
        u.reject();  // No: the record is cancelled
    };
    pick(QStringLiteral("alfa"), [&](TfrmSubL& f) {
        f.setSubjekt->locate(QStringLiteral("ID_SUB"), 1);
        f.aUpdExecute();
        // Read after the edit form has closed, to show that No cancels the record and does not
        // leave the data set in edit.
        state = f.setSubjekt->state() == db::DataSetState::Browse ? QStringLiteral("browse") : QStringLiteral("edit");
        f.reject();
    });
    EXPECT_TRUE(openAfterYes);
    EXPECT_TRUE(boxes.any(QStringLiteral("Není vyplněn název!")));
    EXPECT_EQ(state, QStringLiteral("browse"));
    // TEL is null for this subject, and without coalesce it would turn the whole text null.
    EXPECT_EQ(value(QStringLiteral("select NAZEV1 || '|' || coalesce(TEL, '-') from SUBJEKT where ID_SUB = 1")),
              QStringLiteral("Alfa stavby|-"));
}

TEST_F(SubL, UnchangedFormClosesWithoutAQuestion) {
    // Filling the fields from the record must not count as a change. A question would be answered
    // No and the form would close just the same, so only the empty list of boxes proves that none
    // was asked.
    TfrmSubLU::OnShown = [](TfrmSubLU& u) { u.reject(); };
    pick(QStringLiteral("alfa"), [&](TfrmSubL& f) {
        f.setSubjekt->locate(QStringLiteral("ID_SUB"), 1);
        f.aUpdExecute();
        f.reject();
    });
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST_F(SubL, EditShowsTheRecordAndItsCodeBookNames) {
    QString nazev, zuj, stat, info, ico;
    bool seat = false;
    TfrmSubLU::OnShown = [&](TfrmSubLU& u) {
        nazev = u.edtNazev1S->text();
        zuj = u.edtZujNaz->text();
        stat = u.edtStatNaz->text();
        info = u.lblZmenil->text();
        ico = u.edtIC->text();
        // isVisibleTo() asks whether the panel would be visible within the form, so the result
        // does not depend on the form's own state on the screen.
        seat = u.btnSidlo->isChecked() && u.pnlSidlo->isVisibleTo(&u) && !u.pnlProvoz->isVisibleTo(&u);
        u.reject();
    };
    pick(QStringLiteral("alfa"), [&](TfrmSubL& f) {
        f.setSubjekt->locate(QStringLiteral("ID_SUB"), 1);
        f.aUpdExecute();
        f.reject();
    });
    EXPECT_EQ(nazev, QStringLiteral("Alfa stavby"));
    EXPECT_EQ(ico, QStringLiteral("12345"));
    EXPECT_EQ(zuj, QStringLiteral("Brno"));
    EXPECT_EQ(stat, QStringLiteral("Česká republika"));
    EXPECT_TRUE(info.startsWith(QStringLiteral("Nový záznam: SYSDBA [")));  // neither ZMENIL nor DAT_ZMEN
    EXPECT_TRUE(seat);
}

TEST_F(SubL, SaveChecks) {
    // Each case spoils one field of subject 1, which otherwise saves, as the last part of the test
    // shows. The taken IČO and the taken name both belong to subject 4, and 999999 is not in ZUJ.
    const struct {
        const char* what;
        std::function<void(TfrmSubLU&)> fill;
        const char* message;
    } cases[] = {
        {"no IČO", [](TfrmSubLU& u) { u.edtIC->clear(); }, "Není vyplněno nebo je neplatné IČO subjektu!"},
        {"IČO 0", [](TfrmSubLU& u) { u.edtIC->setText(QStringLiteral("0")); }, "IČO nesmí být nulové!"},
        {"no ZÚJ", [](TfrmSubLU& u) { u.edtZujKod->clear(); },
         "Není vyplněný kód ZÚJ! Tato nutnost vyplývá z nejnovější legislativy."},
        {"wrong ZÚJ", [](TfrmSubLU& u) { u.edtZujKod->setText(QStringLiteral("999999")); }, "Chybně vyplněný kód ZÚJ!"},
        {"taken IČO", [](TfrmSubLU& u) { u.edtIC->setText(QStringLiteral("283")); },
         "Zadaný subjekt již v databázi existuje!"},
        {"taken name", [](TfrmSubLU& u) { u.edtNazev1S->setText(QStringLiteral("Obec Beta")); },
         "Tento název subjektu již v databázi existuje!"},
    };
    for (const auto& c : cases) {
        // Drops the boxes of the previous case, so that the first text below comes from this one.
        boxes.texts.clear();
        bool open = false;
        TfrmSubLU::OnShown = [&](TfrmSubLU& u) {
            c.fill(u);
            u.btnOK->click();
            open = u.isVisible();
            // Makes reject() treat the form as unchanged and close without the question about
            // saving.
            u.fvModified = false;
            u.reject();
        };
        pick(QStringLiteral("alfa"), [&](TfrmSubL& f) {
            f.setSubjekt->locate(QStringLiteral("ID_SUB"), 1);
            f.aUpdExecute();
            f.reject();
        });
        EXPECT_TRUE(open) << c.what;
        // An ASSERT because first() must not be called on an empty list; it ends the whole test,
        // with the remaining cases.
        ASSERT_FALSE(boxes.texts.isEmpty()) << c.what;
        EXPECT_EQ(boxes.texts.first(), QString::fromUtf8(c.message)) << c.what;
    }
    // The IČO as it was needs no duplicate check: the seat is written.
    boxes.texts.clear();
    // No reject() is needed here, as a successful OK closes the form. Subjects 2 and 3 have the
    // same IČO as this seat, so a duplicate check on the unchanged number would find them.
    TfrmSubLU::OnShown = [](TfrmSubLU& u) {
        u.edtTel->setText(QStringLiteral("555"));
        u.btnOK->click();
    };
    pick(QStringLiteral("alfa"), [&](TfrmSubL& f) {
        f.setSubjekt->locate(QStringLiteral("ID_SUB"), 1);
        f.aUpdExecute();
        // Leaving the list by reject() does not undo a record already saved in the edit form; the
        // query below still finds the new number.
        f.reject();
    });
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value(QStringLiteral("select TEL from SUBJEKT where ID_SUB = 1")), QStringLiteral("555"));
}

TEST_F(SubL, LastChangeText) {
    db::DataSet ds(t.db().defaultTransaction());
    ds.setSelectSql(QStringLiteral("select ZMENIL, DAT_ZMEN from SUBJEKT where ID_SUB = :ID"));
    // Subject 1 gets both a user and a time, subject 2 only a time. With no user the text keeps
    // the spaces from both sides of the missing name, hence the two spaces in the second expected
    // text.
    t.exec(QStringLiteral("UPDATE SUBJEKT SET ZMENIL = 'NOVAK', DAT_ZMEN = '2024-05-06 07:08:09' WHERE ID_SUB = 1;"
                          "UPDATE SUBJEKT SET DAT_ZMEN = '2024-05-06 07:08:09' WHERE ID_SUB = 2"));
    QString text;
    ds.setParam(QStringLiteral("ID"), 1);
    ds.open();
    DA_InfoPosledniZmena(&ds, text);
    EXPECT_EQ(text, QStringLiteral("Poslední změna: NOVAK [06.05.2024 07:08:09]"));
    // The query has to be closed and opened again for the new parameter to select another row.
    ds.close();
    ds.setParam(QStringLiteral("ID"), 2);
    ds.open();
    DA_InfoPosledniZmena(&ds, text);
    EXPECT_EQ(text, QStringLiteral("Poslední změna:  [06.05.2024 07:08:09]"));
}

// The columns fit their values: the establishment code ("0") and the kind (an icon of a
// one-letter code) keep the width of their titles, the names of the rows shown are whole.
TEST_F(SubL, ColumnsFitTheirValues) {
    const char* const nazvy[] = {"Autoservis Šťastný, Benešov u Prahy", "Technické služby města Valašské Meziříčí",
                                 "Zemědělské družstvo Štěpánov nad Svratkou", "Městský úřad Česká Třebová"};
    int id = 10;
    for (const char* n : nazvy) {
        // The one number fills all three %1 places, so each new subject is its own seat. With id
        // running from 10 to 13 the IČO values are 28010 to 28013, which none of the other
        // subjects use.
        t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NAZEV1, ICO, OBEC) "
                              "VALUES (%1, %1, %1, '0', 'F', '%2', %3, 'Brno')")
                   .arg(id)
                   .arg(QString::fromUtf8(n))
                   .arg(28000 + id));
        ++id;
    }
    int checked = 0;
    pick(QString(), [&checked](TfrmSubL& f) {
        TADBGrid* g = f.ADBGrid;
        db::DataSet& ds = *f.setSubjekt;
        // Titles are measured in both the grid's and the header's font and the wider result
        // counts, as the two fonts may differ.
        const QFontMetrics fm(g->font()), hfm(g->horizontalHeader()->font());
        auto column = [g](const char* pField) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (g->ColumnAt(i)->FieldName() == QLatin1String(pField)) return g->ColumnAt(i);
            // The cast gives both return statements the same type; a bare nullptr would break the
            // deduction of the lambda's return type.
            return static_cast<TColumn*>(nullptr);
        };
        for (const char* narrow : {"KOD_PRO", "TYPSUB"}) {
            TColumn* c = column(narrow);
            ASSERT_NE(c, nullptr) << narrow;
            const int title = std::max(fm.horizontalAdvance(c->Title()), hfm.horizontalAdvance(c->Title()));
            // The width must lie between the title plus 8 and that plus SipkaWidth and 5 more. For
            // a title 40 pixels wide this means at least 48 and at most 53 + SipkaWidth.
            EXPECT_GE(c->Width(), title + 8) << narrow;
            EXPECT_LE(c->Width(), title + 8 + SipkaWidth + 3 + 2) << narrow << " is wider than its title";
        }
        TColumn* nazev = column("NAZEV1");
        ASSERT_NE(nazev, nullptr);
        checked += expectShownValuesFit(g, ds.fieldIndex(QStringLiteral("NAZEV1")), nazev->Width(), fm);
        f.reject();
    });
    // Four subjects from the fixture and four added here make eight names. The count guards
    // against a pass in which no rows were measured.
    EXPECT_GE(checked, 8);
}
