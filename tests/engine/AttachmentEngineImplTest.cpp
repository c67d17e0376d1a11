#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/time/UtcClock.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/EngineEvents.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentSet.h"
#include "model_types/EntityIdRange.h"
#include "model_types/AttachmentUploadTask.h"
#include "model_types/TextMessage.h"
#include "storage/AttachmentDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "support/LogCapture.h"

// Messages 5 and 6 are in room 7, message 8 in room 9; they are seeded straight into the storage.
class AttachmentEngineImplTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    m_storage->userDao()->insertOrReplaceUser(makeUser(1, QStringLiteral("author")));
    seedMembership(1, 7);
    seedMembership(1, 9);
    for (const auto& [messageId, roomId] : QList<std::pair<qint64, qint64>>{{5, 7}, {6, 7}, {8, 9}}) {
      m_storage->textMessageDao()->insertTextMessage(TextMessage(messageId, 1, roomId, 0, TextMessageType::Regular,
                                                                 TextMarkupType::TextPlain, QStringLiteral("hi"),
                                                                 TextMessageProperties(), 1, 1));
    }
  }

  AttachmentEngine* engine() const { return m_engine->attachmentEngine(); }

  static Attachment make(qint64 attachmentId, qint64 textMessageId, qint64 roomId,
                         AttachmentState state = AttachmentState::Initial, qint64 lastModified = 50) {
    return Attachment(attachmentId, textMessageId, roomId, state, QStringLiteral("f.txt"), 10, QByteArray("sum"),
                      AttachmentProperties(), 40, lastModified);
  }

  void seedTasks(qint64 attachmentId) {
    m_engine->attachmentUploadTaskEngine()->createAttachmentUploadTask(
        AttachmentUploadTask(attachmentId, "/tmp/up", AttachmentUploadTaskState::Active));
    m_engine->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
        AttachmentDownloadTask(attachmentId, "/tmp/down", AttachmentDownloadTaskState::Active));
  }
  bool hasTasks(qint64 attachmentId) const {
    return !m_engine->attachmentUploadTaskEngine()->findAttachmentUploadTaskByAttachmentId(attachmentId).isNull() &&
           !m_engine->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(attachmentId).isNull();
  }
};

TEST_F(AttachmentEngineImplTest, ANewAttachmentTakesItsMessagesRoomAndStartsInitial) {
  ManualUtcClock clock(123456);
  const Attachment created = engine()->createAttachment(8, QStringLiteral("a.png"), 77);
  ASSERT_FALSE(created.isNull());
  EXPECT_EQ(created.roomId(), 9);
  EXPECT_EQ(created.attachmentState(), AttachmentState::Initial);
  EXPECT_TRUE(created.fileChecksum().isEmpty());
  EXPECT_EQ(created.createdUtcMillis(), 0);
  EXPECT_EQ(created.lastModifiedUtcMillis(), 123456);
  EXPECT_EQ(engine()->findAttachmentByAttachmentId(created.attachmentId()), created);
  EXPECT_EQ(eventTypes(), QList<EngineEventType::Value>{EngineEventType::AttachmentCreated});

  m_events.clear();
  LogCapture log;
  EXPECT_TRUE(engine()->createAttachment(404, QStringLiteral("a.png"), 77).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "TextMessage not found by textMessageId=404."));
  EXPECT_TRUE(m_events.isEmpty());
  EXPECT_EQ(engine()->attachmentCount(), 1);
}

