#include "MessageTableChecks.h"

#include "protocol/Request.h"
#include "protocol/Response.h"

#include "core/serialization/ArgList.h"

#include "support/LogCapture.h"
#include "ArgListBuilder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>

#include <memory>
#include <typeinfo>

namespace protocol_test {

namespace {

QByteArray envelopeOf(const NetworkMessage& message, const ArgList& args) {
  // The uncompressed envelope is the 16-bit type in front of the argument bytes.
  return message.toByteArray(false).left(2) + args.data();
}

// The list with the element at index replaced by one of another type.
ArgList withMistypedElement(const ArgList& args, long long index) {
  ArgList before = args;
  ArgList after = args;
  while (before.size() > index) before.removeLast();
  for (long long i = 0; i <= index; ++i) after.removeAt(0);
  ArgList replacement;
  if (args.argTypeAt(index) == ArgType::String) {
    replacement.appendDouble(0.5);
  } else {
    replacement.appendString(QStringLiteral("mistyped"));
  }
  ArgList result;
  EXPECT_TRUE(ArgList::fromByteArray(before.data() + replacement.data() + after.data(), &result));
  return result;
}

void expectRefused(const NetworkMessage& sample, const ArgList& args) {
  LogCapture log;
  const std::unique_ptr<NetworkMessage> read(NetworkMessage::createFromByteArray(envelopeOf(sample, args)));
  EXPECT_EQ(read, nullptr) << args.toString().toStdString();
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong args:"))) << args.toString().toStdString();
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Cannot create"))) << args.toString().toStdString();
}

}  // namespace

void expectFactoryRoundTrip(const NetworkMessage& message) {
  EXPECT_FALSE(message.isNull());
  LogCapture log;
  const std::unique_ptr<NetworkMessage> read(NetworkMessage::createFromByteArray(message.toByteArray(false)));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(classOf(*read), classOf(message));
  EXPECT_EQ(read->type(), message.type());
  EXPECT_FALSE(read->isNull());
  EXPECT_EQ(read->toArgs().data(), message.toArgs().data());
  EXPECT_EQ(read->toString(), message.toString());
  if (message.isRequest()) {
    EXPECT_EQ(static_cast<const Request&>(*read).requestId(), static_cast<const Request&>(message).requestId());
  }
  if (message.isResponse()) {
    const auto& expected = static_cast<const Response&>(message);
    const auto& actual = static_cast<const Response&>(*read);
    EXPECT_EQ(actual.requestId(), expected.requestId());
    EXPECT_EQ(actual.error(), expected.error());
  }
  // Clones too keep every value.
  const std::unique_ptr<NetworkMessage> copy(message.clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(classOf(*copy), classOf(message));
  EXPECT_EQ(copy->toArgs().data(), message.toArgs().data());
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList());
}

void expectNullForDamagedLists(const MessageSample& sample) {
  const ArgList args = sample.message->toArgs();
  ASSERT_LE(sample.requiredSize, args.size());
  for (int size = 0; size < sample.requiredSize; ++size) {
    SCOPED_TRACE(testing::Message() << "truncated to " << size);
    ArgList truncated = args;
    while (truncated.size() > size) truncated.removeLast();
    expectRefused(*sample.message, truncated);
  }
  for (int position = 0; position < sample.requiredSize; ++position) {
    if (sample.uncheckedPositions.contains(position)) {
      continue;
    }
    SCOPED_TRACE(testing::Message() << "mistyped at " << position);
    expectRefused(*sample.message, withMistypedElement(args, position));
  }
}

void checkFamily(const std::vector<MessageSample>& samples) {
  for (const MessageSample& sample : samples) {
    SCOPED_TRACE(sample.message->type().name().toStdString());
    expectFactoryRoundTrip(*sample.message);
    expectNullForDamagedLists(sample);
  }
}

void writeFuzzSeeds(const std::vector<const NetworkMessage*>& messages) {
  const QDir dir(QStringLiteral(QUELDA_FUZZ_CORPUS_DIR "/network_message"));
  ASSERT_TRUE(QDir().mkpath(dir.path()));
  QHash<QString, int> countByType;
  for (const NetworkMessage* message : messages) {
    const QString type = message->type().name();
    const QByteArray plain = message->toByteArray(false);
    const QByteArray compressed = message->toByteArray(true);
    QList<QByteArray> envelopes{plain};
    if (compressed != plain) envelopes.append(compressed);
    for (const QByteArray& envelope : envelopes) {
      QFile file(dir.filePath(QStringLiteral("seed_%1_%2").arg(type).arg(countByType[type]++)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(envelope);
    }
  }
}

}  // namespace protocol_test
