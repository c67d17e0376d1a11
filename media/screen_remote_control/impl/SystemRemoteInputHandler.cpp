/*
 * Replays a viewer's input on this desktop through the platform's injector, using macOS key codes.
 * An event passes the system permission and the desktop's own setting, then the base class's
 * filter, and ends in one of the handle overloads. These remember the held buttons, the last
 * position and the pressed keys, so that repeated mouse and key states post nothing and the two
 * reset methods can release what is still down. Letters and signs are found through the current
 * keyboard layout, which is refreshed before a key is mapped.
 */
#include "media/screen_remote_control/impl/SystemRemoteInputHandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>

#include "core/application_permissions/ApplicationPermissions.h"
#include "media/screen_remote_control/RemoteInputHandlerNeeds.h"
#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "platform/permissions/PermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/remote_input/InputInjector.h"

namespace screen_remote_control_impl {

using platform_remote_input::KeyboardLayout;
using platform_remote_input::MouseEventType;

namespace {

constexpr int ShiftMask = 0x0200;
constexpr int CommandMask = 0x0100;
constexpr int OptionMask = 0x0800;
constexpr int ControlMask = 0x1000;

constexpr int KeyCodeShift = 56;
constexpr int KeyCodeControl = 59;
constexpr int KeyCodeCommand = 55;

// On macOS Qt reports the Command key as Control and the Control key as Meta unless this attribute
// is set. Key codes and layout lookups both have to follow it, or a viewer's shortcut would press
// the wrong key.
bool controlAndMetaUnswapped() {
  return QCoreApplication::testAttribute(Qt::AA_MacDontSwapCtrlAndMeta);
}

// A keypad key has one code for its digit and its navigation meaning, so Key_7 and Key_Home both
// give 89.
const QHash<int, int>& keypadKeyCodes() {
  static const QHash<int, int> table = {
      {Qt::Key_Asterisk, 67}, {Qt::Key_Plus, 69},     {Qt::Key_Minus, 78},  {Qt::Key_Period, 65}, {Qt::Key_Slash, 75},
      {Qt::Key_Equal, 81},    {Qt::Key_0, 82},        {Qt::Key_1, 83},      {Qt::Key_2, 84},      {Qt::Key_3, 85},
      {Qt::Key_4, 86},        {Qt::Key_5, 87},        {Qt::Key_6, 88},      {Qt::Key_7, 89},      {Qt::Key_8, 91},
      {Qt::Key_9, 92},        {Qt::Key_Enter, 76},    {Qt::Key_Clear, 71},  {Qt::Key_Insert, 82}, {Qt::Key_End, 83},
      {Qt::Key_Down, 84},     {Qt::Key_PageDown, 85}, {Qt::Key_Left, 86},   {Qt::Key_Right, 88},  {Qt::Key_Home, 89},
      {Qt::Key_Up, 91},       {Qt::Key_PageUp, 92},   {Qt::Key_Delete, 65},
  };
  return table;
}

// Codes name positions on the keyboard, and mapQtKey uses those of letters and digits only where
// the layout is ABC. Control and Meta are absent because mainKeyCode chooses their codes at run
// time; a miss must be -1, as 0 is the code of A.
const QHash<int, int>& mainKeyCodes() {
  static const QHash<int, int> table = {
      {Qt::Key_A, 0},        {Qt::Key_S, 1},       {Qt::Key_D, 2},        {Qt::Key_F, 3},       {Qt::Key_H, 4},
      {Qt::Key_G, 5},        {Qt::Key_Z, 6},       {Qt::Key_X, 7},        {Qt::Key_C, 8},       {Qt::Key_V, 9},
      {Qt::Key_B, 11},       {Qt::Key_Q, 12},      {Qt::Key_W, 13},       {Qt::Key_E, 14},      {Qt::Key_R, 15},
      {Qt::Key_Y, 16},       {Qt::Key_T, 17},      {Qt::Key_1, 18},       {Qt::Key_2, 19},      {Qt::Key_3, 20},
      {Qt::Key_4, 21},       {Qt::Key_6, 22},      {Qt::Key_5, 23},       {Qt::Key_9, 25},      {Qt::Key_7, 26},
      {Qt::Key_8, 28},       {Qt::Key_0, 29},      {Qt::Key_O, 31},       {Qt::Key_U, 32},      {Qt::Key_I, 34},
      {Qt::Key_P, 35},       {Qt::Key_L, 37},      {Qt::Key_J, 38},       {Qt::Key_K, 40},      {Qt::Key_N, 45},
      {Qt::Key_M, 46},       {Qt::Key_Space, 49},  {Qt::Key_Escape, 53},  {Qt::Key_Tab, 48},    {Qt::Key_Backspace, 51},
      {Qt::Key_Delete, 51},  {Qt::Key_Return, 36}, {Qt::Key_Enter, 36},   {Qt::Key_Home, 115},  {Qt::Key_End, 119},
      {Qt::Key_PageUp, 116}, {Qt::Key_PageDown, 121}, {Qt::Key_Left, 123}, {Qt::Key_Up, 126},   {Qt::Key_Right, 124},
      {Qt::Key_Down, 125},   {Qt::Key_Shift, KeyCodeShift}, {Qt::Key_Alt, 58}, {Qt::Key_CapsLock, 57},
      {Qt::Key_F1, 122},     {Qt::Key_F2, 120},    {Qt::Key_F3, 99},      {Qt::Key_F4, 118},    {Qt::Key_F5, 96},
      {Qt::Key_F6, 97},      {Qt::Key_F7, 98},     {Qt::Key_F8, 100},     {Qt::Key_F9, 101},    {Qt::Key_F10, 109},
      {Qt::Key_F11, 103},    {Qt::Key_F12, 111},   {Qt::Key_F13, 105},    {Qt::Key_F14, 107},   {Qt::Key_F15, 113},
      {Qt::Key_F16, 106},    {Qt::Key_F17, 64},    {Qt::Key_F18, 79},     {Qt::Key_F19, 80},    {Qt::Key_F20, 90},
      {Qt::Key_Help, 114},
  };
  return table;
}

// -1 when the key has no code of its own in the table.
int mainKeyCode(int key, Qt::KeyboardModifiers modifiers) {
  switch (key) {
    // Qt reports Shift+Tab as Key_Backtab, so it goes back to the Tab code.
    case Qt::Key_Backtab:
      return modifiers.testFlag(Qt::ShiftModifier) ? 48 : -1;
    case Qt::Key_Control:
      return controlAndMetaUnswapped() ? KeyCodeControl : KeyCodeCommand;
    case Qt::Key_Meta:
      return controlAndMetaUnswapped() ? KeyCodeCommand : KeyCodeControl;
    default:
      return mainKeyCodes().value(key, -1);
  }
}

// Gives 0 to 15, the position in a key's list of characters. With Shift and Alt the mask is 0x0A00
// and the index 1 + 4 = 5.
int combinationIndex(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) mask |= ShiftMask;
  if (modifiers.testFlag(Qt::AltModifier)) mask |= OptionMask;
  if (modifiers.testFlag(Qt::ControlModifier)) mask |= controlAndMetaUnswapped() ? ControlMask : CommandMask;
  if (modifiers.testFlag(Qt::MetaModifier)) mask |= controlAndMetaUnswapped() ? CommandMask : ControlMask;
  return (mask & ShiftMask ? 1 : 0) + (mask & CommandMask ? 2 : 0) + (mask & OptionMask ? 4 : 0) + (mask & ControlMask ? 8 : 0);
}

bool isPostingAllowed() {
  return ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget::RemoteControl) == ApplicationPermissionStatus::Granted;
}

}  // namespace

