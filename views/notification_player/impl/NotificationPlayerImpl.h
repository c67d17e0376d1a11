#pragma once
// Decides per event whether to play a sound and put a pop-up, then does it.
#include <QtGlobal>

#include "views/notification_player/NotificationPlayer.h"

class EngineEvent;
class NetworkMessage;
class NudgeEvent;
class PresenceStatus;
class TextMessage;

namespace notification_player_impl {

class NotificationsConfig;
class SoundPlayer;

class NotificationPlayerImpl : public NotificationPlayer {
  Q_OBJECT

 public:
  explicit NotificationPlayerImpl(ViewContext* viewContext);
  ~NotificationPlayerImpl() override;

  static NotificationPlayerImpl* instance(ViewContext* viewContext);
  static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);

  bool isNotificationsMutedInRoom(qint64 roomId) const;

  // The time handed to the notification area: endless, or the duration bounded to 1 to 1000000 s.
  static qint64 popupShowTimeMillis(const NotificationsConfig& config);

  SoundPlayer* soundPlayer() const { return m_soundPlayer; }

 public slots:
  void onEngineEvent(const EngineEvent& event);
  void onNetworkMessage(const NetworkMessage& message);
  void onTextMessageCreatedEvent(const TextMessage& textMessage) const;
  void onNudgeEvent(const NudgeEvent& event) const;

 private:
  PresenceStatus myPresenceStatus() const;
  // A nudge names a room from the server: it must be a stored room of my user.
  bool isNudgeAcceptable(const NudgeEvent& event) const;

  ViewContext* m_viewContext;
  SoundPlayer* m_soundPlayer;
};

}  // namespace notification_player_impl
