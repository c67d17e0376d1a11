// The controller against the protocol peer over real TLS: a first synchronisation fills an empty
// profile, events keep it current, an interrupted cycle resumes after the next login, spoiled
// answers are fetched again, and a server whose checksums never match ends the cycle as failed.
#include <gtest/gtest.h>

#include <functional>

#include <QDeadlineTimer>
#include <QMap>
#include <QPointer>
#include <QTimer>

#include "ControllerFixture.h"
#include "engine/AttachmentEngine.h"
#include "engine/LocalDataItemEngine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/CRoom.h"
#include "model/CUser.h"
#include "model/RoomPool.h"
#include "model/UserPool.h"
#include "model/TypingStates.h"
#include "model/UnreadTextMessagesSummaryWatcher.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "model_types/AttachmentProperties.h"
#include "model_types/AttachmentState.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessage.h"
#include "model_types/UserSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "protocol/DataSyncRequiredEvent.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetTextMessagesReadTimestampsRequest.h"
#include "protocol/TextMessageSummaryChecksumsRequest.h"
#include "protocol/TextMessageSummaryChecksumsResponse.h"
#include "protocol/TypingStateBroadcast.h"
#include "controller/impl/AbstractSyncRoutine.h"
#include "controller/impl/PagedEntitySyncRoutine.h"
#include "controller/impl/UserPictureSyncRoutine.h"
#include "controller/impl/UsersAndRoomsSyncRoutine.h"
#include "model_types/LocalDataItemDataType.h"
#include "model_types/PresenceStatus.h"
#include "model_types/UserSessionInfoList.h"
#include "engine/EngineEvents.h"
#include "network/impl/NetworkImpl.h"
#include "network/impl/TcpConnectionThread.h"
#include "support/LogCapture.h"
#include "support/SqlRowCounter.h"
#include "support/SqlStatementCounter.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerOnItsOwnThread.h"

namespace {

class ControllerPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = peerOfAliceBobAndCarol();
    PeerStore& store = peer->store();
    store.addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    store.addRoom(kSideRoom, QStringLiteral("Side"), true, {kAlice, kCarol});
    // More than two pages and more than one fetch of 100.
    store.addTextMessages(kTeamRoom, kBob, 250, 1'600'000'000'000LL);
    const QList<qint64> side = store.addTextMessages(kSideRoom, kCarol, 3, 1'600'000'100'000LL);
    const qint64 attachmentId = store.nextId();
    store.putAttachment(Attachment(attachmentId, side.first(), kSideRoom,
                                   AttachmentState::ReadyForDownloadFromServerToClient, QStringLiteral("plan.pdf"),
                                   1234, QByteArray(20, 'c'), AttachmentProperties(), 1'600'000'200'000LL,
                                   1'600'000'200'000LL));
    store.setUserPicture(kBob, QByteArray("bob's face"));
    ASSERT_TRUE(peer->start());
  }

  std::unique_ptr<TestClient> makeClient(const QString& userName) {
    auto client = std::make_unique<TestClient>(peer->serverAddress(), userName, kPassword);
    client->createController();
    return client;
  }

  // The client holds exactly what the peer shows the user.
  void expectSameAsPeer(TestClient& client, qint64 userId) {
    const PeerStore& store = peer->store();
    const UsersToRoomsChart chart = store.chartFor(userId);
    Engine* engine = client.engine();
    EntityIdToLastModifiedMap users;
    const UserSet userSet = engine->userEngine()->allUsers();
    for (const User& user : userSet.users()) users.insert(user.userId(), user.lastModifiedUtcMillis());
    EXPECT_EQ(users, chart.userIdToLastModifiedPairs());
    EntityIdToLastModifiedMap rooms;
    const RoomSet roomSet = engine->roomEngine()->allRooms();
    for (const Room& room : roomSet) rooms.insert(room.roomId(), room.lastModifiedUtcMillis());
    EXPECT_EQ(rooms, chart.roomIdToLastModifiedPairs());
    EXPECT_EQ(engine->userToRoomRelationEngine()->allUserToRoomRelations(), chart.userToRoomRelations());
    for (const Room& room : roomSet) {
      EXPECT_EQ(engine->textMessageEngine()->textMessageIdToLastModifiedMap(room.roomId()),
                store.textMessageIdToLastModifiedMap(room.roomId()))
          << room.roomId();
      EXPECT_EQ(engine->attachmentEngine()->attachmentIdToLastModifiedMap(room.roomId()),
                store.attachmentIdToLastModifiedMap(room.roomId()))
          << room.roomId();
    }
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
};

}  // namespace

