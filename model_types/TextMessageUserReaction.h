#pragma once
// One user's emoji reaction to a text message.
#include <QString>
#include <QtGlobal>

class QDebug;

class TextMessageUserReaction {
 public:
  // The null reaction: null text, user id -1, time 0.
  TextMessageUserReaction();
  TextMessageUserReaction(const QString& emoticonUnicodeText, qint64 userId, qint64 reactionTimestampUtc);

  // The shared null reaction that look-ups return when they find nothing.
  static const TextMessageUserReaction& nullReaction();

  // The emoji as Unicode text, one or more code points.
  const QString& emoticonUnicodeText() const { return m_emoticonUnicodeText; }
  qint64 userId() const { return m_userId; }
  // UTC milliseconds since the epoch.
  qint64 reactionTimestampUtc() const { return m_reactionTimestampUtc; }

  // A null text (an empty one does not count) or a negative user id.
  bool isNull() const { return m_emoticonUnicodeText.isNull() || m_userId < 0; }

  // The emoji is written code point by code point ("U0001f44d"), so that the log shows what was
  // stored whatever the log's font can draw.
  QString toString() const;

  // Two null reactions are equal whatever their fields.
  bool operator==(const TextMessageUserReaction& other) const;
  bool operator!=(const TextMessageUserReaction& other) const { return !(*this == other); }

 private:
  QString m_emoticonUnicodeText;
  qint64 m_userId;
  qint64 m_reactionTimestampUtc;
};

QDebug operator<<(QDebug debug, const TextMessageUserReaction& reaction);
