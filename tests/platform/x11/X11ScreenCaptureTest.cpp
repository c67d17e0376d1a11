// Screen and window pictures and the window list of the X11 back end, read from windows this test
// shows on the X server.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include "XTestWindows.h"
#include "platform/screen_capture/impl/x11/X11ScreenCaptureBackend.h"
#include "tests/support/Screenshot.h"
#include "views/screen_capture/ScreenCaptureFrameProducer.h"

namespace x11_capture_test {

using platform_screen_capture_impl::X11ScreenCaptureBackend;

class X11ScreenCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty(x11_test::kChildVariable)) GTEST_SKIP() << "runs inside XvfbRun";
    m_backend = X11ScreenCaptureBackend::connect();
    ASSERT_TRUE(m_backend);
  }

  // Waits until the server shows the colour at a global point.
  bool waitForColour(const QPoint& at, const QColor& colour) {
    QScreen* screen = QGuiApplication::primaryScreen();
    return QTest::qWaitFor(
        [&] {
          const QImage image = m_backend->grabScreen(screen, QRect(at, QSize(1, 1)));
          return !image.isNull() && image.pixelColor(0, 0) == colour;
        },
        5000);
  }

  // Sets the window manager's client list, which nothing sets on a server without one.
  static void setClientList(const QList<quint32>& ids) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const char name[] = "_NET_CLIENT_LIST";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof(name) - 1, name), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, atom->atom, XCB_ATOM_WINDOW, 32, uint32_t(ids.size()),
                        ids.constData());
    free(atom);
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
  }

  std::unique_ptr<X11ScreenCaptureBackend> m_backend;
};

TEST_F(X11ScreenCapture, ScreenPicturesHoldThePixelsOfTheWindowsShown) {
  ASSERT_TRUE(m_backend->hasSharedMemory());
  auto red = x11_test::colouredWindow(QRect(100, 80, 200, 150), QColor(220, 20, 30), "red");
  auto blue = x11_test::colouredWindow(QRect(300, 80, 120, 150), QColor(10, 40, 230), "blue");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(red.get()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(blue.get()));
  ASSERT_TRUE(waitForColour(QPoint(150, 100), QColor(220, 20, 30)));
  ASSERT_TRUE(waitForColour(QPoint(350, 100), QColor(10, 40, 230)));

  QScreen* screen = QGuiApplication::primaryScreen();
  struct Case {
    const char* name;
    bool sharedMemory;
  };
  for (const Case& test : {Case{"shared memory", true}, Case{"image requests", false}}) {
    SCOPED_TRACE(test.name);
    if (!test.sharedMemory) m_backend->disableSharedMemory();
    EXPECT_EQ(m_backend->hasSharedMemory(), test.sharedMemory);
    const QImage image = m_backend->grabScreen(screen, QRect(90, 70, 340, 170));
    ASSERT_EQ(image.size(), QSize(340, 170));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(220, 20, 30));      // the red window's corner
    EXPECT_EQ(image.pixelColor(209, 159), QColor(220, 20, 30));    // its last pixel
    EXPECT_EQ(image.pixelColor(210, 10), QColor(10, 40, 230));     // the blue window beside it
    EXPECT_EQ(image.pixelColor(329, 159), QColor(10, 40, 230));
    EXPECT_NE(image.pixelColor(5, 5), QColor(220, 20, 30));        // the root around them
    EXPECT_NE(image.pixelColor(335, 165), QColor(10, 40, 230));
    writeScreenshot(image, QString("screen-%1").arg(test.sharedMemory ? "shm" : "get-image"));
  }

  // A rectangle reaching past the screen's edge is black there; one wholly outside has no picture.
  const QImage edge = m_backend->grabScreen(screen, QRect(1900, 1060, 40, 40));
  ASSERT_EQ(edge.size(), QSize(40, 40));
  EXPECT_EQ(edge.pixelColor(30, 30), QColor(Qt::black));
  EXPECT_TRUE(m_backend->grabScreen(screen, QRect(2000, 0, 10, 10)).isNull());
  EXPECT_TRUE(m_backend->grabScreen(nullptr, QRect(0, 0, 10, 10)).isNull());
  EXPECT_TRUE(m_backend->grabScreen(screen, QRect()).isNull());
}