TEST_F(ControllerPeerTest, FirstSyncFillsAnEmptyProfileAndReportsItsStagesInOrder) {
  auto client = makeClient(QStringLiteral("alice"));
  QList<short> arrivals;
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, peer.get(),
                   [&](quint64, short type) { arrivals.append(type); });
  ASSERT_TRUE(client->loginAndSync());

  expectSameAsPeer(*client, kAlice);
  EXPECT_EQ(client->engine()->textMessageEngine()->textMessageIdToLastModifiedMap(kTeamRoom).size(), 250);
  EXPECT_TRUE(client->engine()->userEngine()->findUserByUserId(kCarol).userName() == QStringLiteral("carol"));
  // The pictures go on beside the cycle and may end after it.
  EXPECT_TRUE(waitUntil([&] { return client->engine()->userPictureEngine()->userPictureLastModifiedUtcMillisByUserId(kBob) != -1; }));

  // The session settings go out before the first request of the cycle.
  const qsizetype settings = arrivals.indexOf(NetworkMessageType::SetUserSessionSettingsRequest);
  const qsizetype chart = arrivals.indexOf(NetworkMessageType::UsersToRoomsChartRequest);
  ASSERT_GE(settings, 0);
  EXPECT_LT(settings, chart);

  // Stages in order, each entered at the start of its interval, never going back.
  const QList<SyncProgressInfo>& progress = client->progress;
  ASSERT_GE(progress.size(), 4);
  EXPECT_EQ(progress.first(), SyncProgressInfo(true, 0.01, QStringLiteral("Synchronizing Users and Rooms")));
  EXPECT_TRUE(progress.contains(SyncProgressInfo(true, 0.06, QStringLiteral("Synchronizing Text Messages"))));
  EXPECT_TRUE(progress.contains(SyncProgressInfo(true, 0.91, QStringLiteral("Synchronizing Attachments"))));
  EXPECT_EQ(progress.last(), SyncProgressInfo(false, 1.0, QStringLiteral("Synchronization completed successfully")));
  for (qsizetype i = 1; i < progress.size(); ++i) {
    EXPECT_LE(progress.at(i - 1).progress(), progress.at(i).progress()) << i;
    if (progress.at(i).displayText() == QStringLiteral("Synchronizing Text Messages")) {
      EXPECT_LE(progress.at(i).progress(), 0.9);
    }
  }
  // Once the cycle is gone the controller reports the idle value, without a further signal.
  const qsizetype emitted = progress.size();
  EXPECT_TRUE(waitUntil([&] { return client->controller->syncProgressInfo() == SyncProgressInfo(); }));
  EXPECT_EQ(client->progress.size(), emitted);

  // A second login with nothing changed asks and fetches nothing more.
  const int fetches = peer->receivedCount(NetworkMessageType::TextMessagesRequest);
  const qsizetype before = client->progress.size();
  client->controller->startSyncCycle();
  ASSERT_TRUE(client->waitForCycleEnd(before));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::TextMessagesRequest), fetches);
}

// The pass after a batch goes on in the room of the batch, at the page after it: the room's pages
// and the maps of the next two pages go out with the summary, before the batch is written, and
// are not asked again when the pass needs their answers. The pass that finds the room complete
// has asked them in vain.
TEST_F(ControllerPeerTest, ThePagesAndTheNextMapsOfTheBatchsRoomAreAskedOnceWithTheSummary) {
  auto client = makeClient(QStringLiteral("alice"));
  QList<short> asked;
  const QList<short> textMessageQuestions = {
      NetworkMessageType::TextMessageSummaryChecksumsRequest, NetworkMessageType::TextMessagePagesRequest,
      NetworkMessageType::TextMessageIdToLastModifiedRequest, NetworkMessageType::TextMessagesRequest};
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, peer.get(), [&](quint64, short type) {
    if (textMessageQuestions.contains(type))
      asked.append(type);
  });
  ASSERT_TRUE(client->loginAndSync());

  expectSameAsPeer(*client, kAlice);
  constexpr short S = NetworkMessageType::TextMessageSummaryChecksumsRequest;
  constexpr short P = NetworkMessageType::TextMessagePagesRequest;
  constexpr short M = NetworkMessageType::TextMessageIdToLastModifiedRequest;
  constexpr short E = NetworkMessageType::TextMessagesRequest;
  // The newest 50 of each room come first; the team room's first two pages follow, one pass each.
  // The third page is all there by then, so nothing is fetched for it ahead.
  EXPECT_EQ(asked, (QList<short>{S, P, M, E, S, P, M, M, E, S, P, M}));
}

TEST_F(ControllerPeerTest, ServerEventsReachTheEngineAndLocalTypingReachesTheServer) {
  auto client = makeClient(QStringLiteral("alice"));
  ASSERT_TRUE(client->loginAndSync());
  TextMessageEngine* messages = client->engine()->textMessageEngine();

  const TextMessage posted = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("fresh news"));
  ASSERT_FALSE(posted.isNull());
  ASSERT_TRUE(waitUntil([&] { return !messages->findTextMessageByTextMessageId(posted.textMessageId()).isNull(); }));

  peer->editTextMessage(posted.textMessageId(), QStringLiteral("fresher news"));
  EXPECT_TRUE(waitUntil([&] {
    return messages->findTextMessageByTextMessageId(posted.textMessageId()).text() == QStringLiteral("fresher news");
  }));

  ASSERT_TRUE(peer->deleteTextMessage(posted.textMessageId()));
  EXPECT_TRUE(waitUntil([&] { return messages->findTextMessageByTextMessageId(posted.textMessageId()).isNull(); }));

  // Bob types in a room the model had no runtime object for yet.
  ASSERT_TRUE(peer->sendTypingState(kBob, kTeamRoom, true));
  EXPECT_TRUE(waitUntil([&] {
    CRoom* room = client->model->roomPool()->findCRoomByRoomId(kTeamRoom);
    return room && room->remoteTypingStates()->typingUsers().contains(kBob);
  }));

  // A broadcast for a room the client does not hold (not synchronised yet, or not its member) is
  // passed over; the next one is still handled.
  peer->sendToUser(kAlice, TypingStateBroadcast(kBob, 987'654, true, -1));
  ASSERT_TRUE(peer->sendTypingState(kBob, kTeamRoom, false));
  EXPECT_TRUE(waitUntil([&] {
    return !client->model->roomPool()->findCRoomByRoomId(kTeamRoom)->remoteTypingStates()->typingUsers().contains(kBob);
  }));
  EXPECT_EQ(client->model->roomPool()->findCRoomByRoomId(987'654), nullptr);

  // Alice's own typing goes out as one broadcast.
  const int broadcasts = peer->receivedCount(NetworkMessageType::TypingStateBroadcast);
  client->model->roomPool()->getOrCreateCRoom(kTeamRoom)->localTypingStates()->onTypingStateChangedInLocalTextMessageEditor(true, -1);
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::TypingStateBroadcast) > broadcasts; }));
  const auto broadcast = peer->lastReceivedAs<TypingStateBroadcast>(NetworkMessageType::TypingStateBroadcast);
  EXPECT_EQ(broadcast->userId(), kAlice);
  EXPECT_EQ(broadcast->roomId(), kTeamRoom);
  EXPECT_TRUE(broadcast->isTyping());
  EXPECT_EQ(broadcast->editingTextMessageId(), -1);
}

