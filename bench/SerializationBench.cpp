// The cost of the wire encoding of a typical text message, printed as a ratio to a memcpy of the
// same bytes measured in the same run.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "RatioReporter.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgMap.h"
#include "core/serialization/ArgReader.h"
#include "core/serialization/ByteArrayReader.h"
#include "core/serialization/ByteArrayWriter.h"
#include "core/serialization/DataFrame.h"

namespace {

// Turns one sample message into bytes and back, and times each stage. Encoding nests three layers:
// an argument list, an envelope that puts the message type before it, and a data frame around
// both; decodeFrame peels them off in reverse. The benchmarks share one lazily built message and
// its encoded frame, so they work on the same bytes. They hand their times to main through the
// reporter, and main divides each by the time of Memcpy.
constexpr short kTextMessageType = 1201;

// Roughly what a room's text message carries: ids, times, a text of a few lines with some
// non-ASCII letters, a small property blob and a few attachment and mention ids.
struct TextMessage {
  // The defaults are the sample itself. A message to decode into starts with the same values, so
  // its fields cannot show that decoding worked; the result of decodeFrame does.
  long long requestId = 981273;
  long long roomId = 120034;
  long long messageId = 77120399;
  long long authorId = 5521;
  long long createdAt = 1760000000123;
  long long replyToId = 77120311;
  int flags = 3;
  QString text = QString::fromUtf8(
      "Привет! The build of the release branch is green again; I have pushed the fix for the "
      "reconnect loop and the notes are in the wiki. Can you look at the voice settings today?");
  QList<long long> attachmentIds = {88001, 88002, 88003};
  QList<long long> mentionedUserIds = {5521, 6012};
};

// Key 1 has to stay true: decodeFrame looks it up with a default of false and rejects the message
// without it.
QByteArray propertiesOf(const TextMessage& message) {
  ArgMap properties;
  properties.insertBool(1, true);
  properties.insertInt64(2, message.createdAt + 5000);
  properties.insertString(3, QStringLiteral("desktop"));
  properties.insertInt32(4, 2);
  return properties.toByteArray();
}

// The order and the types of these calls are the layout, since no field names are written.
// decodeFrame must read in the same order, with replyToId and flags after the two lists; a change
// here needs the same change there.
ArgList argsOf(const TextMessage& message) {
  ArgList args;
  args.appendInt64(message.requestId);
  args.appendInt64(message.roomId);
  args.appendInt64(message.messageId);
  args.appendInt64(message.authorId);
  args.appendInt64(message.createdAt);
  args.appendString(message.text);
  args.appendInt64List(message.attachmentIds);
  args.appendInt64List(message.mentionedUserIds);
  args.appendInt64(message.replyToId);
  args.appendInt32(message.flags);
  args.appendByteArray(propertiesOf(message));
  return args;
}

// The type goes first, so that a reader can tell what follows before it parses the arguments.
QByteArray encodeFrame(const TextMessage& message) {
  ByteArrayWriter envelope;
  envelope.writeInt16(kTextMessageType);
  envelope.writeByteArray(argsOf(message).data());
  return DataFrame(envelope).toByteArray();
}

// Returns false when the buffer yields no frame, which is also how the loop over a burst ends.
// After a later failure the message may already be partly overwritten.
bool decodeFrame(QByteArray* buffer, TextMessage* message) {
  const DataFrame frame = DataFrame::readFrom(buffer, DataFrame::DefaultMaxDataLength);
  if (frame.isNull()) {
    return false;
  }
  ByteArrayReader envelope(&frame.data());
  if (envelope.readInt16() != kTextMessageType) {
    return false;
  }
  ArgReader reader(envelope.readRemaining());
  message->requestId = reader.nextInt64();
  message->roomId = reader.nextInt64();
  message->messageId = reader.nextInt64();
  message->authorId = reader.nextInt64();
  message->createdAt = reader.nextInt64();
  message->text = reader.nextString();
  message->attachmentIds = reader.nextInt64List();
  message->mentionedUserIds = reader.nextInt64List();
  message->replyToId = reader.nextInt64();
  message->flags = reader.nextInt32();
  ArgMap properties;
  // The operands run from left to right, so the property blob is read before hasError is asked and
  // an error in that last read counts too.
  return ArgMap::fromByteArray(reader.nextByteArray(), &properties) && !reader.hasError() &&
         properties.getBool(1, false);
}

const TextMessage& sampleMessage() {
  static const TextMessage message;
  return message;
}

const QByteArray& sampleFrame() {
  // Encoded at the first call and kept. Memcpy calls it ahead of its loop, which keeps the
  // encoding out of the baseline.
  static const QByteArray frame = encodeFrame(sampleMessage());
  return frame;
}

void Memcpy(benchmark::State& state) {
  const QByteArray& source = sampleFrame();
  QByteArray target(source.size(), '\0');
  for (auto _ : state) {
    std::memcpy(target.data(), source.constData(), size_t(source.size()));
    // Without these two calls the compiler could drop a copy whose result nobody reads.
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * source.size());
}

void EncodeArgList(benchmark::State& state) {
  for (auto _ : state) {
    // The temporary list lives until the end of the full expression, so the pointer is still valid
    // inside DoNotOptimize.
    benchmark::DoNotOptimize(argsOf(sampleMessage()).data().constData());
  }
  // Counts the bytes of the whole frame, though only the arguments are built, so the rate compares
  // directly with that of Memcpy.
  state.SetBytesProcessed(state.iterations() * sampleFrame().size());
}

void EncodeFrame(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(encodeFrame(sampleMessage()).constData());
  }
  state.SetBytesProcessed(state.iterations() * sampleFrame().size());
}

