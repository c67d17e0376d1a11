// The overlays of user pictures: role badges, the round-trip graph and the intercom glyphs, at the
// sizes and densities the user picture renderer asks for.
#include <gtest/gtest.h>

#include <QSize>

#include "DrawerPictures.h"
#include "model_types/UserIntercomSummary.h"
#include "support/Screenshot.h"
#include "view_util/AdminRoleIndicatorDrawer.h"
#include "view_util/ModeratorRoleIndicatorDrawer.h"
#include "view_util/PingScoresIndicatorDrawer.h"
#include "view_util/UserIntercomSummaryDrawer.h"

namespace role_ping_intercom_drawers_test {

using view_util_test::drawerSheet;
using view_util_test::pixelColor;

const QColor kGraphBackground(0x486787);
const QColor kGraphFrame(0x75A8DC);

// Pixels of the image (in its own pixels) inside the rectangle that have the colour.
int countColored(const QImage& image, const QRect& rect, const QColor& color) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) count += pixelColor(image, x, y) == color ? 1 : 0;
  }
  return count;
}

// Pixels inside the rectangle that are near the colour (glyph edges are blended).
int countNear(const QImage& image, const QRect& rect, const QColor& color) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor c = pixelColor(image, x, y);
      count += c.alpha() == 255 && qAbs(c.red() - color.red()) < 24 && qAbs(c.green() - color.green()) < 24 &&
                       qAbs(c.blue() - color.blue()) < 24
                   ? 1
                   : 0;
    }
  }
  return count;
}

TEST(RoleDrawersTest, BadgesAreRoundTagsWithTheirLetter) {
  // 16 at ratio 2: 32 pixels, stroke 2 and shadow 3: the white ring at 3..4, the disc inside.
  const QImage admin = AdminRoleIndicatorDrawer().createImage(16, 2.0);
  EXPECT_EQ(admin.size(), QSize(32, 32));
  EXPECT_EQ(admin.devicePixelRatio(), 2.0);
  EXPECT_EQ(pixelColor(admin, 4, 16), QColor(Qt::white));
  EXPECT_EQ(pixelColor(admin, 6, 16), QColor(0x325400));
  EXPECT_GT(countNear(admin, QRect(8, 8, 16, 16), QColor(0xA3FF49)), 10);

  const QImage moderator = ModeratorRoleIndicatorDrawer().createImage(16, 2.0);
  EXPECT_EQ(moderator.size(), QSize(32, 32));
  EXPECT_EQ(pixelColor(moderator, 6, 16), QColor(0x002898));
  EXPECT_GT(countColored(moderator, QRect(8, 8, 16, 16), Qt::white), 10);

  // 15 at ratio 1.5: floor(22.5).
  EXPECT_EQ(AdminRoleIndicatorDrawer().createImage(15, 1.5).size(), QSize(22, 22));
  EXPECT_EQ(ModeratorRoleIndicatorDrawer().createImage(15, 1.5).devicePixelRatio(), 1.5);
}

TEST(PingGraphTest, ColoursFollowTheRoundTripTime) {
  const QList<std::pair<int, QRgb>> table{{-5, 0x008000}, {0, 0x008000},   {127, 0x008000}, {128, 0xFFFF00},
                                          {255, 0xFFFF00}, {256, 0xFF8000}, {383, 0xFF8000}, {384, 0xFF4040},
                                          {511, 0xFF4040}, {512, 0xFF00FF}, {30000, 0xFF00FF}};
  for (const auto& [millis, rgb] : table)
    EXPECT_EQ(PingScoresIndicatorDrawer::penColorByPingTime(millis), QColor(rgb)) << millis;
}

