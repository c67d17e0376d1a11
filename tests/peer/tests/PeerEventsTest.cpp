// Changes and their announcements as connected clients see them: text messages posted, edited and
// deleted reach every member of the room (the author included) and nobody else; only the author
// changes a message; read marks, typing, presence and room changes are announced to whom they
// concern.
#include <QSignalSpy>

#include "PeerTestFixture.h"
#include "model_types/TextMessageProperties.h"
#include "protocol/AddUserToPublicRoomRequest.h"
#include "protocol/AddUserToPublicRoomResponse.h"
#include "protocol/CreateTextMessageRequest.h"
#include "protocol/CreateTextMessageResponse.h"
#include "protocol/DataSyncRequiredEvent.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/DeleteTextMessageResponse.h"
#include "protocol/LoginResponse.h"
#include "protocol/LogoutRequest.h"
#include "protocol/PresenceStatusChangedEvent.h"
#include "protocol/PresenceStatusesRequest.h"
#include "protocol/PresenceStatusesResponse.h"
#include "protocol/SetTextMessagesReadTimestampsRequest.h"
#include "protocol/SetTextMessagesReadTimestampsResponse.h"
#include "protocol/TextMessageCreatedEvent.h"
#include "protocol/TextMessageDeletedEvent.h"
#include "protocol/TextMessageUpdatedEvent.h"
#include "protocol/TypingStateBroadcast.h"
#include "protocol/UpdateTextMessageRequest.h"
#include "protocol/UpdateTextMessageResponse.h"

namespace {

}  // namespace

// Drives a running peer through three logged-in clients: alice and bob share the Team room, while
// carol is in no room with them. A test makes a change, by a client's request or by a call on the
// peer itself, then reads what each probe received and often compares it with the peer's store.
// Taking an envelope removes it from its probe, so the order of the takes matters: events left
// over from an earlier step would be mistaken for those of a later one. That nobody else was told
// is shown by a bounded wait that must end with nothing.
class PeerEventsTest : public PeerTestFixture {
 protected:
  // The base set-up comes first, as the peer is used right after it. The order of the logins
  // matters too: alice has to be connected before bob, or she could not hear him come online.
  void SetUp() override {
    PeerTestFixture::SetUp();
    peer->addAccount(QStringLiteral("carol"), kCarolPassword, kCarolId);
    // Carol has an account but is left out of the members, which makes her the outsider who must
    // not hear of the room.
    peer->addRoom(PeerRoom{kTeamRoomId, QStringLiteral("Team"), true, {kAliceId, kBobId}});
    aliceProbe = loggedIn(QStringLiteral("alice"), kAlicePassword);
    bobProbe = loggedIn(QStringLiteral("bob"), kBobPassword);
    // Takes the event off alice's probe, so that a test waiting for a presence change does not get
    // this one instead. If it never came, the pointer is null, and the test about logins checks
    // for that.
    bobCameOnline = aliceProbe->take<PresenceStatusChangedEvent>(NetworkMessageType::PresenceStatusChangedEvent);
    carolProbe = loggedIn(QStringLiteral("carol"), kCarolPassword);
  }

  // Waits until the peer itself has noticed the end of the connection, not just until the probe
  // has hung up. The spy is set before the disconnect so that the signal cannot be missed. Any
  // connection's end satisfies it, so no other one should be closing at the time.
  bool waitForConnectionClosed(PeerProbeClient* probe) {
    QSignalSpy closed(peer.get(), &ProtocolPeer::connectionClosed);
    probe->disconnectFromPeer();
    return closed.wait(5000);
  }

  PeerProbeClient* loggedIn(const QString& userName, const QString& password) {
    PeerProbeClient* probe = connectedProbe();
    const auto login = probe->logIn(kConfiguredAddress, userName, password);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. A failed login is
    // recorded, and the probe is returned all the same.
    EXPECT_TRUE(login && login->status() == LoginResponseStatus::Success);
    return probe;
  }

