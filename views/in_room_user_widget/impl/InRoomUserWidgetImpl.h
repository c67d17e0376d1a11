/*
 * Declares the room user widget implementation, which reports a cover value, hands out its typing
 * and talking indicators, and privately handles model events and cover refreshes.
 */
#pragma once
#include "views/in_room_user_widget/InRoomUserWidget.h"

class ModelEvent;
class UserTalkingIndicatorWidget;
class UserTypingIndicatorWidget;

namespace in_room_user_widget_impl {

class InRoomUserWidgetImpl : public InRoomUserWidget {
  Q_OBJECT

 public:
  InRoomUserWidgetImpl(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent);

  InRoomUserWidgetCover cover() const override { return m_cover; }
  UserTypingIndicatorWidget* typingIndicator() const { return m_typingIndicator; }
  UserTalkingIndicatorWidget* talkingIndicator() const { return m_talkingIndicator; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void onModelEvent(const ModelEvent& event);
  void refreshCover();

  // Unlike m_cover, these two pointers have no default value, so the constructor has to set both
  // before an accessor is called.
  UserTypingIndicatorWidget* m_typingIndicator;
  UserTalkingIndicatorWidget* m_talkingIndicator;
  // cover() reports this value until other code assigns the field.
  InRoomUserWidgetCover m_cover = InRoomUserWidgetCover::SquareMedium;
};

}  // namespace in_room_user_widget_impl
