// Whole client stacks against the protocol peer: two users change messages, read marks and typing
// states and each sees the other's changes through the server's events; a device that logs in
// later as one of them, a device whose synchronisation was cut off and resumed, and devices that
// were handed spoiled answers all end with the same database file contents (what is shared, not
// what belongs to one device) as a device that synchronised cleanly.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "ProfileDatabaseDump.h"
#include "tests/controller/ControllerFixture.h"
#include "engine/AttachmentEngine.h"
#include "engine/LocalDataItemEngine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/CRoom.h"
#include "model/RoomPool.h"
#include "model/TypingStates.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentProperties.h"
#include "model_types/AttachmentState.h"
#include "model_types/LocalDataItemDataType.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageType.h"
#include "model_types/UserSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "network/RequestWatcher.h"
#include "protocol/CreateTextMessageRequest.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/UpdateTextMessageRequest.h"

namespace {

constexpr int kTeamMessages = 450;

class TwoClientsEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    PeerStore& store = peer->store();
    store.addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    store.addRoom(kSideRoom, QStringLiteral("Side"), false, {kAlice, kBob});
    // Beyond the newest 50 that come first and two fetches of 100, so that a cycle cut off after
    // its second fetch has kept only part of the room.
    store.addTextMessages(kTeamRoom, kBob, kTeamMessages, 1'600'000'000'000LL);
    const QList<qint64> side = store.addTextMessages(kSideRoom, kAlice, 4, 1'600'000'500'000LL);
    store.putAttachment(Attachment(store.nextId(), side.first(), kSideRoom,
                                   AttachmentState::ReadyForDownloadFromServerToClient, QStringLiteral("plan.pdf"),
                                   1234, QByteArray(20, 'c'), AttachmentProperties(), 1'600'000'600'000LL,
                                   1'600'000'600'000LL));
    store.setUserPicture(kBob, QByteArray("bob's face"));
    store.setUserPicture(kAlice, QByteArray("alice's face"));
    ASSERT_TRUE(peer->start());
  }

  std::unique_ptr<TestClient> makeClient(const QString& userName) {
    auto client = std::make_unique<TestClient>(peer->serverAddress(), userName, kPassword);
    client->createController();
    return client;
  }

  // A complete first synchronisation, pictures included (they may come after the cycle ends).
  void loginAndSyncFully(TestClient& client) {
    ASSERT_TRUE(client.loginAndSync());
    ASSERT_EQ(client.progress.last().displayText(), QStringLiteral("Synchronization completed successfully"));
    ASSERT_TRUE(waitForPictures(client));
  }

  static bool waitForPictures(TestClient& client) {
    UserPictureEngine* pictures = client.engine()->userPictureEngine();
    return waitUntil([&] {
      return pictures->userPictureLastModifiedUtcMillisByUserId(kBob) != -1 &&
             pictures->userPictureLastModifiedUtcMillisByUserId(kAlice) != -1;
    });
  }

  // The id of the newest message of the room with this text on the server, 0 when none.
  qint64 serverMessageId(qint64 roomId, const QString& text) const {
    const QList<TextMessage> messages = peer->store().textMessagesOfRoom(roomId);
    for (auto it = messages.crbegin(); it != messages.crend(); ++it)
      if (it->text() == text) return it->textMessageId();
    return 0;
  }

  // Sends the request as the user's view would and waits for its answer.
  static bool sendAndWaitForAnswer(TestClient& client, const Request& request) {
    RequestWatcher* watcher = client.network->sendWatchedRequest(request);
    bool answered = false;
    QObject::connect(watcher, &RequestWatcher::response, watcher, [&answered](const Response&) { answered = true; });
    return waitUntil([&] { return answered; });
  }

  static bool holds(TestClient& client, qint64 textMessageId) {
    return !client.engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId).isNull();
  }

  // Commits what the storage has batched and closes the stack; the folder with its file stays.
  static void closeStack(TestClient& client) {
    QCoreApplication::processEvents();
    client.controller.reset();
    client.needs.reset();
    client.model.reset();
    client.network.reset();
  }

  static TableRows closeAndDump(TestClient& client) {
    closeStack(client);
    return dumpProfileDatabase(client.databasePath());
  }

  // The shared tables that a synchronised profile of these rooms must have filled.
  static QSet<QString> filledTables() {
    return {QStringLiteral("USER"),         QStringLiteral("ROOM"),       QStringLiteral("USER_TO_ROOM_RELATION"),
            QStringLiteral("TEXT_MESSAGE"), QStringLiteral("ATTACHMENT"), QStringLiteral("USER_PICTURE"),
            QStringLiteral("SERVER_PROPERTY")};
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
};

}  // namespace

