#pragma once
// One message posted in a room. Issues and meetings are text messages too: the type says which and
// the properties hold their fields. A message whose parent id is greater than 0 is a comment in the
// discussion opened on that parent; main-thread messages have the parent id 0.
#include <QString>
#include <QtGlobal>

#include "model_types/TextMarkupType.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageType.h"

class TextMessage {
 public:
  // The null message: no message.
  TextMessage();
  // Never null, whatever the id.
  TextMessage(qint64 textMessageId, qint64 userId, qint64 roomId, qint64 parentTextMessageId,
              const TextMessageType& textMessageType, const TextMarkupType& textMarkupType, const QString& text,
              const TextMessageProperties& properties, qint64 createdUtcMillis, qint64 lastModifiedUtcMillis);

  bool isNull() const { return m_isNull; }
  qint64 textMessageId() const { return m_textMessageId; }
  // The author.
  qint64 userId() const { return m_userId; }
  qint64 roomId() const { return m_roomId; }
  qint64 parentTextMessageId() const { return m_parentTextMessageId; }
  TextMessageType textMessageType() const { return m_textMessageType; }
  TextMarkupType textMarkupType() const { return m_textMarkupType; }
  const QString& text() const { return m_text; }
  const TextMessageProperties& properties() const { return m_properties; }
  // For changing the properties in place (read marks, reactions).
  TextMessageProperties& mutableProperties() { return m_properties; }
  qint64 createdUtcMillis() const { return m_createdUtcMillis; }
  // The last change to the message or its properties, new read marks included.
  qint64 lastModifiedUtcMillis() const { return m_lastModifiedUtcMillis; }

  // Each replaces its one field only: neither the last-modified time nor the null flag follows.
  void setTextMessageType(const TextMessageType& textMessageType) { m_textMessageType = textMessageType; }
  void setTextMarkupType(const TextMarkupType& textMarkupType) { m_textMarkupType = textMarkupType; }
  void setText(const QString& text) { m_text = text; }
  void setLastModifiedUtcMillis(qint64 utcMillis) { m_lastModifiedUtcMillis = utcMillis; }

  bool isComment() const { return isParentTextMessageIdDefined(m_parentTextMessageId); }
  static bool isParentTextMessageIdDefined(qint64 parentTextMessageId) { return parentTextMessageId > 0; }

  // Makes the message unread for everybody but the user: the read marks hold only the user, read
  // now, and the message counts as changed now.
  void makeUnread(qint64 userId);
  // The same with the current time given (UTC milliseconds since the epoch).
  void makeUnread(qint64 userId, qint64 nowUtcMillis);

  QString toString() const;

  bool operator==(const TextMessage& other) const;
  bool operator!=(const TextMessage& other) const { return !(*this == other); }

  // The same message in the database: id, author, room and parent equal; the rest is ignored.
  static bool isEqualByDatabaseKeysAndParent(const TextMessage& a, const TextMessage& b);

 private:
  bool m_isNull;
  qint64 m_textMessageId;
  qint64 m_userId;
  qint64 m_roomId;
  qint64 m_parentTextMessageId;
  TextMessageType m_textMessageType;
  TextMarkupType m_textMarkupType;
  QString m_text;
  TextMessageProperties m_properties;
  qint64 m_createdUtcMillis;
  qint64 m_lastModifiedUtcMillis;
};
