/*
 * Builds a fixed list of connection messages, requests, responses and events mixed, for tests that
 * treat them through the common base class. Each call makes new objects and hands them out as
 * shared pointers to const, so one test cannot alter another's samples. The two helpers above the
 * list supply the per-id payloads of the ping score and ping time responses.
 */
#include "SampleMessages.h"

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
#include "protocol/PingScoresRequest.h"
#include "protocol/PingScoresResponse.h"
#include "protocol/PingTimesRequest.h"
#include "protocol/PingTimesResponse.h"
#include "protocol/ServerErrorEvent.h"

namespace protocol_test {

namespace {

// One value per id: a read reverses the order of one id's values.
QMultiMap<long long, PingScore> pingScores() {
  QMultiMap<long long, PingScore> scores;
  scores.insert(3, PingScore(45, 6));
  scores.insert(8, PingScore(120, 30));
  return scores;
}

// Id 3 has several times, not in ascending order, and id 8 a single one, so entries of both sizes
// are covered.
PingTimes pingTimes() {
  PingTimes times;
  times.insert(3, {40, 41, 39});
  times.insert(8, {120});
  return times;
}

}  // namespace

// Request ids 11 to 25 are each used once, so a mixed-up message can be told by its id. The two
// events take no request id.
std::vector<std::shared_ptr<const NetworkMessage>> connectionMessageSamples() {
  // Used by the second handshake response and the logout response, so the handshake is present
  // both as a success with its fields and as a failure.
  const ResponseError serverError(ResponseErrorCode::ServerError, QStringLiteral("Database is down"));
  // Sixteen bytes beginning with 00: code that took them for a zero-terminated string would see an
  // empty session id.
  const QByteArray sessionId = QByteArray::fromHex("00112233445566778899aabbccddeeff");
  return {
      // The full type set makes the handshake long enough to be compressed.
      std::make_shared<HandshakeRequest>(11, HandshakeRequest::CurrentClientProtocolVersion,
                                         HostPort(QStringLiteral("chat.example.com"), 7443),
                                         NetworkMessageType::all()),
      std::make_shared<HandshakeResponse>(12, ResponseError(), 18, 21, HostPort(QStringLiteral("other.example.com"), 7444),
                                          QByteArray::fromHex("deadbeef"), FlatSet<short>{1, 2, 3, 4, 380}),
      std::make_shared<HandshakeResponse>(13, serverError),
      std::make_shared<PingRequest>(14, 1700000000123LL, short(-1)),
      std::make_shared<PingResponse>(15, 1700000000123LL, 1700000000456LL),
      std::make_shared<InitConnectionResponse>(16, InitConnectionResponse::StatusLoginRequired),
      std::make_shared<LoginRequest>(23, QStringLiteral("alice"), QStringLiteral("s3cret"), ClientType::LinuxDesktop,
                                     QString(), false),
      std::make_shared<LoginResponse>(17, LoginResponseStatus::DirectoryServerUserSearchError, sessionId, 42, true),
      std::make_shared<DataSyncRequiredEvent>(false),
      std::make_shared<ServerErrorEvent>(QStringLiteral("Something went wrong: \u00e9\u4e2d")),
      std::make_shared<InitConnectionRequest>(18, sessionId),
      std::make_shared<PingScoresRequest>(19),
      std::make_shared<PingTimesRequest>(20, 32),
      std::make_shared<PingScoresResponse>(24, pingScores()),
      std::make_shared<PingTimesResponse>(25, pingTimes()),
      std::make_shared<LogoutRequest>(21),
      std::make_shared<LogoutResponse>(22, serverError),
  };
}

}  // namespace protocol_test
