#include <gtest/gtest.h>

#include "model_types/ClientType.h"
#include "support/LogCapture.h"

namespace {

using C = ClientType;

TEST(ClientTypeTest, NumbersNamesAndMobile) {
  struct Case {
    int number;
    C::Value value;
    const char* name;
    bool isMobile;
  };
  const Case cases[] = {
      {0, C::Unknown, "Unknown", false},     {1, C::Windows, "Windows", false},
      {2, C::MacOS, "MacOS", false},         {3, C::LinuxDesktop, "LinuxDesktop", false},
      {4, C::Android, "Android", true},      {5, C::iOS, "iOS", true},
      {6, C::Web, "Web", false},
  };
  LogCapture log;
  for (const Case& c : cases) {
    const C type = C::fromInt(c.number);
    EXPECT_EQ(type.value(), c.value) << c.number;
    EXPECT_EQ(type.name(), c.name);
    EXPECT_EQ(type.isMobile(), c.isMobile) << c.name;
  }
  EXPECT_EQ(log.count(), 0);
}

TEST(ClientTypeTest, UnknownNumbersAreLoggedOnceAndBecomeUnknown) {
  for (int n : {7, -1, 127, 300}) {
    LogCapture log;
    EXPECT_EQ(C::fromInt(n), C(C::Unknown)) << n;
    EXPECT_EQ(log.count(), 1) << n;
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected intValue: %1").arg(n))) << n;
  }
  LogCapture log;
  EXPECT_EQ(C(static_cast<C::Value>(9)).name(), "9");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 9"));
}

TEST(ClientTypeTest, ThisBuildAnnouncesItsOwnPlatform) {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
  EXPECT_EQ(C::currentType(), C(C::LinuxDesktop));
#elif defined(Q_OS_MACOS)
  EXPECT_EQ(C::currentType(), C(C::MacOS));
#endif
  EXPECT_FALSE(C::currentType().isMobile());
}

}  // namespace