// The server announces a burst of new messages, an edit of one of them and the deletion of
// another among them, while the client is busy (the server on a thread of its own, as on a
// machine of its own). The new messages that the network hands on in one turn are stored and
// announced together; the edit and the deletion still find their message.
TEST(ControllerBurstTest, NewMessagesComingTogetherAreAnnouncedTogetherAndWhatFollowsFindsThem) {
  constexpr int kBurst = 300;
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  PeerOnItsOwnThread server;
  HostPort address;
  server.run([&] {
    server.holder() = peerOfAliceBobAndCarol();
    server.peer().store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    ASSERT_TRUE(server.peer().start());
    address = server.peer().serverAddress();
  });
  TestClient client(address, QStringLiteral("alice"), kPassword);
  client.createController();
  ASSERT_TRUE(client.loginAndSync());
  int createdEvents = 0;
  QList<qint64> announced;
  QObject::connect(client.engine(), &Engine::engineEvent, client.controller.get(), [&](const EngineEvent& event) {
    if (event.type() != EngineEventType::TextMessagesCreated) return;
    ++createdEvents;
    const auto& created = static_cast<const TextMessagesCreatedEngineEvent&>(event);
    EXPECT_TRUE(created.isNewlyCreated());
    for (const TextMessage& message : created.textMessages()) announced.append(message.textMessageId());
  });

  QList<qint64> posted;
  server.run([&] {
    ProtocolPeer& peer = server.peer();
    for (int i = 0; i < kBurst; ++i) {
      posted.append(peer.postTextMessage(kBob, kTeamRoom, QStringLiteral("Burst %1").arg(i)).textMessageId());
      // Right behind their messages, among the first the network hands on.
      if (i == 10) peer.editTextMessage(posted.at(5), QStringLiteral("Burst 5, edited"));
      if (i == 11) peer.deleteTextMessage(posted.at(7));
    }
  });
  // This thread stays busy, without turning its event loop, until the whole burst waits.
  const auto* network = static_cast<network_impl::NetworkImpl*>(client.network.get());
  busyUntil([&] { return network->tcpConnectionThread()->waitingReceivedCount() >= kBurst + 2; });
  ASSERT_GE(network->tcpConnectionThread()->waitingReceivedCount(), kBurst + 2);

  TextMessageEngine* messages = client.engine()->textMessageEngine();
  ASSERT_TRUE(waitUntil([&] { return !messages->findTextMessageByTextMessageId(posted.last()).isNull(); }));
  EXPECT_EQ(announced, posted);
  // One event for each turn's share of the burst, and one more after each of the edit and the
  // deletion, which cut the run of new messages.
  constexpr int kShare = network_impl::TcpConnectionThread::MaxMessagesHandledInATurn;
  EXPECT_LE(createdEvents, (kBurst + 2 + kShare - 1) / kShare + 2);
  EXPECT_EQ(messages->findTextMessageByTextMessageId(posted.at(5)).text(), QStringLiteral("Burst 5, edited"));
  EXPECT_TRUE(messages->findTextMessageByTextMessageId(posted.at(7)).isNull());
  EXPECT_EQ(messages->findTextMessageByTextMessageId(posted.at(6)).text(), QStringLiteral("Burst 6"));
}

TEST_F(ControllerPeerTest, ReadMarksGoOutInBatchesOfHundredAndAreDeletedWhenAnswered) {
  auto client = makeClient(QStringLiteral("alice"));
  ASSERT_TRUE(client->loginAndSync());
  const FlatSet<qint64> ids = peer->store().textMessageIdToLastModifiedMap(kTeamRoom).entityIds();
  ASSERT_EQ(ids.size(), 250);
  client->engine()->localDataItemEngine()->scheduleSendingTextMessagesReadTimestampsToServer(ids, 1'700'000'000'000LL);

  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::SetTextMessagesReadTimestampsRequest) == 3; }));
  const auto requests = peer->receivedMessages(NetworkMessageType::SetTextMessagesReadTimestampsRequest);
  QList<qsizetype> sizes;
  for (const auto& message : requests) sizes.append(static_cast<const SetTextMessagesReadTimestampsRequest&>(*message).textMessageIds().size());
  EXPECT_EQ(sizes, (QList<qsizetype>{100, 100, 50}));
  EXPECT_TRUE(waitUntil([&] {
    return client->engine()->localDataItemEngine()->localDataItemsByDataType(LocalDataItemDataType::TextMessagesReadTimestamps, -1).isEmpty();
  }));
}

