#include "AComboBox.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "ActionGuard.h"
#include "DAlog.h"
#include "ImageList.h"
#include "uAKomponenty.h"

namespace {

// Draws the items of the drop-down list of the owner-drawn styles through the combo.
class TAComboBoxDelegate : public QStyledItemDelegate {
  public:
    explicit TAComboBoxDelegate(TAComboBox* pCombo) : QStyledItemDelegate(pCombo), m_combo(pCombo) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        m_combo->DrawItem(*p, index.row(), option.rect, option.state);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        int h = option.fontMetrics.height() + 2;
        if (TImageList* il = m_combo->ImageList()) h = std::max(h, il->Height() + 2);
        s.setHeight(std::max(s.height(), h));
        return s;
    }

  private:
    TAComboBox* m_combo;
};

}  // namespace

TAComboBox::TAComboBox(QWidget* pParent) : QComboBox(pParent), m_readOnlyColor(0xF0, 0xF0, 0xF0) {
    SetStyle(TComboBoxStyle::csDropDown);
    guard::connect(DAlog::lcComponents(), this, qOverload<int>(&QComboBox::activated), this,
                   [this](int) { p_UserChanged(); });
    p_ApplyColor();
}

void TAComboBox::SetStyle(TComboBoxStyle pValue) {
    m_style = pValue;
    const bool editable = pValue == TComboBoxStyle::csDropDown || pValue == TComboBoxStyle::csSimple;
    setEditable(editable);
    if (editable) {
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        lineEdit()->setReadOnly(m_readOnly);
        if (m_connectedEdit != lineEdit()) {
            m_connectedEdit = lineEdit();
            guard::connect(DAlog::lcComponents(), lineEdit(), &QLineEdit::textEdited, this,
                           [this](const QString&) { p_UserChanged(); });
        }
    }
    if (OwnerDrawn())
        setItemDelegate(new TAComboBoxDelegate(this));
    else
        setItemDelegate(new QStyledItemDelegate(this));
    p_ApplyColor();
    update();
}

void TAComboBox::p_ApplyColor() {
    const QColor c = uAKomponenty::ColorOfState(m_readOnly, Enabled(), m_required);
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, c);
        pal.setColor(group, QPalette::Button, c);
    }
    setPalette(pal);
}

void TAComboBox::SetReadOnly(bool pValue) {
    if (pValue != m_readOnly) {
        if (pValue) {
            m_savedColor = palette().color(QPalette::Base);
            m_savedFocus = focusPolicy();
            // The read-only colour is stored; the colour rule below decides what shows.
            QPalette pal = palette();
            pal.setColor(QPalette::Base, m_readOnlyColor);
            setPalette(pal);
            setFocusPolicy(Qt::NoFocus);
        } else {
            if (m_savedColor.isValid()) {
                QPalette pal = palette();
                pal.setColor(QPalette::Base, m_savedColor);
                setPalette(pal);
            }
            setFocusPolicy(m_savedFocus);
        }
        m_readOnly = pValue;
    }
    p_ApplyColor();
    if (lineEdit()) lineEdit()->setReadOnly(m_readOnly);
    m_oldIndex = currentIndex();
}

void TAComboBox::SetRequired(bool pValue) {
    m_required = pValue;
    p_ApplyColor();
    update();
}

void TAComboBox::SetEnabled(bool pValue) {
    setEnabled(pValue);
    p_ApplyColor();
}

void TAComboBox::SetImageList(TImageList* pValue) {
    m_imageList = pValue;
    update();
}

QString TAComboBox::SQLSafeText() const {
    QString t = currentText();
    return t.replace(QLatin1Char('\''), QStringLiteral("''"));
}

void TAComboBox::SetImageValueNamesText(const QString& pText) {
    m_imageValueNames = pText.isEmpty() ? QStringList() : pText.split(QLatin1Char(','));
}

int TAComboBox::AddItem(const QString& pText, int pValue) {
    addItem(pText, QVariant(pValue));
    return count() - 1;
}

int TAComboBox::ItemValue(int pIndex) const {
    return itemData(pIndex).toInt();
}

