#pragma once
// The pages of one id-to-last-modified map for one page size, kept in step with the map's writes
// instead of being cut again from the whole map on every read. Synchronisation reads a room's pages
// and summary after every batch it stores; cutting the whole room each time made a first
// synchronisation cost the square of its messages.
//
// The keeper remembers which of its pages still match the map. A new or removed id shifts every
// later page boundary, so it marks the pages from the one it lands in onwards; a new time for an id
// that stays changes only that id's page. A read cuts only what is marked: a batch added at the end
// of a large room costs its own pages, not the room's.
#include <QList>
#include <QSet>
#include <QtGlobal>

#include "model_types/EntityPage.h"

class EntityIdToLastModifiedMap;
class EntityPageList;

namespace storage_cache_impl {

class EntityPageListKeeper {
 public:
  // A page size below 1 cuts one page per entry, as EntityIdToLastModifiedMap::paginate does.
  explicit EntityPageListKeeper(qint64 pageSize);

  // Tell the keeper after each write of the map it reads from, or it answers stale pages.
  void onEntityAddedOrRemoved(qint64 entityId);
  void onLastModifiedChanged(qint64 entityId);

  // Equal to map.paginate(pageSize), where map is the map whose writes were reported.
  EntityPageList pages(const EntityIdToLastModifiedMap& map);

  // Pages known to match the map; the rest are cut on the next read. For tests.
  qsizetype validPageCount() const { return m_validPageCount; }

 private:
  // The first page of the valid prefix whose last id is not below the id: the page the id lies in,
  // or would be inserted into. m_validPageCount when the id lies beyond the prefix.
  qsizetype pageIndexOf(qint64 entityId) const;

  qint64 m_pageSize;
  // m_pages[0, m_validPageCount) hold the map's first pages, but for the stale ones whose
  // boundaries still hold and whose checksums need computing again. The map's last page is never
  // among them.
  QList<EntityPage> m_pages;
  qsizetype m_validPageCount = 0;
  QSet<qsizetype> m_stalePageIndexes;
};

}  // namespace storage_cache_impl
