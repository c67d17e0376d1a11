// The sharing frame and its menus as a bare X server shows them: no compositing manager runs, so
// what a window leaves transparent would show black. The test starts Xvfb and runs the cases below
// again inside it on the xcb platform, over a window of a known pattern, and reads the root window.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <functional>

#include "ScreenSharingControlFixture.h"
#include "look/DpiInfo.h"
#include "platform/window_frame/PlatformWindowFrame.h"
#include "tests/support/ChildOnlyCases.h"
#include "tests/support/Screenshot.h"
#include "tests/support/XvfbServer.h"
#include "views/screen_sharing_gui/impl/PictureQualityContextMenu.h"
#include "views/screen_sharing_gui/impl/RemoteControlContextMenu.h"
#include "views/screen_sharing_gui/impl/StartupWidget.h"
#include "views/screen_sharing_gui/impl/ToolBar.h"

namespace sharing_frame_on_x11_test {

using screen_sharing_control_fixture::ScreenSharingControlFixture;
using screen_sharing_gui_impl::ContextMenuBase;
using screen_sharing_gui_impl::PictureQualityContextMenu;
using screen_sharing_gui_impl::RemoteControlContextMenu;

const char* const kChildVariable = "QUELDA_SHARING_FRAME_X11_CHILD";
// The cases run in the child that SharingFrameOnX11.CasesPassOnABareXServer starts.
const ChildOnlyCases kBareServerCases("SharingFrameOnBareX11.*", kChildVariable);

// A checkerboard of 8-pixel squares in two colours that none of the frame's parts has.
QColor patternAt(const QPoint& global) {
  return ((global.x() / 8 + global.y() / 8) % 2) ? QColor(250, 220, 40) : QColor(40, 180, 90);
}

class PatternWindow : public QWidget {
 public:
  PatternWindow() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (int y = 0; y < height(); y += 8) {
      for (int x = 0; x < width(); x += 8) painter.fillRect(x, y, 8, 8, patternAt(mapToGlobal(QPoint(x, y))));
    }
  }
};

class SharingFrameOnBareX11 : public ScreenSharingControlFixture {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty(kChildVariable)) GTEST_SKIP() << "runs inside SharingFrameOnX11";
    ASSERT_FALSE(PlatformWindowFrame::backend()->showsTranslucentWindows(nullptr)) << "a bare X server";
    m_pattern.setGeometry(QGuiApplication::primaryScreen()->geometry());
    m_pattern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_pattern));
    ScreenSharingControlFixture::SetUp();
    // Over the pattern, clear of the screen's edges.
    m_control->setGeometry(200, 160, 640, 400);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_control.get()));
  }

  // The root window, once the server has drawn everything asked for.
  static QImage screen() {
    settle();
    QGuiApplication::sync();
    settle();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  }

  // The pixels of `area` (global) that the screen shows other than the pattern.
  static QList<QPoint> notThePattern(const QImage& shown, const QRect& area) {
    QList<QPoint> differing;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (shown.pixelColor(x, y) != patternAt(QPoint(x, y))) differing.append(QPoint(x, y));
      }
    }
    return differing;
  }

  // How many pixels of `area` (global) show `colour`.
  static int countOf(const QImage& shown, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) count += shown.pixelColor(x, y) == colour;
    }
    return count;
  }

  PatternWindow m_pattern;
};

