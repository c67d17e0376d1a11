#pragma once
// Who has read a text message and when: a user with an entry has read it, a room member without
// one has it unread.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

class TextMessageReadTimestamps {
 public:
  TextMessageReadTimestamps() = default;

  // Replaces an earlier entry of the user.
  void insert(qint64 userId, qint64 readUtcMillis) { m_readUtcMillisByUserId.insert(userId, readUtcMillis); }
  void remove(qint64 userId) { m_readUtcMillisByUserId.remove(userId); }
  void clear() { m_readUtcMillisByUserId.clear(); }

  bool contains(qint64 userId) const { return m_readUtcMillisByUserId.contains(userId); }
  qint64 countRead() const { return m_readUtcMillisByUserId.size(); }
  // Ascending.
  QList<qint64> userIds() const { return m_readUtcMillisByUserId.keys(); }
  // User id to read time (UTC milliseconds), ascending by user id.
  const QMap<qint64, qint64>& readUtcMillisByUserId() const { return m_readUtcMillisByUserId; }

  // One 16-byte record per entry (user id, read time; little-endian qint64 each), ascending by
  // user id, nothing else; empty for no entries.
  QByteArray toByteArray() const;
  // Silent: a trailing incomplete record is ignored, a later record of a user wins.
  static TextMessageReadTimestamps fromByteArray(QByteArrayView bytes);

  // "TextMessageReadTimestamps[2:100, 9:200]"
  QString toString() const;

  bool operator==(const TextMessageReadTimestamps& other) const {
    return m_readUtcMillisByUserId == other.m_readUtcMillisByUserId;
  }
  bool operator!=(const TextMessageReadTimestamps& other) const { return !(*this == other); }

 private:
  QMap<qint64, qint64> m_readUtcMillisByUserId;
};
