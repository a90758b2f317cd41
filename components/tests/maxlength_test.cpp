// The longest text of an edit or a memo: typing stops at the limit, a paste past it
// puts in what fits and tells it in one warning box, a data-aware edit takes its limit
// from its field's size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ADBEdit.h"
#include "AEdit.h"
#include "ComponentsTestUtil.h"
#include "Db.h"
#include "uDelkaPole.h"

namespace {

using comptest::BoxCatcher;

// One kind of control under test, limited to 12 characters.
struct Druh {
    const char* nazev;
    std::function<QWidget*(QWidget& pOkno)> vytvor;
    std::function<QString(const QWidget*)> text;
};

// A memory data set with one text field of 12 characters taken from SUBJEKT.OBEC.
struct Sada {
    db::DataSet ds;
    Sada() {
        ds.setInMemory(true);
        db::DataSetField& f = ds.addField(QStringLiteral("OBEC"), db::FieldType::VarChar, 12);
        f.relation = QStringLiteral("SUBJEKT");
        f.fieldName = QStringLiteral("OBEC");
        ds.createDataSet();
    }
};

std::vector<Druh> druhy(Sada& pSada) {
    const auto radek = [](const QWidget* w) { return static_cast<const QLineEdit*>(w)->text(); };
    return {
        {"QLineEdit",
         [](QWidget& o) {
             auto* e = new QLineEdit(&o);
             uAKomponenty::SetMaxLength(e, 12, QStringLiteral("SUBJEKT.OBEC"));
             return e;
         },
         radek},
        {"TAEdit",
         [](QWidget& o) {
             auto* e = new TAEdit(&o);
             uAKomponenty::SetMaxLength(e, 12, QStringLiteral("SUBJEKT.OBEC"));
             return e;
         },
         radek},
        {"TADBEdit",
         [&pSada](QWidget& o) {
             auto* e = new TADBEdit(&o);
             e->SetDataSource(&pSada.ds);
             e->SetDataField(QStringLiteral("OBEC"));
             return e;
         },
         radek},
        {"QPlainTextEdit",
         [](QWidget& o) {
             auto* m = new QPlainTextEdit(&o);
             uAKomponenty::SetMaxLength(m, 12, QStringLiteral("SUBJEKT.OBEC"));
             return m;
         },
         [](const QWidget* w) { return static_cast<const QPlainTextEdit*>(w)->toPlainText(); }},
    };
}

// Types a text character by character, Czech letters too (QTest::keyClicks knows ASCII alone).
void pis(QWidget* pPole, const QString& pText) {
    for (QChar c : pText) QTest::sendKeyEvent(QTest::Click, pPole, Qt::Key_A, QString(c), Qt::NoModifier);
}

void vymaz(QWidget* pPole) {
    if (auto* e = qobject_cast<QLineEdit*>(pPole)) e->clear();
    else static_cast<QPlainTextEdit*>(pPole)->clear();
}

TEST(MaxLength, TypingAndPastingStopAtTheLimitAndAPastePastItIsToldOnce) {
    Sada sada;
    const QString dlouhy = QStringLiteral("Kovošrot Ústí nad Orlicí");  // 24 characters
    QClipboard* clip = QApplication::clipboard();
    for (const Druh& d : druhy(sada)) {
        SCOPED_TRACE(d.nazev);
        QWidget okno;
        QWidget* pole = d.vytvor(okno);
        comptest::showActive(&okno);
        pole->setFocus();
        EXPECT_EQ(uAKomponenty::MaxLength(pole), 12);
        EXPECT_EQ(uAKomponenty::StoredColumn(pole), QStringLiteral("SUBJEKT.OBEC"));
        BoxCatcher boxy;
        // Typed: the keys past the twelfth do nothing, and nothing is said.
        pis(pole, dlouhy);
        EXPECT_EQ(d.text(pole), QStringLiteral("Kovošrot Úst"));
        EXPECT_EQ(boxy.boxes.size(), 0);
        // A paste into an empty field: the first twelve, one box with the three counts.
        vymaz(pole);
        clip->setText(dlouhy);
        QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.text(pole), QStringLiteral("Kovošrot Úst"));
        ASSERT_EQ(boxy.boxes.size(), 1);
        EXPECT_EQ(boxy.boxes[0].caption, QStringLiteral("Upozornění"));
        EXPECT_EQ(boxy.boxes[0].text, QStringLiteral("Vkládaný text má 24 znaků, pole pojme nejvýše 12 znaků. Vloženo "
                                                     "bylo prvních 12 znaků, zbytek textu vložen nebyl."));
        // A paste after four typed characters: eight of its thirteen go in.
        vymaz(pole);
        pis(pole, QStringLiteral("Kovo"));
        clip->setText(QStringLiteral("šrot Ústí nad"));
        QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.text(pole), QStringLiteral("Kovošrot Úst"));
        ASSERT_EQ(boxy.boxes.size(), 2);
        EXPECT_TRUE(boxy.boxes[1].text.contains(QStringLiteral("má 13 znaků"))) << boxy.boxes[1].text.toStdString();
        EXPECT_TRUE(boxy.boxes[1].text.contains(QStringLiteral("prvních 8 znaků"))) << boxy.boxes[1].text.toStdString();
        // A paste that fits says nothing.
        vymaz(pole);
        pis(pole, QStringLiteral("Kovo"));
        clip->setText(QStringLiteral("šrot"));
        QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.text(pole), QStringLiteral("Kovošrot"));
        EXPECT_EQ(boxy.boxes.size(), 2);
    }
}

