#include "protocol/DataSyncRequiredEvent.h"
#include "protocol/EnvelopeSize.h"
#include "protocol/HandshakeResponse.h"
#include "protocol/LoginResponse.h"
#include "protocol/NetworkMessage.h"
#include "protocol/ServerErrorEvent.h"
#include "protocol/impl/MessageRegistry.h"

#include "core/prime/FlatSet.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ByteArrayWriter.h"

#include "SampleMessages.h"
#include "support/LogCapture.h"
#include "ArgListBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace {

constexpr unsigned short kMark = NetworkMessageType::NetworkMessageWithCompressedArgsDataMark;

QByteArray plainEnvelope(unsigned short type, const QByteArray& argBytes) {
  ByteArrayWriter writer;
  writer.writeUInt16(type);
  writer.writeByteArray(argBytes);
  return writer;
}

// The compressed form as the server writes it, whatever the type.
QByteArray compressedEnvelope(unsigned short type, const QByteArray& argBytes) {
  ByteArrayWriter writer;
  writer.writeUInt16(kMark);
  writer.writeUInt16(type);
  writer.writeByteArray(qCompress(argBytes, -1));
  return writer;
}

// A zlib payload whose length prefix claims declaredSize bytes.
QByteArray withDeclaredSize(QByteArray compressed, quint32 declaredSize) {
  compressed[0] = char(declaredSize >> 24);
  compressed[1] = char(declaredSize >> 16);
  compressed[2] = char(declaredSize >> 8);
  compressed[3] = char(declaredSize);
  return compressed;
}

QByteArray envelopeWithPayload(unsigned short type, const QByteArray& payload) {
  ByteArrayWriter writer;
  writer.writeUInt16(kMark);
  writer.writeUInt16(type);
  writer.writeByteArray(payload);
  return writer;
}

// A stand-in that carries any type number, as a foreign or broken class could.
class EnvelopeStandIn : public NetworkMessage {
 public:
  explicit EnvelopeStandIn(NetworkMessageType type) : NetworkMessage(type, false) {}
  ArgList toArgs() const override { return ArgList(); }
  QString toString() const override { return QStringLiteral("EnvelopeStandIn"); }
};

// A message whose argument bytes have exactly the given length (for the compression threshold).
class SizedMessage : public NetworkMessage {
 public:
  SizedMessage(NetworkMessageType type, int argBytesSize) : NetworkMessage(type, false) {
    // One ByteArray element: tag (1) and length (4) in front of its bytes.
    m_args.appendByteArray(QByteArray(argBytesSize - 5, 'x'));
  }
  ArgList toArgs() const override { return m_args; }
  QString toString() const override { return QStringLiteral("SizedMessage"); }

 private:
  ArgList m_args;
};

void expectSameMessage(const NetworkMessage& expected, const NetworkMessage* actual, const char* form) {
  SCOPED_TRACE(form);
  ASSERT_NE(actual, nullptr) << expected.toString().toStdString();
  EXPECT_EQ(typeid(*actual), typeid(expected));
  EXPECT_EQ(actual->type(), expected.type());
  EXPECT_FALSE(actual->isNull());
  EXPECT_EQ(actual->toArgs().data(), expected.toArgs().data()) << expected.toString().toStdString();
  EXPECT_EQ(actual->toString(), expected.toString());
}

}  // namespace

TEST(EnvelopeTest, EveryConnectionMessageReadsBackInEveryForm) {
  for (const auto& sample : protocol_test::connectionMessageSamples()) {
    SCOPED_TRACE(sample->type().name().toStdString());
    const std::unique_ptr<NetworkMessage> plain(NetworkMessage::createFromByteArray(sample->toByteArray(false)));
    expectSameMessage(*sample, plain.get(), "plain");
    const std::unique_ptr<NetworkMessage> allowed(NetworkMessage::createFromByteArray(sample->toByteArray(true)));
    expectSameMessage(*sample, allowed.get(), "compression allowed");
    const std::unique_ptr<NetworkMessage> compressed(NetworkMessage::createFromByteArray(
        compressedEnvelope(sample->type().value(), sample->toArgs().data())));
    expectSameMessage(*sample, compressed.get(), "compressed by the server");
  }
}

