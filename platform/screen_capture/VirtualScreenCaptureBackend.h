#pragma once
// A desktop for tests: the real screens of the Qt platform, showing a known picture that moves
// with a step the test sets, and windows that the test opens, moves and closes.
#include <QColor>
#include <QMap>

#include "platform/screen_capture/ScreenCaptureBackend.h"

namespace platform_screen_capture {

class VirtualScreenCaptureBackend : public ScreenCaptureBackend {
 public:
  static constexpr int MarkerSize = 16;
  static constexpr int MarkerStep = 8;

  QList<WindowDescription> windows() const override;
  std::optional<WindowDescription> window(quint64 id) const override;
  QImage grabScreen(QScreen* screen, const QRect& rect) override;
  QImage grabWindow(quint64 id) override;

  // Windows are painted in their colour, in the order opened (the last on top).
  void openWindow(const WindowDescription& description, const QColor& colour);
  void moveWindow(quint64 id, const QRect& bounds);
  void closeWindow(quint64 id);
  // The marker square sits at (step x MarkerStep, step x MarkerStep) of the desktop, wrapping.
  void setStep(int step) { m_step = step; }
  int step() const { return m_step; }
  // Makes every grab fail (a null picture), as an unreadable screen would.
  void setFailing(bool failing) { m_failing = failing; }
  int grabCount() const { return m_grabCount; }

  static QColor backgroundColour() { return QColor(40, 60, 90); }
  static QColor markerColour() { return QColor(250, 240, 20); }
  // Where the marker is at a step, in global logical coordinates.
  static QRect markerRect(int step);

 private:
  QImage paintArea(const QRect& globalRect, qreal dpr, std::optional<quint64> onlyWindow) const;

  struct Window {
    WindowDescription description;
    QColor colour;
  };
  QList<Window> m_windows;
  int m_step = 0;
  bool m_failing = false;
  int m_grabCount = 0;
};

}  // namespace platform_screen_capture
