#pragma once
// Records with every field away from its default, for the tests of the record serializers and of
// the room, text message and user messages.
#include "model_types/Attachment.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"

#include <QtGlobal>

namespace protocol_test {

TextMessage sampleTextMessage(qint64 textMessageId, qint64 roomId = 7,
                              const QString& text = QStringLiteral("Hello \u00e9"));
Room sampleRoom(qint64 roomId);
// Without a password hash: no user read from the wire has one.
User sampleUser(qint64 userId);
Attachment sampleAttachment(qint64 attachmentId, qint64 textMessageId = 40);
UserToRoomRelation sampleRelation(qint64 userId, qint64 roomId);

}  // namespace protocol_test
