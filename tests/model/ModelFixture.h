#pragma once
// A model over a real engine on a database file of its own and a real network object that is not
// connected, with a manual clock for the coalesced timers and a recorder of every model event.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/impl/EngineImpl.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model_types/Room.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"
#include "network/Network.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "tests/network/ManualTime.h"
#include "tests/network/NetworkTestSupport.h"
#include "support/QtPrinters.h"

// The password of my user on the peer.
inline const QString kPassword = QStringLiteral("me-Pa55word-4410");

class ModelFixture : public ::testing::Test {
 protected:
  static constexpr qint64 kSnapshotLifetimeMillis = 70000;

  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    makeProfile();
  }
  void TearDown() override { dropProfile(); }

  // A new profile in a folder of its own, for tests that loop over cases.
  void resetProfile() {
    dropProfile();
    makeProfile();
  }
  void makeProfile() {
    const QString folder = QStringLiteral("profile%1/").arg(++m_profileCount);
    auto* database = new StorageImpl(m_dir.filePath(folder + StorageImpl::databaseFileName()), nullptr);
    m_engine = new engine_impl::EngineImpl(StorageCache::createImpl(database, nullptr), nullptr);
    m_needs = std::make_unique<TestNetworkNeeds>(m_dir.filePath(folder + QStringLiteral("pins.ini")));
    m_network.reset(Network::createImpl(m_needs.get(), nullptr));
    m_events.clear();
  }
  void dropProfile() {
    m_model.reset();
    if (!m_modelTookEngine)
      delete m_engine;
    m_engine = nullptr;
    m_modelTookEngine = false;
    m_network.reset();
    m_needs.reset();
  }

  void createModel(const QString& userName = QStringLiteral("me")) {
    m_model = std::make_unique<Model>(userName, ModelConfig(kSnapshotLifetimeMillis), m_engine, m_network.get());
    m_modelTookEngine = true;
    QObject::connect(m_model.get(), &Model::modelEvent, m_model.get(),
                     [this](const ModelEvent& event) { m_events.append({event.type().value(), event.toString()}); });
  }

  Model* model() const { return m_model.get(); }
  Engine* engine() const { return m_engine; }

  static User makeUser(qint64 userId, const QString& userName) {
    return User(userId, userName, QString(), UserStatus::Active, false, UserProperties(), 1000 + userId, 2000 + userId);
  }
  void createUser(qint64 userId, const QString& userName) { m_engine->userEngine()->createUser(makeUser(userId, userName)); }

  // A public room with its first members; the users must be stored.
  void createRoom(qint64 roomId, const QList<qint64>& memberIds) {
    QList<UserToRoomRelation> relations;
    for (qint64 userId : memberIds) relations.append(UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
    m_engine->roomEngine()->createRoom(
        Room(roomId, RoomType::Public, QStringLiteral("Room %1").arg(roomId), RoomProperties(), 1, 1),
        UserToRoomRelationSet(relations));
  }
  void addMember(qint64 userId, qint64 roomId) {
    m_engine->userToRoomRelationEngine()->createUserToRoomRelation(
        UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
  }

  // My user "me" (id 1) and users 2 and 3, all in room 10; user 4 is stored but in no room.
  void createMeAndRoom() {
    createUser(1, QStringLiteral("me"));
    createUser(2, QStringLiteral("bob"));
    createUser(3, QStringLiteral("carol"));
    createUser(4, QStringLiteral("dave"));
    createRoom(10, {1, 2, 3});
  }

  QList<ModelEventType::Value> eventTypes() const {
    QList<ModelEventType::Value> types;
    for (const auto& event : m_events) types.append(event.type);
    return types;
  }
  QStringList eventTexts() const {
    QStringList texts;
    for (const auto& event : m_events) texts.append(event.text);
    return texts;
  }
  int countOf(ModelEventType::Value type) const { return int(eventTypes().count(type)); }
  void clearEvents() { m_events.clear(); }

  // The next turn of the event loop: zero-delay calls and deferred deletions.
  static void nextTurn() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Moves the clock tick by tick, with a turn of the loop after each.
  void advance(qint64 millis) {
    while (millis > 0) {
      const qint64 step = qMin<qint64>(millis, 50);
      m_time.advance(step);
      nextTurn();
      millis -= step;
    }
  }

  struct RecordedEvent {
    ModelEventType::Value type;
    QString text;
  };

  ManualTime m_time;
  QTemporaryDir m_dir;
  engine_impl::EngineImpl* m_engine = nullptr;  // owned by the model once one was made
  std::unique_ptr<TestNetworkNeeds> m_needs;
  std::unique_ptr<Network> m_network;
  std::unique_ptr<Model> m_model;
  QList<RecordedEvent> m_events;
  int m_profileCount = 0;
  bool m_modelTookEngine = false;
};
