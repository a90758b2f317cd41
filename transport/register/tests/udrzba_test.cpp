// Service dialogs of the register: the reset or deletion of the transports announced in
// the test period of SEPNO, the internal number and the stored cancellation reasons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "RIdiro.h"
#include "RegistrTest.h"
#include "TestDatabase.h"
#include "fDAStornoInfo.h"
#include "fDAUpravaIntCisla.h"
#include "fDAVudadSpusteniInfo.h"
#include "uDAVudadParams.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"

namespace {

// ELP_STAV holds the index that VurevIndex gives for a state, so the tests compare the column with
// these two values and not with literal numbers.
const int kOhlaseno = TVudadStav::VurevIndex(TStavVUREVTyp::szOhlaseno);
const int kNeohlaseno = TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno);

// Each test runs on its own database, and the dialogs' two ways out are replaced by members: boxes
// collects the message texts, odpoved is the answer given to them, zalohy counts the backups asked
// for and zalohaVysledek is what such a backup returns. The defaults answer yes and report 1, so a
// test changes a member only to leave the normal path.
class SpusteniSepno : public ::testing::Test {
  protected:
    SpusteniSepno() : t(fixtures::productDbScript()) {}
    void SetUp() override { prihlasit(QStringLiteral("NOVAK")); }
    // May be called again inside a test to go on as another user. A dialog built earlier keeps the
    // state it got under the previous login, so the tests build a new one after the change.
    void prihlasit(const QString& pLogin) {
        login = pLogin;
        spustProgram(QStringLiteral("VARG"), &t.db(), login);
        registr_test::chytejBoxy(boxes, [this] { return odpoved; });
        TfrmDAVudadSpusteniInfo::Zaloha = [this](db::Database*) {
            ++zalohy;
            return zalohaVysledek;
        };
    }
    void TearDown() override {
        // Both hooks are static and outlive the fixture, while the lambdas set in prihlasit hold
        // its this pointer. Left in place, they would reach into a destroyed object from the next
        // test that opens a box or asks for a backup.
        RIdiro::DA_MessageBoxHook = nullptr;
        TfrmDAVudadSpusteniInfo::Zaloha = nullptr;
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }
    // Inserts one transport. The announcement text also decides the state: an empty one gives
    // kNeohlaseno and NULL in both times, any other gives kOhlaseno and, because %4 stands twice
    // in the statement, a confirmation time equal to the announcement. An empty pIcol is stored as
    // NULL, not as an empty string.
    void preprava(qint64 pId, const QString& pIcol, const QString& pOhlaseni) {
        t.exec(QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_STAV, ELP_DATCAS_OHLASENI, "
                              "ELP_DATCAS_POTVRZENI) VALUES (%1, %2, %3, %4, %4)")
                   .arg(pId)
                   .arg(pIcol.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(pIcol))
                   .arg(pOhlaseni.isEmpty() ? kNeohlaseno : kOhlaseno)
                   .arg(pOhlaseni.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(pOhlaseni)));
    }
    // The check lets a test call this without knowing whether a transaction is open.
    void commit() {
        if (t.transaction().active()) t.transaction().commit();
    }
    QString hodnota(const QString& sql) { return t.scalar(sql); }
    qint64 pocet(const QString& sql) { return t.scalar(sql).toLongLong(); }

    db::testing::TestDatabase t;
    QString login;
    QStringList boxes;
    int odpoved = RIdiro::IDYES;
    int zalohy = 0;
    // With 1 the operation goes on, with -1 it stops with a message and leaves the data alone.
    int zalohaVysledek = 1;
};

// The start is 2 May 2018. Texts saying "před" name that day itself, while the one saying "do"
// includes its date and so has to name 01.05.2018.
TEST_F(SpusteniSepno, TextsNameTheStartAndTheDayBefore) {
    TfrmDAVudadSpusteniInfo f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Zahájení ostrého provozu SEPNO"));
    EXPECT_EQ(f.FDatumSpusteni, QDate(2018, 5, 2));
    EXPECT_TRUE(f.lblInfo1->text().startsWith(QStringLiteral("Od 02.05.2018 zahajuje MŽP")));
    EXPECT_EQ(f.lblInfo2->text(),
              QStringLiteral("POZOR! Všechny VUREV ohlášené do SEPNO před 02.05.2018 budou trvale vymazány."));
    EXPECT_EQ(f.lblInfo4->text(), QStringLiteral("Všechny lokální záznamy VUREV ohlášené do SEPNO před 02.05.2018:"));
    EXPECT_TRUE(f.lblGenerovani->text().contains(QStringLiteral("s datem zahájení přepravy do 01.05.2018, bude")));
    EXPECT_FALSE(f.btnSmaz->isEnabled());  // no administrator
    prihlasit(QStringLiteral("ADMIN"));
    TfrmDAVudadSpusteniInfo g;
    EXPECT_TRUE(g.btnSmaz->isEnabled());
}