TEST(EnvelopeTest, PlainEnvelopeIsTypeLowByteFirstThenArgBytes) {
  for (const auto& sample : protocol_test::connectionMessageSamples()) {
    const QByteArray envelope = sample->toByteArray(false);
    const unsigned short type = sample->type().value();
    ASSERT_GE(envelope.size(), 2);
    EXPECT_EQ(quint8(envelope[0]), type & 0xFF);
    EXPECT_EQ(quint8(envelope[1]), type >> 8);
    EXPECT_EQ(envelope.mid(2), sample->toArgs().data());
    EXPECT_EQ(NetworkMessage::type(envelope), sample->type());
  }
}

TEST(EnvelopeTest, CompressionOnlyAboveThresholdAndForWorthwhileTypes) {
  const SizedMessage atThreshold(NetworkMessageType::TextMessagesResponse, 256);
  const QByteArray plain = atThreshold.toByteArray(true);
  EXPECT_EQ(plain.size(), 258);
  EXPECT_EQ(plain.left(2), QByteArray::fromHex("7900"));

  const SizedMessage aboveThreshold(NetworkMessageType::TextMessagesResponse, 257);
  const QByteArray compressed = aboveThreshold.toByteArray(true);
  EXPECT_EQ(compressed.left(8), QByteArray::fromHex("007f790000000101"));
  EXPECT_EQ(compressed.mid(4), qCompress(aboveThreshold.toArgs().data(), -1));
  EXPECT_EQ(NetworkMessage::type(compressed), NetworkMessageType::TextMessagesResponse);
  EXPECT_EQ(aboveThreshold.toByteArray(false).left(2), QByteArray::fromHex("7900"));

  const SizedMessage audio(NetworkMessageType::AudioFrameEvent, 1000);
  EXPECT_EQ(audio.toByteArray(true).size(), 1002);
}

TEST(EnvelopeTest, BrokenTypesAreRefused) {
  struct Case {
    const char* name;
    QByteArray envelope;
    QStringList logLines;
    NetworkMessageType typeOnly;
  };
  const QString shortRead = QStringLiteral("Cannot read quint16 from serializedNetworkMessage");
  const Case cases[] = {
      {"empty", QByteArray(), {shortRead}, NetworkMessageType::Unknown},
      {"one byte", QByteArray::fromHex("07"), {shortRead}, NetworkMessageType::Unknown},
      {"mark alone", QByteArray::fromHex("007f"), {shortRead}, NetworkMessageType::Unknown},
      {"mark and one byte", QByteArray::fromHex("007f07"), {shortRead}, NetworkMessageType::Unknown},
      {"type 0", QByteArray::fromHex("0000"), {"Unexpected typeValue= 0"}, NetworkMessageType::Unknown},
      {"unassigned 5", QByteArray::fromHex("0500"), {"Unexpected value: 5", "Unexpected typeValue= 5"},
       NetworkMessageType::Unknown},
      {"65535", QByteArray::fromHex("ffff"), {"Unexpected value: 65535", "Unexpected typeValue= 65535"},
       NetworkMessageType::Unknown},
      {"compressed 0", QByteArray::fromHex("007f0000"), {"Unexpected typeValue= 0"}, NetworkMessageType::Unknown},
      {"mark after mark", QByteArray::fromHex("007f007f78da"), {"NetworkMessageWithCompressedArgsDataMark is unexpected"},
       NetworkMessageType::NetworkMessageWithCompressedArgsDataMark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_EQ(NetworkMessage::createFromByteArray(c.envelope), nullptr);
    for (const QString& line : c.logLines) {
      EXPECT_TRUE(log.contains(QtCriticalMsg, line)) << log.messages().join('\n').toStdString();
    }
    EXPECT_EQ(NetworkMessage::type(c.envelope), c.typeOnly);
  }
  LogCapture log;
  EXPECT_EQ(NetworkMessage::createFromByteArray(QByteArray::fromHex("0000")), nullptr);
  EXPECT_FALSE(log.contains("Unexpected value:")) << "0 is in the table; only the factory complains";
}

TEST(EnvelopeTest, BadArgumentsAreRefusedBeforeOrByTheReader) {
  LoginResponse response(3, LoginResponseStatus::Success, QByteArray("session"), 5, false);
  const QByteArray args = response.toArgs().data();
  struct Case {
    const char* name;
    QByteArray envelope;
    const char* logLine;
  };
  const Case cases[] = {
      {"last element cut short", plainEnvelope(NetworkMessageType::LoginResponse, args.chopped(1)), "Cannot create args"},
      {"stray byte after the last element", plainEnvelope(NetworkMessageType::LoginResponse, args + '\x01'),
       "Cannot create args"},
      {"empty list for a reader that needs fields", QByteArray::fromHex("0300"),
       "Cannot create PingRequest from QByteArray"},
      {"arguments of another response", plainEnvelope(NetworkMessageType::LoginResponse,
                                                      HandshakeResponse(3, ResponseError()).toArgs().data()),
       "Cannot create LoginResponse from QByteArray"},
      {"an event list for a response", plainEnvelope(NetworkMessageType::HandshakeResponse,
                                                     ServerErrorEvent(QStringLiteral("x")).toArgs().data()),
       "Cannot create HandshakeResponse from QByteArray"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_EQ(NetworkMessage::createFromByteArray(c.envelope), nullptr);
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine)) << log.messages().join('\n').toStdString();
  }
}

