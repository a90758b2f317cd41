// AComboBox: the combo box of the component set.
//
// Items are often written as text "=" value. Enter moves on like Tab (EnterIsTab); a
// read-only combo takes no focus and snaps back to its remembered item when the user
// picks or types another; Required and the enabled state colour it. The owner-drawn
// styles draw the item's text part and, with an ImageList, the picture that
// ImageValueNames gives the item's value.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <functional>

#include "ImageList.h"
class QPainter;

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TAComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit TAComboBox(QWidget* pParent = nullptr);

    TComboBoxStyle Style() const { return m_style; }
    void SetStyle(TComboBoxStyle pValue);

    bool EnterIsTab() const { return m_enterIsTab; }
    void SetEnterIsTab(bool pValue) { m_enterIsTab = pValue; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool pValue);
    QColor ReadOnlyColor() const { return m_readOnlyColor; }
    void SetReadOnlyColor(const QColor& pValue) { m_readOnlyColor = pValue; }
    bool Required() const { return m_required; }
    void SetRequired(bool pValue);
    bool Enabled() const { return isEnabledTo(parentWidget()); }
    void SetEnabled(bool pValue);
    TImageList* ImageList() const { return m_imageList; }
    void SetImageList(TImageList* pValue);

    // The current text with every apostrophe doubled.
    QString SQLSafeText() const;
    bool Modified() const { return m_modified; }
    void SetModified(bool pValue) { m_modified = pValue; }
    // value "=" image index, one entry per item value.
    QStringList& ImageValueNames() { return m_imageValueNames; }
    // Sets the entries from a text delimited by ",".
    void SetImageValueNamesText(const QString& pText);

    // Appends pText with the integer pValue in the item's data; the new index.
    int AddItem(const QString& pText, int pValue);
    // The integer stored by AddItem; 0 when none.
    int ItemValue(int pIndex) const;
    // Selects the first item whose value part (after "=") equals pValue.
    void SetItemIndex(const QString& pValue);
    int OldIndex() const { return m_oldIndex; }

    // The item's text part (before "="), empty for an item without "=".
    static QString NamePart(const QString& pItem);
    // The item's value part (after the first "="), empty for an item without "=".
    static QString ValuePart(const QString& pItem);

    // Change event: after every accepted change by the user.
    std::function<void(TAComboBox&)> OnChange;
    // Draw-item event of the owner-drawn styles: replaces the own drawing of an item.
    std::function<void(TAComboBox&, QPainter&, int pIndex, const QRect& pRect, QStyle::State pState)>
        OnDrawItem;

    // Draws one item as the owner-drawn styles do (used by the list and the closed box).
    void DrawItem(QPainter& pPainter, int pIndex, const QRect& pRect, QStyle::State pState);
    // The image index that ImageValueNames gives the item; -1 when none.
    int ItemImageIndex(int pIndex) const;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;

  private:
    bool OwnerDrawn() const {
        return m_style == TComboBoxStyle::csOwnerDrawFixed || m_style == TComboBoxStyle::csOwnerDrawVariable;
    }
    void p_UserChanged();
    void p_ApplyColor();

    TComboBoxStyle m_style = TComboBoxStyle::csDropDown;
    bool m_enterIsTab = true;
    bool m_readOnly = false;
    QColor m_readOnlyColor;
    bool m_required = false;
    QPointer<TImageList> m_imageList;
    bool m_modified = false;
    QStringList m_imageValueNames;
    QColor m_savedColor;
    Qt::FocusPolicy m_savedFocus = Qt::StrongFocus;
    int m_oldIndex = -1;
    bool m_snapping = false;
    QPointer<QLineEdit> m_connectedEdit;  // the inner edit whose typing is watched
};
