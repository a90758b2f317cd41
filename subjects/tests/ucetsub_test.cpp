// The bank accounts of a subject: the list, the edit form and the card's account pick.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "AEdit.h"
#include "ActionGuard.h"
#include "DAguard.h"
#include "Db.h"
#include "SubjektKartaTestUtil.h"
#include "fCisUcetSubL.h"
#include "fCisUcetSubU.h"

using subtest::Boxes;
using subtest::karta;

namespace {

// The product database with a firm (1) holding two accounts, the first its default one,
// a contract using the first account and a billing profile using it too.
struct Ucty {
    // The database lives as long as the fixture, and each test declares its lists and forms after
    // it, so they are destroyed first and never outlive the connection they read.
    subtest::Db d;
    Ucty() {
        d.firma(1, 12345679, QStringLiteral("0"));
        d.firma(2, 87654321, QStringLiteral("0"));
        // Subject 1 ends up with three accounts (19-2000145399, 123457, 2000) and subject 2 with
        // one (1000). The tests count on these rows: 3 for subject 1, 1 for subject 2 and 4
        // without a condition. The contract has ID_SUB 2 and ID_SUBP 1, so it ties both firms to
        // one account.
        d.t.exec(QStringLiteral(
            "UPDATE BANKA SET SWIFT = 'GIBACZPX' WHERE KOD_BAN = '0800';"
            "INSERT INTO BANKA (KOD_BAN, NAZEV, SWIFT) VALUES ('0100', 'Komerční banka', 'KOMBCZPP');"
            "INSERT INTO SUB_UCET (ID_SUB, KOD_BAN, UCET, IBAN, NAZBAN) VALUES (1, '0800', '19-2000145399', "
            "'CZ65 0800 0000 1920 0014 5399', 'Česká spořitelna');"
            "INSERT INTO SUB_UCET (ID_SUB, KOD_BAN, UCET, NAZBAN) VALUES (1, '0100', '123457', 'Komerční banka');"
            "INSERT INTO SUB_UCET (ID_SUB, KOD_BAN, UCET, NAZBAN) VALUES (1, '0100', '2000', 'Komerční banka');"
            "INSERT INTO SUB_UCET (ID_SUB, KOD_BAN, UCET, NAZBAN) VALUES (2, '0100', '1000', 'Komerční banka');"
            "UPDATE SUBJEKT SET UCET = '19-2000145399', KOD_BAN = '0800' WHERE ID_SUB = 1;"
            "INSERT INTO SMLOUVA (ID_SUB, ID_SUBP, CIS_SML, UCET, KOD_BAN) VALUES (2, 1, 'S-2024-7', '19-2000145399', "
            "'0800');"
            "INSERT INTO SUB_FAK_PROFIL (ID_PROFIL, ID_SUB, POPIS) VALUES (1, 1, 'Měsíční fakturace');"
            "INSERT INTO SUB_FAK_PARAMS (ID_PROFIL, NAME, HODNOTA) VALUES (1, 'UCET', '19-2000145399');"
            "INSERT INTO SUB_FAK_PARAMS (ID_PROFIL, NAME, HODNOTA) VALUES (1, 'KOD_BAN', '0800')"));
    }
    ~Ucty() {
        // The hooks are static and the tests' lambdas capture locals by reference. Clearing them
        // here keeps a later test from calling a lambda whose variables are gone.
        TfrmCisUcetSubL::OnExecModal = nullptr;
        TfrmCisUcetSubU::OnExecModal = nullptr;
    }
    // A list of the subject's accounts as the card opens it.
    std::unique_ptr<TfrmCisUcetSubL> seznam(qint64 pIdSub, const QString& pWhere = QStringLiteral("ID_SUB=:ID_SUB")) {
        auto f = std::make_unique<TfrmCisUcetSubL>();
        f->fvIdSub = pIdSub;
        f->p_NastavDatabazi(&d.db());
        // UCET is text, so the order is by character: '123457', '19-2000145399', '2000'. An empty
        // pWhere drops the whole "where", not just the condition.
        f->setUcty->setSelectSql(QStringLiteral("select * from SUB_UCET %1 order by UCET")
                                     .arg(pWhere.isEmpty() ? QString() : QStringLiteral("where ") + pWhere));
        f->p_Refresh(QString(), QString(), QString());
        return f;
    }
};

TEST(UctySubjektu, PickReturnsTheChosenAccountOnOk) {
    Boxes b;
    Ucty u;
    QStringList zobrazene;
    // The hook stands in for the user at the modal list: it moves the cursor and returns the
    // dialog result, and the pick takes its values from the row the cursor is left on.
    TfrmCisUcetSubL::OnExecModal = [&](TfrmCisUcetSubL& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Číselník účtů"));
        EXPECT_EQ(f.setUcty->asString(QStringLiteral("UCET")), QStringLiteral("2000")) << "positioned on the given one";
        EXPECT_FALSE(f.aCopy->isVisible());
        EXPECT_FALSE(f.aCopy->isEnabled());
        // The walk leaves the cursor at the end of the data set, so the locate after it is what
        // chooses the account.
        for (f.setUcty->first(); !f.setUcty->eof(); f.setUcty->next()) zobrazene << f.setUcty->asString(QStringLiteral("UCET"));
        f.setUcty->locate(QStringLiteral("UCET"), QStringLiteral("19-2000145399"));
        return int(QDialog::Accepted);
    };
    QString ucet = QStringLiteral("2000"), kod = QStringLiteral("0100"), iban;
    // ucet and kod go in as the starting position (2000/0100) and come back, together with iban,
    // as the chosen account.
    EXPECT_EQ(DA_VyberUcetSubjektu(&u.d.db(), ucet, kod, 1, iban, QStringLiteral("ID_SUB=:ID_SUB"), QString()),
              int(QDialog::Accepted));
    EXPECT_EQ(zobrazene, (QStringList{QStringLiteral("123457"), QStringLiteral("19-2000145399"), QStringLiteral("2000")}));
    EXPECT_EQ(ucet, QStringLiteral("19-2000145399"));
    EXPECT_EQ(kod, QStringLiteral("0800"));
    EXPECT_EQ(iban, QStringLiteral("CZ65 0800 0000 1920 0014 5399"));

    // Cancel leaves the values; an empty condition lists every subject's accounts.
    int pocet = 0;
    TfrmCisUcetSubL::OnExecModal = [&](TfrmCisUcetSubL& f) {
        pocet = f.setUcty->recordCount();
        return int(QDialog::Rejected);
    };
    // Without a condition the list is not bound to subject 1: its three accounts and the one of
    // subject 2 make 4. The account from the first pick must survive the Cancel.
    EXPECT_EQ(DA_VyberUcetSubjektu(&u.d.db(), ucet, kod, 1, iban, QString(), QString()), int(QDialog::Rejected));
    EXPECT_EQ(pocet, 4);
    EXPECT_EQ(ucet, QStringLiteral("19-2000145399"));
}

// The list's refresh (its button) opens its data set: a database error there ends in the error
// box, and the list stays usable: the next refresh lists the accounts again.
TEST(UctySubjektu, RefreshWhoseDataSetFailsShowsTheErrorBoxAndTheListRunsOn) {
    Boxes b;
    Ucty u;
    DAguard::DA_InstallGuard();
    auto f = u.seznam(1);
    ASSERT_EQ(f->setUcty->recordCount(), 3);
    f->show();
    // The refresh is started by a real mouse click on the tool button, so the window has to be on
    // screen first. This way the action runs by the path a user takes, with its guard around it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    auto* lista = f->findChild<QToolBar*>();
    ASSERT_NE(lista, nullptr);
    QWidget* obnovit = lista->widgetForAction(f->aRefr);
    ASSERT_NE(obnovit, nullptr);
    f->setUcty->close();
    // The column does not exist, so the statement is refused by the database when the refresh
    // opens it, not when the text is set here.
    f->setUcty->setSelectSql(QStringLiteral("select * from SUB_UCET where NEEXISTUJICI_SLOUPEC = :ID_SUB"));
    QTest::mouseClick(obnovit, Qt::LeftButton);
    ASSERT_EQ(b.texts.size(), 1);
    // Only the beginning is compared, because the rest of the box is the database's own message.
    // The size check below makes sure that something follows the heading.
    EXPECT_TRUE(b.texts[0].startsWith(QStringLiteral("Akce „Obnovit seznam“ byla přerušena!\r\n\r\n")))
        << b.texts[0].toStdString();
    EXPECT_GT(b.texts[0].size(), QStringLiteral("Akce „Obnovit seznam“ byla přerušena!\r\n\r\n").size());
    // With a valid statement back in place the same button must work again. The number of boxes
    // staying at 1 shows that the second click raised no error.
    f->setUcty->setSelectSql(QStringLiteral("select * from SUB_UCET where ID_SUB = :ID_SUB order by UCET"));
    QTest::mouseClick(obnovit, Qt::LeftButton);
    EXPECT_EQ(b.texts.size(), 1);
    ASSERT_TRUE(f->setUcty->active());
    EXPECT_EQ(f->setUcty->recordCount(), 3);
    // Leaves no failure handler set for the tests that run after this one in the same process.
    guard::setFailureHandler(nullptr);
}

TEST(UctySubjektu, NewAccountIsStoredWithTheBankName) {
    Boxes b;
    Ucty u;
    auto l = u.seznam(2);
    // The hook fills in the form as a user would. fvAkce 0 is a new account, 1 (used by the tests
    // below) a change of the current one.
    TfrmCisUcetSubU::OnExecModal = [&](TfrmCisUcetSubU& f) {
        EXPECT_EQ(f.fvAkce, 0);
        f.edtUcet->setText(QStringLiteral("19-2000145399"));
        f.edtBanka->setText(QStringLiteral("0800"));
        f.p_NactiBanku();
        EXPECT_EQ(f.edtBankaNazev->text(), QStringLiteral("Česká spořitelna"));
        EXPECT_EQ(f.edtBankaSwift->text(), QStringLiteral("GIBACZPX"));
        f.btnIbanClick();
        // After CZ and the check digits 65 come the bank 0800, the prefix 19 padded to 000019 and
        // the number 2000145399, written in groups of four.
        EXPECT_EQ(f.edtIBAN->text(), QStringLiteral("CZ65 0800 0000 1920 0014 5399"));
        f.edtPoznamka->setText(QStringLiteral("provozní"));
        f.done(QDialog::Accepted);
        // Returns what the form settled on in done(), not a fixed Accepted, so a refused save
        // would reach the list as such.
        return f.result();
    };
    l->p_OtevriUcet(0);
    EXPECT_TRUE(b.texts.isEmpty()) << "a new account never asks about its use: " << b.texts.join(QLatin1Char('|')).toStdString();
    // In SQL a NULL in any part makes the whole concatenation NULL, so this one comparison also
    // proves that all five columns were filled.
    EXPECT_EQ(u.d.t.scalar(QStringLiteral("SELECT UCET || '/' || KOD_BAN || '/' || IBAN || '/' || NAZBAN || '/' || POZN "
                                          "FROM SUB_UCET WHERE ID_SUB = 2 AND KOD_BAN = '0800'")),
              QStringLiteral("19-2000145399/0800/CZ65 0800 0000 1920 0014 5399/Česká spořitelna/provozní"));
    EXPECT_EQ(l->setUcty->recordCount(), 2) << "the list was refreshed";
}

TEST(UctySubjektu, SaveChecksInOrder) {
    Ucty u;
    auto l = u.seznam(2);
    struct Pripad {
        const char* ucet;
        const char* banka;
        const char* iban;
        const char* zprava;
    };
    // Each row passes the checks of the rows above it and fails at the next one: blank account, no
    // bank code, a code not in BANKA, a prefix of 7 digits, and an IBAN whose last digit is 0
    // instead of 9.
    const Pripad pripady[] = {
        {"  ", "0800", "", "Vyplňte účet!"},
        {"1000", "", "", "Vyplňte kód banky!"},
        {"1000", "9999", "", "Neexistující kód banky!"},
        {"1234567-1000", "0800", "", "Předčíslí může mít maximálně 6 číslic!"},
        {"19-2000145399", "0800", "CZ65 0800 0000 1920 0014 5390", "IBAN není korektně zadán!"},
    };
    for (const Pripad& p : pripady) {
        // New boxes for each case, so that texts holds only the messages of this save.
        Boxes b;
        // Any question is answered No, so a check that asks instead of refusing also ends with the
        // save turned down.
        b.defaultAnswer = RIdiro::IDNO;
        TfrmCisUcetSubU f(l.get());
        f.fvIdSub = 2;
        f.fvSet = l->setUcty.get();
        f.fvAkce = 0;
        f.FormShow();
        f.edtUcet->setText(QString::fromUtf8(p.ucet));
        f.edtBanka->setText(QString::fromUtf8(p.banka));
        f.p_NactiBanku();
        f.edtIBAN->setText(QString::fromUtf8(p.iban));
        EXPECT_FALSE(f.p_Uloz()) << p.zprava;
        ASSERT_FALSE(b.texts.isEmpty()) << p.zprava;
        EXPECT_TRUE(b.texts.last().startsWith(QString::fromUtf8(p.zprava))) << b.texts.last().toStdString();
        // The forms of all rounds share the list's data set. The pending record is dropped here so
        // that the next FormShow starts from a browsing data set.
        f.fvSet->cancel();
    }
    // The one account is the fixture's own 1000/0100; none of the five attempts was stored.
    EXPECT_EQ(u.d.count(QStringLiteral("SELECT COUNT(*) FROM SUB_UCET WHERE ID_SUB = 2")), 1);
}

TEST(UctySubjektu, ChangedAccountInUseListsItsUsesAndAsks) {
    Boxes b;
    b.answer(QStringLiteral("Původní hodnota"), RIdiro::IDNO);
    Ucty u;
    auto l = u.seznam(1);
    ASSERT_TRUE(l->setUcty->locate(QStringLiteral("UCET"), QStringLiteral("19-2000145399")));
    TfrmCisUcetSubU f(l.get());
    f.fvIdSub = 1;
    f.fvSet = l->setUcty.get();
    f.fvAkce = 1;
    f.FormShow();
    // The form remembers the account as it was on opening. The question about its uses needs these
    // old values, since the edit boxes already hold the new ones by then.
    EXPECT_EQ(f.fvMemUcet, QStringLiteral("19-2000145399"));
    EXPECT_EQ(f.fvMemBanka, QStringLiteral("0800"));
    f.edtUcet->setText(QStringLiteral("0"));
    EXPECT_FALSE(f.p_Uloz()) << "No keeps the form open";
    // One line for each use set up by the fixture: the default account of the subject, the
    // contract with the other firm of its row (ID_SUB 2) in brackets, and the billing profile
    // whose UCET and KOD_BAN parameters name the account.
    EXPECT_EQ(b.find(QStringLiteral("Původní hodnota")),
              QStringLiteral("Původní hodnota 19-2000145399/0800 je použita na následujících údajích:\r\n\r\n"
                             "subjekt: Firma 1\r\nsmlouva: S-2024-7 (skl. místo: Firma 2)\r\n"
                             "fakturační profil: Měsíční fakturace\r\n\r\nChcete účet přesto uložit?"));
    b.answer(QStringLiteral("Původní hodnota"), RIdiro::IDYES);
    // The same form is saved again after the refusal, so a No must leave it with its edits and
    // able to store them.
    EXPECT_TRUE(f.p_Uloz());
    EXPECT_EQ(u.d.count(QStringLiteral("SELECT COUNT(*) FROM SUB_UCET WHERE ID_SUB = 1 AND UCET = '0'")), 1);
    EXPECT_EQ(u.d.t.scalar(QStringLiteral("SELECT UCET FROM SUBJEKT WHERE ID_SUB = 1")), QStringLiteral("19-2000145399"))
        << "the uses are not changed";
}

TEST(UctySubjektu, CloseAsksOnlyAfterAnEdit) {
    Ucty u;
    auto l = u.seznam(2);
    {
        Boxes b;
        TfrmCisUcetSubU f(l.get());
        f.fvSet = l->setUcty.get();
        f.fvAkce = 1;
        f.FormShow();
        // FormCloseQuery tells whether the form may close. Without an edit it agrees silently and
        // takes the data set out of the editing that the form began.
        EXPECT_TRUE(f.FormCloseQuery(QDialog::Rejected));
        EXPECT_TRUE(b.texts.isEmpty());
        EXPECT_EQ(l->setUcty->state(), db::DataSetState::Browse);
    }
    {
        Boxes b;
        b.answer(QStringLiteral("Přejete si uložit změny?"), RIdiro::IDCANCEL);
        TfrmCisUcetSubU f(l.get());
        f.fvSet = l->setUcty.get();
        f.fvAkce = 1;
        f.FormShow();
        // Marks the form as edited directly, without typing into a field.
        f.fvChange = true;
        // Cancel keeps the form open, while No further down lets it close and throws the edit
        // away, which returns the data set to browsing.
        EXPECT_FALSE(f.FormCloseQuery(QDialog::Rejected));
        b.answer(QStringLiteral("Přejete si uložit změny?"), RIdiro::IDNO);
        EXPECT_TRUE(f.FormCloseQuery(QDialog::Rejected));
        EXPECT_EQ(l->setUcty->state(), db::DataSetState::Browse);
    }
}

TEST(UctySubjektu, DeletingTheDefaultAccountClearsItAtTheSubject) {
    Ucty u;
    auto l = u.seznam(1);
    ASSERT_TRUE(l->setUcty->locate(QStringLiteral("UCET"), QStringLiteral("19-2000145399")));
    {
        Boxes b;
        b.answer(QStringLiteral("Opravdu si přejete vymazat účet '19-2000145399'?"), RIdiro::IDYES);
        // Yes to the deletion but No to the second question, which comes for the default account
        // only, must leave all three rows in place.
        b.answer(QStringLiteral("Mazaný účet je výchozím"), RIdiro::IDNO);
        l->aDelExecute();
        EXPECT_EQ(b.texts.size(), 2);
        EXPECT_EQ(u.d.count(QStringLiteral("SELECT COUNT(*) FROM SUB_UCET WHERE ID_SUB = 1")), 3);
    }
    {
        Boxes b;
        // No answers are prepared here, so both questions get the default answer of Boxes, which
        // lets the deletion through.
        l->aDelExecute();
        EXPECT_EQ(b.texts.size(), 2);
        EXPECT_EQ(u.d.count(QStringLiteral("SELECT COUNT(*) FROM SUB_UCET WHERE ID_SUB = 1")), 2);
        // The account and its bank code are cleared together; one of them left behind would name
        // half an account.
        EXPECT_EQ(u.d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT WHERE ID_SUB = 1 AND UCET IS NULL AND KOD_BAN IS NULL")),
                  1);
    }
    {
        // Another account than the default one asks once.
        Boxes b;
        ASSERT_TRUE(l->setUcty->locate(QStringLiteral("UCET"), QStringLiteral("123457")));
        l->aDelExecute();
        EXPECT_EQ(b.texts, QStringList{QStringLiteral("Opravdu si přejete vymazat účet '123457'?")});
        // The second deletion takes the remaining account, 2000. On the empty list there is
        // nothing to change or to pick, so both controls must be off.
        l->aDelExecute();
        EXPECT_EQ(u.d.count(QStringLiteral("SELECT COUNT(*) FROM SUB_UCET WHERE ID_SUB = 1")), 0);
        EXPECT_FALSE(l->aUpd->isEnabled());
        EXPECT_FALSE(l->btnOK->isEnabled());
    }
}

TEST(UctySubjektu, CardPicksTheDefaultAccountAndKeepsItOnCancel) {
    Boxes b;
    Ucty u;
    auto k = karta(u.d.db(), 1);
    // The card shows an account as number/bank code, the same form in which the pick is written
    // back below.
    k->p_NaplnUcty(QStringLiteral("19-2000145399/0800"));
    ASSERT_EQ(k->boxUcet->currentText(), QStringLiteral("19-2000145399/0800"));
    QString where;
    TfrmCisUcetSubL::OnExecModal = [&](TfrmCisUcetSubL& f) {
        where = f.setUcty->selectSql();
        f.setUcty->locate(QStringLiteral("UCET"), QStringLiteral("123457"));
        return int(QDialog::Accepted);
    };
    k->btnBankaClick();
    // The card must hand over the condition that limits the list to its own subject; without it
    // the accounts of other firms would be on offer.
    EXPECT_TRUE(where.contains(QStringLiteral("where ID_SUB=:ID_SUB"))) << where.toStdString();
    EXPECT_EQ(k->boxUcet->currentText(), QStringLiteral("123457/0100"));
    // The second round starts from 123457/0100, the account picked before, so a kept value can be
    // told from a return to the original one.
    TfrmCisUcetSubL::OnExecModal = [&](TfrmCisUcetSubL&) { return int(QDialog::Rejected); };
    k->btnBankaClick();
    EXPECT_EQ(k->boxUcet->currentText(), QStringLiteral("123457/0100")) << "still listed: kept";
}

}  // namespace
