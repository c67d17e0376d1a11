#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/EngineEvents.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/TextMessage.h"
#include "storage/AttachmentDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include "engine/impl/AttachmentDownloadTaskEngineImpl.h"

class AttachmentDownloadTaskEngineImplTest : public EngineFixture {
 protected:
  AttachmentDownloadTaskEngine* engine() const { return m_engine->attachmentDownloadTaskEngine(); }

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

TEST_F(AttachmentDownloadTaskEngineImplTest, CreateUpdateAndDeleteAreStoredAndAnnounced) {
  const Attachment attachment = seedAttachment(100);
  const AttachmentDownloadTask task(100, QStringLiteral("/tmp/a"), AttachmentDownloadTaskState::Active);
  const AttachmentDownloadTask paused(100, QStringLiteral("/tmp/a"), AttachmentDownloadTaskState::Paused);
  QList<QString> texts;
  m_onEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::AttachmentDownloadTaskCreated) {
      const auto& created = static_cast<const AttachmentDownloadTaskCreatedEngineEvent&>(event);
      EXPECT_EQ(created.attachmentDownloadTask(), task);
      EXPECT_EQ(created.attachment(), attachment);
    } else if (event.type() == EngineEventType::AttachmentDownloadTaskUpdated) {
      const auto& updated = static_cast<const AttachmentDownloadTaskUpdatedEngineEvent&>(event);
      texts.append(updated.oldAttachmentDownloadTask().toString());
      texts.append(updated.attachmentDownloadTask().toString());
    } else if (event.type() == EngineEventType::AttachmentDownloadTaskDeleted) {
      texts.append(static_cast<const AttachmentDownloadTaskDeletedEngineEvent&>(event).deletedAttachmentDownloadTask().toString());
    }
  };

  engine()->createAttachmentDownloadTask(task);
  EXPECT_EQ(engine()->findAttachmentDownloadTaskByAttachmentId(100), task);
  engine()->updateAttachmentDownloadTask(paused);
  EXPECT_EQ(engine()->findAttachmentDownloadTaskByAttachmentId(100), paused);
  // An identical task is written and announced all the same.
  engine()->updateAttachmentDownloadTask(paused);
  engine()->deleteAttachmentDownloadTaskByAttachmentId(100);
  EXPECT_TRUE(engine()->findAttachmentDownloadTaskByAttachmentId(100).isNull());

  EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{
                              EngineEventType::AttachmentDownloadTaskCreated, EngineEventType::AttachmentDownloadTaskUpdated,
                              EngineEventType::AttachmentDownloadTaskUpdated, EngineEventType::AttachmentDownloadTaskDeleted}));
  EXPECT_EQ(texts, (QList<QString>{task.toString(), paused.toString(), paused.toString(), paused.toString(),
                                   paused.toString()}));
}

TEST_F(AttachmentDownloadTaskEngineImplTest, RefusedChangesLeaveDataAndEventsUntouched) {
  seedAttachment(100);
  const AttachmentDownloadTask first(100, QStringLiteral("/tmp/first"), AttachmentDownloadTaskState::Active);
  engine()->createAttachmentDownloadTask(first);
  m_events.clear();

  struct Case {
    const char* name;
    std::function<void()> change;
    QString logLine;
  };
  const QList<Case> cases = {
      {"no attachment",
       [&] { engine()->createAttachmentDownloadTask(AttachmentDownloadTask(999, "/tmp/x", AttachmentDownloadTaskState::Active)); },
       "Attachment not found by attachmentId=999."},
      {"second task",
       [&] { engine()->createAttachmentDownloadTask(AttachmentDownloadTask(100, "/tmp/other", AttachmentDownloadTaskState::Paused)); },
       "AttachmentDownloadTask is already created for this attachment:"},
      {"update missing",
       [&] { engine()->updateAttachmentDownloadTask(AttachmentDownloadTask(999, "/tmp/x", AttachmentDownloadTaskState::Paused)); },
       "AttachmentDownloadTask not found by attachmentId=999."},
      {"delete missing", [&] { engine()->deleteAttachmentDownloadTaskByAttachmentId(999); },
       "AttachmentDownloadTask not found by attachmentId=999."},
  };
  for (const Case& c : cases) {
    LogCapture log;
    c.change();
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine)) << c.name;
    EXPECT_TRUE(m_events.isEmpty()) << c.name;
    EXPECT_EQ(engine()->attachmentDownloadTasks(), QList<AttachmentDownloadTask>{first}) << c.name;
  }
}

