#include "widgets/carousel_widget/impl/CarouselWidgetTransitionAnimator.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <numbers>

#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace carousel_widget_impl {

void CarouselWidgetTransitionAnimator::animateTransition(QWidget* from, QWidget* to, CarouselWidget* carousel) {
  (new CarouselWidgetTransitionAnimator(from, to, carousel))->startAndDeleteLater();
}

CarouselWidgetTransitionAnimator::CarouselWidgetTransitionAnimator(QWidget* from, QWidget* to,
                                                                   CarouselWidget* carousel)
    : QWidget(carousel),
      m_from(from),
      m_to(to),
      m_carousel(carousel),
      m_isForward(carousel->indexOf(from) < carousel->indexOf(to)) {
  setAutoFillBackground(true);
  setGeometry(carousel->widgetGeometry());
  show();
}

CarouselWidgetTransitionAnimator::~CarouselWidgetTransitionAnimator() = default;

void CarouselWidgetTransitionAnimator::startAndDeleteLater() {
  QCoreApplication::postEvent(m_carousel, new CarouselWidgetAnimationStartedEvent(m_from, m_to));
  m_timer = new QTimer(this);
  m_timer->setInterval(TickIntervalMillis);
  connect(m_timer, &QTimer::timeout, this, &CarouselWidgetTransitionAnimator::onAnimationTimerTick);
  m_timer->start();
  onAnimationTimerTick();
}

void CarouselWidgetTransitionAnimator::onAnimationTimerTick() {
  if (m_tickCount >= TickCount) {
    m_timer->stop();
    QCoreApplication::postEvent(m_carousel, new CarouselWidgetAnimationFinishedEvent(m_from, m_to));
    deleteLater();
    return;
  }
  ++m_tickCount;
  // Early and late ticks of the ease leave the pages where the last frame showed them: that frame
  // would be painted again, and with it whatever else of the window waits for a paint.
  if (m_paintedOffset != offsetAt(m_tickCount, m_carousel->widgetGeometry().width())) repaint();
}

int CarouselWidgetTransitionAnimator::offsetAt(int tick, int width) {
  // A cosine ease-in-out applied twice: slow to leave, quick across, slow to settle.
  const double pi = std::numbers::pi;
  const double u = double(tick) / TickCount;
  const double s = (std::sin((u + 1.5) * pi) + 1) * 0.5;
  const double c = std::sin((s + 1.5) * pi);
  return int(width * ((c + 1) * 0.5));
}

void CarouselWidgetTransitionAnimator::paintEvent(QPaintEvent*) {
  const int w = m_carousel->widgetGeometry().width();
  const int f = offsetAt(m_tickCount, w);
  // A page is pictured for the first frame that shows any of it. The slide starts so slowly that
  // the page coming in stays wholly outside the area for its first frames, which are often
  // painted while a new page (a room just opened) is still being set up.
  if (f < w && m_fromPicture.isNull() && m_from) m_fromPicture = WidgetUtil::render(m_from);
  if (f > 0 && m_toPicture.isNull() && m_to) m_toPicture = WidgetUtil::render(m_to);
  m_paintedOffset = f;
  QPainter painter(this);
  if (m_isForward) {
    painter.drawPixmap(-f, 0, m_fromPicture);
    painter.drawPixmap(w - f, 0, m_toPicture);
  } else {
    painter.drawPixmap(f, 0, m_fromPicture);
    painter.drawPixmap(f - w, 0, m_toPicture);
  }
}

}  // namespace carousel_widget_impl
