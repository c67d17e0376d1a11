#pragma once
// The meter of the window's longest turn (support/LongestTurn.h), with the shell tests' bounds of
// waiting stretched for the slower builds as all their waits are.
#include <functional>

#include "support/LongestTurn.h"
#include "tests/network/NetworkTestSupport.h"

namespace shell_test {

class LongestTurn : public test_support::LongestTurn {
 public:
  bool turnUntil(const std::function<bool()>& condition, int timeoutMillis = 20'000) {
    return test_support::LongestTurn::turnUntil(condition, timeoutMillis * kSlowBuildFactor);
  }
};

}  // namespace shell_test
