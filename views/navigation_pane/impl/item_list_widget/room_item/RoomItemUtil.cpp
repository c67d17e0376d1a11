#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemUtil.h"

#include "model/RoomIntercomSummary.h"

namespace navigation_pane_impl {

QColor RoomItemUtil::indicatorColor(const RoomIntercomSummary& summary, qint64 userId) {
  if (summary.talkToRoomUserIds().contains(userId) || summary.streamVideoToRoomUserIds().contains(userId))
    return QColor(255, 0, 0);
  if (!summary.talkToRoomUserIds().isEmpty() || !summary.streamVideoToRoomUserIds().isEmpty())
    return QColor(255, 128, 0);
  return QColor();
}

}  // namespace navigation_pane_impl
