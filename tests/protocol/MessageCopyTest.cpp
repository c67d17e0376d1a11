#include "protocol/InitConnectionRequest.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/NetworkMessage.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "protocol/impl/MessageRegistry.h"

#include "core/prime/FlatSet.h"
#include "core/serialization/ArgList.h"

#include "SampleMessages.h"
#include "support/LogCapture.h"
#include "ArgListBuilder.h"

#include <QSharedPointer>

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace {

class CopiedStandIn : public NetworkMessage {
 public:
  explicit CopiedStandIn(NetworkMessageType type) : NetworkMessage(type, false) {}
  ArgList toArgs() const override { return ArgList(); }
  QString toString() const override { return QStringLiteral("CopiedStandIn"); }
};

class StandInRequest : public Request {
 public:
  StandInRequest(NetworkMessageType type, int requestId) : Request(type, requestId) {}
  ArgList toArgs() const override { return ArgList(); }
  QString toString() const override { return QStringLiteral("StandInRequest"); }
};

// The request types that have an error response, as the protocol pairs them.
const FlatSet<short> kPairedRequestTypes{
    1,   3,   7,   9,   74,  78,  137, 157, 159, 172, 174, 176, 178, 180, 182, 184, 186, 188, 190, 192,
    194, 198, 200, 202, 210, 214, 216, 218, 223, 225, 227, 229, 232, 234, 238, 241, 245, 248, 251, 254,
    259, 261, 264, 266, 268, 270, 272, 274, 276, 278, 280, 282, 284, 288, 295, 298, 300, 302, 308, 372};

}  // namespace

TEST(MessageCopyTest, CloneKeepsClassAndEveryValue) {
  for (const auto& sample : protocol_test::connectionMessageSamples()) {
    SCOPED_TRACE(sample->type().name().toStdString());
    const std::unique_ptr<NetworkMessage> copy(sample->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), sample.get());
    EXPECT_EQ(classOf(*copy), classOf(*sample));
    EXPECT_EQ(copy->type(), sample->type());
    EXPECT_EQ(copy->isNull(), sample->isNull());
    EXPECT_EQ(copy->toArgs().data(), sample->toArgs().data());
    EXPECT_EQ(copy->toString(), sample->toString());
    if (sample->isRequest()) {
      EXPECT_EQ(static_cast<const Request&>(*copy).requestId(), static_cast<const Request&>(*sample).requestId());
    }
    if (sample->isResponse()) {
      const auto& source = static_cast<const Response&>(*sample);
      const auto& response = static_cast<const Response&>(*copy);
      EXPECT_EQ(response.requestId(), source.requestId());
      EXPECT_EQ(response.error(), source.error());
    }
  }
}

TEST(MessageCopyTest, CloneSharesPayloadInsteadOfCopyingIt) {
  const QByteArray sessionId(4096, 's');
  const InitConnectionRequest request(5, sessionId);
  const std::unique_ptr<NetworkMessage> copy(request.clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(static_cast<InitConnectionRequest&>(*copy).userSessionId().constData(), sessionId.constData());
}

TEST(MessageCopyTest, CloneOfTypesWithoutAClassGivesNull) {
  struct Case {
    NetworkMessageType::Value type;
    const char* logLine;
  };
  const Case cases[] = {
      {NetworkMessageType::Unknown, "Unknown is unexpected"},
      {NetworkMessageType::NetworkMessageWithCompressedArgsDataMark, "NetworkMessageWithCompressedArgsDataMark is unexpected"},
      {NetworkMessageType::Value(5), "Unhandled case: \"5\""},
      {NetworkMessageType::Value(381), "Unhandled case: \"381\""},
      {NetworkMessageType::Value(-1), "Unhandled case: \"-1\""},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(CopiedStandIn(c.type).clone(), nullptr);
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine)) << log.messages().join('\n').toStdString();
  }
}

