// Contacts of subjects: reading one contact, the contact list and its choice, the
// copying of reporter contacts, the edit form and the information box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "../../core/tests/ProgramSuite.h"
#include "ADBEdit.h"
#include "ADBGrid.h"
#include "DAdbtlm.h"
#include "DAinet.h"
#include <QUrl>
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAInfo.h"
#include "fSubK.h"
#include "fSubKU.h"
#include "uGlobalEventHandler.h"
#include "uKontakty.h"

namespace {

// Subject 7 a firm with two contacts, 8 a firm without IČO and no contacts, 9 a
// natural person.
const char* kRows = R"SQL(
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, ULICE, OBEC, PSC, TYPSUB)
  VALUES (7, 7, '1', 'Kovošrot a.s.', 4567, 'Dlouhá 5', 'Brno', '60200', 'P');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, OBEC, TYPSUB) VALUES (8, 8, '0', 'Bez IČO', 'Jihlava', 'P');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, TYPSUB, TITULP, JMENO, PRIJMENI, OBEC, RC1, RC2)
  VALUES (9, 9, '0', 'Novák Jan', 'O', 'Ing.', 'Jan', 'Novák', 'Tábor', '700101', '1234');
INSERT INTO SUB_KON (ID_KON, ID_SUB, PRIJMENI, JMENO, TITULP, TITULZ, TEL1, FAX, MAIL1, OSOOSV)
  VALUES (3, 7, 'Dvořák', 'Petr', 'Ing.', 'Ph.D.', '777 111 222', '555', 'dvorak@example.cz', 1);
INSERT INTO SUB_KON (ID_KON, ID_SUB, PRIJMENI, JMENO) VALUES (5, 7, 'Adámková', 'Eva');
)SQL";

// The suite keeps one database for all tests, filled once with kRows, and drives the real forms
// without a user. A test puts a lambda into a form's static OnExecModal; exec of that form then
// runs the lambda, which clicks, types and reads, and returns the dialog result. Message boxes
// collect their texts in boxes and are answered with odpoved, so odpoved has to be set before the
// click that raises the box.
class Kontakty : public ProgramSuite {
  protected:
    static void SetUpTestSuite() { otevriDb(QString::fromUtf8(kRows)); }
    void SetUp() override {
        ProgramSuite::SetUp();
        // The default transaction is opened here because the fixture's SQL runs on it.
        db().defaultTransaction()->start();
        // Each test starts from the two contacts of the fixture.
        exec(QStringLiteral("DELETE FROM SUB_KON WHERE ID_KON NOT IN (3, 5)"));
        // The parameter tables are emptied because reporter() fills the first of them and
        // leftovers would give the copying tests extra contacts.
        exec(QStringLiteral("DELETE FROM SUB_PARAMS"));
        exec(QStringLiteral("DELETE FROM TLM$PARAMS"));
        exec(QStringLiteral("UPDATE SUB_KON SET FAX = '555' WHERE ID_KON = 3"));
        // A known generator value makes new keys predictable: the first contact inserted after
        // this gets ID_KON 101.
        exec(QStringLiteral("SET GENERATOR GEN_SUB_KON TO 100"));
        // commitRetaining stores the starting state and leaves the transaction open for the test.
        db().defaultTransaction()->commitRetaining();
    }
    void TearDown() override {
        // The hooks are static and most lambdas hold references to locals of the finished test, so
        // one left behind would be called with dead variables by the next test that opens the
        // form.
        TfrmSubK::OnExecModal = nullptr;
        TfrmSubKU::OnExecModal = nullptr;
        TfrmDAInfo::OnExecModal = nullptr;
        DAdbtlm::DA_LovForms().clear();
        // The commit is conditional because a test may end with the transaction already closed.
        if (db().defaultTransaction()->active()) db().defaultTransaction()->commit();
        ProgramSuite::TearDown();
    }
    // The contact list of subject 7 opened, pAkce run on it, the list closed with Storno.
    static void vSeznamu(const std::function<void(TfrmSubK&)>& pAkce) {
        // The action runs inside the list's exec, so an edit form opened from it is nested there.
        // A test that triggers aIns or aUpd must therefore have set TfrmSubKU::OnExecModal before
        // calling this.
        TfrmSubK::OnExecModal = [pAkce](TfrmSubK& f) {
            pAkce(f);
            return int(QDialog::Rejected);
        };
        TKontaktniOsoba k;
        TfrmSubK::LovSubKontakt(&db(), 7, 0, k);
    }
    // Runs one statement on the default transaction and does not commit; a test whose rows must
    // survive a later rollback calls commitRetaining itself.
    static void exec(const QString& pSql) {
        db::Query q(db().defaultTransaction());
        q.setParamCheck(false);
        q.setSql(pSql);
        q.execQuery();
    }
    static QString hodnota(const QString& pSql) {
        db::Transaction* t = db().defaultTransaction();
        if (!t->active()) t->start();
        return DIdedi::DA_SqlGetString(pSql, &db(), QStringLiteral("<none>"));
    }
    // Writes the six parameters from which the copying builds a contact of pIdSub. The prefix +420
    // is written even when pTelefon is empty, so a subject with no reporter still has one filled
    // parameter.
    static void reporter(qint64 pIdSub, const QString& pJmeno, const QString& pPrijmeni, const QString& pTelefon,
                         const QString& pFax, const QString& pMail) {
        const QString s = QStringLiteral("Tisk 20");
        const QString p = QStringLiteral("OLM");
        DAdbtlm::DA_WriteSubParam(&db(), pIdSub, p, s, QStringLiteral("Jmeno"), pJmeno, true, false);
        DAdbtlm::DA_WriteSubParam(&db(), pIdSub, p, s, QStringLiteral("Prijmeni"), pPrijmeni, true, false);
        DAdbtlm::DA_WriteSubParam(&db(), pIdSub, p, s, QStringLiteral("TelefonPredvolba"), QStringLiteral("+420"),
                                  true, false);
        DAdbtlm::DA_WriteSubParam(&db(), pIdSub, p, s, QStringLiteral("Telefon"), pTelefon, true, false);
        DAdbtlm::DA_WriteSubParam(&db(), pIdSub, p, s, QStringLiteral("Fax"), pFax, true, false);
        DAdbtlm::DA_WriteSubParam(&db(), pIdSub, p, s, QStringLiteral("Mail"), pMail, true, false);
    }
};

}  // namespace

