// The connection exchanges as a raw TLS client sees them: handshake with its error and redirect
// answers, init connection, login with every status, ping, logout, and the hooks for further
// message types.
#include <QSignalSpy>

#include "PeerTestFixture.h"
#include "core/time/UtcClock.h"
#include "protocol/DataSyncRequiredEvent.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/HandshakeResponse.h"
#include "protocol/InitConnectionRequest.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/LoginRequest.h"
#include "protocol/LoginResponse.h"
#include "protocol/LogoutRequest.h"
#include "protocol/LogoutResponse.h"
#include "protocol/PingRequest.h"
#include "protocol/PingResponse.h"
#include "protocol/SendNudgeRequest.h"
#include "protocol/SendNudgeResponse.h"
#include "protocol/ServerErrorEvent.h"
#include "support/LogCapture.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/PeerMediaWire.h"

namespace {

// Takes a fresh request id on each call, so a caller can log in repeatedly on one connection, as
// the status table and the password log test do.
LoginRequest loginRequest(const QString& userName, const QString& password) {
  return LoginRequest(Request::nextRequestId(), userName, password, ClientType::currentType(), QString(), true);
}

}  // namespace

// Adds the two steps that raw TLS probes share. The greeting must come before the login helper
// when a login is meant to succeed, because the peer answers a login without an accepted handshake
// with UnknownError.
class PeerExchangeTest : public PeerTestFixture {
 protected:
  // Handshake and init connection, so the next step is the login.
  void greet(PeerProbeClient* probe) {
    // Sends and takes alternate because the login state of a connection is built step by step. The
    // function returns void since the ASSERT macros need that, and a failing ASSERT leaves this
    // function, not the calling test.
    probe->send(handshakeRequest());
    const auto handshake = probe->take<HandshakeResponse>(NetworkMessageType::HandshakeResponse);
    ASSERT_TRUE(handshake);
    ASSERT_FALSE(handshake->error().hasError());
    // An empty session id means there is nothing to resume, so the expected answer is
    // StatusLoginRequired and not StatusIsLoggedIn.
    probe->send(InitConnectionRequest(Request::nextRequestId(), QByteArray()));
    const auto init = probe->take<InitConnectionResponse>(NetworkMessageType::InitConnectionResponse);
    ASSERT_TRUE(init);
    ASSERT_EQ(init->status(), InitConnectionResponse::StatusLoginRequired);
  }

  // Needs a connection that has been greeted, or the status comes back as UnknownError. It asserts
  // nothing itself, so callers check the returned pointer before they read from it.
  QSharedPointer<LoginResponse> logIn(PeerProbeClient* probe, const QString& userName, const QString& password) {
    probe->send(loginRequest(userName, password));
    return probe->take<LoginResponse>(NetworkMessageType::LoginResponse);
  }
};

TEST_F(PeerExchangeTest, HandshakeAnswersVersionsServerIdAndTypesAndRecordsTheConfiguredAddress) {
  PeerProbeClient* probe = connectedProbe();
  // The request is kept in a variable because its id must be found again in the response.
  const HandshakeRequest request = handshakeRequest();
  probe->send(request);

  const auto response = probe->take<HandshakeResponse>(NetworkMessageType::HandshakeResponse);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->requestId(), request.requestId());
  EXPECT_FALSE(response->error().hasError());
  EXPECT_EQ(response->minProtocolVersionSupportedByServer(), ProtocolPeer::DefaultMinProtocolVersion);
  EXPECT_EQ(response->maxProtocolVersionSupportedByServer(), ProtocolPeer::DefaultMaxProtocolVersion);
  EXPECT_FALSE(response->hasRedirect());
  EXPECT_EQ(response->queldaServerId(), peer->serverId());
  EXPECT_EQ(response->networkMessageTypesSupportedByServer(), NetworkMessageType::all());

  // Looks at the peer's side of the exchange: the peer keeps the parsed request, so a test can
  // check which address the client named in it.
  const auto received = peer->lastReceivedAs<HandshakeRequest>(NetworkMessageType::HandshakeRequest);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->queldaServerHostPort(), kConfiguredAddress);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::HandshakeRequest), 1);
}

