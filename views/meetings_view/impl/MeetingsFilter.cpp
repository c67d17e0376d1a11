/*
 * Decides which messages the meetings view leaves out: filter returns true for a message to hide.
 * The selected rooms are loaded from the profile's config and written back on change.
 */
#include "views/meetings_view/impl/MeetingsFilter.h"

#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "view_util/ViewContext.h"
#include "views/meetings_view/impl/MeetingsViewConfig.h"

namespace meetings_view_impl {

MeetingsFilter::MeetingsFilter(ViewContext* ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_selectedRoomIds(MeetingsViewConfig::getFrom(ctx->profile()).selectedRoomIds) {}

bool MeetingsFilter::filter(const TextMessage& message) const {
  if (message.textMessageType() != TextMessageType::Meeting) return true;
  // No selection means no restriction: meetings of all rooms pass.
  if (m_selectedRoomIds.isEmpty()) return false;
  return !m_selectedRoomIds.contains(message.roomId());
}

bool MeetingsFilter::filter(qint64 textMessageId) const {
  return filter(m_ctx->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId));
}

void MeetingsFilter::setSelectedRoomsIds(const FlatSet<qint64>& ids) {
  if (ids == m_selectedRoomIds) return;
  m_selectedRoomIds = ids;
  // The config is read afresh so that its other settings survive, and saved before updated is
  // emitted.
  MeetingsViewConfig config = MeetingsViewConfig::getFrom(m_ctx->profile());
  config.selectedRoomIds = ids;
  config.saveTo(m_ctx->profile());
  emit updated();
}

}  // namespace meetings_view_impl

#include "views/meetings_view/impl/moc_MeetingsFilter.cpp"