TEST(MessageCopyTest, ErrorResponsePairingMatchesTheProtocol) {
  for (const short number : NetworkMessageType::all()) {
    const NetworkMessageType type = NetworkMessageType::Value(number);
    const NetworkMessageType paired = protocol_impl::errorResponseType(type);
    SCOPED_TRACE(type.name().toStdString());
    if (!kPairedRequestTypes.contains(number)) {
      EXPECT_EQ(paired, NetworkMessageType::Unknown);
      continue;
    }
    QString expectedName = type.name();
    expectedName.replace(QStringLiteral("Request"), QStringLiteral("Response"));
    EXPECT_EQ(paired.name(), expectedName);
  }
}

// Over the whole table: a paired request gets its response with the id and the error kept; any
// other type, silently, nothing. A paired response whose class is still missing is logged.
TEST(MessageCopyTest, ErrorResponseForEveryType) {
  const ResponseError error(ResponseErrorCode::ClientError, QStringLiteral("Not allowed"));
  int builtCount = 0;
  for (const short number : NetworkMessageType::all()) {
    const NetworkMessageType type = NetworkMessageType::Value(number);
    SCOPED_TRACE(type.name().toStdString());
    LogCapture log;
    const QSharedPointer<Response> response = NetworkMessage::createErrorResponse(StandInRequest(type, 77), error);
    if (!kPairedRequestTypes.contains(number)) {
      EXPECT_TRUE(response.isNull());
      EXPECT_EQ(log.count(), 0);
      continue;
    }
    const NetworkMessageType responseType = protocol_impl::errorResponseType(type);
    if (protocol_impl::messageClass(responseType) == nullptr) {
      EXPECT_TRUE(response.isNull());
      EXPECT_TRUE(log.contains(QtCriticalMsg, "Unhandled case:"));
      continue;
    }
    ++builtCount;
    ASSERT_FALSE(response.isNull());
    EXPECT_EQ(response->type(), responseType);
    EXPECT_FALSE(response->isNull());
    EXPECT_EQ(response->requestId(), 77);
    EXPECT_EQ(response->error(), error);
  }
  EXPECT_GE(builtCount, 5);
}

TEST(MessageCopyTest, ErrorResponseEdgeCases) {
  const QSharedPointer<Response> initConnection =
      NetworkMessage::createErrorResponse(InitConnectionRequest(0, QByteArray("id")), ResponseError());
  ASSERT_FALSE(initConnection.isNull());
  EXPECT_EQ(initConnection->type(), NetworkMessageType::InitConnectionResponse);
  EXPECT_EQ(initConnection->requestId(), 0);
  EXPECT_FALSE(initConnection->error().hasError());
  EXPECT_EQ(static_cast<InitConnectionResponse&>(*initConnection).status(), InitConnectionResponse::StatusUnknownError);

  LogCapture log;
  EXPECT_TRUE(NetworkMessage::createErrorResponse(StandInRequest(NetworkMessageType::PresenceStatusesRequest, 1),
                                                  ResponseError())
                  .isNull());
  EXPECT_TRUE(NetworkMessage::createErrorResponse(StandInRequest(NetworkMessageType::SetSmtpServerOptionsRequest, 1),
                                                  ResponseError())
                  .isNull());
  // A response type handed in as a request has no pairing either.
  EXPECT_TRUE(NetworkMessage::createErrorResponse(StandInRequest(NetworkMessageType::LoginResponse, 1), ResponseError())
                  .isNull());
  EXPECT_EQ(log.count(), 0);
}

TEST(MessageCopyTest, UserSessionIdHashIsTheHeadOfSha1) {
  EXPECT_EQ(NetworkMessage::userSessionIdHash(QByteArray()), QByteArray::fromHex("da39a3ee5e6b4b0d3255bfef95601890"));
  EXPECT_EQ(NetworkMessage::userSessionIdHash(QByteArray("abc")), QByteArray::fromHex("a9993e364706816aba3e25717850c26c"));
  const QByteArray sixteen(16, '\x07');
  const QByteArray hash = NetworkMessage::userSessionIdHash(sixteen);
  EXPECT_EQ(hash.size(), 16);
  EXPECT_NE(hash, sixteen);
}