// Covers two ways to be refused: an error configured on the peer, and a client version outside the
// supported range. In both, the connection stays open and later requests still get answers, but
// those answers are failures.
TEST_F(PeerExchangeTest, RefusedHandshakesCarryTheirErrorAndLeaveNoWayToLogIn) {
  struct Case {
    const char* name;
    ResponseError configuredError;
    int clientVersion;
    ResponseErrorCode expectedCode;
  };
  // Version 21 is one the peer accepts, so in the first row the configured error alone causes the
  // refusal. The versions 20 and 22 lie just below and just above it and test both ends of the
  // range.
  const QList<Case> cases = {
      {"configured error", ResponseError(ResponseErrorCode::ServerError, QStringLiteral("Maintenance")), 21,
       ResponseErrorCode::ServerError},
      {"version too old", ResponseError(), 20, ResponseErrorCode::ClientError},
      {"version too new", ResponseError(), 22, ResponseErrorCode::ClientError},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // Set in every round, because the peer is shared by the rows. The empty ResponseError of the
    // second row clears the maintenance error of the first, which would otherwise still be
    // configured during the version checks.
    peer->setHandshakeError(testCase.configuredError);
    // A new connection per row, so that no handshake state is carried over from the row before.
    PeerProbeClient* probe = connectedProbe();
    probe->send(handshakeRequest(testCase.clientVersion));
    const auto response = probe->take<HandshakeResponse>(NetworkMessageType::HandshakeResponse);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error().errorCode(), testCase.expectedCode);
    // The error text is compared just for the configured error, where the test chose it. For a
    // version mismatch the peer words the text itself, and the test pins the code alone.
    if (testCase.configuredError.hasError()) {
      EXPECT_EQ(response->error().errorText(), testCase.configuredError.errorText());
    }

    // Without an accepted handshake, the session exchanges fail.
    probe->send(InitConnectionRequest(Request::nextRequestId(), QByteArray()));
    const auto init = probe->take<InitConnectionResponse>(NetworkMessageType::InitConnectionResponse);
    ASSERT_TRUE(init);
    EXPECT_EQ(init->status(), InitConnectionResponse::StatusUnknownError);
    // These credentials are valid on this peer, so the failing status can come from the refused
    // handshake and not from the account.
    const auto login = logIn(probe, QStringLiteral("alice"), kAlicePassword);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status(), LoginResponseStatus::UnknownError);
  }
}

TEST_F(PeerExchangeTest, RedirectSendsTheClientToAnotherPeerWhereTheLoginSucceeds) {
  // A second, independent peer with its own server id and its own accounts. Alice has to be added
  // here too, since the accounts of the fixture's peer are not shared with it.
  ProtocolPeer target;
  target.addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
  ASSERT_TRUE(target.start());
  // The target must already be started at this point, because its address is read here.
  peer->setRedirect(target.serverAddress());

  PeerProbeClient* first = connectedProbe();
  first->send(handshakeRequest());
  const auto redirect = first->take<HandshakeResponse>(NetworkMessageType::HandshakeResponse);
  ASSERT_TRUE(redirect);
  // A redirect is not an error: the handshake response carries no error and names the other
  // address instead.
  EXPECT_FALSE(redirect->error().hasError());
  ASSERT_TRUE(redirect->hasRedirect());
  EXPECT_EQ(redirect->redirectHostPort(), target.serverAddress());
  // A redirecting server logs nobody in.
  const auto refused = logIn(first, QStringLiteral("alice"), kAlicePassword);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status(), LoginResponseStatus::UnknownError);

  // A bare probe is needed here, as this one must connect to the redirect address and not to the
  // fixture's peer. It uses the address from the response, so the test follows the path of a real
  // client.
  PeerProbeClient* second = newProbe();
  second->connectToPeer(redirect->redirectHostPort());
  ASSERT_TRUE(second->waitForEncrypted());
  // The probe's own login call also performs the handshake, which is why the target has a
  // HandshakeRequest to inspect below. The address passed in is the one the client was configured
  // with, not the one it is connected to.
  const auto login = second->logIn(kConfiguredAddress, QStringLiteral("alice"), kAlicePassword);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->status(), LoginResponseStatus::Success);
  // Different ids let a client tell the two servers apart after a redirect.
  EXPECT_NE(target.serverId(), peer->serverId());
  // The handshake at the target still names the address the client was set to reach.
  EXPECT_EQ(target.lastReceivedAs<HandshakeRequest>(NetworkMessageType::HandshakeRequest)->queldaServerHostPort(),
            kConfiguredAddress);
}

