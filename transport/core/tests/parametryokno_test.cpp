// The module parameters window and its copying window on the product fixture: the topic
// and tab it opens on, the questions on closing, the check of the notification settings,
// the SMTP test against a local double, the evident's own SEPNO login and the copying of
// a user's or a storage place's parameters.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <deque>

#include "DAdbtlm.h"
#include "DAinet.h"
#include "RIdiro.h"
#include "SmtpDouble.h"
#include "TransportDb.h"
#include "ZIRiraz.h"
#include "fDAVudadParams.h"
#include "fDAVudadParamsCopy.h"
#include "uDAVudadKontroly.h"
#include "uDAVudadParams.h"
#include "uGlobalEventHandler.h"
#include "uParametryKomunikace.h"

namespace {

using Typ = TVudadParams::TParamTyp;
using net::testing::SmtpDouble;

// One database serves the whole suite, while the parameters, the login and the hooks are set anew
// for each test. A test that changes other tables, such as ZAKAZ or SKL_MISTO, has to put them
// back itself.
class ParametryOkno : public ::testing::Test {
  protected:
    // ADMIN is the one user in the administrators' group, which decides what the window lets him
    // edit. The two ELP_PREPRAVA rows make Alfa (101) and Beta (102) evidents, so the lists of
    // storage places have two entries to offer.
    static void SetUpTestSuite() {
        d = new TransportDb();
        d->t.exec(QStringLiteral(
            "INSERT INTO UZIVATEL (LOGIN) VALUES ('ADMIN');"
            "INSERT INTO UZIVATEL (LOGIN) VALUES ('NOVAK');"
            "INSERT INTO UZIVATEL (LOGIN) VALUES ('SVOBODA');"
            "INSERT INTO SKUPUZIV VALUES ('ADMINISTRATOR', 'ADMIN');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, NUTS5) VALUES (101, 101, '0', 'Alfa', 12345, '500011');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO) VALUES (102, 102, '0', 'Beta', 25596641);"
            "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT) VALUES (1, 101);"
            "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT) VALUES (2, 102);"));
    }
    static void TearDownTestSuite() {
        delete d;
        d = nullptr;
    }
    // The tables are emptied before the login because prihlas() loads the shared parameter set
    // from them. In the other order the set would still hold the previous test's values.
    void SetUp() override {
        d->t.exec(QStringLiteral("DELETE FROM TLM$PARAMS; DELETE FROM SUB_PARAMS;"));
        prihlas(QStringLiteral("NOVAK"));
        // Each box is recorded and then answered from the front of the queue. Once the queue is
        // empty the default answer for the box's flags is used, so a test queues answers only up
        // to the last one that matters to it.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int f) {
            boxy.push_back(t);
            if (odpovedi.empty()) return RIdiro::DA_DefaultAnswer(f);
            const int a = odpovedi.front();
            odpovedi.pop_front();
            return a;
        };
    }
    // The hooks capture this fixture or a test's locals, so they are cleared before those are
    // gone. gVudadParams points into sdilene and is set to null before the set is destroyed.
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TfrmDAVudadParams::OnExecModal = nullptr;
        TfrmDAVudadParamsCopy::OnExecModal = nullptr;
        gVudadParams = nullptr;
        sdilene.reset();
        // The checks and switches are global objects, so they are overwritten with default ones
        // and nothing a test set in them reaches the next.
        gVudadKontroly() = TVudadKontroly();
        gVudadPrepinace() = TVudadPrepinace();
        d->commit();
        TGeh::p_Clear();
    }
    // The logged-in user of Olm, with the shared parameter set loaded for him and Alfa.
    void prihlas(const QString& pLogin) {
        login = pLogin;
        gVudadParams = nullptr;
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [](db::Database*& x) { x = d->db(); }, [this](QString& s) { s = login; });
        sdilene = std::make_unique<TVudadParams>(d->db());
        gVudadParams = sdilene.get();
        sdilene->p_Load(101, pLogin, Typ::tpAll);
    }
    // The commit ends the fixture's open transaction, so the count is taken in a new one and sees
    // what the window has stored meanwhile.
    static qint64 radky(const QString& pWhere = QString()) {
        d->commit();
        return d->scalarInt(QStringLiteral("select count(*) from TLM$PARAMS") +
                            (pWhere.isEmpty() ? QString() : QStringLiteral(" where ") + pWhere));
    }
    // Reads one stored value straight from the table, past the parameter classes. The name is
    // turned to upper case because NAZEV is kept that way, and pSloupec picks the column by type:
    // VALUE_B for a switch, VALUE_I for a number.
    static QString hodnota(const QString& pUziv, const QString& pSekce, const char* pNazev, const char* pSloupec) {
        d->commit();
        return d->t.scalar(
            QStringLiteral("select %1 from TLM$PARAMS where UZIV = '%2' and SEKCE = '%3' and NAZEV = '%4'")
                .arg(QString::fromLatin1(pSloupec), pUziv, pSekce, QString::fromLatin1(pNazev).toUpper()));
    }
    // The window as OpenForm prepares it, handed to pAkce while it is shown.
    bool otevri(const QString& pTema, int pGSU, const std::function<void(TfrmDAVudadParams&)>& pAkce) {
        TfrmDAVudadParams::OnExecModal = pAkce;
        return TfrmDAVudadParams::OpenForm(pTema, false, pGSU);
    }

    static TransportDb* d;
    // Read by the callback given to TGeh, so it has to live as long as that registration.
    QString login;
    std::unique_ptr<TVudadParams> sdilene;
    std::vector<QString> boxy;
    std::deque<int> odpovedi;
};
TransportDb* ParametryOkno::d = nullptr;

