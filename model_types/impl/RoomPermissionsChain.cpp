#include "model_types/RoomPermissionsChain.h"

void RoomPermissionsChain::append(const RoomPermissions& level, bool isDenyOnly) {
  m_levels.append(level);
  m_denyOnlyFlags.append(isDenyOnly);
}

PermissionStateChain RoomPermissionsChain::chain(const RoomPermissionKey& key) const {
  PermissionStateChain chain;
  chain.reserve(m_levels.size());
  for (qsizetype i = 0; i < m_levels.size(); ++i)
    chain.append(m_levels.at(i).state(key), m_denyOnlyFlags.at(i));
  return chain;
}

RoomPermissions RoomPermissionsChain::derivative() const {
  RoomPermissions result;
  for (const RoomPermissionKey& key : RoomPermissions::keys())
    result.setState(key, chain(key).derivativeState());
  return result;
}
