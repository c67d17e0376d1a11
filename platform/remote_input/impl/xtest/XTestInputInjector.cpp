#include "platform/remote_input/impl/xtest/XTestInputInjector.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QVector>

#include <cmath>
#include <cstdlib>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "platform/remote_input/impl/xtest/XTestKeysymCharacters.h"

namespace platform_remote_input_impl {

namespace xtest_injection {

template <typename T>
struct FreeReply {
  void operator()(T* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply<T>>;

// The virtual key codes as the symbols that the keys at their places give on a PC keyboard with
// the US keymap. Command is the key Qt calls Control, so a viewer's shortcuts stay shortcuts
// here; the viewer's Control (Qt's Meta) becomes the Super key.
const QHash<int, quint32>& keysymTable() {
  static const QHash<int, quint32> table = {
      {0, XK_a},          {1, XK_s},           {2, XK_d},           {3, XK_f},           {4, XK_h},
      {5, XK_g},          {6, XK_z},           {7, XK_x},           {8, XK_c},           {9, XK_v},
      {11, XK_b},         {12, XK_q},          {13, XK_w},          {14, XK_e},          {15, XK_r},
      {16, XK_y},         {17, XK_t},          {18, XK_1},          {19, XK_2},          {20, XK_3},
      {21, XK_4},         {22, XK_6},          {23, XK_5},          {24, XK_equal},      {25, XK_9},
      {26, XK_7},         {27, XK_minus},      {28, XK_8},          {29, XK_0},          {30, XK_bracketright},
      {31, XK_o},         {32, XK_u},          {33, XK_bracketleft}, {34, XK_i},         {35, XK_p},
      {36, XK_Return},    {37, XK_l},          {38, XK_j},          {39, XK_apostrophe}, {40, XK_k},
      {41, XK_semicolon}, {42, XK_backslash},  {43, XK_comma},      {44, XK_slash},      {45, XK_n},
      {46, XK_m},         {47, XK_period},     {48, XK_Tab},        {49, XK_space},      {50, XK_grave},
      {51, XK_BackSpace}, {53, XK_Escape},     {54, XK_Control_R},  {55, XK_Control_L},  {56, XK_Shift_L},
      {57, XK_Caps_Lock}, {58, XK_Alt_L},      {59, XK_Super_L},    {60, XK_Shift_R},    {61, XK_Alt_R},
      {62, XK_Super_R},   {64, XK_F17},        {65, XK_KP_Decimal}, {67, XK_KP_Multiply}, {69, XK_KP_Add},
      // The keypad's Clear sits where a PC keypad has Num Lock.
      {71, XK_Num_Lock},  {72, 0x1008ff13},    {73, 0x1008ff11},    {74, 0x1008ff12},    {75, XK_KP_Divide},
      {76, XK_KP_Enter},  {78, XK_KP_Subtract}, {79, XK_F18},       {80, XK_F19},        {81, XK_KP_Equal},
      {82, XK_KP_0},      {83, XK_KP_1},       {84, XK_KP_2},       {85, XK_KP_3},       {86, XK_KP_4},
      {87, XK_KP_5},      {88, XK_KP_6},       {89, XK_KP_7},       {90, XK_F20},        {91, XK_KP_8},
      {92, XK_KP_9},      {96, XK_F5},         {97, XK_F6},         {98, XK_F7},         {99, XK_F3},
      {100, XK_F8},       {101, XK_F9},        {103, XK_F11},       {105, XK_F13},       {106, XK_F16},
      {107, XK_F14},      {109, XK_F10},       {111, XK_F12},       {113, XK_F15},       {114, XK_Help},
      {115, XK_Home},     {116, XK_Prior},     {117, XK_Delete},    {118, XK_F4},        {119, XK_End},
      {120, XK_F2},       {121, XK_Next},      {122, XK_F1},        {123, XK_Left},      {124, XK_Right},
      {125, XK_Down},     {126, XK_Up},
  };
  return table;
}

// The keys whose symbols depend on the keymap, by their place: the X keycodes of a server whose
// keycodes follow the kernel's (evdev). The place decides, as on the viewer's side, so that every
// key of a German or French keymap can be reached, not only those that a US keyboard has too.
const QHash<int, int>& evdevKeycodeTable() {
  static const QHash<int, int> table = {
      {0, 38},  {1, 39},  {2, 40},  {3, 41},  {4, 43},  {5, 42},  {6, 52},  {7, 53},  {8, 54},  {9, 55},
      // The key between the left Shift and Z that ISO keyboards have.
      {10, 94}, {11, 56}, {12, 24}, {13, 25}, {14, 26}, {15, 27}, {16, 29}, {17, 28}, {18, 10}, {19, 11},
      {20, 12}, {21, 13}, {22, 15}, {23, 14}, {24, 21}, {25, 18}, {26, 16}, {27, 20}, {28, 17}, {29, 19},
      {30, 35}, {31, 32}, {32, 30}, {33, 34}, {34, 31}, {35, 33}, {37, 46}, {38, 44}, {39, 48}, {40, 45},
      {41, 47}, {42, 51}, {43, 59}, {44, 61}, {45, 57}, {46, 58}, {47, 60}, {50, 49},
  };
  return table;
}

// The character a keysym types; 0 for keys that type none.
char16_t characterOf(quint32 keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff)) return char16_t(keysym);
  if ((keysym & 0xff000000u) == 0x01000000u) {
    const quint32 ucs = keysym & 0x00ffffffu;
    return ucs <= 0xffff ? char16_t(ucs) : char16_t(0);
  }
  if (keysym < 0xff00) return legacyKeysymCharacter(keysym);
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return char16_t('0' + (keysym - XK_KP_0));
  switch (keysym) {
    case XK_KP_Multiply: return u'*';
    case XK_KP_Add: return u'+';
    case XK_KP_Separator: return u',';
    case XK_KP_Subtract: return u'-';
    case XK_KP_Decimal: return u'.';
    case XK_KP_Divide: return u'/';
    case XK_KP_Equal: return u'=';
    default: return 0;
  }
}

bool isLowerCaseLetter(quint32 keysym) {
  const char16_t character = characterOf(keysym);
  return character && QChar(character).isLower() && QChar(character).toUpper() != QChar(character);
}

// The server's keymap: every keycode's keysyms, as the core protocol hands them out.
struct Keymap {
  int minKeycode = 0;
  int perKeycode = 0;
  QVector<quint32> keysyms;
  QByteArray rulesNames;
  // The keyboard group in use (0 for the first layout of a keymap like "us,ru").
  int group = 0;
  bool evdevKeycodes = false;