TEST_F(TwoClientsEndToEndTest, EachUserSeesTheOthersChangesAndALaterDeviceReachesTheSameData) {
  auto alice = makeClient(QStringLiteral("alice"));
  auto bob = makeClient(QStringLiteral("bob"));
  ASSERT_NO_FATAL_FAILURE(loginAndSyncFully(*alice));
  ASSERT_NO_FATAL_FAILURE(loginAndSyncFully(*bob));

  // Alice posts; both hold the message only once the server's event came, her own copy too.
  const QString hello = QStringLiteral("Hello Bob");
  ASSERT_TRUE(sendAndWaitForAnswer(*alice, CreateTextMessageRequest(Request::nextRequestId(), kTeamRoom, 0,
                                                                      TextMessageType::Regular,
                                                                      TextMarkupType::TextPlain, hello, QByteArray())));
  const qint64 helloId = serverMessageId(kTeamRoom, hello);
  ASSERT_NE(helloId, 0);
  ASSERT_TRUE(waitUntil([&] { return holds(*alice, helloId) && holds(*bob, helloId); }));

  // Bob answers in its discussion.
  const QString answer = QStringLiteral("Hi Alice");
  ASSERT_TRUE(sendAndWaitForAnswer(*bob, CreateTextMessageRequest(Request::nextRequestId(), kTeamRoom, helloId,
                                                                    TextMessageType::Regular,
                                                                    TextMarkupType::TextPlain, answer, QByteArray())));
  const qint64 answerId = serverMessageId(kTeamRoom, answer);
  ASSERT_NE(answerId, 0);
  ASSERT_TRUE(waitUntil([&] { return holds(*alice, answerId); }));
  EXPECT_EQ(alice->engine()->textMessageEngine()->findTextMessageByTextMessageId(answerId).parentTextMessageId(),
            helloId);

  // Alice edits her message; Bob sees the new text.
  const TextMessage before = alice->engine()->textMessageEngine()->findTextMessageByTextMessageId(helloId);
  const QString edited = QStringLiteral("Hello Bob, the build is green");
  ASSERT_TRUE(sendAndWaitForAnswer(*alice, UpdateTextMessageRequest(Request::nextRequestId(), helloId,
                                                                      before.textMessageType(), before.textMarkupType(),
                                                                      edited, before.properties().toByteArray())));
  EXPECT_TRUE(waitUntil([&] {
    return bob->engine()->textMessageEngine()->findTextMessageByTextMessageId(helloId).text() == edited;
  }));

  // Bob posts and deletes; Alice sees it come and go.
  const QString mistake = QStringLiteral("wrong room");
  ASSERT_TRUE(sendAndWaitForAnswer(*bob, CreateTextMessageRequest(Request::nextRequestId(), kSideRoom, 0,
                                                                    TextMessageType::Regular,
                                                                    TextMarkupType::TextPlain, mistake, QByteArray())));
  const qint64 mistakeId = serverMessageId(kSideRoom, mistake);
  ASSERT_TRUE(waitUntil([&] { return holds(*alice, mistakeId); }));
  ASSERT_TRUE(sendAndWaitForAnswer(*bob, DeleteTextMessageRequest(Request::nextRequestId(), mistakeId)));
  EXPECT_TRUE(waitUntil([&] { return !holds(*alice, mistakeId) && !holds(*bob, mistakeId); }));

  // Alice reads Bob's messages: her marks go out in batches and come back to Bob as updates.
  const FlatSet<qint64> bobsMessages = peer->store().textMessageIdToLastModifiedMap(kTeamRoom).entityIds();
  alice->engine()->textMessageEngine()->markAsReadTextMessagesByTextMessageIds(bobsMessages, kAlice);
  const auto readByAlice = [&](TestClient& client) {
    for (qint64 id : bobsMessages) {
      const TextMessage message = client.engine()->textMessageEngine()->findTextMessageByTextMessageId(id);
      if (message.isNull() || !message.properties().textMessageReadTimestamps().contains(kAlice)) return false;
    }
    return true;
  };
  EXPECT_TRUE(waitUntil([&] { return readByAlice(*bob); }));
  EXPECT_TRUE(waitUntil([&] {
    return alice->engine()
        ->localDataItemEngine()
        ->localDataItemsByDataType(LocalDataItemDataType::TextMessagesReadTimestamps, -1)
        .isEmpty();
  }));
  EXPECT_TRUE(readByAlice(*alice));

  // Typing goes both ways.
  alice->model->roomPool()->getOrCreateCRoom(kTeamRoom)->localTypingStates()->onTypingStateChangedInLocalTextMessageEditor(true, -1);
  EXPECT_TRUE(waitUntil([&] {
    CRoom* room = bob->model->roomPool()->findCRoomByRoomId(kTeamRoom);
    return room && room->remoteTypingStates()->typingUsers().contains(kAlice);
  }));
  bob->model->roomPool()->getOrCreateCRoom(kTeamRoom)->localTypingStates()->onTypingStateChangedInLocalTextMessageEditor(true, -1);
  EXPECT_TRUE(waitUntil([&] {
    CRoom* room = alice->model->roomPool()->findCRoomByRoomId(kTeamRoom);
    return room && room->remoteTypingStates()->typingUsers().contains(kBob);
  }));
  // Nobody hears their own typing back: had the server echoed alice's broadcast, it would have
  // reached her on the same connection before bob's.
  EXPECT_FALSE(alice->model->roomPool()->findCRoomByRoomId(kTeamRoom)->remoteTypingStates()->typingUsers().contains(kAlice));

  // Each copy matches the server's view of its user.
  for (TestClient* client : {alice.get(), bob.get()}) {
    for (qint64 roomId : {kTeamRoom, kSideRoom}) {
      EXPECT_EQ(client->engine()->textMessageEngine()->textMessageIdToLastModifiedMap(roomId),
                peer->store().textMessageIdToLastModifiedMap(roomId))
          << roomId;
    }
  }

  // Alice's second device starts empty and reaches, through synchronisation alone, the data her
  // first device built from a synchronisation and a stream of events.
  auto aliceLater = makeClient(QStringLiteral("alice"));
  ASSERT_NO_FATAL_FAILURE(loginAndSyncFully(*aliceLater));
  const TableRows first = closeAndDump(*alice);
  const TableRows later = closeAndDump(*aliceLater);
  expectSameSharedData(first, later, filledTables());
}

