#pragma once
// One profile as the application shell builds it: engine over a database file in a folder of its
// own, network, model and controller, with the host interface the shell would implement; and the
// protocol peer it talks to over real TLS.
#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "controller/Controller.h"
#include "controller/ControllerNeeds.h"
#include "controller/SyncProgressInfo.h"
#include "engine/Engine.h"
#include "engine/impl/EngineImpl.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model_types/UserSessionSettings.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/UserLoginSettings.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/controller/TestControllerNeeds.h"
#include "support/QtPrinters.h"

// One client of the peer: its own folder, database, network, model and controller.
class TestClient {
 public:
  // With a downloads folder of its own, the only folder the model may write downloads into;
  // without, the system's download location.
  TestClient(const HostPort& server, const QString& userName, const QString& password,
             bool withDownloadsFolder = false) {
    EXPECT_TRUE(m_dir.isValid());
    networkNeeds = std::make_unique<TestNetworkNeeds>(m_dir.filePath(QStringLiteral("pins.ini")));
    networkNeeds->loginSettings = UserLoginSettings(server.host(), server.port(), userName, password);
    network.reset(Network::createImpl(networkNeeds.get(), nullptr));
    database = new StorageImpl(databasePath(), nullptr);
    storageCache = StorageCache::createImpl(database, nullptr);
    auto* engine = new engine_impl::EngineImpl(storageCache, nullptr);
    QStringList downloadDirPaths;
    if (withDownloadsFolder) {
      EXPECT_TRUE(QDir().mkpath(downloads()));
      downloadDirPaths.append(downloads());
    }
    model = std::make_unique<Model>(userName, ModelConfig(70000, downloadDirPaths), engine, network.get());
    needs = std::make_unique<TestControllerNeeds>(model.get(), network.get());
  }

  ~TestClient() {
    controller.reset();
    needs.reset();
    model.reset();
    network.reset();
  }

  QString databasePath() const { return m_dir.filePath(QStringLiteral("profile/") + StorageImpl::databaseFileName()); }

  void createController() {
    controller.reset(Controller::createInstance(needs.get()));
    QObject::connect(controller.get(), &Controller::syncProgressInfoChanged, controller.get(),
                     [this] { progress.append(controller->syncProgressInfo()); });
  }

  bool waitForState(NetworkState::Value state) {
    return waitUntil([&] { return network->networkState() == state; });
  }

  // Logs in and waits until a cycle has ended (completed or failed).
  bool loginAndSync(int timeoutMillis = 20'000) {
    const qsizetype before = progress.size();
    network->login();
    return waitForCycleEnd(before, timeoutMillis);
  }

  bool waitForCycleEnd(qsizetype fromIndex, int timeoutMillis = 20'000) {
    return waitUntil(
        [&] {
          for (qsizetype i = fromIndex; i < progress.size(); ++i) {
            if (!progress.at(i).isInProgress() && progress.at(i).progress() == 1.0) return true;
          }
          return false;
        },
        timeoutMillis);
  }

  Engine* engine() const { return model->engine(); }
  QString downloads() const { return m_dir.filePath(QStringLiteral("downloads")); }

  std::unique_ptr<TestNetworkNeeds> networkNeeds;
  StorageImpl* database = nullptr;  // owned by the engine
  StorageCache* storageCache = nullptr;  // around the database, owned by the engine
  std::unique_ptr<Network> network;
  std::unique_ptr<Model> model;
  std::unique_ptr<TestControllerNeeds> needs;
  std::unique_ptr<Controller> controller;
  QList<SyncProgressInfo> progress;

 private:
  QTemporaryDir m_dir;
};

inline void PrintTo(const SyncProgressInfo& info, std::ostream* os) { *os << info.toString().toStdString(); }

// The accounts and rooms that the peer-backed tests seed, by id, and the password they share.
inline constexpr qint64 kAlice = 501;
inline constexpr qint64 kBob = 502;
inline constexpr qint64 kCarol = 503;
inline constexpr qint64 kTeamRoom = 601;
inline constexpr qint64 kSideRoom = 602;
inline const QString kPassword = QStringLiteral("Peer-Pa55word-4417");

#ifdef QUELDA_HAS_PEER
// A peer with the accounts of alice, bob and carol that answers the client's pings; the rooms are
// each test's own.
inline std::unique_ptr<ProtocolPeer> peerOfAliceBobAndCarol() {
  auto peer = std::make_unique<ProtocolPeer>();
  peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
  peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
  peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
  answerPingTimesRequests(*peer);
  return peer;
}
#endif