// The frame over the pattern: the inside and the band of the handles round the edges show what lies
// below; the dashed border, the handles' markers, the tool bar and the start buttons are drawn.
TEST_F(SharingFrameOnBareX11, TheFrameShowsWhatItFramesAndDrawsOnlyItsBorderAndControls) {
  struct State {
    const char* name;
    bool sharing;
    QRect geometry;
  };
  for (const State& state : {State{"choosing the area", false, QRect(200, 160, 640, 400)},
                             State{"sharing, after a resize", true, QRect(248, 208, 720, 456)}}) {
    SCOPED_TRACE(state.name);
    const bool sharing = state.sharing;
    m_control->setGeometry(state.geometry);
    m_control->setScreenSharingEnabled(sharing);
    ASSERT_EQ(m_control->isScreenSharingEnabled(), sharing);
    const QImage shown = screen();
    writeScreenshot(shown, sharing ? "frame_sharing" : "frame_choosing");
    ASSERT_EQ(m_control->geometry(), state.geometry);
    const QRect window = m_control->geometry();
    const QRect framed = m_control->frameCaptureRect();
    const QColor frame = m_control->frameColor();

    QRegion inside(framed);
    if (!sharing) inside -= QRegion(QRect(m_control->startupWidget()->mapToGlobal(QPoint()), m_control->startupWidget()->size()));
    int insideDiffering = 0;
    for (const QRect& part : inside) insideDiffering += notThePattern(shown, part).size();
    EXPECT_EQ(insideDiffering, 0) << "of " << framed.width() * framed.height() << " pixels inside";

    // The band that takes the mouse for the handles, along each edge from the corner's marker to
    // the side's and on to the next corner's, and the corners' squares that no marker covers.
    const DpiInfo dpi(m_control.get());
    const int w = window.width();
    const int h = window.height();
    const int b = dpi.dipToLogicalX(7);
    const int inset = dpi.dipToLogicalX(2);
    const int arm = dpi.dipToLogicalX(16);
    const int clear = inset + arm + 2;  // past a marker and its outline
    const int half = w / 2 - arm / 2 - 2 - clear;
    const int halfHigh = h / 2 - arm / 2 - 2 - clear;
    struct Band {
      const char* edge;
      QRect stretch;  // in the window
    };
    const QList<Band> bands{
        {"top, left half", QRect(clear, 0, half, b)},
        {"top, right half", QRect(w - clear - half, 0, half, b)},
        {"bottom, left half", QRect(clear, h - b, half, b)},
        {"bottom, right half", QRect(w - clear - half, h - b, half, b)},
        {"left, upper half", QRect(0, clear, b, halfHigh)},
        {"left, lower half", QRect(0, h - clear - halfHigh, b, halfHigh)},
        {"right, upper half", QRect(w - b, clear, b, halfHigh)},
        {"right, lower half", QRect(w - b, h - clear - halfHigh, b, halfHigh)},
        {"top left corner", QRect(0, 0, inset, inset)},
        {"top right corner", QRect(w - inset, 0, inset, inset)},
        {"bottom left corner", QRect(0, h - inset, inset, inset)},
        {"bottom right corner", QRect(w - inset, h - inset, inset, inset)},
    };
    for (const Band& band : bands) {
      SCOPED_TRACE(band.edge);
      const QRect global = band.stretch.translated(window.topLeft());
      EXPECT_EQ(notThePattern(shown, global).size(), 0) << "of " << global.width() * global.height();
      EXPECT_EQ(countOf(shown, global, Qt::black), 0);
    }

    // Drawn: the markers in the corners and the middle of the sides (inside their outlines), the
    // dashed line, the tool bar and the start buttons.
    const int across = inset + dpi.dipToLogicalX(4) / 2;
    const int along = inset + arm / 2;
    for (const QPoint& marker : {QPoint(across, along), QPoint(w - 1 - across, along), QPoint(across, h - 1 - along),
                                 QPoint(w - 1 - across, h - 1 - along), QPoint(w / 2, across), QPoint(w - 1 - across, h / 2),
                                 QPoint(w / 2, h - 1 - across), QPoint(across, h / 2)}) {
      EXPECT_EQ(shown.pixelColor(window.topLeft() + marker), frame) << marker.x() << "," << marker.y();
    }
    // The left side of the dashed line, a pixel either side of where it runs.
    const int line = int(dpi.dipToLogicalX(7.5));
    const QRect dashedLeft(window.left() + line - 1, window.top() + h / 2 + arm, 3, h / 2 - 2 * arm);
    EXPECT_GT(countOf(shown, dashedLeft, frame), dashedLeft.height() / 3);
    const QRect toolBar(m_control->toolBar()->mapToGlobal(QPoint()), m_control->toolBar()->size());
    EXPECT_GT(countOf(shown, toolBar, frame), toolBar.width() * toolBar.height() / 2);
    if (!sharing) {
      for (QWidget* button : m_control->startupWidget()->findChildren<QWidget*>()) {
        const QRect shownButton(button->mapToGlobal(QPoint()), button->size());
        EXPECT_GT(countOf(shown, shownButton, frame), shownButton.width() * shownButton.height() / 3);
      }
    }
  }

  // Maximised: the dashed ring round the screen and the detached tool bar; the gaps of the dashes
  // show the pattern too.
  m_control->setScreenCaptureFrameMaximized(true);
  ASSERT_NE(m_control->detachedToolBar(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_control->detachedToolBar()));
  const QImage shown = screen();
  writeScreenshot(shown, "frame_maximized");
  const QRect screenArea = QGuiApplication::primaryScreen()->geometry();
  ASSERT_EQ(m_control->geometry(), screenArea);
  const QRect toolBar = m_control->detachedToolBar()->geometry();
  const int ring = DpiInfo(m_control.get()).dipToLogicalX(1);
  QRegion elsewhere = QRegion(screenArea.adjusted(ring, ring, -ring, -ring)) - QRegion(toolBar);
  int differing = 0;
  for (const QRect& part : elsewhere) differing += notThePattern(shown, part).size();
  EXPECT_EQ(differing, 0);
  int ringBlack = 0;
  int ringDashes = 0;
  for (const QRect& part : QRegion(screenArea) - QRegion(screenArea.adjusted(ring, ring, -ring, -ring))) {
    for (const QPoint& point : notThePattern(shown, part)) {
      ringDashes += shown.pixelColor(point) == m_control->frameColor();
      ringBlack += shown.pixelColor(point) == QColor(Qt::black);
    }
  }
  EXPECT_EQ(ringBlack, 0);
  EXPECT_GT(ringDashes, screenArea.width());
}

