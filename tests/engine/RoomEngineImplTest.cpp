#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/time/TimeRange.h"
#include "engine/EngineEvents.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/RoomEngine.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentUploadTask.h"
#include "engine/UserToRoomRelationEngine.h"
#include "core/time/UtcClock.h"
#include "model_types/RoomSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "model_types/TextMessage.h"
#include "storage/AttachmentDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "support/LogCapture.h"

class RoomEngineImplTest : public EngineFixture {
 protected:
  RoomEngine* engine() const { return m_engine->roomEngine(); }

  void SetUp() override {
    EngineFixture::SetUp();
    for (qint64 userId = 1; userId <= 3; ++userId)
      m_storage->userDao()->insertOrReplaceUser(makeUser(userId, QStringLiteral("user%1").arg(userId)));
  }

  static Room room(qint64 roomId, RoomType::Value type = RoomType::Public, const QString& name = "Team") {
    return Room(roomId, type, name, RoomProperties(), 100, 200);
  }
  static UserToRoomRelationSet members(qint64 roomId, const QList<qint64>& userIds) {
    UserToRoomRelationSet relations;
    for (qint64 userId : userIds)
      relations.insert(UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
    return relations;
  }
};

TEST_F(RoomEngineImplTest, CreatingStoresTheRoomAndItsMembersWithOneEvent) {
  engine()->createRoom(room(10), members(10, {1, 2}));
  EXPECT_EQ(engine()->findRoomByRoomId(10), room(10));
  EXPECT_TRUE(engine()->isUserInRoom(2, 10));
  EXPECT_FALSE(engine()->isUserInRoom(3, 10));
  EXPECT_EQ(eventTypes(), QList<EngineEventType::Value>{EngineEventType::RoomCreated});
}

TEST_F(RoomEngineImplTest, RefusedChangesLeaveDataAndEventsUntouched) {
  engine()->createRoom(room(10), members(10, {1}));
  m_events.clear();
  struct Case {
    QString name;
    std::function<void()> call;
    QString log;
  };
  const QList<Case> cases = {
      {"null room and no members", [&] { engine()->createRoom(Room(), UserToRoomRelationSet()); }, "Wrong room argument:"},
      {"no members", [&] { engine()->createRoom(room(11), UserToRoomRelationSet()); }, "Wrong userToRoomRelations argument: is empty"},
      {"existing id", [&] { engine()->createRoom(room(10, RoomType::Public, "Other"), members(10, {2})); }, "Room already exists with roomId= 10"},
      {"second member unknown", [&] { engine()->createRoom(room(11), members(11, {1, 9})); }, "Wrong UserToRoomRelation: user not found by userId: 9"},
      {"member of another room", [&] { engine()->createRoom(room(11), members(12, {1})); }, "Wrong UserToRoomRelation: userToRoomRelation.roomId() != room.roomId()"},
      {"update of an unknown room", [&] { engine()->updateRoom(room(11)); }, "Room not found by roomId=11"},
      {"delete of an unknown room", [&] { engine()->deleteRoomByRoomId(11); }, "Room not found by roomId=11"},
      {"clear of an unknown room", [&] { engine()->clearChatHistory(11, TimeRange(0, 1000)); }, "Room not found by roomId=11"},
      {"private room with an unknown user", [&] { engine()->createPrivateRoom(1, 9); }, "User not found by user-id= 9"},
      {"private room with an unknown first user", [&] { engine()->createPrivateRoom(9, 1); }, "Wrong UserToRoomRelation: user not found by userId: 9"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    c.call();
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.log)) << c.name.toStdString() << ": " << log.messages().join('|').toStdString();
    EXPECT_EQ(engine()->allRooms().list(), QList<Room>{room(10)}) << c.name.toStdString();
    EXPECT_EQ(m_engine->userToRoomRelationEngine()->allUserToRoomRelations(), members(10, {1})) << c.name.toStdString();
    EXPECT_TRUE(m_events.isEmpty()) << c.name.toStdString();
  }
}

TEST_F(RoomEngineImplTest, UpdatingReplacesTheWholeRoom) {
  engine()->createRoom(room(10), members(10, {1}));
  engine()->updateRoom(room(10, RoomType::Public, "Renamed"));
  EXPECT_EQ(engine()->findRoomByRoomId(10).roomName(), "Renamed");
  EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{EngineEventType::RoomCreated, EngineEventType::RoomUpdated}));
}

