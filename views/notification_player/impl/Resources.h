#pragma once
// The notifications' built-in sounds, one per kind of event, in the component's Qt resources.
#include <QString>

namespace notification_player_impl {

class EventType;

class Resources {
 public:
  // Made on first use; making it registers the resources.
  static const Resources& global();

  // The same string object at every call for one type; a shared null string (logged) for a value
  // outside the known types.
  const QString& soundResourceNameByEventType(const EventType& eventType) const;

 private:
  Resources();
};

}  // namespace notification_player_impl
