#pragma once
// New ids for entities created on this client, one counter per kind in the table ID_COUNTER.
#include <QtGlobal>

class EntityType;

namespace storage_impl {

class PreparedStatementPool;

class EntityIdCounterDaoImpl {
 public:
  // Creates ID_COUNTER when missing; throws.
  explicit EntityIdCounterDaoImpl(PreparedStatementPool* pool);

  // 1, 2, 3 ... per kind.
  qint64 nextEntityId(const EntityType& entityType);

 private:
  PreparedStatementPool* m_pool;
};

}  // namespace storage_impl
