// The synchronisation exchanges as a raw TLS client sees them: every checksum, page and map equals
// what a client computes with the shared rules over the records the peer hands out; answers cover
// only the requester's rooms and visible users; big answers stay under the frame limit; the fault
// switches interrupt and spoil answers once.
#include <QCryptographicHash>

#include "PeerTestFixture.h"
#include "model_types/AttachmentSet.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UserSet.h"
#include "protocol/AttachmentPagesRequest.h"
#include "protocol/AttachmentPagesResponse.h"
#include "protocol/AttachmentSummaryChecksumsRequest.h"
#include "protocol/AttachmentSummaryChecksumsResponse.h"
#include "protocol/LatestTextMessagesInRoomRequest.h"
#include "protocol/LatestTextMessagesInRoomResponse.h"
#include "protocol/LoginResponse.h"
#include "protocol/RoomsByRoomIdsRequest.h"
#include "protocol/RoomsByRoomIdsResponse.h"
#include "protocol/TextMessageIdToLastModifiedRequest.h"
#include "protocol/TextMessageIdToLastModifiedResponse.h"
#include "protocol/TextMessagePagesRequest.h"
#include "protocol/TextMessagePagesResponse.h"
#include "protocol/TextMessageSummaryChecksumsRequest.h"
#include "protocol/TextMessageSummaryChecksumsResponse.h"
#include "protocol/TextMessageSyncRules.h"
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
#include "support/LogCapture.h"

namespace {

// Alice and bob are not members here, so nothing of this room or of carol may turn up in an answer
// to alice.
constexpr qint64 kCarolRoomId = 7003;
// Fixed base for record times. Tests add small offsets to it, so the expected times do not depend
// on the clock.
constexpr qint64 kStart = 1'700'000'000'000LL;

// A client's view of the page checksum work: the shared rules over the records it received.
EntityIdToLastModifiedMap clientMap(const TextMessageSet& messages, qint64 roomId) {
  // The input is the records that came over the connection, not the peer's store, so a record sent
  // wrongly shows up as a mismatch just as a wrong checksum does.
  return TextMessageSyncRules::idToLastModifiedMap(messages.list(), roomId);
}

}  // namespace

// Fixture with three rooms: two shared by alice and bob, and one of carol alone. Tests change the
// peer's records directly through its store and read the result back over a probe's connection
// with `ask`. Since carol shares no room with the other two, she serves as the user whom alice
// must not see.
class PeerSyncTest : public PeerTestFixture {
 protected:
  // The inherited set-up runs first because the lines after it already work on `peer`. Carol's
  // account is the one added here; alice logs in without being added in this class.
  void SetUp() override {
    PeerTestFixture::SetUp();
    peer->addAccount(QStringLiteral("carol"), QStringLiteral("carol-secret-5521"), kCarolId);
    peer->addRoom(PeerRoom{kTeamRoomId, QStringLiteral("Team"), true, {kAliceId, kBobId}});
    // Same members as the team room but without a name. Two rooms with equal members make a chart
    // list two users but four memberships.
    peer->addRoom(PeerRoom{kPairRoomId, QString(), false, {kAliceId, kBobId}});
    peer->addRoom(PeerRoom{kCarolRoomId, QStringLiteral("Carol's"), true, {kCarolId}});
  }

  // Opens a new connection on each call, so calling it twice in a test gives two separate
  // sessions. A failed login is recorded as a failure but does not stop the test, and the probe is
  // returned all the same.
  PeerProbeClient* loggedIn(const QString& userName, const QString& password) {
    PeerProbeClient* probe = connectedProbe();
    const auto login = probe->logIn(kConfiguredAddress, userName, password);
    EXPECT_TRUE(login && login->status() == LoginResponseStatus::Success);
    return probe;
  }
  PeerProbeClient* alice() { return loggedIn(QStringLiteral("alice"), kAlicePassword); }

  // Sends the request and waits for an answer of the given type. `Response` and `responseType`
  // must name the same message, which the compiler does not check. The result is null when no such
  // answer comes, so callers assert on it before reading it.
  template <typename Response, typename Request>
  QSharedPointer<Response> ask(PeerProbeClient* probe, const Request& request, short responseType) {
    probe->send(request);
    const auto response = probe->take<Response>(responseType);
    // An ASSERT macro would not compile here, because it returns without a value and this function
    // has to return one.
    EXPECT_TRUE(response);
    if (response) {
      // A matching type is not enough: an answer left over from an earlier request of the same
      // type would fail this comparison.
      EXPECT_EQ(response->requestId(), request.requestId());
    }
    return response;
  }