QString TAComboBox::NamePart(const QString& pItem) {
    const int eq = pItem.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : pItem.left(eq);
}

QString TAComboBox::ValuePart(const QString& pItem) {
    const int eq = pItem.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : pItem.mid(eq + 1);
}

void TAComboBox::SetItemIndex(const QString& pValue) {
    if (count() > 0) {
        setCurrentIndex(-1);
        if (isEditable()) setEditText(QString());
    }
    for (int i = 0; i < count(); ++i) {
        if (ValuePart(itemText(i)) == pValue) {
            setCurrentIndex(i);
            if (m_readOnly) m_oldIndex = i;
            break;
        }
    }
}

void TAComboBox::p_UserChanged() {
    if (m_snapping) return;
    if (m_readOnly) {
        const QString oldText = m_oldIndex >= 0 && m_oldIndex < count() ? itemText(m_oldIndex) : QString();
        if (currentText() != oldText) {
            m_snapping = true;
            setCurrentIndex(m_oldIndex);
            if (m_oldIndex < 0 && isEditable()) setEditText(QString());
            m_snapping = false;
            return;
        }
    }
    if (OnChange) OnChange(*this);
    m_modified = true;
}

void TAComboBox::focusInEvent(QFocusEvent* pEvent) {
    if (m_readOnly) {
        // A read-only combo passes the focus on.
        focusNextPrevChild(pEvent->reason() != Qt::BacktabFocusReason);
        return;
    }
    QComboBox::focusInEvent(pEvent);
}

void TAComboBox::keyPressEvent(QKeyEvent* pEvent) {
    const bool enter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    if (enter && m_enterIsTab) {
        if (m_style == TComboBoxStyle::csDropDown) QComboBox::keyPressEvent(pEvent);
        focusNextPrevChild(!(pEvent->modifiers() & Qt::ShiftModifier));
        pEvent->accept();
        return;
    }
    QComboBox::keyPressEvent(pEvent);
}

int TAComboBox::ItemImageIndex(int pIndex) const {
    if (!m_imageList || pIndex < 0 || pIndex >= count()) return -1;
    const QString value = ValuePart(itemText(pIndex));
    for (const QString& entry : m_imageValueNames) {
        const int eq = entry.indexOf(QLatin1Char('='));
        if (eq < 0 || entry.left(eq) != value) continue;
        bool ok = false;
        const int n = entry.mid(eq + 1).trimmed().toInt(&ok);
        return ok && m_imageList->ValidIndex(n) ? n : -1;
    }
    return -1;
}

void TAComboBox::DrawItem(QPainter& pPainter, int pIndex, const QRect& pRect, QStyle::State pState) {
    const bool selected = pState & QStyle::State_Selected;
    // The default look first: the item's background.
    pPainter.fillRect(pRect, palette().color(selected ? QPalette::Highlight : QPalette::Base));
    if (OnDrawItem) {
        OnDrawItem(*this, pPainter, pIndex, pRect, pState);
        return;
    }
    TCanvasLocker lock(pPainter.device());
    if (m_style == TComboBoxStyle::csOwnerDrawFixed)
        pPainter.fillRect(pRect, palette().color(selected ? QPalette::Highlight : QPalette::Base));
    int textLeft = 2;
    if (m_imageList) {
        const int img = ItemImageIndex(pIndex);
        if (img >= 0) m_imageList->Draw(pPainter, pRect.left() + 2, pRect.top(), img);
        textLeft = m_imageList->Width() + 8;
    }
    if (pIndex >= 0 && pIndex < count()) {
        pPainter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect textRect(pRect.left() + textLeft, pRect.top(), pRect.width() - textLeft, pRect.height());
        pPainter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, NamePart(itemText(pIndex)));
    }
}

void TAComboBox::paintEvent(QPaintEvent* pEvent) {
    if (!OwnerDrawn()) {
        QComboBox::paintEvent(pEvent);
        return;
    }
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    if (currentIndex() >= 0)
        DrawItem(p, currentIndex(), field, hasFocus() ? QStyle::State_Selected : QStyle::State_None);
}
