#include "model_types/PermissionStateChain.h"

#include <QDebug>

void PermissionStateChain::reserve(qsizetype levels) {
  m_states.reserve(levels);
  m_denyOnlyFlags.reserve(levels);
}

void PermissionStateChain::append(const PermissionState& state, bool isDenyOnly) {
  m_states.append(state);
  m_denyOnlyFlags.append(isDenyOnly);
  if (m_states.size() < 2)
    return;  // the first level decides alone, whatever it holds
  // Below the first level Denied and Inherited are always valid, so only a grant the level may
  // not give is replaced, and by Inherited. Every right of every level passes here: it is told
  // without listing the valid states.
  if (state == PermissionState::Granted && !isGrantSelectable())
    m_states.last() = PermissionState::Inherited;
}

bool PermissionStateChain::isGrantSelectable() const {
  const qsizetype levels = m_states.size();
  if (levels == 0 || m_denyOnlyFlags.constLast())
    return false;
  // A refusal that reaches a deny-only level from above binds the level right below it too.
  return !(levels > 1 && m_denyOnlyFlags.at(levels - 2) && stateInheritedBy(levels - 2) == PermissionState::Denied);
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
  const bool granted = isGrantSelectable();
  const bool inherited = levels > 1;  // a single level has nothing to inherit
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
