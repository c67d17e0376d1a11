#pragma once
// Text messages ordered by id ascending, one message per id. Copies share the list until one of
// them changes.
#include <QList>
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "model_types/TextMessage.h"

class TextMessageSet {
 public:
  TextMessageSet() = default;
  // Sorts by id; of messages with the same id one survives, which one is undefined.
  explicit TextMessageSet(const QList<TextMessage>& textMessages);
  // Exactly that message, even a null one.
  explicit TextMessageSet(const TextMessage& textMessage);

  // A message with the same id is replaced as a whole; a new highest id is appended without search.
  void insert(const TextMessage& textMessage);
  // Room for that many messages, so that inserting up to them in ascending order copies none.
  void reserve(qsizetype size) { m_textMessages.reserve(size); }

  // Up to length messages from position on, clipped to the set as QList::mid clips (a negative
  // length reaches to the end).
  TextMessageSet mid(qsizetype position, qsizetype length = -1) const;

  // A copy of the message with the id, or the null message.
  TextMessage findByTextMessageId(qint64 textMessageId) const;
  // False for a held message that is null.
  bool containsByTextMessageId(qint64 textMessageId) const;
  FlatSet<qint64> textMessageIds() const;
  bool containsTextMessagesFromRoom(qint64 roomId) const;

  const QList<TextMessage>& list() const { return m_textMessages; }
  qsizetype size() const { return m_textMessages.size(); }
  bool isEmpty() const { return m_textMessages.isEmpty(); }
  const TextMessage& at(qsizetype index) const { return m_textMessages.at(index); }
  QList<TextMessage>::const_iterator begin() const { return m_textMessages.cbegin(); }
  QList<TextMessage>::const_iterator end() const { return m_textMessages.cend(); }

  QString toString() const;

  bool operator==(const TextMessageSet& other) const { return m_textMessages == other.m_textMessages; }
  bool operator!=(const TextMessageSet& other) const { return !(m_textMessages == other.m_textMessages); }

 private:
  QList<TextMessage> m_textMessages;
};
