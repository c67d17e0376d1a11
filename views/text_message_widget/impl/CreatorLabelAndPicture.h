#pragma once
// The author's picture beside a message, and the gestures of the message's parts.
#include "views/user_picture_kit/StaticUserPictureWidget.h"

class QGestureEvent;
class QTapAndHoldGesture;
class QTapGesture;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

// Turns the touch gestures of a widget into signals. It acts only while installed as its widget's
// event filter on a widget that grabbed the tap and tap-and-hold gestures: see installGestureHandler.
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

// A handler for the widget that sees the widget's events before the filters installed earlier (so
// that the mouse events Qt makes of a touch reach none of them), with the widget grabbing the tap
// and tap-and-hold gestures.
GestureHandler* installGestureHandler(QWidget* widget);

// A left click or a tap opens the author's menu pane in the message's room, a right click or a
// tap-and-hold the author's context menu there.
class TextMessageUserPictureWidget : public StaticUserPictureWidget {
  Q_OBJECT

 public:
  TextMessageUserPictureWidget(TextMessageWidgetNeeds* needs, qint64 userId, QWidget* parent);

  GestureHandler* gestureHandler() const { return m_gestureHandler; }

 private:
  TextMessageWidgetNeeds* m_needs;
  GestureHandler* m_gestureHandler = nullptr;
};

}  // namespace text_message_widget_impl
