// The clickable item base: hover, left press and release, double clicks, taps and tap-and-hold
// turn into its flags and signals, with the highlight and the cursor following. Gestures reach
// it through Qt's gesture manager from recognizers the test drives with events of its own, as
// there is no touch screen here.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGestureRecognizer>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTapAndHoldGesture>
#include <QTapGesture>
#include <QTest>

#include <memory>
#include <optional>

#include "look/MPalette.h"
#include "view_util/ClickableWidgetBase.h"

namespace clickable_widget_base_test {

// The values are consecutive, and the recognizer tells its own events from others by the range
// from TapStarts to HoldStarts. A new kind has to go between these two or the range must be
// adjusted. Starting above QEvent::User keeps clear of the types Qt uses itself.
enum ScriptedGestureEventType {
  TapStarts = QEvent::User + 731,
  TapMoves,
  TapEnds,
  TapBreaks,
  HoldStarts,
};

// Without a position the gesture gets no hot spot and goes to the widget that grabbed it.
class ScriptedGestureEvent : public QEvent {
 public:
  ScriptedGestureEvent(ScriptedGestureEventType type, const std::optional<QPointF>& globalPos)
      : QEvent(QEvent::Type(type)), globalPos(globalPos) {}
  // In screen coordinates, as a gesture's hot spot is. An empty value leaves the hot spot unset,
  // which is not the same as a position of (0, 0).
  std::optional<QPointF> globalPos;
};

// Registered for the built-in gesture type of G (the type of the gesture create() returns), next
// to Qt's own recognizer, which only reads touch events. The hot spot follows the scripted finger.
template <typename G>
class ScriptedGestureRecognizer : public QGestureRecognizer {
 public:
  QGesture* create(QObject*) override { return new G; }

  // The result moves the gesture through its states: a first trigger starts it, later ones update
  // it, and finish or cancel ends it. Both recognizers see each scripted event, so a tap and a
  // hold can run side by side, and a single TapEnds ends both.
  Result recognize(QGesture* gesture, QObject*, QEvent* event) override {
    const int type = event->type();
    // Events of all kinds come through here, so this check must stay ahead of the cast below,
    // which is valid only for scripted events.
    if (type < TapStarts || type > HoldStarts)
      return Ignore;
    constexpr bool isTap = std::is_same_v<G, QTapGesture>;
    const bool isRunning = gesture->state() != Qt::NoGesture;
    const std::optional<QPointF>& globalPos = static_cast<ScriptedGestureEvent*>(event)->globalPos;
    // Set before the result is returned, because Qt uses the hot spot to choose the widget that
    // receives the gesture. A hold takes no position from a tap event until it is running itself.
    if (globalPos && (isTap || type == HoldStarts || isRunning))
      gesture->setHotSpot(*globalPos);
    switch (type) {
      case TapStarts:
        return isTap ? TriggerGesture : Ignore;
      // A move continues a tap that has begun but cannot begin one, so a stray TapMoves without a
      // TapStarts has no effect.
      case TapMoves:
        return isTap && isRunning ? TriggerGesture : Ignore;
      case HoldStarts:
        return isTap ? Ignore : TriggerGesture;
      case TapEnds:
        return isRunning ? FinishGesture : Ignore;
      // Within the range checked above only TapBreaks is left for this branch.
      default:
        return isRunning ? CancelGesture : Ignore;
    }
  }
};

// Recognizers are registered for the whole application, while SetUp runs before each test. The
// static local lets the registration happen once per process; otherwise each further test would
// add another pair reacting to the same events.
void registerScriptedGestureRecognizers() {
  static const bool registered = [] {
    // Qt takes ownership of a registered recognizer, so neither object is deleted here.
    QGestureRecognizer::registerRecognizer(new ScriptedGestureRecognizer<QTapGesture>);
    QGestureRecognizer::registerRecognizer(new ScriptedGestureRecognizer<QTapAndHoldGesture>);
    return true;
  }();
  Q_UNUSED(registered);
}

// Records every flag change that passes through the virtual setFlag, the repaints and the context
// menus that reach it.
class RecordingClickable : public ClickableWidgetBase {
 public:
  using ClickableWidgetBase::ClickableWidgetBase;
  using ClickableWidgetBase::highlightColor;
  using ClickableWidgetBase::setFlag;