TEST_F(RoomEngineImplTest, DeletingARoomRemovesMembersOneByOneThenTheRoom) {
  engine()->createRoom(room(10), members(10, {1, 2}));
  engine()->createRoom(room(11), members(11, {1}));
  m_events.clear();
  FlatSet<qint64> announcedUsers;
  m_onEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::RoomDeleted) {
      announcedUsers = static_cast<const RoomDeletedEngineEvent&>(event).usersToNotify();
      EXPECT_TRUE(engine()->findRoomByRoomId(10).isNull());
    }
  };
  engine()->deleteRoomByRoomId(10);
  EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{EngineEventType::UserToRoomRelationDeleted,
                                                          EngineEventType::UserToRoomRelationDeleted,
                                                          EngineEventType::RoomDeleted}));
  EXPECT_EQ(announcedUsers, (FlatSet<qint64>{1, 2}));
  EXPECT_EQ(engine()->allRooms().list(), QList<Room>{room(11)});
  EXPECT_EQ(m_engine->userToRoomRelationEngine()->allUserToRoomRelations(), members(11, {1}));
}

// Rooms deleted together lose their members as each would alone, one room after the other; then
// the rooms leave the table together, and each room's own event follows, in the order given, once
// every one of them is gone. One named twice, or unknown, is refused as alone.
TEST_F(RoomEngineImplTest, RoomsDeletedTogetherAnnounceTheirMembersAsAloneAndThenTheRooms) {
  engine()->createRoom(room(10), members(10, {1, 2}));
  engine()->createRoom(room(11), members(11, {1}));
  engine()->createRoom(room(12), members(12, {2, 3}));
  m_events.clear();
  QStringList named;
  m_onEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::UserToRoomRelationDeleted) {
      const auto& deleted = static_cast<const UserToRoomRelationDeletedEngineEvent&>(event);
      named << QStringLiteral("member %1/%2").arg(deleted.userId()).arg(deleted.roomId());
    } else if (event.type() == EngineEventType::RoomDeleted) {
      const auto& deleted = static_cast<const RoomDeletedEngineEvent&>(event);
      named << QStringLiteral("room %1 to %2 users").arg(deleted.roomId()).arg(deleted.usersToNotify().size());
      EXPECT_TRUE(engine()->findRoomByRoomId(12).isNull() && engine()->findRoomByRoomId(10).isNull());
    }
  };
  LogCapture log;
  engine()->deleteRoomsByRoomIds({12, 10, 12, 99});
  EXPECT_EQ(named, (QStringList{"member 2/12", "member 3/12", "member 1/10", "member 2/10", "room 12 to 2 users",
                                "room 10 to 2 users"}));
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 2) << log.messages().join('|').toStdString();
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Room not found by roomId=12"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Room not found by roomId=99"));
  EXPECT_EQ(engine()->allRooms().list(), QList<Room>{room(11)});
  EXPECT_EQ(m_engine->userToRoomRelationEngine()->allUserToRoomRelations(), members(11, {1}));
}

TEST_F(RoomEngineImplTest, PrivateRoomIsCreatedOnceAndOnlyPrivateRoomsCount) {
  ManualUtcClock clock(5000);
  engine()->createRoom(room(10), members(10, {1, 2}));
  EXPECT_TRUE(engine()->findPrivateRoomByUserIds(1, 2).isNull());
  engine()->createPrivateRoom(1, 2);
  const Room privateRoom = engine()->findPrivateRoomByUserIds(2, 1);
  ASSERT_FALSE(privateRoom.isNull());
  EXPECT_EQ(privateRoom.roomType(), RoomType::Private);
  EXPECT_EQ(privateRoom.createdUtcMillis(), 5000);
  EXPECT_EQ(engine()->roomIdsByUserIdAndRoomType(1, RoomType::Private), FlatSet<qint64>{privateRoom.roomId()});
  EXPECT_EQ(engine()->roomsByUserIdAndRoomType(1, RoomType::Public).list(), QList<Room>{room(10)});
  EXPECT_TRUE(engine()->findPrivateRoomByUserIds(1, 1).isNull());
  m_events.clear();
  LogCapture log;
  engine()->createPrivateRoom(2, 1);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Private room already exists"));
  EXPECT_TRUE(m_events.isEmpty());
  EXPECT_EQ(engine()->allRooms().size(), 2);
}

TEST_F(RoomEngineImplTest, ClearingAnEmptyPeriodAnnouncesNothingAndQueriesSkipUnknownIds) {
  engine()->createRoom(room(10), members(10, {1}));
  m_events.clear();
  engine()->clearChatHistory(10, TimeRange(0, 1000000));
  EXPECT_TRUE(m_events.isEmpty());
  EXPECT_TRUE(engine()->roomsByRoomIds(FlatSet<qint64>{98, 99}).isEmpty());
  EXPECT_EQ(engine()->roomsByRoomIds(FlatSet<qint64>{10, 99}).list(), QList<Room>{room(10)});
}

