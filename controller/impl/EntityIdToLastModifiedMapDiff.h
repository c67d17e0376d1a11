#pragma once
// Over one id range: the ids only the client has (to delete) and the ids only the server has or
// whose last-modified times differ (to request).
#include "core/prime/FlatSet.h"

class EntityIdToLastModifiedMap;

namespace controller_impl {

class EntityIdToLastModifiedMapDiff {
 public:
  EntityIdToLastModifiedMapDiff(const EntityIdToLastModifiedMap& clientMap, const EntityIdToLastModifiedMap& serverMap);

  const FlatSet<qint64>& entityIdsToDeleteOnClient() const { return m_entityIdsToDeleteOnClient; }
  const FlatSet<qint64>& entityIdsToRequestFromServer() const { return m_entityIdsToRequestFromServer; }

 private:
  FlatSet<qint64> m_entityIdsToDeleteOnClient;
  FlatSet<qint64> m_entityIdsToRequestFromServer;
};

}  // namespace controller_impl
