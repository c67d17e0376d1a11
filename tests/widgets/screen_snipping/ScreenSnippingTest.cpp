// Snips under the offscreen platform, whose grab of window 0 composes the top-level windows that
// are on screen: a full-screen window with a known pattern stands for the desktop, and the
// client's window lies over part of it in a colour the pattern never has.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "overlay_widget/InWindowTestSupport.h"
#include "core/internationalization/Tr.h"
#include "platform/permissions/LinuxPermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/permissions/VirtualPermissionsBackend.h"
#include "support/Screenshot.h"
#include "support/SessionEnvironment.h"
#include "widgets/overlay_widget/OverlayWidget.h"
#include "widgets/screen_snipping/AppPresentationOptionsHandler.h"
#include "widgets/screen_snipping/ScreenSnippingDisabledMessageBox.h"
#include "widgets/screen_snipping/ScreenSnippingHelper.h"
#include "widgets/screen_snipping/ScreenSnippingTool.h"
#include "widgets/screen_snipping/ScreenSnippingWidget.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace screen_snipping_test {

// Upper limit in milliseconds for one wait. The waits return as soon as their condition holds, so
// a large value costs time only when something fails.
constexpr int kWaitMs = 5000;
const QColor kClientColor(255, 0, 255);

// Every logical pixel of the screen has its own colour; none is the client's magenta.
QColor patternAt(int x, int y) {
  // Red and green hold the low bytes of x and y, and blue holds the higher bits: (300, 200) gives
  // red 44, green 200 and blue 64 + 8 = 72. The colours stay distinct and in range while x is
  // below 6144 and y below 2048. Blue reaches the client's 255 only from x 5888 on.
  return QColor(x & 0xff, y & 0xff, 0x40 + ((x >> 8) << 3) + ((y >> 8) & 7));
}

QImage patternImage(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) image.setPixelColor(x, y, patternAt(x, y));
  }
  return image;
}

// Stands for the desktop. The pattern is built once at the logical size of the screen; at device
// pixel ratio 2 drawing it into rect() turns one image pixel into a block of 2 by 2, so a picture
// scaled back to logical size can be compared with patternAt().
class PatternWindow : public QWidget {
 public:
  explicit PatternWindow(const QRect& screenRect) : QWidget(nullptr, Qt::FramelessWindowHint) {
    m_pattern = patternImage(screenRect.size());
    setGeometry(screenRect);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(rect(), m_pattern);
  }

 private:
  QImage m_pattern;
};

// The message box has no meta-object of its own to find it by.
ScreenSnippingDisabledMessageBox* disabledMessageIn(const QWidget* window) {
  // findChildren() searches the whole subtree, which matters because the box sits inside a tool
  // widget and not directly in the window. The first match is returned, so a test has to remove
  // one message before it looks for the next.
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (auto* message = dynamic_cast<ScreenSnippingDisabledMessageBox*>(widget)) return message;
  }
  return nullptr;
}

QList<ScreenSnippingWidget*> openOverlays() {
  // An overlay closed through deleteLater() would otherwise still be listed among the top-level
  // widgets. Naming the event type explicitly makes Qt carry out these deletions at once, without
  // a return to the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QList<ScreenSnippingWidget*> overlays;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Hidden overlays are left out, so a test that hides one sees it again here only after it has
    // been shown anew.
    if (auto* overlay = dynamic_cast<ScreenSnippingWidget*>(widget); overlay && overlay->isVisible()) {
      overlays.append(overlay);
    }
  }
  return overlays;
}

// Plays a pending timer's timeout as the time passing would, once.
void fireIfPending(QTimer* timer) {
  if (!timer->isActive()) return;  // the event loop was slower than the timer: it fired already
  // Stopping comes first, so that the real timeout cannot follow and run the connected code a
  // second time. timeout is a private signal that other classes cannot emit, hence the call by
  // name through the meta-object.
  timer->stop();
  ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
}