TEST_F(Kontakty, AContactIsReadByItsKeyWithItsFullName) {
    TKontaktniOsoba k;
    ASSERT_TRUE(TKontakty::GetKontakt(3, k));
    EXPECT_EQ(k.IdSub, 7);
    EXPECT_EQ(k.IdKon, 3);
    EXPECT_EQ(k.Tel1, QStringLiteral("777 111 222"));
    EXPECT_EQ(k.Mail1, QStringLiteral("dvorak@example.cz"));
    EXPECT_EQ(k.CeleJmenoSTituly(), QStringLiteral("Ing. Petr Dvořák Ph.D."));

    // The same k is passed again while it still holds contact 3, which shows that a key not found
    // clears the old values and does not just return false.
    EXPECT_FALSE(TKontakty::GetKontakt(99, k));
    EXPECT_EQ(k.IdKon, 0);
    EXPECT_TRUE(k.Prijmeni.isEmpty());
    k.Fill(QStringLiteral("Eva"), QStringLiteral("Malá"), QString(), QString());
    EXPECT_EQ(k.CeleJmenoSTituly(), QStringLiteral("Eva Malá"));
}

// Opens the list for subject 0, which shows all contacts, and then clicks the filter box off. With
// 7 remembered the box goes off and the list belongs to subject 7; with 0 remembered there is
// nothing to fall back to and the box stays on. Both cases show two rows, as the fixture's only
// contacts belong to subject 7, so the check box tells the cases apart, not the row count.
TEST_F(Kontakty, WithoutASubjectTheListShowsAllAndFallsBackToTheRememberedSubject) {
    struct Pripad {
        qint64 zapamatovany;
        bool zustavaVse;
    };
    for (const Pripad p : {Pripad{7, false}, Pripad{0, true}}) {
        SCOPED_TRACE(p.zapamatovany);
        // vsePotom starts as true, the opposite of what the first case expects, so a hook that
        // never ran would fail there.
        bool vseNaZacatku = false, detail = false, vsePotom = true;
        int radkuVse = 0, radkuPotom = 0;
        TfrmSubK::OnExecModal = [&](TfrmSubK& f) {
            vseNaZacatku = f.chkFiltr->isChecked();
            // Without a subject the subject panel is hidden and inserting is disabled, since a new
            // contact would have no ID_SUB to belong to.
            detail = f.pnlDetail->isVisible() && !f.pnlSub->isVisible() && !f.aIns->isEnabled();
            radkuVse = f.setSubK()->recordCount();
            f.chkFiltr->click();
            vsePotom = f.chkFiltr->isChecked();
            radkuPotom = f.setSubK()->recordCount();
            return int(QDialog::Rejected);
        };
        TKontaktniOsoba k;
        EXPECT_FALSE(TfrmSubK::LovSubKontakt(&db(), 0, p.zapamatovany, k));
        EXPECT_TRUE(vseNaZacatku);
        EXPECT_TRUE(detail);
        EXPECT_EQ(radkuVse, 2);
        EXPECT_EQ(vsePotom, p.zustavaVse);
        EXPECT_EQ(radkuPotom, 2);
    }
}

