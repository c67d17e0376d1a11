/*
 * Checks a scroll bar that paints only a handle: the handle's geometry for a range and position,
 * its look at rest and under the pointer, its colour, and the room the bar leaves to an item view.
 * Geometry is read from handleRect(), while thickness, opacity and colour are read from the pixels
 * that paintedImage() returns. Hover is produced by sending enter and leave events straight to the
 * bar, so the place of the real pointer does not matter.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTableView>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "support/LogCapture.h"
#include "widgets/common/MScrollBar.h"

namespace {

using namespace widgets_test;

void hoverOnto(QWidget* widget) {
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(widget, &enter);
}

void hoverAway(QWidget* widget) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(widget, &leave);
}

TEST(MScrollBarTest, TheHandleIsAsLongAsItsShareOfTheTrack) {
  QWidget host;
  MScrollBar bar(Qt::Vertical, &host);
  bar.resize(10, 200);
  bar.setRange(0, 200);
  // The length fits a page as long as the track: 200 * 200 / (200 + 200) = 100. Position 100 of
  // 200 then moves the handle by half of the 100 pixels left free, to 50.
  EXPECT_EQ(bar.handleRect(), QRectF(0, 0, 10, 100));
  bar.setSliderPosition(100);
  EXPECT_EQ(bar.handleRect(), QRectF(0, 50, 10, 100));

  MScrollBar horizontal(Qt::Horizontal, &host);
  horizontal.resize(300, 10);
  horizontal.setRange(0, 100);
  horizontal.setSliderPosition(100);
  // 300 * 300 / (300 + 100) = 225. At the maximum the offset is all the free track, 300 - 225 =
  // 75, so the handle ends exactly at 300.
  EXPECT_EQ(horizontal.handleRect(), QRectF(75, 0, 225, 10));
}

TEST(MScrollBarTest, AShortHandleGetsItsMinimumAndStillReachesTheEnd) {
  QWidget host;
  MScrollBar bar(Qt::Vertical, &host);
  bar.resize(10, 100);
  bar.setRange(0, 10000);
  // By its share the handle would be about 100 * 100 / 10100, one pixel long, so the minimum
  // applies. The offset has to be scaled to the track left beside the enlarged handle, or the
  // handle would run past the end.
  const double minimum = DpiInfo(&bar).dipToLogicalX(24);
  EXPECT_EQ(bar.handleRect(), QRectF(0, 0, 10, minimum));
  bar.setSliderPosition(10000);
  const QRectF atEnd = bar.handleRect();
  EXPECT_DOUBLE_EQ(atEnd.height(), minimum);
  // QRectF::bottom() is y plus height, without the minus one of QRect, so the end of the track is
  // 100 and not 99.
  EXPECT_NEAR(atEnd.bottom(), 100.0, 1e-9);
}

TEST(MScrollBarTest, NothingToScrollPaintsNothing) {
  QWidget host;
  MScrollBar bar(Qt::Vertical, &host);
  bar.resize(10, 100);
  bar.setRange(0, 0);
  EXPECT_TRUE(bar.handleRect().isEmpty());
  const QImage image = paintedImage(&bar);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(qAlpha(image.pixel(x, y)), 0);
  }
}

TEST(MScrollBarTest, HoverWidensTheHandleAndRaisesItsOpacity) {
  QWidget host;  // a bright base colour: a black handle
  MScrollBar bar(Qt::Vertical, &host);
  const DpiInfo dpi(&bar);
  const int thick = dpi.dipToLogicalX(8);
  EXPECT_EQ(bar.styleSheet(), QStringLiteral("* {width: %1px; background-color: transparent;}").arg(thick));
  EXPECT_EQ(bar.contextMenuPolicy(), Qt::NoContextMenu);
  bar.resize(thick, 200);
  bar.setRange(0, 200);

  // Widest painted run in the middle of the handle.
  const auto handleRow = [&bar] {
    const QImage image = paintedImage(&bar);
    int columns = 0;
    int alpha = 0;
    for (int x = 0; x < bar.width(); ++x) {
      // Row 50 lies inside the handle, which covers 0 to 100 of this 200 pixel bar.
      const QColor color = pixelAt(image, QPoint(x, 50));
      if (color.alpha() > 0) ++columns;
      alpha = std::max(alpha, color.alpha());
    }
    return std::make_pair(columns, alpha);
  };
  const auto [narrow, faint] = handleRow();
  EXPECT_NEAR(faint, 32, 2);
  // One column more than 5 dip is allowed, for an edge that falls between two pixels.
  EXPECT_LE(narrow, dpi.dipToLogicalX(5) + 1);

  hoverOnto(&bar);
  EXPECT_TRUE(bar.isHovered());
  EXPECT_EQ(bar.styleSheet(), QStringLiteral("* {width: %1px;}").arg(thick));
  const auto [wide, strong] = handleRow();
  EXPECT_NEAR(strong, 64, 2);
  EXPECT_EQ(wide, thick);

  hoverAway(&bar);
  // Leaving has to restore the same width and the same alpha as before, not just something
  // narrower.
  EXPECT_EQ(handleRow(), std::make_pair(narrow, faint));
  EXPECT_EQ(bar.styleSheet(), QStringLiteral("* {width: %1px; background-color: transparent;}").arg(thick));
}

TEST(MScrollBarTest, HandleColourFollowsTheBackgroundUnlessSet) {
  QWidget host;
  QPalette dark = host.palette();
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  host.setPalette(dark);
  MScrollBar bar(Qt::Horizontal, &host);
  EXPECT_TRUE(bar.styleSheet().startsWith(QStringLiteral("* {height: ")));
  bar.resize(200, 10);
  bar.setRange(0, 200);
  // With full opacity the painted pixel is the handle colour itself, so it can be compared
  // exactly. The dark base set above calls for a white handle.
  bar.setHandleOpacity(1.0);
  EXPECT_EQ(pixelAt(paintedImage(&bar), QPoint(50, 5)).rgb(), QColor(Qt::white).rgb());
  bar.setHandleColor(Qt::red);
  EXPECT_EQ(pixelAt(paintedImage(&bar), QPoint(50, 5)).rgb(), QColor(Qt::red).rgb());
}

TEST(MScrollBarTest, TheViewportKeepsTheWholeInsideOfTheArea) {
  QStandardItemModel model(100, 3);
  QTableView view;
  view.setModel(&model);
  view.setVerticalScrollBar(new MScrollBar(Qt::Vertical, &view));
  view.resize(300, 200);
  view.show();
  QApplication::processEvents();
  const int frame = 2 * view.frameWidth();
  // The 100 rows do not fit in 200 pixels, so the bar has a range, yet no width is taken off for
  // it. Only the frame and the header's height are subtracted.
  EXPECT_EQ(view.viewport()->size(), QSize(300 - frame, 200 - frame - view.horizontalHeader()->height()));

  QWidget notAnArea;
  MScrollBar bar;
  notAnArea.installEventFilter(&bar);
  LogCapture log;
  notAnArea.resize(50, 50);
  // A hidden widget keeps its resize event until it is shown, so the event is sent by hand to
  // reach the bar's event filter.
  QResizeEvent resize(QSize(60, 60), QSize(50, 50));
  QApplication::sendEvent(&notAnArea, &resize);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("QScrollArea expected")));
}

}  // namespace