// Sets up the desktop, a client window over it and a permission backend that the tests control. A
// typical test calls startSnip(), takes the overlay from openOverlays(), acts on it with the
// mouse, then calls waitForDeletion() and expectWindowComesBack(). Spies on the helper have to be
// made before the action that ends the snip, or they miss its signal.
class ScreenSnippingFixture : public ::testing::Test {
 protected:
  std::shared_ptr<VirtualPermissionsBackend> permissions = std::make_shared<VirtualPermissionsBackend>();
  QScreen* screen = QGuiApplication::primaryScreen();
  std::unique_ptr<PatternWindow> desktop;
  std::unique_ptr<QWidget> client;
  QWidget* clientButton = nullptr;
  // Parent of the helpers. Being declared last it is destroyed first, so helpers that a test
  // leaves behind go before the windows they refer to.
  QObject owner;

  void SetUp() override {
    // Access is granted by default, so the tests about refusal have to withdraw it themselves.
    permissions->setScreenCaptureAccess(true);
    PlatformPermissions::setBackend(permissions);
    AppPresentationOptionsHandler::clearRecordedCalls();
    desktop = std::make_unique<PatternWindow>(screen->geometry());
    // Shown and exposed before the client window is made, so that the client comes to lie above
    // it.
    desktop->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop.get()));
    client = makeClientWindow(QRect(120, 100, 300, 200));
    clientButton = client->findChild<QWidget*>();
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT may leave its overlay open. It is closed and deleted
    // here so that the next test does not find it among the top-level widgets.
    for (ScreenSnippingWidget* overlay : openOverlays()) overlay->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PlatformPermissions::setBackend(nullptr);
  }

  static std::unique_ptr<QWidget> makeClientWindow(const QRect& geometry) {
    auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kClientColor);
    window->setPalette(palette);
    auto* button = new QWidget(window.get());
    button->setGeometry(10, 10, 40, 20);
    window->setGeometry(geometry);
    window->show();
    // EXPECT and not ASSERT, since a failing ASSERT returns without a value and so compiles only
    // in functions that return void.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }

  // A helper for the widget, past the pause that lets its window leave the screen.
  ScreenSnippingHelper* startSnip(QWidget* widget) {
    // The constructor already asks for the permission and hides the window, so the visibility can
    // be checked on the next lines without running the event loop.
    auto* helper = new ScreenSnippingHelper(widget, &owner);
    QWidget* window = widget->window();
    EXPECT_FALSE(window->isVisible());
    QTimer* startTimer = helper->findChild<QTimer*>(QStringLiteral("screenSnippingStartTimer"));
    if (!startTimer) {
      ADD_FAILURE() << "no pause before the grab";
      return helper;
    }
    EXPECT_EQ(startTimer->interval(), 500);
    EXPECT_TRUE(startTimer->isSingleShot());
    // isVisible() turns false at once, but the platform may take longer to remove the window. The
    // grab has to wait for that, or the client's colour could end up in the picture. If the wait
    // outlasts the 500 ms, the timer fires by itself and fireIfPending() does nothing.
    EXPECT_TRUE(QTest::qWaitFor([window] { return !window->windowHandle()->isExposed(); }, kWaitMs));
    fireIfPending(startTimer);
    return helper;
  }

  // The window is still hidden when the snip has ended, and back 100 ms later.
  static void expectWindowComesBack(QWidget* window) {
    // The timer is looked up under the window and not under the helper, so it can be found after
    // the helper is gone. If there is none, the window has to be visible already.
    if (QTimer* back = window->findChild<QTimer*>(QStringLiteral("screenSnippingWindowBackTimer"))) {
      EXPECT_EQ(back->interval(), 100);
      EXPECT_FALSE(window->isVisible());
      fireIfPending(back);
    }
    EXPECT_TRUE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The timer must be gone after its one use, or a later snip of the same window would find the
    // old one.
    EXPECT_EQ(window->findChild<QTimer*>(QStringLiteral("screenSnippingWindowBackTimer")), nullptr);
  }

  static void waitForDeletion(const QPointer<ScreenSnippingHelper>& helper) {
    // Up to ten waits of 500 ms, 5 seconds in all. The loop condition tests the pointer before a
    // spy is attached, so a helper that is already deleted needs no wait, and a wait ends early
    // when destroyed() arrives.
    for (int i = 0; helper && i < 10; ++i) {
      QSignalSpy destroyed(helper.data(), &QObject::destroyed);
      destroyed.wait(kWaitMs / 10);
    }
    EXPECT_TRUE(helper.isNull());
  }

  static void drag(QWidget* overlay, const QPoint& from, const QPoint& to) {
    // The overlay gets a move to the midpoint and one to the end before the release, as in a real
    // drag. Both points belong to the selection, so the image is one pixel larger each way than
    // their difference.
    QTest::mousePress(overlay, Qt::LeftButton, {}, from);
    QTest::mouseMove(overlay, (from + to) / 2);
    QTest::mouseMove(overlay, to);
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, to);
  }
};

