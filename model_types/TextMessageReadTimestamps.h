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
  void insert(qint64 userId, qint64 readUtcMillis);
  void remove(qint64 userId);
  void clear() { m_marks.clear(); }

  bool contains(qint64 userId) const;
  qint64 countRead() const { return m_marks.size(); }
  // Ascending.
  QList<qint64> userIds() const;
  // User id to read time (UTC milliseconds), ascending by user id.
  QMap<qint64, qint64> readUtcMillisByUserId() const;

  // One 16-byte record per entry (user id, read time; little-endian qint64 each), ascending by
  // user id, nothing else; empty for no entries.
  QByteArray toByteArray() const;
  // Silent: a trailing incomplete record is ignored, a later record of a user wins.
  static TextMessageReadTimestamps fromByteArray(QByteArrayView bytes);

  // "TextMessageReadTimestamps[2:100, 9:200]"
  QString toString() const;

  bool operator==(const TextMessageReadTimestamps& other) const { return m_marks == other.m_marks; }
  bool operator!=(const TextMessageReadTimestamps& other) const { return !(*this == other); }

 private:
  struct Mark {
    qint64 userId;
    qint64 readUtcMillis;
    bool operator==(const Mark&) const = default;
  };
  // The first mark of a user id at least userId.
  QList<Mark>::const_iterator lowerBound(qint64 userId) const;

  // Ascending by user id, one per user. Every stored message carries its marks and few are changed
  // after they are read: a flat list is read, copied and freed without a node per reader.
  QList<Mark> m_marks;
};
