#pragma once
// The pages of an id-to-last-modified map, ascending and without overlap when cut by paginate().
// Client and server compare these to find the id ranges that differ.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "model_types/EntityPage.h"

class EntityPageList {
 public:
  EntityPageList() = default;
  EntityPageList(const QList<EntityPage>& pages);

  const QList<EntityPage>& pages() const { return m_pages; }
  qsizetype size() const { return m_pages.size(); }
  bool isEmpty() const { return m_pages.isEmpty(); }
  const EntityPage& at(qsizetype index) const { return m_pages.at(index); }
  QList<EntityPage>::const_iterator begin() const { return m_pages.cbegin(); }
  QList<EntityPage>::const_iterator end() const { return m_pages.cend(); }

  // SHA-1 (20 bytes) over the pages' checksums in list order, nothing between them; the page ids
  // are not hashed. The empty list gives the digest of zero bytes.
  QByteArray calculateChecksum() const;

  // "EntityPageList[{1-100:<hex>}, ...]"
  QString toString() const;

  bool operator==(const EntityPageList& other) const { return m_pages == other.m_pages; }
  bool operator!=(const EntityPageList& other) const { return !(m_pages == other.m_pages); }

 private:
  QList<EntityPage> m_pages;
};
