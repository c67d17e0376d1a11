#pragma once
// What the tests of the network object share: a host with settings the test changes, a scripted
// certificate question, and the peer's authority made trusted for the test's lifetime.
#include <QDeadlineTimer>
#include <QList>
#include <QMap>
#include <QSslConfiguration>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

#include "core/misc/HostPort.h"
#include "media/voice_engine/VoipConfig.h"
#include "network/AudioSetConfig.h"
#include "network/NetworkNeeds.h"
#include "network/ProxySettings.h"
#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateTrustAsker.h"
#include "network/UserLoginSettings.h"

#ifdef QUELDA_HAS_PEER
#include "model_types/PingTimes.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/PingTimesRequest.h"
#include "protocol/PingTimesResponse.h"
#include "protocol/Request.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/ProtocolPeer.h"
#endif

class ScriptedTrustAsker : public ServerCertificateTrustAsker {
 public:
  // Unset: the question stays open.
  std::optional<bool> answer;
  QList<ServerCertificateRefusal> questions;

  void askToTrust(const ServerCertificateRefusal& refusal) override {
    questions.append(refusal);
    if (answer) emit userAnswered(refusal, *answer);
  }
};

class TestNetworkNeeds : public NetworkNeeds {
 public:
  explicit TestNetworkNeeds(const QString& pinStorePath) : m_pinStore(pinStorePath) {}

  UserLoginSettings loginSettings;
  ProxySettings proxy;
  QString deviceToken;
  VoipConfig voip;
  AudioSetConfig audio;
  ScriptedTrustAsker asker;
  bool hasAsker = true;

  // When set, asked at every login in place of loginSettings (a profile's stored settings).
  std::function<UserLoginSettings()> loginSettingsSource;

  UserLoginSettings userLoginSettings() const override {
    return loginSettingsSource ? loginSettingsSource() : loginSettings;
  }
  ProxySettings proxySettings() const override { return proxy; }
  QString clientDeviceToken() const override { return deviceToken; }
  VoipConfig voipConfig() const override { return voip; }
  AudioSetConfig audioSetConfig() const override { return audio; }
  ServerCertificateTrustAsker* serverCertificateTrustAsker() const override {
    return hasAsker ? const_cast<ScriptedTrustAsker*>(&asker) : nullptr;
  }
  ServerCertificatePinStore* serverCertificatePinStore() const override {
    return const_cast<ServerCertificatePinStore*>(&m_pinStore);
  }
  ServerCertificatePinStore& pinStore() { return m_pinStore; }
  // What this host's user trusted, by address.
  QMap<QString, QByteArray> trustedByThisProfile;
  QByteArray certificateTrustedByThisProfile(const HostPort& hostPort) const override {
    return trustedByThisProfile.value(hostPort.toHostPortString());
  }
  void rememberCertificateTrustedByThisProfile(const HostPort& hostPort, const QByteArray& sha256Fingerprint) override {
    trustedByThisProfile.insert(hostPort.toHostPortString(), sha256Fingerprint);
  }

 private:
  ServerCertificatePinStore m_pinStore;
};

// Makes an authority trusted by every TLS socket made while it lives.
class PeerAuthorityTrust {
 public:
  explicit PeerAuthorityTrust(const QSslCertificate& authority) : m_saved(QSslConfiguration::defaultConfiguration()) {
    QSslConfiguration configuration = m_saved;
    configuration.addCaCertificate(authority);
    QSslConfiguration::setDefaultConfiguration(configuration);
  }
  ~PeerAuthorityTrust() { QSslConfiguration::setDefaultConfiguration(m_saved); }

 private:
  QSslConfiguration m_saved;
};

// The account that the peer-backed tests log in with.
inline constexpr qint64 kAliceId = 501;
inline const QString kAlicePassword = QStringLiteral("alice-Pa55word-9931");

// The sanitizer build runs several times slower, beside other test programs: what must happen
// gets longer to happen there, never a shorter wait when it does.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSlowBuildFactor = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kSlowBuildFactor = 3;
#else
inline constexpr int kSlowBuildFactor = 1;
#endif
#else
inline constexpr int kSlowBuildFactor = 1;
#endif

// How long a test waits for something that must happen.
inline constexpr int kBaseWaitMillis = 10'000;
inline constexpr int kWaitMillis = kBaseWaitMillis * kSlowBuildFactor;

// The bound is given as for the ordinary build.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMillis = kBaseWaitMillis) {
  return QTest::qWaitFor(condition, timeoutMillis * kSlowBuildFactor);
}

// Keeps this thread busy, without turning its event loop, until the condition holds: what other
// threads do meanwhile (a connection's thread queueing what it read, say) piles up behind the
// loop as it does behind a busy client. False when it does not hold within the bound, given as
// for waitUntil.
inline bool busyUntil(const std::function<bool()>& condition, int timeoutMillis = kBaseWaitMillis) {
  const QDeadlineTimer deadline(qint64(timeoutMillis) * kSlowBuildFactor);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::yieldCurrentThread();
  }
  return true;
}

#ifdef QUELDA_HAS_PEER
// The peer answers ping-times requests with an empty list, before login too.
inline void answerPingTimesRequests(ProtocolPeer& peer) {
  peer.setMessageHandler(
      NetworkMessageType::PingTimesRequest,
      [](PeerLink& link, const NetworkMessage& message) {
        link.send(PingTimesResponse(static_cast<const Request&>(message).requestId(), PingTimes()));
      },
      true);
}

// Another server takes over the peer's port: alice's account, answering ping-times requests,
// with a self-signed certificate of its own (*certificates, which it is made with). False when it
// does not listen.
inline bool serveFromAnotherServer(std::unique_ptr<ProtocolPeer>* peer,
                                   std::unique_ptr<PeerCertificates>* certificates) {
  const quint16 port = (*peer)->port();
  peer->reset();
  *certificates = PeerCertificates::create();
  *peer = std::make_unique<ProtocolPeer>(**certificates);
  (*peer)->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
  (*peer)->setServerCertificate(PeerCertificateKind::SelfSigned);
  answerPingTimesRequests(**peer);
  return (*peer)->start(port);
}

// One request of the client's and its answer, both on the connection that carries everything
// else (the peer answering ping-times requests): once answered, the peer has read what the client
// sent before the request, and the client has handled what the peer sent before the answer. Two
// in a row show that nothing the client does on those earlier answers reached the peer either.
inline bool roundTrip(Network& network, int timeoutMillis = kWaitMillis) {
  RequestWatcher* watcher = network.sendWatchedRequest(PingTimesRequest(Request::nextRequestId(), 1));
  if (!watcher) return false;
  bool answered = false;
  // Gone with this frame, so that a watcher still waiting afterwards calls nothing.
  const QObject listening;
  QObject::connect(watcher, &RequestWatcher::response, &listening, [&answered] { answered = true; });
  return waitUntil([&answered] { return answered; }, timeoutMillis);
}
#endif