  bool operator==(const Keymap& other) const {
    return minKeycode == other.minKeycode && perKeycode == other.perKeycode && keysyms == other.keysyms &&
           rulesNames == other.rulesNames && group == other.group;
  }
  int keycodeCount() const { return perKeycode ? int(keysyms.size()) / perKeycode : 0; }
  quint32 at(int index, int column) const {
    return column < perKeycode ? keysyms[index * perKeycode + column] : 0;
  }

  // The unshifted and shifted symbol of the group in use, with a lone letter standing for both
  // cases. The core keymap holds the first two groups in columns 0-1 and 2-3; a key without a
  // second group types its first. Further groups are not described: their keys give nothing.
  std::pair<quint32, quint32> levels(int index) const {
    if (group > 1) return {0, 0};
    int column = 0;
    if (group == 1 && (at(index, 2) != 0 || at(index, 3) != 0)) column = 2;
    const quint32 plain = at(index, column);
    quint32 shifted = at(index, column + 1);
    if (shifted == 0) {
      shifted = isLowerCaseLetter(plain) ? 0x01000000u | QChar(characterOf(plain)).toUpper().unicode() : plain;
    }
    return {plain, shifted};
  }

  // The keycode that gives the keysym with as few modifiers as possible; 0 when none does.
  xcb_keycode_t keycodeOf(quint32 keysym) const {
    if (keysym == 0) return 0;
    for (int column = 0; column < perKeycode; ++column) {
      for (int index = 0; index < keycodeCount(); ++index) {
        if (at(index, column) == keysym) return xcb_keycode_t(minKeycode + index);
      }
    }
    return 0;
  }

  // Keys that no keymap moves tell the kernel's keycodes from the older XFree86 ones.
  bool detectEvdevKeycodes() const {
    return keycodeOf(XK_Escape) == 9 && keycodeOf(XK_Up) == 111 && keycodeOf(XK_Home) == 110;
  }

  // The keycode a virtual key code goes to: by place where the keycodes tell places, else the
  // key that gives the US keymap's symbol; 0 when there is none.
  xcb_keycode_t keycodeFor(int keyCode) const {
    const int byPlace = evdevKeycodeTable().value(keyCode, 0);
    if (evdevKeycodes && byPlace) {
      return byPlace >= minKeycode && byPlace < minKeycode + keycodeCount() ? xcb_keycode_t(byPlace) : 0;
    }
    return keycodeOf(keysymTable().value(keyCode, 0));
  }
};

// What a key types with Control held, as X clients read it.
char16_t withControl(char16_t character) {
  return character >= 0x40 && character <= 0x7e ? char16_t(character & 0x1f) : character;
}

}  // namespace xtest_injection

struct XTestInputInjector::Private {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = 0;
  xcb_atom_t rulesNamesAtom = 0;
  // Scrolled pixels that did not make a whole click yet.
  int pendingVertical = 0;
  int pendingHorizontal = 0;
  // The keycode each virtual key went down with, so that it comes up with the same one.
  QHash<int, xcb_keycode_t> pressed;
  mutable xtest_injection::Keymap keymap;
  mutable std::shared_ptr<const platform_remote_input::KeyboardLayout> layout;

