// The XTEST injector against windows of this test on the X server: the pointer goes where it is
// sent, clicks and keys reach a line edit, wheel clicks are counted and bounded, and the keyboard
// layout follows the server's keymap.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QWheelEvent>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>

#include "XTestWindows.h"
#include "platform/remote_input/impl/xtest/XTestInputInjector.h"
#include "platform/screen_capture/ScreenCaptureBackend.h"
#include "platform/screen_capture/impl/x11/X11ScreenCaptureBackend.h"

namespace x11_input_test {

using platform_remote_input::KeyboardLayout;
using platform_remote_input::MouseEventType;
using platform_remote_input_impl::XTestInputInjector;

class WheelCounter : public QWidget {
 public:
  int up = 0, down = 0, left = 0, right = 0;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    const QPoint delta = event->angleDelta();
    if (delta.y() > 0) up += delta.y() / 120;
    if (delta.y() < 0) down += -delta.y() / 120;
    if (delta.x() > 0) left += delta.x() / 120;
    if (delta.x() < 0) right += -delta.x() / 120;
  }
};

class X11Input : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty(x11_test::kChildVariable)) GTEST_SKIP() << "runs inside XvfbRun";
    m_injector = XTestInputInjector::connect();
    ASSERT_TRUE(m_injector);
  }

  // The virtual key code that types the character under a modifier combination; -1 without one.
  int keyCodeFor(char16_t character, int combination = 0) {
    const auto layout = m_injector->currentKeyboardLayout();
    for (int code = 0; code < KeyboardLayout::KeyCount; ++code) {
      const auto& characters = layout->keys[size_t(code)];
      if (characters && (*characters)[size_t(combination)] == character) return code;
    }
    return -1;
  }

  void tap(int code) {
    m_injector->postKeyboardEvent(code, true);
    m_injector->postKeyboardEvent(code, false);
  }

  std::unique_ptr<XTestInputInjector> m_injector;
};

TEST_F(X11Input, OnTheXcbPlatformTheX11BackEndsAreTheDefaults) {
  EXPECT_TRUE(platform_remote_input::InputInjector::injector()->isAvailable());
  EXPECT_TRUE(dynamic_cast<XTestInputInjector*>(platform_remote_input::InputInjector::injector().get()));
  EXPECT_TRUE(dynamic_cast<platform_screen_capture_impl::X11ScreenCaptureBackend*>(
      platform_screen_capture::ScreenCaptureBackend::backend().get()));
}

TEST_F(X11Input, ThePointerGoesWhereItIsSent) {
  for (const QPoint& target : {QPoint(321, 123), QPoint(0, 0), QPoint(1919, 1079)}) {
    m_injector->postMouseEvent(MouseEventType::MouseMoved, target, 0);
    m_injector->sync();
    EXPECT_EQ(QCursor::pos(), target);
  }

  // A click goes where the viewer clicked, even after the local user moved the pointer away.
  m_injector->postMouseEvent(MouseEventType::MouseMoved, QPoint(500, 500), 0);
  xcb_connection_t* local = xcb_connect(nullptr, nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(local)).data->root;
  xcb_warp_pointer(local, XCB_NONE, root, 0, 0, 0, 0, 10, 10);
  free(xcb_get_input_focus_reply(local, xcb_get_input_focus(local), nullptr));
  xcb_disconnect(local);
  ASSERT_EQ(QCursor::pos(), QPoint(10, 10));
  m_injector->postMouseEvent(MouseEventType::LeftMouseDown, QPoint(500, 500), 0);
  m_injector->postMouseEvent(MouseEventType::LeftMouseUp, QPoint(500, 500), 0);
  m_injector->sync();
  EXPECT_EQ(QCursor::pos(), QPoint(500, 500));
}

