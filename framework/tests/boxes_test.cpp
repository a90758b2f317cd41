// Message boxes: captions, flags and answers through the hook, the answers without
// a display, and the windows behind the boxes and the dialog with own captions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "RIdiro.h"

namespace {

// A flags value of -1 marks a call that did not arrive, because 0 would be a valid flag word: a
// plain OK box without an icon.
struct BoxCall {
    QString text, caption;
    int flags = -1;
};

// Answers every box with `answer` and remembers the last call.
struct HookGuard {
    BoxCall last;
    int calls = 0;
    // The installed lambda holds this object's address, so a guard has to stay where it was built,
    // as a local of the test. There is one global hook, so a second guard replaces the first
    // instead of stacking on it.
    explicit HookGuard(int answer) {
        RIdiro::DA_MessageBoxHook = [this, answer](const QString& t, const QString& c, int f) {
            last = {t, c, f};
            ++calls;
            return answer;
        };
    }
    // Sets the hook to null rather than restoring an earlier one. Code after the guard's scope
    // therefore runs without a hook, which the headless half of HookAndHeadlessAnswers relies on.
    ~HookGuard() { RIdiro::DA_MessageBoxHook = nullptr; }
};

// The order of QMessageBox::buttons() follows the layout of the platform, so the captions are
// sorted before comparing. Expected lists must be written in sorted order too, with the ampersand
// of the shortcut counted as a character: "&Ano" before "&Ne".
QStringList buttonTexts(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* b : box.buttons()) texts << b->text();
    texts.sort();
    return texts;
}

}  // namespace

