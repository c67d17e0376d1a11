/*
 * Moves the widget on timer ticks, each time from the saved geometry, so the offsets do not add
 * up.
 */
#include "widgets/misc/WidgetShaker.h"

#include <QTimer>
#include <QWidget>

#include "look/DpiInfo.h"

namespace {

constexpr int kTickIntervalMs = 50;
constexpr int kJumpCount = 11;
constexpr int kJumpInDip = 4;

}  // namespace

WidgetShaker::WidgetShaker(QWidget* widget) : QObject(widget), m_widget(widget) {}

void WidgetShaker::shakeAndDeleteLater() {
  // The timer is never reset to null, so a shaker runs once.
  if (m_timer) return;
  m_savedGeometry = m_widget->geometry();
  m_timer = new QTimer(this);
  m_timer->setInterval(kTickIntervalMs);
  connect(m_timer, &QTimer::timeout, this, &WidgetShaker::tick);
  m_timer->start();
}

void WidgetShaker::shake(QWidget* widget) {
  (new WidgetShaker(widget))->shakeAndDeleteLater();
}

void WidgetShaker::tick() {
  const int ticksBefore = m_tickCount++;
  if (ticksBefore < kJumpCount) {
    const int jump = DpiInfo(m_widget).dipToLogicalX(kJumpInDip);
    // Tick 1 goes right, tick 2 left, tick 11 right; tick 12 restores the place.
    m_widget->setGeometry(m_savedGeometry.translated(m_tickCount % 2 == 1 ? jump : -jump, 0));
    return;
  }
  m_timer->stop();
  // Deferred, because the timer whose signal is being handled is a child of this object.
  deleteLater();
  m_widget->setGeometry(m_savedGeometry);
}
