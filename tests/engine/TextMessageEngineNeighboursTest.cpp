// The text message engine among the other engines: the cascades that cross them, the utilities
// that read messages, nested changes from event receivers, and one stream for all of them.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTemporaryDir>

#include "TextMessageEngineFixture.h"
#include "core/prime/DataLayerException.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/RoomEngine.h"
#include "engine/ServerPropertyEngine.h"
#include "engine/TextMessageUtil.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "engine/UserSessionSnapshotEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentSet.h"
#include "model_types/AttachmentUploadTask.h"
#include "model_types/DateTimeDuration.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/RoomSet.h"
#include "model_types/UserPictureProperties.h"
#include "model_types/UserSessionSnapshot.h"
#include "model_types/UserSessionSnapshotProperties.h"
#include "model_types/UserSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "sqlite/SQLiteDatabase.h"
#include "storage/RoomDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage_cache/StorageCache.h"
#include "support/LogCapture.h"

using TextMessageEngineNeighboursTest = TextMessageEngineFixture;

// Everything a user leaves behind goes, in a fixed order of events; the user's private room goes
// whole, the other member's messages included, and reports its own attachments.
TEST_F(TextMessageEngineNeighboursTest, DeletingAUserTakesMessagesPrivateRoomsMembershipsAndPicture) {
  // User 4 is in no room, so he shares nothing with user 1. That he is still among the users told
  // of the deletion rests on his being an administrator.
  m_storage->userDao()->insertOrReplaceUser(makeUser(4, "user4", true));  // an administrator
  m_storage->roomDao()->insertOrReplaceRoom(Room(30, RoomType::Private, QString(), RoomProperties(), 1, 1));
  m_storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
      UserToRoomRelation(1, 30, UserToRoomRelationProperties()));
  m_storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
      UserToRoomRelation(2, 30, UserToRoomRelationProperties()));
  // Messages 5 and 9 are user 1's own, 6 and 8 are user 2's; 5 and 6 lie in the shared room 10, 8
  // and 9 in the private room 30. Each has one attachment, so the attachment ids at the end show
  // which path removed which message.
  seed(message(5, 1, 10));
  seed(message(6, 2, 10));
  seed(message(8, 2, 30));
  seed(message(9, 1, 30));
  seedAttachment(100, 5);
  seedAttachment(101, 8);
  seedAttachment(102, 9);
  seedAttachment(103, 6);
  // Attachment 100 gets a task of each kind and 101 a download only, which gives three task
  // events: two while user 1's own messages go, one while room 30 is emptied.
  m_engine->attachmentUploadTaskEngine()->createAttachmentUploadTask(
      AttachmentUploadTask(100, "/tmp/up", AttachmentUploadTaskState::Active));
  m_engine->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
      AttachmentDownloadTask(100, "/tmp/down", AttachmentDownloadTaskState::Active));
  m_engine->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
      AttachmentDownloadTask(101, "/tmp/down2", AttachmentDownloadTaskState::Active));
  m_engine->userPictureEngine()->createOrUpdateUserPicture(1, QByteArray("png"), UserPictureProperties());
  FlatSet<qint64> roomAttachments, roomUsers, userAttachments, userUsers;
  // The sets are copied out of the event while it is being delivered. The type is checked before
  // each cast because static_cast itself checks nothing.
  m_onNamedEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::RoomDeleted) {
      roomAttachments = static_cast<const RoomDeletedEngineEvent&>(event).deletedAttachmentIds();
      roomUsers = static_cast<const RoomDeletedEngineEvent&>(event).usersToNotify();
    } else if (event.type() == EngineEventType::UserDeleted) {
      userAttachments = static_cast<const UserDeletedEngineEvent&>(event).deletedAttachmentIds();
      userUsers = static_cast<const UserDeletedEngineEvent&>(event).usersToNotify();
    }
  };
  // Creating the tasks and the picture through the engines was announced too; from here on the
  // list holds only what the deletion causes.
  m_named.clear();

  m_engine->userEngine()->deleteUserByUserId(1);

  // User 1's own messages go first, then room 30 with what is left in it, then his memberships of
  // the rooms that stay, then picture and user. Messages and attachments have no events of their
  // own in this cascade: the attachment ids travel in the room and user events.
  EXPECT_EQ(m_named, (QStringList{"AttachmentUploadTaskDeletedEngineEvent", "AttachmentDownloadTaskDeletedEngineEvent",
                                  "AttachmentDownloadTaskDeletedEngineEvent", "RelationDeleted:1/30",
                                  "RelationDeleted:2/30", "RoomDeleted:30", "RelationDeleted:1/10",
                                  "RelationDeleted:1/20", "UserPictureDeletedEngineEvent", "UserDeletedEngineEvent"}));
  // 102 hangs on user 1's message in the private room, yet it is reported with the user and not
  // with the room, because his messages are removed before the room is.
  EXPECT_EQ(userAttachments, (FlatSet<qint64>{100, 102}));
  // User 2 is reached through room 10 and user 3 through room 20. The audience has to be worked
  // out before the memberships are deleted, since afterwards nothing links these users to user 1.
  EXPECT_EQ(userUsers, (FlatSet<qint64>{1, 2, 3, 4}));
  // Only 101 is left for the room to report: it belongs to message 8, which user 2 wrote.
  EXPECT_EQ(roomAttachments, FlatSet<qint64>{101});
  EXPECT_EQ(roomUsers, (FlatSet<qint64>{1, 2}));
  // Message 6 survives with attachment 103: user 2 wrote it, in a room that is not private.
  EXPECT_EQ(allIds(), FlatSet<qint64>{6});
  EXPECT_EQ(m_engine->attachmentEngine()->attachmentCount(), 1);
  EXPECT_TRUE(m_engine->attachmentDownloadTaskEngine()->attachmentDownloadTasks().isEmpty());
  EXPECT_EQ(m_engine->roomEngine()->allRooms().roomIds(), (FlatSet<qint64>{10, 20}));
  EXPECT_TRUE(m_engine->userEngine()->findUserByUserId(1).isNull());
}

