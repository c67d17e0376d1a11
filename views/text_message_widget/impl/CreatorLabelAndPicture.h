#pragma once
// The author's picture beside a message, and the gestures of the message's parts.
#include "views/user_picture_kit/StaticUserPictureWidget.h"

class QGestureEvent;
class QTapAndHoldGesture;
class QTapGesture;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

// Turns the touch gestures of a widget into signals. It acts only while installed as its widget's
// event filter on a widget that grabbed the tap and tap-and-hold gestures.
class GestureHandler : public QObject {
  Q_OBJECT

 public:
  explicit GestureHandler(QWidget* widget);

  void setSendContextMenuEventOnTapAndHold(bool send) { m_sendContextMenuEvent = send; }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void gestureEvent(QGestureEvent* event);
  bool handle(QTapAndHoldGesture* gesture);
  bool handle(QTapGesture* gesture);

 signals:
  void tap(const QPoint& pos);
  void tapAndHold(const QPoint& pos);

 private:
  QWidget* m_widget;
  QPoint m_tapStartPos;
  bool m_tapAndHoldSeen = false;
  bool m_sendContextMenuEvent = true;
};

// A left click opens the author's menu pane in the message's room, a right click the author's
// context menu there.
class TextMessageUserPictureWidget : public StaticUserPictureWidget {
  Q_OBJECT

 public:
  TextMessageUserPictureWidget(TextMessageWidgetNeeds* needs, qint64 userId, QWidget* parent);

  GestureHandler* gestureHandler() const;

 private:
  TextMessageWidgetNeeds* m_needs;
  mutable GestureHandler* m_gestureHandler = nullptr;
};

}  // namespace text_message_widget_impl
