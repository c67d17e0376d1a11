/*
 * Paints pictures of a made-up desktop from a list of coloured rectangles and a step number. The
 * setters only change that state; paintArea reads it afresh at each grab, so a moved window or a
 * new step shows in the next picture. Both grab methods turn their request into a rectangle in
 * global logical coordinates and leave the painting to paintArea.
 */
#include "platform/screen_capture/VirtualScreenCaptureBackend.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace platform_screen_capture {

QList<WindowDescription> VirtualScreenCaptureBackend::windows() const {
  QList<WindowDescription> result;
  // m_windows runs from the bottom window to the top one, the order paintArea needs, so it is read
  // backwards to list the front window first.
  for (auto it = m_windows.crbegin(); it != m_windows.crend(); ++it) {
    result.append(it->description);
  }
  return result;
}

std::optional<WindowDescription> VirtualScreenCaptureBackend::window(quint64 id) const {
  for (const Window& window : m_windows) {
    if (window.description.id == id) {
      return window.description;
    }
  }
  return std::nullopt;
}

QRect VirtualScreenCaptureBackend::markerRect(int step) {
  // The marker is back in the corner after 64 steps: step 70 gives 560 % 512 = 48, the same place
  // as step 6.
  const int offset = (step * MarkerStep) % 512;
  return QRect(offset, offset, MarkerSize, MarkerSize);
}

QImage VirtualScreenCaptureBackend::paintArea(const QRect& globalRect, qreal dpr, std::optional<quint64> onlyWindow) const {
  // Rounded up so that a part of a pixel still gets a whole one: 101 logical units at a ratio of
  // 1.5 make 152 pixels.
  const QSize pixels(int(std::ceil(globalRect.width() * dpr)), int(std::ceil(globalRect.height() * dpr)));
  QImage image(pixels, QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  image.fill(backgroundColour());
  QPainter painter(&image);
  painter.translate(-globalRect.topLeft());
  for (const Window& window : m_windows) {
    if (!onlyWindow || *onlyWindow == window.description.id) {
      painter.fillRect(window.description.bounds, window.colour);
    }
  }
  // Painted last, so the marker lies over the windows; a grab of one window shows it only where it
  // crosses that window's bounds.
  painter.fillRect(markerRect(m_step), markerColour());
  return image;
}

QImage VirtualScreenCaptureBackend::grabScreen(QScreen* screen, const QRect& rect) {
  // Counted before the checks, so failed grabs count too.
  ++m_grabCount;
  if (m_failing || !screen || rect.isEmpty()) {
    return {};
  }
  return paintArea(rect.translated(screen->geometry().topLeft()), screen->devicePixelRatio(), std::nullopt);
}

QImage VirtualScreenCaptureBackend::grabWindow(quint64 id) {
  ++m_grabCount;
  const std::optional<WindowDescription> description = window(id);
  if (m_failing || !description || description->bounds.isEmpty()) {
    return {};
  }
  QScreen* screen = QGuiApplication::screenAt(description->bounds.center());
  const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
  return paintArea(description->bounds, dpr, id);
}

void VirtualScreenCaptureBackend::openWindow(const WindowDescription& description, const QColor& colour) {
  m_windows.append(Window{description, colour});
}

void VirtualScreenCaptureBackend::moveWindow(quint64 id, const QRect& bounds) {
  for (Window& window : m_windows) {
    if (window.description.id == id) {
      window.description.bounds = bounds;
    }
  }
}

void VirtualScreenCaptureBackend::closeWindow(quint64 id) {
  m_windows.removeIf([id](const Window& window) { return window.description.id == id; });
}

}  // namespace platform_screen_capture