// A menu of the frame shows on the screen as it paints itself, over the frame and what the frame
// lets through: its rows on its background.
TEST_F(SharingFrameOnBareX11, TheFramesMenusShowTheirRows) {
  m_needs.setViewer(1, "Bob");
  m_needs.setViewer(2, "anna");
  struct Case {
    const char* name;
    std::function<ContextMenuBase*(screen_sharing_gui_impl::ScreenSharingControlImpl*)> open;
  };
  const QList<Case> cases{
      {"picture_quality_menu", [](auto* control) { return new PictureQualityContextMenu(control); }},
      {"remote_control_menu", [](auto* control) { return new RemoteControlContextMenu(control); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    settle();
    QCursor::setPos(m_control->geometry().center());
    QPointer<ContextMenuBase> menu = test.open(m_control.get());
    menu->popup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.data()));
    const QImage shown = screen();
    ASSERT_FALSE(menu.isNull());
    const QRect area = menu->geometry();
    writeScreenshot(shown.copy(area.adjusted(-20, -20, 20, 20)), test.name);
    expectLooksLikePicture(shown.copy(area), menu->grab().toImage().convertToFormat(QImage::Format_RGB32), test.name);
    menu->close();
    flushDeletes();
  }
}

TEST(SharingFrameOnX11, CasesPassOnABareXServer) {
  if (!qEnvironmentVariableIsEmpty(kChildVariable)) GTEST_SKIP() << "already inside the X server";
  XvfbServer server;
  START_XVFB_OR_SKIP(server, "1280x1024x24", 0);
  expectChildCasesPass(kChildVariable, QStringLiteral("SharingFrameOnBareX11.*"), server.clientEnvironment());
}

}  // namespace sharing_frame_on_x11_test
