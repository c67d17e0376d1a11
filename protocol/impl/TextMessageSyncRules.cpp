/*
 * Works out how a local copy of a room's messages differs from the server's. Messages are reduced
 * to a map of ids to last-modified times, the map is cut into pages, and the pages give a
 * checksum. Comparison can then go from coarse to fine: page lists yield one id range to request
 * or delete, and the maps yield the single ids. These methods only compute and keep no state.
 */
#include "protocol/TextMessageSyncRules.h"

#include "model_types/TextMessage.h"

#include <algorithm>

EntityIdToLastModifiedMap TextMessageSyncRules::idToLastModifiedMap(const QList<TextMessage>& textMessages,
                                                                    long long roomId) {
  EntityIdToLastModifiedMap map;
  for (const TextMessage& textMessage : textMessages) {
    // Null messages and messages of other rooms are left out, so a mixed list may be passed in.
    if (!textMessage.isNull() && textMessage.roomId() == roomId) {
      map.insert(textMessage.textMessageId(), textMessage.lastModifiedUtcMillis());
    }
  }
  return map;
}

EntityPageList TextMessageSyncRules::pages(const EntityIdToLastModifiedMap& idToLastModifiedMap,
                                           int textMessagesPerPage) {
  // A page size of zero or less is raised to 1, so paginate() is given a positive size.
  return idToLastModifiedMap.paginate(std::max(textMessagesPerPage, 1));
}

QByteArray TextMessageSyncRules::summaryChecksum(const EntityIdToLastModifiedMap& idToLastModifiedMap,
                                                 int textMessagesPerPage) {
  return pages(idToLastModifiedMap, textMessagesPerPage).calculateChecksum();
}

// Walks both lists by index and returns at the first pair that differs; later differences are not
// reported.
TextMessageSyncRules::PageListDifference TextMessageSyncRules::comparePageLists(const EntityPageList& localPages,
                                                                                const EntityPageList& serverPages) {
  const qsizetype count = std::max(localPages.size(), serverPages.size());
  for (qsizetype i = 0; i < count; ++i) {
    // The local list ran out first, so the server's next page is missing locally.
    if (i >= localPages.size()) {
      const EntityPage& server = serverPages.at(i);
      return {PageListDifference::RequestRange, EntityIdRange(server.minEntityId(), server.maxEntityId())};
    }
    const EntityPage& local = localPages.at(i);
    if (i >= serverPages.size()) {
      return {PageListDifference::DeleteRange, EntityIdRange(local.minEntityId(), local.maxEntityId())};
    }
    const EntityPage& server = serverPages.at(i);
    if (local == server) {
      continue;
    }
    // The server's page lies wholly before the local one: with local ids 101 to 200 and server ids
    // 1 to 100, the range 1 to 100 is requested.
    if (local.minEntityId() > server.maxEntityId()) {
      return {PageListDifference::RequestRange, EntityIdRange(server.minEntityId(), server.maxEntityId())};
    }
    // The reverse case: the local page ends before the server's begins, so its ids are unknown to
    // the server at this point and are to be deleted.
    if (server.minEntityId() > local.maxEntityId()) {
      return {PageListDifference::DeleteRange, EntityIdRange(local.minEntityId(), local.maxEntityId())};
    }
    // The pages overlap but are not equal, so the range spans both: local 1 to 100 and server 50
    // to 150 give 1 to 150.
    return {PageListDifference::RequestRange, EntityIdRange(std::min(local.minEntityId(), server.minEntityId()),
                                                            std::max(local.maxEntityId(), server.maxEntityId()))};
  }
  return {};
}

TextMessageSyncRules::IdToLastModifiedDifference TextMessageSyncRules::compareIdToLastModifiedMaps(
    const EntityIdToLastModifiedMap& localMap, const EntityIdToLastModifiedMap& serverMap) {
  IdToLastModifiedDifference difference;
  auto local = localMap.cbegin();
  auto server = serverMap.cbegin();
  // Both maps are ascending by id, so one merge walk finds every difference.
  while (local != localMap.cend() || server != serverMap.cend()) {
    // The end tests come before key(), since an end iterator must not be read. If the server side
    // is finished, the loop condition guarantees that the local side is not.
    if (server == serverMap.cend() || (local != localMap.cend() && local.key() < server.key())) {
      difference.textMessageIdsToDelete.insert(local.key());
      ++local;
    } else if (local == localMap.cend() || server.key() < local.key()) {
      difference.textMessageIdsToRequest.insert(server.key());
      ++server;
    } else {
      // Any difference in time counts, whether the local one is older or newer. Local {1:10, 2:20,
      // 3:30} against server {2:25, 3:30, 4:40} deletes 1 and requests 2 and 4.
      if (local.value() != server.value()) {
        difference.textMessageIdsToRequest.insert(server.key());
      }
      ++local;
      ++server;
    }
  }
  return difference;
}
