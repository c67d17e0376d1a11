#include "model_types/TextMessageUserReaction.h"

#include <QDebug>

TextMessageUserReaction::TextMessageUserReaction() : m_userId(-1), m_reactionTimestampUtc(0) {}

TextMessageUserReaction::TextMessageUserReaction(const QString& emoticonUnicodeText, qint64 userId,
                                                 qint64 reactionTimestampUtc)
    : m_emoticonUnicodeText(emoticonUnicodeText), m_userId(userId), m_reactionTimestampUtc(reactionTimestampUtc) {}

const TextMessageUserReaction& TextMessageUserReaction::nullReaction() {
  static const TextMessageUserReaction null;
  return null;
}

QString TextMessageUserReaction::toString() const {
  QString text = QStringLiteral("TextMessageReaction[");
  if (isNull())
    return text + QLatin1String("Null]");
  text += QLatin1String("emoticonUnicodeText=\"");
  for (const char32_t codePoint : m_emoticonUnicodeText.toUcs4())
    text += QStringLiteral("U%1").arg(uint(codePoint), 8, 16, QLatin1Char('0'));
  text += QLatin1String("\", userId=") + QString::number(m_userId) + QLatin1String(", m_reactionTimestampUtc=") +
          QString::number(m_reactionTimestampUtc) + QLatin1Char(']');
  return text;
}

bool TextMessageUserReaction::operator==(const TextMessageUserReaction& other) const {
  if (isNull() || other.isNull())
    return isNull() && other.isNull();
  return m_emoticonUnicodeText == other.m_emoticonUnicodeText && m_userId == other.m_userId &&
         m_reactionTimestampUtc == other.m_reactionTimestampUtc;
}

QDebug operator<<(QDebug debug, const TextMessageUserReaction& reaction) {
  QDebugStateSaver saver(debug);
  debug.noquote() << reaction.toString();
  return debug;
}