TEST_F(PeerExchangeTest, SuccessfulLoginHandsOutASessionAndPushesItsVoiceKey) {
  peer->setCloudModeEnabled(true);
  // The spy has to exist before the login, since it records just the signals emitted after its
  // construction.
  QSignalSpy loggedIn(peer.get(), &ProtocolPeer::userLoggedIn);
  PeerProbeClient* probe = connectedProbe();
  greet(probe);

  const auto login = logIn(probe, QStringLiteral("alice"), kAlicePassword);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->status(), LoginResponseStatus::Success);
  EXPECT_EQ(login->userId(), kAliceId);
  EXPECT_TRUE(login->isCloudModeEnabled());
  EXPECT_EQ(login->userSessionId().size(), 32);

  // Compares what the client was told with what the peer stored. Both must hold the same session
  // id, or a later resume with this id could not find the session.
  const std::optional<PeerSession> session = peer->sessionOfUser(kAliceId);
  ASSERT_TRUE(session.has_value());
  EXPECT_EQ(session->userSessionId, login->userSessionId());
  QByteArray pushedKey;
  // The key arrives as a separate envelope after the login and not inside the LoginResponse. It is
  // read through the PeerMediaWire helpers and must match the key in the peer's session.
  ASSERT_TRUE(PeerMediaWire::readUdpCryptKeyChangedEvent(
      probe->takeEnvelope(PeerMediaWire::UdpCryptKeyChangedEventType), &pushedKey));
  EXPECT_EQ(pushedKey.size(), 32);
  EXPECT_EQ(pushedKey, session->udpCryptKey);

  ASSERT_EQ(loggedIn.count(), 1);
  // Argument 1 of the signal is the user id.
  EXPECT_EQ(loggedIn.at(0).at(1).toLongLong(), kAliceId);
  // This is an ASSERT because the next line calls first(), which must not be used on an empty
  // list.
  ASSERT_EQ(peer->connectionsOfUser(kAliceId).size(), 1);
  EXPECT_TRUE(peer->link(peer->connectionsOfUser(kAliceId).first())->isLoggedIn());
}

