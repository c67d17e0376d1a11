#pragma once
// Non-null messages of every connection message class, with every field away from its default,
// for the tests that must hold for any message (envelopes, copies).
#include "protocol/NetworkMessage.h"

#include <memory>
#include <vector>

namespace protocol_test {

std::vector<std::shared_ptr<const NetworkMessage>> connectionMessageSamples();

}  // namespace protocol_test
