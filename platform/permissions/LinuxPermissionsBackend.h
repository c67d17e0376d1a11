#pragma once
// Linux has no prompts for these permissions. Cameras and microphones are open to the user's
// processes; screens can be captured on X11 while its server answers, and under Wayland only
// through the desktop portal's screen cast (other clients' windows are off limits otherwise).
// No permission of the system guards posting input events: any X11 client may post them, and
// where no input back end exists the injector refuses them itself. Since they let a remote peer
// type into this desktop, a viewer's input is posted only when an input back end exists and the
// user has switched remote control on; sharing the screen does not wait for that switch.
#include <atomic>
#include <mutex>
#include <optional>

#include "platform/permissions/PermissionsBackend.h"

class LinuxPermissionsBackend : public PermissionsBackend {
 public:
  enum class DisplayServer { None, X11, Wayland };

  // Read from the session's environment on every call.
  static DisplayServer displayServer();

  void setInputBackendAvailable(bool available) { m_inputBackendAvailable = available; }
  void setRemoteInputEnabledByUser(bool enabled) { m_remoteInputEnabledByUser = enabled; }
  // Whether the desktop offers the portal's screen cast; asked of the desktop once, when first
  // needed, unless set here (nothing goes back to asking).
  void setScreenCastAvailable(std::optional<bool> available);

  CaptureAuthorization captureAuthorizationStatus(CaptureMediaType type) override;
  void requestCaptureAccess(CaptureMediaType type, CaptureCompletion completion) override;
  bool preflightScreenCaptureAccess() override;
  bool requestScreenCaptureAccess() override;
  ScreenCaptureDenial screenCaptureDenial() override;
  bool preflightPostEventAccess() override;
  bool requestPostEventAccess() override;
  bool isRemoteInputEnabled() override;

 private:
  bool screenCastAvailable();

  std::atomic<bool> m_inputBackendAvailable{false};
  std::mutex m_screenCastMutex;
  std::optional<bool> m_screenCastAvailable;
  std::atomic<bool> m_remoteInputEnabledByUser{false};
};
