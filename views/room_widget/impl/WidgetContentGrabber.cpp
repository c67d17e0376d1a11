/*
 * Runs one repeating timer and, on each of its ticks, renders the watched widget into a new image
 * and emits that image, whether or not the widget still exists.
 */
#include "views/room_widget/impl/WidgetContentGrabber.h"

#include <QImage>
#include <QPainter>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>

namespace room_widget_impl {

namespace {
constexpr int kShortestGrabIntervalMs = 33;
}  // namespace

// Raises short intervals to the minimum: 10, 0 or a negative value becomes 33, while 100 stays
// 100.
WidgetContentGrabber::WidgetContentGrabber(QWidget* widget, int interval, QObject* parent)
    : QObject(parent), m_widget(widget), m_interval(std::max(interval, kShortestGrabIntervalMs)) {
  m_timerId = startTimer(m_interval, Qt::CoarseTimer);
}

WidgetContentGrabber::~WidgetContentGrabber() {
  if (m_timerId) killTimer(m_timerId);
}

void WidgetContentGrabber::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_timerId) {
    QObject::timerEvent(event);
    return;
  }
  if (m_widget) m_lastSize = m_widget->size();
  QImage image(m_lastSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels, so this must come before painting and also supplies the
  // transparent picture when there is no widget.
  image.fill(0);
  if (m_widget) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_widget->render(&painter, QPoint(0, 0), QRegion(QRect(QPoint(0, 0), m_lastSize)),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  emit widgetContentGrabbed(image);
}

}  // namespace room_widget_impl

#include "views/room_widget/impl/moc_WidgetContentGrabber.cpp"