// A start on a large cache holds none of its rooms' checksums in memory: the cycle that follows
// compares every room's, of the text messages and of the attachments, and no turn of the window
// reads more than the comparison's share of the rooms' maps from the database, however many
// messages and attachments they hold, while all of them are read.
TEST_F(ControllerPeerTest, ACycleOnALargeCacheReadsItsRoomsAShareOfRowsATurn) {
  auto client = makeClient(QStringLiteral("alice"));
  ASSERT_TRUE(client->loginAndSync());
  PeerStore& store = peer->store();
  // The new messages and attachments go to both sides alike, so that everything agrees.
  QList<qint64> added = store.addTextMessages(kTeamRoom, kBob, 5'000, 1'600'100'000'000LL);
  added += store.addTextMessages(kSideRoom, kCarol, 2'000, 1'600'200'000'000LL);
  QList<TextMessage> messages;
  QList<Attachment> attachments;
  for (const qint64 id : added) {
    messages.append(store.textMessage(id));
    const TextMessage& message = messages.last();
    const Attachment attachment(store.nextId(), id, message.roomId(), AttachmentState::ReadyForDownloadFromServerToClient,
                                QStringLiteral("notes.txt"), 10, QByteArray(20, 'n'), AttachmentProperties(),
                                message.createdUtcMillis(), message.lastModifiedUtcMillis());
    store.putAttachment(attachment);
    attachments.append(attachment);
  }
  client->engine()->textMessageEngine()->createTextMessages(messages);
  client->engine()->attachmentEngine()->createOrUpdateAttachments(AttachmentSet(attachments));
  UnreadTextMessagesSummaryWatcher* unread = client->model->unreadTextMessagesSummaryWatcher();
  ASSERT_TRUE(waitUntil([&] { return !unread->isRefreshPending(); }));
  const qint64 stored = client->engine()->textMessageEngine()->textMessageCount() +
                        client->engine()->attachmentEngine()->attachmentCount();
  // As after a start whose memo of the last run was not kept.
  client->storageCache->clearCache();

  SqlRowCounter rows(client->database->database(),
                     QList<QByteArray>{"SELECT TEXT_MESSAGE_ID, LAST_MODIFIED_UTC_MILLIS FROM TEXT_MESSAGE",
                                       "SELECT ATTACHMENT_ID, LAST_MODIFIED_UTC_MILLIS FROM ATTACHMENT"});
  const qsizetype before = client->progress.size();
  client->controller->startSyncCycle();
  qint64 mostRowsInATurn = 0;
  QTimer wake;
  wake.start(5);
  const QDeadlineTimer deadline(20'000);
  const auto cycleEnded = [&] {
    for (qsizetype i = before; i < client->progress.size(); ++i) {
      if (!client->progress.at(i).isInProgress() && client->progress.at(i).progress() == 1.0)
        return true;
    }
    return false;
  };
  while (!cycleEnded() && !deadline.hasExpired()) {
    const qint64 rowsBefore = rows.count();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    mostRowsInATurn = std::max(mostRowsInATurn, rows.count() - rowsBefore);
  }
  ASSERT_EQ(client->progress.last().displayText(), QStringLiteral("Synchronization completed successfully"));
  EXPECT_GE(rows.count(), stored) << "every room's map was read again";
  EXPECT_LE(mostRowsInATurn, controller_impl::PagedEntitySyncRoutine::RowsReadPerTurn);
  expectSameAsPeer(*client, kAlice);
}

TEST_F(ControllerPeerTest, AnInterruptedSyncEndsAtOnceAndTheNextLoginCompletesIt) {
  auto client = makeClient(QStringLiteral("alice"));
  // The latest-messages getter brings the newest 50 of the team room; the pass after it fetches the
  // lowest 100 and the connection goes right after that batch, with 100 still missing.
  peer->closeConnectionAfterAnswers(NetworkMessageType::TextMessagesResponse, 1);
  const qsizetype before = client->progress.size();
  client->network->login();
  ASSERT_TRUE(waitUntil([&] { return client->progress.size() > before && client->progress.last() == SyncProgressInfo(); }));
  ASSERT_TRUE(waitUntil([&] { return client->network->networkState().isOfflineOrServerUnreachable(); }));
  const qsizetype partial = client->engine()->textMessageEngine()->textMessageIdToLastModifiedMap(kTeamRoom).size();
  EXPECT_GT(partial, 0);
  EXPECT_LT(partial, 250);

  client->network->logout();
  ASSERT_TRUE(client->loginAndSync());
  expectSameAsPeer(*client, kAlice);
  EXPECT_EQ(client->progress.last().displayText(), QStringLiteral("Synchronization completed successfully"));
}

TEST_F(ControllerPeerTest, SpoiledChecksumsAndPagesAreFetchedAgainRatherThanKept) {
  const short spoiled[] = {NetworkMessageType::TextMessageSummaryChecksumsResponse, NetworkMessageType::TextMessagePagesResponse,
                           NetworkMessageType::TextMessageIdToLastModifiedResponse, NetworkMessageType::AttachmentSummaryChecksumsResponse,
                           NetworkMessageType::UsersToRoomsChartResponse};
  for (short type : spoiled) {
    SCOPED_TRACE(type);
    auto client = makeClient(QStringLiteral("alice"));
    peer->corruptNextAnswer(type);
    ASSERT_TRUE(client->loginAndSync());
    EXPECT_EQ(client->progress.last().displayText(), QStringLiteral("Synchronization completed successfully"));
    expectSameAsPeer(*client, kAlice);
    client->network->logout();
    ASSERT_TRUE(client->waitForState(NetworkState::Offline));
  }
}

TEST_F(ControllerPeerTest, ChecksumsThatNeverMatchEndTheCycleAsFailedAfterFewPasses) {
  auto client = makeClient(QStringLiteral("alice"));
  // A server that sums its rooms another way: no page list will ever explain the difference.
  peer->setMessageHandler(NetworkMessageType::TextMessageSummaryChecksumsRequest,
                          [](PeerLink& link, const NetworkMessage& message) {
                            const auto& request = static_cast<const TextMessageSummaryChecksumsRequest&>(message);
                            link.send(TextMessageSummaryChecksumsResponse(request.requestId(), {{kTeamRoom, QByteArray(20, 'x')}}));
                          });
  LogCapture log;
  ASSERT_TRUE(client->loginAndSync());
  EXPECT_EQ(client->progress.last(), SyncProgressInfo(false, 1.0, QStringLiteral("Synchronization failed")));
  // Two passes fetch the 200 messages the latest-messages getter left out; the third finds the data
  // as it stays, and the routine gives up at the summary after MaxFruitlessPasses passes that
  // changed nothing.
  EXPECT_LE(peer->receivedCount(NetworkMessageType::TextMessageSummaryChecksumsRequest),
            3 + controller_impl::AbstractSyncRoutine::MaxFruitlessPasses);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("roomId=%1").arg(kTeamRoom)));
  // The attachments still had their stage.
  EXPECT_GT(peer->receivedCount(NetworkMessageType::AttachmentSummaryChecksumsRequest), 0);
}

TEST_F(ControllerPeerTest, ADataSyncRequiredEventRestartsTheCycleFromTheBeginning) {
  auto client = makeClient(QStringLiteral("alice"));
  ASSERT_TRUE(client->loginAndSync());
  peer->store().addRoom(700, QStringLiteral("Late"), true, {kAlice, kBob});
  peer->store().addTextMessages(700, kBob, 5, 1'650'000'000'000LL);
  const qsizetype before = client->progress.size();
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(client->waitForCycleEnd(before));
  EXPECT_EQ(client->progress.at(before), SyncProgressInfo(true, 0.01, QStringLiteral("Synchronizing Users and Rooms")));
  expectSameAsPeer(*client, kAlice);
}

// A company's first synchronisation differs in every user, room and membership: the debug log
// tells the difference by the size of its parts instead of listing each of them.
TEST_F(ControllerPeerTest, TheDebugLogOfALargeDifferenceGivesItsSizes) {
  PeerStore& store = peer->store();
  for (int i = 0; i < 120; ++i) {
    const qint64 colleague = store.addUser(5000 + i, QStringLiteral("colleague%1").arg(i)).userId();
    store.addRoom(6000 + i, QStringLiteral("Room %1").arg(i), true, {kAlice, colleague});
  }
  auto client = makeClient(QStringLiteral("alice"));
  LogCapture log;
  ASSERT_TRUE(client->loginAndSync());
  QStringList diffs;
  for (const QString& message : log.messages(QtDebugMsg)) {
    if (message.contains(QStringLiteral("UsersToRoomsChartDiff["))) diffs.append(message);
  }
  ASSERT_FALSE(diffs.isEmpty());
  for (const QString& diff : diffs) EXPECT_LT(diff.size(), 2'000) << diff.left(200).toStdString();
  EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("m_usersToCreate.size()=")));
  expectSameAsPeer(*client, kAlice);
}

