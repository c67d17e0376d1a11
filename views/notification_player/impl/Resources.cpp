/*
 * Supplies the resource path of the built-in sound for a kind of event, through one shared object
 * whose constructor registers the resources those paths point into.
 */
#include "views/notification_player/impl/Resources.h"

#include <QDebug>

#include "core/prime/Resources.h"
#include "views/notification_player/impl/NotificationsConfig.h"

QUELDA_RESOURCES(notification_player_impl);

namespace notification_player_impl {

const Resources& Resources::global() {
  static const Resources instance;
  return instance;
}

Resources::Resources() {
  ensure_notification_player_impl_resources();
}

// The strings are static, so the returned references stay valid after the call. A new event type
// needs a case here, or it ends in the logged null string.
const QString& Resources::soundResourceNameByEventType(const EventType& eventType) const {
  static const QString textMessageCreated = QStringLiteral(":/notification_player_impl/text-message-created.wav");
  static const QString nudge = QStringLiteral(":/notification_player_impl/nudge.wav");
  static const QString none;
  switch (eventType.value()) {
    case EventType::NewTextMessage:
      return textMessageCreated;
    case EventType::Nudge:
      return nudge;
  }
  qCritical() << "Unhandled case:" << int(eventType.value());
  return none;
}

}  // namespace notification_player_impl
