#include "storage/impl/EntityIdCounterDaoImpl.h"

#include "model_types/EntityType.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/PreparedStatementPool.h"

namespace storage_impl {

EntityIdCounterDaoImpl::EntityIdCounterDaoImpl(PreparedStatementPool* pool) : m_pool(pool) {
  m_pool->database()->exec(
      QStringLiteral("CREATE TABLE IF NOT EXISTS ID_COUNTER (ENTITY_TYPE INTEGER PRIMARY KEY, NEXT_ENTITY_ID INTEGER)"));
}

qint64 EntityIdCounterDaoImpl::nextEntityId(const EntityType& entityType) {
  const int type = entityType.value();
  qint64 nextId = 0;
  bool hasRow = false;
  {
    SQLiteStatementWrapper select(
        m_pool->preparedStatement("SELECT NEXT_ENTITY_ID FROM ID_COUNTER WHERE ENTITY_TYPE = ?"));
    select.bind(type);
    hasRow = select.nextRow();
    if (hasRow)
      nextId = select.nextInt64();
  }
  if (hasRow) {
    SQLiteStatementWrapper update(
        m_pool->preparedStatement("UPDATE ID_COUNTER SET NEXT_ENTITY_ID = ? WHERE ENTITY_TYPE = ?"));
    update.bind(static_cast<long long>(nextId + 1));
    update.bind(type);
    update.exec();
    return nextId;
  }
  SQLiteStatementWrapper insert(m_pool->preparedStatement("INSERT INTO ID_COUNTER VALUES (?, ?)"));
  insert.bind(type);
  insert.bind(2);
  insert.exec();
  return 1;
}

}  // namespace storage_impl
