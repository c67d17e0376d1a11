#include "protocol/HandshakeRequest.h"
#include "protocol/HandshakeResponse.h"

#include "core/serialization/ArgList.h"

#include "support/LogCapture.h"
#include "ArgListBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

ArgList responseArgs(const QString& host, unsigned short port) {
  return argsOf([&](ArgList* a) {
    a->appendInt32(4);
    a->appendByteArray(QByteArray());
    a->appendInt16(18);
    a->appendInt16(21);
    a->appendString(host);
    a->appendUInt16(port);
  });
}

}  // namespace

TEST(HandshakeRequestTest, WritesAndReadsEveryField) {
  const HandshakeRequest request(9, 21, HostPort(QStringLiteral("chat.example.com"), 7443), FlatSet<short>{3, 1, 2});
  const ArgList args = request.toArgs();
  ASSERT_EQ(args.size(), 5);
  EXPECT_EQ(args.argTypeAt(1), ArgType::Int32);
  EXPECT_EQ(args.argTypeAt(3), ArgType::UInt16);
  EXPECT_EQ(args.argTypeAt(4), ArgType::Int16List);

  const HandshakeRequest read = HandshakeRequest::fromArgs(args);
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.requestId(), 9);
  EXPECT_EQ(read.clientProtocolVersion(), 21);
  EXPECT_EQ(read.queldaServerHostPort(), HostPort(QStringLiteral("chat.example.com"), 7443));
  EXPECT_EQ(read.networkMessageTypesSupportedByClient(), (FlatSet<short>{1, 2, 3}));
}

TEST(HandshakeRequestTest, OptionalTailAndBrokenAddress) {
  const HandshakeRequest bare = HandshakeRequest::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(1);
    a->appendInt32(21);
  }));
  EXPECT_FALSE(bare.isNull());
  EXPECT_FALSE(bare.queldaServerHostPort().isNull());
  EXPECT_FALSE(bare.queldaServerHostPort().isValid());
  EXPECT_TRUE(bare.queldaServerHostPort().host().isEmpty());
  EXPECT_EQ(bare.queldaServerHostPort().port(), 0);
  EXPECT_TRUE(bare.networkMessageTypesSupportedByClient().isEmpty());

  // A null address is written as empty host and port 0, and comes back as that non-null address.
  const HandshakeRequest fromNull = HandshakeRequest::fromArgs(HandshakeRequest(2, 21, HostPort(), {}).toArgs());
  EXPECT_EQ(fromNull.queldaServerHostPort(), HostPort(QString(), 0));

  LogCapture log;
  const HandshakeRequest hostWithoutPort = HandshakeRequest::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(1);
    a->appendInt32(21);
    a->appendString(QStringLiteral("host"));
  }));
  EXPECT_TRUE(hostWithoutPort.isNull());
  ASSERT_EQ(log.messages(QtCriticalMsg).size(), 1);
  EXPECT_TRUE(log.messages(QtCriticalMsg).first().startsWith(QStringLiteral("Cannot read")))
      << log.messages().first().toStdString();
}

TEST(HandshakeRequestTest, TypesFromTheWireAreNormalisedAndPrinted) {
  const HandshakeRequest read = HandshakeRequest::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(1);
    a->appendInt32(21);
    a->appendString(QStringLiteral("h"));
    a->appendUInt16(1);
    a->appendInt16List({5, 1, 5, 3});
  }));
  EXPECT_EQ(read.networkMessageTypesSupportedByClient().list(), (QList<short>{1, 3, 5}));
  EXPECT_EQ(read.toString(), QStringLiteral("HandshakeRequest[requestId()=1, m_clientProtocolVersion=21, "
                                            "m_queldaServerHostPort=") +
                                 HostPort(QStringLiteral("h"), 1).toString() +
                                 QStringLiteral(", m_networkMessageTypesSupportedByClient={1,3,5}]"));
  EXPECT_EQ(HandshakeRequest().toString(), QStringLiteral("HandshakeRequest[Null]"));
}

