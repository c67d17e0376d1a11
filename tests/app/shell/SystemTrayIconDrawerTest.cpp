// The tray icon's drawing over a summary of the test's choosing (the offscreen platform has no
// tray): grey with no profile online, a grey dot while only some are, and the unread tag and the
// talk tint taking turns on 500 ms ticks of the manual clock.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

#include <memory>

#include "app/ClientApplicationResources.h"
#include "app/MainWidgetsSummaryInfo.h"
#include "app/SystemTrayIconDrawer.h"
#include "app/main_widget/MainWidget.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "tests/support/Screenshot.h"
#include "view_util/Config.h"
#include "view_util/GeneralConfig.h"

namespace system_tray_icon_drawer_test {
namespace {

// Delivering one event can post another, so a single pass could stop halfway; four rounds let
// short chains run out. The second call names DeferredDelete because a plain sendPostedEvents()
// leaves objects marked with deleteLater() alive when no event loop is running.
void nextTurns() {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Tests write the public fields directly, and the drawer is not told of it: a change counts once
// announce() emits updated() and the posted events have run.
class FakeSummary : public MainWidgetsSummaryInfo {
 public:
  FakeSummary() : MainWidgetsSummaryInfo(static_cast<QObject*>(nullptr)) {}
  int unreadTextMessagesCount() const override { return unread; }
  bool isTalkToAnyRoomEnabled() const override { return talk; }
  bool isOneOrMoreNetworksOnline() const override { return online > 0; }
  // Without the first condition a summary with no profile would claim to be fully online, as 0 ==
  // 0.
  bool isAllNetworksOnline() const override { return profiles > 0 && online == profiles; }
  void announce() { emit updated(); }

  int unread = 0;
  bool talk = false;
  int profiles = 0;
  int online = 0;
};

// This and baseImage() convert to the same format, so comparing the two images with == turns on
// their pixels.
QImage iconImage(const SystemTrayIconDrawer& drawer) {
  return drawer.icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage baseImage() { return ClientApplicationResources::global().applicationImage().convertToFormat(QImage::Format_ARGB32); }

// The match is exact, so pixels blended at the edge of a shape are not counted. Callers therefore
// test for a lower bound, not for a fixed number.
int countPixels(const QImage& image, const QColor& color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color ? 1 : 0;
  }
  return count;
}

bool isGreyOnly(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Rounding may part neighbouring channels by up to 2: (100, 102, 100) still passes as grey,
      // (100, 103, 100) does not. Fully transparent pixels are skipped, since their colour is not
      // seen.
      if (c.alpha() > 0 && (qAbs(c.red() - c.green()) > 2 || qAbs(c.green() - c.blue()) > 2)) return false;
    }
  }
  return true;
}

class SystemTrayIconDrawerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
    config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(keyring));
    nextTurns();
    // A null image would make the later comparisons empty: it has no pixels to count, and
    // isGreyOnly() is true for it.
    ASSERT_FALSE(baseImage().isNull());
  }

  void TearDown() override {
    // The drawer holds a raw pointer to the summary, so it goes first. The config goes after the
    // turns, when the events left by both have been handled.
    drawer.reset();
    summary.reset();
    nextTurns();
    config.reset();
    QSettings().clear();
  }

  // What a test sets in the summary before this call is the state of the first drawing, with no
  // announce() needed.
  void makeDrawer() {
    drawer = std::make_unique<SystemTrayIconDrawer>(summary.get(), nullptr);
    nextTurns();
  }

  void tick() {
    // Moving the clock fires nothing by itself; the timer context has to be serviced by hand, and
    // the redraw this posts needs the turns that follow.
    clock.advance(500);
    GreenTimerContext::instanceForCurrentThread()->onService();
    nextTurns();
  }

  void setGeneral(const std::function<void(GeneralConfig&)>& change) {
    // The whole section is read, changed and saved, so settings made by an earlier call in the
    // same test are kept.
    GeneralConfig general = GeneralConfig::getFrom(config.get());
    change(general);
    general.saveTo(config.get());
    nextTurns();
  }

  ManualUtcClock clock;
  std::shared_ptr<VirtualKeyring> keyring = std::make_shared<VirtualKeyring>();
  std::unique_ptr<Config> config;
  std::unique_ptr<FakeSummary> summary = std::make_unique<FakeSummary>();
  std::unique_ptr<SystemTrayIconDrawer> drawer;
};

