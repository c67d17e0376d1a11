#include "storage/impl/AttachmentDaoImpl.h"

#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "model_types/EntityType.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"
#include "storage/impl/EntityIdCounterDaoImpl.h"
#include "storage/impl/SqlIdList.h"

namespace storage_impl {

namespace {

constexpr char kCreateAttachmentTable[] =
    "CREATE TABLE IF NOT EXISTS ATTACHMENT (ATTACHMENT_ID INTEGER PRIMARY KEY, TEXT_MESSAGE_ID INTEGER NOT NULL, "
    "ROOM_ID INTEGER NOT NULL, ATTACHMENT_STATE INTEGER NOT NULL, FILE_NAME TEXT, FILE_SIZE INTEGER NOT NULL, "
    "FILE_CHECKSUM BLOB, PROPERTIES BLOB, CREATED_UTC_MILLIS INTEGER NOT NULL, "
    "LAST_MODIFIED_UTC_MILLIS INTEGER NOT NULL, FOREIGN KEY (TEXT_MESSAGE_ID) REFERENCES TEXT_MESSAGE "
    "(TEXT_MESSAGE_ID), FOREIGN KEY (ROOM_ID) REFERENCES ROOM (ROOM_ID))";

// Binds the nine columns after the id, in table order.
void bindColumnsAfterId(SQLiteStatementWrapper* statement, const Attachment& attachment) {
  statement->bind(attachment.textMessageId());
  statement->bind(attachment.roomId());
  statement->bind(static_cast<int>(attachment.attachmentState().value()));
  statement->bind(attachment.fileName());
  statement->bind(attachment.fileSize());
  statement->bind(attachment.fileChecksum());
  statement->bind(attachment.properties().toByteArray());
  statement->bind(attachment.createdUtcMillis());
  statement->bind(attachment.lastModifiedUtcMillis());
}

}  // namespace

AttachmentDaoImpl::AttachmentDaoImpl(DaoImplNeeds* daoImplNeeds) : m_daoImplNeeds(daoImplNeeds) {
  m_daoImplNeeds->execSqlQuery(QByteArray(kCreateAttachmentTable));
  m_daoImplNeeds->createIndexesIfNotExists(QStringLiteral("ATTACHMENT"),
                                           {QStringLiteral("TEXT_MESSAGE_ID"), QStringLiteral("ROOM_ID")});
}

AttachmentDaoImpl::~AttachmentDaoImpl() = default;

Attachment AttachmentDaoImpl::fromRow(SQLiteStatementWrapper* statement) {
  const qint64 attachmentId = statement->nextInt64();
  const qint64 textMessageId = statement->nextInt64();
  const qint64 roomId = statement->nextInt64();
  const AttachmentState attachmentState = AttachmentState::fromInt(statement->nextInt32());
  const QString fileName = statement->nextString();
  const qint64 fileSize = statement->nextInt64();
  const QByteArray fileChecksum = statement->nextByteArray();
  const AttachmentProperties properties = AttachmentProperties::fromByteArray(statement->nextByteArray());
  const qint64 createdUtcMillis = statement->nextInt64();
  const qint64 lastModifiedUtcMillis = statement->nextInt64();
  return Attachment(attachmentId, textMessageId, roomId, attachmentState, fileName, fileSize, fileChecksum,
                    properties, createdUtcMillis, lastModifiedUtcMillis);
}

AttachmentSet AttachmentDaoImpl::allAttachments(SQLiteStatementWrapper* statement) {
  AttachmentSet attachments;
  while (statement->nextRow())
    attachments.insert(fromRow(statement));
  return attachments;
}

EntityIdToLastModifiedMap AttachmentDaoImpl::idToLastModifiedMap(SQLiteStatementWrapper* statement) {
  EntityIdToLastModifiedMap map;
  while (statement->nextRow()) {
    const qint64 attachmentId = statement->nextInt64();
    map.insert(attachmentId, statement->nextInt64());
  }
  return map;
}

qint64 AttachmentDaoImpl::nextAttachmentId() {
  return m_daoImplNeeds->entityIdCounter()->nextEntityId(EntityType::Attachment);
}

void AttachmentDaoImpl::insertAttachment(const Attachment& attachment) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "INSERT INTO ATTACHMENT (ATTACHMENT_ID, TEXT_MESSAGE_ID, ROOM_ID, ATTACHMENT_STATE, FILE_NAME, FILE_SIZE, "
      "FILE_CHECKSUM, PROPERTIES, CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  statement.bind(attachment.attachmentId());
  bindColumnsAfterId(&statement, attachment);
  statement.exec();
}

void AttachmentDaoImpl::updateAttachment(const Attachment& attachment) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "UPDATE ATTACHMENT SET TEXT_MESSAGE_ID = ?, ROOM_ID = ?, ATTACHMENT_STATE = ?, FILE_NAME = ?, FILE_SIZE = ?, "
      "FILE_CHECKSUM = ?, PROPERTIES = ?, CREATED_UTC_MILLIS = ?, LAST_MODIFIED_UTC_MILLIS = ? WHERE ATTACHMENT_ID = ?"));
  bindColumnsAfterId(&statement, attachment);
  statement.bind(attachment.attachmentId());
  statement.exec();
}

void AttachmentDaoImpl::deleteAttachmentByAttachmentId(qint64 attachmentId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("DELETE FROM ATTACHMENT WHERE ATTACHMENT_ID = ?"));
  statement.bind(attachmentId);
  statement.exec();
}