// The grab test runs again at device pixel ratio 2: the image stays at logical resolution.
using ScreenSnippingDpiTest = ScreenSnippingFixture;
using ScreenSnippingTest = ScreenSnippingFixture;

// Follows one snip from start to end: the overlay's properties, the image pixel by pixel, the
// presentation calls and the return of the window. The comparison with patternAt() proves both the
// position of the cut and the absence of the client window.
TEST_F(ScreenSnippingDpiTest, ADragGivesThePictureOfTheRectangleWithoutTheClientsWindow) {
  EXPECT_TRUE(ScreenSnippingTool::isFeatureAvailable());
  QPointer<ScreenSnippingHelper> helper = startSnip(clientButton);
  QSignalSpy ready(helper.data(), &ScreenSnippingHelper::screenshotReady);

  const QList<ScreenSnippingWidget*> overlays = openOverlays();
  ASSERT_EQ(overlays.size(), QGuiApplication::screens().size());
  ScreenSnippingWidget* overlay = overlays.constFirst();
  EXPECT_EQ(overlay->screenRect(), screen->geometry());
  EXPECT_EQ(overlay->geometry(), screen->geometry());
  EXPECT_TRUE(overlay->isFullScreen());
  EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::FramelessWindowHint));
  // The overlay keeps its screenshot at the resolution of the device, while the image handed out
  // further down has ratio 1.
  EXPECT_EQ(overlay->screenshot().devicePixelRatio(), screen->devicePixelRatio());
  EXPECT_EQ(AppPresentationOptionsHandler::recordedCalls(),
            QList<AppPresentationOptionsHandler::Call>{AppPresentationOptionsHandler::Call::DisableMenuAndDock});

  // Across the place of the client's window, which the screens no longer show.
  const QPoint from(260, 240);
  // The drag runs up and to the left, so the corners have to be put in order. The size includes
  // both ends: 260 - 90 + 1 = 171 and 240 - 80 + 1 = 161. The client window covered x 120 to 419
  // and y 100 to 299, so much of the selection lies where it was.
  const QPoint to(90, 80);
  drag(overlay, from, to);
  ASSERT_TRUE(ready.wait(kWaitMs));
  ASSERT_EQ(ready.count(), 1);
  const QImage image = ready.at(0).at(0).value<QImage>();
  ASSERT_EQ(image.size(), QSize(171, 161));
  EXPECT_EQ(image.devicePixelRatio(), 1.0);
  int differing = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The count goes up for each wrong pixel, but only the first five are printed, which keeps a
      // completely wrong image from flooding the log.
      if (image.pixelColor(x, y) != patternAt(90 + x, 80 + y) && ++differing <= 5) {
        ADD_FAILURE() << "at " << x << ", " << y << ": " << image.pixelColor(x, y).name().toStdString()
                      << " instead of " << patternAt(90 + x, 80 + y).name().toStdString();
      }
    }
  }
  EXPECT_EQ(differing, 0);
  writeScreenshot(image, QStringLiteral("snipped"));

  EXPECT_TRUE(openOverlays().isEmpty());
  EXPECT_EQ(AppPresentationOptionsHandler::recordedCalls(),
            (QList<AppPresentationOptionsHandler::Call>{AppPresentationOptionsHandler::Call::DisableMenuAndDock,
                                                         AppPresentationOptionsHandler::Call::RestoreDefault}));
  // The helper goes first and the window comes back afterwards, which is why the window is checked
  // second.
  waitForDeletion(helper);
  expectWindowComesBack(client.get());
}

