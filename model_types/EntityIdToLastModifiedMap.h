#pragma once
// The summary of a set of synchronised entities: entity id -> last-modified time (UTC ms),
// ascending by id. Cut into pages with SHA-1 checksums, it lets client and server find the id
// ranges where their data differ without exchanging the data.
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <utility>

#include "core/prime/FlatSet.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityPageList.h"

class EntityIdToLastModifiedMap : public QMap<qint64, qint64> {
 public:
  EntityIdToLastModifiedMap() = default;
  EntityIdToLastModifiedMap(const QMap<qint64, qint64>& map) : QMap<qint64, qint64>(map) {}
  EntityIdToLastModifiedMap(std::initializer_list<std::pair<qint64, qint64>> entries)
      : QMap<qint64, qint64>(entries) {}

  FlatSet<qint64> entityIds() const;
  // The entries whose id lies in the range, both bounds included (the null flag is not looked
  // at, so the null range selects id 0).
  EntityIdToLastModifiedMap submap(const EntityIdRange& range) const;
  // Pages of pageSize consecutive entries (a page holds at least one entry, so a pageSize below
  // 1 gives one page per entry), each with the SHA-1 over its entries as 16 bytes apiece: the id
  // and the time, signed 64-bit little-endian. Client and server hash the same bytes.
  EntityPageList paginate(qint64 pageSize) const;
  // The pages paginate(pageSize) cuts from the first entry whose id is not below fromEntityId on,
  // as though the map began there; at most maxPageCount of them (all for a negative count). A
  // keeper of pages cuts again only the pages a write has touched.
  QList<EntityPage> paginateFrom(qint64 fromEntityId, qint64 pageSize, qsizetype maxPageCount = -1) const;
  // The highest ids greater than afterId, at most maxCount of them (all of them for a negative
  // maxCount), ascending.
  FlatSet<qint64> latestEntityIds(qint64 afterId, qint64 maxCount) const;

  // "EntityIdToLastModifiedMap[1:1000, 2:2000]"
  QString toString() const;
};
