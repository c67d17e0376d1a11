/*
 * Drives three small widget helpers with synthetic events and checks what they leave behind. The
 * dragger is fed mouse events on a child strip and judged by the position of the window around it.
 * The shaker never waits for real time: its timer is found among the target's children and its
 * signal is invoked by hand. The separator is painted into an image and judged by single pixels.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "support/LogCapture.h"
#include "widgets/misc/ToolBarSeparatorWidget.h"
#include "widgets/misc/WidgetShaker.h"
#include "widgets/misc/WindowDragger.h"

namespace window_helpers_test {

// A window whose title strip is dragged; the offscreen window system offers no move of its own,
// so the dragger moves the window.
struct DraggableWindow {
  QWidget window;
  // Members are initialised in this order: the strip needs the window as parent, and the dragger
  // needs the strip. The window deletes both.
  QWidget* title = new QWidget(&window);
  WindowDragger* dragger = new WindowDragger(title);

  DraggableWindow() {
    window.setGeometry(200, 150, 300, 200);
    title->setGeometry(0, 0, 300, 30);
    window.show();
  }
};

TEST(WindowDraggerTest, DraggingTheWidgetMovesItsWindowByTheMouse) {
  DraggableWindow w;
  EXPECT_EQ(w.dragger->parent(), w.title);
  const QPoint start = w.window.pos();
  QTest::mousePress(w.title, Qt::LeftButton, {}, QPoint(40, 10));
  EXPECT_EQ(w.window.pos(), start);
  QTest::mouseMove(w.title, QPoint(55, 6));
  EXPECT_EQ(w.window.pos(), start + QPoint(15, -4));
  // The strip moved along: the mouse is at (40, 10) of it again, and (50, 16) is 10 right, 6 down.
  QTest::mouseMove(w.title, QPoint(50, 16));
  EXPECT_EQ(w.window.pos(), start + QPoint(25, 2));
  QTest::mouseRelease(w.title, Qt::LeftButton, {}, QPoint(50, 16));
  // With the button up, a further move must leave the window where the drag ended.
  QTest::mouseMove(w.title, QPoint(90, 20));
  EXPECT_EQ(w.window.pos(), start + QPoint(25, 2));
}

TEST(WindowDraggerTest, LeavingTheWidgetEndsTheDragEvenWithTheButtonDown) {
  DraggableWindow w;
  const QPoint start = w.window.pos();
  QTest::mousePress(w.title, Qt::RightButton, {}, QPoint(40, 10));
  // The leave event is sent directly and handled before sendEvent returns, so the move after it
  // comes with the button still down.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w.title, &leave);
  QTest::mouseMove(w.title, QPoint(80, 40));
  EXPECT_EQ(w.window.pos(), start);
  QTest::mouseRelease(w.title, Qt::RightButton, {}, QPoint(80, 40));
}

TEST(WindowDraggerTest, EventsOfAnotherObjectAreLoggedAndLeftAlone) {
  DraggableWindow w;
  QWidget other;
  other.installEventFilter(w.dragger);
  LogCapture log;
  QTest::mousePress(&other, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong watched object, m_masterWidget expected")));
  QTest::mouseRelease(&other, Qt::LeftButton, {}, QPoint(1, 1));
}

// Plays one tick of the shaker's timer, as 50 ms passing would.
void tick(QTimer* timer) {
  // Invoking the signal by name runs directly connected slots before returning. A failed ASSERT
  // leaves only this function, not the test that called it.
  ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
}

TEST(WidgetShakerTest, JumpsRightAndLeftElevenTimesAndEndsInPlace) {
  QWidget host;
  host.resize(400, 100);
  QWidget* target = new QWidget(&host);
  target->setGeometry(100, 20, 50, 30);
  WidgetShaker::shake(target);
  QTimer* timer = target->findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 50);
  EXPECT_TRUE(timer->isActive());
  // QPointer turns null when its object is destroyed, which the last check relies on.
  QPointer<QObject> shaker = timer->parent();
  EXPECT_EQ(shaker->parent(), target);

  const int jump = DpiInfo(target).dipToLogicalX(4);
  QList<int> xs;
  for (int i = 0; i < 11; ++i) {
    tick(timer);
    xs.append(target->x());
    if (i == 2) {
      // Again while shaking: no second timer, no new starting place.
      static_cast<WidgetShaker*>(shaker.data())->shakeAndDeleteLater();
      EXPECT_EQ(target->findChildren<QTimer*>().size(), 1);
    }
  }
  // Each jump is counted from the starting x, not from the last position: with a jump of 4 the
  // values alternate between 104 and 96.
  const QList<int> expected = {100 + jump, 100 - jump, 100 + jump, 100 - jump, 100 + jump, 100 - jump,
                               100 + jump, 100 - jump, 100 + jump, 100 - jump, 100 + jump};
  EXPECT_EQ(xs, expected);
  EXPECT_TRUE(timer->isActive());
  // The twelfth tick puts the target back and stops the timer.
  tick(timer);
  EXPECT_EQ(target->geometry(), QRect(100, 20, 50, 30));
  EXPECT_FALSE(timer->isActive());
  // No event loop runs here, so the pending deletion has to be delivered explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shaker.isNull());
}

TEST(ToolBarSeparatorWidgetTest, APlainLineInTheFrameColourOfThePalette) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const auto palette = widgets_test::makePalette(dark);
    const auto host = widgets_test::makeHost(palette.get());
    // Declared after the host, the separators are destroyed first and leave its child list, so the
    // host does not delete these stack objects.
    ToolBarSeparatorWidget vertical(Qt::Vertical, host.get());
    EXPECT_EQ(vertical.frameShape(), QFrame::VLine);
    EXPECT_EQ(vertical.frameShadow(), QFrame::Plain);
    // An odd width gives the line a middle column: 4 of 0 to 8.
    vertical.resize(9, 30);
    const QImage image = widgets_test::paintedImage(&vertical);
    EXPECT_TRUE(widgets_test::isNear(widgets_test::pixelAt(image, QPoint(4, 15)), palette->frame()))
        << widgets_test::pixelAt(image, QPoint(4, 15)).name(QColor::HexArgb).toStdString();
    EXPECT_EQ(widgets_test::pixelAt(image, QPoint(1, 15)).alpha(), 0);
    EXPECT_EQ(widgets_test::pixelAt(image, QPoint(7, 15)).alpha(), 0);

    ToolBarSeparatorWidget horizontal(Qt::Horizontal, QFrame::Sunken, host.get());
    EXPECT_EQ(horizontal.frameShape(), QFrame::HLine);
    EXPECT_EQ(horizontal.frameShadow(), QFrame::Sunken);
  }
}

}  // namespace window_helpers_test
