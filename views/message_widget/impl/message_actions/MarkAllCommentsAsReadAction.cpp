/*
 * Marks the message's unread comments as read for the current user, and is shown only while there
 * are some.
 */
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "views/message_widget/impl/Texts.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"

namespace text_message_widget_impl {

MarkAllCommentsAsReadAction::MarkAllCommentsAsReadAction(TextMessageWidgetNeeds* needs, QObject* parent)
    : MAction(message_widget_texts::markAllCommentsAsRead(), parent), m_needs(needs) {
  refresh();
  connect(this, &QAction::triggered, this, &MarkAllCommentsAsReadAction::onTriggered);
}

void MarkAllCommentsAsReadAction::refresh() {
  const bool any = Util::unreadCommentsCount(m_needs) != 0;
  setEnabled(any);
  setVisible(any);
}

// The constructor does not connect this to the model, so the owner has to pass the events on for
// an open menu to stay current.
void MarkAllCommentsAsReadAction::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::UnreadTextMessagesSummaryChanged) refresh();
}

void MarkAllCommentsAsReadAction::onTriggered() {
  // Collected at the click, so comments that arrived after the menu opened are included.
  const FlatSet<qint64> ids(Util::unreadCommentIds(m_needs));
  Model* model = Util::model(m_needs);
  model->engine()->textMessageEngine()->markAsReadTextMessagesByTextMessageIds(ids, model->myUserId());
}

}  // namespace text_message_widget_impl
