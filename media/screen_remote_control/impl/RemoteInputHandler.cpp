/*
 * Filters viewer events and hands the accepted ones to the overload of handle for their kind,
 * which a subclass implements. The host's signals steer it: the end of sharing releases held
 * input, and a drag or resize in progress suspends input until it is over.
 */
#include "media/screen_remote_control/RemoteInputHandler.h"

#include <QRect>

#include "media/screen_remote_control/RemoteInputHandlerNeeds.h"
#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "media/screen_remote_control/impl/SystemRemoteInputHandler.h"

RemoteInputHandler* RemoteInputHandler::createImpl(RemoteInputHandlerNeeds* needs, QObject* parent) {
  return new screen_remote_control_impl::SystemRemoteInputHandler(needs, parent);
}

RemoteInputHandler::RemoteInputHandler(RemoteInputHandlerNeeds* needs, QObject* parent) : QObject(parent), m_needs(needs) {
  connect(needs, &RemoteInputHandlerNeeds::screenSharingEnabledChanged, this, [this](bool enabled) {
    if (!enabled) {
      resetMouseState();
      resetKeysState();
    }
  });
  connect(needs, &RemoteInputHandlerNeeds::draggingOrResizingStateChanged, this,
          [this](bool isDraggingOrResizing) { m_isInputEnabled = !isDraggingOrResizing; });
}

void RemoteInputHandler::remoteViewerInputEvent(const RemoteViewerInputEvent& event) {
  if (!m_isInputEnabled) {
    return;
  }
  // The static casts rely on each event class passing its own type to the base constructor.
  switch (event.type()) {
    case RemoteViewerInputEvent::MouseEventType: {
      const auto& mouse = static_cast<const RemoteViewerMouseEvent&>(event);
      // A 100 by 50 area accepts x from 1 to 99 and y from 1 to 49, since both corners of a QRect
      // made from two points belong to it.
      const QRect area = m_needs->screenCaptureRect();
      // The first row and column and anything beyond the area stay out of reach.
      const QRect reachable(QPoint(1, 1), QPoint(area.width() - 1, area.height() - 1));
      if (reachable.contains(mouse.mousePos())) {
        handle(mouse);
      }
      break;
    }
    case RemoteViewerInputEvent::KeyboardEventType:
      handle(static_cast<const RemoteViewerKeyboardEvent&>(event));
      break;
    case RemoteViewerInputEvent::WheelEventType:
      handle(static_cast<const RemoteViewerWheelEvent&>(event));
      break;
  }
}

#include "media/screen_remote_control/moc_RemoteInputHandlerNeeds.cpp"
