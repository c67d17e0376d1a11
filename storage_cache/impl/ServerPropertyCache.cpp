/*
 * Answers finds from a hash filled on demand and empties that hash after each write that succeeds.
 * A write goes to the wrapped data-access object first, so one that throws leaves the held
 * properties as they were.
 */
#include "storage_cache/impl/ServerPropertyCache.h"

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"

namespace storage_cache_impl {

ServerPropertyCache::ServerPropertyCache(ServerPropertyDao* serverPropertyDao)
    : m_serverPropertyDao(serverPropertyDao) {}

void ServerPropertyCache::insertOrReplaceServerProperty(const ServerProperty& property) {
  m_serverPropertyDao->insertOrReplaceServerProperty(property);
  m_hash.clear();
}

ServerProperty ServerPropertyCache::findServerPropertyByServerPropertyType(const ServerPropertyType& type) {
  const auto held = m_hash.constFind(type);
  if (held != m_hash.cend())
    return held.value();
  // Held only after the read returned, so a find that throws is tried again in the database the
  // next time.
  const ServerProperty property = m_serverPropertyDao->findServerPropertyByServerPropertyType(type);
  m_hash.insert(type, property);
  return property;
}

QString ServerPropertyCache::toString() const {
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO));
  helper.append("m_hash.size()", qint64(m_hash.size()));
  return helper.toString();
}

}  // namespace storage_cache_impl