  // Notes the call before passing it on, so calls that change nothing are recorded too. Without
  // the call to the base no flag would change.
  void setFlag(unsigned flag, bool on) override {
    flagCalls.append(flag);
    ClickableWidgetBase::setFlag(flag, on);
  }

  QList<unsigned> flagCalls;
  int paints = 0;
  int contextMenus = 0;
  QContextMenuEvent::Reason lastMenuReason = QContextMenuEvent::Mouse;
  QPoint lastMenuPos;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Counts paint events, not requests: Qt may merge several update() calls into one repaint.
    // Tests should therefore compare the count with zero and not with an exact number.
    ++paints;
    ClickableWidgetBase::paintEvent(event);
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    ++contextMenus;
    lastMenuReason = event->reason();
    lastMenuPos = event->pos();
  }
};

class ClickableWidgetBaseTest : public ::testing::Test {
 protected:
  // The item is 80 by 40, so local points from (0, 0) to (79, 39) lie inside it. Both gestures
  // must be grabbed, as Qt delivers a gesture only to widgets that asked for its type. The
  // counters are reset last, once the events caused by showing the window have been handled.
  void SetUp() override {
    registerScriptedGestureRecognizers();
    m_palette.setInstanceOn(&m_window);
    m_window.setGeometry(100, 100, 200, 100);
    m_widget = new RecordingClickable(&m_window);
    m_widget->setGeometry(20, 20, 80, 40);
    m_widget->grabGesture(Qt::TapGesture);
    m_widget->grabGesture(Qt::TapAndHoldGesture);
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    QApplication::processEvents();
    m_widget->paints = 0;
    m_widget->flagCalls.clear();
  }

  // Repaints are asked for with update(); they happen when the loop turns.
  int paintsAfter(const std::function<void()>& step) {
    // Handles repaints that are already pending before the counter is reset, so that only those
    // caused by the step are counted.
    QApplication::processEvents();
    m_widget->paints = 0;
    step();
    QApplication::processEvents();
    return m_widget->paints;
  }

  // Sent straight to the item, so the test does not depend on where the real pointer is. The old
  // position equals the new one.
  void hover(QEvent::Type type, const QPoint& pos) {
    QHoverEvent event(type, QPointF(pos), QPointF(m_widget->mapToGlobal(pos)), QPointF(pos));
    QApplication::sendEvent(m_widget, &event);
  }
  void mouse(QEvent::Type type, Qt::MouseButton button, const QPoint& pos,
             Qt::MouseEventSource source = Qt::MouseEventNotSynthesized) {
    // An event reports the buttons held after it happened: a press includes its own button, a
    // release of the only button leaves none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), QPointF(pos), QPointF(m_widget->mapToGlobal(pos)), button, held,
                      Qt::NoModifier, source);
    QApplication::sendEvent(m_widget, &event);
  }
  void gesture(ScriptedGestureEventType type, const QPoint& local) {
    // The hot spot is a screen position, so the local point is mapped first. Qt then looks for the
    // widget at that place, which is why the point has to lie on the item for the gesture to reach
    // it.
    ScriptedGestureEvent event(type, QPointF(m_widget->mapToGlobal(local)));
    QApplication::sendEvent(m_widget, &event);
  }
  void gestureWithoutHotSpot(ScriptedGestureEventType type) {
    ScriptedGestureEvent event(type, std::nullopt);
    QApplication::sendEvent(m_widget, &event);
  }

  // Declared before the window and so destroyed after it: the palette outlives the widgets that
  // use it. The item is a child of the window and is deleted with it.
  MPalette m_palette;
  QWidget m_window;
  RecordingClickable* m_widget = nullptr;
};

