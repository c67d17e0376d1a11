#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <vector>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "platform/window_frame/PlatformWindowFrame.h"
#include "widgets/event_watchers/DragGestureWatcher.h"
#include "widgets/event_watchers/FirstPaintWatcher.h"
#include "widgets/event_watchers/MApplicationPaletteWatcher.h"
#include "widgets/event_watchers/MPaletteWatcher.h"
#include "widgets/event_watchers/WidgetVisibilityWatcher.h"

namespace {

using namespace widgets_test;

void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& pos) {
  QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

TEST(DragGestureWatcherTest, StartsOncePerPressAfterFarEnough) {
  QWidget widget;
  widget.resize(200, 200);
  auto* watcher = new DragGestureWatcher(&widget);
  QSignalSpy started(watcher, &DragGestureWatcher::dragStarted);
  // The squared distance is compared with the logical length of 100 dips (10 pixels at 72 dpi).
  const int threshold = DpiInfo(&widget).dipToLogicalX(100);
  const int far = int(std::ceil(std::sqrt(double(threshold))));
  const int near = far - 1;
  ASSERT_LT(near * near, threshold);

  const QPoint press(50, 50);
  sendMouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, press);
  sendMouse(&widget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, press + QPoint(near, 0));
  EXPECT_EQ(started.count(), 0);
  sendMouse(&widget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, press + QPoint(far, 0));
  ASSERT_EQ(started.count(), 1);
  EXPECT_EQ(started.at(0).at(0).toPoint(), press);
  sendMouse(&widget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, press + QPoint(far * 3, 0));
  EXPECT_EQ(started.count(), 1);
  sendMouse(&widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, press);

  // Moves without the left button held start nothing; the next press starts again.
  sendMouse(&widget, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, press + QPoint(far * 3, 0));
  EXPECT_EQ(started.count(), 1);
  sendMouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(10, 10));
  sendMouse(&widget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(10, 10 + far));
  ASSERT_EQ(started.count(), 2);
  EXPECT_EQ(started.at(1).at(0).toPoint(), QPoint(10, 10));
}

// A drag ends where it is dropped: the release goes to the widget the drag dropped on, or nowhere
// when it is cancelled, and the widget that started it never sees it. Its next press is a new
// gesture all the same.
TEST(DragGestureWatcherTest, ANewPressStartsAgainAfterADragWhoseReleaseWentElsewhere) {
  QWidget widget;
  widget.resize(200, 200);
  auto* watcher = new DragGestureWatcher(&widget);
  QSignalSpy started(watcher, &DragGestureWatcher::dragStarted);
  const int far = int(std::ceil(std::sqrt(double(DpiInfo(&widget).dipToLogicalX(100)))));
  for (int gesture = 1; gesture <= 2; ++gesture) {
    sendMouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(20, 20));
    sendMouse(&widget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(20 + far, 20));
    EXPECT_EQ(started.count(), gesture);
  }
}

TEST(WidgetVisibilityWatcherTest, ReportsShowAndHide) {
  QWidget widget;
  QObject owner;
  auto* watcher = new WidgetVisibilityWatcher(&widget, &owner);
  QSignalSpy changed(watcher, &WidgetVisibilityWatcher::visibilityChanged);
  widget.show();
  widget.hide();
  ASSERT_EQ(changed.count(), 2);
  EXPECT_TRUE(changed.at(0).at(0).toBool());
  EXPECT_FALSE(changed.at(1).at(0).toBool());
}

// Counts its paint events.
class PaintCounter : public QWidget {
 public:
  using QWidget::QWidget;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

// Counts its paints, so that a function run after the first one can tell how many came before it.
class PaintCountingWidget : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(FirstPaintWatcherTest, RunsOnceAfterTheFirstPaintHasReturned) {
  PaintCountingWidget widget;
  widget.resize(120, 80);
  std::vector<int> paintsSeenByRuns;
  // Run from the paint event itself, the function would see no finished paint.
  FirstPaintWatcher::runAfterFirstPaint(&widget, [&] { paintsSeenByRuns.push_back(widget.paints); });
  // Posted work of a hidden widget goes by without running the function.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(paintsSeenByRuns.empty());

  widget.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !paintsSeenByRuns.empty(); }, 5000));
  EXPECT_EQ(paintsSeenByRuns, std::vector<int>{1});
  // Later paints run nothing again.
  widget.repaint();
  widget.update();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_GE(widget.paints, 2);
  EXPECT_EQ(paintsSeenByRuns, std::vector<int>{1});
}

