/*
 * Acts on the engine, or emits its events by hand, and checks which signals each entity watcher
 * sends in answer and in what order. A SignalLog listens to the watcher under test, while run()
 * walks through a table of steps and compares the names logged during each step with the expected
 * ones. Steps of one table share the stored world and build on each other, so they cannot be
 * reordered freely. Steps that touch some other entity expect an empty list, which shows that the
 * watcher filters by its own key. The text message tests add a QSignalSpy to check the signal's
 * arguments too.
 */
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>

#include <functional>

#include "WatcherFixture.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/EngineEvents.h"
#include "engine/ServerPropertyEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserPictureEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/entity_watchers/AttachmentDownloadTaskWatcher.h"
#include "engine/entity_watchers/AttachmentUploadTaskWatcher.h"
#include "engine/entity_watchers/AttachmentWatcher.h"
#include "engine/entity_watchers/RoomWatcher.h"
#include "engine/entity_watchers/ServerPropertyWatcher.h"
#include "engine/entity_watchers/TextMessageWatcher.h"
#include "engine/entity_watchers/UserPictureWatcher.h"
#include "engine/entity_watchers/UserToRoomRelationWatcher.h"
#include "engine/entity_watchers/UserWatcher.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentUploadTask.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/RoomPermissions.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UserPictureProperties.h"
#include "storage/TextMessageDao.h"

// Names every signal of one watcher in the order they come, whichever signal it is.
class SignalLog : public QObject {
  Q_OBJECT

 public:
  explicit SignalLog(QObject* watcher) {
    const QMetaObject* meta = watcher->metaObject();
    // The slot is looked up by its signature as a string, so renaming record() means changing the
    // string too. A wrong name still compiles: indexOfSlot then gives -1, the connections fail at
    // run time and the log stays empty.
    const QMetaMethod record = staticMetaObject.method(staticMetaObject.indexOfSlot("record()"));
    // Starting at methodOffset() leaves out inherited methods, so QObject's own destroyed and
    // objectNameChanged are not logged. Signals that a watcher inherited from a base class of its
    // own would be left out as well.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
      // The meta-object lists slots and invokable methods too, and only signals can be connected
      // from.
      if (meta->method(i).methodType() == QMetaMethod::Signal)
        connect(watcher, meta->method(i), this, record);
    }
  }
  // Empties the log as it returns it, so each step sees only the signals sent since the step
  // before.
  QStringList take() {
    QStringList taken = m_names;
    m_names.clear();
    return taken;
  }

 public slots:
  // Works only when called through a connection: sender() is null in a plain call. The index
  // counts from the start of the sender's full method table, which is why it goes to method()
  // without an offset, and name() leaves out the parameter list.
  void record() { m_names.append(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name())); }

 private:
  QStringList m_names;
};

// Users 1 to 3; public rooms 10 (users 1 and 2) and 11 (users 1 and 3); messages 5 and 6 in room 10
// and 8 in room 11; attachments 100 on message 5 and 101 on message 8, each with both tasks.
class EntityWatchersTest : public WatcherFixture {
 protected:
  // An empty expected list is a real check: the step must cause no signal at all.
  struct Step {
    QString what;
    std::function<void()> act;
    QStringList expected;
  };

