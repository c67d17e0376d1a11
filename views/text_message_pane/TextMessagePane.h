#pragma once
// The text messages of one room, or of one discussion, as a vertical stack that scrolls: oldest at
// the top, newest at the bottom, a date bar wherever the local day changes. It follows the
// engine's changes, keeps a view that was at the bottom at the bottom, and builds message widgets
// only while they are in view.
#include <QWidget>

#include "views/text_message_pane/TextMessagePaneStyle.h"

class ViewContext;

namespace text_message_pane {

class TextMessagePane : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // parentTextMessageId -1: the room's main history; else the discussion of that top-level message.
  static TextMessagePane* createImpl(qint64 roomId, qint64 parentTextMessageId, ViewContext* viewContext,
                                     QWidget* parent);

  virtual void setTextMessageViewStyle(const TextMessagePaneStyle& style) = 0;
  // The bottom of the pane, in logical pixels, that a widget laid over it covers: the history
  // leaves that much room below its newest message, which is never under that widget. 0 at first.
  virtual void setCoveredBottomHeight(int height) = 0;

 public slots:
  // With the default margin, and highlighted.
  virtual void scrollToTextMessage(qint64 textMessageId) = 0;
  // A margin of INT_MIN means the default one.
  virtual void scrollToTextMessage(qint64 textMessageId, int textPosition, int verticalMargin,
                                   bool isVerticalMarginFixed) = 0;
  virtual void scrollToAttachment(qint64 textMessageId, qint64 attachmentId) = 0;
  virtual void scrollUp() = 0;
  virtual void scrollDown() = 0;
  // Rebuilds the stack from the local data and shows the bottom.
  virtual void reset() = 0;
  // The topmost visible message and its top relative to the view (0 or negative when it starts
  // above); false when no message follows the top of the view.
  virtual bool findFirstVisibleTextMessage(qint64* textMessageId, int* y) = 0;
};

}  // namespace text_message_pane
