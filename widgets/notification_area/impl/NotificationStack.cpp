/*
 * Places new pop-ups of one corner in a column and keeps the column closed up. push() appends a
 * handler and wakes the timer; each tick of service() drops handlers without a widget, advances
 * the fades and then slides what is left towards the corner. The list order is the column order,
 * so the placing and sliding code both depend on new handlers going to the end.
 */
#include "widgets/notification_area/impl/NotificationStack.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "widgets/notification_area/impl/NotificationHandler.h"

namespace notification_area_impl {

namespace {

// Paces the fade as well as the slide: 17 fade steps at 20 ms take about a third of a second.
constexpr int kServiceIntervalMillis = 20;
// Logical pixels per tick: 500 pixels per second.
constexpr int kMaxSlideStep = 10;

}  // namespace

NotificationStack::NotificationStack(Qt::Corner corner) : m_corner(corner), m_serviceTimer(new QTimer(this)) {
  m_serviceTimer->setInterval(kServiceIntervalMillis);
  connect(m_serviceTimer, &QTimer::timeout, this, &NotificationStack::service);
}

NotificationStack::~NotificationStack() = default;

void NotificationStack::push(QWidget* widget, qint64 displayMillis) {
  auto* handler = new NotificationHandler(widget, displayMillis);
  // Shown transparent first: the frame geometry is known only then, and the pop-up must not
  // flash at a wrong place.
  widget->setWindowOpacity(0);
  widget->show();
  const QRect frame = handler->frameGeometry();
  // Has to be asked before the handler is appended; otherwise the new pop-up would be its own
  // neighbour.
  const QRect room = availableGeometryForNextFrame();
  const int x = isLeftAlignment() ? room.left() : room.right() - frame.width();
  const int y = isTopAlignment() ? room.top() : room.bottom() - frame.height();
  widget->move(x, y);
  m_handlers.append(handler);
  widget->setWindowOpacity(1.0);
  // Starting a running timer would restart its interval, so pop-ups arriving in quick succession
  // could hold back the tick.
  if (!m_serviceTimer->isActive()) m_serviceTimer->start();
}

void NotificationStack::fadeNotificationIfAny(QWidget* widget) {
  for (NotificationHandler* handler : std::as_const(m_handlers)) handler->fadeIfMyNotificationWidget(widget);
}

void NotificationStack::deleteAllNotifications() {
  // The list is emptied first, so code that runs during the deletions finds an empty stack instead
  // of pointers to deleted handlers.
  const QList<NotificationHandler*> handlers = std::exchange(m_handlers, {});
  qDeleteAll(handlers);
}

QRect NotificationStack::availableGeometry() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QRect NotificationStack::availableGeometryForNextFrame() const {
  QRect room = availableGeometry();
  // A pop-up deleted from outside keeps its handler until the next tick but takes no room.
  const auto newest = std::find_if(m_handlers.crbegin(), m_handlers.crend(),
                                   [](const NotificationHandler* handler) { return handler->widget() != nullptr; });
  if (newest == m_handlers.crend()) return room;
  const QRect frame = (*newest)->frameGeometry();
  if (isTopAlignment()) {
    room.setTop(frame.bottom() + 1);
  } else {
    // QRect::bottom() is the last row inside. With the newest pop-up's top at 900, push() puts a
    // frame 100 high at 800, and its last row, 899, touches the neighbour.
    room.setBottom(frame.top());
  }
  return room;
}

bool NotificationStack::isLeftAlignment() const {
  return m_corner == Qt::TopLeftCorner || m_corner == Qt::BottomLeftCorner;
}

bool NotificationStack::isTopAlignment() const {
  return m_corner == Qt::TopLeftCorner || m_corner == Qt::TopRightCorner;
}

void NotificationStack::service() {
  if (m_handlers.isEmpty()) {
    m_serviceTimer->stop();
    return;
  }
  // The index moves on only past a handler that stays, because removeAt() brings the next one to
  // the same index. A handler whose fade ends in this tick is removed in the next.
  for (qsizetype i = 0; i < m_handlers.size();) {
    NotificationHandler* handler = m_handlers.at(i);
    if (handler->widget()) {
      handler->service();
      ++i;
    } else {
      m_handlers.removeAt(i);
      delete handler;
    }
  }
  // Runs after the fades, so the room of a pop-up that ended in this tick starts to close right
  // away.
  slideTowardsCorner();
}

void NotificationStack::slideTowardsCorner() {
  const QRect area = availableGeometry();
  const bool top = isTopAlignment();
  const NotificationHandler* previous = nullptr;
  for (NotificationHandler* handler : std::as_const(m_handlers)) {
    // Just faded out: no longer there to lean on.
    if (!handler->widget()) continue;
    const QRect frame = handler->frameGeometry();
    int gap = 0;
    if (top) {
      // The neighbour's frame is read after its own step in this tick, as the loop runs outwards
      // from the corner.
      const int limit = previous ? previous->frameGeometry().bottom() + 1 : area.top();
      gap = frame.top() - limit;
    } else {
      const int limit = previous ? previous->frameGeometry().top() - 1 : area.bottom();
      gap = limit - frame.bottom();
    }
    // A gap of 25 closes in steps of 10, 10 and 5. Zero or a negative gap, as with overlapping
    // frames, moves nothing, so the slide goes only towards the corner.
    if (gap > 0) {
      const int step = std::min(gap, kMaxSlideStep);
      handler->translateGeometry(0, top ? -step : step);
    }
    previous = handler;
  }
}

}  // namespace notification_area_impl