  // All of this happens before a test creates its watcher, so nothing done here reaches a
  // SignalLog. The messages go straight into the storage, the attachments and tasks through their
  // engines.
  void SetUp() override {
    WatcherFixture::SetUp();
    for (qint64 userId = 1; userId <= 3; ++userId)
      addUser(userId, QStringLiteral("User %1").arg(userId));
    createRoom(10, RoomType::Public, "Ten", {1, 2});
    createRoom(11, RoomType::Public, "Eleven", {1, 3});
    for (const auto& [messageId, roomId] : QList<std::pair<qint64, qint64>>{{5, 10}, {6, 10}, {8, 11}})
      m_storage->textMessageDao()->insertTextMessage(message(messageId, roomId, "hi"));
    for (const auto& [attachmentId, messageId, roomId] :
         QList<std::tuple<qint64, qint64, qint64>>{{100, 5, 10}, {101, 8, 11}}) {
      m_engine->attachmentEngine()->createAttachment(attachment(attachmentId, messageId, roomId));
      m_engine->attachmentUploadTaskEngine()->createAttachmentUploadTask(
          AttachmentUploadTask(attachmentId, "/tmp/up", AttachmentUploadTaskState::Active));
      m_engine->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
          AttachmentDownloadTask(attachmentId, "/tmp/down", AttachmentDownloadTaskState::Active));
    }
  }

  // Two messages made with the same ids differ only in their text, so a test can tell the old
  // version from the new one by comparing whole messages.
  static TextMessage message(qint64 messageId, qint64 roomId, const QString& text) {
    return TextMessage(messageId, 1, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain, text,
                       TextMessageProperties(), 1, 1);
  }
  // The message and room ids are parameters because the attachment test places attachment 100
  // under another message and room to see how the watcher reports it.
  static Attachment attachment(qint64 attachmentId, qint64 messageId, qint64 roomId,
                               AttachmentState state = AttachmentState::Initial) {
    return Attachment(attachmentId, messageId, roomId, state, QStringLiteral("f.txt"), 10, QByteArray("sum"),
                      AttachmentProperties(), 40, 50);
  }
  static UserToRoomRelation moderator(qint64 userId, qint64 roomId) {
    UserToRoomRelationProperties properties;
    properties.setModerator(true);
    return UserToRoomRelation(userId, roomId, properties);
  }

  // Each step acts on the engine and then finds exactly the expected signals, in that order.
  static void run(QObject* watcher, const QList<Step>& steps) {
    // The log is connected before the first step and goes away when run() returns. A second run()
    // on the same watcher therefore starts with an empty log.
    SignalLog log(watcher);
    for (const Step& step : steps) {
      step.act();
      // The names are compared right after the action, with no turn of the event loop between, so
      // a watcher that signalled through a queued connection would fail here.
      EXPECT_EQ(log.take(), step.expected) << step.what.toStdString();
    }
  }
};

TEST_F(EntityWatchersTest, RoomWatcherFromBeforeItsRoomExistsToAfterItsDeletion) {
  // Room 12 does not exist yet: the watcher is given an id, not a room.
  RoomWatcher watcher(12, m_engine.get(), nullptr);
  RoomEngine* rooms = m_engine->roomEngine();
  const QStringList updated = {"roomUpdated", "roomUpdatedOrDeleted"};
  const QStringList deleted = {"roomDeleted", "roomUpdatedOrDeleted"};
  // Both creations of room 12 are silent. The last step shows that the watcher keeps its id after
  // a deletion, since an update of the room made again is signalled like the first one.
  run(&watcher, {
      {"its creation", [&] { createRoom(12, RoomType::Public, "Twelve", {2}); }, {}},
      {"another room updated", [&] { rooms->updateRoom(room(10, RoomType::Public, "Ten!")); }, {}},
      {"it is updated", [&] { rooms->updateRoom(room(12, RoomType::Public, "Twelve!")); }, updated},
      {"another room deleted", [&] { rooms->deleteRoomByRoomId(11); }, {}},
      {"it is deleted", [&] { rooms->deleteRoomByRoomId(12); }, deleted},
      {"made again", [&] { createRoom(12, RoomType::Public, "Twelve", {2}); }, {}},
      {"watched still", [&] { rooms->updateRoom(room(12, RoomType::Public, "Twelve")); }, updated},
  });
}

TEST_F(EntityWatchersTest, UserWatcher) {
  UserWatcher watcher(2, m_engine.get(), nullptr);
  // Both renames come before the deletions because they act on the same two users, 3 and 2.
  run(&watcher, {
      {"another user updated", [&] { renameUser(3, "Cat"); }, {}},
      {"it is updated", [&] { renameUser(2, "Bee"); }, {"userUpdated", "userUpdatedOrDeleted"}},
      {"another user deleted", [&] { m_engine->userEngine()->deleteUserByUserId(3); }, {}},
      // The deletion takes the user's memberships first; only the user's own event counts.
      {"it is deleted", [&] { m_engine->userEngine()->deleteUserByUserId(2); }, {"userDeleted", "userUpdatedOrDeleted"}},
  });
}