TEST(PingGraphTest, OneFramedCellPerSeriesAndABarPerSample) {
  EXPECT_TRUE(PingScoresIndicatorDrawer({}).createImage(QSize(60, 20), 1.0).isNull());
  EXPECT_TRUE(PingScoresIndicatorDrawer(QList<QList<short>>{{1}}).createImage(QSize(0, 20), 1.0).isNull());

  // W = 60, p = 1: cells 0..20, 20..39 and 39..59 (their frames share the lines), 19 pixels high.
  const QImage graph = PingScoresIndicatorDrawer({{700}, {}, {0}}).createImage(QSize(60, 20), 1.0);
  ASSERT_EQ(graph.size(), QSize(60, 20));
  EXPECT_EQ(graph.devicePixelRatio(), 1.0);
  for (int x : {0, 20, 39, 59}) EXPECT_EQ(pixelColor(graph, x, 10), kGraphFrame) << x;
  EXPECT_EQ(pixelColor(graph, 10, 0), kGraphFrame);
  EXPECT_EQ(pixelColor(graph, 10, 19), kGraphFrame);

  // 700 ms: a magenta bar of the whole inner height at the cell's right edge.
  EXPECT_EQ(countColored(graph, QRect(19, 1, 1, 18), QColor(0xFF00FF)), 18);
  EXPECT_EQ(countColored(graph, QRect(1, 1, 18, 18), kGraphBackground), 18 * 18);
  // The empty series: no graph.
  EXPECT_EQ(countColored(graph, QRect(21, 1, 18, 18), kGraphBackground), 18 * 18);
  // 0 ms: a green bar one pixel high on the bottom.
  EXPECT_EQ(pixelColor(graph, 58, 18), QColor(0x008000));
  EXPECT_EQ(pixelColor(graph, 58, 17), kGraphBackground);

  // At ratio 2 the lines are two pixels wide.
  const QImage dense = PingScoresIndicatorDrawer(QList<QList<short>>{{300}}).createImage(QSize(20, 10), 2.0);
  EXPECT_EQ(dense.size(), QSize(40, 20));
  EXPECT_EQ(dense.devicePixelRatio(), 2.0);
  EXPECT_EQ(pixelColor(dense, 0, 10), kGraphFrame);
  EXPECT_EQ(pixelColor(dense, 1, 10), kGraphFrame);
  EXPECT_EQ(pixelColor(dense, 2, 10), kGraphBackground);
  EXPECT_GT(countColored(dense, QRect(2, 2, 36, 16), QColor(0xFF8000)), 0);
}

TEST(PingGraphTest, ALongSeriesShowsItsNewestSamplesRightAligned) {
  // 19 inner pixels: the 11 oldest (slow) samples do not fit.
  QList<short> series(11, 700);
  for (int i = 0; i < 19; ++i) series.append(short(i % 2 == 0 ? 200 : 300));
  const QImage graph = PingScoresIndicatorDrawer({series}).createImage(QSize(21, 20), 1.0);
  const QRect inner(1, 1, 19, 18);
  EXPECT_EQ(countColored(graph, inner, QColor(0xFF00FF)), 0);
  EXPECT_EQ(countColored(graph, QRect(19, 1, 1, 18), QColor(0xFFFF00)), 7);   // 200 ms: 18 × 200 / 512
  EXPECT_EQ(countColored(graph, QRect(18, 1, 1, 18), QColor(0xFF8000)), 11);  // 300 ms
  EXPECT_EQ(countColored(graph, QRect(1, 1, 1, 18), QColor(0xFFFF00)), 7);
}

TEST(IntercomDrawerTest, AllIconsAreTheEightGlyphsInTheirColours) {
  const QList<QImage> icons = UserIntercomSummaryDrawer::createAllIcons(16, 2.0);
  ASSERT_EQ(icons.size(), 8);
  const QList<QColor> colors{UserIntercomSummaryDrawer::colorGreen, UserIntercomSummaryDrawer::colorDark,
                             UserIntercomSummaryDrawer::colorRed,   UserIntercomSummaryDrawer::colorDark,
                             UserIntercomSummaryDrawer::colorGreen, UserIntercomSummaryDrawer::colorDark,
                             UserIntercomSummaryDrawer::colorRed,   UserIntercomSummaryDrawer::colorDark};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(icons.at(i).size(), QSize(32, 32)) << i;
    EXPECT_EQ(icons.at(i).devicePixelRatio(), 2.0) << i;
    EXPECT_GT(countNear(icons.at(i), icons.at(i).rect(), colors.at(i)), 20) << i;
    // The one-pixel white outline around the glyph.
    EXPECT_GT(countNear(icons.at(i), icons.at(i).rect(), Qt::white), 8) << i;
  }
  EXPECT_NE(icons.at(0), icons.at(2));
  EXPECT_NE(icons.at(4), icons.at(6));
}

