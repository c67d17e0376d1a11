#pragma once
// One mouse, keyboard or wheel action of the viewer who controls a shared screen, with its byte
// form as it travels to the sharer.
#include <QByteArray>
#include <QChar>
#include <QMetaType>
#include <QPoint>
#include <QString>

class ArgList;
class QDebug;

class RemoteViewerInputEvent {
 public:
  enum Type : int { MouseEventType = 1, KeyboardEventType = 2, WheelEventType = 3 };

  explicit RemoteViewerInputEvent(Type type, qint64 viewerId = 0) : m_type(type), m_viewerId(viewerId) {}
  virtual ~RemoteViewerInputEvent() = default;
  virtual ArgList toArgs() const = 0;
  virtual QString toString() const = 0;

  Type type() const { return m_type; }
  qint64 viewerId() const { return m_viewerId; }

  // The type byte followed by the argument list.
  QByteArray toByteArray() const;
  // Null (after a critical log line) for anything that does not read; the caller owns the event.
  static RemoteViewerInputEvent* createFromByteArray(const QByteArray& data);

 private:
  Type m_type;
  qint64 m_viewerId;
};

class RemoteViewerMouseEvent : public RemoteViewerInputEvent {
 public:
  RemoteViewerMouseEvent(qint64 viewerId, const QPoint& mousePos, Qt::MouseButtons buttons)
      : RemoteViewerInputEvent(MouseEventType, viewerId), m_mousePos(mousePos), m_buttons(buttons) {}

  // Logical pixels relative to the top-left corner of the sharer's captured area.
  const QPoint& mousePos() const { return m_mousePos; }
  // Every button held down after the action.
  Qt::MouseButtons buttons() const { return m_buttons; }

  ArgList toArgs() const override;
  QString toString() const override;
  static RemoteViewerMouseEvent* createFromArgs(const ArgList& args);

 private:
  QPoint m_mousePos;
  Qt::MouseButtons m_buttons;
};

class RemoteViewerKeyboardEvent : public RemoteViewerInputEvent {
 public:
  RemoteViewerKeyboardEvent(qint64 viewerId, int key, Qt::KeyboardModifiers modifiers, QChar text, bool isPressed)
      : RemoteViewerInputEvent(KeyboardEventType, viewerId), m_key(key), m_modifiers(modifiers), m_text(text), m_isPressed(isPressed) {}

  int key() const { return m_key; }
  Qt::KeyboardModifiers modifiers() const { return m_modifiers; }
  QChar text() const { return m_text; }
  bool isPressed() const { return m_isPressed; }

  ArgList toArgs() const override;
  QString toString() const override;
  static RemoteViewerKeyboardEvent* createFromArgs(const ArgList& args);

 private:
  int m_key;
  Qt::KeyboardModifiers m_modifiers;
  QChar m_text;
  bool m_isPressed;
};

class RemoteViewerWheelEvent : public RemoteViewerInputEvent {
 public:
  RemoteViewerWheelEvent(qint64 viewerId, int verticalAngleDelta, int horizontalAngleDelta)
      : RemoteViewerInputEvent(WheelEventType, viewerId), m_verticalAngleDelta(verticalAngleDelta), m_horizontalAngleDelta(horizontalAngleDelta) {}

  // Eighths of a degree; 120 is one notch.
  int verticalAngleDelta() const { return m_verticalAngleDelta; }
  int horizontalAngleDelta() const { return m_horizontalAngleDelta; }

  ArgList toArgs() const override;
  QString toString() const override;
  static RemoteViewerWheelEvent* createFromArgs(const ArgList& args);

 private:
  int m_verticalAngleDelta;
  int m_horizontalAngleDelta;
};

QDebug operator<<(QDebug debug, const RemoteViewerInputEvent& event);
QDebug operator<<(QDebug debug, RemoteViewerInputEvent::Type type);

Q_DECLARE_METATYPE(const RemoteViewerInputEvent*)
