/*
 * Checks what ApplicationPermissions answers on Linux as the session around it changes: a live or
 * dead X display, a Wayland display, a screen cast, an input back end. The tests begin with
 * setBackend(nullptr) and then steer the answers through SessionEnvironment and the switches of
 * systemBackend(). Those switches keep their values from one test to the next, so a test sets the
 * ones it depends on and turns off what its last case leaves on.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <optional>

#include "core/application_permissions/ApplicationPermissions.h"
#include "platform/permissions/LinuxPermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"
#include "tests/support/SessionEnvironment.h"
#include "tests/support/XvfbServer.h"

namespace {

using Status = ApplicationPermissionStatus;
using Target = ApplicationPermissionTarget;

constexpr const char* kDeadDisplay = SessionEnvironment::kDeadDisplay;

}  // namespace

TEST(LinuxPermissions, CameraAndMicrophoneAreGranted) {
  PlatformPermissions::setBackend(nullptr);
  EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::Camera), Status::Granted);
  EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::Microphone), Status::Granted);
  // Starts empty, so the comparison below also fails when the callback has not run by the time the
  // request returns; no event loop turns in between.
  std::optional<Status> answer;
  ApplicationPermissions::requestPermissionFor(Target::Microphone, nullptr, [&](Status s) { answer = s; });
  EXPECT_EQ(answer, Status::Granted);
}

TEST(LinuxPermissions, ScreenRecordingWhereAnXServerAnswers) {
  XvfbServer server;
  // The rows that use the live display need an answering server, so it comes up before the table
  // is built.
  START_XVFB_OR_SKIP(server, "640x480x24", 0);
  const QByteArray live = server.display().toLatin1();
  PlatformPermissions::setBackend(nullptr);
  PlatformPermissions::systemBackend()->setScreenCastAvailable(false);  // whatever desktop runs the test
  struct Case {
    QByteArray sessionType, waylandDisplay, display;
    ScreenCaptureDenial expected;
  };
  // The Wayland display outweighs an X server that answers: {"", "wayland-0", live} has no session
  // type, yet it expects NoScreenCastPortal and so Denied, because the screen cast was switched
  // off above.
  const QList<Case> cases = {
      {"x11", "", live, ScreenCaptureDenial::None},
      {"", "", live, ScreenCaptureDenial::None},
      {"x11", "", kDeadDisplay, ScreenCaptureDenial::NoXServer},  // the session names a server that is gone
      {"", "", kDeadDisplay, ScreenCaptureDenial::NoXServer},
      {"x11", "", "", ScreenCaptureDenial::NoXServer},
      {"wayland", "wayland-0", live, ScreenCaptureDenial::NoScreenCastPortal},  // XWayland's DISPLAY does not make it X11
      {"", "wayland-0", live, ScreenCaptureDenial::NoScreenCastPortal},
      {"tty", "", "", ScreenCaptureDenial::NoXServer},
      {"", "", "", ScreenCaptureDenial::NoXServer},
  };
  SessionEnvironment environment;
  for (const Case& c : cases) {
    SCOPED_TRACE((c.sessionType + "/" + c.waylandDisplay + "/" + c.display).toStdString());
    environment.set(c.sessionType, c.waylandDisplay, c.display);
    // Every reason other than None comes out as the same Denied, and the query and the request
    // must agree on it.
    const Status expected = c.expected == ScreenCaptureDenial::None ? Status::Granted : Status::Denied;
    EXPECT_EQ(PlatformPermissions::systemBackend()->screenCaptureDenial(), c.expected);
    EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::ScreenRecording), expected);
    // A new optional for each row, so an answer left from the row before cannot pass for this one.
    std::optional<Status> answer;
    ApplicationPermissions::requestPermissionFor(Target::ScreenRecording, nullptr, [&](Status s) { answer = s; });
    EXPECT_EQ(answer, expected);
  }
}

TEST(LinuxPermissions, ScreenRecordingOnWaylandWhenTheDesktopOffersAScreenCast) {
  PlatformPermissions::setBackend(nullptr);
  struct Case {
    QByteArray sessionType, waylandDisplay, display;
    bool screenCast;
    Status expected;
  };
  // On Wayland the screen cast alone decides: the second row has neither a session type nor a
  // DISPLAY and is still granted. Without a Wayland display the cast does not help, as the x11 and
  // tty rows show.
  const QList<Case> cases = {
      {"wayland", "wayland-0", ":0", true, Status::Granted},
      {"", "wayland-0", "", true, Status::Granted},
      {"wayland", "wayland-0", "", false, Status::Denied},
      {"x11", "", kDeadDisplay, true, Status::Denied},  // a portal does not stand in for the X server
      {"tty", "", "", true, Status::Denied},
  };
  SessionEnvironment environment;
  for (const Case& c : cases) {
    SCOPED_TRACE((c.sessionType + "/" + c.waylandDisplay + "/" + c.display).toStdString() + (c.screenCast ? " cast" : ""));
    environment.set(c.sessionType, c.waylandDisplay, c.display);
    // Set for every row, because the switch stays as the previous row left it.
    PlatformPermissions::systemBackend()->setScreenCastAvailable(c.screenCast);
    EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::ScreenRecording), c.expected);
  }
  // The last row leaves the cast switched on, which would otherwise reach the tests that run later
  // in this process.
  PlatformPermissions::systemBackend()->setScreenCastAvailable(false);
}

// No permission of the system guards posting input, so sharing never waits for it; a remote peer's
// input is posted only with an input back end and the user's consent.
TEST(LinuxPermissions, RemoteControlIsGrantedAndViewersInputNeedsAnInputBackEndAndTheUsersSwitch) {
  PlatformPermissions::setBackend(nullptr);
  const std::shared_ptr<LinuxPermissionsBackend> system = PlatformPermissions::systemBackend();
  // Of the four combinations only true with true enables remote input, while RemoteControl stays
  // Granted in all of them.
  for (const bool available : {false, true}) {
    for (const bool enabled : {false, true}) {
      system->setInputBackendAvailable(available);
      system->setRemoteInputEnabledByUser(enabled);
      EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::RemoteControl), Status::Granted)
          << available << enabled;
      EXPECT_EQ(system->isRemoteInputEnabled(), available && enabled) << available << enabled;
    }
  }
  // The last pass ends with both switches on, so they are turned off again.
  system->setInputBackendAvailable(false);
  system->setRemoteInputEnabledByUser(false);
}