TEST(MessageBoxes, FamilyPassesCaptionAndFlagsToTheHook) {
    // Captions are UTF-8 byte strings here and go through fromUtf8 in the comparison, since some
    // contain Czech letters.
    struct Case {
        const char* name;
        std::function<int(const QString&)> call;
        const char* caption;
        int flags;
    };
    // In the expected flags the lowest hex digit selects the buttons, the next one the icon and
    // the third the default button. 0x124 is thus Yes/No (0x4) with the question icon (0x20) and
    // the second button as default (0x100); passing 0 as the extra flags leaves 0x24, where the
    // first button is the default.
    const Case cases[] = {
        {"Info", [](const QString& t) { return RIdiro::DA_BoxInfo(t); }, "Informace", 0x40},
        {"Warn", [](const QString& t) { return RIdiro::DA_BoxWarn(t); }, "Upozornění", 0x30},
        {"Error", [](const QString& t) { return RIdiro::DA_BoxError(t); }, "Chyba!", 0x10},
        {"YesNo", [](const QString& t) { return RIdiro::DA_BoxQuestYesNo(t); }, "Dotaz", 0x124},
        {"YesNoWarn", [](const QString& t) { return RIdiro::DA_BoxQuestYesNoWarn(t); }, "Dotaz", 0x134},
        {"OkCancelWarn", [](const QString& t) { return RIdiro::DA_BoxQuestOkCancelWarn(t); }, "Dotaz", 0x131},
        {"YesNoFlags0", [](const QString& t) { return RIdiro::DA_BoxQuestYesNoFlags(t, 0); }, "Dotaz", 0x24},
        {"YesNoFlags2",
         [](const QString& t) { return RIdiro::DA_BoxQuestYesNoFlags(t, RIdiro::MB_DEFBUTTON2); }, "Dotaz",
         0x124},
        {"YesNoCancel", [](const QString& t) { return RIdiro::DA_BoxQuestYesNoCancel(t); }, "Dotaz", 0x23},
        {"YesNoCancelFlags3",
         [](const QString& t) { return RIdiro::DA_BoxQuestYesNoCancelFlags(t, RIdiro::MB_DEFBUTTON3); },
         "Dotaz", 0x223},
        {"MessageBoxStr", [](const QString& t) { return RIdiro::DA_MessageBoxStr(t, "Vlastní", 0x41); },
         "Vlastní", 0x41},
    };
    for (const Case& c : cases) {
        // None of these boxes offers Retry, so getting IDRETRY back shows that the hook's answer
        // is returned as it is and not mapped to one of the box's own buttons. A new guard per
        // case also restarts the call count at 0.
        HookGuard hook(RIdiro::IDRETRY);
        // The case name makes the text different in each round, so a text left over from the
        // previous case could not pass.
        const QString text = QString::fromUtf8("Zpráva ") + c.name;
        EXPECT_EQ(c.call(text), RIdiro::IDRETRY) << c.name;  // the hook's answer comes back
        EXPECT_EQ(hook.calls, 1) << c.name;
        EXPECT_EQ(hook.last.text, text) << c.name;
        EXPECT_EQ(hook.last.caption, QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(hook.last.flags, c.flags) << c.name;
    }
}

TEST(MessageBoxes, WithoutDisplayAnswerTheDefaultButtonAndWriteToStderr) {
    // Stops the test at once when there is a display, because the calls below would then open
    // modal boxes and wait for a user.
    ASSERT_TRUE(RIdiro::DA_IsHeadless());  // tests run on the offscreen platform
    ::testing::internal::CaptureStderr();
    // The flags are 0x124, whose default is the second button, so the unattended answer to a
    // delete question is No.
    EXPECT_EQ(RIdiro::DA_BoxQuestYesNo(QString::fromUtf8("Smazat záznam?")), RIdiro::IDNO);
    // Ends the capture and returns its text. Googletest allows one stderr capture at a time, so
    // this must come before the next CaptureStderr.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Dotaz"), std::string::npos);
    EXPECT_NE(err.find("Smazat záznam?"), std::string::npos);

    ::testing::internal::CaptureStderr();
    // Without a default flag the first button counts, here Yes. The next box carries 0x131 and
    // answers with its second button, Cancel.
    EXPECT_EQ(RIdiro::DA_BoxQuestYesNoCancel("a"), RIdiro::IDYES);
    EXPECT_EQ(RIdiro::DA_BoxQuestOkCancelWarn("b"), RIdiro::IDCANCEL);
    EXPECT_EQ(RIdiro::DA_BoxWarn("c"), RIdiro::IDOK);
    EXPECT_EQ(RIdiro::DA_BoxQuestYesNoCancelFlags("d", RIdiro::MB_DEFBUTTON3), RIdiro::IDCANCEL);
    ::testing::internal::GetCapturedStderr();

    // The buttons are counted from one in the order Abort, Retry, Ignore, so the second is Retry.
    EXPECT_EQ(RIdiro::DA_DefaultAnswer(RIdiro::MB_ABORTRETRYIGNORE | RIdiro::MB_DEFBUTTON2), RIdiro::IDRETRY);
    // A default beyond the buttons falls to the first.
    EXPECT_EQ(RIdiro::DA_DefaultAnswer(RIdiro::MB_YESNO | RIdiro::MB_DEFBUTTON3), RIdiro::IDYES);
}

TEST(MessageBoxes, WindowHasIconButtonsAndDefault) {
    // The caller owns the returned box. The text contains a tag on purpose: with the plain text
    // format it is displayed literally, whereas Qt's automatic detection could take it for markup.
    std::unique_ptr<QMessageBox> box(RIdiro::DA_CreateMessageBox("Text <b>", "Dotaz", 0x124));
    EXPECT_EQ(box->windowTitle(), "Dotaz");
    EXPECT_EQ(box->text(), "Text <b>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(buttonTexts(*box), QStringList({"&Ano", "&Ne"}));
    EXPECT_EQ(box->defaultButton()->text(), "&Ne");

    std::unique_ptr<QMessageBox> warn(RIdiro::DA_CreateMessageBox("x", "Upozornění", 0x30));
    EXPECT_EQ(warn->icon(), QMessageBox::Warning);
    EXPECT_EQ(buttonTexts(*warn), QStringList({"OK"}));
    EXPECT_EQ(RIdiro::DA_MessageBoxAnswer(*warn), RIdiro::IDOK);  // closed without a click

    // 0x212 combines Abort/Retry/Ignore (0x2), the error icon (0x10) and the third button as
    // default (0x200), hence Ignore.
    std::unique_ptr<QMessageBox> ari(RIdiro::DA_CreateMessageBox("x", "y", 0x212));
    EXPECT_EQ(ari->icon(), QMessageBox::Critical);
    EXPECT_EQ(ari->defaultButton()->text(), "&Ignorovat");

    std::unique_ptr<QMessageBox> okCancel(RIdiro::DA_CreateMessageBox("x", "y", 0x131));
    EXPECT_EQ(RIdiro::DA_MessageBoxAnswer(*okCancel), RIdiro::IDCANCEL);  // the escape button
}

// The boxes are opened with show(), which returns at once, instead of the blocking exec(). The
// test can then send a key itself and ask DA_MessageBoxAnswer which button ended the box.
TEST(MessageBoxes, EnterInYesNoQuestionAnswersNo) {
    std::unique_ptr<QMessageBox> box(RIdiro::DA_CreateMessageBox("Opravdu?", "Dotaz", 0x124));
    box->show();
    QTest::keyClick(box.get(), Qt::Key_Return);
    EXPECT_EQ(RIdiro::DA_MessageBoxAnswer(*box), RIdiro::IDNO);

    // 0x23 has Yes as its default button, so the Cancel below comes from the Escape key and not
    // from the default.
    std::unique_ptr<QMessageBox> cancel(RIdiro::DA_CreateMessageBox("Pokračovat?", "Dotaz", 0x23));
    cancel->show();
    QTest::keyClick(cancel.get(), Qt::Key_Escape);
    EXPECT_EQ(RIdiro::DA_MessageBoxAnswer(*cancel), RIdiro::IDCANCEL);
}

// The set is passed as Cancel, No, Yes, yet the captions are dealt out in the order Yes, No,
// Cancel. "Uložit" goes to Yes, "Neukládat" to No, and Cancel, left without one, keeps "Storno".
TEST(MessageDialog, OwnCaptionsGoToButtonsInKindOrder) {
    // Fewer captions than buttons: the rest keep their standard captions.
    std::unique_ptr<QMessageBox> box(RIdiro::DA_CreateMessageDlgButtons(
        "Uložení", "Uložit změny?", RIdiro::mtWarning, {RIdiro::mbCancel, RIdiro::mbNo, RIdiro::mbYes},
        {"Uložit", "Neukládat"}));
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Uložení"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(buttonTexts(*box), QStringList({"Neukládat", "Storno", QString::fromUtf8("Uložit")}));
    EXPECT_EQ(box->defaultButton()->text(), QString::fromUtf8("Uložit"));

    // Searched by caption, as the position in buttons() depends on the platform. The assertion
    // below protects the click from a null pointer.
    QAbstractButton* neukladat = nullptr;
    for (QAbstractButton* b : box->buttons())
        if (b->text() == "Neukládat") neukladat = b;
    ASSERT_NE(neukladat, nullptr);
    box->show();
    neukladat->click();
    // The result follows the kind of the button, not its caption: the button renamed to
    // "Neukládat" still answers mrNo.
    EXPECT_EQ(RIdiro::DA_MessageBoxAnswer(*box), RIdiro::mrNo);
}

TEST(MessageDialog, HookAndHeadlessAnswers) {
    {
        // The hook receives text, caption and flags, so the own captions A, B and C do not reach
        // it. The set Yes, No, Cancel arrives translated to MB_YESNOCANCEL.
        HookGuard hook(RIdiro::mrCancel);
        EXPECT_EQ(
            RIdiro::DA_MessageDlgButtons("C", "M", RIdiro::mtWarning,
                                         {RIdiro::mbYes, RIdiro::mbNo, RIdiro::mbCancel}, {"A", "B", "C"}),
            RIdiro::mrCancel);
        EXPECT_EQ(hook.last.caption, "C");
        EXPECT_EQ(hook.last.text, "M");
        EXPECT_EQ(hook.last.flags, RIdiro::MB_ICONWARNING | RIdiro::MB_YESNOCANCEL);
    }
    ::testing::internal::CaptureStderr();
    // The guard is gone by now, so the headless answer applies: the first button of the set, Yes
    // here and Abort in the next call.
    EXPECT_EQ(RIdiro::DA_MessageDlgButtons("C", "M", RIdiro::mtWarning,
                                           {RIdiro::mbYes, RIdiro::mbNo, RIdiro::mbCancel}, {}),
              RIdiro::mrYes);
    EXPECT_EQ(RIdiro::DA_MessageDlgButtons("C", "M", RIdiro::mtInformation,
                                           {RIdiro::mbAbort, RIdiro::mbIgnore}, {}),
              RIdiro::mrAbort);
    ::testing::internal::GetCapturedStderr();
}

TEST(MessageBoxes, LinkTextsGoToTheLinkBox) {
    QList<int> kinds;
    // The handler captures the local list by reference, so it must be uninstalled before the test
    // returns.
    RIdiro::DA_LinkBoxHandler = [&](const QString& text, int kind) {
        EXPECT_EQ(text, "Viz www.example.cz");
        kinds << kind;
        return kind == 3 ? RIdiro::mrNo : RIdiro::mrAbort;  // a warning not shown again gives Abort
    };
    // Installed beside the link box with an answer that none of the four calls below expects. If a
    // text went to the plain box after all, both the results and the call count would show it.
    HookGuard hook(RIdiro::IDCANCEL);
    // The handler returns mrAbort for kinds 0 to 2, yet information, warning and error report IDOK
    // to the caller. For the question, kind 3, mrNo becomes IDNO.
    EXPECT_EQ(RIdiro::DA_BoxInfo("Viz www.example.cz", true), RIdiro::IDOK);
    EXPECT_EQ(RIdiro::DA_BoxWarn("Viz www.example.cz", true), RIdiro::IDOK);
    EXPECT_EQ(RIdiro::DA_BoxError("Viz www.example.cz", true), RIdiro::IDOK);
    EXPECT_EQ(RIdiro::DA_BoxQuestYesNo("Viz www.example.cz", true), RIdiro::IDNO);
    EXPECT_EQ(kinds, QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(hook.calls, 0);

    // Without a link box the plain box shows the text.
    RIdiro::DA_LinkBoxHandler = nullptr;
    // The same call as above now falls through to the hook and returns its IDCANCEL.
    EXPECT_EQ(RIdiro::DA_BoxWarn("Viz www.example.cz", true), RIdiro::IDCANCEL);
    EXPECT_EQ(hook.last.caption, QString::fromUtf8("Upozornění"));
}

// The text window is the component set's; with the hook (or without a display) the
// text goes to an information box with the caption, "Informace" when none is given.
TEST(MessageBoxes, BoxMemoFallsBackToAnInformationBox) {
    int windowCalls = 0;
    RIdiro::DA_BoxMemoHandler = [&](const QString&, const QString&) { ++windowCalls; };
    {
        HookGuard hook(RIdiro::IDOK);
        // The line break must reach the box as CR LF, unchanged, and the empty caption is replaced
        // by the default one.
        RIdiro::DA_BoxMemo("řádek 1\r\nřádek 2", "");
        EXPECT_EQ(hook.calls, 1);
        EXPECT_EQ(hook.last.text, QString::fromUtf8("řádek 1\r\nřádek 2"));
        EXPECT_EQ(hook.last.caption, "Informace");
        EXPECT_EQ(hook.last.flags, RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
        RIdiro::DA_BoxMemo("x", QString::fromUtf8("Protokol"));
        EXPECT_EQ(hook.last.caption, QString::fromUtf8("Protokol"));
    }
    EXPECT_EQ(windowCalls, 0);  // the offscreen test never opens the modal window
    RIdiro::DA_BoxMemoHandler = nullptr;
}
