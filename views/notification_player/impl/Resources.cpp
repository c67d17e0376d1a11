#include "views/notification_player/impl/Resources.h"

#include <QDebug>

#include "views/notification_player/impl/NotificationsConfig.h"

// Outside any namespace, as the resource compiler's functions are.
void notification_player_impl_initResources() { Q_INIT_RESOURCE(notification_player_impl); }

namespace notification_player_impl {

const Resources& Resources::global() {
  static const Resources instance;
  return instance;
}

Resources::Resources() {
  // The bundle lives in a static library whose linker may drop it unless something refers to it.
  notification_player_impl_initResources();
}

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
