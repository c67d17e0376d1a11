/*
 * Drives a CarouselWidget through adding, sliding, removing and refusing pages and checks its
 * signals, focus, geometry and painted frames. Slides are advanced by hand: the helpers find the
 * animators among the carousel's children and fire their timers, so a test can stop at a chosen
 * frame. A Recorder puts signals and slide events into one list, which shows their order. The
 * slide events are posted, so they reach that list only when a test delivers posted events. The
 * pages are flat colours, which lets a single pixel tell which page is drawn there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "helpers/WidgetsTestSupport.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/carousel_widget/CarouselWidgetTitleBar.h"
#include "widgets/carousel_widget/impl/CarouselWidgetTransitionAnimator.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace carousel_widget_test {

using carousel_widget_impl::CarouselWidgetTransitionAnimator;

// Returns the running slides in child order; the tests take the last one as the newest. A finished
// slide stays in the list until its deferred deletion has been delivered.
QList<CarouselWidgetTransitionAnimator*> animators(CarouselWidget* carousel) {
  QList<CarouselWidgetTransitionAnimator*> result;
  for (QObject* child : carousel->children()) {
    if (auto* animator = dynamic_cast<CarouselWidgetTransitionAnimator*>(child)) result << animator;
  }
  return result;
}

// Stands in for 10 ms passing.
void tick(CarouselWidgetTransitionAnimator* animator) {
  // Invoking the signal on the same thread runs the connected slots at once, so the tick has taken
  // full effect on return.
  QMetaObject::invokeMethod(animator->tickTimer(), "timeout");
}

// Runs every slide to its end, as 300 ms would.
void finishSlides(CarouselWidget* carousel) {
  // animators() returns a list of its own, so slides that end in the loop cannot disturb the
  // iteration.
  for (CarouselWidgetTransitionAnimator* animator : animators(carousel)) {
    while (animator->tickTimer()->isActive()) tick(animator);
  }
  // Deferred deletions are delivered only when asked for by type like this, and animators() would
  // go on listing ended slides without it. Other posted events stay queued, so the slide events
  // still wait for the test to deliver them.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds a page without a parent, for the carousel to adopt. The text doubles as the object name,
// which is how Recorder names pages in its log.
QWidget* makePage(const QString& text, const QColor& colour) {
  auto* page = new QWidget;
  // A child widget does not paint its Window colour unless this is set, and the pixel checks need
  // the whole page filled.
  page->setAutoFillBackground(true);
  QPalette palette = page->palette();
  palette.setColor(QPalette::Window, colour);
  page->setPalette(palette);
  auto* layout = new QVBoxLayout(page);
  auto* label = new QLabel(text, page);
  // The text sits in the middle, so probes near the edges meet plain colour.
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPointSize(20);
  label->setFont(font);
  layout->addWidget(label);
  page->setObjectName(text);
  return page;
}

// Records the carousel's signals and posted slide events in one sequence.
class Recorder : public QObject {
 public:
  explicit Recorder(CarouselWidget* carousel) {
    connect(carousel, &CarouselWidget::currentChanged, this, [this](int i) { m_log << QString("current %1").arg(i); });
    connect(carousel, &CarouselWidget::widgetInserted, this, [this](int i) { m_log << QString("inserted %1").arg(i); });
    connect(carousel, &CarouselWidget::widgetRemoved, this, [this](int i) { m_log << QString("removed %1").arg(i); });
    // The answer goes back through the pointer, so this works only as a direct connection: the
    // carousel reads the bool when the emit returns.
    connect(carousel, &CarouselWidget::leaveCurrentEvent, this, [this](bool* allow) {
      m_log << "leave?";
      *allow = m_allowLeaving;
    });
    // Slide events arrive as events on the carousel and not as signals, so a filter is needed to
    // see them. They are logged on delivery, which can be well after the signals of the same page
    // change.
    carousel->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // A slide may have no page to leave, as with the first page added; it is then logged as
    // "none>A".
    auto name = [](QWidget* page) { return page ? page->objectName() : QString("none"); };
    if (event->type() == CarouselWidgetAnimationStartedEvent::EventType) {
      auto* started = static_cast<CarouselWidgetAnimationStartedEvent*>(event);
      m_log << "started " + name(started->pageLeft()) + ">" + name(started->pageEntered());
    } else if (event->type() == CarouselWidgetAnimationFinishedEvent::EventType) {
      auto* finished = static_cast<CarouselWidgetAnimationFinishedEvent*>(event);
      m_log << "finished " + name(finished->pageLeft()) + ">" + name(finished->pageEntered());
    }
    // The event is only observed; returning true would keep it from the carousel.
    return false;
  }

  // Empties the log as it reads it, so each check sees just what happened since the one before.
  QStringList take() { return std::exchange(m_log, {}); }
  void setAllowLeaving(bool allow) { m_allowLeaving = allow; }

 private:
  QStringList m_log;
  bool m_allowLeaving = true;
};

class CarouselWidgetTest : public testing::Test {
 protected:
  // The host is shown before any page is added, because a carousel off the screen changes pages
  // without a slide and most tests here need one.
  CarouselWidgetTest() {
    m_carousel = new CarouselWidget(m_host.get());
    m_carousel->setGeometry(0, 0, 400, 300);
    m_host->show();
  }

  // Ends with A current, B and C hidden and no slide running. The events of A's first slide are
  // still queued, so a Recorder installed later would log them if the test delivered posted
  // events.
  void addPages() {
    m_a = makePage("A", QColor(0xe0, 0x60, 0x60));
    m_b = makePage("B", QColor(0x60, 0xc0, 0x60));
    m_c = makePage("C", QColor(0x60, 0x80, 0xe0));
    for (QWidget* page : {m_a, m_b, m_c}) m_carousel->addWidget(page);
    finishSlides(m_carousel);
  }

  // Sends the event straight to the carousel, so the result does not depend on which widget has
  // the focus.
  void sendKeyRelease(int key, bool autoRepeat = false) {
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(m_carousel, &event);
  }

  std::unique_ptr<QWidget> m_host = widgets_test::makeHost(nullptr, QSize(400, 300));
  // Owned by m_host, whose initializer runs before the constructor body that creates the carousel.
  CarouselWidget* m_carousel;
  QWidget* m_a = nullptr;
  QWidget* m_b = nullptr;
  QWidget* m_c = nullptr;
};

TEST_F(CarouselWidgetTest, TheFirstPageSlidesInAndBecomesCurrent) {
  Recorder recorder(m_carousel);
  QWidget* a = makePage("A", Qt::red);
  m_carousel->addWidget(a);
  // The page becomes current before its insertion is announced, so a listener to currentChanged
  // sees index 0 first.
  EXPECT_EQ(recorder.take(), (QStringList{"current 0", "inserted 0"}));
  EXPECT_EQ(m_carousel->currentWidget(), a);
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(a->geometry(), QRect(0, 0, 400, 300));
  ASSERT_EQ(animators(m_carousel).size(), 1);
  CarouselWidgetTransitionAnimator* animator = animators(m_carousel).first();
  EXPECT_TRUE(animator->isForward());
  // The count starts at 1, not 0, so a slide has 29 steps left to reach 30.
  EXPECT_EQ(animator->tickCount(), 1);
  EXPECT_EQ(animator->geometry(), m_carousel->widgetGeometry());

  QWidget* b = makePage("B", Qt::green);
  m_carousel->addWidget(b);
  // Later pages are adopted but stay hidden, and the current page does not change.
  EXPECT_EQ(recorder.take(), QStringList{"inserted 1"});
  EXPECT_EQ(m_carousel->currentIndex(), 0);
  EXPECT_FALSE(b->isVisible());
  EXPECT_EQ(b->parentWidget(), m_carousel);

  // The started event was posted by addWidget, which is why neither log above holds it.
  QApplication::sendPostedEvents(m_carousel);
  EXPECT_EQ(recorder.take(), QStringList{"started none>A"});
  finishSlides(m_carousel);
  QApplication::sendPostedEvents(m_carousel);
  EXPECT_EQ(recorder.take(), QStringList{"finished none>A"});
  EXPECT_TRUE(animators(m_carousel).isEmpty());
}

TEST_F(CarouselWidgetTest, SlidesGoBothWaysAndStopAtTheEnds) {
  addPages();
  Recorder recorder(m_carousel);
  // With no page before the first, the carousel does not even ask whether it may leave.
  m_carousel->slideBackward();
  EXPECT_TRUE(recorder.take().isEmpty());
  // The second slide starts while the first is still running. B, passed on the way, is hidden at
  // once although its own slide has not ended.
  m_carousel->slideForward();
  m_carousel->slideForward();
  EXPECT_EQ(recorder.take(), (QStringList{"leave?", "current 1", "leave?", "current 2"}));
  EXPECT_EQ(m_carousel->currentWidget(), m_c);
  EXPECT_TRUE(m_c->isVisible());
  EXPECT_FALSE(m_b->isVisible());
  EXPECT_EQ(animators(m_carousel).size(), 2);  // slides that overlap each cover the page area
  m_carousel->slideForward();
  EXPECT_TRUE(recorder.take().isEmpty());
  m_carousel->slideBackward();
  EXPECT_EQ(recorder.take(), (QStringList{"leave?", "current 1"}));
  EXPECT_FALSE(animators(m_carousel).last()->isForward());
  EXPECT_EQ(m_carousel->previousWidget(), m_a);
  EXPECT_EQ(m_carousel->nextWidget(), m_c);
}

TEST_F(CarouselWidgetTest, AListenerCanRefuseToLeaveThePage) {
  addPages();
  Recorder recorder(m_carousel);
  recorder.setAllowLeaving(false);
  m_carousel->slideForward();
  // The keys go through the same question as the slide calls, hence two entries in the log.
  sendKeyRelease(Qt::Key_Forward);
  EXPECT_EQ(recorder.take(), (QStringList{"leave?", "leave?"}));
  EXPECT_EQ(m_carousel->currentWidget(), m_a);
  // Code that sets the page itself is not asked.
  m_carousel->setCurrentWidget(m_c);
  EXPECT_EQ(recorder.take(), QStringList{"current 2"});
  m_carousel->slideBackward();
  sendKeyRelease(Qt::Key_Back);
  EXPECT_EQ(m_carousel->currentWidget(), m_c);
}

TEST_F(CarouselWidgetTest, BackAndForwardKeysSlideOncePerRelease) {
  addPages();
  Recorder recorder(m_carousel);
  // Two auto-repeated releases followed by a real one move a single page, from A to B, so a held
  // key does not race through the carousel.
  sendKeyRelease(Qt::Key_Forward, true);
  sendKeyRelease(Qt::Key_Forward, true);
  sendKeyRelease(Qt::Key_Forward);
  EXPECT_EQ(m_carousel->currentWidget(), m_b);
  sendKeyRelease(Qt::Key_Forward);
  EXPECT_EQ(m_carousel->currentWidget(), m_c);
  EXPECT_EQ(recorder.take(), (QStringList{"leave?", "current 1", "leave?", "current 2"}));

  // No page further on: the key goes on to the parent.
  QKeyEvent event(QEvent::KeyRelease, Qt::Key_Forward, Qt::NoModifier);
  // The event is kept in a local so that its accepted flag can be read after delivery; an ignored
  // key event travels on to the parents.
  QApplication::sendEvent(m_carousel, &event);
  EXPECT_FALSE(event.isAccepted());
  EXPECT_TRUE(recorder.take().isEmpty());

  sendKeyRelease(Qt::Key_Back);
  sendKeyRelease(Qt::Key_Back);
  EXPECT_EQ(m_carousel->currentWidget(), m_a);
}

// Removal keeps the index number, not the page, and lowers it only when it would run past the end.
// With B current at 1, removing A leaves B, C and index 1, so C shows and no change is signalled.
// With C current at 2, removing A leaves no index 2, so the index drops to 1, which is C again,
// and that change is signalled.
TEST_F(CarouselWidgetTest, RemovingPagesKeepsThePlainIndex) {
  struct Case {
    const char* name;
    int current;
    int removed;
    const char* expectedCurrent;
    QStringList expectedLog;
  };
  const Case cases[] = {
      {"before the current", 1, 0, "C", {"removed 0"}},
      {"before the last current", 2, 0, "C", {"current 1", "removed 0"}},
      {"the current", 1, 1, "C", {"removed 1"}},
      {"the last and current", 2, 2, "B", {"current 1", "removed 2"}},
      {"after the current", 0, 2, "A", {"removed 2"}},
  };
  for (const Case& c : cases) {
    addPages();
    m_carousel->setCurrentWidget(m_carousel->widgetAt(c.current));
    QWidget* removed = m_carousel->widgetAt(c.removed);
    // Created once the starting page is set, so the log holds the removal alone. It goes at the
    // end of each round and takes its connections with it.
    Recorder recorder(m_carousel);
    m_carousel->removeWidget(removed);
    EXPECT_EQ(recorder.take(), c.expectedLog) << c.name;
    EXPECT_EQ(m_carousel->currentWidget()->objectName(), c.expectedCurrent) << c.name;
    EXPECT_TRUE(m_carousel->currentWidget()->isVisible()) << c.name;
    EXPECT_FALSE(removed->isVisible()) << c.name;
    // Removing a page hides it but does not give it back: it remains a child of the carousel,
    // which still owns it.
    EXPECT_EQ(removed->parentWidget(), m_carousel) << c.name;
    // Works on a copy of the list, since each removal changes the carousel's own.
    for (QWidget* page : QList<QWidget*>(m_carousel->widgets())) m_carousel->removeWidget(page);
    // Removed pages are still children, so they are deleted by hand before the next round builds
    // its three.
    for (QWidget* page : {m_a, m_b, m_c}) delete page;
  }
}

TEST_F(CarouselWidgetTest, RemovingTheOnlyPageLeavesNoCurrentPage) {
  QWidget* a = makePage("A", Qt::red);
  m_carousel->addWidget(a);
  Recorder recorder(m_carousel);
  m_carousel->removeWidget(a);
  // The index becomes -1 before the removal is announced, so a listener to widgetRemoved already
  // finds no current page.
  EXPECT_EQ(recorder.take(), (QStringList{"current -1", "removed 0"}));
  EXPECT_EQ(m_carousel->currentWidget(), nullptr);
  EXPECT_EQ(m_carousel->nextWidget(), nullptr);
  // Removing a page the carousel no longer holds does nothing and signals nothing.
  m_carousel->removeWidget(a);
  EXPECT_TRUE(recorder.take().isEmpty());
}

TEST_F(CarouselWidgetTest, APageDestroyedElsewhereIsRemoved) {
  addPages();
  m_carousel->setCurrentWidget(m_b);
  Recorder recorder(m_carousel);
  // Same rule as for removeWidget: index 1 stays and now means C, so only the removal is
  // signalled. m_b dangles from here on and must not be used.
  delete m_b;
  EXPECT_EQ(recorder.take(), QStringList{"removed 1"});
  EXPECT_EQ(m_carousel->widgets(), (QList<QWidget*>{m_a, m_c}));
  EXPECT_EQ(m_carousel->currentWidget(), m_c);
  EXPECT_TRUE(m_c->isVisible());
}

TEST_F(CarouselWidgetTest, WrongCallsAreRefusedWithALogLine) {
  addPages();
  QWidget foreign;
  LogCapture log;
  Recorder recorder(m_carousel);
  m_carousel->addWidget(m_b);
  m_carousel->setCurrentWidget(nullptr);
  m_carousel->setCurrentWidget(&foreign);
  EXPECT_EQ(log.messages(QtCriticalMsg),
            (QStringList{"Already contains this widget.", "Cannot set nullptr as a current widget",
                         "The new current widget must already be contained in this CarouselWidget."}));
  // A refused call logs a critical message but leaves pages, index and signals untouched.
  EXPECT_TRUE(recorder.take().isEmpty());
  EXPECT_EQ(m_carousel->count(), 3);
  // Choosing the page that is already current starts no slide; addPages has ended the earlier one,
  // so the list would show a new one.
  m_carousel->setCurrentWidget(m_a);
  EXPECT_TRUE(animators(m_carousel).isEmpty());
}

TEST_F(CarouselWidgetTest, TheCurrentPageGetsTheFocus) {
  addPages();
  auto* field = new QLabel(m_b);
  field->setFocusPolicy(Qt::StrongFocus);
  // Focus given to the page lands on the field, so finding it there shows that the page was given
  // the focus.
  m_b->setFocusProxy(field);
  // QApplication reports a focus widget only within the active window.
  QApplication::setActiveWindow(m_host.get());
  m_carousel->slideForward();
  EXPECT_NE(QApplication::focusWidget(), field);
  QApplication::processEvents();  // the focus is handed over queued
  EXPECT_EQ(QApplication::focusWidget(), field);
}

// A carousel the user does not see (in the hidden page of a stack or a tab widget, as a room of
// another profile tab is) changes its page without taking the keyboard from the page shown;
// shown again, it takes it as usual.
TEST(CarouselWidgetFocusTest, AHiddenCarouselChangesPagesWithoutTakingTheFocus) {
  enum Change { SetCurrent, SlideBack, CurrentPageDeleted, CurrentPageRemoved };
  struct Case {
    const char* what;
    bool inTabWidget;
    Change change;
  };
  const Case cases[] = {
      {"stack, set current", false, SetCurrent},
      {"stack, slide back", false, SlideBack},
      {"stack, page deleted", false, CurrentPageDeleted},
      {"tabs, set current", true, SetCurrent},
      {"tabs, page deleted", true, CurrentPageDeleted},
      {"tabs, page removed", true, CurrentPageRemoved},
  };
  for (const Case& c : cases) {
    auto window = widgets_test::makeHost(nullptr, QSize(400, 300));
    auto* box = new QVBoxLayout(window.get());
    auto* shownPage = new QWidget;
    auto* shownField = new QLineEdit(shownPage);
    auto* hiddenPage = new QWidget;
    auto* carousel = new CarouselWidget(hiddenPage);
    carousel->setGeometry(0, 0, 300, 200);
    QLineEdit* fields[2];
    for (QLineEdit*& field : fields) {
      auto* page = new QWidget;
      field = new QLineEdit(page);
      page->setFocusProxy(field);
      carousel->addWidget(page);
    }
    // Starts on the second of two pages, so every kind of change, deletion and removal included,
    // ends on page 0 and one expectation serves all the cases.
    carousel->setCurrentWidget(fields[1]->parentWidget());
    QTabWidget* tabs = nullptr;
    QStackedWidget* stack = nullptr;
    if (c.inTabWidget) {
      tabs = new QTabWidget;
      tabs->addTab(shownPage, QStringLiteral("alice"));
      tabs->addTab(hiddenPage, QStringLiteral("bob"));
      box->addWidget(tabs);
    } else {
      stack = new QStackedWidget;
      stack->addWidget(shownPage);
      stack->addWidget(hiddenPage);
      box->addWidget(stack);
    }
    window->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    shownField->setFocus();
    // Both conditions must hold before the change; otherwise the test could pass without a hidden
    // carousel or without a focus to take.
    ASSERT_EQ(QApplication::focusWidget(), shownField) << c.what;
    ASSERT_FALSE(carousel->isVisible()) << c.what;

    switch (c.change) {
      case SetCurrent:
        carousel->setCurrentWidget(fields[0]->parentWidget());
        break;
      case SlideBack:
        carousel->slideBackward();
        break;
      case CurrentPageDeleted:
        delete carousel->currentWidget();
        break;
      case CurrentPageRemoved:
        carousel->removeWidget(carousel->currentWidget());
        break;
    }
    // The focus is handed over through the event queue, so a wrongly taken focus would show only
    // after the queue has run.
    QApplication::processEvents();
    EXPECT_EQ(carousel->currentWidget(), fields[0]->parentWidget()) << c.what;
    EXPECT_EQ(QApplication::focusWidget(), shownField) << c.what;

    // Once shown, the carousel's page takes the keyboard handed to the carousel.
    if (tabs) tabs->setCurrentWidget(hiddenPage);
    if (stack) stack->setCurrentWidget(hiddenPage);
    carousel->setFocus();
    // Only fields[0] is used after the switch, since in the deleting cases fields[1] has gone with
    // its page.
    EXPECT_EQ(QApplication::focusWidget(), fields[0]) << c.what;
  }
}

TEST_F(CarouselWidgetTest, TheSlideEasesAcrossThePageArea) {
  struct Case {
    int tick;
    int offset;
  };
  // The ease is slowest at both ends: tick 1 has not moved yet and tick 29 is one pixel short.
  // Tick 15 gives 199 of 400, not 200, so code that needs the exact edge should call offsetAt and
  // not halve the width.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{15, 199}, Case{29, 399}, Case{30, 400}}) {
    EXPECT_EQ(CarouselWidgetTransitionAnimator::offsetAt(c.tick, 400), c.offset) << c.tick;
  }
  int previous = 0;
  for (int tick = 1; tick <= 30; ++tick) {
    const int offset = CarouselWidgetTransitionAnimator::offsetAt(tick, 400);
    // The offset may repeat between ticks but must not fall, or the pages would jerk backwards.
    EXPECT_GE(offset, previous);
    previous = offset;
  }
}

TEST_F(CarouselWidgetTest, BothPagesShowWhileSliding) {
  auto* titleBar = new CarouselWidgetTitleBar(m_carousel);
  m_carousel->setTitleBar(titleBar);
  m_carousel->setWindowTitle("Carousel");
  addPages();
  const int top = titleBar->height();
  ASSERT_GT(top, 0);
  // The title bar takes its height from the top, and the pages and their slides get what is left
  // below it.
  EXPECT_EQ(m_carousel->widgetGeometry(), QRect(0, top, 400, 300 - top));
  writeScreenshot(m_carousel, "page-a");

  // The order matters: the forward pass leaves B current, which gives the backward pass a page to
  // return from.
  for (bool forward : {true, false}) {
    if (forward) {
      m_carousel->slideForward();
    } else {
      m_carousel->slideBackward();
    }
    CarouselWidgetTransitionAnimator* animator = animators(m_carousel).last();
    EXPECT_EQ(animator->geometry(), m_carousel->widgetGeometry());
    // The slide begins at count 1, so 14 ticks bring it to 15, half of its 30.
    for (int i = 1; i < 15; ++i) tick(animator);
    EXPECT_EQ(animator->tickCount(), 15);
    const QImage picture = m_carousel->grab().toImage();
    writeScreenshot(picture, forward ? "sliding-forward-a-to-b" : "sliding-back-b-to-a");
    const QColor left = widgets_test::pixelAt(picture, QPoint(20, top + 10));
    const QColor right = widgets_test::pixelAt(picture, QPoint(380, top + 10));
    // Half-way A is on the left and B on the right either way: forward A leaves to the left while
    // B comes in from the right; back B leaves to the right while A comes in from the left.
    EXPECT_EQ(left, QColor(0xe0, 0x60, 0x60));
    EXPECT_EQ(right, QColor(0x60, 0xc0, 0x60));
    finishSlides(m_carousel);
  }
  writeScreenshot(m_carousel, "page-a-again");
}

// Every frame of a slide shows each page at the slide's offset: the page entering appears on the
// first frame that reaches into the area, also when there is no page to leave (the background
// stands in for it).
TEST_F(CarouselWidgetTest, EveryFrameShowsThePagesAtTheSlidesOffset) {
  const QColor red(0xe0, 0x60, 0x60);
  const QColor green(0x60, 0xc0, 0x60);
  // The first slide has no page to leave, so the carousel's own background is expected where that
  // page would be.
  const QColor background = m_carousel->palette().color(QPalette::Window);
  struct Case {
    const char* what;
    std::function<void()> slide;
    QColor leaving;
    QColor entering;
    bool forward;
  };
  const Case cases[] = {
      {"the first page", [this] { m_carousel->addWidget(makePage("A", QColor(0xe0, 0x60, 0x60))); }, background, red,
       true},
      {"forward", [this] { m_carousel->slideForward(); }, red, green, true},
      {"back", [this] { m_carousel->slideBackward(); }, green, red, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Adds B between the first case and the second, so that the forward slide has somewhere to go.
    // By the third case there are two pages and this is skipped.
    if (m_carousel->count() == 1) {
      finishSlides(m_carousel);
      m_carousel->addWidget(makePage("B", QColor(0x60, 0xc0, 0x60)));
    }
    c.slide();
    ASSERT_EQ(animators(m_carousel).size(), 1);
    CarouselWidgetTransitionAnimator* animator = animators(m_carousel).first();
    const int w = m_carousel->widgetGeometry().width();
    // Stops short of TickCount, because the tick that reaches it ends the slide and no frame is
    // left to compare.
    for (int frame = 1; frame < CarouselWidgetTransitionAnimator::TickCount; ++frame) {
      ASSERT_EQ(animator->tickCount(), frame);
      const int f = CarouselWidgetTransitionAnimator::offsetAt(frame, w);
      // Forward the leaving page ends and the entering one starts at w - f; back they meet at f.
      const int edge = c.forward ? w - f : f;
      // In a 400 px area frame 15 has f = 199. Forward the edge is 201, so pixel 200 shows the
      // page leaving and 201 the one entering; back the edge is 199, with the entering page up to
      // pixel 198.
      const QImage picture = m_carousel->grab().toImage();
      const QColor leftOfEdge = c.forward ? c.leaving : c.entering;
      const QColor rightOfEdge = c.forward ? c.entering : c.leaving;
      // The edge can lie on the border of the area: at frame 1 f is 0, so going back there is no
      // pixel to its left and going forward none to its right.
      if (edge > 0) {
        EXPECT_EQ(widgets_test::pixelAt(picture, QPoint(edge - 1, 10)), leftOfEdge) << frame;
      }
      if (edge < w) {
        EXPECT_EQ(widgets_test::pixelAt(picture, QPoint(edge, 10)), rightOfEdge) << frame;
      }
      tick(animator);
    }
    finishSlides(m_carousel);
  }
}

// Counts the paints a widget receives, on screen or into a picture.
class PaintCounter : public QObject {
 public:
  // The watched widget becomes the parent and would delete the counter with itself. A counter on
  // the stack must therefore go out of scope before that widget is deleted.
  explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  int paints() const { return m_paints; }
  void reset() { m_paints = 0; }

 protected:
  // Counts the event before the widget handles it, then lets it through so that the widget still
  // paints.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++m_paints;
    return false;
  }

 private:
  int m_paints = 0;
};

// A carousel off the screen (a room's while the room is being built, before its first layout)
// changes pages without a slide: the slide would play in the small corner the carousel has before
// it is laid out, over the page, once the carousel shows. On the screen it slides again.
TEST_F(CarouselWidgetTest, ACarouselOffTheScreenChangesPagesWithoutASlide) {
  const QColor red(0xe0, 0x60, 0x60);
  auto host = widgets_test::makeHost(nullptr, QSize(400, 300));
  // The host is not shown yet, so every page change up to show() happens off the screen.
  auto* carousel = new CarouselWidget(host.get());
  Recorder recorder(carousel);
  QWidget* a = makePage("A", red);
  QWidget* b = makePage("B", QColor(0x60, 0xc0, 0x60));
  carousel->addWidget(a);
  carousel->addWidget(b);
  carousel->setCurrentWidget(b);
  carousel->setCurrentWidget(a);
  EXPECT_TRUE(animators(carousel).isEmpty());

  carousel->setGeometry(0, 0, 400, 300);
  host->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  // Delivers whatever is still queued, so a slide started late would appear in the log below.
  QApplication::sendPostedEvents();
  QApplication::processEvents();
  EXPECT_EQ(recorder.take(), (QStringList{"current 0", "inserted 0", "inserted 1", "current 1", "current 0"}));
  EXPECT_TRUE(animators(carousel).isEmpty());
  EXPECT_EQ(carousel->currentWidget(), a);
  EXPECT_TRUE(a->isVisible());
  EXPECT_FALSE(b->isVisible());
  const QImage shown = host->grab().toImage();
  // A child widget starts out at 100 x 30 in Qt. The first two points lie inside that corner,
  // where a leftover slide would play, and the third lies far outside it.
  for (const QPoint& point : {QPoint(5, 5), QPoint(95, 25), QPoint(395, 295)})
    EXPECT_EQ(widgets_test::pixelAt(shown, point), red) << point.x() << "," << point.y();

  carousel->setCurrentWidget(b);
  ASSERT_EQ(animators(carousel).size(), 1);
  EXPECT_EQ(animators(carousel).first()->geometry(), carousel->widgetGeometry());
  finishSlides(carousel);
  QApplication::sendPostedEvents(carousel);
  EXPECT_EQ(recorder.take(), (QStringList{"current 1", "started A>B", "finished A>B"}));
}

// The ease leaves the pages in place over its first and last ticks: a tick paints a frame only
// when the pages have moved since the last one.
TEST_F(CarouselWidgetTest, ATickPaintsAFrameOnlyWhenThePagesMoved) {
  // A window that is not exposed gets no paints, and the counts below would mean nothing.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
  m_carousel->addWidget(makePage("A", QColor(0xe0, 0x60, 0x60)));
  ASSERT_EQ(animators(m_carousel).size(), 1);
  CarouselWidgetTransitionAnimator* animator = animators(m_carousel).first();
  PaintCounter paints(animator);
  const int w = m_carousel->widgetGeometry().width();
  int moved = 0;
  int still = 0;
  // The animator can still be read after its last tick because its deletion is deferred.
  // finishSlides is not called here, since it would delete the animator while the counter on the
  // stack is its child.
  while (animator->tickTimer()->isActive()) {
    const int tickBefore = animator->tickCount();
    const int offsetBefore = CarouselWidgetTransitionAnimator::offsetAt(tickBefore, w);
    paints.reset();
    tick(animator);
    // A tick that leaves the count alone is expected to paint nothing, and so is one whose new
    // offset equals the old, such as 0 at both tick 0 and tick 1 in a 400 px area.
    const bool movedNow =
        animator->tickCount() != tickBefore &&
        CarouselWidgetTransitionAnimator::offsetAt(animator->tickCount(), w) != offsetBefore;
    // Checked straight after the tick with no event loop in between, so the frame has to be
    // painted within the tick itself.
    EXPECT_EQ(paints.paints(), movedNow ? 1 : 0) << animator->tickCount();
    ++(movedNow ? moved : still);
  }
  // Guards against an empty result: the slide must contain many moving ticks and some still ones,
  // or the loop has not tested both outcomes.
  EXPECT_GT(moved, 20);
  EXPECT_GT(still, 2);
}

TEST_F(CarouselWidgetTest, TheTitleBarOffersOnlyTheWaysThatExist) {
  auto* titleBar = new CarouselWidgetTitleBar(m_carousel);
  m_carousel->setTitleBar(titleBar);
  addPages();
  m_carousel->setWindowTitle("Options");
  EXPECT_EQ(titleBar->titleLabel()->text(), "Options");
  EXPECT_EQ(titleBar->geometry(), QRect(0, 0, 400, titleBar->height()));
  // isHidden reads the button's own state, so the answer does not depend on whether its parents
  // are on the screen.
  EXPECT_TRUE(titleBar->backButton()->isHidden());
  EXPECT_FALSE(titleBar->forwardButton()->isHidden());

  QTest::mouseClick(titleBar->forwardButton(), Qt::LeftButton);
  EXPECT_EQ(m_carousel->currentWidget(), m_b);
  EXPECT_FALSE(titleBar->backButton()->isHidden());
  QTest::mouseClick(titleBar->forwardButton(), Qt::LeftButton);
  EXPECT_EQ(m_carousel->currentWidget(), m_c);
  EXPECT_TRUE(titleBar->forwardButton()->isHidden());
  QTest::mouseClick(titleBar->backButton(), Qt::LeftButton);
  EXPECT_EQ(m_carousel->currentWidget(), m_b);

  // Switching the button off outranks the position: back on A, with two pages ahead, it stays
  // hidden.
  titleBar->setSlideForwardButtonVisible(false);
  EXPECT_TRUE(titleBar->forwardButton()->isHidden());
  m_carousel->setCurrentWidget(m_a);
  EXPECT_TRUE(titleBar->forwardButton()->isHidden());

  // Closing hides the carousel; the title bar and the pages remain usable, as the steps below
  // show.
  QTest::mouseClick(titleBar->closeButton(), Qt::LeftButton);
  EXPECT_FALSE(m_carousel->isVisible());

  // A title bar deleted elsewhere simply goes; a new one replaces and deletes the old.
  QPointer<CarouselWidgetTitleBar> replaced = titleBar;
  m_carousel->setTitleBar(new CarouselWidgetTitleBar(m_carousel));
  EXPECT_TRUE(replaced.isNull());
  // The carousel notices the deletion by itself: it forgets the bar and the page area moves back
  // up to the top.
  delete m_carousel->titleBar();
  EXPECT_EQ(m_carousel->titleBar(), nullptr);
  EXPECT_EQ(m_carousel->widgetGeometry().top(), 0);
}

TEST_F(CarouselWidgetTest, TheMinimumSizeCoversEveryPageAndTheTitleBar) {
  addPages();
  m_a->setMinimumSize(120, 40);
  m_b->setMinimumSize(80, 90);
  auto* titleBar = new CarouselWidgetTitleBar(m_carousel);
  m_carousel->setTitleBar(titleBar);
  // Width and height are each the largest among the pages and may come from different ones. The
  // title bar adds to the height only.
  const QSize pagesMinimum = m_a->minimumSizeHint().expandedTo(m_b->minimumSizeHint()).expandedTo(m_c->minimumSizeHint());
  EXPECT_EQ(m_carousel->minimumSizeHint(), QSize(pagesMinimum.width(), pagesMinimum.height() + titleBar->height()));
}

}  // namespace carousel_widget_test