// Checks the border to the minute: transport 1, announced at 00:00 on the day of the start, keeps
// its number and state, and transport 2, announced at 23:59 the evening before, is reset. The
// reset keeps the row and empties its ICOL and both times.
TEST_F(SpusteniSepno, ResetTouchesOnlyTransportsAnnouncedBeforeTheStart) {
    preprava(1, QStringLiteral("ICOL-1"), QStringLiteral("2018-05-02 00:00:00"));
    preprava(2, QStringLiteral("ICOL-2"), QStringLiteral("2018-05-01 23:59:00"));
    preprava(3, QString(), QString());
    commit();
    TfrmDAVudadSpusteniInfo f;
    f.btnNastavitClick();
    EXPECT_TRUE(f.FResult);
    EXPECT_EQ(zalohy, 1);
    // Comparing the whole list also proves that a successful backup shows no box of its own.
    EXPECT_EQ(boxes, QStringList({QStringLiteral("Opravdu provést vybranou akci?"),
                                  QStringLiteral("Operace byla dokončena.")}));
    EXPECT_EQ(hodnota(QStringLiteral("select ELP_ICOL from ELP_PREPRAVA where ELP_ID = 1")), QStringLiteral("ICOL-1"));
    EXPECT_EQ(pocet(QStringLiteral("select ELP_STAV from ELP_PREPRAVA where ELP_ID = 1")), kOhlaseno);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_ID = 2 and ELP_ICOL is null and "
                                   "ELP_DATCAS_OHLASENI is null and ELP_DATCAS_POTVRZENI is null")),
              1);
    EXPECT_EQ(pocet(QStringLiteral("select ELP_STAV from ELP_PREPRAVA where ELP_ID = 2")), kNeohlaseno);
}

// Pins the order question, backup, change. After a no the backup is not even tried, so zalohy
// stays 0; after a yes with a failing backup each of the two operations tries once, which gives 2,
// and stops.
TEST_F(SpusteniSepno, NoAnswerOrFailedBackupChangesNothing) {
    preprava(2, QStringLiteral("ICOL-2"), QStringLiteral("2018-04-01 10:00:00"));
    commit();
    prihlasit(QStringLiteral("ADMIN"));
    {
        odpoved = RIdiro::IDNO;
        TfrmDAVudadSpusteniInfo f;
        f.btnNastavitClick();
        f.btnSmazClick();
        EXPECT_FALSE(f.FResult);
        EXPECT_EQ(zalohy, 0);
    }
    {
        odpoved = RIdiro::IDYES;
        zalohaVysledek = -1;
        boxes.clear();
        TfrmDAVudadSpusteniInfo f;
        f.btnNastavitClick();
        f.btnSmazClick();
        EXPECT_FALSE(f.FResult);
        EXPECT_EQ(zalohy, 2);
        EXPECT_EQ(boxes.count(QStringLiteral("Záloha databáze nebyla provedena, v operaci nelze pokračovat.")), 2);
    }
    // The number would be gone after a reset and the row after a deletion, so this one value rules
    // out both.
    EXPECT_EQ(hodnota(QStringLiteral("select ELP_ICOL from ELP_PREPRAVA where ELP_ID = 2")), QStringLiteral("ICOL-2"));
}

