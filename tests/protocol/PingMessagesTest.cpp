#include "protocol/PingRequest.h"
#include "protocol/PingResponse.h"
#include "protocol/PingScoresRequest.h"
#include "protocol/PingTimesRequest.h"

#include "core/serialization/ArgList.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

ArgList argsOf(const std::function<void(ArgList*)>& fill) {
  ArgList args;
  fill(&args);
  return args;
}

}  // namespace

TEST(PingRequestTest, PreviousRoundTripIsOptionalAndSigned) {
  const PingRequest read = PingRequest::fromArgs(PingRequest(7, 1700000000000LL, short(-1)).toArgs());
  EXPECT_EQ(read.requestId(), 7);
  EXPECT_EQ(read.clientTimestampUtcInMillis(), 1700000000000LL);
  EXPECT_EQ(read.previousRoundTripTimeInMillis(), -1);
  EXPECT_EQ(read.toString(), QStringLiteral("PingRequest[requestId()=7, m_clientTimestampUtcInMillis=1700000000000, "
                                            "m_previousRoundTripTimeInMillis=-1]"));
  EXPECT_EQ(PingRequest().toString(), QStringLiteral("PingRequest[Null]"));

  const PingRequest twoElements = PingRequest::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(5);
    a->appendInt64(123);
  }));
  EXPECT_FALSE(twoElements.isNull());
  EXPECT_EQ(twoElements.previousRoundTripTimeInMillis(), 0);
}

TEST(PingRequestTest, MistypedOrMissingElementsGiveNull) {
  const ArgList wrongThird = argsOf([](ArgList* a) {
    a->appendInt32(5);
    a->appendInt64(123);
    a->appendInt32(9);
  });
  const ArgList idOnly = argsOf([](ArgList* a) { a->appendInt32(5); });
  for (const ArgList& args : {wrongThird, idOnly}) {
    LogCapture log;
    EXPECT_TRUE(PingRequest::fromArgs(args).isNull());
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{QStringLiteral("Wrong args: ") + args.toString()});
  }
}

TEST(PingResponseTest, ServerTimestampIsOptionalAndErrorIsNotOnTheWire) {
  const PingResponse read = PingResponse::fromArgs(PingResponse(3, 100, 250).toArgs());
  EXPECT_EQ(read.clientTimestampUtcInMillis(), 100);
  EXPECT_EQ(read.serverTimestampUtcInMillis(), 250);

  const PingResponse twoElements = PingResponse::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(3);
    a->appendInt64(100);
  }));
  EXPECT_FALSE(twoElements.isNull());
  EXPECT_EQ(twoElements.serverTimestampUtcInMillis(), 0);

  const PingResponse withError(3, ResponseError(QStringLiteral("x")));
  const PingResponse fromError = PingResponse::fromArgs(withError.toArgs());
  EXPECT_FALSE(fromError.error().hasError());
  EXPECT_EQ(fromError.clientTimestampUtcInMillis(), 0);
  EXPECT_EQ(PingResponse().toString(),
            QStringLiteral("PingResponse[Null, m_clientTimestampUtcInMillis=0, m_serverTimestampUtcInMillis=0]"));
}

TEST(PingTimesRequestTest, BothElementsRequired) {
  const PingTimesRequest read = PingTimesRequest::fromArgs(PingTimesRequest(2, 32).toArgs());
  EXPECT_EQ(read.maxPingTimesCount(), 32);
  EXPECT_EQ(PingTimesRequest().toString(), QStringLiteral("PingTimesRequest[Null]"));
  LogCapture log;
  EXPECT_TRUE(PingTimesRequest::fromArgs(argsOf([](ArgList* a) { a->appendInt32(2); })).isNull());
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 1);
}

TEST(PingScoresRequestTest, OnlyTheRequestId) {
  EXPECT_EQ(PingScoresRequest::fromArgs(PingScoresRequest(4).toArgs()).requestId(), 4);
  LogCapture log;
  EXPECT_TRUE(PingScoresRequest::fromArgs(ArgList()).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
}
