// The designer's colours as a user sees and writes them, run offscreen (its size on the
// smallest screen is a case of the form-fit test, apps/tests/FormFitSirky.cpp).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>

#include "ReportDesigner.h"
#include "ReportModel.h"
#include "ReportTemplate.h"

using namespace report;

namespace {

// One memo carries the three colours under test: two that have a Czech name and one that has none.
// The string is built as QString and turned into UTF-8 at the end, to agree with the encoding the
// XML header declares.
QByteArray sestava() {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report Title=\"Zkouška\">"
                           "<Page Name=\"Page1\"><Band Name=\"MD\" Kind=\"MasterData\" Height=\"320\">") +
            QStringLiteral("<Memo Name=\"memBarvy\" Top=\"300\" Width=\"200\" Height=\"20\" FontColor=\"#000000\" "
                           "Fill=\"#1a2b3c\" FrameColor=\"#ff0000\">Barvy</Memo></Band>"
                           "<Band Name=\"PF\" Kind=\"PageFooter\" Height=\"20\"><Memo Name=\"mF\" Width=\"300\" "
                           "Height=\"20\">Strana [Page#]</Memo></Band></Page></Report>"))
        .toUtf8();
}

TEST(ReportDesigner, ColoursShowAsASwatchWithTheirCzechNameOrValue) {
    Report r;
    loadTemplate(r, sestava());
    DesignerWindow d(r);
    d.select(r.findObject(QStringLiteral("memBarvy")));
    const struct {
        const char* vlastnost;
        const char* text;
        QColor barva;
    } barvy[] = {
        {"FontColor", "černá", QColor(0, 0, 0)},
        {"FrameColor", "červená", QColor(255, 0, 0)},
        {"Fill", "#1a2b3c", QColor(0x1a, 0x2b, 0x3c)},  // no name: its value
    };
    const QTableWidget* t = d.propertyTable();
    for (const auto& b : barvy) {
        const QString v = QString::fromLatin1(b.vlastnost);
        EXPECT_EQ(d.propertyValue(v), QString::fromUtf8(b.text)) << b.vlastnost;
        // The row is found by the property name kept under UserRole in column 0, so neither the
        // visible caption nor the order of rows matters. With no such row radek stays -1 and the
        // ASSERT stops before item() gives a null pointer.
        int radek = -1;
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, 0)->data(Qt::UserRole).toString() == v) radek = i;
        ASSERT_GE(radek, 0) << b.vlastnost;
        EXPECT_EQ(t->item(radek, 1)->data(Qt::DecorationRole).value<QColor>(), b.barva) << b.vlastnost;
    }
    // A name is taken as the colour it names, and shown so.
    auto* m = static_cast<MemoView*>(r.findObject(QStringLiteral("memBarvy")));
    // Typed with a capital and read back in lower case: the shown text comes from the stored
    // colour, not from what was typed. The designer edits the report it was given, so m sees each
    // change at once.
    EXPECT_TRUE(d.setProperty(QStringLiteral("Fill"), QStringLiteral("Žlutá")));
    EXPECT_EQ(m->Fill, QColor(255, 255, 0));
    EXPECT_EQ(d.propertyValue(QStringLiteral("Fill")), QStringLiteral("žlutá"));
    EXPECT_TRUE(d.setProperty(QStringLiteral("FontColor"), QStringLiteral("#102030")));
    EXPECT_EQ(m->font.Color, QColor(0x10, 0x20, 0x30));
    // A word that is neither a known colour name nor a value is refused through the return value,
    // without an exception.
    EXPECT_FALSE(d.setProperty(QStringLiteral("FontColor"), QStringLiteral("duhová")));
}

}  // namespace
