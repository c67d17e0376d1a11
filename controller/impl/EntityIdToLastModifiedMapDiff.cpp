/*
 * Runs the shared id comparison once, in the constructor, and keeps its two result sets.
 */
#include "controller/impl/EntityIdToLastModifiedMapDiff.h"

#include "model_types/EntityIdToLastModifiedMap.h"
#include "protocol/TextMessageSyncRules.h"

namespace controller_impl {

EntityIdToLastModifiedMapDiff::EntityIdToLastModifiedMapDiff(const EntityIdToLastModifiedMap& clientMap,
                                                             const EntityIdToLastModifiedMap& serverMap) {
  // Client ids 1 and 2 against server ids 2 and 3: 1 is deleted, 3 requested, 2 requested only if
  // its times differ.
  const auto difference = TextMessageSyncRules::compareIdToLastModifiedMaps(clientMap, serverMap);
  m_entityIdsToDeleteOnClient = difference.textMessageIdsToDelete;
  m_entityIdsToRequestFromServer = difference.textMessageIdsToRequest;
}

}  // namespace controller_impl
