#pragma once
// The five permission icons, loaded once for the whole process and shared by every switch, menu
// entry and table.
#include "look/SvgIcon.h"

class PermissionState;

namespace permissions_dialog_impl {

class Resources {
 public:
  static const Resources& global();

  // The plain sign of a state.
  const SvgIcon& permissionIcon(const PermissionState& state) const;
  // A level that inherits shows, inside the blue frame, what it inherits.
  const SvgIcon& permissionIcon(const PermissionState& selected, const PermissionState& inherited) const;

  SvgIcon denied;
  SvgIcon granted;
  SvgIcon inherited;
  SvgIcon inheritedDenied;
  SvgIcon inheritedGranted;

 private:
  Resources();
};

}  // namespace permissions_dialog_impl