TEST_F(ClickableWidgetBaseTest, StartsWithHighlightsAndCursorChangeAndPrintsItsFlags) {
  RecordingClickable fresh;
  // 0x38 is 0x8 + 0x10 + 0x20, the two highlight switches and the cursor switch. The fresh item is
  // never shown, so no hover or press can have added a flag.
  EXPECT_EQ(fresh.flags(), 0x38u);
  EXPECT_TRUE(fresh.testAttribute(Qt::WA_Hover));
  EXPECT_FALSE(fresh.isUnderMouse());
  EXPECT_FALSE(fresh.isPressed());
  EXPECT_EQ(ClickableWidgetBase::flagsToString(0x38),
            "Flags(HighlightOnMouseHoverFlag|HighlightOnPressFlag|EnableCursorChangeFlag)");
  EXPECT_EQ(ClickableWidgetBase::flagsToString(0), "Flags()");
  // 0x1C0 is 0x40 + 0x80 + 0x100, and the names come in the order of their bits, lowest first.
  EXPECT_EQ(ClickableWidgetBase::flagsToString(0x1C0),
            "Flags(TapAndHolGestureEnabledFlag|TapAndHoldGestureOccuredFlag|"
            "SendContextMenuEventOnTapAndHoldGestureFlag)");
  // 0x200 has no name and is left out, so 0x201 prints just the flag for 0x1.
  EXPECT_EQ(ClickableWidgetBase::flagsToString(0x201), "Flags(UnderMouseFlag)");
}

TEST_F(ClickableWidgetBaseTest, SettersPassEachBitThroughTheVirtualSetFlagLowestFirst) {
  m_widget->setBackgroundShadowingEnabled(false);
  // One setter clears two bits and makes one call for each, so an override sees single flags. 0x38
  // without 0x8 and 0x10 leaves 0x20.
  EXPECT_EQ(m_widget->flagCalls, (QList<unsigned>{0x8, 0x10}));
  EXPECT_EQ(m_widget->flags(), 0x20u);
  m_widget->flagCalls.clear();
  m_widget->setTapAndHoldGestureEnabled(true);
  m_widget->setSendContextMenuEventOnTapAndHoldGestureEnabled(true);
  m_widget->setCursorShapeChangeEnabled(false);
  // A flag of 0 still passes through the virtual call but changes no bit. After the setters above,
  // 0x40 and 0x100 are on and 0x20 is off, which makes 0x140.
  m_widget->setFlag(0, true);
  EXPECT_EQ(m_widget->flagCalls, (QList<unsigned>{0x40, 0x100, 0x20, 0}));
  EXPECT_EQ(m_widget->flags(), 0x140u);
}

TEST_F(ClickableWidgetBaseTest, HoverRepaintsShowsThePointingHandAndAnnouncesOnlyChanges) {
  QSignalSpy underMouse(m_widget, &ClickableWidgetBase::underMouseChanged);
  // The repaint happens only when the event loop turns, so it is counted through paintsAfter().
  EXPECT_GT(paintsAfter([&] { hover(QEvent::HoverEnter, QPoint(5, 5)); }), 0);
  EXPECT_TRUE(m_widget->isUnderMouse());
  EXPECT_EQ(m_widget->cursor().shape(), Qt::PointingHandCursor);
  ASSERT_EQ(underMouse.count(), 1);
  EXPECT_TRUE(underMouse.at(0).at(0).toBool());

  // The same state once more: no signal, no repaint.
  EXPECT_EQ(paintsAfter([&] { m_widget->setFlag(ClickableWidgetBase::UnderMouseFlag, true); }), 0);
  EXPECT_EQ(underMouse.count(), 1);

  // A move out of the rectangle (the mouse grabbed elsewhere) counts as leaving, and back in.
  hover(QEvent::HoverMove, QPoint(90, 5));
  EXPECT_FALSE(m_widget->isUnderMouse());
  // (79, 39) is the last point inside an item of 80 by 40, while x = 90 before it was beyond the
  // right edge.
  hover(QEvent::HoverMove, QPoint(79, 39));
  EXPECT_TRUE(m_widget->isUnderMouse());

  hover(QEvent::HoverLeave, QPoint(-1, -1));
  EXPECT_EQ(m_widget->cursor().shape(), Qt::ArrowCursor);
  // Entering, moving out, moving back in and leaving make four changes. The repeated setFlag() in
  // between added none.
  ASSERT_EQ(underMouse.count(), 4);
  EXPECT_FALSE(underMouse.at(3).at(0).toBool());
}

