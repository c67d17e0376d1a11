#include "storage/impl/AttachmentDownloadTaskDaoImpl.h"

#include "model_types/AttachmentDownloadTask.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"

namespace storage_impl {

AttachmentDownloadTaskDaoImpl::AttachmentDownloadTaskDaoImpl(DaoImplNeeds* daoImplNeeds) : m_daoImplNeeds(daoImplNeeds) {
  m_daoImplNeeds->execSqlQuery(
      "CREATE TABLE IF NOT EXISTS ATTACHMENT_DOWNLOAD_TASK (ATTACHMENT_ID INTEGER PRIMARY KEY, FILE_PATH_NAME TEXT, "
      "STATE INTEGER NOT NULL, FOREIGN KEY (ATTACHMENT_ID) REFERENCES ATTACHMENT (ATTACHMENT_ID))");
}

AttachmentDownloadTaskDaoImpl::~AttachmentDownloadTaskDaoImpl() = default;

AttachmentDownloadTask AttachmentDownloadTaskDaoImpl::fromRow(SQLiteStatementWrapper* statement) {
  const qint64 attachmentId = statement->nextInt64();
  const QString filePathName = statement->nextString();
  const AttachmentDownloadTaskState state = AttachmentDownloadTaskState::fromInt(statement->nextInt32());
  return AttachmentDownloadTask(attachmentId, filePathName, state);
}

void AttachmentDownloadTaskDaoImpl::insertOrReplaceAttachmentDownloadTask(const AttachmentDownloadTask& task) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "INSERT OR REPLACE INTO ATTACHMENT_DOWNLOAD_TASK (ATTACHMENT_ID, FILE_PATH_NAME, STATE ) VALUES (?, ?, ?)"));
  statement.bind(task.attachmentId());
  statement.bind(task.filePathName());
  statement.bind(static_cast<int>(task.state().value()));
  statement.exec();
}

void AttachmentDownloadTaskDaoImpl::deleteAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("DELETE FROM ATTACHMENT_DOWNLOAD_TASK WHERE ATTACHMENT_ID = ?"));
  statement.bind(attachmentId);
  statement.exec();
}

AttachmentDownloadTask AttachmentDownloadTaskDaoImpl::findAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("SELECT * FROM ATTACHMENT_DOWNLOAD_TASK WHERE ATTACHMENT_ID = ?"));
  statement.bind(attachmentId);
  if (!statement.nextRow())
    return AttachmentDownloadTask();
  return fromRow(&statement);
}

QList<AttachmentDownloadTask> AttachmentDownloadTaskDaoImpl::selectAllAttachmentDownloadTasks() {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("SELECT * FROM ATTACHMENT_DOWNLOAD_TASK"));
  QList<AttachmentDownloadTask> tasks;
  while (statement.nextRow())
    tasks.append(fromRow(&statement));
  return tasks;
}

}  // namespace storage_impl
