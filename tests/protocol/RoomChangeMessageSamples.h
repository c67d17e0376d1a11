#pragma once
// Non-null messages of every class about room changes, memberships, invites, nudges and the
// attributes of text messages (issues, meetings, priority, type, reactions, read marks, typing),
// with every field away from its default, and how their readers treat damaged argument lists.
#include "protocol/NetworkMessage.h"

#include <memory>
#include <vector>

namespace protocol_test {

struct RoomChangeSample {
  std::shared_ptr<const NetworkMessage> message;
  // The fewest leading elements that still read as a message: less than the whole list only where
  // the reader takes an optional tail.
  int shortestReadableSize;
  // An optional tail element of another type is passed over rather than refused.
  bool optionalTailMayBeMistyped;
  // Whether one more element at the end leaves the message as it was; false where the number of
  // elements itself carries meaning.
  bool extraElementIgnored;
  // What the reader logs when it refuses a list.
  const char* refusalLog;
};

std::vector<RoomChangeSample> roomChangeSamples();

}  // namespace protocol_test
