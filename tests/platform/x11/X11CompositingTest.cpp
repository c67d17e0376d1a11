// Whether the X server of the test shows translucent windows: not while no compositing manager
// runs, as on a bare X server, and so once a client owns the screen's compositing selection, as a
// compositing manager does.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

#include "XTestWindows.h"
#include "platform/window_frame/PlatformWindowFrame.h"

namespace x11_compositing_test {

class X11Compositing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty(x11_test::kChildVariable)) GTEST_SKIP() << "runs inside XvfbRun";
  }
};

TEST_F(X11Compositing, TranslucentWindowsShowOnlyWhileACompositingManagerOwnsTheScreensSelection) {
  WindowFrameBackend* system = PlatformWindowFrame::backend();
  EXPECT_FALSE(system->showsTranslucentWindows(nullptr));

  // A client of its own, as a compositing manager is, owns _NET_WM_CM_S0 through a window of its own.
  int screenNumber = 0;
  xcb_connection_t* manager = xcb_connect(nullptr, &screenNumber);
  ASSERT_EQ(xcb_connection_has_error(manager), 0);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(manager)).data;
  const xcb_window_t window = xcb_generate_id(manager);
  xcb_create_window(manager, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(manager, xcb_intern_atom(manager, 0, uint16_t(name.size()), name.constData()), nullptr);
  ASSERT_NE(atom, nullptr);
  xcb_set_selection_owner(manager, window, atom->atom, XCB_CURRENT_TIME);
  std::free(xcb_get_selection_owner_reply(manager, xcb_get_selection_owner(manager, atom->atom), nullptr));
  EXPECT_TRUE(system->showsTranslucentWindows(nullptr));

  // The manager lets go of its selection, as one that ends does (a round trip makes sure the
  // server has taken it).
  xcb_set_selection_owner(manager, XCB_NONE, atom->atom, XCB_CURRENT_TIME);
  std::free(xcb_get_selection_owner_reply(manager, xcb_get_selection_owner(manager, atom->atom), nullptr));
  std::free(atom);
  xcb_disconnect(manager);
  QWidget probe;
  probe.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(system->showsTranslucentWindows(probe.screen()));
}

}  // namespace x11_compositing_test
