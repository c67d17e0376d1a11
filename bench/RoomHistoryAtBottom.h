#pragma once
// A room's history in a bench of the real client, and whether it shows a message as its last row,
// at the bottom, with its widget: what a user sees when the message has arrived.
#include "view_util/ViewContext.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"

namespace bench_support {

inline text_message_pane_impl::TextMessageStackView* historyOf(room_widget_impl::RoomWidgetImpl* room) {
  auto* pane = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
      room->mainTabWidget()->textMessengerCarousel()->roomMessenger()->textMessagePane());
  return pane->stackView();
}

inline bool shownAtBottom(ViewContext* context, qint64 roomId, qint64 textMessageId) {
  auto* room = context ? dynamic_cast<room_widget_impl::RoomWidgetImpl*>(context->findRoomWidget(roomId)) : nullptr;
  if (!room || !room->isVisible()) return false;
  text_message_pane_impl::TextMessageStackView* history = historyOf(room);
  if (history->itemCount() == 0) return false;
  auto* last =
      dynamic_cast<text_message_pane_impl::TextMessageWidgetStackViewItem*>(history->itemAt(history->itemCount() - 1));
  return last && last->textMessageId() == textMessageId && last->widget() && last->widget()->isVisible() &&
         history->isAtBottom();
}

}  // namespace bench_support
