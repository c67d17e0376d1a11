#include "model_types/PermissionStateChain.h"

#include <QDebug>

void PermissionStateChain::append(const PermissionState& state, bool isDenyOnly) {
  m_states.append(state);
  m_denyOnlyFlags.append(isDenyOnly);
  if (m_states.size() < 2)
    return;  // the first level decides alone, whatever it holds
  const QList<PermissionState> valid = validSelectedStates();
  if (valid.contains(state))
    return;
  m_states.last() = valid.contains(PermissionState::Inherited) ? PermissionState::Inherited
                                                                : PermissionState::Denied;
}

PermissionState PermissionStateChain::derivativeState() const {
  PermissionState state = PermissionState::Inherited;
  for (const PermissionState& levelState : m_states)
    state = state.overriddenBy(levelState);
  return state;
}

PermissionState PermissionStateChain::selectedState() const {
  return m_states.isEmpty() ? PermissionState(PermissionState::Inherited) : m_states.constLast();
}

PermissionState PermissionStateChain::inheritedState() const {
  if (m_states.isEmpty())
    return PermissionState::Inherited;
  return stateInheritedBy(qMax<qsizetype>(m_states.size() - 1, 1));
}

PermissionState PermissionStateChain::stateInheritedBy(qsizetype level) const {
  PermissionState state = m_states.constFirst();
  for (qsizetype i = 1; i < level; ++i)
    state = state.overriddenBy(m_states.at(i));
  return state;
}

QList<PermissionState> PermissionStateChain::validSelectedStates() const {
  const qsizetype levels = m_states.size();
  if (levels == 0)
    return {};
  bool granted = !m_denyOnlyFlags.constLast();
  const bool inherited = levels > 1;  // a single level has nothing to inherit
  // A refusal that reaches a deny-only level from above binds the level right below it too.
  if (levels > 1 && m_denyOnlyFlags.at(levels - 2) &&
      stateInheritedBy(levels - 2) == PermissionState::Denied) {
    granted = false;
  }
  QList<PermissionState> result{PermissionState::Denied};
  if (granted)
    result.append(PermissionState::Granted);
  if (inherited)
    result.append(PermissionState::Inherited);
  return result;
}

void PermissionStateChain::setSelectedState(const PermissionState& state) {
  if (m_states.isEmpty()) {
    qCritical() << "Chain has no levels";
    return;
  }
  m_states.last() = state;
}
