/*
 * Turns engine and network events into sounds, desktop pop-ups and shown room widgets. New text
 * messages arrive through onEngineEvent and nudges through onNetworkMessage; both are filtered by
 * type and then checked against the state of the room before the switches for my user's current
 * presence status are read from the profile's NotificationsConfig. Sounds go to the SoundPlayer,
 * pop-ups to the global NotificationManager with a show time and a corner. The profiles must hold
 * the notifications section before it is read, which both the constructor and createOptionsPage
 * see to.
 */
#include "views/notification_player/impl/NotificationPlayerImpl.h"

#include <QApplication>
#include <QDebug>

#include <limits>

#include "core/prime/FlatSet.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/UserPool.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/UserToRoomRelation.h"
#include "network/Network.h"
#include "protocol/NetworkMessage.h"
#include "protocol/NudgeEvent.h"
#include "view_util/Config.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/ViewContext.h"
#include "views/notification_player/impl/NotificationWidgets.h"
#include "views/notification_player/impl/NotificationsConfig.h"
#include "views/notification_player/impl/NotificationsOptionsPage.h"
#include "views/notification_player/impl/SoundPlayer.h"
#include "widgets/notification_area/NotificationManager.h"

NotificationPlayer::NotificationPlayer(QObject* parent) : QObject(parent) {}

NotificationPlayer::~NotificationPlayer() = default;

NotificationPlayer* NotificationPlayer::instance(ViewContext* viewContext) {
  return notification_player_impl::NotificationPlayerImpl::instance(viewContext);
}

OptionsPage* NotificationPlayer::createOptionsPage(OptionsWidget* optionsWidget) {
  return notification_player_impl::NotificationPlayerImpl::createOptionsPage(optionsWidget);
}

namespace notification_player_impl {

namespace {
// The largest qint64 stands for "no limit"; adding it to a positive clock value would overflow.
constexpr qint64 kEndlessShowTimeMillis = std::numeric_limits<qint64>::max();
constexpr qint64 kMaxShowDurationInSeconds = 1000000;

// Makes every profile hold the section; registering it again changes nothing. The configuration in
// use when there is one (a test may run its own), else the client's.
void registerNotificationsSection() {
  ApplicationConfig* config = ApplicationConfig::hasGlobal() ? ApplicationConfig::global() : Config::global();
  config->registerProfileConfigSection(NotificationsConfig());
}
}  // namespace

NotificationPlayerImpl* NotificationPlayerImpl::instance(ViewContext* viewContext) {
  // Q_FUNC_INFO contains this function's signature, which keeps the name apart from that of
  // another class building its name the same way. The context plays no part in the name, so
  // building it once is enough.
  static const QString objectName = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return viewContext->perContextInstance<NotificationPlayerImpl>(
      objectName, [](ViewContext* context) { return new NotificationPlayerImpl(context); });
}

OptionsPage* NotificationPlayerImpl::createOptionsPage(OptionsWidget* optionsWidget) {
  // The page may open before any player of the process made the profiles hold the section.
  registerNotificationsSection();
  return new NotificationsOptionsPage(optionsWidget);
}

NotificationPlayerImpl::NotificationPlayerImpl(ViewContext* viewContext)
    : NotificationPlayer(viewContext), m_viewContext(viewContext) {
  m_soundPlayer = new SoundPlayer(viewContext->profile(), this);
  // Both event handlers below read this section from the profile, so it has to be registered
  // before they can run.
  registerNotificationsSection();
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &NotificationPlayerImpl::onEngineEvent);
  connect(viewContext->network(), &Network::networkMessage, this, &NotificationPlayerImpl::onNetworkMessage);
}

// The pop-ups have no parent widget and hold a raw pointer to the view context, so Qt's
// parent-child ownership does not remove them along with the player.
NotificationPlayerImpl::~NotificationPlayerImpl() { NotificationManager::global()->deleteAllNotifications(); }

bool NotificationPlayerImpl::isNotificationsMutedInRoom(qint64 roomId) const {
  Model* model = m_viewContext->model();
  return model->engine()
      ->userToRoomRelationEngine()
      ->findUserToRoomRelationByUserIdAndRoomId(model->myUserId(), roomId)
      .properties()
      .isNotificationsMuted();
}

// The endless switch wins over any duration. Otherwise 0, 1 and negative values give 1000 ms, 5
// gives 5000 ms, and 2000000 is cut to 1000000 s, that is 1000000000 ms.
qint64 NotificationPlayerImpl::popupShowTimeMillis(const NotificationsConfig& config) {
  if (config.isShowNotificationsEndlessly()) return kEndlessShowTimeMillis;
  const qint64 seconds = config.notificationShowDurationInSeconds();
  if (seconds < 2) return 1000;
  return qMin(seconds, kMaxShowDurationInSeconds) * 1000;
}

