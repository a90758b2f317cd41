/*
 * Fills combo boxes, list boxes and string lists with items that carry an identifier or code, then
 * finds, selects and reads them by it. Writers wrap the value in a TIDObject and store it as a
 * QVariant. Readers get it back through comboObject, listObject or stringsObject, which check the
 * index, and then through ObjectOf, which checks the type. The controls and lists hold all the
 * state; an absent object travels as an empty optional until the public reader turns it into its
 * empty value.
 */
#include "uComboHelper.h"

#include <QCollator>
#include <QComboBox>
#include <QListWidget>
#include <algorithm>
#include <optional>

QStringList TStrings::Texts() const {
    QStringList out;
    for (const Item& i : m_items) out << i.text;
    return out;
}

namespace {

// Equal texts ignoring the case of the letters A to Z only.
bool sameIgnoringAsciiCase(const QString& a, const QString& b) {
    // The loop reads b at a's positions, so the lengths must agree first.
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a.at(i), y = b.at(i);
        if (x == y) continue;
        // 'k' (107) becomes 'K' (75). Letters outside a to z stay as they are, so "č" and "Č"
        // count as different.
        auto up = [](QChar c) { return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c; };
        if (up(x) != up(y)) return false;
    }
    return true;
}

QVariant objectVariant(const TIDObject& o) { return QVariant::fromValue(o); }

std::optional<TIDObject> comboObject(const QComboBox* pCombo, int pIndex) {
    // The range test also catches the index -1 of a combo box with nothing selected, so callers
    // may pass currentIndex() unchecked.
    if (!pCombo || pIndex < 0 || pIndex >= pCombo->count()) return std::nullopt;
    return TComboHelper::ObjectOf(pCombo->itemData(pIndex, TComboHelper::ObjectRole));
}

std::optional<TIDObject> listObject(const QListWidget* pList, int pIndex) {
    // item() gives null for a row outside the list, currentRow() being -1 without a selection, so
    // the range is tested before the item is used.
    if (!pList || pIndex < 0 || pIndex >= pList->count()) return std::nullopt;
    return TComboHelper::ObjectOf(pList->item(pIndex)->data(TComboHelper::ObjectRole));
}

std::optional<TIDObject> stringsObject(const TStrings* pItems, int pIndex) {
    if (!pItems || pIndex < 0 || pIndex >= pItems->Count()) return std::nullopt;
    return TComboHelper::ObjectOf(pItems->Objects(pIndex));
}

void addListItem(QListWidget* pList, const QString& pText, const TIDObject& pObj) {
    if (!pList) return;
    // Constructing the item with the list as its parent appends it and makes the list its owner,
    // so nothing is deleted here.
    auto* item = new QListWidgetItem(pText, pList);
    item->setData(TComboHelper::ObjectRole, objectVariant(pObj));
}

}  // namespace

std::optional<TIDObject> TComboHelper::ObjectOf(const QVariant& pValue) {
    // The type must match exactly. Without this test value() would turn foreign data into a
    // default TIDObject, and the item would read as identifier 0 instead of having none.
    if (!pValue.isValid() || pValue.metaType() != QMetaType::fromType<TIDObject>()) return std::nullopt;
    return pValue.value<TIDObject>();
}

// --- readers ---------------------------------------------------------------------------

int TComboHelper::p_GetIDFromCombo(const QComboBox* pCombo) {
    return pCombo ? p_GetIDOnIndex(pCombo, pCombo->currentIndex()) : -1;
}

int TComboHelper::p_GetIDFromCombo(const QListWidget* pListBox) {
    if (!pListBox) return -1;
    std::optional<TIDObject> o = listObject(pListBox, pListBox->currentRow());
    return o ? o->ID : -1;
}

int TComboHelper::p_GetIDOnIndex(const QComboBox* pCombo, int pIndex) {
    std::optional<TIDObject> o = comboObject(pCombo, pIndex);
    // An item stored with a code alone still has an object, so its identifier reads as 0, not -1.
    return o ? o->ID : -1;
}