// Builds one table of logins and runs it over a single connection. Four rows fail because of the
// name, the password or an inactive account, seven fail through a status forced on the account,
// and the last one succeeds.
TEST_F(PeerExchangeTest, EveryLoginStatusCanBeProduced) {
  // The login for this account uses the right password, so the inactive flag is what decides the
  // status.
  PeerAccount inactive;
  inactive.userName = QStringLiteral("inactive");
  inactive.password = QStringLiteral("inactive-secret");
  inactive.userId = 610;
  inactive.isActive = false;
  peer->addAccount(inactive);

  const QList<LoginResponseStatus::Value> forcedStatuses = {
      LoginResponseStatus::UnknownError,
      LoginResponseStatus::DirectoryServerInvalidCredentialsError,
      LoginResponseStatus::DirectoryServerUnavailableError,
      LoginResponseStatus::DirectoryServerMisconfigurationError,
      LoginResponseStatus::DirectoryServerDuplicateUsersError,
      LoginResponseStatus::DirectoryServerUserSearchError,
      LoginResponseStatus::DirectoryServerUnsupportedUserNameError,
  };
  struct Case {
    QString userName;
    QString password;
    LoginResponseStatus expected;
  };
  QList<Case> cases = {
      {QStringLiteral("nobody"), QStringLiteral("whatever"), LoginResponseStatus::NoSuchUserError},
      {QStringLiteral("alice"), QStringLiteral("wrong password"), LoginResponseStatus::InvalidPasswordError},
      // User names are compared exactly.
      {QStringLiteral("Alice"), kAlicePassword, LoginResponseStatus::NoSuchUserError},
      {QStringLiteral("inactive"), QStringLiteral("inactive-secret"), LoginResponseStatus::AccountIsNotActiveError},
  };
  // Gives each forced status its own account, with the number of the status in both name and id. A
  // status with the value 5, for example, would get the name forced-5 and the id 705. The row uses
  // the correct password, so the forced status decides the result.
  for (const LoginResponseStatus::Value status : forcedStatuses) {
    PeerAccount account;
    account.userName = QStringLiteral("forced-%1").arg(int(status));
    account.password = QStringLiteral("forced-secret");
    account.userId = 700 + int(status);
    account.forcedLoginStatus = status;
    peer->addAccount(account);
    cases.append({account.userName, account.password, status});
  }
  // Success goes last: the rows before it must run on a connection where nobody is logged in yet.
  cases.append({QStringLiteral("bob"), kBobPassword, LoginResponseStatus::Success});

  // A failed login leaves the connection open for the next attempt.
  PeerProbeClient* probe = connectedProbe();
  greet(probe);
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.userName.toStdString());
    const auto login = logIn(probe, testCase.userName, testCase.password);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status(), testCase.expected) << login->status().name().toStdString();
    // A failed login must not hand out anything usable: the session id is empty and the user id is
    // -1.
    if (testCase.expected != LoginResponseStatus::Success) {
      EXPECT_TRUE(login->userSessionId().isEmpty());
      EXPECT_EQ(login->userId(), -1);
    }
  }
  // Eleven failures and one success ran, so a count of one shows that the failures left no session
  // behind.
  EXPECT_EQ(peer->sessions().size(), 1);
}

TEST_F(PeerExchangeTest, InitConnectionResumesAKnownSessionOnANewConnection) {
  PeerProbeClient* first = connectedProbe();
  const auto login = first->logIn(kConfiguredAddress, QStringLiteral("alice"), kAlicePassword);
  ASSERT_TRUE(login);
  ASSERT_EQ(login->status(), LoginResponseStatus::Success);
  // The connection is closed without a logout. The session outlives it, and that is what makes the
  // resume below possible.
  first->disconnectFromPeer();
  ASSERT_TRUE(first->waitForDisconnected());

  PeerProbeClient* second = connectedProbe();
  // A new connection needs its own handshake even when the session is already known.
  second->send(handshakeRequest());
  ASSERT_TRUE(second->take<HandshakeResponse>(NetworkMessageType::HandshakeResponse));
  struct Case {
    const char* name;
    QByteArray sessionId;
    InitConnectionResponse::Status expected;
  };
  // The known session comes last, because it turns the connection into a logged-in one. The
  // unknown id is 32 bytes long like a real one, so it differs in content and not in length.
  const QList<Case> cases = {
      {"unknown session", QByteArray(32, 'x'), InitConnectionResponse::StatusLoginRequired},
      {"no session", QByteArray(), InitConnectionResponse::StatusLoginRequired},
      {"known session", login->userSessionId(), InitConnectionResponse::StatusIsLoggedIn},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    second->send(InitConnectionRequest(Request::nextRequestId(), testCase.sessionId));
    const auto init = second->take<InitConnectionResponse>(NetworkMessageType::InitConnectionResponse);
    ASSERT_TRUE(init);
    EXPECT_EQ(init->status(), testCase.expected);
  }
  // Resuming pushes the voice key just as a login does, so a client that reconnects gets it
  // without logging in again.
  EXPECT_FALSE(second->takeEnvelope(PeerMediaWire::UdpCryptKeyChangedEventType).isEmpty());
  // The count is one and not two, because the first connection is closed and no longer belongs to
  // the user.
  EXPECT_EQ(peer->connectionsOfUser(kAliceId).size(), 1);

  // The override stands in for whatever the peer would choose.
  peer->setInitConnectionStatusOverride(InitConnectionResponse::StatusUnknownError);
  // Sends the same session id that was just accepted, so the changed answer can come from the
  // override alone.
  second->send(InitConnectionRequest(Request::nextRequestId(), login->userSessionId()));
  const auto overridden = second->take<InitConnectionResponse>(NetworkMessageType::InitConnectionResponse);
  ASSERT_TRUE(overridden);
  EXPECT_EQ(overridden->status(), InitConnectionResponse::StatusUnknownError);
}

