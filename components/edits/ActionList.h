// ActionList: a named group of a form's actions that can be suspended as a whole.
//
// A form creates its action lists as its direct children. Suspending a list
// disables its actions (menus, buttons and shortcuts do not fire them); returning it
// to the normal state gives every action back the enabled state it had.
#pragma once

#include <QActionGroup>
#include <QHash>
#include <QPointer>

enum class TActionListState { asNormal, asSuspended };

class TActionList : public QActionGroup {
    Q_OBJECT
  public:
    explicit TActionList(QObject* pOwner, const QString& pName = QString());

    TActionListState State() const { return m_state; }
    void SetState(TActionListState pValue);

  private:
    TActionListState m_state = TActionListState::asNormal;
    QHash<QAction*, bool> m_saved;  // enabled state of each action when suspended
};
