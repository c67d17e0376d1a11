/*
 * Turns viewer events into bytes and back, and into text for the log. Writing puts a type byte
 * before the arguments a subclass lists in toArgs; reading uses that byte to choose the
 * createFromArgs that takes them out again by index. The two methods of a class therefore have to
 * agree on order and integer widths, and so do the programs at both ends.
 */
#include "media/screen_remote_control/RemoteViewerInputEvent.h"

#include <QDebug>
#include <QMetaEnum>

#include "core/serialization/ArgList.h"

namespace screen_remote_control_impl {

// The names of the set bits joined by |, so 3 for MouseButtons names both LeftButton and
// RightButton. The enum is looked up by name at run time, and a name Qt does not know gives an
// empty string.
QString flagNames(const char* enumName, int value) {
  const QMetaObject& meta = Qt::staticMetaObject;
  const QMetaEnum metaEnum = meta.enumerator(meta.indexOfEnumerator(enumName));
  return QString::fromLatin1(metaEnum.valueToKeys(value));
}

void logWrongArgs(const ArgList& args) {
  qCritical() << "Wrong args:" << args.toString();
}

}  // namespace screen_remote_control_impl

QByteArray RemoteViewerInputEvent::toByteArray() const {
  // One byte with the numeric value, so a mouse event begins with 1 and not with the character
  // '1'.
  QByteArray bytes(1, char(m_type));
  bytes.append(toArgs().data());
  return bytes;
}

RemoteViewerInputEvent* RemoteViewerInputEvent::createFromByteArray(const QByteArray& data) {
  if (data.isEmpty()) {
    qCritical() << "No data";
    return nullptr;
  }
  // Through signed char the value is the same whether the platform's char is signed or not: byte
  // 0xFF is logged as -1.
  const int type = static_cast<signed char>(data.at(0));
  if (type != MouseEventType && type != KeyboardEventType && type != WheelEventType) {
    qCritical() << "Unknown RemoteViewerInputEvent type:" << type;
    return nullptr;
  }
  ArgList args;
  if (!ArgList::fromByteArray(data.mid(1), &args)) {
    qCritical() << "Bad data";
    return nullptr;
  }
  switch (type) {
    case MouseEventType:
      return RemoteViewerMouseEvent::createFromArgs(args);
    case KeyboardEventType:
      return RemoteViewerKeyboardEvent::createFromArgs(args);
    // Only the wheel type is left, as unknown ones were turned away above.
    default:
      return RemoteViewerWheelEvent::createFromArgs(args);
  }
}

ArgList RemoteViewerMouseEvent::toArgs() const {
  ArgList args;
  args.appendInt64(viewerId());
  args.appendPoint(m_mousePos);
  args.appendUInt32(unsigned(m_buttons.toInt()));
  return args;
}

QString RemoteViewerMouseEvent::toString() const {
  return QString("RemoteViewerMouseEvent[viewerId=%1,mousePos=(%2,%3),buttons=%4]")
      .arg(viewerId())
      .arg(m_mousePos.x())
      .arg(m_mousePos.y())
      .arg(screen_remote_control_impl::flagNames("MouseButtons", m_buttons.toInt()));
}

RemoteViewerMouseEvent* RemoteViewerMouseEvent::createFromArgs(const ArgList& args) {
  long long viewerId = 0;
  QPoint mousePos;
  unsigned buttons = 0;
  if (!args.getInt64(0, &viewerId) || !args.getPoint(1, &mousePos) || !args.getUInt32(2, &buttons)) {
    screen_remote_control_impl::logWrongArgs(args);
    return nullptr;
  }
  return new RemoteViewerMouseEvent(viewerId, mousePos, Qt::MouseButtons(int(buttons)));
}

ArgList RemoteViewerKeyboardEvent::toArgs() const {
  ArgList args;
  args.appendInt64(viewerId());
  args.appendInt32(m_key);
  args.appendInt32(m_modifiers.toInt());
  // One UTF-16 unit; for a key without text it is 0, which makes findVkForUnicode return -1.
  args.appendUInt16(m_text.unicode());
  args.appendBool(m_isPressed);
  return args;
}

QString RemoteViewerKeyboardEvent::toString() const {
  return QString("RemoteViewerKeyboardEvent[viewerId=%1,key=%2,modifiers=%3,text='%4',isPressed=%5]")
      .arg(viewerId())
      .arg(m_key)
      .arg(screen_remote_control_impl::flagNames("KeyboardModifiers", m_modifiers.toInt()))
      .arg(m_text)
      .arg(m_isPressed ? "true" : "false");
}

RemoteViewerKeyboardEvent* RemoteViewerKeyboardEvent::createFromArgs(const ArgList& args) {
  long long viewerId = 0;
  int key = 0;
  int modifiers = 0;
  unsigned short text = 0;
  bool isPressed = false;
  // The first getter that fails ends the reading, and no half-filled event is created.
  if (!args.getInt64(0, &viewerId) || !args.getInt32(1, &key) || !args.getInt32(2, &modifiers) || !args.getUInt16(3, &text) ||
      !args.getBool(4, &isPressed)) {
    screen_remote_control_impl::logWrongArgs(args);
    return nullptr;
  }
  return new RemoteViewerKeyboardEvent(viewerId, key, Qt::KeyboardModifiers(modifiers), QChar(text), isPressed);
}

ArgList RemoteViewerWheelEvent::toArgs() const {
  ArgList args;
  args.appendInt64(viewerId());
  args.appendInt32(m_verticalAngleDelta);
  args.appendInt32(m_horizontalAngleDelta);
  return args;
}

QString RemoteViewerWheelEvent::toString() const {
  return QString("RemoteViewerWheelEvent[viewerId=%1,verticalAngleDelta=(%2,horizontalAngleDelta=%3]")
      .arg(viewerId())
      .arg(m_verticalAngleDelta)
      .arg(m_horizontalAngleDelta);
}

RemoteViewerWheelEvent* RemoteViewerWheelEvent::createFromArgs(const ArgList& args) {
  long long viewerId = 0;
  int vertical = 0;
  int horizontal = 0;
  if (!args.getInt64(0, &viewerId) || !args.getInt32(1, &vertical) || !args.getInt32(2, &horizontal)) {
    screen_remote_control_impl::logWrongArgs(args);
    return nullptr;
  }
  // The deltas are passed on as received; SystemRemoteInputHandler limits them before scrolling.
  return new RemoteViewerWheelEvent(viewerId, vertical, horizontal);
}

QDebug operator<<(QDebug debug, const RemoteViewerInputEvent& event) {
  QDebugStateSaver saver(debug);
  // toString is virtual, so a base reference still prints the full event; noquote keeps QDebug
  // from quoting and escaping it, and the saver then restores the caller's settings.
  debug.noquote() << event.toString();
  return debug;
}

QDebug operator<<(QDebug debug, RemoteViewerInputEvent::Type type) {
  QDebugStateSaver saver(debug);
  debug.nospace();
  switch (type) {
    case RemoteViewerInputEvent::MouseEventType:
      return debug << "MouseEventType";
    case RemoteViewerInputEvent::KeyboardEventType:
      return debug << "KeyboardEventType";
    case RemoteViewerInputEvent::WheelEventType:
      return debug << "WheelEventType";
  }
  // Reached by a value outside the enum, such as one cast from an int.
  debug << "UnknownType(" << int(type) << ")";
  return debug;
}