TEST_F(SystemTrayIconDrawerTest, ConnectionStateGreysTheIconOrMarksItWithADot) {
  ASSERT_FALSE(isGreyOnly(baseImage()));
  makeDrawer();
  // No open profile at all: grey, and no count.
  EXPECT_TRUE(isGreyOnly(iconImage(*drawer)));
  EXPECT_FALSE(drawer->isAnimationRunning());

  summary->profiles = 2;
  summary->online = 1;
  summary->announce();
  nextTurns();
  const QImage dotted = iconImage(*drawer);
  // The point (5, 5) lies within the dot and (20, 20) outside it, where the icon must keep its own
  // colour.
  EXPECT_EQ(dotted.pixelColor(5, 5), QColor(Qt::gray));
  EXPECT_EQ(dotted.pixelColor(20, 20), baseImage().pixelColor(20, 20));
  writeScreenshot(dotted, QStringLiteral("tray_icon_one_of_two_online"));

  summary->online = 2;
  summary->announce();
  nextTurns();
  EXPECT_TRUE(iconImage(*drawer) == baseImage());
}

TEST_F(SystemTrayIconDrawerTest, UnreadTagBlinksOnHalfSecondTicksAndStaysWhenBlinkingIsOff) {
  const QColor tagColor(235, 109, 0);
  // One of one online gives the plain icon, so the tag is the only thing that can differ from
  // baseImage().
  summary->profiles = summary->online = 1;
  makeDrawer();
  EXPECT_FALSE(drawer->isAnimationRunning());

  summary->unread = 5;
  summary->announce();
  nextTurns();
  ASSERT_TRUE(drawer->isAnimationRunning());
  // The blinking starts with the tag shown: tick 0 has it, tick 1 shows the bare icon, tick 2 has
  // it again.
  EXPECT_EQ(drawer->tickCount(), 0);
  const QImage withTag = iconImage(*drawer);
  EXPECT_GT(countPixels(withTag, tagColor), 20);
  writeScreenshot(withTag, QStringLiteral("tray_icon_unread_5"));
  tick();
  EXPECT_EQ(drawer->tickCount(), 1);
  EXPECT_TRUE(iconImage(*drawer) == baseImage());
  tick();
  EXPECT_TRUE(iconImage(*drawer) == withTag);

  setGeneral([](GeneralConfig& general) { general.setBlinkNumberOfUnreadMessagesOnSystemTrayIcon(false); });
  EXPECT_FALSE(drawer->isAnimationRunning());
  EXPECT_TRUE(iconImage(*drawer) == withTag);

  setGeneral([](GeneralConfig& general) { general.setShowNumberOfUnreadMessagesOnSystemTrayIcon(false); });
  EXPECT_TRUE(iconImage(*drawer) == baseImage());
}

TEST_F(SystemTrayIconDrawerTest, TalkTintAndUnreadTagTakeTurns) {
  summary->profiles = summary->online = 1;
  summary->talk = true;
  summary->unread = 1234;
  makeDrawer();
  ASSERT_TRUE(drawer->isAnimationRunning());
  // With both signs active the first tick brings the tint and the second the tag.
  tick();
  const QImage tinted = iconImage(*drawer);
  // Only the icon's own opaque pixels take the tint; transparent corners stay transparent.
  EXPECT_FALSE(tinted == baseImage());
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QColor before = baseImage().pixelColor(x, y);
      ASSERT_NEAR(tinted.pixelColor(x, y).alpha(), before.alpha(), 1) << x << "," << y;
      // Only for opaque pixels is the red compared: the tint may not lower it by more than 1,
      // which leaves room for rounding.
      if (before.alpha() == 255) {
        EXPECT_GE(tinted.pixelColor(x, y).red() + 1, before.red());
      }
    }
  }
  tick();
  EXPECT_GT(countPixels(iconImage(*drawer), QColor(235, 109, 0)), 10);

  summary->talk = false;
  summary->unread = 0;
  summary->announce();
  nextTurns();
  EXPECT_FALSE(drawer->isAnimationRunning());
  // The count starts over when the animation stops, so the next one begins at tick 0 again.
  EXPECT_EQ(drawer->tickCount(), 0);
}

TEST_F(SystemTrayIconDrawerTest, ABurstOfUpdatesGivesOneRedraw) {
  makeDrawer();
  int redraws = 0;
  // Connected after makeDrawer() has run its turns, so the first drawing is not counted.
  QObject::connect(drawer.get(), &SystemTrayIconDrawer::iconUpdated, [&redraws] { ++redraws; });
  for (int i = 0; i < 5; ++i) summary->announce();
  nextTurns();
  EXPECT_EQ(redraws, 1);
}

}  // namespace
}  // namespace system_tray_icon_drawer_test
