/*
 * Converts text messages to bytes and back, singly or as a set. A single message is an argument
 * list of its fields, and a set is a list whose elements are such records, so the set methods
 * build on the single ones. A size limit can cut a set short, either while it is written or
 * beforehand by cropping the set itself. Both ways keep a run of leading messages and stop at the
 * first that does not fit.
 */
#include "protocol/impl/TextMessageSerializer.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "protocol/impl/RecordListForm.h"

#include <QDebug>

namespace protocol_impl {

namespace {

// The number of leading messages whose set form fits in maxSerializedSize bytes.
int countFitting(const TextMessageSet& textMessages, int maxSerializedSize) {
  // Each element costs its type byte and 32-bit length on top of the record.
  constexpr qint64 kElementOverhead = 5;
  // A 64-bit sum cannot overflow when the limit is close to the largest int.
  qint64 size = 0;
  int count = 0;
  for (const TextMessage& textMessage : textMessages) {
    size += kElementOverhead + TextMessageSerializer::toByteArray(textMessage).size();
    // With records of 95 and 195 bytes and a limit of 250, the sum goes from 100 to 300, so one
    // message fits. Later messages are not tried even if they are smaller, because the result must
    // be a leading run.
    if (size > maxSerializedSize) {
      break;
    }
    ++count;
  }
  return count;
}

}  // namespace

QByteArray TextMessageSerializer::toByteArray(const TextMessage& textMessage) {
  if (textMessage.isNull()) {
    return QByteArray();
  }
  ArgList args;
  // fromByteArray() reads these fields by position, so their order and integer widths are part of
  // the byte format. A change here needs the same change there.
  args.appendInt64(textMessage.textMessageId());
  args.appendInt64(textMessage.userId());
  args.appendInt64(textMessage.roomId());
  args.appendInt64(textMessage.parentTextMessageId());
  args.appendInt16(textMessage.textMessageType().value());
  args.appendInt8(textMessage.textMarkupType().value());
  args.appendString(textMessage.text());
  args.appendByteArray(textMessage.properties().toByteArray());
  args.appendInt64(textMessage.createdUtcMillis());
  args.appendInt64(textMessage.lastModifiedUtcMillis());
  return args.data();
}

QByteArray TextMessageSerializer::toByteArray(TextMessageSet textMessages, int maxSerializedSize,
                                              int* serializedCount) {
  ArgList args;
  int count = 0;
  for (const TextMessage& textMessage : textMessages) {
    args.appendByteArray(toByteArray(textMessage));
    // The whole form so far is measured, so that the limit bounds exactly what is sent.
    if (args.data().size() > maxSerializedSize) {
      // The message was appended before measuring, so it has to be taken out again. If the first
      // message is already too large, the list ends up empty and the count is 0.
      args.removeLast();
      break;
    }
    ++count;
  }
  if (serializedCount != nullptr) {
    *serializedCount = count;
  }
  return args.data();
}

bool TextMessageSerializer::fromByteArray(const QByteArray& bytes, TextMessage* textMessage) {
  // This mirrors toByteArray(), which writes the null message as no bytes; without this branch the
  // reader would be given nothing to parse.
  if (bytes.isEmpty()) {
    *textMessage = TextMessage();
    return true;
  }
  ArgReader reader(bytes);
  const qint64 textMessageId = reader.nextInt64();
  const qint64 userId = reader.nextInt64();
  const qint64 roomId = reader.nextInt64();
  const qint64 parentTextMessageId = reader.nextInt64();
  const short typeValue = reader.nextInt16();
  const signed char markupValue = reader.nextInt8();
  const QString text = reader.nextString();
  const QByteArray propertiesBytes = reader.nextByteArray();
  const qint64 createdUtcMillis = reader.nextInt64();
  const qint64 lastModifiedUtcMillis = reader.nextInt64();
  if (reader.hasError()) {
    // Bytes that are no list fail at the first read with the parser's own text.
    qCritical().noquote() << reader.errorText();
    return false;
  }
  *textMessage = TextMessage(textMessageId, userId, roomId, parentTextMessageId, TextMessageType::fromInt(typeValue),
                             TextMarkupType::fromInt(markupValue), text,
                             TextMessageProperties::fromByteArray(propertiesBytes), createdUtcMillis,
                             lastModifiedUtcMillis);
  return true;
}

bool TextMessageSerializer::fromByteArray(const QByteArray& bytes, TextMessageSet* textMessages) {
  QList<TextMessage> list;
  // Records are collected in a local list first, so a bad record leaves *textMessages untouched.
  // The lambda's parameter types pick the single-message overload of fromByteArray().
  if (!recordListFromByteArray<TextMessage>(bytes, &list, [](const QByteArray& recordBytes, TextMessage* message) {
        return fromByteArray(recordBytes, message);
      })) {
    return false;
  }
  *textMessages = TextMessageSet(list);
  return true;
}

void TextMessageSerializer::cropByMaxSerializedSize(int maxSerializedSize, TextMessageSet* textMessages) {
  // The count comes from summed record sizes, not from building the list. It agrees with
  // toByteArray() only while kElementOverhead matches what ArgList adds per element.
  const int count = countFitting(*textMessages, maxSerializedSize);
  if (count < textMessages->size()) {
    *textMessages = textMessages->mid(0, count);
  }
}

}  // namespace protocol_impl