// Keys that do not depend on the layout, such as Return (36) or F1 (122). mapQtKey takes their
// table code directly, and findVkForUnicode leaves them out of its search.
bool isKeyLayoutIndependent(int keyCode) {
  switch (keyCode) {
    case 36: case 48: case 49: case 51: case 72: case 73: case 74: case 79: case 80: case 90:
    case 103: case 105: case 106: case 107: case 109: case 111:
      return true;
    default:
      return (keyCode >= 53 && keyCode <= 64) || (keyCode >= 96 && keyCode <= 101) || (keyCode >= 113 && keyCode <= 126);
  }
}

SystemRemoteInputHandler::SystemRemoteInputHandler(RemoteInputHandlerNeeds* needs, QObject* parent)
    : RemoteInputHandler(needs, parent), m_injector(platform_remote_input::InputInjector::injector()) {
  // Lets mapQtKey work before the first key event arrives.
  updateKeyboard();
}

SystemRemoteInputHandler::~SystemRemoteInputHandler() {
  // Released here because in the base class's destructor these calls would no longer reach the
  // overrides.
  resetMouseState();
  resetKeysState();
}

void SystemRemoteInputHandler::remoteViewerInputEvent(const RemoteViewerInputEvent& event) {
  if (!isPostingAllowed()) {
    qCritical().noquote() << "Remote control is disabled by system. To enable it - add the application in"
                          << "\"System Preferences / Security & Privacy / Privacy / Accessibility\"" << "list";
    return;
  }
  if (!PlatformPermissions::backend()->isRemoteInputEnabled()) {
    // Quotes the English text of allow_remote_control in Msg.cpp; a change there belongs here too.
    qCritical().noquote() << "Remote control is switched off on this desktop. To enable it - tick"
                          << "\"Allow viewers to control this desktop\"" << "in the screen sharing options";
    // Switched off while the viewer held something down: its release would be dropped too.
    resetMouseState();
    resetKeysState();
    return;
  }
  RemoteInputHandler::remoteViewerInputEvent(event);
}