// Users deleted together leave behind what each would alone, one user after the other, each told
// to those who would hear of it alone (an administrator deleted before is not among them); then
// their rows go together, and each user's own event follows, in the order given. One named twice,
// or unknown, is refused as alone.
TEST_F(TextMessageEngineNeighboursTest, UsersDeletedTogetherAnnounceWhatEachLeavesAsAloneAndThenTheUsers) {
  m_storage->userDao()->insertOrReplaceUser(makeUser(4, "user4", true));  // an administrator in no room
  // Private room 30 joins users 2 and 3, who are both in the batch. It must go once, with the
  // first of them, and not be announced again for the second.
  m_storage->roomDao()->insertOrReplaceRoom(Room(30, RoomType::Private, QString(), RoomProperties(), 1, 1));
  m_storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
      UserToRoomRelation(2, 30, UserToRoomRelationProperties()));
  m_storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
      UserToRoomRelation(3, 30, UserToRoomRelationProperties()));
  seed(message(5, 2, 10));
  seed(message(6, 3, 20));
  seed(message(7, 1, 10));
  seed(message(8, 2, 30));
  seedAttachment(100, 5);
  seedAttachment(101, 6);
  // Lists of pairs and not maps, so that the order of the users is compared as well, and a user
  // announced twice would show.
  QList<std::pair<qint64, FlatSet<qint64>>> toldTo;
  QList<std::pair<qint64, FlatSet<qint64>>> attachmentsOf;
  m_onNamedEvent = [&](const EngineEvent& event) {
    if (event.type() != EngineEventType::UserDeleted)
      return;
    const auto& deleted = static_cast<const UserDeletedEngineEvent&>(event);
    toldTo.append({deleted.userId(), deleted.usersToNotify()});
    attachmentsOf.append({deleted.userId(), deleted.deletedAttachmentIds()});
    // This holds at the first UserDeleted event already: when user 2 is announced, user 3's row
    // must be gone too, although his own event is still to come.
    EXPECT_TRUE(m_engine->userEngine()->findUserByUserId(2).isNull() &&
                m_engine->userEngine()->findUserByUserId(3).isNull());
  };
  m_named.clear();
  // Started after the setup, so the count of critical messages below covers the batch alone.
  LogCapture log;

  // 99 is unknown, and the second 2 names a user the batch already holds. Each must cost one log
  // entry and leave the other users of the batch untouched.
  m_engine->userEngine()->deleteUsersByUserIds({2, 4, 3, 99, 2});

  // User 2 accounts for everything up to the first picture event, user 4 for the second picture
  // event alone, user 3 for 3/20 and the third. Relation 3/30 is missing from user 3's share
  // because it went with room 30. The picture event comes even for user 4, who is given no picture
  // here.
  EXPECT_EQ(m_named, (QStringList{"RelationDeleted:2/30", "RelationDeleted:3/30", "RoomDeleted:30",
                                  "RelationDeleted:2/10", "UserPictureDeletedEngineEvent",
                                  "UserPictureDeletedEngineEvent", "RelationDeleted:3/20",
                                  "UserPictureDeletedEngineEvent", "UserDeletedEngineEvent", "UserDeletedEngineEvent",
                                  "UserDeletedEngineEvent"}));
  // User 2 is heard of by 1 (room 10), 3 (room 30), himself and administrator 4. User 4 shares no
  // room and hears only of himself. User 3 is left with 1 (room 20) and himself, since 2 and 4
  // come before him in the batch.
  const QList<std::pair<qint64, FlatSet<qint64>>> expectedToldTo{{2, {1, 2, 3, 4}}, {4, {4}}, {3, {1, 3}}};
  EXPECT_EQ(toldTo, expectedToldTo);
  // Each user reports only the attachments of his own messages; user 4 wrote none and reports an
  // empty set.
  const QList<std::pair<qint64, FlatSet<qint64>>> expectedAttachments{{2, {100}}, {4, {}}, {3, {101}}};
  EXPECT_EQ(attachmentsOf, expectedAttachments);
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 2) << log.messages().join('|').toStdString();
  EXPECT_TRUE(log.contains(QtCriticalMsg, "User not found by userId=99."));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "User not found by userId=2."));
  EXPECT_EQ(m_engine->userEngine()->allUsers().userIds(), FlatSet<qint64>{1});
  EXPECT_EQ(allIds(), FlatSet<qint64>{7});
  EXPECT_EQ(m_engine->roomEngine()->allRooms().roomIds(), (FlatSet<qint64>{10, 20}));
}