// A server that adds thousands of members announces each: the announcements read at once start
// one cycle, which asks for the chart once, rather than one cycle each, every one of them ended by
// the next.
TEST_F(ControllerPeerTest, AnnouncementsReadAtOnceStartOneCycle) {
  auto client = makeClient(QStringLiteral("alice"));
  ASSERT_TRUE(client->loginAndSync());
  peer->store().addRoom(700, QStringLiteral("Late"), true, {kAlice, kBob});
  const int chartsBefore = peer->receivedCount(NetworkMessageType::UsersToRoomsChartRequest);
  const qsizetype before = client->progress.size();
  for (int i = 0; i < 20; ++i) emit client->network->networkMessage(DataSyncRequiredEvent(false));
  ASSERT_TRUE(client->waitForCycleEnd(before));
  // Asked once for the cycle and once more after the room it brought.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::UsersToRoomsChartRequest) - chartsBefore, 2);
  expectSameAsPeer(*client, kAlice);
}

// Colleagues joining a room together reach the membership table in statements of many rows each.
TEST_F(ControllerPeerTest, ManyMembershipsOfOneCycleAreStoredManyRowsAStatement) {
  auto client = makeClient(QStringLiteral("alice"));
  ASSERT_TRUE(client->loginAndSync());
  PeerStore& store = peer->store();
  constexpr int kJoining = 200;
  for (int i = 0; i < kJoining; ++i) {
    const qint64 colleague = store.addUser(5000 + i, QStringLiteral("colleague%1").arg(i)).userId();
    store.putMembership(UserToRoomRelation(colleague, kTeamRoom, UserToRoomRelationProperties()));
  }
  SqlStatementCounter membershipInserts(client->database->database(), "INSERT OR REPLACE INTO USER_TO_ROOM_RELATION");
  const qsizetype before = client->progress.size();
  emit client->network->networkMessage(DataSyncRequiredEvent(false));
  ASSERT_TRUE(client->waitForCycleEnd(before));
  // 200 rows: twelve statements of sixteen and eight of one, rather than one statement a row.
  EXPECT_EQ(membershipInserts.count(), 20);
  expectSameAsPeer(*client, kAlice);
}

