#pragma once
// One profile of the client below its window, as the application shell builds it over a folder:
// the network that logs in to the server as the user, the engine over the folder's database, the
// model and the controller, let go in the shell's order.
#include <QDir>
#include <QString>
#include <QStringList>

#include <memory>

#include "controller/Controller.h"
#include "core/misc/HostPort.h"
#include "engine/impl/EngineImpl.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "network/Network.h"
#include "network/UserLoginSettings.h"
#include "sqlite/SQLiteDatabase.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "tests/controller/TestControllerNeeds.h"
#include "tests/network/NetworkTestSupport.h"

namespace bench_support {

enum class Journal { TheClients, SQLitesDefault };

// The profile database below the folder. The client's journal mode is the write-ahead log: the
// client runs as a widget application, where the storage switches it on; a bench's process is
// not one.
inline StorageImpl* openProfileDatabase(const QString& folder, Journal journal = Journal::TheClients) {
  auto* database = new StorageImpl(folder + QStringLiteral("/profile/") + StorageImpl::databaseFileName(), nullptr);
  if (journal == Journal::TheClients) database->database()->exec(QStringLiteral("PRAGMA journal_mode = WAL"));
  return database;
}

struct ClientProfile {
  // Downloads may write only into downloadFolders, made here if missing; none given means the
  // system's download location.
  ClientProfile(const QString& folder, const HostPort& server, const QString& userName, const QString& password,
                Journal journal = Journal::TheClients, const QStringList& downloadFolders = {}) {
    for (const QString& downloads : downloadFolders) QDir().mkpath(downloads);
    networkNeeds = std::make_unique<TestNetworkNeeds>(folder + QStringLiteral("/pins.ini"));
    networkNeeds->loginSettings = UserLoginSettings(server.host(), server.port(), userName, password);
    network.reset(Network::createImpl(networkNeeds.get(), nullptr));
    auto* engine =
        new engine_impl::EngineImpl(StorageCache::createImpl(openProfileDatabase(folder, journal), nullptr), nullptr);
    model = std::make_unique<Model>(userName, ModelConfig(70000, downloadFolders), engine, network.get());
    needs = std::make_unique<TestControllerNeeds>(model.get(), network.get());
    controller.reset(Controller::createInstance(needs.get()));
  }
  ~ClientProfile() {
    controller.reset();
    needs.reset();
    model.reset();
    network.reset();
  }
  ClientProfile(const ClientProfile&) = delete;
  ClientProfile& operator=(const ClientProfile&) = delete;

  std::unique_ptr<TestNetworkNeeds> networkNeeds;
  std::unique_ptr<Network> network;
  std::unique_ptr<Model> model;
  std::unique_ptr<TestControllerNeeds> needs;
  std::unique_ptr<Controller> controller;
};

}  // namespace bench_support
