#pragma once
// Checks that hold for every message class of a family, run over a table of samples: the trip
// through the message factory, and the refusal of damaged argument lists.
#include "protocol/NetworkMessage.h"

#include <QList>

#include <memory>
#include <utility>
#include <vector>

namespace protocol_test {

struct MessageSample {
  std::shared_ptr<const NetworkMessage> message;
  // The leading elements the reader needs: any shorter list reads as the null message. Less than
  // the whole list where trailing elements are optional or never read.
  int requiredSize;
  // Positions among the required ones whose element type the reader does not check (reserved
  // elements).
  QList<int> uncheckedPositions = {};
};

// Encodes the sample, decodes it through NetworkMessage::createFromByteArray and expects an object
// of the same class with the same type, arguments, debug text, request id and error.
void expectFactoryRoundTrip(const NetworkMessage& message);

// Truncates the sample's argument list at every position below requiredSize and puts an element of
// another type at every checked required position; each such list must give no message from the
// factory, after the reader's "Wrong args:" line and the factory's "Cannot create" line.
void expectNullForDamagedLists(const MessageSample& sample);

// Runs both over a family's table.
void checkFamily(const std::vector<MessageSample>& samples);

// Writes each message's envelope, and its compressed form where that differs, as a seed of the
// factory's fuzz corpus ("seed_<Type>_<n>"). The families' disabled seed writers call it after
// samples are added (run with --gtest_also_run_disabled_tests).
void writeFuzzSeeds(const std::vector<const NetworkMessage*>& messages);

template <typename Sample>
void writeFuzzSeedsOf(const std::vector<Sample>& samples) {
  std::vector<const NetworkMessage*> messages;
  for (const Sample& sample : samples) messages.push_back(&*sample.message);
  writeFuzzSeeds(messages);
}

// A sample of message class T made from the arguments, with the size its checks require.
template <typename T, typename... Args>
MessageSample sample(int requiredSize, Args&&... args) {
  return MessageSample{std::make_shared<const T>(std::forward<Args>(args)...), requiredSize};
}

}  // namespace protocol_test