TEST_F(ClickableWidgetBaseTest, TheCursorFollowsItsSwitchWhileHovered) {
  hover(QEvent::HoverEnter, QPoint(5, 5));
  // The switch acts at once on an item that is already hovered; it does not wait for the next
  // enter or leave. The same holds below when it is turned on again.
  m_widget->setCursorShapeChangeEnabled(false);
  EXPECT_EQ(m_widget->cursor().shape(), Qt::ArrowCursor);
  hover(QEvent::HoverLeave, QPoint(-1, -1));
  hover(QEvent::HoverEnter, QPoint(5, 5));
  EXPECT_EQ(m_widget->cursor().shape(), Qt::ArrowCursor);  // hover alone changes nothing now
  m_widget->setCursorShapeChangeEnabled(true);
  EXPECT_EQ(m_widget->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ClickableWidgetBaseTest, ALeftClickIsAPressAndAReleaseAtTheSamePoint) {
  // Both signals are watched because they part ways below: a drag still changes the pressed state
  // twice but gives no click.
  QSignalSpy pressed(m_widget, &ClickableWidgetBase::pressedChanged);
  QSignalSpy clicked(m_widget, &ClickableWidgetBase::clicked);
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10));
  EXPECT_TRUE(m_widget->isPressed());
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(10, 10));
  EXPECT_FALSE(m_widget->isPressed());
  ASSERT_EQ(pressed.count(), 2);
  EXPECT_TRUE(pressed.at(0).at(0).toBool());
  EXPECT_FALSE(pressed.at(1).at(0).toBool());
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toPoint(), QPoint(10, 10));

  // One pixel off is a drag, not a click; a second release without a press does nothing.
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10));
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(11, 10));
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(10, 10));
  EXPECT_EQ(clicked.count(), 1);
  // Two changes from the click and two from the drag. The last release finds no press to end and
  // adds nothing.
  EXPECT_EQ(pressed.count(), 4);
}

TEST_F(ClickableWidgetBaseTest, OtherButtonsAndMouseEventsMadeFromTouchChangeNothing) {
  QSignalSpy pressed(m_widget, &ClickableWidgetBase::pressedChanged);
  QSignalSpy clicked(m_widget, &ClickableWidgetBase::clicked);
  QSignalSpy doubleClicked(m_widget, &ClickableWidgetBase::doubleClicked);
  mouse(QEvent::MouseButtonPress, Qt::RightButton, QPoint(10, 10));
  mouse(QEvent::MouseButtonRelease, Qt::RightButton, QPoint(10, 10));
  // Qt can make mouse events out of touches, and the same touch may also arrive as a tap gesture.
  // Taking both would turn one tap into two clicks, so the events marked as synthesized must be
  // ignored.
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10), Qt::MouseEventSynthesizedByQt);
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(10, 10), Qt::MouseEventSynthesizedByQt);
  mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(10, 10), Qt::MouseEventSynthesizedByQt);
  EXPECT_EQ(pressed.count(), 0);
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_EQ(doubleClicked.count(), 0);
  // Still the starting value, so neither a press nor a hover flag was left behind.
  EXPECT_EQ(m_widget->flags(), 0x38u);
}