// The helpers are given only the engine and fetch the messages through it, so what is tested is
// which message they pick and what they return when there is none.
TEST_F(TextMessageEngineNeighboursTest, TheUtilitiesReadStoredMessages) {
  TextMessage html = message(5, 1, 10, 0, "<p>Hello <b>world</b></p>");
  html.setTextMarkupType(TextMarkupType::TextHtml);
  seed(html);
  const TextMessageUtil util(m_engine.get());
  EXPECT_EQ(util.textMessagePlainText(5, true, true, false), "Hello world");
  LogCapture log;
  // An unknown id gives an empty text and a critical log entry, not an exception.
  EXPECT_TRUE(util.textMessagePlainText(99, true, true, false).isEmpty());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "TextMessage not found by textMessageId=99."));

  // The last meeting created in the room counts, not the latest date, and not other rooms.
  auto meeting = [](qint64 id, qint64 roomId, qint64 startUtcMillis) {
    TextMessage m = message(id, 1, roomId);
    m.setTextMessageType(TextMessageType::Meeting);
    m.mutableProperties().setDateTimeDuration(DateTimeDuration(startUtcMillis, 45 * 60000));
    return m;
  };
  const qint64 day = TextMessageUtil::kDayMillis;
  // Message 7 has the higher id but starts two days back, while 6 starts three days ahead, so
  // choosing by date would pick 6. Message 8 has the highest id and the latest date of all, but is
  // in room 20.
  seed(meeting(6, 10, kNow + 3 * day));
  seed(meeting(7, 10, kNow - 2 * day + 3600000));
  seed(meeting(8, 20, kNow + 9 * day));
  // A room together with the meeting that should be picked as its last one.
  struct Case {
    qint64 roomId;
    DateTimeDuration lastMeeting;
  };
  // Room 30 has no meeting, so the guess for it must equal the one made from a default
  // DateTimeDuration.
  for (const Case& c : {Case{10, DateTimeDuration(kNow - 2 * day + 3600000, 45 * 60000)},
                        Case{20, DateTimeDuration(kNow + 9 * day, 45 * 60000)}, Case{30, DateTimeDuration()}}) {
    // The expected value comes from the static overload, fed with the right meeting and kNow. The
    // loop therefore checks the choice of meeting, not the arithmetic of the guess.
    EXPECT_EQ(util.guessNextMeetingDateTimeDurationByRoomId(c.roomId),
              TextMessageUtil::guessNextMeetingDateTimeDuration(c.lastMeeting, kNow))
        << c.roomId;
  }
  // With no meeting to go by, the guess starts on a full hour: 3600000 ms are one hour, so the
  // remainder is 0.
  EXPECT_EQ(util.guessNextMeetingDateTimeDurationByRoomId(30).dateTimeUtcMillis() % 3600000, 0);
}