  // Every member's probe gets the message of the type; the others get none (checked last, after
  // the members' copies have arrived, so a stray copy would be there too).
  template <typename Message>
  QList<QSharedPointer<Message>> takeFromMembers(short type, const QList<PeerProbeClient*>& members) {
    QList<QSharedPointer<Message>> taken;
    for (PeerProbeClient* probe : members) {
      // A copy that did not arrive stays in the list as a null pointer. The list thus keeps the
      // order and length of members: with {aliceProbe, bobProbe}, at(0) is alice's copy and at(1)
      // bob's.
      taken.append(probe->take<Message>(type));
      EXPECT_TRUE(taken.last());
    }
    // Covers the three probes made in SetUp; one that a test opens for itself is not looked at.
    for (PeerProbeClient* probe : {aliceProbe, bobProbe, carolProbe}) {
      if (!members.contains(probe)) {
        EXPECT_TRUE(probe->takeEnvelope(type, kNothingMillis).isEmpty());
      }
    }
    return taken;
  }

  static inline const QString kCarolPassword = QStringLiteral("carol-secret-5521");
  PeerProbeClient* aliceProbe = nullptr;
  PeerProbeClient* bobProbe = nullptr;
  PeerProbeClient* carolProbe = nullptr;
  // What alice heard of bob's login, the first connection of his.
  QSharedPointer<PresenceStatusChangedEvent> bobCameOnline;
};

TEST_F(PeerEventsTest, PostedEditedAndDeletedMessagesReachEveryMemberTheAuthorIncluded) {
  const CreateTextMessageRequest create(Request::nextRequestId(), kTeamRoomId, 0, TextMessageType::Issue,
                                        TextMarkupType::TextMarkdown, QStringLiteral("Hello **team**"), QByteArray());
  aliceProbe->send(create);
  const auto created = aliceProbe->take<CreateTextMessageResponse>(NetworkMessageType::CreateTextMessageResponse);
  ASSERT_TRUE(created);
  // The answer is matched to its request by this id.
  EXPECT_EQ(created->requestId(), create.requestId());
  EXPECT_FALSE(created->error().hasError());
  const qint64 id = created->createdTextMessageId();

  const auto events = takeFromMembers<TextMessageCreatedEvent>(NetworkMessageType::TextMessageCreatedEvent,
                                                               {aliceProbe, bobProbe});
  ASSERT_EQ(events.size(), 2);
  const TextMessage record = events.at(0)->textMessage();
  EXPECT_EQ(record, events.at(1)->textMessage());
  // Together with the line before, this shows that both members got the very record the peer
  // keeps, its timestamps and properties included.
  EXPECT_EQ(record, peer->store().textMessage(id));
  EXPECT_EQ(record.userId(), kAliceId);
  EXPECT_EQ(record.roomId(), kTeamRoomId);
  EXPECT_EQ(record.textMessageType(), TextMessageType::Issue);
  EXPECT_EQ(record.textMarkupType(), TextMarkupType::TextMarkdown);
  EXPECT_EQ(record.text(), QStringLiteral("Hello **team**"));
  // The author has read the own message from the moment it exists, and nobody else has.
  const QMap<qint64, qint64> readers = record.properties().textMessageReadTimestamps().readUtcMillisByUserId();
  // Comparing the whole list of keys also proves that bob has no read mark, which looking up
  // alice's alone would not.
  EXPECT_EQ(readers.keys(), QList<qint64>{kAliceId});
  EXPECT_EQ(readers.value(kAliceId), record.createdUtcMillis());

  // Bob is no author of it: refused, and nothing is announced.
  bobProbe->send(UpdateTextMessageRequest(Request::nextRequestId(), id, TextMessageType::Regular,
                                          TextMarkupType::TextPlain, QStringLiteral("mine now"), QByteArray()));
  const auto refused = bobProbe->take<UpdateTextMessageResponse>(NetworkMessageType::UpdateTextMessageResponse);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->error().errorCode(), ResponseErrorCode::ClientError);
  // The refusal has to leave the stored text alone, not merely answer with an error.
  EXPECT_EQ(peer->store().textMessage(id).text(), QStringLiteral("Hello **team**"));

  aliceProbe->send(UpdateTextMessageRequest(Request::nextRequestId(), id, TextMessageType::Issue,
                                            TextMarkupType::TextMarkdown, QStringLiteral("Hello again"),
                                            record.properties().toByteArray()));
  const auto updated = aliceProbe->take<UpdateTextMessageResponse>(NetworkMessageType::UpdateTextMessageResponse);
  ASSERT_TRUE(updated);
  EXPECT_EQ(updated->updatedTextMessageId(), id);
  // Also shows that the refused edit was not announced: its event would have come first, with the
  // text "mine now", and the check on alice's copy below would fail.
  const auto updates = takeFromMembers<TextMessageUpdatedEvent>(NetworkMessageType::TextMessageUpdatedEvent,
                                                                {aliceProbe, bobProbe});
  ASSERT_EQ(updates.size(), 2);
  EXPECT_EQ(updates.at(0)->textMessage().text(), QStringLiteral("Hello again"));
  // Strictly later, so an edit made within the same millisecond as the posting must still move the
  // time forward. The creation time stays as it was.
  EXPECT_GT(updates.at(0)->textMessage().lastModifiedUtcMillis(), record.lastModifiedUtcMillis());
  EXPECT_EQ(updates.at(0)->textMessage().createdUtcMillis(), record.createdUtcMillis());

  aliceProbe->send(DeleteTextMessageRequest(Request::nextRequestId(), id));
  const auto deleted = aliceProbe->take<DeleteTextMessageResponse>(NetworkMessageType::DeleteTextMessageResponse);
  ASSERT_TRUE(deleted);
  EXPECT_FALSE(deleted->error().hasError());
  const auto deletions = takeFromMembers<TextMessageDeletedEvent>(NetworkMessageType::TextMessageDeletedEvent,
                                                                  {aliceProbe, bobProbe});
  ASSERT_EQ(deletions.size(), 2);
  EXPECT_EQ(deletions.at(1)->textMessageId(), id);
  EXPECT_FALSE(peer->store().hasTextMessage(id));
}

