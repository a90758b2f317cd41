/*
 * Builds a hidden bar of two red labels and turns a left-button release on either one into a
 * single OnClick call. The bar installs itself as event filter on both labels, and eventFilter
 * picks the handler by the label that was watched. p_Click raises the matching flag just for the
 * length of the callback, so the receiver has to read ClickToFiltr or ClickToClose inside it.
 */
#include "APanelFiltr.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

QLabel* redPanel(const QString& pCaption, const QString& pName, QWidget* pParent) {
    auto* l = new QLabel(pCaption, pParent);
    l->setObjectName(pName);
    l->setAlignment(Qt::AlignCenter);
    // A label leaves its background unpainted by default, so without this the red Window colour
    // would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::red);
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

TAPanelFiltr::TAPanelFiltr(QWidget* pParent) : QFrame(pParent) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_pnlFiltr = redPanel(QStringLiteral("FILTROVÁNO"), QStringLiteral("pnlFiltr"), this);
    m_pnlClose = redPanel(QStringLiteral("X"), QStringLiteral("pnlClose"), this);
    m_pnlClose->setFixedWidth(20);
    lay->addWidget(m_pnlFiltr, 1);
    lay->addWidget(m_pnlClose);
    m_pnlFiltr->installEventFilter(this);
    m_pnlClose->installEventFilter(this);
    setVisible(false);
}

void TAPanelFiltr::OnClickFiltr() { p_Click(m_clickToFiltr); }
void TAPanelFiltr::OnClickClose() { p_Click(m_clickToClose); }

void TAPanelFiltr::p_Click(bool& pFlag) {
    // The guard clears the flag on every way out, also when OnClick throws.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{pFlag};
    pFlag = true;
    if (OnClick) OnClick(*this);
}

bool TAPanelFiltr::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
        if (pWatched == m_pnlFiltr) OnClickFiltr();
        else if (pWatched == m_pnlClose) OnClickClose();
    }
    return QFrame::eventFilter(pWatched, pEvent);
}