// A receiver that edits the message from inside the deletion event of its attachment: the edit
// reaches every receiver before the attachment event goes on, and the message's own deletion
// event, which comes after, carries the edited message.
TEST_F(TextMessageEngineNeighboursTest, AnEditFromInsideAnAttachmentEventIsDeliveredInsideIt) {
  seed(message(5, 1, 10, 0, "before"));
  seedAttachment(100, 5);
  // One list shared by both receivers, because the point is how their calls interleave; two lists
  // would lose that.
  QStringList both;
  QString deletedText;
  // The edit is made by the receiver that is called first, so the second has not yet heard of the
  // attachment when the nested event is sent.
  m_onNamedEvent = [&](const EngineEvent& event) {
    both << "first:" + describe(event);
    if (event.type() == EngineEventType::AttachmentDeleted)
      engine()->updateTextMessage(message(5, 1, 10, 0, "edited"));
    if (event.type() == EngineEventType::TextMessageDeleted)
      deletedText = static_cast<const TextMessageDeletedEngineEvent&>(event).textMessage().text();
  };
  // Connected after the fixture's own receiver. Qt calls the slots of a signal in the order they
  // were connected, which makes this one the second.
  QObject::connect(m_engine.get(), &Engine::engineEvent, m_engine.get(),
                   [&](const EngineEvent& event) { both << "second:" + describe(event); });

  engine()->deleteTextMessageByTextMessageId(5);

  // The nested update runs through both receivers before updateTextMessage returns, so the second
  // hears Updated:5 ahead of the attachment event that led to it. A receiver must not count on
  // hearing the cause first.
  EXPECT_EQ(both, (QStringList{"first:AttachmentDeleted:100", "first:Updated:5", "second:Updated:5",
                               "second:AttachmentDeleted:100", "first:MessageDeleted:5", "second:MessageDeleted:5"}));
  // A copy of the message taken before its attachments were deleted would still say "before" here,
  // so the message has to be read after that part of the cascade.
  EXPECT_EQ(deletedText, "edited");
  EXPECT_TRUE(allIds().isEmpty());
}

// An attachment added by a receiver while the message's attachments are being deleted goes with the
// message too: no attachment is left behind without its message.
TEST_F(TextMessageEngineNeighboursTest, AnAttachmentAddedDuringTheCascadeIsNotLeftBehind) {
  seed(message(5, 1, 10));
  seedAttachment(100, 5);
  // Zero also serves as the guard in the receiver. The late attachment's own deletion raises
  // AttachmentDeleted again; without the guard each deletion would add one more attachment and the
  // cascade would not end.
  qint64 addedId = 0;
  m_onNamedEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::AttachmentDeleted && addedId == 0)
      addedId = m_engine->attachmentEngine()->createAttachment(5, "late.txt", 3).attachmentId();
  };
  engine()->deleteTextMessageByTextMessageId(5);
  // Stops here if the receiver did not run, since the expected list below is built from the new
  // id.
  ASSERT_GT(addedId, 0);
  // The attachments must be looked up again after each round of deletions: a list taken once at
  // the start would hold 100 only. The message goes last, so the late attachment still has its
  // message when it is created.
  EXPECT_EQ(m_named, (QStringList{"AttachmentDeleted:100", "AttachmentCreatedEngineEvent",
                                  "AttachmentDeleted:" + QString::number(addedId), "MessageDeleted:5"}));
  EXPECT_EQ(m_engine->attachmentEngine()->attachmentCount(), 0);
}

