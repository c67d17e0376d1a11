#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidgetItems.h"

#include "look/DpiInfo.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidget.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsSectionItemWidget.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/CompactRoomItemWidget.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"

namespace navigation_pane_impl {

RoomsPileWidgetItemBase::RoomsPileWidgetItemBase(RoomsPileWidget* roomsPileWidget)
    : PileWidgetItem(roomsPileWidget), m_roomsPileWidget(roomsPileWidget) {}

RoomsPileWidgetItemBase::~RoomsPileWidgetItemBase() = default;

int RoomsPileWidgetItemBase::heightForWidth(int) const {
  m_cachedHeight = m_isHidden ? 0 : fixedItemHeight();
  return m_cachedHeight;
}

void RoomsPileWidgetItemBase::onViewportEnter() {
  if (m_isHidden || m_widget) return;
  m_widget = createWidgetInstance();
  m_widget->setGeometry(widgetGeometryInViewport());
  m_widget->show();
}

void RoomsPileWidgetItemBase::onViewportLeave() { delete m_widget.data(); }

void RoomsPileWidgetItemBase::setWidgetGeometryInViewport(const QRect& rect) {
  PileWidgetItem::setWidgetGeometryInViewport(rect);
  m_roomsPileWidget->viewport()->update();
}

void RoomsPileWidgetItemBase::setHidden(bool isHidden) {
  if (m_isHidden == isHidden) return;
  m_isHidden = isHidden;
  if (isHidden) delete m_widget.data();
  m_roomsPileWidget->requestItemsLayout();
  m_roomsPileWidget->viewport()->update();
}

RoomItem::RoomItem(qint64 roomId, RoomsPileWidget* roomsPileWidget)
    : RoomsPileWidgetItemBase(roomsPileWidget), m_roomId(roomId) {}

QWidget* RoomItem::createWidgetInstance() {
  return new RoomItemWidget(m_roomId, roomsPileWidget()->viewContext(), roomsPileWidget()->viewport());
}

int RoomItem::fixedItemHeight() const { return DpiInfo(roomsPileWidget()).dipToLogicalY(64); }

QWidget* CompactRoomItem::createWidgetInstance() {
  return new CompactRoomItemWidget(roomId(), roomsPileWidget()->viewContext(), roomsPileWidget()->viewport());
}

int CompactRoomItem::fixedItemHeight() const { return DpiInfo(roomsPileWidget()).dipToLogicalY(32); }

RoomsSectionItem::RoomsSectionItem(const RoomsSection& section, RoomsPileWidget* roomsPileWidget)
    : RoomsPileWidgetItemBase(roomsPileWidget), m_section(section), m_title(section.displayName()) {}

void RoomsSectionItem::setSectionTitle(const QString& title) {
  m_title = title;
  if (auto* widget = qobject_cast<RoomsSectionItemWidget*>(m_widget.data())) widget->setText(title);
}

QWidget* RoomsSectionItem::createWidgetInstance() { return new RoomsSectionItemWidget(m_section, m_title, roomsPileWidget()); }

bool RoomsSectionItem::isFirstItem() const { return itemIndex() == 0; }

int RoomsSectionItem::fixedItemHeight() const {
  return DpiInfo(roomsPileWidget()).dipToLogicalY(isFirstItem() ? 28 : 28 + spacingBetweenSectionsInDip());
}

void RoomsSectionItem::setWidgetGeometryInViewport(const QRect& rect) {
  QRect placed = rect;
  // The gap between sections stays empty above the title.
  if (!isFirstItem()) placed.setTop(rect.top() + DpiInfo(roomsPileWidget()).dipToLogicalY(spacingBetweenSectionsInDip()));
  RoomsPileWidgetItemBase::setWidgetGeometryInViewport(placed);
}

}  // namespace navigation_pane_impl
