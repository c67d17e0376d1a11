#pragma once
// The real main window and the protocol peer on the client's own thread: the peer answers while
// the test turns the event loop, so what the test reads of it needs no hand-over between threads.
// (A server that must answer while the client's thread is kept busy: PeerThreadShellFixture.)
#include <functional>
#include <memory>

#include "ShellTestSupport.h"
#include "network/ServerCertificatePinStore.h"
#include "tests/peer/ProtocolPeer.h"

namespace shell_test {

class PeerShellFixture : public ShellFixture {
 protected:
  // The certificate pin the client may have taken for a self-signed peer goes with the peer.
  void TearDown() override {
    ShellFixture::TearDown();
    if (!peer) return;
    ServerCertificatePinStore::instance()->removePin(peer->serverAddress());
    peer.reset();
  }

  // Starts the peer with alice, after what `prepare` adds there.
  void startPeer(const std::function<void(ProtocolPeer&)>& prepare = {}) {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    if (prepare) prepare(*peer);
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
  }

  // A profile whose login form comes filled in for the peer.
  Profile* saveLogin(const QString& profileName, const QString& userName, const QString& password,
                     LogsInByItself logsInByItself = LogsInByItself::No) {
    return ShellFixture::saveLogin(peer->serverAddress(), profileName, userName, password, logsInByItself);
  }

  std::unique_ptr<ProtocolPeer> peer;
};

}  // namespace shell_test
