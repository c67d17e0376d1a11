/*
 * Answers a client's synchronisation requests from the test peer's store. The list built by
 * handlers() leads a request to its handler, which runs its body through withMessage with the
 * typed request, filters the data by the user id of the link and passes one response to m_replies.
 * Text messages and attachments are offered in steps from coarse to fine: a checksum per room, the
 * pages of one room, an id-to-last-modified map for a range, then the records themselves. In the
 * digest and map steps m_replies may ask for a spoiled answer, which makes a client that is up to
 * date see a difference. The class keeps no state of its own between requests.
 */
#include "tests/peer/impl/PeerSync.h"

#include <QDebug>

#include "model_types/AttachmentSet.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UserSet.h"
#include "protocol/AttachmentIdToLastModifiedRequest.h"
#include "protocol/AttachmentIdToLastModifiedResponse.h"
#include "protocol/AttachmentPagesRequest.h"
#include "protocol/AttachmentPagesResponse.h"
#include "protocol/AttachmentSummaryChecksumsRequest.h"
#include "protocol/AttachmentSummaryChecksumsResponse.h"
#include "protocol/AttachmentsRequest.h"
#include "protocol/AttachmentsResponse.h"
#include "protocol/LatestTextMessagesInRoomRequest.h"
#include "protocol/LatestTextMessagesInRoomResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/RoomsByRoomIdsRequest.h"
#include "protocol/RoomsByRoomIdsResponse.h"
#include "protocol/TextMessageIdToLastModifiedRequest.h"
#include "protocol/TextMessageIdToLastModifiedResponse.h"
#include "protocol/TextMessagePagesRequest.h"
#include "protocol/TextMessagePagesResponse.h"
#include "protocol/TextMessageSummaryChecksumsRequest.h"
#include "protocol/TextMessageSummaryChecksumsResponse.h"
#include "protocol/TextMessagesInRoomRequest.h"
#include "protocol/TextMessagesInRoomResponse.h"
#include "protocol/TextMessagesRequest.h"
#include "protocol/TextMessagesResponse.h"
#include "protocol/UserPictureRequest.h"
#include "protocol/UserPictureResponse.h"
#include "protocol/UserPicturesChecksumRequest.h"
#include "protocol/UserPicturesChecksumResponse.h"
#include "protocol/UsersByUserIdsRequest.h"
#include "protocol/UsersByUserIdsResponse.h"
#include "protocol/UsersToRoomsChartRequest.h"
#include "protocol/UsersToRoomsChartResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

namespace {

// Flips fixed bits of the first byte, so the result always differs from the input: a first byte of
// 0x10 becomes 0x4A. The length of a non-empty checksum stays the same, and a second call would
// restore it. The parameter is a copy, so the caller's checksum is untouched.
QByteArray spoiled(QByteArray checksum) {
  if (checksum.isEmpty()) {
    // There is no byte to flip in an empty checksum, and at(0) would be out of range. One zero
    // byte is put in first, so the result is the single byte 0x5A.
    checksum = QByteArray(1, '\0');
  }
  checksum[0] = char(checksum.at(0) ^ 0x5A);
  return checksum;
}

// QMap is sorted by key, so the entry that changes is the one with the lowest id, here the lowest
// room id. An empty map has nothing to spoil and comes back as it was.
QMap<long long, QByteArray> spoiledFirst(QMap<long long, QByteArray> map) {
  if (!map.isEmpty()) {
    map.begin().value() = spoiled(map.begin().value());
  }
  return map;
}

// Changes the checksum of the first page only and keeps its id range, so the difference points at
// exactly that range. The other pages still match.
EntityPageList spoiledFirst(const EntityPageList& pages) {
  QList<EntityPage> list = pages.pages();
  if (list.isEmpty()) {
    // A room without pages still has to yield a difference, so a page is made up that covers id 1
    // alone and carries the one-byte checksum.
    list.append(EntityPage(1, 1, spoiled(QByteArray())));
  } else {
    list[0] = EntityPage(list[0].minEntityId(), list[0].maxEntityId(), spoiled(list[0].checksum()));
  }
  return EntityPageList(list);
}

// Moves the first entry's time on by one: {5: 1000, 9: 2000} becomes {5: 1001, 9: 2000}. For a
// range from 40 to 60 without entries the result is {40: 1}, an id that lies inside the range the
// answer is about.
EntityIdToLastModifiedMap spoiledFirst(EntityIdToLastModifiedMap map, const EntityIdRange& range) {
  if (map.isEmpty()) {
    map.insert(range.minEntityId(), 1);
  } else {
    ++map.begin().value();
  }
  return map;
}

// The lowest ids of the request, as many as one answer covers.
FlatSet<long long> firstIds(const FlatSet<long long>& ids, const char* what) {
  // Too many ids are not an error. With 250 ids the first 100 are looked up, and the other 150
  // show up only in this warning, not in the answer.
  if (ids.size() > PeerSync::MaxIdsPerRequest) {
    qCWarning(peerLog) << "Peer answers" << what << "for the first" << PeerSync::MaxIdsPerRequest << "of"
                       << ids.size() << "ids";
  }
  return ids.mid(0, PeerSync::MaxIdsPerRequest);
}

}  // namespace

