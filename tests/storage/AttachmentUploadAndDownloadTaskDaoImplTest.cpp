// The tables ATTACHMENT_UPLOAD_TASK and ATTACHMENT_DOWNLOAD_TASK, which share one shape: the same
// cases run against both data-access objects.
#include <gtest/gtest.h>

#include "MessageTablesTestDatabase.h"
#include "core/prime/DataLayerException.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentUploadTask.h"
#include "support/LogCapture.h"

namespace message_tables_test {
namespace {

// Gives the shared cases the upload kind's task type, states, table name and DAO calls. The typed
// tests reach the task DAO through these static names, so DownloadTasks must offer the same set or
// the tests do not compile.
struct UploadTasks {
  using Task = AttachmentUploadTask;
  using State = AttachmentUploadTaskState;
  static constexpr const char* kTable = "ATTACHMENT_UPLOAD_TASK";
  static QList<State::Value> states() { return {State::Active, State::Paused}; }
  // Takes both implementations and returns the one for this kind, so the fixture can make the same
  // call for either kind.
  static AttachmentUploadTaskDao* dao(storage_impl::AttachmentUploadTaskDaoImpl* upload,
                                      storage_impl::AttachmentDownloadTaskDaoImpl*) {
    return upload;
  }
  static void insertOrReplace(AttachmentUploadTaskDao* dao, const Task& task) {
    dao->insertOrReplaceAttachmentUploadTask(task);
  }
  static void remove(AttachmentUploadTaskDao* dao, qint64 id) { dao->deleteAttachmentUploadTaskByAttachmentId(id); }
  static Task find(AttachmentUploadTaskDao* dao, qint64 id) { return dao->findAttachmentUploadTaskByAttachmentId(id); }
  static QList<Task> all(AttachmentUploadTaskDao* dao) { return dao->selectAllAttachmentUploadTasks(); }
};

struct DownloadTasks {
  using Task = AttachmentDownloadTask;
  using State = AttachmentDownloadTaskState;
  static constexpr const char* kTable = "ATTACHMENT_DOWNLOAD_TASK";
  // One state more than upload tasks have, so the round-trip case uses attachments 1 to 3 here and
  // only 1 and 2 for uploads.
  static QList<State::Value> states() { return {State::Active, State::Paused, State::Completed}; }
  static AttachmentDownloadTaskDao* dao(storage_impl::AttachmentUploadTaskDaoImpl*,
                                        storage_impl::AttachmentDownloadTaskDaoImpl* download) {
    return download;
  }
  static void insertOrReplace(AttachmentDownloadTaskDao* dao, const Task& task) {
    dao->insertOrReplaceAttachmentDownloadTask(task);
  }
  static void remove(AttachmentDownloadTaskDao* dao, qint64 id) { dao->deleteAttachmentDownloadTaskByAttachmentId(id); }
  static Task find(AttachmentDownloadTaskDao* dao, qint64 id) {
    return dao->findAttachmentDownloadTaskByAttachmentId(id);
  }
  static QList<Task> all(AttachmentDownloadTaskDao* dao) { return dao->selectAllAttachmentDownloadTasks(); }
};

template <typename Tasks>
class AttachmentTaskDaoImplTest : public MessageTablesTest {
 protected:
  using Task = typename Tasks::Task;
  using State = typename Tasks::State;

  // Adds the rows in the order in which they refer to each other: user 1, room 10, message 100 by
  // that user in that room, then attachments 1, 2 and 3 of that message. A case can store tasks
  // for these three ids only, because a task needs an existing attachment.
  void SetUp() override {
    MessageTablesTest::SetUp();
    addUser(1);
    addRoom(10);
    m_textMessageDao->insertTextMessage(message(100, 1, 10));
    for (qint64 id : {1, 2, 3})
      m_attachmentDao->insertAttachment(attachment(id, 100, 10));
  }

