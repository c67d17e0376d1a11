#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "widgets/splitter_widget/SplitterWidget.h"

namespace splitter_widget_test {

// The seam reads the cursor, as the platform moves it with the mouse.
void mouseAt(QTest::MouseAction action, QWidget* widget, const QPoint& position) {
  QCursor::setPos(widget->mapToGlobal(position));
  if (action == QTest::MouseMove) {
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  } else {
    QTest::mouseEvent(action, widget, Qt::LeftButton, {}, position);
  }
}

void hoverAt(QWidget* widget, const QPoint& position) {
  QCursor::setPos(widget->mapToGlobal(position));
  QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

class SplitterWidgetTest : public testing::Test {
 protected:
  SplitterWidgetTest() {
    m_splitter = new SplitterWidget(m_host.get());
    m_first = new QWidget;
    m_second = new QWidget;
    m_splitter->setFirstWidget(m_first);
    m_splitter->setSecondWidget(m_second);
    m_host->show();
  }

  void resizeTo(int width, int height = 300) { m_splitter->setGeometry(0, 0, width, height); }
  int dip(int value) const { return DpiInfo(m_splitter).dipToLogicalX(value); }

  std::unique_ptr<QWidget> m_host = widgets_test::makeHost(nullptr, QSize(1400, 400));
  SplitterWidget* m_splitter;
  QWidget* m_first;
  QWidget* m_second;
};

TEST_F(SplitterWidgetTest, TheSeamFollowsThePreferredExtentWithinTheMinima) {
  struct Case {
    const char* name;
    int width;
    int preferred;
    bool firstIsMain;
    int expected;  // in logical pixels; negative values are minus the minimum extent in dip
  };
  const int min = dip(32);
  const Case cases[] = {
      {"no preference, even", 400, SplitterWidget::NoPreferredExtent, true, 200},
      {"no preference, odd", 401, SplitterWidget::NoPreferredExtent, true, 200},
      {"first main", 400, 150, true, 150},
      {"too large", 400, 500, true, 400 - min},
      {"zero", 400, 0, true, min},
      {"negative", 400, -50, true, min},
      {"second main", 1000, 100, false, 900},
      {"narrower than both minima", min, 10, true, min},
  };
  for (const Case& c : cases) {
    resizeTo(c.width);
    m_splitter->setFirstWidgetTheMain(c.firstIsMain);
    m_splitter->setPreferredMainWidgetExtent(c.preferred);
    EXPECT_EQ(m_splitter->boundaryPosition(), c.expected) << c.name;
    EXPECT_EQ(m_first->geometry(), QRect(0, 0, c.expected, 300)) << c.name;
    EXPECT_EQ(m_second->geometry(), QRect(QPoint(c.expected, 0), QPoint(c.width - 1, 299))) << c.name;
  }
}

TEST_F(SplitterWidgetTest, AResizeChangesOnlyTheOtherPane) {
  m_splitter->setFirstWidgetTheMain(false);
  m_splitter->setPreferredMainWidgetExtent(100);
  resizeTo(1000);
  EXPECT_EQ(m_splitter->boundaryPosition(), 900);
  resizeTo(1200);
  EXPECT_EQ(m_splitter->boundaryPosition(), 1100);
  EXPECT_EQ(m_second->width(), 100);
  EXPECT_EQ(m_first->width(), 1100);

  m_splitter->setFirstWidgetTheMain(true);
  m_splitter->setPreferredMainWidgetExtent(250);
  resizeTo(700);
  EXPECT_EQ(m_first->width(), 250);
  EXPECT_EQ(m_second->width(), 450);
}

TEST_F(SplitterWidgetTest, AVerticalSplitterStacksThePanesAndOverlapsTheSeam) {
  resizeTo(300, 500);
  m_splitter->setOrientation(Qt::Vertical);
  m_splitter->setFirstWidgetTheMain(false);
  m_splitter->setBoundaryFirstWidgetOverlapInDip(4.6);
  m_splitter->setBoundarySecondWidgetOverlap(3);
  m_splitter->setMinSecondWidgetExtent(120);
  m_splitter->setPreferredMainWidgetExtent(80);
  EXPECT_EQ(m_splitter->boundaryPosition(), 380);
  EXPECT_EQ(m_first->geometry(), QRect(0, 0, 300, 380));
  EXPECT_EQ(m_second->geometry(), QRect(0, 380, 300, 120));
  const int overlap = int(DpiInfo(m_splitter).dipToLogicalX(4.6));
  EXPECT_EQ(m_splitter->boundaryFirstWidgetOverlap(), overlap);
  EXPECT_EQ(m_splitter->boundaryWidget()->geometry(), QRect(QPoint(0, 380 - overlap), QPoint(299, 382)));
}

TEST_F(SplitterWidgetTest, OnlyThePreferredExtentAnnouncesAMove) {
  QSignalSpy moved(m_splitter, &SplitterWidget::boundaryMoved);
  m_splitter->setMinFirstWidgetExtent(10);
  m_splitter->setMinSecondWidgetExtent(10);
  m_splitter->setBoundaryFirstWidgetOverlap(2);
  m_splitter->setBoundarySecondWidgetOverlap(2);
  m_splitter->setOrientation(Qt::Vertical);
  m_splitter->setFirstWidgetTheMain(false);
  EXPECT_EQ(moved.count(), 0);
  m_splitter->setPreferredMainWidgetExtent(40);
  m_splitter->setPreferredMainWidgetExtent(40);
  EXPECT_EQ(moved.count(), 2);
}

TEST_F(SplitterWidgetTest, TheSeamIsDraggedAndClampedAtTheLimits) {
  resizeTo(600);
  m_splitter->setPreferredMainWidgetExtent(200);
  SplitterBoundaryBaseWidget* seam = m_splitter->boundaryWidget();
  ASSERT_TRUE(seam);
  EXPECT_EQ(seam->cursor().shape(), Qt::SplitHCursor);
  QSignalSpy started(m_splitter, &SplitterWidget::boundaryDraggingStarted);
  QSignalSpy finished(m_splitter, &SplitterWidget::boundaryDraggingFinished);
  QSignalSpy moved(m_splitter, &SplitterWidget::boundaryMoved);

  // Hovering moves nothing.
  hoverAt(seam, QPoint(5, 40));
  hoverAt(seam, QPoint(60, 40));
  EXPECT_EQ(m_splitter->boundaryPosition(), 200);
  EXPECT_EQ(moved.count(), 0);

  const QPoint grab(5, 40);
  mouseAt(QTest::MousePress, seam, grab);
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(seam->pressPosition(), grab);
  // The seam moves under the cursor: each step is the distance still to go.
  mouseAt(QTest::MouseMove, seam, grab + QPoint(70, 3));
  EXPECT_EQ(m_splitter->boundaryPosition(), 270);
  mouseAt(QTest::MouseMove, seam, grab + QPoint(-20, 0));
  EXPECT_EQ(m_splitter->boundaryPosition(), 250);
  EXPECT_EQ(m_first->width(), 250);
  EXPECT_EQ(moved.count(), 2);

  // While dragging the seam is shaded.
  const QImage shaded = seam->grab().toImage();
  EXPECT_LT(qGray(shaded.pixel(shaded.width() / 2, 10)), 250);

  // Past the far limit: the preference goes beyond, the seam stays at the limit.
  mouseAt(QTest::MouseMove, seam, grab + QPoint(1000, 0));
  EXPECT_EQ(m_splitter->preferredMainWidgetExtent(), 1250);
  EXPECT_EQ(m_splitter->boundaryPosition(), 600 - dip(32));
  mouseAt(QTest::MouseRelease, seam, grab + QPoint(1000, 0));
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(seam->pressPosition().isNull());
  hoverAt(seam, QPoint(0, 0));
  EXPECT_EQ(m_splitter->boundaryPosition(), 600 - dip(32));
}

TEST_F(SplitterWidgetTest, DraggingWithTheSecondPaneMainKeepsItsExtent) {
  resizeTo(800);
  m_splitter->setFirstWidgetTheMain(false);
  m_splitter->setPreferredMainWidgetExtent(300);
  SplitterBoundaryBaseWidget* seam = m_splitter->boundaryWidget();
  mouseAt(QTest::MousePress, seam, QPoint(4, 4));
  mouseAt(QTest::MouseMove, seam, QPoint(4 - 100, 4));
  mouseAt(QTest::MouseRelease, seam, QPoint(4 - 100, 4));
  EXPECT_EQ(m_splitter->preferredMainWidgetExtent(), 400);
  resizeTo(1000);
  EXPECT_EQ(m_second->width(), 400);
}

TEST_F(SplitterWidgetTest, APressAtTheSeamsOriginCountsAsNoPress) {
  resizeTo(600);
  SplitterBoundaryBaseWidget* seam = m_splitter->boundaryWidget();
  QSignalSpy started(m_splitter, &SplitterWidget::boundaryDraggingStarted);
  QSignalSpy finished(m_splitter, &SplitterWidget::boundaryDraggingFinished);
  mouseAt(QTest::MousePress, seam, QPoint(0, 0));
  mouseAt(QTest::MouseMove, seam, QPoint(50, 0));
  mouseAt(QTest::MouseRelease, seam, QPoint(50, 0));
  EXPECT_EQ(m_splitter->boundaryPosition(), 300);
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(finished.count(), 1);
}

TEST_F(SplitterWidgetTest, TakingAPaneLeavesTheOtherAloneWithoutSeam) {
  resizeTo(500);
  QWidget elsewhere;
  QPointer<SplitterBoundaryBaseWidget> oldSeam = m_splitter->boundaryWidget();
  QWidget* taken = m_splitter->takeSecondWidget(&elsewhere);
  EXPECT_EQ(taken, m_second);
  EXPECT_EQ(taken->parentWidget(), &elsewhere);
  EXPECT_EQ(m_splitter->secondWidget(), nullptr);
  EXPECT_EQ(m_splitter->boundaryWidget(), nullptr);
  EXPECT_EQ(m_first->geometry(), QRect(0, 0, 500, 300));
  EXPECT_EQ(m_splitter->takeSecondWidget(nullptr), nullptr);

  // Without both panes no seam can be installed.
  auto* custom = new SplitterBoundaryBaseWidget(m_splitter);
  m_splitter->setBoundaryWidget(custom);
  EXPECT_EQ(m_splitter->boundaryWidget(), nullptr);
  delete custom;

  auto* fresh = new QWidget;
  m_splitter->setSecondWidget(fresh);
  SplitterBoundaryBaseWidget* seam = m_splitter->boundaryWidget();
  ASSERT_TRUE(seam);
  EXPECT_NE(seam, oldSeam.data());
  EXPECT_EQ(m_splitter->childAt(250, 10), seam);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(oldSeam.isNull());
  // The taken pane is no longer watched.
  delete taken;
  EXPECT_EQ(m_splitter->secondWidget(), fresh);
}

TEST_F(SplitterWidgetTest, ACustomSeamReplacesTheBaseOne) {
  resizeTo(500);
  QPointer<SplitterBoundaryBaseWidget> base = m_splitter->boundaryWidget();
  auto* custom = new SplitterBoundaryBaseWidget(m_splitter);
  m_splitter->setBoundaryWidget(custom);
  EXPECT_EQ(m_splitter->boundaryWidget(), custom);
  EXPECT_TRUE(custom->isVisible());
  EXPECT_EQ(m_splitter->childAt(250, 10), custom);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(base.isNull());
  mouseAt(QTest::MousePress, custom, QPoint(3, 3));
  mouseAt(QTest::MouseMove, custom, QPoint(13, 3));
  mouseAt(QTest::MouseRelease, custom, QPoint(13, 3));
  EXPECT_EQ(m_splitter->boundaryPosition(), 260);
}

TEST_F(SplitterWidgetTest, APaneDestroyedElsewhereIsForgotten) {
  resizeTo(500);
  delete m_first;
  EXPECT_EQ(m_splitter->firstWidget(), nullptr);
  EXPECT_EQ(m_splitter->boundaryWidget(), nullptr);
  EXPECT_EQ(m_second->geometry(), QRect(0, 0, 500, 300));
}

TEST_F(SplitterWidgetTest, TheSplitterDeletesItsPanes) {
  QPointer<QWidget> first = m_first;
  QPointer<QWidget> second = m_second;
  delete m_splitter;
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
}

}  // namespace splitter_widget_test