// The returned handlers hold a bare pointer to this object, so it must stay alive and at the same
// address for as long as anyone may call them.
QList<std::pair<short, PeerSync::Handler>> PeerSync::handlers() {
  using T = NetworkMessageType;
  // Turns a member function into a plain Handler. Both this and the member pointer are captured by
  // value, because the handler is called long after this local lambda is gone.
  const auto bind = [this](void (PeerSync::*member)(PeerLink&, const NetworkMessage&)) {
    return Handler([this, member](PeerLink& link, const NetworkMessage& message) { (this->*member)(link, message); });
  };
  return {
      {T::UsersToRoomsChartRequest, bind(&PeerSync::usersToRoomsChart)},
      {T::UsersByUserIdsRequest, bind(&PeerSync::usersByUserIds)},
      {T::RoomsByRoomIdsRequest, bind(&PeerSync::roomsByRoomIds)},
      {T::TextMessageSummaryChecksumsRequest, bind(&PeerSync::textMessageSummaryChecksums)},
      {T::TextMessagePagesRequest, bind(&PeerSync::textMessagePages)},
      {T::TextMessageIdToLastModifiedRequest, bind(&PeerSync::textMessageIdToLastModified)},
      {T::TextMessagesRequest, bind(&PeerSync::textMessages)},
      {T::LatestTextMessagesInRoomRequest, bind(&PeerSync::latestTextMessagesInRoom)},
      {T::TextMessagesInRoomRequest, bind(&PeerSync::textMessagesInRoom)},
      {T::AttachmentSummaryChecksumsRequest, bind(&PeerSync::attachmentSummaryChecksums)},
      {T::AttachmentPagesRequest, bind(&PeerSync::attachmentPages)},
      {T::AttachmentIdToLastModifiedRequest, bind(&PeerSync::attachmentIdToLastModified)},
      {T::AttachmentsRequest, bind(&PeerSync::attachments)},
      {T::UserPicturesChecksumRequest, bind(&PeerSync::userPicturesChecksum)},
      {T::UserPictureRequest, bind(&PeerSync::userPicture)},
  };
}