TEST_F(ClickableWidgetBaseTest, ADoubleClickIsAnnouncedAndItsReleaseIsNoFurtherClick) {
  QSignalSpy clicked(m_widget, &ClickableWidgetBase::clicked);
  QSignalSpy doubleClicked(m_widget, &ClickableWidgetBase::doubleClicked);
  // What a widget receives of a double click: the second press comes as the double click.
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(30, 12));
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(30, 12));
  mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(30, 12));
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(30, 12));
  ASSERT_EQ(doubleClicked.count(), 1);
  EXPECT_EQ(doubleClicked.at(0).at(0).toPoint(), QPoint(30, 12));
  // The one click comes from the first release. The second release ends the double click and must
  // not count as another.
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_FALSE(m_widget->isPressed());
}

TEST_F(ClickableWidgetBaseTest, TheHighlightLayersHoverAndPressInThePalettesShade) {
  for (bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    MPalette palette;
    if (dark)
      palette.setDarkColors(QColor(128, 128, 128));
    RecordingClickable widget;
    palette.setInstanceOn(&widget);
    // The highlight is black on a light palette and white on a dark one; only its opacity depends
    // on the state.
    const int shade = dark ? 255 : 0;
    EXPECT_EQ(widget.highlightColor().rgba(), qRgba(0, 0, 0, 0));
    widget.setFlag(ClickableWidgetBase::UnderMouseFlag, true);
    EXPECT_EQ(widget.highlightColor().rgba(), qRgba(shade, shade, shade, 16));
    widget.setFlag(ClickableWidgetBase::MousePressFlag, true);
    // Two layers of alpha 16 laid over each other, not added up: 16 + 16 - 16 * 16 / 255 is about
    // 31, not 32.
    EXPECT_EQ(widget.highlightColor().rgba(), qRgba(shade, shade, shade, 31));
    widget.setFlag(ClickableWidgetBase::UnderMouseFlag, false);
    EXPECT_EQ(widget.highlightColor().rgba(), qRgba(shade, shade, shade, 16));
    widget.setBackgroundShadowingEnabled(false);
    // The press flag is still set here, yet the colour is fully clear, because turning the
    // shadowing off takes away both highlight switches.
    EXPECT_EQ(widget.highlightColor().rgba(), qRgba(0, 0, 0, 0));
  }
}

TEST_F(ClickableWidgetBaseTest, APressedItemPaintsItsHighlightOverItsWholeRectangle) {
  m_widget->setFlag(ClickableWidgetBase::UnderMouseFlag, true);
  m_widget->setFlag(ClickableWidgetBase::MousePressFlag, true);
  QImage image(m_widget->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  // Empty render flags leave out the window background and the children, so only the item's own
  // painting lands on the white image.
  m_widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  // Black at alpha 31 over white.
  for (const QPoint& point : {QPoint(0, 0), QPoint(40, 20), QPoint(79, 39)}) {
    // Each channel keeps (255 - 31) / 255 of the white: 255 * 224 / 255 = 224. The points are two
    // opposite corners and the middle of the item.
    EXPECT_EQ(image.pixelColor(point), QColor(224, 224, 224)) << point.x() << "," << point.y();
  }
}

// In every state an item paints what filling it with its highlight colour paints: over a
// background of every colour, a clear highlight leaves each pixel as it was.
TEST_F(ClickableWidgetBaseTest, EachStatePaintsAsAFillWithItsHighlight) {
  const struct {
    const char* name;
    bool hovered;
    bool pressed;
    bool shadowing;
  } states[] = {{"idle", false, false, true},
                {"hovered", true, false, true},
                {"pressed", false, true, true},
                {"hovered and pressed", true, true, true},
                {"hovered without shadowing", true, false, false}};
  QImage background(m_widget->size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < background.height(); ++y) {
    // Pixels vary in all three channels, so a difference that a plain background might hide shows
    // up. For 80 by 40, x * 3 reaches 237 and y * 5 reaches 195; only the product needs the
    // remainder to stay below 256.
    for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, qRgb(x * 3, y * 5, (x * y) % 256));
  }
  for (const bool dark : {false, true}) {
    // The palette is not set back, so the light round has to come first.
    if (dark) m_palette.setDarkColors(QColor(128, 128, 128));
    for (const auto& state : states) {
      SCOPED_TRACE(testing::Message() << state.name << (dark ? ", dark" : ", light"));
      // All three settings are applied for each state, since the item keeps them between rounds:
      // the last state turns the shadowing off and the next round's first state needs it on.
      m_widget->setFlag(ClickableWidgetBase::UnderMouseFlag, state.hovered);
      m_widget->setFlag(ClickableWidgetBase::MousePressFlag, state.pressed);
      m_widget->setBackgroundShadowingEnabled(state.shadowing);
      QImage painted = background.copy();
      m_widget->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
      QImage filled = background.copy();
      // The temporary painter is destroyed at the end of the statement, so the drawing is finished
      // before the images are compared.
      QPainter(&filled).fillRect(filled.rect(), m_widget->highlightColor());
      EXPECT_EQ(painted, filled);
      // Holds in both directions: a clear highlight leaves the background untouched, and any other
      // has to change it somewhere.
      EXPECT_EQ(painted == background, m_widget->highlightColor().alpha() == 0);
    }
  }
}

