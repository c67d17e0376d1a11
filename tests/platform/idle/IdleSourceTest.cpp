#include <gtest/gtest.h>

#include "platform/idle/IdleSource.h"

namespace {

TEST(PlatformIdleTest, InstalledSourceAnswersUntilRemoved) {
  VirtualIdleSource virtualSource;
  PlatformIdle::setSource(&virtualSource);
  EXPECT_EQ(PlatformIdle::source(), &virtualSource);
  virtualSource.setMillisSinceLastInput(900001);
  virtualSource.setScreenSaverActive(true);
  EXPECT_EQ(PlatformIdle::source()->millisSinceLastInput(), 900001);
  EXPECT_TRUE(PlatformIdle::source()->isScreenSaverActive());
  PlatformIdle::setSource(nullptr);
  EXPECT_NE(PlatformIdle::source(), &virtualSource);
}

// Whatever this machine offers (an X display, a desktop bus, or nothing), the system source answers
// without failing, and the same object serves every call.
TEST(PlatformIdleTest, SystemSourceAlwaysAnswers) {
  IdleSource* system = PlatformIdle::source();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(PlatformIdle::source(), system);
  EXPECT_FALSE(system->name().isEmpty());
  EXPECT_GE(system->millisSinceLastInput(), 0);
  (void)system->isScreenSaverActive();
}

}  // namespace