// The context menu's "Vložit" of a plain line edit is told as Ctrl+V is.
TEST(MaxLength, TheMenusPasteIsToldToo) {
    QWidget okno;
    auto* pole = new QLineEdit(&okno);
    uAKomponenty::SetMaxLength(pole, 12, QStringLiteral("SUBJEKT.OBEC"));
    comptest::showActive(&okno);
    BoxCatcher boxy;
    QApplication::clipboard()->setText(QStringLiteral("Kovošrot Ústí nad Orlicí"));
    std::unique_ptr<QMenu> menu(uAKomponenty::ContextMenuWithLimit(pole));
    QAction* vlozit = uAKomponenty::PasteActionOf(menu.get());
    ASSERT_NE(vlozit, nullptr);
    EXPECT_TRUE(vlozit->isEnabled());
    vlozit->trigger();
    EXPECT_EQ(pole->text(), QStringLiteral("Kovošrot Úst"));
    ASSERT_EQ(boxy.boxes.size(), 1);
    EXPECT_TRUE(boxy.boxes[0].text.contains(QStringLiteral("má 24 znaků"))) << boxy.boxes[0].text.toStdString();
}

// A memo keeps to its limit whatever puts the text in: a text set by the program is
// cut and told, a line break counts as a character, and a limit set over a longer
// text cuts it with a word.
TEST(MaxLength, AMemoKeepsToItsLimitWithAWord) {
    QWidget okno;
    auto* m = new QPlainTextEdit(&okno);
    BoxCatcher boxy;
    uAKomponenty::SetMaxLength(m, 12);
    m->setPlainText(QStringLiteral("Přeprava\nv sudech na paletách"));
    EXPECT_EQ(m->toPlainText(), QStringLiteral("Přeprava\nv s"));
    ASSERT_EQ(boxy.boxes.size(), 1);
    EXPECT_TRUE(boxy.boxes[0].text.contains(QStringLiteral("má 29 znaků"))) << boxy.boxes[0].text.toStdString();
    auto* druhe = new QPlainTextEdit(&okno);
    druhe->setPlainText(QStringLiteral("Technické služby města"));
    uAKomponenty::SetMaxLength(druhe, 9);
    EXPECT_EQ(druhe->toPlainText(), QStringLiteral("Technické"));
    EXPECT_EQ(boxy.boxes.size(), 2);
    // Off again: any length.
    uAKomponenty::SetMaxLength(druhe, 0);
    druhe->setPlainText(QStringLiteral("Technické služby města"));
    EXPECT_EQ(druhe->toPlainText(), QStringLiteral("Technické služby města"));
    EXPECT_EQ(uAKomponenty::MaxLength(druhe), 0);
    EXPECT_EQ(boxy.boxes.size(), 2);
}

// A data-aware edit takes the size of the field it shows, whichever field it is
// switched to; a field without a size leaves it free.
TEST(MaxLength, ADataAwareEditTakesItsFieldsSize) {
    db::DataSet ds;
    ds.setInMemory(true);
    db::DataSetField& nazev = ds.addField(QStringLiteral("NAZEV1"), db::FieldType::VarChar, 255);
    nazev.relation = QStringLiteral("SUBJEKT");
    nazev.fieldName = QStringLiteral("NAZEV1");
    ds.addField(QStringLiteral("PSC"), db::FieldType::Char, 5);
    ds.createDataSet();
    TADBEdit e;
    e.SetDataSource(&ds);
    e.SetDataField(QStringLiteral("NAZEV1"));
    EXPECT_EQ(e.maxLength(), 255);
    EXPECT_EQ(uAKomponenty::StoredColumn(&e), QStringLiteral("SUBJEKT.NAZEV1"));
    e.SetDataField(QStringLiteral("PSC"));
    EXPECT_EQ(e.maxLength(), 5);
    EXPECT_EQ(uAKomponenty::StoredColumn(&e), QString());
}

// A form that takes fewer characters than the column (a telephone of 14 in a column of
// 40) keeps its limit from record to record, and a stored value longer than it is shown
// whole (read only, from its start), never cut on the way in.
TEST(MaxLength, AStoredValueLongerThanTheFormsLimitIsShownWhole) {
    db::DataSet ds;
    ds.setInMemory(true);
    ds.addField(QStringLiteral("TEL1"), db::FieldType::VarChar, 40);
    ds.createDataSet();
    const QString dlouhy = QStringLiteral("+420 777 123 456, +420 608 987 654");
    ds.appendRecord({QStringLiteral("+420 777 123 456")});
    ds.appendRecord({dlouhy});
    ds.first();
    TADBEdit e;
    e.SetDataSource(&ds);
    e.SetDataField(QStringLiteral("TEL1"));
    e.setMaxLength(16);
    e.Reset();
    EXPECT_EQ(e.text(), QStringLiteral("+420 777 123 456"));
    EXPECT_EQ(e.maxLength(), 16);
    ds.next();
    EXPECT_EQ(e.text(), dlouhy);
    e.SetReadOnly(true);
    e.Reset();
    EXPECT_EQ(e.text(), dlouhy);
    EXPECT_EQ(e.cursorPosition(), 0) << "read only, a long value shows its start";
    e.SetReadOnly(false);
    ds.first();
    EXPECT_EQ(e.maxLength(), 16);
}

}  // namespace
