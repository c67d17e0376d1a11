/*
 * Checks a scroll area that resizes its content, lays its own scroll bars over it and passes on
 * the content's size hints, height for width and window title as its own. A small widget with
 * settable hints serves as the content where sizes matter, so the expected results are exact
 * numbers. Tests that depend on layout or visibility show the window and run the event loop first,
 * because Qt posts layout requests instead of handling them at once.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QLabel>
#include <QScroller>
#include <QVBoxLayout>

#include "widgets/common/MScrollBar.h"
#include "widgets/mscroll_area/MScrollArea.h"

namespace {

// Content whose hints a test sets directly. Qt hears of a later change only through
// updateGeometry().
class HintedWidget : public QWidget {
 public:
  QSize hint = QSize(120, 80);
  QSize minimum = QSize(60, 40);
  QSize sizeHint() const override { return hint; }
  QSize minimumSizeHint() const override { return minimum; }
  bool hasHeightForWidth() const override { return true; }
  // The max keeps a width of 0 from dividing by zero.
  int heightForWidth(int width) const override { return 10000 / std::max(width, 1); }
};

TEST(MScrollAreaTest, FramelessResizableWithOverlayBars) {
  MScrollArea area;
  EXPECT_EQ(area.frameShape(), QFrame::NoFrame);
  EXPECT_TRUE(area.widgetResizable());
  EXPECT_NE(dynamic_cast<MScrollBar*>(area.verticalScrollBar()), nullptr);
  EXPECT_NE(dynamic_cast<MScrollBar*>(area.horizontalScrollBar()), nullptr);
  EXPECT_EQ(area.horizontalScrollBar()->orientation(), Qt::Horizontal);

  // A content taller than the area: the bar lies over the content.
  auto* content = new HintedWidget;
  // The minimum is as tall as the hint, so a resizable area cannot squeeze the content into 100
  // pixels and has to scroll.
  content->hint = QSize(100, 1000);
  content->minimum = QSize(100, 1000);
  area.setWidget(content);
  area.resize(200, 100);
  area.show();
  QApplication::processEvents();
  EXPECT_TRUE(area.verticalScrollBar()->isVisible());
  // A bar placed beside the content would have narrowed the viewport below 200.
  EXPECT_EQ(area.viewport()->size(), QSize(200, 100));
}

TEST(MScrollAreaTest, SizeHintsComeFromTheContent) {
  MScrollArea empty;
  // QSize(-1, -1) is Qt's invalid size, which tells a layout that there is no recommendation.
  EXPECT_EQ(empty.minimumSizeHint(), QSize(-1, -1));
  EXPECT_FALSE(empty.hasHeightForWidth());

  auto* content = new HintedWidget;
  MScrollArea area(content);
  EXPECT_EQ(area.widget(), content);
  EXPECT_EQ(area.sizeHint(), QSize(120, 80));
  EXPECT_EQ(area.minimumSizeHint(), QSize(60, 40));
  EXPECT_TRUE(area.hasHeightForWidth());
  // 10000 / 50 = 200, so the number comes from the content and not from a default.
  EXPECT_EQ(area.heightForWidth(50), 200);
}

TEST(MScrollAreaTest, CarriesTheContentsWindowTitle) {
  auto* first = new QWidget;
  first->setWindowTitle(QStringLiteral("Options"));
  MScrollArea area(first);
  EXPECT_EQ(area.windowTitle(), QStringLiteral("Options"));
  first->setWindowTitle(QStringLiteral("Settings"));
  EXPECT_EQ(area.windowTitle(), QStringLiteral("Settings"));

  // takeWidget() gives the ownership back, so the test deletes this widget itself. Until then its
  // title changes must no longer reach the area.
  QWidget* old = area.takeWidget();
  auto* second = new QWidget;
  area.setWidget(second);
  EXPECT_TRUE(area.windowTitle().isEmpty());
  second->setWindowTitle(QStringLiteral("About"));
  EXPECT_EQ(area.windowTitle(), QStringLiteral("About"));
  old->setWindowTitle(QStringLiteral("Stale"));
  EXPECT_EQ(area.windowTitle(), QStringLiteral("About"));
  delete old;

  // Replacing a content clears the title before taking the new one's.
  auto* third = new QWidget;
  area.setWidget(third);
  EXPECT_TRUE(area.windowTitle().isEmpty());
}

TEST(MScrollAreaTest, AChangeOfTheContentsHintsReachesTheLayoutAround) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* content = new HintedWidget;
  auto* area = new MScrollArea(content);
  layout->addWidget(area);
  window.show();
  QApplication::processEvents();
  const QSize before = window.minimumSizeHint();
  content->minimum = QSize(300, 250);
  content->updateGeometry();
  // The new minimum travels from the content to the area and on to the window's layout. Two rounds
  // leave room for requests that are posted during the first.
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_NE(window.minimumSizeHint(), before);
  EXPECT_GE(window.minimumSizeHint().height(), 250);
}

TEST(MScrollAreaTest, ScrollerPropertiesOfTheViewport) {
  MScrollArea area;
  area.setOvershootPolicy(true, false);
  const QScrollerProperties properties = QScroller::scroller(area.viewport())->scrollerProperties();
  EXPECT_EQ(properties.scrollMetric(QScrollerProperties::VerticalOvershootPolicy).value<QScrollerProperties::OvershootPolicy>(),
            QScrollerProperties::OvershootAlwaysOn);
  EXPECT_EQ(properties.scrollMetric(QScrollerProperties::HorizontalOvershootPolicy).value<QScrollerProperties::OvershootPolicy>(),
            QScrollerProperties::OvershootAlwaysOff);
  // The metric is set through the area but read from the viewport's scroller, the one that
  // setOvershootPolicy() changed as well.
  MScrollArea::setScrollMetric(&area, QScrollerProperties::DecelerationFactor, 0.5);
  EXPECT_DOUBLE_EQ(QScroller::scroller(area.viewport())
                       ->scrollerProperties()
                       .scrollMetric(QScrollerProperties::DecelerationFactor)
                       .toDouble(),
                   0.5);
}

}  // namespace
