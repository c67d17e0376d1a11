/*
 * Sends hand-made mouse and hover events to a 40 by 20 widget and checks what the attached
 * MouseClickWatcher signals, swallows and paints. The fixture places the widget in a host that
 * carries the palette, which decides the colour of the overlay. sendMouse() and sendHover()
 * deliver synchronously, so signal spies and state are read right after a call. Press counters on
 * the widget, or on a filter behind the watcher, show which presses get past it.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "helpers/WidgetsTestSupport.h"
#include "widgets/event_watchers/MouseClickWatcher.h"

namespace {

using namespace widgets_test;

// Records the mouse presses that reach the widget itself.
class PressRecorder : public QWidget {
 public:
  using QWidget::QWidget;
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    ++presses;
    QWidget::mousePressEvent(event);
  }
};

// The buttons argument holds the state after the event, as Qt defines it: a left press carries
// LeftButton, its release NoButton. Only one button at a time can be modelled this way.
void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, const QPointF& pos,
               Qt::MouseEventSource source = Qt::MouseEventNotSynthesized) {
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, pos, widget->mapToGlobal(pos), widget->mapToGlobal(pos), button, buttons, Qt::NoModifier,
                    source);
  QApplication::sendEvent(widget, &event);
}

void sendHover(QWidget* widget, QEvent::Type type, const QPointF& pos) {
  QHoverEvent event(type, pos, widget->mapToGlobal(pos), pos);
  QApplication::sendEvent(widget, &event);
}

class MouseClickWatcherTest : public testing::Test {
 protected:
  MouseClickWatcherTest() : m_palette(makePalette(false)), m_host(makeHost(m_palette.get())) {
    m_widget = new PressRecorder(m_host.get());
    m_widget->resize(40, 20);
    m_watcher = new MouseClickWatcher(m_widget);
  }

  // The declaration order matters twice: the constructor needs the palette before it makes the
  // host, and destruction runs in reverse, so the host and its child widget go while the palette
  // still exists.
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  PressRecorder* m_widget;
  MouseClickWatcher* m_watcher;
};

TEST_F(MouseClickWatcherTest, ClickOnReleaseInside) {
  EXPECT_TRUE(m_widget->testAttribute(Qt::WA_Hover));
  QSignalSpy clicked(m_watcher, &MouseClickWatcher::leftButtonClicked);
  QSignalSpy pressed(m_watcher, &MouseClickWatcher::leftButtonPressedChanged);
  sendMouse(m_widget, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(5.4, 6.6));
  EXPECT_TRUE(m_watcher->isLeftButtonPressed());
  EXPECT_EQ(m_widget->presses, 0);  // consumed
  EXPECT_EQ(clicked.count(), 0);
  sendMouse(m_widget, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(10.4, 6.6));
  ASSERT_EQ(clicked.count(), 1);
  // The release position counts, not the press, and is rounded to the nearest pixel: (10.4, 6.6)
  // becomes (10, 7), where cutting off would give (10, 6).
  EXPECT_EQ(clicked.at(0).at(0).toPoint(), QPoint(10, 7));
  EXPECT_EQ(pressed.count(), 2);
  EXPECT_FALSE(m_watcher->isLeftButtonPressed());
}

TEST_F(MouseClickWatcherTest, ReleaseOutsideGivesNoClick) {
  QSignalSpy clicked(m_watcher, &MouseClickWatcher::leftButtonClicked);
  QSignalSpy pressed(m_watcher, &MouseClickWatcher::leftButtonPressedChanged);
  sendMouse(m_widget, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(5, 5));
  // x = 50 is beyond the widget's width of 40. The pressed state still ends, with a second signal
  // that carries false.
  sendMouse(m_widget, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(50, 5));
  EXPECT_EQ(clicked.count(), 0);
  ASSERT_EQ(pressed.count(), 2);
  EXPECT_TRUE(pressed.at(0).at(0).toBool());
  EXPECT_FALSE(pressed.at(1).at(0).toBool());
}

TEST_F(MouseClickWatcherTest, ClickOnPressModes) {
  QSignalSpy left(m_watcher, &MouseClickWatcher::leftButtonClicked);
  QSignalSpy right(m_watcher, &MouseClickWatcher::rightButtonClicked);
  QSignalSpy rightPressed(m_watcher, &MouseClickWatcher::rightButtonPressedChanged);
  m_watcher->setLeftButtonClickOnPressModeEnabled(true);
  sendMouse(m_widget, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(3, 3));
  EXPECT_EQ(left.count(), 1);
  sendMouse(m_widget, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(3, 3));
  EXPECT_EQ(left.count(), 1);

  sendMouse(m_widget, QEvent::MouseButtonPress, Qt::RightButton, QPointF(3, 3));
  EXPECT_TRUE(m_watcher->isRightButtonPressed());
  EXPECT_EQ(right.count(), 0);
  sendMouse(m_widget, QEvent::MouseButtonRelease, Qt::RightButton, QPointF(3, 3));
  EXPECT_EQ(right.count(), 1);
  m_watcher->setRightButtonClickOnPressModeEnabled(true);
  sendMouse(m_widget, QEvent::MouseButtonPress, Qt::RightButton, QPointF(3, 3));
  sendMouse(m_widget, QEvent::MouseButtonRelease, Qt::RightButton, QPointF(3, 3));
  // One click from the release before the mode was set and one from the press after it; a click on
  // both press and release would make three.
  EXPECT_EQ(right.count(), 2);
  // Two press and release pairs: the mode moves the click but not the pressed signals.
  EXPECT_EQ(rightPressed.count(), 4);

  // The middle button is no click.
  sendMouse(m_widget, QEvent::MouseButtonPress, Qt::MiddleButton, QPointF(3, 3));
  sendMouse(m_widget, QEvent::MouseButtonRelease, Qt::MiddleButton, QPointF(3, 3));
  EXPECT_EQ(left.count(), 1);
  EXPECT_EQ(right.count(), 2);
}

TEST_F(MouseClickWatcherTest, MouseEventsMadeFromTouchAreIgnored) {
  QSignalSpy clicked(m_watcher, &MouseClickWatcher::leftButtonClicked);
  sendMouse(m_widget, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(3, 3), Qt::MouseEventSynthesizedByQt);
  sendMouse(m_widget, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(3, 3), Qt::MouseEventSynthesizedByQt);
  EXPECT_FALSE(m_watcher->isLeftButtonPressed());
  EXPECT_EQ(clicked.count(), 0);
  // The watcher's state ignores these events, yet they are still swallowed: the widget does not
  // see the press either.
  EXPECT_EQ(m_widget->presses, 0);
}

TEST_F(MouseClickWatcherTest, HoverStateFollowsTheMouse) {
  QSignalSpy under(m_watcher, &MouseClickWatcher::underMouseChanged);
  sendHover(m_widget, QEvent::HoverEnter, QPointF(1, 1));
  // A repeated enter changes nothing and must not signal; the four changes counted at the end are
  // enter, out at x = 45, back in, and leave.
  sendHover(m_widget, QEvent::HoverEnter, QPointF(1, 1));
  EXPECT_TRUE(m_watcher->isUnderMouse());
  sendHover(m_widget, QEvent::HoverMove, QPointF(45, 1));  // outside the rectangle while grabbed
  EXPECT_FALSE(m_watcher->isUnderMouse());
  // Rounds to (39, 19), the last pixel inside 40 by 20.
  sendHover(m_widget, QEvent::HoverMove, QPointF(39.4, 19.4));
  EXPECT_TRUE(m_watcher->isUnderMouse());
  sendHover(m_widget, QEvent::HoverLeave, QPointF(50, 50));
  EXPECT_FALSE(m_watcher->isUnderMouse());
  EXPECT_EQ(under.count(), 4);
}

// Counts the mouse presses that pass the filters installed after it (those run first).
class PressFilter : public QObject {
 public:
  int presses = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    return QObject::eventFilter(watched, event);
  }
};

TEST_F(MouseClickWatcherTest, ADisabledWidgetGetsItsPressesAndNoOverlay) {
  QWidget widget(m_host.get());
  widget.resize(40, 20);
  PressFilter passed;
  // Must come before the watcher is created. Qt runs the filter installed last first, so this one
  // sees only what the watcher lets through; installed later, it would count swallowed presses
  // too.
  widget.installEventFilter(&passed);
  auto* watcher = new MouseClickWatcher(&widget);
  sendMouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(3, 3));
  EXPECT_EQ(passed.presses, 0);
  sendMouse(&widget, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(3, 3));

  widget.setEnabled(false);
  QSignalSpy pressed(watcher, &MouseClickWatcher::leftButtonPressedChanged);
  sendMouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(3, 3));
  // A filter is needed for this count: QWidget drops mouse presses while disabled, so an
  // overridden mousePressEvent() would not run.
  EXPECT_EQ(passed.presses, 1);
  EXPECT_EQ(pressed.count(), 0);
  sendHover(&widget, QEvent::HoverEnter, QPointF(1, 1));
  EXPECT_TRUE(watcher->isUnderMouse());
  EXPECT_EQ(watcher->backgroundOverlayColor().alpha(), 0);
  widget.setEnabled(true);
  // The hover state was kept while the widget was disabled, so enabling it brings the tint back
  // without a new hover event.
  EXPECT_EQ(watcher->backgroundOverlayColor(), QColor(0, 0, 0, 16));
}

TEST_F(MouseClickWatcherTest, OverlayUnderTheWidgetsPaintingWhenAnimated) {
  m_watcher->setAnimationEnabled(true);
  EXPECT_EQ(pixelAt(paintedImage(m_widget), QPoint(5, 5)).alpha(), 0);
  sendHover(m_widget, QEvent::HoverEnter, QPointF(1, 1));
  EXPECT_EQ(pixelAt(paintedImage(m_widget), QPoint(5, 5)), QColor(0, 0, 0, 16));
  sendMouse(m_widget, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(3, 3));
  const QColor twoLayers = pixelAt(paintedImage(m_widget), QPoint(5, 5));
  // The pressed layer is blended with the hover layer: 16 + 16 * (255 - 16) / 255 is about 31, not
  // 32. The tolerance of 1 absorbs rounding.
  EXPECT_TRUE(isNear(twoLayers, QColor(0, 0, 0, 31), 1)) << twoLayers.alpha();
  // The right button never tints.
  sendMouse(m_widget, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(3, 3));
  sendMouse(m_widget, QEvent::MouseButtonPress, Qt::RightButton, QPointF(3, 3));
  EXPECT_EQ(m_watcher->backgroundOverlayColor(), QColor(0, 0, 0, 16));

  m_watcher->setAnimationEnabled(false);
  EXPECT_EQ(pixelAt(paintedImage(m_widget), QPoint(5, 5)).alpha(), 0);
}

TEST_F(MouseClickWatcherTest, ADarkPaletteTintsWhite) {
  // Set after the watcher was built, so the colour must follow the palette as it is now, not as it
  // was at construction.
  m_palette->setDarkColors(QColor(0x808080));
  sendHover(m_widget, QEvent::HoverEnter, QPointF(1, 1));
  EXPECT_EQ(m_watcher->backgroundOverlayColor(), QColor(255, 255, 255, 16));
}

TEST_F(MouseClickWatcherTest, DeletingTheWatcherReleasesTheWidget) {
  delete m_watcher;
  EXPECT_FALSE(m_widget->testAttribute(Qt::WA_Hover));
  sendMouse(m_widget, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(3, 3));
  // The press arrives at the widget because the watcher's event filter went with it.
  EXPECT_EQ(m_widget->presses, 1);
}

}  // namespace