TEST_F(PeerEventsTest, PostingOutsideOnesRoomsIsRefusedAndAnnouncesNothing) {
  struct Case {
    const char* name;
    qint64 roomId;
    qint64 parentId;
  };
  // Carol exists but is not in the Team room, and 9999 is no room at all. A parentId of 0 makes
  // both attempts top-level messages.
  const QList<Case> cases = {
      {"room of others", kTeamRoomId, 0},
      {"no such room", 9999, 0},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    carolProbe->send(CreateTextMessageRequest(Request::nextRequestId(), testCase.roomId, testCase.parentId,
                                              TextMessageType::Regular, TextMarkupType::TextPlain,
                                              QStringLiteral("hi"), QByteArray()));
    const auto response = carolProbe->take<CreateTextMessageResponse>(NetworkMessageType::CreateTextMessageResponse);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error().errorCode(), ResponseErrorCode::ClientError);
    // A refused request carries -1 in place of an id.
    EXPECT_EQ(response->createdTextMessageId(), -1);
  }
  // The set-up posts nothing, so 0 for the whole store means that neither attempt left a message
  // behind.
  EXPECT_EQ(peer->store().textMessageCount(), 0);
  // Checked after both answers have arrived, so a single wait covers both attempts.
  EXPECT_TRUE(aliceProbe->takeEnvelope(NetworkMessageType::TextMessageCreatedEvent, kNothingMillis).isEmpty());
}