TEST_F(ParametryOkno, OpensOnTheTopicAndTabAskedFor) {
    // Without a shared parameter set there is nothing to edit, and OpenForm throws instead of
    // showing a window. The pointer is put back for the rest of the test.
    gVudadParams = nullptr;
    EXPECT_THROW(TfrmDAVudadParams::OpenForm(QString()), std::runtime_error);
    gVudadParams = sdilene.get();

    // Notifications with no tab asked: the first visible tab, and for a user who is not
    // an administrator every control of the global panel is disabled.
    bool videno = false;
    // The topic is given in mixed case on purpose: it must still find "Zasílání notifikací", so
    // the search ignores case.
    EXPECT_FALSE(otevri(QStringLiteral("zasílání NOTIFIKACÍ"), -1, [&](TfrmDAVudadParams& f) {
        videno = true;
        EXPECT_EQ(f.treeParams->currentItem()->text(0), QStringLiteral("Zasílání notifikací"));
        EXPECT_TRUE(f.treeParams->currentItem()->font(0).bold());
        EXPECT_EQ(f.pgcParams->currentWidget(), f.tsGlobal);
        EXPECT_FALSE(f.pgcParams->isTabVisible(f.pgcParams->indexOf(f.tsSklM)));
        EXPECT_TRUE(f.pnlGNotifikace->isVisibleTo(f.tsGlobal));
        const auto ovladace = f.pnlGNotifikace->findChildren<QWidget*>();
        ASSERT_FALSE(ovladace.isEmpty());
        for (QWidget* w : ovladace) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(f.boxUziv->isEnabled());
        EXPECT_FALSE(f.btnCopy->isEnabled());
        EXPECT_EQ(f.boxUziv->currentText(), QStringLiteral("NOVAK"));
        EXPECT_EQ(f.boxIdSub->currentIndex(), 0);
        f.btnStorno->click();
    }));
    EXPECT_TRUE(videno);

    // An unknown topic selects the first one; the user tab is asked where it exists.
    otevri(QStringLiteral("Nic takového"), 2, [&](TfrmDAVudadParams& f) {
        EXPECT_EQ(f.treeParams->currentItem()->text(0), QStringLiteral("Obecné"));
        EXPECT_EQ(f.pgcParams->currentWidget(), f.tsGlobal);
        f.btnStorno->click();
    });
    otevri(QStringLiteral("Zadávání / dosazování"), 2, [&](TfrmDAVudadParams& f) {
        EXPECT_EQ(f.pgcParams->currentWidget(), f.tsUser);
        EXPECT_EQ(f.pgcParams->tabText(f.pgcParams->indexOf(f.tsSklM)), QStringLiteral("Evident"));
        // The label joins three parts with commas. The number 12345 is padded to eight digits, and
        // the middle part is empty for Alfa, which leaves the two commas next to each other.
        EXPECT_EQ(f.lblSepnoLoginEvident->text(), QStringLiteral("00012345, , Alfa"));
        // Back to a topic with the user tab keeps it.
        f.p_SelectTopic(QStringLiteral("Tisk"));
        EXPECT_EQ(f.pgcParams->currentWidget(), f.tsUser);
        f.btnStorno->click();
    });
    EXPECT_TRUE(boxy.empty());
}

// The evident's strip: its texts readable on its colour whether the strip is enabled or
// not (the contrast of at least 4.5 : 1 that ordinary text needs).
TEST_F(ParametryOkno, TheEvidentStripsTextsReadOnItsColour) {
    // The middle grey 0x80 is the close case: black on it has a contrast of about 5.3 and white
    // about 3.9, so black is right although the colour lies near the middle. On the navy white
    // wins by about 16 to 1.3.
    const struct {
        QColor pozadi;
        QColor text;
    } barvy[] = {{QColor(Qt::black), QColor(Qt::white)},   {QColor(Qt::white), QColor(Qt::black)},
                 {QColor(0xa0, 0xa0, 0xa0), QColor(Qt::black)}, {QColor(0x00, 0x00, 0x80), QColor(Qt::white)},
                 {QColor(0xff, 0xff, 0x00), QColor(Qt::black)}, {QColor(0x80, 0x80, 0x80), QColor(Qt::black)}};
    for (const auto& b : barvy)
        EXPECT_EQ(TfrmDAVudadParams::KontrastniText(b.pozadi), b.text) << b.pozadi.name().toStdString();
    // Black on white is the largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(TfrmDAVudadParams::Kontrast(QColor(Qt::black), QColor(Qt::white)), 21.0, 0.01);

    bool videno = false;
    otevri(QStringLiteral("Zadávání / dosazování"), 1, [&](TfrmDAVudadParams& f) {
        videno = true;
        const QColor pozadi = f.pnlS->palette().color(QPalette::Window);
        const QList<QLabel*> popisky = f.pnlS->findChildren<QLabel*>();
        ASSERT_FALSE(popisky.isEmpty());
        for (const bool povoleno : {false, true}) {
            f.pnlS->setEnabled(povoleno);
            for (QLabel* l : popisky) {
                // The colour is taken from the palette group that the label would be painted with.
                // The label itself is asked, not povoleno, because a label disabled on its own
                // stays disabled inside an enabled strip.
                const QPalette::ColorGroup g = l->isEnabled() ? QPalette::Active : QPalette::Disabled;
                EXPECT_GE(TfrmDAVudadParams::Kontrast(l->palette().color(g, l->foregroundRole()), pozadi), 4.5)
                    << l->text().toStdString() << (povoleno ? " enabled" : " disabled");
            }
        }
        f.btnStorno->click();
    });
    EXPECT_TRUE(videno);
}

