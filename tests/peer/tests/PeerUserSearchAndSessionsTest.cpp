// The user search and the own sessions as a raw TLS client sees them: a phrase finds users of the
// whole company by user name or display name, thumbnails come as stored, a user ends one of its
// sessions and its other connections hear of sessions that begin, resume and end.
#include "PeerTestFixture.h"
#include "model_types/ClientType.h"
#include "protocol/DeleteUserSessionRequest.h"
#include "protocol/DeleteUserSessionResponse.h"
#include "protocol/InitConnectionRequest.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/LoginResponse.h"
#include "protocol/LogoutRequest.h"
#include "protocol/SearchUserRequest.h"
#include "protocol/SearchUserResponse.h"
#include "protocol/UserSessionCreatedEvent.h"
#include "protocol/UserSessionDeletedEvent.h"
#include "protocol/UserSessionInfoUpdatedEvent.h"
#include "protocol/UserSessionInfosRequest.h"
#include "protocol/UserSessionInfosResponse.h"
#include "protocol/UserThumbnailsRequest.h"
#include "protocol/UserThumbnailsResponse.h"

namespace {

QList<qint64> idsOf(const UserList& users) {
  QList<qint64> ids;
  for (const User& user : users.users()) ids.append(user.userId());
  return ids;
}

}  // namespace

class PeerUserSearchAndSessionsTest : public PeerTestFixture {
 protected:
  void SetUp() override {
    PeerTestFixture::SetUp();
    // Carol shares no room with Alice: the search still finds her.
    peer->addAccount(QStringLiteral("carol"), kCarolPassword, kCarolId);
    User carol = peer->store().user(kCarolId);
    UserProperties properties;
    properties.setNickname(QStringLiteral("Caro Line"));
    peer->store().putUser(User(kCarolId, carol.userName(), QString(), UserStatus::Active, false, properties, 1, 1));
  }

  PeerProbeClient* loggedIn(const QString& userName, const QString& password) {
    PeerProbeClient* probe = connectedProbe();
    const auto login = probe->logIn(kConfiguredAddress, userName, password);
    EXPECT_TRUE(login && login->status() == LoginResponseStatus::Success);
    return probe;
  }
  PeerProbeClient* alice() { return loggedIn(QStringLiteral("alice"), kAlicePassword); }

  QSharedPointer<SearchUserResponse> search(PeerProbeClient* probe, const QString& phrase) {
    probe->send(SearchUserRequest(Request::nextRequestId(), phrase));
    return probe->take<SearchUserResponse>(NetworkMessageType::SearchUserResponse);
  }
};

TEST_F(PeerUserSearchAndSessionsTest, SearchFindsByUserNameOrDisplayNameIgnoringCase) {
  PeerProbeClient* probe = alice();
  const struct {
    QString phrase;
    QList<qint64> found;
  } cases[] = {
      {QStringLiteral("AL"), {kAliceId}},
      {QStringLiteral("line"), {kCarolId}},
      {QStringLiteral("o"), {kBobId, kCarolId}},
      {QStringLiteral("  bob "), {kBobId}},
      {QString(), {}},
      {QStringLiteral("nobody"), {}},
  };
  for (const auto& testCase : cases) {
    const auto response = search(probe, testCase.phrase);
    ASSERT_TRUE(response) << testCase.phrase.toStdString();
    EXPECT_EQ(idsOf(response->foundUsers()), testCase.found) << testCase.phrase.toStdString();
  }
  // Found users carry their records, never a password hash.
  const auto carol = search(probe, QStringLiteral("carol"));
  ASSERT_TRUE(carol);
  ASSERT_EQ(carol->foundUsers().users().size(), 1);
  EXPECT_EQ(carol->foundUsers().users().first().displayName(), QStringLiteral("Caro Line"));
  EXPECT_TRUE(carol->foundUsers().users().first().passwordHash().isEmpty());
}

TEST_F(PeerUserSearchAndSessionsTest, ThumbnailsAreThePictureBytesOfUsersWhoHaveOne) {
  peer->store().setUserPicture(kCarolId, QByteArray("carol's picture"));
  peer->store().setUserPicture(kBobId, QByteArray("not even an image"));
  PeerProbeClient* probe = alice();
  probe->send(UserThumbnailsRequest(Request::nextRequestId(), {kAliceId, kBobId, kCarolId, 999}));
  const auto response = probe->take<UserThumbnailsResponse>(NetworkMessageType::UserThumbnailsResponse);
  ASSERT_TRUE(response);
  const QMap<long long, QByteArray> expected{{kBobId, QByteArray("not even an image")},
                                             {kCarolId, QByteArray("carol's picture")}};
  EXPECT_EQ(response->userThumbnails(), expected);
}

