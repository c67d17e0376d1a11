#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <optional>

#include "core/application_permissions/ApplicationPermissions.h"
#include "platform/permissions/LinuxPermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"

namespace {

using Status = ApplicationPermissionStatus;
using Target = ApplicationPermissionTarget;

// Sets the session's display variables for one test and puts the old ones back.
class SessionEnvironment {
 public:
  SessionEnvironment() {
    for (const char* name : kNames) m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
  }
  ~SessionEnvironment() {
    for (const Saved& s : m_saved) s.wasSet ? qputenv(s.name, s.value) : qunsetenv(s.name);
  }
  void set(const QByteArray& sessionType, const QByteArray& waylandDisplay, const QByteArray& display) {
    const QByteArray values[] = {sessionType, waylandDisplay, display};
    for (int i = 0; i < 3; ++i) values[i].isEmpty() ? qunsetenv(kNames[i]) : qputenv(kNames[i], values[i]);
  }

 private:
  static constexpr const char* kNames[] = {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY"};
  struct Saved {
    const char* name;
    QByteArray value;
    bool wasSet;
  };
  QList<Saved> m_saved;
};

}  // namespace

TEST(LinuxPermissions, CameraAndMicrophoneAreGranted) {
  PlatformPermissions::setBackend(nullptr);
  EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::Camera), Status::Granted);
  EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::Microphone), Status::Granted);
  std::optional<Status> answer;
  ApplicationPermissions::requestPermissionFor(Target::Microphone, nullptr, [&](Status s) { answer = s; });
  EXPECT_EQ(answer, Status::Granted);
}

TEST(LinuxPermissions, ScreenRecordingOnlyOnX11) {
  PlatformPermissions::setBackend(nullptr);
  PlatformPermissions::systemBackend()->setScreenCastAvailable(false);  // whatever desktop runs the test
  struct Case {
    QByteArray sessionType, waylandDisplay, display;
    Status expected;
  };
  const QList<Case> cases = {
      {"x11", "", ":0", Status::Granted},
      {"", "", ":0", Status::Granted},
      {"wayland", "wayland-0", ":0", Status::Denied},  // XWayland's DISPLAY does not make it X11
      {"", "wayland-0", ":0", Status::Denied},
      {"tty", "", "", Status::Denied},
      {"", "", "", Status::Denied},
  };
  SessionEnvironment environment;
  for (const Case& c : cases) {
    SCOPED_TRACE((c.sessionType + "/" + c.waylandDisplay + "/" + c.display).toStdString());
    environment.set(c.sessionType, c.waylandDisplay, c.display);
    EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::ScreenRecording), c.expected);
    std::optional<Status> answer;
    ApplicationPermissions::requestPermissionFor(Target::ScreenRecording, nullptr, [&](Status s) { answer = s; });
    EXPECT_EQ(answer, c.expected);
  }
}

TEST(LinuxPermissions, ScreenRecordingOnWaylandWhenTheDesktopOffersAScreenCast) {
  PlatformPermissions::setBackend(nullptr);
  struct Case {
    QByteArray sessionType, waylandDisplay, display;
    bool screenCast;
    Status expected;
  };
  const QList<Case> cases = {
      {"wayland", "wayland-0", ":0", true, Status::Granted},
      {"", "wayland-0", "", true, Status::Granted},
      {"wayland", "wayland-0", "", false, Status::Denied},
      {"x11", "", ":0", false, Status::Granted},  // X11 needs no portal
      {"tty", "", "", true, Status::Denied},
  };
  SessionEnvironment environment;
  for (const Case& c : cases) {
    SCOPED_TRACE((c.sessionType + "/" + c.waylandDisplay + "/" + c.display).toStdString() + (c.screenCast ? " cast" : ""));
    environment.set(c.sessionType, c.waylandDisplay, c.display);
    PlatformPermissions::systemBackend()->setScreenCastAvailable(c.screenCast);
    EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::ScreenRecording), c.expected);
  }
  PlatformPermissions::systemBackend()->setScreenCastAvailable(false);
}

// Remote input lets a remote peer type into this desktop: it needs an input back end and the user's consent.
TEST(LinuxPermissions, RemoteControlNeedsAnInputBackEndAndTheUsersSwitch) {
  PlatformPermissions::setBackend(nullptr);
  const std::shared_ptr<LinuxPermissionsBackend> system = PlatformPermissions::systemBackend();
  for (const bool available : {false, true}) {
    for (const bool enabled : {false, true}) {
      system->setInputBackendAvailable(available);
      system->setRemoteInputEnabledByUser(enabled);
      const Status expected = available && enabled ? Status::Granted : Status::Denied;
      EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::RemoteControl), expected)
          << available << enabled;
    }
  }
  system->setInputBackendAvailable(false);
  system->setRemoteInputEnabledByUser(false);
}
