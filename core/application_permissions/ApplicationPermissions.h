#pragma once
// The operating system's privacy permissions for the camera, the microphone, screen recording and
// remote control: the current status without a prompt, and a request whose answer reaches a
// callback on the thread of a context object.
#include <functional>

#include "core/application_permissions/ApplicationPermissionStatus.h"
#include "core/application_permissions/ApplicationPermissionTarget.h"

class QObject;

class ApplicationPermissions {
 public:
  using Callback = std::function<void(ApplicationPermissionStatus)>;

  ApplicationPermissions() = delete;

  // Synchronous, never prompts; ScreenRecording and RemoteControl are never NotDetermined.
  static ApplicationPermissionStatus permissionStatusOf(ApplicationPermissionTarget target);

  // The callback runs once on the context's thread (null context: the application object): at once
  // when the status is known and this is that thread, else queued; never after the context is gone.
  // An invalid target or a failing system calls nothing back.
  static void requestPermissionFor(ApplicationPermissionTarget target, QObject* context, Callback callback);
};

namespace application_permissions_impl {

// Passes an answer to the callback on the context's thread; alwaysQueued forces a later turn of
// that thread's event loop even when the caller already runs there.
void invokeCallbackWithArg(QObject* context, ApplicationPermissions::Callback callback,
                           ApplicationPermissionStatus status, bool alwaysQueued);

}  // namespace application_permissions_impl
