#pragma once
// The read mark of one message bubble: in a private room one check while only the author has read
// the author's own message and two once the other member has; in a group room an eye with the
// number of readers other than the author. A click opens the readers list where the room allows.
#include <QImage>
#include <QPainterPath>

#include "view_util/ClickableWidgetBase.h"

class EngineEvent;
class Room;
class TextMessage;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class TextMessageReadIndicator : public ClickableWidgetBase {
 public:
  TextMessageReadIndicator(TextMessageWidgetNeeds* needs, QWidget* parent);
  ~TextMessageReadIndicator() override;
  // The indicator where the message has a mark, else none; its author and its room's type never
  // change.
  static TextMessageReadIndicator* createIfShown(TextMessageWidgetNeeds* needs, QWidget* parent);

  // Read marks other than the author's.
  static qint64 getCountRead(const TextMessage& textMessage);

  void onEngineEvent(const EngineEvent& event);
  void click(const QPoint& pos);
  QString getToolTipText() const;
  // The icon of the present state, drawn once for all indicators that look alike.
  QImage icon(const QSize& size) const;
  QImage makeIcon(const QSize& size) const;
  QPainterPath makeIndicatorPath(const QSize& size) const;
  QColor indicatorColor() const;

  qint64 countRead() const { return m_countRead; }
  // 0: check marks, 1: eye with the count.
  int style() const { return m_style; }

  bool event(QEvent* event) override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TextMessageReadIndicator(TextMessageWidgetNeeds* needs, const Room& room, QWidget* parent);
  static bool isShownIn(TextMessageWidgetNeeds* needs, const Room& room);

  TextMessageWidgetNeeds* m_needs;
  qint64 m_countRead = 0;
  int m_style = 0;
};

}  // namespace text_message_widget_impl
