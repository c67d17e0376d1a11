#include "protocol/Request.h"

#include <atomic>

namespace {
// One counter for the whole process; never reset, not even on reconnection. Atomic arithmetic
// wraps in two's complement, so going past INT_MAX is defined.
std::atomic<int> nextRequestIdCounter{1};
}  // namespace

int Request::nextRequestId() {
  return nextRequestIdCounter.fetch_add(1);
}