// Sends one of three charts: a spoiled one, an empty one if the client's checksum matches, or else
// the full chart of the requesting user.
void PeerSync::usersToRoomsChart(PeerLink& link, const NetworkMessage& message) {
  withMessage<UsersToRoomsChartRequest>(message, [&](const UsersToRoomsChartRequest& request) {
    UsersToRoomsChart chart = m_store->chartFor(link.userId());
    // Asked before the checksums are compared, so a spoiled chart goes out even to a client whose
    // own chart is up to date. In the other order the matching checksum would win and the
    // corruption would not show.
    if (m_replies->takeCorruption(NetworkMessageType::UsersToRoomsChartResponse)) {
      EntityIdToLastModifiedMap users = chart.userIdToLastModifiedPairs();
      // The last-modified time of one user is raised by one. A chart without users has no entry to
      // change and is sent with its true content.
      if (!users.isEmpty()) {
        ++users.begin().value();
      }
      chart = UsersToRoomsChart(chart.targetUserId(), users, chart.roomIdToLastModifiedPairs(),
                                chart.userToRoomRelations());
    } else if (chart.checksum() == request.slaveChartChecksum()) {
      // An equal checksum means the client already holds this chart, so a default-constructed
      // chart takes its place.
      chart = UsersToRoomsChart();
    }
    m_replies->reply(link, UsersToRoomsChartResponse(request.requestId(), chart));
  });
}

// Ids the requesting user may not see are left out without an error, so the client gets a smaller
// set than it asked for. The visible ids are fetched once, before the loop.
void PeerSync::usersByUserIds(PeerLink& link, const NetworkMessage& message) {
  withMessage<UsersByUserIdsRequest>(message, [&](const UsersByUserIdsRequest& request) {
    const FlatSet<qint64> visible = m_store->visibleUserIds(link.userId());
    QList<User> users;
    // The limit is applied before the visibility test, so hidden ids use it up too: of 100 ids
    // with 30 hidden, 70 users are returned.
    for (const long long userId : firstIds(request.userIds(), "users")) {
      if (visible.contains(userId)) {
        users.append(m_store->user(userId));
      }
    }
    m_replies->reply(link, UsersByUserIdsResponse(request.requestId(), UserSet(users)));
  });
}

// Returns the rooms together with their memberships. Ids of rooms the user is not in are skipped
// silently.
void PeerSync::roomsByRoomIds(PeerLink& link, const NetworkMessage& message) {
  withMessage<RoomsByRoomIdsRequest>(message, [&](const RoomsByRoomIdsRequest& request) {
    const FlatSet<qint64> ownRooms = m_store->roomIdsOfUser(link.userId());
    QList<Room> rooms;
    FlatSet<qint64> roomIds;
    for (const long long roomId : firstIds(request.roomIds(), "rooms")) {
      if (ownRooms.contains(roomId) && m_store->hasRoom(roomId)) {
        rooms.append(m_store->room(roomId));
        // Collects only the ids that passed the test above. The memberships are looked up with
        // this set and not with the requested ids, otherwise the answer would tell who is in rooms
        // the user does not belong to.
        roomIds.insert(roomId);
      }
    }
    m_replies->reply(link,
                     RoomsByRoomIdsResponse(request.requestId(), RoomSet(rooms), m_store->membershipsOfRooms(roomIds)));
  });
}

// The request names no room: the answer has one checksum for each room of the user. The client
// chooses the page size, and it goes into the checksum call, so both sides must use the same size
// for their checksums to be comparable.
void PeerSync::textMessageSummaryChecksums(PeerLink& link, const NetworkMessage& message) {
  withMessage<TextMessageSummaryChecksumsRequest>(message, [&](const TextMessageSummaryChecksumsRequest& request) {
    QMap<long long, QByteArray> checksums;
    for (const qint64 roomId : m_store->roomIdsOfUser(link.userId())) {
      checksums.insert(roomId, m_store->textMessageSummaryChecksum(roomId, request.textMessagesPerPage()));
    }
    // Spoils the room with the lowest id only. For a user without rooms the corruption is still
    // asked for here, but the empty map is sent unchanged.
    if (m_replies->takeCorruption(NetworkMessageType::TextMessageSummaryChecksumsResponse)) {
      checksums = spoiledFirst(checksums);
    }
    m_replies->reply(link, TextMessageSummaryChecksumsResponse(request.requestId(), checksums));
  });
}

