#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/EngineEvents.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentUploadTask.h"
#include "model_types/TextMessage.h"
#include "storage/AttachmentDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "support/LogCapture.h"

class AttachmentUploadTaskEngineImplTest : public EngineFixture {
 protected:
  AttachmentUploadTaskEngine* engine() const { return m_engine->attachmentUploadTaskEngine(); }

  // Attachments hang on a message of a user in a room; they are seeded straight into the storage.
  Attachment seedAttachment(qint64 attachmentId, qint64 fileSize = 10) {
    if (m_storage->userDao()->findUserByUserId(1).isNull())
      m_storage->userDao()->insertOrReplaceUser(makeUser(1, QStringLiteral("author")));
    seedMembership(1, 7);
    if (m_storage->textMessageDao()->findTextMessageByTextMessageId(5).isNull()) {
      m_storage->textMessageDao()->insertTextMessage(TextMessage(5, 1, 7, 0, TextMessageType::Regular,
                                                                 TextMarkupType::TextPlain, QStringLiteral("hi"),
                                                                 TextMessageProperties(), 1, 1));
    }
    const Attachment attachment(attachmentId, 5, 7, AttachmentState::Initial, QStringLiteral("f.txt"), fileSize,
                                QByteArray(), AttachmentProperties(), 1, 1);
    m_storage->attachmentDao()->insertAttachment(attachment);
    return attachment;
  }
};

TEST_F(AttachmentUploadTaskEngineImplTest, CreateUpdateAndDeleteAreStoredAndAnnounced) {
  const Attachment attachment = seedAttachment(100);
  const AttachmentUploadTask task(100, QStringLiteral("/tmp/a"), AttachmentUploadTaskState::Active);
  const AttachmentUploadTask paused(100, QStringLiteral("/tmp/a"), AttachmentUploadTaskState::Paused);
  QList<QString> texts;
  m_onEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::AttachmentUploadTaskCreated) {
      const auto& created = static_cast<const AttachmentUploadTaskCreatedEngineEvent&>(event);
      EXPECT_EQ(created.attachmentUploadTask(), task);
      EXPECT_EQ(created.attachment(), attachment);
    } else if (event.type() == EngineEventType::AttachmentUploadTaskUpdated) {
      const auto& updated = static_cast<const AttachmentUploadTaskUpdatedEngineEvent&>(event);
      texts.append(updated.oldAttachmentUploadTask().toString());
      texts.append(updated.attachmentUploadTask().toString());
    } else if (event.type() == EngineEventType::AttachmentUploadTaskDeleted) {
      texts.append(static_cast<const AttachmentUploadTaskDeletedEngineEvent&>(event).deletedAttachmentUploadTask().toString());
    }
  };

  engine()->createAttachmentUploadTask(task);
  EXPECT_EQ(engine()->findAttachmentUploadTaskByAttachmentId(100), task);
  engine()->updateAttachmentUploadTask(paused);
  EXPECT_EQ(engine()->findAttachmentUploadTaskByAttachmentId(100), paused);
  // An identical task is written and announced all the same.
  engine()->updateAttachmentUploadTask(paused);
  engine()->deleteAttachmentUploadTaskByAttachmentId(100);
  EXPECT_TRUE(engine()->findAttachmentUploadTaskByAttachmentId(100).isNull());

  EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{
                              EngineEventType::AttachmentUploadTaskCreated, EngineEventType::AttachmentUploadTaskUpdated,
                              EngineEventType::AttachmentUploadTaskUpdated, EngineEventType::AttachmentUploadTaskDeleted}));
  EXPECT_EQ(texts, (QList<QString>{task.toString(), paused.toString(), paused.toString(), paused.toString(),
                                   paused.toString()}));
}

TEST_F(AttachmentUploadTaskEngineImplTest, RefusedChangesLeaveDataAndEventsUntouched) {
  seedAttachment(100);
  const AttachmentUploadTask first(100, QStringLiteral("/tmp/first"), AttachmentUploadTaskState::Active);
  engine()->createAttachmentUploadTask(first);
  m_events.clear();

  struct Case {
    const char* name;
    std::function<void()> change;
    QString logLine;
  };
  const QList<Case> cases = {
      {"no attachment",
       [&] { engine()->createAttachmentUploadTask(AttachmentUploadTask(999, "/tmp/x", AttachmentUploadTaskState::Active)); },
       "Attachment not found by attachmentId=999."},
      {"second task",
       [&] { engine()->createAttachmentUploadTask(AttachmentUploadTask(100, "/tmp/other", AttachmentUploadTaskState::Paused)); },
       "AttachmentUploadTask is already created for this attachment:"},
      {"update missing",
       [&] { engine()->updateAttachmentUploadTask(AttachmentUploadTask(999, "/tmp/x", AttachmentUploadTaskState::Paused)); },
       "AttachmentUploadTask not found by attachmentId=999."},
      {"delete missing", [&] { engine()->deleteAttachmentUploadTaskByAttachmentId(999); },
       "AttachmentUploadTask not found by attachmentId=999."},
  };
  for (const Case& c : cases) {
    LogCapture log;
    c.change();
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine)) << c.name;
    EXPECT_TRUE(m_events.isEmpty()) << c.name;
    EXPECT_EQ(engine()->attachmentUploadTasks(), QList<AttachmentUploadTask>{first}) << c.name;
  }
}

TEST_F(AttachmentUploadTaskEngineImplTest, DeletingBySetDeletesOnlyExistingTasksInTableOrder) {
  for (const qint64 id : {101, 102, 103, 104})
    seedAttachment(id);
  for (const qint64 id : {101, 103, 104})
    engine()->createAttachmentUploadTask(AttachmentUploadTask(id, "/tmp/x", AttachmentUploadTaskState::Active));
  m_events.clear();
  QList<qint64> deleted;
  m_onEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::AttachmentUploadTaskDeleted)
      deleted.append(static_cast<const AttachmentUploadTaskDeletedEngineEvent&>(event).deletedAttachmentUploadTask().attachmentId());
  };
  LogCapture log;

  engine()->deleteAttachmentUploadTasksByAttachmentIds({102, 103, 104, 555});

  EXPECT_EQ(deleted, (QList<qint64>{103, 104}));
  EXPECT_EQ(m_events.size(), 2);
  EXPECT_FALSE(log.contains(QtCriticalMsg, "not found"));
  ASSERT_EQ(engine()->attachmentUploadTasks().size(), 1);
  EXPECT_EQ(engine()->attachmentUploadTasks().first().attachmentId(), 101);
}
