// ACheckBox: the check box of the component set; Enter moves the focus on like Tab.
#pragma once

#include <QCheckBox>

class TACheckBox : public QCheckBox {
    Q_OBJECT
  public:
    explicit TACheckBox(QWidget* pParent = nullptr);
    TACheckBox(const QString& pCaption, QWidget* pParent = nullptr);

    bool EnterIsTab() const { return m_enterIsTab; }
    void SetEnterIsTab(bool pValue) { m_enterIsTab = pValue; }

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    bool m_enterIsTab = true;
};