TEST_F(X11Input, AClickAndKeysTypeIntoALineEdit) {
  QLineEdit edit;
  edit.setGeometry(400, 300, 300, 40);
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  const QPoint centre = edit.geometry().center();
  m_injector->postMouseEvent(MouseEventType::MouseMoved, centre, 0);
  m_injector->postMouseEvent(MouseEventType::LeftMouseDown, centre, 0);
  m_injector->postMouseEvent(MouseEventType::LeftMouseUp, centre, 0);
  // Without a window manager a click does not focus a top-level window; the test does.
  edit.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }, 5000));

  const int shift = 56;
  const int h = keyCodeFor(u'h');
  ASSERT_EQ(h, 4);
  ASSERT_EQ(keyCodeFor(u'H', 1), 4);
  m_injector->postKeyboardEvent(shift, true);
  tap(h);
  m_injector->postKeyboardEvent(shift, false);
  for (char16_t character : u"i, 5!") {
    if (character == 0) break;
    const bool shifted = character == u'!';
    const int code = keyCodeFor(character, shifted ? 1 : 0);
    ASSERT_NE(code, -1) << char(character);
    if (shifted) m_injector->postKeyboardEvent(shift, true);
    tap(code);
    if (shifted) m_injector->postKeyboardEvent(shift, false);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return edit.text() == "Hi, 5!"; }, 5000)) << edit.text().toStdString();

  // Backspace erases; a code that no key has is dropped.
  tap(51);
  tap(63);
  EXPECT_TRUE(QTest::qWaitFor([&] { return edit.text() == "Hi, 5"; }, 5000)) << edit.text().toStdString();
}

// Counted on a window of the test's own X connection: Qt takes wheel turns from the pointer
// devices' scroll axes, which the XTEST device lacks.
TEST_F(X11Input, WheelPixelsBecomeBoundedClicks) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const auto closeConnection = qScopeGuard([&] { xcb_disconnect(connection); });
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t window = xcb_generate_id(connection);
  const uint32_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_EXPOSURE;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 100, 500, 200, 200, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
  xcb_map_window(connection, window);
  xcb_flush(connection);
  xcb_generic_event_t* event = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    while ((event = xcb_poll_for_event(connection))) {
      const bool exposed = (event->response_type & 0x7f) == XCB_EXPOSE;
      free(event);
      if (exposed) return true;
    }
    return false;
  }, 5000));
  m_injector->postMouseEvent(MouseEventType::MouseMoved, QPoint(200, 600), 0);

  struct Case {
    const char* name;
    QList<QPoint> pixels;  // (horizontal, vertical) per event
    QList<int> buttons;    // 4 up, 5 down, 6 left, 7 right
  };
  const Case cases[] = {
      {"one notch up", {{0, 60}}, {4}},
      {"two notches down", {{0, -120}}, {5, 5}},
      {"half notches add up", {{0, 30}, {0, 29}, {0, 1}}, {4}},
      {"sideways", {{60, 0}, {-120, 0}}, {6, 7, 7}},
      {"a huge delta is cut to eight clicks", {{0, 1000000}}, QList<int>(8, 4)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    for (const QPoint& pixels : test.pixels) m_injector->postScrollWheelEvent(pixels.y(), pixels.x());
    m_injector->sync();
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    QList<int> buttons;
    while ((event = xcb_poll_for_event(connection))) {
      if ((event->response_type & 0x7f) == XCB_BUTTON_PRESS) {
        buttons.append(reinterpret_cast<xcb_button_press_event_t*>(event)->detail);
      }
      free(event);
    }
    EXPECT_EQ(buttons, test.buttons);
  }
}

