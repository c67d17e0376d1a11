/*
 * Finds a room's search and brings its current hit into view, choosing the jump by what kind of
 * thing was hit.
 */
#include "views/search_view_kit/impl/SearchUtils.h"

#include "model/CRoom.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "model/TextMessageSearchTypes.h"
#include "view_util/ViewContext.h"

namespace search_view_kit_impl {

// Creates the room when the pool does not have it yet, so a look-up can change the pool. The
// context and its model must exist.
TextMessageSearch* SearchUtils::searchOf(ViewContext* viewContext, qint64 roomId) {
  return viewContext->model()->roomPool()->getOrCreateCRoom(roomId)->textMessageSearch();
}

void SearchUtils::showCurrentSearchResult(ViewContext* viewContext, qint64 roomId) {
  TextMessageSearch* search = searchOf(viewContext, roomId);
  // Without a current hit the view stays where it is.
  if (!search || search->currentSearchResultIndex() == -1) return;
  const TextMessageSearchResult* result = search->searchResultAt(search->currentSearchResultIndex());
  if (!result) return;
  // The entity type decides which result class the pointer may be cast to; only a hit in the
  // message text carries a start position, while a file name hit names its attachment by entity
  // id.
  switch (result->m_entityType.value()) {
    case TextMessageSearchEntityType::TextMessageContent:
      viewContext->showTextMessageInRoomWithTextPosition(
          result->textMessageId(),
          int(static_cast<const TextMessageSearchTextMessageContentResult*>(result)->m_startPosition));
      break;
    case TextMessageSearchEntityType::AttachmentFileName:
      viewContext->showAttachmentInRoom(result->textMessageId(), result->m_entityId);
      break;
    case TextMessageSearchEntityType::TextMessageId:
      viewContext->showTextMessageInRoom(result->textMessageId());
      break;
  }
}

}  // namespace search_view_kit_impl