TEST_F(PeerExchangeTest, PingEchoesTheClientClockAndAddsTheServerClock) {
  // The clock is not handed to the peer, yet the expected server times below are computed from it.
  // It stays at the given time unless moved, which allows exact comparisons.
  ManualUtcClock clock(1'700'000'000'000LL);
  PeerProbeClient* probe = connectedProbe();
  struct Case {
    const char* name;
    bool serverTimestamp;
    qint64 offset;
    qint64 expectedServerTime;
  };
  // With the clock at 1'700'000'000'000, an offset of -5000 gives 1'699'999'995'000. With the
  // server timestamp switched off, the response carries 0 instead of a time.
  const QList<Case> cases = {
      {"server clock", true, 0, clock.now()},
      {"server clock 5 s behind", true, -5000, clock.now() - 5000},
      {"no server clock", false, 0, 0},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // Both settings are written in every round, so no row depends on what the row before left
    // behind.
    peer->setPingServerTimestampEnabled(testCase.serverTimestamp);
    peer->setServerClockOffset(testCase.offset);
    const PingRequest request(Request::nextRequestId(), 1'234'567LL, 42);
    probe->send(request);
    const auto response = probe->take<PingResponse>(NetworkMessageType::PingResponse);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->requestId(), request.requestId());
    // The client's timestamp comes back unchanged and unrelated to the server clock. A client can
    // subtract it from its own time to get the round trip.
    EXPECT_EQ(response->clientTimestampUtcInMillis(), 1'234'567LL);
    EXPECT_EQ(response->serverTimestampUtcInMillis(), testCase.expectedServerTime);
  }
  EXPECT_EQ(peer->lastReceivedAs<PingRequest>(NetworkMessageType::PingRequest)->previousRoundTripTimeInMillis(), 42);
}

TEST_F(PeerExchangeTest, LogoutAnswersEndsTheSessionAndClosesTheConnection) {
  QSignalSpy loggedOut(peer.get(), &ProtocolPeer::userLoggedOut);
  // Created before the logout, so a close that happens while the response is being read is still
  // recorded.
  QSignalSpy closed(peer.get(), &ProtocolPeer::connectionClosed);
  PeerProbeClient* probe = connectedProbe();
  ASSERT_TRUE(probe->logIn(kConfiguredAddress, QStringLiteral("alice"), kAlicePassword));
  ASSERT_TRUE(peer->sessionOfUser(kAliceId).has_value());

  const LogoutRequest request(Request::nextRequestId());
  probe->send(request);
  const auto response = probe->take<LogoutResponse>(NetworkMessageType::LogoutResponse);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->requestId(), request.requestId());
  EXPECT_FALSE(response->error().hasError());
  EXPECT_TRUE(probe->waitForDisconnected());
  // The client may notice the disconnect before or after the peer emits its signal.
  // QSignalSpy::wait() reacts to new emissions alone, so the count is checked first, or an earlier
  // signal would make it run into its timeout.
  EXPECT_TRUE(closed.count() == 1 || closed.wait());
  EXPECT_FALSE(peer->sessionOfUser(kAliceId).has_value());
  ASSERT_EQ(loggedOut.count(), 1);
  EXPECT_EQ(loggedOut.at(0).at(1).toLongLong(), kAliceId);
}

