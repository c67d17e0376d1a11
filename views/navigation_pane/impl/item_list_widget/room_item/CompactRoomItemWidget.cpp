#include "views/navigation_pane/impl/item_list_widget/room_item/CompactRoomItemWidget.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomDisplayNameWatcher.h"
#include "model/RoomIntercomSummaryWatcher.h"
#include "model_types/Room.h"
#include "view_util/EntityAccents.h"
#include "view_util/InRoomOnlineUsersCountIndicatorWidget.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/RoomDisplayNameLabel.h"
#include "view_util/UserPresenceIndicatorWidget.h"
#include "view_util/ViewContext.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "views/navigation_pane/NavigationPanePlugins.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/LastTextMessageLabels.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemShared.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/SearchEntriesCountIndicatorWidget.h"

namespace navigation_pane_impl {

CompactRoomItemWidget::CompactRoomItemWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_roomId(roomId), m_viewContext(viewContext) {
  Model* model = viewContext->model();
  const DpiInfo dpiInfo(this);
  m_statusWidget = createStatusWidget(roomId, viewContext, this);
  m_nameLabel = new RoomDisplayNameLabel(roomId, model, this);
  const NavigationPanePlugins& plugins = NavigationPanePlugins::instance();
  if (plugins.intercomSummary) m_intercomSummary = plugins.intercomSummary(roomId, model, 14, true, this);
  m_timeLabel = new LastTextMessageTimeLabel(roomId, model, this);
  if (plugins.unreadCounter) m_unreadCounter = plugins.unreadCounter(roomId, viewContext, dpiInfo.dipToLogicalY(20), this);
  m_searchEntriesCount = new SearchEntriesCountIndicatorWidget(roomId, model, this);

  if (!room_item_shared::isRoomStored(viewContext, roomId)) return;
  setCursor(Qt::PointingHandCursor);
  connect(viewContext->profile(), &Profile::profileUpdated, this, &CompactRoomItemWidget::onProfileUpdated);
  connect(model, &Model::modelEvent, this, &CompactRoomItemWidget::onModelEvent);
  connect(RoomIntercomSummaryWatcher::instance(roomId, model), &RoomIntercomSummaryWatcher::changed, this,
          &CompactRoomItemWidget::updateState);
  connect(MPalette::instance(this), &MPalette::changed, this, &CompactRoomItemWidget::adjustColors);
  connect(MPalette::instance(this), &MPalette::changed, this, [this] { updateSearchEntries(); });
  updateState();
  adjustColors();
  updateSearchEntries();
  layoutControls();
  room_item_shared::installClickWatcher(this, viewContext, roomId);
  EntityAccents::instance(viewContext)->registerAccentedWidget(EntityType::Room, roomId, this);
  // The name label shows the name from the next turn on and follows it: the search mark follows too.
  QTimer::singleShot(0, this, [this] { updateSearchEntries(); });
  connect(RoomDisplayNameWatcher::instance(roomId, model), &RoomDisplayNameWatcher::changed, this,
          [this] { updateSearchEntries(); });
}

QWidget* CompactRoomItemWidget::createStatusWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent) {
  Model* model = viewContext->model();
  const Room room = model->engine()->roomEngine()->findRoomByRoomId(roomId);
  if (room.isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
    return new QWidget(parent);
  }
  if (room.roomType() == RoomType::Public) {
    auto* count = new InRoomOnlineUsersCountIndicatorWidget(roomId, model, parent);
    count->refresh();
    return count;
  }
  const FlatSet<qint64> userIds = model->engine()->userToRoomRelationEngine()->userIdsByRoomId(roomId);
  if (userIds.size() != 2) {
    qCritical().noquote() << "Only 2 users expected in a private room, but found" << userIds.size();
    return new QWidget(parent);
  }
  const qint64 first = *userIds.begin();
  const qint64 second = *(userIds.begin() + 1);
  const qint64 peerId = first == model->myUserId() ? second : first;
  return new UserPresenceIndicatorWidget(peerId, viewContext, parent);
}