TEST(EnvelopeTest, ReaderThatIgnoresItsListStillGetsAWholeList) {
  const std::unique_ptr<NetworkMessage> bare(NetworkMessage::createFromByteArray(QByteArray::fromHex("4500")));
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(classOf(*bare), typeid(DataSyncRequiredEvent));
  EXPECT_FALSE(bare->isNull());

  const std::unique_ptr<NetworkMessage> compressedEmpty(
      NetworkMessage::createFromByteArray(compressedEnvelope(NetworkMessageType::DataSyncRequiredEvent, QByteArray())));
  ASSERT_NE(compressedEmpty, nullptr);
}

TEST(EnvelopeTest, CompressedPayloadsThatDoNotInflateCleanlyGiveNull) {
  ArgList someArgs;
  someArgs.appendString(QStringLiteral("explanation"));
  const QByteArray good = qCompress(someArgs.data(), -1);
  QByteArray damaged = good;
  damaged[8] = char(damaged[8] ^ 0x5A);
  damaged[9] = char(damaged[9] ^ 0x33);
  // 1 MiB of zeros packs into about a kilobyte: a bomb once the declared length is ignored.
  const QByteArray bomb = qCompress(QByteArray(1024 * 1024, '\0'), 9);
  ASSERT_LT(bomb.size(), 8 * 1024);

  struct Case {
    const char* name;
    QByteArray payload;
  };
  const Case cases[] = {
      {"damaged zlib data", damaged},
      {"cut zlib stream", good.chopped(3)},
      {"length prefix only", good.left(4)},
      {"shorter than the length prefix", good.left(3)},
      {"not zlib at all", QByteArray::fromHex("00000010") + QByteArray(16, 'A')},
      {"inflates past its declared length", withDeclaredSize(bomb, 4096)},
      {"declares more than the limit", withDeclaredSize(bomb, quint32(NetworkMessage::MaxUncompressedArgsSize) + 1)},
      {"declares 4 GiB", withDeclaredSize(bomb, 0xFFFFFFFFu)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    // DataSyncRequiredEvent reads any list: a null result shows the factory itself refused.
    EXPECT_EQ(NetworkMessage::createFromByteArray(envelopeWithPayload(NetworkMessageType::DataSyncRequiredEvent, c.payload)),
              nullptr);
    EXPECT_EQ(NetworkMessage::createFromByteArray(envelopeWithPayload(NetworkMessageType::ServerErrorEvent, c.payload)),
              nullptr);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot create DataSyncRequiredEvent from compressed QByteArray"));
  }

  // A payload that declares more than it holds is what qUncompress accepts too.
  const std::unique_ptr<NetworkMessage> generous(NetworkMessage::createFromByteArray(
      envelopeWithPayload(NetworkMessageType::ServerErrorEvent, withDeclaredSize(good, someArgs.data().size() + 100))));
  ASSERT_NE(generous, nullptr);
  EXPECT_EQ(static_cast<ServerErrorEvent&>(*generous).explanation(), QStringLiteral("explanation"));
}

// What a received message is charged while it waits: its size once inflated, as declared.
TEST(EnvelopeTest, TheUncompressedSizeIsWhatACompressedEnvelopeDeclares) {
  const QByteArray bomb = qCompress(QByteArray(1024 * 1024, '\0'), 9);
  const QByteArray plain = ServerErrorEvent(QStringLiteral("explanation")).toByteArray(false);
  struct Case {
    const char* name;
    QByteArray envelope;
    qsizetype expected;
  };
  const Case cases[] = {
      {"uncompressed", plain, plain.size()},
      {"compressed", envelopeWithPayload(NetworkMessageType::ServerErrorEvent, bomb), 4 + 1024 * 1024},
      {"declaring more than it holds",
       envelopeWithPayload(NetworkMessageType::ServerErrorEvent, withDeclaredSize(bomb, 64 * 1024 * 1024)),
       4 + 64 * 1024 * 1024},
      {"compressed, no length", envelopeWithPayload(NetworkMessageType::ServerErrorEvent, "ab"), 6},
      {"the mark alone", QByteArray::fromHex("007f"), 2},
      {"one byte", QByteArray("x"), 1},
      {"empty", QByteArray(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(uncompressedEnvelopeSize(c.envelope), c.expected);
  }
}

// The factory, clone and the registry agree over the whole type table, whatever classes exist.
TEST(EnvelopeTest, EveryTypeOfTheTableHasAClassOrIsRefusedAsUnhandled) {
  int classCount = 0;
  for (const short number : NetworkMessageType::all()) {
    const NetworkMessageType type = NetworkMessageType::Value(number);
    SCOPED_TRACE(type.name().toStdString());
    const protocol_impl::MessageClass* messageClass = protocol_impl::messageClass(type);
    if (type == NetworkMessageType::Unknown || type == NetworkMessageType::NetworkMessageWithCompressedArgsDataMark) {
      EXPECT_EQ(messageClass, nullptr);
      continue;
    }
    LogCapture log;
    if (messageClass == nullptr) {
      EXPECT_EQ(NetworkMessage::createFromByteArray(plainEnvelope(number, QByteArray())), nullptr);
      EXPECT_EQ(NetworkMessage::createFromByteArray(compressedEnvelope(number, QByteArray())), nullptr);
      EXPECT_EQ(EnvelopeStandIn(type).clone(), nullptr);
      EXPECT_EQ(log.messages(QtCriticalMsg).filter("Unhandled case: \"" + QString::number(number) + "\"").size(), 3);
      continue;
    }
    ++classCount;
    EXPECT_EQ(QString::fromLatin1(messageClass->name), type.name());
    const std::unique_ptr<NetworkMessage> null(messageClass->createNull());
    EXPECT_EQ(null->type(), type) << "the registry line names a class of another type";
    EXPECT_TRUE(null->isNull());
    const std::unique_ptr<NetworkMessage> copy(null->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(classOf(*copy), classOf(*null));
    EXPECT_TRUE(copy->isNull());
    // A foreign class with the type's number is not taken for the real class.
    EXPECT_EQ(EnvelopeStandIn(type).clone(), nullptr);
  }
  EXPECT_GE(classCount, 13);
}
