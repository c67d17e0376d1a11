// What the upload and the download task engines share: one suite, run once per task kind.
#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include <functional>
#include <string>
#include <type_traits>

#include "AttachmentTaskFixture.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/EngineEvents.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentUploadTask.h"
#include "support/LogCapture.h"

namespace {

struct UploadTaskKind {
  using Task = AttachmentUploadTask;
  using State = AttachmentUploadTaskState;
  using TaskEngine = AttachmentUploadTaskEngine;
  using CreatedEvent = AttachmentUploadTaskCreatedEngineEvent;
  using UpdatedEvent = AttachmentUploadTaskUpdatedEngineEvent;
  using DeletedEvent = AttachmentUploadTaskDeletedEngineEvent;
  static constexpr EngineEventType::Value created = EngineEventType::AttachmentUploadTaskCreated;
  static constexpr EngineEventType::Value updated = EngineEventType::AttachmentUploadTaskUpdated;
  static constexpr EngineEventType::Value deleted = EngineEventType::AttachmentUploadTaskDeleted;
  // The class name the engine's log lines start with.
  static QString taskName() { return QStringLiteral("AttachmentUploadTask"); }

  static TaskEngine* engine(const Engine& e) { return e.attachmentUploadTaskEngine(); }
  static void create(TaskEngine* e, const Task& task) { e->createAttachmentUploadTask(task); }
  static void update(TaskEngine* e, const Task& task) { e->updateAttachmentUploadTask(task); }
  static void remove(TaskEngine* e, qint64 attachmentId) { e->deleteAttachmentUploadTaskByAttachmentId(attachmentId); }
  static void removeAll(TaskEngine* e, const FlatSet<qint64>& ids) { e->deleteAttachmentUploadTasksByAttachmentIds(ids); }
  static Task find(TaskEngine* e, qint64 attachmentId) { return e->findAttachmentUploadTaskByAttachmentId(attachmentId); }
  static QList<Task> all(TaskEngine* e) { return e->attachmentUploadTasks(); }

  static const Task& task(const CreatedEvent& event) { return event.attachmentUploadTask(); }
  static const Task& oldTask(const UpdatedEvent& event) { return event.oldAttachmentUploadTask(); }
  static const Task& newTask(const UpdatedEvent& event) { return event.attachmentUploadTask(); }
  static const Task& deletedTask(const DeletedEvent& event) { return event.deletedAttachmentUploadTask(); }
};

struct DownloadTaskKind {
  using Task = AttachmentDownloadTask;
  using State = AttachmentDownloadTaskState;
  using TaskEngine = AttachmentDownloadTaskEngine;
  using CreatedEvent = AttachmentDownloadTaskCreatedEngineEvent;
  using UpdatedEvent = AttachmentDownloadTaskUpdatedEngineEvent;
  using DeletedEvent = AttachmentDownloadTaskDeletedEngineEvent;
  static constexpr EngineEventType::Value created = EngineEventType::AttachmentDownloadTaskCreated;
  static constexpr EngineEventType::Value updated = EngineEventType::AttachmentDownloadTaskUpdated;
  static constexpr EngineEventType::Value deleted = EngineEventType::AttachmentDownloadTaskDeleted;
  static QString taskName() { return QStringLiteral("AttachmentDownloadTask"); }

  static TaskEngine* engine(const Engine& e) { return e.attachmentDownloadTaskEngine(); }
  static void create(TaskEngine* e, const Task& task) { e->createAttachmentDownloadTask(task); }
  static void update(TaskEngine* e, const Task& task) { e->updateAttachmentDownloadTask(task); }
  static void remove(TaskEngine* e, qint64 attachmentId) { e->deleteAttachmentDownloadTaskByAttachmentId(attachmentId); }
  static void removeAll(TaskEngine* e, const FlatSet<qint64>& ids) { e->deleteAttachmentDownloadTasksByAttachmentIds(ids); }
  static Task find(TaskEngine* e, qint64 attachmentId) { return e->findAttachmentDownloadTaskByAttachmentId(attachmentId); }
  static QList<Task> all(TaskEngine* e) { return e->attachmentDownloadTasks(); }

  static const Task& task(const CreatedEvent& event) { return event.attachmentDownloadTask(); }
  static const Task& oldTask(const UpdatedEvent& event) { return event.oldAttachmentDownloadTask(); }
  static const Task& newTask(const UpdatedEvent& event) { return event.attachmentDownloadTask(); }
  static const Task& deletedTask(const DeletedEvent& event) { return event.deletedAttachmentDownloadTask(); }
};

// Test names read ".../Upload.Name" and ".../Download.Name".
struct TaskKindName {
  template <typename Kind>
  static std::string GetName(int) {
    return std::is_same_v<Kind, UploadTaskKind> ? "Upload" : "Download";
  }
};

}  // namespace

template <typename Kind>
class AttachmentTaskEngineImplTest : public AttachmentTaskFixture {
 protected:
  using Task = typename Kind::Task;

