// The kit's D-Bus tests (system theme, dock badge) share one private message bus, registered once
// for the whole test program; before it starts, nothing of the program reaches the machine's buses.
#include "support/PrivateDBus.h"

namespace widgets_test {

const auto* const kPrivateBus = ::testing::AddGlobalTestEnvironment(new PrivateDBus);

}  // namespace widgets_test