void NotificationPlayerImpl::onEngineEvent(const EngineEvent& event) {
  // The type check is what makes the static_cast below valid, so it has to stay first.
  if (event.type() != EngineEventType::TextMessagesCreated) return;
  const auto& created = static_cast<const TextMessagesCreatedEngineEvent&>(event);
  if (!created.isNewlyCreated()) return;
  // New messages that came together are announced together: the first of each room stands for
  // its room, so that a burst into one room sounds once while a room beside it is still heard.
  FlatSet<qint64> roomIds;
  for (const TextMessage& textMessage : created.textMessages()) {
    if (roomIds.contains(textMessage.roomId())) continue;
    roomIds.insert(textMessage.roomId());
    onTextMessageCreatedEvent(textMessage);
  }
}

void NotificationPlayerImpl::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() != NetworkMessageType::NudgeEvent) return;
  onNudgeEvent(static_cast<const NudgeEvent&>(message));
}

void NotificationPlayerImpl::onTextMessageCreatedEvent(const TextMessage& textMessage) const {
  NotificationManager* area = NotificationManager::global();
  // A full area silences a text message altogether: the return comes before the sound. For a nudge
  // the area is asked only before the pop-up, so its sound is still played.
  if (area->isOverfull()) return;
  if (isNotificationsMutedInRoom(textMessage.roomId())) return;
  Model* model = m_viewContext->model();
  if (textMessage.userId() == model->myUserId()) return;
  // A room that is visible in the active window needs no announcement. When another application
  // has the focus, activeWindow() is null, the comparison fails and the message is announced
  // although the room is visible.
  if (QWidget* roomWidget = m_viewContext->findRoomWidget(textMessage.roomId());
      roomWidget && roomWidget->isVisible() && roomWidget->window() == QApplication::activeWindow())
    return;

  const NotificationsConfig& config = NotificationsConfig::getFrom(m_viewContext->profile());
  // The status is looked up for each event, so a change of my presence takes effect with the next
  // message.
  const NewTextMessageEventConfig eventConfig = config.newTextMessageEventConfig(myPresenceStatus());
  if (eventConfig.isPlaySoundEnabled()) m_soundPlayer->playEventSound(EventType::NewTextMessage);
  if (eventConfig.isShowNotificationEnabled() && !area->isOverfull()) {
    area->putNotification(new TextMessageCreatedNotificationWidget(textMessage.textMessageId(), m_viewContext),
                          popupShowTimeMillis(config), config.notificationCorner());
  }
}

void NotificationPlayerImpl::onNudgeEvent(const NudgeEvent& event) const {
  if (!isNudgeAcceptable(event)) return;
  if (isNotificationsMutedInRoom(event.roomId())) return;
  const NotificationsConfig& config = NotificationsConfig::getFrom(m_viewContext->profile());
  const NudgeEventConfig eventConfig = config.nudgeEventConfig(myPresenceStatus());
  if (eventConfig.isPlaySoundEnabled()) m_soundPlayer->playEventSound(EventType::Nudge);
  NotificationManager* area = NotificationManager::global();
  if (eventConfig.isShowNotificationEnabled() && !area->isOverfull()) {
    area->putNotification(new NudgeEventReceivedNotificationWidget(event.senderUserId(), event.roomId(), m_viewContext),
                          popupShowTimeMillis(config), config.notificationCorner());
  }
  // The room is shown whatever the three switches say; they decide only about sound, pop-up and
  // shaking. To keep a nudge from showing its room, one of the two returns at the top has to
  // apply.
  ShowRoomWidgetSpec roomToShow(event.roomId());
  roomToShow.m_isWindowShakeRequired = eventConfig.isShakeWindowEnabled();
  m_viewContext->showRoomWidget(roomToShow);
}

bool NotificationPlayerImpl::isNudgeAcceptable(const NudgeEvent& event) const {
  Model* model = m_viewContext->model();
  const qint64 myUserId = model->myUserId();
  // The room and my relation to it are checked separately because a room can be stored without my
  // user being a member. Either refusal leaves a warning in the log and no other trace.
  if (model->engine()->roomEngine()->findRoomByRoomId(event.roomId()).isNull()) {
    qWarning() << "Nudge for a room that is not stored dropped:" << event.toString();
    return false;
  }
  if (model->engine()->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(myUserId, event.roomId())
          .isNull()) {
    qWarning() << "Nudge for a room of which my user is no member dropped:" << event.toString();
    return false;
  }
  return true;
}

PresenceStatus NotificationPlayerImpl::myPresenceStatus() const {
  Model* model = m_viewContext->model();
  // If the config has no record for this status, it answers with all switches off: a text message
  // then passes silently, while a nudge still shows its room.
  return model->userPool()->getOrCreateCUser(model->myUserId())->presenceStatus();
}

}  // namespace notification_player_impl

#include "views/notification_player/impl/moc_NotificationPlayerImpl.cpp"
#include "views/notification_player/moc_NotificationPlayer.cpp"