// A user who is not a member gets an empty page list and no error, the same as a member would get
// for a room without pages.
void PeerSync::textMessagePages(PeerLink& link, const NetworkMessage& message) {
  withMessage<TextMessagePagesRequest>(message, [&](const TextMessagePagesRequest& request) {
    EntityPageList pages;
    if (m_store->isMember(link.userId(), request.roomId())) {
      pages = m_store->textMessagePages(request.roomId(), request.textMessagesPerPage());
    }
    // This comes after the membership test and does not depend on it, so an empty list also gets
    // its made-up page.
    if (m_replies->takeCorruption(NetworkMessageType::TextMessagePagesResponse)) {
      pages = spoiledFirst(pages);
    }
    m_replies->reply(link, TextMessagePagesResponse(request.requestId(), request.roomId(), pages));
  });
}

// Sends the ids and times of one range, normally after the page checksums showed where the two
// sides differ. The answer repeats the range, so a missing id can be read as "not here" for that
// range only.
void PeerSync::textMessageIdToLastModified(PeerLink& link, const NetworkMessage& message) {
  withMessage<TextMessageIdToLastModifiedRequest>(message, [&](const TextMessageIdToLastModifiedRequest& request) {
    EntityIdToLastModifiedMap map;
    if (m_store->isMember(link.userId(), request.roomId())) {
      map = m_store->textMessageIdToLastModifiedMap(request.roomId()).submap(request.textMessageIdRange());
    }
    if (m_replies->takeCorruption(NetworkMessageType::TextMessageIdToLastModifiedResponse)) {
      map = spoiledFirst(map, request.textMessageIdRange());
    }
    m_replies->reply(link, TextMessageIdToLastModifiedResponse(request.requestId(), request.roomId(),
                                                               request.textMessageIdRange(), map));
  });
}

// The request carries ids but no room, so membership is tested against the room of each message
// found. Unknown ids and messages of other rooms are dropped alike.
void PeerSync::textMessages(PeerLink& link, const NetworkMessage& message) {
  withMessage<TextMessagesRequest>(message, [&](const TextMessagesRequest& request) {
    QList<TextMessage> found;
    for (const long long id : firstIds(request.textMessageIds(), "text messages")) {
      const TextMessage textMessage = m_store->textMessage(id);
      // The null test has to come first, since an unknown message has no room to test membership
      // against.
      if (!textMessage.isNull() && m_store->isMember(link.userId(), textMessage.roomId())) {
        found.append(textMessage);
      }
    }
    // The response itself leaves out what does not fit in a frame; the client asks again.
    m_replies->reply(link, TextMessagesResponse(request.requestId(), TextMessageSet(found)));
  });
}

void PeerSync::latestTextMessagesInRoom(PeerLink& link, const NetworkMessage& message) {
  withMessage<LatestTextMessagesInRoomRequest>(message, [&](const LatestTextMessagesInRoomRequest& request) {
    QList<TextMessage> found;
    // Declared outside the membership test because the response uses it too: for a user who is not
    // a member it stays empty, and the attachments are then looked up for no messages at all.
    FlatSet<qint64> ids;
    if (m_store->isMember(link.userId(), request.roomId())) {
      ids = m_store->textMessageIdToLastModifiedMap(request.roomId())
                .latestEntityIds(request.greaterThanTextMessageId(), request.maxTextMessagesLimit());
      for (const qint64 id : ids) {
        found.append(m_store->textMessage(id));
      }
    }
    m_replies->reply(link, LatestTextMessagesInRoomResponse(request.requestId(), request.roomId(),
                                                            TextMessageSet(found),
                                                            AttachmentSet(m_store->attachmentsOfTextMessages(ids))));
  });
}

