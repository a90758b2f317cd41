// ACheckedGroupBox: a group box whose title is a check box. Unticking the title disables
// everything inside (nested checked group boxes keep their own title state when it is
// ticked again); an optional row of links V, N, O ticks all, none or the inverse of the
// check boxes directly inside.
#pragma once

#include <QGroupBox>
#include <functional>

class QCheckBox;
class QLabel;

class TACheckedGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit TACheckedGroupBox(QWidget* pParent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& pCaption);
    bool Checked() const;
    void SetChecked(bool pValue);
    bool LinkLabelVisible() const { return m_linkLabelVisible; }
    void SetLinkLabelVisible(bool pValue);

    // Fired after the user clicked the title and the content was enabled or disabled.
    std::function<void(TACheckedGroupBox&)> AfterSetEnabled;

    // Runs the enabling pass over a container with the given state.
    static void p_SetEnabledPass(QWidget* pContainer, bool pState);
    // What a link does: "V" ticks, "N" unticks, "O" inverts.
    void p_LinkClicked(const QString& pLink);

    QCheckBox* boxEnabled() const { return m_boxEnabled; }
    QLabel* lblLink() const { return m_lblLink; }
    QLabel* lblNoLink() const { return m_lblNoLink; }

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

  private:
    bool isInner(const QWidget* pWidget) const;
    void p_UpdateLinkRow();
    void p_PlaceLinkRow();

    QCheckBox* m_boxEnabled;
    QLabel* m_lblLink;
    QLabel* m_lblNoLink;
    bool m_linkLabelVisible = false;
};
