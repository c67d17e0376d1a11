/*
 * Passes layout changes up the widget tree and geometry back down. An invalidation clears the
 * cached hints up to the topmost schedule widget, which posts an event to itself. When that
 * arrives, its doLayout() runs, and children given a rectangle through setLayoutGeo() lay out
 * their own content in turn. Resize events enter through the same method.
 */
#include "views/meetings_view/impl/ScheduleBaseWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>

namespace meetings_view_impl {

namespace {
ScheduleBaseWidget* scheduleParentOf(QWidget* widget) {
  // The class has no Q_OBJECT macro, so qobject_cast is not available for it.
  return dynamic_cast<ScheduleBaseWidget*>(widget->parentWidget());
}
}  // namespace

ScheduleBaseWidget::ScheduleBaseWidget(QWidget* parent) : QWidget(parent) {}

QSize ScheduleBaseWidget::sizeHint() const {
  if (m_cachedSizeHint == QSize(0, 0)) m_cachedSizeHint = calculateSizeHint();
  return m_cachedSizeHint;
}

QSize ScheduleBaseWidget::minimumSizeHint() const {
  if (m_cachedMinSizeHint == QSize(0, 0)) m_cachedMinSizeHint = calculateMinSizeHint();
  return m_cachedMinSizeHint;
}

void ScheduleBaseWidget::setLayoutGeo(const QRect& rect) {
  const QRect previous = m_layoutGeo;
  const bool wasDirty = m_isLayoutDirty;
  m_layoutGeo = rect;
  m_isLayoutDirty = false;
  // May deliver a Resize event at once, which calls this method again. The new rectangle and the
  // cleared flag are already stored, so the inner call finds nothing to lay out.
  setGeometry(rect);
  if (m_isRelayoutPending) return;
  if (wasDirty || rect.size() != previous.size()) doLayout();
}

void ScheduleBaseWidget::setLayoutDirty() {
  m_isLayoutDirty = true;
  m_layoutGeo = QRect();
  m_cachedSizeHint = QSize(0, 0);
  m_cachedMinSizeHint = QSize(0, 0);
}

ScheduleBaseWidget* ScheduleBaseWidget::top() {
  ScheduleBaseWidget* widget = this;
  while (ScheduleBaseWidget* parent = scheduleParentOf(widget)) widget = parent;
  return widget;
}

void ScheduleBaseWidget::invalidateLayout() {
  ScheduleBaseWidget* widget = this;
  widget->setLayoutDirty();
  while (ScheduleBaseWidget* parent = scheduleParentOf(widget)) {
    widget = parent;
    widget->setLayoutDirty();
  }
  widget->postLayoutRequest();
}

void ScheduleBaseWidget::fullRelayout() {
  ScheduleBaseWidget* topWidget = top();
  topWidget->markTreeDirty();
  topWidget->postLayoutRequest();
}

void ScheduleBaseWidget::markTreeDirty() {
  setLayoutDirty();
  for (QObject* child : children()) {
    // The walk follows direct schedule children only; a schedule widget below a plain widget is
    // not reached.
    if (auto* schedule = dynamic_cast<ScheduleBaseWidget*>(child)) schedule->markTreeDirty();
  }
}

void ScheduleBaseWidget::postLayoutRequest() {
  if (m_isRelayoutPending) return;
  m_isRelayoutPending = true;
  QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

bool ScheduleBaseWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      event->accept();
      setLayoutGeo(geometry());
      // QWidget::event() is bypassed for this type, so the handler is called here for subclasses
      // that override it.
      resizeEvent(static_cast<QResizeEvent*>(event));
      return true;
    case QEvent::LayoutRequest:
      event->accept();
      if (scheduleParentOf(this)) {
        invalidateLayout();
      } else {
        // Cleared before the pass, so that an invalidation made during it can post a new request.
        m_isRelayoutPending = false;
        doLayout();
      }
      return true;
    default:
      return QWidget::event(event);
  }
}

}  // namespace meetings_view_impl
