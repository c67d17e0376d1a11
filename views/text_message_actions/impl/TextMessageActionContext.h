#pragma once
// The snapshot of one message from which every text message action is made: the message, its room
// and its attachments as the local data held them then, the profile's view context and the object
// that becomes the parent of the actions. Nothing refreshes it; actions follow later changes
// through their permission watchers and the lookups their triggers make.
#include "look/SvgIcon.h"
#include "model_types/AttachmentSet.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"

class QObject;
class ViewContext;

namespace text_message_actions_impl {

class TextMessageActionContext {
 public:
  // Reads the room and the attachments of the message from the local data.
  TextMessageActionContext(const TextMessage& textMessage, QObject* parent, ViewContext* viewContext);
  virtual ~TextMessageActionContext();

  QObject* parent() const { return m_parent; }
  ViewContext* viewContext() const { return m_viewContext; }
  const TextMessage& textMessage() const { return m_textMessage; }
  qint64 textMessageId() const { return m_textMessage.textMessageId(); }
  // Null when the local data has none.
  const Room& room() const { return m_room; }
  const AttachmentSet& attachments() const { return m_attachments; }

 private:
  QObject* m_parent;
  ViewContext* m_viewContext;
  TextMessage m_textMessage;
  Room m_room;
  AttachmentSet m_attachments;
};

// The module's one icon, loaded on first use.
class Resources {
 public:
  static const SvgIcon& global();
};

}  // namespace text_message_actions_impl
