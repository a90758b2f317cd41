/*
 * Tests the message box that turns web and mail addresses in its text into links, from parsing up
 * to the remembered choice not to show a box again. The first tests call static text functions
 * alone. The form tests fill public fields, call FormShow() to lay the box out and, where the
 * answer matters, queue an input event before exec(). BoxLinkShow puts a hook in place of the real
 * box, which records the request and returns a preset answer. Hooks and environment are global, so
 * whatever a test sets there must be reset before the next one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../../framework/tests/NamedTestDb.h"
#include "AImage.h"
#include "DAdbtlm.h"
#include "DAinet.h"
#include "RIdiro.h"
#include "fDABoxLink.h"
#include "uGlobalEventHandler.h"

namespace {

struct LinkCase {
    const char* text;
    const char* plain;
    const char* markup;
};

TEST(BoxLinkText, AddressesBecomeLinks) {
    // The link target can differ from the shown text: a mail address gains "mailto:", a web
    // address is taken as typed, and text between two bars becomes the label in place of the
    // address.
    const LinkCase cases[] = {
        {"info@firma.cz napište nám", "info@firma.cz napište nám",
         "<a href=\"mailto:info@firma.cz\">info@firma.cz</a> napište nám"},
        {"Viz https://www.tolmark.cz|stránky firmy| a pak dál.", "Viz stránky firmy a pak dál.",
         "Viz <a href=\"https://www.tolmark.cz\">stránky firmy</a> a pak dál."},
        {"Kontakt:\r\npodpora@tolmark.cz\r\nDěkujeme", "Kontakt:\r\npodpora@tolmark.cz\r\nDěkujeme",
         "Kontakt:\r\n<a href=\"mailto:podpora@tolmark.cz\">podpora@tolmark.cz</a>\r\nDěkujeme"},
        {"Bez odkazů, jen text.", "Bez odkazů, jen text.", "Bez odkazů, jen text."},
        {"Adresa:novak@obec.cz, www.obec.cz", "Adresa:novak@obec.cz, www.obec.cz",
         "Adresa:<a href=\"mailto:novak@obec.cz\">novak@obec.cz</a>, <a "
         "href=\"www.obec.cz\">www.obec.cz</a>"},
        {"Stránky HTTP://A.CZ", "Stránky HTTP://A.CZ", "Stránky <a href=\"HTTP://A.CZ\">HTTP://A.CZ</a>"},
        // No closing "|": the rest stays as it is.
        {"Web www.a.cz|bez konce", "Web www.a.czbez konce", "Web <a href=\"www.a.cz\">www.a.cz</a>bez konce"},
        // A separator right where an address begins is kept as text.
        {"a,b@c.cz", "a,b@c.cz", "<a href=\"a\">a</a>,<a href=\"mailto:b@c.cz\">b@c.cz</a>"},
        {"", "", ""},
    };
    for (const LinkCase& c : cases) {
        QString plain, markup;
        TfrmDABoxLink::TextToLinks(QString::fromUtf8(c.text), plain, markup);
        EXPECT_EQ(plain, QString::fromUtf8(c.plain)) << c.text;
        EXPECT_EQ(markup, QString::fromUtf8(c.markup)) << c.text;
    }
}

TEST(BoxLinkText, RichTextEscapesThePlainParts) {
    // The text is cut into parts first, then written as HTML. The "<" must be escaped or the label
    // would read it as the start of a tag, and the pair \r\n must give one line break, not two.
    const QString html = TfrmDABoxLink::LinksToRichText(
        TfrmDABoxLink::TextToLinkParts(QStringLiteral("a < b\r\nviz www.x.cz")));
    EXPECT_EQ(html, QStringLiteral("a &lt; b<br>viz <a href=\"www.x.cz\">www.x.cz</a>"));
}

TEST(BoxLinkText, ShellAddresses) {
    EXPECT_EQ(DAinet::DA_ShellOpenUrl(QStringLiteral("mailto:info@firma.cz")).scheme(),
              QStringLiteral("mailto"));
    EXPECT_EQ(DAinet::DA_ShellOpenUrl(QStringLiteral("www.tolmark.cz")).toString(),
              QStringLiteral("http://www.tolmark.cz"));
    EXPECT_EQ(DAinet::DA_ShellOpenUrl(QStringLiteral("https://a.cz/x?q=1")).toString(),
              QStringLiteral("https://a.cz/x?q=1"));
    EXPECT_EQ(DAinet::DA_ShellOpenUrl(QStringLiteral("/tmp")), QUrl::fromLocalFile(QStringLiteral("/tmp")));
    EXPECT_TRUE(DAinet::DA_ShellOpenUrl(QString()).isEmpty());
}

TEST(BoxLinkForm, KindDecidesCaptionIconAndButtons) {
    struct Case {
        bool info, warn, error, quest;
        const char* caption;
        int icon;
        bool ok;
    };
    const Case cases[] = {
        {true, false, false, false, "Informace", 0, true}, {false, true, false, false, "Upozornění", 1, true},
        {false, false, true, false, "Chyba", 2, true},     {false, false, false, true, "Dotaz", 3, false},
        {false, true, true, true, "Upozornění", 1, true},  // the first set flag wins
    };
    for (const Case& c : cases) {
        TfrmDABoxLink box;
        box.FText = QStringLiteral("Zpráva");
        box.FInfo = c.info;
        box.FWarn = c.warn;
        box.FError = c.error;
        box.FQuest = c.quest;
        box.FormShow();
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(box.imgIcon->ImageIndex(), c.icon) << c.caption;
        EXPECT_FALSE(box.imgIcon->Picture().isNull()) << c.caption;
        // isHidden() tells whether this button itself was hidden; isVisible() would be false for a
        // button whose dialog is not on screen.
        EXPECT_EQ(!box.btnOK->isHidden(), c.ok) << c.caption;
        EXPECT_EQ(!box.btnAno->isHidden(), !c.ok) << c.caption;
        EXPECT_EQ(!box.btnNe->isHidden(), !c.ok) << c.caption;
        EXPECT_TRUE(box.chkPristeNe->isHidden()) << "no setting name, no check box";
    }
}

TEST(BoxLinkForm, SizeFollowsTheText) {
    TfrmDABoxLink small;
    small.FInfo = true;
    small.FText = QStringLiteral("Krátce.");
    small.FormShow();
    // One line of text needs 26 + 40 + 70 = 136 pixels, so here the lower limit decides the
    // height.
    EXPECT_EQ(small.height(), 140) << "at least 140 pixels high";
    EXPECT_EQ(small.lblText->y(), 20);
    EXPECT_EQ(small.lblText->height(), 26) << "one line";
    EXPECT_EQ(small.lblText->text(), QStringLiteral("Krátce.")) << "no links: plain text";

    TfrmDABoxLink large;
    large.FWarn = true;
    large.FText = QStringLiteral("řádek\r\n").repeated(8);
    large.FormShow();
    // Eight lines need at least 8 * 13 + 13 = 117 pixels. The text ends with a line break, which
    // may count as a ninth line, so this is a lower bound.
    EXPECT_GE(large.lblText->height(), 8 * 13 + 13);
    EXPECT_EQ(large.height(), large.lblText->height() + 40 + 70);
    EXPECT_EQ(large.width(), 444);
}

// Closes the modal box that shows next with a key.
void pressWhenShown(Qt::Key key) {
    // The zero timer fires once the event loop runs, so this must be called before exec(), which
    // does not return until the box closes. The key is captured by value because the function has
    // returned by then.
    QTimer::singleShot(0, [key] {
        QWidget* w = QApplication::activeModalWidget();
        if (w) QTest::keyClick(w, key);
    });
}

// Escape ends the box with a regular answer: Yes for a question, OK for an information. It does
// not stand for No, which the third box gets by clicking its button.
TEST(BoxLinkForm, EscapeAnswersOkOrYes) {
    TfrmDABoxLink quest;
    quest.FQuest = true;
    quest.FText = QStringLiteral("Pokračovat?");
    quest.FormShow();
    pressWhenShown(Qt::Key_Escape);
    EXPECT_EQ(quest.exec(), RIdiro::mrYes);

    TfrmDABoxLink info;
    info.FInfo = true;
    info.FText = QStringLiteral("Hotovo");
    info.FormShow();
    pressWhenShown(Qt::Key_Escape);
    EXPECT_EQ(info.exec(), RIdiro::mrOk);

    TfrmDABoxLink no;
    no.FQuest = true;
    no.FormShow();
    QTimer::singleShot(0, [&no] { no.btnNe->click(); });
    EXPECT_EQ(no.exec(), RIdiro::mrNo);
}

// QDesktopServices calls the handler by name through the meta-object system, so open() has to stay
// a slot. Q_OBJECT in turn needs the .moc include at the end of the file.
class UrlProbe : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST(BoxLinkForm, ClickOnALinkOpensIt) {
    UrlProbe probe;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &probe, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &probe, "open");
    TfrmDABoxLink box;
    box.FInfo = true;
    box.FText = QStringLiteral("Pište na podpora@tolmark.cz nebo www.tolmark.cz");
    box.FormShow();
    emit box.lblText->linkActivated(QStringLiteral("mailto:podpora@tolmark.cz"));
    emit box.lblText->linkActivated(QStringLiteral("www.tolmark.cz"));
    // Unset before the first ASSERT, which leaves the test when it fails; otherwise later tests
    // could still send links to a destroyed probe.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    ASSERT_EQ(probe.opened.size(), 2);
    EXPECT_EQ(probe.opened[0], QUrl(QStringLiteral("mailto:podpora@tolmark.cz")));
    EXPECT_EQ(probe.opened[1], QUrl(QStringLiteral("http://www.tolmark.cz")));
}

class BoxLinkShow : public ::testing::Test {
  protected:
    void SetUp() override {
        TGeh::p_Clear();
        // The hook captures this fixture, so TearDown() must remove it before the fixture is
        // destroyed.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString& caption, int flags) {
            asked << QStringLiteral("%1|%2|%3").arg(caption, text).arg(flags, 0, 16);
            return answer;
        };
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        // A test may have registered callbacks that point into its own local database, which is
        // already gone here, so the environment must not keep them.
        TGeh::p_Clear();
    }
    QStringList asked;
    int answer = RIdiro::IDOK;
};

TEST_F(BoxLinkShow, WithoutADatabaseTheWarningAlwaysShows) {
    // As in the update program: nothing registered in the environment.
    EXPECT_EQ(TfrmDABoxLink::Warn(QStringLiteral("Pozor, viz www.a.cz"), QStringLiteral("UpozorneniX")),
              RIdiro::IDOK);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Upozornění|Pozor, viz www.a.cz|30"));

    TfrmDABoxLink box;
    box.FWarn = true;
    box.FPristeNezobrazovatParamName = QStringLiteral("UpozorneniX");
    // A setting name alone does not suppress the box: without a database the setting cannot be
    // looked up, and then the box is shown.
    EXPECT_TRUE(box.ShouldShow());
    box.FormShow();
    EXPECT_FALSE(box.chkPristeNe->isHidden());
    box.chkPristeNe->setChecked(true);
    box.StoreDontShow();  // no database: nothing to store, nothing fails

    answer = RIdiro::IDYES;
    EXPECT_EQ(TfrmDABoxLink::QuestYesNo(QStringLiteral("Otevřít www.a.cz?")), RIdiro::mrYes);
    EXPECT_EQ(asked.last(), QStringLiteral("Dotaz|Otevřít www.a.cz?|124"));
    EXPECT_EQ(TfrmDABoxLink::Error(QStringLiteral("Chyba")), RIdiro::IDYES);
    EXPECT_TRUE(asked.last().startsWith(QStringLiteral("Chyba|Chyba|10")));
    TfrmDABoxLink::Info(QStringLiteral("i"));
    EXPECT_TRUE(asked.last().startsWith(QStringLiteral("Informace|i|40")));
}

TEST_F(BoxLinkShow, TheBoxFamilyOpensItForLinks) {
    TfrmDABoxLink::Install();
    answer = RIdiro::IDYES;
    EXPECT_EQ(RIdiro::DA_BoxQuestYesNo(QStringLiteral("Otevřít www.a.cz?"), true), RIdiro::IDYES);
    EXPECT_EQ(asked.last(), QStringLiteral("Dotaz|Otevřít www.a.cz?|124"));
    answer = RIdiro::IDCANCEL;
    // The hook answers IDCANCEL, yet the caller gets IDOK: a warning does not pass the hook's
    // answer on.
    EXPECT_EQ(RIdiro::DA_BoxWarn(QStringLiteral("Viz www.a.cz"), true), RIdiro::IDOK);
    EXPECT_EQ(asked.last(), QStringLiteral("Upozornění|Viz www.a.cz|30"));
    RIdiro::DA_BoxError(QStringLiteral("e"), true);
    EXPECT_EQ(asked.last(), QStringLiteral("Chyba|e|10")) << "the link box's own caption";
    // TearDown() does not reset this handler, so the test that installed it has to, or later tests
    // would still go through the link box.
    RIdiro::DA_LinkBoxHandler = nullptr;
}

TEST_F(BoxLinkShow, WithoutAHookOrDisplayTheDefaultAnswerIsTaken) {
    RIdiro::DA_MessageBoxHook = nullptr;
    ASSERT_TRUE(RIdiro::DA_IsHeadless());
    // The default for a question is No, so an unattended run does not confirm something like a
    // deletion.
    EXPECT_EQ(TfrmDABoxLink::QuestYesNo(QStringLiteral("Smazat?")), RIdiro::IDNO);
    EXPECT_EQ(TfrmDABoxLink::Info(QStringLiteral("Hotovo")), RIdiro::IDOK);
}

TEST_F(BoxLinkShow, RememberedSettingOnTheFrameworkDatabase) {
    NamedTestDb tlm(
        QStringLiteral("dbtlm.fdb"),
        "CREATE TABLE TLM$PARAMS (UZIV VARCHAR(30), KOD_PROG VARCHAR(10), SEKCE VARCHAR(50),"
        " NAZEV VARCHAR(50), DATATYP CHAR(1), VALUE_S VARCHAR(200), VALUE_I BIGINT,"
        " VALUE_F DOUBLE PRECISION, VALUE_B SMALLINT, VALUE_D TIMESTAMP, VALUE_M BLOB SUB_TYPE TEXT)");
    db::Database* d = &tlm.db();
    // The environment consists of a program code and two callbacks that fill in the database and
    // the user name. Changing one of them means registering all three again, as is done below.
    TGeh::p_InicializationMini(
        QStringLiteral("VARG"), [d](db::Database*& x) { x = d; },
        [](QString& s) { s = QStringLiteral("novak"); });

    // Not remembered yet: shown.
    EXPECT_EQ(TfrmDABoxLink::Warn(QStringLiteral("Pozor"), QStringLiteral("VarovaniA")), RIdiro::IDOK);
    EXPECT_EQ(asked.size(), 1);

    // The check box ticked on closing is stored for the user and program.
    TfrmDABoxLink box;
    box.FWarn = true;
    box.FText = QStringLiteral("Pozor");
    box.FPristeNezobrazovatParamName = QStringLiteral("VarovaniA");
    box.FormShow();
    pressWhenShown(Qt::Key_Escape);
    // The tick is set while the key press is still waiting for the event loop; Escape then closes
    // the box with the tick in place.
    box.chkPristeNe->setChecked(true);
    box.exec();
    box.StoreDontShow();
    // The last argument is the default, so true can only come from a stored value.
    EXPECT_TRUE(DAdbtlm::DA_ReadDbParamBool(d, QStringLiteral("novak"), QStringLiteral("VARG"),
                                            QStringLiteral("OBECNE"), QStringLiteral("VarovaniA"), false));

    // Now it is not shown again: Abort, nothing asked.
    EXPECT_EQ(TfrmDABoxLink::Warn(QStringLiteral("Pozor"), QStringLiteral("VarovaniA")), RIdiro::mrAbort);
    EXPECT_EQ(asked.size(), 1);
    // Another user still sees it.
    TGeh::p_InicializationMini(
        QStringLiteral("VARG"), [d](db::Database*& x) { x = d; },
        [](QString& s) { s = QStringLiteral("svoboda"); });
    EXPECT_EQ(TfrmDABoxLink::Warn(QStringLiteral("Pozor"), QStringLiteral("VarovaniA")), RIdiro::IDOK);
    EXPECT_EQ(asked.size(), 2);
    // Without a program code it is always shown and never stored.
    TGeh::p_InicializationMini(
        QString(), [d](db::Database*& x) { x = d; }, [](QString& s) { s = QStringLiteral("novak"); });
    // The box still carries the setting name stored for "novak" under "VARG"; with an empty
    // program code that stored value does not apply.
    EXPECT_TRUE(box.ShouldShow());
}

}  // namespace

#include "boxlink_test.moc"
