/*
 * Takes the snapshot in the constructor, reading the room and the attachments from two engines of
 * the same model once and keeping the results as members.
 */
#include "views/text_message_actions/impl/TextMessageActionContext.h"

#include "core/prime/Resources.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "model/Model.h"
#include "view_util/ViewContext.h"

QUELDA_RESOURCES(text_message_actions);

namespace text_message_actions_impl {

TextMessageActionContext::TextMessageActionContext(const TextMessage& textMessage, QObject* parent,
                                                   ViewContext* viewContext)
    : m_parent(parent), m_viewContext(viewContext), m_textMessage(textMessage) {
  Engine* engine = viewContext->model()->engine();
  m_room = engine->roomEngine()->findRoomByRoomId(textMessage.roomId());
  m_attachments = engine->attachmentEngine()->attachmentsByTextMessageId(textMessage.textMessageId());
}

TextMessageActionContext::~TextMessageActionContext() = default;

// The function-local static runs its initializer on the first call and hands out the same icon
// afterwards. The ensure call stands before fromFile(), which reads from the ":/" resource path.
const SvgIcon& Resources::global() {
  static const SvgIcon icon = [] {
    ensure_text_message_actions_resources();
    return SvgIcon::fromFile(QStringLiteral(":/text_message_actions_impl/attach-image-from-clipboard-icon.svg"));
  }();
  return icon;
}

}  // namespace text_message_actions_impl
