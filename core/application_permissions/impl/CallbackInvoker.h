#pragma once
#include "core/application_permissions/ApplicationPermissions.h"

namespace application_permissions_impl {

// One queued answer: runs on the context's thread.
struct CallbackInvoker {
  ApplicationPermissions::Callback callback;
  ApplicationPermissionStatus status;

  void operator()() const { callback(status); }
};

}  // namespace application_permissions_impl