TEST_F(PeerEventsTest, ChangesFromAnotherClientAreAnnouncedLikeRequestedOnes) {
  // Called on the peer directly, with no request from any probe, so the author gets the event as
  // every other member does and there is no response to take.
  const TextMessage posted = peer->postTextMessage(kBobId, kTeamRoomId, QStringLiteral("from the web"));
  ASSERT_FALSE(posted.isNull());
  const auto created = takeFromMembers<TextMessageCreatedEvent>(NetworkMessageType::TextMessageCreatedEvent,
                                                                {aliceProbe, bobProbe});
  EXPECT_EQ(created.at(0)->textMessage(), posted);

  // The last argument makes this a comment on bob's message.
  const TextMessage comment = peer->postTextMessage(kAliceId, kTeamRoomId, QStringLiteral("reply"), posted.textMessageId());
  ASSERT_FALSE(comment.isNull());
  takeFromMembers<TextMessageCreatedEvent>(NetworkMessageType::TextMessageCreatedEvent, {aliceProbe, bobProbe});
  // A parent that does not exist gives a null message. Had it been stored nonetheless, the count
  // at the end of the test would be 1, because deleting bob's message takes only its own
  // discussion along.
  EXPECT_TRUE(peer->postTextMessage(kAliceId, kTeamRoomId, QStringLiteral("no parent"), 424242).isNull());

  const TextMessage edited = peer->editTextMessage(posted.textMessageId(), QStringLiteral("edited"));
  // posted still holds the record as it was before the edit, so the two times can be compared.
  EXPECT_GT(edited.lastModifiedUtcMillis(), posted.lastModifiedUtcMillis());
  EXPECT_EQ(takeFromMembers<TextMessageUpdatedEvent>(NetworkMessageType::TextMessageUpdatedEvent, {aliceProbe, bobProbe})
                .at(1)
                ->textMessage(),
            edited);

  // The discussion goes with its top-level message: one event each, the comment first.
  ASSERT_TRUE(peer->deleteTextMessage(posted.textMessageId()));
  // Read by hand instead of with takeFromMembers, because each member gets two events of the same
  // type and their order is part of what is checked.
  for (PeerProbeClient* probe : {aliceProbe, bobProbe}) {
    const auto first = probe->take<TextMessageDeletedEvent>(NetworkMessageType::TextMessageDeletedEvent);
    const auto second = probe->take<TextMessageDeletedEvent>(NetworkMessageType::TextMessageDeletedEvent);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->textMessageId(), comment.textMessageId());
    EXPECT_EQ(second->textMessageId(), posted.textMessageId());
  }
  EXPECT_EQ(peer->store().textMessageCount(), 0);
}

TEST_F(PeerEventsTest, ReadMarksChangeTheRecordAndAreAnnounced) {
  // Put straight into the store as bob's, so alice has no read mark on them yet. The times are a
  // second apart: the first is created at 1'700'000'000'000 and the second at 1'700'000'001'000.
  const QList<qint64> ids = peer->store().addTextMessages(kTeamRoomId, kBobId, 2, 1'700'000'000'000LL);
  // The two lists run in parallel: the first time belongs to the first id, the second to the
  // second.
  const SetTextMessagesReadTimestampsRequest request(Request::nextRequestId(), {ids.at(0), ids.at(1)},
                                                     {1'700'000'100'000LL, 1'700'000'200'000LL});
  aliceProbe->send(request);
  const auto response =
      aliceProbe->take<SetTextMessagesReadTimestampsResponse>(NetworkMessageType::SetTextMessagesReadTimestampsResponse);
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->error().hasError());
  // One request for two messages brings two update events, in the order of the ids in the request,
  // so each round takes the next one from both members.
  for (int i = 0; i < 2; ++i) {
    const auto updates = takeFromMembers<TextMessageUpdatedEvent>(NetworkMessageType::TextMessageUpdatedEvent,
                                                                  {aliceProbe, bobProbe});
    const TextMessage& record = updates.at(0)->textMessage();
    EXPECT_EQ(record.textMessageId(), ids.at(i));
    // The mark is the time alice's client sent, 1'700'000'100'000 for the first message, and not
    // the moment the peer handled the request.
    EXPECT_EQ(record.properties().textMessageReadTimestamps().readUtcMillisByUserId().value(kAliceId),
              request.readTimestamps().at(i));
    // A read mark counts as a change to the record: its modification time moves past the creation
    // time, which for the second message is 1'700'000'001'000.
    EXPECT_GT(record.lastModifiedUtcMillis(), 1'700'000'000'000LL + i * 1000);
  }
}