TEST_F(ScreenSnippingTest, TheOverlayShowsTheFrozenScreenVeiledExceptTheSelection) {
  startSnip(clientButton);
  const QList<ScreenSnippingWidget*> overlays = openOverlays();
  // Besides finding the overlay, this requires a platform with a single screen.
  ASSERT_EQ(overlays.size(), 1);
  ScreenSnippingWidget* overlay = overlays.constFirst();
  QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(300, 200));
  QTest::mouseMove(overlay, QPoint(200, 150));
  QTest::mouseMove(overlay, QPoint(100, 60));
  // Checked in the middle of the drag, with the button still down. The press at the lower right
  // becomes the bottom-right corner, as the rectangle is normalized.
  EXPECT_EQ(overlay->selectedRect(), QRect(QPoint(100, 60), QPoint(300, 200)));

  const QImage picture = overlay->grab().toImage();
  writeScreenshot(picture, QStringLiteral("snip-overlay"));
  // Takes logical coordinates and scales them to the pixels of the grabbed picture, so the same
  // points work at any device pixel ratio.
  const auto at = [&picture](int x, int y) {
    const double ratio = picture.devicePixelRatio();
    return picture.pixelColor(int(x * ratio), int(y * ratio));
  };
  // White laid over the screen at an opacity of 128/255. At (50, 50) the pattern is (50, 50, 64):
  // 50 + 205 * 128 / 255 gives 152 and 64 + 191 * 128 / 255 gives 159, so the veiled colour is
  // (152, 152, 159).
  const auto veiled = [](const QColor& color) {
    const auto lift = [](int channel) { return channel + (255 - channel) * 128 / 255; };
    return QColor(lift(color.red()), lift(color.green()), lift(color.blue()));
  };
  // Blending may round differently from the integer division above, so a channel may be off by up
  // to 2. Points inside the selection are not blended and are compared exactly.
  const auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
  };
  EXPECT_EQ(at(150, 100), patternAt(150, 100));  // inside: the screen untouched
  EXPECT_EQ(at(250, 180), patternAt(250, 180));  // where the client's window was
  EXPECT_TRUE(near(at(50, 50), veiled(patternAt(50, 50)))) << at(50, 50).name().toStdString();
  EXPECT_TRUE(near(at(350, 300), veiled(patternAt(350, 300)))) << at(350, 300).name().toStdString();
  // The selection runs from (100, 60) to (300, 200), so these three points lie on its top, left
  // and right edges.
  EXPECT_EQ(at(200, 60), QColor(Qt::red));  // the outline
  EXPECT_EQ(at(100, 120), QColor(Qt::red));
  EXPECT_EQ(at(300, 120), QColor(Qt::red));
  QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(100, 60));
}

TEST_F(ScreenSnippingTest, AClickEscapeOrAClosedOverlayEndWithoutAnImageAndTheWindowReturns) {
  enum class Ending { Click, Escape, Close };
  for (const Ending ending : {Ending::Click, Ending::Escape, Ending::Close}) {
    SCOPED_TRACE(int(ending));
    // SetUp() clears the record once per test, but this loop makes three snips. Without clearing,
    // the count of two calls below, one to disable and one to restore, would hold only in the
    // first round.
    AppPresentationOptionsHandler::clearRecordedCalls();
    QPointer<ScreenSnippingHelper> helper = startSnip(clientButton);
    QSignalSpy ready(helper.data(), &ScreenSnippingHelper::screenshotReady);
    const QList<ScreenSnippingWidget*> overlays = openOverlays();
    ASSERT_EQ(overlays.size(), 1);
    ScreenSnippingWidget* overlay = overlays.constFirst();
    switch (ending) {
      case Ending::Click:
        // Press and release fall on the same point, so there is no rectangle to cut out.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(150, 150));
        break;
      case Ending::Escape:
        // Escape arrives while a selection is being dragged, and the button is never released. The
        // started selection must be dropped and not delivered.
        QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(150, 150));
        QTest::mouseMove(overlay, QPoint(250, 250));
        QTest::keyClick(overlay, Qt::Key_Escape);
        break;
      case Ending::Close:
        overlay->close();
        break;
    }
    EXPECT_TRUE(openOverlays().isEmpty());
    EXPECT_EQ(AppPresentationOptionsHandler::recordedCalls().size(), 2);
    waitForDeletion(helper);
    // Read after the helper's deletion, when no further signal can come. The spy keeps its own
    // count and may outlive the object it watched.
    EXPECT_EQ(ready.count(), 0);
    // Also prepares the next round, which needs the client window on screen again so that it can
    // be hidden.
    expectWindowComesBack(client.get());
  }
}