TEST(IntercomDrawerTest, TheRowShowsTheRoomsActivities) {
  constexpr qint64 kRoom = 5;
  const UserIntercomSummary summary(7, {kRoom, 8}, {8}, {8}, {kRoom});
  // Listening and sending video in the room: headphones, then the camera, each a quarter wide.
  const QImage active = UserIntercomSummaryDrawer(kRoom, 7, 7, summary).createImage(QSize(64, 16), 1.0);
  ASSERT_EQ(active.size(), QSize(64, 16));
  EXPECT_GT(countNear(active, QRect(0, 0, 16, 16), UserIntercomSummaryDrawer::colorGreen), 10);
  EXPECT_GT(countNear(active, QRect(16, 0, 16, 16), UserIntercomSummaryDrawer::colorRed), 10);
  EXPECT_EQ(countColored(active, QRect(32, 0, 32, 16), Qt::transparent), 32 * 16);

  const QImage inactive = UserIntercomSummaryDrawer(kRoom, 7, 9, summary).createImage(QSize(64, 16), 2.0);
  EXPECT_EQ(inactive.size(), QSize(128, 32));
  EXPECT_EQ(inactive.devicePixelRatio(), 2.0);
  EXPECT_EQ(countNear(inactive, QRect(0, 0, 64, 32), UserIntercomSummaryDrawer::colorGreen), 0);
  EXPECT_GT(countNear(inactive, QRect(0, 0, 32, 32), UserIntercomSummaryDrawer::colorDark), 10);
  EXPECT_TRUE(UserIntercomSummaryDrawer(kRoom, 7, 7, summary).createImage(QSize(0, 16), 1.0).isNull());

  // Each glyph the whole size, as many as activities; none for a room without any.
  const QImage each = UserIntercomSummaryDrawer(kRoom, 7, 9, summary).createImage(QSize(16, 16), 2.0, true);
  EXPECT_EQ(each.size(), QSize(64, 32));
  EXPECT_GT(countNear(each, QRect(32, 0, 32, 32), UserIntercomSummaryDrawer::colorRed), 10);
  EXPECT_TRUE(UserIntercomSummaryDrawer(42, 7, 7, summary).createImage(QSize(16, 16), 2.0, true).isNull());
}

TEST(RolePingIntercomPicturesTest, BadgesGraphAndIntercomGlyphs) {
  QList<QImage> images{AdminRoleIndicatorDrawer().createImage(16, 2.0),
                       ModeratorRoleIndicatorDrawer().createImage(16, 2.0),
                       AdminRoleIndicatorDrawer().createImage(32, 1.0),
                       ModeratorRoleIndicatorDrawer().createImage(32, 1.0)};
  QList<short> rising;
  for (int i = 0; i < 40; ++i) rising.append(short(i * 16));
  images.append(PingScoresIndicatorDrawer({rising, {}, {40, 90, 150, 60, 700, 30, 20}, {300, 420, 260}})
                    .createImage(QSize(120, 32), 2.0));
  images.append(UserIntercomSummaryDrawer::createAllIcons(16, 2.0));
  for (bool dark : {false, true}) {
    EXPECT_FALSE(writeScreenshot(drawerSheet(images, dark), dark ? QStringLiteral("role-ping-intercom-dark")
                                                                 : QStringLiteral("role-ping-intercom-light"))
                     .isEmpty());
  }
}

}  // namespace role_ping_intercom_drawers_test