TEST_F(Kontakty, ConfirmingGivesTheCurrentContactAndAnEmptyListGivesNothing) {
    QString sub1, sub2;
    TfrmSubK::OnExecModal = [&](TfrmSubK& f) {
        sub1 = f.labSub1->text();
        sub2 = f.labSub2->text();
        // The row is located by key, so the test does not depend on the order in which the list
        // sorts the two contacts.
        EXPECT_TRUE(f.setSubK()->locate(QStringLiteral("ID_KON"), 3));
        f.btnOk->click();
        return f.result();
    };
    TKontaktniOsoba k;
    ASSERT_TRUE(TfrmSubK::LovSubKontakt(&db(), 7, 0, k));
    EXPECT_EQ(k.IdKon, 3);
    EXPECT_EQ(k.IdSub, 7);
    EXPECT_EQ(k.TitZa, QStringLiteral("Ph.D."));
    EXPECT_EQ(k.Fax, QStringLiteral("555"));
    EXPECT_EQ(sub1, QStringLiteral("Kovošrot a.s."));
    // ICO 4567 is shown padded to eight digits; the 1 after it is the establishment code KOD_PRO
    // of the subject.
    EXPECT_EQ(sub2, QStringLiteral("00004567, 1, Dlouhá 5, Brno, 60200"));

    // A firm without IČO and without contacts: the OK counts as Storno. Neither the missing
    // IČO nor the seat's establishment code "0" shows as a number.
    TfrmSubK::OnExecModal = [&](TfrmSubK& f) {
        sub2 = f.labSub2->text();
        f.btnOk->click();
        return f.result();
    };
    EXPECT_FALSE(TfrmSubK::LovSubKontakt(&db(), 8, 0, k));
    EXPECT_EQ(sub2, QStringLiteral("Jihlava"));

    // A natural person: the name with titles and the birth number.
    EXPECT_FALSE(TfrmSubK::LovSubKontakt(&db(), 9, 0, k));
    EXPECT_EQ(sub2, QStringLiteral("Tábor, 700101/1234"));
}

// Subjects 7 and 8 carry the same reporter and 9 an empty one. The bulk copy creates the contact
// for 7 and then finds it again when it reaches 8, hence one copied contact and one row in the
// table.
TEST_F(Kontakty, AReporterContactIsCopiedOnceAndTheSecondSubjectIsSkipped) {
    // The blanks around the name are deliberate: the row is expected with "Marie", so the copy
    // must trim.
    reporter(7, QStringLiteral(" Marie "), QStringLiteral("Veselá"), QStringLiteral("604 000 111"), QString(),
             QStringLiteral("vesela@example.cz"));
    reporter(8, QStringLiteral("Marie"), QStringLiteral("Veselá"), QStringLiteral("604 000 111"), QString(),
             QStringLiteral("vesela@example.cz"));
    reporter(9, QString(), QString(), QString(), QString(), QString());
    // Subject 9 has only the phone prefix filled, and a prefix alone does not make a contact.
    EXPECT_FALSE(TfrmSubK::p_KopieKontaktuSubjektu(9));  // nothing to copy

    odpoved = RIdiro::IDYES;
    vSeznamu([&](TfrmSubK& f) { f.aKopieKontaktuHrom->trigger(); });
    ASSERT_FALSE(boxes.isEmpty());
    // The confirming question comes before this text, so the last box is compared.
    EXPECT_EQ(boxes.last(), QStringLiteral("Kopie kontaktů byla dokončena.\r\nZkopírovaných kontaktů: 1"));
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from SUB_KON where PRIJMENI = 'Veselá'")), QStringLiteral("1"));
    // The phone is the prefix, a blank and the number; the empty fax is stored as NULL, not as an
    // empty text.
    EXPECT_EQ(hodnota(QStringLiteral("select ID_SUB || '|' || JMENO || '|' || TEL1 || '|' || coalesce(FAX, '<null>') "
                                     "|| '|' || ZMENIL from SUB_KON where PRIJMENI = 'Veselá'")),
              QStringLiteral("7|Marie|+420 604 000 111|<null>|NOVAK"));

    // Copied again: found and skipped.
    EXPECT_FALSE(TfrmSubK::p_KopieKontaktuSubjektu(7));
    // Three rows are the two of the fixture and the one copied contact; a repeated copy adds none.
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from SUB_KON")), QStringLiteral("3"));
}