TEST_F(TextMessageEngineNeighboursTest, OneReceiverHearsAllElevenEngines) {
  // Each step needs what the one before made: the user for the picture and the membership, the
  // room for the message, the message for the attachment, the attachment for its two tasks.
  m_engine->userEngine()->createUser(makeUser(5, "eve"));
  m_engine->userPictureEngine()->createOrUpdateUserPicture(5, QByteArray("png"), UserPictureProperties());
  UserToRoomRelationSet members;
  members.insert(UserToRoomRelation(5, 40, UserToRoomRelationProperties()));
  m_engine->roomEngine()->createRoom(Room(40, RoomType::Public, "Forty", RoomProperties(), 1, 1), members);
  // User 5 came in together with the room; user 1 is added by a call of its own to the relation
  // engine.
  m_engine->userToRoomRelationEngine()->createUserToRoomRelation(UserToRoomRelation(1, 40, UserToRoomRelationProperties()));
  const qint64 textMessageId = engine()->createTextMessage(5, 40, 0, TextMessageType::Regular,
                                                           TextMarkupType::TextPlain, "hi", TextMessageProperties());
  const qint64 attachmentId = m_engine->attachmentEngine()->createAttachment(textMessageId, "a.txt", 1).attachmentId();
  m_engine->attachmentUploadTaskEngine()->createAttachmentUploadTask(
      AttachmentUploadTask(attachmentId, "/tmp/up", AttachmentUploadTaskState::Active));
  m_engine->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
      AttachmentDownloadTask(attachmentId, "/tmp/down", AttachmentDownloadTaskState::Active));
  engine()->markAsReadTextMessagesByTextMessageIds({textMessageId}, 1);  // and the local data item engine
  m_engine->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allDenied());
  // Eleven types but only ten engines, as the text message engine accounts for two of them. Only
  // presence is checked, not order or number.
  for (EngineEventType::Value type :
       {EngineEventType::UserCreated, EngineEventType::UserPictureChanged, EngineEventType::RoomCreated,
        EngineEventType::UserToRoomRelationCreated, EngineEventType::TextMessagesCreated,
        EngineEventType::AttachmentCreated, EngineEventType::AttachmentUploadTaskCreated,
        EngineEventType::AttachmentDownloadTaskCreated, EngineEventType::LocalDataItemCreated,
        EngineEventType::TextMessagesMarkedAsRead, EngineEventType::ServerPropertyChanged})
    EXPECT_TRUE(eventTypes().contains(type)) << EngineEventType(type).name().toStdString();

  // The session snapshot engine announces nothing of its own; the signal of every entity engine,
  // that one included, is passed on exactly once.
  m_named.clear();
  QStringList emitters;
  // The engines are children of the main engine, and so is the storage, which has no part in this
  // and is skipped.
  for (QObject* child : m_engine->children()) {
    if (child == m_storage)
      continue;
    emitters.append(QString::fromLatin1(child->metaObject()->className()));
    // The event carries the engine's position, 1 to 11, as its number, so the recorded names tell
    // which engine's signal came through.
    const TextMessagesMarkedAsReadEngineEvent event(emitters.size());
    // The signal is raised by name through the meta-object, which works without knowing the
    // concrete class; invokeMethod returns false if a child has no such signal. The direct
    // connection delivers the event before the call returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(child, "engineEvent", Qt::DirectConnection, Q_ARG(EngineEvent, event)))
        << emitters.last().toStdString();
  }
  EXPECT_EQ(emitters.size(), 11);
  EXPECT_TRUE(emitters.contains("engine_impl::UserSessionSnapshotEngineImpl"));
  QStringList expected;
  for (int i = 1; i <= 11; ++i)
    expected.append("MarkedAsRead:" + QString::number(i));
  // An engine that is not connected would leave a gap in the numbers, and one connected twice
  // would repeat its number.
  EXPECT_EQ(m_named, expected);
}

TEST_F(TextMessageEngineNeighboursTest, TheEngineBuildsTheTextMessageEngineInItsPlaceAmongTheOthers) {
  QStringList classNames;
  for (QObject* child : m_engine->children())
    classNames.append(QString::fromLatin1(child->metaObject()->className()));
  // children() keeps the order in which the children were added, so the names show the order of
  // construction. mid(1, 11) passes over the first child and looks at the eleven after it.
  EXPECT_EQ(classNames.mid(1, 11),
            (QStringList{"engine_impl::UserEngineImpl", "engine_impl::UserPictureEngineImpl",
                         "engine_impl::RoomEngineImpl", "engine_impl::UserToRoomRelationEngineImpl",
                         "engine_impl::TextMessageEngineImpl", "engine_impl::AttachmentEngineImpl",
                         "engine_impl::AttachmentUploadTaskEngineImpl",
                         "engine_impl::AttachmentDownloadTaskEngineImpl", "engine_impl::LocalDataItemEngineImpl",
                         "engine_impl::ServerPropertyEngineImpl", "engine_impl::UserSessionSnapshotEngineImpl"}));
}