TEST_F(PeerUserSearchAndSessionsTest, OtherConnectionsHearOfSessionsThatBeginAndEnd) {
  PeerProbeClient* first = alice();
  PeerProbeClient* second = alice();
  const auto created = first->take<UserSessionCreatedEvent>(NetworkMessageType::UserSessionCreatedEvent);
  ASSERT_TRUE(created);
  const std::optional<PeerSession> newest = peer->sessionOfUser(kAliceId);
  ASSERT_TRUE(newest.has_value());
  EXPECT_EQ(created->userSessionInfo().userSessionIdHash(), NetworkMessage::userSessionIdHash(newest->userSessionId));
  EXPECT_EQ(created->userSessionInfo().clientType(), ClientType::currentType().value());
  EXPECT_EQ(created->userSessionInfo().clientIpV4Address(), 0x7F000001u);
  // The new connection is not told of its own session.
  EXPECT_TRUE(second->takeEnvelope(NetworkMessageType::UserSessionCreatedEvent, 0).isEmpty());

  // A phone's session without a connection here.
  const PeerSession phone = peer->startDeviceSession(kAliceId, ClientType::Android);
  for (PeerProbeClient* probe : {first, second}) {
    const auto event = probe->take<UserSessionCreatedEvent>(NetworkMessageType::UserSessionCreatedEvent);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->userSessionInfo().clientType(), ClientType::Android);
    EXPECT_EQ(event->userSessionInfo().clientIpV4Address(), 0u);
  }
  first->send(UserSessionInfosRequest(Request::nextRequestId(), kAliceId));
  const auto list = first->take<UserSessionInfosResponse>(NetworkMessageType::UserSessionInfosResponse);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->userSessionInfos().userSessionInfos().size(), 3);

  // The second connection logs out: the first hears that its session ended.
  second->send(LogoutRequest(Request::nextRequestId()));
  const auto loggedOut = first->take<UserSessionDeletedEvent>(NetworkMessageType::UserSessionDeletedEvent);
  ASSERT_TRUE(loggedOut);
  EXPECT_EQ(loggedOut->userSessionIdHash(), NetworkMessage::userSessionIdHash(newest->userSessionId));
  EXPECT_TRUE(peer->endSession(NetworkMessage::userSessionIdHash(phone.userSessionId)));
  EXPECT_TRUE(first->take<UserSessionDeletedEvent>(NetworkMessageType::UserSessionDeletedEvent));
  EXPECT_FALSE(peer->endSession(NetworkMessage::userSessionIdHash(phone.userSessionId)));
}

TEST_F(PeerUserSearchAndSessionsTest, DeletingASessionEndsItsConnectionAndTellsTheOthers) {
  PeerProbeClient* first = alice();
  PeerProbeClient* second = alice();
  const std::optional<PeerSession> secondSession = peer->sessionOfUser(kAliceId);
  ASSERT_TRUE(secondSession.has_value());
  const QByteArray hash = NetworkMessage::userSessionIdHash(secondSession->userSessionId);
  ASSERT_TRUE(first->take<UserSessionCreatedEvent>(NetworkMessageType::UserSessionCreatedEvent));

  // Bob cannot end Alice's session, nor can anyone end one that does not exist.
  PeerProbeClient* bob = loggedIn(QStringLiteral("bob"), kBobPassword);
  for (const QByteArray& target : {hash, QByteArray(16, 'x')}) {
    const DeleteUserSessionRequest request(Request::nextRequestId(), target);
    bob->send(request);
    const auto refused = bob->take<DeleteUserSessionResponse>(NetworkMessageType::DeleteUserSessionResponse);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->requestId(), request.requestId());
    EXPECT_TRUE(refused->error().hasError());
  }
  EXPECT_EQ(peer->sessions().size(), 3);

  const DeleteUserSessionRequest request(Request::nextRequestId(), hash);
  first->send(request);
  const auto response = first->take<DeleteUserSessionResponse>(NetworkMessageType::DeleteUserSessionResponse);
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->error().hasError());
  for (PeerProbeClient* probe : {first, second}) {
    const auto deleted = probe->take<UserSessionDeletedEvent>(NetworkMessageType::UserSessionDeletedEvent);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->userSessionIdHash(), hash);
  }
  EXPECT_TRUE(second->waitForDisconnected());
  EXPECT_EQ(peer->sessions().size(), 2);

  // The ended session cannot be resumed.
  PeerProbeClient* again = connectedProbe();
  again->send(handshakeRequest());
  ASSERT_TRUE(again->takeMessage(NetworkMessageType::HandshakeResponse));
  again->send(InitConnectionRequest(Request::nextRequestId(), secondSession->userSessionId));
  const auto init = again->take<InitConnectionResponse>(NetworkMessageType::InitConnectionResponse);
  ASSERT_TRUE(init);
  EXPECT_EQ(init->status(), InitConnectionResponse::StatusLoginRequired);
}

TEST_F(PeerUserSearchAndSessionsTest, ASessionWhoseConnectionGoesStaysListedWithoutAConnection) {
  PeerProbeClient* first = alice();
  PeerProbeClient* second = alice();
  const std::optional<PeerSession> secondSession = peer->sessionOfUser(kAliceId);
  ASSERT_TRUE(secondSession.has_value());
  const QByteArray hash = NetworkMessage::userSessionIdHash(secondSession->userSessionId);
  ASSERT_TRUE(first->take<UserSessionCreatedEvent>(NetworkMessageType::UserSessionCreatedEvent));

  // Gone without a logout: the session lives on for a resume, and the other connection sees it so.
  second->disconnectFromPeer();
  const auto updated = first->take<UserSessionInfoUpdatedEvent>(NetworkMessageType::UserSessionInfoUpdatedEvent);
  ASSERT_TRUE(updated);
  EXPECT_EQ(updated->userSessionInfo().userSessionIdHash(), hash);
  EXPECT_EQ(updated->userSessionInfo().clientIpV4Address(), 0u);
  EXPECT_EQ(peer->sessions().size(), 2);
  first->send(UserSessionInfosRequest(Request::nextRequestId(), kAliceId));
  const auto list = first->take<UserSessionInfosResponse>(NetworkMessageType::UserSessionInfosResponse);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->userSessionInfos().userSessionInfos().size(), 2);
  EXPECT_EQ(list->userSessionInfos().userSessionInfos().at(1), updated->userSessionInfo());
}