void AttachmentDaoImpl::deleteAttachmentsByRoomId(qint64 roomId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("DELETE FROM ATTACHMENT WHERE ROOM_ID = ?"));
  statement.bind(roomId);
  statement.exec();
}

Attachment AttachmentDaoImpl::findAttachmentByAttachmentId(qint64 attachmentId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("SELECT * FROM ATTACHMENT WHERE ATTACHMENT_ID = ?"));
  statement.bind(attachmentId);
  if (!statement.nextRow())
    return Attachment();
  return fromRow(&statement);
}

AttachmentSet AttachmentDaoImpl::selectAttachmentsByTextMessageId(qint64 textMessageId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM ATTACHMENT WHERE TEXT_MESSAGE_ID = ? ORDER BY ATTACHMENT_ID ASC"));
  statement.bind(textMessageId);
  return allAttachments(&statement);
}

AttachmentSet AttachmentDaoImpl::selectAttachmentsByTextMessageIds(const FlatSet<qint64>& textMessageIds) {
  if (textMessageIds.isEmpty())
    return AttachmentSet();
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM ATTACHMENT WHERE TEXT_MESSAGE_ID IN (SELECT value FROM json_each(?)) ORDER BY ATTACHMENT_ID ASC"));
  statement.bind(jsonArrayOfIds(textMessageIds));
  return allAttachments(&statement);
}

AttachmentSet AttachmentDaoImpl::selectAttachmentsByAttachmentIds(const FlatSet<qint64>& attachmentIds) {
  if (attachmentIds.isEmpty())
    return AttachmentSet();
  // The ids travel as one bound JSON array, never as SQL text.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM ATTACHMENT WHERE ATTACHMENT_ID IN (SELECT value FROM json_each(?)) ORDER BY ATTACHMENT_ID ASC"));
  statement.bind(jsonArrayOfIds(attachmentIds));
  return allAttachments(&statement);
}

EntityIdToLastModifiedMap AttachmentDaoImpl::attachmentIdToLastModifiedMap(qint64 roomId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT ATTACHMENT_ID, LAST_MODIFIED_UTC_MILLIS FROM ATTACHMENT WHERE ROOM_ID = ? "));
  statement.bind(roomId);
  return idToLastModifiedMap(&statement);
}

EntityIdToLastModifiedMap AttachmentDaoImpl::attachmentIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT ATTACHMENT_ID, LAST_MODIFIED_UTC_MILLIS FROM ATTACHMENT WHERE ROOM_ID = ? AND ? <= ATTACHMENT_ID "
      "AND ATTACHMENT_ID <= ?"));
  statement.bind(roomId);
  statement.bind(range.minEntityId());
  statement.bind(range.maxEntityId());
  return idToLastModifiedMap(&statement);
}

EntityIdToLastModifiedMap AttachmentDaoImpl::attachmentIdToLastModifiedMapAfter(qint64 roomId, qint64 afterAttachmentId,
                                                                              int limit) {
  // The room's index holds the ids beside the room: the share begins where the last one ended,
  // without walking what came before it.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT ATTACHMENT_ID, LAST_MODIFIED_UTC_MILLIS FROM ATTACHMENT WHERE ROOM_ID = ? AND ATTACHMENT_ID > ? "
      "ORDER BY ATTACHMENT_ID ASC LIMIT ?"));
  statement.bind(roomId);
  statement.bind(afterAttachmentId);
  statement.bind(limit);
  return idToLastModifiedMap(&statement);
}

FlatSet<qint64> AttachmentDaoImpl::attachmentIdsByUserId(qint64 userId) {
  // An attachment belongs to the author of its message.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT ATTACHMENT_ID FROM ATTACHMENT WHERE TEXT_MESSAGE_ID IN(SELECT TEXT_MESSAGE_ID FROM TEXT_MESSAGE "
      "WHERE USER_ID = ?) ORDER BY ATTACHMENT_ID ASC"));
  statement.bind(userId);
  FlatSet<qint64> ids;
  while (statement.nextRow())
    ids.insert(statement.nextInt64());
  return ids;
}

void AttachmentDaoImpl::deleteAttachmentsByTextMessageId(qint64 textMessageId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("DELETE FROM ATTACHMENT WHERE TEXT_MESSAGE_ID = ?"));
  statement.bind(textMessageId);
  statement.exec();
}

void AttachmentDaoImpl::deleteAttachmentsByUserId(qint64 userId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "DELETE FROM ATTACHMENT WHERE TEXT_MESSAGE_ID IN(SELECT TEXT_MESSAGE_ID FROM TEXT_MESSAGE WHERE USER_ID = ?)"));
  statement.bind(userId);
  statement.exec();
}

QByteArray AttachmentDaoImpl::attachmentSummaryChecksum(qint64 roomId, int attachmentsPerPage) {
  // The server hashes the same pages; both sides must agree byte for byte.
  return paginateAttachmentsByRoomId(roomId, attachmentsPerPage).calculateChecksum();
}

EntityPageList AttachmentDaoImpl::paginateAttachmentsByRoomId(qint64 roomId, int attachmentsPerPage) {
  return attachmentIdToLastModifiedMap(roomId).paginate(static_cast<qint64>(attachmentsPerPage));
}

qint64 AttachmentDaoImpl::attachmentCount() {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("SELECT COUNT (*) FROM ATTACHMENT"));
  if (!statement.nextRow())
    return 0;
  return statement.nextInt64();
}

}  // namespace storage_impl
