#pragma once
// One right seen through all the levels that set it, from the most general (index 0) to the most
// specific (the last). A deny-only level may refuse the right or leave it to the levels above,
// never give it.
#include <QList>

#include "model_types/PermissionState.h"

class PermissionStateChain {
 public:
  PermissionStateChain() = default;

  // Adds a level below the existing ones. From the second level on, a state that the level may
  // not take (see validSelectedStates()) is replaced by Inherited when that is allowed, else by
  // Denied.
  void append(const PermissionState& state, bool isDenyOnly);
  // Room for this many levels, so that appending them allocates once.
  void reserve(qsizetype levels);

  // The state of the most specific level that decides the right; Inherited when none does.
  PermissionState derivativeState() const;
  // The state of the last level; Inherited without levels.
  PermissionState selectedState() const;
  // What the last level inherits from the levels above it.
  PermissionState inheritedState() const;
  bool hasInheritedState() const { return m_states.size() > 1; }
  // The states the last level may take, in the order Denied, Granted, Inherited.
  QList<PermissionState> validSelectedStates() const;
  // Replaces the last level's state unchecked; the chain must have a level.
  void setSelectedState(const PermissionState& state);

  // The deny-only flags take no part.
  bool operator==(const PermissionStateChain& other) const { return m_states == other.m_states; }
  bool operator!=(const PermissionStateChain& other) const { return !(*this == other); }

 private:
  // Whether the last level may take Granted (see validSelectedStates()).
  bool isGrantSelectable() const;
  // The state level `level` inherits: the first level overridden by every level before `level`.
  PermissionState stateInheritedBy(qsizetype level) const;

  QList<PermissionState> m_states;
  QList<bool> m_denyOnlyFlags;
};
