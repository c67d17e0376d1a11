#pragma once
// Each server property once read, absent ones included, until the next write of any property.
#include <QHash>
#include <QString>

#include "model_types/ServerProperty.h"
#include "model_types/ServerPropertyType.h"
#include "storage/ServerPropertyDao.h"

namespace storage_cache_impl {

class ServerPropertyCache : public ServerPropertyDao {
 public:
  explicit ServerPropertyCache(ServerPropertyDao* serverPropertyDao);

  // Memory forgets every type, not only the written one: the next find reads the row as stored.
  void insertOrReplaceServerProperty(const ServerProperty& property) override;
  ServerProperty findServerPropertyByServerPropertyType(const ServerPropertyType& type) override;

  void clear() { m_hash.clear(); }
  QString toString() const;

 private:
  ServerPropertyDao* m_serverPropertyDao;
  QHash<ServerPropertyType, ServerProperty> m_hash;
};

}  // namespace storage_cache_impl
