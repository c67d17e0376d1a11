#pragma once
// The engine on the storage cache over a database file in a folder of its own, with a recorder of
// every event that reaches Engine::engineEvent and record builders.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>

#include "engine/Engine.h"
#include "engine/EngineEvent.h"
#include "engine/impl/EngineImpl.h"
#include "model_types/Room.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "storage/RoomDao.h"
#include "storage/Storage.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "support/QtPrinters.h"

// Readable failure messages.

// The label an event's own text starts with: the class name as the toString() signature gives it
// to the class name helper, return type included.
inline QString eventLabel(const QString& className) { return QStringLiteral("virtual QString ") + className; }

class EngineFixture : public ::testing::Test {
 protected:
  struct RecordedEvent {
    EngineEventType::Value type;
    QString text;
  };

  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    auto* database = new StorageImpl(m_dir.filePath("profile/" + StorageImpl::databaseFileName()), nullptr);
    m_storage = StorageCache::createImpl(database, nullptr);
    m_engine = std::make_unique<engine_impl::EngineImpl>(m_storage, nullptr);
    QObject::connect(m_engine.get(), &Engine::engineEvent, m_engine.get(), [this](const EngineEvent& event) {
      m_events.append({event.type().value(), event.toString()});
      if (m_onEvent)
        m_onEvent(event);
    });
  }

  void TearDown() override { m_engine.reset(); }

  QList<EngineEventType::Value> eventTypes() const {
    QList<EngineEventType::Value> types;
    for (const RecordedEvent& event : m_events)
      types.append(event.type);
    return types;
  }

  // Rooms and memberships are seeded straight into the storage: they are the data the engines
  // under test read, not a change they make.
  void seedMembership(qint64 userId, qint64 roomId) {
    if (m_storage->roomDao()->findRoomByRoomId(roomId).isNull()) {
      m_storage->roomDao()->insertOrReplaceRoom(
          Room(roomId, RoomType::Public, QStringLiteral("Room %1").arg(roomId), RoomProperties(), 1, 1));
    }
    m_storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
        UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
  }

  static User makeUser(qint64 userId, const QString& userName, bool isAdmin = false,
                       const QString& emailAddress = QString()) {
    UserProperties properties;
    properties.setFirstName(QStringLiteral("First %1").arg(userId));
    if (!emailAddress.isNull())
      properties.setEmailAddress(emailAddress);
    // No password hash: the storage does not keep one, and records are compared as stored.
    return User(userId, userName, QString(), UserStatus::Active, isAdmin,
                properties, 1000 + userId, 2000 + userId);
  }

  QTemporaryDir m_dir;
  Storage* m_storage = nullptr;  // owned by the engine
  std::unique_ptr<engine_impl::EngineImpl> m_engine;
  QList<RecordedEvent> m_events;
  std::function<void(const EngineEvent&)> m_onEvent;
};
