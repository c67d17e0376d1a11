#pragma once
// Linux has no prompts for these permissions. Cameras and microphones are open to the user's
// processes; screens can be captured on X11 but not under Wayland (other clients' windows are
// off limits without a portal); posting input events lets a remote peer type into this desktop,
// so it is granted only when an input back end exists and the user has switched it on.
#include <atomic>

#include "platform/permissions/PermissionsBackend.h"

class LinuxPermissionsBackend : public PermissionsBackend {
 public:
  enum class DisplayServer { None, X11, Wayland };

  // Read from the session's environment on every call.
  static DisplayServer displayServer();

  void setInputBackendAvailable(bool available) { m_inputBackendAvailable = available; }
  void setRemoteInputEnabledByUser(bool enabled) { m_remoteInputEnabledByUser = enabled; }

  CaptureAuthorization captureAuthorizationStatus(CaptureMediaType type) override;
  void requestCaptureAccess(CaptureMediaType type, CaptureCompletion completion) override;
  bool preflightScreenCaptureAccess() override;
  bool requestScreenCaptureAccess() override;
  bool preflightPostEventAccess() override;
  bool requestPostEventAccess() override;

 private:
  std::atomic<bool> m_inputBackendAvailable{false};
  std::atomic<bool> m_remoteInputEnabledByUser{false};
};