TEST_F(EntityWatchersTest, UserToRoomRelationWatcherNeedsBothIds) {
  UserToRoomRelationWatcher watcher(1, 10, m_engine.get(), nullptr);
  UserToRoomRelationEngine* relations = m_engine->userToRoomRelationEngine();
  // Each silent step shares exactly one id with the watched pair (1, 10): relation (1, 11) has the
  // user and (2, 10) has the room. A watcher that compared only one of the ids would signal in
  // these steps.
  run(&watcher, {
      {"same user, other room", [&] { relations->updateUserToRoomRelation(moderator(1, 11)); }, {}},
      {"other user, same room", [&] { relations->updateUserToRoomRelation(moderator(2, 10)); }, {}},
      {"it is updated", [&] { relations->updateUserToRoomRelation(moderator(1, 10)); },
       {"userToRoomRelationUpdated", "userToRoomRelationUpdatedOrDeleted"}},
      {"same user leaves the other room", [&] { relations->deleteUserToRoomRelationByUserIdAndRoomId(1, 11); }, {}},
      {"other user leaves the room", [&] { relations->deleteUserToRoomRelationByUserIdAndRoomId(2, 10); }, {}},
      {"it is deleted", [&] { relations->deleteUserToRoomRelationByUserIdAndRoomId(1, 10); },
       {"userToRoomRelationDeleted", "userToRoomRelationUpdatedOrDeleted"}},
  });
}

TEST_F(EntityWatchersTest, AttachmentWatcherTakesAMoveAsUpdateAndARecreationAsDeletion) {
  AttachmentWatcher watcher(100, m_engine.get(), nullptr);
  AttachmentEngine* attachments = m_engine->attachmentEngine();
  const QStringList updated = {"attachmentUpdated", "attachmentUpdatedOrDeleted"};
  const QStringList deleted = {"attachmentDeleted", "attachmentUpdatedOrDeleted"};
  // Attachment 100 starts on message 5 in room 10. Moving it to message 6 keeps the room and
  // counts as an update, while placing it on message 8 in room 11 counts as a deletion. It still
  // exists after that, so the last step can delete it and the deletion is signalled a second time.
  run(&watcher, {
      {"another attachment updated",
       [&] { attachments->updateAttachmentState(101, AttachmentState::UploadFromClientToServerInProgress); }, {}},
      {"its state", [&] { attachments->updateAttachmentState(100, AttachmentState::UploadFromClientToServerInProgress); },
       updated},
      {"moved to another message", [&] { attachments->moveAttachmentToAnotherTextMessage(100, 6); }, updated},
      // New keys: deleted and created again, and the creation is not watched.
      {"placed in another room", [&] { attachments->updateAttachment(attachment(100, 8, 11)); }, deleted},
      {"another attachment deleted", [&] { attachments->deleteAttachmentByAttachmentId(101); }, {}},
      {"it is deleted", [&] { attachments->deleteAttachmentByAttachmentId(100); }, deleted},
  });
}

