#pragma once
// Paints a widget into a picture at a steady rate (at most about 30 a second), following the
// widget's current size; once the widget is gone it hands on transparent pictures of the last size.
#include <QObject>
#include <QPointer>
#include <QSize>

class QImage;
class QWidget;

namespace room_widget_impl {

class WidgetContentGrabber : public QObject {
  Q_OBJECT

 public:
  // interval in milliseconds.
  WidgetContentGrabber(QWidget* widget, int interval, QObject* parent);
  ~WidgetContentGrabber() override;

  int interval() const { return m_interval; }
  int timerId() const { return m_timerId; }

 signals:
  void widgetContentGrabbed(const QImage& widgetContent);

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  QPointer<QWidget> m_widget;
  QSize m_lastSize{160, 90};
  int m_interval;
  int m_timerId = 0;
};

}  // namespace room_widget_impl
