#include "storage/impl/AttachmentUploadTaskDaoImpl.h"

#include "model_types/AttachmentUploadTask.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"

namespace storage_impl {

AttachmentUploadTaskDaoImpl::AttachmentUploadTaskDaoImpl(DaoImplNeeds* daoImplNeeds) : m_daoImplNeeds(daoImplNeeds) {
  m_daoImplNeeds->execSqlQuery(
      "CREATE TABLE IF NOT EXISTS ATTACHMENT_UPLOAD_TASK (ATTACHMENT_ID INTEGER PRIMARY KEY, FILE_PATH_NAME TEXT, "
      "STATE INTEGER NOT NULL, FOREIGN KEY (ATTACHMENT_ID) REFERENCES ATTACHMENT (ATTACHMENT_ID))");
}

AttachmentUploadTaskDaoImpl::~AttachmentUploadTaskDaoImpl() = default;

AttachmentUploadTask AttachmentUploadTaskDaoImpl::fromRow(SQLiteStatementWrapper* statement) {
  const qint64 attachmentId = statement->nextInt64();
  const QString filePathName = statement->nextString();
  const AttachmentUploadTaskState state = AttachmentUploadTaskState::fromInt(statement->nextInt32());
  return AttachmentUploadTask(attachmentId, filePathName, state);
}

void AttachmentUploadTaskDaoImpl::insertOrReplaceAttachmentUploadTask(const AttachmentUploadTask& task) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "INSERT OR REPLACE INTO ATTACHMENT_UPLOAD_TASK (ATTACHMENT_ID, FILE_PATH_NAME, STATE ) VALUES (?, ?, ?)"));
  statement.bind(task.attachmentId());
  statement.bind(task.filePathName());
  statement.bind(static_cast<int>(task.state().value()));
  statement.exec();
}

void AttachmentUploadTaskDaoImpl::deleteAttachmentUploadTaskByAttachmentId(qint64 attachmentId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("DELETE FROM ATTACHMENT_UPLOAD_TASK WHERE ATTACHMENT_ID = ?"));
  statement.bind(attachmentId);
  statement.exec();
}

AttachmentUploadTask AttachmentUploadTaskDaoImpl::findAttachmentUploadTaskByAttachmentId(qint64 attachmentId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("SELECT * FROM ATTACHMENT_UPLOAD_TASK WHERE ATTACHMENT_ID = ?"));
  statement.bind(attachmentId);
  if (!statement.nextRow())
    return AttachmentUploadTask();
  return fromRow(&statement);
}

QList<AttachmentUploadTask> AttachmentUploadTaskDaoImpl::selectAllAttachmentUploadTasks() {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("SELECT * FROM ATTACHMENT_UPLOAD_TASK"));
  QList<AttachmentUploadTask> tasks;
  while (statement.nextRow())
    tasks.append(fromRow(&statement));
  return tasks;
}

}  // namespace storage_impl