void CompactRoomItemWidget::layoutControls() {
  const DpiInfo dpiInfo(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpiInfo.dipToLogicalX(2), dpiInfo.dipToLogicalY(2), dpiInfo.dipToLogicalX(16),
                             dpiInfo.dipToLogicalY(2));
  layout->setSpacing(dpiInfo.dipToLogicalX(4));
  layout->addWidget(m_statusWidget, 0, Qt::AlignVCenter);
  layout->addWidget(m_nameLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
  if (m_intercomSummary) layout->addWidget(m_intercomSummary, 0, Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(m_timeLabel, 0, Qt::AlignVCenter);
  if (m_unreadCounter) layout->addWidget(m_unreadCounter, 0, Qt::AlignVCenter);
  layout->addWidget(m_searchEntriesCount, 0, Qt::AlignVCenter);
}

bool CompactRoomItemWidget::isCurrentRoomHighlightingRequired() const {
  return room_item_shared::isCurrentRoomHighlightingRequired(m_roomId, m_viewContext);
}

QColor CompactRoomItemWidget::backgroundColor() const {
  return room_item_shared::backgroundColor(m_roomId, m_viewContext, this);
}

void CompactRoomItemWidget::updateState() {
  const auto& setAutoHide = NavigationPanePlugins::instance().setUnreadCounterAutoHideOnZeroCount;
  if (room_item_shared::isRoomsSearchActive(m_viewContext)) {
    if (m_intercomSummary) m_intercomSummary->hide();
    if (m_unreadCounter) {
      if (setAutoHide) setAutoHide(m_unreadCounter, false);
      m_unreadCounter->hide();
    }
  } else {
    const bool isActive = RoomIntercomSummaryWatcher::instance(m_roomId, m_viewContext->model())
                              ->roomIntercomSummary()
                              .isActive();
    if (m_intercomSummary) m_intercomSummary->setVisible(isActive);
    m_searchEntriesCount->hide();
    if (m_unreadCounter && setAutoHide) setAutoHide(m_unreadCounter, true);
  }
  update();
}

void CompactRoomItemWidget::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::RoomsSearchCriteriaChanged) return;
  updateState();
  updateSearchEntries();
}

void CompactRoomItemWidget::onProfileUpdated(const ProfileUpdatedEvent& event) {
  const qint64 oldRoomId = MainWidgetUiConfig::getFrom(event.oldConfigSections()).currentRoomId();
  const qint64 newRoomId = MainWidgetUiConfig::getFrom(event.newConfigSections()).currentRoomId();
  if (oldRoomId != newRoomId && (oldRoomId == m_roomId || newRoomId == m_roomId)) adjustColors();
}

void CompactRoomItemWidget::adjustColors() {
  const bool isLightText = isCurrentRoomHighlightingRequired() ||
                           PaletteConfig::getFrom(ApplicationConfig::global()).m_isDarkMode;
  QColor color = isLightText ? QColor(0xFFFFFFu) : QColor(0x000000u);
  m_nameLabel->setTextColor(color);
  color.setAlpha(128);
  m_timeLabel->setTextColor(color);
  update();
}

void CompactRoomItemWidget::updateSearchEntries() {
  room_item_shared::highlightSearchPhrase(m_nameLabel, m_viewContext, this);
}

void CompactRoomItemWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void CompactRoomItemWidget::setCurrentRoom() { m_viewContext->showRoom(m_roomId); }

void CompactRoomItemWidget::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  room_item_shared::popupRoomContextMenu(m_viewContext, m_roomId);
}

void CompactRoomItemWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The last pixel column and row stay unpainted.
  painter.fillRect(QRect(0, 0, width() - 1, height() - 1), backgroundColor());
}

}  // namespace navigation_pane_impl

#include "views/navigation_pane/impl/item_list_widget/room_item/moc_CompactRoomItemWidget.cpp"
