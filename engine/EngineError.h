#pragma once
// The texts that report a failed lookup of the local data, so that a missing entity is reported in
// the same words wherever it is looked up.
#include <QString>
#include <QtGlobal>

class EngineError {
 public:
  EngineError() = delete;

  static QString msgUserToRoomRelationNotFound(qint64 userId, qint64 roomId);
  static QString msgUserNotFoundByUserId(qint64 userId);
  static QString msgRoomNotFoundByRoomId(qint64 roomId);
  static QString msgAttachmentNotFoundByAttachmentId(qint64 attachmentId);
  static QString msgTextMessageNotFoundByTextMessageId(qint64 textMessageId);
  static QString msgTopLevelTextMessageExpectedByTextMessageId(qint64 textMessageId);
  static QString msgTextMessageAlreadyExistsWithTextMessageId(qint64 textMessageId);
  static QString msgAttachmentUploadTaskNotFoundByAttachmentId(qint64 attachmentId);
  static QString msgAttachmentDownloadTaskNotFoundByAttachmentId(qint64 attachmentId);
};
