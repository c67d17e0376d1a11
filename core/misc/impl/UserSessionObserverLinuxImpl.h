#pragma once
#include "core/misc/UserSessionObserver.h"

namespace core_misc_impl {

// The desktop session's lock state is not watched here: the session never counts as locked and
// no signal is sent.
class UserSessionObserverLinuxImpl : public UserSessionObserverImpl {
  Q_OBJECT

 public:
  bool isSessionLocked() const override { return false; }
};

}  // namespace core_misc_impl
