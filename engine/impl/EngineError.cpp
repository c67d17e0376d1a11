/*
 * Builds the texts of engine errors in one place, so that the same failure reads the same wherever
 * it is logged. The functions only format: they neither log nor throw, and the caller decides what
 * to do with the string.
 */
#include "engine/EngineError.h"

namespace {
// The prefix must bring its own "=" and be Latin-1. For example, "User not found by userId=" with
// 42 gives "User not found by userId=42."
QString withId(const char* prefix, qint64 id) {
  return QLatin1String(prefix) + QString::number(id) + QLatin1Char('.');
}
}  // namespace

// Two ids do not fit withId(), so the text is joined here: 7 and 12 give "UserToRoomRelation not
// found by userId=7 and roomId=12."
QString EngineError::msgUserToRoomRelationNotFound(qint64 userId, qint64 roomId) {
  return QStringLiteral("UserToRoomRelation not found by userId=") + QString::number(userId) +
         QStringLiteral(" and roomId=") + QString::number(roomId) + QLatin1Char('.');
}
QString EngineError::msgUserNotFoundByUserId(qint64 userId) { return withId("User not found by userId=", userId); }
QString EngineError::msgRoomNotFoundByRoomId(qint64 roomId) { return withId("Room not found by roomId=", roomId); }
QString EngineError::msgAttachmentNotFoundByAttachmentId(qint64 attachmentId) {
  return withId("Attachment not found by attachmentId=", attachmentId);
}
QString EngineError::msgTextMessageNotFoundByTextMessageId(qint64 textMessageId) {
  return withId("TextMessage not found by textMessageId=", textMessageId);
}
QString EngineError::msgTopLevelTextMessageExpectedByTextMessageId(qint64 textMessageId) {
  return withId("Top level TextMessage expected by textMessageId=", textMessageId);
}
QString EngineError::msgTextMessageAlreadyExistsWithTextMessageId(qint64 textMessageId) {
  return withId("TextMessage already exists with textMessageId=", textMessageId);
}
QString EngineError::msgAttachmentUploadTaskNotFoundByAttachmentId(qint64 attachmentId) {
  return withId("AttachmentUploadTask not found by attachmentId=", attachmentId);
}
QString EngineError::msgAttachmentDownloadTaskNotFoundByAttachmentId(qint64 attachmentId) {
  return withId("AttachmentDownloadTask not found by attachmentId=", attachmentId);
}
