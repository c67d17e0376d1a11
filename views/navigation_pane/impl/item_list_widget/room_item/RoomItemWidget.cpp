#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomDisplayNameWatcher.h"
#include "model/RoomIntercomSummaryWatcher.h"
#include "model_types/TextMessage.h"
#include "view_util/EntityAccents.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/RoomDisplayNameLabel.h"
#include "view_util/ViewContext.h"
#include "views/navigation_pane/NavigationPanePlugins.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/LastTextMessageLabels.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemPictureWidget.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemShared.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/SearchEntriesCountIndicatorWidget.h"

namespace navigation_pane_impl {

RoomItemWidget::RoomItemWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent),
      m_roomId(roomId),
      m_viewContext(viewContext),
      m_intercomWatcher(RoomIntercomSummaryWatcher::instance(roomId, viewContext->model())) {
  Model* model = viewContext->model();
  m_picture = new RoomItemPictureWidget(roomId, viewContext, this);
  m_nameLabel = new RoomDisplayNameLabel(roomId, model, this);
  // Both lines start from the same message: read it once.
  const TextMessage lastMessage = model->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(roomId);
  m_timeLabel = new LastTextMessageTimeLabel(roomId, model, lastMessage, this);
  m_textLabel = new LastTextMessageTextLabel(roomId, model, lastMessage, this);
  m_searchEntriesCount = new SearchEntriesCountIndicatorWidget(roomId, model, this);
  if (const auto& create = NavigationPanePlugins::instance().intercomSummary)
    m_intercomSummary = create(roomId, model, 0, false, this);
  m_nameLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  m_textLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  if (!room_item_shared::isRoomStored(viewContext, roomId)) {
    m_isInert = true;
    return;
  }
  connect(viewContext->profile(), &Profile::profileUpdated, this, &RoomItemWidget::onProfileUpdated);
  connect(model, &Model::modelEvent, this, &RoomItemWidget::onModelEvent);
  connect(m_intercomWatcher, &RoomIntercomSummaryWatcher::changed, this, &RoomItemWidget::updateState);
  connect(MPalette::global(), &MPalette::changed, this, &RoomItemWidget::adjustColors);
  connect(MPalette::instance(this), &MPalette::changed, this, &RoomItemWidget::updateSearchEntries);

  layoutControls();
  adjustColors();
  updateState();

  room_item_shared::installClickWatcher(this, viewContext, roomId);
  setCursor(Qt::PointingHandCursor);
  EntityAccents::instance(viewContext)->registerAccentedWidget(EntityType::Room, roomId, this);
  // The name label shows the name from the next turn on and follows it: the search mark follows too.
  QTimer::singleShot(0, this, [this] { updateSearchEntries(); });
  connect(RoomDisplayNameWatcher::instance(roomId, model), &RoomDisplayNameWatcher::changed, this,
          [this] { updateSearchEntries(); });
  updateSearchEntries();
}

void RoomItemWidget::layoutControls() {
  const DpiInfo dpiInfo(this);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, dpiInfo.dipToLogicalX(10), 0);
  outer->addWidget(m_picture, 0, Qt::AlignVCenter);

  auto* column = new QVBoxLayout();
  column->setContentsMargins(0, dpiInfo.dipToLogicalY(10), 0, dpiInfo.dipToLogicalY(10));
  column->setSpacing(0);
  auto* firstRow = new QHBoxLayout();
  firstRow->setContentsMargins(0, 0, 0, 0);
  firstRow->setSpacing(dpiInfo.dipToLogicalX(2));
  firstRow->addWidget(m_nameLabel, 0, Qt::AlignVCenter);
  firstRow->addStretch(0);
  firstRow->addWidget(m_timeLabel, 0, Qt::AlignVCenter);
  auto* secondRow = new QHBoxLayout();
  secondRow->setContentsMargins(0, 0, 0, 0);
  secondRow->setSpacing(dpiInfo.dipToLogicalX(2));
  secondRow->addWidget(m_textLabel, 0, Qt::AlignVCenter);
  secondRow->addStretch(0);
  secondRow->addWidget(m_searchEntriesCount, 0, Qt::AlignVCenter);
  column->addStretch(1);
  column->addLayout(firstRow);
  column->addStretch(1);
  column->addLayout(secondRow);
  if (m_intercomSummary) column->addWidget(m_intercomSummary, 0);
  column->addStretch(1);
  // The column's stretch 0 as given; the labels' preferred width still lets them take the row.
  outer->addLayout(column, 0);
}

bool RoomItemWidget::isCurrentRoomHighlightingRequired() const {
  return room_item_shared::isCurrentRoomHighlightingRequired(m_roomId, m_viewContext);
}

QColor RoomItemWidget::backgroundColor() const { return room_item_shared::backgroundColor(m_roomId, m_viewContext, this); }

void RoomItemWidget::updateState() {
  if (room_item_shared::isRoomsSearchActive(m_viewContext)) {
    m_textLabel->show();
    if (m_intercomSummary) m_intercomSummary->hide();
  } else {
    const bool isActive = m_intercomWatcher->roomIntercomSummary().isActive();
    m_textLabel->setVisible(!isActive);
    m_searchEntriesCount->hide();
    if (m_intercomSummary) m_intercomSummary->setVisible(isActive);
  }
  update();
}

void RoomItemWidget::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::RoomsSearchCriteriaChanged) return;
  updateState();
  updateSearchEntries();
}

void RoomItemWidget::onProfileUpdated(const ProfileUpdatedEvent& event) {
  const qint64 oldRoomId = MainWidgetUiConfig::getFrom(event.oldConfigSections()).currentRoomId();
  const qint64 newRoomId = MainWidgetUiConfig::getFrom(event.newConfigSections()).currentRoomId();
  if (oldRoomId != newRoomId && (oldRoomId == m_roomId || newRoomId == m_roomId)) adjustColors();
}

void RoomItemWidget::adjustColors() {
  const bool isLightText = MPalette::instance(this)->isDark() || isCurrentRoomHighlightingRequired();
  QColor color = isLightText ? QColor(0xFFFFFFu) : QColor(0x000000u);
  m_nameLabel->setTextColor(color);
  color.setAlpha(128);
  m_textLabel->setTextColor(color);
  m_timeLabel->setTextColor(color);
  update();
}

void RoomItemWidget::updateSearchEntries() {
  room_item_shared::highlightSearchPhrase(m_nameLabel, m_viewContext, this);
}

void RoomItemWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  QWidget::mouseDoubleClickEvent(event);
  if (!m_isInert) setCurrentRoom();
}

void RoomItemWidget::setCurrentRoom() { m_viewContext->showRoom(m_roomId); }

void RoomItemWidget::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  room_item_shared::popupRoomContextMenu(m_viewContext, m_roomId);
}

void RoomItemWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), backgroundColor());
}

}  // namespace navigation_pane_impl

#include "views/navigation_pane/impl/item_list_widget/room_item/moc_RoomItemWidget.cpp"