TEST_F(EntityWatchersTest, TransferTaskWatchersFollowTheirAttachmentsTask) {
  AttachmentUploadTaskWatcher uploadWatcher(100, m_engine.get(), nullptr);
  AttachmentUploadTaskEngine* uploads = m_engine->attachmentUploadTaskEngine();
  // Tasks are known by the id of their attachment, so 100 is the watched upload task and 101 the
  // other one. Each update comes before the deletion of the same task.
  run(&uploadWatcher, {
      {"upload: another task updated",
       [&] { uploads->updateAttachmentUploadTask(AttachmentUploadTask(101, "/tmp/up", AttachmentUploadTaskState::Paused)); },
       {}},
      {"upload: its task updated",
       [&] { uploads->updateAttachmentUploadTask(AttachmentUploadTask(100, "/tmp/up", AttachmentUploadTaskState::Paused)); },
       {"attachmentUploadTaskUpdated", "attachmentUploadTaskUpdatedOrDeleted"}},
      {"upload: another task deleted", [&] { uploads->deleteAttachmentUploadTaskByAttachmentId(101); }, {}},
      {"upload: its task deleted", [&] { uploads->deleteAttachmentUploadTaskByAttachmentId(100); },
       {"attachmentUploadTaskDeleted", "attachmentUploadTaskUpdatedOrDeleted"}},
      // Download tasks are not upload tasks.
      {"upload: the download task deleted",
       [&] { m_engine->attachmentDownloadTaskEngine()->deleteAttachmentDownloadTaskByAttachmentId(101); }, {}},
  });

  // The steps above removed the download task of attachment 101 only, so the one of attachment 100
  // is still there to be updated and deleted here.
  AttachmentDownloadTaskWatcher downloadWatcher(100, m_engine.get(), nullptr);
  AttachmentDownloadTaskEngine* downloads = m_engine->attachmentDownloadTaskEngine();
  run(&downloadWatcher, {
      {"download: its task updated",
       [&] {
         downloads->updateAttachmentDownloadTask(
             AttachmentDownloadTask(100, "/tmp/down", AttachmentDownloadTaskState::Paused));
       },
       {"attachmentDownloadTaskUpdated", "attachmentDownloadTaskUpdatedOrDeleted"}},
      {"download: its task deleted", [&] { downloads->deleteAttachmentDownloadTaskByAttachmentId(100); },
       {"attachmentDownloadTaskDeleted", "attachmentDownloadTaskUpdatedOrDeleted"}},
  });
}

TEST_F(EntityWatchersTest, TextMessageWatcherTakesBothVersionsFromTheBatchThatHoldsIt) {
  TextMessageWatcher watcher(5, m_engine.get(), nullptr);
  QSignalSpy updates(&watcher, &TextMessageWatcher::textMessageUpdated);
  const TextMessage old5 = message(5, 10, "hi");
  const TextMessage new5 = message(5, 10, "hello");
  const TextMessage new6 = message(6, 10, "there");
  Engine* engine = m_engine.get();
  // The events are emitted by hand, which allows batches with chosen contents, such as one whose
  // old versions lack message 5. The first set of an update event holds the new versions and the
  // second the old ones. This watcher sends a single signal for a change, without a joint one
  // after it.
  run(&watcher, {
      {"a batch without it", [&] { emit engine->engineEvent(TextMessagesUpdatedEngineEvent(TextMessageSet(new6), TextMessageSet())); }, {}},
      {"a batch with it",
       [&] {
         // Messages 5 and 6 both change in this batch, yet the watcher signals once, for message 5
         // alone.
         emit engine->engineEvent(TextMessagesUpdatedEngineEvent(TextMessageSet({new5, new6}),
                                                                 TextMessageSet({old5, message(6, 10, "x")})));
       },
       {"textMessageUpdated"}},
      {"a batch that lacks its old version",
       [&] { emit engine->engineEvent(TextMessagesUpdatedEngineEvent(TextMessageSet(new5), TextMessageSet(new6))); },
       {"textMessageUpdated"}},
      {"its creation", [&] { emit engine->engineEvent(TextMessagesCreatedEngineEvent(TextMessageSet(new5), true)); }, {}},
      {"another deleted", [&] { emit engine->engineEvent(TextMessageDeletedEngineEvent(new6)); }, {}},
      {"it is deleted", [&] { emit engine->engineEvent(TextMessageDeletedEngineEvent(new5)); }, {"textMessageDeleted"}},
  });
  // Only the second and third steps update message 5. The check is fatal because the lines below
  // read both entries.
  ASSERT_EQ(updates.size(), 2);
  EXPECT_EQ(updates.at(0).at(0).value<TextMessage>(), new5);
  EXPECT_EQ(updates.at(0).at(1).value<TextMessage>(), old5);
  EXPECT_EQ(updates.at(1).at(0).value<TextMessage>(), new5);
  // With no old version in the batch the signal is still sent, and its second argument is a null
  // message.
  EXPECT_TRUE(updates.at(1).at(1).value<TextMessage>().isNull());
}

