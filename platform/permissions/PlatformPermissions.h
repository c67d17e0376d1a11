#pragma once
// Which permissions back end the process asks: the system's by default, a virtual one in tests.
#include <memory>

class LinuxPermissionsBackend;
class PermissionsBackend;

class PlatformPermissions {
 public:
  PlatformPermissions() = delete;

  // The back end in use; the caller's reference keeps it alive across a request.
  static std::shared_ptr<PermissionsBackend> backend();
  // Null goes back to the system's back end.
  static void setBackend(std::shared_ptr<PermissionsBackend> backend);
  // The system's back end, for the switches of remote input.
  static std::shared_ptr<LinuxPermissionsBackend> systemBackend();
};
