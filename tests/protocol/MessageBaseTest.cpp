#include "protocol/NetworkMessage.h"
#include "protocol/Request.h"
#include "protocol/Response.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <gtest/gtest.h>

namespace {

// Small concrete messages of the three kinds, shaped like the real ones.
class SampleRequest : public Request {
 public:
  SampleRequest() : Request(NetworkMessageType::PingRequest) {}
  explicit SampleRequest(int requestId) : Request(NetworkMessageType::PingRequest, requestId) {}
  ArgList toArgs() const override {
    ArgList args;
    args.appendInt32(requestId());
    return args;
  }
  QString toString() const override { return QStringLiteral("SampleRequest"); }
};

class SampleResponse : public Response {
 public:
  SampleResponse() : Response(NetworkMessageType::PingResponse) {}
  SampleResponse(int requestId, const ResponseError& error, long long value)
      : Response(NetworkMessageType::PingResponse, requestId, error), m_value(value) {}
  ArgList toArgs() const override {
    ArgList args;
    args.appendInt32(requestId());
    args.appendByteArray(error().toByteArray());
    args.appendInt64(m_value);
    return args;
  }
  QString toString() const override {
    ToStringHelper helper(QStringLiteral("SampleResponse"), Response::toString());
    helper.append(QStringLiteral("m_value"), m_value);
    return helper.toString();
  }

 private:
  long long m_value = 0;
};

class SampleEvent : public NetworkMessage {
 public:
  SampleEvent() : NetworkMessage(NetworkMessageType::ServerErrorEvent, false) {}
  ArgList toArgs() const override { return ArgList(); }
  QString toString() const override { return QStringLiteral("SampleEvent"); }
};

}  // namespace

TEST(MessageBaseTest, NullAndValueRequests) {
  const SampleRequest null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.requestId(), 0);
  const SampleRequest request(5);
  EXPECT_FALSE(request.isNull());
  EXPECT_EQ(request.requestId(), 5);
  EXPECT_EQ(request.type(), NetworkMessageType::PingRequest);

  const NetworkMessage& message = request;
  EXPECT_TRUE(message.isRequest());
  EXPECT_FALSE(message.isResponse());
}

TEST(MessageBaseTest, NullAndValueResponses) {
  const SampleResponse null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.requestId(), 0);
  EXPECT_FALSE(null.error().hasError());

  const SampleResponse response(9, ResponseError(ResponseErrorCode::ServerError, "down"), 3);
  EXPECT_FALSE(response.isNull());
  EXPECT_EQ(response.requestId(), 9);
  EXPECT_EQ(response.error(), ResponseError(ResponseErrorCode::ServerError, "down"));
  const NetworkMessage& message = response;
  EXPECT_FALSE(message.isRequest());
  EXPECT_TRUE(message.isResponse());
  EXPECT_EQ(message.type(), NetworkMessageType::PingResponse);
}

TEST(MessageBaseTest, EventsAreNeitherRequestsNorResponses) {
  const SampleEvent event;
  const NetworkMessage& message = event;
  EXPECT_FALSE(message.isNull());
  EXPECT_FALSE(message.isRequest());
  EXPECT_FALSE(message.isResponse());
}

TEST(MessageBaseTest, CopiesKeepTypeIdAndError) {
  const SampleResponse original(4, ResponseError("bad"), 77);
  SampleResponse copy;
  copy = original;
  EXPECT_EQ(copy.type(), original.type());
  EXPECT_FALSE(copy.isNull());
  EXPECT_EQ(copy.requestId(), 4);
  EXPECT_EQ(copy.error(), ResponseError("bad"));
  EXPECT_EQ(copy.toArgs(), original.toArgs());
}

TEST(MessageBaseTest, ResponseDebugTexts) {
  EXPECT_EQ(SampleResponse().Response::toString(), "Response[Null]");
  EXPECT_EQ(SampleResponse(7, ResponseError(), 0).Response::toString(),
            "Response[m_requestId=7, m_error=ResponseError[m_errorCode.name()=NoError, "
            "m_errorText=]]");
  // A concrete response puts the base body first, "Null" for a null one.
  EXPECT_EQ(SampleResponse().toString(), "SampleResponse[Null, m_value=0]");
  EXPECT_EQ(SampleResponse(8, ResponseError(ResponseErrorCode::ClientError, "no"), 2).toString(),
            "SampleResponse[m_requestId=8, m_error=ResponseError[m_errorCode.name()=ClientError, "
            "m_errorText=no], m_value=2]");
}
