/*
 * Suspends a group of actions by saving and clearing their enabled states, and restores them on
 * return; an action added in between has no saved state and ends up enabled.
 */
#include "ActionList.h"

TActionList::TActionList(QObject* pOwner, const QString& pName) : QActionGroup(pOwner) {
    // The default policy would let only one checkable action be checked at a time.
    setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    if (!pName.isEmpty()) setObjectName(pName);
}

void TActionList::SetState(TActionListState pValue) {
    // A second suspension would save the already disabled states over the real ones.
    if (pValue == m_state) return;
    m_state = pValue;
    const QList<QAction*> list = actions();
    if (pValue == TActionListState::asSuspended) {
        m_saved.clear();
        for (QAction* a : list) {
            m_saved.insert(a, a->isEnabled());
            a->setEnabled(false);
        }
    } else {
        for (QAction* a : list) a->setEnabled(m_saved.value(a, true));
        m_saved.clear();
    }
}
