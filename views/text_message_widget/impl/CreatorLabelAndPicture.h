#pragma once
// The author's name above a message and the author's picture beside it.
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "widgets/mlabel/MLabel.h"

class EngineEvent;
class QGestureEvent;
class QTapAndHoldGesture;
class QTapGesture;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

// Follows renames of the author.
class TextMessageCreatorLabel : public MLabel {
  Q_OBJECT

 public:
  TextMessageCreatorLabel(TextMessageWidgetNeeds* needs, QWidget* parent);

  void updateText();

 private slots:
  void onEngineEvent(const EngineEvent& event);

 private:
  TextMessageWidgetNeeds* m_needs;
  qint64 m_userId = -1;
};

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

  GestureHandler* gestureHandler() const { return m_gestureHandler; }

 private:
  TextMessageWidgetNeeds* m_needs;
  GestureHandler* m_gestureHandler;
};

}  // namespace text_message_widget_impl
