#pragma once
// A room of the real main window as its user reaches it: chosen in the navigation pane, and the
// history, its messages and the editor's text field of its view.
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include "app/main_widget/MainWidget.h"
#include "tests/network/NetworkTestSupport.h"
#include "view_util/ViewContext.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor_view/impl/TextMessageEditorViewImpl.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "views/text_message_widget/impl/TextMessageWidgetImpl.h"

namespace shell_test {

// The room's entry in the main widget's navigation pane once the pane shows it; null before.
inline navigation_pane_impl::RoomItemWidget* shownRoomItem(MainWidget* mainWidget, qint64 roomId) {
  navigation_pane_impl::RoomItemWidget* item = nullptr;
  for (auto* candidate : mainWidget->findChildren<navigation_pane_impl::RoomItemWidget*>()) {
    if (candidate->roomId() == roomId && candidate->isVisible()) item = candidate;
  }
  return item;
}

// Clicks the room's entry in the navigation pane, as the user does, once it is there, and waits for
// the room's view to show; null when either does not come.
inline room_widget_impl::RoomWidgetImpl* openRoomFromNavigationPane(MainWidget* mainWidget, qint64 roomId) {
  navigation_pane_impl::RoomItemWidget* item = nullptr;
  EXPECT_TRUE(waitUntil([&] { return (item = shownRoomItem(mainWidget, roomId)) != nullptr; }, 20'000));
  if (!item) return nullptr;
  QTest::mouseClick(item, Qt::LeftButton, {}, item->rect().center());
  room_widget_impl::RoomWidgetImpl* room = nullptr;
  EXPECT_TRUE(waitUntil([&] {
    room = dynamic_cast<room_widget_impl::RoomWidgetImpl*>(mainWidget->viewContext()->findRoomWidget(roomId));
    return room && room->isVisible();
  }));
  return room;
}

inline text_message_pane_impl::TextMessageStackView* historyOf(room_widget_impl::RoomWidgetImpl* room) {
  auto* pane = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
      room->mainTabWidget()->textMessengerCarousel()->roomMessenger()->textMessagePane());
  return pane->stackView();
}

inline text_message_widget_impl::TextMessageWidgetImpl* messageWidgetOf(
    text_message_pane_impl::TextMessageStackView* history, qint64 textMessageId) {
  // The message widgets have no meta-object of their own: findChildren<T> cannot tell them apart.
  for (QWidget* child : history->findChildren<QWidget*>()) {
    auto* widget = dynamic_cast<text_message_widget_impl::TextMessageWidgetImpl*>(child);
    if (widget && widget->textMessageId() == textMessageId) return widget;
  }
  return nullptr;
}

inline text_message_widget_impl::TextMessageWidgetImpl* messageWidgetOf(room_widget_impl::RoomWidgetImpl* room,
                                                                        qint64 textMessageId) {
  return messageWidgetOf(historyOf(room), textMessageId);
}

// Whether the history, at its bottom, ends with the message, its widget shown.
inline bool showsAtTheBottom(const text_message_pane_impl::TextMessageStackView* history, qint64 textMessageId) {
  if (!history || history->itemCount() == 0 || !history->isAtBottom()) return false;
  auto* last =
      dynamic_cast<text_message_pane_impl::TextMessageWidgetStackViewItem*>(history->itemAt(history->itemCount() - 1));
  return last && last->textMessageId() == textMessageId && last->widget() && last->widget()->isVisible();
}

inline text_message_editor_view_impl::TextMessageEditorViewImpl* editorOf(room_widget_impl::RoomWidgetImpl* room) {
  return static_cast<text_message_editor_view_impl::TextMessageEditorViewImpl*>(
      room->mainTabWidget()->textMessengerCarousel()->roomMessenger()->textMessageEditorView());
}

// Where the keys typed into the room's editor go.
inline QWidget* textFieldOf(room_widget_impl::RoomWidgetImpl* room) {
  TextMessageEditor* editor = editorOf(room)->editor();
  QTextEdit* field = editor->findChild<QTextEdit*>();
  return field ? static_cast<QWidget*>(field) : editor;
}

}  // namespace shell_test
