#include "ACheckBox.h"

#include <QKeyEvent>

TACheckBox::TACheckBox(QWidget* pParent) : QCheckBox(pParent) {}

TACheckBox::TACheckBox(const QString& pCaption, QWidget* pParent) : QCheckBox(pCaption, pParent) {}

void TACheckBox::keyPressEvent(QKeyEvent* pEvent) {
    const bool enter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    QCheckBox::keyPressEvent(pEvent);
    if (enter && m_enterIsTab) {
        focusNextPrevChild(!(pEvent->modifiers() & Qt::ShiftModifier));
        pEvent->accept();
    }
}
