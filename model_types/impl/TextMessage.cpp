/*
 * Holds one chat message with its keys, kind, markup, text, properties and two times in UTC
 * milliseconds. Besides full equality it offers a narrower comparison by keys, and makeUnread
 * resets the read marks that live inside the properties. The value constructor yields a non-null
 * message, the default constructor a null one.
 */
#include "model_types/TextMessage.h"

#include <QDateTime>

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

// The null message has zero for all ids and times. m_text and m_properties are not listed and so
// start from their own default constructors.
TextMessage::TextMessage()
    : m_isNull(true),
      m_textMessageId(0),
      m_userId(0),
      m_roomId(0),
      m_parentTextMessageId(0),
      m_textMessageType(TextMessageType::Regular),
      m_textMarkupType(TextMarkupType::TextPlain),
      m_createdUtcMillis(0),
      m_lastModifiedUtcMillis(0) {}

TextMessage::TextMessage(qint64 textMessageId, qint64 userId, qint64 roomId, qint64 parentTextMessageId,
                         const TextMessageType& textMessageType, const TextMarkupType& textMarkupType,
                         const QString& text, const TextMessageProperties& properties, qint64 createdUtcMillis,
                         qint64 lastModifiedUtcMillis)
    : m_isNull(false),
      m_textMessageId(textMessageId),
      m_userId(userId),
      m_roomId(roomId),
      m_parentTextMessageId(parentTextMessageId),
      m_textMessageType(textMessageType),
      m_textMarkupType(textMarkupType),
      m_text(text),
      m_properties(properties),
      m_createdUtcMillis(createdUtcMillis),
      m_lastModifiedUtcMillis(lastModifiedUtcMillis) {}

void TextMessage::makeUnread(qint64 userId) {
  // The clock is read once and passed on, so the modification time and the read mark get the very
  // same value.
  makeUnread(userId, QDateTime::currentMSecsSinceEpoch());
}

void TextMessage::makeUnread(qint64 userId, qint64 nowUtcMillis) {
  m_lastModifiedUtcMillis = nowUtcMillis;
  // Bound by reference so that the changes land in m_properties; a copy would leave the message as
  // it was.
  TextMessageReadTimestamps& readTimestamps = m_properties.mutableTextMessageReadTimestamps();
  // Clearing must come before the insert, or the new mark would be lost too. With marks for users
  // 3, 5 and 9, makeUnread(5, 1000) leaves the single mark 5:1000: the message is unread for
  // everyone but user 5.
  readTimestamps.clear();
  readTimestamps.insert(userId, nowUtcMillis);
}

QString TextMessage::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_parentTextMessageId"), m_parentTextMessageId);
  // Kinds are printed by name; a value without a name is logged by name() and shows up as its
  // number.
  helper.append(QStringLiteral("m_textMessageType.name()"), m_textMessageType.name());
  helper.append(QStringLiteral("m_textMarkupType.name()"), m_textMarkupType.name());
  helper.append(QStringLiteral("m_text"), m_text);
  helper.append(QStringLiteral("m_properties.toString()"), m_properties.toString());
  helper.append(QStringLiteral("m_createdUtcMillis"), m_createdUtcMillis);
  helper.append(QStringLiteral("m_lastModifiedUtcMillis"), m_lastModifiedUtcMillis);
  return helper.toString();
}

bool TextMessage::operator==(const TextMessage& other) const {
  return m_isNull == other.m_isNull && m_textMessageId == other.m_textMessageId && m_userId == other.m_userId &&
         m_roomId == other.m_roomId && m_parentTextMessageId == other.m_parentTextMessageId &&
         m_textMessageType == other.m_textMessageType && m_textMarkupType == other.m_textMarkupType &&
         m_text == other.m_text && m_properties == other.m_properties &&
         m_createdUtcMillis == other.m_createdUtcMillis && m_lastModifiedUtcMillis == other.m_lastModifiedUtcMillis;
}

bool TextMessage::isEqualByDatabaseKeysAndParent(const TextMessage& a, const TextMessage& b) {
  // Text, properties, times and m_isNull are ignored, so a message and its edited copy match here
  // while operator== tells them apart. Moving it under another parent breaks the match.
  return a.m_textMessageId == b.m_textMessageId && a.m_userId == b.m_userId && a.m_roomId == b.m_roomId &&
         a.m_parentTextMessageId == b.m_parentTextMessageId;
}