void SystemRemoteInputHandler::handle(const RemoteViewerMouseEvent& event) {
  // With the area's corner at (100, 50), the viewer's (10, 20) becomes (110, 70).
  const QPoint globalPos = m_needs->screenCaptureRect().topLeft() + event.mousePos();
  if (globalPos != m_mousePos) {
    m_mousePos = globalPos;
    // Judged by the buttons held before this event: the pointer moves first, so a press or release
    // that comes with a move happens at the new position.
    m_injector->postMouseEvent(m_mouseButtons & Qt::LeftButton ? MouseEventType::LeftMouseDragged : MouseEventType::MouseMoved,
                               m_mousePos, 0);
  }
  const int buttons = event.buttons().toInt();
  if (buttons != m_mouseButtons) {
    struct ButtonEvents {
      int bit;
      MouseEventType down;
      MouseEventType up;
      int button;
    };
    static const ButtonEvents table[] = {
        {Qt::LeftButton, MouseEventType::LeftMouseDown, MouseEventType::LeftMouseUp, 0},
        {Qt::RightButton, MouseEventType::RightMouseDown, MouseEventType::RightMouseUp, 1},
        {Qt::MiddleButton, MouseEventType::OtherMouseDown, MouseEventType::OtherMouseUp, 2},
    };
    // From left (1) to left and right (3) only the right bit differs, so a single RightMouseDown
    // is posted.
    for (const ButtonEvents& entry : table) {
      const bool wasDown = m_mouseButtons & entry.bit;
      const bool isDown = buttons & entry.bit;
      if (wasDown != isDown) {
        m_injector->postMouseEvent(isDown ? entry.down : entry.up, m_mousePos, entry.button);
      }
    }
  }
  m_mouseButtons = buttons;
}

void SystemRemoteInputHandler::handle(const RemoteViewerWheelEvent& event) {
  if (event.verticalAngleDelta() == 0 && event.horizontalAngleDelta() == 0) {
    return;
  }
  if (!isPostingAllowed()) {
    qCritical() << "Posting events access denied";
    return;
  }
  // A delta of 5000 is cut to 960 and posted as 480; one notch of 120 becomes 60.
  const int vertical = qBound(-MaxWheelAngleDelta, event.verticalAngleDelta(), MaxWheelAngleDelta);
  const int horizontal = qBound(-MaxWheelAngleDelta, event.horizontalAngleDelta(), MaxWheelAngleDelta);
  m_injector->postScrollWheelEvent(vertical / 2, horizontal / 2);
}