// Returns one step through the messages that share a parent, forwards or backwards from a boundary
// id, with their attachments and the number of direct comments on each. It relies on
// textMessagesOfRoom() giving messages in ascending id order.
void PeerSync::textMessagesInRoom(PeerLink& link, const NetworkMessage& message) {
  withMessage<TextMessagesInRoomRequest>(message, [&](const TextMessagesInRoomRequest& request) {
    QList<TextMessage> found;
    QMap<long long, int> commentCounts;
    if (m_store->isMember(link.userId(), request.roomId())) {
      const QList<TextMessage> roomMessages = m_store->textMessagesOfRoom(request.roomId());
      const bool next = request.direction().value() == MessageFetchDirection::Next;
      QList<TextMessage> candidates;
      for (const TextMessage& textMessage : roomMessages) {
        const qint64 id = textMessage.textMessageId();
        // Both comparisons are strict, so the boundary message itself, which the client already
        // has, is not sent again.
        const bool beyond = next ? id > request.boundaryTextMessageId() : id < request.boundaryTextMessageId();
        if (textMessage.parentTextMessageId() == request.parentTextMessageId() && beyond) {
          candidates.append(textMessage);
        }
      }
      // A negative limit is treated as zero. Passed on as it is, a length of -1 would make mid()
      // return everything that is left.
      const qsizetype limit = qMax(0, request.maxTextMessagesLimit());
      // Both directions take the messages nearest to the boundary. With candidates 10, 20, 30 and
      // a limit of 2, going forward gives 10, 20 and going back gives 20, 30. When there are fewer
      // candidates than the limit, 3 - 10 is raised to 0 and all of them are taken.
      found = next ? candidates.mid(0, limit) : candidates.mid(qMax<qsizetype>(0, candidates.size() - limit));
      for (const TextMessage& textMessage : found) {
        // Starting from zero puts messages without comments into the map as well, and it limits
        // the count below to the messages being returned.
        commentCounts.insert(textMessage.textMessageId(), 0);
      }
      // Runs over the whole room and not over the candidates, because comments have a different
      // parent from the messages they belong to. Only direct comments count: a reply to a comment
      // adds to that comment, not to the message above it.
      for (const TextMessage& textMessage : roomMessages) {
        const auto it = commentCounts.find(textMessage.parentTextMessageId());
        if (it != commentCounts.end()) {
          ++it.value();
        }
      }
    }
    const TextMessageSet set(found);
    m_replies->reply(link, TextMessagesInRoomResponse(request.requestId(), request.roomId(),
                                                      request.parentTextMessageId(), set,
                                                      AttachmentSet(m_store->attachmentsOfTextMessages(set.textMessageIds())),
                                                      commentCounts));
  });
}

// The attachment counterpart of the text message checksums, with its own page size and its own
// corruption type, so a test can spoil one kind and leave the other intact.
void PeerSync::attachmentSummaryChecksums(PeerLink& link, const NetworkMessage& message) {
  withMessage<AttachmentSummaryChecksumsRequest>(message, [&](const AttachmentSummaryChecksumsRequest& request) {
    QMap<long long, QByteArray> checksums;
    for (const qint64 roomId : m_store->roomIdsOfUser(link.userId())) {
      checksums.insert(roomId, m_store->attachmentSummaryChecksum(roomId, request.attachmentsPerPage()));
    }
    if (m_replies->takeCorruption(NetworkMessageType::AttachmentSummaryChecksumsResponse)) {
      checksums = spoiledFirst(checksums);
    }
    m_replies->reply(link, AttachmentSummaryChecksumsResponse(request.requestId(), checksums));
  });
}

void PeerSync::attachmentPages(PeerLink& link, const NetworkMessage& message) {
  withMessage<AttachmentPagesRequest>(message, [&](const AttachmentPagesRequest& request) {
    EntityPageList pages;
    // Membership is tested against the room id of the request. Without it, the empty list already
    // in place is the answer.
    if (m_store->isMember(link.userId(), request.roomId())) {
      pages = m_store->attachmentPages(request.roomId(), request.attachmentsPerPage());
    }
    if (m_replies->takeCorruption(NetworkMessageType::AttachmentPagesResponse)) {
      pages = spoiledFirst(pages);
    }
    m_replies->reply(link, AttachmentPagesResponse(request.requestId(), request.roomId(), pages));
  });
}

