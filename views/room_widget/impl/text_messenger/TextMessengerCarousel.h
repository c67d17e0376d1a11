#pragma once
// The messengers of one room: the room's own messenger first, and while a discussion is open, that
// discussion's messenger as the second page. It decides which messenger shows a given message and
// where the first unread message is.
#include "view_util/OpenDiscussionPosition.h"
#include "widgets/carousel_widget/CarouselWidget.h"

class ChatHistoryClearedEngineEvent;
class EngineEvent;
class UserDeletedEngineEvent;
class ViewContext;

namespace room_widget_impl {

class TextMessenger;

class TextMessengerCarousel : public CarouselWidget {
  Q_OBJECT

 public:
  TextMessengerCarousel(ViewContext* viewContext, qint64 roomId, QWidget* parent);
  ~TextMessengerCarousel() override;

  qint64 roomId() const { return m_roomId; }
  TextMessenger* roomMessenger() const;
  TextMessenger* currentMessenger() const;
  bool isRoomMessengerOpened() const;
  bool isDiscussionOpened() const;

  void openMessengerForTextMessage(qint64 textMessageId);

 public slots:
  void onEngineEvent(const EngineEvent& event);
  void handle(const UserDeletedEngineEvent& event);
  void handle(const ChatHistoryClearedEngineEvent& event);
  void scrollToFirstUnreadTextMessage();
  void scrollToTextMessage(qint64 textMessageId);
  void scrollToTextMessage(qint64 textMessageId, int textPosition, int verticalMargin, bool isVerticalMarginFixed);
  void scrollToAttachment(qint64 textMessageId, qint64 attachmentId);
  void editTextMessage(qint64 textMessageId);
  void openDiscussion(qint64 topTextMessageId, OpenDiscussionPosition position);
  void onCurrentMessengerChanged(int index);
  void onReplyToTextMessageRequested(qint64 textMessageId);

 private:
  void showRoomMessengerReset();
  void dropPagesAfterCurrent();

  ViewContext* m_viewContext;
  qint64 m_roomId;
  // A user deleted resets the history on the next turn, once however many were deleted in this one.
  bool m_isResetForDeletedUsersPending = false;
};

}  // namespace room_widget_impl