  // Fetches a room's messages over the connection in as many requests as needed. A room without
  // messages causes no request and gives an empty set.
  TextMessageSet fetchAll(PeerProbeClient* probe, qint64 roomId) {
    TextMessageSet all;
    // The ids come straight from the store, not from an answer. This lets a test ask for messages
    // of a room that the requester does not belong to.
    const FlatSet<qint64> ids = peer->store().textMessageIdToLastModifiedMap(roomId).entityIds();
    // Steps through the ids by position, not by value: 250 ids go out as requests of 100, 100 and
    // 50, the last one shorter because `mid` stops at the end of the set.
    for (qint64 position = 0; position < ids.size(); position += 100) {
      const auto response = ask<TextMessagesResponse>(
          probe, TextMessagesRequest(Request::nextRequestId(), ids.mid(position, 100)),
          NetworkMessageType::TextMessagesResponse);
      for (const TextMessage& message : response->textMessages()) {
        all.insert(message);
      }
    }
    return all;
  }
};

// The same request is made three times: without a checksum, with the current one, and with one
// made stale by a change. A null chart is the peer's way to say that the client is up to date.
TEST_F(PeerSyncTest, ChartCoversTheUsersRoomsAndMembershipsOfTheRequesterAndIsNullWhenChecksumsAgree) {
  peer->store().addTextMessages(kTeamRoomId, kAliceId, 3, kStart);
  PeerProbeClient* probe = alice();

  // An empty checksum stands for a client that holds no chart yet, so the answer has to carry the
  // full one.
  const auto full = ask<UsersToRoomsChartResponse>(probe, UsersToRoomsChartRequest(Request::nextRequestId(), {}),
                                                   NetworkMessageType::UsersToRoomsChartResponse);
  ASSERT_TRUE(full);
  const UsersToRoomsChart& chart = full->chart();
  ASSERT_FALSE(chart.isNull());
  EXPECT_EQ(chart.targetUserId(), kAliceId);
  EXPECT_EQ(chart.userIdToLastModifiedPairs().entityIds(), (FlatSet<qint64>{kAliceId, kBobId}));
  EXPECT_EQ(chart.roomIdToLastModifiedPairs().entityIds(), (FlatSet<qint64>{kTeamRoomId, kPairRoomId}));
  // Two rooms with two members each give 2 x 2 = 4 memberships. Carol's membership in her own room
  // would make it five.
  EXPECT_EQ(chart.userToRoomRelations().size(), 4);
  EXPECT_EQ(chart.userToRoomRelations().roomIds(), (FlatSet<qint64>{kTeamRoomId, kPairRoomId}));

  // A client that holds exactly this chart sends its checksum and hears that nothing differs.
  const auto same = ask<UsersToRoomsChartResponse>(
      probe, UsersToRoomsChartRequest(Request::nextRequestId(), chart.checksum()),
      NetworkMessageType::UsersToRoomsChartResponse);
  ASSERT_TRUE(same);
  EXPECT_TRUE(same->chart().isNull());

  // A change on the peer makes the same checksum stale.
  peer->renameRoom(kTeamRoomId, QStringLiteral("Team 2"));
  // Sends the checksum of the first chart again. The rename changed neither users nor memberships,
  // so a checksum that ignored changes to rooms would still match and the chart would come back
  // null.
  const auto changed = ask<UsersToRoomsChartResponse>(
      probe, UsersToRoomsChartRequest(Request::nextRequestId(), chart.checksum()),
      NetworkMessageType::UsersToRoomsChartResponse);
  ASSERT_TRUE(changed);
  EXPECT_FALSE(changed->chart().isNull());
}

