/*
 * Pins the rules by which two copies of a room's text messages find out where they differ. A map
 * from message id to last-modified time is cut into pages, each with an id range and a digest, and
 * one summary digest covers the pages. When the summaries differ, comparing the page lists gives
 * one range to request or delete, and comparing the maps of that range gives single ids. The tests
 * check these steps apart, against fixed digests and tables, and the last test chains them.
 */
#include "protocol/TextMessageSyncRules.h"

#include "model_types/TextMessage.h"

#include "RecordSamples.h"

#include <gtest/gtest.h>

using namespace protocol_test;
using Difference = TextMessageSyncRules::PageListDifference;

namespace {

EntityIdToLastModifiedMap threeMessages() { return EntityIdToLastModifiedMap{{1, 10}, {2, 20}, {3, 30}}; }

// Pages compared by their ranges; the checksum tells equal pages from changed ones.
EntityPageList pagesOf(const QList<std::pair<qint64, qint64>>& ranges, char checksumByte = 'a') {
  // The checksum is a fill of 20 equal bytes, the length of a SHA-1 digest, and isn't computed
  // from messages. Lists built with the same byte agree wherever their ranges agree; passing 'b'
  // on one side makes all its pages differ.
  QList<EntityPage> pages;
  for (const auto& [min, max] : ranges) pages.append(EntityPage(min, max, QByteArray(20, checksumByte)));
  return EntityPageList(pages);
}

}  // namespace