// The storage fails on a user of a batch, whether on what hangs on him (here a trigger refuses to
// delete his messages) or on his own row: those before him go all the way, their events included,
// as they would have one by one, and the failure reaches the caller.
TEST(RowsTheDatabaseKeepsTest, AUserTheStorageFailsOnLetsThoseBeforeHimInTheBatchGoAllTheWay) {
  // The table whose deletions are made to fail, and the column in it that holds the user id.
  struct Case {
    const char* label;
    const char* table;
    const char* column;
  };
  const QList<Case> cases{
      {"his messages", "TEXT_MESSAGE", "USER_ID"},
      {"his row", "USER", "USER_ID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("profile/" + StorageImpl::databaseFileName());
    // Opened and deleted at once: this leaves the database file with its tables, which the trigger
    // needs, and no open storage.
    delete new StorageImpl(path, nullptr);  // the schema
    {
      // The inner block closes this connection before the engine opens the same file.
      SQLiteDatabase database(path);
      // RAISE(ABORT) makes the DELETE statement itself fail, which surfaces as an exception. It
      // fires for rows of user 2 alone, so user 1's go through.
      database.exec(QStringLiteral("CREATE TRIGGER KEEP_BOBS BEFORE DELETE ON %1 WHEN OLD.%2 = 2 "
                                   "BEGIN SELECT RAISE(ABORT, 'kept'); END")
                        .arg(QLatin1String(c.table), QLatin1String(c.column)));
    }
    engine_impl::EngineImpl engine(StorageCache::createImpl(new StorageImpl(path, nullptr), nullptr), nullptr);
    UserToRoomRelationSet members;
    for (const qint64 userId : {1, 2}) {
      engine.userEngine()->createUser(User(userId, QStringLiteral("user%1").arg(userId), QString(),
                                           UserStatus::Active, false, UserProperties(), 1, 1));
      members.insert(UserToRoomRelation(userId, 10, UserToRoomRelationProperties()));
    }
    engine.roomEngine()->createRoom(Room(10, RoomType::Public, "Ten", RoomProperties(), 1, 1), members);
    // The message ids are ten times the user ids: 10 belongs to user 1, 20 to user 2.
    for (const qint64 userId : {1, 2})
      engine.textMessageEngine()->createTextMessage(TextMessage(userId * 10, userId, 10, 0, TextMessageType::Regular,
                                                                TextMarkupType::TextPlain, "hi",
                                                                TextMessageProperties(), 1, 1));
    QList<qint64> deleted;
    QObject::connect(&engine, &Engine::engineEvent, &engine, [&](const EngineEvent& event) {
      if (event.type() == EngineEventType::UserDeleted)
        deleted.append(static_cast<const UserDeletedEngineEvent&>(event).userId());
    });
    EXPECT_THROW(engine.userEngine()->deleteUsersByUserIds({1, 2}), DataLayerException);
    // In the first case the failure comes while user 2's messages are being removed, in the second
    // at his own row. Both times user 1 must already be gone and announced when the exception
    // arrives.
    EXPECT_EQ(deleted, QList<qint64>{1});
    EXPECT_TRUE(engine.userEngine()->findUserByUserId(1).isNull());
    // The engine reads through the StorageCache here, so the cache must still know user 2 after
    // the failed deletion.
    EXPECT_FALSE(engine.userEngine()->findUserByUserId(2).isNull());
    EXPECT_TRUE(engine.textMessageEngine()->findTextMessageByTextMessageId(10).isNull());
  }
}

// The storage fails on the row of a room of a batch: the rooms whose rows went before it are
// announced, as they would have been one by one, and the failure reaches the caller.
TEST(RowsTheDatabaseKeepsTest, ARoomRowTheStorageFailsOnLetsThoseBeforeItBeAnnounced) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("profile/" + StorageImpl::databaseFileName());
  delete new StorageImpl(path, nullptr);  // the schema
  {
    SQLiteDatabase database(path);
    // Room 20 stands in the middle of the batch, so there is one room before the failure and one
    // after it.
    database.exec(QStringLiteral("CREATE TRIGGER KEEP_TWENTY BEFORE DELETE ON ROOM WHEN OLD.ROOM_ID = 20 "
                                 "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
  }
  engine_impl::EngineImpl engine(StorageCache::createImpl(new StorageImpl(path, nullptr), nullptr), nullptr);
  engine.userEngine()->createUser(User(1, "ann", QString(), UserStatus::Active, false, UserProperties(), 1, 1));
  for (const qint64 roomId : {10, 20, 30}) {
    UserToRoomRelationSet members;
    members.insert(UserToRoomRelation(1, roomId, UserToRoomRelationProperties()));
    engine.roomEngine()->createRoom(Room(roomId, RoomType::Public, "Room", RoomProperties(), 1, 1), members);
  }
  QList<qint64> deleted;
  QObject::connect(&engine, &Engine::engineEvent, &engine, [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::RoomDeleted)
      deleted.append(static_cast<const RoomDeletedEngineEvent&>(event).roomId());
  });
  EXPECT_THROW(engine.roomEngine()->deleteRoomsByRoomIds({10, 20, 30}), DataLayerException);
  EXPECT_EQ(deleted, QList<qint64>{10});
  // Room 30 could have been deleted, but the batch ends at the failure, so it stays along with 20.
  EXPECT_EQ(engine.roomEngine()->allRooms().roomIds(), (FlatSet<qint64>{20, 30}));
}

// A row the database refuses to remove (here a trigger that ignores deletions) is reported, and
// the deletion is not announced.
TEST(RowsTheDatabaseKeepsTest, ARoomOrUserThatSurvivesItsDeletionIsReportedAndNotAnnounced) {
  // The table that keeps its rows, the deletion to try, the start of the expected log entry and
  // the event that must not come.
  struct Case {
    const char* table;
    std::function<void(Engine*)> remove;
    QString logged;
    EngineEventType::Value notAnnounced;
  };
  const QList<Case> cases = {
      {"ROOM", [](Engine* engine) { engine->roomEngine()->deleteRoomByRoomId(10); }, "Cannot delete room:",
       EngineEventType::RoomDeleted},
      {"USER", [](Engine* engine) { engine->userEngine()->deleteUserByUserId(1); }, "Cannot delete user:",
       EngineEventType::UserDeleted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("profile/" + StorageImpl::databaseFileName());
    delete new StorageImpl(path, nullptr);  // the schema
    {
      SQLiteDatabase database(path);
      // RAISE(IGNORE) skips the row without an error, so the DELETE appears to succeed. Nothing is
      // thrown, and the engine has to find out in another way that the row is still there.
      database.exec(QStringLiteral("CREATE TRIGGER KEEP_ROWS BEFORE DELETE ON %1 BEGIN SELECT RAISE(IGNORE); END")
                        .arg(QLatin1String(c.table)));
    }
    // The engine works on StorageImpl directly here, with no StorageCache between, so what it
    // reads back is what the table holds.
    engine_impl::EngineImpl engine(new StorageImpl(path, nullptr), nullptr);
    engine.userEngine()->createUser(User(1, "ann", QString(), UserStatus::Active, false, UserProperties(), 1, 1));
    UserToRoomRelationSet members;
    members.insert(UserToRoomRelation(1, 10, UserToRoomRelationProperties()));
    engine.roomEngine()->createRoom(Room(10, RoomType::Public, "Ten", RoomProperties(), 1, 1), members);
    engine.textMessageEngine()->createTextMessage(TextMessage(5, 1, 10, 0, TextMessageType::Regular,
                                                              TextMarkupType::TextPlain, "hi",
                                                              TextMessageProperties(), 1, 1));
    // Connected after the setup, so the list holds only events of the attempted deletion.
    QList<EngineEventType::Value> types;
    QObject::connect(&engine, &Engine::engineEvent, &engine,
                     [&](const EngineEvent& event) { types.append(event.type().value()); });
    LogCapture log;
    c.remove(&engine);
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logged)) << log.messages().join('|').toStdString();
    EXPECT_FALSE(types.contains(c.notAnnounced));
    // The message goes although the room or user stays: what hangs on the row is removed before
    // the row itself, and is not brought back when the row survives.
    EXPECT_TRUE(engine.textMessageEngine()->findTextMessageByTextMessageId(5).isNull());
  }
}