// A new room of many colleagues is stored with its memberships in statements of many rows each,
// as the memberships of a cycle are.
TEST_F(ControllerPeerTest, ANewRoomOfManyMembersIsStoredWithThemManyRowsAStatement) {
  auto client = makeClient(QStringLiteral("alice"));
  ASSERT_TRUE(client->loginAndSync());
  PeerStore& store = peer->store();
  constexpr qint64 kCrowdRoom = 690;
  QList<qint64> members{kAlice};
  for (int i = 0; i < 200; ++i) members << store.addUser(5000 + i, QStringLiteral("colleague%1").arg(i)).userId();
  store.addRoom(kCrowdRoom, QStringLiteral("Crowd"), true, members);
  SqlStatementCounter membershipInserts(client->database->database(), "INSERT OR REPLACE INTO USER_TO_ROOM_RELATION");
  const qsizetype before = client->progress.size();
  emit client->network->networkMessage(DataSyncRequiredEvent(false));
  ASSERT_TRUE(client->waitForCycleEnd(before));
  // 201 rows: twelve statements of sixteen and nine of one, rather than one statement a row.
  EXPECT_EQ(membershipInserts.count(), 21);
  EXPECT_EQ(client->engine()->userToRoomRelationEngine()->userIdsByRoomId(kCrowdRoom), FlatSet<qint64>(members));
  expectSameAsPeer(*client, kAlice);
}

// Thousands of colleagues joining and leaving are stored over several turns, a share a turn, so
// that the window is never held for the whole company; a cycle started again meanwhile stores
// nothing twice, and each ends as the server stands.
TEST_F(ControllerPeerTest, ThousandsOfMembershipsAreStoredAShareATurnAndANewCycleTakesOverTheRest) {
  auto client = makeClient(QStringLiteral("alice"));
  ASSERT_TRUE(client->loginAndSync());
  PeerStore& store = peer->store();
  constexpr int kJoining = 2500;
  constexpr qint64 kFirstColleague = 5000;
  for (int i = 0; i < kJoining; ++i) {
    const qint64 colleague = store.addUser(kFirstColleague + i, QStringLiteral("colleague%1").arg(i)).userId();
    store.putMembership(UserToRoomRelation(colleague, kTeamRoom, UserToRoomRelationProperties()));
    store.putMembership(UserToRoomRelation(colleague, kSideRoom, UserToRoomRelationProperties()));
  }
  // A timer due at every pass of the event loop counts its turns; the engine's changes are counted by turn.
  int turn = 0;
  QTimer turns;
  QObject::connect(&turns, &QTimer::timeout, [&] { ++turn; });
  turns.start(0);
  QMap<int, int> membershipChangesByTurn;
  QMap<int, int> userDeletionsByTurn;
  int membershipsDeleted = 0;
  int usersDeleted = 0;
  std::function<void()> onMembershipDeleted = [] {};
  QObject::connect(client->engine(), &Engine::engineEvent, client->controller.get(), [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::UserToRoomRelationCreated) ++membershipChangesByTurn[turn];
    if (event.type() == EngineEventType::UserDeleted) {
      ++usersDeleted;
      ++userDeletionsByTurn[turn];
    }
    // A user's memberships go with the user: only those of a pass over the memberships count here.
    if (event.type() == EngineEventType::UserToRoomRelationDeleted && userDeletionsByTurn.value(turn) == 0) {
      ++membershipChangesByTurn[turn];
      ++membershipsDeleted;
      onMembershipDeleted();
    }
  });
  const auto expectShares = [&](const QMap<int, int>& byTurn, int share, int total) {
    int sum = 0;
    for (auto it = byTurn.cbegin(); it != byTurn.cend(); ++it) {
      EXPECT_LE(it.value(), share) << "turn " << it.key();
      sum += it.value();
    }
    EXPECT_EQ(sum, total);
    EXPECT_GE(byTurn.size(), (total + share - 1) / share);
  };
  constexpr int kShare = int(controller_impl::UsersAndRoomsSyncRoutine::MembershipsStoredPerTurn);
  // Thousands of rows written and announced a share a turn: a slow or busy machine takes a while.
  constexpr int kCycleWaitMillis = 60'000;
  LogCapture log;
  qsizetype before = client->progress.size();
  emit client->network->networkMessage(DataSyncRequiredEvent(false));
  ASSERT_TRUE(client->waitForCycleEnd(before, kCycleWaitMillis));
  expectShares(membershipChangesByTurn, kShare, 2 * kJoining);
  expectSameAsPeer(*client, kAlice);

  // Most of them leave the team room; once the first share is gone the server announces a change,
  // and the new cycle finds the rest still to delete.
  constexpr int kLeaving = kJoining - 10;
  for (int i = 0; i < kLeaving; ++i) ASSERT_TRUE(store.removeMembership(kFirstColleague + i, kTeamRoom));
  membershipChangesByTurn.clear();
  bool announced = false;
  onMembershipDeleted = [&] {
    if (membershipsDeleted != kShare) return;
    announced = true;
    QTimer::singleShot(0, client->controller.get(),
                       [&] { emit client->network->networkMessage(DataSyncRequiredEvent(false)); });
  };
  UserToRoomRelationEngine* memberships = client->engine()->userToRoomRelationEngine();
  before = client->progress.size();
  emit client->network->networkMessage(DataSyncRequiredEvent(false));
  // The cycle ended by the announcement never completes: the one it started does.
  ASSERT_TRUE(client->waitForCycleEnd(before, kCycleWaitMillis));
  EXPECT_TRUE(announced);
  EXPECT_TRUE(memberships->findUserToRoomRelationByUserIdAndRoomId(kFirstColleague + kLeaving - 1, kTeamRoom).isNull());
  EXPECT_EQ(membershipsDeleted, kLeaving) << "each membership is deleted once";
  expectShares(membershipChangesByTurn, kShare, kLeaving);
  expectSameAsPeer(*client, kAlice);

  // They leave the side room too, and so alice's chart: the users themselves go, a share a pass.
  for (int i = 0; i < kLeaving; ++i) ASSERT_TRUE(store.removeMembership(kFirstColleague + i, kSideRoom));
  onMembershipDeleted = [] {};
  before = client->progress.size();
  emit client->network->networkMessage(DataSyncRequiredEvent(false));
  ASSERT_TRUE(client->waitForCycleEnd(before, kCycleWaitMillis));
  EXPECT_EQ(usersDeleted, kLeaving);
  expectShares(userDeletionsByTurn, int(controller_impl::UsersAndRoomsSyncRoutine::DeletionsPerTurn), kLeaving);
  EXPECT_FALSE(log.contains(QtCriticalMsg, QStringLiteral("UserToRoomRelation"))) << log.messages().join('\n').toStdString();
  expectSameAsPeer(*client, kAlice);
}

