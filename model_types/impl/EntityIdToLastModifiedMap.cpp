#include "model_types/EntityIdToLastModifiedMap.h"

#include <QCryptographicHash>
#include <QList>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

// One entry as it is hashed: the id, then the time, each signed 64-bit little-endian.
void addEntry(QCryptographicHash* sha1, qint64 entityId, qint64 lastModifiedUtcMillis) {
  char bytes[16];
  qToLittleEndian<qint64>(entityId, bytes);
  qToLittleEndian<qint64>(lastModifiedUtcMillis, bytes + 8);
  sha1->addData(QByteArrayView(bytes, sizeof bytes));
}

}  // namespace

FlatSet<qint64> EntityIdToLastModifiedMap::entityIds() const {
  return FlatSet<qint64>(keys());
}

EntityIdToLastModifiedMap EntityIdToLastModifiedMap::submap(const EntityIdRange& range) const {
  EntityIdToLastModifiedMap result;
  if (range.minEntityId() > range.maxEntityId())
    return result;
  for (auto it = lowerBound(range.minEntityId()); it != cend() && it.key() <= range.maxEntityId(); ++it)
    result.insert(it.key(), it.value());
  return result;
}

EntityPageList EntityIdToLastModifiedMap::paginate(qint64 pageSize) const {
  return EntityPageList(paginateFrom(std::numeric_limits<qint64>::min(), pageSize));
}

QList<EntityPage> EntityIdToLastModifiedMap::paginateFrom(qint64 fromEntityId, qint64 pageSize,
                                                          qsizetype maxPageCount) const {
  QList<EntityPage> pages;
  auto it = lowerBound(fromEntityId);
  while (it != cend() && (maxPageCount < 0 || pages.size() < maxPageCount)) {
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    const qint64 firstId = it.key();
    qint64 lastId = firstId;
    qint64 count = 0;
    do {
      addEntry(&sha1, it.key(), it.value());
      lastId = it.key();
      ++count;
      ++it;
    } while (it != cend() && count < pageSize);
    pages.append(EntityPage(firstId, lastId, sha1.result()));
  }
  return pages;
}

FlatSet<qint64> EntityIdToLastModifiedMap::latestEntityIds(qint64 afterId, qint64 maxCount) const {
  if (maxCount < 0)
    maxCount = size();
  QList<qint64> taken;
  for (auto it = cend(); it != cbegin() && qint64(taken.size()) < maxCount;) {
    --it;
    if (it.key() <= afterId)
      break;
    taken.append(it.key());
  }
  std::reverse(taken.begin(), taken.end());
  return FlatSet<qint64>(taken);
}

QString EntityIdToLastModifiedMap::toString() const {
  QStringList items;
  items.reserve(size());
  for (auto it = cbegin(); it != cend(); ++it)
    items.append(QString::number(it.key()) + QLatin1Char(':') + QString::number(it.value()));
  return QLatin1String("EntityIdToLastModifiedMap[") + items.join(QLatin1String(", ")) +
         QLatin1Char(']');
}