// Of five transports, 1 is announced on the day of the start and stays, 2 and 3 go with everything
// linked to them, and 4 and 5 are old enough to go but are held by a foreign key. One transport
// that cannot be deleted must not stop the others.
TEST_F(SpusteniSepno, DeletionTakesLinkedRecordsWarnsOnceAndNamesWhatStayed) {
    prihlasit(QStringLiteral("ADMIN"));
    preprava(1, QStringLiteral("ICOL-1"), QStringLiteral("2018-05-02 08:00:00"));  // on the start: kept
    preprava(2, QStringLiteral("ICOL-2"), QStringLiteral("2018-04-01 10:00:00"));
    preprava(3, QStringLiteral("ICOL-3"), QStringLiteral("2018-04-02 10:00:00"));
    preprava(4, QStringLiteral("ICOL-4"), QStringLiteral("2018-04-03 10:00:00"));
    preprava(5, QString(), QStringLiteral("2018-04-04 10:00:00"));
    // ZMENA points to a transport through two columns, so record 20 uses VUDAD_ID and record 21
    // VUDAD_ID_NAKLADKA. Record 22 belongs to the kept transport 1. ELP_ODPADY hangs on
    // ELP_NAKLADKA, which makes a chain of two levels below transport 3.
    t.exec(QStringList{
        QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, VUDAD_ID) VALUES (10, 2)"),
        QStringLiteral("INSERT INTO ZMENA (ID_ZMENA, VUDAD_ID) VALUES (20, 2)"),
        QStringLiteral("INSERT INTO ZMENA (ID_ZMENA, VUDAD_ID_NAKLADKA) VALUES (21, 3)"),
        QStringLiteral("INSERT INTO ZMENA (ID_ZMENA, VUDAD_ID) VALUES (22, 1)"),
        QStringLiteral("INSERT INTO ELP_NAKLADKA (ELN_ID, ELN_ID_PREPRAVA) VALUES (30, 3)"),
        QStringLiteral("INSERT INTO ELP_ODPADY (ELO_ID, ELO_NAKLADKA) VALUES (31, 30)"),
        // Another program's record the deletion does not know holds transport 4 and
        // then 5 (whose batch must stay with it).
        QStringLiteral("CREATE TABLE CIZI_VAZBA (ID BIGINT NOT NULL PRIMARY KEY, "
                       "ELP_ID BIGINT REFERENCES ELP_PREPRAVA (ELP_ID))"),
    });
    // The reference has no delete rule, so the database refuses to delete transports 4 and 5.
    // Batch 11 shows that the linked records of a refused transport are not lost on the way.
    t.exec(QStringList{QStringLiteral("INSERT INTO CIZI_VAZBA (ID, ELP_ID) VALUES (1, 4)"),
                       QStringLiteral("INSERT INTO CIZI_VAZBA (ID, ELP_ID) VALUES (2, 5)"),
                       QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, VUDAD_ID) VALUES (11, 5)")});
    commit();
    TfrmDAVudadSpusteniInfo f;
    f.btnSmazClick();
    EXPECT_TRUE(f.FResult);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_PREPRAVA")), 3);
    // The total alone could be right with the wrong rows left; this names the three that must
    // remain.
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_ID in (1, 4, 5)")), 3);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ODPEVI")), 1);  // transport 5's batch stayed
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ODPEVI where VUDAD_ID = 5")), 1);
    // The one left is record 22 of transport 1.
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ZMENA")), 1);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_NAKLADKA")), 0);
    const QString varovani = QStringLiteral(
        "Na některé záznamy VUREV jsou navázány vygenerované dávky odpadů nebo skladových pohybů.\r\nTyto záznamy "
        "budou také smazány.");
    // An assertion, because the indexes below would run past the end of a shorter list. The three
    // boxes are the question, a single warning although transports 2, 3 and 5 all have linked
    // records, and the closing message.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[1], varovani);
    // A kept transport is listed by its ICOL and ID, or by the ID alone where it has no ICOL, as
    // with 5. The operation still counts as done, so FResult is true.
    EXPECT_EQ(boxes[2], QStringLiteral("Operace byla dokončena.\r\n\r\nNepodařilo se smazat 2 záznamy VUREV:\r\n"
                                       "IČOL: ICOL-4 (ID: 4)\r\nID: 5"));
    EXPECT_EQ(f.FNesmazane.size(), 2);
}

// These dialogs get all they show through the constructor, so the fixture sets up neither a
// database nor a login.
class StornoInfo : public ::testing::Test {};