TEST_F(PeerExchangeTest, LogoutCanLeaveTheConnectionOpen) {
  // Separates the two effects of a logout: the session still ends, but the peer keeps the
  // connection, which allows further requests on it.
  peer->setCloseOnLogout(false);
  PeerProbeClient* probe = connectedProbe();
  ASSERT_TRUE(probe->logIn(kConfiguredAddress, QStringLiteral("alice"), kAlicePassword));
  probe->send(LogoutRequest(Request::nextRequestId()));
  ASSERT_TRUE(probe->take<LogoutResponse>(NetworkMessageType::LogoutResponse));
  // Still open: a ping is answered.
  probe->send(PingRequest(Request::nextRequestId(), 1, 0));
  EXPECT_TRUE(probe->take<PingResponse>(NetworkMessageType::PingResponse));
  // And the session is gone: a second logout needs a login first.
  probe->send(LogoutRequest(Request::nextRequestId()));
  const auto again = probe->take<LogoutResponse>(NetworkMessageType::LogoutResponse);
  ASSERT_TRUE(again);
  // ClientError marks a request that came without a login, as opposed to ServerError for a type
  // without a handler.
  EXPECT_EQ(again->error().errorCode(), ResponseErrorCode::ClientError);
}

// Walks one request type through its states on one connection: no handler, handler without login,
// handler with login, and finally a peer that stays silent about types it does not serve.
TEST_F(PeerExchangeTest, RequestsWithoutHandlerOrLoginAreAnsweredWithErrors) {
  // The peer's own nudge handler goes: this is about a type that nobody serves.
  peer->setMessageHandler(NetworkMessageType::SendNudgeRequest, nullptr);
  PeerProbeClient* probe = connectedProbe();
  const SendNudgeRequest beforeLogin(Request::nextRequestId(), 9, {kBobId});
  probe->send(beforeLogin);
  auto response = probe->take<SendNudgeResponse>(NetworkMessageType::SendNudgeResponse);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->requestId(), beforeLogin.requestId());
  // Without a handler, the type is unsupported whatever the login.
  EXPECT_EQ(response->error().errorCode(), ResponseErrorCode::ServerError);

  QList<qint64> nudgedRoomIds;
  peer->setMessageHandler(NetworkMessageType::SendNudgeRequest,
                          [&nudgedRoomIds](PeerLink& link, const NetworkMessage& message) {
                            // The cast relies on the handler being registered for
                            // SendNudgeRequest, so the message passed in is of that class.
                            const auto& request = static_cast<const SendNudgeRequest&>(message);
                            nudgedRoomIds.append(request.roomId());
                            link.send(SendNudgeResponse(request.requestId(), ResponseError()));
                          });
  probe->send(SendNudgeRequest(Request::nextRequestId(), 9, {kBobId}));
  response = probe->take<SendNudgeResponse>(NetworkMessageType::SendNudgeResponse);
  ASSERT_TRUE(response);
  // Now that a handler exists, the missing login is the reason for the refusal. The peer checks
  // this before it calls the handler, so the list of room ids stays empty.
  EXPECT_EQ(response->error().errorCode(), ResponseErrorCode::ClientError);
  EXPECT_TRUE(nudgedRoomIds.isEmpty());

  ASSERT_TRUE(probe->logIn(kConfiguredAddress, QStringLiteral("alice"), kAlicePassword));
  probe->send(SendNudgeRequest(Request::nextRequestId(), 9, {kBobId}));
  response = probe->take<SendNudgeResponse>(NetworkMessageType::SendNudgeResponse);
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->error().hasError());
  EXPECT_EQ(nudgedRoomIds, QList<qint64>{9});

  // A peer that does not answer what it does not serve: the client's watcher has to time out.
  peer->setAnswerUnhandledRequests(false);
  // The handler is still registered here, so this request is answered even with the setting off.
  // The setting concerns just the types that have no handler.
  probe->send(SendNudgeRequest(Request::nextRequestId(), 9, {kBobId}));
  // The ping works as a marker: once its answer is there, the nudge sent before it has been dealt
  // with, and no waiting time is needed to show that an answer is missing.
  probe->send(PingRequest(Request::nextRequestId(), 1, 0));
  ASSERT_TRUE(probe->take<PingResponse>(NetworkMessageType::PingResponse));
  peer->setMessageHandler(NetworkMessageType::SendNudgeRequest, nullptr);
  probe->send(SendNudgeRequest(Request::nextRequestId(), 9, {kBobId}));
  probe->send(PingRequest(Request::nextRequestId(), 1, 0));
  ASSERT_TRUE(probe->take<PingResponse>(NetworkMessageType::PingResponse));
  // Only the answer of the handled request came.
  EXPECT_TRUE(probe->takeEnvelope(NetworkMessageType::SendNudgeResponse, 0).size() > 0);
  // Two nudges were sent with the setting off and the first answer was taken above. A timeout of 0
  // is enough, because the ping answers already arrived.
  EXPECT_TRUE(probe->takeEnvelope(NetworkMessageType::SendNudgeResponse, 0).isEmpty());
}