  typename Kind::TaskEngine* engine() const { return Kind::engine(*m_engine); }
  void create(const Task& task) { Kind::create(engine(), task); }
  void update(const Task& task) { Kind::update(engine(), task); }
  void remove(qint64 attachmentId) { Kind::remove(engine(), attachmentId); }
  void removeAll(const FlatSet<qint64>& ids) { Kind::removeAll(engine(), ids); }
  Task find(qint64 attachmentId) const { return Kind::find(engine(), attachmentId); }
  QList<Task> all() const { return Kind::all(engine()); }

  // Records the attachment id of every deleted task, in the order announced.
  void recordDeletedIds(QList<qint64>& deleted) {
    m_onEvent = [&deleted](const EngineEvent& event) {
      if (event.type() == Kind::deleted)
        deleted.append(Kind::deletedTask(static_cast<const typename Kind::DeletedEvent&>(event)).attachmentId());
    };
  }
};

using TaskKinds = ::testing::Types<UploadTaskKind, DownloadTaskKind>;
TYPED_TEST_SUITE(AttachmentTaskEngineImplTest, TaskKinds, TaskKindName);

TYPED_TEST(AttachmentTaskEngineImplTest, CreateUpdateAndDeleteAreStoredAndAnnounced) {
  using Kind = TypeParam;
  using Task = typename Kind::Task;
  using State = typename Kind::State;
  const Attachment attachment = this->seedAttachment(100);
  const Task task(100, QStringLiteral("/tmp/a"), State::Active);
  const Task paused(100, QStringLiteral("/tmp/a"), State::Paused);
  QList<QString> texts;
  this->m_onEvent = [&](const EngineEvent& event) {
    if (event.type() == Kind::created) {
      const auto& created = static_cast<const typename Kind::CreatedEvent&>(event);
      EXPECT_EQ(Kind::task(created), task);
      EXPECT_EQ(created.attachment(), attachment);
    } else if (event.type() == Kind::updated) {
      const auto& updated = static_cast<const typename Kind::UpdatedEvent&>(event);
      texts.append(Kind::oldTask(updated).toString());
      texts.append(Kind::newTask(updated).toString());
    } else if (event.type() == Kind::deleted) {
      texts.append(Kind::deletedTask(static_cast<const typename Kind::DeletedEvent&>(event)).toString());
    }
  };

  this->create(task);
  EXPECT_EQ(this->find(100), task);
  this->update(paused);
  EXPECT_EQ(this->find(100), paused);
  // An identical task is written and announced all the same.
  this->update(paused);
  this->remove(100);
  EXPECT_TRUE(this->find(100).isNull());

  EXPECT_EQ(this->eventTypes(),
            (QList<EngineEventType::Value>{Kind::created, Kind::updated, Kind::updated, Kind::deleted}));
  EXPECT_EQ(texts, (QList<QString>{task.toString(), paused.toString(), paused.toString(), paused.toString(),
                                   paused.toString()}));
}

TYPED_TEST(AttachmentTaskEngineImplTest, RefusedChangesLeaveDataAndEventsUntouched) {
  using Kind = TypeParam;
  using Task = typename Kind::Task;
  using State = typename Kind::State;
  this->seedAttachment(100);
  const Task first(100, QStringLiteral("/tmp/first"), State::Active);
  this->create(first);
  this->m_events.clear();

  struct Case {
    const char* name;
    std::function<void()> change;
    QString logLine;
  };
  const QString taskName = Kind::taskName();
  const QList<Case> cases = {
      {"no attachment", [&] { this->create(Task(999, "/tmp/x", State::Active)); },
       "Attachment not found by attachmentId=999."},
      {"second task", [&] { this->create(Task(100, "/tmp/other", State::Paused)); },
       taskName + " is already created for this attachment:"},
      {"update missing", [&] { this->update(Task(999, "/tmp/x", State::Paused)); },
       taskName + " not found by attachmentId=999."},
      {"delete missing", [&] { this->remove(999); }, taskName + " not found by attachmentId=999."},
  };
  for (const Case& c : cases) {
    LogCapture log;
    c.change();
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine)) << c.name;
    EXPECT_TRUE(this->m_events.isEmpty()) << c.name;
    EXPECT_EQ(this->all(), QList<Task>{first}) << c.name;
  }
}

TYPED_TEST(AttachmentTaskEngineImplTest, DeletingBySetDeletesOnlyExistingTasksInTableOrder) {
  using Kind = TypeParam;
  using Task = typename Kind::Task;
  using State = typename Kind::State;
  for (const qint64 id : {101, 102, 103, 104})
    this->seedAttachment(id);
  for (const qint64 id : {101, 103, 104})
    this->create(Task(id, "/tmp/x", State::Active));
  this->m_events.clear();
  QList<qint64> deleted;
  this->recordDeletedIds(deleted);
  LogCapture log;

  this->removeAll({102, 103, 104, 555});

  EXPECT_EQ(deleted, (QList<qint64>{103, 104}));
  EXPECT_EQ(this->m_events.size(), 2);
  EXPECT_FALSE(log.contains(QtCriticalMsg, "not found"));
  ASSERT_EQ(this->all().size(), 1);
  EXPECT_EQ(this->all().first().attachmentId(), 101);
}
