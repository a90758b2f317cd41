// APanel: the panel of the component set's forms: no bevel and no caption, also
// when it is created with a name.
#pragma once

#include <QFrame>
#include <QString>

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TAPanel : public QFrame {
    Q_OBJECT
  public:
    explicit TAPanel(QWidget* pParent = nullptr);

    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut pValue);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& pValue);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    TBevelCut m_bevelOuter = TBevelCut::bvNone;
    QString m_caption;
};