TEST_F(ScreenSnippingTest, OtherButtonsNeitherStartNorEndASelection) {
  QPointer<ScreenSnippingHelper> helper = startSnip(clientButton);
  QSignalSpy ready(helper.data(), &ScreenSnippingHelper::screenshotReady);
  // value(0) gives a null pointer for an empty list, so a missing overlay ends in the ASSERT and
  // not in an access out of range.
  ScreenSnippingWidget* overlay = openOverlays().value(0);
  ASSERT_NE(overlay, nullptr);
  QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(40, 50));
  // The right button is pressed and released far away during a left drag. If it moved either
  // corner, the image below would have another size or another place.
  QTest::mousePress(overlay, Qt::RightButton, {}, QPoint(300, 300));
  QTest::mouseRelease(overlay, Qt::RightButton, {}, QPoint(300, 300));
  EXPECT_EQ(openOverlays().size(), 1);
  QTest::mouseMove(overlay, QPoint(60, 51));
  // The last move was to y 51 but the release is at y 50, so the height of 1 shows that the
  // release position counts. The width is 60 - 40 + 1 = 21.
  QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(60, 50));
  ASSERT_TRUE(ready.wait(kWaitMs));
  // One pixel high, as its corners differ.
  const QImage image = ready.at(0).at(0).value<QImage>();
  ASSERT_EQ(image.size(), QSize(21, 1));
  EXPECT_EQ(image.pixelColor(0, 0), patternAt(40, 50));
  EXPECT_EQ(image.pixelColor(20, 0), patternAt(60, 50));
  waitForDeletion(helper);
  expectWindowComesBack(client.get());
}

// Covers two helpers that share one running snip: the second start has to bring back the existing
// overlay, and a single drag has to serve both.
TEST_F(ScreenSnippingTest, AStartWhileOneRunsReactivatesItAndEveryHelperGetsTheImage) {
  std::unique_ptr<QWidget> secondClient = makeClientWindow(QRect(500, 500, 100, 100));
  QPointer<ScreenSnippingHelper> first = startSnip(clientButton);
  QSignalSpy firstReady(first.data(), &ScreenSnippingHelper::screenshotReady);
  const QList<ScreenSnippingWidget*> overlays = openOverlays();
  ASSERT_EQ(overlays.size(), 1);
  ScreenSnippingWidget* overlay = overlays.constFirst();
  // Takes the overlay out of full screen and off the screen, so the checks after the second start
  // prove that it was shown and enlarged again.
  overlay->showNormal();
  overlay->hide();

  QPointer<ScreenSnippingHelper> second = startSnip(secondClient.get());
  QSignalSpy secondReady(second.data(), &ScreenSnippingHelper::screenshotReady);
  // The lists hold pointers, so equality means the very same overlay and not a new one in its
  // place.
  EXPECT_EQ(openOverlays(), overlays);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_TRUE(overlay->isFullScreen());
  // Further starts give the same tool and add no overlay.
  EXPECT_EQ(ScreenSnippingTool::start(), ScreenSnippingTool::start());
  EXPECT_EQ(openOverlays(), overlays);

  drag(overlay, QPoint(10, 10), QPoint(19, 29));
  ASSERT_TRUE(firstReady.wait(kWaitMs));
  // Both signals may come in the same run of the event loop. wait() looks only for a new emission,
  // so it would time out if the second had already been recorded.
  if (secondReady.isEmpty()) {
    ASSERT_TRUE(secondReady.wait(kWaitMs));
  }
  EXPECT_EQ(firstReady.at(0).at(0).value<QImage>().size(), QSize(10, 20));
  EXPECT_EQ(secondReady.at(0).at(0).value<QImage>(), firstReady.at(0).at(0).value<QImage>());
  waitForDeletion(first);
  waitForDeletion(second);
  expectWindowComesBack(client.get());
  expectWindowComesBack(secondClient.get());
}