// Colleagues changing their setting in a room, and then leaving it, together: the membership table
// hears of them in statements of many rows each, and the events come as one by one.
TEST_F(ControllerPeerTest, ManyMembershipsChangedOrLeftInOneCycleAreStoredManyRowsAStatement) {
  PeerStore& store = peer->store();
  constexpr int kColleagues = 200;
  QList<qint64> colleagues;
  for (int i = 0; i < kColleagues; ++i) {
    colleagues << store.addUser(5000 + i, QStringLiteral("colleague%1").arg(i)).userId();
    // Still in the side room once they leave the team's: still my colleagues, only their
    // memberships go.
    store.putMembership(UserToRoomRelation(colleagues.last(), kSideRoom, UserToRoomRelationProperties()));
    store.putMembership(UserToRoomRelation(colleagues.last(), kTeamRoom, UserToRoomRelationProperties()));
  }
  auto client = makeClient(QStringLiteral("alice"));
  ASSERT_TRUE(client->loginAndSync());
  ASSERT_EQ(client->engine()->userToRoomRelationEngine()->userIdsByRoomId(kTeamRoom).size(), kColleagues + 2);
  QList<std::pair<EngineEventType::Value, qint64>> events;
  QObject::connect(client->engine(), &Engine::engineEvent, client->engine(), [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::UserToRoomRelationUpdated)
      events.append({event.type().value(), static_cast<const UserToRoomRelationUpdatedEngineEvent&>(event).userId()});
    if (event.type() == EngineEventType::UserToRoomRelationDeleted)
      events.append({event.type().value(), static_cast<const UserToRoomRelationDeletedEngineEvent&>(event).userId()});
  });
  const auto expectedEvents = [&](EngineEventType::Value type) {
    QList<std::pair<EngineEventType::Value, qint64>> expected;
    for (const qint64 colleague : std::as_const(colleagues)) expected.append({type, colleague});
    return expected;
  };
  // 200 rows: twelve statements of sixteen and eight of one, rather than one statement a row.
  constexpr int kStatements = 20;

  UserToRoomRelationProperties muted;
  muted.setNotificationsMuted(true);
  for (const qint64 colleague : std::as_const(colleagues))
    store.putMembership(UserToRoomRelation(colleague, kTeamRoom, muted));
  {
    SqlStatementCounter inserts(client->database->database(), "INSERT OR REPLACE INTO USER_TO_ROOM_RELATION");
    const qsizetype before = client->progress.size();
    emit client->network->networkMessage(DataSyncRequiredEvent(false));
    ASSERT_TRUE(client->waitForCycleEnd(before));
    EXPECT_EQ(inserts.count(), kStatements);
  }
  EXPECT_EQ(events, expectedEvents(EngineEventType::UserToRoomRelationUpdated));
  expectSameAsPeer(*client, kAlice);

  events.clear();
  for (const qint64 colleague : std::as_const(colleagues))
    ASSERT_TRUE(store.removeMembership(colleague, kTeamRoom));
  {
    SqlStatementCounter deletes(client->database->database(), "DELETE FROM USER_TO_ROOM_RELATION");
    const qsizetype before = client->progress.size();
    emit client->network->networkMessage(DataSyncRequiredEvent(false));
    ASSERT_TRUE(client->waitForCycleEnd(before));
    EXPECT_EQ(deletes.count(), kStatements);
  }
  EXPECT_EQ(events, expectedEvents(EngineEventType::UserToRoomRelationDeleted));
  EXPECT_EQ(client->engine()->userToRoomRelationEngine()->userIdsByRoomId(kTeamRoom), FlatSet<qint64>({kAlice, kBob}));
  expectSameAsPeer(*client, kAlice);
}