  auto dao() { return Tasks::dao(m_uploadTaskDao.get(), m_downloadTaskDao.get()); }
  void insertOrReplace(const Task& task) { Tasks::insertOrReplace(dao(), task); }
  Task find(qint64 id) { return Tasks::find(dao(), id); }
  QList<Task> all() { return Tasks::all(dao()); }
  // Puts the table name in place of %1, since SQL cannot bind a table name as a parameter.
  QString table(const char* sqlWithTable) { return QString(sqlWithTable).arg(Tasks::kTable); }
};

using TaskKinds = ::testing::Types<UploadTasks, DownloadTasks>;
TYPED_TEST_SUITE(AttachmentTaskDaoImplTest, TaskKinds);

TYPED_TEST(AttachmentTaskDaoImplTest, EveryStateAndPathSurvivesTheRoundTrip) {
  using Task = typename TypeParam::Task;
  // In a typed test the fixture is a dependent base class, so its members are reached through
  // this->.
  EXPECT_TRUE(this->all().isEmpty());
  EXPECT_TRUE(this->find(1).isNull());
  // The id grows with each state, so every state gets a row of its own. A fourth state would need
  // a fourth attachment in SetUp().
  qint64 id = 1;
  for (const auto state : TypeParam::states()) {
    // For id 1 the path ends in "file 1 'x'.bin". The quotes would break SQL that had the path
    // pasted in, and the Cyrillic letters would show a lossy text conversion.
    const Task task(id, QString::fromUtf8("/home/user/Загрузки/file %1 'x'.bin").arg(id), state);
    this->insertOrReplace(task);
    EXPECT_EQ(this->find(id), task);
    ++id;
  }
  EXPECT_EQ(this->all().size(), TypeParam::states().size());
}

TYPED_TEST(AttachmentTaskDaoImplTest, InsertOrReplaceKeepsOneRowWithTheLaterValues) {
  using Task = typename TypeParam::Task;
  using State = typename TypeParam::State;
  this->insertOrReplace(Task(2, "/first", State::Active));
  this->insertOrReplace(Task(2, "/second", State::Paused));
  EXPECT_EQ(this->all(), (QList<Task>{Task(2, "/second", State::Paused)}));
  // Counts the rows by plain SQL, so the check does not rest on the DAO's own reading.
  EXPECT_EQ(this->queryInt64(this->table("SELECT COUNT(*) FROM %1")), 1);
}

TYPED_TEST(AttachmentTaskDaoImplTest, DeleteRemovesOnlyItsTask) {
  using Task = typename TypeParam::Task;
  using State = typename TypeParam::State;
  for (qint64 id : {1, 2, 3})
    this->insertOrReplace(Task(id, QStringLiteral("/f%1").arg(id), State::Active));
  TypeParam::remove(this->dao(), 2);
  // No task has id 9: deleting it must neither throw nor touch the other rows.
  TypeParam::remove(this->dao(), 9);
  EXPECT_TRUE(this->find(2).isNull());
  // List equality also checks the order, here ascending by attachment id. The outer parentheses
  // keep the comma between the two tasks from splitting the macro's arguments.
  EXPECT_EQ(this->all(), (QList<Task>{Task(1, "/f1", State::Active), Task(3, "/f3", State::Active)}));
}

TYPED_TEST(AttachmentTaskDaoImplTest, ATaskNeedsItsAttachmentAndKeepsItAlive) {
  using Task = typename TypeParam::Task;
  using State = typename TypeParam::State;
  // Attachment 42 does not exist, so the insert is refused and the table stays empty.
  EXPECT_THROW(this->insertOrReplace(Task(42, "/nowhere", State::Active)), DataLayerException);
  EXPECT_TRUE(this->all().isEmpty());
  this->insertOrReplace(Task(3, "/f3", State::Active));
  // While task 3 refers to the attachment, deleting the attachment fails. Callers have to remove
  // the task first, as the lines below do.
  EXPECT_THROW(this->m_attachmentDao->deleteAttachmentByAttachmentId(3), DataLayerException);
  EXPECT_FALSE(this->m_attachmentDao->findAttachmentByAttachmentId(3).isNull());
  TypeParam::remove(this->dao(), 3);
  this->m_attachmentDao->deleteAttachmentByAttachmentId(3);
  EXPECT_TRUE(this->m_attachmentDao->findAttachmentByAttachmentId(3).isNull());
}

TYPED_TEST(AttachmentTaskDaoImplTest, AnUnknownStateNumberReadsAsActiveAfterALogLine) {
  // Writes the row by plain SQL to store 9, a number that none of the kinds' states reads back
  // from.
  this->exec(this->table("INSERT INTO %1 (ATTACHMENT_ID, FILE_PATH_NAME, STATE) VALUES (1, '/f', 9)"));
  // The capture must exist before find(), because the log line is written while the row is read.
  LogCapture log;
  EXPECT_EQ(this->find(1).state(), TypeParam::State::Active);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "9"));
}

TYPED_TEST(AttachmentTaskDaoImplTest, TasksOutlastARestart) {
  using Task = typename TypeParam::Task;
  using State = typename TypeParam::State;
  this->insertOrReplace(Task(1, "/kept", State::Paused));
  // No wait for the batch is needed before this: closing commits it.
  this->reopen();
  EXPECT_EQ(this->find(1), Task(1, "/kept", State::Paused));
}

}  // namespace
}  // namespace message_tables_test