int TComboHelper::p_GetIDOnIndex(const TStrings* pItems, int pIndex) {
    std::optional<TIDObject> o = stringsObject(pItems, pIndex);
    return o ? o->ID : -1;
}

QString TComboHelper::p_GetKODFromCombo(const QComboBox* pCombo) {
    return pCombo ? p_GetKODOnIndex(pCombo, pCombo->currentIndex()) : QString();
}

QString TComboHelper::p_GetKODFromCombo(const QListWidget* pListBox) {
    if (!pListBox) return {};
    std::optional<TIDObject> o = listObject(pListBox, pListBox->currentRow());
    return o ? o->Kod : QString();
}

QString TComboHelper::p_GetKODOnIndex(const QComboBox* pCombo, int pIndex) {
    std::optional<TIDObject> o = comboObject(pCombo, pIndex);
    return o ? o->Kod : QString();
}

QString TComboHelper::p_GetKODOnIndex(const TStrings* pItems, int pIndex) {
    std::optional<TIDObject> o = stringsObject(pItems, pIndex);
    return o ? o->Kod : QString();
}

// --- tests and selectors ---------------------------------------------------------------

bool TComboHelper::p_KODExistuje(const QComboBox* pCombo, const QString& pKod, bool pCaseSensitive) {
    if (!pCombo) return false;
    for (int i = 0; i < pCombo->count(); ++i) {
        std::optional<TIDObject> o = comboObject(pCombo, i);
        if (!o) continue;
        // The case-insensitive branch folds only A to Z: "ab1" finds "AB1".
        if (pCaseSensitive ? o->Kod == pKod : sameIgnoringAsciiCase(o->Kod, pKod)) return true;
    }
    return false;
}