TEST_F(ControllerPeerTest, ThePictureRoutineEndsWithTheConnectionAndIsNeverKeptTwice) {
  auto client = makeClient(QStringLiteral("alice"));
  // The routine that asks, caught as its question reaches the server: the controller must own it.
  QList<QPointer<controller_impl::UserPictureSyncRoutine>> asking;
  int ownedWhenAsking = 0;
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, peer.get(), [&](quint64, short type) {
    if (type != NetworkMessageType::UserPicturesChecksumRequest) return;
    auto* routine = client->controller->findChild<controller_impl::UserPictureSyncRoutine*>();
    asking.append(routine);
    if (routine) ++ownedWhenAsking;
  });
  // Bob's picture is still to be fetched when the connection goes.
  peer->closeConnectionAfterAnswers(NetworkMessageType::UserPicturesChecksumResponse, 1);
  client->network->login();
  ASSERT_TRUE(waitUntil([&] { return client->network->networkState().isOfflineOrServerUnreachable(); }));
  ASSERT_EQ(asking.size(), 1);
  EXPECT_EQ(ownedWhenAsking, 1);
  EXPECT_TRUE(asking.first().isNull()) << "the routine of the lost connection is gone at once";
  EXPECT_EQ(client->engine()->userPictureEngine()->userPictureLastModifiedUtcMillisByUserId(kBob), -1);

  client->network->logout();
  ASSERT_TRUE(client->loginAndSync());
  ASSERT_TRUE(waitUntil([&] { return asking.size() == 2; }));
  EXPECT_EQ(ownedWhenAsking, 2);
  // A new cycle ends the routine of the old one, running or finished, rather than adding a second.
  client->controller->startSyncCycle();
  EXPECT_TRUE(asking.last().isNull());
  EXPECT_TRUE(waitUntil([&] { return client->engine()->userPictureEngine()->userPictureLastModifiedUtcMillisByUserId(kBob) != -1; }));
  EXPECT_LE(client->controller->findChildren<controller_impl::UserPictureSyncRoutine*>().size(), 1);
}

// The routines keep presence and my sessions as the server reports them, and a lost connection
// leaves them to nobody: my runtime user goes offline, everybody else to unknown, the session
// list empties, and the next login brings both back.
TEST_F(ControllerPeerTest, PresenceAndSessionsFollowTheServerAndALostConnectionResetsThem) {
  auto bob = makeClient(QStringLiteral("bob"));
  ASSERT_TRUE(bob->loginAndSync());
  auto client = makeClient(QStringLiteral("alice"));
  ASSERT_TRUE(client->loginAndSync());
  UserPool* users = client->model->userPool();
  CUser* me = users->getOrCreateCUser(kAlice);
  CUser* bobUser = users->getOrCreateCUser(kBob);
  ASSERT_TRUE(me && bobUser);
  // A runtime user made after the login asks the server for its status.
  ASSERT_TRUE(waitUntil([&] { return bobUser->presenceStatus() == PresenceStatus::Available; }));
  ASSERT_TRUE(waitUntil([&] { return me->presenceStatus() == PresenceStatus::Available; }));
  ASSERT_TRUE(waitUntil([&] { return client->model->userSessionInfoList().userSessionInfos().size() == 1; }));

  // A change the server announces reaches the runtime user.
  peer->setPresenceStatus(kBob, PresenceStatus::Away);
  ASSERT_TRUE(waitUntil([&] { return bobUser->presenceStatus() == PresenceStatus::Away; }));

  for (const quint64 connection : peer->connectionsOfUser(kAlice)) peer->dropConnection(connection);
  ASSERT_TRUE(waitUntil([&] { return client->network->networkState().isOfflineOrServerUnreachable(); }));
  EXPECT_EQ(me->presenceStatus(), PresenceStatus::Offline);
  EXPECT_EQ(bobUser->presenceStatus(), PresenceStatus::Undefined);
  EXPECT_TRUE(client->model->userSessionInfoList().userSessionInfos().isEmpty());

  client->network->logout();
  ASSERT_TRUE(client->loginAndSync());
  ASSERT_TRUE(waitUntil([&] { return bobUser->presenceStatus() == PresenceStatus::Away; }));
  // The server may still list the session of the lost connection beside the new one.
  ASSERT_TRUE(waitUntil([&] { return !client->model->userSessionInfoList().userSessionInfos().isEmpty(); }));
}