TEST_F(EntityWatchersTest, TextMessageWatcherFollowsTheTextMessageEngine) {
  TextMessageWatcher watcher(5, m_engine.get(), nullptr);
  QSignalSpy updates(&watcher, &TextMessageWatcher::textMessageUpdated);
  TextMessageEngine* messages = m_engine->textMessageEngine();
  const TextMessage edited = message(5, 10, "edited");
  // Here the engine makes the events itself. The batch changes messages 5 and 6 together and gives
  // one signal; message 5 is deleted last because the batch step needs it to be an update.
  run(&watcher, {
      {"another message edited", [&] { messages->updateTextMessage(message(6, 10, "edited")); }, {}},
      {"a batch with it", [&] { messages->createOrUpdateTextMessages(TextMessageSet({edited, message(6, 10, "again")})); },
       {"textMessageUpdated"}},
      {"another message deleted", [&] { messages->deleteTextMessageByTextMessageId(8); }, {}},
      {"it is deleted", [&] { messages->deleteTextMessageByTextMessageId(5); }, {"textMessageDeleted"}},
  });
  ASSERT_EQ(updates.size(), 1);
  EXPECT_EQ(updates.at(0).at(0).value<TextMessage>(), edited);
  // The old version is the message as SetUp stored it, with the text "hi", though the test never
  // handed it to the engine.
  EXPECT_EQ(updates.at(0).at(1).value<TextMessage>(), message(5, 10, "hi"));
}

TEST_F(EntityWatchersTest, UserPictureWatcherSignalsEveryChangeAndReadsTheStoredImage) {
  UserPictureWatcher watcher(2, m_engine.get(), nullptr);
  UserPictureEngine* pictures = m_engine->userPictureEngine();
  // User 2 has no picture yet, which reads as empty data.
  EXPECT_TRUE(watcher.userPictureData().isEmpty());
  // Unlike the room watcher, this one also signals a creation: first picture, replacement and
  // removal all give the same "changed". checkUpdate() signals for the watched user even though
  // the picture has not changed since the step before, and stays silent for user 3.
  run(&watcher, {
      {"another user's picture", [&] { pictures->createOrUpdateUserPicture(3, "other", UserPictureProperties()); }, {}},
      {"its first picture", [&] { pictures->createOrUpdateUserPicture(2, "first", UserPictureProperties()); }, {"changed"}},
      {"a new picture", [&] { pictures->createOrUpdateUserPicture(2, "second", UserPictureProperties()); }, {"changed"}},
      {"another user's picture removed", [&] { pictures->deleteUserPictureByUserId(3); }, {}},
      {"checked for another user", [&] { watcher.checkUpdate(3); }, {}},
      {"checked for its user", [&] { watcher.checkUpdate(2); }, {"changed"}},
  });
  EXPECT_EQ(watcher.userPictureData(), QByteArray("second"));
  // The removal has a table of its own because the stored image must be read before it, as
  // "second", and after it, as empty.
  run(&watcher, {{"its picture removed", [&] { pictures->deleteUserPictureByUserId(2); }, {"changed"}}});
  EXPECT_TRUE(watcher.userPictureData().isEmpty());
}

TEST_F(EntityWatchersTest, ServerPropertyWatcherFollowsOneType) {
  ServerPropertyWatcher watcher(ServerPropertyType::BasicGlobalPermissions, m_engine.get(), nullptr);
  ServerPropertyEngine* properties = m_engine->serverPropertyEngine();
  // Both steps go through the same engine and set permissions, so the type of the property is what
  // the watcher has to tell apart.
  run(&watcher, {
      {"another type", [&] { properties->setBasicPublicRoomPermissions(RoomPermissions::allDenied()); }, {}},
      {"its type", [&] { properties->setBasicGlobalPermissions(GlobalPermissions::allDenied()); }, {"serverPropertyChanged"}},
  });
}

#include "EntityWatchersTest.moc"