TEST_F(X11Input, TheLayoutDescribesTheKeymapAndIsNewAfterItChanges) {
  const auto layout = m_injector->currentKeyboardLayout();
  ASSERT_TRUE(layout);
  EXPECT_EQ(m_injector->currentKeyboardLayout(), layout);  // unchanged keymap, same object
  EXPECT_FALSE(layout->inputSourceId.endsWith("ABC"));
  struct Case {
    int code;
    char16_t plain, shifted, control;
  };
  const Case cases[] = {{0, u'a', u'A', 0x01}, {18, u'1', u'!', u'1'}, {41, u';', u':', u';'},
                        {50, u'`', u'~', 0x00},
                        // the keypad's 5 types its digit only with Num Lock, which the server has off
                        {87, 0, u'5', 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.code);
    ASSERT_TRUE(layout->keys[size_t(test.code)]);
    const auto& characters = *layout->keys[size_t(test.code)];
    EXPECT_EQ(characters[0], test.plain);
    EXPECT_EQ(characters[1], test.shifted);
    EXPECT_EQ(characters[4], characters[0]);  // Alt types what the key types
    if (test.control) {
      EXPECT_EQ(characters[2], test.control);
    }
  }
  EXPECT_FALSE(layout->keys[63]);  // no PC key for the Function key

  // A keymap of other letters: y and z swapped and o with diaeresis where US keyboards have the
  // semicolon, as German has them, and two Cyrillic letters in the X protocol's old Cyrillic set,
  // one of them without its capital. A new layout describes it, and the viewer's characters reach
  // their keys.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const auto closeConnection = qScopeGuard([&] { xcb_disconnect(connection); });
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
      connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)), nullptr);
  ASSERT_TRUE(mapping);
  const int per = mapping->keysyms_per_keycode;
  const xcb_keysym_t* all = xcb_get_keyboard_mapping_keysyms(mapping);
  const QVector<xcb_keysym_t> original(all, all + xcb_get_keyboard_mapping_keysyms_length(mapping));
  free(mapping);
  const auto indexOf = [&](xcb_keysym_t keysym) {
    for (int i = 0; i < count; ++i)
      if (original[i * per] == keysym) return i;
    return -1;
  };
  const int y = indexOf('y'), z = indexOf('z');
  ASSERT_GE(y, 0);
  ASSERT_GE(z, 0);
  const int semicolon = indexOf(';');
  ASSERT_GE(semicolon, 0);
  QVector<xcb_keysym_t> swapped = original;
  for (int column = 0; column < per; ++column) std::swap(swapped[y * per + column], swapped[z * per + column]);
  swapped[semicolon * per] = 0xf6;      // odiaeresis
  swapped[semicolon * per + 1] = 0xd6;  // Odiaeresis
  const int f = indexOf('f'), g = indexOf('g');
  ASSERT_GE(f, 0);
  ASSERT_GE(g, 0);
  swapped[f * per] = 0x6c1;      // Cyrillic_a
  swapped[f * per + 1] = 0x6e1;  // Cyrillic_A
  swapped[g * per] = 0x6d0;      // Cyrillic_pe, alone
  for (int column = 1; column < per; ++column) swapped[g * per + column] = 0;
  const auto apply = [&](const QVector<xcb_keysym_t>& keysyms) {
    xcb_change_keyboard_mapping(connection, uint8_t(count), setup->min_keycode, uint8_t(per), keysyms.constData());
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  };
  apply(swapped);
  const auto restore = qScopeGuard([&] { apply(original); });
  const auto swappedLayout = m_injector->currentKeyboardLayout();
  EXPECT_NE(swappedLayout, layout);
  EXPECT_EQ((*swappedLayout->keys[16])[0], u'z');  // the key where US keyboards have Y
  EXPECT_EQ((*swappedLayout->keys[6])[0], u'y');
  EXPECT_EQ((*swappedLayout->keys[41])[1], u'Ö');
  EXPECT_EQ((*swappedLayout->keys[3])[0], u'а');
  EXPECT_EQ((*swappedLayout->keys[3])[1], u'А');
  EXPECT_EQ((*swappedLayout->keys[5])[0], u'п');
  EXPECT_EQ((*swappedLayout->keys[5])[1], u'П');

  QLineEdit edit;
  edit.setGeometry(400, 400, 300, 40);
  edit.show();
  edit.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }, 5000));
  for (char16_t character : {u'y', u'z', u'ö', u'а', u'п'}) {
    const int code = keyCodeFor(character);
    ASSERT_NE(code, -1);
    tap(code);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return edit.text() == QString::fromUtf8("yzöап"); }, 5000)) << edit.text().toStdString();
}