// The digests below were worked out from the byte layout alone: per entry the id and the time as
// 8 bytes each, least significant first; the summary hashes the page digests one after the other.
TEST(TextMessageSyncRulesTest, PageAndSummaryChecksumsMatchTheHandLaidBytes) {
  const EntityPageList twoPerPage = TextMessageSyncRules::pages(threeMessages(), 2);
  ASSERT_EQ(twoPerPage.size(), 2);
  EXPECT_EQ(twoPerPage.at(0).minEntityId(), 1);
  EXPECT_EQ(twoPerPage.at(0).maxEntityId(), 2);
  // SHA-1 of 01..00 0a..00 02..00 14..00
  EXPECT_EQ(twoPerPage.at(0).checksum().toHex(), QByteArray("a0b202b1425a7ff74c64960ae3bbaa5503399c9f"));
  EXPECT_EQ(twoPerPage.at(1).minEntityId(), 3);
  EXPECT_EQ(twoPerPage.at(1).maxEntityId(), 3);
  // SHA-1 of 03..00 1e..00
  EXPECT_EQ(twoPerPage.at(1).checksum().toHex(), QByteArray("3cb4cf495833353977cf001bbd935c3c1c5cb5e4"));
  // The summary is a second hash over the page digests, so it depends on the page size: the same
  // three messages give one value for pages of 2 and another for pages of 100. Both ends must cut
  // pages alike, or equal rooms look different.
  EXPECT_EQ(TextMessageSyncRules::summaryChecksum(threeMessages(), 2).toHex(),
            QByteArray("77fdc9f57717bf6b7977a2df009ee89669eb306d"));

  const EntityPageList onePage = TextMessageSyncRules::pages(threeMessages(), 100);
  ASSERT_EQ(onePage.size(), 1);
  EXPECT_EQ(onePage.at(0).checksum().toHex(), QByteArray("5f32592100a704c053b57ad56d09dbdd5e31d693"));
  EXPECT_EQ(TextMessageSyncRules::summaryChecksum(threeMessages(), 100).toHex(),
            QByteArray("9a030db6de0cb311fe4b65e01335841e02b330f4"));

  // A page size below 1 counts as 1.
  for (const int perPage : {0, -5, 1}) EXPECT_EQ(TextMessageSyncRules::pages(threeMessages(), perPage).size(), 3);

  // A room without messages: no page, and the digest of empty input.
  EXPECT_TRUE(TextMessageSyncRules::pages({}, 100).isEmpty());
  EXPECT_EQ(TextMessageSyncRules::summaryChecksum({}, 100).toHex(),
            QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
}

TEST(TextMessageSyncRulesTest, RoomOfTwoHundredFiftyMessagesHasThreePages) {
  EntityIdToLastModifiedMap map;
  for (qint64 id = 1001; id <= 1250; ++id) map.insert(id, id * 7);
  // Pages fill up from the lowest id: 1001 to 1100, 1101 to 1200, and the 50 ids left over form a
  // short last page that ends at 1250, the last id present.
  const EntityPageList pages = TextMessageSyncRules::pages(map, TextMessageSyncRules::ClientTextMessagesPerPage);
  ASSERT_EQ(pages.size(), 3);
  EXPECT_EQ(pages.at(0).minEntityId(), 1001);
  EXPECT_EQ(pages.at(0).maxEntityId(), 1100);
  EXPECT_EQ(pages.at(1).minEntityId(), 1101);
  EXPECT_EQ(pages.at(1).maxEntityId(), 1200);
  EXPECT_EQ(pages.at(2).minEntityId(), 1201);
  EXPECT_EQ(pages.at(2).maxEntityId(), 1250);
}

TEST(TextMessageSyncRulesTest, MapOfARoomFromItsMessages) {
  // The messages come unsorted, and both the one in room 8 and the null message must be left out
  // of the map for room 7.
  const QList<TextMessage> messages{sampleTextMessage(5, 7), sampleTextMessage(2, 7), sampleTextMessage(9, 8),
                                    TextMessage()};
  const EntityIdToLastModifiedMap map = TextMessageSyncRules::idToLastModifiedMap(messages, 7);
  EXPECT_EQ(map, (EntityIdToLastModifiedMap{{2, sampleTextMessage(2).lastModifiedUtcMillis()},
                                            {5, sampleTextMessage(5).lastModifiedUtcMillis()}}));
}

TEST(TextMessageSyncRulesTest, ComparingPageLists) {
  // When two pages don't touch, the lower one decides: server 1 to 100 against local 201 to 300
  // requests 1 to 100, while local 1 to 100 against server 150 to 250 deletes 1 to 100.
  // Overlapping pages 1 to 100 and 50 to 180 are requested as their union, 1 to 180. Just the
  // first difference is reported, so further ones need another pass.
  const struct {
    const char* name;
    EntityPageList local;
    EntityPageList server;
    Difference::Action action;
    EntityIdRange range;
  } cases[] = {
      {"local has more pages", pagesOf({{1, 100}, {101, 200}}), pagesOf({{1, 100}}), Difference::DeleteRange,
       EntityIdRange(101, 200)},
      {"server has more pages", pagesOf({{1, 100}}), pagesOf({{1, 100}, {101, 150}}), Difference::RequestRange,
       EntityIdRange(101, 150)},
      {"same range, other checksum", pagesOf({{1, 100}}), pagesOf({{1, 100}}, 'b'), Difference::RequestRange,
       EntityIdRange(1, 100)},
      {"local page above the server's", pagesOf({{201, 300}}), pagesOf({{1, 100}}), Difference::RequestRange,
       EntityIdRange(1, 100)},
      {"server page above the local one", pagesOf({{1, 100}}), pagesOf({{150, 250}}), Difference::DeleteRange,
       EntityIdRange(1, 100)},
      {"overlapping pages", pagesOf({{1, 100}}), pagesOf({{50, 180}}), Difference::RequestRange, EntityIdRange(1, 180)},
      {"first difference wins", pagesOf({{1, 100}, {101, 200}}), pagesOf({{1, 100}, {101, 200}}, 'b'),
       Difference::RequestRange, EntityIdRange(1, 100)},
      {"equal lists", pagesOf({{1, 100}, {101, 200}}), pagesOf({{1, 100}, {101, 200}}), Difference::None,
       EntityIdRange()},
      {"both empty", EntityPageList(), EntityPageList(), Difference::None, EntityIdRange()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Difference difference = TextMessageSyncRules::comparePageLists(c.local, c.server);
    EXPECT_EQ(difference.action, c.action);
    EXPECT_EQ(difference.range, c.range);
    EXPECT_EQ(difference.range.isNull(), c.action == Difference::None);
  }
}

TEST(TextMessageSyncRulesTest, ComparingMaps) {
  // Id 4 exists just locally and is deleted, id 3 just on the server and is requested, id 2 is
  // requested because its times 20 and 25 differ, and id 1 matches and appears in neither set.
  const auto difference = TextMessageSyncRules::compareIdToLastModifiedMaps(
      EntityIdToLastModifiedMap{{1, 10}, {2, 20}, {4, 40}}, EntityIdToLastModifiedMap{{1, 10}, {2, 25}, {3, 30}});
  EXPECT_EQ(difference.textMessageIdsToDelete, FlatSet<long long>{4});
  EXPECT_EQ(difference.textMessageIdsToRequest, (FlatSet<long long>{2, 3}));

  const auto onlyServer = TextMessageSyncRules::compareIdToLastModifiedMaps({}, threeMessages());
  EXPECT_EQ(onlyServer.textMessageIdsToRequest, (FlatSet<long long>{1, 2, 3}));
  EXPECT_TRUE(onlyServer.textMessageIdsToDelete.isEmpty());
  const auto onlyLocal = TextMessageSyncRules::compareIdToLastModifiedMaps(threeMessages(), {});
  EXPECT_EQ(onlyLocal.textMessageIdsToDelete, (FlatSet<long long>{1, 2, 3}));
  const auto same = TextMessageSyncRules::compareIdToLastModifiedMaps(threeMessages(), threeMessages());
  EXPECT_TRUE(same.textMessageIdsToRequest.isEmpty());
  EXPECT_TRUE(same.textMessageIdsToDelete.isEmpty());
}

// One pass of the cycle with both ends on these rules: a message changed on the server shows in
// the summary, then in one page range, then as one id to fetch.
TEST(TextMessageSyncRulesTest, BothEndsFindTheOneChangedMessage) {
  EntityIdToLastModifiedMap server;
  for (qint64 id = 1; id <= 250; ++id) server.insert(id, 1000 + id);
  // The copy has to be taken before the server's entry changes; id 150 then has time 1150 locally
  // and 9999 on the server.
  EntityIdToLastModifiedMap local = server;
  server[150] = 9999;
  const int perPage = TextMessageSyncRules::ClientTextMessagesPerPage;
  EXPECT_NE(TextMessageSyncRules::summaryChecksum(local, perPage),
            TextMessageSyncRules::summaryChecksum(server, perPage));

  const Difference pages = TextMessageSyncRules::comparePageLists(TextMessageSyncRules::pages(local, perPage),
                                                                  TextMessageSyncRules::pages(server, perPage));
  ASSERT_EQ(pages.action, Difference::RequestRange);
  EXPECT_EQ(pages.range, EntityIdRange(101, 200));
  // Both maps are cut to the same range first. With one of them left whole, ids outside 101 to 200
  // would look missing on the other side and be requested or deleted.
  const auto ids =
      TextMessageSyncRules::compareIdToLastModifiedMaps(local.submap(pages.range), server.submap(pages.range));
  EXPECT_EQ(ids.textMessageIdsToRequest, FlatSet<long long>{150});
  EXPECT_TRUE(ids.textMessageIdsToDelete.isEmpty());

  local[150] = 9999;
  EXPECT_EQ(TextMessageSyncRules::summaryChecksum(local, perPage),
            TextMessageSyncRules::summaryChecksum(server, perPage));
}
