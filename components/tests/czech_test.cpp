// The programs' own Czech and Qt's: after DALocale::DA_InstallCzech the texts that Qt
// draws itself (file dialogs, edit menus, buttons) and the date edit's calendar are
// Czech.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QToolButton>

#include "ADateEdit.h"
#include "DALocale.h"

TEST(Czech, QtsOwnTextsAndTheCalendarAreCzech) {
    ASSERT_TRUE(DALocale::DA_InstallCzech()) << "překlady Qt chybí v " << DALocale::DA_QtTranslationsDir().toStdString();

    // Texts that Qt's own windows show, by their Qt context.
    struct TText {
        const char* context;
        const char* english;
    };
    const TText texts[] = {
        {"QFileDialog", "Open"},   {"QFileDialog", "Look in:"}, {"QFileDialog", "File &name:"},
        {"QLineEdit", "&Undo"},    {"QLineEdit", "&Paste"},     {"QPlatformTheme", "Cancel"},
    };
    for (const TText& t : texts) {
        SCOPED_TRACE(t.english);
        EXPECT_NE(QCoreApplication::translate(t.context, t.english), QString::fromLatin1(t.english));
    }
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Otevřít"));

    // An edit's own menu.
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text();
    EXPECT_FALSE(items.contains(QStringLiteral("&Undo"))) << items.join(", ").toStdString();
    EXPECT_FALSE(items.contains(QStringLiteral("&Paste")));

    // The date edit's calendar: Czech month names, Monday first, Czech short dates.
    TADateEdit dateEdit;
    dateEdit.Loaded();
    dateEdit.SetDate(QDate(2026, 3, 5));
    dateEdit.show();
    dateEdit.CalendarRequest();
    ASSERT_TRUE(dateEdit.Calendar());
    QCalendarWidget* cal = dateEdit.Calendar();
    EXPECT_EQ(cal->locale().language(), QLocale::Czech);
    EXPECT_EQ(cal->locale().standaloneMonthName(3).toLower(), QStringLiteral("březen"));
    QStringList buttons;
    for (QToolButton* b : cal->findChildren<QToolButton*>()) buttons << b->text() << b->toolTip();
    EXPECT_TRUE(buttons.join(' ').contains(cal->locale().standaloneMonthName(3)))
        << buttons.join(" | ").toStdString();
    EXPECT_FALSE(buttons.join(' ').contains(QStringLiteral("March")));
    EXPECT_FALSE(buttons.join(' ').contains(QStringLiteral("Previous Month")));
    EXPECT_FALSE(buttons.join(' ').contains(QStringLiteral("Next Month")));
    EXPECT_EQ(QLocale().dayName(1), QStringLiteral("pondělí"));
}
