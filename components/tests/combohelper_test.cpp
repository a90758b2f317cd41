/*
 * Fills combo boxes, list widgets and TStrings lists through the static TComboHelper calls and
 * reads the identifiers, codes and selection back. The tests share no state: each builds its own
 * container or a fresh CodedCombo. Two results run through them and must be kept apart: an
 * identifier of -1 means there is no item or no identifier object, while 0 comes from an object
 * that holds no number, such as one added by code. A failed lookup by identifier or code clears
 * the selection; one by text leaves it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "uComboHelper.h"

namespace {

// A combo of three coded items and one plain item: "Alfa" Z / 10, "Beta" č / 20,
// "Gama" (no object), "Delta" Z / 10 again.
struct CodedCombo {
    QComboBox combo;
    // The calls run in this order because the tests address the items by index: 0 and 3 share the
    // code Z, 1 has the code č, 2 has no object. p_FillCombo gets true so that it appends; with
    // false it would drop the two items before it.
    CodedCombo() {
        TComboHelper::p_AddItem(&combo, QStringLiteral("Alfa"), QStringLiteral("Z"));
        TComboHelper::p_AddItem(&combo, QStringLiteral("Beta"), QStringLiteral("č"));
        TComboHelper::p_FillCombo(&combo, {QStringLiteral("Gama")}, true);
        TComboHelper::p_AddItem(&combo, QStringLiteral("Delta"), QStringLiteral("Z"));
    }
};

TEST(ComboHelper, ReadersGiveEmptyValuesWithoutASelectionOrObject) {
    QComboBox combo;
    TComboHelper::p_AddItem(&combo, QStringLiteral("Jedna"), 1);
    TComboHelper::p_FillCombo(&combo, {QStringLiteral("Bez objektu")}, true);
    // Qt makes the first item added to an empty combo current, so the selection has to be cleared
    // by hand.
    combo.setCurrentIndex(-1);
    EXPECT_EQ(TComboHelper::p_GetIDFromCombo(&combo), -1);
    EXPECT_EQ(TComboHelper::p_GetKODFromCombo(&combo), QString());
    combo.setCurrentIndex(1);  // the plain item
    EXPECT_EQ(TComboHelper::p_GetIDFromCombo(&combo), -1);
    EXPECT_EQ(TComboHelper::p_GetKODFromCombo(&combo), QString());
    combo.setCurrentIndex(0);
    EXPECT_EQ(TComboHelper::p_GetIDFromCombo(&combo), 1);
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&combo, -1), -1);
    // Both ends of the range are tried: -1 lies before the first item and count(), here 2, one
    // past the last.
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&combo, combo.count()), -1);
    // Null targets are accepted everywhere.
    EXPECT_EQ(TComboHelper::p_GetIDFromCombo(static_cast<QComboBox*>(nullptr)), -1);
    // The cast picks the overload: p_GetKODOnIndex takes combos and string lists, and a bare
    // nullptr would fit both.
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(static_cast<TStrings*>(nullptr), 0), QString());
    EXPECT_FALSE(TComboHelper::p_NastavComboPodleID(nullptr, 1));
    TComboHelper::p_AddItem(static_cast<QListWidget*>(nullptr), QStringLiteral("x"), 1);
}

TEST(ComboHelper, OtherDataInTheItemIsNoIdentifierObject) {
    QComboBox combo;
    combo.addItem(QStringLiteral("cizí"));
    // A plain string, put under the role where the helper keeps its own objects.
    combo.setItemData(0, QStringLiteral("něco jiného"), TComboHelper::ObjectRole);
    combo.setCurrentIndex(0);
    EXPECT_EQ(TComboHelper::p_GetIDFromCombo(&combo), -1);
    // Looking for 0 would succeed if foreign data were read as an object without a number.
    EXPECT_FALSE(TComboHelper::p_NastavComboPodleID(&combo, 0));
    // Freeing leaves foreign data alone; changing the identifier replaces it.
    TComboHelper::p_FreeComboObjects(&combo);
    EXPECT_EQ(combo.itemData(0, TComboHelper::ObjectRole).toString(), QStringLiteral("něco jiného"));
    TComboHelper::p_ChangeID(&combo, QStringLiteral("cizí"), 7);
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&combo, 0), 7);
}

TEST(ComboHelper, SelectingByIdentifierClearsTheSelectionWhenNothingMatches) {
    QComboBox combo;
    TComboHelper::p_AddItem(&combo, QStringLiteral("A"), 5);
    TComboHelper::p_AddItem(&combo, QStringLiteral("B"), 6);
    TComboHelper::p_AddItem(&combo, QStringLiteral("C"), 5);
    EXPECT_TRUE(TComboHelper::p_NastavComboPodleID(&combo, 5));
    EXPECT_EQ(combo.currentIndex(), 0);  // the one nearer the top
    // Moves the selection to index 1, so the -1 below can come from the failed search for 99
    // alone.
    EXPECT_TRUE(TComboHelper::p_NastavComboPodleID(&combo, 6));
    EXPECT_FALSE(TComboHelper::p_NastavComboPodleID(&combo, 99));
    EXPECT_EQ(combo.currentIndex(), -1);
    // Selecting by text keeps the old selection when the text is not there.
    combo.setCurrentIndex(1);
    EXPECT_FALSE(TComboHelper::p_NastavComboPodleTextu(&combo, QStringLiteral("Z")));
    EXPECT_EQ(combo.currentIndex(), 1);
    // The text is matched without regard to case: c finds C at index 2.
    EXPECT_TRUE(TComboHelper::p_NastavComboPodleTextu(&combo, QStringLiteral("c")));
    EXPECT_EQ(combo.currentIndex(), 2);
}

TEST(ComboHelper, CodeComparisonsAndTheirCaseRules) {
    CodedCombo c;
    // Case-blind for A to Z only.
    EXPECT_TRUE(TComboHelper::p_KODExistuje(&c.combo, QStringLiteral("z"), false));
    EXPECT_FALSE(TComboHelper::p_KODExistuje(&c.combo, QStringLiteral("z"), true));
    // č and Č count as different here even with case ignored, while the selection by code further
    // down treats them as equal.
    EXPECT_FALSE(TComboHelper::p_KODExistuje(&c.combo, QStringLiteral("Č"), false));
    EXPECT_TRUE(TComboHelper::p_KODExistuje(&c.combo, QStringLiteral("č"), true));
    // Gama has no code, yet an empty code does not match it.
    EXPECT_FALSE(TComboHelper::p_KODExistuje(&c.combo, QString(), false));
    // Selection by code ignores case under the locale, Czech letters included.
    EXPECT_TRUE(TComboHelper::p_NastavComboPodleKODU(&c.combo, QStringLiteral("z")));
    // Alfa and Delta both have Z; the lower index wins.
    EXPECT_EQ(c.combo.currentIndex(), 0);
    EXPECT_TRUE(TComboHelper::p_NastavComboPodleKODU(&c.combo, QStringLiteral("Č")));
    EXPECT_EQ(c.combo.currentIndex(), 1);
    EXPECT_EQ(TComboHelper::p_GetKODFromCombo(&c.combo), QStringLiteral("č"));
    EXPECT_FALSE(TComboHelper::p_NastavComboPodleKODU(&c.combo, QStringLiteral("Q")));
    EXPECT_EQ(c.combo.currentIndex(), -1);
}

TEST(ComboHelper, InsertChangeAndFillWriters) {
    QComboBox combo;
    TComboHelper::p_AddItem(&combo, QStringLiteral("Druhá"), QStringLiteral("B"));
    // Goes in front, so Druhá moves from index 0 to 1, where the later checks look for it.
    TComboHelper::p_InsertItem(&combo, QStringLiteral("První"), 1);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("První"));
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&combo, 0), 1);
    // Changing the identifier of an item added by code drops its code.
    TComboHelper::p_ChangeID(&combo, QStringLiteral("Druhá"), 42);
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&combo, 1), 42);
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&combo, 1), QString());
    // The text match of p_ChangeID is case-sensitive.
    TComboHelper::p_ChangeID(&combo, QStringLiteral("první"), 9);
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&combo, 0), 1);
    // false empties the combo first: two items remain, not four, and the new ones have no object.
    TComboHelper::p_FillCombo(&combo, {QStringLiteral("x"), QStringLiteral("y")}, false);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&combo, 0), -1);
}

TEST(ComboHelper, ListBoxAndStringList) {
    QListWidget list;
    TComboHelper::p_AddItem(&list, QStringLiteral("a"), 3);
    TComboHelper::p_AddItem(&list, QStringLiteral("b"), QStringLiteral("K"));
    // Unlike a combo, a list widget gets no current row from adding items, so nothing is selected
    // yet.
    EXPECT_EQ(TComboHelper::p_GetIDFromCombo(&list), -1);
    list.setCurrentRow(0);
    EXPECT_EQ(TComboHelper::p_GetIDFromCombo(&list), 3);
    list.setCurrentRow(1);
    EXPECT_EQ(TComboHelper::p_GetKODFromCombo(&list), QStringLiteral("K"));
    // The item was added by code, so its object exists and gives 0, not -1.
    EXPECT_EQ(TComboHelper::p_GetIDFromCombo(&list), 0);

    TStrings items;
    TComboHelper::p_AddItem(&items, QStringLiteral("a"), 8);
    TComboHelper::p_AddItem(&items, QStringLiteral("b"), QStringLiteral("X"));
    // Added without the helper, so this line has no object.
    items.Add(QStringLiteral("c"));
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&items, 0), 8);
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&items, 1), QStringLiteral("X"));
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&items, 2), -1);
    // Index 3 is past the three lines, whereas index 2 above is a real line with no object.
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&items, 3), -1);
}

TEST(ComboHelper, DescendingSortKeepsObjectsAndGivesEveryItemOne) {
    QComboBox combo;
    TComboHelper::p_AddItem(&combo, QStringLiteral("B"), 2);
    TComboHelper::p_FillCombo(&combo, {QStringLiteral("a")}, true);
    TComboHelper::p_AddItem(&combo, QStringLiteral("C"), QStringLiteral("c"));
    // Selects an item so that the -1 after the sort shows the sort clearing the selection.
    combo.setCurrentIndex(0);
    TComboHelper::p_SortDesc(&combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("C"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("B"));
    // Case is ignored: by character code the small a would come first in descending order, ahead
    // of C.
    EXPECT_EQ(combo.itemText(2), QStringLiteral("a"));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&combo, 0), QStringLiteral("c"));
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&combo, 1), 2);
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&combo, 2), 0);  // the plain item got an object
}

TEST(ComboHelper, FreeingKeepsTheTexts) {
    CodedCombo c;
    TComboHelper::p_FreeComboObjects(&c.combo);
    EXPECT_EQ(c.combo.count(), 4);
    EXPECT_EQ(c.combo.itemText(1), QStringLiteral("Beta"));
    // Before the call Z was found on items 0 and 3; the code goes with the objects, though the
    // four texts remain.
    EXPECT_FALSE(TComboHelper::p_KODExistuje(&c.combo, QStringLiteral("Z"), true));
}

}  // namespace