// Each iteration appends the frame to the receive buffer, as the socket does, and decodes it.
void DecodeFrame(benchmark::State& state) {
  // Both live outside the loop, as the buffer and message of a connection would; a decoded frame
  // leaves the buffer before the next is appended.
  QByteArray buffer;
  TextMessage message;
  for (auto _ : state) {
    buffer.append(sampleFrame());
    if (!decodeFrame(&buffer, &message)) {
      state.SkipWithError("decoding failed");
      // SkipWithError does not leave the loop by itself.
      break;
    }
    benchmark::DoNotOptimize(message.text.constData());
  }
  state.SetBytesProcessed(state.iterations() * sampleFrame().size());
}

void ParseArgList(benchmark::State& state) {
  // Encoded ahead of the loop, so only the parsing is timed.
  const QByteArray args = argsOf(sampleMessage()).data();
  for (auto _ : state) {
    ArgList list;
    benchmark::DoNotOptimize(ArgList::fromByteArray(args, &list));
  }
  state.SetBytesProcessed(state.iterations() * args.size());
}

// A burst of frames in one buffer: taking each frame off the front must not move the rest.
void DecodeBurstOf1000(benchmark::State& state) {
  QByteArray burst;
  for (int i = 0; i < 1000; ++i) {
    burst.append(sampleFrame());
  }
  TextMessage message;
  for (auto _ : state) {
    // Decoding uses the buffer up, so each iteration fills a new one, and that is part of the
    // time.
    QByteArray buffer;
    buffer.append(burst);
    // Once all 1000 frames are decoded, the 1001st call finds no frame and ends the loop.
    while (decodeFrame(&buffer, &message)) {
    }
    benchmark::DoNotOptimize(message.text.constData());
  }
  state.SetBytesProcessed(state.iterations() * burst.size());
}

BENCHMARK(Memcpy);
BENCHMARK(EncodeArgList);
BENCHMARK(EncodeFrame);
BENCHMARK(DecodeFrame);
BENCHMARK(ParseArgList);
BENCHMARK(DecodeBurstOf1000);

// Remembers the time per iteration of each benchmark so that main can print the ratios.
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double memcpyTime = reporter.time("Memcpy");
  // A run filtered by name may leave out the baseline or any other case; the checks for a positive
  // time skip those lines and avoid dividing by zero.
  if (memcpyTime > 0) {
    std::printf("\nFrame of a text message: %lld bytes. Cost as a ratio to memcpy of the same bytes:\n",
                static_cast<long long>(sampleFrame().size()));
    for (const char* name : {"EncodeArgList", "EncodeFrame", "DecodeFrame", "ParseArgList"}) {
      const double time = reporter.time(name);
      if (time > 0) {
        std::printf("  %-18s %8.1f x memcpy\n", name, time / memcpyTime);
      }
    }
    const double burst = reporter.time("DecodeBurstOf1000");
    if (burst > 0) {
      // One iteration covers 1000 frames: 3,000,000 ns against a memcpy of 10 ns gives 3000 ns a
      // frame, printed as 300.0 x.
      std::printf("  %-18s %8.1f x memcpy (per frame)\n", "DecodeBurstOf1000", burst / 1000 / memcpyTime);
    }
  }
  benchmark::Shutdown();
  return 0;
}
