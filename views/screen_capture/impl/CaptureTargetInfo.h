#pragma once
// Where a capture target lies on the desktop, with its dpi and device pixel ratio.
#include <QRect>
#include <QtGui/qwindowdefs.h>

class QDebug;
class QImage;
class QScreen;
class QWindow;
class ScreenCaptureTarget;

namespace screen_capture_impl {

struct CaptureTargetInfo {
  CaptureTargetInfo() = default;
  CaptureTargetInfo(const QRect& frameGeometry, int dpi, double dpr) : frameGeometry(frameGeometry), dpi(dpi), dpr(dpr) {}

  QRect frameGeometry;
  int dpi = 0;
  double dpr = 0.0;

  bool isValid() const { return frameGeometry.isValid() && dpi != 0 && dpr >= 1.0; }

  static CaptureTargetInfo fromCaptureTarget(const ScreenCaptureTarget& target);
  static CaptureTargetInfo fromScreen(QScreen* screen);
  static CaptureTargetInfo fromWindow(QWindow* window);
  static CaptureTargetInfo fromWindowId(WId id);
  static CaptureTargetInfo fromImage(const QImage& image);
};

QDebug operator<<(QDebug debug, const CaptureTargetInfo& info);

// The screen still plugged in, or null when the pointer names one that has gone.
QScreen* liveScreen(QScreen* screen);

// Tests cannot unplug a screen of the offscreen platform: while this lives, liveScreen() and so
// every capture target treat the screen as gone, as after unplugging. One at a time.
class UnpluggedScreenForTesting {
 public:
  explicit UnpluggedScreenForTesting(QScreen* screen);
  ~UnpluggedScreenForTesting();
  UnpluggedScreenForTesting(const UnpluggedScreenForTesting&) = delete;
  UnpluggedScreenForTesting& operator=(const UnpluggedScreenForTesting&) = delete;
};

}  // namespace screen_capture_impl
