#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemPictureWidget.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "look/DpiInfo.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "model_types/Room.h"
#include "view_util/InRoomOnlineUsersCountIndicatorWidget.h"
#include "view_util/PublicRoomPictureWidget.h"
#include "view_util/UserPresenceIndicatorWidget.h"
#include "view_util/ViewContext.h"
#include "views/navigation_pane/NavigationPanePlugins.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/TypingIndicatorLayoutItem.h"
#include "views/user_picture_kit/UserPictureWidget.h"
#include "views/user_view_kit/AdminRoleIndicatorWidget.h"
#include "views/user_view_kit/UserTypingIndicatorWidget.h"

namespace navigation_pane_impl {

RoomItemPictureWidget::RoomItemPictureWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_roomId(roomId), m_viewContext(viewContext) {
  setFixedSize(DpiInfo(this).dipToLogical(QSize(62, 62)));
  setupControls();
  connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) { onModelEvent(event); });
  updateFromSearchEngine();
}

void RoomItemPictureWidget::setupControls() {
  Engine* engine = m_viewContext->model()->engine();
  const Room room = engine->roomEngine()->findRoomByRoomId(m_roomId);
  if (room.isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(m_roomId);
    return;
  }
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (room.roomType() == RoomType::Public) {
    createPublicRoomPictureWidget();
  } else {
    FlatSet<qint64> userIds = engine->userToRoomRelationEngine()->userIdsByRoomId(m_roomId);
    if (userIds.size() != 2) {
      qCritical().noquote() << "Only 2 users expected in a private room, but found" << userIds.size();
      return;
    }
    const qint64 myUserId = m_viewContext->model()->myUserId();
    userIds.remove(myUserId);
    createUserPictureWidget(userIds.isEmpty() ? myUserId : *userIds.begin());
  }
  layout->addWidget(m_pictureWidget);
  m_pictureWidget->setFixedSize(size());
}

void RoomItemPictureWidget::createUserPictureWidget(qint64 userId) {
  if (m_pictureWidget) m_pictureWidget->deleteLater();
  auto* picture = new UserPictureWidget(userId, m_roomId, m_viewContext, this);
  m_pictureWidget = picture;
  UserPictureOptions options = picture->userPictureOptions();
  options.m_cornerRadiusInDip = 32767;
  options.m_paddingInDip = 8;
  picture->setUserPictureOptions(options);

  const DpiInfo dpiInfo(picture);
  auto* layout = new QVBoxLayout(picture);
  layout->setContentsMargins(dpiInfo.dipToLogicalX(2), dpiInfo.dipToLogicalY(2), dpiInfo.dipToLogicalX(2),
                             dpiInfo.dipToLogicalY(2));
  auto* topRow = new QHBoxLayout();
  topRow->setContentsMargins(0, 0, 0, 0);
  topRow->setSpacing(dpiInfo.dipToLogicalX(2));
  if (QWidget* counter = createUnreadTextMessagesCountButton(picture)) topRow->addWidget(counter);
  topRow->addStretch();
  m_adminRoleIndicator = new AdminRoleIndicatorWidget(userId, m_viewContext, picture);
  topRow->addWidget(m_adminRoleIndicator);
  auto* bottomRow = new QHBoxLayout();
  bottomRow->setContentsMargins(0, 0, 0, 0);
  bottomRow->setSpacing(dpiInfo.dipToLogicalX(2));
  bottomRow->addItem(
      new TypingIndicatorLayoutItem(new UserTypingIndicatorWidget(userId, m_roomId, m_viewContext, picture)));
  bottomRow->addStretch();
  bottomRow->addWidget(new UserPresenceIndicatorWidget(userId, m_viewContext, picture), 0, Qt::AlignVCenter);
  layout->addLayout(topRow);
  layout->addStretch(0);
  layout->addLayout(bottomRow);
  if (m_unreadCounter) m_unreadCounter->installEventFilter(this);
  updateAdminRoleIndicatorVisibility();
}