TEST_F(ParametryOkno, ClosingAfterAChangeAsksAndNoWritesNothing) {
    const qint64 pred = radky();
    // The first click on btnStorno takes Cancel and the window stays; the second takes No, and it
    // closes without saving.
    odpovedi = {RIdiro::IDCANCEL, RIdiro::IDNO};
    EXPECT_FALSE(otevri(QStringLiteral("Tisk"), -1, [&](TfrmDAVudadParams& f) {
        f.cbTiskSoucty->setChecked(!f.cbTiskSoucty->isChecked());
        f.btnStorno->click();
        EXPECT_FALSE(f.Zavreno());  // Cancel keeps it open
        f.btnStorno->click();
    }));
    ASSERT_EQ(boxy.size(), 2u);
    EXPECT_EQ(boxy[0], QStringLiteral("Došlo ke změně parametrů.\r\n\r\nChcete změny uložit?"));
    // Both the stored rows and the shared set must be as before, since the window edits its own
    // copy until it is saved.
    EXPECT_EQ(radky(), pred);
    EXPECT_FALSE(gVudadParams->TiskSoucty.Value());

    // Yes saves, and the shared set is reloaded from storage.
    boxy.clear();
    // Yes turns the closing by btnStorno into a save. The text "x3" does not stop it: it is stored
    // as the default, so TiskPrazdnychRadku reads 0 afterwards.
    odpovedi = {RIdiro::IDYES};
    otevri(QStringLiteral("Tisk"), -1, [&](TfrmDAVudadParams& f) {
        f.cbTiskSoucty->setChecked(true);
        f.edtTiskPrazdnychRadku->setText(QStringLiteral("x3"));  // not a number: the default
        f.btnStorno->click();
    });
    EXPECT_EQ(boxy.size(), 1u);
    EXPECT_EQ(hodnota(QStringLiteral("NOVAK"), QStringLiteral("VUREV"), "TiskSoucty", "VALUE_B"), QStringLiteral("1"));
    EXPECT_TRUE(gVudadParams->TiskSoucty.Value());
    EXPECT_EQ(gVudadParams->TiskPrazdnychRadku.Value(), 0);

    // Without a change no question.
    boxy.clear();
    otevri(QStringLiteral("Tisk"), -1, [&](TfrmDAVudadParams& f) { f.btnStorno->click(); });
    EXPECT_TRUE(boxy.empty());
}

