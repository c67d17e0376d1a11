/*
 * Records when each user read a message, as a list of marks sorted by user id with each user at
 * most once. Lookups and changes go through one binary search that relies on this order, so
 * whatever fills the list must keep it. The byte form is the marks in list order, and the decoder
 * restores the order if the bytes lack it.
 */
#include "model_types/TextMessageReadTimestamps.h"

#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace {
// 16 bytes: the user id, then the time, 8 bytes each.
constexpr qsizetype kRecordSize = 2 * sizeof(qint64);
}  // namespace

QList<TextMessageReadTimestamps::Mark>::const_iterator TextMessageReadTimestamps::lowerBound(qint64 userId) const {
  // Gives the first mark whose id is not below userId, or the end. With ids 3, 5 and 9, both 4 and
  // 5 lead to the mark of 5, so callers still have to compare the id.
  return std::lower_bound(m_marks.cbegin(), m_marks.cend(), userId,
                          [](const Mark& mark, qint64 id) { return mark.userId < id; });
}

void TextMessageReadTimestamps::insert(qint64 userId, qint64 readUtcMillis) {
  const auto at = lowerBound(userId);
  // The position is kept as an index because changing the list may detach or move its storage,
  // which would leave the iterator dangling.
  const qsizetype index = at - m_marks.cbegin();
  if (at != m_marks.cend() && at->userId == userId)
    m_marks[index].readUtcMillis = readUtcMillis;
  else
    m_marks.insert(index, Mark{userId, readUtcMillis});
}

void TextMessageReadTimestamps::remove(qint64 userId) {
  const auto at = lowerBound(userId);
  if (at != m_marks.cend() && at->userId == userId)
    m_marks.removeAt(at - m_marks.cbegin());
}

bool TextMessageReadTimestamps::contains(qint64 userId) const {
  const auto at = lowerBound(userId);
  return at != m_marks.cend() && at->userId == userId;
}

QList<qint64> TextMessageReadTimestamps::userIds() const {
  QList<qint64> ids;
  ids.reserve(m_marks.size());
  for (const Mark& mark : m_marks)
    ids.append(mark.userId);
  return ids;
}

QMap<qint64, qint64> TextMessageReadTimestamps::readUtcMillisByUserId() const {
  QMap<qint64, qint64> map;
  // Ids come ascending, so the end is always the right hint and no insert has to search the map.
  for (const Mark& mark : m_marks)
    map.insert(map.cend(), mark.userId, mark.readUtcMillis);
  return map;
}

QByteArray TextMessageReadTimestamps::toByteArray() const {
  // The bytes may start uninitialized since the loop fills all of them.
  QByteArray bytes(m_marks.size() * kRecordSize, Qt::Uninitialized);
  char* record = bytes.data();
  for (const Mark& mark : m_marks) {
    qToLittleEndian(mark.userId, record);
    qToLittleEndian(mark.readUtcMillis, record + sizeof(qint64));
    record += kRecordSize;
  }
  return bytes;
}

TextMessageReadTimestamps TextMessageReadTimestamps::fromByteArray(QByteArrayView bytes) {
  TextMessageReadTimestamps result;
  // The division drops an incomplete record at the end: 40 bytes give 2 records and the last 8
  // bytes are ignored.
  const qsizetype count = bytes.size() / kRecordSize;
  if (count == 0)
    return result;
  QList<Mark>& marks = result.m_marks;
  marks.resize(count);
  bool ascending = true;
  for (qsizetype i = 0; i < count; ++i) {
    const char* record = bytes.data() + i * kRecordSize;
    marks[i] = Mark{qFromLittleEndian<qint64>(record), qFromLittleEndian<qint64>(record + sizeof(qint64))};
    // The strict comparison also clears the flag for a repeated user, not just for a wrong order.
    ascending = ascending && (i == 0 || marks[i - 1].userId < marks[i].userId);
  }
  // Records as they are written come ascending, each user once. Any others are put in order, the
  // later record of a user winning, in n log n whatever the bytes.
  if (!ascending) {
    // The sort must be stable, so that marks of one user stay in the order of the bytes.
    std::stable_sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.userId < b.userId; });
    qsizetype kept = 0;
    for (qsizetype i = 0; i < count; ++i) {
      // Skips a mark while the next one has the same user. Input 5:10, 3:20, 5:30 sorts to 3:20,
      // 5:10, 5:30 and leaves 3:20, 5:30.
      if (i + 1 < count && marks[i + 1].userId == marks[i].userId)
        continue;
      // kept never passes i, so no mark is overwritten before it is read.
      marks[kept++] = marks[i];
    }
    marks.resize(kept);
  }
  return result;
}

QString TextMessageReadTimestamps::toString() const {
  QStringList entries;
  entries.reserve(m_marks.size());
  for (const Mark& mark : m_marks)
    entries.append(QString::number(mark.userId) + QLatin1Char(':') + QString::number(mark.readUtcMillis));
  return QLatin1String("TextMessageReadTimestamps[") + entries.join(QLatin1String(", ")) + QLatin1Char(']');
}