void RoomItemPictureWidget::createPublicRoomPictureWidget() {
  if (m_pictureWidget) m_pictureWidget->deleteLater();
  auto* picture = new PublicRoomPictureWidget(m_roomId, m_viewContext, this);
  m_pictureWidget = picture;
  // At its final size before the padding is set, so that the resize at showing finds the picture
  // it is to draw at its first paint unchanged.
  picture->setFixedSize(size());
  picture->setPaddingInDip(8);
  const DpiInfo dpiInfo(picture);
  auto* layout = new QVBoxLayout(picture);
  layout->setContentsMargins(dpiInfo.dipToLogicalX(2), dpiInfo.dipToLogicalY(2), dpiInfo.dipToLogicalX(2),
                             dpiInfo.dipToLogicalY(2));
  layout->setSpacing(dpiInfo.dipToLogicalY(2));
  if (QWidget* counter = createUnreadTextMessagesCountButton(picture)) {
    layout->addWidget(counter, 1, Qt::AlignLeft);
  } else {
    layout->addStretch(1);
  }
  layout->addStretch(0);
  layout->addWidget(new InRoomOnlineUsersCountIndicatorWidget(m_roomId, m_viewContext->model(), picture), 1,
                    Qt::AlignRight);
}

QWidget* RoomItemPictureWidget::createUnreadTextMessagesCountButton(QWidget* parent) {
  const NavigationPanePlugins& plugins = NavigationPanePlugins::instance();
  if (!plugins.unreadCounter) return nullptr;
  m_unreadCounter = plugins.unreadCounter(m_roomId, m_viewContext, DpiInfo(parent).dipToLogicalY(24), parent);
  // The picture keeps its size whatever the number: a tag of tens of thousands narrows its
  // digits rather than run past the picture's edge, which would cut them off.
  if (plugins.setUnreadCounterMaximumWidth) plugins.setUnreadCounterMaximumWidth(m_unreadCounter, overlayRowWidth());
  return m_unreadCounter;
}

int RoomItemPictureWidget::overlayRowWidth() const { return width() - 2 * DpiInfo(this).dipToLogicalX(2); }

bool RoomItemPictureWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_unreadCounter.data()) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::ShowToParent || type == QEvent::HideToParent)
      updateAdminRoleIndicatorVisibility();
  }
  return QWidget::eventFilter(watched, event);
}

void RoomItemPictureWidget::updateAdminRoleIndicatorVisibility() {
  if (!m_adminRoleIndicator || !m_unreadCounter || hasSearchHits()) return;
  // The count is what the user acts on: while its tag needs the administrator mark's place in
  // the top row, the mark steps aside instead of lying over the number, and comes back once the
  // number is read.
  const int spacing = DpiInfo(m_pictureWidget).dipToLogicalX(2);
  const bool fits = m_unreadCounter->isHidden() ||
                    m_unreadCounter->width() + spacing + m_adminRoleIndicator->width() <= overlayRowWidth();
  m_adminRoleIndicator->setVisible(fits);
}

void RoomItemPictureWidget::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::TextMessageSearchChanged &&
      static_cast<const TextMessageSearchChangedModelEvent&>(event).m_roomId == m_roomId)
    updateFromSearchEngine();
}

bool RoomItemPictureWidget::hasSearchHits() const {
  return m_viewContext->model()->roomPool()->getOrCreateCRoom(m_roomId)->textMessageSearch()->searchResultsCount() > 0;
}

void RoomItemPictureWidget::updateFromSearchEngine() {
  if (!m_pictureWidget) return;
  const bool hasHits = hasSearchHits();
  for (QWidget* overlay : m_pictureWidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    overlay->setVisible(!hasHits);
  updateAdminRoleIndicatorVisibility();
}

}  // namespace navigation_pane_impl
