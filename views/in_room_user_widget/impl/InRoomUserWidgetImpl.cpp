#include "views/in_room_user_widget/impl/InRoomUserWidgetImpl.h"

#include <QResizeEvent>

#include <cmath>

#include "look/DpiInfo.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"
#include "view_util/ViewContext.h"
#include "views/user_view_kit/UserTalkingIndicatorWidget.h"
#include "views/user_view_kit/UserTypingIndicatorWidget.h"

InRoomUserWidget* InRoomUserWidget::createImpl(qint64 userId, qint64 roomId, ViewContext* viewContext,
                                               QWidget* parent) {
  return new in_room_user_widget_impl::InRoomUserWidgetImpl(userId, roomId, viewContext, parent);
}

InRoomUserWidgetCover InRoomUserWidget::determineCover(qint64 userId, qint64 roomId, Model* model) {
  const CUser* user = model->userPool()->getOrCreateCUser(userId);
  if (user->userIntercomSummary().roomIdsToStreamCameraTo().contains(roomId)) return InRoomUserWidgetCover::Landscape;
  return user->presenceStatus().isOnline() ? InRoomUserWidgetCover::SquareLarge : InRoomUserWidgetCover::SquareMedium;
}

namespace in_room_user_widget_impl {

InRoomUserWidgetImpl::InRoomUserWidgetImpl(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : InRoomUserWidget(userId, roomId, viewContext, parent),
      m_typingIndicator(new UserTypingIndicatorWidget(userId, roomId, viewContext, this)),
      m_talkingIndicator(new UserTalkingIndicatorWidget(userId, roomId, viewContext, this)) {
  UserPictureOptions options;
  options.m_cornerRadiusInDip = 0;
  options.m_paddingInDip = 0;
  options.m_isUserDisplayNameVisible = true;
  options.m_isUserIntercomSummaryVisible = true;
  options.m_isUserPingScoresVisible = true;
  options.m_isUserStatusIndicatorsVisible = true;
  setUserPictureOptions(options);
  connect(viewContext->model(), &Model::modelEvent, this, &InRoomUserWidgetImpl::onModelEvent);
  refreshCover();
}

void InRoomUserWidgetImpl::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::PresenceStatusChanged) {
    if (static_cast<const PresenceStatusChangedModelEvent&>(event).concerns(userId())) refreshCover();
  } else if (event.type() == ModelEventType::UserIntercomSummaryChanged) {
    if (static_cast<const UserIntercomSummaryChangedModelEvent&>(event).m_userId == userId()) refreshCover();
  }
}

void InRoomUserWidgetImpl::refreshCover() {
  const InRoomUserWidgetCover cover = determineCover(userId(), roomId(), viewContext()->model());
  if (cover == m_cover) return;
  m_cover = cover;
  emit coverChanged();
}

void InRoomUserWidgetImpl::resizeEvent(QResizeEvent* event) {
  InRoomUserWidget::resizeEvent(event);
  const DpiInfo dpiInfo(this);
  const int w = width();
  const int h = height();
  const int one = dpiInfo.dipToLogicalX(1);
  const int side = std::min(int(std::lround(h / 5.0)), dpiInfo.dipToLogicalX(20));
  const int halfSide = int(std::lround(0.5 * side));
  m_typingIndicator->setFixedSize(int(std::lround(1.75 * side)), halfSide);
  m_typingIndicator->move(one, h - halfSide - one);
  m_talkingIndicator->setGeometry(one, h - side - one, w - 2 * one, side);
}

}  // namespace in_room_user_widget_impl

#include "views/in_room_user_widget/impl/moc_InRoomUserWidgetImpl.cpp"
#include "views/in_room_user_widget/moc_InRoomUserWidget.cpp"