TEST_F(TwoClientsEndToEndTest, AResumedSynchronisationEndsWithTheSameFileAsACleanOne) {
  auto interrupted = makeClient(QStringLiteral("alice"));
  // The connection goes with the second batch of messages.
  peer->closeConnectionAfterAnswers(NetworkMessageType::TextMessagesResponse, 2);
  const qsizetype before = interrupted->progress.size();
  interrupted->network->login();
  ASSERT_TRUE(waitUntil([&] {
    return interrupted->progress.size() > before && interrupted->progress.last() == SyncProgressInfo();
  }));
  ASSERT_TRUE(waitUntil([&] { return interrupted->network->networkState().isOfflineOrServerUnreachable(); }));
  TextMessageEngine* kept = interrupted->engine()->textMessageEngine();
  ASSERT_GT(kept->textMessageIdToLastModifiedMap(kTeamRoom).size(), 0);
  ASSERT_LT(kept->textMessageIdToLastModifiedMap(kTeamRoom).size(), kTeamMessages);

  // While it is away, others change and remove messages it already holds and add some.
  const QList<qint64> held = kept->textMessageIdToLastModifiedMap(kTeamRoom).entityIds().toList();
  ASSERT_GE(held.size(), 2);
  ASSERT_FALSE(peer->editTextMessage(held.first(), QStringLiteral("changed while away")).isNull());
  ASSERT_TRUE(peer->deleteTextMessage(held.last()));
  ASSERT_FALSE(peer->postTextMessage(kBob, kSideRoom, QStringLiteral("posted while away")).isNull());
  peer->markTextMessagesRead(kBob, {peer->store().textMessagesOfRoom(kSideRoom).first().textMessageId()},
                             1'650'000'000'000LL);

  interrupted->network->logout();
  ASSERT_NO_FATAL_FAILURE(loginAndSyncFully(*interrupted));

  auto clean = makeClient(QStringLiteral("alice"));
  ASSERT_NO_FATAL_FAILURE(loginAndSyncFully(*clean));
  expectSameSharedData(closeAndDump(*clean), closeAndDump(*interrupted), filledTables());
}

TEST_F(TwoClientsEndToEndTest, SpoiledAnswersAreFetchedAgainAndLeaveTheSameFileAsACleanSync) {
  auto clean = makeClient(QStringLiteral("alice"));
  ASSERT_NO_FATAL_FAILURE(loginAndSyncFully(*clean));
  const TableRows reference = closeAndDump(*clean);

  const short spoiled[] = {NetworkMessageType::UsersToRoomsChartResponse,
                           NetworkMessageType::TextMessageSummaryChecksumsResponse,
                           NetworkMessageType::TextMessagePagesResponse,
                           NetworkMessageType::TextMessageIdToLastModifiedResponse,
                           NetworkMessageType::AttachmentSummaryChecksumsResponse,
                           NetworkMessageType::AttachmentIdToLastModifiedResponse,
                           NetworkMessageType::UserPicturesChecksumResponse};
  for (short type : spoiled) {
    SCOPED_TRACE(type);
    auto client = makeClient(QStringLiteral("alice"));
    peer->corruptNextAnswer(type);
    ASSERT_NO_FATAL_FAILURE(loginAndSyncFully(*client));
    expectSameSharedData(reference, closeAndDump(*client), filledTables());
  }
}
