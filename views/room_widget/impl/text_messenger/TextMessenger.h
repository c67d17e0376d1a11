#pragma once
// The column of one conversation (a room's main thread or one discussion): the message history on
// top, the message editor below, split by a boundary whose position the profile keeps. The editor
// leaves while the user may not write here; a plate over the history's corner tells who types,
// and the history leaves room for it below its newest message.
#include <QWidget>

#include "widgets/splitter_widget/SplitterWidget.h"

class CreateTextMessagePermissionWatcher;
class NetworkMessage;
class TextMessageEditorView;
class TypingStatusPane;
class ViewContext;

namespace text_message_pane {
class TextMessagePane;
}

namespace room_widget_impl {

class TextMessenger : public SplitterWidget {
 public:
  // parentTextMessageId -1: the room's own messenger; else the discussion of that message.
  TextMessenger(qint64 roomId, qint64 parentTextMessageId, ViewContext* viewContext, QWidget* parent);
  ~TextMessenger() override;

  qint64 roomId() const { return m_roomId; }
  qint64 parentTextMessageId() const { return m_parentTextMessageId; }
  bool isRoomMainMessenger() const { return m_parentTextMessageId == -1; }
  bool isDiscussionMessenger() const { return m_parentTextMessageId != -1; }
  bool isBoundaryPlacedByUser() const { return m_isBoundaryPlacedByUser; }

  text_message_pane::TextMessagePane* textMessagePane() const;
  // Null while the editor is out of the splitter.
  TextMessageEditorView* textMessageEditorView() const;
  TypingStatusPane* typingStatusPane() const { return m_typingStatusPane; }
  QWidget* typingStatusCornerWidget() const { return m_typingStatusCornerWidget; }

  // Handed to the history on the next turn of the event loop.
  void scrollToTextMessage(qint64 textMessageId);
  void scrollToTextMessage(qint64 textMessageId, int textPosition, int verticalMargin, bool isVerticalMarginFixed);
  void scrollToAttachment(qint64 textMessageId, qint64 attachmentId);
  void scrollToFirstUnreadTextMessage();

  void scrollUp();
  void scrollDown();
  bool findFirstVisibleTextMessage(qint64* textMessageId, int* offset);
  void resetTextMessages();
  void quoteTextMessage(qint64 textMessageId);
  void editTextMessage(qint64 textMessageId);
  void setTextMessageEditorViewVisible(bool visible);

 protected:
  bool event(QEvent* event) override;

 private:
  void loadTextMessengerPreferredBoundaryPosition();
  void onBoundaryDraggingStarted();
  void onBoundaryDraggingFinished();
  void onNetworkMessage(const NetworkMessage& message);
  TextMessageEditorView* findEditor() const;
  int editorMinimumExtent(TextMessageEditorView* editor) const;
  template <typename Call>
  void postToPane(Call call);

  qint64 m_roomId;
  qint64 m_parentTextMessageId;
  ViewContext* m_viewContext;
  bool m_isBoundaryPlacedByUser = false;
  TypingStatusPane* m_typingStatusPane = nullptr;
  QWidget* m_typingStatusCornerWidget = nullptr;
  CreateTextMessagePermissionWatcher* m_permissionWatcher = nullptr;
};

// The rounded plate in the history's bottom-left corner that carries the typing line; shown only
// while someone types.
class TypingStatusCornerWidget : public QWidget {
 public:
  TypingStatusCornerWidget(TypingStatusPane* typingStatusPane, QWidget* historyPane);

  void updatePlateGeometry();

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TypingStatusPane* m_typingStatusPane;
  QWidget* m_historyPane;
};

}  // namespace room_widget_impl
