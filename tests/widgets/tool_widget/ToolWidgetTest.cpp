/*
 * Checks tool widgets in a running Qt application: content wrapped in a ToolWidget opens either in
 * a ToolWidgetFrame on an overlay over a host, or in a top-level ToolWindow. The tests mostly go
 * one way: build a host window, pop the content up, call settle() so that activation and deferred
 * deletions take effect, then look at what is left. frameOf() and toolWindowOf() find the
 * container, QPointers show what was deleted, and QApplication::focusWidget() shows where the
 * keyboard went. Stored settings, open tool widgets, the cursor and the active window are shared
 * by the whole process, so the fixture and some tests put them back.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <limits>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "overlay_widget/InWindowTestSupport.h"
#include "support/Screenshot.h"
#include "widgets/common/WindowShowHideRepeater.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/overlay_widget/OverlayWidget.h"
#include "widgets/popup_box/PopupBox.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetFrame.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/tool_widget/ToolWidgetTitleBar.h"
#include "widgets/tool_widget/ToolWindow.h"
#include "widgets/ui_prefs/UiPrefs.h"

namespace tool_widget_test {

using in_window_test::flushDeletes;
using in_window_test::makeActiveWindow;

// A dialog-like view: a title, two fields that take the focus, and a close it may refuse.
class Content : public QWidget {
 public:
  // Has no parent: the tool widget it is handed to becomes its parent. The default hint of 320 x
  // 200 comes back unchanged as the size hint of that tool widget.
  explicit Content(const QString& title = QStringLiteral("Task board"), const QSize& hint = QSize(320, 200))
      : m_hint(hint) {
    setWindowTitle(title);
    auto* box = new QVBoxLayout(this);
    first = new QLineEdit(this);
    second = new QLineEdit(this);
    first->setObjectName("first");
    second->setObjectName("second");
    box->addWidget(first);
    box->addWidget(second);
    box->addStretch();
    // As real views do: the focus given to the view lands in its first field.
    setFocusProxy(first);
  }

  // A fixed hint takes the place of the layout's own, so the sizes expected in the tests do not
  // depend on fonts or style.
  QSize sizeHint() const override { return m_hint; }
  QSize minimumSizeHint() const override { return QSize(120, 80); }

  // Read again at each close event, so a test can let one attempt fail and the next one pass on
  // the same widget.
  bool refuseClose = false;
  QLineEdit* first;
  QLineEdit* second;

 protected:
  // An ignored event makes QWidget::close() return false and leaves the view shown. An accepted
  // one hides it and, once WA_DeleteOnClose is set, also deletes it.
  void closeEvent(QCloseEvent* event) override {
    if (refuseClose) {
      event->ignore();
    } else {
      event->accept();
    }
  }

 private:
  QSize m_hint;
};

// Window-system events (activation) and deferred deletions, as the event loop would deliver them.
void settle() {
  // Work done in one round can post more: a deleted widget may move the focus or schedule the
  // deletion of its container. Several rounds let such chains run out.
  for (int round = 0; round < 4; ++round) {
    QApplication::processEvents();
    // processEvents() leaves deferred deletions pending, so they are sent explicitly; the null
    // receiver means those of every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Null while the tool widget is docked, because window() is then the host's window. Tests assert
// on the result to prove which form was chosen.
ToolWindow* toolWindowOf(QWidget* toolWidget) { return qobject_cast<ToolWindow*>(toolWidget->window()); }

// Looks at the direct parent only, so it finds the frame just when the tool widget sits straight
// inside one.
ToolWidgetFrame* frameOf(QWidget* toolWidget) { return qobject_cast<ToolWidgetFrame*>(toolWidget->parentWidget()); }

// Keeps tests apart. A stored geometry would change where a later window opens, and a tool widget
// left open would be raised in place of a new one with an equal key.
class ToolWidgetTest : public testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }
  void TearDown() override {
    // Tool windows are top-level and belong to nobody the test holds.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      // topLevelWidgets() returns a list of its own, so deleting a widget does not upset the
      // iteration.
      if (qobject_cast<ToolWindow*>(widget)) delete widget;
    }
    // Settling comes before the clear, so that anything stored while the last widgets go is wiped
    // too.
    settle();
    QSettings().clear();
  }

  // The part of the primary screen that is free of task bars and the like; the expected window
  // positions are counted from it.
  static QRect usableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST(ToolWidgetKeyTest, SubKeysNullnessAndEquality) {
  EXPECT_TRUE(ToolWidgetKey().isNull());
  // An empty literal gives a QString that is not null, and that is enough for the key not to be
  // null either.
  EXPECT_FALSE(ToolWidgetKey(QStringLiteral("")).isNull());
  EXPECT_FALSE(ToolWidgetKey("Options").isNull());
  EXPECT_TRUE(ToolWidgetKey("Options", "alice").subKey().isNull());
  EXPECT_EQ(ToolWidgetKey("View", "alice", qint64(5)).subKey(), "[5]");
  EXPECT_EQ(ToolWidgetKey("View", "alice", 5, 7).subKey(), "[5.7]");
  // A negative id and the largest qint64 must both come out in full, with sign and without
  // wrapping.
  EXPECT_EQ(ToolWidgetKey("View", "alice", -3, std::numeric_limits<qint64>::max()).subKey(),
            "[-3.9223372036854775807]");
  // Ids are compared by their text, so the id 5 and the ready-made sub key "[5]" give equal keys.
  EXPECT_EQ(ToolWidgetKey("View", "alice", qint64(5)), ToolWidgetKey("View", "alice", "[5]"));

  const ToolWidgetKey key("View", "alice", "x");
  struct Case {
    ToolWidgetKey other;
    const char* what;
  };
  // Each case differs from the key in exactly one part, so a comparison that skipped a part would
  // fail under that part's label.
  for (const Case& c : {Case{ToolWidgetKey("View", "bob", "x"), "profile"}, Case{ToolWidgetKey("View", "alice", "y"), "sub key"},
                        Case{ToolWidgetKey("view", "alice", "x"), "case of the name"},
                        Case{ToolWidgetKey("View", "alice"), "null sub key"},
                        Case{ToolWidgetKey("View", "alice", QStringLiteral("")), "empty sub key"}}) {
    EXPECT_NE(key, c.other) << c.what;
    EXPECT_FALSE(key == c.other) << c.what;
  }
  // Null and empty strings compare equal: the key tells them apart only for isNull().
  EXPECT_EQ(ToolWidgetKey("View", "alice"), ToolWidgetKey("View", "alice", QStringLiteral("")));
  // Equal keys built apart must hash alike for the same seed, or a hash table would not find one
  // by the other.
  EXPECT_EQ(qHash(key, 7), qHash(ToolWidgetKey("View", "alice", "x"), 7));
  // The hash is a plain sum of the hashes of the three parts. The order of the parts therefore
  // does not count: View/alice/x and alice/View/x get the same value, and only the comparison
  // tells them apart.
  EXPECT_EQ(key.hashCode(7), qHash(QStringLiteral("View"), 7) + qHash(QStringLiteral("alice"), 7) +
                                 qHash(QStringLiteral("x"), 7));
  EXPECT_EQ(ToolWidgetKey("View", "alice", 1, 2).toString(),
            "ToolWidgetKey[m_toolWidgetName=View, m_profileName=alice, m_subKey=[1.2]]");
}

TEST_F(ToolWidgetTest, ADockedToolWidgetSitsInAFrameOnAnOverlayOverItsHost) {
  auto palette = widgets_test::makePalette(false);
  auto host = makeActiveWindow(palette.get(), QSize(800, 560));
  auto* content = new Content;
  ToolWidget* toolWidget = ToolWidget::popup(content, host.get(), ToolWidgetKey("TaskBoardView", "alice"));

  ToolWidgetFrame* frame = frameOf(toolWidget);
  ASSERT_TRUE(frame);
  auto* overlay = qobject_cast<OverlayWidget*>(frame->parentWidget());
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->parentWidget(), host.get());
  // The overlay hosts the frame, not the tool widget: the chain from the inside out is content,
  // tool widget, frame, overlay, host.
  EXPECT_EQ(overlay->hostedWidget(), frame);
  EXPECT_TRUE(overlay->isCloseOnKeyInput());
  EXPECT_FALSE(overlay->isHostedWidgetAlwaysMaximized());
  EXPECT_EQ(toolWidget->centralWidget(), content);
  EXPECT_EQ(content->parentWidget(), toolWidget);
  // Set by the tool widget, not by Content: closing the content also deletes it, and the tool
  // widget ends after it.
  EXPECT_TRUE(content->testAttribute(Qt::WA_DeleteOnClose));
  // The content's hints pass through with nothing added for the title bar, which belongs to the
  // frame.
  EXPECT_EQ(toolWidget->sizeHint(), QSize(320, 200));
  EXPECT_EQ(toolWidget->minimumSizeHint(), QSize(120, 80));
  EXPECT_TRUE(toolWidget->isVisible());
  // The margin of one pixel leaves room for the outline sampled further down.
  EXPECT_EQ(frame->layout()->contentsMargins(), QMargins(1, 1, 1, 1));
  // The focus arrives with the window-system events, so it can be checked only after they have
  // run.
  settle();
  EXPECT_TRUE(content->first->hasFocus());

  // The title follows the content through the tool widget.
  ToolWidgetTitleBar* bar = frame->titleBar();
  EXPECT_EQ(bar->titleLabel()->text(), "Task board");
  EXPECT_TRUE(bar->titleLabel()->isTextElidingEnabled());
  // With the Ignored policy the text does not count towards the width, so a long title is elided
  // instead of widening the frame.
  EXPECT_EQ(bar->titleLabel()->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
  // Changing the title after the pop-up shows that it is followed, not just read once when the
  // frame is built.
  content->setWindowTitle("Task board: sprint 12");
  EXPECT_EQ(toolWidget->windowTitle(), "Task board: sprint 12");
  EXPECT_EQ(bar->titleLabel()->text(), "Task board: sprint 12");
  EXPECT_TRUE(bar->undockButton()->isVisible());
  EXPECT_TRUE(bar->closeButton()->isVisible());

  // One-pixel outline in the frame colour; the title bar's faint bottom edge over its base.
  const QImage picture = in_window_test::windowPicture(host.get(), palette->bg(0));
  writeScreenshot(picture, QStringLiteral("docked-tool-widget"));
  const QPoint frameTopLeft = frame->mapTo(host.get(), QPoint(0, 0));
  // Column 0 at half the height lies within the one-pixel margin and well away from the corners,
  // so the sample is the outline and not the content.
  const QColor outline = widgets_test::pixelAt(picture, frameTopLeft + QPoint(0, frame->height() / 2));
  QColor expectedOutline = palette->frame();
  EXPECT_TRUE(widgets_test::isNear(outline, expectedOutline, 3)) << outline.name(QColor::HexArgb).toStdString();
  const QImage barImage = widgets_test::paintedImage(bar);
  EXPECT_TRUE(widgets_test::isNear(widgets_test::pixelAt(barImage, QPoint(bar->width() / 3, 1)),
                                   palette->qpalette().color(QPalette::Base)));
  // Compares the last row with row 1 in the same column, which proves that an edge is drawn
  // without fixing its faint colour.
  EXPECT_NE(widgets_test::pixelAt(barImage, QPoint(bar->width() / 3, bar->height() - 1)),
            widgets_test::pixelAt(barImage, QPoint(bar->width() / 3, 1)));
}

TEST_F(ToolWidgetTest, FlagsShapeTheDockedFrame) {
  auto host = makeActiveWindow(nullptr, QSize(800, 560));
  ToolWidget* toolWidget = new ToolWidget(new Content, host.get(), ToolWidgetKey("Options", "alice"));
  // The constructor shows nothing, so the flags can be set before popup() builds the frame and the
  // overlay from them.
  toolWidget->setTitleBarVisible(false);
  toolWidget->setMaximizedInOverlay(true);
  toolWidget->setClosableIfInOverlay(false);
  toolWidget->popup();
  ToolWidgetFrame* frame = frameOf(toolWidget);
  ASSERT_TRUE(frame);
  auto* overlay = qobject_cast<OverlayWidget*>(frame->parentWidget());
  EXPECT_FALSE(frame->titleBar()->isVisible());
  EXPECT_TRUE(overlay->isHostedWidgetAlwaysMaximized());
  EXPECT_FALSE(overlay->isCloseOnKeyInput());
  // Always maximised, the frame fills the host's 800 x 560 from its top left corner instead of
  // taking the content's hint of 320 x 200.
  EXPECT_EQ(frame->geometry(), QRect(0, 0, 800, 560));
  // The bar itself is hidden, so isVisible() would be false for any button in it. isVisibleTo()
  // asks whether the button would show if the bar did.
  EXPECT_FALSE(frame->titleBar()->closeButton()->isVisibleTo(frame->titleBar()));

  // The undock button needs the flag and a key.
  struct Case {
    ToolWidgetKey key;
    bool undockable;
    bool shown;
  };
  for (const Case& c : {Case{ToolWidgetKey("A", "alice"), true, true}, Case{ToolWidgetKey("A", "alice"), false, false},
                        Case{ToolWidgetKey(), true, false}}) {
    // Never popped up: the title bar reads the flag and the key straight from the tool widget. The
    // bar is declared after the probe and so is destroyed before it.
    ToolWidget probe(nullptr, nullptr, c.key);
    probe.setUndockableIfOnDesktop(c.undockable);
    EXPECT_EQ(ToolWidgetTitleBar::isUndockable(&probe), c.shown) << c.key.toString().toStdString();
    ToolWidgetTitleBar bar(&probe, nullptr);
    EXPECT_EQ(bar.undockButton()->isVisibleTo(&bar), c.shown);
  }
  QWidget plain;
  // Both questions may be asked of any widget. One that is no tool widget counts as closable but
  // not as undockable.
  EXPECT_TRUE(ToolWidgetTitleBar::isClosable(&plain));
  EXPECT_FALSE(ToolWidgetTitleBar::isUndockable(&plain));
}

TEST_F(ToolWidgetTest, ShowingAnEqualKeyAgainRaisesTheOpenOneAndDiscardsTheNew) {
  auto host = makeActiveWindow(nullptr, QSize(800, 560));
  auto* firstContent = new Content;
  ToolWidget* first = ToolWidget::popup(firstContent, host.get(), ToolWidgetKey("TaskBoardView", "alice"));
  // Held by QPointer because this content and its tool widget are expected to be deleted; a plain
  // pointer would dangle by the time it is checked.
  QPointer<Content> secondContent = new Content;
  QPointer<ToolWidget> second =
      ToolWidget::popup(secondContent, host.get(), ToolWidgetKey("TaskBoardView", "alice"));
  settle();
  EXPECT_TRUE(second.isNull());
  EXPECT_TRUE(secondContent.isNull());
  EXPECT_EQ(host->findChildren<OverlayWidget*>().size(), 1);
  EXPECT_TRUE(firstContent->first->hasFocus());
  // The search leaves out the tool widget it is called on, so the only one open under this key
  // finds no other.
  EXPECT_EQ(first->findInAppFirstToolWidgetOtherThanThis(first->toolWidgetKey()), nullptr);

  // In a tool window: the open window comes back to the front.
  auto* windowContent = new Content("Meetings");
  ToolWidget* inWindow = new ToolWidget(windowContent, host.get(), ToolWidgetKey("MeetingsView", "alice"));
  // With this flag a tool widget that has a host still opens in a window of its own instead of
  // being docked.
  inWindow->setInToolWindowIfOnDesktop(true);
  inWindow->popup();
  ToolWindow* window = toolWindowOf(inWindow);
  ASSERT_TRUE(window);
  auto other = makeActiveWindow(nullptr, QSize(300, 200));
  settle();
  // Makes sure the window is really in the background. It is then minimised as well, so both
  // coming back and becoming active must be the work of the second popup().
  ASSERT_EQ(QApplication::activeWindow(), other.get());
  window->showMinimized();
  // The open one was given a host and this one has none: the match goes by the key alone.
  QPointer<ToolWidget> again = ToolWidget::popup(new Content, nullptr, ToolWidgetKey("MeetingsView", "alice"));
  settle();
  EXPECT_TRUE(again.isNull());
  EXPECT_FALSE(window->isMinimized());
  EXPECT_EQ(QApplication::activeWindow(), window);
  EXPECT_TRUE(windowContent->first->hasFocus());

  // Null keys are never merged, and keys that differ in the profile are different keys.
  ToolWidget* plainA = ToolWidget::popup(new Content, nullptr, ToolWidgetKey());
  ToolWidget* plainB = ToolWidget::popup(new Content, nullptr, ToolWidgetKey());
  QPointer<ToolWidget> bob = ToolWidget::popup(new Content, nullptr, ToolWidgetKey("MeetingsView", "bob"));
  settle();
  EXPECT_TRUE(toolWindowOf(plainA));
  EXPECT_TRUE(toolWindowOf(plainB));
  EXPECT_NE(toolWindowOf(plainA), toolWindowOf(plainB));
  ASSERT_FALSE(bob.isNull());
  EXPECT_TRUE(toolWindowOf(bob));
}

TEST_F(ToolWidgetTest, UndockingMovesTheSameContentIntoAToolWindow) {
  auto host = makeActiveWindow(nullptr, QSize(800, 560));
  // Away from the origin of the screen, a mix-up of local and global coordinates would show in the
  // geometry.
  host->move(100, 80);
  auto* content = new Content;
  // Text typed before undocking shows later that the very same widget moved, rather than a new one
  // built in its place.
  content->second->setText("draft kept");
  ToolWidget* toolWidget = ToolWidget::popup(content, host.get(), ToolWidgetKey("TaskBoardView", "alice"));
  QPointer<ToolWidgetFrame> frame = frameOf(toolWidget);
  ASSERT_TRUE(frame);
  QPointer<OverlayWidget> overlay = qobject_cast<OverlayWidget*>(frame->parentWidget());
  // Measured before the click, because undocking takes the tool widget out of its frame and these
  // positions are then lost.
  const QPoint p = toolWidget->mapToGlobal(toolWidget->pos());
  const QRect expected(p.x(), p.y() - DpiInfo(frame).dipToLogicalY(32), toolWidget->width(), toolWidget->height());

  QTest::mouseClick(frame->titleBar()->undockButton(), Qt::LeftButton);
  ToolWindow* window = toolWindowOf(toolWidget);
  ASSERT_TRUE(window);
  // Checked before settle(), so that the window system has had no chance yet to move the new
  // window.
  EXPECT_EQ(window->geometry(), expected);
  settle();
  // The emptied frame and overlay must not stay behind, or the host would remain covered by a
  // layer with nothing on it.
  EXPECT_TRUE(frame.isNull());
  EXPECT_TRUE(overlay.isNull());
  EXPECT_EQ(toolWidget->centralWidget(), content);
  EXPECT_EQ(content->second->text(), "draft kept");
  EXPECT_TRUE(content->isVisible());
  EXPECT_EQ(window->windowTitle(), "Task board");
  EXPECT_EQ(window->toolWidget(), toolWidget);
  EXPECT_TRUE(toolWidget->testAttribute(Qt::WA_DeleteOnClose));
  // Shown and hidden with the host's window.
  EXPECT_TRUE(WindowShowHideRepeater::instance(host.get())->windows().contains(window));
  content->setWindowTitle("Renamed");
  EXPECT_EQ(window->windowTitle(), "Renamed");
  writeScreenshot(window, QStringLiteral("tool-window"));
}

TEST_F(ToolWidgetTest, ClosingTheContentEndsTheToolWidgetLaterAndReturnsTheFocus) {
  auto host = makeActiveWindow(nullptr, QSize(800, 560));
  auto* field = new QLineEdit(host.get());
  field->show();
  // This field is what the tool widget has to remember when it opens and give the focus back to
  // when it ends.
  field->setFocus();
  settle();
  ASSERT_TRUE(field->hasFocus());
  auto* content = new Content;
  QPointer<ToolWidget> toolWidget = ToolWidget::popup(content, host.get(), ToolWidgetKey("Options", "alice"));
  QPointer<ToolWidgetFrame> frame = frameOf(toolWidget);
  settle();
  EXPECT_FALSE(field->hasFocus());

  // Right after close() the tool widget still exists, so the code that closed the content can go
  // on using it until events run. Then tool widget, frame and overlay go together.
  EXPECT_TRUE(content->close());
  EXPECT_FALSE(toolWidget.isNull());  // only later
  settle();
  EXPECT_TRUE(toolWidget.isNull());
  EXPECT_TRUE(frame.isNull());
  EXPECT_TRUE(host->findChildren<OverlayWidget*>().isEmpty());
  EXPECT_TRUE(field->hasFocus());

  // The same in a tool window, ended by the owner deleting the content.
  auto* inWindow = new Content;
  QPointer<ToolWidget> windowed = ToolWidget::popup(inWindow, nullptr, ToolWidgetKey());
  QPointer<ToolWindow> window = toolWindowOf(windowed);
  ASSERT_TRUE(window);
  // Deleting a widget sends it no close event, so the tool widget has to notice the destruction
  // itself and take its window along.
  delete inWindow;
  settle();
  EXPECT_TRUE(windowed.isNull());
  EXPECT_TRUE(window.isNull());
}

// A window with two tabs, as the main window holds two profiles. Page 0 holds a host whose field
// takes the focus given to it (as a room hands it to its editor); page 1's host is a tab widget
// with one page, whose bar (its focus proxy) stays hidden, around a field of its own.
struct TwoTabs {
  TwoTabs() : window(makeActiveWindow(nullptr, QSize(800, 560))) {
    tabs = new QTabWidget(window.get());
    tabs->resize(window->size());
    for (int i = 0; i < 2; ++i) {
      // Has no parent until addTab() hands it to the tab widget.
      auto* page = new QWidget;
      auto* box = new QVBoxLayout(page);
      if (i == 0) {
        hosts[0] = new QWidget(page);
        fields[0] = new QLineEdit(hosts[0]);
        hosts[0]->setFocusProxy(fields[0]);
        (new QVBoxLayout(hosts[0]))->addWidget(fields[0]);
      } else {
        auto* inner = new QTabWidget(page);
        inner->setTabBarAutoHide(true);
        fields[1] = new QLineEdit;
        inner->addTab(fields[1], QStringLiteral("Room"));
        hosts[1] = inner;
      }
      // Large enough to dock a Content with its hint of 320 x 200 over either host.
      hosts[i]->setMinimumSize(600, 400);
      box->addWidget(hosts[i]);
      tabs->addTab(page, QStringLiteral("Profile %1").arg(i));
      pages[i] = page;
    }
    tabs->show();
    settle();
  }

  // Switching hides the other page, and Qt may move the focus when that happens; settling lets
  // this finish before the case goes on.
  void show(int page) {
    tabs->setCurrentIndex(page);
    settle();
  }

  // Owns the tabs and everything in them through Qt's parent links. The plain pointers below own
  // nothing, and one case deletes a host they point to.
  std::unique_ptr<in_window_test::RecordingWindow> window;
  QTabWidget* tabs = nullptr;
  QWidget* pages[2] = {};
  QWidget* hosts[2] = {};
  QLineEdit* fields[2] = {};
};

// Docked over the host, with content that closes.
Content* popUpOver(QWidget* host) {
  auto* content = new Content;
  // The null key matters: with equal keys that are not null, a second pop-up over the same host
  // would only raise the first, and the cases that need two could not be set up.
  ToolWidget::popup(content, host, ToolWidgetKey());
  settle();
  return content;
}

// The focus goes back only to what the user sees: never into a hidden tab or to a widget that is
// gone or going, never under the dimmed layer of a window shown since, and not away from such a
// window when it has the keyboard. Each case ends a tool widget and names where the focus must be.
TEST_F(ToolWidgetTest, TheFocusGoesBackOnlyToWhatTheUserSees) {
  struct Case {
    const char* what;
    // Sets up a case, ends its tool widget and returns the widget expected to have the focus. It
    // is returned as a bare address because it is only compared, never used.
    std::function<const void*(TwoTabs&)> endToolWidget;
    // How many tool widgets must still be open afterwards; the cases that stack two and close the
    // lower one leave 1.
    int toolWidgetsLeft = 0;
  };
  const Case cases[] = {
      {"what had the focus is in the tab hidden since, the host in the tab shown: to the host",
       [](TwoTabs& t) -> const void* {
         t.show(1);
         t.fields[1]->setFocus();
         // Opened over a host in the tab not shown, so what had the focus (field 1) and the host
         // (page 0) lie in different tabs. After the switch only the host can be seen.
         Content* content = popUpOver(t.hosts[0]);
         t.show(0);
         content->close();
         return t.fields[0];
       }},
      {"what had the focus is deleted: to the host",
       [](TwoTabs& t) -> const void* {
         auto* extra = new QLineEdit(t.pages[0]);
         extra->show();
         extra->setFocus();
         Content* content = popUpOver(t.hosts[0]);
         // Deleted while the tool widget is open, so a plain pointer to what had the focus would
         // dangle when the content closes.
         delete extra;
         content->close();
         return t.fields[0];
       }},
      {"the host's own focus proxy is hidden: to the first widget inside the host that takes focus",
       [](TwoTabs& t) -> const void* {
         t.show(1);
         // Lies on the page beside the host, so deleting it leaves the host as the only way back.
         auto* extra = new QLineEdit(t.pages[1]);
         extra->show();
         extra->setFocus();
         Content* content = popUpOver(t.hosts[1]);
         delete extra;
         content->close();
         return t.fields[1];
       }},
      {"the tool widget's whole tab is hidden since: the focus stays in the tab shown",
       [](TwoTabs& t) -> const void* {
         t.show(1);
         t.fields[1]->setFocus();
         Content* content = popUpOver(t.hosts[1]);
         t.show(0);
         // The user has moved on to the other tab. Closing a tool widget that nobody sees must not
         // pull the focus away from there.
         t.fields[0]->setFocus();
         content->close();
         return t.fields[0];
       }},
      {"the tool widget's whole tab is hidden since and the focus lost: to the tab shown",
       [](TwoTabs& t) -> const void* {
         t.show(1);
         t.fields[1]->setFocus();
         Content* content = popUpOver(t.hosts[1]);
         t.show(0);
         if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
         content->close();
         // The page itself is expected here, not the field within it.
         return t.pages[0];
       }},
      {"a window shown since over the same host has the focus: it keeps it",
       [](TwoTabs& t) -> const void* {
         t.fields[0]->setFocus();
         Content* first = popUpOver(t.hosts[0]);
         Content* second = popUpOver(t.hosts[0]);
         first->close();
         return second->first;
       },
       1},
      {"the focus is lost in a hidden tab, what had it lies under a window shown since: to that window",
       [](TwoTabs& t) -> const void* {
         t.fields[0]->setFocus();
         Content* first = popUpOver(t.hosts[0]);
         Content* second = popUpOver(t.hosts[0]);
         // As a stray hand-back of another tool widget did.
         t.fields[1]->setFocus();
         first->close();
         return second->first;
       },
       1},
      {"the host is deleted with the tool widget: the focus is on no deleted widget",
       [](TwoTabs& t) -> const void* {
         // Nothing has the focus before the pop-up, so there is nothing to return to. It is
         // cleared once more before the deletion, so any focus widget found afterwards was set
         // while the host was going down.
         if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
         popUpOver(t.hosts[0]);
         if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
         // Overlay, frame and tool widget are descendants of the host and are destroyed with it at
         // once, without a close event or a deferred deletion.
         delete t.hosts[0];
         return nullptr;
       }},
  };
  for (const Case& c : cases) {
    // A fresh window for each case, as the cases switch tabs and delete widgets.
    TwoTabs tabs;
    tabs.show(0);
    const void* expected = c.endToolWidget(tabs);
    settle();
    // Compared after settle(), when the deferred end of the tool widget and its return of the
    // focus are done. Only addresses are compared, so neither side is dereferenced.
    EXPECT_EQ(static_cast<const void*>(QApplication::focusWidget()), expected) << c.what;
    EXPECT_EQ(tabs.window->findChildren<ToolWidget*>().size(), c.toolWidgetsLeft) << c.what;
  }
}

// A card over the whole window, from which the user starts a call whose window opens in the room
// beneath it: the card keeps the keyboard while it stands, Escape closes it first, then the call
// window, and the keyboard ends where the user wrote before (or, when nothing had it, in the room).
TEST_F(ToolWidgetTest, AWindowOpenedBeneathAPopUpBoxTakesTheKeyboardOnlyOnceTheBoxCloses) {
  for (const bool fieldHadTheFocus : {true, false}) {
    auto window = makeActiveWindow(nullptr, QSize(800, 560));
    auto* room = new QWidget(window.get());
    // The room covers only the right part of the window (x from 200 to 800), while the card is
    // popped up in the whole window.
    room->setGeometry(200, 0, 600, 560);
    auto* field = new QLineEdit(room);
    room->setFocusProxy(field);
    room->show();
    settle();
    if (fieldHadTheFocus) {
      // In the first round the field itself has the focus and can be remembered. In the second
      // nothing has it, and the field can be reached only through the room's focus proxy.
      field->setFocus();
    } else if (QWidget* focus = QApplication::focusWidget()) {
      focus->clearFocus();
    }
    settle();
    auto* card = new PopupBox;
    auto* cardButton = new MButton(card);
    cardButton->setFocusPolicy(Qt::StrongFocus);
    (new QVBoxLayout(card))->addWidget(cardButton);
    card->setCenterAligned(true);
    card->popupIn(window.get());
    cardButton->setFocus();
    settle();

    auto* content = new Content(QStringLiteral("Call"));
    // Opened over the room while the card already stands, so it is newer than the card but lies
    // beneath it: the order of opening alone must not decide who gets the keyboard.
    QPointer<ToolWidget> callWindow = ToolWidget::popup(content, room, ToolWidgetKey());
    settle();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, cardButton) << fieldHadTheFocus << " " << (focus ? focus->metaObject()->className() : "none");

    // Sent to whatever has the focus, as a real key press would be, so a focus in the wrong place
    // also closes the wrong layer.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(window->findChildren<PopupBox*>().isEmpty()) << fieldHadTheFocus;
    // One Escape closes one layer. The call window must outlive the card and only now take the
    // keyboard.
    ASSERT_FALSE(callWindow.isNull()) << fieldHadTheFocus;
    focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && callWindow->isAncestorOf(focus))
        << fieldHadTheFocus << " " << (focus ? focus->metaObject()->className() : "none");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(callWindow.isNull()) << fieldHadTheFocus;
    // The same field in both rounds, once as the widget that had the focus and once by way of the
    // room.
    EXPECT_EQ(QApplication::focusWidget(), field) << fieldHadTheFocus;
  }
}

TEST_F(ToolWidgetTest, ContentThatRefusesToCloseKeepsEverythingOpen) {
  auto host = makeActiveWindow(nullptr, QSize(800, 560));
  auto* docked = new Content;
  docked->refuseClose = true;
  QPointer<ToolWidget> dockedTool = ToolWidget::popup(docked, host.get(), ToolWidgetKey("A", "alice"));
  // The close button must ask the content first; a frame that simply closed itself would lose a
  // view that still wants to stay.
  QTest::mouseClick(frameOf(dockedTool)->titleBar()->closeButton(), Qt::LeftButton);
  settle();
  ASSERT_FALSE(dockedTool.isNull());
  EXPECT_TRUE(docked->isVisible());
  docked->refuseClose = false;
  // The same button works once the content agrees, so the refused attempt has left no state behind
  // that blocks a later one.
  QTest::mouseClick(frameOf(dockedTool)->titleBar()->closeButton(), Qt::LeftButton);
  settle();
  EXPECT_TRUE(dockedTool.isNull());

  auto* content = new Content;
  content->refuseClose = true;
  QPointer<ToolWidget> toolWidget = ToolWidget::popup(content, nullptr, ToolWidgetKey("B", "alice"));
  QPointer<ToolWindow> window = toolWindowOf(toolWidget);
  ASSERT_TRUE(window);
  QTest::keyClick(window, Qt::Key_Escape);
  // The refusal has to reach the caller: close() on the window returns false because the content
  // ignored its close event.
  EXPECT_FALSE(window->close());
  settle();
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  content->refuseClose = false;
  QTest::keyClick(window, Qt::Key_Escape);
  settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(toolWidget.isNull());

  // A tool widget without content closes as any widget.
  QPointer<ToolWidget> empty = ToolWidget::popup(nullptr, nullptr, ToolWidgetKey());
  QPointer<ToolWindow> emptyWindow = toolWindowOf(empty);
  emptyWindow->close();
  settle();
  EXPECT_TRUE(empty.isNull());
  EXPECT_TRUE(emptyWindow.isNull());
}

TEST_F(ToolWidgetTest, AToolWindowReopensWhereItWas) {
  const ToolWidgetKey key("TaskBoardView", "alice", 12, 34);
  // The doubled brackets are meant: the sub key is already "[12.34]", and the window puts its own
  // pair around it. A key without a sub key gives just the name.
  EXPECT_EQ(ToolWindow::uiPrefsSubKey(key), "TaskBoardView[[12.34]]");
  EXPECT_EQ(ToolWindow::uiPrefsSubKey(ToolWidgetKey("Options", "alice")), "Options");
  const auto open = [&key] {
    auto* toolWidget = new ToolWidget(new Content, nullptr, key);
    // Has to be set before popup(), since the stored place is applied when the window opens.
    toolWidget->setKeepWindowPosIfOnDesktop(true);
    toolWidget->popup();
    return toolWindowOf(toolWidget);
  };
  const QRect area = usableArea();
  // Differs in size from the content's hint (350 x 260 against 320 x 200), so a window that merely
  // opened at its default could not pass.
  const QRect place(area.left() + 37, area.top() + 41, 350, 260);
  {
    QPointer<ToolWindow> window = open();
    ASSERT_TRUE(window);
    window->setGeometry(place);
    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    // The first window must be gone before the next open(), or the equal key would raise it and
    // nothing would be restored.
    ASSERT_TRUE(window.isNull());
  }
  // The profile name is part of the path, so each profile has its own places for the same tool
  // widget.
  EXPECT_EQ(QSettings().value("profile/alice/UiPrefs/TaskBoardView[[12.34]]/geometry").toRect(), place);

  ToolWindow* reopened = open();
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->geometry(), place);

  // Without the flag, or without a key, nothing is kept.
  delete reopened;
  settle();
  QSettings().clear();
  auto* forgetful = new ToolWidget(new Content, nullptr, key);
  forgetful->popup();
  ToolWindow* window = toolWindowOf(forgetful);
  window->setGeometry(place);
  window->close();
  // Here the flag is set but the key is null, so there is no name to store a place under.
  auto* keyless = new ToolWidget(new Content, nullptr, ToolWidgetKey());
  keyless->setKeepWindowPosIfOnDesktop(true);
  keyless->popup();
  toolWindowOf(keyless)->close();
  settle();
  // Looks at the whole store, not at one path, so a place written under an unexpected name is
  // caught too.
  EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST_F(ToolWidgetTest, AStoredPlaceOffEveryScreenLandsOnThePrimaryScreen) {
  const ToolWidgetKey key("Options", "alice");
  // Written through UiPrefs under the sub key the window itself will read, which stands in for an
  // earlier session on another set of screens.
  UiPrefs("alice", ToolWindow::uiPrefsSubKey(key)).setValue("geometry", QRect(40000, -30000, 350, 260));
  auto* toolWidget = new ToolWidget(new Content, nullptr, key);
  toolWidget->setKeepWindowPosIfOnDesktop(true);
  toolWidget->popup();
  ToolWindow* window = toolWindowOf(toolWidget);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->screen(), QGuiApplication::primaryScreen());
  EXPECT_TRUE(usableArea().contains(window->geometry())) << testing::PrintToString(window->geometry());
  // Only the position is corrected; the stored size fits the screen and is kept.
  EXPECT_EQ(window->size(), QSize(350, 260));
}

// The frame's size before the first show is the client size: the platform reports the frame
// margins only once the window is shown, so positions are checked against the client size.
TEST_F(ToolWidgetTest, AToolWindowOpensCentredOnTheActiveWindowOrOnTheCursor) {
  const QRect area = usableArea();
  // Half of it is 100 x 50, the offset from the cursor to the top left corner used further down.
  const QSize size(200, 100);
  const auto open = [size](const QString& title) {
    // The null key keeps these windows from being merged with each other and from leaving a stored
    // place.
    return toolWindowOf(ToolWidget::popup(new Content(title, size), nullptr, ToolWidgetKey()));
  };
  {
    auto active = makeActiveWindow(nullptr, QSize(500, 400));
    active->move(area.left() + 20, area.top() + 30);
    settle();
    ASSERT_EQ(QApplication::activeWindow(), active.get());
    // Taken before the new window opens, as that one may become the active window itself.
    const QRect a = active->frameGeometry();
    ToolWindow* window = open("Centred");
    EXPECT_EQ(window->activeWindowFrameGeometry(), a);
    EXPECT_EQ(window->size(), size);
    // For an active window of 500 x 400 at (20, 30) without frame margins this gives x = 20 + (500
    // - 200) / 2 = 170 and y = 30 + (400 - 100) / 2 = 180.
    EXPECT_EQ(window->frameGeometry().topLeft(),
              QPoint(a.left() + (a.width() - size.width()) / 2, a.top() + (a.height() - size.height()) / 2));
    delete window;
    settle();
  }
  // With no active window there is nothing to centre on, so the cursor decides.
  QApplication::setActiveWindow(nullptr);
  settle();
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  const QPoint cursor = area.center() + QPoint(-50, 41);
  QCursor::setPos(cursor);
  ToolWindow* window = open("On cursor");
  EXPECT_FALSE(window->activeWindowFrameGeometry().isValid());
  EXPECT_EQ(window->frameGeometry().topLeft(), cursor - QPoint(100, 50));
  delete window;

  // Near a corner of the screen the window is kept inside its available area.
  struct Case {
    QPoint cursor;
    QPoint topLeft;
  };
  // bottomRight() is the last pixel inside a QRect, hence the added 1. In an area of 1920 x 1080
  // at the origin the first window starts at (1720, 980). In the last case the cursor is at (10,
  // 1074); centring gives (-90, 1024), which is moved to (0, 980), corrected on both axes.
  for (const Case& c : {Case{area.bottomRight(), area.bottomRight() + QPoint(1, 1) - QPoint(200, 100)},
                        Case{area.topLeft(), area.topLeft()},
                        Case{QPoint(area.left() + 10, area.bottom() - 5), QPoint(area.left(), area.bottom() + 1 - 100)}}) {
    QCursor::setPos(c.cursor);
    window = open("Corner");
    EXPECT_EQ(window->frameGeometry().topLeft(), c.topLeft) << testing::PrintToString(c.cursor);
    delete window;
  }
  // The cursor is shared by the whole session, so it is not left near a corner for the tests that
  // follow.
  QCursor::setPos(area.center());
}

TEST_F(ToolWidgetTest, TabCyclesThroughTheContentOnly) {
  auto host = makeActiveWindow(nullptr, QSize(800, 560));
  auto* content = new Content;
  ToolWidget* toolWidget = new ToolWidget(content, host.get(), ToolWidgetKey("A", "alice"));
  toolWidget->setInToolWindowIfOnDesktop(true);
  toolWidget->popup();
  ToolWindow* window = toolWindowOf(toolWidget);
  // Fields get the keyboard only in the active window, so without this the focus checks below
  // would fail for the wrong reason.
  QApplication::setActiveWindow(window);
  settle();
  content->second->setFocus();
  ASSERT_TRUE(content->second->hasFocus());
  QTest::keyClick(content->second, Qt::Key_Tab);
  // From the last field Tab wraps round to the first, with no stop at the window or the tool
  // widget in between.
  EXPECT_TRUE(content->first->hasFocus());
  QTest::keyClick(content->first, Qt::Key_Tab);
  EXPECT_TRUE(content->second->hasFocus());
  // Qt reports Shift+Tab as a key of its own, Backtab, with the Shift modifier.
  QTest::keyClick(content->second, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(content->first->hasFocus());
}

TEST_F(ToolWidgetTest, WithoutAHostAToolWidgetAlwaysOpensInAToolWindow) {
  ToolWidget* toolWidget = new ToolWidget(new Content, nullptr, ToolWidgetKey("A", "alice"));
  // The flag asks for docking, but without a host there is nothing to dock on, so a window is used
  // all the same.
  toolWidget->setInToolWindowIfOnDesktop(false);
  toolWidget->popup();
  ToolWindow* window = toolWindowOf(toolWidget);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->hasHeightForWidth());
  EXPECT_EQ(window->layout()->sizeConstraint(), QLayout::SetNoConstraint);
  const Qt::WindowFlags expected = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
  // The full set is compared, so a flag too many fails just like a missing one.
  EXPECT_EQ(window->windowFlags(), expected);

  // The window of a widget is the host of the one-argument form.
  auto host = makeActiveWindow(nullptr, QSize(300, 200));
  auto* inner = new QWidget(host.get());
  ToolWidget fromWidget(inner);
  // The host is the top-level window of the widget passed in, not the widget itself.
  EXPECT_EQ(fromWidget.host(), host.get());
  EXPECT_TRUE(fromWidget.toolWidgetKey().isNull());
  EXPECT_EQ(fromWidget.centralWidget(), nullptr);
}

TEST_F(ToolWidgetTest, ReplacingTheContentDeletesTheOldOneButNotTheToolWidget) {
  QPointer<ToolWidget> toolWidget = new ToolWidget(nullptr, nullptr, ToolWidgetKey());
  QPointer<Content> old = new Content("Old");
  toolWidget->setCentralWidget(old);
  EXPECT_EQ(toolWidget->windowTitle(), "Old");
  // Focus given to the tool widget goes on to the content, and from there through the content's
  // own proxy to its first field.
  EXPECT_EQ(toolWidget->focusProxy(), old.data());
  auto* scroll = new QScrollArea;
  QPointer<QWidget> inner = new QWidget;
  scroll->setWidget(inner);
  scroll->setWindowTitle("Scrolling");
  toolWidget->setCentralWidget(scroll);
  // Checked without settle(): the old content is deleted at once, not through the event loop.
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(toolWidget->windowTitle(), "Scrolling");
  settle();
  // The end of replaced content must not count as the end of the current content, which would take
  // the tool widget down.
  ASSERT_FALSE(toolWidget.isNull());
  EXPECT_EQ(toolWidget->centralWidget(), scroll);
  EXPECT_EQ(toolWidget->layout()->count(), 1);

  // The scroll area goes with its inner widget, and the tool widget with the scroll area.
  QPointer<QScrollArea> guardedScroll = scroll;
  // The scroll area itself is not touched. The tool widget has to watch the widget inside it,
  // since an owner may delete only that one.
  delete inner;
  settle();
  EXPECT_TRUE(guardedScroll.isNull());
  EXPECT_TRUE(toolWidget.isNull());

  // No content: an empty title.
  ToolWidget empty(nullptr, nullptr, ToolWidgetKey());
  // Set first to show that null content clears a title instead of leaving it as it was.
  empty.setWindowTitle("x");
  empty.setCentralWidget(nullptr);
  EXPECT_EQ(empty.windowTitle(), QString());
}

// Runs again at device pixel ratio 2: the bar's bottom edge stays one physical pixel.
TEST(ToolWidgetTitleBarDpiTest, TheBottomEdgeIsOnePhysicalPixel) {
  for (bool dark : {false, true}) {
    auto palette = widgets_test::makePalette(dark);
    auto host = widgets_test::makeHost(palette.get(), QSize(300, 60));
    ToolWidget toolWidget(nullptr, nullptr, ToolWidgetKey("A", "alice"));
    toolWidget.setWindowTitle("Title");
    // Built without a frame, on a host of its own, so that nothing but the bar is in the picture.
    auto* bar = new ToolWidgetTitleBar(&toolWidget, host.get());
    bar->resize(300, bar->sizeHint().height());
    const QImage image = widgets_test::paintedImage(bar);
    const int x = image.width() / 3;
    const QColor base = palette->qpalette().color(QPalette::Base);
    // pixelColor() counts physical pixels. A bar 40 units high gives 80 rows at ratio 2: row 79
    // must be the edge and row 78 already the base. An edge one logical unit thick would cover
    // both.
    EXPECT_TRUE(widgets_test::isNear(image.pixelColor(x, image.height() - 2), base)) << dark;
    EXPECT_FALSE(widgets_test::isNear(image.pixelColor(x, image.height() - 1), base)) << dark;
    if (dark) writeScreenshot(image, QStringLiteral("title-bar-dark"));
  }
}

}  // namespace tool_widget_test