TEST(HandshakeResponseTest, WritesAndReadsEveryField) {
  const ResponseError error(ResponseErrorCode::ClientError, QStringLiteral("Version 21 is too old"));
  const HandshakeResponse response(5, error, 22, 30, HostPort(QStringLiteral("b.example.com"), 9000),
                                   QByteArray::fromHex("c0ffee"), FlatSet<short>{2, 1});
  const HandshakeResponse read = HandshakeResponse::fromArgs(response.toArgs());
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.requestId(), 5);
  EXPECT_EQ(read.error(), error);
  EXPECT_EQ(read.minProtocolVersionSupportedByServer(), 22);
  EXPECT_EQ(read.maxProtocolVersionSupportedByServer(), 30);
  EXPECT_EQ(read.redirectHostPort(), HostPort(QStringLiteral("b.example.com"), 9000));
  EXPECT_TRUE(read.hasRedirect());
  EXPECT_EQ(read.queldaServerId(), QByteArray::fromHex("c0ffee"));
  EXPECT_EQ(read.networkMessageTypesSupportedByServer(), (FlatSet<short>{1, 2}));
  EXPECT_TRUE(read.toString().contains(QStringLiteral("QString(m_queldaServerId.toHex())=c0ffee")));
  EXPECT_TRUE(read.toString().contains(QStringLiteral("m_networkMessageTypesSupportedByServer={1,2}")));
}

TEST(HandshakeResponseTest, ErrorFormWritesAllEightElements) {
  const HandshakeResponse response(5, ResponseError(QStringLiteral("refused")));
  const ArgList args = response.toArgs();
  ASSERT_EQ(args.size(), 8);
  short version = -1;
  QString host = QStringLiteral("x");
  unsigned short port = 1;
  QByteArray id = "x";
  QList<short> types{1};
  EXPECT_TRUE(args.getInt16(2, &version) && version == 0);
  EXPECT_TRUE(args.getString(4, &host) && host.isEmpty());
  EXPECT_TRUE(args.getUInt16(5, &port) && port == 0);
  EXPECT_TRUE(args.getByteArray(6, &id) && id.isEmpty());
  EXPECT_TRUE(args.getInt16List(7, &types) && types.isEmpty());
  EXPECT_TRUE(HandshakeResponse::fromArgs(args).redirectHostPort().isNull());
}

// Whatever is not a usable address is no redirect at all: the client then stays on this server.
TEST(HandshakeResponseTest, OnlyAValidAddressIsARedirect) {
  struct Case {
    const char* name;
    QString host;
    unsigned short port;
    bool redirect;
  };
  const Case cases[] = {
      {"empty host, port 0", QString(), 0, false},
      {"empty host", QString(), 7443, false},
      {"blank host", QStringLiteral("  \t"), 7443, false},
      {"port 0", QStringLiteral("b.example.com"), 0, false},
      {"host and port", QStringLiteral("b.example.com"), 7443, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HandshakeResponse read = HandshakeResponse::fromArgs(responseArgs(c.host, c.port));
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.hasRedirect(), c.redirect);
    EXPECT_EQ(read.redirectHostPort().isNull(), !c.redirect);
    EXPECT_TRUE(read.queldaServerId().isEmpty());
    EXPECT_TRUE(read.networkMessageTypesSupportedByServer().isEmpty());
  }
}

TEST(HandshakeResponseTest, MistypedOrMissingElementsGiveNull) {
  ArgList wrongId = responseArgs(QString(), 0);
  wrongId.appendInt32(7);
  ArgList wrongTypes = responseArgs(QString(), 0);
  wrongTypes.appendByteArray("id");
  wrongTypes.appendInt32List({1, 2});
  ArgList missingPort = responseArgs(QString(), 0);
  missingPort.removeLast();
  for (const ArgList& args : {wrongId, wrongTypes, missingPort}) {
    LogCapture log;
    EXPECT_TRUE(HandshakeResponse::fromArgs(args).isNull());
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong args: ") + args.toString()));
  }
}
