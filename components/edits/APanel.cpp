#include "APanel.h"

#include <QPainter>

TAPanel::TAPanel(QWidget* pParent) : QFrame(pParent) {
    SetBevelOuter(TBevelCut::bvNone);
}

void TAPanel::SetBevelOuter(TBevelCut pValue) {
    m_bevelOuter = pValue;
    switch (pValue) {
        case TBevelCut::bvNone:
        case TBevelCut::bvSpace:
            setFrameShape(QFrame::NoFrame);
            break;
        case TBevelCut::bvLowered:
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            break;
        case TBevelCut::bvRaised:
            setFrameStyle(QFrame::Panel | QFrame::Raised);
            break;
    }
}

void TAPanel::SetCaption(const QString& pValue) {
    m_caption = pValue;
    update();
}

void TAPanel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (m_caption.isEmpty()) return;
    QPainter p(this);
    p.drawText(contentsRect(), Qt::AlignCenter, m_caption);
}
