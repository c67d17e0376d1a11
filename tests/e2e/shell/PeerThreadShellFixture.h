#pragma once
// The real main window with the navigation pane and the room view, and the protocol peer on a
// thread of its own, as the server is on a machine of its own: while a test keeps the client's
// thread busy, the server still answers and sends. alice and bob share the room General.
#include <functional>

#include "ShellTestSupport.h"
#include "tests/peer/PeerOnItsOwnThread.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"

namespace shell_test {

class PeerThreadShellFixture : public ShellFixture {
 protected:
  static constexpr qint64 kBobId = 502;
  static constexpr qint64 kGeneralRoomId = 2001;
  inline static const QString kBobPassword = QStringLiteral("bob-Pa55word-4410");

  void SetUp() override {
    ShellFixture::SetUp();
    navigation_pane::registerNavigationPane();
    room_widget::registerRoomWidget();
  }

  void TearDown() override {
    ShellFixture::TearDown();
    ShellPlugins::instance().navigationPane = nullptr;
    ShellPlugins::instance().roomWidget = nullptr;
    ShellPlugins::instance().inRoomUserWidget = nullptr;
    RoomWidgetSlots::instance() = RoomWidgetSlots();
  }

  // Starts the peer on its thread with alice, bob and General, after what `prepare` adds there.
  void startServer(const std::function<void(ProtocolPeer&)>& prepare = {}) {
    server.run([&] {
      server.holder() = std::make_unique<ProtocolPeer>();
      ProtocolPeer& peer = server.peer();
      peer.addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
      peer.addAccount(QStringLiteral("bob"), kBobPassword, kBobId);
      peer.addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, {kAliceId, kBobId}});
      if (prepare) prepare(peer);
      answerPingTimesRequests(peer);
      ASSERT_TRUE(peer.start());
      address = peer.serverAddress();
    });
  }

  // A profile whose login form comes filled in for the peer.
  void saveLogin(const QString& profileName, const QString& userName, const QString& password,
                 LogsInByItself logsInByItself = LogsInByItself::No) {
    ShellFixture::saveLogin(address, profileName, userName, password, logsInByItself);
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  PeerOnItsOwnThread server;
  HostPort address;
};

}  // namespace shell_test
