#include "ACheckedGroupBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

#include "ActionGuard.h"
#include "DAlog.h"

namespace {
constexpr int kLinkWidth = 80;
constexpr int kLinkHeight = 16;
constexpr int kLinkLeft = 10;
}  // namespace

TACheckedGroupBox::TACheckedGroupBox(QWidget* pParent) : QGroupBox(pParent) {
    QGroupBox::setTitle(QStringLiteral(" "));
    m_boxEnabled = new QCheckBox(QStringLiteral("TlmCheckedGroupBox"), this);
    m_boxEnabled->setObjectName(QStringLiteral("boxEnabled"));
    m_boxEnabled->setChecked(true);
    m_boxEnabled->adjustSize();
    m_boxEnabled->move(10, -1);
    guard::connect(DAlog::lcComponents(), m_boxEnabled, &QCheckBox::clicked, this, [this]() {
        p_SetEnabledPass(this, m_boxEnabled->isChecked());
        if (AfterSetEnabled) AfterSetEnabled(*this);
    });

    m_lblLink = new QLabel(this);
    m_lblLink->setObjectName(QStringLiteral("lblLink"));
    m_lblLink->setText(QStringLiteral("&nbsp;<a href=\"V\">V</a>&nbsp;&nbsp;<a href=\"N\">N</a>&nbsp;&nbsp;<a href=\"O\">O</a>"));
    m_lblLink->setTextFormat(Qt::RichText);
    m_lblLink->setToolTip(QStringLiteral("Vše, Nic, Obrátit"));
    guard::connect(DAlog::lcComponents(), m_lblLink, &QLabel::linkActivated, this,
                   &TACheckedGroupBox::p_LinkClicked);

    m_lblNoLink = new QLabel(QStringLiteral(" V  N  O"), this);
    m_lblNoLink->setObjectName(QStringLiteral("lblNoLink"));
    QPalette p = m_lblNoLink->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
    m_lblNoLink->setPalette(p);
    m_lblNoLink->setFont(m_lblLink->font());

    p_PlaceLinkRow();
    p_UpdateLinkRow();
}

QString TACheckedGroupBox::Caption() const { return m_boxEnabled ? m_boxEnabled->text() : QString(); }

void TACheckedGroupBox::SetCaption(const QString& pCaption) {
    QGroupBox::setTitle(QStringLiteral(" "));
    m_boxEnabled->setText(pCaption);
    // The text width on the group box's font plus the check mark.
    m_boxEnabled->resize(QFontMetrics(font()).horizontalAdvance(pCaption) + 23, m_boxEnabled->sizeHint().height());
}

bool TACheckedGroupBox::Checked() const { return m_boxEnabled->isChecked(); }

void TACheckedGroupBox::SetChecked(bool pValue) {
    m_boxEnabled->setChecked(pValue);
    p_SetEnabledPass(this, m_boxEnabled->isChecked());
}

void TACheckedGroupBox::SetLinkLabelVisible(bool pValue) {
    m_linkLabelVisible = pValue;
    p_UpdateLinkRow();
}

bool TACheckedGroupBox::isInner(const QWidget* pWidget) const {
    return pWidget == m_boxEnabled || pWidget == m_lblLink || pWidget == m_lblNoLink;
}

void TACheckedGroupBox::p_UpdateLinkRow() {
    if (!m_linkLabelVisible) {
        m_lblLink->setVisible(false);
        m_lblNoLink->setVisible(false);
        return;
    }
    const bool on = m_boxEnabled->isChecked();
    m_lblLink->setVisible(on);
    m_lblLink->setEnabled(on);
    m_lblNoLink->setVisible(!on);
}

void TACheckedGroupBox::p_PlaceLinkRow() {
    const QRect r(kLinkLeft, height() - kLinkHeight - 2, kLinkWidth, kLinkHeight);
    m_lblLink->setGeometry(r);
    m_lblNoLink->setGeometry(r);
}

void TACheckedGroupBox::p_SetEnabledPass(QWidget* pContainer, bool pState) {
    auto* checked = qobject_cast<TACheckedGroupBox*>(pContainer);
    if (checked) {
        pState = checked->m_boxEnabled->isChecked() && checked->m_boxEnabled->isEnabledTo(checked);
        checked->p_UpdateLinkRow();
    }
    const auto children = pContainer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow()) continue;
        if (checked && checked->isInner(child)) continue;
        child->setEnabled(pState);
        if (auto* nested = qobject_cast<TACheckedGroupBox*>(child)) nested->m_boxEnabled->setEnabled(pState);
        p_SetEnabledPass(child, pState);
    }
}

void TACheckedGroupBox::p_LinkClicked(const QString& pLink) {
    auto apply = [&](bool current) {
        if (pLink == QLatin1String("V")) return true;
        if (pLink == QLatin1String("N")) return false;
        return !current;
    };
    if (pLink != QLatin1String("V") && pLink != QLatin1String("N") && pLink != QLatin1String("O")) return;
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (auto* box = qobject_cast<QCheckBox*>(child)) {
            if (box == m_boxEnabled || box->y() <= 0) continue;
            box->setChecked(apply(box->isChecked()));
        } else if (auto* list = qobject_cast<QListWidget*>(child)) {
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem* item = list->item(i);
                item->setCheckState(apply(item->checkState() == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
}

void TACheckedGroupBox::showEvent(QShowEvent* pEvent) {
    QGroupBox::showEvent(pEvent);
    p_SetEnabledPass(this, Checked());
}

void TACheckedGroupBox::hideEvent(QHideEvent* pEvent) {
    QGroupBox::hideEvent(pEvent);
    p_SetEnabledPass(this, Checked());
}

void TACheckedGroupBox::changeEvent(QEvent* pEvent) {
    QGroupBox::changeEvent(pEvent);
    // The title follows the group box's own enabled state.
    if (pEvent->type() == QEvent::EnabledChange && m_boxEnabled)
        m_boxEnabled->setEnabled(!testAttribute(Qt::WA_ForceDisabled));
}

void TACheckedGroupBox::resizeEvent(QResizeEvent* pEvent) {
    QGroupBox::resizeEvent(pEvent);
    p_PlaceLinkRow();
}