TEST_F(PeerEventsTest, TypingIsRelayedToTheRoomsOtherMembersAndOnlyForTheSendersOwnUser) {
  // Not back to the typist, whose own client would show its user typing.
  aliceProbe->send(TypingStateBroadcast(kAliceId, kTeamRoomId, true, -1));
  // With bob as the one member named, the helper also checks that neither alice nor carol gets a
  // copy.
  const auto relayed = takeFromMembers<TypingStateBroadcast>(NetworkMessageType::TypingStateBroadcast, {bobProbe});
  ASSERT_EQ(relayed.size(), 1);
  // The helper puts a null pointer in the list when nothing came, and the lines below would
  // dereference it.
  ASSERT_TRUE(relayed.at(0));
  EXPECT_EQ(relayed.at(0)->userId(), kAliceId);
  EXPECT_EQ(relayed.at(0)->roomId(), kTeamRoomId);
  EXPECT_TRUE(relayed.at(0)->isTyping());
  EXPECT_EQ(relayed.at(0)->editingTextMessageId(), -1);

  // Another user's name, or a room the sender is not in: dropped.
  aliceProbe->send(TypingStateBroadcast(kBobId, kTeamRoomId, true, 5));
  carolProbe->send(TypingStateBroadcast(kCarolId, kTeamRoomId, true, -1));
  // Bob would be the one to hear of carol's typing, had it been relayed.
  EXPECT_TRUE(bobProbe->takeEnvelope(NetworkMessageType::TypingStateBroadcast, kNothingMillis).isEmpty());

  EXPECT_TRUE(peer->sendTypingState(kBobId, kTeamRoomId, false, 77));
  // Covers the first of the two dropped broadcasts as well. Relayed as bob's typing it would have
  // gone to alice, and would come out here ahead of this one, with isTyping true and the id 5.
  const auto stopped = takeFromMembers<TypingStateBroadcast>(NetworkMessageType::TypingStateBroadcast, {aliceProbe});
  ASSERT_TRUE(stopped.at(0));
  EXPECT_FALSE(stopped.at(0)->isTyping());
  EXPECT_EQ(stopped.at(0)->editingTextMessageId(), 77);
}

TEST_F(PeerEventsTest, PresenceIsAnsweredForVisibleUsersAndChangesReachThoseWhoShareARoom) {
  // An empty list of ids asks for every user alice can see.
  aliceProbe->send(PresenceStatusesRequest(Request::nextRequestId(), {}));
  const auto statuses = aliceProbe->take<PresenceStatusesResponse>(NetworkMessageType::PresenceStatusesResponse);
  ASSERT_TRUE(statuses);
  // Alice herself and bob, who shares a room with her; carol is online too but is left out. The
  // keys of a QMap come sorted, so the list is in ascending order of the ids.
  EXPECT_EQ(statuses->presenceStatuses().keys(), (QList<long long>{kAliceId, kBobId}));
  EXPECT_EQ(statuses->presenceStatuses().value(kBobId, PresenceStatus::Undefined).value(), PresenceStatus::Available);

  // Unlike his first login, a change of status is sent to bob's own client as well, while carol
  // hears nothing.
  peer->setPresenceStatus(kBobId, PresenceStatus::Away);
  const auto changes = takeFromMembers<PresenceStatusChangedEvent>(NetworkMessageType::PresenceStatusChangedEvent,
                                                                   {aliceProbe, bobProbe});
  EXPECT_EQ(changes.at(0)->presenceStatuses().value(kBobId, PresenceStatus::Undefined).value(), PresenceStatus::Away);
}