TEST_F(ParametryOkno, SwitchingTheUserAsksAboutUnsavedChanges) {
    prihlas(QStringLiteral("ADMIN"));
    // Written before the window opens, so that NOVAK's settings differ from ADMIN's and the switch
    // can be seen on the form. The row count below is taken after this write for the same reason.
    DAdbtlm::DA_WriteDbParamBool(d->db(), QStringLiteral("NOVAK"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                 QStringLiteral("TiskSoucty"), true);
    const qint64 pred = radky();
    odpovedi = {RIdiro::IDCANCEL, RIdiro::IDNO};
    otevri(QStringLiteral("Tisk"), 2, [&](TfrmDAVudadParams& f) {
        ASSERT_TRUE(f.boxUziv->isEnabled());
        // This is the unsaved change that makes the switch ask. setCurrentIndex sends the signal
        // at once, so the question has been asked and answered by the time the call returns.
        f.cbTiskUpres->setChecked(false);
        f.boxUziv->setCurrentIndex(f.boxUziv->findText(QStringLiteral("NOVAK")));
        EXPECT_EQ(f.boxUziv->currentText(), QStringLiteral("ADMIN"));  // Cancel: back, unchanged
        EXPECT_FALSE(f.cbTiskUpres->isChecked());
        f.boxUziv->setCurrentIndex(f.boxUziv->findText(QStringLiteral("NOVAK")));
        // After No the window holds NOVAK's parameters. cbTiskUpres is checked again, so ADMIN's
        // dropped change was not carried over to NOVAK.
        EXPECT_EQ(f.Params().Uziv(), QStringLiteral("NOVAK"));
        EXPECT_TRUE(f.cbTiskSoucty->isChecked());
        EXPECT_TRUE(f.cbTiskUpres->isChecked());
        EXPECT_EQ(f.edtUzivatel->text(), QStringLiteral("NOVAK"));
        f.btnStorno->click();
    });
    // The two questions came from the switching; the closing added none, because nothing had been
    // changed since the reload.
    EXPECT_EQ(boxy.size(), 2u);
    EXPECT_EQ(radky(), pred);
}

TEST_F(ParametryOkno, OkChecksTheNotificationSettings) {
    // Notifications wanted, no SMTP anywhere: the "uživatelské" question; No keeps it open.
    odpovedi = {RIdiro::IDNO, RIdiro::IDYES};
    const bool ok = otevri(QStringLiteral("Zasílání notifikací"), 2, [&](TfrmDAVudadParams& f) {
        f.grpNotifyUZasilat->setChecked(true);
        f.btnOk->click();
        EXPECT_FALSE(f.Zavreno());
        f.btnOk->click();
    });
    EXPECT_TRUE(ok);
    ASSERT_EQ(boxy.size(), 2u);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Nejsou definovány všechny potřebné uživatelské parametry")));
    EXPECT_EQ(hodnota(QStringLiteral("NOVAK"), QStringLiteral("VUREV"), "NotifyUZasilat", "VALUE_B"),
              QStringLiteral("1"));

    // Half-filled global settings ask the "globální" question; complete ones pass.
    prihlas(QStringLiteral("ADMIN"));
    // A server with port 0 counts as half filled and raises the question. All three fields empty
    // means that global sending is not used, and that passes. Port 25 completes the set.
    struct Pripad {
        const char* server;
        const char* port;
        const char* odesilatel;
        bool otazka;
    } pripady[] = {{"smtp.example.cz", "0", "a@b.cz", true}, {"", "", "", false}, {"smtp.example.cz", "25", "a@b.cz", false}};
    for (const Pripad& c : pripady) {
        boxy.clear();
        // The first No refuses the save and keeps the window open, and the second answers the
        // question that btnStorno asks about the change. A case that passes leaves them unused, so
        // the queue is cleared after each round.
        odpovedi = {RIdiro::IDNO, RIdiro::IDNO};
        otevri(QStringLiteral("Zasílání notifikací"), 0, [&](TfrmDAVudadParams& f) {
            f.edtNotifSMTP->setText(QString::fromUtf8(c.server));
            f.edtNotifPort->setText(QString::fromUtf8(c.port));
            f.edtNotifAdrOdes->setText(QString::fromUtf8(c.odesilatel));
            f.btnOk->click();
            EXPECT_EQ(f.Zavreno(), !c.otazka) << c.server << c.port;
            if (!f.Zavreno()) f.btnStorno->click();  // and not saved
        });
        odpovedi.clear();
        // Only the first box is looked at, and only for the word "globální", so a question about
        // something else does not count against a case.
        EXPECT_EQ(!boxy.empty() && boxy[0].contains(QStringLiteral("globální")), c.otazka) << c.server << c.port;
    }
    EXPECT_EQ(hodnota(QStringLiteral("EVERYBODY"), QStringLiteral("VUREV"), "NotifGPort", "VALUE_I"),
              QStringLiteral("25"));
}

TEST_F(ParametryOkno, OwnSmtpOffShowsTheStoredGlobalValues) {
    // Three values are stored before the login: the global server, and ADMIN's own server and
    // port. The switch for own settings is not stored, so the window has to start with the global
    // ones while ADMIN's own stay in the table.
    DAdbtlm::DA_WriteDbParamString(d->db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                QStringLiteral("NotifGSmtp"), QStringLiteral("smtp.globalni.cz"));
    DAdbtlm::DA_WriteDbParamString(d->db(), QStringLiteral("ADMIN"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                QStringLiteral("NotifUSmtp"), QStringLiteral("smtp.vlastni.cz"));
    DAdbtlm::DA_WriteDbParamInt(d->db(), QStringLiteral("ADMIN"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                QStringLiteral("NotifUPort"), 587);
    prihlas(QStringLiteral("ADMIN"));
    odpovedi = {RIdiro::IDNO, RIdiro::IDYES};
    otevri(QStringLiteral("Zasílání notifikací"), 2, [&](TfrmDAVudadParams& f) {
        EXPECT_EQ(f.edtNotifUSmtp->text(), QStringLiteral("smtp.globalni.cz"));
        // The global port is not set: both edits that show it are empty, not "0".
        EXPECT_EQ(f.edtNotifPort->text(), QString());
        EXPECT_EQ(f.edtNotifUPort->text(), QString());
        EXPECT_TRUE(f.pnlNotifUPrevzate->isVisibleTo(f.tsUser));
        EXPECT_FALSE(f.edtNotifUSmtp->isEnabled());
        EXPECT_TRUE(f.btnNotifUTest->isEnabled());
        // The user tab shows the stored global value, so typing a new server on the global tab
        // does not change it before a save.
        f.edtNotifSMTP->setText(QStringLiteral("smtp.psano.cz"));
        EXPECT_EQ(f.edtNotifUSmtp->text(), QStringLiteral("smtp.globalni.cz"));
        // Switching own settings on asks; No puts the box back.
        f.chkNotifUVlastniSMTP->click();
        // The first answer is No, so the box jumps back. The second is Yes: the note about
        // taken-over values disappears, the edits open, and the user's own server and port 587
        // appear.
        EXPECT_FALSE(f.chkNotifUVlastniSMTP->isChecked());
        f.chkNotifUVlastniSMTP->click();
        EXPECT_TRUE(f.chkNotifUVlastniSMTP->isChecked());
        EXPECT_FALSE(f.pnlNotifUPrevzate->isVisibleTo(f.tsUser));
        EXPECT_EQ(f.edtNotifUSmtp->text(), QStringLiteral("smtp.vlastni.cz"));
        EXPECT_EQ(f.edtNotifUPort->text(), QStringLiteral("587"));
        EXPECT_TRUE(f.edtNotifUSmtp->isEnabled());
        f.done(QDialog::Rejected);
    });
    ASSERT_GE(boxy.size(), 2u);
    EXPECT_EQ(boxy[0], QStringLiteral("Opravdu si přejete definovat vlastní parametry SMTP komunikace pro tohoto uživatele?"));
}

TEST_F(ParametryOkno, SmtpTestReportsSuccessOrTheCause) {
    // The double listens on this machine, so the test needs no mail server. Its port is taken from
    // smtp.port(), and encryption item 0 goes with its plain mode.
    SmtpDouble smtp(SmtpDouble::Mode::Plain);
    smtp.setAccount("novak", "heslo");
    prihlas(QStringLiteral("ADMIN"));
    otevri(QStringLiteral("Zasílání notifikací"), 0, [&](TfrmDAVudadParams& f) {
        f.edtNotifSMTP->setText(QStringLiteral("127.0.0.1"));
        f.edtNotifPort->setText(QString::number(smtp.port()));
        f.edtNotifLogin->setText(QStringLiteral("novak"));
        f.cmbNotifSifrovani->setCurrentIndex(0);
        f.edtNotifHeslo->setText(QStringLiteral("heslo"));
        f.btnNotifTest->click();
        f.edtNotifHeslo->setText(QStringLiteral("spatne"));
        f.btnNotifTest->click();
        // An empty login asks first; No tests nothing.
        const int spojeni = smtp.connections();
        f.edtNotifLogin->clear();
        odpovedi = {RIdiro::IDNO};
        f.btnNotifTest->click();
        EXPECT_EQ(smtp.connections(), spojeni);
        f.done(QDialog::Rejected);
    });
    ASSERT_GE(boxy.size(), 3u);
    EXPECT_EQ(boxy[0], QStringLiteral("Spojení se serverem úspěšně navázáno."));
    const QString chyba = QStringLiteral("Při spojení došlo k chybě.\r\n\r\n");
    EXPECT_TRUE(boxy[1].startsWith(chyba));
    // The box must go on after the fixed heading, so the cause is really there, but the rejected
    // password must not appear in it.
    EXPECT_GT(boxy[1].size(), chyba.size());
    EXPECT_FALSE(boxy[1].contains(QStringLiteral("spatne")));
    EXPECT_TRUE(boxy[2].startsWith(QStringLiteral("Není vyplněno přihlašovací jméno (login) k SMTP serveru.")));
    // The double saw exactly two logins, the good one and the denied one. The click with the empty
    // login left no trace.
    EXPECT_EQ(smtp.logins(), (std::vector<std::string>{"novak:ok", "novak:denied"}));
}

TEST_F(ParametryOkno, SepnoLoginOfTheEvidentAndTheIdentityTest) {
    prihlas(QStringLiteral("ADMIN"));
    otevri(QStringLiteral("Přihlášení do SEPNO"), -1, [&](TfrmDAVudadParams& f) {
        // Choosing the evident's login opens its own pair of fields and closes the common one, so
        // the two cannot be filled at once.
        f.rbSepnoLoginEvident->click();
        ASSERT_TRUE(f.edtSepnoLoginSubParams->isEnabled());
        EXPECT_FALSE(f.edtSepnoLogin->isEnabled());
        // The text is typed key by key because setText() does not send textEdited, so a handler
        // waiting for the user's typing would not run.
        QTest::keyClicks(f.edtSepnoLoginSubParams, QStringLiteral("alfa"));
        QTest::keyClicks(f.edtSepnoHesloSubParams, QStringLiteral("tajne8"));
        // The identity login cannot be tested and contacts nothing.
        f.rbSepnoLoginIdentita->setChecked(true);
        // The test must refuse by the login kind chosen at the moment, even though the evident's
        // fields are filled. The evident's kind is chosen again before OK, so that it is the one
        // saved.
        f.p_TestPrihlasovacichUdaju();
        f.rbSepnoLoginEvident->setChecked(true);
        f.btnOk->click();
    });
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_EQ(boxy[0], QStringLiteral("Test nelze provést s tímto typem přihlášení."));
    d->commit();
    // This login belongs to the subject and not to a user, so it lies in SUB_PARAMS under ID_SUB
    // 101 instead of TLM$PARAMS.
    EXPECT_EQ(d->t.scalar(QStringLiteral("select HODNOTA from SUB_PARAMS where ID_SUB = 101 and NAZEV = 'LOGIN'"))
                  ,
              QStringLiteral("alfa"));
    const QString heslo =
        d->t.scalar(QStringLiteral("select HODNOTA from SUB_PARAMS where ID_SUB = 101 and NAZEV = 'HESLO'"));
    // The password must not be stored readable. Decrypting it with the evident's key gives back
    // what was typed, so a change of that key would make the stored passwords unreadable.
    EXPECT_FALSE(heslo.contains(QStringLiteral("taj")));
    EXPECT_EQ(ZIRiraz::DA_Decrypt(heslo, TParametryKomunikace::KlicHeslaEvidenta), QStringLiteral("tajne8"));
    // The value 2 stands for the evident's login, the kind chosen before OK.
    EXPECT_EQ(gVudadParams->LoginTyp.Value(), 2);
    // Opened again, the fields show the stored login.
    otevri(QStringLiteral("Přihlášení do SEPNO"), -1, [&](TfrmDAVudadParams& f) {
        EXPECT_EQ(f.edtSepnoLoginSubParams->text(), QStringLiteral("alfa"));
        EXPECT_EQ(f.edtSepnoHesloSubParams->echoMode(), QLineEdit::Password);
        f.btnStorno->click();
    });
}

// The SEPNO information link opens the maker's help page: on the program's host, else on
// the installation's guide host, else nowhere.
TEST_F(ParametryOkno, SepnoInformationLinkOpensTheHelpPageOfTheHost) {
    QStringList otevrene;
    // The hook catches the address instead of starting a browser. It holds a reference to the
    // local list, so it is cleared at the end of the test.
    DAinet::DA_ShellOpenHook = [&otevrene](const QUrl& u) {
        otevrene << u.toString();
        return true;
    };
    const auto klikni = [&] {
        otevri(QStringLiteral("Přihlášení do SEPNO"), -1, [](TfrmDAVudadParams& f) {
            // The link itself carries just "#", so the target comes from the window's code and the
            // configured host.
            emit f.lblSepnoInfo->linkActivated(QStringLiteral("#"));
            f.btnStorno->click();
        });
    };
    klikni();
    EXPECT_TRUE(otevrene.isEmpty());
    // The stored host ends with a slash and the program's host below does not, yet both results
    // have a single slash before the path. The joining must handle both forms.
    DAdbtlm::DA_WriteDbParamString(d->db(), QStringLiteral("EVERYBODY"), QStringLiteral("OLM"),
                                   QStringLiteral("IDLIST"), QStringLiteral("NavodHost"),
                                   QStringLiteral("https://navod.example.test/"));
    d->commit();
    klikni();
    // The stored host is still in the table here, so the third address shows that the program's
    // own host goes first. It is static and is cleared again for the tests that follow.
    TfrmDAVudadParams::HelpHost = QStringLiteral("https://kb.example.test");
    klikni();
    TfrmDAVudadParams::HelpHost.clear();
    DAinet::DA_ShellOpenHook = nullptr;
    EXPECT_EQ(otevrene, QStringList({"https://navod.example.test/x/igNHAQ", "https://kb.example.test/x/igNHAQ"}));
}

TEST_F(ParametryOkno, DefaultsOfTheStoragePlaceAndTheGenerationGroups) {
    // Parameters of a storage place are kept under EVERYBODY in a section that carries its id
    // after the bar: "VUREV|101" belongs to Alfa. The value 102 is the subject Beta, whose number
    // and name the form must look up.
    DAdbtlm::DA_WriteDbParamInt(d->db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"), QStringLiteral("VUREV|101"),
                                QStringLiteral("DosazDopravce"), 102);
    otevri(QStringLiteral("Zadávání / dosazování"), 1, [&](TfrmDAVudadParams& f) {
        EXPECT_EQ(f.edtDoprIco->text(), QStringLiteral("25596641"));
        EXPECT_EQ(f.edtDoprNaz->text(), QStringLiteral("Beta"));
        f.btnSubDopDelete->click();
        EXPECT_TRUE(f.edtDoprNaz->text().isEmpty());
        f.btnOk->click();
    });
    // Removing the carrier stores 0 and does not delete the row, so an empty choice is a value of
    // its own.
    EXPECT_EQ(hodnota(QStringLiteral("EVERYBODY"), QStringLiteral("VUREV|101"), "DosazDopravce", "VALUE_I"),
              QStringLiteral("0"));

    otevri(QStringLiteral("Generování evidence odpadů"), 2, [&](TfrmDAVudadParams& f) {
        // The first click turns the generation on and opens its fields, the second turns it off.
        // Everything inside both groups must then be disabled, including nested controls, since
        // findChildren goes through all levels.
        f.boxGenEvidUse->click();
        ASSERT_TRUE(f.boxGenEvidUse->isChecked());
        EXPECT_TRUE(f.boxOdesGenEvid->isEnabled());
        f.boxGenEvidUse->click();
        for (QGroupBox* g : {f.grpOdesilatel, f.grpPrijemce})
            for (QWidget* w : g->findChildren<QWidget*>()) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        f.done(QDialog::Rejected);
    });
}

TEST_F(ParametryOkno, CopyingUsersAndStoragePlaces) {
    // Not an administrator: no window, false.
    bool okno = false;
    // The callback would set the flag if the window came up, so a false flag shows that the right
    // is checked before the window is made.
    TfrmDAVudadParamsCopy::OnExecModal = [&](TfrmDAVudadParamsCopy&) { okno = true; };
    EXPECT_FALSE(TfrmDAVudadParamsCopy::p_Copy(101, QStringLiteral("NOVAK"), d->db()));
    EXPECT_FALSE(okno);

    prihlas(QStringLiteral("ADMIN"));
    DAdbtlm::DA_WriteDbParamBool(d->db(), QStringLiteral("NOVAK"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                 QStringLiteral("TiskSoucty"), true);
    DAdbtlm::DA_WriteDbParamInt(d->db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"), QStringLiteral("VUREV|101"),
                                QStringLiteral("DosazTypOdes"), 2);
    // These counts are taken before the copying, to show later that the source user and the global
    // section got no rows added or removed.
    const qint64 novak = radky(QStringLiteral("UZIV = 'NOVAK'"));
    const qint64 globalni = radky(QStringLiteral("UZIV = 'EVERYBODY' and SEKCE = 'VUREV'"));
    // The queue follows the order of the boxes: Yes to the warning, OK to the success, OK to each
    // of the two refusals for the same source and target, and Yes to the second warning. The last
    // success box finds the queue empty and gets the default answer.
    odpovedi = {RIdiro::IDYES, RIdiro::IDOK, RIdiro::IDOK, RIdiro::IDOK, RIdiro::IDYES};
    TfrmDAVudadParamsCopy::OnExecModal = [&](TfrmDAVudadParamsCopy& f) {
        okno = true;
        EXPECT_TRUE(f.rbSklMisto->isChecked());
        // Both targets start on the "all" entry, so the first p_Kopiruj() copies NOVAK to all
        // users without a target being chosen.
        EXPECT_EQ(f.boxCilUziv->currentText(), QStringLiteral("--- všichni uživatelé ---"));
        EXPECT_EQ(f.boxCilSklM->currentText(), QStringLiteral("--- všichni evidenti ---"));
        f.rbUzivatel->setChecked(true);
        f.boxZdrojUziv->setCurrentIndex(f.boxZdrojUziv->findText(QStringLiteral("NOVAK")));
        f.p_Kopiruj();
        // The same entry on both sides.
        f.boxCilUziv->setCurrentIndex(f.boxZdrojUziv->currentIndex());
        f.p_Kopiruj();
        f.rbSklMisto->setChecked(true);
        f.boxCilSklM->setCurrentIndex(f.boxZdrojSklM->currentIndex());
        f.p_Kopiruj();
        // Alfa to every evident.
        f.boxCilSklM->setCurrentIndex(f.boxCilSklM->count() - 1);
        f.p_Kopiruj();
    };
    EXPECT_TRUE(TfrmDAVudadParamsCopy::p_Copy(101, QStringLiteral("NOVAK"), d->db()));
    EXPECT_TRUE(okno);
    ASSERT_EQ(boxy.size(), 6u);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Hromadné kopírování parametrů je nevratná operace.")));
    EXPECT_EQ(boxy[1], QStringLiteral("Kopírování proběhlo úspěšně."));
    EXPECT_EQ(boxy[2], QStringLiteral("Zdroj a cíl parametrů je stejný."));
    EXPECT_EQ(boxy[3], QStringLiteral("Zdroj a cíl parametrů je stejný."));
    EXPECT_EQ(boxy[5], QStringLiteral("Kopírování proběhlo úspěšně."));
    // The other two users must have received NOVAK's switch. ADMIN had no such value stored
    // before.
    for (const char* u : {"ADMIN", "SVOBODA"})
        EXPECT_EQ(hodnota(QString::fromLatin1(u), QStringLiteral("VUREV"), "TiskSoucty", "VALUE_B"), QStringLiteral("1"))
            << u;
    EXPECT_EQ(radky(QStringLiteral("UZIV = 'NOVAK'")), novak);
    EXPECT_EQ(radky(QStringLiteral("UZIV = 'EVERYBODY' and SEKCE = 'VUREV'")), globalni);
    // Alfa's value 2 must now lie in Beta's section "VUREV|102".
    EXPECT_EQ(hodnota(QStringLiteral("EVERYBODY"), QStringLiteral("VUREV|102"), "DosazTypOdes", "VALUE_I"),
              QStringLiteral("2"));
    d->commit();
    // The evidents' logins in SUB_PARAMS are not part of the copying, so no row may appear there.
    EXPECT_EQ(d->scalarInt(QStringLiteral("select count(*) from SUB_PARAMS")), 0);
}

TEST_F(ParametryOkno, SmallActionsAskAndWriteOnlyWhatTheySay) {
    prihlas(QStringLiteral("ADMIN"));
    DAdbtlm::DA_WriteDbParamBool(d->db(), QStringLiteral("ADMIN"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                 QStringLiteral("PripojeneDoklady"), true);
    // The documents are kept as one text with a line break between them, and the list shows a row
    // for each line, here two.
    DAdbtlm::DA_WriteDbParamString(d->db(), QStringLiteral("ADMIN"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                   QStringLiteral("PripojeneDokladyText"), QStringLiteral("Vážní lístek\r\nFaktura"));
    // The answers in order: No to the special record, Yes to the deletion, OK to the note that the
    // default is stored, No to saving on closing.
    odpovedi = {RIdiro::IDNO, RIdiro::IDYES, RIdiro::IDOK, RIdiro::IDNO};
    otevri(QStringLiteral("Zadávání / dosazování"), 2, [&](TfrmDAVudadParams& f) {
        ASSERT_EQ(f.listDoklady->count(), 2);
        // The special record: a warning, No unchecks it.
        f.chkSpec->click();
        EXPECT_FALSE(f.chkSpec->isChecked());
        // Deleting a document asks with its text.
        f.listDoklady->setCurrentRow(0);
        f.btnDdel->click();
        EXPECT_EQ(f.listDoklady->count(), 1);
        // The default login way is written at once for everybody.
        f.rbSepnoLoginEvident->setChecked(true);
        f.btnVychoziPrihlaseni->click();
        f.btnStorno->click();  // No: the list stays as stored
    });
    ASSERT_EQ(boxy.size(), 4u);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Aktivací této volby umožníte vytvořit záznam VUREV")));
    EXPECT_EQ(boxy[1], QStringLiteral("Smazat doklad 'Vážní lístek' ?"));
    EXPECT_EQ(boxy[2], QStringLiteral("Výchozí nastavení způsobu přihlášení bylo uloženo."));
    EXPECT_EQ(hodnota(QStringLiteral("EVERYBODY"), QStringLiteral("VUREV"), "SepnoLoginGlobal", "VALUE_I"),
              QStringLiteral("2"));
    // The deletion changed just the window's copy, so after No the shared set still has both
    // documents.
    EXPECT_EQ(gVudadParams->PripojeneDokladyText.Value(), QStringLiteral("Vážní lístek\r\nFaktura"));

    // A stored special switch shows without the warning.
    DAdbtlm::DA_WriteDbParamBool(d->db(), QStringLiteral("ADMIN"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                 QStringLiteral("VurevSpec"), true);
    boxy.clear();
    otevri(QStringLiteral("Zadávání / dosazování"), 2, [&](TfrmDAVudadParams& f) {
        EXPECT_TRUE(f.chkSpec->isChecked());
        f.btnStorno->click();
    });
    EXPECT_TRUE(boxy.empty());
}

TEST_F(ParametryOkno, ProhibitedGlobalLoginCannotBeChosenNorTyped) {
    // SetUp has already logged NOVAK in, before these rows existed. He is logged in again so that
    // the new group and its prohibition apply.
    d->t.exec(QStringLiteral("INSERT INTO SKUPUZIV VALUES ('SEPNO', 'NOVAK');"
                             "INSERT INTO ZAKAZ VALUES ('SEPNO', 'VUREV_PRIHLAS_GLOBAL');"));
    prihlas(QStringLiteral("NOVAK"));
    otevri(QStringLiteral("Přihlášení do SEPNO"), -1, [&](TfrmDAVudadParams& f) {
        // The prohibition takes away the global login alone; the user's own one can still be
        // chosen. The common name and password fields are closed too, so the prohibited login
        // cannot be changed by typing.
        EXPECT_FALSE(f.rbSepnoLoginGlobal->isEnabled());
        EXPECT_TRUE(f.rbSepnoLoginUser->isEnabled());
        EXPECT_FALSE(f.edtSepnoLogin->isEnabled());
        EXPECT_FALSE(f.edtSepnoHeslo->isEnabled());
        // Not an administrator: the address is read-only and no default can be stored.
        EXPECT_TRUE(f.edtWebSluzba->isReadOnly());
        EXPECT_FALSE(f.btnVychoziPrihlaseni->isVisibleTo(&f));
        f.btnStorno->click();
    });
    // SetUp empties just the parameter tables, so these rows would otherwise limit NOVAK in the
    // tests that follow.
    d->t.exec(QStringLiteral("DELETE FROM ZAKAZ; DELETE FROM SKUPUZIV WHERE KOD_SKUP = 'SEPNO';"));
}

TEST_F(ParametryOkno, CopyOntoTheEditedUserShowsAtOnce) {
    prihlas(QStringLiteral("ADMIN"));
    DAdbtlm::DA_WriteDbParamBool(d->db(), QStringLiteral("NOVAK"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                 QStringLiteral("TiskSoucty"), true);
    // The second window opens from within the first one, so both hooks are in use at once: this
    // one acts in the copying window while the parameters window waits behind it.
    TfrmDAVudadParamsCopy::OnExecModal = [](TfrmDAVudadParamsCopy& c) {
        c.rbUzivatel->setChecked(true);
        c.boxZdrojUziv->setCurrentIndex(c.boxZdrojUziv->findText(QStringLiteral("NOVAK")));
        c.boxCilUziv->setCurrentIndex(c.boxCilUziv->findText(QStringLiteral("ADMIN")));
        c.p_Kopiruj();
    };
    odpovedi = {RIdiro::IDYES};
    otevri(QStringLiteral("Tisk"), 2, [&](TfrmDAVudadParams& f) {
        ASSERT_TRUE(f.btnCopy->isEnabled());
        EXPECT_FALSE(f.cbTiskSoucty->isChecked());
        f.btnCopy->click();
        // The copy went straight to the table, so the open form has to read ADMIN's parameters
        // again. Without that a later OK could write the old value back over the copied one.
        EXPECT_TRUE(f.cbTiskSoucty->isChecked());
        f.btnStorno->click();
    });
    // The success message is the last box, so closing asked nothing: the copied values count as
    // loaded and not as a change.
    EXPECT_EQ(boxy.back(), QStringLiteral("Kopírování proběhlo úspěšně."));
    EXPECT_TRUE(gVudadParams->TiskSoucty.Value());
}

TEST_F(ParametryOkno, BrasaCannotSelectTheGenerationTopic) {
    // Under BRASA the storage places come from SKL_MISTO, so this one row gives a list with the
    // single entry "Beta". Alfa is an evident, but she is not offered.
    d->t.exec(QStringLiteral("INSERT INTO SKL_MISTO VALUES (1, 102);"));
    // The program's code is part of the initialization, so it is cleared and done again under the
    // other code. The login callback returns a fixed name here.
    TGeh::p_Clear();
    TGeh::p_InicializationMini(
        QStringLiteral("BRASA"), [](db::Database*& x) { x = d->db(); }, [](QString& s) { s = QStringLiteral("NOVAK"); });
    otevri(QStringLiteral("Generování evidence odpadů"), -1, [&](TfrmDAVudadParams& f) {
        // The generation topic was asked for, but this program does not allow it, so the first
        // topic opens as it does for an unknown name.
        EXPECT_EQ(f.treeParams->currentItem()->text(0), QStringLiteral("Obecné"));
        EXPECT_EQ(f.pgcParams->tabText(f.pgcParams->indexOf(f.tsSklM)), QStringLiteral("Skladové místo"));
        EXPECT_EQ(f.boxIdSub->count(), 1);
        EXPECT_EQ(f.boxIdSub->currentText(), QStringLiteral("Beta"));
        EXPECT_FALSE(f.pnlOlmInfoEvid->isVisibleTo(&f));
        f.btnStorno->click();
    });
    // The row is removed because the table is not cleaned between tests.
    d->t.exec(QStringLiteral("DELETE FROM SKL_MISTO;"));
}

TEST_F(ParametryOkno, OneStoragePlaceOffersNoTarget) {
    // Both transports now belong to Alfa, so she is the one evident left. The database is shared
    // by the suite, so the row is set back after the call.
    d->t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_EVIDENT = 101 WHERE ELP_ID = 2;"));
    prihlas(QStringLiteral("ADMIN"));
    TfrmDAVudadParamsCopy::OnExecModal = [&](TfrmDAVudadParamsCopy& f) {
        // The two entries are Alfa and the one for all evidents. With Alfa as the source, "all"
        // leaves nobody to copy to, so p_Kopiruj() ends with a message and p_Copy returns false.
        ASSERT_EQ(f.boxCilSklM->count(), 2);
        f.p_Kopiruj();
    };
    EXPECT_FALSE(TfrmDAVudadParamsCopy::p_Copy(101, QStringLiteral("ADMIN"), d->db()));
    d->t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_EVIDENT = 102 WHERE ELP_ID = 2;"));
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_EQ(boxy[0], QStringLiteral("Neexistuje cíl pro kopírování parametrů."));
}

}  // namespace