  ~Private() {
    if (connection) xcb_disconnect(connection);
  }

  xtest_injection::Keymap readKeymap() const {
    xtest_injection::Keymap result;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto mappingCookie = xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count));
    auto rulesCookie = xcb_get_property(connection, 0, root, rulesNamesAtom, XCB_ATOM_STRING, 0, 1024);
    auto pointerCookie = xcb_query_pointer(connection, root);
    xtest_injection::Reply<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(connection, mappingCookie, nullptr));
    xtest_injection::Reply<xcb_get_property_reply_t> rules(xcb_get_property_reply(connection, rulesCookie, nullptr));
    xtest_injection::Reply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(connection, pointerCookie, nullptr));
    // The server reports the keyboard group in bits 13 and 14 of the core state.
    if (pointer) result.group = (pointer->mask >> 13) & 3;
    if (mapping) {
      result.minKeycode = setup->min_keycode;
      result.perKeycode = mapping->keysyms_per_keycode;
      const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
      result.keysyms = QVector<quint32>(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    }
    if (rules && rules->format == 8) {
      result.rulesNames = QByteArray(static_cast<const char*>(xcb_get_property_value(rules.get())),
                                     xcb_get_property_value_length(rules.get()));
    }
    result.evdevKeycodes = result.detectEvdevKeycodes();
    return result;
  }

  // Re-read on every call: a layout switch changes the keymap without telling this connection.
  void refreshKeymap() const {
    xtest_injection::Keymap current = readKeymap();
    if (layout && current == keymap) return;
    keymap = std::move(current);
    layout = buildLayout();
  }

  // Names the group in use by its XKB layout and variant ("xkb:de(nodeadkeys)"), which never ends
  // with "ABC": the characters of this keymap decide which key types what.
  QString inputSourceId() const {
    const QList<QByteArray> names = keymap.rulesNames.split('\0');
    const QString layoutName = QString::fromLatin1(names.value(2)).split(',').value(keymap.group);
    const QString variant = QString::fromLatin1(names.value(3)).split(',').value(keymap.group);
    if (layoutName.isEmpty()) return QStringLiteral("x11:core-keymap:%1").arg(keymap.group + 1);
    return QStringLiteral("xkb:") + layoutName + (variant.isEmpty() ? QString() : "(" + variant + ")");
  }

  std::shared_ptr<const platform_remote_input::KeyboardLayout> buildLayout() const {
    auto result = std::make_shared<platform_remote_input::KeyboardLayout>();
    result->inputSourceId = inputSourceId();
    for (int keyCode = 0; keyCode < platform_remote_input::KeyboardLayout::KeyCount; ++keyCode) {
      const xcb_keycode_t keycode = keymap.keycodeFor(keyCode);
      if (keycode == 0) continue;
      const auto [plain, shifted] = keymap.levels(keycode - keymap.minKeycode);
      platform_remote_input::KeyboardLayout::Characters characters{};
      // Index bits: shift 1, command 2 (Control here), option 4 (Alt), control 8 (Super). Alt
      // and Super do not change what a key types.
      for (int combination = 0; combination < platform_remote_input::KeyboardLayout::CombinationCount; ++combination) {
        char16_t character = xtest_injection::characterOf(combination & 1 ? shifted : plain);
        if (combination & 2) character = xtest_injection::withControl(character);
        characters[size_t(combination)] = character;
      }
      result->keys[size_t(keyCode)] = characters;
    }
    return result;
  }

  void fakeInput(uint8_t type, uint8_t detail, const QPoint& at = {}) {
    xcb_test_fake_input(connection, type, detail, XCB_CURRENT_TIME, root, int16_t(at.x()), int16_t(at.y()), 0);
  }

  void movePointer(const QPoint& globalPos) {
    QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QPoint pixels(int(std::lround(globalPos.x() * ratio)), int(std::lround(globalPos.y() * ratio)));
    // Every event goes to its own position, even a click where the last move went: the local
    // user may have moved the pointer since.
    fakeInput(XCB_MOTION_NOTIFY, 0, pixels);
  }

  void click(uint8_t button, int times) {
    for (int i = 0; i < times; ++i) {
      fakeInput(XCB_BUTTON_PRESS, button);
      fakeInput(XCB_BUTTON_RELEASE, button);
    }
  }

  // Whole clicks of the pending pixels, at most the limit per event; what is cut off is dropped.
  static int takeClicks(int& pending, int pixels) {
    pending += pixels;
    int clicks = pending / PixelsPerWheelClick;
    pending -= clicks * PixelsPerWheelClick;
    if (std::abs(clicks) > MaxWheelClicksPerEvent) {
      clicks = clicks > 0 ? MaxWheelClicksPerEvent : -MaxWheelClicksPerEvent;
      pending = 0;
    }
    return clicks;
  }
};

