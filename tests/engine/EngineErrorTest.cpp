#include <gtest/gtest.h>

#include "engine/EngineError.h"

#include <QList>
#include <QString>

TEST(EngineErrorTest, EachTextIsItsPrefixTheIdAndAFullStop) {
  const QList<QPair<QString, QString>> cases = {
      {EngineError::msgUserNotFoundByUserId(42), "User not found by userId=42."},
      {EngineError::msgUserNotFoundByUserId(-1), "User not found by userId=-1."},
      {EngineError::msgRoomNotFoundByRoomId(7), "Room not found by roomId=7."},
      {EngineError::msgAttachmentNotFoundByAttachmentId(8), "Attachment not found by attachmentId=8."},
      {EngineError::msgTextMessageNotFoundByTextMessageId(9), "TextMessage not found by textMessageId=9."},
      {EngineError::msgTopLevelTextMessageExpectedByTextMessageId(10),
       "Top level TextMessage expected by textMessageId=10."},
      {EngineError::msgTextMessageAlreadyExistsWithTextMessageId(11),
       "TextMessage already exists with textMessageId=11."},
      {EngineError::msgAttachmentUploadTaskNotFoundByAttachmentId(12),
       "AttachmentUploadTask not found by attachmentId=12."},
      {EngineError::msgAttachmentDownloadTaskNotFoundByAttachmentId(13),
       "AttachmentDownloadTask not found by attachmentId=13."},
      {EngineError::msgUserToRoomRelationNotFound(3, 9), "UserToRoomRelation not found by userId=3 and roomId=9."},
      {EngineError::msgUserToRoomRelationNotFound(-3, 9223372036854775807LL),
       "UserToRoomRelation not found by userId=-3 and roomId=9223372036854775807."},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(text, expected);
}