TEST_F(RoomEngineImplTest, ClearingAPeriodTakesItsTopLevelMessagesWithAllTheirRepliesAndAttachments) {
  engine()->createRoom(room(10), members(10, {1, 2}));
  auto seedMessage = [&](qint64 id, qint64 parentId, qint64 createdUtcMillis) {
    m_storage->textMessageDao()->insertTextMessage(TextMessage(id, 1, 10, parentId, TextMessageType::Regular,
                                                               TextMarkupType::TextPlain, QStringLiteral("hi"),
                                                               TextMessageProperties(), createdUtcMillis, createdUtcMillis));
  };
  auto seedAttachment = [&](qint64 id, qint64 textMessageId) {
    m_storage->attachmentDao()->insertAttachment(Attachment(id, textMessageId, 10, AttachmentState::Initial, "f.txt", 10,
                                                            QByteArray(), AttachmentProperties(), 1, 1));
  };
  seedMessage(20, 0, 1000);
  seedMessage(21, 0, 2000);
  // Replies go with their top-level message whatever their own time.
  seedMessage(22, 21, 9000);
  seedMessage(23, 21, 9100);
  seedMessage(24, 21, 9200);
  seedMessage(25, 0, 3000);
  seedAttachment(100, 21);
  seedAttachment(101, 23);
  seedAttachment(102, 25);
  m_events.clear();
  FlatSet<qint64> attachmentIds, usersToNotify;
  m_onEvent = [&](const EngineEvent& event) {
    if (event.type() != EngineEventType::ChatHistoryCleared)
      return;
    const auto& cleared = static_cast<const ChatHistoryClearedEngineEvent&>(event);
    attachmentIds = cleared.deletedAttachmentIds();
    usersToNotify = cleared.usersToNotify();
  };
  engine()->clearChatHistory(10, TimeRange(1500, 2500));
  EXPECT_EQ(eventTypes(), QList<EngineEventType::Value>{EngineEventType::ChatHistoryCleared});
  EXPECT_EQ(attachmentIds, (FlatSet<qint64>{100, 101}));
  EXPECT_EQ(usersToNotify, (FlatSet<qint64>{1, 2}));
  for (qint64 id : {21, 22, 23, 24})
    EXPECT_TRUE(m_storage->textMessageDao()->findTextMessageByTextMessageId(id).isNull()) << id;
  for (qint64 id : {20, 25})
    EXPECT_FALSE(m_storage->textMessageDao()->findTextMessageByTextMessageId(id).isNull()) << id;
  EXPECT_EQ(m_storage->attachmentDao()->selectAttachmentsByTextMessageId(25).size(), 1);
  EXPECT_TRUE(m_storage->attachmentDao()->selectAttachmentsByTextMessageId(23).isEmpty());

  // Deleting the room takes the rest; the event lists the attachments that were left.
  FlatSet<qint64> roomAttachmentIds;
  m_onEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::RoomDeleted)
      roomAttachmentIds = static_cast<const RoomDeletedEngineEvent&>(event).deletedAttachmentIds();
  };
  engine()->deleteRoomByRoomId(10);
  EXPECT_EQ(roomAttachmentIds, FlatSet<qint64>{102});
  EXPECT_TRUE(m_storage->textMessageDao()->findTextMessageByTextMessageId(20).isNull());
}

TEST_F(RoomEngineImplTest, DeletingARoomAnnouncesTransferTasksFirstThenMembersThenTheRoom) {
  engine()->createRoom(room(10), members(10, {1, 2}));
  m_storage->textMessageDao()->insertTextMessage(TextMessage(20, 1, 10, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                                                             QStringLiteral("hi"), TextMessageProperties(), 1, 1));
  m_storage->attachmentDao()->insertAttachment(Attachment(100, 20, 10, AttachmentState::Initial, "f.txt", 10, QByteArray(),
                                                          AttachmentProperties(), 1, 1));
  m_engine->attachmentUploadTaskEngine()->createAttachmentUploadTask(
      AttachmentUploadTask(100, QStringLiteral("/tmp/a"), AttachmentUploadTaskState::Active));
  m_engine->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
      AttachmentDownloadTask(100, QStringLiteral("/tmp/b"), AttachmentDownloadTaskState::Active));
  m_events.clear();
  engine()->deleteRoomByRoomId(10);
  EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{EngineEventType::AttachmentUploadTaskDeleted,
                                                          EngineEventType::AttachmentDownloadTaskDeleted,
                                                          EngineEventType::UserToRoomRelationDeleted,
                                                          EngineEventType::UserToRoomRelationDeleted,
                                                          EngineEventType::RoomDeleted}));
  EXPECT_TRUE(engine()->allRooms().isEmpty());
}

TEST_F(RoomEngineImplTest, AListenerThatAddsAMemberFromInsideTheCreatedEventIsAnnouncedAfterIt) {
  m_onEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::RoomCreated) {
      const qint64 roomId = static_cast<const RoomCreatedEngineEvent&>(event).roomId();
      m_engine->userToRoomRelationEngine()->createUserToRoomRelation(
          UserToRoomRelation(3, roomId, UserToRoomRelationProperties()));
    }
  };
  engine()->createRoom(room(10), members(10, {1}));
  EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{EngineEventType::RoomCreated,
                                                          EngineEventType::UserToRoomRelationCreated}));
  EXPECT_TRUE(engine()->isUserInRoom(3, 10));
}