TEST_F(Kontakty, TheBulkCopyEndsOnNoAndReportsACancel) {
    reporter(7, QStringLiteral("Marie"), QStringLiteral("Veselá"), QString(), QString(), QString());
    odpoved = RIdiro::IDNO;
    vSeznamu([&](TfrmSubK& f) { f.aKopieKontaktuHrom->trigger(); });
    // Exactly one box means that No stops the run at the question, with no closing report.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Tato funkce vytvoří kontakty")));
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from SUB_KON")), QStringLiteral("2"));
}

namespace {

// Types into a data-aware edit as the user would: into the edit, then after what it
// holds (a loaded value shows its start, the cursor before it).
void napis(TADBEdit* pEdit, const QString& pText) {
    pEdit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(pEdit, Qt::Key_End);
    for (const QChar c : pText) QTest::sendKeyEvent(QTest::Click, pEdit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

TEST_F(Kontakty, ANewContactIsSavedWithItsRolesAndAuditColumns) {
    QString chyba;
    TfrmSubKU::OnExecModal = [&](TfrmSubKU& f) {
        // The first OK must be refused: the surname is still empty, so the form reports it and
        // stays open. The failure is kept in chyba and checked after the form is gone.
        f.btnOk->click();  // no surname yet
        if (!f.isVisible()) chyba = QStringLiteral("closed without a surname");
        napis(f.edtPrijmeni, QStringLiteral("Horák"));
        // A plus is accepted only at the start of a phone: typing "+420 1+2" leaves "+420 12".
        napis(f.edtTel1, QStringLiteral("+420 1+2"));
        f.chkOsoPov->setChecked(true);
        f.btnOk->click();
        return f.result();
    };
    vSeznamu([&](TfrmSubK& f) { f.aIns->trigger(); });
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    ASSERT_FALSE(boxes.isEmpty());
    // The first box is the surname warning raised by the first click on OK.
    EXPECT_EQ(boxes.first(), QStringLiteral("Zadejte příjmení."));
    // Key 101 follows the generator's 100. The three role columns are joined as 001 because only
    // chkOsoPov was checked; the untouched boxes are stored as 0, while the first name left empty
    // is stored as NULL.
    EXPECT_EQ(hodnota(QStringLiteral("select ID_KON || '|' || ID_SUB || '|' || TEL1 || '|' || OSOODP || OSOOSV || "
                                     "OSOPOV || '|' || ZMENIL || '|' || coalesce(JMENO, '<null>') from SUB_KON "
                                     "where PRIJMENI = 'Horák'")),
              QStringLiteral("101|7|+420 12|001|NOVAK|<null>"));
}

// The generator at 2 hands out key 3, which belongs to an existing contact. The repair takes the
// highest key, 5, saves the new row under 6 and sets the generator to 7.
TEST_F(Kontakty, ACollidingKeyIsRepairedToTheNextAfterTheMaximum) {
    exec(QStringLiteral("SET GENERATOR GEN_SUB_KON TO 2"));  // the next key, 3, is taken
    db().defaultTransaction()->commitRetaining();
    TfrmSubKU::OnExecModal = [&](TfrmSubKU& f) {
        napis(f.edtPrijmeni, QStringLiteral("Kolize"));
        f.btnOk->click();
        return f.result();
    };
    vSeznamu([&](TfrmSubK& f) { f.aIns->trigger(); });
    EXPECT_EQ(hodnota(QStringLiteral("select ID_KON from SUB_KON where PRIJMENI = 'Kolize'")), QStringLiteral("6"));
    // gen_id with a step of 0 reads the generator without moving it.
    EXPECT_EQ(hodnota(QStringLiteral("select gen_id(GEN_SUB_KON, 0) from RDB$DATABASE")), QStringLiteral("7"));
    // Contact 3 must still be the old one, so the collision has neither overwritten nor replaced
    // it.
    EXPECT_EQ(hodnota(QStringLiteral("select PRIJMENI from SUB_KON where ID_KON = 3")), QStringLiteral("Dvořák"));
}

// Walks through one edit of contact 5: phone filter, both look-ups and the question on closing.
// The look-up forms are replaced by handlers in DA_LovForms, keyed by form name, which return a
// fixed row as if the user had picked it.
TEST_F(Kontakty, TheEditFormFiltersPhonesOpensLookUpsAndAsksOnClose) {
    int pscLov = 0;
    DAdbtlm::DA_LovForms()[QStringLiteral("TfrmPscL")] = [&](const DAdbtlm::TDALovRequest&, DAdbtlm::TDALovResult& r) {
        ++pscLov;
        r.Row = {{QStringLiteral("PSC"), QStringLiteral("39001")}, {QStringLiteral("OBEC"), QStringLiteral("Tábor")}};
        return true;
    };
    // The row offers a street too, so the test can show that it is not taken over when a street is
    // already filled.
    DAdbtlm::DA_LovForms()[QStringLiteral("TfrmUiAdrL")] = [&](const DAdbtlm::TDALovRequest&, DAdbtlm::TDALovResult& r) {
        r.Row = {{QStringLiteral("PSC"), QStringLiteral("11000")},
                 {QStringLiteral("OBEC"), QStringLiteral("Praha")},
                 {QStringLiteral("ULICE"), QStringLiteral("Národní")}};
        return true;
    };
    QString tel, pscPoLovu, obec, psc, ulice;
    int pscPoEnteru = 0;
    bool otevrenoPoStornu = false, zavrenoPoNe = false;
    TfrmSubKU::OnExecModal = [&](TfrmSubKU& f) {
        // Typed "12+3" becomes "123", as the plus is not at the start. The paste of "+9" goes in
        // whole, giving "123+9", so the filter acts on typed characters and not on pasted text.
        napis(f.edtTel2, QStringLiteral("12+3"));
        QApplication::clipboard()->setText(QStringLiteral("+9"));
        QTest::keyClick(f.edtTel2, Qt::Key_V, Qt::ControlModifier);
        tel = f.edtTel2->text();
        // Enter in the empty postcode opens its look-up, in a filled one it moves on.
        f.edtPsc->setFocus();
        QTest::keyClick(f.edtPsc, Qt::Key_Return);
        pscPoLovu = f.edtPsc->text();
        // The postcode now holds 39001 from the first look-up, so this Enter must not open another
        // and pscLov stays at 1.
        f.edtPsc->setFocus();
        QTest::keyClick(f.edtPsc, Qt::Key_Return);
        pscPoEnteru = pscLov;
        // A municipality chosen while the street is filled keeps the street.
        napis(f.edtUlice, QStringLiteral("Krátká 3"));
        // The address look-up replaces the postcode 39001 by 11000 and fills the municipality, but
        // leaves the street just typed.
        f.btnObec1->click();
        obec = f.edtObec->text();
        psc = f.edtPsc->text();
        ulice = f.edtUlice->text();
        // The close box after a change asks; Storno keeps the form, No drops the changes.
        odpoved = RIdiro::IDCANCEL;
        // reject stands for the close box. With Storno as the answer the form must remain visible,
        // so the same form can be closed a second time with No.
        f.reject();
        otevrenoPoStornu = f.isVisible();
        odpoved = RIdiro::IDNO;
        f.reject();
        zavrenoPoNe = !f.isVisible();
        return f.result();
    };
    vSeznamu([&](TfrmSubK& f) {
        EXPECT_TRUE(f.setSubK()->locate(QStringLiteral("ID_KON"), 5));
        f.aUpd->trigger();
    });
    EXPECT_EQ(tel, QStringLiteral("123+9"));
    EXPECT_EQ(pscPoLovu, QStringLiteral("39001"));
    EXPECT_EQ(pscPoEnteru, 1);
    EXPECT_EQ(obec, QStringLiteral("Praha"));
    EXPECT_EQ(psc, QStringLiteral("11000"));
    EXPECT_EQ(ulice, QStringLiteral("Krátká 3"));
    EXPECT_TRUE(otevrenoPoStornu);
    EXPECT_TRUE(zavrenoPoNe);
    // Two questions, one for each reject: the cancelled close has not used up the unsaved changes.
    EXPECT_EQ(boxes.count(QStringLiteral("Přejete si uložit změny?")), 2);
    // Both columns are still NULL in the table, so nothing typed or looked up was saved after No.
    EXPECT_EQ(hodnota(QStringLiteral("select coalesce(OBEC, '<null>') || coalesce(TEL2, '<null>') from SUB_KON "
                                     "where ID_KON = 5")),
              QStringLiteral("<null><null>"));
}

// Follows one box through three stages: shown and ticked, suppressed by the stored choice, and
// suppressed for reasons that have nothing to do with a choice. ukazano counts the runs of the
// modal hook, so an unchanged count proves that no box appeared.
TEST_F(Kontakty, TheInformationBoxRemembersItsChoice) {
    int ukazano = 0;
    TfrmDAInfo::OnExecModal = [&](TfrmDAInfo& f) {
        ++ukazano;
        EXPECT_EQ(f.txtText->text(), QStringLiteral("Šablony se upravují opatrně."));
        EXPECT_GE(f.height(), 16 + 106);
        f.chkDontShowMore->setChecked(true);
        f.btnOk->click();
    };
    bool zaskrtnuto = false;
    TfrmDAInfo::Show(QStringLiteral("Šablony se upravují opatrně."), zaskrtnuto, QStringLiteral("IDLSABLONY"));
    EXPECT_EQ(ukazano, 1);
    EXPECT_TRUE(zaskrtnuto);
    // Stored as true: not shown again, the caller's value stays.
    zaskrtnuto = false;
    // zaskrtnuto was reset to false before this call, and it stays false because a suppressed box
    // does not write to it.
    TfrmDAInfo::Show(QStringLiteral("Šablony se upravují opatrně."), zaskrtnuto, QStringLiteral("IDLSABLONY"));
    EXPECT_EQ(ukazano, 1);
    EXPECT_FALSE(zaskrtnuto);
    // An empty text is never shown, nor a box without a main database.
    TfrmDAInfo::Show(QStringLiteral("  "), zaskrtnuto, QStringLiteral("JINY"));
    TGeh::p_Clear();
    TfrmDAInfo::Show(QStringLiteral("Šablony se upravují opatrně."), zaskrtnuto, QStringLiteral("JINY"));
    EXPECT_EQ(ukazano, 1);
    // The box shown always gives the state of its check box.
    EXPECT_TRUE(TfrmDAInfo::Show(QStringLiteral("Šablony se upravují opatrně."), false));
    EXPECT_EQ(ukazano, 2);
}

// Saving by answering Yes on the close question must count as a change for the list, just like OK,
// although the form was left through reject.
TEST_F(Kontakty, AChangeSavedOnTheCloseQuestionRefreshesTheList) {
    TfrmSubKU::OnExecModal = [&](TfrmSubKU& f) {
        napis(f.edtJmeno, QStringLiteral("ka"));
        f.chkOsoOdp->setChecked(true);
        odpoved = RIdiro::IDYES;
        f.reject();
        return f.result();
    };
    QString vGridu;
    vSeznamu([&](TfrmSubK& f) {
        EXPECT_TRUE(f.setSubK()->locate(QStringLiteral("ID_KON"), 5));
        f.aUpd->trigger();
        // Read while the list is still open: the row must show the new values without being
        // reopened.
        vGridu = f.setSubK()->asString(QStringLiteral("JMENO")) + QLatin1Char('|') +
                 f.setSubK()->displayText(QStringLiteral("cOsoOdp"));
    });
    EXPECT_TRUE(vGridu.startsWith(QStringLiteral("Evaka|"))) << vGridu.toStdString();
    // The roles read 100: only the first box was checked in the form.
    EXPECT_EQ(hodnota(QStringLiteral("select JMENO || OSOODP || OSOOSV || OSOPOV from SUB_KON where ID_KON = 5")),
              QStringLiteral("Evaka100"));
}

TEST_F(Kontakty, TheSubjectChoiceAndDeletingAContact) {
    // Subject 20 exists only to be deleted while the list stands on it; contact 40 is the single
    // contact of subject 8, so the chosen subject shows one row and the delete hits exactly that
    // one.
    exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1) VALUES (20, 20, '0', 'Zanikne')"));
    exec(QStringLiteral("INSERT INTO SUB_KON (ID_KON, ID_SUB, PRIJMENI) VALUES (40, 8, 'Smazat')"));
    db().defaultTransaction()->commitRetaining();
    // The choice callback reads vybrat by reference, so the hook can change the answer between two
    // triggers of aSub: 8 picks that subject, 0 means that nothing was picked.
    qint64 vybrat = 8;
    int radkuPoVyberu = -1;
    bool vsePoZaniku = false;
    TfrmSubK::OnExecModal = [&](TfrmSubK& f) {
        EXPECT_TRUE(f.aSub->isVisible());
        EXPECT_FALSE(f.aTisk->isVisible());
        f.aSub->trigger();
        radkuPoVyberu = f.setSubK()->recordCount();
        odpoved = RIdiro::IDYES;
        f.aDel->trigger();
        // Chosen none while the current subject no longer exists: all contacts.
        f.fvIdSub = 20;
        exec(QStringLiteral("DELETE FROM SUBJEKT WHERE ID_SUB = 20"));
        vybrat = 0;
        f.aSub->trigger();
        vsePoZaniku = f.chkFiltr->isChecked() && f.fvIdSub == 0;
        return int(QDialog::Rejected);
    };
    TKontaktniOsoba k;
    TfrmSubK::LovSubKontakt(
        &db(), 7, 0, k, [&](qint64& pIdSub) {
            if (vybrat <= 0) return false;
            pIdSub = vybrat;
            return true;
        });
    EXPECT_EQ(radkuPoVyberu, 1);
    EXPECT_TRUE(boxes.contains(QStringLiteral("Přejete si smazat vybraný kontakt?")));
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from SUB_KON where ID_KON = 40")), QStringLiteral("0"));
    EXPECT_TRUE(vsePoZaniku);
}

// The hook catches the web address before a browser would open, and a mail program path that does
// not exist makes the mail button end in a message. Contact 3 has a first e-mail but no second one
// and no web address, which gives the empty cases.
TEST_F(Kontakty, TheWebAndMailButtonsHandTheAddressOn) {
    QStringList otevreno;
    DAinet::DA_ShellOpenHook = [&otevreno](const QUrl& u) {
        otevreno << u.toString();
        return true;
    };
    // DA_MailProgram and the hook are global and TearDown does not reset them, so the test
    // restores both itself.
    const QString program = DAinet::DA_MailProgram;
    DAinet::DA_MailProgram = QStringLiteral("/nonexistent/mail-program");
    TfrmSubKU::OnExecModal = [&](TfrmSubKU& f) {
        f.btnWeb->click();  // empty: nothing
        napis(f.edtWeb, QStringLiteral("https://www.example.cz"));
        f.btnWeb->click();
        f.btnMail2->click();  // empty: nothing
        f.btnMail1->click();  // the mail program is asked for
        // The hook returns without closing the form through reject, so the typed web address
        // raises no question about saving and boxes holds only the mail message.
        return 0;
    };
    vSeznamu([&](TfrmSubK& f) {
        EXPECT_TRUE(f.setSubK()->locate(QStringLiteral("ID_KON"), 3));
        f.aUpd->trigger();
    });
    DAinet::DA_ShellOpenHook = nullptr;
    DAinet::DA_MailProgram = program;
    EXPECT_EQ(otevreno, QStringList{QStringLiteral("https://www.example.cz")});
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Pravděpodobně není nainstalován žádný e-mailový klient.")});
}