// Goes through what can follow the request for a missing permission. The window may be hidden only
// once the permission is granted; in the refused cases it has to stay visible throughout.
TEST_F(ScreenSnippingTest, WithoutThePermissionTheWindowIsNeverHidden) {
  enum class Outcome { NoAnswer, Ended, Snips };
  struct Case {
    const char* name;
    bool answer;        // what the system answers when asked
    bool activeWindow;  // whether a window is active to tell the user over
    Outcome outcome;
  };
  const Case cases[] = {
      // Nobody to tell: the helper is not called back and stays, harmless, until its parent goes.
      {"refused, no window active", false, false, Outcome::NoAnswer},
      {"refused over an active window", false, true, Outcome::Ended},
      {"granted when asked", true, false, Outcome::Snips},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case, because a granted request leaves the access switched on, as the start
    // at the end of the last case shows.
    permissions->setScreenCaptureAccess(false);
    permissions->setScreenCaptureRequestAnswer(c.answer);
    QApplication::setActiveWindow(c.activeWindow ? client.get() : nullptr);
    // Makes sure the platform really took over the active window, since the expected outcome
    // depends on it.
    ASSERT_EQ(QApplication::activeWindow() != nullptr, c.activeWindow);
    const int requestsBefore = permissions->screenCaptureRequestCount();
    QPointer<ScreenSnippingHelper> helper = new ScreenSnippingHelper(clientButton, &owner);
    EXPECT_EQ(permissions->screenCaptureRequestCount(), requestsBefore + 1);
    // The user is told over the active window, and only there.
    QPointer<QWidget> message = disabledMessageIn(client.get());
    EXPECT_EQ(!message.isNull(), c.outcome == Outcome::Ended);
    // Removes the message so that the next case finds none left over. Deleting a null pointer does
    // nothing, so the cases without a message need no test.
    delete message.data();
    EXPECT_EQ(client->isVisible(), c.outcome != Outcome::Snips);
    switch (c.outcome) {
      case Outcome::NoAnswer:
        // Carries out pending deletions first: a helper that had asked for its own would be gone
        // by the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(helper.isNull());
        EXPECT_EQ(helper->findChild<QTimer*>(), nullptr);
        delete helper.data();
        break;
      case Outcome::Ended:
        waitForDeletion(helper);
        break;
      case Outcome::Snips: {
        QTimer* startTimer = helper->findChild<QTimer*>(QStringLiteral("screenSnippingStartTimer"));
        ASSERT_NE(startTimer, nullptr);
        EXPECT_TRUE(startTimer->isActive());
        // Ends this snip during its pause, before anything is grabbed. The client is then shown by
        // hand, since the snip that would have brought it back is not played to its end.
        delete helper.data();
        client->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(client.get()));
        break;
      }
    }
    EXPECT_TRUE(openOverlays().isEmpty());
    // start() gives a null pointer while the permission is missing. In the granted case it opens
    // overlays, which the next line closes.
    EXPECT_EQ(ScreenSnippingTool::start() != nullptr, c.outcome == Outcome::Snips);
    for (ScreenSnippingWidget* overlay : openOverlays()) overlay->close();
  }
}

