/*
 * Builds fixed records for the serializer and message tests out of the given ids and constants.
 * Nothing depends on the clock or on earlier calls, so the same arguments give equal records, and
 * a test can compare what it read with a freshly built sample.
 */
#include "RecordSamples.h"

#include "model_types/RoomProperties.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/UserProperties.h"
#include "model_types/UserToRoomRelationProperties.h"

namespace protocol_test {

TextMessage sampleTextMessage(qint64 textMessageId, qint64 roomId, const QString& text) {
  TextMessageProperties properties;
  properties.setPriority(TextMessagePriority::High);
  properties.setIssueAssignees({3, 9});
  properties.setRepliedToTextMessageId(textMessageId - 1);
  // The id is added to both times: message 42 gets 1700000000042 and 1700000005042. Samples with
  // different ids thus differ in their times too, and a swap of the two times shows up.
  return TextMessage(textMessageId, 2, roomId, 0, TextMessageType::Issue, TextMarkupType::TextMarkdown, text,
                     properties, 1700000000000LL + textMessageId, 1700000005000LL + textMessageId);
}

Room sampleRoom(qint64 roomId) {
  RoomProperties properties;
  properties.setAutoAddNewUsersToThisRoom(true);
  properties.setCanUserSelfAddToThisRoom(true);
  return Room(roomId, RoomType::Public, QStringLiteral("Room %1").arg(roomId), properties, 1600000000000LL + roomId,
              1600000001000LL + roomId);
}

User sampleUser(qint64 userId) {
  UserProperties properties;
  properties.setFirstName(QStringLiteral("Ann"));
  properties.setLastName(QStringLiteral("Lee"));
  properties.setIsUserForcedToChangeItsPassword(true);
  return User(userId, QStringLiteral("user%1").arg(userId), QString(), UserStatus::DeletionInProgress, true, properties,
              1500000000000LL + userId, 1500000002000LL + userId);
}

Attachment sampleAttachment(qint64 attachmentId, qint64 textMessageId) {
  // The file name has 10 characters but 12 bytes in UTF-8, so size checks have to count encoded
  // bytes. The 20 bytes of the array are part of the fixed 101 in the attachment size test.
  return Attachment(attachmentId, textMessageId, 7, AttachmentState::ReadyForDownloadFromServerToClient,
                    QStringLiteral("r\u00e9sum\u00e9.pdf"), 12345, QByteArray(20, '\x5a'), AttachmentProperties(true),
                    1400000000000LL + attachmentId, 1400000003000LL + attachmentId);
}

UserToRoomRelation sampleRelation(qint64 userId, qint64 roomId) {
  return UserToRoomRelation(userId, roomId, UserToRoomRelationProperties(true, false, true, false, RoomPermissions()));
}

}  // namespace protocol_test
