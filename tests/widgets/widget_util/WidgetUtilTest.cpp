/*
 * Checks the window and widget helpers of WidgetUtil one by one: geometry corrections, alignment,
 * frame margins, showing and hiding, focus order, rendering and the dark window frame. The pure
 * calculations use fixed rectangles, while tests that need a real window take the primary screen
 * or the measured frame as their reference. Wrong arguments, such as a child where a window is
 * expected, must leave the widget untouched and log an error where the helper reports one. The
 * tests share no fixture; the one that replaces the global window frame back end puts the system's
 * back itself.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/window_frame/PlatformWindowFrame.h"
#include "support/LogCapture.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace {

// The order of the steps matters: first grow to the minimum, then shrink to the bounds, then move.
// In the first row the height goes from 50 to 200 and then to 150, which leaves no room below y =
// 0.
TEST(WidgetUtilTest, AdjustedGeometryWidensShrinksAndMovesInside) {
  struct Case {
    QRect rect;
    QSize minimum;
    QRect bounds;
    QRect expected;
  };
  const Case cases[] = {
      // Widened to the minimum, shrunk to the bounds' height (the bounds win), moved up inside.
      {QRect(10, 10, 100, 50), QSize(320, 200), QRect(0, 0, 1000, 150), QRect(10, 0, 320, 150)},
      // Left of and above the bounds: moved right and down.
      {QRect(-50, -20, 100, 100), QSize(0, 0), QRect(0, 0, 500, 500), QRect(0, 0, 100, 100)},
      // Past the right and bottom: moved left and up.
      {QRect(450, 480, 100, 100), QSize(0, 0), QRect(0, 0, 500, 500), QRect(400, 400, 100, 100)},
      // Already fitting: unchanged.
      {QRect(20, 30, 100, 100), QSize(50, 50), QRect(0, 0, 500, 500), QRect(20, 30, 100, 100)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WidgetUtil::adjustedGeometry(c.rect, c.minimum, c.bounds), c.expected) << c.rect.x() << "," << c.rect.y();
  }
}

TEST(WidgetUtilTest, WindowGeometryOnAScreen) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // The default place for a window without usable geometry: three quarters of the area on each
  // side, with an eighth left free at the left and top.
  const QRect middle(available.left() + available.width() / 8, available.top() + available.height() / 8,
                     available.width() * 3 / 4, available.height() * 3 / 4);
  // An index outside the list of screens means the primary screen.
  EXPECT_EQ(WidgetUtil::adjustedWindowGeometryToDesktopGeometry(5, QRect()), middle);
  // Both arguments fall back here: -1 is no screen, and a rectangle of width 0 counts as no
  // geometry.
  EXPECT_EQ(WidgetUtil::adjustedWindowGeometryToDesktopGeometry(-1, QRect(0, 0, 0, 10)), middle);
  // A valid but tiny rectangle keeps its corner and grows to 320 x 200 instead of being replaced
  // by the default place.
  EXPECT_EQ(WidgetUtil::adjustedWindowGeometryToDesktopGeometry(0, QRect(available.topLeft(), QSize(10, 10))),
            QRect(available.topLeft(), QSize(320, 200)));
}

TEST(WidgetUtilTest, FitToDesktopMovesAWindowIntoThePrimaryScreen) {
  const QRect primary = QGuiApplication::primaryScreen()->geometry();
  QWidget window;
  // Sticks out on three sides: 200 pixels at the right, 50 at the top and the rest at the bottom.
  // The width fits and is kept, the height is cut to that of the screen, and the window then moves
  // to the right edge at the top.
  window.setGeometry(primary.width() - 100, -50, 300, primary.height() + 500);
  WidgetUtil::fitToDesktop(&window);
  EXPECT_EQ(window.geometry(), QRect(primary.width() - 300, 0, 300, primary.height()));

  QWidget child(&window);
  child.setGeometry(5, 5, 10, 10);
  LogCapture log;
  // A child's position is relative to its parent, so fitting it to the screen would be
  // meaningless; it is refused with a message.
  WidgetUtil::fitToDesktop(&child);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("The targetWindow is not an independent window")));
  EXPECT_EQ(child.geometry(), QRect(5, 5, 10, 10));
}

TEST(WidgetUtilTest, AlignToCenterCentresOnTheAreaAndStaysOnTheScreen) {
  QWidget window;
  window.resize(200, 100);
  window.show();
  WidgetUtil::alignToCenter(&window, QRect(100, 100, 400, 400));
  // The window's own geometry is what gets centred here, not its frame.
  EXPECT_EQ(window.geometry().center(), QRect(100, 100, 400, 400).center());

  // An area at the screen's corner: the frame is kept inside the available area.
  const QRect available = window.screen()->availableGeometry();
  // Centring on this area would put most of the window beyond the top left corner of the screen,
  // so the result has to be pushed back until the frame touches that corner.
  WidgetUtil::alignToCenter(&window, QRect(available.topLeft() - QPoint(100, 100), QSize(10, 10)));
  EXPECT_TRUE(available.contains(window.frameGeometry())) << window.frameGeometry().x();
  EXPECT_EQ(window.frameGeometry().topLeft(), available.topLeft());

  QWidget other;
  other.setGeometry(300, 200, 100, 100);
  WidgetUtil::alignToCenter(&window, &other);
  EXPECT_EQ(window.geometry().center(), other.geometry().center());
}

TEST(WidgetUtilTest, FrameGeometryOfWindowsAndOtherWidgets) {
  QWidget window;
  window.setGeometry(100, 100, 300, 200);
  window.show();
  // Measured after show(), as a window gets its frame only once the window system has it.
  const QMargins margins = WidgetUtil::frameMargins(&window);
  WidgetUtil::setFrameGeometry(&window, QRect(50, 60, 400, 300));
  EXPECT_EQ(window.frameGeometry(), QRect(50, 60, 400, 300));
  // The given rectangle is the outer one, so the content ends up smaller by the margins.
  EXPECT_EQ(window.geometry(), QRect(50, 60, 400, 300).marginsRemoved(margins));

  QWidget child(&window);
  // A child has no frame, so its margins are zero and setting the frame geometry equals setting
  // the plain geometry.
  EXPECT_EQ(WidgetUtil::frameMargins(&child), QMargins());
  WidgetUtil::setFrameGeometry(&child, QRect(1, 2, 30, 40));
  EXPECT_EQ(child.geometry(), QRect(1, 2, 30, 40));
  WidgetUtil::translateGeometry(&child, 5, -2);
  // Only the position moves, to 1 + 5 = 6 and 2 - 2 = 0.
  EXPECT_EQ(child.geometry(), QRect(6, 0, 30, 40));
}

// The flags that must be missing matter as much as those present, since dialogs may otherwise get
// further title bar buttons by default.
TEST(WidgetUtilTest, DefaultDialogFlagsHaveOnlyTitleAndClose) {
  const Qt::WindowFlags flags = WidgetUtil::defaultDialogWindowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::Dialog));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

TEST(WidgetUtilTest, AListFitsItsRows) {
  QListWidget list;
  list.resize(77, 55);
  // With no rows there is no text to measure: the current width of 77 stays, and the height is
  // just that of the horizontal scroll bar.
  EXPECT_EQ(WidgetUtil::fitToContentSizeHint(&list),
            QSize(77, list.horizontalScrollBar()->sizeHint().height()));
  list.addItem(QStringLiteral("short"));
  list.addItem(QStringLiteral("a much longer row of text"));
  QFont large = list.font();
  large.setPointSize(20);
  // The font is set on the items themselves, and an item's own font overrides that of the list.
  // The expected width must therefore be measured with the large font.
  WidgetUtil::setFontForAllItems(&list, large);
  EXPECT_EQ(list.item(0)->font(), large);
  const QFontMetrics metrics(large);
  const QSize size = WidgetUtil::fitToContentSizeHint(&list);
  // The widest row decides. Room for the vertical scroll bar and four average characters is added
  // to it, whether or not the bar is visible.
  EXPECT_EQ(size.width(), list.verticalScrollBar()->sizeHint().width() +
                              metrics.horizontalAdvance(QStringLiteral("a much longer row of text")) +
                              4 * metrics.averageCharWidth());
  EXPECT_EQ(size.height(),
            list.sizeHintForRow(0) + list.sizeHintForRow(1) + list.horizontalScrollBar()->sizeHint().height());
}

TEST(WidgetUtilTest, ToggleShowHideAndShowRaiseActivate) {
  QWidget window;
  WidgetUtil::toggleShowHide(&window);
  EXPECT_TRUE(window.isVisible());
  window.showMinimized();
  // An assertion that ends the test, because from a window that is not minimised the next toggle
  // would hide it and the checks after it would mean nothing.
  ASSERT_TRUE(window.isMinimized());
  // A minimised window counts as not shown, although isVisible() is true for it, so the toggle
  // restores it; only the toggle after that hides it.
  WidgetUtil::toggleShowHide(&window);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isMinimized());
  WidgetUtil::toggleShowHide(&window);
  EXPECT_FALSE(window.isVisible());
}

// Counts the events a widget gets when it is shown or hidden towards its parent.
class ShowHideToParentCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    // Qt sends these two even while the parent is hidden, unlike the plain show and hide events,
    // so they reveal every call that got through.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) ++count;
    // Lets the event go on to the widget, so counting does not change its behaviour.
    return false;
  }
};

TEST(WidgetUtilTest, SetShownEndsAsSetHiddenWouldAndLeavesAWidgetAsAskedAlone) {
  // Fresh means that neither show() nor hide() was ever called. Qt remembers that difference, and
  // later layouts and parents act on it.
  enum class Before { Fresh, Hidden, Shown };
  struct Case {
    const char* name;
    bool parentVisible;
    Before before;
    QList<bool> wishes;
    // Calls that reach Qt; the others leave the widget alone.
    int changes;
  };
  // A fresh child of a hidden parent will appear along with it, so asking to show it needs no
  // call. Asking to hide a fresh child always needs one, even under a visible parent where it is
  // not on screen yet, because only an explicit hide lasts. Repeated wishes add nothing: false,
  // true, true makes 2 calls.
  const Case cases[] = {
      {"fresh child of a hidden parent, shown", false, Before::Fresh, {true}, 0},
      {"fresh child of a hidden parent, hidden", false, Before::Fresh, {false}, 1},
      {"fresh child of a hidden parent, hidden and shown", false, Before::Fresh, {false, true, true}, 2},
      {"fresh child of a visible parent, shown", true, Before::Fresh, {true, true}, 1},
      {"fresh child of a visible parent, hidden", true, Before::Fresh, {false}, 1},
      {"hidden child of a hidden parent, shown", false, Before::Hidden, {true}, 1},
      {"hidden child of a visible parent, hidden", true, Before::Hidden, {false}, 0},
      {"shown child of a hidden parent, hidden and shown", false, Before::Shown, {false, true}, 2},
      {"shown child of a visible parent, shown", true, Before::Shown, {true}, 0},
  };
  for (const Case& c : cases) {
    QWidget parent;
    parent.resize(100, 100);
    if (c.parentVisible) parent.show();
    auto* ours = new QWidget(&parent);
    // Gets the same treatment through Qt's own setHidden() and serves as the expected result at
    // every stage.
    auto* reference = new QWidget(&parent);
    for (QWidget* child : {ours, reference}) {
      if (c.before == Before::Hidden) child->hide();
      if (c.before == Before::Shown) child->show();
    }
    ShowHideToParentCounter counter;
    // Installed after the starting state is set up, so that the hide() or show() above is not
    // counted.
    ours->installEventFilter(&counter);
    const auto expectSame = [&](const char* stage) {
      EXPECT_EQ(ours->isHidden(), reference->isHidden()) << c.name << ", " << stage;
      EXPECT_EQ(ours->isVisible(), reference->isVisible()) << c.name << ", " << stage;
    };
    for (bool wish : c.wishes) {
      WidgetUtil::setShown(ours, wish);
      reference->setHidden(!wish);
      expectSame("asked");
    }
    EXPECT_EQ(counter.count, c.changes) << c.name;
    // Asks whether the child would be visible if the parent were, so the answer does not depend on
    // the parent's present state.
    EXPECT_EQ(ours->isVisibleTo(&parent), c.wishes.last()) << c.name;
    // A layout that takes a child of a visible parent shows it later unless it was told to hide.
    auto* layout = new QVBoxLayout(&parent);
    layout->addWidget(ours);
    layout->addWidget(reference);
    // The layout posts the showing of its new children to the event loop, so the outcome is seen
    // only after this.
    QCoreApplication::processEvents();
    expectSame("laid out");
    // Hiding and showing the parent again tells an explicit hide, which must last, from a child
    // that was hidden only along with its parent.
    parent.show();
    expectSame("parent shown");
    parent.hide();
    expectSame("parent hidden");
    parent.show();
    expectSame("parent shown again");
    EXPECT_EQ(ours->isVisible(), c.wishes.last()) << c.name;
  }
}

TEST(WidgetUtilTest, PurgeClosesModalDescendantsAtAnyDepth) {
  QWidget root;
  QWidget middle(&root);
  QDialog modal(&middle);
  // Set before show(), since a change of modality takes effect only when the window is next shown.
  modal.setWindowModality(Qt::WindowModal);
  QDialog plain(&middle);
  modal.show();
  plain.show();
  WidgetUtil::purgeModalWidgetStack(&root);
  EXPECT_FALSE(modal.isVisible());
  // The second dialog sits at the same depth, so what spares it is that it is not modal.
  EXPECT_TRUE(plain.isVisible());
}

// Three of the five children in the form cannot take the focus, each for a different reason:
// disabled, hidden or without a focus policy. The line edits before and after the form show
// whether the search leaves the container.
TEST(WidgetUtilTest, NextFocusWidgetStaysInsideTheContainer) {
  QWidget window;
  auto* before = new QLineEdit(&window);
  auto* form = new QWidget(&window);
  auto* first = new QLineEdit(form);
  auto* disabled = new QLineEdit(form);
  disabled->setEnabled(false);
  auto* hidden = new QLineEdit(form);
  auto* noFocus = new QPushButton(form);
  noFocus->setFocusPolicy(Qt::NoFocus);
  auto* last = new QLineEdit(form);
  auto* after = new QLineEdit(&window);
  auto* layout = new QVBoxLayout(form);
  for (QWidget* w : std::initializer_list<QWidget*>{first, disabled, hidden, noFocus, last}) layout->addWidget(w);
  auto* outer = new QVBoxLayout(&window);
  outer->addWidget(before);
  outer->addWidget(form);
  outer->addWidget(after);
  window.show();
  // Hidden after the window is shown, so the layout cannot bring it back into view.
  hidden->hide();

  // The third argument chooses forward or backward, the fourth whether to wrap around at the end
  // of the container. Going forward from first, the three unusable widgets are skipped and last is
  // found.
  EXPECT_EQ(WidgetUtil::nextFocusWidget(form, first, true, false), last);
  // The next widget in the window's focus chain would be the line edit after the form, but that
  // lies outside, so without wrapping there is no result.
  EXPECT_EQ(WidgetUtil::nextFocusWidget(form, last, true, false), nullptr);
  EXPECT_EQ(WidgetUtil::nextFocusWidget(form, last, true, true), first);
  EXPECT_EQ(WidgetUtil::nextFocusWidget(form, first, false, false), nullptr);
  EXPECT_EQ(WidgetUtil::nextFocusWidget(form, first, false, true), last);
  EXPECT_EQ(WidgetUtil::nextFocusWidget(form, last, false, false), first);
  // Without a start: from the container's focus widget, or the container itself.
  EXPECT_EQ(WidgetUtil::nextFocusWidget(form, nullptr, true, false), first);
  // Without a container there is nothing to search, even with a valid start widget.
  EXPECT_EQ(WidgetUtil::nextFocusWidget(nullptr, first, true, true), nullptr);
}

TEST(WidgetUtilTest, FindWindowWalksUpToTheFirstWidget) {
  QWidget window;
  QWidget child(&window);
  // Plain objects between the start and the widget must not stop the walk: grandChild leads over
  // owned to child, and the result is the window of that child.
  QObject owned(&child);
  QObject grandChild(&owned);
  EXPECT_EQ(WidgetUtil::findWindow(&grandChild), &window);
  EXPECT_EQ(WidgetUtil::findWindow(&child), &window);
  QObject loose;
  QObject looseChild(&loose);
  // The chain of parents ends without a widget, so there is no window; null as the start gives the
  // same result.
  EXPECT_EQ(WidgetUtil::findWindow(&looseChild), nullptr);
  EXPECT_EQ(WidgetUtil::findWindow(nullptr), nullptr);
}

TEST(WidgetUtilTest, RenderPaintsBackgroundAndChildrenAtTheRatio) {
  EXPECT_TRUE(WidgetUtil::render(nullptr).isNull());
  QWidget widget;
  widget.resize(30, 20);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, Qt::green);
  widget.setPalette(palette);
  QWidget child(&widget);
  child.setGeometry(10, 5, 10, 10);
  // A child does not paint the window colour of its palette by default, so without this the green
  // of the parent would show through.
  child.setAutoFillBackground(true);
  palette.setColor(QPalette::Window, Qt::blue);
  child.setPalette(palette);
  const QPixmap pixmap = WidgetUtil::render(&widget);
  const double ratio = widget.devicePixelRatioF();
  // The pixmap is sized in device pixels; at a ratio of 2 the 30 x 20 widget gives 60 x 40.
  EXPECT_EQ(pixmap.size(), QSize(qRound(30 * ratio), qRound(20 * ratio)));
  EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
  const QImage image = pixmap.toImage();
  // The image is addressed in device pixels too, so the points are scaled. Point (2, 2) lies
  // outside the child, which covers x from 10 to 19 and y from 5 to 14, and (15, 10) lies in its
  // middle.
  EXPECT_EQ(image.pixelColor(int(2 * ratio), int(2 * ratio)), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(int(15 * ratio), int(10 * ratio)), QColor(Qt::blue));
}

TEST(WidgetUtilTest, WindowFrameDarkModeGoesToTheBackEnd) {
  RecordingWindowFrameBackend recording;
  // The back end is global and this one lives on the stack, so it has to be taken out again before
  // the test ends.
  PlatformWindowFrame::setBackend(&recording);
  QWindow window;
  WidgetUtil::setWindowFrameDarkMode(&window, true);
  ASSERT_EQ(recording.requests().size(), 1);
  EXPECT_EQ(recording.lastRequest().window, &window);
  EXPECT_TRUE(recording.lastRequest().dark);
  WidgetUtil::setWindowFrameDarkMode(&window, false);
  EXPECT_FALSE(recording.lastRequest().dark);
  {
    LogCapture log;
    WidgetUtil::setWindowFrameDarkMode(nullptr, true);
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("window argument in NULL")));
  }
  // Still the two requests from before: the call with a null window was logged and not passed on.
  EXPECT_EQ(recording.requests().size(), 2);
  // Null brings back the system's own back end, as the name checked next shows.
  PlatformWindowFrame::setBackend(nullptr);
  // Off X11 the system back end leaves the frame alone.
  EXPECT_EQ(PlatformWindowFrame::backend()->name(), QStringLiteral("none"));
  WidgetUtil::setWindowFrameDarkMode(&window, true);
}

TEST(WidgetUtilTest, ForegroundWindowIsTheActiveOne) {
  QWidget window;
  EXPECT_FALSE(WidgetUtil::isForegroundWindow(&window));
  window.show();
  // Makes the window active within Qt directly, so the test does not wait for a window manager to
  // grant it the focus.
  QApplication::setActiveWindow(&window);
  EXPECT_TRUE(WidgetUtil::isForegroundWindow(&window));
  WidgetUtil::flashWindow(&window);  // nothing to ask for here
}

}  // namespace
