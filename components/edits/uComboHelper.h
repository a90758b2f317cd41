// uComboHelper: combo boxes, list boxes and string lists whose items stand for a record
// identifier or a code.
//
// Each item text carries a TIDObject (identifier and code) in its own item role; the
// class operations of TComboHelper fill, select and read back such items. Items without
// an identifier object (or with other data in that role) are skipped by every search and
// read as empty (-1, empty text). A null target is always accepted.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

class QComboBox;
class QListWidget;

// The identifier and code attached to an item.
struct TIDObject {
    int ID = 0;
    QString Kod;

    TIDObject() = default;
    explicit TIDObject(int pID) : ID(pID) {}
    explicit TIDObject(const QString& pKod) : Kod(pKod) {}
    TIDObject(int pID, const QString& pKod) : ID(pID), Kod(pKod) {}
};
Q_DECLARE_METATYPE(TIDObject)

// A plain string list whose entries may carry an attached object (a QVariant, a
// TIDObject for the combo helper).
class TStrings {
  public:
    int Count() const { return static_cast<int>(m_items.size()); }
    QString Strings(int pIndex) const { return m_items.at(pIndex).text; }
    QVariant Objects(int pIndex) const { return m_items.at(pIndex).object; }
    void SetObject(int pIndex, const QVariant& pObject) { m_items[pIndex].object = pObject; }
    int Add(const QString& pText, const QVariant& pObject = {}) {
        m_items.append({pText, pObject});
        return Count() - 1;
    }
    void Insert(int pIndex, const QString& pText, const QVariant& pObject = {}) {
        m_items.insert(pIndex, {pText, pObject});
    }
    void Clear() { m_items.clear(); }
    QStringList Texts() const;

  private:
    struct Item {
        QString text;
        QVariant object;
    };
    QVector<Item> m_items;
};

// Item used while re-sorting.
struct TComboItem {
    QString Text;
    TIDObject Obj;
};

class TComboHelper {
  public:
    TComboHelper() = delete;

    // The item role that holds the attached TIDObject.
    static constexpr int ObjectRole = Qt::UserRole + 100;

    // Readers: -1 / empty text when there is no value.
    static int p_GetIDFromCombo(const QComboBox* pCombo);
    static int p_GetIDFromCombo(const QListWidget* pListBox);
    static int p_GetIDOnIndex(const QComboBox* pCombo, int pIndex);
    static int p_GetIDOnIndex(const TStrings* pItems, int pIndex);
    static QString p_GetKODFromCombo(const QComboBox* pCombo);
    static QString p_GetKODFromCombo(const QListWidget* pListBox);
    static QString p_GetKODOnIndex(const QComboBox* pCombo, int pIndex);
    static QString p_GetKODOnIndex(const TStrings* pItems, int pIndex);

    // Tests and selectors.
    static bool p_KODExistuje(const QComboBox* pCombo, const QString& pKod, bool pCaseSensitive);
    static bool p_NastavComboPodleID(QComboBox* pCombo, int pID);
    static bool p_NastavComboPodleKODU(QComboBox* pCombo, const QString& pKod);
    static bool p_NastavComboPodleTextu(QComboBox* pCombo, const QString& pText);

    // Writers.
    static void p_AddItem(QComboBox* pCombo, const QString& pText, const QString& pKod);
    static void p_AddItem(QComboBox* pCombo, const QString& pText, int pID);
    static void p_AddItem(QListWidget* pListBox, const QString& pText, int pID);
    static void p_AddItem(QListWidget* pListBox, const QString& pText, const QString& pKod);
    static void p_AddItem(TStrings* pItems, const QString& pText, int pID);
    static void p_AddItem(TStrings* pItems, const QString& pText, const QString& pKod);
    static void p_InsertItem(QComboBox* pCombo, const QString& pText, const QString& pKod);
    static void p_InsertItem(QComboBox* pCombo, const QString& pText, int pID);
    static void p_FillCombo(QComboBox* pCombo, const QStringList& pStringArray, bool pAdd);
    static void p_ChangeID(QComboBox* pCombo, const QString& pText, int pNewID);
    static void p_FreeComboObjects(QComboBox* pCombo);
    static void p_SortDesc(QComboBox* pCombo);

    // The identifier object an item value carries, if any.
    static std::optional<TIDObject> ObjectOf(const QVariant& pValue);
};
