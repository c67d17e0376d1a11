// This executable runs with a plain core application object, as a server build does: the paths
// that only a server takes.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "engine/ServerPropertyEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "model_types/TextMessage.h"
#include "model_types/User.h"
#include "tests/engine/EngineFixture.h"

using EngineServerSideTest = EngineFixture;

// The premise of the deletion tests below, which expect the engine to delete a marked user by
// itself.
TEST_F(EngineServerSideTest, WithoutAGuiApplicationTheEngineIsTheServerSide) {
  EXPECT_TRUE(Engine::isServerSide());
  EXPECT_FALSE(Engine::isClientSide());
}

TEST_F(EngineServerSideTest, AUserMarkedForDeletionIsDeletedWithEverythingALittleLater) {
  m_engine->userEngine()->createUser(makeUser(1, "ann"));
  seedMembership(1, 10);
  m_engine->textMessageEngine()->createTextMessage(TextMessage(5, 1, 10, 0, TextMessageType::Regular,
                                                               TextMarkupType::TextPlain, "bye",
                                                               TextMessageProperties(), 1, 1));
  // The user is rebuilt with only the status changed to deletion; the other values are carried
  // over from the stored one.
  User marked = m_engine->userEngine()->findUserByUserId(1);
  marked = User(marked.userId(), marked.userName(), QString(), UserStatus::DeletionInProgress, marked.isAdmin(),
                marked.properties(), marked.createdUtcMillis(), marked.lastModifiedUtcMillis());
  m_events.clear();
  // The spy's part is to run the event loop through wait(); which events came is read from
  // eventTypes().
  QSignalSpy events(m_engine.get(), &Engine::engineEvent);
  m_engine->userEngine()->updateUser(marked);
  // Marking announces just the update. The deletion must not happen inside updateUser().
  ASSERT_EQ(eventTypes(), QList<EngineEventType::Value>{EngineEventType::UserUpdated});

  // One wait() ends at the next engine event, which need not be the user's deletion, so the loop
  // goes on until that appears. The assertion ends the test if five seconds pass without an event.
  while (!eventTypes().contains(EngineEventType::UserDeleted))
    ASSERT_TRUE(events.wait(5000));
  EXPECT_EQ(eventTypes().last(), EngineEventType::UserDeleted);
  EXPECT_TRUE(m_engine->userEngine()->findUserByUserId(1).isNull());
  EXPECT_TRUE(m_engine->textMessageEngine()->findTextMessageByTextMessageId(5).isNull());
}

TEST_F(EngineServerSideTest, AUserRestoredBeforeTheDelayIsKept) {
  m_engine->userEngine()->createUser(makeUser(1, "ann"));
  const User active = m_engine->userEngine()->findUserByUserId(1);
  const User marked(1, active.userName(), QString(), UserStatus::DeletionInProgress, false, active.properties(),
                    active.createdUtcMillis(), active.lastModifiedUtcMillis());
  m_engine->userEngine()->updateUser(marked);
  // Restored before the event loop runs again, so the timer can't fire in between.
  m_engine->userEngine()->updateUser(active);
  // A second marked user, deleted after the first one's timer has fired, tells when to look.
  m_engine->userEngine()->createUser(makeUser(2, "bob"));
  const User bob = m_engine->userEngine()->findUserByUserId(2);
  QSignalSpy events(m_engine.get(), &Engine::engineEvent);
  m_engine->userEngine()->updateUser(User(2, bob.userName(), QString(), UserStatus::DeletionInProgress, false,
                                          bob.properties(), bob.createdUtcMillis(), bob.lastModifiedUtcMillis()));
  // The deletion of either user ends this loop. If the restored one were deleted, the first check
  // below would fail.
  while (!eventTypes().contains(EngineEventType::UserDeleted))
    ASSERT_TRUE(events.wait(5000));
  EXPECT_FALSE(m_engine->userEngine()->findUserByUserId(1).isNull());
  EXPECT_TRUE(m_engine->userEngine()->findUserByUserId(2).isNull());
}

// The first request creates the id and stores it, which is the one property change announced. The
// second must return the same bytes without another event, so the count stays at one.
TEST_F(EngineServerSideTest, TheServerNamesItselfOnceAndKeepsTheName) {
  const QByteArray first = m_engine->serverPropertyEngine()->queldaServerId();
  EXPECT_EQ(first.size(), 16);
  EXPECT_EQ(eventTypes(), QList<EngineEventType::Value>{EngineEventType::ServerPropertyChanged});
  EXPECT_EQ(m_engine->serverPropertyEngine()->queldaServerId(), first);
  EXPECT_EQ(eventTypes().size(), 1);
}