// Works like the text message map, on attachment ids: the room's map is cut to the requested
// range, and the range goes back with it.
void PeerSync::attachmentIdToLastModified(PeerLink& link, const NetworkMessage& message) {
  withMessage<AttachmentIdToLastModifiedRequest>(message, [&](const AttachmentIdToLastModifiedRequest& request) {
    EntityIdToLastModifiedMap map;
    if (m_store->isMember(link.userId(), request.roomId())) {
      map = m_store->attachmentIdToLastModifiedMap(request.roomId()).submap(request.attachmentIdRange());
    }
    if (m_replies->takeCorruption(NetworkMessageType::AttachmentIdToLastModifiedResponse)) {
      map = spoiledFirst(map, request.attachmentIdRange());
    }
    m_replies->reply(link, AttachmentIdToLastModifiedResponse(request.requestId(), request.roomId(),
                                                              request.attachmentIdRange(), map));
  });
}

// Returns attachment records, not file content. The attachment state is not looked at, so files
// that are still being uploaded are listed too.
void PeerSync::attachments(PeerLink& link, const NetworkMessage& message) {
  withMessage<AttachmentsRequest>(message, [&](const AttachmentsRequest& request) {
    QList<Attachment> found;
    for (const long long id : firstIds(request.attachmentIds(), "attachments")) {
      const Attachment attachment = m_store->attachment(id);
      if (!attachment.isNull() && m_store->isMember(link.userId(), attachment.roomId())) {
        found.append(attachment);
      }
    }
    m_replies->reply(link, AttachmentsResponse(request.requestId(), AttachmentSet(found)));
  });
}

// Sends two digests: one over the pictures of users who share a room with the requester, and one
// over the pictures of all users, which only an administrator gets.
void PeerSync::userPicturesChecksum(PeerLink& link, const NetworkMessage& message) {
  withMessage<UserPicturesChecksumRequest>(message, [&](const UserPicturesChecksumRequest& request) {
    const qint64 userId = link.userId();
    QByteArray mutual = m_store->userPicturesChecksum(m_store->mutualRoomUserIds(userId));
    QByteArray all;
    if (m_store->user(userId).isAdmin()) {
      FlatSet<qint64> everyone;
      for (const User& user : m_store->users()) {
        everyone.insert(user.userId());
      }
      all = m_store->userPicturesChecksum(everyone);
    }
    if (m_replies->takeCorruption(NetworkMessageType::UserPicturesChecksumResponse)) {
      mutual = spoiled(mutual);
      // An empty second digest marks a requester who is not an administrator. It stays empty,
      // because spoiled() would turn it into a one-byte digest. The first digest is spoiled in any
      // case, even when empty.
      all = all.isEmpty() ? all : spoiled(all);
    }
    m_replies->reply(link, UserPicturesChecksumResponse(request.requestId(), mutual, all));
  });
}

void PeerSync::userPicture(PeerLink& link, const NetworkMessage& message) {
  withMessage<UserPictureRequest>(message, [&](const UserPictureRequest& request) {
    const qint64 userId = request.userId();
    const bool visible = m_store->visibleUserIds(link.userId()).contains(userId);
    // For a hidden user the picture is left null, so the answer is "not found", just as for a
    // visible user who has no picture.
    const UserPicture picture = visible ? m_store->userPicture(userId) : UserPicture();
    UserPictureResponse::Status status = UserPictureResponse::CreatedOrUpdated;
    // The null test goes first, so a time in the request cannot turn a missing picture into "not
    // modified". After that only equality counts: a client time that is older or newer than the
    // stored one gets the picture.
    if (picture.isNull()) {
      status = UserPictureResponse::StatusNotFound;
    } else if (picture.lastModifiedUtcMillis() == request.userPictureLastModifiedUtcMillis()) {
      status = UserPictureResponse::StatusNotModified;
    }
    // The picture travels only with CreatedOrUpdated. For "not modified" an empty one is sent,
    // which saves the image bytes.
    m_replies->reply(link, UserPictureResponse(request.requestId(), status, userId,
                                               status == UserPictureResponse::CreatedOrUpdated ? picture : UserPicture()));
  });
}

}  // namespace peer_impl
