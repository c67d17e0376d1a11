#pragma once
// The byte form of a text message inside protocol messages (the created and updated events, the
// synchronisation responses), and of a set of them.
#include <QByteArray>

class TextMessage;
class TextMessageSet;

namespace protocol_impl {

class TextMessageSerializer {
 public:
  TextMessageSerializer() = delete;

  // An argument list of the ten fields (the null flag is not among them); the null message is
  // the empty byte array, and any other record reads back as a message that is not null.
  static QByteArray toByteArray(const TextMessage& textMessage);
  // One ByteArray element per message, in the set's order, for the longest run of leading
  // messages whose whole form stays within maxSerializedSize bytes; the first message that does
  // not fit ends the run. *serializedCount, when given, receives the number written.
  static QByteArray toByteArray(TextMessageSet textMessages, int maxSerializedSize, int* serializedCount);

  // Empty bytes give the null message. On false, after a critical log of the reader's error text,
  // *textMessage keeps its value. Unknown type or markup numbers and unreadable properties are
  // no errors (the value classes' fallbacks apply); elements after the tenth are ignored.
  static bool fromByteArray(const QByteArray& bytes, TextMessage* textMessage);
  // Read whole or not at all; the result is ordered by id with one message per id.
  static bool fromByteArray(const QByteArray& bytes, TextMessageSet* textMessages);

  // Keeps the leading messages that toByteArray() with the same limit would write.
  static void cropByMaxSerializedSize(int maxSerializedSize, TextMessageSet* textMessages);
};

}  // namespace protocol_impl