TEST_F(ScreenSnippingTest, APermissionWithdrawnDuringThePauseBringsTheWindowBack) {
  // Built directly and not with startSnip(), because the permission has to change between the
  // hiding of the window and the end of the pause.
  QPointer<ScreenSnippingHelper> helper = new ScreenSnippingHelper(clientButton, &owner);
  EXPECT_FALSE(client->isVisible());
  permissions->setScreenCaptureAccess(false);
  QTimer* startTimer = helper->findChild<QTimer*>(QStringLiteral("screenSnippingStartTimer"));
  ASSERT_NE(startTimer, nullptr);
  // The permission is checked again when the pause ends, so no overlay may open. The window is
  // already hidden by then and has to return as after a cancelled snip.
  fireIfPending(startTimer);
  EXPECT_TRUE(openOverlays().isEmpty());
  waitForDeletion(helper);
  expectWindowComesBack(client.get());
}

TEST_F(ScreenSnippingTest, ARefusedPermissionIsExplainedInAMessageBoxOverTheActiveWindow) {
  permissions->setScreenCaptureAccess(false);
  permissions->setScreenCaptureRequestAnswer(false);
  auto palette = widgets_test::makePalette(false);
  auto window = in_window_test::makeActiveWindow(palette.get(), QSize(520, 260));
  auto* snipButton = new QWidget(window.get());
  QPointer<ScreenSnippingHelper> helper = new ScreenSnippingHelper(snipButton, &owner);

  ScreenSnippingDisabledMessageBox* message = disabledMessageIn(window.get());
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ(message->windowTitle(), "Feature Disabled");
  auto* text = message->findChild<QTextBrowser*>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->toPlainText(),
            "Screen Recording permission is not granted for this application.\n"
            "Check your System Preferences --> Security & Privacy section to grant it.");
  // In a tool widget without a key, docked over the window.
  auto* toolWidget = qobject_cast<ToolWidget*>(message->parentWidget());
  ASSERT_NE(toolWidget, nullptr);
  EXPECT_TRUE(toolWidget->toolWidgetKey().isNull());
  EXPECT_EQ(toolWidget->host(), window.get());
  // Held in a QPointer so that the end of the test can tell whether the overlay was destroyed
  // along with the message.
  QPointer<OverlayWidget> overlay = window->findChild<OverlayWidget*>();
  ASSERT_FALSE(overlay.isNull());
  // Its two lines in the box's font, without tags, a little wider.
  const QString lines = QStringLiteral(
      "Screen Recording permission is not granted for this application.\n"
      "Check your System Preferences --> Security & Privacy section to grant it.");
  // With flags 0 QFontMetrics breaks the text at its newlines, so this is the width of the longer
  // line and the height of both. The extra 10 are device-independent and converted for the
  // screen's scale.
  EXPECT_EQ(message->sizeHint(),
            QFontMetrics(message->font()).size(0, lines) + QSize(DpiInfo(message).dipToLogicalX(10), 0));

  in_window_test::flushPosted();
  const QImage picture = in_window_test::windowPicture(window.get(), palette->bg(0));
  writeScreenshot(picture, "screen-snipping-disabled-message");
  expectLooksLike(picture, "screen-snipping-disabled-message");

  // The window never left, and "Ok" ends the message with its tool widget.
  EXPECT_TRUE(window->isVisible());
  // The helper ends while the message is still open, so it does not wait for the user's answer,
  // and the message does not depend on it.
  waitForDeletion(helper);
  auto* ok = message->findChild<QPushButton*>();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "Ok");
  QTest::mouseClick(ok, Qt::LeftButton);
  in_window_test::flushDeletes();
  EXPECT_TRUE(overlay.isNull());
  EXPECT_EQ(disabledMessageIn(window.get()), nullptr);
}

