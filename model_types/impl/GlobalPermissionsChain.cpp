#include "model_types/GlobalPermissionsChain.h"

void GlobalPermissionsChain::append(const GlobalPermissions& level) {
  m_levels.append(level);
}

PermissionStateChain GlobalPermissionsChain::chain(const GlobalPermissionKey& key) const {
  PermissionStateChain chain;
  chain.reserve(m_levels.size());
  for (const GlobalPermissions& level : m_levels)
    chain.append(level.state(key), false);
  return chain;
}

GlobalPermissions GlobalPermissionsChain::derivative() const {
  GlobalPermissions result;
  for (const GlobalPermissionKey& key : GlobalPermissions::keys())
    result.setState(key, chain(key).derivativeState());
  return result;
}
