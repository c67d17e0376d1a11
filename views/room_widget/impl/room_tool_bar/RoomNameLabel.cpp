/*
 * Shows the room's display name, put in brackets behind the discussion prefix while the discussion
 * mode is on. A change of mode rewrites the text at once; setting the same mode again does
 * nothing.
 */
#include "views/room_widget/impl/room_tool_bar/RoomNameLabel.h"

#include "model/Model.h"
#include "views/room_widget/impl/Texts.h"

namespace room_widget_impl {

RoomNameLabel::RoomNameLabel(qint64 roomId, Model* model, QWidget* parent) : RoomDisplayNameLabel(roomId, model, parent) {}

void RoomNameLabel::setDiscussionDisplayMode(bool on) {
  if (on == m_isDiscussionDisplayMode) return;
  m_isDiscussionDisplayMode = on;
  updateText();
}

void RoomNameLabel::updateText() {
  const QString name = model()->roomDisplayName(roomId());
  setText(m_isDiscussionDisplayMode ? texts::discussionPrefix() + QStringLiteral("(") + name + QStringLiteral(")")
                                    : name);
}

}  // namespace room_widget_impl