TEST_F(ClickableWidgetBaseTest, AContextMenuAskedForOutsideTheItemIsSwallowed) {
  // x = 200 is far beyond the item's width of 80. The event must end up accepted, because an
  // ignored context menu event would go on to the parent.
  QContextMenuEvent outside(QContextMenuEvent::Keyboard, QPoint(200, 5), m_widget->mapToGlobal(QPoint(200, 5)));
  EXPECT_TRUE(QApplication::sendEvent(m_widget, &outside));
  EXPECT_TRUE(outside.isAccepted());
  EXPECT_EQ(m_widget->contextMenus, 0);
  QContextMenuEvent inside(QContextMenuEvent::Mouse, QPoint(5, 5), m_widget->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(m_widget, &inside);
  EXPECT_EQ(m_widget->contextMenus, 1);
}

TEST_F(ClickableWidgetBaseTest, ATapIsAClickWhileTheFingerStaysNearItsStart) {
  const struct {
    QPoint end;
    // The limit is 3 pixels, taken on each axis by itself. (7, 7) is 3 away on both and still a
    // click, although its straight distance of about 4.2 is more than the 4 pixels at which (14,
    // 10) and (10, 6) fail.
    bool isClick;
  } cases[] = {{QPoint(13, 10), true}, {QPoint(7, 7), true}, {QPoint(14, 10), false}, {QPoint(10, 6), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("end %1,%2").arg(c.end.x()).arg(c.end.y()).toStdString());
    QSignalSpy pressed(m_widget, &ClickableWidgetBase::pressedChanged);
    QSignalSpy clicked(m_widget, &ClickableWidgetBase::clicked);
    gesture(TapStarts, QPoint(10, 10));
    EXPECT_TRUE(m_widget->testAnyFlag(ClickableWidgetBase::TappedFlag));
    gesture(TapEnds, c.end);
    EXPECT_FALSE(m_widget->isPressed());
    // The pressed state goes on and off once whether or not the tap counts as a click.
    EXPECT_EQ(pressed.count(), 2);
    ASSERT_EQ(clicked.count(), c.isClick ? 1 : 0);
    if (c.isClick) {
      EXPECT_EQ(clicked.at(0).at(0).toPoint(), QPoint(10, 10));  // where the tap began
    }
  }
}

TEST_F(ClickableWidgetBaseTest, ThePressedLookFollowsTheFingerAwayAndBackAndACancelEndsIt) {
  QSignalSpy pressed(m_widget, &ClickableWidgetBase::pressedChanged);
  QSignalSpy clicked(m_widget, &ClickableWidgetBase::clicked);
  gesture(TapStarts, QPoint(10, 10));
  // Ten pixels from the start but still inside the item: the pressed look depends on the distance
  // from where the tap began, not on the item's edge.
  gesture(TapMoves, QPoint(20, 10));
  EXPECT_FALSE(m_widget->isPressed());
  gesture(TapMoves, QPoint(11, 11));
  EXPECT_TRUE(m_widget->isPressed());
  gesture(TapBreaks, QPoint(11, 11));
  EXPECT_FALSE(m_widget->isPressed());
  // Start, away, back and cancel each change the state once. The cancel comes right next to the
  // start, where a normal end would have been a click.
  EXPECT_EQ(pressed.count(), 4);
  EXPECT_EQ(clicked.count(), 0);
}

TEST_F(ClickableWidgetBaseTest, AHeldTapIsNoClickAndTheNextTapIsOneAgain) {
  // Without the tap-and-hold handling the hold is only noted, so the tap ends without a click.
  QSignalSpy clicked(m_widget, &ClickableWidgetBase::clicked);
  QSignalSpy held(m_widget, &ClickableWidgetBase::tapAndHold);
  gesture(TapStarts, QPoint(10, 10));
  // The hold begins while the tap is still running, as with a finger that stays down. It leaves a
  // mark on the item, and the end of the tap checks for it.
  gesture(HoldStarts, QPoint(10, 10));
  EXPECT_TRUE(m_widget->testAnyFlag(ClickableWidgetBase::TapAndHoldGestureOccuredFlag));
  gesture(TapEnds, QPoint(10, 10));
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_EQ(held.count(), 0);
  gesture(TapStarts, QPoint(12, 12));
  // The mark is cleared when the next tap starts and not when the held one ends, so one long hold
  // does not block later clicks.
  EXPECT_FALSE(m_widget->testAnyFlag(ClickableWidgetBase::TapAndHoldGestureOccuredFlag));
  gesture(TapEnds, QPoint(12, 12));
  EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ClickableWidgetBaseTest, TapAndHoldInsidePostsOneContextMenuAndAnnouncesTheLocalPoint) {
  m_widget->setTapAndHoldGestureEnabled(true);
  m_widget->setSendContextMenuEventOnTapAndHoldGestureEnabled(true);
  QSignalSpy held(m_widget, &ClickableWidgetBase::tapAndHold);
  QSignalSpy clicked(m_widget, &ClickableWidgetBase::clicked);
  gesture(TapStarts, QPoint(30, 15));
  gesture(HoldStarts, QPoint(30, 15));
  ASSERT_EQ(held.count(), 1);
  EXPECT_EQ(held.at(0).at(0).toPoint(), QPoint(30, 15));
  // The menu event waits in the queue, so it is handled only after the gesture's own handling has
  // returned. The tapAndHold signal, in contrast, has already come.
  EXPECT_EQ(m_widget->contextMenus, 0);  // posted, not sent
  QApplication::processEvents();
  EXPECT_EQ(m_widget->contextMenus, 1);
  EXPECT_EQ(m_widget->lastMenuReason, QContextMenuEvent::Other);
  EXPECT_EQ(m_widget->lastMenuPos, QPoint(30, 15));
  gesture(TapEnds, QPoint(30, 15));
  // The finger is lifted where it went down, which would be a click if the hold had not come in
  // between.
  EXPECT_EQ(clicked.count(), 0);
}

TEST_F(ClickableWidgetBaseTest, TapAndHoldOutsideTheItemDoesNothing) {
  m_widget->setTapAndHoldGestureEnabled(true);
  m_widget->setSendContextMenuEventOnTapAndHoldGestureEnabled(true);
  QSignalSpy held(m_widget, &ClickableWidgetBase::tapAndHold);
  // A hold that names no point reads as the screen's corner, far off the item (a hold with a
  // point outside would go to another widget).
  gestureWithoutHotSpot(HoldStarts);
  // A menu event would only be posted, so the queue has to be emptied before its absence proves
  // anything.
  QApplication::processEvents();
  EXPECT_EQ(held.count(), 0);
  EXPECT_EQ(m_widget->contextMenus, 0);
  EXPECT_FALSE(m_widget->testAnyFlag(ClickableWidgetBase::TapAndHoldGestureOccuredFlag));
}

}  // namespace clickable_widget_base_test
