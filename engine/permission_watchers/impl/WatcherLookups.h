#pragma once
// Small lookups shared by the rule files of the permission watchers.
#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "engine/permission_watchers/Permission.h"
#include "model_types/PermissionState.h"
#include "model_types/User.h"

namespace engine_permission_watchers_impl {

inline User findUser(Engine* engine, qint64 userId) { return engine->userEngine()->findUserByUserId(userId); }

inline Permission grantedIf(const PermissionState& state) {
  return state == PermissionState::Granted ? Permission::granted() : Permission::denied();
}

}  // namespace engine_permission_watchers_impl