TEST_F(PeerSyncTest, ChartUsersFollowMembershipAuthorshipAndAdministration) {
  // Dave wrote in the team room and left it: still visible to its members.
  peer->store().addUser(504, QStringLiteral("dave"));
  // No membership is stored for 504 at any point, so this one message is the sole link between the
  // user and the room.
  peer->store().addTextMessages(kTeamRoomId, 504, 1, kStart);
  struct Case {
    const char* name;
    qint64 userId;
    bool isAdmin;
    FlatSet<qint64> expectedUsers;
  };
  // Carol appears twice, and her two rows differ in the administrator flag alone. Without it she
  // sees just herself; with it she also sees the three users with whom she shares no room.
  const QList<Case> cases = {
      {"member", kAliceId, false, {kAliceId, kBobId, 504}},
      {"alone in a room", kCarolId, false, {kCarolId}},
      {"administrator", kCarolId, true, {kAliceId, kBobId, kCarolId, 504}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // Held by value, since the next statement stores a new record under the same id while still
    // reading fields from this one.
    User user = peer->store().user(testCase.userId);
    // Each row writes the flag itself, so the rows do not depend on their order. The password hash
    // is stored empty, which does no harm here because this test never logs in and asks the store
    // for the chart directly.
    peer->store().putUser(User(user.userId(), user.userName(), QString(), user.status(), testCase.isAdmin,
                               user.properties(), user.createdUtcMillis(), user.lastModifiedUtcMillis()));
    EXPECT_EQ(peer->store().chartFor(testCase.userId).userIdToLastModifiedPairs().entityIds(),
              testCase.expectedUsers);
  }
}

TEST_F(PeerSyncTest, UsersAndRoomsByIdsAnswerOnlyWhatTheRequesterMaySeeWithoutPasswordHashes) {
  // Gives bob a stored hash. Without it the check for empty hashes further down could pass even if
  // the peer sent hashes out.
  peer->store().putUser(User(kBobId, QStringLiteral("bob"), User::passwordHash(kBobPassword), UserStatus::Active,
                             false, UserProperties(), kStart, kStart));
  PeerProbeClient* probe = alice();

  // Carol exists but shares no room with alice, and 999 is no user at all. Both are simply missing
  // from the answer, with no error to tell the two cases apart.
  const auto users = ask<UsersByUserIdsResponse>(
      probe, UsersByUserIdsRequest(Request::nextRequestId(), {kAliceId, kBobId, kCarolId, 999}),
      NetworkMessageType::UsersByUserIdsResponse);
  ASSERT_TRUE(users);
  EXPECT_EQ(users->users().userIds(), (FlatSet<qint64>{kAliceId, kBobId}));
  for (const User& user : users->users().users()) {
    EXPECT_TRUE(user.passwordHash().isEmpty()) << user.userId();
  }

  const auto rooms = ask<RoomsByRoomIdsResponse>(
      probe, RoomsByRoomIdsRequest(Request::nextRequestId(), {kTeamRoomId, kPairRoomId, kCarolRoomId}),
      NetworkMessageType::RoomsByRoomIdsResponse);
  ASSERT_TRUE(rooms);
  EXPECT_EQ(rooms->rooms().roomIds(), (FlatSet<qint64>{kTeamRoomId, kPairRoomId}));
  EXPECT_EQ(rooms->userToRoomRelations().roomIds(), (FlatSet<qint64>{kTeamRoomId, kPairRoomId}));
  // The memberships travel with the rooms and include those of other members, not just the
  // requester's own.
  EXPECT_EQ(rooms->userToRoomRelations().selectByRoomId(kTeamRoomId).userIds(), (FlatSet<qint64>{kAliceId, kBobId}));

  // At most 100 ids are answered per request: the lowest ones.
  QList<qint64> many;
  // The new users join the team room and so become visible to alice. That leaves the limit per
  // request as the one reason for ids to be missing from the answer.
  for (qint64 id = 1; id <= 150; ++id) {
    peer->store().addUser(10'000 + id, QStringLiteral("user%1").arg(id));
    peer->store().putMembership(UserToRoomRelation(10'000 + id, kTeamRoomId, UserToRoomRelationProperties()));
    many.append(10'000 + id);
  }
  const auto capped = ask<UsersByUserIdsResponse>(
      probe, UsersByUserIdsRequest(Request::nextRequestId(), FlatSet<long long>(many)),
      NetworkMessageType::UsersByUserIdsResponse);
  ASSERT_TRUE(capped);
  EXPECT_EQ(capped->users().size(), 100);
  // The set is ordered, so its first 100 positions are the ids 10001 to 10100; 10101 to 10150 have
  // to be left out.
  EXPECT_EQ(capped->users().userIds(), FlatSet<qint64>(many).mid(0, 100));
}

// Alice first fetches the room's records, then the peer's summary, pages and map are compared with
// what the shared rules give for those records. Carol's messages are there to show up if the peer
// mixed rooms.
TEST_F(PeerSyncTest, TextMessageChecksumsPagesAndMapsEqualTheClientsComputationOverTheFetchedRecords) {
  peer->store().addTextMessages(kTeamRoomId, kAliceId, 250, kStart);
  peer->store().addTextMessages(kCarolRoomId, kCarolId, 5, kStart);
  PeerProbeClient* probe = alice();
  const TextMessageSet fetched = fetchAll(probe, kTeamRoomId);
  // Stops the test if records are missing, because later steps compute from this set and take the
  // first key of its map.
  ASSERT_EQ(fetched.size(), 250);
  const EntityIdToLastModifiedMap local = clientMap(fetched, kTeamRoomId);

  const auto summary = ask<TextMessageSummaryChecksumsResponse>(
      probe, TextMessageSummaryChecksumsRequest(Request::nextRequestId(), 100),
      NetworkMessageType::TextMessageSummaryChecksumsResponse);
  ASSERT_TRUE(summary);
  // Only the requester's rooms; an empty room has the digest of nothing.
  EXPECT_EQ(summary->roomIdToChecksumMap().keys(), (QList<long long>{kTeamRoomId, kPairRoomId}));
  EXPECT_EQ(summary->roomIdToChecksumMap().value(kTeamRoomId), TextMessageSyncRules::summaryChecksum(local, 100));
  EXPECT_EQ(summary->roomIdToChecksumMap().value(kPairRoomId), EntityPageList().calculateChecksum());

  // The sizes cover a room split into a few pages, many small pages where 250 is not a multiple of
  // 7, and a page larger than the whole room.
  for (const int perPage : {100, 7, 1000}) {
    SCOPED_TRACE(perPage);
    const auto pages = ask<TextMessagePagesResponse>(
        probe, TextMessagePagesRequest(Request::nextRequestId(), kTeamRoomId, perPage),
        NetworkMessageType::TextMessagePagesResponse);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->roomId(), kTeamRoomId);
    EXPECT_EQ(pages->textMessagePages(), TextMessageSyncRules::pages(local, perPage));
  }

  // Both ends belong to the range: first + 10 to first + 19 are 19 - 10 + 1 = 10 ids. The size
  // check below relies on the room's ids having no gaps, which holds because its messages were
  // added in one call before carol's.
  const EntityIdRange range(local.firstKey() + 10, local.firstKey() + 19);
  const auto map = ask<TextMessageIdToLastModifiedResponse>(
      probe, TextMessageIdToLastModifiedRequest(Request::nextRequestId(), kTeamRoomId, range),
      NetworkMessageType::TextMessageIdToLastModifiedResponse);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->roomId(), kTeamRoomId);
  EXPECT_EQ(map->requestedTextMessageIdRange(), range);
  EXPECT_EQ(map->textMessageIdToLastModifiedMap(), local.submap(range));
  EXPECT_EQ(map->textMessageIdToLastModifiedMap().size(), 10);

  // Another user's room: nothing of it, neither pages nor records.
  const auto foreignPages = ask<TextMessagePagesResponse>(
      probe, TextMessagePagesRequest(Request::nextRequestId(), kCarolRoomId, 100),
      NetworkMessageType::TextMessagePagesResponse);
  ASSERT_TRUE(foreignPages);
  EXPECT_TRUE(foreignPages->textMessagePages().isEmpty());
  // The request names the real ids of carol's five messages, so knowing an id is not enough to get
  // the record.
  EXPECT_TRUE(fetchAll(probe, kCarolRoomId).isEmpty());
}

TEST_F(PeerSyncTest, LatestMessagesAreTheNewestOfTheRoomWithTheirAttachments) {
  const QList<qint64> ids = peer->store().addTextMessages(kTeamRoomId, kBobId, 80, kStart);
  // One attachment goes to the newest message and one to the oldest. The oldest is outside the
  // answers below, so its attachment must stay out too.
  peer->store().putAttachment(Attachment(peer->store().nextId(), ids.last(), kTeamRoomId, AttachmentState::Initial,
                                         QStringLiteral("a.txt"), 3, QByteArray(), AttachmentProperties(), kStart,
                                         kStart));
  peer->store().putAttachment(Attachment(peer->store().nextId(), ids.first(), kTeamRoomId, AttachmentState::Initial,
                                         QStringLiteral("old.txt"), 3, QByteArray(), AttachmentProperties(), kStart,
                                         kStart));
  PeerProbeClient* probe = alice();
  struct Case {
    qint64 greaterThan;
    int limit;
    QList<qint64> expected;
  };
  // Of 80 messages a limit of 50 leaves positions 30 to 79. The lower bound is exclusive: above
  // the id at position 70 come positions 71 to 79, nine messages and well under the limit. Above
  // the last id there is nothing.
  const QList<Case> cases = {
      {0, 50, ids.mid(30)},
      {ids.at(70), 50, ids.mid(71)},
      {ids.last(), 50, {}},
  };
  for (const Case& testCase : cases) {
    const auto response = ask<LatestTextMessagesInRoomResponse>(
        probe, LatestTextMessagesInRoomRequest(Request::nextRequestId(), kTeamRoomId, testCase.greaterThan, testCase.limit),
        NetworkMessageType::LatestTextMessagesInRoomResponse);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->roomId(), kTeamRoomId);
    EXPECT_EQ(response->textMessages().textMessageIds(), FlatSet<qint64>(testCase.expected));
    // Whenever messages are returned, the newest is among them and brings its single attachment.
    // An empty answer brings none.
    EXPECT_EQ(response->attachments().size(), testCase.expected.isEmpty() ? 0 : 1);
  }
}

TEST_F(PeerSyncTest, TextMessagesOverTheFrameLimitAreLeftOutAndFetchedByTheNextRequest) {
  // 100 messages of 100 KB: about 10 MB, more than one frame holds.
  const QString bigText(100 * 1024, QLatin1Char('x'));
  QList<qint64> ids;
  for (int i = 0; i < 100; ++i) {
    // Ids are taken in rising order, so the order of `ids` is also the order in which the peer is
    // expected to fill its answer.
    const qint64 id = peer->store().nextId();
    peer->store().putTextMessage(TextMessage(id, kAliceId, kTeamRoomId, 0, TextMessageType::Regular,
                                             TextMarkupType::TextPlain, bigText, TextMessageProperties(),
                                             kStart + i, kStart + i));
    ids.append(id);
  }
  PeerProbeClient* probe = alice();
  LogCapture log;
  const auto first = ask<TextMessagesResponse>(probe, TextMessagesRequest(Request::nextRequestId(), FlatSet<long long>(ids)),
                                               NetworkMessageType::TextMessagesResponse);
  ASSERT_TRUE(first);
  // The exact number depends on the frame limit and on the size of the encoded records, so the
  // test fixes just the bounds: something was sent, but not everything.
  const qsizetype sent = first->textMessages().size();
  EXPECT_GT(sent, 0);
  EXPECT_LT(sent, 100);
  // What was sent must be an unbroken run from the lowest id. A message skipped in the middle
  // would fail here even if the count were plausible.
  EXPECT_EQ(first->textMessages().textMessageIds(), FlatSet<qint64>(ids.mid(0, sent)));

  const auto rest = ask<TextMessagesResponse>(
      probe, TextMessagesRequest(Request::nextRequestId(), FlatSet<long long>(ids.mid(sent))),
      NetworkMessageType::TextMessagesResponse);
  ASSERT_TRUE(rest);
  // The messages are of equal length, so the remainder fits into one answer only if the first one
  // carried about half of them or more.
  EXPECT_EQ(rest->textMessages().size(), 100 - sent);
}

TEST_F(PeerSyncTest, AttachmentChecksumsAndPagesEqualTheSharedPageRules) {
  const QList<qint64> messageIds = peer->store().addTextMessages(kTeamRoomId, kAliceId, 3, kStart);
  EntityIdToLastModifiedMap expected;
  for (int i = 0; i < 120; ++i) {
    const qint64 id = peer->store().nextId();
    // Creation and modification times differ from the second attachment on: for i = 5 they are
    // kStart + 5 and kStart + 10. A map built from creation times would therefore not match. The
    // remainder by 3 spreads the attachments over three messages, while the pages are those of the
    // whole room.
    peer->store().putAttachment(Attachment(id, messageIds.at(i % 3), kTeamRoomId, AttachmentState::Initial,
                                           QStringLiteral("f%1").arg(i), 10, QByteArray(), AttachmentProperties(),
                                           kStart + i, kStart + 2 * i));
    expected.insert(id, kStart + 2 * i);
  }
  PeerProbeClient* probe = alice();
  const auto summary = ask<AttachmentSummaryChecksumsResponse>(
      probe, AttachmentSummaryChecksumsRequest(Request::nextRequestId(), 100),
      NetworkMessageType::AttachmentSummaryChecksumsResponse);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->roomIdToChecksumMap().value(kTeamRoomId), expected.paginate(100).calculateChecksum());
  const auto pages = ask<AttachmentPagesResponse>(probe, AttachmentPagesRequest(Request::nextRequestId(), kTeamRoomId, 100),
                                                  NetworkMessageType::AttachmentPagesResponse);
  ASSERT_TRUE(pages);
  EXPECT_EQ(pages->attachmentPages(), expected.paginate(100));
  // 120 attachments at 100 per page make one page of 100 and one of 20.
  EXPECT_EQ(pages->attachmentPages().size(), 2);
}

TEST_F(PeerSyncTest, PictureDigestAndPictureAnswersFollowTheClientsCopy) {
  // The returned picture carries the modification time the peer gave it. The digest and the cases
  // below are worked out from that time.
  const UserPicture bobPicture = peer->store().setUserPicture(kBobId, QByteArray("png-bytes"));
  // Carol has a picture but no room in common with alice, so her id and time must not enter the
  // digest.
  peer->store().setUserPicture(kCarolId, QByteArray("carol"));
  PeerProbeClient* probe = alice();

  const auto digest = ask<UserPicturesChecksumResponse>(probe, UserPicturesChecksumRequest(Request::nextRequestId()),
                                                        NetworkMessageType::UserPicturesChecksumResponse);
  ASSERT_TRUE(digest);
  // The client's digest: SHA-1 over (id, time) of each mutual user with a picture, 8 bytes each.
  QByteArray bytes;
  // Alice has no picture and adds nothing, which leaves bob's id and time: 16 bytes in this order.
  // Swapping the two values would change the digest.
  for (const qint64 value : {kBobId, bobPicture.lastModifiedUtcMillis()}) {
    for (int i = 0; i < 8; ++i) {
      // The lowest byte comes first, whatever the byte order of the machine: 258 becomes 2, 1 and
      // six zero bytes.
      bytes.append(char((quint64(value) >> (8 * i)) & 0xFF));
    }
  }
  EXPECT_EQ(digest->byMutualRoomsUserPicturesChecksum(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
  EXPECT_TRUE(digest->allUserPicturesChecksum().isEmpty());

  struct Case {
    const char* name;
    qint64 userId;
    qint64 localTime;
    UserPictureResponse::Status expected;
  };
  // A local time of -1 means that the client has no copy. A copy one millisecond older is
  // replaced, an equal time counts as current. A user who is not visible gets the same status as
  // one without a picture.
  const QList<Case> cases = {
      {"no local copy", kBobId, -1, UserPictureResponse::CreatedOrUpdated},
      {"older copy", kBobId, bobPicture.lastModifiedUtcMillis() - 1, UserPictureResponse::CreatedOrUpdated},
      {"current copy", kBobId, bobPicture.lastModifiedUtcMillis(), UserPictureResponse::StatusNotModified},
      {"user without picture", kAliceId, -1, UserPictureResponse::StatusNotFound},
      {"user not visible", kCarolId, -1, UserPictureResponse::StatusNotFound},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const auto response = ask<UserPictureResponse>(
        probe, UserPictureRequest(Request::nextRequestId(), testCase.userId, testCase.localTime),
        NetworkMessageType::UserPictureResponse);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status(), testCase.expected);
    EXPECT_EQ(response->userId(), testCase.userId);
    if (testCase.expected == UserPictureResponse::CreatedOrUpdated) {
      EXPECT_EQ(response->userPicture().imageData(), bobPicture.imageData());
      EXPECT_EQ(response->userPicture().lastModifiedUtcMillis(), bobPicture.lastModifiedUtcMillis());
    }
  }
}

TEST_F(PeerSyncTest, ConnectionClosesAfterTheChosenNumberOfAnswersOfAType) {
  peer->store().addTextMessages(kTeamRoomId, kAliceId, 10, kStart);
  PeerProbeClient* probe = alice();
  // Set after the login, with the count of two applying to page answers. The first page request
  // below uses up one of them.
  peer->closeConnectionAfterAnswers(NetworkMessageType::TextMessagePagesResponse, 2);
  ASSERT_TRUE(ask<TextMessagePagesResponse>(probe, TextMessagePagesRequest(Request::nextRequestId(), kTeamRoomId, 100),
                                            NetworkMessageType::TextMessagePagesResponse));
  // Answers of other types do not count.
  ASSERT_TRUE(ask<TextMessageSummaryChecksumsResponse>(probe, TextMessageSummaryChecksumsRequest(Request::nextRequestId(), 100),
                                                       NetworkMessageType::TextMessageSummaryChecksumsResponse));
  // One page answer and one summary answer have been sent by now. Had the summary been counted,
  // the connection would be ending here.
  EXPECT_TRUE(probe->isEncrypted());
  // The second answer still arrives whole, then the connection ends.
  ASSERT_TRUE(ask<TextMessagePagesResponse>(probe, TextMessagePagesRequest(Request::nextRequestId(), kTeamRoomId, 100),
                                            NetworkMessageType::TextMessagePagesResponse));
  EXPECT_TRUE(probe->waitForDisconnected());

  // The rule is spent: a new connection is answered as usual.
  PeerProbeClient* again = alice();
  // Three rounds are one more than the count set above, so a rule that started over for the new
  // connection would end it before the loop is through.
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(ask<TextMessagePagesResponse>(again, TextMessagePagesRequest(Request::nextRequestId(), kTeamRoomId, 100),
                                              NetworkMessageType::TextMessagePagesResponse));
  }
  EXPECT_TRUE(again->isEncrypted());
}

TEST_F(PeerSyncTest, ACorruptedAnswerDiffersOnceFromTheTrueOne) {
  peer->store().addTextMessages(kTeamRoomId, kAliceId, 150, kStart);
  PeerProbeClient* probe = alice();
  // Sends a new request on each call, so successive calls show how the peer's answer changes. The
  // summary helper below works the same way.
  const auto pagesAnswer = [&]() {
    return ask<TextMessagePagesResponse>(probe, TextMessagePagesRequest(Request::nextRequestId(), kTeamRoomId, 100),
                                         NetworkMessageType::TextMessagePagesResponse)
        ->textMessagePages();
  };
  const auto summaryAnswer = [&]() {
    return ask<TextMessageSummaryChecksumsResponse>(probe, TextMessageSummaryChecksumsRequest(Request::nextRequestId(), 100),
                                                    NetworkMessageType::TextMessageSummaryChecksumsResponse)
        ->roomIdToChecksumMap();
  };
  // The true answers are taken before a switch is set, because the next answer of the chosen type
  // uses the switch up.
  const EntityPageList truePages = pagesAnswer();
  const QMap<long long, QByteArray> trueSummary = summaryAnswer();

  peer->corruptNextAnswer(NetworkMessageType::TextMessagePagesResponse);
  const EntityPageList spoiledPages = pagesAnswer();
  EXPECT_NE(spoiledPages, truePages);
  // The spoiled answer keeps its shape: the number of pages and the first page's lowest id stay
  // true while that page's checksum is wrong. A client can read the answer as usual and notices
  // the fault by comparing checksums.
  ASSERT_EQ(spoiledPages.size(), truePages.size());
  EXPECT_EQ(spoiledPages.at(0).minEntityId(), truePages.at(0).minEntityId());
  EXPECT_NE(spoiledPages.at(0).checksum(), truePages.at(0).checksum());
  // No call resets the switch; the spoiled answer has used it up, so the same request now gets the
  // true pages again.
  EXPECT_EQ(pagesAnswer(), truePages);

  // The switch is set per answer type, so the summary needs its own call. Here too one answer is
  // wrong and the one after it is true.
  peer->corruptNextAnswer(NetworkMessageType::TextMessageSummaryChecksumsResponse);
  EXPECT_NE(summaryAnswer(), trueSummary);
  EXPECT_EQ(summaryAnswer(), trueSummary);
}
