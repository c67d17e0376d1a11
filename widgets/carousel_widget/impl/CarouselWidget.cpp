#include "widgets/carousel_widget/CarouselWidget.h"

#include <QDebug>
#include <QKeyEvent>

#include "widgets/carousel_widget/impl/CarouselWidgetTransitionAnimator.h"

namespace {

void registerCarouselEventTypes() {
  QEvent::registerEventType(CarouselWidgetAnimationStartedEvent::EventType);
  QEvent::registerEventType(CarouselWidgetAnimationFinishedEvent::EventType);
}

}  // namespace

Q_CONSTRUCTOR_FUNCTION(registerCarouselEventTypes)

CarouselWidgetAnimationStartedEvent::CarouselWidgetAnimationStartedEvent(QWidget* pageLeft, QWidget* pageEntered)
    : QEvent(QEvent::Type(EventType)), m_pageLeft(pageLeft), m_pageEntered(pageEntered) {}

CarouselWidgetAnimationFinishedEvent::CarouselWidgetAnimationFinishedEvent(QWidget* pageLeft, QWidget* pageEntered)
    : QEvent(QEvent::Type(EventType)), m_pageLeft(pageLeft), m_pageEntered(pageEntered) {}

CarouselWidget::CarouselWidget(QWidget* parent) : QWidget(parent) {
  connect(this, &CarouselWidget::currentChanged, this, &CarouselWidget::onCurrentChanged, Qt::QueuedConnection);
}

CarouselWidget::~CarouselWidget() {
  // The children die in the base destructor, when this is no longer a carousel.
  for (QWidget* widget : std::as_const(m_widgets)) disconnect(widget, nullptr, this, nullptr);
}

void CarouselWidget::focusCurrentWidget() {
  if (QWidget* widget = currentWidget()) widget->setFocus(Qt::OtherFocusReason);
}

void CarouselWidget::onCurrentChanged() {
  // The keyboard stays with what the user sees: a carousel in a hidden page of its window (a room
  // in another profile's tab) changes its page without taking it. In a window not shown the new
  // page becomes what takes the keyboard when the window is.
  if (isWindow() || isVisibleTo(window())) focusCurrentWidget();
}

void CarouselWidget::addWidget(QWidget* widget) {
  if (!widget) {
    qCritical() << "Cannot add nullptr";
    return;
  }
  if (m_widgets.contains(widget)) {
    qCritical() << "Already contains this widget.";
    return;
  }
  widget->setParent(this);
  m_widgets.append(widget);
  connect(widget, &QObject::destroyed, this, &CarouselWidget::onWidgetDestroyed);
  if (m_widgets.size() == 1) setCurrentWidget(widget);
  emit widgetInserted(count() - 1);
}

void CarouselWidget::removeWidget(QWidget* widget) {
  const int index = indexOf(widget);
  if (index < 0) return;
  // A removed page may stay a child and die with the carousel, after it stopped being one.
  disconnect(widget, &QObject::destroyed, this, &CarouselWidget::onWidgetDestroyed);
  widget->hide();
  takeOut(index);
}

void CarouselWidget::onWidgetDestroyed(QObject* widget) {
  // Only the address is left of the page here.
  const int index = int(m_widgets.indexOf(static_cast<QWidget*>(widget)));
  if (index >= 0) takeOut(index);
}

void CarouselWidget::takeOut(int index) {
  m_widgets.removeAt(index);
  ensureConsistency();
  emit widgetRemoved(index);
}

void CarouselWidget::setCurrentWidget(QWidget* widget) {
  if (!widget) {
    qCritical() << "Cannot set nullptr as a current widget";
    return;
  }
  const int index = indexOf(widget);
  if (index < 0) {
    qCritical() << "The new current widget must already be contained in this CarouselWidget.";
    return;
  }
  if (index == m_currentIndex) return;
  QWidget* old = currentWidget();
  m_currentIndex = index;
  emit currentChanged(index);
  ensureConsistency();
  // A carousel off the screen (one being set up, as a room's is before the room shows) has no
  // slide to show, and its page area is not laid out yet: a slide started now would play in the
  // small corner it has before its first layout, over the page once it shows.
  if (isVisible()) carousel_widget_impl::CarouselWidgetTransitionAnimator::animateTransition(old, widget, this);
}

bool CarouselWidget::mayLeaveCurrent() {
  bool allow = true;
  emit leaveCurrentEvent(&allow);
  return allow;
}

void CarouselWidget::slideTo(QWidget* widget) {
  if (!currentWidget() || !widget) return;
  if (mayLeaveCurrent()) setCurrentWidget(widget);
}

void CarouselWidget::slideForward() { slideTo(nextWidget()); }

void CarouselWidget::slideBackward() { slideTo(previousWidget()); }

void CarouselWidget::setTitleBar(QWidget* titleBar) {
  if (titleBar == m_titleBar) return;
  delete m_titleBar.data();
  m_titleBar = titleBar;
  if (m_titleBar) m_titleBar->show();
}

QWidget* CarouselWidget::widgetAt(int index) const { return m_widgets.value(index, nullptr); }

int CarouselWidget::indexOf(QWidget* widget) const { return widget ? int(m_widgets.indexOf(widget)) : -1; }

QWidget* CarouselWidget::previousWidget() const {
  return m_currentIndex > 0 ? widgetAt(m_currentIndex - 1) : nullptr;
}

QWidget* CarouselWidget::nextWidget() const { return widgetAt(m_currentIndex < 0 ? 0 : m_currentIndex + 1); }

QRect CarouselWidget::widgetGeometry() const {
  const int titleBarHeight = m_titleBar ? m_titleBar->height() : 0;
  return QRect(QPoint(0, titleBarHeight), QPoint(width() - 1, height() - 1));
}

QSize CarouselWidget::minimumSizeHint() const {
  int w = 0;
  int h = 0;
  for (const QWidget* widget : m_widgets) {
    const QSize hint = widget->minimumSizeHint();
    if (!hint.isValid()) continue;
    w = qMax(w, hint.width());
    h = qMax(h, hint.height());
  }
  return QSize(w, h + (m_titleBar ? m_titleBar->height() : 0));
}

void CarouselWidget::ensureConsistency() {
  const int before = m_currentIndex;
  if (m_currentIndex < 0 || m_currentIndex >= count()) m_currentIndex = count() - 1;
  if (m_titleBar) m_titleBar->setGeometry(0, 0, width(), m_titleBar->height());
  const QRect pageArea = widgetGeometry();
  for (int i = 0; i < count(); ++i) {
    QWidget* widget = m_widgets.at(i);
    widget->setGeometry(pageArea);
    widget->setVisible(i == m_currentIndex);
  }
  if (m_currentIndex != before) emit currentChanged(m_currentIndex);
}

void CarouselWidget::keyReleaseEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_Forward && key != Qt::Key_Back) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  if (event->isAutoRepeat()) {
    event->accept();
    return;
  }
  QWidget* target = key == Qt::Key_Forward ? nextWidget() : previousWidget();
  if (!target || !currentWidget()) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  if (mayLeaveCurrent()) setCurrentWidget(target);
  event->accept();
}

void CarouselWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  focusCurrentWidget();
}

void CarouselWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ensureConsistency();
}

void CarouselWidget::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }

#include "widgets/carousel_widget/moc_CarouselWidget.cpp"
