// The idle time from the X11 screen-saver extension on the X server of the test: the system idle
// source picks it on an X display, no clock comes without a reachable display, and input that
// XTEST injects, as a user's would, sets the idle time back.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <functional>

#include "XTestWindows.h"
#include "platform/idle/impl/SystemIdleSource.h"
#include "platform/remote_input/impl/xtest/XTestInputInjector.h"

namespace x11_idle_test {

using platform_remote_input::MouseEventType;
using platform_remote_input_impl::XTestInputInjector;

// The virtual key code of the left Shift key, which types nothing.
constexpr int kShiftKey = 56;

class X11Idle : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty(x11_test::kChildVariable)) GTEST_SKIP() << "runs inside XvfbRun";
  }
};

TEST_F(X11Idle, TheScreenSaverExtensionAnswersOnAnXDisplayOnly) {
  auto clock = platform_idle_impl::makeX11InputClock();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->name(), QStringLiteral("X11 screen-saver extension"));
  EXPECT_EQ(platform_idle_impl::SystemIdleSource().name(), QStringLiteral("X11 screen-saver extension"));

  const QByteArray display = qgetenv("DISPLAY");
  for (const char* unreachable : {"", ":9999"}) {
    SCOPED_TRACE(unreachable);
    qputenv("DISPLAY", unreachable);
    EXPECT_EQ(platform_idle_impl::makeX11InputClock(), nullptr);
  }
  qputenv("DISPLAY", display);
}

TEST_F(X11Idle, InjectedInputSetsTheIdleTimeBack) {
  auto clock = platform_idle_impl::makeX11InputClock();
  auto injector = XTestInputInjector::connect();
  ASSERT_NE(clock, nullptr);
  ASSERT_NE(injector, nullptr);
  struct Case {
    const char* name;
    std::function<void()> input;
  };
  const Case cases[] = {
      {"the pointer moved", [&] { injector->postMouseEvent(MouseEventType::MouseMoved, QPoint(400, 300), 0); }},
      {"the pointer moved back", [&] { injector->postMouseEvent(MouseEventType::MouseMoved, QPoint(10, 10), 0); }},
      {"a key pressed and released",
       [&] {
         injector->postKeyboardEvent(kShiftKey, true);
         injector->postKeyboardEvent(kShiftKey, false);
       }},
  };
  // The server's idle counter is the time since its last input: with none for a while it has
  // grown, and right after input it holds at most the time since the input was sent (give or
  // take a millisecond of either clock's rounding).
  constexpr qint64 kIdleBefore = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock->millisSinceLastInput() >= kIdleBefore; }, 10000));
    const qint64 before = clock->millisSinceLastInput();
    QElapsedTimer sinceInput;
    sinceInput.start();
    c.input();
    injector->sync();
    const qint64 after = clock->millisSinceLastInput();
    EXPECT_LE(after, sinceInput.elapsed() + 1) << "before the input: " << before;
    EXPECT_GE(before, kIdleBefore);
  }
}

}  // namespace x11_idle_test
