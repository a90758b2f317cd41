// APanelFiltr: the red bar a list form shows while a filter is in force. A click on the
// bar or on its close cross reaches the bar's one click event; during the event
// ClickToClose tells that the cross was clicked.
#pragma once

#include <QFrame>
#include <functional>

class QLabel;

class TAPanelFiltr : public QFrame {
    Q_OBJECT
  public:
    explicit TAPanelFiltr(QWidget* pParent = nullptr);

    bool ClickToFiltr() const { return m_clickToFiltr; }
    bool ClickToClose() const { return m_clickToClose; }

    // The bar's click event.
    std::function<void(TAPanelFiltr&)> OnClick;

    // The click handlers of the two inner panels.
    void OnClickFiltr();
    void OnClickClose();

    QLabel* pnlFiltr() const { return m_pnlFiltr; }
    QLabel* pnlClose() const { return m_pnlClose; }

  protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

  private:
    void p_Click(bool& pFlag);

    QLabel* m_pnlFiltr;
    QLabel* m_pnlClose;
    bool m_clickToFiltr = false;
    bool m_clickToClose = false;
};