TEST(FirstPaintWatcherTest, AWidgetGoneBeforeItsFirstPaintRunsNothing) {
  bool hasRun = false;
  {
    QWidget widget;
    FirstPaintWatcher::runAfterFirstPaint(&widget, [&] { hasRun = true; });
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_FALSE(hasRun);
}

class MPaletteWatcherTest : public testing::Test {
 protected:
  void SetUp() override { PlatformWindowFrame::setBackend(&m_frames); }
  void TearDown() override { PlatformWindowFrame::setBackend(nullptr); }

  RecordingWindowFrameBackend m_frames;
};

TEST_F(MPaletteWatcherTest, TheWindowFollowsThePalette) {
  auto palette = makePalette(false);
  QWidget window;
  window.resize(100, 100);
  auto* child = new QWidget(&window);
  auto* grandChild = new PaintCounter(child);
  grandChild->resize(20, 20);
  new MPaletteWatcher(palette.get(), &window);
  EXPECT_EQ(MPalette::instance(grandChild), palette.get());
  EXPECT_EQ(window.palette().color(QPalette::Window), palette->qpalette().color(QPalette::Window));
  EXPECT_TRUE(m_frames.requests().isEmpty());  // no native window yet

  window.show();
  ASSERT_FALSE(m_frames.requests().isEmpty());
  EXPECT_EQ(m_frames.lastRequest().window, window.windowHandle());
  EXPECT_FALSE(m_frames.lastRequest().dark);
  QApplication::processEvents();
  const int paintsBefore = grandChild->paints;

  palette->setDarkColors(QColor(0x808080));
  EXPECT_TRUE(m_frames.lastRequest().dark);
  EXPECT_EQ(window.palette().color(QPalette::Window), palette->qpalette().color(QPalette::Window));
  QApplication::processEvents();
  EXPECT_GT(grandChild->paints, paintsBefore);
}

TEST_F(MPaletteWatcherTest, ThePaletteInEffectAndFramesOnShow) {
  auto palette = makePalette(true);
  QWidget window;
  palette->setInstanceOn(&window);
  auto* watcher = new MPaletteWatcher(&window);
  EXPECT_EQ(window.palette().color(QPalette::Window), palette->qpalette().color(QPalette::Window));
  watcher->updateWindowFrameDarkMode();
  EXPECT_TRUE(m_frames.requests().isEmpty());
  window.show();
  const qsizetype afterShow = m_frames.requests().size();
  EXPECT_GE(afterShow, 1);
  EXPECT_TRUE(m_frames.lastRequest().dark);
  watcher->updateWindowFrameDarkMode();
  EXPECT_EQ(m_frames.requests().size(), afterShow + 1);
}

// Dialogs are windows of their own, which a parent's palette does not reach: the application's
// palette follows the global one instead, dark and light, while they are open; their frames get
// the variant when shown and when the mode changes, except a window with a palette of its own.
TEST_F(MPaletteWatcherTest, WindowsOfTheirOwnFollowTheGlobalPalette) {
  MPalette* global = MPalette::global();
  struct GlobalLight {
    ~GlobalLight() { MPalette::global()->setLightColors(QColor(0x808080)); }
  } restoreGlobal;
  const QColor windowColourBefore = QApplication::palette().color(QPalette::Window);
  global->setDarkColors(QColor(0x808080));

  QWidget mainWindow;
  new MPaletteWatcher(global, &mainWindow);
  auto own = makePalette(false);
  QWidget ownWindow;
  new MPaletteWatcher(own.get(), &ownWindow);
  auto* watcher = new MApplicationPaletteWatcher;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Question"), QStringLiteral("Trust?"),
                              QMessageBox::Yes | QMessageBox::No, &mainWindow);
  QDialog loose;
  const auto expectColours = [&](const char* mode) {
    for (QWidget* window : {static_cast<QWidget*>(box), static_cast<QWidget*>(&loose)}) {
      for (const QPalette::ColorRole role :
           {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText, QPalette::Base}) {
        EXPECT_EQ(window->palette().color(role), global->qpalette().color(role)) << mode << ", role " << int(role);
      }
    }
  };
  expectColours("dark");
  EXPECT_EQ(ownWindow.palette().color(QPalette::Window), own->qpalette().color(QPalette::Window));

  ownWindow.show();
  box->show();
  EXPECT_EQ(m_frames.lastRequest().window, box->windowHandle());
  EXPECT_TRUE(m_frames.lastRequest().dark);

  m_frames.clear();
  global->setLightColors(QColor(0x808080));
  expectColours("light");
  bool boxFrameLight = false;
  for (const RecordingWindowFrameBackend::Request& request : m_frames.requests()) {
    EXPECT_NE(request.window, ownWindow.windowHandle()) << "a window with a palette of its own keeps its frame";
    if (request.window == box->windowHandle()) boxFrameLight = !request.dark;
  }
  EXPECT_TRUE(boxFrameLight);

  delete watcher;
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), windowColourBefore);
  EXPECT_EQ(loose.palette().color(QPalette::Window), windowColourBefore);
}

}  // namespace
