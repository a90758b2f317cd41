// The windows of the SEPNO accounts: the account list of a program user, the account
// editor and the user chooser, and the account choice they give the SEPNO operations.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "ModalniOkno.h"
#include "ADBGrid20.h"
#include "DASubSluzbyTransport.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "ZIRiraz.h"
#include "fDAAkceSepno.h"
#include "fDASepnoLogin.h"
#include "fDASepnoLoginU.h"
#include "fDAUzivL.h"
#include "uDAVudad.h"
#include "uSepnoUcty.h"
#include "uVudadMapovani.h"

namespace {

struct UctyOkna : ::testing::Test {
    TransportDb d;
    std::vector<QString> boxy;
    std::deque<int> odpovedi;  // the answers of the next questions, else the default one
    void SetUp() override {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int f) {
            boxy.push_back(t);
            if (odpovedi.empty()) return RIdiro::DA_DefaultAnswer(f);
            const int a = odpovedi.front();
            odpovedi.pop_front();
            return a;
        };
        ASSERT_TRUE(TSepnoUcty::UlozUcet(d.db(), "NOVAK", "novak1", "tajne", "Sklad"));
        ASSERT_TRUE(TSepnoUcty::UlozUcet(d.db(), "NOVAK", "novak2", "h2", "Kancelář"));
        ASSERT_TRUE(TSepnoUcty::UlozUcet(d.db(), "DVORAK", "dvorak", "x", ""));
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TVudadKomunikace::OnVyberUctuUzivatele = nullptr;
        gAkceSepnoSluzby = TAkceSepnoSluzby();
    }
    qint64 pocet(const QString& pWhere = QString()) {
        return d.scalarInt(QStringLiteral("select count(*) from ELP_SEPNO_LOGIN") +
                           (pWhere.isEmpty() ? QString() : QStringLiteral(" where ") + pWhere));
    }
};

