#pragma once
// A system tray of the test's own on the X server the client uses, as a panel of a desktop offers
// one: it owns the screen's tray selection and embeds the icon windows that ask to be docked into
// a window of its own at a place the test knows, where X11 clicks reach them. Started before the
// client looks for a tray, it needs no announcement; it lives as long as the client, which takes
// its icons down when its tray goes.
#include <QByteArray>
#include <QPoint>
#include <QString>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace shell_test {

class FakeSystemTray {
 public:
  // Where the tray lies on the screen; an icon docked into it stands at its top left corner.
  static constexpr QPoint kTrayPosition{1400, 900};
  static constexpr int kTraySide = 64;

  FakeSystemTray() = default;
  FakeSystemTray(const FakeSystemTray&) = delete;
  FakeSystemTray& operator=(const FakeSystemTray&) = delete;
  ~FakeSystemTray() {
    if (m_connection) xcb_disconnect(m_connection);
  }

  // Takes the tray selection of the first screen of $DISPLAY; false with the reason when it cannot.
  bool start(QString* why) {
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
      *why = QStringLiteral("no X server to put a tray on");
      return false;
    }
    m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_tray = xcb_generate_id(m_connection);
    const uint32_t values[] = {m_screen->black_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_tray, m_screen->root, kTrayPosition.x(),
                      kTrayPosition.y(), kTraySide, kTraySide, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      m_screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    // Stays where it was put: no window manager moves an override-redirect window.
    const uint32_t overrideRedirect = 1;
    xcb_change_window_attributes(m_connection, m_tray, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    xcb_map_window(m_connection, m_tray);
    m_selection = atom("_NET_SYSTEM_TRAY_S0");
    m_opcode = atom("_NET_SYSTEM_TRAY_OPCODE");
    xcb_set_selection_owner(m_connection, m_tray, m_selection, XCB_CURRENT_TIME);
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr),
        &std::free);
    if (!owner || owner->owner != m_tray) {
      *why = QStringLiteral("another tray owns the selection");
      return false;
    }
    xcb_flush(m_connection);
    return true;
  }

  // Handles the dock requests that came so far (a client may dock a new window in place of the
  // first); true once an icon is docked.
  bool serveDockRequests() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        constexpr uint32_t kRequestDock = 0;
        if (message->type == m_opcode && message->data.data32[1] == kRequestDock) dock(message->data.data32[2]);
      }
      std::free(event);
    }
    return m_icon != XCB_NONE;
  }

  xcb_window_t icon() const { return m_icon; }

  // The docked icon is on the screen.
  bool isIconViewable() {
    if (m_icon == XCB_NONE) return false;
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, m_icon), nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  }


  // Moves the X server's pointer onto the docked icon, as a mouse does before a click. Each time to
  // a point some pixels away from the last, so that two clicks in a row are two clicks and not a
  // double click.
  void pointAtIcon() {
    m_isPointerOnTheLeft = !m_isPointerOnTheLeft;
    const QPoint at = kTrayPosition + (m_isPointerOnTheLeft ? QPoint(4, 4) : QPoint(17, 17));
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_screen->root, at.x(), at.y(), 0);
    xcb_flush(m_connection);
  }

  // A press and release of the pointer's button (1 left, 3 right) where the pointer is.
  void click(int button) {
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_connection);
  }

 private:
  xcb_atom_t atom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  }

  void dock(xcb_window_t icon) {
    m_icon = icon;
    xcb_reparent_window(m_connection, icon, m_tray, 0, 0);
    xcb_map_window(m_connection, icon);
    xcb_flush(m_connection);
  }

  xcb_connection_t* m_connection = nullptr;
  xcb_screen_t* m_screen = nullptr;
  xcb_window_t m_tray = XCB_NONE;
  xcb_window_t m_icon = XCB_NONE;
  xcb_atom_t m_selection = XCB_ATOM_NONE;
  xcb_atom_t m_opcode = XCB_ATOM_NONE;
  bool m_isPointerOnTheLeft = false;
};

}  // namespace shell_test