TEST_F(X11ScreenCapture, AWindowPictureShowsTheWindowEvenWhereAnotherCoversIt) {
  if (!m_backend->hasComposite()) GTEST_SKIP() << "the X server has no Composite extension";
  auto green = x11_test::colouredWindow(QRect(500, 300, 160, 120), QColor(30, 200, 60), "green");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(green.get()));
  ASSERT_TRUE(waitForColour(QPoint(600, 400), QColor(30, 200, 60)));
  auto cover = x11_test::colouredWindow(QRect(580, 350, 160, 120), QColor(200, 0, 200), "cover");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(cover.get()));
  ASSERT_TRUE(waitForColour(QPoint(600, 400), QColor(200, 0, 200)));

  // Kept off screen from the first grab on, the window paints its covered part there too.
  QImage image;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        image = m_backend->grabWindow(green->winId());
        return image.size() == QSize(160, 120) && image.pixelColor(159, 119) == QColor(30, 200, 60);
      },
      5000));
  ASSERT_EQ(image.size(), QSize(160, 120));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(30, 200, 60));
  EXPECT_EQ(image.pixelColor(159, 119), QColor(30, 200, 60));  // under the cover on screen
  EXPECT_EQ(m_backend->grabScreen(QGuiApplication::primaryScreen(), QRect(600, 400, 1, 1)).pixelColor(0, 0),
            QColor(200, 0, 200));
  writeScreenshot(image, "window-composite");

  // Gone windows and ids of no window give no picture.
  cover->hide();
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_backend->grabWindow(cover->winId()).isNull(); }, 5000));
  EXPECT_TRUE(m_backend->grabWindow(0).isNull());
  EXPECT_TRUE(m_backend->grabWindow(0x1ffffffffull).isNull());
}

TEST_F(X11ScreenCapture, TheWindowListFollowsTheClientListAndWhatIsShown) {
  auto first = x11_test::colouredWindow(QRect(40, 600, 120, 90), QColor(120, 120, 0), QString::fromUtf8("Первое окно"));
  auto second = x11_test::colouredWindow(QRect(200, 620, 80, 60), QColor(0, 120, 120), "Second");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
  EXPECT_TRUE(m_backend->windows().isEmpty());  // no window manager lists any
  setClientList({quint32(first->winId()), quint32(second->winId())});

  const auto windows = m_backend->windows();
  ASSERT_EQ(windows.size(), 2);
  EXPECT_EQ(windows[0].id, first->winId());
  EXPECT_EQ(windows[0].title, QString::fromUtf8("Первое окно"));
  EXPECT_EQ(windows[0].bounds, QRect(40, 600, 120, 90));
  EXPECT_FALSE(windows[0].applicationId.isEmpty());
  EXPECT_EQ(windows[1].title, "Second");
  EXPECT_EQ(windows[1].bounds, QRect(200, 620, 80, 60));
  ASSERT_TRUE(m_backend->window(second->winId()));
  EXPECT_EQ(m_backend->window(second->winId())->bounds, QRect(200, 620, 80, 60));

  // A moved window is found where it went; a hidden one is no longer on screen.
  second->move(260, 640);
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_backend->window(second->winId())->bounds == QRect(260, 640, 80, 60); }, 5000));
  first->hide();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !m_backend->window(first->winId()); }, 5000));
  ASSERT_EQ(m_backend->windows().size(), 1);
  EXPECT_EQ(m_backend->windows()[0].id, second->winId());
  EXPECT_FALSE(m_backend->window(0));
  setClientList({});
}

// The frame producer on the X server's default back end, for each kind of target.
TEST_F(X11ScreenCapture, TheFrameProducerSharesScreensRectanglesAndWindows) {
  auto window = x11_test::colouredWindow(QRect(700, 200, 240, 180), QColor(250, 130, 10), "shared");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ASSERT_TRUE(waitForColour(QPoint(800, 300), QColor(250, 130, 10)));
  QScreen* screen = QGuiApplication::primaryScreen();

  struct Case {
    const char* name;
    ScreenCaptureTarget target;
    QRect rect;             // the frame's area on the desktop
    QPoint orange, other;   // points of the picture inside and outside the window
  };
  const Case cases[] = {
      {"screen", ScreenCaptureTarget(screen), QRect(0, 0, 1920, 1080), QPoint(800, 300), QPoint(650, 300)},
      {"rectangle", ScreenCaptureTarget(QRect(650, 150, 200, 100)), QRect(650, 150, 200, 100), QPoint(150, 80),
       QPoint(10, 10)},
      {"window", ScreenCaptureTarget(quint64(window->winId())), QRect(700, 200, 240, 180), QPoint(239, 179),
       QPoint(-1, -1)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::unique_ptr<ScreenCaptureFrameProducer> producer(ScreenCaptureFrameProducer::createImpl(nullptr));
    QSignalSpy frames(producer.get(), &ScreenCaptureFrameProducer::screenCaptureFrameReady);
    producer->setScreenCaptureTarget(test.target);
    producer->start();
    ASSERT_TRUE(frames.wait(5000));
    const auto frame = frames.first().first().value<ScreenCaptureFrame>();
    EXPECT_EQ(frame.rect, test.rect);
    ASSERT_EQ(frame.image.size(), test.rect.size());
    EXPECT_EQ(frame.image.pixelColor(test.orange), QColor(250, 130, 10));
    if (test.other.x() >= 0) {
      EXPECT_NE(frame.image.pixelColor(test.other), QColor(250, 130, 10));
    }
    producer->stop();
  }
}

}  // namespace x11_capture_test
