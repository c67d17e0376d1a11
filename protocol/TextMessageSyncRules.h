#pragma once
// The rules by which the client and the server compare their text messages during
// synchronisation. Both ends compute the checksums from their own data with these same functions
// and compare them byte for byte, so the client's controller and the test peer's server call them
// alike; the comparisons tell the client what to fetch or delete next.
#include "core/prime/FlatSet.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"

#include <QByteArray>
#include <QList>

class TextMessage;

class TextMessageSyncRules {
 public:
  TextMessageSyncRules() = delete;

  // The page size of every checksum request the client sends.
  static constexpr int ClientTextMessagesPerPage = 100;
  // The most ids the client puts in one TextMessagesRequest.
  static constexpr int MaxTextMessageIdsPerRequest = 100;

  // The room's messages among the given ones, each as its id and lastModifiedUtcMillis.
  static EntityIdToLastModifiedMap idToLastModifiedMap(const QList<TextMessage>& textMessages, long long roomId);

  // Consecutive runs of textMessagesPerPage entries from the lowest id (a page size below 1 counts
  // as 1), each with the SHA-1 over its entries as id and time, 8 bytes each, little-endian.
  static EntityPageList pages(const EntityIdToLastModifiedMap& idToLastModifiedMap, int textMessagesPerPage);
  // The SHA-1 over the page checksums in page order; a room without messages has the SHA-1 of
  // empty input.
  static QByteArray summaryChecksum(const EntityIdToLastModifiedMap& idToLastModifiedMap, int textMessagesPerPage);

  // The first difference between the client's pages and the server's: a range to ask the server
  // for, a range to delete locally, or nothing when the lists are equal.
  struct PageListDifference {
    enum Action { None, RequestRange, DeleteRange };
    Action action = None;
    EntityIdRange range;
  };
  static PageListDifference comparePageLists(const EntityPageList& localPages, const EntityPageList& serverPages);

  // Over one id range: the ids to ask the server for (only the server has them, or their times
  // differ) and the ids to delete locally (only the client has them), both ascending.
  struct IdToLastModifiedDifference {
    FlatSet<long long> textMessageIdsToRequest;
    FlatSet<long long> textMessageIdsToDelete;
  };
  static IdToLastModifiedDifference compareIdToLastModifiedMaps(const EntityIdToLastModifiedMap& localMap,
                                                                const EntityIdToLastModifiedMap& serverMap);
};
