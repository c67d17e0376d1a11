// Taps reach the watcher through Qt's gesture manager from recognizers that the test drives with
// events of its own, since the machine has no touch screen.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGestureRecognizer>
#include <QSignalSpy>
#include <QTapAndHoldGesture>
#include <QTapGesture>
#include <QWidget>

#include "widgets/event_watchers/MouseClickWatcher.h"

namespace {

// The order counts: recognize() takes the span from TapStarts to HoldStarts as its own, so a new
// type belongs between these two. Starting above QEvent::User keeps the values apart from Qt's
// built-in events, which recognize() ignores.
enum ScriptedEventType {
  TapStarts = QEvent::User + 701,
  TapEnds,
  TapBreaks,
  HoldStarts,
};

class ScriptedEvent : public QEvent {
 public:
  ScriptedEvent(ScriptedEventType type, const QPointF& globalPos) : QEvent(QEvent::Type(type)), globalPos(globalPos) {}
  QPointF globalPos;
};

// Registered for the built-in gesture type of G (the type of the gesture create() returns), next
// to Qt's own recognizer, which only reads touch events.
template <typename G>
class ScriptedRecognizer : public QGestureRecognizer {
 public:
  QGesture* create(QObject*) override { return new G; }

  // Both recognizers see a scripted event, as the widget grabs both gestures, and each picks what
  // concerns it. TapStarts triggers only the tap and HoldStarts only the hold, while TapEnds and
  // TapBreaks go to the tap and to a hold already begun. So TapStarts, HoldStarts, TapEnds
  // finishes two gestures on the last event.
  Result recognize(QGesture* gesture, QObject*, QEvent* event) override {
    const int type = event->type();
    if (type < TapStarts || type > HoldStarts) return Ignore;
    // The range check above makes this cast valid. Hot spots are in global coordinates.
    gesture->setHotSpot(static_cast<ScriptedEvent*>(event)->globalPos);
    const bool tap = std::is_same_v<G, QTapGesture>;
    // A hold ends with the touch, but only a hold that began.
    const bool running = tap || gesture->state() != Qt::NoGesture;
    switch (type) {
      case TapStarts:
        return tap ? TriggerGesture : Ignore;
      case HoldStarts:
        return tap ? Ignore : TriggerGesture;
      case TapEnds:
        return running ? FinishGesture : Ignore;
      default:
        return running ? CancelGesture : Ignore;
    }
  }
};

// The static makes registration happen once per process, though SetUp() calls this before each
// test; registering again would add further recognizers for the same gesture types. Qt takes
// ownership of the two objects.
void registerScriptedRecognizers() {
  static const bool registered = [] {
    QGestureRecognizer::registerRecognizer(new ScriptedRecognizer<QTapGesture>);
    QGestureRecognizer::registerRecognizer(new ScriptedRecognizer<QTapAndHoldGesture>);
    return true;
  }();
  Q_UNUSED(registered);
}

class ContextMenuCounter : public QWidget {
 public:
  int menus = 0;
  QPoint lastPos;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override {
    ++menus;
    lastPos = event->pos();
  }
};

class MouseClickWatcherGestureTest : public testing::Test {
 protected:
  void SetUp() override {
    registerScriptedRecognizers();
    // Away from the screen's origin, local and global positions differ: local (10, 12) is about
    // global (110, 112), so a hot spot reported without mapping it back would fail the tests.
    m_widget.setGeometry(100, 100, 60, 30);
    m_widget.grabGesture(Qt::TapGesture);
    m_widget.grabGesture(Qt::TapAndHoldGesture);
    m_widget.show();
    m_watcher = new MouseClickWatcher(&m_widget);
  }

  // sendEvent() runs the gesture manager before it returns, so the tests can read signals and
  // state right after a call.
  void send(ScriptedEventType type, const QPoint& local) {
    ScriptedEvent event(type, QPointF(m_widget.mapToGlobal(local)));
    QApplication::sendEvent(&m_widget, &event);
  }

  ContextMenuCounter m_widget;
  MouseClickWatcher* m_watcher = nullptr;
};

TEST_F(MouseClickWatcherGestureTest, ATapIsALeftClick) {
  QSignalSpy pressed(m_watcher, &MouseClickWatcher::leftButtonPressedChanged);
  QSignalSpy clicked(m_watcher, &MouseClickWatcher::leftButtonClicked);
  send(TapStarts, QPoint(10, 12));
  ASSERT_EQ(pressed.count(), 1);
  EXPECT_TRUE(m_watcher->isLeftButtonPressed());
  send(TapEnds, QPoint(10, 12));
  EXPECT_FALSE(m_watcher->isLeftButtonPressed());
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toPoint(), QPoint(10, 12));
}

TEST_F(MouseClickWatcherGestureTest, ACancelledTapIsNoClick) {
  QSignalSpy clicked(m_watcher, &MouseClickWatcher::leftButtonClicked);
  send(TapStarts, QPoint(10, 12));
  send(TapBreaks, QPoint(10, 12));
  EXPECT_FALSE(m_watcher->isLeftButtonPressed());
  EXPECT_EQ(clicked.count(), 0);
}

TEST_F(MouseClickWatcherGestureTest, TapAndHoldIsARightClickWithAContextMenu) {
  QSignalSpy left(m_watcher, &MouseClickWatcher::leftButtonClicked);
  QSignalSpy right(m_watcher, &MouseClickWatcher::rightButtonClicked);
  send(TapStarts, QPoint(20, 5));
  send(HoldStarts, QPoint(20, 5));
  ASSERT_EQ(right.count(), 1);
  EXPECT_EQ(right.at(0).at(0).toPoint(), QPoint(20, 5));
  // Lets a context menu event that was posted rather than sent arrive before the count is read.
  QApplication::processEvents();
  EXPECT_EQ(m_widget.menus, 1);
  EXPECT_EQ(m_widget.lastPos, QPoint(20, 5));
  // The tap was not cancelled, so this finishes it along with the hold; the watcher must still not
  // report a left click.
  send(TapEnds, QPoint(20, 5));
  EXPECT_EQ(left.count(), 0);
  EXPECT_FALSE(m_watcher->isLeftButtonPressed());

  // The next tap is a click again.
  send(TapStarts, QPoint(3, 3));
  send(TapEnds, QPoint(3, 3));
  EXPECT_EQ(left.count(), 1);
}

}  // namespace