// Keymaps of two layouts ("us,ru"): the layout describes the group in use and changes with it.
TEST_F(X11Input, TheLayoutFollowsTheKeyboardGroupInUse) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const auto closeConnection = qScopeGuard([&] { xcb_disconnect(connection); });
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
      connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)), nullptr);
  ASSERT_TRUE(mapping);
  const int per = mapping->keysyms_per_keycode;
  ASSERT_GE(per, 4);
  const xcb_keysym_t* all = xcb_get_keyboard_mapping_keysyms(mapping);
  const QVector<xcb_keysym_t> original(all, all + xcb_get_keyboard_mapping_keysyms_length(mapping));
  free(mapping);
  int f = -1, spare = -1;
  for (int i = 0; i < count; ++i) {
    if (original[i * per] == 'f') f = i;
    if (spare < 0 && i > 8 && std::all_of(original.begin() + i * per, original.begin() + (i + 1) * per,
                                          [](xcb_keysym_t keysym) { return keysym == 0; }))
      spare = i;
  }
  ASSERT_GE(f, 0);
  ASSERT_GE(spare, 0);
  QVector<xcb_keysym_t> twoGroups = original;
  twoGroups[f * per + 2] = 0x6c6;       // Cyrillic_ef
  twoGroups[f * per + 3] = 0x6e6;       // Cyrillic_EF
  twoGroups[spare * per] = 0xfe08;      // ISO_Next_Group
  const auto sync = [&] { free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); };
  const auto apply = [&](const QVector<xcb_keysym_t>& keysyms) {
    xcb_change_keyboard_mapping(connection, uint8_t(count), setup->min_keycode, uint8_t(per), keysyms.constData());
    sync();
  };
  const auto nextGroup = [&] {
    xcb_test_fake_input(connection, XCB_KEY_PRESS, uint8_t(setup->min_keycode + spare), XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_KEY_RELEASE, uint8_t(setup->min_keycode + spare), XCB_CURRENT_TIME, root, 0, 0, 0);
    sync();
  };
  const auto groupInUse = [&] {
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    const int group = pointer ? (pointer->mask >> 13) & 3 : -1;
    free(pointer);
    return group;
  };
  // The server wraps the group at the number of groups it has, which may be more than two.
  const auto backToFirstGroup = [&] {
    for (int i = 0; i < 4 && groupInUse() != 0; ++i) nextGroup();
  };
  apply(twoGroups);
  const auto restore = qScopeGuard([&] {
    backToFirstGroup();
    apply(original);
  });

  const auto first = m_injector->currentKeyboardLayout();
  EXPECT_EQ((*first->keys[3])[0], u'f');
  nextGroup();
  const auto second = m_injector->currentKeyboardLayout();
  EXPECT_NE(second, first);
  EXPECT_EQ((*second->keys[3])[0], u'ф');
  EXPECT_EQ((*second->keys[3])[1], u'Ф');
  EXPECT_EQ((*second->keys[0])[0], u'a');  // a key without a second group types its first

  QLineEdit edit;
  edit.setGeometry(400, 500, 300, 40);
  edit.show();
  edit.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }, 5000));
  tap(keyCodeFor(u'ф'));
  EXPECT_TRUE(QTest::qWaitFor([&] { return edit.text() == QString::fromUtf8("ф"); }, 5000)) << edit.text().toStdString();

  backToFirstGroup();
  ASSERT_EQ(groupInUse(), 0);
  EXPECT_EQ((*m_injector->currentKeyboardLayout()->keys[3])[0], u'f');
}

}  // namespace x11_input_test
