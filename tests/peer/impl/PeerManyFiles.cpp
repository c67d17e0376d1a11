/*
 * Posts a text message and seeds the given number of small text attachments on it, announcing each
 * one to the room's members.
 */
#include "tests/peer/PeerManyFiles.h"

#include "model_types/Attachment.h"
#include "model_types/TextMessage.h"
#include "protocol/AttachmentCreatedEvent.h"
#include "tests/peer/ProtocolPeer.h"

namespace peer_many_files {

// The index counts from zero but the name from one, padded to four digits: index 0 gives
// file-0001.txt and index 11 gives file-0012.txt.
QString fileName(int index) { return QStringLiteral("file-%1.txt").arg(index + 1, 4, 10, QLatin1Char('0')); }

TextMessage postMessageWithFiles(ProtocolPeer& peer, qint64 authorUserId, qint64 roomId, const QString& text,
                                 int count) {
  const TextMessage message = peer.postTextMessage(authorUserId, roomId, text);
  if (message.isNull()) return message;
  // Read once, after the post, so every attachment event goes to the same set of members.
  const FlatSet<qint64> members = peer.store().memberIds(roomId);
  for (int i = 0; i < count; ++i) {
    const Attachment attachment = peer.seedAttachment(message.textMessageId(), fileName(i),
                                                      QByteArray("Line of file ") + QByteArray::number(i + 1) + '\n',
                                                      QByteArray(), authorUserId);
    for (const qint64 memberId : members) peer.sendToUser(memberId, AttachmentCreatedEvent(attachment));
  }
  return message;
}

}  // namespace peer_many_files