TEST_F(PeerEventsTest, AUsersFirstLoginAndTheEndOfItsLastConnectionReachThoseWhoShareARoom) {
  using Statuses = QMap<long long, PresenceStatus>;
  ASSERT_TRUE(bobCameOnline);
  EXPECT_EQ(bobCameOnline->presenceStatuses(), (Statuses{{kBobId, PresenceStatus::Available}}));
  // Carol shares no room with bob, and bob's own client asks for the statuses itself.
  for (PeerProbeClient* probe : {bobProbe, carolProbe}) {
    EXPECT_TRUE(probe->takeEnvelope(NetworkMessageType::PresenceStatusChangedEvent, kNothingMillis).isEmpty());
  }

  // A second connection of bob's comes and goes: he stays online. Had it been announced, alice
  // would hear of it before the status bob chooses next.
  ASSERT_TRUE(waitForConnectionClosed(loggedIn(QStringLiteral("bob"), kBobPassword)));
  peer->setPresenceStatus(kBobId, PresenceStatus::Away);
  const auto away = aliceProbe->take<PresenceStatusChangedEvent>(NetworkMessageType::PresenceStatusChangedEvent);
  ASSERT_TRUE(away);
  EXPECT_EQ(away->presenceStatuses(), (Statuses{{kBobId, PresenceStatus::Away}}));

  // His last connection logs out: offline, and the status he chose went with him.
  bobProbe->send(LogoutRequest(Request::nextRequestId()));
  const auto offline = aliceProbe->take<PresenceStatusChangedEvent>(NetworkMessageType::PresenceStatusChangedEvent);
  ASSERT_TRUE(offline);
  EXPECT_EQ(offline->presenceStatuses(), (Statuses{{kBobId, PresenceStatus::Offline}}));
  aliceProbe->send(PresenceStatusesRequest(Request::nextRequestId(), {kBobId}));
  const auto asked = aliceProbe->take<PresenceStatusesResponse>(NetworkMessageType::PresenceStatusesResponse);
  ASSERT_TRUE(asked);
  // Asked for by id, a user who is offline still appears in the answer, as Offline.
  EXPECT_EQ(asked->presenceStatuses(), (Statuses{{kBobId, PresenceStatus::Offline}}));

  // Back, and gone again without a logout.
  PeerProbeClient* bobAgain = loggedIn(QStringLiteral("bob"), kBobPassword);
  const auto back = aliceProbe->take<PresenceStatusChangedEvent>(NetworkMessageType::PresenceStatusChangedEvent);
  ASSERT_TRUE(back);
  // Available and not Away: the status chosen before the logout is not brought back by a new
  // login.
  EXPECT_EQ(back->presenceStatuses(), (Statuses{{kBobId, PresenceStatus::Available}}));
  // The connection just ends here, with no LogoutRequest, and has to have the same effect as the
  // logout above.
  bobAgain->disconnectFromPeer();
  const auto gone = aliceProbe->take<PresenceStatusChangedEvent>(NetworkMessageType::PresenceStatusChangedEvent);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->presenceStatuses(), (Statuses{{kBobId, PresenceStatus::Offline}}));
}

TEST_F(PeerEventsTest, MembershipChangesAreFollowedByADataSyncRequiredEventToEveryoneConcerned) {
  // Carol is not in the room and tries to add herself, which is refused. The same request from
  // alice, who is a member, succeeds below.
  carolProbe->send(AddUserToPublicRoomRequest(Request::nextRequestId(), kCarolId, kTeamRoomId));
  const auto refused = carolProbe->take<AddUserToPublicRoomResponse>(NetworkMessageType::AddUserToPublicRoomResponse);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->error().errorCode(), ResponseErrorCode::ClientError);
  EXPECT_FALSE(peer->store().isMember(kCarolId, kTeamRoomId));

  aliceProbe->send(AddUserToPublicRoomRequest(Request::nextRequestId(), kCarolId, kTeamRoomId));
  const auto added = aliceProbe->take<AddUserToPublicRoomResponse>(NetworkMessageType::AddUserToPublicRoomResponse);
  ASSERT_TRUE(added);
  EXPECT_FALSE(added->error().hasError());
  // Carol is a member by now, so all three are told. The events are taken here so that the next
  // step, which brings the same type, starts from empty probes.
  takeFromMembers<DataSyncRequiredEvent>(NetworkMessageType::DataSyncRequiredEvent, {aliceProbe, bobProbe, carolProbe});

  // Removed from another client: the removed member is told too.
  peer->removeRoomMember(kTeamRoomId, kCarolId);
  // The store no longer lists carol as a member, but her client has to learn that the room is gone
  // for it.
  takeFromMembers<DataSyncRequiredEvent>(NetworkMessageType::DataSyncRequiredEvent, {aliceProbe, bobProbe, carolProbe});
  peer->renameRoom(kTeamRoomId, QStringLiteral("Renamed"));
  // The rename concerns the remaining members alone, and the helper checks that carol hears
  // nothing of it. That works because her two earlier events have been taken.
  takeFromMembers<DataSyncRequiredEvent>(NetworkMessageType::DataSyncRequiredEvent, {aliceProbe, bobProbe});
  EXPECT_EQ(peer->store().room(kTeamRoomId).roomName(), QStringLiteral("Renamed"));
}