bool TComboHelper::p_NastavComboPodleID(QComboBox* pCombo, int pID) {
    if (!pCombo) return false;
    // The selection is dropped before the search, so a failed search leaves nothing selected. With
    // duplicate identifiers the first item wins.
    pCombo->setCurrentIndex(-1);
    for (int i = 0; i < pCombo->count(); ++i) {
        std::optional<TIDObject> o = comboObject(pCombo, i);
        if (o && o->ID == pID) {
            pCombo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

bool TComboHelper::p_NastavComboPodleKODU(QComboBox* pCombo, const QString& pKod) {
    if (!pCombo) return false;
    pCombo->setCurrentIndex(-1);
    // The wanted code is lowered once, outside the loop. toLower also folds letters beyond A to Z,
    // unlike the test in p_KODExistuje.
    const QString wanted = pKod.toLower();
    for (int i = 0; i < pCombo->count(); ++i) {
        std::optional<TIDObject> o = comboObject(pCombo, i);
        if (o && o->Kod.toLower() == wanted) {
            pCombo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

bool TComboHelper::p_NastavComboPodleTextu(QComboBox* pCombo, const QString& pText) {
    if (!pCombo) return false;
    // The exact-string search of the control, which ignores case.
    int i = pCombo->findText(pText, Qt::MatchFixedString);
    // Unlike the selectors by identifier and code, a miss here leaves the present selection as it
    // was.
    if (i < 0) return false;
    pCombo->setCurrentIndex(i);
    return true;
}

// --- writers ---------------------------------------------------------------------------

void TComboHelper::p_AddItem(QComboBox* pCombo, const QString& pText, const QString& pKod) {
    if (!pCombo) return;
    pCombo->addItem(pText);
    // The object is set in a second step because user data given to addItem would land in
    // Qt::UserRole, where comboObject does not look. The new item is the last one, hence count() -
    // 1.
    pCombo->setItemData(pCombo->count() - 1, objectVariant(TIDObject(pKod)), ObjectRole);
}

void TComboHelper::p_AddItem(QComboBox* pCombo, const QString& pText, int pID) {
    if (!pCombo) return;
    pCombo->addItem(pText);
    pCombo->setItemData(pCombo->count() - 1, objectVariant(TIDObject(pID)), ObjectRole);
}

void TComboHelper::p_AddItem(QListWidget* pListBox, const QString& pText, int pID) {
    addListItem(pListBox, pText, TIDObject(pID));
}

void TComboHelper::p_AddItem(QListWidget* pListBox, const QString& pText, const QString& pKod) {
    addListItem(pListBox, pText, TIDObject(pKod));
}

void TComboHelper::p_AddItem(TStrings* pItems, const QString& pText, int pID) {
    if (pItems) pItems->Add(pText, objectVariant(TIDObject(pID)));
}

void TComboHelper::p_AddItem(TStrings* pItems, const QString& pText, const QString& pKod) {
    if (pItems) pItems->Add(pText, objectVariant(TIDObject(pKod)));
}

void TComboHelper::p_InsertItem(QComboBox* pCombo, const QString& pText, const QString& pKod) {
    if (!pCombo) return;
    // The new item goes to the top and moves the others down by one, so indexes remembered from
    // before the call no longer fit.
    pCombo->insertItem(0, pText);
    pCombo->setItemData(0, objectVariant(TIDObject(pKod)), ObjectRole);
}

void TComboHelper::p_InsertItem(QComboBox* pCombo, const QString& pText, int pID) {
    if (!pCombo) return;
    pCombo->insertItem(0, pText);
    pCombo->setItemData(0, objectVariant(TIDObject(pID)), ObjectRole);
}

void TComboHelper::p_FillCombo(QComboBox* pCombo, const QStringList& pStringArray, bool pAdd) {
    if (!pCombo) return;
    if (!pAdd) {
        pCombo->clear();
        // An editable combo box also loses its typed text; when adding (pAdd true) both items and
        // text stay.
        pCombo->setEditText(QString());
    }
    // These items get no TIDObject, so the searches by identifier or code pass over them.
    for (const QString& s : pStringArray) pCombo->addItem(s);
}

void TComboHelper::p_ChangeID(QComboBox* pCombo, const QString& pText, int pNewID) {
    if (!pCombo) return;
    for (int i = 0; i < pCombo->count(); ++i) {
        // The text must match exactly, case included, and only the first match is changed.
        if (pCombo->itemText(i) == pText) {
            // The whole object is replaced, not just its identifier: an item with ID 5 and code
            // "X" ends with the new ID and an empty code.
            pCombo->setItemData(i, objectVariant(TIDObject(pNewID)), ObjectRole);
            return;
        }
    }
}

void TComboHelper::p_FreeComboObjects(QComboBox* pCombo) {
    if (!pCombo) return;
    for (int i = 0; i < pCombo->count(); ++i) {
        // Only values that are a TIDObject are removed; the items, their texts and foreign data in
        // the role stay.
        if (comboObject(pCombo, i)) pCombo->setItemData(i, QVariant(), ObjectRole);
    }
}

void TComboHelper::p_SortDesc(QComboBox* pCombo) {
    if (!pCombo) return;
    // The control's ascending order: the locale's comparison ignoring case, stable.
    QVector<TComboItem> items;
    for (int i = 0; i < pCombo->count(); ++i) {
        std::optional<TIDObject> o = comboObject(pCombo, i);
        // Texts and objects are copied out before the combo box is emptied below. An item without
        // an object gets one with ID 0 and an empty code, and so reads as 0 after the sort.
        items.append({pCombo->itemText(i), o ? TIDObject(o->ID, o->Kod) : TIDObject(0, QString())});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(), [&](const TComboItem& a, const TComboItem& b) {
        return collator.compare(a.Text, b.Text) < 0;
    });
    // Reversing the stable ascending order also reverses items that compare equal: "Ab", "ab", "c"
    // becomes "c", "ab", "Ab".
    std::reverse(items.begin(), items.end());
    p_FreeComboObjects(pCombo);
    pCombo->clear();
    for (const TComboItem& it : items) {
        pCombo->addItem(it.Text);
        pCombo->setItemData(pCombo->count() - 1, objectVariant(it.Obj), ObjectRole);
    }
    // Old indexes mean nothing in the new order, and refilling an empty combo box can select an
    // item by itself, so the selection is cleared last.
    pCombo->setCurrentIndex(-1);
}