void SystemRemoteInputHandler::handle(const RemoteViewerKeyboardEvent& event) {
  const bool isDown = m_pressedKeys.contains(event.key());
  if (isDown == event.isPressed()) {
    return;  // no auto-repeat presses, no stray releases
  }
  updateKeyboard();
  KeyData keyData{event.key(), 0, event.text()};
  // A press that cannot be mapped is not recorded, so its release is later dropped as a stray one.
  if (!mapQtKey(&keyData, event.modifiers())) {
    qCritical() << "Failed to map qt key to local keyboard:" << event;
    return;
  }
  if (event.isPressed()) {
    m_pressedKeys.insert(event.key(), keyData);
  } else {
    // The key goes up with the code that pressed it, even after a layout switch.
    keyData = m_pressedKeys.take(event.key());
  }
  m_injector->postKeyboardEvent(keyData.nativeKeyCode, event.isPressed());
}

bool SystemRemoteInputHandler::mapQtKey(KeyData* keyData, Qt::KeyboardModifiers modifiers) {
  // Checked first because the same Qt key has another code on the keypad: Key_5 is 87 there and 23
  // in the main block.
  if (modifiers.testFlag(Qt::KeypadModifier)) {
    keyData->nativeKeyCode = keypadKeyCodes().value(keyData->key, -1);
    return keyData->nativeKeyCode != -1;
  }
  const int code = mainKeyCode(keyData->key, modifiers);
  // Under AZERTY, say, code 0 types q although the table has it for Key_A, so on other layouts a
  // letter is looked up by its character.
  if (code != -1 && (isKeyLayoutIndependent(code) || m_inputSourceId.endsWith("ABC"))) {
    keyData->nativeKeyCode = code;
    return true;
  }
  keyData->nativeKeyCode = findVkForUnicode(keyData->text.unicode(), modifiers);
  return keyData->nativeKeyCode != -1;
}

int SystemRemoteInputHandler::findVkForUnicode(int character, Qt::KeyboardModifiers modifiers) const {
  if (character == 0 || !m_layout) {
    return -1;
  }
  const int index = combinationIndex(modifiers);
  for (int keyCode = 0; keyCode < KeyboardLayout::KeyCount; ++keyCode) {
    const auto& characters = m_layout->keys[size_t(keyCode)];
    // The character has to match under the very modifiers that came with the event. Scanning
    // upward means the lowest code wins when two keys give the same character.
    if (!isKeyLayoutIndependent(keyCode) && characters && (*characters)[size_t(index)] == character) {
      return keyCode;
    }
  }
  return -1;
}

bool SystemRemoteInputHandler::updateKeyboard() {
  auto layout = m_injector->currentKeyboardLayout();
  // Compares pointers, not contents. A missing layout counts as a change each time, which clears
  // the input source and makes character lookups fail.
  if (layout && layout == m_layout) {
    return false;
  }
  m_layout = std::move(layout);
  m_inputSourceId = m_layout ? m_layout->inputSourceId : QString();
  return true;
}

void SystemRemoteInputHandler::resetMouseState() {
  // Buttons go up where the pointer was last posted, so the position is cleared only afterwards.
  // With no buttons held, as on a second call, nothing is posted.
  if (m_mouseButtons != 0) {
    if (m_mouseButtons & Qt::LeftButton) m_injector->postMouseEvent(MouseEventType::LeftMouseUp, m_mousePos, 0);
    if (m_mouseButtons & Qt::RightButton) m_injector->postMouseEvent(MouseEventType::RightMouseUp, m_mousePos, 0);
    if (m_mouseButtons & Qt::MiddleButton) m_injector->postMouseEvent(MouseEventType::OtherMouseUp, m_mousePos, 2);
  }
  m_mouseButtons = 0;
  m_mousePos = QPoint(0, 0);
}

void SystemRemoteInputHandler::resetKeysState() {
  // The stored codes are used, so no mapping is needed. QMap iterates by ascending Qt key, which
  // puts letters and digits before Shift, Control and Alt.
  for (const KeyData& keyData : std::as_const(m_pressedKeys)) {
    m_injector->postKeyboardEvent(keyData.nativeKeyCode, false);
  }
  m_pressedKeys.clear();
}

}  // namespace screen_remote_control_impl