// Nothing on this desktop grants the permission: what can be missing is an X server that answers
// or, on Wayland, the desktop's screen cast portal, and the message names it in the display
// language, one line for what is missing and one for what to do.
TEST_F(ScreenSnippingTest, ARefusalOnThisDesktopNamesWhatIsMissingInTheDisplayLanguage) {
  // Replaces the virtual backend from SetUp(), so the refusal comes from the real Linux backend.
  PlatformPermissions::setBackend(nullptr);
  const std::shared_ptr<LinuxPermissionsBackend> system = PlatformPermissions::systemBackend();
  // Fixes the answer about the portal, so the result does not depend on the desktop that runs the
  // test.
  system->setScreenCastAvailable(false);
  SessionEnvironment environment;
  // A failed ASSERT leaves the function early, and the guard resets the forced portal answer and
  // the language in that case too. Otherwise they would leak into later tests.
  const auto restore = qScopeGuard([&] {
    system->setScreenCastAvailable(std::nullopt);
    Tr::setDisplayLanguage(Tr::English);
  });
  auto palette = widgets_test::makePalette(false);
  auto window = in_window_test::makeActiveWindow(palette.get(), QSize(560, 300));
  auto* snipButton = new QWidget(window.get());

  struct Case {
    const char* name;
    QByteArray sessionType, waylandDisplay, display;
    Tr::LanguageId language;
    QString text;
  };
  // The first two cases lead to the X server text, with DISPLAY empty and with one that does not
  // answer. The last two lead to the Wayland text with the same two kinds of DISPLAY, so there the
  // session type decides and not the display.
  const Case cases[] = {
      {"no-display", "x11", "", "", Tr::English,
       "No X server can be reached to capture the screen:\nthe display (DISPLAY) is not set or does not answer.\n"
       "Start the application in your desktop session and try again."},
      {"x-server-gone", "", "", SessionEnvironment::kDeadDisplay, Tr::Hungarian,
       "A képernyő rögzítéséhez nem érhető el X-kiszolgáló:\na kijelző (DISPLAY) nincs beállítva, vagy nem "
       "válaszol.\nIndítsa el az alkalmazást az asztali munkamenetében, és próbálja újra."},
      {"wayland-without-portal", "wayland", "wayland-0", SessionEnvironment::kDeadDisplay, Tr::English,
       "This Wayland desktop lets no application capture the screen:\nit offers no screen cast portal.\nInstall "
       "xdg-desktop-portal with the back end of your desktop,\nor log in to an X11 session, and restart the "
       "application."},
      {"wayland-without-portal-zh", "wayland", "wayland-0", "", Tr::Chinese,
       "此 Wayland 桌面不允许任何应用程序截取屏幕：\n它没有提供屏幕投射门户。\n请安装 xdg-desktop-portal "
       "及适用于您桌面的后端，\n或登录 X11 会话，然后重新启动应用程序。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Session and language have to be set before the helper is made, since its constructor already
    // opens the message with the finished text.
    environment.set(c.sessionType, c.waylandDisplay, c.display);
    Tr::setDisplayLanguage(c.language);
    QPointer<ScreenSnippingHelper> helper = new ScreenSnippingHelper(snipButton, &owner);
    QPointer<ScreenSnippingDisabledMessageBox> message = disabledMessageIn(window.get());
    ASSERT_FALSE(message.isNull());
    auto* text = message->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), c.text);
    // The title and the button are the same English words in every language.
    EXPECT_EQ(message->windowTitle(), "Feature Disabled");
    EXPECT_EQ(message->findChild<QPushButton*>()->text(), "Ok");
    // As wide as its longest line.
    EXPECT_EQ(message->sizeHint(),
              QFontMetrics(message->font()).size(0, c.text) + QSize(DpiInfo(message).dipToLogicalX(10), 0));
    if (c.language != Tr::Chinese) {
      in_window_test::flushPosted();
      writeScreenshot(in_window_test::windowPicture(window.get(), palette->bg(0)),
                      QStringLiteral("screen-snipping-refused-") + QLatin1String(c.name));
    }
    EXPECT_TRUE(window->isVisible());
    waitForDeletion(helper);
    // Closing the message ends the round: the next case searches the same window and must find its
    // own box.
    QTest::mouseClick(message->findChild<QPushButton*>(), Qt::LeftButton);
    in_window_test::flushDeletes();
    EXPECT_TRUE(message.isNull());
  }
}

}  // namespace screen_snipping_test