TEST_F(AttachmentEngineImplTest, AllowedChangesAreStoredAndAnnouncedInOrder) {
  using T = EngineEventType;
  struct Case {
    const char* name;
    std::function<void()> change;
    QList<EngineEventType::Value> events;
    Attachment stored;  // attachment 100 afterwards (null: gone)
    bool tasksKept;
  };
  ManualUtcClock clock(999);
  const QList<Case> cases = {
      {"identical update", [&] { engine()->updateAttachment(make(100, 5, 7)); }, {T::AttachmentUpdated}, make(100, 5, 7), true},
      {"state update", [&] { engine()->updateAttachmentState(100, AttachmentState::UploadFromClientToServerFailed); },
       {T::AttachmentUpdated}, make(100, 5, 7, AttachmentState::UploadFromClientToServerFailed, 999), true},
      {"update to another message", [&] { engine()->updateAttachment(make(100, 6, 7)); },
       {T::AttachmentDeleted, T::AttachmentCreated}, make(100, 6, 7), false},
      {"update to another room", [&] { engine()->updateAttachment(make(100, 8, 9)); },
       {T::AttachmentDeleted, T::AttachmentCreated}, make(100, 8, 9), false},
      {"move to another room", [&] { engine()->moveAttachmentToAnotherTextMessage(100, 8); }, {T::AttachmentUpdated},
       make(100, 8, 9, AttachmentState::Initial, 999), true},
      {"delete", [&] { engine()->deleteAttachmentByAttachmentId(100); }, {T::AttachmentDeleted}, Attachment(), false},
      {"batch", [&] { engine()->createOrUpdateAttachments(AttachmentSet({make(101, 6, 7), make(100, 5, 7, AttachmentState::Initial, 60)})); },
       {T::AttachmentUpdated, T::AttachmentCreated}, make(100, 5, 7, AttachmentState::Initial, 60), true},
      {"range delete", [&] { engine()->deleteAttachmentsByRoomIdAndAttachmentIdRange(7, EntityIdRange(1, 1000)); },
       {T::AttachmentDeleted}, Attachment(), false},
      {"empty batch", [&] { engine()->createOrUpdateAttachments(AttachmentSet()); }, {}, make(100, 5, 7), true},
  };
  for (const Case& c : cases) {
    for (const qint64 id : {100, 101})
      if (!engine()->findAttachmentByAttachmentId(id).isNull())
        engine()->deleteAttachmentByAttachmentId(id);
    engine()->createAttachment(make(100, 5, 7));
    seedTasks(100);
    m_events.clear();

    c.change();

    EXPECT_EQ(eventTypes(), c.events) << c.name;
    EXPECT_EQ(engine()->findAttachmentByAttachmentId(100), c.stored) << c.name;
    EXPECT_EQ(hasTasks(100), c.tasksKept) << c.name;
  }
}

TEST_F(AttachmentEngineImplTest, RefusedChangesLeaveDataAndEventsUntouched) {
  struct Case {
    const char* name;
    std::function<void()> change;
    QString logLine;
  };
  const QList<Case> cases = {
      {"existing id", [&] { engine()->createAttachment(make(100, 6, 7)); }, "Attachment already exists with attachmentId="},
      {"create under a missing message", [&] { engine()->createAttachment(make(101, 404, 7)); }, "TextMessage not found by textMessageId=404."},
      {"create in the wrong room", [&] { engine()->createAttachment(make(101, 5, 9)); }, "attachment.roomId() != textMessage.roomId()"},
      {"update missing", [&] { engine()->updateAttachment(make(404, 5, 7)); }, "Attachment not found by attachmentId=404."},
      // The new place is checked before anything is deleted.
      {"update to a missing message", [&] { engine()->updateAttachment(make(100, 404, 7)); }, "TextMessage not found by textMessageId=404."},
      {"update to the wrong room", [&] { engine()->updateAttachment(make(100, 8, 7)); }, "attachment.roomId() != textMessage.roomId()"},
      {"state of missing", [&] { engine()->updateAttachmentState(404, AttachmentState::Initial); }, "Attachment not found by attachmentId=404."},
      {"same state", [&] { engine()->updateAttachmentState(100, AttachmentState::Initial); }, "Nothing to do"},
      {"delete missing", [&] { engine()->deleteAttachmentByAttachmentId(404); }, "Attachment not found by attachmentId=404."},
      {"move missing", [&] { engine()->moveAttachmentToAnotherTextMessage(404, 5); }, "Attachment not found by attachmentId=404."},
      {"move to a missing message", [&] { engine()->moveAttachmentToAnotherTextMessage(100, 404); }, "TextMessage not found by textMessageId=404."},
  };
  engine()->createAttachment(make(100, 5, 7));
  seedTasks(100);
  for (const Case& c : cases) {
    m_events.clear();
    LogCapture log;
    c.change();
    EXPECT_TRUE(log.contains(c.logLine)) << c.name;
    EXPECT_TRUE(m_events.isEmpty()) << c.name;
    EXPECT_EQ(engine()->findAttachmentByAttachmentId(100), make(100, 5, 7)) << c.name;
    EXPECT_EQ(engine()->attachmentCount(), 1) << c.name;
    EXPECT_TRUE(hasTasks(100)) << c.name;
  }
}