// An envelope handler gets the raw bytes and not a parsed message, so a type can be served without
// a message class. No login comes before the frame, yet the handler runs.
TEST_F(PeerExchangeTest, EnvelopeHandlersServeTypesBeforeTheirClassesExist) {
  QByteArray seen;
  peer->setEnvelopeHandler(
      PeerMediaWire::TransmitAudioFrameCommandType,
      [&seen](PeerLink& link, const QByteArray& envelope) {
        seen = envelope;
        link.send(ServerErrorEvent(QStringLiteral("seen")));
      },
      true);
  PeerProbeClient* probe = connectedProbe();
  const QByteArray envelope = PeerMediaWire::transmitAudioFrameCommand(QByteArrayLiteral("frame"));
  probe->sendEnvelope(envelope);
  // Waiting for this event also orders the test: the handler stores the envelope before it sends,
  // so the stored bytes can be compared once the event is here.
  const auto answer = probe->take<ServerErrorEvent>(NetworkMessageType::ServerErrorEvent);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->explanation(), QStringLiteral("seen"));
  EXPECT_EQ(seen, envelope);
  EXPECT_EQ(peer->receivedCount(PeerMediaWire::TransmitAudioFrameCommandType), 1);
}

TEST_F(PeerExchangeTest, FramesThatAreNoMessageAreCountedAndTheConnectionGoesOn) {
  PeerProbeClient* probe = connectedProbe();
  QSignalSpy unreadable(peer.get(), &ProtocolPeer::unreadableFrameReceived);
  // An unknown type, and a known type whose arguments do not read.
  probe->sendEnvelope(QByteArray::fromHex("ffff"));
  probe->sendEnvelope(QByteArray::fromHex("0300") + QByteArrayLiteral("not an argument list"));
  // A frame over the 8 MiB limit is skipped unread, and so is what it carries.
  probe->sendEnvelope(PingRequest(Request::nextRequestId(), 2, 0).toByteArray(false) +
                      QByteArray(ProtocolPeer::MaxFrameDataLength, '\0'));
  // The timestamps tell the two pings apart: the oversized one carries 2 and this one carries 1.
  // An answer with 1 shows that the content of the oversized frame was not served.
  probe->send(PingRequest(Request::nextRequestId(), 1, 0));
  // The longer timeout leaves room for the frame of more than 8 MiB that has to pass through the
  // connection first.
  const auto response = probe->take<PingResponse>(NetworkMessageType::PingResponse, 20000);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->clientTimestampUtcInMillis(), 1);
  // Three bad frames were sent but two are counted: the oversized one is skipped and does not
  // count as unreadable.
  EXPECT_EQ(peer->unreadableFrameCount(), 2);
  EXPECT_EQ(unreadable.count(), 2);
  // Counted by the type their envelope names: the broken ping and the good one.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::PingRequest), 2);
  // One and not two, because this list holds the messages that could be parsed, while the count
  // above also includes the broken ping.
  EXPECT_EQ(peer->receivedMessages(NetworkMessageType::PingRequest).size(), 1);
}

