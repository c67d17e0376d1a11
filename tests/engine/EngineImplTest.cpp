#include <gtest/gtest.h>

#include <QPointer>

#include "EngineFixture.h"
#include "engine/EngineEvents.h"
#include "engine/LocalDataItemEngine.h"
#include "engine/ServerPropertyEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/UserPicture.h"
#include "model_types/UserPictureProperties.h"

using EngineImplTest = EngineFixture;

TEST_F(EngineImplTest, TheEngineOwnsTheStorageAndForwardsItsPath) {
  EXPECT_EQ(m_storage->parent(), m_engine.get());
  EXPECT_EQ(m_engine->databaseFilePathName(), m_storage->databaseFilePathName());
  EXPECT_EQ(m_engine->children().first(), m_storage);
  QPointer<QObject> storage(m_storage);
  m_engine.reset();
  EXPECT_TRUE(storage.isNull());
}

TEST_F(EngineImplTest, ThisProcessIsAClient) {
  EXPECT_TRUE(Engine::isClientSide());
  EXPECT_FALSE(Engine::isServerSide());
}

TEST_F(EngineImplTest, EventsOfEveryEntityEngineReachTheEngineSignalOnceInOrder) {
  m_engine->userEngine()->createUser(makeUser(1, "ann"));
  m_engine->userPictureEngine()->createOrUpdateUserPicture(1, QByteArray("x"), UserPictureProperties());
  m_engine->localDataItemEngine()->scheduleSendingTextMessagesReadTimestampsToServer({5}, 100);
  m_engine->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allDenied());
  EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{EngineEventType::UserCreated,
                                                         EngineEventType::UserPictureChanged,
                                                         EngineEventType::LocalDataItemCreated,
                                                         EngineEventType::ServerPropertyChanged}));
}

// A receiver that changes data from its handler: the nested change reaches every receiver before
// the outer event moves on to the next receiver, and the handler already sees the stored change.
TEST_F(EngineImplTest, NestedChangesAreDeliveredCompletelyBeforeTheOuterEventGoesOn) {
  QStringList seen;
  User seenFromHandler;
  m_onEvent = [&](const EngineEvent& event) {
    seen << "first:" + event.type().name();
    if (event.type() == EngineEventType::UserCreated) {
      const qint64 userId = static_cast<const UserCreatedEngineEvent&>(event).userId();
      seenFromHandler = m_engine->userEngine()->findUserByUserId(userId);
      m_engine->userPictureEngine()->createOrUpdateUserPicture(userId, QByteArray("x"), UserPictureProperties());
    }
  };
  QObject::connect(m_engine.get(), &Engine::engineEvent, m_engine.get(),
                   [&](const EngineEvent& event) { seen << "second:" + event.type().name(); });

  m_engine->userEngine()->createUser(makeUser(1, "ann"));

  EXPECT_EQ(seen, (QStringList{"first:UserCreatedEngineEvent", "first:UserPictureChangedEngineEvent",
                               "second:UserPictureChangedEngineEvent", "second:UserCreatedEngineEvent"}));
  EXPECT_EQ(seenFromHandler.userName(), "ann");
  EXPECT_FALSE(m_engine->userPictureEngine()->findUserPictureByUserId(1).isNull());
}
