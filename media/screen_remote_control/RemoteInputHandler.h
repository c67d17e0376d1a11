#pragma once
// Turns the controlling viewer's input into events on this desktop: checks that input is allowed,
// keeps mouse input inside the shared area, and releases whatever the viewer holds down when
// sharing stops.
#include <QChar>
#include <QMap>
#include <QObject>
#include <QPoint>

class RemoteInputHandlerNeeds;
class RemoteViewerInputEvent;
class RemoteViewerKeyboardEvent;
class RemoteViewerMouseEvent;
class RemoteViewerWheelEvent;

class RemoteInputHandler : public QObject {
 public:
  struct KeyData {
    int key = 0;
    int nativeKeyCode = -1;
    QChar text;
  };

  static RemoteInputHandler* createImpl(RemoteInputHandlerNeeds* needs, QObject* parent);

  RemoteInputHandler(RemoteInputHandlerNeeds* needs, QObject* parent);

  virtual void remoteViewerInputEvent(const RemoteViewerInputEvent& event);
  virtual void resetMouseState() {}
  virtual void resetKeysState() {}

  bool isInputEnabled() const { return m_isInputEnabled; }

 protected:
  virtual void handle(const RemoteViewerMouseEvent&) {}
  virtual void handle(const RemoteViewerKeyboardEvent&) {}
  virtual void handle(const RemoteViewerWheelEvent&) {}
  virtual bool mapQtKey(KeyData*, Qt::KeyboardModifiers) { return false; }

  RemoteInputHandlerNeeds* m_needs;
  QPoint m_mousePos;
  int m_mouseButtons = 0;
  QMap<int, KeyData> m_pressedKeys;
  bool m_isInputEnabled = true;
};