// The text splits at semicolons into seven parts. The blank second one is dropped, " šestý " loses
// its spaces, and of the six that remain the last, "sedmý", no longer fits.
TEST_F(StornoInfo, ReasonsOneLineEachAtMostFive) {
    TfrmDAStornoInfo f(false, QStringLiteral("první; ;třetí;čtvrtý;pátý; šestý ;sedmý"), QStringLiteral("komentář"),
                       false);
    QStringList radky;
    // The dialog is never shown, so isVisible() would be false for every label; isHidden() tells
    // which ones were hidden on purpose.
    for (QLabel* l : f.lblDuvod)
        if (!l->isHidden()) radky << l->text();
    EXPECT_EQ(radky, QStringList({"- první", "- třetí", "- čtvrtý", "- pátý", "- šestý"}));
    EXPECT_EQ(f.memKomentar->toPlainText(), QStringLiteral("komentář"));
    EXPECT_TRUE(f.memKomentar->isReadOnly());
}

// Cancellation wins when both flags are set, and with neither the wording is that of a storno. The
// empty reason text must leave every reason label hidden.
TEST_F(StornoInfo, CaptionsByKind) {
    struct {
        bool nahrada, zruseni;
        const char* okno;
        const char* skupina;
    } const pripady[] = {
        {false, true, "Důvod zrušení přepravy NO", "Důvod zrušení"},
        {true, true, "Důvod zrušení přepravy NO", "Důvod zrušení"},
        {true, false, "Důvod náhrady přepravy NO", "Důvod náhrady"},
        {false, false, "Důvod storna přepravy NO", "Důvod storna"},
    };
    for (const auto& p : pripady) {
        TfrmDAStornoInfo f(p.nahrada, QString(), QString(), p.zruseni);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(p.okno));
        EXPECT_EQ(f.grpDuvod->title(), QString::fromUtf8(p.skupina));
        for (QLabel* l : f.lblDuvod) EXPECT_TRUE(l->isHidden());
    }
}

// Opens the dialog three times on transport 7: cancelled, filled by the button and confirmed, and
// confirmed by key with a number typed by hand.
TEST_F(SpusteniSepno, InternalNumberShownFilledAndStored) {
    preprava(7, QString(), QString());
    t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_INTERNI_CISLO = 'AB000041' WHERE ELP_ID = 7"));
    commit();
    TVudadParams params(&t.db());
    // The global points to a local object, so it is set back to null before the test ends; the
    // third dialog already runs without it.
    gVudadParams = &params;
    {
        TfrmDAUpravaInternihoCisla f(7, &t.db());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Úprava interního čísla"));
        EXPECT_EQ(f.edtInterniCislo->text(), QStringLiteral("AB000041"));
        EXPECT_EQ(f.edtInterniCislo->maxLength(), 16);
        EXPECT_TRUE(f.btnDosadit->isHidden());
        f.reject();
    }
    EXPECT_EQ(hodnota(QStringLiteral("select ELP_INTERNI_CISLO from ELP_PREPRAVA where ELP_ID = 7")),
              QStringLiteral("AB000041"));
    // Switching the setting on brings out the button that was hidden in the first dialog. With the
    // prefix AB and AB000041 stored, it offers AB000042, with the prefix and the leading zeros
    // kept.
    params.DosazovaniInterniCislo.setValue(true);
    params.DosazovaniInterniCisloPrefix.setValue(QStringLiteral("AB"));
    {
        TfrmDAUpravaInternihoCisla f(7, &t.db());
        EXPECT_FALSE(f.btnDosadit->isHidden());
        f.btnDosadit->click();
        EXPECT_EQ(f.edtInterniCislo->text(), QStringLiteral("AB000042"));
        f.btnOK->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    gVudadParams = nullptr;
    // Ends a transaction that may still be open before the stored number is read back.
    if (t.transaction().active()) t.transaction().commit();
    EXPECT_EQ(hodnota(QStringLiteral("select ELP_INTERNI_CISLO from ELP_PREPRAVA where ELP_ID = 7")),
              QStringLiteral("AB000042"));
    // F12 is the OK button.
    {
        TfrmDAUpravaInternihoCisla f(7, &t.db());
        f.edtInterniCislo->setText(QStringLiteral("AB000050"));
        // The event goes straight to the dialog, which is never shown, so the test does not depend
        // on keyboard focus.
        QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        QApplication::sendEvent(&f, &f12);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    if (t.transaction().active()) t.transaction().commit();
    EXPECT_EQ(hodnota(QStringLiteral("select ELP_INTERNI_CISLO from ELP_PREPRAVA where ELP_ID = 7")),
              QStringLiteral("AB000050"));
}

}  // namespace