void stiskni(QWidget* w, int klic) {
    QKeyEvent e(QEvent::KeyPress, klic, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(UctyOkna, ListShowsTheUsersAccountsOnlyWithPasswordsMasked) {
    TfrmDASepnoLogin f(d.db());
    f.p_Nastav(false, "NOVAK");
    db::DataSet* s = f.DataSet();
    ASSERT_EQ(s->recordCount(), 2);
    s->first();
    EXPECT_EQ(s->asString("SEPNO_LOGIN"), "novak1");
    EXPECT_EQ(s->asString("cHesloMask"), "*****");
    EXPECT_EQ(f.btnUzivatel->text(), "NOVAK");
    EXPECT_FALSE(f.btnUzivatel->isEnabled());
    // The grid shows the login and the description, never the password.
    ASSERT_NE(f.grdUcty->p_GetColumn("SEPNO_LOGIN"), nullptr);
    ASSERT_NE(f.grdUcty->p_GetColumn("POPIS"), nullptr);
    EXPECT_EQ(f.grdUcty->p_GetColumn("SEPNO_HESLO"), nullptr);
    EXPECT_EQ(f.grdUcty->p_GetColumn("cHesloMask"), nullptr);
    // Management mode: only "Zavřít".
    EXPECT_FALSE(f.btnZavrit->isHidden());
    EXPECT_TRUE(f.btnOk->isHidden());
    EXPECT_TRUE(f.btnStorno->isHidden());
    // A refresh keeps the current account.
    s->last();
    f.p_Obnovit();
    EXPECT_EQ(s->asString("SEPNO_LOGIN"), "novak2");
}

TEST_F(UctyOkna, EscapeClosesManagementWithOkAndChoosingWithCancel) {
    naOkne<TfrmDASepnoLogin>([](TfrmDASepnoLogin* f) { stiskni(f, Qt::Key_Escape); });
    EXPECT_TRUE(TfrmDASepnoLogin::OpenForm("NOVAK", d.db()));

    QString l = "x", h = "x", p = "x";
    naOkne<TfrmDASepnoLogin>([](TfrmDASepnoLogin* f) {
        EXPECT_TRUE(f->btnZavrit->isHidden());
        EXPECT_FALSE(f->btnOk->isHidden());
        f->DataSet()->last();
        stiskni(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(TfrmDASepnoLogin::Open(true, "NOVAK", l, h, p, d.db()));
    EXPECT_TRUE(l.isEmpty());
    EXPECT_TRUE(h.isEmpty());
    EXPECT_TRUE(p.isEmpty());

    // F12 on the second account hands it over with the password unscrambled.
    naOkne<TfrmDASepnoLogin>([](TfrmDASepnoLogin* f) {
        f->DataSet()->last();
        stiskni(f, Qt::Key_F12);
    });
    EXPECT_TRUE(TfrmDASepnoLogin::Open(true, "NOVAK", l, h, p, d.db()));
    EXPECT_EQ(l, "novak2");
    EXPECT_EQ(h, "h2");
    EXPECT_EQ(p, "Kancelář");

    // A user without accounts: OK gives true and nothing.
    naOkne<TfrmDASepnoLogin>([](TfrmDASepnoLogin* f) { f->btnOk->click(); });
    EXPECT_TRUE(TfrmDASepnoLogin::Open(true, "NIKDO", l, h, p, d.db()));
    EXPECT_TRUE(l.isEmpty());
    EXPECT_TRUE(h.isEmpty());
}

TEST_F(UctyOkna, DeleteAsksAndKeepsTheAccountOnNo) {
    TfrmDASepnoLogin f(d.db());
    f.p_Nastav(false, "NOVAK");
    f.DataSet()->first();
    odpovedi = {RIdiro::IDNO};
    stiskni(&f, Qt::Key_Delete);
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_EQ(boxy[0], "Smazat záznam?");
    EXPECT_EQ(pocet("LOGIN = 'NOVAK'"), 2);
    odpovedi = {RIdiro::IDYES};
    stiskni(&f, Qt::Key_Delete);
    EXPECT_EQ(pocet("LOGIN = 'NOVAK'"), 1);
    EXPECT_EQ(pocet("SEPNO_LOGIN = 'novak1'"), 0);
    EXPECT_EQ(f.DataSet()->recordCount(), 1);
    // Nothing happens without a current row.
    f.DataSet()->first();
    odpovedi = {RIdiro::IDYES};
    stiskni(&f, Qt::Key_Delete);
    boxy.clear();
    f.p_Nastav(false, "NIKDO");
    stiskni(&f, Qt::Key_Delete);
    stiskni(&f, Qt::Key_F4);
    EXPECT_TRUE(boxy.empty());
}

TEST_F(UctyOkna, NewAccountFromTheListIsStoredTrimmedAndShown) {
    TfrmDASepnoLogin f(d.db());
    f.p_Nastav(false, "NOVAK");
    naOkne<TfrmDASepnoLoginU>([](TfrmDASepnoLoginU* e) {
        EXPECT_TRUE(e->edtLogin->text().isEmpty());
        EXPECT_EQ(e->edtHeslo->echoMode(), QLineEdit::Password);
        e->edtLogin->setText("  novak3 ");
        e->edtHeslo->setText(" h3 ");
        e->edtPopis->setText("Třetí");
        stiskni(e, Qt::Key_F12);
    });
    stiskni(&f, Qt::Key_Insert);
    EXPECT_TRUE(boxy.empty());
    EXPECT_EQ(f.DataSet()->recordCount(), 3);
    EXPECT_EQ(d.t.scalar("select POPIS from ELP_SEPNO_LOGIN where SEPNO_LOGIN = 'novak3' and LOGIN = 'NOVAK'"),
              "Třetí");
    EXPECT_EQ(ZIRiraz::DA_Decrypt(d.t.scalar("select SEPNO_HESLO from ELP_SEPNO_LOGIN where SEPNO_LOGIN = 'novak3'"),
                                  TDAVudad::KlicUctuSepno),
              "h3");
}

TEST_F(UctyOkna, EditorRefusesBlanksAndDuplicatesAndStaysOpen) {
    TfrmDASepnoLoginU e(d.db());
    e.p_Priprav("NOVAK", -1);
    e.show();
    struct Case {
        const char* name;
        QString login, heslo, box;
    };
    const std::vector<Case> cases = {
        {"login of blanks", "   ", "x", "Zadejte přihlašovací jméno!"},
        {"password of blanks", "novak9", "   ", "Zadejte heslo!"},
        {"duplicate", " novak1 ", "x", "Při ukládání záznamu došlo k chybě!\r\n\r\nPřihlašovací jméno novak1 již existuje"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxy.clear();
        e.edtLogin->setText(c.login);
        e.edtHeslo->setText(c.heslo);
        e.btnOk->click();
        ASSERT_EQ(boxy.size(), 1u);
        EXPECT_EQ(boxy[0], c.box);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.result(), 0);
    }
    EXPECT_EQ(pocet(), 3);
}

TEST_F(UctyOkna, EditingFillsTheRowAndClosingAsksToSave) {
    TfrmDASepnoLogin f(d.db());
    f.p_Nastav(false, "NOVAK");
    f.DataSet()->first();
    // Editing shows the stored values; a change closed with Storno asks, Cancel stays,
    // No leaves the account as it was.
    naOkne<TfrmDASepnoLoginU>([this](TfrmDASepnoLoginU* e) {
        EXPECT_EQ(e->edtLogin->text(), "novak1");
        EXPECT_EQ(e->edtHeslo->text(), "tajne");
        EXPECT_EQ(e->edtPopis->text(), "Sklad");
        EXPECT_FALSE(e->Modified());
        e->edtPopis->setFocus();
        QTest::keyClicks(e->edtPopis, "X");
        odpovedi = {RIdiro::IDCANCEL, RIdiro::IDNO};
        stiskni(e, Qt::Key_Escape);
        EXPECT_TRUE(e->isVisible());
        stiskni(e, Qt::Key_Escape);
    });
    EXPECT_FALSE(TfrmDASepnoLoginU::OpenFormEdit(f.DataSet(), "NOVAK", d.db()));
    ASSERT_EQ(boxy.size(), 2u);
    EXPECT_EQ(boxy[0], "Uložit změny?");
    EXPECT_EQ(d.t.scalar("select POPIS from ELP_SEPNO_LOGIN where SEPNO_LOGIN = 'novak1'"), "Sklad");

    // Yes saves the change into the same row.
    naOkne<TfrmDASepnoLoginU>([this](TfrmDASepnoLoginU* e) {
        QTest::keyClicks(e->edtPopis, "Y");
        odpovedi = {RIdiro::IDYES};
        e->btnStorno->click();
    });
    EXPECT_TRUE(TfrmDASepnoLoginU::OpenFormEdit(f.DataSet(), "NOVAK", d.db()));
    EXPECT_EQ(d.t.scalar("select POPIS from ELP_SEPNO_LOGIN where SEPNO_LOGIN = 'novak1'"), "SkladY");
    EXPECT_EQ(pocet(), 3);

    // Unchanged: Storno closes without a question.
    boxy.clear();
    naOkne<TfrmDASepnoLoginU>([](TfrmDASepnoLoginU* e) { e->btnStorno->click(); });
    EXPECT_FALSE(TfrmDASepnoLoginU::OpenFormEdit(f.DataSet(), "NOVAK", d.db()));
    EXPECT_TRUE(boxy.empty());
}

TEST_F(UctyOkna, AccountAddedWithoutAListKeepsTheDescription) {
    naOkne<TfrmDASepnoLoginU>([](TfrmDASepnoLoginU* e) {
        e->edtLogin->setText("svoboda");
        e->edtHeslo->setText("s");
        e->edtPopis->setText("Z parametrů");
        e->btnOk->click();
    });
    EXPECT_TRUE(TfrmDASepnoLoginU::OpenFormInsert(nullptr, "SVOBODA", d.db()));
    EXPECT_EQ(d.t.scalar("select POPIS from ELP_SEPNO_LOGIN where LOGIN = 'SVOBODA'"), "Z parametrů");
    // The password field takes no more than the column holds scrambled.
    TfrmDASepnoLoginU e(d.db());
    EXPECT_EQ(e.edtHeslo->maxLength(), TSepnoUcty::MaxDelkaHesla(d.db()));
}

TEST_F(UctyOkna, UserChooser) {
    EXPECT_EQ(TfrmDAUzivL::JmPriTit("Ing.", "Jan", "Novák", "Ph.D."), "Ing. Jan Novák Ph.D.");
    EXPECT_EQ(TfrmDAUzivL::JmPriTit("", "Jan", "Novák", ""), "Jan Novák");
    d.t.exec("insert into UZIVATEL (LOGIN, PRIJMENI, JMENO, TITULP) values ('NOVAK', 'Novák', 'Jan', 'Ing.');"
             "insert into UZIVATEL (LOGIN, PRIJMENI, JMENO) values ('DVORAK', 'Dvořák', 'Petr');");
    d.commit();
    QString login = "x";
    naOkne<TfrmDAUzivL>([](TfrmDAUzivL* f) {
        db::DataSet* s = f->DataSet();
        s->first();
        EXPECT_EQ(s->asString("LOGIN"), "DVORAK");  // ordered by login
        EXPECT_EQ(s->asString("cJmPriTit"), "Petr Dvořák");
        s->next();
        EXPECT_EQ(s->asString("cJmPriTit"), "Ing. Jan Novák");
        stiskni(f, Qt::Key_F12);
    });
    EXPECT_TRUE(TfrmDAUzivL::OpenForm(d.db(), login));
    EXPECT_EQ(login, "NOVAK");
    naOkne<TfrmDAUzivL>([](TfrmDAUzivL* f) { stiskni(f, Qt::Key_Escape); });
    EXPECT_FALSE(TfrmDAUzivL::OpenForm(d.db(), login));
    EXPECT_TRUE(login.isEmpty());
}

TEST_F(UctyOkna, InstalledChoiceOpensTheListInChoosingMode) {
    DASubSluzbyTransport::Install();
    ASSERT_TRUE(TVudadKomunikace::OnVyberUctuUzivatele);
    QString l, h, p;
    naOkne<TfrmDASepnoLogin>([](TfrmDASepnoLogin* f) {
        EXPECT_EQ(f->DataSet()->recordCount(), 2);
        f->DataSet()->last();
        f->btnOk->click();
    });
    EXPECT_TRUE(TVudadKomunikace::OnVyberUctuUzivatele(d.db(), "NOVAK", l, h, p));
    EXPECT_EQ(l, "novak2");
    EXPECT_EQ(h, "h2");
    // Cancelled, the account stays as it was.
    naOkne<TfrmDASepnoLogin>([](TfrmDASepnoLogin* f) { f->btnStorno->click(); });
    EXPECT_FALSE(TVudadKomunikace::OnVyberUctuUzivatele(d.db(), "NOVAK", l, h, p));
}

}  // namespace