TEST_F(AttachmentDownloadTaskEngineImplTest, DeletingBySetDeletesOnlyExistingTasksInTableOrder) {
  for (const qint64 id : {101, 102, 103, 104})
    seedAttachment(id);
  for (const qint64 id : {101, 103, 104})
    engine()->createAttachmentDownloadTask(AttachmentDownloadTask(id, "/tmp/x", AttachmentDownloadTaskState::Active));
  m_events.clear();
  QList<qint64> deleted;
  m_onEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::AttachmentDownloadTaskDeleted)
      deleted.append(static_cast<const AttachmentDownloadTaskDeletedEngineEvent&>(event).deletedAttachmentDownloadTask().attachmentId());
  };
  LogCapture log;

  engine()->deleteAttachmentDownloadTasksByAttachmentIds({102, 103, 104, 555});

  EXPECT_EQ(deleted, (QList<qint64>{103, 104}));
  EXPECT_EQ(m_events.size(), 2);
  EXPECT_FALSE(log.contains(QtCriticalMsg, "not found"));
  ASSERT_EQ(engine()->attachmentDownloadTasks().size(), 1);
  EXPECT_EQ(engine()->attachmentDownloadTasks().first().attachmentId(), 101);
}

TEST_F(AttachmentDownloadTaskEngineImplTest, CleanupDropsOnlyCompletedTasksWhoseFileNoLongerMatches) {
  using State = AttachmentDownloadTaskState;
  const auto writeFile = [&](const QString& name, int size) {
    QFile file(m_dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
    return file.fileName();
  };
  QDir(m_dir.path()).mkdir("folder");
  struct Case {
    qint64 attachmentId;
    State state;
    QString path;
    bool dangling;
  };
  const QString missing = m_dir.filePath("missing");
  const QList<Case> cases = {
      {201, State::Active, missing, false},
      {202, State::Paused, writeFile("short", 3), false},
      {203, State::Completed, missing, true},
      {204, State::Completed, m_dir.filePath("folder"), true},
      {205, State::Completed, writeFile("short2", 3), true},
      {206, State::Completed, writeFile("right", 10), false},
  };
  for (const Case& c : cases) {
    seedAttachment(c.attachmentId, 10);
    engine()->createAttachmentDownloadTask(AttachmentDownloadTask(c.attachmentId, c.path, c.state));
  }
  m_events.clear();
  QList<qint64> deleted;
  m_onEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::AttachmentDownloadTaskDeleted)
      deleted.append(static_cast<const AttachmentDownloadTaskDeletedEngineEvent&>(event).deletedAttachmentDownloadTask().attachmentId());
  };
  LogCapture log;

  engine()->deleteDanglingAttachmentDownloadTasks();

  QList<qint64> expectedDeleted;
  QList<qint64> expectedKept;
  for (const Case& c : cases)
    (c.dangling ? expectedDeleted : expectedKept).append(c.attachmentId);
  EXPECT_EQ(deleted, expectedDeleted);
  QList<qint64> kept;
  for (const AttachmentDownloadTask& task : engine()->attachmentDownloadTasks())
    kept.append(task.attachmentId());
  EXPECT_EQ(kept, expectedKept);
  EXPECT_FALSE(log.contains(QtCriticalMsg, "not found"));
  // The local files are left alone.
  EXPECT_TRUE(QFile::exists(m_dir.filePath("short2")));
}

TEST_F(AttachmentDownloadTaskEngineImplTest, CleanupRunsHourlyAndNotBefore) {
  auto* impl = static_cast<engine_impl::AttachmentDownloadTaskEngineImpl*>(engine());
  QTimer* timer = impl->danglingCleanupTimer();
  EXPECT_TRUE(timer->isActive());
  EXPECT_FALSE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), 3600000);
  EXPECT_GT(timer->remainingTime(), 3500000);

  seedAttachment(301, 10);
  engine()->createAttachmentDownloadTask(
      AttachmentDownloadTask(301, m_dir.filePath("missing"), AttachmentDownloadTaskState::Completed));
  m_events.clear();
  // The hour is up: the timer's own signal runs the cleanup.
  QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
  EXPECT_EQ(eventTypes(), QList<EngineEventType::Value>{EngineEventType::AttachmentDownloadTaskDeleted});
}
