// The peer keeps each room's id-to-last-modified maps (of messages and of attachments) current and
// remembers their pages and summaries until the room's next write; after any sequence of writes
// they must equal what is computed from the room's messages and attachments.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "model_types/Attachment.h"
#include "model_types/EntityPageList.h"
#include "model_types/TextMessageProperties.h"
#include "protocol/TextMessageSyncRules.h"
#include "tests/peer/PeerStore.h"

namespace {

constexpr qint64 kAuthor = 501;

void expectRoomAgrees(const PeerStore& store, qint64 roomId, int perPage) {
  SCOPED_TRACE(QStringLiteral("room %1, %2 per page").arg(roomId).arg(perPage).toStdString());
  const EntityIdToLastModifiedMap computed =
      TextMessageSyncRules::idToLastModifiedMap(store.textMessagesOfRoom(roomId), roomId);
  EXPECT_EQ(store.textMessageIdToLastModifiedMap(roomId), computed);
  EXPECT_EQ(store.textMessagePages(roomId, perPage), TextMessageSyncRules::pages(computed, perPage));
  EXPECT_EQ(store.textMessageSummaryChecksum(roomId, perPage), TextMessageSyncRules::summaryChecksum(computed, perPage));
}

class PeerStoreSyncViewsTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(PeerStoreSyncViewsTest, KeptMapsPagesAndChecksumsEqualTheRulesAfterRandomWrites) {
  QRandomGenerator random(GetParam());
  PeerStore store;
  QList<qint64> rooms = {10, 11, 12};
  for (const qint64 roomId : rooms)
    store.addRoom(roomId, QStringLiteral("Room %1").arg(roomId), true, {kAuthor});
  const QList<int> pageSizes = {3, 100, 0};
  QList<qint64> ids;
  const auto anyId = [&] { return ids.at(random.bounded(int(ids.size()))); };
  for (int step = 0; step < 800; ++step) {
    const int action = ids.size() < 10 ? 0 : random.bounded(10);
    if (step % 200 == 199) {
      // A room goes with its messages; a new one takes its place.
      const qint64 roomId = rooms.takeFirst();
      for (const TextMessage& textMessage : store.textMessagesOfRoom(roomId))
        ids.removeOne(textMessage.textMessageId());
      store.removeRoom(roomId);
      expectRoomAgrees(store, roomId, 3);
      const qint64 newRoomId = roomId + 100;
      store.addRoom(newRoomId, QStringLiteral("Room %1").arg(newRoomId), true, {kAuthor});
      rooms.append(newRoomId);
    } else if (action <= 1) {
      const qint64 roomId = rooms.at(random.bounded(int(rooms.size())));
      ids.append(store.addTextMessages(roomId, kAuthor, random.bounded(1, 4), 1'000 + step));
    } else if (action <= 3) {
      // An edit in place or a move to another room, with a new time or the old one.
      TextMessage before = store.textMessage(anyId());
      const qint64 roomId = action == 3 ? rooms.at(random.bounded(int(rooms.size()))) : before.roomId();
      store.putTextMessage(TextMessage(before.textMessageId(), before.userId(), roomId, 0, before.textMessageType(),
                                       before.textMarkupType(), QStringLiteral("edited %1").arg(step),
                                       TextMessageProperties(), before.createdUtcMillis(),
                                       random.bounded(2) ? 5'000 + step : before.lastModifiedUtcMillis()));
    } else if (action == 4) {
      const qint64 id = anyId();
      store.removeTextMessage(id);
      ids.removeOne(id);
    } else {
      expectRoomAgrees(store, rooms.at(random.bounded(int(rooms.size()))), pageSizes.at(random.bounded(3)));
    }
    if (HasFailure()) {
      ADD_FAILURE() << "seed " << GetParam() << ", step " << step;
      return;
    }
  }
  for (const qint64 roomId : rooms)
    for (const int perPage : pageSizes)
      expectRoomAgrees(store, roomId, perPage);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PeerStoreSyncViewsTest, ::testing::Values(3u, 1999u, 65521u));

void expectAttachmentsOfRoomAgree(const PeerStore& store, qint64 roomId, int perPage) {
  SCOPED_TRACE(QStringLiteral("attachments of room %1, %2 per page").arg(roomId).arg(perPage).toStdString());
  EntityIdToLastModifiedMap computed;
  for (const Attachment& attachment : store.attachmentsOfRoom(roomId))
    computed.insert(attachment.attachmentId(), attachment.lastModifiedUtcMillis());
  EXPECT_EQ(store.attachmentIdToLastModifiedMap(roomId), computed);
  EXPECT_EQ(store.attachmentPages(roomId, perPage), computed.paginate(perPage));
  EXPECT_EQ(store.attachmentSummaryChecksum(roomId, perPage), computed.paginate(perPage).calculateChecksum());
}

class PeerStoreAttachmentViewsTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(PeerStoreAttachmentViewsTest, KeptMapsPagesAndChecksumsEqualAComputationAfterRandomWrites) {
  QRandomGenerator random(GetParam());
  PeerStore store;
  QList<qint64> rooms = {10, 11, 12};
  QList<qint64> messageIds;
  const auto addRoomWithMessages = [&](qint64 roomId) {
    store.addRoom(roomId, QStringLiteral("Room %1").arg(roomId), true, {kAuthor});
    messageIds.append(store.addTextMessages(roomId, kAuthor, 4, 1'000));
  };
  for (const qint64 roomId : rooms)
    addRoomWithMessages(roomId);
  const QList<int> pageSizes = {3, 100, 0};
  QList<qint64> ids;
  const auto anyOf = [&](const QList<qint64>& list) { return list.at(random.bounded(int(list.size()))); };
  // The attachment under the message, in the message's room.
  const auto under = [&](qint64 attachmentId, qint64 textMessageId, qint64 lastModified) {
    return Attachment(attachmentId, textMessageId, store.textMessage(textMessageId).roomId(),
                      AttachmentState::ReadyForDownloadFromServerToClient, QStringLiteral("f%1").arg(attachmentId),
                      attachmentId, QByteArray(20, 'x'), AttachmentProperties(false), 1'000, lastModified);
  };
  const auto forgetAttachmentsGone = [&] {
    ids.removeIf([&](qint64 id) { return !store.hasAttachment(id); });
    messageIds.removeIf([&](qint64 id) { return !store.hasTextMessage(id); });
  };
  for (int step = 0; step < 800; ++step) {
    const int action = ids.size() < 10 ? 0 : random.bounded(10);
    if (step % 200 == 199) {
      // A room goes with its messages and attachments; a new one takes its place.
      const qint64 roomId = rooms.takeFirst();
      store.removeRoom(roomId);
      forgetAttachmentsGone();
      expectAttachmentsOfRoomAgree(store, roomId, 3);
      rooms.append(roomId + 100);
      addRoomWithMessages(roomId + 100);
    } else if (action <= 2) {
      const qint64 id = store.nextId();
      store.putAttachment(under(id, anyOf(messageIds), 2'000 + step));
      ids.append(id);
    } else if (action <= 4) {
      // A change in place or a move under a message of any room, with a new time or the old one.
      const Attachment before = store.attachment(anyOf(ids));
      const qint64 textMessageId = action == 4 ? anyOf(messageIds) : before.textMessageId();
      store.putAttachment(
          under(before.attachmentId(), textMessageId, random.bounded(2) ? 5'000 + step : before.lastModifiedUtcMillis()));
    } else if (action == 5) {
      const qint64 id = anyOf(ids);
      EXPECT_TRUE(store.removeAttachment(id));
      ids.removeOne(id);
    } else if (action == 6 && random.bounded(4) == 0) {
      // A message goes with its attachments; a new one keeps the room's messages in supply.
      const qint64 textMessageId = anyOf(messageIds);
      const qint64 roomId = store.textMessage(textMessageId).roomId();
      store.removeTextMessage(textMessageId);
      forgetAttachmentsGone();
      messageIds.append(store.addTextMessages(roomId, kAuthor, 1, 3'000 + step));
    } else {
      expectAttachmentsOfRoomAgree(store, anyOf(rooms), pageSizes.at(random.bounded(3)));
    }
    if (HasFailure()) {
      ADD_FAILURE() << "seed " << GetParam() << ", step " << step;
      return;
    }
  }
  for (const qint64 roomId : rooms)
    for (const int perPage : pageSizes)
      expectAttachmentsOfRoomAgree(store, roomId, perPage);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PeerStoreAttachmentViewsTest, ::testing::Values(5u, 2024u, 77777u));

// Who wrote in a room is counted as messages come, change author, move and go: after any sequence
// of writes it must equal the authors of the room's messages, and a user sees every author of
// the user's rooms.
class PeerStoreAuthorsTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(PeerStoreAuthorsTest, AuthorsOfEachRoomEqualThoseOfItsMessagesAfterRandomWrites) {
  QRandomGenerator random(GetParam());
  PeerStore store;
  constexpr qint64 kViewer = 500;
  // 504 writes without being a member of any room; 505 writes but has no user record.
  const QList<qint64> authors = {kViewer, 501, 502, 503, 504, 505};
  for (const qint64 userId : authors.mid(0, 5))
    store.addUser(userId, QStringLiteral("user%1").arg(userId));
  QList<qint64> rooms = {10, 11, 12};
  // The viewer is in the rooms of even ids only.
  const auto addRoom = [&](qint64 roomId) {
    store.addRoom(roomId, QStringLiteral("Room %1").arg(roomId), true,
                  roomId % 2 == 0 ? QList<qint64>{kViewer, 501} : QList<qint64>{501, 502});
  };
  for (const qint64 roomId : rooms)
    addRoom(roomId);
  const auto anyOf = [&](const QList<qint64>& list) { return list.at(random.bounded(int(list.size()))); };
  const auto expectAuthorsAgree = [&] {
    FlatSet<qint64> visible;
    for (const qint64 roomId : rooms) {
      FlatSet<qint64> computed;
      for (const TextMessage& textMessage : store.textMessagesOfRoom(roomId))
        computed.insert(textMessage.userId());
      EXPECT_EQ(store.authorIdsInRoom(roomId), computed) << "room " << roomId;
      if (store.isMember(kViewer, roomId)) {
        visible.unite(computed);
        visible.unite(store.memberIds(roomId));
      }
    }
    visible.insert(kViewer);
    FlatSet<qint64> stored;
    for (const qint64 userId : visible)
      if (store.hasUser(userId))
        stored.insert(userId);
    EXPECT_EQ(store.visibleUserIds(kViewer), stored);
  };
  QList<qint64> ids;
  for (int step = 0; step < 600; ++step) {
    const int action = ids.size() < 6 ? 0 : random.bounded(8);
    if (step % 150 == 149) {
      // A room goes with its messages; a new one takes its place.
      const qint64 roomId = rooms.takeFirst();
      store.removeRoom(roomId);
      EXPECT_TRUE(store.authorIdsInRoom(roomId).isEmpty());
      ids.removeIf([&](qint64 id) { return !store.hasTextMessage(id); });
      rooms.append(roomId + 100);
      addRoom(roomId + 100);
    } else if (action <= 1) {
      ids.append(store.addTextMessages(anyOf(rooms), anyOf(authors), random.bounded(1, 3), 1'000 + step));
    } else if (action <= 4) {
      // Another author, another room, both or neither.
      const TextMessage before = store.textMessage(anyOf(ids));
      const qint64 userId = action >= 3 ? anyOf(authors) : before.userId();
      const qint64 roomId = action != 3 ? anyOf(rooms) : before.roomId();
      store.putTextMessage(TextMessage(before.textMessageId(), userId, roomId, 0, before.textMessageType(),
                                       before.textMarkupType(), before.text(), TextMessageProperties(),
                                       before.createdUtcMillis(), 2'000 + step));
    } else if (action == 5) {
      const qint64 id = anyOf(ids);
      EXPECT_TRUE(store.removeTextMessage(id));
      EXPECT_FALSE(store.removeTextMessage(id));
      ids.removeOne(id);
    } else {
      expectAuthorsAgree();
    }
    if (HasFailure()) {
      ADD_FAILURE() << "seed " << GetParam() << ", step " << step;
      return;
    }
  }
  expectAuthorsAgree();
}

INSTANTIATE_TEST_SUITE_P(Seeds, PeerStoreAuthorsTest, ::testing::Values(7u, 4096u, 90001u));

}  // namespace
