/*
 * Keeps messages in a list sorted by message id without duplicates, and answers lookups by id or
 * room. The shared set algorithms do the sorting, inserting and finding, with textMessageId as the
 * key. They depend on the sorted list, so new ways to fill it must go through them too.
 */
#include "model_types/TextMessageSet.h"

#include <QStringList>

#include "model_types/EntitySetAlgorithms.h"
#include "model_types/RecordText.h"

namespace {
using TextMessageSetAlgorithms = EntitySetAlgorithms<TextMessage, qint64, &TextMessage::textMessageId>;
}  // namespace

TextMessageSet::TextMessageSet(const QList<TextMessage>& textMessages) : m_textMessages(textMessages) {
  TextMessageSetAlgorithms::sortByPrimaryKeyAndRemoveDuplicates(&m_textMessages);
}

// One message is already sorted and unique, so the algorithms are not needed.
TextMessageSet::TextMessageSet(const TextMessage& textMessage) : m_textMessages({textMessage}) {}

void TextMessageSet::insert(const TextMessage& textMessage) {
  TextMessageSetAlgorithms::sortedInsert(&m_textMessages, textMessage);
}

TextMessageSet TextMessageSet::mid(qsizetype position, qsizetype length) const {
  // The slice passes through the list constructor, which sorts it again although a part of a
  // sorted list is in order.
  return TextMessageSet(m_textMessages.mid(position, length));
}

TextMessage TextMessageSet::findByTextMessageId(qint64 textMessageId) const {
  return TextMessageSetAlgorithms::findByPrimaryKey(m_textMessages, textMessageId);
}

bool TextMessageSet::containsByTextMessageId(qint64 textMessageId) const {
  // Relies on a failed search giving a null message; a stored message that is itself null would
  // count as absent.
  return !findByTextMessageId(textMessageId).isNull();
}

FlatSet<qint64> TextMessageSet::textMessageIds() const {
  FlatSet<qint64> ids;
  for (const TextMessage& textMessage : m_textMessages)
    ids.insert(textMessage.textMessageId());  // ascending already: every insert appends
  return ids;
}

bool TextMessageSet::containsTextMessagesFromRoom(qint64 roomId) const {
  // The list is ordered by id, not by room, so this scans until the first match; an empty set
  // gives false.
  for (const TextMessage& textMessage : m_textMessages) {
    if (textMessage.roomId() == roomId)
      return true;
  }
  return false;
}

QString TextMessageSet::toString() const {
  QStringList items;
  items.reserve(m_textMessages.size());
  for (const TextMessage& textMessage : m_textMessages)
    items.append(textMessage.toString());
  return RecordText::label(Q_FUNC_INFO) + QLatin1Char('[') + items.join(QLatin1String(", ")) + QLatin1Char(']');
}