TEST_F(PeerExchangeTest, EventsReachTheConnectionsOfAUserOrEveryLoggedInOne) {
  // Three connections give each kind of receiver: the addressed user, another logged-in user, and
  // a connection without a login that must get neither event.
  PeerProbeClient* alice = connectedProbe();
  PeerProbeClient* bob = connectedProbe();
  PeerProbeClient* anonymous = connectedProbe();
  ASSERT_TRUE(alice->logIn(kConfiguredAddress, QStringLiteral("alice"), kAlicePassword));
  ASSERT_TRUE(bob->logIn(kConfiguredAddress, QStringLiteral("bob"), kBobPassword));

  peer->sendToUser(kBobId, ServerErrorEvent(QStringLiteral("to bob")));
  peer->broadcast(DataSyncRequiredEvent(false));
  // Sent after both events, so its answer marks the point by which a wrongly delivered event would
  // have arrived on this connection.
  anonymous->send(PingRequest(Request::nextRequestId(), 1, 0));

  const auto toBob = bob->take<ServerErrorEvent>(NetworkMessageType::ServerErrorEvent);
  ASSERT_TRUE(toBob);
  EXPECT_EQ(toBob->explanation(), QStringLiteral("to bob"));
  EXPECT_TRUE(alice->take<DataSyncRequiredEvent>(NetworkMessageType::DataSyncRequiredEvent));
  EXPECT_TRUE(bob->take<DataSyncRequiredEvent>(NetworkMessageType::DataSyncRequiredEvent));
  // The anonymous connection's ping answer comes after anything sent to it before.
  EXPECT_TRUE(anonymous->take<PingResponse>(NetworkMessageType::PingResponse));
  EXPECT_TRUE(anonymous->pendingEnvelopes().isEmpty());
  // The event for Bob was sent before the broadcast, and Alice has already taken the broadcast.
  // Had it gone to her too, it would be waiting by now, so a timeout of 0 is enough.
  EXPECT_TRUE(alice->takeEnvelope(NetworkMessageType::ServerErrorEvent, 0).isEmpty());
}

TEST_F(PeerExchangeTest, NoLogLineShowsAPassword) {
  enablePeerDebugLog(true);
  LogCapture log;
  PeerProbeClient* probe = connectedProbe();
  greet(probe);
  // A rejected password must stay out of the log as well, since a mistyped one is often close to
  // the real one. The correct login follows, so both outcomes are covered.
  ASSERT_TRUE(logIn(probe, QStringLiteral("alice"), QStringLiteral("mistyped-alice-secret")));
  ASSERT_TRUE(logIn(probe, QStringLiteral("alice"), kAlicePassword));

  enablePeerDebugLog(false);
  // Proves that debug lines were captured. Without this check, the loop below would also pass on
  // an empty log.
  EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("LoginResponse")));
  // Searches every captured message and not just those of the login, so a password that slips into
  // another line is found too.
  for (const QString& line : log.messages()) {
    EXPECT_FALSE(line.contains(kAlicePassword)) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("mistyped-alice-secret"))) << line.toStdString();
  }
  // The peer still knows what it was sent.
  EXPECT_EQ(peer->lastReceivedAs<LoginRequest>(NetworkMessageType::LoginRequest)->password(), kAlicePassword);
}
