// Download tasks only: the clean-up of completed downloads whose file is gone. What upload and
// download tasks share is tested for both in AttachmentTaskEngineImplTest.cpp.
#include <gtest/gtest.h>

#include "AttachmentTaskFixture.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/EngineEvents.h"
#include "model_types/AttachmentDownloadTask.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include "engine/impl/AttachmentDownloadTaskEngineImpl.h"

class AttachmentDownloadTaskEngineImplTest : public AttachmentTaskFixture {
 protected:
  AttachmentDownloadTaskEngine* engine() const { return m_engine->attachmentDownloadTaskEngine(); }
};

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
