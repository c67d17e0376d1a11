/*
 * Loads the permission icons once and picks the one that fits a state, alone or together with what
 * it inherits.
 */
#include "views/permissions_dialog/impl/Resources.h"

#include <QDebug>
#include <QtGlobal>

#include "core/prime/Resources.h"
#include "model_types/PermissionState.h"

QUELDA_RESOURCES(permissions_dialog_impl);

namespace {

// A failed load is logged and the icon returned all the same, so the remaining icons are still
// loaded.
SvgIcon permissionsDialogIcon(const char* fileName) {
  SvgIcon icon;
  if (!icon.load(QStringLiteral(":/permissions_dialog_impl/") + QLatin1String(fileName))) {
    qCritical() << "Cannot load permission icon" << fileName;
  }
  return icon;
}

}  // namespace

namespace permissions_dialog_impl {

Resources::Resources() {
  // Has to come before the first load, because the icons are read from resource paths.
  ensure_permissions_dialog_impl_resources();
  denied = permissionsDialogIcon("permission-denied-icon.svg");
  granted = permissionsDialogIcon("permission-granted-icon.svg");
  inherited = permissionsDialogIcon("permission-inherited-icon.svg");
  inheritedDenied = permissionsDialogIcon("permission-inherited-denied-icon.svg");
  inheritedGranted = permissionsDialogIcon("permission-inherited-granted-icon.svg");
}

// Built on the first call; the icon references handed out stay valid until the static is destroyed
// at process exit.
const Resources& Resources::global() {
  static const Resources resources;
  return resources;
}

const SvgIcon& Resources::permissionIcon(const PermissionState& state) const {
  switch (state.value()) {
    case PermissionState::Denied:
      return denied;
    case PermissionState::Granted:
      return granted;
    case PermissionState::Inherited:
      return inherited;
  }
  // Reached only for a value outside the three states.
  qCritical() << "Unexpected state:" << state.name();
  return inherited;
}

// An explicit choice hides what is inherited: Denied over an inherited Granted gives denied.
// Inherited over Granted gives inheritedGranted, and Inherited over Inherited gives the plain
// sign.
const SvgIcon& Resources::permissionIcon(const PermissionState& selected, const PermissionState& inheritedState) const {
  switch (selected.value()) {
    case PermissionState::Denied:
      return denied;
    case PermissionState::Granted:
      return granted;
    case PermissionState::Inherited:
      switch (inheritedState.value()) {
        case PermissionState::Denied:
          return inheritedDenied;
        case PermissionState::Granted:
          return inheritedGranted;
        case PermissionState::Inherited:
          return inherited;
      }
      // Leaves the outer switch and ends in the fallback below.
      break;
  }
  qCritical() << "Unexpected state:" << selected.name();
  return inherited;
}

}  // namespace permissions_dialog_impl
