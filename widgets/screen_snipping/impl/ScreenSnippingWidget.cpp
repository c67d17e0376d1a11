/*
 * Freezes one screen as a picture, covers the screen with it and paints the selection on top. The
 * picture is taken once, in the constructor and before the window is shown, and painting reads
 * from it. A left press puts both ends of the selection on one point; moves shift the second end
 * and repaint the old and the new area together.
 */
#include "widgets/screen_snipping/ScreenSnippingWidget.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

const QColor kVeilColor(255, 255, 255, 128);

QRect scaledRect(const QRect& rect, double ratio) {
  return QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
               qRound(rect.height() * ratio));
}

}  // namespace

ScreenSnippingWidget::ScreenSnippingWidget(QScreen* screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::NoDropShadowWindowHint) {
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_NativeWindow);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) {
    qCritical() << "No screen to snip";
    return;
  }
  // Creates the native window; until then windowHandle() could be null in the next line.
  winId();
  windowHandle()->setScreen(screen);
  m_screenRect = screen->geometry();
  m_screenshot = grabScreen(screen);
  setGeometry(m_screenRect);
  showFullScreen();
}

ScreenSnippingWidget::~ScreenSnippingWidget() = default;

QRect ScreenSnippingWidget::rectBetween(const QPoint& a, const QPoint& b) {
  // Not QRect(a, b).normalized(): since Qt 6 that drops the corners' row and column of a rectangle
  // dragged up or to the left.
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRect ScreenSnippingWidget::selectedRect() const {
  // Points at (-20, 10) and (30, 40) give the part from (0, 10) to (30, 40).
  return rectBetween(m_pressPoint, m_currentPoint).intersected(QRect(QPoint(0, 0), m_screenRect.size()));
}

QPixmap ScreenSnippingWidget::grabScreen(QScreen* screen) {
  const QRect geometry = screen->geometry();
  QPixmap picture = screen->grabWindow(0, geometry.x(), geometry.y(), geometry.width(), geometry.height());
  // Stored with the picture, because paintEvent() and the tool's composing of the image convert to
  // device pixels by it.
  picture.setDevicePixelRatio(screen->devicePixelRatio());
  return picture;
}

void ScreenSnippingWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_pressPoint = event->position().toPoint();
  m_currentPoint = m_pressPoint;
}

void ScreenSnippingWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  // The old area is repainted too; otherwise a shrinking selection would leave its former outline
  // behind and no veil there.
  const QRect before = selectedRect();
  m_currentPoint = event->position().toPoint();
  // At once, not scheduled: the outline must keep up with the mouse on a busy event loop.
  const QRect changed = before.united(selectedRect());
  if (!changed.isEmpty()) repaint(changed);
}

void ScreenSnippingWidget::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ScreenSnippingWidget::enterEvent(QEnterEvent*) {
  setCursor(Qt::CrossCursor);
}

void ScreenSnippingWidget::leaveEvent(QEvent*) {
  setCursor(Qt::ArrowCursor);
}

void ScreenSnippingWidget::paintEvent(QPaintEvent* event) {
  const QRect exposed = event->rect();
  QPainter painter(this);
  // The source is in device pixels: at a ratio of 2, an exposed 50 by 50 at (10, 10) is read from
  // (20, 20), 100 by 100.
  painter.drawPixmap(QRect(exposed.topLeft(), exposed.size()), m_screenshot,
                     scaledRect(exposed, m_screenshot.devicePixelRatio()));

  painter.setPen(Qt::transparent);
  // The rectangles of a region do not overlap, so no pixel gets the translucent veil twice.
  for (const QRect& rect : QRegion(exposed).subtracted(selectedRect())) {
    painter.fillRect(rect, kVeilColor);
  }

  painter.setPen(QPen(Qt::red, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  painter.setBrush(Qt::NoBrush);
  // Drawn from the uncut points, not selectedRect(): a cut outline would show a red edge where the
  // selection merely goes on to the next screen.
  const QPolygon outline({m_pressPoint, QPoint(m_currentPoint.x(), m_pressPoint.y()), m_currentPoint,
                          QPoint(m_pressPoint.x(), m_currentPoint.y()), m_pressPoint});
  painter.drawPolyline(outline);
}