std::unique_ptr<XTestInputInjector> XTestInputInjector::connect(const QByteArray& display) {
  auto d = std::make_unique<Private>();
  int screenNumber = 0;
  d->connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
  if (xcb_connection_has_error(d->connection)) return nullptr;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d->connection));
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  if (!screens.rem) return nullptr;
  d->root = screens.data->root;
  const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(d->connection, &xcb_test_id);
  if (!xtest || !xtest->present) return nullptr;
  const char name[] = "_XKB_RULES_NAMES";
  xtest_injection::Reply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(d->connection, xcb_intern_atom(d->connection, 0, sizeof(name) - 1, name), nullptr));
  d->rulesNamesAtom = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
  return std::unique_ptr<XTestInputInjector>(new XTestInputInjector(std::move(d)));
}

XTestInputInjector::XTestInputInjector(std::unique_ptr<Private> d) : d(std::move(d)) {}

XTestInputInjector::~XTestInputInjector() = default;

void XTestInputInjector::postMouseEvent(platform_remote_input::MouseEventType type, const QPoint& globalPos, int button) {
  using platform_remote_input::MouseEventType;
  d->movePointer(globalPos);
  switch (type) {
    case MouseEventType::MouseMoved:
    case MouseEventType::LeftMouseDragged:
      break;
    case MouseEventType::LeftMouseDown:
    case MouseEventType::LeftMouseUp:
      d->fakeInput(type == MouseEventType::LeftMouseDown ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1);
      break;
    case MouseEventType::RightMouseDown:
    case MouseEventType::RightMouseUp:
      d->fakeInput(type == MouseEventType::RightMouseDown ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 3);
      break;
    case MouseEventType::OtherMouseDown:
    case MouseEventType::OtherMouseUp: {
      // Other buttons count from the middle one (2); X keeps 4 to 7 for the wheels, so the side
      // buttons are 8 and 9.
      const int xButton = button <= 2 ? 2 : button + 5;
      if (xButton > 9) break;
      d->fakeInput(type == MouseEventType::OtherMouseDown ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, uint8_t(xButton));
      break;
    }
  }
  xcb_flush(d->connection);
}

void XTestInputInjector::postScrollWheelEvent(int verticalPixels, int horizontalPixels) {
  const int vertical = Private::takeClicks(d->pendingVertical, verticalPixels);
  const int horizontal = Private::takeClicks(d->pendingHorizontal, horizontalPixels);
  // Buttons 4 and 5 scroll up and down, 6 and 7 left and right.
  d->click(vertical > 0 ? 4 : 5, std::abs(vertical));
  d->click(horizontal > 0 ? 6 : 7, std::abs(horizontal));
  xcb_flush(d->connection);
}

void XTestInputInjector::postKeyboardEvent(int keyCode, bool isKeyDown) {
  xcb_keycode_t keycode = 0;
  if (!isKeyDown && d->pressed.contains(keyCode)) {
    keycode = d->pressed.take(keyCode);
  } else {
    d->refreshKeymap();
    keycode = d->keymap.keycodeFor(keyCode);
    if (keycode == 0) {
      qWarning() << "No key of the current keymap stands for virtual key code" << keyCode;
      return;
    }
    if (isKeyDown) d->pressed.insert(keyCode, keycode);
  }
  d->fakeInput(isKeyDown ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode);
  xcb_flush(d->connection);
}

std::shared_ptr<const platform_remote_input::KeyboardLayout> XTestInputInjector::currentKeyboardLayout() const {
  d->refreshKeymap();
  return d->layout;
}

void XTestInputInjector::sync() {
  xtest_injection::Reply<xcb_get_input_focus_reply_t> reply(
      xcb_get_input_focus_reply(d->connection, xcb_get_input_focus(d->connection), nullptr));
}

}  // namespace platform_remote_input_impl
