#include "protocol/PingRequest.h"
#include "protocol/PingResponse.h"
#include "protocol/PingScoresRequest.h"
#include "protocol/PingScoresResponse.h"
#include "protocol/PingTimesRequest.h"
#include "protocol/PingTimesResponse.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ByteArrayWriter.h"

#include "support/LogCapture.h"
#include "ArgListBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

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

TEST(PingScoresResponseTest, BlobOfTwelveByteRecords) {
  QMultiMap<long long, PingScore> scores;
  scores.insert(2, PingScore(30, 4));
  scores.insert(-1, PingScore(-5, 7));
  const QByteArray blob = PingScoresResponse::toByteArray(scores);
  EXPECT_EQ(blob.toHex(), QByteArray("ffffffffffffffff"
                                     "fbff0700"
                                     "0200000000000000"
                                     "1e000400"));
  EXPECT_EQ(PingScoresResponse::fromByteArray(blob), scores);
  EXPECT_EQ(PingScoresResponse::fromByteArray(blob + "x").size(), 2);
  EXPECT_TRUE(PingScoresResponse::fromByteArray(QByteArray()).isEmpty());
  EXPECT_TRUE(PingScoresResponse::toByteArray({}).isEmpty());

  const PingScoresResponse read = PingScoresResponse::fromArgs(PingScoresResponse(6, scores).toArgs());
  EXPECT_EQ(read.requestId(), 6);
  EXPECT_FALSE(read.error().hasError());
  EXPECT_EQ(read.pingScores(), scores);
  EXPECT_TRUE(read.toString().endsWith(QStringLiteral(", -1=") + PingScore(-5, 7).toString() + QStringLiteral(", 2=") +
                                       PingScore(30, 4).toString() + QStringLiteral("]")))
      << read.toString().toStdString();
}

TEST(PingScoresResponseTest, OneIdsScoresReverseOnEveryRead) {
  ByteArrayWriter blob;
  for (const short latency : {10, 20}) {
    blob.writeInt64(9);
    blob.writeInt16(latency);
    blob.writeInt16(1);
  }
  const QMultiMap<long long, PingScore> read = PingScoresResponse::fromByteArray(blob);
  EXPECT_EQ(read.values(9), (QList<PingScore>{PingScore(20, 1), PingScore(10, 1)}));
  EXPECT_EQ(PingScoresResponse::toByteArray(read).mid(8, 2).toHex(), QByteArray("1400"));

  LogCapture log;
  ArgList noBlob;
  noBlob.appendInt32(1);
  EXPECT_TRUE(PingScoresResponse::fromArgs(noBlob).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
}

TEST(PingTimesResponseTest, PairsOfIdAndList) {
  PingTimes times;
  times.insert(4, {10, 20});
  times.insert(2, {});
  const PingTimesResponse response(1, times);
  EXPECT_EQ(response.toArgs().size(), 5);
  const PingTimesResponse read = PingTimesResponse::fromArgs(response.toArgs());
  EXPECT_EQ(read.requestId(), 1);
  EXPECT_EQ(read.pingTimes(), times);
  EXPECT_TRUE(read.toString().endsWith(QStringLiteral("m_pingTimes=") + times.toString() + QStringLiteral("]")));
}

TEST(PingTimesResponseTest, LenientAfterTheRequestId) {
  const PingTimesResponse lastIdAlone = PingTimesResponse::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(1);
    a->appendInt64(4);
    a->appendInt16List({10, 20});
    a->appendInt64(4);
  }));
  EXPECT_EQ(lastIdAlone.pingTimes().roundTripTimesByUserId().values(4),
            (QList<QList<short>>{QList<short>(), QList<short>{10, 20}}));

  LogCapture log;
  const PingTimesResponse mistypedId = PingTimesResponse::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(1);
    a->appendString(QStringLiteral("x"));
    a->appendInt16List({5});
  }));
  EXPECT_FALSE(mistypedId.isNull());
  EXPECT_EQ(mistypedId.pingTimes().roundTripTimesByUserId().values(0), (QList<QList<short>>{{5}}));
  EXPECT_EQ(log.count(), 0);

  EXPECT_TRUE(PingTimesResponse::fromArgs(ArgList()).isNull());
  EXPECT_EQ(log.count(), 1);
}
